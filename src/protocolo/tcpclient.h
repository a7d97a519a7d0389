#pragma once

#include "comum/comando.h"
#include "comum/eventoservidor.h"
#include "comum/ponto.h"
#include "comum/stferiado.h"
#include "comum/strotinaagendada.h"
#include "comum/sttempodirecaoregra.h"
#include "protocolo/codecparametros.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorarray.h"
#include "protocolo/valorparametro.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QTimeZone>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QAuthenticator;
class QNetworkProxy;
class cliConf;
class comandos;
class leitorRetomavel;
class montadorArray;
struct acoesEmbarcadas;
struct areaSeta;

// One TCP connection to the central server, in one of three roles: the main connection
// (login, login chain and every request), the events connection, or a temporary connection
// attached to the session for bulky answers. It composes the requests, reads the server's
// packets and hands each to the dispatcher's handler for its code.
//
// The reader never waits in place: what has come stays in the socket's buffer, and a handler
// that needs bytes still on their way is stopped where it is (it runs on a stack of the
// reader's own) and goes on when they come, so the event loop, the timers and the other
// connections run meanwhile. In one turn of the event loop the reader handles the packets that
// have already come until its time budget (ORCAMENTO_TURNO_MS) is spent, then returns to the
// event loop, so that a paint, a click or the other connections come between two batches.
// What waits unread is bounded (LIMITE_LEITURA_BYTES): past it the socket stops taking bytes
// from the system until the reader catches up, and TCP holds the server back. A
// packet that cannot be read (unknown type or code, a body cut short, no byte within the
// time limit) ends the stream: the connection closes itself and reports the loss through
// errorOccurred().
class tcpClient : public QTcpSocket
{
    Q_OBJECT

public:
    enum TipoConexao : int { Principal = 0, Eventos = 1, Temporaria = 2 };

    static constexpr uint16_t NUM_COMANDOS = Comando::LIMITE;
    static constexpr uint16_t NUM_EVENTOS = EventoServidor::LIMITE;
    static constexpr uint32_t TAM_BUFFER = codecParametros::TAM_BUFFER;
    static constexpr int TEMPO_CONEXAO_MS = 10000;
    static constexpr int TEMPO_KEEPALIVE_MS = 60000;
    static constexpr int TEMPO_LEITURA_MS = 30000;
    // Bulky raw contents (reports, pictures) larger than this are refused before any read.
    static constexpr uint32_t LIMITE_CONTEUDO_BRUTO = 64u * 1024u * 1024u;
    // The values a report download request carries besides its own seven.
    static constexpr int MAX_VALORES_RELATORIO = 24;
    // How long one turn of the event loop may go on handling packets already come. A position
    // costs some 0.1 ms to store, so a turn takes dozens of them; and the operator's click, a
    // paint at the views' frame rate (50 ms and more) and the other connection's batch never
    // wait more than a few of these turns.
    static constexpr int ORCAMENTO_TURNO_MS = 4;
    // The bytes the socket holds unread at most: some 3,000 position events of ~350 bytes, or
    // 16 of the largest packets. Past it the socket leaves the rest in the system's buffer, whose
    // window closes, so a server that offers more than the client can store is held back by TCP
    // instead of by the client's memory.
    static constexpr qint64 LIMITE_LEITURA_BYTES = 1024 * 1024;
    // A read longer than this (a report's or a picture's bytes) is copied out of the socket's
    // buffer a piece at a time, the turn's budget checked between pieces: copying into fresh
    // memory costs 5-20 ms a megabyte on a virtual machine, and a turn took as much as the
    // socket held.
    static constexpr uint32_t PEDACO_LEITURA = 128 * 1024;
    // The largest fleet the protocol serves: its last positions nearly fill the 255 chunks of
    // 64 KiB that a list counted in one byte can hold.
    static constexpr uint32_t FROTA_MAXIMA = 40000;
    // What one answer may hold in lists, whatever its counts say. Its elements: one for each
    // vehicle of the largest fleet and a quarter to spare, since an element can cost some
    // 25 us to decode and store with the event loop held, so that no answer holds it for much
    // more than a second; but the points of a route or of a point group, of which the server
    // keeps up to MAX_PONTOS_ROTA (see maximoElementos). Its chunks: far more than such an
    // answer fills (a chunk carries up to 64 KiB). Each chunk is checked against both before
    // any of its elements is decoded; past either the stream is lost.
    static constexpr uint32_t MAX_ELEMENTOS_RESPOSTA = FROTA_MAXIMA + FROTA_MAXIMA / 4;
    static constexpr uint32_t MAX_CHUNKS_RESPOSTA = 4096;
    // A list of several rows to a vehicle (the contracted services' items and actions).
    static constexpr uint32_t MAX_ELEMENTOS_POR_VEICULO = 10 * FROTA_MAXIMA;
    // An area's raw vertex, in the requests and the answers: its longitude, then its latitude,
    // each a raw real (codecParametros::escreverReal).
    static constexpr uint32_t TAM_VERTICE_BRUTO = 16;
    // A terminal's inputs and outputs, in the passwords' requests and answers.
    static constexpr int ENTRADAS_TERMINAL = 8;
    static constexpr int SAIDAS_TERMINAL = 5;
    // An AVL layout holds this many texts; the server takes no more.
    static constexpr int TEXTOS_LAYOUT_AVL = 64;
    // The elements an answer of this code may hold in lists.
    static uint32_t maximoElementos(uint16_t nrComando);

    tcpClient(QObject *parent, cliConf *conf, comandos *cmd, int tipo, QTimer *timer = nullptr);
    ~tcpClient() override;

    int getTipoConexao() const { return m_tipo; }
    QString getNome() const { return m_nome; }
    uint16_t getUltimoComando() const { return m_ultimoComando; }

    bool conectar();
    // Starts connecting and returns at once: connected() or falhaConexao() follows, the latter
    // also when no connection is made within TEMPO_CONEXAO_MS. The event loop, and with it the
    // session's other connections, keeps turning meanwhile.
    void conectarSemEsperar();
    void login(const QString &usuario, const QString &login, const QString &senha,
               const QTimeZone &fusoHorario);
    void erroComando(uint16_t nrComando);
    // The name the operator reads for a request, translated: never a bare code for one the
    // client sends.
    static QString descricaoRequisicao(uint16_t nrComando);
    // Whether a login sent on this connection still waits for its answer; the answer takes
    // it, so that a second one finds none.
    bool tomarLoginPendente()
    {
        const bool pendente = m_loginPendente;
        m_loginPendente = false;
        return pendente;
    }

    // Aborts the connection and deletes it once its reader has returned: the way to replace
    // a connection whose handler may be waiting for bytes.
    void descartar();

