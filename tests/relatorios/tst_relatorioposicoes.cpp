#include "mapa/registrosmapa.h"
#include "protocolo/tcpclient.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/idiomasteste.h"
#include "suporte/textoimpresso.h"
#include "suporte/textoscortados.h"
#include "widgets/impressaorelatorio.h"
#include "widgets/limitadorjanelas.h"
#include "widgets/modelorelatorio.h"
#include "widgets/tabelarelatorio.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <memory>

// A row's expected cells by column.
using Celulas = QMap<int, QString>;

// The application's font as it was, back when the test that sets a desktop's font ends.
struct FonteRestaurada
{
    const QFont antes = QApplication::font();
    ~FonteRestaurada() { QApplication::setFont(antes); }
};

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

    // Twenty positions of a demo vehicle, in São Paulo, on that street of that district by
    // that reference point, with no temperature read.
    void posicoesDaDemo(const QString &rua, const QString &bairro, const QString &ponto)
    {
        for (int i = 0; i < 20; ++i)
            m_conf->insRelatorioPosicoes(
                QStringLiteral("2026-12-15 05:04:%1").arg(i + 10), 68, 1, 0, 13, -23.437328,
                -46.609292, QStringLiteral("SP"), QStringLiteral("São Paulo"), rua, bairro, 2999, 0,
                0, 1, 1800, ponto, 123456, QStringLiteral("-125"), QStringLiteral("-125"),
                QStringLiteral("13.9"), QStringLiteral("1"), QStringLiteral("-125"));
    }

    static int contar(const QStringList &celulas, const QString &texto)
    {
        return int(std::count(celulas.begin(), celulas.end(), texto));
    }

    // The cells of the report's only row.
    static QStringList linhaUnica(const frmRelatorioPosicoes &janela)
    {
        const modeloRelatorio *modelo = janela.relatorio();
        return modelo && modelo->rowCount() == 1 ? modelo->celulas(0) : QStringList();
    }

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
        QCOMPARE(janela.linhasTitulo(), (QStringList{QStringLiteral("Relatório de Posições"),
                                                     QStringLiteral("Placa: ABC1234")}));
        const QStringList celulas = linhaUnica(janela);
        QCOMPARE(celulas.size(), 19);
        QCOMPARE(celulas.at(12), QStringLiteral("Sim - TEXTOLIVRE"));
        QCOMPARE(celulas.at(14), QStringLiteral(" - - "));
        // speed, ignition, block, battery, memory and the three temperatures
        QCOMPARE(contar(celulas, QStringLiteral("- -")), 8);
        QCOMPARE(celulas.at(5), QStringLiteral("-25.500000"));
        QCOMPARE(celulas.at(6), QStringLiteral("-49.250000"));
        QCOMPARE(celulas.at(8), QStringLiteral("Curitiba"));
        QCOMPARE(janela.relatorio()->index(0, 5).data(Qt::TextAlignmentRole).toInt()
                     & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignHCenter));
        QCOMPARE(janela.relatorio()->index(0, 8).data(Qt::TextAlignmentRole).toInt()
                     & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignLeft));
    }

    void valoresComuns_data()
    {
        QTest::addColumn<int>("satelite");
        QTest::addColumn<QString>("gps");
        QTest::addColumn<QString>("bateria");
        // column -> cell
        QTest::addColumn<Celulas>("esperados");
        QTest::newRow("satelite 1")
            << 1 << "1"
            << "12.5" << Celulas{{12, "Sim"}, {14, " Sim"}, {4, "12.5"}, {1, "80"}};
        QTest::newRow("sem satelite") << 0 << "0"
                                      << "n/d" << Celulas{{12, "Não"}, {14, " Não"}, {4, " "}};
        QTest::newRow("gps n/d") << 0 << "n/d"
                                 << "1" << Celulas{{14, " - - "}};
        QTest::newRow("bateria n/d com texto livre") << 2 << "1"
                                                     << "n/d" << Celulas{{4, " "}};
    }

    void valoresComuns()
    {
        QFETCH(int, satelite);
        QFETCH(QString, gps);
        QFETCH(QString, bateria);
        QFETCH(Celulas, esperados);
        posicao(uint8_t(satelite), QStringLiteral("Curitiba"), gps, bateria);
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.gerarRelatorioPosicoes();
        const QStringList celulas = linhaUnica(janela);
        for (auto it = esperados.cbegin(); it != esperados.cend(); ++it)
            QCOMPARE(celulas.value(it.key()), it.value());
    }

    // Server texts are shown as text, markup characters and all, in the view and on paper.
    void textosDoServidorComoTexto()
    {
        posicao(1, QStringLiteral("<b>São & José</b>"), QStringLiteral("1"), QStringLiteral("1"));
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.gerarRelatorioPosicoes();
        QCOMPARE(janela.relatorio()->index(0, 8).data().toString(),
                 QStringLiteral("<b>São & José</b>"));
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
            QString documento;
            QTimer::singleShot(0, [&] {
                auto *dialogo = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
                visto = dialogo != nullptr;
                if (dialogo) {
                    documento = dialogo->printer()->docName();
                    dialogo->reject();
                }
            });
            imprimir->click();
            QVERIFY(visto);
            // The name a PDF is offered under: the report's, dated, never Qt's "print.pdf".
            QVERIFY2(QRegularExpression(QStringLiteral("^posicoes_\\d{8}_\\d{6}$"))
                         .match(documento)
                         .hasMatch(),
                     qPrintable(documento));
        }
        QVERIFY(janela.findChildren<QPrintDialog *>().isEmpty());
    }

    // At the window's own size every column title shows whole, and the whole table can be
    // scrolled to.
    void cabecalhosComPalavrasInteiras()
    {
        posicao(1, QStringLiteral("Curitiba"), QStringLiteral("1"), QStringLiteral("1"));
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.resize(640, 480);
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.gerarRelatorioPosicoes();
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        tabelaRelatorio *tabela = janela.visualizacao();
        QHeaderView *cabecalho = tabela->horizontalHeader();
        QCOMPARE(cabecalho->count(), 19);
        for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
            QVERIFY2(cabecalho->sectionSize(coluna) >= cabecalho->sectionSizeHint(coluna),
                     qPrintable(janela.relatorio()->titulos().at(coluna)));
        }
        // A table wider than the view is reached by scrolling.
        const int largura = cabecalho->length();
        QVERIFY(largura - tabela->viewport()->width()
                <= tabela->horizontalScrollBar()->maximum() + 1);
    }

    // Opened at a smaller size than its columns need (the one saved last), the report grows
    // to them within the screen: no title or cell reads cut, and it scrolls sideways only where
    // the screen is narrower than its columns.
    void abreDoTamanhoDoConteudo()
    {
        posicao(1, QStringLiteral("São Paulo"), QStringLiteral("1"), QStringLiteral("1"));
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.resize(640, 480);
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.show();
        janela.gerarRelatorioPosicoes();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTRY_COMPARE(tabelasCortadas(&janela).join(QStringLiteral("; ")), QString());
        // Placing it inside the screen is the program's window fitting's, absent here.
        QVERIFY(janela.frameGeometry().width()
                <= QGuiApplication::primaryScreen()->availableGeometry().width());
    }

    void colunasEstreitas_data() { linhasDeIdioma(); }

    // At a desktop's font, a demo vehicle's positions name the zone once, in the date's title,
    // and a title wider than its cells ("Temp. 1" over "-125") goes onto two lines: every
    // title and cell still whole, the report 1,364 to 1,374 pixels wide where it needed 1,505
    // to 1,520.
    void colunasEstreitas()
    {
        QFETCH(QString, idioma);
        const TraducaoInstalada traducao(idioma);
        QVERIFY(traducao.carregada());
        // The other tests keep the application's font, whatever this row's end.
        const FonteRestaurada fonte;
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
        posicoesDaDemo(QStringLiteral("Rua Vergueiro"), QStringLiteral("Mooca"),
                       QStringLiteral("Base Central"));
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.show();
        janela.gerarRelatorioPosicoes();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTRY_VERIFY(janela.relatorio()->completo());
        QCoreApplication::processEvents();
        const modeloRelatorio *modelo = janela.relatorio();
        const QString zona = m_conf->getTextoUtcNaData(m_conf->getDataHoraAtual());
        QVERIFY2(modelo->titulos().first().endsWith(QStringLiteral(" (%1)").arg(zona)),
                 qPrintable(modelo->titulos().first()));
        QVERIFY2(!modelo->celulas(0).first().contains(zona),
                 qPrintable(modelo->celulas(0).first()));
        const tabelaRelatorio *tabela = janela.visualizacao();
        const QString temperatura = modelo->titulos().at(16);
        const int umaLinha
            = tabela->horizontalHeader()->fontMetrics().horizontalAdvance(temperatura);
        QVERIFY2(modelo->headerData(16, Qt::Horizontal).toString().contains(QLatin1Char('\n')),
                 qPrintable(temperatura));
        QVERIFY2(tabela->columnWidth(16) < umaLinha,
                 qPrintable(QStringLiteral("%1 px, %2 on one line")
                                .arg(tabela->columnWidth(16))
                                .arg(umaLinha)));
        QCOMPARE(tabelasCortadas(&janela).join(QStringLiteral("; ")), QString());
    }

    void nomesLongosEm1280_data() { linhasDeIdioma(); }

    // On a 1280x800 desktop at a desktop's font, a demo vehicle's positions along its longest
    // street by its longest reference point open without scrolling sideways (they scrolled 309
    // to 320 pixels): the date goes over its time and the names onto as few lines as fit, each
    // cell whole on them, and a name broken reads whole in its tip.
    void nomesLongosEm1280()
    {
        QFETCH(QString, idioma);
        const TraducaoInstalada traducao(idioma);
        QVERIFY(traducao.carregada());
        const FonteRestaurada fonte;
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
        const QString rua = QStringLiteral("Avenida Brigadeiro Faria Lima");
        posicoesDaDemo(rua, QStringLiteral("Vila Mariana"),
                       QStringLiteral("Centro de Distribuição Norte"));
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.gerarRelatorioPosicoes();
        QTRY_VERIFY(janela.relatorio()->completo());
        // The desktop's available area less the window's frame, as the window takes it from
        // its screen (the offscreen one is smaller).
        const QSize area
            = QRect(0, 24, 1280, 776).marginsRemoved(LimitadorJanelas::moldura(&janela)).size();
        janela.caberNaArea(area);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QVERIFY2(janela.width() <= area.width(), qPrintable(QString::number(janela.width())));
        tabelaRelatorio *tabela = janela.visualizacao();
        QTRY_COMPARE(tabela->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(tabelasCortadas(&janela).join(QStringLiteral("; ")), QString());
        // The street's column is narrower than its name on one line: the case that broke it.
        const QAbstractItemView *vista = tabela;
        QVERIFY2(tabela->columnWidth(9) < vista->sizeHintForColumn(9),
                 qPrintable(QString::number(tabela->columnWidth(9))));
        const QRect celula = tabela->visualRect(janela.relatorio()->index(0, 9));
        QHelpEvent dica(QEvent::ToolTip, celula.center(),
                        tabela->viewport()->mapToGlobal(celula.center()));
        QCoreApplication::sendEvent(tabela->viewport(), &dica);
        // The tip shows the cell's text as it is, bounded, never read as markup.
        const auto textoDaDica = [] {
            QTextDocument documento;
            documento.setHtml(QToolTip::text());
            return documento.toPlainText();
        };
        QTRY_COMPARE(textoDaDica(), rua);
        QToolTip::hideText();
    }

    // At an answer's cap the report opens with the rows on screen made, no more, and the
    // stored rows are read a part each turn of the event loop until every row is there.
    void aberturaNoLimite()
    {
        const int linhas = int(tcpClient::MAX_ELEMENTOS_RESPOSTA);
        m_conf->openSqliteTransaction();
        for (int i = 0; i < linhas; ++i)
            posicao(1, QStringLiteral("C%1").arg(i), QStringLiteral("1"), QStringLiteral("1"));
        m_conf->commitSqliteTransaction();
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.resize(1024, 700);
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.show();
        janela.gerarRelatorioPosicoes();
        const modeloRelatorio *modelo = janela.relatorio();
        QVERIFY(modelo);
        QVERIFY(!modelo->completo());
        QVERIFY2(modelo->rowCount() < linhas, qPrintable(QString::number(modelo->rowCount())));
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTRY_VERIFY_WITH_TIMEOUT(modelo->completo(), ESPERA_MS);
        QCOMPARE(modelo->rowCount(), linhas);
        QVERIFY2(modelo->linhasFeitas() <= 2 * tabelaRelatorio::LINHAS_AMOSTRA + 100,
                 qPrintable(QString::number(modelo->linhasFeitas())));
        QCOMPARE(modelo->celulas(linhas - 1).at(8), QStringLiteral("C%1").arg(linhas - 1));
    }

    // The printed report holds the title, the plate and every row in order.
    void impressaoCompleta()
    {
        const int linhas = 400;
        m_conf->openSqliteTransaction();
        for (int i = 0; i < linhas; ++i)
            posicao(1, QStringLiteral("Cidade%1").arg(i, 4, 10, QLatin1Char('0')),
                    QStringLiteral("1"), QStringLiteral("1"));
        m_conf->commitSqliteTransaction();
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.iniciaRelatorioPosicoes(nullptr, 7, QString(), QString(), 10);
        janela.gerarRelatorioPosicoes();
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("posicoes.pdf"));
        auto impressora = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        impressora->setOutputFormat(QPrinter::PdfFormat);
        impressora->setOutputFileName(arquivo);
        impressaoRelatorio *impressao = janela.imprimirEm(std::move(impressora));
        QVERIFY(impressao);
        QSignalSpy fim(impressao, &impressaoRelatorio::concluida);
        // A report that arrives meanwhile does not cut the print short.
        janela.gerarRelatorioPosicoes();
        QVERIFY(fim.wait(ESPERA_MS));
        QCOMPARE(fim.first().first().toBool(), true);
        const QString texto = textoImpresso(arquivo);
        QVERIFY(texto.contains(QStringLiteral("RelatóriodePosições")));
        QVERIFY(texto.contains(QStringLiteral("Placa:ABC1234")));
        int desde = 0;
        for (int i = 0; i < linhas; ++i) {
            const QString marca = QStringLiteral("Cidade%1").arg(i, 4, 10, QLatin1Char('0'));
            desde = texto.indexOf(marca, desde);
            QVERIFY2(desde >= 0, qPrintable(marca));
        }
    }

    void veiculoDesconhecidoEVazio()
    {
        frmRelatorioPosicoes janela(nullptr, m_conf.get());
        janela.iniciaRelatorioPosicoes(nullptr, 99, QString(), QString(), 10);
        janela.gerarRelatorioPosicoes();
        QCOMPARE(janela.linhasTitulo().value(1), QStringLiteral("Placa: "));
        QCOMPARE(janela.relatorio()->rowCount(), 0);
        QCOMPARE(janela.relatorio()->columnCount(), 19);
        // The zone goes once into the date's title.
        QCOMPARE(
            janela.relatorio()->titulos().first(),
            QStringLiteral("Data (%1)").arg(m_conf->getTextoUtcNaData(m_conf->getDataHoraAtual())));
    }
};

VELTO_REGISTRAR_TESTE(TesteRelatorioPosicoes)
#include "tst_relatorioposicoes.moc"
