/*
 * Checks how the store reports failed statements, by removing the tables they need and then
 * calling its operations. The main test is driven by data: each row names an operation, the table
 * to remove, the message expected from getErro and the start of the expected log entry, and the
 * operation itself is looked up by name in the map of operacoes(). The other tests cover what
 * failed reads return, how several errors add up, that an old error on the connection is not
 * picked up, and the reads that only log. Tables are removed for good, so each test and each data
 * row needs a fresh store.
 */
#include "dados/falhasdados.h"
#include "dados/testeloja.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QSqlDatabase>
#include <QTest>

#include <functional>
#include <map>

namespace {
using Operacao = std::function<void(dados &)>;

// Arguments for the operations that take a whole record. They stand at namespace scope so that the
// lambdas below can use them without a capture. No check reads the values back; they only have to
// make a complete call.
const dadosPontoReferencia PONTO(1, 2, "n", "d", 1, 2, 3, 4, "a", 1, "l", 0);
const dadosAreaQzt AREA_QZT(1, "n", "d", 1, 2, 3, 4, "l", "t", true, 5);
const dadosAreaCircular AREA_CIRCULAR(1, "n", "d", 1, 2, 3, "l", "t", 4, 5);

// Every operation that reports its failures, called with plain values.
const std::map<QString, Operacao> &operacoes()
{
    // The keys are what the data rows refer to, so a row and its entry must be spelled alike. Text
    // from an opening parenthesis on, as in "getRota" against "getGrupoComando(id)", only keeps
    // two calls of one method apart and is cut off before the log is searched. Results are
    // dropped, since only the error text and the log matter here. The map is a local static, so
    // every call returns the same object and iterators from separate calls can be compared.
    static const std::map<QString, Operacao> mapa{
        {"insRota", [](dados &d) { d.insRota(1, "r", 1, 1, 1, "l"); }},
        {"insPontoRota", [](dados &d) { d.insPontoRota(1, "p", 1, 1.5, 2.5); }},
        {"limparRotas", [](dados &d) { d.limparRotas(); }},
        {"limparPontosRota", [](dados &d) { d.limparPontosRota(); }},
        {"getRotas", [](dados &d) { d.getRotas(); }},
        {"getPontosRota", [](dados &d) { d.getPontosRota(); }},
        {"getRota", [](dados &d) { d.getRota(1); }},
        {"insArea", [](dados &d) { d.insArea(1, "a", 1, "l", "t", 1, 1); }},
        {"insPontoArea", [](dados &d) { d.insPontoArea(1, 1.5, 2.5); }},
        {"limparAreas", [](dados &d) { d.limparAreas(); }},
        {"limparPontosArea", [](dados &d) { d.limparPontosArea(); }},
        {"getAreas", [](dados &d) { d.getAreas(); }},
        {"getPontosArea", [](dados &d) { d.getPontosArea(); }},
        {"getArea", [](dados &d) { d.getArea(1); }},
        {"insPontoReferencia", [](dados &d) { d.insPontoReferencia(PONTO); }},
        {"remPontoReferencia", [](dados &d) { d.remPontoReferencia(1); }},
        {"limparPontosReferencia", [](dados &d) { d.limparPontosReferencia(); }},
        {"getPontosReferenciaEmb", [](dados &d) { d.getPontosReferenciaEmb(); }},
        {"getPontosReferencia", [](dados &d) { d.getPontosReferencia(true, true); }},
        {"getPontoReferencia", [](dados &d) { d.getPontoReferencia(1); }},
        {"existePontosReferenciaEmb", [](dados &d) { d.existePontosReferenciaEmb(); }},
        {"insLayoutGrupoPonto", [](dados &d) { d.insLayoutGrupoPonto({1}, {"l"}); }},
        {"limparLayoutGrupoPonto", [](dados &d) { d.limparLayoutGrupoPonto(); }},
        {"getLayoutGrupoPonto", [](dados &d) { d.getLayoutGrupoPonto(); }},
        {"getLayoutGrupoPonto(id)", [](dados &d) { d.getLayoutGrupoPonto(1); }},
        {"insAreaQzt", [](dados &d) { d.insAreaQzt(AREA_QZT); }},
        {"remAreaQzt", [](dados &d) { d.remAreaQzt(1); }},
        {"limparAreasQzt", [](dados &d) { d.limparAreasQzt(); }},
        {"getAreasQzt", [](dados &d) { d.getAreasQzt(); }},
        {"getAreaQzt", [](dados &d) { d.getAreaQzt(1); }},
        {"insAreaCircular", [](dados &d) { d.insAreaCircular(AREA_CIRCULAR); }},
        {"limparAreasCircular", [](dados &d) { d.limparAreasCircular(); }},
        {"getAreasCircular", [](dados &d) { d.getAreasCircular(); }},
        {"insAudioQzt", [](dados &d) { d.insAudioQzt(1, "a"); }},
        {"limparAudioQzt", [](dados &d) { d.limparAudioQzt(); }},
        {"getAudioQzt", [](dados &d) { d.getAudioQzt(); }},
        {"insPontoReferenciaEmbarcadoQzt",
         [](dados &d) { d.insPontoReferenciaEmbarcadoQzt(1, "p"); }},
        {"limparPontosReferenciaEmbarcadosQzt",
         [](dados &d) { d.limparPontosReferenciaEmbarcadosQzt(); }},
        {"getPontosReferenciaEmbarcadosQzt",
         [](dados &d) { d.getPontosReferenciaEmbarcadosQzt(); }},
        {"insFeriado", [](dados &d) { d.insFeriado("1", "2", "n", "01/01/2025"); }},
        {"insGrupoFeriado", [](dados &d) { d.insGrupoFeriado("1", "g"); }},
        {"getGruposFeriado", [](dados &d) { d.getGruposFeriado(); }},
        {"getFeriadosByGrupo", [](dados &d) { d.getFeriadosByGrupo(1); }},
        {"insJustificativas", [](dados &d) { d.insJustificativas({1}, {"j"}); }},
        {"limparJustificativas", [](dados &d) { d.limparJustificativas(); }},
        {"getJustificativas", [](dados &d) { d.getJustificativas(); }},
        {"insIdioma", [](dados &d) { d.insIdioma(stIdioma(2, "pt_BR", "Português")); }},
        {"insMensagem_teclado", [](dados &d) { d.insMensagem_teclado("m", 2); }},
        {"limparMensagem_teclado", [](dados &d) { d.limparMensagem_teclado(2); }},
        {"getMensagensTeclado", [](dados &d) { d.getMensagensTeclado(-1); }},
        {"getMensagensTeclado(2)", [](dados &d) { d.getMensagensTeclado(2); }},
        {"insRelatorio", [](dados &d) { d.insRelatorio(1, "r", "p", "i", 1, 1, 1, "d", 1); }},
        {"getRelatorios", [](dados &d) { d.getRelatorios(); }},
        {"getRelatorio", [](dados &d) { d.getRelatorio(1); }},
        {"insGrupoComando", [](dados &d) { d.insGrupoComando(1, "g", "c"); }},
        {"limparGrupoComando", [](dados &d) { d.limparGrupoComando(); }},
        {"getGrupoComando", [](dados &d) { d.getGrupoComando(); }},
        {"getGrupoComando(id)", [](dados &d) { d.getGrupoComando(1); }},
        {"getGrupoComandoUltimo", [](dados &d) { d.getGrupoComandoUltimo(); }},
        {"insAcaoEmbarcada", [](dados &d) { d.insAcaoEmbarcada(1, "a", "l"); }},
        {"limparAcaoEmbarcada", [](dados &d) { d.limparAcaoEmbarcada(); }},
        {"getAcaoEmbarcada", [](dados &d) { d.getAcaoEmbarcada(); }},
        {"getAcaoEmbarcada(id)", [](dados &d) { d.getAcaoEmbarcada(1); }},
    };
    return mapa;
}

// Builds the fixed part of an error entry; the driver's text follows it directly. "Erro ao limpar
// a tabela rota" becomes that text, a full stop, a line break and "Detalhes: ". The conversion is
// from UTF-8 because some messages hold accented letters, as in "Não foi possível".
QString detalhes(const char *mensagem)
{
    return QString::fromUtf8(mensagem) + QStringLiteral(".\nDetalhes: ");
}
} // namespace

