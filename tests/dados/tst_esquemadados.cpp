/*
 * Exercises the dados store through its public methods and checks the outcome with direct SQL, run
 * by the auxiliar helpers on the same store. The tests share m_bd, supplied by TesteLoja, and
 * count on it starting with its schema, the timezone rows and no other data. Failures are looked
 * for in a text that getErro returns and empties, so a test reads it right after the calls it
 * judges and keeps it in a variable when it needs it more than once. Schema expectations are
 * literal names, types and counts, which have to change together with the tables.
 */
#include "dados/auxiliardados.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>
#include <QTimeZone>

namespace {
// The tables of the schema, without SQLite's own (sqlite_sequence).
QStringList tabelasDoEsquema(const dados &bd)
{
    // The query sets no order, so callers may rely on the size and the members of this list but
    // not on positions.
    QStringList tabelas;
    for (const QVariantList &linha : auxiliar::linhas(
             bd, QStringLiteral("select name from sqlite_master where type = 'table' and "
                                "name not like 'sqlite%'")))
        tabelas << linha.at(0).toString();
    return tabelas;
}
} // namespace

// The store as a whole: its schema, its seeded rows, the indexes, the error text and the
// transactions that bracket the bulk loads.
class TesteEsquemaDados : public TesteLoja
{
    Q_OBJECT

private slots:
    void colunasDasTabelas_data();
    void colunasDasTabelas();
    void somenteTimezoneTemLinhas();
    void fusosNumeradosSemLacunas();
    void pragmasDaConexao();
    void indicesComNomesExatos();
    void substituicaoPorIdUsaIndice_data();
    void substituicaoPorIdUsaIndice();
    void indicesCriadosDuasVezesAnexamUmErro();
    void apagarTabelaConcatenaErros();
    void limparTabelaApagaLinhas();
    void nomeDeTabelaNaoViraComando();
    void removerTabelasLiberaEstruturas();
    void getErroEsvaziaOTexto();
    void transacaoGuardaLinhas();
    void transacaoQueNaoIniciaEhRelatada();
    void commitQueFalhaEhRelatadoEDescartado();
    void lojasIndependentesEConexaoRemovida();
};

