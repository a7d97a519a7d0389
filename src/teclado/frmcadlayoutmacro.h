#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The VLQR macro-layout register.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadLayoutMacro : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutMacro(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void insLayoutMacro(QObject *solicitante, uint32_t, QString, QString);
    void getLayoutMacro(QObject *solicitante);
    void getDetalhesLayoutMacro(QObject *solicitante, uint32_t, QString);
    void excluirLayoutMacro(QObject *solicitante, uint32_t);
    void embarcarLayoutMacro(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutMacro(QObject *solicitante, uint32_t);

public slots:
    void insLayoutMacroOk(uint16_t ticket, uint32_t);
    void getLayoutMacroOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList);
    void getLayoutMacroDetalheOk(uint16_t ticket, QString);
    void show();
};
