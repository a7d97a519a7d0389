/*
 * Plays a routing service over HTTP on the local machine and checks what a route-drawing dialog
 * asks of it. Before each test the service starts on a free port, its address goes into the
 * settings that the dialog reads, and a responder stands ready for message boxes. The dialog
 * fetches a token while it is constructed, loads the page with it, and asks once more when it
 * closes; the tests choose the statuses and then inspect the recorded requests and boxes. The last
 * test adds the simulated server and opens the dialog from the register, following the result into
 * the saved packet.
 */
#include "comum/comando.h"
#include "comum/dadosrotas.h"
#include "comum/stidioma.h"
#include "pontos/frmcadrotaembarcada.h"
#include "pontos/frmcadrotaembarcadamapa.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "sessao/userconfigs.h"
#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "suporte/scriptpagina.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstring>
#include <memory>

namespace {

// The drawing page: it records the calls it receives.
const char PAGINA[] = "<html><body><script>"
                      "window.chamadas = [];"
                      "function initMap() { chamadas.push('initMap()'); }"
                      "</script></body></html>";

// One HTTP request as it was received, already taken apart.
struct Pedido
{
    // Method, target and version, without the line end, such as "GET /router HTTP/1.1".
    QByteArray linha;
    // Keyed by the name in lower case, because header names are case-insensitive. If a header is
    // repeated, the last one stays.
    QMap<QByteArray, QByteArray> cabecalhos;
    QByteArray corpo;
};

// The routing service and its drawing page on loopback: a token for a sound request, the
// close-time check answered with the status the test chose.
class ServicoRoteirizacao : public QObject
{
public:
    // In order of arrival. A request is added before it is answered, so once the client has its
    // answer the request can be found here.
    QList<Pedido> pedidos;
    // Both statuses are read at the moment of answering, so a test may change them between one
    // request and the next.
    int estadoToken = 200;
    int estadoRota = 200;
    // The characters "&" and "+" have a meaning of their own in a query, so this token shows
    // whether the dialog escapes it there and leaves it alone in the header.
    QByteArray token = "T&k+1";
    // The token answer without Content-Length: its end is the connection's.
    bool tokenSemTamanho = false;

    bool iniciar()
    {
        // The service lives in the test's own thread: it answers only while an event loop runs, as
        // it does while the dialog waits for its requests.
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so they are taken until none
            // is left.
            while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { ler(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // Without a port given, the system picks a free one, so parallel runs do not collide.
        return m_servidor.listen(QHostAddress::LocalHost);
    }

    // Valid only after iniciar has succeeded, since the port is not known before.
    QString base() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_servidor.serverPort());
    }

