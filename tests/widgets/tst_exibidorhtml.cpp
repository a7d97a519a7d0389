#include "comum/imagemlimitada.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/htmlhostil.h"
#include "suporte/retencaothreads.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/exibidorhtml.h"

#include <QBuffer>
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
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <vector>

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

// Time left out of the verdict: the guards of the worker's processor time and of the wait are
// past anything a test waits for, so that only the counts decide, whatever the load.
void semGuardas(exibidorHtml *exibidor)
{
    exibidor->setOrcamentoMs(ESPERA_MS);
    exibidor->setOrcamentoImagensMs(ESPERA_MS);
    exibidor->setPrazoMs(ESPERA_MS);
}

// The pages' parses by thread, counted as each starts.
struct Analises
{
    std::atomic_int naGui{0};
    std::atomic_int fora{0};
};

std::shared_ptr<Analises> contarAnalises()
{
    auto analises = std::make_shared<Analises>();
    exibidorHtml::setObservadorAnalise([analises] {
        ++(QThread::currentThread() == QCoreApplication::instance()->thread() ? analises->naGui
                                                                              : analises->fora);
    });
    return analises;
}

bool temTabela(const QTextDocument *documento)
{
    const QList<QTextFrame *> quadros = documento->rootFrame()->childFrames();
    return std::any_of(quadros.cbegin(), quadros.cend(), [](const QTextFrame *quadro) {
        return qobject_cast<const QTextTable *>(quadro) != nullptr;
    });
}

} // namespace

Q_DECLARE_METATYPE(exibidorHtml::Veredito)

// Pages from outside laid out in a worker, formatted or plain by their counts: an honest page
// shows formatted with pictures the GUI thread did not decode, under short names; a page past
// the counts, or past a last guard of time, shows its text under a notice, made by the worker;
// and a page replaced by a newer one is dropped without holding it.
class TesteExibidorHtml : public QObject
{
    Q_OBJECT

private slots:
    void paginaHonestaFormatada()
    {
        QTextBrowser editor;
        auto *exibidor = new exibidorHtml(&editor);
        semGuardas(exibidor);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        exibidor->exibir(paginaHonesta(QStringLiteral("miolo")));
        QVERIFY(exibidor->aguardando());
        QCOMPARE(editor.toPlainText(), exibidorHtml::avisoCarregando());
        QVERIFY(exibido.wait(ESPERA_MS));
        QCOMPARE(exibido.at(0).at(0).toBool(), true);
        QCOMPARE(exibidor->ultima().veredito, exibidorHtml::Veredito::Formatada);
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
        // The counts the verdict was made of.
        QCOMPARE(exibidor->ultima().pixels, qint64(24 * 16));
        QVERIFY(exibidor->ultima().blocos > 1);
        QVERIFY(exibidor->ultima().tamanho.height() > 0);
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
        semGuardas(exibidor);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        exibidor->exibir(paginaHonesta(QStringLiteral("miolo"), bytes));
        QVERIFY(exibido.wait(ESPERA_MS));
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

    // A picture of a megabyte (16 x 16 pixels padded, in a "data:" URL of 1.3 million
    // characters) reaches the GUI thread decoded, under a short name: the page the editor sets
    // and paints names it in a few characters, where the URL was parsed again at every paint.
    // A second page's pictures, under the same short names, are its own.
    void imagemGrandeComNomeCurto()
    {
        QImage pequena(16, 16, QImage::Format_RGB32);
        pequena.fill(Qt::red);
        QByteArray bytes = codificada(pequena);
        bytes.append(QByteArray(1000 * 1000 - bytes.size(), '\0'));
        QTextBrowser editor;
        auto *exibidor = new exibidorHtml(&editor);
        semGuardas(exibidor);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        const QString pagina = paginaHonesta(QStringLiteral("miolo"), bytes);
        QVERIFY(pagina.size() > 1000 * 1000);
        exibidor->exibir(pagina);
        QVERIFY(exibido.wait(ESPERA_MS));
        QCOMPARE(exibido.at(0).at(0).toBool(), true);
        QVERIFY2(exibidor->ultima().html.size() < 1024,
                 qPrintable(QString::number(exibidor->ultima().html.size())));
        QVERIFY(editor.document()->toHtml().size() < 4096);
        int imagens = 0;
        for (const QTextFormat &formato : editor.document()->allFormats()) {
            if (!formato.isImageFormat())
                continue;
            ++imagens;
            const QString nome = formato.toImageFormat().name();
            QVERIFY2(nome.size() <= 16, qPrintable(nome.left(64)));
            QCOMPARE(editor.document()
                         ->resource(QTextDocument::ImageResource, QUrl(nome))
                         .value<QPixmap>()
                         .size(),
                     QSize(16, 16));
        }
        QCOMPARE(imagens, 1);

        exibidor->exibir(
            paginaHonesta(QStringLiteral("segunda"), imagem(QImage::Format_RGB32, Qt::blue)));
        QVERIFY(exibido.wait(ESPERA_MS));
        QCOMPARE(exibido.at(1).at(0).toBool(), true);
        const QUrl nome = exibidor->ultima().imagens.keys().value(0);
        QCOMPARE(exibidor->ultima().imagens.keys(), QList<QUrl>{nome});
        const QPixmap segunda
            = editor.document()->resource(QTextDocument::ImageResource, nome).value<QPixmap>();
        QCOMPARE(segunda.size(), QSize(24, 16));
        QCOMPARE(segunda.toImage().pixelColor(0, 0), QColor(Qt::blue));
    }

    // Formatted or plain by the counts alone, with no guard of time in reach: a page laid out
    // taller than the limits allow is plain (2,000 words of a line each, 480,000 pixels, were
    // laid out within the old time budget); a picture past the document's pixels is drawn
    // blank, never decoded, and its page is formatted.
    void vereditoDasContagens_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<exibidorHtml::Veredito>("veredito");
        QTest::addColumn<qint64>("pixels");
        QTest::newRow("honesta") << paginaHonesta(QStringLiteral("miolo"))
                                 << exibidorHtml::Veredito::Formatada << qint64(24 * 16);
        QTest::newRow("altura") << QStringLiteral("miolo")
                                       + linhasLargas(QStringLiteral("a ")).left(10 * 1000)
                                << exibidorHtml::Veredito::AltaDemais << qint64(0);
        QImage grande(2048, 2049, QImage::Format_RGB32);
        grande.fill(Qt::blue);
        QTest::newRow("pixels") << paginaHonesta(QStringLiteral("miolo"), codificada(grande))
                                << exibidorHtml::Veredito::Formatada << qint64(0);
    }
    void vereditoDasContagens()
    {
        QFETCH(QString, html);
        QFETCH(exibidorHtml::Veredito, veredito);
        QFETCH(qint64, pixels);
        QTextBrowser editor;
        auto *exibidor = new exibidorHtml(&editor);
        semGuardas(exibidor);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        exibidor->exibir(html);
        QVERIFY(exibido.wait(ESPERA_MS));
        QCOMPARE(exibidor->ultima().veredito, veredito);
        QCOMPARE(exibidor->ultima().pixels, pixels);
        const bool formatada = veredito == exibidorHtml::Veredito::Formatada;
        QCOMPARE(exibido.at(0).at(0).toBool(), formatada);
        QCOMPARE(editor.toPlainText().startsWith(exibidorHtml::avisoComplexa()), !formatada);
        QVERIFY(editor.toPlainText().contains(QStringLiteral("miolo")));
    }

