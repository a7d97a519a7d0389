#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The KB70 macro sequences.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadSequenciaMacroKb70 : public QDialog
{
    Q_OBJECT

public:
    frmCadSequenciaMacroKb70(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void uploadSequenciaMacroKb70(QObject *solicitante, QList<uint32_t>, QByteArray);
    void getSequenciaMacroKb70(QObject *solicitante);
    void getDetalheSequenciaMacroKb70(QObject *solicitante, uint32_t);
    void excluirSequenciaMacroKb70(QObject *solicitante, uint32_t);
    void embarcarSequenciaMacroKb70(QObject *solicitante, uint32_t, QList<uint32_t>);
    void desembarcarSequenciaMacroKb70(QObject *solicitante, QList<uint32_t>);

public slots:
    void uploadSequenciaMacroKb70Ok(uint16_t ticket);
    void getSequenciaMacroKb70Ok(uint16_t ticket);
    void getDetalheSequenciaMacroKb70Ok(uint16_t ticket, uint32_t, QString, QList<uint32_t>);
    void embarcarSequenciaMacroKb70Ok(uint16_t ticket);
    void desembarcarSequenciaMacroKb70Ok(uint16_t ticket);
    void show();
};
