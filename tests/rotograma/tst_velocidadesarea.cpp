/*
 * Drives the arrow speed window through its own widgets and checks the list of arrows it writes
 * back. A test builds arrows with seta(), opens the window through janela(), reaches cells by grid
 * name, row and column with celula(), then clicks btnSalvar and looks at the same list. The web
 * page comes from a small local HTTP server that lives for the whole run, while the dialog
 * responder is renewed for each test. The last test goes one step further and compares the bytes
 * sent to the simulated server with a packet built by le(), param() and real().
 */
#include "comum/comando.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "rotograma/frmitensanaliserotogramavelocidadearea.h"
#include "rotograma/previaaudio.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "suporte/scriptpagina.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstring>
#include <memory>

namespace {

const char PAGINA[] = "<html><body><script>"
                      "window.chamadas = [];"
                      "function add_area(id) { chamadas.push('add_area(' + id + ')'); }"
                      "function add_area_qzt(id) { chamadas.push('add_area_qzt(' + id + ')'); }"
                      "function add_circular(id) { chamadas.push('add_circular(' + id + ')'); }"
                      "function initMap() { chamadas.push('initMap()'); }"
                      "</script></body></html>";

// Builds an arrow with the speeds, wait and message in valores[0] to valores[3], the slots that
// the tests index directly.
areaSeta seta(uint32_t codigo, char sentido, uint32_t numero, double angulo, uint32_t seco,
              uint32_t chuva, uint32_t espera, uint32_t audio)
{
    areaSeta s;
    s.id = codigo;
    s.sentido[0] = sentido;
    s.numero = numero;
    s.angulo = angulo;
    s.valores[0] = seco;
    s.valores[1] = chuva;
    s.valores[2] = espera;
    s.valores[3] = audio;
    // These three have no argument because tests expect them to come through the window unchanged;
    // the distinct non-zero values make a lost or swapped one show up, both in valores[4] after
    // saving and in the packet of pedidoDasSetas.
    s.valores[4] = 77;
    s.opcao = 3;
    s.reais[0] = 1.5;
    return s;
}

// Writes the lowest n bytes of v, least significant first: le(815, 4) gives 2F 03 00 00. Higher
// bytes are dropped silently, so n must be wide enough for the value.
QByteArray le(uint64_t v, int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// Encodes one parameter as an id byte, a two-byte length and the value: param(0, le(9, 4)) gives
// 00 04 00 09 00 00 00.
QByteArray param(int id, const QByteArray &valor)
{
    return QByteArray(1, char(id)) + le(uint64_t(valor.size()), 2) + valor;
}

// Copies the double's eight bytes in the machine's own order, which agrees with le() on a
// little-endian machine.
QByteArray real(double d)
{
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &d, 8);
    return b;
}

} // namespace

// The arrow speed window: its rows, what it saves (and keeps), the tab copy, its page calls.
class TesteVelocidadesArea : public QObject, private ClienteSimulado
{
    Q_OBJECT

private:
    // Code 7 is in both maps, while 12 and 10001 exist only for entering arrows and 9 only for
    // leaving ones. A row that used the wrong map would therefore show a different message.
    MapIntStr m_entrar{{7, "Zona escolar"}, {12, "Curva perigosa"}, {10001, "Frase"}};
    MapIntStr m_sair{{7, "Zona escolar"}, {9, "Fim do trecho"}};
    QTcpServer m_pagina;
    std::unique_ptr<RespondedorDialogos> m_respondedor;

    // Configures the window before montarJanela() builds its rows. The window receives pointers to
    // the list and to the two maps, and saving writes through the first, so a test declares its
    // list before the window: locals are destroyed in reverse order and the list outlives it.
    std::unique_ptr<frmItensAnaliseRotogramaVelocidadeArea> janela(QList<areaSeta> *setas,
                                                                   int tipo = 2)
    {
        auto j = std::make_unique<frmItensAnaliseRotogramaVelocidadeArea>(nullptr, nullptr);
        j->setSetas(setas);
        j->setArea(815, tipo);
        j->setUrl(QStringLiteral("http://127.0.0.1:%1/setas").arg(m_pagina.serverPort()));
        j->setMensagens(&m_entrar, &m_sair);
        j->montarJanela();
        return j;
    }

