#pragma once

#include "dados/dadoslayoutkb70.h"
#include "dados/dadoslayoutkb70menu.h"
#include "dados/dadosmacrokb70.h"
#include "ui_frmcadlayoutmacrokb70.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QListWidgetItem;
class QPushButton;
class cliConf;

// The KB70 macro-layout register: the layouts the server keeps, their tree of macro screens
// edited on the keypad, their lock, and sending a layout into a vehicle's terminal.
// The layout being edited is a working copy in the local store; every edit goes there at
// once and the save sends it.
class frmCadLayoutMacroKb70 : public QDialog, public Ui::dlgCadLayoutMacroKb70
{
    Q_OBJECT

public:
    frmCadLayoutMacroKb70(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

signals:
    void getMotoristasEmbarcados(QObject *solicitante, uint32_t);
    void insLayoutKb70(QObject *solicitante, uint32_t);
    void delLayoutKb70(QObject *solicitante, uint32_t);
    void blockLayoutKB70(QObject *solicitante, uint32_t, uint8_t);
    void getLayoutKb70(QObject *solicitante);
    void getDetalheLayoutKb70(QObject *solicitante, uint32_t);
    void embarcarLayoutKb70(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutKb70(QObject *solicitante, uint32_t);

public slots:
    void getMotoristasEmbarcadosOk(uint16_t ticket, QList<uint32_t>, QStringList, QList<uint32_t>,
                                   QStringList, QStringList, char, QString);
    void insLayoutKb70Ok(uint16_t ticket, uint32_t);
    void blockLayoutKb70Ok(uint16_t ticket);
    void getLayoutKb70Ok(uint16_t ticket);
    void getDetalheLayoutKb70Ok(uint16_t ticket);
    void show();

private slots:
    void on_btnAdicionar_clicked();
    void on_btnSalvar_clicked();
    void on_btnExcluir_clicked();
    void on_btnCancelar_clicked();
    void on_btnbloquearedicao_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_lstwLayoutMacroKb70_currentItemChanged(QListWidgetItem *atual, QListWidgetItem *);
    void on_btnEsc_clicked();
    void on_btnBack_clicked();
    void on_btnLimparMacro_clicked();
    void on_ledtAtalho_editingFinished();
    void on_btnAdicionarRaiz_clicked();
    void on_btnRemoverRaiz_clicked();
    void on_lstwRaizes_currentRowChanged(int linha);

private:
    // One step down the tree: the screen left and the key through which it was left.
    struct Passo
    {
        dadosMacroKb70 macro;
        uint8_t posicao = 0;
    };

    // A lock or unlock asked of the server, written into the working copy on its answer.
    struct Travamento
    {
        uint32_t lttdoid = 0;
        QString nome;
        uint8_t travado = 0;
    };

    static constexpr int NUM_TECLAS_F = 10;
    static constexpr int NUM_TECLAS_IR = 7;
    static constexpr int NENHUM = -1;

    void montarTeclado();
    void configurarValidadores();
    bool meu(uint16_t ticket) const;
    uint32_t idLayoutAtual() const;
    uint32_t idMacroInicial();
    void preencherVeiculos();
    void excluirOuCancelar(const QString &pergunta);
    bool recusarNaoSalvo();

    // The keypad.
    void reiniciarTeclas();
    void carregarMacro(dadosMacroKb70 macro);
    void carregarMenus(dadosLayoutKb70 layout, uint32_t mttdoid);
    void preencherLstwRaizes(const QList<dadosLayoutKb70Menu> &menus);
    void salvarMacro();
    int guardaPropriedadesMacroAtual();
    QList<dadosLayoutKb70Menu> getMenusProxima();
    void carregarProximaMacro();
    void selecionaMacro(int posicao);
    void irParaMacro(int posicao);
    void escolherMacro(int posicao, const dadosLayoutKb70Menu &tecla,
                       const QList<dadosLayoutKb70Menu> &candidatas, uint32_t lttdoid);
    uint32_t macroDaRaiz(const QString &nome);
    uint32_t proximaEscolhida() const;
    QPushButton *teclaF(int posicao) const { return teclas.at(size_t(posicao)); }
    QPushButton *teclaIr(int posicao) const { return teclas.at(size_t(NUM_TECLAS_F + posicao)); }

    std::array<QPushButton *, NUM_TECLAS_F + NUM_TECLAS_IR> teclas{};
    QList<Passo> lstmttd;
    cliConf *m_conf;
    uint32_t lttdoidAtual = 0;
    uint32_t mttdoidatual = 0;
    QList<QStringList> lstMacros;
    QList<dadosLayoutKb70Menu> lstMenusProxima;
    QList<uint16_t> lstAtalhos;
    uint8_t posicaoTecla = 0;
    uint32_t mttdoidProximo = 0;
    bool raizRemovida = false;
    bool travado = false;
    QIcon iconeBloquear;
    QIcon iconeDesbloquear;
    int veiculoEmbarcado = NENHUM;
    int layoutEmbarcado = NENHUM;
    Travamento m_travamento;
    // The layout a save named, current again once the list comes back.
    uint32_t m_idGravado = 0;
};
