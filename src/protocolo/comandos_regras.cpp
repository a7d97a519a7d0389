/*
 * Turns the server's answers about alert rules into changes of the local store and into signals. A
 * list handler reads the complete answer into memory first and touches the store only when reading
 * returned 0, inside one transaction. The short-answer handlers write nothing here: they take the
 * answer off the connection and emit signals carrying the request's ticket. Five device lines
 * share one set of handlers, and the answer's command code picks the line's row in a table.
 * Replacing links depends on the rules already stored, because those tell which old links belong
 * to the line.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/listaresposta.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QPair>
#include <QSet>
#include <QVector>

#include <cstring>
#include <iterator>

// Answers of the alert-rule family. Rule lists and link lists reach the local store through
// the session model; the short answers only announce themselves, and the session model's
// reply slots update the store from what the request recorded.

namespace {

constexpr uint8_t TIPO_GERAL = 1;
constexpr uint8_t TIPO_KRV410 = 2;
// Rules that an older server stored as KRV410's second model; the KRV410 editor lists them.
constexpr uint8_t TIPO_KRV410_ANTIGO = 6;

// Sizes the condition and action buffers, which lerRegras keeps on the stack. They are read back
// as terminated strings, so at most 4095 characters fit beside the terminator.
constexpr size_t TAM_CONDICAO = 4096;

// One line of the Dlx family: the codes of its answers, the device type its rules are stored
// with, and its announcements.
struct linhaDlx
{
    // Each code is its own column, so a lookup names the column of its operation through a member
    // pointer and compares only that one.
    uint16_t listar;
    uint16_t vinculos;
    uint16_t inserir;
    uint16_t excluir;
    uint16_t atualizar;
    uint16_t associar;
    uint8_t tipo;
    // Only the insertion signal takes an extra uint32_t, the id the server gave the new rule; the
    // others carry just the ticket.
    void (comandos::*inserirOk)(uint32_t, uint16_t);
    void (comandos::*excluirOk)(uint16_t);
    void (comandos::*atualizarOk)(uint16_t);
    void (comandos::*associarOk)(uint16_t);
    void (comandos::*vinculosOk)(uint16_t);
};

// The rows are filled by position, and neighbouring columns share a type, so two swapped codes or
// signals would still compile. The link list's code comes second but its signal comes last. The
// last row is also the fallback of linhaDoCodigo, so a row added after it would become the answer
// for unmatched codes.
const linhaDlx LINHAS_DLX[] = {
    {Comando::GetEventosEntidadeDlx, Comando::GetAssociacaoEventoVeiculoDlx,
     Comando::InserirEventoDlx, Comando::ExcluirEventoDlx, Comando::AtualizarEventoDlx,
     Comando::AssociarEventoVeiculosDlx, 4, &comandos::inserirEventoDlxOk,
     &comandos::excluirEventoDlxOk, &comandos::atualizarEventoDlxOk,
     &comandos::associarEventoVeiculoDlxOk, &comandos::getAssociacaoEventoVeiculoDlxOk},
    {Comando::GetEventosEntidadeMotos, Comando::GetAssociacaoEventoVeiculoMotos,
     Comando::InserirEventoMotos, Comando::ExcluirEventoMotos, Comando::AtualizarEventoMotos,
     Comando::AssociarEventoVeiculosMotos, 7, &comandos::inserirEventoMotosOk,
     &comandos::excluirEventoMotosOk, &comandos::atualizarEventoMotosOk,
     &comandos::associarEventoVeiculoMotosOk, &comandos::getAssociacaoEventoVeiculoMotosOk},
    {Comando::GetEventosEntidadeQuirandela, Comando::GetAssociacaoEventoVeiculoQuirandela,
     Comando::InserirEventoQuirandela, Comando::ExcluirEventoQuirandela,
     Comando::AtualizarEventoQuirandela, Comando::AssociarEventoVeiculosQuirandela, 8,
     &comandos::inserirEventoQuirandelaOk, &comandos::excluirEventoQuirandelaOk,
     &comandos::atualizarEventoQuirandelaOk, &comandos::associarEventoVeiculoQuirandelaOk,
     &comandos::getAssociacaoEventoVeiculoQuirandelaOk},
    {Comando::GetEventosEntidadeBramolixLight, Comando::GetAssociacaoEventoVeiculoBramolixLight,
     Comando::InserirEventoBramolixLight, Comando::ExcluirEventoBramolixLight,
     Comando::AtualizarEventoBramolixLight, Comando::AssociarEventoVeiculosBramolixLight, 9,
     &comandos::inserirEventoBramolixLightOk, &comandos::excluirEventoBramolixLightOk,
     &comandos::atualizarEventoBramolixLightOk, &comandos::associarEventoVeiculoBramolixLightOk,
     &comandos::getAssociacaoEventoVeiculoBramolixLightOk},
    {Comando::GetEventosEntidadeKorvanCaminhoneiro,
     Comando::GetAssociacaoEventoVeiculoKorvanCaminhoneiro,
     Comando::InserirEventoKorvanCaminhoneiro, Comando::ExcluirEventoKorvanCaminhoneiro,
     Comando::AtualizarEventoKorvanCaminhoneiro, Comando::AssociarEventoVeiculosKorvanCaminhoneiro,
     10, &comandos::inserirEventoKorvanCaminhoneiroOk, &comandos::excluirEventoKorvanCaminhoneiroOk,
     &comandos::atualizarEventoKorvanCaminhoneiroOk,
     &comandos::associarEventoVeiculoKorvanCaminhoneiroOk,
     &comandos::getAssociacaoEventoVeiculoKorvanCaminhoneiroOk},
};

// The line whose code for the operation is the answer's, among Dlx, Motos, Quirandela and
// BramolixLight in that order; any other code is KorvanCaminhoneiro's.
const linhaDlx &linhaDoCodigo(uint16_t nrComando, uint16_t linhaDlx::*operacao)
{
    // With five rows ultima is 4, so the loop compares rows 0 to 3 and the last row is returned
    // without comparison.
    const size_t ultima = std::size(LINHAS_DLX) - 1;
    for (size_t i = 0; i < ultima; ++i) {
        // Looking up ExcluirEventoQuirandela in the excluir column, for example, stops at i = 2
        // and gives the row with type 8.
        if (LINHAS_DLX[i].*operacao == nrComando)
            return LINHAS_DLX[i];
    }
    return LINHAS_DLX[ultima];
}

// A rule copied out of the character buffers, which are reused for the next item of the answer.
struct regraLida
{
    uint32_t eveoid;
    QString condicao;
    QString acao;
    QString login;
    QString fuso;
};

} // namespace

// --- lists

int32_t comandos::lerRegras(tcpClient *origem, const char *metodo, uint8_t tpEquipamento)
{
    uint32_t eveoid = 0;
    char condicao[TAM_CONDICAO];
    char acao[TAM_CONDICAO];
    char login[TAM_TEXTO];
    char fuso[TAM_TEXTO];
    // Rules are gathered here and stored after the read, so an answer that fails halfway leaves
    // the store as it was.
    QVector<regraLida> regras;
    const int32_t resultado = listaResposta::ler(
        origem, metodo, {eveoid, condicao, acao, login, fuso},
        [&] {
            // A field left unfilled must read as 0 or empty, not as the previous item's value.
            // Clearing the first character is enough, since the texts are read up to their
            // terminator.
            eveoid = 0;
            condicao[0] = acao[0] = login[0] = fuso[0] = '\0';
        },
        [&](int32_t) {
            // An id of 0 means none was received. Only this item is dropped; the rest are still
            // stored and the answer still counts as read.
            if (eveoid == 0) {
                VELTO_LOG_EM(metodo, SDebug::Rede, "%s\n", " alerta sem id ignorado");
                return;
            }
            // The values follow the field order of regraLida. Four of them are QString, so the
            // compiler would not notice an exchange.
            regras.append({eveoid, QString::fromLatin1(condicao), QString::fromLatin1(acao),
                           QString::fromLatin1(login), QString::fromLatin1(fuso)});
        });
    if (resultado != 0)
        return resultado;

    // Rules the answer no longer lists stay: a list only adds and updates.
    m_conf->openSqliteTransaction();
    // The type is stored with each rule because lerVinculosRegras later finds a line's rules by
    // it.
    for (const regraLida &r : qAsConst(regras))
        m_conf->insEvento(r.eveoid, r.condicao, r.acao, r.login, tpEquipamento, r.fuso);
    m_conf->commitSqliteTransaction();
    return 0;
}

// A link list is the whole of its line's links: the links of the line's rules, and of the
// rules it names, are replaced by it, and the other lines' links are left alone. Reloading a
// list therefore never doubles its links.
int32_t comandos::lerVinculosRegras(tcpClient *origem, const char *metodo,
                                    const QList<uint8_t> &tiposDaLinha)
{
    uint32_t eveoid = 0;
    uint32_t veioid = 0;
    QVector<QPair<uint32_t, uint32_t>> vinculos;
    const int32_t resultado = listaResposta::ler(
        origem, metodo, {eveoid, veioid},
        [&] {
            eveoid = 0;
            veioid = 0;
        },
        [&](int32_t) {
            // A link needs both ids, so one that lacks either is skipped without failing the list.
            if (eveoid == 0 || veioid == 0) {
                VELTO_LOG_EM(metodo, SDebug::Rede, " vínculo incompleto ignorado (%u, %u)\n",
                             eveoid, veioid);
                return;
            }
            vinculos.append({eveoid, veioid});
        });
    if (resultado != 0)
        return resultado;

    // A set, because a rule may be both stored and named by several links, yet its links need
    // removing only once.
    QSet<uint32_t> regrasDaLinha;
    for (const uint8_t tipo : tiposDaLinha) {
        // Stored rules count even if the answer does not mention them: that is how a rule that
        // lost its last link on the server gets cleared. An empty list therefore clears the links
        // of all the stored rules of these types.
        const QList<QStringList> regras = m_conf->getEventos(tipo);
        // The first row holds the column names.
        for (int i = 1; i < regras.size(); ++i)
            regrasDaLinha.insert(regras.at(i).value(0).toUInt());
    }
    // Covers rules that have links in the answer but are not stored under these types, for
    // instance because their rule list has not been read yet.
    for (const auto &vinculo : qAsConst(vinculos))
        regrasDaLinha.insert(vinculo.first);

    m_conf->openSqliteTransaction();
    // Removal has to come before insertion, or it would erase the new links. With rules 5 and 8
    // stored and links (5, 100) and (9, 101) received, the links of 5, 8 and 9 are removed and the
    // two received are inserted, leaving 8 with none.
    for (const uint32_t regra : qAsConst(regrasDaLinha))
        m_conf->remEvento_veiculo(regra);
    for (const auto &vinculo : qAsConst(vinculos))
        m_conf->insEvento_veiculo(vinculo.first, vinculo.second);
    m_conf->commitSqliteTransaction();
    return 0;
}

int32_t comandos::ack_getEventosEntidade(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getEventosEntidade()");
    // Q_FUNC_INFO is passed along so that the shared reader's log lines name this handler. Unlike
    // the link lists, a rule list emits no signal here.
    return lerRegras(origem, Q_FUNC_INFO, TIPO_GERAL);
}

int32_t comandos::ack_getEventosEntidadeKRV410(tcpClient *origem, uint16_t nrComando,
                                               uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getEventosEntidadeKRV410()");
    return lerRegras(origem, Q_FUNC_INFO, TIPO_KRV410);
}

int32_t comandos::ack_getEventosEntidadeDlx(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getEventosEntidadeDlx()");
    // The code decides the stored type: GetEventosEntidadeMotos gives 7, and a code matching none
    // of the first four rows gives 10.
    return lerRegras(origem, Q_FUNC_INFO, linhaDoCodigo(nrComando, &linhaDlx::listar).tipo);
}

int32_t comandos::ack_getAssociacaoEventoVeiculo(tcpClient *origem, uint16_t nrComando,
                                                 uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAssociacaoEventoVeiculo()");
    const int32_t resultado = lerVinculosRegras(origem, Q_FUNC_INFO, {TIPO_GERAL});
    if (resultado != 0)
        return resultado;
    // Emitted after the commit, so a slot that reads the store finds the new links; a failed read
    // returns earlier and announces nothing.
    emit getAssociacaoEventoVeiculoOk(nrTicket);
    return 0;
}

int32_t comandos::ack_getAssociacaoEventoVeiculoKRV410(tcpClient *origem, uint16_t nrComando,
                                                       uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAssociacaoEventoVeiculoKRV410()");
    // Both types are given because KRV410's rules may be stored under either. With type 2 alone, a
    // type 6 rule missing from the answer would keep its old links.
    const int32_t resultado
        = lerVinculosRegras(origem, Q_FUNC_INFO, {TIPO_KRV410, TIPO_KRV410_ANTIGO});
    if (resultado != 0)
        return resultado;
    emit getAssociacaoEventoVeiculoKRV410Ok(nrTicket);
    return 0;
}

int32_t comandos::ack_getAssociacaoEventoVeiculoDlx(tcpClient *origem, uint16_t nrComando,
                                                    uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAssociacaoEventoVeiculoDlx()");
    // The lookup must use the link list's column: a code not found in the chosen column falls to
    // the last row, and the links of type 10 would be replaced instead.
    const linhaDlx &linha = linhaDoCodigo(nrComando, &linhaDlx::vinculos);
    const int32_t resultado = lerVinculosRegras(origem, Q_FUNC_INFO, {linha.tipo});
    if (resultado != 0)
        return resultado;
    // The parentheses are required, since a call binds tighter than the member pointer operator.
    Q_EMIT(this->*linha.vinculosOk)(nrTicket);
    return 0;
}

// --- short answers

int32_t comandos::aceitarRegraNova(tcpClient *origem, const char *metodo, uint16_t nrComando,
                                   uint16_t nrTicket,
                                   void (comandos::*inserida)(uint32_t, uint16_t))
{
    uint32_t eveoid = 0;
    const int32_t lidos = origem->parser({eveoid});
    // Without the id, or with the stream lost, neither signal goes out and the caller gets -1.
    if (lidos < 1 || origem->fluxoPerdido()) {
        VELTO_LOG_EM(metodo, SDebug::Rede, " erro ret = %d\n", lidos);
        return -1;
    }
    // The new rule's id is announced before the general acceptance, the reverse of the order in
    // aceitarAlteracaoRegra. Directly connected slots run in that order.
    emit(this->*inserida)(eveoid, nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int32_t comandos::aceitarAlteracaoRegra(tcpClient *origem, const char *metodo, uint16_t nrComando,
                                        uint16_t nrTicket, void (comandos::*alterada)(uint16_t))
{
    // Nothing in the answer's content is used: the ticket alone ties it to the change requested.
    // If the content cannot be discarded, the change is not announced.
    if (!descartarBloco(origem, metodo))
        return -1;
    emit comandoAceito(nrComando, nrTicket);
    emit(this->*alterada)(nrTicket);
    return 0;
}

int32_t comandos::ack_inserirEvento(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirEvento()");
    return aceitarRegraNova(origem, Q_FUNC_INFO, nrComando, nrTicket, &comandos::inserirEventoOk);
}

int32_t comandos::ack_inserirEventoDlx(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirEventoDlx()");
    // The row supplies the signal to emit, so an InserirEventoDlx answer ends in
    // inserirEventoDlxOk.
    return aceitarRegraNova(origem, Q_FUNC_INFO, nrComando, nrTicket,
                            linhaDoCodigo(nrComando, &linhaDlx::inserir).inserirOk);
}

int32_t comandos::ack_excluirEvento(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_excluirEvento()");
    return aceitarAlteracaoRegra(origem, Q_FUNC_INFO, nrComando, nrTicket,
                                 &comandos::excluirEventoOk);
}

int32_t comandos::ack_excluirEventoDlx(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_excluirEventoDlx()");
    // Looks in the excluir column and takes the deletion signal from the same row, keeping code
    // and signal of one line together.
    return aceitarAlteracaoRegra(origem, Q_FUNC_INFO, nrComando, nrTicket,
                                 linhaDoCodigo(nrComando, &linhaDlx::excluir).excluirOk);
}

int32_t comandos::ack_atualizarEvento(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_atualizarEvento()");
    return aceitarAlteracaoRegra(origem, Q_FUNC_INFO, nrComando, nrTicket,
                                 &comandos::atualizarEventoOk);
}

int32_t comandos::ack_atualizarEventoKRV410(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_atualizarEventoKRV410()");
    // Emits the same signal as ack_atualizarEvento; a listener can tell the two apart by the
    // command code in comandoAceito.
    return aceitarAlteracaoRegra(origem, Q_FUNC_INFO, nrComando, nrTicket,
                                 &comandos::atualizarEventoOk);
}

int32_t comandos::ack_atualizarEventoDlx(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_atualizarEventoDlx()");
    return aceitarAlteracaoRegra(origem, Q_FUNC_INFO, nrComando, nrTicket,
                                 linhaDoCodigo(nrComando, &linhaDlx::atualizar).atualizarOk);
}

int32_t comandos::ack_associarEventoVeiculo(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_associarEventoVeiculo()");
    // No link is written here: the signal carries only the ticket, not the rule or its vehicles.
    return aceitarAlteracaoRegra(origem, Q_FUNC_INFO, nrComando, nrTicket,
                                 &comandos::associarEventoVeiculoOk);
}

int32_t comandos::ack_associarEventoVeiculoDlx(tcpClient *origem, uint16_t nrComando,
                                               uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_associarEventoVeiculoDlx()");
    // As with the line's other short answers, the column searched must match the operation, or the
    // last row's signal would be emitted.
    return aceitarAlteracaoRegra(origem, Q_FUNC_INFO, nrComando, nrTicket,
                                 linhaDoCodigo(nrComando, &linhaDlx::associar).associarOk);
}
