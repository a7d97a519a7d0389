#include "mapa/registrosmapa.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QtMath>

#include <memory>

// The positions table: satellite free-text rows without measured values, fixed coordinates,
// the plate line and server texts kept out of the markup.
class TesteRelatorioPosicoes : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> m_conf;

    void posicao(uint8_t satelite, const QString &municipio, const QString &gps2,
                 const QString &bateria2)
    {
        m_conf->insRelatorioPosicoes(
            QStringLiteral("02-01-2026 03:04:05"), 80, 1, 0, 12, -25.5, -49.25,
            QStringLiteral("PR"), municipio, QStringLiteral("Rua XV"), QStringLiteral("Centro"), 10,
            satelite, 1, 1, 0, QStringLiteral("Base"), 0, QStringLiteral("21"),
            QStringLiteral("22"), bateria2, gps2, QStringLiteral("23"));
    }

    static int contar(const QString &texto, const QString &trecho) { return texto.count(trecho); }

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_conf->insVeiculo(registrosMapa::veiculo(7, 0, QStringLiteral("ABC1234")));
        m_conf->limparRelatorioPosicoes();
    }
    void cleanup()
    {
        m_conf->finalizarBd();
        m_conf.reset();
    }

    void textoLivreSemMedidas()
    {
        posicao(2, QStringLiteral("Curitiba"), QStringLiteral("1"), QStringLiteral("12.5"));
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.gerarRelatorioPosicoes();
        const QString html = janela.htmlRelatorio();
        QVERIFY(html.contains(QStringLiteral("Placa: ABC1234")));
        QVERIFY(html.contains(QStringLiteral("<td>Sim - TEXTOLIVRE</td>")));
        QVERIFY(html.contains(QStringLiteral("<td> - - </td>")));
        // speed, ignition, block, battery, memory and the three temperatures, plus the GPS cell
        QCOMPARE(contar(html, QStringLiteral(">- -</td>")), 8);
        QCOMPARE(contar(html, QStringLiteral("- -")), 9);
        QVERIFY(html.contains(QStringLiteral("<td align='center'>-25.500000</td>")));
        QVERIFY(html.contains(QStringLiteral("<td align='center'>-49.250000</td>")));
        QVERIFY(html.contains(QStringLiteral("<td>Curitiba</td>")));
        QVERIFY(html.endsWith(QStringLiteral("</table></font></html>")));
    }

    void valoresComuns_data()
    {
        QTest::addColumn<int>("satelite");
        QTest::addColumn<QString>("gps");
        QTest::addColumn<QString>("bateria");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("satelite 1")
            << 1 << "1"
            << "12.5"
            << QStringList{"<td>Sim</td>", "<td> Sim</td>", "<td align='center'>12.5</td>",
                           "<td align='center'>80</td>"};
        QTest::newRow("sem satelite")
            << 0 << "0"
            << "n/d" << QStringList{"<td>Não</td>", "<td> Não</td>", "<td align='center'> </td>"};
        QTest::newRow("gps n/d") << 0 << "n/d"
                                 << "1" << QStringList{"<td> - - </td>"};
        QTest::newRow("bateria n/d com texto livre")
            << 2 << "1"
            << "n/d" << QStringList{"<td align='center'> </td>"};
    }

    void valoresComuns()
    {
        QFETCH(int, satelite);
        QFETCH(QString, gps);
        QFETCH(QString, bateria);
        QFETCH(QStringList, esperados);
        posicao(uint8_t(satelite), QStringLiteral("Curitiba"), gps, bateria);
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.gerarRelatorioPosicoes();
        for (const QString &trecho : esperados)
            QVERIFY2(janela.htmlRelatorio().contains(trecho), qPrintable(trecho));
    }

    void textosDoServidorEscapados()
    {
        posicao(1, QStringLiteral("<b>São & José</b>"), QStringLiteral("1"), QStringLiteral("1"));
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.gerarRelatorioPosicoes();
        QVERIFY(janela.htmlRelatorio().contains(
            QStringLiteral("<td>&lt;b&gt;São &amp; José&lt;/b&gt;</td>")));
        QVERIFY(!janela.htmlRelatorio().contains(QStringLiteral("<b>")));
    }

    // Each print asks anew: the dialog, which points at that print's printer, goes with it.
    void impressaoNaoDeixaDialogo()
    {
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        QPushButton *imprimir = nullptr;
        for (QPushButton *botao : janela.findChildren<QPushButton *>())
            if (botao->text() == QStringLiteral("&Imprimir"))
                imprimir = botao;
        QVERIFY(imprimir);
        for (int vez = 0; vez < 2; ++vez) {
            bool visto = false;
            QTimer::singleShot(0, [&] {
                auto *dialogo = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
                visto = dialogo != nullptr;
                if (dialogo)
                    dialogo->reject();
            });
            imprimir->click();
            QVERIFY(visto);
        }
        QVERIFY(janela.findChildren<QPrintDialog *>().isEmpty());
    }

    // At the window's own size the header cells break lines only between words (or at a
    // soft hyphen), never inside one, and the whole table can be scrolled to.
    void cabecalhosComPalavrasInteiras()
    {
        posicao(1, QStringLiteral("Curitiba"), QStringLiteral("1"), QStringLiteral("1"));
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.resize(640, 480);
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.gerarRelatorioPosicoes();
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTextDocument *documento = janela.visualizacao()->document();
        // A table wider than the view is reached by scrolling.
        const int largura = qCeil(documento->documentLayout()->documentSize().width());
        const int vista = janela.visualizacao()->viewport()->width();
        QVERIFY(largura - vista <= janela.visualizacao()->horizontalScrollBar()->maximum() + 1);
        QTextTable *tabela = nullptr;
        for (QTextFrame *quadro : documento->rootFrame()->childFrames())
            tabela = tabela ? tabela : qobject_cast<QTextTable *>(quadro);
        QVERIFY(tabela);
        const int linhaCabecalho = 2;
        for (int coluna = 0; coluna < tabela->columns(); ++coluna) {
            const QTextTableCell celula = tabela->cellAt(linhaCabecalho, coluna);
            const QTextBlock bloco = celula.firstCursorPosition().block();
            const QString texto = bloco.text();
            const QTextLayout *layout = bloco.layout();
            QVERIFY(layout);
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int inicio = layout->lineAt(i).textStart();
                const QChar antes = texto.at(inicio - 1);
                QVERIFY2(antes.isSpace() || antes == QChar(0x00AD) || texto.at(inicio).isSpace(),
                         qPrintable(texto));
            }
        }
    }

    void veiculoDesconhecidoEVazio()
    {
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.iniciaRelatorioPosicoes(nullptr, 99, QString(), QString(), 10);
        janela.gerarRelatorioPosicoes();
        const QString html = janela.htmlRelatorio();
        QVERIFY(html.contains(QStringLiteral("Placa: </font>")));
        QVERIFY(!html.contains(QStringLiteral("bgcolor")));
        QVERIFY(html.contains(QStringLiteral("<tr><td width='9%'>")));
    }
};

VELTO_REGISTRAR_TESTE(TesteRelatorioPosicoes)
#include "tst_relatorioposicoes.moc"
