#pragma once

#include "dados/dadoslayoutkb70menu.h"
#include "protocolo/destinoparametro.h"

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>

// One entry of a KB70 keyboard layout as it travels: macro id, entry name, position, next
// macro, shortcut, type, default next macro and send flag, in that order of ids.
struct entradaLayoutKb70
{
    // The entry the terminal opens the layout at.
    static constexpr char NOME_PRINCIPAL[] = "Principal";
    static constexpr uint8_t POSICAO_PRINCIPAL = 255;

    uint32_t lttmmttdoid = 0;
    char lttmnome[TAM_TEXTO] = {};
    uint8_t lttmpos = 0;
    uint32_t lttmmttdoidprox = 0;
    uint16_t atalho = 0;
    uint8_t tipo = 0;
    uint32_t prox_default = 0;
    uint8_t enviar = 0;

    std::array<destinoParametro, 8> destinos()
    {
        return {
            {lttmmttdoid, lttmnome, lttmpos, lttmmttdoidprox, atalho, tipo, prox_default, enviar}};
    }
    dadosLayoutKb70Menu registro(uint32_t lttdoid) const;

    // The entry's debug line, without a final blank.
    static QByteArray linhaLog(const dadosLayoutKb70Menu &entrada);
};
