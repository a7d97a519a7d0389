/*
 * Tests the byte format of parameter blocks and arrays in both directions. A block is an optional
 * count byte followed by values, each made of a one-byte id, a little-endian 16-bit length and its
 * bytes. An array starts with a one-value block holding the element count, and its elements
 * follow. Encoding cases mostly run the codec while the data tables are built, then compare the
 * result with literal hex. Decoding cases feed literal bytes to the parser or the array reader and
 * check the stored values, the consumed length and the limits.
 */
#include "comum/sdebug.h"
#include "protocolo/bytes.h"
#include "protocolo/codecparametros.h"
#include "protocolo/leitorarray.h"
#include "protocolo/montadorarray.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QTest>

#include <cstdio>
#include <vector>

namespace tst_codecparametros {

namespace {

// A send area with a guard pattern, so a write past the block shows.
struct area
{
    // The size must stay in step with the capacities given to the codec: 256 from the start of the
    // area, or 251 when a block starts after the 5-byte header.
    std::vector<uint8_t> bytes = std::vector<uint8_t>(256, 0xCC);
    uint8_t *dados() { return bytes.data(); }
    // Copies the bytes, so the result outlives the area. A negative n would make QByteArray search
    // for a terminating zero instead of taking a length.
    QByteArray primeiros(int n) const
    {
        return QByteArray(reinterpret_cast<const char *>(bytes.data()), n);
    }
};

// Encodes one block in a fresh area. A refusal becomes the text "erro", which keeps the negative
// length away from primeiros() and shows up as a mismatch against an expected hex row.
QByteArray bloco(const char *formato, std::initializer_list<valorParametro> valores,
                 bool contar = true)
{
    area a;
    const int32_t n = codecParametros::montar_parametros(formato, a.dados(), 256, contar, valores);
    return n < 0 ? QByteArray("erro") : a.primeiros(n);
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data, so the two names
// must change together. Q_OBJECT inside a .cpp file is what makes the .moc include at the end
// necessary.
class TesteCodecParametros : public QObject
{
    Q_OBJECT

private slots:
    void pacotesDeExemplo_data();
    void pacotesDeExemplo();
    void letras_data();
    void letras();
    void blocoQueNaoCabeNaoEscreveNada_data();
    void blocoQueNaoCabeNaoEscreveNada();
    void leituraDeBloco_data();
    void leituraDeBloco();
    void valorMaiorQueODestinoECortado();
    void blocoTruncadoNaoPassaDoFim();
    void valoresDeCadaTamanho_data();
    void valoresDeCadaTamanho();
    void cabecalhoDeArray_data();
    void cabecalhoDeArray();
    void arrayVazioNaoAvisa();
    void elementoQuePassaDoChunk();
    void arrayIdaEVolta();
    void arrayQueNaoCabeERecusado();
};

// The packets are built here, while the table is filled, and the test slot only compares them. To
// step through an encoding, stop in this method.
void TesteCodecParametros::pacotesDeExemplo_data()
{
    QTest::addColumn<QByteArray>("obtido");
    QTest::addColumn<QByteArray>("esperado");

    {
        area a;
        // The header takes 5 bytes: the letter, then 129 as 81 00 and the ticket 7 as 07 00, low
        // byte first.
        codecParametros::montar_cabecalho(a.dados(), 'C', 129, 7);
        // The returned length covers the block alone, so the packet is 5 + n bytes. Here n is 8:
        // one count byte, three bytes of id and length, and four of value.
        const int32_t n = codecParametros::montar_parametros("U", a.dados() + 5, 251, true,
                                                             {{uint32_t(1000), 0}});
        QTest::newRow("grupos de comandos, ticket 7")
            << a.primeiros(5 + n) << hexa("43 81 00 07 00 01 00 04 00 E8 03 00 00");
    }
    {
        area a;
        codecParametros::montar_cabecalho(a.dados(), 'K', 0, 0x0102);
        // A value with no bytes still counts and keeps its id and length, so this block is 01 01
        // 00 00 with n equal to 4.
        const int32_t n = codecParametros::montar_parametros("0", a.dados() + 5, 251, true,
                                                             {valorParametro::vazio(0)});
        QTest::newRow("keep-alive") << a.primeiros(5 + n) << hexa("4B 00 00 02 01 01 00 00 00");
    }
    {
        area a;
        // Unlike montar_parametros, this call writes header and block together and returns the
        // whole length: 5 + 4 + 32 = 41 bytes, where 32 is the 20 00 in front of the text.
        const int32_t n = codecParametros::montar_nack(
            a.dados(), 256, 2, 0x0010, QStringLiteral("Erro na quantidade de parametros"));
        QTest::newRow("recusa do evento 2")
            << a.primeiros(n)
            << hexa("4E 02 00 10 00 01 00 20 00") + QByteArray("Erro na quantidade de parametros");
    }
    {
        area a;
        // An acceptance is the bare 5-byte header, without even the count byte of an empty block.
        QTest::newRow("aceite de evento")
            << a.primeiros(static_cast<int>(codecParametros::montar_ack(a.dados(), 6, 0xBEEF)))
            << hexa("41 06 00 EF BE");
    }
    {
        montadorArray m;
        m.adicionar_elemento("U", {{uint32_t(10), 0}});
        m.adicionar_elemento("U", {{uint32_t(11), 0}});
        // The total is 22 bytes: 6 for the header, whose last two bytes hold the element count 2,
        // and 8 for each element, which is a full block with its own count byte.
        const int32_t n = m.finalizar_array();
        const QByteArray array
            = hexa("01 00 02 00 02 00 01 00 04 00 0A 00 00 00 01 00 04 00 0B 00 00 00");
        QTest::newRow("array de dois elementos")
            << QByteArray(reinterpret_cast<const char *>(m.dados()), n) << array;
        // The finished array travels as an ordinary "x" value: id 1, length 16 00 for its 22
        // bytes, then the same bytes as in the row above.
        QTest::newRow("bloco Ux com o array") << bloco("Ux", {{uint32_t(2), 0}, m.comoParametro(1)})
                                              << hexa("02 00 04 00 02 00 00 00 01 16 00") + array;
    }
    // The unknown letter takes no value from the list and adds nothing to the count byte. If it
    // used up a value, the second U would have none left.
    QTest::newRow("letra desconhecida não conta")
        << bloco("U?U", {{uint32_t(1), 0}, {uint32_t(2), 1}})
        << bloco("UU", {{uint32_t(1), 0}, {uint32_t(2), 1}});
    // A null QString is written as a counted value of length zero, not skipped.
    QTest::newRow("texto vazio") << bloco("s", {{QString(), 3}}) << hexa("01 03 00 00");
    QTest::newRow("sem contagem") << bloco("u", {{uint8_t(9), 0}}, false) << hexa("00 01 00 09");
    QTest::newRow("bloco vazio") << bloco("", {}) << hexa("00");
}

void TesteCodecParametros::pacotesDeExemplo()
{
    QFETCH(QByteArray, obtido);
    QFETCH(QByteArray, esperado);
    QCOMPARE(comoHexa(obtido), comoHexa(esperado));
}

// Encodes one value per format letter, to pin down width, byte order and sign. Negative numbers go
// out in two's complement, so int8_t(-2) gives the same byte FE as uint8_t(0xFE).
void TesteCodecParametros::letras_data()
{
    QTest::addColumn<QByteArray>("obtido");
    QTest::addColumn<QByteArray>("esperado");

    QTest::newRow("u") << bloco("u", {{uint8_t(0xFE), 1}}) << hexa("01 01 01 00 FE");
    QTest::newRow("c") << bloco("c", {{int8_t(-2), 1}}) << hexa("01 01 01 00 FE");
    QTest::newRow("H") << bloco("H", {{uint16_t(0xABCD), 0}}) << hexa("01 00 02 00 CD AB");
    QTest::newRow("h") << bloco("h", {{int16_t(-2), 0}}) << hexa("01 00 02 00 FE FF");
    QTest::newRow("U") << bloco("U", {{uint32_t(0x01020304), 0}})
                       << hexa("01 00 04 00 04 03 02 01");
    QTest::newRow("i") << bloco("i", {{int32_t(-1), 0}}) << hexa("01 00 04 00 FF FF FF FF");
    QTest::newRow("L") << bloco("L", {{uint64_t(0x0102030405060708ULL), 0}})
                       << hexa("01 00 08 00 08 07 06 05 04 03 02 01");
    QTest::newRow("d") << bloco("d", {{1.5, 0}}) << hexa("01 00 08 00 00 00 00 00 00 00 F8 3F");
    // Text takes one byte per character: "ação" has length 4, where UTF-8 would need 6.
    QTest::newRow("s latin-1") << bloco("s", {{QStringLiteral("ação"), 2}})
                               << hexa("01 02 04 00 61 E7 E3 6F");
    // The array has five bytes, but "s" ends at the first zero, so length and content cover just
    // "ab".
    QTest::newRow("s para no zero")
        << bloco("s", {{QByteArray("ab\0cd", 5), 0}}) << hexa("01 00 02 00 61 62");
    // The leading zero shows that "x" goes by the given length and does not stop at a zero as "s"
    // does.
    const uint8_t bytes[] = {0x00, 0xFF, 0x10};
    QTest::newRow("x") << bloco("x", {{bytes, 4, 3}}) << hexa("01 04 03 00 00 FF 10");
    QTest::newRow("0") << bloco("0", {valorParametro::vazio(7)}) << hexa("01 07 00 00");
}

void TesteCodecParametros::letras()
{
    QFETCH(QByteArray, obtido);
    QFETCH(QByteArray, esperado);
    QCOMPARE(comoHexa(obtido), comoHexa(esperado));
}

// Each row makes montar_parametros refuse for a different reason: the block is larger than the
// destination, a length does not fit its field, or the format asks for more values than were
// given.
void TesteCodecParametros::blocoQueNaoCabeNaoEscreveNada_data()
{
    QTest::addColumn<QString>("formato");
    QTest::addColumn<uint32_t>("capacidade");
    QTest::addColumn<uint32_t>("tamanhoX");

    // Two U values need 1 + 2 * (3 + 4) = 15 bytes, so 14 is one short.
    QTest::newRow("um byte a menos") << "UU" << uint32_t(14) << uint32_t(0);
    // The destination has room to spare. The refusal comes from the 16-bit length field, which
    // ends at 65535.
    QTest::newRow("valor de 65536 bytes") << "x" << uint32_t(70000) << uint32_t(65536);
    // Three letters meet the two values passed by the test, and 100 bytes would be enough for all
    // three.
    QTest::newRow("valores a menos") << "UUU" << uint32_t(100) << uint32_t(0);
}

void TesteCodecParametros::blocoQueNaoCabeNaoEscreveNada()
{
    QFETCH(QString, formato);
    QFETCH(uint32_t, capacidade);
    QFETCH(uint32_t, tamanhoX);

    std::vector<uint8_t> destino(capacidade, 0xCC);
    std::vector<uint8_t> grande(tamanhoX + 1, 0x55);
    const QByteArray letras = formato.toLatin1();
    int32_t n;
    if (tamanhoX > 0)
        n = codecParametros::montar_parametros(letras.constData(), destino.data(), capacidade, true,
                                               {{grande.data(), 0, tamanhoX}});
    else
        n = codecParametros::montar_parametros(letras.constData(), destino.data(), capacidade, true,
                                               {{uint32_t(1), 0}, {uint32_t(2), 1}});
    QCOMPARE(n, -1);
    // The first value would have fitted in the UU and UUU rows, so an untouched destination shows
    // that a refusal leaves no partial block behind.
    for (uint8_t b : destino)
        QCOMPARE(b, uint8_t(0xCC));

    // The exact fit is accepted.
    if (formato == QLatin1String("UU")) {
        std::vector<uint8_t> justo(15, 0xCC);
        QCOMPARE(codecParametros::montar_parametros("UU", justo.data(), 15, true,
                                                    {{uint32_t(1), 0}, {uint32_t(2), 1}}),
                 15);
    }
}

// Ids choose the destination by index, and the walk over the destinations only moves forward. An
// id equal to the last one is stored again, a lower one is skipped, and one past the end drops all
// that follow. In each row the block is still consumed to its end and reported complete.
void TesteCodecParametros::leituraDeBloco_data()
{
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<int>("destinos");
    QTest::addColumn<int>("guardados");
    QTest::addColumn<QList<int>>("valores");

    // Destinations are 32-bit numbers preset to -1; the values list shows what each holds.
    QTest::newRow("bloco vazio") << hexa("00") << 3 << 0 << QList<int>{-1, -1, -1};
    QTest::newRow("ids 0 e 2 em três destinos")
        << hexa("02 00 04 00 0A 00 00 00 02 04 00 0C 00 00 00") << 3 << 2 << QList<int>{10, -1, 12};
    // Id 3 moves the walk to the last destination, so the later id 1 is passed over and its slot
    // keeps -1. Two values are stored out of three.
    QTest::newRow("ids 0, 3, 1 em quatro destinos")
        << hexa("03 00 04 00 0A 00 00 00 03 04 00 0D 00 00 00 01 04 00 0B 00 00 00") << 4 << 2
        << QList<int>{10, -1, -1, 13};
    QTest::newRow("sem destinos") << hexa("02 00 04 00 0A 00 00 00 01 04 00 0B 00 00 00") << 0 << 0
                                  << QList<int>{};
    QTest::newRow("id além dos destinos derruba o resto")
        << hexa("03 05 01 00 01 00 04 00 0A 00 00 00 01 04 00 0B 00 00 00") << 2 << 0
        << QList<int>{-1, -1};
    // Only the low byte is overwritten, and the other three keep FF from the preset -1, which
    // gives 0xFFFFFF07.
    QTest::newRow("valor curto guarda só seus bytes")
        << hexa("01 00 01 00 07") << 1 << 1 << QList<int>{int(0xFFFFFF07)};
    // The count is of stores, not of destinations filled: both values land in slot 1, the second
    // wins, and the result is 2.
    QTest::newRow("id repetido guarda de novo no mesmo destino")
        << hexa("02 01 04 00 0A 00 00 00 01 04 00 0B 00 00 00") << 3 << 2 << QList<int>{-1, 11, -1};
    QTest::newRow("primeiro id além do zero")
        << hexa("01 02 04 00 0C 00 00 00") << 3 << 1 << QList<int>{-1, -1, 12};
    // Id 1 is higher than the last stored id 0 and has a destination, yet it is dropped because id
    // 3 went past the end before it.
    QTest::newRow("depois de derrubar, nem o id seguinte volta")
        << hexa("03 00 04 00 0A 00 00 00 03 04 00 0D 00 00 00 01 04 00 0B 00 00 00") << 3 << 1
        << QList<int>{10, -1, -1};
    // Covers the highest id a single byte can hold, with 255 untouched slots before it.
    QList<int> ultimoDe256;
    for (int i = 0; i < 255; ++i)
        ultimoDe256 << -1;
    ultimoDe256 << 15;
    QTest::newRow("id 255 no último de 256 destinos")
        << hexa("01 FF 04 00 0F 00 00 00") << 256 << 1 << ultimoDe256;
}

void TesteCodecParametros::leituraDeBloco()
{
    QFETCH(QByteArray, entrada);
    QFETCH(int, destinos);
    QFETCH(int, guardados);
    QFETCH(QList<int>, valores);

    std::vector<int32_t> numeros(static_cast<size_t>(destinos), -1);
    std::vector<destinoParametro> lista;
    // The loop variable must be a reference, because each destination writes into the number it
    // was built from. For the same reason numeros must not be resized once lista is filled.
    for (auto &n : numeros)
        lista.emplace_back(n);
    uint32_t consumidos = 0;
    bool completo = false;
    const auto *inicio = reinterpret_cast<const uint8_t *>(entrada.constData());
    QCOMPARE(codecParametros::parser_buffer(inicio, inicio + entrada.size(), &consumidos,
                                            lista.data(), lista.size(), &completo),
             guardados);
    QCOMPARE(consumidos, uint32_t(entrada.size()));
    QVERIFY(completo);
    for (int i = 0; i < destinos; ++i)
        QCOMPARE(numeros[static_cast<size_t>(i)], valores.at(i));
}

// The result is 3 for four values: the empty destination takes nothing and is not counted, but its
// value is consumed so that id 3 is still read from the right place.
void TesteCodecParametros::valorMaiorQueODestinoECortado()
{
    // A 600-byte text into a 512-byte destination, a 6-byte value into a 16-bit number,
    // and an empty destination: each copy stays in bounds and every byte is consumed.
    QByteArray entrada = hexa("04 00 58 02") + QByteArray(600, 'a')
                         + hexa("01 06 00 01 02 03 04 05 06") + hexa("02 01 00 99")
                         + hexa("03 02 00 34 12");
    // guarda follows texto directly, so the first byte written past the 512 would change
    // guarda[0].
    struct
    {
        char texto[512];
        char guarda[8];
    } destino;
    std::memset(&destino, 0x7F, sizeof destino);
    uint16_t numero = 0;
    uint16_t ultimo = 0;
    const destinoParametro lista[] = {destino.texto, numero, {}, ultimo};
    uint32_t consumidos = 0;
    const auto *inicio = reinterpret_cast<const uint8_t *>(entrada.constData());
    QCOMPARE(codecParametros::parser_buffer(inicio, inicio + entrada.size(), &consumidos, lista, 4),
             3);
    QCOMPARE(consumidos, uint32_t(entrada.size()));
    // A text destination keeps its last byte for the zero, so 511 of the 600 characters are
    // stored.
    QCOMPARE(qstrlen(destino.texto), 511u);
    QCOMPARE(destino.guarda[0], char(0x7F));
    // The number takes the first two of the six bytes, 01 02, read low byte first.
    QCOMPARE(numero, uint16_t(0x0201));
    QCOMPARE(ultimo, uint16_t(0x1234));
}

// The second value announces 8 bytes and only 2 are left. It is not stored, even in part, the
// first value stays counted, and the rest of the input is reported as consumed.
void TesteCodecParametros::blocoTruncadoNaoPassaDoFim()
{
    const QByteArray entrada = hexa("02 00 04 00 0A 00 00 00 01 08 00 01 02");
    uint32_t a = 0, b = 0;
    const destinoParametro lista[] = {a, b};
    uint32_t consumidos = 0;
    // Preset to the opposite of the expected result, so the check proves that the parser wrote it.
    bool completo = true;
    const auto *inicio = reinterpret_cast<const uint8_t *>(entrada.constData());
    QCOMPARE(codecParametros::parser_buffer(inicio, inicio + entrada.size(), &consumidos, lista, 2,
                                            &completo),
             1);
    QVERIFY(!completo);
    QCOMPARE(consumidos, uint32_t(entrada.size()));
    QCOMPARE(b, 0u);
    // Empty input has not even a count byte. It yields 0 and sets consumidos back to 0 from the
    // previous call.
    QCOMPARE(codecParametros::parser_buffer(inicio, inicio, &consumidos, lista, 2), 0);
    QCOMPARE(consumidos, 0u);
}

void TesteCodecParametros::valoresDeCadaTamanho_data()
{
    QTest::addColumn<uint32_t>("capacidade");
    QTest::addColumn<bool>("texto");

    QTest::newRow("texto de 512") << uint32_t(512) << true;
    QTest::newRow("texto de 17") << uint32_t(17) << true;
    QTest::newRow("texto de 9") << uint32_t(9) << true;
    QTest::newRow("texto de 2") << uint32_t(2) << true;
    QTest::newRow("bytes de 33") << uint32_t(33) << false;
    QTest::newRow("bytes de 16") << uint32_t(16) << false;
    QTest::newRow("bytes de 3") << uint32_t(3) << false;
}

void TesteCodecParametros::valoresDeCadaTamanho()
{
    QFETCH(uint32_t, capacidade);
    QFETCH(bool, texto);

    // Every length from empty to past the longest short copy, each into a destination inside
    // a guarded area: exactly the bytes that fit change, a text gets its zero right after
    // them, and nothing else is touched.
    constexpr uint32_t GUARDA = 40;
    for (uint32_t tamanho = 0; tamanho <= 80; ++tamanho) {
        QByteArray entrada = hexa("01 00") + le16(static_cast<uint16_t>(tamanho));
        // The letters cycle through the alphabet, so a copy that is shifted or out of order shows,
        // and none of them equals the 0xCC fill.
        for (uint32_t i = 0; i < tamanho; ++i)
            entrada.append(char('A' + i % 26));
        std::vector<uint8_t> area(GUARDA + capacidade + GUARDA, 0xCC);
        const destinoParametro destino(area.data() + GUARDA, capacidade, texto);
        uint32_t consumidos = 0;
        const auto *inicio = reinterpret_cast<const uint8_t *>(entrada.constData());
        QCOMPARE(codecParametros::parser_buffer(inicio, inicio + entrada.size(), &consumidos,
                                                &destino, 1),
                 1);
        QCOMPARE(consumidos, uint32_t(entrada.size()));

        std::vector<uint8_t> esperado(area.size(), 0xCC);
        // A text gives up one byte for its zero. With capacity 17 and length 20, 16 bytes fit and
        // the zero lands at offset 16; with length 3 it lands at offset 3 and the rest stays 0xCC.
        const uint32_t cabem = qMin(tamanho, texto ? capacidade - 1 : capacidade);
        // The value starts after 4 bytes of input: count, id and the two length bytes.
        std::memcpy(esperado.data() + GUARDA, entrada.constData() + 4, cabem);
        if (texto)
            esperado[GUARDA + cabem] = 0;
        if (area != esperado)
            QFAIL(qPrintable(QStringLiteral("valor de %1 bytes").arg(tamanho)));
    }
}

// The first two bytes of the header are not checked. The count has the width given by the length
// field, up to 4 bytes, and a header that is too short or too wide reads as an empty array.
void TesteCodecParametros::cabecalhoDeArray_data()
{
    QTest::addColumn<QByteArray>("regiao");
    QTest::addColumn<int>("quantidade");

    QTest::newRow("contagem de 2 bytes") << hexa("01 00 02 00 03 00") << 3;
    QTest::newRow("contagem de 1 byte") << hexa("01 00 01 00 05") << 5;
    // The four bytes hold 65538, and the low 16 bits leave 2.
    QTest::newRow("contagem de 4 bytes corta em 16 bits") << hexa("01 00 04 00 02 00 01 00") << 2;
    QTest::newRow("contagem de 5 bytes é vazia") << hexa("01 00 05 00 01 00 00 00 00") << 0;
    QTest::newRow("contagem além da região") << hexa("01 00 02 00 03") << 0;
    QTest::newRow("menos de 4 bytes") << hexa("01 00 02") << 0;
    QTest::newRow("rótulo qualquer") << hexa("FF EE 02 00 01 00") << 1;
}

void TesteCodecParametros::cabecalhoDeArray()
{
    QFETCH(QByteArray, regiao);
    QFETCH(int, quantidade);
    leitorArray leitor;
    leitor.definirRegiao(reinterpret_cast<const uint8_t *>(regiao.constData()),
                         static_cast<uint32_t>(regiao.size()));
    QCOMPARE(int(leitor.get_array_count(0)), quantidade);
    // An offset at the very end of the region leaves no header to read, so the count is 0.
    QCOMPARE(int(leitor.get_array_count(static_cast<uint32_t>(regiao.size()))), 0);
}

// An array of size zero is a normal answer: the walk ends at once with -1 and logs no
// inconsistency.
void TesteCodecParametros::arrayVazioNaoAvisa()
{
    CapturaLog log;
    leitorArray leitor;
    const uint8_t buffer[4] = {};
    leitor.definirRegiao(buffer, 0);
    QCOMPARE(leitor.get_array_count(0), uint16_t(0));
    uint32_t v = 0;
    QCOMPARE(leitor.get_next_element({v}), -1);
    QVERIFY(!log.conteudo().contains("Array inconsistente"));
}

void TesteCodecParametros::elementoQuePassaDoChunk()
{
    CapturaLog log;
    // Two elements announced; the first claims a 9-byte value in a chunk that ends sooner.
    const QByteArray regiao = hexa("01 00 02 00 02 00 01 00 09 00 01 02 03");
    leitorArray leitor;
    leitor.definirRegiao(reinterpret_cast<const uint8_t *>(regiao.constData()),
                         static_cast<uint32_t>(regiao.size()));
    QCOMPARE(leitor.get_array_count(0), uint16_t(2));
    uint64_t v = 0;
    // The broken element returns 0 values and leaves v alone, which differs from the -1 that marks
    // the end of the walk. After it the reader stays inconsistent and gives -1, although a second
    // element was announced.
    QCOMPARE(leitor.get_next_element({v}), 0);
    QCOMPARE(v, uint64_t(0));
    QVERIFY(leitor.inconsistente());
    QCOMPARE(leitor.get_next_element({v}), -1);
    QVERIFY(log.conteudo().contains("Array inconsistente: elemento fora dos limites."));
}

void TesteCodecParametros::arrayIdaEVolta()
{
    montadorArray lido;
    lido.adicionar_elemento("Us", {{uint32_t(1), 0}, {QStringLiteral("Caminhão"), 1}});
    lido.adicionar_elemento("Us", {{uint32_t(2), 0}, {QStringLiteral("Ônibus"), 1}});
    QVERIFY(lido.finalizar_array() > 0);

    leitorArray leitor;
    leitor.definirRegiao(lido.dados(), lido.tamanho());
    QCOMPARE(leitor.get_array_count(0), uint16_t(2));

    // A request that builds an array while the answer is walked leaves the walk alone.
    uint32_t id = 0;
    char nome[32] = {};
    QCOMPARE(leitor.get_next_element({id, nome}), 2);
    QCOMPARE(id, 1u);
    QCOMPARE(QString::fromLatin1(nome), QStringLiteral("Caminhão"));

    montadorArray outro;
    outro.adicionar_elemento(
        "UUUU", {{uint32_t(9), 0}, {uint32_t(9), 1}, {uint32_t(9), 2}, {uint32_t(9), 3}});
    QVERIFY(outro.finalizar_array() > 0);

    // Clears the longer first name, so that none of its characters can pass for part of the
    // second.
    std::memset(nome, 0, sizeof nome);
    QCOMPARE(leitor.get_next_element({id, nome}), 2);
    QCOMPARE(id, 2u);
    QCOMPARE(QString::fromLatin1(nome), QStringLiteral("Ônibus"));
    QCOMPARE(leitor.get_next_element({id, nome}), -1);
    QVERIFY(!leitor.inconsistente());
}

void TesteCodecParametros::arrayQueNaoCabeERecusado()
{
    montadorArray m;
    const std::vector<uint8_t> grande(60000, 1);
    QVERIFY(m.adicionar_elemento("x", {{grande.data(), 0, 60000}}) > 0);
    // The first element takes 60004 bytes with its block framing and this one would take 6004,
    // which together pass 65535. The refusal sticks: finalizar_array fails too, until
    // iniciar_array starts over.
    QCOMPARE(m.adicionar_elemento("x", {{grande.data(), 0, 6000}}), -1);
    QCOMPARE(m.finalizar_array(), -1);
    QVERIFY(!m.valido());

    m.iniciar_array();
    QCOMPARE(m.adicionar_elemento_bruto(grande.data(), 60000), 60000);
    // Raw elements get no framing, so the sum is 6 + 60000 + 5530 = 65536, one byte over the
    // limit. With 5529 it is exactly 65535, the largest length that an "x" value can carry.
    QCOMPARE(m.adicionar_elemento_bruto(grande.data(), 5530), -1);
    m.iniciar_array();
    QCOMPARE(m.adicionar_elemento_bruto(grande.data(), 60000), 60000);
    QCOMPARE(m.adicionar_elemento_bruto(grande.data(), 5529), 5529);
    QCOMPARE(m.finalizar_array(), 65535);
}

VELTO_REGISTRAR_TESTE(TesteCodecParametros)

} // namespace tst_codecparametros

#include "tst_codecparametros.moc"
