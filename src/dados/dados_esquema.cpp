#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QStringList>

// The 46 tables, created in a fixed order by the constructor. Each step runs its statement
// and then looks the table up, so a table that is missing afterwards is reported by name
// whatever the statement said; a failing step never stops the next one.
void dados::criarTabelas()
{
    criarTabelaTimeZone();
    criarTabelaCliente();
    criarTabelaVeiculo();
    criarTabelaVeiculo_posicao();
    criarTabelaAtuador();
    criarTabelaRelatorio_posicoes();
    criarTabelaEvento();
    criarTabelaEvento_veiculo();
    criarTabelaRota();
    criarTabelaPontosRota();
    criarTabelaArea();
    criarTabelaPontosArea();
    criarTabelaOcorrencia();
    criarTabelaPontoReferencia();
    criarTabelaLogin();
    criarTabelaLogin_veiculo();
    criarTabelaMensagem_teclado();
    criarTabelaRelatorio();
    criarTabelaGrupoComando();
    criarTabelaAcaoEmbarcada();
    criarTabelasKb70();
    criarTabelasAcaoEmbarcadaKRV410();
    criarTabelaMotorista();
    criarTabelaAreaQzt();
    criarTabelaLayoutGrupoPonto();
    criarTabelaFilial();
    criarTabelaGrupoMotorista();
    criarTabelaAudioQzt();
    criarTabelaPontosReferenciaEmbarcadosQzt();
    criarTabelaVeiculoGerenciadora();
    criarTabelaSequenciaMacroKb70();
    criarTabelaMacroPWX7();
    criarTabelaObrigacaoFinanceira();
    criarTabelaFeriados();
    criarTabelaAreaCircular();
    criarTabelaIdioma();
    criarTabelaJustificativa();
}

// Runs one CREATE statement and returns the SQL error text (empty on success).
QString dados::executarCriacao(const QString &sql)
{
    QSqlQuery query(m_db);
    return query.exec(sql) ? QString() : query.lastError().text();
}

void dados::criarTabela(const char *passo, const QString &tabela, const QString &sql)
{
    const QString erroSql = executarCriacao(sql);
    existeTabela(passo, tabela, tabela, erroSql);
}

// The failure text names the table alone, without the SQL error.
bool dados::existeTabela(const char *passo, const QString &tabela, const QString &nomeNoErro,
                         const QString &erroSql)
{
    if (m_db.tables(QSql::AllTables).contains(tabela, Qt::CaseSensitive))
        return true;
    VELTO_LOG(passo, SDebug::BancoDeDados, " %s %s\n", tabela.toLatin1().constData(),
              erroSql.toLatin1().constData());
    m_erro += tr("Erro ao criar tabela %1").arg(nomeNoErro);
    return false;
}

void dados::criarTabelaTimeZone()
{
    VELTO_LOG("dados::criarTabelaTimeZone", SDebug::BancoDeDados, "criarTabelaTimeZone\n");
    criarTabela("dados::criarTabelaTimeZone", QStringLiteral("timezone"),
                QStringLiteral("CREATE TABLE IF NOT EXISTS timezone(tzid INTEGER PRIMARY KEY ON "
                               "CONFLICT REPLACE, tznome TEXT NOT NULL)"));
}

void dados::criarTabelaCliente()
{
    VELTO_LOG("dados::criarTabelaCliente", SDebug::BancoDeDados, "criarTabelaCliente\n");
    criarTabela("dados::criarTabelaCliente", QStringLiteral("cliente"),
                QStringLiteral("create table cliente(clioid INTEGER, clinome TEXT, clitelefone "
                               "TEXT, cliendereco TEXT)"));
}

