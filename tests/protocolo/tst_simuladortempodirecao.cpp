/*
 * Checks driving-time rules, holiday tables, scheduled routines, group links and event types by
 * sending them through the client and reading them back from the simulated server. Every test
 * starts from the demo data, which init() restores, so the expected counts are the demo's rows
 * plus or minus what the test itself changed. Rules, routines and group links are read from the
 * signals' arguments, while holidays and event types are read from the session store m_conf after
 * the matching list request is answered. A data-driven test sends whole requests as bytes and
 * compares the answers.
 */
#include "comum/stferiado.h"
#include "comum/strelatoriosgerados.h"
#include "comum/strotinaagendada.h"
#include "comum/sttempodirecaoregra.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace tst_simuladortempodirecao {

namespace {

// Returns a pointer into the caller's list, or null when no rule has that name. The pointer is
// valid only while that list lives unchanged, so assigning a new list to the same variable means
// looking the rule up again.
const stTempoDirecaoRegra *regraDeNome(const QList<stTempoDirecaoRegra> &regras,
                                       const QString &nome)
{
    const auto r = std::find_if(regras.begin(), regras.end(),
                                [&](const stTempoDirecaoRegra &x) { return x.nome == nome; });
    return r == regras.end() ? nullptr : &*r;
}

// A row is an id followed by a name, as in {"1", "Frota Leve"}. A row without a second item gives
// an empty name.
QStringList nomesDosGrupos(const QList<QStringList> &linhas)
{
    QStringList nomes;
    for (const QStringList &linha : linhas)
        nomes << linha.value(1);
    return nomes;
}

} // namespace

// The client's driving-time family against the simulated server's own state, and a few of
// the simulator's answers checked byte for byte on a plain socket.
class TesteSimuladorTempoDirecao : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void simuladorRespondeByteAByte_data();
    void simuladorRespondeByteAByte();
    void regraGravadaAtivadaEExcluida();
    void tabelaDeFeriadosGravadaEExcluida();
    void rotinaVoltaComoFoiEnviada();
    void gruposVinculadosAsRegras();
    void tiposDeEventoGuardados();

private:
    // Sends through 'enviar' and waits for the answer's signal; the arguments it brought.
    template <typename Sinal, typename Enviar>
    QList<QVariant> esperar(Sinal sinal, Enviar &&enviar)
    {
        // The spy is made before sending so that it can't miss the answer. On timeout the list is
        // empty, which is why callers check isEmpty(). That check needs a signal with at least one
        // argument, since one without would look like a timeout.
        QSignalSpy espiao(m_comandos.get(), sinal);
        enviar();
        if (!espiao.wait(ESPERA_MS))
            return {};
        return espiao.takeFirst();
    }
    QList<stTempoDirecaoRegra> regras();
};

void TesteSimuladorTempoDirecao::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorTempoDirecao::cleanupTestCase()
{
    encerrarServidor();
}

void TesteSimuladorTempoDirecao::init()
{
    // This runs before each data row as well. The row that activates rule 2 changes which rule is
    // active, and regraGravadaAtivadaEExcluida() expects CLT Padrão to be the active one when it
    // starts.
    QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
    conectarCliente();
}

void TesteSimuladorTempoDirecao::cleanup()
{
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
    encerrarCliente();
}

QList<stTempoDirecaoRegra> TesteSimuladorTempoDirecao::regras()
{
    const QList<QVariant> lidos = esperar(&comandos::getRegrasTempoDirecaoOk,
                                          [&] { m_cliente->getTempoDirecaoRegras(this); });
    // After a timeout value(1) is an invalid QVariant and the result is an empty list, so the size
    // checks in the tests fail instead of an index.
    return lidos.value(1).value<QList<stTempoDirecaoRegra>>();
}

