/*
 * Checks the bytes that the polygon, circular and online area calls send, the arguments they keep
 * with the ticket, and the sizes at which they stop sending. casos() holds complete packets, which
 * h() assembles from hex pieces and ready-made doubles where needed; vertices() makes polygons of
 * a chosen size for the limit rows. Vertices travel in two ways: inserirArea appends them raw
 * behind its packet, while the other polygon calls pack them into an array parameter, which is why
 * their limits differ. Two more slots look closely at a single inserirArea call.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QTest>

namespace tst_requisicoesareas {

namespace {

using CasoRequisicao = ClienteRequisicoes::Caso;

// Doubles as they travel, little-endian.
const char *const MENOS_46_5 = "00 00 00 00 00 40 47 C0";
// The coordinates used here are exact binary fractions, so they can be compared byte for byte.
// -23.25 is half of -46.5, so the two patterns differ only in the exponent, 37 against 47.
const char *const MENOS_23_25 = "00 00 00 00 00 40 37 C0";
const char *const UM = "00 00 00 00 00 00 F0 3F";
const char *const DOIS = "00 00 00 00 00 00 00 40";
const char *const MEIO = "00 00 00 00 00 00 E0 3F";
const char *const MENOS_UM = "00 00 00 00 00 00 F0 BF";

// Joins the pieces in order, so that a double's constant can stand between literal bytes.
QByteArray h(std::initializer_list<const char *> partes)
{
    QByteArray bytes;
    for (const char *parte : partes)
        bytes += hexa(parte);
    return bytes;
}

// ponto takes the longitude first.
const QList<ponto> TRES_VERTICES{ponto(-46.5, -23.25), ponto(1.0, 2.0), ponto(0.5, -1.0)};

// The points are all equal because the limit rows depend on their number alone; 0 gives an empty
// list.
QList<ponto> vertices(int quantidade)
{
    QList<ponto> lista;
    for (int i = 0; i < quantidade; ++i)
        lista.append(ponto(1.0, 2.0));
    return lista;
}

// Every request of the family under ticket 7: C, code, ticket, the block, then any raw tail.
const QList<CasoRequisicao> &casos()
{
    // The last member tells an empty QVariant from an empty list: getAreas keeps the first,
    // getAreaMinima the second.
    static const QList<CasoRequisicao> lista{
        {"getAreas", [](tcpClient &c, QObject *s) { c.getAreas(s); },
         hexa("43 9A 01 07 00 01 00 00 00"), QVariant()},
        {"getAreaCircular", [](tcpClient &c, QObject *s) { c.getAreaCircular(s); },
         hexa("43 9B 01 07 00 01 00 00 00"), QVariant()},
        {"autenticacaoAreaOnline: guarda a lista vazia",
         [](tcpClient &c, QObject *s) { c.autenticacaoAreaOnline(s); },
         hexa("43 9D 01 07 00 01 00 00 00"), QVariantList()},
        {"getAreaMinima: guarda a lista vazia",
         [](tcpClient &c, QObject *s) { c.getAreaMinima(s); }, hexa("43 C9 01 07 00 01 00 00 00"),
         QVariantList()},
        {"excluirArea 7", [](tcpClient &c, QObject *s) { c.excluirArea(s, 7); },
         hexa("43 22 00 07 00 01 00 04 00 07 00 00 00"), QVariantList{7u}},
        {"getPontosArea 9", [](tcpClient &c, QObject *s) { c.getPontosArea(s, 9); },
         hexa("43 24 00 07 00 01 00 04 00 09 00 00 00"), QVariantList{9u}},
        {"excluirAreaCircular 5", [](tcpClient &c, QObject *s) { c.excluirAreaCircular(s, 5); },
         hexa("43 9C 01 07 00 01 00 04 00 05 00 00 00"), QVariantList{5u}},
        {"inserirArea com 3 vértices: 48 bytes, longitude antes da latitude",
         [](tcpClient &c, QObject *s) {
             // Parameter 3 holds the byte length of the tail, 3 vertices of 16 bytes = 48 = 0x30,
             // and the vertices follow outside the four counted parameters. The accented letter of
             // the name is one Latin-1 byte, E9, so the name's length is 2.
             c.inserirArea(s, QStringLiteral("A\u00E9"), TRES_VERTICES, true, 2);
         },
         h({"43 20 00 07 00 04 00 02 00 41 E9 01 01 00 01 02 04 00 02 00 00 00",
            "03 04 00 30 00 00 00", MENOS_46_5, MENOS_23_25, UM, DOIS, MEIO, MENOS_UM}),
         QVariant()},
        {"inserirArea sem vértices: comprimento 0 e nada depois",
         [](tcpClient &c, QObject *s) { c.inserirArea(s, QStringLiteral("A"), {}, false, 0); },
         hexa("43 20 00 07 00 04 00 01 00 41 01 01 00 00 02 04 00 00 00 00 00"
              " 03 04 00 00 00 00 00"),
         QVariant()},
        {"atualizarArea: vértices em array, latitude no id 0",
         [](tcpClient &c, QObject *s) {
             // The array takes 0x34 = 52 bytes: a head of 6 that ends in the element count 2, and
             // two elements of 23. An element is its field count 02, then latitude and longitude,
             // each with index, length and 8 bytes (1 + 11 + 11). The 3 in parameter 3 is the last
             // argument, not a number of vertices.
             c.atualizarArea(s, 9, QStringLiteral("B"), TRES_VERTICES.mid(0, 2), true, 3);
         },
         h({"43 21 00 07 00 05 00 04 00 09 00 00 00 01 01 00 42 02 01 00 01",
            "03 04 00 03 00 00 00 04 34 00 01 00 02 00 02 00", "02 00 08 00", MENOS_23_25,
            "01 08 00", MENOS_46_5, "02 00 08 00", DOIS, "01 08 00", UM}),
         QVariant()},
        {"inserirAtualizarAreaComDescricao",
         [](tcpClient &c, QObject *s) {
             // Here the array comes before the flag and the last number, the reverse of
             // atualizarArea. One vertex makes it 6 + 23 = 29 bytes, 1D.
             c.inserirAtualizarAreaComDescricao(s, 0, QStringLiteral("C"), QStringLiteral("Desc"),
                                                {ponto(1.0, 2.0)}, false, 1);
         },
         h({"43 A0 01 07 00 06 00 04 00 00 00 00 00 01 01 00 43 02 04 00 44 65 73 63",
            "03 1D 00 01 00 02 00 01 00 02 00 08 00", DOIS, "01 08 00", UM,
            "04 01 00 00 05 04 00 01 00 00 00"}),
         QVariant()},
        {"inserirAtualizarAreaCircular: guarda os oito argumentos",
         [](tcpClient &c, QObject *s) {
             // The record keeps the name as the QString given, while the packet has its Latin-1
             // bytes, 43 ED. The whole numbers are expected as unsigned.
             c.inserirAtualizarAreaCircular(s, 4, QStringLiteral("C\u00ED"), QStringLiteral("D"),
                                            -23.25, -46.5, 300, true, 2);
         },
         h({"43 A1 01 07 00 08 00 04 00 04 00 00 00 01 02 00 43 ED 02 01 00 44 03 08 00",
            MENOS_23_25, "04 08 00", MENOS_46_5,
            "05 04 00 2C 01 00 00 06 01 00 01 07 04 00 02 00 00 00"}),
         QVariantList{4u, QStringLiteral("C\u00ED"), QStringLiteral("D"), -23.25, -46.5, 300u, true,
                      2u}},
    };
    return lista;
}

} // namespace

// The request builders of the polygon, circular and online areas: the bytes they send, what
// they record with their tickets, and the requests that a 16-bit packet cannot carry.
class TesteRequisicoesAreas : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init() { iniciarCliente(); }
    void cleanup() { encerrarCliente(); }

    void pacotes_data();
    void pacotes();
    void verticesSaemNaMesmaChamada();
    void nomeForaDoLatin1VaiComoInterrogacao();
    void limitesDoPacote_data();
    void limitesDoPacote();
};

void TesteRequisicoesAreas::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesAreas::pacotes()
{
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

// The raw vertices leave with their packet, before the builder returns: every byte is handed
// over in that call, to the socket or to Qt's buffer for it, and the peer gets what the socket
// took without the client's event loop running.
void TesteRequisicoesAreas::verticesSaemNaMesmaChamada()
{
    constexpr qint64 TOTAL = 28 + 48;
    m_cliente->inserirArea(this, QStringLiteral("A"), TRES_VERTICES, false, 0);
    // Read straight after the call. From here on only the peer's socket is waited on, so this
    // share stays fixed while the peer's grows towards the total.
    const qint64 noBuffer = m_cliente->bytesToWrite();
    QTcpSocket *par = m_par->socket();
    // A timeout ends the loop too; the comparison below then fails and shows how many bytes did
    // turn up.
    while (noBuffer + par->bytesAvailable() < TOTAL && par->waitForReadyRead(ESPERA_MS)) {
    }
    QCOMPARE(noBuffer + par->bytesAvailable(), TOTAL);
}

void TesteRequisicoesAreas::nomeForaDoLatin1VaiComoInterrogacao()
{
    m_cliente->inserirArea(this, QStringLiteral("\u03A9"), {}, false, 0);
    const QByteArray recebido = m_par->receber(28);
    // Omega has no Latin-1 code, so a single ? stands in for it and the length stays 1. The name
    // starts at offset 9, after 5 of header, the count, and 3 of index and length.
    QCOMPARE(recebido.mid(9, 1), QByteArray("?"));
}

void TesteRequisicoesAreas::limitesDoPacote_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("vertices");
    // Bytes expected at the peer; 0 marks a row whose request must be refused.
    QTest::addColumn<int>("tamanho");
    // inserirArea: 28 bytes with the name "A", then 16 per vertex; up to 4096 vertices, the
    // most an answer can hand back.
    QTest::newRow("32: 4096 vértices saem") << 32 << 4096 << 28 + 65536;
    QTest::newRow("32: 4097 não") << 32 << 4097 << 0;
    // atualizarArea: 37 bytes, then 23 per vertex, within 65535.
    QTest::newRow("33: 2847 vértices saem") << 33 << 2847 << 37 + 23 * 2847;
    // 37 + 23 * 2847 is 65518, and one vertex more makes 65541, past 65535. The array itself, 6 +
    // 23 * 2848 = 65510, still fits its parameter.
    QTest::newRow("33: 2848 passam do pacote") << 33 << 2848 << 0;
    // Now the array alone is too long: 6 + 23 * 2850 is 65556.
    QTest::newRow("33: 2850 passam do array") << 33 << 2850 << 0;
    // inserirAtualizarAreaComDescricao with an empty description: 40, then 23 per vertex.
    QTest::newRow("416: 2847 vértices saem") << 416 << 2847 << 40 + 23 * 2847;
    QTest::newRow("416: 2848 passam do pacote") << 416 << 2848 << 0;
    // inserirArea's own packet: 27 bytes and the name.
    QTest::newRow("32: nome de 65508 sai") << 320 << 65508 << 27 + 65508;
    // 320 is no request code but the way into the switch's default branch, where the vertices
    // column gives the length of the name. 27 + 65508 is exactly 65535, so one letter more must be
    // refused.
    QTest::newRow("32: nome de 65509 não") << 320 << 65509 << 0;
}

void TesteRequisicoesAreas::limitesDoPacote()
{
    QFETCH(int, caso);
    QFETCH(int, vertices);
    QFETCH(int, tamanho);
    switch (caso) {
    case 32:
        // Qualified because QFETCH declares a local named vertices, which hides the function.
        m_cliente->inserirArea(this, QStringLiteral("A"), tst_requisicoesareas::vertices(vertices),
                               false, 0);
        break;
    case 33:
        m_cliente->atualizarArea(this, 9, QStringLiteral("A"),
                                 tst_requisicoesareas::vertices(vertices), false, 0);
        break;
    case 416:
        m_cliente->inserirAtualizarAreaComDescricao(this, 0, QStringLiteral("A"), QString(),
                                                    tst_requisicoesareas::vertices(vertices), false,
                                                    0);
        break;
    default:
        m_cliente->inserirArea(this, QString(vertices, QLatin1Char('a')), {}, false, 0);
    }
    if (tamanho == 0) {
        verificarNadaEnviado(0, this);
        return;
    }
    const QByteArray recebido = m_par->receber(tamanho);
    QCOMPARE(recebido.size(), tamanho);
    QCOMPARE(uint8_t(recebido.at(0)), uint8_t('C'));
    m_par->tomar();
    // Nothing more may follow the packet just received, which used up the first ticket.
    verificarNadaEnviado(1, this);
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesAreas)

} // namespace tst_requisicoesareas

#include "tst_requisicoesareas.moc"