void dados::criarTabelaVeiculo()
{
    VELTO_LOG("dados::criarTabelaVeiculo", SDebug::BancoDeDados, "criarTabelaVeiculo\n");
    criarTabela("dados::criarTabelaVeiculo", QStringLiteral("veiculo"),
                QStringLiteral("CREATE TABLE IF NOT EXISTS veiculo(veioid INTEGER PRIMARY KEY ON "
                               "CONFLICT REPLACE, veiclioid INTEGER, veiplaca TEXT, "
                               "veimodelo_marca TEXT, veicor TEXT, veidescricao TEXT, "
                               "porta_panico INTEGER, porta_bloqueio INTEGER, veiserial0 "
                               "INTEGER, veiserial1 INTEGER, veisensor1 INTEGER, veisensor2 "
                               "INTEGER, veisensor3 INTEGER, veisensor4 INTEGER, veisensor5 "
                               "INTEGER, veisensor6 INTEGER, veisensor7 INTEGER, veisensor8 "
                               "INTEGER, veisensor9 INTEGER, veisensor10 INTEGER, veisensor11 "
                               "INTEGER, veisensor12 INTEGER, veiatuador1 INTEGER, veiatuador2 "
                               "INTEGER, veiatuador3 INTEGER, veiatuador4 INTEGER, veiatuador5 "
                               "INTEGER, veiatuador6 INTEGER, veiatuador7 INTEGER, veiatuador8 "
                               "INTEGER, veisatelital INTEGER, veioperacao INTEGER, veirota "
                               "TEXT, veinota1 TEXT, veinota2 TEXT, veidescr1 TEXT, veidescr2 "
                               "TEXT, veifrota TEXT, veigrupo TEXT, veiEquipModelo INTEGER, "
                               "veicameras INTEGER, veiEquipClasse INTEGER, mpba INTEGER, "
                               "veiCorIcone INTEGER, veivideovigilancia INTEGER NOT NULL DEFAULT "
                               "0, veidtcriacao TEXT, veiEquipClasseNova INTEGER)"));
    verificarColunaVideovigilancia();
}

void dados::criarTabelaVeiculo_posicao()
{
    VELTO_LOG("dados::criarTabelaVeiculo_posicao", SDebug::BancoDeDados,
              "criarTabelaVeiculo_posicao\n");
    criarTabela("dados::criarTabelaVeiculo_posicao", QStringLiteral("veiculo_posicao"),
                QStringLiteral("CREATE TABLE IF NOT EXISTS veiculo_posicao(veipveioid INTEGER "
                               "PRIMARY KEY, veipdata TEXT, veipvelocidade REAL, veipignicao "
                               "INTEGER, veipbloqueio INTEGER, veipbateria INTEGER, veiplatitude "
                               "REAL, veiplongitude REAL, veippais TEXT, veipestado TEXT, "
                               "veipmunicipio TEXT, veiprua TEXT, veipbairro TEXT, veipnumero "
                               "INTEGER, veipsatelite INTEGER, veipmemoria INTEGER, veipporenome "
                               "TEXT, sensor1 INTEGER, sensor2 INTEGER, sensor3 INTEGER, sensor4 "
                               "INTEGER, sensor5 INTEGER, sensor6 INTEGER, sensor7 INTEGER, "
                               "sensor8 INTEGER, sensor9 INTEGER, sensor10 INTEGER, sensor11 "
                               "INTEGER, sensor12 INTEGER, atuador1 INTEGER, atuador2 INTEGER, "
                               "atuador3 INTEGER, atuador4 INTEGER, atuador5 INTEGER, atuador6 "
                               "INTEGER, atuador7 INTEGER, atuador8 INTEGER, gps INTEGER, "
                               "veiphodometro TEXT, veiphorimetro INT, veiprpm TEXT, "
                               "veiptemperatura1 TEXT, veiptemperatura2 TEXT, veiptemperatura3 "
                               "TEXT, veippontoreferencia_cod INTEGER, veippontoreferencia_dist "
                               "INTEGER, veippontoreferencia_graus INTEGER, veipmotoristalogin "
                               "INTEGER, veipGps2 TEXT, veipBateria2 TEXT, tempDig1 REAL, "
                               "tempDig2 REAL, tempDig3 REAL, umidDig1 REAL, umidDig2 REAL, "
                               "umidDig3 REAL)"));
}

void dados::criarTabelaAtuador()
{
    VELTO_LOG("dados::criarTabelaAtuador", SDebug::BancoDeDados, "criarTabelaAtuador\n");
    criarTabela("dados::criarTabelaAtuador", QStringLiteral("atuador"),
                QStringLiteral("CREATE TABLE atuador(atuoid INTEGER PRIMARY KEY ON CONFLICT "
                               "REPLACE, atudescricao TEXT, atutipo INTEGER, atutpequipamento "
                               "INTEGER)"));
}

