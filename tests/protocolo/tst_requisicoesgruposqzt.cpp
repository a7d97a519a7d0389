/*
 * Checks, byte for byte, what the client's request builders send, and checks that some argument
 * combinations send nothing. Two tables drive this: one pairs a call with its expected packet and
 * the value kept with its ticket, the other lists calls that must be refused. Each data slot turns
 * a table into test rows, and the matching test slot uses the row's index to fetch the entry again
 * and hand it to the inherited checker. A last test builds its lists at run time to probe both
 * sides of the 16-bit packet limit, which the tables do not reach for layouts.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "suporte/executor.h"

#include <QTest>

namespace tst_requisicoesgruposqzt {

namespace {

using casoRequisicao = ClienteRequisicoes::Caso;

// The rows (point 5, group 2) and (point 9, group 15): 36 bytes of array.
const char *const ARRAY_DUAS_LINHAS = "24 00 01 00 02 00 02 00"
                                      " 02 00 04 00 05 00 00 00 01 04 00 02 00 00 00"
                                      " 02 00 04 00 09 00 00 00 01 04 00 0F 00 00 00";

// Builds the expected packet shared by the point-group and area-group layout cases, which differ
// only in their code. The argument must hold the leading 43 and both code bytes, since the ticket
// is appended right after it.
QByteArray layoutDuasLinhas(const char *codigo)
{
    // After ticket 7 come three fields, each an index byte, a 16-bit little-endian length and the
    // value: layout 8 in four bytes, then the one-byte name "L". The trailing 02 is only the index
    // of the third field; the array text has to follow at once because it starts with that field's
    // length, 24 00, which is 36.
    return hexa(codigo) + hexa("07 00 03 00 04 00 08 00 00 00 01 01 00 4C 02")
           + hexa(ARRAY_DUAS_LINHAS);
}

// Every request of the family under ticket 7: C, code, ticket, the block, then any tail.
const QList<casoRequisicao> &casos()
{
    // The list is static, so the data slot and the test slot see the same entries in the same
    // order and an index taken from one is valid in the other. The last member of an entry is what
    // must be kept with the ticket; an empty QVariant means nothing is kept. Where a request
    // carries both a vehicle and a layout, the value kept is the layout.
    static const QList<casoRequisicao> lista{
        // point groups
        {"getConfigGrupoPonto", [](tcpClient &c, QObject *s) { c.getConfigGrupoPonto(s); },
         hexa("43 B6 00 07 00 01 00 00 00"), QVariant()},
        {"insConfigGrupoPonto",
         [](tcpClient &c, QObject *s) { c.insConfigGrupoPonto(s, QStringLiteral("A@|@B")); },
         hexa("43 B7 00 07 00 01 00 05 00 41 40 7C 40 42"), QVariant()},
        {"getLayoutsGrupoPonto", [](tcpClient &c, QObject *s) { c.getLayoutsGrupoPonto(s); },
         hexa("43 B8 00 07 00 01 00 00 00"), QVariant()},
        {"insLayoutGrupoPonto (5,2),(9,15)",
         [](tcpClient &c, QObject *s) {
             // The two lists pair up by position: 5 goes with 2 and 9 with 15. Distinct values in
             // all four places make a swapped column or a swapped row show up in the bytes.
             c.insLayoutGrupoPonto(s, 8, QStringLiteral("L"), {5, 9}, {2, 15});
         },
         layoutDuasLinhas("43 B9 00"), QVariant()},
        {"insLayoutGrupoPonto sem linhas: array vazio",
         [](tcpClient &c, QObject *s) { c.insLayoutGrupoPonto(s, 8, QStringLiteral("L"), {}, {}); },
         hexa("43 B9 00 07 00 03 00 04 00 08 00 00 00 01 01 00 4C 02 06 00 01 00 02 00 00 00"),
         QVariant()},
        {"getDetalheLayoutGrupoPonto",
         [](tcpClient &c, QObject *s) { c.getDetalheLayoutGrupoPonto(s, 8); },
         hexa("43 BA 00 07 00 01 00 04 00 08 00 00 00"), QVariant(8u)},
        {"embarcarLayoutGrupoPonto(3, 8): o layout primeiro",
         [](tcpClient &c, QObject *s) { c.embarcarLayoutGrupoPonto(s, 3, 8); },
         hexa("43 BB 00 07 00 02 00 04 00 08 00 00 00 01 04 00 03 00 00 00"), QVariant(8u)},
        {"desembarcarLayoutGrupoPonto",
         [](tcpClient &c, QObject *s) { c.desembarcarLayoutGrupoPonto(s, 3); },
         hexa("43 BC 00 07 00 01 00 04 00 03 00 00 00"), QVariant(3u)},
        {"excluirLayoutGrupoPonto",
         [](tcpClient &c, QObject *s) { c.excluirLayoutGrupoPonto(s, 8); },
         hexa("43 BD 00 07 00 01 00 04 00 08 00 00 00"), QVariant(8u)},
        {"getLayoutGruposPontoAtual",
         [](tcpClient &c, QObject *s) { c.getLayoutGruposPontoAtual(s, 3); },
         hexa("43 DA 00 07 00 01 00 04 00 03 00 00 00"), QVariant()},
        // QZT areas and area groups
        {"getAreasQzt", [](tcpClient &c, QObject *s) { c.getAreasQzt(s); },
         hexa("43 BE 00 07 00 01 00 00 00"), QVariant()},
        {"inserirAtualizarAreaQzt",
         [](tcpClient &c, QObject *s) {
             // The coordinates go out as 8-byte little-endian doubles in argument order, so -23.5
             // ends in 80 37 C0. The four differ, which exposes any two being swapped. The flag
             // takes one byte and the final 2 takes four. All nine arguments are also kept with
             // the ticket, in the same order, including the id 0.
             c.inserirAtualizarAreaQzt(s, 0, QStringLiteral("A"), QStringLiteral("D"), -23.5,
                                       -46.25, -23.75, -46.5, true, 2);
         },
         hexa("43 BF 00 07 00 09 00 04 00 00 00 00 00 01 01 00 41 02 01 00 44"
              " 03 08 00 00 00 00 00 00 80 37 C0 04 08 00 00 00 00 00 00 20 47 C0"
              " 05 08 00 00 00 00 00 00 C0 37 C0 06 08 00 00 00 00 00 00 40 47 C0"
              " 07 01 00 01 08 04 00 02 00 00 00"),
         QVariantList{0u, QStringLiteral("A"), QStringLiteral("D"), -23.5, -46.25, -23.75, -46.5,
                      true, 2u}},
        {"excluirAreaQzt", [](tcpClient &c, QObject *s) { c.excluirAreaQzt(s, 4); },
         hexa("43 C0 00 07 00 01 00 04 00 04 00 00 00"), QVariantList{4u}},
        {"getGrupoAreasQzt", [](tcpClient &c, QObject *s) { c.getGrupoAreasQzt(s); },
         hexa("43 C1 00 07 00 01 00 00 00"), QVariant()},
        {"inserirGrupoAreasQzt com duas áreas",
         [](tcpClient &c, QObject *s) {
             // Each area is a row with a single field and takes 8 bytes, so the array is 6 + 2 x 8
             // = 22 bytes, the 16 00 in the packet. The ticket keeps the group id followed by the
             // area ids, without the name; with no areas just the group id remains.
             c.inserirGrupoAreasQzt(s, 3, QStringLiteral("G"), {4, 5});
         },
         hexa("43 C2 00 07 00 03 00 04 00 03 00 00 00 01 01 00 47 02 16 00 01 00 02 00 02 00"
              " 01 00 04 00 04 00 00 00 01 00 04 00 05 00 00 00"),
         QVariantList{3u, 4u, 5u}},
        {"inserirGrupoAreasQzt sem áreas: array de 0 elementos",
         [](tcpClient &c, QObject *s) { c.inserirGrupoAreasQzt(s, 3, QStringLiteral("G"), {}); },
         hexa("43 C2 00 07 00 03 00 04 00 03 00 00 00 01 01 00 47 02 06 00 01 00 02 00 00 00"),
         QVariantList{3u}},
        {"getAreasQztGrupo", [](tcpClient &c, QObject *s) { c.getAreasQztGrupo(s, 3); },
         hexa("43 C3 00 07 00 01 00 04 00 03 00 00 00"), QVariantList{3u}},
        {"excluirGrupoAreasQzt", [](tcpClient &c, QObject *s) { c.excluirGrupoAreasQzt(s, 3); },
         hexa("43 C4 00 07 00 01 00 04 00 03 00 00 00"), QVariantList{3u}},
        {"embarcarGrupoAreasQzt(3, 8): o veículo primeiro",
         [](tcpClient &c, QObject *s) { c.embarcarGrupoAreasQzt(s, 3, 8); },
         hexa("43 C5 00 07 00 02 00 04 00 03 00 00 00 01 04 00 08 00 00 00"), QVariant()},
        {"desembarcarGrupoAreasQZT",
         [](tcpClient &c, QObject *s) { c.desembarcarGrupoAreasQZT(s, 3); },
         hexa("43 C6 00 07 00 01 00 04 00 03 00 00 00"), QVariant(3u)},
        // audio messages, embarked points, point sequences
        {"getMensagemAudioQzt", [](tcpClient &c, QObject *s) { c.getMensagemAudioQzt(s); },
         hexa("43 D2 00 07 00 01 00 00 00"), QVariant()},
        {"disparoAudioQzt(7, 2)", [](tcpClient &c, QObject *s) { c.disparoAudioQzt(s, 7, 2); },
         hexa("43 D5 00 07 00 02 00 04 00 07 00 00 00 01 02 00 02 00"), QVariant()},
        {"getPontosReferenciaEmbarcadosQzt",
         [](tcpClient &c, QObject *s) { c.getPontosReferenciaEmbarcadosQzt(s); },
         hexa("43 DB 00 07 00 01 00 00 00"), QVariant()},
        {"embarcarSequenciaPontosQzt: o bloco, depois os 10 bytes",
         [](tcpClient &c, QObject *s) {
             // The raw bytes travel after the block, not as a field of it. Field 1 carries their
             // count, 0A 00 00 00 for these ten, and the number 4 passed last goes in field 2.
             // Unlike the vehicle requests in the refusal table, this one is still sent with
             // vehicle 0, as the next case shows.
             c.embarcarSequenciaPontosQzt(s, 7, QByteArray("0123456789"), 4);
         },
         hexa("43 DD 00 07 00 03 00 04 00 07 00 00 00 01 04 00 0A 00 00 00"
              " 02 04 00 04 00 00 00 30 31 32 33 34 35 36 37 38 39"),
         QVariant(7u)},
        {"embarcarSequenciaPontosQzt vazio, sem veículo: 0 e nada depois",
         [](tcpClient &c, QObject *s) { c.embarcarSequenciaPontosQzt(s, 0, QByteArray(), 4); },
         hexa("43 DD 00 07 00 03 00 04 00 00 00 00 00 01 04 00 00 00 00 00"
              " 02 04 00 04 00 00 00"),
         QVariant(0u)},
        // QZT area-group configuration and layouts
        {"getConfigGrupoAreasQzt", [](tcpClient &c, QObject *s) { c.getConfigGrupoAreasQzt(s); },
         hexa("43 E2 00 07 00 01 00 00 00"), QVariant()},
        {"insConfigGrupoAreasQzt",
         [](tcpClient &c, QObject *s) { c.insConfigGrupoAreasQzt(s, QStringLiteral("A@|@B")); },
         hexa("43 E3 00 07 00 01 00 05 00 41 40 7C 40 42"), QVariant()},
        {"getLayoutsGrupoAreasQzt", [](tcpClient &c, QObject *s) { c.getLayoutsGrupoAreasQzt(s); },
         hexa("43 E4 00 07 00 01 00 00 00"), QVariant()},
        {"getDetalheLayoutGrupoAreasQzt",
         [](tcpClient &c, QObject *s) { c.getDetalheLayoutGrupoAreasQzt(s, 8); },
         hexa("43 E5 00 07 00 01 00 04 00 08 00 00 00"), QVariant(8u)},
        {"excluirLayoutGrupoAreasQzt",
         [](tcpClient &c, QObject *s) { c.excluirLayoutGrupoAreasQzt(s, 8); },
         hexa("43 E6 00 07 00 01 00 04 00 08 00 00 00"), QVariant(8u)},
        {"insLayoutGrupoAreasQzt (5,2),(9,15)",
         [](tcpClient &c, QObject *s) {
             // Same rows as the point-group layout above, so both builders are held to one array
             // encoding and only the code E7 differs.
             c.insLayoutGrupoAreasQzt(s, 8, QStringLiteral("L"), {5, 9}, {2, 15});
         },
         layoutDuasLinhas("43 E7 00"), QVariant()},
        {"embarcarLayoutGrupoAreasQzt(3, 8): o layout primeiro",
         [](tcpClient &c, QObject *s) { c.embarcarLayoutGrupoAreasQzt(s, 3, 8); },
         hexa("43 E8 00 07 00 02 00 04 00 08 00 00 00 01 04 00 03 00 00 00"), QVariant(8u)},
        {"desembarcarLayoutGrupoAreasQzt",
         [](tcpClient &c, QObject *s) { c.desembarcarLayoutGrupoAreasQzt(s, 3); },
         hexa("43 E9 00 07 00 01 00 04 00 03 00 00 00"), QVariant(3u)},
    };
    return lista;
}

// Requests that must leave nothing on the wire and take no ticket.
const QList<ClienteRequisicoes::Recusa> &recusadas()
{
    // The vehicle cases pass 0 as the vehicle and, where there is a second argument, an ordinary
    // non-zero value, so the zero alone has to cause the refusal.
    static const QList<ClienteRequisicoes::Recusa> lista{
        {"insLayoutGrupoPonto com mais pontos que grupos",
         [](tcpClient &c, QObject *s) {
             // Both directions of a length mismatch are covered, here and in the next case: a
             // builder that looped over just one of the lists could read past the shorter one or
             // silently drop entries.
             c.insLayoutGrupoPonto(s, 8, QStringLiteral("L"), {5, 9}, {2});
         }},
        {"insLayoutGrupoPonto com mais grupos que pontos",
         [](tcpClient &c, QObject *s) {
             c.insLayoutGrupoPonto(s, 8, QStringLiteral("L"), {5}, {2, 15});
         }},
        {"insLayoutGrupoAreasQzt com listas desiguais",
         [](tcpClient &c, QObject *s) {
             c.insLayoutGrupoAreasQzt(s, 8, QStringLiteral("L"), {5, 9, 11}, {2, 15});
         }},
        {"embarcarLayoutGrupoPonto sem veículo",
         [](tcpClient &c, QObject *s) { c.embarcarLayoutGrupoPonto(s, 0, 8); }},
        {"desembarcarLayoutGrupoPonto sem veículo",
         [](tcpClient &c, QObject *s) { c.desembarcarLayoutGrupoPonto(s, 0); }},
        {"embarcarGrupoAreasQzt sem veículo",
         [](tcpClient &c, QObject *s) { c.embarcarGrupoAreasQzt(s, 0, 8); }},
        {"desembarcarGrupoAreasQZT sem veículo",
         [](tcpClient &c, QObject *s) { c.desembarcarGrupoAreasQZT(s, 0); }},
        {"disparoAudioQzt sem veículo",
         [](tcpClient &c, QObject *s) { c.disparoAudioQzt(s, 0, 2); }},
        {"embarcarLayoutGrupoAreasQzt sem veículo",
         [](tcpClient &c, QObject *s) { c.embarcarLayoutGrupoAreasQzt(s, 0, 8); }},
        {"desembarcarLayoutGrupoAreasQzt sem veículo",
         [](tcpClient &c, QObject *s) { c.desembarcarLayoutGrupoAreasQzt(s, 0); }},
        {"configuração além do pacote",
         [](tcpClient &c, QObject *s) {
             // 65536 characters are one more than a 16-bit length can express, so the text cannot
             // fit even before the header is added.
             c.insConfigGrupoPonto(s, QString(65536, QLatin1Char('n')));
         }},
    };
    return lista;
}

} // namespace

// The request builders of the point-group configuration and layouts and of the QZT family:
// the bytes they send, what they record with their tickets, and what they refuse to send.
class TesteRequisicoesGruposQzt : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test function and every data row, so no row
    // inherits tickets or unread bytes from the one before it.
    void init() { iniciarCliente(); }
    void cleanup() { encerrarCliente(); }

    // Qt Test finds the data slot by its name, the test's name plus "_data". Renaming one without
    // the other would leave the test with no rows to fetch from.
    void pacotes_data();
    void pacotes();
    void nadaSai_data();
    void nadaSai();
    void layoutAlemDoPacoteNaoSai();
};

void TesteRequisicoesGruposQzt::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesGruposQzt::pacotes()
{
    // The name and type must match the integer column that the data slot's helper creates, or the
    // fetch fails at run time.
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

void TesteRequisicoesGruposQzt::nadaSai_data()
{
    // The refusal entries have no expected bytes or kept value, so they live in their own list and
    // are indexed apart from the packet cases.
    linhasDosCasos(recusadas());
}

void TesteRequisicoesGruposQzt::nadaSai()
{
    QFETCH(int, caso);
    verificarRecusa(recusadas().at(caso), this);
}

// A row takes 15 bytes of array. 4368 rows fit the array's 65535 bytes, but not the packet's
// 16-bit length once the header and the rest of the block are added; 4367 do.
void TesteRequisicoesGruposQzt::layoutAlemDoPacoteNaoSai()
{
    QList<uint32_t> pontos;
    // Group numbers are 16-bit in the call but take four bytes in the array, which is why a row is
    // 2 + 2 + 4 + 3 + 4 = 15 bytes.
    QList<uint16_t> grupos;
    for (uint32_t i = 1; i <= 4368; ++i) {
        pontos.append(i);
        // The groups cycle through 1 to 15 and are never zero. Row 4367 gets 4367 % 15 + 1 = 3,
        // the value checked at the end of the packet.
        grupos.append(uint16_t(i % 15 + 1));
    }
    // 6 + 15 x 4368 = 65526 bytes of array would fit its own length field, but with 20 more the
    // packet would reach 65546, above 65535.
    m_cliente->insLayoutGrupoPonto(this, 8, QStringLiteral("L"), pontos, grupos);
    verificarNadaEnviado(0, this);

    // Both lists must shrink together, since unequal lengths would be refused for a different
    // reason and hide the limit being tested.
    pontos.removeLast();
    grupos.removeLast();
    m_cliente->insLayoutGrupoAreasQzt(this, 8, QStringLiteral("L"), pontos, grupos);
    // 6 + 15 x 4367 = 65511 bytes of array; the header and the rest of the block add 20.
    const QByteArray recebido = m_par->receber(65531);
    QCOMPARE(recebido.size(), 65531);
    // The ticket is 1, the first one of a fresh client, which also shows that the refused call
    // before it took none. That is why the refusal has to come first.
    QCOMPARE(comoHexa(recebido.left(5)), comoHexa(hexa("43 E7 00 01 00")));
    // Offset 17 is where the array field starts: 5 bytes of header, 1 of field count, 7 for the
    // layout id and 4 for the name. From there come index 02, length E7 FF (65511), the array's
    // own header and the row count 0F 11, which is 4367.
    QCOMPARE(comoHexa(recebido.mid(17, 9)), comoHexa(hexa("02 E7 FF 01 00 02 00 0F 11")));
    // The last 15 bytes are the last row, point 4367 with group 3, so the array was written
    // through to its end and not cut short.
    QCOMPARE(comoHexa(recebido.right(15)),
             comoHexa(hexa("02 00 04 00 0F 11 00 00 01 04 00 03 00 00 00")));
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesGruposQzt)

} // namespace tst_requisicoesgruposqzt

#include "tst_requisicoesgruposqzt.moc"
