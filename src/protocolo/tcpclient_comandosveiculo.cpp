/*
 * Sends commands for the vehicles' equipment, with checks in front of the network. The usual path
 * logs the request, tests the operator's permission where one is asked for, tests that the vehicle
 * is not 0, and only then calls enviarRequisicao; a failed test ends the call with nothing sent.
 * requisicaoVeiculo and requisicaoVeiculoValor run this path for the plain cases, while methods
 * with more values or with lists make the checks they need themselves. The masking requests stop
 * at a warning. A caller gets no result that tells a refused command from a sent one.
 */
#include "protocolo/tcpclient.h"

#include "comum/notificador.h"
#include "comum/permissoes.h"
#include "protocolo/montadorarray.h"
#include "protocolo/tcpclientlog.h"
#include "sessao/cliconf.h"

// Requests that act on the vehicles' equipment. Every one names a single vehicle, except the
// icon colours and the panic-test list, which carry theirs in an array.

namespace {

// Counted in bytes after the conversion to Latin-1; a longer text is cut, not refused.
constexpr int TAMANHO_TEXTO_TECLADO = 1023;
// Counted in characters before the unsuitable ones are dropped, so the result can be shorter: 511
// characters with 10 line breaks among them give 501 bytes.
constexpr int TAMANHO_INFORMACAO = 511;

// A request is named by its builder's signature (Q_FUNC_INFO) or by its bare name.
QByteArray nomeRequisicao(const char *requisicao)
{
    // Whatever follows the last "::" is the name: in "tcpClient::bloquear" the separator is at 9,
    // so the name starts at 11. A bare name has no separator and comes back whole.
    const QByteArray nome = SDebug::nomeMetodo(requisicao);
    const int separador = nome.lastIndexOf("::");
    return separador < 0 ? nome : nome.mid(separador + 2);
}

// Puts the class back in front, so a bare "setOdometro" and a full signature are logged in the
// same form.
QByteArray nomeMetodo(const char *requisicao)
{
    return QByteArray("tcpClient::") + nomeRequisicao(requisicao);
}

// The vehicle fields take printable Latin-1 only: a control character, or one that Latin-1
// cannot hold (it converts to 0), is left out rather than sent.
QByteArray textoInformacao(const QString &texto)
{
    QByteArray saida;
    const QString parte = texto.left(TAMANHO_INFORMACAO);
    saida.reserve(parte.size());
    for (const QChar c : parte) {
        // The unsigned type matters: where char is signed, an accented letter such as 0xE9 would
        // be negative, fail the test against 32 and be lost.
        const auto latin1 = static_cast<unsigned char>(c.toLatin1());
        if (latin1 >= 32)
            saida.append(static_cast<char>(latin1));
    }
    return saida;
}

} // namespace

// Takes the builder's name as an argument because the shared helpers call it too, and the log must
// name the request they were called for.
void tcpClient::logRequisicao(const char *requisicao)
{
    TCP_LOG_EM(nomeMetodo(requisicao).constData(), SDebug::Rede, " > %s()\n",
               nomeRequisicao(requisicao).constData());
}

// With a mask of several bits, any one of them is enough. A mask of 0 would always be refused, so
// requisicaoVeiculo does not call this when no permission is required.
bool tcpClient::temPermissaoComando(uint64_t bit)
{
    if (m_conf->getPermComando() & bit)
        return true;
    TCP_LOG(SDebug::Rede, " Permissão de comando 0x%llx ausente; nada enviado.\n",
            static_cast<unsigned long long>(bit));
    Notificador::critico(tr("Restrição"), tr("Permissão negada!"));
    return false;
}

// Vehicle 0 stands for no vehicle (an unsaved row, a grid without selection): a command for
// it would reach no equipment, so it never leaves.
bool tcpClient::veiculoInformado(const char *requisicao, uint32_t veioid)
{
    return idInformado(requisicao, "veículo", veioid);
}

// The refusal goes to the log only, with oque naming what was 0; the operator sees no message,
// unlike with a missing permission.
bool tcpClient::idInformado(const char *requisicao, const char *oque, uint32_t id)
{
    if (id != 0)
        return true;
    TCP_LOG_EM(nomeMetodo(requisicao).constData(), SDebug::Rede | SDebug::Erros,
               " %s(): %s 0; nada enviado.\n", nomeRequisicao(requisicao).constData(), oque);
    return false;
}