// One data row for each of the 46 tables, with the columns in declared order. A table added to the
// schema needs a row here and new totals in somenteTimezoneTemLinhas and
// removerTabelasLiberaEstruturas, which count the tables. Types are written in the case of the
// create statement, because colunasDasTabelas also looks for them there.
void TesteEsquemaDados::colunasDasTabelas_data()
{
    QTest::addColumn<QString>("tabela");
    // "name TYPE" followed by pk (key), nn (not null) and =default where the column has them.
    QTest::addColumn<QStringList>("colunas");
    // SQLite doesn't report an INTEGER PRIMARY KEY as not null unless the column says so, so tzid
    // carries pk without nn.
    QTest::newRow("timezone") << QStringLiteral("timezone")
                              << QStringList{"tzid INTEGER pk", "tznome TEXT nn"};
    QTest::newRow("cliente") << QStringLiteral("cliente")
                             << QStringList{"clioid INTEGER", "clinome TEXT", "clitelefone TEXT",
                                            "cliendereco TEXT"};
    // The entry veivideovigilancia shows the full notation: INTEGER, then nn, then =0 for the
    // default. It is the one column in these lists with a default, so a row inserted without a
    // value for it gets 0 where its neighbours get NULL.
    QTest::newRow("veiculo") << QStringLiteral("veiculo")
                             << QStringList{"veioid INTEGER pk",
                                            "veiclioid INTEGER",
                                            "veiplaca TEXT",
                                            "veimodelo_marca TEXT",
                                            "veicor TEXT",
                                            "veidescricao TEXT",
                                            "porta_panico INTEGER",
                                            "porta_bloqueio INTEGER",
                                            "veiserial0 INTEGER",
                                            "veiserial1 INTEGER",
                                            "veisensor1 INTEGER",
                                            "veisensor2 INTEGER",
                                            "veisensor3 INTEGER",
                                            "veisensor4 INTEGER",
                                            "veisensor5 INTEGER",
                                            "veisensor6 INTEGER",
                                            "veisensor7 INTEGER",
                                            "veisensor8 INTEGER",
                                            "veisensor9 INTEGER",
                                            "veisensor10 INTEGER",
                                            "veisensor11 INTEGER",
                                            "veisensor12 INTEGER",
                                            "veiatuador1 INTEGER",
                                            "veiatuador2 INTEGER",
                                            "veiatuador3 INTEGER",
                                            "veiatuador4 INTEGER",
                                            "veiatuador5 INTEGER",
                                            "veiatuador6 INTEGER",
                                            "veiatuador7 INTEGER",
                                            "veiatuador8 INTEGER",
                                            "veisatelital INTEGER",
                                            "veioperacao INTEGER",
                                            "veirota TEXT",
                                            "veinota1 TEXT",
                                            "veinota2 TEXT",
                                            "veidescr1 TEXT",
                                            "veidescr2 TEXT",
                                            "veifrota TEXT",
                                            "veigrupo TEXT",
                                            "veiEquipModelo INTEGER",
                                            "veicameras INTEGER",
                                            "veiEquipClasse INTEGER",
                                            "mpba INTEGER",
                                            "veiCorIcone INTEGER",
                                            "veivideovigilancia INTEGER nn =0",
                                            "veidtcriacao TEXT",
                                            "veiEquipClasseNova INTEGER"};
    QTest::newRow("veiculo_posicao") << QStringLiteral("veiculo_posicao")
                                     << QStringList{"veipveioid INTEGER pk",
                                                    "veipdata TEXT",
                                                    "veipvelocidade REAL",
                                                    "veipignicao INTEGER",
                                                    "veipbloqueio INTEGER",
                                                    "veipbateria INTEGER",
                                                    "veiplatitude REAL",
                                                    "veiplongitude REAL",
                                                    "veippais TEXT",
                                                    "veipestado TEXT",
                                                    "veipmunicipio TEXT",
                                                    "veiprua TEXT",
                                                    "veipbairro TEXT",
                                                    "veipnumero INTEGER",
                                                    "veipsatelite INTEGER",
                                                    "veipmemoria INTEGER",
                                                    "veipporenome TEXT",
                                                    "sensor1 INTEGER",
                                                    "sensor2 INTEGER",
                                                    "sensor3 INTEGER",
                                                    "sensor4 INTEGER",
                                                    "sensor5 INTEGER",
                                                    "sensor6 INTEGER",
                                                    "sensor7 INTEGER",
                                                    "sensor8 INTEGER",
                                                    "sensor9 INTEGER",
                                                    "sensor10 INTEGER",
                                                    "sensor11 INTEGER",
                                                    "sensor12 INTEGER",
                                                    "atuador1 INTEGER",
                                                    "atuador2 INTEGER",
                                                    "atuador3 INTEGER",
                                                    "atuador4 INTEGER",
                                                    "atuador5 INTEGER",
                                                    "atuador6 INTEGER",
                                                    "atuador7 INTEGER",
                                                    "atuador8 INTEGER",
                                                    "gps INTEGER",
                                                    "veiphodometro TEXT",
                                                    "veiphorimetro INT",
                                                    "veiprpm TEXT",
                                                    "veiptemperatura1 TEXT",
                                                    "veiptemperatura2 TEXT",
                                                    "veiptemperatura3 TEXT",
                                                    "veippontoreferencia_cod INTEGER",
                                                    "veippontoreferencia_dist INTEGER",
                                                    "veippontoreferencia_graus INTEGER",
                                                    "veipmotoristalogin INTEGER",
                                                    "veipGps2 TEXT",
                                                    "veipBateria2 TEXT",
                                                    "tempDig1 REAL",
                                                    "tempDig2 REAL",
                                                    "tempDig3 REAL",
                                                    "umidDig1 REAL",
                                                    "umidDig2 REAL",
                                                    "umidDig3 REAL"};
    QTest::newRow("atuador") << QStringLiteral("atuador")
                             << QStringList{"atuoid INTEGER pk", "atudescricao TEXT",
                                            "atutipo INTEGER", "atutpequipamento INTEGER"};
    QTest::newRow("relatorio_posicoes")
        << QStringLiteral("relatorio_posicoes")
        << QStringList{"data TEXT",         "velocidade INTEGER",    "ignicao INTEGER",
                       "bloqueio INTEGER",  "bateria INTEGER",       "latitude REAL",
                       "longitude REAL",    "estado TEXT",           "municipio TEXT",
                       "rua TEXT",          "bairro TEXT",           "numero INTEGER",
                       "satelite INTEGER",  "memoria INTEGER",       "gps INTEGER",
                       "rpm INTEGER",       "ponto_referencia TEXT", "hodometro INTEGER",
                       "temperatura1 TEXT", "temperatura2 TEXT",     "bateria2 TEXT",
                       "gps2 TEXT",         "temperatura3 TEXT"};
    QTest::newRow("evento") << QStringLiteral(
        "evento") << QStringList{"eveoid INTEGER", "eveevento TEXT",           "eveacao TEXT",
                                 "evelogin TEXT",  "evetpequipamento INTEGER", "evetimezone TEXT"};
    QTest::newRow("evento_veiculo") << QStringLiteral("evento_veiculo")
                                    << QStringList{"evveveoid INTEGER", "evvveioid INTEGER"};
    // The types varchar and int at the end are compared in capitals in the first pass and exactly
    // as written here in the second. SQLite gives them text and integer affinity.
    QTest::newRow("ocorrencia") << QStringLiteral("ocorrencia")
                                << QStringList{"ocooid INTEGER pk",
                                               "ocoveioid INTEGER",
                                               "ocoeventoconf TEXT",
                                               "ocoevento TEXT",
                                               "ocoacao TEXT",
                                               "ocodt_ocorrencia TEXT",
                                               "ocologinvisualizador TEXT",
                                               "ocodt_visualizado TEXT",
                                               "ocoeveoid INTEGER",
                                               "ocotextomacro TEXT",
                                               "ocovideoid varchar",
                                               "ocovideostatus int"};
    QTest::newRow("obrigacao_financeira") << QStringLiteral("obrigacao_financeira")
                                          << QStringList{"veioid INTEGER", "obroid INTEGER",
                                                         "atgoid INTEGER", "obagpermitido INTEGER"};
    QTest::newRow("rota") << QStringLiteral("rota")
                          << QStringList{"rotoid INTEGER",         "rotnome TEXT",
                                         "rotraio INTEGER",        "rotquantveiculos INTEGER",
                                         "rotquantpontos INTEGER", "rotlogin TEXT"};
    QTest::newRow("pontos_rota") << QStringLiteral("pontos_rota")
                                 << QStringList{"ponindice INTEGER", "ponnome TEXT",
                                                "ponraio INTEGER", "ponlatitude REAL",
                                                "ponlongitude REAL"};
    // BOOL is not a storage type in SQLite: the column gets numeric affinity, so a true value is
    // kept as the integer 1.
    QTest::newRow("area") << QStringLiteral(
        "area") << QStringList{"areoid INTEGER",   "arenome TEXT",         "arequantpontos INTEGER",
                               "arelogin TEXT",    "aredt_alteracao TEXT", "areregra BOOL",
                               "areclasse INTEGER"};
    QTest::newRow("pontos_area") << QStringLiteral(
        "pontos_area") << QStringList{"ponindice INTEGER", "ponlatitude REAL", "ponlongitude REAL"};
    QTest::newRow("area_qzt") << QStringLiteral("area_qzt")
                              << QStringList{"areqztoid INTEGER",       "areqztnome TEXT",
                                             "areqztdescricao TEXT",    "areqztlatitude1 REAL",
                                             "areqztlongitude1 REAL",   "areqztlatitude2 REAL",
                                             "areqztlongitude2 REAL",   "areqztlogin TEXT",
                                             "areqztdt_alteracao TEXT", "areqztregra BOOL",
                                             "areqztclasse INTEGER"};
    QTest::newRow("area_circular")
        << QStringLiteral("area_circular")
        << QStringList{"id_area INTEGER", "nome TEXT",     "descricao TEXT", "latitude REAL",
                       "longitude REAL",  "raio REAL",     "login TEXT",     "data_alteracao TEXT",
                       "regra BOOL",      "classe INTEGER"};
    QTest::newRow("ponto_referencia")
        << QStringLiteral("ponto_referencia")
        << QStringList{
               "poreoid INTEGER pk",    "poreid_embarcado INTEGER", "porenome TEXT",
               "poredescricao TEXT",    "porelatitude1 REAL",       "porelongitude1 REAL",
               "porelatitude2 REAL",    "porelongitude2 REAL",      "poreacao TEXT",
               "poreembarcado INTEGER", "porelogin TEXT",           "porejafoiembarcado INTEGER"};
    QTest::newRow("layout_grupo_ponto")
        << QStringLiteral("layout_grupo_ponto") << QStringList{"lgpoid INTEGER", "lgpnome TEXT"};
    QTest::newRow("pontosReferenciaEmbarcadosQzt")
        << QStringLiteral("pontosReferenciaEmbarcadosQzt")
        << QStringList{"lgpdporeoid INTEGER", "porenome TEXT"};
    QTest::newRow("audioQzt") << QStringLiteral("audioQzt")
                              << QStringList{"mesgoid INTEGER", "mesgnome TEXT"};
    QTest::newRow("login") << QStringLiteral("login")
                           << QStringList{"logoid INTEGER",
                                          "loglogin TEXT",
                                          "lognome TEXT",
                                          "logemail TEXT",
                                          "logsenha TEXT",
                                          "logpermissao_visualizacao TEXT",
                                          "logpermissao_comando TEXT",
                                          "logpermissao_especial TEXT"};
    QTest::newRow("login_veiculo") << QStringLiteral("login_veiculo")
                                   << QStringList{"logvlogoid INTEGER", "logvveioid INTEGER"};
    QTest::newRow("veiculo_gerenciadora")
        << QStringLiteral("veiculo_gerenciadora")
        << QStringList{"veigoid INTEGER", "veigplaca TEXT", "veigclinome TEXT"};
    QTest::newRow("mensagem_teclado") << QStringLiteral("mensagem_teclado")
                                      << QStringList{"mentmensagem TEXT", "menttipo INTEGER"};
    // The column mttdoid is declared without a key, unlike dttdoid in the table of details below.
    // Finding a row by it without walking the table therefore takes an index besides the
    // declaration, which substituicaoPorIdUsaIndice checks for.
    QTest::newRow("macro_teclado_kb70")
        << QStringLiteral("macro_teclado_kb70")
        << QStringList{"mttdoid INTEGER",   "mttdnome TEXT",       "mttdconteudo TEXT",
                       "mttdmacro TEXT",    "mttdinicial INTEGER", "mttdtmttoid INTEGER",
                       "mttdsqmoid INTEGER"};
    QTest::newRow("detalhe_macro_teclado_kb70")
        << QStringLiteral("detalhe_macro_teclado_kb70")
        << QStringList{"dttdoid INTEGER pk", "dttdmttdoid INTEGER", "dttdtipo INTEGER",
                       "dttdfuncao INTEGER", "dttdcoluna INTEGER",  "dttdobrigatorio INTEGER"};
    // As with the macros, lttdoid has no key of its own and depends on a separate index for the
    // search by id.
    QTest::newRow("layout_teclado_kb70")
        << QStringLiteral("layout_teclado_kb70")
        << QStringList{"lttdoid INTEGER", "lttdnome TEXT", "lttdlogin TEXT", "lttdtravado INTEGER"};
    QTest::newRow("layout_macro_kb70")
        << QStringLiteral("layout_macro_kb70")
        << QStringList{"lttmlttdoid INTEGER", "lttmmttdoid INTEGER",     "lttmnome TEXT",
                       "lttmpos INTEGER",     "lttmmttdoidprox INTEGER", "atalho INTEGER",
                       "tipo INTEGER",        "prox_default INTEGER",    "enviar INTEGER"};
    QTest::newRow("macro_teclado_kb70_atual") << QStringLiteral("macro_teclado_kb70_atual")
                                              << QStringList{"mttdaoid INTEGER", "mttdanome TEXT"};
    QTest::newRow("tipo_macro_tempo_direcao")
        << QStringLiteral("tipo_macro_tempo_direcao")
        << QStringList{"tmttoid INTEGER", "tmttdescricao TEXT"};
    QTest::newRow("sequenciamento_macros")
        << QStringLiteral("sequenciamento_macros") << QStringList{"sqmoid INTEGER", "sqmnome TEXT"};
    QTest::newRow("macros_PWX7") << QStringLiteral(
        "macros_PWX7") << QStringList{"ltmsoid INTEGER", "ltmsnome TEXT", "ltmloglogin TEXT"};
    QTest::newRow("macros_detalhe_PWX7")
        << QStringLiteral("macros_detalhe_PWX7")
        << QStringList{"ltmdltmsoid INTEGER", "ltmdnr_tecla INTEGER", "ltmdnr_macro INTEGER",
                       "ltmdtexto TEXT"};
    QTest::newRow("relatorio") << QStringLiteral("relatorio")
                               << QStringList{"reloid INTEGER",     "relnome TEXT",
                                              "relparametros TEXT", "relicone TEXT",
                                              "reltipo INTEGER",    "relmenu INTEGER",
                                              "relcomando INTEGER", "reldispositivos TEXT",
                                              "equipamento INTEGER"};
    QTest::newRow("grupo_comando")
        << QStringLiteral("grupo_comando")
        << QStringList{"grcooid INTEGER", "grconome TEXT", "grcoconfiguracao TEXT"};
    QTest::newRow("acao_embarcada")
        << QStringLiteral("acao_embarcada")
        << QStringList{"acemoid INTEGER", "acemnome TEXT", "acemlogin TEXT"};
    QTest::newRow("layout_acao_embarcada_krv410")
        << QStringLiteral("layout_acao_embarcada_krv410")
        << QStringList{"laemoid INTEGER", "laemnome TEXT"};
    QTest::newRow("layout_acao_krv410") << QStringLiteral("layout_acao_krv410")
                                        << QStringList{"lamlaemoid INTEGER", "lamaemoid INTEGER"};
    // The column aemoid has no key either; it is the third id searched in
    // substituicaoPorIdUsaIndice.
    QTest::newRow("acao_embarcada_krv410")
        << QStringLiteral("acao_embarcada_krv410")
        << QStringList{"aemoid INTEGER", "aemnome TEXT", "aemtempo INTEGER", "aemcondicao TEXT",
                       "aemacao TEXT"};
    // Capitals and small letters are mixed within this table: motoid is INTEGER while motonome is
    // text. The second pass of colunasDasTabelas tells them apart, so changing the case in the
    // schema alone fails the test.
    QTest::newRow("motorista")
        << QStringLiteral("motorista")
        << QStringList{"motoid INTEGER pk",    "motonome text",           "mototp_cnh text",
                       "motodt_admissao text", "mototp_moto text",        "mototp_tipo text",
                       "filinome text",        "motoclioid INTEGER",      "motologin INTEGER",
                       "motogenerico INTEGER", "motodt_invalidacao text", "mototp_doc text",
                       "moto_doc text"};
    QTest::newRow("filial") << QStringLiteral(
        "filial") << QStringList{"filioid INTEGER pk", "filinome TEXT", "filiclioid INTEGER"};
    QTest::newRow("grupoMotorista") << QStringLiteral("grupoMotorista")
                                    << QStringList{"mogroid INTEGER", "mogrnome TEXT",
                                                   "mogrclioid INTEGER", "mogrexcluido INTEGER"};
    QTest::newRow("feriado_grupo")
        << QStringLiteral("feriado_grupo") << QStringList{"fegoid integer", "fegdescricao text"};
    // The word timestamp has no meaning of its own to SQLite and gives numeric affinity. A date
    // text that doesn't look like a number is still stored as text.
    QTest::newRow("feriado") << QStringLiteral("feriado")
                             << QStringList{"feroid integer", "ferfegoid integer", "fernome text",
                                            "ferdt_feriado timestamp"};
    QTest::newRow("justificativa")
        << QStringLiteral("justificativa") << QStringList{"jusoid INTEGER", "jusnome TEXT"};
    // A type of integer in small letters still makes idioid an alias of the row id, since SQLite
    // ignores case there. The two text columns refuse NULL.
    QTest::newRow("idioma") << QStringLiteral(
        "idioma") << QStringList{"idioid integer pk", "idilocale text nn", "idinome text nn"};
}

