/*
 * Turns the server's answers about the session into calls on m_conf and signals to the rest of the
 * program. Single answers are read by parser() straight into cleared locals; lists go through a
 * leitorLista, which fills element structs by way of their destinos() and passes them to a
 * callback that stores them. The scalar handlers return -1 when the stream is lost and, where they
 * need every value, 1 when one is missing; the list handlers return 1 when the list could not be
 * read. Signals and m_conf setters come after those checks, so a broken answer changes no setting.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorlista.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <array>

// Answers of the session services.

namespace {

// The buffers start zeroed, so a text that did not arrive converts to an empty QString instead of
// reading stray bytes.
struct elementoVeiculoGerenciadora
{
    uint32_t veigoid = 0;
    char veigplaca[TAM_TEXTO] = {};
    char veigclinome[TAM_TEXTO] = {};

    // The entries point into this very element: parser results land in its members. A copied
    // element needs its own destinos() call, and the array must not outlive the element. The order
    // pairs each received value with its member, so a new member goes where its value stands in
    // the answer.
    std::array<destinoParametro, 3> destinos() { return {{veigoid, veigplaca, veigclinome}}; }
};

struct elementoPermObriFinanceira
{
    uint32_t veioid = 0;
    uint32_t obroid = 0;
    uint32_t atgoid = 0;
    uint8_t obagpermitido = 0;

    std::array<destinoParametro, 4> destinos() { return {{veioid, obroid, atgoid, obagpermitido}}; }
};

// Carries just the two ids of elementoPermObriFinanceira; the handler supplies zeros for the group
// id and the permission that this list does not bring.
struct elementoVeiculoObriFinanceira
{
    uint32_t veioid = 0;
    uint32_t obroid = 0;

    std::array<destinoParametro, 2> destinos() { return {{veioid, obroid}}; }
};

struct elementoIdioma
{
    uint16_t idioid = 0;
    char idilocale[32] = {};
    char idinome[32] = {};

    std::array<destinoParametro, 3> destinos() { return {{idioid, idilocale, idinome}}; }
};

} // namespace

int32_t comandos::ack_isLoginGerenciadora(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_isLoginGerenciadora()");
    // Without the value the login is a customer's.
    uint32_t valor = 0;
    // The count returned by parser() is not needed here, because a missing value leaves the 0 set
    // above. Only 1 turns the setting on: 0 and 2 both store false.
    origem->parser({valor});
    // Checked before the setter, so a connection lost in mid-answer leaves the stored kind of
    // login as it was.
    if (origem->fluxoPerdido())
        return -1;
    m_conf->setLoginGerenciadora(valor == 1);
    return 0;
}

int32_t comandos::ack_getVeiculosGerenciadora(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getVeiculosGerenciadora()");
    // The operator-login register empties the table before it asks.
    leitorLista lista(origem, Q_FUNC_INFO);
    const bool lida = lista.lerTudoNaLoja<elementoVeiculoGerenciadora>(
        m_conf, [&](const elementoVeiculoGerenciadora &e) {
            // fromLatin1 maps each byte to one character, so no byte value can make the conversion
            // fail, and it stops at the first zero byte.
            m_conf->insVeiculoGerenciadora(e.veigoid, QString::fromLatin1(e.veigplaca),
                                           QString::fromLatin1(e.veigclinome));
        });
    return lida ? 0 : 1;
}

int32_t comandos::ack_getPermObriFinanceira(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getPermObriFinanceira()");
    // A fleet's items come by the tens of thousands: stored in one transaction, read whole
    // first, so that no other connection's handler writes into it while this one waits.
    leitorLista lista(origem, Q_FUNC_INFO);
    // The empty lambda fills the place of the clearing step that ack_getListaIdiomas() uses.
    // Nothing is deleted here, so rows from earlier answers stay beside the new ones.
    const bool lida = lista.lerTudoEGravar<elementoPermObriFinanceira>(
        m_conf, [] {},
        [&](const elementoPermObriFinanceira &e) {
            m_conf->insObrigacaoFinanceira(e.veioid, e.obroid, e.atgoid, e.obagpermitido);
        });
    return lida ? 0 : 1;
}

int32_t comandos::ack_getVeiculoObriFinanceira(tcpClient *origem, uint16_t nrComando,
                                               uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getVeiculoObriFinanceira()");
    leitorLista lista(origem, Q_FUNC_INFO);
    const bool lida = lista.lerTudoEGravar<elementoVeiculoObriFinanceira>(
        m_conf, [] {},
        [&](const elementoVeiculoObriFinanceira &e) {
            // Both obligation lists go through insObrigacaoFinanceira(). Vehicle 10 with
            // obligation 5 is passed on as (10, 5, 0, 0): no group and no permission.
            m_conf->insObrigacaoFinanceira(e.veioid, e.obroid, 0, 0);
        });
    if (!lida)
        return 1;
    // Sent only after the whole list was read, so a receiver that turns to m_conf does not act on
    // a list cut short.
    emit getVeiculoObriFinanceiraOk();
    return 0;
}

int32_t comandos::ack_getListaIdiomas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getListaIdiomas()");
    // The list replaces the table: read whole first, then swapped in one transaction, so a
    // list cut short keeps the languages there were and leaves no transaction open.
    leitorLista lista(origem, Q_FUNC_INFO);
    const bool lida = lista.lerTudoEGravar<elementoIdioma>(
        m_conf, [this] { m_conf->apagarTabela(QStringLiteral("idioma")); },
        [&](const elementoIdioma &e) {
            // Runs after the clearing step of the same call; inserting first would let the
            // clearing delete the new languages.
            m_conf->insIdioma(e.idioid, QString::fromLatin1(e.idilocale),
                              QString::fromLatin1(e.idinome));
        });
    return lida ? 0 : 1;
}

int32_t comandos::ack_getUserConfigs(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getUserConfigs()");
    uint16_t idioma = 0;
    char fuso[TAM_TEXTO] = {};
    const int32_t lidos = origem->parser({idioma, fuso});
    // The loss is tested before the count, because a lost stream can also leave fewer than two
    // values and must still be reported as -1, not as 1.
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 2)
        return 1;
    // "0" stands for no time zone chosen.
    QString fusoHorario = QString::fromLatin1(fuso);
    // Only the exact text "0" is cleared. A text such as "-3" passes unchanged, and an empty one
    // is already in the form that means no choice.
    if (fusoHorario == QLatin1String("0"))
        fusoHorario.clear();
    emit tratarConfiguracoesLogin(idioma, fusoHorario);
    return 0;
}

int32_t comandos::ack_getContexto(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getContexto()");
    constexpr uint16_t CONTEXTO_MISTO = 4;
    constexpr uint16_t LOOK_AND_FEEL_PADRAO = 3;
    uint16_t contexto = 0;
    const int32_t lidos = origem->parser({contexto});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 1)
        return 1;
    // Sent for each context that was read, whatever its value. A receiver connected directly runs
    // before the next line asks m_conf for the look and feel, so the order of the two steps can
    // matter.
    emit tratarLookAndFeel(contexto);
    // All three conditions must hold. With notices on and context 4, a stored look and feel of 1
    // brings the notice, while 3 does not; context 2 never brings it.
    if (m_conf->getNotificaLf() && contexto == CONTEXTO_MISTO
        && m_conf->getLookAndFeel() != LOOK_AND_FEEL_PADRAO)
        emit notificarLookAndFeel();
    return 0;
}

int32_t comandos::ack_getTokenVideoOcorrencia(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getTokenVideoOcorrencia()");
    // One byte beyond each field for the terminator: a value that fills its field whole is
    // taken whole.
    char token[2048 + 1] = {};
    char tipo[TAM_TEXTO + 1] = {};
    uint32_t expira = 0;
    char endpoint[1024 + 1] = {};
    const int32_t lidos = origem->parser({token, tipo, expira, endpoint});
    if (origem->fluxoPerdido())
        return -1;
    // All four values are required, so a partial answer leaves the token that m_conf already holds
    // untouched.
    if (lidos < 4)
        return 1;
    const QString textoToken = QString::fromLatin1(token);
    const QString textoTipo = QString::fromLatin1(tipo);
    const QString textoEndpoint = QString::fromLatin1(endpoint);
    // The token is a credential: the log gets its length only.
    VELTO_LOG(SDebug::Rede, " recebido ticket=%u\n", static_cast<unsigned>(nrTicket));
    VELTO_LOG(SDebug::Rede, " token(len=%u)=%s\n", static_cast<unsigned>(textoToken.size()),
              "<omitido>");
    VELTO_LOG(SDebug::Rede, " tipo(len=%u)=%s\n", static_cast<unsigned>(textoTipo.size()), tipo);
    VELTO_LOG(SDebug::Rede, " expira=%u\n", static_cast<unsigned>(expira));
    VELTO_LOG(SDebug::Rede, " endpoint(len=%u)=%s\n", static_cast<unsigned>(textoEndpoint.size()),
              endpoint);
    // Stored before comandoAceito goes out, so that whoever waits for this ticket finds the new
    // token in m_conf.
    m_conf->setVideoToken(textoToken, textoTipo, static_cast<int32_t>(expira), textoEndpoint);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}
