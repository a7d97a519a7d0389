/*
 * Reads each answer from the connection into local variables and emits its result under the ticket
 * of the request. The list answers go through listaResposta::ler with two callbacks: one clears
 * the shared variables, the other copies them out for an element. Nothing is stored or emitted
 * unless the answer was read successfully. Command groups replace the table in m_conf, the other
 * lists travel in their signals, and a cancellation is matched with the request recorded for its
 * ticket.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/listaresposta.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QVector>

#include <cstring>
#include <memory>

// Answers of the command groups, the command expiry, the pending commands and the inhibited
// devices.

namespace {

// Too large to place comfortably on the stack, so the buffer of this size is allocated on the
// heap.
constexpr size_t TAM_CONFIGURACAO_GRUPO = 65536;

// Holds a decoded group until the whole list has been read, so that a failed answer leaves the
// stored table untouched.
struct grupoComando
{
    uint32_t grcooid;
    QString nome;
    QString configuracao;
};

} // namespace

// Builds six parallel lists in which one index describes one command. Every element therefore has
// to append to all six, even when some of its texts are empty.
int32_t comandos::ack_getComandosPendentes(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getComandosPendentes()");
    uint64_t comando = 0;
    uint32_t logoid = 0;
    // These buffers start uninitialised and rely on the clearing callback to make them valid
    // texts.
    char login[TAM_TEXTO];
    char descricao[TAM_TEXTO];
    char data[TAM_TEXTO];
    char parametros[TAM_TEXTO];

    QList<uint64_t> comandosIds;
    QList<uint32_t> logins;
    QStringList nomesLogin;
    QStringList descricoes;
    QStringList datas;
    QStringList listaParametros;
    // Read once before the list, so that all its dates end in the same time zone text.
    const QString fuso = m_conf->getTextoFusoHorario();
    const int32_t resultado = listaResposta::ler(
        origem, Q_FUNC_INFO, {comando, logoid, login, descricao, data, parametros},
        [&] {
            comando = 0;
            logoid = 0;
            // A terminator in the first byte is enough to empty a text. Without it, a parameter
            // missing from one element would show the text of the element before.
            login[0] = descricao[0] = data[0] = parametros[0] = '\0';
        },
        [&](int32_t) {
            comandosIds.append(comando);
            logins.append(logoid);
            nomesLogin.append(QString::fromLatin1(login));
            descricoes.append(QString::fromLatin1(descricao));
            datas.append(m_conf->converterDataHoraDoServidor(QString::fromLatin1(data),
                                                             QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                         + QLatin1Char(' ') + fuso);
            listaParametros.append(QString::fromLatin1(parametros));
        });
    // A failed read drops the partly filled lists and emits nothing.
    if (resultado != 0)
        return resultado;
    emit getComandosPendentesOk(nrTicket, comandosIds, logins, nomesLogin, descricoes, datas,
                                listaParametros);
    return 0;
}

int32_t comandos::ack_cancelarComando(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_cancelarComando( )");
    if (!descartarBloco(origem, Q_FUNC_INFO))
        return -1;
    // The answer names no command: the cancelled one is the one its ticket recorded, and only
    // if that ticket was a cancellation.
    const stComando pedido = m_conf->getComando(nrTicket);
    bool ok = false;
    // The number comes from the parameter text kept with the request: "812" gives 812, while an
    // empty or non-numeric text leaves ok false.
    const uint64_t comando = pedido.parametros.toULongLong(&ok);
    if (pedido.nrComando != Comando::CancelarComando || !ok) {
        VELTO_LOG(SDebug::Rede, " ticket %u registrou o comando %d; nada cancelado\n",
                  unsigned(nrTicket), pedido.nrComando);
        // Zero, because the answer itself was read properly; neither signal is emitted.
        return 0;
    }
    emit cancelarComandoOk(nrTicket, comando);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int32_t comandos::ack_getConfTempoExp(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getConfTempoExp()");
    uint32_t celular = 0;
    uint32_t satelite = 0;
    uint8_t popUp = 0;
    const int32_t lidos = origem->parser({celular, satelite, popUp});
    // All three values are required, so a short answer never announces the zeros set above.
    if (lidos < 3 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " erro ret = %d\n", lidos);
        return -1;
    }
    emit getConfTempoExpOk(nrTicket, celular, satelite, popUp);
    return 0;
}

int32_t comandos::ack_inserirGrupoComando(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirGrupoComando( )");
    uint32_t grcooid = 0;
    const int32_t lidos = origem->parser({grcooid});
    if (lidos < 1 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " ret =%d\n", lidos);
        return -1;
    }
    // The specific signal with the new id goes out before the general acceptance.
    emit inserirGrupoComandoOk(nrTicket, grcooid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int32_t comandos::ack_getGrupoComando(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getGrupoComando()");
    uint32_t grcooid = 0;
    char nome[TAM_TEXTO];
    // Released on every return path. The destination below holds only the raw pointer, so this
    // owner has to outlive the read.
    const std::unique_ptr<char[]> configuracao(new char[TAM_CONFIGURACAO_GRUPO]);
    QVector<grupoComando> grupos;
    const int32_t resultado = listaResposta::ler(
        origem, Q_FUNC_INFO,
        {grcooid, nome, destinoParametro(configuracao.get(), TAM_CONFIGURACAO_GRUPO, true)},
        [&] {
            grcooid = 0;
            nome[0] = '\0';
            configuracao[0] = '\0';
        },
        [&](int32_t) {
            // Zero is what the clearing callback leaves when an element brings no id.
            if (grcooid == 0) {
                VELTO_LOG(SDebug::Rede, "%s\n", " grupo sem id ignorado");
                return;
            }
            grupos.append(
                {grcooid, QString::fromLatin1(nome), QString::fromLatin1(configuracao.get())});
        });
    if (resultado != 0)
        return resultado;

    // Clearing and refilling belong to one transaction. An answer with no groups still gets here
    // and empties the table.
    m_conf->openSqliteTransaction();
    m_conf->limparGrupoComando();
    for (const grupoComando &grupo : qAsConst(grupos))
        m_conf->insGrupoComando(grupo.grcooid, grupo.nome, grupo.configuracao);
    m_conf->commitSqliteTransaction();
    // Emitted after the commit and without the data, so a receiver that reads the table finds the
    // new groups.
    emit getGrupoComandoOk(nrTicket);
    return 0;
}

int32_t comandos::ack_getDispositivosInibidos(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getDispositivosInibidos()");
    uint32_t dispositivo = 0;
    QList<uint32_t> dispositivos;
    const int32_t resultado = listaResposta::ler(
        origem, Q_FUNC_INFO, {dispositivo}, [&] { dispositivo = 0; },
        [&](int32_t guardados) {
            // An element from which nothing was stored would otherwise add a device 0 to the list.
            if (guardados > 0)
                dispositivos.append(dispositivo);
        });
    if (resultado != 0)
        return resultado;
    emit getDispositivosInibidosOk(nrTicket, dispositivos);
    return 0;
}