// The log line comes before the checks, so it shows that a request was asked for, not that it
// left. A permissao of 0 means that none is required. parametros is filed for the answer and may
// be empty; veioid is what is sent.
void tcpClient::requisicaoVeiculo(const char *requisicao, uint16_t nrComando,
                                  const QVariant &parametros, QObject *solicitante, uint32_t veioid,
                                  uint64_t permissao)
{
    logRequisicao(requisicao);
    if (permissao != 0 && !temPermissaoComando(permissao))
        return;
    if (!veiculoInformado(requisicao, veioid))
        return;
    enviarRequisicao(nrComando, parametros, solicitante, "U", {{veioid, 0}});
}

// formato must have two letters: "U" for the vehicle, then the one matching the type of valor,
// which callers number 1 because the vehicle takes 0. With registrar false only the opening log
// line is dropped; a refusal of vehicle 0 is still logged.
void tcpClient::requisicaoVeiculoValor(const char *requisicao, uint16_t nrComando,
                                       const QVariant &parametros, QObject *solicitante,
                                       uint32_t veioid, const char *formato,
                                       const valorParametro &valor, bool registrar)
{
    if (registrar)
        logRequisicao(requisicao);
    if (!veiculoInformado(requisicao, veioid))
        return;
    enviarRequisicao(nrComando, parametros, solicitante, formato, {{veioid, 0}, valor});
}

// --- one vehicle, no further value

void tcpClient::bloquear(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::Bloquear, QVariant(), solicitante, veioid);
}

void tcpClient::desbloquear(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::Desbloquear, QVariant(), solicitante, veioid);
}

void tcpClient::pausarGprs(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::PausarGprs, QVariant(), solicitante, veioid);
}

void tcpClient::tempoParadoDel(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::TempoParadoDel, QVariant(), solicitante, veioid);
}

void tcpClient::velMaxDel(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::VelMaxDel, QVariant(), solicitante, veioid);
}

void tcpClient::atiAnaliseRef(QObject *solicitante, uint32_t veioid)
{
    // Needs the reference analysis permission, as desAnaliseRef does, and files the vehicle in a
    // one-element list; bloquear and its like ask for no permission and file nothing.
    requisicaoVeiculo(Q_FUNC_INFO, Comando::AtiAnaliseRef, QVariantList{veioid}, solicitante,
                      veioid, PermComando::AnaliseReferencia);
}

void tcpClient::desAnaliseRef(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::DesAnaliseRef, QVariantList{veioid}, solicitante,
                      veioid, PermComando::AnaliseReferencia);
}

void tcpClient::bloquearGradual(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::BloquearGradual, QVariant(), solicitante, veioid);
}

void tcpClient::resetarEstadoAlarme(QObject *solicitante, uint32_t veioid)
{
    // The first veioid is filed for the answer as a bare value, the second is the one checked and
    // sent.
    requisicaoVeiculo(Q_FUNC_INFO, Comando::ResetarEstadoAlarme, veioid, solicitante, veioid);
}

void tcpClient::undoEstadoAlarme(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::UndoEstadoAlarme, veioid, solicitante, veioid);
}

void tcpClient::atuPanicoTeste(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::AtuPanicoTeste, QVariant(), solicitante, veioid);
}

void tcpClient::logDtDownload(QObject *solicitante, uint32_t reloid)
{
    // reloid does not pass as a vehicle here: requisicaoId sends it without the test for 0.
    requisicaoId(Q_FUNC_INFO, Comando::LogDtDownload, QVariant(), solicitante, reloid);
}

// --- input and output masking

// Codes 13 and 14 are known to the answer table, but the packet the equipment expects for
// them is not: sending a guess could change a vehicle's inputs in a way nobody asked for.
// The operator is told instead of being left to believe that a command went out.
void tcpClient::recusarMascaramento(const char *requisicao, const QString &texto)
{
    logRequisicao(requisicao);
    TCP_LOG_EM(nomeMetodo(requisicao).constData(), SDebug::Rede | SDebug::Erros,
               " %s(): comando sem formato definido; nada enviado.\n",
               nomeRequisicao(requisicao).constData());
    Notificador::aviso(tr("Comando indisponível"), texto);
}

void tcpClient::mascaramentoEntradas(QObject *solicitante, uint32_t veioid)
{
    // The arguments play no part because the refusal comes before any check: the operator gets the
    // warning even for vehicle 0.
    Q_UNUSED(solicitante)
    Q_UNUSED(veioid)
    recusarMascaramento(Q_FUNC_INFO,
                        tr("O mascaramento de entradas não está disponível nesta versão. "
                           "Nenhum comando foi enviado."));
}