// What every operation does when its statement fails: the message it appends, and the debug
// line that the reads, emptyings and deletions write.
class TesteFalhasCadastros : public TesteLoja
{
    Q_OBJECT

private slots:
    void operacaoQueFalha_data();
    void operacaoQueFalha();
    void leituraQueFalhaDevolveComoVazia();
    void falhasSeguidasFicamEmOrdem();
    void sucessoNaoHerdaErroDaConexao();
    void fusosEIdiomasSoRegistram();

private:
    void linha(const char *operacao, const char *tabela, const char *mensagem, const char *registro,
               int vezes = 1);
};

// Adds one data row named after the operation, so a failing case can be picked out by that name.
// The values must be streamed in the order in which the columns are added in
// operacaoQueFalha_data. The message is passed whole rather than built from the table name,
// because the two do not always agree: insAreaCircular works on area_circular but its message says
// "tabela circular".
void TesteFalhasCadastros::linha(const char *operacao, const char *tabela, const char *mensagem,
                                 const char *registro, int vezes)
{
    QTest::newRow(operacao) << QString::fromLatin1(operacao) << QString::fromLatin1(tabela)
                            << detalhes(mensagem) << QString::fromLatin1(registro) << vezes;
}

void TesteFalhasCadastros::operacaoQueFalha_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("mensagem");
    // The format's own start before the error text; empty for an operation that logs nothing.
    QTest::addColumn<QString>("registro");
    // How often the message must occur in the error text: once for a single failing statement,
    // twice where a delete and an insert fail one after the other.
    QTest::addColumn<int>("vezes");

    // The inserts pass an empty log start throughout: they add to the error text but must write no
    // error line. The reads, emptyings and deletions do both.
    linha("insRota", "rota", "Erro ao inserir dados na tabela rota", "");
    linha("insPontoRota", "pontos_rota", "Erro ao inserir dados na tabela pontos_rota", "");
    linha("limparRotas", "rota", "Erro ao limpar a tabela rota", " erro=");
    linha("limparPontosRota", "pontos_rota", "Erro ao limpar a tabela pontos_rota", " erro=");
    linha("getRotas", "rota", "Erro ao obter dados da tabela rota", " erro=");
    linha("getPontosRota", "pontos_rota", "Erro ao obter dados da tabela pontos_rota", " erro=");
    linha("getRota", "rota", "Erro ao obter dados da tabela rota", " erro=");
    linha("insArea", "area", "Erro ao inserir dados na tabela area", "");
    linha("insPontoArea", "pontos_area", "Erro ao inserir dados na tabela pontos_area", "");
    linha("limparAreas", "area", "Erro ao limpar a tabela area", " erro=");
    linha("limparPontosArea", "pontos_area", "Erro ao limpar a tabela pontos_area", " erro=");
    linha("getAreas", "area", "Erro ao obter dados da tabela area", " erro=");
    linha("getPontosArea", "pontos_area", "Erro ao obter dados da tabela pontos_area", " erro=");
    linha("getArea", "area", "Erro ao obter dados da tabela area", " erro=");

    linha("insPontoReferencia", "ponto_referencia",
          "Erro ao inserir dados na tabela ponto_referencia", "");
    linha("remPontoReferencia", "ponto_referencia", "Não foi possível excluir a ponto_referencia",
          " erro=");
    linha("limparPontosReferencia", "ponto_referencia", "Erro ao limpar a tabela ponto_referencia",
          " erro=");
    // These three reads share table, message and log format. existePontosReferenciaEmb reads the
    // same table but has a message of its own, so it gets a separate row.
    for (const char *leitura :
         {"getPontosReferenciaEmb", "getPontosReferencia", "getPontoReferencia"})
        linha(leitura, "ponto_referencia", "Erro ao obter dados da tabela ponto_referencia",
              " erro=");
    linha("existePontosReferenciaEmb", "ponto_referencia",
          "Erro ao verificar se existe ponto de referencia embarcado", " erro=");
    linha("insLayoutGrupoPonto", "layout_grupo_ponto",
          "Erro ao inserir dados na tabela layout_grupo_ponto", "");
    linha("limparLayoutGrupoPonto", "layout_grupo_ponto",
          "Erro ao limpar a tabela layout_grupo_ponto", " erro=");
    linha("getLayoutGrupoPonto", "layout_grupo_ponto",
          "Erro ao obter dados da tabela layout_grupo_ponto", " erro=");
    linha("getLayoutGrupoPonto(id)", "layout_grupo_ponto",
          "Erro ao obter dados da tabela layout_grupo_ponto", " erro=");

    linha("insAreaQzt", "area_qzt", "Erro ao inserir dados na tabela area_qzt", "");
    linha("remAreaQzt", "area_qzt", "Não foi possível excluir a area_qzt", " erro=");
    linha("limparAreasQzt", "area_qzt", "Erro ao limpar a tabela area_qzt", " erro=");
    linha("getAreasQzt", "area_qzt", "Erro ao obter dados da tabela area_qzt", " erro=");
    linha("getAreaQzt", "area_qzt", "Erro ao obter dados da tabela area_qzt", " erro=");
    linha("insAreaCircular", "area_circular", "Erro ao inserir dados na tabela circular", "");
    linha("limparAreasCircular", "area_circular", "Erro ao limpar a tabela area_circular",
          " erro=");
    linha("getAreasCircular", "area_circular", "Erro ao obter dados da tabela area_circular",
          " erro=");
    linha("insAudioQzt", "audioQzt", "Erro ao inserir dados na tabela audioQzt", "");
    // The start of the entry is matched character by character, and the formats differ: this one
    // has blanks around the equals sign, the read below has none, and most other rows expect a
    // blank before the word.
    linha("limparAudioQzt", "audioQzt", "Erro ao limpar a tabela audioQzt", "erro = ");
    linha("getAudioQzt", "audioQzt", "Erro ao obter dados da tabela audioQzt", "erro=");
    linha("insPontoReferenciaEmbarcadoQzt", "pontosReferenciaEmbarcadosQzt",
          "Erro ao inserir dados na tabela pontosReferenciaEmbarcadosQzt", "");
    linha("limparPontosReferenciaEmbarcadosQzt", "pontosReferenciaEmbarcadosQzt",
          "Erro ao limpar a tabela pontosReferenciaEmbarcadosQzt", "erro = ");
    linha("getPontosReferenciaEmbarcadosQzt", "pontosReferenciaEmbarcadosQzt",
          "Erro ao obter dados da tabela pontosReferenciaEmbarcadosQzt", "erro=");

    // The delete before the insert is tested as well: both fail on a missing table.
    linha("insFeriado", "feriado", "Erro ao inserir dados na tabela feriado", "", 2);
    linha("insGrupoFeriado", "feriado_grupo", "Erro ao inserir dados na tabela feriado_grupo", "",
          2);
    linha("getGruposFeriado", "feriado_grupo", "Erro ao obter dados da tabela feriado_grupo",
          " erro=");
    linha("getFeriadosByGrupo", "feriado", "Erro ao obter dados da tabela feriado", " erro=");
    // The message has the table name in upper case, while the name looked for in the SQLite text
    // is in lower case. Both comparisons are case-sensitive, so the two spellings must stay as
    // they are.
    linha("insJustificativas", "justificativa", "Erro ao inserir dados na tabela JUSTIFICATIVA",
          "");
    linha("limparJustificativas", "justificativa", "Erro ao limpar a tabela justificativa",
          " erro=");
    linha("getJustificativas", "justificativa", "Erro ao obter dados da tabela justificativa",
          " erro=");
    // Only the insert of a language reports through getErro. The reads of the same table write to
    // the log alone and are covered by fusosEIdiomasSoRegistram.
    linha("insIdioma", "idioma", "Erro ao inserir dados na tabela idioma", "");

    linha("insMensagem_teclado", "mensagem_teclado",
          "Erro ao inserir dados na tabela mensagem_teclado", "");
    linha("limparMensagem_teclado", "mensagem_teclado", "Erro ao limpar a tabela mensagem_teclado",
          " erro=");
    linha("getMensagensTeclado", "mensagem_teclado",
          "Erro ao obter dados da tabela mensagem_teclado", " erro=");
    // The same method as the row above, called with 2 instead of -1. Both calls must fail with the
    // same message and log under the same method name.
    linha("getMensagensTeclado(2)", "mensagem_teclado",
          "Erro ao obter dados da tabela mensagem_teclado", " erro=");
    linha("insRelatorio", "relatorio", "Erro ao inserir dados na tabela relatorio", "");
    linha("getRelatorios", "relatorio", "Erro ao obter dados da tabela relatorio", " erro=");
    linha("getRelatorio", "relatorio", "Erro ao obter dados da tabela relatorio", " erro=");
    linha("insGrupoComando", "grupo_comando", "Erro ao inserir dados na tabela grupo_comando", "");
    linha("limparGrupoComando", "grupo_comando", "Erro ao limpar a tabela grupo_comando", " erro=");
    linha("getGrupoComando", "grupo_comando", "Erro ao obter dados da tabela grupo_comando",
          " erro=");
    linha("getGrupoComando(id)", "grupo_comando", "Erro ao obter dados da tabela grupo_comando",
          " erro=");
    linha("getGrupoComandoUltimo", "grupo_comando", "Erro ao obter dados da tabela grupo_comando",
          " erro=");
    linha("insAcaoEmbarcada", "acao_embarcada", "Erro ao inserir dados na tabela acao_embarcada",
          "");
    linha("limparAcaoEmbarcada", "acao_embarcada", "Erro ao limpar a tabela acao_embarcada",
          " erro=");
    linha("getAcaoEmbarcada", "acao_embarcada", "Erro ao obter dados da tabela acao_embarcada",
          " erro=");
    linha("getAcaoEmbarcada(id)", "acao_embarcada", "Erro ao obter dados da tabela acao_embarcada",
          " erro=");
}

