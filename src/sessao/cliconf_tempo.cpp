/*
 * Supplies the session's dates, times and zone labels, with m_timeZone as the session's own zone.
 * Text from the server is read in America/Sao_Paulo and rewritten in that zone, or the reverse, by
 * converterDataHora() with the two zones swapped. The free functions at the end build on
 * getDataHoraAtual().
 */
#include "sessao/cliconf.h"

#include "sessao/fusohorario.h"
#include "sessao/relogiosessao.h"

namespace {

// The zone of every date and time that the server keeps and sends.
const QTimeZone &zonaServidor()
{
    static const QTimeZone zona(QByteArrayLiteral("America/Sao_Paulo"));
    return zona;
}

const QString &formatoConversao()
{
    static const QString formato = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    return formato;
}

} // namespace

QString cliConf::getTextoFusoHorario() const
{
    // The offset already includes daylight time, so a zone at UTC-03 reads UTC-02 in summer,
    // followed by the mark; getTextoUtc() would still give UTC-03.
    QString texto = textoUtcAtual(m_timeZone, true);
    if (m_timeZone.isDaylightTime(QDateTime::currentDateTimeUtc()))
        texto += QStringLiteral(" * ") + tr("Horário de Verão");
    return texto;
}

QString cliConf::getTextoUtc(const QTimeZone &tz) const
{
    return textoUtcAtual(tz, false);
}

QString cliConf::getTextoUtcNaData(const QDateTime &dataHora) const
{
    return textoUtcNaData(dataHora, m_timeZone);
}

QString cliConf::getNomeFusoHorario(const QTimeZone &tz) const
{
    return traduzir(QString::fromLatin1(tz.id()));
}

QDateTime cliConf::getDataHoraAtual() const
{
    return dataHoraAtualNaZona(m_timeZone);
}

QString cliConf::converterDataHoraDoServidor(const QString &texto, const QString &formato) const
{
    return converterDataHora(texto, formato, zonaServidor(), m_timeZone);
}

QString cliConf::converterDataHoraParaServidor(const QString &texto, const QString &formato) const
{
    return converterDataHora(texto, formato, m_timeZone, zonaServidor());
}

// Only the wall-clock digits of dataHora count, whatever its own zone, and fractions of a second
// are dropped. The result holds UTC digits with Qt's local-time spec.
QDateTime cliConf::converterParaUtc(const QDateTime &dataHora) const
{
    const QString utc = converterDataHora(dataHora.toString(formatoConversao()), formatoConversao(),
                                          m_timeZone, QTimeZone::utc());
    return QDateTime::fromString(utc, formatoConversao());
}

QDateTime cliConf::converterDeUtc(const QDateTime &dataHora) const
{
    const QString local = converterDataHora(dataHora.toString(formatoConversao()),
                                            formatoConversao(), QTimeZone::utc(), m_timeZone);
    return QDateTime::fromString(local, formatoConversao());
}

// Keeps the session's clock reading but drops its zone from the result.
QDateTime relogioDaSessao(const cliConf &conf)
{
    const QDateTime agora = conf.getDataHoraAtual();
    return QDateTime(agora.date(), agora.time());
}

QDate hojeDaSessao(const cliConf &conf)
{
    return conf.getDataHoraAtual().date();
}