void tcpClient::mascaramentoSaidas(QObject *solicitante, uint32_t veioid)
{
    Q_UNUSED(solicitante)
    Q_UNUSED(veioid)
    recusarMascaramento(Q_FUNC_INFO,
                        tr("O mascaramento de saídas não está disponível nesta versão. "
                           "Nenhum comando foi enviado."));
}

// --- actuators and safe modes

void tcpClient::enviarLinhasAtuadores(uint16_t nrComando, QObject *solicitante, uint32_t veioid,
                                      const tabelaAtuadores &linhas)
{
    // Q_FUNC_INFO names this helper, so a refusal is logged under enviarLinhasAtuadores, after the
    // line in which the public method logged its own name.
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // A row takes 9 bytes: one for the count, then twice a 3-byte header and a 1-byte value. 256
    // rows make 2304 bytes.
    montadorArray array;
    // The first row whose code is 0 ends the table, and rows after it are ignored: {3,1}, {0,1},
    // {5,0} sends {3,1} alone. The bound on i stops a full table, which has no such row. An empty
    // table still goes out, as an array without elements.
    for (int i = 0; i < LINHAS_ATUADORES && linhas[i][0] != 0; ++i)
        array.adicionar_elemento("uu", {{linhas[i][0], 0}, {linhas[i][1], 1}});
    // 256 rows of 9 bytes always fit.
    array.finalizar_array();
    enviarRequisicao(nrComando, QVariant(), solicitante, "Ux",
                     {{veioid, 0}, array.comoParametro(1)});
}

void tcpClient::setAtuadores(QObject *solicitante, uint32_t veioid, const tabelaAtuadores &linhas)
{
    logRequisicao(Q_FUNC_INFO);
    enviarLinhasAtuadores(Comando::SetAtuador, solicitante, veioid, linhas);
}

void tcpClient::setModoSeguroEntradas(QObject *solicitante, uint32_t veioid,
                                      const tabelaAtuadores &linhas)
{
    logRequisicao(Q_FUNC_INFO);
    enviarLinhasAtuadores(Comando::SetModoSeguroEntrada, solicitante, veioid, linhas);
}

void tcpClient::setModoSeguroSaidas(QObject *solicitante, uint32_t veioid,
                                    const tabelaAtuadores &linhas)
{
    logRequisicao(Q_FUNC_INFO);
    enviarLinhasAtuadores(Comando::SetModoSeguroSaida, solicitante, veioid, linhas);
}

void tcpClient::setAtuador(QObject *solicitante, uint32_t veioid, uint8_t atuador, uint8_t estado)
{
    // The braces zero the whole table, and the rest relies on it: row 1 keeps code 0 and ends the
    // list after the single row filled here. Without them, leftover values could go out as further
    // actuators.
    tabelaAtuadores linhas{};
    linhas[0][0] = atuador;
    linhas[0][1] = estado;
    setAtuadores(solicitante, veioid, linhas);
}

void tcpClient::setModoSeguroEntrada(QObject *solicitante, uint32_t veioid, uint8_t entrada,
                                     uint8_t estado)
{
    // setModoSeguroEntradas logs as well, so one call leaves two lines.
    TCP_LOG(SDebug::Rede, "%s\n", "setModoSeguroEntrada()");
    tabelaAtuadores linhas{};
    linhas[0][0] = entrada;
    linhas[0][1] = estado;
    setModoSeguroEntradas(solicitante, veioid, linhas);
}

void tcpClient::setModoSeguroSaida(QObject *solicitante, uint32_t veioid, uint8_t saida,
                                   uint8_t estado)
{
    TCP_LOG(SDebug::Rede, "%s\n", "setModoSeguroSaida()");
    // Zeroed for the same reason as in setAtuador: the row after the one filled must have code 0.
    tabelaAtuadores linhas{};
    linhas[0][0] = saida;
    linhas[0][1] = estado;
    setModoSeguroSaidas(solicitante, veioid, linhas);
}

// --- one vehicle and one value

void tcpClient::textoLivreTeclado(QObject *solicitante, uint32_t veioid, const QString &texto)
{
    // Converting first makes one character one byte, so the cut cannot split a character. Control
    // characters are kept, unlike in inserirInformacao.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::TextoLivreTeclado, QVariant(), solicitante, veioid,
                           "Us", {texto.toLatin1().left(TAMANHO_TEXTO_TECLADO), 1});
}

void tcpClient::insPanicoTeste(QObject *solicitante, uint32_t veioid, const QString &placa)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::InsPanicoTeste, QVariant(), solicitante, veioid,
                           "Us", {placa, 1});
}

