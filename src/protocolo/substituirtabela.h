#pragma once

#include "comum/sdebug.h"
#include "protocolo/comandos.h"
#include "protocolo/leitorlista.h"
#include "protocolo/tcpclient.h"
#include "protocolo/transacaoloja.h"
#include "sessao/cliconf.h"

#include <QVector>

#include <functional>
#include <type_traits>
#include <utility>

// The body of comandos::substituirTabela, for the families whose lists replace a table.

namespace detalheSubstituicao {

// An element that can tell a value its field cannot hold has a valido() member, and names
// itself for the log with identificacao().
template <typename Elemento, typename = void>
struct temValidacao : std::false_type
{};

template <typename Elemento>
struct temValidacao<Elemento, std::void_t<decltype(std::declval<const Elemento &>().valido())>>
    : std::true_type
{};

} // namespace detalheSubstituicao

template <typename Elemento, typename Limpar, typename Inserir>
int32_t comandos::substituirTabela(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                   const char *metodo, Limpar &&limpar, Inserir &&inserir,
                                   void (comandos::*sinal)(uint16_t))
{
    using Registro = decltype(std::declval<const Elemento &>().registro());
    leitorLista lista(origem, metodo);
    QVector<Registro> registros;
    int posicao = 0;
    const bool lida = lista.template lerTudo<Elemento>([&](const Elemento &e) {
        ++posicao;
        if constexpr (detalheSubstituicao::temValidacao<Elemento>::value) {
            // The element was read whole and the stream is still aligned: a value its field
            // cannot hold costs this element, not the list nor the connection.
            if (!e.valido()) {
                VELTO_LOG_EM(metodo, SDebug::Rede | SDebug::Erros,
                             " elemento %d (%s) ignorado: valor maior que o seu campo\n", posicao,
                             e.identificacao().toLatin1().constData());
                return;
            }
        }
        registros.append(e.registro());
    });
    if (!lida)
        return falhaLista(origem, nrComando);
    if (!respondePedido(metodo, nrComando, nrTicket))
        return 0;

    transacaoLoja transacao(m_conf);
    using TipoLimpar = std::decay_t<Limpar>;
    if constexpr (std::is_member_function_pointer_v<TipoLimpar>) {
        if (limpar)
            (m_conf->*limpar)();
    } else if constexpr (!std::is_null_pointer_v<TipoLimpar>) {
        std::invoke(limpar, m_conf);
    }
    for (const Registro &registro : qAsConst(registros))
        inserir(registro);
    transacao.confirmar();
    if (sinal)
        emit(this->*sinal)(nrTicket);
    return 0;
}
