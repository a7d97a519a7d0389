#pragma once

#include "codecparametros.h"
#include "destinoparametro.h"
#include "leitorarray.h"
#include "valorparametro.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTcpSocket>
#include <QTimeZone>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class QAuthenticator;
class QNetworkProxy;
class QTimer;
class cliConf;
class comandos;

// One TCP connection to the central server, in one of three roles: the main connection
// (login, login chain and every request), the events connection, or a temporary connection
// attached to the session for bulky answers. It composes the requests, reads the server's
// packets and hands each to the dispatcher's handler for its code.
//
// The reader waits for missing bytes by running the event loop, so timers, clicks and the
// other connections' readers run inside a handler; every wait has a time limit. A packet
// that cannot be read (unknown type or code, a body cut short, a stall) ends the stream:
// the connection closes itself and reports the loss through errorOccurred().
class tcpClient : public QTcpSocket
{
    Q_OBJECT

public:
    enum TipoConexao : int { Principal = 0, Eventos = 1, Temporaria = 2 };

    static constexpr uint16_t NUM_COMANDOS = 693;
    static constexpr uint16_t NUM_EVENTOS = 10;
    static constexpr uint32_t TAM_BUFFER = codecParametros::TAM_BUFFER;
    static constexpr int TEMPO_CONEXAO_MS = 10000;
    static constexpr int TEMPO_KEEPALIVE_MS = 60000;
    static constexpr int TEMPO_LEITURA_MS = 30000;
    // Bulky raw contents (reports, pictures) larger than this are refused before any read.
    static constexpr uint32_t LIMITE_CONTEUDO_BRUTO = 64u * 1024u * 1024u;

    tcpClient(QObject *parent, cliConf *conf, comandos *cmd, int tipo, QTimer *timer = nullptr);
    ~tcpClient() override;

    int getTipoConexao() const { return m_tipo; }
    QString getNome() const { return m_nome; }
    uint16_t getUltimoComando() const { return m_ultimoComando; }

    bool conectar();
    void login(const QString &usuario, const QString &login, const QString &senha,
               const QTimeZone &fusoHorario);
    void erroComando(uint16_t nrComando);

    // Aborts the connection and deletes it once its reader has returned: the way to replace
    // a connection whose handler may be waiting for bytes.
    void descartar();

    // How long a read waits without receiving a byte before the stream is taken as lost.
    void setTempoLimiteLeitura(int ms) { m_tempoLimiteLeitura = ms; }
    int tempoLimiteLeitura() const { return m_tempoLimiteLeitura; }

    // --- codec: what the request builders and the handlers use
    int64_t enviar(const uint8_t *pacote, uint32_t tamanho);
    // Reads exactly n bytes, waiting for them; fewer mean the stream is lost.
    int64_t leia(void *destino, uint32_t quantidade);
    // Reads one parameter block into destinations given by id; returns the values stored.
    int32_t parser(const destinoParametro *destinos, size_t quantidade);
    int32_t parser(std::initializer_list<destinoParametro> destinos)
    {
        return parser(destinos.begin(), destinos.size());
    }
    // Reads one chunk of a list answer into the receive buffer and makes it the array
    // region; returns its id, or 255 when it could not be read (the stream is then lost).
    uint8_t parser_array();
    uint16_t get_array_count(uint32_t posicao = 0) { return m_array.get_array_count(posicao); }
    int32_t get_next_element(const destinoParametro *destinos, size_t quantidade)
    {
        return m_array.get_next_element(destinos, quantidade);
    }
    int32_t get_next_element(std::initializer_list<destinoParametro> destinos)
    {
        return m_array.get_next_element(destinos);
    }
    // Reads one parameter (id, length, value) into the destination; returns its id, or -1.
    int32_t parser_bruto(uint16_t *tamanho, const destinoParametro &destino);
    // Reads raw contents that follow a block, refused (stream lost) beyond 'limite'.
    bool lerConteudoBruto(QByteArray &destino, uint32_t tamanho,
                          uint32_t limite = LIMITE_CONTEUDO_BRUTO);

    uint8_t *bufferRecepcao() { return m_recepcao.get(); }

    // A handler that cannot read its packet calls this; the reader then closes the
    // connection and reports it lost instead of reading misaligned bytes.
    void perderFluxo(const char *motivo);
    bool fluxoPerdido() const { return m_fluxoPerdido; }

