#include "comum/filtroxml.h"
#include "suporte/executor.h"

#include <QTest>
#include <QXmlStreamReader>

namespace {

// What a reader of a document takes from it: the text of its root (references, sections and
// pieces joined), its elements, and the line it ends on; and the longest text token the
// stream reader held.
struct Leitura
{
    QString texto;
    QStringList elementos;
    qint64 linhaFinal = 0;
    bool erro = false;
    int maiorTexto = 0;
    int maiorComentario = 0;
};

Leitura ler(QXmlStreamReader &xml)
{
    Leitura l;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            l.texto += xml.text();
            l.maiorTexto = std::max(l.maiorTexto, int(xml.text().size()));
        } else if (xml.isComment() || xml.isProcessingInstruction()) {
            l.maiorComentario = std::max(
                l.maiorComentario, int(xml.text().size() + xml.processingInstructionData().size()));
        } else if (xml.isStartElement()) {
            l.elementos << xml.name().toString();
        }
    }
    l.linhaFinal = xml.lineNumber();
    l.erro = xml.hasError();
    return l;
}

// The document through the filter, given to it 'pedaco' characters at a time.
Leitura filtrado(const QString &documento, int pedaco, FiltroXml::Recusa &recusa, qint64 &linha)
{
    FiltroXml filtro;
    QString saida;
    for (int i = 0; i < documento.size(); i += pedaco)
        if (!filtro.passar(documento.midRef(i, pedaco), saida))
            break;
    recusa = filtro.recusa();
    linha = filtro.linha();
    QXmlStreamReader xml(saida);
    return ler(xml);
}

} // namespace

// The filter in front of the stream reader for XML from outside (a KML file, the picture list):
// what it refuses, and that what it cuts says the same to a reader, whatever pieces it comes in.
class TesteFiltroXml : public QObject
{
    Q_OBJECT

private slots:
    void recusas_data()
    {
        QTest::addColumn<QString>("documento");
        QTest::addColumn<int>("recusa");
        QTest::addColumn<qint64>("linha");
        const int declaracao = int(FiltroXml::Recusa::Declaracao);
        QTest::newRow("tipo") << "<!DOCTYPE a><a/>" << declaracao << qint64(1);
        QTest::newRow("após declaração, comentário e instrução")
            << "<?xml version='1.0'?>\n<!-- <!DOCTYPE --><?p <!DOCTYPE?>\n<!DOCTYPE a [\n]><a/>"
            << declaracao << qint64(3);
        QTest::newRow("entidade no corpo") << "<a>\n<!ENTITY e 'x'></a>" << declaracao << qint64(2);
        QTest::newRow("seção mal escrita") << "<a><![CDATX[x]]></a>" << declaracao << qint64(1);
        QTest::newRow("comentário mal aberto") << "<a><!-x--></a>" << declaracao << qint64(1);
        QTest::newRow("nada") << "<a><![CDATA[<!DOCTYPE]]><!--<!x--></a>" << 0 << qint64(1);
        QString atributos;
        for (int i = 0; i < FiltroXml::MAX_ATRIBUTOS; ++i)
            atributos += QStringLiteral(" a%1='x=y'").arg(i);
        QTest::newRow("atributos no limite") << "<a" + atributos + "/>" << 0 << qint64(1);
        QTest::newRow("atributos além do limite") << "<a/>\r\n<b\r" + atributos + " z='1'/>"
                                                  << int(FiltroXml::Recusa::Atributos) << qint64(3);
    }

    void recusas()
    {
        QFETCH(QString, documento);
        QFETCH(int, recusa);
        QFETCH(qint64, linha);
        for (const int pedaco : {1, 7, int(documento.size())}) {
            FiltroXml::Recusa recusada = FiltroXml::Recusa::Nenhuma;
            qint64 linhaRecusa = 0;
            filtrado(documento, pedaco, recusada, linhaRecusa);
            QCOMPARE(int(recusada), recusa);
            if (recusa != 0)
                QCOMPARE(linhaRecusa, linha);
        }
    }

    // Long texts, comments, instructions and sections reach the reader in pieces of TRECHO at
    // most, and say the same: the root's text, its elements and its last line, with references,
    // line breaks and surrogate pairs at the cuts.
    void cortesDizemOMesmo_data()
    {
        QTest::addColumn<QString>("documento");
        const int n = FiltroXml::TRECHO;
        const QString par = QString::fromUtf8("\xF0\x9F\x9A\x97"); // a car, two UTF-16 units
        QTest::newRow("texto") << "<a>" + QStringLiteral("1,2\n").repeated(n) + "</a>";
        QTest::newRow("referências") << "<a>" + QStringLiteral("x&amp;&#x41;").repeated(n) + "</a>";
        QTest::newRow("quebras de linha") << "<a>" + QStringLiteral("x\r\n").repeated(n) + "\r</a>";
        QTest::newRow("pares") << "<a>" + (QStringLiteral("x") + par).repeated(n) + "</a>";
        QTest::newRow("comentário") << "<a>1<!--" + QStringLiteral("-x\r\n").repeated(n)
                                           + "-->2<!--" + QString(n, 'y') + " -->3</a>";
        QTest::newRow("instrução") << "<a>1<?p " + QStringLiteral("?x").repeated(n)
                                          + "?"
                                            "?>2</a>";
        QTest::newRow("seção") << "<a>1<![CDATA[" + (QStringLiteral("]x]]") + par).repeated(n)
                                      + "]]]>2</a>";
        QTest::newRow("no prólogo") << "<?xml version='1.0'?>" + QString(2 * n, '\n') + "<!--"
                                           + QString(n, 'x') + "-->" + "<a><b/></a>";
    }

    void cortesDizemOMesmo()
    {
        QFETCH(QString, documento);
        QXmlStreamReader inteiro(documento);
        const Leitura esperada = ler(inteiro);
        QVERIFY(!esperada.erro);
        for (const int pedaco : {1, 1000, FiltroXml::TRECHO + 1, int(documento.size())}) {
            FiltroXml::Recusa recusa = FiltroXml::Recusa::Nenhuma;
            qint64 linha = 0;
            const Leitura lida = filtrado(documento, pedaco, recusa, linha);
            QCOMPARE(int(recusa), 0);
            QVERIFY(!lida.erro);
            QCOMPARE(lida.texto, esperada.texto);
            QCOMPARE(lida.elementos, esperada.elementos);
            QCOMPARE(lida.linhaFinal, esperada.linhaFinal);
            // A cut waits for a line break's, a reference's or a pair's end.
            QVERIFY2(lida.maiorTexto <= FiltroXml::TRECHO + 8,
                     qPrintable(QString::number(lida.maiorTexto)));
            QVERIFY2(lida.maiorComentario <= FiltroXml::TRECHO + 8,
                     qPrintable(QString::number(lida.maiorComentario)));
        }
    }
};

VELTO_REGISTRAR_TESTE(TesteFiltroXml)
#include "tst_filtroxml.moc"
