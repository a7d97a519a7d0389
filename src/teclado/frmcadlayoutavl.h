#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The AVL layout register.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadLayoutAvl : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutAvl(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void insLayoutAvl(QObject *solicitante, uint32_t, QString, QStringList);
    void getLayoutAvl(QObject *solicitante);
    void getDetalheLayoutAvl(QObject *solicitante, uint32_t);
    void delLayoutAvl(QObject *solicitante, uint32_t);
    void embarcarLayoutAvl(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutAvl(QObject *solicitante, uint32_t);

public slots:
    void insLayoutAvlOk(uint16_t ticket, uint32_t);
    void getLayoutAvlOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList);
    void getDetalheLayoutAvlOk(uint16_t ticket, QString, QStringList);
    void show();
};