void TesteSimuladorTempoDirecao::simuladorRespondeByteAByte_data()
{
    QTest::addColumn<QByteArray>("requisicao");
    QTest::addColumn<QByteArray>("esperado");
    // The answer repeats 5B 01 and 05 00 from the request, then announces 02 parameters, one per
    // table. Each has length 23 00, that is 35: 17 bytes of header, id and name length, plus an
    // 18-byte name. The length 12 00 before each name is that 18. Names are Latin-1, so ã is the
    // single byte E3.
    QTest::newRow("tabelas de feriados: um chunk cada")
        << hexa("43 5B 01 05 00 01 00 00 00")
        << hexa("41 5B 01 05 00 02"
                " 00 23 00 01 00 02 00 01 00 02 00 04 00 01 00 00 00 01 12 00")
               + QByteArray("Feriados Nacionais")
               + hexa(" 01 23 00 01 00 02 00 01 00 02 00 04 00 02 00 00 00 01 12 00")
               + QByteArray("Feriados S\xE3o Paulo");
    // An answer with nothing to report ends after its first five bytes, without even a parameter
    // count. The macro row below differs, since its answer has a sixth byte, a count of zero.
    QTest::newRow("regra 2 ativada: só o cabeçalho")
        << hexa("43 D1 01 06 00 01 00 04 00 02 00 00 00") << hexa("41 D1 01 06 00");
    // The four parameters are operation 3, rule id 63 00 00 00, which is 99, and two one-letter
    // texts. No rule has that id, so the answer starts with 4E instead of 41 and carries the
    // reason as its only parameter, with length 11 00 for the 17 letters.
    QTest::newRow("exclusão de regra inexistente recusada")
        << hexa("43 A3 01 07 00 04 00 01 00 03 01 04 00 63 00 00 00 02 01 00 52 03 01 00 58")
        << hexa("4E A3 01 07 00 01 00 11 00") + QByteArray("Regra inexistente");
    QTest::newRow("tipo da macro aceito com bloco vazio")
        << hexa("43 6C 01 08 00 02 00 04 00 0C 00 00 00 01 04 00 03 00 00 00")
        << hexa("41 6C 01 08 00 00");
}

void TesteSimuladorTempoDirecao::simuladorRespondeByteAByte()
{
    QFETCH(QByteArray, requisicao);
    QFETCH(QByteArray, esperado);
    // The expected size tells how many bytes to wait for. A short answer is printed whole by
    // QVERIFY2, and left() limits the comparison to the expected bytes.
    const QByteArray recebido = respostaCrua(requisicao, esperado.size());
    QVERIFY2(recebido.size() >= esperado.size(), qPrintable(comoHexa(recebido)));
    QCOMPARE(comoHexa(recebido.left(esperado.size())), comoHexa(esperado));
}