void dados::criarTabelaRelatorio_posicoes()
{
    VELTO_LOG("dados::criarTabelaRelatorio_posicoes", SDebug::BancoDeDados,
              "criarTabelaRelatorio_posicoes\n");
    criarTabela("dados::criarTabelaRelatorio_posicoes", QStringLiteral("relatorio_posicoes"),
                QStringLiteral("create table relatorio_posicoes(data TEXT, velocidade INTEGER, "
                               "ignicao INTEGER, bloqueio INTEGER, bateria INTEGER, latitude "
                               "REAL, longitude REAL, estado TEXT, municipio TEXT, rua TEXT, "
                               "bairro TEXT, numero INTEGER, satelite INTEGER, memoria INTEGER, "
                               "gps INTEGER, rpm INTEGER, ponto_referencia TEXT, hodometro "
                               "INTEGER, temperatura1 TEXT, temperatura2 TEXT, bateria2 TEXT, "
                               "gps2 TEXT, temperatura3 TEXT)"));
}

void dados::criarTabelaEvento()
{
    VELTO_LOG("dados::criarTabelaEvento", SDebug::BancoDeDados, "criarTabelaEvento\n");
    criarTabela("dados::criarTabelaEvento", QStringLiteral("evento"),
                QStringLiteral("create table evento (eveoid INTEGER, eveevento TEXT, eveacao "
                               "TEXT, evelogin TEXT, evetpequipamento INTEGER, evetimezone TEXT)"));
}

void dados::criarTabelaEvento_veiculo()
{
    VELTO_LOG("dados::criarTabelaEvento_veiculo", SDebug::BancoDeDados,
              "criarTabelaEvento_veiculo\n");
    criarTabela(
        "dados::criarTabelaEvento_veiculo", QStringLiteral("evento_veiculo"),
        QStringLiteral("create table evento_veiculo(evveveoid INTEGER, evvveioid INTEGER)"));
}

void dados::criarTabelaRota()
{
    VELTO_LOG("dados::criarTabelaRota", SDebug::BancoDeDados, "criarTabelaRota\n");
    criarTabela("dados::criarTabelaRota", QStringLiteral("rota"),
                QStringLiteral("create table rota(rotoid INTEGER, rotnome TEXT, rotraio INTEGER, "
                               "rotquantveiculos INTEGER, rotquantpontos INTEGER, rotlogin TEXT)"));
}

void dados::criarTabelaPontosRota()
{
    VELTO_LOG("dados::criarTabelaPontosRota", SDebug::BancoDeDados, "criarTabelaPontosRota\n");
    criarTabela("dados::criarTabelaPontosRota", QStringLiteral("pontos_rota"),
                QStringLiteral("create table pontos_rota(ponindice INTEGER, ponnome TEXT, "
                               "ponraio INTEGER, ponlatitude REAL, ponlongitude REAL)"));
}

void dados::criarTabelaArea()
{
    VELTO_LOG("dados::criarTabelaArea", SDebug::BancoDeDados, "criarTabelaArea\n");
    criarTabela("dados::criarTabelaArea", QStringLiteral("area"),
                QStringLiteral("create table area(areoid INTEGER, arenome TEXT, arequantpontos "
                               "INTEGER, arelogin TEXT, aredt_alteracao TEXT, areregra BOOL, "
                               "areclasse INTEGER)"));
}

void dados::criarTabelaPontosArea()
{
    VELTO_LOG("dados::criarTabelaPontosArea", SDebug::BancoDeDados, "criarTabelaPontosArea\n");
    criarTabela("dados::criarTabelaPontosArea", QStringLiteral("pontos_area"),
                QStringLiteral("create table pontos_area(ponindice INTEGER, ponlatitude REAL, "
                               "ponlongitude REAL)"));
}

void dados::criarTabelaOcorrencia()
{
    VELTO_LOG("dados::criarTabelaOcorrencia", SDebug::BancoDeDados, "criarTabelaOcorrencia\n");
    criarTabela("dados::criarTabelaOcorrencia", QStringLiteral("ocorrencia"),
                QStringLiteral("CREATE TABLE IF NOT EXISTS ocorrencia(ocooid INTEGER PRIMARY KEY "
                               "ON CONFLICT REPLACE, ocoveioid INTEGER, ocoeventoconf "
                               "TEXT,ocoevento TEXT, ocoacao TEXT, ocodt_ocorrencia TEXT, "
                               "ocologinvisualizador TEXT, ocodt_visualizado TEXT, ocoeveoid "
                               "INTEGER, ocotextomacro TEXT, ocovideoid varchar, ocovideostatus "
                               "int);"));
}

