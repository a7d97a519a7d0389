/*
 * Builds record objects with recognisable values and reads them back through the getters, so a
 * constructor parameter that moves or a member that loses its default shows up as a failed
 * comparison. Vehicle and position records come from the fabrica functions, whose fixed values the
 * expectations here repeat; the smaller records are built in place. The tests share no records:
 * each one creates its own, after initTestCase() has set up the debug object. Many neighbouring
 * parameters have types that convert silently into one another, so swapping two of them would
 * still compile.
 */
#include "comum/sdebug.h"
#include "dados/dadosareacircular.h"
#include "dados/dadosareaqzt.h"
#include "dados/dadosatuador.h"
#include "dados/dadoscliente.h"
#include "dados/dadosevento.h"
#include "dados/dadoslayoutkb70.h"
#include "dados/dadoslogin.h"
#include "dados/dadosmacrokb70.h"
#include "dados/dadosocorrencia.h"
#include "dados/dadospontoreferencia.h"
#include "dados/dadosrelatorioposicoes.h"
#include "dados/dadossequenciamacrokb70.h"
#include "dados/fabricaregistros.h"
#include "dados/notificacaokorvan.h"
#include "suporte/executor.h"

#include <QTest>

// The record types: the order in which their full constructors take the values, their
// defaults, and copies.
class TesteRegistros : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through the private slots and runs them in declaration order. It
    // calls initTestCase() once before them, by that exact name, so renaming it would turn it into
    // an ordinary test.
    void initTestCase();

    void veiculoOrdemDoConstrutor();
    // A slot whose name ends in _data is not a test itself. Qt Test calls it to fill the table for
    // the slot of the same name without the suffix, so the two must be renamed together.
    void veiculoDataCriacao_data();
    void veiculoDataCriacao();
    void veiculoPadrao();
    void posicaoOrdemDoConstrutor();
    void posicaoPadrao();
    void registrosSimplesOrdemEPadrao();
    void areaQztRecebeCantosAntesDoLogin();
    void layoutKb70MenuTipoPadraoDois();
    void listasDeMacroELayout();
    void copiasIguaisAoOriginal();
};

// Sets up the shared SDebug instance before the first record is built. Were this a normal test
// slot, running a single test by name would skip it.
void TesteRegistros::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
}

// From the panic port on, the expected numbers rise by one for each constructor value, texts
// included: getOperacao() gives 32, seven texts take 33 to 39, and getEquipModelo() gives 40. A
// value added or dropped in the middle therefore shows up as a shift at the first getter behind
// it.
void TesteRegistros::veiculoOrdemDoConstrutor()
{
    // The argument is the vehicle id. The rest is fixed by the factory, so changing a value there
    // means changing the matching expectation here.
    const dadosVeiculo v = fabrica::veiculo(5);
    QCOMPARE(v.nomeClasse(), QStringLiteral("dadosVeiculo"));
    QCOMPARE(v.getVeioid(), 5u);
    QCOMPARE(v.getClioid(), 905u);
    QCOMPARE(v.getPlaca(), QStringLiteral("ABC-1234"));
    QCOMPARE(v.getModeloMarca(), QStringLiteral("Modelo/Marca"));
    QCOMPARE(v.getCor(), QStringLiteral("Cor"));
    QCOMPARE(v.getDescricao(), QStringLiteral("Descrição"));
    // The cast gives both sides of QCOMPARE the same type; a bare 7 would be an int set against a
    // uint8_t.
    QCOMPARE(v.getPortaPanico(), uint8_t(7));
    QCOMPARE(v.getPortaBloqueio(), uint8_t(8));
    QCOMPARE(v.getSerial0(), uint8_t(9));
    QCOMPARE(v.getSerial1(), uint8_t(10));
    // The twelve named getters are collected in order, so the loop can check them against the same
    // formula as the numbered getter.
    const uint8_t sensores[] = {v.getSensor1(), v.getSensor2(),  v.getSensor3(),  v.getSensor4(),
                                v.getSensor5(), v.getSensor6(),  v.getSensor7(),  v.getSensor8(),
                                v.getSensor9(), v.getSensor10(), v.getSensor11(), v.getSensor12()};
    // Sensors hold 11 to 22: i = 0 expects 11 from getSensor1() and getSensor(1), i = 11 expects
    // 22 from getSensor12() and getSensor(12). The numbered getter counts from 1, hence the i + 1.
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(sensores[i], uint8_t(11 + i));
        QCOMPARE(v.getSensor(i + 1), uint8_t(11 + i));
    }
    const uint8_t atuadores[]
        = {v.getAtuador1(), v.getAtuador2(), v.getAtuador3(), v.getAtuador4(),
           v.getAtuador5(), v.getAtuador6(), v.getAtuador7(), v.getAtuador8()};
    // Actuators carry on where the sensors stop, with 23 to 30. A sensor stored in an actuator's
    // place would break the sequence at the border between the two groups.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(atuadores[i], uint8_t(23 + i));
        QCOMPARE(v.getAtuador(i + 1), uint8_t(23 + i));
    }
    // A number outside the range answers 0 instead of reading a neighbouring member. Sensors start
    // at 1, so 0 lies just below the range; actuators end at 8, so 9 lies just above it.
    QCOMPARE(v.getSensor(0), uint8_t(0));
    QCOMPARE(v.getAtuador(9), uint8_t(0));
    QCOMPARE(v.getSatelital(), uint8_t(31));
    QCOMPARE(v.getOperacao(), uint8_t(32));
    QCOMPARE(v.getRota(), QStringLiteral("Rota"));
    QCOMPARE(v.getNota1(), QStringLiteral("Nota 1"));
    QCOMPARE(v.getNota2(), QStringLiteral("Nota 2"));
    QCOMPARE(v.getDescr1(), QStringLiteral("Descr 1"));
    QCOMPARE(v.getDescr2(), QStringLiteral("Descr 2"));
    QCOMPARE(v.getFrota(), QStringLiteral("Frota"));
    QCOMPARE(v.getGrupo(), QStringLiteral("Grupo"));
    QCOMPARE(v.getEquipModelo(), uint8_t(40));
    QCOMPARE(v.getCameras(), uint8_t(41));
    QCOMPARE(v.getEquipClasse(), uint8_t(42));
    QCOMPARE(v.getMpba(), uint8_t(43));
    QCOMPARE(v.getCorIcone(), uint8_t(44));
    // The last three arguments: creation text, new class, then the video flag.
    QCOMPARE(v.getDtCriacao(), QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)));
    // 47000 does not fit in 8 bits, where it would become 152, nor in a signed 16-bit value. It
    // also differs from the 42 of getEquipClasse(), so the two class members cannot be mistaken
    // for each other.
    QCOMPARE(v.getEquipClasseNova(), 47000u);
    QCOMPARE(v.getVideovigilancia(), true);

    // The flag is checked with both values, since true alone would also pass if the constructor
    // ignored its argument and always set it.
    const dadosVeiculo outro
        = fabrica::veiculo(1, QString(), QStringLiteral("2024-01-01 00:00:00"), false);
    QCOMPARE(outro.getVideovigilancia(), false);
}

