/*
 * Compares, byte by byte, the vehicle group requests that tcpClient writes with packets spelled
 * out in hex. One table holds each call, its packet and the parameters the pending record must
 * keep; pacotes_data makes the rows from it and pacotes hands the chosen entry to the shared check
 * in ClienteRequisicoes. The other tests approach the 16-bit packet length from both sides: one
 * step too long must send nothing, and the longest that fits must reach the peer whole. Tickets
 * run on within a test, so the order of its calls decides the ticket bytes expected.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"

#include <QTest>

namespace tst_requisicoesgruposveiculos {

namespace {

using CasoGrupo = ClienteRequisicoes::Caso;

// Every request of the family under ticket 7: C, code, ticket, then the block.
const QList<CasoGrupo> &casos()
{
    // After the ticket comes a one-byte field count, then for each field a one-byte index, a
    // two-byte length and the content; numbers go low byte first. In the first case 02 announces
    // two fields: 00 02 00 53 E9 is field 0 with the two bytes of "Sé", and 01 08 00 opens field
    // 1, the 8-byte key.
    static const QList<CasoGrupo> lista{
        {"inserirGrupoVeiculos: nome em Latin-1, chave em 8 bytes",
         [](tcpClient &c, QObject *s) { c.inserirGrupoVeiculos(s, QStringLiteral("Sé"), 1); },
         hexa("43 83 01 07 00 02 00 02 00 53 E9 01 08 00 01 00 00 00 00 00 00 00"),
         QVariantList{QStringLiteral("Sé"), quint64(1)}},
        {"carregarGrupoVeiculos chave 1",
         [](tcpClient &c, QObject *s) { c.carregarGrupoVeiculos(s, 1); },
         hexa("43 84 01 07 00 01 00 08 00 01 00 00 00 00 00 00 00"), QVariantList{quint64(1)}},
        {"carregarGrupoVeiculos: a chave sai byte a byte, nunca como real",
         [](tcpClient &c, QObject *s) { c.carregarGrupoVeiculos(s, 0x0102030405060708ull); },
         hexa("43 84 01 07 00 01 00 08 00 08 07 06 05 04 03 02 01"),
         QVariantList{quint64(0x0102030405060708ull)}},
        {"carregarVeiculosGruposVeiculos",
         [](tcpClient &c, QObject *s) { c.carregarVeiculosGruposVeiculos(s, 5); },
         hexa("43 85 01 07 00 01 00 04 00 05 00 00 00"), QVariantList{5u}},
        {"associarVeiculosGruposVeiculos: grupo 5, veículos 10 e 20",
         [](tcpClient &c, QObject *s) {
             // Field 1 is an array: 01 00 02 00, a two-byte element count, then 8 bytes per
             // vehicle, each a block of a single field. Two vehicles give 6 + 2 * 8 = 22 bytes,
             // hence the length 16 00. Without vehicles the field still goes, 6 bytes long with
             // count 0.
             c.associarVeiculosGruposVeiculos(s, 5, {10, 20});
         },
         hexa("43 86 01 07 00 02 00 04 00 05 00 00 00 01 16 00 01 00 02 00 02 00 01 00 04 00"
              " 0a 00 00 00 01 00 04 00 14 00 00 00"),
         QVariantList{5u, QVariantList{10u, 20u}}},
        {"associarVeiculosGruposVeiculos sem veículos: array vazio",
         [](tcpClient &c, QObject *s) { c.associarVeiculosGruposVeiculos(s, 5, {}); },
         hexa("43 86 01 07 00 02 00 04 00 05 00 00 00 01 06 00 01 00 02 00 00 00"),
         QVariantList{5u, QVariantList{}}},
        {"carregarVeiculosGruposVeiculosSelecionados",
         [](tcpClient &c, QObject *s) { c.carregarVeiculosGruposVeiculosSelecionados(s, 5); },
         hexa("43 87 01 07 00 01 00 04 00 05 00 00 00"), QVariantList{5u}},
        {"excluirGrupoVeiculos", [](tcpClient &c, QObject *s) { c.excluirGrupoVeiculos(s, 6); },
         hexa("43 88 01 07 00 01 00 04 00 06 00 00 00"), QVariantList{6u}},
        {"checkLoginsAntesDeExcluir",
         [](tcpClient &c, QObject *s) { c.checkLoginsAntesDeExcluir(s, 6); },
         hexa("43 89 01 07 00 01 00 04 00 06 00 00 00"), QVariantList{6u}},
        {"atualizarGrupoVeiculos: o id do grupo em 8 bytes",
         [](tcpClient &c, QObject *s) { c.atualizarGrupoVeiculos(s, QStringLiteral("B"), 5); },
         hexa("43 90 01 07 00 02 00 01 00 42 01 08 00 05 00 00 00 00 00 00 00"),
         QVariantList{QStringLiteral("B"), 5u}},
        {"carregarGrupoVeiculosLogin",
         [](tcpClient &c, QObject *s) { c.carregarGrupoVeiculosLogin(s, 9); },
         hexa("43 91 01 07 00 01 00 08 00 09 00 00 00 00 00 00 00"), QVariantList{9u}},
        {"carregarGrupoVeiculosSelecionadosLogin",
         [](tcpClient &c, QObject *s) { c.carregarGrupoVeiculosSelecionadosLogin(s, 9); },
         hexa("43 92 01 07 00 01 00 08 00 09 00 00 00 00 00 00 00"), QVariantList{9u}},
        {"associarGruposVeiculosLogin: login 9, grupo 3",
         [](tcpClient &c, QObject *s) { c.associarGruposVeiculosLogin(s, 9, {3}); },
         hexa("43 93 01 07 00 02 00 04 00 09 00 00 00 01 0E 00 01 00 02 00 01 00"
              " 01 00 04 00 03 00 00 00"),
         QVariantList{9u, QVariantList{3u}}},
        {"carregarFilhosGruposVeiculos: grupo, linha, árvore",
         [](tcpClient &c, QObject *s) { c.carregarFilhosGruposVeiculos(s, 5, 2, 1); },
         hexa("43 94 01 07 00 03 00 04 00 05 00 00 00 01 04 00 02 00 00 00 02 04 00 01 00 00 00"),
         QVariantList{5u, 2u, 1u}},
    };
    return lista;
}

} // namespace

// The request builders of the vehicle groups: the bytes they send, what they record with
// their tickets, and the lists and names too long for one packet.
class TesteRequisicoesGruposVeiculos : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name plus _data, and runs init and cleanup
    // around each row, so iniciarCliente is called anew for each packet.
    void pacotes_data();
    void pacotes();
    void listaAlemDoPacoteNaoSai_data();
    void listaAlemDoPacoteNaoSai();
    void nomeAlemDoPacoteNaoSai();
};

void TesteRequisicoesGruposVeiculos::init()
{
    iniciarCliente();
}

void TesteRequisicoesGruposVeiculos::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesGruposVeiculos::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesGruposVeiculos::pacotes()
{
    // An index into casos(), so the rows and this lookup must use the same list.
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

void TesteRequisicoesGruposVeiculos::listaAlemDoPacoteNaoSai_data()
{
    QTest::addColumn<bool>("login");
    // Written with ticket 0; byte 3 is patched below to the ticket of the request that does go
    // out.
    QTest::addColumn<QByteArray>("cabecalho");
    QTest::newRow("veículos de um grupo") << false << hexa("43 86 01 00 00");
    QTest::newRow("grupos de um login") << true << hexa("43 93 01 00 00");
}

// 16 bytes of header and id, then the array: 6 bytes and 8 per id. 8189 ids make 65534
// bytes; one more would pass the packet's 16-bit length.
void TesteRequisicoesGruposVeiculos::listaAlemDoPacoteNaoSai()
{
    QFETCH(bool, login);
    QFETCH(QByteArray, cabecalho);
    // Both builders put a 4-byte id before the array, so one size calculation serves the two rows.
    auto enviar = [&](const QList<uint32_t> &ids) {
        if (login)
            m_cliente->associarGruposVeiculosLogin(this, 9, ids);
        else
            m_cliente->associarVeiculosGruposVeiculos(this, 5, ids);
    };

    // 8190 ids would need 22 + 8 * 8190 = 65542 bytes. The array alone, 65526 bytes, still fits
    // its own length field, so it is the packet's limit that must stop this one.
    enviar(idsDe1a(8190));
    verificarNadaEnviado(0, this);
    // 20000 ids make 160022 bytes, which cut to 16 bits would read 28950 and look acceptable: the
    // size has to be judged before it is narrowed.
    enviar(idsDe1a(20000));
    verificarNadaEnviado(1, this);

    enviar(idsDe1a(8189));
    const QByteArray recebido = m_par->receber(22 + 8 * 8189);
    QCOMPARE(recebido.size(), 22 + 8 * 8189);
    // The two checks above used up tickets 0 and 1, so this request carries 2.
    cabecalho[3] = 2;
    QCOMPARE(comoHexa(recebido.left(5)), comoHexa(cabecalho));
    // Byte 13 starts field 1: EE FF is the length 65518 = 6 + 8 * 8189, and FD 1F the count 8189.
    QCOMPARE(comoHexa(recebido.mid(13, 9)), comoHexa(hexa("01 EE FF 01 00 02 00 FD 1F")));
    QCOMPARE(comoHexa(recebido.right(8)), comoHexa(hexa("01 00 04 00 FD 1F 00 00")));
    // The pending record is looked up by ticket and must keep the whole list as its second
    // parameter.
    QCOMPARE(m_conf->getComando(2).parametros.toList().value(1).toList().size(), 8189);
}

void TesteRequisicoesGruposVeiculos::nomeAlemDoPacoteNaoSai()
{
    // "sL" with a name of L bytes makes a packet of 20 + L bytes.
    GravadorNotificacoes avisos;
    // 65516 + 20 = 65536, one byte over. The sum is the same for both builders, since each sends
    // the name and an 8-byte number.
    m_cliente->inserirGrupoVeiculos(this, QString(65516, QLatin1Char('g')), 1);
    m_cliente->atualizarGrupoVeiculos(this, QString(65516, QLatin1Char('g')), 5);
    verificarNadaEnviado(0, this);
    // The operator learns which requests were not sent.
    QCOMPARE(avisos.quantidade(), 2);
    // Index 1 is the second notice, the one raised by atualizarGrupoVeiculos.
    QCOMPARE(avisos.vistas().at(1).titulo, QStringLiteral("Requisição não enviada"));
    QCOMPARE(avisos.vistas().at(1).texto,
             QStringLiteral("Alteração de grupo de veículos: a requisição não cabe em um "
                            "pacote. Nada foi enviado."));

    // 65515 + 20 = 65535, the largest value 16 bits hold. The ticket is 1: the two refusals took
    // none, the check took 0.
    m_cliente->atualizarGrupoVeiculos(this, QString(65515, QLatin1Char('g')), 5);
    const QByteArray recebido = m_par->receber(65535);
    QCOMPARE(recebido.size(), 65535);
    QCOMPARE(comoHexa(recebido.left(10)), comoHexa(hexa("43 90 01 01 00 02 00 EB FF 67")));
    // The id follows the long name, so its 8 intact bytes show that the tail was not cut.
    QCOMPARE(comoHexa(recebido.right(11)), comoHexa(hexa("01 08 00 05 00 00 00 00 00 00 00")));
}

// The .moc include below is needed because a Q_OBJECT class is declared in a .cpp; it stays
// outside the namespace, as moc writes qualified names.
VELTO_REGISTRAR_TESTE(TesteRequisicoesGruposVeiculos)

} // namespace tst_requisicoesgruposveiculos

#include "tst_requisicoesgruposveiculos.moc"
