/*
 * Exercises the settings dialog against a fresh configuration store and a bare main window that
 * holds the one action the dialog renames. Logged off, exec() runs the dialog modally; logged on,
 * it only sends requests and returns 0, and the dialog appears when the expiry answer to its own
 * ticket arrives. The helpers play the server's part by registering a ticket and calling the
 * answer slot directly. Confirming is then judged by the signals emitted and by what reaches the
 * store. Application-wide state, such as the fonts, the application name and the user
 * configuration, is put back by the tests that change it.
 */
#include "admin/frmconfig.h"
#include "comum/nomesacoes.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/areasdesktop.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"
#include "suporte/idiomasteste.h"
#include "suporte/respondedordialogos.h"
#include "widgets/limitadorjanelas.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

#include <memory>

// The settings dialog: its two ways of opening, the expiry times, the checks on confirming,
// the special mask, the style, the look and feel and the pages of configuration mode.
class TesteConfig : public QObject
{
    Q_OBJECT

private:
    bool paginaHabilitada(QWidget *pagina) const
    {
        // A page taken out of the tab widget has index -1, so it counts as not enabled, just like
        // one that is present but switched off.
        const int indice = m_dialogo->tbwConfiguracao->indexOf(pagina);
        return indice >= 0 && m_dialogo->tbwConfiguracao->isTabEnabled(indice);
    }

    uint16_t ticketDoDialogo(int codigo = 125)
    {
        // The command is registered with the dialog as its requester; that is what makes the
        // answer count as the dialog's own.
        return m_conf->novoComando(codigo, QVariant(), m_dialogo.get());
    }

