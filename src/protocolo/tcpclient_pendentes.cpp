/*
 * Accepts calls, writes one fixed log line for each and returns at once. The bodies use no member
 * and read no argument, so the order of calls does not matter and a repeated call only adds
 * another log line. Parameters are unnamed because nothing reads them; C++ matches a definition to
 * its declaration by types, so a type changed in the class must change here too. With a void
 * return and solicitante untouched, the caller is not told that its request went nowhere.
 */
#include "protocolo/tcpclient.h"

#include "comum/sdebug.h"

// Requests whose command families this build does not hold yet. Each is logged and
// nothing is sent: no ticket is taken, so no answer is ever awaited for it.

void tcpClient::alteraRegraTempoDirecao(QObject *, int, stTempoDirecaoRegra *)
{
    // The message is a constant without any argument in it, so it cannot show which rule the
    // caller wanted to change.
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// The rule is neither read nor freed: a null pointer does no harm here, and ownership stays with
// the caller.
void tcpClient::alteraRegraTempoDirecaoAtiva(QObject *, stTempoDirecaoRegra *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Neither text is put in the log message. No change reaches the server, so a normal return must
// not be shown to the operator as success.
void tcpClient::alterarSenha(QObject *, QString, QString)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Returning does not mean the entry is gone: a window that drops the row at once would differ from
// what the server still holds.
void tcpClient::apagaFrases(QObject *, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::apagaJustificativas(QObject *, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// The list arrives by value, which for a QList shares the data until someone writes to it. An
// empty list and a full one end the same way here.
void tcpClient::associarGruposVeiculosLogin(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::associarLoginVeiculos(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::associarMotoristasVeiculo(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::associarVeiculosGruposVeiculos(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Three texts in a row have the same type, so the compiler cannot notice two of them exchanged by
// a caller.
void tcpClient::atualizaFrases(QObject *, int32_t, QString, QString, QString)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizaJustificativas(QObject *, int32_t, QString)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Takes the arguments of insereMacroAjuste, a QDateTime and four int32_t, with two more int32_t in
// front. A call written for one does not compile for the other, but numbers swapped among
// themselves do.
void tcpClient::atualizaMacroAjuste(QObject *, int32_t, int32_t, QDateTime, int32_t, int32_t,
                                    int32_t, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Has the same parameter types as inserirGrupoVeiculos, so only the method name separates an
// update from an insertion.
void tcpClient::atualizarGrupoVeiculos(QObject *, QString, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Differs from inserirLogin in its first argument, a uint32_t where the insertion has a fourth
// text; the three closing uint64_t are common to both.
void tcpClient::atualizarLogin(QObject *, uint32_t, QString, QString, QString, uint64_t, uint64_t,
                               uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// The two moments are not compared or converted, so a reversed period passes through here without
// complaint.
void tcpClient::buscaMacroAjusteTempoDirecao(QObject *, int32_t, QDateTime, QDateTime)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// No list follows this call, so a window that clears its rows before asking stays empty.
void tcpClient::carregaFrases(QObject *, QString)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarFilhosGruposVeiculos(QObject *, uint32_t, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// The id is 64 bits wide here but 32 in excluirGrupoVeiculos; an id above 4294967295 would be cut
// when passed on to that method.
void tcpClient::carregarGrupoVeiculos(QObject *, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculosLogin(QObject *, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Same signature as carregarGrupoVeiculosRegra2, yet a separate method: neither calls the other.
void tcpClient::carregarGrupoVeiculosRegra1(QObject *, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculosRegra2(QObject *, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculosSelecionadosLogin(QObject *, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarJustificativas(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarVeiculosGruposVeiculos(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarVeiculosGruposVeiculosSelecionados(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// No verdict comes back, neither that the login may be deleted nor that it may not. A deletion
// that waits for this check therefore does not go ahead.
void tcpClient::checkLoginsAntesDeExcluir(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::desassociarMotoristasVeiculo(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirCadastroMotorista(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirGrupoMotorista(QObject *, int32_t, int32_t, QDateTime)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirGrupoVeiculos(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Does not depend on checkLoginsAntesDeExcluir having run; no state links the two calls.
void tcpClient::excluirLogin(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirMacroAjuste(QObject *, int32_t, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::exibirSenhaMotorista(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getAssociacaoLoginVeiculo(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// The period is given as QDate, whole days without a time or a zone, unlike the QDateTime pair of
// buscaMacroAjusteTempoDirecao.
void tcpClient::getAusencias(QObject *, int32_t, QDate, QDate)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDadosMotoristas(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDetalheMotorista(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getFeriados(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getFiliais(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getGrupoMotoristas(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getGruposFeriados(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getIpsRestricao(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getJustificativasAusencia(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getListaMotoristas(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLogins(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLoginsRestricao(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMotorista(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMotoristaGrupo(QObject *, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMotoristasEmbarcados(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getNotas(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getPerfilRestricao(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getRelatoriosTDgerados(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getRotinasAgendadas(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getSenhaMotoPadrao(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Takes the same single argument as getTempoDirecaoRegras but is no alias of it; each has its own
// body.
void tcpClient::getTDRegras(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getTempoDirecaoRegras(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getTiposTempoDirecao(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// The holiday list comes by pointer and is neither read, emptied nor deleted, so the caller still
// owns it and its contents after the call.
void tcpClient::insereAtualizaGrupoFeriado(QObject *, int, int, QString, QList<stFeriado> *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insereMacroAjuste(QObject *, QDateTime, int32_t, int32_t, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Same parameter types as alteraRegraTempoDirecao; the rule again stays the caller's to free.
void tcpClient::insereRegraTempoDirecao(QObject *, int, stTempoDirecaoRegra *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// The routine is not copied, so nothing here holds the pointer after the return.
void tcpClient::inserirAtualizaRotinaAgendada(QObject *, int, stRotinaAgendada *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirAtualizarMotorista(QObject *, uint32_t, QString, uint8_t, QString, uint8_t,
                                          QString, QString, QString, QString, QString, uint32_t,
                                          uint32_t, uint64_t, uint32_t, uint32_t, uint32_t,
                                          QByteArray, uint8_t, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirGrupoVeiculos(QObject *, QString, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirLogin(QObject *, QString, QString, QString, QString, uint64_t, uint64_t,
                             uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insertGrupoRegra(QObject *, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insertUpdatePerfilRestracaoIP(QObject *, uint32_t, QString, QList<QString>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Shares its parameter list with relatorioPosicoes, which does send; calling the wrong one
// compiles and leaves only a log line.
void tcpClient::relatorioOperacao(QObject *, uint32_t, QString, QString, uint16_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::removePerfilRestricao(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Four int32_t stand side by side, followed by two dates; their meaning depends on position alone.
void tcpClient::salvarEditarExcluirAusencia(QObject *, int32_t, int32_t, int32_t, int32_t, QDate,
                                            QDate)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::salvarEditarGrupoMotorista(QObject *, int32_t, int32_t, QString, QDateTime)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setGrupoMotorista(QObject *, uint32_t, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setLoginsRestricao(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

// Nothing is stored on the client either, so the value passed is gone once the call returns.
void tcpClient::setPermissaoEspecial(QObject *, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setTipoTempoDirecaoMacroKb70(QObject *, int, int)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}
