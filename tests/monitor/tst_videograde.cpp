/*
 * Follows a double click on a vehicle's video cell from the stored reference to the page opened in
 * a browser. The grid needs a usable token first and asks for one by signal if it has none; the
 * page is then fetched from a local server, saved to a file and handed to a fake browser that
 * records its start. Failures show up as "Erro" dialogs, which avisos() collects. The local server
 * is started once for the whole class, while the grid, browser, dialog responder and temporary
 * folder are built anew for each test. Since the server keeps counting, tests compare requests
 * against the number seen at their start.
 */
#include "monitor/gradeteste.h"
#include "plataforma/winhttphelper.h"

#include "suporte/capturalog.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/navegadorfalso.h"
#include "suporte/paginavideo.h"
#include "suporte/privado.h"
#include "suporte/respondedordialogos.h"
#include "suporte/retencaothreads.h"
#include "veiculo/abridorvideoevento.h"

#include <QDir>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

namespace {
// The fixed beginning of the warning; the tests append the details they expect, or nothing for a
// grid without a session.
const QString PREFIXO_AVISO
    = QStringLiteral("Erro ao obter ultimo video de ocorrencia.\nDetalhes: ");
constexpr uint32_t VEICULO = 5;
// Validity given to tokens that are meant to be usable. A test that wants the stored one gone
// passes 0 with empty texts.
constexpr uint32_t VALIDADE = 3600;
} // namespace

class TesteVideoGrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void videoDisponivelAbrePagina();
    void referenciaETokenNoPedido_data();
    void referenciaETokenNoPedido();
    void videoIndisponivelNadaFaz();
    void outraCelulaAbreJanelaDoVeiculo();
    void tokenExpiradoPedeUmaVez();
    void tokenInutilizavelRepeteUmaVez();
    void falhas_data();
    void falhas();
    void paginaDeErroMostrada();
    void semNavegadorUsaODesktop();
    void gradeSemSessao();
    void paginaLentaNaoParaOLaco();
    void cancelarEncerraAEspera();

private:
    // Puts the reference and the state in the video cell and returns its index.
    QModelIndex celulaVideo(const QString &referencia, int estado);
    // The double click alone; clicarVideo also waits for the fetch it started to end.
    void dispararVideo(const QString &referencia, int estado = 4);
    void clicarVideo(const QString &referencia, int estado = 4);
    void esperarBusca();
    // Finds the box by object name and gives null when there is none, so callers test the pointer
    // before they ask whether it is visible.
    QProgressDialog *progresso() const
    {
        return m_grade->tabela->findChild<QProgressDialog *>(QStringLiteral("progressoVideo"));
    }
    QString endpoint() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_pagina.porta()); }
    // Folders are listed as well as files, because a browser profile is a folder and a page is a
    // file.
    QStringList arquivos(const QString &filtro) const
    {
        return QDir(abridorVideoEvento::pastaArquivos())
            .entryList({filtro}, QDir::Files | QDir::Dirs);
    }
    QStringList avisos() const;

    // Outlives the single tests, so its request count grows from one to the next.
    PaginaVideo m_pagina;
    std::unique_ptr<QTemporaryDir> m_temporaria;
    // Value of TMPDIR before the test, put back by cleanup().
    QByteArray m_tmpdirAnterior;
    std::unique_ptr<Grade> m_grade;
    std::unique_ptr<NavegadorFalso> m_navegador;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
};

void TesteVideoGrade::initTestCase()
{
    for (const char *nome : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(nome);
    QVERIFY(m_pagina.iniciar());
}

void TesteVideoGrade::init()
{
    m_temporaria = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temporaria->isValid());
    m_tmpdirAnterior = qgetenv("TMPDIR");
    // Set before the grid is built, so whatever the grid puts in the temporary folder during the
    // test lands in this one.
    qputenv("TMPDIR", m_temporaria->path().toLocal8Bit());
    m_grade = std::make_unique<Grade>();
    m_grade->veiculo(VEICULO, QStringLiteral("ABC1234"));
    m_navegador = std::make_unique<NavegadorFalso>();
    // The default browser is named and also installed. The two are separate settings, and
    // semNavegadorUsaODesktop relies on naming one that is not installed.
    m_navegador->padrao(QStringLiteral("chromium.desktop"));
    m_navegador->instalar(QStringLiteral("chromium"));
    m_respondedor = std::make_unique<RespondedorDialogos>();
}