void TesteSimuladorTempoDirecao::regraGravadaAtivadaEExcluida()
{
    QList<stTempoDirecaoRegra> lidas = regras();
    QCOMPARE(lidas.size(), 3);
    QVERIFY(regraDeNome(lidas, QStringLiteral("CLT Padrão")));
    QCOMPARE(int(regraDeNome(lidas, QStringLiteral("CLT Padrão"))->ativa), 1);

    // The server assigns the id of an inserted rule, so -1 only marks it as new. The rule must
    // come back inactive even though it was just saved.
    stTempoDirecaoRegra nova;
    nova.id = -1;
    nova.nome = QStringLiteral("Viagem Longa");
    nova.jornada = 600;
    nova.hrsTrabSemana = 2880;
    nova.trocaTurno = 90;
    nova.hrExPermTbt = 240;
    nova.habTempoEspera = 1;
    QVERIFY(!esperar(&comandos::inserirAtualizarRegraTempoDirecaoOK, [&] {
                 m_cliente->insereRegraTempoDirecao(this, 1, &nova);
             }).isEmpty());
    lidas = regras();
    QCOMPARE(lidas.size(), 4);
    const stTempoDirecaoRegra *gravada = regraDeNome(lidas, QStringLiteral("Viagem Longa"));
    QVERIFY(gravada);
    QCOMPARE(gravada->jornada, 600);
    QCOMPARE(gravada->hrsTrabSemana, 2880);
    QCOMPARE(gravada->trocaTurno, 90);
    QCOMPARE(gravada->hrExPermTbt, 240);
    QCOMPARE(gravada->habTempoEspera, 1);
    QCOMPARE(int(gravada->ativa), 0);

    // A copy is needed, not the pointer: gravada points into lidas, which is replaced further
    // down. The copy also brings the server's id, which the update, the activation and the refused
    // deletion all use.
    stTempoDirecaoRegra editada = *gravada;
    editada.hrsTrabSemana = 2640;
    editada.limJornada = 300;
    QVERIFY(!esperar(&comandos::atualizarRegraTempoDirecaoOK, [&] {
                 m_cliente->alteraRegraTempoDirecao(this, 2, &editada);
             }).isEmpty());
    QVERIFY(!esperar(&comandos::alterarRegraTempoDirecaoAtivaOK, [&] {
                 m_cliente->alteraRegraTempoDirecaoAtiva(this, &editada);
             }).isEmpty());
    lidas = regras();
    gravada = regraDeNome(lidas, QStringLiteral("Viagem Longa"));
    QVERIFY(gravada);
    QCOMPARE(gravada->hrsTrabSemana, 2640);
    QCOMPARE(gravada->limJornada, 300);
    QCOMPARE(int(gravada->ativa), 1);
    // Only one rule is active at a time, so activating Viagem Longa must have switched CLT Padrão
    // off.
    QCOMPARE(int(regraDeNome(lidas, QStringLiteral("CLT Padrão"))->ativa), 0);

    // The rule-link list leaves out the shift change, the drivers and the waiting time.
    const QList<QVariant> vinculo
        = esperar(&comandos::getRegrasTDOk, [&] { m_cliente->getTDRegras(this); });
    const auto curtas = vinculo.value(1).value<QList<stTempoDirecaoRegra>>();
    QCOMPARE(curtas.size(), 4);
    const stTempoDirecaoRegra *curta = regraDeNome(curtas, QStringLiteral("Viagem Longa"));
    QVERIFY(curta);
    QCOMPARE(curta->hrExPermTbt, 240);
    QCOMPARE(curta->trocaTurno, 0);
    QCOMPARE(curta->habTempoEspera, 0);

    // The active rule cannot go; another one can.
    const QList<QVariant> recusa = esperar(
        &comandos::comandoRecusado, [&] { m_cliente->insereRegraTempoDirecao(this, 3, &editada); });
    // Operation 3 deletes. The refusal rests on the server's own record of the active rule,
    // because editada was copied while ativa was still 0 and nothing here updates it.
    QCOMPARE(recusa.value(2).toString(), QStringLiteral("A regra ativa não pode ser excluída"));
    stTempoDirecaoRegra noturno = *regraDeNome(lidas, QStringLiteral("Turno Noturno"));
    QVERIFY(!esperar(&comandos::inserirAtualizarRegraTempoDirecaoOK, [&] {
                 m_cliente->insereRegraTempoDirecao(this, 3, &noturno);
             }).isEmpty());
    QVERIFY(!regraDeNome(regras(), QStringLiteral("Turno Noturno")));
}

