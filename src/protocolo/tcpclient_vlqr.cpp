/*
 * Sends the requests for two families of vehicle layouts: saving, listing, deleting, loading into
 * a vehicle, removing from it, and sending a form. Requests with one id, one vehicle, or a vehicle
 * and one value go through the shared requisicao helpers, while longer ones assemble their
 * numbered parameters and call enviarRequisicao. The families differ in how a layout's content
 * travels: the macro layout sends one text, the AVL layout an array of texts. The forms differ
 * too, one being free text and the other a position in the layout.
 */
#include "protocolo/tcpclient.h"

#include "protocolo/montadorarray.h"
#include "protocolo/tcpclientlog.h"

// Requests of the VLQR and AVL layouts and forms family.

// --- VLQR macro layouts

// A content near 64 KiB leaves no room in the 16-bit packet: enviarRequisicao refuses it
// whole, before a ticket is taken or a byte goes out.
void tcpClient::insLayoutMacro(QObject *solicitante, uint32_t idLayout, QString nome,
                               QString conteudo)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::InsLayoutMacro, QVariantList{idLayout}, solicitante, "Uss",
                     {{idLayout, 0}, {nome, 1}, {conteudo, 2}});
}

void tcpClient::excluirLayoutMacro(QObject *solicitante, uint32_t idLayout)
{
    // The layout id is passed twice: first as the value kept for the answer, then as the request's
    // only parameter.
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirLayoutMacro, idLayout, solicitante, idLayout);
}

void tcpClient::getLayoutMacro(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetLayoutMacro, solicitante);
}

void tcpClient::getDetalhesLayoutMacro(QObject *solicitante, uint32_t idLayout, QString nome)
{
    logRequisicao(Q_FUNC_INFO);
    // The name stays in the pending record for the register that shows the content.
    enviarRequisicao(Comando::GetDetalhesLayoutMacro, QVariantList{idLayout, nome}, solicitante,
                     "U", {{idLayout, 0}});
}

void tcpClient::embarcarLayoutMacro(QObject *solicitante, uint32_t veioid, uint32_t idLayout)
{
    // Here the kept value is the layout and not the vehicle, whereas embarcarLayoutAvl keeps
    // neither. Code that reads the answer depends on which one was passed.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::EmbarcarLayoutMacro, idLayout, solicitante, veioid,
                           "UU", {idLayout, 1});
}

void tcpClient::enviarFormularioVLQR(QObject *solicitante, uint32_t veioid, uint32_t idLayout,
                                     QString texto)
{
    logRequisicao(Q_FUNC_INFO);
    // This request builds its own parameter list, so it makes the vehicle check itself before
    // sending.
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // The vehicle and layout ids come before the text, and the vehicle id is also the value kept
    // with the request.
    enviarRequisicao(Comando::EnviarFormularioVLQR, veioid, solicitante, "UUs",
                     {{veioid, 0}, {idLayout, 1}, {texto, 2}});
}

void tcpClient::getLayoutVLQRAtual(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::GetLayoutVLQRAtual, veioid, solicitante, veioid);
}

void tcpClient::desembarcarLayoutMacro(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::DesembarcarLayoutMacro, veioid, solicitante, veioid);
}

void tcpClient::getMensagensVLQR(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getMensagensVLQR()");
    enviarVazia(Comando::GetMensagensVLQR, solicitante);
}

// --- AVL layouts

void tcpClient::insLayoutAvl(QObject *solicitante, uint32_t idLayout, QString nome,
                             QStringList textos)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    // Stops at the end of the list or at TEXTOS_LAYOUT_AVL, whichever comes first, so extra texts
    // are not sent. A short list is not completed with empty texts, unlike the KB60 layout. Each
    // text is an element of its own, so its parameter id is 0 every time.
    for (int i = 0; i < textos.size() && i < TEXTOS_LAYOUT_AVL; ++i)
        array.adicionar_elemento("s", {{textos.at(i), 0}});
    // Size is checked once, when the array is closed. On a negative result the method leaves
    // before enviarRequisicao, so a layout is never sent with part of its texts.
    if (array.finalizar_array() < 0) {
        TCP_LOG(SDebug::Rede | SDebug::Erros, " textos do layout não cabem em um pacote; nada "
                                              "enviado.\n");
        return;
    }
    // The closed array counts as one parameter, letter x with id 2, after the layout's id and
    // name.
    enviarRequisicao(Comando::InsLayoutAvl, QVariant(), solicitante, "Usx",
                     {{idLayout, 0}, {nome, 1}, array.comoParametro(2)});
}

void tcpClient::delLayoutAvl(QObject *solicitante, uint32_t idLayout)
{
    requisicaoId(Q_FUNC_INFO, Comando::DelLayoutAvl, QVariantList{idLayout}, solicitante, idLayout);
}

void tcpClient::getLayoutAvl(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetLayoutAvl, solicitante);
}

void tcpClient::getDetalheLayoutAvl(QObject *solicitante, uint32_t idLayout)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetDetalheLayoutAvl, QVariantList{idLayout}, solicitante,
                 idLayout);
}

void tcpClient::embarcarLayoutAvl(QObject *solicitante, uint32_t veioid, uint32_t idLayout)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::EmbarcarLayoutAvl, QVariant(), solicitante, veioid,
                           "UU", {idLayout, 1});
}

void tcpClient::desembarcarLayoutAvl(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::DesembarcarLayoutAvl, veioid, solicitante, veioid);
}

void tcpClient::getLayoutAtualAvl(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::GetLayoutAtualAvl, veioid, solicitante, veioid);
}

// The form is the 0-based position of its text in the layout embarked in the vehicle.
void tcpClient::enviarFormularioAvl(QObject *solicitante, uint32_t veioid, uint8_t formulario)
{
    // One byte carries the position, so it ranges from 0 to 255: the first text is 0 and the third
    // is 2. It is not compared with the number of texts in the layout here.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::EnviarFormularioAvl, veioid, solicitante, veioid,
                           "Uu", {formulario, 1});
}
