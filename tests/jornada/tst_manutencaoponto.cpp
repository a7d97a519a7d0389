/*
 * Drives the mark list window and the mark editor of one driver, checking what they show, which
 * boxes they raise and which packets they send. The windows are given m_conf, whose request
 * signals init() connects to the client; the tests read the resulting packets back with pacote()
 * or pacotes(). Answers are handed in directly: a test calls the window's own answer method with
 * the ticket of the request it answers. Boxes raised during a click are answered by m_resp, so
 * their answers have to be queued before the action. The list tests come first and the editor
 * tests after them, sharing the vehicle, type and justification set up in init().
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "dados/fabricaregistros.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmmanutencaoponto.h"
#include "jornada/frmupdatesponto.h"
#include "suporte/idiomasteste.h"
#include "suporte/respondedordialogos.h"
#include "suporte/textoscortados.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

// The time-clock maintenance of one driver: its marks as the server lists them, with the start
// of each working day named and the days set apart, and the mark editor's checks.
class TstManutencaoPonto : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<RespondedorDialogos> m_resp;
    // The period given to both windows. Marks on days 4 and 5 fall inside it, and day 10 falls
    // outside, which foraDoPeriodoPergunta() relies on.
    const QDateTime m_inicio{QDate(2025, 3, 3), QTime(0, 0)};
    const QDateTime m_fim{QDate(2025, 3, 9), QTime(23, 59, 59)};

    // Searches the whole child tree by object name. The result is null when no child of type T has
    // that name, and callers use it at once, so a widget renamed in a form has to be renamed here
    // too.
    template <typename T>
    static T *campo(QWidget *w, const char *nome)
    {
        return w->findChild<T *>(QString::fromLatin1(nome));
    }
    // Sends a real mouse event, which a disabled button ignores. A click therefore also depends on
    // the button being enabled; a test that wants the handler in spite of that has to invoke the
    // slot itself.
    static void clicar(QWidget *w, const char *nome)
    {
        QTest::mouseClick(campo<QPushButton>(w, nome), Qt::LeftButton);
    }

    // Builds a mark whose keys follow from its type, so a packet can be traced back to the mark:
    // type 9 gives origin 109 and macro 209, the values excluirMarcaRecarrega() expects. Two marks
    // of one type share both keys and differ only by time, vehicle or justification.
    static stMacroAjustes marca(int tipo, const QDateTime &quando, int justificativa = 0,
                                int veiculo = 5)
    {
        stMacroAjustes m;
        m.origem = 100 + tipo;
        m.idMacro = 200 + tipo;
        m.idTipo = tipo;
        m.tipoEvento = QStringLiteral("Tipo %1").arg(tipo);
        m.dataHora = quando;
        m.idVeiculo = veiculo;
        m.idJustificativa = justificativa;
        m.placa = QStringLiteral("AAA-%1").arg(veiculo);
        return m;
    }

    // Only the day varies, in March 2025: days 3 to 9 lie within the searched period.
    QDateTime em(int dia, int hora, int minuto = 0) const
    {
        return QDateTime(QDate(2025, 3, dia), QTime(hora, minuto));
    }

    // Building the window is enough to send the requests of a refresh, so tests read those packets
    // right after this call, without showing the window. The 7 is the driver's id, the same one
    // semMarcasAvisa() registers in the session.
    std::unique_ptr<frmManutencaoPonto> abrir()
    {
        auto janela = std::make_unique<frmManutencaoPonto>(nullptr, 7u, m_inicio, m_fim,
                                                           QStringLiteral("Ana"), m_conf.get());
        return janela;
    }

    // The two requests of a refresh: the absences, then the marks; returns the marks' ticket.
    uint16_t pedidosDaRecarga()
    {
        const QList<Pacote> p = pacotes(2);
        // QCOMPARE leaves the enclosing function with a plain return on failure, which a function
        // returning a value does not accept; the lambda gives it a void one to leave.
        [&] {
            QCOMPARE(p.size(), 2);
            QCOMPARE(p.at(0).codigo, uint16_t(Comando::GetAusencias));
            QCOMPARE(p.at(1).codigo, uint16_t(Comando::BuscaMacroAjusteTempoDirecao));
        }();
        // A failed comparison above ends only the lambda, so this line still runs; value() then
        // yields a default packet where at() would go out of range.
        return p.value(1).ticket;
    }

    // A cell without an item gives an empty string instead of being skipped, so positions in the
    // result match table rows. Separator rows show up as such an empty entry.
    static QStringList coluna(QTableWidget *t, int c)
    {
        QStringList textos;
        for (int l = 0; l < t->rowCount(); ++l)
            textos.append(t->item(l, c) ? t->item(l, c)->text() : QString());
        return textos;
    }

    // Derives the list of dates from the marks, so the two lists handed to the editor agree.
    // Without m the editor gets a default mark, and an insertion then travels with both keys 0, as
    // insercaoComChavesZero() checks.
    std::unique_ptr<frmUpdatesPonto> editor(int modo, const QList<stMacroAjustes> &marcas,
                                            const stMacroAjustes &m = stMacroAjustes())
    {
        QList<QDateTime> datas;
        for (const stMacroAjustes &x : marcas)
            datas.append(x.dataHora);
        return std::make_unique<frmUpdatesPonto>(nullptr, modo, 7, m_conf.get(), m.dataHora,
                                                 m.idMacro, m.origem, m.tipoEvento, m.idVeiculo,
                                                 m_inicio, m_fim, nullptr, &datas, &marcas);
    }

    // Chooses by the item's data, not by its visible text: plates and event types are keyed by
    // strings such as "5", justifications by numbers such as 3. Data that is not found gives index
    // -1, which leaves the combo with nothing chosen.
    static void escolher(QWidget *w, const char *nome, const QVariant &dado)
    {
        auto *c = campo<QComboBox>(w, nome);
        c->setCurrentIndex(c->findData(dado));
    }

    // Saves and returns the text of the box it raised, empty when none.
    QString salvar(QWidget *e, const QString &titulo = QString())
    {
        // The box comes up during the click below, so its answer has to be waiting by then.
        if (!titulo.isEmpty())
            m_resp->responder(titulo, QStringLiteral("OK"));
        // The responder keeps the boxes of the whole test. Comparing the count before and after
        // the click keeps an earlier box's text from being returned for a save that raised none.
        const int antes = m_resp->vistos().size();
        clicar(e, "btnSalvar");
        return m_resp->vistos().size() > antes ? m_resp->vistos().last().texto : QString();
    }

private slots:
    void init()
    {
        iniciar();
        m_resp = std::make_unique<RespondedorDialogos>();
        // Without these connections the requests would be emitted with nobody listening, and the
        // tests would wait for packets that do not come.
        connect(m_conf.get(), &cliConf::getAusencias, m_cliente.data(), &tcpClient::getAusencias);
        connect(m_conf.get(), &cliConf::buscaMacroAjusteTempoDirecao, m_cliente.data(),
                &tcpClient::buscaMacroAjusteTempoDirecao);
        connect(m_conf.get(), &cliConf::insereMacroAjuste, m_cliente.data(),
                &tcpClient::insereMacroAjuste);
        connect(m_conf.get(), &cliConf::atualizaMacroAjuste, m_cliente.data(),
                &tcpClient::atualizaMacroAjuste);
        connect(m_conf.get(), &cliConf::excluirMacroAjuste, m_cliente.data(),
                &tcpClient::excluirMacroAjuste);
        // The choices the editor offers. The type ids are strings, matching the data escolher()
        // looks for; types 4, 7 and 9 appear only in the list tests and are not registered here.
        m_conf->insJustificativas({3}, {QStringLiteral("Esquecimento")});
        m_conf->insTipoTempoDirecao(QStringLiteral("3"), QStringLiteral("Tipo 3"));
        m_conf->insTipoTempoDirecao(QStringLiteral("5"), QStringLiteral("Tipo 5"));
        m_conf->insTipoTempoDirecao(QStringLiteral("6"), QStringLiteral("Tipo 6"));
        // The registration time is the limit tested by the last row of recusas_data(): a mark on 4
        // March precedes it, while the marks at 09:00 and later on 5 March follow it.
        m_conf->insVeiculo(fabrica::veiculo(5, QStringLiteral("AAA-5"), "2025-03-05 08:00:00"));
        // Vehicle 5 gets an entry for this service and is offered in the plate list.
        // veiculoDaEdicao() adds vehicle 6 to the session without one, and that vehicle is not
        // offered.
        m_conf->insObrigacaoFinanceira(5, frmUpdatesPonto::SERVICO_TEMPO_DIRECAO, 1, 1);
    }

    void cleanup()
    {
        // An answer still queued means that an expected box did not come up, which the test body
        // may not have noticed.
        QCOMPARE(m_resp->pendentes(), 0);
        m_resp.reset();
        encerrarCliente();
    }

    // The third mark follows the type 9 mark of 12:00. At 20:00 the gap is 8 hours, so an empty
    // separator row and a new start of journey are expected.
    void separadoresEInicioDeViagem_data()
    {
        QTest::addColumn<int>("horaDaTerceira");
        QTest::addColumn<QStringList>("tipos");
        QTest::newRow("8 horas depois do repouso")
            << 20 << QStringList{"Inicio de Viagem", "Tipo 9", QString(), "Inicio de Viagem"};
        // At 19:00 the gap is 19 - 12 = 7 hours, which does not yet split the day: no separator,
        // and the mark keeps its own type name.
        QTest::newRow("exatamente 7 horas")
            << 19 << QStringList{"Inicio de Viagem", "Tipo 9", "Tipo 4"};
    }

    void separadoresEInicioDeViagem()
    {
        QFETCH(int, horaDaTerceira);
        auto janela = abrir();
        const QList<Pacote> p = pacotes(2);
        QCOMPARE(p.size(), 2);
        QCOMPARE(p.at(0).codigo, uint16_t(Comando::GetAusencias));
        QCOMPARE(p.at(0).s(1), QStringLiteral("2025-03-03 00:00:00"));
        QCOMPARE(p.at(1).codigo, uint16_t(Comando::BuscaMacroAjusteTempoDirecao));
        QCOMPARE(p.at(1).s(2), QStringLiteral("2025-03-09 23:59:59"));
        // Adding is blocked until the marks arrive, since the editor checks a new mark against
        // those already listed.
        QVERIFY(!campo<QPushButton>(janela.get(), "btnAdicionar")->isEnabled());
        // The marks are handed over out of order, the latest first; the table is expected to start
        // with the one of 08:00.
        janela->getMacrosAjusteOk(p.at(1).ticket, {marca(4, em(4, horaDaTerceira)),
                                                   marca(4, em(4, 8)), marca(9, em(4, 12))});
        auto *t = campo<QTableWidget>(janela.get(), "lstMascros");
        QTEST(coluna(t, 1), "tipos");
        QVERIFY(campo<QPushButton>(janela.get(), "btnAdicionar")->isEnabled());
        // Only the 8 hour row has a fourth line. There row 2 is the separator, told from a mark by
        // its gray background and by -1 in the user data of its first cell.
        if (t->rowCount() == 4) {
            QCOMPARE(t->item(2, 0)->background().color(), QColor(Qt::gray));
            QCOMPARE(t->item(2, 0)->data(Qt::UserRole).toInt(), -1);
        }
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("04/03/2025 08:00:00"));
        // The separator is a table row but not a mark, so the count stays 3 even when the table
        // has 4 rows.
        QCOMPARE(janela->marcasListadas().size(), 3);
    }

    void colunasInteiras_data() { linhasDeIdioma(); }

    // Both tables show their titles and cells whole, the justification's too, in each
    // language: the window opens as wide as its columns where the screen has the room.
    void colunasInteiras()
    {
        QFETCH(QString, idioma);
        auto traducao = std::make_unique<TraducaoInstalada>(idioma);
        // Checked before the window is built: if the language had not loaded, the titles would
        // stay in the source language and this row would prove nothing about the translation.
        QVERIFY(traducao->carregada());
        auto janela = abrir();
        traducao.reset();
        const QList<Pacote> p = pacotes(2);
        QCOMPARE(p.size(), 2);
        // A long reason, so that the absence table has a cell wider than its title.
        janela->getAusenciaOk(p.at(0).ticket, {{1, QStringLiteral("Consulta médica com atestado"),
                                                QDate(2025, 3, 5), QDate(2025, 3, 6)}});
        janela->getMacrosAjusteOk(
            p.at(1).ticket, {marca(4, em(4, 8), 3), marca(9, em(4, 12)), marca(7, em(4, 18), 3)});
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        // Column widths may settle only after some events have run, so the check is retried.
        // Joining the names makes a failure print which texts are cut, instead of only a count.
        QTRY_COMPARE(tabelasCortadas(janela.get()).join(QStringLiteral("; ")), QString());
        // The absence table is on the second tab and has to be brought to the front before its
        // widths mean anything.
        campo<QTabWidget>(janela.get(), "tabWidget")->setCurrentIndex(1);
        QVERIFY(campo<QTableWidget>(janela.get(), "lstAusencia")->isVisible());
        QTRY_COMPARE(tabelasCortadas(janela.get()).join(QStringLiteral("; ")), QString());
    }

    void fimDeViagemSempreSeparado()
    {
        auto janela = abrir();
        const uint16_t ticket = pedidosDaRecarga();
        // Both type 7 marks are followed by a separator although the next mark comes only one hour
        // later (17:00 to 18:00, 19:00 to 20:00), so the 7 hour gap is not needed here. The mark
        // of 18:00 carries a justification and keeps the name "Tipo 4", while those of 08:00 and
        // 20:00, without one, are shown as the start of a journey.
        janela->getMacrosAjusteOk(ticket,
                                  {marca(4, em(4, 8)), marca(7, em(4, 17)), marca(4, em(4, 18), 3),
                                   marca(7, em(4, 19)), marca(4, em(4, 20))});
        auto *t = campo<QTableWidget>(janela.get(), "lstMascros");
        QCOMPARE(coluna(t, 1), (QStringList{"Inicio de Viagem", "Tipo 7", QString(), "Tipo 4",
                                            "Tipo 7", QString(), "Inicio de Viagem"}));
        QCOMPARE(coluna(t, 3).value(3), QStringLiteral("Esquecimento"));
    }

    void semMarcasAvisa()
    {
        // The session knows driver 7 as "Ana Souza", while abrir() passes "Ana". The two names let
        // the test tell their sources apart: the warning uses the session's, the window title
        // label the one passed in.
        m_conf->insMotorista(7, QStringLiteral("Ana Souza"), QString(), QString(), QString(),
                             QString(), QString(), 4, 0, 0, QString(), QString(), QString());
        auto janela = abrir();
        const uint16_t ticket = pedidosDaRecarga();
        // Another window's answer changes nothing here.
        janela->getMacrosAjusteOk(
            m_conf->novoComando(Comando::BuscaMacroAjusteTempoDirecao, QVariant(), this), {});
        QVERIFY(m_resp->vistos().isEmpty());
        // The session's language, not the machine's.
        const QLocale idioma;
        m_resp->responder(QStringLiteral("Período: %1 até %2")
                              .arg(idioma.toString(m_inicio, QLocale::ShortFormat),
                                   idioma.toString(m_fim, QLocale::ShortFormat)),
                          QStringLiteral("OK"));
        janela->getMacrosAjusteOk(ticket, {});
        QCOMPARE(m_resp->vistos().value(0).texto,
                 QStringLiteral("O motorista \"Ana Souza\" não possui macros no período "
                                "informado"));
        // An empty answer still counts as an answer: the first mark of a period can be added.
        QVERIFY(campo<QPushButton>(janela.get(), "btnAdicionar")->isEnabled());
        QVERIFY(campo<QLabel>(janela.get(), "lbTitulo")->text().startsWith("Ana de "));
    }

    void separadorNaoEditaNemPeloTeclado()
    {
        auto janela = abrir();
        const uint16_t ticket = pedidosDaRecarga();
        // The type 7 mark of 17:00 puts the separator in row 2, between two real marks.
        janela->getMacrosAjusteOk(ticket,
                                  {marca(4, em(4, 8)), marca(7, em(4, 17)), marca(4, em(4, 18))});
        auto *t = campo<QTableWidget>(janela.get(), "lstMascros");
        auto *editar = campo<QPushButton>(janela.get(), "btnEditar");
        QVERIFY(!editar->isEnabled());
        t->selectRow(1);
        QVERIFY(editar->isEnabled());
        // The separator reached without a click.
        t->selectRow(2);
        QVERIFY(!editar->isEnabled());
        QVERIFY(!campo<QPushButton>(janela.get(), "btnExcluir")->isEnabled());
        m_resp->responder(QStringLiteral("Editar Notificação"), QStringLiteral("OK"));
        // The button is disabled and would ignore a click, so the slot is called by name. This
        // reaches the handler's own guard, which has to refuse a separator without relying on the
        // button's state.
        QMetaObject::invokeMethod(janela.get(), "on_btnEditar_clicked");
        QCOMPARE(m_resp->vistos().value(0).texto,
                 QStringLiteral("Favor selecione uma justificativa"));
        QVERIFY(nadaMais());
    }

    void excluirMarcaRecarrega()
    {
        auto janela = abrir();
        const uint16_t ticket = pedidosDaRecarga();
        janela->getMacrosAjusteOk(ticket, {marca(4, em(4, 8)), marca(9, em(4, 12))});
        campo<QTableWidget>(janela.get(), "lstMascros")->selectRow(1);
        // The first function opens the editor by clicking; the second works on the editor while it
        // is open. A deletion asks only for a justification, so the date field is hidden.
        comDialogo<frmUpdatesPonto>([&] { clicar(janela.get(), "btnExcluir"); },
                                    [](frmUpdatesPonto *e) {
                                        QCOMPARE(e->windowTitle(), QStringLiteral("Excluir Ponto"));
                                        QVERIFY(campo<QDateTimeEdit>(e, "dtData")->isHidden());
                                        escolher(e, "cbJustificativa", 3);
                                        clicar(e, "btnSalvar");
                                    });
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::ExcluirMacroAjuste));
        // Three fields: origin 109 and macro 209, both derived from type 9 in the selected row 1,
        // then the justification 3 chosen in the editor.
        QCOMPARE(p.ids, (QList<uint8_t>{0, 1, 2}));
        QCOMPARE(p.U(0), 109u);
        QCOMPARE(p.U(1), 209u);
        QCOMPARE(p.U(2), 3u);
        // The refresh follows the deletion without the test handing in any acknowledgement.
        const QList<Pacote> recarga = pacotes(2);
        QCOMPARE(recarga.size(), 2);
        QCOMPARE(recarga.at(1).codigo, uint16_t(Comando::BuscaMacroAjusteTempoDirecao));
    }

    // --- the mark editor

    void insercaoComChavesZero()
    {
        // The new mark is of type 6 at 10:00, between a type 3 at 09:00 and a type 5 at 11:00, so
        // it repeats neither neighbour and is accepted once the fields are filled.
        const QList<stMacroAjustes> marcas{marca(3, em(5, 9)), marca(5, em(5, 11))};
        auto e = editor(frmUpdatesPonto::Adicionar, marcas);
        // The missing fields are reported one at a time, in the order plate, event type,
        // justification. Each save stops at the first gap, and the editor stays usable for the
        // next attempt.
        QCOMPARE(salvar(e.get(), QStringLiteral("Campo deve ser informado")),
                 QStringLiteral("Placa deve ser informada!"));
        escolher(e.get(), "cbPlaca", QStringLiteral("5"));
        QCOMPARE(salvar(e.get(), QStringLiteral("Campo deve ser informado")),
                 QStringLiteral("Tipo de Evento deve ser informado!"));
        escolher(e.get(), "cbTipoEvento", QStringLiteral("6"));
        QCOMPARE(salvar(e.get(), QStringLiteral("Campo deve ser informado")),
                 QStringLiteral("Justificativa deve ser informada!"));
        escolher(e.get(), "cbJustificativa", 3);
        campo<QDateTimeEdit>(e.get(), "dtData")->setDateTime(em(5, 10));
        QCOMPARE(salvar(e.get()), QString());
        QCOMPARE(e->result(), int(QDialog::Accepted));
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::InsereMacroAjuste));
        // Seven fields: origin, macro, date, driver, vehicle, type and justification. The two zero
        // keys are what sets an insertion apart from an edit, which uses the same command.
        QCOMPARE(p.ids, (QList<uint8_t>{0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(p.U(0), 0u);
        QCOMPARE(p.U(1), 0u);
        QCOMPARE(p.s(2), QStringLiteral("2025-03-05 10:00:00"));
        QCOMPARE(p.U(3), 7u);
        QCOMPARE(p.U(4), 5u);
        QCOMPARE(p.U(5), 6u);
        QCOMPARE(p.U(6), 3u);
    }

    void recusas_data()
    {
        QTest::addColumn<QDateTime>("quando");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        // Entered at 09:00:00.400 against a mark at 09:00:00.000: the times differ, but the
        // comparison is made to the second and refuses it.
        QTest::newRow("mesmo segundo")
            << QDateTime(QDate(2025, 3, 5), QTime(9, 0, 0, 400)) << "6"
            << "Existe um evento nesta data e hora"
            << "Já existe um evento nesta data e hora: 05/03/2025 09:00:00. Por favor, escolha "
               "outro horário.";
        // At 10:00 the previous mark is the type 3 of 09:00, so another type 3 would repeat it.
        QTest::newRow("vizinho anterior do mesmo tipo")
            << QDateTime(QDate(2025, 3, 5), QTime(10, 0)) << "3"
            << "Evento duplicado"
            << "Não é possível registrar a mesma marcação de ponto repetida. Por favor, "
               "verifique e tente novamente.";
        // Here the clash is with the mark that follows, the type 5 of 11:00; looking only
        // backwards would let it through.
        QTest::newRow("vizinho seguinte do mesmo tipo")
            << QDateTime(QDate(2025, 3, 5), QTime(10, 0)) << "5"
            << "Evento duplicado"
            << "Não é possível registrar a mesma marcação de ponto repetida. Por favor, "
               "verifique e tente novamente.";
        // 4 March lies within the searched period, so the question about dates outside it cannot
        // come up instead of this refusal.
        QTest::newRow("antes do cadastro do veículo")
            << QDateTime(QDate(2025, 3, 4), QTime(10, 0)) << "6"
            << "Data anterior a instalação do veículo"
            << "A data deve ser posterior a instalação do veículo! Veículo cadastrado em "
               "05/03/2025 08:00:00";
    }

    void recusas()
    {
        QFETCH(QDateTime, quando);
        QFETCH(QString, tipo);
        QFETCH(QString, titulo);
        // The marks of another month: the registration check has no mark to lean on.
        QList<stMacroAjustes> marcas{marca(3, em(5, 9)), marca(5, em(5, 11))};
        if (titulo.startsWith(QStringLiteral("Data anterior")))
            marcas = {marca(3, QDateTime(QDate(2025, 2, 20), QTime(9, 0)))};
        auto e = editor(frmUpdatesPonto::Adicionar, marcas);
        // All three choices are filled in, so that saving gets past the required fields and
        // reaches the date checks.
        escolher(e.get(), "cbPlaca", QStringLiteral("5"));
        escolher(e.get(), "cbTipoEvento", tipo);
        escolher(e.get(), "cbJustificativa", 3);
        campo<QDateTimeEdit>(e.get(), "dtData")->setDateTime(quando);
        QTEST(salvar(e.get(), titulo), "texto");
        QVERIFY(nadaMais());
    }

    void foraDoPeriodoPergunta()
    {
        auto e = editor(frmUpdatesPonto::Adicionar, {});
        escolher(e.get(), "cbPlaca", QStringLiteral("5"));
        escolher(e.get(), "cbTipoEvento", QStringLiteral("6"));
        escolher(e.get(), "cbJustificativa", 3);
        // 10 March at 10:00 is past the period's end of 9 March 23:59:59. Answering no sends
        // nothing and leaves the editor open for a second save; answering yes sends the date
        // unchanged.
        campo<QDateTimeEdit>(e.get(), "dtData")->setDateTime(em(10, 10));
        m_resp->responder(QStringLiteral("Data fora do intervalo de busca!"),
                          QStringLiteral("&Não"));
        clicar(e.get(), "btnSalvar");
        QVERIFY(nadaMais());
        m_resp->responder(QStringLiteral("Data fora do intervalo de busca!"),
                          QStringLiteral("&Sim"));
        clicar(e.get(), "btnSalvar");
        QCOMPARE(pacote().s(2), QStringLiteral("2025-03-10 10:00:00"));
    }

    void veiculoDaEdicao_data()
    {
        QTest::addColumn<int>("veiculo");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<bool>("guardado");
        // Vehicle 5 is in the plate list, vehicle 6 only in the session, so its plate can still be
        // shown, and vehicle 99 in neither, so its number stands in for the plate.
        QTest::newRow("listado") << 5 << QStringLiteral("AAA-5") << false;
        QTest::newRow("fora da lista, na sessão")
            << 6 << QStringLiteral("BBB-6 (não oferecido aqui: mantido como está)") << true;
        QTest::newRow("fora da lista e da sessão")
            << 99 << QStringLiteral("99 (não oferecido aqui: mantido como está)") << true;
    }

    // An edited mark's vehicle that the plate list lacks goes back as it came (before, as
    // vehicle 0), shown marked by its plate or id and the operator told; it skips the
    // vehicle's checks as an unlisted one did.
    void veiculoDaEdicao()
    {
        QFETCH(int, veiculo);
        QFETCH(QString, mostrado);
        QFETCH(bool, guardado);
        m_conf->insVeiculo(fabrica::veiculo(6, QStringLiteral("BBB-6"), "2025-03-05 08:00:00"));
        const stMacroAjustes m = marca(3, em(5, 9), 0, veiculo);
        auto e = editor(frmUpdatesPonto::Editar, {m}, m);
        QCOMPARE(campo<QComboBox>(e.get(), "cbPlaca")->currentText(), mostrado);
        // The editor is not shown in this test, so isVisible() would be false for any child;
        // isVisibleTo() tells whether the label would appear along with the editor.
        QCOMPARE(campo<QLabel>(e.get(), "lblNaoOferecidos")->isVisibleTo(e.get()), guardado);
        QCOMPARE(campo<QComboBox>(e.get(), "cbTipoEvento")->currentText(),
                 QStringLiteral("Tipo 3"));
        escolher(e.get(), "cbJustificativa", 3);
        // Moved off its own second, which a listed vehicle's checks would refuse.
        campo<QDateTimeEdit>(e.get(), "dtData")->setDateTime(em(5, 10));
        QCOMPARE(salvar(e.get()), QString());
        const Pacote p = pacote();
        // An edit travels with the insert command too, told apart by the keys of the mark, 103 and
        // 203 for type 3. The vehicle goes back unchanged, 99 included.
        QCOMPARE(p.codigo, uint16_t(Comando::InsereMacroAjuste));
        QCOMPARE(p.U(0), 103u);
        QCOMPARE(p.U(1), 203u);
        QCOMPARE(p.s(2), QStringLiteral("2025-03-05 10:00:00"));
        QCOMPARE(p.U(4), uint32_t(veiculo));
    }
};

// The .moc include below is needed because a class with Q_OBJECT is declared in a .cpp file.
VELTO_REGISTRAR_TESTE(TstManutencaoPonto)
#include "tst_manutencaoponto.moc"
