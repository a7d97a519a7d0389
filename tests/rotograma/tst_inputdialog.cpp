/*
 * Checks the name prompt in two ways. The first tests build the dialog directly and type into it
 * without a modal loop; the last ones call the static obterTexto, which blocks, so their key
 * presses and clicks are posted beforehand through aoAbrir and run inside that call's loop.
 * Widgets are reached by object name, so renaming one in the form breaks the lookups. The editor
 * passed as parent matters too, since its adicionandoGrupo flag decides whether the rules box
 * appears.
 */
#include "rotograma/frmrotogramafalado.h"
#include "rotograma/inputdialog.h"
#include "suporte/executor.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QValidator>

#include <functional>
#include <memory>

// The prompt for layout and group names: what may be typed, when OK is offered, when the
// "com regras" box shows, and what the prompt returns.
class TesteInputDialog : public QObject
{
    Q_OBJECT

private:
    // The three lookups return null if the form has no child of that name and type, and the tests
    // use the result unchecked.
    static QLineEdit *linha(QWidget *dialogo)
    {
        return dialogo->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    }
    static QPushButton *ok(QWidget *dialogo)
    {
        return dialogo->findChild<QPushButton *>(QStringLiteral("btnOk"));
    }
    static QCheckBox *caixa(QWidget *dialogo)
    {
        return dialogo->findChild<QCheckBox *>(QStringLiteral("ckbComRegra"));
    }

    // Acts on the prompt once its modal loop runs (posted before the loop starts).
    static void aoAbrir(std::function<void(InputDialog *)> acao)
    {
        // Queued, so it waits for an event loop: the caller posts it first and then enters
        // obterTexto, which would block any line written after it.
        QMetaObject::invokeMethod(
            qApp,
            [acao] {
                for (QWidget *janela : QApplication::topLevelWidgets()) {
                    // Hidden prompts are passed over, so the action falls on the one the modal
                    // loop is showing.
                    if (auto *prompt = qobject_cast<InputDialog *>(janela);
                        prompt && prompt->isVisible()) {
                        acao(prompt);
                        // Leaves at once, because the action may have closed the prompt and the
                        // list of windows was taken before that.
                        return;
                    }
                }
                QFAIL("the prompt is not open");
            },
            Qt::QueuedConnection);
    }

private slots:
    void okSoComTexto()
    {
        InputDialog prompt(nullptr, QStringLiteral("Adicionar Grupo"),
                           QStringLiteral("Digite o nome do novo Grupo:"), 30, QString());
        QCOMPARE(prompt.windowTitle(), QStringLiteral("Adicionar Grupo"));
        QVERIFY(!ok(&prompt)->isEnabled());
        QTest::keyClicks(linha(&prompt), QStringLiteral("a"));
        QVERIFY(ok(&prompt)->isEnabled());
        QTest::keyClick(linha(&prompt), Qt::Key_Backspace);
        QVERIFY(!ok(&prompt)->isEnabled());
        // Three spaces count as text: they are kept untrimmed and OK is offered.
        QTest::keyClicks(linha(&prompt), QStringLiteral("   "));
        QCOMPARE(linha(&prompt)->text(), QStringLiteral("   "));
        QVERIFY(ok(&prompt)->isEnabled());
    }

    void renomearAbreComONomeCortado()
    {
        // The initial text is cut to the limit rather than refused: 40 letters with a limit of 30
        // leave 30, and OK is enabled from the start.
        InputDialog prompt(nullptr, QStringLiteral("Renomear Grupo"),
                           QStringLiteral("Digite o novo nome do Grupo:"), 30,
                           QString(40, QLatin1Char('x')));
        QCOMPARE(linha(&prompt)->text(), QString(30, QLatin1Char('x')));
        QVERIFY(ok(&prompt)->isEnabled());
    }

