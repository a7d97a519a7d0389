/*
 * Drives a login from the dialog's result to the server's answer and tells the rest of the window
 * how far it has got. iniciarLogin() resets the attempt's flags, then connects and sends the
 * credentials on m_tcpClientPrincipal; iniciarSegundaConexao() repeats this on m_tcpClientEventos.
 * Two members carry the shared state: m_estadoLogin decides what the login command does next, and
 * m_loginCancelado, set by cancelarLogin(), marks an attempt as over. Connecting and reporting
 * progress can let other code run, so the flag is read again before a failure is handled or
 * progress is shown.
 */
#include "principal/frmmain.h"

#include "comum/nomesacoes.h"
#include "comum/sdebug.h"
#include "comum/stidioma.h"
#include "mapa/miniservidor.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmlogin.h"
#include "principal/frmprogresso.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/loginprofiler.h"
#include "sessao/userconfigs.h"
#include "widgets/caixaespontanea.h"
#include "widgets/scheckcoluna.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimeZone>

// The start of a login: the "&Login" command, the login dialog's result, the server's
// acceptance or refusal, the chain's progress and the events connection.

namespace {

QString simNao(bool valor)
{
    return valor ? QStringLiteral("yes") : QStringLiteral("no");
}

// A server text shown as it came, never read as markup.
void informar(const QString &titulo, const QString &texto)
{
    QMessageBox caixa(QMessageBox::Information, titulo, texto, QMessageBox::Ok);
    caixa.setTextFormat(Qt::PlainText);
    caixaEspontanea::exibir(caixa);
}

} // namespace

// This form of question() returns the index of the button pressed, so 0 is "&Sim". The -1 that
// responderNao() gives a box when the session ends under it therefore counts as a no.
bool frmMain::perguntar(const QString &texto)
{
    return QMessageBox::question(this, windowTitle(), texto, tr("&Sim"), tr("&Não"), QString(), 0,
                                 -1)
           == 0;
}

// Looks only among the window's direct children, by object name. The result is null when there is
// no such action, so callers test it.
QAction *frmMain::acaoComando(const char *nome) const
{
    return findChild<QAction *>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
}

// A name without an action is skipped and the rest of the list is still applied.
void frmMain::habilitarAcoes(std::initializer_list<const char *> nomes, bool habilitar)
{
    for (const char *nome : nomes) {
        if (QAction *acao = acaoComando(nome))
            acao->setEnabled(habilitar);
    }
}

void frmMain::logar()
{
    VELTO_LOG(SDebug::Metodos, "> logar()\n");
    if (m_estadoLogin == Logado) {
        // Should the session end while this question is open, fecharDialogosAbertos() answers it
        // with a no, and the logoff does not tear the session down a second time.
        if (!perguntar(tr("Tem certeza que deseja efetuar logoff?")))
            return;
        // Must come before cancelarLogin(): fecharConexoes() waits for the bytes already queued to
        // leave and then aborts the connection, so a logout queued later would be lost.
        emit registraLogout(this);
        mensagemNova(tr("Logoff"), true);
        // Also before cancelarLogin(), which clears the filters and resets columns and docks.
        // Configuration mode writes nothing, as telaModoAdministrador(true) has hidden columns and
        // docks there.
        if (!m_conf->getLoginAdministrador())
            writeSettings();
        // The argument is true for a confirmed logoff too: it selects the disconnection log
        // instead of the "Login cancelado" message.
        cancelarLogin(true);
        return;
    }
    if (m_estadoLogin == Logando) {
        if (perguntar(tr("Tem certeza que deseja cancelar o login?")))
            cancelarLogin(false);
        return;
    }
    // The return value is not read here; iniciarLogin() is what acts on a dialog result.
    m_frmLogin->exec();
}

void frmMain::definirEstadoLogin(EstadoLogin estado)
{
    // Stored before the action is looked up, so logar() sees the right state even when there is no
    // action to relabel.
    m_estadoLogin = estado;
    QAction *acao = acaoComando(NomeAcao::Login);
    if (!acao)
        return;
    // The entry logs on, cancels a login under way or logs off (logar()).
    switch (estado) {
    case Deslogado:
        acao->setText(tr("&Login"));
        acao->setStatusTip(tr("Efetuar login no sistema"));
        break;
    case Logando:
        acao->setText(tr("Cancelar &login"));
        acao->setStatusTip(tr("Cancelar o login em andamento"));
        break;
    case Logado:
        acao->setText(tr("&Logoff"));
        acao->setStatusTip(tr("Efetuar logoff do sistema"));
        break;
    }
}

