#pragma once

#include "dados/dadosveiculo.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class QListWidget;
class QPushButton;
class cliConf;

// The vehicle picker in which the operator chooses the vehicles that a configuration is sent
// into or taken out of. Only what its owners use is here: the vehicles offered by the
// equipment-model rule, moving them to the selected list, and the two signals; the filters and
// the confirmations come with the picker's own work.
class frmSelecionarVeiculos : public QDialog
{
    Q_OBJECT

public:
    frmSelecionarVeiculos(QWidget *parent, cliConf *conf, const QString &descricao,
                          int filtroModelo, uint16_t tiposTeclado, uint32_t itemServico);

    QList<uint32_t> getVeiculosSelecionados() const { return m_selecionados; }
    void habilitarBotoes(bool habilitar);
    void carregarVeiculos();

signals:
    void embarcar();
    void desembarcar();

public slots:
    void show();
    void on_btnSelecionar_clicked();

private:
    void reiniciar();

    QList<dadosVeiculo> m_oferecidos;
    QList<uint32_t> m_selecionados;
    cliConf *m_conf;
    int m_filtroModelo;
    QString m_descricao;
    QListWidget *lstwVeiculos = nullptr;
    QListWidget *lstwVeiculosSelecionados = nullptr;
    QPushButton *btnEmbarcar = nullptr;
    QPushButton *btnDesembarcar = nullptr;
};