// The creation date reaches the constructor as text. Only year-month-day, a space and a time with
// seconds is expected to give a date; the other rows expect a null QDateTime, with no partial
// result and no guess at the format.
void TesteRegistros::veiculoDataCriacao_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QDateTime>("esperada");

    // 2024 is a leap year, so 29 February is a real date here, while the 30th in a later row is
    // not.
    QTest::newRow("valida") << "2024-02-29 13:05:09"
                            << QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9));
    QTest::newRow("outro formato") << "29-02-2024 13:05" << QDateTime();
    QTest::newRow("vazia") << "" << QDateTime();
    // Leaving out the seconds is enough to make the whole text unreadable; they are not filled in
    // with zero.
    QTest::newRow("sem segundos") << "2024-02-29 13:05" << QDateTime();
    QTest::newRow("dia inexistente") << "2024-02-30 13:05:09" << QDateTime();
    QTest::newRow("fim do dia") << "2024-12-31 23:59:59"
                                << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59));
    // Times before 1970 are negative when counted from the epoch. In UTC this one lies 86399
    // seconds before it, so code that took a negative count for "no date" would fail on this row.
    QTest::newRow("antes de 1970")
        << "1969-12-31 00:00:01" << QDateTime(QDate(1969, 12, 31), QTime(0, 0, 1));
}

void TesteRegistros::veiculoDataCriacao()
{
    // QFETCH looks the value up by the variable's name and type, so both must match the columns
    // added in veiculoDataCriacao_data().
    QFETCH(QString, texto);
    QFETCH(QDateTime, esperada);

    const dadosVeiculo v = fabrica::veiculo(5, QStringLiteral("P"), texto, true);
    QCOMPARE(v.getDtCriacao(), esperada);
    // Compared separately because a QDateTime can be invalid without being null, and the rows with
    // unreadable text expect a null one.
    QCOMPARE(v.getDtCriacao().isNull(), esperada.isNull());
    // The rest of the record is intact.
    QCOMPARE(v.getCorIcone(), uint8_t(44));
    QCOMPARE(v.getEquipClasseNova(), 47000u);
    QCOMPARE(v.getVideovigilancia(), true);
}

// Checks the record made without arguments. Its numeric members have to be initialised explicitly
// somewhere, since a built-in type left alone holds an indeterminate value, whereas a QString
// starts out empty by itself.
void TesteRegistros::veiculoPadrao()
{
    const dadosVeiculo v;
    QCOMPARE(v.nomeClasse(), QStringLiteral("dadosVeiculo"));
    QCOMPARE(v.getVeioid(), 0u);
    QCOMPARE(v.getClioid(), 0u);
    QVERIFY(v.getPlaca().isEmpty() && v.getModeloMarca().isEmpty() && v.getCor().isEmpty());
    QVERIFY(v.getDescricao().isEmpty() && v.getRota().isEmpty() && v.getNota1().isEmpty());
    QVERIFY(v.getNota2().isEmpty() && v.getDescr1().isEmpty() && v.getDescr2().isEmpty());
    QVERIFY(v.getFrota().isEmpty() && v.getGrupo().isEmpty());
    // The values are unsigned bytes promoted to int, so they cannot cancel out: the total is 0
    // only if every term is 0. With 31 terms of at most 255 the sum stays below 8000 and cannot
    // overflow.
    int soma = v.getPortaPanico() + v.getPortaBloqueio() + v.getSerial0() + v.getSerial1()
               + v.getSatelital() + v.getOperacao() + v.getEquipModelo() + v.getCameras()
               + v.getEquipClasse() + v.getMpba() + v.getCorIcone();
    for (int n = 1; n <= 12; ++n)
        soma += v.getSensor(n);
    for (int n = 1; n <= 8; ++n)
        soma += v.getAtuador(n);
    QCOMPARE(soma, 0);
    QCOMPARE(v.getVideovigilancia(), false);
    QVERIFY(v.getDtCriacao().isNull());
    QCOMPARE(v.getEquipClasseNova(), 0u);
}

