#pragma once

#include "dados/dadosareaqzt.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;

// The avoidance-area (QZT) register of a map window.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadAreaQzt : public QDialog
{
    Q_OBJECT

public:
    frmCadAreaQzt(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getAreasQzt(QObject *solicitante);
    void excluirAreaQzt(QObject *solicitante, uint32_t);
    void adicionarAreaQzt();
    void exibirAreaQzt(QList<uint32_t>);
    void removerAreaQzt(QList<uint32_t>);
    void editarAreaQzt(dadosAreaQzt &);

public slots:
    void getAreasQztOk(uint16_t ticket);
    void show();
};
