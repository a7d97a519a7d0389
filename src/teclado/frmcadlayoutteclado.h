#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The KB60 keyboard-layout register.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadLayoutTeclado : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutTeclado(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getLayoutTeclado(QObject *solicitante);
    void excluirLayoutTeclado(QObject *solicitante, uint32_t);
    void getDetalhesLayoutTeclado(QObject *solicitante, uint32_t);
    void atualizarLayoutTeclado(QObject *solicitante, uint32_t, QString, QStringList, QStringList,
                                QStringList);
    void embarcarLayoutTeclado(QObject *solicitante, uint32_t, uint32_t);

public slots:
    void getDetalhesLayoutTecladoOk(uint16_t ticket, QString, QStringList, QStringList,
                                    QStringList);
    void getLayoutTecladoOk(uint16_t ticket, QList<uint32_t>, QStringList);
    void atualizarLayoutTecladoOk(uint16_t ticket, uint32_t);
    void show();
};
