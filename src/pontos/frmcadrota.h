#pragma once

#include "comum/ponto.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The route register of a map window.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadRota : public QDialog
{
    Q_OBJECT

public:
    frmCadRota(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getRotas(QObject *solicitante);
    void getPontosRota(QObject *solicitante, uint32_t, bool);
    void excluirRota(QObject *solicitante, uint32_t);
    void inserirRota(QObject *solicitante, QString, uint32_t, QList<ponto>, bool);
    void adicionarRota();
    void criarRotaPontos(QList<ponto>);
    void removerRota();

public slots:
    void getRotasOk(uint16_t ticket);
};