void TesteEsquemaDados::colunasDasTabelas()
{
    QFETCH(QString, tabela);
    QFETCH(QStringList, colunas);

    QStringList encontradas;
    const auto info
        = auxiliar::linhas(*m_bd, QStringLiteral("PRAGMA table_info(\"%1\")").arg(tabela));
    for (const QVariantList &coluna : info) {
        QStringList partes{coluna.at(1).toString(), coluna.at(2).toString().toUpper()};
        // The field holds the column's position in the primary key, counted from 1, and 0 for a
        // column outside it.
        if (coluna.at(5).toInt() != 0)
            partes << QStringLiteral("pk");
        if (coluna.at(3).toInt() != 0)
            partes << QStringLiteral("nn");
        // A missing default comes as a null value, while a default of 0 comes as the text 0.
        // Testing for null rather than for zero keeps the two apart and yields "=0" for the
        // second.
        if (!coluna.at(4).isNull())
            partes << QLatin1Char('=') + coluna.at(4).toString();
        encontradas << partes.join(QLatin1Char(' '));
    }
    // The pragma gives the known types in upper case: the case as declared is checked below.
    QStringList esperadas;
    for (const QString &coluna : colunas) {
        QStringList partes = coluna.split(QLatin1Char(' '));
        partes[1] = partes[1].toUpper();
        esperadas << partes.join(QLatin1Char(' '));
    }
    // Comparing whole lists also catches a missing, added or moved column.
    QCOMPARE(encontradas, esperadas);

    // SQLite keeps the column definitions in this text as they were written, including case and
    // spacing.
    const QString criacao = auxiliar::valor(*m_bd,
                                            QStringLiteral("select sql from sqlite_master "
                                                           "where type = 'table' and "
                                                           "name = ?"),
                                            {tabela})
                                .toString();
    // The flags are left out: for "tznome TEXT nn" the text sought is "tznome TEXT". Name and type
    // must be one space apart in the create statement, so aligning its columns with extra spaces
    // would fail here even though the table is the same.
    for (const QString &coluna : colunas) {
        const QStringList partes = coluna.split(QLatin1Char(' '));
        const QString declarada = partes.at(0) + QLatin1Char(' ') + partes.at(1);
        QVERIFY2(criacao.contains(declarada, Qt::CaseSensitive), qPrintable(declarada));
    }
}

