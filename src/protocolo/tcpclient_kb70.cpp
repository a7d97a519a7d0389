/*
 * Sends the requests for the KB70 terminal's macros, layouts and macro sequences. Saving a macro
 * or a layout takes just its id: the content is read from m_conf at that moment, turned into array
 * rows, and sent only if the finished array fits. Requests aimed at a list of vehicles have that
 * list built by shared helpers, and the sequence upload sends the file's bytes right after its
 * packet. Before the requests that act on a vehicle, some methods also check the vehicle, the hour
 * range or the operator's permission, and leave without sending if a check fails.
 */
#include "protocolo/tcpclient.h"

#include "comum/permissoes.h"
#include "dados/dadoslayoutkb70.h"
#include "dados/dadosmacrokb70.h"
#include "protocolo/elementoskb70.h"
#include "protocolo/montadorarray.h"
#include "protocolo/tcpclientlog.h"
#include "sessao/cliconf.h"

#include <algorithm>

// Requests of the KB70 macros, layouts and macro sequences family.

namespace {

// The terminal keeps whole hours, from 12 behind to 12 ahead of UTC.
constexpr int32_t FUSO_MINIMO = -12;
constexpr int32_t FUSO_MAXIMO = 12;

// Name and position must both match: an entry with the main menu's name at another position is an
// ordinary entry, and is neither accepted as first nor removed.
bool ehEntradaPrincipal(const dadosLayoutKb70Menu &entrada)
{
    return entrada.getNome() == QLatin1String(entradaLayoutKb70::NOME_PRINCIPAL)
           && entrada.getPos() == entradaLayoutKb70::POSICAO_PRINCIPAL;
}

// The terminal opens the layout at its main-menu entry, so it travels first. When the
// first entry is not the main menu, every main-menu entry found elsewhere is dropped and a
// new one, leading to the initial macro, goes in front. The store keeps its rows as they are.
QList<dadosLayoutKb70Menu> entradasComPrincipal(const dadosLayoutKb70 &layout,
                                                const dadosMacroKb70 &inicial)
{
    // This is a copy, so the removal and insertion below change just what is sent.
    QList<dadosLayoutKb70Menu> entradas = layout.getMenus();
    // A correct first entry returns the list as it is, even if another main-menu entry follows
    // later. The isEmpty test has to come first, since first() must not be called on an empty
    // list.
    if (!entradas.isEmpty() && ehEntradaPrincipal(entradas.first()))
        return entradas;
    // remove_if keeps the remaining entries in order. With P as a main-menu entry, [A, P, B]
    // becomes [A, B] here and [new P, A, B] after the insertion.
    entradas.erase(std::remove_if(entradas.begin(), entradas.end(), ehEntradaPrincipal),
                   entradas.end());
    // The initial macro's id is passed twice, as the entry's own macro and as the one it leads to.
    // A layout without entries ends up with this single one, so the result is never empty.
    entradas.prepend(dadosLayoutKb70Menu(
        layout.getLttdoid(), inicial.getMttdoid(), QLatin1String(entradaLayoutKb70::NOME_PRINCIPAL),
        entradaLayoutKb70::POSICAO_PRINCIPAL, inicial.getMttdoid(), 0, 1, 0, 0));
    return entradas;
}

} // namespace

// --- macros

