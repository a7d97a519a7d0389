/*
 * Drives a session client over a loopback connection and checks what the answers with codes 425 to
 * 435 leave behind: rows in the local justifications table, lists carried by signals, or a bare
 * acceptance or refusal. A test issues a request, takes the ticket it returns, and hands over an
 * encoded answer built for that ticket. The receivers have to be connected before the bytes are
 * delivered, because their results are compared as soon as delivery returns. The list of 425 ends
 * up in the table, while those of 428, 433 and 435 are checked through the signal that carries
 * them. Rows seeded beforehand show whether an answer replaced the table or left it alone.
 */
#include "comum/stausencia.h"
#include "comum/stjustificativa.h"
#include "comum/stmacroajustes.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace tst_respostasjustificativas {

namespace {

// Codes of the four answers that carry lists. The same number is used to issue the request and to
// build its answer, and the two have to agree for the answer to take effect.
constexpr uint16_t JUSTIFICATIVAS = 425;
constexpr uint16_t MARCAS = 428;
constexpr uint16_t JUSTIFICATIVAS_AUSENCIA = 433;
constexpr uint16_t AUSENCIAS = 435;

// The local justifications as "id texto", by id.
QStringList tabela(cliConf &conf)
{
    QStringList linhas;
    for (const stJustificativa &j : conf.getJustificativas())
        linhas.append(QString::number(j.id) + QLatin1Char(' ') + j.nome);
    // The order is that of the text, so it follows the ids only while they have the same number of
    // digits: "10 B" would come before "9 A".
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Builds a mark with all eight positions filled. A test that needs a gap writes its element out by
// hand, so that the position is absent from the bytes instead of being sent as zero or as an empty
// text.
elemento marca(uint32_t origem, uint32_t idMacro, const QByteArray &tipo, uint32_t idTipo,
               const QByteArray &dataHora, uint32_t veiculo, uint32_t justificativa,
               const QByteArray &placa)
{
    return {U(0, origem),   U(1, idMacro), s(2, tipo),          U(3, idTipo),
            s(4, dataHora), U(5, veiculo), U(6, justificativa), s(7, placa)};
}

} // namespace

// The answers of the justifications, time-clock marks and absences, fed through a loopback
// connection into a session with a store.
class TesteRespostasJustificativas : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again for every data
    // row. A slot whose name ends in _data is not run as a test: it supplies the rows for the slot
    // of the same name.
    void init();
    void cleanup();

    void justificativasSubstituemATabela();
    void justificativasSemElementosEsvaziamATabela_data();
    void justificativasSemElementosEsvaziamATabela();
    void justificativasCortadasDeixamATabela();
    void justificativasDeOutroPedidoNaoGuardam();
    void marcasPorValorSemHerdarCampos();
    void justificativasDeAusenciaEmLatin1();
    void ausenciasComSeusDias();
    void textoLongoCortadoNoCampo();
    void escritasAceitas_data();
    void escritasAceitas();
    void recusas_data();
    void recusas();
    void listaSemContagemPerdeOFluxo_data();
    void listaSemContagemPerdeOFluxo();
};

void TesteRespostasJustificativas::init()
{
    iniciarCliente();
}

void TesteRespostasJustificativas::cleanup()
{
    encerrarCliente();
}

// The texts come in UTF-8; a receiver of the answer finds the new rows already in the table,
// and the acceptance follows it.
void TesteRespostasJustificativas::justificativasSubstituemATabela()
{
    // Row 9 does not occur in the answer, so its disappearance shows that the table is replaced
    // and not merged.
    m_conf->insJustificativas({9}, {QStringLiteral("Antiga")});
    const uint16_t ticket = pedido(JUSTIFICATIVAS);
    QStringList vistas;
    QStringList ordem;
    // The table is read inside the slot because a look at it after delivery could not tell whether
    // the rows were stored before or after the signal. A QCOMPARE that fails here leaves only the
    // lambda; the failure is recorded, but the test function goes on.
    connect(m_comandos.get(), &comandos::getJustificativaTempoDirecaoOk, this, [&](uint16_t t) {
        QCOMPARE(t, ticket);
        vistas = tabela(*m_conf);
        ordem.append(QStringLiteral("ok"));
    });
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&](uint16_t codigo, uint16_t t) {
        QCOMPARE(codigo, JUSTIFICATIVAS);
        QCOMPARE(t, ticket);
        ordem.append(QStringLiteral("aceito"));
    });
    // Two chunks form one list: ids 1 and 2 come in the first, 3 in the second. Element 3 has no
    // text and is stored all the same, giving "3 " with the blank that tabela adds. C3 A2 is a
    // single letter in UTF-8; read as Latin-1 it would become two characters and the comparison
    // would fail.
    entregar(resposta(JUSTIFICATIVAS, ticket,
                      lista({{{U(0, 1), s(1, "Tr\xC3\xA2nsito intenso")},
                              {U(0, 2), s(1, "Manuten\xC3\xA7\xC3\xA3o")}},
                             {{U(0, 3)}}})));
    const QStringList esperadas{QStringLiteral("1 Trânsito intenso"),
                                QStringLiteral("2 Manutenção"), QStringLiteral("3 ")};
    QCOMPARE(vistas, esperadas);
    QCOMPARE(tabela(*m_conf), esperadas);
    QCOMPARE(ordem, (QStringList{QStringLiteral("ok"), QStringLiteral("aceito")}));
}