// Pins the number of tables as well as their contents, so a table added without a row in
// colunasDasTabelas_data is noticed here. The seeded timezone rows are checked only for presence;
// their values belong to fusosNumeradosSemLacunas.
void TesteEsquemaDados::somenteTimezoneTemLinhas()
{
    const QStringList tabelas = tabelasDoEsquema(*m_bd);
    QCOMPARE(tabelas.size(), 46);
    for (const QString &tabela : tabelas) {
        if (tabela == QLatin1String("timezone"))
            QVERIFY(auxiliar::contar(*m_bd, tabela) > 0);
        else
            QVERIFY2(auxiliar::contar(*m_bd, tabela) == 0, qPrintable(tabela));
    }
}

// Checks that the seeded ids run from 1 without gaps and follow the order in which Qt lists the
// time zones. The expected names come from the machine running the test, so no fixed number of
// zones is assumed.
void TesteEsquemaDados::fusosNumeradosSemLacunas()
{
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    QVERIFY(!ids.isEmpty());
    const auto linhas = auxiliar::linhas(
        *m_bd, QStringLiteral("select tzid, tznome from timezone order by tzid"));
    QCOMPARE(linhas.size(), ids.size());
    // The list counts from 0 and tzid from 1: the zone at position 0 must have tzid 1, the next
    // one 2, and so on. Equal sizes were checked first, which keeps ids.at(i) within range.
    for (int i = 0; i < linhas.size(); ++i) {
        QCOMPARE(linhas.at(i).at(0).toInt(), i + 1);
        QCOMPARE(linhas.at(i).at(1).toString(), QString::fromUtf8(ids.at(i)));
    }
}

