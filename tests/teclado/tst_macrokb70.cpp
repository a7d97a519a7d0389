/*
 * Drives the KB70 macro form without showing it: each test builds its own session and form, sets
 * text or clicks child widgets found by name, then reads back the form's getters, the editor's
 * text, the stored records or the dialogs that came up. Where a dialog is expected, its answer is
 * given to the responder before the action that raises it, because the dialog comes up inside that
 * action. Table-driven tests take their rows from the slot of the same name ending in _data, whose
 * column names the QFETCH calls must repeat exactly.
 */
#include "suporte/executor.h"

#include "dados/dadosmacrokb70.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmmacrokb70.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Title of the form's limit and logout dialogs; the failed checks come up under "Erro" instead, so
// a test has to give the responder the title that its case raises.
const QString TITULO = QStringLiteral("Cadastro de Macro KB70");

} // namespace

// The KB70 macro editor: the live cleaning of the text, the checks on Ok, the screen content
// and the field records written for an accepted macro.
class TstMacroKb70 : public QObject
{
    Q_OBJECT

    template <typename T>
    static T *achar(QWidget &w, const char *nome)
    {
        // The search goes through nested children too, and matches both the object name and the
        // type T: a widget of the right name but another class is not found.
        T *filho = w.findChild<T *>(QLatin1String(nome));
        // QVERIFY cannot be used here, as its bare return does not compile in a function with a
        // result. qFatal ends the whole test program, so callers use the pointer without a null
        // check.
        if (!filho)
            qFatal("sem %s", nome);
        return filho;
    }

    static QTextEdit *entrada(frmMacroKb70 &e) { return achar<QTextEdit>(e, "tedtMacroEntrada"); }

    // The records as the store keeps them: (tipo, funcao, coluna, obrigatorio).
    static QList<QList<int>> campos(cliConf &conf, uint32_t id)
    {
        // Plain lists of numbers let QCOMPARE check number, order and content of the records at
        // once. The macro's id is not among the four values, so a test that cares about it must
        // compare it separately.
        QList<QList<int>> r;
        for (const dadosMacroKb70Campo &c : conf.getMacroKb70(id).getCampos()) {
            r << QList<int>{c.getTipo(), c.getFuncao(), c.getColuna(), c.getObrigatorio()};
        }
        return r;
    }

private slots:
    // A logout macro: its content, its records (the logout one last, under the whole id) and
    // the text the register stores.
    void macroDeLogout()
    {
        // Declared before the form, so it is destroyed after it: the form is given a pointer to
        // this session's conf.
        SessaoComLoja s;
        // More than 16 bits on purpose of the id check below: cut to 16 bits it would come back as
        // 0x2345.
        const uint32_t id = 0x12345;
        s.conf.insMacroKb70(id, QStringLiteral("Saida"), QString(), QString(), 0, 0, 0);
        frmMacroKb70 e(nullptr, &s.conf, id, QStringLiteral("Saida"),
                       QStringLiteral("Data [DD/DD/DD]\nHora [hh:hh] [E][especial]L"));
        QVERIFY(e.getLogout());
        QCOMPARE(e.getMacro(), QStringLiteral("Data [DD/DD/DD]\nHora [hh:hh] [E]"));
        // What the screen shows: "Data " and eight blanks for the date, "Hora " and five for the
        // time, one more blank, and the check field, which keeps its brackets. That is 4 + 9 + 5 +
        // 7 + 3 = 28 characters, the line break counted as one.
        const QString conteudo = QStringLiteral("Data") + QString(9, QLatin1Char(' '))
                                 + QStringLiteral("\nHora") + QString(7, QLatin1Char(' '))
                                 + QStringLiteral("[ ]");
        QCOMPARE(e.conteudo(), conteudo);
        QCOMPARE(conteudo.size(), 28);
        achar<QPushButton>(e, "btnOk")->click();
        // The dialog is never run with exec(); accepting it sets the result all the same, and
        // click() returns only after the slots have run.
        QCOMPARE(e.result(), int(QDialog::Accepted));
        e.gravar(id);
        // A second save on purpose: it appends the three field records again, but the logout
        // record (257) stays single.
        e.gravar(id);
        // Columns count from 0 in the screen content, not in the macro's text: the date at 5, the
        // time at 14 + 5 = 19, the check at 26, between its brackets. The logout record stands at
        // 28 + 1 = 29. The last value is 1 for upper-case markers and 0 for lower-case ones.
        const QList<QList<int>> esperado{{36, 0, 5, 1},   {37, 0, 19, 0}, {38, 0, 26, 1},
                                         {257, 0, 29, 1}, {36, 0, 5, 1},  {37, 0, 19, 0},
                                         {38, 0, 26, 1}};
        QCOMPARE(campos(s.conf, id), esperado);
        for (const dadosMacroKb70Campo &c : s.conf.getMacroKb70(id).getCampos())
            QCOMPARE(c.getMttdoid(), id);
        // getMacro() leaves the logout suffix out, so it is put back here from getLogout() to give
        // the text passed to the constructor.
        const QString guardado
            = e.getMacro() + (e.getLogout() ? QStringLiteral("[especial]L") : QString());
        QVERIFY(guardado.endsWith(QStringLiteral("[E][especial]L")));
    }

