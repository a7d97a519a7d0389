/*
 * Drives the report dialog of the grid from catalogue text to network packet. A typical test
 * stores an entry with definir, arms a RoteiroDialogos with what to do in the dialog, and calls
 * abrir; the script comes first because the checks after abrir read what its callback gathered
 * while the dialog was up. relatorioEnviado then gives the packet: report id, a second number, the
 * format byte, then the values and a fixed tail. The packet's ticket also finds the stored request
 * in m_conf, whose type string has one letter per parameter after the format byte.
 */
#include "relatorios/graderelatorio.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTimeZone>

// The report-parameters dialog built from a catalogue definition: its inputs, what it sends
// on the wire, and the commands a catalogue entry can stand for.
class TesteJanelaRelatorio : public QObject, private GradeRelatorio
{
    Q_OBJECT

private slots:
    // QTest runs init and cleanup around each test function and around each row of a data-driven
    // one, so m_grade and m_conf must be usable again every time.
    void init() { iniciarGrade(); }
    void cleanup() { encerrarGrade(); }

    // Two date-times start a week back and now; the format box offers the bits of the
    // definition; OK sends both dates converted to the server's zone, under "ss" + the tail.
    void duasDatasEFormatoNoFio()
    {
        // The session's zone must differ from the server's, or the dates would read the same with
        // and without conversion. It is set before the dialog opens because the inputs take their
        // starting values from the session's clock.
        m_conf->setTimeZone(QTimeZone("Asia/Tokyo"));
        definir(70, QStringLiteral("06000100|,06000200|"), 7);
        QList<QDateTime> iniciais;
        QStringList formatos;
        // Starts at -1, which is no entry of the box, so the check for 0 below fails if the script
        // never ran.
        int formatoEscolhido = -1;
        QDateTime agora;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(70), aceitar([&](QDialog *d) {
                           agora = m_conf->getDataHoraAtual();
                           const auto datas = d->findChildren<QDateTimeEdit *>();
                           for (QDateTimeEdit *e : datas)
                               iniciais.append(e->dateTime());
                           auto *formato = d->findChild<QComboBox *>(QStringLiteral("cbFormato"));
                           for (int i = 0; i < formato->count(); ++i)
                               formatos.append(formato->itemText(i));
                           formatoEscolhido = formato->currentIndex();
                       }));
        abrir(70);
        QVERIFY(roteiro.concluido());
        QCOMPARE(iniciais.size(), 2);
        // The inputs show the session's wall clock.
        const auto relogio = [](const QDateTime &d) { return QDateTime(d.date(), d.time()); };
        // The clock is read in the callback, a little after the inputs were filled, hence a margin
        // of 60 seconds instead of equality.
        QVERIFY(qAbs(relogio(iniciais.at(0)).secsTo(relogio(agora.addDays(-7)))) < 60);
        QVERIFY(qAbs(relogio(iniciais.at(1)).secsTo(relogio(agora))) < 60);
        // The mask 7 is 1 + 2 + 4, so all three formats are offered, in the order of their bits.
        QCOMPARE(formatos, (QStringList{"html", "pdf", "csv"}));
        QCOMPARE(formatoEscolhido, 0);

