/*
 * Breaks the tables behind a dados object on purpose, runs one operation at a time and checks
 * three things: the answer given, the text left in getErro() and what was logged. The bulk is
 * data-driven: casos() holds one row per failure, and a row reaches the test slot as an index into
 * that list. Two further tests cover a single call that fails twice and messages that pile up over
 * several calls. The order matters throughout: break the table first, run the operation, then read
 * getErro() once into a local, because reading it empties it.
 */
#include "dados/falhasdados.h"
#include "dados/lojasemeada.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QTest>

#include <functional>
#include <vector>

namespace {
// One failing operation: what breaks it, the message it must append, the method name its
// log line must carry (none for the inserts, which do not log), and whether what it answers
// after the failure is the empty answer it owes.
struct Caso
{
    // Free text that labels the row in the QTest output. It is not looked up anywhere, which is
    // why one method can have several rows, as remOcorrencia does.
    const char *nome;
    // Table to break, with an optional "!" at the end. The mark also decides which SQL reason is
    // expected: "evento!" must yield "bloqueado", plain "evento" must yield "no such table". A
    // marked table needs a matching row among those the test inserts first.
    const char *quebra;
    // UTF-8 text that the error must start with, up to and including "Detalhes: ", since whatever
    // follows it is examined as the SQL reason.
    const char *mensagem;
    // Null does not merely skip the log check, it reverses it: the log must then hold no "erro=".
    // It has to be set row by row, not deduced from the kind of operation: insObrigacaoFinanceira
    // expects a log line, while atuCorIcone, an update, expects none.
    const char *metodo;
    // Handed unchanged to temErro, so it has no effect in rows whose metodo is null. It varies
    // among the removals (true for remVeiculo, false for remCliente), so a new row must match what
    // its own method logs.
    bool espacoDuplo;
    // Makes the call under test and judges its answer; operations with no answer to judge return
    // true and leave the work to the message and log checks. The expected answer is not always
    // empty or false: getRelatorioPosicoes, cadClientes and getEventos owe a list of one element,
    // and getPermObrigacaoFinanceira and isOcorrenciaVisualizada owe true. It must not call
    // getErro(), which would take the text the test reads afterwards.
    std::function<bool(dados &)> respostaVazia;
};

// Prefixes shared by several rows. They are compared character by character, so a row whose
// wording differs slightly spells its own out: getEventos says "tabela eventos." where getEvento
// says "tabela evento.", and the insert into atuador has no full stop before the line break.
const char *const VEICULO = "Erro ao obter dados da tabela veiculo.\nDetalhes: ";
const char *const OCORRENCIA = "Erro ao obter dados da tabela ocorrencia.\nDetalhes: ";
const char *const OBRIGACAO = "Erro ao obter dados da tabela obrigacao_financeira.\nDetalhes: ";
const char *const CLIENTE = "Erro ao obter dados da tabela cliente.\nDetalhes: ";
const char *const POSICAO = "Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: ";
const char *const ATUADOR = "Erro ao obter dados da tabela atuador.\nDetalhes: ";
// Names a query instead of a table, and holds an accented letter, so it only matches because the
// test decodes it with fromUtf8; read as Latin-1, the "í" would become two characters.
const char *const VEICULOS_EVENTO = "Erro ao obter dados na consulta Eventos_veículos.\nDetalhes: ";

// Gives both the data slot and the test slot the same list, so an index produced by one finds the
// same row in the other.
const std::vector<Caso> &casos()
{
    using D = dados;
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid. Rows can be added or moved freely, because the indices are worked out anew from the
    // list on each run.
    static const std::vector<Caso> lista{
        // position report
        {"getRelatorioPosicoes", "relatorio_posicoes",
         "Erro ao obter dados da tabela relatorio_posicoes.\nDetalhes: ",
         "dados::getRelatorioPosicoes", false,
         [](D &d) { return d.getRelatorioPosicoes().size() == 1; }},
        {"limparRelatorioPosicoes", "relatorio_posicoes!",
         "Erro ao limpar a tabela relatorio_posicoes.\nDetalhes: ",
         "dados::limparRelatorioPosicoes", false,
         [](D &d) {
             d.limparRelatorioPosicoes();
             return true;
         }},
        {"insRelatorioPosicoes", "relatorio_posicoes",
         "Erro ao inserir dados na tabela relatorio_posicoes\nDetalhes: ", nullptr, false,
         [](D &d) {
             // A default-built record is enough: the test inserts the same one before the table is
             // dropped and requires that to give no error, so a failure here comes from the
             // missing table and not from the values.
             d.insRelatorioPosicoes(dadosRelatorioPosicoes());
             return true;
         }},
        // contracted services
        {"insObrigacaoFinanceira", "obrigacao_financeira",
         "Erro ao inserir dados na tabela obrigacao_financeira.\nDetalhes: ",
         "dados::insObrigacaoFinanceira", false,
         [](D &d) { return !d.insObrigacaoFinanceira(1, 2, 3, 1); }},
        {"getVeiculosObrigacaoFinanceira", "obrigacao_financeira", OBRIGACAO,
         "dados::getVeiculosObrigacaoFinanceira", false,
         [](D &d) { return d.getVeiculosObrigacaoFinanceira(1u, 0u, 1u).isEmpty(); }},
        {"getPermObrigacaoFinanceira", "obrigacao_financeira", OBRIGACAO,
         "dados::getPermObrigacaoFinanceira", false,
         [](D &d) { return d.getPermObrigacaoFinanceira(1, 3); }},
        {"isVeiculoObrigacaoFinanceira", "obrigacao_financeira", OBRIGACAO,
         "dados::isVeiculoObrigacaoFinanceira", false,
         [](D &d) { return !d.isVeiculoObrigacaoFinanceira(1, 2); }},
        // clients, vehicles and positions
        {"getCliente", "cliente", CLIENTE, "dados::getCliente", false,
         [](D &d) { return d.getCliente(1).getClioid() == 0; }},
        {"getClientes", "cliente", CLIENTE, "dados::getClientes", false,
         [](D &d) { return d.getClientes().isEmpty(); }},
        {"cadClientes", "cliente", CLIENTE, "dados::cadClientes", false,
         [](D &d) { return d.cadClientes().size() == 1; }},
        {"getVeiculo", "veiculo", VEICULO, "dados::getVeiculo", false,
         [](D &d) { return d.getVeiculo(1).getVeioid() == 0; }},
        {"getVeiculos", "veiculo", VEICULO, "dados::getVeiculos", false,
         [](D &d) { return d.getVeiculos().isEmpty(); }},
        {"getVeiculosPorObrigacao", "veiculo", VEICULO, "dados::getVeiculosPorObrigacao", false,
         [](D &d) { return d.getVeiculosPorObrigacao(1).isEmpty(); }},
        {"getVeiculosKb70", "veiculo", VEICULO, "dados::getVeiculosKb70", false,
         [](D &d) { return d.getVeiculosKb70().isEmpty(); }},
        {"getVeiculosTrakon", "veiculo", VEICULO, "dados::getVeiculosTrakon", false,
         [](D &d) { return d.getVeiculosTrakon().isEmpty(); }},
        {"getVeiculosKB60", "veiculo", VEICULO, "dados::getVeiculosKB60", false,
         [](D &d) { return d.getVeiculosKB60().isEmpty(); }},
        {"getVeiculosVLQR", "veiculo", VEICULO, "dados::getVeiculosVLQR", false,
         [](D &d) { return d.getVeiculosVLQR().isEmpty(); }},
        {"getVeiculosPWX7", "veiculo", VEICULO, "dados::getVeiculosPWX7", false,
         [](D &d) { return d.getVeiculosPWX7().isEmpty(); }},
        {"getVeiculosLayoutAvl", "veiculo", VEICULO, "dados::getVeiculosLayoutAvl", false,
         [](D &d) { return d.getVeiculosLayoutAvl().isEmpty(); }},
        {"getVeiculosCliente", "veiculo", VEICULO, "dados::getVeiculosCliente", false,
         [](D &d) { return d.getVeiculosCliente(1).isEmpty(); }},
        {"getTodosVeiculos", "veiculo", VEICULO, "dados::getTodosVeiculos", false,
         [](D &d) { return d.getTodosVeiculos().isEmpty(); }},
        {"getPlacaVeiculo", "veiculo", VEICULO, "dados::getPlacaVeiculo", false,
         [](D &d) { return d.getPlacaVeiculo(1).isEmpty(); }},
        {"isVeiculoVideovigilancia", "veiculo",
         "Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.\nDetalhes: ",
         "dados::isVeiculoVideovigilancia", false,
         [](D &d) { return !d.isVeiculoVideovigilancia(1); }},
        {"isKRV", "veiculo", VEICULO, "dados::isKRV", false, [](D &d) { return !d.isKRV(); }},
        {"isKRV410", "veiculo", VEICULO, "dados::isKRV410", false,
         [](D &d) { return !d.isKRV410(); }},
        {"isKRV360", "veiculo", VEICULO, "dados::isKRV360", false,
         [](D &d) { return !d.isKRV360(); }},
        {"isKRV520", "veiculo", VEICULO, "dados::isKRV520", false,
         [](D &d) { return !d.isKRV520(); }},
        {"isPNQCarga", "veiculo", VEICULO, "dados::isPNQCarga", false,
         [](D &d) { return !d.isPNQCarga(); }},
        {"isHZL745", "veiculo", VEICULO, "dados::isHZL745", false,
         [](D &d) { return !d.isHZL745(); }},
        {"isDLXGSM", "veiculo", VEICULO, "dados::isDLXGSM", false,
         [](D &d) { return !d.isDLXGSM(); }},
        {"isMotos", "veiculo", VEICULO, "dados::isMotos", false, [](D &d) { return !d.isMotos(); }},
        {"isQuirandela", "veiculo", VEICULO, "dados::isQuirandela", false,
         [](D &d) { return !d.isQuirandela(); }},
        {"isQvCAN", "veiculo", VEICULO, "dados::isQvCAN", false, [](D &d) { return !d.isQvCAN(); }},
        {"isBramolixLight", "veiculo", VEICULO, "dados::isBramolixLight", false,
         [](D &d) { return !d.isBramolixLight(); }},
        {"isKorvanCaminhoneiro", "veiculo", VEICULO, "dados::isKorvanCaminhoneiro", false,
         [](D &d) { return !d.isKorvanCaminhoneiro(); }},
        {"temTecladoPWX7", "veiculo", VEICULO, "dados::temTecladoPWX7", false,
         [](D &d) { return !d.temTecladoPWX7(); }},
        {"getVeiculo_posicao", "veiculo_posicao", POSICAO, "dados::getVeiculo_posicao", false,
         [](D &d) { return d.getVeiculo_posicao(1).getVeioid() == 0; }},
        {"getVeiculosProximos", "veiculo_posicao", POSICAO, "dados::getVeiculosProximos", false,
         [](D &d) { return d.getVeiculosProximos().isEmpty(); }},
        {"getVeiculosPanicoTeste", "veiculo_posicao", POSICAO, "dados::getVeiculosPanicoTeste",
         false, [](D &d) { return d.getVeiculosPanicoTeste(QStringLiteral("1,2")).isEmpty(); }},
        // client and vehicle writes: the reason is the prepare's, not a parameter mismatch
        {"insCliente", "cliente", "Erro ao inserir dados na tabela cliente.\nDetalhes: ", nullptr,
         false,
         [](D &d) {
             d.insCliente(dadosCliente(1, QStringLiteral("C"), QString(), QString()));
             return true;
         }},
        {"remCliente", "cliente",
         "Não foi possível excluir o cliente.\nDetalhes: ", "dados::remCliente", false,
         [](D &d) {
             // The table is dropped, not marked "!", and the test inserts no client. Switching
             // this row to "cliente!" would first need a client for the delete to hit.
             d.remCliente(1);
             return true;
         }},
        {"remVeiculo", "veiculo",
         "Não foi possível excluir o veículo.\nDetalhes: ", "dados::remVeiculo", true,
         [](D &d) {
             d.remVeiculo(1);
             return true;
         }},
        {"remTodosVeiculos", "veiculo",
         "Não foi possível excluir o veículo.\nDetalhes: ", "dados::remTodosVeiculos", true,
         [](D &d) {
             d.remTodosVeiculos();
             return true;
         }},
        {"atuCorIcone", "veiculo",
         "Erro ao atualizar dados na tabela veiculo.\nDetalhes: ", nullptr, false,
         [](D &d) {
             // With a null metodo, the failure has to show up in getErro() while the log stays
             // free of "erro=".
             d.atuCorIcone(2, 1);
             return true;
         }},
        // actuator catalogue
        {"insAtuador", "atuador", "Erro ao inserir dados na tabela atuador\nDetalhes: ", nullptr,
         false,
         [](D &d) {
             d.insAtuador(dadosAtuador(1, QStringLiteral("x"), 'E', 1));
             return true;
         }},
        {"getAtuadores", "atuador", ATUADOR, "dados::getAtuadores", false,
         [](D &d) { return d.getAtuadores(0, 255).isEmpty(); }},
        {"getAtuador", "atuador", ATUADOR, "dados::getAtuador", false,
         [](D &d) { return d.getAtuador(1).getAtuoid() == 0; }},
        // alert rules
        {"insEvento", "evento!", "Erro ao inserir dados na tabela evento.\nDetalhes: ", nullptr,
         false,
         [](D &d) {
             // The "!" is essential here. Saving a rule looks it up first, so with the table
             // dropped the text would begin with the lookup's "Erro ao obter dados da tabela
             // evento." and the prefix check would fail. With only the writes refused, the lookup
             // succeeds and the insert message comes first. insEventoRelataAConsultaEAGravacao
             // covers the dropped table.
             d.insEvento(dadosEvento(1, QString(), QString(), QString(), 1, QString()));
             return true;
         }},
        {"insEvento_veiculo", "evento_veiculo",
         "Erro ao inserir dados na tabela evento_veiculo.\nDetalhes: ", nullptr, false,
         [](D &d) {
             d.insEvento_veiculo(1, 1);
             return true;
         }},
        {"remEvento", "evento!",
         "Não foi possível excluir o evento.\nDetalhes: ", "dados::remEvento", false,
         [](D &d) {
             d.remEvento(1);
             return true;
         }},
        {"remEventoTodos", "evento!",
         "Não foi possível excluir o evento.\nDetalhes: ", "dados::remEventoTodos", false,
         [](D &d) {
             d.remEventoTodos();
             return true;
         }},
        {"remEvento_veiculo", "evento_veiculo",
         "Não foi possível excluir de evento_veiculo.\nDetalhes: ", "dados::remEvento_veiculo",
         true,
         [](D &d) {
             // Works without any evento_veiculo row being inserted beforehand, because the whole
             // table is gone and the delete fails whatever it would have matched.
             d.remEvento_veiculo(1);
             return true;
         }},
        {"remEvento_veiculo_Todos", "evento_veiculo",
         "Não foi possível excluir de evento_veiculo.\nDetalhes: ",
         "dados::remEvento_veiculo_Todos", true,
         [](D &d) {
             d.remEvento_veiculo_Todos();
             return true;
         }},
        {"getEventos", "evento", "Erro ao obter dados da tabela eventos.\nDetalhes: ",
         "dados::getEventos", false, [](D &d) { return d.getEventos(1).size() == 1; }},
        {"getEvento", "evento", "Erro ao obter dados da tabela evento.\nDetalhes: ",
         "dados::getEvento", false, [](D &d) { return d.getEvento(1).getEveoid() == 0; }},
        {"getEvento_veiculo", "evento_veiculo",
         "Erro ao obter dados da tabela evento_veiculo.\nDetalhes: ", "dados::getEvento_veiculo",
         false, [](D &d) { return d.getEvento_veiculo(1).isEmpty(); }},
        {"getEventoVeiculosFora", "evento_veiculo", VEICULOS_EVENTO, "dados::getEventoVeiculosFora",
         false, [](D &d) { return d.getEventoVeiculosFora(1, 2).isEmpty(); }},
        {"getEventoVeiculosDentro", "evento_veiculo", VEICULOS_EVENTO,
         "dados::getEventoVeiculosDentro", false,
         [](D &d) { return d.getEventoVeiculosDentro(1, 10).isEmpty(); }},
        // occurrences
        {"insOcorrencia", "ocorrencia",
         "Erro ao inserir dados na tabela ocorrencia.\nDetalhes: ", nullptr, false,
         [](D &d) {
             d.insOcorrencia(semente::ocorrencia(9, 1, QString(), 0));
             return true;
         }},
        {"getOcorrencia", "ocorrencia", OCORRENCIA, "dados::getOcorrencia", false,
         [](D &d) { return d.getOcorrencia(1).getVeioid() == 0; }},
        {"getUltimaMacro", "ocorrencia", OCORRENCIA, "dados::getUltimaMacro", false,
         [](D &d) { return d.getUltimaMacro(1).getVeioid() == 0; }},
        {"emPanico", "ocorrencia",
         "Erro ao obter dados da tabela ocorrencia para verificar se há pânico.\nDetalhes: ",
         "dados::emPanico", false, [](D &d) { return !d.emPanico(1); }},
        {"getOcorrenciasResumoFiltro", "ocorrencia",
         "Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.\nDetalhes: ",
         "dados::getOcorrenciasResumoFiltro", false,
         [](D &d) { return d.getOcorrenciasResumoFiltro(QStringLiteral("c")).isEmpty(); }},
        {"isOcorrenciaVisualizada", "ocorrencia",
         "Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.\nDetalhes: ",
         "dados::isOcorrenciaVisualizada", false,
         [](D &d) { return d.isOcorrenciaVisualizada(QStringLiteral("c")); }},
        {"remOcorrenciaVeiculo", "ocorrencia!",
         "Não foi possível excluir as ocorrencia do veículo.\nDetalhes: ",
         "dados::remOcorrenciaVeiculo", true,
         [](D &d) {
             d.remOcorrenciaVeiculo(1);
             return true;
         }},
        {"remOcorrencia por configuração", "ocorrencia!",
         "Não foi possível excluir a ocorrencia.\nDetalhes: ", "dados::remOcorrencia", false,
         [](D &d) {
             // The 1 and "c" are those of the occurrence the test inserts, so there is a row for
             // the refused delete to hit.
             d.remOcorrencia(1, QStringLiteral("c"), 'C');
             return true;
         }},
        {"remOcorrencia por código", "ocorrencia!",
         "Não foi possível excluir a ocorrencia.\nDetalhes: ", "dados::remOcorrencia", false,
         [](D &d) {
             // The second argument is a number here and text in the row above, which selects the
             // other overload; the cast makes that choice explicit, and the last letter changes
             // from 'C' to 'O' with it.
             d.remOcorrencia(1, uint64_t(0), 'O');
             return true;
         }},
        {"remOcorrencia sem tabela", "ocorrencia", OCORRENCIA, "dados::getOcorrencia", false,
         [](D &d) {
             // Shows that the removal consults getOcorrencia first: with the table gone, the text
             // must begin with the read message, logged under dados::getOcorrencia and not under
             // dados::remOcorrencia. The two rows above need "!" for this reason, since it lets
             // the lookup pass and the delete itself fail.
             d.remOcorrencia(1, QStringLiteral("c"), 'C');
             return true;
         }},
        {"remOcorrenciasComandoExpirado", "ocorrencia!",
         "Não foi possível excluir a ocorrencia.\nDetalhes: ",
         "dados::remOcorrenciasComandoExpirado", false,
         [](D &d) {
             // This occurrence carries an empty text where the inserted one has "c", and the
             // delete is still expected to reach that row and be refused.
             d.remOcorrenciasComandoExpirado(semente::ocorrencia(1, 1, QString(), 0));
             return true;
         }},
        {"limparOcorrencias", "ocorrencia!",
         "Erro ao limpar a tabela ocorrencia.\nDetalhes: ", "dados::limparOcorrencias", false,
         [](D &d) {
             d.limparOcorrencias();
             return true;
         }},
        {"atuOcorrencia", "ocorrencia!",
         "Não foi possível atualizar a ocorrência.\nDetalhes: ", "dados::atuOcorrencia", false,
         [](D &d) {
             // An update, so blocking the writes of a table has to cover updates as well as the
             // inserts and deletes of the other "!" rows.
             d.atuOcorrencia(1, QStringLiteral("c"), QStringLiteral("op"), QStringLiteral("d"),
                             'V');
             return true;
         }},
        {"atuOcorrenciaVideo", "ocorrencia!",
         "Nao foi possivel atualizar o status de video da ocorrencia.\nDetalhes: ",
         "dados::atuOcorrenciaVideo", false,
         [](D &d) {
             // The message has no accents ("Nao foi possivel"), unlike "Não foi possível" in the
             // row above. Making the two alike here alone would break the prefix check.
             d.atuOcorrenciaVideo(1, QStringLiteral("v"), 4);
             return true;
         }},
        {"getOcorrenciasResumo", "ocorrencia",
         "Erro ao obter dados da tabela ocorrencia para resumo.\nDetalhes: ",
         "dados::getOcorrenciasResumo", false,
         [](D &d) { return d.getOcorrenciasResumo().isEmpty(); }},
        {"getOcorrenciasNaoVisualizadas", "ocorrencia",
         "Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.\nDetalhes: ",
         "dados::getOcorrenciasNaoVisualizadas", false,
         [](D &d) { return d.getOcorrenciasNaoVisualizadas(1).isEmpty(); }},
        {"getUltimoVideoEventoRiscoInfo", "ocorrencia",
         "Erro ao obter ultimo video de ocorrencia.\nDetalhes: ",
         "dados::getUltimoVideoEventoRiscoInfo", false,
         [](D &d) {
             // Qt treats a null and an empty QString as equal, so either one passes as the first
             // half of the pair.
             return d.getUltimoVideoEventoRiscoInfo(1) == QPair<QString, int>(QString(), 0);
         }},
        {"getOcorrencias", "ocorrencia",
         "Erro ao obter dados da tabela ocorrencia em getOcorrencias.\nDetalhes: ",
         "dados::getOcorrencias", false, [](D &d) { return d.getOcorrencias(1).isEmpty(); }},
    };
    return lista;
}
} // namespace

