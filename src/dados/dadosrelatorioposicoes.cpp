/*
 * Fills a report position by copying each argument into its member, with no conversion, unit
 * change or check on the way.
 */
#include "dados/dadosrelatorioposicoes.h"

// The argument order is fixed by position: bateria2 and gps2 stand between the second and the
// third temperature, so the three temperatures are not neighbours. The last five arguments are all
// strings, and a swap among them would go unnoticed by the compiler. The initializers follow the
// order in which the members are declared.
dadosRelatorioPosicoes::dadosRelatorioPosicoes(
    const QString &data, uint8_t velocidade, uint8_t ignicao, uint8_t bloqueio, uint8_t bateria,
    double latitude, double longitude, const QString &estado, const QString &municipio,
    const QString &rua, const QString &bairro, uint16_t numero, uint8_t satelite, uint8_t memoria,
    uint8_t gps, uint16_t rpm, const QString &ponto_referencia, uint32_t hodometro,
    const QString &temperatura1, const QString &temperatura2, const QString &bateria2,
    const QString &gps2, const QString &temperatura3)
    : m_data(data)
    , m_velocidade(velocidade)
    , m_ignicao(ignicao)
    , m_bloqueio(bloqueio)
    , m_bateria(bateria)
    , m_latitude(latitude)
    , m_longitude(longitude)
    , m_estado(estado)
    , m_municipio(municipio)
    , m_rua(rua)
    , m_bairro(bairro)
    , m_numero(numero)
    , m_satelite(satelite)
    , m_memoria(memoria)
    , m_gps(gps)
    , m_rpm(rpm)
    , m_ponto_referencia(ponto_referencia)
    , m_hodometro(hodometro)
    , m_temperatura1(temperatura1)
    , m_temperatura2(temperatura2)
    , m_bateria2(bateria2)
    , m_gps2(gps2)
    , m_temperatura3(temperatura3)
{}