// A list can be empty through a chunk count of zero or through a chunk without elements. Both are
// complete answers, so both have to clear the table.
void TesteRespostasJustificativas::justificativasSemElementosEsvaziamATabela_data()
{
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("nenhum chunk") << lista({});
    QTest::newRow("um chunk vazio") << lista({{}});
}

void TesteRespostasJustificativas::justificativasSemElementosEsvaziamATabela()
{
    QFETCH(QByteArray, corpo);
    m_conf->insJustificativas({9, 10}, {QStringLiteral("A"), QStringLiteral("B")});
    const uint16_t ticket = pedido(JUSTIFICATIVAS);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getJustificativaTempoDirecaoOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(resposta(JUSTIFICATIVAS, ticket, corpo));
    // An empty list is announced and accepted just like a filled one, once each.
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(aceito.count(), 1);
    QVERIFY(tabela(*m_conf).isEmpty());
}

// A list that breaks off in its second chunk stores nothing of its first.
void TesteRespostasJustificativas::justificativasCortadasDeixamATabela()
{
    m_conf->insJustificativas({9}, {QStringLiteral("Antiga")});
    const uint16_t ticket = pedido(JUSTIFICATIVAS);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getJustificativaTempoDirecaoOk);
    const QByteArray inteira = resposta(
        JUSTIFICATIVAS, ticket, lista({{{U(0, 1), s(1, "Nova")}}, {{U(0, 2), s(1, "Outra")}}}));
    // Taking 4 bytes off the end cuts into the text "Outra", so the first chunk is whole and could
    // be stored by a reader that saved chunk by chunk.
    entregarIlegivel(inteira.left(inteira.size() - 4));
    QCOMPARE(anunciado.count(), 0);
    QCOMPARE(tabela(*m_conf), QStringList{QStringLiteral("9 Antiga")});
}

void TesteRespostasJustificativas::justificativasDeOutroPedidoNaoGuardam()
{
    m_conf->insJustificativas({9}, {QStringLiteral("Antiga")});
    // The ticket belongs to a request of code 433, while the answer that uses it says 425. The
    // body is well formed, so only the mismatch of codes can keep row 9 in place and both signals
    // silent.
    const uint16_t ticket = pedido(JUSTIFICATIVAS_AUSENCIA);
    QSignalSpy anunciado(m_comandos.get(), &comandos::getJustificativaTempoDirecaoOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(resposta(JUSTIFICATIVAS, ticket, lista({{{U(0, 1), s(1, "Nova")}}})));
    QCOMPARE(anunciado.count(), 0);
    QCOMPARE(aceito.count(), 0);
    QCOMPARE(tabela(*m_conf), QStringList{QStringLiteral("9 Antiga")});
}

// An element lacking a field carries it empty, never the previous element's value.
void TesteRespostasJustificativas::marcasPorValorSemHerdarCampos()
{
    const uint16_t ticket = pedido(MARCAS);
    QList<stMacroAjustes> marcas;
    QStringList ordem;
    // The list parameter hides the helper of the same name, but only inside the lambda; the call
    // that builds the body further down still reaches the helper.
    connect(m_comandos.get(), &comandos::getMacrosAjusteOk, this,
            [&](uint16_t t, QList<stMacroAjustes> lista) {
                QCOMPARE(t, ticket);
                marcas = lista;
                ordem.append(QStringLiteral("ok"));
            });
    connect(m_comandos.get(), &comandos::comandoAceito, this, [&](uint16_t codigo, uint16_t t) {
        QCOMPARE(codigo, MARCAS);
        QCOMPARE(t, ticket);
        ordem.append(QStringLiteral("aceito"));
    });
    // The first literal is split after \xED because a hex escape takes in every hex digit that
    // follows, and the "c" of "cio" is one. The three marks span two chunks, and the middle one
    // stops after position 4, between two complete neighbours.
    entregar(resposta(
        MARCAS, ticket,
        lista({{marca(1, 300396770,
                      "In\xED"
                      "cio de dire\xE7\xE3o",
                      4, "2026-03-02 07:00:00", 1234, 2, "ABC1D23")},
               {{U(0, 2), U(1, 5), s(2, "Parada"), U(3, 5), s(4, "02/03/2026 12:00")},
                marca(2, 6, "Refei\xE7\xE3o", 6, "2026-03-02 23:59:59", 1240, 3, "XYZ9A87")}})));
    QCOMPARE(ordem, (QStringList{QStringLiteral("ok"), QStringLiteral("aceito")}));
    QCOMPARE(marcas.size(), 3);
    const stMacroAjustes &primeira = marcas.at(0);
    QCOMPARE(primeira.origem, 1);
    QCOMPARE(primeira.idMacro, 300396770);
    QCOMPARE(primeira.tipoEvento, QStringLiteral("Início de direção"));
    QCOMPARE(primeira.idTipo, 4);
    QCOMPARE(primeira.dataHora, QDateTime(QDate(2026, 3, 2), QTime(7, 0)));
    QCOMPARE(primeira.idVeiculo, 1234);
    QCOMPARE(primeira.idJustificativa, 2);
    QCOMPARE(primeira.placa, QStringLiteral("ABC1D23"));
    // The mark before it had vehicle 1234, justification 2 and a plate, so zeros and an empty text
    // show that each element starts from a blank record. Its date is present but written day
    // first, which yields an invalid QDateTime instead of an error that would drop the mark.
    const stMacroAjustes &incompleta = marcas.at(1);
    QCOMPARE(incompleta.idMacro, 5);
    QVERIFY(!incompleta.dataHora.isValid());
    QCOMPARE(incompleta.idVeiculo, 0);
    QCOMPARE(incompleta.idJustificativa, 0);
    QCOMPARE(incompleta.placa, QString());
    QCOMPARE(marcas.at(2).dataHora, QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59)));
    QCOMPARE(marcas.at(2).tipoEvento, QStringLiteral("Refeição"));
}

