#pragma once

#include "ui_frmcadtipomacrokb70.h"

#include <QDialog>

#include <cstdint>

class cliConf;
class QListWidgetItem;

// The driving-time meaning of the KB70 macros: which type of the working day each macro of
// the driver terminal stands for.
class frmCadTipoMacroKb70 : public QDialog, public Ui::frmCadTipoMacroKb70
{
    Q_OBJECT

public:
    frmCadTipoMacroKb70(QWidget *parent, cliConf *conf);

signals:
    void getMacroKb70(QObject *solicitante);
    void getTiposTempoDirecao(QObject *solicitante);
    void setTipoTempoDirecaoMacroKb70(QObject *solicitante, int macroId, int tipo);
    void getSequenciaMacroKb70(QObject *solicitante);

public slots:
    void getMacroKb70Ok(uint16_t ticket);
    void getTiposTempoDirecaoOk(uint16_t ticket);
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void setTipoItemAtual(QListWidgetItem *item);
    void show();

private slots:
    void on_lstwLista_2_currentItemChanged(QListWidgetItem *current, QListWidgetItem *);
    void on_btnSalvar_clicked();
    void on_btnFechar_2_clicked();

private:
    bool doMeuPedido(uint16_t ticket) const;

    cliConf *conf = nullptr;
    int linhaAtual = 0;
};