        const PacoteEnviado p = relatorioEnviado();
        QCOMPARE(p.codigo, int(Comando::GetRelatorio2));
        // Three leading parameters, id, second number and format, plus one for each letter of
        // "ssUsss": 3 + 6 = 9. The dates are therefore at 3 and 4, the U at 5 and the last string
        // at 8.
        QCOMPARE(p.parametros.size(), 9);
        // The id is 32 bits, lowest byte first: 70 is 0x46, so 46 00 00 00.
        QCOMPARE(comoHexa(p.parametros.at(0)), comoHexa(hexa("46 00 00 00")));
        QCOMPARE(comoHexa(p.parametros.at(1)), comoHexa(hexa("00 00 00 00")));
        QCOMPARE(comoHexa(p.parametros.at(2)), comoHexa(hexa("01")));
        const QTimeZone servidor("America/Sao_Paulo");
        const QTimeZone sessao("Asia/Tokyo");
        for (int i = 0; i < 2; ++i) {
            QDateTime local = iniciais.at(i);
            // The wall clock shown is read again as Tokyo time before it is converted. With São
            // Paulo at UTC-3 the difference is 12 hours: 21:00 in Tokyo goes out as 09:00 of the
            // same day.
            local = QDateTime(local.date(), local.time(), sessao);
            QCOMPARE(QString::fromLatin1(p.parametros.at(3 + i)),
                     local.toTimeZone(servidor).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        }
        // The 32-bit number of the tail has no value of its own: zero.
        QCOMPARE(comoHexa(p.parametros.at(5)), comoHexa(hexa("00 00 00 00")));
        QCOMPARE(p.parametros.at(8), QByteArray("Asia/Tokyo"));
        // Index 2 of the stored request is the type string: one s for each of the two dates, then
        // the tail Usss.
        QCOMPARE(m_conf->getComando(p.ticket).parametros.toList().value(2).toString(),
                 QStringLiteral("ssUsss"));
        QVERIFY(nadaMais());
    }

    // No action, or an id the store does not hold: the error box, nothing else.
    void relatorioInexistente()
    {
        QSignalSpy pedidos(m_grade.get(), &tabelaMonitor::report);
        RoteiroDialogos roteiro;
        // Two clicks are scripted because two boxes come up, one for the null action and one for
        // id 999. concluido confirms that both were answered.
        roteiro.clicar(QStringLiteral("Erro"), QStringLiteral("OK"))
            .clicar(QStringLiteral("Erro"), QStringLiteral("OK"));
        m_grade->montarJanRelatorio(nullptr, 0);
        abrir(999);
        QVERIFY(roteiro.concluido());
        QCOMPARE(roteiro.textos(),
                 (QStringList{"Relatório inexistente!", "Relatório inexistente!"}));
        QCOMPARE(pedidos.count(), 0);
    }

    void entradaDeComando_data()
    {
        QTest::addColumn<int>("comando");
        QTest::addColumn<uint>("veioid");
        QTest::newRow("motoristas embarcados") << 222 << 7u;
        QTest::newRow("motoristas, menu principal") << 222 << 0u;
        QTest::newRow("grupos de pontos") << 218 << 7u;
        QTest::newRow("outro comando") << 33 << 7u;
    }

    // A catalogue entry that stands for a command opens no dialog and emits its command.
    void entradaDeComando()
    {
        QFETCH(int, comando);
        QFETCH(uint, veioid);
        // The entry has a date parameter and a format, enough for a dialog of its own, so the test
        // shows that the command number takes precedence over them.
        definir(5, QStringLiteral("06000100|"), 1, uint16_t(comando));
        QSignalSpy motoristas(m_grade.get(), &tabelaMonitor::getMotoristasEmbarcados);
        QSignalSpy grupos(m_grade.get(), &tabelaMonitor::getLayoutGruposPontoAtual);
        QSignalSpy comandos(m_grade.get(), &tabelaMonitor::executarComando);
        QSignalSpy pedidos(m_grade.get(), &tabelaMonitor::report);
        abrir(5, veioid);
        QCOMPARE(pedidos.count(), 0);
        QCOMPARE(motoristas.count(), comando == 222 ? 1 : 0);
        QCOMPARE(grupos.count(), comando == 218 ? 1 : 0);
        QCOMPARE(comandos.count(), comando == 33 ? 1 : 0);
        // Takes the arguments from the one spy that fired. The three counts must be checked first:
        // at(0) on an empty spy is out of range, and a failed QCOMPARE leaves the test before
        // reaching it.
        const QList<QVariant> args = comando == 222   ? motoristas.at(0)
                                     : comando == 218 ? grupos.at(0)
                                                      : comandos.at(0);
        // The three signals share their first argument, the grid, and their last, the vehicle
        // number. Only executarComando is checked for the command number, at index 1.
        QCOMPARE(args.at(0).value<QObject *>(), m_grade.get());
        QCOMPARE(args.last().toUInt(), veioid);
        if (comando == 33)
            QCOMPARE(args.at(1).value<uint16_t>(), uint16_t(33));
    }

