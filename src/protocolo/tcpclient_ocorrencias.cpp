/*
 * Turns calls into server commands by handing enviarContando a command, the values kept with the
 * request, a format string and parameters numbered in the order of its letters. Letter and type
 * must agree: U goes with uint32_t, L with uint64_t, H with uint16_t, u with uint8_t and s with
 * text. The settings in m_conf supply order and limit for the pending occurrences, while
 * operations and last() pass a permission check before sending.
 */
#include "protocolo/tcpclient.h"

#include "comum/permissoes.h"
#include "protocolo/tcpclientlog.h"
#include "sessao/cliconf.h"
#include "sessao/loginprofiler.h"

#include <QTimeZone>

// Requests of occurrences, operator notifications, operations and the position history.

namespace {

// Cap on each period text of relatorioPosicoes, counted in Latin-1 bytes.
constexpr int MAX_DATA = 511;

// The server keeps and compares its times in its own zone, whatever the operator's is.
const QTimeZone &zonaServidor()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QTimeZone zona(QByteArrayLiteral("America/Sao_Paulo"));
    return zona;
}

} // namespace

void tcpClient::getOcorrenciasPendentes(QObject *solicitante)
{
    // With loading switched off the call becomes a getRelatorios2 request for the same
    // solicitante, and no occurrence command goes out.
    if (!m_conf->getCarregarOcorrencias()) {
        LoginProfiler::instancia().registrar(QStringLiteral("tcp.getOcorrenciasPendentes.skip"),
                                             QStringLiteral("load_occurrences=0"));
        getRelatorios2(solicitante);
        return;
    }
    TCP_LOG(SDebug::Rede, "%s\n", " > getOcorrenciasPendentes()");
    LoginProfiler::instancia().registrar(QStringLiteral("tcp.getOcorrenciasPendentes.begin"),
                                         QStringLiteral("load_occurrences=1"));
    const uint32_t ordem = m_conf->getOrdemFiltro();
    const uint32_t limite = m_conf->getNumOcorrencias();
    const uint32_t horas = m_conf->getHorasOcorrencias();

    // The clock is read once, so both ends of the window derive from the same instant; m_relogio,
    // when set, replaces the system clock.
    const QDateTime agora
        = (m_relogio ? m_relogio() : QDateTime::currentDateTimeUtc()).toTimeZone(zonaServidor());
    const QString formato = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    // The cast comes before the minus sign because horas is unsigned: 24 must give -86400 seconds,
    // not a huge positive number. At 15:00 UTC, with the zone three hours behind, fim reads
    // 12:00:00 and inicio 12:00:00 of the day before.
    const QString inicio = agora.addSecs(-static_cast<qint64>(horas) * 3600).toString(formato);
    const QString fim = agora.toString(formato);

    const int64_t bytes = enviarContando(Comando::GetOcorrenciasPendentes, QVariant(), solicitante,
                                         "UUss", {{ordem, 0}, {limite, 1}, {inicio, 2}, {fim, 3}});
    LoginProfiler::instancia().registrar(
        QStringLiteral("tcp.getOcorrenciasPendentes.sent"),
        QStringLiteral("direction=%1 limit=%2 hours=%3").arg(ordem).arg(limite).arg(horas), -1,
        bytes);
}

// Shares order and limit with getOcorrenciasPendentes but sends no time window, and does not look
// at the loading switch.
void tcpClient::getOcoPendVeiooid(QObject *solicitante, uint32_t veioid)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getOcoPendVeiooid()");
    enviarContando(Comando::GetOcoPendVeiooid, QVariant(), solicitante, "UUU",
                   {{m_conf->getOrdemFiltro(), 0}, {m_conf->getNumOcorrencias(), 1}, {veioid, 2}});
}