    bool event(QEvent *evento) override;

public slots:
    void setServPorta(const QString &servidor, uint16_t porta);
    void keepAlive(QObject *solicitante);
    void report(QObject *solicitante);
    void executarComando(QObject *solicitante, uint16_t nrComando, uint32_t veioid);
    void receberPacote();
    void tratarComandoDesconhecido(uint8_t tipo);
    void displayError(QAbstractSocket::SocketError erro);
    void status(QAbstractSocket::SocketState estado);
    void onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *autenticador);

    // --- requests of other families that the executor table and the examples rely on
    void relatorioLoginOnline(QObject *solicitante);
    void getGrupoAtual(QObject *solicitante, uint32_t veioid);
    void getAcaoEmbarcadaAtual(QObject *solicitante, uint32_t veioid);
    void getGrupoComando(QObject *solicitante, uint32_t ultimoGrupo);

    // --- login chain, session services, events, occurrences
    void getClientes(QObject *solicitante);
    void getAtuadores(QObject *solicitante);
    void getVeiculos(QObject *solicitante);
    void getLastVeiculos(QObject *solicitante);
    void getAutorizacaoChat(QObject *solicitante);
    void getPontosReferencia(QObject *solicitante);
    void getMotoristas(QObject *solicitante);
    void getRelatorios2(QObject *solicitante);
    void isLoginGerenciadora(QObject *solicitante);
    void getVeiculosGerenciadora(QObject *solicitante);
    void getPermObriFinanceira(QObject *solicitante);
    void getVeiculoObriFinanceira(QObject *solicitante);
    void getListaIdiomas(QObject *solicitante);
    void getUserConfigs(QObject *solicitante);
    void setUserConfigs(QObject *solicitante);
    void getContexto(QObject *solicitante);
    void getTokenVideoOcorrencia(QObject *solicitante);
    void registraLogout(QObject *solicitante);
    void logDesconexao(QObject *solicitante, QString logdusuario, QString logdlogin,
                       uint32_t logdcomando, uint32_t logdevento, QString logddt_desconexao,
                       uint8_t logdmotivo, QString logdiplocal);
    void getInfoSemParametro(QObject *solicitante, uint16_t nrComando);
    void getOcorrenciasPendentes(QObject *solicitante);
    void getOcoPendVeiooid(QObject *solicitante, uint32_t veioid);
    void atualizarOcorrencias(QObject *solicitante, uint64_t ocooid, uint32_t eveoid,
                              uint32_t veioid, uint8_t modo, QString eventoConf);
    void iniOperacao(QObject *solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grupoAlvo,
                     QString operacao);
    void iniOperacaoDlx(QObject *solicitante, uint32_t veioid, uint32_t rotoid,
                        uint32_t grupoAlvo);
    void fimOperacao(QObject *solicitante, uint32_t veioid);
    void last(QObject *solicitante, uint32_t veioid);
    void getNotificacaoKorvan(QObject *solicitante, QString inicio, QString fim, QString placa);
    void getNotificacaoKorvanNaoConcluidas(QObject *solicitante);
    void concluirNotificacoes(QObject *solicitante, uint32_t id);
    void relatorioPosicoes(QObject *solicitante, uint32_t veioid, QString inicio, QString fim,
                           uint16_t quantidade);

signals:
    void novoEvento(uint16_t tipo, QVariantList lista);
    void disableUpdateGrid();
    void fecharJanelaAguardeQZT();
    void fecharJanelaAguardeDLX();

public:
    // --- login chain, session services, events, occurrences
    // The clock of the pending-occurrence window (by default the machine's, in UTC).
    void setRelogio(std::function<QDateTime()> relogio) { m_relogio = std::move(relogio); }

private:
    // --- login chain, session services, events, occurrences
    // The main connection follows the dispatcher's login-chain signals.
    void ligarCadeiaLogin();
    // Sends a request whose block is one empty parameter; the bytes sent, or -1.
    int64_t enviarVazia(uint16_t nrComando, QObject *solicitante,
                        const QVariant &parametros = QVariant());
    // The same as enviarRequisicao, giving the bytes sent, or -1 when nothing went out.
    int64_t enviarContando(uint16_t nrComando, const QVariant &parametros, QObject *solicitante,
                           const char *formato, std::initializer_list<valorParametro> valores);
    // Whether the session's command mask holds the bit; without it the operator is told.
    bool permissaoComando(uint64_t bit);
    std::function<QDateTime()> m_relogio;

    using executor = int32_t (tcpClient::*)(QObject *solicitante, uint16_t nrComando,
                                            uint32_t veioid);

    // Composes a 'C' request (the block first, so that one that does not fit takes no
    // ticket and sends nothing) and sends it. Returns whether it went out.
    bool enviarRequisicao(uint16_t nrComando, const QVariant &parametros, QObject *solicitante,
                          const char *formato, std::initializer_list<valorParametro> valores);
    void tratarPacote(uint8_t tipo, uint16_t nrComando, uint16_t nrTicket);
    bool esperarBytes();
    bool lerBlocoJaRecebido(const destinoParametro *destinos, size_t quantidade,
                            int32_t *guardados);
    bool descartarBytes(uint32_t quantidade);
    void encerrarFluxoPerdido();

    int32_t stub_comando(QObject *solicitante, uint16_t nrComando, uint32_t veioid);
    int32_t exec_relatorioLoginOnline(QObject *solicitante, uint16_t nrComando, uint32_t veioid);
    int32_t exec_getGrupoAtual(QObject *solicitante, uint16_t nrComando, uint32_t veioid);
    int32_t exec_getAcaoEmbarcadaAtual(QObject *solicitante, uint16_t nrComando, uint32_t veioid);

    std::unique_ptr<uint8_t[]> m_envio;
    std::unique_ptr<uint8_t[]> m_recepcao;
    std::unique_ptr<uint8_t[]> m_descarte;
    std::array<executor, NUM_COMANDOS> m_executores{};
    QString m_nome;
    QByteArray m_nomeLog;
    int m_tipo;
    cliConf *m_conf;
    leitorArray m_array;
    QString m_servidor;
    uint16_t m_porta = 0;
    comandos *m_comandos;
    QTimer *m_timer;
    uint16_t m_ultimoComando = 0;
    int m_tempoLimiteLeitura = TEMPO_LEITURA_MS;
    bool m_lendo = false;
    bool m_fluxoPerdido = false;
    bool m_excluirAoTerminar = false;
};
