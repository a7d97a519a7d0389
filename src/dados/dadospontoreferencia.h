/*
 * Describes a rectangular area by two opposite corners, together with its texts and its on-board
 * state. The object is filled by one constructor and afterwards only read. Corners are stored
 * exactly as given, with no sorting and no range check, so code that tests whether a position lies
 * inside has to work out the smaller and larger value of each axis itself.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// A reference point given as a rectangle (table ponto_referencia).
class dadosPontoReferencia
{
public:
    dadosPontoReferencia() = default;
    // Coordinates come in pairs, latitude before longitude, first corner before second. With the
    // corners (-23.5, -46.6) and (-23.6, -46.7), latitude 1 is the larger one, and it stays that
    // way.
    dadosPontoReferencia(uint32_t poreoid, uint32_t poreid_embarcado, const QString &porenome,
                         const QString &poredescricao, double porelatitude1, double porelongitude1,
                         double porelatitude2, double porelongitude2, const QString &poreacao,
                         uint8_t poreembarcado, const QString &porelogin,
                         int32_t porejafoiembarcado)
        : m_poreoid(poreoid)
        , m_poreid_embarcado(poreid_embarcado)
        , m_porenome(porenome)
        , m_poredescricao(poredescricao)
        , m_porelatitude1(porelatitude1)
        , m_porelongitude1(porelongitude1)
        , m_porelatitude2(porelatitude2)
        , m_porelongitude2(porelongitude2)
        , m_poreacao(poreacao)
        , m_poreembarcado(poreembarcado)
        , m_porelogin(porelogin)
        , m_porejafoiembarcado(porejafoiembarcado)
    {}

    QString nomeClasse() const { return m_classe; }
    uint32_t getPoreoid() const { return m_poreoid; }
    // A separate number from getPoreoid(); the two must not be used in place of each other.
    uint32_t getIdEmbarcado() const { return m_poreid_embarcado; }
    QString getNome() const { return m_porenome; }
    QString getDescricao() const { return m_poredescricao; }
    double getLatitude1() const { return m_porelatitude1; }
    double getLongitude1() const { return m_porelongitude1; }
    double getLatitude2() const { return m_porelatitude2; }
    double getLongitude2() const { return m_porelongitude2; }
    QString getAcao() const { return m_poreacao; }
    uint8_t getEmbarcado() const { return m_poreembarcado; }
    QString getLogin() const { return m_porelogin; }
    // Signed, unlike the 8-bit getEmbarcado(), so a negative value comes back unchanged.
    int32_t getJaFoiEmbarcado() const { return m_porejafoiembarcado; }

private:
    QString m_classe = QStringLiteral("dadosPontoReferencia");
    uint32_t m_poreoid = 0;
    uint32_t m_poreid_embarcado = 0;
    QString m_porenome;
    QString m_poredescricao;
    double m_porelatitude1 = 0.0;
    double m_porelongitude1 = 0.0;
    double m_porelatitude2 = 0.0;
    double m_porelongitude2 = 0.0;
    QString m_poreacao;
    uint8_t m_poreembarcado = 0;
    QString m_porelogin;
    int32_t m_porejafoiembarcado = 0;
};

Q_DECLARE_METATYPE(dadosPontoReferencia)
