/*
 * Checks that the server's driving-time answers are decoded field by field, announced once under
 * their ticket and, for types, holiday tables and holidays, stored. A test records a request with
 * pedido, builds the answer's bytes around the ticket it returns and hands them to entregar, or to
 * entregarIlegivel when the body cannot be read whole. The outcome is then read from signal spies
 * on m_comandos and from the session store m_conf. The request has to come before the answer,
 * because an answer acts only when its code is the one recorded under its ticket.
 */
#include "comum/strelatoriosgerados.h"
#include "comum/strotinaagendada.h"
#include "comum/sttempodirecaoregra.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/escritorrespostas.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

#include <initializer_list>

namespace tst_respostastempodirecao {

namespace {

using sinalTicket = void (comandos::*)(uint16_t);

// One data row per code, named after it.
void linhasDosCodigos(std::initializer_list<int> codigos)
{
    QTest::addColumn<int>("codigo");
    for (const int codigo : codigos)
        QTest::newRow(QByteArray::number(codigo).constData()) << codigo;
}

// The signal of an answer that carries no body.
sinalTicket sinalSemCorpo(int codigo)
{
    // 465 is left to the default: it is the one code of respostasSemCorpoSoComSeuSinal_data
    // without a case. A code added to that table needs its case here, or its test would spy on the
    // signal of 465.
    switch (codigo) {
    case 366:
        return &comandos::inserirAtualizarRotinaAgendadaOK;
    case 349:
        return &comandos::insereAtualizaGrupoFeriadoOK;
    case 418:
        return &comandos::inserirAtualizarRegraTempoDirecaoOK;
    case 436:
        return &comandos::atualizarRegraTempoDirecaoOK;
    case 445:
        return &comandos::insertGrupoRegraOk;
    default:
        return &comandos::alterarRegraTempoDirecaoAtivaOK;
    }
}

// The position of the journey-report option that an element of the routine list carries
// under the id, 0 for an id that carries none.
int posicaoDaOpcao(int id)
{
    // The ids do not follow the order of the options, so each range has its own offset: 27 to 37
    // give positions 1 to 11, and the 12 and 13 that would come next arrive under 67 and 68.
    if (id >= 27 && id <= 37)
        return id - 26;
    if (id >= 38 && id <= 50)
        return id - 24;
    if (id >= 51 && id <= 58)
        return id - 20;
    if (id >= 59 && id <= 65)
        return id - 18;
    if (id == 67 || id == 68)
        return id - 55;
    if (id == 69 || id == 70)
        return id - 30;
    // 72 gives 27 and 75 gives 30, which closes the last gap: together the ranges yield 1 to 47,
    // each exactly once. That is what lets a test tell every option from the others.
    if (id >= 72 && id <= 75)
        return id - 45;
    return 0;
}

// A routine with every parameter, each option carrying its own position, a name of 300
// letters, the analytic journey files PDF off and CSV on, and two ids beyond the routine's.
elemento rotinaCompleta()
{
    // Two values probe the limits of their fields: the name of 300 letters is longer than the 255
    // kept, and 0xFFFFFFFF under id 17 comes back as -1 in the last of the seven signed entries of
    // jornada.
    elemento e{U(0, 33),     s(1, QByteArray(300, 'n')),
               U(2, 4),      U(3, 2),
               U(4, 5),      U(5, 1),
               U(6, 31),     u(7, 1),
               u(8, 0),      u(9, 1),
               u(10, 0),     U(11, 28800),
               U(12, 28800), U(13, 28800),
               U(14, 28800), U(15, 28800),
               U(16, 14400), U(17, 0xFFFFFFFF),
               u(18, 0),     u(19, 1),
               u(20, 1),     u(21, 0),
               u(22, 1),     u(23, 1),
               u(24, 0),     u(25, 1),
               U(26, 0x77)};
    // Of the ids 27 to 75 only 66 and 71 are no options: they come back as assinaturaObrigatoria
    // and cliente. The rest carry their own position, so id 72 sends 27, which has to turn up at
    // opcoesJornada[26].
    for (int id = 27; id <= 75; ++id) {
        if (id == 66)
            e << u(66, 1);
        else if (id == 71)
            e << U(71, 12345);
        else
            e << u(uint8_t(id), uint8_t(posicaoDaOpcao(id)));
    }
    // Placed after the ids that the routine has, these two must be passed over without changing a
    // field or ending the list.
    e << u(76, 9) << U(80, 9);
    return e;
}

// A rule whose numbers name their own parameter: id n carries 100 + n, so jornada must read 102,
// and 103 there would show that the neighbouring id was taken. Id 11 is the exception, being the
// switch ativa. Answers 420 and 442 are both tested with it, because they read the ids from 15 up
// differently.
elemento regraCompleta()
{
    elemento e{U(0, 9), s(1, "Padr\xE3o")};
    for (uint8_t id = 2; id <= 10; ++id)
        e << U(id, 100u + id);
    e << u(11, 1);
    for (uint8_t id = 12; id <= 18; ++id)
        e << U(id, 100u + id);
    return e;
}

} // namespace

// The answers of the driving-time family, fed through a loopback connection into a session
// with a store.
class TesteRespostasTempoDirecao : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test function, once for each data row, so
    // each row runs between its own iniciarCliente and encerrarCliente.
    void init();
    void cleanup();

