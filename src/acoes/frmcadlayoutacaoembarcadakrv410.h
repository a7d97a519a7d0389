#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The layouts of the embedded actions of the KRV410 line.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadLayoutAcaoEmbarcadaKRV410 : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutAcaoEmbarcadaKRV410(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getMotoristasEmbarcados(QObject *solicitante, uint32_t);
    void getAcaoEmbarcadaKRV410(QObject *solicitante);
    void embarcarLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t);
    void insLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t, QString, QString);
    void excluirLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t);
    void getLayoutAcaoEmbarcadaKRV410(QObject *solicitante);
    void getLayoutAcaoEmbarcadaDetalheKRV410(QObject *solicitante, uint32_t);

public slots:
    void getMotoristasEmbarcadosOk(uint16_t ticket, QList<uint32_t>, QStringList, QList<uint32_t>,
                                   QStringList, QStringList, char, QString);
    void getAcaoEmbarcadaKRV410Ok(uint16_t ticket);
    void getLayoutAcaoEmbarcadaKRV410Ok(uint16_t ticket);
    void getLayoutAcaoEmbarcadaDetalheKRV410Ok(uint16_t ticket);
    void show();
};
