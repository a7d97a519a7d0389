#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class CargaEmTurnos;
class QHostAddress;
class QTcpServer;
class QTcpSocket;
class QWidget;
class cliConf;
struct DocumentoKml;
struct LeituraKml;

// The local KML feed that Google Earth polls on 127.0.0.1. Another account on the machine can
// reach the port too, so the feed answers only a request for its secret path (which the
// network-link file, readable by the user alone, carries) and refuses anything else with 403.
// The document, one placemark per vehicle at its last position, is also written to
// "veiculos.kml" in the user's private folder. At the fleet's cap a build reads tens of
// thousands of rows and writes tens of megabytes, which in one go held the event loop for
// seconds: the store (whose connection belongs to the GUI thread) is read a few hundred
// vehicles a statement, within a time budget per turn of the event loop, and a worker thread
// writes the text and the files from those plain values. A document is rebuilt at most once a
// second (and never more than a third of the time) and served from the copy in between; a
// request that comes while a build runs gets the last whole document, or, before the first,
// waits for it. It is never shown; the main window keeps one for the whole run and asks it to
// listen again at each login.
// That account can also open connections and send nothing, and open a new one as soon as one
// is closed: a connection whose other end another account owns (as the kernel's tables say)
// is closed at once, before it takes a place, and the listening queue is as long as the system
// allows, so that its connections waiting there leave room for the owner's. Of the user's own
// connections, one that has not sent its request line within a short wait is closed, and when
// the table is full the oldest such connection makes room for the new one.
class miniServidor : public QObject
{
    Q_OBJECT

public:
    static constexpr uint32_t MODO_PORTA_CONFIGURADA = 1;
    static constexpr const char *NOME_ARQUIVO = "veiculos.kml";
    static constexpr const char *NOME_ICONE = "caminhao_laranja_24px.png";
    // The shortest time between two builds of the document.
    static constexpr int INTERVALO_MINIMO_MS = 1000;
    // What a client may send before its request line ends, and for how long: Google Earth
    // sends it as soon as it connects.
    static constexpr int TAMANHO_MAXIMO_PEDIDO = 8192;
    static constexpr int ESPERA_PEDIDO_MS = 1500;
    // How long an answer may take to leave once the request came.
    static constexpr int ESPERA_RESPOSTA_MS = 30000;
    static constexpr int CONEXOES_MAXIMAS = 16;
    // Connections accepted in one turn of the event loop, at most.
    static constexpr int ACEITAS_POR_VEZ = 32;
    // Vehicles read from the store by one statement of a build.
    static constexpr int VEICULOS_POR_LEITURA = 256;
    // Bytes of an answer handed to the connection at a time.
    static constexpr int PEDACO_ENVIO = 256 * 1024;

    // The account owning the socket at the first address and port, connected to the second;
    // negative when unknown.
    using DonoDaConexao
        = std::function<qint64(const QHostAddress &, quint16, const QHostAddress &, quint16)>;

    miniServidor(QWidget *parent, cliConf *conf);
    // Calls off the build under way and waits for the worker (at most one placemark).
    ~miniServidor() override;

    // Listens as the settings say, unless it already does so; false, after telling the
    // operator, when the port cannot be had. A failed feed reports port 0.
    bool escutar();
    uint16_t getPorta() const { return m_porta; }
    void setPorta(uint16_t porta) { m_porta = porta; }
    // The wait for a request line; ESPERA_PEDIDO_MS unless a test shortens or lengthens it.
    void setEsperaPedido(int ms) { m_esperaPedidoMs = ms; }
    // The shortest time between two builds; INTERVALO_MINIMO_MS unless a test shortens it.
    void setIntervaloMinimo(int ms) { m_intervaloMinimoMs = ms; }
    // The worker that writes the document: a test holds it to catch a build under way.
    QThreadPool *trabalhador() { return &m_trabalhador; }
    bool emMontagem() const { return m_emMontagem; }
    // Requests waiting for the build under way, there being no document yet to give them.
    int aguardando() const { return m_aguardando.size(); }
    // Whether the copy is older than the interval, and so the next request starts a build.
    bool documentoVencido() const;
    // Where the owner of a connection's other end is looked up: the kernel's tables unless a
    // test stands in for another account.
    void setDonoDaConexao(DonoDaConexao dono) { m_donoDaConexao = std::move(dono); }
    // The feed's address with its secret path, as the network-link file gives it.
    QString endereco() const;
    // The user's private folder of the feed's files (the document, its icon and the link
    // file); empty when it cannot be had, and then nothing is written.
    static QString pastaArquivos();

