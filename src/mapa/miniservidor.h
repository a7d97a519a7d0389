#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class QHostAddress;
class QTcpServer;
class QTcpSocket;
class QWidget;
class cliConf;
class dadosCliente;
class dadosVeiculo;
class dadosVeiculo_posicao;

// The local KML feed that Google Earth polls on 127.0.0.1. Another account on the machine can
// reach the port too, so the feed answers only a request for its secret path (which the
// network-link file, readable by the user alone, carries) and refuses anything else with 403.
// The document, one placemark per vehicle at its last position, is also written to
// "veiculos.kml" in the user's private folder; building it reads the whole fleet on the GUI
// thread, so it is rebuilt at most once a second (and never more than a third of the time) and
// served from the copy in between. It is never shown; the main window keeps one for the whole
// run and asks it to listen again at each login.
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

    // The account owning the socket at the first address and port, connected to the second;
    // negative when unknown.
    using DonoDaConexao
        = std::function<qint64(const QHostAddress &, quint16, const QHostAddress &, quint16)>;

    miniServidor(QWidget *parent, cliConf *conf);

    // Listens as the settings say, unless it already does so; false, after telling the
    // operator, when the port cannot be had. A failed feed reports port 0.
    bool escutar();
    uint16_t getPorta() const { return m_porta; }
    void setPorta(uint16_t porta) { m_porta = porta; }
    // The wait for a request line; ESPERA_PEDIDO_MS unless a test shortens or lengthens it.
    void setEsperaPedido(int ms) { m_esperaPedidoMs = ms; }
    // Where the owner of a connection's other end is looked up: the kernel's tables unless a
    // test stands in for another account.
    void setDonoDaConexao(DonoDaConexao dono) { m_donoDaConexao = std::move(dono); }
    // The feed's address with its secret path, as the network-link file gives it.
    QString endereco() const;
    // The user's private folder of the feed's files (the document, its icon and the link
    // file); empty when it cannot be had, and then nothing is written.
    static QString pastaArquivos();

    QString montarKml();
    static bool gravarIcone(const QString &pasta);
    // The HTTP answer around a document.
    static QByteArray resposta(const QString &documento);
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
    // The document, rebuilt when the copy is older than the interval.
    QString documentoAtual();
    // Logs the file the feed could not write, and tells the operator once until a write works.
    void avisarFalhaGravacao(const QString &arquivo);
    QString descricao(const dadosVeiculo &veiculo, const dadosCliente &cliente,
                      const dadosVeiculo_posicao &posicao, int alertas) const;

    uint16_t m_porta = 0;
    cliConf *m_conf;
    QTcpServer *m_servidor;
    const QByteArray m_segredo;
    // The open connections, and of them those still without a whole request, oldest first.
    QList<QTcpSocket *> m_conexoes;
    QList<QTcpSocket *> m_semPedido;
    int m_esperaPedidoMs = ESPERA_PEDIDO_MS;
    DonoDaConexao m_donoDaConexao;
    QString m_documento;
    QElapsedTimer m_idadeDocumento;
    qint64 m_duracaoMontagemMs = 0;
    bool m_falhaAvisada = false;
    bool m_conexoesAgendadas = false;
};
