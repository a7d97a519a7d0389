/*
 * Takes in the answers about pending occurrences, operator notifications and reported positions,
 * which arrive as chunked lists read by leitorLista. Occurrences and positions end up in tables of
 * the session store, while notifications leave in signals. The pending occurrences are also a step
 * of the login: their first load sets the loaded flags and emits loginOcorrenciasPendentesOk(),
 * and later ones only ask for a refresh. Several handlers time their phases and report them
 * through etapaLogin::perfil().
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/etapalogin.h"
#include "protocolo/leitorlista.h"
#include "protocolo/tcpclient.h"
#include "protocolo/transacaoloja.h"
#include "sessao/cliconf.h"
#include "sessao/loginprofiler.h"

#include <QElapsedTimer>

#include <array>

// Answers of pending occurrences, operator notifications and the position history.

namespace {

// Filled from the stream and then copied by registro(). The configuration arrives as one text but
// is stored as two, so the caller splits it with separarEventoConf() first and passes the pair in.
struct elementoOcorrencia
{
    uint64_t ocooid = 0;
    uint32_t ocoveioid = 0;
    char configuracao[TAM_CONFIGURACAO_EVENTO] = {};
    char ocoevento[TAM_CONFIGURACAO_EVENTO] = {};
    char ocoacao[TAM_CONFIGURACAO_EVENTO] = {};
    char ocodt_ocorrencia[TAM_TEXTO] = {};
    char ocologinvisualizador[TAM_TEXTO] = {};
    char ocodt_visualizado[TAM_TEXTO] = {};
    uint32_t ocoeveoid = 0;
    char ocovideoid[TAM_TEXTO] = {};
    uint32_t ocovideostatus = 0;

    std::array<destinoParametro, 11> destinos()
    {
        return {{ocooid, ocoveioid, configuracao, ocoevento, ocoacao, ocodt_ocorrencia,
                 ocologinvisualizador, ocodt_visualizado, ocoeveoid, ocovideoid, ocovideostatus}};
    }

    // Texts Latin-1, but the video id, which the server writes in UTF-8.
    dadosOcorrencia registro(const QPair<QString, QString> &configuracaoSeparada) const
    {
        // The first half of the configuration takes the place of the raw text, and the second goes
        // in after ocoeveoid. The other values keep the order in which they arrived.
        return dadosOcorrencia(
            ocooid, ocoveioid, configuracaoSeparada.first, QString::fromLatin1(ocoevento),
            QString::fromLatin1(ocoacao), QString::fromLatin1(ocodt_ocorrencia),
            QString::fromLatin1(ocologinvisualizador), QString::fromLatin1(ocodt_visualizado),
            ocoeveoid, configuracaoSeparada.second, QString::fromUtf8(ocovideoid), ocovideostatus);
    }
};

struct elementoNotificacao
{
    int32_t id = 0;
    int32_t tipo = 0;
    char nomeTipo[TAM_TEXTO] = {};
    char mensagem[TAM_TEXTO] = {};
    char data[TAM_TEXTO] = {};
    char dataConclusao[TAM_TEXTO] = {};
    char loginConclusao[TAM_TEXTO] = {};
    char placa[TAM_TEXTO] = {};

    std::array<destinoParametro, 8> destinos()
    {
        return {{id, tipo, nomeTipo, mensagem, data, dataConclusao, loginConclusao, placa}};
    }

    // The dates come in the server's zone and are shown in the session's.
    notificacaoKorvan registro(const cliConf *conf) const
    {
        const QString formato = QStringLiteral("dd-MM-yyyy HH:mm:ss");
        // placa is read last but passed fifth, before the dates. The texts share one type, so only
        // the position keeps them apart. conf is used unchecked and must not be null.
        return notificacaoKorvan(
            id, tipo, QString::fromLatin1(nomeTipo), QString::fromLatin1(mensagem),
            QString::fromLatin1(placa),
            conf->converterDataHoraDoServidor(QString::fromLatin1(data), formato),
            conf->converterDataHoraDoServidor(QString::fromLatin1(dataConclusao), formato),
            QString::fromLatin1(loginConclusao));
    }
};

// The three naoGuardado fields hold values that are read but not passed to the store. They must
// stay in destinos(): without the first two, bateria2 would receive the nineteenth value instead
// of the twenty-first.
struct elementoRelatorioPosicao
{
    char data[TAM_TEXTO] = {};
    uint8_t velocidade = 0;
    uint8_t ignicao = 0;
    uint8_t bloqueio = 0;
    uint8_t bateria = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    char estado[TAM_TEXTO] = {};
    char municipio[TAM_TEXTO] = {};
    char rua[TAM_TEXTO] = {};
    char bairro[TAM_TEXTO] = {};
    uint16_t numero = 0;
    uint8_t satelite = 0;
    uint8_t memoria = 0;
    uint8_t gps = 0;
    uint16_t rpm = 0;
    char pontoReferencia[TAM_TEXTO] = {};
    uint32_t hodometro = 0;
    uint32_t naoGuardado1 = 0;
    uint32_t naoGuardado2 = 0;
    char bateria2[TAM_TEXTO] = {};
    char gps2[TAM_TEXTO] = {};
    uint32_t naoGuardado3 = 0;
    char temperatura1[TAM_TEXTO] = {};
    char temperatura2[TAM_TEXTO] = {};
    char temperatura3[TAM_TEXTO] = {};

    std::array<destinoParametro, 26> destinos()
    {
        return {{data,         velocidade,   ignicao,   bloqueio, bateria,         latitude,
                 longitude,    estado,       municipio, rua,      bairro,          numero,
                 satelite,     memoria,      gps,       rpm,      pontoReferencia, hodometro,
                 naoGuardado1, naoGuardado2, bateria2,  gps2,     naoGuardado3,    temperatura1,
                 temperatura2, temperatura3}};
    }
};

} // namespace

int32_t comandos::ack_getOcorrenciasPendentes(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getOcorrenciasPendentes()");
    QElapsedTimer relogio;
    relogio.start();
    // A list nobody asked for is read and dropped: it replaces nothing and moves no chain.
    const bool pedida = respondePedido(Q_FUNC_INFO, nrComando, nrTicket);
    const bool carregar = pedida && m_conf->getCarregarOcorrencias();
    // Taken once at the start, because the flag is switched on further down. The value from before
    // this answer decides between first load and refresh throughout the method.
    const bool jaCarregadas = m_conf->getOcorrenciasCarregadas();
    etapaLogin::perfil("ack_getOcorrenciasPendentes.begin",
                       QStringLiteral("load_occurrences=%1").arg(carregar ? 1 : 0));
    if (pedida && !jaCarregadas)
        avancarLogin(QT_TR_NOOP("Obtendo dados: Ocorrências pendentes"));

    // Decoded whole before anything is stored: the list replaces the table.
    leitorLista lista(origem, Q_FUNC_INFO);
    if (!lista.lerQuantidade())
        return 1;
    QElapsedTimer leitura;
    leitura.start();
    QList<dadosOcorrencia> ocorrencias;
    // Each chunk is read even when its elements are not wanted; only the decoding is skipped. A
    // chunk that fails returns 1 while the old table is still untouched.
    for (uint32_t i = 0; i < lista.quantidade(); ++i) {
        if (!lista.lerChunk())
            return 1;
        if (!carregar)
            continue;
        lista.paraCadaElemento<elementoOcorrencia>([&](const elementoOcorrencia &e) {
            ocorrencias.append(e.registro(separarEventoConf(QString::fromLatin1(e.configuracao))));
        });
    }
    const qint64 tempoLeitura = leitura.elapsed();
    if (!pedida)
        return 0;

    QElapsedTimer gravacao;
    gravacao.start();
    {
        // Emptying and refilling share one transaction. The inner block ends its life before the
        // time is reported and before the signals below, so directly connected slots do not run
        // while it is open. With loading switched off the list is empty, and the table is still
        // cleared.
        transacaoLoja transacao(m_conf);
        m_conf->limparOcorrencias();
        // A refresh inserts row by row; the first load hands over the whole list in one call, and
        // skips that call when the list is empty.
        if (jaCarregadas) {
            for (const dadosOcorrencia &ocorrencia : qAsConst(ocorrencias))
                m_conf->insOcorrencia(ocorrencia);
        } else if (!ocorrencias.isEmpty()) {
            m_conf->insOcorrenciasCargaInicial(ocorrencias);
        }
        transacao.confirmar();
    }
    etapaLogin::perfil(
        "ack_getOcorrenciasPendentes.done",
        QStringLiteral("arrays=%1 load_occurrences=%2 parse_ms=%3 insert_ms=%4 duration_ms=%5")
            .arg(lista.quantidade())
            .arg(carregar ? 1 : 0)
            .arg(tempoLeitura)
            .arg(gravacao.elapsed())
            .arg(relogio.elapsed()),
        ocorrencias.size());

    if (jaCarregadas) {
        emit requestUpdateOccurrences();
        return 0;
    }
    // Both flags are set before the signal, so a slot connected directly already sees the first
    // load as done.
    m_conf->setOcorrenciasCarregadas(true);
    m_conf->setCargaInicialConcluida(true);
    emit loginOcorrenciasPendentesOk(this);
    return 0;
}

// Unlike ack_getOcorrenciasPendentes this empties nothing and does not ask respondePedido(). The
// refresh is requested once, after the last chunk, and not at all when the reading fails.
int32_t comandos::ack_getOcoPendVeiooid(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getOcoPendVeiooid()");
    // A vehicle's occurrences are added to the table, chunk by chunk.
    leitorLista lista(origem, Q_FUNC_INFO);
    QList<dadosOcorrencia> ocorrencias;
    const auto gravarChunk = [&] {
        transacaoLoja transacao(m_conf);
        for (const dadosOcorrencia &ocorrencia : qAsConst(ocorrencias))
            m_conf->insOcorrencia(ocorrencia);
        transacao.confirmar();
        // Chunks of 3 and 2 occurrences give 3 inserts, then 2. Without clearing, the second round
        // would insert the first 3 again.
        ocorrencias.clear();
    };
    const bool lida = lista.lerTudo<elementoOcorrencia>(
        [&](const elementoOcorrencia &e) {
            ocorrencias.append(e.registro(separarEventoConf(QString::fromLatin1(e.configuracao))));
        },
        gravarChunk);
    if (!lida)
        return 1;
    emit requestUpdateOccurrences();
    return 0;
}

// Emits one signal per notification while the list is still being read, so those decoded before a
// failure have already gone out when the method returns 1.
int32_t comandos::ack_getNotificacaoKorvan(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getNotificacaoKorvan()");
    leitorLista lista(origem, Q_FUNC_INFO);
    const bool lida = lista.lerTudo<elementoNotificacao>(
        [&](const elementoNotificacao &e) { emit getNotificacaoKorvanOk(e.registro(m_conf)); });
    return lida ? 0 : 1;
}

int32_t comandos::ack_getNotificacaoKorvanNaoConcluidas(tcpClient *origem, uint16_t nrComando,
                                                        uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getNotificacaoKorvanNaoConcluidas()");
    QElapsedTimer relogio;
    relogio.start();
    etapaLogin::perfil("ack_getNotificacaoKorvanNaoConcluidas.begin");
    leitorLista lista(origem, Q_FUNC_INFO);

    // Configuration mode shows no notifications, but the list is still taken off the stream:
    // packets carry no length, and the next one starts where this one ends.
    if (m_conf->getLoginAdministrador()) {
        // The number of chunks has to be known before they can be discarded, hence the order of
        // the two calls. If either fails, the method returns 1.
        if (!lista.lerQuantidade() || !lista.descartarChunks())
            return 1;
        etapaLogin::perfil("ack_getNotificacaoKorvanNaoConcluidas.skip", QStringLiteral("admin=1"));
        return 0;
    }

    // Here the notifications are gathered and sent in one signal, unlike in
    // ack_getNotificacaoKorvan, so a list that fails halfway shows none of them.
    QElapsedTimer leitura;
    leitura.start();
    QList<notificacaoKorvan> notificacoes;
    if (!lista.lerTudo<elementoNotificacao>(
            [&](const elementoNotificacao &e) { notificacoes.append(e.registro(m_conf)); }))
        return 1;
    etapaLogin::perfil("ack_getNotificacaoKorvanNaoConcluidas.parsed",
                       QStringLiteral("arrays=%1 parse_ms=%2 duration_ms=%3")
                           .arg(lista.quantidade())
                           .arg(leitura.elapsed())
                           .arg(relogio.elapsed()),
                       notificacoes.size());
    // Times the emit itself: directly connected slots finish before it returns, so their work is
    // included in ui_ms.
    QElapsedTimer janelas;
    janelas.start();
    emit insereNotificacoesKorvan(notificacoes);
    etapaLogin::perfil(
        "ack_getNotificacaoKorvanNaoConcluidas.ui_done",
        QStringLiteral("ui_ms=%1 duration_ms=%2").arg(janelas.elapsed()).arg(relogio.elapsed()),
        notificacoes.size());
    return 0;
}

int32_t comandos::ack_relatorioPosicoes(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_relatorioPosicoes()");
    // Rows are added: the grid empties the table before it asks for a report.
    leitorLista lista(origem, Q_FUNC_INFO);
    const bool lida = lista.lerTudoNaLoja<elementoRelatorioPosicao>(
        m_conf, [&](const elementoRelatorioPosicao &e) {
            // The order follows the store's method and not the stream: bateria2 and gps2 stand
            // between temperatura2 and temperatura3. These are all QString, so a swap would
            // compile and fill the wrong columns.
            m_conf->insRelatorioPosicoes(
                QString::fromLatin1(e.data), e.velocidade, e.ignicao, e.bloqueio, e.bateria,
                e.latitude, e.longitude, QString::fromLatin1(e.estado),
                QString::fromLatin1(e.municipio), QString::fromLatin1(e.rua),
                QString::fromLatin1(e.bairro), e.numero, e.satelite, e.memoria, e.gps, e.rpm,
                QString::fromLatin1(e.pontoReferencia), e.hodometro,
                QString::fromLatin1(e.temperatura1), QString::fromLatin1(e.temperatura2),
                QString::fromLatin1(e.bateria2), QString::fromLatin1(e.gps2),
                QString::fromLatin1(e.temperatura3));
        });
    // The acceptance is sent only after the whole report was read, so a receiver can take it as
    // the end of the rows.
    if (!lida)
        return 1;
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}
