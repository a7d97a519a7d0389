#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The alert-rule editor of the DLX device line.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadEventoDlx : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoDlx(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void inserirEventoDlx(QObject *solicitante, QString, QString);
    void atualizarEventoDlx(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculosDlx(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getAssociacaoEventoVeiculoDlx(QObject *solicitante);
    void getEventosEntidadeDlx(QObject *solicitante);
    void excluirEventoDlx(QObject *solicitante, uint32_t);

public slots:
    void getAssociacaoEventoVeiculoDlxOk(uint16_t ticket);
    void fecharJanelaAguardeDLX();
    void show();
};
