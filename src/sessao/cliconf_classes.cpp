/*
 * Answers yes-or-no questions about vehicles. The class questions take no vehicle id: each hands
 * its own name and a pointer to the dados method of the same name to classeDeVeiculo, which runs
 * it through semCaixa. The equipment questions load one vehicle with getVeiculo and let algumIgual
 * look for a code among its fields. No answer is kept here, so results follow the store and the
 * vehicle cache.
 */
#include "sessao/cliconf.h"

#include "comum/sdebug.h"
#include "dados/dados.h"

#include <array>

// The store holds the rule of each class; these ask it at every call and show nothing.
bool cliConf::classeDeVeiculo(const char *metodo, bool (dados::*predicado)(), bool comLog)
{
    // The log line is the predicate's name: the method name without "cliConf::".
    if (comLog)
        VELTO_LOG_EM(metodo, SDebug::Testes, " %s()\n", metodo + qstrlen("cliConf::"));
    // semCaixa gets the full name; just the log skips the prefix, by length and with no check. A
    // new caller must therefore pass a name starting with "cliConf::", as "cliConf::isKRV" plus 9
    // characters gives "isKRV".
    return semCaixa(metodo, [predicado](dados &bd) { return (bd.*predicado)(); });
}

bool cliConf::isKRV()
{
    return classeDeVeiculo("cliConf::isKRV", &dados::isKRV);
}

bool cliConf::isKRV410()
{
    return classeDeVeiculo("cliConf::isKRV410", &dados::isKRV410);
}

bool cliConf::isKRV360()
{
    return classeDeVeiculo("cliConf::isKRV360", &dados::isKRV360);
}

bool cliConf::isKRV520()
{
    return classeDeVeiculo("cliConf::isKRV520", &dados::isKRV520);
}

bool cliConf::isPNQCarga()
{
    return classeDeVeiculo("cliConf::isPNQCarga", &dados::isPNQCarga);
}

bool cliConf::isHZL745()
{
    return classeDeVeiculo("cliConf::isHZL745", &dados::isHZL745);
}

bool cliConf::isDLXGSM()
{
    return classeDeVeiculo("cliConf::isDLXGSM", &dados::isDLXGSM);
}

bool cliConf::isMotos()
{
    return classeDeVeiculo("cliConf::isMotos", &dados::isMotos);
}

bool cliConf::isQuirandela()
{
    return classeDeVeiculo("cliConf::isQuirandela", &dados::isQuirandela);
}

bool cliConf::isBramolixLight()
{
    return classeDeVeiculo("cliConf::isBramolixLight", &dados::isBramolixLight);
}

bool cliConf::isKorvanCaminhoneiro()
{
    return classeDeVeiculo("cliConf::isKorvanCaminhoneiro", &dados::isKorvanCaminhoneiro);
}

bool cliConf::temTecladoPWX7()
{
    return classeDeVeiculo("cliConf::temTecladoPWX7", &dados::temTecladoPWX7);
}

// Not asked by the main window's menus, and not logged.
bool cliConf::isQvCAN()
{
    return classeDeVeiculo("cliConf::isQvCAN", &dados::isQvCAN, false);
}

namespace {
template <std::size_t N>
bool algumIgual(const std::array<uint8_t, N> &campos, uint16_t codigo)
{
    // The field is widened, not the code narrowed: code 300 cut to 8 bits would be 44 and match a
    // field holding 44. Code 0 matches as soon as one field is 0.
    for (const uint8_t campo : campos)
        if (uint16_t(campo) == codigo)
            return true;
    return false;
}
} // namespace

bool cliConf::temDispositivoSerial(uint32_t veioid, uint16_t codigo)
{
    // getVeiculo looks in the cache first, so a repeated question about a cached vehicle costs no
    // store read.
    const dadosVeiculo v = getVeiculo(veioid);
    return algumIgual(std::array<uint8_t, 2>{v.getSerial0(), v.getSerial1()}, codigo);
}

bool cliConf::temAtuador(uint32_t veioid, uint16_t tipo)
{
    const dadosVeiculo v = getVeiculo(veioid);
    return algumIgual(std::array<uint8_t, 8>{v.getAtuador1(), v.getAtuador2(), v.getAtuador3(),
                                             v.getAtuador4(), v.getAtuador5(), v.getAtuador6(),
                                             v.getAtuador7(), v.getAtuador8()},
                      tipo);
}

// Sensor inputs 9 to 12 are not consulted.
bool cliConf::temSensor(uint32_t veioid, uint16_t tipo)
{
    const dadosVeiculo v = getVeiculo(veioid);
    return algumIgual(std::array<uint8_t, 8>{v.getSensor1(), v.getSensor2(), v.getSensor3(),
                                             v.getSensor4(), v.getSensor5(), v.getSensor6(),
                                             v.getSensor7(), v.getSensor8()},
                      tipo);
}

// Asked of the store at each call, not of the cached vehicle, and through naLoja with the error
// title, unlike the class questions.
bool cliConf::emPanico(uint32_t veioid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.emPanico(veioid); });
}
