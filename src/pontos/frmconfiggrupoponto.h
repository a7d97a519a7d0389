#pragma once

#include "ui_frmconfiggrupoponto.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QLineEdit;
class cliConf;

// The names of the fifteen point-group slots that the server keeps: two fixed, three reserved
// and ten the operator names.
class frmConfigGrupoPonto : public QDialog, public Ui::dlgConfigGrupoPonto
{
    Q_OBJECT

public:
    frmConfigGrupoPonto(QWidget *parent, cliConf *conf);

signals:
    void getConfigGrupoPonto(QObject *solicitante);
    void insConfigGrupoPonto(QObject *solicitante, QString);

public slots:
    void getConfigGrupoPontoOk(uint16_t ticket, QStringList);
    void show();
    void on_btnSalvar_clicked();

private:
    QList<QLineEdit *> campos() const;

    cliConf *m_conf;
    // Until a usable answer has filled the fields, they hold the form's placeholders, which
    // a save would write over the server's names.
    bool m_nomesRecebidos = false;
};
