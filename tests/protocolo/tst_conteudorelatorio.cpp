/*
 * Exercises the unpacking of compressed report content and the reading of what comes out, with no
 * server involved. The unpacking cases compress known bytes, pass them on with an announced size
 * and a cancel flag, and compare the verdict and the bytes delivered. The position cases feed a
 * reader in pieces, tell it that the content has ended, and only then look at what it gathered.
 * The page cases work on plain bytes. The cases share no state, so they can run in any order.
 */
#include "protocolo/conteudorelatorio.h"
#include "protocolo/downloadrelatorio.h"
#include "suporte/executor.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace tst_conteudorelatorio {

namespace {

using Desfecho = ConteudoRelatorio::Desfecho;

// Several pieces of unpacking: a content whose bytes tell where each came from.
QByteArray variado(int tamanho)
{
    // The array starts with undefined bytes, which is fine only because the loop below writes
    // every one of them.
    QByteArray bytes(tamanho, Qt::Uninitialized);
    // By itself i * 31 repeats every 256 bytes, so pieces whose size is a multiple of 256 would
    // look alike and a swapped or repeated piece would pass. Adding i / 4093 shifts the pattern by
    // one every 4093 bytes: byte 0 is 0, while byte 4096 is 1.
    for (int i = 0; i < tamanho; ++i)
        bytes[i] = char((i * 31 + i / 4093) & 0xFF);
    return bytes;
}

// The position lines as the store would get them: date|latitude|longitude.
QStringList emTexto(const QVector<ConteudoRelatorio::Posicao> &posicoes)
{
    // Text makes a failed comparison readable and needs no equality operator on the position type.
    // A coordinate read from an empty field shows as 0, so the line ";;" becomes "|0|0".
    QStringList linhas;
    for (const ConteudoRelatorio::Posicao &p : posicoes)
        linhas.append(QStringLiteral("%1|%2|%3").arg(p.data).arg(p.latitude).arg(p.longitude));
    return linhas;
}

} // namespace

// A downloaded report's content as the worker unpacks it: into one array, a piece at a time or
// into a file, whole or not at all; and position lines read from the pieces wherever they cut.
class TesteConteudoRelatorio : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first, as the source of rows for the slot of the same
    // name, which then runs once per row.
    void descompactar_data();
    void descompactar();
    void canceladoNaoDescompacta();
    void destinoQueRecusaPara();
    void gravarNoArquivo();
    void posicoesEmQualquerCorte_data();
    void posicoesEmQualquerCorte();
    void linhaLongaDemaisNaoEPosicao();
    void posicoesAlemDoLimiteSoContadas();
    void paginas_data();
    void paginas();
};

void TesteConteudoRelatorio::descompactar_data()
{
    QTest::addColumn<QByteArray>("comprimido");
    QTest::addColumn<uint32_t>("tamanho");
    QTest::addColumn<bool>("integro");
    // Three whole pieces and 17 bytes more, so that the last piece is a short one and a fourth
    // call is needed.
    const QByteArray grande = variado(3 * ConteudoRelatorio::PEDACO + 17);
    const QByteArray valido = comprimirRelatorio(grande);
    QByteArray trocado = valido;
    // A zlib stream ends with its checksum, so changing the last byte leaves the packed data
    // intact and spoils just the check. The XOR with a value other than zero guarantees that the
    // byte does change.
    trocado[trocado.size() - 1] = char(trocado.at(trocado.size() - 1) ^ 0x55);
    const uint32_t tamanho = uint32_t(grande.size());
    QTest::newRow("várias partes") << valido << tamanho << true;
    // The stream marks its own end: what follows it in the array does not count against the
    // report.
    QTest::newRow("bytes depois do fim do fluxo") << valido + "resto" << tamanho << true;
    // Empty content still compresses to a stream with a beginning and an end, so it is intact at
    // size 0. The last row, with no bytes at all, announces the same size and is refused.
    QTest::newRow("vazio") << comprimirRelatorio(QByteArray()) << 0u << true;
    // The announced size has to match exactly: one byte off in either direction condemns a stream
    // that is sound in itself.
    QTest::newRow("um byte a mais que o anunciado") << valido << tamanho - 1 << false;
    QTest::newRow("um byte a menos que o anunciado") << valido << tamanho + 1 << false;
    QTest::newRow("anunciado vazio") << valido << 0u << false;
    QTest::newRow("fluxo cortado") << valido.left(valido.size() / 2) << tamanho << false;
    QTest::newRow("soma de verificação errada") << trocado << tamanho << false;
    QTest::newRow("lixo") << QByteArray("nada de zlib aqui") << 300u << false;
    QTest::newRow("nada") << QByteArray() << 0u << false;
}