    void registrosDosCampos_data()
    {
        QTest::addColumn<QString>("macro");
        QTest::addColumn<QList<QList<int>>>("registros");
        // 34 is 4 x 8 + 2: four digits before the comma, two after. At the limits of 31 and 7 the
        // same sum gives 255, the most a uint8_t holds.
        QTest::newRow("decimal") << QStringLiteral("[ffff,ff]")
                                 << QList<QList<int>>{{41, 34, 0, 0}};
        // The second value numbers the selections from 1. Their brackets stay on the screen, so
        // the letters are at columns 1 and 5.
        QTest::newRow("selecoes numeradas")
            << QStringLiteral("[R] [r]") << QList<QList<int>>{{39, 1, 1, 1}, {39, 2, 5, 0}};
        // These markers lose their brackets: the columns 0, 3 and 5 add up the letters before
        // each. The text and the password record their width, but the login records 6 for its two
        // letters.
        QTest::newRow("texto, login, senha")
            << QStringLiteral("[CCC][ll][sssss]")
            << QList<QList<int>>{{34, 3, 0, 1}, {256, 6, 3, 0}, {32, 5, 5, 0}};
        QTest::newRow("sem registro") << QStringLiteral("[X] [5] []") << QList<QList<int>>{};
    }

    void registrosDosCampos()
    {
        QFETCH(QString, macro);
        QFETCH(QList<QList<int>>, registros);
        SessaoComLoja s;
        s.conf.insMacroKb70(3, QStringLiteral("M"), QString(), QString(), 0, 0, 0);
        frmMacroKb70 e(nullptr, &s.conf, 3, QStringLiteral("M"), macro);
        e.gravar(3);
        QCOMPARE(campos(s.conf, 3), registros);
        // The argument starts after the opening bracket and still has the closing one, which must
        // not count as a digit.
        QCOMPARE(frmMacroKb70::calcularCampoDecimal(QStringLiteral("ffff,ff]")), uint8_t(34));
    }

