/*
 * Runs the address-search dialogs of two map windows against a simulated server. A search that
 * passes the field checks makes its dialog emit report, and the fixture answers by opening a
 * temporary connection that first attaches to the session and then carries the request. Both
 * dialogs listen to the same command object, so an answer finds its dialog through the ticket it
 * was registered under. The cases follow that path from the field checks, through the exact bytes
 * sent and the rows shown, to the signal that moves a map.
 */
#include "comum/comando.h"
#include "pontos/frmlocalizarendereco.h"
#include "pontos/janelasmapa.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "sessao/fusohorario.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

// The address search of each map window: a temporary connection attached to the session
// carries the search; the places fill only the dialog that asked.
class TesteLocalizarEndereco : public QObject, private JanelasMapa
{
    Q_OBJECT

private slots:
    void init()
    {
        iniciarComServidor();
        m_conf->setPid(77);
        uint8_t token[cliConf::TAMANHO_TOKEN];
        // The bytes count up from A0 and have to spell the same token as the text handed to the
        // server below, which runs from a0 to af. The pid, 77, is likewise given to both sides.
        for (uint8_t i = 0; i < cliConf::TAMANHO_TOKEN; ++i)
            token[i] = uint8_t(0xA0 + i);
        m_conf->setToken(token);
        m_conf->setIdioma(QString::fromUtf8("Português"));
        QVERIFY(m_servidor->comando(
            {{"cmd", "sessao"}, {"pid", 77}, {"token", "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf"}}));
        for (int i = 0; i < 2; ++i) {
            // As the main window does: a new temporary connection for each search.
            connect(dialogo(i), &frmLocalizarEndereco::report, this, [this](QObject *quem) {
                // The two dialogs share one temporary connection, so a new search drops the one
                // before it. On the first search the pointer is null and the delete does nothing.
                delete m_temporaria;
                m_temporaria
                    = new tcpClient(nullptr, m_conf.get(), m_comandos.get(), tcpClient::Temporaria);
                m_temporaria->setServPorta(QStringLiteral("127.0.0.1"), m_servidor->porta());
                QVERIFY(m_temporaria->conectar());
                m_temporaria->report(quem);
            });
            // Answers are wired to both dialogs, which is what lets a test see that the one that
            // did not ask stays empty.
            ligacoes::respostas(m_comandos.get(), dialogo(i));
        }
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        m_respondedor.reset();
        // The connection was built on m_conf and m_comandos, so it goes before the common
        // teardown.
        delete m_temporaria;
        encerrarComServidor();
    }

    void ufECidadeObrigatorias_data()
    {
        QTest::addColumn<QString>("uf");
        QTest::addColumn<QString>("cidade");
        QTest::newRow("UF em branco") << "   "
                                      << "Curitiba";
        QTest::newRow("sem cidade") << "PR"
                                    << "";
    }

