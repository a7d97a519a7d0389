#pragma once

#include "ui_frmcadareaqzt.h"

#include "dados/dadosareaqzt.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class CargaListaCadastro;
class cliConf;

// The QZT-area register of a map window: lists the rectangular areas on the server, asks the
// map to draw, edit, show or hide them, and deletes them.
class frmCadAreaQzt : public QDialog, public Ui::dlgCadAreaQzt
{
    Q_OBJECT

public:
    frmCadAreaQzt(QWidget *parent, cliConf *conf);
    ~frmCadAreaQzt() override;

signals:
    void adicionarAreaQzt();
    void excluirAreaQzt(QObject *solicitante, uint32_t);
    void exibirAreaQzt(QList<uint32_t>);
    void removerAreaQzt(QList<uint32_t>);
    void getAreasQzt(QObject *solicitante);
    void editarAreaQzt(dadosAreaQzt &);

public slots:
    void limpar();
    void show();
    void getAreasQztOk(uint16_t ticket);
    void on_btnAdicionar_clicked();
    void on_btnExibir_clicked();
    void on_btnRemover_clicked();
    void on_btnSelecTodos_clicked();
    void on_btnExcluir_clicked();
    void on_btnEditar_clicked();
    void on_edtFiltro_textChanged(QString texto);
    void on_dlgCadAreaQzt_finished(int);

private:
    cliConf *m_conf;
    CargaListaCadastro *m_carga = nullptr;
};
