#include "principal/linkgoogleearth.h"

#include <QFile>
#include <QStringList>

const char *const linkGoogleEarth::NOME_ARQUIVO = "posicao_veiculos.kml";

int linkGoogleEarth::intervaloSegundos(const QTime &atualizacao)
{
    if (!atualizacao.isValid())
        return 0;
    return atualizacao.hour() * 3600 + atualizacao.minute() * 60 + atualizacao.second();
}

QString linkGoogleEarth::documento(uint16_t portaFeed, const QTime &atualizacao)
{
    const QStringList linhas{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<kml xmlns=\"http://earth.google.com/kml/2.2\">"),
        QStringLiteral("<NetworkLink>"),
        QStringLiteral("<name>Posição dos veí\u00AD" "culos</name>"),
        QStringLiteral("<refreshVisibility>0</refreshVisibility>"),
        QStringLiteral("<flyToView>0</flyToView>"),
        QStringLiteral("<Link>"),
        QStringLiteral("<href>http://127.0.0.1:%1/</href>").arg(portaFeed),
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
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = documento.toUtf8();
    const bool escrito = saida.write(bytes) == bytes.size();
    saida.close();
    return escrito && saida.error() == QFileDevice::NoError;
}
