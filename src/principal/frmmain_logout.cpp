#include "principal/frmmain.h"

#include "principal/cadastros.h"

#include "admin/frmconfig.h"
#include "alertas/frmcancelarcomando.h"
#include "areas/frmareaqzt.h"
#include "areas/frmcadarea.h"
#include "areas/frmcadareaqzt.h"
#include "areas/frmrelatorioacaoembarcadaqzt.h"
#include "comum/nomesacoes.h"
#include "comum/sdebug.h"
#include "jornada/frmassociarmotoristasgrupos.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "pontos/frmlocalizarendereco.h"
#include "pontos/frmpontoreferencia.h"
#include "principal/frmprogresso.h"
#include "protocolo/tcpclient.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "sessao/cliconf.h"
#include "veiculo/frmveiculo.h"
#include "widgets/caixaespontanea.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <utility>

// Every way a session or a login attempt ends: the operator's logoff or cancel, a refusal,
// a lost connection, a failed completion.

namespace {

constexpr int ESPERA_ENVIO_MS = 30000;
// More open menus or dialogs than any window stacks: a bound on the closing loops.
constexpr int MAX_JANELAS_ABERTAS = 64;
// How often the map windows of an ended session look again whether their dialogs are closed.
constexpr int INTERVALO_DESCARTE_MS = 100;

// The answer an open dialog gives when the session under it ends: a box's escape button (its
// "no" or "cancel"), or -1 where it has none, which no caller reads as a yes; any other
// dialog is rejected.
void responderNao(QDialog *dialogo)
{
    auto *caixa = qobject_cast<QMessageBox *>(dialogo);
    if (caixa && caixa->close())
        return;
    dialogo->done(caixa ? -1 : int(QDialog::Rejected));
}

// Whether some code waits in a dialog: one open and modal, or one inside exec(). exec() marks
// a dialog that had no modality of its own with WA_ShowModal and clears the mark only once it
// returns, so a box already answered and hidden, whose loop has not yet given control back to
// its caller, still counts. A modality set through setWindowModality() also sets the mark,
// with WA_SetWindowModality beside it; no dialog of ours calls setModal().
bool dialogoEmEspera()
{
    if (QApplication::activeModalWidget())
        return true;
    const auto janelas = QApplication::topLevelWidgets();
    return std::any_of(janelas.cbegin(), janelas.cend(), [](const QWidget *janela) {
        return janela->testAttribute(Qt::WA_ShowModal)
               && !janela->testAttribute(Qt::WA_SetWindowModality);
    });
}

// Empties a window of the session and closes it; it stays alive for the next login.
template <typename Janela>
void limparEFechar(Janela *janela)
{
    if (!janela)
        return;
    janela->limpar();
    janela->close();
}

void fechar(QWidget *janela)
{
    if (janela)
        janela->close();
}

} // namespace

