#pragma once

#include <cmath>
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

    // A goal that 'valor' stays at or under 'limite'. A figure that is not a number (the
    // median or percentile of nothing, bench/estatistica.h) was never measured: the run failed.
    std::string ate(const char *nome, double valor, double limite, const char *unidade = "")
    {
        if (!std::isfinite(valor))
            return semMedida(nome, "<=", limite, unidade);
        return anotar(nome, valor, limite, unidade, valor <= limite, "<=");
    }

    // A goal that 'valor' reaches at least 'limite'.
    std::string pelomenos(const char *nome, double valor, double limite, const char *unidade = "")
    {
        if (!std::isfinite(valor))
            return semMedida(nome, ">=", limite, unidade);
        return anotar(nome, valor, limite, unidade, valor >= limite, ">=");
    }

    // A goal that 'valor' stays within 'limite' times 'piso'. A floor that measured nothing
    // (zero, negative, not a number) makes the ratio meaningless: the run failed, whatever
    // the ratio would read.
    std::string razaoAte(const char *nome, double valor, double piso, double limite)
    {
        if (!(piso > 0) || !(valor >= 0) || !std::isfinite(valor / piso))
            return semMedida(nome, "<=", limite, "x");
        return ate(nome, valor / piso, limite, "x");
    }

    // The run did not do the work it measures (a flow cut short, an answer never handled, a
    // stream lost): its figures say nothing, and the program fails whatever they are.
    void falhar(const char *motivo)
    {
        std::printf("FALHA: %s\n", motivo);
        m_falhas.emplace_back(motivo);
    }
    // 'feito' or the run fails with 'motivo'; returns 'feito'.
    bool exigir(bool feito, const char *motivo)
    {
        if (!feito)
            falhar(motivo);
        return feito;
    }

    int perdidas() const { return int(m_perdidas.size()); }
    bool falhou() const { return !m_falhas.empty(); }

    // Prints the goals' summary and returns the exit status: a failed run before a missed goal.
    int concluir() const
    {
        std::printf("metas: %d de %d cumpridas\n", m_total - perdidas() - m_semMedida, m_total);
        for (const std::string &perdida : m_perdidas)
            std::printf("  NAO CUMPRIDA: %s\n", perdida.c_str());
        for (const std::string &falha : m_falhas)
            std::printf("  FALHA: %s\n", falha.c_str());
        std::fflush(stdout);
        if (!m_falhas.empty())
            return SAIDA_FALHA;
        return m_perdidas.empty() ? SAIDA_CUMPRIDAS : SAIDA_META_PERDIDA;
    }

private:
    // A goal whose figure was never measured fails the run: it cannot pass unseen.
    std::string semMedida(const char *nome, const char *sentido, double limite, const char *unidade)
    {
        ++m_total;
        ++m_semMedida;
        falhar((std::string(nome) + ": sem medida").c_str());
        char nota[96];
        std::snprintf(nota, sizeof nota, "(meta: %s %g%s; SEM MEDIDA)", sentido, limite, unidade);
        return nota;
    }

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
    int m_semMedida = 0;
    std::vector<std::string> m_perdidas;
    std::vector<std::string> m_falhas;
};
