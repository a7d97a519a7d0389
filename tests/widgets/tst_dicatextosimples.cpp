#include "suporte/executor.h"
#include "suporte/htmlhostil.h"
#include "widgets/dicatextosimples.h"
#include "widgets/documentohtmlseguro.h"

#include <QTest>
#include <QTextDocument>

// A server's text in a tool tip is shown as it is: Qt takes the tip for HTML, whose text is
// the given one, markup included, and which names nothing to load.
class TesteDicaTextoSimples : public QObject
{
    Q_OBJECT

private slots:
    void textoComoE_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("imagem") << QStringLiteral("<img src=\"/dev/zero\">");
        QTest::newRow("negrito") << QStringLiteral("<b>x</b> & y");
        QTest::newRow("linhas") << QStringLiteral("Base\nPátio\n\nVeículos:\nP12  1 km");
        QTest::newRow("simples") << QStringLiteral("Charlie desc");
    }

    void textoComoE()
    {
        QFETCH(QString, texto);
        const QString dica = dicaTextoSimples(texto);
        QVERIFY(Qt::mightBeRichText(dica));
        QVERIFY(!dica.contains(QLatin1String("<img")));
        QVERIFY(!dica.contains(QLatin1String("<b>")));
        QTextDocument desenhada;
        desenhada.setHtml(dica);
        QCOMPARE(desenhada.toPlainText(), texto);
    }

    // A name as an attacker sends it: the tip shows its beginning, bounded as any rich text.
    void textoHostilLimitado_data()
    {
        QTest::addColumn<QString>("texto");
        for (const HtmlHostil &hostil : htmlHostis())
            QTest::newRow(hostil.nome) << hostil.html;
    }

    void textoHostilLimitado()
    {
        QFETCH(QString, texto);
        QTextDocument desenhada;
        desenhada.setHtml(dicaTextoSimples(texto));
        QVERIFY(
            documentoHtmlSeguro::dentroDosLimites(desenhada, documentoHtmlSeguro::LIMITES_ROTULO));
        QVERIFY(desenhada.toPlainText().startsWith(texto.left(5)));
    }

    void vaziaNaoMostraDica() { QVERIFY(dicaTextoSimples(QString()).isEmpty()); }
};

VELTO_REGISTRAR_TESTE(TesteDicaTextoSimples)
#include "tst_dicatextosimples.moc"
