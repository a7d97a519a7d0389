/*
 * Tests the driver requests against bytes written by hand, with a table for those that go out and
 * another for those refused for vehicle 0. Saving a driver is the longest request, so its block is
 * kept in pieces: salvarAna() makes the call, and two helpers give the bytes before and after the
 * photo. The table and the photo tests share these pieces, and the largest photo that fits is
 * worked out from their lengths. A change to Ana's arguments therefore needs the same change in
 * the helper's hex.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "suporte/executor.h"

#include <QDateTime>
#include <QTest>

namespace tst_requisicoesmotoristas {

namespace {

using CasoMotorista = ClienteRequisicoes::Caso;

// 14:37:52 of a day: the seconds never go out.
QDateTime momentoDoGrupo()
{
    // With 52 seconds, rounding would give 14:38; the expected text has 14:37:00, so the seconds
    // are cut off.
    return QDateTime(QDate(2026, 3, 4), QTime(14, 37, 52));
}

// The driver Ana as the editor saves her, with the photo's bytes as given.
void salvarAna(tcpClient &c, QObject *s, uint32_t motooid, const QByteArray &foto, uint32_t tamanho)
{
    // The photo and its size are separate arguments so that a test can make them disagree. The
    // 64-bit value has eight different bytes and shows the order on the wire: 08 first, 01 last.
    // The final 1, 2 and 0 are the parameters that anaDepoisDaFoto() spells out.
    c.inserirAtualizarMotorista(s, motooid, QStringLiteral("Ana"), 'F',
                                QStringLiteral("2020-01-02"), 'C', QStringLiteral("123"),
                                QStringLiteral("AE"), QStringLiteral("2030-05-06"),
                                QStringLiteral("11"), QStringLiteral("22"), 3, 4,
                                0x0102030405060708ull, 1001, 4321, tamanho, foto, 1, 2, 0);
}

// The parameters 1 to 14 of Ana, between her id and the photo's size.
QByteArray anaAteASenha()
{
    // These are 100 bytes in all, each parameter with its index, a two-byte length and its data.
    // Dates go as text of 10 characters, and the two single letters as one byte each. 1001 goes as
    // E9 03 00 00 and 4321 as E1 10 00 00.
    return hexa("01 03 00 41 6E 61"
                " 02 01 00 46"
                " 03 0A 00 32 30 32 30 2D 30 31 2D 30 32"
                " 04 01 00 43"
                " 05 03 00 31 32 33"
                " 06 02 00 41 45"
                " 07 0A 00 32 30 33 30 2D 30 35 2D 30 36"
                " 08 02 00 31 31"
                " 09 02 00 32 32"
                " 0A 04 00 03 00 00 00"
                " 0B 04 00 04 00 00 00"
                " 0C 08 00 08 07 06 05 04 03 02 01"
                " 0D 04 00 E9 03 00 00"
                " 0E 04 00 E1 10 00 00");
}

// The parameters 17 to 19: generic, country 2, no inactivation.
QByteArray anaDepoisDaFoto()
{
    // 18 bytes: the first value takes one byte of data and the other two take four each.
    return hexa("11 01 00 01 12 04 00 02 00 00 00 13 04 00 00 00 00 00");
}

// The text of momentoDoGrupo() as it must be sent, 19 characters, which is the length 13 00
// written before it in the cases. It is joined to the hex as plain text, so it must not pass
// through hexa().
const QByteArray DATA_DO_GRUPO("2026-03-04 14:37:00");

// Every request of the family under ticket 7: C, code, ticket, then the block.
const QList<CasoMotorista> &casos()
{
    // What is recorded varies with the request: the vehicle or the driver for many that name one,
    // nothing for the plain lists. getMotorista names both and still keeps nothing.
    static const QList<CasoMotorista> lista{
        {"getFiltrosMotorista", [](tcpClient &c, QObject *s) { c.getFiltrosMotorista(s); },
         hexa("43 B2 00 07 00 01 00 00 00"), QVariant()},
        {"associarMotoristasVeiculo de dois motoristas",
         [](tcpClient &c, QObject *s) {
             // Vehicle 1234 is 0x04D2 and goes as D2 04 00 00. The record keeps the vehicle alone,
             // not the drivers. An empty list of drivers is sent as well, with an array whose
             // count is 0.
             c.associarMotoristasVeiculo(s, 1234, {5, 6});
         },
         hexa("43 B4 00 07 00 02 00 04 00 D2 04 00 00 01 16 00 01 00 02 00 02 00"
              " 01 00 04 00 05 00 00 00 01 00 04 00 06 00 00 00"),
         QVariant(1234u)},
        {"associarMotoristasVeiculo sem motoristas: array vazio",
         [](tcpClient &c, QObject *s) { c.associarMotoristasVeiculo(s, 1234, {}); },
         hexa("43 B4 00 07 00 02 00 04 00 D2 04 00 00 01 06 00 01 00 02 00 00 00"),
         QVariant(1234u)},
        {"desassociarMotoristasVeiculo",
         [](tcpClient &c, QObject *s) { c.desassociarMotoristasVeiculo(s, 1234); },
         hexa("43 B5 00 07 00 01 00 04 00 D2 04 00 00"), QVariant(1234u)},
        {"excluirCadastroMotorista",
         [](tcpClient &c, QObject *s) { c.excluirCadastroMotorista(s, 9); },
         hexa("43 CD 00 07 00 01 00 04 00 09 00 00 00"), QVariant(9u)},
        {"getFiliais", [](tcpClient &c, QObject *s) { c.getFiliais(s); },
         hexa("43 CE 00 07 00 01 00 00 00"), QVariant()},
        {"getGrupoMotoristas", [](tcpClient &c, QObject *s) { c.getGrupoMotoristas(s); },
         hexa("43 CF 00 07 00 01 00 00 00"), QVariant()},
        {"exibirSenhaMotorista", [](tcpClient &c, QObject *s) { c.exibirSenhaMotorista(s, 9); },
         hexa("43 D8 00 07 00 01 00 04 00 09 00 00 00"), QVariant(9u)},
        {"getMotorista", [](tcpClient &c, QObject *s) { c.getMotorista(s, 1234, 1001); },
         hexa("43 D9 00 07 00 02 00 04 00 D2 04 00 00 01 04 00 E9 03 00 00"), QVariant()},
        {"getMotoristasEmbarcados",
         [](tcpClient &c, QObject *s) { c.getMotoristasEmbarcados(s, 1234); },
         hexa("43 DE 00 07 00 01 00 04 00 D2 04 00 00"), QVariant(1234u)},
        {"inserirAtualizarMotorista de um novo sem foto: 0 e comprimento 0",
         [](tcpClient &c, QObject *s) { salvarAna(c, s, 0, QByteArray(), 0); },
         hexa("43 3A 01 07 00 14 00 04 00 00 00 00 00") + anaAteASenha()
             + hexa("0F 04 00 00 00 00 00 10 00 00") + anaDepoisDaFoto(),
         QVariant(0u)},
        {"inserirAtualizarMotorista com foto: o tamanho duas vezes",
         [](tcpClient &c, QObject *s) { salvarAna(c, s, 9, hexa("FF D8 FF"), 3); },
         hexa("43 3A 01 07 00 14 00 04 00 09 00 00 00") + anaAteASenha()
             + hexa("0F 04 00 03 00 00 00 10 03 00 FF D8 FF") + anaDepoisDaFoto(),
         QVariant(9u)},
        {"getDetalheMotorista", [](tcpClient &c, QObject *s) { c.getDetalheMotorista(s, 9); },
         hexa("43 3B 01 07 00 01 00 04 00 09 00 00 00"), QVariant(9u)},
        {"getListaMotoristas", [](tcpClient &c, QObject *s) { c.getListaMotoristas(s); },
         hexa("43 3C 01 07 00 01 00 00 00"), QVariant()},
        {"getMotoristas", [](tcpClient &c, QObject *s) { c.getMotoristas(s); },
         hexa("43 3D 01 07 00 01 00 00 00"), QVariant()},
        {"getSenhaMotoPadrao das 3 últimas",
         [](tcpClient &c, QObject *s) { c.getSenhaMotoPadrao(s, 1234, 3); },
         hexa("43 3F 01 07 00 02 00 04 00 D2 04 00 00 01 04 00 03 00 00 00"), QVariant(1234u)},
        {"salvarEditarGrupoMotorista novo: segundos 00",
         [](tcpClient &c, QObject *s) {
             // The id 0 of the new group goes out as it is. The name is Latin-1, two characters in
             // two bytes, 53 E9.
             c.salvarEditarGrupoMotorista(s, 5, 0, QStringLiteral("S\u00E9"), momentoDoGrupo());
         },
         hexa("43 B5 01 07 00 04 00 04 00 05 00 00 00 01 04 00 00 00 00 00 02 02 00 53 E9"
              " 03 13 00")
             + DATA_DO_GRUPO,
         QVariant()},
        {"excluirGrupoMotorista: o id com sinal vai como 32 bits",
         [](tcpClient &c, QObject *s) { c.excluirGrupoMotorista(s, 5, -1, momentoDoGrupo()); },
         hexa("43 B6 01 07 00 03 00 04 00 05 00 00 00 01 04 00 FF FF FF FF 02 13 00")
             + DATA_DO_GRUPO,
         QVariant()},
        {"getMotoristaGrupo", [](tcpClient &c, QObject *s) { c.getMotoristaGrupo(s, 3, 5); },
         hexa("43 B7 01 07 00 02 00 04 00 03 00 00 00 01 04 00 05 00 00 00"), QVariant()},
        {"getDadosMotoristas", [](tcpClient &c, QObject *s) { c.getDadosMotoristas(s); },
         hexa("43 B8 01 07 00 01 00 00 00"), QVariant()},
        {"setGrupoMotorista", [](tcpClient &c, QObject *s) { c.setGrupoMotorista(s, 9, 1, 2); },
         hexa("43 B9 01 07 00 03 00 04 00 09 00 00 00 01 04 00 01 00 00 00 02 04 00 02 00 00 00"),
         QVariant()},
    };
    return lista;
}

// Vehicle 0 stands for no vehicle: nothing would reach a terminal.
const QList<ClienteRequisicoes::Recusa> &aoVeiculo0()
{
    // The same five builders that casos() calls with vehicle 1234. Their other arguments are
    // ordinary, so the 0 alone must cause the refusal. A driver id of 0 is another matter:
    // inserirAtualizarMotorista sends it for a new driver.
    static const QList<ClienteRequisicoes::Recusa> lista{
        {"associarMotoristasVeiculo",
         [](tcpClient &c, QObject *s) { c.associarMotoristasVeiculo(s, 0, {5}); }},
        {"desassociarMotoristasVeiculo",
         [](tcpClient &c, QObject *s) { c.desassociarMotoristasVeiculo(s, 0); }},
        {"getMotoristasEmbarcados",
         [](tcpClient &c, QObject *s) { c.getMotoristasEmbarcados(s, 0); }},
        {"getMotorista", [](tcpClient &c, QObject *s) { c.getMotorista(s, 0, 1001); }},
        {"getSenhaMotoPadrao", [](tcpClient &c, QObject *s) { c.getSenhaMotoPadrao(s, 0, 3); }},
    };
    return lista;
}

} // namespace

// The request builders of the drivers: the bytes they send, what they record with their
// tickets, and the requests that cannot go out.
class TesteRequisicoesMotoristas : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    void veiculoZeroNaoSai_data();
    void veiculoZeroNaoSai();
    void fotoQueNaoCabeNoPacoteNaoSai();
    void fotoDeTamanhoDiferenteNaoSai();
};

void TesteRequisicoesMotoristas::init()
{
    iniciarCliente();
}

void TesteRequisicoesMotoristas::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesMotoristas::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesMotoristas::pacotes()
{
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

void TesteRequisicoesMotoristas::veiculoZeroNaoSai_data()
{
    linhasDosCasos(aoVeiculo0());
}

void TesteRequisicoesMotoristas::veiculoZeroNaoSai()
{
    QFETCH(int, caso);
    // Only the call is needed here, as there are no bytes to expect; the index points into the
    // same static list that made the rows.
    verificarRecusa(aoVeiculo0().at(caso), this);
}

// Without a photo Ana's packet has 'semFoto' bytes; her photo can fill the rest of the
// packet's 65535 bytes, and one byte more sends nothing and takes no ticket.
void TesteRequisicoesMotoristas::fotoQueNaoCabeNoPacoteNaoSai()
{
    // 13 bytes go up to the end of the driver's id: 6 for code, ticket and count, 7 for the id
    // itself. The 10 are the photo's size parameter, 7 bytes, and the 3 before the photo's data.
    // With the helpers' 100 and 18 this makes 141.
    const int semFoto = 13 + anaAteASenha().size() + 10 + anaDepoisDaFoto().size();
    // 65535 - 141 = 65394 bytes are left for the photo.
    const int cabe = 65535 - semFoto;
    // One byte too many for the packet, though 65395 would still fit the photo's own two-byte
    // length: it is the total that must be checked.
    salvarAna(*m_cliente, this, 9, QByteArray(cabe + 1, 'f'), uint32_t(cabe + 1));
    verificarNadaEnviado(0, this);

    salvarAna(*m_cliente, this, 9, QByteArray(cabe, 'f'), uint32_t(cabe));
    const QByteArray recebido = m_par->receber(65535);
    // The size comes first, as the comparisons below cut pieces out at fixed places and mean
    // nothing in a shorter packet.
    QCOMPARE(recebido.size(), 65535);
    // The ticket is 1 although the refused photo took none: the check after it used up ticket 0
    // itself.
    QCOMPARE(comoHexa(recebido.left(5)), comoHexa(hexa("43 3A 01 01 00")));
    // The offset is 141 - 18 - 10 = 113, where the size parameter starts. 65394 is 0xFF72, so the
    // size reads 72 FF 00 00 and the photo's length 72 FF.
    QCOMPARE(comoHexa(recebido.mid(semFoto - anaDepoisDaFoto().size() - 10, 10)),
             comoHexa(hexa("0F 04 00") + le(uint32_t(cabe), 4) + hexa("10") + le(cabe, 2)));
    // The last 18 bytes must be the parameters after the photo, which shows that the photo ended
    // where its length said.
    QCOMPARE(comoHexa(recebido.right(anaDepoisDaFoto().size())), comoHexa(anaDepoisDaFoto()));
}

// A size that is not the bytes' would make the server take the wrong bytes for the photo.
void TesteRequisicoesMotoristas::fotoDeTamanhoDiferenteNaoSai()
{
    // Three ways to disagree: a size larger than the photo, a size of 0 with a photo, and a size
    // without one. The pairs that agree, 3 bytes with 3 and none with 0, go out in casos().
    salvarAna(*m_cliente, this, 9, hexa("FF D8 FF"), 300);
    salvarAna(*m_cliente, this, 9, hexa("FF D8 FF"), 0);
    salvarAna(*m_cliente, this, 9, QByteArray(), 3);
    // One check serves the three calls: if one of them had taken a ticket, the next in turn would
    // no longer be 0.
    verificarNadaEnviado(0, this);
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesMotoristas)

} // namespace tst_requisicoesmotoristas

#include "tst_requisicoesmotoristas.moc"
