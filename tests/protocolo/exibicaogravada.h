#pragma once

#include "protocolo/exibicaorelatorio.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <cstdint>

// What the report download asked of the report windows.
struct ExibicoesVistas
{
    QList<QByteArray> conteudos;
    // How many pages each had.
    QList<int> paginas;
    QList<uint32_t> relatorios;
    QList<cliConf *> sessoes;
    QList<QObject *> retiradas;
};

// Stands in for the report windows below them: each report shown is a plain object, and what
// the download asked is written down where the test reads it.
class ExibicaoGravada : public ExibicaoRelatorio
{
public:
    explicit ExibicaoGravada(ExibicoesVistas *vistas)
        : m_vistas(vistas)
    {}

    QObject *mostrar(const QByteArray &conteudo, const ConteudoRelatorio::Paginas &paginas,
                     cliConf *conf, uint32_t relatorio) override
    {
        m_vistas->paginas.append(paginas.total);
        m_vistas->conteudos.append(conteudo);
        m_vistas->relatorios.append(relatorio);
        m_vistas->sessoes.append(conf);
        return new QObject;
    }

    void retirar(QObject *janela) override
    {
        m_vistas->retiradas.append(janela);
        delete janela;
    }

private:
    ExibicoesVistas *m_vistas;
};