    // An unknown kind is logged and takes no place: the inputs after it keep their values; a
    // kind of letters makes a spacer; an empty parameter list gives the format row and the
    // buttons only.
    void tipoDesconhecido()
    {
        // Four entries: unknown kind 13, an empty one, the spacer ab and a spin box from 1 to 99.
        // Only the spin box gives a value, its starting 10.
        definir(71, QStringLiteral("13000100x,,ab000200,020003001|99"), 2);
        // Must be in place before abrir, since the message is logged while the dialog is being
        // built.
        CapturaLog log;
        QPoint formato;
        QPoint ok;
        RoteiroDialogos roteiro;
        roteiro.depois(
            nome(71), aceitar([&](QDialog *d) {
                auto *grade = qobject_cast<QGridLayout *>(d->layout());
                int linha, coluna, a, l;
                // getItemPosition gives row, column and the two spans; the spans in a and l are
                // not used. The points hold column as x and row as y, so QPoint(1, 4) is column 1
                // of row 4.
                grade->getItemPosition(
                    grade->indexOf(d->findChild<QComboBox *>(QStringLiteral("cbFormato"))), &linha,
                    &coluna, &a, &l);
                formato = QPoint(coluna, linha);
                for (QPushButton *b : d->findChildren<QPushButton *>())
                    if (b->text() == QLatin1String("&Ok"))
                        grade->getItemPosition(grade->indexOf(b), &linha, &coluna, &a, &l);
                ok = QPoint(coluna, linha);
            }));
        abrir(71);
        QVERIFY(roteiro.concluido());
        QVERIFY(log.conteudo().contains("Objeto desconhecido!"));
        QCOMPARE(formato, QPoint(1, 4));
        QCOMPARE(ok, QPoint(2, 5));
        const PacoteEnviado p = relatorioEnviado();
        QCOMPARE(valores(p), QStringList{"10"});
        QCOMPARE(comoHexa(p.parametros.at(2)), comoHexa(hexa("02")));

        definir(72, QString(), 0);
        RoteiroDialogos vazio;
        vazio.depois(nome(72), aceitar([&](QDialog *d) {
                         auto *grade = qobject_cast<QGridLayout *>(d->layout());
                         int linha, coluna, a, l;
                         auto *caixa = d->findChild<QComboBox *>(QStringLiteral("cbFormato"));
                         // Inside the lambda a failed QCOMPARE returns from the lambda only: the
                         // dialog is still accepted and the test goes on, though it is counted as
                         // failed.
                         QCOMPARE(caixa->count(), 0);
                         grade->getItemPosition(grade->indexOf(caixa), &linha, &coluna, &a, &l);
                         formato = QPoint(coluna, linha);
                     }));
        abrir(72);
        QCOMPARE(formato, QPoint(1, 1));
        const PacoteEnviado semValores = relatorioEnviado();
        QCOMPARE(valores(semValores), QStringList());
        // With no format on offer the box has no current entry, and the format byte goes out as
        // zero.
        QCOMPARE(comoHexa(semValores.parametros.at(2)), comoHexa(hexa("00")));
    }

    void valorInicialNumero_data()
    {
        QTest::addColumn<QString>("parametros");
        QTest::addColumn<QStringList>("esperados");
        // The first eight characters, 02000100, are the entry's prefix; the fields follow, split
        // by a bar. Here they are 1 and 99, a range that goes past 10, so the box starts at 10.
        QTest::newRow("1 a 99") << "020001001|99" << QStringList{"10"};
        QTest::newRow("20 a 99") << "0200010020|99" << QStringList{"20"};
        // A range that ends exactly at 10 does not start there: it falls to the bound nearest 0,
        // which is 1.
        QTest::newRow("1 a 10") << "020001001|10" << QStringList{"1"};
        QTest::newRow("-9 a -2") << "02000100-9|-2" << QStringList{"-2"};
        // The second box has no third field and must start at 10, not at the 5 of the box before
        // it.
        QTest::newRow("terceiro campo, sem herança")
            << "020001001|99|5,020002001|99" << QStringList{"5", "10"};
        // The third field counts only when it is the last: with a fourth one the 5 is ignored and
        // the box starts at 10.
        QTest::newRow("quatro campos") << "020001001|99|5|6" << QStringList{"10"};
        QTest::newRow("rótulo e texto") << "01000100Nome,03000101abc" << QStringList{"abc"};
    }

