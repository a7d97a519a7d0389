/*
 * The windows run against a loopback peer that never answers by itself: the tests read each
 * request as a packet and call the windows' reply slots by hand, with the ticket taken from that
 * request. The filter opens the list, and the list opens the editor. The editor asks for the
 * absence reasons as it opens, so that packet has to be read before the next one can be checked.
 * Answers to message boxes are queued in m_resp before the click that raises them, and cleanup()
 * requires that none is left over.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmcadausencia.h"
#include "jornada/frmfiltrocadausencia.h"
#include "jornada/frmlistaausencia.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The absences of a driver: the filter that leads to them, the list of one period and the
// editor through which each one is added, changed or deleted.
class TstAusencias : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<RespondedorDialogos> m_resp;

    template <typename T>
    static T *campo(QWidget *w, const char *nome)
    {
        // Gives null unless a descendant has both this name and a type that casts to T, so T has
        // to fit the widget in the form.
        return w->findChild<T *>(QString::fromLatin1(nome));
    }
    static void clicar(QWidget *w, const char *nome)
    {
        // Returns after the slots have run. What the click sent is then ready to be read, and a
        // box it raised has already been answered.
        QTest::mouseClick(campo<QPushButton>(w, nome), Qt::LeftButton);
    }
    static QList<stJustificativa> motivos()
    {
        // Two reasons with codes 4 and 6. The combo puts an entry of its own ahead of them, so
        // index 1 stands for code 4 and index 2 for code 6.
        return {{4, QStringLiteral("Férias")}, {6, QStringLiteral("Atestado")}};
    }
    static stAusencia ausencia(int32_t id, const QString &motivo, const QDate &de, const QDate &ate)
    {
        stAusencia a;
        a.id = id;
        a.justificativa = motivo;
        a.dataInicial = de;
        a.dataFinal = ate;
        return a;
    }

    // Confirms the editor and returns the text of the box it raised, empty when none.
    QString confirmar(QWidget *e, const QString &titulo = QString(),
                      const QString &botao = QStringLiteral("OK"))
    {
        // The box is modal and runs inside the click, so its answer must be queued first. An empty
        // title queues nothing, for confirmations that should raise no box.
        if (!titulo.isEmpty())
            m_resp->responder(titulo, botao);
        // The count before the click tells a new box from earlier ones; without it, a silent
        // confirmation would return the text of the previous box.
        const int antes = m_resp->vistos().size();
        clicar(e, "btnOK");
        return m_resp->vistos().size() > antes ? m_resp->vistos().last().texto : QString();
    }

    // The ticket of the reasons' request the editor sent as it opened.
    uint16_t pedidoDeMotivos()
    {
        const Pacote p = pacote();
        // QCOMPARE returns without a value when it fails, which a function returning uint16_t does
        // not allow. The lambda takes that return: the test is marked as failed and the ticket is
        // still handed back.
        [&] { QCOMPARE(p.codigo, uint16_t(Comando::GetJustificativasAusencia)); }();
        return p.ticket;
    }

private slots:
    void init()
    {
        // Comes first because the connections and drivers below need the client and configuration
        // it sets up.
        iniciar();
        m_resp = std::make_unique<RespondedorDialogos>();
        auto *c = m_cliente.data();
        // The windows here are given only the configuration, so it is the configuration's signals
        // that are wired to the client. Without them no packet would leave.
        connect(m_conf.get(), &cliConf::getJustificativasAusencia, c,
                &tcpClient::getJustificativasAusencia);
        connect(m_conf.get(), &cliConf::salvarEditarExcluirAusencia, c,
                &tcpClient::salvarEditarExcluirAusencia);
        connect(m_conf.get(), &cliConf::getAusencias, c, &tcpClient::getAusencias);
        // Bruno goes in before Ana on purpose of order: the filter test expects Ana at index 1, so
        // the combo cannot simply follow insertion.
        m_conf->insMotorista(7, QStringLiteral("Bruno"), QString(), QString(), QString(), QString(),
                             QString(), 4, 0, 0, QString(), QString(), QString());
        m_conf->insMotorista(8, QStringLiteral("Ana"), QString(), QString(), QString(), QString(),
                             QString(), 4, 0, 0, QStringLiteral("2024-01-01"), QString(),
                             QString());
    }

    void cleanup()
    {
        // A queued answer that was not used means an expected box never appeared, and that fails
        // the test.
        QCOMPARE(m_resp->pendentes(), 0);
        m_resp.reset();
        encerrarCliente();
    }

    // --- the editor

    void insercaoDiasInteirosComAOperacaoPorUltimo()
    {
        const QDate dia(2024, 3, 5);
        // The arguments after the configuration are the absence id (0 for a new one), its reason,
        // the operation, the driver and the period searched. The operation is 1 to add, 2 to
        // change and 3 to delete, and it travels as parameter 5.
        frmCadAusencia e(nullptr, m_conf.get(), 0, QString(), 1, 7, dia, dia);
        const uint16_t ticket = pedidoDeMotivos();
        QCOMPARE(campo<QPushButton>(&e, "btnOK")->text(), QStringLiteral("Adicionar"));
        // When adding, the start date is a week before today and not the period passed to the
        // constructor.
        QCOMPARE(campo<QDateTimeEdit>(&e, "dtInicial")->date(), QDate::currentDate().addDays(-7));
        // No reason can be chosen yet, so the confirmation is refused. Nothing is sent either: the
        // next packet read in this test is the final save.
        QCOMPARE(confirmar(&e, QStringLiteral("Campo deve ser informado")),
                 QStringLiteral("Tipo de Ausência deve ser informado!"));
        e.getJustificativasAusenciaOk(ticket, motivos());
        // A second list replaces the first.
        e.getJustificativasAusenciaOk(ticket, motivos());
        auto *motivo = campo<QComboBox>(&e, "cbAusencia");
        QCOMPARE(motivo->count(), 3);
        // Index 2 is "Atestado", so the packet must carry its code 6 and not the index.
        motivo->setCurrentIndex(2);
        campo<QDateTimeEdit>(&e, "dtInicial")->setDate(dia);
        // One day short, 4 March against 5 March, is refused. Equal dates are accepted below as an
        // absence of one day.
        campo<QDateTimeEdit>(&e, "dtFinal")->setDate(dia.addDays(-1));
        QCOMPARE(confirmar(&e, QStringLiteral("Alerta")),
                 QStringLiteral("Data final menor que data inicial!"));
        campo<QDateTimeEdit>(&e, "dtFinal")->setDate(dia);
        QCOMPARE(confirmar(&e), QString());
        QCOMPARE(e.result(), int(QDialog::Accepted));
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::SalvarEditarExcluirAusencia));
        // The order matters as well as the set: the list keeps the ids as they were written, with
        // the operation last.
        QCOMPARE(p.ids, (QList<uint8_t>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(p.U(0), 0u);
        QCOMPARE(p.U(1), 7u);
        QCOMPARE(p.U(2), 6u);
        // Only the day is picked. The start is sent at 00:00:00 and the end at 23:59:59, so both
        // days are covered whole.
        QCOMPARE(p.s(3), QStringLiteral("2024-03-05 00:00:00"));
        QCOMPARE(p.s(4), QStringLiteral("2024-03-05 23:59:59"));
        QCOMPARE(p.U(5), 1u);
    }

    void alterarForaDoIntervaloPergunta()
    {
        frmCadAusencia e(nullptr, m_conf.get(), 12, QStringLiteral("Férias"), 2, 7,
                         QDate(2024, 3, 5), QDate(2024, 3, 8));
        // The editor received its reason as text, and the entry can only be selected once the list
        // that holds it arrives.
        e.getJustificativasAusenciaOk(pedidoDeMotivos(), motivos());
        QCOMPARE(campo<QComboBox>(&e, "cbAusencia")->currentText(), QStringLiteral("Férias"));
        QCOMPARE(campo<QPushButton>(&e, "btnOK")->text(), QStringLiteral("Alterar"));
        // One day before the searched period, which starts on 5 March, so the editor asks before
        // saving.
        campo<QDateTimeEdit>(&e, "dtInicial")->setDate(QDate(2024, 3, 4));
        // Answering no leaves the editor open with nothing sent, so the same confirmation can be
        // repeated and answered yes.
        confirmar(&e, QStringLiteral("Data fora do intervalo de busca!"), QStringLiteral("&Não"));
        QVERIFY(nadaMais());
        confirmar(&e, QStringLiteral("Data fora do intervalo de busca!"), QStringLiteral("&Sim"));
        const Pacote p = pacote();
        QCOMPARE(p.U(0), 12u);
        // "Férias" was found in the list by its text and goes out as its code, 4.
        QCOMPARE(p.U(2), 4u);
        QCOMPARE(p.U(5), 2u);
    }

    void excluirSemMotivoConhecido()
    {
        // This reason is in neither entry of the list. The combo then stays at index 0 and the
        // deletion goes out with reason 0, without the refusal that adding gives when no reason is
        // chosen.
        frmCadAusencia e(nullptr, m_conf.get(), 12, QStringLiteral("Motivo antigo"), 3, 7,
                         QDate(2024, 3, 5), QDate(2024, 3, 8));
        e.getJustificativasAusenciaOk(pedidoDeMotivos(), motivos());
        QVERIFY(!campo<QComboBox>(&e, "cbAusencia")->isEnabled());
        QVERIFY(!campo<QDateTimeEdit>(&e, "dtInicial")->isEnabled());
        QCOMPARE(campo<QComboBox>(&e, "cbAusencia")->currentIndex(), 0);
        QCOMPARE(confirmar(&e), QString());
        const Pacote p = pacote();
        QCOMPARE(p.U(0), 12u);
        QCOMPARE(p.U(2), 0u);
        QCOMPARE(p.U(5), 3u);
    }

    void cancelarNadaEnvia()
    {
        frmCadAusencia e(nullptr, m_conf.get(), 0, QString(), 1, 7, QDate(2024, 3, 5),
                         QDate(2024, 3, 8));
        // The ticket is not needed, but the packet has to be taken out, or nadaMais() would find
        // it below.
        pedidoDeMotivos();
        clicar(&e, "btnFechar");
        QCOMPARE(e.result(), int(QDialog::Rejected));
        QVERIFY(nadaMais());
    }

    // --- the filter

    void filtro_data()
    {
        // Qt Test pairs this with filtro() by the _data suffix and runs that test once for each
        // row, with init() and cleanup() around each run.
        QTest::addColumn<int>("motorista");
        QTest::addColumn<QDate>("de");
        QTest::addColumn<QDate>("ate");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem motorista")
            << 0 << QDate(2025, 1, 1) << QDate(2025, 1, 2) << "Campo deve ser informado"
            << "Motorista deve ser informado!";
        QTest::newRow("início depois do fim")
            << 7 << QDate(2025, 2, 3) << QDate(2025, 1, 1) << "Campo inválido"
            << "Data inicial maior que final!";
        // 1 January plus 31 days is 1 February, so 2 February is 32 days away and just over the
        // limit. The next test uses 1 February and passes.
        QTest::newRow("32 dias") << 7 << QDate(2025, 1, 1) << QDate(2025, 2, 2) << "Campo inválido"
                                 << "Intervalo deve ter no máximo 31 dias!";
    }

    void filtro()
    {
        QFETCH(int, motorista);
        QFETCH(QDate, de);
        QFETCH(QDate, ate);
        QFETCH(QString, titulo);
        frmFiltroCadAusencia f(nullptr, m_conf.get());
        auto *motoristas = campo<QComboBox>(&f, "cbMotorista");
        QCOMPARE(motoristas->currentText(), QStringLiteral("Selecione..."));
        // The prompt and the two drivers. Ana was inserted last and still comes first, so the
        // names are sorted.
        QCOMPARE(motoristas->count(), 3);
        QCOMPARE(motoristas->itemText(1), QStringLiteral("Ana"));
        QCOMPARE(campo<QDateTimeEdit>(&f, "dtInicio")->date(), QDate::currentDate().addDays(-7));
        // The combo stores the driver ids as text, so 7 is looked up as "7". Driver 0 leaves the
        // prompt selected, which is the case without a driver.
        if (motorista)
            motoristas->setCurrentIndex(motoristas->findData(QString::number(motorista)));
        campo<QDateTimeEdit>(&f, "dtInicio")->setDate(de);
        campo<QDateTimeEdit>(&f, "dtFinal")->setDate(ate);
        // Compares with the "texto" column of the current row and reports the row's name on
        // failure.
        QTEST(confirmar(&f, titulo), "texto");
        QVERIFY(nadaMais());
    }

    void filtroAbreAListaDoMotorista()
    {
        frmFiltroCadAusencia f(nullptr, m_conf.get());
        auto *motoristas = campo<QComboBox>(&f, "cbMotorista");
        motoristas->setCurrentIndex(motoristas->findData(QStringLiteral("7")));
        campo<QDateTimeEdit>(&f, "dtInicio")->setDate(QDate(2025, 1, 1));
        campo<QDateTimeEdit>(&f, "dtFinal")->setDate(QDate(2025, 2, 1));
        QString titulo;
        comDialogo<frmListaAusencia>([&] { clicar(&f, "btnOK"); },
                                     [&](frmListaAusencia *l) {
                                         // Copied while the list is open, since it is modal and is
                                         // handed to the test only inside this step.
                                         titulo = campo<QLabel>(l, "lbTitulo")->text();
                                         l->reject();
                                     });
        // In the session's language (pt_BR here), whatever the machine's.
        QCOMPARE(titulo, QStringLiteral("Bruno de 01/01/2025 até 01/02/2025"));
        // The request left while the dialog was open and waited in the loopback, so it can be read
        // after the dialog has closed.
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::GetAusencias));
        QCOMPARE(p.U(0), 7u);
        QCOMPARE(p.s(1), QStringLiteral("2025-01-01 00:00:00"));
        QCOMPARE(p.s(2), QStringLiteral("2025-02-01 23:59:59"));
    }

    // --- the list

    void listaSoDoSeuPedidoEEdicaoPelaLinha()
    {
        frmListaAusencia lista(nullptr, 7, QDate(2025, 1, 1), QDate(2025, 1, 31),
                               QStringLiteral("Bruno"), m_conf.get());
        // The list sends its request from the constructor: it is never shown in this test.
        const Pacote pedido = pacote();
        QCOMPARE(pedido.codigo, uint16_t(Comando::GetAusencias));
        auto *t = campo<QTableWidget>(&lista, "lstAusencia");
        const QList<stAusencia> registros{
            ausencia(31, QStringLiteral("Férias"), QDate(2025, 1, 2), QDate(2025, 1, 10)),
            ausencia(32, QStringLiteral("Atestado"), QDate(2025, 1, 20), QDate(2025, 1, 21))};
        // A fresh ticket for the same command stands for an answer to someone else's request. The
        // list must ignore it and stay at 0 rows, then take the same records under its own ticket.
        lista.getAusenciaOk(m_conf->novoComando(Comando::GetAusencias, QVariant(), this),
                            registros);
        QCOMPARE(t->rowCount(), 0);
        lista.getAusenciaOk(pedido.ticket, registros);
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->item(1, 0)->text(), QStringLiteral("Atestado"));
        QCOMPARE(t->item(1, 1)->text(), QStringLiteral("20/01/2025"));
        // The absence id is kept in the UserRole of the third column's item, whichever cell of the
        // row is current.
        QCOMPARE(t->item(1, 2)->data(Qt::UserRole).toInt(), 32);

        m_resp->responder(QStringLiteral("Editar Ausência"), QStringLiteral("OK"));
        clicar(&lista, "btnEditar");
        QCOMPARE(m_resp->vistos().value(0).texto, QStringLiteral("Favor selecione uma ausência"));
        QVERIFY(nadaMais());

        // The last cell of the second row clicked first: the row is what counts.
        t->setCurrentCell(1, 2);
        comDialogo<frmCadAusencia>([&] { clicar(&lista, "btnExcluir"); },
                                   [](frmCadAusencia *e) {
                                       // 20 January is the start of the second record, which shows
                                       // that the editor was opened on the selected row. A failure
                                       // here only leaves the lambda; comDialogo then closes the
                                       // editor.
                                       QCOMPARE(campo<QDateTimeEdit>(e, "dtInicial")->date(),
                                                QDate(2025, 1, 20));
                                       clicar(e, "btnOK");
                                   });
        // The order is the reasons asked by the editor, the deletion of absence 32, and the list
        // asked for again. Fewer packets may come back, so the size is checked before any is read.
        const QList<Pacote> p = pacotes(3);
        QCOMPARE(p.size(), 3);
        QCOMPARE(p.at(0).codigo, uint16_t(Comando::GetJustificativasAusencia));
        QCOMPARE(p.at(1).codigo, uint16_t(Comando::SalvarEditarExcluirAusencia));
        QCOMPARE(p.at(1).U(0), 32u);
        QCOMPARE(p.at(1).U(5), 3u);
        QCOMPARE(p.at(2).codigo, uint16_t(Comando::GetAusencias));

        // Cancelling the editor still asks for the list again.
        comDialogo<frmCadAusencia>([&] { clicar(&lista, "btnAdicionar"); },
                                   [](frmCadAusencia *e) { clicar(e, "btnFechar"); });
        // The first packet is the editor's request for reasons, so the reload is the second.
        const QList<Pacote> q = pacotes(2);
        QCOMPARE(q.size(), 2);
        QCOMPARE(q.at(1).codigo, uint16_t(Comando::GetAusencias));
    }
};

VELTO_REGISTRAR_TESTE(TstAusencias)
#include "tst_ausencias.moc"