    void tiposSubstituemPorIdEFicamOsAntigos();
    void tabelasDeFeriadosSubstituidas();
    void feriadosSubstituidosSemHerdarValores();
    void feriadosIlegiveisNaoTocamATabela();
    void rotinasComCadaParametroEmSeuCampo();
    void rotinaSemFimDoPeriodoNaoHerdaOAnterior();
    void relatoriosGeradosComDatasDoServidor();
    void regrasCompletas();
    void regrasDosVinculosSemOsTresUltimos();
    void semChunksListaVazia();
    // Qt Test pairs a slot with the one of the same name ending in _data and calls that one first
    // to fill the rows, so the two have to be renamed together.
    void gruposDaRegraEmTextoSemSinal_data();
    void gruposDaRegraEmTextoSemSinal();
    void respostasSemCorpoSoComSeuSinal_data();
    void respostasSemCorpoSoComSeuSinal();
    void respostaDeOutroPedidoNaoAnuncia();
    void aceitasPeloGenerico_data();
    void aceitasPeloGenerico();
    void recusaComOTextoDoServidor();
    void listaIlegivelEInesperada_data();
    void listaIlegivelEInesperada();
};

void TesteRespostasTempoDirecao::init()
{
    iniciarCliente();
}

void TesteRespostasTempoDirecao::cleanup()
{
    encerrarCliente();
}

