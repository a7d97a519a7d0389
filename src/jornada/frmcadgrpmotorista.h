#pragma once

#include "comum/stentradalista.h"
#include "ui_frmcadgrpmotorista.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>

class CargaEmTurnos;
class cliConf;

// The customer's driver groups as the store holds them; each change goes to the server
// through the editor, and the list is asked for again afterwards.
class frmCadGrpMotorista : public QDialog, public Ui::frmCadGrpMotorista
{
    Q_OBJECT

public:
    frmCadGrpMotorista(QWidget *parent, cliConf *conf);

    void atualizarLista();

signals:
    void getGrupoMotoristas(QObject *solicitante);

public slots:
    void getListaGrpMotoristas(uint16_t ticket, uint16_t);
    void getListaGrpMotoristas(QList<QStringList> lstGrupos, uint16_t nrTicket);
    void show();
    void editExcGrupo(const QString &tipo = QString());

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();

private:
    void executarEditor(uint32_t idGrupo, const QString &nome, const QString &tipo);
    void carregar(std::function<QVector<stEntradaLista>()> ler);
    void limparLista();

    cliConf *m_conf;
    CargaEmTurnos *m_carga;
    uint32_t idGrupo = 0;
    QString nomeGrupo;
};
