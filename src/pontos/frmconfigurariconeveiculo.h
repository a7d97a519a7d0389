#pragma once

#include "ui_frmconfigurariconeveiculo.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class CargaEmTurnos;
class cliConf;

// Chooses the colour of the icon with which the grid and the map draw one or more vehicles.
// The new colour is stored only once the server has accepted it, so a refused request leaves
// the vehicles as they were.
class frmConfigurarIconeVeiculo : public QDialog, public Ui::dlgConfigurarIconeVeiculo
{
    Q_OBJECT

public:
    frmConfigurarIconeVeiculo(QWidget *parent, cliConf *conf);

    // The picture of a colour code; a code without one gives an empty name.
    static QString iconeDaCor(int cor);

signals:
    void configurarCorIconeVeiculos(QObject *solicitante, uint8_t, QList<uint32_t>);

public slots:
    void configurarCorIconeVeiculosOk(uint16_t ticket);
    int exec() override;
    void limpar();
    void carregarVeiculos();
    void on_tbtnFiltrar_clicked();
    void on_tbtnFiltroLimpar_clicked();
    void on_btnAlterarIcone_clicked();

private:
    void carregarIcones();
    void carregar(const QString &filtro);

    cliConf *m_conf;
    CargaEmTurnos *m_carga = nullptr;
};
