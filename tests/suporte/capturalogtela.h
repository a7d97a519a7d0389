#pragma once

#include "sdebug.h"

#include <QByteArray>

#include <cstdio>

// Turns the global logger on for the screen while it lives and keeps what it prints; the
// test environment leaves the logger silent otherwise.
class CapturaLogTela
{
public:
    CapturaLogTela()
        : m_arquivo(std::tmpfile())
    {
        SDebug::instancia().setSaidaTela(m_arquivo);
        SDebug::instancia().iniciaDebug(SDebug::EscreverTela, QString());
    }
    ~CapturaLogTela()
    {
        SDebug::instancia().iniciaDebug(0, QString());
        SDebug::instancia().setSaidaTela(stdout);
        std::fclose(m_arquivo);
    }
    CapturaLogTela(const CapturaLogTela &) = delete;
    CapturaLogTela &operator=(const CapturaLogTela &) = delete;

    QByteArray texto() const
    {
        std::fflush(m_arquivo);
        std::rewind(m_arquivo);
        QByteArray t;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, m_arquivo)) > 0)
            t.append(buf, static_cast<int>(n));
        std::fseek(m_arquivo, 0, SEEK_END);
        return t;
    }

private:
    std::FILE *m_arquivo;
};
