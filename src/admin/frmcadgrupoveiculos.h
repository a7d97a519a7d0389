#pragma once

#include "ui_frmcadgrupoveiculos.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class QListWidget;
class QListWidgetItem;
class cliConf;

// The vehicle-group register: the account's groups and, for the current one, which vehicles
// belong to it. Everything lives on the server; each opening reloads it. The pair lists hold
// the whole of each side; the list widgets show them less what a filter took out.
class frmCadGrupoVeiculos : public QDialog, public Ui::dlgCadGrupoVeiculos
{
    Q_OBJECT

public:
    using parIdTexto = QPair<uint32_t, QString>;
    // Asks the operator for a group name (initial text given); nullopt when cancelled.
    using PedidoNome = std::function<std::optional<QString>(const QString &inicial)>;

    frmCadGrupoVeiculos(QWidget *parent, cliConf *conf);
    ~frmCadGrupoVeiculos() override;

    // Replaces the input dialog, so the name can be given without a nested event loop.
    void setPedidoNome(PedidoNome pedido) { m_pedidoNome = std::move(pedido); }

    const QList<parIdTexto> &veiculosDisponiveis() const { return listaVeiculosDisponiveis; }
    const QList<parIdTexto> &veiculosVinculados() const { return listaVeiculosVinculados; }

signals:
    void inserirGrupoVeiculos(QObject *solicitante, QString, uint64_t);
    void atualizarGrupoVeiculos(QObject *solicitante, QString, uint64_t);
    void checkLoginsAntesDeExcluir(QObject *solicitante, uint32_t);
    void excluirGrupoVeiculos(QObject *solicitante, uint32_t);
    void associarVeiculosGruposVeiculos(QObject *solicitante, uint32_t, QList<uint32_t>);
    void carregarGrupoVeiculos(QObject *solicitante, uint64_t);
    void carregarVeiculosGruposVeiculos(QObject *solicitante, uint32_t);
    void carregarVeiculosGruposVeiculosSelecionados(QObject *solicitante, uint32_t);
    void showCadLogin();

public slots:
    void carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList>);
    void carregarVeiculosGruposVeiculosOk(uint16_t ticket, QList<QStringList>);
    void carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t ticket, QList<QStringList>);
    void checkloginsOk(uint32_t);
    void show();

    void enableButton();
    void disableButton();

private slots:
    void on_btnAdicionarGrupo_clicked();
    void on_btnEditarGrupo_clicked();
    void on_btnExcluirGrupo_clicked();
    void on_btnFechar_clicked();
    void on_tabListaGrupos_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_btnAddVeiculoGrupo_clicked();
    void on_btnRemoveVeiculoGrupo_clicked();
    void on_btnAtualizar_clicked();
    void on_btnVincular_clicked();
    void on_btnFiltrarVeiculos_clicked();
    void on_btnLimparFiltroVeiculos_clicked();
    void on_btnFiltrarVeiculosGrupo_clicked();
    void on_btnLimparFiltroVeiculoGrupo_clicked();
    void on_veiculosfiltro_returnPressed();
    void on_veiculosGrupofiltro_returnPressed();

private:
    bool ehMeu(uint16_t ticket) const;
    void habilitar(bool sim);
    bool perguntar(const QString &texto);
    void aviso(const QString &texto);
    std::optional<QString> pedirNome(const QString &inicial);
    void recarregarGrupos();
    void preencher(QListWidget *lista, QList<parIdTexto> &pares, const QList<QStringList> &linhas);
    void transferir(QListWidget *origem, QList<parIdTexto> &paresOrigem, QListWidget *destino,
                    QList<parIdTexto> &paresDestino, QPushButton *botaoOrigem,
                    QPushButton *botaoDestino, const char *pergunta);
    void filtrar(QListWidget *lista, const QString &texto);
    void restaurar(QListWidget *lista, const QList<parIdTexto> &pares);
    void atualizarTitulos();

    cliConf *m_conf;
    QList<parIdTexto> listaVeiculosDisponiveis;
    QList<parIdTexto> listaVeiculosVinculados;
    // The group whose delete check is pending: the answer carries no ticket, and the current
    // group may have changed by the time it arrives.
    std::optional<uint32_t> m_grupoAExcluir;
    PedidoNome m_pedidoNome;
    // The group current before the list was reloaded, current again once it comes back.
    uint32_t m_grupoAtual = 0;
};
