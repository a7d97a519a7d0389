#include "suporte/executor.h"
#include "suporte/htmlhostil.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/exibidorhtml.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include <algorithm>

namespace {

// A page as a report sends one: a table and a picture.
QString paginaHonesta(const QString &palavra)
{
    QImage imagem(24, 16, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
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

// The longest the event loop went without turning, in milliseconds, from the call until the
// page was shown.
qint64 maiorParada(exibidorHtml *exibidor, const QString &html, bool *formatado)
{
    QSignalSpy exibido(exibidor, &exibidorHtml::exibido);
    QElapsedTimer desde;
    qint64 maior = 0;
    QTimer tique;
    tique.setInterval(10);
    QObject::connect(&tique, &QTimer::timeout,
                     [&desde, &maior] { maior = std::max(maior, desde.restart()); });
    tique.start();
    desde.start();
    exibidor->exibir(html);
    if (exibido.isEmpty() && !exibido.wait(60 * 1000))
        return -1;
    maior = std::max(maior, desde.elapsed());
    *formatado = exibido.at(0).at(0).toBool();
    return maior;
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
            editor.document()->resource(QTextDocument::ImageResource, nome).value<QImage>().size(),
            QSize(24, 16));
        QCOMPARE(documento->pixelsDecodificados(), 0);
        QVERIFY(exibidor->ultima().tamanho.height() > 0);
    }

    // A page whose layout is slow: over the budget in the worker, or with no verdict before
    // the deadline. The event loop keeps turning, and the page ends as text under the notice.
    void paginaLentaNaoPrendeOLaco_data()
    {
        QTest::addColumn<int>("custoMs");
        QTest::addColumn<int>("prazoMs");
        QTest::newRow("acima do orçamento") << 1000 << 60 * 1000;
        QTest::newRow("sem veredito no prazo") << 60 * 1000 << 300;
    }
    void paginaLentaNaoPrendeOLaco()
    {
        QFETCH(int, custoMs);
        QFETCH(int, prazoMs);
        QTextBrowser editor;
        editor.resize(600, 400);
        editor.show();
        auto *exibidor = new exibidorHtml(&editor);
        exibidor->setCustoExtraMs(custoMs);
        exibidor->setPrazoMs(prazoMs);
        bool formatado = true;
        const qint64 parada
            = maiorParada(exibidor, paginaHonesta(QStringLiteral("miolo")), &formatado);
        QVERIFY(parada >= 0);
        // The goal is 100 ms; the bound leaves room for a loaded machine and the sanitizers,
        // well under the second that laying out the page here would take.
        QVERIFY2(parada < 400, qPrintable(QString::number(parada)));
        QVERIFY(!formatado);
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

    // The editor goes while its worker still lays out a page: the worker gives up.
    void editorDestruidoDuranteAComposicao()
    {
        QElapsedTimer relogio;
        relogio.start();
        {
            QTextBrowser editor;
            auto *exibidor = new exibidorHtml(&editor);
            exibidor->setCustoExtraMs(60 * 1000);
            exibidor->exibir(paginaHonesta(QStringLiteral("miolo")));
        }
        QVERIFY2(relogio.elapsed() < 30 * 1000, qPrintable(QString::number(relogio.elapsed())));
    }
};

VELTO_REGISTRAR_TESTE(TesteExibidorHtml)
#include "tst_exibidorhtml.moc"