void TesteVideoGrade::cleanup()
{
    // Taken down in the reverse order of init(). The grid goes while TMPDIR still names the test's
    // folder, and the folder itself goes last.
    m_respondedor.reset();
    m_navegador.reset();
    m_grade.reset();
    qputenv("TMPDIR", m_tmpdirAnterior);
    m_temporaria.reset();
}

QModelIndex TesteVideoGrade::celulaVideo(const QString &referencia, int estado)
{
    tabelaMonitor &tabela = *m_grade->tabela;
    // The reference sits under Qt::UserRole and the state under the role after it. State 4, the
    // default of the click helpers, opens the video; videoIndisponivelNadaFaz uses 3 and expects
    // nothing.
    tabela.escreverDado(VEICULO, tabelaMonitor::ColVideo, Qt::UserRole, referencia);
    tabela.escreverDado(VEICULO, tabelaMonitor::ColVideo, Qt::UserRole + 1, estado);
    // The writes are applied to the table before the row is looked up, so the index returned
    // belongs to the table as the click will find it.
    tabela.aplicarQuadro();
    return tabela.model()->index(tabela.buscarLinhaVeiculo(VEICULO), tabelaMonitor::ColVideo);
}

void TesteVideoGrade::dispararVideo(const QString &referencia, int estado)
{
    tabelaMonitor &tabela = *m_grade->tabela;
    const QModelIndex celula = celulaVideo(referencia, estado);
    // A real double click would already have made the cell current, so the test does it by hand
    // before it emits the signal.
    tabela.setCurrentIndex(celula);
    // The view's double click, as the mouse gives it.
    emit tabela.doubleClicked(celula);
}

void TesteVideoGrade::clicarVideo(const QString &referencia, int estado)
{
    dispararVideo(referencia, estado);
    esperarBusca();
}

// The page is fetched off the GUI thread: its outcome comes with the event loop.
void TesteVideoGrade::esperarBusca()
{
    // No opener exists until a video has been asked for, and then there is nothing to wait for. If
    // the wait runs out, the macro marks the test as failed but returns only from this helper.
    const auto *abridor = m_grade->tabela->findChild<abridorVideoEvento *>();
    if (abridor)
        QTRY_VERIFY_WITH_TIMEOUT(!abridor->buscando(), ESPERA_MS);
}

QStringList TesteVideoGrade::avisos() const
{
    QStringList textos;
    for (const auto &visto : m_respondedor->vistos()) {
        // Dialogs with other titles are left out, so an empty list means no error was shown, not
        // that no dialog appeared.
        if (visto.titulo == QLatin1String("Erro"))
            textos << visto.texto;
    }
    return textos;
}

