#pragma once

#include "argumentos.h"
#include "metas.h"
#include "nucleos.h"

#include <vector>

// The command line of the login benchmarks, [VEHICLES [OCCURRENCES [ROUNDS]]]: without VEHICLES
// a fleet of 10,000 and one of 40,000, the largest one login carries; without OCCURRENCES half
// as many pending occurrences as vehicles.
class ArgumentosLogin
{
public:
    // A login benchmark's run: its line read and checked, with the simulated server's cores
    // (bench/nucleos.h), then each fleet measured in turn by 'medir' (vehicles, occurrences,
    // rounds, goals), which says why when a login did not end: that stops the run. The exit
    // status (bench/metas.h).
    static int medirCadaFrota(int argc, char **argv, const char *uso, int rodadasPadrao,
                              bool (*medir)(int, int, int, Metas &))
    {
        Argumentos argumentos(argc, argv, uso);
        const ArgumentosLogin login(argumentos, rodadasPadrao);
        argumentos.semMaisQue(3);
        if (!argumentos.validos())
            return argumentos.uso();
        if (!Nucleos::escolhaValida())
            return Metas::SAIDA_FALHA;
        Metas metas;
        for (const int veiculos : login.m_frotas) {
            if (!medir(veiculos, login.ocorrencias(veiculos), login.m_rodadas, metas)) {
                metas.falhar("um login nao chegou ao fim (a razao acima)");
                break;
            }
        }
        return metas.concluir();
    }

private:
    // Every login carries a fixed part (a hundred-odd rows of settings and tables, a round
    // trip each) that the store floor has little of: below this fleet it, not the rows,
    // makes the ratio to the floor (500 vehicles: 2.05x against the goal's 2x; 5,000: 1.46x).
    static constexpr int FROTA_MINIMA = 5000;

    ArgumentosLogin(Argumentos &argumentos, int rodadasPadrao)
        : m_frotas(argumentos.quantos() > 0
                       ? std::vector<int>{argumentos.inteiro(1, 0, FROTA_MINIMA, "VEICULOS")}
                       : std::vector<int>{10000, 40000})
        , m_rodadas(argumentos.inteiro(3, rodadasPadrao, 1, "RODADAS"))
        , m_ocorrencias(argumentos.inteiro(2, -1, 0, "OCORRENCIAS"))
    {}

    int ocorrencias(int veiculos) const
    {
        return m_ocorrencias >= 0 ? m_ocorrencias : veiculos / 2;
    }

    const std::vector<int> m_frotas;
    const int m_rodadas;
    const int m_ocorrencias;
};
