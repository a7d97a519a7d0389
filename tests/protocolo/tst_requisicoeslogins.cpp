/*
 * Calls the request builders of tcpClient and compares what reaches a test peer, and what is
 * recorded under the ticket, with bytes and values written out by hand. The ordinary requests sit
 * in one table: the data slot turns it into rows, and the test looks its entry up again by index.
 * The other tests work out their expected bytes or sizes themselves, around a missing permission,
 * a note over 511 characters and a list too long for a packet. Client, settings and peer come from
 * ClienteRequisicoes and are set up afresh for each row, so these other tests count tickets from
 * 0.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"

#include <QTest>

namespace tst_requisicoeslogins {

namespace {

using CasoLogin = ClienteRequisicoes::Caso;

// The lowest bit that 32 bits cannot hold. It must go out as 00 00 00 00 01 00 00 00; a mask cut
// to 32 bits on the way would arrive as 0.
constexpr uint64_t BIT_32 = uint64_t(1) << 32;

// Every request of the family under ticket 7: C, code, ticket, the block.
const QList<CasoLogin> &casos()
{
    // After the ticket comes one byte with the number of parameters, then for each its index, its
    // length in two bytes and its data, numbers low byte first. Request 57 reads: 02 parameters;
    // index 00, length 04 00, vehicle 0C 00 00 00; index 01, length 03 00, 61 62 63. A request
    // without arguments still sends parameter 0 with length 0. The last member of a case is the
    // record expected under the ticket, an empty QVariant where nothing is kept.
    static const QList<CasoLogin> lista{
        {"62 getLogins: um parâmetro vazio", [](tcpClient &c, QObject *s) { c.getLogins(s); },
         hexa("43 3e 00 07 00 01 00 00 00"), QVariant()},
        {"57 inserirNota do veículo 12",
         [](tcpClient &c, QObject *s) { c.inserirNota(s, 12, QStringLiteral("abc")); },
         hexa("43 39 00 07 00 02 00 04 00 0c 00 00 00 01 03 00 61 62 63"), QVariant()},
        {"58 getNotas: 10 do veículo 12", [](tcpClient &c, QObject *s) { c.getNotas(s, 12, 10); },
         hexa("43 3A 00 07 00 02 00 04 00 0C 00 00 00 01 04 00 0A 00 00 00"), QVariant()},
        {"59 inserirLogin: textos em Latin-1, máscaras em 64 bits",
         [](tcpClient &c, QObject *s) {
             // The accented letter must go out as the single byte C1, so the second text has
             // length 3; UTF-8 would make it 4. The record holds the seven values in the order of
             // the parameters.
             c.inserirLogin(s, QStringLiteral("ana"), QStringLiteral("\u00C1na"),
                            QStringLiteral("a@b"), QStringLiteral("12345"), BIT_32, 0x4, 0x1);
         },
         hexa("43 3B 00 07 00 07 00 03 00 61 6E 61 01 03 00 C1 6E 61 02 03 00 61 40 62"
              " 03 05 00 31 32 33 34 35 04 08 00 00 00 00 00 01 00 00 00"
              " 05 08 00 04 00 00 00 00 00 00 00 06 08 00 01 00 00 00 00 00 00 00"),
         QVariantList{QStringLiteral("ana"), QStringLiteral("\u00C1na"), QStringLiteral("a@b"),
                      QStringLiteral("12345"), quint64(BIT_32), quint64(0x4), quint64(0x1)}},
        {"60 alterarSenha",
         [](tcpClient &c, QObject *s) {
             c.alterarSenha(s, QStringLiteral("velha"), QStringLiteral("nova1"));
         },
         hexa("43 3C 00 07 00 02 00 05 00 76 65 6C 68 61 01 05 00 6E 6F 76 61 31"), QVariant()},
        {"61 excluirLogin 5", [](tcpClient &c, QObject *s) { c.excluirLogin(s, 5); },
         hexa("43 3D 00 07 00 01 00 04 00 05 00 00 00"), QVariantList{5u}},
        {"66 atualizarLogin 5",
         [](tcpClient &c, QObject *s) {
             c.atualizarLogin(s, 5, QStringLiteral("B"), QStringLiteral("e"), QStringLiteral("s"),
                              1, 2, ~uint64_t(0));
         },
         hexa("43 42 00 07 00 07 00 04 00 05 00 00 00 01 01 00 42 02 01 00 65 03 01 00 73"
              " 04 08 00 01 00 00 00 00 00 00 00 05 08 00 02 00 00 00 00 00 00 00"
              " 06 08 00 FF FF FF FF FF FF FF FF"),
         QVariantList{5u, QStringLiteral("B"), QStringLiteral("e"), QStringLiteral("s"), quint64(1),
                      quint64(2), quint64(~uint64_t(0))}},
        {"67 associarLoginVeiculos: dois veículos",
         [](tcpClient &c, QObject *s) {
             // An array starts with a small block of its own, 01 00 02 00 and then the item count
             // in two bytes. Each id follows as a one-parameter block of 8 bytes, so two ids give
             // 6 + 2 * 8 = 22, the length 16 00. The record is flat: the login first, then the
             // vehicles.
             c.associarLoginVeiculos(s, 5, {12, 13});
         },
         hexa("43 43 00 07 00 02 00 04 00 05 00 00 00 01 16 00 01 00 02 00 02 00"
              " 01 00 04 00 0C 00 00 00 01 00 04 00 0D 00 00 00"),
         QVariantList{5u, 12u, 13u}},
        {"67 associarLoginVeiculos: nenhum veículo",
         [](tcpClient &c, QObject *s) { c.associarLoginVeiculos(s, 5, {}); },
         hexa("43 43 00 07 00 02 00 04 00 05 00 00 00 01 06 00 01 00 02 00 00 00"),
         QVariantList{5u}},
        {"68 getAssociacaoLoginVeiculo 5",
         [](tcpClient &c, QObject *s) { c.getAssociacaoLoginVeiculo(s, 5); },
         hexa("43 44 00 07 00 01 00 04 00 05 00 00 00"), QVariantList{5u}},
        {"259 setPermissaoEspecial",
         [](tcpClient &c, QObject *s) { c.setPermissaoEspecial(s, 0xF); },
         hexa("43 03 01 07 00 01 00 08 00 0F 00 00 00 00 00 00 00"), QVariant()},
        {"371 getLoginsRestricao 2", [](tcpClient &c, QObject *s) { c.getLoginsRestricao(s, 2); },
         hexa("43 73 01 07 00 01 00 04 00 02 00 00 00"), QVariant()},
        {"372 getPerfilRestricao", [](tcpClient &c, QObject *s) { c.getPerfilRestricao(s); },
         hexa("43 74 01 07 00 01 00 00 00"), QVariant()},
        {"373 getIpsRestricao 2", [](tcpClient &c, QObject *s) { c.getIpsRestricao(s, 2); },
         hexa("43 75 01 07 00 01 00 04 00 02 00 00 00"), QVariant()},
        {"374 insertUpdatePerfilRestracaoIP: um endereço",
         [](tcpClient &c, QObject *s) {
             // Each address is a block of 4 bytes plus its text: 6 + 4 + 8 = 18, the length 12 00.
             // The record puts the name between the id and the addresses, one value more than the
             // id lists of 67 and 375 keep.
             c.insertUpdatePerfilRestracaoIP(s, 0, QStringLiteral("Matriz"),
                                             {QStringLiteral("10.0.0.1")});
         },
         hexa("43 76 01 07 00 03 00 04 00 00 00 00 00 01 06 00 4D 61 74 72 69 7A 02 12 00"
              " 01 00 02 00 01 00 01 00 08 00 31 30 2E 30 2E 30 2E 31"),
         QVariantList{0u, QStringLiteral("Matriz"), QStringLiteral("10.0.0.1")}},
        {"375 setLoginsRestricao: dois logins",
         [](tcpClient &c, QObject *s) {
             c.setLoginsRestricao(s, 1, {2, 3});
         },
         hexa("43 77 01 07 00 02 00 04 00 01 00 00 00 01 16 00 01 00 02 00 02 00"
              " 01 00 04 00 02 00 00 00 01 00 04 00 03 00 00 00"),
         QVariantList{1u, 2u, 3u}},
        {"376 removePerfilRestricao 1",
         [](tcpClient &c, QObject *s) { c.removePerfilRestricao(s, 1); },
         hexa("43 78 01 07 00 01 00 04 00 01 00 00 00"), QVariant()},
    };
    return lista;
}

} // namespace

// The request builders of the operator logins, notes, special permission and IP-restriction
// profiles: the bytes they send, what they keep with their tickets, and the requests that
// leave nothing behind.
class TesteRequisicoesLogins : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each data row, and pairs a test with its rows
    // by the suffix _data, so the two names must change together.
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    void notaSemPermissaoNaoTomaTicket();
    void notaCortadaEm511_data();
    void notaCortadaEm511();
    void listasAlemDoPacoteNaoSaem_data();
    void listasAlemDoPacoteNaoSaem();
};

void TesteRequisicoesLogins::init()
{
    iniciarCliente();
    // Bit 0x4 alone is enough for inserirNota, as the case of request 57 shows;
    // notaSemPermissaoNaoTomaTicket() shows that all the other bits together are not.
    m_conf->setPermComando(0x4);
}

void TesteRequisicoesLogins::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesLogins::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesLogins::pacotes()
{
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

void TesteRequisicoesLogins::notaSemPermissaoNaoTomaTicket()
{
    GravadorNotificacoes avisos;
    // Replaces the mask set in init() by its complement, so the refusal can only come from the one
    // missing bit.
    m_conf->setPermComando(~uint64_t(0x4));
    m_cliente->inserirNota(this, 12, QStringLiteral("abc"));
    QCOMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().first().tipo, Notificador::Tipo::Critico);
    QCOMPARE(avisos.vistas().first().titulo, QStringLiteral("Restrição"));
    QCOMPARE(avisos.vistas().first().texto, QStringLiteral("Permissão negada!"));
    verificarNadaEnviado(0, this);
}

void TesteRequisicoesLogins::notaCortadaEm511_data()
{
    QTest::addColumn<int>("caracteres");
    QTest::addColumn<int>("enviados");
    // The rows sit on both sides of the limit: 512 loses one character, 511 loses none. An empty
    // note is not refused; it goes out with length 0.
    QTest::newRow("600 saem 511") << 600 << 511;
    QTest::newRow("512 saem 511") << 512 << 511;
    QTest::newRow("511 saem inteiros") << 511 << 511;
    QTest::newRow("vazia") << 0 << 0;
}

void TesteRequisicoesLogins::notaCortadaEm511()
{
    QFETCH(int, caracteres);
    QFETCH(int, enviados);
    // 0xE9 takes one byte in Latin-1, so characters and bytes count alike here. In UTF-8 it would
    // take two, and 511 characters would no longer be 511 bytes.
    m_cliente->inserirNota(this, 12, QString(caracteres, QChar(0xE9)));
    // The ticket bytes are 00 00, as this is the client's first request. The note's length 511
    // goes as FF 01.
    const QByteArray esperado = hexa("43 39 00 00 00 02 00 04 00 0C 00 00 00 01")
                                + le(uint64_t(enviados), 2) + QByteArray(enviados, '\xE9');
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    m_par->tomar();
    // The argument is the ticket next in turn: 1 here, since the note took ticket 0, and 0 in the
    // tests where nothing goes out.
    verificarNadaEnviado(1, this);
}

// The lists of 67, 374 and 375 travel in one array of at most 65535 bytes inside a packet of
// at most 65535: one that does not fit leaves nothing, and takes no ticket.
void TesteRequisicoesLogins::listasAlemDoPacoteNaoSaem_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("itens");
    QTest::addColumn<bool>("sai");
    // "Ux": 22 bytes around an array of 8 bytes per id.
    QTest::newRow("67: 8189 veículos saem") << 67 << 8189 << true;
    // 22 + 8 * 8190 = 65542 is too much for the packet, while the array alone, 6 + 65520 = 65526,
    // would still fit its own limit. One id fewer gives 65534.
    QTest::newRow("67: 8190 passam do pacote") << 67 << 8190 << false;
    // Here the array by itself is too long: 6 + 8 * 9000 = 72006.
    QTest::newRow("67: 9000 passam do array") << 67 << 9000 << false;
    QTest::newRow("375: 8189 logins saem") << 375 << 8189 << true;
    QTest::newRow("375: 8190 passam do pacote") << 375 << 8190 << false;
    // "Usx" with a name of one byte: 26 bytes around an array of 19 bytes per address.
    QTest::newRow("374: 3447 endereços saem") << 374 << 3447 << true;
    // 26 + 19 * 3448 = 65538 passes the packet's limit with an array of 65518 that still fits;
    // 3447 addresses give 65519.
    QTest::newRow("374: 3448 passam do pacote") << 374 << 3448 << false;
    QTest::newRow("374: 3500 passam do array") << 374 << 3500 << false;
}

void TesteRequisicoesLogins::listasAlemDoPacoteNaoSaem()
{
    QFETCH(int, codigo);
    QFETCH(int, itens);
    QFETCH(bool, sai);
    int tamanho = 0;
    if (codigo == 374) {
        QList<QString> ips;
        // The address has 15 characters, which with the 4 bytes before it make the 19 per item
        // used below. A shorter text would make the sizes in the rows wrong.
        while (ips.size() < itens)
            ips.append(QStringLiteral("255.255.255.255"));
        m_cliente->insertUpdatePerfilRestracaoIP(this, 1, QStringLiteral("P"), ips);
        // The 26 bytes are 6 up to the parameter count, 7 for the id, 4 for the one-letter name, 3
        // before the array and 6 at its start.
        tamanho = 26 + 19 * itens;
    } else {
        const QList<uint32_t> ids = ClienteRequisicoes::idsDe1a(uint32_t(itens));
        if (codigo == 67)
            m_cliente->associarLoginVeiculos(this, 5, ids);
        else
            m_cliente->setLoginsRestricao(this, 5, ids);
        tamanho = 22 + 8 * itens;
    }
    // A refused list must be settled here, before the peer is asked for bytes that will not come.
    if (!sai) {
        verificarNadaEnviado(0, this);
        return;
    }
    QVERIFY(tamanho <= 65535);
    const QByteArray recebido = m_par->receber(tamanho);
    QCOMPARE(recebido.size(), tamanho);
    // QCOMPARE leaves the test when the size differs, so these indexes exist by now. The casts
    // keep a byte of 0x80 or more from turning negative; 77 01 gives 0x77 + 256 = 375.
    QCOMPARE(int(uint8_t(recebido[1]) | uint8_t(recebido[2]) << 8), codigo);
    // The record must hold the whole list: the id and the items, and for 374 the name as well, so
    // 3447 addresses make 3449 values.
    QCOMPARE(m_conf->getComando(0).parametros.toList().size(), itens + (codigo == 374 ? 2 : 1));
    m_par->tomar();
    verificarNadaEnviado(1, this);
}

// The .moc include below is needed because a Q_OBJECT class is defined in a .cpp file; it has to
// come after the class.
VELTO_REGISTRAR_TESTE(TesteRequisicoesLogins)

} // namespace tst_requisicoeslogins

#include "tst_requisicoeslogins.moc"