void frmMain::cancelarLogin(bool erro)
{
    VELTO_LOG(SDebug::Testes, "cancelarLogin()\n");
    definirEstadoLogin(Deslogado);
    if (m_acaoChat) {
        m_acaoChat->setEnabled(false);
        m_acaoChat->setVisible(false);
    }
    if (erro)
        criarArquivoLogDesconexao();
    else
        mensagemNova(tr("Login cancelado"));

    m_loginCancelado = true;
    if (m_frmProgresso)
        m_frmProgresso->hide();
    fecharDialogosAbertos();

    for (QListWidget *lista : {m_listaAlertas, m_listaMensagens, m_listaMacros})
        lista->clear();
    for (const char *contador : {NomeAcao::ResumoAlertas, NomeAcao::ResumoMensagens,
                                 NomeAcao::ResumoMacros, NomeAcao::Notificacoes}) {
        if (QAction *acao = acaoComando(contador))
            acao->setIconText(QStringLiteral("0"));
    }
    emit clearNotificacoes();

    fecharConexoes();
    if (!recriarLoja())
        return;

    m_tabelaMonitor->limpar();
    esvaziarMapa();
    habilitarAcoes({NomeAcao::JanelaMapa, NomeAcao::GoogleEarth, NomeAcao::VinculoMotoristasGrupo,
                    NomeAcao::Logins, NomeAcao::AlterarSenha},
                   false);

    m_conf->limparAreas();
    m_conf->limparLogin_veiculo();
    m_conf->limparLogins();
    m_conf->limparPontosArea();
    m_conf->limparPontosReferencia();
    m_conf->limparPontosRota();
    m_conf->limparRelatorioPosicoes();
    m_conf->limparRotas();
    m_conf->limparOcorrencias();

    for (QListWidget *lista : {m_listaAlertas, m_listaMensagens, m_listaMacros})
        lista->clear();
    limparFiltros();
    m_tabelaMonitor->removerFiltro();

    descartarJanelasMapa();
    esvaziarJanelas();

    esvaziarMenuCadastro();
    m_conf->remTodosVeiculos();

    m_relatoriosPrincipais.clear();
    m_relatoriosJornada.clear();
    while (!m_acoesRelatorios.isEmpty())
        delete m_acoesRelatorios.takeFirst();

    if (m_rotuloLogin)
        m_rotuloLogin->setText(tr("Login:"));
    m_conf->setCargaInicialConcluida(false);
    telaModoAdministrador(false);
}

void frmMain::fecharConexoes()
{
    // No keep-alive may go out on a connection that is about to close.
    m_timerKeepAlive->stop();
    // Only a connection still up and whole has anything to flush; a lost one is not waited on.
    if (m_tcpClientPrincipal->state() == QAbstractSocket::ConnectedState
        && m_tcpClientPrincipal->isValid()) {
        // The logout just queued, and anything before it, leaves first.
        const QDeadlineTimer prazo(ESPERA_ENVIO_MS);
        while (m_tcpClientPrincipal->bytesToWrite() > 0 && !prazo.hasExpired()) {
            if (!m_tcpClientPrincipal->waitForBytesWritten(int(prazo.remainingTime())))
                break;
        }
    }
    m_tcpClientPrincipal->abort();
    m_tcpClientEventos->abort();
    m_tcpClientPrincipal->close();
    m_tcpClientEventos->close();
    // Attached to the session, it ends with it.
    fecharConexaoTemporaria();
}

void frmMain::fecharDialogosAbertos()
{
    // The topmost first: a box opened over a dialog runs inside that dialog's loop. A loop
    // ends only once control is back in it, after this ending has run.
    for (int menus = 0; menus < MAX_JANELAS_ABERTAS; ++menus) {
        QWidget *menu = QApplication::activePopupWidget();
        if (!menu)
            break;
        menu->close();
    }
    QList<QDialog *> respondidos;
    while (auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        // One that stays open after its answer is left to the operator.
        if (respondidos.contains(dialogo) || respondidos.size() >= MAX_JANELAS_ABERTAS)
            break;
        respondidos.append(dialogo);
        responderNao(dialogo);
    }
}

void frmMain::descartarJanelasMapa()
{
    m_janelasMapaDescartadas.removeAll(nullptr);
    while (!m_janelasMapa.isEmpty()) {
        QMainWindow *janela = m_janelasMapa.takeFirst();
        if (!janela)
            continue;
        // Until it is gone, nothing it asks reaches a connection and no answer reaches it.
        QList<QObject *> objetos = janela->findChildren<QObject *>();
        objetos.append(janela);
        for (QObject *objeto : qAsConst(objetos)) {
            disconnect(m_comandos, nullptr, objeto, nullptr);
            disconnect(objeto, nullptr, m_tcpClientPrincipal, nullptr);
            disconnect(objeto, nullptr, this, nullptr);
        }
        janela->hide();
        janela->setEnabled(false);
        m_janelasMapaDescartadas.append(janela);
    }
    if (!m_janelasMapaDescartadas.isEmpty())
        QTimer::singleShot(INTERVALO_DESCARTE_MS, this, &frmMain::destruirJanelasDescartadas);
}

