#pragma once

#include "ui_frmsetarsenhacoacao.h"

#include <QDialog>
#include <QString>

class cliConf;

// Asks the operator for the duress password of one vehicle; the caller sends it once the
// dialog is accepted. Only a non-zero number, confirmed for the vehicle's plate, accepts.
class frmSetarSenhaCoacao : public QDialog, public Ui::dlgSetarSenhaCoacao
{
    Q_OBJECT

public:
    frmSetarSenhaCoacao(QWidget *parent, cliConf *conf);
    ~frmSetarSenhaCoacao() override;

    void setPlaca(const QString &placa);
    QString getSenhaCoacao() const;

public slots:
    void show();
    void on_btnOk_clicked();

private:
    // Kept for the session's life; the dialog has no use for it yet.
    [[maybe_unused]] cliConf *conf;
    QString placaVeiculo;
};
