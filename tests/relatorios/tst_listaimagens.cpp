/*
 * Feeds hand-written XML answers to lerListaImagens and checks the list it returns: its state, the
 * invalid flag, the total, the rows and the number of characters read. One test follows the fields
 * of well-formed rows, one the answers that yield no rows, and the others the refusals and cuts
 * that bound the work an answer can cause. The tests share no state, and the data functions pair
 * each text with its expected result.
 */
#include "relatorios/listaimagens.h"
#include "suporte/executor.h"

#include <QTest>

// The image list the server sends: rows from the "linha" elements, the count deciding only
// whether there is anything, and whatever is missing read as empty or 0.
class TesteListaImagens : public QObject
{
    Q_OBJECT

    static QString linha(const QString &data, const QString &ok, const QString &entradas)
    {
        // The three texts go into a single arg call, so a percent sign inside one of them is not
        // taken for a placeholder.
        return QStringLiteral("<linha><imagemref val='77'/><data val='%1'/>%2"
                              "<velocidade val='42 km/h'/><ignicao val='1'/><uf val='PR'/>"
                              "<cidade val='Curitiba'/>"
                              "<ponto_ref id='9' distancia='1230' angulo='45'/>"
                              "<entradas>%3</entradas><saidas><saida val='2'/></saidas>"
                              "<resolucao val='258'/><cameras val='5'/></linha>")
            .arg(data, ok, entradas);
    }

private slots:
    void linhasLidas()
    {
        // XML allows a declaration only at the very start, so this answer can be read only if the
        // byte order mark and the blank lines are dropped first.
        const QString xml
            = QStringLiteral("\uFEFF\n\n<?xml version='1.0' encoding='UTF-8'?>"
                             "<lista><total val='3'/>")
              + linha(QStringLiteral("2024-03-05 14:07:09"), QStringLiteral("<imagemok val='1'/>"),
                      QStringLiteral("<primeira val='3'/><entrada val='0'/>"
                                     "<outra val='8'/><entrada val='7'/>"))
              + linha(QStringLiteral("x"), QStringLiteral("<imagemok val='2'/>"), QString())
              + linha(QString(), QString(), QString()) + QStringLiteral("<nada/>")
              + linha(QString(), QStringLiteral("<imagemok val='1'/>"), QString())
              + linha(QString(), QString(), QString()) + QStringLiteral("</lista>");
        const ListaImagens lista = lerListaImagens(xml);
        QCOMPARE(lista.situacao, ListaImagens::Lida);
        // The total is reported as sent, although five rows follow; it does not cap them.
        QCOMPARE(lista.totalRegistros, 3);
        // The unknown element between the third and fourth rows is passed over without ending the
        // list.
        QCOMPARE(lista.linhas.size(), 5);
        const PosicaoImagem &primeira = lista.linhas.at(0);
        // The date is turned round from year-month-day to day/month/year and serves as the row's
        // name.
        QCOMPARE(primeira.nome, QStringLiteral("05/03/2024 14:07:09"));
        QCOMPARE(primeira.id, 77u);
        QCOMPARE(primeira.imagemOk, uint8_t(1));
        // The value 258 does not fit in eight bits; the low byte is kept, 258 - 256 = 2.
        QCOMPARE(primeira.resolucao, uint8_t(2));
        QCOMPARE(primeira.camera, uint8_t(5));
        // The first child counts whatever its name, which gives "3"; after it only "entrada"
        // elements do, so the 8 of "outra" is skipped and 0 and 7 follow.
        QCOMPARE(primeira.entradas, (QStringList{"3", "0", "7"}));
        QCOMPARE(primeira.saidas, QStringList{"2"});
        // The order is fixed and differs from that of the XML: date, ignition, speed, state, city,
        // then the reference point's id, distance and angle. The city at index 4 is read by
        // position in limites.
        QCOMPARE(primeira.dadosPosicao, (QStringList{"05/03/2024 14:07:09", "1", "42 km/h", "PR",
                                                     "Curitiba", "9", "1230", "45"}));
        // The date "x" cannot be read, so the name is empty, but the row stays.
        QCOMPARE(lista.linhas.at(1).nome, QString());
        // An imagemok of 2 reads as 0, not as true.
        QCOMPARE(lista.linhas.at(1).imagemOk, uint8_t(0));
        QCOMPARE(lista.linhas.at(1).entradas, QStringList());
        // Without the element the flag is 0.
        QCOMPARE(lista.linhas.at(2).imagemOk, uint8_t(0));
        QCOMPARE(lista.linhas.at(3).imagemOk, uint8_t(1));
    }

