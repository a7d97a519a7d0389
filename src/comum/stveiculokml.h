#pragma once

#include <QString>

#include <cstdint>

// What the Google Earth feed's placemark of a vehicle shows of its record and of its last
// position, without the rest of either. A vehicle without a position has the values of an
// empty position record (texts empty, numbers zero).
struct stVeiculoKml
{
    uint32_t veioid = 0;
    uint32_t clioid = 0;
    QString placa;
    // A plate the store holds as NULL reads empty, but is listed before the empty ones.
    bool placaNula = false;
    QString descricao;
    QString modeloMarca;
    QString cor;
    uint8_t operacao = 0;
    QString rota;
    QString nota1;
    QString nota2;
    QString descr1;
    QString descr2;
    QString frota;
    QString grupo;

    QString data;
    uint8_t velocidade = 0;
    uint8_t ignicao = 0;
    uint8_t bloqueio = 0;
    uint8_t bateria = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    QString estado;
    QString municipio;
    QString rua;
    QString bairro;
    uint16_t numero = 0;
    uint8_t satelite = 0;
    uint8_t memoria = 0;
    QString porenome;
    QString hodometro;
    uint32_t horimetro = 0;
    QString rpm;
    QString temperatura1;
    QString temperatura2;
    QString temperatura3;
    int32_t pontoReferenciaCod = 0;
    uint32_t pontoReferenciaDist = 0;
    uint16_t pontoReferenciaGraus = 0;
    QString gps2;
    QString bateria2;
};
