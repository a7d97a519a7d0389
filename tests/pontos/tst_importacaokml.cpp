#include "comum/filtroxml.h"
#include "comum/limitesrequisicao.h"
#include "comum/trecholegivel.h"
#include "plataforma/contadoresprocesso.h"
#include "pontos/importacaokml.h"
#include "suporte/alocadorsistema.h"
#include "suporte/executor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <atomic>

#include <sys/stat.h>

namespace {

using Falha = ImportacaoKml::Falha;

const QByteArray CABECALHO = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>\n";
const QByteArray RODAPE = "</Document></kml>\n";

// A placemark of one path whose coordinates element holds 'texto', its first line on the line
// after the element's start.
QByteArray caminho(const QByteArray &texto)
{
    return "<Placemark><LineString><coordinates>\n" + texto
           + "</coordinates></LineString></Placemark>\n";
}

QByteArray pasta(const QByteArray &nome, const QByteArray &texto)
{
    return "<Folder><name>" + nome + "</name>" + caminho(texto) + "</Folder>\n";
}

// One entity of 4,096 characters ("1,2\n" 1,024 times) referenced 'vezes' times in a path:
// 34 KB at 10,000 references, which read as 10.24 million points.
QByteArray bombaDeEntidades(int vezes, bool pastas)
{
    const QByteArray corpo = "\n" + QByteArray("&e;").repeated(vezes) + "\n";
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE kml [<!ENTITY e \""
           + QByteArray("1,2\n").repeated(1024) + "\">]>\n<kml><Document>"
           + (pastas ? pasta("A", corpo) : caminho(corpo)) + RODAPE;
}

QList<int> falhas(const ImportacaoKml::Resultado &resultado)
{
    QList<int> lista;
    for (const ImportacaoKml::Aviso &aviso : resultado.avisos)
        lista.append(int(aviso.falha));
    return lista;
}

} // namespace

// The KML reader of the route register on its own: what a file from outside may make it read,
// keep and tell, whatever the file holds.
class TesteImportacaoKml : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_pasta.isValid()); }

    // A document type is refused before anything in it is expanded, however it is spelt and
    // encoded: the reader saw 10.24 million points in the 34 KB row (6 s, 292 MB), and ended the
    // program past 3 MB.
    void tipoDeDocumento_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<int>("modo");
        const QByteArray rota = caminho("1,2\n3,4\n");
        QTest::newRow("entidade 10.000 vezes")
            << bombaDeEntidades(10000, false) << int(ImportacaoKml::UmaRota);
        QTest::newRow("entidade 10.000 vezes, pastas")
            << bombaDeEntidades(10000, true) << int(ImportacaoKml::VariasRotas);
        QTest::newRow("tipo sem entidades")
            << "<!DOCTYPE kml><kml><Document>" + rota + RODAPE << int(ImportacaoKml::UmaRota);
        QTest::newRow("após declaração e comentário")
            << "<?xml version='1.0'?><!-- c --><?pi x?><!DOCTYPE kml><kml><Document>" + rota
                   + RODAPE
            << int(ImportacaoKml::UmaRota);
        QTest::newRow("entidade de parâmetro")
            << "<!DOCTYPE kml [<!ENTITY % p \"<!ENTITY e '1,2'>\"> %p;]><kml><Document>"
                   + caminho("&e;\n&e;\n") + RODAPE
            << int(ImportacaoKml::UmaRota);
        QTest::newRow("entidade externa")
            << "<!DOCTYPE kml [<!ENTITY e SYSTEM '/etc/passwd'>]><kml><Document>"
                   + caminho("&e;\n1,2\n") + RODAPE
            << int(ImportacaoKml::UmaRota);
        QTextCodec *utf16 = QTextCodec::codecForName("UTF-16LE");
        QTest::newRow("UTF-16 com marca")
            << QByteArray("\xFF\xFE", 2)
                   + utf16->fromUnicode(QString::fromLatin1(bombaDeEntidades(100, false)))
            << int(ImportacaoKml::UmaRota);
        QTest::newRow("UTF-16 sem marca")
            << QTextCodec::codecForName("UTF-16BE")
                   ->fromUnicode(QString::fromLatin1(bombaDeEntidades(100, false)))
            << int(ImportacaoKml::UmaRota);
        QTest::newRow("declarada em latin-1")
            << "<?xml version='1.0' encoding='ISO-8859-1'?>\n<!DOCTYPE kml><kml><Document>" + rota
                   + RODAPE
            << int(ImportacaoKml::UmaRota);
    }

    void tipoDeDocumento()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(int, modo);
        const ImportacaoKml::Resultado resultado = ler(conteudo, ImportacaoKml::Modo(modo));
        QCOMPARE(falhas(resultado), QList<int>{int(Falha::TipoDocumento)});
        QVERIFY(resultado.rotas.isEmpty());
    }

    // The text the reader parses is the one looked at for a document type: an encoding declared
    // after the fact does not make the rest read otherwise (bytes of a UTF-16 document type
    // after a UTF-8 declaration of UTF-16).
    void codificacaoDeclaradaNaoMudaOTexto()
    {
        QByteArray tipo;
        for (const char c : QByteArray("<!DOCTYPE kml [<!ENTITY e '1,2'>]>")) {
            tipo += c;
            tipo += '\0';
        }
        const ImportacaoKml::Resultado resultado
            = ler("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>" + tipo + "<kml><Document>"
                      + caminho("&e;\n&e;\n") + RODAPE,
                  ImportacaoKml::UmaRota);
        QVERIFY(!resultado.avisos.isEmpty());
        QVERIFY(resultado.rotas.isEmpty());
    }

    void codificacoes_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QList<int>>("esperadas");
        QTest::addColumn<int>("pontos");
        const QByteArray corpo = "<kml><Document>" + caminho("1,2\n3,4\n") + RODAPE;
        QTest::newRow("latin-1 declarada")
            << "<?xml version='1.0' encoding='ISO-8859-1'?><kml><Document><Placemark><name>\xE9"
               "</name><LineString><coordinates>\n1,2\n3,4\n</coordinates></LineString>"
               "</Placemark>"
                   + RODAPE
            << QList<int>() << 2;
        QTest::newRow("UTF-16 com marca")
            << QByteArray("\xFF\xFE", 2)
                   + QTextCodec::codecForName("UTF-16LE")->fromUnicode(QString::fromLatin1(corpo))
            << QList<int>() << 2;
        QTest::newRow("desconhecida") << "<?xml version='1.0' encoding='x-nenhuma'?>" + corpo
                                      << QList<int>{int(Falha::Invalido)} << 0;
        QTest::newRow("UTF-8 inválido")
            << "<?xml version='1.0'?><kml><Document><Placemark><name>\xE9\xFF</name>" + corpo
            << QList<int>{int(Falha::Invalido)} << 0;
    }

    void codificacoes()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QList<int>, esperadas);
        QFETCH(int, pontos);
        const ImportacaoKml::Resultado resultado = ler(conteudo, ImportacaoKml::UmaRota);
        QCOMPARE(falhas(resultado), esperadas);
        QCOMPARE(resultado.rotas.value(0).total, pontos);
    }

    // Nesting past the bound is refused with its line; at the bound the route is read. The
    // one-route import stops reading at its route, so the nesting comes first there.
    void aninhamento_data()
    {
        QTest::addColumn<int>("niveis");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QList<int>>("esperadas");
        QTest::addColumn<qint64>("linha");
        for (const auto modo : {ImportacaoKml::UmaRota, ImportacaoKml::VariasRotas}) {
            const char *nome = modo == ImportacaoKml::UmaRota ? "uma rota" : "várias";
            QTest::addRow("%s, no limite", nome)
                << ImportacaoKml::MAX_NIVEIS << int(modo) << QList<int>() << qint64(0);
            QTest::addRow("%s, além do limite", nome)
                << ImportacaoKml::MAX_NIVEIS + 1 << int(modo) << QList<int>{int(Falha::Aninhamento)}
                << qint64(3);
            QTest::addRow("%s, 32 mil níveis", nome)
                << 32768 << int(modo) << QList<int>{int(Falha::Aninhamento)} << qint64(3);
        }
    }

    void aninhamento()
    {
        QFETCH(int, niveis);
        QFETCH(int, modo);
        QFETCH(QList<int>, esperadas);
        QFETCH(qint64, linha);
        // kml and Document are the first two levels; the elements begin on the file's line 3.
        const int dentro = niveis - 2;
        const QByteArray conteudo = CABECALHO + QByteArray("<a>").repeated(dentro)
                                    + QByteArray("</a>").repeated(dentro) + pasta("R", "1,2\n3,4\n")
                                    + RODAPE;
        const ImportacaoKml::Resultado resultado = ler(conteudo, ImportacaoKml::Modo(modo));
        QCOMPARE(falhas(resultado), esperadas);
        QCOMPARE(resultado.avisos.value(0).linha, linha);
        QCOMPARE(resultado.rotas.size(), esperadas.isEmpty() ? 1 : 0);
        QXmlStreamReader xml(conteudo);
        QCOMPARE(ImportacaoKml::valido(xml, modo == ImportacaoKml::VariasRotas),
                 esperadas.isEmpty());
    }

    // An element of more attributes than the reader compares in good time is refused with its
    // line; a comment, instruction or CDATA section cut into pieces for the reader says the
    // same (a path in a section of 440 KB, across a comment of as much).
    void marcacao_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QList<int>>("esperadas");
        QTest::addColumn<int>("pontos");
        QTest::addColumn<qint64>("linha");
        auto atributos = [](int quantos) {
            QByteArray a;
            for (int i = 0; i < quantos; ++i)
                a += " a" + QByteArray::number(i) + "=\"x\"";
            return a;
        };
        const QByteArray longo = QByteArray("-46.600000,-23.500000\n").repeated(20000);
        QTest::newRow("atributos no limite")
            << CABECALHO + "\n<Placemark" + atributos(FiltroXml::MAX_ATRIBUTOS)
                   + "><LineString><coordinates>\n1,2\n3,4\n</coordinates></LineString>"
                     "</Placemark>"
                   + RODAPE
            << QList<int>() << 2 << qint64(0);
        QTest::newRow("atributos além do limite")
            << CABECALHO + "\n<Placemark" + atributos(FiltroXml::MAX_ATRIBUTOS + 1)
                   + "><LineString><coordinates>\n1,2\n3,4\n</coordinates></LineString>"
                     "</Placemark>"
                   + RODAPE
            << QList<int>{int(Falha::Atributos)} << 0 << qint64(4);
        QTest::newRow("caminho numa seção CDATA")
            << CABECALHO + caminho("<![CDATA[\n" + longo + "]]>") + RODAPE << QList<int>() << 20000
            << qint64(0);
        QTest::newRow("caminho através de um comentário")
            << CABECALHO + caminho(longo + "<!--" + longo + "-->" + longo) + RODAPE << QList<int>()
            << 40000 << qint64(0);
        QTest::newRow("instrução longa")
            << CABECALHO + "<?p " + longo + "?>" + caminho("1,2\n3,4\n") + RODAPE << QList<int>()
            << 2 << qint64(0);
    }

    void marcacao()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QList<int>, esperadas);
        QFETCH(int, pontos);
        QFETCH(qint64, linha);
        const ImportacaoKml::Resultado resultado = ler(conteudo, ImportacaoKml::UmaRota);
        QCOMPARE(falhas(resultado), esperadas);
        QCOMPARE(resultado.avisos.value(0).linha, linha);
        QCOMPARE(resultado.rotas.value(0).total, pontos);
    }

    // A number that is not finite, or a point off the globe, is refused with its line and its
    // parts; the globe's edges are points. The map's centre became NaN.
    void coordenadaForaDaFaixa_data()
    {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("nan") << QByteArray("nan,1") << false;
        QTest::newRow("nan na latitude") << QByteArray("1,nan") << false;
        QTest::newRow("inf") << QByteArray("inf,0") << false;
        QTest::newRow("-inf") << QByteArray("0,-inf") << false;
        QTest::newRow("1e308") << QByteArray("1e308,0") << false;
        QTest::newRow("longitude 200") << QByteArray("200,0") << false;
        QTest::newRow("latitude 95") << QByteArray("0,95") << false;
        QTest::newRow("longitude -180.0001") << QByteArray("-180.0001,0") << false;
        QTest::newRow("latitude -90.5") << QByteArray("0,-90.5,12") << false;
        QTest::newRow("bordas") << QByteArray("180,90") << true;
        QTest::newRow("bordas negativas") << QByteArray("-180,-90,0") << true;
    }

    void coordenadaForaDaFaixa()
    {
        QFETCH(QByteArray, linha);
        QFETCH(bool, aceita);
        for (const auto modo : {ImportacaoKml::UmaRota, ImportacaoKml::VariasRotas}) {
            // The file's line 5.
            const QByteArray texto = "-46.6,-23.5\n" + linha + "\n";
            const ImportacaoKml::Resultado resultado = ler(
                CABECALHO + (modo == ImportacaoKml::UmaRota ? caminho(texto) : pasta("R", texto))
                    + RODAPE,
                modo);
            if (aceita) {
                QCOMPARE(falhas(resultado), QList<int>());
                QCOMPARE(resultado.rotas.value(0).total, 2);
                continue;
            }
            QCOMPARE(falhas(resultado),
                     (QList<int>{int(Falha::ForaDaFaixa),
                                 int(modo == ImportacaoKml::UmaRota ? Falha::SemCoordenada
                                                                    : Falha::RotaSemCoordenada)}));
            const ImportacaoKml::Aviso aviso = resultado.avisos.at(0);
            QCOMPARE(aviso.linha, qint64(5));
            const QList<QByteArray> partes = linha.split(',');
            QCOMPARE(aviso.primeiro, QString::fromLatin1(partes.at(0)));
            QCOMPARE(aviso.segundo, QString::fromLatin1(partes.at(1)));
            QVERIFY(resultado.rotas.isEmpty());
        }
    }

    // A coordinate of a megabyte that cannot be read is told by its line and a bounded piece
    // of it; a route name of a megabyte is kept as long as a name can be.
    void textosLongos()
    {
        const QByteArray longo = QByteArray("x").repeated(1024 * 1024);
        ImportacaoKml::Resultado resultado
            = ler(CABECALHO + caminho("1,2\n\n" + longo + "1," + longo + "\n") + RODAPE,
                  ImportacaoKml::UmaRota);
        QCOMPARE(falhas(resultado), (QList<int>{int(Falha::Conversao), int(Falha::SemCoordenada)}));
        QCOMPARE(resultado.avisos.at(0).linha, qint64(6));
        QCOMPARE(resultado.avisos.at(0).primeiro.size(), ImportacaoKml::MAX_NUMERO);
        QCOMPARE(resultado.avisos.at(0).segundo.size(), ImportacaoKml::MAX_NUMERO);

        resultado
            = ler(CABECALHO + pasta(longo, "1,2\n3,4\n") + RODAPE, ImportacaoKml::VariasRotas);
        QCOMPARE(falhas(resultado), QList<int>());
        QCOMPARE(resultado.rotas.value(0).nome.size(), ImportacaoKml::MAX_NOME);

        resultado = ler(CABECALHO + pasta(longo, "a\nb\n") + RODAPE, ImportacaoKml::VariasRotas);
        QCOMPARE(falhas(resultado), QList<int>{int(Falha::RotaSemCoordenada)});
        QCOMPARE(resultado.avisos.at(0).primeiro.size(), ImportacaoKml::MAX_NOME);
    }

    // One import keeps MAX_ROTAS routes, the first names of the file; past them a folder is
    // only counted, and named while the names are few. A later folder of a name kept still
    // replaces it. 474,159 folders made as many requests.
    void rotasPorImportacao()
    {
        const int alem = 30;
        QByteArray conteudo = CABECALHO;
        for (int i = 0; i < ImportacaoKml::MAX_ROTAS + alem; ++i)
            conteudo += pasta(QByteArray::number(100000 + i), "1,2\n3,4\n");
        conteudo += pasta("100000", "5,6\n7,8\n9,10\n") + RODAPE;
        const ImportacaoKml::Resultado resultado = ler(conteudo, ImportacaoKml::VariasRotas);
        QCOMPARE(falhas(resultado), QList<int>());
        QCOMPARE(resultado.rotas.size(), ImportacaoKml::MAX_ROTAS);
        QCOMPARE(resultado.rotas.first().nome, QStringLiteral("100000"));
        QCOMPARE(resultado.rotas.first().total, 3);
        QCOMPARE(resultado.rotas.last().nome,
                 QString::number(100000 + ImportacaoKml::MAX_ROTAS - 1));
        QCOMPARE(resultado.deFora, alem);
        QCOMPARE(resultado.nomesDeFora.size(), trechoLegivel::ITENS);
        QCOMPARE(resultado.nomesDeFora.first(), QString::number(100000 + ImportacaoKml::MAX_ROTAS));
    }

    // The cap of points holds as before: past it a route is only counted.
    void rotaAlemDoLimite()
    {
        const ImportacaoKml::Resultado resultado
            = ler(CABECALHO + caminho(QByteArray("1,2\n").repeated(MAX_PONTOS_ROTA + 1)) + RODAPE,
                  ImportacaoKml::UmaRota);
        QCOMPARE(falhas(resultado), QList<int>{int(Falha::PontosDemais)});
        QCOMPARE(resultado.avisos.at(0).primeiro, QString::number(MAX_PONTOS_ROTA + 1));
    }

    // A file that is no regular file is refused without a read that blocks.
    void fifo()
    {
        const QString nome = m_pasta.filePath(QStringLiteral("fifo.kml"));
        QCOMPARE(::mkfifo(QFile::encodeName(nome).constData(), 0600), 0);
        ImportacaoKml::Resultado resultado;
        const std::atomic_bool cancelado(false);
        QVERIFY(ImportacaoKml::ler(nome, ImportacaoKml::UmaRota, resultado, cancelado));
        QCOMPARE(falhas(resultado), QList<int>{int(Falha::NaoRegular)});
        QCOMPARE(resultado.avisos.at(0).primeiro, nome);
    }

    // The reader's peak memory grows by less than three times the file's size, whatever its
    // shape: a plain file took 7-11 times its size (a path of 32 MiB, 366 MB), nesting 38 times.
    // The most it takes are an attribute's value, which the stream reader holds whole in two
    // bytes a character, and the routes of the shortest lines, which take twice their text.
    void memoriaPeloTamanho_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("rotas");
        QTest::newRow("um caminho") << "caminho" << int(ImportacaoKml::UmaRota) << 0;
        QTest::newRow("um texto") << "texto" << int(ImportacaoKml::VariasRotas) << 1;
        QTest::newRow("um atributo") << "atributo" << int(ImportacaoKml::UmaRota) << 1;
        QTest::newRow("um comentário") << "comentario" << int(ImportacaoKml::UmaRota) << 1;
        QTest::newRow("uma seção CDATA") << "cdata" << int(ImportacaoKml::UmaRota) << 1;
        QTest::newRow("pastas pequenas")
            << "pastas" << int(ImportacaoKml::VariasRotas) << ImportacaoKml::MAX_ROTAS;
        QTest::newRow("rotas de pontos curtos")
            << "curtas" << int(ImportacaoKml::VariasRotas) << ImportacaoKml::MAX_ROTAS;
        QTest::newRow("aninhado") << "aninhado" << int(ImportacaoKml::UmaRota) << 0;
    }

    void memoriaPeloTamanho()
    {
        QFETCH(QString, forma);
        QFETCH(int, modo);
        QFETCH(int, rotas);
        if (!alocadorDoSistema())
            QSKIP("the sanitizer's quarantine keeps freed blocks resident");
        QByteArray conteudo = montar(forma, 16 * 1024 * 1024);
        const QString nome = gravar(conteudo);
        const qint64 tamanhoKb = conteudo.size() / 1024;
        conteudo = QByteArray();
        QFile pico(QStringLiteral("/proc/self/clear_refs"));
        if (!pico.open(QIODevice::WriteOnly) || pico.write("5") != 1)
            QSKIP("the kernel does not start the peak again");
        pico.close();
        const qint64 antes = ContadoresProcesso::lerStatusKb("VmHWM");
        ImportacaoKml::Resultado resultado;
        const std::atomic_bool cancelado(false);
        QVERIFY(ImportacaoKml::ler(nome, ImportacaoKml::Modo(modo), resultado, cancelado));
        const qint64 acrescimo = ContadoresProcesso::lerStatusKb("VmHWM") - antes;
        QVERIFY(antes > 0);
        QCOMPARE(resultado.rotas.size(), rotas);
        const QString figura
            = QStringLiteral("%1 KiB for a file of %2 KiB").arg(acrescimo).arg(tamanhoKb);
        qDebug("%s", qPrintable(figura));
        QVERIFY2(acrescimo < 3 * tamanhoKb, qPrintable(figura));
    }

