#pragma once

#include "metas.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// A benchmark's numbers on its command line, by position (1 for the first). A text that is no
// number, or a number under the least the benchmark can measure with (no rounds, no vehicles),
// is refused with the usage line: a run on it would measure nothing, or fall over.
class Argumentos
{
public:
    Argumentos(int argc, char **argv, const char *uso)
        : m_uso(uso)
    {
        for (int i = 1; i < argc; ++i)
            m_valores.push_back(QString::fromLocal8Bit(argv[i]));
    }
    // The numbers alone, where the benchmark has taken its options out of the line.
    Argumentos(const QStringList &valores, const char *uso)
        : m_uso(uso)
        , m_valores(valores.cbegin(), valores.cend())
    {}

    int quantos() const { return int(m_valores.size()); }

    // The whole number at 'posicao', 'padrao' where the line stops short of it.
    int inteiro(int posicao, int padrao, int minimo, const char *nome)
    {
        if (posicao > quantos())
            return padrao;
        bool numero = false;
        const int valor = m_valores[size_t(posicao - 1)].toInt(&numero);
        if (!numero || valor < minimo)
            recusar(nome, posicao, minimo);
        return valor;
    }

    double real(int posicao, double padrao, double minimo, const char *nome)
    {
        if (posicao > quantos())
            return padrao;
        bool numero = false;
        const double valor = m_valores[size_t(posicao - 1)].toDouble(&numero);
        // "inf" and "nan" read as numbers: a run on them would never end or measure nothing.
        if (!numero || !std::isfinite(valor) || !(valor >= minimo))
            recusar(nome, posicao, minimo);
        return valor;
    }

    // Whether the word at 'posicao' is 'palavra' (false where the line stops short of it); any
    // other text there is refused, so that a typo does not turn an option on or off unseen.
    bool palavra(int posicao, const char *esperada)
    {
        if (posicao > quantos())
            return false;
        if (m_valores[size_t(posicao - 1)] == QLatin1String(esperada))
            return true;
        m_erros.push_back(std::string("argumento ") + std::to_string(posicao) + ": \""
                          + qPrintable(m_valores[size_t(posicao - 1)].left(40)) + "\" nao e \""
                          + esperada + "\"");
        return false;
    }

    // Refuses what the line holds past its 'maximo' arguments: one the benchmark does not read
    // would be taken for a setting that was measured.
    void semMaisQue(int maximo)
    {
        if (quantos() > maximo)
            m_erros.push_back("argumentos demais: " + std::to_string(quantos()) + " (no maximo "
                              + std::to_string(maximo) + ")");
    }

    // Every number from 'posicao' on, 'padrao' where there is none.
    std::vector<int> inteiros(int posicao, const std::vector<int> &padrao, int minimo,
                              const char *nome)
    {
        if (posicao > quantos())
            return padrao;
        std::vector<int> valores;
        for (int i = posicao; i <= quantos(); ++i)
            valores.push_back(inteiro(i, 0, minimo, nome));
        return valores;
    }

    // Refuses the line for what 'erro' says (an option that names nothing the benchmark has).
    void recusarPor(const QString &erro) { m_erros.push_back(qPrintable(erro.left(120))); }

    bool validos() const { return m_erros.empty(); }

    // Prints what was refused and the usage line; the exit status of a run that could not run.
    int uso() const
    {
        for (const std::string &erro : m_erros)
            std::fprintf(stderr, "%s\n", erro.c_str());
        std::fprintf(stderr, "uso: %s\n", m_uso);
        return Metas::SAIDA_FALHA;
    }

private:
    void recusar(const char *nome, int posicao, double minimo)
    {
        char erro[200];
        std::snprintf(erro, sizeof erro, "%s: \"%s\" nao e um numero de pelo menos %g", nome,
                      qPrintable(m_valores[size_t(posicao - 1)].left(40)), minimo);
        m_erros.emplace_back(erro);
    }

    const char *m_uso;
    std::vector<QString> m_valores;
    std::vector<std::string> m_erros;
};