    // How long a packet may wait without receiving a byte before the stream is taken as lost.
    void setTempoLimiteLeitura(int ms) { m_tempoLimiteLeitura = ms; }
    // A test spends the turn at once: each piece of a long read goes to a turn of its own.
    void setOrcamentoTurno(int ms) { m_orcamentoTurnoMs = ms; }
    int tempoLimiteLeitura() const { return m_tempoLimiteLeitura; }
    // The idle time after which the keep-alive timer fires, restarted at every send; 60 s
    // unless a test shortens it.
    void setIntervaloKeepAlive(int ms) { m_intervaloKeepAlive = ms; }

    // --- codec: what the request builders and the handlers use
    // Writes a packet; -1, and nothing written, when the connection is not up. What the
    // handlers of one turn of the reader write (an acknowledgement a position) is gathered and
    // written at once when the turn ends, or at the next pass of any event loop, in order.
    int64_t enviar(const uint8_t *pacote, uint32_t tamanho);
    // Writes what the reader's turn has gathered.
    void enviarReunidos();
    // The writes to the socket so far (each a batch or a packet written alone).
    int escritas() const { return m_escritas; }
    // Reads exactly n bytes; a handler of the reader is stopped until they come. Fewer mean
    // the stream is lost.
    int64_t leia(void *destino, uint32_t quantidade);
    // Reads one parameter block into destinations given by id; returns the values stored.
    int32_t parser(const destinoParametro *destinos, size_t quantidade);
    int32_t parser(std::initializer_list<destinoParametro> destinos)
    {
        return parser(destinos.begin(), destinos.size());
    }
    // Reads one chunk of a list answer into the receive buffer and makes it the array
    // region; returns its id, or 255 when it could not be read or takes the answer past
    // MAX_CHUNKS_RESPOSTA or maximoElementos() (the stream is then lost).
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
    // Whether the error last reported was this client closing a stream it could not read
    // (errorString() gives its reason), not an error of the socket; false again at the next
    // connect.
    bool encerradaPeloCliente() const { return m_encerradaPeloCliente; }

    bool event(QEvent *evento) override;

    // --- vehicle commands, command groups, alert rules
    // Rows of (actuator, input or output number; state); the first row whose number is 0
    // ends the list.
    static constexpr int LINHAS_ATUADORES = 256;
    using tabelaAtuadores = uint8_t[LINHAS_ATUADORES][2];
    void setAtuadores(QObject *solicitante, uint32_t veioid, const tabelaAtuadores &linhas);
    void setModoSeguroEntradas(QObject *solicitante, uint32_t veioid,
                               const tabelaAtuadores &linhas);
    void setModoSeguroSaidas(QObject *solicitante, uint32_t veioid, const tabelaAtuadores &linhas);
    // --- end of vehicle commands, command groups, alert rules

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
    // --- reports and the report download
    void relatorioOperacao(QObject *solicitante, uint32_t veioid, QString inicio, QString fim,
                           uint16_t quantidade);
    // One letter of 'tipos' per value (texts: "s"), at most MAX_VALORES_RELATORIO values.
    void getRelatorio2(QObject *solicitante, uint32_t relatorio, uint32_t veioid, QString tipos,
                       QStringList valores, uint8_t formato);
    // --- end of reports and the report download
    // --- reference points and point groups
    void inserirPontoReferencia(QObject *solicitante, QString porenome, QString poredescricao,
                                double porelatitude1, double porelongitude1, double porelatitude2,
                                double porelongitude2, QString poreacao, uint8_t poreembarcado);
    void atualizarPontoReferencia(QObject *solicitante, uint32_t poreoid, QString porenome,
                                  QString poredescricao, double porelatitude1,
                                  double porelongitude1, double porelatitude2,
                                  double porelongitude2, QString poreacao, uint8_t poreembarcado);
    void excluirPontoReferencia(QObject *solicitante, uint32_t poreoid);
    void getPontosReferencia(QObject *solicitante);
    void getPontoReferencia(QObject *solicitante, uint32_t poreoid);
    // A group's members go out as raw ids after the packet; group id 0 asks for a new group.
    void associarGrupoPontos(QObject *solicitante, uint32_t grpooid, QString nome,
                             QList<uint32_t> poreoids);
    void manipularGrupoPontoAlvo(QObject *solicitante, uint32_t grpooid, QString nome,
                                 QList<uint32_t> poreoids, uint8_t alvo);
    void excluirGrupo(QObject *solicitante, uint32_t grpooid);
    void getGrupo(QObject *solicitante);
    void getPontosGrupo(QObject *solicitante, uint32_t grpooid);
    void getGrupoAtual(QObject *solicitante, uint32_t veioid);
    void embarcarGrupo(QObject *solicitante, uint32_t veioid, uint32_t grpooid);
    void desembarcarGrupo(QObject *solicitante, uint32_t veioid);
    void embarcarGrupoPontosMulti(QObject *solicitante, uint32_t grpooid,
                                  QList<uint32_t> lstVeioid);
    void desembarcarGrupoPontosMulti(QObject *solicitante, QList<uint32_t> lstVeioid);
    // --- end of reference points and point groups
    // Registration lists asked for when a login has finished; each sends the empty block.
    void getRotas(QObject *solicitante);
    void getAreas(QObject *solicitante);
    void getMensagensKB60(QObject *solicitante);
    void getMensagensVLQR(QObject *solicitante);
    void getMacroKb70(QObject *solicitante);
    void getGrupoComando(QObject *solicitante, uint32_t ultimoGrupo);