void tcpClient::insMacroKb70(QObject *solicitante, uint32_t mttdoid)
{
    logRequisicao(Q_FUNC_INFO);
    // The macro is taken from the store by id, so edits have to be in m_conf before this call; the
    // caller passes no content.
    const dadosMacroKb70 macro = m_conf->getMacroKb70(mttdoid);
    const QList<dadosMacroKb70Campo> campos = macro.getCampos();
    montadorArray array;
    for (const dadosMacroKb70Campo &campo : campos) {
        // One row for each field, in the store's order. The letters follow the four values one by
        // one, so a new column needs its letter, its value and the next index together.
        array.adicionar_elemento("HuHu", {{campo.getTipo(), 0},
                                          {campo.getFuncao(), 1},
                                          {campo.getColuna(), 2},
                                          {campo.getObrigatorio(), 3}});
        TCP_LOG(SDebug::Rede, " dttdtipo=%d dttdfuncao=%d dttdcoluna=%d dttdobrigatorio=%d\n",
                int(campo.getTipo()), int(campo.getFuncao()), int(campo.getColuna()),
                int(campo.getObrigatorio()));
    }
    // Runs for a macro without fields as well, since the array is finished before the two packet
    // forms are told apart. On failure nothing leaves, and the operator is told how many fields
    // there were.
    if (array.finalizar_array() < 0) {
        TCP_LOG(SDebug::Rede | SDebug::Erros, " %d campos não cabem em um pacote; nada enviado.\n",
                int(campos.size()));
        avisarNaoEnviado(
            tr("O formulário tem %1 campos, mais do que cabe em um pacote: nada foi enviado.")
                .arg(campos.size()));
        return;
    }
    // A macro without fields sends no array at all.
    if (campos.isEmpty())
        enviarRequisicao(
            Comando::InsMacroKb70, mttdoid, solicitante, "Usss",
            {{mttdoid, 0}, {macro.getNome(), 1}, {macro.getConteudo(), 2}, {macro.getMacro(), 3}});
    else
        enviarRequisicao(Comando::InsMacroKb70, mttdoid, solicitante, "Usssx",
                         {{mttdoid, 0},
                          {macro.getNome(), 1},
                          {macro.getConteudo(), 2},
                          {macro.getMacro(), 3},
                          array.comoParametro(4)});
}

void tcpClient::delMacroKb70(QObject *solicitante, uint32_t mttdoid)
{
    // The macro id is used twice, as the record's value and as the parameter sent.
    requisicaoId(Q_FUNC_INFO, Comando::DelMacroKb70, mttdoid, solicitante, mttdoid);
}

void tcpClient::getDetalheMacroKb70(QObject *solicitante, uint32_t mttdoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetDetalheMacroKb70, mttdoid, solicitante, mttdoid);
}

void tcpClient::getMacroKb70Atual(QObject *solicitante, uint32_t mttdoid, uint32_t veioid)
{
    logRequisicao(Q_FUNC_INFO);
    // The vehicle stays in the record: the main window fills the form window with it.
    enviarRequisicao(Comando::GetMacroKb70Atual, veioid, solicitante, "UU",
                     {{mttdoid, 0}, {veioid, 1}});
}

// The form's text goes last, after three ids: vehicle, macro and form. The block starts with the
// vehicle, unlike that of getMacroKb70Atual, which starts with the macro.
void tcpClient::enviarFormularioMacroKb70(QObject *solicitante, uint32_t veioid, uint32_t mttdoid,
                                          uint32_t idFormulario, QString texto)
{
    logRequisicao(Q_FUNC_INFO);
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    enviarRequisicao(Comando::EnviarFormularioMacroKb70, veioid, solicitante, "UUUs",
                     {{veioid, 0}, {mttdoid, 1}, {idFormulario, 2}, {texto, 3}});
}

void tcpClient::getMensagensKB70(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetMensagensKB70, solicitante);
}

void tcpClient::fusoHorarioKB70(QObject *solicitante, uint32_t veioid, int32_t horas)
{
    logRequisicao(Q_FUNC_INFO);
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // Both limits are included: -12 and 12 pass, 13 does not. A refused value is written to the
    // log without a warning to the operator. An accepted negative offset such as -3 is sent as
    // 0xFFFFFFFD.
    if (horas < FUSO_MINIMO || horas > FUSO_MAXIMO) {
        TCP_LOG(SDebug::Rede | SDebug::Erros, " fuso de %d horas fora da faixa; nada enviado.\n",
                int(horas));
        return;
    }
    // The offset travels as the 32 bits of its two's complement.
    enviarRequisicao(Comando::FusoHorarioKB70, QVariant(), solicitante, "UU",
                     {{veioid, 0}, {horas, 1}});
}