    void semRegistros_data()
    {
        QTest::addColumn<QString>("xml");
        // The state travels as an int, so the enum needs no registration as a metatype.
        QTest::addColumn<int>("situacao");
        QTest::addColumn<bool>("invalido");
        QTest::addColumn<int>("total");
        // An empty answer has a state of its own and is not an XML error, whereas the blanks in
        // the next row reach the reader and fail there.
        QTest::newRow("vazio") << QString() << int(ListaImagens::Vazia) << false << 0;
        QTest::newRow("so espacos") << QStringLiteral("  ") << int(ListaImagens::Lida) << true << 0;
        // A zero count wins over the row that follows it. The element is called "t" here and
        // "total" above: it is found by position, not by name.
        QTest::newRow("contagem zero com linhas")
            << QStringLiteral("<l><t val='0'/><linha><data val='2024-01-01 00:00:00'/></linha></l>")
            << int(ListaImagens::Lida) << false << 0;
        // The first child is taken as the count even when it is a row. It has no value, so the
        // count is 0 and the second row is ignored too.
        QTest::newRow("linha primeiro")
            << QStringLiteral("<l><linha/><linha/></l>") << int(ListaImagens::Lida) << false << 0;
        // The 2 was readable before the error, yet a malformed answer reports a total of 0.
        QTest::newRow("malformado")
            << QStringLiteral("<l><t val='2'></l>") << int(ListaImagens::Lida) << true << 0;
        // A positive count without rows keeps its total and is told apart by SemLinhas.
        QTest::newRow("contagem sem linhas")
            << QStringLiteral("<l><t val='2'/></l>") << int(ListaImagens::SemLinhas) << false << 2;
    }
    void semRegistros()
    {
        QFETCH(QString, xml);
        QFETCH(int, situacao);
        QFETCH(bool, invalido);
        QFETCH(int, total);
        const ListaImagens lista = lerListaImagens(xml);
        QCOMPARE(int(lista.situacao), situacao);
        QCOMPARE(lista.xmlInvalido, invalido);
        QCOMPARE(lista.totalRegistros, total);
        QVERIFY(lista.linhas.isEmpty());
    }

    // One entity of 4,000 characters referenced to the end of a 64 KiB answer expanded to
    // some 60 million characters; the document type is refused before the reader sees it.
    void entidadeRecusada()
    {
        QString xml = QStringLiteral("<!DOCTYPE l [<!ENTITY e \"%1\">]><l><t val='1'/>"
                                     "<linha><cidade val='")
                          .arg(QString(4000, QLatin1Char('x')));
        const QString fim = QStringLiteral("'/></linha></l>");
        const QString referencia = QStringLiteral("&e;");
        // A reference is added only while it and the closing tags still fit, so the text ends
        // within 65536 characters and its size is no reason to refuse it.
        while (xml.size() + referencia.size() + fim.size() <= 65536)
            xml += referencia;
        xml += fim;
        const ListaImagens lista = lerListaImagens(xml);
        QVERIFY(lista.xmlInvalido);
        QCOMPARE(lista.totalRegistros, 0);
        QVERIFY(lista.linhas.isEmpty());
        // Zero characters read shows that the refusal came before any parsing.
        QCOMPARE(lista.caracteresLidos, qint64(0));
    }