void dados::criarTabelaPontoReferencia()
{
    VELTO_LOG("dados::criarTabelaPontoReferencia", SDebug::BancoDeDados,
              "criarTabelaPontoReferencia\n");
    criarTabela("dados::criarTabelaPontoReferencia", QStringLiteral("ponto_referencia"),
                QStringLiteral("CREATE TABLE IF NOT EXISTS ponto_referencia(poreoid INTEGER "
                               "PRIMARY KEY ON CONFLICT REPLACE, poreid_embarcado INTEGER, "
                               "porenome TEXT, poredescricao TEXT, porelatitude1 REAL, "
                               "porelongitude1 REAL, porelatitude2 REAL, porelongitude2 REAL, "
                               "poreacao TEXT, poreembarcado INTEGER, porelogin TEXT, "
                               "porejafoiembarcado INTEGER)"));
}

void dados::criarTabelaLogin()
{
    VELTO_LOG("dados::criarTabelaLogin", SDebug::BancoDeDados, "criarTabelaLogin\n");
    criarTabela("dados::criarTabelaLogin", QStringLiteral("login"),
                QStringLiteral("create table login(logoid INTEGER, loglogin TEXT, lognome TEXT, "
                               "logemail TEXT, logsenha TEXT, logpermissao_visualizacao TEXT, "
                               "logpermissao_comando TEXT, logpermissao_especial TEXT)"));
}

void dados::criarTabelaLogin_veiculo()
{
    VELTO_LOG("dados::criarTabelaLogin_veiculo", SDebug::BancoDeDados,
              "criarTabelaLogin_veiculo\n");
    criarTabela("dados::criarTabelaLogin_veiculo", QStringLiteral("login_veiculo"),
                QStringLiteral("create table login_veiculo(logvlogoid INTEGER, logvveioid "
                               "INTEGER)"));
}

void dados::criarTabelaMensagem_teclado()
{
    VELTO_LOG("dados::criarTabelaMensagem_teclado", SDebug::BancoDeDados,
              "criarTabelaMensagem_teclado\n");
    criarTabela("dados::criarTabelaMensagem_teclado", QStringLiteral("mensagem_teclado"),
                QStringLiteral("create table mensagem_teclado(mentmensagem TEXT, menttipo "
                               "INTEGER)"));
}

void dados::criarTabelaRelatorio()
{
    VELTO_LOG("dados::criarTabelaRelatorio", SDebug::BancoDeDados, "criarTabelaRelatorio\n");
    criarTabela("dados::criarTabelaRelatorio", QStringLiteral("relatorio"),
                QStringLiteral("create table relatorio(reloid INTEGER, relnome TEXT, "
                               "relparametros TEXT, relicone TEXT, reltipo INTEGER, relmenu "
                               "INTEGER, relcomando INTEGER, reldispositivos TEXT, equipamento "
                               "INTEGER)"));
}

void dados::criarTabelaGrupoComando()
{
    VELTO_LOG("dados::criarTabelaGrupoComando", SDebug::BancoDeDados, "criarTabelaGrupoComando\n");
    criarTabela("dados::criarTabelaGrupoComando", QStringLiteral("grupo_comando"),
                QStringLiteral("create table grupo_comando(grcooid INTEGER, grconome TEXT, "
                               "grcoconfiguracao TEXT)"));
}

void dados::criarTabelaAcaoEmbarcada()
{
    VELTO_LOG("dados::criarTabelaAcaoEmbarcada", SDebug::BancoDeDados,
              "criarTabelaAcaoEmbarcada\n");
    criarTabela("dados::criarTabelaAcaoEmbarcada", QStringLiteral("acao_embarcada"),
                QStringLiteral("create table acao_embarcada(acemoid INTEGER, acemnome TEXT, "
                               "acemlogin TEXT)"));
}

