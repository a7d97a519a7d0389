#pragma once

#include "ui_frmassociarmotoristasgrupos.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;

// Moves drivers between driver groups: two lists of the customer's drivers, each filtered by
// the group chosen above it; an arrow asks the server to move the selected drivers into the
// group of the other side.
class frmassociarmotoristasgrupos : public QDialog, public Ui::frmassociarmotoristasgrupos
{
    Q_OBJECT

public:
    frmassociarmotoristasgrupos(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getDadosMotoristas(QObject *solicitante);
    void setGrupoMotorista(QObject *solicitante, uint32_t, uint32_t, uint32_t);
    void getGrupoMotoristas(QObject *solicitante);
    void getListaMotoristas(QObject *solicitante);

public slots:
    void getDadosMotoristasOk(uint16_t ticket, QList<QStringList>);
    void setGrupoMotoristaOk(uint16_t ticket, uint32_t, uint32_t);
    void getListaMotoristasOk(QList<QStringList>, uint16_t);
    int exec() override;

private slots:
    void on_comboBox_currentIndexChanged(int);
    void on_comboBox_3_currentIndexChanged(int);
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();

private:
    void filtrar(QComboBox *combo, QListWidget *lista);
    void mover(QListWidget *origem, QComboBox *destino);
    void atualizarBotoes();
    QString nomeMotorista(const QString &id) const;
    void renomearItens(QListWidget *lista);
    void indexarVinculos();

    cliConf *m_conf;
    QList<QStringList> m_motoristas;
    QList<QStringList> m_vinculos;
    // Looked up at every filter change: driver id to name (the last row wins), to the group
    // that decides the filter (the last row's) and to the first row, which a move changes.
    QHash<QString, QString> m_nomes;
    QHash<QString, QString> m_grupoDoMotorista;
    QHash<QString, int> m_primeiraLinha;
};
