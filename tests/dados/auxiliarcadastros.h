#pragma once

#include "auxiliardados.h"
#include "sdebug.h"

#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>

namespace auxiliar {

// Sends the store's category-4 lines to a file of its own while it lives.
class CapturaLog
{
public:
    CapturaLog()
        : m_caminho(m_dir.filePath(QStringLiteral("debug.log")))
    {
        SDebug::instancia().iniciaDebug(SDebug::BancoDeDados | SDebug::EscreverArquivo, m_caminho);
    }
    ~CapturaLog() { SDebug::instancia().iniciaDebug(0, QString()); }
    CapturaLog(const CapturaLog &) = delete;
    CapturaLog &operator=(const CapturaLog &) = delete;

    QString texto() const
    {
        QFile arquivo(m_caminho);
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromLatin1(arquivo.readAll())
                                                 : QString();
    }

private:
    QTemporaryDir m_dir;
    QString m_caminho;
};

// glibc's own "%.102f" under the C locale: the digits the store must write.
inline QString printf102(double valor)
{
    char texto[512];
    std::snprintf(texto, sizeof texto, "%.102f", valor);
    return QString::fromLatin1(texto);
}

// Makes one statement of a table fail, on purpose, while the others run.
inline bool recusarQuando(const dados &bd, const QString &tabela, const QString &condicao)
{
    return executar(bd, QStringLiteral("create trigger recusa_%1 before insert on %1 when %2 "
                                       "begin select raise(abort, 'linha recusada'); end")
                            .arg(tabela, condicao));
}

} // namespace auxiliar
