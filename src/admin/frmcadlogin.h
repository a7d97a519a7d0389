#pragma once

#include "ui_frmcadlogin.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class CargaEmTurnos;
class QListWidget;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class cliConf;
class frmCadLoginDetalhe;

// The operator login register: the account's logins, and for the current one the vehicles
// and the vehicle groups it may see. The pair lists are the model; the list widgets and
// trees are views of them that a filter may thin out.
class frmCadLogin : public QDialog, public Ui::dlgCadLogin
{
    Q_OBJECT

public:
    // An id and the text shown for it.
    using parIdTexto = QPair<uint32_t, QString>;

    frmCadLogin(QWidget *parent, cliConf *conf);
    ~frmCadLogin() override;

    // Empties the vehicle half and gives the login controls back; the main window calls it
    // when a session ends.
    void limpar();

    frmCadLoginDetalhe *editor() const { return m_editor; }
    const QList<parIdTexto> &veiculosPermitidos() const { return lstVeiculosPermitidos; }
    const QList<parIdTexto> &veiculosNaoPermitidos() const { return lstVeiculosNaoPermitidos; }
    const QList<parIdTexto> &gruposPermitidos() const { return lstGruposPermitidos; }
    const QList<parIdTexto> &gruposNaoPermitidos() const { return lstGruposNaoPermitidos; }

signals:
    void inserirLogin(QObject *solicitante, QString login, QString nome, QString email,
                      QString senha, uint64_t perm_visualizacao, uint64_t perm_comandos,
                      uint64_t perm_especial);
    void getLogins(QObject *solicitante);
    void getAssociacaoLoginVeiculo(QObject *solicitante, uint32_t logoid);
    void associarLoginVeiculos(QObject *solicitante, uint32_t logoid, QList<uint32_t> lstVeioid);
    void atualizarLogin(QObject *solicitante, uint32_t logoid, QString nome, QString email,
                        QString senha, uint64_t perm_visualizacao, uint64_t perm_comandos,
                        uint64_t perm_especial);
    void excluirLogin(QObject *solicitante, uint32_t logoid);
    void getVeiculosGerenciadora(QObject *solicitante);
    void carregarFilhosGruposVeiculos(QObject *solicitante, uint32_t grupoId, uint32_t index,
                                      uint32_t selecionados);
    void carregarGrupoVeiculosLogin(QObject *solicitante, uint64_t logoid);
    void carregarGrupoVeiculosSelecionadosLogin(QObject *solicitante, uint64_t logoid);
    void associarGruposVeiculosLogin(QObject *solicitante, uint32_t logoid, QList<uint32_t> ids);
    void showCadGruposVeiculos();

public slots:
    void getLoginsOk(uint16_t ticket);
    void getAssociacaoLoginVeiculoOk(uint16_t ticket, uint32_t logoid);
    void carregarFilhosGruposVeiculosOk(uint16_t ticket,
                                        QList<QStringList> lstVeiculosGruposVeiculosSelecionados,
                                        uint32_t index, uint32_t selecionados);
    void carregarGrupoVeiculosLoginOk(uint16_t ticket, QList<QStringList> lstGruposVeiculosLogin);
    void carregarGrupoVeiculosSelecionadosLoginOk(uint16_t ticket,
                                                  QList<QStringList> lstGruposVeiculosLogin);
    void show();
    void inserirLoginEmit(QString login, QString nome, QString email, QString senha,
                          uint64_t perm_visualizacao, uint64_t perm_comandos,
                          uint64_t perm_especial);
    void atualizarLoginEmit(uint32_t logoid, QString nome, QString email, QString senha,
                            uint64_t perm_visualizacao, uint64_t perm_comandos,
                            uint64_t perm_especial);
    void reenable_btnAtualizar();

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_lstwLogins_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_btnSelecionar_clicked();
    void on_btnDesselecionar_clicked();
    void on_btnFiltrarVeicNaoPerm_clicked();
    void on_btnFiltroLimparVeicNaoPerm_clicked();
    void on_btnFiltrarVeicPerm_clicked();
    void on_btnFiltroLimparVeicPerm_clicked();
    void on_btnAtualizar_clicked();
    void on_btnFechar_clicked();
    void on_btnGrpSelecionar_clicked();
    void on_btnGrpDesselecionar_clicked();
    void on_btnGrpFiltrarVeicNaoPerm_clicked();
    void on_btnFiltroLimparGrpVeicNaoPerm_clicked();
    void on_btnGrpFiltrarVeicPerm_clicked();
    void on_btnFiltroLimparGrpVeicPerm_clicked();
    void on_btnAddGrupo_clicked();

private:
    // A vehicle request of a group row; its answer names neither the group nor, reliably,
    // the tree, so both come from the request. Rows of a request made before its tree was
    // rebuilt are dropped; a request of the login's load still counts for its end.
    struct pedidoFilhos
    {
        uint32_t grupoId = 0;
        uint32_t arvore = 0;
        bool daCarga = false;
        bool anexar = true;
    };

