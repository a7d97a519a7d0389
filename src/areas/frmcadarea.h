#pragma once

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;

// The area register of a map window.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadArea : public QDialog
{
    Q_OBJECT

public:
    frmCadArea(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getAreas(QObject *solicitante);
    void excluirArea(QObject *solicitante, uint32_t);
    void adicionarArea();
    void exibirArea(QList<uint32_t>);
    void removerArea(QList<uint32_t>);

public slots:
    void getAreasOk(uint16_t ticket);
};
