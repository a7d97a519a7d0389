/*
 * Sends the requests that load a session after login and links them so that one answer triggers
 * the next. From logado the main line runs through clients, actuators, vehicles, last positions,
 * pending occurrences and reports, while the reference points start from the same signal.
 * ligarCadeiaLogin must run once, after m_comandos is set and before the login is answered; a
 * second run would double the connections and so the requests. Requests without parameters go
 * through enviarVazia and enviarContando, whose result also feeds the profiler marks.
 */
#include "protocolo/tcpclient.h"

#include "comum/notificador.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclientlog.h"
#include "sessao/cliconf.h"
#include "sessao/loginprofiler.h"

// The requests of the login chain and the links between its steps.

namespace {

// Without a size, bytes stays at -1, the same value enviarContando returns when a request could
// not be built.
void perfil(const char *evento, const QString &detalhe = QString(), qint64 bytes = -1)
{
    LoginProfiler::marcar(evento, detalhe, -1, bytes);
}

} // namespace

void tcpClient::ligarCadeiaLogin()
{
    // Each answer of the chain raises the signal that sends the next request; the two slots
    // of 'logado' run in this order.
    const comandos *c = m_comandos;
    // These slots take the requester as a parameter, so the signals have to carry it; that is how
    // the QObject given at login reaches the later requests.
    connect(c, &comandos::logado, this, &tcpClient::getClientes);
    connect(c, &comandos::loginClientesOk, this, &tcpClient::getAtuadores);
    connect(c, &comandos::loginAtuadoresOk, this, &tcpClient::getVeiculos);
    connect(c, &comandos::logado, this, &tcpClient::getPontosReferencia);
    connect(c, &comandos::loginVeiculosOk, this, &tcpClient::getLastVeiculos);
    connect(c, &comandos::loginLastVeiculosOk, this, &tcpClient::getOcorrenciasPendentes);
    connect(c, &comandos::loginOcorrenciasPendentesOk, this, &tcpClient::getRelatorios2);
    connect(c, &comandos::loginAutorizacaoChat, this, &tcpClient::getAutorizacaoChat);
    connect(c, &comandos::loginIsGerenciadora, this, &tcpClient::isLoginGerenciadora);
    connect(c, &comandos::getPermObriFinanceira, this, &tcpClient::getPermObriFinanceira);
    connect(c, &comandos::getVeiculoObriFinanceira, this, &tcpClient::getVeiculoObriFinanceira);
    connect(c, &comandos::getMotoristas, this, &tcpClient::getMotoristas);
    connect(c, &comandos::getListaIdiomas, this, &tcpClient::getListaIdiomas);
    connect(c, &comandos::getUserConfigs, this, &tcpClient::getUserConfigs);
    connect(c, &comandos::getTokenVideoOcorrencia, this, &tcpClient::getTokenVideoOcorrencia);
}

int64_t tcpClient::enviarContando(uint16_t nrComando, const QVariant &parametros,
                                  QObject *solicitante, const char *formato,
                                  std::initializer_list<valorParametro> valores)
{
    // The list's values live until this call ends, which is enough because the other overload uses
    // them before it returns.
    return enviarContando(nrComando, parametros, solicitante, formato, valores.begin(),
                          valores.size());
}

int64_t tcpClient::enviarContando(uint16_t nrComando, const QVariant &parametros,
                                  QObject *solicitante, const char *formato,
                                  const valorParametro *valores, size_t quantidade)
{
    const int32_t tamanho
        = montarRequisicao(nrComando, parametros, solicitante, formato, valores, quantidade);
    if (tamanho < 0)
        return -1;
    // The request was built in m_envio and tamanho says how much of it to send, so nothing may
    // reuse that buffer between the two calls.
    return enviar(m_envio.get(), static_cast<uint32_t>(tamanho));
}

int64_t tcpClient::enviarVazia(uint16_t nrComando, QObject *solicitante, const QVariant &parametros)
{
    // Even a request without parameters passes one value, an empty one at position 0, to match the
    // single character of the format.
    return enviarContando(nrComando, parametros, solicitante, "0", {valorParametro::vazio(0)});
}

bool tcpClient::permissaoComando(uint64_t bit)
{
    // One common bit is enough. With permissions 0x5, bit 0x4 passes and bit 0x2 is denied; a bit
    // of 0 is denied for everyone.
    if (m_conf->getPermComando() & bit)
        return true;
    TCP_LOG(SDebug::Rede, " Permissão negada (bit 0x%llx).\n",
            static_cast<unsigned long long>(bit));
    Notificador::critico(tr("Restrição"), tr("Permissão negada!"));
    return false;
}

void tcpClient::getClientes(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getClientes()");
    perfil("tcp.getClientes.begin");
    // The grid stops repainting until the chain's last answer.
    emit disableUpdateGrid();
    // The request is sent while the arguments are evaluated, so the mark is made after the send
    // and records its result. The time since the begin mark covers the sending, not the wait for
    // the answer.
    perfil("tcp.getClientes.sent", QString(), enviarVazia(Comando::GetClientesFrame, solicitante));
}

void tcpClient::getAtuadores(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getAtuadores()");
    perfil("tcp.getAtuadores.begin");
    perfil("tcp.getAtuadores.sent", QString(), enviarVazia(Comando::GetAtuadores, solicitante));
}

void tcpClient::getVeiculos(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getVeiculos()");
    perfil("tcp.getVeiculos.begin");
    perfil("tcp.getVeiculos.sent", QString(), enviarVazia(Comando::GetVeiculos, solicitante));
}

void tcpClient::getLastVeiculos(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getLastVeiculos()");
    // Configuration mode loads no live data: neither positions nor occurrences.
    if (m_conf->getLoginAdministrador()) {
        perfil("tcp.getLastVeiculos.skip", QStringLiteral("admin=1"));
        // With no GetLastVeiculos request there is no answer to raise loginLastVeiculosOk, so the
        // chain would stop here. Calling the reports step directly keeps it going and skips the
        // occurrences, which hang on that signal.
        getRelatorios2(solicitante);
        return;
    }
    perfil("tcp.getLastVeiculos.begin");
    perfil("tcp.getLastVeiculos.sent", QString(),
           enviarVazia(Comando::GetLastVeiculos, solicitante));
}

void tcpClient::getAutorizacaoChat(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getAutorizacaoChat()");
    enviarVazia(Comando::GetAutorizacaoChat, solicitante);
}

void tcpClient::getRelatorios2(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getRelatorios2()");
    perfil("tcp.getRelatorios2.begin");
    perfil("tcp.getRelatorios2.sent", QString(), enviarVazia(Comando::GetRelatorios2, solicitante));
}

void tcpClient::getMotoristas(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getMotoristas()");
    enviarVazia(Comando::GetMotoristas, solicitante);
}
