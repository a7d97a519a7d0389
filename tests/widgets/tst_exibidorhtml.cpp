#include "comum/imagemlimitada.h"
#include "suporte/executor.h"
#include "suporte/htmlhostil.h"
#include "suporte/retencaothreads.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/exibidorhtml.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>

namespace {

QByteArray codificada(const QImage &imagem, const char *formato = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, formato);
    return bytes;
}

// A picture of one colour in the format given.
QByteArray imagem(QImage::Format formato, const QColor &cor, const char *tipo = "PNG")
{
    QImage imagem(24, 16, formato);
    imagem.fill(cor);
    return codificada(imagem, tipo);
}

// A picture of noise: its PNG holds every pixel, read a few kilobytes at a time.
QByteArray ruido(int lado)
{
    QImage imagem(lado, lado, QImage::Format_RGB32);
    std::mt19937 gerador(7);
    for (int y = 0; y < lado; ++y) {
        auto *linha = reinterpret_cast<QRgb *>(imagem.scanLine(y));
        for (int x = 0; x < lado; ++x)
            linha[x] = 0xFF000000u | (gerador() & 0xFFFFFFu);
    }
    return codificada(imagem);
}

// A page as a report sends one: a table and a picture.
QString paginaHonesta(const QString &palavra,
                      const QByteArray &bytes = imagem(QImage::Format_RGB32, Qt::red))
{
    return QStringLiteral(
               "<table border=1><tr><td>%1</td><td><img src=\"data:image/png;base64,%2\">"
               "</td></tr></table>")
        .arg(palavra, QString::fromLatin1(bytes.toBase64()));
}

bool temTabela(const QTextDocument *documento)
{
    const QList<QTextFrame *> quadros = documento->rootFrame()->childFrames();
    return std::any_of(quadros.cbegin(), quadros.cend(), [](const QTextFrame *quadro) {
        return qobject_cast<const QTextTable *>(quadro) != nullptr;
    });
}

} // namespace

// Pages from outside laid out in a worker under a budget: an honest page shows formatted with
// pictures the GUI thread did not decode, a slow one never holds the event loop and shows its
// text under a notice, and a page replaced by a newer one is dropped without holding it.
class TesteExibidorHtml : public QObject
{
    Q_OBJECT

private slots:
    void paginaHonestaFormatada()
    {
        QTextBrowser editor;
        auto *exibidor = new exibidorHtml(&editor);
        exibidor->setPrazoMs(60 * 1000);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        exibidor->exibir(paginaHonesta(QStringLiteral("miolo")));
        QVERIFY(exibidor->aguardando());
        QCOMPARE(editor.toPlainText(), exibidorHtml::avisoCarregando());
        QVERIFY(exibido.wait(60 * 1000));
        QCOMPARE(exibido.at(0).at(0).toBool(), true);
        QVERIFY(temTabela(editor.document()));
        QVERIFY(editor.toPlainText().contains(QStringLiteral("miolo")));
        // The picture is the worker's: drawn, and not decoded again here.
        const auto *documento = qobject_cast<documentoHtmlSeguro *>(editor.document());
        QVERIFY(documento);
        QCOMPARE(exibidor->ultima().imagens.size(), 1);
        const QUrl nome = exibidor->ultima().imagens.keys().at(0);
        QCOMPARE(
            editor.document()->resource(QTextDocument::ImageResource, nome).value<QPixmap>().size(),
            QSize(24, 16));
        QCOMPARE(documento->pixelsDecodificados(), 0);
        QVERIFY(exibidor->ultima().tamanho.height() > 0);
        // What the GUI thread did with it is measured, and was within the budget measured by
        // the worker, which painted the first screen too.
        QVERIFY(exibidor->ultima().custoGuiUs > 0);
        QVERIFY(exibidor->ultima().custoGuiUs <= exibidorHtml::ORCAMENTO_MS * 1000);
        QVERIFY(exibidor->custoGuiUs() > 0);
    }