void dados::criarTabelasKb70()
{
    VELTO_LOG("dados::criarTabelasKb70", SDebug::BancoDeDados, "criarTabelasKb70\n");
    criarTabela("dados::criarTabelasKb70", QStringLiteral("macro_teclado_kb70"),
                QStringLiteral("create table macro_teclado_kb70(mttdoid INTEGER, mttdnome TEXT, "
                               "mttdconteudo TEXT, mttdmacro TEXT, mttdinicial INTEGER, "
                               "mttdtmttoid INTEGER, mttdsqmoid INTEGER)"));
    criarTabela("dados::criarTabelasKb70", QStringLiteral("detalhe_macro_teclado_kb70"),
                QStringLiteral("CREATE TABLE IF NOT EXISTS detalhe_macro_teclado_kb70(dttdoid "
                               "INTEGER PRIMARY KEY AUTOINCREMENT, dttdmttdoid INTEGER, dttdtipo "
                               "INTEGER, dttdfuncao INTEGER, dttdcoluna INTEGER, dttdobrigatorio "
                               "INTEGER)"));
    criarTabela("dados::criarTabelasKb70", QStringLiteral("layout_teclado_kb70"),
                QStringLiteral("create table layout_teclado_kb70(lttdoid INTEGER, lttdnome TEXT, "
                               "lttdlogin TEXT, lttdtravado INTEGER)"));
    criarTabela("dados::criarTabelasKb70", QStringLiteral("layout_macro_kb70"),
                QStringLiteral("create table layout_macro_kb70(lttmlttdoid INTEGER, lttmmttdoid "
                               "INTEGER, lttmnome TEXT, lttmpos INTEGER, lttmmttdoidprox "
                               "INTEGER, atalho INTEGER, tipo INTEGER, prox_default INTEGER, "
                               "enviar INTEGER)"));
    criarTabela("dados::criarTabelasKb70", QStringLiteral("macro_teclado_kb70_atual"),
                QStringLiteral("create table macro_teclado_kb70_atual(mttdaoid INTEGER, "
                               "mttdanome TEXT)"));
    criarTabela("dados::criarTabelasKb70", QStringLiteral("tipo_macro_tempo_direcao"),
                QStringLiteral("create table tipo_macro_tempo_direcao(tmttoid INTEGER, "
                               "tmttdescricao TEXT)"));
}

void dados::criarTabelasAcaoEmbarcadaKRV410()
{
    VELTO_LOG("dados::criarTabelasAcaoEmbarcadaKRV410", SDebug::BancoDeDados,
              "criarTabelasAcaoEmbarcadaKRV410\n");
    criarTabela("dados::criarTabelasAcaoEmbarcadaKRV410",
                QStringLiteral("layout_acao_embarcada_krv410"),
                QStringLiteral("create table layout_acao_embarcada_krv410(laemoid INTEGER, "
                               "laemnome TEXT)"));
    criarTabela("dados::criarTabelasAcaoEmbarcadaKRV410", QStringLiteral("layout_acao_krv410"),
                QStringLiteral("create table layout_acao_krv410(lamlaemoid INTEGER, lamaemoid "
                               "INTEGER)"));
    criarTabela("dados::criarTabelasAcaoEmbarcadaKRV410", QStringLiteral("acao_embarcada_krv410"),
                QStringLiteral("create table acao_embarcada_krv410(aemoid INTEGER, aemnome TEXT, "
                               "aemtempo INTEGER, aemcondicao TEXT, aemacao TEXT)"));
}

void dados::criarTabelaMotorista()
{
    VELTO_LOG("dados::criarTabelaMotorista", SDebug::BancoDeDados, "criarTabelaMotorista\n");
    criarTabela("dados::criarTabelaMotorista", QStringLiteral("motorista"),
                QStringLiteral("CREATE TABLE motorista(motoid INTEGER PRIMARY KEY ON CONFLICT "
                               "REPLACE, motonome text, mototp_cnh text, motodt_admissao text, "
                               "mototp_moto text, mototp_tipo text, filinome text, motoclioid "
                               "INTEGER, motologin INTEGER, motogenerico INTEGER, "
                               "motodt_invalidacao text, mototp_doc text, moto_doc text)"));
}

void dados::criarTabelaAreaQzt()
{
    VELTO_LOG("dados::criarTabelaAreaQzt", SDebug::BancoDeDados, "criarTabelaAreaQzt\n");
    criarTabela("dados::criarTabelaAreaQzt", QStringLiteral("area_qzt"),
                QStringLiteral("create table area_qzt(areqztoid INTEGER, areqztnome TEXT, "
                               "areqztdescricao TEXT, areqztlatitude1 REAL, areqztlongitude1 "
                               "REAL, areqztlatitude2 REAL, areqztlongitude2 REAL, areqztlogin "
                               "TEXT, areqztdt_alteracao TEXT, areqztregra BOOL, areqztclasse "
                               "INTEGER)"));
}