void TesteFalhasCadastros::operacaoQueFalha()
{
    QFETCH(QString, operacao);
    QFETCH(QString, tabela);
    QFETCH(QString, mensagem);
    QFETCH(QString, registro);
    QFETCH(int, vezes);

    const auto op = operacoes().find(operacao);
    // Catches a row whose name has no entry in the map before the iterator is used.
    QVERIFY2(op != operacoes().end(), qPrintable(operacao));
    // From here on a statement that uses the table fails with SQLite's "no such table", a failure
    // that needs no special data.
    QVERIFY(falhas::derrubar(*m_bd, {tabela}));

    // Opened right before the call, so that the entry counted at the end comes from the operation
    // under test.
    CapturaLog log;
    op->second(*m_bd);
    // Kept in a variable because reading the error also empties it; a second getErro would return
    // nothing to compare.
    const QString erro = m_bd->getErro();

    // The message, then the driver's own text, which names what went wrong.
    QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
    // For insFeriado the count is 2, as its delete and its insert each append the same message. A
    // statement whose result went untested would lower the count.
    QCOMPARE(erro.count(mensagem), vezes);
    QVERIFY2(erro.contains(QStringLiteral("no such table: ") + tabela), qPrintable(erro));

    const QString texto = log.texto();
    // Reduces the key to the method name as the log has it: "getGrupoComando(id)" becomes
    // "dados::getGrupoComando". The blank added in the search below keeps a longer name with the
    // same start, such as getGrupoComandoUltimo, from matching.
    const QString nome = QStringLiteral("dados::") + operacao.section(QLatin1Char('('), 0, 0);
    if (registro.isEmpty()) {
        QVERIFY2(!texto.contains(QLatin1String("erro")), qPrintable(texto));
    } else {
        // The whole error text, after the format's own start, under the operation's name.
        QVERIFY2(texto.contains(nome + QLatin1Char(' ')), qPrintable(texto));
        // The log must hold the complete error text, line break included. This works because every
        // row with a log start expects a single message; with two, the text returned by getErro
        // would span both entries.
        QVERIFY2(texto.contains(registro + erro), qPrintable(texto));
        // One failure, one entry. The start is trimmed so that " erro=" also counts an entry
        // without the leading blank.
        QCOMPARE(texto.count(registro.trimmed()), 1);
    }
}

