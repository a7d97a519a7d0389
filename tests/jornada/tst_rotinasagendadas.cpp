/*
 * Drives two windows through their widgets, found by object name: the editor, built straight over
 * a local record, and the list that opens it. The editor tests fill the form, save, and read
 * either the refusal's text or the values written back into the record. The list tests hand
 * answers to the window by calling its slots and, in the full round trip, read the packets its
 * signals cause through the client. Message boxes are answered by m_resp, whose answer has to be
 * queued before the click that opens the box. Both windows take clients, groups, holiday tables
 * and the kind of login from m_conf, so these are set before the window reads them.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmeditarrotinatd.h"
#include "jornada/frmrotinasagendadas.h"
#include "suporte/cargaconcluida.h"
#include "suporte/focoantesedepois.h"
#include "suporte/respondedordialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

Q_DECLARE_METATYPE(QDate)

// The monthly report routines: the list, the editor's dates, journey and checks, and what the
// list sends for each change.
class TstRotinasAgendadas : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<RespondedorDialogos> m_resp;

    // The search goes down through all descendants, so a box inside a tab is found as well. Name
    // and type must both match: findChild gives null otherwise, and the callers use the result at
    // once.
    template <typename T>
    static T *campo(QWidget *w, const char *nome)
    {
        return w->findChild<T *>(QString::fromLatin1(nome));
    }
    // The press and release are delivered before this returns, so what the button's slot does
    // directly has already happened on the next line. A slot that opens a modal dialog holds the
    // call until that dialog closes.
    static void clicar(QWidget *w, const char *nome)
    {
        QTest::mouseClick(campo<QPushButton>(w, nome), Qt::LeftButton);
    }
    // Selects by the item's data, not its position, so 31 means the day 31 wherever it stands in
    // the list. For a value that no item holds, findData gives -1 and the combo is left without a
    // choice.
    static void escolher(QWidget *w, const char *nome, int valor)
    {
        auto *c = campo<QComboBox>(w, nome);
        c->setCurrentIndex(c->findData(valor));
    }
    // Sets the state directly, which also works on a disabled box; the form's reaction to the
    // change runs inside the call and may untick the box again.
    static void marcar(QWidget *w, const char *nome, bool v = true)
    {
        campo<QCheckBox>(w, nome)->setChecked(v);
    }
    // The table's single row holds the seven days in columns 0 to 6 and the week's total in column
    // 7. The item still belongs to the table.
    static QTableWidgetItem *dia(QWidget *w, int coluna)
    {
        return campo<QTableWidget>(w, "twJornadaDiaria")->item(0, coluna);
    }

    // A form that passes every check: name, one report, the three days.
    static void preencher(QWidget *w, const QString &nome)
    {
        campo<QLineEdit>(w, "leNome")->setText(nome);
        marcar(w, "cbAnaCSV");
        escolher(w, "cbDiaIni", 1);
        escolher(w, "cbDiaFim", 31);
        escolher(w, "cbDiaProc", 5);
    }

    // Sets no report, group or client. The editor refuses a routine without a report, so a test
    // that saves one sets a flag such as analiticoCsv or ticks a box first.
    static stRotinaAgendada rotina(int32_t id, const QString &nome)
    {
        stRotinaAgendada r;
        r.id = id;
        r.nome = nome;
        r.diaInicio = 1;
        r.diaFim = 31;
        r.diaProcessamento = 5;
        return r;
    }

    // Saves the editor and returns the text of the refusal, empty when it was accepted.
    QString salvar(frmEditarRotinaTD *e, const QString &titulo = QString())
    {
        // The refusal is a modal box that runs inside the click below, so its answer has to be
        // waiting already. With no title nothing is queued, which is how a test says that it
        // expects the save to pass.
        if (!titulo.isEmpty())
            m_resp->responder(titulo, QStringLiteral("OK"));
        // One responder serves the whole test and an editor may be saved several times, so a
        // refusal is recognised by the growth of this count and not by the list being non-empty.
        const int antes = m_resp->vistos().size();
        clicar(e, "btnSave");
        // No new box means the save should have gone through. If the dialog was not accepted
        // either, "?" is returned, which matches neither an expected refusal nor the empty text of
        // success.
        if (m_resp->vistos().size() == antes)
            return e->result() == QDialog::Accepted ? QString() : QStringLiteral("?");
        return m_resp->vistos().last().texto;
    }

private slots:
    // The third argument of a driver group is its client: 21 belongs to Alfa and 22 to Beta, which
    // the managing login's form relies on. Group 23, whose last argument is 1, is not offered by
    // the editor; tests use it as a stored group that cannot be chosen.
    void init()
    {
        iniciar();
        // A new responder for each test, so that vistos() starts empty: some tests read its first
        // entry or require that there is none.
        m_resp = std::make_unique<RespondedorDialogos>();
        m_conf->insCliente(1, QStringLiteral("Alfa"), QString(), QString());
        m_conf->insCliente(2, QStringLiteral("Beta"), QString(), QString());
        m_conf->insGrupoMotorista(21, QStringLiteral("Carga"), 1, 0);
        m_conf->insGrupoMotorista(22, QStringLiteral("Urbano"), 2, 0);
        m_conf->insGrupoMotorista(23, QStringLiteral("Antigo"), 1, 1);
        // The holiday table's id goes in as text, but the editor's combo gives it back as the
        // number 4.
        m_conf->insGrupoFeriado(QStringLiteral("4"), QStringLiteral("Nacionais"));
    }

    // An answer still queued means that an expected box did not open, and that fails the test
    // here. The tests that turn the managing login on leave it on; it is put back here, which also
    // covers a test that stopped halfway at a failed check.
    void cleanup()
    {
        QCOMPARE(m_resp->pendentes(), 0);
        m_resp.reset();
        m_conf->setLoginGerenciadora(false);
        encerrarCliente();
    }

    // --- dates of the next report

    void datas_data()
    {
        // The three numbers are the days of processing, start and end, in that order. In them -1
        // stands for nothing chosen and 0 for the empty choice; an empty expected text stands for
        // an invalid date.
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<int>("proc");
        QTest::addColumn<int>("ini");
        QTest::addColumn<int>("fim");
        QTest::addColumn<QString>("dataProc");
        QTest::addColumn<QString>("dataIni");
        QTest::addColumn<QString>("dataFim");
        // On 20 March the 5th has passed, so processing moves to 5 April, and the period is the
        // last full run from 1 to 31 before it: March.
        QTest::newRow("20 de março, 5/1/31") << QDate(2025, 3, 20) << 5 << 1 << 31 << "05/04/2025"
                                             << "01/03/2025"
                                             << "31/03/2025";
        // The end, the 15th, falls in July before the processing day, so the start belongs to
        // June. June has no day 31, and the start rolls over to 1 July instead of being cut back
        // to 30 June.
        QTest::newRow("10 de julho, 20/31/15")
            << QDate(2025, 7, 10) << 20 << 31 << 15 << "20/07/2025"
            << "01/07/2025"
            << "15/07/2025";
        // The same days a month earlier: the start falls in May, which does have a day 31, so
        // nothing rolls over.
        QTest::newRow("10 de junho, 20/31/15")
            << QDate(2025, 6, 10) << 20 << 31 << 15 << "20/06/2025"
            << "31/05/2025"
            << "15/06/2025";
        // There is no 31 April, so processing rolls over to 1 May. The period is still the whole
        // of March, not April.
        QTest::newRow("processamento 31 em mês de 30")
            << QDate(2025, 4, 10) << 31 << 1 << 31 << "01/05/2025"
            << "01/03/2025"
            << "31/03/2025";
        // An equal start and end make a period of a single day, not one that reaches back a month.
        QTest::newRow("inicial igual ao final")
            << QDate(2025, 3, 20) << 5 << 10 << 10 << "05/04/2025"
            << "10/03/2025"
            << "10/03/2025";
        // Without an end day the processing date is still worked out, but both period dates are
        // empty, even though a start day was given.
        QTest::newRow("sem dia final")
            << QDate(2025, 3, 20) << 5 << 1 << -1 << "05/04/2025" << QString() << QString();
        QTest::newRow("dia final vazio")
            << QDate(2025, 3, 20) << 5 << 1 << 0 << "05/04/2025" << QString() << QString();
        // Without a processing day there is nothing to count back from, so the period is empty
        // too.
        QTest::newRow("sem processamento")
            << QDate(2025, 3, 20) << -1 << 1 << 31 << QString() << QString() << QString();
    }

    void datas()
    {
        QFETCH(QDate, hoje);
        QFETCH(int, proc);
        QFETCH(int, ini);
        QFETCH(int, fim);
        // The function is static and takes today as an argument, so the rows hold on whatever day
        // the tests run.
        const auto d = frmEditarRotinaTD::calcularDatas(hoje, proc, ini, fim);
        // An invalid date becomes an empty text, to match the rows that expect none.
        const auto texto = [](const QDate &x) {
            return x.isValid() ? x.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        };
        // QTEST compares with the named column of the current row, which is why the three expected
        // texts are not fetched above.
        QTEST(texto(d.processamento), "dataProc");
        QTEST(texto(d.inicio), "dataIni");
        QTEST(texto(d.fim), "dataFim");
    }

    void rotulosSeguemOsDias()
    {
        stRotinaAgendada r;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        // A new record has no processing day, so the label starts empty rather than showing a
        // date.
        QVERIFY(campo<QLabel>(&e, "lbDataProc")->text().isEmpty());
        escolher(&e, "cbDiaProc", 5);
        escolher(&e, "cbDiaFim", 31);
        escolher(&e, "cbDiaIni", 1);
        // The labels depend on the day the test runs, so the expected dates come from the same
        // function. The fixed values are checked by datas(); this checks only that the three
        // combos reach the three labels.
        const auto d = frmEditarRotinaTD::calcularDatas(QDate::currentDate(), 5, 1, 31);
        QCOMPARE(campo<QLabel>(&e, "lbDataProc")->text(),
                 d.processamento.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(campo<QLabel>(&e, "lbDataIni")->text(),
                 d.inicio.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(campo<QLabel>(&e, "lbDataFim")->text(),
                 d.fim.toString(QStringLiteral("dd/MM/yyyy")));
    }

    // --- the form

    void jornada_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mostrado");
        // A bare number is read as hours, and both parts are padded to two digits.
        QTest::newRow("hora") << "8"
                              << "08:00";
        QTest::newRow("hora e minuto") << "8:5"
                                       << "08:05";
        QTest::newRow("dsr") << "dsr"
                             << "DSR";
        // An emptied cell becomes a rest day, DSR, and not zero hours.
        QTest::newRow("vazio") << ""
                               << "DSR";
        // An hour out of range is neither kept nor cut to the nearest valid one: it becomes zero,
        // as does text that cannot be read as a time.
        QTest::newRow("25 horas") << "25:00"
                                  << "00:00";
        QTest::newRow("letras") << "abc"
                                << "00:00";
    }

    void jornada()
    {
        QFETCH(QString, digitado);
        stRotinaAgendada r;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        // Changing the item's text notifies the table as an edit by hand would, and the form
        // rewrites the cell within this call. The text read next is therefore already the
        // normalised one.
        dia(&e, 2)->setText(digitado);
        QTEST(dia(&e, 2)->text(), "mostrado");
    }

    void totalDaSemana()
    {
        stRotinaAgendada r;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        // The designed texts stay until a day changes.
        QCOMPARE(dia(&e, 0)->text(), QStringLiteral("7:00"));
        QCOMPARE(dia(&e, 7)->text(), QStringLiteral("44:00"));
        // Five days of 8:48 make 44:00. The unpadded "7:00" checked above shows that the designed
        // texts had not been through the form's formatting yet.
        for (int d = 0; d < 5; ++d)
            dia(&e, d)->setText(QStringLiteral("8:48"));
        dia(&e, 5)->setText(QStringLiteral("0"));
        // A rest day is stored as -1 but must add nothing to the total: with day 5 at zero the sum
        // stays at exactly 44:00.
        dia(&e, 6)->setText(QStringLiteral("dsr"));
        QCOMPARE(dia(&e, 7)->text(), QStringLiteral("44:00"));
        // One more day of 8:48 on top of 44:00 gives 52:48, so the total follows each change and
        // goes past 44 hours without a limit.
        dia(&e, 5)->setText(QStringLiteral("8:48"));
        QCOMPARE(dia(&e, 7)->text(), QStringLiteral("52:48"));
    }

    void eventoPorMotoristaSoComUmFormatoDeEvento()
    {
        stRotinaAgendada r;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        auto *porMotorista = campo<QCheckBox>(&e, "cbEventoPorMotorista");
        QVERIFY(porMotorista->isEnabled());
        // The box starts enabled, and the rule acts only when it is ticked: with no event format
        // chosen the form unticks it and disables it during this call.
        porMotorista->setChecked(true);
        QVERIFY(!porMotorista->isChecked());
        QVERIFY(!porMotorista->isEnabled());
        // Choosing a format only enables the box again; the tick itself has to be made anew, as
        // the next lines do.
        marcar(&e, "cbEventoPDF");
        QVERIFY(porMotorista->isEnabled());
        porMotorista->setChecked(true);
        QVERIFY(porMotorista->isChecked());
    }

    void formularioDoCliente()
    {
        stRotinaAgendada r;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        QCOMPARE(e.windowTitle(),
                 QStringLiteral("Agendamento Mensal Tempo de Direção - Novo Agendamento"));
        QCOMPARE(campo<QTabWidget>(&e, "tabWidget")->count(), 2);
        QCOMPARE(campo<QTabWidget>(&e, "tabWidget")->currentIndex(), 1);
        QVERIFY(campo<QCheckBox>(&e, "cb_assinatura_obrigatoria")->isChecked());
        // The dialog is not shown in this test, so isVisible() would be false for every widget.
        // isHidden() tells whether the form itself hid this one.
        QVERIFY(campo<QComboBox>(&e, "cb_cliente")->isHidden());
        auto *grupos = campo<QComboBox>(&e, "cbMotoGrupos");
        QCOMPARE(grupos->count(), 3);
        QCOMPARE(grupos->currentText(), QStringLiteral("Todos os Motoristas"));
        QCOMPARE(grupos->itemText(1), QStringLiteral("Carga"));
        auto *feriados = campo<QComboBox>(&e, "cbFeriados");
        QCOMPARE(feriados->itemText(0), QStringLiteral("Não considerar feriados"));
        QCOMPARE(feriados->itemData(1).toInt(), 4);
        // The 31 days and one entry more.
        QCOMPARE(campo<QComboBox>(&e, "cbDiaProc")->count(), 32);
    }

    void formularioDaGerenciadora()
    {
        // Has to come before the editor is built, because its constructor lays out the tabs, the
        // client combo and the groups according to the login.
        m_conf->setLoginGerenciadora(true);
        stRotinaAgendada r;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        QCOMPARE(campo<QTabWidget>(&e, "tabWidget")->count(), 1);
        QVERIFY(campo<QCheckBox>(&e, "cbGerarAjustes")->isHidden());
        auto *cliente = campo<QComboBox>(&e, "cb_cliente");
        auto *grupos = campo<QComboBox>(&e, "cbMotoGrupos");
        QVERIFY(!cliente->isHidden());
        // No client is chosen in advance, and until one is the group combo stays disabled and
        // without a choice.
        QCOMPARE(cliente->currentIndex(), -1);
        QVERIFY(!grupos->isEnabled());
        QCOMPARE(grupos->currentIndex(), -1);
        // Saving without a client is refused before the group is looked at.
        preencher(&e, QStringLiteral("Rotina"));
        QCOMPARE(salvar(&e, QStringLiteral("Cliente")), QStringLiteral("Selecione um Cliente."));
        cliente->setCurrentIndex(cliente->findData(2));
        QVERIFY(grupos->isEnabled());
        QCOMPARE(grupos->count(), 2);
        QCOMPARE(grupos->itemText(1), QStringLiteral("Urbano"));
        QCOMPARE(grupos->currentIndex(), 0);
        QCOMPARE(salvar(&e), QString());
        QCOMPARE(r.cliente, 2);
    }

    void rotinaGuardadaCarregada()
    {
        stRotinaAgendada r = rotina(9, QStringLiteral("Mensal"));
        r.grupoMotorista = 21;
        r.grupoFeriado = 4;
        r.eventoCsv = 1;
        r.eventoPorMotorista = 1;
        // Seconds per day: 31680 is 8 hours and 48 minutes (28800 + 2880), 0 is a day without
        // hours and -1 is DSR. Five times 31680 is 158400, the 44:00 expected in column 7.
        r.jornada = {31680, 31680, 31680, 31680, 31680, 0, -1};
        r.jornadaAnaliticoPdf = 1;
        r.opcoesJornada[11] = 1;
        r.opcoesJornada[29] = 1;
        r.opcoesJornada[45] = 1;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        QCOMPARE(e.windowTitle(), QStringLiteral("Agendamento Mensal Tempo de Direção - Mensal"));
        QCOMPARE(campo<QComboBox>(&e, "cbMotoGrupos")->currentText(), QStringLiteral("Carga"));
        QCOMPARE(campo<QComboBox>(&e, "cbFeriados")->currentText(), QStringLiteral("Nacionais"));
        QVERIFY(campo<QCheckBox>(&e, "cbEventoPorMotorista")->isChecked());
        QCOMPARE(dia(&e, 0)->text(), QStringLiteral("08:48"));
        QCOMPARE(dia(&e, 6)->text(), QStringLiteral("DSR"));
        QCOMPARE(dia(&e, 7)->text(), QStringLiteral("44:00"));
        // The total is worked out from the days, so the operator must not be able to type over it.
        QVERIFY(!(dia(&e, 7)->flags() & Qt::ItemIsEditable));
        QVERIFY(campo<QCheckBox>(&e, "cb_pdf_ana")->isChecked());
        QVERIFY(campo<QCheckBox>(&e, "cb_total_hr_extras_diurnas")->isChecked());
        QVERIFY(campo<QCheckBox>(&e, "cb_cpf")->isChecked());
        QVERIFY(campo<QCheckBox>(&e, "cb_pdf_cons")->isChecked());
        // A stored routine shows its own value; only a new one starts with this box ticked, as
        // formularioDoCliente checks.
        QVERIFY(!campo<QCheckBox>(&e, "cb_assinatura_obrigatoria")->isChecked());
        // Loading alone fills the dates, without a day being picked again.
        QVERIFY(!campo<QLabel>(&e, "lbDataProc")->text().isEmpty());
    }

    void grupoQueALojaNaoTemFicaSemEscolha()
    {
        stRotinaAgendada r = rotina(9, QStringLiteral("Mensal"));
        r.grupoMotorista = 23;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        // The combo is left without a choice instead of falling back to its first entry, which
        // would quietly widen the routine to all drivers. The save then has to be refused. The
        // routine has no report either, yet it is the group that the refusal names.
        QCOMPARE(campo<QComboBox>(&e, "cbMotoGrupos")->currentIndex(), -1);
        QCOMPARE(salvar(&e, QStringLiteral("Grupo de Motoristas (telemetria)")),
                 QStringLiteral("Selecione um grupo de Motoristas."));
    }

    void tabelaDeFeriados_data()
    {
        QTest::addColumn<int>("tabela");
        QTest::addColumn<QString>("mostrado");
        // True where the stored table is not among those offered: the combo then shows the marked
        // entry and the notice label appears.
        QTest::addColumn<bool>("guardada");
        QTest::newRow("listada") << 4 << QStringLiteral("Nacionais") << false;
        QTest::newRow("nenhuma") << 0 << QStringLiteral("Não considerar feriados") << false;
        QTest::newRow("que a loja não tem")
            << 77 << QStringLiteral("77 (não oferecido aqui: mantido como está)") << true;
    }

    // A stored holiday table the list lacks is saved as stored (before, as 0: no holidays),
    // shown marked and the operator told; one picked instead is saved as picked.
    void tabelaDeFeriados()
    {
        QFETCH(int, tabela);
        QFETCH(QString, mostrado);
        QFETCH(bool, guardada);
        stRotinaAgendada r = rotina(9, QStringLiteral("Mensal"));
        r.analiticoCsv = 1;
        r.grupoFeriado = tabela;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        QCOMPARE(salvar(&e), QString());
        QCOMPARE(r.grupoFeriado, tabela);
        QCOMPARE(campo<QComboBox>(&e, "cbFeriados")->currentText(), mostrado);
        // isVisibleTo() asks whether the label would show if the dialog did, as the dialog itself
        // is not opened here.
        QCOMPARE(campo<QLabel>(&e, "lblNaoOferecidos")->isVisibleTo(&e), guardada);

        // The first save has already written to r and accepted its editor, so picking another
        // table is tried on a fresh record and a fresh form.
        stRotinaAgendada outra = rotina(9, QStringLiteral("Mensal"));
        outra.analiticoCsv = 1;
        outra.grupoFeriado = tabela;
        frmEditarRotinaTD e2(nullptr, m_conf.get(), &outra, nullptr);
        escolher(&e2, "cbFeriados", 4);
        QCOMPARE(salvar(&e2), QString());
        QCOMPARE(outra.grupoFeriado, 4);
    }

    // --- save

    void verificacoes_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("acento") << QStringLiteral("Relatório") << "Nome Agendamento"
                                << QStringLiteral("O Nome do Agendamento deve conter apenas "
                                                  "letras, números, espaço ou _.");
        QTest::newRow("hífen") << "Frota-Sul"
                               << "Nome Agendamento"
                               << QStringLiteral("O Nome do Agendamento deve conter apenas "
                                                 "letras, números, espaço ou _.");
        QTest::newRow("vazio") << ""
                               << "Nome Agendamento"
                               << "O Nome do Agendamento deve ser preenchido.";
        // Spaces are allowed characters and the name is not trimmed before the check, so a name of
        // spaces alone is not taken as empty and passes.
        QTest::newRow("só espaços") << "   "
                                    << ""
                                    << "";
        QTest::newRow("letras, dígitos e _") << "Frota_Sul 2"
                                             << ""
                                             << "";
    }

    void verificacoes()
    {
        QFETCH(QString, nome);
        QFETCH(QString, titulo);
        stRotinaAgendada r;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        preencher(&e, nome);
        QTEST(salvar(&e, titulo), "texto");
    }

    // One fault at a time on the same form: each is put right before the next is made. Nothing
    // else is filled in again, so a refused save must leave the other fields as they were.
    void camposObrigatoriosEmOrdem()
    {
        stRotinaAgendada r;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        preencher(&e, QStringLiteral("Rotina"));
        marcar(&e, "cbAnaCSV", false);
        QCOMPARE(salvar(&e, QStringLiteral("Relatório")),
                 QStringLiteral("Selecione ao menos um tipo de Relatório."));
        // A journey report is enough to meet the rule about reports, without one from the other
        // group of boxes.
        marcar(&e, "cb_pdf_cons");
        escolher(&e, "cbDiaIni", 0);
        QCOMPARE(salvar(&e, QStringLiteral("Dia Inicial do Período")),
                 QStringLiteral("Selecione o Dia Inicial do Perí\u00adodo."));
        escolher(&e, "cbDiaIni", 1);
        escolher(&e, "cbDiaFim", 0);
        QCOMPARE(salvar(&e, QStringLiteral("Dia Final do Perí\u00adodo")),
                 QStringLiteral("Selecione o Dia Final do Perí\u00adodo."));
        escolher(&e, "cbDiaFim", 31);
        escolher(&e, "cbDiaProc", 0);
        QCOMPARE(salvar(&e, QStringLiteral("Processamento do Relatório")),
                 QStringLiteral("Selecione o Dia do Processamento do Relatório."));
        escolher(&e, "cbDiaProc", 5);
        // Two rest days are refused, in capitals or not, since both cells become "DSR". Giving day
        // 5 hours again leaves one, and the save passes.
        dia(&e, 5)->setText(QStringLiteral("DSR"));
        dia(&e, 6)->setText(QStringLiteral("dsr"));
        QCOMPARE(salvar(&e, QStringLiteral("Jornada de Trabalho Semanal")),
                 QStringLiteral("A Jornada de Trabalho Semanal deve conter apenas um dia marcado "
                                "como DSR."));
        dia(&e, 5)->setText(QStringLiteral("4"));
        QCOMPARE(salvar(&e), QString());
    }

    void gravaOFormularioNoRegistro()
    {
        stRotinaAgendada r = rotina(0, QString());
        // These two values are not touched through the form below: they must come out of the save
        // as they went in.
        r.idRelatorioJornada = 77;
        r.opcoesJornada[0] = 1;
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, nullptr);
        preencher(&e, QStringLiteral("Rotina"));
        escolher(&e, "cbMotoGrupos", 21);
        escolher(&e, "cbFeriados", 4);
        // The event format goes first: with none chosen, the per-driver box on the next line would
        // untick itself.
        marcar(&e, "cbEventoCSV");
        marcar(&e, "cbEventoPorMotorista");
        marcar(&e, "cb_cpf");
        marcar(&e, "cb_total_hr_extras_diurnas");
        marcar(&e, "cb_csv_cons");
        for (int d = 0; d < 5; ++d)
            dia(&e, d)->setText(QStringLiteral("8:48"));
        dia(&e, 6)->setText(QStringLiteral("DSR"));
        QCOMPARE(salvar(&e), QString());
        QCOMPARE(r.nome, QStringLiteral("Rotina"));
        QCOMPARE(r.grupoMotorista, 21);
        QCOMPARE(r.grupoFeriado, 4);
        QCOMPARE(r.diaProcessamento, 5);
        QCOMPARE(int(r.eventoPorMotorista), 1);
        QCOMPARE(r.jornada[0], 31680);
        // Day 5 was not touched, so the designed "7:00" is what gets saved, as 25200 seconds.
        QCOMPARE(r.jornada[5], 7 * 3600);
        QCOMPARE(r.jornada[6], -1);
        QCOMPARE(r.idRelatorioJornada, 77);
        QCOMPARE(r.cliente, 0);
        QCOMPARE(int(r.assinaturaObrigatoria), 1);
        // Without an analytic journey report its columns are cleared, the rest kept.
        QCOMPARE(int(r.jornadaAnaliticoCsv), 0);
        QCOMPARE(int(r.opcoesJornada[29]), 0);
        QCOMPARE(int(r.opcoesJornada[11]), 0);
        QCOMPARE(int(r.opcoesJornada[0]), 1);
        QCOMPARE(int(r.opcoesJornada[46]), 1);

        // The column boxes stayed ticked although the first save wrote their options as 0. With an
        // analytic report chosen, the second save writes 29 and 11 as 1 without their being ticked
        // again.
        marcar(&e, "cb_csv_ana");
        QCOMPARE(salvar(&e), QString());
        QCOMPARE(int(r.jornadaAnaliticoCsv), 1);
        QCOMPARE(int(r.opcoesJornada[29]), 1);
        QCOMPARE(int(r.opcoesJornada[11]), 1);
        QCOMPARE(int(r.opcoesJornada[13]), 0);
        QCOMPARE(int(r.opcoesJornada[44]), 1);
        QCOMPARE(int(r.opcoesJornada[7]), 0);
        QCOMPARE(int(r.opcoesJornada[34]), 0);
    }

    void duplicados_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("outroNome");
        // The only report boxes ticked on the form when it is saved. The stored routine they are
        // compared with has the analytic CSV and the event CSV, and the same three days.
        QTest::addColumn<QStringList>("marcados");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        const QString repetido
            = QStringLiteral("Os parametros cadastrados para o agendamento Nova são iguais ao "
                             "existente no agendamento Velha para o relatório %1.\nFavor alterar "
                             "os parametros do agendamento Nova para evitar duplicidade de "
                             "informações, se não houver necessidade de alteração, aguardar a "
                             "geração dos dados no agendamento Velha.");
        // Names are compared without regard to case, and a repeated name is refused even though
        // the two routines share no report.
        QTest::newRow("nome igual sem caixa")
            << "ROTINA a" << 0 << "rotina A" << QStringList{"cbConPDF"}
            << "Nome do Agendamento duplicado"
            << "O Nome do Agendamento já existe!";
        // The stored routine with the same id is the one being edited, so neither its name nor its
        // report counts as a duplicate.
        QTest::newRow("o próprio nome") << "Velha" << 5 << "Velha" << QStringList{"cbAnaCSV"} << ""
                                        << "";
        QTest::newRow("analítico CSV nos dois")
            << "Nova" << 0 << "Velha" << QStringList{"cbAnaCSV"} << "Relatório duplicado"
            << repetido.arg(QStringLiteral("Analítico CSV"));
        QTest::newRow("relatórios diferentes")
            << "Nova" << 0 << "Velha" << QStringList{"cbConPDF"} << ""
            << "";
        // The event CSV is in both, but only one is split by driver, so the outputs differ and the
        // save passes. The next row takes that difference away and is refused.
        QTest::newRow("evento por motorista diferente")
            << "Nova" << 0 << "Velha" << QStringList{"cbEventoCSV", "cbEventoPorMotorista"} << ""
            << "";
        QTest::newRow("evento igual")
            << "Nova" << 0 << "Velha" << QStringList{"cbEventoCSV"} << "Relatório duplicado"
            << repetido.arg(QStringLiteral("Relatório por evento CSV"));
        // A difference in the adjustments option is enough to tell apart two routines that share
        // the analytic CSV.
        QTest::newRow("ajustes diferentes")
            << "Nova" << 0 << "Velha" << QStringList{"cbAnaCSV", "cbGerarAjustes"} << ""
            << "";
    }

    void duplicados()
    {
        QFETCH(QString, nome);
        QFETCH(int, id);
        QFETCH(QString, outroNome);
        QFETCH(QStringList, marcados);
        QFETCH(QString, titulo);
        stRotinaAgendada outra = rotina(5, outroNome);
        outra.analiticoCsv = 1;
        outra.eventoCsv = 1;
        // The rival comes second, after a routine with no report, so the search has to go past an
        // entry that does not match. The other editor tests pass a null list and compare with
        // nothing.
        QList<stRotinaAgendada> lista{rotina(3, QStringLiteral("Outra")), outra};
        stRotinaAgendada r = rotina(id, nome);
        frmEditarRotinaTD e(nullptr, m_conf.get(), &r, &lista);
        preencher(&e, nome);
        // preencher() ticks this box; it is cleared so that the row's own list alone decides which
        // reports are compared.
        marcar(&e, "cbAnaCSV", false);
        // The order of the list matters for "cbEventoPorMotorista", which stays ticked only when
        // an event format was ticked before it.
        for (const QString &m : marcados)
            marcar(&e, m.toLatin1().constData());
        QTEST(salvar(&e, titulo), "texto");
    }

    // --- the list

    void listaOrdenadaComPeriodo()
    {
        frmRotinasAgendadas janela(nullptr, m_conf.get());
        auto *t = campo<QTableWidget>(&janela, "twRotinas");
        janela.getRotinasAgendadasTDok(0, {});
        QCOMPARE(t->rowCount(), 0);
        QCOMPARE(t->horizontalHeaderItem(2)->text(), QStringLiteral("Perí\u00adodo"));
        stRotinaAgendada a = rotina(1, QStringLiteral("Zeta"));
        a.grupoMotorista = 21;
        stRotinaAgendada b = rotina(2, QStringLiteral("Alfa"));
        b.grupoMotorista = 21;
        stRotinaAgendada c = rotina(3, QStringLiteral("Todos"));
        stRotinaAgendada d = rotina(4, QStringLiteral("Sumido"));
        // Group 23 is not shown by name here: its cell is empty, which also puts the routine ahead
        // of the named groups.
        d.grupoMotorista = 23;
        d.diaInicio = 10;
        d.diaFim = 9;
        // Laid in over turns of the event loop: read once the last row is in.
        janela.getRotinasAgendadasTDok(0, {a, b, c, d});
        QTRY_VERIFY(cargaConcluida(&janela));
        QStringList nomes, grupos;
        for (int l = 0; l < t->rowCount(); ++l) {
            nomes.append(t->item(l, 3)->text());
            grupos.append(t->item(l, 1)->text());
        }
        // Sorted by group name and then by routine name, not in the order received: within
        // "Carga", "Alfa" comes before "Zeta" although it arrived later.
        QCOMPARE(grupos, (QStringList{QString(), "Carga", "Carga", "Todos os Motoristas"}));
        QCOMPARE(nomes, (QStringList{"Sumido", "Alfa", "Zeta", "Todos"}));
        QCOMPARE(t->item(1, 2)->text(), QStringLiteral("De 01 até 31"));
        // A period that runs into the next month shows its days as stored, start first, each with
        // two digits.
        QCOMPARE(t->item(0, 2)->text(), QStringLiteral("De 10 até 09"));
        QVERIFY(t->isColumnHidden(0));
        // The window is already built, so the client column has to appear with the next answer and
        // not only at construction.
        m_conf->setLoginGerenciadora(true);
        a.cliente = 2;
        janela.getRotinasAgendadasTDok(0, {a});
        QTRY_VERIFY(cargaConcluida(&janela));
        QVERIFY(!t->isColumnHidden(0));
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("Beta"));
    }

    // The routines come in with none current, whether the window took the focus before they
    // came or after: "Excluir" then asks about none. The table given the focus once it held rows
    // made its first one current.
    void rotinasChegamSemAtual_data() { focoAntesEDepois::casos(); }

    void rotinasChegamSemAtual()
    {
        QFETCH(bool, focoAntes);
        frmRotinasAgendadas janela(nullptr, m_conf.get());
        auto *t = campo<QTableWidget>(&janela, "twRotinas");
        janela.show();
        // The helper is given the load as a function so that it can run it on either side of the
        // focus, as the row asks. The window must outlive the call, since the function holds it by
        // reference.
        QVERIFY(focoAntesEDepois::carregar(&janela, t, focoAntes, [&janela] {
            janela.getRotinasAgendadasTDok(
                0, {rotina(1, QStringLiteral("Alfa")), rotina(2, QStringLiteral("Beta"))});
        }));
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->currentRow(), -1);
        // With no current row, the click must not even open the confirmation, so the responder has
        // seen no box at all.
        clicar(&janela, "btnExcluir");
        QVERIFY(m_resp->vistos().isEmpty());
    }

    // A logout or a shutdown destroys the list while its editor runs: the editor goes with it
    // and nothing of either is touched afterwards.
    void listaDestruidaComOEditorAberto()
    {
        auto janela = std::make_unique<frmRotinasAgendadas>(nullptr, m_conf.get());
        QPointer<frmEditarRotinaTD> editor;
        // The click does not return while the editor is open. The second function runs inside it
        // and destroys the window whose slot is still on the stack, so that slot has to return
        // without using its members.
        comDialogo<frmEditarRotinaTD>([&] { janela->btnAdicionar->click(); },
                                      [&](frmEditarRotinaTD *e) {
                                          // A QPointer becomes null when its object is destroyed,
                                          // which is how the check after the dialog can tell that
                                          // the editor is gone.
                                          editor = e;
                                          janela.reset();
                                      });
        QVERIFY(!janela);
        QVERIFY(editor.isNull());
    }

    void adicionarEditarExcluir()
    {
        frmRotinasAgendadas janela(nullptr, m_conf.get());
        auto *cli = m_cliente.data();
        // The window only emits signals; without these connections no packet would leave. They are
        // made before show(), because showing the window is what sends the three opening requests.
        connect(&janela, &frmRotinasAgendadas::getGrupoMotoristas, cli,
                &tcpClient::getGrupoMotoristas);
        connect(&janela, &frmRotinasAgendadas::getGruposFeriados, cli,
                &tcpClient::getGruposFeriados);
        connect(&janela, &frmRotinasAgendadas::getRotinasAgendadasTD, cli,
                &tcpClient::getRotinasAgendadas);
        connect(&janela, &frmRotinasAgendadas::inserirAtualizaRotinaAgendada, cli,
                &tcpClient::inserirAtualizaRotinaAgendada);
        auto *t = campo<QTableWidget>(&janela, "twRotinas");
        janela.show();
        const QList<Pacote> abertura = pacotes(3);
        QCOMPARE(abertura.size(), 3);
        QCOMPARE(abertura.at(0).codigo, uint16_t(Comando::GetGrupoMotoristas));
        QCOMPARE(abertura.at(1).codigo, uint16_t(Comando::GetGruposFeriados));
        QCOMPARE(abertura.at(2).codigo, uint16_t(Comando::GetRotinasAgendadas));

        // Adding: operation 1 with id 0, the analytic journey options by their request ids.
        comDialogo<frmEditarRotinaTD>([&] { clicar(&janela, "btnAdicionar"); },
                                      [](frmEditarRotinaTD *e) {
                                          preencher(e, QStringLiteral("Nova"));
                                          marcar(e, "cb_csv_ana");
                                          marcar(e, "cb_total_hr_extras_diurnas");
                                          clicar(e, "btnSave");
                                      });
        Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::InserirAtualizaRotinaAgendada));
        QCOMPARE(p.ids.size(), 79);
        // Field 0 is the operation: 1 adds, 2 changes and 3 deletes, as the later packets show.
        // Field 1 is the routine's id, 0 while it is new.
        QCOMPARE(p.valores.value(0), QByteArray(1, '\x01'));
        QCOMPARE(p.U(1), 0u);
        QCOMPARE(p.s(2), QStringLiteral("Nova"));
        // Of the two journey options ticked in the editor one travels here, while the neighbouring
        // field, whose option was left unticked, must be 0.
        QCOMPARE(p.valores.value(40), QByteArray(1, '\x01'));
        QCOMPARE(p.valores.value(41), QByteArray(1, '\x00'));
        QCOMPARE(p.valores.value(73), QByteArray("m"));
        QVERIFY(nadaMais());
        m_resp->responder(QStringLiteral("OK"), QStringLiteral("OK"));
        // The answer is recognised by the ticket of the request. It opens the success box inside
        // this call, hence the answer queued above, and then the window asks for the list again.
        janela.insereAtualizaRotinaAgendadaOK(p.ticket);
        QCOMPARE(m_resp->vistos().value(0).texto,
                 QStringLiteral("Agendamento Adicionado com Sucesso!"));
        QCOMPARE(pacote().codigo, uint16_t(Comando::GetRotinasAgendadas));

        // Plays the server's part: the new routine comes back with its id, 8. It needs a report,
        // because the editor is saved below without a change and would otherwise refuse.
        stRotinaAgendada guardada = rotina(8, QStringLiteral("Nova"));
        guardada.analiticoCsv = 1;
        guardada.jornada[6] = -1;
        janela.getRotinasAgendadasTDok(0, {guardada});
        QTRY_VERIFY(cargaConcluida(&janela));

        // A cancelled editor sends nothing.
        t->setCurrentCell(0, 3);
        comDialogo<frmEditarRotinaTD>([&] { clicar(&janela, "btnEditar"); },
                                      [](frmEditarRotinaTD *e) { clicar(e, "btnCancell"); });
        QVERIFY(nadaMais());
        comDialogo<frmEditarRotinaTD>([&] { clicar(&janela, "btnEditar"); },
                                      [](frmEditarRotinaTD *e) { clicar(e, "btnSave"); });
        p = pacote();
        QCOMPARE(p.valores.value(0), QByteArray(1, '\x02'));
        QCOMPARE(p.U(1), 8u);

        // The button is named by its full text, with the & of its shortcut. Answering no must send
        // nothing; the same question is then answered yes.
        m_resp->responder(QStringLiteral("Remover"), QStringLiteral("&Não"));
        clicar(&janela, "btnExcluir");
        QVERIFY(nadaMais());
        m_resp->responder(QStringLiteral("Remover"), QStringLiteral("&Sim"));
        clicar(&janela, "btnExcluir");
        QCOMPARE(m_resp->vistos().last().texto,
                 QStringLiteral("Deseja excluir o Agendamento: Nova?"));
        p = pacote();
        QCOMPARE(p.valores.value(0), QByteArray(1, '\x03'));
        QCOMPARE(p.U(1), 8u);
        QCOMPARE(p.s(2), QStringLiteral("Nova"));
        // This is -1 read as an unsigned 32-bit number, the value of a DSR day. A deletion carries
        // the routine's other fields too, not just its id and name.
        QCOMPARE(p.U(18), 0xFFFFFFFFu);
        m_resp->responder(QStringLiteral("OK"), QStringLiteral("OK"));
        janela.insereAtualizaRotinaAgendadaOK(p.ticket);
        // The answer brings only the ticket, yet the text is that of a deletion: the window has
        // kept which operation was sent under it.
        QCOMPARE(m_resp->vistos().last().texto,
                 QStringLiteral("Agendamento Excluí\u00addo com Sucesso!"));
        QCOMPARE(pacote().codigo, uint16_t(Comando::GetRotinasAgendadas));

        // Without a row nothing is edited or deleted; others' answers confirm nothing.
        janela.getRotinasAgendadasTDok(0, {});
        clicar(&janela, "btnEditar");
        clicar(&janela, "btnExcluir");
        // This ticket was issued to the test object and not to the window, so the window must
        // neither open a box nor ask for the list again.
        janela.insereAtualizaRotinaAgendadaOK(
            m_conf->novoComando(Comando::InserirAtualizaRotinaAgendada, 1, this));
        QVERIFY(nadaMais());
    }
};

VELTO_REGISTRAR_TESTE(TstRotinasAgendadas)
#include "tst_rotinasagendadas.moc"
