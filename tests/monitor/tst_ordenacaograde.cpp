#include "comum/comando.h"
#include "monitor/chavenumerica.h"
#include "monitor/gradeteste.h"
#include "monitor/menuteste.h"
#include "sessao/fusohorario.h"
#include "suporte/executor.h"
#include "widgets/retencaoponteiro.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {
// A prime: round by round, (i * 3 + r * 5) mod FROTA reorders every vehicle.
constexpr int FROTA = 7;
constexpr int RODADAS = 4;
constexpr QRgb COR_OCORRENCIA = 16777152;

QString placa(int i)
{
    return QStringLiteral("PLC-%1").arg(1000 + i);
}

uint32_t veioid(int i)
{
    return uint32_t(101 + i);
}

// The vehicle's place in the order of round r: every value below follows it, so each round
// moves the rows of whatever column the grid is sorted by.
int ordem(int i, int r)
{
    return (i * 3 + r * 5) % FROTA;
}

// The server's time when the test began: every date counts back from it, a few minutes, so
// that no row takes the no-signal colour.
const QDateTime &inicio()
{
    static const QDateTime agora = dataHoraAtualNaZona(QTimeZone("America/Sao_Paulo"));
    return agora;
}

Posicao posicaoDaRodada(int i, int r)
{
    const int k = ordem(i, r);
    Posicao p;
    p.veioid = veioid(i);
    p.data = inicio().addSecs(-60 * (k + 1)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    p.velocidade = uint8_t(10 + 7 * k);
    p.ignicao = uint8_t(k % 2);
    p.municipio = QStringLiteral("M%1 %2").arg(k).arg(placa(i));
    p.rua = QStringLiteral("R%1 %2").arg(FROTA - k).arg(placa(i));
    p.latitude = -23.0 - k / 100.0;
    p.longitude = -46.0 - k / 100.0;
    p.hodometro = QString::number(100 + 10 * k);
    p.horimetro = uint32_t(60 * k + 5);
    p.temperatura1 = QString::number(k + 10);
    p.tempDig1 = 10.0 + k;
    p.umidDig1 = 20.0 + k;
    return p;
}

// Whether a row whose sorted cell reads 'depois' may stand after one reading 'antes', by the
// operator's rules: numeric columns by value, the others as text; empty cells last in both
// senses.
bool emOrdem(int coluna, const QString &antes, const QString &depois, Qt::SortOrder sentido)
{
    if (antes.isEmpty() || depois.isEmpty())
        return depois.isEmpty();
    const bool numerica
        = coluna == tabelaMonitor::ColVelocidade || coluna == tabelaMonitor::ColAlertas
          || coluna == tabelaMonitor::ColOdometro || coluna == tabelaMonitor::ColHorimetro
          || coluna == tabelaMonitor::ColTemperatura1 || coluna == tabelaMonitor::ColTempDigital1
          || coluna == tabelaMonitor::ColUmidDigital1;
    const bool crescente = sentido == Qt::AscendingOrder;
    const QString &menor = crescente ? antes : depois;
    const QString &maior = crescente ? depois : antes;
    if (numerica) {
        const ChaveNumerica a = ChaveNumerica::ler(menor);
        const ChaveNumerica b = ChaveNumerica::ler(maior);
        if (a.valida || b.valida)
            return !(b < a);
    }
    return menor.localeAwareCompare(maior) <= 0;
}

dadosOcorrencia ocorrenciaOrdenacao(uint64_t ocooid, uint32_t veiculo)
{
    return dadosOcorrencia(ocooid, veiculo, QStringLiteral("conf"), QStringLiteral("evento"),
                           QStringLiteral("acao"), QStringLiteral("2024-03-04 05:06:07"), QString(),
                           QString(), 7, QString(), QString(), 0);
}
} // namespace