    // --- embedded actions and camera pictures
    // Embedded actions of the macro terminals. A slot's time goes out in one byte.
    void insAcaoEmbarcada(QObject *solicitante, uint32_t acemoid, QString acemnome, int tempo1,
                          QString condicao1, QString acao1, int tempo2, QString condicao2,
                          QString acao2, int tempo3, QString condicao3, QString acao3, int tempo4,
                          QString condicao4, QString acao4);
    void excluirAcaoEmbarcada(QObject *solicitante, uint32_t logoid);
    void getAcaoEmbarcada(QObject *solicitante);
    void getDetalhesAcaoEmbarcada(QObject *solicitante, uint32_t acemoid);
    void getAcaoEmbarcadaAtual(QObject *solicitante, uint32_t veioid);
    // Embarking and disembarking for vehicle 0 take no ticket and send nothing.
    void desembarcarAcaoEmbarcada(QObject *solicitante, uint32_t veioid);
    void embarcarAcaoEmbarcada(QObject *solicitante, uint32_t veioid, uint32_t acemoid);
    // KRV410 actions and layouts; a layout's members travel as one text of ids.
    void insAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t aemoid, QString aemnome,
                                uint16_t aemtempo, QString aemcondicao, QString aemacao);
    void excluirAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t aemoid);
    void getAcaoEmbarcadaKRV410(QObject *solicitante);
    void getAcaoEmbarcadaDetalheKRV410(QObject *solicitante, uint32_t aemoid);
    void getAcaoEmbarcadaAtualKRV410(QObject *solicitante, uint32_t veioid, uint32_t aemoid);
    void desembarcarLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t veioid);
    void embarcarLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t veioid, uint32_t laemoid);
    void insLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t laemoid, QString laemnome,
                                      QString aemoids);
    void excluirLayoutAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t laemoid);
    void getLayoutAcaoEmbarcadaKRV410(QObject *solicitante);
    void getLayoutAcaoEmbarcadaAtualKRV410(QObject *solicitante, uint32_t veioid);
    void getLayoutAcaoEmbarcadaDetalheKRV410(QObject *solicitante, uint32_t laemoid);
    // Camera pictures. Recovering a stored picture (id other than 0) always sends the
    // options 1, 1, 1; a picture request for vehicle 0 sends nothing.
    void getUltimaImagem(QObject *solicitante, uint32_t veioid, uint32_t imagem);
    void requisitarImagem(QObject *solicitante, uint32_t veioid, uint32_t imagem, uint8_t opcao1,
                          uint8_t opcao2, uint8_t opcao3, uint8_t camera, uint8_t envio);
    void getListaPosImagem(QObject *solicitante, uint32_t veioid, QString inicio, QString fim,
                           uint32_t quantidade);
    // --- end of embedded actions and camera pictures

    // --- vehicle commands, command groups, alert rules
    // Vehicle equipment. A request without its permission bit, or for vehicle 0, takes no
    // ticket and sends nothing.
    void bloquear(QObject *solicitante, uint32_t veioid);
    void desbloquear(QObject *solicitante, uint32_t veioid);
    void bloquearGradual(QObject *solicitante, uint32_t veioid);
    void pausarGprs(QObject *solicitante, uint32_t veioid);
    void tempoParadoDel(QObject *solicitante, uint32_t veioid);
    void velMaxDel(QObject *solicitante, uint32_t veioid);
    void atiAnaliseRef(QObject *solicitante, uint32_t veioid);
    void desAnaliseRef(QObject *solicitante, uint32_t veioid);
    void resetarEstadoAlarme(QObject *solicitante, uint32_t veioid);
    void undoEstadoAlarme(QObject *solicitante, uint32_t veioid);
    void atuPanicoTeste(QObject *solicitante, uint32_t veioid);
    // Their packet layout is unknown: refused with a notice, nothing is sent.
    void mascaramentoEntradas(QObject *solicitante, uint32_t veioid);
    void mascaramentoSaidas(QObject *solicitante, uint32_t veioid);
    void logDtDownload(QObject *solicitante, uint32_t reloid);
    void setAtuador(QObject *solicitante, uint32_t veioid, uint8_t atuador, uint8_t estado);
    void setModoSeguroEntrada(QObject *solicitante, uint32_t veioid, uint8_t entrada,
                              uint8_t estado);
    void setModoSeguroSaida(QObject *solicitante, uint32_t veioid, uint8_t saida, uint8_t estado);
    void textoLivreTeclado(QObject *solicitante, uint32_t veioid, const QString &texto);
    void insPanicoTeste(QObject *solicitante, uint32_t veioid, const QString &placa);
    void tempoEnvioPosicoes(QObject *solicitante, uint32_t veioid, uint16_t segundos);
    void tempoEnvioPosicoesIgnDesligada(QObject *solicitante, uint32_t veioid, uint16_t segundos);
    void tempoEnvioPosicoesPanico(QObject *solicitante, uint32_t veioid, uint16_t segundos);
    void tempoParado(QObject *solicitante, uint32_t veioid, uint16_t segundos);
    void setarSenhaCoacao(QObject *solicitante, uint32_t veioid, uint16_t senha);
    void velMax(QObject *solicitante, uint32_t veioid, uint8_t velocidade);
    void setSensorInibicao(QObject *solicitante, uint32_t veioid, uint16_t sensor, uint8_t estado);
    void setTempoReportSatelital(QObject *solicitante, uint32_t veioid, uint32_t segundos);
    void setHorimetro(QObject *solicitante, uint32_t veioid, uint32_t minutos);
    void setHodometro(QObject *solicitante, uint32_t veioid, uint32_t valor);
    void setTempoVelocidadeMaximaQzt(QObject *solicitante, uint32_t veioid, uint32_t segundos);
    void setTempoVelocidadeMinimaQzt(QObject *solicitante, uint32_t veioid, uint32_t segundos);
    void pausaAutomatica(QObject *solicitante, uint32_t veioid, uint32_t ligar);
    void setVelocidadeMaximaQzt(QObject *solicitante, uint32_t veioid, uint8_t velocidade,
                                uint8_t perfil);
    void setVelocidadeMinimaQzt(QObject *solicitante, uint32_t veioid, uint8_t velocidade,
                                uint8_t naoEnviado);
    void inserirInformacao(QObject *solicitante, uint32_t veioid, uint8_t tipo,
                           const QString &texto);
    void configurarCorIconeVeiculos(QObject *solicitante, uint8_t cor,
                                    const QList<uint32_t> &veioids);
    int32_t listVeiculosPanicoTeste(QObject *solicitante, uint16_t nrComando, uint32_t veioid);
    void enviarRastreabilidade(QObject *solicitante, uint32_t codigo, const QString &acao);

    // Command groups, command expiry, pending commands and inhibited devices.
    void getComandosPendentes(QObject *solicitante, uint32_t veioid);
    void cancelarComando(QObject *solicitante, uint64_t comando, uint32_t logoid, uint32_t veioid);
    void getConfTempoExp(QObject *solicitante);
    void setConfTempoExp(QObject *solicitante, uint32_t minutosCelular, uint32_t minutosSatelite,
                         uint8_t popUp);
    void inserirGrupoComando(QObject *solicitante, uint32_t grcooid, const QString &nome,
                             const QString &configuracao);
    void excluirGrupoComando(QObject *solicitante, uint32_t grcooid);
    void aplicarGrupoComando(QObject *solicitante, uint32_t veioid, uint32_t grcooid);
    void getDispositivosInibidos(QObject *solicitante, uint32_t veioid);

    // Alert rules of every device line. The Dlx family has no delete of its own: its
    // editors delete with excluirEvento.
    void getEventosEntidade(QObject *solicitante);
    void getAssociacaoEventoVeiculo(QObject *solicitante);
    void inserirEvento(QObject *solicitante, const QString &condicao, const QString &acao);
    void excluirEvento(QObject *solicitante, uint32_t eveoid);
    void atualizarEvento(QObject *solicitante, uint32_t eveoid, const QString &condicao,
                         const QString &acao);
    void associarEventoVeiculos(QObject *solicitante, uint32_t eveoid,
                                const QList<uint32_t> &veioids);
    void getEventosEntidadeKRV410(QObject *solicitante);
    void getAssociacaoEventoVeiculoKRV410(QObject *solicitante);
    void inserirEventoKRV410(QObject *solicitante, const QString &condicao, const QString &acao);
    void excluirEventoKRV410(QObject *solicitante, uint32_t eveoid);
    void atualizarEventoKRV410(QObject *solicitante, uint32_t eveoid, const QString &condicao,
                               const QString &acao);
    void associarEventoVeiculosKRV410(QObject *solicitante, uint32_t eveoid,
                                      const QList<uint32_t> &veioids);
    void getEventosEntidadeDlx(QObject *solicitante);
    void getAssociacaoEventoVeiculoDlx(QObject *solicitante);
    void inserirEventoDlx(QObject *solicitante, const QString &condicao, const QString &acao);
    void atualizarEventoDlx(QObject *solicitante, uint32_t eveoid, const QString &condicao,
                            const QString &acao);
    void associarEventoVeiculosDlx(QObject *solicitante, uint32_t eveoid,
                                   const QList<uint32_t> &veioids);
    void getEventosEntidadeMotos(QObject *solicitante);
    void getAssociacaoEventoVeiculoMotos(QObject *solicitante);
    void inserirEventoMotos(QObject *solicitante, const QString &condicao, const QString &acao);
    void atualizarEventoMotos(QObject *solicitante, uint32_t eveoid, const QString &condicao,
                              const QString &acao);
    void associarEventoVeiculosMotos(QObject *solicitante, uint32_t eveoid,
                                     const QList<uint32_t> &veioids);
    void getEventosEntidadeQuirandela(QObject *solicitante);
    void getAssociacaoEventoVeiculoQuirandela(QObject *solicitante);
    void inserirEventoQuirandela(QObject *solicitante, const QString &condicao,
                                 const QString &acao);
    void atualizarEventoQuirandela(QObject *solicitante, uint32_t eveoid, const QString &condicao,
                                   const QString &acao);
    void associarEventoVeiculosQuirandela(QObject *solicitante, uint32_t eveoid,
                                          const QList<uint32_t> &veioids);
    void getEventosEntidadeBramolixLight(QObject *solicitante);
    void getAssociacaoEventoVeiculoBramolixLight(QObject *solicitante);
    void inserirEventoBramolixLight(QObject *solicitante, const QString &condicao,
                                    const QString &acao);
    void atualizarEventoBramolixLight(QObject *solicitante, uint32_t eveoid,
                                      const QString &condicao, const QString &acao);
    void associarEventoVeiculosBramolixLight(QObject *solicitante, uint32_t eveoid,
                                             const QList<uint32_t> &veioids);
    void getEventosEntidadeKorvanCaminhoneiro(QObject *solicitante);
    void getAssociacaoEventoVeiculoKorvanCaminhoneiro(QObject *solicitante);
    void inserirEventoKorvanCaminhoneiro(QObject *solicitante, const QString &condicao,
                                         const QString &acao);
    void atualizarEventoKorvanCaminhoneiro(QObject *solicitante, uint32_t eveoid,
                                           const QString &condicao, const QString &acao);
    void associarEventoVeiculosKorvanCaminhoneiro(QObject *solicitante, uint32_t eveoid,
                                                  const QList<uint32_t> &veioids);
    void inserirPontoRefEvento(QObject *solicitante, uint64_t ocooid, const QString &nome,
                               uint32_t altura, uint32_t largura);
    // --- end of vehicle commands, command groups, alert rules
    // --- login chain, session services, events, occurrences
    void getClientes(QObject *solicitante);
    void getAtuadores(QObject *solicitante);
    void getVeiculos(QObject *solicitante);
    void getLastVeiculos(QObject *solicitante);
    void getAutorizacaoChat(QObject *solicitante);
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
    void iniOperacaoDlx(QObject *solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grupoAlvo);
    void fimOperacao(QObject *solicitante, uint32_t veioid);
    void last(QObject *solicitante, uint32_t veioid);
    void getNotificacaoKorvan(QObject *solicitante, QString inicio, QString fim, QString placa);
    void getNotificacaoKorvanNaoConcluidas(QObject *solicitante);
    void concluirNotificacoes(QObject *solicitante, uint32_t id);
    void relatorioPosicoes(QObject *solicitante, uint32_t veioid, QString inicio, QString fim,
                           uint16_t quantidade);

    // --- map image, address search and spoken route guide
    // The window calls these two on the temporary connection that reportOk handed it.
    void getMapaImagem(QObject *solicitante, double latitude, double longitude, uint64_t zoom,
                       int width, int height);
    void getMapaEndereco(QObject *solicitante, QString uf, QString cidade, QString rua,
                         uint32_t cep);
    // The code comes from the caller: a code of another request takes no ticket and sends
    // nothing.
    void iuGrupoRotograma(QObject *solicitante, uint16_t comando, uint32_t id, uint32_t idLayout,
                          QString nome, uint32_t regra);
    void iuLayoutRotograma(QObject *solicitante, uint16_t comando, uint32_t id, QString nome);
    void embarqueLayoutRotograma(QObject *solicitante, uint16_t comando, uint32_t layoutId,
                                 QList<uint32_t> veioids);
    void setAcoesRotograma(QObject *solicitante, uint32_t idGrupo, acoesEmbarcadas &ae);
    void associarPontoAreaGrupoRotograma(QObject *solicitante, uint32_t grupoid,
                                         QList<uint32_t> lstPontos, QList<uint32_t> lstAreasQzt,
                                         QList<uint32_t> lstAreas,
                                         QList<uint32_t> lstAreasCircular);
    void getAreaSetas(QObject *solicitante, uint32_t areaiod, uint8_t areaType);
    void inserirAtualizarSeta(QObject *solicitante, uint32_t idArea, uint8_t tipoArea,
                              QList<areaSeta> &setas);
    void getRotogramaEmbarque(QObject *solicitante, uint32_t idLayout);
    void autenticacaoAreaSetas(QObject *solicitante);
    void getLayoutRotograma(QObject *solicitante, int32_t idGerenciadora, int32_t idCliente);
    // --- end of map image, address search and spoken route guide