// Works like the vehicle test: most numbers follow the order of the constructor values. Speed is
// 3, after the id and the date, and the last digital humidity is 56.5, so a shift is visible
// wherever it begins.
void TesteRegistros::posicaoOrdemDoConstrutor()
{
    const dadosVeiculo_posicao p = fabrica::posicao(5);
    QCOMPARE(p.nomeClasse(), QStringLiteral("dadosVeiculo_posicao"));
    QCOMPARE(p.getVeioid(), 5u);
    // The position keeps its date as text, unlike the vehicle's creation date, so it comes back
    // exactly as given and no format is checked here.
    QCOMPARE(p.getData(), QStringLiteral("2024-05-06 07:08:09"));
    QCOMPARE(p.getVelocidade(), uint8_t(3));
    QCOMPARE(p.getIgnicao(), uint8_t(4));
    QCOMPARE(p.getBloqueio(), uint8_t(5));
    QCOMPARE(p.getBateria(), uint8_t(6));
    // Both coordinates can be represented exactly in binary. Their different values reveal a swap
    // of latitude and longitude, which share a type and would compile either way round.
    QCOMPARE(p.getLatitude(), -23.5);
    QCOMPARE(p.getLongitude(), -46.25);
    QCOMPARE(p.getPais(), QStringLiteral("Brasil"));
    QCOMPARE(p.getEstado(), QStringLiteral("SP"));
    QCOMPARE(p.getMunicipio(), QStringLiteral("São Paulo"));
    QCOMPARE(p.getRua(), QStringLiteral("Rua"));
    QCOMPARE(p.getBairro(), QStringLiteral("Bairro"));
    QCOMPARE(p.getNumero(), uint16_t(14));
    QCOMPARE(p.getSatelite(), uint8_t(15));
    QCOMPARE(p.getMemoria(), uint8_t(16));
    QCOMPARE(p.getPoreNome(), QStringLiteral("Ponto"));
    // Position readings are signed 16-bit values, while the vehicle's sensor members are unsigned
    // bytes. The array type has to follow the getters, or the values would be converted before
    // they are compared.
    const int16_t sensores[] = {p.getSensor1(), p.getSensor2(),  p.getSensor3(),  p.getSensor4(),
                                p.getSensor5(), p.getSensor6(),  p.getSensor7(),  p.getSensor8(),
                                p.getSensor9(), p.getSensor10(), p.getSensor11(), p.getSensor12()};
    // Sensors take 18 to 29 and the actuators below 30 to 37, which leaves 38 for getGps(). As in
    // the vehicle, the numbered getters count from 1.
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(sensores[i], int16_t(18 + i));
        QCOMPARE(p.getSensor(i + 1), int16_t(18 + i));
    }
    const int16_t atuadores[]
        = {p.getAtuador1(), p.getAtuador2(), p.getAtuador3(), p.getAtuador4(),
           p.getAtuador5(), p.getAtuador6(), p.getAtuador7(), p.getAtuador8()};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(atuadores[i], int16_t(30 + i));
        QCOMPARE(p.getAtuador(i + 1), int16_t(30 + i));
    }
    QCOMPARE(p.getGps(), uint8_t(38));
    QCOMPARE(p.getHodometro(), QStringLiteral("123456"));
    QCOMPARE(p.getHorimetro(), 40u);
    QCOMPARE(p.getRpm(), QStringLiteral("41"));
    QCOMPARE(p.getTemperatura1(), QStringLiteral("25"));
    QCOMPARE(p.getTemperatura2(), QStringLiteral("-12"));
    QCOMPARE(p.getTemperatura3(), QStringLiteral("44"));
    // The code is signed and the distance after it is not. A negative value proves that the sign
    // survives; in an unsigned member it would come back as a huge positive number.
    QCOMPARE(p.getPontoReferenciaCod(), -45);
    QCOMPARE(p.getPontoReferenciaDist(), 46u);
    QCOMPARE(p.getPontoReferenciaGraus(), uint16_t(47));
    QCOMPARE(p.getMotoristaLogin(), 48u);
    QCOMPARE(p.getGps2(), QStringLiteral("Gps2"));
    QCOMPARE(p.getBateria2(), QStringLiteral("Bat2"));
    QCOMPARE(p.getTempDig1(), 51.5);
    QCOMPARE(p.getTempDig2(), 52.5);
    QCOMPARE(p.getTempDig3(), 53.5);
    QCOMPARE(p.getUmidDig1(), 54.5);
    QCOMPARE(p.getUmidDig2(), 55.5);
    QCOMPARE(p.getUmidDig3(), 56.5);
}