// Every operation that fails appends its own message and the SQL error, logs it under
// category 4 with "erro=" (the inserts excepted), and answers as if it had found nothing.
class TesteFalhasLeituras : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the slot named after a test plus "_data" before it and then calls the test once
    // for each row added here. Only an int travels through the QTest table, so Caso needs no
    // meta-type registration.
    void falhaRelatadaERegistrada_data()
    {
        // The name and type must agree with QFETCH(int, indice) in the test, and the streamed
        // value must be an int too, hence the cast of the size_t counter. QTest checks these at
        // run time, not at compile time.
        QTest::addColumn<int>("indice");
        for (size_t i = 0; i < casos().size(); ++i)
            QTest::newRow(casos()[i].nome) << int(i);
    }

    // Taking insEvento as an example: "evento!" sets soLeitura and leaves the table name "evento",
    // whose writes are then blocked. The call must leave a text starting with "Erro ao inserir
    // dados na tabela evento.\nDetalhes: " and holding "bloqueado" after it, and since metodo is
    // null the log must contain no "erro=".
    void falhaRelatadaERegistrada()
    {
        QFETCH(int, indice);
        const Caso &caso = casos()[size_t(indice)];

        // Created anew for each row. The inserts below need all their tables in place, so a table
        // dropped for one row must not still be missing in the next.
        dados bd(nullptr);
        // Rows the writes would touch, so that a blocked write really runs.
        bd.insVeiculo(semente::veiculo(1, 1, QStringLiteral("P")));
        // The values 1 and "c" are repeated in the remOcorrencia and atuOcorrencia rows; change
        // them together, or those writes may find nothing to be refused.
        bd.insOcorrencia(semente::ocorrencia(1, 1, QStringLiteral("c"), 0));
        bd.insRelatorioPosicoes(dadosRelatorioPosicoes());
        bd.insEvento(dadosEvento(1, QString(), QString(), QString(), 2, QString()));
        // Does two jobs: it proves that the inserts above worked, and it empties the error text so
        // that what is read later belongs to the operation alone.
        QCOMPARE(bd.getErro(), QString());

        QString tabela = QString::fromLatin1(caso.quebra);
        // Must be read before the mark is stripped on the next line; "ocorrencia!" gives true here
        // and then becomes "ocorrencia", the real table name.
        const bool soLeitura = tabela.endsWith(QLatin1Char('!'));
        tabela.remove(QLatin1Char('!'));
        // A table marked "!" keeps its reads and refuses its writes; any other is dropped.
        QVERIFY(soLeitura ? falhas::bloquearEscritas(bd, tabela) : falhas::derrubar(bd, {tabela}));

        // Created after the inserts and the breakage, right before the operation, so that the
        // check for no "erro=" concerns the operation and not the preparation.
        CapturaLog log;
        // The operation runs here, inside the macro. QVERIFY leaves the slot when it fails, so a
        // wrong answer ends the row before its message and log are looked at.
        QVERIFY(caso.respostaVazia(bd));

        const QString mensagem = QString::fromUtf8(caso.mensagem);
        // Kept in a local because a second call would return an empty string, and the text is
        // needed for several checks and for their failure output.
        const QString erro = bd.getErro();
        QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
        // Everything after the prefix: the SQL reason, plus any further messages the same call
        // appended, as when a lookup and a write both fail.
        const QString detalhes = erro.mid(mensagem.size());
        // Ties the failure to the breakage made above. "no such table" is SQLite's wording for a
        // dropped table and "bloqueado" is the one expected from a blocked write, so an error of
        // another kind, such as a parameter mismatch, does not pass.
        QVERIFY2(detalhes.contains(soLeitura ? QStringLiteral("bloqueado")
                                             : QStringLiteral("no such table")),
                 qPrintable(erro));
        // The if and else can go without braces because QVERIFY2 expands to a single do-while
        // statement.
        if (caso.metodo)
            QVERIFY2(log.temErro(caso.metodo, mensagem, caso.espacoDuplo), qPrintable(log.texto()));
        else
            QVERIFY2(!log.texto().contains(QStringLiteral("erro=")), qPrintable(log.texto()));
    }

    // The update or insert of a rule first looks the rule up; both failures are told.
    void insEventoRelataAConsultaEAGravacao()
    {
        dados bd(nullptr);
        // Dropped, not write-blocked, so that the lookup fails as well as the write.
        QVERIFY(falhas::derrubar(bd, {QStringLiteral("evento")}));
        bd.insEvento(dadosEvento(1, QString(), QString(), QString(), 1, QString()));
        const QString erro = bd.getErro();
        // Checking the start for the lookup and only the presence of the insert message also fixes
        // their order: the lookup's failure comes first and does not stop the write from being
        // tried.
        QVERIFY(
            erro.startsWith(QStringLiteral("Erro ao obter dados da tabela evento.\nDetalhes: ")));
        QVERIFY(
            erro.contains(QStringLiteral("Erro ao inserir dados na tabela evento.\nDetalhes: ")));
    }

    // Messages accumulate until taken, and each log line carries all of them.
    void errosSeAcumulam()
    {
        dados bd(nullptr);
        QVERIFY(falhas::derrubar(bd, {QStringLiteral("veiculo_posicao")}));
        CapturaLog log;
        // getErro() must not be called between this read and the next, since that would take the
        // first message and leave only one to count.
        bd.getVeiculo_posicao(1);
        bd.getVeiculosProximos();
        const QString erro = bd.getErro();
        // Both methods use the same wording, so two failures show as two occurrences of one
        // prefix.
        QCOMPARE(erro.count(
                     QStringLiteral("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: ")),
                 2);
        // The expected layout is message, reason, message, reason. The first SQL reason must come
        // before the start of the last message, which shows that each reason stays next to its own
        // message and is not gathered at the end.
        QVERIFY(erro.indexOf(QStringLiteral("no such table"))
                < erro.lastIndexOf(QStringLiteral("Erro ao")));
        QVERIFY(log.temErro("dados::getVeiculosProximos",
                            QStringLiteral("Erro ao obter dados da tabela veiculo_posicao.")));
        // The text was taken a few lines up and nothing has failed since, so a second call has to
        // return an empty string.
        QCOMPARE(bd.getErro(), QString());
    }
};

// The class carries Q_OBJECT but is defined in a .cpp, so the moc output has to be included below,
// once the class is complete; without it the meta-object code would be missing at link time.
VELTO_REGISTRAR_TESTE(TesteFalhasLeituras)
#include "tst_falhasleituras.moc"
