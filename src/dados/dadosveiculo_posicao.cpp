/*
 * Holds the last known state of a vehicle as one value and decides whether two such states are
 * equal. The constructor copies its arguments as they come, including real numbers that are NaN.
 * Because NaN is not equal even to itself, zerarReaisSemNumero() has to run before operator== if
 * such values may occur; the constructor does not call it. The numbered getters read the sensor
 * and actuator arrays within their range.
 */
#include "dados/dadosveiculo_posicao.h"

#include <cmath>
#include <tuple>

// The twelve sensors and eight actuators are signed 16-bit values here and are packed in order, so
// sensor1 becomes element 0. Odometer, rpm and the first group of temperatures are texts, while
// the tempDig and umidDig values are doubles; the two temperature groups are stored side by side
// and not converted into each other.
dadosVeiculo_posicao::dadosVeiculo_posicao(
    uint32_t veipveioid, const QString &veipdata, uint8_t veipvelocidade, uint8_t veipignicao,
    uint8_t veipbloqueio, uint8_t veipbateria, double veiplatitude, double veiplongitude,
    const QString &veippais, const QString &veipestado, const QString &veipmunicipio,
    const QString &veiprua, const QString &veipbairro, uint16_t veipnumero, uint8_t veipsatelite,
    uint8_t veipmemoria, const QString &veipporenome, int16_t sensor1, int16_t sensor2,
    int16_t sensor3, int16_t sensor4, int16_t sensor5, int16_t sensor6, int16_t sensor7,
    int16_t sensor8, int16_t sensor9, int16_t sensor10, int16_t sensor11, int16_t sensor12,
    int16_t atuador1, int16_t atuador2, int16_t atuador3, int16_t atuador4, int16_t atuador5,
    int16_t atuador6, int16_t atuador7, int16_t atuador8, uint8_t gps, const QString &veiphodometro,
    uint32_t veiphorimetro, const QString &veiprpm, const QString &veiptemperatura1,
    const QString &veiptemperatura2, const QString &veiptemperatura3,
    int32_t veippontoreferencia_cod, uint32_t veippontoreferencia_dist,
    uint16_t veippontoreferencia_graus, uint32_t veipmotoristalogin, const QString &veipGps2,
    const QString &veipBateria2, double tempDig1, double tempDig2, double tempDig3, double umidDig1,
    double umidDig2, double umidDig3)
    : m_veipveioid(veipveioid)
    , m_veipdata(veipdata)
    , m_veipvelocidade(veipvelocidade)
    , m_veipignicao(veipignicao)
    , m_veipbloqueio(veipbloqueio)
    , m_veipbateria(veipbateria)
    , m_veiplatitude(veiplatitude)
    , m_veiplongitude(veiplongitude)
    , m_veippais(veippais)
    , m_veipestado(veipestado)
    , m_veipmunicipio(veipmunicipio)
    , m_veiprua(veiprua)
    , m_veipbairro(veipbairro)
    , m_veipnumero(veipnumero)
    , m_veipsatelite(veipsatelite)
    , m_veipmemoria(veipmemoria)
    , m_veipporenome(veipporenome)
    , m_sensor{{sensor1, sensor2, sensor3, sensor4, sensor5, sensor6, sensor7, sensor8, sensor9,
                sensor10, sensor11, sensor12}}
    , m_atuador{{atuador1, atuador2, atuador3, atuador4, atuador5, atuador6, atuador7, atuador8}}
    , m_gps(gps)
    , m_veiphodometro(veiphodometro)
    , m_veiphorimetro(veiphorimetro)
    , m_veiprpm(veiprpm)
    , m_veiptemperatura1(veiptemperatura1)
    , m_veiptemperatura2(veiptemperatura2)
    , m_veiptemperatura3(veiptemperatura3)
    , m_veippontoreferencia_cod(veippontoreferencia_cod)
    , m_veippontoreferencia_dist(veippontoreferencia_dist)
    , m_veippontoreferencia_graus(veippontoreferencia_graus)
    , m_veipmotoristalogin(veipmotoristalogin)
    , m_veipGps2(veipGps2)
    , m_veipBateria2(veipBateria2)
    , m_tempDig1(tempDig1)
    , m_tempDig2(tempDig2)
    , m_tempDig3(tempDig3)
    , m_umidDig1(umidDig1)
    , m_umidDig2(umidDig2)
    , m_umidDig3(umidDig3)
{}

// Counts from 1 and returns 0 for a number out of range, which looks the same as a stored 0.
int16_t dadosVeiculo_posicao::getSensor(int numero) const
{
    return (numero >= 1 && numero <= NUM_SENSORES) ? m_sensor[numero - 1] : 0;
}

// Same rule as getSensor(), with the actuators' own limit.
int16_t dadosVeiculo_posicao::getAtuador(int numero) const
{
    return (numero >= 1 && numero <= NUM_ATUADORES) ? m_atuador[numero - 1] : 0;
}

// Changes the object in place and covers the members that the constructor takes as double. A new
// real member has to be added to this list, or a NaN in it would keep two otherwise identical
// positions unequal.
void dadosVeiculo_posicao::zerarReaisSemNumero()
{
    // The list holds addresses because the loop has to write into the members; a list of values
    // would only change copies.
    for (double *real : {&m_veiplatitude, &m_veiplongitude, &m_tempDig1, &m_tempDig2, &m_tempDig3,
                         &m_umidDig1, &m_umidDig2, &m_umidDig3}) {
        // Only NaN is replaced; infinities and ordinary numbers stay. After this, a missing
        // latitude can no longer be told from a real 0.0.
        if (std::isnan(*real))
            *real = 0.0;
    }
}

// Compares the complete state, so a change in a single reading is enough to make two positions
// different. A member added to the class takes part only once it is also listed here.
bool dadosVeiculo_posicao::operator==(const dadosVeiculo_posicao &o) const
{
    // One lambda serves both sides, so the fields are listed once and cannot get out of step
    // between the two objects.
    const auto campos = [](const dadosVeiculo_posicao &p) {
        // std::tie builds a tuple of references, so no string or array is copied; the tuple is
        // used only while both objects are alive.
        return std::tie(
            p.m_veipveioid, p.m_veipdata, p.m_veipvelocidade, p.m_veipignicao, p.m_veipbloqueio,
            p.m_veipbateria, p.m_veiplatitude, p.m_veiplongitude, p.m_veippais, p.m_veipestado,
            p.m_veipmunicipio, p.m_veiprua, p.m_veipbairro, p.m_veipnumero, p.m_veipsatelite,
            p.m_veipmemoria, p.m_veipporenome, p.m_sensor, p.m_atuador, p.m_gps, p.m_veiphodometro,
            p.m_veiphorimetro, p.m_veiprpm, p.m_veiptemperatura1, p.m_veiptemperatura2,
            p.m_veiptemperatura3, p.m_veippontoreferencia_cod, p.m_veippontoreferencia_dist,
            p.m_veippontoreferencia_graus, p.m_veipmotoristalogin, p.m_veipGps2, p.m_veipBateria2,
            p.m_tempDig1, p.m_tempDig2, p.m_tempDig3, p.m_umidDig1, p.m_umidDig2, p.m_umidDig3);
    };
    // The comparison goes field by field in the listed order, starting with the vehicle id.
    // Doubles must match exactly, so 20.5 and 20.5001 differ, and texts are compared as text, so
    // "20" and "20.0" differ too.
    return campos(*this) == campos(o);
}