// A sorted grid under live positions and occurrences: the sorted column's cell moves its row
// as it is written, and every other cell of that position, its colour and its count must
// follow the row, never land in the row that took its place.
class TesteOrdenacaoGrade : public QObject
{
    Q_OBJECT

private slots:
    void celulasFicamComSuaPlaca_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<Qt::SortOrder>("sentido");
        QTest::addColumn<bool>("filtrada");
        const QList<QPair<const char *, int>> colunas = {
            {"Data posição", tabelaMonitor::ColDataPosicao},
            {"Velocidade", tabelaMonitor::ColVelocidade},
            {"Ignição", tabelaMonitor::ColIgnicao},
            {"Latitude", tabelaMonitor::ColLatitude},
            {"Longitude", tabelaMonitor::ColLongitude},
            {"Município", tabelaMonitor::ColMunicipio},
            {"Rua", tabelaMonitor::ColRua},
            {"Alertas", tabelaMonitor::ColAlertas},
            {"Odômetro", tabelaMonitor::ColOdometro},
            {"Horímetro", tabelaMonitor::ColHorimetro},
            {"Temper. 1", tabelaMonitor::ColTemperatura1},
            {"Temp. Digital 1", tabelaMonitor::ColTempDigital1},
            {"Umid. Digital 1", tabelaMonitor::ColUmidDigital1},
        };
        for (const auto &coluna : colunas) {
            for (bool filtrada : {false, true}) {
                const char *filtro = filtrada ? ", filtrada" : "";
                QTest::addRow("%s, crescente%s", coluna.first, filtro)
                    << coluna.second << Qt::AscendingOrder << filtrada;
                QTest::addRow("%s, decrescente%s", coluna.first, filtro)
                    << coluna.second << Qt::DescendingOrder << filtrada;
            }
        }
    }

    void celulasFicamComSuaPlaca()
    {
        QFETCH(int, coluna);
        QFETCH(Qt::SortOrder, sentido);
        QFETCH(bool, filtrada);
        Grade g;
        cliConf &conf = g.sessao.conf;
        for (int i = 0; i < FROTA; ++i) {
            g.veiculo(veioid(i), placa(i));
            g.posicao(posicaoDaRodada(i, 0));
        }
        g.tabela->sortByColumn(coluna, sentido);
        // A text that one "Município" and one "Rua" of each round carry: the rows shown change
        // as the rows move, and most rows are hidden, as under an operator's filter. The
        // operator's current row moves with the others.
        const QString filtro = QStringLiteral("1 PLC");
        if (filtrada) {
            g.tabela->filtrar(filtro);
            g.tabela->setCurrentCell(FROTA / 2, tabelaMonitor::ColPlaca);
        }

        uint64_t ocooid = 1;
        QHash<uint32_t, int> ultimaRodada;
        for (int r = 1; r <= RODADAS; ++r) {
            for (int i = 0; i < FROTA; ++i) {
                // Two vehicles in three change their occurrences between their positions: one
                // more, or all of them solved, so "Alertas" and the colours move too.
                const int k = ordem(i, r);
                if (k % 3 == 1) {
                    const dadosOcorrencia oco = ocorrenciaOrdenacao(ocooid++, veioid(i));
                    conf.insOcorrencia(oco);
                    g.tabela->insOcorrencia(oco);
                } else if (k % 3 == 2) {
                    conf.remOcorrenciaVeiculo(veioid(i));
                    dadosOcorrencia resolvida = ocorrenciaOrdenacao(0, veioid(i));
                    g.tabela->atualizarOcorrencia(resolvida);
                }
                g.posicao(posicaoDaRodada(i, r));
                ultimaRodada.insert(veioid(i), r);
            }
        }

        // Every vehicle at the row that shows its plate, or out of the grid's rows exactly
        // when the filter leaves it out.
        int mostradas = 0;
        for (int i = 0; i < FROTA; ++i) {
            const uint32_t id = veioid(i);
            const Posicao p = posicaoDaRodada(i, ultimaRodada.value(id));
            const QString textoPlaca = placa(i);
            const int linha = g.tabela->buscarLinhaVeiculo(id);
            if (filtrada) {
                const bool confere = p.municipio.contains(filtro) || p.rua.contains(filtro);
                QVERIFY2((linha >= 0) == confere, qPrintable(textoPlaca));
                if (!confere)
                    continue;
            }
            QVERIFY2(linha >= 0, qPrintable(textoPlaca));
            ++mostradas;
            QCOMPARE(g.tabela->texto(linha, tabelaMonitor::ColPlaca), textoPlaca);
            const auto celula = [&](int c) { return g.tabela->texto(linha, c); };
            QCOMPARE(celula(tabelaMonitor::ColMunicipio), p.municipio);
            QCOMPARE(celula(tabelaMonitor::ColRua), p.rua);
            QCOMPARE(celula(tabelaMonitor::ColVelocidade),
                     QStringLiteral("%1 km/h").arg(p.velocidade));
            QCOMPARE(
                celula(tabelaMonitor::ColDataPosicao),
                conf.converterDataHoraDoServidor(p.data, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            QCOMPARE(celula(tabelaMonitor::ColOdometro), p.hodometro + QStringLiteral(".0 km"));
            QCOMPARE(celula(tabelaMonitor::ColTemperatura1), p.temperatura1);
            QCOMPARE(g.tabela->dado(linha, tabelaMonitor::ColDataPosicao, Qt::UserRole),
                     QVariant(id));
            const int alertas = conf.getOcorrencias(id).size();
            QCOMPARE(celula(tabelaMonitor::ColAlertas), QString::number(alertas));
            // The row's colour, the one its own count and date give (the grid paints every
            // cell with it: TesteOcorrenciasGrade::cadaCelulaMostraACorDaLinha).
            const QBrush fundo = g.tabela->pincelDaLinha(linha);
            if (alertas > 0)
                QCOMPARE(fundo.color().rgb() & 0xFFFFFF, COR_OCORRENCIA);
            else
                QVERIFY2(fundo.style() == Qt::NoBrush || fundo.color().alpha() == 0,
                         qPrintable(textoPlaca));
        }
        QCOMPARE(g.tabela->rowCount(), mostradas);

        // And the rows stand in the order asked for.
        for (int linha = 1; linha < g.tabela->rowCount(); ++linha)
            QVERIFY(emOrdem(coluna, g.tabela->texto(linha - 1, coluna),
                            g.tabela->texto(linha, coluna), sentido));
    }

    // Numeric columns sort by value, not by their characters (6, 62, 64, 67, 7, 70 as text);
    // hour meters by hours, then minutes; cells without a number come first when ascending.
    void numerosOrdenamPorValor_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("Velocidade")
            << int(tabelaMonitor::ColVelocidade)
            << QStringList{"6 km/h", "7 km/h", "62 km/h", "64 km/h", "67 km/h", "70 km/h"};
        QTest::newRow("Odômetro") << int(tabelaMonitor::ColOdometro)
                                  << QStringList{"- -",      "9.0 km",   "80.0 km",
                                                 "100.0 km", "950.0 km", "1200.0 km"};
        QTest::newRow("Horímetro")
            << int(tabelaMonitor::ColHorimetro)
            << QStringList{"0 h 5 m", "1 h 0 m", "1 h 40 m", "2 h 0 m", "10 h 0 m", "20 h 0 m"};
        QTest::newRow("Temper. 1") << int(tabelaMonitor::ColTemperatura1)
                                   << QStringList{"-18", "-4", "3", "12", "25", "100"};
    }

    void numerosOrdenamPorValor()
    {
        QFETCH(int, coluna);
        QFETCH(QStringList, esperado);
        const uint8_t velocidades[] = {6, 62, 64, 67, 7, 70};
        const char *const hodometros[] = {"100", "9", "1200", "0", "80", "950"};
        const uint32_t horimetros[] = {60, 5, 1200, 100, 600, 120};
        const char *const temperaturas[] = {"12", "-4", "100", "3", "-18", "25"};
        Grade g;
        for (int i = 0; i < 6; ++i) {
            g.veiculo(veioid(i), placa(i));
            Posicao p;
            p.veioid = veioid(i);
            p.velocidade = velocidades[i];
            p.hodometro = QString::fromLatin1(hodometros[i]);
            p.horimetro = horimetros[i];
            p.temperatura1 = QString::fromLatin1(temperaturas[i]);
            g.posicao(p);
        }
        for (const Qt::SortOrder sentido : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            g.tabela->sortByColumn(coluna, sentido);
            QStringList textos;
            for (int linha = 0; linha < g.tabela->rowCount(); ++linha)
                textos << g.tabela->texto(linha, coluna);
            QStringList ordem = esperado;
            if (sentido == Qt::DescendingOrder)
                std::reverse(ordem.begin(), ordem.end());
            QCOMPARE(textos, ordem);
        }
    }

    // Cells left empty hold no item, and Qt's sort puts rows without an item in the sorted
    // column last in both orders. Live positions move rows in and out of empty: after each one
    // the table must stand as a fresh sort of it would leave it, every cell with its plate,
    // and the operator's current row must follow its vehicle.
    void celulasVaziasOrdenamComoOQt_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<Qt::SortOrder>("sentido");
        QTest::addColumn<bool>("comLinhaAtual");
        const QList<QPair<const char *, int>> colunas = {
            {"Rua", tabelaMonitor::ColRua},
            {"Temper. 1", tabelaMonitor::ColTemperatura1},
        };
        for (const auto &coluna : colunas) {
            for (bool atual : {false, true}) {
                const char *linhaAtual = atual ? ", linha atual" : "";
                QTest::addRow("%s, crescente%s", coluna.first, linhaAtual)
                    << coluna.second << Qt::AscendingOrder << atual;
                QTest::addRow("%s, decrescente%s", coluna.first, linhaAtual)
                    << coluna.second << Qt::DescendingOrder << atual;
            }
        }
    }

    void celulasVaziasOrdenamComoOQt()
    {
        QFETCH(int, coluna);
        QFETCH(Qt::SortOrder, sentido);
        QFETCH(bool, comLinhaAtual);
        Grade g;
        // A third of the fleet empty in each round, a different third the next: each vehicle
        // goes from a text to empty and back, among the others.
        const auto vazia = [](int i, int r) { return (i + r) % 3 == 0; };
        const auto posicao = [&](int i, int r) {
            Posicao p = posicaoDaRodada(i, r);
            if (vazia(i, r)) {
                p.rua.clear();
                p.temperatura1 = QStringLiteral("-125");
            }
            return p;
        };
        const auto esperado = [&](int i, int r) {
            const Posicao p = posicao(i, r);
            if (vazia(i, r))
                return QString();
            return coluna == tabelaMonitor::ColRua ? p.rua : p.temperatura1;
        };
        for (int i = 0; i < FROTA; ++i) {
            g.veiculo(veioid(i), placa(i));
            g.posicao(posicao(i, 0));
        }
        g.tabela->sortByColumn(coluna, sentido);
        if (comLinhaAtual)
            g.tabela->setCurrentCell(g.tabela->buscarLinhaVeiculo(veioid(0)), coluna);

        const auto placas = [&] {
            QStringList lista;
            for (int linha = 0; linha < g.tabela->rowCount(); ++linha)
                lista.append(g.tabela->texto(linha, tabelaMonitor::ColPlaca));
            return lista;
        };
        QHash<uint32_t, int> rodada;
        for (int r = 1; r <= 6; ++r) {
            for (int i = 0; i < FROTA; ++i) {
                g.posicao(posicao(i, r));
                rodada.insert(veioid(i), r);
                const QStringList antes = placas();
                g.tabela->sortByColumn(coluna, sentido);
                QCOMPARE(placas(), antes);
                for (int j = 0; j < FROTA; ++j) {
                    const int linha = g.tabela->buscarLinhaVeiculo(veioid(j));
                    QCOMPARE(g.tabela->texto(linha, tabelaMonitor::ColPlaca), placa(j));
                    const QString texto = esperado(j, rodada.value(veioid(j)));
                    QCOMPARE(g.tabela->texto(linha, coluna), texto);
                }
                if (comLinhaAtual)
                    QCOMPARE(g.tabela->getVeiculoSelecionado(), veioid(0));
            }
        }
    }

    // The name of a reference point several rows wait for reaches every one of them, though
    // each text written moves its row under a grid sorted by that column.
    void pontoDeReferenciaEmGradeOrdenada_data()
    {
        QTest::addColumn<Qt::SortOrder>("sentido");
        QTest::newRow("crescente") << Qt::AscendingOrder;
        QTest::newRow("decrescente") << Qt::DescendingOrder;
    }

    void pontoDeReferenciaEmGradeOrdenada()
    {
        QFETCH(Qt::SortOrder, sentido);
        Grade g;
        cliConf &conf = g.sessao.conf;
        for (int i = 0; i < FROTA; ++i) {
            g.veiculo(veioid(i), placa(i));
            Posicao p = posicaoDaRodada(i, 0);
            // Vehicles 0, 2, 4 and 6 are near point 12, which the store does not know yet.
            p.pontoCodigo = i % 2 == 0 ? 12 : 0;
            p.pontoDistancia = uint32_t(1000 * (i + 1));
            p.pontoGraus = 90;
            g.posicao(p);
        }
        g.tabela->sortByColumn(tabelaMonitor::ColPontoProximo, sentido);
        const uint16_t ticket = conf.novoComando(Comando::GetPontoReferencia, 12u, g.tabela.get());
        g.tabela->getPontoReferenciaOk(ticket, QStringLiteral("Posto"));
        for (int i = 0; i < FROTA; ++i) {
            const QString esperado
                = i % 2 == 0 ? QStringLiteral("%1.00 km ao E de Posto").arg(i + 1) : QString();
            QCOMPARE(g.texto(veioid(i), tabelaMonitor::ColPontoProximo), esperado);
        }
    }

    // A grid sorted by a column every position moves rows by, filtered or not, rows going in
    // and out of the filter as they move: after each round the rows stand as a fresh sort
    // leaves them, exactly the rows without the filter's text are hidden, each row keeps its
    // own height, the operator's row stays selected, and the header's sizes add up to the rows
    // shown.
    // The operator aims at a row of a grid sorted by date, and positions that would move it
    // arrive before the double-click lands: the double-click opens the vehicle aimed at, the
    // moved rows show their new values where they stand while the pointer stays, and take
    // their places once it leaves the grid.
    void linhaFicaSobOPonteiro_data()
    {
        QTest::addColumn<bool>("pressionado");
        QTest::newRow("botão pressionado") << true;
        QTest::newRow("ponteiro parado sobre a linha") << false;
    }

    void linhaFicaSobOPonteiro()
    {
        QFETCH(bool, pressionado);
        Grade g;
        qint64 agora = 0;
        const QPoint ponto = mostrarOrdenadaPorData(g, agora);
        tabelaMonitor &t = *g.tabela;
        const uint32_t alvo = t.veiculoDaLinha(0);
        QSignalSpy pedidos(&g.sessao.conf, &cliConf::sigGetDispositivosInibidos);

        moverPonteiro(t, ponto);
        if (pressionado)
            QTest::mousePress(t.viewport(), Qt::LeftButton, {}, ponto);
        agora = 300;
        rodada(g, 1);
        QCOMPARE(t.veiculoDaLinha(0), alvo);
        QCOMPARE(t.model()->index(0, tabelaMonitor::ColDataPosicao).data().toString(),
                 g.texto(alvo, tabelaMonitor::ColDataPosicao));
        agora = 600;
        if (pressionado)
            QTest::mouseRelease(t.viewport(), Qt::LeftButton, {}, ponto);
        // A double-click as the window system delivers it.
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseRelease(t.viewport(), Qt::LeftButton, {}, ponto);
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.at(0).at(1).value<uint32_t>(), alvo);

        agora = RetencaoPonteiro::LIMITE_MS - 1;
        t.aplicarQuadro();
        QCOMPARE(t.veiculoDaLinha(0), alvo);
        sairDaGrade(t);
        QVERIFY(t.veiculoDaLinha(0) != alvo);
        conferirOrdemPorData(t);
    }

    // The operator reads a row for longer than a glance, the pointer resting on it, then
    // double-clicks or right-clicks it: positions that would move it came meanwhile, and the
    // click acts on the vehicle that showed under the pointer.
    void cliqueDepoisDeLer_data()
    {
        QTest::addColumn<int>("repouso");
        QTest::addColumn<bool>("direito");
        for (int repouso : {1500, 3000, 9000}) {
            QTest::addRow("duplo clique após %d ms", repouso) << repouso << false;
            QTest::addRow("clique direito após %d ms", repouso) << repouso << true;
        }
    }

    void cliqueDepoisDeLer()
    {
        QFETCH(int, repouso);
        QFETCH(bool, direito);
        Grade g;
        qint64 agora = 0;
        const QPoint ponto = mostrarOrdenadaPorData(g, agora);
        tabelaMonitor &t = *g.tabela;
        const uint32_t alvo = t.veiculoDaLinha(0);
        QSignalSpy pedidos(&g.sessao.conf, &cliConf::sigGetDispositivosInibidos);

        moverPonteiro(t, ponto);
        agora = 300;
        rodada(g, 1);
        agora = repouso;
        t.aplicarQuadro();
        if (direito) {
            OperadorMenu operador;
            QTest::mousePress(t.viewport(), Qt::RightButton, {}, ponto);
            QContextMenuEvent pedido(QContextMenuEvent::Mouse, ponto,
                                     t.viewport()->mapToGlobal(ponto));
            QApplication::sendEvent(t.viewport(), &pedido);
            QTest::mouseRelease(t.viewport(), Qt::RightButton, {}, ponto);
            const auto *menu = t.findChild<sMenuDeFuncoes *>();
            QVERIFY(menu);
            QCOMPARE(menu->title(), g.texto(alvo, tabelaMonitor::ColPlaca));
        } else {
            QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseRelease(t.viewport(), Qt::LeftButton, {}, ponto);
            QCOMPARE(pedidos.size(), 1);
            QCOMPARE(pedidos.at(0).at(1).value<uint32_t>(), alvo);
        }
        QCOMPARE(t.veiculoDaLinha(0), alvo);
    }

    // A pointer that rests on the grid holds it for a bounded time: while a change waits a
    // sign says the grid is held; at the bound the grid catches up, unless a double-click is
    // under way, and what comes after is held again while the pointer stays.
    void retencaoTemLimite()
    {
        Grade g;
        qint64 agora = 0;
        const QPoint ponto = mostrarOrdenadaPorData(g, agora);
        tabelaMonitor &t = *g.tabela;
        RetencaoPonteiro &retencao = *t.retencaoPonteiro();
        const uint32_t alvo = t.veiculoDaLinha(0);
        moverPonteiro(t, ponto);
        QVERIFY(retencao.aviso()->isHidden());
        rodada(g, 1);
        t.aplicarQuadro();
        QVERIFY(retencao.aviso()->isVisible());
        QCOMPARE(retencao.aviso()->text(), QString::fromUtf8("Atualização em pausa"));
        // On the grid's header, over no row: the rows held are the ones being read.
        const QRect sinal = retencao.aviso()->geometry();
        QVERIFY(t.horizontalHeader()->geometry().contains(sinal));
        QVERIFY(!sinal.intersects(t.viewport()->geometry()));

        agora = RetencaoPonteiro::LIMITE_MS - 1;
        retencao.verificar();
        t.aplicarQuadro();
        QCOMPARE(t.veiculoDaLinha(0), alvo);
        // The first click of a double-click just before the bound: the second lands on it.
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, ponto);
        agora = RetencaoPonteiro::LIMITE_MS;
        retencao.verificar();
        QCOMPARE(t.veiculoDaLinha(0), alvo);
        moverPonteiro(t, ponto + QPoint(1, 0));
        QCOMPARE(t.veiculoDaLinha(0), alvo);
        agora += QApplication::doubleClickInterval();
        retencao.verificar();
        QVERIFY(t.veiculoDaLinha(0) != alvo);
        conferirOrdemPorData(t);
        QVERIFY(retencao.aviso()->isHidden());

        // Still under the pointer: held again.
        QVERIFY(retencao.retendo());
        const uint32_t primeira = t.veiculoDaLinha(0);
        rodada(g, 2);
        t.aplicarQuadro();
        QCOMPARE(t.veiculoDaLinha(0), primeira);
        QVERIFY(retencao.aviso()->isVisible());
        sairDaGrade(t);
        QVERIFY(!retencao.retendo());
        QVERIFY(retencao.aviso()->isHidden());
        conferirOrdemPorData(t);
    }

    void linhasMovidasLevamMarcaEAltura_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<Qt::SortOrder>("sentido");
        QTest::addColumn<bool>("alturaPropria");
        QTest::addColumn<bool>("filtrada");
        const QList<QPair<const char *, int>> colunas = {
            {"Velocidade", tabelaMonitor::ColVelocidade},
            {"Município", tabelaMonitor::ColMunicipio},
        };
        for (const auto &coluna : colunas) {
            for (bool alturaPropria : {false, true}) {
                for (bool filtrada : {true, false}) {
                    const char *altura = alturaPropria ? ", uma linha mais alta" : "";
                    const char *filtro = filtrada ? ", filtrada" : "";
                    QTest::addRow("%s, crescente%s%s", coluna.first, altura, filtro)
                        << coluna.second << Qt::AscendingOrder << alturaPropria << filtrada;
                    QTest::addRow("%s, decrescente%s%s", coluna.first, altura, filtro)
                        << coluna.second << Qt::DescendingOrder << alturaPropria << filtrada;
                }
            }
        }
    }

    void linhasMovidasLevamMarcaEAltura()
    {
        QFETCH(int, coluna);
        QFETCH(Qt::SortOrder, sentido);
        QFETCH(bool, alturaPropria);
        QFETCH(bool, filtrada);
        // A prime again, larger, so that a move passes shown and hidden rows alike; speeds
        // come in pairs, so equal keys meet.
        constexpr int frota = 41;
        constexpr int rodadas = 6;
        const auto ordemGrande = [](int i, int r) { return (i * 3 + r * 5) % frota; };
        const auto posicao = [&](int i, int r) {
            const int k = ordemGrande(i, r);
            Posicao p;
            p.veioid = veioid(i);
            p.velocidade = uint8_t(10 + 7 * (k / 2));
            p.municipio = QStringLiteral("Zona %1 %2").arg(k % 4).arg(placa(i));
            return p;
        };
        const QString filtro = QStringLiteral("Zona 1 ");
        Grade g;
        tabelaMonitor &t = *g.tabela;
        const auto veiculoDaLinha = [&](int linha) {
            return t.dado(linha, tabelaMonitor::ColPlaca, Qt::UserRole).toUInt();
        };
        for (int i = 0; i < frota; ++i) {
            g.veiculo(veioid(i), placa(i));
            g.posicao(posicao(i, 0));
        }
        // Shown, as the operator has it: a header that paints takes other paths.
        t.resize(900, 400);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        t.sortByColumn(coluna, sentido);
        const int padrao = t.verticalHeader()->defaultSectionSize();
        const int alta = padrao + 17;
        const uint32_t veiculoAlto = veioid(7);
        if (alturaPropria)
            t.setRowHeight(t.buscarLinhaVeiculo(veiculoAlto), alta);
        if (filtrada)
            t.filtrar(filtro);
        // The operator's row: the first one shown.
        const int escolhida = 0;
        QVERIFY(escolhida < t.rowCount());
        t.selectRow(escolhida);
        const uint32_t selecionado = veiculoDaLinha(escolhida);
        const auto alturaDe
            = [&](uint32_t id) { return alturaPropria && id == veiculoAlto ? alta : padrao; };

        const auto conferir = [&](int r) {
            int comprimento = 0;
            for (int i = 0; i < frota; ++i) {
                const QString municipio = posicao(i, r).municipio;
                const bool oculta = filtrada && !municipio.contains(filtro);
                QVERIFY2((t.buscarLinhaVeiculo(veioid(i)) < 0) == oculta,
                         qPrintable(QStringLiteral("rodada %1, %2").arg(r).arg(municipio)));
            }
            for (int linha = 0; linha < t.rowCount(); ++linha) {
                const uint32_t id = veiculoDaLinha(linha);
                const QString municipio = t.texto(linha, tabelaMonitor::ColMunicipio);
                QCOMPARE(municipio, posicao(int(id - veioid(0)), r).municipio);
                QCOMPARE(t.rowHeight(linha), alturaDe(id));
                comprimento += alturaDe(id);
                if (linha > 0)
                    QVERIFY(emOrdem(coluna, t.texto(linha - 1, coluna), t.texto(linha, coluna),
                                    sentido));
            }
            QCOMPARE(t.verticalHeader()->length(), comprimento);
            // The operator's row, or none while the filter leaves it out: never another.
            const int linhaSelecionada = t.buscarLinhaVeiculo(selecionado);
            QCOMPARE(t.currentRow(), linhaSelecionada);
            if (linhaSelecionada >= 0)
                QVERIFY(t.selectionModel()->isRowSelected(linhaSelecionada, QModelIndex()));
            else
                QVERIFY(!t.selectionModel()->hasSelection());
        };

        for (int r = 1; r <= rodadas; ++r) {
            for (int i = 0; i < frota; ++i)
                g.posicao(posicao(i, r));
            conferir(r);
            if (QTest::currentTestFailed())
                return;
        }

        // A fresh sort leaves every row where it stands.
        QStringList placas;
        for (int linha = 0; linha < t.rowCount(); ++linha)
            placas << t.texto(linha, tabelaMonitor::ColPlaca);
        t.sortByColumn(coluna, sentido);
        for (int linha = 0; linha < t.rowCount(); ++linha)
            QCOMPARE(t.texto(linha, tabelaMonitor::ColPlaca), placas.at(linha));

        // Without the filter, every row shows at its own height.
        t.removerFiltro();
        int comprimento = 0;
        QCOMPARE(t.rowCount(), frota);
        for (int linha = 0; linha < t.rowCount(); ++linha) {
            QCOMPARE(t.rowHeight(linha), alturaDe(veiculoDaLinha(linha)));
            comprimento += alturaDe(veiculoDaLinha(linha));
        }
        QCOMPARE(t.verticalHeader()->length(), comprimento);
    }

