#pragma once

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;
struct DadosRotas;

// The register of embeddable routes.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadRotaEmbarcada : public QDialog
{
    Q_OBJECT

public:
    frmCadRotaEmbarcada(QWidget *parent, cliConf *conf);

signals:
    void getRotasEmbarcadas(QObject *solicitante, uint32_t);
    void delRotasEmbarcadas(QObject *solicitante, uint32_t);
    void setRotasEmbarcadas(QObject *solicitante, uint32_t, char *, uint32_t, uint8_t, uint8_t);
    void embarcarRota(QObject *solicitante, uint32_t, const QList<uint32_t> &);
    void desembarcarRota(QObject *solicitante, uint32_t, const QList<uint32_t> &);
    void embarqueOK();

public slots:
    void getRotasEmbarcadasOk(QList<DadosRotas> *);
    void delRotasEmbarcadasOk(uint32_t &);
    void embarcarRotaOk(uint32_t &);
    void desembarcarRotaOk(uint32_t &);
    void exibir();
};