void TesteEsquemaDados::pragmasDaConexao()
{
    QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("PRAGMA page_size")).toInt(), 32768);
    QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("PRAGMA synchronous")).toInt(), 0);
    QCOMPARE(m_bd->getNomeBase(), QStringLiteral(":memory:"));
}

// Tables replaced row by row by their id find the row through an index once they hold one:
// walking the table for each row made a list of 50,000 macros take about a minute to store.
void TesteEsquemaDados::substituicaoPorIdUsaIndice_data()
{
    // A number chosen by the data row picks the insertion in the switch of the test; the command
    // is the statement whose plan is examined. Both use 7, though the plan depends on the column
    // searched and not on the value.
    QTest::addColumn<int>("tabela");
    QTest::addColumn<QString>("comando");
    QTest::newRow("macros KB70") << 0
                                 << QStringLiteral(
                                        "delete from macro_teclado_kb70 where mttdoid = 7");
    QTest::newRow("layouts KB70") << 1
                                  << QStringLiteral(
                                         "delete from layout_teclado_kb70 where lttdoid = 7");
    // An update locates its row through the same kind of where clause as a delete, so its plan
    // answers the same question.
    QTest::newRow("ações KRV410")
        << 2 << QStringLiteral("update acao_embarcada_krv410 set aemtempo = 1 where aemoid = 7");
}