void TesteVideoGrade::videoDisponivelAbrePagina()
{
    // The endpoint ends in a slash and the reference below has blanks around it; the path
    // requested must still be /video_viewer/77, with a single slash.
    m_grade->sessao.conf.setVideoToken(QStringLiteral("segredo-77"), QStringLiteral("Bearer"),
                                       VALIDADE, endpoint() + QStringLiteral("/"));
    const int antes = m_pagina.pedidos(0).size();
    // Starts before the click so that the whole fetch is captured for the token check further
    // down.
    CapturaLog log;
    clicarVideo(QStringLiteral("  videoevento://77 "));

    const QList<QJsonObject> pedidos = m_pagina.pedidos(antes + 1);
    // The size is checked before last() is used, as last() on an empty list is not allowed.
    QCOMPARE(pedidos.size(), antes + 1);
    const QJsonObject pedido = pedidos.last();
    QCOMPARE(pedido.value("caminho").toString(), QStringLiteral("/video_viewer/77"));
    QCOMPARE(pedido.value("accept").toString(), QStringLiteral("*/*"));
    QCOMPARE(pedido.value("user_agent").toString(), QStringLiteral("VELTOClient"));
    QCOMPARE(pedido.value("authorization").toString(), QStringLiteral("Bearer segredo-77"));

    const QStringList paginas = arquivos(QStringLiteral("velto_video_*.html"));
    QCOMPARE(paginas.size(), 1);
    // The prefix "velto_video_" is 12 characters long and a UUID without braces is 36, so mid(12,
    // 36) cuts out just the identifier of the file name.
    QVERIFY(QUuid::fromString(paginas.at(0).mid(12, 36)).isNull() == false);
    const QString pagina = QDir(abridorVideoEvento::pastaArquivos()).filePath(paginas.at(0));
    QFile arquivo(pagina);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QVERIFY(arquivo.readAll().contains("PATH /video_viewer/77"));

    const QList<NavegadorFalso::Inicio> inicios = m_navegador->inicios();
    QCOMPARE(inicios.size(), 1);
    QCOMPARE(inicios.at(0).programa, QStringLiteral("chromium"));
    const QStringList perfis = arquivos(QStringLiteral("tm_browser_*"));
    QCOMPARE(perfis.size(), 1);
    const QString perfil = QDir(abridorVideoEvento::pastaArquivos()).absoluteFilePath(perfis.at(0));
    // The whole list is compared, order included, so a switch added to or moved in the browser's
    // command line must be changed here as well. The profile folder and the page are the two parts
    // that differ from run to run.
    QCOMPARE(
        inicios.at(0).argumentos,
        QStringList({QStringLiteral("--user-data-dir=") + perfil,
                     QStringLiteral("--app=") + QUrl::fromLocalFile(pagina).toString(),
                     "--no-first-run", "--no-default-browser-check",
                     "--force-device-scale-factor=0.8", "--disable-sync", "--disable-extensions",
                     "--disable-component-extensions-with-background-pages",
                     "--disable-features=ExtensionsMenuAccessControl,ExtensionsToolbarMenu,"
                     "msEdgeAccountSwitching,EdgeSignupIntegration,"
                     "SigninReauthNotifications",
                     "--inprivate"}));
    // Three slashes mean an empty host followed by an absolute path: the browser is given the
    // saved file, not the service's address.
    QVERIFY(inicios.at(0).argumentos.at(1).startsWith(QLatin1String("--app=file:///")));
    // The page's signed links and the browser's profile are the operator's alone, and nothing
    // is left in the shared temporary folder.
    QVERIFY(soDoUsuario(pagina));
    QVERIFY(soDoUsuario(perfil));
    QVERIFY(soDoUsuario(abridorVideoEvento::pastaArquivos()));
    // The page and profile were found under pastaArquivos(), so this shows that folder's files do
    // not lie directly in TMPDIR.
    QVERIFY(QDir(m_temporaria->path())
                .entryList({QStringLiteral("velto_video_*"), QStringLiteral("tm_browser_*")},
                           QDir::Files | QDir::Dirs)
                .isEmpty());
    QVERIFY(avisos().isEmpty());
    // The token reaches the service only.
    QVERIFY(log.texto().contains(QStringLiteral("/video_viewer/77")));
    QVERIFY(!log.texto().contains(QStringLiteral("segredo-77")));

    // The page and the profile folder go with the grid.
    m_grade.reset();
    // Listing the folder still works after the grid is gone because pastaArquivos() is called on
    // the class, not on an object.
    QVERIFY(arquivos(QStringLiteral("velto_video_*")).isEmpty());
    QVERIFY(arquivos(QStringLiteral("tm_browser_*")).isEmpty());
}

