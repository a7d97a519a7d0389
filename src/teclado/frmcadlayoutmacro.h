#pragma once

#include "teclado/frmcadlayoutbase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QTabWidget;
class sButtonMacro;

// The macro layouts of the VLQR message terminal: a name and up to 36 macros on 9 pages of
// 4 keys, each key edited in the VLQR macro editor.
class frmCadLayoutMacro : public frmCadLayoutBase
{
    Q_OBJECT

public:
    static constexpr int NUM_PAGINAS = 9;
    static constexpr int TECLAS_POR_PAGINA = 4;
    static constexpr int NUM_TECLAS = NUM_PAGINAS * TECLAS_POR_PAGINA;

    frmCadLayoutMacro(QWidget *parent, cliConf *conf);

    // The layout as it travels: "{ " then "{ macro } " per key in use, then "}".
    QString conteudo() const;

signals:
    void insLayoutMacro(QObject *solicitante, uint32_t, QString, QString);
    void getLayoutMacro(QObject *solicitante);
    void getDetalhesLayoutMacro(QObject *solicitante, uint32_t, QString);
    void excluirLayoutMacro(QObject *solicitante, uint32_t);
    void embarcarLayoutMacro(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutMacro(QObject *solicitante, uint32_t);

public slots:
    // Called by the main window when a session ends, and before each layout is shown.
    void limpar();
    void insLayoutMacroOk(uint16_t ticket, uint32_t);
    void getLayoutMacroOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList);
    void getLayoutMacroDetalheOk(uint16_t ticket, QString);
    void show();
    void btnAdicionar_clicked();
    void btnFechar_clicked();
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnEmbarcar_clicked();
    void btnDesembarcar_clicked();
    void layoutMacroSelecionada(QListWidgetItem *atual, QListWidgetItem *);

private:
    void aplicarBloco(const QString &bloco);
    bool macrosValidas();

    std::array<sButtonMacro *, NUM_TECLAS> m_teclas{};
    QTabWidget *m_paginas = nullptr;
};
