#include "monitor/gradeteste.h"
#include "suporte/executor.h"
#include "widgets/retencaoponteiro.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace tst_telagrade {

namespace {

constexpr uint32_t FROTA = 60;

QString placa(uint32_t v)
{
    return QStringLiteral("AAA-%1").arg(v, 4, 10, QLatin1Char('0'));
}

// The grid's window as the screen shows it: the window's backing store, which keeps what each
// paint left until another paints over it. QWidget::grab() paints the whole widget anew and
// cannot see a paint that never came.
QImage naTela(QWidget &janela)
{
    QScreen *tela = janela.windowHandle()->screen();
    return tela->grabWindow(janela.winId(), 0, 0, janela.width(), janela.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same window painted whole from what the model holds now.
QImage doModelo(QWidget &janela)
{
    return janela.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Watches a grid's window: the paints it and its children receive, and the frames its model
// tells the views of; compares the screen with the model after each.
class Tela : public QObject
{
public:
    explicit Tela(tabelaMonitor &tabela)
        : m_tabela(tabela)
    {
        tabela.installEventFilter(this);
        for (QWidget *filho : tabela.findChildren<QWidget *>())
            filho->installEventFilter(this);
        const QAbstractItemModel *modelo = tabela.model();
        const auto sinal = [this] { ++m_sinais; };
        connect(modelo, &QAbstractItemModel::dataChanged, this, sinal);
        connect(modelo, &QAbstractItemModel::layoutChanged, this, sinal);
        connect(modelo, &QAbstractItemModel::rowsInserted, this, sinal);
        connect(modelo, &QAbstractItemModel::rowsRemoved, this, sinal);
        connect(modelo, &QAbstractItemModel::modelReset, this, sinal);
    }

    // After the next frame's end (its model told the views of something).
    bool quadro(const char *passo)
    {
        if (!QTest::qWaitFor([this] { return m_sinais > m_vistos; })) {
            falha = QStringLiteral("%1: nenhum quadro").arg(QString::fromUtf8(passo));
            return false;
        }
        return confere(passo);
    }

    // Now: the paints asked for are run first, until a turn of the loop paints nothing more.
    bool confere(const char *passo)
    {
        for (int voltas = 0; voltas < 10; ++voltas) {
            const int antes = m_pinturas;
            QCoreApplication::processEvents();
            if (voltas > 0 && m_pinturas == antes)
                break;
        }
        // Whatever the model told meanwhile was painted with this step, not the next.
        m_vistos = m_sinais;
        // A widget whose updates are off is left out of both pictures alike.
        QList<QWidget *> partes = m_tabela.findChildren<QWidget *>();
        partes.append(&m_tabela);
        for (const QWidget *parte : qAsConst(partes)) {
            if (parte->isVisible() && !parte->updatesEnabled()) {
                falha = QStringLiteral("%1: %2 sem pinturas")
                            .arg(QString::fromUtf8(passo), parte->metaObject()->className());
                return false;
            }
        }
        const QImage tela = naTela(m_tabela);
        const QImage modelo = doModelo(m_tabela);
        if (tela.size() != modelo.size()) {
            falha = QStringLiteral("%1: tela de outro tamanho").arg(QString::fromUtf8(passo));
            return false;
        }
        int diferentes = 0;
        QPoint primeiro;
        for (int y = 0; y < tela.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(tela.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(modelo.constScanLine(y));
            for (int x = 0; x < tela.width(); ++x) {
                if (a[x] != b[x] && diferentes++ == 0)
                    primeiro = QPoint(x, y);
            }
        }
        if (diferentes == 0)
            return true;
        const QPoint ponto = primeiro - m_tabela.viewport()->mapTo(&m_tabela, QPoint());
        const QModelIndex celula = m_tabela.indexAt(ponto);
        falha = QStringLiteral("%1: %2 pixels velhos na tela, o primeiro em (%3, %4): linha %5 "
                               "(%6), coluna %7")
                    .arg(QString::fromUtf8(passo))
                    .arg(diferentes)
                    .arg(primeiro.x())
                    .arg(primeiro.y())
                    .arg(celula.row())
                    .arg(m_tabela.texto(celula.row(), tabelaMonitor::ColPlaca))
                    .arg(celula.column());
        return false;
    }

    QString falha;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++m_pinturas;
        return false;
    }

private:
    tabelaMonitor &m_tabela;
    int m_pinturas = 0;
    int m_sinais = 0;
    int m_vistos = 0;
};

// The fleet of FROTA vehicles, vehicle v at v km/h, sorted by speed in a grid shown wide
// enough for the columns a position writes most.
bool mostrarFrotaPorVelocidade(Grade &g)
{
    tabelaMonitor &t = *g.tabela;
    for (uint32_t v = 1; v <= FROTA; ++v) {
        g.veiculo(v, placa(v));
        Posicao p;
        p.veioid = v;
        p.velocidade = uint8_t(v);
        g.posicao(p);
    }
    t.sortByColumn(tabelaMonitor::ColVelocidade, Qt::AscendingOrder);
    t.resize(1600, 300);
    t.show();
    return QTest::qWaitForWindowExposed(&t);
}

// Counts the paints of some widgets.
class Pinturas : public QObject
{
public:
    explicit Pinturas(std::initializer_list<QWidget *> alvos)
    {
        for (QWidget *alvo : alvos)
            alvo->installEventFilter(this);
    }
    int quantas = 0;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        quantas += evento->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

// The live grid paints, per frame, only the cells a frame wrote and the rows in sight that
// another vehicle took. Whatever a frame does, what the screen shows after it is what the
// model holds: the window's backing store, compared pixel for pixel with the window painted
// whole, leaves no cell behind.
class TesteTelaGrade : public QObject
{
    Q_OBJECT

private slots:
    void telaSegueOModelo_data()
    {
        QTest::addColumn<bool>("linhaAlta");
        QTest::newRow("linhas da mesma altura") << false;
        // The operator made one row taller: rows that change place move the rows after it.
        QTest::newRow("uma linha mais alta") << true;
    }

    void telaSegueOModelo()
    {
        QFETCH(bool, linhaAlta);
        Grade g;
        tabelaMonitor &t = *g.tabela;
        // A clock that stands still: a hold ends only when the pointer leaves.
        t.retencaoPonteiro()->setRelogio([] { return qint64(0); });
        QVERIFY(mostrarFrotaPorVelocidade(g));
        // The columns a position writes most show: its date and speed.
        for (const int coluna :
             {int(tabelaMonitor::ColDataPosicao), int(tabelaMonitor::ColVelocidade)})
            QVERIFY(t.columnViewportPosition(coluna) + t.columnWidth(coluna)
                    <= t.viewport()->width());
        const int alta = 3 * t.rowHeight(0);
        if (linhaAlta)
            t.setRowHeight(t.buscarLinhaVeiculo(4), alta);
        Tela tela(t);
        QVERIFY2(tela.confere("início"), qPrintable(tela.falha));

        int minuto = 0;
        const auto posicao = [&](uint32_t v, int velocidade, const QString &rua) {
            Posicao p;
            p.veioid = v;
            p.velocidade = uint8_t(velocidade);
            p.rua = rua;
            p.data
                = QStringLiteral("2024-05-06 08:%1:00").arg(++minuto % 60, 2, 10, QLatin1Char('0'));
            g.sessao.conf.insVeiculo_posicao(p.registro());
            t.insVeiculo_posicao(p.registro());
        };
        const QString ruaNova = QStringLiteral("Rua Nova");
        const QString ruaUm = QStringLiteral("Rua Um");

        posicao(3, 3, ruaNova);
        QVERIFY2(tela.quadro("posição de uma linha em vista"), qPrintable(tela.falha));
        posicao(55, 55, ruaNova);
        QVERIFY2(tela.quadro("posição de uma linha fora de vista"), qPrintable(tela.falha));
        // Two rows swap places; those between keep theirs.
        posicao(4, 7, ruaUm);
        posicao(7, 4, ruaUm);
        QVERIFY2(tela.quadro("duas linhas trocam de lugar"), qPrintable(tela.falha));
        // A row's own height goes with its vehicle.
        if (linhaAlta) {
            QCOMPARE(t.rowHeight(t.buscarLinhaVeiculo(4)), alta);
            QVERIFY(t.rowHeight(t.buscarLinhaVeiculo(7)) < alta);
        }
        posicao(2, 8, ruaUm);
        QVERIFY2(tela.quadro("uma linha desce em vista"), qPrintable(tela.falha));
        posicao(3, 70, ruaNova);
        QVERIFY2(tela.quadro("uma linha sai de vista"), qPrintable(tela.falha));
        posicao(50, 0, ruaUm);
        QVERIFY2(tela.quadro("uma linha entra em vista"), qPrintable(tela.falha));
        for (uint32_t v = 20; v <= 30; ++v)
            posicao(v, 2 + int(v) % 3, v % 2 ? ruaNova : ruaUm);
        QVERIFY2(tela.quadro("muitas linhas num quadro"), qPrintable(tela.falha));

        const dadosOcorrencia oco(10, t.veiculoDaLinha(1), QStringLiteral("conf"),
                                  QStringLiteral("evento"), QStringLiteral("acao"),
                                  QStringLiteral("2024-03-04 05:06:07"), QString(), QString(), 7,
                                  QString(), QString(), 0);
        g.sessao.conf.insOcorrencia(oco);
        t.insOcorrencia(oco);
        QVERIFY2(tela.quadro("cor de uma linha"), qPrintable(tela.falha));

        // Scrolled by the operator, between frames and while one is open.
        t.verticalScrollBar()->setValue(10);
        QCOMPARE(t.rowAt(0), 10);
        QVERIFY2(tela.confere("rolagem"), qPrintable(tela.falha));
        posicao(t.veiculoDaLinha(t.rowAt(t.viewport()->height() - 1)), 1, ruaNova);
        QVERIFY2(tela.quadro("posição de uma linha que a rolagem trouxe"), qPrintable(tela.falha));
        posicao(t.veiculoDaLinha(t.rowAt(0)), 40, ruaUm);
        t.verticalScrollBar()->setValue(5);
        QVERIFY2(tela.quadro("rolagem com um quadro aberto"), qPrintable(tela.falha));
        t.horizontalScrollBar()->setValue(t.horizontalScrollBar()->maximum());
        QVERIFY(t.columnAt(0) > tabelaMonitor::ColVelocidade);
        posicao(t.veiculoDaLinha(t.rowAt(0) + 1), 45, QStringLiteral("Rua Longe"));
        QVERIFY2(tela.quadro("rolagem para o lado"), qPrintable(tela.falha));
        t.horizontalScrollBar()->setValue(0);
        t.verticalScrollBar()->setValue(0);
        QVERIFY2(tela.confere("de volta ao início"), qPrintable(tela.falha));

        // A filter, and rows it takes in and leaves out as positions change what they hold.
        t.filtrar(ruaNova);
        QVERIFY2(tela.confere("filtro"), qPrintable(tela.falha));
        QVERIFY(t.rowCount() > 2);
        const uint32_t sai = t.veiculoDaLinha(0);
        posicao(10, 10, ruaNova);
        QVERIFY2(tela.quadro("filtro mostra uma linha"), qPrintable(tela.falha));
        QVERIFY(g.mostra(10));
        posicao(sai, 0, ruaUm);
        QVERIFY2(tela.quadro("filtro esconde uma linha"), qPrintable(tela.falha));
        QVERIFY(!g.mostra(sai));
        t.removerFiltro();
        QVERIFY2(tela.confere("sem filtro"), qPrintable(tela.falha));

        // The pointer on the grid holds its rows in place; they move when it leaves.
        const QPoint ponto = t.visualRect(t.model()->index(2, tabelaMonitor::ColPlaca)).center();
        QMouseEvent movimento(QEvent::MouseMove, ponto, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(t.viewport(), &movimento);
        QVERIFY(t.retencaoPonteiro()->retendo());
        const uint32_t segura = t.veiculoDaLinha(2);
        posicao(segura, 90, ruaNova);
        posicao(t.veiculoDaLinha(6), 0, ruaUm);
        QVERIFY2(tela.quadro("linhas retidas"), qPrintable(tela.falha));
        QCOMPARE(t.veiculoDaLinha(2), segura);
        sair(t);
        QVERIFY2(tela.quadro("fim da retenção"), qPrintable(tela.falha));
        QVERIFY(t.veiculoDaLinha(2) != segura);

        // A click while a frame is open paints with the frame's end.
        posicao(t.veiculoDaLinha(1), 95, ruaUm);
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, ponto);
        QVERIFY2(tela.quadro("clique com um quadro aberto"), qPrintable(tela.falha));
        sair(t);
        QVERIFY2(tela.quadro("fim da retenção do clique"), qPrintable(tela.falha));

        // The vertical header marks the current row: the mark goes with the operator's vehicle
        // when a frame moves its row.
        const uint32_t atual = t.getVeiculoSelecionado();
        QVERIFY(atual != 0);
        QVERIFY(t.verticalHeader()->highlightSections());
        const int linhaAntes = t.currentRow();
        posicao(atual, 85, ruaUm);
        QVERIFY2(tela.quadro("a linha atual muda de lugar"), qPrintable(tela.falha));
        QCOMPARE(t.getVeiculoSelecionado(), atual);
        QVERIFY(t.currentRow() != linhaAntes);
    }

    // A frame that gives the rows a new order changes nothing the headers show but the current
    // row's mark: neither header paints for it (Qt's headers painted themselves whole at every
    // new order, ten times a second in a flow).
    void quadroNaoPintaOsCabecalhos()
    {
        Grade g;
        tabelaMonitor &t = *g.tabela;
        QVERIFY(mostrarFrotaPorVelocidade(g));
        Tela tela(t);
        QVERIFY2(tela.confere("início"), qPrintable(tela.falha));
        // Counted before the comparison, whose picture of the window paints every part anew.
        Pinturas cabecalhos({t.horizontalHeader()->viewport(), t.verticalHeader()->viewport()});
        Pinturas celulas({t.viewport()});
        QSignalSpy quadro(t.model(), &QAbstractItemModel::layoutChanged);
        for (const auto &[veiculo, velocidade] : {std::pair<uint32_t, int>{2, 5}, {5, 2}}) {
            Posicao p;
            p.veioid = veiculo;
            p.velocidade = uint8_t(velocidade);
            g.sessao.conf.insVeiculo_posicao(p.registro());
            t.insVeiculo_posicao(p.registro());
        }
        QVERIFY(quadro.wait(ESPERA_MS));
        QTRY_VERIFY(celulas.quantas > 0);
        QCoreApplication::processEvents();
        QCOMPARE(t.veiculoDaLinha(1), 5u);
        QCOMPARE(cabecalhos.quantas, 0);
        QVERIFY2(tela.confere("duas linhas trocaram de lugar"), qPrintable(tela.falha));
    }

private:
    static void sair(tabelaMonitor &t)
    {
        QEvent saida(QEvent::Leave);
        QApplication::sendEvent(t.viewport(), &saida);
    }
};

VELTO_REGISTRAR_TESTE(TesteTelaGrade)

} // namespace tst_telagrade

#include "tst_telagrade.moc"