void TesteFalhasCadastros::leituraQueFalhaDevolveComoVazia()
{
    QVERIFY(falhas::derrubar(*m_bd, {"rota", "area", "ponto_referencia", "grupo_comando",
                                     "acao_embarcada", "area_qzt"}));
    // A failed list read still returns one row rather than an empty list, so the size alone does
    // not tell a caller that records were read.
    QCOMPARE(m_bd->getRotas().size(), 1);
    QCOMPARE(m_bd->getAreas().size(), 1);
    QCOMPARE(m_bd->getPontosReferenciaEmb().size(), 1);
    // A single read that fails hands back a placeholder: the id asked for, "[excluído]" as the
    // name, and fixed texts for the rest. It has the full number of columns, so callers can index
    // it without checking. The error text is the only sign that the read failed.
    QCOMPARE(m_bd->getRota(3), (QStringList{"3", "[excluído]", "0", "0", "0", "[login]"}));
    QCOMPARE(m_bd->getArea(3), (QStringList{"3", "[excluído]", "0", "[login]"}));
    QCOMPARE(m_bd->getGrupoComando(3), (QStringList{"3", "[excluído]", ""}));
    QCOMPARE(m_bd->getAcaoEmbarcada(3), (QStringList{"3", "[excluído]", "[login]"}));
    // Reads that return an object signal the failure with id 0, and the yes/no and last-id queries
    // fall back to false and 0.
    QCOMPARE(m_bd->getPontoReferencia(3).getPoreoid(), 0u);
    QCOMPARE(m_bd->existePontosReferenciaEmb(), false);
    QCOMPARE(m_bd->getAreaQzt(3).getAreqztoid(), 0u);
    QCOMPARE(m_bd->getGrupoComandoUltimo(), 0u);
    // None of the calls above has read the error, so the text is still waiting here; the returned
    // values do not replace it.
    QVERIFY(!m_bd->getErro().isEmpty());
}

