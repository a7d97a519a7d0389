#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QStringList>

#include <dlfcn.h>

#include <functional>

// The store connection opened since 'antes' was taken: the session's, as a client starts.
inline QString conexaoNova(const QStringList &antes)
{
    QString nova;
    for (const QString &nome : QSqlDatabase::connectionNames())
        if (!antes.contains(nome))
            nova = nome;
    return nova;
}

// Records the statements that SQLite starts on one store connection while the object lives,
// so that a test can count how often an operation reads the store. It reaches SQLite's own
// trace hook through the library the Qt driver has already loaded; the build needs no header
// of it. 'aoComecar', when given, is told of each statement as it starts, on the thread that
// runs it: a picture may make a read as slow as a large store's.
class RastreadorSql
{
public:
    explicit RastreadorSql(const QString &conexao,
                           std::function<void(const QString &)> aoComecar = {})
        : m_aoComecar(std::move(aoComecar))
    {
        const QVariant alca = QSqlDatabase::database(conexao, false).driver()->handle();
        if (!alca.isValid() || qstrcmp(alca.typeName(), "sqlite3*") != 0)
            return;
        m_bd = *static_cast<void *const *>(alca.constData());
        void *biblioteca = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!biblioteca)
            return;
        m_rastrear = reinterpret_cast<FuncaoRastreio>(dlsym(biblioteca, "sqlite3_trace_v2"));
        dlclose(biblioteca);
        if (m_bd && m_rastrear)
            m_ativo = m_rastrear(m_bd, RASTREIO_COMANDO, &RastreadorSql::registrar, this) == 0;
    }

    ~RastreadorSql()
    {
        if (m_ativo)
            m_rastrear(m_bd, 0, nullptr, nullptr);
    }

    RastreadorSql(const RastreadorSql &) = delete;
    RastreadorSql &operator=(const RastreadorSql &) = delete;

    bool ativo() const { return m_ativo; }
    void limpar() { m_comandos.clear(); }
    // The statements begun so far whose text holds the fragment.
    int contar(const QString &trecho) const { return int(comandos(trecho).size()); }
    // Those statements' texts, in the order they began.
    QStringList comandos(const QString &trecho) const
    {
        return m_comandos.filter(trecho, Qt::CaseInsensitive);
    }

private:
    using Retorno = int (*)(unsigned, void *, void *, void *);
    using FuncaoRastreio = int (*)(void *, unsigned, Retorno, void *);
    static constexpr unsigned RASTREIO_COMANDO = 0x01;

    static int registrar(unsigned, void *contexto, void *, void *texto)
    {
        auto *rastreador = static_cast<RastreadorSql *>(contexto);
        rastreador->m_comandos.append(QString::fromUtf8(static_cast<const char *>(texto)));
        if (rastreador->m_aoComecar)
            rastreador->m_aoComecar(rastreador->m_comandos.last());
        return 0;
    }

    std::function<void(const QString &)> m_aoComecar;
    void *m_bd = nullptr;
    FuncaoRastreio m_rastrear = nullptr;
    bool m_ativo = false;
    QStringList m_comandos;
};
