#include "suporte/executor.h"

#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "suporte/linhasporturno.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmenviarformulariovlqr.h"
#include "teclado/frmmacro.h"
#include "teclado/textoterminal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimeEdit>

#include <memory>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

const QString ENTREGA = QStringLiteral(
    "010201:Entrega:Placa:* Km:|Data:|Obrigado|[0006C0710019N0610105D0800000C000]");

// The session's clock the opener gives the form.
const QDateTime MOMENTO(QDate(2024, 3, 5), QTime(8, 0));

} // namespace

// The VLQR macro: its stored form both ways, the editor's count and checks, and the message
// that the form sender builds from a stored macro.
class TstMacroVlqr : public QObject
{
    Q_OBJECT

    static QTextEdit *entrada(frmMacro &e)
    {
        return e.findChild<QTextEdit *>(QStringLiteral("txtMacroEnt"));
    }

    // The preview's document in short: one "|" between paragraphs; a line break "/" in no
    // format; a run in the screen's font, in braces after its colour's name when it has one;
    // "_" a fixed blank; "?" a run in any other format.
    static QString tela(frmMacro &e)
    {
        const QTextDocument *documento
            = e.findChild<QTextEdit *>(QStringLiteral("txtMacroFinal"))->document();
        QStringList paragrafos;
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
            QString paragrafo;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                QString texto = f.text();
                texto.replace(QChar::Nbsp, QLatin1Char('_'));
                const auto propriedades = f.charFormat().properties();
                if (texto == QString(texto.size(), QChar::LineSeparator)
                    && propriedades.isEmpty()) {
                    paragrafo += QString(texto.size(), QLatin1Char('/'));
                    continue;
                }
                const QTextCharFormat &c = f.charFormat();
                const bool daTela = c.fontFamily() == QLatin1String("Courier")
                                    && c.property(QTextFormat::FontSizeAdjustment).toInt() == 1
                                    && propriedades.size()
                                           == (c.hasProperty(QTextFormat::ForegroundBrush) ? 3 : 2);
                if (!daTela)
                    paragrafo += QLatin1Char('?');
                if (c.hasProperty(QTextFormat::ForegroundBrush))
                    texto = QLatin1Char('{') + c.foreground().color().name() + QLatin1Char(':')
                            + texto + QLatin1Char('}');
                paragrafo += texto;
            }
            paragrafos << paragrafo;
        }
        // Each of the terminal's lines is a paragraph of the preview, or a line of one.
        return paragrafos.join(QLatin1Char('/'));
    }

    static QAbstractItemModel *campos(frmEnviarFormularioVLQR &f)
    {
        return f.findChild<QTableView *>(QStringLiteral("tvCampos"))->model();
    }

    // The rows of the form's fields, in their order.
    static QList<int> linhasDeCampo(frmEnviarFormularioVLQR &f)
    {
        QList<int> linhas;
        const QAbstractItemModel *m = campos(f);
        for (int l = 0; l < m->rowCount(); ++l)
            if (m->index(l, 2).flags() & Qt::ItemIsUserCheckable)
                linhas << l;
        return linhas;
    }

    // Fills the form's fields in their order: a text, a number, "aaaa-mm-dd" for a date,
    // "hh:mm" for a time, empty for the field's default; a leading "!" leaves the field blank.
    static void preencher(frmEnviarFormularioVLQR &f, const QStringList &valores)
    {
        QAbstractItemModel *m = campos(f);
        const QList<int> linhas = linhasDeCampo(f);
        QCOMPARE(linhas.size(), valores.size());
        for (int i = 0; i < linhas.size(); ++i) {
            QString valor = valores.at(i);
            const bool emBranco = valor.startsWith(QLatin1Char('!'));
            if (emBranco)
                valor.remove(0, 1);
            QVERIFY(m->setData(m->index(linhas.at(i), 2), Qt::Unchecked, Qt::CheckStateRole));
            const QModelIndex indice = m->index(linhas.at(i), 1);
            const int tipo = indice.data(Qt::EditRole).userType();
            if (!valor.isEmpty()) {
                QVariant v = valor;
                if (tipo == QMetaType::QDate)
                    v = QDate::fromString(valor, Qt::ISODate);
                else if (tipo == QMetaType::QTime)
                    v = QTime::fromString(valor, QStringLiteral("hh:mm"));
                QVERIFY(m->setData(indice, v));
            }
            QVERIFY(m->setData(m->index(linhas.at(i), 2), emBranco ? Qt::Checked : Qt::Unchecked,
                               Qt::CheckStateRole));
        }
    }