void TesteFalhasCadastros::falhasSeguidasFicamEmOrdem()
{
    QVERIFY(falhas::derrubar(*m_bd, {"rota", "area"}));
    m_bd->getRotas();
    m_bd->getAreas();
    const QString erro = m_bd->getErro();
    const QString rota = detalhes("Erro ao obter dados da tabela rota");
    const QString area = detalhes("Erro ao obter dados da tabela area");
    QVERIFY2(erro.startsWith(rota), qPrintable(erro));
    const int inicioArea = erro.indexOf(area);
    // The fixed part for rota is 46 characters long, so the area message has to start beyond
    // position 46, with the driver's text in between. If it were absent, indexOf would give -1 and
    // fail this check too.
    QVERIFY(inicioArea > rota.size());
    // Back to back: the first message's details end where the second message starts.
    QVERIFY(!erro.mid(rota.size(), inicioArea - rota.size()).contains(QLatin1Char('\n')));
    // The first getErro handed over both messages and cleared them, so errors must be collected in
    // one reading.
    QCOMPARE(m_bd->getErro(), QString());
}

// Each operation tests its own statement, not whatever the connection ran last.
void TesteFalhasCadastros::sucessoNaoHerdaErroDaConexao()
{
    // This is the store's own connection, fetched by name; false means it is not to be opened if
    // it were closed. A failed query run directly on it leaves an error on the connection that the
    // store did not cause.
    QSqlDatabase conexao = QSqlDatabase::database(m_bd->getNomeConexao(), false);
    conexao.exec(QStringLiteral("select * from tabela_que_nao_existe"));
    // Confirms that the stale error is really there, since without it the checks below would pass
    // for no reason.
    QVERIFY(conexao.lastError().isValid());
    // An insert, a read and a delete followed by an insert all succeed here. Had one of them
    // looked at the connection's last error instead of its own query's, the failure above would be
    // reported in its name.
    m_bd->insAudioQzt(1, QStringLiteral("a"));
    m_bd->getAudioQzt();
    m_bd->insFeriado("1", "1", "f", "01/01/2025");
    QCOMPARE(m_bd->getErro(), QString());
}

