/*
 * Exercises the login dialog and the login progress dialog against a fresh session object in each
 * test. Tests that need the login dialog running go through executarCom, which queues an action,
 * enters exec() and hands back its result; what the dialog wrote to the session is read
 * afterwards. Input has to be given inside that action, because every exec clears the password and
 * the options first. The remaining tests work on the dialog without running it.
 */
#include "principal/frmlogin.h"
#include "principal/frmprogresso.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Gives null when no descendant has both this name and this type, so a widget whose class changes
// is missed just like a renamed one.
template <typename T>
T *filho(QObject *pai, const char *nome)
{
    return pai->findChild<T *>(QString::fromLatin1(nome));
}

// Runs the dialog modally, does 'acao' inside it, and returns exec()'s result.
int executarCom(frmLogin &dialogo, const std::function<void()> &acao)
{
    // The zero timer fires only once exec() has started its event loop, so the action finds the
    // dialog open. Rejecting a dialog still visible afterwards keeps a failed action from blocking
    // the test run for good.
    QTimer::singleShot(0, &dialogo, [&dialogo, acao] {
        acao();
        // Whatever the action left open ends here.
        if (dialogo.isVisible())
            dialogo.reject();
    });
    return dialogo.exec();
}

} // namespace

class TesteDialogosLogin : public QObject
{
    Q_OBJECT

private slots:
    void objetosComNomes()
    {
        cliConf conf;
        frmLogin dialogo(nullptr, &conf);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Login"));
        // The other tests find the widgets by these names and use the pointers unchecked, so a
        // rename shows up here as a plain failure.
        for (const char *nome : {"txtUsuario", "txtLogin", "txtSenha"})
            QVERIFY2(filho<QLineEdit>(&dialogo, nome), nome);
        for (const char *nome : {"chkNaoCarregarOcorrencias", "chkModoConfiguracao"})
            QVERIFY2(filho<QCheckBox>(&dialogo, nome), nome);
        QCOMPARE(filho<QLineEdit>(&dialogo, "txtSenha")->echoMode(), QLineEdit::Password);
        QVERIFY(filho<QPushButton>(&dialogo, "btnOk")->isDefault());
        // Compares pointers: the accessor must return the very button found by name, not another
        // with the same text.
        QCOMPARE(dialogo.botaoConfigurar(), filho<QPushButton>(&dialogo, "btnConfigurar"));
        QCOMPARE(dialogo.botaoConfigurar()->text(), QStringLiteral("Co&nfigurar"));
    }

    // Typing reaches the session at once, even when the dialog is then cancelled.
    void camposVaoParaASessao()
    {
        // Declared before the dialog, here and in the other tests, so that it is destroyed after
        // the dialog holding its address.
        cliConf conf;
        frmLogin dialogo(nullptr, &conf);
        const int resultado = executarCom(dialogo, [&] {
            QTest::keyClicks(filho<QLineEdit>(&dialogo, "txtUsuario"), QStringLiteral("ana@x"));
            QTest::keyClicks(filho<QLineEdit>(&dialogo, "txtLogin"), QStringLiteral("demo"));
            QTest::keyClicks(filho<QLineEdit>(&dialogo, "txtSenha"), QStringLiteral("s3"));
            filho<QPushButton>(&dialogo, "btnCancelar")->click();
        });
        QCOMPARE(resultado, int(QDialog::Rejected));
        QCOMPARE(conf.getUsuario(), QStringLiteral("ana@x"));
        QCOMPARE(conf.getLoginSessao(), QStringLiteral("demo"));
        QCOMPARE(conf.getSenha(), QStringLiteral("s3"));
    }

