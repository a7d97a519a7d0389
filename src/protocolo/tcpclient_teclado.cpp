/*
 * Sends the requests that create, list, delete, load into a vehicle and remove keyboard layouts,
 * for two families with separate commands. Simple requests are delegated to requisicaoVazia,
 * requisicaoId, requisicaoVeiculo or requisicaoVeiculoValor, according to whether they carry
 * nothing, one id, a vehicle, or a vehicle and one value. Requests with more parameters log
 * themselves and call enviarRequisicao with a format and a list numbered from 0. Many also pass a
 * layout or vehicle id as a separate value beside the parameters, to be kept for whoever handles
 * the answer.
 */
#include "protocolo/tcpclient.h"

#include "protocolo/tcpclientlog.h"

#include <vector>

// Requests of the KB60 and PWX7 keyboard layouts and the terminal messages.

namespace {

// A KB60 layout's texts: 15 messages, 15 defect texts, 5 pre-configured texts.
constexpr int MENSAGENS_KB60 = 15;
constexpr int DEFEITOS_KB60 = 15;
constexpr int PRECONFIGURADOS_KB60 = 5;
// The id, the name, then the 35 texts.
constexpr char FORMATO_LAYOUT_KB60[] = "Ussssssssssssssssssssssssssssssssssss";
// The report's dates travel as texts of at most 511 characters.
constexpr int TAM_MAX_DATA = 511;

// Appends exactly 'quantidade' texts of the list, empty where the list falls short.
void acrescentarTextos(std::vector<valorParametro> &valores, const QStringList &textos,
                       int quantidade)
{
    // The id is the vector's size before the insertion, so it equals the position the text will
    // take. This holds only while the vector has no gaps, which is why the layout's id and name
    // must be in it before the first call.
    for (int i = 0; i < quantidade; ++i)
        valores.emplace_back(i < textos.size() ? textos.at(i) : QString(), uint8_t(valores.size()));
}

} // namespace

// --- KB60 layouts and terminal messages

void tcpClient::atualizarLayoutTeclado(QObject *solicitante, uint32_t lateoid, QString latenome,
                                       QStringList lstlatemens, QStringList lstlatedef,
                                       QStringList lstlatepreconf)
{
    logRequisicao(Q_FUNC_INFO);
    // A layout always carries its 35 texts: a short list is completed with empty texts, so
    // that the server never sees a layout with its groups shifted.
    if (lstlatemens.size() < MENSAGENS_KB60 || lstlatedef.size() < DEFEITOS_KB60
        || lstlatepreconf.size() < PRECONFIGURADOS_KB60)
        TCP_LOG(SDebug::Rede, " textos do layout completados: %d, %d, %d\n",
                int(lstlatemens.size()), int(lstlatedef.size()), int(lstlatepreconf.size()));
    std::vector<valorParametro> valores;
    // One slot per format letter; sizeof also counts the closing zero, hence the minus one.
    valores.reserve(sizeof FORMATO_LAYOUT_KB60 - 1);
    valores.emplace_back(lateoid, 0);
    valores.emplace_back(latenome, 1);
    // The three groups must be appended in this order, since only the position tells them apart.
    // With ids 0 and 1 taken, messages get 2 to 16, defect texts 17 to 31 and pre-configured texts
    // 32 to 36. Texts beyond a group's count are left out, so a long list cannot push the next
    // group along either.
    acrescentarTextos(valores, lstlatemens, MENSAGENS_KB60);
    acrescentarTextos(valores, lstlatedef, DEFEITOS_KB60);
    acrescentarTextos(valores, lstlatepreconf, PRECONFIGURADOS_KB60);
    enviarRequisicao(Comando::AtualizarLayoutTeclado, QVariantList{lateoid}, solicitante,
                     FORMATO_LAYOUT_KB60, valores);
}

void tcpClient::excluirLayoutTeclado(QObject *solicitante, uint32_t lateoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirLayoutTeclado, QVariantList{lateoid}, solicitante,
                 lateoid);
}

void tcpClient::getLayoutTeclado(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetLayoutTeclado, solicitante);
}

void tcpClient::getDetalhesLayoutTeclado(QObject *solicitante, uint32_t lateoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetDetalhesLayoutTeclado, QVariantList{lateoid}, solicitante,
                 lateoid);
}

