#pragma once

#include <cstdio>
#include <string>
#include <vector>

// A benchmark's goals. Each goal line prints its figure with the note that 'ate' or
// 'pelomenos' returns ("(meta: <= 3)", or "(meta: <= 3; NAO CUMPRIDA)" when missed); at the
// end 'concluir' prints which goals were missed and gives the program's exit status, so that
// a script running the benchmarks sees a missed goal without reading the figures.
// The goals hold on a quiet machine (docs/performance.md says each one's conditions): a miss
// on a loaded machine says to run again, not yet that the client got slower.
class Metas
{
public:
    // Exit statuses of a benchmark: it ran and met every goal; it could not run (a server
    // that did not start, a login that did not finish); it ran and missed a goal.
    static constexpr int SAIDA_CUMPRIDAS = 0;
    static constexpr int SAIDA_FALHA = 1;
    static constexpr int SAIDA_META_PERDIDA = 2;

    // A goal that 'valor' stays at or under 'limite'.
    std::string ate(const char *nome, double valor, double limite, const char *unidade = "")
    {
        return anotar(nome, valor, limite, unidade, valor <= limite, "<=");
    }

    // A goal that 'valor' reaches at least 'limite'.
    std::string pelomenos(const char *nome, double valor, double limite, const char *unidade = "")
    {
        return anotar(nome, valor, limite, unidade, valor >= limite, ">=");
    }

    int perdidas() const { return int(m_perdidas.size()); }

    // Prints the goals' summary and returns the exit status.
    int concluir() const
    {
        std::printf("metas: %d de %d cumpridas\n", m_total - perdidas(), m_total);
        for (const std::string &perdida : m_perdidas)
            std::printf("  NAO CUMPRIDA: %s\n", perdida.c_str());
        std::fflush(stdout);
        return m_perdidas.empty() ? SAIDA_CUMPRIDAS : SAIDA_META_PERDIDA;
    }

private:
    std::string anotar(const char *nome, double valor, double limite, const char *unidade,
                       bool cumprida, const char *sentido)
    {
        ++m_total;
        char meta[96];
        std::snprintf(meta, sizeof meta, "%s %g%s", sentido, limite, unidade);
        if (!cumprida) {
            char perdida[256];
            std::snprintf(perdida, sizeof perdida, "%s: %.2f%s (meta: %s)", nome, valor, unidade,
                          meta);
            m_perdidas.emplace_back(perdida);
        }
        return std::string("(meta: ") + meta + (cumprida ? ")" : "; NAO CUMPRIDA)");
    }

    int m_total = 0;
    std::vector<std::string> m_perdidas;
};