// Their callers show no error text, so a failure goes to the debug log alone.
void TesteFalhasCadastros::fusosEIdiomasSoRegistram()
{
    QVERIFY(falhas::derrubar(*m_bd, {"timezone", "idioma"}));
    CapturaLog log;
    // Each read returns its empty value: an invalid time zone, empty lists, and a language with id
    // 0.
    QVERIFY(!m_bd->getTimeZoneById(QStringLiteral("America/Sao_Paulo")).isValid());
    QVERIFY(m_bd->getListTimezone().isEmpty());
    QVERIFY(m_bd->getListaIdiomas().isEmpty());
    QCOMPARE(m_bd->getIdiomaById(2).getId(), uint16_t(0));
    QCOMPARE(m_bd->getErro(), QString());
    const QString texto = log.texto();
    // These are the names as the log writes them, each at the end of a line and without the class
    // name. They need not match the method called: getListTimezone logs as getListTimezones.
    for (const char *entrada :
         {"getTimeZoneById", "getListTimezones", "getListaIdiomas", "getIdiomaById"})
        QVERIFY2(texto.contains(QStringLiteral(" ") + entrada + QLatin1Char('\n')),
                 qPrintable(texto));
    // One entry for each of the four reads, so none of them logs twice or fails in silence.
    QCOMPARE(texto.count(QStringLiteral(" erro=no such table: ")), 4);
}

VELTO_REGISTRAR_TESTE(TesteFalhasCadastros)
#include "tst_falhascadastros.moc"