void tcpClient::embarcarLayoutTeclado(QObject *solicitante, uint32_t veioid, uint32_t lateoid)
{
    // The vehicle is parameter 0 and the layout parameter 1. An empty QVariant takes the place of
    // the kept value, so neither id is stored through it.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::EmbarcarLayoutTeclado, QVariant(), solicitante,
                           veioid, "UU", {lateoid, 1});
}

void tcpClient::getLayoutAtual(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::GetLayoutAtual, QVariant(), solicitante, veioid);
}

void tcpClient::relatorioMensagens(QObject *solicitante, uint32_t veioid, QString dtIni,
                                   QString dtFim, uint16_t quantidade)
{
    logRequisicao(Q_FUNC_INFO);
    // Without a vehicle there is no report to ask for, so the method leaves before anything is
    // built or sent.
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // The letters are the vehicle id, the 16-bit quantity and the two dates. left() returns a
    // shorter text unchanged, so only dates above the limit are affected; their content is not
    // checked here.
    enviarRequisicao(Comando::RelatorioMensagens, QVariantList{veioid}, solicitante, "Uhss",
                     {{veioid, 0},
                      {quantidade, 1},
                      {dtIni.left(TAM_MAX_DATA), 2},
                      {dtFim.left(TAM_MAX_DATA), 3}});
}

// --- PWX7 layouts

void tcpClient::atualizarTecladoPWX7(QObject *solicitante, uint32_t lateoid, QString latenome,
                                     QString lstlatemens)
{
    logRequisicao(Q_FUNC_INFO);
    // Here the messages are already one single text, sent as received, so there is no list to
    // complete as in atualizarLayoutTeclado.
    enviarRequisicao(Comando::AtualizarTecladoPWX7, QVariantList{lateoid}, solicitante, "Uss",
                     {{lateoid, 0}, {latenome, 1}, {lstlatemens, 2}});
}

void tcpClient::getLayoutPWX7(QObject *solicitante)
{
    logRequisicao(Q_FUNC_INFO);
    // An empty list is passed as the kept value, where the bare requests of the session pass none
    // at all.
    enviarVazia(Comando::GetLayoutPWX7, solicitante, QVariantList());
}

void tcpClient::getDetalhesLayoutPWX7(QObject *solicitante, uint32_t oid, QString nome)
{
    logRequisicao(Q_FUNC_INFO);
    // The name is only kept, for the window that reads the answer.
    enviarRequisicao(Comando::GetDetalhesLayoutPWX7, QVariantList{oid, nome}, solicitante, "U",
                     {{oid, 0}});
}

void tcpClient::excluirLayoutTecladoPWX7(QObject *solicitante, uint32_t lateoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirLayoutTecladoPWX7, QVariantList{lateoid}, solicitante,
                 lateoid);
}

void tcpClient::buscarVeiculosEmbarcadosPWX7(QObject *solicitante, uint32_t lateoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::BuscarVeiculosEmbarcadosPWX7, QVariantList{lateoid},
                 solicitante, lateoid);
}

void tcpClient::embarcarTecladoPWX7(QObject *solicitante, uint32_t veioid, uint32_t lateoid)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::EmbarcarTecladoPWX7, QVariant(), solicitante,
                           veioid, "UU", {lateoid, 1});
}

void tcpClient::desembarcarLayoutPWX7(QObject *solicitante, uint32_t veioid)
{
    // Only the vehicle travels, with no layout id. It is also passed as the kept value, unlike in
    // getLayoutAtualPWX7, which passes an empty one.
    requisicaoVeiculo(Q_FUNC_INFO, Comando::DesembarcarLayoutPWX7, veioid, solicitante, veioid);
}

void tcpClient::fusoHorarioPWX7(QObject *solicitante, uint32_t veioid, int32_t fuso)
{
    // The letter i goes with a signed value, so an offset below zero can be passed as it is.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::FusoHorarioPWX7, QVariant(), solicitante, veioid,
                           "Ui", {fuso, 1});
}

void tcpClient::getLayoutAtualPWX7(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::GetLayoutAtualPWX7, QVariant(), solicitante, veioid);
}
