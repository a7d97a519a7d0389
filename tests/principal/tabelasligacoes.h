#pragma once

#include "principal/objetosjanela.h"

#include <QStringList>

#include <vector>

// Each row of the wiring tables as the connection it names. A row holds when the connection
// between exactly that signal and that slot exists: disconnecting it succeeds.
struct Linha
{
    const char *descricao;
    bool (*desfazer)(const ObjetosJanela &);
};

// A signal with more than one receiver: how to emit it, and the receivers in the order in
// which their entries must appear in the log.
struct Ordem
{
    const char *descricao;
    void (*emitir)(const ObjetosJanela &);
    QStringList receptores;
};

// Request wiring: the requests to the main connection of every window but the registers, whose
// rows of the registers table name theirs (TesteTabelasLigacoes::cadastros).
const std::vector<Linha> &tabelaPedidos();
// Answer and event wiring: the answers of every window but the registers, notices of the
// connections and announcements of the session model.
const std::vector<Linha> &tabelaRespostas();
// Window links and the main window's own connections.
const std::vector<Linha> &tabelaVinculos();
// The session model's requests and answers for the driving-time and phrase windows, and the
// look and feel, wired with the actions.
const std::vector<Linha> &tabelaAcoes();
// The order of the receivers of the signals that have more than one.
const std::vector<Ordem> &tabelaOrdem();

// clang-format off
// A request of a window to the slot of the same name of the main connection.
#define PEDIDO(Janela, nome)                                                                       \
    Linha                                                                                          \
    {                                                                                              \
        #Janela "::" #nome " -> tcpClient::" #nome, [](const ObjetosJanela &o) {                   \
            return QObject::disconnect(o.obj<Janela>(), &Janela::nome, o.principal,                \
                                       &tcpClient::nome);                                          \
        }                                                                                          \
    }

// An answer of the dispatcher to the slot of the same name of a window.
#define RESPOSTA(Janela, nome)                                                                     \
    Linha                                                                                          \
    {                                                                                              \
        "comandos::" #nome " -> " #Janela "::" #nome, [](const ObjetosJanela &o) {                 \
            return QObject::disconnect(o.obj<comandos>(), &comandos::nome, o.obj<Janela>(),        \
                                       &Janela::nome);                                             \
        }                                                                                          \
    }

// Any other row: the sender and its signal, the receiver and its slot or relayed signal.
#define LIGACAO(descricao, emissor, sinal, receptor, slot)                                         \
    Linha                                                                                          \
    {                                                                                              \
        descricao, [](const ObjetosJanela &o) {                                                    \
            return QObject::disconnect(emissor, sinal, receptor, slot);                            \
        }                                                                                          \
    }
// clang-format on