void TesteVideoGrade::referenciaETokenNoPedido_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("sufixoEndpoint");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("autorizacao");
    // The prefix is recognised in capitals too, and both trailing slashes of the endpoint are
    // dropped before the path is added.
    QTest::newRow("prefixo em maiúsculas")
        << QStringLiteral("VIDEOEVENTO://abc") << QStringLiteral("//") << QStringLiteral("t1")
        << QStringLiteral("/video_viewer/abc") << QStringLiteral("Bearer t1");
    QTest::newRow("sem prefixo, barras demais")
        << QStringLiteral("42") << QStringLiteral("///") << QStringLiteral("  t2  ")
        << QStringLiteral("/video_viewer/42") << QStringLiteral("Bearer t2");
    // A token that already starts with the type, in any mix of capitals, is trimmed and sent as it
    // is; adding the type again would give "Bearer bEaReR t3".
    QTest::newRow("Bearer já presente")
        << QStringLiteral("videoevento://9") << QString() << QStringLiteral(" bEaReR t3 ")
        << QStringLiteral("/video_viewer/9") << QStringLiteral("bEaReR t3");
    // The slashes, the question mark and the hash are encoded so that the identifier stays one
    // path segment. Left bare, "/../" could climb out of video_viewer, and "?" or "#" would end
    // the path early.
    QTest::newRow("id do servidor codificado")
        << QStringLiteral("videoevento://a b/../c?d#e") << QString() << QStringLiteral("t4")
        << QStringLiteral("/video_viewer/a%20b%2F..%2Fc%3Fd%23e") << QStringLiteral("Bearer t4");
}

void TesteVideoGrade::referenciaETokenNoPedido()
{
    QFETCH(QString, referencia);
    QFETCH(QString, sufixoEndpoint);
    QFETCH(QString, token);
    QFETCH(QString, caminho);
    QFETCH(QString, autorizacao);
    // Two blanks in front of the endpoint check that it is trimmed before use.
    m_grade->sessao.conf.setVideoToken(token, QStringLiteral("Bearer"), VALIDADE,
                                       QStringLiteral("  ") + endpoint() + sufixoEndpoint);
    const int antes = m_pagina.pedidos(0).size();
    // Goes straight to the opener with the reference, past the cell and its state. The wait is
    // therefore called by hand.
    m_grade->tabela->abrirVideoPorRef(referencia);
    esperarBusca();
    const QList<QJsonObject> pedidos = m_pagina.pedidos(antes + 1);
    QCOMPARE(pedidos.size(), antes + 1);
    QCOMPARE(pedidos.last().value("caminho").toString(), caminho);
    QCOMPARE(pedidos.last().value("authorization").toString(), autorizacao);
    QCOMPARE(m_navegador->inicios().size(), 1);
}

void TesteVideoGrade::videoIndisponivelNadaFaz()
{
    // No token is stored at the first click, so an attempt to open the video would show up here as
    // a token request. The second spy shows that the click does not open the vehicle's window
    // instead.
    QSignalSpy token(&m_grade->sessao.conf, &cliConf::sigGetTokenVideoOcorrencia);
    QSignalSpy janela(&m_grade->sessao.conf, &cliConf::sigGetDispositivosInibidos);
    const int antes = m_pagina.pedidos(0).size();
    clicarVideo(QStringLiteral("videoevento://77"), 3);
    // Blank references do nothing either, even with a usable token.
    m_grade->sessao.conf.setVideoToken(QStringLiteral("t"), QStringLiteral("Bearer"), VALIDADE,
                                       endpoint());
    // The three ways of being blank: nothing after the prefix, blanks alone, and blanks after the
    // prefix.
    for (const QString &vazia : {QStringLiteral("videoevento://"), QStringLiteral("   "),
                                 QStringLiteral("videoevento://  ")})
        m_grade->tabela->abrirVideoPorRef(vazia);
    QCOMPARE(token.size(), 0);
    QCOMPARE(janela.size(), 0);
    QCOMPARE(m_pagina.pedidos(0).size(), antes);
    QVERIFY(arquivos(QStringLiteral("velto_video_*")).isEmpty());
    QVERIFY(avisos().isEmpty());
}

