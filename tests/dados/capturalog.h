#pragma once

#include "sdebug.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

// Sends the global logger's lines, every category, to a temporary file for the life of the
// object, so that a test can read what an operation logged. The logger is silenced again
// afterwards.
class CapturaLog
{
public:
    CapturaLog()
        : m_arquivo(std::tmpfile())
    {
        SDebug::instancia().setSaidaTela(m_arquivo);
        SDebug::instancia().iniciaDebug(SDebug::EscreverTela, QString());
        m_inicio = std::ftell(m_arquivo);
    }

    ~CapturaLog()
    {
        SDebug::instancia().iniciaDebug(0, QString());
        SDebug::instancia().setSaidaTela(stdout);
        std::fclose(m_arquivo);
    }

    CapturaLog(const CapturaLog &) = delete;
    CapturaLog &operator=(const CapturaLog &) = delete;

    // What was logged since the capture began.
    QByteArray conteudo() const
    {
        std::fflush(m_arquivo);
        const long fim = std::ftell(m_arquivo);
        QByteArray texto(static_cast<int>(fim - m_inicio), '\0');
        std::fseek(m_arquivo, m_inicio, SEEK_SET);
        const size_t lidos = std::fread(texto.data(), 1, static_cast<size_t>(texto.size()),
                                        m_arquivo);
        texto.truncate(static_cast<int>(lidos));
        std::fseek(m_arquivo, fim, SEEK_SET);
        return texto;
    }

    // The start of a line that the method logged: its name in its column, then the message.
    static QByteArray linha(const char *metodo, const QByteArray &mensagem)
    {
        return QByteArray(metodo).leftJustified(35, ' ') + " | " + mensagem;
    }

private:
    FILE *m_arquivo;
    long m_inicio = 0;
};
