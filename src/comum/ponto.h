#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One point of a route or of an area, in decimal degrees. Route points also carry a name
// and a tolerance radius in metres; callers set them after construction.
class ponto
{
public:
    ponto(double longitude, double latitude)
        : m_longitude(longitude)
        , m_latitude(latitude)
    {}

    QString getNome() const { return m_nome; }
    void setNome(const QString &nome) { m_nome = nome; }
    double getLongitude() const { return m_longitude; }
    void setLongitude(double longitude) { m_longitude = longitude; }
    double getLatitude() const { return m_latitude; }
    void setLatitude(double latitude) { m_latitude = latitude; }
    uint32_t getRaio() const { return m_raio; }
    void setRaio(uint32_t raio) { m_raio = raio; }
    QString getTexto() const { return m_texto; }
    void setTexto(const QString &texto) { m_texto = texto; }

private:
    QString m_nome;
    double m_longitude;
    double m_latitude;
    uint32_t m_raio = 0;
    QString m_texto;
};