void TesteVideoGrade::outraCelulaAbreJanelaDoVeiculo()
{
    QSignalSpy janela(&m_grade->sessao.conf, &cliConf::sigGetDispositivosInibidos);
    QSignalSpy token(&m_grade->sessao.conf, &cliConf::sigGetTokenVideoOcorrencia);
    tabelaMonitor &tabela = *m_grade->tabela;
    const QModelIndex placa
        = tabela.model()->index(tabela.buscarLinhaVeiculo(VEICULO), tabelaMonitor::ColPlaca);
    QVERIFY(placa.isValid());
    tabela.setCurrentIndex(placa);
    emit tabela.doubleClicked(placa);
    QCOMPARE(janela.size(), 1);
    // The signal carries the settings object first and the vehicle number second.
    QCOMPARE(janela.at(0).at(0).value<QObject *>(), &m_grade->sessao.conf);
    QCOMPARE(janela.at(0).at(1).value<uint32_t>(), VEICULO);
    // A click outside the video column must not ask for a video token.
    QCOMPARE(token.size(), 0);
}

void TesteVideoGrade::tokenExpiradoPedeUmaVez()
{
    cliConf &conf = m_grade->sessao.conf;
    QSignalSpy token(&conf, &cliConf::sigGetTokenVideoOcorrencia);
    const int antes = m_pagina.pedidos(0).size();
    // The grid is new and has no token. The first click asks for one, and the next two find that
    // request still open and add none.
    for (const char *id : {"videoevento://1", "videoevento://2", "videoevento://3"})
        clicarVideo(QLatin1String(id));
    QCOMPARE(token.size(), 1);
    QCOMPARE(token.at(0).at(0).value<QObject *>(), m_grade->tabela.get());
    QCOMPARE(m_pagina.pedidos(0).size(), antes);

    // The new token comes without endpoint and type: the operator is told what is missing.
    m_respondedor->responder(QStringLiteral("Erro"), QStringLiteral("OK"));
    conf.setVideoToken(QStringLiteral("novo"), QString(), VALIDADE, QString());
    QCOMPARE(avisos(), QStringList{PREFIXO_AVISO + QStringLiteral("endpoint vazio, tipo vazio")});

    // Again, with a complete token: only the last video clicked opens.
    conf.setVideoToken(QString(), QString(), 0, QString());
    for (const char *id : {"videoevento://4", "videoevento://5", "videoevento://6"})
        clicarVideo(QLatin1String(id));
    QCOMPARE(token.size(), 2);
    conf.setVideoToken(QStringLiteral("novo"), QStringLiteral("Bearer"), VALIDADE, endpoint());
    esperarBusca();
    const QList<QJsonObject> pedidos = m_pagina.pedidos(antes + 1);
    QCOMPARE(pedidos.size(), antes + 1);
    // The clicks on 4 and 5 were replaced by 6 while the token was awaited, so one page is fetched
    // and it is number 6.
    QCOMPARE(pedidos.last().value("caminho").toString(), QStringLiteral("/video_viewer/6"));
    QCOMPARE(m_navegador->inicios().size(), 1);
    // A token stored later for another window opens nothing more.
    conf.setVideoToken(QStringLiteral("outro"), QStringLiteral("Bearer"), VALIDADE, endpoint());
    QCOMPARE(m_pagina.pedidos(0).size(), antes + 1);
}

