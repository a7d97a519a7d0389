#include "protocolo/tcpclient.h"

#include "protocolo/comandos.h"
#include "protocolo/credenciaisproxy.h"
#include "protocolo/leitorretomavel.h"
#include "protocolo/tcpclientlog.h"
#include "protocolo/tiposprotocolo.h"
#include "sessao/cliconf.h"

#include <QAbstractEventDispatcher>
#include <QAuthenticator>
#include <QEvent>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkProxy>
#include <QTimer>

namespace {

QString nomePorTipo(int tipo)
{
    switch (tipo) {
    case tcpClient::Principal:
        return QStringLiteral("tcpClientPrincipal");
    case tcpClient::Eventos:
        return QStringLiteral("tcpClientEventos");
    default:
        return QStringLiteral("tcpClientTemporaria");
    }
}

QString textoErroSocket(QAbstractSocket::SocketError erro, const QString &textoSocket)
{
    switch (erro) {
    case QAbstractSocket::ConnectionRefusedError:
        return tcpClient::tr("Conexão recusada pelo servidor. Verifique se o nome e a porta do "
                             "servidor estão corretos.");
    case QAbstractSocket::RemoteHostClosedError:
        return tcpClient::tr("Conexão encerrada pelo servidor.");
    case QAbstractSocket::HostNotFoundError:
        return tcpClient::tr("Servidor não encontrado. Por favor verifique o servidor e a porta.");
    default:
        return tcpClient::tr("O seguinte erro ocorreu: %1.").arg(textoSocket);
    }
}

const char *nomeEstado(QAbstractSocket::SocketState estado)
{
    switch (estado) {
    case QAbstractSocket::UnconnectedState:
        return "UnconnectedState";
    case QAbstractSocket::HostLookupState:
        return "HostLookupState";
    case QAbstractSocket::ConnectingState:
        return "ConnectingState";
    case QAbstractSocket::ConnectedState:
        return "ConnectedState";
    case QAbstractSocket::BoundState:
        return "BoundState";
    case QAbstractSocket::ListeningState:
        return "ListeningState";
    case QAbstractSocket::ClosingState:
        return "ClosingState";
    }
    return "";
}

} // namespace

tcpClient::tcpClient(QObject *parent, cliConf *conf, comandos *cmd, int tipo, QTimer *timer)
    : QTcpSocket(parent)
    , m_envio(new uint8_t[TAM_BUFFER])
    , m_recepcao(new uint8_t[TAM_BUFFER])
    , m_descarte(new uint8_t[TAM_BUFFER])
    , m_nome(nomePorTipo(tipo))
    , m_nomeLog(m_nome.toLatin1())
    , m_tipo(tipo)
    , m_conf(conf)
    , m_comandos(cmd)
    , m_timer(tipo == Principal ? timer : nullptr)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > Criando objeto");
    tiposProtocolo::registrar();

    m_executores.fill(&tcpClient::stub_comando);
    m_executores[81] = &tcpClient::exec_relatorioLoginOnline;
    m_executores[82] = &tcpClient::exec_getGrupoAtual;
    m_executores[90] = &tcpClient::exec_getAcaoEmbarcadaAtual;
    m_executores[346] = &tcpClient::listVeiculosPanicoTeste;

    setReadBufferSize(LIMITE_LEITURA_BYTES);
    m_limiteLeitura.setSingleShot(true);
    connect(&m_limiteLeitura, &QTimer::timeout, this, &tcpClient::esgotarTempoLeitura);
    // Fires once per pass of the event loop while packets may be waiting, so that everything
    // else runs between two batches.
    m_proximoPacote.setInterval(0);
    connect(&m_proximoPacote, &QTimer::timeout, this, &tcpClient::receberPacote);

    m_prazoConexao.setSingleShot(true);
    connect(&m_prazoConexao, &QTimer::timeout, this, &tcpClient::desistirDaConexao);
    connect(this, &QAbstractSocket::connected, this, [this] {
        m_conectando = false;
        m_prazoConexao.stop();
        // Small packets leave at once: held back by Nagle's algorithm, an acknowledgement
        // waits for the server's delayed ACK of the previous one, some 40 ms.
        setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Through a proxy the socket Qt writes to is the proxy's, with a buffer of its own.
        const QNetworkProxy::ProxyType tipoProxy = proxy().type();
        m_escritaDireta
            = tipoProxy == QNetworkProxy::NoProxy
              || (tipoProxy == QNetworkProxy::DefaultProxy
                  && QNetworkProxy::applicationProxy().type() == QNetworkProxy::NoProxy);
    });
    connect(this, &QAbstractSocket::disconnected, this, [this] { m_escritaDireta = false; });
    // What a turn of the reader gathered goes out when the turn ends; any event loop about to
    // wait in between sends it too (a modal box a handler opens runs one of its own inside the
    // turn).
    if (QAbstractEventDispatcher *despachante = QAbstractEventDispatcher::instance(thread()))
        connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this,
                &tcpClient::enviarReunidos);
    connect(this, &QAbstractSocket::errorOccurred, this, [this] {
        if (state() != ConnectedState)
            desistirDaConexao();
    });
    connect(this, &QIODevice::readyRead, this, &tcpClient::receberPacote);
    connect(this, &QAbstractSocket::stateChanged, this, &tcpClient::encerrarLeituraSeFechada);
    connect(this, &QAbstractSocket::errorOccurred, this, &tcpClient::displayError);
    connect(this, &QAbstractSocket::stateChanged, this, &tcpClient::status);
    connect(this, &QAbstractSocket::proxyAuthenticationRequired, this,
            &tcpClient::onProxyAuthenticationRequired);
    if (m_tipo == Principal && m_comandos)
        ligarCadeiaLogin();
}