void TesteRespostasJustificativas::justificativasDeAusenciaEmLatin1()
{
    const uint16_t ticket = pedido(JUSTIFICATIVAS_AUSENCIA);
    QList<stJustificativa> recebidas;
    int vezes = 0;
    connect(m_comandos.get(), &comandos::getJustificativasAusenciaOk, this,
            [&](uint16_t t, QList<stJustificativa> lista) {
                QCOMPARE(t, ticket);
                recebidas = lista;
                ++vezes;
            });
    // This list is announced by its own signal alone: no acceptance follows, unlike the answers of
    // 425 and 428.
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // E9 alone is the Latin-1 letter, whereas the texts of 425 are UTF-8. The last two elements
    // each lack one field: "Folga" gets id 0 and not the 1 before it, and id 3 gets an empty name
    // and not "Folga".
    entregar(resposta(JUSTIFICATIVAS_AUSENCIA, ticket,
                      lista({{{U(0, 1), s(1, "F\xE9rias")}}, {{s(1, "Folga")}, {U(0, 3)}}})));
    QCOMPARE(vezes, 1);
    QCOMPARE(aceito.count(), 0);
    QCOMPARE(recebidas.size(), 3);
    QCOMPARE(recebidas.at(0).id, 1);
    QCOMPARE(recebidas.at(0).nome, QStringLiteral("Férias"));
    QCOMPARE(recebidas.at(1).id, 0);
    QCOMPARE(recebidas.at(1).nome, QStringLiteral("Folga"));
    QCOMPARE(recebidas.at(2).id, 3);
    QCOMPARE(recebidas.at(2).nome, QString());
}

void TesteRespostasJustificativas::ausenciasComSeusDias()
{
    const uint16_t ticket = pedido(AUSENCIAS);
    QList<stAusencia> recebidas;
    int vezes = 0;
    connect(m_comandos.get(), &comandos::getAusenciaOk, this,
            [&](uint16_t t, QList<stAusencia> lista) {
                QCOMPARE(t, ticket);
                recebidas = lista;
                ++vezes;
            });
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    // The second absence tests both ways of having no day: its first date is in day-first form and
    // its last date is not sent. Both come out as null dates, and neither takes over 2026-03-01 or
    // 2026-03-03 from absence 7. The literal is split after \xE9 because "d" is a hex digit.
    entregar(resposta(AUSENCIAS, ticket,
                      lista({{{U(0, 7),
                               s(1, "Atestado m\xE9"
                                    "dico"),
                               s(2, "2026-03-01"), s(3, "2026-03-03")},
                              {U(0, 8), s(1, "Folga"), s(2, "01/03/2026")}}})));
    QCOMPARE(vezes, 1);
    QCOMPARE(aceito.count(), 0);
    QCOMPARE(recebidas.size(), 2);
    QCOMPARE(recebidas.at(0).id, 7);
    QCOMPARE(recebidas.at(0).justificativa, QStringLiteral("Atestado médico"));
    QCOMPARE(recebidas.at(0).dataInicial, QDate(2026, 3, 1));
    QCOMPARE(recebidas.at(0).dataFinal, QDate(2026, 3, 3));
    QCOMPARE(recebidas.at(1).id, 8);
    QVERIFY(recebidas.at(1).dataInicial.isNull());
    QVERIFY(recebidas.at(1).dataFinal.isNull());
}

