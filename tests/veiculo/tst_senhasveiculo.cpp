/*
 * Drives the password tools of a vehicle window in both directions. Outgoing, a test fills a field
 * and calls the button's slot, then checks that either one signal with the right arguments or one
 * notification came out. Incoming, it calls the slot that takes the server's answer and reads the
 * fields it fills. An answer counts only if its ticket was issued in the window's name, so the
 * tests get a fresh one from ticketProprio for each. Decoding comes before generating a
 * counter-password, because the decoded values decide which controls are offered and what the
 * request carries.
 */
#include "suporte/executor.h"

#include "sessao/sessaocomloja.h"
#include "suporte/gravadornotificacoes.h"
#include "veiculo/frmveiculo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimeZone>

namespace {

constexpr uint32_t VEICULO = 5;
// Also the title expected on the warnings, which identify the vehicle by its plate.
const QString PLACA = QStringLiteral("SEN-0001");

} // namespace

// The security tools of the vehicle window: what the operator types is checked, sent in the
// window's name, and the server's decoding is shown.
class TstSenhasVeiculo : public QObject
{
    Q_OBJECT

    // A window showing a vehicle with the keyboard on its first serial port.
    struct Janela
    {
        // The keyboard code and the model decide which tool applies and which signal a password
        // leaves by, so each test picks its own pair.
        explicit Janela(uint8_t teclado, uint8_t modelo = 0xFF)
        {
            Equipamento e;
            e.serial0 = teclado;
            e.modelo = modelo;
            e.placa = PLACA;
            // Output index 1 holds actuator 57, named "Sirene" below; saidaPwx7 relies on this to
            // turn output 1 into a name.
            e.saidas[1] = 57;
            sessao.conf.insVeiculo(fabricarVeiculo(VEICULO, e));
            sessao.conf.insAtuador(dadosAtuador(57, QStringLiteral("Sirene"), 1, 0));
            sessao.conf.insAtuador(dadosAtuador(234, QStringLiteral("Bloqueio"), 1, 0));
            // Comes last, since the vehicle must already be in the store when the window is told
            // to show it.
            janela.mostrarVeiculo(VEICULO, {}, true);
        }

        // Registers a command with the window as requester and returns its ticket. The window
        // ignores answers to commands of other requesters, as operacaoDecodificada checks.
        uint16_t ticketProprio() { return sessao.conf.novoComando(201, QVariant(), &janela); }

        // Line edits are the default type; other widgets must be named explicitly, because
        // findChild matches the type as well as the object name.
        template <typename T = QLineEdit>
        T *campo(const char *nome)
        {
            return janela.findChild<T *>(QLatin1String(nome));
        }

        SessaoComLoja sessao;
        frmVeiculo janela{nullptr, &sessao.conf};
    };

    static QString semHifenSuave(const QString &texto)
    {
        // Works on a copy, because remove changes the string it is called on.
        return QString(texto).remove(QChar(0x00AD));
    }

private slots:
    // QSignalSpy can store an argument only if its type is known to the meta-object system under
    // the name used in the signal. The vectors that trakon reads back need this, and it runs once
    // before the tests.
    void initTestCase() { qRegisterMetaType<QVector<int32_t>>("QVector<int32_t>"); }

    void senhaOffline_data()
    {
        QTest::addColumn<int>("teclado");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("aviso");
        const QString faixa
            = QStringLiteral("A senha para este teclado deve ser maior que 0 e menor que 256!");
        // The escape puts an invisible soft hyphen inside the word, so this text differs from one
        // that looks identical on screen.
        const QString teclado
            = QString::fromUtf8("Não é possí\u00ADvel calcular contra-senha para este teclado!");
        // 0 and 256 sit just outside the accepted range of 1 to 255, and text that is not a number
        // gets the same warning.
        QTest::newRow("zero") << 235 << QStringLiteral("0") << faixa;
        QTest::newRow("256") << 238 << QStringLiteral("256") << faixa;
        QTest::newRow("texto") << 235 << QStringLiteral("abc") << faixa;
        // The password 12 is within range, so here the keyboard alone causes the refusal.
        QTest::newRow("teclado 236") << 236 << QStringLiteral("12") << teclado;
        QTest::newRow("teclado 239") << 239 << QStringLiteral("12") << teclado;
        // An empty warning marks the accepted case. The surrounding spaces must be gone when the
        // password is sent, as "255".
        QTest::newRow("255") << 235 << QStringLiteral(" 255 ") << QString();
    }

