#pragma once

#include "protocolo/transacaoloja.h"
#include "sessao/loginprofiler.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

// The profile of one list answer of the login chain, and its stores: "<name>.begin" when the
// answer arrives, the records of each chunk stored in one transaction as the chunk ends (or
// the whole list in one), and "<name>.done" with the chunks, the time spent storing and the
// whole time, counting the records stored. The profiler reads these names and details, so every
// answer of the chain writes them alike.
class etapaLogin
{
public:
    // Whether "<name>.done" reports the time spent in the store apart ("insert_ms").
    enum Medicao { SoDuracao, ComGravacao };

    etapaLogin(const char *nome, Medicao medicao = SoDuracao)
        : m_nome(QString::fromLatin1(nome))
        , m_medicao(medicao)
    {
        LoginProfiler::instancia().registrar(m_nome + QLatin1String(".begin"), QString(), -1);
        m_relogio.start();
    }

    // A line of the login-phase profile outside an answer's two.
    static void perfil(const char *evento, const QString &detalhe = QString(), qint64 contagem = -1)
    {
        LoginProfiler::marcar(evento, detalhe, contagem);
    }

    // Runs 'gravar' inside one store transaction and adds its time to the store's.
    template <typename Gravar>
    void gravar(cliConf *conf, Gravar &&gravar)
    {
        QElapsedTimer relogio;
        relogio.start();
        transacaoLoja transacao(conf);
        gravar();
        transacao.confirmar();
        m_gravacao += relogio.elapsed();
    }

    // At the end of a chunk: its records stored in one transaction by 'gravarLista', when the
    // answer was asked for; the list is emptied either way.
    template <typename Registro, typename GravarLista>
    void gravarChunk(cliConf *conf, bool pedida, QList<Registro> &registros,
                     GravarLista &&gravarLista)
    {
        if (pedida && !registros.isEmpty()) {
            gravar(conf, [&] { gravarLista(qAsConst(registros)); });
            m_elementos += registros.size();
        }
        registros.clear();
    }

    // Records stored outside gravarChunk.
    void contar(qint64 quantos = 1) { m_elementos += quantos; }

    void concluir(uint32_t chunks) const
    {
        const QString detalhe
            = m_medicao == ComGravacao
                  ? QStringLiteral("arrays=%1 insert_ms=%2 duration_ms=%3")
                        .arg(chunks)
                        .arg(m_gravacao)
                        .arg(m_relogio.elapsed())
                  : QStringLiteral("arrays=%1 duration_ms=%2").arg(chunks).arg(m_relogio.elapsed());
        LoginProfiler::instancia().registrar(m_nome + QLatin1String(".done"), detalhe, m_elementos);
    }

private:
    QString m_nome;
    Medicao m_medicao;
    QElapsedTimer m_relogio;
    qint64 m_gravacao = 0;
    qint64 m_elementos = 0;
};