    // Returns null when the grid is missing, the cell is empty or the widget is of another type.
    // Arrows start at row 1; the columns are 0 number, 1 angle, 2 wait, 3 speed, 4 preview and 5
    // message.
    template <typename T>
    static T *celula(QWidget *janela, const char *grade, int linha, int coluna)
    {
        auto *g = janela->findChild<QGridLayout *>(QLatin1String(grade));
        QLayoutItem *item = g ? g->itemAtPosition(linha, coluna) : nullptr;
        return item ? qobject_cast<T *>(item->widget()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        // Set before any test creates a web view, since Qt Quick picks its backend when it starts.
        qputenv("QT_QUICK_BACKEND", "software");
        // No port is given, so the system picks a free one; janela() reads it back with
        // serverPort().
        QVERIFY(m_pagina.listen(QHostAddress::LocalHost));
        connect(&m_pagina, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_pagina.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    // A request may arrive in pieces. peek() leaves the bytes in the buffer, so
                    // each readyRead looks again from the start until the blank line that ends the
                    // headers is there.
                    if (!s->peek(8192).contains("\r\n\r\n"))
                        return;
                    s->readAll();
                    const QByteArray corpo(PAGINA);
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                             "Content-Length: "
                             + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo);
                    // Closes only after the pending bytes are written, so the body is not cut
                    // short.
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    // A new responder for each test makes vistos() start empty, which the tests that expect
    // exactly one dialog depend on.
    void init() { m_respondedor = std::make_unique<RespondedorDialogos>(); }
    void cleanup() { m_respondedor.reset(); }

    void numeros_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("numero");
        QTest::newRow("segundos") << "15 seg" << 15;
        // The sign is skipped rather than read, so the result stays non-negative. Text without
        // digits, or with a number too large for 32 bits such as 99999999999, gives 0.
        QTest::newRow("sinal") << "-5 seg" << 5;
        QTest::newRow("sem digitos") << "seg" << 0;
        QTest::newRow("grande demais") << "99999999999 seg" << 0;
    }

    void numeros()
    {
        QFETCH(QString, texto);
        QTEST(frmItensAnaliseRotogramaVelocidadeArea::extrairNumero(texto), "numero");
    }

    // Only leaving arrows: the entering tabs say so; rows show number, angle, wait and speed.
    void linhasDasSetas()
    {
        // The angles show that the fraction is cut towards zero: 359.9 becomes 359 and not 360,
        // and -12.5 becomes -12 and not -13.
        QList<areaSeta> setas{seta(1, 'S', 4, 359.9, 60, 40, 10, 9),
                              seta(2, 'S', 5, -12.5, 30, 20, 0, 7)};
        auto j = janela(&setas);
        auto *aviso = celula<QLabel>(j.get(), "gridLayoutEntrarSeco", 0, 0);
        QVERIFY(aviso);
        QCOMPARE(aviso->text(), QStringLiteral("Nenhuma seta cadastrada"));
        QCOMPARE(celula<QPushButton>(j.get(), "gridLayoutSairSeco", 1, 0)->text(),
                 QStringLiteral("4"));
        QCOMPARE(celula<QLineEdit>(j.get(), "gridLayoutSairSeco", 1, 1)->text(),
                 QStringLiteral("359º"));
        QCOMPARE(celula<QLineEdit>(j.get(), "gridLayoutSairSeco", 2, 1)->text(),
                 QStringLiteral("-12º"));
        QCOMPARE(celula<QLineEdit>(j.get(), "gridLayoutSairSeco", 1, 2)->text(),
                 QStringLiteral("10 seg"));
        QCOMPARE(celula<QComboBox>(j.get(), "gridLayoutSairSeco", 1, 3)->currentText(),
                 QStringLiteral("60"));
        QCOMPARE(celula<QComboBox>(j.get(), "gridLayoutSairChuva", 1, 3)->currentText(),
                 QStringLiteral("40"));
        QCOMPARE(celula<QComboBox>(j.get(), "gridLayoutSairSeco", 1, 5)->currentText(),
                 QStringLiteral("Fim do trecho"));
    }

    // Each row puts guardado in valores[valor] of the first arrow and expects mostrado in the
    // given column of the grid: column 3 goes with index 0 or 1, column 5 with index 3. Code 0 is
    // not in the map either, so it gets the mark too.
    void salvarSemMudarNada_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("valor");
        QTest::addColumn<uint32_t>("guardado");
        QTest::addColumn<QString>("mostrado");
        const QString marca = QStringLiteral(" (não oferecido aqui: mantido como está)");
        QTest::newRow("listados") << "gridLayoutEntrarSeco" << 3 << 0 << 60u << "60";
        QTest::newRow("velocidade no seco")
            << "gridLayoutEntrarSeco" << 3 << 0 << 63u << QStringLiteral("63") + marca;
        QTest::newRow("velocidade com chuva")
            << "gridLayoutEntrarChuva" << 3 << 1 << 42u << QStringLiteral("42") + marca;
        QTest::newRow("mensagem que a lista não tem")
            << "gridLayoutEntrarSeco" << 5 << 3 << 555u << QStringLiteral("555") + marca;
        QTest::newRow("sem mensagem")
            << "gridLayoutEntrarSeco" << 5 << 3 << 0u << QStringLiteral("Nenhum áudio") + marca;
    }