void TesteVideoGrade::tokenInutilizavelRepeteUmaVez()
{
    cliConf &conf = m_grade->sessao.conf;
    QSignalSpy token(&conf, &cliConf::sigGetTokenVideoOcorrencia);
    clicarVideo(QStringLiteral("videoevento://8"));
    QCOMPARE(token.size(), 1);
    // The server's answer holds no token: one more request...
    conf.setVideoToken(QString(), QStringLiteral("Bearer"), VALIDADE, endpoint());
    QCOMPARE(token.size(), 2);
    QVERIFY(avisos().isEmpty());
    // ...and then the operator is told, with no further request.
    m_respondedor->responder(QStringLiteral("Erro"), QStringLiteral("OK"));
    conf.setVideoToken(QString(), QStringLiteral("Bearer"), VALIDADE, endpoint());
    QCOMPARE(token.size(), 2);
    QCOMPARE(avisos(), QStringList{PREFIXO_AVISO + QStringLiteral("token vazio")});

    // A later click starts over.
    clicarVideo(QStringLiteral("videoevento://8"));
    // The limit of one repeat belongs to a single click: after the failure the count goes from 2
    // to 3 with the new one.
    QCOMPARE(token.size(), 3);
}

// The values "!" and "?" are marks that falhas() replaces with a whole address; "/vazio" is a real
// path added to the local server's address.
void TesteVideoGrade::falhas_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("detalhes");
    QTest::newRow("página vazia") << QStringLiteral("/vazio") << QStringLiteral("html vazio");
    QTest::newRow("sem servidor") << QStringLiteral("!")
                                  << QStringLiteral("WinHttpSendRequest falhou: ");
    QTest::newRow("endereço inválido")
        << QStringLiteral("?") << QStringLiteral("WinHttpCrackUrl falhou: ");
}

void TesteVideoGrade::falhas()
{
    QFETCH(QString, endpoint);
    QFETCH(QString, detalhes);
    QString base = this->endpoint() + endpoint;
    // Listening on port 0 gets a free port from the system. The server closes at the end of this
    // block, so the address then points at a port where nobody answers.
    if (endpoint == QLatin1String("!")) {
        QTcpServer livre;
        QVERIFY(livre.listen(QHostAddress::LocalHost, 0));
        base = QStringLiteral("http://127.0.0.1:%1").arg(livre.serverPort());
    } else if (endpoint == QLatin1String("?")) {
        // A scheme that is neither http nor https, so the failure comes when the address is split,
        // before a connection is tried.
        base = QStringLiteral("gopher://127.0.0.1");
    }
    m_grade->sessao.conf.setVideoToken(QStringLiteral("t"), QStringLiteral("Bearer"), VALIDADE,
                                       base);
    m_respondedor->responder(QStringLiteral("Erro"), QStringLiteral("OK"));
    clicarVideo(QStringLiteral("videoevento://77"));
    const QStringList vistos = avisos();
    QCOMPARE(vistos.size(), 1);
    // Compared by its beginning, since the two WinHttp rows leave open what follows "falhou: ".
    QVERIFY2(vistos.at(0).startsWith(PREFIXO_AVISO + detalhes), qPrintable(vistos.at(0)));
    QVERIFY(arquivos(QStringLiteral("velto_video_*")).isEmpty());
    QCOMPARE(m_navegador->inicios(0).size(), 0);
}

void TesteVideoGrade::paginaDeErroMostrada()
{
    // The viewer path is added after this one, so the server is asked for
    // /status/404/video_viewer/77.
    m_grade->sessao.conf.setVideoToken(QStringLiteral("t"), QStringLiteral("Bearer"), VALIDADE,
                                       endpoint() + QStringLiteral("/status/404"));
    clicarVideo(QStringLiteral("videoevento://77"));
    const QStringList paginas = arquivos(QStringLiteral("velto_video_*.html"));
    QCOMPARE(paginas.size(), 1);
    QFile arquivo(QDir(abridorVideoEvento::pastaArquivos()).filePath(paginas.at(0)));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    // An error status with a body counts as a page: it is saved and shown unchanged, and no
    // warning appears. The empty page in falhas() is the contrast.
    QCOMPARE(arquivo.readAll(), QByteArray("<html><body>erro 404</body></html>"));
    QCOMPARE(m_navegador->inicios().size(), 1);
    QVERIFY(avisos().isEmpty());
}

