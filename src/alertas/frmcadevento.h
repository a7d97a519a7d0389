#pragma once

#include "alertas/registroregra.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>

class cliConf;
class QFrame;
class QLabel;
class QLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class sFrameEventoItem;

// The alert-rule register of the standard device line, and the base of the registers of the
// other lines: each of them lists its own rules (equipment type), offers its own catalogue
// (equipment mask and the codes it takes) and sends through its own block of commands (the
// virtual requests below).
class frmCadEvento : public RegistroRegra
{
    Q_OBJECT

public:
    frmCadEvento(QWidget *parent, cliConf *conf);

    // A catalogue item of a row: text and code.
    using ItemCatalogo = QPair<QString, QString>;

    // A condition list of this length or more is refused.
    static constexpr int LIMITE_CONDICOES = 512;

signals:
    void inserirEvento(QObject *solicitante, QString, QString);
    void excluirEvento(QObject *solicitante, uint32_t);
    void atualizarEvento(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculos(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getMensagensKB60(QObject *solicitante);
    void getAreas(QObject *solicitante);
    void getPontosReferencia(QObject *solicitante);
    void getEventosEntidade(QObject *solicitante);
    void getMensagensVLQR(QObject *solicitante);
    void getGrupoComando(QObject *solicitante, uint32_t);
    void getAcaoEmbarcada(QObject *solicitante);
    void getAssociacaoEventoVeiculo(QObject *solicitante);

public slots:
    void show();
    void adicionarItemEvento(QString texto) override;
    void adicionarItemEvento();
    void adicionarItemAcao(QString texto) override;
    void adicionarItemAcao();
    void removerItemEvento(QWidget *item);
    void removerItemAcao(QWidget *item);
    void getAssociacaoEventoVeiculoOk(uint16_t ticket);
    void salvar();
    void carregaEventos() override;
    void eventoSelecionado(QListWidgetItem *current, QListWidgetItem *previous);

protected:
    // What sets a device line's register apart.
    struct Linha
    {
        QString titulo;
        // The type under which the line's rules are stored and its vehicles chosen.
        uint8_t tpEquipamento = 1;
        // The equipment bits a catalogue entry must share to be offered.
        uint8_t mascara = 1;
        // When not empty, only these codes are offered.
        QSet<uint16_t> codigosPermitidos;
        // Whether the actions with a least value (sending time, satellite interval) refuse
        // less.
        bool minimosAcao = true;
        // Whether a new association keeps the rule's links to vehicles the line does not list
        // (another equipment class): the server replaces every link of the rule.
        bool manterVinculosForaDaLinha = false;
        // Whether a configuration-mode session hides the vehicle lists and their buttons.
        bool ocultarVeiculosEmConfiguracao = true;
    };

    frmCadEvento(QWidget *parent, cliConf *conf, const Linha &linha);

    // The commands through which a device line lists and changes its rules: the line's own
    // signals, each named after the line.
    template <class Registro>
    struct SinaisDaLinha
    {
        void (Registro::*getEventosEntidade)(QObject *);
        void (Registro::*getAssociacaoEventoVeiculo)(QObject *);
        void (Registro::*inserirEvento)(QObject *, QString, QString);
        void (Registro::*atualizarEvento)(QObject *, uint32_t, QString, QString);
        void (Registro::*excluirEvento)(QObject *, uint32_t);
        void (Registro::*associarEventoVeiculos)(QObject *, uint32_t, QList<uint32_t>);
    };
    // Sends the requests below through the signals given.
    template <class Registro>
    void enviarPor(Registro *registro, const SinaisDaLinha<Registro> &sinais);

    // The catalogues offered by a new condition row and a new action row.
    virtual QList<ItemCatalogo> catalogoCondicao();
    virtual QList<ItemCatalogo> catalogoAcao();
    // The requests, through the line's own commands.
    virtual void pedirCarga();
    virtual void pedirRecarga();
    virtual void pedirInsercao(const QString &condicoes, const QString &acoes);
    virtual void pedirAtualizacao(uint32_t eveoid, const QString &condicoes, const QString &acoes);
    void pedirExclusao(uint32_t eveoid) override;
    virtual void pedirAssociacao(uint32_t eveoid, const QList<uint32_t> &veiculos);

    // Whether a new empty condition row, or action row, may be added (each refusal has told
    // the operator what it needs to); rows of a stored rule are always loaded.
    virtual bool aceitarNovaCondicao();
    virtual bool aceitarNovaAcao();
    // Whether the rule open in the rows may be saved as it is (a refusal has shown its box).
    virtual bool aceitarSalvar();
    int quantidadeCondicoes() const;
    int quantidadeAcoes() const;

    QString montarDescricaoEvento() const;
    // The action list; false when an action's value is below its minimum (each such action
    // has shown its box).
    bool montarDescricaoAcao(QString &acoes);
    bool verificarLimiteEventos() const;
    QList<ItemCatalogo> entradasCatalogo(uint8_t grupo, const QSet<uint16_t> &excluidos);
    // The entries of the groups, group after group, whose codes are among those given.
    QList<ItemCatalogo> entradasComCodigos(std::initializer_list<uint8_t> grupos,
                                           const QSet<uint16_t> &codigos);
    // The entries of the groups, then those of the on-board points and those of the areas, each
    // when one is stored, none of the codes left out.
    QList<ItemCatalogo> entradasComPontosEAreas(std::initializer_list<uint8_t> grupos,
                                                const QSet<uint16_t> &excluidos);
    // The first two items of a product line's action combo: their words are the devices' own
    // and stay Portuguese in every language.
    static QList<ItemCatalogo> acoesFixasProduto();
    // The triple a condition row writes into the rule.
    virtual QString textoCondicao(const sFrameEventoItem &item) const;

    Linha linha;

private:
    struct Pedidos
    {
        std::function<void()> recarga;
        std::function<void(const QString &, const QString &)> insercao;
        std::function<void(uint32_t, const QString &, const QString &)> atualizacao;
        std::function<void(uint32_t)> exclusao;
        std::function<void(uint32_t, const QList<uint32_t> &)> associacao;
    };

    void associar(uint32_t eveoid, const QList<uint32_t> &veiculos) override;
    sFrameEventoItem *novaLinha(QFrame *pai, QVBoxLayout *layout, int contexto,
                                const QList<ItemCatalogo> &catalogo);
    bool valoresAceitaveis();
    // The vehicles linked to the rule in the store that neither vehicle list shows.
    QList<uint32_t> vinculosForaDaLinha(uint32_t eveoid) const;

    Pedidos pedidos;
};

template <class Registro>
void frmCadEvento::enviarPor(Registro *registro, const SinaisDaLinha<Registro> &sinais)
{
    // The requests carry the register as their requester, as each line's own sender did.
    pedidos.recarga = [registro, sinais] {
        (registro->*sinais.getEventosEntidade)(registro);
        (registro->*sinais.getAssociacaoEventoVeiculo)(registro);
    };
    pedidos.insercao = [registro, sinais](const QString &condicoes, const QString &acoes) {
        (registro->*sinais.inserirEvento)(registro, condicoes, acoes);
    };
    pedidos.atualizacao
        = [registro, sinais](uint32_t eveoid, const QString &condicoes, const QString &acoes) {
              (registro->*sinais.atualizarEvento)(registro, eveoid, condicoes, acoes);
          };
    pedidos.exclusao = [registro, sinais](uint32_t eveoid) {
        (registro->*sinais.excluirEvento)(registro, eveoid);
    };
    pedidos.associacao = [registro, sinais](uint32_t eveoid, const QList<uint32_t> &veiculos) {
        (registro->*sinais.associarEventoVeiculos)(registro, eveoid, veiculos);
    };
}
