#pragma once

#include "ui_frmcadjustificativapopup.h"
#include "ui_frmcadjustificativatempodirecao.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class cliConf;

// The driving-time justifications: the list kept by the server, and its changes.
class FrmCadJustificativaTempoDirecao : public QDialog, public Ui::frmCadJustificativaTempoDirecao
{
    Q_OBJECT

public:
    FrmCadJustificativaTempoDirecao(QWidget *parent, cliConf *conf);

    // Whether the list shows this exact name; the justification `ignorar` (its id) is left
    // out, so a rename that keeps the name is not taken for a duplicate.
    bool existeJustificativa(const QString &nome, int32_t ignorar = 0) const;

signals:
    void carregarJustificativas(QObject *solicitante);
    void apagaJustificativas(QObject *solicitante, int32_t);
    void atualizaJustificativas(QObject *solicitante, int32_t, QString);

public slots:
    void mostra_janela();
    void getJustificativaTempoDirecaoOk(uint16_t ticket);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();

private:
    void editar(int32_t id, const QString &nome);

    cliConf *m_conf = nullptr;
};

// The name of one justification, as typed by the operator.
class frmCadJustificativaPopUp : public QDialog, public Ui::frmCadJustificativaPopUp
{
    Q_OBJECT

public:
    explicit frmCadJustificativaPopUp(QWidget *parent);

    void setNome(const QString &nome);
    QString getNome() const;
    // The justification being renamed (0 for a new one).
    void setIdProprio(int32_t id) { m_idProprio = id; }

private slots:
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();

private:
    QString padraoNome;
    int32_t m_idProprio = 0;
};
