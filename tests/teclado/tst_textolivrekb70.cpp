/*
 * Drives the free-text dialog through its real editor, counter label and OK button, which are
 * looked up by object name. Text enters by setPlainText() or through a cursor, and the dialog
 * reacts to both at once by wrapping, counting or refusing it. OK checks the limits again before
 * accepting, after which getTexto() gives the form for the terminal. Answers to message boxes must
 * be queued before the edit or click that raises them, since an edit alone can raise one.
 */
#include "suporte/executor.h"

#include "suporte/respondedordialogos.h"
#include "teclado/frmtextolivrekb70.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Breaks go between lines with none at the end, so the length is quantas * largura + quantas - 1.
QString linhas(int quantas, int largura)
{
    QStringList l;
    for (int i = 0; i < quantas; ++i)
        l << QString(largura, QLatin1Char('a'));
    return l.join(QLatin1Char('\n'));
}

} // namespace

// The free text for a KB70 terminal: lines wrapped at 40, the character and line limits,
// and the text as the terminal receives it.
class TstTextoLivreKb70 : public QObject
{
    Q_OBJECT

    static QTextEdit *editor(frmTextoLivreKB70 &d)
    {
        // findChild() returns null when no child has this name and type, so renaming the widget in
        // the form breaks the tests here and not at compile time.
        return d.findChild<QTextEdit *>(QStringLiteral("tedtTextoLivre"));
    }
    static QString contador(frmTextoLivreKB70 &d)
    {
        return d.findChild<QLabel *>(QStringLiteral("lblContador"))->text();
    }
    // Clicks the button instead of calling accept(), so the dialog's own checks run first.
    static void ok(frmTextoLivreKB70 &d)
    {
        d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    }

private slots:
    void quebraNa41aColuna()
    {
        frmTextoLivreKB70 d(nullptr, 900);
        editor(d)->setPlainText(QString(40, QLatin1Char('x')));
        // textCursor() returns a copy. Moving it has no effect on the editor until setTextCursor()
        // puts it back, and setPlainText() leaves the cursor at the start.
        QTextCursor c = editor(d)->textCursor();
        c.movePosition(QTextCursor::End);
        editor(d)->setTextCursor(c);
        editor(d)->textCursor().insertText(QStringLiteral("y"));
        QCOMPARE(editor(d)->toPlainText(), QString(40, QLatin1Char('x')) + QStringLiteral("\ny"));
        // 40 letters, the inserted break and the "y" make 42. The cursor must end after the "y",
        // and the counter includes the break.
        QCOMPARE(editor(d)->textCursor().position(), 42);
        QCOMPARE(contador(d), QStringLiteral("Caracteres: 42"));
    }

    void limiteDeCaracteres_data()
    {
        QTest::addColumn<int>("limite");
        QTest::newRow("terminal de 230") << 230;
        QTest::newRow("terminal de 900") << 900;
    }

    void limiteDeCaracteres()
    {
        QFETCH(int, limite);
        frmTextoLivreKB70 d(nullptr, limite);
        // Lines of 39 characters and their breaks, then the rest on a last line.
        QString cheio;
        // For 230 this adds five lines of 40 with their breaks and leaves 30 letters for the last
        // line. For 900 it adds 22 and leaves 20, which makes 23 lines, the most allowed. At 39
        // letters a line is not wrapped, so no break is added to upset the count.
        while (cheio.size() + 40 <= limite)
            cheio += QString(39, QLatin1Char('a')) + QLatin1Char('\n');
        cheio += QString(limite - cheio.size(), QLatin1Char('b'));
        editor(d)->setPlainText(cheio);
        QCOMPARE(editor(d)->toPlainText().size(), limite);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Texto Livre"), QStringLiteral("OK"));
        QTextCursor c = editor(d)->textCursor();
        c.movePosition(QTextCursor::End);
        editor(d)->setTextCursor(c);
        editor(d)->textCursor().insertText(QStringLiteral("z"));
        // One character past the limit raises one box, and both the text and the counter go back
        // to what they were.
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 QStringLiteral("Limite de %1 caracteres excedido!").arg(limite));
        QCOMPARE(editor(d)->toPlainText(), cheio);
        QCOMPARE(contador(d), QStringLiteral("Caracteres: %1").arg(limite));
    }

    // A pasted text over both limits: the character refusal first, naming the real limit.
    void okRecusaComOLimiteReal()
    {
        frmTextoLivreKB70 d(nullptr, 230);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Erro de preenchimento"), QStringLiteral("OK"));
        // 30 lines of 33 letters plus 29 breaks make 1019 characters. Setting the text already
        // raises the first box, about the 23 lines; the second comes from OK, which reports
        // characters before lines.
        editor(d)->setPlainText(linhas(30, 33));
        respondedor.responder(QStringLiteral("Erro de preenchimento"), QStringLiteral("OK"));
        ok(d);
        QCOMPARE(respondedor.vistos().size(), 2);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 u("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta com 30.\nTente "
                   "novamente!"));
        QCOMPARE(respondedor.vistos().at(1).texto,
                 u("A mensagem pode ter no máximo 230 caracteres.\nAtualmente ela esta com "
                   "1019.\nTente novamente!"));
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void okRecusa24Linhas()
    {
        frmTextoLivreKB70 d(nullptr, 900);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Erro de preenchimento"), QStringLiteral("OK"));
        // 24 letters and 23 breaks make 47 characters, far below 900, so the line limit alone is
        // at work.
        editor(d)->setPlainText(linhas(24, 1));
        // The counter stays at zero though the editor still holds the text: OK counts its 24 lines
        // again below.
        QCOMPARE(contador(d), QStringLiteral("Caracteres: 0"));
        respondedor.responder(QStringLiteral("Erro de preenchimento"), QStringLiteral("OK"));
        ok(d);
        QCOMPARE(respondedor.vistos().size(), 2);
        QVERIFY(respondedor.vistos().at(1).texto.contains(QStringLiteral("com 24.")));
        QVERIFY(!d.isVisible());
    }

    void textoParaOTerminal_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("enviado");
        // A break is sent as the byte 0x01. The literal is split because a hex escape takes in
        // every hex digit after it, and "c" and "d" are hex digits.
        QTest::newRow("quebra mantida") << QStringLiteral("ab\ncd")
                                        << QStringLiteral("ab\x01"
                                                          "cd");
        // A line of exactly 40 loses its break and runs into the next one; the row after this
        // shows that 39 keeps it.
        QTest::newRow("linha cheia une") << QString(40, QLatin1Char('x')) + QStringLiteral("\ncd")
                                         << QString(40, QLatin1Char('x')) + QStringLiteral("cd");
        QTest::newRow("39 mantem")
            << QStringLiteral("ab\n") + QString(39, QLatin1Char('x')) + QStringLiteral("\ncd")
            << QStringLiteral("ab\x01") + QString(39, QLatin1Char('x'))
                   + QStringLiteral("\x01"
                                    "cd");
        // An empty text is accepted and sent as an empty string.
        QTest::newRow("vazio") << QString() << QString();
    }

    void textoParaOTerminal()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, enviado);
        frmTextoLivreKB70 d(nullptr, 900);
        editor(d)->setPlainText(digitado);
        ok(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.getTexto(), enviado);
        // Read twice to make sure that getTexto() does not alter what it returns the next time.
        QCOMPARE(d.getTexto(), enviado);
    }
};

VELTO_REGISTRAR_TESTE(TstTextoLivreKb70)
#include "tst_textolivrekb70.moc"
