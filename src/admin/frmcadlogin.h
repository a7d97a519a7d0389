#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The operator login register.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadLogin : public QDialog
{
    Q_OBJECT

public:
    frmCadLogin(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void inserirLogin(QObject *solicitante, QString, QString, QString, QString, uint64_t, uint64_t,
                      uint64_t);
    void getLogins(QObject *solicitante);
    void getAssociacaoLoginVeiculo(QObject *solicitante, uint32_t);
    void associarLoginVeiculos(QObject *solicitante, uint32_t, QList<uint32_t>);
    void atualizarLogin(QObject *solicitante, uint32_t, QString, QString, QString, uint64_t,
                        uint64_t, uint64_t);
    void excluirLogin(QObject *solicitante, uint32_t);
    void getVeiculosGerenciadora(QObject *solicitante);
    void carregarFilhosGruposVeiculos(QObject *solicitante, uint32_t, uint32_t, uint32_t);
    void carregarGrupoVeiculosLogin(QObject *solicitante, uint64_t);
    void carregarGrupoVeiculosSelecionadosLogin(QObject *solicitante, uint64_t);
    void associarGruposVeiculosLogin(QObject *solicitante, uint32_t, QList<uint32_t>);
    void showCadGruposVeiculos();

public slots:
    void getLoginsOk(uint16_t ticket);
    void getAssociacaoLoginVeiculoOk(uint16_t ticket, uint32_t);
    void carregarFilhosGruposVeiculosOk(uint16_t ticket, QList<QStringList>, uint32_t, uint32_t);
    void carregarGrupoVeiculosLoginOk(uint16_t ticket, QList<QStringList>);
    void carregarGrupoVeiculosSelecionadosLoginOk(uint16_t ticket, QList<QStringList>);
    void show();
};
