/*
 * Checks how macro text turns into a form and how the filled form turns into a message. Bracketed
 * fields in the text become input widgets, the text between them becomes labels, and accepting the
 * form first checks the mandatory fields. Formulario holds the session and window that the form
 * tests share, while the tests of response macros and of the layout window build their own. Dialog
 * answers are queued before the click that opens the dialog, as the click returns only once it has
 * closed.
 */
#include "suporte/executor.h"

#include "dados/dadosmacrokb70.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmenviarformulariokb70.h"
#include "teclado/frmlayoutembarcado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

namespace {

// Decodes a narrow literal as UTF-8, for expected texts that contain accented letters.
QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Builds a layout row of nine columns that are read by position: the name is at index 1, the
// macro's id at 3, the type at 5 and the text at 8.
QStringList linhaLayout(const QString &oid, const QString &nome, const QString &tipo,
                        const QString &texto)
{
    return {QStringLiteral("1"), nome, QStringLiteral("0"), oid, QString(), tipo, QString(),
            QString(),           texto};
}

} // namespace

// The KB70 form built from a macro, the message it composes, the response macros it offers,
// and the layout window from which a macro is chosen.
class TstFormularioKb70 : public QObject
{
    Q_OBJECT

    struct Formulario
    {
        // Must stay declared before janela, which takes a pointer to its conf: members are built
        // in this order and destroyed in reverse, so the session outlives the window.
        SessaoComLoja sessao;
        frmEnviarFormularioKB70 janela{nullptr, &sessao.conf};

        // Vehicle 5 is stored before setDados passes its number to the window, and the macro is
        // loaded last. The default model 0xFF leaves btnOk enabled, which the tests that accept
        // the form depend on.
        Formulario(const QString &macro, uint8_t modelo = 0xFF,
                   const QList<QStringList> &layout = {})
        {
            Equipamento e;
            e.modelo = modelo;
            sessao.conf.insVeiculo(fabricarVeiculo(5, e));
            janela.setDados(7, layout, 5);
            janela.carregarMacro(dadosMacroKb70(7, QStringLiteral("Carga"), QString(), macro, 0));
        }
        // Looks at direct children only. QDateEdit and QTimeEdit have a QLineEdit of their own
        // inside, which a recursive search would count among the text fields of the form.
        template <typename T>
        QList<T *> filhos() const
        {
            return janela.findChild<QFrame *>(QStringLiteral("frmPrincipal"))
                ->template findChildren<T *>(QString(), Qt::FindDirectChildrenOnly);
        }
        // The click runs the form's checks before it returns, so result() can be read right after.
        // On a disabled button it does nothing.
        void ok() { janela.findChild<QPushButton *>(QStringLiteral("btnOk"))->click(); }
    };

private slots:
    void campoDeTexto()
    {
        Formulario f(QStringLiteral("Nome: [cccccccccc]"));
        QCOMPARE(f.janela.windowTitle(), u("Enviar formulário KB70 - Carga"));
        const auto edicoes = f.filhos<QLineEdit>();
        QCOMPARE(edicoes.size(), 1);
        // The number of letters between the brackets sets the limit: ten times c gives ten
        // characters.
        QCOMPARE(edicoes.at(0)->maxLength(), 10);
        const auto rotulos = f.filhos<QLabel>();
        QVERIFY(std::any_of(rotulos.begin(), rotulos.end(),
                            [](QLabel *l) { return l->text() == QStringLiteral("Nome: "); }));
    }

