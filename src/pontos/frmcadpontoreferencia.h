#pragma once

#include "dados/dadospontoreferencia.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;

// The reference-point register of a map window.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadPontoReferencia : public QDialog
{
    Q_OBJECT

public:
    frmCadPontoReferencia(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getPontosReferencia(QObject *solicitante);
    void excluirPontoReferencia(QObject *solicitante, uint32_t);
    void adicionarPontoReferencia();
    void exibirPontoReferencia(QList<uint32_t>);
    void removerPontoReferencia(QList<uint32_t>);
    void editar_ponto_referencia(dadosPontoReferencia &);

public slots:
    void getPontosReferenciaOk(uint16_t ticket);
    void show();
};