void frmMain::iniciarLogin(int resultado)
{
    VELTO_LOG(SDebug::Testes, "iniciarLogin()\n");
    if (resultado != QDialog::Accepted)
        return;

    const bool carregarOcorrencias = m_conf->getCarregarOcorrencias();
    const bool modoConfiguracao = m_conf->getLoginAdministrador();
    // The name keeps the timings of different kinds of login apart: with occurrences loaded and no
    // configuration mode it is "load_occurrences_yes_admin_no".
    LoginProfiler::instancia().iniciarSessao(
        QStringLiteral("load_occurrences_%1_admin_%2")
            .arg(simNao(carregarOcorrencias), simNao(modoConfiguracao)));
    LoginProfiler::marcar("frmMain.iniciarLogin.accepted",
                          QStringLiteral("load_occurrences=%1 admin=%2")
                              .arg(int(carregarOcorrencias))
                              .arg(int(modoConfiguracao)));

    // The normal branch does not undo configuration mode itself; it relies on cancelarLogin(),
    // which finishes with telaModoAdministrador(false).
    if (modoConfiguracao) {
        QMessageBox::information(this, tr("Modo Configuração"),
                                 tr("Modo configuração ativado, neste modo não há atualização de "
                                    "posições, os recursos são limitados a cadastros e "
                                    "configurações."),
                                 QMessageBox::Ok);
        telaModoAdministrador(true);
        LoginProfiler::marcar("frmMain.adminMode.ready");
    } else {
        QElapsedTimer relogio;
        relogio.start();
        readSettings(false);
        LoginProfiler::marcar("frmMain.readSettings.done", LoginProfiler::duracao(relogio));
    }

    // Each attempt shows its own first connection error: an earlier failed attempt, with
    // no acceptance since, must not silence it and leave this one hanging.
    m_erroConexaoExibido = 0;
    // A dialog left by an earlier attempt is hidden at once but destroyed only from the event
    // loop, so code still running inside it keeps a valid object.
    if (m_frmProgresso) {
        m_frmProgresso->hide();
        m_frmProgresso->deleteLater();
    }
    m_frmProgresso = new frmProgresso(this, m_conf);
    definirEstadoLogin(Logando);
    // Cleared before conectar(): the previous ending left it true, and a failure below would then
    // be taken as already handled and skip loginErro().
    m_loginCancelado = false;
    m_sessaoPerdida = false;
    m_frmProgresso->show();

    m_tabelaMonitor->limpar();
    LoginProfiler::marcar("frmMain.loginUi.ready");
    mensagemNova(tr("Efetuando login no sistema"));
    aplicarConfiguracaoProxy();

    m_tcpClientPrincipal->setServPorta(m_conf->getServidor(), m_conf->getPorta());
    m_conf->setPid(0);
    LoginProfiler::marcar("frmMain.tcpPrincipal.connect.begin");
    // Holds on to this attempt's dialog, whatever m_frmProgresso points to after conectar(), and
    // turns null if the dialog is destroyed meanwhile.
    const QPointer<frmProgresso> progresso = m_frmProgresso;
    if (m_tcpClientPrincipal->conectar()) {
        LoginProfiler::marcar("frmMain.tcpPrincipal.connect.done");
        const QString usuario = m_conf->getUsuario();
        m_tcpClientPrincipal->login(usuario, m_conf->getLoginSessao(), m_conf->getSenha(),
                                    m_conf->getTimeZone());
        LoginProfiler::marcar("frmMain.tcpPrincipal.login.sent");
        m_conf->setLoginEmail(usuario.contains(QLatin1Char('@')));
    } else {
        const QAbstractSocket::SocketError erro = m_tcpClientPrincipal->error();
        LoginProfiler::instancia().finalizar(
            QStringLiteral("login.failed"),
            QStringLiteral("principal_connect_error=%1").arg(int(erro)));
        // The socket usually reports the failure itself while it tries to connect; the
        // login is then over and the failure must not be counted and written twice.
        if (!m_loginCancelado)
            loginErro(erro);
    }
    // Connected only after the connection attempt has returned, whether it worked or not.
    if (progresso)
        connect(progresso, &QProgressDialog::canceled, this, [this] { cancelarLogin(false); });
}