    void verificacoes_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("macro");
        QTest::addColumn<QString>("mensagem");
        // The expected text has a soft hyphen (U+00AD) after the accented i. It is usually
        // invisible when displayed, but the comparison is exact.
        QTest::newRow("sem virgula") << QStringLiteral("M") << QStringLiteral("[FF]")
                                     << u("Campo decimal deve ter ví\u00ADrgula.");
        QTest::newRow("decimal invalido")
            << QStringLiteral("M") << QStringLiteral("[FF,]") << u("Campo decimal inválido.");
        // Eight digits after the comma, one over the seven allowed.
        QTest::newRow("decimal longo")
            << QStringLiteral("M") << QStringLiteral("[F,ffffffff]")
            << u("Campo decimal inválido, ele comporta no máximo 31 caracteres antes da "
                 "ví\u00ADrgula, e 7 depois.");
        QTest::newRow("checagem") << QStringLiteral("M") << QStringLiteral("a\n[EE]")
                                  << QStringLiteral("Campo checagem mal formado na linha 2.");
        QTest::newRow("selecao") << QStringLiteral("M") << QStringLiteral("[rr]")
                                 << u("Campo seleção mal formado na linha 1.");
        QTest::newRow("sem fecho") << QStringLiteral("M") << QStringLiteral("abc [CCC")
                                   << u("Campo mal formado na linha 1. Faltando caracter ']' ");
        // An empty name and a name of blanks only, as in the last row, get different messages.
        QTest::newRow("sem titulo")
            << QString() << QStringLiteral("a") << u("A macro não pode ficar sem tí\u00ADtulo!");
        QTest::newRow("em branco") << QStringLiteral("M") << QStringLiteral("  ")
                                   << u("A macro não pode ficar em branco!");
        QTest::newRow("nome de brancos")
            << QStringLiteral("   ") << QStringLiteral("a") << u("Nome inválido!");
    }

    void verificacoes()
    {
        QFETCH(QString, nome);
        QFETCH(QString, macro);
        QFETCH(QString, mensagem);
        SessaoComLoja s;
        frmMacroKb70 e(nullptr, &s.conf, 1, nome, macro);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        achar<QPushButton>(e, "btnOk")->click();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto, mensagem);
        QVERIFY(e.result() != QDialog::Accepted);
    }

    void limiteDeCampos()
    {
        SessaoComLoja s;
        QStringList linhas;
        // 13 + 13 + 5 = 31 fields, one too many. Thirteen markers take 39 characters, so no line
        // reaches the 40-character cut, which would split a marker.
        for (int i = 0; i < 3; ++i)
            linhas << QString(QStringLiteral("[E]")).repeated(i < 2 ? 13 : 5);
        frmMacroKb70 e(nullptr, &s.conf, 1, QStringLiteral("M"), linhas.join(QLatin1Char('\n')));
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("OK"));
        achar<QPushButton>(e, "btnOk")->click();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto, QStringLiteral("Limite de 30 campos excedido!"));
        // Thirty pass the count.
        entrada(e)->setPlainText(entrada(e)->toPlainText().chopped(3));
        achar<QPushButton>(e, "btnOk")->click();
        QCOMPARE(e.result(), int(QDialog::Accepted));
    }

    void linhaDemais()
    {
        SessaoComLoja s;
        frmMacroKb70 e(nullptr, &s.conf, 1, QStringLiteral("M"), QString());
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        const QString texto = QString(QStringLiteral("a\n")).repeated(24) + QLatin1Char('b');
        // The warning comes from the text change itself, with no click on Ok, and the text is left
        // as it was set.
        entrada(e)->setPlainText(texto);
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 u("Número máximo de linhas igual a:24.\nAgora a macro está com 25 linhas"));
        QCOMPARE(entrada(e)->toPlainText(), texto);
    }

    void filtroEQuebra()
    {
        SessaoComLoja s;
        frmMacroKb70 e(nullptr, &s.conf, 1, QStringLiteral("M"), QStringLiteral("Pea"));
        QTextCursor c = entrada(e)->textCursor();
        c.setPosition(2);
        // textCursor() returns a copy, so the moved position counts only once it is set back.
        entrada(e)->setTextCursor(c);
        entrada(e)->textCursor().insertText(u("ç"));
        QCOMPARE(entrada(e)->toPlainText(), QStringLiteral("Pea"));
        // Two kinds pasted: both go.
        entrada(e)->setPlainText(u("a*b|cé"));
        QCOMPARE(entrada(e)->toPlainText(), QStringLiteral("abc"));
        entrada(e)->setPlainText(QString(41, QLatin1Char('x')));
        // The inserted line break is counted too: 40 + 1 + 1 = 42.
        QCOMPARE(entrada(e)->toPlainText(), QString(40, QLatin1Char('x')) + QStringLiteral("\nx"));
        QCOMPARE(achar<QLabel>(e, "lblContador")->text(), QStringLiteral("Caracteres: 42"));
    }

    void botoesDeCampo()
    {
        SessaoComLoja s;
        frmMacroKb70 e(nullptr, &s.conf, 1, QStringLiteral("M"), QString());
        achar<QCheckBox>(e, "chkObrigatorio")->setChecked(true);
        achar<QPushButton>(e, "btnTexto")->click();
        achar<QCheckBox>(e, "chkObrigatorio")->setChecked(false);
        achar<QPushButton>(e, "btnTexto")->click();
        // The box is read at each click: ten upper-case letters while it is checked, lower-case
        // after, the second marker following the first.
        QCOMPARE(e.getMacro(), QStringLiteral("[CCCCCCCCCC][cccccccccc]"));
        // isHidden() tells a button hidden explicitly; isVisible() would be false for any child,
        // as the form is not shown.
        QVERIFY(achar<QPushButton>(e, "btnOculto")->isHidden());
    }

    void nomeCortado()
    {
        SessaoComLoja s;
        frmMacroKb70 e(nullptr, &s.conf, 1, QString(35, QLatin1Char('n')), QString());
        QCOMPARE(e.getNome(), QString(30, QLatin1Char('n')));
    }

    void perguntaDeLogout()
    {
        SessaoComLoja s;
        frmMacroKb70 e(nullptr, &s.conf, 1, QStringLiteral("M"), QStringLiteral("Sair"));
        auto *logout = achar<QCheckBox>(e, "chkLogout");
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        logout->click();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 QStringLiteral("Tem certeza que deseja transformar esta macro em uma macro de "
                                "logout?"));
        QVERIFY(logout->isChecked());
        // Accepting the question also adds a line break to the text.
        QCOMPARE(e.getMacro(), QStringLiteral("Sair\n"));
        // Unchecking asks nothing.
        logout->click();
        QVERIFY(!logout->isChecked());
        QCOMPARE(respondedor.vistos().size(), 1);
        respondedor.responder(TITULO, QStringLiteral("&Não"));
        logout->click();
        // Answering no puts the box back to unchecked, though the click had already toggled it.
        QVERIFY(!logout->isChecked());
        QCOMPARE(respondedor.vistos().size(), 2);
    }
};

// A Q_OBJECT class declared in a .cpp needs its moc code included after the class, or its slots
// are not known to Qt Test.
VELTO_REGISTRAR_TESTE(TstMacroKb70)
#include "tst_macrokb70.moc"
