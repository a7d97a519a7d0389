/*
 * Sends the requests tied to the operator's session rather than to a vehicle. Those without
 * parameters log their name and pass a bare command to enviarVazia; those with parameters go
 * through enviarContando with a format and a numbered list. Data comes from the caller's
 * arguments, except in setUserConfigs, which reads the shared UserConfigs instance. Nothing is
 * returned to the caller, and registraLogout alone goes on to push its request out at once.
 */
#include "protocolo/tcpclient.h"

#include "protocolo/tcpclientlog.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"

// Requests of the session: managing-company flag, contracted services, languages, the
// operator's configuration, context, event-video token, logout and the disconnection log.

namespace {

// Longest time-zone id the server keeps, and longest date text of the disconnection log.
constexpr int MAX_FUSO = 127;
constexpr int MAX_DATA = 511;

QByteArray latin1Cortado(const QString &texto, int maximo)
{
    // The cut comes after the conversion, so the limit counts bytes: Latin-1 takes one byte per
    // character. A shorter text passes whole, and characters outside Latin-1 do not survive the
    // conversion.
    return texto.toLatin1().left(maximo);
}

} // namespace

void tcpClient::isLoginGerenciadora(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > isLoginGerenciadora()");
    enviarVazia(Comando::IsLoginGerenciadora, solicitante);
}

void tcpClient::getVeiculosGerenciadora(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getVeiculosGerenciadora()");
    enviarVazia(Comando::GetVeiculosGerenciadora, solicitante);
}

void tcpClient::getPermObriFinanceira(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getPermObriFinanceira()");
    enviarVazia(Comando::GetPermObriFinanceira, solicitante);
}

void tcpClient::getVeiculoObriFinanceira(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getVeiculoObriFinanceira()");
    enviarVazia(Comando::GetVeiculoObriFinanceira, solicitante);
}

void tcpClient::getListaIdiomas(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getListaIdiomas()");
    enviarVazia(Comando::GetListaIdiomas, solicitante);
}

void tcpClient::getUserConfigs(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getUserConfigs()");
    enviarVazia(Comando::GetUserConfigs, solicitante);
}

void tcpClient::setUserConfigs(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > setUserConfigs()");
    // The values are read at the moment of the call, so a new language or time zone must already
    // be stored in UserConfigs before this runs.
    const UserConfigs &config = UserConfigs::instancia();
    enviarContando(
        Comando::SetUserConfigs, QVariant(), solicitante, "Hs",
        {{config.getIdioma().getId(), 0}, {latin1Cortado(config.getTimeZone(), MAX_FUSO), 1}});
}

void tcpClient::getContexto(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getContexto()");
    // The cast gives the constant 1 the 16-bit width that goes with the letter H.
    enviarContando(Comando::GetContexto, QVariant(0), solicitante, "H", {{uint16_t(1), 0}});
}

void tcpClient::getTokenVideoOcorrencia(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getTokenVideoOcorrencia()");
    // A negative result ends the method here, because ultimoTicket() would then give the ticket of
    // some earlier request and the log line would be misleading.
    if (enviarVazia(Comando::GetTokenVideoOcorrencia, solicitante) < 0)
        return;
    TCP_LOG(SDebug::Rede, " enviando comando=%u ticket=%u\n", 466u,
            static_cast<unsigned>(m_conf->ultimoTicket()));
}

void tcpClient::registraLogout(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > registraLogout()");
    // The order of the three calls matters: the request has to be handed over before
    // enviarReunidos() and flush() can act on it.
    enviarVazia(Comando::RegistraLogout, solicitante);
    // The program is closing: the packet must leave before the socket goes.
    enviarReunidos();
    flush();
}

void tcpClient::logDesconexao(QObject *solicitante, QString logdusuario, QString logdlogin,
                              uint32_t logdcomando, uint32_t logdevento, QString logddt_desconexao,
                              uint8_t logdmotivo, QString logdiplocal)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > logDesconexao()");
    // Seven letters for ids 0 to 6. Only the date text is shortened here; user, login and local
    // address go as received.
    enviarContando(Comando::LogDesconexao, QVariant(), solicitante, "ssUUsus",
                   {{logdusuario, 0},
                    {logdlogin, 1},
                    {logdcomando, 2},
                    {logdevento, 3},
                    {latin1Cortado(logddt_desconexao, MAX_DATA), 4},
                    {logdmotivo, 5},
                    {logdiplocal, 6}});
}

// Lets the caller choose the command, so it suits only commands that take no parameters. Unlike
// the named requests above, it writes no log line of its own.
void tcpClient::getInfoSemParametro(QObject *solicitante, uint16_t nrComando)
{
    enviarVazia(nrComando, solicitante);
}