    // Saving untouched writes back what was stored: a speed off the list, or a message the
    // list does not offer (none among them), is kept, shown marked and the operator told
    // (before, a speed went out as 0 and a message as the list's first). One picked instead
    // is saved as picked. An arrow of neither direction is left alone.
    void salvarSemMudarNada()
    {
        QFETCH(QString, grade);
        QFETCH(int, coluna);
        QFETCH(int, valor);
        QFETCH(uint32_t, guardado);
        QFETCH(QString, mostrado);
        QList<areaSeta> setas{seta(1, 'E', 1, 10, 60, 40, 5, 12), seta(2, 'E', 2, 20, 50, 45, 8, 7),
                              seta(3, 'X', 3, 0, 1, 2, 3, 4)};
        setas[0].valores[valor] = guardado;
        // Taken after the stored value is put in, so it holds exactly what the window is given.
        const QList<areaSeta> esperadas = setas;
        auto j = janela(&setas);
        const QByteArray nome = grade.toLatin1();
        auto *lista = celula<QComboBox>(j.get(), nome.constData(), 1, coluna);
        QCOMPARE(lista->currentText(), mostrado);
        // The window is never shown here, so isVisible() would be false for any child;
        // isVisibleTo() tells whether the label would appear with it. The closing bracket of the
        // mark tells which rows expect the notice.
        QCOMPARE(j->findChild<QLabel *>(QStringLiteral("lblNaoOferecidos"))->isVisibleTo(j.get()),
                 mostrado.endsWith(QLatin1Char(')')));
        j->findChild<QPushButton *>("btnSalvar")->click();
        QCOMPARE(j->result(), int(QDialog::Accepted));
        for (int i = 0; i < setas.size(); ++i)
            QCOMPARE(std::memcmp(&setas.at(i), &esperadas.at(i), sizeof(areaSeta)), 0);

        // A second window opens on the list the first one saved, so the pick starts from the kept
        // value. Index 1 being "Frase" fits a list ordered by text (Curva perigosa, Frase, Zona
        // escolar), not by code, where 12 would be second.
        auto outra = janela(&setas);
        auto *escolha = celula<QComboBox>(outra.get(), nome.constData(), 1, coluna);
        escolha->setCurrentIndex(1);
        outra->findChild<QPushButton *>("btnSalvar")->click();
        // The speeds' second item is 95; the messages' is "Frase".
        QCOMPARE(setas.at(0).valores[valor], coluna == 3 ? 95u : 10001u);
    }

    // An edit on the "Com chuva" tab saved without leaving it counts.
    void edicaoNaAbaComChuva()
    {
        QList<areaSeta> setas{seta(1, 'E', 1, 10, 60, 40, 5, 12)};
        auto j = janela(&setas);
        // The tab is changed before the edits because the change itself copies the dry tab's
        // values over the rain tab, as trocaDeAbaCopia shows for the wait.
        j->findChild<QTabWidget *>("tabWidget_3")->setCurrentIndex(1);
        celula<QLineEdit>(j.get(), "gridLayoutEntrarChuva", 1, 2)
            ->setText(QStringLiteral("15 seg"));
        celula<QComboBox>(j.get(), "gridLayoutEntrarChuva", 1, 5)
            ->setCurrentText(QStringLiteral("Zona escolar"));
        celula<QComboBox>(j.get(), "gridLayoutEntrarChuva", 1, 3)
            ->setCurrentText(QStringLiteral("25"));
        j->findChild<QPushButton *>("btnSalvar")->click();
        // Wait and message have a widget on both tabs but one slot each, so the rain tab's 15 and
        // 7 must win over the dry tab's 5 and 12. The speeds have separate slots: 25 goes to
        // valores[1] and valores[0] keeps 60.
        QCOMPARE(setas.at(0).valores[2], 15u);
        QCOMPARE(setas.at(0).valores[3], 7u);
        QCOMPARE(setas.at(0).valores[1], 25u);
        QCOMPARE(setas.at(0).valores[0], 60u);
        QCOMPARE(setas.at(0).valores[4], 77u);
    }