void TesteSimuladorTempoDirecao::tabelaDeFeriadosGravadaEExcluida()
{
    QList<stFeriado> feriados{{0, QStringLiteral("Aniversário da cidade"), QDate(2025, 3, 19)},
                              {0, QStringLiteral("Padroeiro"), QDate(2025, 6, 13)}};
    // Operation 1 with table id 0 inserts a new table, and the holidays go in the same request,
    // also with id 0.
    QVERIFY(!esperar(&comandos::insereAtualizaGrupoFeriadoOK, [&] {
                 m_cliente->insereAtualizaGrupoFeriado(this, 1, 0, QStringLiteral("Municipais"),
                                                       &feriados);
             }).isEmpty());
    QVERIFY(!esperar(&comandos::getGrupoFeriadosOk, [&] {
                 m_cliente->getGruposFeriados(this);
             }).isEmpty());
    QVERIFY(!esperar(&comandos::getFeriadosOk, [&] { m_cliente->getFeriados(this); }).isEmpty());
    const QMap<int, QString> tabelas = m_conf->getGruposFeriado();
    QCOMPARE(tabelas.size(), 3);
    const int nova = tabelas.key(QStringLiteral("Municipais"));
    // The demo's tables are 1 and 2. key() returns 0 when the name is missing, so this check also
    // catches a table that never arrived.
    QVERIFY(nova > 2);
    QList<stFeriado> lidos = m_conf->getFeriadosByGrupo(nova);
    QCOMPARE(lidos.size(), 2);
    QCOMPARE(lidos.at(0).nome, QStringLiteral("Aniversário da cidade"));
    QCOMPARE(lidos.at(0).data, QDate(2025, 3, 19));
    // The demo's own tables hold this year's holidays.
    const QList<stFeriado> nacionais = m_conf->getFeriadosByGrupo(1);
    QCOMPARE(nacionais.size(), 5);
    for (const stFeriado &feriado : nacionais)
        QCOMPARE(feriado.data.year(), simuladorServidor::agora().date().year());

    // Operation 2 replaces the table's holidays with the list sent. Leaving one out removes it, so
    // only Padroeiro may remain.
    lidos.removeFirst();
    QVERIFY(!esperar(&comandos::insereAtualizaGrupoFeriadoOK, [&] {
                 m_cliente->insereAtualizaGrupoFeriado(this, 2, nova, QStringLiteral("Municipais"),
                                                       &lidos);
             }).isEmpty());
    QVERIFY(!esperar(&comandos::getFeriadosOk, [&] { m_cliente->getFeriados(this); }).isEmpty());
    QCOMPARE(m_conf->getFeriadosByGrupo(nova).size(), 1);
    QCOMPARE(m_conf->getFeriadosByGrupo(nova).at(0).nome, QStringLiteral("Padroeiro"));

    // Deleting goes by the table id alone, so the name is empty and the list null. Both lists are
    // then read again, because the table and its holidays must both leave the store.
    QVERIFY(!esperar(&comandos::insereAtualizaGrupoFeriadoOK, [&] {
                 m_cliente->insereAtualizaGrupoFeriado(this, 3, nova, QString(), nullptr);
             }).isEmpty());
    QVERIFY(!esperar(&comandos::getGrupoFeriadosOk, [&] {
                 m_cliente->getGruposFeriados(this);
             }).isEmpty());
    QVERIFY(!esperar(&comandos::getFeriadosOk, [&] { m_cliente->getFeriados(this); }).isEmpty());
    QCOMPARE(m_conf->getGruposFeriado().size(), 2);
    QVERIFY(m_conf->getFeriadosByGrupo(nova).isEmpty());
}

