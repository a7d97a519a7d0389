#pragma once

#include <QDialog>
#include <QString>

#include "ui_frmmacro.h"

class CargaEmTurnos;
class QTimer;

// The editor of one VLQR macro: its name and its text with typed fields. It keeps the text
// within the terminal's screen while it is typed, simulates the screen, counts the macro's
// characters against the terminal's limit and keeps the macro's stored form up to date.
class frmMacro : public QDialog, public Ui::dlgMacro
{
    Q_OBJECT

public:
    frmMacro(const QString &macro, const QString &nome, int pagina, int posicao,
             QWidget *parent = nullptr);

    QString getNome() const;
    // The stored form of the macro as the last pass of the text processing wrote it.
    QString getMacro() const;

    void carregarMacro(const QString &armazenada);
    static QString montarCampo(const QString &tipo, int largura, int obrigatorio);
    // The stored form of a typed text: header, text part and field descriptors.
    static QString armazenar(int pagina, int posicao, const QString &nome, const QString &texto);

public slots:
    void trataTexto(const QString &);
    void trataTexto();
    void trataMacro();
    static QString trataMacroCampo(const QString &parte, int linha, int posicao);
    void on_btnOk_clicked();
    void on_btnRemover_clicked();
    bool verificaMacro();
    void on_btnCampoTex_clicked();
    void on_btnCampoNum_clicked();
    void on_btnCampoDat_clicked();
    void on_btnCampoHor_clicked();
    void on_ledtNome_textEdited(const QString &nome);

private:
    void definirFontes();
    // The terminal's screen as the text would show it, in the preview.
    void mostrarTela(const QString &texto);
    bool filtrarCaracteres();
    int contarCaracteres(int tamanhoNome) const;
    void inserirCampo(const QString &obrigatorio, const QString &opcional);
    void avisarLimite();

    int m_pagina;
    int m_posicao;
    int m_contador = 0;
    QString m_ultimoAceito;
    QString m_ultimoNome;
    // Writes the preview once the text's changes of this turn are done.
    QTimer *m_tela;
    // Lays the preview in.
    CargaEmTurnos *m_carga;
};
