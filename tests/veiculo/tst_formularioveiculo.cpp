/*
 * Builds the vehicle window on an empty session, with no vehicle shown, and checks what the form
 * itself fixes: tab order and texts, initial field states, input masks and length limits, and what
 * closing does to the free-text editor. Widgets are looked up by object name, so renaming one in
 * the form breaks these tests. Each test makes its own session and window, and the window keeps a
 * pointer to that session, so the session is declared first and destroyed last.
 */
#include "suporte/executor.h"

#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "suporte/textoscortados.h"
#include "veiculo/frmveiculo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

// The vehicle window as it stands right after construction, found by object names only.
class TstFormularioVeiculo : public QObject
{
    Q_OBJECT

    template <typename T>
    T *achar(QWidget &janela, const char *nome)
    {
        T *widget = janela.findChild<T *>(QLatin1String(nome));
        // Most callers dereference the result at once, so the warning is what names the widget
        // before a null pointer ends the run.
        if (!widget)
            qWarning("missing widget %s", nome);
        return widget;
    }

private slots:
    void tamanhoEAbas()
    {
        cliConf conf;
        frmVeiculo janela(nullptr, &conf);
        QCOMPARE(janela.size(), QSize(1351, 1146));
        QCOMPARE(janela.windowTitle(), QString());
        QVERIFY(janela.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(janela.windowFlags() & Qt::WindowMaximizeButtonHint);
        auto *abas = achar<QTabWidget>(janela, "tabWidget");
        QVERIFY(abas);
        QCOMPARE(abas->count(), 7);
        QCOMPARE(abas->currentIndex(), 0);
        const QStringList paginas = {"tabDados",           "tabImagem",  "tabSegurancaAtuacao",
                                     "tabSegurancaTrakon", "tabAlertas", "tabTextoLivre",
                                     "tabMacros"};
        // Pages are compared by position as well as by name, because other checks and the window's
        // users address tabs by index.
        for (int i = 0; i < paginas.size(); ++i)
            QCOMPARE(abas->widget(i)->objectName(), paginas.at(i));
        // The first tab carries a soft hyphen between "í" and "c": the translator looks the
        // text up letter for letter.
        QCOMPARE(abas->tabText(0), QString::fromUtf8("Dados do ve\xc3\xad\xc2\xad"
                                                     "culo"));
        QCOMPARE(abas->tabText(4), QStringLiteral("Alertas (0)"));
        QCOMPARE(abas->tabText(5), QStringLiteral("Texto livre (0)"));
        QCOMPARE(abas->tabText(6), QStringLiteral("Macros (0)"));
        // Both security pages exist at this stage and share one title; once a vehicle is shown
        // only one of them stays, at index 2.
        QCOMPARE(abas->tabText(2), abas->tabText(3));
    }

    // A position's coordinates read whole, seconds and hemisphere included ("23° 34' 31.0"
    // was all the form's narrow fields showed).
    void coordenadasInteiras()
    {
        cliConf conf;
        frmVeiculo janela(nullptr, &conf);
        // Well below the 1351 by 1146 the form is built with, so the layout has to squeeze its
        // fields and a coordinate that is too wide would be cut.
        janela.resize(1024, 700);
        achar<QLineEdit>(janela, "ledtLatitude")->setText(formatarLatitude(-23.575289));
        achar<QLineEdit>(janela, "ledtLongitude")->setText(formatarLongitude(-146.617437));
        janela.show();
        // Field widths are final only once the window is laid out and exposed, so the search for
        // cut texts waits for that.
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // The prefix matches both coordinate fields, ledtLatitude and ledtLongitude; cut texts in
        // other widgets do not fail this test.
        for (const QString &corte : textosCortados(&janela))
            QVERIFY2(!corte.startsWith(QLatin1String("ledtL")), qPrintable(corte));
    }

    void textosIniciais()
    {
        cliConf conf;
        frmVeiculo janela(nullptr, &conf);
        QCOMPARE(achar<QLineEdit>(janela, "ledtMotorista")->text(),
                 QString::fromUtf8("Não logado"));
        QCOMPARE(achar<QLineEdit>(janela, "ledtContraSenha")->text(),
                 QStringLiteral("contra-senha"));
        QVERIFY(achar<QLineEdit>(janela, "ledtPlaca")->isReadOnly());
        QVERIFY(achar<QLineEdit>(janela, "ledtPlaca")->font().bold());
        QVERIFY(!achar<QPushButton>(janela, "btnConfigModulo")->isEnabled());
        QVERIFY(!achar<QLineEdit>(janela, "ContraSenhaV5T")->isEnabled());
        QVERIFY(achar<QRadioButton>(janela, "rbManterMacroAtualTRAKON")->isChecked());
        QVERIFY(!achar<QRadioButton>(janela, "rbtnUndoAlarme")->isChecked());
        // Titles are compared with their exact spacing, here two blanks in the middle and further
        // down one at the end, because a translation is looked up by the whole source text.
        QCOMPARE(achar<QGroupBox>(janela, "groupBox_5")->title(),
                 QString::fromUtf8("Dados  da posição"));
        QCOMPARE(achar<QLabel>(janela, "label_8")->text(), QString::fromUtf8("Minicípio:"));
        QCOMPARE(achar<QGroupBox>(janela, "gbLiberarSegurancaTRAKON")->title(),
                 QString::fromUtf8("Liberação de Segurança Solicitada/Liberada "));
        for (int n = 1; n <= 8; ++n) {
            const QByteArray nome = QByteArray("chkLiberarEntrada0") + QByteArray::number(n);
            QCOMPARE(achar<QCheckBox>(janela, nome.constData())->text(),
                     QString::number(n) + QLatin1Char('-'));
        }
        QVERIFY(achar<QCheckBox>(janela, "chkLiberarSaida05"));
        // The output boxes stop at 05, unlike the entry boxes, which run from 01 to 08.
        QVERIFY(!janela.findChild<QCheckBox *>(QStringLiteral("chkLiberarSaida06")));
        // Shown by nothing: the nearest point of a decoded password.
        QVERIFY(achar<QLabel>(janela, "lblPtoRefPosicao")->isHidden());
        QVERIFY(achar<QLineEdit>(janela, "edtPtoRefPosicao")->isHidden());
    }

    void mascarasELimites()
    {
        cliConf conf;
        frmVeiculo janela(nullptr, &conf);
        auto *trakon = achar<QLineEdit>(janela, "ledtSenhaTrakon");
        QCOMPARE(trakon->inputMask(), QStringLiteral(">NNNNN-NNNNN-NNNNN"));
        // The mask turns letters into capitals and steps over its own dashes, so only the
        // characters are typed. Fifteen fit: AB1CD, 2EF3G and H4IJ5; the final k and the
        // exclamation mark find no place left and are dropped.
        QTest::keyClicks(trakon, QStringLiteral("ab1cd2ef3gh4ij5k!"));
        QCOMPARE(trakon->text(), QStringLiteral("AB1CD-2EF3G-H4IJ5"));
        QCOMPARE(achar<QLineEdit>(janela, "ledtSenha")->maxLength(), 32);
        QCOMPARE(achar<QLineEdit>(janela, "ledtUFTRAKON")->maxLength(), 2);

        auto *senha410 = achar<QLineEdit>(janela, "ledtSenha410");
        // Without a mask the dashes are typed by hand and small letters are accepted; the shape is
        // judged by hasAcceptableInput, which takes three groups of five and refuses two.
        QCOMPARE(senha410->inputMask(), QString());
        QTest::keyClicks(senha410, QStringLiteral("abcde-12345-XYZ9Q"));
        QVERIFY(senha410->hasAcceptableInput());
        senha410->setText(QStringLiteral("abcde-12345"));
        QVERIFY(!senha410->hasAcceptableInput());
    }

    // Ok hides the window through its own accept, which also empties the free-text editor.
    void okFechaELimpaTextoLivre()
    {
        cliConf conf;
        frmVeiculo janela(nullptr, &conf);
        janela.show();
        auto *texto = achar<QTextEdit>(janela, "txtTextoLivre");
        texto->setPlainText(QStringLiteral("mensagem"));
        QSignalSpy aceito(&janela, &QDialog::accepted);
        achar<QPushButton>(janela, "btnOk")->click();
        QCOMPARE(aceito.count(), 1);
        QVERIFY(!janela.isVisible());
        QVERIFY(texto->toPlainText().isEmpty());

        janela.show();
        texto->setPlainText(QStringLiteral("outra"));
        // Rejecting is another way out than Ok, so the editor is filled again to show that this
        // one empties it too.
        janela.reject();
        QVERIFY(texto->toPlainText().isEmpty());
    }
};

VELTO_REGISTRAR_TESTE(TstFormularioVeiculo)
#include "tst_formularioveiculo.moc"
