/*
 * Carries a vehicle position from the wire to its record. The block reader writes through the
 * pointers of destinos(), and registro() then copies the filled fields out. Both list the same 56
 * fields but in different orders, so a new field needs its own place in each.
 */
#include "protocolo/elementoposicao.h"

#include <QString>

// The place in the list is the parameter id: swapping two entries still compiles but stores values
// in the wrong fields. Leaving one out compiles too, shifts those after it and ends the array with
// an empty destination, whose value is dropped.
std::array<destinoParametro, elementoPosicao::NUM_PARAMETROS> elementoPosicao::destinos()
{
    return {{veipveioid,
             veipdata,
             veipvelocidade,
             veipignicao,
             veipbloqueio,
             veipbateria,
             veiplatitude,
             veiplongitude,
             veipestado,
             veipmunicipio,
             veiprua,
             veipbairro,
             veippais,
             veipnumero,
             veipsatelite,
             veipmemoria,
             veipporenome,
             sensor[0],
             sensor[1],
             sensor[2],
             sensor[3],
             atuador[0],
             atuador[1],
             atuador[2],
             atuador[3],
             gps,
             veiphodometro,
             veiprpm,
             veiptemperatura1,
             veiptemperatura2,
             veippontoreferencia_cod,
             veippontoreferencia_dist,
             veippontoreferencia_graus,
             sensor[4],
             sensor[5],
             sensor[6],
             sensor[7],
             sensor[8],
             sensor[9],
             sensor[10],
             sensor[11],
             atuador[4],
             atuador[5],
             atuador[6],
             atuador[7],
             veiphorimetro,
             veiptemperatura3,
             veipmotoristalogin,
             veipBateria2,
             veipGps2,
             tempDig[0],
             tempDig[1],
             tempDig[2],
             umidDig[0],
             umidDig[1],
             umidDig[2]}};
}

// Arguments go by position in the record's order. Here the country precedes the state and veipGps2
// precedes veipBateria2, the reverse of the wire. Each text has its terminator, as its destination
// reserves the last byte.
dadosVeiculo_posicao elementoPosicao::registro() const
{
    const auto l1 = [](const char *texto) { return QString::fromLatin1(texto); };
    return dadosVeiculo_posicao(
        veipveioid, l1(veipdata), veipvelocidade, veipignicao, veipbloqueio, veipbateria,
        veiplatitude, veiplongitude, l1(veippais), l1(veipestado), l1(veipmunicipio), l1(veiprua),
        l1(veipbairro), veipnumero, veipsatelite, veipmemoria, l1(veipporenome), sensor[0],
        sensor[1], sensor[2], sensor[3], sensor[4], sensor[5], sensor[6], sensor[7], sensor[8],
        sensor[9], sensor[10], sensor[11], atuador[0], atuador[1], atuador[2], atuador[3],
        atuador[4], atuador[5], atuador[6], atuador[7], gps, l1(veiphodometro), veiphorimetro,
        l1(veiprpm), l1(veiptemperatura1), l1(veiptemperatura2), l1(veiptemperatura3),
        veippontoreferencia_cod, veippontoreferencia_dist, veippontoreferencia_graus,
        veipmotoristalogin, l1(veipGps2), l1(veipBateria2), tempDig[0], tempDig[1], tempDig[2],
        umidDig[0], umidDig[1], umidDig[2]);
}