void tcpClient::tempoEnvioPosicoes(QObject *solicitante, uint32_t veioid, uint16_t segundos)
{
    // Sixteen bits hold at most 65535 seconds, a little over 18 hours; a larger value is already
    // reduced when the caller passes it.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::TempoEnvioPosicoes, QVariant(), solicitante,
                           veioid, "UH", {segundos, 1});
}

void tcpClient::tempoParado(QObject *solicitante, uint32_t veioid, uint16_t segundos)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::TempoParado, QVariant(), solicitante, veioid, "UH",
                           {segundos, 1});
}

void tcpClient::velMax(QObject *solicitante, uint32_t veioid, uint8_t velocidade)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::VelMax, QVariant(), solicitante, veioid, "Uu",
                           {velocidade, 1});
}

void tcpClient::setTempoReportSatelital(QObject *solicitante, uint32_t veioid, uint32_t segundos)
{
    // This interval has 32 bits, hence "UU" and not "UH": a day, 86400 seconds, goes out whole,
    // where 16 bits would leave 20864.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::SetTempoReportSatelital, QVariant(), solicitante,
                           veioid, "UU", {segundos, 1});
}

void tcpClient::tempoEnvioPosicoesIgnDesligada(QObject *solicitante, uint32_t veioid,
                                               uint16_t segundos)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::TempoEnvioPosicoesIgnDesligada, QVariant(),
                           solicitante, veioid, "UH", {segundos, 1});
}

void tcpClient::tempoEnvioPosicoesPanico(QObject *solicitante, uint32_t veioid, uint16_t segundos)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::TempoEnvioPosicoesPanico, QVariant(), solicitante,
                           veioid, "UH", {segundos, 1});
}

void tcpClient::setHorimetro(QObject *solicitante, uint32_t veioid, uint32_t minutos)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::SetHorimetro, QVariant(), solicitante, veioid,
                           "UU", {minutos, 1});
}

void tcpClient::setHodometro(QObject *solicitante, uint32_t veioid, uint32_t valor)
{
    // The log calls this request setOdometro, so the helper is told not to log it again. A refusal
    // of vehicle 0 still appears under setHodometro, taken from Q_FUNC_INFO.
    logRequisicao("setOdometro");
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::SetHodometro, QVariant(), solicitante, veioid,
                           "UU", {valor, 1}, false);
}

void tcpClient::setTempoVelocidadeMaximaQzt(QObject *solicitante, uint32_t veioid,
                                            uint32_t segundos)
{
    // The four Qzt setters do not log the request themselves, and this one passes false for that;
    // they file the vehicle for the answer.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::SetTempoVelocidadeMaximaQzt, veioid, solicitante,
                           veioid, "UU", {segundos, 1}, false);
}

void tcpClient::setVelocidadeMinimaQzt(QObject *solicitante, uint32_t veioid, uint8_t velocidade,
                                       uint8_t naoEnviado)
{
    // The equipment takes the minimum speed alone.
    Q_UNUSED(naoEnviado)
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::SetVelocidadeMinimaQzt, veioid, solicitante,
                           veioid, "Uu", {velocidade, 1}, false);
}

void tcpClient::setTempoVelocidadeMinimaQzt(QObject *solicitante, uint32_t veioid,
                                            uint32_t segundos)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::SetTempoVelocidadeMinimaQzt, veioid, solicitante,
                           veioid, "UU", {segundos, 1}, false);
}

void tcpClient::setarSenhaCoacao(QObject *solicitante, uint32_t veioid, uint16_t senha)
{
    // The letter is "h" here and "H" in the interval requests, though both values are uint16_t;
    // they are different formats and must not be exchanged. As a number the password has no
    // leading zeros: 0042 goes out as 42.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::SetarSenhaCoacao, veioid, solicitante, veioid,
                           "Uh", {senha, 1});
}

void tcpClient::pausaAutomatica(QObject *solicitante, uint32_t veioid, uint32_t ligar)
{
    // ligar goes out as the full 32-bit value given; it is not reduced to 0 or 1.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::PausaAutomatica, QVariant(), solicitante, veioid,
                           "UU", {ligar, 1});
}

// --- one vehicle and several values

void tcpClient::setSensorInibicao(QObject *solicitante, uint32_t veioid, uint16_t sensor,
                                  uint8_t estado)
{
    logRequisicao(Q_FUNC_INFO);
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // The order on the wire is not that of the arguments: a constant 0 under id 1, then the state,
    // then the sensor as the only 16-bit value.
    enviarRequisicao(Comando::SetSensorInibicao, QVariant(), solicitante, "UuuH",
                     {{veioid, 0}, {uint8_t(0), 1}, {estado, 2}, {sensor, 3}});
}

