#pragma once

#include "comum/sdebug.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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
        const size_t lidos
            = std::fread(texto.data(), 1, static_cast<size_t>(texto.size()), m_arquivo);
        texto.truncate(static_cast<int>(lidos));
        std::fseek(m_arquivo, fim, SEEK_SET);
        return texto;
    }

    // The same as text; the logger writes Latin-1.
    QString texto() const { return QString::fromLatin1(conteudo()); }

    // The start of a line that the method logged: its name in its column, then the message.
    static QByteArray linha(const char *metodo, const QByteArray &mensagem)
    {
        return QByteArray(metodo).leftJustified(35, ' ') + " | " + mensagem;
    }

    // The line expected of a failing operation, or no error line at all when none is.
    bool registrou(const QByteArray &esperada) const
    {
        const QByteArray texto = conteudo();
        return esperada.isEmpty() ? !texto.contains("erro") : texto.contains(esperada);
    }

    // A line of the method's holding "erro=" (and a blank, where asked) and the message's
    // first line.
    bool temErro(const char *metodo, const QString &mensagem, bool espacoDuplo = false) const
    {
        return temLinha(metodo, QStringLiteral("erro=")
                                    + (espacoDuplo ? QStringLiteral(" ") : QString())
                                    + mensagem.section(QLatin1Char('\n'), 0, 0));
    }

    // Any line of the method's holding the text.
    bool temLinha(const char *metodo, const QString &trecho) const
    {
        const QString nome = QLatin1String(metodo) + QLatin1Char(' ');
        const QStringList linhas = texto().split(QLatin1Char('\n'));
        for (const QString &linha : linhas) {
            if (linha.contains(nome) && linha.contains(trecho))
                return true;
        }
        return false;
    }

private:
    FILE *m_arquivo;
    long m_inicio = 0;
};
