/*
 * Builds the text of a KML network link from the feed's address and a polling time, and writes it
 * to disk. The caller passes the result of documento to gravar.
 */
#include "principal/linkgoogleearth.h"

#include "comum/arquivoprivado.h"

#include <QStringList>

const char *const linkGoogleEarth::NOME_ARQUIVO = "posicao_veiculos.kml";

int linkGoogleEarth::intervaloSegundos(const QTime &atualizacao)
{
    if (!atualizacao.isValid())
        return 0;
    // 00:01:30 gives 90 and 01:00:00 gives 3600; midnight gives 0, the same as an invalid time.
    return atualizacao.hour() * 3600 + atualizacao.minute() * 60 + atualizacao.second();
}

QString linkGoogleEarth::documento(const QString &enderecoFeed, const QTime &atualizacao)
{
    // The address is escaped because a bare ampersand in its query would make the XML malformed.
    // The literals hold non-ASCII text, which matches the declared encoding once gravar converts
    // it to UTF-8.
    const QStringList linhas{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<kml xmlns=\"http://earth.google.com/kml/2.2\">"),
        QStringLiteral("<NetworkLink>"),
        QStringLiteral("<name>Posição dos veí\u00AD"
                       "culos</name>"),
        QStringLiteral("<refreshVisibility>0</refreshVisibility>"),
        QStringLiteral("<flyToView>0</flyToView>"),
        QStringLiteral("<Link>"),
        QStringLiteral("<href>") + enderecoFeed.toHtmlEscaped() + QStringLiteral("</href>"),
        QStringLiteral("<refreshMode>onInterval</refreshMode>"),
        QStringLiteral("<refreshInterval>%1</refreshInterval>").arg(intervaloSegundos(atualizacao)),
        QStringLiteral("<viewRefreshMode>never</viewRefreshMode>"),
        QStringLiteral("</Link>"),
        QStringLiteral("</NetworkLink>"),
        QStringLiteral("</kml>"),
    };
    return linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool linkGoogleEarth::gravar(const QString &arquivo, const QString &documento)
{
    return arquivoPrivado::gravar(arquivo, documento.toUtf8());
}
