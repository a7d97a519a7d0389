/*
 * Turns list answers into Qt records and announces them by signal. Each handler gives
 * repassarLista an element type whose destinos() lists the fields in reading order, a lambda that
 * collects one element and a closing lambda that hands over what was gathered. These lambdas
 * capture the handler's locals by reference, so they must run before the handler returns. One of
 * the lists is also written to the local store through m_conf; the others leave by signal alone.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/repasselista.h"
#include "protocolo/transacaoloja.h"
#include "sessao/cliconf.h"

#include <array>

// Answers of the justification, time-clock and absence family.

namespace {

// A justification as both lists send it: id, then text.
struct elementoJustificativa
{
    int32_t id = 0;
    char texto[TAM_TEXTO] = {};

    // The destinations refer to this object's own fields, so the array must not outlive the
    // element it came from.
    std::array<destinoParametro, 2> destinos() { return {{id, texto}}; }
};

// One mark as sent: eight parameters read by position, so the order in destinos() is the wire
// order and must not follow a rearrangement of the fields.
struct elementoMacroAjuste
{
    int32_t origem = 0;
    int32_t idMacro = 0;
    char tipoEvento[TAM_TEXTO] = {};
    int32_t idTipo = 0;
    char dataHora[TAM_TEXTO] = {};
    int32_t idVeiculo = 0;
    int32_t idJustificativa = 0;
    char placa[TAM_TEXTO] = {};

    std::array<destinoParametro, 8> destinos()
    {
        return {{origem, idMacro, tipoEvento, idTipo, dataHora, idVeiculo, idJustificativa, placa}};
    }
    stMacroAjustes registro() const
    {
        stMacroAjustes m;
        m.origem = origem;
        m.idMacro = idMacro;
        m.tipoEvento = QString::fromLatin1(tipoEvento);
        m.idTipo = idTipo;
        // A text that does not fit this pattern exactly, the empty one included, gives an invalid
        // QDateTime; the record is still kept, so users of the mark must test isValid().
        m.dataHora = QDateTime::fromString(QString::fromLatin1(dataHora),
                                           QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        m.idVeiculo = idVeiculo;
        m.idJustificativa = idJustificativa;
        m.placa = QString::fromLatin1(placa);
        return m;
    }
};

// Gives an invalid QDate, not an error, for an empty text or an impossible day such as the 30th of
// February.
QDate lerDia(const char *texto)
{
    return QDate::fromString(QString::fromLatin1(texto), QStringLiteral("yyyy-MM-dd"));
}

// The two days are parsed separately, so an unreadable one leaves the other usable in the record.
struct elementoAusencia
{
    int32_t id = 0;
    char justificativa[TAM_TEXTO] = {};
    char dataInicial[TAM_TEXTO] = {};
    char dataFinal[TAM_TEXTO] = {};

    std::array<destinoParametro, 4> destinos()
    {
        return {{id, justificativa, dataInicial, dataFinal}};
    }
    stAusencia registro() const
    {
        stAusencia a;
        a.id = id;
        a.justificativa = QString::fromLatin1(justificativa);
        a.dataInicial = lerDia(dataInicial);
        a.dataFinal = lerDia(dataFinal);
        return a;
    }
};

} // namespace

// Unlike the rest of the family, this list's texts come in UTF-8. The table is written only
// once the whole list has been read, so a list cut short leaves it as it was.
int32_t comandos::ack_getJustificativaTempoDirecao(tcpClient *origem, uint16_t nrComando,
                                                   uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getJustificativaTempoDirecao()");
    // Parallel lists: the text at index i belongs to the id at index i, so both must grow together
    // in the element lambda.
    QVariantList ids;
    QVariantList textos;
    return repassarLista<elementoJustificativa>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoJustificativa &e) {
            ids.append(e.id);
            textos.append(QString::fromUtf8(e.texto));
        },
        [&] {
            // The insertion is confirmed before the signals go out, so a slot that reads the table
            // on either of them finds the new rows.
            transacaoLoja transacao(m_conf);
            m_conf->insJustificativas(ids, textos);
            transacao.confirmar();
            emit getJustificativaTempoDirecaoOk(nrTicket);
            emit comandoAceito(nrComando, nrTicket);
        });
}

int32_t comandos::ack_getMacrosAjuste(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getMacrosAjuste()");
    QList<stMacroAjustes> marcas;
    return repassarLista<elementoMacroAjuste>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoMacroAjuste &e) { marcas.append(e.registro()); },
        [&] {
            emit getMacrosAjusteOk(nrTicket, marcas);
            emit comandoAceito(nrComando, nrTicket);
        });
}

int32_t comandos::ack_getJustificativasAusencia(tcpClient *origem, uint16_t nrComando,
                                                uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getJustificativasAusencia()");
    QList<stJustificativa> justificativas;
    return repassarLista<elementoJustificativa>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoJustificativa &e) {
            // Same element as the driving-time list, but decoded as Latin-1; sharing one decoder
            // between the two would garble accented letters in one of them.
            justificativas.append({e.id, QString::fromLatin1(e.texto)});
        },
        [&] { emit getJustificativasAusenciaOk(nrTicket, justificativas); });
}

int32_t comandos::ack_getAusencias(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAusencias()");
    QList<stAusencia> ausencias;
    return repassarLista<elementoAusencia>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoAusencia &e) { ausencias.append(e.registro()); },
        [&] { emit getAusenciaOk(nrTicket, ausencias); });
}
