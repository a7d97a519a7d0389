#include "principal/frmmain.h"

#include "comum/sdebug.h"
#include "mapa/smapa.h"
#include "principal/registrodesconexao.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "widgets/caixaespontanea.h"

#include <QDateTime>
#include <QMainWindow>
#include <QMessageBox>

// Socket errors of the main and events connections, and the disconnection log that records
// how a session ended and goes to the server at the end of the next login.

QString frmMain::textoErroConexao(QAbstractSocket::SocketError erro,
                                  const QString &textoSocket) const
{
    switch (erro) {
    case QAbstractSocket::ConnectionRefusedError:
        return tr("Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor "
                  "estão corretos.");
    case QAbstractSocket::RemoteHostClosedError:
        return tr("Conexão encerrada pelo servidor.");
    case QAbstractSocket::HostNotFoundError:
        return tr("Servidor não encontrado. Por favor verifique o servidor e a porta.");
    default:
        return tr("O seguinte erro ocorreu: %1.").arg(textoSocket);
    }
}

// Adds the error's code to the session's error sum and gives the text for the operator.
QString frmMain::registrarErroConexao(const tcpClient &conexao, QAbstractSocket::SocketError erro,
                                      bool conexaoEventos)
{
    // A stream the client could not read was closed by the client, though reported as a
    // lost connection: the operator reads the client's reason, and the server is not told
    // that it closed the connection itself.
    const bool propria = conexao.encerradaPeloCliente();
    const uint32_t codigo = propria ? registroDesconexao::CODIGO_OUTRO_ERRO
                                    : registroDesconexao::codigoErro(erro, conexaoEventos);
    m_motivoDesconexao = registroDesconexao::somar(m_motivoDesconexao, codigo);
    return propria ? conexao.errorString() : textoErroConexao(erro, conexao.errorString());
}

QString frmMain::encerrarSessaoPerdida()
{
    // While the operator reads why the session ended, nothing of it may go on: no keep-alive
    // or request is written, on any connection of the session, and no event is read and
    // acknowledged.
    m_sessaoPerdida = true;
    m_timerKeepAlive->stop();
    m_tcpClientPrincipal->abort();
    m_tcpClientEventos->abort();
    fecharConexaoTemporaria();
    // Told before the box, with the drawing still on the map: the session's end clears it.
    bool desenhoPerdido = m_mapa->conexaoPerdida();
    for (QMainWindow *janela : qAsConst(m_janelasMapa)) {
        if (auto *mapa = janela ? janela->findChild<sMapa *>() : nullptr)
            desenhoPerdido = mapa->conexaoPerdida() || desenhoPerdido;
    }
    return desenhoPerdido ? tr("Um desenho do mapa esperava a resposta do servidor e sai com a "
                               "sessão. No próximo login, confira no cadastro se o servidor o "
                               "gravou.")
                          : QString();
}

void frmMain::loginErro(QAbstractSocket::SocketError erro)
{
    VELTO_LOG(SDebug::Testes, "loginErro()\n");
    mensagemNova(tr("Falha na conexão."), true);
    QString texto = registrarErroConexao(*m_tcpClientPrincipal, erro, false);
    const QString desenho = encerrarSessaoPerdida();
    mensagemNova(texto.toHtmlEscaped(), true);
    if (!desenho.isEmpty()) {
        mensagemNova(desenho.toHtmlEscaped(), true);
        texto += QStringLiteral("\n\n") + desenho;
    }
    if (m_erroConexaoExibido != 0)
        return;
    m_erroConexaoExibido = 1;
    QMessageBox caixa(QMessageBox::Critical, tr("Falha na conexão"), texto, QMessageBox::Ok);
    caixa.setTextFormat(Qt::PlainText);
    caixaEspontanea::exibir(caixa);
    cancelarLogin(true);
}

void frmMain::loginErroRec(QAbstractSocket::SocketError erro)
{
    VELTO_LOG(SDebug::Testes, "loginErroRec()\n");
    mensagemNova(tr("Falha na segunda conexão."), true);
    const QString texto = registrarErroConexao(*m_tcpClientEventos, erro, true);
    const QString desenho = encerrarSessaoPerdida();
    mensagemNova(texto.toHtmlEscaped(), true);
    if (!desenho.isEmpty())
        mensagemNova(desenho.toHtmlEscaped(), true);
    cancelarLogin(true);
}

void frmMain::criarArquivoLogDesconexao()
{
    VELTO_LOG(SDebug::Metodos, "criarArquivoLogDesconexao()\n");
    // The first ending since the last completed login is the one the server hears about.
    if (!m_conf->getEnviarLogConexao() || m_logDesconexaoGravado)
        return;
    const QString login = m_conf->getLoginSessao();
    const QByteArray linha = registroDesconexao::montarLinha(
        m_conf->getUsuario(), login, m_tcpClientPrincipal->getUltimoComando(),
        m_tcpClientEventos->getUltimoComando(), QDateTime::currentDateTime(), m_motivoDesconexao);
    m_motivoDesconexao = 0;
    if (!registroDesconexao::gravar(registroDesconexao::nomeArquivo(login), linha))
        VELTO_LOG(SDebug::Erros, " registro de desconexão não gravado\n");
    m_logDesconexaoGravado = true;
}

void frmMain::enviarLogDesconexao()
{
    VELTO_LOG(SDebug::Metodos, "enviarLogDesconexao()\n");
    if (!m_conf->getEnviarLogConexao())
        return;
    const registroDesconexao::Registro registro
        = registroDesconexao::ler(registroDesconexao::nomeArquivo(m_conf->getLoginSessao()));
    emit logDesconexao(this, registro.usuario, registro.login, registro.ultimoComando,
                       registro.ultimoEvento, registro.dataHora, registro.motivo, registro.extra);
    m_logDesconexaoGravado = false;
}
