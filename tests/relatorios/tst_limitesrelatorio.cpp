/*
 * Opens report dialogs with scripted answers and checks whether a request goes out or a refusal
 * box appears and the dialog returns. A test describes the report's inputs with definir, queues
 * the expected windows in order on a RoteiroDialogos and only then opens the report, so the queued
 * steps act on the windows as they come up. The results are compared after concluido has been
 * checked. The grid and the configuration come from the base class and are set up again for every
 * data row.
 */
#include "relatorios/graderelatorio.h"
#include "suporte/executor.h"

#include <QAction>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

// The limits some reports put on their values: a request that breaks one is not sent, the
// operator reads why in a box titled with the report's name and gets the dialog again.
class TesteLimitesRelatorio : public QObject, private GradeRelatorio
{
    Q_OBJECT

private slots:
    void init()
    {
        iniciarGrade();
        // A managing company's login: the working-hours reports add no values of their own.
        m_conf->setLoginGerenciadora(true);
    }
    // Qt Test calls this after every row, even when a failed comparison has left the test function
    // early, so the tests need no closing code of their own.
    void cleanup() { encerrarGrade(); }

    // A row gives the report, the texts typed in input order and the refusal expected. An empty
    // refusal means the request has to be sent.
    void limites_data()
    {
        QTest::addColumn<uint>("reloid");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("recusa");
        // The soft hyphen inside the word and the space before the line break belong to the
        // compared text; dropping either makes every refusal row fail.
        const QString inicio = QStringLiteral("Não foi possí\u00ADvel gerar o relatório. \n");
        const QString dias
            = inicio + QStringLiteral("Limite de dias para geração do relatório é 31 dias.");
        const QString veiculos = inicio + QStringLiteral("Limite de veiculos é 15.");
        const QString layouts = inicio + QStringLiteral("Limite de layouts é 15.");
        QStringList quinze;
        for (int i = 1; i <= 15; ++i)
            quinze.append(QString::number(i));
        // Fifteen ids hold fourteen separators: "1;2;...;15".
        const QString ids15 = quinze.join(QLatin1Char(';'));
        const QString ids16 = ids15 + QStringLiteral(";16");
        const QString a = QStringLiteral("01/03/2024 00:00:00");

        // The limit counts changes of date, not elapsed hours: from 1 March to 1 April is 31 even
        // at 23:59:59, almost 32 full days.
        QTest::newRow("11: 31 meias-noites")
            << 11u << QStringList{a, "01/04/2024 23:59:59"} << QString();
        // One second later than the row above, the date difference becomes 32 and the request is
        // refused.
        QTest::newRow("11: 32 meias-noites")
            << 11u << QStringList{a, "02/04/2024 00:00:00"} << dias;
        // The difference is signed: here it is -32, which is not above 31, so the reversed period
        // is sent.
        QTest::newRow("53: fim antes do início")
            << 53u << QStringList{"02/04/2024 00:00:00", a} << QString();
        // Texts that cannot be read as dates are not held to the limit and go out as typed.
        QTest::newRow("23: fora do formato") << 23u << QStringList{"ontem", "hoje"} << QString();
        QTest::newRow("23: um valor só") << 23u << QStringList{a} << QString();
        // In reports 49 and 51 the vehicles are the fourth value and the layouts the fifth;
        // exactly 15 of each still passes.
        QTest::newRow("49: 15 veículos e 15 layouts")
            << 49u << QStringList{a, a, "0", ids15, ids15} << QString();
        // Both lists are too long, and the vehicle text is the one expected, so vehicles are
        // checked before layouts.
        QTest::newRow("49: 16 veículos") << 49u << QStringList{a, a, "0", ids16, ids16} << veiculos;
        // The trailing separator leaves an empty sixteenth piece, and that piece counts.
        QTest::newRow("51: 15 veículos e um ';' a mais")
            << 51u << QStringList{a, a, "0", ids15 + ";", "1"} << veiculos;
        QTest::newRow("51: 16 layouts") << 51u << QStringList{a, a, "0", "1", ids16} << layouts;
        // The vehicle limit also comes before the limit on days. There is no fifth value here, so
        // the layout list may be absent.
        QTest::newRow("49: 16 veículos, 32 dias")
            << 49u << QStringList{a, "02/04/2024 00:00:00", "0", ids16} << veiculos;
        // With only three values there is no vehicle list to count, and the request goes out.
        QTest::newRow("49: três valores") << 49u << QStringList{a, a, "0"} << QString();
        QTest::newRow("47: três valores, sem troca") << 47u << QStringList{a, a, "x"} << QString();
        QTest::newRow("48: 32 dias") << 48u << QStringList{a, "02/04/2024 00:00:00"} << dias;
    }

