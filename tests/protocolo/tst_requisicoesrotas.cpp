/*
 * Checks the packets of the route requests and of the embedded routes. A route's points travel in
 * two forms: the calls ending in 2 append raw records of 532 bytes after the counted block, while
 * the others nest the points as an array inside a parameter. The helpers at the top build both
 * forms by hand, and casos() combines them into expected packets that pacotes() checks by index.
 * The remaining slots test names that are cut or converted, and the exact sizes at which a request
 * stops leaving. init() and cleanup() surround each row.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "suporte/executor.h"

#include <QTest>

namespace tst_requisicoesrotas {

namespace {

using CasoRota = ClienteRequisicoes::Caso;

// Longitude comes before latitude here, as in the constructor of ponto. Swapping the two would
// still compile, since both are doubles.
ponto pontoRota(const QString &nome, uint32_t raio, double longitude, double latitude)
{
    ponto p(longitude, latitude);
    p.setNome(nome);
    p.setRaio(raio);
    return p;
}

// The raw record of the point "Abc", radius 10, longitude -46.5, latitude -23.25.
QByteArray registroAbc()
{
    // The name fills a fixed field of 512 bytes, here 3 letters and 509 zeros. With 4 bytes of
    // radius and two doubles the record is 512 + 4 + 16 = 532 bytes, and it carries no ids or
    // lengths.
    return hexa("41 62 63") + QByteArray(509, '\0') + hexa("0A 00 00 00")
           + hexa("00 00 00 00 00 40 47 C0") + hexa("00 00 00 00 00 40 37 C0");
}

// The point "Abc", radius 10, latitude -23.25, longitude -46.5 as an array element "sUdd":
// 36 bytes.
QByteArray elementoAbc()
{
    // An element is a small block of its own: the count 04, then ids starting again at 0. Its size
    // is 1 + 6 + 7 + 11 + 11 = 36. Latitude comes first, the reverse of the raw record.
    return hexa("04 00 03 00 41 62 63 01 04 00 0A 00 00 00 02 08 00 00 00 00 00 00 40 37 C0"
                " 03 08 00 00 00 00 00 00 40 47 C0");
}

// An array of elements: tag 01 00, a count of 2 bytes, the count, the elements.
QByteArray arrayDe(const QList<QByteArray> &elementos)
{
    // The elements must come already encoded, each with its own count. The head takes 6 bytes, so
    // an empty list still gives 01 00 02 00 00 00.
    QByteArray array = hexa("01 00 02 00");
    array.append(char(elementos.size() & 0xFF)).append(char(elementos.size() >> 8));
    for (const QByteArray &e : elementos)
        array += e;
    return array;
}

// One 'x' parameter: id, length of 2 bytes, the array.
QByteArray parametroArray(uint8_t id, const QByteArray &array)
{
    // The length is written low byte first and keeps 16 bits, so the array may not pass 65535
    // bytes. One point gives 6 + 36 = 42, written 2A 00.
    QByteArray p(1, char(id));
    p.append(char(array.size() & 0xFF)).append(char(array.size() >> 8));
    return p + array;
}

// Every request of the family under ticket 7: C, code, ticket, the block, then any records.
const QList<CasoRota> &casos()
{
    // Codes above 255 show that the code takes two bytes, low one first: 0A 01 is 266 and CF 01 is
    // 463.
    static const QList<CasoRota> lista{
        {"getRotas", [](tcpClient &c, QObject *s) { c.getRotas(s); },
         hexa("43 1A 00 07 00 01 00 00 00"), QVariant()},
        {"excluirRota 7", [](tcpClient &c, QObject *s) { c.excluirRota(s, 7); },
         hexa("43 19 00 07 00 01 00 04 00 07 00 00 00"), QVariantList{7u}},
        {"getPontosRota: editar fica no registro",
         [](tcpClient &c, QObject *s) { c.getPontosRota(s, 9, true); },
         hexa("43 1B 00 07 00 01 00 04 00 09 00 00 00"), QVariantList{9u, true}},
        {"trocarRotaVeiculoOperacao",
         [](tcpClient &c, QObject *s) { c.trocarRotaVeiculoOperacao(s, 1234, 9); },
         hexa("43 0A 01 07 00 02 00 04 00 D2 04 00 00 01 04 00 09 00 00 00"), QVariant(1234u)},
        {"inserirRota2 sem pontos: comprimento 0 e nada depois",
         [](tcpClient &c, QObject *s) { c.inserirRota2(s, QStringLiteral("R"), 50, {}, false); },
         hexa("43 0C 01 07 00 04 00 01 00 52 01 04 00 32 00 00 00 02 01 00 00"
              " 03 04 00 00 00 00 00"),
         QVariant()},
        {"inserirRota2 com um ponto: 532 bytes, longitude antes da latitude",
         [](tcpClient &c, QObject *s) {
             // The counted block ends with parameter 3, the size of what follows it: 14 02 is 532,
             // one record. The flag true is the single byte at id 2.
             c.inserirRota2(s, QStringLiteral("R"), 50,
                            {pontoRota(QStringLiteral("Abc"), 10, -46.5, -23.25)}, true);
         },
         hexa("43 0C 01 07 00 04 00 01 00 52 01 04 00 32 00 00 00 02 01 00 01"
              " 03 04 00 14 02 00 00")
             + registroAbc(),
         QVariant()},
        {"inserirRota2 com dois pontos: 2 x 532",
         [](tcpClient &c, QObject *s) {
             // The records follow each other with nothing between them, and the size covers both:
             // 28 04 is 1064.
             c.inserirRota2(s, QStringLiteral("R"), 50,
                            {pontoRota(QStringLiteral("Abc"), 10, -46.5, -23.25),
                             pontoRota(QStringLiteral("Abc"), 10, -46.5, -23.25)},
                            false);
         },
         hexa("43 0C 01 07 00 04 00 01 00 52 01 04 00 32 00 00 00 02 01 00 00"
              " 03 04 00 28 04 00 00")
             + registroAbc() + registroAbc(),
         QVariant()},
        {"atualizarRota2 com um ponto",
         [](tcpClient &c, QObject *s) {
             c.atualizarRota2(s, 9, QStringLiteral("R"), 50,
                              {pontoRota(QStringLiteral("Abc"), 10, -46.5, -23.25)});
         },
         hexa("43 0B 01 07 00 04 00 04 00 09 00 00 00 01 01 00 52 02 04 00 32 00 00 00"
              " 03 04 00 14 02 00 00")
             + registroAbc(),
         QVariant()},
        {"inserirRota: pontos em array, latitude antes da longitude",
         [](tcpClient &c, QObject *s) {
             // Without the flag the code is 0x17 and the points are parameter 2. Being inside the
             // block, they count towards the packet's length.
             c.inserirRota(s, QStringLiteral("R"), 50,
                           {pontoRota(QStringLiteral("Abc"), 10, -46.5, -23.25)});
         },
         hexa("43 17 00 07 00 03 00 01 00 52 01 04 00 32 00 00 00")
             + parametroArray(2, arrayDe({elementoAbc()})),
         QVariant()},
        {"inserirRota sem pontos: array vazio",
         [](tcpClient &c, QObject *s) { c.inserirRota(s, QStringLiteral("R"), 50, {}); },
         hexa("43 17 00 07 00 03 00 01 00 52 01 04 00 32 00 00 00 02 06 00 01 00 02 00 00 00"),
         QVariant()},
        {"inserirRota forçada: 110 com o sinal antes dos pontos",
         [](tcpClient &c, QObject *s) {
             // Passing the flag, true or false, changes the request: the code becomes 0x6E, the
             // flag takes id 2 and the array moves to id 3. Two points make an array of 6 + 2 * 36
             // = 78 bytes.
             c.inserirRota(s, QStringLiteral("R"), 50,
                           {pontoRota(QStringLiteral("Abc"), 10, -46.5, -23.25),
                            pontoRota(QStringLiteral("Abc"), 10, -46.5, -23.25)},
                           true);
         },
         hexa("43 6E 00 07 00 04 00 01 00 52 01 04 00 32 00 00 00 02 01 00 01")
             + parametroArray(3, arrayDe({elementoAbc(), elementoAbc()})),
         QVariant()},
        {"inserirRota não forçada",
         [](tcpClient &c, QObject *s) { c.inserirRota(s, QStringLiteral("R"), 50, {}, false); },
         hexa("43 6E 00 07 00 04 00 01 00 52 01 04 00 32 00 00 00 02 01 00 00"
              " 03 06 00 01 00 02 00 00 00"),
         QVariant()},
        {"atualizarRota: id, nome, raio, pontos em array",
         [](tcpClient &c, QObject *s) {
             c.atualizarRota(s, 9, QStringLiteral("R"), 50,
                             {pontoRota(QStringLiteral("Abc"), 10, -46.5, -23.25)});
         },
         hexa("43 18 00 07 00 04 00 04 00 09 00 00 00 01 01 00 52 02 04 00 32 00 00 00")
             + parametroArray(3, arrayDe({elementoAbc()})),
         QVariant()},
        {"getRotasEmbarcadas todas", [](tcpClient &c, QObject *s) { c.getRotasEmbarcadas(s, 0); },
         hexa("43 CC 01 07 00 01 00 04 00 00 00 00 00"), QVariant(0u)},
        {"delRotasEmbarcadas", [](tcpClient &c, QObject *s) { c.delRotasEmbarcadas(s, 5); },
         hexa("43 CD 01 07 00 01 00 04 00 05 00 00 00"), QVariant(5u)},
        {"setRotasEmbarcadas: o nome sai como veio",
         [](tcpClient &c, QObject *s) {
             // The rest of the buffer is zero, and the name goes out up to the first zero: two
             // bytes, with E1 unchanged.
             char nome[512] = "R\xE1";
             c.setRotasEmbarcadas(s, 0, nome, 100, 3, 1);
         },
         hexa("43 CE 01 07 00 05 00 04 00 00 00 00 00 01 02 00 52 E1 02 04 00 64 00 00 00"
              " 03 01 00 03 04 01 00 01"),
         QVariant(0u)},
        {"embarcarRota de dois veículos",
         [](tcpClient &c, QObject *s) {
             c.embarcarRota(s, 4, {5, 6});
         },
         hexa("43 CF 01 07 00 02 00 04 00 04 00 00 00 01 16 00 01 00 02 00 02 00"
              " 01 00 04 00 05 00 00 00 01 00 04 00 06 00 00 00"),
         QVariant()},
        {"desembarcarRota sem veículos: array vazio",
         [](tcpClient &c, QObject *s) { c.desembarcarRota(s, 4, {}); },
         hexa("43 D0 01 07 00 02 00 04 00 04 00 00 00 01 06 00 01 00 02 00 00 00"), QVariant()},
    };
    return lista;
}

} // namespace

// The request builders of the routes and embedded routes: the bytes they send, what they
// record with their tickets, and the requests too long for the 16-bit packet length.
class TesteRequisicoesRotas : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    void nomeDoPontoCortadoEm512();
    void nomeForaDoLatin1VaiComoInterrogacao();
    void pacoteDe65535SaiDe65536Nao();
    void pontosEmArrayAteOPacote_data();
    void pontosEmArrayAteOPacote();
    void veiculosAlemDoPacoteNaoSaem();
};

void TesteRequisicoesRotas::init()
{
    iniciarCliente();
}

void TesteRequisicoesRotas::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesRotas::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesRotas::pacotes()
{
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

void TesteRequisicoesRotas::nomeDoPontoCortadoEm512()
{
    const QString nome(600, QLatin1Char('n'));
    m_cliente->inserirRota2(this, QStringLiteral("R"), 50, {pontoRota(nome, 1, 2.0, 3.0)}, false);
    // 5 + 1 + 4 + 7 + 4 + 7: prefix, count, name, radius, flag and size. The record starts right
    // after.
    const int cabecalho = 28;
    const QByteArray recebido = m_par->receber(cabecalho + 532);
    QCOMPARE(recebido.size(), cabecalho + 532);
    QCOMPARE(recebido.mid(cabecalho, 512), QByteArray(512, 'n'));
    // The name fills its field with no closing zero, and the radius must still sit at offset 512,
    // untouched by the 88 letters cut off.
    QCOMPARE(comoHexa(recebido.mid(cabecalho + 512, 4)), comoHexa(hexa("01 00 00 00")));
}

void TesteRequisicoesRotas::nomeForaDoLatin1VaiComoInterrogacao()
{
    m_cliente->atualizarRota2(this, 9, QStringLiteral("\u03A9"), 50,
                              {pontoRota(QStringLiteral("\u03A9"), 1, 2.0, 3.0)});
    const int cabecalho = 31;
    const QByteArray recebido = m_par->receber(cabecalho + 532);
    QCOMPARE(recebido.size(), cabecalho + 532);
    QCOMPARE(recebido.mid(16, 1), QByteArray("?"));
    // The length 2 is given because the literal contains a zero byte. The omega must become a
    // single question mark, with the field's padding right behind it.
    QCOMPARE(recebido.mid(cabecalho, 2), QByteArray("?\0", 2));
}

void TesteRequisicoesRotas::pacoteDe65535SaiDe65536Nao()
{
    // "sUuU" with a name of L bytes makes a packet of 27 + L bytes.
    m_cliente->inserirRota2(this, QString(65509, QLatin1Char('r')), 50, {}, false);
    // 27 + 65509 = 65536, which no longer fits in 16 bits.
    verificarNadaEnviado(0, this);

    m_cliente->inserirRota2(this, QString(65508, QLatin1Char('r')), 50, {}, false);
    const QByteArray recebido = m_par->receber(65535);
    QCOMPARE(recebido.size(), 65535);
    // E4 FF is 65508, the length of the longest name that leaves with these parameters, and 72 is
    // its first letter.
    QCOMPARE(comoHexa(recebido.left(10)), comoHexa(hexa("43 0C 01 01 00 04 00 E4 FF 72")));
    QCOMPARE(comoHexa(recebido.right(7)), comoHexa(hexa("03 04 00 00 00 00 00")));
}

void TesteRequisicoesRotas::pontosEmArrayAteOPacote_data()
{
    QTest::addColumn<int>("pontos");
    QTest::addColumn<bool>("sai");
    // atualizarRota with the name "R": 27 bytes, the array's 6, then 36 per point.
    QTest::newRow("1819 pontos: 65517 bytes") << 1819 << true;
    // 33 + 36 * 1820 = 65553 bytes. The array, 65526, still fits its own length, so the packet's
    // limit is what refuses it.
    QTest::newRow("1820 passam do pacote") << 1820 << false;
    // Now the array itself has 6 + 36 * 1821 = 65562 bytes. Cut to 16 bits its length would read
    // 26, so this size needs a refusal of its own.
    QTest::newRow("1821 passam do array") << 1821 << false;
}

void TesteRequisicoesRotas::pontosEmArrayAteOPacote()
{
    QFETCH(int, pontos);
    QFETCH(bool, sai);
    QList<ponto> lista;
    for (int i = 0; i < pontos; ++i)
        lista.append(pontoRota(QStringLiteral("Abc"), 10, -46.5, -23.25));
    m_cliente->atualizarRota(this, 9, QStringLiteral("R"), 50, lista);
    if (!sai) {
        verificarNadaEnviado(0, this);
        return;
    }
    const int tamanho = 27 + 6 + 36 * pontos;
    const QByteArray recebido = m_par->receber(tamanho);
    QCOMPARE(recebido.size(), tamanho);
    QCOMPARE(comoHexa(recebido.right(36)), comoHexa(elementoAbc()));
}

void TesteRequisicoesRotas::veiculosAlemDoPacoteNaoSaem()
{
    QList<uint32_t> veiculos;
    for (uint32_t i = 1; i <= 8190; ++i)
        veiculos.append(i);
    // 22 + 8 * 8190 = 65542 bytes, over the limit, though the array alone would fit.
    m_cliente->embarcarRota(this, 4, veiculos);
    verificarNadaEnviado(0, this);

    veiculos.removeLast();
    // Removing a vehicle carries its route id too, so both calls share the 22 bytes of overhead.
    // With 8189 vehicles the packet has 65534 bytes; one more would add 8.
    m_cliente->desembarcarRota(this, 4, veiculos);
    const QByteArray recebido = m_par->receber(22 + 8 * 8189);
    QCOMPARE(recebido.size(), 22 + 8 * 8189);
    QCOMPARE(comoHexa(recebido.left(5)), comoHexa(hexa("43 D0 01 01 00")));
    QCOMPARE(comoHexa(recebido.right(4)), comoHexa(hexa("FD 1F 00 00")));
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesRotas)

} // namespace tst_requisicoesrotas

#include "tst_requisicoesrotas.moc"
