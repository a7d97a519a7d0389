/*
 * Drives the rule dialog through its widgets, then reads back the rule it was given. Each test
 * wraps a blank or a filled rule in an Editor, sets fields by object name and presses save; an
 * accepted save writes into the rule held beside the dialog, so results are checked there. The
 * rule counts in minutes while the fields show hh:mm. Where a save should be refused, the answer
 * to the error box is queued before the click, because the box comes up during it.
 */
#include "suporte/executor.h"

#include "jornada/frmcadtdparametros.h"
#include "suporte/respondedordialogos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The rule editor: durations typed as hh:mm, the checks before saving, and what it writes.
class TstEditorRegra : public QObject
{
    Q_OBJECT

    struct Editor
    {
        // The dialog gets the address of the member regra, not of the argument, so what it saves
        // can be read here. Members are built in declaration order: regra must stay declared above
        // editor, or the dialog would receive a rule not yet constructed.
        explicit Editor(stTempoDirecaoRegra r, QStringList nomes = {})
            : regra(std::move(r))
            , editor(nullptr, &regra, std::move(nomes))
        {}
        QLineEdit *campo(const char *nome) { return editor.findChild<QLineEdit *>(nome); }
        QCheckBox *caixa(const char *nome) { return editor.findChild<QCheckBox *>(nome); }
        // Saves; true when the editor was accepted.
        bool salvar()
        {
            // The spy has to listen before the click, since accepted is emitted while the click is
            // handled. A refused save leaves the count at 0.
            QSignalSpy aceito(&editor, &QDialog::accepted);
            QTest::mouseClick(editor.findChild<QPushButton *>("btnSalvar"), Qt::LeftButton);
            return aceito.count() == 1;
        }
        stTempoDirecaoRegra regra;
        frmCadTDParametros editor;
    };

    static stTempoDirecaoRegra nova()
    {
        // Apart from the id of -1 everything keeps its default, which the first test expects to
        // show as 00:00 and unticked options.
        stTempoDirecaoRegra r;
        r.id = -1;
        return r;
    }

    static stTempoDirecaoRegra existente(int32_t id = 5)
    {
        stTempoDirecaoRegra r;
        r.id = id;
        r.nome = QStringLiteral("Urbana");
        // Durations are in minutes: 480 is 08:00, 600 is 10:00 and 360 is 06:00. A limJornada
        // above zero ticks the meal option on opening, and being below jornada it passes the check
        // on saving.
        r.jornada = 480;
        r.conducaoDiaria = 600;
        r.jornadasSemana = 6;
        r.limJornada = 360;
        r.habTempoEspera = 1;
        return r;
    }

private slots:
    void novaAbreZerada()
    {
        Editor e(nova());
        QVERIFY(e.campo("edtNome")->text().isEmpty());
        QVERIFY(e.campo("edtJornadasSemana")->text().isEmpty());
        for (const char *nome : {"edtJornada", "edtAlmoco", "edtLimJornada", "edtTrocaTurno",
                                 "editHrExPermTbt", "edtHrsDirSemana"})
            QCOMPARE(e.campo(nome)->text(), QStringLiteral("00:00"));
        QVERIFY(!e.caixa("chkDescsRefeicao")->isChecked());
        QVERIFY(!e.campo("edtLimJornada")->isEnabled());
        QVERIFY(!e.caixa("chkHabTrocaTurno")->isChecked());
        QVERIFY(!e.campo("edtTrocaTurno")->isEnabled());
        QVERIFY(!e.caixa("chkHabTempoEspera")->isChecked());
    }

    void existenteMostraHoras()
    {
        Editor e(existente());
        QCOMPARE(e.campo("edtJornada")->text(), QStringLiteral("08:00"));
        QCOMPARE(e.campo("edtConducaoDiaria")->text(), QStringLiteral("10:00"));
        QCOMPARE(e.campo("edtJornadasSemana")->text(), QStringLiteral("6"));
        QVERIFY(e.caixa("chkDescsRefeicao")->isChecked());
        QVERIFY(e.campo("edtLimJornada")->isEnabled());
        QVERIFY(e.caixa("chkHabTempoEspera")->isChecked());
        // 90 minutes are 1 hour and 30; the other way, 10 * 60 + 59 = 659.
        QCOMPARE(frmCadTDParametros::minutosParaHora(90), QStringLiteral("01:30"));
        QCOMPARE(frmCadTDParametros::horaParaMinutos(QStringLiteral("10:59")), 659);
    }

