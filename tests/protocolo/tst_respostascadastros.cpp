/*
 * Feeds hand-built answers to list requests through a loopback connection and checks what the
 * session stores and announces. A typical test fills the tables with old rows, takes a ticket from
 * pedido, places a QSignalSpy on the matching comandos signal and delivers the bytes. It then
 * compares the signal's arguments with the rows read back from m_conf. The spy has to exist before
 * the delivery, since it records nothing emitted earlier. Broken answers must announce nothing,
 * and the tests for them expect the connection to be lost.
 */
#include "dados/dadospontoreferencia.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QPointer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace tst_respostascadastros {

namespace {

// A 12-parameter reference point (ids 0 to 11, in the column order of ponto_referencia).
elemento pontoReferencia(uint32_t id, const QByteArray &nome)
{
    // The position in this list equals the parameter id, so a test can replace one value by index,
    // as pontosDeReferenciaEmDoisChunks does with parameter 4.
    return {U(0, id), U(1, 0),        s(2, nome), s(3, "Rua Augusta"), L(4, 0), L(5, 0), L(6, 0),
            L(7, 0),  s(8, "Avisar"), u(9, 1),    s(10, "ana"),        u(11, 1)};
}

elemento cliente(uint32_t id)
{
    return {U(0, id), s(1, "Cliente " + QByteArray::number(id)), s(2, "11 5555-0000"),
            s(3, "Rua Augusta")};
}

// Counts the commits of the store's SQLite connection while it lives.
class ContadorCommits
{
public:
    // Walks Qt's named connections and keeps the SQLite handle of an open one; a later match
    // replaces an earlier one. The store has to be open by then, or m_bd stays null and nothing is
    // counted.
    ContadorCommits()
    {
        for (const QString &nome : QSqlDatabase::connectionNames()) {
            const QSqlDatabase bd = QSqlDatabase::database(nome, false);
            // The type name is checked before the cast because the content of handle() depends on
            // the driver. data() points at the stored pointer and not at the database, hence the
            // extra dereference.
            if (bd.isOpen() && bd.driver()->handle().typeName() == QByteArray("sqlite3*"))
                m_bd = *static_cast<sqlite3 *const *>(bd.driver()->handle().data());
        }
        // SQLite keeps one commit hook per connection. This one holds the address of m_commits, so
        // the object must stay in place while the hook is set.
        if (m_bd)
            sqlite3_commit_hook(m_bd, &ContadorCommits::contar, &m_commits);
    }
    // Has to run while the connection is open, which holds for a local of a test, destroyed before
    // cleanup. Without the removal SQLite would write to a dead m_commits at the next commit.
    ~ContadorCommits()
    {
        if (m_bd)
            sqlite3_commit_hook(m_bd, nullptr, nullptr);
    }
    bool ligado() const { return m_bd != nullptr; }
    int commits() const { return m_commits; }

private:
    static int contar(void *commits)
    {
        ++*static_cast<int *>(commits);
        // Zero lets the commit proceed; a non-zero result would turn it into a rollback.
        return 0;
    }
    sqlite3 *m_bd = nullptr;
    int m_commits = 0;
};

} // namespace

// The answers to the lists a session loads at login and once it is complete, fed through a
// loopback connection into a session with a store.
class TesteRespostasCadastros : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function and each data row, so a
    // connection lost in one row does not reach the next.
    void init();
    void cleanup();

    void rotasNosBytesDaResposta();
    void pontosDeReferenciaEmDoisChunks();
    void areasComRegraEClasse();
    void acoesEmbarcadas();
    void macrosComContagemDe32Bits();
    void motoristasEm301Chunks();
    void mensagensDosTeclados_data();
    void mensagensDosTeclados();
    void mensagensSemContagemNaoAnunciam_data();
    void mensagensSemContagemNaoAnunciam();
    void blocoDeMensagensAlemDoLimitePerdeAConexao();
    void listaVaziaEsvaziaEAnuncia_data();
    void listaVaziaEsvaziaEAnuncia();
    void listaIlegivelEInesperadaEPerdeAConexao_data();
    void listaIlegivelEInesperadaEPerdeAConexao();
    void respostaAOutroPedidoNaoGuarda();
    void clientesUmCommitPorChunk();

private:
    // One stored row in each table the lists replace.
    void guardarLinhasAntigas();
    int linhas(int codigo);
    // The answer signal of a list code, with the ticket alone.
    void (comandos::*sinal(int codigo))(uint16_t);
};

void TesteRespostasCadastros::init()
{
    iniciarCliente();
}

void TesteRespostasCadastros::cleanup()
{
    encerrarCliente();
}