    // The values typed into text inputs go through the report's checks in order.
    void limites()
    {
        QFETCH(uint, reloid);
        QFETCH(QStringList, textos);
        QFETCH(QString, recusa);
        QStringList parametros;
        // Builds one text input for each value: 03000100, 03000101 and so on.
        for (int i = 0; i < textos.size(); ++i)
            parametros.append(QStringLiteral("030001%1").arg(i, 2, 10, QLatin1Char('0')));
        definir(reloid, parametros.join(QLatin1Char(',')));
        QSignalSpy pedidos(m_grade.get(), &tabelaMonitor::report);
        // Starts as a text no input would hold, so that an empty input in the returned dialog
        // differs from never having read one.
        QString textoDeVolta = QStringLiteral("<nenhum>");
        RoteiroDialogos roteiro;
        roteiro.depois(nome(reloid), aceitar([&](QDialog *d) {
                           // Relies on findChildren giving the inputs in the order of the values.
                           const auto entradas = d->findChildren<QTextEdit *>();
                           for (int i = 0; i < entradas.size(); ++i)
                               entradas.at(i)->setPlainText(textos.value(i));
                       }));
        // The box and the dialog carry the same title, so only the order of the steps tells them
        // apart: first OK in the box, then the dialog that returns.
        if (!recusa.isEmpty()) {
            roteiro.clicar(nome(reloid), QStringLiteral("OK"));
            roteiro.depois(nome(reloid), [&](QWidget *janela) {
                textoDeVolta = janela->findChild<QTextEdit *>()->toPlainText();
                static_cast<QDialog *>(janela)->reject();
            });
        }
        abrir(reloid);
        QVERIFY(roteiro.concluido());
        if (recusa.isEmpty()) {
            QStringList esperados = textos;
            // Report 47 is expected to send its third and fourth values exchanged; the size test
            // keeps index 3 inside the list.
            if (reloid == 47 && esperados.size() >= 4)
                esperados.swapItemsAt(2, 3);
            QCOMPARE(valores(relatorioEnviado()), esperados);
            return;
        }
        // Comparing the whole list also proves that just one box was shown.
        QCOMPARE(roteiro.textos(), QStringList{recusa});
        // The dialog came back as new.
        QCOMPARE(textoDeVolta, QString());
        QCOMPARE(pedidos.count(), 0);
        QVERIFY(nadaMais());
    }

    // A re-login rebuilds the report menus while the refusal is shown: the dialog comes back for
    // the report asked, the menu action it came from being gone.
    void acaoDoMenuDesfeitaNaRecusa()
    {
        definir(11, QStringLiteral("03000100,03000101"));
        // Owned here and without a parent, so that the test can destroy it halfway through the
        // call below.
        auto acao = std::make_unique<QAction>();
        acao->setData(QStringLiteral("11"));
        RoteiroDialogos roteiro;
        roteiro.depois(nome(11), aceitar([](QDialog *d) {
                           const auto entradas = d->findChildren<QTextEdit *>();
                           entradas.value(0)->setPlainText(QStringLiteral("01/03/2024 00:00:00"));
                           entradas.value(1)->setPlainText(QStringLiteral("02/04/2024 00:00:00"));
                       }));
        roteiro.depois(nome(11), [&](QWidget *caixa) {
            // The action dies while the box is still open. Whatever montarJanRelatorio needs from
            // it after the box closes must have been taken before.
            acao.reset();
            RoteiroDialogos::pressionar(caixa, QStringLiteral("OK"));
        });
        roteiro.depois(nome(11), cancelar());
        m_grade->montarJanRelatorio(acao.get(), 0);
        QVERIFY(roteiro.concluido());
        QVERIFY(nadaMais());
    }

    // Report 45 refuses a start more than six months back.
    void seisMeses_data()
    {
        QTest::addColumn<int>("meses");
        QTest::addColumn<bool>("enviado");
        // Five and seven months keep well clear of the six-month edge, so the time that passes
        // during the test cannot change the outcome.
        QTest::newRow("cinco meses") << 5 << true;
        QTest::newRow("sete meses") << 7 << false;
    }

