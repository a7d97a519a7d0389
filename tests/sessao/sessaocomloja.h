#pragma once

#include "sessao/cliconf.h"
#include "suporte/gravadornotificacoes.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <memory>

// A session model with a fresh store, and the store's own connection, through which the
// tests look at the tables and make statements fail (a dropped table fails every statement
// on it). The connection handle lives only inside each call, so the store can remove it.
class SessaoComLoja
{
public:
    SessaoComLoja()
    {
        const QStringList antes = QSqlDatabase::connectionNames();
        erroCriacao = conf.iniciarBd();
        for (const QString &nome : QSqlDatabase::connectionNames())
            if (!antes.contains(nome))
                conexao = nome;
    }

    bool executar(const QString &sql, const QVariantList &valores = {}) const
    {
        QSqlQuery query(QSqlDatabase::database(conexao, false));
        query.prepare(sql);
        for (const QVariant &valor : valores)
            query.addBindValue(valor);
        if (query.exec())
            return true;
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }

    QVariant valor(const QString &sql, const QVariantList &valores = {}) const
    {
        QSqlQuery query(QSqlDatabase::database(conexao, false));
        query.prepare(sql);
        for (const QVariant &v : valores)
            query.addBindValue(v);
        if (!query.exec() || !query.next())
            return QVariant();
        return query.value(0);
    }

    int contar(const QString &tabela) const
    {
        return valor(QStringLiteral("select count(*) from \"%1\"").arg(tabela)).toInt();
    }

    bool derrubar(const QString &tabela) const
    {
        return executar(QStringLiteral("drop table \"%1\"").arg(tabela));
    }

    cliConf conf;
    QString conexao;
    QString erroCriacao;
};

// The equipment of a test vehicle: the fields the device rules read.
struct Equipamento
{
    uint8_t modelo = 0xFF;
    uint8_t classe = 0;
    uint8_t serial0 = 0;
    uint8_t serial1 = 0;
    std::array<uint8_t, 12> sensores{};
    std::array<uint8_t, 8> saidas{};
    uint8_t satelital = 1;
    uint8_t operacao = 0;
    uint8_t portaBloqueio = 2;
    uint8_t mpba = 0;
    uint32_t clioid = 1;
    QString placa = QStringLiteral("AAA-0000");
    uint32_t classeNova = 0;
};

inline dadosVeiculo fabricarVeiculo(uint32_t veioid, const Equipamento &e = {})
{
    const auto &s = e.sensores;
    const auto &a = e.saidas;
    return dadosVeiculo(veioid, e.clioid, e.placa, QStringLiteral("Modelo"), QStringLiteral("Cor"),
                        QStringLiteral("Descrição"), 1, e.portaBloqueio, e.serial0, e.serial1, s[0],
                        s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], a[0],
                        a[1], a[2], a[3], a[4], a[5], a[6], a[7], e.satelital, e.operacao,
                        QStringLiteral("Rota"), QString(), QString(), QString(), QString(),
                        QStringLiteral("Frota"), QStringLiteral("Grupo"), e.modelo, 0, e.classe,
                        e.mpba, 0, QStringLiteral("2024-01-02 03:04:05"), e.classeNova, false);
}
