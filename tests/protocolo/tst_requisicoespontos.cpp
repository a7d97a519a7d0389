/*
 * Runs tcpClient's requests for reference points and point groups and compares the bytes that
 * reach m_par, and the record kept with the ticket, against hand-written ones. casos() holds a
 * call, its packet and its record; pacotes_data() makes a row per entry and pacotes() finds the
 * entry again by index. The other slots call m_cliente directly at its limits: vehicle 0, a
 * 65536-byte packet, 100001 members, 8190 vehicles. init() and cleanup() start and close the
 * client around each row.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "suporte/executor.h"

#include <QTest>

namespace tst_requisicoespontos {

namespace {

using Caso = ClienteRequisicoes::Caso;

// The doubles of the cases, little-endian.
const char *const LAT1 = "00 00 00 00 00 80 37 C0"; // -23.5
const char *const LON1 = "00 00 00 00 00 20 47 C0"; // -46.25
const char *const LAT2 = "00 00 00 00 00 C0 37 C0"; // -23.75
const char *const LON2 = "00 00 00 00 00 00 47 C0"; // -46.0

// The corners as parameters 2 to 5, each an id byte, the length 08 00 and the double: 4 * 11 = 44
// bytes. The ids are fixed, so this suits the insert packets; in the update they are 3 to 6.
QByteArray cantos()
{
    return hexa("02 08 00") + hexa(LAT1) + hexa("03 08 00") + hexa(LON1) + hexa("04 08 00")
           + hexa(LAT2) + hexa("05 08 00") + hexa(LON2);
}

// Every request of the family under ticket 7: C, code, ticket, the block, then any raw tail.
const QList<Caso> &casos()
{
    // Built on the first call and kept, so an index means the same entry in pacotes_data() and
    // pacotes(). After the ticket come a one-byte parameter count and, for each parameter, an id
    // byte, a 16-bit length and the value, low byte first.
    static const QList<Caso> lista{
        {"getPontosReferencia", [](tcpClient &c, QObject *s) { c.getPontosReferencia(s); },
         hexa("43 29 00 07 00 01 00 00 00"), QVariant()},
        {"excluirPontoReferencia 7",
         [](tcpClient &c, QObject *s) { c.excluirPontoReferencia(s, 7); },
         hexa("43 28 00 07 00 01 00 04 00 07 00 00 00"), QVariantList{7u}},
        {"inserirPontoReferencia",
         [](tcpClient &c, QObject *s) {
             c.inserirPontoReferencia(s, QStringLiteral("P"), QStringLiteral("D"), -23.5, -46.25,
                                      -23.75, -46.0, QStringLiteral("A"), 1);
         },
         hexa("43 26 00 07 00 08 00 01 00 50 01 01 00 44") + cantos()
             + hexa("06 01 00 41 07 01 00 01"),
         QVariantList{QStringLiteral("P"), QStringLiteral("D"), -23.5, -46.25, -23.75, -46.0,
                      QStringLiteral("A"), 1}},
        {"inserirPontoReferencia em Latin-1: fora dele vai interrogação",
         [](tcpClient &c, QObject *s) {
             // The accented e is one Latin-1 byte, E9; the omega has none and becomes 3F. The null
             // string still goes out as parameter 6 with length 0, so the last byte keeps id 7.
             // The record holds the unconverted texts.
             c.inserirPontoReferencia(s, QStringLiteral("S\u00E9"), QStringLiteral("\u03A9"), -23.5,
                                      -46.25, -23.75, -46.0, QString(), 0);
         },
         hexa("43 26 00 07 00 08 00 02 00 53 E9 01 01 00 3F") + cantos()
             + hexa("06 00 00 07 01 00 00"),
         QVariantList{QStringLiteral("S\u00E9"), QStringLiteral("\u03A9"), -23.5, -46.25, -23.75,
                      -46.0, QString(), 0}},
        {"atualizarPontoReferencia: o id à frente",
         [](tcpClient &c, QObject *s) {
             c.atualizarPontoReferencia(s, 9, QStringLiteral("P"), QStringLiteral("D"), -23.5,
                                        -46.25, -23.75, -46.0, QStringLiteral("A"), 1);
         },
         hexa("43 27 00 07 00 09 00 04 00 09 00 00 00 01 01 00 50 02 01 00 44 03 08 00")
             + hexa(LAT1) + hexa("04 08 00") + hexa(LON1) + hexa("05 08 00") + hexa(LAT2)
             + hexa("06 08 00") + hexa(LON2) + hexa("07 01 00 41 08 01 00 01"),
         QVariantList{9u, QStringLiteral("P"), QStringLiteral("D"), -23.5, -46.25, -23.75, -46.0,
                      QStringLiteral("A"), 1}},
        {"getPontoReferencia 12", [](tcpClient &c, QObject *s) { c.getPontoReferencia(s, 12); },
         hexa("43 70 00 07 00 01 00 04 00 0C 00 00 00"), QVariant(12u)},
        {"manipularGrupoPontoAlvo novo G, pontos 5 e 9, alvo",
         [](tcpClient &c, QObject *s) {
             // Parameter 3 is the tail's size in bytes, not the number of points: two points of 4
             // bytes give 08. The tail itself has no id or length. The record is a flat list, the
             // group followed by its points.
             c.manipularGrupoPontoAlvo(s, 0, QStringLiteral("G"), {5, 9}, 1);
         },
         hexa("43 6F 00 07 00 04 00 04 00 00 00 00 00 01 01 00 47 02 01 00 01"
              " 03 04 00 08 00 00 00 05 00 00 00 09 00 00 00"),
         QVariantList{0u, 5u, 9u}},
        {"manipularGrupoPontoAlvo sem pontos: 0 e nada depois",
         [](tcpClient &c, QObject *s) {
             c.manipularGrupoPontoAlvo(s, 4, QStringLiteral("G"), {}, 0);
         },
         hexa("43 6F 00 07 00 04 00 04 00 04 00 00 00 01 01 00 47 02 01 00 00"
              " 03 04 00 00 00 00 00"),
         QVariantList{4u}},
        {"associarGrupoPontos",
         [](tcpClient &c, QObject *s) { c.associarGrupoPontos(s, 3, QStringLiteral("Gr"), {7}); },
         hexa("43 2C 00 07 00 03 00 04 00 03 00 00 00 01 02 00 47 72 02 04 00 04 00 00 00"
              " 07 00 00 00"),
         QVariantList{3u, 7u}},
        {"excluirGrupo 8", [](tcpClient &c, QObject *s) { c.excluirGrupo(s, 8); },
         hexa("43 2D 00 07 00 01 00 04 00 08 00 00 00"), QVariantList{8u}},
        {"getGrupo", [](tcpClient &c, QObject *s) { c.getGrupo(s); },
         hexa("43 2E 00 07 00 01 00 00 00"), QVariant()},
        {"getPontosGrupo 8", [](tcpClient &c, QObject *s) { c.getPontosGrupo(s, 8); },
         hexa("43 2F 00 07 00 01 00 04 00 08 00 00 00"), QVariantList{8u}},
        {"embarcarGrupo veículo 3, grupo 8",
         [](tcpClient &c, QObject *s) { c.embarcarGrupo(s, 3, 8); },
         hexa("43 30 00 07 00 02 00 04 00 03 00 00 00 01 04 00 08 00 00 00"), QVariant()},
        {"desembarcarGrupo 3", [](tcpClient &c, QObject *s) { c.desembarcarGrupo(s, 3); },
         hexa("43 31 00 07 00 01 00 04 00 03 00 00 00"), QVariant(3u)},
        {"getGrupoAtual 3", [](tcpClient &c, QObject *s) { c.getGrupoAtual(s, 3); },
         hexa("43 52 00 07 00 01 00 04 00 03 00 00 00"), QVariant()},
        {"embarcarGrupoPontosMulti de dois veículos",
         [](tcpClient &c, QObject *s) {
             // The vehicles form an array inside parameter 1: 01 00 02 00, a 16-bit count, then 8
             // bytes each (count 1, id 0, length 4, the number). Two make 6 + 2 * 8 = 22, the 16
             // 00 in its length.
             c.embarcarGrupoPontosMulti(s, 8, {5, 6});
         },
         hexa("43 EB 00 07 00 02 00 04 00 08 00 00 00 01 16 00 01 00 02 00 02 00"
              " 01 00 04 00 05 00 00 00 01 00 04 00 06 00 00 00"),
         QVariant()},
        {"desembarcarGrupoPontosMulti sem veículos: array vazio",
         [](tcpClient &c, QObject *s) { c.desembarcarGrupoPontosMulti(s, {}); },
         hexa("43 EC 00 07 00 01 00 06 00 01 00 02 00 00 00"), QVariant()},
        {"desembarcarGrupoPontosMulti de um veículo",
         [](tcpClient &c, QObject *s) { c.desembarcarGrupoPontosMulti(s, {5}); },
         hexa("43 EC 00 07 00 01 00 0E 00 01 00 02 00 01 00 01 00 04 00 05 00 00 00"), QVariant()},
    };
    return lista;
}

} // namespace

// The request builders of the reference points and point groups: the bytes they send, with
// the members' raw tail, what they record with their tickets, and the requests refused
// before anything is written.
class TesteRequisicoesPontos : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    // QtTest finds init() and cleanup() by name and calls them around each test function and each
    // data row.
    void init() { iniciarCliente(); }
    void cleanup() { encerrarCliente(); }

    void pacotes_data();
    void pacotes();
    void veiculoZeroNadaEnvia_data();
    void veiculoZeroNadaEnvia();
    void grupoDe65535SaiDe65536Nao();
    void membrosAlemDoLimiteNaoSaem();
    void veiculosAlemDoPacoteNaoSaem();
};

void TesteRequisicoesPontos::pacotes_data()
{
    // The row carries just the entry's index; QFETCH in pacotes() needs this same column name and
    // type.
    QTest::addColumn<int>("caso");
    for (int i = 0; i < casos().size(); ++i)
        QTest::newRow(casos().at(i).nome) << i;
}

void TesteRequisicoesPontos::pacotes()
{
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

void TesteRequisicoesPontos::veiculoZeroNadaEnvia_data()
{
    // These are the codes 0x30, 0x31 and 0x52 of casos() in decimal, used here only to choose the
    // call.
    QTest::addColumn<int>("codigo");
    QTest::newRow("embarcarGrupo") << 48;
    QTest::newRow("desembarcarGrupo") << 49;
    QTest::newRow("getGrupoAtual") << 82;
}

void TesteRequisicoesPontos::veiculoZeroNadaEnvia()
{
    QFETCH(int, codigo);
    switch (codigo) {
    case 48:
        m_cliente->embarcarGrupo(this, 0, 8);
        break;
    case 49:
        m_cliente->desembarcarGrupo(this, 0);
        break;
    // Serves code 82. A new row needs its own label, or it would end up here.
    default:
        m_cliente->getGrupoAtual(this, 0);
    }
    verificarNadaEnviado(0, this);
}

void TesteRequisicoesPontos::grupoDe65535SaiDe65536Nao()
{
    // "Usui" with a name of L bytes makes a packet of 27 + L bytes; the tail is not counted.
    m_cliente->manipularGrupoPontoAlvo(this, 0, QString(65509, QLatin1Char('g')), {5, 9}, 1);
    // 27 + 65509 = 65536, one more than 16 bits can hold.
    verificarNadaEnviado(0, this);

    m_cliente->manipularGrupoPontoAlvo(this, 0, QString(65508, QLatin1Char('g')), {5, 9}, 1);
    // One letter less makes 65535 and the packet leaves; the tail's 8 bytes come on top of that
    // limit.
    const QByteArray recebido = m_par->receber(65535 + 8);
    QCOMPARE(recebido.size(), 65535 + 8);
    QCOMPARE(comoHexa(recebido.left(16)),
             comoHexa(hexa("43 6F 00 01 00 04 00 04 00 00 00 00 00 01 E4 FF")));
    QCOMPARE(comoHexa(recebido.right(15)),
             comoHexa(hexa("03 04 00 08 00 00 00 05 00 00 00 09 00 00 00")));
}

void TesteRequisicoesPontos::membrosAlemDoLimiteNaoSaem()
{
    QList<uint32_t> membros;
    // One member over the 100000 that still leave below. The values count up from 1, so the last
    // one received shows how many were sent.
    for (uint32_t i = 1; i <= 100001; ++i)
        membros.append(i);
    m_cliente->associarGrupoPontos(this, 3, QStringLiteral("G"), membros);
    m_cliente->manipularGrupoPontoAlvo(this, 3, QStringLiteral("G"), membros, 0);
    verificarNadaEnviado(0, this);

    membros.removeLast();
    m_cliente->manipularGrupoPontoAlvo(this, 3, QStringLiteral("G"), membros, 0);
    const int cabecalho = 28;
    const QByteArray recebido = m_par->receber(cabecalho + 400000);
    QCOMPARE(recebido.size(), cabecalho + 400000);
    // Offset 21 is 5 + 1 + 7 + 4 + 4: prefix, count, group, name, flag. The size 80 1A 06 00 is
    // 400000, four bytes for each of 100000 members.
    QCOMPARE(comoHexa(recebido.mid(21, 7)), comoHexa(hexa("03 04 00 80 1A 06 00")));
    QCOMPARE(comoHexa(recebido.right(4)), comoHexa(hexa("A0 86 01 00")));
}

void TesteRequisicoesPontos::veiculosAlemDoPacoteNaoSaem()
{
    QList<uint32_t> veiculos;
    for (uint32_t i = 1; i <= 8190; ++i)
        veiculos.append(i);
    // The group id brings the packet to 22 + 8 * 8190 = 65542 bytes. The array alone, 65526, would
    // still fit its own 16-bit length.
    m_cliente->embarcarGrupoPontosMulti(this, 8, veiculos);
    verificarNadaEnviado(0, this);

    // Without the group id the array has room for one vehicle more.
    m_cliente->desembarcarGrupoPontosMulti(this, veiculos);
    // 15 is the prefix (5), the count (1), the parameter's id and length (3) and the array's head
    // (6). The total is 65535, the largest packet that leaves.
    const QByteArray recebido = m_par->receber(15 + 8 * 8190);
    QCOMPARE(recebido.size(), 15 + 8 * 8190);
    QCOMPARE(comoHexa(recebido.left(5)), comoHexa(hexa("43 EC 00 01 00")));
    QCOMPARE(comoHexa(recebido.right(4)), comoHexa(hexa("FE 1F 00 00")));
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesPontos)

} // namespace tst_requisicoespontos

#include "tst_requisicoespontos.moc"
