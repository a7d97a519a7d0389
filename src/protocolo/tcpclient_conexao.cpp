#include "protocolo/tcpclient.h"

#include "protocolo/comandos.h"
#include "protocolo/credenciaisproxy.h"
#include "protocolo/tcpclientlog.h"
#include "protocolo/tiposprotocolo.h"
#include "sessao/cliconf.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QEvent>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkProxy>
#include <QPointer>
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

    connect(this, &QIODevice::readyRead, this, &tcpClient::receberPacote);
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
    if (m_lendo)
        TCP_LOG(SDebug::Erros, "%s\n", " Conexão destruída com o leitor ativo; use descartar().");
    // ~QAbstractSocket closes a live connection itself and emits stateChanged() and
    // disconnected() when the members of this class are gone: close it while they are
    // whole, and let no later signal of the socket reach a slot of this class.
    abort();
    disconnect(this, nullptr, this, nullptr);
}

bool tcpClient::event(QEvent *evento)
{
    // A deletion asked for while this connection's reader runs (from a handler, or from
    // events processed while it waits) waits until the reader has returned.
    if (evento->type() == QEvent::DeferredDelete && m_lendo) {
        m_excluirAoTerminar = true;
        return true;
    }
    return QTcpSocket::event(evento);
}

void tcpClient::descartar()
{
    TCP_LOG(SDebug::Rede, "%s\n", " > descartar()");
    abort();
    close();
    deleteLater();
}

void tcpClient::setServPorta(const QString &servidor, uint16_t porta)
{
    m_servidor = servidor;
    m_porta = porta;
}

bool tcpClient::conectar()
{
    TCP_LOG(SDebug::Rede, "%s\n", "conectar()");
    abort();
    m_fluxoPerdido = false;
    m_encerradaPeloCliente = false;
    m_array.limpar();
    connectToHost(m_servidor, m_porta, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    return waitForConnected(TEMPO_CONEXAO_MS);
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
    enviar(pacote, antesDoBloco + static_cast<uint32_t>(bloco));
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
    const uint16_t ticket = m_conf->novoComando(Comando::KeepAlive, QVariant(), solicitante);
    codecParametros::montar_cabecalho(pacote, codecParametros::PKT_KEEPALIVE, Comando::KeepAlive,
                                      ticket);
    enviar(pacote, codecParametros::TAM_CABECALHO + static_cast<uint32_t>(bloco));
}

void tcpClient::report(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > report()");
    const uint16_t ticket = m_conf->novoComando(Comando::Report, QVariant(), solicitante);
    uint8_t *pacote = m_envio.get();
    codecParametros::montar_cabecalho(pacote, codecParametros::PKT_REPORT, Comando::Report, ticket);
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
    // The socket never re-enters this slot by itself; a handler of another connection
    // could only reach it through a direct call.
    if (m_lendo)
        return;
    QPointer<tcpClient> vivo(this);
    m_lendo = true;
    TCP_LOG(SDebug::Rede, "%s\n", " > receberPacote()");
    TCP_LOG(SDebug::Rede, "%s\n", " inicio:");

    while (bytesAvailable() > 0 && !m_fluxoPerdido) {
        TCP_LOG(SDebug::Rede, "%s\n", " inicio:");
        uint8_t cabecalho[codecParametros::TAM_CABECALHO] = {};
        if (leia(cabecalho, sizeof cabecalho) != static_cast<int64_t>(sizeof cabecalho)) {
            if (!vivo)
                return;
            break;
        }
        const uint8_t tipo = cabecalho[0];
        const uint16_t nrComando = codecParametros::ler16(cabecalho + 1);
        const uint16_t nrTicket = codecParametros::ler16(cabecalho + 3);
        tratarPacote(tipo, nrComando, nrTicket);
        if (!vivo)
            return;
        if (m_fluxoPerdido)
            break;
        TCP_LOG(SDebug::Testes, "DEB_PACOTE:  %d %d %d\n", tipo, nrComando,
                static_cast<int>(bytesAvailable()));
        QCoreApplication::processEvents();
        if (!vivo)
            return;
    }

    m_lendo = false;
    if (m_fluxoPerdido && state() != UnconnectedState)
        encerrarFluxoPerdido();
    else if (m_fluxoPerdido)
        abort();
    if (m_excluirAoTerminar)
        deleteLater();
}

void tcpClient::tratarPacote(uint8_t tipo, uint16_t nrComando, uint16_t nrTicket)
{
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
    // A handler that lost the stream has nothing more to say: the connection goes.
    if (resultado != 0 && !m_fluxoPerdido)
        erroComando(nrComando);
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
    setErrorString(tr("A conexão com o servidor foi perdida: dados inválidos recebidos."));
    emit errorOccurred(QAbstractSocket::RemoteHostClosedError);
}

void tcpClient::erroComando(uint16_t nrComando)
{
    const QString descricao = comandos::getDescricaoComando(nrComando);
    TCP_LOG(SDebug::Rede, "erroComando( ) %s\n", descricao.toLatin1().constData());
    if (nrComando == Comando::KeepAlive)
        return;
    emit novoEvento(EventoServidor::Popup,
                    {tr("Resposta inesperada do servidor"),
                     tr("Ocorreu uma resposta inesperada do servidor ao executar o comando: ")
                         + QStringLiteral("<br>") + descricao.toHtmlEscaped()});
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
