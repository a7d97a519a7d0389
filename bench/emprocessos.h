#pragma once

#include "metas.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <cstdio>

// Runs this program again once for each argument, alone, in a process of its own, so that one
// measure's pages do not count in the next; its output goes to this one's. Returns the exit
// status of the run that went worst (a failed run before a missed goal). 'oQue' names what an
// argument is in the line of a run that did not end ("a frota", "o caso").
inline int medirEmProcessos(const QStringList &argumentos, const char *oQue)
{
    bool falhou = false;
    bool perdeu = false;
    for (const QString &argumento : argumentos) {
        QProcess filho;
        filho.setProcessChannelMode(QProcess::ForwardedChannels);
        filho.start(QCoreApplication::applicationFilePath(), {argumento});
        if (!filho.waitForFinished(-1) || filho.exitStatus() != QProcess::NormalExit) {
            std::printf("FALHA: %s %s nao terminou a medida (%s)\n", oQue, qPrintable(argumento),
                        qPrintable(filho.errorString()));
            falhou = true;
            continue;
        }
        falhou = falhou || filho.exitCode() == Metas::SAIDA_FALHA;
        perdeu = perdeu || filho.exitCode() == Metas::SAIDA_META_PERDIDA;
        std::printf("\n");
        std::fflush(stdout);
    }
    if (falhou)
        return Metas::SAIDA_FALHA;
    return perdeu ? Metas::SAIDA_META_PERDIDA : Metas::SAIDA_CUMPRIDAS;
}