void TesteRegistros::posicaoPadrao()
{
    const dadosVeiculo_posicao p;
    QCOMPARE(p.nomeClasse(), QStringLiteral("dadosVeiculo_posicao"));
    QCOMPARE(p.getVeioid(), 0u);
    // The texts go through one loop, so a failure names the check but not the getter. QVERIFY
    // leaves the test at the first text that is not empty.
    for (const QString &texto :
         {p.getData(), p.getPais(), p.getEstado(), p.getMunicipio(), p.getRua(), p.getBairro(),
          p.getPoreNome(), p.getHodometro(), p.getRpm(), p.getTemperatura1(), p.getTemperatura2(),
          p.getTemperatura3(), p.getGps2(), p.getBateria2()})
        QVERIFY(texto.isEmpty());
    // The coordinates and the digital readings are floating point, so the total is kept as a
    // double; an int would drop fractions such as 0.5 and hide a wrong default.
    double soma = p.getVelocidade() + p.getIgnicao() + p.getBloqueio() + p.getBateria()
                  + p.getLatitude() + p.getLongitude() + p.getNumero() + p.getSatelite()
                  + p.getMemoria() + p.getGps() + p.getHorimetro() + p.getPontoReferenciaCod()
                  + p.getPontoReferenciaDist() + p.getPontoReferenciaGraus() + p.getMotoristaLogin()
                  + p.getTempDig1() + p.getTempDig2() + p.getTempDig3() + p.getUmidDig1()
                  + p.getUmidDig2() + p.getUmidDig3();
    for (int n = 1; n <= 12; ++n)
        soma += p.getSensor(n);
    for (int n = 1; n <= 8; ++n)
        soma += p.getAtuador(n);
    // QCOMPARE allows doubles a relative tolerance, but against 0.0 that tolerance shrinks to
    // nothing, so the sum has to be exactly zero.
    QCOMPARE(soma, 0.0);
}