// Stores one row through the store's own method before asking for the plan, because the index is
// expected only once the table holds a row. The command itself is not run: EXPLAIN QUERY PLAN only
// describes how SQLite would find the row.
void TesteEsquemaDados::substituicaoPorIdUsaIndice()
{
    QFETCH(int, tabela);
    QFETCH(QString, comando);
    switch (tabela) {
    case 0:
        m_bd->insMacroKb70(7, QStringLiteral("M"), QStringLiteral("c"), QStringLiteral("m"), 0, 0,
                           0);
        break;
    case 1:
        m_bd->insLayoutKb70(7, QStringLiteral("L"), 0);
        break;
    default:
        m_bd->insAcaoEmbarcadaKRV410(1, 7, QStringLiteral("A"), 1, QStringLiteral("c"),
                                     QStringLiteral("a"));
    }
    // Checked before the plan, so that a failed insertion is reported as such and not as a missing
    // index.
    QCOMPARE(m_bd->getErro(), QString());
    const QList<QVariantList> plano
        = auxiliar::linhas(*m_bd, QStringLiteral("EXPLAIN QUERY PLAN ") + comando);
    QVERIFY(!plano.isEmpty());
    // The description is the last field of a plan row. A search through an index reads like
    // "SEARCH ... USING INDEX ...", while a walk over the table reads "SCAN ..." with no USING.
    // The index name is left free, so renaming the index doesn't break this test.
    const QString passo = plano.first().constLast().toString();
    QVERIFY2(passo.contains(QLatin1String("USING")), qPrintable(passo));
}

// Compares the indexes before and after criarIndices. A new store must have none, so the indexes
// for replacing rows by id can't be created together with the tables; they would appear in the
// first query here.
void TesteEsquemaDados::indicesComNomesExatos()
{
    // Indexes that SQLite makes itself for a key or a unique constraint have no sql text. The
    // condition leaves them out and keeps those made by a create index statement.
    const QString sql = QStringLiteral(
        "select name, tbl_name from sqlite_master where type = 'index' and sql is not null "
        "order by name");
    QVERIFY(auxiliar::linhas(*m_bd, sql).isEmpty());

    m_bd->criarIndices();
    QCOMPARE(m_bd->getErro(), QString());

    // Each entry joins index and table, as in "idx_veiculo_clioid/veiculo", so a right name on the
    // wrong table fails too.
    QStringList indices;
    for (const QVariantList &linha : auxiliar::linhas(*m_bd, sql))
        indices << linha.at(0).toString() + QLatin1Char('/') + linha.at(1).toString();
    // Kept in the order of the query, by name; a new index has to be inserted at its sorted place
    // and not at the end.
    const QStringList esperados{
        "idx_atuador_atuoid/atuador",
        "idx_atuador_atutipo/atuador",
        "idx_atuador_atutpequipamento/atuador",
        "idx_ocorrencia_ocodt_ocorrencia/ocorrencia",
        "idx_ocorrencia_ocoeventoconf/ocorrencia",
        "idx_ocorrencia_ocooid/ocorrencia",
        "idx_ocorrencia_ocoveioid/ocorrencia",
        "idx_pontoref_porenome/ponto_referencia",
        "idx_pontoref_poreoid/ponto_referencia",
        "idx_veiculo_clioid/veiculo",
        "idx_veiculo_veioid/veiculo",
        "idx_veioculo_posicao_veipveioid/veiculo_posicao",
    };
    QCOMPARE(indices, esperados);
    // The list above doesn't show which column is indexed. For two of the indexes the whole
    // statement is compared, which fixes the column and the collation.
    const QString sqlIndice = QStringLiteral("select sql from sqlite_master where name = ?");
    QCOMPARE(auxiliar::valor(*m_bd, sqlIndice, {QStringLiteral("idx_veiculo_clioid")}).toString(),
             QStringLiteral("CREATE INDEX idx_veiculo_clioid ON veiculo(veiclioid)"));
    // NOCASE makes the index serve comparisons that ignore the case of ASCII letters. With the
    // default collation it couldn't be used for those, and they would walk the table.
    QCOMPARE(
        auxiliar::valor(*m_bd, sqlIndice, {QStringLiteral("idx_pontoref_porenome")}).toString(),
        QStringLiteral("CREATE INDEX idx_pontoref_porenome ON "
                       "ponto_referencia(porenome COLLATE NOCASE)"));
}

// The second call finds the indexes already there. However many that affects, the heading must
// appear once, followed by details that name idx_veiculo_clioid.
void TesteEsquemaDados::indicesCriadosDuasVezesAnexamUmErro()
{
    m_bd->criarIndices();
    // This read also empties the text, so what is read after the second call comes from that call
    // alone.
    QCOMPARE(m_bd->getErro(), QString());
    m_bd->criarIndices();
    const QString erro = m_bd->getErro();
    const QString mensagem = QStringLiteral("Erro ao criar indices na base local.\nDetalhes: ");
    QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
    QCOMPARE(erro.count(mensagem), 1);
    QVERIFY2(erro.contains(QLatin1String("idx_veiculo_clioid already exists")), qPrintable(erro));
}

