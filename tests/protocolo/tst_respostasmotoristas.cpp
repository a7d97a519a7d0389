/*
 * Builds server answers about drivers, branches and driver groups byte by byte, feeds them to a
 * client over loopback, and checks what comes out. A test takes a ticket from pedido(), wraps a
 * bloco() or lista() body in resposta() under that ticket, and delivers it through one of the
 * entregar functions. Results are read from the signals of m_comandos, from the tables of m_conf
 * and from the recorded notices, so spies, lambdas and recorders have to be in place before the
 * delivery. Recurring themes are values left out of an answer, tickets of another request, and
 * photo bytes that must leave the stream so that the next packet can be read.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/imagemcodificada.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/imagemdeclarada.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

namespace tst_respostasmotoristas {

namespace {

// A 4 x 3 PNG padded with zeros to 'tamanho' bytes: the picture reader stops at its end.
QByteArray fotoDe(int tamanho)
{
    // 'tamanho' must be at least the size of the encoded picture: with a smaller one no padding is
    // added and the result is longer than asked for.
    const QByteArray bytes = imagemCodificada(4, 3);
    return bytes + QByteArray(tamanho - bytes.size(), '\0');
}

// The detail of driver 9 up to the photo's size (ids 0 to 14), and what follows it.
QList<QByteArray> detalheAteAFoto(uint32_t tamanhoFoto)
{
    // Text travels as Latin-1, so \xE3 is expected back as ã. A hex escape swallows the hex digits
    // that follow it: "Jo\xE3o" works because 'o' is not one, while a letter from a to f would
    // need the literal split.
    return {s(0, "Jo\xE3o"), s(1, "F"),   s(2, "2020-01-02"), s(3, "C"),
            s(4, "123"),     s(5, "AE"),  s(6, "2030-05-06"), s(7, "11"),
            s(8, "22"),      U(9, 3),     U(10, 4),           L(11, 0x0102030405060708ull),
            U(12, 1001),     U(13, 4321), U(14, tamanhoFoto)};
}

// Id 14 takes the size of 'foto', so the announced and the real size agree here. The photo goes
// after the closed block, behind ids 15 to 17, not next to its size. Tests that need a size
// without its matching bytes build the answer from detalheAteAFoto() themselves.
QByteArray detalhe(uint16_t ticket, const QByteArray &foto)
{
    return resposta(315, ticket,
                    bloco(detalheAteAFoto(uint32_t(foto.size()))
                          + QList<QByteArray>{u(15, 1), U(16, 2), s(17, "2025-12-31")})
                        + foto);
}

// One driver of the full list, as the local driver table keeps it.
elemento motoristaCompleto(uint32_t id, const QByteArray &nome)
{
    // Two values depend on the id, so that rows can be told apart: id 8 is 1000 + id (1002 for
    // driver 2), and id 9 is 1 for driver 1 and 0 for the others.
    return {U(0, id),  s(1, nome),     s(2, "E"),   s(3, "2020-01-02"), s(4, "Agregado"),
            s(5, "A"), s(6, "Filial"), U(7, 1),     U(8, 1000 + id),    u(9, id == 1),
            s(10, ""), s(11, "CPF"),   s(12, "123")};
}

// A chunk of no element.
const QByteArray CHUNK_VAZIO = hexa("00 06 00 01 00 02 00 00 00");

} // namespace

// The answers of the drivers, fed through a loopback connection into a session with a store.
class TesteRespostasMotoristas : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    // Qt Test finds init() and cleanup() by name and runs them around each test function, and
    // around each row of a data-driven one, so rows inserted into the tables by one case are set
    // up again by the next that needs them.
    void init();
    void cleanup();

    // A slot whose name ends in _data is not a test: it fills the table for the slot of the same
    // name, which then runs once per row.
    void filtrosSeparadosComPartesVazias();
    void filtrosIncompletosVemVazios();
    void resultadoDoEmbarque_data();
    void resultadoDoEmbarque();
    void embarqueSemResultadoEhInesperado();
    void filiaisSubstituemATabela();
    void gruposSubstituemATabelaComOsExcluidos();
    void listaIlegivelMantemATabela_data();
    void listaIlegivelMantemATabela();
    void listaDeOutroPedidoNaoGuarda();
    void embarcados_data();
    void embarcados();
    void motoristaGravado_data();
    void motoristaGravado();
    void detalheSemFoto();
    void detalheComFotoDe10000Bytes();
    void fotoQueNaoEhImagemAvisa();
    void fotoMaiorQueADoCadastroAvisa_data();
    void fotoMaiorQueADoCadastroAvisa();
    void detalheDeOutroPedidoTiraAFotoDoFluxo();
    void detalheIncompletoTiraAFotoDoFluxo();
    void fotoAcimaDoLimitePerdeOFluxo();
    void listaCurtaDeMotoristas();
    void motoristasEm300ChunksVaoParaATabela();
    void senhasDoMotoristaPadrao();
    void gruposDosMotoristas();
    void motoristaDoTeclado();
    void trocaDeGrupo();
    void respostasSemValorSaoInesperadas_data();
    void respostasSemValorSaoInesperadas();
};

void TesteRespostasMotoristas::init()
{
    iniciarCliente();
}

void TesteRespostasMotoristas::cleanup()
{
    encerrarCliente();
}

void TesteRespostasMotoristas::filtrosSeparadosComPartesVazias()
{
    const uint16_t ticket = pedido(178);
    QSignalSpy filtros(m_comandos.get(), &comandos::getFiltrosMotoristaOk);
    // The separator is "$|$". In "A$|$$|$B" two of them touch, and the empty part between them is
    // kept: dropping it would shift B from the third place to the second.
    entregar(resposta(178, ticket, bloco({s(0, "A$|$$|$B"), s(1, "Login$|$Chaveiro")})));
    QCOMPARE(filtros.count(), 1);
    QCOMPARE(filtros.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(filtros.at(0).at(1).toStringList(), (QStringList{"A", "", "B"}));
    QCOMPARE(filtros.at(0).at(2).toStringList(), (QStringList{"Login", "Chaveiro"}));
}

void TesteRespostasMotoristas::filtrosIncompletosVemVazios()
{
    QSignalSpy filtros(m_comandos.get(), &comandos::getFiltrosMotoristaOk);
    // Id 1 is left out. The signal still goes out once, but both lists are empty, even the first,
    // whose value did arrive with two parts.
    entregarInesperada(resposta(178, pedido(178), bloco({s(0, "A$|$B")})));
    QCOMPARE(filtros.count(), 1);
    QVERIFY(filtros.at(0).at(1).toStringList().isEmpty());
    QVERIFY(filtros.at(0).at(2).toStringList().isEmpty());
}

void TesteRespostasMotoristas::resultadoDoEmbarque_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<uint>("tipo");
    // The u suffix matters: Qt Test checks at run time that a value has the type of its column,
    // and a plain 0 is an int, not a uint.
    QTest::newRow("180 enviado") << 180 << 0u;
    QTest::newRow("180 login de outro usuário") << 180 << 2u;
    QTest::newRow("181 motoristas de outro usuário ficam") << 181 << 1u;
}

void TesteRespostasMotoristas::resultadoDoEmbarque()
{
    QFETCH(int, codigo);
    QFETCH(uint, tipo);
    const uint16_t ticket = pedido(codigo, 1234u);
    QSignalSpy resultado(m_comandos.get(), &comandos::comandoAceitoEmbarqueMotoristaMultiplo);
    entregar(resposta(uint16_t(codigo), ticket, bloco({U(0, tipo)})));
    QCOMPARE(resultado.count(), 1);
    // Commands 180 and 181 share this signal, so its first argument is what tells a listener which
    // of them was answered. A result other than 0 is still passed on through it, as the rows with
    // 2 and 1 show.
    QCOMPARE(resultado.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
    QCOMPARE(resultado.at(0).at(1).value<uint16_t>(), ticket);
    QCOMPARE(resultado.at(0).at(2).value<uint32_t>(), tipo);
}

void TesteRespostasMotoristas::embarqueSemResultadoEhInesperado()
{
    QSignalSpy resultado(m_comandos.get(), &comandos::comandoAceitoEmbarqueMotoristaMultiplo);
    entregarInesperada(resposta(180, pedido(180, 1234u), bloco({})));
    QCOMPARE(resultado.count(), 0);
}

// The second branch lacks its client: it belongs to none, not to the first one's client.
void TesteRespostasMotoristas::filiaisSubstituemATabela()
{
    // Branch 99 has to disappear with the new list. Group 1 of client 7 has to stay: the group
    // queries at the end use it to find out which client each branch was stored with.
    m_conf->insFilial(99, QStringLiteral("Antiga"), 7);
    m_conf->insGrupoMotorista(1, QStringLiteral("Rota Sul"), 7, 0);
    const uint16_t ticket = pedido(206);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // The braces nest as chunks, elements, values: here two chunks of one element each, so the
    // missing client also crosses a chunk border.
    entregar(
        resposta(206, ticket,
                 lista({{{U(0, 1), s(1, "S\xE3o Paulo"), U(2, 7)}}, {{U(0, 2), s(1, "Santos")}}})));
    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(206));
    QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), ticket);
    // The first row holds the column names. Santos is expected before São Paulo, the reverse of
    // the order in which they were sent.
    QCOMPARE(m_conf->getFiliais(0),
             (QList<QStringList>{
                 {"filioid", "filinome"}, {"2", "Santos"}, {"1", QStringLiteral("São Paulo")}}));
    // Sizes include the header row. Branch 1 belongs to client 7 and finds group 1, hence 2;
    // branch 2 has no client and finds no group, hence 1. Had it inherited the 7 of the element
    // before it, this would be 2 as well.
    QCOMPARE(m_conf->getGrupoMotoristaFilioid(1).size(), 2);
    QCOMPARE(m_conf->getGrupoMotoristaFilioid(2).size(), 1);
}

// The second group lacks its client and flag: it is a group of no client, and not excluded
// as the first one is.
void TesteRespostasMotoristas::gruposSubstituemATabelaComOsExcluidos()
{
    m_conf->insGrupoMotorista(9, QStringLiteral("Antigo"), 7, 0);
    const uint16_t ticket = pedido(207);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy grupos(m_comandos.get(), &comandos::grupoMotoristaOk);
    QList<QByteArray> ordem;
    // A spy counts one signal and cannot tell which of two came first, so both lambdas append to
    // the same list. The acceptance must come before the announcement of the groups.
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&] { ordem << "aceito"; });
    connect(m_comandos.get(), &comandos::grupoMotoristaOk, this, [&] { ordem << "grupos"; });
    entregar(
        resposta(207, ticket,
                 lista({{{U(0, 1), s(1, "Velho"), U(2, 7), U(3, 1)}},
                        {{U(0, 2), s(1, "Novo")}, {U(0, 3), s(1, "Norte"), U(2, 7), U(3, 0)}}})));
    QCOMPARE(ordem, (QList<QByteArray>{"aceito", "grupos"}));
    // The comparison of 'ordem' has shown that both signals came once, which keeps at(0) within
    // range on both spies.
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(207));
    QCOMPARE(grupos.at(0).at(0).value<uint16_t>(), uint16_t(207));
    QCOMPARE(grupos.at(0).at(1).value<uint16_t>(), ticket);
    // Group 1 came with flag 1 and is missing from the general list, while group 2, without a
    // flag, is present: a missing flag counts as 0.
    QCOMPARE(m_conf->getGrupoMotorista(),
             (QList<QStringList>{{"mogroid", "mogrnome"}, {"3", "Norte"}, {"2", "Novo"}}));
    // Novo came without a client and must not show up under client 7, although the element before
    // it had that client. This query returns no header row.
    QCOMPARE(m_conf->getGrupoMotoristaClioid(7), (QList<QStringList>{{"3", "Norte"}}));
    // The excluded group is kept in the table, not dropped: its name is found with 1 as the second
    // argument and comes back empty with 0. The match is on the start of the text alone.
    QVERIFY(m_conf->getNomeGrupoMotorista(1, 1).startsWith(QStringLiteral("Velho")));
    QCOMPARE(m_conf->getNomeGrupoMotorista(1, 0), QString());
    // Asked with 1, which also finds excluded groups, group 9 still has no name: it was removed,
    // not marked as excluded.
    QCOMPARE(m_conf->getNomeGrupoMotorista(9, 1), QString());
}

void TesteRespostasMotoristas::listaIlegivelMantemATabela_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    // This list has a one-byte chunk count in front. mid(1) below drops it and 02 takes its place,
    // so the first chunk stays readable and the failure comes after a valid group or branch has
    // already been read.
    const QByteArray primeiro = lista({{{U(0, 1), s(1, "Nova"), U(2, 7), U(3, 0)}}});
    // Two chunks announced, the second one cut short.
    const QByteArray cortada = hexa("02") + primeiro.mid(1) + hexa("01 20 00 01 00");
    QTest::newRow("206 segundo chunk cortado") << 206 << cortada;
    QTest::newRow("207 segundo chunk cortado") << 207 << cortada;
    QTest::newRow("207 chunk 255") << 207 << hexa("01 FF 00 00");
}

// The list is read whole before the table changes: one that cannot be read leaves it.
void TesteRespostasMotoristas::listaIlegivelMantemATabela()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    // Both tables get a row because the same body runs for 206 and for 207: whichever table the
    // command would replace has something to lose.
    m_conf->insFilial(99, QStringLiteral("Antiga"), 7);
    m_conf->insGrupoMotorista(9, QStringLiteral("Antigo"), 7, 0);
    entregarIlegivel(resposta(uint16_t(codigo), pedido(codigo), corpo));
    // The 2 is the header row plus the old branch.
    QCOMPARE(m_conf->getFiliais(0).size(), 2);
    QCOMPARE(m_conf->getGrupoMotorista(),
             (QList<QStringList>{{"mogroid", "mogrnome"}, {"9", "Antigo"}}));
}

void TesteRespostasMotoristas::listaDeOutroPedidoNaoGuarda()
{
    m_conf->insGrupoMotorista(9, QStringLiteral("Antigo"), 7, 0);
    QSignalSpy grupos(m_comandos.get(), &comandos::grupoMotoristaOk);
    // The body is valid and would be stored under its own ticket. This ticket was given for
    // command 206 while the answer says 207, and that mismatch is what stops it.
    entregar(resposta(207, pedido(206), lista({{{U(0, 1), s(1, "Nova"), U(2, 7), U(3, 0)}}})));
    QCOMPARE(grupos.count(), 0);
    QCOMPARE(m_conf->getGrupoMotorista().size(), 2);
}

void TesteRespostasMotoristas::embarcados_data()
{
    // The columns follow the arguments of the signal from index 1 on; index 0 is the ticket and is
    // checked apart.
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QList<uint32_t>>("ids");
    QTest::addColumn<QStringList>("nomes");
    QTest::addColumn<QList<uint32_t>>("logins");
    QTest::addColumn<QStringList>("clientes");
    QTest::addColumn<QStringList>("gerenciadoras");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("data");
    const QByteArray cabecalho = QByteArray("2026-01-02 03:04:05");
    // The first element of the list is not a driver: it carries the status in id 0 and the date in
    // id 1. With nothing after it, the five lists stay empty.
    QTest::newRow("só o cabeçalho") << lista({{{u(0, 'E'), s(1, cabecalho)}}}) << QList<uint32_t>()
                                    << QStringList() << QList<uint32_t>() << QStringList()
                                    << QStringList() << int('E') << QString::fromLatin1(cabecalho);
    // One chunk without elements, unlike the next row, which has no chunk at all. With no header
    // to read, both are announced with status 'N' and an empty date.
    QTest::newRow("nenhum elemento")
        << lista({{}}) << QList<uint32_t>() << QStringList() << QList<uint32_t>() << QStringList()
        << QStringList() << int('N') << QString();
    QTest::newRow("nenhum chunk") << lista({}) << QList<uint32_t>() << QStringList()
                                  << QList<uint32_t>() << QStringList() << QStringList() << int('N')
                                  << QString();
    // The second driver lacks its login and users: none of the first one's stays.
    QTest::newRow("dois motoristas em dois chunks, data cortada em 31")
        << lista({{{u(0, 'P'), s(1, QByteArray(40, 'd'))},
                   {U(0, 5), U(1, 1005), s(2, "Jo\xE3o"), s(3, "cliente"), s(4, "central")}},
                  {{U(0, 6), s(2, "Ana")}}})
        << QList<uint32_t>{5, 6} << QStringList{QStringLiteral("João"), "Ana"}
        << QList<uint32_t>{1005, 0} << QStringList{"cliente", ""} << QStringList{"central", ""}
        << int('P') << QString(31, QLatin1Char('d'));
}

void TesteRespostasMotoristas::embarcados()
{
    QFETCH(QByteArray, corpo);
    const uint16_t ticket = pedido(222, 1234u);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getMotoristasEmbarcadosOk);
    entregar(resposta(222, ticket, corpo));
    QCOMPARE(anunciado.count(), 1);
    const QVariantList a = anunciado.at(0);
    QCOMPARE(a.at(0).value<uint16_t>(), ticket);
    // The five lists run in parallel, one entry per driver. A value left out must still take its
    // place, as 0 or as an empty text, or the entries of later drivers would slide onto the wrong
    // one: driver 6 gives login 0 beside 1005.
    QTEST(a.at(1).value<QList<uint32_t>>(), "ids");
    QTEST(a.at(2).toStringList(), "nomes");
    QTEST(a.at(3).value<QList<uint32_t>>(), "logins");
    QTEST(a.at(4).toStringList(), "clientes");
    QTEST(a.at(5).toStringList(), "gerenciadoras");
    // QTEST reads the column in the type of its first argument, so the char is widened to the int
    // the column was declared with.
    QTEST(int(a.at(6).value<char>()), "status");
    QTEST(a.at(7).toString(), "data");
}

void TesteRespostasMotoristas::motoristaGravado_data()
{
    QTest::addColumn<int>("gravado");
    QTest::addColumn<QList<QByteArray>>("ordem");
    // Id 77 is in the answer in both rows; the value at id 1 decides whether it is announced. When
    // it is, the id comes before the acceptance.
    QTest::newRow("1: o id e o aceite") << 1 << QList<QByteArray>{"gravado", "aceito"};
    QTest::newRow("0: só o aceite") << 0 << QList<QByteArray>{"aceito"};
}

void TesteRespostasMotoristas::motoristaGravado()
{
    QFETCH(int, gravado);
    QFETCH(QList<QByteArray>, ordem);
    const uint16_t ticket = pedido(314, 0u);
    QList<QByteArray> vistos;
    uint32_t idGravado = 0;
    // QCOMPARE returns from the function it stands in, here the lambda, so a wrong ticket leaves
    // 'idGravado' and 'vistos' untouched and does not end the test at that point.
    connect(m_comandos.get(), &comandos::inserirAtualizarMotoristaOk, this,
            [&](uint32_t motooid, uint16_t t) {
                QCOMPARE(t, ticket);
                idGravado = motooid;
                vistos << "gravado";
            });
    // The lists of branches and groups use comandoAceito too, so the code is checked before the
    // signal is counted as the acceptance of this request.
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&](uint16_t codigo, uint16_t) {
        if (codigo == 314)
            vistos << "aceito";
    });
    entregar(resposta(314, ticket, bloco({U(0, 77), u(1, uint8_t(gravado))})));
    QCOMPARE(vistos, ordem);
    QCOMPARE(idGravado, gravado == 1 ? 77u : 0u);
}

void TesteRespostasMotoristas::detalheSemFoto()
{
    // The recorder has to exist before the delivery: the count of 0 at the end shows that a driver
    // without a photo is a normal case and raises no notice.
    GravadorNotificacoes avisos;
    const uint16_t ticket = pedido(315, 9u);
    QSignalSpy detalhes(m_comandos.get(), &comandos::getDetalheMotoristaOk);
    entregar(detalhe(ticket, QByteArray()));
    QCOMPARE(detalhes.count(), 1);
    const QVariantList d = detalhes.at(0);
    QCOMPARE(d.at(0).value<uint16_t>(), ticket);
    QStringList textos;
    // The ticket is argument 0, so the texts of ids 0 to 8 arrive one place later, as arguments 1
    // to 9.
    for (int i = 1; i <= 9; ++i)
        textos << d.at(i).toString();
    QCOMPARE(textos, (QStringList{QStringLiteral("João"), "F", "2020-01-02", "C", "123", "AE",
                                  "2030-05-06", "11", "22"}));
    // The shift by one goes on: id 9 is argument 10 and id 13 is argument 14. Argument 15 is the
    // picture, in the place of the size sent as id 14, and ids 15 to 17 follow as arguments 16 to
    // 18.
    QCOMPARE(d.at(10).value<uint32_t>(), 3u);
    QCOMPARE(d.at(11).value<uint32_t>(), 4u);
    // All eight bytes differ and the upper half is not zero, so a value cut to 32 bits or read in
    // the wrong byte order would not match.
    QCOMPARE(d.at(12).value<uint64_t>(), 0x0102030405060708ull);
    QCOMPARE(d.at(13).value<uint32_t>(), 1001u);
    QCOMPARE(d.at(14).value<uint32_t>(), 4321u);
    QVERIFY(d.at(15).value<QPixmap>().isNull());
    QCOMPARE(d.at(16).toBool(), true);
    QCOMPARE(d.at(17).value<uint32_t>(), 2u);
    QCOMPARE(d.at(18).toString(), QStringLiteral("2025-12-31"));
    QCOMPARE(avisos.quantidade(), 0);
}

// Exactly the 10,000 bytes are the photo: the next packet is read right after them.
void TesteRespostasMotoristas::detalheComFotoDe10000Bytes()
{
    QSignalSpy detalhes(m_comandos.get(), &comandos::getDetalheMotoristaOk);
    QSignalSpy nome(m_comandos.get(), &comandos::getMotoristaOk);
    // C++ leaves open which of the two pedido() calls runs first. Each answer carries the ticket
    // of its own call, so either order works.
    entregar(detalhe(pedido(315, 9u), fotoDe(10000))
             + resposta(217, pedido(217), bloco({s(0, "Ana")})));
    QCOMPARE(detalhes.count(), 1);
    QCOMPARE(detalhes.at(0).at(15).value<QPixmap>().size(), QSize(4, 3));
    QCOMPARE(nome.count(), 1);
    QCOMPARE(nome.at(0).at(1).toString(), QStringLiteral("Ana"));
}

void TesteRespostasMotoristas::fotoQueNaoEhImagemAvisa()
{
    GravadorNotificacoes avisos;
    QSignalSpy detalhes(m_comandos.get(), &comandos::getDetalheMotoristaOk);
    QSignalSpy nome(m_comandos.get(), &comandos::getMotoristaOk);
    // The bytes are taken off the stream before their content matters: the photo cannot be opened
    // and the detail is not announced, yet the 217 packet behind it is still read.
    entregar(detalhe(pedido(315, 9u), QByteArray(10000, 'x'))
             + resposta(217, pedido(217), bloco({s(0, "Ana")})));
    QCOMPARE(detalhes.count(), 0);
    QCOMPARE(nome.count(), 1);
    QCOMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().at(0).tipo, Notificador::Tipo::Critico);
    QCOMPARE(avisos.vistas().at(0).titulo, QStringLiteral("Imagem Motorista"));
    QCOMPARE(avisos.vistas().at(0).texto, QStringLiteral("Erro ao obter a imagem do motorista."));
}

// The server's photo is held to the size the driver editor imports (320 x 200): a larger one
// is refused with the sizes, and the stream goes on. An icon is no photo's format, least of
// all one whose directory claims 16 x 16 around a larger PNG. Nor is a photo of 100,000 scans,
// each a pass over it: a second of decoding, refused away from the event loop.
void TesteRespostasMotoristas::fotoMaiorQueADoCadastroAvisa_data()
{
    QTest::addColumn<QByteArray>("foto");
    QTest::addColumn<QString>("texto");
    // 321 is the first width past the limit and the height is exactly at it, so the width alone
    // causes the refusal.
    QTest::newRow("PNG de 321 x 200")
        << pngDeclarado(QSize(321, 200))
        << QStringLiteral("A imagem tem 321 x 200 pixels, mais do que os 320 x 200 aceitos "
                          "para ela. Ela não foi aberta.");
    QTest::newRow("ícone que mente sobre o tamanho")
        << icoQueMente(QSize(640, 400)) << QStringLiteral("Erro ao obter a imagem do motorista.");
    // The size is within the limit, so the text is the general one, without sizes: the refusal has
    // another cause than the pixels.
    QTest::newRow("foto de 100.000 varreduras")
        << jpegProgressivo(QSize(320, 200), 100000)
        << QStringLiteral("Erro ao obter a imagem do motorista.");
}

void TesteRespostasMotoristas::fotoMaiorQueADoCadastroAvisa()
{
    QFETCH(QByteArray, foto);
    QFETCH(QString, texto);
    GravadorNotificacoes avisos;
    QSignalSpy detalhes(m_comandos.get(), &comandos::getDetalheMotoristaOk);
    QSignalSpy nome(m_comandos.get(), &comandos::getMotoristaOk);
    // When this returns, both the refusal of the photo and the answer to 217 must have been seen.
    entregarComDecodificacaoRetida(detalhe(pedido(315, 9u), foto)
                                   + resposta(217, pedido(217), bloco({s(0, "Ana")})));
    QCOMPARE(detalhes.count(), 0);
    QCOMPARE(nome.count(), 1);
    QCOMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().at(0).titulo, QStringLiteral("Imagem Motorista"));
    QCOMPARE(avisos.vistas().at(0).texto, texto);
}

// An answer under another request's ticket announces nothing, but its photo still leaves
// the stream.
void TesteRespostasMotoristas::detalheDeOutroPedidoTiraAFotoDoFluxo()
{
    QSignalSpy detalhes(m_comandos.get(), &comandos::getDetalheMotoristaOk);
    QSignalSpy nome(m_comandos.get(), &comandos::getMotoristaOk);
    // The ticket was given for 316, but the answer says 315. Its 3,000 photo bytes must be skipped
    // all the same, or they would be taken for the start of the 217 packet.
    entregar(detalhe(pedido(316), fotoDe(3000)) + resposta(217, pedido(217), bloco({s(0, "Ana")})));
    QCOMPARE(detalhes.count(), 0);
    QCOMPARE(nome.count(), 1);
}

// A block short of its values still announces the photo: its bytes leave the stream.
void TesteRespostasMotoristas::detalheIncompletoTiraAFotoDoFluxo()
{
    QSignalSpy detalhes(m_comandos.get(), &comandos::getDetalheMotoristaOk);
    // The block ends at id 14, which announces 500 bytes, and exactly 500 follow. Ids 15 to 17 are
    // missing, so the detail is not announced.
    entregarInesperada(resposta(315, pedido(315, 9u), bloco(detalheAteAFoto(500)))
                       + QByteArray(500, 'f'));
    QCOMPARE(detalhes.count(), 0);
}

// A size beyond any photo is refused before anything is allocated; the rest of the packet
// cannot be told from the next one.
void TesteRespostasMotoristas::fotoAcimaDoLimitePerdeOFluxo()
{
    GravadorNotificacoes avisos;
    QSignalSpy detalhes(m_comandos.get(), &comandos::getDetalheMotoristaOk);
    // The smallest size that is refused. Just 1,000 bytes really follow the block, so the refusal
    // rests on the announced number, not on the amount received.
    const uint32_t tamanho = comandos::LIMITE_FOTO_MOTORISTA + 1;
    entregarIlegivel(
        resposta(315, pedido(315, 9u),
                 bloco(detalheAteAFoto(tamanho) + QList<QByteArray>{u(15, 0), U(16, 1), s(17, "")}))
        + QByteArray(1000, 'f'));
    QCOMPARE(detalhes.count(), 0);
    // The comparison with a list of one title also shows that no second notice about the picture
    // is raised.
    QCOMPARE(avisos.titulos(), QStringList{QStringLiteral("Erro grave")});
    QCOMPARE(
        avisos.vistas().at(0).texto,
        QStringLiteral("Erro de alocação de memória. Tentando carregar %1 bytes.").arg(tamanho));
}

// The flag is read into 32 bits; an element without it says 0, not the previous one's.
void TesteRespostasMotoristas::listaCurtaDeMotoristas()
{
    const uint16_t ticket = pedido(316);
    QSignalSpy lista316(m_comandos.get(), &comandos::getListaMotoristasOk);
    entregar(resposta(316, ticket,
                      lista({{{U(0, 1), s(1, "Ana"), s(2, ""), U(3, 1)}},
                             {{U(0, 2), s(1, "Jo\xE3o"), s(2, "2025-01-01")}}})));
    QCOMPARE(lista316.count(), 1);
    // Here the rows are argument 0 and the ticket argument 1, the reverse of the answer to 440.
    // The second driver's missing flag reads "0", not the "1" of Ana.
    QCOMPARE(lista316.at(0).at(0).value<QList<QStringList>>(),
             (QList<QStringList>{{"1", "Ana", "", "1"},
                                 {"2", QStringLiteral("João"), "2025-01-01", "0"}}));
    QCOMPARE(lista316.at(0).at(1).value<uint16_t>(), ticket);
}

// The chunk count is 32-bit: 300 (2C 01 00 00) chunks, the drivers in the first and the
// last. The session model replaces the driver table with the rows.
void TesteRespostasMotoristas::motoristasEm300ChunksVaoParaATabela()
{
    // The test makes this connection itself: the rows reach the driver table through the signal,
    // so without it the model would keep driver 50.
    connect(m_comandos.get(), &comandos::getMotoristasOk, m_conf.get(), &cliConf::getMotoristasOk);
    m_conf->insMotorista(50, QStringLiteral("Antigo"), "", "", "", "", "", 1, 2, 0, "", "", "");
    QSignalSpy anunciado(m_comandos.get(), &comandos::getMotoristasOk);
    // With 4 as its second argument lista() writes a count of four bytes; mid(4) cuts it off and
    // leaves a bare chunk to be joined under one common count.
    const QByteArray umChunk = lista({{motoristaCompleto(1, "Ana")}}, 4).mid(4);
    QByteArray corpo = le(300, 4) + umChunk;
    // 1 + 298 + 1 chunks make the 300 announced, so the loop and the count have to change
    // together. A count cut to one byte would be 44 (300 - 256), and driver 2, in the last chunk,
    // would be missed.
    for (int i = 0; i < 298; ++i)
        corpo += CHUNK_VAZIO;
    corpo += lista({{motoristaCompleto(2, "Jo\xE3o")}}, 4).mid(4);
    entregar(resposta(317, pedido(317), corpo));
    QCOMPARE(anunciado.count(), 1);
    const QList<QStringList> linhas = anunciado.at(0).at(1).value<QList<QStringList>>();
    QCOMPARE(linhas.size(), 2);
    // All thirteen values become text in the order of their ids. The empty one at id 10 keeps its
    // place, and 1002 is 1000 + 2.
    QCOMPARE(linhas.at(1), (QStringList{"2", QStringLiteral("João"), "E", "2020-01-02", "Agregado",
                                        "A", "Filial", "1", "1002", "0", "", "CPF", "123"}));
    // Driver 50 is gone and the two new ones remain. The shorter rows of this query have no header
    // in front.
    QCOMPARE(m_conf->getMotoristas(false),
             (QList<QStringList>{{"1", "Ana", "1", "1001", "1"},
                                 {"2", QStringLiteral("João"), "0", "1002", "1"}}));
}

void TesteRespostasMotoristas::senhasDoMotoristaPadrao()
{
    const uint16_t ticket = pedido(319, 1234u);
    QList<uint32_t> logins;
    QList<uint32_t> senhas;
    int vezes = 0;
    // The lists are passed as non-const references, which a QSignalSpy cannot record, so a lambda
    // copies them out and 'vezes' takes the place of the spy's count. Inside it the parameter s
    // hides the function s() that builds values.
    connect(m_comandos.get(), &comandos::getSenhaMotoristaPadraoOk, this,
            [&](uint16_t t, QList<uint32_t> &l, QList<uint32_t> &s) {
                QCOMPARE(t, ticket);
                logins = l;
                senhas = s;
                ++vezes;
            });
    // The same login comes three times and is kept three times, since the two lists are matched by
    // position. The last element has no password and gives 0, not the 222 before it.
    entregar(resposta(319, ticket,
                      lista({{{U(0, 1001), U(1, 111)}, {U(0, 1001), U(1, 222)}}, {{U(0, 1001)}}})));
    QCOMPARE(vezes, 1);
    QCOMPARE(logins, (QList<uint32_t>{1001, 1001, 1001}));
    QCOMPARE(senhas, (QList<uint32_t>{111, 222, 0}));
}

void TesteRespostasMotoristas::gruposDosMotoristas()
{
    const uint16_t ticket = pedido(440);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getDadosMotoristasOk);
    // Driver 2 comes without a group and gets "0", not the 3 of driver 1 in the chunk before.
    entregar(resposta(440, ticket, lista({{{U(0, 1), U(1, 3)}}, {{U(0, 2)}}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(anunciado.at(0).at(1).value<QList<QStringList>>(),
             (QList<QStringList>{{"1", "3"}, {"2", "0"}}));
}

void TesteRespostasMotoristas::motoristaDoTeclado()
{
    const uint16_t ticket = pedido(217);
    QSignalSpy nome(m_comandos.get(), &comandos::getMotoristaOk);
    // A name of 600 characters is not refused: it is cut to 511 and announced once.
    entregar(resposta(217, ticket, bloco({s(0, QByteArray(600, 'n'))})));
    QCOMPARE(nome.count(), 1);
    QCOMPARE(nome.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(nome.at(0).at(1).toString(), QString(511, QLatin1Char('n')));
}

void TesteRespostasMotoristas::trocaDeGrupo()
{
    const uint16_t ticket = pedido(441);
    QSignalSpy trocado(m_comandos.get(), &comandos::setGrupoMotoristaOk);
    // The two values differ, so an exchange of ids 0 and 1 on the way to the signal would show.
    entregar(resposta(441, ticket, bloco({U(0, 9), U(1, 2)})));
    QCOMPARE(trocado.count(), 1);
    QCOMPARE(trocado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(trocado.at(0).at(1).value<uint32_t>(), 9u);
    QCOMPARE(trocado.at(0).at(2).value<uint32_t>(), 2u);
}

void TesteRespostasMotoristas::respostasSemValorSaoInesperadas_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("217 sem nome") << 217 << bloco({});
    // Half an answer counts as none: id 0 is present, but without id 1 the change of group is not
    // announced.
    QTest::newRow("441 sem o grupo") << 441 << bloco({U(0, 9)});
    QTest::newRow("314 sem valores") << 314 << bloco({});
    QTest::newRow("181 sem resultado") << 181 << bloco({});
}

void TesteRespostasMotoristas::respostasSemValorSaoInesperadas()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    // The spies cover the result signals of all four codes in the table. Counts cannot be
    // negative, so a sum of 0 means that none of them fired, including the acceptance that 314
    // gives even for a driver not recorded.
    QSignalSpy nome(m_comandos.get(), &comandos::getMotoristaOk);
    QSignalSpy trocado(m_comandos.get(), &comandos::setGrupoMotoristaOk);
    QSignalSpy gravado(m_comandos.get(), &comandos::inserirAtualizarMotoristaOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy embarque(m_comandos.get(), &comandos::comandoAceitoEmbarqueMotoristaMultiplo);
    entregarInesperada(resposta(uint16_t(codigo), pedido(codigo), corpo));
    QCOMPARE(nome.count() + trocado.count() + gravado.count() + aceito.count() + embarque.count(),
             0);
}

// The class has Q_OBJECT in a .cpp, so the moc output has to be included here, after its
// definition. It stands outside the namespace because moc writes the class name in full. QObject
// must stay the first base for moc to work.
VELTO_REGISTRAR_TESTE(TesteRespostasMotoristas)

} // namespace tst_respostasmotoristas

#include "tst_respostasmotoristas.moc"