    void ufECidadeObrigatorias()
    {
        QFETCH(QString, uf);
        QFETCH(QString, cidade);
        campo(0, "edtUf")->setText(uf);
        campo(0, "edtCidade")->setText(cidade);
        QSignalSpy pedido(dialogo(0), &frmLocalizarEndereco::report);
        // Queued before the click because the box opens and is answered while click() is still
        // running; its text is read straight afterwards.
        m_respondedor->responder(QStringLiteral("Erro na consulta"), QStringLiteral("OK"));
        botao(0, "btnPesquisar")->click();
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QString::fromUtf8("Os campos UF e Cidade são obrigatórios!"));
        QCOMPARE(pedido.count(), 0);
    }

    // The attach packet opens the temporary connection; the search goes on it with the
    // fields as they are when the connection is ready, the address in UTF-8 and the language
    // in Latin-1.
    void pesquisa()
    {
        dialogo(1)->show();
        campo(1, "edtUf")->setText(QStringLiteral(" SP "));
        campo(1, "edtCidade")->setText(QString::fromUtf8("São Paulo"));
        const int antes = m_servidor->pacotes().size();
        botao(1, "btnPesquisar")->click();
        // This text still has to reach the packet, so the dialog must not copy its fields at the
        // moment of the click.
        campo(1, "edtRua")->setText(QString::fromUtf8("Consolação"));
        QVERIFY(m_servidor->esperarPacotes(antes + 2));
        const QList<QJsonObject> pacotes = m_servidor->pacotes().mid(antes);
        const QJsonObject anexar = pacotes.at(0);
        QCOMPARE(anexar.value("tipo").toString(), QStringLiteral("R"));
        QCOMPARE(anexar.value("codigo").toInt(), int(Comando::Report));
        QCOMPARE(anexar.value("conexao").toInt(), 2);
        QCOMPARE(simuladorServidor::bytesDe(anexar).size(), 23);
        const QJsonObject busca = pacotes.at(1);
        QCOMPARE(busca.value("conexao").toInt(), 2);
        // After the header comes the field count, 5, then for each field its number, a two-byte
        // length with the low byte first, and the value. " SP " is trimmed to 2 bytes. "São Paulo"
        // has 9 letters but takes 10 bytes (0A 00) in UTF-8, while "Português" stays at 9 (09 00)
        // because Latin-1 gives ê the single byte EA.
        QCOMPARE(simuladorServidor::bytesDe(busca),
                 cabecalho(Comando::GetMapaEndereco, uint16_t(busca.value("ticket").toInt()))
                     + hexa("05 00 02 00 53 50 01 0A 00 53 C3 A3 6F 20 50 61 75 6C 6F"
                            " 02 0C 00 43 6F 6E 73 6F 6C 61 C3 A7 C3 A3 6F 03 04 00 00 00 00 00"
                            " 04 09 00 50 6F 72 74 75 67 75 EA 73"));
        QTRY_VERIFY_WITH_TIMEOUT(tabela(1)->rowCount() > 0, ESPERA_MS);
        QCOMPARE(tabela(1)->rowCount(), 1);
        QCOMPARE(tabela(1)->item(0, 2)->text(), QString::fromUtf8("Rua da Consolação"));
        QCOMPARE(tabela(0)->rowCount(), 0);
    }

    // A place south and west shows "S" and "W"; "&Ver no mapa" moves only its own map window.
    void verNoMapa()
    {
        // Registering the command under dialogo(0) yields a ticket that the dialog accepts, so the
        // answer can be handed over directly without a server. Longitudes come before latitudes in
        // that call.
        const uint16_t ticket
            = m_conf->novoComando(Comando::GetMapaEndereco, QVariant(), dialogo(0));
        dialogo(0)->getMapaEnderecoOk(ticket, {QStringLiteral("SP")},
                                      {QString::fromUtf8("São Paulo")}, {QStringLiteral("Sé")}, {0},
                                      {-46.6}, {-23.5});
        QCOMPARE(tabela(0)->rowCount(), 1);
        QCOMPARE(tabela(0)->item(0, 3)->text(), formatarLongitude(-46.6));
        QVERIFY(tabela(0)->item(0, 3)->text().endsWith(QLatin1String(" W")));
        QVERIFY(tabela(0)->item(0, 4)->text().endsWith(QLatin1String(" S")));
        QCOMPARE(tabela(0)->item(0, 4)->data(Qt::UserRole).toDouble(), -23.5);
        // Someone else's answer changes nothing.
        const uint16_t alheio = m_conf->novoComando(Comando::GetMapaEndereco, QVariant(), this);
        // This ticket belongs to the test object. Were it accepted, the empty lists would leave no
        // row in the table.
        dialogo(0)->getMapaEnderecoOk(alheio, {}, {}, {}, {}, {}, {});
        QCOMPARE(tabela(0)->rowCount(), 1);

        QSignalSpy ver(dialogo(0), &frmLocalizarEndereco::verMapa);
        // With no current row the button emits nothing. Once a row is current, verMapa gives
        // latitude first and longitude second, the reverse of the order in which the answer
        // brought them.
        botao(0, "btnVerMapa")->click();
        QCOMPARE(ver.count(), 0);
        tabela(0)->setCurrentCell(0, 1);
        botao(0, "btnVerMapa")->click();
        QCOMPARE(ver.count(), 1);
        QCOMPARE(ver.at(0).at(0).toDouble(), -23.5);
        QCOMPARE(ver.at(0).at(1).toDouble(), -46.6);
        QCOMPARE(ver.at(0).at(2).toBool(), true);
        QCOMPARE(ver.at(0).at(3).value<uint64_t>(), uint64_t(1220));
        QVERIFY(m_mapas[0]->isVisible());
        QVERIFY(!m_mapas[1]->isVisible());

        // Reopening empties the results and keeps the fields; "&Limpar" empties the fields.
        campo(0, "edtUf")->setText(QStringLiteral("SP"));
        dialogo(0)->show();
        QCOMPARE(tabela(0)->rowCount(), 0);
        QCOMPARE(campo(0, "edtUf")->text(), QStringLiteral("SP"));
        botao(0, "btnLimpar")->click();
        QCOMPARE(campo(0, "edtUf")->text(), QString());
    }

private:
    frmLocalizarEndereco *dialogo(int i) const { return janela<frmLocalizarEndereco>(i); }

    // The lookup goes by object name and widget type and yields null when either differs, so
    // renaming a widget in the dialog breaks the tests that use it.
    QLineEdit *campo(int i, const char *nome) const
    {
        return dialogo(i)->findChild<QLineEdit *>(QLatin1String(nome));
    }

    QPushButton *botao(int i, const char *nome) const
    {
        return dialogo(i)->findChild<QPushButton *>(QLatin1String(nome));
    }

    QTableWidget *tabela(int i) const
    {
        return dialogo(i)->findChild<QTableWidget *>(QStringLiteral("tbwResultado"));
    }

    std::unique_ptr<RespondedorDialogos> m_respondedor;
    // A QPointer turns null when its object is destroyed elsewhere, so the deletes in init's
    // handler and in cleanup do not act on a stale address.
    QPointer<tcpClient> m_temporaria;
};

VELTO_REGISTRAR_TESTE(TesteLocalizarEndereco)
#include "tst_localizarendereco.moc"