void TesteVideoGrade::semNavegadorUsaODesktop()
{
    // The desktop names Edge, which is missing, and no other known browser is there.
    m_navegador.reset();
    m_navegador = std::make_unique<NavegadorFalso>();
    m_navegador->padrao(QStringLiteral("microsoft-edge.desktop"));
    m_grade->sessao.conf.setVideoToken(QStringLiteral("t"), QStringLiteral("Bearer"), VALIDADE,
                                       endpoint());
    clicarVideo(QStringLiteral("videoevento://77"));
    const QStringList paginas = arquivos(QStringLiteral("velto_video_*.html"));
    QCOMPARE(paginas.size(), 1);
    const QUrl pagina
        = QUrl::fromLocalFile(QDir(abridorVideoEvento::pastaArquivos()).filePath(paginas.at(0)));
    // The system is handed the saved page itself. No profile folder is made on this path, as no
    // known browser is started.
    QCOMPARE(m_navegador->abertosNoSistema(), QList<QUrl>{pagina});
    QVERIFY(arquivos(QStringLiteral("tm_browser_*")).isEmpty());

    // With Edge present it comes first, whatever else is installed.
    m_navegador->instalar(QStringLiteral("microsoft-edge"));
    m_navegador->instalar(QStringLiteral("chromium"));
    clicarVideo(QStringLiteral("videoevento://77"));
    const QList<NavegadorFalso::Inicio> inicios = m_navegador->inicios();
    // One start in total: the first click went to the system and the second to Edge, although
    // Chromium was installed too.
    QCOMPARE(inicios.size(), 1);
    QCOMPARE(inicios.at(0).programa, QStringLiteral("microsoft-edge"));
    QCOMPARE(arquivos(QStringLiteral("tm_browser_*")).size(), 1);
}

void TesteVideoGrade::gradeSemSessao()
{
    // Declared before the grid that receives its address, so it is destroyed after it.
    QList<QLineEdit *> filtros;
    tabelaMonitor semSessao(nullptr, nullptr, &filtros);
    m_respondedor->responder(QStringLiteral("Erro"), QStringLiteral("OK"));
    semSessao.abrirVideoPorRef(QStringLiteral("videoevento://77"));
    // With no session there are no details to give, so the warning is the bare prefix.
    QCOMPARE(avisos(), QStringList{PREFIXO_AVISO});
}