// Id 99 goes into the five tables and appears in none of the answers, so a surviving old row
// cannot be mistaken for a new one.
void TesteRespostasCadastros::guardarLinhasAntigas()
{
    m_conf->insRota(99, QStringLiteral("velha"), 1, 0, 0, QStringLiteral("x"));
    m_conf->insPontoReferencia(dadosPontoReferencia(99, 0, QStringLiteral("velho"), QString(), 0, 0,
                                                    0, 0, QString(), 0, QString(), 0));
    m_conf->insArea(99, QStringLiteral("velha"), 0, QStringLiteral("x"), QString(), 0, 0);
    m_conf->insAcaoEmbarcada(99, QStringLiteral("velha"), QStringLiteral("x"));
    m_conf->insMacroKb70(99, QStringLiteral("velha"), QString(), QString(), 0, 0, 0);
}

int TesteRespostasCadastros::linhas(int codigo)
{
    switch (codigo) {
    case 26:
        // getRotas and getAreas return one leading entry that is not a stored row. An emptied
        // table gives a list of size 1, hence a result of 0; tests that compare whole rows skip
        // the entry with mid(1).
        return int(m_conf->getRotas().size()) - 1;
    case 41:
        return int(m_conf->getPontosReferencia(false, false).size());
    case 410:
        return int(m_conf->getAreas().size()) - 1;
    case 88:
        return int(m_conf->getAcaoEmbarcada().size());
    case 363:
        return int(m_conf->getMacroKb70().size());
    }
    return -1;
}

// Returns a pointer to a member function, so that a spy can be placed by list code. A code without
// a case gets the signal of 363, so a new list needs its own case.
void (comandos::*TesteRespostasCadastros::sinal(int codigo))(uint16_t)
{
    switch (codigo) {
    case 26:
        return &comandos::getRotasOk;
    case 41:
        return &comandos::getPontosReferenciaOk;
    case 410:
        return &comandos::getAreasOk;
    case 88:
        return &comandos::getAcaoEmbarcadaOk;
    }
    return &comandos::getMacroKb70Ok;
}

// Route 7 "Sé 1" (Latin-1), radius 100, 2 vehicles, 12 points, login "ana", in one chunk.
void TesteRespostasCadastros::rotasNosBytesDaResposta()
{
    guardarLinhasAntigas();
    const uint16_t ticket = pedido(26);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getRotasOk);
    // After 41 come the code 1A 00 (26) and the ticket. The body has the chunk count 01, the chunk
    // id 00 and the size 2C 00, which is 44: 6 bytes of array header ending in the element count
    // 1, 1 byte for the six parameters, and 37 bytes of ids, two-byte lengths and values.
    entregar(hexa("41 1A 00") + le(ticket, 2)
             + hexa("01 00 2C 00 01 00 02 00 01 00"
                    " 06 00 04 00 07 00 00 00 01 04 00 53 E9 20 31 02 04 00 64 00 00 00"
                    " 03 02 00 02 00 04 02 00 0C 00 05 03 00 61 6E 61"));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(m_conf->getRotas().mid(1),
             (QList<QStringList>{{"7", QStringLiteral("Sé 1"), "100", "2", "12", "ana"}}));
}

void TesteRespostasCadastros::pontosDeReferenciaEmDoisChunks()
{
    guardarLinhasAntigas();
    const uint16_t ticket = pedido(41);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getPontosReferenciaOk);
    elemento completo = pontoReferencia(5, "Posto S\xE9");
    // These bytes are the little-endian double 0x3FF0000000000000. Reading it back through
    // getLatitude1 ties parameter 4 to that column.
    completo[4] = parametro(4, hexa("00 00 00 00 00 00 F0 3F")); // 1.0
    entregar(
        resposta(41, ticket,
                 lista({{completo}, {pontoReferencia(6, "Garagem"), pontoReferencia(7, "Base")}})));
    QCOMPARE(anunciado.count(), 1);
    QList<dadosPontoReferencia> pontos = m_conf->getPontosReferencia(false, false);
    QCOMPARE(pontos.size(), 3);
    // Sorting by getPoreoid makes the indexes below independent of the order in which the table is
    // read: point 5 is at 0 and point 7 at 2.
    std::sort(pontos.begin(), pontos.end(),
              [](const auto &a, const auto &b) { return a.getPoreoid() < b.getPoreoid(); });
    QCOMPARE(pontos.at(0).getNome(), QStringLiteral("Posto Sé"));
    QCOMPARE(pontos.at(0).getLatitude1(), 1.0);
    QCOMPARE(pontos.at(0).getDescricao(), QStringLiteral("Rua Augusta"));
    QCOMPARE(pontos.at(0).getAcao(), QStringLiteral("Avisar"));
    QCOMPARE(int(pontos.at(0).getEmbarcado()), 1);
    QCOMPARE(pontos.at(0).getLogin(), QStringLiteral("ana"));
    QCOMPARE(pontos.at(2).getNome(), QStringLiteral("Base"));
}