    // Matches the start of the request line. A closing space in the argument ends the path, so
    // "GET /router " does not match a longer path or one with a query.
    QList<Pedido> de(const QByteArray &inicio) const
    {
        QList<Pedido> achados;
        for (const Pedido &p : pedidos)
            if (p.linha.startsWith(inicio))
                achados.append(p);
        return achados;
    }

private:
    // Runs on each arrival of data and starts over from the beginning of the buffer. It answers
    // only when headers and body are complete.
    void ler(QTcpSocket *s)
    {
        // Peeked and not read: if part of the request is still on its way, the bytes stay in the
        // socket for the next call.
        const QByteArray dados = s->peek(1 << 20);
        const int fim = dados.indexOf("\r\n\r\n");
        if (fim < 0)
            return;
        Pedido p;
        const QList<QByteArray> linhas = dados.left(fim).split('\n');
        p.linha = linhas.value(0).trimmed();
        for (int i = 1; i < linhas.size(); ++i) {
            const int dois = linhas.at(i).indexOf(':');
            if (dois > 0)
                p.cabecalhos.insert(linhas.at(i).left(dois).trimmed().toLower(),
                                    linhas.at(i).mid(dois + 1).trimmed());
        }
        // A request without this header, such as a GET, gives 0 and is complete at the blank line.
        const int tamanho = p.cabecalhos.value("content-length").toInt();
        // The 4 is the length of the blank line's "\r\n\r\n", which lies between headers and body.
        if (dados.size() < fim + 4 + tamanho)
            return;
        s->read(fim + 4 + tamanho);
        p.corpo = dados.mid(fim + 4, tamanho);
        pedidos.append(p);
        // Stays so for a path that the service does not know.
        int estado = 404;
        QByteArray corpo;
        QByteArray tipo = "application/json";
        if (p.linha.startsWith("POST /security/generate-token ")) {
            // A malformed request gets 400 whatever status the test chose, so a mistake in its
            // fields shows up as a dialog that failed to start.
            estado = tokenValido(p) ? estadoToken : 400;
            if (estado == 200)
                corpo = QJsonDocument(QJsonObject{{"token", QString::fromLatin1(token)}}).toJson();
        } else if (p.linha.startsWith("GET /router ")) {
            estado = estadoRota;
        } else if (p.linha.startsWith("GET /oauth2/redirect?")) {
            estado = 200;
            corpo = PAGINA;
            tipo = "text/html";
        }
        // Applies to the token answer alone; the other answers announce their length in every
        // test.
        const bool semTamanho = tokenSemTamanho && p.linha.startsWith("POST /security/");
        // One answer per connection. The "Connection: close" line is what lets a client take the
        // end of the connection as the end of a body of unannounced length.
        s->write("HTTP/1.1 " + QByteArray::number(estado) + " X\r\nContent-Type: " + tipo
                 + "\r\nConnection: close\r\n"
                 + (semTamanho ? QByteArray()
                               : "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n")
                 + "\r\n" + (estado == 204 ? QByteArray() : corpo));
        // Closes only after the bytes still waiting have been written, so a large token is not cut
        // short from this side.
        s->disconnectFromHost();
    }

    // Demands exactly seven members of the right kind. One more, one less, or a number sent as
    // text turns the request down.
    static bool tokenValido(const Pedido &p)
    {
        // Compared as a whole, so a content type with a charset added would be refused too.
        if (p.cabecalhos.value("content-type") != "application/json")
            return false;
        const QJsonObject o = QJsonDocument::fromJson(p.corpo).object();
        return o.size() == 7 && o.value("identify").isDouble() && o.value("idClient").isDouble()
               && o.value("idRiskManager").isDouble() && o.value("tolerance").isDouble()
               && o.value("system").toString() == QLatin1String("velto")
               && o.value("name").isString() && o.value("language").isString();
    }

    QTcpServer m_servidor;
};

// A route with distinct values in its numeric fields, so that a mix-up between them shows in the
// token request. The argument sets the field that decides whether closing with status 204 brings
// up a notice.
DadosMapa rota(uint8_t disponivel = 0)
{
    DadosMapa d;
    d.idRota = 7;
    // E9 is "é" in Latin-1; the dialog has to turn it into Unicode for its title and for the JSON.
    std::strcpy(d.rtenome, "Rota S\xE9");
    d.rtetolerancia = 450;
    d.rtedisponivel = disponivel;
    d.clioid = 3;
    d.geroid = 12;
    return d;
}

// The route-drawing dialog against a loopback routing service, alone and opened by the
// register.
class TesteDesenhoRota : public QObject, private ClienteSimulado
{
    Q_OBJECT

private:
    std::unique_ptr<ServicoRoteirizacao> m_servico;
    std::unique_ptr<RespondedorDialogos> m_respondedor;

    // Each box as "title|text", the form in which the expected boxes are written in the data rows.
    QStringList textosVistos() const
    {
        QStringList textos;
        for (const auto &v : m_respondedor->vistos())
            textos << v.titulo + QLatin1Char('|') + v.texto;
        return textos;
    }

private slots:
    // Qt Quick reads the variable when it sets up its rendering, so it must be set before the
    // first web view. The view then draws without a graphics card.
    void initTestCase() { qputenv("QT_QUICK_BACKEND", "software"); }