void dados::criarTabelaLayoutGrupoPonto()
{
    VELTO_LOG("dados::criarTabelaLayoutGrupoPonto", SDebug::BancoDeDados,
              "criarTabelaLayoutGrupoPonto\n");
    criarTabela("dados::criarTabelaLayoutGrupoPonto", QStringLiteral("layout_grupo_ponto"),
                QStringLiteral("create table layout_grupo_ponto(lgpoid INTEGER, lgpnome TEXT)"));
}

void dados::criarTabelaFilial()
{
    VELTO_LOG("dados::criarTabelaFilial", SDebug::BancoDeDados, "criarTabelaFilial\n");
    criarTabela("dados::criarTabelaFilial", QStringLiteral("filial"),
                QStringLiteral("CREATE TABLE filial(filioid INTEGER PRIMARY KEY ON CONFLICT "
                               "REPLACE, filinome TEXT, filiclioid INTEGER)"));
}

void dados::criarTabelaGrupoMotorista()
{
    VELTO_LOG("dados::criarTabelaGrupoMotorista", SDebug::BancoDeDados,
              "criarTabelaGrupoMotorista\n");
    criarTabela("dados::criarTabelaGrupoMotorista", QStringLiteral("grupoMotorista"),
                QStringLiteral("create table grupoMotorista(mogroid INTEGER, mogrnome TEXT, "
                               "mogrclioid INTEGER, mogrexcluido INTEGER)"));
}

void dados::criarTabelaAudioQzt()
{
    VELTO_LOG("dados::criarTabelaAudioQzt", SDebug::BancoDeDados, "criarTabelaAudioQzt\n");
    criarTabela("dados::criarTabelaAudioQzt", QStringLiteral("audioQzt"),
                QStringLiteral("create table audioQzt(mesgoid INTEGER, mesgnome TEXT)"));
}

void dados::criarTabelaPontosReferenciaEmbarcadosQzt()
{
    VELTO_LOG("dados::criarTabelaPontosReferenciaEmbarcadosQzt", SDebug::BancoDeDados,
              "criarTabelaPontosReferenciaEmbarcadosQzt\n");
    criarTabela("dados::criarTabelaPontosReferenciaEmbarcadosQzt",
                QStringLiteral("pontosReferenciaEmbarcadosQzt"),
                QStringLiteral("create table pontosReferenciaEmbarcadosQzt(lgpdporeoid INTEGER, "
                               "porenome TEXT)"));
}

void dados::criarTabelaVeiculoGerenciadora()
{
    VELTO_LOG("dados::criarTabelaVeiculoGerenciadora", SDebug::BancoDeDados,
              "criarTabelaVeiculoGerenciadora\n");
    criarTabela("dados::criarTabelaVeiculoGerenciadora", QStringLiteral("veiculo_gerenciadora"),
                QStringLiteral("create table veiculo_gerenciadora(veigoid INTEGER, veigplaca "
                               "TEXT, veigclinome TEXT)"));
}

void dados::criarTabelaSequenciaMacroKb70()
{
    VELTO_LOG("dados::criarTabelaSequenciaMacroKb70", SDebug::BancoDeDados,
              "criarTabelaSequenciaMacroKb70\n");
    criarTabela("dados::criarTabelaSequenciaMacroKb70", QStringLiteral("sequenciamento_macros"),
                QStringLiteral("create table sequenciamento_macros(sqmoid INTEGER, sqmnome TEXT)"));
}

void dados::criarTabelaMacroPWX7()
{
    VELTO_LOG("dados::criarTabelaMacroPWX7", SDebug::BancoDeDados, "criarTabelaMacroPWX7\n");
    {
        const QString erroSql = executarCriacao(
            QStringLiteral("create table macros_PWX7(ltmsoid INTEGER, ltmsnome TEXT, ltmloglogin "
                           "TEXT)"));
        existeTabela("dados::criarTabelaMacroPWX7", QStringLiteral("macros_PWX7"),
                     QStringLiteral("criarTabelaMacroPWX7"), erroSql);
    }
    {
        const QString erroSql = executarCriacao(
            QStringLiteral("create table macros_detalhe_PWX7(ltmdltmsoid INTEGER, ltmdnr_tecla "
                           "INTEGER, ltmdnr_macro INTEGER, ltmdtexto TEXT)"));
        existeTabela("dados::criarTabelaMacroPWX7", QStringLiteral("macros_detalhe_PWX7"),
                     QStringLiteral("criarTabelaMacroPWX7"), erroSql);
    }
}

