#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The PWX7 keyboard-layout register.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadTecladoPWX7 : public QDialog
{
    Q_OBJECT

public:
    frmCadTecladoPWX7(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar(bool tudo);

signals:
    void getLayoutPWX7(QObject *solicitante);
    void atualizarTecladoPWX7(QObject *solicitante, uint32_t, QString, QString);
    void getDetalhesLayoutPWX7(QObject *solicitante, uint32_t, QString);
    void excluirLayoutTecladoPWX7(QObject *solicitante, uint32_t);
    void buscarVeiculosEmbarcadosPWX7(QObject *solicitante, uint32_t);
    void embarcarTecladoPWX7(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutPWX7(QObject *solicitante, uint32_t);

public slots:
    void excluirLayoutPWX7Ok();
    void atualizarTecladoPWX7Ok(uint32_t);
    void getLayoutPWX7Ok(uint16_t ticket, QList<uint32_t>, QStringList, QStringList);
    void buscarVeiculosEmbarcadosPWX7Ok(QList<uint32_t>, QStringList);
    void getDetalhesLayoutPWX7Ok(uint16_t ticket, QStringList, QStringList, QStringList);
    void show();
};
