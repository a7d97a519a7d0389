/*
 * Drives frmPontoReferencia through its setters, its child widgets and typed keys, then reads back
 * the corners, the sizes and the action text. Before each test or data row a fresh cliConf is
 * opened and given three actuators, and the editor is built on it with a RespondedorDialogos to
 * answer its messages. Widgets are found by object name, so these names tie the tests to the form.
 * The editor is never shown, and a test that expects a message must set up the answer before it
 * presses OK.
 */
#include "alertas/sframeeventoitem.h"
#include "dados/dadosatuador.h"
#include "pontos/frmpontoreferencia.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <memory>

// The reference-point editor: its cleared state, the corners it computes from the centre and
// the sizes, what the operator may type, and the action text it builds on OK.
class TesteEditorPonto : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so no row sees text, action
    // rows or messages left by the one before.
    void init()
    {
        // The store comes first because the editor takes a plain pointer to it. An empty string
        // from iniciarBd() is the success value here.
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        // The one actuator the editor is expected to offer, so action texts below begin with 7.
        m_conf->insAtuador(dadosAtuador(7, QStringLiteral("Avisar a central"), 83, 1));
        // Neither of these is offered: another group, and another device family.
        m_conf->insAtuador(dadosAtuador(8, QStringLiteral("Outro grupo"), 84, 1));
        m_conf->insAtuador(dadosAtuador(9, QStringLiteral("Outra família"), 83, 2));
        m_editor = std::make_unique<frmPontoReferencia>(nullptr, m_conf.get());
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    // Undoes init() backwards. The editor goes before the store because it holds a plain pointer
    // to it, and the database is closed while its cliConf still exists.
    void cleanup()
    {
        m_respondedor.reset();
        m_editor.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    void editorNovo()
    {
        QCOMPARE(m_editor->windowTitle(), QString::fromUtf8("Salvar ponto de referência"));
        QCOMPARE(m_editor->getNome(), QStringLiteral("novo"));
        QCOMPARE(m_editor->altura(), 60);
        QCOMPARE(m_editor->largura(), 60);
        // Degrees, minutes and seconds of the latitude, then of the longitude. The cleared degrees
        // are "-00", so a new point starts with both signs negative although its value is zero.
        QCOMPARE(m_editor->centro(), (QStringList{"-00", "00", "0.00", "-00", "00", "0.00"}));
        // With both sizes at 60 the corners lie 0.000270 of a degree from the centre. The upper
        // left one is north and west of it, hence a positive latitude and a negative longitude,
        // and the lower right one is the reverse.
        QCOMPARE(campo("ledtLatSupEsq")->text(), QStringLiteral("0.000270"));
        QCOMPARE(campo("ledtLongSupEsq")->text(), QStringLiteral("-0.000270"));
        QCOMPARE(campo("ledtLatInfDir")->text(), QStringLiteral("-0.000270"));
        QCOMPARE(campo("ledtLongInfDir")->text(), QStringLiteral("0.000270"));
        QVERIFY(campo("ledtLatSupEsq")->isReadOnly());
        QCOMPARE(linhas().size(), 0);
    }

    // The sign comes from the degree text: "-00" with 30 minutes is half a degree south.
    void centroNegativoAbaixoDeUmGrau()
    {
        // As a number "-00" is plain zero and would lose its sign. Read from the text, 30 minutes
        // give -0.5, and the corners are -0.5 + 0.00027 = -0.49973 and -0.5 - 0.00027 = -0.50027.
        m_editor->setLatCentralGrau(QStringLiteral("-00"));
        m_editor->setLatCentralMinuto(QStringLiteral("30"));
        m_editor->setLatCentralSegundo(QStringLiteral("0.00"));
        QCOMPARE(campo("ledtLatSupEsq")->text(), QStringLiteral("-0.499730"));
        QCOMPARE(campo("ledtLatInfDir")->text(), QStringLiteral("-0.500270"));
        QCOMPARE(m_editor->getLatSupEsq(), -0.49973);
        // Only the degree text changes and the minutes stay at 30, so this also shows that one
        // setter is enough to compute the corners again: 0.5 + 0.00027 = 0.50027.
        m_editor->setLatCentralGrau(QStringLiteral("0"));
        QCOMPARE(campo("ledtLatSupEsq")->text(), QStringLiteral("0.500270"));
    }

    void larguraEAltura_data()
    {
        QTest::addColumn<int>("valor");
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("altura");
        QTest::newRow("100") << 100 << 108 << 100;
        // 12 and 13 are both under the minimum, so these two rows show the clamp alone. What the 8
        // per cent does to such small values is seen in larguraArredonda().
        QTest::newRow("12") << 12 << 30 << 30;
        QTest::newRow("13") << 13 << 30 << 30;
        QTest::newRow("1000") << 1000 << 1080 << 1000;
    }

    // The width takes 8 per cent more (integer arithmetic); both stop at the minimum of 30.
    void larguraEAltura()
    {
        QFETCH(int, valor);
        m_editor->setLargura(valor);
        m_editor->setAltura(valor);
        QTEST(m_editor->largura(), "largura");
        QTEST(m_editor->altura(), "altura");
    }

    // Below the minimum the rounding itself: 12 gives 12 and 13 gives 14.
    void larguraArredonda()
    {
        // A spin box lifts any value to its minimum, which would turn both results into 30. With
        // the minimum at 0 the computed width shows: 13 with 8 per cent more is 14.04 and gives
        // 14, while 12 gives 12.96 and stays 12, so the fraction is cut and not rounded.
        auto *spin = m_editor->findChild<QSpinBox *>(QStringLiteral("spbLargura"));
        spin->setMinimum(0);
        m_editor->setLargura(13);
        QCOMPARE(spin->value(), 14);
        m_editor->setLargura(12);
        QCOMPARE(spin->value(), 12);
    }

    // Columns are the field, the keys typed and the text left. A value past the range becomes the
    // nearest limit, 90 for latitude and 180 for longitude, while a character that cannot belong
    // to a whole number empties the field and does not just drop out: "1a" leaves nothing, not
    // "1".
    void grausDigitados_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("latitude acima") << "ledtLatCentralGrau"
                                        << "95"
                                        << "90";
        QTest::newRow("latitude abaixo") << "ledtLatCentralGrau"
                                         << "-91"
                                         << "-90";
        QTest::newRow("longitude abaixo") << "ledtLongCentralGrau"
                                          << "-200"
                                          << "-180";
        QTest::newRow("longitude dentro") << "ledtLongCentralGrau"
                                          << "-49"
                                          << "-49";
        // A lone minus must survive, or no negative degree could be typed from its first key.
        QTest::newRow("sinal sozinho") << "ledtLatCentralGrau"
                                       << "-"
                                       << "-";
        QTest::newRow("letra") << "ledtLatCentralGrau"
                               << "1a"
                               << "";
        QTest::newRow("ponto") << "ledtLongCentralGrau"
                               << "12."
                               << "";
        // Blanks are no start of a number: the area editor clears them too.
        QTest::newRow("brancos") << "ledtLatCentralGrau"
                                 << "  "
                                 << "";
    }

    void grausDigitados()
    {
        QFETCH(QString, nome);
        QFETCH(QString, digitado);
        QLineEdit *c = campo(nome);
        // The field starts with "-00", and the keys would be added to that text if it were not
        // emptied first.
        c->clear();
        // One key event for each character, so the field is checked at every step: "-200" passes
        // through "-", "-2" and "-20" before the last key takes it past the limit.
        QTest::keyClicks(c, digitado);
        QTEST(c->text(), "fica");
    }

    // What a caller writes is not guarded.
    void grausDoChamadorFicam()
    {
        // The same 95 becomes 90 when typed. Through the setter it stays, so a caller has to keep
        // to the range by itself.
        m_editor->setLatCentralGrau(QStringLiteral("95"));
        QCOMPARE(m_editor->centro().at(0), QStringLiteral("95"));
    }

    void minutosESegundos()
    {
        // validate() takes the text and the position by reference and may change them, so both
        // must be named variables and not literals.
        int pos = 0;
        QString sessenta = QStringLiteral("60");
        QString limite = QStringLiteral("59.99");
        QCOMPARE(campo("ledtLatCentralMinuto")->validator()->validate(sessenta, pos),
                 QValidator::Invalid);
        QCOMPARE(campo("ledtLongCentralSegundo")->validator()->validate(limite, pos),
                 QValidator::Acceptable);
        QCOMPARE(campo("ledtLongCentralSegundo")->validator()->validate(sessenta, pos),
                 QValidator::Invalid);
        QLineEdit *minutos = campo("ledtLongCentralMinuto");
        minutos->clear();
        // The "6" is accepted, then "0" would make "60", which the validator refuses, so that key
        // is dropped and the field keeps "6". Unlike the degrees, the value is not moved to a
        // limit.
        QTest::keyClicks(minutos, QStringLiteral("60"));
        QCOMPARE(minutos->text(), QStringLiteral("6"));
        QString acento = QString::fromUtf8("São");
        QCOMPARE(campo("ledtNome")->validator()->validate(acento, pos), QValidator::Invalid);
    }

    void descricaoLimitada()
    {
        auto *descricao = m_editor->findChild<QPlainTextEdit *>(QStringLiteral("tedtDescricao"));
        // The text is set by code and not typed, so the limit of 255 holds for what getDescricao()
        // returns whichever way the text came in.
        descricao->setPlainText(QString(300, QLatin1Char('x')));
        QCOMPARE(m_editor->getDescricao().size(), 255);
    }

    void linhasDeAcao()
    {
        m_editor->adicionarItemAcao();
        QCOMPARE(linhas().size(), 1);
        QComboBox *acoes = linhas().at(0)->cboEvento;
        // "Nenhuma" and actuator 7. Actuators 8 and 9 are in the store too, so a count of 2 shows
        // that both were filtered out.
        QCOMPARE(acoes->count(), 2);
        QCOMPARE(acoes->itemText(0), QStringLiteral("Nenhuma"));
        QCOMPARE(acoes->itemData(0).toString(), QStringLiteral("-1"));
        QCOMPARE(acoes->itemData(1).toString(), QStringLiteral("7"));
        // The only row stays; "+" adds one at the end, "-" takes one out.
        linhas().at(0)->btnRem->click();
        QCOMPARE(linhas().size(), 1);
        linhas().at(0)->btnAdd->click();
        QCOMPARE(linhas().size(), 2);
        linhas().at(1)->btnRem->click();
        // A removed row may remain a child of the editor until the event loop has run, and
        // linhas() would still count it, so the size is polled here and after limpar().
        QTRY_COMPARE(linhas().size(), 1);
        m_editor->limpar();
        QTRY_COMPARE(linhas().size(), 0);
    }

    void semLinhaRecusado()
    {
        QSignalSpy aceito(m_editor.get(), &QDialog::accepted);
        // Set up before the click because the message is raised within it: ok() returns only after
        // the message was answered, and vistos() is read straight away.
        m_respondedor->responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        ok();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto, QString::fromUtf8("Não há nenhuma ação!"));
        QCOMPARE(aceito.count(), 0);
    }

    // Rows on "Nenhuma" give no words; a shown free text goes with its blanks as "^", and a row
    // without one gives its second chooser's index. An output action (group "S") offers off
    // and on, both with the data "O".
    void textoDasAcoes()
    {
        m_editor->adicionarItemAcao();
        // The words are the actuator, the data of the first chooser and the index of the second
        // one. The editor reads them back into the choosers, so the last 1 selects index 1.
        m_editor->adicionarItemAcao(QStringLiteral("7 O 1"));
        m_editor->adicionarItemAcao(QStringLiteral("7 O 1"));
        QCOMPARE(linhas().at(2)->cboParametro1->currentIndex(), 1);
        // isVisible() would be false for every widget here, as the editor is never shown.
        // isVisibleTo() asks whether the field would appear if its row did.
        QVERIFY(!linhas().at(2)->txtValor->isVisibleTo(linhas().at(2)));
        linhas().at(1)->txtValor->show();
        linhas().at(1)->txtValor->setText(QStringLiteral(" ABC DEF "));
        QSignalSpy aceito(m_editor.get(), &QDialog::accepted);
        ok();
        QCOMPARE(aceito.count(), 1);
        // Row 0 is on "Nenhuma" and adds nothing. Row 1 loses its outer blanks and turns the inner
        // one into "^", because a blank separates words in this text and "ABC DEF" would read as
        // two. Row 2 has no free text and ends with index 1.
        QCOMPARE(m_editor->acao, QStringLiteral("7 O ABC^DEF 7 O 1"));
        QCOMPARE(m_editor->getAcao(), m_editor->acao);
    }

    void soNenhumaDaTextoVazio()
    {
        // One row on "Nenhuma" is enough to get past the check that refuses an editor without
        // rows, and the point is then accepted with an empty action.
        m_editor->adicionarItemAcao();
        QSignalSpy aceito(m_editor.get(), &QDialog::accepted);
        ok();
        QCOMPARE(aceito.count(), 1);
        QCOMPARE(m_editor->acao, QString());
    }

    // A refused OK, then OK again, gives each row's words once.
    void verificacoes_data()
    {
        QTest::addColumn<QString>("campoVazio");
        QTest::addColumn<QString>("texto");
        QTest::newRow("latitude") << "ledtLatCentralSegundo"
                                  << QString::fromUtf8("Latitude inválida!");
        QTest::newRow("longitude")
            << "ledtLongCentralGrau" << QString::fromUtf8("Longitude inválida!");
        QTest::newRow("nome") << "ledtNome" << QString::fromUtf8("Nome inválido!");
    }

    void verificacoes()
    {
        QFETCH(QString, campoVazio);
        m_editor->adicionarItemAcao(QStringLiteral("7 O 1"));
        const QString antes = campo(campoVazio)->text();
        // A name of blanks must count as no name, so that field keeps the blank. The two number
        // fields are emptied right after, as their case is the missing value.
        campo(campoVazio)->setText(QStringLiteral(" "));
        if (campoVazio != QLatin1String("ledtNome"))
            campo(campoVazio)->clear();
        QSignalSpy aceito(m_editor.get(), &QDialog::accepted);
        m_respondedor->responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        ok();
        QCOMPARE(aceito.count(), 0);
        // value(0) gives an empty entry when no message came, so the comparison fails instead of
        // reading past the end of the list.
        QTEST(m_respondedor->vistos().value(0).texto, "texto");
        campo(campoVazio)->setText(antes);
        ok();
        QCOMPARE(aceito.count(), 1);
        // Had the refused attempt left its words behind, the second one would give "7 O 1 7 O 1".
        QCOMPARE(m_editor->acao, QStringLiteral("7 O 1"));
    }

    void nomeSimplificado()
    {
        m_editor->setNome(QStringLiteral("  Base   Norte "));
        QCOMPARE(m_editor->getNome(), QStringLiteral("Base Norte"));
    }

private:
    // Null when no line edit bears the name, and the callers use the result unchecked, so a field
    // renamed in the form ends the run here.
    QLineEdit *campo(const QString &nome) const { return m_editor->findChild<QLineEdit *>(nome); }

    // Asked anew at each use and never kept, since rows come and go. The tests rely on the order
    // of the children being the order in which the rows were added.
    QList<sFrameEventoItem *> linhas() const
    {
        return m_editor->findChildren<sFrameEventoItem *>();
    }

    void ok() { m_editor->findChild<QPushButton *>(QStringLiteral("btnOk"))->click(); }

    // Members are destroyed in reverse order, so the store outlives the editor that points to it
    // even if cleanup() did not run.
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmPontoReferencia> m_editor;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
};

VELTO_REGISTRAR_TESTE(TesteEditorPonto)
#include "tst_editorponto.moc"