void TesteRespostasCadastros::areasComRegraEClasse()
{
    guardarLinhasAntigas();
    const uint16_t ticket = pedido(410);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getAreasOk);
    entregar(resposta(410, ticket,
                      lista({{{U(0, 3), s(1, "Zona Leste"), H(2, 4), s(3, "ana"),
                               s(4, "2026-01-02 03:04:05"), U(5, 5), U(6, 2)}},
                             {{U(0, 4), s(1, "Aeroporto"), H(2, 3), s(3, "ana"),
                               s(4, "2026-01-02 03:04:05"), U(5, 0), U(6, 0)}}})));
    QCOMPARE(anunciado.count(), 1);
    // Parameter 5 comes back as a flag, 5 as "1" and 0 as "0", while parameter 6 keeps its number,
    // 2. Area 4 was sent last and is expected first, so the order is that of getAreas and not that
    // of the answer.
    QCOMPARE(
        m_conf->getAreas().mid(1),
        (QList<QStringList>{{"4", "Aeroporto", "3", "ana", "2026-01-02 03:04:05", "0", "0"},
                            {"3", "Zona Leste", "4", "ana", "2026-01-02 03:04:05", "1", "2"}}));
}

void TesteRespostasCadastros::acoesEmbarcadas()
{
    guardarLinhasAntigas();
    const uint16_t ticket = pedido(88);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getAcaoEmbarcadaOk);
    // The code 58 00 is 88. The chunk size 1A 00 is 26: 6 bytes of array header, 1 for the
    // parameter count, then 7, 6 and 6 for the parameters.
    entregar(hexa("41 58 00") + le(ticket, 2)
             + hexa("01 00 1A 00 01 00 02 00 01 00"
                    " 03 00 04 00 08 00 00 00 01 03 00 41 E7 E3 02 03 00 61 6E 61"));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(m_conf->getAcaoEmbarcada(), (QList<QStringList>{{"8", QStringLiteral("Açã"), "ana"}}));
}

// The count is 4 bytes; an element without the initial flag is initial only when first.
void TesteRespostasCadastros::macrosComContagemDe32Bits()
{
    guardarLinhasAntigas();
    const uint16_t ticket = pedido(363);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getMacroKb70Ok);
    // Macro 2 opens the second chunk and still gets "0", so first means first of the whole list
    // and not of its chunk. Macro 1 gets "1" by its place, macro 3 by its own parameter 6.
    entregar(
        resposta(363, ticket,
                 lista({{{U(0, 1), s(1, "Entrega"), s(2, "Nota"), s(3, "ENT"), U(4, 3), U(5, 9)}},
                        {{U(0, 2), s(1, "Parada"), s(2, ""), s(3, "PAR")},
                         {U(0, 3), s(1, "Fim"), s(2, ""), s(3, "FIM"), u(6, 1)}}},
                       4)));
    QCOMPARE(anunciado.count(), 1);
    QList<QStringList> macros = m_conf->getMacroKb70();
    std::sort(macros.begin(), macros.end());
    QCOMPARE(macros, (QList<QStringList>{{"1", "Entrega", "Nota", "ENT", "1", "9"},
                                         {"2", "Parada", "", "PAR", "0", "0"},
                                         {"3", "Fim", "", "FIM", "1", "0"}}));
    // Parameter 4 is not among the columns of getMacroKb70, so it is read by macro id; when the
    // element lacks it, the value is 0.
    QCOMPARE(m_conf->getTipoMacroKb70(1), 3);
    QCOMPARE(m_conf->getTipoMacroKb70(2), 0);
}

