/*
 * Sends the requests that manage operator logins, vehicle notes, the special permission and the
 * IP-restriction profiles. A method typically logs its name, then passes on a command code, a
 * pending record, the requester, a format and the numbered values. The format has one character
 * for each value, in the order of their positions, so the two must be changed together. Login
 * inserts and updates build record and values from the same arguments through two helpers, and
 * requests with lists put the items after the leading values of the record.
 */
#include "protocolo/tcpclient.h"

#include "comum/permissoes.h"
#include "protocolo/montadorarray.h"
#include "protocolo/tcpclientlog.h"

// Requests of the operator logins, notes, special permission and IP-restriction family.

namespace {

// The server keeps a note in a field of 512 bytes ended by a zero.
constexpr int MAX_CARACTERES_NOTA = 511;

// The pending record of a login insert or update: the texts, then the three masks in 64 bits,
// as the answer stores them.
QVariantList registroLogin(const QVariantList &inicio, const QString &lognome,
                           const QString &logemail, const QString &logsenha, uint64_t visualizacao,
                           uint64_t comando, uint64_t especial)
{
    // The result has one leading value, three texts and three masks, at indexes 0 to 6 when inicio
    // holds one item. Whoever reads the record depends on this order. The casts to quint64 are
    // needed because uint64_t is unsigned long on some platforms, a type QVariant has no
    // constructor for.
    return inicio + QVariantList{lognome,          logemail,
                                 logsenha,         quint64(visualizacao),
                                 quint64(comando), quint64(especial)};
}

// The block of a login insert or update: its first value, the texts, then the masks.
std::vector<valorParametro> valoresLogin(const valorParametro &primeiro, const QString &lognome,
                                         const QString &logemail, const QString &logsenha,
                                         uint64_t visualizacao, uint64_t comando, uint64_t especial)
{
    // primeiro must come numbered 0, since the others are fixed at 1 to 6. It is the login text on
    // insert and the numeric id on update, which is why the formats differ in their first letter
    // alone: ssssLLL and UsssLLL.
    return {primeiro,          {lognome, 1}, {logemail, 2}, {logsenha, 3},
            {visualizacao, 4}, {comando, 5}, {especial, 6}};
}

// The pending record of a request with a list: its leading values, then each item.
template <typename T>
QVariantList comItens(QVariantList guardados, const QList<T> &itens)
{
    // guardados is a copy, so the caller's list stays as it was. Leading value 7 with items 10 and
    // 11 gives 7, 10, 11; an empty list gives just the leading values.
    for (const T &item : itens)
        guardados.append(item);
    return guardados;
}

} // namespace

void tcpClient::inserirNota(QObject *solicitante, uint32_t veioid, QString nota)
{
    logRequisicao(Q_FUNC_INFO);
    // Checked before anything is built, so a refused note leaves no request behind.
    if (!temPermissaoComando(PermComando::InserirNota))
        return;
    // A note of 600 characters goes out as its first 511, leaving room for the closing zero; a
    // shorter one is unchanged. The empty QVariant means that no parameters are kept for the
    // answer.
    enviarRequisicao(Comando::InserirNota, QVariant(), solicitante, "Us",
                     {{veioid, 0}, {nota.left(MAX_CARACTERES_NOTA), 1}});
}

void tcpClient::getNotas(QObject *solicitante, uint32_t veioid, uint32_t quantidade)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::GetNotas, QVariant(), solicitante, "UU",
                     {{veioid, 0}, {quantidade, 1}});
}

void tcpClient::inserirLogin(QObject *solicitante, QString loglogin, QString lognome,
                             QString logemail, QString logsenha, uint64_t visualizacao,
                             uint64_t comando, uint64_t especial)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(
        Comando::InserirLogin,
        registroLogin({loglogin}, lognome, logemail, logsenha, visualizacao, comando, especial),
        solicitante, "ssssLLL",
        valoresLogin({loglogin, 0}, lognome, logemail, logsenha, visualizacao, comando, especial));
}

void tcpClient::alterarSenha(QObject *solicitante, QString senhaAtual, QString senhaNova)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::AlterarSenha, QVariant(), solicitante, "ss",
                     {{senhaAtual, 0}, {senhaNova, 1}});
}