    void limites_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("invalido");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("cidade");
        QTest::addColumn<int>("entradas");
        const QString inicio = QStringLiteral("<l><t val='1'/>");
        const QString fim = QStringLiteral("</l>");
        const QString uma = QStringLiteral("<linha/>");
        auto repetido = [](const QString &texto, int vezes) {
            QString r;
            for (int i = 0; i < vezes; ++i)
                r += texto;
            return r;
        };
        // The root and the row are levels one and two, so eight levels take six nested elements.
        auto aninhado = [&](int niveis) {
            return inicio + QStringLiteral("<linha>") + repetido(QStringLiteral("<a>"), niveis - 2)
                   + repetido(QStringLiteral("</a>"), niveis - 2) + QStringLiteral("</linha>")
                   + fim;
        };
        // A document type is refused even when it declares nothing.
        QTest::newRow("tipo sem entidades")
            << QStringLiteral("<!DOCTYPE l><l><t val='1'/><linha/></l>") << true << 0 << 0 << 0;
        // It is also found behind a declaration and a comment, not just at the start of the text.
        QTest::newRow("tipo apos declaracao e comentario")
            << QStringLiteral("<?xml version='1.0'?><!-- c --><!DOCTYPE l><l><t val='1'/>"
                              "<linha/></l>")
            << true << 0 << 0 << 0;
        QTest::newRow("entidade de parametro")
            << QStringLiteral("<!DOCTYPE l [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]>") + inicio
                   + QStringLiteral("<linha><cidade val='&e;'/></linha>") + fim
            << true << 0 << 0 << 0;
        QTest::newRow("entidade externa")
            << QStringLiteral("<!DOCTYPE l [<!ENTITY e SYSTEM 'nada.txt'>]>") + inicio
                   + QStringLiteral("<linha>&e;</linha>") + fim
            << true << 0 << 0 << 0;
        // There is no document type here; the unknown entity itself is the XML error, and the row
        // is lost with it.
        QTest::newRow("entidade nao declarada")
            << inicio + QStringLiteral("<linha><cidade val='&e;'/></linha>") + fim << true << 0 << 0
            << 0;
        // Inside a comment the same characters are plain text, so the answer is accepted.
        QTest::newRow("tipo citado num comentario")
            << QStringLiteral("<!-- <!DOCTYPE l [<!ENTITY e 'x'>]> -->") + inicio + uma + fim
            << false << 1 << 0 << 0;
        // Character references and the predefined entities still work: "São & X" is 7 characters.
        QTest::newRow("referencias de caractere")
            << inicio + QStringLiteral("<linha><cidade val='&#83;&#227;o &amp; X'/></linha>") + fim
            << false << 1 << 7 << 0;
        QTest::newRow("oito niveis") << aninhado(8) << false << 1 << 0 << 0;
        QTest::newRow("nove niveis") << aninhado(9) << true << 0 << 0 << 0;
        QTest::newRow("500 linhas") << inicio + repetido(uma, 500) + fim << false << 500 << 0 << 0;
        // One row too many empties the whole list instead of cutting it to 500.
        QTest::newRow("501 linhas") << inicio + repetido(uma, 501) + fim << true << 0 << 0 << 0;
        // Well-formed, but the comment's filling alone has 65536 characters, so the whole text is
        // over the size limit.
        QTest::newRow("maior que um bloco")
            << inicio + uma + QStringLiteral("<!--") + QString(65536, QLatin1Char('x'))
                   + QStringLiteral("-->") + fim
            << true << 0 << 0 << 0;
        // A long value is cut to 256 characters without making the answer invalid; the sensors in
        // the next row are likewise cut from 70 to 64.
        QTest::newRow("valor cortado")
            << inicio + QStringLiteral("<linha><cidade val='%1'/></linha>").arg(QString(300, 'c'))
                   + fim
            << false << 1 << 256 << 0;
        QTest::newRow("sensores cortados")
            << inicio + QStringLiteral("<linha><entradas>")
                   + repetido(QStringLiteral("<entrada val='3'/>"), 70)
                   + QStringLiteral("</entradas></linha>") + fim
            << false << 1 << 0 << 64;
    }
    void limites()
    {
        QFETCH(QString, xml);
        QFETCH(bool, invalido);
        QFETCH(int, linhas);
        QFETCH(int, cidade);
        QFETCH(int, entradas);
        const ListaImagens lista = lerListaImagens(xml);
        QCOMPARE(lista.xmlInvalido, invalido);
        // Every accepted text in the table carries a count of 1; a refused one reports 0.
        QCOMPARE(lista.totalRegistros, invalido ? 0 : 1);
        QCOMPARE(lista.linhas.size(), linhas);
        // Expanded entities would push this number past the length of the input.
        QVERIFY(lista.caracteresLidos <= xml.size());
        // Refused answers have no first row to look at.
        if (linhas > 0) {
            QCOMPARE(lista.linhas.first().dadosPosicao.at(4).size(), cidade);
            QCOMPARE(lista.linhas.first().entradas.size(), entradas);
        }
    }
};

VELTO_REGISTRAR_TESTE(TesteListaImagens)
#include "tst_listaimagens.moc"
