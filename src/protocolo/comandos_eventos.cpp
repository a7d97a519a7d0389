/*
 * Each handler lists local variables as destinations and has lerEvento fill them from the
 * connection and answer the server; only then does it update m_conf or emit a signal. A handler
 * returns -1 when the event could not be read in full and 0 otherwise, also when it chose to
 * ignore the event. Positions, occurrences, pop-ups and notifications stop after the
 * acknowledgement for an administrator login, while client and vehicle changes are applied for any
 * login. Because the acknowledgement goes out first, nothing that happens in the later steps is
 * reported back to the server.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/codecparametros.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/elementoposicao.h"
#include "protocolo/elementoveiculo.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

// The server's events: acknowledged at once on the connection that brought them, then
// stored through the session model and announced. Every text of an event is Latin-1.

namespace {

// A pop-up's and a notification's text: 1023 bytes and the terminator.
constexpr uint32_t TAM_MENSAGEM_EVENTO = 1024;
// Fields of an operator notification: id, type, type name, message, plate, date.
constexpr int CAMPOS_NOTIFICACAO = 6;
// Compared with an occurrence's eveoid: on arrival it can add a pop-up, and in an update of mode
// 'C' it selects the removal meant for expired commands.
constexpr uint32_t EVENTO_COMANDO_EXPIRADO = 4;

} // namespace

// Returns true only when all the parameters were read and the ACK was handed to the connection.
// False covers a lost stream, where nothing is sent, and a short event, which is answered with a
// NACK. After false the destinations may be partly filled, so the callers leave at once without
// using them.
bool comandos::lerEvento(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                         const destinoParametro *destinos, size_t quantidade)
{
    const int32_t lidos = origem->parser(destinos, quantidade);
    // Tested before the count, so that a lost stream gets neither an ACK nor a NACK.
    if (origem->fluxoPerdido())
        return false;
    uint8_t resposta[64];
    // The count is made signed for this comparison. With 4 expected, a result of -1 is below 4 and
    // is refused; compared as unsigned, -1 would turn into a huge number and pass as complete.
    if (lidos < static_cast<int32_t>(quantidade)) {
        VELTO_LOG(SDebug::Rede, " evento %u com %d de %u parametros: recusado\n", nrComando, lidos,
                  static_cast<unsigned>(quantidade));
        const int32_t tamanho
            = codecParametros::montar_nack(resposta, sizeof resposta, nrComando, nrTicket,
                                           QStringLiteral("Erro na quantidade de parametros"));
        // Without a NACK that could be built nothing is sent, but the event still counts as
        // refused.
        if (tamanho > 0)
            origem->enviar(resposta, static_cast<uint32_t>(tamanho));
        return false;
    }
    origem->enviar(resposta, codecParametros::montar_ack(resposta, nrComando, nrTicket));
    return true;
}

// Returns the configuration first and the macro second. "12|abc" gives "12" and "abc", while "56
// a|b" comes back whole with an empty macro. A text with two bars, such as "12|a|b", keeps "a" as
// the macro and drops the rest.
QPair<QString, QString> comandos::separarEventoConf(const QString &texto)
{
    // Configurations 56 and 57 keep their "|" as part of the configuration.
    const uint16_t numero = texto.section(QLatin1Char(' '), 0, 0).toUShort();
    QString eventoConf;
    QString macro;
    if (numero != 56 && numero != 57) {
        const QStringList partes = texto.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        eventoConf = partes.value(0);
        // value() gives an empty string when the text has no bar, where at() would go out of
        // range.
        macro = partes.value(1);
    }
    // Reached by 56 and 57, which were not split, and by a text that starts with a bar: "|abc"
    // keeps "|abc" as the configuration and "abc" as the macro.
    if (eventoConf.isEmpty())
        eventoConf = texto;
    return {eventoConf, macro};
}

int32_t comandos::evt_atuCliente(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > evt_atuCliente()");
    uint32_t clioid = 0;
    char nome[TAM_TEXTO] = {};
    char telefone[TAM_TEXTO] = {};
    char endereco[TAM_TEXTO] = {};
    // Destinations are matched by position, so their order has to follow the order of the
    // parameters in the event.
    const destinoParametro destinos[] = {clioid, nome, telefone, endereco};
    // The literal count must equal the entries of destinos: it is both the number handed to the
    // parser and the number required for an ACK.
    if (!lerEvento(origem, nrComando, nrTicket, destinos, 4))
        return -1;
    const QString textoNome = QString::fromLatin1(nome);
    const QString textoTelefone = QString::fromLatin1(telefone);
    const QString textoEndereco = QString::fromLatin1(endereco);
    m_conf->insCliente(clioid, textoNome, textoTelefone, textoEndereco);
    emit novoEvento(EventoServidor::AtuCliente, {clioid, textoNome, textoTelefone, textoEndereco});
    return 0;
}

int32_t comandos::evt_atuVeiculo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > evt_atuVeiculo()");
    elementoVeiculo elemento;
    // The destinations refer to members of elemento, which therefore has to stay in place until
    // lerEvento has returned.
    const auto destinos = elemento.destinos();
    if (!lerEvento(origem, nrComando, nrTicket, destinos.data(), destinos.size()))
        return -1;
    const dadosVeiculo veiculo = elemento.registro();
    m_conf->insVeiculo(veiculo);
    // Announces four values of the stored record, the first being getClioid().
    emit novoEvento(EventoServidor::AtuVeiculo, {veiculo.getClioid(), veiculo.getPlaca(),
                                                 veiculo.getModeloMarca(), veiculo.getCor()});
    return 0;
}

int32_t comandos::evt_remCliente(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > evt_remCliente()");
    uint32_t clioid = 0;
    const destinoParametro destinos[] = {clioid};
    if (!lerEvento(origem, nrComando, nrTicket, destinos, 1))
        return -1;
    m_conf->remCliente(clioid);
    emit novoEvento(EventoServidor::RemCliente, {clioid});
    return 0;
}

int32_t comandos::evt_remVeiculo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > evt_remVeiculo()");
    uint32_t veioid = 0;
    // Plays no part in the removal and is only passed on in the announcement, yet an event without
    // it is refused.
    uint32_t segundo = 0;
    const destinoParametro destinos[] = {veioid, segundo};
    if (!lerEvento(origem, nrComando, nrTicket, destinos, 2))
        return -1;
    m_conf->remVeiculo(veioid);
    emit novoEvento(EventoServidor::RemVeiculo, {veioid, segundo});
    return 0;
}

int32_t comandos::evt_posicao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > evt_posicao()");
    elementoPosicao elemento;
    const auto destinos = elemento.destinos();
    if (!lerEvento(origem, nrComando, nrTicket, destinos.data(), destinos.size()))
        return -1;
    // Checked after lerEvento, so that the parameters have left the stream and the server has its
    // answer even when the position is not wanted.
    if (m_conf->getLoginAdministrador())
        return 0;
    m_conf->insVeiculo_posicao(elemento.registro());
    // Carries only the vehicle and its block state; the position itself goes to m_conf, which is
    // updated first.
    emit novoEvento(EventoServidor::Posicao, {elemento.veipveioid, int(elemento.veipbloqueio)});
    return 0;
}

int32_t comandos::evt_ocorrencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > evt_ocorrencia()");
    uint64_t ocooid = 0;
    uint32_t veioid = 0;
    char configuracao[TAM_CONFIGURACAO_EVENTO] = {};
    char evento[TAM_CONFIGURACAO_EVENTO] = {};
    char acao[TAM_TEXTO] = {};
    char data[TAM_TEXTO] = {};
    uint32_t eveoid = 0;
    char videoId[TAM_TEXTO] = {};
    uint32_t videoStatus = 0;
    const destinoParametro destinos[]
        = {ocooid, veioid, configuracao, evento, acao, data, eveoid, videoId, videoStatus};
    if (!lerEvento(origem, nrComando, nrTicket, destinos, 9))
        return -1;
    if (m_conf->getLoginAdministrador())
        return 0;

    const auto [eventoConf, macro] = separarEventoConf(QString::fromLatin1(configuracao));
    // The two empty texts stand for fields this event does not bring. The announcement below keeps
    // them in the same places, but leaves out the video id and status.
    const dadosOcorrencia ocorrencia(ocooid, veioid, eventoConf, QString::fromLatin1(evento),
                                     QString::fromLatin1(acao), QString::fromLatin1(data),
                                     QString(), QString(), eveoid, macro,
                                     QString::fromLatin1(videoId), videoStatus);
    m_conf->insOcorrencia(ocorrencia);
    emit novoEvento(EventoServidor::Ocorrencia,
                    {static_cast<qint64>(ocooid), veioid, eventoConf, ocorrencia.getEvento(),
                     ocorrencia.getAcao(), ocorrencia.getDtOcorrencia(), QString(), QString(),
                     eveoid, macro});
    // Comes in addition to the occurrence's own announcement, and only when pop-ups are switched
    // on in m_conf.
    if (eveoid == EVENTO_COMANDO_EXPIRADO && m_conf->getGerarPopUp())
        emit novoEvento(EventoServidor::Popup,
                        {tr("Comando expirado"),
                         m_conf->montarDescricaoAcoes(ocorrencia.getEvento(), false, false)});
    return 0;
}

// modo is a character code sent as a number, for example 86 for 'V' or 67 for 'C'. 'V' and 'I'
// update the occurrence, 'C' and 'O' update and then remove it, and any other value updates only
// its video data.
int32_t comandos::evt_atuOcorrencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > evt_atuOcorrencia()");
    uint64_t ocooid = 0;
    uint8_t modo = 0;
    char configuracao[TAM_CONFIGURACAO_EVENTO] = {};
    char login[TAM_TEXTO] = {};
    char data[TAM_TEXTO] = {};
    uint32_t eveoid = 0;
    char videoId[TAM_TEXTO + 1] = {};
    uint32_t videoStatus = 0;
    const destinoParametro destinos[]
        = {ocooid, modo, configuracao, login, data, eveoid, videoId, videoStatus};
    if (!lerEvento(origem, nrComando, nrTicket, destinos, 8))
        return -1;
    if (m_conf->getLoginAdministrador())
        return 0;

    const QString textoConfiguracao = QString::fromLatin1(configuracao);
    // The macro is dropped here, while the announcement at the end carries the configuration text
    // unsplit.
    const QString eventoConf = separarEventoConf(textoConfiguracao).first;
    const QString textoLogin = QString::fromLatin1(login);
    const QString textoData = QString::fromLatin1(data);
    const char tipo = static_cast<char>(modo);
    switch (tipo) {
    case 'V':
    case 'I':
        m_conf->atuOcorrencia(ocooid, eventoConf, textoLogin, textoData, tipo);
        break;
    case 'C':
    case 'O':
        // The update has to come before the removal, while the occurrence is still there to be
        // changed.
        m_conf->atuOcorrencia(ocooid, eventoConf, textoLogin, textoData, tipo);
        // Both conditions are needed: an 'O' with the expired-command event still takes the
        // ordinary removal.
        if (eveoid == EVENTO_COMANDO_EXPIRADO && tipo == 'C')
            m_conf->remOcorrenciasComandoExpirado(ocooid);
        else
            m_conf->remOcorrencia(ocooid, static_cast<uint64_t>(eveoid), tipo);
        break;
    default:
        // Configuration, login and date are not stored in this case, though they are still
        // announced.
        m_conf->atuOcorrenciaVideo(ocooid, QString::fromLatin1(videoId), videoStatus);
        break;
    }
    emit novoEvento(EventoServidor::AtuOcorrencia, {static_cast<qint64>(ocooid), int(modo),
                                                    textoConfiguracao, textoLogin, textoData});
    return 0;
}

int32_t comandos::evt_popup(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > evt_popup()");
    char mensagem[TAM_MENSAGEM_EVENTO] = {};
    const destinoParametro destinos[] = {mensagem};
    if (!lerEvento(origem, nrComando, nrTicket, destinos, 1))
        return -1;
    if (m_conf->getLoginAdministrador())
        return 0;
    // Nothing is stored. The event type is the one used for an expired command, with a different
    // first text.
    emit novoEvento(EventoServidor::Popup, {tr("Pop-up"), QString::fromLatin1(mensagem)});
    return 0;
}

int32_t comandos::evt_notificacao_korvan(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > evt_notificacao_korvan()");
    char texto[TAM_MENSAGEM_EVENTO] = {};
    const destinoParametro destinos[] = {texto};
    if (!lerEvento(origem, nrComando, nrTicket, destinos, 1))
        return -1;
    if (m_conf->getLoginAdministrador())
        return 0;

    const QString bruto = QString::fromLatin1(texto);
    const QStringList campos = bruto.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    VELTO_LOG(SDebug::Rede, "notificacao: %s | %s\n", qPrintable(bruto),
              qPrintable(campos.mid(0, CAMPOS_NOTIFICACAO).join(QLatin1Char(','))));
    // Fields are taken by position: a short notification cannot be told apart and is only
    // logged, after the server had its acknowledgement.
    if (campos.size() < CAMPOS_NOTIFICACAO) {
        VELTO_LOG(SDebug::Rede | SDebug::Erros, " notificacao com %d de %d campos ignorada\n",
                  campos.size(), CAMPOS_NOTIFICACAO);
        return 0;
    }
    // toInt() gives 0 for a text that is not a number, so an id such as "abc" ends in the removal
    // branch below. Fields after the sixth are ignored.
    const notificacaoKorvan notificacao(campos.at(0).toInt(), campos.at(1).toInt(), campos.at(2),
                                        campos.at(3), campos.at(4), campos.at(5));
    // A positive id is a new notification; zero or a negative one withdraws the
    // notification whose id is its negation.
    if (notificacao.getId() > 0)
        emit insereNotificacaoKorvan(notificacao);
    else
        emit removeNotificacaoKorvan(notificacao);
    return 0;
}
