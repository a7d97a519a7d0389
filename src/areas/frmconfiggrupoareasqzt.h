#pragma once

#include "ui_frmconfiggrupoareasqzt.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QLineEdit;
class cliConf;

// The names of the fifteen QZT-area group slots that the server keeps: two fixed, three
// reserved and ten the operator names; a slot left empty is saved under its default name.
class frmConfigGrupoAreasQzt : public QDialog, public Ui::dlgConfigGrupoAreasQzt
{
    Q_OBJECT

public:
    frmConfigGrupoAreasQzt(QWidget *parent, cliConf *conf);

signals:
    void getConfigGrupoAreasQzt(QObject *solicitante);
    void insConfigGrupoAreasQzt(QObject *solicitante, QString);

public slots:
    void getConfigGrupoAreasQztOk(uint16_t ticket, QStringList);
    void show();
    void on_btnSalvar_clicked();

private:
    QList<QLineEdit *> campos() const;
    QString nomePadrao(int slot) const;

    cliConf *m_conf;
    // Until a usable answer has filled the fields, they hold the form's placeholders, which
    // a save would write over the server's names.
    bool m_nomesRecebidos = false;
};