    // Switching the entering tab also copies the leaving arrows' dry values to their rain tab.
    void trocaDeAbaCopia()
    {
        QList<areaSeta> setas{seta(1, 'E', 1, 10, 60, 40, 5, 12),
                              seta(2, 'S', 2, 10, 60, 40, 5, 9)};
        auto j = janela(&setas);
        celula<QLineEdit>(j.get(), "gridLayoutSairSeco", 1, 2)->setText(QStringLiteral("33 seg"));
        j->findChild<QTabWidget *>("tabWidget_3")->setCurrentIndex(1);
        QCOMPARE(celula<QLineEdit>(j.get(), "gridLayoutSairChuva", 1, 2)->text(),
                 QStringLiteral("33 seg"));
    }

    // The area type picks the function called before initMap(): 0 add_area, 1 add_area_qzt, 2
    // add_circular. Another type, such as 7, leaves initMap() alone.
    void paginaRecebeAreaEInitMap()
    {
        QList<areaSeta> setas{seta(1, 'E', 1, 10, 60, 40, 5, 12)};
        auto j = janela(&setas, 2);
        QCOMPARE(j->scriptsCarga(), (QStringList{"add_circular(815);", "initMap();"}));
        j->show();
        auto *vista = j->findChild<QWebEngineView *>("wvAreasOnline");
        // The page loads asynchronously, so the recorded calls are polled until they match or the
        // time runs out.
        QTRY_COMPARE_WITH_TIMEOUT(chamadasPagina(vista->page()),
                                  QStringLiteral("add_circular(815)|initMap()"), ESPERA_MS);
        j->setArea(815, 0);
        QCOMPARE(j->scriptsCarga().first(), QStringLiteral("add_area(815);"));
        j->setArea(815, 1);
        QCOMPARE(j->scriptsCarga().first(), QStringLiteral("add_area_qzt(815);"));
        j->setArea(815, 7);
        QCOMPARE(j->scriptsCarga(), QStringList{"initMap();"});
    }

    // The arrow page's address comes from the server: a local file is not opened, the
    // operator is told, and the page's functions are never called.
    void paginaLocalRecusada()
    {
        QTemporaryDir pasta;
        const QString endereco = enderecoArquivoPagina(pasta, PAGINA);
        QVERIFY(!endereco.isEmpty());
        QList<areaSeta> setas{seta(1, 'E', 1, 10, 60, 40, 5, 12)};
        // Built by hand because janela() would set the HTTP address; the order of the calls is
        // otherwise the same.
        auto j = std::make_unique<frmItensAnaliseRotogramaVelocidadeArea>(nullptr, nullptr);
        j->setSetas(&setas);
        j->setArea(815, 2);
        j->setUrl(endereco);
        j->setMensagens(&m_entrar, &m_sair);
        // The answer is registered before the window is built, so it is ready whenever the dialog
        // opens.
        m_respondedor->responder(QStringLiteral("Endereço recusado"), QStringLiteral("OK"));
        j->montarJanela();
        j->show();
        QTRY_COMPARE_WITH_TIMEOUT(m_respondedor->vistos().size(), 1, ESPERA_MS);
        QVERIFY2(
            m_respondedor->vistos().at(0).texto.startsWith(QStringLiteral("O endereço file://")),
            qPrintable(m_respondedor->vistos().at(0).texto));
        auto *vista = j->findChild<QWebEngineView *>("wvAreasOnline");
        QCOMPARE(chamadasPagina(vista->page()), QString());
    }

