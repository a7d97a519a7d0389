/*
 * Holds one rectangular area described by two opposite corners, and registers the type so that it
 * can travel inside a QVariant. There are no setters: an object is either built with all its
 * values or left at the defaults, and changed later only by assigning another one over it.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// A rectangular QZT avoidance area (table area_qzt).
class dadosAreaQzt
{
public:
    // Gives id 0, empty texts and both corners at 0,0. No flag marks such an object as unset.
    dadosAreaQzt() = default;
    // Takes the values in the table's column order, the corners before login and date,
    // although the record keeps the two texts first.
    dadosAreaQzt(uint32_t areqztoid, const QString &areqztnome, const QString &areqztdescricao,
                 double areqztlatitude1, double areqztlongitude1, double areqztlatitude2,
                 double areqztlongitude2, const QString &areqztlogin,
                 const QString &areqztdt_alteracao, bool areqztregra, uint32_t areqztclasse)
        : m_areqztoid(areqztoid)
        , m_areqztnome(areqztnome)
        , m_areqztdescricao(areqztdescricao)
        , m_areqztlogin(areqztlogin)
        , m_areqztdt_alteracao(areqztdt_alteracao)
        , m_areqztlatitude1(areqztlatitude1)
        , m_areqztlongitude1(areqztlongitude1)
        , m_areqztlatitude2(areqztlatitude2)
        , m_areqztlongitude2(areqztlongitude2)
        , m_areqztregra(areqztregra)
        , m_areqztclasse(areqztclasse)
    {}

    QString nomeClasse() const { return m_classe; }
    uint32_t getAreqztoid() const { return m_areqztoid; }
    QString getNome() const { return m_areqztnome; }
    QString getDescricao() const { return m_areqztdescricao; }
    QString getLogin() const { return m_areqztlogin; }
    QString getDtAlteracao() const { return m_areqztdt_alteracao; }
    // Corners come back as they were given, with no sorting. If corner 1 has latitude -23.5 and
    // corner 2 has -23.7, latitude 1 is the larger, so a containment test must take the minimum
    // and maximum itself.
    double getLatitude1() const { return m_areqztlatitude1; }
    double getLongitude1() const { return m_areqztlongitude1; }
    double getLatitude2() const { return m_areqztlatitude2; }
    double getLongitude2() const { return m_areqztlongitude2; }
    bool getRegra() const { return m_areqztregra; }
    uint32_t getClasse() const { return m_areqztclasse; }

private:
    // Neither constructor sets this, so the name is the same in both cases.
    QString m_classe = QStringLiteral("dadosAreaQzt");
    uint32_t m_areqztoid = 0;
    QString m_areqztnome;
    QString m_areqztdescricao;
    QString m_areqztlogin;
    QString m_areqztdt_alteracao;
    double m_areqztlatitude1 = 0.0;
    double m_areqztlongitude1 = 0.0;
    double m_areqztlatitude2 = 0.0;
    double m_areqztlongitude2 = 0.0;
    bool m_areqztregra = false;
    uint32_t m_areqztclasse = 0;
};

Q_DECLARE_METATYPE(dadosAreaQzt)
