/*
 * Drives frmFiltroAjusteTempoDirecao through its child widgets, with a client whose requests can
 * be read back as packets. A test puts drivers and driving-time types into the store behind
 * m_conf, opens the filter, sets the widgets and then looks at the list, at the message boxes
 * recorded by m_resp or at the maintenance window that opens. The connections made in init() must
 * stand before abrir(), because the filter's requests go out on opening. The responder is built
 * anew for every test, so its record of boxes starts empty.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmfiltroajustetempodirecao.h"
#include "jornada/frmmanutencaoponto.h"
#include "suporte/respondedordialogos.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplashScreen>
#include <QTest>

// The time-clock maintenance filter: it asks for the lists the maintenance needs, waits for
// the store without blocking, and opens the maintenance only for a driver and a short period.
class TstFiltroManutencaoPonto : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<frmFiltroAjusteTempoDirecao> m_filtro;
    std::unique_ptr<RespondedorDialogos> m_resp;

    // Looks a child up by object name and type. findChild gives null when either does not match,
    // so the names used in the tests have to follow those in the form.
    template <typename T>
    T *campo(const char *nome)
    {
        return m_filtro->findChild<T *>(QString::fromLatin1(nome));
    }
    QListWidget *lista() { return campo<QListWidget>("lstwMotorista"); }

    // Fills in little more than the id, the name and the invalidation date. A driver with that
    // date empty is listed as active; a filled one keeps the driver out, as with "Carlos" below.
    void motorista(uint32_t id, const QString &nome, const QString &invalidacao = QString())
    {
        m_conf->insMotorista(id, nome, QString(), QString(), QString(), QString(), QString(), 4, 0,
                             0, invalidacao, QString(), QString());
    }
    // Drivers alone do not end the filter's wait, so a test that wants it ready calls this as well
    // as motorista().
    void tipos() { m_conf->insTipoTempoDirecao(QStringLiteral("1"), QStringLiteral("Direção")); }

    // Builds the filter without showing it, which is enough for its requests to go out and its
    // wait for the lists to begin.
    void abrir()
    {
        m_filtro = std::make_unique<frmFiltroAjusteTempoDirecao>(nullptr, m_conf.get());
    }

    // MatchExactly tells "ABC" from "aBc", and the search also reaches rows hidden by the name
    // filter. A failed QCOMPARE returns from this helper alone, not from the test that called it.
    void selecionar(const QString &nome)
    {
        const auto achados = lista()->findItems(nome, Qt::MatchExactly);
        QCOMPARE(achados.size(), 1);
        lista()->setCurrentItem(achados.first());
    }

    // Sets both ends as given, so a test can put the start after the end and leave the refusal to
    // the OK button.
    void periodo(const QDateTime &inicio, const QDateTime &fim)
    {
        campo<QDateTimeEdit>("dtDataInicio")->setDateTime(inicio);
        campo<QDateTimeEdit>("dtDataFim")->setDateTime(fim);
    }

    // The click is handled before this returns, so the answer to a message box it raises has to be
    // armed first.
    void ok() { QTest::mouseClick(campo<QPushButton>("btnOK"), Qt::LeftButton); }

private slots:
    // A top-level widget takes the default locale, so this is set before the first filter exists.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void init()
    {
        // Goes first: the connections below need both m_conf and m_cliente.
        iniciar();
        m_resp = std::make_unique<RespondedorDialogos>();
        QObject::connect(m_conf.get(), &cliConf::carregarJustificativas, m_cliente.data(),
                         &tcpClient::carregarJustificativas);
        // The signal is overloaded, and qOverload picks the form that takes a QObject pointer.
        QObject::connect(m_conf.get(), qOverload<QObject *>(&cliConf::getTiposTempoDirecao),
                         m_cliente.data(), &tcpClient::getTiposTempoDirecao);
    }

    void cleanup()
    {
        // The filter was handed a bare pointer to m_conf, so it goes before the client is shut
        // down.
        m_filtro.reset();
        m_resp.reset();
        encerrarCliente();
    }

    void pedeJustificativasETiposEMostraMotoristasAtivos()
    {
        motorista(7, QStringLiteral("Bruno"));
        motorista(3, QStringLiteral("ana"));
        motorista(5, QStringLiteral("Carlos"), QStringLiteral("2024-01-01 00:00:00"));
        tipos();
        abrir();
        const QList<Pacote> pedidos = pacotes(2);
        QCOMPARE(pedidos.size(), 2);
        QCOMPARE(pedidos.at(0).codigo, uint16_t(Comando::CarregarJustificativas));
        QCOMPARE(pedidos.at(1).codigo, uint16_t(Comando::GetTiposTempoDirecao));
        QVERIFY(nadaMais());
        QVERIFY(!m_filtro->carregando());
        QCOMPARE(m_filtro->windowTitle(), QStringLiteral("Manutenção de Ponto"));
        // "ana" ahead of "Bruno" shows an order that ignores case: by character code "B" (66)
        // would come before "a" (97). "Carlos" is left out by his invalidation date.
        QCOMPARE(itensVisiveis(lista()), (QStringList{"ana", "Bruno"}));
        // The id travels with the row: "Bruno" was put into the store first, yet sorted to row 1
        // he still carries 7.
        QCOMPARE(lista()->item(1)->data(Qt::UserRole).toString(), QStringLiteral("7"));
    }

    void periodoPadraoVaiDeSeteDiasAtrasAteHoje()
    {
        motorista(7, QStringLiteral("Bruno"));
        tipos();
        abrir();
        const QDate hoje = QDate::currentDate();
        QCOMPARE(campo<QDateTimeEdit>("dtDataInicio")->dateTime(),
                 QDateTime(hoje.addDays(-7), QTime(0, 0)));
        QCOMPARE(campo<QDateTimeEdit>("dtDataFim")->dateTime(), QDateTime(hoje, QTime(23, 59, 59)));
        // A fixed moment gives a result across a month end: seven days back from 5 March 2024 is
        // 27 February, as that February has 29 days. The time 14:30:12 gives way to the start of
        // the first day and the end of the last.
        m_filtro->definirPeriodoPadrao(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 12)));
        QCOMPARE(campo<QDateTimeEdit>("dtDataInicio")->dateTime(),
                 QDateTime(QDate(2024, 2, 27), QTime(0, 0)));
        QCOMPARE(campo<QDateTimeEdit>("dtDataFim")->dateTime(),
                 QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59)));
    }

    void esperaAsListasSemBloquear()
    {
        abrir();
        QVERIFY(m_filtro->carregando());
        // isHidden() speaks of the widget itself, so it is of use even while the window has not
        // been shown, when isVisible() is false for its children.
        QVERIFY(m_filtro->findChild<QWidget *>(QStringLiteral("widget"))->isHidden());
        motorista(7, QStringLiteral("Bruno"));
        // Gives the filter a turn with a driver in the store and no types yet: one list alone must
        // not end the wait.
        QCoreApplication::processEvents();
        QVERIFY(m_filtro->carregando());
        tipos();
        QTRY_VERIFY(!m_filtro->carregando());
        QVERIFY(!m_filtro->findChild<QWidget *>(QStringLiteral("widget"))->isHidden());
        QVERIFY(campo<QLabel>("lblAviso")->isHidden());
        QCOMPARE(itensVisiveis(lista()), QStringList{"Bruno"});
    }

    void esperaTemFimEAvisa()
    {
        // A customer without active drivers: the dialog is shown all the same, empty, saying so.
        tipos();
        abrir();
        // With a limit of zero the wait runs out without the test sitting through the usual one.
        m_filtro->setEsperaMaxima(0);
        QTRY_VERIFY(!m_filtro->carregando());
        QVERIFY(!campo<QLabel>("lblAviso")->isHidden());
        QVERIFY(!campo<QLabel>("lblAviso")->text().isEmpty());
        QCOMPARE(lista()->count(), 0);
        QVERIFY(m_filtro->findChildren<QSplashScreen *>().isEmpty());
    }

    void filtroPorNomeIgnoraCaixa()
    {
        uint32_t id = 1;
        for (const auto &nome : {"ABC", "Xabcx", "Zeca", "aBc"})
            motorista(id++, QString::fromLatin1(nome));
        tipos();
        abrir();
        // Chosen before the filter text is set: "Zeca" does not contain "abc", so its row is
        // hidden while it is the current one, and it must stay current.
        selecionar(QStringLiteral("Zeca"));
        campo<QLineEdit>("filtroMotorista")->setText(QStringLiteral("abc"));
        QCOMPARE(itensVisiveis(lista()), (QStringList{"ABC", "aBc", "Xabcx"}));
        QCOMPARE(lista()->currentItem()->text(), QStringLiteral("Zeca"));
        campo<QLineEdit>("filtroMotorista")->clear();
        QCOMPARE(itensVisiveis(lista()).size(), 4);
    }

    void validacao_data()
    {
        QTest::addColumn<bool>("escolher");
        QTest::addColumn<QDateTime>("inicio");
        QTest::addColumn<QDateTime>("fim");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("foco");
        // Each row breaks one rule and keeps the others. The first has its start equal to its end,
        // a period that is accepted once a driver is chosen.
        const QDateTime jan1(QDate(2024, 1, 1), QTime(0, 0));
        QTest::newRow("sem motorista") << false << jan1 << jan1 << "Campo deve ser informado"
                                       << "Motorista deve ser informado!"
                                       << "lstwMotorista";
        QTest::newRow("inicio depois do fim") << true << jan1.addSecs(1) << jan1 << "Campo inválido"
                                              << "Data inicial maior que final!"
                                              << "dtDataInicio";
        // 1 January plus 31 days is 1 February, so 2 February makes 32, one over the limit.
        QTest::newRow("32 dias") << true << jan1 << QDateTime(QDate(2024, 2, 2), QTime(0, 0))
                                 << "Campo inválido"
                                 << "Intervalo deve ter no máximo 31 dias!"
                                 << "dtDataInicio";
    }

    void validacao()
    {
        QFETCH(bool, escolher);
        QFETCH(QDateTime, inicio);
        QFETCH(QDateTime, fim);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QFETCH(QString, foco);
        motorista(7, QStringLiteral("Bruno"));
        tipos();
        abrir();
        m_filtro->show();
        // The window has to be on screen, because the last check expects it to be still visible
        // after the refusal.
        QVERIFY(QTest::qWaitForWindowExposed(m_filtro.get()));
        if (escolher)
            selecionar(QStringLiteral("Bruno"));
        periodo(inicio, fim);
        m_resp->responder(titulo, QStringLiteral("Ok"));
        ok();
        QCOMPARE(m_resp->pendentes(), 0);
        QCOMPARE(m_resp->vistos().size(), 1);
        QCOMPARE(m_resp->vistos().first().texto, texto);
        // Guards the dereference in the next line. The focus must land on the field the user has
        // to correct.
        QVERIFY(m_filtro->focusWidget());
        QCOMPARE(m_filtro->focusWidget()->objectName(), foco);
        QVERIFY(m_filtro->findChildren<frmManutencaoPonto *>().isEmpty());
        QVERIFY(m_filtro->isVisible());
    }

    void abreManutencaoDoMotoristaEscolhido_data()
    {
        QTest::addColumn<QDateTime>("inicio");
        QTest::addColumn<QDateTime>("fim");
        const QDateTime jan1(QDate(2024, 1, 1), QTime(0, 0));
        // 1 January to 1 February is 31 days, and 23:59 does not push it over the limit, although
        // nearly 32 times 24 hours lie between the two.
        QTest::newRow("31 dias") << jan1 << QDateTime(QDate(2024, 2, 1), QTime(23, 59));
        // A period of no length is accepted; with the start one second later validacao() expects a
        // refusal.
        QTest::newRow("inicio igual ao fim") << jan1 << jan1;
    }

    void abreManutencaoDoMotoristaEscolhido()
    {
        QFETCH(QDateTime, inicio);
        QFETCH(QDateTime, fim);
        motorista(7, QStringLiteral("Bruno"));
        // 3000000000 lies above 2147483647, the largest signed 32-bit value, so an id that passed
        // through an int on its way would come out wrong.
        motorista(3000000000u, QStringLiteral("Dario"));
        tipos();
        abrir();
        selecionar(QStringLiteral("Dario"));
        // Hidden by the name filter, still the chosen one.
        campo<QLineEdit>("filtroMotorista")->setText(QStringLiteral("bru"));
        periodo(inicio, fim);
        // The second round shows that the filter can open the maintenance again with the same
        // choice after the first window was closed.
        for (int vez = 1; vez <= 2; ++vez) {
            comDialogo<frmManutencaoPonto>([this] { ok(); },
                                           [&](frmManutencaoPonto *janela) {
                                               QCOMPARE(janela->parent(), m_filtro.get());
                                               QCOMPARE(janela->motorista(), 3000000000u);
                                               QCOMPARE(janela->nomeMotorista(), "Dario");
                                               QCOMPARE(janela->inicio(), inicio);
                                               QCOMPARE(janela->fim(), fim);
                                               // Closes the window so that the round can end; the
                                               // count after it then expects no child window left.
                                               janela->reject();
                                           });
            // Each maintenance window goes when it is closed: none is left behind.
            QCOMPARE(m_filtro->findChildren<frmManutencaoPonto *>().size(), 0);
        }
        QVERIFY(m_resp->vistos().isEmpty());
    }
};

VELTO_REGISTRAR_TESTE(TstFiltroManutencaoPonto)

#include "tst_filtromanutencaoponto.moc"
