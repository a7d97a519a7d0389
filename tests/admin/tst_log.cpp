/*
 * Checks which filters the log dialog shows for a log number and which report request it sends. A
 * request takes two steps: OK emits report(), then reportOk() receives a confirmation command and
 * the connection, and only then does the request leave. The tests stand between those steps and
 * create the confirmation with novoComando(). What was sent is read either as bytes at the other
 * end of the loopback or from the command stored in m_conf.
 */
#include "admin/frmlog.h"
#include "comum/comando.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The server log viewer: the filters each log shows and sends, and the report request that
// leaves on the connection the main window attached.
class TesteLog : public QObject, private ClienteLoopback
{
    Q_OBJECT

private:
    // The log number travels as the action's data. The action dies on return, so the dialog has to
    // take the number during the call.
    void mostrar(uint32_t log)
    {
        QAction acao(QStringLiteral("log"));
        acao.setData(log);
        m_dialogo->mostrar(&acao);
    }

    void periodoFixo()
    {
        m_dialogo->dtedtDataInicial->setDateTime(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        m_dialogo->dtedtDataFinal->setDateTime(QDateTime(QDate(2024, 3, 2), QTime(10, 0, 5)));
    }

    // Confirms and attaches: the ticket of the report request, or -1 when nothing left.
    int confirmarEAnexar()
    {
        QSignalSpy pedido(m_dialogo.get(), &frmLog::report);
        m_dialogo->btnOk->click();
        // -2 tells an OK that did not emit exactly one report() apart from -1, where it did but no
        // request followed.
        if (pedido.count() != 1)
            return -2;
        const int antes = m_conf->quantidadeComandos();
        // The confirmation made here takes the first new ticket and the request the next. With 4
        // commands before, the confirmation is 4, the request 5 and the count 6, so 5 is returned;
        // a count of 5 means that no request was made and gives -1.
        m_dialogo->reportOk(m_conf->novoComando(85, QVariant(), m_dialogo.get()), m_cliente);
        return m_conf->quantidadeComandos() > antes + 1 ? antes + 1 : -1;
    }

    // The fourth stored parameter holds the values as text, in sending order. value(3) leads to an
    // empty list when it is absent.
    QStringList valoresEnviados(int ticket) const
    {
        return m_conf->getComando(uint16_t(ticket)).parametros.toList().value(3).toStringList();
    }

private slots:
    void init()
    {
        iniciarCliente();
        m_dialogo = std::make_unique<frmLog>(nullptr, m_conf.get());
    }

    void cleanup()
    {
        m_dialogo.reset();
        encerrarCliente();
    }

    void filtrosDeCadaLog_data()
    {
        QTest::addColumn<uint>("log");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("veiculo");
        QTest::addColumn<bool>("acao");
        QTest::newRow("46") << 46u << "Log de associação de Grupos de veículos" << true << false;
        QTest::newRow("27") << 27u << "Log de associação de veículos" << true << false;
        QTest::newRow("30") << 30u
                            << "Log de configuração de restrição de condição e ação de alerta e "
                               "ação embarcada"
                            << false << false;
        QTest::newRow("28") << 28u << "Log de erro ao embarcar ação embarcada QZT" << true << true;
        QTest::newRow("29") << 29u << "Log de tempo de expiração de comando GPRS e satelital"
                            << false << false;
    }

    void filtrosDeCadaLog()
    {
        QFETCH(uint, log);
        QFETCH(bool, veiculo);
        QFETCH(bool, acao);
        QSignalSpy logins(m_dialogo.get(), &frmLog::getLogins);
        QSignalSpy acoes(m_dialogo.get(), &frmLog::getAcaoEmbarcadaKRV410);
        // Differs from 10, so the check below shows that opening the dialog sets the quantity
        // back.
        m_dialogo->spbQuantidade->setValue(50);
        mostrar(log);
        QVERIFY(m_dialogo->isVisible());
        QTEST(m_dialogo->windowTitle(), "titulo");
        QCOMPARE(!m_dialogo->cmbVeiculo->isHidden(), veiculo);
        QCOMPARE(!m_dialogo->cmbAcaoEmbarcadaQZT->isHidden(), acao);
        QVERIFY(m_dialogo->cmbLogin->isHidden());
        QCOMPARE(m_dialogo->spbQuantidade->value(), 10);
        QVERIFY(m_dialogo->width() >= 770);
        // Opening asks for the logins once although cmbLogin stays hidden in these logs; the
        // action list is asked for only where its filter shows.
        QCOMPARE(logins.count(), 1);
        QCOMPARE(acoes.count(), acao ? 1 : 0);
        QCOMPARE(m_dialogo->cmbVeiculo->itemData(0).toString(), QStringLiteral("%"));
    }

    // Log 29 with the default filters: the two dates and the quantity on the connection the
    // confirmation came from.
    void log29NaConexaoAnexada()
    {
        mostrar(29);
        periodoFixo();
        // Takes what has already arrived, so that the bytes read below begin with the report
        // request.
        m_par->tomar();
        const int ticket = confirmarEAnexar();
        QVERIFY(ticket >= 0);
        // Numbers go low byte first: 1D 00 00 00 is 29, the log shown, and 13 00 is 19, the length
        // of the date text after it. Only this beginning of the packet is compared.
        const QByteArray inicio
            = hexa("43 7C 00") + le(uint16_t(ticket), 2)
              + hexa("0A 00 04 00 1D 00 00 00 01 04 00 00 00 00 00 02 01 00 01 03 13 00")
              + QByteArray("01/03/2024 10:00:00") + hexa("04 13 00")
              + QByteArray("02/03/2024 10:00:05") + hexa("05 02 00") + QByteArray("10");
        QCOMPARE(comoHexa(m_par->receber(inicio.size()).left(inicio.size())), comoHexa(inicio));
        const QVariantList guardados = m_conf->getComando(uint16_t(ticket)).parametros.toList();
        QCOMPARE(guardados.value(2).toString(), QStringLiteral("sssUsss"));
        QVERIFY(!m_dialogo->isVisible());
        QCOMPARE(m_dialogo->tipoLog(), 0u);
    }

    // Filters hidden, or whose list has not come, ask for everything.
    void filtrosEscondidosOuNaoCarregados_data()
    {
        QTest::addColumn<uint>("log");
        QTest::addColumn<QStringList>("filtros");
        QTest::newRow("27") << 27u << QStringList{"%", "%"};
        QTest::newRow("28") << 28u << QStringList{"%", "%"};
        QTest::newRow("46") << 46u << QStringList{"%", "%"};
        QTest::newRow("30") << 30u << QStringList{};
    }

    void filtrosEscondidosOuNaoCarregados()
    {
        QFETCH(uint, log);
        QFETCH(QStringList, filtros);
        mostrar(log);
        periodoFixo();
        const int ticket = confirmarEAnexar();
        QVERIFY(ticket >= 0);
        // The filters sit between the dates and the quantity: log 27 gives five values, log 30
        // only three.
        const QStringList esperado = QStringList{"01/03/2024 10:00:00", "02/03/2024 10:00:05"}
                                     + filtros + QStringList{"10"};
        QCOMPARE(valoresEnviados(ticket), esperado);
    }

    void inicioDepoisDoFimRecusado()
    {
        mostrar(29);
        m_dialogo->dtedtDataInicial->setDateTime(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 1)));
        m_dialogo->dtedtDataFinal->setDateTime(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)));
        QSignalSpy pedido(m_dialogo.get(), &frmLog::report);
        RespondedorDialogos respondedor;
        // The answer is queued before the click, because the warning has to be answered while
        // click() is still running.
        respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));
        m_dialogo->btnOk->click();
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("A data inicial deverá ser inferior a data final!"));
        QCOMPARE(pedido.count(), 0);
        QVERIFY(m_dialogo->isVisible());

        // Equal times pass; the refusal above was for a start one second after the end.
        m_dialogo->dtedtDataInicial->setDateTime(m_dialogo->dtedtDataFinal->dateTime());
        m_dialogo->btnOk->click();
        QCOMPARE(pedido.count(), 1);
    }

    // A confirmation that arrives after cancelling has no log to ask for.
    void confirmacaoTardiaIgnorada()
    {
        mostrar(29);
        QSignalSpy pedido(m_dialogo.get(), &frmLog::report);
        m_dialogo->btnOk->click();
        QCOMPARE(pedido.count(), 1);
        m_dialogo->btnCancelar->click();
        QCOMPARE(m_dialogo->tipoLog(), 0u);
        const int antes = m_conf->quantidadeComandos();
        m_dialogo->reportOk(m_conf->novoComando(85, QVariant(), m_dialogo.get()), m_cliente);
        // The one extra command is the confirmation created in the call above, so no request was
        // added.
        QCOMPARE(m_conf->quantidadeComandos(), antes + 1);
    }

    void respostasDeOutrosIgnoradas()
    {
        mostrar(27);
        QObject outro;
        // The third argument of novoComando() ties the command to an object. An answer tied to
        // another object leaves the list as it was, with one entry that has no data.
        m_dialogo->getLoginsOk(m_conf->novoComando(62, QVariant(), &outro));
        QCOMPARE(m_dialogo->cmbLogin->count(), 1);
        QVERIFY(!m_dialogo->cmbLogin->itemData(0).isValid());
        m_dialogo->getLoginsOk(m_conf->novoComando(62, QVariant(), m_dialogo.get()));
        QCOMPARE(m_dialogo->cmbLogin->itemData(0).toString(), QStringLiteral("%"));
        const int antes = m_conf->quantidadeComandos();
        m_dialogo->reportOk(m_conf->novoComando(85, QVariant(), &outro), m_cliente);
        QCOMPARE(m_conf->quantidadeComandos(), antes + 1);
        QVERIFY(m_dialogo->isVisible());
    }

private:
    std::unique_ptr<frmLog> m_dialogo;
};

VELTO_REGISTRAR_TESTE(TesteLog)
#include "tst_log.moc"