    void previaComUmPlayer()
    {
        QList<areaSeta> setas{seta(1, 'E', 1, 10, 60, 40, 5, 12),
                              seta(2, 'E', 2, 10, 60, 40, 5, 10001)};
        auto j = janela(&setas);
        // The installation's files are there (empty: only who plays them is looked at here).
        const QString audios = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               + QStringLiteral("/audios");
        QVERIFY(QDir().mkpath(audios));
        // The list names the files for message 12 at speed 60, the first arrow's values. They may
        // sit in subfolders, so each path is created first.
        for (const QString &arquivo : PreviaAudio::montarListaAudios(12, 60)) {
            QVERIFY(QDir().mkpath(QFileInfo(arquivo).path()));
            QFile vazio(arquivo);
            QVERIFY(vazio.open(QIODevice::WriteOnly));
        }
        // Clicking twice must reuse the one player and leave a single copy of the list in it, not
        // two.
        celula<QPushButton>(j.get(), "gridLayoutEntrarSeco", 1, 4)->click();
        celula<QPushButton>(j.get(), "gridLayoutEntrarSeco", 1, 4)->click();
        const QStringList tocando = j->previa()->arquivosTocando();
        const QStringList esperados = PreviaAudio::montarListaAudios(12, 60);
        // The playing list is already copied, and the folder is removed before the comparisons
        // because a failed QCOMPARE returns from the test at once.
        QDir(audios).removeRecursively();
        QCOMPARE(j->findChildren<QMediaPlayer *>().size(), 1);
        QCOMPARE(tocando, esperados);
        j->previa()->player()->stop();
        m_respondedor->responder(QStringLiteral("Frase"), QStringLiteral("OK"));
        celula<QPushButton>(j.get(), "gridLayoutEntrarSeco", 2, 4)->click();
        // Read with no waiting, so the dialog must have been answered before click() returns.
        QCOMPARE(m_respondedor->vistos().size(), 1);
    }

    // The saved arrows go out in the server's order: code, direction, number, dry and rain
    // speeds, wait, message, the server's values, the angle last.
    void pedidoDasSetas()
    {
        QList<areaSeta> setas{seta(9, 'S', 4, 30.5, 60, 40, 5, 9)};
        auto j = janela(&setas);
        celula<QLineEdit>(j.get(), "gridLayoutSairSeco", 1, 2)->setText(QStringLiteral("12 seg"));
        j->findChild<QPushButton *>("btnSalvar")->click();
        m_conexoes = 0;
        iniciarServidor();
        conectarCliente();
        // Connecting may already have produced packets; counting them first makes index antes the
        // first one sent by the call below.
        const int antes = m_servidor->pacotes().size();
        m_cliente->inserirAtualizarSeta(j.get(), 815, 2, setas);
        QVERIFY(m_servidor->esperarPacotes(antes + 1));
        const QJsonObject pacote = m_servidor->pacotes().at(antes);
        QCOMPARE(pacote.value("codigo").toInt(), int(Comando::InserirAtualizarSeta));
        // The element starts with its parameter count, 14, then ids 0 to 13. Direction 'S' travels
        // as 1, and the wait is the edited 12 rather than the original 5. Number, direction and
        // opcao take one byte each, the other integers four and the reals eight.
        const QByteArray elemento
            = QByteArray(1, char(14)) + param(0, le(9, 4)) + param(1, le(1, 1)) + param(2, le(4, 1))
              + param(3, le(60, 4)) + param(4, le(40, 4)) + param(5, le(12, 4)) + param(6, le(9, 4))
              + param(7, le(77, 4)) + param(8, le(3, 1)) + param(9, real(1.5)) + param(10, real(0))
              + param(11, real(0)) + param(12, real(0)) + param(13, real(30.5));
        // The element has 110 bytes: 1 for the count, 42 for the parameter headers and 67 of
        // values. With the 6 bytes in front the array has 116, so param(3, array) begins 03 74 00.
        const QByteArray array = hexa("01 00 02 00 01 00") + elemento;
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(pacote).mid(5)),
                 comoHexa(hexa("04") + param(0, le(815, 4)) + param(1, le(2, 4))
                          + param(2, le(1, 4)) + param(3, array)));
        encerrarCliente();
        encerrarServidor();
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// moc's code needs to see the full class.
VELTO_REGISTRAR_TESTE(TesteVelocidadesArea)

#include "tst_velocidadesarea.moc"
