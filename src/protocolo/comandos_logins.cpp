/*
 * Handles the answers about operator logins in three ways. Notes and restriction lists are
 * gathered and passed on in a signal, without being stored here. The lists of logins and of
 * vehicle links replace their tables in m_conf. Answers to insert, update and delete do not repeat
 * the data, so the change is made from the values the request kept under its ticket, through
 * aplicarLoginGuardado.
 */
#include "protocolo/comandos.h"

#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "dados/dadoslogin.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorlista.h"
#include "protocolo/repasselista.h"
#include "protocolo/substituirtabela.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <array>

// Answers of the operator logins, notes, special permission and IP-restriction family.

namespace {

// Every text of these answers is kept in a field of 512 bytes ended by a zero: a longer one
// is cut there.

// What a login insert or update keeps with its ticket: the texts, then the three masks.
constexpr int GUARDADOS_LOGIN = 7;

// One note as three texts; ack_getNotas spreads them over three lists instead of building a
// record.
struct elementoNota
{
    char nota[TAM_TEXTO] = {};
    char data[TAM_TEXTO] = {};
    char login[TAM_TEXTO] = {};

    std::array<destinoParametro, 3> destinos() { return {{nota, data, login}}; }
};

// One operator login with its three 64-bit permission masks. destinos() follows the order of the
// values in the entry, and registro() passes them on in that same order.
struct elementoLogin
{
    uint32_t logoid = 0;
    char login[TAM_TEXTO] = {};
    char nome[TAM_TEXTO] = {};
    char email[TAM_TEXTO] = {};
    char senha[TAM_TEXTO] = {};
    uint64_t visualizacao = 0;
    uint64_t comando = 0;
    uint64_t especial = 0;

    std::array<destinoParametro, 8> destinos()
    {
        return {{logoid, login, nome, email, senha, visualizacao, comando, especial}};
    }
    dadosLogin registro() const
    {
        return dadosLogin(logoid, QString::fromLatin1(login), QString::fromLatin1(nome),
                          QString::fromLatin1(email), QString::fromLatin1(senha), visualizacao,
                          comando, especial);
    }
};

// One vehicle link. The entry does not say whose link it is; ack_getAssociacaoLoginVeiculo takes
// the login from the request. Its record is the bare id.
struct elementoVinculo
{
    uint32_t veioid = 0;

    std::array<destinoParametro, 1> destinos() { return {{veioid}}; }
    uint32_t registro() const { return veioid; }
};

struct elementoLoginRestricao
{
    uint32_t logoid = 0;
    char login[TAM_TEXTO] = {};
    char nome[TAM_TEXTO] = {};
    uint32_t peroid = 0;

    std::array<destinoParametro, 4> destinos() { return {{logoid, login, nome, peroid}}; }
    // Gives a row of four texts with the numbers in decimal; receivers find the columns by
    // position, so the order matters.
    QStringList registro() const
    {
        return {QString::number(logoid), QString::fromLatin1(login), QString::fromLatin1(nome),
                QString::number(peroid)};
    }
};

// A profile (id, name) and an allowed address (a number, the address) share one layout.
struct elementoNumeroTexto
{
    uint32_t numero = 0;
    char texto[TAM_TEXTO] = {};

    std::array<destinoParametro, 2> destinos() { return {{numero, texto}}; }
    // An entry with number 7 and text "abc" becomes the row {"7", "abc"}.
    QStringList registro() const { return {QString::number(numero), QString::fromLatin1(texto)}; }
};

} // namespace

// Returns the values kept with the request, or an empty list if the answer does not match it or
// the count differs. Empty means "do nothing" to the caller, so quantidade has to be above zero.
QVariantList comandos::guardadosDoPedido(const char *metodo, uint16_t nrComando, uint16_t nrTicket,
                                         int quantidade) const
{
    if (!respondePedido(metodo, nrComando, nrTicket))
        return {};
    const QVariantList guardados = m_conf->getComando(nrTicket).parametros.toList();
    // The exact count is what lets the callers use at() with fixed positions, which must lie
    // inside the list. A wrong count is logged and the answer ignored.
    if (guardados.size() == quantidade)
        return guardados;
    VELTO_LOG_EM(metodo, SDebug::Rede | SDebug::Erros,
                 " ticket %u guardou %d valores, não %d; resposta ignorada\n", unsigned(nrTicket),
                 int(guardados.size()), quantidade);
    return {};
}

// Applies a confirmed change to the store and then announces it. When no usable values were kept,
// neither the change nor the signals happen, and the caller still returns 0.
void comandos::aplicarLoginGuardado(uint16_t nrComando, uint16_t nrTicket, const char *metodo,
                                    int quantidade,
                                    const std::function<void(const QVariantList &)> &aplicar)
{
    const QVariantList guardados = guardadosDoPedido(metodo, nrComando, nrTicket, quantidade);
    if (guardados.isEmpty())
        return;
    // The store changes before the signals, so a directly connected slot that rereads the logins
    // finds the new state.
    aplicar(guardados);
    emit getLoginsOk(nrTicket);
    emit comandoAceito(nrComando, nrTicket);
}

