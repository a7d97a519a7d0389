/*
 * Carries one line of a position report, with the address already split into its parts and the
 * readings beside it. The object is filled once by the long constructor and then read through
 * getters. Some readings exist twice under similar names, a small number and a text, and the class
 * does not derive one from the other. Formatting and the treatment of special values are left to
 * the reader of the object.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One position of a position report (table relatorio_posicoes).
class dadosRelatorioPosicoes
{
public:
    dadosRelatorioPosicoes() = default;
    // The narrow integer types set the ranges: the speed must fit in 0 to 255 and the house number
    // in 0 to 65535. A larger value is reduced silently on the way in, so a speed of 300 would be
    // stored as 44.
    dadosRelatorioPosicoes(const QString &data, uint8_t velocidade, uint8_t ignicao,
                           uint8_t bloqueio, uint8_t bateria, double latitude, double longitude,
                           const QString &estado, const QString &municipio, const QString &rua,
                           const QString &bairro, uint16_t numero, uint8_t satelite,
                           uint8_t memoria, uint8_t gps, uint16_t rpm,
                           const QString &ponto_referencia, uint32_t hodometro,
                           const QString &temperatura1, const QString &temperatura2,
                           const QString &bateria2, const QString &gps2,
                           const QString &temperatura3);

    QString nomeClasse() const { return m_classe; }
    QString getData() const { return m_data; }
    uint8_t getVelocidade() const { return m_velocidade; }
    uint8_t getIgnicao() const { return m_ignicao; }
    uint8_t getBloqueio() const { return m_bloqueio; }
    // The numeric battery value; getBateria2() is a text stored on its own.
    uint8_t getBateria() const { return m_bateria; }
    double getLatitude() const { return m_latitude; }
    double getLongitude() const { return m_longitude; }
    QString getEstado() const { return m_estado; }
    QString getMunicipio() const { return m_municipio; }
    QString getRua() const { return m_rua; }
    QString getBairro() const { return m_bairro; }
    uint16_t getNumero() const { return m_numero; }
    uint8_t getSatelite() const { return m_satelite; }
    uint8_t getMemoria() const { return m_memoria; }
    uint8_t getGps() const { return m_gps; }
    uint16_t getRpm() const { return m_rpm; }
    QString getPontoReferencia() const { return m_ponto_referencia; }
    uint32_t getHodometro() const { return m_hodometro; }
    // A temperature of -125 means no reading.
    QString getTemperatura1() const { return m_temperatura1; }
    // Temperatures are strings, so the missing-reading mark has to be recognised in the text or
    // after conversion to a number.
    QString getTemperatura2() const { return m_temperatura2; }
    QString getBateria2() const { return m_bateria2; }
    QString getGps2() const { return m_gps2; }
    QString getTemperatura3() const { return m_temperatura3; }

private:
    QString m_classe = QStringLiteral("dadosRelatorioPosicoes");
    QString m_data;
    uint8_t m_velocidade = 0;
    uint8_t m_ignicao = 0;
    uint8_t m_bloqueio = 0;
    uint8_t m_bateria = 0;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    QString m_estado;
    QString m_municipio;
    QString m_rua;
    QString m_bairro;
    uint16_t m_numero = 0;
    uint8_t m_satelite = 0;
    uint8_t m_memoria = 0;
    uint8_t m_gps = 0;
    uint16_t m_rpm = 0;
    QString m_ponto_referencia;
    uint32_t m_hodometro = 0;
    // A default-built object has null strings here, which is different from the -125 mark, so
    // readers have to cope with both.
    QString m_temperatura1;
    QString m_temperatura2;
    QString m_bateria2;
    QString m_gps2;
    QString m_temperatura3;
};

Q_DECLARE_METATYPE(dadosRelatorioPosicoes)
