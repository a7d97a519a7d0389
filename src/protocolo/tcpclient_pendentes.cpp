#include "protocolo/tcpclient.h"

#include "comum/sdebug.h"

// Requests whose command families this build does not hold yet. Each is logged and
// nothing is sent: no ticket is taken, so no answer is ever awaited for it.

void tcpClient::alteraRegraTempoDirecao(QObject *, int, stTempoDirecaoRegra *)
{
    VELTO_LOG("tcpClient::alteraRegraTempoDirecao", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::alteraRegraTempoDirecaoAtiva(QObject *, stTempoDirecaoRegra *)
{
    VELTO_LOG("tcpClient::alteraRegraTempoDirecaoAtiva", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::alterarSenha(QObject *, QString, QString)
{
    VELTO_LOG("tcpClient::alterarSenha", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::apagaFrases(QObject *, int32_t)
{
    VELTO_LOG("tcpClient::apagaFrases", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::apagaJustificativas(QObject *, int32_t)
{
    VELTO_LOG("tcpClient::apagaJustificativas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::associarGruposVeiculosLogin(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::associarGruposVeiculosLogin", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::associarLoginVeiculos(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::associarLoginVeiculos", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::associarMotoristasVeiculo(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::associarMotoristasVeiculo", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::associarPontoAreaGrupoRotograma(QObject *, uint32_t, QList<uint32_t>,
                                                QList<uint32_t>, QList<uint32_t>, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::associarPontoAreaGrupoRotograma", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::associarVeiculosGruposVeiculos(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::associarVeiculosGruposVeiculos", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::atualizaFrases(QObject *, int32_t, QString, QString, QString)
{
    VELTO_LOG("tcpClient::atualizaFrases", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizaJustificativas(QObject *, int32_t, QString)
{
    VELTO_LOG("tcpClient::atualizaJustificativas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizaMacroAjuste(QObject *, int32_t, int32_t, QDateTime, int32_t, int32_t,
                                    int32_t, int32_t)
{
    VELTO_LOG("tcpClient::atualizaMacroAjuste", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizarArea(QObject *, uint32_t, QString, QList<ponto>, bool, uint32_t)
{
    VELTO_LOG("tcpClient::atualizarArea", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizarGrupoVeiculos(QObject *, QString, uint64_t)
{
    VELTO_LOG("tcpClient::atualizarGrupoVeiculos", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizarLayoutTeclado(QObject *, uint32_t, QString, QStringList, QStringList,
                                       QStringList)
{
    VELTO_LOG("tcpClient::atualizarLayoutTeclado", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizarLogin(QObject *, uint32_t, QString, QString, QString, uint64_t, uint64_t,
                               uint64_t)
{
    VELTO_LOG("tcpClient::atualizarLogin", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizarPontoReferencia(QObject *, uint32_t, QString, QString, double, double,
                                         double, double, QString, uint8_t)
{
    VELTO_LOG("tcpClient::atualizarPontoReferencia", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizarRota2(QObject *, uint32_t, QString, uint32_t, QList<ponto>)
{
    VELTO_LOG("tcpClient::atualizarRota2", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizarTecladoPWX7(QObject *, uint32_t, QString, QString)
{
    VELTO_LOG("tcpClient::atualizarTecladoPWX7", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::autenticacaoAreaOnline(QObject *)
{
    VELTO_LOG("tcpClient::autenticacaoAreaOnline", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::autenticacaoAreaSetas(QObject *)
{
    VELTO_LOG("tcpClient::autenticacaoAreaSetas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::blockLayoutKB70(QObject *, uint32_t, uint8_t)
{
    VELTO_LOG("tcpClient::blockLayoutKB70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::buscaMacroAjusteTempoDirecao(QObject *, int32_t, QDateTime, QDateTime)
{
    VELTO_LOG("tcpClient::buscaMacroAjusteTempoDirecao", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::buscarVeiculosEmbarcadosPWX7(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::buscarVeiculosEmbarcadosPWX7", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::carregaFrases(QObject *, QString)
{
    VELTO_LOG("tcpClient::carregaFrases", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarFilhosGruposVeiculos(QObject *, uint32_t, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::carregarFilhosGruposVeiculos", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculos(QObject *, uint64_t)
{
    VELTO_LOG("tcpClient::carregarGrupoVeiculos", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculosLogin(QObject *, uint64_t)
{
    VELTO_LOG("tcpClient::carregarGrupoVeiculosLogin", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculosRegra1(QObject *, int32_t)
{
    VELTO_LOG("tcpClient::carregarGrupoVeiculosRegra1", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculosRegra2(QObject *, int32_t)
{
    VELTO_LOG("tcpClient::carregarGrupoVeiculosRegra2", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculosSelecionadosLogin(QObject *, uint64_t)
{
    VELTO_LOG("tcpClient::carregarGrupoVeiculosSelecionadosLogin", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::carregarJustificativas(QObject *)
{
    VELTO_LOG("tcpClient::carregarJustificativas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarVeiculosGruposVeiculos(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::carregarVeiculosGruposVeiculos", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::carregarVeiculosGruposVeiculosSelecionados(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::carregarVeiculosGruposVeiculosSelecionados", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::checkLoginsAntesDeExcluir(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::checkLoginsAntesDeExcluir", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::decodificaSenha(QObject *, uint32_t, QString)
{
    VELTO_LOG("tcpClient::decodificaSenha", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::decodificaSenhaHZL745(QObject *, uint32_t, QString)
{
    VELTO_LOG("tcpClient::decodificaSenhaHZL745", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::decodificaSenhaPWX7(QObject *, uint32_t, QString)
{
    VELTO_LOG("tcpClient::decodificaSenhaPWX7", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::decodificaSenhaTRAKON(QObject *, uint32_t, QString)
{
    VELTO_LOG("tcpClient::decodificaSenhaTRAKON", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::delLayoutAvl(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::delLayoutAvl", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::delLayoutKb70(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::delLayoutKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::delMacroKb70(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::delMacroKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::delRotasEmbarcadas(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::delRotasEmbarcadas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::desassociarMotoristasVeiculo(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::desassociarMotoristasVeiculo", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarAcaoEmbarcada(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::desembarcarAcaoEmbarcada", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarGrupo(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::desembarcarGrupo", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarGrupoAreasQZT(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::desembarcarGrupoAreasQZT", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarGrupoPontosMulti(QObject *, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::desembarcarGrupoPontosMulti", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarLayoutAcaoEmbarcadaKRV410(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::desembarcarLayoutAcaoEmbarcadaKRV410", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarLayoutAvl(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::desembarcarLayoutAvl", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarLayoutGrupoAreasQzt(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::desembarcarLayoutGrupoAreasQzt", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarLayoutGrupoPonto(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::desembarcarLayoutGrupoPonto", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarLayoutKb70(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::desembarcarLayoutKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarLayoutMacro(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::desembarcarLayoutMacro", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarLayoutPWX7(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::desembarcarLayoutPWX7", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarRota(QObject *, uint32_t, const QList<uint32_t> &)
{
    VELTO_LOG("tcpClient::desembarcarRota", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::desembarcarSequenciaMacroKb70(QObject *, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::desembarcarSequenciaMacroKb70", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::disparoAudioQzt(QObject *, uint32_t, uint16_t)
{
    VELTO_LOG("tcpClient::disparoAudioQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarcarAcaoEmbarcada(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarAcaoEmbarcada", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarcarGrupo(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarGrupo", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarcarGrupoAreasQzt(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarGrupoAreasQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarcarGrupoPontosMulti(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::embarcarGrupoPontosMulti", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarcarLayoutAcaoEmbarcadaKRV410(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarLayoutAcaoEmbarcadaKRV410", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::embarcarLayoutAvl(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarLayoutAvl", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarcarLayoutGrupoAreasQzt(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarLayoutGrupoAreasQzt", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::embarcarLayoutGrupoPonto(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarLayoutGrupoPonto", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarcarLayoutKb70(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarLayoutKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarcarLayoutMacro(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarLayoutMacro", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarcarLayoutTeclado(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarLayoutTeclado", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarcarRota(QObject *, uint32_t, const QList<uint32_t> &)
{
    VELTO_LOG("tcpClient::embarcarRota", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarcarSequenciaMacroKb70(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::embarcarSequenciaMacroKb70", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::embarcarSequenciaPontosQzt(QObject *, uint32_t, QByteArray, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarSequenciaPontosQzt", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::embarcarTecladoPWX7(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::embarcarTecladoPWX7", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::embarqueLayoutRotograma(QObject *, uint16_t, uint32_t, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::embarqueLayoutRotograma", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::enviarFormularioAvl(QObject *, uint32_t, uint8_t)
{
    VELTO_LOG("tcpClient::enviarFormularioAvl", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::enviarFormularioMacroKb70(QObject *, uint32_t, uint32_t, uint32_t, QString)
{
    VELTO_LOG("tcpClient::enviarFormularioMacroKb70", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::enviarFormularioVLQR(QObject *, uint32_t, uint32_t, QString)
{
    VELTO_LOG("tcpClient::enviarFormularioVLQR", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirAcaoEmbarcada(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirAcaoEmbarcada", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirAcaoEmbarcadaKRV410(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirAcaoEmbarcadaKRV410", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::excluirArea(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirArea", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirAreaCircular(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirAreaCircular", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirAreaQzt(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirAreaQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirCadastroMotorista(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirCadastroMotorista", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirGrupo(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirGrupo", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirGrupoAreasQzt(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirGrupoAreasQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirGrupoMotorista(QObject *, int32_t, int32_t, QDateTime)
{
    VELTO_LOG("tcpClient::excluirGrupoMotorista", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirGrupoVeiculos(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirGrupoVeiculos", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirLayoutAcaoEmbarcadaKRV410(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirLayoutAcaoEmbarcadaKRV410", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::excluirLayoutGrupoAreasQzt(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirLayoutGrupoAreasQzt", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::excluirLayoutGrupoPonto(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirLayoutGrupoPonto", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirLayoutMacro(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirLayoutMacro", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirLayoutTeclado(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirLayoutTeclado", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirLayoutTecladoPWX7(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirLayoutTecladoPWX7", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirLogin(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirLogin", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirMacroAjuste(QObject *, int32_t, int32_t, int32_t)
{
    VELTO_LOG("tcpClient::excluirMacroAjuste", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirPontoReferencia(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirPontoReferencia", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirRota(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirRota", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirSequenciaMacroKb70(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::excluirSequenciaMacroKb70", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::exibirSenhaMotorista(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::exibirSenhaMotorista", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::fusoHorarioKB70(QObject *, uint32_t, int32_t)
{
    VELTO_LOG("tcpClient::fusoHorarioKB70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::fusoHorarioPWX7(QObject *, uint32_t, int32_t)
{
    VELTO_LOG("tcpClient::fusoHorarioPWX7", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::gerarContraSenhaHZL745(QObject *, uint32_t, QString, uint32_t, QVector<int32_t>,
                                       QVector<int32_t>)
{
    VELTO_LOG("tcpClient::gerarContraSenhaHZL745", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::gerarContraSenhaTRAKON(QObject *, uint32_t, QString, uint32_t, QVector<int32_t>,
                                       QVector<int32_t>)
{
    VELTO_LOG("tcpClient::gerarContraSenhaTRAKON", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getAcaoEmbarcadaAtualKRV410(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::getAcaoEmbarcadaAtualKRV410", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getAcaoEmbarcadaDetalheKRV410(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getAcaoEmbarcadaDetalheKRV410", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getAcaoEmbarcadaKRV410(QObject *)
{
    VELTO_LOG("tcpClient::getAcaoEmbarcadaKRV410", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getAreaCircular(QObject *)
{
    VELTO_LOG("tcpClient::getAreaCircular", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getAreaMinima(QObject *)
{
    VELTO_LOG("tcpClient::getAreaMinima", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getAreaSetas(QObject *, uint32_t, uint8_t)
{
    VELTO_LOG("tcpClient::getAreaSetas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getAreasQzt(QObject *)
{
    VELTO_LOG("tcpClient::getAreasQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getAreasQztGrupo(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getAreasQztGrupo", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getAssociacaoLoginVeiculo(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getAssociacaoLoginVeiculo", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getAusencias(QObject *, int32_t, QDate, QDate)
{
    VELTO_LOG("tcpClient::getAusencias", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getConfigGrupoAreasQzt(QObject *)
{
    VELTO_LOG("tcpClient::getConfigGrupoAreasQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getConfigGrupoPonto(QObject *)
{
    VELTO_LOG("tcpClient::getConfigGrupoPonto", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getContraSenhaKRV410(QObject *, uint32_t, uint8_t, uint8_t, uint8_t, QString)
{
    VELTO_LOG("tcpClient::getContraSenhaKRV410", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDadosMotoristas(QObject *)
{
    VELTO_LOG("tcpClient::getDadosMotoristas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDetalheLayoutAvl(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getDetalheLayoutAvl", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDetalheLayoutGrupoAreasQzt(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getDetalheLayoutGrupoAreasQzt", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getDetalheLayoutGrupoPonto(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getDetalheLayoutGrupoPonto", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getDetalheLayoutKb70(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getDetalheLayoutKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDetalheMacroKb70(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getDetalheMacroKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDetalheMotorista(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getDetalheMotorista", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDetalheSequenciaMacroKb70(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getDetalheSequenciaMacroKb70", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getDetalhesAcaoEmbarcada(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getDetalhesAcaoEmbarcada", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDetalhesLayoutMacro(QObject *, uint32_t, QString)
{
    VELTO_LOG("tcpClient::getDetalhesLayoutMacro", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDetalhesLayoutPWX7(QObject *, uint32_t, QString)
{
    VELTO_LOG("tcpClient::getDetalhesLayoutPWX7", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDetalhesLayoutTeclado(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getDetalhesLayoutTeclado", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getFeriados(QObject *)
{
    VELTO_LOG("tcpClient::getFeriados", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getFiliais(QObject *)
{
    VELTO_LOG("tcpClient::getFiliais", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getGrupo(QObject *)
{
    VELTO_LOG("tcpClient::getGrupo", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getGrupoAreasQzt(QObject *)
{
    VELTO_LOG("tcpClient::getGrupoAreasQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getGrupoMotoristas(QObject *)
{
    VELTO_LOG("tcpClient::getGrupoMotoristas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getGruposFeriados(QObject *)
{
    VELTO_LOG("tcpClient::getGruposFeriados", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getIpsRestricao(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getIpsRestricao", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getJustificativasAusencia(QObject *)
{
    VELTO_LOG("tcpClient::getJustificativasAusencia", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutAcaoEmbarcadaAtualKRV410(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getLayoutAcaoEmbarcadaAtualKRV410", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutAcaoEmbarcadaDetalheKRV410(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getLayoutAcaoEmbarcadaDetalheKRV410", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutAcaoEmbarcadaKRV410(QObject *)
{
    VELTO_LOG("tcpClient::getLayoutAcaoEmbarcadaKRV410", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutAtual(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getLayoutAtual", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutAtualAvl(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getLayoutAtualAvl", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutAtualKb70(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getLayoutAtualKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutAtualPWX7(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getLayoutAtualPWX7", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutAvl(QObject *)
{
    VELTO_LOG("tcpClient::getLayoutAvl", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutGruposPontoAtual(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getLayoutGruposPontoAtual", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutKb70(QObject *)
{
    VELTO_LOG("tcpClient::getLayoutKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutMacro(QObject *)
{
    VELTO_LOG("tcpClient::getLayoutMacro", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutPWX7(QObject *)
{
    VELTO_LOG("tcpClient::getLayoutPWX7", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutRotograma(QObject *, int32_t, int32_t)
{
    VELTO_LOG("tcpClient::getLayoutRotograma", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutTeclado(QObject *)
{
    VELTO_LOG("tcpClient::getLayoutTeclado", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutVLQRAtual(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getLayoutVLQRAtual", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutsGrupoAreasQzt(QObject *)
{
    VELTO_LOG("tcpClient::getLayoutsGrupoAreasQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLayoutsGrupoPonto(QObject *)
{
    VELTO_LOG("tcpClient::getLayoutsGrupoPonto", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getListaMotoristas(QObject *)
{
    VELTO_LOG("tcpClient::getListaMotoristas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getListaPosImagem(QObject *, uint32_t, QString, QString, uint32_t)
{
    VELTO_LOG("tcpClient::getListaPosImagem", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLogins(QObject *)
{
    VELTO_LOG("tcpClient::getLogins", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLoginsRestricao(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getLoginsRestricao", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMacroKb70Atual(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::getMacroKb70Atual", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMensagemAudioQzt(QObject *)
{
    VELTO_LOG("tcpClient::getMensagemAudioQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMensagensKB70(QObject *)
{
    VELTO_LOG("tcpClient::getMensagensKB70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMotorista(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::getMotorista", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMotoristaGrupo(QObject *, int32_t, int32_t)
{
    VELTO_LOG("tcpClient::getMotoristaGrupo", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMotoristasEmbarcados(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getMotoristasEmbarcados", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getNotas(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::getNotas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getPerfilRestricao(QObject *)
{
    VELTO_LOG("tcpClient::getPerfilRestricao", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getPontoReferencia(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getPontoReferencia", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getPontosArea(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getPontosArea", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getPontosGrupo(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getPontosGrupo", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getPontosReferenciaEmbarcadosQzt(QObject *)
{
    VELTO_LOG("tcpClient::getPontosReferenciaEmbarcadosQzt", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::getPontosRota(QObject *, uint32_t, bool)
{
    VELTO_LOG("tcpClient::getPontosRota", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getRelatoriosTDgerados(QObject *)
{
    VELTO_LOG("tcpClient::getRelatoriosTDgerados", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getRotasEmbarcadas(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getRotasEmbarcadas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getRotinasAgendadas(QObject *)
{
    VELTO_LOG("tcpClient::getRotinasAgendadas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getRotogramaEmbarque(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::getRotogramaEmbarque", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getSenhaMotoPadrao(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::getSenhaMotoPadrao", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getSequenciaMacroKb70(QObject *)
{
    VELTO_LOG("tcpClient::getSequenciaMacroKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getTDRegras(QObject *)
{
    VELTO_LOG("tcpClient::getTDRegras", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getTempoDirecaoRegras(QObject *)
{
    VELTO_LOG("tcpClient::getTempoDirecaoRegras", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getTiposTempoDirecao(QObject *)
{
    VELTO_LOG("tcpClient::getTiposTempoDirecao", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getUltimaImagem(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::getUltimaImagem", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::iniOperacaoSequenciamentoMacroKb70(QObject *, uint32_t, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::iniOperacaoSequenciamentoMacroKb70", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::insAcaoEmbarcada(QObject *, uint32_t, QString, int, QString, QString, int, QString,
                                 QString, int, QString, QString, int, QString, QString)
{
    VELTO_LOG("tcpClient::insAcaoEmbarcada", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insAcaoEmbarcadaKRV410(QObject *, uint32_t, QString, uint16_t, QString, QString)
{
    VELTO_LOG("tcpClient::insAcaoEmbarcadaKRV410", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insConfigGrupoAreasQzt(QObject *, QString)
{
    VELTO_LOG("tcpClient::insConfigGrupoAreasQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insConfigGrupoPonto(QObject *, QString)
{
    VELTO_LOG("tcpClient::insConfigGrupoPonto", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insLayoutAcaoEmbarcadaKRV410(QObject *, uint32_t, QString, QString)
{
    VELTO_LOG("tcpClient::insLayoutAcaoEmbarcadaKRV410", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::insLayoutAvl(QObject *, uint32_t, QString, QStringList)
{
    VELTO_LOG("tcpClient::insLayoutAvl", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insLayoutGrupoAreasQzt(QObject *, uint32_t, QString, QList<uint32_t>,
                                       QList<uint16_t>)
{
    VELTO_LOG("tcpClient::insLayoutGrupoAreasQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insLayoutGrupoPonto(QObject *, uint32_t, QString, QList<uint32_t>, QList<uint16_t>)
{
    VELTO_LOG("tcpClient::insLayoutGrupoPonto", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insLayoutKb70(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::insLayoutKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insLayoutMacro(QObject *, uint32_t, QString, QString)
{
    VELTO_LOG("tcpClient::insLayoutMacro", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insMacroKb70(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::insMacroKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insereAtualizaGrupoFeriado(QObject *, int, int, QString, QList<stFeriado> *)
{
    VELTO_LOG("tcpClient::insereAtualizaGrupoFeriado", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::insereMacroAjuste(QObject *, QDateTime, int32_t, int32_t, int32_t, int32_t)
{
    VELTO_LOG("tcpClient::insereMacroAjuste", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insereRegraTempoDirecao(QObject *, int, stTempoDirecaoRegra *)
{
    VELTO_LOG("tcpClient::insereRegraTempoDirecao", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirArea(QObject *, QString, QList<ponto>, bool, uint32_t)
{
    VELTO_LOG("tcpClient::inserirArea", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirAtualizaRotinaAgendada(QObject *, int, stRotinaAgendada *)
{
    VELTO_LOG("tcpClient::inserirAtualizaRotinaAgendada", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::inserirAtualizarAreaCircular(QObject *, uint32_t, QString, QString, double, double,
                                             uint32_t, bool, uint32_t)
{
    VELTO_LOG("tcpClient::inserirAtualizarAreaCircular", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::inserirAtualizarAreaComDescricao(QObject *, uint32_t, QString, QString,
                                                 QList<ponto>, bool, uint32_t)
{
    VELTO_LOG("tcpClient::inserirAtualizarAreaComDescricao", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::inserirAtualizarAreaQzt(QObject *, uint32_t, QString, QString, double, double,
                                        double, double, bool, uint32_t)
{
    VELTO_LOG("tcpClient::inserirAtualizarAreaQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirAtualizarMotorista(QObject *, uint32_t, QString, uint8_t, QString, uint8_t,
                                          QString, QString, QString, QString, QString, uint32_t,
                                          uint32_t, uint64_t, uint32_t, uint32_t, uint32_t,
                                          QByteArray, uint8_t, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::inserirAtualizarMotorista", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::inserirAtualizarSeta(QObject *, uint32_t, uint8_t, QList<areaSeta> &)
{
    VELTO_LOG("tcpClient::inserirAtualizarSeta", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirGrupoAreasQzt(QObject *, uint32_t, QString, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::inserirGrupoAreasQzt", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirGrupoVeiculos(QObject *, QString, uint64_t)
{
    VELTO_LOG("tcpClient::inserirGrupoVeiculos", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirLogin(QObject *, QString, QString, QString, QString, uint64_t, uint64_t,
                             uint64_t)
{
    VELTO_LOG("tcpClient::inserirLogin", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirPontoReferencia(QObject *, QString, QString, double, double, double, double,
                                       QString, uint8_t)
{
    VELTO_LOG("tcpClient::inserirPontoReferencia", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirRota2(QObject *, QString, uint32_t, QList<ponto>, bool)
{
    VELTO_LOG("tcpClient::inserirRota2", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insertGrupoRegra(QObject *, int32_t, int32_t)
{
    VELTO_LOG("tcpClient::insertGrupoRegra", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insertUpdatePerfilRestracaoIP(QObject *, uint32_t, QString, QList<QString>)
{
    VELTO_LOG("tcpClient::insertUpdatePerfilRestracaoIP", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::iuGrupoRotograma(QObject *, uint16_t, uint32_t, uint32_t, QString, uint32_t)
{
    VELTO_LOG("tcpClient::iuGrupoRotograma", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::iuLayoutRotograma(QObject *, uint16_t, uint32_t, QString)
{
    VELTO_LOG("tcpClient::iuLayoutRotograma", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::manipularGrupoPontoAlvo(QObject *, uint32_t, QString, QList<uint32_t>, uint8_t)
{
    VELTO_LOG("tcpClient::manipularGrupoPontoAlvo", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::relatorioMensagens(QObject *, uint32_t, QString, QString, uint16_t)
{
    VELTO_LOG("tcpClient::relatorioMensagens", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::relatorioOperacao(QObject *, uint32_t, QString, QString, uint16_t)
{
    VELTO_LOG("tcpClient::relatorioOperacao", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::removePerfilRestricao(QObject *, uint32_t)
{
    VELTO_LOG("tcpClient::removePerfilRestricao", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::requisitarImagem(QObject *, uint32_t, uint32_t, uint8_t, uint8_t, uint8_t, uint8_t,
                                 uint8_t)
{
    VELTO_LOG("tcpClient::requisitarImagem", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::salvarEditarExcluirAusencia(QObject *, int32_t, int32_t, int32_t, int32_t, QDate,
                                            QDate)
{
    VELTO_LOG("tcpClient::salvarEditarExcluirAusencia", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::salvarEditarGrupoMotorista(QObject *, int32_t, int32_t, QString, QDateTime)
{
    VELTO_LOG("tcpClient::salvarEditarGrupoMotorista", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::senhaOffline(QObject *, uint32_t, QString)
{
    VELTO_LOG("tcpClient::senhaOffline", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setAcoesRotograma(QObject *, uint32_t, acoesEmbarcadas &)
{
    VELTO_LOG("tcpClient::setAcoesRotograma", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setGrupoMotorista(QObject *, uint32_t, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::setGrupoMotorista", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setLoginsRestricao(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG("tcpClient::setLoginsRestricao", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setPermissaoEspecial(QObject *, uint64_t)
{
    VELTO_LOG("tcpClient::setPermissaoEspecial", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setRotasEmbarcadas(QObject *, uint32_t, char *, uint32_t, uint8_t, uint8_t)
{
    VELTO_LOG("tcpClient::setRotasEmbarcadas", SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setTipoTempoDirecaoMacroKb70(QObject *, int, int)
{
    VELTO_LOG("tcpClient::setTipoTempoDirecaoMacroKb70", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::trocarRotaVeiculoOperacao(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG("tcpClient::trocarRotaVeiculoOperacao", SDebug::Rede,
              " indisponivel: nada enviado\n");
}

void tcpClient::uploadSequenciaMacroKb70(QObject *, QList<uint32_t>, QByteArray)
{
    VELTO_LOG("tcpClient::uploadSequenciaMacroKb70", SDebug::Rede, " indisponivel: nada enviado\n");
}
