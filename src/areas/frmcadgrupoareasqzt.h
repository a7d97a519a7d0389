#pragma once

#include "ui_frmcadgrupoareasqzt.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class CargaEmTurnos;
class QListWidget;
class QListWidgetItem;
class cliConf;

// The register of QZT area groups: named sets of QZT areas kept on the server, edited by
// moving areas in and out, and embarked as a whole into one vehicle or taken out of it.
class frmCadGrupoAreasQZT : public QDialog, public Ui::dlgCadGrupoAreasQZT
{
    Q_OBJECT

public:
    frmCadGrupoAreasQZT(QWidget *parent, cliConf *conf);
    ~frmCadGrupoAreasQZT() override;

signals:
    void getAreasQzt(QObject *solicitante);
    void getGrupoAreasQzt(QObject *solicitante);
    void inserirGrupoAreasQzt(QObject *solicitante, uint32_t, QString, QList<uint32_t>);
    void getAreasQztGrupo(QObject *solicitante, uint32_t);
    void excluirGrupoAreasQzt(QObject *solicitante, uint32_t);
    void embarcarGrupoAreasQzt(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarGrupoAreasQZT(QObject *solicitante, uint32_t);

public slots:
    void getGrupoAreasQztOk(uint16_t ticket, QList<uint32_t> ids, QStringList nomes);
    void getAreasQztGrupoOk(uint16_t ticket, QList<uint32_t> ids, QStringList, QStringList);
    void inserirGrupoAreasQztOk(uint16_t ticket, uint32_t);
    void show();
    void limpar();
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnAreaAdi_clicked();
    void on_btnAreaExc_clicked();
    void on_btnSalvar_clicked();
    void on_lstwGrupoAreasQzt_currentItemChanged(QListWidgetItem *atual, QListWidgetItem *);

private:
    bool meuPedido(uint16_t ticket) const;
    void listarAreasFora();
    void listarAreas(const QList<uint32_t> &membros);
    bool perguntar(const QString &texto);
    static void mover(QListWidget *de, QListWidget *para, const QList<QListWidgetItem *> &itens);

    cliConf *m_conf;
    // Lays the area lists in.
    CargaEmTurnos *m_carga;
};
