#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The vehicle-group register.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadGrupoVeiculos : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoVeiculos(QWidget *parent, cliConf *conf);

signals:
    void inserirGrupoVeiculos(QObject *solicitante, QString, uint64_t);
    void atualizarGrupoVeiculos(QObject *solicitante, QString, uint64_t);
    void checkLoginsAntesDeExcluir(QObject *solicitante, uint32_t);
    void excluirGrupoVeiculos(QObject *solicitante, uint32_t);
    void associarVeiculosGruposVeiculos(QObject *solicitante, uint32_t, QList<uint32_t>);
    void carregarGrupoVeiculos(QObject *solicitante, uint64_t);
    void carregarVeiculosGruposVeiculos(QObject *solicitante, uint32_t);
    void carregarVeiculosGruposVeiculosSelecionados(QObject *solicitante, uint32_t);
    void showCadLogin();

public slots:
    void carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList>);
    void carregarVeiculosGruposVeiculosOk(uint16_t ticket, QList<QStringList>);
    void carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t ticket, QList<QStringList>);
    void checkloginsOk(uint32_t);
    void show();
};