    void minutosAcimaDe59Corrigidos()
    {
        Editor e(nova());
        // Excess minutes are cut to 59, not carried into the hour: 10:75 becomes 10:59, not 11:15.
        // Setting the text is enough to trigger it, with no save needed.
        e.campo("edtAlmoco")->setText(QStringLiteral("10:75"));
        QCOMPARE(e.campo("edtAlmoco")->text(), QStringLiteral("10:59"));
    }

    // 120:00 does not fit the field, which shows 99:59: saved after an edit elsewhere it stays
    // 120:00; typed over, the field's value goes.
    void duracaoAcimaDoCampoMantidaSeIntocada()
    {
        stTempoDirecaoRegra r = existente();
        // 7200 minutes, past the field's top of 99 * 60 + 59 = 5999. Both durations start out
        // equal, so the pair tells untouched from edited: one has to keep 7200, the other to
        // become 2640.
        r.hrsTrabSemana = 120 * 60;
        r.hrsDirSemana = 120 * 60;
        Editor e(r);
        QCOMPARE(e.campo("edtHrsTrabSemana")->text(), QStringLiteral("99:59"));
        e.campo("edtNome")->setText(QStringLiteral("Urbana 2"));
        e.campo("edtHrsDirSemana")->setText(QStringLiteral("44:00"));
        QVERIFY(e.salvar());
        QCOMPARE(e.regra.hrsTrabSemana, 120 * 60);
        QCOMPARE(e.regra.hrsDirSemana, 44 * 60);
        QCOMPARE(e.regra.jornada, 480);
    }