    void senhaOffline()
    {
        QFETCH(int, teclado);
        QFETCH(QString, senha);
        QFETCH(QString, aviso);
        GravadorNotificacoes gravador;
        Janela j(uint8_t(teclado), 0xFF);
        QSignalSpy enviadas(&j.janela, &frmVeiculo::senhaOffline);
        // A leftover result, to show that the old counter-password is cleared even when the new
        // password is refused.
        j.campo("ledtContraSenha")->setText(QStringLiteral("antiga"));
        j.campo("ledtSenha")->setText(senha);
        j.janela.on_btnGerarSenha_clicked();
        QCOMPARE(j.campo("ledtContraSenha")->text(), QString());
        if (aviso.isEmpty()) {
            QCOMPARE(gravador.quantidade(), 0);
            QCOMPARE(enviadas.count(), 1);
            QCOMPARE(enviadas.at(0).at(1).toUInt(), VEICULO);
            QCOMPARE(enviadas.at(0).at(2).toString(), QStringLiteral("255"));
            return;
        }
        // A refusal must not reach the server: no signal, and exactly one warning.
        QCOMPARE(enviadas.count(), 0);
        QCOMPARE(gravador.quantidade(), 1);
        QCOMPARE(gravador.vistas().at(0).titulo, PLACA);
        QCOMPARE(gravador.vistas().at(0).texto, aviso);
        // The soft hyphen is part of the text, so a translation must carry it as well.
        if (teclado == 236)
            QVERIFY(aviso != semHifenSuave(aviso));
    }

    void tracoAoDigitar()
    {
        Janela j(224, 3);
        QLineEdit *senha = j.campo("ledtSenha410");
        // Typed key by key, because the dash is added in reaction to typing: the fifth letter
        // turns the text into "ABCDE-", already in upper case.
        QTest::keyClicks(senha, QStringLiteral("abcde"));
        QCOMPARE(senha->text(), QStringLiteral("ABCDE-"));
        QTest::keyClicks(senha, QStringLiteral("fghij"));
        // Ten letters plus two dashes; the second dash appears as soon as the second group of five
        // is full.
        QCOMPARE(senha->text(), QStringLiteral("ABCDE-FGHIJ-"));
        // Deleting the dash leaves five characters, and the dash comes back.
        senha->setText(QStringLiteral("ABCDE-"));
        QTest::keyClick(senha, Qt::Key_Backspace);
        QCOMPARE(senha->text(), QStringLiteral("ABCDE-"));
    }

