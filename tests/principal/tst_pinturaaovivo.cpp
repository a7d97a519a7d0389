#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/operadorlogin.h"
#include "principal/servidordemo.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "widgets/quadropintura.h"

#include <QDir>
#include <QDockWidget>
#include <QJsonObject>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <memory>

// A named namespace of this file's own rather than an anonymous one: the test's lambdas capture
// Pinturas, and a closure of the test class may not hold a type of an anonymous namespace.
namespace tst_pinturaaovivo {

constexpr int VEICULOS = 150;
constexpr int POSICOES = 2000;
// The click goes in once this many positions of the burst were stored.
constexpr int CLIQUE_APOS = 300;

// Counts a widget's paints and the positions stored before the last; sees, for the grid, when
// the operator's press reached it, in positions stored and paints made since it was posted:
// what the press waited behind, counted, so that a loaded machine or the sanitizers' slower
// turns cannot stretch it as they stretch a clock.
class Pinturas : public QObject
{
public:
    explicit Pinturas(QWidget *alvo) { alvo->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint) {
            ++quantas;
            guardadasNaUltima = guardadas;
        } else if (evento->type() == QEvent::MouseButtonPress && cliqueGuardadas >= 0
                   && guardadasAntesDoClique < 0) {
            guardadasAntesDoClique = guardadas - cliqueGuardadas;
            pinturasAntesDoClique = quantas - cliquePinturas;
        }
        return false;
    }

    int quantas = 0;
    // The burst's positions stored so far, and when the last paint came.
    int guardadas = 0;
    int guardadasNaUltima = -1;
    // When the press was posted, and what came between it and its delivery.
    int cliqueGuardadas = -1;
    int cliquePinturas = -1;
    int guardadasAntesDoClique = -1;
    int pinturasAntesDoClique = -1;
};

// Counts the frames a view's frame timers end (QuadroPintura, among the objects under the
// roots): a view paints once a frame, so its paints are bound by its frames, not by the
// positions.
class Quadros : public QObject
{
public:
    explicit Quadros(std::initializer_list<const QObject *> raizes)
    {
        for (const QObject *raiz : raizes)
            for (QObject *objeto : raiz->findChildren<QObject *>())
                if (dynamic_cast<QuadroPintura *>(objeto)) {
                    objeto->installEventFilter(this);
                    ++observados;
                }
    }

    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Timer)
            ++quantos;
        return false;
    }

    int observados = 0;
    int quantos = 0;
};

