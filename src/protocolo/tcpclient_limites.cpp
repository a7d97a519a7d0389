// tcpClient: requests refused for their size.
#include "protocolo/tcpclient.h"

#include "comum/comando.h"
#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "protocolo/comandos.h"
#include "protocolo/montadorarray.h"

void tcpClient::avisarNaoEnviado(const QString &motivo)
{
    Notificador::aviso(tr("Requisição não enviada"), motivo);
}

QString tcpClient::descricaoRequisicao(uint16_t nrComando)
{
    // Requests whose description names an answer, or none at all, are named here.
    switch (nrComando) {
    case Comando::AssociarVeiculosGruposVeiculos:
        return tr("Associação de veículos a grupo de veículos");
    case Comando::AssociarGruposVeiculosLogin:
        return tr("Associação de grupos de veículos a login");
    case Comando::SetLoginsRestricao:
        return tr("Associação de logins a perfil de restrição");
    case Comando::AssociarMotoristasVeiculo:
        return tr("Embarque de motoristas");
    case Comando::EmbarcarRota:
        return tr("Embarque de rota");
    case Comando::DesembarcarRota:
        return tr("Desembarque de rota");
    case Comando::EmbarqueLayoutRotograma:
        return tr("Embarque de layout de rotograma falado");
    case Comando::DesembarqueLayoutRotograma:
        return tr("Desembarque de layout de rotograma falado");
    case Comando::ListVeiculosPanicoTeste:
        return tr("Lista de veículos em teste de pânico");
    default:
        break;
    }
    if (comandos::temDescricao(nrComando))
        return comandos::getDescricaoComando(nrComando).remove(QChar(0x00AD));
    return tr("Comando %1").arg(nrComando);
}

bool tcpClient::listaCabe(montadorArray &array, int quantidade, uint16_t nrComando)
{
    if (array.finalizar_array() >= 0)
        return true;
    VELTO_LOG(SDebug::Rede | SDebug::Erros, " %u: %d itens não cabem em um pacote; nada enviado.\n",
              unsigned(nrComando), quantidade);
    avisarNaoEnviado(
        tr("%1: a lista tem %2 itens, mais do que cabe em uma requisição. Nada foi enviado.")
            .arg(descricaoRequisicao(nrComando))
            .arg(quantidade));
    return false;
}

void tcpClient::avisarRequisicaoGrande(uint16_t nrComando)
{
    avisarNaoEnviado(tr("%1: a requisição não cabe em um pacote. Nada foi enviado.")
                         .arg(descricaoRequisicao(nrComando)));
}