// Into one array or a piece at a time, the same bytes, and the same verdict.
void TesteConteudoRelatorio::descompactar()
{
    QFETCH(QByteArray, comprimido);
    QFETCH(uint32_t, tamanho);
    QFETCH(bool, integro);
    const std::atomic_bool cancelado(false);

    ConteudoRelatorio::Descompactado inteiro;
    const QByteArray conteudo
        = ConteudoRelatorio::descompactarInteiro(comprimido, tamanho, cancelado, &inteiro);
    // The rows say only whether the content is intact, not which failure to expect. The comparison
    // of the two verdicts further down is what ties the kind of failure in one way of unpacking to
    // the other.
    QCOMPARE(inteiro.desfecho == Desfecho::Integro, integro);

    QByteArray juntos;
    int pedacos = 0;
    int maior = 0;
    const ConteudoRelatorio::Descompactado porPedacos = ConteudoRelatorio::descompactar(
        comprimido, tamanho, cancelado, nullptr, [&](const char *dados, int n) {
            maior = qMax(maior, n);
            juntos.append(dados, n);
            ++pedacos;
            return true;
        });
    QCOMPARE(porPedacos.desfecho, inteiro.desfecho);
    QVERIFY(maior <= ConteudoRelatorio::PEDACO);
    // A report that fails gives an empty array, even when part of it had been unpacked. The pieces
    // gathered in juntos are not compared here, since a destination may have received some before
    // the failure showed.
    if (!integro) {
        QVERIFY(conteudo.isEmpty());
        return;
    }
    QCOMPARE(uint32_t(conteudo.size()), tamanho);
    // The byte just past the end must be a zero, so that the content can also be read as a C
    // string. Reading at index size() is allowed for a QByteArray.
    QCOMPARE(conteudo.constData()[conteudo.size()], '\0');
    QCOMPARE(juntos, conteudo);
    // Division rounded up: three pieces and 17 bytes make 4 calls, and an empty report makes
    // (PEDACO - 1) / PEDACO = 0, so its destination is not called at all.
    QCOMPARE(pedacos, int((tamanho + ConteudoRelatorio::PEDACO - 1) / ConteudoRelatorio::PEDACO));
}

void TesteConteudoRelatorio::canceladoNaoDescompacta()
{
    const QByteArray conteudo = variado(ConteudoRelatorio::PEDACO * 2);
    const std::atomic_bool cancelado(true);
    int pedacos = 0;
    // The destination accepts whatever it gets, so a count of zero can come only from the flag,
    // which was set before the call.
    const ConteudoRelatorio::Descompactado resultado = ConteudoRelatorio::descompactar(
        comprimirRelatorio(conteudo), uint32_t(conteudo.size()), cancelado, nullptr,
        [&pedacos](const char *, int) { return ++pedacos > 0; });
    QCOMPARE(resultado.desfecho, Desfecho::Cancelado);
    QCOMPARE(pedacos, 0);
}

// A destination that refuses a piece stops the unpacking there.
void TesteConteudoRelatorio::destinoQueRecusaPara()
{
    const QByteArray conteudo = variado(ConteudoRelatorio::PEDACO * 3);
    const std::atomic_bool cancelado(false);
    int pedacos = 0;
    // The first call returns 1 < 2 and accepts; the second returns 2 < 2 and refuses, with a third
    // piece still to come.
    const ConteudoRelatorio::Descompactado resultado = ConteudoRelatorio::descompactar(
        comprimirRelatorio(conteudo), uint32_t(conteudo.size()), cancelado, nullptr,
        [&pedacos](const char *, int) { return ++pedacos < 2; });
    QCOMPARE(resultado.desfecho, Desfecho::FalhaDestino);
    QCOMPARE(pedacos, 2);
    // The refused piece counts as produced: the figure tells what was unpacked, not what the
    // destination accepted.
    QCOMPARE(resultado.produzidos, quint64(2 * ConteudoRelatorio::PEDACO));
}

