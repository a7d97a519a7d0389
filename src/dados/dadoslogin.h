/*
 * Carries one login with its three permission masks already in numeric form, filled at
 * construction and read through getters. The class neither converts nor tests the masks: the
 * caller parses the text first, and whoever reads a mask checks its bits.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// An operator login (table login; the table keeps the three masks as decimal text).
class dadosLogin
{
public:
    dadosLogin() = default;
    // The three masks are neighbours of the same type, so swapped arguments still compile; keep
    // the order visualizacao, comando, especial. A stored text "5" has to arrive as the number 5,
    // which has bits 0 and 2 set.
    dadosLogin(uint32_t logoid, const QString &loglogin, const QString &lognome,
               const QString &logemail, const QString &logsenha, uint64_t logpermissao_visualizacao,
               uint64_t logpermissao_comando, uint64_t logpermissao_especial)
        : m_logoid(logoid)
        , m_loglogin(loglogin)
        , m_lognome(lognome)
        , m_logemail(logemail)
        , m_logsenha(logsenha)
        , m_logpermissao_visualizacao(logpermissao_visualizacao)
        , m_logpermissao_comando(logpermissao_comando)
        , m_logpermissao_especial(logpermissao_especial)
    {}

    QString nomeClasse() const { return m_classe; }
    uint32_t getLogoid() const { return m_logoid; }
    QString getLogin() const { return m_loglogin; }
    QString getNome() const { return m_lognome; }
    QString getEmail() const { return m_logemail; }
    QString getSenha() const { return m_logsenha; }
    uint64_t getPermissaoVisualizacao() const { return m_logpermissao_visualizacao; }
    uint64_t getPermissaoComando() const { return m_logpermissao_comando; }
    uint64_t getPermissaoEspecial() const { return m_logpermissao_especial; }

private:
    QString m_classe = QStringLiteral("dadosLogin");
    uint32_t m_logoid = 0;
    QString m_loglogin;
    QString m_lognome;
    QString m_logemail;
    QString m_logsenha;
    // Unsigned 64-bit, so bit 63 is usable as well; 0 has no bit set.
    uint64_t m_logpermissao_visualizacao = 0;
    uint64_t m_logpermissao_comando = 0;
    uint64_t m_logpermissao_especial = 0;
};

Q_DECLARE_METATYPE(dadosLogin)
