#pragma once

#include "ui_frmrelatoriomotoristasembarcados.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// Which drivers are loaded into a vehicle's driver terminal, who loaded each of them, and the
// state of the last load or unload. Made for one answer; it sends nothing.
class frmRelatorioMotoristasEmbarcados : public QDialog, public Ui::dlgRelatorioMotoristasEmbarcados
{
    Q_OBJECT

public:
    frmRelatorioMotoristasEmbarcados(QWidget *parent, cliConf *conf);

    // Fills the dialog from one answer and shows it maximized, not modal.
    void mostrarMotoristas(uint32_t veioid, const QList<uint32_t> &ids, const QStringList &nomes,
                           const QList<uint32_t> &logins, const QStringList &clientes,
                           const QStringList &gerenciadoras, char status,
                           const QString &dataStatus);

private:
    cliConf *conf;
};