    void init()
    {
        m_servico = std::make_unique<ServicoRoteirizacao>();
        // Must come before the addresses are written below, as they contain the port.
        QVERIFY(m_servico->iniciar());
        QSettings configuracao(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
        configuracao.beginGroup(QStringLiteral("roteirizacao"));
        // Service and page share one address here, since the loopback service answers both.
        configuracao.setValue(QStringLiteral("servico2"), m_servico->base());
        configuracao.setValue(QStringLiteral("pagina2"), m_servico->base());
        // The instance is shared by the whole program and one test switches it to English, so each
        // test starts again from Portuguese.
        UserConfigs::instancia().setIdioma(
            stIdioma(3, QStringLiteral("pt_BR"), QString::fromUtf8("Português")));
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        // The responder goes before the service, the reverse of the order in which they were made.
        m_respondedor.reset();
        m_servico.reset();
    }

    // The language chosen, by its name; with the operating system's chosen, the language the
    // session runs in.
    void codigosDeIdioma_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("sessao");
        QTest::addColumn<QString>("codigo");
        // The chosen name wins over the session: "English" gives "en" even in a pt_BR session.
        QTest::newRow("inglês") << 4 << "English"
                                << "pt_BR"
                                << "en";
        // The number 3 belongs to "Português" in init and to "Español" here, with different
        // results: for these choices the name decides, not the number.
        QTest::newRow("espanhol") << 3 << QString::fromUtf8("Español") << "en_GB"
                                  << "es";
        // A name that is neither English nor Spanish falls back to "pt-br", and the en_GB session
        // has no say.
        QTest::newRow("outro nome") << 2 << "Sistema"
                                    << "en_GB"
                                    << "pt-br";
        // With number 1 the name is not needed and the session's locale decides.
        QTest::newRow("sistema em inglês") << 1 << ""
                                           << "en_GB"
                                           << "en";
        // Only the language part of the locale counts; the country does not, so es_AR gives plain
        // "es".
        QTest::newRow("sistema em espanhol") << 1 << ""
                                             << "es_AR"
                                             << "es";
        QTest::newRow("sistema em português") << 1 << ""
                                              << "pt_BR"
                                              << "pt-br";
    }

    void codigosDeIdioma()
    {
        QFETCH(int, id);
        QFETCH(QString, nome);
        QFETCH(QString, sessao);
        QFETCH(QString, codigo);
        // The function needs no dialog, so these rows send no request at all.
        QCOMPARE(frmCadRotaEmbarcadaMapa::codigoIdioma(stIdioma(uint16_t(id), QString(), nome),
                                                       QLocale(sessao)),
                 codigo);
    }

