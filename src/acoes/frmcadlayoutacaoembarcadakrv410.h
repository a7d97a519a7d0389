#pragma once

#include "ui_frmcadlayoutacaoembarcadakrv410.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class cliConf;
class QListWidget;
class QRegularExpressionValidator;

// The layouts of the KRV410 line's embedded actions: named sets of actions, saved on the
// server and sent to one vehicle at a time. Each opening reloads the layouts and actions from
// the server; the lists show what the store holds once the answers have come.
class frmCadLayoutAcaoEmbarcadaKRV410 : public QDialog, public Ui::dlgCadLayoutAcaoEmbarcadaKRV410
{
    Q_OBJECT

public:
    // Asks the operator for a new layout's name; nullopt when cancelled.
    using PedidoNome = std::function<std::optional<QString>()>;

    frmCadLayoutAcaoEmbarcadaKRV410(QWidget *parent, cliConf *conf);
    ~frmCadLayoutAcaoEmbarcadaKRV410() override;

    // Called by the main window when a session starts or ends.
    void limpar();

    // Replaces the name dialog, so a name can be given without a nested event loop.
    void setPedidoNome(PedidoNome pedido) { m_pedidoNome = std::move(pedido); }

    // The ids of the actions in the list, top to bottom, each followed by a blank.
    static QString textoAcoes(const QListWidget *lista);

signals:
    void getMotoristasEmbarcados(QObject *solicitante, uint32_t);
    void getAcaoEmbarcadaKRV410(QObject *solicitante);
    void embarcarLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t);
    void insLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t, QString, QString);
    void excluirLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t);
    void getLayoutAcaoEmbarcadaKRV410(QObject *solicitante);
    void getLayoutAcaoEmbarcadaDetalheKRV410(QObject *solicitante, uint32_t);

public slots:
    void getMotoristasEmbarcadosOk(uint16_t ticket, QList<uint32_t> motoristas, QStringList,
                                   QList<uint32_t>, QStringList, QStringList, char, QString);
    void getAcaoEmbarcadaKRV410Ok(uint16_t ticket);
    void getLayoutAcaoEmbarcadaKRV410Ok(uint16_t ticket);
    void getLayoutAcaoEmbarcadaDetalheKRV410Ok(uint16_t ticket);
    void show();

private slots:
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSalvar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnAdicionarAcao_clicked();
    void on_btnRemoverAcao_clicked();
    void on_lstwLayouts_currentRowChanged(int currentRow);

private:
    bool ehMeu(uint16_t ticket) const;
    void carregarVeiculos();
    void carregarLayouts();
    void carregarAcoesEmbarcadas();
    void carregarAcoes();
    void moverAcoes(QListWidget *de, QListWidget *para);
    std::optional<QString> pedirNome();
    bool perguntar(const QString &texto);
    uint32_t veiculoEscolhido() const;

    cliConf *conf = nullptr;
    uint32_t m_laemoidAtual = 0;
    // The layout shown differs from what the server keeps: its name was edited or actions
    // moved since its detail came.
    bool m_alterado = false;
    QRegularExpressionValidator *m_validadorNome = nullptr;
    PedidoNome m_pedidoNome;
};
