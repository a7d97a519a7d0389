/*
 * Carries one circular area between the code that stores it and the code that uses it. The
 * constructor sets all the values and there are no setters, so a change means building a new
 * object or assigning over the old one.
 */
#pragma once

#include <QString>

#include <cstdint>

// A circular area (table area_circular). Always built from all its values.
class dadosAreaCircular
{
public:
    // The texts are taken by value and moved into the members, which saves a copy when the caller
    // passes temporaries. Numbers are kept as given, with no range check on coordinates or radius.
    dadosAreaCircular(uint32_t id_area, QString nome, QString descricao, double latitude,
                      double longitude, double raio, QString login, QString data_alteracao,
                      uint32_t regra, uint32_t classe)
        : m_id_area(id_area)
        , m_nome(std::move(nome))
        , m_descricao(std::move(descricao))
        , m_latitude(latitude)
        , m_longitude(longitude)
        , m_raio(raio)
        , m_login(std::move(login))
        , m_data_alteracao(std::move(data_alteracao))
        , m_regra(regra)
        , m_classe(classe)
    {}
    dadosAreaCircular(const dadosAreaCircular &) = default;
    dadosAreaCircular &operator=(const dadosAreaCircular &) = default;
    // Virtual so that a derived object can be deleted through a pointer to this class.
    virtual ~dadosAreaCircular() = default;

    uint32_t getIdArea() const { return m_id_area; }
    QString getNome() const { return m_nome; }
    QString getDescricao() const { return m_descricao; }
    double getLatitude() const { return m_latitude; }
    double getLongitude() const { return m_longitude; }
    double getRaio() const { return m_raio; }
    QString getLogin() const { return m_login; }
    QString getDataAlteracao() const { return m_data_alteracao; }
    // Road-direction rule flag, 0 or 1.
    uint32_t getRegra() const { return m_regra; }
    uint32_t getClasse() const { return m_classe; }

private:
    uint32_t m_id_area;
    QString m_nome;
    QString m_descricao;
    double m_latitude;
    double m_longitude;
    double m_raio;
    QString m_login;
    QString m_data_alteracao;
    uint32_t m_regra;
    uint32_t m_classe;
};