    // Builds the document now, whatever it takes, and writes its files.
    QString montarKml();
    static bool gravarIcone(const QString &pasta);
    // The HTTP header of an answer whose body has 'tamanho' bytes.
    static QByteArray cabecalhoResposta(qint64 tamanho);
    // The refusal of a request without the secret.
    static QByteArray recusa();
    // A CDATA section holding any text: "]]>" inside it is split across two sections.
    static QString secaoCdata(const QString &texto);
    // A coordinate with the decimals it needs, to about a centimetre.
    static QString numeroCoordenada(double valor);

public slots:
    void tratarConexao();

private:
    // Takes the new connections in a later turn of the event loop, once for all that came.
    void agendarConexoes();
    void aceitar(QTcpSocket *conexao);
    // Whether the other end of a connection belongs to the user's own account.
    bool doProprioUsuario(const QTcpSocket &conexao) const;
    // Makes room for one more connection: false when every connection has sent its request.
    bool abrirVaga();
    void responder(QTcpSocket *conexao, const QByteArray &linhaPedido);
    bool pedidoAutorizado(const QByteArray &linhaPedido) const;
    // Sends the document, a piece at a time, and closes the connection.
    void enviar(QTcpSocket *conexao, const QByteArray &documento);
    void avisarFalhaEnvio();
    // The build over turns: the store read a piece at a time, then the worker's part.
    void iniciarMontagem();
    void leituraConcluida();
    void documentoPronto(const DocumentoKml &documento);
    // What a build reads before the first piece: the labels in the operator's language.
    std::shared_ptr<LeituraKml> novaLeitura() const;
    // Reads the next piece of the fleet; true once the fleet is read (or the read failed).
    bool lerVeiculos(LeituraKml &leitura);
    void lerOcorrencias(LeituraKml &leitura);
    // Whether the build's files were written: a failure is logged, and told to the operator
    // once until a write works.
    void avisarGravacao(const DocumentoKml &documento);
    void avisarFalhaGravacao(const QString &arquivo);

    uint16_t m_porta = 0;
    cliConf *m_conf;
    QTcpServer *m_servidor;
    const QByteArray m_segredo;
    // The open connections, and of them those still without a whole request, oldest first.
    QList<QTcpSocket *> m_conexoes;
    QList<QTcpSocket *> m_semPedido;
    int m_esperaPedidoMs = ESPERA_PEDIDO_MS;
    DonoDaConexao m_donoDaConexao;
    // The last whole document, as UTF-8, null before the first.
    QByteArray m_documento;
    QElapsedTimer m_idadeDocumento;
    QElapsedTimer m_relogioMontagem;
    qint64 m_duracaoMontagemMs = 0;
    int m_intervaloMinimoMs = INTERVALO_MINIMO_MS;
    bool m_falhaAvisada = false;
    bool m_conexoesAgendadas = false;
    // Whether a build is under way; its read while the store is read, and the requests
    // waiting for it.
    bool m_emMontagem = false;
    std::shared_ptr<LeituraKml> m_montagem;
    QList<QPointer<QTcpSocket>> m_aguardando;
    CargaEmTurnos *m_leitura;
    const std::shared_ptr<std::atomic_bool> m_cancelado = std::make_shared<std::atomic_bool>(false);
    QThreadPool m_trabalhador;
};
