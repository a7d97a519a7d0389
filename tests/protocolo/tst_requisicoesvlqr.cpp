/*
 * Compares the requests for VLQR and AVL layouts and forms with packets written out byte by byte,
 * along with what each one keeps under its ticket. One table drives the ordinary cases through
 * rows that hold an index into it, and a second one repeats the vehicle requests with vehicle 0.
 * The remaining tests work at the limits: 64 texts in an AVL layout and 65535 bytes in a packet,
 * where one byte more must stop the request. Each test starts its own client, so a request sent
 * directly by a test has ticket 0.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "suporte/executor.h"

#include <QTest>

namespace tst_requisicoesvlqr {

namespace {

using Caso = ClienteRequisicoes::Caso;

// Every request of the family under ticket 7: C, code, ticket, then the block.
const QList<Caso> &casos()
{
    // The last member is what stays with the ticket, and its shape differs by request:
    // insLayoutMacro keeps a list of one value, excluirLayoutMacro the bare value, getLayoutMacro
    // nothing. It need not mirror the bytes either: getDetalhesLayoutMacro keeps a name it never
    // sends.
    static const QList<Caso> lista{
        {"insLayoutMacro",
         [](tcpClient &c, QObject *s) {
             // The accented letter shows the encoding: it leaves as the single byte E9, as in
             // Latin-1, so the text has length 2. In UTF-8 it would be C3 A9 and the length 3.
             c.insLayoutMacro(s, 5, QStringLiteral("Ab"), QStringLiteral("x\u00E9"));
         },
         hexa("43 61 00 07 00 03 00 04 00 05 00 00 00 01 02 00 41 62 02 02 00 78 E9"),
         QVariantList{5u}},
        {"excluirLayoutMacro", [](tcpClient &c, QObject *s) { c.excluirLayoutMacro(s, 5); },
         hexa("43 62 00 07 00 01 00 04 00 05 00 00 00"), QVariant(5u)},
        {"getLayoutMacro", [](tcpClient &c, QObject *s) { c.getLayoutMacro(s); },
         hexa("43 63 00 07 00 01 00 00 00"), QVariant()},
        {"getDetalhesLayoutMacro: o nome fica no registro",
         [](tcpClient &c, QObject *s) { c.getDetalhesLayoutMacro(s, 5, QStringLiteral("Ab")); },
         hexa("43 64 00 07 00 01 00 04 00 05 00 00 00"), QVariantList{5u, QStringLiteral("Ab")}},
        {"embarcarLayoutMacro guarda o layout",
         [](tcpClient &c, QObject *s) { c.embarcarLayoutMacro(s, 1234, 5); },
         hexa("43 65 00 07 00 02 00 04 00 D2 04 00 00 01 04 00 05 00 00 00"), QVariant(5u)},
        {"enviarFormularioVLQR",
         [](tcpClient &c, QObject *s) { c.enviarFormularioVLQR(s, 1234, 5, QStringLiteral("Ok")); },
         hexa("43 66 00 07 00 03 00 04 00 D2 04 00 00 01 04 00 05 00 00 00 02 02 00 4F 6B"),
         QVariant(1234u)},
        {"getLayoutVLQRAtual", [](tcpClient &c, QObject *s) { c.getLayoutVLQRAtual(s, 1234); },
         hexa("43 67 00 07 00 01 00 04 00 D2 04 00 00"), QVariant(1234u)},
        {"desembarcarLayoutMacro",
         [](tcpClient &c, QObject *s) { c.desembarcarLayoutMacro(s, 1234); },
         hexa("43 68 00 07 00 01 00 04 00 D2 04 00 00"), QVariant(1234u)},
        {"getMensagensVLQR", [](tcpClient &c, QObject *s) { c.getMensagensVLQR(s); },
         hexa("43 71 00 07 00 01 00 00 00"), QVariant()},
        {"insLayoutAvl com dois textos",
         [](tcpClient &c, QObject *s) {
             // The array is 0x10 = 16 bytes: a 6-byte head ending in the element count 02 00, then
             // two elements of 5. Each element is a field count of 1, index 0, a two-byte length
             // and the letter.
             c.insLayoutAvl(s, 3, QStringLiteral("L"), {QStringLiteral("A"), QStringLiteral("B")});
         },
         hexa("43 73 00 07 00 03 00 04 00 03 00 00 00 01 01 00 4C 02 10 00"
              " 01 00 02 00 02 00 01 00 01 00 41 01 00 01 00 42"),
         QVariant()},
        {"insLayoutAvl sem textos: array de 0 elementos",
         [](tcpClient &c, QObject *s) { c.insLayoutAvl(s, 3, QStringLiteral("L"), {}); },
         hexa("43 73 00 07 00 03 00 04 00 03 00 00 00 01 01 00 4C 02 06 00 01 00 02 00 00 00"),
         QVariant()},
        {"delLayoutAvl", [](tcpClient &c, QObject *s) { c.delLayoutAvl(s, 3); },
         hexa("43 74 00 07 00 01 00 04 00 03 00 00 00"), QVariantList{3u}},
        {"getLayoutAvl", [](tcpClient &c, QObject *s) { c.getLayoutAvl(s); },
         hexa("43 75 00 07 00 01 00 00 00"), QVariant()},
        {"getDetalheLayoutAvl", [](tcpClient &c, QObject *s) { c.getDetalheLayoutAvl(s, 3); },
         hexa("43 76 00 07 00 01 00 04 00 03 00 00 00"), QVariantList{3u}},
        {"embarcarLayoutAvl não guarda nada",
         [](tcpClient &c, QObject *s) { c.embarcarLayoutAvl(s, 1234, 3); },
         hexa("43 77 00 07 00 02 00 04 00 D2 04 00 00 01 04 00 03 00 00 00"), QVariant()},
        {"desembarcarLayoutAvl", [](tcpClient &c, QObject *s) { c.desembarcarLayoutAvl(s, 1234); },
         hexa("43 78 00 07 00 01 00 04 00 D2 04 00 00"), QVariant(1234u)},
        {"getLayoutAtualAvl", [](tcpClient &c, QObject *s) { c.getLayoutAtualAvl(s, 1234); },
         hexa("43 79 00 07 00 01 00 04 00 D2 04 00 00"), QVariant(1234u)},
        {"enviarFormularioAvl: a posição do texto em 8 bits",
         [](tcpClient &c, QObject *s) { c.enviarFormularioAvl(s, 1234, 2); },
         hexa("43 7A 00 07 00 02 00 04 00 D2 04 00 00 01 01 00 02"), QVariant(1234u)},
    };
    return lista;
}

// The requests for a vehicle, each for vehicle 0: none may leave.
const QList<Caso> &pedidosVeiculoZero()
{
    // The rows are named by request code in decimal, so 101 is the 65 seen in casos(). Expected
    // bytes and kept value stay empty because veiculoZeroNadaSai() uses only the call. The other
    // arguments are ordinary values, which leaves the vehicle as the reason for refusal.
    static const QList<Caso> lista{
        {"101", [](tcpClient &c, QObject *s) { c.embarcarLayoutMacro(s, 0, 5); }, {}, {}},
        {"102", [](tcpClient &c, QObject *s) { c.enviarFormularioVLQR(s, 0, 5, "x"); }, {}, {}},
        {"103", [](tcpClient &c, QObject *s) { c.getLayoutVLQRAtual(s, 0); }, {}, {}},
        {"104", [](tcpClient &c, QObject *s) { c.desembarcarLayoutMacro(s, 0); }, {}, {}},
        {"119", [](tcpClient &c, QObject *s) { c.embarcarLayoutAvl(s, 0, 3); }, {}, {}},
        {"120", [](tcpClient &c, QObject *s) { c.desembarcarLayoutAvl(s, 0); }, {}, {}},
        {"121", [](tcpClient &c, QObject *s) { c.getLayoutAtualAvl(s, 0); }, {}, {}},
        {"122", [](tcpClient &c, QObject *s) { c.enviarFormularioAvl(s, 0, 1); }, {}, {}},
    };
    return lista;
}

} // namespace

// The request builders of the VLQR and AVL layouts and forms: the bytes they send, what they
// record with their tickets, and the requests that never leave.
class TesteRequisicoesVlqr : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    void layoutAvlLevaOsPrimeiros64Textos();
    void acimaDoPacoteNadaSai_data();
    void acimaDoPacoteNadaSai();
    void veiculoZeroNadaSai_data();
    void veiculoZeroNadaSai();
};

void TesteRequisicoesVlqr::init()
{
    // A new client for each data row keeps tickets and received bytes of one row out of the next.
    iniciarCliente();
}

void TesteRequisicoesVlqr::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesVlqr::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesVlqr::pacotes()
{
    // The index was taken from the same static list, so it must be looked up in casos() and not in
    // pedidosVeiculoZero().
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

// Texts "t00" to "t69": the array holds 64 elements of 7 bytes, "t00" to "t63".
void TesteRequisicoesVlqr::layoutAvlLevaOsPrimeiros64Textos()
{
    QStringList textos;
    QByteArray elementos;
    for (int i = 0; i < 70; ++i) {
        // Padding to two digits keeps every text at 3 bytes, so each element is 4 + 3 = 7 bytes
        // and the array length can be written as a constant below.
        const QByteArray texto = QByteArray("t") + QByteArray::number(i).rightJustified(2, '0');
        textos.append(QString::fromLatin1(texto));
        // All 70 texts go to the request, but only the first 64 are expected back.
        if (i < 64)
            elementos += hexa("01 00 03 00") + texto;
    }
    // C6 01 is 0x01C6 = 454, the 6-byte head plus 64 elements of 7 bytes, and 40 00 is the count
    // of 64. A change to the text width or to the limit alters both numbers.
    const QByteArray esperado = hexa("43 73 00 00 00 03 00 04 00 03 00 00 00 01 01 00 4C"
                                     " 02 C6 01 01 00 02 00 40 00")
                                + elementos;
    m_cliente->insLayoutAvl(this, 3, QStringLiteral("L"), textos);
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    // The remaining six texts must be dropped, not sent in a second packet. The 1 passed below
    // accounts for the request that has already left; tests where none left pass 0.
    m_par->tomar();
    verificarNadaEnviado(1, this);
}

void TesteRequisicoesVlqr::acimaDoPacoteNadaSai_data()
{
    // The values in each row below must follow this column order, and the names must match the
    // QFETCH calls in the test.
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<bool>("sai");
    // "Uss" with a one-byte name: 19 + 1 + L bytes; "UUs": 23 + L.
    QTest::newRow("97 de 65535 bytes sai") << 97 << 65515 << true;
    // 19 + 1 + 65516 = 65536, a single byte over the limit.
    QTest::newRow("97 de 65536 bytes não") << 97 << 65516 << false;
    // The text by itself still fits its 16-bit length, but the packet would be 65555 bytes, so
    // checking the field alone is not enough.
    QTest::newRow("97 com conteúdo de 65535 bytes não") << 97 << 65535 << false;
    QTest::newRow("102 de 65535 bytes sai") << 102 << 65512 << true;
    QTest::newRow("102 de 65536 bytes não") << 102 << 65513 << false;
    // Texts of 1100 bytes: the array passes 65535 bytes before its 64th element.
    QTest::newRow("115 além do array não") << 115 << 1100 << false;
}

void TesteRequisicoesVlqr::acimaDoPacoteNadaSai()
{
    QFETCH(int, codigo);
    QFETCH(int, tamanho);
    QFETCH(bool, sai);
    const QString texto(tamanho, QLatin1Char('c'));
    switch (codigo) {
    case 97:
        m_cliente->insLayoutMacro(this, 5, QStringLiteral("N"), texto);
        break;
    case 102:
        m_cliente->enviarFormularioVLQR(this, 1234, 5, texto);
        break;
    default: {
        // Exactly 64 texts, the number an AVL layout can hold, so none is dropped and size alone
        // decides. Each element takes 4 + 1100 = 1104 bytes: 59 of them with the head make 65142,
        // and the 60th brings the array to 66246.
        QStringList textos;
        for (int i = 0; i < 64; ++i)
            textos.append(texto);
        m_cliente->insLayoutAvl(this, 3, QStringLiteral("L"), textos);
    }
    }
    // A refused request must leave no bytes at all, not a shortened packet, so there is nothing to
    // read and the test ends here.
    if (!sai) {
        verificarNadaEnviado(0, this);
        return;
    }
    // Both accepted rows are built to fill the limit exactly, so one fixed size serves them.
    const QByteArray recebido = m_par->receber(65535);
    QCOMPARE(recebido.size(), 65535);
    QCOMPARE(uint8_t(recebido[1]), uint8_t(codigo));
    // The text is the last parameter, so its final letters show that the packet was not cut or
    // padded at the end.
    QCOMPARE(recebido.right(4), QByteArray(4, 'c'));
    m_par->tomar();
    verificarNadaEnviado(1, this);
}

void TesteRequisicoesVlqr::veiculoZeroNadaSai_data()
{
    linhasDosCasos(pedidosVeiculoZero());
}

void TesteRequisicoesVlqr::veiculoZeroNadaSai()
{
    QFETCH(int, caso);
    // Calls the entry directly instead of going through verificarCaso(), since these entries have
    // no packet to compare.
    pedidosVeiculoZero().at(caso).enviar(*m_cliente, this);
    verificarNadaEnviado(0, this);
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesVlqr)

} // namespace tst_requisicoesvlqr

#include "tst_requisicoesvlqr.moc"
