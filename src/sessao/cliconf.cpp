/*
 * Keeps the session's in-memory state: the table of requests awaiting answers, the session and
 * video tokens, reference-point names and vehicle images. A request enters through novoComando,
 * which stores it at the index equal to its ticket; comandoPendente checks an answer against that
 * record, and retirarComando marks it handled. The emit_ methods only relay calls as signals,
 * carrying the asker or the ticket along.
 */
#include "sessao/cliconf.h"

#include "comum/sdebug.h"
#include "comum/strelatoriosgerados.h"
#include "comum/strotinaagendada.h"
#include "comum/sttempodirecaoregra.h"
#include "dados/dados.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {
// Host of the service's central server; the settings ("janConfig"/"servidor") override it.
const char SERVIDOR_PADRAO[] = "central.rutaplena.com.br";
// A video-token expiry from this value on is an absolute epoch second, below it a duration.
constexpr uint32_t EXPIRA_ABSOLUTA = 1000000000u;

// Signals across the program carry fixed-width integers and the store's records; queued
// connections and signal spies need them registered under these names.
void registrarTipos()
{
    // A function-local static is initialised once, so constructing another model does not register
    // the types again.
    static const bool registrados = [] {
        qRegisterMetaType<int8_t>("int8_t");
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<int16_t>("int16_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<int32_t>("int32_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<int64_t>("int64_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
        qRegisterMetaType<dadosVeiculo>("dadosVeiculo");
        qRegisterMetaType<dadosVeiculo_posicao>("dadosVeiculo_posicao");
        qRegisterMetaType<QList<dadosVeiculo_posicao>>("QList<dadosVeiculo_posicao>");
        qRegisterMetaType<dadosOcorrencia>("dadosOcorrencia");
        qRegisterMetaType<QList<dadosOcorrencia>>("QList<dadosOcorrencia>");
        qRegisterMetaType<dadosAreaQzt>("dadosAreaQzt");
        qRegisterMetaType<QList<stMacroAjustes>>("QList<stMacroAjustes>");
        qRegisterMetaType<QList<stFrase>>("QList<stFrase>");
        qRegisterMetaType<QList<stJustificativa>>("QList<stJustificativa>");
        qRegisterMetaType<QList<stAusencia>>("QList<stAusencia>");
        qRegisterMetaType<QList<stTempoDirecaoRegra>>("QList<stTempoDirecaoRegra>");
        qRegisterMetaType<QList<stRotinaAgendada>>("QList<stRotinaAgendada>");
        qRegisterMetaType<QList<stRelatoriosGerados>>("QList<stRelatoriosGerados>");
        return true;
    }();
    Q_UNUSED(registrados);
}
} // namespace

cliConf::cliConf(QObject *parent)
    : QObject(parent)
    , m_servidor(QString::fromLatin1(SERVIDOR_PADRAO))
{
    registrarTipos();
    VELTO_LOG(SDebug::Testes, "> Criando objeto\n");
}

cliConf::~cliConf()
{
    // The application object is gone by now: what a transaction left to say goes to the log.
    descartarErrosAdiados();
    finalizarBd();
}

// Text that is not a decimal number from 0 to 65535 gives port 0: "8515" is kept, while "70000",
// "abc" and an empty text all become 0.
void cliConf::setPorta(const QString &p)
{
    bool ok = false;
    const uint valor = p.toUInt(&ok, 10);
    m_porta = (ok && valor <= 0xFFFF) ? static_cast<uint16_t>(valor) : 0;
}

QString cliConf::getLetraLookAndFeel() const
{
    switch (m_lookAndFeel) {
    case 1:
        return QStringLiteral("k");
    case 3:
        return QStringLiteral("p");
    default:
        return QStringLiteral("v");
    }
}

uint16_t cliConf::novoComando(int32_t nrComando, const QVariant &parametros, QObject *solicitante,
                              bool *aceito)
{
    const std::optional<uint16_t> ticket = ticketLivre();
    if (aceito)
        *aceito = ticket.has_value();
    if (!ticket) {
        // A refusal touches nothing but this counter. quantidadeComandos() stays the same, so a
        // caller comparing counts sees that no request was made.
        ++m_recusasSeguidas;
        return 0;
    }
    stComando registro(nrComando, *ticket, parametros, solicitante);
    // Numbers start at 1 and follow the order of recording; ticketPedidoDesde relies on them to
    // tell newer records from older ones.
    registro.numero = ++m_pedidosFeitos;
    // While the table grows, ticketLivre gives exactly size(), so appending keeps index and ticket
    // equal. Once it is full, the old record is overwritten.
    if (*ticket == m_comandos.size())
        m_comandos.append(std::move(registro));
    else
        m_comandos[*ticket] = std::move(registro);
    m_ultimoTicket = *ticket;
    m_recusasSeguidas = 0;
    return *ticket;
}

// Answered tickets are not reused until the table holds 65536 records: before that the last ticket
// is the last index, and the first probe lands just past the end. After ticket 65535 the search
// starts again at 0.
std::optional<uint16_t> cliConf::ticketLivre() const
{
    const int inicio = m_comandos.isEmpty() ? 0 : (m_ultimoTicket + 1) % TICKETS;
    const auto procurar = [this, inicio](auto livre) -> std::optional<uint16_t> {
        for (int passo = 0; passo < TICKETS; ++passo) {
            const int ticket = (inicio + passo) % TICKETS;
            if (ticket >= m_comandos.size() || livre(m_comandos.at(ticket)))
                return uint16_t(ticket);
        }
        return std::nullopt;
    };
    // An answered record is preferred wherever it lies in the circle. The second pass accepts only
    // a request that had an asker now gone; one recorded with a null asker stays pending until it
    // is answered.
    if (const auto ticket = procurar([](const stComando &c) { return c.respondido; }))
        return ticket;
    // Only then one whose asker has gone: a late answer to it would be read as the answer to
    // the newer request of the same code under its ticket.
    return procurar([](const stComando &c) { return c.solicitante && c.vigia.isNull(); });
}

// With 10 requests recorded and desde 8, faltam is 2: the walk goes back from the latest ticket
// until it has passed numbers 10 and 9. Answered requests match as well, since only code and asker
// are compared.
std::optional<uint16_t> cliConf::ticketPedidoDesde(qint64 desde, int32_t nrComando,
                                                   const QObject *solicitante) const
{
    // Back from the latest ticket come the requests recorded since, newest first, among the
    // pending ones they went past.
    qint64 faltam = m_pedidosFeitos - std::max<qint64>(desde, 0);
    for (int passo = 0; faltam > 0 && passo < m_comandos.size(); ++passo) {
        // Adding TICKETS keeps the value from going negative when the walk passes ticket 0: one
        // step back from 0 is 65535.
        const int ticket = (m_ultimoTicket - passo + TICKETS) % TICKETS;
        const stComando &registro = m_comandos.at(ticket);
        // An older request still pending kept its place when the table went round; it is passed
        // over without being counted.
        if (registro.numero <= desde)
            continue;
        if (registro.nrComando == nrComando && registro.solicitante == solicitante)
            return uint16_t(ticket);
        --faltam;
    }
    return std::nullopt;
}

// Returns a copy, which stays valid when the ticket is reused. A ticket outside the table gives a
// default record.
stComando cliConf::getComando(uint16_t ticket) const
{
    VELTO_LOG(SDebug::Metodos, "cliConf::getComando()\n");
    if (ticket < m_comandos.size())
        return m_comandos.at(ticket);
    return stComando();
}

void cliConf::retirarComando(uint16_t ticket)
{
    // The record itself stays, so getComando still gives its parameters until the ticket is
    // reused.
    if (ticket < m_comandos.size())
        m_comandos[ticket].respondido = true;
}

bool cliConf::comandoPendente(uint16_t ticket, int32_t nrComando) const
{
    return ticket < m_comandos.size() && m_comandos.at(ticket).nrComando == nrComando
           && !m_comandos.at(ticket).respondido;
}

void cliConf::limparComandos()
{
    // These are reset together because ticketLivre and ticketPedidoDesde combine them. A count
    // taken before the clearing no longer fits the new numbering.
    m_comandos.clear();
    m_pedidosFeitos = 0;
    m_ultimoTicket = 0;
    m_recusasSeguidas = 0;
}

QByteArray cliConf::getToken() const
{
    // The explicit length copies all 16 bytes, zero bytes included; without it the copy would end
    // at the first zero.
    return QByteArray(reinterpret_cast<const char *>(m_token), TAMANHO_TOKEN);
}

void cliConf::setToken(const uint8_t (&token)[TAMANHO_TOKEN])
{
    std::copy(std::begin(token), std::end(token), std::begin(m_token));
}

bool cliConf::temNomePontoReferencia(int32_t codigo) const
{
    return m_nomesPontosReferencia.contains(codigo);
}

QString cliConf::getNomePontoReferencia(int32_t codigo) const
{
    // The code is looked up as given, with its sign; chavePontoReferencia makes the key. An
    // unknown code gives an empty text, so temNomePontoReferencia is what tells it from a stored
    // empty name.
    return m_nomesPontosReferencia.value(codigo);
}

void cliConf::setNomePontoReferencia(int32_t codigo, const QString &nome)
{
    m_nomesPontosReferencia.insert(codigo, nome);
}

bool cliConf::pontoReferenciaSolicitado(int32_t codigo) const
{
    return m_pontosReferenciaSolicitados.contains(codigo);
}

bool cliConf::marcarPontoReferenciaSolicitado(int32_t codigo)
{
    if (m_pontosReferenciaSolicitados.contains(codigo))
        return false;
    m_pontosReferenciaSolicitados.insert(codigo);
    return true;
}

void cliConf::setVideoToken(const QString &token, const QString &tipo, int32_t expira,
                            const QString &endpoint)
{
    m_videoToken = token;
    m_videoTipo = tipo;
    m_videoExpira = static_cast<uint32_t>(expira);
    m_videoEndpoint = endpoint;
    m_videoRecebidoEm = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    // Emitted last, so that a listener reading the token from its slot finds all the new values.
    emit sigVideoTokenAtualizado();
}

// An expiry of 3600 received at 1700000000 ends at 1700003600, while an expiry of 1700003600 is
// itself compared with the clock. The final second already counts as expired, and so does an empty
// token or a zero expiry. The sum is made in 64 bits so that it cannot wrap.
bool cliConf::videoTokenExpirado() const
{
    const int64_t agora = QDateTime::currentSecsSinceEpoch();
    if (m_videoToken.isEmpty() || m_videoExpira == 0)
        return true;
    if (m_videoExpira >= EXPIRA_ABSOLUTA)
        return agora >= static_cast<int64_t>(m_videoExpira);
    if (m_videoRecebidoEm == 0)
        return true;
    return agora >= static_cast<int64_t>(m_videoRecebidoEm) + static_cast<int64_t>(m_videoExpira);
}

// Ids, dates and images are three parallel lists sharing one index. Every addition must append to
// all three, or the getters would pair a vehicle with another's image.
void cliConf::setVeiImagem(uint32_t veioid, const QPixmap &imagem, const QString &data)
{
    VELTO_LOG(SDebug::Metodos, " setVeiImagem()\n");
    const int pos = m_imagemVeiculos.indexOf(veioid);
    if (pos < 0) {
        VELTO_LOG(SDebug::Metodos, " nova\n");
        m_imagemVeiculos.append(veioid);
        m_imagemDatas.append(data);
        m_imagens.append(imagem);
    } else {
        VELTO_LOG(SDebug::Metodos, " atualizando\n");
        m_imagemDatas[pos] = data;
        m_imagens[pos] = imagem;
    }
}

QPixmap cliConf::getVeiImagem(uint32_t veioid) const
{
    VELTO_LOG(SDebug::Metodos, " getVeiImagem()\n");
    const int pos = m_imagemVeiculos.indexOf(veioid);
    // A vehicle without an image gives a null pixmap, which the caller can test with isNull().
    if (pos < 0) {
        VELTO_LOG(SDebug::Metodos, " nao achou\n");
        return QPixmap();
    }
    VELTO_LOG(SDebug::Metodos, " achou\n");
    return m_imagens.at(pos);
}

QString cliConf::getVeiImagemData(uint32_t veioid) const
{
    VELTO_LOG(SDebug::Metodos, " getVeiImagemData()\n");
    const int pos = m_imagemVeiculos.indexOf(veioid);
    if (pos < 0) {
        VELTO_LOG(SDebug::Metodos, " nao achou\n");
        return QString();
    }
    VELTO_LOG(SDebug::Metodos, " achou\n");
    return m_imagemDatas.at(pos);
}

// The model names itself as the asker, unlike the relays below, which pass on the window that
// asked.
void cliConf::getDispositivosInibidos(uint32_t veioid)
{
    emit sigGetDispositivosInibidos(this, veioid);
}

void cliConf::emit_getLogins(QObject *solicitante)
{
    emit getLogins(solicitante);
}

void cliConf::emit_carregarGrupoVeiculos(QObject *solicitante)
{
    emit carregarGrupoVeiculos(solicitante, 1);
}

void cliConf::emit_getLoginsOk(uint16_t ticket)
{
    emit getLoginsOk(ticket);
}

void cliConf::emit_carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> grupos)
{
    emit carregarGrupoVeiculosOk(ticket, grupos);
}

// The text is known only at run time, so lupdate cannot collect it from this call. A text with no
// translation under the context "cliConf" comes back unchanged.
QString cliConf::traduzir(const QString &texto)
{
    return QCoreApplication::translate("cliConf", texto.toUtf8().constData());
}

// The names are repeated as literals inside tr() so that lupdate finds them. Any other group name
// is returned as it came.
QString cliConf::traduzirGrupoPonto(const QString &nome)
{
    if (nome == QLatin1String("PONTO PARADA NO CLIENTE"))
        return tr("PONTO PARADA NO CLIENTE");
    if (nome == QLatin1String("PONTO DE CHECAGEM"))
        return tr("PONTO DE CHECAGEM");
    return nome;
}
