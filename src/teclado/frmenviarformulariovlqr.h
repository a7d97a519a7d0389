#pragma once

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The form of one stored VLQR macro: an input per field the driver sees, each with a box that
// leaves the field blank for the driver to fill in, and the message that the filled form
// becomes.
class frmEnviarFormularioVLQR : public QDialog
{
    Q_OBJECT

public:
    // relogio: the session's clock, the default of the date and time fields.
    frmEnviarFormularioVLQR(const QString &placa, const QString &nome, const QString &macro,
                            QWidget *parent, const QDateTime &relogio);

    QString getMensagem() const { return m_mensagem; }

public slots:
    void btnOk_clicked();

public:
    // One element of the form before its widgets exist.
    struct Elemento
    {
        QString tipo;
        int largura;
        int obrigatorio;
        int linha;
        int posicao;
        QString texto;

        int chave() const { return linha * 100 + posicao; }
    };

private:
    // A field of the message, in its order; one the driver cannot see has no widget.
    struct Campo
    {
        QChar tipo;
        QWidget *entrada;
        QCheckBox *emBranco;
    };

    void processarMacro(const QString &macro);
    void montar(const QList<Elemento> &elementos);
    QLabel *rotulo(const QString &texto);
    void adicionarCampo(const Elemento &e, QHBoxLayout *linha);
    static bool editavel(const Elemento &e);
    static bool temValor(QChar tipo);
    static QString valor(const Campo &c);

    QString m_mensagem;
    QPushButton *m_btnEnviar;
    QPushButton *m_btnCancelar;
    QCheckBox *m_chkMotorista;
    QVBoxLayout *m_layout;
    QList<Campo> m_campos;
    int m_pagina = 0;
    int m_posicao = 0;
    QString m_nome;
    QDateTime m_relogio;
};