void TesteConteudoRelatorio::gravarNoArquivo()
{
    QTemporaryDir pasta;
    const QByteArray conteudo = variado(ConteudoRelatorio::PEDACO + 5);
    const std::atomic_bool cancelado(false);
    QFile arquivo(pasta.filePath(QStringLiteral("relatorio.csv")));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    QString erro;
    QCOMPARE(ConteudoRelatorio::gravar(arquivo, comprimirRelatorio(conteudo),
                                       uint32_t(conteudo.size()), cancelado, &erro)
                 .desfecho,
             Desfecho::Integro);
    // The file is opened by the caller but closed by gravar(). The reopening for reading below
    // depends on it, because QFile refuses to open a file that is already open.
    QVERIFY(!arquivo.isOpen());
    QVERIFY(erro.isEmpty());
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QCOMPARE(arquivo.readAll(), conteudo);

    // A device that takes the bytes into its buffer and fails them when flushed.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QFile cheio(QStringLiteral("/dev/full"));
    // Opening this device succeeds, and five bytes fit in the file's buffer, so a verdict taken
    // before the flush would wrongly be Integro.
    QVERIFY(cheio.open(QIODevice::WriteOnly));
    QCOMPARE(
        ConteudoRelatorio::gravar(cheio, comprimirRelatorio("pouco"), 5, cancelado, &erro).desfecho,
        Desfecho::FalhaDestino);
    QVERIFY(!erro.isEmpty());
}

void TesteConteudoRelatorio::posicoesEmQualquerCorte_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("esperadas");
    // The next two columns are the number of lines without a position and the number of the first
    // such line, counted from 1 with the header and blank lines included; 0 means there was none.
    // In the row of blank and short lines, the header, three blank lines and then "-23.5;-46.6"
    // give 5.
    QTest::addColumn<int>("semPosicao");
    QTest::addColumn<int>("primeiraSemPosicao");
    QTest::newRow("cabeçalho só") << QByteArray("latitude;longitude;data") << QStringList() << 0
                                  << 0;
    // The second position has five fields: those after the third are ignored. It also has no line
    // end.
    QTest::newRow("cabeçalho com posições")
        << QByteArray("latitude;longitude;data\n-25.43;-49.27;2024/03/05 14:30:00\n"
                      "-22.9;-43.2;2024/03/06 23:15:00;80;ignorado")
        << QStringList{"2024/03/05 14:30:00|-25.43|-49.27", "2024/03/06 23:15:00|-22.9|-43.2"} << 0
        << 0;
    // Blanks of Latin-1 (a no-break space among them) make no line; a line of two fields has
    // no position; a carriage return stays in the last field, as the line was sent.
    QTest::newRow("linhas vazias e curtas")
        << QByteArray("cab\n\n  \t \n\xA0\r\n-23.5;-46.6\n1;2;3\r\n;;\n")
        << QStringList{"3\r|1|2", "|0|0"} << 1 << 5;
    // The first line is taken as the header whatever it holds, so a lone line that looks like a
    // position gives none.
    QTest::newRow("sem cabeçalho só uma linha") << QByteArray("-1;-2;3") << QStringList() << 0 << 0;
    QTest::newRow("a linha depois do último fim")
        << QByteArray("cab\n1;2;3\n4;5;6") << QStringList{"3|1|2", "6|4|5"} << 0 << 0;
}

// The pieces of unpacking cut lines anywhere: every cut reads the same positions.
void TesteConteudoRelatorio::posicoesEmQualquerCorte()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, esperadas);
    QFETCH(int, semPosicao);
    QFETCH(int, primeiraSemPosicao);
    // Both ends are included, so the reader also gets an empty piece, first at cut 0 and last at
    // the full size.
    for (int corte = 0; corte <= conteudo.size(); ++corte) {
        ConteudoRelatorio::LeitorPosicoes leitor(100);
        leitor.ler(conteudo.constData(), corte);
        leitor.ler(conteudo.constData() + corte, conteudo.size() - corte);
        // The last line may have no line end, and the reader learns that it is complete only from
        // this call. Without it the row "4;5;6" would lose its position.
        leitor.concluir();
        QCOMPARE(emTexto(leitor.posicoes), esperadas);
        QCOMPARE(leitor.semPosicao, semPosicao);
        QCOMPARE(leitor.primeiraSemPosicao, primeiraSemPosicao);
    }
    const std::atomic_bool cancelado(false);
    ConteudoRelatorio::Descompactado desfecho;
    const ConteudoRelatorio::LeitorPosicoes lidas = ConteudoRelatorio::lerPosicoes(
        comprimirRelatorio(conteudo), uint32_t(conteudo.size()), cancelado, 100, &desfecho);
    QCOMPARE(desfecho.desfecho, Desfecho::Integro);
    QCOMPARE(emTexto(lidas.posicoes), esperadas);
}