void dados::criarTabelaObrigacaoFinanceira()
{
    VELTO_LOG("dados::criarTabelaObrigacaoFinanceira", SDebug::BancoDeDados,
              "criarTabelaObrigacaoFinanceira\n");
    criarTabela("dados::criarTabelaObrigacaoFinanceira", QStringLiteral("obrigacao_financeira"),
                QStringLiteral("create table obrigacao_financeira( veioid INTEGER, obroid "
                               "INTEGER, atgoid INTEGER, obagpermitido INTEGER )"));
}

void dados::criarTabelaFeriados()
{
    VELTO_LOG("dados::criarTabelaFeriados", SDebug::BancoDeDados, "criarTabelaFeriados\n");
    // Both statements run before either table is looked up.
    const QString erroGrupo = executarCriacao(
        QStringLiteral("CREATE TABLE feriado_grupo(fegoid integer, fegdescricao text)"));
    const QString erroFeriado = executarCriacao(
        QStringLiteral("CREATE TABLE feriado(feroid integer, ferfegoid integer, fernome text, "
                       "ferdt_feriado timestamp)"));
    existeTabela("dados::criarTabelaFeriados", QStringLiteral("feriado_grupo"),
                 QStringLiteral("feriado_grupo"), erroGrupo);
    existeTabela("dados::criarTabelaFeriados", QStringLiteral("feriado"), QStringLiteral("feriado"),
                 erroFeriado);
}

void dados::criarTabelaAreaCircular()
{
    VELTO_LOG("dados::criarTabelaAreaCircular", SDebug::BancoDeDados, "criarTabelaAreaCircular\n");
    criarTabela("dados::criarTabelaAreaCircular", QStringLiteral("area_circular"),
                QStringLiteral("create table area_circular(id_area INTEGER, nome TEXT, descricao "
                               "TEXT, latitude REAL, longitude REAL, raio REAL, login TEXT, "
                               "data_alteracao TEXT, regra BOOL, classe INTEGER)"));
}

void dados::criarTabelaIdioma()
{
    VELTO_LOG("dados::criarTabelaIdioma", SDebug::BancoDeDados, "criarTabelaIdioma\n");
    {
        const QString erroSql = executarCriacao(
            QStringLiteral("CREATE TABLE IF NOT EXISTS idioma(idioid integer PRIMARY KEY ON "
                           "CONFLICT REPLACE, idilocale text NOT NULL, idinome text NOT NULL)"));
        existeTabela("dados::criarTabelaIdioma", QStringLiteral("idioma"), QStringLiteral("IDIOMA"),
                     erroSql);
    }
}

void dados::criarTabelaJustificativa()
{
    VELTO_LOG("dados::criarTabelaJustificativa", SDebug::BancoDeDados,
              "criarTabelaJustificativa\n");
    criarTabela("dados::criarTabelaJustificativa", QStringLiteral("justificativa"),
                QStringLiteral("CREATE table justificativa(jusoid INTEGER, jusnome TEXT)"));
}

// An older vehicle table without the video column gets it appended.
void dados::verificarColunaVideovigilancia()
{
    QSqlQuery query(m_db);
    bool existe = false;
    if (query.exec(QStringLiteral("PRAGMA table_info(veiculo)"))) {
        while (!existe && query.next()) {
            const QString coluna = query.value(1).toString();
            existe = coluna.compare(QLatin1String("veivideovigilancia"), Qt::CaseInsensitive) == 0;
        }
    }
    if (existe)
        return;
    if (!query.exec(QStringLiteral(
            "ALTER TABLE veiculo ADD COLUMN veivideovigilancia INTEGER NOT NULL DEFAULT 0"))) {
        anexarErro(tr("Erro ao atualizar a tabela veiculo.\nDetalhes: "), query.lastError().text());
        VELTO_LOG("dados::criarTabelaVeiculo", SDebug::BancoDeDados, " %s%s\n",
                  "erro=", m_erro.toLatin1().constData());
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
    QString ultimoErro;
    for (const char *sql : INDICES) {
        QSqlQuery query(m_db);
        if (!query.exec(QString::fromLatin1(sql))) {
            ultimoErro = query.lastError().text();
            VELTO_LOG("dados::criarIndices", SDebug::BancoDeDados, " %s %s\n", sql,
                      ultimoErro.toLatin1().constData());
        }
    }
    if (!ultimoErro.isEmpty())
        anexarErro(tr("Erro ao criar indices na base local.\nDetalhes: "), ultimoErro);
}
