#pragma once

#include "dados/dadosocorrencia.h"

#include <QFrame>
#include <QString>

#include <cstdint>
#include <optional>

class QHBoxLayout;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class abridorVideoEvento;
class cliConf;

// One occurrence panel of the vehicle window: a tree of the vehicle's pending occurrences of
// one kind and the buttons that view, conclude and turn them into reference points. It only
// shows and asks; its signals reach the vehicle window, which talks to the server.
class sFrameEvento : public QFrame
{
    Q_OBJECT

public:
    // The panel kinds: free text, KB60 macro, alert and macro.
    enum Tipo { MensagemLivre = 0, MacroKb60 = 1, Alerta = 2, Macro = 3 };

    // Event codes that the panels and the vehicle window treat apart from ordinary alerts.
    enum Evento : uint32_t {
        EventoMacroKb60 = 1,
        EventoTextoLivre = 2,
        EventoMacro = 3,
        EventoComandoExpirado = 4,
        EventoMacro5 = 5,
        EventoAlarme = 6,
        EventoMacro8 = 8
    };
    static bool eventoDeMacro(uint32_t codigo)
    {
        return codigo == EventoMacro || codigo == EventoMacro5 || codigo == EventoMacro8;
    }

    // Status letters of an occurrence sent to the server: not viewed, viewed, concluded by
    // the operator, concluded.
    enum Status : uint8_t {
        StatusNaoVisualizado = 'V',
        StatusVisualizado = 'I',
        StatusConcluidoOperador = 'O',
        StatusConcluido = 'C'
    };

    sFrameEvento(QWidget *parent, int tipo, cliConf *conf);
    ~sFrameEvento() override;

    // A load of many occurrences sorts the tree and sizes its columns once, at its end,
    // instead of after every row. Loads may nest; the outermost one arranges the tree.
    class Lote
    {
    public:
        explicit Lote(sFrameEvento &painel);
        ~Lote();

    private:
        Q_DISABLE_COPY(Lote)
        sFrameEvento &m_painel;
    };

    int getTipo() const { return tipo; }

    void verMacroVLQR(dadosOcorrencia &ocorrencia);
    void verMensagemLivre(dadosOcorrencia &ocorrencia);
    void confirmarVisualizacao(dadosOcorrencia &ocorrencia);
    // The video of an occurrence in a browser window of its own: true when its page was
    // saved and handed to a browser; false otherwise, also while a fresh token is awaited.
    bool abrirVideoEvento(const QString &videoId);

signals:
    void concluirOcorrencia(dadosOcorrencia &ocorrencia);
    void requestMorePending();
    void concluirTodasOcorrencias(dadosOcorrencia &ocorrencia);
    void atualizarOcorrenciaStatus(dadosOcorrencia &ocorrencia, uint8_t status);
    void inserirPontoReferenciaEvento(uint64_t ocooid, QString nome, uint32_t altura,
                                      uint32_t largura);

public slots:
    void inserirOcorrencia(dadosOcorrencia ocorrencia);
    void btnConcluir_clicked();
    void limpar();
    void concluirTodasOcorrencias();
    void concluirTodasOcorrenciasAutenticado();
    void criarPontoReferencia();
    void treeEvento_itemDoubleClicked(QTreeWidgetItem *item, int coluna);

protected:
    void showEvent(QShowEvent *evento) override;

private:
    QPushButton *novoBotao(const QString &nome, const QString &texto, const QString &icone);
    QTreeWidgetItem *linhaGrupo(const dadosOcorrencia &ocorrencia, uint32_t codigo,
                                const QString &descricaoConf);
    QString textoLinha(const dadosOcorrencia &ocorrencia, uint32_t codigo,
                       const QString &descricaoConf) const;
    void preencherVideo(QTreeWidgetItem *linha, const dadosOcorrencia &ocorrencia) const;
    void arranjarArvore();
    QString descricao(const QString &texto) const;
    QString textoTotal(int total) const;
    bool perguntar(const QString &titulo, const QString &texto, const QString &sim,
                   const QString &nao);
    uint64_t idLinha(const QTreeWidgetItem *linha) const;
    std::optional<dadosOcorrencia> ocorrenciaDaLinha(const QTreeWidgetItem *linha) const;
    bool abrirNoVisor(dadosOcorrencia &ocorrencia);
    QList<dadosOcorrencia> ocorrenciasDaRaiz() const;
    bool administrador() const;
    void cliqueVideo(QTreeWidgetItem *item, int coluna);
    int colunaLogin() const;

    QTreeWidgetItem *raiz = nullptr;
    int totalOcorrencias = 0;
    QString titulo;
    int tipo = 0;
    cliConf *conf = nullptr;
    // Fetches and shows the videos; it holds the video waiting for a token and removes the
    // pages and browser profiles it made when the panel goes.
    abridorVideoEvento *video = nullptr;
    QHBoxLayout *layoutPrincipal = nullptr;
    QPushButton *btnConcluir = nullptr;
    QTreeWidget *treeEvento = nullptr;
    QVBoxLayout *layoutBotoes = nullptr;
    QPushButton *btnConcluirTodas = nullptr;
    QPushButton *btnConcluirTodasAutenticado = nullptr;
    QPushButton *btnCriarPontoRef = nullptr;
    int m_lotes = 0;
    bool m_arranjoPendente = false;
};