// Types are merged into the store by id: 1 is in the answer and gets the new name, 9 is not and
// stays. The merge has to cover both chunks, and type 3, which has no name parameter, must store
// an empty name instead of that of type 2.
void TesteRespostasTempoDirecao::tiposSubstituemPorIdEFicamOsAntigos()
{
    m_conf->insTipoTempoDirecao(QStringLiteral("1"), QStringLiteral("Antigo"));
    m_conf->insTipoTempoDirecao(QStringLiteral("9"), QStringLiteral("Fora da lista"));
    QSignalSpy anunciado(m_comandos.get(), &comandos::getTiposTempoDirecaoOk);
    const uint16_t ticket = pedido(362);
    // The word is split in two literals because a hexadecimal escape takes in every hex digit
    // after it: written in one piece, the c of "cio" would become part of the escape.
    entregar(resposta(362, ticket,
                      lista({{{s(0, "1"), s(1, "In\xED"
                                               "cio de jornada")}},
                             {{s(0, "2"), s(1, "Refei\xE7\xE3o")}, {s(0, "3")}}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QList<QStringList> tipos = m_conf->getTiposTempoDirecao();
    std::sort(tipos.begin(), tipos.end());
    QCOMPARE(tipos, (QList<QStringList>{{"1", QStringLiteral("Início de jornada")},
                                        {"2", QStringLiteral("Refeição")},
                                        {"3", ""},
                                        {"9", "Fora da lista"}}));
}

// Unlike the types, holiday tables are replaced as a whole: table 1 is stored beforehand, is
// absent from the answer and must be gone, while the tables of both chunks arrive.
void TesteRespostasTempoDirecao::tabelasDeFeriadosSubstituidas()
{
    m_conf->insGrupoFeriado(QStringLiteral("1"), QStringLiteral("Velha"));
    QSignalSpy anunciado(m_comandos.get(), &comandos::getGrupoFeriadosOk);
    const uint16_t ticket = pedido(347);
    entregar(resposta(347, ticket,
                      lista({{{U(0, 2), s(1, "Nacionais")}}, {{U(0, 3), s(1, "S\xE3o Paulo")}}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    const QMap<int, QString> grupos = m_conf->getGruposFeriado();
    QCOMPARE(grupos, (QMap<int, QString>{{2, "Nacionais"}, {3, QStringLiteral("São Paulo")}}));
}

// The second holiday lacks its table: it belongs to none, not to the first one's.
void TesteRespostasTempoDirecao::feriadosSubstituidosSemHerdarValores()
{
    // The old holiday sits in table 2, which the answer also fills. The count of two below
    // therefore shows both that it was removed and that the second chunk was added to the first
    // instead of replacing it.
    m_conf->insFeriado(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Velho"),
                       QStringLiteral("01/01/2020"));
    QSignalSpy anunciado(m_comandos.get(), &comandos::getFeriadosOk);
    const uint16_t ticket = pedido(348);
    entregar(
        resposta(348, ticket,
                 lista({{{U(0, 10), s(1, "Natal"), U(2, 2), s(3, "25/12/2024")},
                         {U(0, 11), s(1, "Avulso"), s(3, "01/05/2024")}},
                        {{U(0, 12), s(1, "Independ\xEAncia"), U(2, 2), s(3, "07/09/2024")}}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    const QList<stFeriado> tabela2 = m_conf->getFeriadosByGrupo(2);
    QCOMPARE(tabela2.size(), 2);
    QCOMPARE(tabela2.at(0).id, 10);
    QCOMPARE(tabela2.at(0).nome, QStringLiteral("Natal"));
    QCOMPARE(tabela2.at(0).data, QDate(2024, 12, 25));
    QCOMPARE(tabela2.at(1).nome, QStringLiteral("Independência"));
    // Group 0 is where a holiday without parameter 2 ends up. Had the value of Natal carried over,
    // Avulso would be a third entry of table 2 and this list would be empty.
    const QList<stFeriado> semTabela = m_conf->getFeriadosByGrupo(0);
    QCOMPARE(semTabela.size(), 1);
    QCOMPARE(semTabela.at(0).id, 11);
    QCOMPARE(semTabela.at(0).data, QDate(2024, 5, 1));
}

// Read whole before anything is stored: a list cut short leaves the table as it was.
void TesteRespostasTempoDirecao::feriadosIlegiveisNaoTocamATabela()
{
    m_conf->insFeriado(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Velho"),
                       QStringLiteral("01/01/2020"));
    QSignalSpy anunciado(m_comandos.get(), &comandos::getFeriadosOk);
    // The first byte of a list is its count of chunks. Raising it from 1 to 2 with a single chunk
    // behind it puts the failure after the holiday Natal, which is complete, so a store filled
    // along the way would show it.
    QByteArray corpo = lista({{{U(0, 10), s(1, "Natal"), U(2, 2), s(3, "25/12/2024")}}});
    corpo[0] = 2;
    entregarIlegivel(resposta(348, pedido(348), corpo));
    QCOMPARE(anunciado.count(), 0);
    const QList<stFeriado> tabela2 = m_conf->getFeriadosByGrupo(2);
    QCOMPARE(tabela2.size(), 1);
    QCOMPARE(tabela2.at(0).nome, QStringLiteral("Velho"));
}

void TesteRespostasTempoDirecao::rotinasComCadaParametroEmSeuCampo()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getRotinasAgendadasOK);
    const uint16_t ticket = pedido(367);
    entregar(resposta(367, ticket, lista({{rotinaCompleta()}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    // A copy of its own: the list outlives the emission.
    const auto rotinas = anunciado.at(0).at(1).value<QList<stRotinaAgendada>>();
    QCOMPARE(rotinas.size(), 1);
    const stRotinaAgendada &r = rotinas.at(0);
    QCOMPARE(r.id, 33);
    QCOMPARE(r.nome, QString(255, QLatin1Char('n')));
    QCOMPARE(r.grupoMotorista, 4);
    QCOMPARE(r.grupoFeriado, 2);
    QCOMPARE(r.diaProcessamento, 5);
    QCOMPARE(r.diaInicio, 1);
    QCOMPARE(r.diaFim, 31);
    QCOMPARE(int(r.analiticoCsv), 1);
    QCOMPARE(int(r.analiticoPdf), 0);
    QCOMPARE(int(r.consolidadoCsv), 1);
    QCOMPARE(int(r.consolidadoPdf), 0);
    // The last entry was sent as 0xFFFFFFFF and reads -1 because the array holds signed 32-bit
    // numbers. The outer parentheses keep the macro from splitting its arguments at the commas
    // inside the braces.
    QCOMPARE(r.jornada, (std::array<int32_t, 7>{28800, 28800, 28800, 28800, 28800, 14400, -1}));
    QCOMPARE(int(r.eventoCsv), 0);
    QCOMPARE(int(r.eventoPdf), 1);
    QCOMPARE(int(r.eventoPorMotorista), 1);
    QCOMPARE(int(r.detalhadoCsv), 0);
    QCOMPARE(int(r.detalhadoPdf), 1);
    QCOMPARE(int(r.gerarComAjustes), 1);
    QCOMPARE(int(r.jornadaAnaliticoCsv), 1);
    QCOMPARE(int(r.jornadaAnaliticoPdf), 0);
    QCOMPARE(r.idRelatorioJornada, 0x77);
    for (int p = 1; p <= 47; ++p)
        QCOMPARE(int(r.opcoesJornada[size_t(p - 1)]), p);
    QCOMPARE(int(r.assinaturaObrigatoria), 1);
    QCOMPARE(r.cliente, 12345);
}

// Absent parameters must read 0 even right after a routine that set them all. The second element
// follows rotinaCompleta in the same chunk, where a record reused between elements would keep 31
// as diaFim, 4 as grupoMotorista and 12345 as cliente.
void TesteRespostasTempoDirecao::rotinaSemFimDoPeriodoNaoHerdaOAnterior()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getRotinasAgendadasOK);
    entregar(resposta(367, pedido(367),
                      lista({{rotinaCompleta(), {U(0, 34), s(1, "Quinzenal"), U(5, 16)}}})));
    QCOMPARE(anunciado.count(), 1);
    const auto rotinas = anunciado.at(0).at(1).value<QList<stRotinaAgendada>>();
    QCOMPARE(rotinas.size(), 2);
    const stRotinaAgendada &r = rotinas.at(1);
    QCOMPARE(r.id, 34);
    QCOMPARE(r.nome, QStringLiteral("Quinzenal"));
    QCOMPARE(r.diaInicio, 16);
    QCOMPARE(r.diaFim, 0);
    QCOMPARE(r.grupoMotorista, 0);
    QCOMPARE(r.cliente, 0);
    QCOMPARE(r.jornada, (std::array<int32_t, 7>{}));
    QCOMPARE(r.opcoesJornada, (std::array<uint8_t, 47>{}));
}

// The dates travel as day/month/year text. The processing date is sent as 2023-12-31, which does
// not match that form: it has to read as an invalid date while the report itself is kept and
// announced.
void TesteRespostasTempoDirecao::relatoriosGeradosComDatasDoServidor()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getRelatoriosTDgeradosOK);
    const uint16_t ticket = pedido(350);
    entregar(resposta(350, ticket,
                      lista({{{U(0, 5), s(1, "Jornada novembro"), U(2, 4), u(3, 'G'),
                               s(4, "01/11/2023"), s(5, "31/12/2023"), s(6, "2023-12-31"),
                               s(7, "https://relatorios.example/5.pdf"), U(8, 77), U(9, 1)}},
                             {{U(0, 6)}}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    const auto relatorios = anunciado.at(0).at(1).value<QList<stRelatoriosGerados>>();
    QCOMPARE(relatorios.size(), 2);
    const stRelatoriosGerados &r = relatorios.at(0);
    QCOMPARE(r.id, 5);
    QCOMPARE(r.nome, QStringLiteral("Jornada novembro"));
    QCOMPARE(r.grupoMotorista, 4);
    QCOMPARE(r.status, 'G');
    QCOMPARE(r.dataInicial, QDate(2023, 11, 1));
    QCOMPARE(r.dataFinal, QDate(2023, 12, 31));
    QVERIFY(!r.dataProcessamento.isValid());
    QCOMPARE(r.url, QStringLiteral("https://relatorios.example/5.pdf"));
    QCOMPARE(r.cliente, 77);
    // A report with nothing but its id: texts come out empty, dates invalid, the status a NUL
    // character and numbers 0, none of them left over from report 5.
    const stRelatoriosGerados &vazio = relatorios.at(1);
    QCOMPARE(vazio.id, 6);
    QVERIFY(vazio.nome.isEmpty());
    QVERIFY(vazio.url.isEmpty());
    QCOMPARE(vazio.status, '\0');
    QVERIFY(!vazio.dataInicial.isValid());
    QCOMPARE(vazio.grupoMotorista, 0);
    QCOMPARE(vazio.cliente, 0);
}

// The second rule carries its id alone: every other value reads 0, not the first rule's.
void TesteRespostasTempoDirecao::regrasCompletas()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getRegrasTempoDirecaoOk);
    const uint16_t ticket = pedido(420);
    entregar(resposta(420, ticket, lista({{regraCompleta()}, {{U(0, 10)}}})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    const auto regras = anunciado.at(0).at(1).value<QList<stTempoDirecaoRegra>>();
    QCOMPARE(regras.size(), 2);
    const stTempoDirecaoRegra &r = regras.at(0);
    QCOMPARE(r.id, 9);
    QCOMPARE(r.nome, QStringLiteral("Padrão"));
    QCOMPARE(r.jornada, 102);
    QCOMPARE(r.conducaoDiaria, 103);
    QCOMPARE(r.conducaoContinua, 104);
    QCOMPARE(r.descansoAnterior, 105);
    QCOMPARE(r.paradas, 106);
    QCOMPARE(r.jornadasSemana, 107);
    QCOMPARE(r.descansoSemana, 108);
    QCOMPARE(r.trocaJornada, 109);
    QCOMPARE(r.almoco, 110);
    QCOMPARE(int(r.ativa), 1);
    QCOMPARE(r.hrsTrabSemana, 112);
    QCOMPARE(r.hrsDirSemana, 113);
    QCOMPARE(r.limJornada, 114);
    QCOMPARE(r.trocaTurno, 115);
    QCOMPARE(r.qtdMotoristas, 116);
    QCOMPARE(r.hrExPermTbt, 117);
    QCOMPARE(r.habTempoEspera, 118);
    const stTempoDirecaoRegra &segunda = regras.at(1);
    QCOMPARE(segunda.id, 10);
    QVERIFY(segunda.nome.isEmpty());
    QCOMPARE(segunda.jornada, 0);
    QCOMPARE(int(segunda.ativa), 0);
    QCOMPARE(segunda.habTempoEspera, 0);
}

// Id 15 is the overtime here; what comes beyond it is not the rule's.
void TesteRespostasTempoDirecao::regrasDosVinculosSemOsTresUltimos()
{
    QSignalSpy anunciado(m_comandos.get(), &comandos::getRegrasTDOk);
    QSignalSpy completas(m_comandos.get(), &comandos::getRegrasTempoDirecaoOk);
    const uint16_t ticket = pedido(442);
    entregar(resposta(442, ticket, lista({{regraCompleta()}})));
    QCOMPARE(completas.count(), 0);
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    const auto regras = anunciado.at(0).at(1).value<QList<stTempoDirecaoRegra>>();
    QCOMPARE(regras.size(), 1);
    const stTempoDirecaoRegra &r = regras.at(0);
    QCOMPARE(r.id, 9);
    QCOMPARE(r.limJornada, 114);
    // The 115 is the value of id 15, which answer 420 puts in trocaTurno. Here trocaTurno stays 0,
    // and the ids 16 to 18 that regraCompleta also sends leave no trace.
    QCOMPARE(r.hrExPermTbt, 115);
    QCOMPARE(r.trocaTurno, 0);
    QCOMPARE(r.qtdMotoristas, 0);
    QCOMPARE(r.habTempoEspera, 0);
}

// A body of the single byte 00 is a valid list without chunks, so the signal still goes out once,
// with nothing in it. Both answers are written together, and the second is found only if the first
// took exactly its one byte.
void TesteRespostasTempoDirecao::semChunksListaVazia()
{
    QSignalSpy regras(m_comandos.get(), &comandos::getRegrasTempoDirecaoOk);
    QSignalSpy rotinas(m_comandos.get(), &comandos::getRotinasAgendadasOK);
    entregar(resposta(420, pedido(420), hexa("00")) + resposta(367, pedido(367), hexa("00")));
    QCOMPARE(regras.count(), 1);
    QVERIFY(regras.at(0).at(1).value<QList<stTempoDirecaoRegra>>().isEmpty());
    QCOMPARE(rotinas.count(), 1);
    QVERIFY(rotinas.at(0).at(1).value<QList<stRotinaAgendada>>().isEmpty());
}

void TesteRespostasTempoDirecao::gruposDaRegraEmTextoSemSinal_data()
{
    linhasDosCodigos({443, 444});
}

// The group id is unsigned on the wire; a group without it reads 0, not the previous one's.
void TesteRespostasTempoDirecao::gruposDaRegraEmTextoSemSinal()
{
    QFETCH(int, codigo);
    QSignalSpy regra1(m_comandos.get(), &comandos::carregarGrupoVeiculosRegra1Ok);
    QSignalSpy regra2(m_comandos.get(), &comandos::carregarGrupoVeiculosRegra2Ok);
    const uint16_t ticket = pedido(codigo, QVariantList{9});
    // Three limits in one answer: 0xFFFFFFFF would print as -1 if it were read as signed, the name
    // of 5000 letters is cut to 4095, and the third group, in the same chunk as group 3, must not
    // repeat that 3.
    entregar(resposta(uint16_t(codigo), ticket,
                      lista({{{U(0, 0xFFFFFFFF), s(1, "Frota pesada")}},
                             {{U(0, 3), s(1, QByteArray(5000, 'g'))}, {s(1, "Sem id")}}})));
    QSignalSpy &anunciado = codigo == 443 ? regra1 : regra2;
    QCOMPARE(regra1.count() + regra2.count(), 1);
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    const auto linhas = anunciado.at(0).at(1).value<QList<QStringList>>();
    QCOMPARE(linhas.size(), 3);
    QCOMPARE(linhas.at(0), (QStringList{"4294967295", "Frota pesada"}));
    QCOMPARE(linhas.at(1), (QStringList{"3", QString(4095, QLatin1Char('g'))}));
    QCOMPARE(linhas.at(2), (QStringList{"0", "Sem id"}));
}

void TesteRespostasTempoDirecao::respostasSemCorpoSoComSeuSinal_data()
{
    linhasDosCodigos({366, 349, 418, 436, 445, 465});
}

// The header alone: its own signal once, no generic acceptance, and the next packet read
// from its start.
void TesteRespostasTempoDirecao::respostasSemCorpoSoComSeuSinal()
{
    QFETCH(int, codigo);
    QSignalSpy anunciado(m_comandos.get(), sinalSemCorpo(codigo));
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    QSignalSpy tipos(m_comandos.get(), &comandos::getTiposTempoDirecaoOk);
    const uint16_t ticket = pedido(codigo, 1);
    // The list of types written right behind tells whether the answer ended with its header: had
    // even one body byte been read, it would have come from the header of 362, and the types would
    // not be announced.
    entregar(resposta(uint16_t(codigo), ticket, QByteArray())
             + resposta(362, pedido(362), lista({})));
    QCOMPARE(anunciado.count(), 1);
    QCOMPARE(anunciado.at(0).at(0).value<uint16_t>(), ticket);
    QCOMPARE(aceito.count(), 0);
    QCOMPARE(tipos.count(), 1);
}

// A ticket is good only for the command it was recorded with. The three packets cross them: 366
// arrives under a ticket of 367, 367 under one of 366, and 348 under one of 367. None may be
// announced, and the holiday already stored has to survive the 348.
void TesteRespostasTempoDirecao::respostaDeOutroPedidoNaoAnuncia()
{
    QSignalSpy rotina(m_comandos.get(), &comandos::inserirAtualizarRotinaAgendadaOK);
    QSignalSpy rotinas(m_comandos.get(), &comandos::getRotinasAgendadasOK);
    QSignalSpy feriados(m_comandos.get(), &comandos::getFeriadosOk);
    m_conf->insFeriado(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Velho"),
                       QStringLiteral("01/01/2020"));
    const uint16_t outro = pedido(367);
    entregar(resposta(366, outro, QByteArray())
             + resposta(367, pedido(366), lista({{rotinaCompleta()}}))
             + resposta(348, outro, lista({{{U(0, 10), U(2, 2)}}})));
    QCOMPARE(rotina.count() + rotinas.count() + feriados.count(), 0);
    QCOMPARE(m_conf->getFeriadosByGrupo(2).size(), 1);
    QCOMPARE(m_conf->getFeriadosByGrupo(2).at(0).nome, QStringLiteral("Velho"));
}

void TesteRespostasTempoDirecao::aceitasPeloGenerico_data()
{
    linhasDosCodigos({364, 419});
}

void TesteRespostasTempoDirecao::aceitasPeloGenerico()
{
    QFETCH(int, codigo);
    QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
    const uint16_t ticket = pedido(codigo);
    entregar(resposta(uint16_t(codigo), ticket, bloco({U(0, 1)})));
    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), uint16_t(codigo));
    QCOMPARE(aceito.at(0).at(1).value<uint16_t>(), ticket);
}

void TesteRespostasTempoDirecao::recusaComOTextoDoServidor()
{
    const uint16_t ticket = pedido(418, 1);
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    QSignalSpy anunciado(m_comandos.get(), &comandos::inserirAtualizarRegraTempoDirecaoOK);
    // A refusal begins with the byte N, followed by command code, ticket and a block with the
    // text. It is written straight to the peer, so the test has to wait by itself: the client
    // reads the packet in the event loop, and a plain QCOMPARE would run before it arrived.
    m_par->escrever('N' + le(418, 2) + le(ticket, 2) + bloco({s(0, "Nome j\xE1 usado")}));
    QTRY_COMPARE(recusado.count(), 1);
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(418));
    QCOMPARE(recusado.at(0).at(1).value<uint16_t>(), ticket);
    QCOMPARE(recusado.at(0).at(2).toString(), QStringLiteral("Nome já usado"));
    QCOMPARE(anunciado.count(), 0);
}

void TesteRespostasTempoDirecao::listaIlegivelEInesperada_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("corpo");
    // Every list code of the family gets two broken bodies. In both, the first byte 02 promises
    // two chunks; the second body has only one behind it, so the failure comes after a chunk that
    // could be read.
    for (const int codigo : {362, 347, 348, 367, 350, 420, 442, 443, 444}) {
        const QByteArray nome = QByteArray::number(codigo);
        QTest::newRow(nome + " chunk 255") << codigo << hexa("02 FF 00 00");
        QTest::newRow(nome + " segundo chunk ausente")
            << codigo << hexa("02 00 06 00 01 00 02 00 00 00");
    }
    QTest::newRow("348 sem contagem") << 348 << QByteArray();
    QTest::newRow("367 sem contagem") << 367 << QByteArray();
}

// Nothing of a list read in part is stored nor announced.
void TesteRespostasTempoDirecao::listaIlegivelEInesperada()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, corpo);
    m_conf->insTipoTempoDirecao(QStringLiteral("1"), QStringLiteral("Antigo"));
    m_conf->insGrupoFeriado(QStringLiteral("1"), QStringLiteral("Velha"));
    // QSignalSpy cannot be copied, so the list holds pointers that this test owns. All nine
    // signals are watched in each row, because a broken list must not be announced by the signal
    // of another code either.
    QList<QSignalSpy *> espioes{
        new QSignalSpy(m_comandos.get(), &comandos::getTiposTempoDirecaoOk),
        new QSignalSpy(m_comandos.get(), &comandos::getGrupoFeriadosOk),
        new QSignalSpy(m_comandos.get(), &comandos::getFeriadosOk),
        new QSignalSpy(m_comandos.get(), &comandos::getRotinasAgendadasOK),
        new QSignalSpy(m_comandos.get(), &comandos::getRelatoriosTDgeradosOK),
        new QSignalSpy(m_comandos.get(), &comandos::getRegrasTempoDirecaoOk),
        new QSignalSpy(m_comandos.get(), &comandos::getRegrasTDOk),
        new QSignalSpy(m_comandos.get(), &comandos::carregarGrupoVeiculosRegra1Ok),
        new QSignalSpy(m_comandos.get(), &comandos::carregarGrupoVeiculosRegra2Ok)};
    entregarIlegivel(resposta(uint16_t(codigo), pedido(codigo), corpo));
    int anuncios = 0;
    for (QSignalSpy *espiao : qAsConst(espioes))
        anuncios += espiao->count();
    // The spies are deleted before the first QCOMPARE, since a failed check returns from the
    // function at once and would leave them behind. The counts are therefore added up beforehand.
    qDeleteAll(espioes);
    QCOMPARE(anuncios, 0);
    QCOMPARE(m_conf->getTiposTempoDirecao().size(), 1);
    QCOMPARE(m_conf->getGruposFeriado().size(), 1);
}

VELTO_REGISTRAR_TESTE(TesteRespostasTempoDirecao)

} // namespace tst_respostastempodirecao

#include "tst_respostastempodirecao.moc"
