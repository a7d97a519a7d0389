/*
 * Feeds small import texts, written out as bytes, to ler and then verificar, and checks the
 * records that come out. Between them the two calls turn lines into numbered records and mark the
 * faults of each in inconsistencias, where several can stand together as bits. Those bits are what
 * textoInconsistencias turns into the messages for the user. The last test goes through the area
 * window instead, to see a file refused for its size with no circular area sent.
 */
#include "areas/frmcadareaonline.h"
#include "areas/frmimpareainconsistencias.h"
#include "areas/importacaoareas.h"
#include "areas/lojateste.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace importacaoAreas;

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

QList<uint16_t> flagsDe(const QList<stAreaImportacao> &lista)
{
    QList<uint16_t> flags;
    for (const stAreaImportacao &r : lista)
        flags.append(r.inconsistencias);
    return flags;
}

QByteArray modelo()
{
    QFile arquivo(QStringLiteral(":/arquivos/Exemplo_Importacao_Areas_Diversas.txt"));
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

const QByteArray CIR_BOM = "\"CIR\";\"A\";\"d\";90;-25.5,-49.5\r\n";

} // namespace

// Lets a test table carry this list type in a column. It must stand at global scope, outside the
// unnamed namespace, and before the first addColumn that uses it.
Q_DECLARE_METATYPE(QList<uint16_t>)

