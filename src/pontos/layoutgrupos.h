#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QToolBox;
class cliConf;
struct stEntradaVeiculo;

// What the two layout registers share, the one of reference points and the one of QZT areas: a
// layout assigns items to the fifteen group slots of a vehicle's equipment and is loaded into
// one vehicle at a time. The registers name their widgets, requests and texts; the steps are
// here.
class layoutGrupos : public QDialog
{
    Q_OBJECT

public:
    // Back to the first tab and pages, with every group list empty and disabled.
    void limpar();

public slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSalvar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();

protected:
    struct Widgets
    {
        QListWidget *layouts = nullptr;
        QTabWidget *abas = nullptr;
        QList<QToolBox *> caixas;
        QList<QListWidget *> listas;
        QLineEdit *nome = nullptr;
        QComboBox *veiculos = nullptr;
        QPushButton *adicionar = nullptr;
        QPushButton *editar = nullptr;
        QPushButton *excluir = nullptr;
        QPushButton *salvar = nullptr;
        QPushButton *fechar = nullptr;
        QList<QPushButton *> botoesItens;
        QPushButton *embarcar = nullptr;
        QPushButton *desembarcar = nullptr;
    };

    struct Item
    {
        uint32_t id;
        QString nome;
    };

    layoutGrupos(QWidget *parent, cliConf *conf);

    // The register's requests, each emitting the register's own signal with itself as requester.
    struct Pedidos
    {
        std::function<void()> inicio;
        std::function<void()> layouts;
        std::function<void(uint32_t layout)> detalhe;
        std::function<void(uint32_t layout)> exclusao;
        std::function<void(uint32_t layout, const QString &nome, const QList<uint32_t> &ids,
                           const QList<uint16_t> &grupos)>
            gravacao;
        std::function<void(uint32_t veioid, uint32_t layout)> embarque;
        std::function<void(uint32_t veioid)> desembarque;
        std::function<void(uint32_t grupo)> itensDoGrupo;
    };

    // The texts that name the register's items.
    struct Textos
    {
        QString erroNomes;
        QString salvarVazio;
        QString tituloLista;
    };

    // From the built form: the widgets both forms name alike (the name, the tabs and the layout
    // buttons) and the fifteen group lists, named the prefix, the tab and the page ("1_01" to
    // "3_05"). The register adds the ones it names its own way.
    Widgets widgetsDoFormulario(const QString &prefixoListas) const;
    // Called by the register once its form is built.
    void iniciar(const Widgets &widgets, const Pedidos &pedidos, const Textos &textos);

    bool ehResposta(uint16_t ticket, int32_t codigo) const;

    // The steps the registers run from their own slots.
    void abrir();
    void nomesRecebidos(const QStringList &nomes);
    void layoutsRecebidos(const QStringList &nomes, const QList<uint32_t> &ids);
    void layoutAtualMudou(int linha);
    void detalheRecebido(const QStringList &nomes, const QList<uint32_t> &ids,
                         const QList<uint16_t> &grupos);
    void gruposRecebidos(const QList<uint32_t> &ids, const QStringList &nomes);
    void adicionarItens();
    void copiarDoGrupo();
    void itensDoGrupoRecebidos(const QList<uint32_t> &ids, const QStringList &nomes);
    void excluirItensSelecionados();

    // What differs between the registers; the texts are in the register's own translation
    // context.
    virtual bool veiculoAceito(const stEntradaVeiculo &veiculo) const = 0;
    virtual QList<Item> itensDisponiveis() = 0;
    virtual QString legenda(int grupo, const QString &nome) const = 0;
    virtual QString perguntaEmbarque(const QString &layout, const QString &placa,
                                     uint8_t modelo) const = 0;
    virtual QString perguntaDesembarque(const QString &placa) const = 0;
    virtual QString perguntaJaEncontrado(const QString &nome, int grupo) const = 0;

    cliConf *m_conf;

private:
    QListWidget *listaAtual() const;
    int grupoDoItem(uint32_t id) const;
    void removerItemDosGrupos(uint32_t id);
    void habilitarEdicao(bool editando);
    void habilitarListas(bool habilitar);
    void esvaziarListas();
    void voltarAoInicio();
    void anexar(QListWidget *lista, uint32_t id, const QString &nome);
    bool perguntar(const QString &texto, const QString &sim, const QString &nao);

    Widgets m_w;
    Pedidos m_pedidos;
    Textos m_textos;
    bool m_editando = false;
    bool m_novo = false;
    QList<uint32_t> m_idsGrupos;
    QStringList m_nomesGrupos;
};