    // Pictures come decoded and converted for the screen: drawn as they are, never converted
    // on the GUI thread as they are painted (a 16-bit PNG of 1448 x 1448 held it 60 ms and
    // more, waiting on Qt's conversion threads). One with an alpha channel but no
    // transparency is opaque.
    void imagensNoFormatoDaTela_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("transparente");
        const QColor translucida(10, 120, 200, 100);
        QTest::newRow("16 bits, transparente")
            << imagem(QImage::Format_RGBA64, translucida) << true;
        QTest::newRow("16 bits, opaca") << imagem(QImage::Format_RGBA64, Qt::blue) << false;
        QTest::newRow("32 bits, transparente")
            << imagem(QImage::Format_ARGB32, translucida) << true;
        QTest::newRow("32 bits com alfa, opaca")
            << imagem(QImage::Format_ARGB32, Qt::blue) << false;
        QTest::newRow("cinza") << imagem(QImage::Format_Grayscale8, Qt::gray) << false;
        QTest::newRow("JPEG") << imagem(QImage::Format_RGB32, Qt::blue, "JPEG") << false;
    }
    void imagensNoFormatoDaTela()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, transparente);
        QTextBrowser editor;
        auto *exibidor = new exibidorHtml(&editor);
        exibidor->setPrazoMs(60 * 1000);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        exibidor->exibir(paginaHonesta(QStringLiteral("miolo"), bytes));
        QVERIFY(exibido.wait(60 * 1000));
        QCOMPARE(exibido.at(0).at(0).toBool(), true);
        QCOMPARE(exibidor->ultima().imagens.size(), 1);
        const ImagemLimitada::FormatosTela tela = ImagemLimitada::formatosTela();
        const QImage entregue = exibidor->ultima().imagens.values().at(0);
        QCOMPARE(entregue.format(), transparente ? tela.transparente : tela.opaco);
        // The editor keeps it as the pixmap it paints.
        const QVariant recurso = editor.document()->resource(
            QTextDocument::ImageResource, exibidor->ultima().imagens.keys().at(0));
        QCOMPARE(recurso.userType(), int(QMetaType::QPixmap));
        QCOMPARE(recurso.value<QPixmap>().toImage().format(), entregue.format());
    }

    // What makes a page over its budget: its layout, its first paint (which the GUI thread
    // does again, and which the worker did not count), its pictures past their own budget, or
    // a height past what the limits allow, whatever makes it tall (2,000 words of a line each,
    // 480,000 pixels, were laid out within the budget). Each is shown as text.
    void paginaForaDoOrcamento_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("custoPinturaMs");
        QTest::addColumn<int>("orcamentoImagensMs");
        QTest::newRow("pintura") << paginaHonesta(QStringLiteral("miolo")) << 1000
                                 << exibidorHtml::ORCAMENTO_IMAGENS_MS;
        QTest::newRow("imagens") << paginaHonesta(QStringLiteral("miolo")) << 0 << 0;
        QTest::newRow("altura") << QStringLiteral("miolo")
                                       + linhasLargas(QStringLiteral("a ")).left(10 * 1000)
                                << 0 << exibidorHtml::ORCAMENTO_IMAGENS_MS;
    }
    void paginaForaDoOrcamento()
    {
        QFETCH(QString, html);
        QFETCH(int, custoPinturaMs);
        QFETCH(int, orcamentoImagensMs);
        QTextBrowser editor;
        auto *exibidor = new exibidorHtml(&editor);
        exibidor->setPrazoMs(60 * 1000);
        exibidor->setCustoPinturaMs(custoPinturaMs);
        exibidor->setOrcamentoImagensMs(orcamentoImagensMs);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        exibidor->exibir(html);
        QVERIFY(exibido.wait(60 * 1000));
        QCOMPARE(exibido.at(0).at(0).toBool(), false);
        QCOMPARE(exibidor->ultima().altaDemais, QByteArray(QTest::currentDataTag()) == "altura");
        QVERIFY(editor.toPlainText().startsWith(exibidorHtml::avisoComplexa()));
        QVERIFY(editor.toPlainText().contains(QStringLiteral("miolo")));
    }

    // A report's table wider than its window (the handled incidents' "Longitude" broke as
    // "Longitud" over "e" in a 640-pixel window): each word stays whole and the page scrolls
    // sideways, as the worker measured it.
    void palavrasInteirasNaTabelaLarga()
    {
        QTextBrowser editor;
        editor.resize(320, 240);
        auto *exibidor = new exibidorHtml(&editor);
        exibidor->setPrazoMs(60 * 1000);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        QString linha;
        for (int coluna = 0; coluna < 8; ++coluna)
            linha += QStringLiteral("<th>Longitude%1</th>").arg(coluna);
        exibidor->exibir(QStringLiteral("<table><tr>%1</tr></table>").arg(linha));
        QVERIFY(exibido.wait(60 * 1000));
        QCOMPARE(exibido.at(0).at(0).toBool(), true);
        QStringList partidas;
        for (QTextBlock bloco = editor.document()->begin(); bloco.isValid(); bloco = bloco.next())
            if (bloco.layout() && bloco.layout()->lineCount() > 1)
                partidas << bloco.text();
        QVERIFY2(partidas.isEmpty(), qPrintable(partidas.join(QStringLiteral(", "))));
        QVERIFY(editor.horizontalScrollBar()->maximum() > 0);
        QCOMPARE(editor.document()->size().width(), exibidor->ultima().tamanho.width());
    }

    // A page whose layout is slow: over the budget in the worker, or with no verdict before
    // the deadline. The page is laid out off the GUI thread, which does not wait for it (held
    // here as it starts, the page past its deadline is shown meanwhile), and it ends as text
    // under the notice.
    void paginaLentaNaoPrendeOLaco_data()
    {
        QTest::addColumn<int>("custoMs");
        QTest::addColumn<int>("prazoMs");
        QTest::addColumn<bool>("exibidaRetida");
        QTest::newRow("acima do orçamento") << 1000 << 60 * 1000 << false;
        QTest::newRow("sem veredito no prazo") << 60 * 1000 << 300 << true;
    }
    void paginaLentaNaoPrendeOLaco()
    {
        QFETCH(int, custoMs);
        QFETCH(int, prazoMs);
        QFETCH(bool, exibidaRetida);
        QTextBrowser editor;
        editor.resize(600, 400);
        editor.show();
        auto *exibidor = new exibidorHtml(&editor);
        exibidor->setCustoExtraMs(custoMs);
        exibidor->setPrazoMs(prazoMs);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        // Let go before the editor, whose end waits for its page.
        RetencaoThreads retencao;
        exibidorHtml::setObservadorComposicao(retencao.gancho());
        const auto semObservador = qScopeGuard([] { exibidorHtml::setObservadorComposicao({}); });
        exibidor->exibir(paginaHonesta(QStringLiteral("miolo")));
        QVERIFY(retencao.esperarChegada());
        QVERIFY(retencao.primeiraForaDaGui());
        QCOMPARE(retencao.retidas(), 1);
        QVERIFY(exibidor->aguardando());
        QCOMPARE(editor.toPlainText(), exibidorHtml::avisoCarregando());
        if (exibidaRetida) {
            QVERIFY(exibido.wait(60 * 1000));
            QCOMPARE(retencao.retidas(), 1);
        }
        retencao.liberar();
        QVERIFY(!exibido.isEmpty() || exibido.wait(60 * 1000));
        QVERIFY(!retencao.esgotada());
        QCOMPARE(exibido.count(), 1);
        QVERIFY(!exibido.at(0).at(0).toBool());
        QVERIFY(!temTabela(editor.document()));
        const QString texto = editor.toPlainText();
        QVERIFY(texto.startsWith(exibidorHtml::avisoComplexa()));
        QVERIFY(texto.contains(QStringLiteral("miolo")));
    }

    // A hostile page shown as text is as bounded as the page: its line breaks inside blocks
    // became as many lines of plain text (40,000 newlines of a `pre` made 40,001 blocks).
    void textoDaPaginaHostilNosLimites_data()
    {
        QTest::addColumn<QString>("html");
        for (const HtmlHostil &hostil : htmlHostis())
            QTest::newRow(qPrintable(hostil.nome)) << hostil.html;
    }
    void textoDaPaginaHostilNosLimites()
    {
        QFETCH(QString, html);
        QTextBrowser editor;
        auto *exibidor = new exibidorHtml(&editor);
        // Past the budget by thread CPU time, whatever the load: a millisecond spent against a
        // budget of none (a second spent against the whole budget cost 21 s over the rows).
        exibidor->setOrcamentoMs(0);
        exibidor->setCustoExtraMs(1);
        exibidor->setPrazoMs(60 * 1000);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        exibidor->exibir(documentoHtmlSeguro::limitado(html));
        QVERIFY(exibido.wait(60 * 1000));
        QCOMPARE(exibido.at(0).at(0).toBool(), false);
        QVERIFY(documentoHtmlSeguro::dentroDosLimites(*editor.document(),
                                                      documentoHtmlSeguro::LIMITES_DOCUMENTO));
    }

    // A newer page does not wait behind an abandoned one, and the old verdict is dropped.
    void paginaAntigaDescartada()
    {
        QTextBrowser editor;
        auto *exibidor = new exibidorHtml(&editor);
        exibidor->setPrazoMs(60 * 1000);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        exibidor->setCustoExtraMs(60 * 1000);
        exibidor->exibir(paginaHonesta(QStringLiteral("velha")));
        exibidor->setCustoExtraMs(0);
        QElapsedTimer relogio;
        relogio.start();
        exibidor->exibir(paginaHonesta(QStringLiteral("nova")));
        QVERIFY(exibido.wait(60 * 1000));
        QVERIFY2(relogio.elapsed() < 30 * 1000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(exibido.count(), 1);
        QCOMPARE(exibido.at(0).at(0).toBool(), true);
        QVERIFY(editor.toPlainText().contains(QStringLiteral("nova")));
        QVERIFY(!editor.toPlainText().contains(QStringLiteral("velha")));
        QTRY_COMPARE(exibidor->descartadas(), 1);
        QCOMPARE(exibido.count(), 1);
    }

    // The editor goes while its worker still lays out a page, or decodes its picture (held
    // here at its first read): it waits for neither, and the worker gives up, the decode at its
    // next read. Before, the editor's end waited for the whole decode (46-97 ms on a quiet
    // machine for 21 KB of 16-bit PNG, 154-436 ms on a loaded one).
    void editorDestruidoDuranteAComposicao_data()
    {
        QTest::addColumn<bool>("naImagem");
        QTest::newRow("no leiaute") << false;
        QTest::newRow("na imagem") << true;
    }
    void editorDestruidoDuranteAComposicao()
    {
        QFETCH(bool, naImagem);
        RetencaoThreads retencao;
        const auto trechos = std::make_shared<std::atomic_int>(0);
        if (naImagem)
            ImagemLimitada::setObservadorTrecho([trechos, gancho = retencao.gancho()] {
                if (++*trechos == 1)
                    gancho();
            });
        else
            exibidorHtml::setObservadorComposicao(retencao.gancho());
        const auto semObservadores = qScopeGuard([] {
            ImagemLimitada::setObservadorTrecho({});
            exibidorHtml::setObservadorComposicao({});
        });
        auto editor = std::make_unique<QTextBrowser>();
        auto *exibidor = new exibidorHtml(editor.get());
        exibidor->setPrazoMs(60 * 1000);
        exibidor->setOrcamentoImagensMs(60 * 1000);
        exibidor->setCustoExtraMs(naImagem ? 0 : 60 * 1000);
        exibidor->exibir(paginaHonesta(QStringLiteral("miolo"), ruido(256)));
        QVERIFY(retencao.esperarChegada());
        QVERIFY(retencao.primeiraForaDaGui());
        editor.reset();
        // Gone while its worker is still held.
        QCOMPARE(retencao.retidas(), 1);
        retencao.liberar();
        exibidorHtml::setObservadorComposicao({});
        // The one worker is free again once a later page is shown: the abandoned one has ended
        // by then, without another read of its picture.
        QTextBrowser outro;
        auto *seguinte = new exibidorHtml(&outro);
        seguinte->setPrazoMs(60 * 1000);
        QSignalSpy exibido(seguinte, &exibidorHtml::exibido);
        seguinte->exibir(QStringLiteral("<p>seguinte</p>"));
        QVERIFY(exibido.wait(60 * 1000));
        QVERIFY(!retencao.esgotada());
        QCOMPARE(trechos->load(), naImagem ? 1 : 0);
    }
};

VELTO_REGISTRAR_TESTE(TesteExibidorHtml)
#include "tst_exibidorhtml.moc"
