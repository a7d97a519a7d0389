/*
 * Drives the route register of two map windows sharing one session: listing, filtering, editing
 * and deleting routes, and importing them from KML files. A single-route import hands its points
 * to the register's own map through criarRotaPontos and sends no request; a many-route import
 * turns each folder into an InserirRota2 request. The file chooser is replaced by a function
 * returning m_arquivo, so a test sets that path before it clicks. Files are read on a worker
 * thread, so results are checked only after importacaoTerminada() has let the event loop run.
 * Boxes and the radius dialog are answered by helpers set up beforehand.
 */
#include "comum/arquivoescolhido.h"
#include "comum/comando.h"
#include "comum/limitesrequisicao.h"
#include "comum/trecholegivel.h"
#include "mapa/graphicslinhapontos.h"
#include "mapa/graphicspontolinhas.h"
#include "monitor/acaodialogo.h"
#include "pontos/frmcadrota.h"
#include "pontos/importacaokml.h"
#include "pontos/janelasmapa.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "suporte/caminhos.h"
#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "suporte/retencaothreads.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTranslator>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The directory macro has to be a string literal, since it is joined to "/kml/" when the literals
// are concatenated.
QString fixture(const char *nome)
{
    return QStringLiteral(VELTO_DIR_FIXTURES "/kml/") + QLatin1String(nome);
}

// Four bytes, least significant first whatever the host: 250 gives FA 00 00 00.
QByteArray u32(uint32_t v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

// Copies the eight bytes of the double in the host's own order, whereas u32() fixes the order.
QByteArray real(double v)
{
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &v, 8);
    return b;
}

// One raw point record of a route registration: no name, the radius, longitude, latitude.
QByteArray registro(uint32_t raio, double longitude, double latitude)
{
    // A record has a fixed size of 512 + 4 + 8 + 8 = 532 bytes, the name field being all zeros.
    // The block lengths expected in importarVarias() are multiples of it.
    return QByteArray(512, '\0') + u32(raio) + real(longitude) + real(latitude);
}

// One route for gravarKml() to write: its name and how many points its path has.
struct RotaGerada
{
    // Written into the XML as it stands, so it must hold no character that XML would need escaped.
    QByteArray nome;
    int pontos;
};

// A KML document of routes, each a path of its points; in folders named after them when
// 'pastas', else in placemarks.
bool gravarKml(const QString &caminho, const QVector<RotaGerada> &rotas, bool pastas)
{
    // Returns false when the file cannot be opened or a write reported an error. The single writes
    // are not checked, because error() keeps the failure until the end.
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    arquivo.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>\n");
    for (const RotaGerada &rota : rotas) {
        arquivo.write(pastas ? "<Folder><name>" : "<Placemark><name>");
        arquivo.write(rota.nome);
        arquivo.write("</name><Placemark><LineString><coordinates>\n");
        // One point to a line, as the importer finds no coordinate in a path kept on one line.
        // Each point lies 0.000001 degree west of the one before: -46.000000, -46.000001, and so
        // on; even 70000 points stay near -46.07, well inside the globe.
        for (int i = 0; i < rota.pontos; ++i)
            arquivo.write(QByteArray::number(-46.0 - i * 1e-6, 'f', 6) + ",-23.5,0\n");
        arquivo.write("</coordinates></LineString></Placemark>");
        arquivo.write(pastas ? "</Folder>\n" : "</Placemark>\n");
    }
    arquivo.write("</Document></kml>\n");
    return arquivo.error() == QFileDevice::NoError;
}

// The points of a map's route, from its last one back.
int pontosNoMapa(const sMapa &mapa)
{
    // Walks backwards: from a point to the line before it, then to that line's m_ponto1. The first
    // point has no previous line and ends the loop; a map without a route has no last point and
    // gives 0.
    int pontos = 0;
    for (const graphicsPontoLinhas *p = mapa.ultimoPonto(); p;
         p = p->m_linhaAnterior ? p->m_linhaAnterior->m_ponto1 : nullptr)
        ++pontos;
    return pontos;
}

} // namespace

// The route register of each map window against the simulated server, and its KML import.
class TesteCadastroRotas : public QObject, private JanelasMapa
{
    Q_OBJECT

private slots:
    void init()
    {
        iniciarComServidor();
        for (int i = 0; i < 2; ++i) {
            ligacoes::pedidos(cadastro(i), m_cliente);
            ligacoes::respostas(m_comandos.get(), cadastro(i));
            // Both maps hear the answer with a route's points, so each has to tell whether its own
            // register asked; listaFiltroEEditar() checks that only one opens.
            connect(m_comandos.get(), &comandos::getPontosRotaOk, m_mapas.at(size_t(i)).get(),
                    &sMapa::getPontosRotaOk);
            // Here the pairing is one to one: an imported route goes to the map that owns the
            // register.
            connect(cadastro(i), &frmCadRota::criarRotaPontos, m_mapas.at(size_t(i)).get(),
                    &sMapa::criarRotaPontos);
        }
        m_respondedor = std::make_unique<RespondedorDialogos>();
        // The same test object serves every test, so the path and the counter of the previous one
        // have to be cleared.
        m_arquivo.clear();
        m_escolhas = 0;
        // Stands in for the file dialog. The function reads m_arquivo when it is called, not when
        // it is installed, and m_escolhas counts how often a file was asked for.
        for (int i = 0; i < 2; ++i)
            cadastro(i)->setSeletorArquivo([this](QWidget *) {
                ++m_escolhas;
                return m_arquivo;
            });
    }

    void cleanup()
    {
        // The observer belongs to the class, not to an object, and outlives the test; it is
        // dropped because the RetencaoThreads it came from is local to the test that set it.
        ImportacaoKml::setObservadorLeitura({});
        m_respondedor.reset();
        encerrarComServidor();
    }

