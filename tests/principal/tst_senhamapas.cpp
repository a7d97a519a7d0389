/*
 * Exercises the change-password dialog first alone with a throwaway session object, then inside a
 * logged-in main window that talks to a simulated server, and goes on to the session's map
 * windows. The slots run in declaration order and form one story: the window built and logged in
 * by recusaDaConfiguracaoEnviada() serves the later ones, the map windows opened by
 * janelasDeMapa() are reused by the next two, and logoutFechaJanelasDeMapa() closes them. Modal
 * boxes are answered by a responder whose answers are queued before the action that opens the box.
 * Results that depend on the server are awaited with QTRY macros, then checked against the packets
 * it recorded.
 */
#include "areas/frmcadareaqzt.h"
#include "comum/comando.h"
#include "mapa/smapa.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "principal/frmmain.h"
#include "principal/frmsenha.h"
#include "principal/operadorlogin.h"
#include "principal/semlogin.h"
#include "principal/servidordemo.h"
#include "protocolo/comandos.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tst_senhamapas {

namespace {

// Title of the dialog's error box, by which the responder finds the box to answer.
const QString ERRO_SENHA = QStringLiteral("Erro ao alterar a senha");

// Sets the fields through their object names, so the names must match those the dialog gives them.
// The text is set rather than typed; camposEOperadorEmail() uses key clicks where typing itself
// matters.
void preencher(frmSenha &dialogo, const QString &atual, const QString &nova,
               const QString &repetida)
{
    dialogo.findChild<QLineEdit *>(QStringLiteral("senhaAtual"))->setText(atual);
    dialogo.findChild<QLineEdit *>(QStringLiteral("senhaNova"))->setText(nova);
    dialogo.findChild<QLineEdit *>(QStringLiteral("senhaRepetida"))->setText(repetida);
}

QPushButton *botaoOk(const frmSenha &dialogo)
{
    return dialogo.findChild<QPushButton *>(QStringLiteral("botaoOk"));
}

// Finds the further map windows by object name among the top-level widgets, hidden ones included,
// so a closed window is listed until it is destroyed. The map in the main window's dock is not
// counted. Qt promises no order for topLevelWidgets(), so first(), at(1) and last() mean some map
// window, not the oldest or the newest.
QList<QMainWindow *> janelasMapa()
{
    QList<QMainWindow *> janelas;
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (janela->objectName() == QLatin1String("janelaMapa"))
            janelas.append(qobject_cast<QMainWindow *>(janela));
    }
    return janelas;
}

} // namespace

