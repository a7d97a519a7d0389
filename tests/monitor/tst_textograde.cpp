/*
 * Drives the grid's commands for camera pictures, free text, reference points and chat, and checks
 * what leaves the grid: a packet on the loopback link or a signal. A test registers a vehicle with
 * veiculo(), makes its row current with selecionar(), arms an AcaoDialogo for the title it
 * expects, and then calls the command. The action handles the dialog while the command runs, so
 * its results can be read as soon as the command returns. The GradeLoopback base holds the grid,
 * m_grade, and the settings, m_conf, that the tests share. One conversion test,
 * grausMinutosSegundos, uses no grid.
 */
#include "comum/comando.h"
#include "comum/grausminutossegundos.h"
#include "monitor/acaodialogo.h"
#include "monitor/gradeloopback.h"
#include "pontos/frmpontoreferencia.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmtextolivrekb70.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// Free text, chat and camera pictures from the grid.
class TesteTextoGrade : public QObject, private GradeLoopback
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and each of its data rows, so a row
    // starts from a grid that earlier rows have not touched.
    void init() { iniciarGrade(); }
    void cleanup() { encerrarGrade(); }

    void camera_data()
    {
        // QFETCH looks a column up by name and needs the very same type, so a change here must be
        // made in camera() too.
        QTest::addColumn<bool>("gravar");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QByteArray>("esperado");
        // Vehicle, image id 0, three bytes 1, the camera and the destination.
        QTest::newRow("todas as câmeras, pelo GPRS")
            << false << 0 << hexa("07 00 00 00 | 00 00 00 00 | 01 | 01 | 01 | 05 | 01");
        // Compare the last two bytes of the rows: index 3 travels as 03 but index 0 as 05, and the
        // destination is 01 for the request by GPRS and 00 for the recording in the module.
        QTest::newRow("câmera 3, gravada no módulo")
            << true << 3 << hexa("07 00 00 00 | 00 00 00 00 | 01 | 01 | 01 | 03 | 00");
    }

    // The camera chosen goes on the wire, "Todas as câmeras" as 5.
    void camera()
    {
        QFETCH(bool, gravar);
        QFETCH(int, indice);
        QFETCH(QByteArray, esperado);
        Equipamento e;
        e.placa = QStringLiteral("CAM-0007");
        veiculo(7, e);
        selecionar(7);
        // The title is also the key that ties the action to the dialog, so it has to match the
        // command called below.
        const QString titulo = gravar ? QStringLiteral("Gravar Imagem (Módulo)")
                                      : QStringLiteral("Requisitar Imagem (GPRS)");
        QStringList itens;
        // Armed before the command, because the dialog is handled during the call. The item texts
        // are copied out here and compared later, once the dialog is done.
        AcaoDialogo acao(titulo, [&](QDialog *d) {
            auto *cameras = d->findChild<QComboBox *>(QStringLiteral("cboCamera"));
            for (int i = 0; i < cameras->count(); ++i)
                itens << cameras->itemText(i);
            cameras->setCurrentIndex(indice);
            d->accept();
        });
        if (gravar)
            m_grade->cmdGravarImagem();
        else
            m_grade->cmdRequisitarImagem();
        QVERIFY(acao.executada());
        QCOMPARE(itens.value(0), QStringLiteral("Todas as câmeras"));
        // The entry for all cameras plus four single ones, so index 3 of the data row is a valid
        // choice.
        QCOMPARE(itens.size(), 5);
        // Taking element 0 with value() gives an empty packet if none arrived, and the comparisons
        // below then fail instead of reading past the end.
        const PacoteEnviado pedido = pacotes(1).value(0);
        QCOMPARE(pedido.codigo, int(Comando::RequisitarImagem));
        // Both sides are turned into hex text so that a mismatch can be read byte by byte in the
        // test's output.
        QCOMPARE(comoHexa(pedido.parametros.join()), comoHexa(esperado));
        QVERIFY(nadaMais());
    }

    // A rejected camera dialog, and no vehicle at all, send nothing.
    void cameraSemEnvio()
    {
        Equipamento e;
        veiculo(7, e);
        selecionar(7);
        AcaoDialogo acao(QStringLiteral("Requisitar Imagem (GPRS)"),
                         [](QDialog *d) { d->reject(); });
        m_grade->cmdRequisitarImagem();
        QVERIFY(acao.executada());
        // Cell -1, -1 leaves the grid with no current row, which is how the commands find no
        // vehicle.
        m_grade->setCurrentCell(-1, -1);
        // This action is there to prove a negative: it would reject the dialog if one opened, and
        // executada() must stay false.
        AcaoDialogo nenhuma(QStringLiteral("Gravar Imagem (Módulo)"),
                            [](QDialog *d) { d->reject(); });
        m_grade->cmdGravarImagem();
        QVERIFY(!nenhuma.executada());
        QSignalSpy ultima(m_grade.get(), &tabelaMonitor::getUltimaImagem);
        m_grade->cmdGetUltimaImagem();
        QCOMPARE(ultima.count(), 0);
        QVERIFY(nadaMais());
    }

    // The keypad terminal on either port allows 160 characters; only the allowed characters
    // can be typed; the counter follows; the text goes to the vehicle chosen first.
    void textoLivreTeclado()
    {
        Equipamento e;
        e.serial1 = 235;
        e.placa = QStringLiteral("TXT-0235");
        veiculo(235, e);
        // A second vehicle is needed only so that the current row can move away while the dialog
        // is open.
        Equipamento outro;
        outro.placa = QStringLiteral("OUT-0001");
        veiculo(1, outro);
        selecionar(235);
        QSignalSpy texto(m_grade.get(), &tabelaMonitor::textoLivreTeclado);
        int maximo = 0;
        QString contador;
        QString digitado;
        AcaoDialogo acao(QStringLiteral("Texto Livre"), [&](QDialog *d) {
            auto *campo = d->findChild<QLineEdit *>(QStringLiteral("txtTexto"));
            auto *rotulo = d->findChild<QLabel *>(QStringLiteral("lblCaracteres"));
            // A comparison that fails in here returns from the lambda, not from the test, so the
            // Return key at its end would not be sent.
            QCOMPARE(rotulo->text(), QStringLiteral("Caracteres: 0"));
            maximo = campo->maxLength();
            QTest::keyClicks(campo, QStringLiteral("Ol"));
            // The accented letter is sent as the text of a key event with no known key, so it
            // reaches the field's own filter without a key code for it.
            QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QStringLiteral("á"),
                                Qt::NoModifier);
            QTest::keyClicks(campo, QStringLiteral(", tudo bem?"));
            digitado = campo->text();
            contador = rotulo->text();
            // Another row becomes current while the dialog is open.
            selecionar(1);
            // Return in the text field is what accepts the dialog; the single signal expected
            // below depends on it.
            QTest::keyClick(campo, Qt::Key_Return);
        });
        m_grade->cmdTextoLivreTeclado();
        QVERIFY(acao.executada());
        QCOMPARE(maximo, 160);
        // The accented letter and the comma are dropped: "Ol", then " tudo bem?", makes 12
        // characters, the number the counter shows.
        QCOMPARE(digitado, QStringLiteral("Ol tudo bem?"));
        QCOMPARE(contador, QStringLiteral("Caracteres: 12"));
        QCOMPARE(texto.count(), 1);
        // Argument 1 is the vehicle. It must still be 235, although vehicle 1 was current by the
        // time the text was accepted.
        QCOMPARE(texto.at(0).at(1).toUInt(), 235u);
        QCOMPARE(texto.at(0).at(2).toString(), QStringLiteral("Ol tudo bem?"));
    }

    // Without the free-text permission: the refusal, and no dialog.
    void textoLivreSemPermissao()
    {
        Equipamento e;
        veiculo(3, e);
        selecionar(3);
        // The mask clears bit 5 (0x20) and leaves the other 63 set, so a refusal can only come
        // from this one permission.
        m_conf->setPermComando(~uint64_t(0x20));
        RespondedorDialogos respondedor;
        // One answer is queued for each of the two commands below, as both show the same refusal.
        respondedor.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        respondedor.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        QSignalSpy texto(m_grade.get(), &tabelaMonitor::textoLivreTeclado);
        m_grade->cmdTextoLivreTeclado();
        m_grade->cmdTextoLivreKB70();
        QCOMPARE(respondedor.vistos().size(), 2);
        QCOMPARE(respondedor.vistos().at(1).texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(texto.count(), 0);
    }

    // Code 202 on either port brings the limit down to 230; code 238 on port 0 gets 900.
    void limiteKb70_data()
    {
        QTest::addColumn<int>("serial0");
        QTest::addColumn<int>("serial1");
        QTest::addColumn<int>("limite");
        QTest::newRow("TRAKON na porta 0") << 202 << 0 << 230;
        QTest::newRow("TRAKON na porta 1") << 0 << 202 << 230;
        QTest::newRow("outro terminal") << 238 << 0 << 900;
    }

    void limiteKb70()
    {
        QFETCH(int, serial0);
        QFETCH(int, serial1);
        QFETCH(int, limite);
        Equipamento e;
        // The table holds int, while the ports are filled as uint8_t; the codes used, 202 and 238,
        // fit below 256.
        e.serial0 = uint8_t(serial0);
        e.serial1 = uint8_t(serial1);
        veiculo(9, e);
        selecionar(9);
        int visto = 0;
        AcaoDialogo acao(QStringLiteral("Texto Livre"), [&](QDialog *d) {
            // The keypad dialog has the same title, so the title does not tell the two apart. The
            // unchecked cast relies on cmdTextoLivreKB70 opening this class.
            visto = static_cast<frmTextoLivreKB70 *>(d)->limite();
            d->reject();
        });
        m_grade->cmdTextoLivreKB70();
        QVERIFY(acao.executada());
        QCOMPARE(visto, limite);
    }

    void grausMinutosSegundos_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QStringList>("textos");
        // Worked through: 0.53875 degrees x 60 = 32.325 minutes, and 0.325 x 60 = 19.50 seconds.
        // The sign stays with the degrees alone.
        QTest::newRow("latitude sul")
            << -25.53875
            << QStringList{QStringLiteral("-25"), QStringLiteral("32"), QStringLiteral("19.50")};
        // 0.199663 x 60 = 11.97978 minutes, and 0.97978 x 60 = 58.7868 seconds, rounded to 58.79.
        QTest::newRow("longitude oeste")
            << -49.199663
            << QStringList{QStringLiteral("-49"), QStringLiteral("11"), QStringLiteral("58.79")};
        QTest::newRow("meio grau a leste")
            << 0.5
            << QStringList{QStringLiteral("0"), QStringLiteral("30"), QStringLiteral("0.00")};
        // A whole number of degrees cannot hold the sign of -0.5, so the text has to be "-0"; a
        // plain "0" would read as half a degree east.
        QTest::newRow("meio grau a oeste guarda o sinal")
            << -0.5
            << QStringList{QStringLiteral("-0"), QStringLiteral("30"), QStringLiteral("0.00")};
    }

    void grausMinutosSegundos()
    {
        QFETCH(double, valor);
        QFETCH(QStringList, textos);
        const GrausMinutosSegundos g
            = GrausMinutosSegundos::de(valor, GrausMinutosSegundos::Simples);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // arguments of the macro.
        QCOMPARE((QStringList{g.textoGraus(), g.textoMinutos(), g.textoSegundos()}), textos);
    }

    // The point editor opens for the chosen vehicle; only its acceptance sends the point.
    void criarPontoDeReferencia()
    {
        Equipamento e;
        veiculo(5, e);
        QSignalSpy ponto(m_grade.get(), &tabelaMonitor::inserirPontoReferencia);
        m_grade->setCurrentCell(-1, -1);
        const QString titulo = QString::fromUtf8("Salvar ponto de referência");
        // This action stays armed after the first command, which opens nothing, and then rejects
        // the dialog of the second.
        AcaoDialogo nenhum(titulo, [](QDialog *d) { d->reject(); });
        m_grade->cmdCriarPontoReferencia();
        QVERIFY(!nenhum.executada());

        selecionar(5);
        m_grade->cmdCriarPontoReferencia();
        QVERIFY(nenhum.executada());
        QCOMPARE(ponto.count(), 0);
        AcaoDialogo aceito(titulo, [](QDialog *d) {
            // Checks the real class of the dialog and not just its title.
            QVERIFY(qobject_cast<frmPontoReferencia *>(d));
            d->accept();
        });
        m_grade->cmdCriarPontoReferencia();
        QVERIFY(aceito.executada());
        QCOMPARE(ponto.count(), 1);
        // The signal carries the grid itself as its first argument.
        QCOMPARE(ponto.at(0).at(0).value<QObject *>(), m_grade.get());
    }

    // The chat opens with the vehicle's plate.
    void chat()
    {
        Equipamento e;
        e.placa = QStringLiteral("CHA-0001");
        veiculo(1, e);
        selecionar(1);
        QSignalSpy chat(m_grade.get(), &tabelaMonitor::mostraTelaChatLogin);
        m_grade->cmdChatOnline();
        QCOMPARE(chat.count(), 1);
        QCOMPARE(chat.at(0).at(0).toString(), QStringLiteral("CHA-0001"));
    }
};

VELTO_REGISTRAR_TESTE(TesteTextoGrade)
#include "tst_textograde.moc"