// A text beyond its 512-byte field keeps its first 511 bytes, and the element after it is
// read from its own start.
void TesteRespostasJustificativas::textoLongoCortadoNoCampo()
{
    const uint16_t ticket = pedido(JUSTIFICATIVAS);
    // Of the 600 letters, 511 are kept and the other 89 have to be read and dropped. If they
    // stayed in the stream, the element with id 2 would be read from the middle of the letters and
    // "Curta" would not appear.
    entregar(resposta(JUSTIFICATIVAS, ticket,
                      lista({{{U(0, 1), s(1, QByteArray(600, 'j'))}, {U(0, 2), s(1, "Curta")}}})));
    QCOMPARE(tabela(*m_conf), (QStringList{QStringLiteral("1 ") + QString(511, QLatin1Char('j')),
                                           QStringLiteral("2 Curta")}));
}

void TesteRespostasJustificativas::escritasAceitas_data()
{
    // The bodies differ on purpose: no value, a number, a text. The acceptance has to come out the
    // same, with just the code and the ticket.
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("426") << 426 << bloco({});
    QTest::newRow("427") << 427 << bloco({});
    QTest::newRow("429 com um parâmetro") << 429 << bloco({U(0, 1)});
    QTest::newRow("430") << 430 << bloco({});
    QTest::newRow("434 com um texto") << 434 << bloco({s(0, "ok")});
}

void TesteRespostasJustificativas::escritasAceitas()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    entregar(resposta(uint16_t(codigo), ticket, corpo));
    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
    QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), ticket);
}

void TesteRespostasJustificativas::recusas_data()
{
    QTest::addColumn<int>("codigo");
    for (int codigo : {425, 426, 427, 428, 429, 430, 433, 434, 435})
        QTest::newRow(qPrintable(QString::number(codigo))) << codigo;
}

void TesteRespostasJustificativas::recusas()
{
    QFETCH(int, codigo);
    const uint16_t ticket = pedido(codigo);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    // A refusal starts with 'N', then the code and the ticket in two bytes each, then a block with
    // the reason. Two refusals are awaited because the sentinel packet behind it raises one as
    // well; its arrival shows that the reason was taken off the stream completely. The one under
    // test is the first.
    m_par->escrever('N' + le(uint16_t(codigo), 2) + le(ticket, 2)
                    + bloco({s(0, "Justificativa inexistente")}) + SENTINELA);
    QTRY_COMPARE(recusado.count(), 2);
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
    QCOMPARE(recusado.at(0).at(1).value<uint16_t>(), ticket);
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Justificativa inexistente"));
}

void TesteRespostasJustificativas::listaSemContagemPerdeOFluxo_data()
{
    QTest::addColumn<int>("codigo");
    for (int codigo : {425, 428, 433, 435})
        QTest::newRow(qPrintable(QString::number(codigo))) << codigo;
}

// Nothing is announced when not even the chunk count comes.
void TesteRespostasJustificativas::listaSemContagemPerdeOFluxo()
{
    QFETCH(int, codigo);
    m_conf->insJustificativas({9}, {QStringLiteral("Antiga")});
    const uint16_t ticket = pedido(codigo);
    QSignalSpy justificativas(m_comandos.get(), &comandos::getJustificativaTempoDirecaoOk);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    int anuncios = 0;
    connect(m_comandos.get(), &comandos::getMacrosAjusteOk, this, [&] { ++anuncios; });
    connect(m_comandos.get(), &comandos::getJustificativasAusenciaOk, this, [&] { ++anuncios; });
    connect(m_comandos.get(), &comandos::getAusenciaOk, this, [&] { ++anuncios; });
    // The answer has its header and an empty body. The signals of all four lists and the
    // acceptance are added up, so a single zero covers whichever code the row uses, and row 9 has
    // to survive.
    entregarIlegivel(resposta(uint16_t(codigo), ticket, QByteArray()));
    QCOMPARE(justificativas.count() + aceito.count() + anuncios, 0);
    QCOMPARE(tabela(*m_conf), QStringList{QStringLiteral("9 Antiga")});
}

VELTO_REGISTRAR_TESTE(TesteRespostasJustificativas)

} // namespace tst_respostasjustificativas

#include "tst_respostasjustificativas.moc"
