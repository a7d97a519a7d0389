#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "ui_frmrelatoriogrupopontosatual.h"

class cliConf;

// The point-group layout loaded in a vehicle, read-only: the layout's name and one row per
// point with its name and its group.
class frmRelatorioGrupoPontosAtual : public QDialog, public Ui::dlgRelatorioGrupoPontosAtual
{
    Q_OBJECT

public:
    frmRelatorioGrupoPontosAtual(QWidget *parent, cliConf *conf);

    // Fills the window and shows it without blocking.
    void carregarDados(uint32_t lgpoid, QString nomeLayout, QList<uint32_t> ids, QStringList nomes,
                       QStringList grupos);

private:
    cliConf *m_conf;
};