// Checks that messages are appended in call order with nothing between them, and that a failure
// doesn't stop the next call. The details are SQLite's message followed by Qt's driver message, as
// QSqlError::text joins them, so a change in either library's wording shows up here.
void TesteEsquemaDados::apagarTabelaConcatenaErros()
{
    m_bd->apagarTabela(QStringLiteral("xyz"));
    const QString primeiro = m_bd->getErro();
    QCOMPARE(primeiro, QStringLiteral("Erro ao limpar a tabela xyz.\nDetalhes: "
                                      "no such table: xyz Unable to execute statement"));

    // The first message was taken by getErro, so the text starts empty again. A failure on xyz and
    // one on abc must give exactly the earlier text plus the message for abc.
    m_bd->apagarTabela(QStringLiteral("xyz"));
    m_bd->apagarTabela(QStringLiteral("abc"));
    QCOMPARE(m_bd->getErro(), primeiro
                                  + QStringLiteral("Erro ao limpar a tabela abc.\nDetalhes: "
                                                   "no such table: abc Unable to execute "
                                                   "statement"));
}

// The rows go but the table stays: the count afterwards would fail on a dropped table. The check
// on timezone shows that only the named table is emptied.
void TesteEsquemaDados::limparTabelaApagaLinhas()
{
    m_bd->insCliente(dadosCliente(1, QStringLiteral("A"), QString(), QString()));
    m_bd->limparTabela(QStringLiteral("cliente"));
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("cliente")), 0);
    QVERIFY(auxiliar::contar(*m_bd, QStringLiteral("timezone")) > 0);

    // An unknown table gives the same heading that apagarTabela uses, so the text alone doesn't
    // tell which of the two methods failed.
    m_bd->limparTabela(QStringLiteral("nada"));
    QVERIFY(m_bd->getErro().startsWith(QLatin1String("Erro ao limpar a tabela nada.\nDetalhes: ")));
}

// A table name must reach SQLite as one quoted identifier, with any double quote inside it
// doubled. Both names here then refer to tables that don't exist, and the two errors are as much a
// part of the expected result as the untouched rows.
void TesteEsquemaDados::nomeDeTabelaNaoViraComando()
{
    m_bd->insCliente(dadosCliente(1, QStringLiteral("A"), QString(), QString()));
    // Placed in the statement without quotes, this name would turn into a condition that holds for
    // each row and empty timezone, which the last check would notice.
    m_bd->apagarTabela(QStringLiteral("timezone where 1 = 1; delete from cliente"));
    // This one closes the quotes itself. If they weren't doubled, the statement would compare "1"
    // with "2", delete nothing and report nothing, so only the count of two errors reveals it.
    m_bd->apagarTabela(QStringLiteral("cliente\" where \"1\" = \"2"));
    QCOMPARE(m_bd->getErro().count(QLatin1String("no such table")), 2);
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("cliente")), 1);
    QVERIFY(auxiliar::contar(*m_bd, QStringLiteral("timezone")) > 0);
}

// Drops the tables after loading rows, then drops them again and inserts once more, to show that
// each missing table is reported and that an insertion afterwards fails with a message.
void TesteEsquemaDados::removerTabelasLiberaEstruturas()
{
    // Statements kept prepared by the bulk loads must not keep the tables from being dropped.
    m_bd->insVeiculo(dadosVeiculo());
    m_bd->insVeiculo_posicao(dadosVeiculo_posicao());
    QCOMPARE(m_bd->getErro(), QString());

    m_bd->removerTabelas();
    QCOMPARE(m_bd->getErro(), QString());
    // Five of the 46 tables are dropped, which leaves 41. The names are checked as well as the
    // total, because the total alone would also fit five other tables.
    const QStringList tabelas = tabelasDoEsquema(*m_bd);
    for (const char *tabela :
         {"cliente", "veiculo", "veiculo_posicao", "atuador", "relatorio_posicoes"})
        QVERIFY2(!tabelas.contains(QLatin1String(tabela)), tabela);
    QCOMPARE(tabelas.size(), 41);

    // With the five tables gone, each drop fails and the calls carry on to the end: five details
    // in one text. The first heading names cliente, so the order of removal is fixed too.
    m_bd->removerTabelas();
    const QString erro = m_bd->getErro();
    QCOMPARE(erro.count(QLatin1String("\nDetalhes: no such table: ")), 5);
    QVERIFY2(erro.startsWith(QLatin1String("Erro ao remover a tabela cliente.\nDetalhes: ")),
             qPrintable(erro));

    // The earlier insertion may have left a prepared statement for veiculo. With the table gone
    // the insertion has to end in an error text, not pass unnoticed.
    m_bd->insVeiculo(dadosVeiculo());
    QVERIFY(m_bd->getErro().startsWith(
        QLatin1String("Erro ao inserir dados na tabela veiculo.\nDetalhes: ")));
}

// Reading is also clearing. The other tests rely on this when they call getErro between steps, and
// it is why they hold the text in a variable before passing it to both the condition and the
// message of a check.
void TesteEsquemaDados::getErroEsvaziaOTexto()
{
    m_bd->apagarTabela(QStringLiteral("xyz"));
    QVERIFY(!m_bd->getErro().isEmpty());
    QCOMPARE(m_bd->getErro(), QString());
}

