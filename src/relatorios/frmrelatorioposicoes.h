#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QPushButton;
class cliConf;

// The positions report of one vehicle.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmRelatorioPosicoes : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioPosicoes(QWidget *parent, cliConf *conf);

    QPushButton *botaoMapa() const { return m_botaoMapa; }

public slots:
    void iniciaRelatorioPosicoes(QObject *solicitante, uint32_t, QString, QString, uint16_t);
    void gerarRelatorioPosicoes();

private:
    QPushButton *m_botaoMapa;
};
