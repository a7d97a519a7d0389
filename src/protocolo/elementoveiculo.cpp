/*
 * Carries a vehicle's registration from the wire to its record: the reader fills the fields
 * through destinos(), then registro() passes them on. The two orders differ, so they must be
 * changed separately.
 */
#include "protocolo/elementoveiculo.h"

#include <QString>

// Listed by parameter id, not by meaning: sensors 8 to 11 come after veiEquipModelo, far from the
// first eight. The pointers lead into this object, which must stay in place while it is being
// filled.
std::array<destinoParametro, elementoVeiculo::NUM_PARAMETROS> elementoVeiculo::destinos()
{
    return {{veioid,        veiclioid,         veiplaca,      veimodelo_marca,
             veicor,        veidescricao,      porta_panico,  porta_bloqueio,
             veiserial0,    veiserial1,        veisensor[0],  veisensor[1],
             veisensor[2],  veisensor[3],      veisensor[4],  veisensor[5],
             veisensor[6],  veisensor[7],      veiatuador[0], veiatuador[1],
             veiatuador[2], veiatuador[3],     veiatuador[4], veiatuador[5],
             veiatuador[6], veiatuador[7],     veisatelital,  veioperacao,
             veirota,       veinota1,          veinota2,      veidescr1,
             veidescr2,     veifrota,          veigrupo,      veiEquipModelo,
             veisensor[8],  veisensor[9],      veisensor[10], veisensor[11],
             veicameras,    veiEquipClasse,    mpba,          veiCorIcone,
             veidtcriacao,  veiEquipClasseNova}};
}

dadosVeiculo elementoVeiculo::registro() const
{
    const auto l1 = [](const char *texto) { return QString::fromLatin1(texto); };
    // Here the twelve sensors stand together. The closing false is fixed in the code and comes
    // from no parameter.
    return dadosVeiculo(
        veioid, veiclioid, l1(veiplaca), l1(veimodelo_marca), l1(veicor), l1(veidescricao),
        porta_panico, porta_bloqueio, veiserial0, veiserial1, veisensor[0], veisensor[1],
        veisensor[2], veisensor[3], veisensor[4], veisensor[5], veisensor[6], veisensor[7],
        veisensor[8], veisensor[9], veisensor[10], veisensor[11], veiatuador[0], veiatuador[1],
        veiatuador[2], veiatuador[3], veiatuador[4], veiatuador[5], veiatuador[6], veiatuador[7],
        veisatelital, veioperacao, l1(veirota), l1(veinota1), l1(veinota2), l1(veidescr1),
        l1(veidescr2), l1(veifrota), l1(veigrupo), veiEquipModelo, veicameras, veiEquipClasse, mpba,
        veiCorIcone, l1(veidtcriacao), veiEquipClasseNova, false);
}