// The count is taken before and after the commit. The first read works because it uses the
// connection that owns the transaction, where uncommitted rows are visible.
void TesteEsquemaDados::transacaoGuardaLinhas()
{
    m_bd->openSqliteTransaction();
    m_bd->insCliente(dadosCliente(7, QStringLiteral("Sete"), QString(), QString()));
    // Reads made meanwhile see the rows stored so far.
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("cliente")), 1);
    m_bd->commitSqliteTransaction();
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("cliente")), 1);
}

// SQLite doesn't nest transactions started with BEGIN, so the second open must fail and say so.
void TesteEsquemaDados::transacaoQueNaoIniciaEhRelatada()
{
    m_bd->openSqliteTransaction();
    QCOMPARE(m_bd->getErro(), QString());
    m_bd->openSqliteTransaction();
    const QString erro = m_bd->getErro();
    const QString mensagem = QStringLiteral("Erro ao iniciar transação na base local.\nDetalhes: ");
    QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
    QVERIFY2(erro.contains(QLatin1String("within a transaction")), qPrintable(erro));
    // The failed open leaves the first transaction running. One commit ends it without an error,
    // which shows that the store didn't lose track of it.
    m_bd->commitSqliteTransaction();
    QCOMPARE(m_bd->getErro(), QString());
}

// Forces a failure at the commit itself and checks three things: the message, the loss of the rows
// of that load and the normal use of the connection afterwards.
void TesteEsquemaDados::commitQueFalhaEhRelatadoEDescartado()
{
    // A deferred foreign key still broken at the end makes the commit fail.
    QVERIFY(auxiliar::executar(*m_bd, QStringLiteral("PRAGMA foreign_keys = ON")));
    QVERIFY(auxiliar::executar(*m_bd, QStringLiteral("create table pai(id INTEGER PRIMARY KEY)")));
    QVERIFY(auxiliar::executar(*m_bd,
                               QStringLiteral("create table filho(pai INTEGER REFERENCES pai(id) "
                                              "DEFERRABLE INITIALLY DEFERRED)")));

    m_bd->openSqliteTransaction();
    m_bd->insCliente(dadosCliente(3, QStringLiteral("Três"), QString(), QString()));
    // No row of pai has id 99, yet this insertion succeeds; the violation is only counted and
    // stays pending.
    QVERIFY(auxiliar::executar(*m_bd, QStringLiteral("insert into filho values (99)")));
    // After such a failure SQLite keeps the transaction open. The store has to roll it back
    // itself: otherwise the client with id 3 would still be counted below and the next transaction
    // couldn't start.
    m_bd->commitSqliteTransaction();

    const QString erro = m_bd->getErro();
    QVERIFY2(erro.startsWith(QStringLiteral("Erro ao gravar transação na base local; os dados "
                                            "dela foram descartados.\nDetalhes: ")),
             qPrintable(erro));
    QVERIFY2(erro.contains(QLatin1String("FOREIGN KEY")), qPrintable(erro));
    // The load is rolled back and the connection takes the next rows normally.
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("cliente")), 0);
    // A different id from the discarded one, so the final count of 1 stands for this row alone.
    m_bd->insCliente(dadosCliente(4, QStringLiteral("Quatro"), QString(), QString()));
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("cliente")), 1);
}

// Checks that stores don't share data and that a store's connection lives exactly as long as the
// store. Each connection to an in-memory database has a database of its own, so separate
// connection names are what keep the rows apart.
void TesteEsquemaDados::lojasIndependentesEConexaoRemovida()
{
    // Declared outside the block, because the name is needed after the store that supplied it is
    // gone.
    QString nomeSegunda;
    {
        dados segunda(nullptr);
        QCOMPARE(segunda.getErro(), QString());
        nomeSegunda = segunda.getNomeConexao();
        // Registering a second connection under the same name would make Qt replace the first one.
        QVERIFY(nomeSegunda != m_bd->getNomeConexao());
        QVERIFY(QSqlDatabase::contains(nomeSegunda));

        // The same table is counted in both stores: 1 in the second and 0 in m_bd, which shows
        // that the row went to one database only.
        segunda.insCliente(dadosCliente(1, QStringLiteral("Só na segunda"), QString(), QString()));
        QCOMPARE(auxiliar::contar(segunda, QStringLiteral("cliente")), 1);
        QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("cliente")), 0);
    }
    // Leaving the block destroyed the second store, which must take its connection out of Qt's
    // list and leave that of m_bd in place.
    QVERIFY(!QSqlDatabase::contains(nomeSegunda));
    QVERIFY(QSqlDatabase::contains(m_bd->getNomeConexao()));

    // A store made after another was destroyed starts empty.
    dados terceira(nullptr);
    QCOMPARE(terceira.getErro(), QString());
    QCOMPARE(auxiliar::contar(terceira, QStringLiteral("cliente")), 0);
}

// The class is declared in a source file, so the moc code for its slots is included below, after
// the declaration it needs.
VELTO_REGISTRAR_TESTE(TesteEsquemaDados)
#include "tst_esquemadados.moc"
