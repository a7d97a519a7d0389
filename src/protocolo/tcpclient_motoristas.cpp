#include "protocolo/tcpclient.h"

#include "protocolo/tcpclientlog.h"

// Requests of the drivers family: the driver register, its branches and driver groups, and
// the drivers loaded into the terminals of the vehicles.

namespace {

// The moment a group was saved or deleted travels to the minute.
const QString FORMATO_DATA_GRUPO = QStringLiteral("yyyy-MM-dd hh:mm:00");

} // namespace

// --- driver register

void tcpClient::getFiltrosMotorista(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetFiltrosMotorista, solicitante);
}

void tcpClient::getListaMotoristas(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetListaMotoristas, solicitante);
}

void tcpClient::getFiliais(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetFiliais, solicitante);
}

void tcpClient::getGrupoMotoristas(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetGrupoMotoristas, solicitante);
}

void tcpClient::getDetalheMotorista(QObject *solicitante, uint32_t motooid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetDetalheMotorista, motooid, solicitante, motooid);
}

void tcpClient::excluirCadastroMotorista(QObject *solicitante, uint32_t motooid)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirCadastroMotorista, motooid, solicitante, motooid);
}

void tcpClient::exibirSenhaMotorista(QObject *solicitante, uint32_t motooid)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExibirSenhaMotorista, motooid, solicitante, motooid);
}

// The photo's size goes out twice, as a number and as the length of the bytes that follow
// it; a size that does not match the bytes would make the server read the wrong bytes, and
// one beyond the 16-bit length of a parameter cannot travel at all: either leaves nothing.
void tcpClient::inserirAtualizarMotorista(
    QObject *solicitante, uint32_t motooid, QString motonome, uint8_t mototp_mot,
    QString motodt_contratacao, uint8_t mototp_chave, QString motochave, QString mototp_cnh,
    QString motodt_cnhvenc, QString motofone, QString motocel, uint32_t motofilioid,
    uint32_t motomogroid, uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha,
    uint32_t tam_motofoto, QByteArray motofoto, uint8_t motoGenerico, uint32_t motopaisid,
    uint32_t inativacao)
{
    logRequisicao(Q_FUNC_INFO);
    if (tam_motofoto != uint32_t(motofoto.size())) {
        TCP_LOG(SDebug::Rede | SDebug::Erros,
                " Foto de %u bytes anunciada com %d bytes; nada enviado.\n", tam_motofoto,
                int(motofoto.size()));
        return;
    }
    enviarRequisicao(Comando::InserirAtualizarMotorista, motooid, solicitante,
                     "UsususssssUULUUUxuUU",
                     {{motooid, 0},
                      {motonome, 1},
                      {mototp_mot, 2},
                      {motodt_contratacao, 3},
                      {mototp_chave, 4},
                      {motochave, 5},
                      {mototp_cnh, 6},
                      {motodt_cnhvenc, 7},
                      {motofone, 8},
                      {motocel, 9},
                      {motofilioid, 10},
                      {motomogroid, 11},
                      {motochaveirooid, 12},
                      {motologin, 13},
                      {motosenha, 14},
                      {tam_motofoto, 15},
                      {motofoto.constData(), 16, tam_motofoto},
                      {motoGenerico, 17},
                      {motopaisid, 18},
                      {inativacao, 19}});
}

// --- drivers in the vehicles' terminals

// The vehicle's whole new list: an empty one empties the terminal.
void tcpClient::associarMotoristasVeiculo(QObject *solicitante, uint32_t veioid,
                                          QList<uint32_t> lstIds)
{
    logRequisicao(Q_FUNC_INFO);
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    enviarIdEVeiculos(Comando::AssociarMotoristasVeiculo, solicitante, veioid, lstIds, veioid);
}

void tcpClient::desassociarMotoristasVeiculo(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::DesassociarMotoristasVeiculo, veioid, solicitante,
                      veioid);
}

void tcpClient::getMotoristasEmbarcados(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::GetMotoristasEmbarcados, veioid, solicitante, veioid);
}

void tcpClient::getMotorista(QObject *solicitante, uint32_t veioid, uint32_t motologin)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::GetMotorista, QVariant(), solicitante, veioid,
                           "UU", {motologin, 1});
}

void tcpClient::getSenhaMotoPadrao(QObject *solicitante, uint32_t veioid, uint32_t nhistorico)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::GetSenhaMotoPadrao, veioid, solicitante, veioid,
                           "UU", {nhistorico, 1});
}

// --- driver groups

// The ids are signed where the windows keep them; their 32-bit patterns go out.
void tcpClient::salvarEditarGrupoMotorista(QObject *solicitante, int32_t idcliente, int32_t idgrupo,
                                           QString descricao, QDateTime data)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::SalvarEditarGrupoMotorista, QVariant(), solicitante, "UUss",
                     {{uint32_t(idcliente), 0},
                      {uint32_t(idgrupo), 1},
                      {descricao, 2},
                      {data.toString(FORMATO_DATA_GRUPO), 3}});
}

void tcpClient::excluirGrupoMotorista(QObject *solicitante, int32_t idcliente, int32_t grupo,
                                      QDateTime data)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(
        Comando::ExcluirGrupoMotorista, QVariant(), solicitante, "UUs",
        {{uint32_t(idcliente), 0}, {uint32_t(grupo), 1}, {data.toString(FORMATO_DATA_GRUPO), 2}});
}

void tcpClient::getMotoristaGrupo(QObject *solicitante, int32_t idgrupo, int32_t idcliente)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::GetMotoristaGrupo, QVariant(), solicitante, "UU",
                     {{uint32_t(idgrupo), 0}, {uint32_t(idcliente), 1}});
}

void tcpClient::getDadosMotoristas(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetDadosMotoristas, solicitante);
}

void tcpClient::setGrupoMotorista(QObject *solicitante, uint32_t motooid, uint32_t idGrupoOLD,
                                  uint32_t idGrupoNEW)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::SetGrupoMotorista, QVariant(), solicitante, "UUU",
                     {{motooid, 0}, {idGrupoOLD, 1}, {idGrupoNEW, 2}});
}