    // Each row pairs a raw line with its canonical form, a letter and a three-digit length. The
    // comma counts towards the length: [f,f] has 3 characters and [FFF,FF] has 6. Dates and [HH]
    // get 000, [hh:hh] stays as it is, and [especial]L is dropped. A line already in canonical
    // form must come through unchanged.
    void normalizacao_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("normal");
        QTest::newRow("dois textos")
            << QStringLiteral("[CCC] e [CCCCCC]") << QStringLiteral("[C,003] e [C,006]");
        QTest::newRow("decimal") << QStringLiteral("[f,f][FFF,FF]")
                                 << QStringLiteral("[f,003][F,006]");
        QTest::newRow("data e hora")
            << QStringLiteral("[dd/dd/dd][hh:hh][HH]") << QStringLiteral("[d,000][hh:hh][H,000]");
        QTest::newRow("login e senha")
            << QStringLiteral("[llllll][SSSSS][especial]L") << QStringLiteral("[l,006][S,005]");
        QTest::newRow("canonica") << QStringLiteral("[c,010]") << QStringLiteral("[c,010]");
    }

    void normalizacao()
    {
        QFETCH(QString, linha);
        QFETCH(QString, normal);
        QCOMPARE(frmEnviarFormularioKB70::normalizarCampos(linha), normal);
    }

    // Fills one field of each kind and compares the whole message, so both the order of the fields
    // and the format of each are fixed.
    void mensagem()
    {
        Formulario f(
            QStringLiteral("Obs [CCCCCCCCCCCCCCC]\nPeso [ff,f]\n[dd/dd/dd] [hh:hh]\n[R] [e]"));
        const auto edicoes = f.filhos<QLineEdit>();
        QCOMPARE(edicoes.size(), 2);
        edicoes.at(0)->setText(QStringLiteral("  carga   ok"));
        edicoes.at(1)->setText(QStringLiteral("12,5"));
        f.filhos<QDateEdit>().at(0)->setDate(QDate(2024, 3, 5));
        f.filhos<QTimeEdit>().at(0)->setTime(QTime(14, 30));
        f.filhos<QRadioButton>().at(0)->setChecked(true);
        f.ok();
        QCOMPARE(f.janela.result(), int(QDialog::Accepted));
        // Each field ends with "^", the last one too. Outer blanks go and inner runs shrink to
        // one, the date is written day first with a two-digit year, the checked [R] gives 0x90 and
        // the untouched [e] gives 0x8D.
        QCOMPARE(f.janela.criarMensagem(), QStringLiteral("carga ok^12,5^05/03/24^14:30^")
                                               + QChar(0x90) + QStringLiteral("^") + QChar(0x8D)
                                               + QStringLiteral("^"));
    }

    // Blanks alone do not fill a mandatory field.
    void obrigatorioDeBrancos()
    {
        Formulario f(QStringLiteral("Nome [CCCC]"));
        f.filhos<QLineEdit>().at(0)->setText(QStringLiteral("   "));
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Erro de preenchimento"), QStringLiteral("OK"));
        f.ok();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 u("O campo texto é obrigatório, por favor preencha-o."));
        // The failed check must leave the form unaccepted, so that the user can correct the field.
        QVERIFY(f.janela.result() != QDialog::Accepted);
    }

    // A choice among the optional buttons does not satisfy the mandatory [R]: the first attempt
    // has an [r] checked and is still refused.
    void selecaoObrigatoria()
    {
        Formulario f(QStringLiteral("[r] [r]\n[R]"));
        const auto radios = f.filhos<QRadioButton>();
        QCOMPARE(radios.size(), 3);
        radios.at(0)->setChecked(true);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Erro de preenchimento"), QStringLiteral("OK"));
        f.ok();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 u("O campo de seleção é obrigatório, por favor, escolha um deles."));
        radios.at(2)->setChecked(true);
        // Buttons on different lines exclude each other, so checking the [R] on the second line
        // clears the [r] on the first.
        QVERIFY(!radios.at(0)->isChecked());
        f.ok();
        QCOMPARE(f.janela.result(), int(QDialog::Accepted));
    }

    // An unknown field such as [x,123] vanishes whole, which joins "a" and "b". Of [O] and the
    // unclosed [ab only the opening bracket is lost, and the rest stays as plain text. All of it
    // ends up in a single label.
    void camposDescartados()
    {
        Formulario f(QStringLiteral("a[x,123]b [O] texto [ab"));
        QCOMPARE(f.filhos<QLineEdit>().size(), 0);
        const auto rotulos = f.filhos<QLabel>();
        QCOMPARE(rotulos.size(), 1);
        QCOMPARE(rotulos.at(0)->text(), QStringLiteral("ab O] texto ab"));
    }

    // Only macros known to conf are offered, under the name conf gives them: the row for 31 says
    // M1 but the entry reads Chegada. Macro 32 is unknown there, the second row for 31 adds no
    // further entry, and the row with a single column is skipped.
    void macrosDeResposta()
    {
        SessaoComLoja s;
        s.conf.insMacroKb70Atual(31, QStringLiteral("Chegada"));
        Equipamento e;
        s.conf.insVeiculo(fabricarVeiculo(5, e));
        frmEnviarFormularioKB70 janela(nullptr, &s.conf);
        janela.setDados(
            7,
            {linhaLayout(QStringLiteral("31"), QStringLiteral("M1"), QStringLiteral("0"),
                         QString()),
             linhaLayout(QStringLiteral("32"), QStringLiteral("M2"), QStringLiteral("0"),
                         QString()),
             linhaLayout(QStringLiteral("31"), QString(), QStringLiteral("0"), QString()),
             {QStringLiteral("curta")}},
            5);
        auto *combo = janela.findChild<QComboBox *>(QStringLiteral("cmbResposta"));
        // Two fixed entries come first, then Chegada, the only one gained from the four rows.
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(2), QStringLiteral("Chegada"));
        QCOMPARE(janela.getMacroResposta(), 0u);
        combo->setCurrentIndex(1);
        // The second fixed entry returns the largest 32-bit value, which keeps it apart from both
        // 0, the first entry, and a macro id.
        QCOMPARE(janela.getMacroResposta(), 4294967295u);
        combo->setCurrentIndex(2);
        QCOMPARE(janela.getMacroResposta(), 31u);
    }

    // Model 22 cannot be sent a form, so btnOk is disabled; the neighbouring model 21 shows where
    // the limit lies.
    void modeloSemFormulario()
    {
        Formulario f(QStringLiteral("[cc]"), 22);
        QVERIFY(!f.janela.findChild<QPushButton *>(QStringLiteral("btnOk"))->isEnabled());
        Formulario g(QStringLiteral("[cc]"), 21);
        QVERIFY(g.janela.findChild<QPushButton *>(QStringLiteral("btnOk"))->isEnabled());
    }

    // The date appears only in the texts for E and P. The texts for C and N leave it out, although
    // the test passes the same date for every status.
    void statusDoEmbarque_data()
    {
        QTest::addColumn<char>("status");
        QTest::addColumn<QString>("texto");
        QTest::newRow("E") << 'E'
                           << QStringLiteral("<font color='green'>Executado em 01/02/2024 "
                                             "10:00</font>");
        QTest::newRow("P") << 'P' << QStringLiteral("Pendente desde 01/02/2024 10:00");
        QTest::newRow("C") << 'C'
                           << u("<font color='red'>Falha no embarque/desembarque. Por favor, "
                                "realize a operação novamente.</font>");
        QTest::newRow("N") << 'N'
                           << u("Não há dados disponíveis sobre o status do último embarque");
    }

    void statusDoEmbarque()
    {
        QFETCH(char, status);
        QFETCH(QString, texto);
        SessaoComLoja s;
        frmLayoutEmbarcado janela(nullptr, &s.conf);
        janela.setStatusEmbarque(status, QStringLiteral("01/02/2024 10:00"));
        QCOMPARE(janela.findChild<QLabel *>(QStringLiteral("lblStatusEmbarqueLayout"))->text(),
                 texto);
    }

    // Opening with nothing selected gives a message and leaves the window usable, so the same
    // window then goes on to a valid choice.
    void escolhaDaMacro()
    {
        SessaoComLoja s;
        frmLayoutEmbarcado janela(nullptr, &s.conf);
        auto *abrir = janela.findChild<QPushButton *>(QStringLiteral("btnAbrir"));
        RespondedorDialogos respondedor;
        respondedor.responder(u("Item não selecionado"), QStringLiteral("OK"));
        abrir->click();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto, u("é necessário selecionar um item da lista!"));
        janela.adicionarMacro(QStringLiteral("Chegada"));
        janela.adicionarMacro(QStringLiteral("Saida"));
        // The ids run parallel to the names added above, so they must come in the same order: row
        // 1 is Saida and gives 40.
        janela.setListaMacros({QStringLiteral("31"), QStringLiteral("40")});
        janela.findChild<QListWidget *>(QStringLiteral("lstwMacros"))->setCurrentRow(1);
        abrir->click();
        QCOMPARE(janela.result(), int(QDialog::Accepted));
        QCOMPARE(janela.getMacroSelecionada(), 40u);
    }
};

VELTO_REGISTRAR_TESTE(TstFormularioKb70)
#include "tst_formulariokb70.moc"