// Each block builds one record with all its arguments, compares the getters in parameter order and
// then looks at a default-built one. QCOMPARE returns from the function on failure, so the first
// mismatch hides the blocks after it.
void TesteRegistros::registrosSimplesOrdemEPadrao()
{
    const dadosCliente cliente(1, QStringLiteral("Nome"), QStringLiteral("Tel"),
                               QStringLiteral("End"));
    QCOMPARE(cliente.nomeClasse(), QStringLiteral("dadosCliente"));
    QCOMPARE(cliente.getClioid(), 1u);
    QCOMPARE(cliente.getNome(), QStringLiteral("Nome"));
    QCOMPARE(cliente.getTelefone(), QStringLiteral("Tel"));
    QCOMPARE(cliente.getEndereco(), QStringLiteral("End"));
    QCOMPARE(dadosCliente().getClioid(), 0u);
    QVERIFY(dadosCliente().getNome().isEmpty());

    // 300 needs more than 8 bits and would come back as 44 from a byte. 0x84 is 132, above the
    // range of a signed char, so it checks that the equipment type stays unsigned.
    const dadosAtuador atuador(300, QStringLiteral("Saída"), 'S', 0x84);
    QCOMPARE(atuador.nomeClasse(), QStringLiteral("dadosAtuador"));
    QCOMPARE(atuador.getAtuoid(), uint16_t(300));
    QCOMPARE(atuador.getDescricao(), QStringLiteral("Saída"));
    QCOMPARE(atuador.getTipo(), uint8_t('S'));
    QCOMPARE(atuador.getTpEquipamento(), uint8_t(0x84));
    // uint16_t and uint8_t operands are promoted to int, hence the plain 0 here; sums that include
    // a 32-bit unsigned id are compared with 0u.
    QCOMPARE(dadosAtuador().getAtuoid() + dadosAtuador().getTipo()
                 + dadosAtuador().getTpEquipamento(),
             0);

    const dadosEvento evento(9, QStringLiteral("cond"), QStringLiteral("acao"),
                             QStringLiteral("login"), 4, QStringLiteral("America/Sao_Paulo"));
    QCOMPARE(evento.nomeClasse(), QStringLiteral("dadosEvento"));
    QCOMPARE(evento.getEveoid(), 9u);
    QCOMPARE(evento.getEvento(), QStringLiteral("cond"));
    QCOMPARE(evento.getAcao(), QStringLiteral("acao"));
    QCOMPARE(evento.getLogin(), QStringLiteral("login"));
    QCOMPARE(evento.getTpEquipamento(), uint8_t(4));
    QCOMPARE(evento.getTimezone(), QStringLiteral("America/Sao_Paulo"));
    QCOMPARE(dadosEvento().getEveoid() + dadosEvento().getTpEquipamento(), 0u);

    // The id is 2^32 + 1, so passing through a 32-bit variable would turn it into 1. The six texts
    // in a row differ from one another because the compiler cannot tell them apart if two are
    // swapped.
    const dadosOcorrencia ocorrencia(
        0x1'0000'0001ull, 2, QStringLiteral("conf"), QStringLiteral("evento"),
        QStringLiteral("acao"), QStringLiteral("dt"), QStringLiteral("viu"), QStringLiteral("dtv"),
        6, QStringLiteral("macro"), QStringLiteral("video"), 4);
    QCOMPARE(ocorrencia.nomeClasse(), QStringLiteral("dadosOcorrencia"));
    QCOMPARE(ocorrencia.getOcooid(), 0x1'0000'0001ull);
    QCOMPARE(ocorrencia.getVeioid(), 2u);
    QCOMPARE(ocorrencia.getEventoConf(), QStringLiteral("conf"));
    QCOMPARE(ocorrencia.getEvento(), QStringLiteral("evento"));
    QCOMPARE(ocorrencia.getAcao(), QStringLiteral("acao"));
    QCOMPARE(ocorrencia.getDtOcorrencia(), QStringLiteral("dt"));
    QCOMPARE(ocorrencia.getLoginVisualizador(), QStringLiteral("viu"));
    QCOMPARE(ocorrencia.getDtVisualizado(), QStringLiteral("dtv"));
    QCOMPARE(ocorrencia.getEveoid(), 6u);
    QCOMPARE(ocorrencia.getTextoMacro(), QStringLiteral("macro"));
    QCOMPARE(ocorrencia.getVideoId(), QStringLiteral("video"));
    QCOMPARE(ocorrencia.getVideoStatus(), 4u);
    const dadosOcorrencia ocorrenciaPadrao;
    QCOMPARE(ocorrenciaPadrao.getOcooid(), 0ull);
    QCOMPARE(ocorrenciaPadrao.getVeioid() + ocorrenciaPadrao.getEveoid()
                 + ocorrenciaPadrao.getVideoStatus(),
             0u);
    QVERIFY(ocorrenciaPadrao.getDtVisualizado().isEmpty());

    // The corners go in as latitude, longitude, latitude, longitude, each with its own value. The
    // last argument is negative to show that getJaFoiEmbarcado() is signed, unlike the 8-bit
    // getEmbarcado().
    const dadosPontoReferencia ponto(1, 2, QStringLiteral("nome"), QStringLiteral("descr"), 3.5,
                                     4.5, 5.5, 6.5, QStringLiteral("acao"), 7,
                                     QStringLiteral("login"), -8);
    QCOMPARE(ponto.nomeClasse(), QStringLiteral("dadosPontoReferencia"));
    QCOMPARE(ponto.getPoreoid(), 1u);
    QCOMPARE(ponto.getIdEmbarcado(), 2u);
    QCOMPARE(ponto.getNome(), QStringLiteral("nome"));
    QCOMPARE(ponto.getDescricao(), QStringLiteral("descr"));
    QCOMPARE(ponto.getLatitude1(), 3.5);
    QCOMPARE(ponto.getLongitude1(), 4.5);
    QCOMPARE(ponto.getLatitude2(), 5.5);
    QCOMPARE(ponto.getLongitude2(), 6.5);
    QCOMPARE(ponto.getAcao(), QStringLiteral("acao"));
    QCOMPARE(ponto.getEmbarcado(), uint8_t(7));
    QCOMPARE(ponto.getLogin(), QStringLiteral("login"));
    QCOMPARE(ponto.getJaFoiEmbarcado(), -8);
    const dadosPontoReferencia pontoPadrao;
    QCOMPARE(pontoPadrao.getLatitude1() + pontoPadrao.getLongitude2()
                 + pontoPadrao.getJaFoiEmbarcado() + pontoPadrao.getEmbarcado(),
             0.0);

    // The three permission masks are 64 bits wide. Only the top bit is set in the first, so a cut
    // to 32 bits would leave 0; the small values 2 and 3 tell the other two apart.
    const dadosLogin login(3, QStringLiteral("op"), QStringLiteral("Operador"),
                           QStringLiteral("op@x"), QStringLiteral("senha"), 1ull << 63, 2, 3);
    QCOMPARE(login.nomeClasse(), QStringLiteral("dadosLogin"));
    QCOMPARE(login.getLogoid(), 3u);
    QCOMPARE(login.getLogin(), QStringLiteral("op"));
    QCOMPARE(login.getNome(), QStringLiteral("Operador"));
    QCOMPARE(login.getEmail(), QStringLiteral("op@x"));
    QCOMPARE(login.getSenha(), QStringLiteral("senha"));
    QCOMPARE(login.getPermissaoVisualizacao(), 1ull << 63);
    QCOMPARE(login.getPermissaoComando(), 2ull);
    QCOMPARE(login.getPermissaoEspecial(), 3ull);
    QCOMPARE(dadosLogin().getPermissaoVisualizacao() + dadosLogin().getPermissaoComando()
                 + dadosLogin().getPermissaoEspecial() + dadosLogin().getLogoid(),
             0ull);

    // All six parameters are integers, so any order would compile. 0x1234 and 0x0506 need 16 bits:
    // kept in a byte they would come back as 0x34 and 0x06.
    const dadosMacroKb70Campo campo(1, 2, 0x1234, 4, 0x0506, 1);
    QCOMPARE(campo.nomeClasse(), QStringLiteral("dadosMacroKb70Campo"));
    QCOMPARE(campo.getDttdoid(), 1u);
    QCOMPARE(campo.getMttdoid(), 2u);
    QCOMPARE(campo.getTipo(), uint16_t(0x1234));
    QCOMPARE(campo.getFuncao(), uint8_t(4));
    QCOMPARE(campo.getColuna(), uint16_t(0x0506));
    QCOMPARE(campo.getObrigatorio(), uint8_t(1));
    const dadosMacroKb70Campo campoPadrao;
    QCOMPARE(campoPadrao.getDttdoid() + campoPadrao.getMttdoid() + campoPadrao.getTipo()
                 + campoPadrao.getFuncao() + campoPadrao.getColuna() + campoPadrao.getObrigatorio(),
             0u);

    const dadosMacroKb70 macro(4, QStringLiteral("nome"), QStringLiteral("conteudo"),
                               QStringLiteral("macro"), 1);
    QCOMPARE(macro.nomeClasse(), QStringLiteral("dadosMacroKb70"));
    QCOMPARE(macro.getMttdoid(), 4u);
    QCOMPARE(macro.getNome(), QStringLiteral("nome"));
    QCOMPARE(macro.getConteudo(), QStringLiteral("conteudo"));
    QCOMPARE(macro.getMacro(), QStringLiteral("macro"));
    QCOMPARE(macro.getInicial(), uint8_t(1));
    // The constructor takes no fields; a new macro starts with an empty list that is filled
    // through insCampo(). Layouts and their menus work the same way with insMenu().
    QVERIFY(macro.getCampos().isEmpty());
    QCOMPARE(dadosMacroKb70().getMttdoid() + dadosMacroKb70().getInicial(), 0u);

    const dadosLayoutKb70 layout(5, QStringLiteral("layout"), 1);
    QCOMPARE(layout.nomeClasse(), QStringLiteral("dadosLayoutKb70"));
    QCOMPARE(layout.getLttdoid(), 5u);
    QCOMPARE(layout.getNome(), QStringLiteral("layout"));
    QCOMPARE(layout.getTravado(), uint8_t(1));
    QVERIFY(layout.getMenus().isEmpty());
    QCOMPARE(dadosLayoutKb70().getLttdoid() + dadosLayoutKb70().getTravado(), 0u);

    const dadosSequenciaMacroKb70 sequencia(6, QStringLiteral("seq"));
    QCOMPARE(sequencia.nomeClasse(), QStringLiteral("dadosSequenciaMacroKb70"));
    QCOMPARE(sequencia.getSqmoid(), 6u);
    QCOMPARE(sequencia.getNome(), QStringLiteral("seq"));
    QCOMPARE(dadosSequenciaMacroKb70().getSqmoid(), 0u);

    // Centre and radius are three doubles in a row, and the login and change date two texts in a
    // row, so each gets a value of its own. The rule is compared as a number here, whereas
    // dadosAreaQzt returns a bool.
    const dadosAreaCircular circular(7, QStringLiteral("c"), QStringLiteral("d"), 1.5, 2.5, 300.0,
                                     QStringLiteral("l"), QStringLiteral("dt"), 1, 9);
    QCOMPARE(circular.getIdArea(), 7u);
    QCOMPARE(circular.getNome(), QStringLiteral("c"));
    QCOMPARE(circular.getDescricao(), QStringLiteral("d"));
    QCOMPARE(circular.getLatitude(), 1.5);
    QCOMPARE(circular.getLongitude(), 2.5);
    QCOMPARE(circular.getRaio(), 300.0);
    QCOMPARE(circular.getLogin(), QStringLiteral("l"));
    QCOMPARE(circular.getDataAlteracao(), QStringLiteral("dt"));
    QCOMPARE(circular.getRegra(), 1u);
    QCOMPARE(circular.getClasse(), 9u);

    // The numbers equal their position in the argument list: speed is the 2nd, the street number
    // the 12th, the odometer the 18th. The third temperature does not follow the first two; it
    // comes last, after bateria2 and gps2.
    const dadosRelatorioPosicoes relatorio(
        QStringLiteral("data"), 2, 3, 4, 5, 6.5, 7.5, QStringLiteral("estado"),
        QStringLiteral("municipio"), QStringLiteral("rua"), QStringLiteral("bairro"), 12, 13, 14,
        15, 16, QStringLiteral("ponto"), 18, QStringLiteral("t1"), QStringLiteral("t2"),
        QStringLiteral("b2"), QStringLiteral("g2"), QStringLiteral("t3"));
    QCOMPARE(relatorio.nomeClasse(), QStringLiteral("dadosRelatorioPosicoes"));
    QCOMPARE(relatorio.getData(), QStringLiteral("data"));
    QCOMPARE(relatorio.getVelocidade(), uint8_t(2));
    QCOMPARE(relatorio.getIgnicao(), uint8_t(3));
    QCOMPARE(relatorio.getBloqueio(), uint8_t(4));
    QCOMPARE(relatorio.getBateria(), uint8_t(5));
    QCOMPARE(relatorio.getLatitude(), 6.5);
    QCOMPARE(relatorio.getLongitude(), 7.5);
    QCOMPARE(relatorio.getEstado(), QStringLiteral("estado"));
    QCOMPARE(relatorio.getMunicipio(), QStringLiteral("municipio"));
    QCOMPARE(relatorio.getRua(), QStringLiteral("rua"));
    QCOMPARE(relatorio.getBairro(), QStringLiteral("bairro"));
    QCOMPARE(relatorio.getNumero(), uint16_t(12));
    QCOMPARE(relatorio.getSatelite(), uint8_t(13));
    QCOMPARE(relatorio.getMemoria(), uint8_t(14));
    QCOMPARE(relatorio.getGps(), uint8_t(15));
    QCOMPARE(relatorio.getRpm(), uint16_t(16));
    QCOMPARE(relatorio.getPontoReferencia(), QStringLiteral("ponto"));
    QCOMPARE(relatorio.getHodometro(), 18u);
    QCOMPARE(relatorio.getTemperatura1(), QStringLiteral("t1"));
    QCOMPARE(relatorio.getTemperatura2(), QStringLiteral("t2"));
    QCOMPARE(relatorio.getBateria2(), QStringLiteral("b2"));
    QCOMPARE(relatorio.getGps2(), QStringLiteral("g2"));
    QCOMPARE(relatorio.getTemperatura3(), QStringLiteral("t3"));
    const dadosRelatorioPosicoes relatorioPadrao;
    QCOMPARE(relatorioPadrao.getHodometro() + relatorioPadrao.getRpm() + relatorioPadrao.getNumero()
                 + relatorioPadrao.getVelocidade(),
             0u);
    QCOMPARE(relatorioPadrao.getLatitude(), 0.0);

    // The id is negative to show that it is signed. Six texts follow the two numbers, and the
    // completion date comes before the login that completed it.
    const notificacaoKorvan notificacao(-3, 2, QStringLiteral("tipo"), QStringLiteral("msg"),
                                        QStringLiteral("placa"), QStringLiteral("data"),
                                        QStringLiteral("concl"), QStringLiteral("quem"));
    QCOMPARE(notificacao.getId(), -3);
    QCOMPARE(notificacao.getTipo(), 2);
    QCOMPARE(notificacao.getNomeTipo(), QStringLiteral("tipo"));
    QCOMPARE(notificacao.getMensagem(), QStringLiteral("msg"));
    QCOMPARE(notificacao.getPlaca(), QStringLiteral("placa"));
    QCOMPARE(notificacao.getData(), QStringLiteral("data"));
    QCOMPARE(notificacao.getDataConclusao(), QStringLiteral("concl"));
    QCOMPARE(notificacao.getLoginConclusao(), QStringLiteral("quem"));
    QCOMPARE(notificacaoKorvan().getId() + notificacaoKorvan().getTipo(), 0);
}