// --- layouts

void tcpClient::insLayoutKb70(QObject *solicitante, uint32_t lttdoid)
{
    logRequisicao(Q_FUNC_INFO);
    // The layout and the initial macro both come from m_conf, so they have to be up to date there
    // before the call. The initial macro serves only if the main-menu entry has to be created.
    const dadosLayoutKb70 layout = m_conf->getLayoutKb70(lttdoid);
    const QList<dadosLayoutKb70Menu> entradas
        = entradasComPrincipal(layout, m_conf->getMacroKb70Inicial());
    montadorArray array;
    // The rows keep the order of entradas, which is what puts the main menu first in the packet.
    for (const dadosLayoutKb70Menu &e : entradas) {
        // The layout's own id is not repeated in the rows, since parameter 0 of the packet carries
        // it for all of them.
        array.adicionar_elemento("UsuUHuUu", {{e.getMttdoid(), 0},
                                              {e.getNome(), 1},
                                              {e.getPos(), 2},
                                              {e.getMttdoidProx(), 3},
                                              {e.getAtalho(), 4},
                                              {e.getTipo(), 5},
                                              {e.getProxDefault(), 6},
                                              {e.getEnviar(), 7}});
        TCP_LOG(SDebug::Rede, "%s \n", entradaLayoutKb70::linhaLog(e).constData());
    }
    // The number reported counts the entries to be sent, not those stored: a layout with 20
    // entries and no main menu is reported with 21.
    if (array.finalizar_array() < 0) {
        TCP_LOG(SDebug::Rede | SDebug::Erros,
                " %d entradas não cabem em um pacote; nada enviado.\n", int(entradas.size()));
        avisarNaoEnviado(
            tr("O layout tem %1 entradas, mais do que cabe em um pacote: nada foi enviado.")
                .arg(entradas.size()));
        return;
    }
    // The whole packet must also fit its 16-bit length; enviarRequisicao refuses it otherwise.
    enviarRequisicao(Comando::InsLayoutKb70, lttdoid, solicitante, "Usx",
                     {{lttdoid, 0}, {layout.getNome(), 1}, array.comoParametro(2)});
}

void tcpClient::delLayoutKb70(QObject *solicitante, uint32_t lttdoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::DelLayoutKb70, lttdoid, solicitante, lttdoid);
}

void tcpClient::getLayoutKb70(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetLayoutKb70, solicitante);
}

void tcpClient::getDetalheLayoutKb70(QObject *solicitante, uint32_t lttdoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetDetalheLayoutKb70, lttdoid, solicitante, lttdoid);
}

void tcpClient::embarcarLayoutKb70(QObject *solicitante, uint32_t veioid, uint32_t lttdoid)
{
    // The vehicle goes first and the layout is parameter 1, the reverse of the group layouts'
    // block. The record keeps neither.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::EmbarcarLayoutKb70, QVariant(), solicitante,
                           veioid, "UU", {lttdoid, 1});
}

void tcpClient::desembarcarLayoutKb70(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::DesembarcarLayoutKb70, veioid, solicitante, veioid);
}

void tcpClient::getLayoutAtualKb70(QObject *solicitante, uint32_t veioid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetLayoutAtualKb70, veioid, solicitante, veioid);
}

void tcpClient::blockLayoutKB70(QObject *solicitante, uint32_t lttdoid, uint8_t travado)
{
    logRequisicao(Q_FUNC_INFO);
    // travado is sent as the caller gave it, not reduced to 0 or 1, and only the layout id is kept
    // in the record.
    enviarRequisicao(Comando::BlockLayoutKB70, lttdoid, solicitante, "Uc",
                     {{lttdoid, 0}, {travado, 1}});
}

// --- macro sequences

