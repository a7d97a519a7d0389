#pragma once

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

class ModeloCamposVLQR;
class QCheckBox;
class QPushButton;
class QTableView;
class QVBoxLayout;

// The form of one stored VLQR macro: a row per field the driver sees, each with a box that
// leaves the field blank for the driver to fill in, and the message that the filled form
// becomes. The fields are a list with one editor, for the field being typed into: a macro
// of thousands of fields made two widgets a field and held the event loop over 200 ms.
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
    void processarMacro(const QString &macro);
    void montar(const QList<Elemento> &elementos);
    void adicionarCampo(const Elemento &e, const QString &texto, bool visivel);
    static bool editavel(const Elemento &e);
    void editarCampo(int linha);
    void avancar(int passo);
    void ajustarColunas();

    QString m_mensagem;
    QPushButton *m_btnEnviar;
    QPushButton *m_btnCancelar;
    QCheckBox *m_chkMotorista;
    QVBoxLayout *m_layout;
    ModeloCamposVLQR *m_modelo;
    QTableView *m_campos;
    int m_pagina = 0;
    int m_posicao = 0;
    QString m_nome;
    QDateTime m_relogio;
};
