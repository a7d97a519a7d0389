#include "comum/comando.h"
#include "mapa/smapa.h"
#include "pontos/frmcadrota.h"
#include "principal/frmmain.h"
#include "principal/operadorlogin.h"
#include "principal/painel.h"
#include "principal/semlogin.h"
#include "principal/servidordemo.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace tst_sessaoperdida {

namespace {

const QString TITULO_FALHA = QStringLiteral("Falha na conexão");
// Long enough for the box to be open when the server closes the connection.
constexpr int ATRASO_PERDA_MS = 500;
// A few times the interval at which an ended session looks again whether its windows can go.
constexpr int ESPERA_DESCARTE_MS = 400;

QList<QMainWindow *> mapasSeparados()
{
    QList<QMainWindow *> janelas;
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (janela->objectName() == QLatin1String("janelaMapa"))
            janelas.append(qobject_cast<QMainWindow *>(janela));
    }
    return janelas;
}

QWidget *filhoDaClasse(const QObject *pai, const QString &classe)
{
    for (QWidget *filho : pai->findChildren<QWidget *>()) {
        if (QLatin1String(filho->metaObject()->className()) == classe)
            return filho;
    }
    return nullptr;
}

// One row, selected, in the register's list: what "Excluir" asks about.
void selecionarLinha(QWidget *cadastro)
{
    auto *lista = cadastro->findChild<QListWidget *>();
    QVERIFY(lista);
    auto *item = new QListWidgetItem(QStringLiteral("registro"), lista);
    item->setData(Qt::UserRole, 1u);
    lista->setCurrentItem(item);
    item->setSelected(true);
}

// The connections the server accepted and has not seen end.
QList<int> conexoesAbertas(simuladorServidor &servidor)
{
    QList<int> abertas;
    for (int n = 1; servidor.esperarConexao(n, 0); ++n) {
        if (!servidor.esperarDesconexao(n, 0))
            abertas.append(n);
    }
    return abertas;
}

// Closes whatever dialog is still open, so that a test left waiting ends and fails.
void rejeitarAbertos()
{
    for (int i = 0; i < 16; ++i) {
        auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        dialogo->done(-1);
    }
}

int dialogosCom(const RespondedorDialogos &respondedor, const QString &titulo)
{
    int quantos = 0;
    for (const auto &visto : respondedor.vistos())
        quantos += visto.titulo == titulo ? 1 : 0;
    return quantos;
}

} // namespace