void frmMain::destruirJanelasDescartadas()
{
    // Their registers' boxes and dialogs, Qt's static ones too, live on the stack of the code
    // that opened them, with these windows as their parents: a window goes only once no
    // dialog is open or inside its loop, so that every such loop has returned and left its
    // caller.
    if (dialogoEmEspera()) {
        QTimer::singleShot(INTERVALO_DESCARTE_MS, this, &frmMain::destruirJanelasDescartadas);
        return;
    }
    const QList<QPointer<QMainWindow>> janelas = std::exchange(m_janelasMapaDescartadas, {});
    for (const QPointer<QMainWindow> &janela : janelas)
        delete janela.data();
}

bool frmMain::recriarLoja()
{
    m_conf->setOcorrenciasCarregadas(false);
    m_conf->finalizarBd();
    const QString erro = m_conf->iniciarBd();
    if (erro.isEmpty())
        return true;
    VELTO_LOG(SDebug::Erros, " erro=%s\n", qPrintable(erro));
    // Most often after a lost connection, whatever window the operator is in.
    QMessageBox caixa(QMessageBox::Critical, windowTitle(), erro, QMessageBox::Ok);
    caixaEspontanea::exibir(caixa);
    // There is no store to empty windows against: the program ends once control is back in
    // the event loop.
    QCoreApplication::exit(CODIGO_FALHA_LOJA);
    return false;
}

void frmMain::esvaziarMapa()
{
    m_mapa->limpar();
    m_mapa->setEnabled(false);
}

void frmMain::esvaziarMenuCadastro()
{
    m_acoesCadastro.clear();
    if (!m_menuCadastro)
        return;
    // The sub-menus belong to the session that made them; clear() alone would keep them.
    const auto submenus
        = m_menuCadastro->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    m_menuCadastro->clear();
    qDeleteAll(submenus);
    m_menuRelatoriosJornada = nullptr;
}

void frmMain::esvaziarJanelas()
{
    // The registers in their table's order, then the other windows of the session.
    const std::vector<cadastros::Cadastro> &tabela = cadastros::tabela();
    for (size_t i = 0; i < tabela.size() && i < m_cadastros.size(); ++i) {
        if (tabela.at(i).encerrar && m_cadastros.at(i))
            tabela.at(i).encerrar(m_cadastros.at(i));
    }
    limparEFechar(m_frmAssociarMotoristasGrupos);
    limparEFechar(m_frmCancelarComando);
    m_frmConfig->close();
    m_frmConfig->logoff();
    if (m_frmProgresso) {
        // Closing a progress dialog reports a cancel; this ending must not start another.
        const QSignalBlocker semCancelamento(m_frmProgresso.data());
        m_frmProgresso->close();
    }
    fechar(m_frmRelatorioPosicoes);
    limparEFechar(m_frmRelatorioAcaoEmbarcadaQzt);
    fechar(m_frmVeiculo);
    fechar(m_frmConfigurarIconeVeiculo);

    limparEFechar(m_mapa->findChild<frmCadArea *>());
    limparEFechar(m_mapa->findChild<frmCadPontoReferencia *>());
    if (auto *rota = m_mapa->findChild<frmCadRota *>()) {
        emit rota->removerRota();
        limparEFechar(rota);
    }
    fechar(m_mapa->findChild<frmLocalizarEndereco *>());
    limparEFechar(m_mapa->findChild<frmPontoReferencia *>());
    if (auto *areaQzt = m_mapa->findChild<frmCadAreaQzt *>())
        areaQzt->limpar();
    if (auto *areaQzt = m_mapa->findChild<frmAreaQzt *>())
        areaQzt->limpar();
}