void tcpClient::atualizarOcorrencias(QObject *solicitante, uint64_t ocooid, uint32_t eveoid,
                                     uint32_t veioid, uint8_t modo, QString eventoConf)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > atualizarOcorrencias()");
    // The kept copy holds ocooid as signed, so an id above the qint64 maximum would read back
    // negative; the parameter sent stays unsigned.
    const QVariantList parametros{static_cast<qint64>(ocooid), eveoid, veioid, int(modo),
                                  eventoConf};
    enviarContando(Comando::AtualizarOcorrencias, parametros, solicitante, "LUUus",
                   {{ocooid, 0}, {eveoid, 1}, {veioid, 2}, {modo, 3}, {eventoConf, 4}});
}

void tcpClient::iniOperacao(QObject *solicitante, uint32_t veioid, uint32_t rotoid,
                            uint32_t grupoAlvo, QString operacao)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > iniOperacao()");
    // The log line above is written even when permission is refused, so it does not prove that
    // anything was sent.
    if (!permissaoComando(PermComando::Operacao))
        return;
    enviarContando(Comando::IniOperacao, QVariant(), solicitante, "UUUs",
                   {{veioid, 0}, {rotoid, 1}, {grupoAlvo, 2}, {operacao, 3}});
}

// Sends the same command as iniOperacao with an empty operacao; the fourth field stays because the
// format has four letters.
void tcpClient::iniOperacaoDlx(QObject *solicitante, uint32_t veioid, uint32_t rotoid,
                               uint32_t grupoAlvo)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > iniOperacaoDlx()");
    if (!permissaoComando(PermComando::Operacao))
        return;
    enviarContando(Comando::IniOperacao, QVariant(), solicitante, "UUUs",
                   {{veioid, 0}, {rotoid, 1}, {grupoAlvo, 2}, {QString(), 3}});
}

void tcpClient::fimOperacao(QObject *solicitante, uint32_t veioid)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > fimOperacao()");
    if (!permissaoComando(PermComando::Operacao))
        return;
    enviarContando(Comando::FimOperacao, QVariant(), solicitante, "U", {{veioid, 0}});
}

void tcpClient::last(QObject *solicitante, uint32_t veioid)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > last()");
    if (!permissaoComando(PermComando::RequisitarPosicao))
        return;
    // The vehicle id is kept as a one-element list, so whoever reads it back must unpack a list.
    enviarContando(Comando::Last, QVariantList{veioid}, solicitante, "U", {{veioid, 0}});
}

void tcpClient::getNotificacaoKorvan(QObject *solicitante, QString inicio, QString fim,
                                     QString placa)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getNotificacaoKorvan()");
    enviarContando(Comando::GetNotificacaoKorvan, QVariant(), solicitante, "sss",
                   {{inicio, 0}, {fim, 1}, {placa, 2}});
}

void tcpClient::getNotificacaoKorvanNaoConcluidas(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getNotificacaoKorvanNaoConcluidas()");
    LoginProfiler::instancia().registrar(
        QStringLiteral("tcp.getNotificacaoKorvanNaoConcluidas.begin"));
    // The byte count is only known after sending, hence the separate begin and sent marks.
    const int64_t bytes = enviarVazia(Comando::GetNotificacaoKorvanNaoConcluidas, solicitante);
    LoginProfiler::instancia().registrar(
        QStringLiteral("tcp.getNotificacaoKorvanNaoConcluidas.sent"), QString(), -1, bytes);
}

void tcpClient::concluirNotificacoes(QObject *solicitante, uint32_t id)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > concluirNotificacoes()");
    enviarContando(Comando::ConcluirNotificacoes, QVariant(), solicitante, "U", {{id, 0}});
}

void tcpClient::relatorioPosicoes(QObject *solicitante, uint32_t veioid, QString inicio,
                                  QString fim, uint16_t quantidade)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > relatorioPosicoes()");
    // Converting before cutting makes the limit count bytes; Latin-1 uses one byte per character,
    // so the cut cannot split one.
    enviarContando(Comando::RelatorioPosicoes, QVariant(), solicitante, "UssH",
                   {{veioid, 0},
                    {inicio.toLatin1().left(MAX_DATA), 1},
                    {fim.toLatin1().left(MAX_DATA), 2},
                    {quantidade, 3}});
}