    void seisMeses()
    {
        QFETCH(int, meses);
        QFETCH(bool, enviado);
        definir(45, QStringLiteral("06000100,06000200"));
        RoteiroDialogos roteiro;
        roteiro.depois(nome(45), aceitar([&](QDialog *d) {
                           // Only the start is moved; the end keeps what the dialog proposes.
                           d->findChildren<QDateTimeEdit *>().at(0)->setDateTime(
                               QDateTime::currentDateTime().addMonths(-meses));
                       }));
        if (!enviado)
            roteiro.clicar(nome(45), QStringLiteral("OK")).depois(nome(45), cancelar());
        abrir(45);
        QVERIFY(roteiro.concluido());
        if (enviado) {
            const QStringList v = valores(relatorioEnviado());
            // Two inputs give four values. The first two follow the clock, so only the last two
            // are compared.
            QCOMPARE(v.size(), 4);
            QCOMPARE(v.mid(2), (QStringList{"false", "false"}));
            return;
        }
        QCOMPARE(roteiro.textos(),
                 QStringList{QStringLiteral("Não foi possí\u00ADvel gerar o relatório. \nLimite "
                                            "de tempo para geração do relatório é 6 meses.")});
        QVERIFY(nadaMais());
    }

    // Report 50: two dates a week apart; 31 days pass, 32 do not; no group at all is
    // refused; otherwise the operator is asked, and "Não" brings back a fresh dialog.
    void relatorio50()
    {
        definir(50, QStringLiteral("04000100,04000200,03000300,03000400"));
        // Today is taken from the configuration's clock, the one the dialog's proposed dates are
        // compared with below.
        const QDate hoje = m_conf->getDataHoraAtual().date();
        QList<QDate> iniciais;
        QList<QDate> deVolta;
        const auto preencher = [&](QDate fim, const QString &grupo) {
            // The end date and the group are captured by copy because the step runs after
            // preencher has returned; iniciais outlives it and is captured by reference.
            return aceitar([=, &iniciais](QDialog *d) {
                const auto datas = d->findChildren<QDateEdit *>();
                // Only the first dialog is recorded, and before its dates are overwritten.
                if (iniciais.isEmpty())
                    for (QDateEdit *e : datas)
                        iniciais.append(e->date());
                datas.at(0)->setDate(QDate(2024, 3, 1));
                datas.at(1)->setDate(fim);
                const auto textos = d->findChildren<QTextEdit *>();
                textos.at(0)->setPlainText(QStringLiteral("0"));
                textos.at(1)->setPlainText(grupo);
            });
        };
        const QString pergunta = QStringLiteral("Não há dados calculados para os parâmetros");
        RoteiroDialogos roteiro;
        // From 1 March, 2 April is 32 days and is refused; 1 April is 31 but group "0" is refused;
        // with group "7" the question appears and is answered "Não". The fourth dialog gets group
        // "3", and "Sim" sends it.
        roteiro.depois(nome(50), preencher(QDate(2024, 4, 2), QStringLiteral("7")))
            .clicar(nome(50), QStringLiteral("OK"))
            .depois(nome(50), preencher(QDate(2024, 4, 1), QStringLiteral("0")))
            .clicar(nome(50), QStringLiteral("OK"))
            .depois(nome(50), preencher(QDate(2024, 4, 1), QStringLiteral("7")))
            .clicar(pergunta, QStringLiteral("Não"))
            .depois(nome(50), aceitar([&](QDialog *d) {
                        // The dates are read and left alone, so the request sent carries the
                        // proposed week and not March.
                        for (QDateEdit *e : d->findChildren<QDateEdit *>())
                            deVolta.append(e->date());
                        d->findChildren<QTextEdit *>().at(1)->setPlainText(QStringLiteral("3"));
                    }))
            .clicar(pergunta, QStringLiteral("Sim"));
        abrir(50);
        QVERIFY(roteiro.concluido());
        const QString inicio = QStringLiteral("Não foi possí\u00ADvel gerar o relatório. \n");
        QCOMPARE(roteiro.textos().value(0),
                 inicio + QStringLiteral("Limite de dias para geração do relatório é 31 dias."));
        // This refusal has a space after the line break, unlike the one on days.
        QCOMPARE(roteiro.textos().value(1),
                 inicio + QStringLiteral(" Selecione um grupo de motoristas."));
        QCOMPARE(roteiro.textos().value(2),
                 QStringLiteral("Não há dados calculados para os parâmetros, o tempo para "
                                "geração do relatório poderá elevado. Deseja continuar?"));
        QCOMPARE(iniciais, (QList<QDate>{hoje.addDays(-7), hoje}));
        QCOMPARE(deVolta, (QList<QDate>{hoje.addDays(-7), hoje}));
        // The first text input of the last dialog was never filled, hence the empty third value.
        QCOMPARE(valores(relatorioEnviado()),
                 (QStringList{hoje.addDays(-7).toString(QStringLiteral("dd/MM/yyyy")),
                              hoje.toString(QStringLiteral("dd/MM/yyyy")), QString(), "3"}));
    }
};

VELTO_REGISTRAR_TESTE(TesteLimitesRelatorio)
#include "tst_limitesrelatorio.moc"
