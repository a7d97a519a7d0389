#include "comum/comando.h"
#include "comum/nomesacoes.h"
#include "dados/dadosveiculo.h"
#include "mapa/smapa.h"
#include "mapa/tiposmapa.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmmain.h"
#include "principal/operadorlogin.h"
#include "principal/servidordemo.h"
#include "principal/telax.h"
#include "relatorios/frmrelatorio.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "widgets/retencaoponteiro.h"
#include "widgets/stoolbar.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <memory>

namespace tst_diaoperador {

namespace {

constexpr int FROTA = 20;

QPoint centro(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// The program's message box on the screen, if one shows.
QMessageBox *caixaVisivel()
{
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (auto *caixa = qobject_cast<QMessageBox *>(janela); caixa && caixa->isVisible())
            return caixa;
    }
    return nullptr;
}

// On the screen, framed and stacked by the window manager.
bool naPilha(const QWidget *janela)
{
    return janela->isVisible() && janela->windowHandle() && janela->windowHandle()->isExposed()
           && telaX::moldura(janela).top() > 0 && telaX::pilha().contains(janela->winId());
}

// The window with the frame the window manager drew around it.
QRect comMoldura(const QWidget *janela)
{
    return janela->geometry().marginsAdded(telaX::moldura(janela));
}

} // namespace

// An operator's day on the demo under a real window manager (openbox on a virtual screen, at
// 1280x800), driven by input at the X server's level: what the offscreen tests cannot see, a
// menu's grab that takes the pointer's Leave, the window manager raising a box's window with
// it, a window stacked under another. CTest runs it through scripts/tela_virtual.py, with the
// label "tela"; elsewhere it is skipped.
class TesteDiaOperador : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!telaX::disponivel())
            QSKIP("needs an X screen with a window manager and xdotool: ctest -L tela runs it "
                  "through scripts/tela_virtual.py");
        QVERIFY(m_servidor.prepararDemo(m_trabalho, FROTA, m_conf));
        m_operador.entrarSenha(QStringLiteral("demo"));
        servidorDemo::responderSaudacao(m_respondedor);
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
        QTRY_COMPARE_WITH_TIMEOUT(m_respondedor.pendentes(), 0, ESPERA_MS);
        m_janela->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(naPilha(m_janela.get()), ESPERA_MS);
        m_grade = m_janela->findChild<tabelaMonitor *>();
        auto *doca = m_janela->findChild<QDockWidget *>(QStringLiteral("dockMapa"));
        QVERIFY(m_grade && doca);
        m_mapaDoca = doca->findChild<QGraphicsView *>();
        QVERIFY(m_mapaDoca);
        QTRY_VERIFY_WITH_TIMEOUT(m_grade->model()->rowCount() > 2, ESPERA_MS);
        // Newest position first, as a dispatcher watches the fleet: a position moves its row.
        m_grade->sortByColumn(tabelaMonitor::ColDataPosicao, Qt::DescendingOrder);
        // Maximized by the window manager: the grid and the map where they will stay.
        QTRY_VERIFY_WITH_TIMEOUT(comMoldura(m_janela.get()).width()
                                     >= m_janela->screen()->availableGeometry().width() - 2,
                                 ESPERA_MS);
    }

    void cleanupTestCase() { m_janela.reset(); }

    // A row's context menu closed by a click on the map, the pointer left there: the menu's
    // grab took the grid's Leave, and the grid must not stay held ("Atualização em pausa")
    // past its bound, re-sorting once every bound.
    void retencaoTerminaComMenuFechadoFora()
    {
        RetencaoPonteiro *retencao = m_grade->retencaoPonteiro();
        bool retidaSobOMenu = false;
        Roteiro roteiro(ESPERA_MS);
        roteiro.quando(
            QStringLiteral("the row's menu"),
            [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; },
            [&] {
                retidaSobOMenu = retencao->retendo();
                return telaX::clicar(centro(m_mapaDoca->viewport()));
            });
        roteiro.quando(
            QStringLiteral("the menu closed"), [] { return !QApplication::activePopupWidget(); },
            [] { return true; });
        const QRect linha = m_grade->visualRect(m_grade->model()->index(1, 0));
        QVERIFY(telaX::clicar(m_grade->viewport()->mapToGlobal(linha.center()), Qt::RightButton));
        QVERIFY2(roteiro.executar(), qPrintable(roteiro.falha()));
        QVERIFY(retidaSobOMenu);

        // The last row's vehicle reports a position while the grid is held: its row would go
        // to the top, and the grid says that it holds it.
        const uint32_t ultimo = m_grade->veiculoDaLinha(m_grade->rowCount() - 1);
        QVERIFY(m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("evento")},
                                    {QStringLiteral("tipo"), QStringLiteral("posicao")},
                                    {QStringLiteral("veioid"), int(ultimo)}}));
        if (retencao->retendo())
            QTRY_VERIFY_WITH_TIMEOUT(retencao->aviso()->isVisible() || !retencao->retendo(),
                                     ESPERA_MS);
        // Within its bound, and for good: the pointer rests on the map. The row takes its place.
        QTRY_VERIFY_WITH_TIMEOUT(!retencao->retendo(), RetencaoPonteiro::LIMITE_MS + ESPERA_MS);
        QVERIFY(retencao->aviso()->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(m_grade->veiculoDaLinha(0), ultimo, ESPERA_MS);
    }

    // A server pop-up comes in while the operator reads a report window, a map window open
    // beside it, both over the maximized main window: the box shows over the report window, and
    // both windows stay over the main window, before and after the box, the report window
    // the operator's again once it closes.
    void popupDeixaAsJanelasNoLugar()
    {
        QPointer<frmRelatorio> relatorio = abrirRelatorio();
        QVERIFY(relatorio);
        QPointer<QMainWindow> mapa = abrirJanelaMapa();
        QVERIFY(mapa);
        // The operator drags the map window to the screen's right edge, off most of the report,
        // and goes back to the report.
        const QRect moldura = comMoldura(mapa);
        const QPoint titulo(moldura.center().x(), (moldura.top() + mapa->geometry().top()) / 2);
        const int passo = mapa->screen()->availableGeometry().right() - moldura.right();
        QVERIFY(passo > 0);
        QVERIFY(telaX::arrastar(titulo, titulo + QPoint(passo, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(comMoldura(mapa).left() > moldura.left() + passo / 2, ESPERA_MS);
        const QPoint leitura = pontoAVista(relatorio->centralWidget(), mapa);
        QVERIFY2(!leitura.isNull(), "the map window hides the whole report");
        QVERIFY(telaX::clicar(leitura));
        QTRY_COMPARE_WITH_TIMEOUT(telaX::ativa(), relatorio->winId(), ESPERA_MS);
        QVERIFY(telaX::sobre(relatorio, m_janela.get()));
        QVERIFY(telaX::sobre(mapa, m_janela.get()));

        QPointer<QMessageBox> caixa;
        QStringList enterradas;
        bool caixaPorCima = false;
        Roteiro roteiro(ESPERA_MS);
        responderCaixa(roteiro, QStringLiteral("the pop-up"), caixa, [&] {
            caixaPorCima = telaX::sobre(caixa, relatorio);
            enterradas = enterradasSob(m_janela.get(), {relatorio.data(), mapa.data()});
        });
        QVERIFY(m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("evento")},
                                    {QStringLiteral("tipo"), QStringLiteral("popup")}}));
        QVERIFY2(roteiro.executar(), qPrintable(roteiro.falha()));
        QVERIFY(caixaPorCima);
        QVERIFY2(enterradas.isEmpty(), qPrintable(enterradas.join(QStringLiteral(", "))));

        QTRY_COMPARE_WITH_TIMEOUT(telaX::ativa(), relatorio->winId(), ESPERA_MS);
        enterradas = enterradasSob(m_janela.get(), {relatorio.data(), mapa.data()});
        QVERIFY2(enterradas.isEmpty(), qPrintable(enterradas.join(QStringLiteral(", "))));

        relatorio->close();
        mapa->close();
        QTRY_VERIFY_WITH_TIMEOUT(!relatorio || !relatorio->isVisible(), ESPERA_MS);
    }

    // A route drawn on a map window and saved, the server refusing it: the refusal shows over
    // the map window, which stays over the main window, and the drawing stays for the operator
    // to save again under another name, which ends it.
    void desenhoFicaNaRecusa()
    {
        QPointer<QMainWindow> janela = abrirJanelaMapa();
        QVERIFY(janela);
        auto *mapa = janela->findChild<sMapa *>();
        QVERIFY(mapa);
        auto *vista = mapa->findChild<QGraphicsView *>();
        QVERIFY(vista);
        QVERIFY(clicarAcao(mapa, "actDesenharRota"));
        QTRY_VERIFY_WITH_TIMEOUT(mapa->acaoMarcada(sMapa::DesenharRota), ESPERA_MS);
        QVERIFY(clicarAcao(mapa, "actInsPonto"));
        QTRY_COMPARE_WITH_TIMEOUT(pontosRota(vista), 2, ESPERA_MS);

        const QString recusa = QStringLiteral("Já existe uma rota com esse nome");
        QVERIFY(m_servidor.regra(Comando::InserirRota2,
                                 {{QStringLiteral("tipo"), QStringLiteral("recusar")},
                                  {QStringLiteral("texto"), recusa}}));
        const QString nomeRota = QStringLiteral("Rota do dia");
        QPointer<QLineEdit> nome;
        QPointer<QMessageBox> caixa;
        QString textoRecusa;
        QStringList enterradas;
        bool caixaPorCima = false;
        Roteiro roteiro(ESPERA_MS);
        nomearRota(roteiro, nome, nomeRota);
        responderCaixa(roteiro, QStringLiteral("the refusal"), caixa, [&] {
            textoRecusa = caixa->text();
            caixaPorCima = telaX::sobre(caixa, janela);
            enterradas = enterradasSob(m_janela.get(), {janela.data()});
        });
        QVERIFY(clicarAcao(mapa, "actSalvar"));
        QVERIFY2(roteiro.executar(), qPrintable(roteiro.falha()));
        QCOMPARE(textoRecusa, recusa);
        QVERIFY(caixaPorCima);
        QVERIFY2(enterradas.isEmpty(), qPrintable(enterradas.join(QStringLiteral(", "))));
        QTRY_COMPARE_WITH_TIMEOUT(telaX::ativa(), janela->winId(), ESPERA_MS);
        enterradas = enterradasSob(m_janela.get(), {janela.data()});
        QVERIFY2(enterradas.isEmpty(), qPrintable(enterradas.join(QStringLiteral(", "))));

        // The drawing and its mode stay, and the save waits no more.
        QVERIFY(mapa->acaoMarcada(sMapa::DesenharRota));
        QCOMPARE(mapa->pontosDesenhados(), 2);
        QCOMPARE(pontosRota(vista), 2);
        QVERIFY(!mapa->salvamentoPendente());

        // Saved again under another name, which the server takes: the drawing ends.
        Roteiro outraVez(ESPERA_MS);
        nomearRota(outraVez, nome, QStringLiteral("Rota do dia 2"));
        QVERIFY(clicarAcao(mapa, "actSalvar"));
        QVERIFY2(outraVez.executar(), qPrintable(outraVez.falha()));
        QTRY_VERIFY_WITH_TIMEOUT(!mapa->acaoMarcada(sMapa::DesenharRota), ESPERA_MS);
        QVERIFY(!mapa->salvamentoPendente());
        janela->close();
    }