    // The last guards of time, each set small by the test: the layout's (what the GUI thread
    // does again), its first paint's, which counts there too, and the pictures'. Past any, the
    // page is shown as text.
    void guardasDeTempo_data()
    {
        QTest::addColumn<int>("orcamentoMs");
        QTest::addColumn<int>("custoPinturaMs");
        QTest::addColumn<int>("orcamentoImagensMs");
        QTest::newRow("leiaute") << 0 << 0 << ESPERA_MS;
        QTest::newRow("pintura") << 100 << 101 << ESPERA_MS;
        QTest::newRow("imagens") << ESPERA_MS << 0 << 0;
    }
    void guardasDeTempo()
    {
        QFETCH(int, orcamentoMs);
        QFETCH(int, custoPinturaMs);
        QFETCH(int, orcamentoImagensMs);
        QTextBrowser editor;
        auto *exibidor = new exibidorHtml(&editor);
        semGuardas(exibidor);
        exibidor->setOrcamentoMs(orcamentoMs);
        exibidor->setCustoPinturaMs(custoPinturaMs);
        exibidor->setOrcamentoImagensMs(orcamentoImagensMs);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        exibidor->exibir(paginaHonesta(QStringLiteral("miolo")));
        QVERIFY(exibido.wait(ESPERA_MS));
        QCOMPARE(exibido.at(0).at(0).toBool(), false);
        QCOMPARE(exibidor->ultima().veredito, exibidorHtml::Veredito::Esgotada);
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
        semGuardas(exibidor);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        QString linha;
        for (int coluna = 0; coluna < 8; ++coluna)
            linha += QStringLiteral("<th>Longitude%1</th>").arg(coluna);
        exibidor->exibir(QStringLiteral("<table><tr>%1</tr></table>").arg(linha));
        QVERIFY(exibido.wait(ESPERA_MS));
        QCOMPARE(exibido.at(0).at(0).toBool(), true);
        QStringList partidas;
        for (QTextBlock bloco = editor.document()->begin(); bloco.isValid(); bloco = bloco.next())
            if (bloco.layout() && bloco.layout()->lineCount() > 1)
                partidas << bloco.text();
        QVERIFY2(partidas.isEmpty(), qPrintable(partidas.join(QStringLiteral(", "))));
        QVERIFY(editor.horizontalScrollBar()->maximum() > 0);
        QCOMPARE(editor.document()->size().width(), exibidor->ultima().tamanho.width());
    }