void tcpClient::uploadSequenciaMacroKb70(QObject *solicitante, QList<uint32_t> veioids,
                                         QByteArray arquivo)
{
    montadorArray array;
    // The helper fills the array from the vehicle list; when it reports failure, neither the
    // packet nor the file is sent.
    if (!montarArrayVeiculos(array, veioids, Comando::UploadSequenciaMacroKb70))
        return;
    // The record keeps the vehicles in the order given, and neither the file nor its size.
    QVariantList guardados;
    guardados.reserve(veioids.size());
    for (const uint32_t veioid : qAsConst(veioids))
        guardados.append(veioid);
    // The length is taken once and used for both the announcement and the sending, so the two
    // cannot differ.
    const auto tamanho = uint32_t(arquivo.size());
    // The result matters here: if the packet did not go out, the file's bytes would reach the
    // server with no header before them and be read as something else.
    if (!enviarRequisicao(Comando::UploadSequenciaMacroKb70, guardados, solicitante, "Ux",
                          {{tamanho, 0}, array.comoParametro(1)}))
        return;
    // The file follows the packet, its length announced by parameter 0.
    if (tamanho > 0)
        enviar(reinterpret_cast<const uint8_t *>(arquivo.constData()), tamanho);
}

void tcpClient::getSequenciaMacroKb70(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetSequenciaMacroKb70, solicitante);
}

void tcpClient::getDetalheSequenciaMacroKb70(QObject *solicitante, uint32_t sqmoid)
{
    TCP_LOG(SDebug::Rede, " %s\n", "getDetalheSequenciaMacroKb70()");
    // The sequence id is kept in the record and sent as the one parameter.
    enviarRequisicao(Comando::GetDetalheSequenciaMacroKb70, sqmoid, solicitante, "U",
                     {{sqmoid, 0}});
}

void tcpClient::excluirSequenciaMacroKb70(QObject *solicitante, uint32_t sqmoid)
{
    TCP_LOG(SDebug::Rede, " %s\n", "excluirSequenciaMacroKb70()");
    enviarRequisicao(Comando::ExcluirSequenciaMacroKb70, sqmoid, solicitante, "U", {{sqmoid, 0}});
}

void tcpClient::embarcarSequenciaMacroKb70(QObject *solicitante, uint32_t sqmoid,
                                           QList<uint32_t> veioids)
{
    logRequisicao(Q_FUNC_INFO);
    // No record is passed to the helper, unlike in the vehicle-group requests, so its default
    // applies.
    enviarIdEVeiculos(Comando::EmbarcarSequenciaMacroKb70, solicitante, sqmoid, veioids);
}

void tcpClient::desembarcarSequenciaMacroKb70(QObject *solicitante, QList<uint32_t> veioids)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    // No sequence id is sent: the vehicles alone say where to remove it, so the array is parameter
    // 0 and the whole content of the packet.
    if (!montarArrayVeiculos(array, veioids, Comando::DesembarcarSequenciaMacroKb70))
        return;
    enviarRequisicao(Comando::DesembarcarSequenciaMacroKb70, QVariant(), solicitante, "x",
                     {array.comoParametro(0)});
}

void tcpClient::iniOperacaoSequenciamentoMacroKb70(QObject *solicitante, uint32_t veioid,
                                                   uint32_t rotoid, uint32_t sqmoid)
{
    logRequisicao(Q_FUNC_INFO);
    // The permission is tested first, so without it the vehicle check does not run. Either refusal
    // ends the method with nothing sent.
    if (!temPermissaoComando(PermComando::Operacao) || !veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // Vehicle, route and sequence go in the order of the arguments; only the vehicle was checked,
    // so a 0 in either of the others is sent as it is.
    enviarRequisicao(Comando::IniOperacaoSequenciamentoMacroKb70, QVariant(), solicitante, "UUU",
                     {{veioid, 0}, {rotoid, 1}, {sqmoid, 2}});
}