signals:
    void falhaConexao();
    void novoEvento(uint16_t tipo, QVariantList lista);
    void disableUpdateGrid();
    void fecharJanelaAguardeQZT();
    void fecharJanelaAguardeDLX();

public:
    // --- login chain, session services, events, occurrences
    // The clock of the pending-occurrence window (by default the machine's, in UTC).
    void setRelogio(std::function<QDateTime()> relogio) { m_relogio = std::move(relogio); }

private:
    void prepararConexao();
    void desistirDaConexao();
    // Writes bytes in order after those already written; what QIODevice::write returns.
    qint64 escrever(const char *bytes, qint64 tamanho);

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
    int64_t enviarContando(uint16_t nrComando, const QVariant &parametros, QObject *solicitante,
                           const char *formato, const valorParametro *valores, size_t quantidade);
    // Whether the session's command mask holds the bit; without it the operator is told.
    bool permissaoComando(uint64_t bit);
    std::function<QDateTime()> m_relogio;

    using executor
        = int32_t (tcpClient::*)(QObject *solicitante, uint16_t nrComando, uint32_t veioid);

    // Composes a 'C' request (the block first, so that one that does not fit takes no
    // ticket and sends nothing) and sends it. Returns whether it went out.
    bool enviarRequisicao(uint16_t nrComando, const QVariant &parametros, QObject *solicitante,
                          const char *formato, std::initializer_list<valorParametro> valores);
    bool enviarRequisicao(uint16_t nrComando, const QVariant &parametros, QObject *solicitante,
                          const char *formato, const std::vector<valorParametro> &valores);
    // The same, followed by raw bytes that the block announces: within the packet's own write
    // when they fit the send buffer, else right after it, with nothing in between.
    bool enviarRequisicaoComCauda(uint16_t nrComando, const QVariant &parametros,
                                  QObject *solicitante, const char *formato,
                                  std::initializer_list<valorParametro> valores,
                                  const QByteArray &cauda);
    // Composes the request in the send buffer and takes its ticket; its length, or -1 (no
    // ticket taken) when the block does not fit the packet's 16-bit length.
    int32_t montarRequisicao(uint16_t nrComando, const QVariant &parametros, QObject *solicitante,
                             const char *formato, std::initializer_list<valorParametro> valores);
    int32_t montarRequisicao(uint16_t nrComando, const QVariant &parametros, QObject *solicitante,
                             const char *formato, const valorParametro *valores, size_t quantidade);
    // One element "U" per vehicle, in list order; false, logged and told to the operator as a
    // refusal of request nrComando, when they overflow a packet.
    bool montarArrayVeiculos(montadorArray &array, const QList<uint32_t> &lstVeioid,
                             uint16_t nrComando);
    // Finishes the array of a request's list of 'quantidade' items; false, logged and told to
    // the operator, when the list does not fit.
    static bool listaCabe(montadorArray &array, int quantidade, uint16_t nrComando);
    // An id under 0, then the vehicles' array under 1.
    void enviarIdEVeiculos(uint16_t nrComando, QObject *solicitante, uint32_t id,
                           const QList<uint32_t> &lstVeioid, const QVariant &guardados = {});
    void tratarPacote(uint8_t tipo, uint16_t nrComando, uint16_t nrTicket);
    // The reader's routine, on a stack of its own: the packets already come, one after the
    // other, until the turn's budget is spent; then back to the event loop.
    void lerPacotes();
    void lerPacote();
    // Whether the turn may take one more packet: one has begun to come, nothing ended the
    // stream or asked for the connection's end, and the budget is not spent.
    bool seguirNoTurno() const;
    // From a handler short of bytes: stops it until more come; false when none will (the
    // connection closed, the time limit passed, or no reader to stop).
    bool aguardarBytes();
    // From a handler in the middle of a long read whose turn's budget is spent: stops it until
    // the next turn, with the bytes already come; false as aguardarBytes().
    bool cederTurno();
    bool turnoEsgotado() const;
    void esgotarTempoLeitura();
    void encerrarLeituraSeFechada(QAbstractSocket::SocketState estado);
    bool lerBlocoJaRecebido(const destinoParametro *destinos, size_t quantidade,
                            int32_t *guardados);
    bool descartarBytes(uint32_t quantidade);
    void retirarPedido(uint16_t nrComando, uint16_t nrTicket);
    // Counts a chunk of 'elementos' against the answer's limits; false, and the stream
    // lost, past them.
    bool admitirChunk(uint32_t elementos);
    void encerrarFluxoPerdido();

    int32_t stub_comando(QObject *solicitante, uint16_t nrComando, uint32_t veioid);
    int32_t exec_relatorioLoginOnline(QObject *solicitante, uint16_t nrComando, uint32_t veioid);
    int32_t exec_getGrupoAtual(QObject *solicitante, uint16_t nrComando, uint32_t veioid);
    int32_t exec_getAcaoEmbarcadaAtual(QObject *solicitante, uint16_t nrComando, uint32_t veioid);

    // A request refused for its size: the operator is told what was not sent and why, so that
    // no window waits for an answer that cannot come.
    static void avisarNaoEnviado(const QString &motivo);
    // The same for a request whose parameters overflow its packet.
    static void avisarRequisicaoGrande(uint16_t nrComando);
    // The request's ticket from the session's table; none when every ticket waits for its
    // answer: nothing may be sent then, and the operator is told at the first such refusal.
    std::optional<uint16_t> tomarTicket(uint16_t nrComando, const QVariant &parametros,
                                        QObject *solicitante);

    // --- routes and embedded routes
    // Whether a route's points fit the raw records' bound; logs the refusal.
    bool pontosRotaCabem(const QList<ponto> &pontos);
    // Fills the array with the route's points; false, logged, when they do not fit.
    bool pontosArrayCabem(montadorArray &array, const QList<ponto> &pontos);
    // --- map image, address search and spoken route guide
    // Whether the caller's code is one of the two the request may carry; logs the refusal.
    bool codigoRotogramaValido(const char *requisicao, uint16_t nrComando, uint16_t gravar,
                               uint16_t excluir);

    // --- polygon, circular and online areas
    // Logs the refusal of vertices that cannot travel; 'cabem' tells whether they can.
    bool verticesCabem(const char *requisicao, int quantidade, bool cabem);

    // --- reference points and point groups
    // Whether a group's members fit their bound; logs the refusal.
    bool membrosGrupoCabem(const char *requisicao, const QList<uint32_t> &poreoids);

    // --- point-group configuration and layouts, QZT family
    // The point-group helpers serve their QZT area twins too, told apart by the code.
    // A layout's rows go out as pairs (id, group number widened to 32 bits).
    void enviarLayoutGrupo(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                           uint32_t idLayout, const QString &nomeLayout, const QList<uint32_t> &ids,
                           const QList<uint16_t> &grupos);
    void embarcarLayoutGrupo(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                             uint32_t veioid, uint32_t idLayout);
    void desembarcarLayoutGrupo(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                                uint32_t veioid);
    // One layout id, kept in the pending record.
    void requisicaoLayoutGrupo(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                               uint32_t idLayout);
    void enviarConfigGrupos(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                            const QString &strConfig);
    // --- keyboard layouts, terminal messages and server-computed passwords
    // The counter-password of a TRAKON or HZL745 terminal: 8 inputs and 5 outputs always.
    void gerarContraSenhaTerminal(uint16_t nrComando, QObject *solicitante, uint32_t veioid,
                                  const QString &senha, uint32_t operacao,
                                  const QVector<int32_t> &entradas, const QVector<int32_t> &saidas);

    // --- driving time
    // The record a request carries; a missing one is logged and nothing is sent.
    bool registroInformado(const char *requisicao, const void *registro);
    // A rule written whole, with or without its active flag (the update leaves it to 465).
    void enviarRegraTempoDirecao(uint16_t nrComando, QObject *solicitante, int acao,
                                 const stTempoDirecaoRegra &regra, bool comAtiva);
    // --- end of driving time

    // --- vehicle commands, command groups, alert rules
    // The debug line " > name()" under the request's name.
    void logRequisicao(const char *requisicao);
    // Local refusals: each logs why and, for a missing permission, tells the operator.
    bool temPermissaoComando(uint64_t bit);
    bool veiculoInformado(const char *requisicao, uint32_t veioid);
    bool idInformado(const char *requisicao, const char *oque, uint32_t id);
    void recusarMascaramento(const char *requisicao, const QString &texto);
    // A request with nothing to say but its code, logged under the request's name.
    void requisicaoVazia(const char *requisicao, uint16_t nrComando, QObject *solicitante);
    // One id and nothing else, logged under the request's name.
    void requisicaoId(const char *requisicao, uint16_t nrComando, const QVariant &parametros,
                      QObject *solicitante, uint32_t id);
    // One vehicle id and nothing else; a permission bit of 0 needs none.
    void requisicaoVeiculo(const char *requisicao, uint16_t nrComando, const QVariant &parametros,
                           QObject *solicitante, uint32_t veioid, uint64_t permissao = 0);
    // The vehicle id, then one value under id 1.
    void requisicaoVeiculoValor(const char *requisicao, uint16_t nrComando,
                                const QVariant &parametros, QObject *solicitante, uint32_t veioid,
                                const char *formato, const valorParametro &valor,
                                bool registrar = true);
    void enviarLinhasAtuadores(uint16_t nrComando, QObject *solicitante, uint32_t veioid,
                               const tabelaAtuadores &linhas);
    void listarRegras(const char *requisicao, uint16_t nrComando, QObject *solicitante);
    void listarVinculosRegras(const char *requisicao, uint16_t nrComando, QObject *solicitante);
    void inserirRegra(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                      const QString &condicao, const QString &acao);
    void excluirRegra(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                      uint32_t eveoid);
    void atualizarRegra(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                        uint32_t eveoid, const QString &condicao, const QString &acao);
    void associarRegra(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                       uint32_t eveoid, const QList<uint32_t> &veioids);
    // --- end of vehicle commands, command groups, alert rules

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
    int m_orcamentoTurnoMs = ORCAMENTO_TURNO_MS;
    int m_intervaloKeepAlive = TEMPO_KEEPALIVE_MS;
    std::unique_ptr<leitorRetomavel> m_leitor;
    // The current turn's share of its budget, counted from its start.
    QElapsedTimer m_turno;
    QTimer m_limiteLeitura;
    QTimer m_proximoPacote;
    QTimer m_prazoConexao;
    // A handler runs on the reader's stack now.
    bool m_lendo = false;
    // The packets written during the reader's turn, not yet handed to the socket.
    QByteArray m_reunidos;
    int m_escritas = 0;
    // Bytes go straight to the socket when Qt's buffer is empty: connected with no proxy.
    bool m_escritaDireta = false;
    // A handler stopped inside for bytes still on their way.
    bool m_aguardandoBytes = false;
    // ... or stopped at the end of its turn's budget, the bytes it needs already come.
    bool m_cedendoTurno = false;
    bool m_tempoEsgotado = false;
    bool m_fluxoPerdido = false;
    bool m_encerradaPeloCliente = false;
    // conectarSemEsperar() has an attempt under way, not yet connected nor given up.
    bool m_conectando = false;
    bool m_excluirAoTerminar = false;
    bool m_loginPendente = false;
    // The chunks and elements the answer being read has announced so far.
    uint32_t m_chunksResposta = 0;
    uint32_t m_elementosResposta = 0;
    uint32_t m_maximoElementos = MAX_ELEMENTOS_RESPOSTA;

    // --- requests and answers of families not built yet
