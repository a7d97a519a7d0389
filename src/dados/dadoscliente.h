/*
 * Carries one row as a plain value: the full constructor fills it, the getters hand out copies,
 * and there is no setter, so changing a field means assigning a whole new object.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One row of the table cliente.
class dadosCliente
{
public:
    dadosCliente() = default;
    dadosCliente(uint32_t clioid, const QString &clinome, const QString &clitelefone,
                 const QString &cliendereco)
        : m_clioid(clioid)
        , m_clinome(clinome)
        , m_clitelefone(clitelefone)
        , m_cliendereco(cliendereco)
    {}

    QString nomeClasse() const { return m_classe; }
    uint32_t getClioid() const { return m_clioid; }
    QString getNome() const { return m_clinome; }
    QString getTelefone() const { return m_clitelefone; }
    QString getEndereco() const { return m_cliendereco; }

private:
    QString m_classe = QStringLiteral("dadosCliente");
    uint32_t m_clioid = 0;
    QString m_clinome;
    QString m_clitelefone;
    QString m_cliendereco;
};

// Lets a QVariant hold the class, which relies on the public default constructor and on the class
// being copyable.
Q_DECLARE_METATYPE(dadosCliente)
