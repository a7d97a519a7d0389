#pragma once

#include "mapa/smapa.h"
#include "protocolo/clientesimulado.h"
#include "suporte/simuladorservidor.h"

#include <QJsonObject>
#include <QTest>

#include <array>
#include <memory>

// Two map windows on one session against the simulated server: each owns its own registers
// and dialogs, wired as the main window wires them, and the answers reach both.
class JanelasMapa : protected ClienteSimulado
{
protected:
    static constexpr uint64_t TODAS_AS_PERMISSOES = ~uint64_t(0);

    void abrirJanelas()
    {
        conectarCliente();
        m_conf->setPermVisualizacao(TODAS_AS_PERMISSOES);
        for (auto &mapa : m_mapas)
            mapa = std::make_unique<sMapa>(nullptr, m_conf.get());
    }

    // A server of its own for each test: what one test changes there does not carry over.
    void iniciarComServidor()
    {
        m_conexoes = 0;
        iniciarServidor();
        abrirJanelas();
    }

    void encerrarComServidor()
    {
        fecharJanelas();
        encerrarServidor();
    }

    void fecharJanelas()
    {
        for (auto &mapa : m_mapas)
            mapa.reset();
        encerrarCliente();
    }

    template <typename Janela>
    Janela *janela(int mapa) const
    {
        return m_mapas.at(size_t(mapa))->findChild<Janela *>();
    }

    static QByteArray cabecalho(int codigo, uint16_t ticket)
    {
        QByteArray b;
        b.append('C');
        b.append(char(codigo & 0xFF)).append(char(codigo >> 8));
        b.append(char(ticket & 0xFF)).append(char(ticket >> 8));
        return b;
    }

    std::array<std::unique_ptr<sMapa>, 2> m_mapas;
};