    // A page whose layout is slow: past the guard of the worker's time, or with no verdict
    // before the deadline. The page is laid out off the GUI thread, which does not wait for it
    // (held here as it starts), nor parses it: past the deadline it still says it is loading
    // until the worker made the page's text, and it ends as text under the notice.
    void paginaLentaNaoPrendeOLaco_data()
    {
        QTest::addColumn<int>("orcamentoMs");
        QTest::addColumn<int>("custoMs");
        QTest::addColumn<int>("prazoMs");
        QTest::newRow("acima do orçamento") << 0 << 1 << ESPERA_MS;
        QTest::newRow("sem veredito no prazo") << ESPERA_MS << 10 * ESPERA_MS << 0;
    }
    void paginaLentaNaoPrendeOLaco()
    {
        QFETCH(int, orcamentoMs);
        QFETCH(int, custoMs);
        QFETCH(int, prazoMs);
        QTextBrowser editor;
        editor.resize(600, 400);
        editor.show();
        auto *exibidor = new exibidorHtml(&editor);
        semGuardas(exibidor);
        exibidor->setOrcamentoMs(orcamentoMs);
        exibidor->setCustoExtraMs(custoMs);
        exibidor->setPrazoMs(prazoMs);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        const auto analises = contarAnalises();
        // Let go before the editor, whose end waits for its page.
        RetencaoThreads retencao;
        exibidorHtml::setObservadorComposicao(retencao.gancho());
        const auto semObservadores = qScopeGuard([] {
            exibidorHtml::setObservadorComposicao({});
            exibidorHtml::setObservadorAnalise({});
        });
        exibidor->exibir(paginaHonesta(QStringLiteral("miolo")));
        QVERIFY(retencao.esperarChegada());
        QVERIFY(retencao.primeiraForaDaGui());
        QCOMPARE(retencao.retidas(), 1);
        QVERIFY(exibidor->aguardando());
        if (prazoMs == 0)
            QTRY_VERIFY_WITH_TIMEOUT(exibidor->prazoEsgotado(), ESPERA_MS);
        QCOMPARE(retencao.retidas(), 1);
        QVERIFY(exibidor->aguardando());
        QVERIFY(exibido.isEmpty());
        QCOMPARE(editor.toPlainText(), exibidorHtml::avisoCarregando());
        retencao.liberar();
        QVERIFY(exibido.wait(ESPERA_MS));
        QVERIFY(!retencao.esgotada());
        QCOMPARE(exibido.count(), 1);
        QVERIFY(!exibido.at(0).at(0).toBool());
        QVERIFY(!temTabela(editor.document()));
        const QString texto = editor.toPlainText();
        QVERIFY(texto.startsWith(exibidorHtml::avisoComplexa()));
        QVERIFY(texto.contains(QStringLiteral("miolo")));
        QCOMPARE(analises->naGui.load(), 0);
        QCOMPARE(analises->fora.load(), 1);
    }