void tcpClient::excluirLogin(QObject *solicitante, uint32_t logoid)
{
    // The id is passed twice: in the record kept for the answer, and as the value sent.
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirLogin, QVariantList{logoid}, solicitante, logoid);
}

void tcpClient::getLogins(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetLogins, solicitante);
}

void tcpClient::atualizarLogin(QObject *solicitante, uint32_t logoid, QString lognome,
                               QString logemail, QString logsenha, uint64_t visualizacao,
                               uint64_t comando, uint64_t especial)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(
        Comando::AtualizarLogin,
        registroLogin({logoid}, lognome, logemail, logsenha, visualizacao, comando, especial),
        solicitante, "UsssLLL",
        valoresLogin({logoid, 0}, lognome, logemail, logsenha, visualizacao, comando, especial));
}

void tcpClient::associarLoginVeiculos(QObject *solicitante, uint32_t logoid,
                                      QList<uint32_t> lstVeioid)
{
    logRequisicao(Q_FUNC_INFO);
    // The record starts with the login id and the vehicles follow from index 1, so a reader must
    // take the first entry apart from the rest.
    enviarIdEVeiculos(Comando::AssociarLoginVeiculos, solicitante, logoid, lstVeioid,
                      comItens({logoid}, lstVeioid));
}

void tcpClient::getAssociacaoLoginVeiculo(QObject *solicitante, uint32_t logoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetAssociacaoLoginVeiculo, QVariantList{logoid}, solicitante,
                 logoid);
}

void tcpClient::setPermissaoEspecial(QObject *solicitante, uint64_t especial)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::SetPermissaoEspecial, QVariant(), solicitante, "L", {{especial, 0}});
}

// --- IP-restriction profiles

void tcpClient::getLoginsRestricao(QObject *solicitante, uint32_t peroid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetLoginsRestricao, QVariant(), solicitante, peroid);
}

void tcpClient::getPerfilRestricao(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetPerfilRestricao, solicitante);
}

void tcpClient::getIpsRestricao(QObject *solicitante, uint32_t peroid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetIpsRestricao, QVariant(), solicitante, peroid);
}

void tcpClient::insertUpdatePerfilRestracaoIP(QObject *solicitante, uint32_t peroid, QString nome,
                                              QList<QString> ips)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    // Each address is an element with its own numbering, hence position 0 every time. qAsConst
    // keeps the loop from detaching the list.
    for (const QString &ip : qAsConst(ips))
        array.adicionar_elemento("s", {{ip, 0}});
    // The array must be closed before comoParametro uses it below. A negative result ends the
    // method here, so a profile is not saved with part of its addresses.
    if (array.finalizar_array() < 0) {
        TCP_LOG(SDebug::Rede | SDebug::Erros,
                " %d endereços não cabem em um pacote; nada enviado.\n", int(ips.size()));
        avisarNaoEnviado(
            tr("%1 endereços não cabem em um pacote: nada foi enviado.").arg(ips.size()));
        return;
    }
    // The closed array travels as the third value, x, at position 2. In the record the addresses
    // also start at index 2, after the id and the name: two addresses make four entries.
    enviarRequisicao(Comando::InsertUpdatePerfilRestracaoIP, comItens({peroid, nome}, ips),
                     solicitante, "Usx", {{peroid, 0}, {nome, 1}, array.comoParametro(2)});
}

void tcpClient::setLoginsRestricao(QObject *solicitante, uint32_t peroid, QList<uint32_t> logoids)
{
    logRequisicao(Q_FUNC_INFO);
    // The helper is the one used for vehicles, but the list here holds login ids; it takes an id
    // and a list of numbers in both cases.
    enviarIdEVeiculos(Comando::SetLoginsRestricao, solicitante, peroid, logoids,
                      comItens({peroid}, logoids));
}

void tcpClient::removePerfilRestricao(QObject *solicitante, uint32_t peroid)
{
    requisicaoId(Q_FUNC_INFO, Comando::RemovePerfilRestricao, QVariant(), solicitante, peroid);
}
