#pragma once

#include <QString>
#include <QTime>

// The network-link document that points Google Earth at the local KML feed and tells it how
// often to poll it.
class linkGoogleEarth
{
public:
    static const char *const NOME_ARQUIVO;

    // Seconds of an update time of day; an invalid time counts as zero.
    static int intervaloSegundos(const QTime &atualizacao);
    // One line per element, each ending with a line feed. The feed's address carries its
    // secret (miniServidor::endereco).
    static QString documento(const QString &enderecoFeed, const QTime &atualizacao);
    // Replaces the file with the document in UTF-8, readable by the user alone and never
    // through a link; false when it could not be written.
    static bool gravar(const QString &arquivo, const QString &documento);
};