// The change-password dialog, alone and against the simulated server, and the map windows of a
// session: the further ones, and the saves of what is drawn on them.
class TesteSenhaMapas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The temporary folder becomes the current one before the server starts and the
        // configuration is stored, so that relative paths resolve inside it and vanish with
        // m_pasta.
        QVERIFY(m_pasta.isValid());
        QDir::setCurrent(m_pasta.path());
        // Its logins offer a stored time zone, which the operator declines.
        QVERIFY(m_servidor.iniciar(3, {QStringLiteral("--oferecer-fuso")}));
        // The configuration instance is shared by the whole process; starting it at language 1
        // gives recusaDaConfiguracaoEnviada() a known value.
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        m_servidor.apontar(m_conf);
        servidorDemo::guardar(m_conf);
    }

    // The three checks in one box, in order; the dialog stays open with what was typed.
    void tresErrosNumaCaixa()
    {
        // A session of its own, never connected: the dialog compares the typed current password
        // with the one set here.
        cliConf conf;
        conf.setSenha(QStringLiteral("certa"));
        frmSenha dialogo(nullptr, &conf);
        dialogo.show();
        preencher(dialogo, QStringLiteral("errada"), QStringLiteral("abc"), QStringLiteral("abd"));
        // The signal is named with its full argument list because a plain member pointer would be
        // ambiguous between overloads. The spy tells whether the dialog asked for the change at
        // all.
        QSignalSpy enviados(&dialogo,
                            qOverload<QObject *, QString, QString>(&frmSenha::alterarSenha));
        RespondedorDialogos respondedor;
        // The answer must be queued before the click: the box is shown and answered within
        // click(), which is why the checks after it need no wait.
        respondedor.responder(ERRO_SENHA, QStringLiteral("OK"));
        botaoOk(dialogo)->click();
        QCOMPARE(respondedor.vistos().size(), 1);
        // All three checks fail at once: "errada" is not "certa", "abc" has three characters, and
        // "abd" differs from "abc". Each adds its own line, the last one ending in a line break
        // too.
        QCOMPARE(respondedor.vistos().first().texto,
                 QStringLiteral("A senha atual não confere!\nA nova senha tem menos de 5 "
                                "caracteres!\nA nova senha não confere com a nova senha "
                                "repetida!\n"));
        QCOMPARE(enviados.count(), 0);
        QVERIFY(dialogo.isVisible());
        QCOMPARE(dialogo.findChild<QLineEdit *>(QStringLiteral("senhaNova"))->text(),
                 QStringLiteral("abc"));

        // Four characters fail the length check, five pass it.
        preencher(dialogo, QStringLiteral("certa"), QStringLiteral("abcd"), QStringLiteral("abcd"));
        respondedor.responder(ERRO_SENHA, QStringLiteral("OK"));
        botaoOk(dialogo)->click();
        QCOMPARE(respondedor.vistos().last().texto,
                 QStringLiteral("A nova senha tem menos de 5 caracteres!\n"));
        // No answer is queued this time, as no box is expected: five characters meet the minimum,
        // the signal goes out once and the dialog closes as accepted without waiting for a server.
        preencher(dialogo, QStringLiteral("certa"), QStringLiteral("abcde"),
                  QStringLiteral("abcde"));
        botaoOk(dialogo)->click();
        QCOMPARE(enviados.count(), 1);
        // The first argument is the dialog itself, identifying who asked for the change; the
        // current and the new password follow.
        QCOMPARE(enviados.first().at(0).value<QObject *>(), &dialogo);
        QCOMPARE(enviados.first().at(1).toString(), QStringLiteral("certa"));
        QCOMPARE(enviados.first().at(2).toString(), QStringLiteral("abcde"));
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));

        // Opened again: empty fields.
        dialogo.show();
        QVERIFY(dialogo.findChild<QLineEdit *>(QStringLiteral("senhaAtual"))->text().isEmpty());
        QVERIFY(dialogo.findChild<QLineEdit *>(QStringLiteral("senhaNova"))->text().isEmpty());
    }

    // At the size the main window keeps for it (300 x 200), each field still shows sixteen
    // characters of a password: the second row's labels once squeezed both new-password
    // fields to some 25 pixels.
    void camposMostramUmaSenha()
    {
        cliConf conf;
        frmSenha dialogo(nullptr, &conf);
        dialogo.resize(300, 200);
        dialogo.show();
        // The field widths are only meaningful once the window is exposed and its layout has been
        // applied.
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        for (const char *nome : {"senhaAtual", "senhaNova", "senhaRepetida"}) {
            auto *campo = dialogo.findChild<QLineEdit *>(QLatin1String(nome));
            QVERIFY(campo);
            // The field paints the style's mask character instead of the letters typed, so the
            // width needed is that of sixteen masks in the field's own font.
            const QChar mascara(
                campo->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, campo));
            const int texto = campo->fontMetrics().horizontalAdvance(QString(16, mascara));
            QVERIFY2(campo->width() > texto, qPrintable(QStringLiteral("%1: %2 px for %3 px")
                                                            .arg(QLatin1String(nome))
                                                            .arg(campo->width())
                                                            .arg(texto)));
        }
    }

    // Typing 33 characters must leave 32, the upper limit the tool tip states. The OK button is
    // enabled for an ordinary login and disabled, after the next show(), for a session logged in
    // by e-mail.
    void camposEOperadorEmail()
    {
        cliConf conf;
        frmSenha dialogo(nullptr, &conf);
        dialogo.show();
        auto *campo = dialogo.findChild<QLineEdit *>(QStringLiteral("senhaNova"));
        QTest::keyClicks(campo, QString(33, QLatin1Char('x')));
        QCOMPARE(campo->text().size(), 32);
        QCOMPARE(campo->echoMode(), QLineEdit::Password);
        QCOMPARE(campo->toolTip(), QStringLiteral("De 5 a 32 caracteres"));
        QVERIFY(botaoOk(dialogo)->isEnabled());
        conf.setLoginEmail(true);
        dialogo.show();
        QVERIFY(!botaoOk(dialogo)->isEnabled());
    }

    // Refusing the server's stored configuration at login sends the system's language (1)
    // and an empty zone back.
    void recusaDaConfiguracaoEnviada()
    {
        {
            // Lives only while the main window is constructed and is gone before entrar() starts
            // the real login. The window stays in m_janela for the slots that follow.
            SemLogin semLogin;
            m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        }
        entrar();
        QTRY_COMPARE(m_servidor.pacotes(QStringLiteral("C"), Comando::SetUserConfigs).size(), 1);
        const QJsonObject pacote
            = m_servidor.pacotes(QStringLiteral("C"), Comando::SetUserConfigs).first();
        // The language id 1 travels as 16 bits with the low byte first, 01 then 00. The explicit
        // length 2 is needed because a plain C string would end at the zero byte.
        QCOMPARE(servidorDemo::parametro(pacote, 0), QByteArray("\x01\x00", 2));
        QCOMPARE(servidorDemo::parametro(pacote, 1), QByteArray());
        QCOMPARE(UserConfigs::instancia().getIdioma().getId(), uint16_t(1));
        QVERIFY(m_conf.getIdioma().isEmpty());
    }

    // The change is sent as command 60 with both passwords; once the server accepts it, a
    // second change in the same session checks against the new password.
    void duasTrocasNaMesmaSessao()
    {
        // This is the main window's own dialog, bound to the shared m_conf, whose password is
        // still the "demo" used by entrar().
        auto *dialogo = m_janela->findChild<frmSenha *>();
        QVERIFY(dialogo);
        dialogo->show();
        preencher(*dialogo, QStringLiteral("demo"), QStringLiteral("nova1"),
                  QStringLiteral("nova1"));
        botaoOk(*dialogo)->click();
        QTRY_COMPARE(m_servidor.pacotes(QStringLiteral("C"), Comando::AlterarSenha).size(), 1);
        const QJsonObject pacote
            = m_servidor.pacotes(QStringLiteral("C"), Comando::AlterarSenha).first();
        QCOMPARE(servidorDemo::parametro(pacote, 0), QByteArray("demo"));
        QCOMPARE(servidorDemo::parametro(pacote, 1), QByteArray("nova1"));
        // The session takes the new password only after the server's acceptance. Without this wait
        // the second change could run against "demo" and have "nova1" refused as the current
        // password.
        QTRY_COMPARE(m_conf.getSenha(), QStringLiteral("nova1"));

        dialogo->show();
        preencher(*dialogo, QStringLiteral("nova1"), QStringLiteral("nova2"),
                  QStringLiteral("nova2"));
        botaoOk(*dialogo)->click();
        // The server's record accumulates over the session, so the second change makes two
        // packets, not one.
        QTRY_COMPARE(m_servidor.pacotes(QStringLiteral("C"), Comando::AlterarSenha).size(), 2);
        QTRY_COMPARE(m_conf.getSenha(), QStringLiteral("nova2"));
        // No queued answer is left over, which could otherwise be given to a box of a later slot.
        QCOMPARE(m_respondedor.pendentes(), 0);
    }

    // A closed window goes when the next opens; each window's registers ask on their own.
    void janelasDeMapa()
    {
        m_janela->novaJanelaMapa();
        m_janela->novaJanelaMapa();
        m_janela->novaJanelaMapa();
        QList<QMainWindow *> abertas = janelasMapa();
        QCOMPARE(abertas.size(), 3);
        // The QPointer turns null when the window is destroyed, which tells a destroyed window
        // from one that is merely closed.
        QPointer<QMainWindow> segunda = abertas.at(1);
        for (QMainWindow *janela : abertas)
            QCOMPARE(janela->windowTitle(), QStringLiteral("Mapa"));
        segunda->close();
        // Three windows, one closed and one opened, make three again: opening the new one destroys
        // the closed one, which would otherwise still be listed as a fourth.
        m_janela->novaJanelaMapa();
        QVERIFY(segunda.isNull());
        abertas = janelasMapa();
        QCOMPARE(abertas.size(), 3);

        // Every window has its own map and registers, apart from the dock's.
        auto *docaMapa = m_janela->findChild<sMapa *>();
        auto *cadastro = abertas.last()->findChild<frmCadRota *>();
        QVERIFY(cadastro);
        QVERIFY(cadastro != docaMapa->findChild<frmCadRota *>());
        // Commands are numbered from zero, so this count is the number the next one gets. The loop
        // below looks only at the commands created from here on.
        const int antes = m_conf.quantidadeComandos();
        emit cadastro->getRotas(cadastro);
        QTRY_VERIFY(m_conf.quantidadeComandos() > antes);
        bool achado = false;
        for (int t = antes; t < m_conf.quantidadeComandos(); ++t) {
            const stComando pedido = m_conf.getComando(uint16_t(t));
            // The requester must be this window's register, since that is what lets the reply find
            // its way back to it and not to the dock's.
            achado = achado
                     || (pedido.nrComando == Comando::GetRotas && pedido.solicitante == cadastro);
        }
        QVERIFY(achado);
        QTRY_VERIFY(!m_servidor.pacotes(QStringLiteral("C"), Comando::GetRotas).isEmpty());
    }

    // An accepted avoidance area refreshes the register of the window that saved it; an
    // accepted reference point always the dock map's.
    void aceitesRenovamCadastros()
    {
        auto *docaMapa = m_janela->findChild<sMapa *>();
        auto *mapaExtra = janelasMapa().last()->findChild<sMapa *>();
        auto *qztDoca = docaMapa->findChild<frmCadAreaQzt *>();
        auto *qztExtra = mapaExtra->findChild<frmCadAreaQzt *>();
        // Both registers are hidden first, so that being visible afterwards can only come from the
        // acceptance.
        qztDoca->hide();
        qztExtra->hide();
        // The command is recorded with the further window's map as its requester, and the
        // acceptance is then emitted by hand with the same ticket. The server takes no part, and
        // the requester recorded under the ticket decides which register opens.
        const uint16_t ticket
            = m_conf.novoComando(Comando::InserirAtualizarAreaQzt, QVariant(), mapaExtra);
        emit m_janela->findChild<comandos *>()->comandoAceito(Comando::InserirAtualizarAreaQzt,
                                                              ticket);
        QVERIFY(qztExtra->isVisible());
        QVERIFY(!qztDoca->isVisible());
        qztExtra->hide();

        auto *pontoDoca = docaMapa->findChild<frmCadPontoReferencia *>();
        auto *pontoExtra = mapaExtra->findChild<frmCadPontoReferencia *>();
        pontoDoca->hide();
        pontoExtra->hide();
        // The requester is the further map again, yet here the dock's register is the one expected
        // to open.
        const uint16_t ponto
            = m_conf.novoComando(Comando::InserirPontoReferencia, QVariant(), mapaExtra);
        emit m_janela->findChild<comandos *>()->comandoAceito(Comando::InserirPontoReferencia,
                                                              ponto);
        QVERIFY(pontoDoca->isVisible());
        QVERIFY(!pontoExtra->isVisible());
        pontoDoca->hide();
    }

    // A route the server refuses stays on the dock map, the refusal told in the main window's
    // box with the server's text; saved again, it is accepted and its drawing ends. A further
    // window's area ends on its own acceptance.
    void desenhoRecusadoFicaNoMapa()
    {
        const QString recusa = QStringLiteral("Já existe uma rota com este nome");
        auto *mapa = m_janela->findChild<sMapa *>();
        // Packets are counted from this baseline, because the record covers the whole session.
        const int desde = m_servidor.pacotes(QStringLiteral("C"), Comando::InserirRota2).size();
        // The second save below is accepted with no other rule set in between, so the test relies
        // on this refusal applying to a single command.
        QVERIFY(m_servidor.regra(Comando::InserirRota2,
                                 {{QStringLiteral("tipo"), QStringLiteral("recusar")},
                                  {QStringLiteral("texto"), recusa}}));
        mapa->acao(sMapa::DesenharRota)->setChecked(true);
        mapa->inserirPontoRota(QString(), 0, -23.5, -46.25);
        // The one call above counts as two drawn points; the same two must still be there after
        // the refusal.
        QCOMPARE(mapa->pontosDesenhados(), 2);
        const int vistos = m_respondedor.vistos().size();
        // The answers follow the order of the boxes: first the save dialog, then the refusal that
        // arrives from the server. If four boxes had been seen before, the save is at index 4 and
        // the refusal at 5, hence vistos + 1 below.
        m_respondedor.responder(QStringLiteral("Salvar rota"), QStringLiteral("&Ok"));
        m_respondedor.responder(QStringLiteral("Comando recusado"), QStringLiteral("OK"));
        mapa->acaoSalvar()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(m_respondedor.pendentes(), 0, ESPERA_MS);
        QCOMPARE(m_respondedor.vistos().at(vistos + 1).texto, recusa);
        // The drawing is checked only after the pending save has ended, as that is when a wrongly
        // handled refusal would have cleared it.
        QTRY_VERIFY(!mapa->salvamentoPendente());
        QVERIFY(mapa->acaoMarcada(sMapa::DesenharRota));
        QCOMPARE(mapa->pontosDesenhados(), 2);

        m_respondedor.responder(QStringLiteral("Salvar rota"), QStringLiteral("&Ok"));
        mapa->acaoSalvar()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!mapa->acaoMarcada(sMapa::DesenharRota), ESPERA_MS);
        // Both attempts reached the server, the refused one included, so the count grows by two.
        QCOMPARE(m_servidor.pacotes(QStringLiteral("C"), Comando::InserirRota2).size(), desde + 2);

        auto *mapaExtra = janelasMapa().last()->findChild<sMapa *>();
        mapaExtra->acao(sMapa::DesenharArea)->setChecked(true);
        // Three corners make the area, a triangle, drawn on a further window to show that the
        // acceptance ends the drawing on the map that saved it.
        for (const QPoint &p : {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200)})
            mapaExtra->insPontoArea(p);
        m_respondedor.responder(QStringLiteral("Salvar área"), QStringLiteral("&Ok"));
        mapaExtra->acaoSalvar()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!mapaExtra->acaoMarcada(sMapa::DesenharArea), ESPERA_MS);
        QCOMPARE(m_respondedor.pendentes(), 0);
    }

    // One window is closed beforehand, so the logout meets both a closed window and open ones.
    // Calling logar() while logged in asks for confirmation, in a box titled like the main window,
    // and the state has already changed when it returns.
    void logoutFechaJanelasDeMapa()
    {
        QVERIFY(!janelasMapa().isEmpty());
        janelasMapa().first()->close();
        m_respondedor.responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        m_janela->logar();
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        // Out of sight at once; destroyed once control is back in the event loop, where no
        // question of theirs can still be running.
        for (const QMainWindow *janela : janelasMapa())
            QVERIFY(!janela->isVisible());
        // QTRY_VERIFY keeps the event loop running, which the deferred destruction needs.
        QTRY_VERIFY(janelasMapa().isEmpty());
    }

    // The window goes while the session object and the server it uses still exist.
    void cleanupTestCase() { m_janela.reset(); }

private:
    // All answers are prepared before logar(): the name and password, the greeting, and the "&Não"
    // that declines the configuration offered by the server. The login is complete only once the
    // state reaches Logado.
    void entrar()
    {
        m_operador.entrar(QStringLiteral("demo"), QStringLiteral("demo"));
        servidorDemo::responderSaudacao(m_respondedor);
        m_respondedor.responder(m_janela->windowTitle(), QStringLiteral("&Não"));
        m_janela->logar();
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
    }

    // These members are shared by the slots and carry state from one to the next. m_janela keeps a
    // pointer to m_conf, so m_conf must outlive it; being declared last, the window is also the
    // first to be destroyed.
    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    cliConf m_conf;
    operadorLogin m_operador;
    RespondedorDialogos m_respondedor;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteSenhaMapas)

} // namespace tst_senhamapas

#include "tst_senhamapas.moc"