// 300 chunks without elements, then one driver: the count is 32-bit for this answer.
void TesteRespostasCadastros::motoristasEm301Chunks()
{
    const uint16_t ticket = pedido(317);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getMotoristasOk);
    // 301 is 0x012D, so a reader taking one byte would see 45 chunks and use the next count byte
    // as a chunk id. A count below 256 would hide part of that difference.
    QByteArray corpo = le(301, 4);
    for (int i = 0; i < 300; ++i)
        corpo += hexa("00 06 00 01 00 02 00 00 00");
    const QByteArray array = hexa("01 00 02 00 01 00")
                             + bloco({U(0, 12), s(1, "Jo\xE3o Dias"), s(2, "E"), s(3, "2020-01-02"),
                                      s(4, "Agregado"), s(5, "A"), s(6, "Filial"), U(7, 1),
                                      U(8, 1001), u(9, 1), s(10, ""), s(11, "CPF"), s(12, "123")});
    corpo += char(0) + le(uint64_t(array.size()), 2) + array;
    entregar(resposta(317, ticket, corpo));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    // The drivers travel in the signal's second argument instead of being read from m_conf. The
    // values are text in parameter order, and the empty parameter 10 keeps its place.
    QCOMPARE(anunciado.at(0).at(1).value<QList<QStringList>>(),
             (QList<QStringList>{{"12", QStringLiteral("João Dias"), "E", "2020-01-02", "Agregado",
                                  "A", "Filial", "1", "1001", "1", "", "CPF", "123"}}));
}

void TesteRespostasCadastros::mensagensDosTeclados_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<QStringList>("textos");
    for (const int codigo : {79, 113}) {
        const QByteArray nome = QByteArray::number(codigo);
        // The block's value 0E 00 00 00 announces 14 bytes: "Pão" with its NUL (4), a lone NUL for
        // the empty text (1), "Socorro" with its NUL (8) and an X (1), which is dropped because no
        // NUL ends it.
        QTest::newRow(nome + " dois textos, o último sem NUL perdido")
            << codigo << hexa("01 00 04 00 0E 00 00 00 50 E3 6F 00 00 53 6F 63 6F 72 72 6F 00 58")
            << QStringList{QStringLiteral("Pão"), QString(), QStringLiteral("Socorro")};
        QTest::newRow(nome + " bloco vazio")
            << codigo << hexa("01 00 04 00 00 00 00 00") << QStringList();
    }
}

void TesteRespostasCadastros::mensagensDosTeclados()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    QFETCH(QStringList, textos);
    QSignalSpy kb60(m_comandos.get(), &comandos::getMensagensKB60Ok);
    QSignalSpy vlqr(m_comandos.get(), &comandos::getMensagensVLQROk);
    const uint16_t ticket = pedido(codigo);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    QSignalSpy &sinal = codigo == 79 ? kb60 : vlqr;
    // The sum catches an announcement made on the signal of the other code.
    QCOMPARE(kb60.count() + vlqr.count(), 1);
    QCOMPARE(sinal.count(), 1);
    QCOMPARE(sinal.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(sinal.at(0).at(1).toStringList(), textos);
}

void TesteRespostasCadastros::mensagensSemContagemNaoAnunciam_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("79") << 79;
    QTest::newRow("113") << 113;
}

// Without the byte count nothing follows the block: nothing is said, and the stream goes on.
void TesteRespostasCadastros::mensagensSemContagemNaoAnunciam()
{
    QFETCH(int, codigo);
    QSignalSpy kb60(m_comandos.get(), &comandos::getMensagensKB60Ok);
    QSignalSpy vlqr(m_comandos.get(), &comandos::getMensagensVLQROk);
    QSignalSpy evento(m_cliente.data(), &tcpClient::novoEvento);
    entregar(resposta(uint16_t(codigo), pedido(codigo), hexa("00")));
    QCOMPARE(kb60.count() + vlqr.count(), 0);
    QCOMPARE(evento.count(), 0);
}

void TesteRespostasCadastros::blocoDeMensagensAlemDoLimitePerdeAConexao()
{
    QSignalSpy kb60(m_comandos.get(), &comandos::getMensagensKB60Ok);
    QSignalSpy erro(m_cliente.data(), &QAbstractSocket::errorOccurred);
    // 01 00 01 00 is 65537, and that many bytes do follow, so the connection is lost over the
    // announced size and not while waiting for missing data.
    m_par->escrever(resposta(79, pedido(79), hexa("01 00 04 00 01 00 01 00"))
                    + QByteArray(65537, 'a') + SENTINELA);
    QTRY_COMPARE(erro.count(), 1);
    QCOMPARE(erro.at(0).at(0).value<QAbstractSocket::SocketError>(),
             QAbstractSocket::RemoteHostClosedError);
    QCOMPARE(kb60.count(), 0);
}

void TesteRespostasCadastros::listaVaziaEsvaziaEAnuncia_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("26") << 26 << hexa("00");
    QTest::newRow("41") << 41 << hexa("00");
    QTest::newRow("410") << 410 << hexa("00");
    QTest::newRow("88") << 88 << hexa("00");
    // Four zero bytes, because the chunk count of 363 is 32 bits wide.
    QTest::newRow("363") << 363 << hexa("00 00 00 00");
    QTest::newRow("26 array sem elementos") << 26 << hexa("01 00 06 00 01 00 02 00 00 00");
}