    // Many report windows whose deadline passes together, while the one worker still makes
    // another page (held here) or lays theirs out: none parses its page on the GUI thread (twelve
    // such parses back to back stalled the loop 123-167 ms on a busy machine). Each says it is
    // loading until the worker made its page's text, which it makes before any layout, then
    // shows that text under the notice.
    void prazoEmVariasJanelas_data()
    {
        QTest::addColumn<bool>("retida");
        QTest::newRow("trabalhador ocupado") << true;
        QTest::newRow("no leiaute") << false;
    }
    void prazoEmVariasJanelas()
    {
        QFETCH(bool, retida);
        constexpr int JANELAS = 12;
        const auto analises = contarAnalises();
        RetencaoThreads retencao;
        const auto semObservadores = qScopeGuard([] {
            exibidorHtml::setObservadorComposicao({});
            exibidorHtml::setObservadorAnalise({});
        });
        if (retida)
            exibidorHtml::setObservadorComposicao(retencao.gancho());
        std::vector<std::unique_ptr<QTextBrowser>> editores;
        std::vector<exibidorHtml *> exibidores;
        std::vector<std::unique_ptr<QSignalSpy>> exibidos;
        for (int i = 0; i < JANELAS; ++i) {
            editores.push_back(std::make_unique<QTextBrowser>());
            auto *exibidor = new exibidorHtml(editores.back().get());
            semGuardas(exibidor);
            exibidor->setCustoExtraMs(10 * ESPERA_MS);
            exibidor->setPrazoMs(0);
            exibidores.push_back(exibidor);
            exibidos.push_back(std::make_unique<QSignalSpy>(exibidor, &exibidorHtml::exibido));
        }
        for (int i = 0; i < JANELAS; ++i)
            exibidores[size_t(i)]->exibir(paginaHonesta(QStringLiteral("janela%1").arg(i)));
        if (retida)
            QVERIFY(retencao.esperarChegada());
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(exibidores.cbegin(), exibidores.cend(),
                        [](const exibidorHtml *e) { return e->prazoEsgotado(); }),
            ESPERA_MS);
        if (retida) {
            // Nothing shown yet: none has its text, and none parsed its page.
            for (size_t i = 0; i < editores.size(); ++i) {
                QVERIFY(exibidores[i]->aguardando());
                QCOMPARE(editores[i]->toPlainText(), exibidorHtml::avisoCarregando());
            }
            QVERIFY(std::all_of(exibidos.cbegin(), exibidos.cend(),
                                [](const auto &spy) { return spy->isEmpty(); }));
            retencao.liberar();
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(exibidos.cbegin(), exibidos.cend(),
                                             [](const auto &spy) { return spy->count() == 1; }),
                                 ESPERA_MS);
        for (size_t i = 0; i < editores.size(); ++i) {
            QCOMPARE(exibidos[i]->at(0).at(0).toBool(), false);
            const QString texto = editores[i]->toPlainText();
            QVERIFY(texto.startsWith(exibidorHtml::avisoComplexa()));
            QVERIFY2(texto.contains(QStringLiteral("janela%1").arg(i)), qPrintable(texto));
        }
        QCOMPARE(analises->naGui.load(), 0);
        QCOMPARE(analises->fora.load(), JANELAS);
        QVERIFY(!retencao.esgotada());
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
        semGuardas(exibidor);
        // Past the guard of the worker's time, whatever the load: a millisecond spent against
        // none.
        exibidor->setOrcamentoMs(0);
        exibidor->setCustoExtraMs(1);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        exibidor->exibir(documentoHtmlSeguro::limitado(html));
        QVERIFY(exibido.wait(ESPERA_MS));
        QCOMPARE(exibido.at(0).at(0).toBool(), false);
        QVERIFY(documentoHtmlSeguro::dentroDosLimites(*editor.document(),
                                                      documentoHtmlSeguro::LIMITES_DOCUMENTO));
    }

    // A newer page does not wait behind an abandoned one, and the old verdict is dropped: the
    // old page's layout would take ten times the wait, and it is called off at its next step.
    void paginaAntigaDescartada()
    {
        QTextBrowser editor;
        auto *exibidor = new exibidorHtml(&editor);
        semGuardas(exibidor);
        QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
        exibidor->setCustoExtraMs(10 * ESPERA_MS);
        exibidor->exibir(paginaHonesta(QStringLiteral("velha")));
        exibidor->setCustoExtraMs(0);
        exibidor->exibir(paginaHonesta(QStringLiteral("nova")));
        QVERIFY(exibido.wait(ESPERA_MS));
        QCOMPARE(exibido.count(), 1);
        QCOMPARE(exibido.at(0).at(0).toBool(), true);
        QVERIFY(editor.toPlainText().contains(QStringLiteral("nova")));
        QVERIFY(!editor.toPlainText().contains(QStringLiteral("velha")));
        QTRY_COMPARE_WITH_TIMEOUT(exibidor->descartadas(), 1, ESPERA_MS);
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
        semGuardas(exibidor);
        exibidor->setCustoExtraMs(naImagem ? 0 : 10 * ESPERA_MS);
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
        semGuardas(seguinte);
        QSignalSpy exibido(seguinte, &exibidorHtml::exibido);
        seguinte->exibir(QStringLiteral("<p>seguinte</p>"));
        QVERIFY(exibido.wait(ESPERA_MS));
        QVERIFY(!retencao.esgotada());
        QCOMPARE(trechos->load(), naImagem ? 1 : 0);
    }
};

VELTO_REGISTRAR_TESTE(TesteExibidorHtml)
#include "tst_exibidorhtml.moc"