// The four corner values stand between the description and the login. They are all different and
// negative, so a swapped pair, a lost sign or a corner written over another one fails the
// comparison.
void TesteRegistros::areaQztRecebeCantosAntesDoLogin()
{
    const dadosAreaQzt area(1, QStringLiteral("nome"), QStringLiteral("descr"), -1.5, -2.5, -3.5,
                            -4.5, QStringLiteral("login"), QStringLiteral("2024-01-02"), true, 9);
    QCOMPARE(area.nomeClasse(), QStringLiteral("dadosAreaQzt"));
    QCOMPARE(area.getAreqztoid(), 1u);
    QCOMPARE(area.getNome(), QStringLiteral("nome"));
    QCOMPARE(area.getDescricao(), QStringLiteral("descr"));
    QCOMPARE(area.getLatitude1(), -1.5);
    QCOMPARE(area.getLongitude1(), -2.5);
    QCOMPARE(area.getLatitude2(), -3.5);
    QCOMPARE(area.getLongitude2(), -4.5);
    QCOMPARE(area.getLogin(), QStringLiteral("login"));
    QCOMPARE(area.getDtAlteracao(), QStringLiteral("2024-01-02"));
    QCOMPARE(area.getRegra(), true);
    QCOMPARE(area.getClasse(), 9u);

    const dadosAreaQzt padrao;
    // Without arguments the rule is off, the opposite of the true passed above, so both states of
    // the flag are covered.
    QCOMPARE(padrao.getRegra(), false);
    QCOMPARE(padrao.getAreqztoid() + padrao.getClasse(), 0u);
    QCOMPARE(padrao.getLatitude1() + padrao.getLongitude2(), 0.0);
}