    // The fixtures are sound KML for GDAL; what the client makes of them is its own rules'.
    void fixturesValidas_data()
    {
        // Some of these files are refused by the client all the same: the path on one line and the
        // KMZ appear again in errosDeImportacao_data() with their error texts.
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QStringList>("geometrias");
        QTest::newRow("uma rota") << fixture("rota_uma.kml")
                                  << QStringList{"POINT", "LINESTRING", "LINESTRING"};
        QTest::newRow("numa linha") << fixture("rota_linha_unica.kml") << QStringList{"LINESTRING"};
        QTest::newRow("pastas") << fixture("rotas_pastas.kml")
                                << QStringList{"LINESTRING", "POINT", "LINESTRING"};
        QTest::newRow("kmz") << fixture("rota.kmz")
                             << QStringList{"POINT", "LINESTRING", "LINESTRING"};
    }

    // Runs the ogrinfo tool, which has to be on the path, and compares the kinds of geometry it
    // lists, in their order.
    void fixturesValidas()
    {
        QFETCH(QString, arquivo);
        QProcess ogrinfo;
        // Read-only, all layers, and quiet, which leaves the features and drops the layer
        // summaries.
        ogrinfo.start(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"),
                                                  QStringLiteral("-q"), arquivo});
        QVERIFY(ogrinfo.waitForFinished(ESPERA_MS));
        QCOMPARE(ogrinfo.exitCode(), 0);
        QStringList geometrias;
        // A geometry line is indented by two spaces. Trimming it and taking the text up to the
        // first blank turns "  LINESTRING (...)" into "LINESTRING".
        for (const QString &linha : QString::fromUtf8(ogrinfo.readAllStandardOutput()).split('\n'))
            if (linha.startsWith(QLatin1String("  POINT"))
                || linha.startsWith(QLatin1String("  LINESTRING")))
                geometrias << linha.trimmed().section(QLatin1Char(' '), 0, 0);
        QTEST(geometrias, "geometrias");
    }

    void semPermissao()
    {
        // Every bit but 0x100 is set, so the refusal comes from that one; the reference-point
        // register depends on 0x40 instead.
        m_conf->setPermVisualizacao(TODAS_AS_PERMISSOES & ~uint64_t(0x100));
        const int antes = m_servidor->pacotes().size();
        m_respondedor->responder(QString::fromUtf8("Restrição"), QStringLiteral("OK"));
        cadastro(0)->show();
        QCOMPARE(m_respondedor->vistos().value(0).texto, QString::fromUtf8("Permissão negada!"));
        QVERIFY(!cadastro(0)->isVisible());
        // Nothing is proved about a missing request until the sending is known to be over.
        marcarFimDoEnvio();
        QCOMPARE(pacotesDe(Comando::GetRotas, antes).size(), 0);
    }

    // The list comes for the window that asked; an entry shows login, name and radius, the
    // filter finds radius 3000 by "300", and Edit asks for the points by the route id alone.
    void listaFiltroEEditar()
    {
        const int antes = m_servidor->pacotes().size();
        cadastro(1)->show();
        QVERIFY(!cadastro(1)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(cadastro(1)->isEnabled(), ESPERA_MS);
        const QList<QJsonObject> pedidos = pacotesDe(Comando::GetRotas, antes);
        QCOMPARE(pedidos.size(), 1);
        // Five header bytes, then a single parameter of length 0.
        QCOMPARE(simuladorServidor::bytesDe(pedidos.at(0)),
                 cabecalho(Comando::GetRotas, uint16_t(pedidos.at(0).value("ticket").toInt()))
                     + hexa("01 00 00 00"));
        // getRotas() holds one entry more than the register lists, hence the subtraction.
        // recusaGuardaAsRotas() shows the same: one inserted route makes a size of 2.
        const int rotas = m_conf->getRotas().size() - 1;
        QVERIFY(rotas > 0);
        QCOMPARE(lista(1)->count(), rotas);
        QCOMPARE(lista(0)->count(), 0);

        m_conf->insRota(77, QStringLiteral("NOME"), 3000, 1, 4, QStringLiteral("login"));
        // Refills the list from the session's routes, without asking the server. The filling goes
        // on after the call returns, so the entry can be looked up only once cargaConcluida()
        // holds.
        cadastro(1)->carregaRotas();
        QTRY_VERIFY(cargaConcluida(cadastro(1)));
        QListWidgetItem *nova
            = lista(1)
                  ->findItems(QStringLiteral("login: NOME Raio: 3000 metros"), Qt::MatchExactly)
                  .value(0);
        QVERIFY(nova);
        cadastro(1)
            ->findChild<QLineEdit *>(QStringLiteral("edtFiltro"))
            ->setText(QStringLiteral("300"));
        QVERIFY(!nova->isHidden());
        // Edit works on the current entry.
        lista(1)->setCurrentItem(nova);
        const int antesEditar = m_servidor->pacotes().size();
        botao(1, "btnEditar")->click();
        QVERIFY(!cadastro(1)->isVisible());
        QVERIFY(m_servidor->esperarPacotes(antesEditar + 1));
        const QJsonObject pontos = pacotesDe(Comando::GetPontosRota, antesEditar).value(0);
        const auto ticket = uint16_t(pontos.value("ticket").toInt());
        // One parameter, index 0, length 4: 4D is 77, the id of the route.
        QCOMPARE(simuladorServidor::bytesDe(pontos),
                 cabecalho(Comando::GetPontosRota, ticket) + hexa("01 00 04 00 4D 00 00 00"));
        // The session keeps the id and a flag with the ticket, but only the id was in the packet.
        QCOMPARE(m_conf->getComando(ticket).parametros.toList(), (QVariantList{77u, true}));
        // Only the map window whose register asked opens the route.
        QTRY_VERIFY_WITH_TIMEOUT(m_mapas[1]->isVisible(), ESPERA_MS);
        // This comes after the wait for the other window: by then the answer, which is signalled
        // to both maps, has been handled.
        QVERIFY(!m_mapas[0]->isVisible());
    }

    // An entry reads in the operator's language: owner, name, radius and its unit.
    void entradaNoIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("entrada");
        QTest::newRow("pt_BR") << "pt_BR"
                               << "login: NOME Raio: 3000 metros";
        QTest::newRow("es_AR") << "es_AR"
                               << "login: NOME Radio: 3000 metros";
        QTest::newRow("en_GB") << "en_GB"
                               << "login: NOME Radius: 3000 metres";
    }

    // The list text is composed while the list loads, so the translator must stay installed until
    // the loading is over; the text already made is not changed by removing it.
    void entradaNoIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, entrada);
        QTranslator traducao;
        // Loading from the resources has to succeed for pt_BR too, the language the source texts
        // are written in.
        QVERIFY(traducao.load(QStringLiteral(":/translations/velto_%1.qm").arg(idioma)));
        QCoreApplication::installTranslator(&traducao);
        m_conf->insRota(77, QStringLiteral("NOME"), 3000, 1, 4, QStringLiteral("login"));
        cadastro(1)->carregaRotas();
        QTRY_VERIFY(cargaConcluida(cadastro(1)));
        QCoreApplication::removeTranslator(&traducao);
        QVERIFY(!lista(1)->findItems(entrada, Qt::MatchExactly).isEmpty());
    }

    void acaoDoMapa()
    {
        const int antes = m_servidor->pacotes().size();
        m_mapas[0]->findChild<QAction *>(QStringLiteral("actCadRota"))->trigger();
        QVERIFY(cadastro(0)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(cadastro(0)->isEnabled(), ESPERA_MS);
        QCOMPARE(pacotesDe(Comando::GetRotas, antes).size(), 1);
        // The simulated server starts with three routes.
        QCOMPARE(lista(0)->count(), 3);
        QVERIFY(!cadastro(1)->isVisible());
    }

    // A refused list keeps the routes the other windows show.
    void recusaGuardaAsRotas()
    {
        // The rule must precede show(), as the list is requested there.
        QVERIFY(m_servidor->regra(Comando::GetRotas, {{"tipo", "recusar"}, {"texto", "Ocupado"}}));
        m_conf->insRota(77, QStringLiteral("NOME"), 3000, 1, 4, QStringLiteral("login"));
        QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
        cadastro(0)->show();
        QVERIFY(recusado.wait(ESPERA_MS));
        // The inserted route and the one extra entry that getRotas() carries are both still there.
        QCOMPARE(m_conf->getRotas().size(), 2);
        QVERIFY(!cadastro(0)->isEnabled());
    }

    // Without a current entry nothing is asked; answered no, the list stays at two; answered yes,
    // the entry leaves the list and one request goes out.
    void excluir()
    {
        m_conf->insRota(77, QStringLiteral("NOME"), 3000, 1, 4, QStringLiteral("login"));
        m_conf->insRota(78, QStringLiteral("OUTRA"), 100, 1, 4, QStringLiteral("login"));
        cadastro(0)->carregaRotas();
        QTRY_VERIFY(cargaConcluida(cadastro(0)));
        const int antes = m_servidor->pacotes().size();
        botao(0, "btnExcluir")->click();
        QCOMPARE(m_respondedor->vistos().size(), 0);
        // Row 0 is route 77, as the 4D in the expected bytes confirms.
        lista(0)->setCurrentRow(0);
        m_respondedor->responder(cadastro(0)->windowTitle(), QString::fromUtf8("&Não"));
        botao(0, "btnExcluir")->click();
        QCOMPARE(lista(0)->count(), 2);
        m_respondedor->responder(cadastro(0)->windowTitle(), QStringLiteral("&Sim"));
        botao(0, "btnExcluir")->click();
        QCOMPARE(m_respondedor->vistos().value(1).texto,
                 QStringLiteral("Tem certeza que deseja excluir esta rota?"));
        QCOMPARE(lista(0)->count(), 1);
        QVERIFY(m_servidor->esperarPacotes(antes + 1));
        const QJsonObject p = pacotesDe(Comando::ExcluirRota, antes).value(0);
        QCOMPARE(simuladorServidor::bytesDe(p),
                 cabecalho(Comando::ExcluirRota, uint16_t(p.value("ticket").toInt()))
                     + hexa("01 00 04 00 4D 00 00 00"));
    }

    // The first multi-line path goes to the map as it is; nothing is sent.
    void importarUmaRota()
    {
        m_arquivo = fixture("rota_uma.kml");
        QList<QList<ponto>> criada;
        connect(cadastro(0), &frmCadRota::criarRotaPontos, this,
                [&criada](const QList<ponto> &p) { criada.append(p); });
        const int antes = m_servidor->pacotes().size();
        // The base class show() opens the dialog without requesting the route list; that request
        // would upset the packet count at the end.
        cadastro(0)->QDialog::show();
        // A successful import is reported in a box with the register's own title, a failed one in
        // a box titled "Erro na importação". A queued answer therefore also states which outcome
        // is expected.
        m_respondedor->responder(cadastro(0)->windowTitle(), QStringLiteral("OK"));
        botao(0, "btnImportar")->click();
        QVERIFY(importacaoTerminada(0));
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QStringLiteral("Rota importada com sucesso!"));
        QCOMPARE(criada.count(), 1);
        const auto pontos = criada.at(0);
        QCOMPARE(pontos.size(), 3);
        QCOMPARE(pontos.at(0).getLongitude(), -46.6333);
        QCOMPARE(pontos.at(0).getLatitude(), -23.5505);
        QCOMPARE(pontos.at(1).getLongitude(), -46.64);
        QCOMPARE(pontos.at(2).getLatitude(), -23.57);
        QVERIFY(!cadastro(0)->isVisible());
        // The route was drawn on the map that owns the register, which opens in place of it; the
        // other map stays closed.
        QVERIFY(m_mapas[0]->isVisible());
        QVERIFY(!m_mapas[1]->isVisible());
        marcarFimDoEnvio();
        // The one packet counted is the mark itself, so the import sent none.
        QCOMPARE(m_servidor->pacotes().size(), antes + 1);
    }

    void errosDeImportacao_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QStringList>("textos");
        const QString semCoordenada = QStringLiteral("Rota sem nenhuma coordenada.");
        // The importer takes coordinates line by line, so a path written on a single line yields
        // none, although GDAL reads the same file.
        QTest::newRow("caminho numa linha")
            << fixture("rota_linha_unica.kml") << QStringList{semCoordenada};
        QTest::newRow("só pontos") << fixture("rota_so_pontos.kml") << QStringList{semCoordenada};
        QTest::newRow("kmz") << fixture("rota.kmz")
                             << QStringList{QString::fromUtf8("Arquivo KML inválido!")};
        // Two boxes: the unreadable coordinate is reported first, with its line and its two
        // values, and then the route is reported as having none.
        QTest::newRow("número ruim")
            << fixture("rota_coordenada_ruim.kml")
            << QStringList{QStringLiteral("Falha ao converter a coordenada da linha 9: abc, 1"),
                           semCoordenada};
        QTest::newRow("arquivo ausente")
            << fixture("nao_existe.kml")
            << QStringList{QStringLiteral("Erro ao ler arquivo: ") + fixture("nao_existe.kml")};
    }

    void errosDeImportacao()
    {
        QFETCH(QString, arquivo);
        QFETCH(QStringList, textos);
        m_arquivo = arquivo;
        QList<QList<ponto>> criada;
        connect(cadastro(0), &frmCadRota::criarRotaPontos, this,
                [&criada](const QList<ponto> &p) { criada.append(p); });
        // The number of expected texts is also the number of answers queued, and comparing whole
        // lists catches a box that is missing, extra or out of order.
        QCOMPARE(textosDaImportacao(textos.size()), textos);
        QCOMPARE(criada.count(), 0);
    }

    // Element names count by their local name, whatever the prefix.
    void prefixoDeNamespace()
    {
        QTemporaryDir pasta;
        m_arquivo = pasta.filePath(QStringLiteral("prefixo.kml"));
        QFile f(m_arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each coordinate has a line of its own, as the importer requires.
        f.write("<k:kml xmlns:k=\"http://www.opengis.net/kml/2.2\"><k:Document><k:Placemark>"
                "<k:LineString><k:coordinates>\n1,2\n3,4\n</k:coordinates></k:LineString>"
                "</k:Placemark></k:Document></k:kml>");
        // Closing writes out what QFile still buffers before the importer opens the file by its
        // path.
        f.close();
        QList<QList<ponto>> criada;
        connect(cadastro(0), &frmCadRota::criarRotaPontos, this,
                [&criada](const QList<ponto> &p) { criada.append(p); });
        m_respondedor->responder(cadastro(0)->windowTitle(), QStringLiteral("OK"));
        botao(0, "btnImportar")->click();
        QVERIFY(importacaoTerminada(0));
        QCOMPARE(criada.count(), 1);
        QCOMPARE(criada.at(0).size(), 2);
    }

    // A file past the limit is refused before it is read.
    void arquivoGrandeDemais()
    {
        QTemporaryDir pasta;
        m_arquivo = pasta.filePath(QStringLiteral("grande.kml"));
        QFile f(m_arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // resize() sets the length without any content being written, one byte past the limit, so
        // only the size can cause the refusal.
        QVERIFY(f.resize(frmCadRota::MAX_BYTES_KML + 1));
        f.close();
        m_respondedor->responder(QString::fromUtf8("Erro na importação"), QStringLiteral("OK"));
        botao(0, "btnImportar")->click();
        QVERIFY(importacaoTerminada(0));
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QStringLiteral("Arquivo %1 maior que o limite de 32 MB.").arg(m_arquivo));
    }

    // Each folder is one route, sent in name order with the chosen radius, on every point too.
    void importarVarias()
    {
        m_arquivo = fixture("rotas_pastas.kml");
        // Installed before the click because the radius dialog is opened and answered within it.
        // The 250 set here is expected both as a parameter of each route and in each point record.
        AcaoDialogo raio(QStringLiteral("Raio das rotas"), [](QDialog *d) {
            d->findChild<QSpinBox *>(QStringLiteral("spbRaio"))->setValue(250);
            d->accept();
        });
        // Taken before the click, so that only this import's requests are counted.
        const int antes = m_servidor->pacotes().size();
        m_respondedor->responder(cadastro(0)->windowTitle(), QStringLiteral("OK"));
        botao(0, "btnImportarVarias")->click();
        QVERIFY(raio.executada());
        QVERIFY(importacaoTerminada(0));
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QString::fromUtf8("Informações enviadas ao servidor!"));
        QVERIFY(m_servidor->esperarPacotes(antes + 2));
        const QList<QJsonObject> rotas = pacotesDe(Comando::InserirRota2, antes);
        QCOMPARE(rotas.size(), 2);
        const auto ticket
            = [](const QJsonObject &p) { return uint16_t(p.value("ticket").toInt()); };
        // Four parameters, each with an index byte and a 16-bit length: 41 is the name "A", FA 00
        // 00 00 is the radius 250, and the last announces 3C 06, that is 0x063C = 1596 bytes,
        // three records of 532.
        QCOMPARE(simuladorServidor::bytesDe(rotas.at(0)),
                 cabecalho(Comando::InserirRota2, ticket(rotas.at(0)))
                     + hexa("04 00 01 00 41 01 04 00 FA 00 00 00 02 01 00 01 03 04 00 3C 06 00 00")
                     + registro(250, -46.70, -23.60) + registro(250, -46.71, -23.61)
                     + registro(250, -46.72, -23.62));
        // The same layout for "B": 28 04 is 0x0428 = 1064 bytes, two records of 532.
        QCOMPARE(simuladorServidor::bytesDe(rotas.at(1)),
                 cabecalho(Comando::InserirRota2, ticket(rotas.at(1)))
                     + hexa("04 00 01 00 42 01 04 00 FA 00 00 00 02 01 00 01 03 04 00 28 04 00 00")
                     + registro(250, -46.60, -23.50) + registro(250, -46.61, -23.51));
        // The server keeps them: the next opening lists them.
        cadastro(0)->show();
        // Here the register's own show() is wanted, as it fetches the list again from the server.
        QTRY_VERIFY_WITH_TIMEOUT(cadastro(0)->isEnabled(), ESPERA_MS);
        QCOMPARE(lista(0)
                     ->findItems(QStringLiteral("operador: A Raio: 250 metros"), Qt::MatchExactly)
                     .size(),
                 1);
    }

    // A route the request cannot carry is not sent, and the operator is told which; the
    // others go out and only they are reported sent.
    void importarVariasComRotaGrandeDemais()
    {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        m_arquivo = pasta.filePath(QStringLiteral("grandes.kml"));
        // "Longa" has one point more than a request may carry and "Curta" has two, so one import
        // meets both cases.
        QVERIFY(gravarKml(m_arquivo, {{"Longa", MAX_PONTOS_ROTA + 1}, {"Curta", 2}}, true));

        const int antes = m_servidor->pacotes().size();
        // Two boxes with the register's title: first the notice of what was sent, then the list of
        // what was not.
        QVERIFY(importarVariasRespondendo(2));
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QString::fromUtf8("Informações enviadas ao servidor!"));
        QCOMPARE(m_respondedor->vistos().value(1).texto,
                 QString::fromUtf8("Rotas não enviadas, por terem mais de %1 pontos:\n"
                                   "Longa (%2 pontos)")
                     .arg(MAX_PONTOS_ROTA)
                     .arg(MAX_PONTOS_ROTA + 1));
        QVERIFY(m_servidor->esperarPacotes(antes + 1));
        // A mark after the import: every request of it has arrived before.
        m_cliente->getRotas(this);
        QVERIFY(m_servidor->esperarPacotes(antes + 2));
        const QList<QJsonObject> rotas = pacotesDe(Comando::InserirRota2, antes);
        QCOMPARE(rotas.size(), 1);
        // The single request must be that of the short route; its name stands in the packet as
        // plain bytes.
        QVERIFY(simuladorServidor::bytesDe(rotas.at(0)).contains(QByteArray("Curta")));
    }

    // The radius is asked for before the file, so cancelling it must leave m_escolhas at 0 and
    // open no box.
    void raioCanceladoNaoAbreArquivo()
    {
        AcaoDialogo raio(QStringLiteral("Raio das rotas"), [](QDialog *d) { d->reject(); });
        botao(0, "btnImportarVarias")->click();
        QVERIFY(raio.executada());
        QCOMPARE(m_escolhas, 0);
        QCOMPARE(m_respondedor->vistos().size(), 0);
    }

    // Without folders the document is not one for the many-route import.
    void variasSemPastas()
    {
        // The single-route import accepts this same file, so the refusal is due to the missing
        // folders.
        m_arquivo = fixture("rota_uma.kml");
        AcaoDialogo raio(QStringLiteral("Raio das rotas"), [](QDialog *d) { d->accept(); });
        m_respondedor->responder(QString::fromUtf8("Erro na importação"), QStringLiteral("OK"));
        botao(0, "btnImportarVarias")->click();
        QVERIFY(importacaoTerminada(0));
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QString::fromUtf8("Arquivo KML inválido!"));
    }

    // One route past the server's cap is refused whole, with its count; one at the cap reaches
    // the map whole. The map never gets more than the cap.
    void umaRotaNoLimite_data()
    {
        // "aceita" selects the title of the expected box and "noMapa" the number of points that
        // must reach the map, which is 0 for a refused route because none is cut short to fit.
        QTest::addColumn<int>("pontos");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("noMapa");
        QTest::newRow("no limite")
            << MAX_PONTOS_ROTA << true << QStringLiteral("Rota importada com sucesso!")
            << MAX_PONTOS_ROTA;
        QTest::newRow("além do limite")
            << MAX_PONTOS_ROTA + 1 << false
            << QStringLiteral("A rota tem 65537 pontos, mais que os 65536 que o servidor "
                              "aceita: nada foi importado.")
            << 0;
        // Past what a point's 16-bit index orders, though under the older cap.
        QTest::newRow("70.000 pontos")
            << 70000 << false
            << QStringLiteral("A rota tem 70000 pontos, mais que os 65536 que o servidor "
                              "aceita: nada foi importado.")
            << 0;
    }

    void umaRotaNoLimite()
    {
        QFETCH(int, pontos);
        QFETCH(bool, aceita);
        QFETCH(QString, texto);
        QFETCH(int, noMapa);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        m_arquivo = pasta.filePath(QStringLiteral("rota.kml"));
        QVERIFY(gravarKml(m_arquivo, {{"Rota", pontos}}, false));
        // Stays 0 when the signal is not emitted, so one comparison with noMapa serves accepted
        // and refused routes alike.
        int maiorEntregue = 0;
        connect(cadastro(0), &frmCadRota::criarRotaPontos, this,
                [&maiorEntregue](const QList<ponto> &p) {
                    maiorEntregue = std::max(maiorEntregue, int(p.size()));
                });
        m_respondedor->responder(aceita ? cadastro(0)->windowTitle()
                                        : QString::fromUtf8("Erro na importação"),
                                 QStringLiteral("OK"));
        botao(0, "btnImportar")->click();
        QVERIFY(importacaoTerminada(0));
        // No answer left over means that the box had the expected title.
        QCOMPARE(m_respondedor->pendentes(), 0);
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto, texto);
        QCOMPARE(maiorEntregue, noMapa);
        // The map goes on drawing after the import has ended; counting earlier could find only
        // part of the route.
        QTRY_VERIFY_WITH_TIMEOUT(!m_mapas[0]->desenhandoRota(), ESPERA_MS);
        QCOMPARE(pontosNoMapa(*m_mapas[0]), noMapa);
    }

    // What a hostile file makes the register tell: a document type refused before its entities
    // are expanded (34 KB read as 10.24 million points), a coordinate that is not finite or off
    // the globe refused with its line (the map's centre became NaN), nesting past the bound.
    // Nothing reaches the map.
    void arquivoHostil_data()
    {
        // Each row gives the whole file and the boxes it must produce, in order.
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QStringList>("textos");
        const QByteArray inicio = "<?xml version=\"1.0\"?>\n<kml><Document>\n";
        const QByteArray fim = "</Document></kml>\n";
        auto caminho = [](const QByteArray &texto) {
            return "<Placemark><LineString><coordinates>\n" + texto
                   + "</coordinates></LineString></Placemark>\n";
        };
        // The entity holds 1024 points and is referred to 10000 times, which gives the total of
        // 10.24 million.
        QByteArray entidade;
        for (int i = 0; i < 1024; ++i)
            entidade += "1,2\n";
        QByteArray referencias;
        for (int i = 0; i < 10000; ++i)
            referencias += "&e;";
        const QString semCoordenada = QStringLiteral("Rota sem nenhuma coordenada.");
        QTest::newRow("entidades")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE kml [<!ENTITY e \"" + entidade
                   + "\">]>\n<kml><Document>" + caminho("\n" + referencias + "\n") + fim
            << QStringList{QString::fromUtf8("O arquivo declara um tipo de documento (<!DOCTYPE>), "
                                             "que um arquivo KML não usa: nada foi importado.")};
        QTest::newRow("nan")
            << inicio + caminho("1,2\nnan,1\n") + fim
            << QStringList{QStringLiteral("Coordenada fora do globo na linha 5: nan, 1 (a "
                                          "longitude vai de -180 a 180 e a latitude de -90 a 90)."),
                           semCoordenada};
        // Longitude comes first in KML, so 95 is the latitude here. The third value, the altitude,
        // is left out of the quoted text.
        QTest::newRow("latitude 95")
            << inicio + caminho("1,2\n3,95,0\n") + fim
            << QStringList{QStringLiteral("Coordenada fora do globo na linha 5: 3, 95 (a "
                                          "longitude vai de -180 a 180 e a latitude de -90 a 90)."),
                           semCoordenada};
        // 300 nested elements exceed the bound of 256 on their own, before kml and Document are
        // counted.
        QByteArray aninhado;
        for (int i = 0; i < 300; ++i)
            aninhado += "<a>";
        QTest::newRow("aninhamento")
            << inicio + "\n" + aninhado + caminho("1,2\n3,4\n")
            << QStringList{QString::fromUtf8("Na linha 4 o arquivo passa de 256 elementos um "
                                             "dentro do outro: nada foi importado.")};
    }

    void arquivoHostil()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QStringList, textos);
        QTemporaryDir pasta;
        m_arquivo = pasta.filePath(QStringLiteral("hostil.kml"));
        QFile f(m_arquivo);
        // A short write would test another file than the one intended, so the number of bytes
        // written is compared too.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size());
        f.close();
        int criadas = 0;
        // The points are of no interest here, only whether the signal was emitted at all.
        connect(cadastro(0), &frmCadRota::criarRotaPontos, this, [&criadas] { ++criadas; });
        QCOMPARE(textosDaImportacao(textos.size()), textos);
        QCOMPARE(criadas, 0);
    }

    // A coordinate of a megabyte that cannot be read is quoted in a few lines, by its line: the
    // box that quoted it whole held the event loop for 14-54 s.
    void coordenadaLongaNaCaixa()
    {
        QTemporaryDir pasta;
        m_arquivo = pasta.filePath(QStringLiteral("longa.kml"));
        const QByteArray longo(1024 * 1024, '9');
        QFile f(m_arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<kml><Document><Placemark><LineString><coordinates>\n1,2\n\n1x" + longo + ","
                + longo + "\n</coordinates></LineString></Placemark></Document></kml>\n");
        f.close();
        // Two boxes, the unreadable coordinate and then the route without any: the valid "1,2"
        // before it does not save the route.
        for (int i = 0; i < 2; ++i)
            m_respondedor->responder(QString::fromUtf8("Erro na importação"), QStringLiteral("OK"));
        botao(0, "btnImportar")->click();
        QVERIFY(importacaoTerminada(0));
        const QString texto = m_respondedor->vistos().value(0).texto;
        QVERIFY(
            texto.startsWith(QStringLiteral("Falha ao converter a coordenada da linha 4: 1x99")));
        // Two values are quoted, each held to CARACTERES, and 60 characters are left for the
        // sentence around them.
        QVERIFY2(texto.size() <= 2 * trechoLegivel::CARACTERES + 60,
                 qPrintable(QString::number(texto.size())));
    }

    // A FIFO chosen as the file is refused without a read that waits for a writer, and the
    // worker is free for the next import: the read held it for ever, and the program's end
    // with it.
    void fifoRecusado()
    {
        QTemporaryDir pasta;
        const QString fifo = pasta.filePath(QStringLiteral("rotas.kml"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        m_arquivo = fifo;
        m_respondedor->responder(QString::fromUtf8("Erro na importação"), QStringLiteral("OK"));
        botao(0, "btnImportar")->click();
        // Kept in a variable, because a QVERIFY here would leave the function before the waiting
        // read could be released.
        const bool terminada = importacaoTerminada(0);
        if (!terminada) {
            // Lets a read that waits in open() go, so that the run ends.
            const int escrita = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            // With O_NONBLOCK this open() fails at once when no reader is there, instead of
            // waiting in its turn. When it succeeds, closing it gives the reader an end of file.
            if (escrita >= 0)
                ::close(escrita);
        }
        QVERIFY(terminada);
        QCOMPARE(m_respondedor->vistos().value(0).texto, arquivoEscolhido::textoNaoRegular(fifo));

        // A second import that ends with the fixture's three points shows that the worker was not
        // left occupied by the first.
        m_arquivo = fixture("rota_uma.kml");
        int pontos = 0;
        connect(cadastro(0), &frmCadRota::criarRotaPontos, this,
                [&pontos](const QList<ponto> &p) { pontos = p.size(); });
        m_respondedor->responder(cadastro(0)->windowTitle(), QStringLiteral("OK"));
        botao(0, "btnImportar")->click();
        QVERIFY(importacaoTerminada(0));
        QCOMPARE(pontos, 3);
    }

    // One import sends MAX_ROTAS routes at most and names the folders it left out, a few of
    // them: 474,159 folders made as many requests, past what the table of pending requests
    // holds.
    void rotasPorImportacao()
    {
        QTemporaryDir pasta;
        m_arquivo = pasta.filePath(QStringLiteral("muitas.kml"));
        QVector<RotaGerada> rotas;
        // Five more than the message names, so that its closing "… e mais 5" is exercised.
        const int alem = trechoLegivel::ITENS + 5;
        // Numbering from 10000 gives every name five digits, so name order and numeric order
        // agree: 10000 to 10999 are sent and the folders left out begin at 11000.
        for (int i = 0; i < ImportacaoKml::MAX_ROTAS + alem; ++i)
            rotas.append({QByteArray::number(10000 + i), 2});
        QVERIFY(gravarKml(m_arquivo, rotas, true));
        // The mark is set after the file is written and before the import begins.
        const int antes = m_servidor->pacotes().size();
        QVERIFY(importarVariasRespondendo(2));
        QStringList deFora;
        for (int i = 0; i < trechoLegivel::ITENS; ++i)
            deFora << QString::number(10000 + ImportacaoKml::MAX_ROTAS + i);
        QCOMPARE(m_respondedor->vistos().value(1).texto,
                 QString::fromUtf8("Uma importação envia no máximo 1000 rotas; ficaram de fora "
                                   "as rotas destas pastas:\n")
                     + deFora.join(QLatin1Char('\n')) + QString::fromUtf8("\n… e mais 5"));
        // A mark after the import: every request of it has arrived before.
        m_cliente->getRotas(this);
        // One more than the routes sent, for the list request that serves as the mark.
        QVERIFY(m_servidor->esperarPacotes(antes + ImportacaoKml::MAX_ROTAS + 1));
        QCOMPARE(pacotesDe(Comando::InserirRota2, antes).size(), ImportacaoKml::MAX_ROTAS);
    }

    // The file is read on another thread; meanwhile the register answers and offers no second
    // import.
    void leituraForaDaGui()
    {
        m_arquivo = fixture("rota_uma.kml");
        QList<QList<ponto>> criada;
        connect(cadastro(0), &frmCadRota::criarRotaPontos, this,
                [&criada](const QList<ponto> &p) { criada.append(p); });
        // Holds the reading thread at the observer until liberar(), which gives the test time to
        // look at the register in the middle of a read.
        RetencaoThreads retencao;
        ImportacaoKml::setObservadorLeitura(retencao.gancho());
        cadastro(0)->QDialog::show();
        m_respondedor->responder(cadastro(0)->windowTitle(), QStringLiteral("OK"));
        botao(0, "btnImportar")->click();
        QVERIFY(retencao.esperarChegada());
        QVERIFY(retencao.primeiraForaDaGui());
        QCOMPARE(retencao.retidas(), 1);
        QVERIFY(cadastro(0)->importando());
        QVERIFY(!botao(0, "btnImportar")->isEnabled());
        QVERIFY(!botao(0, "btnImportarVarias")->isEnabled());
        // click() on a disabled button does nothing, so the file is not asked for again and
        // m_escolhas stays at 1.
        botao(0, "btnImportar")->click();
        QCOMPARE(m_escolhas, 1);
        // While the read is held no route may have been delivered.
        QCOMPARE(criada.count(), 0);
        retencao.liberar();
        QVERIFY(importacaoTerminada(0));
        QVERIFY(!retencao.esgotada());
        QCOMPARE(criada.count(), 1);
        QCOMPARE(criada.at(0).size(), 3);
        QVERIFY(botao(0, "btnImportar")->isEnabled());
    }

    // A register closed, or gone with its map, while its file is read calls the read off and
    // waits for nothing; the read's end then reaches no one.
    void fechadoDuranteLeitura_data()
    {
        QTest::addColumn<bool>("destruir");
        QTest::newRow("fechado") << false;
        QTest::newRow("destruído") << true;
    }

    // The read is held at the observer, the register is closed or destroyed, and the read is then
    // released. The flag must be set, and neither a signal nor a box may follow.
    void fechadoDuranteLeitura()
    {
        QFETCH(bool, destruir);
        m_arquivo = fixture("rota_uma.kml");
        int criadas = 0;
        connect(cadastro(0), &frmCadRota::criarRotaPontos, this, [&criadas] { ++criadas; });
        RetencaoThreads retencao;
        ImportacaoKml::setObservadorLeitura(retencao.gancho());
        cadastro(0)->QDialog::show();
        botao(0, "btnImportar")->click();
        QVERIFY(retencao.esperarChegada());
        const auto *importacao = cadastro(0)->findChild<ImportacaoKml *>();
        QVERIFY(importacao);
        // Sharing ownership of the flag lets the test read it after the register, and the import
        // object inside it, have been destroyed.
        const std::shared_ptr<const std::atomic_bool> pedido = importacao->pedido();
        QVERIFY(pedido && !*pedido);
        if (destruir) {
            // Destroys the map together with its register, so cadastro(0) must not be called from
            // here on in this case.
            m_mapas[0].reset();
        } else {
            botao(0, "btnFechar")->click();
            QVERIFY(!cadastro(0)->importando());
            QVERIFY(botao(0, "btnImportar")->isEnabled());
        }
        // Closing or destroying has already set the flag, although the reading thread is still
        // held: neither of them waited for the read.
        QVERIFY(*pedido);
        QCOMPARE(retencao.retidas(), 1);
        retencao.liberar();
        // Once the worker is done, the posted events are delivered, so a result queued for the
        // register would show up before the checks.
        ImportacaoKml::trabalhador()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!retencao.esgotada());
        QCOMPARE(criadas, 0);
        QCOMPARE(m_respondedor->vistos().size(), 0);
        // Only the closed case still has a map to look at; in the other m_mapas[0] is null.
        if (!destruir)
            QVERIFY(!m_mapas[0]->ultimoPonto());
    }

    void ajuda()
    {
        m_respondedor->responder(QStringLiteral("Criar arquivo KML"), QStringLiteral("OK"));
        botao(0, "btnAjuda")->click();
        const QString texto = m_respondedor->vistos().value(0).texto;
        QVERIFY(texto.contains(
            QString::fromUtf8("<h1>Instruções para criar um arquivo KML no Google My Maps</h1>")));
        QVERIFY(texto.contains(QStringLiteral("<p>9. Salve o arquivo KML no seu computador.</p>")));
        // A remaining %1 would mean that a placeholder of the help text was not filled in.
        QVERIFY(!texto.contains(QStringLiteral("%1")));
    }

private:
    // Window i has to exist: after m_mapas[i] is reset there is no object to search.
    frmCadRota *cadastro(int i) const { return janela<frmCadRota>(i); }

    QListWidget *lista(int i) const
    {
        return cadastro(i)->findChild<QListWidget *>(QStringLiteral("lstRotas"));
    }

    QPushButton *botao(int i, const char *nome) const
    {
        return cadastro(i)->findChild<QPushButton *>(QLatin1String(nome));
    }

    // A many-route import of m_arquivo on the first register, the radius accepted as it stands
    // and 'caixas' boxes of the register answered: whether it ended with each of them answered.
    bool importarVariasRespondendo(int caixas)
    {
        // Created before the click, as the radius dialog runs inside it. The boxes answered here
        // are those with the register's title, so an error box is not among them.
        AcaoDialogo raio(QStringLiteral("Raio das rotas"), [](QDialog *d) { d->accept(); });
        for (int i = 0; i < caixas; ++i)
            m_respondedor->responder(cadastro(0)->windowTitle(), QStringLiteral("OK"));
        botao(0, "btnImportarVarias")->click();
        // The order matters: the pending answers can be counted only after the wait, since the
        // boxes appear while the import runs.
        return raio.executada() && importacaoTerminada(0) && m_respondedor->pendentes() == 0;
    }

    // The texts of the boxes a one-route import of m_arquivo on the first register showed,
    // answering 'caixas' error boxes.
    QStringList textosDaImportacao(int caixas)
    {
        // vistos() holds all boxes seen since init(), so this is meant to be called once in a
        // test, before any other box.
        for (int i = 0; i < caixas; ++i)
            m_respondedor->responder(QString::fromUtf8("Erro na importação"), QStringLiteral("OK"));
        botao(0, "btnImportar")->click();
        QStringList vistos;
        // A text that no box shows makes the caller's comparison fail with a readable reason
        // instead of an incomplete list.
        if (!importacaoTerminada(0))
            return {QStringLiteral("(the import did not end)")};
        for (const auto &v : m_respondedor->vistos())
            vistos << v.texto;
        return vistos;
    }

    // The register's file read and handled, and its routes sent.
    bool importacaoTerminada(int i) const
    {
        // qWaitFor() runs the event loop while it waits, which the import needs to bring the
        // worker's result back to the register. It returns false once ESPERA_MS has passed.
        return QTest::qWaitFor([this, i] { return !cadastro(i)->importando(); }, ESPERA_MS);
    }

    std::unique_ptr<RespondedorDialogos> m_respondedor;
    // The path the replaced file chooser returns.
    QString m_arquivo;
    // How many times the chooser was called since init().
    int m_escolhas = 0;
};

// Adds the class to the test runner; the .moc include supplies the meta-object code of a Q_OBJECT
// class defined in a .cpp file.
VELTO_REGISTRAR_TESTE(TesteCadastroRotas)
#include "tst_cadastrorotas.moc"