    // What a login's load still waits for: the vehicles (68), both group lists (401, 402)
    // and the vehicles of every group. Answers are known by their tickets.
    struct cargaLogin
    {
        uint32_t logoid = 0;
        std::optional<uint16_t> ticketVeiculos;
        std::optional<uint16_t> ticketGruposFora;
        std::optional<uint16_t> ticketGruposDentro;
        bool veiculos = false;
        bool gruposFora = false;
        bool gruposDentro = false;
        int filhosPendentes = 0;

        bool gruposCompletos() const { return gruposFora && gruposDentro && filhosPendentes == 0; }
        bool completa() const { return veiculos && gruposCompletos(); }
    };

    void carregarLogins();
    bool minhaResposta(uint16_t ticket) const;
    std::optional<uint16_t> ticketEmitido(int codigo, qint64 antes) const;
    bool podeDirecionar() const;
    bool podeSalvar() const;
    void iniciarCarga(uint32_t logoid);
    void verificarCarga();
    void desabilitarControles();
    void habilitarControles();

    void moverVeiculos(QListWidget *origem, QListWidget *destino, QList<parIdTexto> &deLista,
                       QList<parIdTexto> &paraLista);
    static bool filtroInformado(const QLineEdit *texto);
    static QString textoFiltro(const QLineEdit *texto);
    void filtrarVeiculos(QListWidget *lista, QLineEdit *texto);
    void limparFiltroVeiculos(QListWidget *lista, QLineEdit *texto, const QList<parIdTexto> &pares);

    void preencherArvore(QTreeWidget *arvore, QList<parIdTexto> &pares,
                         const QList<QStringList> &linhas, uint32_t selecionados);
    void pedirFilhos(uint32_t grupoId, uint32_t index, uint32_t selecionados, bool daCarga);
    void moverGrupo(QTreeWidget *origem, QTreeWidget *destino, QList<parIdTexto> &deLista,
                    QList<parIdTexto> &paraLista, QPushButton *pressionado, QPushButton *outro);
    void filtrarArvore(QTreeWidget *arvore, QLineEdit *texto);
    void limparFiltroArvore(QTreeWidget *arvore, QLineEdit *texto, const QList<parIdTexto> &pares,
                            uint32_t selecionados);
    QTreeWidget *arvoreDe(uint32_t selecionados) const;

    cliConf *m_conf;
    frmCadLoginDetalhe *m_editor;
    QList<parIdTexto> lstVeiculosPermitidos;
    QList<parIdTexto> lstVeiculosNaoPermitidos;
    QList<parIdTexto> lstGruposPermitidos;
    QList<parIdTexto> lstGruposNaoPermitidos;
    cargaLogin m_carga;
    QHash<uint16_t, pedidoFilhos> m_pedidosFilhos;
    bool m_pausaAtualizar = false;
    // The login list, laid in over turns of the event loop, and the login current before the
    // list under way began to be laid in.
    CargaEmTurnos *m_turnosLogins = nullptr;
    uint32_t m_loginAtual = 0;
};