    // A spin box starts at its third field, else at 10 when the range holds it, else at the
    // bound nearest 0; labels give no value.
    void valorInicialNumero()
    {
        QFETCH(QString, parametros);
        QFETCH(QStringList, esperados);
        definir(73, parametros);
        RoteiroDialogos roteiro;
        roteiro.depois(nome(73), aceitar());
        abrir(73);
        const PacoteEnviado p = relatorioEnviado();
        QCOMPARE(valores(p), esperados);
        // The type string grows with the values: "5" and "10" make ssUsss, while a single value
        // makes sUsss.
        QCOMPARE(m_conf->getComando(p.ticket).parametros.toList().value(2).toString(),
                 QString(esperados.size(), QLatin1Char('s')) + QStringLiteral("Usss"));
    }

    // In reports 14 and 16 labels and spin boxes exist, hold their values and are hidden.
    void rotulosOcultos()
    {
        definir(14, QStringLiteral("01000100Dias,020001011|99"));
        bool ocultos = false;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(14), aceitar([&](QDialog *d) {
                           int rotulos = 0;
                           // isHidden tells that the widget itself was hidden, whereas isVisible
                           // would also be false when just its parent is not shown.
                           for (QLabel *l : d->findChildren<QLabel *>())
                               if (l->text() == QLatin1String("Dias") && l->isHidden())
                                   ++rotulos;
                           ocultos = rotulos == 1 && d->findChild<QSpinBox *>()->isHidden();
                       }));
        abrir(14);
        QVERIFY(ocultos);
        QCOMPARE(valores(relatorioEnviado()), QStringList{"10"});
    }

    // Cancel sends nothing and shows nothing.
    void cancelarNadaEnvia()
    {
        definir(74, QStringLiteral("020001001|99"));
        QSignalSpy pedidos(m_grade.get(), &tabelaMonitor::report);
        RoteiroDialogos roteiro;
        roteiro.depois(nome(74), cancelar());
        abrir(74);
        QVERIFY(roteiro.concluido());
        QCOMPARE(pedidos.count(), 0);
        QVERIFY(nadaMais());
    }

    // The selector of logins, groups or vehicles asks, for the grid, for the logins and the
    // vehicle groups, and gives two values before the two date-times: four in all.
    void seletorDeGrupos()
    {
        definir(76, QStringLiteral("09000100x|3,06000200,06000300"));
        // getLogins is overloaded, so QOverload picks the form that takes the object asking, which
        // the check below expects to be the grid.
        QSignalSpy logins(m_conf.get(), QOverload<QObject *>::of(&cliConf::getLogins));
        QSignalSpy grupos(m_conf.get(), &cliConf::carregarGrupoVeiculos);
        RoteiroDialogos roteiro;
        roteiro.depois(nome(76), aceitar());
        abrir(76);
        QCOMPARE(logins.count(), 1);
        QCOMPARE(logins.at(0).at(0).value<QObject *>(), m_grade.get());
        QCOMPARE(grupos.count(), 1);
        QCOMPARE(grupos.at(0).at(0).value<QObject *>(), m_grade.get());
        QCOMPARE(grupos.at(0).at(1).value<uint64_t>(), uint64_t(1));
        const PacoteEnviado p = relatorioEnviado();
        const QStringList v = valores(p);
        QCOMPARE(v.size(), 4);
        QCOMPARE(v.mid(0, 2), (QStringList{"TG", QString()}));
        // Four letters s for the four values: two from the selector, two from the date-times.
        QCOMPARE(m_conf->getComando(p.ticket).parametros.toList().value(2).toString(),
                 QStringLiteral("ssssUsss"));
    }

    // A date outside report 50 starts a month back; a time starts at its field, or now when
    // that is later, blank or unreadable.
    void dataEHora()
    {
        definir(77, QStringLiteral("04000100,0500020000:00:00,0500030023:59:59,05000400  "));
        QDate data;
        QList<QTime> horas;
        QTime agora;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(77), aceitar([&](QDialog *d) {
                           agora = m_conf->getDataHoraAtual().time();
                           // QDateEdit and QTimeEdit both derive from QDateTimeEdit, so the search
                           // is by the exact class; by the base class it would mix the date with
                           // the times.
                           data = d->findChild<QDateEdit *>()->date();
                           for (QTimeEdit *e : d->findChildren<QTimeEdit *>())
                               horas.append(e->time());
                       }));
        abrir(77);
        // addMonths keeps to the days of the target month: from 31 March it gives the last day of
        // February.
        QCOMPARE(data, m_conf->getDataHoraAtual().date().addMonths(-1));
        QCOMPARE(horas.size(), 3);
        QCOMPARE(horas.at(0), QTime(0, 0));
        // 23:59:59 is normally later than now, so the input shows now. The check is waived after
        // 23:58, when the field and the clock nearly meet.
        QVERIFY(qAbs(horas.at(1).secsTo(agora)) < 60 || agora > QTime(23, 58));
        QVERIFY(qAbs(horas.at(2).secsTo(agora)) < 60);
        const QStringList v = valores(relatorioEnviado());
        QCOMPARE(v.value(0), data.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(v.value(1), QStringLiteral("00:00:00"));
        // Values follow the entries, the date at 0 and the times from 1, so index 3 is the blank
        // field, sent as the time its input showed.
        QCOMPARE(v.value(3), horas.at(2).toString(QStringLiteral("hh:mm:ss")));
    }

    // A third date-time starts a week back again.
    void terceiraDataHora()
    {
        definir(78, QStringLiteral("06000100,06000200,06000300"));
        QList<QDateTime> iniciais;
        QDateTime agora;
        RoteiroDialogos leitura;
        // This callback is not wrapped in aceitar, so it has to close the dialog itself. It
        // rejects it, as the test needs just the starting values and no request.
        leitura.depois(nome(78), [&](QWidget *janela) {
            agora = m_conf->getDataHoraAtual();
            for (QDateTimeEdit *e : janela->findChildren<QDateTimeEdit *>())
                iniciais.append(QDateTime(e->date(), e->time()));
            static_cast<QDialog *>(janela)->reject();
        });
        abrir(78);
        const QDateTime relogio(agora.date(), agora.time());
        QCOMPARE(iniciais.size(), 3);
        QVERIFY(qAbs(iniciais.at(0).secsTo(relogio.addDays(-7))) < 60);
        QVERIFY(qAbs(iniciais.at(1).secsTo(relogio)) < 60);
        QVERIFY(qAbs(iniciais.at(2).secsTo(relogio.addDays(-7))) < 60);
    }

    // The chosen entry's bit is the format sent.
    void formatoEscolhidoEnviado()
    {
        // The mask 6 is 2 + 4, so the box holds pdf at index 0 and csv at index 1. Choosing index
        // 1 must send 4, the bit of csv, and not the position in the list.
        definir(75, QStringLiteral("03000100x"), 6);
        RoteiroDialogos roteiro;
        roteiro.depois(nome(75), aceitar([](QDialog *d) {
                           auto *formato = d->findChild<QComboBox *>(QStringLiteral("cbFormato"));
                           QCOMPARE(formato->itemText(1), QStringLiteral("csv"));
                           formato->setCurrentIndex(1);
                       }));
        abrir(75);
        QCOMPARE(comoHexa(relatorioEnviado().parametros.at(2)), comoHexa(hexa("04")));
    }
};

// The moc include that follows has to stay at the end: the Q_OBJECT class is declared in this
// .cpp, and the generated code needs its full definition above it.
VELTO_REGISTRAR_TESTE(TesteJanelaRelatorio)
#include "tst_janelarelatorio.moc"