void TesteRespostasCadastros::listaVaziaEsvaziaEAnuncia()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    guardarLinhasAntigas();
    // Proves the old row is present, so that the final 0 shows a removal and not a table that was
    // empty from the start.
    QCOMPARE(linhas(codigo), 1);
    QSignalSpy anuncio(m_comandos.get(), sinal(codigo));
    const uint16_t ticket = pedido(codigo);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    QCOMPARE(anuncio.count(), 1);
    QCOMPARE(anuncio.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(linhas(codigo), 0);
}

void TesteRespostasCadastros::listaIlegivelEInesperadaEPerdeAConexao_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    // A chunk of id 255 is the server's failure; a chunk cut short waits for bytes that never
    // come.
    for (const int codigo : {26, 41, 410, 88}) {
        const QByteArray nome = QByteArray::number(codigo);
        QTest::newRow(nome + " chunk 255") << codigo << hexa("02 FF 00 00");
        QTest::newRow(nome + " segundo chunk ausente")
            << codigo << hexa("02 00 06 00 01 00 02 00 00 00");
    }
    QTest::newRow("363 chunk 255") << 363 << hexa("01 00 00 00 FF 00 00");
    QTest::newRow("317 chunk 255") << 317 << hexa("01 00 00 00 FF 00 00");
    QTest::newRow("363 contagem cortada") << 363 << hexa("01 00");
}

// Nothing of a list read in part is stored: the old rows stay.
void TesteRespostasCadastros::listaIlegivelEInesperadaEPerdeAConexao()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    guardarLinhasAntigas();
    QSignalSpy motoristas(m_comandos.get(), &comandos::getMotoristasOk);
    // 317 has no case in sinal or linhas: the spy falls back on 363, motoristas watches its real
    // signal, and the row check is left out.
    QSignalSpy anuncio(m_comandos.get(), sinal(codigo == 317 ? 363 : codigo));
    entregarIlegivel(resposta(uint16_t(codigo), pedido(codigo), corpo));
    QCOMPARE(anuncio.count() + motoristas.count(), 0);
    if (codigo != 317)
        QCOMPARE(linhas(codigo), 1);
}

// An answer acts only on the request its ticket recorded.
void TesteRespostasCadastros::respostaAOutroPedidoNaoGuarda()
{
    guardarLinhasAntigas();
    QSignalSpy rotas(m_comandos.get(), &comandos::getRotasOk);
    QSignalSpy kb60(m_comandos.get(), &comandos::getMensagensKB60Ok);
    const uint16_t grupos = pedido(129);
    // Both bodies are well formed; what rules them out is the ticket, recorded for request 129 and
    // not for 26 or 79.
    entregar(resposta(26, grupos,
                      lista({{{U(0, 7), s(1, "Nova"), U(2, 1), H(3, 0), H(4, 0), s(5, "ana")}}}))
             + resposta(79, grupos, hexa("01 00 04 00 02 00 00 00 41 00")));
    QCOMPARE(rotas.count(), 0);
    QCOMPARE(kb60.count(), 0);
    QCOMPARE(m_conf->getRotas().mid(1), (QList<QStringList>{{"99", "velha", "1", "0", "0", "x"}}));
}

// The login's clients come by the thousand: each chunk stored in one transaction, where a
// commit a client (two, with the removal before it) cost a write to disk each.
void TesteRespostasCadastros::clientesUmCommitPorChunk()
{
    // Created after init has opened the store, so it counts from 0 for the delivery below.
    const ContadorCommits contador;
    QVERIFY(contador.ligado());
    QSignalSpy anunciado(m_comandos.get(), &comandos::loginClientesOk);
    entregar(resposta(368, pedido(368),
                      lista({{cliente(1), cliente(2), cliente(3)}, {cliente(4), cliente(5)}})));
    QCOMPARE(anunciado.count(), 1);
    // Two chunks, of three and two clients, give two commits; one commit per client would give
    // five.
    QCOMPARE(contador.commits(), 2);
    const QList<dadosCliente> clientes = m_conf->getClientes();
    QCOMPARE(clientes.size(), 5);
    QCOMPARE(m_conf->getCliente(4).getNome(), QStringLiteral("Cliente 4"));
}

VELTO_REGISTRAR_TESTE(TesteRespostasCadastros)

} // namespace tst_respostascadastros

#include "tst_respostascadastros.moc"