// A page whose fetch is held on its worker: the double click returns with the fetch still under
// way, the loop keeps turning while it waits (a fetch on the GUI thread lets no turn in before
// its end), the operator sees the fetch under way, and the page, let go, then opens as any
// other. Counted in turns and in what was done, not in milliseconds, so a loaded machine or the
// sanitizers cannot tell it apart from a fast one.
void TesteVideoGrade::paginaLentaNaoParaOLaco()
{
    m_grade->sessao.conf.setVideoToken(QStringLiteral("t"), QStringLiteral("Bearer"), VALIDADE,
                                       endpoint());
    RetencaoThreads retencao;
    // Installed before the click, or the fetch could start without being held.
    WinHttpHelper::setObservadorInicio(retencao.gancho());
    // Removes the hook on early returns too. Being declared after retencao, it runs before
    // retencao is destroyed, so the helper is not left with a hook to a dead object.
    const auto semObservador = qScopeGuard([] { WinHttpHelper::setObservadorInicio({}); });
    dispararVideo(QStringLiteral("videoevento://77"));
    auto *abridor = m_grade->tabela->findChild<abridorVideoEvento *>();
    QVERIFY(abridor);
    // Read straight after the click, with no turn of the loop between, which shows that the double
    // click returned before the fetch ended.
    QVERIFY(abridor->buscando());
    // Waits until the fetch has reached the hold; the checks that follow describe the state while
    // it is stuck there.
    QVERIFY(retencao.esperarChegada());
    QVERIFY(retencao.primeiraForaDaGui());
    QCOMPARE(m_navegador->inicios(0).size(), 0);
    QVERIFY(arquivos(QStringLiteral("velto_video_*.html")).isEmpty());
    QVERIFY(progresso());
    QVERIFY(progresso()->isVisible());
    // A modal box would block the grid for as long as the page took.
    QVERIFY(!progresso()->isModal());

    // A timer of the loop's, counted while the fetch is held: a handful of its turns tells a
    // loop that turned from one held for the whole wait.
    int turnosNaBusca = 0;
    QTimer pulso;
    // Turns after the fetch has ended are not counted, so ten of them can only have come from the
    // wait itself.
    connect(&pulso, &QTimer::timeout, this, [&] {
        if (abridor->buscando())
            ++turnosNaBusca;
    });
    // An interval of 0 makes the timer fire once the loop has handled its pending events, that is,
    // about once a turn.
    pulso.start(0);
    QTRY_VERIFY(turnosNaBusca >= 10);
    // The fetch is still held after the ten turns, so they did not come from a page that got
    // through early.
    QCOMPARE(retencao.retidas(), 1);
    // Created before the release so that the end of the fetch cannot be missed.
    QSignalSpy fim(abridor, &abridorVideoEvento::buscaTerminada);
    retencao.liberar();
    QVERIFY(fim.wait(ESPERA_MS));
    QVERIFY(!retencao.esgotada());
    // The box may have been deleted or just hidden; either is accepted.
    QVERIFY(!progresso() || !progresso()->isVisible());
    QCOMPARE(m_navegador->inicios().size(), 1);
    QCOMPARE(arquivos(QStringLiteral("velto_video_*.html")).size(), 1);
    QVERIFY(avisos().isEmpty());
}

// "Cancelar" ends the wait at once; the answer that comes later opens nothing.
void TesteVideoGrade::cancelarEncerraAEspera()
{
    m_grade->sessao.conf.setVideoToken(QStringLiteral("t"), QStringLiteral("Bearer"), VALIDADE,
                                       endpoint() + QStringLiteral("/lento/2000"));
    const int antes = m_pagina.pedidos(0).size();
    dispararVideo(QStringLiteral("videoevento://77"));
    // Waits for the request to reach the server, so the cancel falls in the middle of an answer
    // and not before the request was sent.
    QCOMPARE(m_pagina.pedidos(antes + 1).size(), antes + 1);
    auto *abridor = m_grade->tabela->findChild<abridorVideoEvento *>();
    QVERIFY(abridor->buscando());
    QSignalSpy fim(abridor, &abridorVideoEvento::buscaTerminada);
    // A guarded pointer, because cancelling may delete the box; it then becomes null and the later
    // check stays valid.
    QPointer<QProgressDialog> caixa = progresso();
    QVERIFY(caixa);
    // Searched by type alone, which relies on the box having no other push button ahead of this
    // one.
    QPushButton *cancelar = caixa->findChild<QPushButton *>();
    QVERIFY(cancelar);
    QCOMPARE(cancelar->text(), QStringLiteral("Cancelar"));
    cancelar->click();
    // The end is signalled during click() itself, with no turn of the loop and no wait for the
    // server.
    QCOMPARE(fim.count(), 1);
    QVERIFY(!abridor->buscando());
    QVERIFY(!caixa || !caixa->isVisible());
    // Past the time the page takes, nothing came of it.
    QTest::qWait(2500);
    // Still one: the late answer must not signal a second end for a fetch already cancelled.
    QCOMPARE(fim.count(), 1);
    QCOMPARE(m_navegador->inicios(0).size(), 0);
    QVERIFY(arquivos(QStringLiteral("velto_video_*")).isEmpty());
    QVERIFY(avisos().isEmpty());
}

VELTO_REGISTRAR_TESTE(TesteVideoGrade)
#include "tst_videograde.moc"