private:
    // The fleet of round 0 on a shown grid, newest position first, its hold under the pointer
    // timed by 'agora'; the point at the middle of the first row's plate.
    static QPoint mostrarOrdenadaPorData(Grade &g, const qint64 &agora)
    {
        tabelaMonitor &t = *g.tabela;
        t.retencaoPonteiro()->setRelogio([&agora] { return agora; });
        for (int i = 0; i < FROTA; ++i)
            g.veiculo(veioid(i), placa(i));
        rodada(g, 0);
        t.resize(900, 400);
        t.show();
        if (!QTest::qWaitForWindowExposed(&t))
            return {};
        t.sortByColumn(tabelaMonitor::ColDataPosicao, Qt::DescendingOrder);
        return t.visualRect(t.model()->index(0, tabelaMonitor::ColPlaca)).center();
    }

    static void rodada(Grade &g, int r)
    {
        for (int i = 0; i < FROTA; ++i)
            g.posicao(posicaoDaRodada(i, r));
    }

    // The window system's pointer goes there too: at a hold's bound the grid asks it where the
    // pointer is.
    static void moverPonteiro(tabelaMonitor &t, const QPoint &ponto)
    {
        QCursor::setPos(t.viewport()->mapToGlobal(ponto));
        QMouseEvent movimento(QEvent::MouseMove, ponto, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(t.viewport(), &movimento);
    }

    static void sairDaGrade(tabelaMonitor &t)
    {
        QCursor::setPos(t.window()->frameGeometry().bottomRight() + QPoint(50, 50));
        QEvent saida(QEvent::Leave);
        QApplication::sendEvent(t.viewport(), &saida);
        QCoreApplication::processEvents();
    }

    static void conferirOrdemPorData(const tabelaMonitor &t)
    {
        for (int linha = 1; linha < t.rowCount(); ++linha)
            QVERIFY(emOrdem(tabelaMonitor::ColDataPosicao,
                            t.texto(linha - 1, tabelaMonitor::ColDataPosicao),
                            t.texto(linha, tabelaMonitor::ColDataPosicao), Qt::DescendingOrder));
    }
};

VELTO_REGISTRAR_TESTE(TesteOrdenacaoGrade)
#include "tst_ordenacaograde.moc"