// Reading and checking the area import text file.
class TesteImportacaoAreas : public QObject, protected LojaTeste
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each row of a table as well, so the store is
    // opened and closed once per row.
    void init() { abrirLoja(); }
    void cleanup() { fecharLoja(); }

    void modeloSemInconsistencias()
    {
        QList<stAreaImportacao> lista = ler(modelo());
        QCOMPARE(lista.size(), 3);
        QVERIFY(!verificar(lista, m_conf.get()));
        QCOMPARE(flagsDe(lista), (QList<uint16_t>{0, 0, 0}));
        QCOMPARE(lista.at(0).tipo, AREA_CIRCULAR);
        QCOMPARE(lista.at(0).nome, QStringLiteral("CIRAD01"));
        QCOMPARE(lista.at(0).raio, uint16_t(90));
        QCOMPARE(lista.at(1).tipo, AREA_QZT);
        QCOMPARE(lista.at(1).coordenadas.size(), 2);
        QCOMPARE(lista.at(2).tipo, AREA_POLIGONO);
        QCOMPARE(lista.at(2).coordenadas.size(), 3);
        // The description still has its quotes after verificar, while the name above has lost
        // them.
        QCOMPARE(lista.at(2).descricao, u("\"Descrição da Área Poligonal de exemplo\""));
        QCOMPARE(lista.at(2).linha, 2u);
    }

    void verificacoes_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QList<uint16_t>>("flags");
        const QByteArray cir = "\"CIR\";\"Nome\";\"Desc\";";
        const QByteArray qzt = "\"QZT\";\"Nome\";\"Desc\";";
        const QByteArray pol = "\"POL\";\"Nome\";\"Desc\";";
        // 70000 does not fit the 16 bits of raio: wrapped it would be 4464, a valid radius, so the
        // range must be checked on the number as read.
        QTest::newRow("raio 70000")
            << QByteArray(cir + "70000;-25.5,-49.5") << QList<uint16_t>{0x0008};
        QTest::newRow("raio 65001")
            << QByteArray(cir + "65001;-25.5,-49.5") << QList<uint16_t>{0x0008};
        QTest::newRow("raio 0") << QByteArray(cir + "0;-25.5,-49.5") << QList<uint16_t>{0x0008};
        QTest::newRow("raio texto")
            << QByteArray(cir + "abc;-25.5,-49.5") << QList<uint16_t>{0x0008};
        // Both ends of the range are accepted, on two lines parted by a bare line feed.
        QTest::newRow("raio 1 e 65000")
            << QByteArray(cir + "1;-25.5,-49.5\n\"CIR\";\"B\";\"D\";65000;-25.5,-49.5")
            << QList<uint16_t>{0, 0};
        // -49 is refused here and -49.0 accepted further down: the decimal point is looked for in
        // the text, as both are the same number once converted.
        QTest::newRow("longitude sem ponto")
            << QByteArray(cir + "9;-25.5,-49") << QList<uint16_t>{0x0800};
        QTest::newRow("virgulas decimais")
            << QByteArray(cir + "9;-25,5,-49,1") << QList<uint16_t>{0x0800};
        QTest::newRow("longitude -49.0") << QByteArray(cir + "9;-25.5,-49.0") << QList<uint16_t>{0};
        // A part that is no number must not go to the server as 0.
        QTest::newRow("parte nao numerica")
            << QByteArray(cir + "9;-25.5,abc.d") << QList<uint16_t>{0x0800};
        QTest::newRow("limites aceitos")
            << QByteArray(pol + "85.0,180.0;-85.0,-180.0;1.5,2.5") << QList<uint16_t>{0};
        QTest::newRow("latitude 85.000001")
            << QByteArray(cir + "9;85.000001,1.5") << QList<uint16_t>{0x4000};
        // Two latitudes out of range set the same bit, so the flags do not tell how many there
        // were.
        QTest::newRow("latitude duas vezes")
            << QByteArray(pol + "86.5,1.5;87.5,2.5;1.5,3.5") << QList<uint16_t>{0x4000};
        // The closing semicolon opens a third, empty coordinate: one too many for QZT (0x0004),
        // and one without a decimal point (0x0800).
        QTest::newRow("qzt tres coordenadas")
            << QByteArray(qzt + "-25.1,-49.1;-25.2,-49.2;") << QList<uint16_t>{0x0004 | 0x0800};
        QTest::newRow("qzt latitudes iguais")
            << QByteArray(qzt + "-25.1,-49.1;-25.1,-49.2") << QList<uint16_t>{0x1000};
        // Equal as numbers but not as text, so this pair passes where the row above fails.
        QTest::newRow("qzt textos diferentes")
            << QByteArray(qzt + "-25.10,-49.1;-25.1,-49.2") << QList<uint16_t>{0};
        // Three fields only: the line gives a malformed-line record and then a second one for the
        // QZT, which lacks its coordinates. Records therefore cannot be counted as lines.
        QTest::newRow("qzt curto: dois registros")
            << QByteArray("\"QZT\";\"N\";\"D\"") << QList<uint16_t>{0x0100, 0x0004};
        QTest::newRow("poligono fechado")
            << QByteArray(pol + "-25.1,-49.1;-25.2,-49.2;-25.1,-49.1") << QList<uint16_t>{0x2000};
        QTest::newRow("poligono poucas")
            << QByteArray(pol + "-25.1,-49.1;-25.2,-49.2") << QList<uint16_t>{0x0020};
        QTest::newRow("cedilha") << QByteArray("\"CIR\";\"Ma\xe7\xe3\";\"D\";9;-25.5,-49.5")
                                 << QList<uint16_t>{0x0002};
        QTest::newRow("nome 256") << QByteArray("\"CIR\";\"" + QByteArray(256, 'a')
                                                + "\";\"D\";9;-25.5,-49.5")
                                  << QList<uint16_t>{0x0001};
        // Faults add up: the empty name gives 0x0040 and the unquoted description 0x0200, hence
        // 0x0240.
        QTest::newRow("aspas vazias e sem aspas")
            << QByteArray("\"CIR\";\"\";D;9;-25.5,-49.5") << QList<uint16_t>{0x0040 | 0x0200};
        QTest::newRow("aspas no meio")
            << QByteArray("\"CIR\";\"A\"B\";\"D\";9;-25.5,-49.5") << QList<uint16_t>{0x0400};
        QTest::newRow("cir de quatro campos")
            << QByteArray("\"CIR\";\"A\";\"D\";9") << QList<uint16_t>{0x0100};
        QTest::newRow("cir de seis campos")
            << QByteArray(cir + "9;-25.5,-49.5;x") << QList<uint16_t>{0x0100};
        QTest::newRow("BOM") << QByteArray("\xef\xbb\xbf" + CIR_BOM) << QList<uint16_t>{0x0100};
        QTest::newRow("minusculas")
            << QByteArray("\"cir\";\"A\";\"D\";9;-25.5,-49.5") << QList<uint16_t>{0x0100};
        // Bytes 93 and 94 are the curved quotes of Windows-1252, accepted like straight ones. The
        // literals are split because a hex escape takes every hex digit after it, and would
        // swallow the C, A or D that follows.
        QTest::newRow("aspas curvas") << QByteArray("\x93"
                                                    "CIR\x94;\x93"
                                                    "A\x94;\x93"
                                                    "D\x94;9;-25.5,-49.5")
                                      << QList<uint16_t>{0};
        // A line holding one blank is not an empty line: it gives two malformed-line records,
        // whereas the empty lines of the next row give none.
        QTest::newRow("so brancos") << QByteArray(" \n") << QList<uint16_t>{0x0100, 0x0100};
        QTest::newRow("linhas vazias") << QByteArray("\r\n\n\r\n") << QList<uint16_t>{};
    }

    // The return value must agree with the flags: true as soon as one record has a bit set. That
    // holds only while no name clashes with the store; nomeExistenteSemAspas covers the clash.
    void verificacoes()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QList<uint16_t>, flags);
        QList<stAreaImportacao> lista = ler(conteudo);
        const bool inconsistente = verificar(lista, m_conf.get());
        QCOMPARE(flagsDe(lista), flags);
        bool algum = false;
        for (uint16_t f : flags)
            algum = algum || f != 0;
        QCOMPARE(inconsistente, algum);
    }

    void mensagens_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("raio") << QByteArray("\"CIR\";\"A\";\"D\";70000;-25.5,-49.5")
                              << u("Área com o raio fora do range [1m a 65km]. Favor corrigir.");
        QTest::newRow("ponto") << QByteArray("\"CIR\";\"A\";\"D\";9;-25.5,-49")
                               << u("Casas decimais das coordenadas das áreas sem separação de "
                                    "ponto. Favor corrigir.");
        QTest::newRow("BOM") << QByteArray("\xef\xbb\xbf" + CIR_BOM)
                             << u("Área fora do padrão. Favor corrigir.");
        QTest::newRow("latitude duas vezes, uma mensagem")
            << QByteArray("\"POL\";\"A\";\"D\";86.5,1.5;87.5,2.5;1.5,3.5")
            << u("Latitude de área fora do range de -85 a +85. Favor corrigir.");
    }

    void mensagens()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, mensagem);
        QList<stAreaImportacao> lista = ler(conteudo);
        QVERIFY(verificar(lista, m_conf.get()));
        QCOMPARE(frmImpAreaInconsistencias::textoInconsistencias(lista.at(0).inconsistencias),
                 mensagem);
    }

    void linhasEmBrancoNaoContam()
    {
        const QList<stAreaImportacao> lista
            = ler("\"CIR\";\"A\";\"D\";9;-25.5,-49.5\r\n\r\n\"CIR\";\"B\";\"D\";9;-25.5,-49.5\r\n");
        QCOMPARE(lista.size(), 2);
        // The second record stands on the third line of the text but is numbered 1: numbers start
        // at 0 and pass over the empty line.
        QCOMPARE(lista.at(1).linha, 1u);
    }

    // Lines of one blank, two malformed-line records each: the read stops with the line that
    // takes the records past the cap, the lines numbered on from one to the next.
    void registrosLimitados_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("registros");
        QTest::addColumn<bool>("excede");
        // Two records per line, so half the cap in lines fills it exactly; this needs an even
        // MAXIMO_REGISTROS.
        QTest::newRow("no limite") << MAXIMO_REGISTROS / 2 << MAXIMO_REGISTROS << false;
        // A short line makes two records: the read stops with the line that passes the cap.
        QTest::newRow("um a mais") << MAXIMO_REGISTROS / 2 + 1 << MAXIMO_REGISTROS + 2 << true;
        // 512 KiB of short lines made 524,288 records.
        QTest::newRow("512 KiB") << int(TAMANHO_MAXIMO / 2) << MAXIMO_REGISTROS + 2 << true;
    }

    void registrosLimitados()
    {
        QFETCH(int, linhas);
        QFETCH(int, registros);
        QFETCH(bool, excede);
        const QList<stAreaImportacao> lista = ler(QByteArray(" \n").repeated(linhas));
        QCOMPARE(lista.size(), registros);
        QCOMPARE(excedeLimite(lista), excede);
        QCOMPARE(lista.last().linha, uint32_t((registros - 1) / 2));
    }

    void descricaoLongaCortada()
    {
        QList<stAreaImportacao> lista
            = ler("\"CIR\";\"A\";\"" + QByteArray(298, 'd') + "\";9;-25.5,-49.5");
        // With its two quotes the description is 300 characters long, and cut to 257 it loses the
        // closing one. Either outcome is accepted for that: no inconsistency, or the missing-quote
        // bit 0x0200 alone.
        QVERIFY(!verificar(lista, m_conf.get()) || lista.at(0).inconsistencias == 0x0200);
        QCOMPARE(lista.at(0).descricao.size(), 257);
    }

    void nomeExistenteSemAspas()
    {
        m_conf->inserirAreaCircular(31, QStringLiteral("A"), QStringLiteral("d"), -25.0, -49.0, 10,
                                    QStringLiteral("op"), QStringLiteral("2024-01-01 10:00:00"), 0,
                                    0);
        QList<stAreaImportacao> lista = ler("\"CIR\";\"A\";\"D\";9;-25.5,-49.5");
        // For a name already in the store verificar answers true yet sets no bit, so a caller
        // cannot find the clash from the flags alone. The quotes must be gone from the name even
        // so.
        QVERIFY(verificar(lista, m_conf.get()));
        QCOMPARE(lista.at(0).inconsistencias, uint16_t(0));
        QCOMPARE(lista.at(0).nome, QStringLiteral("A"));
    }

    // An empty list and a single value count as not equal: there must be two values before a
    // repeat can be reported.
    void valoresIguaisPrecisaDeDois()
    {
        QVERIFY(!valoresIguais({}));
        QVERIFY(!valoresIguais({1.0}));
        QVERIFY(valoresIguais({1.0, 1.0}));
        QVERIFY(!valoresIguais({1.0, 2.0}));
    }

    void arquivosVazioEGrande_data()
    {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("vazio") << 0 << u("O arquivo selecionado é vazio!");
        QTest::newRow("524289")
            << 524289 << u("O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!");
    }

    void arquivosVazioEGrande()
    {
        QFETCH(int, tamanho);
        QFETCH(QString, mensagem);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("areas.txt"));
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(QByteArray(tamanho, 'x'));
        // Closing writes out the buffered bytes, so that importarArquivo finds the file at its
        // full size.
        arquivo.close();
        FrmCadAreaOnline registro(nullptr, m_conf.get());
        QSignalSpy envios(&registro, &FrmCadAreaOnline::inserirAtualizarAreaCircular);
        RespondedorDialogos respondedor;
        respondedor.responder(u("Cadastro de Áreas"), QStringLiteral("OK"));
        registro.importarArquivo(caminho);
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto, mensagem);
        QCOMPARE(envios.count(), 0);
    }
};

// The class is declared in a .cpp, so its moc output has to be included here, after the
// declaration.
VELTO_REGISTRAR_TESTE(TesteImportacaoAreas)

#include "tst_importacaoareas.moc"