void frmMain::loginAceito(uint16_t, QString mensagem)
{
    VELTO_LOG(SDebug::Testes, "loginAceito()\n");
    LoginProfiler::marcar("frmMain.loginAceito.begin",
                          QStringLiteral("has_message=%1").arg(mensagem.isEmpty() ? 0 : 1));
    // Acceptance is not yet a finished login: the state stays Logando, so the command still offers
    // to cancel rather than log off.
    definirEstadoLogin(Logando);
    mensagem = textoServidor(mensagem);

    if (!mensagem.isEmpty()) {
        const uint16_t aparencia = m_conf->getLookAndFeel();
        const QString texto
            = aparencia == 2 ? tr(
                  "Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais "
                  "oficiais da Vondreli.")
                             : mensagem;
        QMessageBox caixa;
        caixa.setWindowTitle(tr("Aviso"));
        caixa.setTextFormat(Qt::PlainText);
        if (aparencia == 2)
            caixa.setIcon(QMessageBox::Information);
        else
            caixa.setIconPixmap(QPixmap(aparencia == 3
                                            ? QStringLiteral(":/main/imagens/marca-parceira.png")
                                            : QStringLiteral(":/main/imagens/velto.png")));
        // The box is set to plain text and takes the text raw; the panel gets it escaped, so that
        // a "<" from the server is not read as markup.
        mensagemNova(texto.toHtmlEscaped(), true);
        caixa.setText(texto);
        caixaEspontanea::exibir(caixa);

        // The panel already holds the message unless the box showed the fixed text instead.
        if (texto != mensagem)
            mensagemNova(mensagem.toHtmlEscaped(), true);
        informar(tr("Aviso"), mensagem);
    }

    // One feed for the whole run: a second server could not listen on a fixed port that the
    // first still holds. A later login only makes it listen as the settings now say.
    if (m_miniServidor)
        m_miniServidor->escutar();
    else
        m_miniServidor = new miniServidor(this, m_conf);
    m_erroConexaoExibido = 0;
    LoginProfiler::marcar("frmMain.loginAceito.end");
}

void frmMain::loginRecusado(QString motivo)
{
    VELTO_LOG(SDebug::Testes, "loginRecusado()\n");
    mensagemNova(tr("Login recusado"));
    // The teardown runs first because it answers whatever modal dialog is open; the box with the
    // reason is built afterwards and stays for the operator.
    cancelarLogin(true);
    QMessageBox caixa(QMessageBox::Warning, windowTitle(), textoServidor(motivo), QMessageBox::Ok);
    caixa.setTextFormat(Qt::PlainText);
    caixaEspontanea::exibir(caixa);
}

void frmMain::loginProgresso(int passo, int passos, QString texto)
{
    // A step can still arrive after the attempt has ended; it must not bring the dialog back to
    // life.
    if (m_loginCancelado) {
        if (m_frmProgresso)
            m_frmProgresso->hide();
        return;
    }
    LoginProfiler::marcar("frmMain.loginProgresso",
                          QStringLiteral("%1/%2 %3").arg(passo).arg(passos).arg(texto));
    if (m_frmProgresso) {
        // The maximum goes first because a progress bar ignores a value outside its range: step 12
        // of 15 would be dropped while the maximum was still 10.
        m_frmProgresso->setMaximum(passos);
        m_frmProgresso->setValue(passo);
        // An empty text keeps the label of the previous step.
        if (!texto.isEmpty())
            m_frmProgresso->setLabelText(texto);
    }
    // The dialog repaints while the chain goes on.
    if (QAbstractEventDispatcher *despachante = QCoreApplication::eventDispatcher())
        despachante->flush();
    // A click on cancel can be handled in here, so the login may already be over when this
    // returns; code that goes on afterwards has to check m_loginCancelado.
    QCoreApplication::processEvents();
}