// A line that would be held whole however long is no position, in one piece or in many.
void TesteConteudoRelatorio::linhaLongaDemaisNaoEPosicao()
{
    // Apart from its length the line is a valid position, so only the limit can reject it. With
    // "1;2;" in front it is four characters over, line end aside.
    const QByteArray longa
        = "1;2;" + QByteArray(ConteudoRelatorio::LIMITE_LINHA_POSICAO, 'x') + "\n";
    const QByteArray conteudo = "cab\n" + longa + "7;8;9\n5;6;" + QByteArray(16, 'x');
    // One byte at a time, the long line builds up over many calls; in a single piece it is there
    // whole from the start. Both must reject it and then pick up again at the next line.
    for (const int pedaco : {1, 100, conteudo.size()}) {
        ConteudoRelatorio::LeitorPosicoes leitor(100);
        for (int i = 0; i < conteudo.size(); i += pedaco)
            leitor.ler(conteudo.constData() + i, qMin(pedaco, conteudo.size() - i));
        leitor.concluir();
        QCOMPARE(emTexto(leitor.posicoes), (QStringList{"9|7|8", QString(16, 'x') + "|5|6"}));
        QCOMPARE(leitor.semPosicao, 1);
        QCOMPARE(leitor.primeiraSemPosicao, 2);
    }
}

void TesteConteudoRelatorio::posicoesAlemDoLimiteSoContadas()
{
    QByteArray conteudo = "latitude;longitude;data\n";
    for (int i = 0; i < 7; ++i)
        conteudo += QByteArray::number(i) + ";0;d\n";
    ConteudoRelatorio::LeitorPosicoes leitor(5);
    leitor.ler(conteudo.constData(), conteudo.size());
    leitor.concluir();
    QCOMPARE(leitor.posicoes.size(), 5);
    // Latitudes run from 0 to 6, so the fifth and last one kept is 4: the reader keeps the first
    // positions and counts the remaining 7 - 5 = 2.
    QCOMPARE(leitor.posicoes.last().latitude, 4.0);
    QCOMPARE(leitor.alemDoLimite, 2);
}

void TesteConteudoRelatorio::paginas_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("total");
    // The index where the first page ends: that of the first zero, or the size of the content when
    // there is none.
    QTest::addColumn<int>("fimPrimeira");
    QTest::newRow("vazio") << QByteArray() << 0 << 0;
    QTest::newRow("uma sem zero") << QByteArray("abc") << 1 << 3;
    // A length of 4 takes in the literal's own terminator, so the content ends with a zero, which
    // closes the page and opens no other.
    QTest::newRow("uma com zero") << QByteArray("abc", 4) << 1 << 3;
    QTest::newRow("duas") << QByteArray("a\0bc", 4) << 2 << 1;
    // Each zero closes an empty page, which makes three, the first of them ending at index 0.
    QTest::newRow("só zeros") << QByteArray(3, '\0') << 3 << 0;
}

// Pages between zeros, none after a last zero: as the report window counts and finds them.
void TesteConteudoRelatorio::paginas()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(int, total);
    QFETCH(int, fimPrimeira);
    const ConteudoRelatorio::Paginas paginas = ConteudoRelatorio::paginas(conteudo);
    QCOMPARE(paginas.total, total);
    QCOMPARE(paginas.fimPrimeira, fimPrimeira);
}

VELTO_REGISTRAR_TESTE(TesteConteudoRelatorio)

} // namespace tst_conteudorelatorio

#include "tst_conteudorelatorio.moc"