int32_t comandos::ack_getNotas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getNotas()");
    // Position k in the three lists belongs to the same note, since each entry appends once to
    // each list.
    QStringList notas;
    QStringList datas;
    QStringList logins;
    return repassarLista<elementoNota>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoNota &e) {
            notas.append(QString::fromLatin1(e.nota));
            datas.append(QString::fromLatin1(e.data));
            logins.append(QString::fromLatin1(e.login));
        },
        [&] { emit getNotasOk(nrTicket, notas, datas, logins); });
}

// Gives substituirTabela the three parts it needs: how to clear the table, how to insert one
// login, and the signal to emit. getLoginsOk is also emitted after an insert, update or delete, so
// its receivers handle both cases.
int32_t comandos::ack_getLogins(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLogins()");
    return substituirTabela<elementoLogin>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparLogins,
        [this](const dadosLogin &l) {
            m_conf->insLogin(l.getLogoid(), l.getLogin(), l.getNome(), l.getEmail(), l.getSenha(),
                             l.getPermissaoVisualizacao(), l.getPermissaoComando(),
                             l.getPermissaoEspecial());
        },
        &comandos::getLoginsOk);
}

// The login is stored as the request sent it, under the id the server gave it.
int32_t comandos::ack_inserirLogin(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirLogin()");
    uint32_t logoid = 0;
    // A failure has two outcomes: -1 when the stream is lost, and 1 with a message to the user
    // when the connection can still be read.
    if (!lerIdInserido(origem, nrComando, Q_FUNC_INFO, &logoid)) {
        if (origem->fluxoPerdido())
            return -1;
        // An insert that names no login cannot be told apart from one that failed.
        Notificador::critico(tr("Inserir login"), tr("Erro ao inserir login."));
        return 1;
    }
    aplicarLoginGuardado(
        nrComando, nrTicket, Q_FUNC_INFO, GUARDADOS_LOGIN, [&](const QVariantList &g) {
            // Positions 0 to 3 are the login's texts and 4 to 6 the masks for viewing, commands
            // and special permission.
            m_conf->insLogin(logoid, g.at(0).toString(), g.at(1).toString(), g.at(2).toString(),
                             g.at(3).toString(), g.at(4).toULongLong(), g.at(5).toULongLong(),
                             g.at(6).toULongLong());
        });
    return 0;
}

// The login name is not sent with an update: the stored one stays.
int32_t comandos::ack_atualizarLogin(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_atualizarLogin()");
    // The block is dropped before the ticket is checked, so an answer that matches no request is
    // still taken off the connection.
    if (!descartarBloco(origem, Q_FUNC_INFO))
        return -1;
    aplicarLoginGuardado(
        nrComando, nrTicket, Q_FUNC_INFO, GUARDADOS_LOGIN, [this](const QVariantList &g) {
            // Again seven values, but position 0 is the login's id where an insert has the login
            // name, leaving three texts before the masks.
            m_conf->atuLogin(g.at(0).toUInt(), g.at(1).toString(), g.at(2).toString(),
                             g.at(3).toString(), g.at(4).toULongLong(), g.at(5).toULongLong(),
                             g.at(6).toULongLong());
        });
    return 0;
}

// The login's vehicle links stay until its links are asked for again.
int32_t comandos::ack_excluirLogin(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_excluirLogin()");
    if (!descartarBloco(origem, Q_FUNC_INFO))
        return -1;
    // A delete keeps one value with its ticket: the id of the login to remove.
    aplicarLoginGuardado(nrComando, nrTicket, Q_FUNC_INFO, 1,
                         [this](const QVariantList &g) { m_conf->remLogin(g.at(0).toUInt()); });
    return 0;
}

// The table holds the links of one login at a time: the last one asked for.
int32_t comandos::ack_getAssociacaoLoginVeiculo(tcpClient *origem, uint16_t nrComando,
                                                uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAssociacaoLoginVeiculo()");
    // Set by the clearing callback, to tell afterwards whether the table was really replaced.
    bool substituida = false;
    uint32_t logoid = 0;
    const int32_t resultado = substituirTabela<elementoVinculo>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](cliConf *conf) {
            substituida = true;
            // value(0) on an empty list gives an invalid QVariant, so a request that kept nothing
            // yields login 0 instead of an out-of-range access.
            logoid = conf->getComando(nrTicket).parametros.toList().value(0).toUInt();
            conf->limparLogin_veiculo();
        },
        [&](uint32_t veioid) { m_conf->insLogin_veiculo(logoid, veioid); }, nullptr);
    // Emitted here because the signal also carries the login id, which is why nullptr was passed
    // above. It depends on the table having been cleared, not on resultado.
    if (substituida)
        emit getAssociacaoLoginVeiculoOk(nrTicket, logoid);
    return resultado;
}

// Passes the rows on as id, login, name and profile id; no table is changed here.
int32_t comandos::ack_getLoginsRestricao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLoginsRestricao()");
    return repassarRegistros<elementoLoginRestricao>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                                     &comandos::getLoginsRestricaoOk);
}

// The rows hold the profile's id and then its name.
int32_t comandos::ack_getPerfilRestricao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getPerfilRestricao()");
    return repassarRegistros<elementoNumeroTexto>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                                  &comandos::getPerfilRestricaoOk);
}

// Uses the same element as the profiles, so the signal alone tells the two kinds of row apart.
int32_t comandos::ack_getIpsRestricao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getIpsRestricao()");
    return repassarRegistros<elementoNumeroTexto>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                                  &comandos::getIpsRestricaoOk);
}