// The list numbers the routine's parameters apart from the request: what goes up comes
// back the same, with the server's id, its carried value and a scheduled report.
void TesteSimuladorTempoDirecao::rotinaVoltaComoFoiEnviada()
{
    stRotinaAgendada rotina;
    rotina.nome = QStringLiteral("Quinzenal Entregas");
    rotina.grupoMotorista = 4;
    rotina.grupoFeriado = 2;
    rotina.diaProcessamento = 16;
    rotina.diaInicio = 1;
    rotina.diaFim = 15;
    rotina.analiticoCsv = 1;
    rotina.eventoPdf = 1;
    rotina.detalhadoCsv = 1;
    // The -1 entries must come back as they are, so the values have to stay signed on the way.
    rotina.jornada = {25200, 25200, 25200, 25200, 25200, -1, -1};
    rotina.gerarComAjustes = 1;
    rotina.jornadaAnaliticoPdf = 1;
    // The pattern is 1, 0, 0, 1, 0, 0 and so on, so options shifted by one or two places would not
    // compare equal.
    for (size_t p = 0; p < rotina.opcoesJornada.size(); ++p)
        rotina.opcoesJornada[p] = uint8_t(p % 3 == 0 ? 1 : 0);
    rotina.assinaturaObrigatoria = 1;
    rotina.cliente = 77;
    QVERIFY(!esperar(&comandos::inserirAtualizarRotinaAgendadaOK, [&] {
                 m_cliente->inserirAtualizaRotinaAgendada(this, 1, &rotina);
             }).isEmpty());

    const QList<QVariant> lidos
        = esperar(&comandos::getRotinasAgendadasOK, [&] { m_cliente->getRotinasAgendadas(this); });
    const auto rotinas = lidos.value(1).value<QList<stRotinaAgendada>>();
    QCOMPARE(rotinas.size(), 2);
    QCOMPARE(rotinas.at(0).nome, QStringLiteral("Mensal Frota Pesada"));
    const stRotinaAgendada &r = rotinas.at(1);
    QCOMPARE(r.id, 2);
    QCOMPARE(r.idRelatorioJornada, 902);
    QCOMPARE(r.nome, rotina.nome);
    QCOMPARE(r.grupoMotorista, 4);
    QCOMPARE(r.grupoFeriado, 2);
    QCOMPARE(r.diaProcessamento, 16);
    QCOMPARE(r.diaInicio, 1);
    QCOMPARE(r.diaFim, 15);
    QCOMPARE(int(r.analiticoCsv), 1);
    QCOMPARE(int(r.eventoPdf), 1);
    QCOMPARE(int(r.detalhadoCsv), 1);
    QCOMPARE(r.jornada, rotina.jornada);
    QCOMPARE(int(r.gerarComAjustes), 1);
    // This flag was not set, while its Pdf neighbour was. Checking both shows that the two are not
    // swapped.
    QCOMPARE(int(r.jornadaAnaliticoCsv), 0);
    QCOMPARE(int(r.jornadaAnaliticoPdf), 1);
    QCOMPARE(r.opcoesJornada, rotina.opcoesJornada);
    QCOMPARE(int(r.assinaturaObrigatoria), 1);
    QCOMPARE(r.cliente, 77);

    const QList<QVariant> gerados = esperar(&comandos::getRelatoriosTDgeradosOK,
                                            [&] { m_cliente->getRelatoriosTDgerados(this); });
    const auto relatorios = gerados.value(1).value<QList<stRelatoriosGerados>>();
    QCOMPARE(relatorios.size(), 4);
    QCOMPARE(relatorios.at(0).status, 'G');
    // The demo's reports are last month's, processed this month; the routine's scheduled
    // one covers this month's days it names and runs next month.
    const QDate hoje = simuladorServidor::agora().date();
    // Dates are counted from the first of the month, which exists in every month, so addMonths()
    // never has to shorten the day. If today is 10 May, the demo's report covers 1 to 30 April.
    const QDate esteMes(hoje.year(), hoje.month(), 1);
    QCOMPARE(relatorios.at(0).dataInicial, esteMes.addMonths(-1));
    QCOMPARE(relatorios.at(0).dataFinal, esteMes.addDays(-1));
    QVERIFY(relatorios.at(0).dataProcessamento >= esteMes);
    QVERIFY(relatorios.at(0).dataProcessamento <= hoje);
    QVERIFY(!relatorios.at(0).url.isEmpty());
    QCOMPARE(relatorios.at(3).nome, QStringLiteral("Jornada Quinzenal Entregas"));
    QCOMPARE(relatorios.at(3).status, 'A');
    QCOMPARE(relatorios.at(3).grupoMotorista, 4);
    // The scheduled report follows the routine's days 1, 15 and 16. If today is 10 May, it covers
    // 1 to 15 May, and addMonths(1).addDays(15) from 1 May gives 16 June for the processing.
    QCOMPARE(relatorios.at(3).dataInicial, esteMes);
    QCOMPARE(relatorios.at(3).dataFinal, esteMes.addDays(14));
    QCOMPARE(relatorios.at(3).dataProcessamento, esteMes.addMonths(1).addDays(15));

    // Deleting names the whole routine; a day outside the month is refused.
    stRotinaAgendada gravada = r;
    // The copy holds id 2 from the server, which rotina never received, and gives the call the
    // non-const pointer that r can't.
    QVERIFY(!esperar(&comandos::inserirAtualizarRotinaAgendadaOK, [&] {
                 m_cliente->inserirAtualizaRotinaAgendada(this, 3, &gravada);
             }).isEmpty());
    rotina.diaFim = 32;
    const QList<QVariant> recusa = esperar(&comandos::comandoRecusado, [&] {
        m_cliente->inserirAtualizaRotinaAgendada(this, 1, &rotina);
    });
    QCOMPARE(recusa.value(2).toString(), QStringLiteral("Dia inválido na rotina"));
    const QList<QVariant> restantes
        = esperar(&comandos::getRotinasAgendadasOK, [&] { m_cliente->getRotinasAgendadas(this); });
    // One routine left proves two things: the deletion took effect and the refused one with day 32
    // was not saved.
    QCOMPARE(restantes.value(1).value<QList<stRotinaAgendada>>().size(), 1);
}