    // The token request, the page with token and language as query items, "initMap();" once
    // loaded, and the check at close with the same token and language.
    void tokenPaginaEVerificacao()
    {
        // Set before the dialog is made, because the constructor already sends the language with
        // the token request.
        UserConfigs::instancia().setIdioma(
            stIdioma(4, QStringLiteral("en_GB"), QStringLiteral("English")));
        frmCadRotaEmbarcadaMapa mapa(nullptr, rota(), 2);
        QVERIFY(mapa.iniciado());
        QCOMPARE(mapa.windowTitle(), QString::fromUtf8("Rota Sé"));
        QCOMPARE(mapa.language(), QStringLiteral("en"));
        // The request has been sent and answered by the time the constructor returns, so no
        // waiting is needed here.
        const QList<Pedido> tokens = m_servico->de("POST /security/generate-token ");
        QCOMPARE(tokens.size(), 1);
        // A JSON object lists its keys sorted, so the expected list is alphabetical and not in the
        // order of sending.
        const QJsonObject corpo = QJsonDocument::fromJson(tokens.at(0).corpo).object();
        QCOMPARE(corpo.keys(), (QStringList{"idClient", "idRiskManager", "identify", "language",
                                            "name", "system", "tolerance"}));
        // The four numbers come from idRota, clioid, geroid and rtetolerancia of the route, in
        // this order.
        QCOMPARE(corpo.value("identify").toVariant(), QVariant(qint64(7)));
        QCOMPARE(corpo.value("idClient").toVariant(), QVariant(qint64(3)));
        QCOMPARE(corpo.value("idRiskManager").toVariant(), QVariant(qint64(12)));
        QCOMPARE(corpo.value("tolerance").toVariant(), QVariant(qint64(450)));
        QCOMPARE(corpo.value("name").toString(), QString::fromUtf8("Rota Sé"));
        QCOMPARE(corpo.value("system").toString(), QStringLiteral("velto"));
        QCOMPARE(corpo.value("language").toString(), QStringLiteral("en"));

        auto *vista = mapa.findChild<QWebEngineView *>(QStringLiteral("wvAreaMapa"));
        QVERIFY(vista);
        mapa.show();
        // The page loads in its own time, so its record of calls is polled. Equality with a single
        // "initMap()" also rules out a second call.
        QTRY_COMPARE_WITH_TIMEOUT(chamadasPagina(vista->page()), QStringLiteral("initMap()"),
                                  ESPERA_MS);
        const QList<Pedido> paginas = m_servico->de("GET /oauth2/redirect?");
        QVERIFY(!paginas.isEmpty());
        // "&" must arrive as %26, or it would end the token item, and "+" as %2B, or it could be
        // read as a space.
        QVERIFY2(
            paginas.at(0).linha.startsWith("GET /oauth2/redirect?token=T%26k%2B1&language=en "),
            paginas.at(0).linha.constData());
        QVERIFY(!mapa.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->isEnabled());

        m_servico->estadoRota = 200;
        // Closing waits for the answer to its check, so the request can be looked up directly
        // after the click.
        mapa.findChild<QPushButton *>(QStringLiteral("btnFechar"))->click();
        const QList<Pedido> verificacoes = m_servico->de("GET /router ");
        QCOMPARE(verificacoes.size(), 1);
        // In the header the token stands unescaped, exactly as the service issued it.
        QCOMPARE(verificacoes.at(0).cabecalhos.value("authorization"),
                 QByteArray("token T&k+1 language en"));
        // Status 200 at closing means that a map was associated, and no box is shown for it.
        QVERIFY(mapa.RetAssociaMapa());
        QVERIFY(m_respondedor->vistos().isEmpty());
    }

    // The outcomes at closing other than success. Status 204 gives a notice only if the route was
    // not available before; an error gives two boxes in either case.
    void verificacaoAoFechar_data()
    {
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("disponivel");
        QTest::addColumn<QStringList>("caixas");
        QTest::newRow("204 sem trajeto")
            << 204 << 0 << QStringList{"Aviso|Nenhum trajeto foi associado!"};
        QTest::newRow("204 com trajeto") << 204 << 1 << QStringList{};
        QTest::newRow("401") << 401 << 0
                             << QStringList{"Rotas Embarcadas|Erro(401), ao associar o Mapa!",
                                            "Rotas Embarcadas|Erro ao associar Mapa! - "};
        QTest::newRow("500") << 500 << 1
                             << QStringList{"Rotas Embarcadas|Erro(500), ao associar o Mapa!",
                                            "Rotas Embarcadas|Erro ao associar Mapa! - "};
    }

    void verificacaoAoFechar()
    {
        QFETCH(int, estado);
        QFETCH(int, disponivel);
        QFETCH(QStringList, caixas);
        frmCadRotaEmbarcadaMapa mapa(nullptr, rota(uint8_t(disponivel)), 2);
        QVERIFY(mapa.iniciado());
        // Set after construction, since the dialog asks for this path only when it closes.
        m_servico->estadoRota = estado;
        // One answer per expected box, in the order of their appearance, addressed by the title
        // before the bar.
        for (const QString &caixa : caixas)
            m_respondedor->responder(caixa.section(QLatin1Char('|'), 0, 0), QStringLiteral("OK"));
        mapa.close();
        QCOMPARE(m_servico->de("GET /router ").size(), 1);
        // Texts with " - " are cut behind it before comparing, because the wording that follows
        // comes from Qt and not from the dialog.
        QStringList vistos = textosVistos();
        // The network layer's own text follows the error box's.
        for (QString &v : vistos)
            if (v.contains(QLatin1String(" - ")))
                v = v.section(QLatin1String(" - "), 0, 0) + QLatin1String(" - ");
        QCOMPARE(vistos, caixas);
        // Holds for 204 with a route already available too: the result speaks of this closing and
        // not of the earlier state.
        QVERIFY(!mapa.RetAssociaMapa());
    }

