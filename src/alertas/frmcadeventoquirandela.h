#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The alert-rule editor of the Quirandela device line.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadEventoQuirandela : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoQuirandela(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void inserirEventoQuirandela(QObject *solicitante, QString, QString);
    void atualizarEventoQuirandela(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculosQuirandela(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getAssociacaoEventoVeiculoQuirandela(QObject *solicitante);
    void getEventosEntidadeQuirandela(QObject *solicitante);
    void excluirEventoQuirandela(QObject *solicitante, uint32_t);

public slots:
    void getAssociacaoEventoVeiculoQuirandelaOk(uint16_t ticket);
    void show();
};
