#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The form of one stored VLQR macro: an input per field, each with a box that leaves the
// field blank for the driver to fill in, and the message that the filled form becomes.
class frmEnviarFormularioVLQR : public QDialog
{
    Q_OBJECT

public:
    frmEnviarFormularioVLQR(const QString &placa, const QString &nome, const QString &macro,
                            QWidget *parent = nullptr);

    QString getMensagem() const { return m_mensagem; }

public slots:
    void btnOk_clicked();

private:
    void processarMacro(const QString &macro);
    void adicionarCampo(const QString &tipo, int largura, int obrigatorio, int linha, int posicao,
                        const QString &texto);

    QString m_mensagem;
    QPushButton *m_btnEnviar;
    QPushButton *m_btnCancelar;
    QCheckBox *m_chkMotorista;
    QVBoxLayout *m_layout;
    QHBoxLayout *m_linhaAtual = nullptr;
    QList<QWidget *> m_widgets;
    QString m_tipos;
    int m_pagina = 0;
    int m_posicao = 0;
    QString m_nome;
};