private:
    // The demo catalogue's handled occurrences, in HTML, for the first vehicle, as the grid's
    // report dialog asks it.
    QPointer<frmRelatorio> abrirRelatorio()
    {
        constexpr uint32_t RELATORIO_HTML = 8;
        const QList<dadosVeiculo> veiculos = m_conf.getVeiculos(0);
        const QString titulo = m_conf.getRelatorio(RELATORIO_HTML).value(1);
        if (veiculos.isEmpty() || titulo.isEmpty())
            return nullptr;
        m_respondedor.responder(titulo, QCoreApplication::translate("tabelaMonitor", "&Ok"));
        QAction entrada;
        entrada.setData(RELATORIO_HTML);
        m_grade->montarJanRelatorio(&entrada, veiculos.first().getVeioid());
        QPointer<frmRelatorio> relatorio;
        if (!QTest::qWaitFor(
                [&] {
                    relatorio = m_janela->findChild<frmRelatorio *>();
                    return relatorio && naPilha(relatorio) && !relatorio->aguardando();
                },
                ESPERA_MS))
            return nullptr;
        return relatorio;
    }

    // A map window of its own, as the "Mapa" entry opens it.
    QMainWindow *abrirJanelaMapa()
    {
        auto *acao = m_janela->findChild<QAction *>(QLatin1String(NomeAcao::JanelaMapa));
        if (!acao)
            return nullptr;
        const QList<QWidget *> antes = QApplication::topLevelWidgets();
        acao->trigger();
        QMainWindow *janela = nullptr;
        const bool aberta = QTest::qWaitFor(
            [&] {
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (!antes.contains(w) && w->objectName() == QLatin1String("janelaMapa")
                        && naPilha(w))
                        janela = qobject_cast<QMainWindow *>(w);
                }
                return janela != nullptr;
            },
            ESPERA_MS);
        return aberta ? janela : nullptr;
    }

    // A click on the button of a map's tool bar action.
    static bool clicarAcao(sMapa *mapa, const char *nome)
    {
        auto *acao = mapa->findChild<QAction *>(QLatin1String(nome));
        QWidget *botao = acao ? mapa->barraFerramentas()->widgetForAction(acao) : nullptr;
        return botao && botao->isVisible() && telaX::clicar(centro(botao));
    }

    // The route's save dialog, its name typed in by the operator and confirmed with Return.
    static void nomearRota(Roteiro &roteiro, QPointer<QLineEdit> &nome, const QString &texto)
    {
        roteiro.quando(
            QStringLiteral("the route's save dialog"),
            [&nome] {
                auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                nome = dialogo ? dialogo->findChild<QLineEdit *>(QStringLiteral("nome")) : nullptr;
                return nome && naPilha(dialogo);
            },
            [&nome] { return telaX::clicar(centro(nome)); });
        roteiro.quando(
            QStringLiteral("the name's field in focus"),
            [&nome] { return nome && nome->hasFocus(); },
            [texto] { return telaX::tecla(QStringLiteral("ctrl+a")) && telaX::digitar(texto); });
        roteiro.quando(
            QStringLiteral("the name typed"),
            [&nome, texto] { return nome && nome->text() == texto; },
            [] { return telaX::tecla(QStringLiteral("Return")); });
    }

    // Two steps: the box that shows, once the window manager has made it active, looked at by
    // 'olhar' and answered with Return, as an operator answers it; then its closing.
    static void responderCaixa(Roteiro &roteiro, const QString &qual, QPointer<QMessageBox> &caixa,
                               std::function<void()> olhar)
    {
        roteiro.quando(
            qual + QStringLiteral(", active"),
            [&caixa] {
                caixa = caixaVisivel();
                return caixa && naPilha(caixa) && telaX::ativa() == caixa->winId();
            },
            [olhar] {
                olhar();
                return telaX::tecla(QStringLiteral("Return"));
            });
        roteiro.quando(
            qual + QStringLiteral(" closed"), [&caixa] { return !caixa || !caixa->isVisible(); },
            [] { return true; });
    }

    // A point of 'widget' that 'janela' leaves in sight, null where it hides it all.
    static QPoint pontoAVista(const QWidget *widget, const QWidget *janela)
    {
        const QRect area = widget->rect().adjusted(10, 10, -10, -10);
        for (int y = area.top(); y <= area.bottom(); y += 20) {
            for (int x = area.left(); x <= area.right(); x += 20) {
                const QPoint global = widget->mapToGlobal(QPoint(x, y));
                if (!comMoldura(janela).contains(global))
                    return global;
            }
        }
        return {};
    }

    // The windows of 'janelas' that the window manager stacks under 'principal', by title.
    static QStringList enterradasSob(const QWidget *principal,
                                     std::initializer_list<const QWidget *> janelas)
    {
        QStringList enterradas;
        for (const QWidget *janela : janelas) {
            if (!janela || !telaX::sobre(janela, principal))
                enterradas.append(janela ? janela->windowTitle() : QStringLiteral("(gone)"));
        }
        return enterradas;
    }

    static int pontosRota(const QGraphicsView *vista)
    {
        int pontos = 0;
        for (const QGraphicsItem *item : vista->scene()->items())
            pontos += item->type() == tiposMapa::PontoRota ? 1 : 0;
        return pontos;
    }

    QTemporaryDir m_trabalho;
    servidorDemo m_servidor;
    cliConf m_conf;
    operadorLogin m_operador;
    RespondedorDialogos m_respondedor;
    std::unique_ptr<frmMain> m_janela;
    tabelaMonitor *m_grade = nullptr;
    QGraphicsView *m_mapaDoca = nullptr;
};

VELTO_REGISTRAR_TESTE_TELA(TesteDiaOperador)

} // namespace tst_diaoperador

#include "tst_diaoperador.moc"