private slots:
    void formaArmazenada_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("armazenada");
        QTest::addColumn<QString>("lida");
        QTest::newRow("entrega") << QStringLiteral("Placa:[CCCCCCC] Km:[NNNNNN]\nData:[dd/dd/dd]\n"
                                                   "Obrigado")
                                 << ENTREGA
                                 << QStringLiteral("Placa:[CCCCCCC] Km:[NNNNNN]\nData:[dd/dd/dd]\n"
                                                   "Obrigado");
        QTest::newRow("tres campos")
            << QStringLiteral("a[C]b[N]c[DD/DD/DD]d")
            << QStringLiteral("010201:Entrega:a*b*cd|[0001C0110005N0110009D081]")
            << QStringLiteral("a[C]b[N]c[DD/DD/DD]d");
        QTest::newRow("dois numeros")
            << QStringLiteral("[NN][NN]") << QStringLiteral("010201:Entrega:*|[0000N0210004N021]")
            << QStringLiteral("[NN][NN]");
        QTest::newRow("texto junto")
            << QStringLiteral("abc[CCC]def[NN]ghi")
            << QStringLiteral("010201:Entrega:abc*defghi|[0003C0310011N021]")
            << QStringLiteral("abc[CCC]def[NN]ghi");
        QTest::newRow("sem campos")
            << QStringLiteral("l1\nl2") << QStringLiteral("010201:Entrega:l1|l2|[0000C0000000C000]")
            << QStringLiteral("l1\nl2");
        QTest::newRow("vazio") << QString() << QStringLiteral("010201:Entrega:|[0000C000]")
                               << QString();
        QTest::newRow("espaco no marcador")
            << QStringLiteral("[ NN]") << QStringLiteral("010201:Entrega:|[0000N021]")
            << QStringLiteral("[NN]");
        QTest::newRow("fecho solto")
            << QStringLiteral("a]b[C]c") << QStringLiteral("010201:Entrega:a*bc|[0003C011]")
            << QStringLiteral("a[C]bc");
    }

    void formaArmazenada()
    {
        QFETCH(QString, texto);
        QFETCH(QString, armazenada);
        QFETCH(QString, lida);
        QCOMPARE(frmMacro::armazenar(1, 2, QStringLiteral("Entrega"), texto), armazenada);
        frmMacro editor(armazenada, QString(), 0, 0);
        QCOMPARE(entrada(editor)->toPlainText(), lida);
        QCOMPARE(editor.getNome(), QStringLiteral("Entrega"));
        QCOMPARE(editor.getMacro(), frmMacro::armazenar(1, 2, QStringLiteral("Entrega"), lida));
    }

    // The terminal's screen that the preview shows for a text, fields in their colours.
    void telaDoTerminal_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("so texto") << QStringLiteral("ab c") << QStringLiteral("ab_c");
        QTest::newRow("campo de texto")
            << QStringLiteral("Placa:[CCC] ok") << QStringLiteral("Placa:{#ff0000:CCC__}_ok");
        QTest::newRow("quatro tipos, linhas")
            << QStringLiteral("[nn]\n[DD/DD/DD][hh:hh]\n\nx[dd/dd/dd][HH:HH]")
            << QStringLiteral("{#0000ff:nn__}/{#808080:DD/DD/DD__}{#008000:hh:hh__}//"
                              "x{#808080:dd/dd/dd__}{#008000:HH:HH__}");
        QTest::newRow("branco dentro do campo")
            << QStringLiteral("[C C]") << QStringLiteral("{#ff0000:CCCCCCCC__}");
        QTest::newRow("campo sem tipo") << QStringLiteral("[ C]a[x]") << QStringLiteral("_C__ax__");
        QTest::newRow("quebra dentro de campo sem tipo")
            << QStringLiteral("[x\ny]z") << QStringLiteral("x/y__z");
        QTest::newRow("quebra dentro de campo de texto")
            << QStringLiteral("[Cx\ny]z") << QStringLiteral("{#ff0000:CCCC__}z");
        QTest::newRow("fecho antes da abertura")
            << QStringLiteral("a]b[C]") << QStringLiteral("a__b{#ff0000:C__}");
        QTest::newRow("sem fecho, vazio") << QStringLiteral("[C [] d[") << QStringLiteral("C__d");
        QTest::newRow("quebras nas pontas") << QStringLiteral("\n\nx\n") << QStringLiteral("//x/");
    }

    void telaDoTerminal()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperada);
        frmMacro editor(QString(), QStringLiteral("M"), 1, 2);
        entrada(editor)->setPlainText(texto);
        QTRY_COMPARE(tela(editor), esperada);
    }

    // A long stored macro's screen is laid out after the editor's text, over turns of its own:
    // both in one turn held the event loop over 100 ms for 20,000 lines, and the screen alone
    // as one paragraph of as many lines 70-107 ms.
    void telaNumaVoltaPropria()
    {
        QString linhas;
        for (int i = 0; i < 20000; ++i)
            linhas += QStringLiteral("l|");
        frmMacro editor(QStringLiteral("010201:Linhas:") + linhas + QStringLiteral("[0001C011]"),
                        QString(), 0, 0);
        QCOMPARE(editor.getMacro().count(QLatin1Char('|')), 20000);
        QCOMPARE(tela(editor), QString());
        QTRY_VERIFY(tela(editor).startsWith(QStringLiteral("l{#ff0000:C__}/l/l/")));
        QVERIFY(!cargaConcluida(&editor));
        QTRY_VERIFY(cargaConcluida(&editor));
        QCOMPARE(tela(editor).count(QLatin1Char('/')), 19999);
    }

    // A long macro, stored or pasted, opens and shows its screen over turns of the event loop,
    // the editor's own load's: the editor's text is laid out a piece at a time with the screen
    // (set whole, Qt laid it out on a timer of its own whose steps double: the last ones took
    // 8,000 lines or more in one turn), and both are whole at the end. What a turn costs is the
    // benchmarks' (bench_listas). A pasted text's own turn (the paste, the terminal's rules over
    // it) is the operator's and is not counted.
    void editorEmTurnosNoLimite_data()
    {
        QTest::addColumn<QString>("guardada");
        QTest::addColumn<QString>("colada");
        QTest::addColumn<int>("linhas");
        QString linhas;
        QString descritores;
        for (int i = 0; i < 20000; ++i)
            linhas += QStringLiteral("l|");
        for (int i = 0; i < 8000; ++i)
            descritores += i == 0 ? QStringLiteral("0001C011") : QStringLiteral("9900C000");
        QTest::newRow("guardada, uma linha de 60 000")
            << QStringLiteral("010201:Longa:") + QString(60000, QLatin1Char('x'))
                   + QStringLiteral("|[0000C000]")
            << QString() << 1500;
        QTest::newRow("guardada, 20 000 linhas e 8 000 campos")
            << QStringLiteral("010201:Linhas:") + linhas + QLatin1Char('[') + descritores
                   + QLatin1Char(']')
            << QString() << 20000;
        QTest::newRow("colada, 100 000 linhas")
            << QString() << QString(QStringLiteral("ab\n")).repeated(99999) + QStringLiteral("ab")
            << 100000;
    }

    void editorEmTurnosNoLimite()
    {
        QFETCH(QString, guardada);
        QFETCH(QString, colada);
        QFETCH(int, linhas);
        std::unique_ptr<LinhasPorTurno> turnos;
        if (colada.isEmpty())
            turnos = std::make_unique<LinhasPorTurno>();
        frmMacro editor(guardada, QStringLiteral("M"), 0, 0);
        editor.show();
        if (!colada.isEmpty()) {
            entrada(editor)->setPlainText(colada);
            turnos = std::make_unique<LinhasPorTurno>();
        }
        const QTextEdit *previa = editor.findChild<QTextEdit *>(QStringLiteral("txtMacroFinal"));
        // Waited for without reading the screen whole at each try: that read is the test's.
        QTRY_VERIFY_WITH_TIMEOUT(!previa->document()->isEmpty() && cargaConcluida(&editor),
                                 ESPERA_MS);
        qInfo("%d turnos da carga", turnos->turnosDeCarga());
        QCOMPARE(entrada(editor)->document()->blockCount(), linhas);
        QCOMPARE(tela(editor).count(QLatin1Char('/')), linhas - 1);
        // Laid out whole: nothing is left to a step of Qt's own.
        QVERIFY(entrada(editor)->document()->lastBlock().layout()->lineCount() > 0);
        // By the editor's own load, a step at a time over several turns of the event loop,
        // never whole in one.
        QVERIFY2(turnos->turnosDeCarga() > 1, qPrintable(QString::number(turnos->turnosDeCarga())));
        QCOMPARE(turnos->apressados(), 0);
    }

    void marcadoresRefeitos()
    {
        QCOMPARE(frmMacro::montarCampo(QStringLiteral("C"), 4, 1), QStringLiteral("[CCCC]"));
        QCOMPARE(frmMacro::montarCampo(QStringLiteral("C"), 2, 0), QStringLiteral("[cc]"));
        QCOMPARE(frmMacro::montarCampo(QStringLiteral("D"), 2, 1), QStringLiteral("[DD/DD/DD]"));
        QCOMPARE(frmMacro::montarCampo(QStringLiteral("H"), 5, 0), QStringLiteral("[hh:hh]"));
        QCOMPARE(frmMacro::montarCampo(QStringLiteral("N"), 0, 1), QString());
    }

    void contadorELimite()
    {
        frmMacro editor(QString(), QStringLiteral("Entrega"), 1, 2);
        entrada(editor)->setPlainText(QStringLiteral("[CCCCCCCCCC]"));
        QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("lblContador"))->text(),
                 QStringLiteral("Caracteres: 17"));
        // A marker that passes 174 is taken back.
        const QString cheio = QLatin1Char('[') + QString(38, QLatin1Char('C'))
                              + QStringLiteral("]\n[") + QString(38, QLatin1Char('C'))
                              + QStringLiteral("]\n[") + QString(38, QLatin1Char('C'))
                              + QStringLiteral("]\n[") + QString(38, QLatin1Char('C'))
                              + QStringLiteral("]");
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Cadastro de Macro VLQR"), QStringLiteral("OK"));
        // 7 + 4 x 38 + 16 = 175.
        entrada(editor)->setPlainText(cheio + QStringLiteral("\n[") + QString(16, QLatin1Char('C'))
                                      + QLatin1Char(']'));
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 QStringLiteral("Limite de 174 caracteres excedido!"));
        QCOMPARE(entrada(editor)->toPlainText(), QStringLiteral("[CCCCCCCCCC]"));
    }

    void verificacoes_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem fecho") << QStringLiteral("Entrega") << QStringLiteral("Ola\nPlaca:[CCC")
                                   << u("Campo mal formado na linha 2. Faltando caracter ']' ");
        QTest::newRow("em branco") << QStringLiteral("Entrega") << QStringLiteral("  ")
                                   << u("A macro não pode ficar em branco!");
        QTest::newRow("nome vazio")
            << QStringLiteral("   ") << QStringLiteral("a") << u("Nome inválido!");
        QTest::newRow("onze linhas")
            << QStringLiteral("M") << QString(QStringLiteral("a\n")).repeated(10) + QLatin1Char('a')
            << u("Número máximo de linhas igual a: 10");
    }

    void verificacoes()
    {
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        frmMacro editor(QString(), nome, 1, 1);
        entrada(editor)->setPlainText(texto);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        editor.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto, mensagem);
        QVERIFY(editor.result() != QDialog::Accepted);
    }

    void removerLimpa()
    {
        frmMacro editor(ENTREGA, QString(), 0, 0);
        editor.findChild<QPushButton *>(QStringLiteral("btnRemover"))->click();
        QCOMPARE(editor.result(), int(QDialog::Rejected));
        QCOMPARE(editor.getNome(), QString());
        QCOMPARE(editor.getMacro(), QString());
    }

    // What the form sends, byte for byte, for what is typed into its fields.
    void formularioEnviado_data()
    {
        QTest::addColumn<QString>("macro");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<bool>("motorista");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("entrega") << ENTREGA
                                 << QStringList{QStringLiteral("ABC1234"), QStringLiteral("150"),
                                                QStringLiteral("2024-03-05")}
                                 << false
                                 << QStringLiteral("010201:Entrega:|ABC1234|150|05/03/24|");
        QTest::newRow("valores padrao") << ENTREGA << QStringList{QString(), QString(), QString()}
                                        << false << QStringLiteral("010201:Entrega:|||05/03/24|");
        QTest::newRow("alem da largura")
            << ENTREGA
            << QStringList{QStringLiteral("ABCDEFGHIJ"), QStringLiteral("1234567890"), QString()}
            << false << QStringLiteral("010201:Entrega:|ABCDEFG|123456|05/03/24|");
        QTest::newRow("um em branco")
            << ENTREGA << QStringList{QStringLiteral("ABC1234"), QStringLiteral("!150"), QString()}
            << false << QStringLiteral("010201:Entrega:|ABC1234||05/03/24|");
        QTest::newRow("motorista preenche")
            << ENTREGA
            << QStringList{QStringLiteral("!ABC1234"), QStringLiteral("!150"),
                           QStringLiteral("!2024-03-05")}
            << true << QStringLiteral("010201:Entrega:||||");
        // Two fields and a time on one line, a field the driver cannot see between them (its
        // place stays, empty), a text after the last; page and position from the header.
        QTest::newRow("linha com hora e campo oculto")
            << QStringLiteral("0412xx:Turno:Ini* fim* as*.|ok|[0004N0310008C0000011C0510015H051]")
            << QStringList{QStringLiteral("7"), QStringLiteral("a|b"), QStringLiteral("17:45")}
            << false << QStringLiteral("041201:Turno:7||a|b|17:45|");
        QTest::newRow("hora padrao")
            << QStringLiteral("0101xx:H:x|[0001H051]") << QStringList{QString()} << false
            << QStringLiteral("010101:H:08:00|");
        QTest::newRow("data e hora em branco")
            << QStringLiteral("0101xx:DH:*|[0000D0810001H051]")
            << QStringList{QStringLiteral("!"), QStringLiteral("!")} << false
            << QStringLiteral("010101:DH:||");
        QTest::newRow("sem campos") << QStringLiteral("0301xx:Outro:Bom dia|[0000C000]")
                                    << QStringList() << false << QStringLiteral("030101:Aviso:|");
    }

    void formularioEnviado()
    {
        QFETCH(QString, macro);
        QFETCH(QStringList, valores);
        QFETCH(bool, motorista);
        QFETCH(QString, mensagem);
        const QString nome = macro.section(QLatin1Char(':'), 1, 1) == QLatin1String("Outro")
                                 ? QStringLiteral("Aviso")
                                 : macro.section(QLatin1Char(':'), 1, 1);
        frmEnviarFormularioVLQR f(QStringLiteral("ABC1234"), nome, macro, nullptr, MOMENTO);
        if (motorista)
            f.findChild<QCheckBox *>(QStringLiteral("chkMotorista"))->setChecked(true);
        preencher(f, valores);
        f.findChild<QPushButton *>(QStringLiteral("btnEnviar"))->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(f.getMensagem(), mensagem);
        QCOMPARE(f.getMensagem().toLatin1(), mensagem.toLatin1());
    }

    // Typed as a driver's clerk would: the first field has the focus, each editor keeps its
    // field's width, Tab and Enter go on to the next field, past the last to the send button.
    void mensagemDoFormulario()
    {
        frmEnviarFormularioVLQR f(QStringLiteral("ABC1234"), QStringLiteral("Entrega"), ENTREGA,
                                  nullptr, MOMENTO);
        QCOMPARE(f.windowTitle(), QStringLiteral("ABC1234 - Entrega"));
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The field of no width has no row, but keeps its empty place (the first) in the
        // message.
        QCOMPARE(linhasDeCampo(f).size(), 3);
        QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        auto *placa = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QCOMPARE(placa->maxLength(), 7);
        QTest::keyClicks(placa, QStringLiteral("ABC12345"));
        QTest::keyClick(placa, Qt::Key_Tab);
        auto *km = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(km && km != placa);
        QCOMPARE(km->maxLength(), 6);
        QTest::keyClicks(km, QStringLiteral("150"));
        QTest::keyClick(km, Qt::Key_Return);
        auto *data = qobject_cast<QDateEdit *>(QApplication::focusWidget());
        QVERIFY(data);
        QCOMPARE(data->date(), QDate(2024, 3, 5));
        QTest::keyClick(data, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(),
                 f.findChild<QPushButton *>(QStringLiteral("btnEnviar")));
        f.findChild<QPushButton *>(QStringLiteral("btnEnviar"))->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(f.getMensagem(), QStringLiteral("010201:Entrega:|ABC1234|150|05/03/24|"));

        f.findChild<QCheckBox *>(QStringLiteral("chkMotorista"))->setChecked(true);
        QVERIFY(!(campos(f)->index(linhasDeCampo(f).at(0), 1).flags() & Qt::ItemIsEnabled));
        f.findChild<QPushButton *>(QStringLiteral("btnEnviar"))->click();
        QCOMPARE(f.getMensagem(), QStringLiteral("010201:Entrega:||||"));
    }

    // Each text of the macro a row of the list, in the macro's order, the texts before a field
    // on its row; no widget a text or a field.
    void formularioUmaLinhaPorTexto_data()
    {
        QTest::addColumn<QString>("macro");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("campos");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("entrega") << ENTREGA << QStringLiteral("Placa:| Km:|Data:|Obrigado|") << 5
                                 << 3 << QStringLiteral("010201:Entrega:|a|a|05/03/24|");
        QTest::newRow("textos juntos")
            << QStringLiteral("010201:Entrega:ab*c*d|[0003C051]") << QStringLiteral("abc|d|") << 3
            << 1 << QStringLiteral("010201:Entrega:a|");
        QString linhas;
        for (int i = 0; i < 30000; ++i)
            linhas += QStringLiteral("x|");
        QTest::newRow("30 000 linhas")
            << QStringLiteral("010201:Entrega:") + linhas + QStringLiteral("[0001C051]")
            << QStringLiteral("x|x|x|x|") << 30001 << 1 << QStringLiteral("010201:Entrega:a|");
        // 7,500 fields made two widgets each and held the loop over 200 ms.
        QString campos;
        for (int i = 0; i < 7500; ++i)
            campos += QStringLiteral("%1%2C101")
                          .arg(i % 100, 2, 10, QLatin1Char('0'))
                          .arg(i / 100 % 100, 2, 10, QLatin1Char('0'));
        QTest::newRow("7 500 campos")
            << QStringLiteral("010201:Entrega:") + QString(100, QLatin1Char('|')) + QLatin1Char('[')
                   + campos + QLatin1Char(']')
            << QStringLiteral("||||") << 7501 << 7500
            << QString(QStringLiteral("010201:Entrega:")) + QStringLiteral("a|").repeated(7500);
    }

    void formularioUmaLinhaPorTexto()
    {
        QFETCH(QString, macro);
        QFETCH(QString, inicio);
        QFETCH(int, linhas);
        QFETCH(int, campos);
        QFETCH(QString, mensagem);
        frmEnviarFormularioVLQR f(QStringLiteral("P"), QStringLiteral("Entrega"), macro, nullptr,
                                  MOMENTO);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY2(f.findChildren<QWidget *>().size() < 60,
                 qPrintable(QString::number(f.findChildren<QWidget *>().size())));
        QAbstractItemModel *m = this->campos(f);
        QStringList textos;
        for (int l = 0; l < qMin(m->rowCount(), 10); ++l)
            textos << m->index(l, 0).data().toString();
        QCOMPARE(textos.join(QLatin1Char('|')).left(inicio.size()), inicio);
        QCOMPARE(m->rowCount(), linhas);
        QCOMPARE(linhasDeCampo(f).size(), campos);
        QStringList valores;
        for (int l : linhasDeCampo(f))
            valores << (m->index(l, 1).data(Qt::EditRole).userType() == QMetaType::QDate
                            ? QStringLiteral("2024-03-05")
                            : QStringLiteral("a"));
        preencher(f, valores);
        f.findChild<QPushButton *>(QStringLiteral("btnEnviar"))->click();
        QCOMPARE(f.getMensagem(), mensagem);
    }

    // The texts' column fits its widest text, wherever it stands among thousands of short
    // ones and whatever its length says of its width.
    void colunaDosTextosCabeOMaisLargo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("maisLargo");
        const QString curtas = QStringLiteral("x|").repeated(3000);
        QTest::newRow("among short lines")
            << curtas + QStringLiteral("WWWWWWWW|") + curtas << QStringLiteral("WWWWWWWW");
        QTest::newRow("narrow but longer")
            << QStringLiteral("iiiiiiiiiiii|") + curtas + QStringLiteral("WMWM")
            << QStringLiteral("WMWM");
        // Letters the form's font may not have, drawn from another.
        QTest::newRow("another script")
            << QStringLiteral("iiiiiii|") + curtas + u("\u6f22\u5b57\u6f22\u5b57")
            << u("\u6f22\u5b57\u6f22\u5b57");
        QTest::newRow("past the limit")
            << curtas + QString(200, QLatin1Char('W')) << QString(200, QLatin1Char('W'));
    }

    void colunaDosTextosCabeOMaisLargo()
    {
        QFETCH(QString, texto);
        QFETCH(QString, maisLargo);
        frmEnviarFormularioVLQR f(QStringLiteral("P"), QStringLiteral("Aviso"),
                                  QStringLiteral("010201:Aviso:") + texto, nullptr, MOMENTO);
        auto *vista = f.findChild<QTableView *>(QStringLiteral("tvCampos"));
        const QFontMetrics metricas(vista->font());
        QCOMPARE(vista->columnWidth(0), qMin(metricas.horizontalAdvance(maisLargo) + 12, 400));
    }

    void formularioSemCampos()
    {
        frmEnviarFormularioVLQR f(QStringLiteral("P"), QStringLiteral("Aviso"),
                                  QStringLiteral("0301xx:Outro:Bom dia|[0000C000]"), nullptr,
                                  MOMENTO);
        f.findChild<QPushButton *>(QStringLiteral("btnEnviar"))->click();
        QCOMPARE(f.getMensagem(), QStringLiteral("030101:Aviso:|"));
    }

    // A name edit that would pass the limit is taken back.
    void nomeAlemDoLimite()
    {
        frmMacro editor(QString(), QStringLiteral("Entrega"), 1, 2);
        entrada(editor)->setPlainText(
            QLatin1Char('[') + QString(38, QLatin1Char('C')) + QStringLiteral("]\n[")
            + QString(38, QLatin1Char('C')) + QStringLiteral("]\n[") + QString(38, QLatin1Char('C'))
            + QStringLiteral("]\n[") + QString(38, QLatin1Char('C')) + QLatin1Char(']'));
        auto *nome = editor.findChild<QLineEdit *>(QStringLiteral("ledtNome"));
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Cadastro de Macro VLQR"), QStringLiteral("OK"));
        nome->setFocus();
        nome->end(false);
        QTest::keyClicks(nome, QStringLiteral("abcdefghijklmnop"));
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(nome->text(), QStringLiteral("Entregaabcdefghijklmno"));
    }

    // A stored macro as long as its answer allows opens (bench_listas times it), its lines cut to
    // the terminal's width and what the terminal cannot show removed, whatever its shape: one line
    // of 60,000 characters took 264 s, cut 40 characters per rewrite of the editor.
    void macroLongaAbreLogo_data()
    {
        QTest::addColumn<QString>("macro");
        QTest::addColumn<QString>("esperado");
        const auto cortado = [](const QString &texto) {
            QStringList linhas;
            for (int i = 0; i < texto.size(); i += 40)
                linhas << texto.mid(i, 40);
            return linhas.join(QLatin1Char('\n'));
        };
        const QString longa(60000, QLatin1Char('x'));
        QTest::newRow("uma linha de 60 000")
            << QStringLiteral("010201:Longa:") + longa + QStringLiteral("|[0000C000]")
            << cortado(longa);
        // 2,000 kinds of characters a terminal cannot show, each once among 30,000 letters.
        QString misturado;
        for (int i = 0; i < 30000; ++i) {
            misturado += QLatin1Char('a');
            if (i % 15 == 0)
                misturado += QChar(0x100 + i / 15);
        }
        QTest::newRow("2 000 caracteres proibidos")
            << QStringLiteral("010201:Misturada:") + misturado + QStringLiteral("|[0000C000]")
            << cortado(QString(30000, QLatin1Char('a')));
        // 20,000 lines and 8,000 field descriptors, each line looked for from the text's start.
        QString linhas;
        QString esperado;
        for (int i = 0; i < 20000; ++i) {
            linhas += QStringLiteral("l|");
            esperado += i == 0 ? QStringLiteral("l[C]") : QStringLiteral("\nl");
        }
        QString descritores;
        for (int i = 0; i < 8000; ++i)
            descritores += i == 0 ? QStringLiteral("0001C011") : QStringLiteral("9900C000");
        QTest::newRow("20 000 linhas e 8 000 campos")
            << QStringLiteral("010201:Linhas:") + linhas + QLatin1Char('[') + descritores
                   + QLatin1Char(']')
            << esperado;
    }

    void macroLongaAbreLogo()
    {
        QFETCH(QString, macro);
        QFETCH(QString, esperado);
        frmMacro editor(macro, QString(), 0, 0);
        QCOMPARE(entrada(editor)->toPlainText(), esperado);
    }

    // The terminal's rules in one pass over the text, the cursor kept among the characters
    // it was between.
    void regrasDoTerminalNumaPassada_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<int>("cursorEsperado");
        const QString x40(40, QLatin1Char('x'));
        QTest::newRow("41º caractere digitado")
            << x40 + QLatin1Char('y') << 41 << x40 + QStringLiteral("\ny") << 42;
        QTest::newRow("linha de 85 colada")
            << QString(85, QLatin1Char('z')) << 85
            << QString(40, QLatin1Char('z')) + QLatin1Char('\n') + QString(40, QLatin1Char('z'))
                   + QLatin1Char('\n') + QString(5, QLatin1Char('z'))
            << 87;
        QTest::newRow("cursor antes do corte")
            << x40 + QStringLiteral("ab") << 3 << x40 + QStringLiteral("\nab") << 3;
        QTest::newRow("linhas que cabem")
            << x40 + QStringLiteral("\n") + x40 << 10 << x40 + QStringLiteral("\n") + x40 << 10;
        QTest::newRow("tres tipos proibidos")
            << QString::fromUtf8("aé*b|cç") << 7 << QStringLiteral("abc") << 3;
        QTest::newRow("proibido depois do cursor")
            << QString::fromUtf8("ab~c") << 1 << QStringLiteral("abc") << 1;
    }

    void regrasDoTerminalNumaPassada()
    {
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        QFETCH(QString, esperado);
        QFETCH(int, cursorEsperado);
        const QString original = texto;
        const bool mudou = textoTerminal::eliminarCaracteresEspeciais(texto, cursor);
        const bool quebrou = textoTerminal::quebrarLinhas(texto, cursor);
        QCOMPARE(texto, esperado);
        QCOMPARE(cursor, cursorEsperado);
        // They tell whether they changed the text, and a second pass changes nothing.
        QCOMPARE(mudou || quebrou, original != esperado);
        QVERIFY(!textoTerminal::eliminarCaracteresEspeciais(texto, cursor));
        QVERIFY(!textoTerminal::quebrarLinhas(texto, cursor));
    }
};

VELTO_REGISTRAR_TESTE(TstMacroVlqr)
#include "tst_macrovlqr.moc"