    void regrasDoServicoSoConsulta_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("editavel");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("2") << 2 << true;
    }

    void regrasDoServicoSoConsulta()
    {
        QFETCH(int, id);
        QFETCH(bool, editavel);
        Editor e(existente(id));
        QCOMPARE(e.editor.findChild<QPushButton *>("btnSalvar")->isEnabled(), editavel);
        QCOMPARE(e.campo("edtNome")->isEnabled(), editavel);
        QCOMPARE(e.caixa("chkHabTempoEspera")->isEnabled(), editavel);
        // The rule has a limit of 360, so its option is on and this field stays enabled even for
        // ids 0 and 1.
        QVERIFY(e.campo("edtLimJornada")->isEnabled()); // keeps its option's state
    }

    void horaExtraAte12h_data()
    {
        QTest::addColumn<QString>("hora");
        QTest::addColumn<bool>("aceita");
        // The limit itself is allowed: 12:00 is 720 minutes and passes, 12:01 is 721 and does not.
        QTest::newRow("12:00") << QStringLiteral("12:00") << true;
        QTest::newRow("12:01") << QStringLiteral("12:01") << false;
    }

    void horaExtraAte12h()
    {
        QFETCH(QString, hora);
        QFETCH(bool, aceita);
        Editor e(existente());
        e.campo("editHrExPermTbt")->setText(hora);
        RespondedorDialogos resp;
        // Only the refused row raises a box. It opens inside salvar, so an answer queued
        // afterwards would come too late.
        if (!aceita)
            resp.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        QCOMPARE(e.salvar(), aceita);
        if (!aceita)
            QCOMPARE(
                resp.vistos().value(0).texto,
                QString::fromUtf8("O máximo de Hora Extra Permitida(somente tablet) é de 12h!"));
        else
            QCOMPARE(e.regra.hrExPermTbt, 720);
    }

    void limiteDeRefeicaoAbaixoDaJornada_data()
    {
        QTest::addColumn<QString>("limite");
        QTest::addColumn<bool>("aceita");
        // The limit must be strictly below the 480 minutes of jornada: 08:00 equals it and is
        // refused, 07:59 is 479 and goes through.
        QTest::newRow("igual") << QStringLiteral("08:00") << false;
        QTest::newRow("acima") << QStringLiteral("09:00") << false;
        QTest::newRow("um minuto abaixo") << QStringLiteral("07:59") << true;
    }

    void limiteDeRefeicaoAbaixoDaJornada()
    {
        QFETCH(QString, limite);
        QFETCH(bool, aceita);
        Editor e(existente());
        e.campo("edtLimJornada")->setText(limite);
        RespondedorDialogos resp;
        if (!aceita)
            resp.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        QCOMPARE(e.salvar(), aceita);
        if (!aceita) {
            QCOMPARE(resp.vistos().value(0).texto,
                     QString::fromUtf8("Limite da jornada total para desconsiderar refeição deve "
                                       "ser menor que a Jornada!"));
            // A refusal also resets the typed limit.
            QCOMPARE(e.campo("edtLimJornada")->text(), QStringLiteral("00:00"));
        } else {
            QCOMPARE(e.regra.limJornada, 479);
        }
    }

    void opcaoMarcadaSemLimite()
    {
        Editor e(nova());
        e.campo("edtNome")->setText(QStringLiteral("X"));
        QTest::mouseClick(e.caixa("chkDescsRefeicao"), Qt::LeftButton);
        QVERIFY(e.campo("edtLimJornada")->isEnabled());
        RespondedorDialogos resp;
        resp.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        QVERIFY(!e.salvar());
        // Jornada is 00:00 here too, so the limit also fails to be below it. One single box, with
        // the greater-than-zero text, shows that the zero check decides first and ends the save.
        QCOMPARE(resp.vistos().size(), 1);
        QCOMPARE(resp.vistos().at(0).texto,
                 QString::fromUtf8("Limite da jornada total para desconsiderar refeição deve ser "
                                   "maior que 00:00!"));
    }

    void opcaoDesmarcadaSalvaZero()
    {
        Editor e(existente());
        // Unticking clears the 360 minutes at once, before any save, and the rule then stores 0
        // for the limit.
        QTest::mouseClick(e.caixa("chkDescsRefeicao"), Qt::LeftButton);
        QCOMPARE(e.campo("edtLimJornada")->text(), QStringLiteral("00:00"));
        QVERIFY(!e.campo("edtLimJornada")->isEnabled());
        QVERIFY(e.salvar());
        QCOMPARE(e.regra.limJornada, 0);
        QCOMPARE(e.regra.conducaoDiaria, 600);
        QCOMPARE(e.regra.id, 5);
    }

    void nomeUnico_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("aceita");
        // The names given to the editor include the rule's own, which must still be let through.
        // Other names compare with case: Leve is taken, leve is free.
        QTest::newRow("o próprio") << QStringLiteral("Urbana") << true;
        QTest::newRow("de outra") << QStringLiteral("Leve") << false;
        QTest::newRow("só na caixa") << QStringLiteral("leve") << true;
    }

    void nomeUnico()
    {
        QFETCH(QString, nome);
        QFETCH(bool, aceita);
        Editor e(existente(), {QStringLiteral("Urbana"), QStringLiteral("Leve")});
        e.campo("edtNome")->setText(nome);
        RespondedorDialogos resp;
        if (!aceita)
            resp.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        QCOMPARE(e.salvar(), aceita);
        if (!aceita)
            QCOMPARE(resp.vistos().value(0).texto,
                     QString::fromUtf8("A regra com nome Leve já existe!"));
    }

    void nomeVazioRecusado()
    {
        Editor e(nova());
        RespondedorDialogos resp;
        resp.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        QVERIFY(!e.salvar());
        QCOMPARE(resp.vistos().value(0).texto,
                 QString::fromUtf8("O campo Nome não pode ser vazio."));
    }
};

VELTO_REGISTRAR_TESTE(TstEditorRegra)
#include "tst_editorregra.moc"