// The main window under a burst of live positions, the grid sorted by speed and the map docked
// and showing: the grid and the map paint at their frame rate, not once per position, and what
// they show at the end is each vehicle's last position; the operator's click on the grid in the
// middle of the burst is taken at once.
class TestePinturaAoVivo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        QDir::setCurrent(m_pasta.path());
        QVERIFY(
            m_servidor.iniciar(VEICULOS, {QStringLiteral("--ocorrencias"), QStringLiteral("0")}));
        m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("relatar")},
                            {QStringLiteral("pacotes"), false}});
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        UserConfigs::instancia().setTimeZone(QString());
        m_servidor.apontar(m_conf);
        QVERIFY(servidorDemo::prepararPerfil(m_servidor.porta()));
        m_operador.entrarSenha(QStringLiteral("demo"));
        servidorDemo::responderSaudacao(m_respondedor);
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
        const ObjetosJanela objetos(m_janela.get(), &m_conf);
        m_grade = objetos.obj<tabelaMonitor>();
        m_mapa = objetos.obj<sMapa>();
        QTRY_COMPARE(m_mapa->veiculos().size(), VEICULOS);
        auto *doca = m_janela->findChild<QDockWidget *>(QStringLiteral("dockMapa"));
        QVERIFY(doca);
        doca->show();
        m_grade->sortByColumn(tabelaMonitor::ColVelocidade, Qt::AscendingOrder);
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
        QVERIFY(m_grade->viewport()->isVisible());
        QVERIFY(m_mapa->view()->viewport()->isVisible());
    }

    void rajadaPintaPorQuadro()
    {
        // What the set-up left to paint (the dock shown, the sort) is painted now, so that the
        // count below holds the flow's paints alone.
        QCoreApplication::sendPostedEvents();
        m_grade->viewport()->repaint();
        m_mapa->view()->viewport()->repaint();
        Pinturas grade(m_grade->viewport());
        Pinturas mapa(m_mapa->view()->viewport());
        const Quadros quadrosGrade({m_grade});
        // The scene's frames too: it is no child of the map's.
        const Quadros quadrosMapa({m_mapa, m_mapa->cena()});
        QVERIFY(quadrosGrade.observados > 0 && quadrosMapa.observados > 0);
        // One packet a turn: what the press can wait behind is then a count that holds on any
        // machine, whatever a turn's budget lets in on it.
        const QList<tcpClient *> conexoes = m_janela->findChildren<tcpClient *>();
        QVERIFY(!conexoes.isEmpty());
        for (tcpClient *conexao : conexoes)
            conexao->setOrcamentoTurno(0);
        const QPoint ponto(m_grade->columnViewportPosition(tabelaMonitor::ColPlaca) + 5,
                           m_grade->rowViewportPosition(2) + 3);
        int &guardadas = grade.guardadas;
        const auto ligacao = connect(&m_conf, &cliConf::sigInsVeiculo_posicao, this, [&] {
            if (++guardadas != CLIQUE_APOS)
                return;
            grade.cliqueGuardadas = guardadas;
            grade.cliquePinturas = grade.quantas;
            QCoreApplication::postEvent(m_grade->viewport(),
                                        new QMouseEvent(QEvent::MouseButtonPress, ponto,
                                                        Qt::LeftButton, Qt::LeftButton,
                                                        Qt::NoModifier));
            QCoreApplication::postEvent(
                m_grade->viewport(), new QMouseEvent(QEvent::MouseButtonRelease, ponto,
                                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        });
        m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("fluxo_posicoes")},
                            {QStringLiteral("quantidade"), POSICOES},
                            {QStringLiteral("janela"), 256}});
        QTRY_VERIFY_WITH_TIMEOUT(!m_servidor.relatos(QStringLiteral("fluxo")).isEmpty(), ESPERA_MS);
        const int pinturasGrade = grade.quantas;
        const int pinturasMapa = mapa.quantas;
        const int quadrosDaGrade = quadrosGrade.quantos;
        const int quadrosDoMapa = quadrosMapa.quantos;
        disconnect(ligacao);
        QCOMPARE(m_servidor.relatos(QStringLiteral("fluxo"))
                     .constFirst()
                     .value(QStringLiteral("confirmados"))
                     .toInt(),
                 POSICOES);
        QCOMPARE(guardadas, POSICOES);

        // One paint a frame at most, and two more for the press and the frame the flow ended in
        // (a frame ends at most once an interval, so that a flow of thousands of positions a
        // second costs a view ten paints a second).
        QVERIFY2(pinturasGrade <= quadrosDaGrade + 2,
                 qPrintable(QStringLiteral("grade: %1 pinturas em %2 quadros")
                                .arg(pinturasGrade)
                                .arg(quadrosDaGrade)));
        QVERIFY2(pinturasMapa <= quadrosDoMapa + 2,
                 qPrintable(QStringLiteral("mapa: %1 pinturas em %2 quadros")
                                .arg(pinturasMapa)
                                .arg(quadrosDoMapa)));
        // The press came in the next turn: behind no more of the burst than the other ready
        // sources of that pass of the loop let in (a packet each), and at most one frame.
        QVERIFY2(grade.guardadasAntesDoClique >= 0 && grade.guardadasAntesDoClique <= 2,
                 qPrintable(QString::number(grade.guardadasAntesDoClique)));
        QVERIFY2(grade.pinturasAntesDoClique >= 0 && grade.pinturasAntesDoClique <= 1,
                 qPrintable(QString::number(grade.pinturasAntesDoClique)));

        // The grid paints its last frame once the burst is over, and the map's icons come to
        // stand where their last positions are.
        QTRY_VERIFY_WITH_TIMEOUT(grade.guardadasNaUltima == POSICOES, ESPERA_MS);
        const QList<dadosVeiculo> veiculos = m_conf.getVeiculos(0);
        QCOMPARE(veiculos.size(), VEICULOS);
        for (const dadosVeiculo &veiculo : veiculos) {
            const uint32_t veioid = veiculo.getVeioid();
            const dadosVeiculo_posicao pos = m_conf.getVeiculo_posicao(veioid);
            const int linha = m_grade->buscarLinhaVeiculo(veioid);
            QVERIFY(linha >= 0);
            QCOMPARE(m_grade->texto(linha, tabelaMonitor::ColPlaca), veiculo.getPlaca());
            QCOMPARE(m_grade->texto(linha, tabelaMonitor::ColVelocidade),
                     QString::number(pos.getVelocidade()) + QStringLiteral(" km/h"));
            const graphicsImagemVeiculo *item = m_mapa->veiculo(veioid);
            QVERIFY(item);
            // The map's frame may end a little after the grid's.
            QTRY_COMPARE(item->pos().toPoint(),
                         m_mapa->pixelNaVista(pos.getLatitude(), pos.getLongitude()));
        }
        // The click chose the vehicle under the pointer, wherever its row went since.
        QVERIFY(m_grade->getVeiculoSelecionado() != 0);
    }

    void cleanupTestCase() { m_janela.reset(); }

private:
    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    cliConf m_conf;
    operadorLogin m_operador;
    RespondedorDialogos m_respondedor;
    std::unique_ptr<frmMain> m_janela;
    tabelaMonitor *m_grade = nullptr;
    sMapa *m_mapa = nullptr;
};

VELTO_REGISTRAR_TESTE(TestePinturaAoVivo)

} // namespace tst_pinturaaovivo

#include "tst_pinturaaovivo.moc"