    // A failed token request is reported, checked at close, and leaves nothing to run. A token
    // answer past the cap is one: cut off while it arrives and refused with its own text,
    // whether its length is announced or not.
    void tokenRecusado_data()
    {
        QTest::addColumn<int>("estado");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("anunciado");
        QTest::addColumn<QString>("aviso");
        // Taken from the dialog itself, so the rows stay at the edge if the cap is changed.
        const qint64 limite = frmCadRotaEmbarcadaMapa::BYTES_MAXIMOS_TOKEN;
        const QString grande = QString::fromUtf8(
            "A resposta do serviço de roteirização passou de 64 KB e foi recusada.");
        // An empty last column means that the text of the error box is not compared.
        QTest::newRow("500") << 500 << qint64(5) << true << QString();
        // A token as long as the cap is already too much, because the cap applies to the answer
        // and the JSON around the token adds to it.
        QTest::newRow("grande com tamanho") << 200 << limite << true << grande;
        QTest::newRow("grande sem tamanho") << 200 << limite << false << grande;
        // Many times the cap, so the answer arrives in several pieces and has to be stopped on the
        // way.
        QTest::newRow("enorme com tamanho") << 200 << 64 * limite << true << grande;
        QTest::newRow("enorme sem tamanho") << 200 << 64 * limite << false << grande;
    }

    void tokenRecusado()
    {
        QFETCH(int, estado);
        QFETCH(qint64, bytes);
        QFETCH(bool, anunciado);
        QFETCH(QString, aviso);
        m_servico->estadoToken = estado;
        // A plain filler, since only the length matters. At status 500 the service sends no body,
        // so the token is not used there.
        m_servico->token = QByteArray(int(bytes), 'k');
        m_servico->tokenSemTamanho = !anunciado;
        m_servico->estadoRota = 204;
        // Both boxes come up inside the constructor, which reports the failed token and then runs
        // the closing check, so both answers are queued before it.
        m_respondedor->responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        m_respondedor->responder(QStringLiteral("Aviso"), QStringLiteral("OK"));
        frmCadRotaEmbarcadaMapa mapa(nullptr, rota(), 2);
        QVERIFY(!mapa.iniciado());
        QCOMPARE(m_respondedor->vistos().size(), 2);
        if (!aviso.isEmpty())
            QCOMPARE(m_respondedor->vistos().at(0).texto, aviso);
        QCOMPARE(m_respondedor->vistos().at(1).texto,
                 QString::fromUtf8("Nenhum trajeto foi associado!"));
        const QList<Pedido> verificacoes = m_servico->de("GET /router ");
        QCOMPARE(verificacoes.size(), 1);
        // The token is empty, which leaves two spaces in a row; the language is still sent.
        QCOMPARE(verificacoes.at(0).cabecalhos.value("authorization"),
                 QByteArray("token  language pt-br"));
        // Without a token the page is not requested.
        QVERIFY(m_servico->de("GET /oauth2/redirect").isEmpty());
        QVERIFY(!mapa.RetAssociaMapa());
    }