void frmMain::iniciarSegundaConexao()
{
    VELTO_LOG(SDebug::Testes, "segundaConexao()\n");
    LoginProfiler::marcar("frmMain.tcpEvento.connect.begin");
    // Same server, port and credentials as the main connection, read from m_conf again.
    m_tcpClientEventos->setServPorta(m_conf->getServidor(), m_conf->getPorta());
    if (m_tcpClientEventos->conectar()) {
        LoginProfiler::marcar("frmMain.tcpEvento.connect.done");
        m_tcpClientEventos->login(m_conf->getUsuario(), m_conf->getLoginSessao(),
                                  m_conf->getSenha(), m_conf->getTimeZone());
        LoginProfiler::marcar("frmMain.tcpEvento.login.sent");
        return;
    }
    const QAbstractSocket::SocketError erro = m_tcpClientEventos->error();
    LoginProfiler::instancia().finalizar(QStringLiteral("login.failed"),
                                         QStringLiteral("event_connect_error=%1").arg(int(erro)));
    // As with the main connection: once the socket's own report has ended the login, the
    // same failure is not handled again.
    if (!m_loginCancelado)
        loginErroRec(erro);
}

void frmMain::tratarConfiguracoesLogin(uint16_t idioma, QString fusoHorario)
{
    VELTO_LOG(SDebug::Metodos, "> idioma=%u\n", unsigned(idioma));
    UserConfigs &configuracao = UserConfigs::instancia();
    if (idioma == 1) {
        // Id 1 follows the operating system's language.
        configuracao.setIdioma(stIdioma(1, QString(), QString()));
    } else {
        const QList<stIdioma> idiomas = m_conf->getListaIdiomas();
        for (const stIdioma &registro : idiomas) {
            // An id that is not in the list leaves the language as it was.
            if (registro.getId() == idioma) {
                configuracao.setIdioma(registro);
                break;
            }
        }
    }

    const QString zona = fusoHorario.isNull() ? QString() : fusoHorario;
    // An empty or unknown zone id is stored as an empty string, so an id such as "Nowhere/None"
    // never reaches the settings.
    const bool valida = !zona.isEmpty() && QTimeZone(zona.toLatin1()).isValid();
    configuracao.setTimeZone(valida ? zona : QString());
    // With the feature off, even a valid zone is discarded.
    if (!m_conf->getFeatureToggles().timeZone)
        configuracao.setTimeZone(QString());

    // Emitted last, once both language and time zone are stored.
    emit signalExibirEscolhaReiniciarVeltoIdioma('m');
}

void frmMain::exibirDocaResumo(const char *acao, const char *doca, bool exibir)
{
    if (QAction *comando = acaoComando(acao)) {
        comando->setChecked(exibir);
        comando->setEnabled(exibir);
    }
    // Unlike the action, the dock is searched for at any depth.
    if (auto *janela = findChild<QDockWidget *>(QLatin1String(doca)))
        janela->setVisible(exibir);
}

void frmMain::telaModoAdministrador(bool administrador)
{
    VELTO_LOG(SDebug::Metodos, "> administrador=%d\n", int(administrador));
    // Columns 0 and 1 always stay.
    for (int coluna = 2; coluna < m_tabelaMonitor->columnCount(); ++coluna) {
        m_tabelaMonitor->ocultarColuna(coluna, administrador);
        // The grid may have more columns than there are check boxes: with 5 columns and 4 boxes,
        // columns 2 to 4 are hidden or shown but only boxes 2 and 3 change.
        if (coluna < m_colunas.size()) {
            sCheckColuna *caixa = m_colunas.at(coluna);
            caixa->setEnabled(!administrador);
            caixa->setChecked(!administrador);
            caixa->setVisible(!administrador);
        }
    }

    const bool exibir = !administrador;
    exibirDocaResumo(NomeAcao::Mensagens, "dockMensagensSistema", exibir);
    exibirDocaResumo(NomeAcao::ResumoAlertas, "dockAlertas", exibir);
    exibirDocaResumo(NomeAcao::ResumoMensagens, "dockMensagens", exibir);
    exibirDocaResumo(NomeAcao::ResumoMacros, "dockMacros", exibir);
    habilitarAcoes({NomeAcao::ConfigurarIconeVeiculo, NomeAcao::GoogleEarth, NomeAcao::BarraResumos,
                    NomeAcao::FiltroColunas},
                   exibir);
    // These stay available in both modes, unlike the group above.
    habilitarAcoes({NomeAcao::LogRestricao, NomeAcao::LogErroEmbarqueQzt,
                    NomeAcao::UploadPontosReferencia, NomeAcao::EmbarqueMotoristas},
                   true);
    // Leaving configuration mode does not bring the chat action back; this method only ever turns
    // it off.
    if (administrador && m_acaoChat) {
        m_acaoChat->setEnabled(false);
        m_acaoChat->setVisible(false);
    }
}
