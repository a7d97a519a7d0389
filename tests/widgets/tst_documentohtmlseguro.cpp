#include "comum/imagemlimitada.h"
#include "suporte/executor.h"
#include "suporte/htmlhostil.h"
#include "suporte/imagemdeclarada.h"
#include "suporte/textocercado.h"
#include "widgets/dicatextosimples.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/limitadorhtml.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>

namespace {

constexpr int LARGURA_PLANTADA = 400;
// A picture's, taller than a few lines of text.
constexpr int ALTURA_IMAGEM = 200;

QByteArray png(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

// Tables nested the levels given, with a word in the innermost cell: a few hundred bytes whose
// layout time doubles with each level.
QString tabelasAninhadas(int niveis)
{
    return QStringLiteral("<table><tr><td>").repeated(niveis) + QStringLiteral("miolo")
           + QStringLiteral("</td></tr></table>").repeated(niveis);
}

// The document Qt makes of a text, to compare two texts by what they show.
QString comoDocumento(const QString &html)
{
    QTextDocument documento;
    documento.setHtml(html);
    return documento.toHtml();
}

// The text without the break opportunities the bound inserted.
QString semQuebras(QString texto)
{
    return texto.remove(QChar(0x200B));
}

QString urlDados(const QByteArray &bytes)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

} // namespace

// Server HTML in a text browser or a message box asks for local files and huge pictures; only
// the program's resources and small "data:" pictures are loaded.
class TesteDocumentoHtmlSeguro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        m_plantada = m_pasta.filePath(QStringLiteral("plantada.png"));
        QFile imagem(m_plantada);
        QVERIFY(imagem.open(QIODevice::WriteOnly));
        imagem.write(png(LARGURA_PLANTADA, 300));
        imagem.close();
        QFile estilo(m_pasta.filePath(QStringLiteral("estilo.css")));
        QVERIFY(estilo.open(QIODevice::WriteOnly));
        estilo.write("p { color: #ff0000; }");
        estilo.close();
        m_anterior = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_pasta.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_anterior); }

    // What the browser draws: a local file would make the page as wide as the planted picture.
    void navegador_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("carregada");
        QTest::addColumn<int>("largura");
        const QString local = m_pasta.filePath(QStringLiteral("plantada.png"));
        QTest::newRow("caminho") << QStringLiteral("<img src=\"%1\">").arg(local) << false << 0;
        QTest::newRow("file")
            << QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(local).toString())
            << false << 0;
        QTest::newRow("relativo") << QStringLiteral("<img src=\"plantada.png\">") << false << 0;
        QTest::newRow("dispositivo") << QStringLiteral("<img src=\"/dev/zero\">") << false << 0;
        QTest::newRow("dados") << QStringLiteral("<img src=\"%1\">").arg(urlDados(png(120, 10)))
                               << true << 120;
        QTest::newRow("dadosGrandes")
            << QStringLiteral("<img src=\"%1\">")
                   .arg(urlDados(QByteArray(documentoHtmlSeguro::BYTES_MAXIMOS + 1, 'x')))
            << false << 0;
        // A header that declares 20000 x 20000 pixels in a few bytes.
        QTest::newRow("dadosImensos")
            << QStringLiteral("<img src=\"data:image/x-portable-bitmap;base64,%1\">")
                   .arg(QString::fromLatin1(QByteArray("P4\n20000 20000\n").toBase64()))
            << false << 0;
        // The icon's directory claims 16 x 16 around a PNG wider than any page's picture.
        QTest::newRow("dadosIconeQueMente")
            << QStringLiteral("<img src=\"data:image/x-icon;base64,%1\">")
                   .arg(QString::fromLatin1(icoQueMente(QSize(5000, 16)).toBase64()))
            << false << 0;
        QTest::newRow("recurso") << QStringLiteral("<img src=\"qrc:/main/imagens/rutaplena.png\">")
                                 << true << 1;
    }

    void navegador()
    {
        QFETCH(QString, html);
        QFETCH(bool, carregada);
        QFETCH(int, largura);
        QTextBrowser navegador;
        auto *documento = documentoHtmlSeguro::instalar(&navegador);
        QCOMPARE(navegador.document(), documento);
        navegador.setHtml(html);
        navegador.resize(800, 600);
        navegador.show();
        const qreal ideal = navegador.document()->idealWidth();
        QCOMPARE(documento->recusados() == 0, carregada);
        if (carregada)
            QVERIFY2(ideal >= largura, qPrintable(QString::number(ideal)));
        else
            QVERIFY2(ideal < LARGURA_PLANTADA / 4, qPrintable(QString::number(ideal)));
    }

    // A style sheet named by the page is not read from the disk.
    void folhaDeEstiloLocal()
    {
        QTextBrowser navegador;
        documentoHtmlSeguro::instalar(&navegador);
        navegador.setHtml(QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" "
                                         "href=\"%1\"></head><body><p>texto</p></body></html>")
                              .arg(m_pasta.filePath(QStringLiteral("estilo.css"))));
        QTextCursor cursor(navegador.document());
        cursor.movePosition(QTextCursor::NextCharacter);
        QVERIFY(cursor.charFormat().foreground().color() != QColor(Qt::red));
    }

    // For labels and message boxes, whose loader cannot be replaced: harmless text stays as it
    // is; HTML that asks for anything else loses its markup.
    void textoParaRotulo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("mantido");
        const QString local = m_pasta.filePath(QStringLiteral("plantada.png"));
        QTest::newRow("simples") << QStringLiteral("a < b & c") << true;
        QTest::newRow("popup") << QStringLiteral("<html><body><font size=\"4\">a b<br>c</font>"
                                                 "</body></html>")
                               << true;
        QTest::newRow("imagem") << QStringLiteral("<html>antes<img src=\"%1\">depois").arg(local)
                                << false;
        QTest::newRow("fundo")
            << QStringLiteral("<table background=\"%1\"><tr><td>x</td></tr></table>").arg(local)
            << false;
        QTest::newRow("fundoCelula")
            << QStringLiteral("<table><tr><td background=\"%1\">x</td></tr></table>").arg(local)
            << false;
        QTest::newRow("estilo") << QStringLiteral(
            "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"estilo.css\"></head>"
            "<body>x</body></html>")
                                << false;
        QTest::newRow("depoisDoTexto")
            << QStringLiteral("Placa ABC - <img src=\"%1\">").arg(local) << false;
    }

    void textoParaRotulo()
    {
        QFETCH(QString, texto);
        QFETCH(bool, mantido);
        const QString rotulo = documentoHtmlSeguro::textoParaRotulo(texto);
        if (mantido) {
            // Plain text stays the same text; HTML, the same document.
            if (!Qt::mightBeRichText(texto))
                QCOMPARE(rotulo, texto);
            QCOMPARE(comoDocumento(rotulo), comoDocumento(texto));
            return;
        }
        QVERIFY(!rotulo.contains(QStringLiteral("plantada")));
        QVERIFY(!rotulo.contains(QStringLiteral("estilo.css")));
        QLabel rotuloMostrado(rotulo);
        QVERIFY(rotuloMostrado.sizeHint().width() < LARGURA_PLANTADA);
    }

    // A message box's label decodes its text's pictures itself, on the GUI thread (a tenth of a
    // second for a PNG of a few kilobytes): the pop-up keeps the program's own pictures, small
    // and trusted, and shows any other as its alternative text, where it stood. None is decoded
    // to find out whether it may be shown.
    void rotuloImagens_data()
    {
        QTest::addColumn<QString>("imagem");
        QTest::addColumn<QString>("alternativo");
        QTest::addColumn<bool>("mostrada");
        const QString local = m_pasta.filePath(QStringLiteral("plantada.png"));
        QTest::newRow("dados") << urlDados(png(64, ALTURA_IMAGEM))
                               << QStringLiteral("Foto &amp; mapa") << false;
        QTest::newRow("dados sem texto") << urlDados(png(64, ALTURA_IMAGEM)) << QString() << false;
        QTest::newRow("arquivo local") << local << QStringLiteral("Foto") << false;
        QTest::newRow("recurso") << QStringLiteral(":/main/imagens/rutaplena.png")
                                 << QStringLiteral("Rota") << true;
        QTest::newRow("recurso qrc")
            << QStringLiteral("qrc:/main/imagens/rutaplena.png") << QString() << true;
    }

    void rotuloImagens()
    {
        QFETCH(QString, imagem);
        QFETCH(QString, alternativo);
        QFETCH(bool, mostrada);
        const auto lidas = std::make_shared<std::atomic_int>(0);
        ImagemLimitada::setObservadorLeitura([lidas] { ++*lidas; });
        const auto semObservador = qScopeGuard([] { ImagemLimitada::setObservadorLeitura({}); });
        const QString alt
            = alternativo.isNull() ? QString() : QStringLiteral(" alt=\"%1\"").arg(alternativo);
        const QString rotulo = documentoHtmlSeguro::textoParaRotulo(
            QStringLiteral("<b>antes</b><img src=\"%1\"%2><table><tr><td><img src=\"%1\"%2>"
                           "dentro</td></tr></table>depois")
                .arg(imagem, alt));
        QCOMPARE(lidas->load(), 0);
        QTextDocument documento;
        documento.setHtml(rotulo);
        int imagens = 0;
        for (const QTextFormat &formato : documento.allFormats())
            imagens += formato.isImageFormat();
        // The rest of its markup stays.
        QVERIFY2(rotulo.contains(QStringLiteral("<b>antes</b>")), qPrintable(rotulo));
        QVERIFY(rotulo.contains(QStringLiteral("<table>")));
        if (mostrada) {
            QVERIFY(imagens > 0);
            QCOMPARE(documento.toPlainText().remove(QChar::ObjectReplacementCharacter).simplified(),
                     QStringLiteral("antes dentro depois"));
            // The label shows the picture, 64 pixels tall, itself.
            const QLabel soImagem(documentoHtmlSeguro::textoParaRotulo(
                QStringLiteral("<p><img src=\"%1\"></p>").arg(imagem)));
            QVERIFY2(soImagem.sizeHint().height() >= 64, qPrintable(soImagem.text()));
            return;
        }
        QCOMPARE(imagens, 0);
        QVERIFY2(!rotulo.contains(QStringLiteral("<img")), qPrintable(rotulo));
        QVERIFY(!rotulo.contains(QStringLiteral("plantada")));
        QTextDocument semTexto;
        semTexto.setHtml(alternativo);
        const QString texto = semTexto.toPlainText();
        // Where the picture stood, on its line.
        QCOMPARE(documento.toPlainText().simplified(),
                 QStringLiteral("antes%1 %1dentro depois").arg(texto).simplified());
        const QLabel rotuloMostrado(rotulo);
        QVERIFY(rotuloMostrado.sizeHint().height() < ALTURA_IMAGEM);
    }

    // A pop-up's text is read no further than the bound's reading, also to tell HTML from plain
    // text: around that point the result is what it was when the whole text was read, save a
    // tag or an entity that the point cuts, which no longer makes the text HTML. Characters that
    // show nothing carry each structure to the point; nothing of them is kept.
    void rotuloNaFronteira_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // Up to the bound's reading, or 'alem' characters past it.
        const auto ate = [](const QString &fim, int alem = 0) {
            constexpr int leitura = documentoHtmlSeguro::LIMITES_ROTULO.leitura;
            return QString(leitura - fim.size() + alem, QChar(0)) + fim;
        };
        const QString reticencias(QChar(0x2026));
        QTest::newRow("marca até a fronteira")
            << ate(QStringLiteral("<b>")) << QStringLiteral("<b></b>");
        QTest::newRow("marca e um caractere além")
            << ate(QStringLiteral("<b>")) + QLatin1Char('x') << QStringLiteral("<b>\u2026</b>");
        QTest::newRow("marca cortada") << ate(QStringLiteral("<b>"), 1) << reticencias;
        QTest::newRow("entidade até a fronteira")
            << ate(QStringLiteral("&lt;")) << QStringLiteral("&lt;");
        QTest::newRow("entidade cortada") << ate(QStringLiteral("&lt;"), 1) << reticencias;
        const QString par = QString::fromUtf16(u"\U0001F600");
        QTest::newRow("par substituto até a fronteira")
            << QStringLiteral("<b>x</b>") + ate(par) << QStringLiteral("<b>x</b>\u2026");
        QTest::newRow("par substituto cortado")
            << QStringLiteral("<b>x</b>") + ate(par, 1) << QStringLiteral("<b>x</b>\u2026");
        QTest::newRow("marcas cortadas")
            << QStringLiteral("x") + ate(QStringLiteral("e\u0301"), 1) << QStringLiteral("x\u2026");
        QTest::newRow("simples até a fronteira") << ate(QStringLiteral("fim")) << reticencias;
        QTest::newRow("simples além") << ate(QStringLiteral("fim"), 1) << reticencias;
    }

    void rotuloNaFronteira()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(documentoHtmlSeguro::textoParaRotulo(texto), esperado);
    }

    // However long the text, nothing past the bound's reading is looked at: the rest of it lies
    // on pages that cannot be read. Each text keeps Qt's test for rich text reading on: a first
    // line without a tag, blanks before anything, an XML declaration or a tag left open.
    void rotuloLidoAteAFronteira_data()
    {
        QTest::addColumn<QString>("inicio");
        const int leitura = documentoHtmlSeguro::LIMITES_ROTULO.leitura;
        QTest::newRow("palavras") << QStringLiteral("palavra ").repeated(leitura / 8);
        QTest::newRow("vazios") << QString(leitura, QChar(0));
        QTest::newRow("brancos") << QString(leitura, QLatin1Char(' '));
        QTest::newRow("declaração XML")
            << QStringLiteral("<?xml") + QString(leitura - 5, QLatin1Char('x'));
        QTest::newRow("marca aberta")
            << QStringLiteral("<b") + QString(leitura - 2, QLatin1Char('b'));
    }

    void rotuloLidoAteAFronteira()
    {
        QFETCH(QString, inicio);
        const TextoCercado cercado(inicio, 64 * 1024 * 1024);
        QVERIFY(cercado.valido());
        // The same beginning with one character more: the bound tells only that the text goes on.
        QCOMPARE(documentoHtmlSeguro::textoParaRotulo(cercado.texto()),
                 documentoHtmlSeguro::textoParaRotulo(inicio + QLatin1Char('>')));
    }

    // Server HTML is bounded before Qt's parser sees it: each nested table doubles the layout
    // time, each spanned column adds to it, a run no line can break or a cluster of combining
    // marks is laid out again for every line. What is kept is within the limits, spans no
    // wider than the table, runs broken, marks and entities counted; within the limits the
    // document stays as it was.
    void limitesDoTexto_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("rotulo");
        QTest::addColumn<bool>("mantido");
        using L = documentoHtmlSeguro;
        for (const int niveis : {1, 3, 4, 12, 14}) {
            const QString ninho = tabelasAninhadas(niveis);
            QTest::addRow("rótulo, %d tabelas", niveis)
                << ninho << true << (niveis <= L::LIMITES_ROTULO.tabelasAninhadas);
            QTest::addRow("documento, %d tabelas", niveis)
                << ninho << false << (niveis <= L::LIMITES_DOCUMENTO.tabelasAninhadas);
        }
        for (const HtmlHostil &hostil : htmlHostis()) {
            QTest::addRow("rótulo, %s", hostil.nome) << hostil.html << true << false;
            QTest::addRow("documento, %s", hostil.nome) << hostil.html << false << false;
        }
        const QString formatado = QStringLiteral(
            "<html><body><font size=\"4\"><b>Atenção</b><br>Veículo <i>ABC1234</i><table>"
            "<tr><td colspan=\"2\">Local</td></tr><tr><td>Rua A</td><td>&lt;10&nbsp;km&gt;</td>"
            "</tr></table><a href=\"https://exemplo.com/a?b=1&amp;c=2\">ver</a></font>"
            "</body></html>");
        QTest::newRow("rótulo, formatação comum") << formatado << true << true;
        QTest::newRow("documento, formatação comum") << formatado << false << true;
        const QString paragrafos = QStringLiteral("<p>linha</p>")
                                       .repeated(documentoHtmlSeguro::LIMITES_ROTULO.blocos + 1);
        QTest::newRow("rótulo, blocos demais") << paragrafos << true << false;
        QTest::newRow("documento, os mesmos blocos") << paragrafos << false << true;
        QTest::newRow("documento, blocos demais")
            << QStringLiteral("<p>linha</p>").repeated(L::LIMITES_DOCUMENTO.blocos + 1) << false
            << false;
        QTest::newRow("rótulo, texto demais")
            << QStringLiteral("<b>%1</b>")
                   .arg(QStringLiteral("miolo ").repeated(L::LIMITES_ROTULO.caracteres))
            << true << false;
        // Qt gives a picture a frame of its own: in a table at the deepest level allowed it
        // is no level more.
        QString figuraNoFundo = tabelasAninhadas(L::LIMITES_DOCUMENTO.tabelasAninhadas);
        figuraNoFundo.replace(
            QStringLiteral("miolo"),
            QStringLiteral("miolo<img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAAB"
                           "CAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==\">"));
        QTest::newRow("documento, figura na tabela mais funda") << figuraNoFundo << false << true;
        // Qt puts a picture in a table but outside its cells into the run before the table.
        const QString foraDasCelulas
            = QStringLiteral(
                  "abcdefghijklmnopqrstuvwxyzabcde<table>%1<tr><td>x</td></tr>%1</table>")
                  .arg(QStringLiteral(
                           "<img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEA"
                           "AAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJg"
                           "gg==\">")
                           .repeated(3));
        QTest::newRow("rótulo, figuras fora das células") << foraDasCelulas << true << false;
        QTest::newRow("documento, figuras fora das células") << foraDasCelulas << false << false;
        // A picture right after a block goes on that block's last line, and the text after it.
        const QString figura = QStringLiteral(
            "<img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUl"
            "EQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==\">");
        const QString vinte = QStringLiteral("a").repeated(20);
        for (const char *bloco : {"pre", "p"}) {
            const QString depoisDoBloco
                = QStringLiteral("<%1>%2</%1>%3%2").arg(QLatin1String(bloco), vinte, figura);
            QTest::addRow("rótulo, figura depois de %s", bloco) << depoisDoBloco << true << false;
            QTest::addRow("documento, figura depois de %s", bloco)
                << depoisDoBloco << false << false;
        }
        // A table in which no cell opens is never made: the text on either side is one run,
        // and what stands straight in it is dropped.
        const QString trinta = QStringLiteral("b").repeated(30);
        const QStringList semCelulas{QStringLiteral("%1<table>xyz</table>%1").arg(trinta),
                                     QStringLiteral("%1<table><tr></tr></table>%1").arg(trinta),
                                     QStringLiteral("<p>%1<table>x</table>%1</p>").arg(trinta),
                                     QStringLiteral("<pre>%1</pre><table>z</table>%1").arg(trinta)};
        for (int i = 0; i < semCelulas.size(); ++i) {
            QTest::addRow("rótulo, tabela sem células %d", i) << semCelulas.at(i) << true << false;
            QTest::addRow("documento, tabela sem células %d", i)
                << semCelulas.at(i) << false << false;
        }
        // Text in a row but in no cell: Qt moved it into the next cell's run.
        const QString foraDasCelulasTexto
            = QStringLiteral(
                  "<table><tr><td>c</td></tr><tr><table></table>%1<td>%2</td></tr></table>")
                  .arg(QStringLiteral("b").repeated(25), QStringLiteral("a").repeated(10));
        QTest::newRow("rótulo, texto fora das células") << foraDasCelulasTexto << true << false;
        QTest::newRow("documento, texto fora das células") << foraDasCelulasTexto << false << false;
        // A term with no definition list in its cell: Qt split the table in two, the first
        // half keeping a span wider than its row.
        const QString termoSemLista = QStringLiteral(
            "<table><tr><td colspan=\"2\">Local<dt></dt></td></tr><tr><td>a</td><td>x</td></tr>"
            "</table>");
        QTest::newRow("rótulo, termo sem lista") << termoSemLista << true << false;
        QTest::newRow("documento, termo sem lista") << termoSemLista << false << false;
        // Qt makes a cell of every slot of a table's grid: a row shorter than the widest gets
        // empty ones, and a span from a row above pushes a row's cells to the right.
        for (const bool rotulo : {true, false}) {
            const char *onde = rotulo ? "rótulo" : "documento";
            const int largura = rotulo ? 20 : 50;
            QTest::addRow("%s, linhas desiguais", onde)
                << QStringLiteral("<table><tr>%1</tr>%2</table>")
                       .arg(QStringLiteral("<td>x</td>").repeated(largura),
                            QStringLiteral("<tr><td>y</td></tr>").repeated(largura))
                << rotulo << false;
            QTest::addRow("%s, células empurradas", onde)
                << QStringLiteral("<table><tr>%1</tr>%2</table>")
                       .arg(QStringLiteral("<td rowspan=\"99\">x</td><td>x</td>").repeated(10),
                            QStringLiteral("<tr><td>y</td></tr>").repeated(rotulo ? 20 : 250))
                << rotulo << false;
        }
        // A span over columns that one from a row above covers: Qt piled the next row's cells
        // into one, a single run.
        const QString sobrepostas
            = QStringLiteral("<table><tr><td>a</td>%1</tr><tr><td colspan=\"9\">c</td></tr>"
                             "<tr>%2</tr></table>")
                  .arg(QStringLiteral("<td rowspan=\"9\">b</td>").repeated(5),
                       QStringLiteral("<td>abcdefghijklmnopqrstuvwxyz</td>").repeated(6));
        QTest::newRow("rótulo, extensões sobrepostas") << sobrepostas << true << false;
        QTest::newRow("documento, extensões sobrepostas") << sobrepostas << false << false;
        // Where Qt begins no block, or drops the blank the writer put for a tag it dropped, the
        // text on either side is one run: inline markup before a list's first item, the end of
        // a <div> that holds only text, an <address> (inline to Qt), a block in a table but in
        // none of its cells, the blank after a table Qt never makes.
        const QString vinteA = QStringLiteral("a").repeated(20);
        const QString vinteB = QStringLiteral("b").repeated(20);
        const QStringList semBloco{
            QStringLiteral("%1<ul><b>%2</b></ul>"),
            QStringLiteral("%1<ol><span>%2</span><li>x</li></ol>"),
            QStringLiteral("%1<ul><dd><a href=\"x\">%2</a></ul>"),
            QStringLiteral("<div>%1</div>%2"),
            QStringLiteral("%1<address>%2</address>"),
            QStringLiteral("<table><blockquote><table></table>%1<td>%2</td></table>"),
            QStringLiteral("%1<table></table><td colspan=\"9\">%2"),
            // A list in a paragraph (Qt keeps it there), the end of a list, a term put straight
            // in its definition list, closing what stood between.
            QStringLiteral("<p>%1<ol><a href=\"x\"></a>%2"),
            QStringLiteral("<ul><dl><ul><dt></dl>%1</ul>%2"),
            QStringLiteral("<div><dl><div><dt></div>%1</dl>%2"),
            // Ends of inline elements alone after a block's end: Qt reads them as closing no
            // block, and the text goes on in the block that ended, after a blank it drops.
            QStringLiteral("<p>%1</p><b></b>%2"),
            QStringLiteral("<dl>%1</dl><font><i></i></font>%2"),
            QStringLiteral("<ul>%1</ul> <address></address>%2"),
            // A description goes straight in its definition list, closing its term, whose end
            // Qt then ignores.
            QStringLiteral("<dl><dt><dd></dd>%1</dt>%2"),
        };
        for (const QString &modelo : semBloco) {
            const QString html = modelo.arg(vinteA, vinteB);
            QTest::addRow("rótulo, %s", qPrintable(modelo)) << html << true << false;
            QTest::addRow("documento, %s", qPrintable(modelo)) << html << false << false;
        }
        // Qt drops the newline that ends a block's text where newlines are kept: the picture
        // and the text after the block go on in its run.
        const QString novaLinhaNoFim
            = QStringLiteral("<pre><dl>%1\n</dl>%2%3").arg(vinteA, figura, vinteB);
        QTest::newRow("rótulo, nova linha no fim do bloco") << novaLinhaNoFim << true << false;
        QTest::newRow("documento, nova linha no fim do bloco") << novaLinhaNoFim << false << false;
        // Of two, the one before is then the last, and Qt drops it too.
        const QString duasNoFim
            = QStringLiteral("<li style=\"white-space:pre-line\">%1%2\n\n</li>%3g")
                  .arg(vinteA, vinteB.left(11), figura);
        QTest::newRow("rótulo, duas novas linhas no fim do bloco") << duasNoFim << true << false;
        QTest::newRow("documento, duas novas linhas no fim do bloco")
            << duasNoFim << false << false;
        // Qt judges where text begins a block before it writes any of it: blanks that break
        // no line before the text are in the same run.
        const QString inseparaveis
            = QStringLiteral("<li></li>&nbsp;&nbsp;%1%2").arg(vinteA, vinteB.left(11));
        QTest::newRow("rótulo, inseparáveis antes do texto") << inseparaveis << true << false;
        QTest::newRow("documento, inseparáveis antes do texto") << inseparaveis << false << false;
        // A combining mark outside the basic plane belongs to its character, as one inside it
        // does: no run is longer for it.
        const QString marcaSuplementar
            = QStringLiteral("<b>x&#70069;%1</b>").arg(QStringLiteral("a").repeated(31));
        QTest::newRow("rótulo, marca fora do plano básico") << marcaSuplementar << true << false;
        QTest::newRow("documento, marca fora do plano básico")
            << marcaSuplementar << false << false;
        // Text after a block's end begins a block, and so does the text of each inline element
        // nested after one.
        QTest::newRow("documento, texto depois de cada bloco")
            << QStringLiteral("<p>g</p>a").repeated(L::LIMITES_DOCUMENTO.blocos) << false << false;
        const QString aninhados = QStringLiteral("<p>g</p>") + QStringLiteral("<b>a").repeated(20)
                                  + QStringLiteral("</b>").repeated(20);
        QTest::newRow("rótulo, em linha aninhados depois de um bloco")
            << aninhados.repeated(40) << true << false;
        QTest::newRow("documento, em linha aninhados depois de um bloco")
            << aninhados.repeated(400) << false << false;
        // Carriage returns where newlines are kept: Qt makes a block of each.
        QTest::newRow("rótulo, retornos num pre")
            << QStringLiteral("<pre>%1</pre>")
                   .arg(QStringLiteral("x\r").repeated(L::LIMITES_ROTULO.blocos + 1))
            << true << false;
        QTest::newRow("documento, retornos em pre-wrap")
            << QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>")
                   .arg(QStringLiteral("x\r\n").repeated(L::LIMITES_DOCUMENTO.blocos / 2 + 1))
            << false << false;
        // Plain text whose control characters, dropped, would leave markup.
        QTest::newRow("rótulo, controles escondendo marcação")
            << QStringLiteral("<table\u0001>><td colspan=10<") << true << false;
        QTest::newRow("documento, tabelas lado a lado")
            << tabelasAninhadas(L::LIMITES_DOCUMENTO.tabelasAninhadas).repeated(20) << false
            << true;
    }

    void limitesDoTexto()
    {
        QFETCH(QString, html);
        QFETCH(bool, rotulo);
        QFETCH(bool, mantido);
        const documentoHtmlSeguro::Limites limites
            = rotulo ? documentoHtmlSeguro::LIMITES_ROTULO : documentoHtmlSeguro::LIMITES_DOCUMENTO;
        const QString saida = rotulo ? documentoHtmlSeguro::textoParaRotulo(html)
                                     : documentoHtmlSeguro::limitado(html, limites);
        // A box shows plain text as plain text, HTML as rich text with its entities decoded; a
        // browser takes anything as HTML.
        const bool rico = !rotulo || Qt::mightBeRichText(html);
        QCOMPARE(!rotulo || Qt::mightBeRichText(saida), rico);
        QTextDocument documento;
        if (rico)
            documento.setHtml(saida);
        else
            documento.setPlainText(saida);
        QVERIFY(documentoHtmlSeguro::dentroDosLimites(documento, limites));
        if (mantido) {
            QCOMPARE(comoDocumento(saida), comoDocumento(html));
            return;
        }
        if (html.contains(QStringLiteral("miolo")))
            QVERIFY(semQuebras(documento.toPlainText()).contains(QStringLiteral("miolo")));
    }

    // Each hostile text is bounded by what it costs, not cut to its text alone: the shown
    // label and page keep its markup where it is harmless.
    void hostilMostrado_data()
    {
        QTest::addColumn<QString>("html");
        for (const HtmlHostil &hostil : htmlHostis())
            QTest::newRow(hostil.nome) << hostil.html;
    }

    void hostilMostrado()
    {
        QFETCH(QString, html);
        // Checked before anything lays it out: past the bound, some never finish.
        QTextDocument lido;
        lido.setHtml(documentoHtmlSeguro::limitado(html));
        QVERIFY(
            documentoHtmlSeguro::dentroDosLimites(lido, documentoHtmlSeguro::LIMITES_DOCUMENTO));
        QTextDocument rotuloLido;
        const QString texto = documentoHtmlSeguro::textoParaRotulo(html);
        if (Qt::mightBeRichText(texto))
            rotuloLido.setHtml(texto);
        else
            rotuloLido.setPlainText(texto);
        QVERIFY(
            documentoHtmlSeguro::dentroDosLimites(rotuloLido, documentoHtmlSeguro::LIMITES_ROTULO));
        QLabel rotulo;
        rotulo.setTextFormat(Qt::RichText);
        rotulo.setWordWrap(true);
        rotulo.setText(documentoHtmlSeguro::textoParaRotulo(html));
        rotulo.show();
        QVERIFY(rotulo.sizeHint().isValid());
        // No box is many screens tall: its lines spend the height as its margins do.
        QVERIFY2(rotulo.sizeHint().height() < 2 * documentoHtmlSeguro::LIMITES_ROTULO.altura,
                 qPrintable(QString::number(rotulo.sizeHint().height())));
        // At the narrowest width a page is laid out at.
        QTextBrowser pagina;
        documentoHtmlSeguro::instalar(&pagina);
        pagina.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pagina.setFrameShape(QFrame::NoFrame);
        pagina.resize(limitadorHtml::LARGURA_MINIMA, 300);
        pagina.setHtml(documentoHtmlSeguro::limitado(html));
        pagina.show();
        QVERIFY(documentoHtmlSeguro::dentroDosLimites(*pagina.document(),
                                                      documentoHtmlSeguro::LIMITES_DOCUMENTO));
        // Laid out, the page is no taller than the limits allow, whatever makes it tall: its
        // margins, its lines of text, each piece of a line on a line of its own.
        const qreal altura = pagina.document()->size().height();
        QVERIFY2(altura <= documentoHtmlSeguro::alturaPermitida(
                     *pagina.document(), documentoHtmlSeguro::LIMITES_DOCUMENTO),
                 qPrintable(QString::number(altura)));
        // Every line fits the page, or holds a single run of the largest the bound leaves
        // whole, which the page scrolls sideways to: words stay whole.
        const qreal largura = pagina.viewport()->width();
        for (QTextBlock bloco = pagina.document()->begin(); bloco.isValid(); bloco = bloco.next()) {
            const QTextLayout *layout = bloco.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i) {
                const QTextLine linha = layout->lineAt(i);
                QVERIFY2(linha.naturalTextWidth() <= largura
                             || linha.textLength() <= limitadorHtml::CORRIDA_MAXIMA + 1,
                         qPrintable(QString::number(linha.naturalTextWidth())));
            }
        }
    }

    // Lengths are turned into pixels with the font in force before they are capped: an 'em' of
    // a 72 pt font is 120 px, and 2000 of them would be kept as 240,000.
    void medidasEmPixels_data()
    {
        QTest::addColumn<QString>("estilo");
        QTest::addColumn<qreal>("margem");
        QTest::newRow("px") << QStringLiteral("margin-top:30px") << qreal(30);
        QTest::newRow("sem unidade") << QStringLiteral("margin-top:30") << qreal(30);
        QTest::newRow("pt") << QStringLiteral("margin-top:15pt") << qreal(20);
        QTest::newRow("em") << QStringLiteral("margin-top:1em") << qreal(20);
        QTest::newRow("ex") << QStringLiteral("margin-top:2ex") << qreal(32);
        QTest::newRow("em de uma fonte grande")
            << QStringLiteral("font-size:72pt;margin-top:10em") << qreal(1200);
        QTest::newRow("em de uma fonte relativa")
            << QStringLiteral("font-size:200%;margin-top:1em") << qreal(40);
        QTest::newRow("teto em em") << QStringLiteral("font-size:72pt;margin-top:2000em")
                                    << qreal(limitadorHtml::MEDIDA_MAXIMA);
        QTest::newRow("teto em cm")
            << QStringLiteral("margin-top:99999cm") << qreal(limitadorHtml::MEDIDA_MAXIMA);
    }

    void medidasEmPixels()
    {
        QFETCH(QString, estilo);
        QFETCH(qreal, margem);
        QTextDocument documento;
        documento.setHtml(
            documentoHtmlSeguro::limitado(QStringLiteral("<p style=\"%1\">x</p>").arg(estilo)));
        QCOMPARE(documento.begin().blockFormat().topMargin(), margem);
    }

    // Tags and attributes spend the reading as text does: past it, the rest is cut, however
    // little text there is in it.
    void leituraLimitada_data()
    {
        QTest::addColumn<QString>("html");
        const int leitura = documentoHtmlSeguro::LIMITES_DOCUMENTO.leitura;
        QTest::newRow("negritos vazios") << QStringLiteral("<b></b>").repeated(leitura / 7 + 1);
        QTest::newRow("marcas desconhecidas") << QStringLiteral("<x>").repeated(leitura / 3 + 1);
        const QString valor(1024 * 1024, QLatin1Char('v'));
        QString atributos = QStringLiteral("<p");
        for (int i = 0; i * valor.size() <= leitura; ++i)
            atributos += QStringLiteral(" a%1=\"%2\"").arg(i).arg(valor);
        QTest::newRow("atributos de um megabyte") << atributos + QLatin1Char('>');
        QTest::newRow("comentários") << QStringLiteral("<!---->").repeated(leitura / 7 + 1);
        QTest::newRow("marcas de controle") << QString(leitura + 1, QChar(0x01));
    }

    void leituraLimitada()
    {
        QFETCH(QString, html);
        bool cortado = false;
        const QString saida = documentoHtmlSeguro::limitado(
            html + QStringLiteral("fim"), documentoHtmlSeguro::LIMITES_DOCUMENTO, &cortado);
        QVERIFY(cortado);
        QVERIFY(!saida.contains(QStringLiteral("fim")));
    }

    // A document's pictures spend one budget of pixels, each checked before it is decoded.
    void pixelsDoDocumento()
    {
        // Each of its own size: a name already loaded is not loaded again.
        const int quantas = int(documentoHtmlSeguro::PIXELS_DOCUMENTO / (1024 * 1024)) + 4;
        QString html;
        for (int i = 0; i < quantas; ++i)
            html += QStringLiteral("<img src=\"%1\">").arg(urlDados(png(1024, 1024 - i)));
        QTextBrowser navegador;
        auto *documento = documentoHtmlSeguro::instalar(&navegador);
        navegador.resize(400, 300);
        navegador.setHtml(documentoHtmlSeguro::limitado(html));
        navegador.show();
        navegador.document()->size();
        QVERIFY(documento->pixelsDecodificados() > 0);
        QVERIFY(documento->pixelsDecodificados() <= documentoHtmlSeguro::PIXELS_DOCUMENTO);
        QCOMPARE(documento->recusados(), 4);
    }

    // A picture decoded on the GUI thread is kept as the pixmap it is painted as, in the
    // screen's format: Qt made a pixmap of a picture kept as such at every paint, converting a
    // 16-bit one pixel by pixel.
    void imagemGuardadaComoPixmap()
    {
        QImage dezesseisBits(40, 30, QImage::Format_RGBA64);
        dezesseisBits.fill(QColor(10, 120, 200, 100));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        dezesseisBits.save(&buffer, "PNG");
        QTextBrowser navegador;
        documentoHtmlSeguro::instalar(&navegador);
        const QString url = urlDados(bytes);
        navegador.setHtml(QStringLiteral("<img src=\"%1\">").arg(url));
        const QVariant recurso
            = navegador.document()->resource(QTextDocument::ImageResource, QUrl(url));
        QCOMPARE(recurso.userType(), int(QMetaType::QPixmap));
        const QPixmap pixmap = recurso.value<QPixmap>();
        QCOMPARE(pixmap.size(), QSize(40, 30));
        QCOMPARE(pixmap.toImage().format(), ImagemLimitada::formatosTela().transparente);
    }

    // Text that is no HTML stays as it is, markup characters and all.
    void textoSimplesMantido()
    {
        const QString texto = QStringLiteral("5 < 7 && 9 > 3");
        QCOMPARE(documentoHtmlSeguro::textoParaRotulo(texto), texto);
    }

    // A carriage return, a vertical tab or a form feed is no break to Qt's reader of a tip's
    // preformatted text: the run on either side of one is one run, and is broken as such.
    void dicaComControlesNaCorrida_data()
    {
        QTest::addColumn<QChar>("controle");
        QTest::newRow("retorno de carro") << QChar('\r');
        QTest::newRow("tabulação vertical") << QChar('\v');
        QTest::newRow("avanço de página") << QChar('\f');
    }

    void dicaComControlesNaCorrida()
    {
        QFETCH(QChar, controle);
        const QString corrida(limitadorHtml::CORRIDA_MAXIMA - 2, QLatin1Char('x'));
        QTextDocument documento;
        documento.setHtml(dicaTextoSimples(corrida + controle + corrida));
        QVERIFY(
            documentoHtmlSeguro::dentroDosLimites(documento, documentoHtmlSeguro::LIMITES_ROTULO));
        QVERIFY(semQuebras(documento.toPlainText()).contains(corrida + corrida));
    }

    // Nor does one carry the combining marks after it: Qt puts them on the character before.
    void dicaComMarcasAlemDoRetorno()
    {
        const QString marcas(limitadorHtml::MARCAS_POR_CARACTERE, QChar(0x0301));
        QTextDocument documento;
        documento.setHtml(dicaTextoSimples(QLatin1Char('a') + marcas + QLatin1Char('\r') + marcas));
        QVERIFY(
            documentoHtmlSeguro::dentroDosLimites(documento, documentoHtmlSeguro::LIMITES_ROTULO));
    }

private:
    QTemporaryDir m_pasta;
    QString m_plantada;
    QString m_anterior;
};

VELTO_REGISTRAR_TESTE(TesteDocumentoHtmlSeguro)
#include "tst_documentohtmlseguro.moc"