    void validarSenha_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("senha");
        // The last two columns are the number of signals expected on each route; both are 0 when
        // the password is refused.
        QTest::addColumn<int>("pwx7");
        QTest::addColumn<int>("krv410");
        // Model 10 leaves by decodificaSenhaPWX7 and model 3 by decodificaSenha, with the same
        // keyboard in both cases.
        QTest::newRow("pwx7") << 10 << QStringLiteral("ABCDE-12345-XYZ12") << 1 << 0;
        QTest::newRow("krv410") << 3 << QStringLiteral("ABCDE-12345-xyz12") << 0 << 1;
        // Two groups, the second one character short, so neither route may be taken.
        QTest::newRow("formato") << 3 << QStringLiteral("ABCDE-1234") << 0 << 0;
    }

    void validarSenha()
    {
        QFETCH(int, modelo);
        QFETCH(QString, senha);
        QFETCH(int, pwx7);
        QFETCH(int, krv410);
        GravadorNotificacoes gravador;
        Janela j(224, uint8_t(modelo));
        QSignalSpy porPwx7(&j.janela, &frmVeiculo::decodificaSenhaPWX7);
        QSignalSpy porKrv410(&j.janela, &frmVeiculo::decodificaSenha);
        // The result of an earlier decoding must vanish in every row, the refused one included, so
        // that it is not read as belonging to the new password.
        j.campo("edtDataPosicao")->setText(QStringLiteral("antiga"));
        j.campo("ledtSenha410")->setText(senha);
        j.janela.on_btnValidarSenha410_clicked();
        QCOMPARE(porPwx7.count(), pwx7);
        QCOMPARE(porKrv410.count(), krv410);
        QCOMPARE(j.campo("edtDataPosicao")->text(), QString());
        if (pwx7 + krv410 == 0) {
            QCOMPARE(gravador.quantidade(), 1);
            QCOMPARE(gravador.vistas().at(0).texto,
                     QStringLiteral("A senha para este teclado deve ser inserida no seguinte "
                                    "formato \"AAAAA-AAAAA-AAAAA\""));
            return;
        }
        // Exactly one spy has an entry here, and at(0) on the empty one would be out of range.
        const QList<QVariant> &args = pwx7 ? porPwx7.at(0) : porKrv410.at(0);
        QCOMPARE(args.at(1).toUInt(), VEICULO);
        // The line edit itself puts what is typed in upper case.
        QCOMPARE(args.at(2).toString(), senha.toUpper());
        QCOMPARE(gravador.quantidade(), 0);
    }

    // The answer holds the day of the month and the UTC time; the month is the current one
    // unless that lies more than an hour ahead. A day the month lacks is shown as invalid.
    void dataDaSenha_data()
    {
        QTest::addColumn<QDateTime>("agora");
        QTest::addColumn<int>("dia");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("esperado");
        // Ten minutes into May, so nearly any day and time taken in May lies ahead and falls back
        // to April.
        const QDateTime maio(QDate(2026, 5, 1), QTime(0, 10), Qt::UTC);
        // 30 May 23:40 is far ahead of 1 May 00:10, so the date becomes 30 April 23:40 UTC, which
        // is 20:40 at UTC-03.
        QTest::newRow("mes anterior") << maio << 30 << QStringLiteral("23:40")
                                      << QStringLiteral("Dia: 30, Hora: 20:40 (UTC-03)");
        // 10:50 is 50 minutes ahead of 10:00, within the tolerated hour, so the date stays in May
        // and only the three hours are taken off.
        QTest::newRow("menos de uma hora adiante")
            << QDateTime(QDate(2026, 5, 15), QTime(10, 0), Qt::UTC) << 15 << QStringLiteral("10:50")
            << QStringLiteral("Dia: 15, Hora: 07:50 (UTC-03)");
        // April has no day 31, but March does, so the date is valid: 10:00 UTC becomes 07:00.
        QTest::newRow("dia que o mes anterior tem")
            << QDateTime(QDate(2026, 4, 30), QTime(12, 0), Qt::UTC) << 31 << QStringLiteral("10:00")
            << QStringLiteral("Dia: 31, Hora: 07:00 (UTC-03)");
        // 31 May lies ahead and April has no day 31, so no date is left. The time is then shown as
        // received, without conversion.
        QTest::newRow("dia que nenhum mes tem")
            << maio << 31 << QStringLiteral("23:40")
            << QString::fromUtf8("Dia: 31, Hora: 23:40 (data inválida)");
        QTest::newRow("dia zero") << maio << 0 << QStringLiteral("10:00")
                                  << QString::fromUtf8("Dia: 0, Hora: 10:00 (data inválida)");
        // A time that cannot be read makes the date invalid too, and its text is repeated
        // unchanged.
        QTest::newRow("hora ilegivel") << maio << 10 << QStringLiteral("25:99")
                                       << QString::fromUtf8("Dia: 10, Hora: 25:99 (data inválida)");
    }

    void dataDaSenha()
    {
        QFETCH(QDateTime, agora);
        QFETCH(int, dia);
        QFETCH(QString, hora);
        QFETCH(QString, esperado);
        Janela j(224, 3);
        j.sessao.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        // A fixed clock makes the choice of month independent of the day the test runs. It must be
        // set before the answer arrives, as the date is worked out then.
        j.janela.setRelogioUtc([agora] { return agora; });
        QSignalSpy mapa(&j.janela, &frmVeiculo::report);
        j.janela.decodificaSenhaOk(j.ticketProprio(), -23.456, -46.789, uint8_t(dia), hora, 'X', 57,
                                   0);
        QCOMPARE(j.campo("edtDataPosicao")->text(), esperado);
        // Coordinates are rounded to two decimals, -23.456 to "-23.46". This holds for the rows
        // with an invalid date as well, and the map report is still sent once.
        QCOMPARE(j.campo("edtLatitudePosicao")->text(), QStringLiteral("-23.46"));
        QCOMPARE(j.campo("edtLongitudePosicao")->text(), QStringLiteral("-46.79"));
        QCOMPARE(mapa.count(), 1);
    }

    void operacaoDecodificada()
    {
        Janela j(224, 3);
        auto *icone = j.campo<QLabel>("lblPixOp01");
        auto *texto = j.campo<QLabel>("lblTextOp01");
        j.janela.decodificaSenhaOk(j.ticketProprio(), 0, 0, 1, QStringLiteral("10:00"), 'X', 57, 1);
        // Actuator 57 has a name, yet operation 'X' shows none; the 'S' answer further down does
        // show the name of its actuator.
        QCOMPARE(texto->text(), QString());
        // isHidden tells whether the widget itself was hidden, while isVisible would also be false
        // whenever the window is not on screen. The last argument, 1 here, brings up the alarm
        // choices in place of the input and output boxes.
        QVERIFY(!j.campo<QRadioButton>("rbtnUndoAlarme")->isHidden());
        QVERIFY(j.campo<QCheckBox>("chkSegEntrada")->isHidden());
        j.janela.decodificaSenhaOk(j.ticketProprio(), 0, 0, 1, QStringLiteral("10:00"), 'S', 234,
                                   0);
        QCOMPARE(texto->text(), QStringLiteral("Bloqueio"));
        QVERIFY(!icone->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(j.campo<QRadioButton>("rbtnUndoAlarme")->isHidden());

        // Another requester's answer changes nothing.
        const uint16_t alheio = j.sessao.conf.novoComando(201, QVariant(), &j.sessao.conf);
        j.janela.decodificaSenhaOk(alheio, 1, 1, 1, QStringLiteral("11:00"), 'X', 0, 1);
        QCOMPARE(j.campo("edtLatitudePosicao")->text(), QStringLiteral("0.00"));
    }

    void contraSenhaKrv410()
    {
        Janela j(224, 3);
        QSignalSpy pedidos(&j.janela, &frmVeiculo::getContraSenhaKRV410);
        // A last argument of 0 means no alarm, so the first request is built from the check boxes;
        // the second decoding passes 1, and the radio buttons count instead.
        j.janela.decodificaSenhaOk(j.ticketProprio(), 0, 0, 1, QStringLiteral("10:00"), 'X', 0, 0);
        j.campo("ledtSenha410")->setText(QStringLiteral("ABCDE-12345-XYZ12"));
        j.campo<QCheckBox>("chkSegSaida")->setChecked(true);
        j.janela.on_btnGerarSenha410_clicked();
        j.janela.decodificaSenhaOk(j.ticketProprio(), 0, 0, 1, QStringLiteral("10:00"), 'X', 0, 1);
        j.campo<QRadioButton>("rbtnResetAlarme")->setChecked(true);
        j.janela.on_btnGerarSenha410_clicked();
        QCOMPARE(pedidos.count(), 2);
        // mid(2, 3) takes arguments 2 to 4. Marking the output box without an alarm and choosing
        // the reset with one both give 0, 1, 0.
        QCOMPARE(pedidos.at(0).mid(2, 3),
                 (QList<QVariant>{QVariant::fromValue<uint8_t>(0), QVariant::fromValue<uint8_t>(1),
                                  QVariant::fromValue<uint8_t>(0)}));
        QCOMPARE(pedidos.at(1).mid(2, 3),
                 (QList<QVariant>{QVariant::fromValue<uint8_t>(0), QVariant::fromValue<uint8_t>(1),
                                  QVariant::fromValue<uint8_t>(0)}));
        // The password was typed once, before the first request, and a second decoding must not
        // erase it.
        QCOMPARE(pedidos.at(1).at(5).toString(), QStringLiteral("ABCDE-12345-XYZ12"));

        auto *grupo = j.campo<QGroupBox>("grpMotoristaPadrao");
        // Hidden by hand so that the check below can only pass if the answer shows the group
        // again.
        grupo->hide();
        j.janela.contraSenhaOk(j.ticketProprio(), QStringLiteral("QWERT"));
        QCOMPARE(j.campo("ledtContraSenha410")->text(), QStringLiteral("QWERT"));
        QVERIFY(!grupo->isHidden());
    }

    void motoristaPadrao()
    {
        Janela j(224, 3);
        QSignalSpy pedidos(&j.janela, &frmVeiculo::getSenhaMotoPadrao);
        j.janela.on_btnMostrarSenhaMotoPadrao_clicked();
        QCOMPARE(pedidos.count(), 1);
        QCOMPARE(pedidos.at(0).at(2).toUInt(), 3u);

        QList<uint32_t> logins{4411, 4412};
        // More entries than are displayed: the first login and the first three passwords appear,
        // with the first password in bold.
        QList<uint32_t> senhas{101, 102, 103, 104, 105};
        j.janela.getSenhaMotoristaPadraoOk(j.ticketProprio(), logins, senhas);
        QCOMPARE(j.campo("edtLoginMotoristaPadrao")->text(), QStringLiteral("4411"));
        // toHtml returns Qt's own rewriting of the markup, so the expected text goes through a
        // QTextDocument to be rewritten in the same way.
        QTextDocument esperado;
        esperado.setHtml(QStringLiteral("<html><b>101</b><br>102<br>103</html>"));
        QCOMPARE(j.campo<QTextEdit>("edtSenhaMotoristaPadrao")->toHtml(), esperado.toHtml());

        // Without passwords both fields say there are no records, even though the list of logins
        // is not empty.
        QList<uint32_t> nenhum;
        j.janela.getSenhaMotoristaPadraoOk(j.ticketProprio(), logins, nenhum);
        QCOMPARE(j.campo("edtLoginMotoristaPadrao")->text(), QString::fromUtf8("não há registros"));
        QCOMPARE(j.campo<QTextEdit>("edtSenhaMotoristaPadrao")->toPlainText(),
                 QString::fromUtf8("não há registros"));
    }

    void saidaPwx7_data()
    {
        QTest::addColumn<uint>("saida");
        QTest::addColumn<QString>("nome");
        // Output 0 is the blocking device, although the vehicle has nothing set at that index;
        // output 1 is read from the vehicle and gives actuator 57.
        QTest::newRow("bloqueio") << 0u << QStringLiteral("Bloqueio");
        QTest::newRow("saida 3 do veiculo") << 1u << QStringLiteral("Sirene");
        // No actuator is found for output 9, so the name stays empty and the picture is hidden.
        QTest::newRow("sem dispositivo") << 9u << QString();
    }

    void saidaPwx7()
    {
        QFETCH(uint, saida);
        QFETCH(QString, nome);
        Janela j(203, 10);
        j.janela.decodificaSenhaPWX7Ok(j.ticketProprio(), QStringLiteral("CS123"), 7,
                                       QStringLiteral("10:11"), 1.5, 2.5, saida);
        QCOMPARE(j.campo("ContraSenhaV5T")->text(), QStringLiteral("CS123"));
        // Day and time are shown as received, with no conversion to the local zone.
        QCOMPARE(j.campo("edtDataPosicao")->text(), QStringLiteral("Dia: 7, Hora: 10:11"));
        QCOMPARE(j.campo<QLabel>("lbNomeSaida")->text(), nome);
        QCOMPARE(j.campo<QLabel>("lblImagemSaida")->isHidden(), nome.isEmpty());
    }

    // The counter-password asks from the decoded values: a marked input goes by its code, and
    // with the alarm on the outputs go empty and the current macro is kept.
    void trakon()
    {
        GravadorNotificacoes gravador;
        Janela j(202, 3);
        QSignalSpy decodificar(&j.janela, &frmVeiculo::decodificaSenhaTRAKON);
        // Too short to be a password, so it must end in one notification and no request.
        j.campo("ledtSenhaTrakon")->setText(QStringLiteral("ABC"));
        j.janela.on_btnValidarSenhaTrakon_clicked();
        QCOMPARE(decodificar.count(), 0);
        QCOMPARE(gravador.quantidade(), 1);

        QSignalSpy gerar(&j.janela, &frmVeiculo::gerarContraSenhaTRAKON);
        // The sign carries the mark and the absolute value is the actuator: -57 is "Sirene"
        // unmarked, 234 is marked, and 0 means no device, which hides the box.
        const QVector<int32_t> entradas{-57, 0, 234, 0, 0, 0, 0, 0};
        const QVector<int32_t> saidas{234, 0, 0, 0, -57};
        // Must precede the generation, because this answer fills the boxes from which the request
        // is read.
        j.janela.decodificaSenhaTRAKONOk(j.ticketProprio(), 3, QStringLiteral("08:09"), -23.5,
                                         -46.25, entradas, saidas, 0);
        QCOMPARE(j.campo("ledtDataTRAKON")->text(),
                 QStringLiteral("Dia: 3 Hora: 08:09  (hora tablet)"));
        QVERIFY(!j.campo<QGroupBox>("gbLiberarSegurancaTRAKON")->isHidden());
        QVERIFY(j.campo<QGroupBox>("gbAlarmeTRAKON")->isHidden());
        auto *primeira = j.campo<QCheckBox>("chkLiberarEntrada01");
        QVERIFY(!primeira->isChecked());
        QVERIFY(!primeira->isHidden());
        QCOMPARE(primeira->text(), QStringLiteral("Sirene"));
        QVERIFY(j.campo<QCheckBox>("chkLiberarEntrada02")->isHidden());
        primeira->setChecked(true);
        j.janela.on_btnGerarContraSenha_clicked();
        QCOMPARE(gerar.count(), 1);
        QCOMPARE(gerar.at(0).at(3).toUInt(), 0u);
        // Marking the first box turns its 0 into 57, while 234 goes out as it came. The output at
        // -57 was left unmarked, so it is sent as 0.
        QCOMPARE(gerar.at(0).at(4).value<QVector<int32_t>>(),
                 (QVector<int32_t>{57, 0, 234, 0, 0, 0, 0, 0}));
        QCOMPARE(gerar.at(0).at(5).value<QVector<int32_t>>(), (QVector<int32_t>{234, 0, 0, 0, 0}));

        // Same lists with alarm 3: the release group gives way to the alarm group, and the request
        // carries 2 in argument 3.
        j.janela.decodificaSenhaTRAKONOk(j.ticketProprio(), 3, QStringLiteral("08:09"), 0, 0,
                                         entradas, saidas, 3);
        QVERIFY(j.campo<QGroupBox>("gbLiberarSegurancaTRAKON")->isHidden());
        QVERIFY(!j.campo<QGroupBox>("gbAlarmeTRAKON")->isHidden());
        j.janela.on_btnGerarContraSenha_clicked();
        QCOMPARE(gerar.count(), 2);
        QCOMPARE(gerar.at(1).at(3).toUInt(), 2u);
        // The first input is 0 again, since the new answer rebuilt the boxes and undid the mark
        // made above.
        QCOMPARE(gerar.at(1).at(4).value<QVector<int32_t>>(),
                 (QVector<int32_t>{0, 0, 234, 0, 0, 0, 0, 0}));
        QVERIFY(gerar.at(1).at(5).value<QVector<int32_t>>().isEmpty());

        // Despite its name, this slot fills the counter-password field of the tool tested here.
        j.janela.gerarContraSenhaHZL745Ok(j.ticketProprio(), QStringLiteral("ZZ99"));
        QCOMPARE(j.campo("ledtContraSenhaTRAKON")->text(), QStringLiteral("ZZ99"));
    }
};

VELTO_REGISTRAR_TESTE(TstSenhasVeiculo)
#include "tst_senhasveiculo.moc"