    // Logged on as the login, the dialog opened and the expiry answer given.
    void abrirLogado(const QString &login, uint32_t gprs = 30, uint32_t satelital = 1440,
                     uint8_t popUp = 1)
    {
        // The order matters: the login is stored before logon() reads the session, and exec()
        // sends the request before the answer is delivered. exec() returns 0 without showing
        // anything, and only the answer makes the dialog visible. The default times are in
        // minutes, so 1440 is 24 hours.
        m_conf->setLogin(login);
        m_dialogo->logon();
        QCOMPARE(m_dialogo->exec(), 0);
        m_dialogo->getConfTempoExpOk(ticketDoDialogo(), gprs, satelital, popUp);
        QVERIFY(m_dialogo->isVisible());
    }

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_janela = std::make_unique<QMainWindow>();
        // The dialog finds this action by its object name among the window's children, so it needs
        // both the name and the window as parent.
        auto *acao = new QAction(QStringLiteral("&Notificações"), m_janela.get());
        acao->setObjectName(QString::fromLatin1(NomeAcao::Notificacoes));
        m_dialogo = std::make_unique<frmConfig>(nullptr, m_conf.get(), qApp, m_janela.get(),
                                                QStringLiteral("4.32.0"));
    }

    void cleanup()
    {
        // The dialog points to both the window and the configuration, so it is destroyed before
        // them, and the database is closed last but for its owner.
        m_dialogo.reset();
        m_janela.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    void desligadoModalComPaginasDesligadas()
    {
        RespondedorDialogos respondedor;
        // The answer must be prepared first, because a logged-off exec() is modal and would
        // otherwise wait for someone to close the dialog.
        respondedor.responder(QStringLiteral("Configurar"), QString());
        QSignalSpy expiracao(m_dialogo.get(), &frmConfig::getConfTempoExp);
        m_dialogo->exec();
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().value(0).classe, QStringLiteral("frmConfig"));
        // Without a session there is nobody to ask, so no expiry request goes out.
        QCOMPARE(expiracao.count(), 0);
        // The pages that depend on a session are off, while the ones needed before logging on,
        // such as the proxy page, stay usable.
        for (QWidget *pagina : {m_dialogo->tabMapas, m_dialogo->tabComandos, m_dialogo->tabGoogle,
                                m_dialogo->tabRestringirIP, m_dialogo->tabRegiaoIdioma})
            QVERIFY2(!paginaHabilitada(pagina), qPrintable(pagina->objectName()));
        for (QWidget *pagina : {m_dialogo->tabGeral, m_dialogo->tabOcorrencia, m_dialogo->tabProxy})
            QVERIFY2(paginaHabilitada(pagina), qPrintable(pagina->objectName()));
        QCOMPARE(m_dialogo->spnbPorta->value(), 8515);
        QVERIFY(m_dialogo->rbtnMapaVelto->isChecked());
        QCOMPARE(m_dialogo->tbwConfiguracao->currentWidget(), m_dialogo->tabOcorrencia);
    }

    // The stored server and a port from the command line stay in the fields and are saved
    // back as they were.
    void servidorGuardadoPermanece()
    {
        // The values are stored after the dialog was built, so they must be read at each opening
        // to show up in the fields.
        m_conf->setServidor(QStringLiteral("rastreio.exemplo.com"));
        m_conf->setPorta(9100);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Configurar"), QStringLiteral("&Ok"));
        QCOMPARE(m_dialogo->exec(), int(QDialog::Accepted));
        QCOMPARE(m_dialogo->ledtServidor->text(), QStringLiteral("rastreio.exemplo.com"));
        QCOMPARE(m_conf->getServidor(), QStringLiteral("rastreio.exemplo.com"));
        QCOMPARE(m_conf->getPorta(), uint16_t(9100));
    }

    // Opened and opened again, the server field is neither focused nor selected: one stray key
    // cannot replace the server's address.
    void servidorSemFocoAoAbrir()
    {
        m_conf->setServidor(QStringLiteral("rastreio.exemplo.com"));
        // The second pass opens the same dialog object again, so a focus or selection left over
        // from the first opening would be caught too.
        for (int vez = 0; vez < 2; ++vez) {
            abrirLogado(QStringLiteral("ana"));
            // Focus is only settled once the window is active, so the checks wait for that.
            QVERIFY(QTest::qWaitForWindowActive(m_dialogo.get()));
            QVERIFY(m_dialogo->focusWidget());
            QVERIFY2(m_dialogo->focusWidget() != m_dialogo->ledtServidor,
                     qPrintable(m_dialogo->focusWidget()->objectName()));
            QVERIFY(!m_dialogo->ledtServidor->hasSelectedText());
            m_dialogo->close();
        }
    }

    void ligadoPedeEMostraSoComARespostaPropria()
    {
        QSignalSpy perfis(m_dialogo.get(), &frmConfig::getPerfilRestricao);
        QSignalSpy expiracao(m_dialogo.get(), &frmConfig::getConfTempoExp);
        m_conf->setLogin(QStringLiteral("ana"));
        m_dialogo->logon();
        QCOMPARE(m_dialogo->exec(), 0);
        QVERIFY(!m_dialogo->isVisible());
        // One opening asks for the restriction profile twice and for the expiry times once.
        QCOMPARE(perfis.count(), 2);
        QCOMPARE(expiracao.count(), 1);

        // The main window's own request after the login: values taken, nothing shown.
        QObject outro;
        m_dialogo->getConfTempoExpOk(m_conf->novoComando(125, QVariant(), &outro), 15, 60, 0);
        QVERIFY(!m_dialogo->isVisible());
        QCOMPARE(m_dialogo->cmbTempoExpGprs->currentIndex(), 0);
        QVERIFY(!m_conf->getGerarPopUp());

        // The same kind of answer with the dialog's own ticket shows it, and without making it
        // modal. The texts show the conversion: 30 stays in minutes, while 1440 / 60 gives 24
        // hours.
        m_dialogo->getConfTempoExpOk(ticketDoDialogo(), 30, 1440, 1);
        QVERIFY(m_dialogo->isVisible());
        QVERIFY(!m_dialogo->isModal());
        QCOMPARE(m_dialogo->cmbTempoExpGprs->currentText(), QStringLiteral("30 minutos"));
        QCOMPARE(m_dialogo->cmbTempoExpSatelital->currentText(), QStringLiteral("24 horas"));
        QVERIFY(m_dialogo->chkTempoExpGerarPopUp->isChecked());
        QVERIFY(m_conf->getGerarPopUp());
        for (QWidget *pagina : {m_dialogo->tabMapas, m_dialogo->tabComandos, m_dialogo->tabGoogle,
                                m_dialogo->tabRegiaoIdioma})
            QVERIFY2(paginaHabilitada(pagina), qPrintable(pagina->objectName()));
        // This page stays off for an ordinary login even when logged on;
        // administradorReescreveOsQuatroBits() covers the logins that get it.
        QVERIFY(!paginaHabilitada(m_dialogo->tabRestringirIP));
    }

    void expiracaoForaDaTabelaVoltaComoVeio()
    {
        // Neither 45 nor 2880 minutes is an entry of its list, so both combos show no selection.
        // Confirming must still send the received numbers, not a value made from index -1.
        abrirLogado(QStringLiteral("ana"), 45, 2880, 0);
        QCOMPARE(m_dialogo->cmbTempoExpGprs->currentIndex(), -1);
        QCOMPARE(m_dialogo->cmbTempoExpSatelital->currentIndex(), -1);
        QSignalSpy envio(m_dialogo.get(), &frmConfig::setConfTempoExp);
        m_dialogo->btnOk->click();
        QCOMPARE(envio.count(), 1);
        QCOMPARE(envio.first().at(1).toUInt(), 45u);
        QCOMPARE(envio.first().at(2).toUInt(), 2880u);
        QCOMPARE(envio.first().at(3).value<uint8_t>(), uint8_t(0));
    }

    void expiracaoEscolhidaVaiEmMinutos()
    {
        abrirLogado(QStringLiteral("ana"));
        // The entries stand for minutes: GPRS index 3 is 360 (6 hours) and satellite index 4 is
        // 720 (12 hours). The pop-up flag was not touched, so it goes back as the 1 that came.
        m_dialogo->cmbTempoExpGprs->setCurrentIndex(3);
        m_dialogo->cmbTempoExpSatelital->setCurrentIndex(4);
        QSignalSpy envio(m_dialogo.get(), &frmConfig::setConfTempoExp);
        m_dialogo->btnOk->click();
        QCOMPARE(envio.count(), 1);
        QCOMPARE(envio.first().at(1).toUInt(), 360u);
        QCOMPARE(envio.first().at(2).toUInt(), 720u);
        QCOMPARE(envio.first().at(3).value<uint8_t>(), uint8_t(1));
    }

    // Logged off, or logged on before the answer of this opening, the combos hold what an
    // earlier session left: nothing is sent.
    void expiracaoSemRespostaNaoSai()
    {
        QSignalSpy envio(m_dialogo.get(), &frmConfig::setConfTempoExp);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Configurar"), QStringLiteral("&Ok"));
        m_dialogo->exec();
        QCOMPARE(envio.count(), 0);

        // Logged on, exec() returns at once and no answer is delivered, so the button is clicked
        // on a dialog that was never shown this time.
        m_dialogo->logon();
        m_dialogo->exec();
        m_dialogo->btnOk->click();
        QCOMPARE(envio.count(), 0);
    }

    void confirmacaoRecusada_data()
    {
        QTest::addColumn<int>("porta");
        QTest::addColumn<bool>("padrao");
        QTest::addColumn<int>("portaPadrao");
        QTest::addColumn<bool>("proxy");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("texto");
        // 70000 is beyond 65535 and the host is only spaces, so both faults are listed in one box,
        // one per line. The standard port of 0 is not reported, because the automatic port is
        // selected here.
        QTest::newRow("porta e host") << 70000 << false << 0 << true << "   "
                                      << "Porta inválida!\nHost do proxy é obrigatório!\n";
        // The same 0 is refused once the standard port is selected.
        QTest::newRow("padrão zero") << 8515 << true << 0 << false << ""
                                     << "Número da porta padrão para Google Earth deve ser "
                                        "informada!\n";
        // A standard port equal to the connection port is refused even while the automatic port is
        // selected.
        QTest::newRow("padrão igual, automática")
            << 8515 << false << 8515 << false << ""
            << "Porta padrão para Google Earth não pode ser a mesma porta de conexão do "
               "sistema!\n";
    }

    void confirmacaoRecusada()
    {
        QFETCH(int, porta);
        QFETCH(bool, padrao);
        QFETCH(int, portaPadrao);
        QFETCH(bool, proxy);
        QFETCH(QString, host);
        QFETCH(QString, texto);
        abrirLogado(QStringLiteral("ana"));
        m_dialogo->spnbPorta->setValue(porta);
        (padrao ? m_dialogo->rbtnPortaPadrao : m_dialogo->rbtnPortaAutomatica)->setChecked(true);
        m_dialogo->spnbPortaPadrao->setValue(portaPadrao);
        m_dialogo->chkUsarProxy->setChecked(proxy);
        m_dialogo->ledtProxyHost->setText(host);
        QSignalSpy aceito(m_dialogo.get(), &QDialog::accepted);
        QSignalSpy rastreio(m_dialogo.get(), &frmConfig::enviarRastreabilidade);
        RespondedorDialogos respondedor;
        // The message box has the same title as the dialog, so the title alone does not tell them
        // apart; the text comparison below does.
        respondedor.responder(QStringLiteral("Configurar"), QStringLiteral("OK"));
        m_dialogo->btnOk->click();
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().first().texto, texto);
        // A refusal must leave no trace: the dialog is not accepted, no tracking record goes out,
        // the window stays open and the stored port is still 8515.
        QCOMPARE(aceito.count(), 0);
        QCOMPARE(rastreio.count(), 0);
        QVERIFY(m_dialogo->isVisible());
        QCOMPARE(m_conf->getPorta(), uint16_t(8515));
    }

    void portasNoLimiteDe16Bits()
    {
        QCOMPARE(m_dialogo->spnbPortaPadrao->maximum(), 65535);
        QCOMPARE(m_dialogo->spnbProxyPorta->minimum(), 1);
        // The connection port's field accepts more than 16 bits can hold, so a number such as
        // 70000 reaches the check on confirming. Narrowed to 16 bits unchecked, it would turn into
        // 70000 - 65536 = 4464.
        QCOMPARE(m_dialogo->spnbPorta->maximum(), 99999);
    }

    // The two rights compare the login differently. The mask can be edited under any of the three
    // spellings listed, while the IP page opens for the all-lower and all-upper ones but not for
    // the mixed "Kwo".
    void administradorReescreveOsQuatroBits_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("paginaIp");
        QTest::addColumn<bool>("envia");
        QTest::newRow("kwo") << "kwo" << true << true;
        QTest::newRow("KWO") << "KWO" << true << true;
        QTest::newRow("Kwo") << "Kwo" << false << true;
        QTest::newRow("ana") << "ana" << false << false;
    }

    void administradorReescreveOsQuatroBits()
    {
        QFETCH(QString, login);
        QFETCH(bool, paginaIp);
        QFETCH(bool, envia);
        // The low four bits, 7 or 0111, belong to the four boxes; the bits above them, 0xF0F0,
        // must survive the save untouched.
        m_conf->setPermEspecial(0xF0F7);
        abrirLogado(login);
        QCOMPARE(paginaHabilitada(m_dialogo->tabRestringirIP), paginaIp);
        QCOMPARE(m_dialogo->grbAnalisarAcao->isEnabled(), envia);
        QVERIFY(m_dialogo->chkAnalisarAlertaItemCondicao->isChecked());
        QVERIFY(m_dialogo->chkAnalisarAcaoItemCondicao->isChecked());
        QVERIFY(!m_dialogo->chkAnalisarAcaoItemAcao->isChecked());
        // setChecked() also works on the disabled boxes of an ordinary login, so the last row
        // shows that altered boxes are not enough to send or store a mask.
        m_dialogo->chkAnalisarAlertaItemCondicao->setChecked(false);
        m_dialogo->chkAnalisarAlertaItemAcao->setChecked(false);
        m_dialogo->chkAnalisarAcaoItemCondicao->setChecked(false);
        m_dialogo->chkAnalisarAcaoItemAcao->setChecked(true);
        QSignalSpy mascara(m_dialogo.get(), &frmConfig::setPermissaoEspecial);
        QSignalSpy rastreio(m_dialogo.get(), &frmConfig::enviarRastreabilidade);
        m_dialogo->btnOk->click();
        // The tracking record goes out for each login that confirms, whether or not the mask does.
        QCOMPARE(rastreio.count(), 1);
        QCOMPARE(rastreio.first().at(1).toUInt(), 101u);
        QCOMPARE(rastreio.first().at(2).toString(), QStringLiteral("CONFIGURAR"));
        QCOMPARE(mascara.count(), envia ? 1 : 0);
        if (envia) {
            // Only the last box is left checked, and its bit is 0x8: 0xF0F7 without its low four
            // bits is 0xF0F0, and adding 8 gives 0xF0F8. The value sent and the value stored must
            // agree.
            QCOMPARE(mascara.first().at(1).value<uint64_t>(), uint64_t(0xF0F8));
            QCOMPARE(m_conf->getPermEspecial(), uint64_t(0xF0F8));
        } else {
            QCOMPARE(m_conf->getPermEspecial(), uint64_t(0xF0F7));
        }
    }

    void proxyAlteradoSoQuandoMuda()
    {
        // The proxy is stored before the opening, so the fields start equal to the store and
        // confirming them unchanged must not announce a change.
        m_conf->setProxyHabilitado(true);
        m_conf->setProxyHost(QStringLiteral("proxy.local"));
        m_conf->setProxyPorta(3128);
        m_conf->setProxySenha(QStringLiteral("s1"));
        abrirLogado(QStringLiteral("ana"));
        QSignalSpy alterado(m_dialogo.get(), &frmConfig::signalProxyAlterado);
        m_dialogo->btnOk->click();
        QCOMPARE(alterado.count(), 0);
        QCOMPARE(m_dialogo->spnbProxyPorta->value(), 3128);

        abrirLogado(QStringLiteral("ana"));
        // One differing field is enough. The spy has counted since before the first confirmation,
        // so 1 means that only this second one emitted.
        m_dialogo->ledtProxySenha->setText(QStringLiteral("s2"));
        m_dialogo->btnOk->click();
        QCOMPARE(alterado.count(), 1);
        QCOMPARE(m_conf->getProxySenha(), QStringLiteral("s2"));
    }

    void estiloDoWindowsCaiNoFusion()
    {
        // A style name the application cannot use is replaced everywhere at once: in the combo, in
        // the stored configuration and in the running application.
        m_dialogo->setEstilo(QStringLiteral("WindowsXP"));
        QCOMPARE(m_dialogo->cmbEstilo->currentText(), QStringLiteral("Fusion"));
        QCOMPARE(m_conf->getEstilo(), QStringLiteral("Fusion"));
        QCOMPARE(QApplication::style()->objectName().toLower(), QStringLiteral("fusion"));
    }

    void lookAndFeel_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("aplicacao");
        QTest::addColumn<QString>("acao");
        QTest::newRow("1") << 1 << "Korvan Velto - 4.32.0"
                           << "velto"
                           << "&Notificações Korvan";
        QTest::newRow("2") << 2 << "Ruta Plena - 4.32.0"
                           << "vondreli"
                           << "&Notificações Vondreli";
        QTest::newRow("3") << 3 << "Pelmora by Korvan Velto - 4.32.0"
                           << "pelmora"
                           << "&Notificações Pelmora";
        // A number outside 1 to 3 changes nothing: the title, the application name and the
        // action's text stay as they were before the call.
        QTest::newRow("fora") << 7 << "antes"
                              << "antes"
                              << "&Notificações";
    }

    void lookAndFeel()
    {
        QFETCH(int, numero);
        const QString nomeAntes = QCoreApplication::applicationName();
        // A known starting name makes an unchanged result visible. The real one is put back before
        // the comparisons, because a failed comparison leaves the function at once.
        QCoreApplication::setApplicationName(QStringLiteral("antes"));
        m_janela->setWindowTitle(QStringLiteral("antes"));
        m_dialogo->configurarLookAndFeel(uint16_t(numero));
        m_dialogo->setLookAndFeel(uint16_t(numero));
        const QString aplicacao = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(nomeAntes);
        QTEST(m_janela->windowTitle(), "titulo");
        QTEST(aplicacao, "aplicacao");
        auto *acao = m_janela->findChild<QAction *>(QString::fromLatin1(NomeAcao::Notificacoes));
        QTEST(acao->text(), "acao");
        // The action ends up hidden for each number tried, including the one out of range.
        QVERIFY(!acao->isVisible());
        const QList<bool> marcados{m_dialogo->rbKorvan->isChecked(),
                                   m_dialogo->rbVondreli->isChecked(),
                                   m_dialogo->rbPelmora->isChecked()};
        // Button i stands for number i + 1, so 2 marks only the middle one and 7 marks none.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(marcados.at(i), i + 1 == numero);
    }

    void contextoMistoMostraAEscolha()
    {
        // With 2 as both default and current value, number 4 offers the choice with the second
        // option visible and checked and the first one hidden.
        m_conf->setLookAndFeelPadrao(2);
        m_conf->setLookAndFeel(2);
        m_dialogo->tratarLookAndFeel(4);
        // isHidden() is used because the dialog is not open: isVisible() would be false for each
        // widget here, hidden or not.
        QVERIFY(!m_dialogo->grbMudancaLayout->isHidden());
        QVERIFY(m_dialogo->rbKorvan->isHidden());
        QVERIFY(!m_dialogo->rbVondreli->isHidden());
        QVERIFY(m_dialogo->rbVondreli->isChecked());
        // A definite number ends the choice: the group disappears and 3 is both stored and marked.
        m_dialogo->tratarLookAndFeel(3);
        QVERIFY(m_dialogo->grbMudancaLayout->isHidden());
        QCOMPARE(m_conf->getLookAndFeel(), uint16_t(3));
        QVERIFY(m_dialogo->rbPelmora->isChecked());
    }

    // The look-and-feel trace goes to the logger, never to the console.
    void tratamentoDoLookAndFeelSoNoLog()
    {
        // A lambda converted to a message handler cannot capture, so the list is static; it
        // outlives the call and is therefore emptied first.
        static QStringList mensagens;
        mensagens.clear();
        const QtMessageHandler anterior
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                        const QString &texto) { mensagens.append(texto); });
        {
            CapturaLog log;
            m_dialogo->tratarLookAndFeel(4);
            m_dialogo->tratarLookAndFeel(0);
            QVERIFY(log.conteudo().contains("Tratando o look and feel..."));
            QVERIFY(log.conteudo().contains("Contexto misto..."));
        }
        qInstallMessageHandler(anterior);
        QCOMPARE(mensagens, QStringList());
    }

    void modoConfiguracaoTiraEPoeAsPaginas()
    {
        auto *abas = m_dialogo->tbwConfiguracao;
        // The flag is set before logon(), which is where the pages are taken out or put back.
        m_conf->setLoginAdministrador(true);
        m_dialogo->logon();
        QCOMPARE(abas->indexOf(m_dialogo->tabComandos), -1);
        QCOMPARE(abas->indexOf(m_dialogo->tabGoogle), -1);
        QVERIFY(m_dialogo->grbConfiguracaoSom->isHidden());
        m_dialogo->logoff();
        m_conf->setLoginAdministrador(false);
        m_dialogo->logon();
        // The pages must return right after the maps page and in their old order, not at the end.
        QCOMPARE(abas->indexOf(m_dialogo->tabComandos), abas->indexOf(m_dialogo->tabMapas) + 1);
        QCOMPARE(abas->indexOf(m_dialogo->tabGoogle), abas->indexOf(m_dialogo->tabMapas) + 2);
        // QTabWidget drops a tab's text along with the tab, so the text has to be supplied again
        // when the page is put back.
        QCOMPARE(abas->tabText(abas->indexOf(m_dialogo->tabGoogle)),
                 QStringLiteral("Google Earth"));
        QVERIFY(!m_dialogo->grbConfiguracaoSom->isHidden());
        QVERIFY(paginaHabilitada(m_dialogo->tabComandos));
    }

    void ocorrenciasNoAto()
    {
        m_conf->setNumOcorrencias(20);
        m_conf->setOrdemFiltro(0);
        abrirLogado(QStringLiteral("ana"));
        // These slots write to the configuration as soon as they run, without waiting for
        // confirmation. "00" is ignored and leaves 20, 45 is cut to 30 and shown that way in the
        // field, and after -3 hours the stored value reads 6.
        m_dialogo->setTextChanged(QStringLiteral("00"));
        QCOMPARE(m_conf->getNumOcorrencias(), 20u);
        m_dialogo->setTextChanged(QStringLiteral("45"));
        QCOMPARE(m_conf->getNumOcorrencias(), 30u);
        QCOMPARE(m_dialogo->textMaxNumOcorrencias->value(), 30);
        m_dialogo->setHorasChanged(QStringLiteral("-3"));
        QCOMPARE(m_conf->getHorasOcorrencias(), 6u);
        m_dialogo->radioBtCrescente->click();
        QCOMPARE(m_conf->getOrdemFiltro(), 1u);
        // Cancelling closes the dialog but does not undo what was already written: the order stays
        // at 1.
        m_dialogo->btnCancelar->click();
        QCOMPARE(m_conf->getOrdemFiltro(), 1u);
        QVERIFY(!m_dialogo->isVisible());
    }

    void idiomaGuardado_data()
    {
        QTest::addColumn<int>("guardado");
        QTest::addColumn<bool>("diferente");
        QTest::addColumn<int>("salvo");
        // Only an id that the list offers, 2 here, opens as a different language and is saved as
        // itself. The ids 1, 9 and 0 each open as the system's language and are saved as 1.
        QTest::newRow("listado") << 2 << true << 2;
        QTest::newRow("do sistema") << 1 << false << 1;
        QTest::newRow("fora da lista") << 9 << false << 1;
        QTest::newRow("nenhum") << 0 << false << 1;
    }

    // A language the list lacks cannot be shown nor run in: it opens as the system's and is
    // saved as that, as the dialog shows it (before, "Diferente" with no item, saved as id 0,
    // no language at all); "Diferente" chosen then starts from "Selecione...", the system's.
    void idiomaGuardado()
    {
        QFETCH(int, guardado);
        QFETCH(bool, diferente);
        QFETCH(int, salvo);
        // This object is shared by the whole process, so the previous language and time zone are
        // kept to be put back.
        UserConfigs &usuario = UserConfigs::instancia();
        const stIdioma idiomaAntes = usuario.getIdioma();
        const QString fusoAntes = usuario.getTimeZone();
        usuario.setIdioma(stIdioma(uint16_t(guardado), QString(), QString()));
        usuario.setTimeZone(QString());
        // The server's table holds the system's row, which the list leaves out.
        m_conf->insIdioma(1, QString(), QStringLiteral("Sistema"));
        m_conf->insIdioma(2, QStringLiteral("es_AR"), QStringLiteral("Español"));
        abrirLogado(QStringLiteral("ana"));
        QCOMPARE(m_dialogo->rbIdiomaDiferente->isChecked(), diferente);
        QCOMPARE(m_dialogo->rbIdiomaPadrao->isChecked(), !diferente);
        // For the rows that opened as the system's language this click changes the choice, and the
        // combo must then stand on the entry whose data is 1.
        m_dialogo->rbIdiomaDiferente->click();
        QCOMPARE(m_dialogo->cmbIdioma->currentData().toInt(), salvo);
        QSignalSpy enviar(m_dialogo.get(), &frmConfig::signalEnviarUserConfigs);
        m_dialogo->btnOk->click();
        // The result is read and the old values put back before the last comparisons, because a
        // failed one returns at once.
        const uint16_t escolhido = usuario.getIdioma().getId();
        usuario.setIdioma(idiomaAntes);
        usuario.setTimeZone(fusoAntes);
        QCOMPARE(enviar.count(), 1);
        QCOMPARE(int(escolhido), salvo);
    }

    // The language chosen goes to the user configuration and to the server; a different time
    // zone without a current row keeps the one stored, with a warning.
    void idiomaEFuso()
    {
        UserConfigs &usuario = UserConfigs::instancia();
        const stIdioma idiomaAntes = usuario.getIdioma();
        const QString fusoAntes = usuario.getTimeZone();
        usuario.setIdioma(stIdioma(1, QString(), QString()));
        usuario.setTimeZone(QString());
        m_conf->insIdioma(2, QStringLiteral("es_AR"), QStringLiteral("Español"));
        abrirLogado(QStringLiteral("ana"));
        QVERIFY(m_dialogo->rbIdiomaPadrao->isChecked());
        QVERIFY(!m_dialogo->cmbIdioma->isEnabled());
        QVERIFY(m_dialogo->rbTzPadrao->isChecked());
        QVERIFY(!m_dialogo->cmbTz->isEnabled());
        // The placeholder takes position 0, so the language inserted above stands at index 1.
        QCOMPARE(m_dialogo->cmbIdioma->itemText(0), QStringLiteral("Selecione..."));
        QCOMPARE(m_dialogo->cmbIdioma->itemText(1), QStringLiteral("Español"));
        m_dialogo->rbIdiomaDiferente->click();
        m_dialogo->cmbIdioma->setCurrentIndex(1);
        // The stored zone is changed after the dialog has opened, so finding it again at the end
        // shows that confirming left the store alone, and not that it wrote back what it had
        // loaded.
        usuario.setTimeZone(QStringLiteral("Fuso/Guardado"));
        m_dialogo->rbTzDiferente->setChecked(true);
        // Both the combo's index and the current row of its list are cleared, so neither can
        // supply a time zone.
        m_dialogo->cmbTz->setCurrentIndex(-1);
        m_dialogo->cmbTz->view()->selectionModel()->clearCurrentIndex();
        QSignalSpy enviar(m_dialogo.get(), &frmConfig::signalEnviarUserConfigs);
        QSignalSpy reiniciar(m_dialogo.get(), &frmConfig::signalExibirEscolhaReiniciarVeltoIdioma);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));
        m_dialogo->btnOk->click();
        const stIdioma escolhido = usuario.getIdioma();
        const QString fuso = usuario.getTimeZone();
        usuario.setIdioma(idiomaAntes);
        usuario.setTimeZone(fusoAntes);
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("Nenhum fuso horário foi selecionado."));
        QCOMPARE(fuso, QStringLiteral("Fuso/Guardado"));
        QCOMPARE(escolhido.getId(), uint16_t(2));
        QCOMPARE(enviar.count(), 1);
        // The language went from 1 to 2, so the dialog also asks for the restart choice, with 'c'
        // as its argument.
        QCOMPARE(reiniciar.value(0).at(0).value<char>(), 'c');
        // The missing time zone is only a warning: the rest is saved and the dialog closes, unlike
        // the refusals in confirmacaoRecusada().
        QVERIFY(!m_dialogo->isVisible());
    }

    void textosDaRegiaoCabem_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::newRow("pt_BR") << QString();
        QTest::newRow("es_AR") << QStringLiteral("es_AR");
        QTest::newRow("en_GB") << QStringLiteral("en_GB");
    }

    // Every label of the region page shows its whole text inside the dialog, as it opens
    // with the time-zone list filled, in each language, under a desktop font larger than the
    // test platform's.
    void textosDaRegiaoCabem()
    {
        QFETCH(QString, idioma);
        const QFont fonteAntes = QApplication::font();
        QFont fonte = fonteAntes;
        fonte.setPointSizeF(fonteAntes.pointSizeF() * 1.5);
        QApplication::setFont(fonte);
        // The guard puts the font back even when a check fails and returns early. It holds a
        // reference to fonteAntes, which is declared before it and so outlives it.
        const auto restaurar = qScopeGuard([&fonteAntes] { QApplication::setFont(fonteAntes); });
        QTranslator traducao;
        // An empty name stands for the language the texts are written in, which needs no
        // translation file.
        if (!idioma.isEmpty()) {
            QVERIFY(traducao.load(QStringLiteral(":/translations/velto_%1.qm").arg(idioma)));
            QCoreApplication::installTranslator(&traducao);
        }
        // The dialog made by init() already has its texts and font, so a new one is built while
        // the translator and the larger font are in force. The translator can go right afterwards,
        // as the texts have been set by then.
        m_dialogo = std::make_unique<frmConfig>(nullptr, m_conf.get(), qApp, m_janela.get(),
                                                QStringLiteral("4.32.0"));
        QCoreApplication::removeTranslator(&traducao);
        abrirLogado(QStringLiteral("ana"));
        m_dialogo->tbwConfiguracao->setCurrentWidget(m_dialogo->tabRegiaoIdioma);
        QVERIFY(QTest::qWaitForWindowExposed(m_dialogo.get()));
        const QRect dialogo = m_dialogo->rect();
        for (const QLabel *rotulo : m_dialogo->tabRegiaoIdioma->findChildren<QLabel *>()) {
            const QString nome = rotulo->objectName();
            // The label's place is converted to the dialog's coordinates, so one that runs past
            // the dialog's edge is caught whichever widget holds it.
            const QRect lugar(rotulo->mapTo(m_dialogo.get(), QPoint()), rotulo->size());
            QVERIFY2(dialogo.contains(lugar), qPrintable(nome));
            // A wrapping label may be narrow as long as its height holds the lines it needs at
            // that width; a single-line label needs its full text width.
            if (rotulo->wordWrap())
                QVERIFY2(rotulo->heightForWidth(rotulo->width()) <= rotulo->height(),
                         qPrintable(nome));
            else
                QVERIFY2(rotulo->sizeHint().width() <= rotulo->width(), qPrintable(nome));
        }
    }

    void abasEControlesSempreVisiveis_data() { linhasIdiomaEArea(); }

    // Fitted to a laptop's screen, in each language, the dialog shows every tab without
    // scroll arrows; its pages scroll inside their tabs, so the tab bar, the server row and the
    // buttons stay in view; the colour swatches show the grid's colours.
    void abasEControlesSempreVisiveis()
    {
        QFETCH(QString, idioma);
        QFETCH(QRect, area);
        auto traducao = std::make_unique<TraducaoInstalada>(idioma);
        QVERIFY(traducao->carregada());
        // As above, the dialog is built anew while the translation is installed, and the
        // translation is then removed.
        m_dialogo = std::make_unique<frmConfig>(nullptr, m_conf.get(), qApp, m_janela.get(),
                                                QStringLiteral("4.32.0"));
        traducao.reset();
        // The colours are stored as 0xRRGGBB and set before the opening. 16777152 is 0xFFFFC0, or
        // 255, 255, 192, and 11184895 is 0xAAAAFF, or 170, 170, 255, the values compared at the
        // end.
        m_conf->setCorOcorrencia(16777152);
        m_conf->setCorSemSinal(11184895);
        abrirLogado(QStringLiteral("ana"));
        QCOMPARE(m_dialogo->tbwConfiguracao->currentWidget(), m_dialogo->tabOcorrencia);
        LimitadorJanelas::ajustar(m_dialogo.get(), area);
        QVERIFY(QTest::qWaitForWindowExposed(m_dialogo.get()));

        // geometry() leaves out the window frame, so the frame's margins are added before checking
        // that the whole window lies inside the screen area.
        const QMargins bordas = LimitadorJanelas::moldura(m_dialogo.get());
        QVERIFY(area.contains(m_dialogo->geometry().marginsAdded(bordas)));
        const QTabBar *abas = m_dialogo->tbwConfiguracao->tabBar();
        // A narrower screen scrolls the tab bar, which stays in place.
        if (area.width() >= 1280)
            QVERIFY2(abas->tabRect(abas->count() - 1).right() < abas->width(),
                     qPrintable(QStringLiteral("tabs %1 wide in %2")
                                    .arg(abas->tabRect(abas->count() - 1).right())
                                    .arg(abas->width())));
        const QList<const QWidget *> fixos{abas, m_dialogo->ledtServidor, m_dialogo->spnbPorta,
                                           m_dialogo->btnOk};
        for (const QWidget *fixo : fixos) {
            // Climbing through the parents proves that none of these widgets sits in a scroll
            // area, so scrolling a page cannot move them out of view.
            for (const QWidget *acima = fixo; acima; acima = acima->parentWidget())
                QVERIFY2(!qobject_cast<const QScrollArea *>(acima), qPrintable(fixo->objectName()));
        }
        const auto corDaAmostra = [](const QLabel *amostra) {
            // One corner pixel is enough to read the swatch, since the colour fills it up to the
            // edge.
            return amostra->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0);
        };
        QCOMPARE(corDaAmostra(m_dialogo->lblCorOcorrencia), QColor(255, 255, 192));
        QCOMPARE(corDaAmostra(m_dialogo->lblCorSemSinal), QColor(170, 170, 255));
    }

private:
    // Members are destroyed in reverse order, so the dialog would go before the window and the
    // configuration it points to even without cleanup().
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<QMainWindow> m_janela;
    std::unique_ptr<frmConfig> m_dialogo;
};

VELTO_REGISTRAR_TESTE(TesteConfig)
#include "tst_config.moc"