void TesteSimuladorTempoDirecao::gruposVinculadosAsRegras()
{
    QList<QVariant> lidos = esperar(&comandos::carregarGrupoVeiculosRegra1Ok,
                                    [&] { m_cliente->carregarGrupoVeiculosRegra1(this, 1); });
    QCOMPARE(nomesDosGrupos(lidos.value(1).value<QList<QStringList>>()), QStringList{"Frota Leve"});
    // The first number is the rule and the second the group: the next list, read for rule 1, gains
    // group 3.
    QVERIFY(!esperar(&comandos::insertGrupoRegraOk, [&] {
                 m_cliente->insertGrupoRegra(this, 1, 3);
             }).isEmpty());
    lidos = esperar(&comandos::carregarGrupoVeiculosRegra2Ok,
                    [&] { m_cliente->carregarGrupoVeiculosRegra2(this, 1); });
    const auto linhas = lidos.value(1).value<QList<QStringList>>();
    QCOMPARE(linhas, (QList<QStringList>{{"1", "Frota Leve"}, {"3", "Motoristas Noturnos"}}));
    // With -1 instead of a rule id, the request lists all 4 groups, linked or not.
    lidos = esperar(&comandos::carregarGrupoVeiculosRegra1Ok,
                    [&] { m_cliente->carregarGrupoVeiculosRegra1(this, -1); });
    QCOMPARE(lidos.value(1).value<QList<QStringList>>().size(), 4);
    // The full rule list counts the drivers' groups bound to each rule.
    QCOMPARE(regraDeNome(regras(), QStringLiteral("CLT Padrão"))->qtdMotoristas, 2);
}

void TesteSimuladorTempoDirecao::tiposDeEventoGuardados()
{
    QVERIFY(!esperar(&comandos::getTiposTempoDirecaoOk, [&] {
                 m_cliente->getTiposTempoDirecao(this);
             }).isEmpty());
    const QList<QStringList> tipos = m_conf->getTiposTempoDirecao();
    QCOMPARE(tipos.size(), 8);
    QVERIFY(tipos.contains({"5", QStringLiteral("Refeição")}));
    const QList<QVariant> aceito = esperar(
        &comandos::comandoAceito, [&] { m_cliente->setTipoTempoDirecaoMacroKb70(this, 12, 5); });
    // The code 364 is 0x016C, the 6C 01 of the macro row in the byte tests.
    QCOMPARE(aceito.value(0).value<uint16_t>(), uint16_t(364));
}

VELTO_REGISTRAR_TESTE(TesteSimuladorTempoDirecao)

} // namespace tst_simuladortempodirecao

#include "tst_simuladortempodirecao.moc"