    // Drawn from the register after the filter emptied the fields: the route is written back
    // with its own tolerance and reaction and the map flag set.
    void associacaoRegravaARota()
    {
        // Only this test needs the simulated server, so it is started here and not in init.
        m_conexoes = 0;
        iniciarServidor();
        conectarCliente();
        frmCadRotaEmbarcada registro(nullptr, m_conf.get());
        ligacoes::pedidos(&registro, m_cliente.data());
        ligacoes::respostas(m_comandos.get(), &registro);
        // Counts the lists that arrive: one when the register opens, another after the save. The
        // counter is connected before the register is shown, so the first is not missed.
        int listas = 0;
        QObject::connect(m_comandos.get(), &comandos::getRotasEmbarcadasOk, &registro,
                         [&listas](QList<DadosRotas> *) { ++listas; });
        registro.exibir();
        QTRY_COMPARE_WITH_TIMEOUT(listas, 1, ESPERA_MS);
        // The list is laid in over turns: a loaded machine may leave the route for a later one.
        QTRY_VERIFY(cargaConcluida(&registro));
        auto *grade = registro.findChild<QTableView *>("lstwLayoutsCadRotaEmbarcada");
        // The row is looked up by the route's name, so the test does not depend on how the grid is
        // sorted.
        const QModelIndexList achadas = grade->model()->match(
            grade->model()->index(0, frmCadRotaEmbarcada::ColRota), Qt::DisplayRole,
            QStringLiteral("Coleta Zona Sul"), 1, Qt::MatchExactly);
        QCOMPARE(achadas.size(), 1);
        const int linha = achadas.first().row();
        grade->setCurrentIndex(grade->model()->index(linha, frmCadRotaEmbarcada::ColRota));
        grade->selectRow(linha);
        // Selecting a row from code does not emit this signal, so the click that a user would make
        // is sent by hand.
        emit grade->clicked(grade->model()->index(linha, frmCadRotaEmbarcada::ColRota));
        registro.findChild<QLineEdit *>("edtNome")->setText(QStringLiteral("Col"));
        // With the field empty, the tolerance of 1500 expected below can only come from the
        // route's record, not from the form.
        QVERIFY(registro.findChild<QLineEdit *>("lineEditTolerancia")->text().isEmpty());

        const int antes = m_servidor->pacotes().size();
        m_servico->estadoRota = 200;
        // The dialog bears the route's name as its title. The queued answer presses its close
        // button, since the click below does not return while the dialog is open.
        m_respondedor->responder(QStringLiteral("Coleta Zona Sul"), QStringLiteral("Fechar"));
        registro.findChild<QPushButton *>("btnAbrirMapa")->click();
        // If no request came, value(0) gives an empty one, and the comparisons below fail instead
        // of reading past the end of the list.
        const QJsonObject token
            = QJsonDocument::fromJson(
                  m_servico->de("POST /security/generate-token ").value(0).corpo)
                  .object();
        QCOMPARE(token.value("identify").toInt(), 2);
        QCOMPARE(token.value("tolerance").toInt(), 1500);
        QCOMPARE(token.value("idRiskManager").toInt(), 12);
        QCOMPARE(token.value("idClient").toInt(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_servidor->pacotes().size() > antes, ESPERA_MS);
        QJsonObject gravar;
        // The macro evaluates its expression again on each try, so the function written in place
        // searches the newly arrived packets every time and passes over those with another code.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QJsonObject &p : m_servidor->pacotes().mid(antes))
                    if (p.value("codigo").toInt() == Comando::SetRotasEmbarcadas)
                        gravar = p;
                return !gravar.isEmpty();
            }(),
            ESPERA_MS);
        const auto ticket = uint16_t(gravar.value("ticket").toInt());
        // The bytes 02 00 00 00 are the route's id, and 0F 00 is 15, the length of its name. DC 05
        // 00 00 is 1500, the tolerance that the form no longer showed. The ticket stands low byte
        // first.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(gravar)),
                 comoHexa(hexa("43 CE 01") + QByteArray(1, char(ticket & 0xFF))
                          + QByteArray(1, char(ticket >> 8))
                          + hexa("05 00 04 00 02 00 00 00 01 0F 00") + "Coleta Zona Sul"
                          + hexa("02 04 00 DC 05 00 00 03 01 00 01 04 01 00 01")));
        // After the save the register receives the list again. A lower bound is enough, as further
        // lists would do no harm.
        QTRY_VERIFY_WITH_TIMEOUT(listas >= 2, ESPERA_MS);
        registro.close();
        // The cleanup of this class does not touch the connection, so the test that opened it also
        // ends it, client before server.
        encerrarCliente();
        encerrarServidor();
    }
};

} // namespace

VELTO_REGISTRAR_TESTE(TesteDesenhoRota)

#include "tst_desenhorota.moc"
