/*
 * Builds the local SQLite schema from a table of CREATE statements, repairs one older table and
 * later adds the indexes. criarTabelas walks TABELAS, hands each statement to executarCriacao and
 * then gives the returned error text to existeTabela, which judges success by whether the table is
 * in the store and not by the outcome of the statement. Failures do not stop the work: their
 * messages gather in m_erro and the details go to the log. criarIndices names columns of tables
 * created here, so it must run after criarTabelas. All statements go through the one connection
 * m_db.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QByteArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstdint>

namespace {
// What sets a table's creation apart from the rest.
enum class Particular : uint8_t {
    // The default: the table is looked up right after its own statement, with no further work.
    Nada,
    // The vehicle table: one created by an older version gets the video column appended.
    ColunaVideo,
    // Looked up only after the next statement of its step has run.
    ConferirDepois,
};

// One table of the schema: the step that creates it (its log lines carry the step's name),
// its name, its statement, and the name a failure reports when that is not the table's.
struct TabelaEsquema
{
    // Neighbouring entries with the same text here form one step and share one log line, as the
    // six criarTabelasKb70 entries do. Keep the entries of a step together: if another step came
    // between them, the step would be announced twice.
    const char *passo;
    // Must repeat the name in the statement letter for letter, since existeTabela compares with
    // case. With "audioqzt" here and audioQzt in the statement, the table would be created and
    // still be reported as missing.
    const char *nome;
    // One statement per entry, because the SQLite driver of Qt runs a single statement per exec. A
    // new column added to the text reaches new stores only: a table that already exists keeps its
    // old columns, whether the statement says IF NOT EXISTS or fails. An existing store needs its
    // own step, as the video column has.
    const char *sql;
    // Null means that nome is reported. When set, it changes only the text added to m_erro; the
    // log line still carries the real table name, which tells the two criarTabelaMacroPWX7 tables
    // apart.
    const char *nomeNoErro = nullptr;
    Particular particular = Particular::Nada;
};

// In creation order. The statements are those every store of the system was created with,
// letter case and blanks included.
const TabelaEsquema TABELAS[] = {
    {"criarTabelaTimeZone", "timezone",
     "CREATE TABLE IF NOT EXISTS timezone(tzid INTEGER PRIMARY KEY ON CONFLICT REPLACE, tznome "
     "TEXT NOT NULL)"},
    {"criarTabelaCliente", "cliente",
     "create table cliente(clioid INTEGER, clinome TEXT, clitelefone TEXT, cliendereco TEXT)"},
    {"criarTabelaVeiculo", "veiculo",
     "CREATE TABLE IF NOT EXISTS veiculo(veioid INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
     "veiclioid INTEGER, veiplaca TEXT, veimodelo_marca TEXT, veicor TEXT, veidescricao TEXT, "
     "porta_panico INTEGER, porta_bloqueio INTEGER, veiserial0 INTEGER, veiserial1 INTEGER, "
     "veisensor1 INTEGER, veisensor2 INTEGER, veisensor3 INTEGER, veisensor4 INTEGER, veisensor5 "
     "INTEGER, veisensor6 INTEGER, veisensor7 INTEGER, veisensor8 INTEGER, veisensor9 INTEGER, "
     "veisensor10 INTEGER, veisensor11 INTEGER, veisensor12 INTEGER, veiatuador1 INTEGER, "
     "veiatuador2 INTEGER, veiatuador3 INTEGER, veiatuador4 INTEGER, veiatuador5 INTEGER, "
     "veiatuador6 INTEGER, veiatuador7 INTEGER, veiatuador8 INTEGER, veisatelital INTEGER, "
     "veioperacao INTEGER, veirota TEXT, veinota1 TEXT, veinota2 TEXT, veidescr1 TEXT, veidescr2 "
     "TEXT, veifrota TEXT, veigrupo TEXT, veiEquipModelo INTEGER, veicameras INTEGER, "
     "veiEquipClasse INTEGER, mpba INTEGER, veiCorIcone INTEGER, veivideovigilancia INTEGER NOT "
     "NULL DEFAULT 0, veidtcriacao TEXT, veiEquipClasseNova INTEGER)",
     nullptr, Particular::ColunaVideo},
    {"criarTabelaVeiculo_posicao", "veiculo_posicao",
     "CREATE TABLE IF NOT EXISTS veiculo_posicao(veipveioid INTEGER PRIMARY KEY, veipdata TEXT, "
     "veipvelocidade REAL, veipignicao INTEGER, veipbloqueio INTEGER, veipbateria INTEGER, "
     "veiplatitude REAL, veiplongitude REAL, veippais TEXT, veipestado TEXT, veipmunicipio TEXT, "
     "veiprua TEXT, veipbairro TEXT, veipnumero INTEGER, veipsatelite INTEGER, veipmemoria "
     "INTEGER, veipporenome TEXT, sensor1 INTEGER, sensor2 INTEGER, sensor3 INTEGER, sensor4 "
     "INTEGER, sensor5 INTEGER, sensor6 INTEGER, sensor7 INTEGER, sensor8 INTEGER, sensor9 "
     "INTEGER, sensor10 INTEGER, sensor11 INTEGER, sensor12 INTEGER, atuador1 INTEGER, atuador2 "
     "INTEGER, atuador3 INTEGER, atuador4 INTEGER, atuador5 INTEGER, atuador6 INTEGER, atuador7 "
     "INTEGER, atuador8 INTEGER, gps INTEGER, veiphodometro TEXT, veiphorimetro INT, veiprpm "
     "TEXT, veiptemperatura1 TEXT, veiptemperatura2 TEXT, veiptemperatura3 TEXT, "
     "veippontoreferencia_cod INTEGER, veippontoreferencia_dist INTEGER, "
     "veippontoreferencia_graus INTEGER, veipmotoristalogin INTEGER, veipGps2 TEXT, veipBateria2 "
     "TEXT, tempDig1 REAL, tempDig2 REAL, tempDig3 REAL, umidDig1 REAL, umidDig2 REAL, umidDig3 "
     "REAL)"},
    {"criarTabelaAtuador", "atuador",
     "CREATE TABLE atuador(atuoid INTEGER PRIMARY KEY ON CONFLICT REPLACE, atudescricao TEXT, "
     "atutipo INTEGER, atutpequipamento INTEGER)"},
    {"criarTabelaRelatorio_posicoes", "relatorio_posicoes",
     "create table relatorio_posicoes(data TEXT, velocidade INTEGER, ignicao INTEGER, bloqueio "
     "INTEGER, bateria INTEGER, latitude REAL, longitude REAL, estado TEXT, municipio TEXT, rua "
     "TEXT, bairro TEXT, numero INTEGER, satelite INTEGER, memoria INTEGER, gps INTEGER, rpm "
     "INTEGER, ponto_referencia TEXT, hodometro INTEGER, temperatura1 TEXT, temperatura2 TEXT, "
     "bateria2 TEXT, gps2 TEXT, temperatura3 TEXT)"},
    {"criarTabelaEvento", "evento",
     "create table evento (eveoid INTEGER, eveevento TEXT, eveacao TEXT, evelogin TEXT, "
     "evetpequipamento INTEGER, evetimezone TEXT)"},
    {"criarTabelaEvento_veiculo", "evento_veiculo",
     "create table evento_veiculo(evveveoid INTEGER, evvveioid INTEGER)"},
    {"criarTabelaRota", "rota",
     "create table rota(rotoid INTEGER, rotnome TEXT, rotraio INTEGER, rotquantveiculos INTEGER, "
     "rotquantpontos INTEGER, rotlogin TEXT)"},
    {"criarTabelaPontosRota", "pontos_rota",
     "create table pontos_rota(ponindice INTEGER, ponnome TEXT, ponraio INTEGER, ponlatitude "
     "REAL, ponlongitude REAL)"},
    {"criarTabelaArea", "area",
     "create table area(areoid INTEGER, arenome TEXT, arequantpontos INTEGER, arelogin TEXT, "
     "aredt_alteracao TEXT, areregra BOOL, areclasse INTEGER)"},
    {"criarTabelaPontosArea", "pontos_area",
     "create table pontos_area(ponindice INTEGER, ponlatitude REAL, ponlongitude REAL)"},
    {"criarTabelaOcorrencia", "ocorrencia",
     "CREATE TABLE IF NOT EXISTS ocorrencia(ocooid INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
     "ocoveioid INTEGER, ocoeventoconf TEXT,ocoevento TEXT, ocoacao TEXT, ocodt_ocorrencia TEXT, "
     "ocologinvisualizador TEXT, ocodt_visualizado TEXT, ocoeveoid INTEGER, ocotextomacro TEXT, "
     "ocovideoid varchar, ocovideostatus int);"},
    {"criarTabelaPontoReferencia", "ponto_referencia",
     "CREATE TABLE IF NOT EXISTS ponto_referencia(poreoid INTEGER PRIMARY KEY ON CONFLICT "
     "REPLACE, poreid_embarcado INTEGER, porenome TEXT, poredescricao TEXT, porelatitude1 REAL, "
     "porelongitude1 REAL, porelatitude2 REAL, porelongitude2 REAL, poreacao TEXT, poreembarcado "
     "INTEGER, porelogin TEXT, porejafoiembarcado INTEGER)"},
    {"criarTabelaLogin", "login",
     "create table login(logoid INTEGER, loglogin TEXT, lognome TEXT, logemail TEXT, logsenha "
     "TEXT, logpermissao_visualizacao TEXT, logpermissao_comando TEXT, logpermissao_especial "
     "TEXT)"},
    {"criarTabelaLogin_veiculo", "login_veiculo",
     "create table login_veiculo(logvlogoid INTEGER, logvveioid INTEGER)"},
    {"criarTabelaMensagem_teclado", "mensagem_teclado",
     "create table mensagem_teclado(mentmensagem TEXT, menttipo INTEGER)"},
    {"criarTabelaRelatorio", "relatorio",
     "create table relatorio(reloid INTEGER, relnome TEXT, relparametros TEXT, relicone TEXT, "
     "reltipo INTEGER, relmenu INTEGER, relcomando INTEGER, reldispositivos TEXT, equipamento "
     "INTEGER)"},
    {"criarTabelaGrupoComando", "grupo_comando",
     "create table grupo_comando(grcooid INTEGER, grconome TEXT, grcoconfiguracao TEXT)"},
    {"criarTabelaAcaoEmbarcada", "acao_embarcada",
     "create table acao_embarcada(acemoid INTEGER, acemnome TEXT, acemlogin TEXT)"},
    {"criarTabelasKb70", "macro_teclado_kb70",
     "create table macro_teclado_kb70(mttdoid INTEGER, mttdnome TEXT, mttdconteudo TEXT, "
     "mttdmacro TEXT, mttdinicial INTEGER, mttdtmttoid INTEGER, mttdsqmoid INTEGER)"},
    {"criarTabelasKb70", "detalhe_macro_teclado_kb70",
     "CREATE TABLE IF NOT EXISTS detalhe_macro_teclado_kb70(dttdoid INTEGER PRIMARY KEY "
     "AUTOINCREMENT, dttdmttdoid INTEGER, dttdtipo INTEGER, dttdfuncao INTEGER, dttdcoluna "
     "INTEGER, dttdobrigatorio INTEGER)"},
    {"criarTabelasKb70", "layout_teclado_kb70",
     "create table layout_teclado_kb70(lttdoid INTEGER, lttdnome TEXT, lttdlogin TEXT, "
     "lttdtravado INTEGER)"},
    {"criarTabelasKb70", "layout_macro_kb70",
     "create table layout_macro_kb70(lttmlttdoid INTEGER, lttmmttdoid INTEGER, lttmnome TEXT, "
     "lttmpos INTEGER, lttmmttdoidprox INTEGER, atalho INTEGER, tipo INTEGER, prox_default "
     "INTEGER, enviar INTEGER)"},
    {"criarTabelasKb70", "macro_teclado_kb70_atual",
     "create table macro_teclado_kb70_atual(mttdaoid INTEGER, mttdanome TEXT)"},
    {"criarTabelasKb70", "tipo_macro_tempo_direcao",
     "create table tipo_macro_tempo_direcao(tmttoid INTEGER, tmttdescricao TEXT)"},
    {"criarTabelasAcaoEmbarcadaKRV410", "layout_acao_embarcada_krv410",
     "create table layout_acao_embarcada_krv410(laemoid INTEGER, laemnome TEXT)"},
    {"criarTabelasAcaoEmbarcadaKRV410", "layout_acao_krv410",
     "create table layout_acao_krv410(lamlaemoid INTEGER, lamaemoid INTEGER)"},
    {"criarTabelasAcaoEmbarcadaKRV410", "acao_embarcada_krv410",
     "create table acao_embarcada_krv410(aemoid INTEGER, aemnome TEXT, aemtempo INTEGER, "
     "aemcondicao TEXT, aemacao TEXT)"},
    {"criarTabelaMotorista", "motorista",
     "CREATE TABLE motorista(motoid INTEGER PRIMARY KEY ON CONFLICT REPLACE, motonome text, "
     "mototp_cnh text, motodt_admissao text, mototp_moto text, mototp_tipo text, filinome text, "
     "motoclioid INTEGER, motologin INTEGER, motogenerico INTEGER, motodt_invalidacao text, "
     "mototp_doc text, moto_doc text)"},
    {"criarTabelaAreaQzt", "area_qzt",
     "create table area_qzt(areqztoid INTEGER, areqztnome TEXT, areqztdescricao TEXT, "
     "areqztlatitude1 REAL, areqztlongitude1 REAL, areqztlatitude2 REAL, areqztlongitude2 REAL, "
     "areqztlogin TEXT, areqztdt_alteracao TEXT, areqztregra BOOL, areqztclasse INTEGER)"},
    {"criarTabelaLayoutGrupoPonto", "layout_grupo_ponto",
     "create table layout_grupo_ponto(lgpoid INTEGER, lgpnome TEXT)"},
    {"criarTabelaFilial", "filial",
     "CREATE TABLE filial(filioid INTEGER PRIMARY KEY ON CONFLICT REPLACE, filinome TEXT, "
     "filiclioid INTEGER)"},
    {"criarTabelaGrupoMotorista", "grupoMotorista",
     "create table grupoMotorista(mogroid INTEGER, mogrnome TEXT, mogrclioid INTEGER, "
     "mogrexcluido INTEGER)"},
    {"criarTabelaAudioQzt", "audioQzt", "create table audioQzt(mesgoid INTEGER, mesgnome TEXT)"},
    {"criarTabelaPontosReferenciaEmbarcadosQzt", "pontosReferenciaEmbarcadosQzt",
     "create table pontosReferenciaEmbarcadosQzt(lgpdporeoid INTEGER, porenome TEXT)"},
    {"criarTabelaVeiculoGerenciadora", "veiculo_gerenciadora",
     "create table veiculo_gerenciadora(veigoid INTEGER, veigplaca TEXT, veigclinome TEXT)"},
    {"criarTabelaSequenciaMacroKb70", "sequenciamento_macros",
     "create table sequenciamento_macros(sqmoid INTEGER, sqmnome TEXT)"},
    {"criarTabelaMacroPWX7", "macros_PWX7",
     "create table macros_PWX7(ltmsoid INTEGER, ltmsnome TEXT, ltmloglogin TEXT)",
     "criarTabelaMacroPWX7"},
    {"criarTabelaMacroPWX7", "macros_detalhe_PWX7",
     "create table macros_detalhe_PWX7(ltmdltmsoid INTEGER, ltmdnr_tecla INTEGER, ltmdnr_macro "
     "INTEGER, ltmdtexto TEXT)",
     "criarTabelaMacroPWX7"},
    {"criarTabelaObrigacaoFinanceira", "obrigacao_financeira",
     "create table obrigacao_financeira( veioid INTEGER, obroid INTEGER, atgoid INTEGER, "
     "obagpermitido INTEGER )"},
    {"criarTabelaFeriados", "feriado_grupo",
     "CREATE TABLE feriado_grupo(fegoid integer, fegdescricao text)", nullptr,
     Particular::ConferirDepois},
    {"criarTabelaFeriados", "feriado",
     "CREATE TABLE feriado(feroid integer, ferfegoid integer, fernome text, ferdt_feriado "
     "timestamp)"},
    {"criarTabelaAreaCircular", "area_circular",
     "create table area_circular(id_area INTEGER, nome TEXT, descricao TEXT, latitude REAL, "
     "longitude REAL, raio REAL, login TEXT, data_alteracao TEXT, regra BOOL, classe INTEGER)"},
    {"criarTabelaIdioma", "idioma",
     "CREATE TABLE IF NOT EXISTS idioma(idioid integer PRIMARY KEY ON CONFLICT REPLACE, "
     "idilocale text NOT NULL, idinome text NOT NULL)",
     "IDIOMA"},
    {"criarTabelaJustificativa", "justificativa",
     "CREATE table justificativa(jusoid INTEGER, jusnome TEXT)"},
};
} // namespace

// Creates the 46 tables in order. Each statement's table is looked up afterwards, so a table
// that is missing is reported by name whatever the statement said; a failing step never stops
// the next one.
void dados::criarTabelas()
{
    // Points at the step text of the entry last announced; null until the first entry, so the
    // first step is announced as well.
    const char *passo = nullptr;
    QByteArray metodo;
    // Holds metodo by reference, so each call logs under the step current at that moment and not
    // the one known when the lambda was made. The result of existeTabela is dropped on purpose of
    // the flow: a missing table is recorded and the loop goes on.
    const auto conferir = [this, &metodo](const TabelaEsquema &tabela, const QString &erroSql) {
        existeTabela(metodo.constData(), QLatin1String(tabela.nome),
                     QLatin1String(tabela.nomeNoErro ? tabela.nomeNoErro : tabela.nome), erroSql);
    };
    // The entry whose lookup is waiting, with its error text kept beside it in erroAdiado. There
    // is room for one only, and it is settled by the next entry, so a ConferirDepois entry must be
    // followed by an ordinary one. The pointer stays valid because TABELAS is static.
    const TabelaEsquema *adiada = nullptr;
    QString erroAdiado;
    for (const TabelaEsquema &tabela : TABELAS) {
        // Compares the texts, not the pointers: equal literals in different entries are not
        // guaranteed to share an address. When the step changes, metodo is rebuilt, for example to
        // "dados::criarTabelaCliente", before anything of that step is logged.
        if (!passo || qstrcmp(passo, tabela.passo) != 0) {
            passo = tabela.passo;
            metodo = QByteArrayLiteral("dados::") + passo;
            VELTO_LOG_EM(metodo.constData(), SDebug::BancoDeDados, "%s\n", passo);
        }
        // An error here is not yet a failure. On a store that already has cliente, the plain
        // "create table cliente" fails and erroSql holds that text, but the lookup then finds the
        // table and the text is discarded. It is used only when the table is really absent.
        const QString erroSql = executarCriacao(QLatin1String(tabela.sql));
        // The error text must be saved now, since erroSql belongs to this pass and the lookup
        // happens in the next one.
        if (tabela.particular == Particular::ConferirDepois) {
            adiada = &tabela;
            erroAdiado = erroSql;
            continue;
        }
        // Settles the waiting table before the current one, so messages keep the order of TABELAS.
        // With the holiday tables the sequence is: create feriado_grupo, create feriado, look up
        // feriado_grupo, look up feriado. Both entries share a step, so metodo still names the
        // right one for the delayed lookup.
        if (adiada) {
            conferir(*adiada, erroAdiado);
            adiada = nullptr;
        }
        conferir(tabela, erroSql);
        // Needed because CREATE TABLE IF NOT EXISTS leaves an existing veiculo as it is, without
        // adding columns. It runs after the statement, when the table should be there, and
        // whatever the lookup found. If veiculo is absent, the ALTER inside fails too and adds a
        // second message.
        if (tabela.particular == Particular::ColunaVideo)
            verificarColunaVideovigilancia();
    }
}

// Runs one CREATE statement and returns the SQL error text (empty on success).
QString dados::executarCriacao(const QString &sql)
{
    // A new query for each statement, tied to m_db; without the argument Qt would use the default
    // connection.
    QSqlQuery query(m_db);
    // The error must be read from the same query object, before it goes out of scope.
    return query.exec(sql) ? QString() : query.lastError().text();
}

// The failure text names the table alone, without the SQL error.
bool dados::existeTabela(const char *passo, const QString &tabela, const QString &nomeNoErro,
                         const QString &erroSql)
{
    // Reads the list of tables from the database at each call, so it sees what the statement just
    // created. The comparison takes whole names, so area_qzt does not count as area. Case matters
    // here although SQLite itself ignores it in table names, hence the need for exact names in
    // TABELAS.
    if (m_db.tables(QSql::AllTables).contains(tabela, Qt::CaseSensitive))
        return true;
    // The SQL error is written only here, under the method name passed in passo; the message kept
    // in m_erro leaves it out.
    VELTO_LOG_EM(passo, SDebug::BancoDeDados, " %s %s\n", tabela.toLatin1().constData(),
                 erroSql.toLatin1().constData());
    // Appends, so several missing tables all stay in m_erro. For macros_PWX7 the text ends in
    // "criarTabelaMacroPWX7", for idioma in "IDIOMA", and for an entry without its own error name,
    // such as rota, in "rota".
    m_erro += tr("Erro ao criar tabela %1").arg(nomeNoErro);
    return false;
}

// An older vehicle table without the video column gets it appended.
void dados::verificarColunaVideovigilancia()
{
    QSqlQuery query(m_db);
    bool existe = false;
    if (query.exec(QStringLiteral("PRAGMA table_info(veiculo)"))) {
        while (!existe && query.next()) {
            const QString coluna = query.value(1).toString();
            // SQLite ignores case in column names, so the comparison does too. A column stored as
            // VeiVideoVigilancia counts as present; treated as missing, it would make the ALTER
            // fail with a duplicate column.
            existe = coluna.compare(QLatin1String("veivideovigilancia"), Qt::CaseInsensitive) == 0;
        }
    }
    if (existe)
        return;
    if (!query.exec(QStringLiteral(
            "ALTER TABLE veiculo ADD COLUMN veivideovigilancia INTEGER NOT NULL DEFAULT 0"))) {
        anexarErro(tr("Erro ao atualizar a tabela veiculo.\nDetalhes: "), query.lastError().text());
        // Logs the whole of m_erro, which can include messages left by earlier steps, not just
        // this error.
        VELTO_LOG(SDebug::BancoDeDados, " %s%s\n", "erro=", m_erro.toLatin1().constData());
    }
}

void dados::popularTabelas()
{
    insTimezonesSuportados();
}

namespace {
// Created once the login's bulk loads are stored, so those inserts run without index upkeep.
// The names are those the rest of the system knows, misspellings included.
const char *const INDICES[] = {
    "CREATE INDEX idx_atuador_atuoid ON atuador(atuoid);",
    "CREATE INDEX idx_atuador_atutipo ON atuador(atutipo);",
    "CREATE INDEX idx_atuador_atutpequipamento ON atuador(atutpequipamento);",
    "CREATE INDEX idx_ocorrencia_ocooid ON ocorrencia(ocooid);",
    "CREATE INDEX idx_ocorrencia_ocoeventoconf ON ocorrencia(ocoeventoconf COLLATE NOCASE);",
    "CREATE INDEX idx_ocorrencia_ocoveioid ON ocorrencia(ocoveioid);",
    "CREATE INDEX idx_ocorrencia_ocodt_ocorrencia ON ocorrencia(ocodt_ocorrencia);",
    "CREATE INDEX idx_pontoref_poreoid ON ponto_referencia(poreoid);",
    "CREATE INDEX idx_pontoref_porenome ON ponto_referencia(porenome COLLATE NOCASE);",
    "CREATE INDEX idx_veioculo_posicao_veipveioid ON veiculo_posicao(veipveioid);",
    "CREATE INDEX idx_veiculo_veioid ON veiculo(veioid);",
    "CREATE INDEX idx_veiculo_clioid ON veiculo(veiclioid);",
};
} // namespace

// Every statement runs even after a failure. One message is appended when any failed, with
// the error of the last one that failed, so that a failure in the middle is not lost.
void dados::criarIndices()
{
    // The statements have no IF NOT EXISTS, so this is meant for a store that has no such indexes
    // yet: on a second run each of them would fail because its name is taken, and a message would
    // be added. The tables must exist already.
    QString ultimoErro;
    for (const char *sql : INDICES) {
        QSqlQuery query(m_db);
        if (!query.exec(QString::fromLatin1(sql))) {
            // Overwritten at each failure and left alone by a success. If the third and fifth
            // statements fail, the message carries the error of the fifth, while the log has both
            // with their SQL.
            ultimoErro = query.lastError().text();
            VELTO_LOG(SDebug::BancoDeDados, " %s %s\n", sql, ultimoErro.toLatin1().constData());
        }
    }
    // An empty text means that no statement failed, so m_erro is left untouched.
    if (!ultimoErro.isEmpty())
        anexarErro(tr("Erro ao criar indices na base local.\nDetalhes: "), ultimoErro);
}