    void enterAceitaUmaVez_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::newRow("usuario") << "txtUsuario";
        QTest::newRow("login") << "txtLogin";
        QTest::newRow("senha") << "txtSenha";
    }

    // Return in a line edit can reach both the field's own handling and the default button. A
    // second acceptance would show as a second finished signal, which the count of one rules out.
    void enterAceitaUmaVez()
    {
        QFETCH(QString, campo);
        cliConf conf;
        frmLogin dialogo(nullptr, &conf);
        QSignalSpy terminou(&dialogo, &QDialog::finished);
        const int resultado = executarCom(dialogo, [&] {
            QTest::keyClick(dialogo.findChild<QLineEdit *>(campo), Qt::Key_Return);
        });
        QCOMPARE(resultado, int(QDialog::Accepted));
        QCOMPARE(terminou.count(), 1);
        QCOMPARE(terminou.at(0).at(0).toInt(), int(QDialog::Accepted));
    }

    void fecharRejeita()
    {
        cliConf conf;
        frmLogin dialogo(nullptr, &conf);
        QSignalSpy terminou(&dialogo, &QDialog::finished);
        // Closing the window must count as a cancel: exec() returns Rejected and finished carries
        // the same value, once.
        QCOMPARE(executarCom(dialogo, [&] { dialogo.close(); }), int(QDialog::Rejected));
        QCOMPARE(terminou.count(), 1);
        QCOMPARE(terminou.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    // Configuration mode ticks the occurrences box and locks it; leaving the mode unticks and
    // unlocks it. The session holds the opposite of that box: ticked means
    // getCarregarOcorrencias() is false. No exec is needed, as setChecked emits its signals
    // directly.
    void modoConfiguracaoTravaOcorrencias()
    {
        cliConf conf;
        frmLogin dialogo(nullptr, &conf);
        auto *ocorrencias = filho<QCheckBox>(&dialogo, "chkNaoCarregarOcorrencias");
        auto *modo = filho<QCheckBox>(&dialogo, "chkModoConfiguracao");
        modo->setChecked(true);
        QVERIFY(ocorrencias->isChecked());
        QVERIFY(!ocorrencias->isEnabled());
        QVERIFY(conf.getLoginAdministrador());
        QVERIFY(!conf.getCarregarOcorrencias());
        modo->setChecked(false);
        QVERIFY(!ocorrencias->isChecked());
        QVERIFY(ocorrencias->isEnabled());
        QVERIFY(!conf.getLoginAdministrador());
        QVERIFY(conf.getCarregarOcorrencias());
    }

    // Each exec starts over: empty password, both options off, the session back to normal.
    void execReinicia()
    {
        cliConf conf;
        frmLogin dialogo(nullptr, &conf);
        executarCom(dialogo, [&] {
            QTest::keyClicks(filho<QLineEdit>(&dialogo, "txtLogin"), QStringLiteral("demo"));
            QTest::keyClicks(filho<QLineEdit>(&dialogo, "txtSenha"), QStringLiteral("segredo"));
            filho<QCheckBox>(&dialogo, "chkModoConfiguracao")->setChecked(true);
            dialogo.accept();
        });
        // Proves that the first run really left the mode on; otherwise the checks after the second
        // run would pass with nothing to reset.
        QVERIFY(conf.getLoginAdministrador());

        // Gathered in a flag and checked outside, because QVERIFY inside the lambda would return
        // only from the lambda and let the test go on. The login name is the exception to the
        // reset: "demo" must still be there.
        bool reiniciado = false;
        executarCom(dialogo, [&] {
            reiniciado = filho<QLineEdit>(&dialogo, "txtSenha")->text().isEmpty()
                         && !filho<QCheckBox>(&dialogo, "chkModoConfiguracao")->isChecked()
                         && !filho<QCheckBox>(&dialogo, "chkNaoCarregarOcorrencias")->isChecked()
                         && filho<QCheckBox>(&dialogo, "chkNaoCarregarOcorrencias")->isEnabled()
                         && filho<QLineEdit>(&dialogo, "txtLogin")->text() == QLatin1String("demo");
        });
        QVERIFY(reiniciado);
        QVERIFY(!conf.getLoginAdministrador());
        QVERIFY(conf.getCarregarOcorrencias());
        QVERIFY(conf.getSenha().isEmpty());
    }

    void progresso()
    {
        cliConf conf;
        // The progress dialog's parent, declared first so that the dialog goes before it; in the
        // other order the parent would try to delete a child living on the stack.
        QWidget janela;
        frmProgresso dialogo(&janela, &conf);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Processo de login"));
        QCOMPARE(dialogo.windowModality(), Qt::WindowModal);
        QCOMPARE(dialogo.minimum(), 0);
        QCOMPARE(dialogo.maximum(), 100);
        QVERIFY(dialogo.labelText().isEmpty());
        QVERIFY(!dialogo.isVisible());
        QSignalSpy cancelado(&dialogo, &QProgressDialog::canceled);
        dialogo.show();
        // Looked up by type alone, so it relies on the cancel button being the dialog's push
        // button.
        auto *botao = dialogo.findChild<QPushButton *>();
        QVERIFY(botao);
        botao->click();
        QCOMPARE(cancelado.count(), 1);
    }
};

// The class carries Q_OBJECT in a source file, so the moc output is included below, after the full
// class definition it needs.
VELTO_REGISTRAR_TESTE(TesteDialogosLogin)
#include "tst_dialogoslogin.moc"