// A default-built menu has type 2, while its other numbers are 0. Code that inserts a default menu
// depends on this, so zeroing all members alike would change its behaviour.
void TesteRegistros::layoutKb70MenuTipoPadraoDois()
{
    const dadosLayoutKb70Menu padrao;
    QCOMPARE(padrao.nomeClasse(), QStringLiteral("dadosLayoutKb70Menu"));
    QCOMPARE(padrao.getTipo(), uint8_t(2));
    // The type is left out of this sum because it is the one number that does not start at zero.
    QCOMPARE(padrao.getLttdoid() + padrao.getMttdoid() + padrao.getPos() + padrao.getMttdoidProx()
                 + padrao.getAtalho() + padrao.getProxDefault() + padrao.getEnviar(),
             0u);
    QVERIFY(padrao.getNome().isEmpty());

    // Type 0 is passed on purpose: an explicit zero must be kept and not taken for "not given" and
    // replaced by the default 2.
    const dadosLayoutKb70Menu menu(1, 2, QStringLiteral("botao"), 3, 4, 0x1234, 0, 6, 1);
    QCOMPARE(menu.getLttdoid(), 1u);
    QCOMPARE(menu.getMttdoid(), 2u);
    QCOMPARE(menu.getNome(), QStringLiteral("botao"));
    QCOMPARE(menu.getPos(), uint8_t(3));
    QCOMPARE(menu.getMttdoidProx(), 4u);
    QCOMPARE(menu.getAtalho(), uint16_t(0x1234));
    QCOMPARE(menu.getTipo(), uint8_t(0));
    QCOMPARE(menu.getProxDefault(), 6u);
    QCOMPARE(menu.getEnviar(), uint8_t(1));
}