tcpClient::~tcpClient()
{
    TCP_LOG(SDebug::Rede, "%s\n", " > Destruindo objeto");
    if (m_lendo) {
        TCP_LOG(SDebug::Erros, "%s\n", " Conexão destruída com o leitor ativo; use descartar().");
        // The handler still runs on the reader's stack: it must outlive this object.
        (void)m_leitor.release();
    }
    // ~QAbstractSocket closes a live connection itself and emits stateChanged() and
    // disconnected() when the members of this class are gone: close it while they are
    // whole, and let no later signal of the socket reach a slot of this class. A handler
    // left waiting for bytes finds the connection closed and ends here too.
    abort();
    encerrarLeituraSeFechada(UnconnectedState);
    disconnect(this, nullptr, this, nullptr);
}

bool tcpClient::event(QEvent *evento)
{
    // A deletion asked for while a handler of this connection runs (from a box it opened)
    // waits until the handler has returned; one left waiting for bytes ends with the object.
    if (evento->type() == QEvent::DeferredDelete && m_lendo) {
        m_excluirAoTerminar = true;
        return true;
    }
    return QTcpSocket::event(evento);
}

void tcpClient::descartar()
{
    TCP_LOG(SDebug::Rede, "%s\n", " > descartar()");
    // A connection given up by its owner reports no failure of its own.
    m_conectando = false;
    m_prazoConexao.stop();
    abort();
    close();
    deleteLater();
}

void tcpClient::setServPorta(const QString &servidor, uint16_t porta)
{
    m_servidor = servidor;
    m_porta = porta;
}

void tcpClient::prepararConexao()
{
    abort();
    m_reunidos.clear();
    encerrarLeituraSeFechada(UnconnectedState);
    m_fluxoPerdido = false;
    m_encerradaPeloCliente = false;
    m_loginPendente = false;
    m_tempoEsgotado = false;
    m_array.limpar();
}