    void soCaracteresPermitidosEAteOLimite()
    {
        InputDialog prompt(nullptr, QString(), QString(), 50, QString());
        // The slash, hash, comma and semicolon are dropped one by one as they are typed, while the
        // characters around them stay.
        QTest::keyClicks(linha(&prompt), QStringLiteral("A/#,;b1!?*.()-_ z"));
        QCOMPARE(linha(&prompt)->text(), QStringLiteral("Ab1!?*.()-_ z"));
        // Letters with accents and the marker character cannot be typed either.
        for (const QChar c : QStringLiteral("\u00e9\u00c7\u00e3\u0001")) {
            // The validator is asked directly and must say Invalid, not Intermediate, since a line
            // edit still accepts intermediate text. Both arguments are variables because validate
            // takes them by reference.
            QString texto = QStringLiteral("a") + c;
            int pos = texto.size();
            QCOMPARE(linha(&prompt)->validator()->validate(texto, pos), QValidator::Invalid);
        }
        // Emptied first, or the 13 characters already there would use up part of the 50.
        linha(&prompt)->clear();
        QTest::keyClicks(linha(&prompt), QString(60, QLatin1Char('y')));
        QCOMPARE(linha(&prompt)->text(), QString(50, QLatin1Char('y')));
    }

    void caixaSoAoAdicionarGrupoNoEditor()
    {
        frmRotogramaFalado editor(nullptr, nullptr);
        {
            // The inner scopes destroy each prompt before the flag changes, so the second one is
            // built with adicionandoGrupo already true.
            InputDialog prompt(&editor, QString(), QString(), 30, QString());
            QVERIFY(caixa(&prompt)->isHidden());
        }
        editor.adicionandoGrupo = true;
        {
            InputDialog prompt(&editor, QString(), QString(), 30, QString());
            // Tested with isHidden because the prompt is never shown, and isVisible would be false
            // for the box in either case.
            QVERIFY(!caixa(&prompt)->isHidden());
            QVERIFY(!caixa(&prompt)->isChecked());
        }
        // With a parent that is not the editor the box stays hidden.
        QWidget outro;
        InputDialog prompt(&outro, QString(), QString(), 30, QString());
        QVERIFY(caixa(&prompt)->isHidden());
    }

    void obterTexto_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("marcar");
        QTest::addColumn<bool>("aceitar");
        QTest::addColumn<QString>("esperado");
        const QString marca(InputDialog::marcadorComRegras);
        QTest::newRow("aceito") << "Curvas" << false << true << "Curvas";
        QTest::newRow("aceito com regras") << "Curvas" << true << true << "Curvas" + marca;
        QTest::newRow("cancelado") << "Curvas" << false << false << QString();
        // Cancelling drops the typed name but not the mark of a ticked box, so the result here is
        // the marker alone and not an empty string.
        QTest::newRow("cancelado com regras") << "Curvas" << true << false << marca;
    }

    void obterTexto()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, marcar);
        QFETCH(bool, aceitar);
        QFETCH(QString, esperado);
        frmRotogramaFalado editor(nullptr, nullptr);
        editor.adicionandoGrupo = true;
        // The values are captured by copy, and the closing click is what lets obterTexto return.
        aoAbrir([=](InputDialog *prompt) {
            QTest::keyClicks(linha(prompt), digitado);
            caixa(prompt)->setChecked(marcar);
            const QString botao = aceitar ? QStringLiteral("btnOk") : QStringLiteral("btnCancel");
            prompt->findChild<QPushButton *>(botao)->click();
        });
        QCOMPARE(InputDialog::obterTexto(&editor, QStringLiteral("Adicionar Grupo"),
                                         QStringLiteral("Digite o nome do novo Grupo:"), 30,
                                         QString()),
                 esperado);
        // No prompt may remain as a child of the editor once the call has returned.
        QVERIFY(editor.findChildren<InputDialog *>().isEmpty());
    }

    void editorRejeitadoFechaOPrompt()
    {
        frmRotogramaFalado editor(nullptr, nullptr);
        // Rejecting the editor, not the prompt, must end the prompt's loop as well and discard the
        // "Layout" already typed; otherwise obterTexto would not return.
        aoAbrir([&editor](InputDialog *prompt) {
            QTest::keyClicks(linha(prompt), QStringLiteral("Layout"));
            editor.reject();
        });
        QCOMPARE(InputDialog::obterTexto(&editor, QString(), QString(), 50, QString()), QString());
    }
};

VELTO_REGISTRAR_TESTE(TesteInputDialog)
#include "tst_inputdialog.moc"
