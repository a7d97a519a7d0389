/*
 * Builds the HTTP addresses used to ask a map server for a picture or for a text search. The
 * constructor fixes host, server type and picture format; getUrl then joins them with the view's
 * current member values, while getUrlGeocodificacao needs just the host, the type and the text it
 * is given. Only Portal and MapServer have addresses here: for another type both methods give an
 * empty string, which callers must expect.
 */
#include "mapa/servmapa.h"

#include "comum/sdebug.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// The fixed ticket the map portal expects in both of its paths.
const QString TICKET_PORTAL = QStringLiteral("7C1D05E2-3F6A-4B91-A0C7-5E8D2B6F9A13");

// Six significant digits, not six decimals: -23.550520 becomes "-23.5505", and 1234567 becomes
// "1.23457e+06".
QString numeroReal(double valor)
{
    return QString::number(valor, 'g', 6);
}

} // namespace

// An unknown setting falls back to ServidorPrincipal, so converting it back with
// configuracaoDoTipo yields ConfServidorPrincipal, not the original number.
sMapaServidor::Tipo sMapaServidor::tipoDaConfiguracao(uint32_t tipoConfiguracao)
{
    switch (tipoConfiguracao) {
    case ConfMapServer:
        return MapServer;
    case ConfPortal:
        return Portal;
    default:
        return ServidorPrincipal;
    }
}

uint32_t sMapaServidor::configuracaoDoTipo(Tipo tipo)
{
    switch (tipo) {
    case MapServer:
        return ConfMapServer;
    case Portal:
        return ConfPortal;
    default:
        return ConfServidorPrincipal;
    }
}

sMapaServidor::sMapaServidor(const QString &host, int formato, int tipo)
    : m_host(host)
    , m_formato(formato)
    , m_tipo(tipo)
{
    switch (tipo) {
    case Portal:
        m_nomeObjeto = QStringLiteral("sMapaServidor_GP");
        break;
    case ServidorPrincipal:
        m_nomeObjeto = QStringLiteral("sMapaServidor_VT");
        break;
    case MapServer:
        m_nomeObjeto = QStringLiteral("sMapaServidor_MS");
        break;
    default:
        m_nomeObjeto = QStringLiteral("sMapaServidor_");
        break;
    }
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    VELTO_LOG(SDebug::Metodos, "host=%s\n", host.toLatin1().constData());
    // A format other than Gif or Jpg ends up as PNG; the text goes out as PICFRM in getUrl.
    switch (formato) {
    case Gif:
        m_formatoTexto = QStringLiteral("GIF");
        break;
    case Jpg:
        m_formatoTexto = QStringLiteral("JPG");
        break;
    default:
        m_formatoTexto = QStringLiteral("PNG");
        break;
    }
}

sMapaServidor::~sMapaServidor() = default;

QString sMapaServidor::getUrl()
{
    VELTO_LOG(SDebug::Metodos, "getUrl()\n");
    // Cleared first, so that the early return for a type without an address gives an empty string
    // and not the previous call's.
    m_url.clear();
    if (m_tipo == Portal)
        m_url = QStringLiteral("http://") + m_host
                + QStringLiteral("/mapapp/avl/xservmapa1.asp?Ticket=") + TICKET_PORTAL;
    else if (m_tipo == MapServer)
        m_url = QStringLiteral("http://") + m_host + QStringLiteral("/MapServer/xservmapa1?");
    else
        return m_url;
    m_url += QStringLiteral("&CX=") + numeroReal(m_cx) + QStringLiteral("&CY=") + numeroReal(m_cy)
             + QStringLiteral("&Z=") + QString::number(m_z) + QStringLiteral("&H=")
             + QString::number(m_h) + QStringLiteral("&W=") + QString::number(m_w)
             + QStringLiteral("&N=") + QString::number(m_n) + QStringLiteral("&P1=") + m_p1
             + QStringLiteral("&X1=") + numeroReal(m_x1) + QStringLiteral("&Y1=") + numeroReal(m_y1)
             + QStringLiteral("&RT1=") + m_rt1 + QStringLiteral("&E1=") + m_e1
             + QStringLiteral("&PICFRM=") + m_formatoTexto;
    VELTO_LOG(SDebug::Metodos, "url=%s\n", m_url.toLatin1().constData());
    return m_url;
}

QString sMapaServidor::getUrlGeocodificacao(const QString &texto) const
{
    if (m_tipo != Portal && m_tipo != MapServer)
        return QString();
    QUrl url(QStringLiteral("http://") + m_host);
    if (m_tipo == Portal) {
        url.setPath(QStringLiteral("/mapapp/geocode/xgeocode1.asp"));
        // The search text is data: everything in it is percent-encoded, not only blanks.
        QUrlQuery consulta;
        consulta.addQueryItem(QStringLiteral("TICKET"), TICKET_PORTAL + texto);
        url.setQuery(consulta);
    } else {
        // DecodedMode takes the text literally: "a?b" ends as "/xinfo1a%3Fb", so a question mark
        // in it cannot start a query.
        url.setPath(QStringLiteral("/xinfo1") + texto, QUrl::DecodedMode);
    }
    // Letters outside ASCII leave as percent-encoded UTF-8: "São" becomes "S%C3%A3o".
    return url.toString(QUrl::FullyEncoded);
}