void tcpClient::setVelocidadeMaximaQzt(QObject *solicitante, uint32_t veioid, uint8_t velocidade,
                                       uint8_t perfil)
{
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // Speed and profile are both single bytes, so exchanging them would still compile and send;
    // only their ids tell them apart.
    enviarRequisicao(Comando::SetVelocidadeMaximaQzt, veioid, solicitante, "Uuu",
                     {{veioid, 0}, {velocidade, 1}, {perfil, 2}});
}

void tcpClient::inserirInformacao(QObject *solicitante, uint32_t veioid, uint8_t tipo,
                                  const QString &texto)
{
    logRequisicao(Q_FUNC_INFO);
    // The permission is tested first, so an operator without it gets the message even when the
    // vehicle is 0.
    if (!temPermissaoComando(PermComando::InserirNota) || !veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // A text made only of dropped characters becomes empty, and the request still goes out.
    enviarRequisicao(Comando::InserirInformacao, QVariant(), solicitante, "Uus",
                     {{veioid, 0}, {tipo, 1}, {textoInformacao(texto), 2}});
}

// --- several vehicles

void tcpClient::configurarCorIconeVeiculos(QObject *solicitante, uint8_t cor,
                                           const QList<uint32_t> &veioids)
{
    logRequisicao(Q_FUNC_INFO);
    // Files the colour first and then the vehicles actually sent: colour 3 with vehicles 10, 0 and
    // 12 files 3, 10, 12 and sends 10 and 12.
    QVariantList parametros{int(cor)};
    montadorArray array;
    for (const uint32_t veioid : veioids) {
        // Vehicle 0 is logged and skipped without stopping the others. If every one is skipped,
        // the request goes out with an empty array.
        if (!veiculoInformado(Q_FUNC_INFO, veioid))
            continue;
        array.adicionar_elemento("U", {{veioid, 0}});
        parametros.append(veioid);
    }
    // Closes the array before it becomes a parameter. When it does not fit, no vehicle is sent,
    // not even part of the list; the count reported is that of the list received, skipped ones
    // included.
    if (array.finalizar_array() < 0) {
        TCP_LOG(SDebug::Rede | SDebug::Erros,
                " %d veículos não cabem em um pacote; nada enviado.\n", int(veioids.size()));
        avisarNaoEnviado(
            tr("%1 veículos não cabem em um pacote: nada foi enviado.").arg(veioids.size()));
        return;
    }
    enviarRequisicao(Comando::ConfigurarCorIconeVeiculos, parametros, solicitante, "ux",
                     {{cor, 0}, array.comoParametro(1)});
}

// Ignores the command and the vehicle it is given: it always sends ListVeiculosPanicoTeste for all
// the vehicles in m_conf. The result is 0 on every path, so it says nothing about success.
int32_t tcpClient::listVeiculosPanicoTeste(QObject *solicitante, uint16_t nrComando,
                                           uint32_t veioid)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(veioid)
    logRequisicao(Q_FUNC_INFO);
    const QList<uint32_t> veioids = m_conf->getIdsVeiculos();
    if (veioids.isEmpty())
        return 0;
    // Files the count and then the ids: vehicles 7 and 9 give 2, 7, 9. The packet carries the same
    // count under id 0, next to the array.
    QVariantList parametros{int(veioids.size())};
    for (const uint32_t id : veioids)
        parametros.append(id);
    montadorArray array;
    // The ids go in without a test for 0, so the array has as many elements as the count sent with
    // it.
    if (!montarArrayVeiculos(array, veioids, Comando::ListVeiculosPanicoTeste))
        return 0;
    enviarRequisicao(Comando::ListVeiculosPanicoTeste, parametros, solicitante, "Ux",
                     {{uint32_t(veioids.size()), 0}, array.comoParametro(1)});
    return 0;
}

// --- records kept by the server

void tcpClient::enviarRastreabilidade(QObject *solicitante, uint32_t codigo, const QString &acao)
{
    // Logged before the login test, so the line also appears for operators whose action is not
    // sent.
    logRequisicao(Q_FUNC_INFO);
    // Only operators who log in with an e-mail address are traced.
    if (!m_conf->isLoginEmail())
        return;
    // The 0 is filed as a number, which is not the same as the empty QVariant() of the other
    // requests.
    enviarRequisicao(Comando::EnviarRastreabilidade, 0, solicitante, "Us",
                     {{codigo, 0}, {acao, 1}});
}