// A session lost while the operator has a question or a dialog of a register open, and what
// goes out on the wire after the loss.
class TesteSessaoPerdida : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        QDir::setCurrent(m_pasta.path());
        // Its logins offer a stored time zone, which the tests decline.
        QVERIFY(m_servidor.iniciar(3, {QStringLiteral("--oferecer-fuso")}));
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        m_servidor.apontar(m_conf);
        servidorDemo::guardar(m_conf);
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
    }

    void perguntaAbertaNaPerda_data()
    {
        QTest::addColumn<QString>("cadastro");
        QTest::addColumn<QString>("botao");
        // Empty: the register's own title.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("principal");
        QTest::newRow("rota, eventos") << "frmCadRota"
                                       << "btnExcluir" << QString() << false;
        QTest::newRow("rota, principal") << "frmCadRota"
                                         << "btnExcluir" << QString() << true;
        QTest::newRow("raio das rotas")
            << "frmCadRota"
            << "btnImportarVarias" << QStringLiteral("Raio das rotas") << false;
        QTest::newRow("área") << "frmCadArea"
                              << "btnExcluir" << QString() << false;
        QTest::newRow("ponto de referência") << "frmCadPontoReferencia"
                                             << "btnExcluir" << QString() << true;
        QTest::newRow("área QZT") << "frmCadAreaQzt"
                                  << "btnExcluir" << QString() << false;
    }

    // The connection goes while a register of a separate map window asks something: the
    // question is closed unanswered, the window goes once its loop has returned, the operator
    // reads of the loss once, and the next login works.
    void perguntaAbertaNaPerda()
    {
        QFETCH(QString, cadastro);
        QFETCH(QString, botao);
        QFETCH(QString, titulo);
        QFETCH(bool, principal);
        entrar();
        m_janela->novaJanelaMapa();
        QCOMPARE(mapasSeparados().size(), 1);
        const QPointer<QWidget> janelaCadastro = filhoDaClasse(mapasSeparados().first(), cadastro);
        QVERIFY(janelaCadastro);
        auto *acionar = janelaCadastro->findChild<QAbstractButton *>(botao);
        QVERIFY(acionar);
        selecionarLinha(janelaCadastro);
        if (titulo.isEmpty())
            titulo = janelaCadastro->windowTitle();

        const auto logins = m_servidor.pacotes(QStringLiteral("L"), 1);
        const int conexao = logins.at(logins.size() - (principal ? 2 : 1))
                                .value(QStringLiteral("conexao"))
                                .toInt();
        const QString falha = principal ? QStringLiteral("Falha na conexão.")
                                        : QStringLiteral("Falha na segunda conexão.");
        const int falhasAntes = painel::linhas(*m_janela).count(falha);
        const int caixasAntes = m_respondedor.vistos().size();
        if (principal)
            m_respondedor.responder(TITULO_FALHA, QStringLiteral("OK"));
        // The question is answered by nobody: the ending must close it.
        RespondedorDialogos pergunta;
        bool perdida = false;
        pergunta.responder(titulo, QStringLiteral("&Sim"), [&] {
            QVERIFY(m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("fechar")},
                                        {QStringLiteral("conexao"), conexao}}));
            perdida = QTest::qWaitFor(
                [this] { return m_janela->estadoLogin() == frmMain::Deslogado; }, ESPERA_MS);
        });
        acionar->click();

        QVERIFY(perdida);
        QCOMPARE(pergunta.pendentes(), 1);
        QVERIFY(pergunta.vistos().isEmpty());
        QTRY_VERIFY(!janelaCadastro);
        QVERIFY(mapasSeparados().isEmpty());
        QCOMPARE(painel::linhas(*m_janela).count(falha), falhasAntes + 1);
        QCOMPARE(m_respondedor.vistos().size(), caixasAntes + (principal ? 1 : 0));
        QCOMPARE(m_respondedor.pendentes(), 0);

        entrar();
        QCOMPARE(m_janela->estadoLogin(), frmMain::Logado);
        sair();
    }

    void caixaEstaticaAbertaNaPerda_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("principal");
        QTest::newRow("erro da importação, eventos")
            << int(ErroDaImportacao) << QStringLiteral("Erro na importação") << false;
        QTest::newRow("erro da importação, principal")
            << int(ErroDaImportacao) << QStringLiteral("Erro na importação") << true;
        QTest::newRow("ajuda da rota")
            << int(AjudaDaRota) << QStringLiteral("Criar arquivo KML") << true;
        QTest::newRow("área do mapa") << int(AreaDoMapa) << QStringLiteral("Erro") << false;
        QTest::newRow("arquivo da importação, eventos")
            << int(ArquivoDaImportacao) << QStringLiteral("Escolha o arquivo") << false;
        QTest::newRow("arquivo da importação, principal")
            << int(ArquivoDaImportacao) << QStringLiteral("Escolha o arquivo") << true;
    }

    // The boxes and file dialogs that Qt's static functions build on the stack, with a window
    // of the session as their parent, open when the connection goes: the ending closes them,
    // and their window is destroyed only once their loops have returned (a window destroyed
    // under them would free them, or be used by the code they return to).
    void caixaEstaticaAbertaNaPerda()
    {
        QFETCH(int, caso);
        QFETCH(QString, titulo);
        QFETCH(bool, principal);
        entrar();
        m_janela->novaJanelaMapa();
        QCOMPARE(mapasSeparados().size(), 1);
        QMainWindow *janelaMapa = mapasSeparados().first();
        auto *cadastro = janelaMapa->findChild<frmCadRota *>();
        auto *mapa = janelaMapa->findChild<sMapa *>();
        QVERIFY(cadastro && mapa);
        const QPointer<QWidget> dono = caso == AreaDoMapa ? static_cast<QWidget *>(mapa) : cadastro;
        if (principal)
            m_respondedor.responder(TITULO_FALHA, QStringLiteral("OK"));
        std::function<void()> acionar;
        RespondedorDialogos erroAposPerda;
        QString textoErro;
        switch (Caso(caso)) {
        case ErroDaImportacao:
            cadastro->setSeletorArquivo([](QWidget *) { return QStringLiteral("ausente.kml"); });
            acionar = [cadastro] {
                cadastro->findChild<QAbstractButton *>(QStringLiteral("btnImportar"))->click();
            };
            break;
        case ArquivoDaImportacao:
            // Closed unanswered, the file dialog gives an empty name, which the register
            // reports as a file it cannot read. That box is answered, then events run on before
            // its loop has returned: the window under it must outlive the box.
            erroAposPerda.responder(QStringLiteral("Erro na importação"), QString(), [&] {
                auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(caixa);
                textoErro = caixa->text();
                caixa->button(QMessageBox::Ok)->click();
                QTest::qWait(ESPERA_DESCARTE_MS);
            });
            acionar = [cadastro] {
                cadastro->findChild<QAbstractButton *>(QStringLiteral("btnImportar"))->click();
            };
            break;
        case AjudaDaRota:
            acionar = [cadastro] {
                cadastro->findChild<QAbstractButton *>(QStringLiteral("btnAjuda"))->click();
            };
            break;
        case AreaDoMapa:
            mapa->acao(sMapa::DesenharArea)->setChecked(true);
            mapa->insPontoArea(QPoint(100, 100));
            mapa->insPontoArea(QPoint(200, 100));
            acionar = [mapa] { mapa->salvar(); };
            break;
        }

        const auto logins = m_servidor.pacotes(QStringLiteral("L"), 1);
        const int conexao = logins.at(logins.size() - (principal ? 2 : 1))
                                .value(QStringLiteral("conexao"))
                                .toInt();
        // The loss reaches the client inside the box's own loop, as it does at the desk, with
        // nothing of the test waiting inside it; no button of the box is ever pressed. It is
        // set going once the box is on the screen: a file dialog built slowly (under the
        // sanitizers, on a loaded machine) took longer than the delay, and the loss closed it
        // before it was ever seen.
        RespondedorDialogos pergunta;
        bool vista = false;
        pergunta.responder(titulo, QStringLiteral("nenhum"), [this, &vista, conexao] {
            vista = true;
            QVERIFY(m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("fechar")},
                                        {QStringLiteral("conexao"), conexao},
                                        {QStringLiteral("atraso_ms"), ATRASO_PERDA_MS}}));
        });
        // A box the ending leaves open would wait forever: it is closed, and the test fails.
        bool largada = false;
        QTimer vigia;
        vigia.setSingleShot(true);
        connect(&vigia, &QTimer::timeout, this, [&largada] {
            largada = true;
            rejeitarAbertos();
        });
        vigia.start(ESPERA_MS);
        acionar();
        // A file's import is read off the event loop: its error box comes once the read is done.
        QTRY_VERIFY(vista || largada);
        vigia.stop();

        QVERIFY(vista);
        QVERIFY2(!largada, "the ending left the box open");
        if (caso == ArquivoDaImportacao)
            QCOMPARE(textoErro, QStringLiteral("Erro ao ler arquivo: "));
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        QCOMPARE(pergunta.pendentes(), 1);
        QTRY_VERIFY(!dono);
        QVERIFY(mapasSeparados().isEmpty());
        QCOMPARE(m_respondedor.pendentes(), 0);

        entrar();
        QCOMPARE(m_janela->estadoLogin(), frmMain::Logado);
        sair();
    }

    void desenhoSalvoNaPerda_data()
    {
        QTest::addColumn<bool>("janelaPropria");
        QTest::addColumn<bool>("principal");
        QTest::newRow("mapa da doca, principal") << false << true;
        QTest::newRow("janela de mapa, principal") << true << true;
        QTest::newRow("mapa da doca, eventos") << false << false;
    }

    // A route drawn on a map is saved, and the session ends with a lost connection before the
    // server answers: while the operator reads of the loss the drawing is still on the map,
    // whose status line, the box and the panel say that it goes with the session and that the
    // server may have stored it; the session's end takes it off the map; and at the next login
    // the register holds what the server stored.
    void desenhoSalvoNaPerda()
    {
        QFETCH(bool, janelaPropria);
        QFETCH(bool, principal);
        const QString nome = QStringLiteral("Desenho perdido %1%2")
                                 .arg(janelaPropria ? 1 : 0)
                                 .arg(principal ? 1 : 0);
        const QString avisoMapa
            = QStringLiteral("A conexão caiu antes da resposta: a sessão termina e leva o desenho. "
                             "No próximo login, confira no cadastro se o servidor o gravou.");
        const QString avisoSessao = QStringLiteral(
            "Um desenho do mapa esperava a resposta do servidor e sai com a "
            "sessão. No próximo login, confira no cadastro se o servidor o gravou.");
        entrar();
        sMapa *mapa = m_janela->findChild<sMapa *>();
        if (janelaPropria) {
            m_janela->novaJanelaMapa();
            QCOMPARE(mapasSeparados().size(), 1);
            mapa = mapasSeparados().first()->findChild<sMapa *>();
        }
        QVERIFY(mapa);
        const QPointer<sMapa> vigia(mapa);
        mapa->acao(sMapa::DesenharRota)->setChecked(true);
        mapa->inserirPontoRota(QString(), 0, -23.5, -46.25);
        mapa->inserirPontoRota(QString(), 0, -23.6, -46.35);
        QVERIFY(mapa->pontosDesenhados() >= 2);

        const auto logins = m_servidor.pacotes(QStringLiteral("L"), 1);
        const int eventos = logins.last().value(QStringLiteral("conexao")).toInt();
        // The server stores the route; then it closes the main connection instead of
        // answering, or holds the answer while the events connection goes.
        QVERIFY(
            m_servidor.regra(Comando::InserirRota2,
                             {{QStringLiteral("tipo"), QStringLiteral("propria")},
                              {QStringLiteral("falha"),
                               principal ? QStringLiteral("fechar") : QStringLiteral("retido")}}));
        const int caixasAntes = dialogosCom(m_respondedor, TITULO_FALHA);
        QString mensagemNaCaixa;
        int pontosNaCaixa = -1;
        m_respondedor.responder(QStringLiteral("Salvar rota"), QStringLiteral("&Ok"), [&] {
            auto *campo
                = QApplication::activeModalWidget()->findChild<QLineEdit *>(QStringLiteral("nome"));
            QVERIFY(campo);
            campo->setText(nome);
        });
        if (principal)
            m_respondedor.responder(TITULO_FALHA, QStringLiteral("OK"), [&] {
                mensagemNaCaixa = mapa->mensagem();
                pontosNaCaixa = mapa->pontosDesenhados();
            });
        const int desde = m_servidor.pacotes().size();
        mapa->acaoSalvar()->trigger();
        QVERIFY(!m_servidor.esperarPacote(Comando::InserirRota2, desde).isEmpty());
        if (!principal) {
            QVERIFY(mapa->salvamentoPendente());
            QVERIFY(m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("fechar")},
                                        {QStringLiteral("conexao"), eventos}}));
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Deslogado, ESPERA_MS);
        QCOMPARE(m_respondedor.pendentes(), 0);
        if (principal) {
            QCOMPARE(dialogosCom(m_respondedor, TITULO_FALHA), caixasAntes + 1);
            QCOMPARE(m_respondedor.vistos().last().texto,
                     QStringLiteral("Conexão encerrada pelo servidor.\n\n") + avisoSessao);
            QCOMPARE(mensagemNaCaixa, avisoMapa);
            QVERIFY(pontosNaCaixa >= 2);
        } else if (vigia) {
            QCOMPARE(mapa->mensagem(), avisoMapa);
        }
        QVERIFY(painel::linhas(*m_janela).contains(avisoSessao));
        // The session's end took the drawing: the dock's map is emptied, a window of its own
        // goes.
        if (janelaPropria) {
            QTRY_VERIFY(!vigia);
        } else {
            QCOMPARE(mapa->pontosDesenhados(), 0);
            QVERIFY(!mapa->acaoMarcada(sMapa::DesenharRota));
            QVERIFY(!mapa->salvamentoPendente());
        }

        // What the operator is told to look for: the server stored the route.
        entrar();
        const auto gravada = [this, &nome] {
            const QList<QStringList> rotas = m_conf.getRotas();
            return std::any_of(rotas.cbegin(), rotas.cend(),
                               [&nome](const QStringList &rota) { return rota.contains(nome); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(gravada(), ESPERA_MS);
        sair();
    }

    // The server closes the main connection at the first request after the login chain,
    // while the dock map's picture is on its way over a temporary connection: from the loss
    // on nothing of the session goes out there either, and it closes with the session.
    void conexaoTemporariaFechaComASessao()
    {
        QVERIFY(m_servidor.regra(Comando::GetRotas,
                                 {{QStringLiteral("tipo"), QStringLiteral("aceitar")},
                                  {QStringLiteral("falha"), QStringLiteral("fechar")}}));
        int temporariasVivas = -1;
        const int falhas = dialogosCom(m_respondedor, TITULO_FALHA);
        m_operador.entrar(QStringLiteral("demo"), QStringLiteral("demo"));
        servidorDemo::responderSaudacao(m_respondedor);
        m_respondedor.responder(m_janela->windowTitle(), QStringLiteral("&Não"));
        m_respondedor.responder(TITULO_FALHA, QStringLiteral("OK"), [&] {
            temporariasVivas = 0;
            const auto temporarias
                = m_janela->findChildren<tcpClient *>(QStringLiteral("tcpClientTemporaria"));
            for (const tcpClient *temporaria : temporarias)
                temporariasVivas += temporaria->state() != QAbstractSocket::UnconnectedState;
        });
        m_janela->logar();
        QTRY_COMPARE_WITH_TIMEOUT(dialogosCom(m_respondedor, TITULO_FALHA), falhas + 1, ESPERA_MS);
        QCOMPARE(m_respondedor.vistos().last().texto,
                 QStringLiteral("Conexão encerrada pelo servidor."));
        QTRY_COMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        QCOMPARE(temporariasVivas, 0);
        // Nothing of the session stays attached behind the box, nor after it.
        QTRY_COMPARE(conexoesAbertas(m_servidor), QList<int>());
    }

    // An answer that stops halfway ends the session after the reading time limit, and the
    // operator reads that the server stopped answering, not that its data were invalid.
    void respostaParadaNaPrincipal()
    {
        entrar();
        auto *principal = m_janela->findChild<tcpClient *>(QStringLiteral("tcpClientPrincipal"));
        QVERIFY(principal);
        principal->setTempoLimiteLeitura(300);
        QVERIFY(m_servidor.regra(Comando::GetRotas,
                                 {{QStringLiteral("tipo"), QStringLiteral("recusar")},
                                  {QStringLiteral("texto"), QStringLiteral("nunca chega inteira")},
                                  {QStringLiteral("falha"), QStringLiteral("parar")}}));
        const int falhas = dialogosCom(m_respondedor, TITULO_FALHA);
        m_respondedor.responder(TITULO_FALHA, QStringLiteral("OK"));
        principal->getRotas(this);
        QTRY_COMPARE(dialogosCom(m_respondedor, TITULO_FALHA), falhas + 1);
        const QString texto = QStringLiteral(
            "A conexão com o servidor foi perdida: o servidor parou de responder no meio de uma "
            "resposta ou está lento demais.");
        QCOMPARE(m_respondedor.vistos().last().texto, texto);
        QCOMPARE(painel::linhas(*m_janela).mid(0, 2),
                 (QStringList{texto, QStringLiteral("Falha na conexão.")}));
        QTRY_COMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
        principal->setTempoLimiteLeitura(tcpClient::TEMPO_LEITURA_MS);
    }

    void cleanupTestCase() { m_janela.reset(); }

private:
    enum Caso { ErroDaImportacao, ArquivoDaImportacao, AjudaDaRota, AreaDoMapa };

    void entrar()
    {
        m_operador.entrar(QStringLiteral("demo"), QStringLiteral("demo"));
        servidorDemo::responderSaudacao(m_respondedor);
        m_respondedor.responder(m_janela->windowTitle(), QStringLiteral("&Não"));
        m_janela->logar();
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
    }

    void sair()
    {
        m_respondedor.responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        m_janela->logar();
        QCOMPARE(m_janela->estadoLogin(), frmMain::Deslogado);
    }

    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    cliConf m_conf;
    operadorLogin m_operador;
    RespondedorDialogos m_respondedor;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteSessaoPerdida)

} // namespace tst_sessaoperdida

#include "tst_sessaoperdida.moc"