// Fields and menus keep the order in which they were inserted, and copying a macro or layout gives
// it a list of its own.
void TesteRegistros::listasDeMacroELayout()
{
    dadosMacroKb70 macro(1, QStringLiteral("m"), QString(), QString(), 0);
    // The ids are deliberately unsorted: a list kept in id order would give 3, 5, 7 instead of 7,
    // 3, 5.
    for (uint32_t id : {7u, 3u, 5u})
        macro.insCampo(dadosMacroKb70Campo(id, 1, 0, 0, 0, 0));
    QList<uint32_t> ids;
    for (const dadosMacroKb70Campo &campo : macro.getCampos())
        ids << campo.getDttdoid();
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping;
    // the commas inside would split the list into several macro arguments.
    QCOMPARE(ids, (QList<uint32_t>{7, 3, 5}));

    // After the copy, one more field goes into copia alone. It must then hold 4 and the original
    // still 3, which would fail if the two shared one list.
    dadosMacroKb70 copia = macro;
    copia.insCampo(dadosMacroKb70Campo(9, 1, 0, 0, 0, 0));
    QCOMPARE(copia.getCampos().size(), 4);
    QCOMPARE(macro.getCampos().size(), 3);

    dadosLayoutKb70 layout(1, QStringLiteral("l"), 0);
    // The menu with id 20 and name "b" goes in before the one with id 10 and name "a", so sorting
    // by id or by name would swap them.
    layout.insMenu(dadosLayoutKb70Menu(1, 20, QStringLiteral("b"), 0, 0, 0, 1, 0, 0));
    layout.insMenu(dadosLayoutKb70Menu(1, 10, QStringLiteral("a"), 1, 0, 0, 1, 0, 0));
    dadosLayoutKb70 outro = layout;
    // Adding to the copy must leave the original at two menus. The added one is default-built, so
    // its type 2 also has to survive being stored in the list.
    outro.insMenu(dadosLayoutKb70Menu());
    QCOMPARE(layout.getMenus().size(), 2);
    QCOMPARE(layout.getMenus().at(0).getMttdoid(), 20u);
    QCOMPARE(layout.getMenus().at(1).getMttdoid(), 10u);
    QCOMPARE(outro.getMenus().size(), 3);
    QCOMPARE(outro.getMenus().at(2).getTipo(), uint8_t(2));
}

// Covers assignment, copy construction and the trip through a QVariant. The fields compared are
// samples, several of them from the end of the constructor's list, where a member forgotten in a
// hand-written copy is easily missed.
void TesteRegistros::copiasIguaisAoOriginal()
{
    const dadosVeiculo veiculo = fabrica::veiculo(5);
    // Built empty first and assigned afterwards, so that the assignment operator runs. Writing
    // both in one statement would call the copy constructor instead.
    dadosVeiculo copiaVeiculo;
    copiaVeiculo = veiculo;
    QCOMPARE(copiaVeiculo.nomeClasse(), veiculo.nomeClasse());
    QCOMPARE(copiaVeiculo.getPlaca(), veiculo.getPlaca());
    QCOMPARE(copiaVeiculo.getSensor12(), veiculo.getSensor12());
    QCOMPARE(copiaVeiculo.getDtCriacao(), veiculo.getDtCriacao());
    QCOMPARE(copiaVeiculo.getVideovigilancia(), veiculo.getVideovigilancia());
    QCOMPARE(copiaVeiculo.getEquipClasseNova(), veiculo.getEquipClasseNova());

    const dadosVeiculo_posicao posicao = fabrica::posicao(5);
    const dadosVeiculo_posicao copiaPosicao(posicao);
    QCOMPARE(copiaPosicao.nomeClasse(), posicao.nomeClasse());
    QCOMPARE(copiaPosicao.getAtuador8(), posicao.getAtuador8());
    QCOMPARE(copiaPosicao.getUmidDig3(), posicao.getUmidDig3());
    QCOMPARE(copiaPosicao.getPais(), posicao.getPais());

    // The copy is compared with the literals 7 and 9 rather than with the original, so it also
    // fails if both objects hold the same wrong value.
    const dadosAreaCircular circular(7, QStringLiteral("c"), QString(), 1, 2, 3, QString(),
                                     QString(), 0, 9);
    const dadosAreaCircular copiaCircular = circular;
    QCOMPARE(copiaCircular.getIdArea(), 7u);
    QCOMPARE(copiaCircular.getClasse(), 9u);

    // The records travel in signals and variants.
    const QVariant variante = QVariant::fromValue(veiculo);
    // value() returns a default-built record when the variant holds another type. Its plate would
    // be empty, so comparing the plate also proves that the type was recognised.
    QCOMPARE(variante.value<dadosVeiculo>().getPlaca(), veiculo.getPlaca());
}

// The .moc include below has to stay: a Q_OBJECT class defined in a .cpp file needs its generated
// meta-object code in the same file, or linking fails.
VELTO_REGISTRAR_TESTE(TesteRegistros)
#include "tst_registros.moc"
