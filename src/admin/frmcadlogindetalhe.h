#pragma once

#include "ui_frmcadlogindetalhe.h"

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>
#include <utility>

class QCheckBox;
class cliConf;

// The modal editor of one operator login: its names, password and the view and command
// masks as check boxes. It validates, emits one signal and closes; it never talks to the
// server, the register that owns it forwards what it emits.
class frmCadLoginDetalhe : public QDialog, public Ui::dlgCadLoginDetalhe
{
    Q_OBJECT

public:
    frmCadLoginDetalhe(QWidget *parent, cliConf *conf);
    ~frmCadLoginDetalhe() override;

    // The mask a set of check boxes stands for, and the boxes checked for a mask.
    uint64_t mascaraVisualizacao() const;
    uint64_t mascaraComandos() const;

    // Lays the permissions out in three columns, or in two where three would not fit 'area'
    // (a screen 1,024 pixels wide, in Portuguese or Spanish), in the same order: every label
    // and both buttons of a tab show without scrolling. Opening fits them to the screen.
    void caberEm(const QRect &area);
    int colunasPermissoes() const { return m_colunas; }

public slots:
    // Opens for a new login (0, false) or for the stored login with the id (id, true).
    int exec(uint32_t idLogin, bool editar = false);
    int exec() override;

signals:
    void inserirLogin(QString login, QString nome, QString email, QString senha,
                      uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLogin(uint32_t logoid, QString nome, QString email, QString senha,
                        uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);

private slots:
    void on_btnSalvar_clicked();
    void on_btnSelecionarVisualizar_clicked();
    void on_btnDesselecionarVisualizar_clicked();
    void on_btnSelecionarComandos_clicked();
    void on_btnDesselecionarComandos_clicked();
    void on_chkVisJanCadSequenciaMacroKb70_toggled(bool checked);

private:
    using caixaBit = std::pair<QCheckBox *, uint64_t>;

    void limparCampos();
    void marcarVisualizacao(bool marcar);
    void marcarComandos(bool marcar);
    void carregarLogin();
    bool validar();
    void recusar(const QString &texto, QWidget *campo);
    void disporPermissoes(int colunas);

    static uint64_t mascara(const QList<caixaBit> &caixas);
    static void marcar(const QList<caixaBit> &caixas, uint64_t mascara);

    cliConf *m_conf;
    bool editar = false;
    uint32_t idLogin = 0;
    QList<caixaBit> m_caixasVisualizacao;
    QList<caixaBit> m_caixasComandos;
    // The form's columns of permissions, and those they stand in now.
    static constexpr int COLUNAS_PERMISSOES = 3;
    int m_colunas = COLUNAS_PERMISSOES;
};