public slots:
    void alteraRegraTempoDirecao(QObject *solicitante, int, stTempoDirecaoRegra *);
    void alteraRegraTempoDirecaoAtiva(QObject *solicitante, stTempoDirecaoRegra *);
    void alterarSenha(QObject *solicitante, QString, QString);
    void apagaFrases(QObject *solicitante, int32_t);
    void apagaJustificativas(QObject *solicitante, int32_t);
    void associarGruposVeiculosLogin(QObject *solicitante, uint32_t, QList<uint32_t>);
    void associarLoginVeiculos(QObject *solicitante, uint32_t, QList<uint32_t>);
    void associarMotoristasVeiculo(QObject *solicitante, uint32_t, QList<uint32_t>);
    void associarVeiculosGruposVeiculos(QObject *solicitante, uint32_t, QList<uint32_t>);
    void atualizaFrases(QObject *solicitante, int32_t, QString, QString, QString);
    void atualizaJustificativas(QObject *solicitante, int32_t, QString);
    void atualizaMacroAjuste(QObject *solicitante, int32_t, int32_t, QDateTime, int32_t, int32_t,
                             int32_t, int32_t);
    void atualizarArea(QObject *solicitante, uint32_t, QString, QList<ponto>, bool, uint32_t);
    void atualizarGrupoVeiculos(QObject *solicitante, QString, uint64_t);
    void atualizarLayoutTeclado(QObject *solicitante, uint32_t, QString, QStringList, QStringList,
                                QStringList);
    void atualizarLogin(QObject *solicitante, uint32_t, QString, QString, QString, uint64_t,
                        uint64_t, uint64_t);
    void atualizarRota(QObject *solicitante, uint32_t, QString, uint32_t, QList<ponto>);
    void atualizarRota2(QObject *solicitante, uint32_t, QString, uint32_t, QList<ponto>);
    void atualizarTecladoPWX7(QObject *solicitante, uint32_t, QString, QString);
    void autenticacaoAreaOnline(QObject *solicitante);
    void blockLayoutKB70(QObject *solicitante, uint32_t, uint8_t);
    void buscaMacroAjusteTempoDirecao(QObject *solicitante, int32_t, QDateTime, QDateTime);
    void buscarVeiculosEmbarcadosPWX7(QObject *solicitante, uint32_t);
    void carregaFrases(QObject *solicitante, QString);
    void carregarFilhosGruposVeiculos(QObject *solicitante, uint32_t, uint32_t, uint32_t);
    void carregarGrupoVeiculos(QObject *solicitante, uint64_t);
    void carregarGrupoVeiculosLogin(QObject *solicitante, uint64_t);
    void carregarGrupoVeiculosRegra1(QObject *solicitante, int32_t);
    void carregarGrupoVeiculosRegra2(QObject *solicitante, int32_t);
    void carregarGrupoVeiculosSelecionadosLogin(QObject *solicitante, uint64_t);
    void carregarJustificativas(QObject *solicitante);
    void carregarVeiculosGruposVeiculos(QObject *solicitante, uint32_t);
    void carregarVeiculosGruposVeiculosSelecionados(QObject *solicitante, uint32_t);
    void checkLoginsAntesDeExcluir(QObject *solicitante, uint32_t);
    void decodificaSenha(QObject *solicitante, uint32_t, QString);
    void decodificaSenhaHZL745(QObject *solicitante, uint32_t, QString);
    void decodificaSenhaPWX7(QObject *solicitante, uint32_t, QString);
    void decodificaSenhaTRAKON(QObject *solicitante, uint32_t, QString);
    void delLayoutAvl(QObject *solicitante, uint32_t);
    void delLayoutKb70(QObject *solicitante, uint32_t);
    void delMacroKb70(QObject *solicitante, uint32_t);
    void delRotasEmbarcadas(QObject *solicitante, uint32_t);
    void desassociarMotoristasVeiculo(QObject *solicitante, uint32_t);
    void desembarcarGrupoAreasQZT(QObject *solicitante, uint32_t);
    void desembarcarLayoutAvl(QObject *solicitante, uint32_t);
    void desembarcarLayoutGrupoAreasQzt(QObject *solicitante, uint32_t);
    void desembarcarLayoutGrupoPonto(QObject *solicitante, uint32_t);
    void desembarcarLayoutKb70(QObject *solicitante, uint32_t);
    void desembarcarLayoutMacro(QObject *solicitante, uint32_t);
    void desembarcarLayoutPWX7(QObject *solicitante, uint32_t);
    void desembarcarRota(QObject *solicitante, uint32_t, const QList<uint32_t> &);
    void desembarcarSequenciaMacroKb70(QObject *solicitante, QList<uint32_t>);
    void disparoAudioQzt(QObject *solicitante, uint32_t, uint16_t);
    void embarcarGrupoAreasQzt(QObject *solicitante, uint32_t, uint32_t);
    void embarcarLayoutAvl(QObject *solicitante, uint32_t, uint32_t);
    void embarcarLayoutGrupoAreasQzt(QObject *solicitante, uint32_t, uint32_t);
    void embarcarLayoutGrupoPonto(QObject *solicitante, uint32_t, uint32_t);
    void embarcarLayoutKb70(QObject *solicitante, uint32_t, uint32_t);
    void embarcarLayoutMacro(QObject *solicitante, uint32_t, uint32_t);
    void embarcarLayoutTeclado(QObject *solicitante, uint32_t, uint32_t);
    void embarcarRota(QObject *solicitante, uint32_t, const QList<uint32_t> &);
    void embarcarSequenciaMacroKb70(QObject *solicitante, uint32_t, QList<uint32_t>);
    void embarcarSequenciaPontosQzt(QObject *solicitante, uint32_t, QByteArray, uint32_t);
    void embarcarTecladoPWX7(QObject *solicitante, uint32_t, uint32_t);
    void enviarFormularioAvl(QObject *solicitante, uint32_t, uint8_t);
    void enviarFormularioMacroKb70(QObject *solicitante, uint32_t, uint32_t, uint32_t, QString);
    void enviarFormularioVLQR(QObject *solicitante, uint32_t, uint32_t, QString);
    void excluirArea(QObject *solicitante, uint32_t);
    void excluirAreaCircular(QObject *solicitante, uint32_t);
    void excluirAreaQzt(QObject *solicitante, uint32_t);
    void excluirCadastroMotorista(QObject *solicitante, uint32_t);
    void excluirGrupoAreasQzt(QObject *solicitante, uint32_t);
    void excluirGrupoMotorista(QObject *solicitante, int32_t, int32_t, QDateTime);
    void excluirGrupoVeiculos(QObject *solicitante, uint32_t);
    void excluirLayoutGrupoAreasQzt(QObject *solicitante, uint32_t);
    void excluirLayoutGrupoPonto(QObject *solicitante, uint32_t);
    void excluirLayoutMacro(QObject *solicitante, uint32_t);
    void excluirLayoutTeclado(QObject *solicitante, uint32_t);
    void excluirLayoutTecladoPWX7(QObject *solicitante, uint32_t);
    void excluirLogin(QObject *solicitante, uint32_t);
    void excluirMacroAjuste(QObject *solicitante, int32_t, int32_t, int32_t);
    void excluirRegraTempoDirecao(QObject *solicitante, int, stTempoDirecaoRegra *);
    void excluirRota(QObject *solicitante, uint32_t);
    void excluirSequenciaMacroKb70(QObject *solicitante, uint32_t);
    void exibirSenhaMotorista(QObject *solicitante, uint32_t);
    void fusoHorarioKB70(QObject *solicitante, uint32_t, int32_t);
    void fusoHorarioPWX7(QObject *solicitante, uint32_t, int32_t);
    void gerarContraSenhaHZL745(QObject *solicitante, uint32_t, QString, uint32_t, QVector<int32_t>,
                                QVector<int32_t>);
    void gerarContraSenhaTRAKON(QObject *solicitante, uint32_t, QString, uint32_t, QVector<int32_t>,
                                QVector<int32_t>);
    void getAreaCircular(QObject *solicitante);
    void getAreaMinima(QObject *solicitante);
    void getAreasQzt(QObject *solicitante);
    void getAreasQztGrupo(QObject *solicitante, uint32_t);
    void getAssociacaoLoginVeiculo(QObject *solicitante, uint32_t);
    void getAusencias(QObject *solicitante, int32_t, QDate, QDate);
    void getConfigGrupoAreasQzt(QObject *solicitante);
    void getConfigGrupoPonto(QObject *solicitante);
    void getContraSenhaKRV410(QObject *solicitante, uint32_t, uint8_t, uint8_t, uint8_t, QString);
    void getDadosMotoristas(QObject *solicitante);
    void getDetalheLayoutAvl(QObject *solicitante, uint32_t);
    void getDetalheLayoutGrupoAreasQzt(QObject *solicitante, uint32_t);
    void getDetalheLayoutGrupoPonto(QObject *solicitante, uint32_t);
    void getDetalheLayoutKb70(QObject *solicitante, uint32_t);
    void getDetalheMacroKb70(QObject *solicitante, uint32_t);
    void getDetalheMotorista(QObject *solicitante, uint32_t);
    void getDetalheSequenciaMacroKb70(QObject *solicitante, uint32_t);
    void getDetalhesLayoutMacro(QObject *solicitante, uint32_t, QString);
    void getDetalhesLayoutPWX7(QObject *solicitante, uint32_t, QString);
    void getDetalhesLayoutTeclado(QObject *solicitante, uint32_t);
    void getFeriados(QObject *solicitante);
    void getFiliais(QObject *solicitante);
    void getFiltrosMotorista(QObject *solicitante);
    void getGrupoAreasQzt(QObject *solicitante);
    void getGrupoMotoristas(QObject *solicitante);
    void getGruposFeriados(QObject *solicitante);
    void getIpsRestricao(QObject *solicitante, uint32_t);
    void getJustificativasAusencia(QObject *solicitante);
    void getLayoutAtual(QObject *solicitante, uint32_t);
    void getLayoutAtualAvl(QObject *solicitante, uint32_t);
    void getLayoutAtualKb70(QObject *solicitante, uint32_t);
    void getLayoutAtualPWX7(QObject *solicitante, uint32_t);
    void getLayoutAvl(QObject *solicitante);
    void getLayoutGruposPontoAtual(QObject *solicitante, uint32_t);
    void getLayoutKb70(QObject *solicitante);
    void getLayoutMacro(QObject *solicitante);
    void getLayoutPWX7(QObject *solicitante);
    void getLayoutTeclado(QObject *solicitante);
    void getLayoutVLQRAtual(QObject *solicitante, uint32_t);
    void getLayoutsGrupoAreasQzt(QObject *solicitante);
    void getLayoutsGrupoPonto(QObject *solicitante);
    void getListaMotoristas(QObject *solicitante);
    void getLogins(QObject *solicitante);
    void getLoginsRestricao(QObject *solicitante, uint32_t);
    void getMacroKb70Atual(QObject *solicitante, uint32_t, uint32_t);
    void getMensagemAudioQzt(QObject *solicitante);
    void getMensagensKB70(QObject *solicitante);
    void getMotorista(QObject *solicitante, uint32_t, uint32_t);
    void getMotoristaGrupo(QObject *solicitante, int32_t, int32_t);
    void getMotoristasEmbarcados(QObject *solicitante, uint32_t);
    void getNotas(QObject *solicitante, uint32_t, uint32_t);
    void getPerfilRestricao(QObject *solicitante);
    void getPontosArea(QObject *solicitante, uint32_t);
    void getPontosReferenciaEmbarcadosQzt(QObject *solicitante);
    void getPontosRota(QObject *solicitante, uint32_t, bool);
    void getRelatoriosTDgerados(QObject *solicitante);
    void getRotasEmbarcadas(QObject *solicitante, uint32_t);
    void getRotinasAgendadas(QObject *solicitante);
    void getSenhaMotoPadrao(QObject *solicitante, uint32_t, uint32_t);
    void getSequenciaMacroKb70(QObject *solicitante);
    void getTDRegras(QObject *solicitante);
    void getTempoDirecaoRegras(QObject *solicitante);
    void getTiposTempoDirecao(QObject *solicitante);
    void iniOperacaoSequenciamentoMacroKb70(QObject *solicitante, uint32_t, uint32_t, uint32_t);
    void insConfigGrupoAreasQzt(QObject *solicitante, QString);
    void insConfigGrupoPonto(QObject *solicitante, QString);
    void insLayoutAvl(QObject *solicitante, uint32_t, QString, QStringList);
    void insLayoutGrupoAreasQzt(QObject *solicitante, uint32_t, QString, QList<uint32_t>,
                                QList<uint16_t>);
    void insLayoutGrupoPonto(QObject *solicitante, uint32_t, QString, QList<uint32_t>,
                             QList<uint16_t>);
    void insLayoutKb70(QObject *solicitante, uint32_t);
    void insLayoutMacro(QObject *solicitante, uint32_t, QString, QString);
    void insMacroKb70(QObject *solicitante, uint32_t);
    void insereAtualizaGrupoFeriado(QObject *solicitante, int, int, QString, QList<stFeriado> *);
    void insereMacroAjuste(QObject *solicitante, QDateTime, int32_t, int32_t, int32_t, int32_t);
    void insereRegraTempoDirecao(QObject *solicitante, int, stTempoDirecaoRegra *);
    void inserirArea(QObject *solicitante, QString, QList<ponto>, bool, uint32_t);
    void inserirAtualizaRotinaAgendada(QObject *solicitante, int, stRotinaAgendada *);
    void inserirAtualizarAreaCircular(QObject *solicitante, uint32_t, QString, QString, double,
                                      double, uint32_t, bool, uint32_t);
    void inserirAtualizarAreaComDescricao(QObject *solicitante, uint32_t, QString, QString,
                                          QList<ponto>, bool, uint32_t);
    void inserirAtualizarAreaQzt(QObject *solicitante, uint32_t, QString, QString, double, double,
                                 double, double, bool, uint32_t);
    void inserirAtualizarMotorista(QObject *solicitante, uint32_t, QString, uint8_t, QString,
                                   uint8_t, QString, QString, QString, QString, QString, uint32_t,
                                   uint32_t, uint64_t, uint32_t, uint32_t, uint32_t, QByteArray,
                                   uint8_t, uint32_t, uint32_t);
    void inserirGrupoAreasQzt(QObject *solicitante, uint32_t, QString, QList<uint32_t>);
    void inserirGrupoVeiculos(QObject *solicitante, QString, uint64_t);
    void inserirLogin(QObject *solicitante, QString, QString, QString, QString, uint64_t, uint64_t,
                      uint64_t);
    void inserirNota(QObject *solicitante, uint32_t, QString);
    void inserirRota(QObject *solicitante, QString, uint32_t, QList<ponto>);
    void inserirRota(QObject *solicitante, QString, uint32_t, QList<ponto>, bool);
    void inserirRota2(QObject *solicitante, QString, uint32_t, QList<ponto>, bool);
    void insertGrupoRegra(QObject *solicitante, int32_t, int32_t);
    void insertUpdatePerfilRestracaoIP(QObject *solicitante, uint32_t, QString, QList<QString>);
    void relatorioMensagens(QObject *solicitante, uint32_t, QString, QString, uint16_t);
    void removePerfilRestricao(QObject *solicitante, uint32_t);
    void salvarEditarExcluirAusencia(QObject *solicitante, int32_t, int32_t, int32_t, int32_t,
                                     QDate, QDate);
    void salvarEditarGrupoMotorista(QObject *solicitante, int32_t, int32_t, QString, QDateTime);
    void senhaOffline(QObject *solicitante, uint32_t, QString);
    void setGrupoMotorista(QObject *solicitante, uint32_t, uint32_t, uint32_t);
    void setLoginsRestricao(QObject *solicitante, uint32_t, QList<uint32_t>);
    void setPermissaoEspecial(QObject *solicitante, uint64_t);
    void setRotasEmbarcadas(QObject *solicitante, uint32_t, char *, uint32_t, uint8_t, uint8_t);
    void setTipoTempoDirecaoMacroKb70(QObject *solicitante, int, int);
    void trocarRotaVeiculoOperacao(QObject *solicitante, uint32_t, uint32_t);
    void uploadSequenciaMacroKb70(QObject *solicitante, QList<uint32_t>, QByteArray);
};