private:
    // A file of about 'tamanho' bytes of the shape named.
    static QByteArray montar(const QString &forma, int tamanho)
    {
        const QByteArray rota = caminho("1,2\n3,4\n");
        if (forma == QLatin1String("caminho"))
            return CABECALHO + caminho(QByteArray("-46.6,-23.5\n").repeated(tamanho / 12)) + RODAPE;
        if (forma == QLatin1String("texto"))
            return CABECALHO + pasta(QByteArray("x").repeated(tamanho), "1,2\n3,4\n") + RODAPE;
        if (forma == QLatin1String("atributo"))
            return CABECALHO + "<Placemark id=\"" + QByteArray("x").repeated(tamanho)
                   + "\"><LineString><coordinates>\n1,2\n3,4\n</coordinates></LineString>"
                     "</Placemark>"
                   + RODAPE;
        if (forma == QLatin1String("comentario"))
            return "<?xml version=\"1.0\"?><!--" + QByteArray("x").repeated(tamanho)
                   + "--><kml><Document>" + rota + RODAPE;
        if (forma == QLatin1String("cdata"))
            return CABECALHO + "<Placemark><description><![CDATA["
                   + QByteArray("x").repeated(tamanho) + "]]></description></Placemark>" + rota
                   + RODAPE;
        QByteArray conteudo = CABECALHO;
        if (forma == QLatin1String("pastas")) {
            for (int i = 0; conteudo.size() < tamanho; ++i)
                conteudo += pasta(QByteArray::number(i), "1,2\n3,4\n");
        } else if (forma == QLatin1String("curtas")) {
            const QByteArray pontos
                = QByteArray("1,2\n").repeated(tamanho / 4 / ImportacaoKml::MAX_ROTAS);
            for (int i = 0; i < ImportacaoKml::MAX_ROTAS; ++i)
                conteudo += pasta(QByteArray::number(i), pontos);
        } else {
            conteudo += QByteArray("<a>").repeated(tamanho / 7)
                        + QByteArray("</a>").repeated(tamanho / 7);
        }
        return conteudo + RODAPE;
    }

    QString gravar(const QByteArray &conteudo)
    {
        const QString nome = m_pasta.filePath(QStringLiteral("rota%1.kml").arg(++m_arquivos));
        QFile arquivo(nome);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
            return QString();
        return nome;
    }

    ImportacaoKml::Resultado ler(const QByteArray &conteudo, ImportacaoKml::Modo modo)
    {
        ImportacaoKml::Resultado resultado;
        const std::atomic_bool cancelado(false);
        const QString nome = gravar(conteudo);
        if (nome.isEmpty() || !ImportacaoKml::ler(nome, modo, resultado, cancelado))
            resultado.avisos.append({Falha::Abertura, nome, QString()});
        return resultado;
    }

    QTemporaryDir m_pasta;
    int m_arquivos = 0;
};

VELTO_REGISTRAR_TESTE(TesteImportacaoKml)
#include "tst_importacaokml.moc"
