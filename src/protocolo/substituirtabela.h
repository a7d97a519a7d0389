#pragma once

#include "protocolo/comandos.h"
#include "protocolo/leitorlista.h"
#include "protocolo/tcpclient.h"
#include "protocolo/transacaoloja.h"
#include "sessao/cliconf.h"

#include <QVector>

#include <functional>
#include <utility>

// The body of comandos::substituirTabela, for the handler files that replace a table with a
// list answer.

template <typename Elemento, typename Limpar, typename Inserir>
int32_t comandos::substituirTabela(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                   const char *metodo, Limpar &&limpar, Inserir &&inserir,
                                   void (comandos::*sinal)(uint16_t))
{
    using Registro = decltype(std::declval<const Elemento &>().registro());
    leitorLista lista(origem, metodo);
    QVector<Registro> registros;
    if (!lista.template lerTudo<Elemento>(
            [&](const Elemento &e) { registros.append(e.registro()); }))
        return falhaLista(origem, nrComando);
    if (!respondePedido(metodo, nrComando, nrTicket))
        return 0;

    transacaoLoja transacao(m_conf);
    std::invoke(limpar, m_conf);
    for (const Registro &registro : qAsConst(registros))
        inserir(registro);
    transacao.confirmar();
    emit(this->*sinal)(nrTicket);
    return 0;
}