bool tcpClient::conectar()
{
    TCP_LOG(SDebug::Rede, "%s\n", "conectar()");
    prepararConexao();
    connectToHost(m_servidor, m_porta, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    return waitForConnected(TEMPO_CONEXAO_MS);
}

void tcpClient::conectarSemEsperar()
{
    TCP_LOG(SDebug::Rede, "%s\n", "conectarSemEsperar()");
    m_conectando = false;
    prepararConexao();
    // Armed before the attempt starts: a refusal may come back before connectToHost returns.
    m_conectando = true;
    m_prazoConexao.start(TEMPO_CONEXAO_MS);
    connectToHost(m_servidor, m_porta, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void tcpClient::desistirDaConexao()
{
    if (!m_conectando)
        return;
    m_conectando = false;
    m_prazoConexao.stop();
    if (state() != UnconnectedState)
        abort();
    emit falhaConexao();
}

void tcpClient::login(const QString &usuario, const QString &login, const QString &senha,
                      const QTimeZone &fusoHorario)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > login()");

    QString ip;
    bool ipv4 = false;
    const quint32 endereco = localAddress().toIPv4Address(&ipv4);
    if (ipv4)
        ip = QHostAddress(endereco).toString();

    uint8_t *pacote = m_envio.get();
    pacote[0] = codecParametros::PKT_LOGIN;
    codecParametros::escrever16(pacote + 1, Comando::Login);
    pacote[3] = m_conf->getVersaoCompilacao();
    pacote[4] = m_conf->getVersaoMaior();
    pacote[5] = m_conf->getVersaoMenor();
    pacote[6] = m_conf->getVersaoRevisao();
    constexpr uint32_t antesDoBloco = 7;
    const int32_t bloco = codecParametros::montar_parametros(
        "ssssHsssus", pacote + antesDoBloco, TAM_BUFFER - antesDoBloco, true,
        {{usuario, 0},
         {login, 1},
         {senha, 2},
         {ip, 3},
         {m_conf->getPid(), 4},
         {QLocale().name(), 5},
         {m_conf->getVersaoQt(), 6},
         {QString::fromLatin1(fusoHorario.id()), 7},
         {uint8_t(0), 8},
         {m_conf->getInformacoesSistema(), 9}});
    if (bloco < 0) {
        TCP_LOG(SDebug::Rede, "%s\n", " Login não cabe no pacote.");
        return;
    }
    m_loginPendente = enviar(pacote, antesDoBloco + static_cast<uint32_t>(bloco)) > 0;
}

void tcpClient::keepAlive(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > keepAlive()");
    // Only the main connection keeps the session alive.
    if (m_tipo != Principal)
        return;
    uint8_t *pacote = m_envio.get();
    const int32_t bloco = codecParametros::montar_parametros(
        "0", pacote + codecParametros::TAM_CABECALHO, TAM_BUFFER - codecParametros::TAM_CABECALHO,
        true, {valorParametro::vazio(0)});
    const std::optional<uint16_t> ticket = tomarTicket(Comando::KeepAlive, QVariant(), solicitante);
    if (!ticket)
        return;
    // Nothing waits for a keep-alive's answer: its ticket is free again at once.
    m_conf->retirarComando(*ticket);
    codecParametros::montar_cabecalho(pacote, codecParametros::PKT_KEEPALIVE, Comando::KeepAlive,
                                      *ticket);
    enviar(pacote, codecParametros::TAM_CABECALHO + static_cast<uint32_t>(bloco));
}

void tcpClient::report(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > report()");
    const std::optional<uint16_t> ticket = tomarTicket(Comando::Report, QVariant(), solicitante);
    if (!ticket)
        return;
    uint8_t *pacote = m_envio.get();
    codecParametros::montar_cabecalho(pacote, codecParametros::PKT_REPORT, Comando::Report,
                                      *ticket);
    codecParametros::escrever16(pacote + 5, m_conf->getPid());
    const QByteArray token = m_conf->getToken();
    std::memcpy(pacote + 7, token.constData(), cliConf::TAMANHO_TOKEN);
    enviar(pacote, 7 + cliConf::TAMANHO_TOKEN);
}

void tcpClient::executarComando(QObject *solicitante, uint16_t nrComando, uint32_t veioid)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > executarComando()");
    if (nrComando < NUM_COMANDOS)
        (this->*m_executores[nrComando])(solicitante, nrComando, veioid);
}

int32_t tcpClient::stub_comando(QObject *solicitante, uint16_t nrComando, uint32_t veioid)
{
    TCP_LOG(SDebug::Rede, " %s solicitante=%p comando = %u veioid=%u\n", "stub_comando()",
            static_cast<void *>(solicitante), nrComando, veioid);
    return -1;
}

// The executors of the report window's command codes.
int32_t tcpClient::exec_relatorioLoginOnline(QObject *solicitante, uint16_t, uint32_t)
{
    relatorioLoginOnline(solicitante);
    return 0;
}

int32_t tcpClient::exec_getGrupoAtual(QObject *solicitante, uint16_t, uint32_t veioid)
{
    getGrupoAtual(solicitante, veioid);
    return 0;
}

int32_t tcpClient::exec_getAcaoEmbarcadaAtual(QObject *solicitante, uint16_t, uint32_t veioid)
{
    getAcaoEmbarcadaAtual(solicitante, veioid);
    return 0;
}

void tcpClient::receberPacote()
{
    // Called again while a handler of this connection runs (from a box that it opened): the
    // packet in hand goes on once that handler returns.
    if (m_lendo)
        return;
    if (m_aguardandoBytes) {
        // Only new bytes, a closed connection or the time limit let the waiting handler go on.
        // A handler that gave up its turn with the buffer emptied waits for bytes as any
        // other: the pass-by-pass timer would otherwise spin until they come.
        if (bytesAvailable() <= 0 && state() == ConnectedState && !m_tempoEsgotado) {
            m_proximoPacote.stop();
            return;
        }
    } else if (m_fluxoPerdido || !isOpen() || bytesAvailable() <= 0) {
        m_proximoPacote.stop();
        return;
    } else {
        TCP_LOG(SDebug::Rede, "%s\n", " > receberPacote()");
        TCP_LOG(SDebug::Rede, "%s\n", " inicio:");
    }
    if (!m_leitor)
        m_leitor = std::make_unique<leitorRetomavel>([this] { lerPacotes(); });
    if (!m_leitor->valido()) {
        perderFluxo("sem pilha para o leitor");
    } else {
        m_turno.start();
        m_lendo = true;
        m_leitor->retomar();
        m_lendo = false;
        enviarReunidos();
    }

    if (m_aguardandoBytes) {
        // The limit counts from the last byte that came.
        m_limiteLeitura.start(m_tempoLimiteLeitura);
        // A handler that gave up its turn goes on in the next, with the bytes already come.
        if (m_cedendoTurno)
            m_proximoPacote.start();
        else
            m_proximoPacote.stop();
        return;
    }
    m_limiteLeitura.stop();
    if (!m_fluxoPerdido && isOpen() && bytesAvailable() > 0)
        m_proximoPacote.start();
    else
        m_proximoPacote.stop();
    if (m_fluxoPerdido && state() != UnconnectedState)
        encerrarFluxoPerdido();
    else if (m_fluxoPerdido)
        abort();
    if (m_excluirAoTerminar)
        deleteLater();
}

void tcpClient::lerPacotes()
{
    // A handler may stop inside for bytes still on their way (aguardarBytes); the turn that
    // brings them gets a budget of its own.
    for (;;) {
        lerPacote();
        if (!seguirNoTurno())
            m_leitor->suspender();
    }
}

bool tcpClient::seguirNoTurno() const
{
    return !m_fluxoPerdido && !m_excluirAoTerminar && isOpen() && bytesAvailable() > 0
           && !turnoEsgotado();
}

bool tcpClient::turnoEsgotado() const
{
    return m_turno.nsecsElapsed() >= m_orcamentoTurnoMs * 1000000LL;
}

void tcpClient::lerPacote()
{
    uint8_t cabecalho[codecParametros::TAM_CABECALHO] = {};
    if (leia(cabecalho, sizeof cabecalho) != static_cast<int64_t>(sizeof cabecalho))
        return;
    const uint8_t tipo = cabecalho[0];
    const uint16_t nrComando = codecParametros::ler16(cabecalho + 1);
    const uint16_t nrTicket = codecParametros::ler16(cabecalho + 3);
    tratarPacote(tipo, nrComando, nrTicket);
    if (!m_fluxoPerdido)
        TCP_LOG(SDebug::Testes, "DEB_PACOTE:  %d %d %d\n", tipo, nrComando,
                static_cast<int>(bytesAvailable()));
}

bool tcpClient::aguardarBytes()
{
    // Only a handler on the reader's own stack can wait; called from anywhere else, what has
    // come is all there is.
    if (!m_leitor || !m_leitor->rodando() || state() != ConnectedState)
        return false;
    m_aguardandoBytes = true;
    m_leitor->suspender();
    m_aguardandoBytes = false;
    // A limit that passed stays marked until the next connection: the stream is lost, and
    // its ending tells the operator that the server stopped answering, which is not an
    // answer that could not be read.
    const bool esgotado = m_tempoEsgotado;
    return !esgotado && isOpen() && bytesAvailable() > 0;
}

bool tcpClient::cederTurno()
{
    // Outside the reader's stack there is no turn to give up: the read goes on in place.
    if (!m_leitor || !m_leitor->rodando() || state() != ConnectedState)
        return true;
    m_cedendoTurno = true;
    const bool seguir = aguardarBytes();
    m_cedendoTurno = false;
    return seguir;
}

void tcpClient::esgotarTempoLeitura()
{
    if (!m_aguardandoBytes)
        return;
    m_tempoEsgotado = true;
    receberPacote();
}

void tcpClient::encerrarLeituraSeFechada(QAbstractSocket::SocketState estado)
{
    // A handler left waiting on a connection that has closed ends now, before anything can
    // reuse the socket.
    if (estado == UnconnectedState && m_aguardandoBytes && !m_lendo)
        receberPacote();
}

void tcpClient::tratarPacote(uint8_t tipo, uint16_t nrComando, uint16_t nrTicket)
{
    m_chunksResposta = 0;
    m_elementosResposta = 0;
    m_maximoElementos
        = tipo == codecParametros::PKT_EVENTO ? MAX_ELEMENTOS_RESPOSTA : maximoElementos(nrComando);
    int32_t resultado = 0;
    switch (tipo) {
    case codecParametros::PKT_ACK:
        if (nrComando >= NUM_COMANDOS)
            return tratarComandoDesconhecido(tipo);
        m_ultimoComando = nrComando;
        resultado = m_comandos->despacharAck(this, nrComando, nrTicket);
        if (resultado == 0)
            TCP_LOG(SDebug::Rede, "%s\n", "PKT_ACK ok");
        break;
    case codecParametros::PKT_NACK:
        if (nrComando >= NUM_COMANDOS)
            return tratarComandoDesconhecido(tipo);
        m_ultimoComando = nrComando;
        resultado = m_comandos->despacharNack(this, nrComando, nrTicket);
        if (resultado == 0)
            TCP_LOG(SDebug::Rede, "%s\n", "PKT_NACK ok");
        break;
    case codecParametros::PKT_EVENTO:
        if (nrComando >= NUM_EVENTOS)
            return tratarComandoDesconhecido(tipo);
        m_ultimoComando = nrComando;
        resultado = m_comandos->despacharEvento(this, nrComando, nrTicket);
        if (resultado == 0)
            TCP_LOG(SDebug::Rede, "%s\n", "PKT_EVENTO ok");
        break;
    case codecParametros::PKT_KEEPALIVE: {
        if (nrComando != Comando::KeepAlive)
            return tratarComandoDesconhecido(tipo);
        uint8_t resto = 0;
        leia(&resto, 1);
        return;
    }
    default:
        return tratarComandoDesconhecido(tipo);
    }
    if (tipo == codecParametros::PKT_ACK || tipo == codecParametros::PKT_NACK)
        retirarPedido(nrComando, nrTicket);
    // A handler that lost the stream has nothing more to say: the connection goes.
    if (resultado != 0 && !m_fluxoPerdido)
        erroComando(nrComando);
}

void tcpClient::retirarPedido(uint16_t nrComando, uint16_t nrTicket)
{
    // An acceptance or refusal is the whole answer to its request: once handled, the same
    // answer sent again (or a stray one under that ticket) finds nothing to act on. A ticket
    // that recorded another code belongs to another request and stays pending.
    if (m_conf->comandoPendente(nrTicket, nrComando))
        m_conf->retirarComando(nrTicket);
}

void tcpClient::tratarComandoDesconhecido(uint8_t tipo)
{
    TCP_LOG(SDebug::Testes, "%s%d\n",
            " XXXXXXXXXXXXXXXXXXXX bytesAvailable = ", static_cast<int>(bytesAvailable()));
    TCP_LOG(SDebug::Testes, "%s%d\n",
            "PKT_DESCONHECIDO XXXXXXXXXXXXXXXXXXXX bytesAvailable = ", tipo);
    // Packets carry no length, so nothing after an unknown header can be trusted.
    perderFluxo("pacote desconhecido");
}

void tcpClient::perderFluxo(const char *motivo)
{
    if (!m_fluxoPerdido)
        TCP_LOG(SDebug::Rede | SDebug::Erros, " Fluxo perdido: %s\n", motivo ? motivo : "");
    m_fluxoPerdido = true;
}

void tcpClient::encerrarFluxoPerdido()
{
    TCP_LOG(SDebug::Rede, "%s\n", " Encerrando a conexão: fluxo de dados perdido.");
    abort();
    // Reported as a lost connection; the flag tells the operator's messages and the
    // disconnection log that the client, not the server, closed it.
    m_encerradaPeloCliente = true;
    setSocketError(QAbstractSocket::RemoteHostClosedError);
    setErrorString(m_tempoEsgotado
                       ? tr("A conexão com o servidor foi perdida: o servidor parou de responder "
                            "no meio de uma resposta ou está lento demais.")
                       : tr("A conexão com o servidor foi perdida: dados inválidos recebidos."));
    emit errorOccurred(QAbstractSocket::RemoteHostClosedError);
}

void tcpClient::erroComando(uint16_t nrComando)
{
    const QString descricao = comandos::getDescricaoComando(nrComando);
    TCP_LOG(SDebug::Rede, "erroComando( ) %s\n", descricao.toLatin1().constData());
    // A connection that is already gone is told once, by its loss.
    if (nrComando == Comando::KeepAlive || state() != ConnectedState)
        return;
    emit novoEvento(EventoServidor::Popup,
                    {tr("Resposta inesperada do servidor"),
                     tr("Ocorreu uma resposta inesperada do servidor ao executar o comando: <br>%1")
                         .arg(descricao.toHtmlEscaped())});
}

void tcpClient::displayError(QAbstractSocket::SocketError erro)
{
    emit fecharJanelaAguardeQZT();
    emit fecharJanelaAguardeDLX();
    TCP_LOG(SDebug::Rede, "displayError() %d\n", static_cast<int>(erro));
    // A stream this client closed itself carries its own reason.
    const QString mensagem
        = m_encerradaPeloCliente ? errorString() : textoErroSocket(erro, errorString());
    TCP_LOG(SDebug::Rede, "%s\n", mensagem.toLatin1().constData());
}

void tcpClient::status(QAbstractSocket::SocketState estado)
{
    TCP_LOG(SDebug::Rede, "%s\n", "status()");
    TCP_LOG(SDebug::Rede, "socketState=%s\n", nomeEstado(estado));
}

void tcpClient::onProxyAuthenticationRequired(const QNetworkProxy &proxy,
                                              QAuthenticator *autenticador)
{
    if (!m_conf || !entregarCredenciaisProxy(*m_conf, proxy.hostName(), proxy.port(), autenticador))
        TCP_LOG(SDebug::Rede, " credenciais negadas ao proxy %s:%u\n",
                proxy.hostName().toLocal8Bit().constData(), unsigned(proxy.port()));
}
