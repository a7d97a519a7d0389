#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The alert-rule editor of the motorcycle device line.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadEventoMotos : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoMotos(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void inserirEventoMotos(QObject *solicitante, QString, QString);
    void atualizarEventoMotos(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculosMotos(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getAssociacaoEventoVeiculoMotos(QObject *solicitante);
    void getEventosEntidadeMotos(QObject *solicitante);
    void excluirEventoMotos(QObject *solicitante, uint32_t);

public slots:
    void getAssociacaoEventoVeiculoMotosOk(uint16_t ticket);
    void show();
};
