/*
 * Checks how the dados store keeps KB70 macros, their fields, the named macro sequences and the
 * current macros. Macros and fields live in two tables joined by the macro's id, and reading a
 * macro fetches its row first and its fields after it. Id 0 marks a record that was not found, so
 * tests look at the id as well as the error text. The failure test is one long scenario in which
 * tables are dropped step by step, and its steps depend on the ones before them.
 */
#include "dados/auxiliardados.h"
#include "dados/falhasdados.h"
#include "dados/testeloja.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include <QTest>

namespace {
// The fields of a macro as (id, macro, type, function, column, mandatory).
QList<QList<uint32_t>> campos(const dadosMacroKb70 &macro)
{
    // Plain numbers let QCOMPARE check the fields and their order in one go; the second number is
    // the id of the owning macro.
    QList<QList<uint32_t>> lista;
    for (const dadosMacroKb70Campo &campo : macro.getCampos())
        lista.append({campo.getDttdoid(), campo.getMttdoid(), campo.getTipo(), campo.getFuncao(),
                      campo.getColuna(), campo.getObrigatorio()});
    return lista;
}
} // namespace

// KB70 macros with their fields, the initial macro, macro sequences and current macros.
class TesteMacrosKb70 : public TesteLoja
{
    Q_OBJECT

private slots:
    void registrosPadraoZerados();
    void macroMesmoIdSubstitui();
    void camposNaOrdemDeInsercao();
    void macroAusenteNaoBuscaCampos();
    void macroInicial();
    void tipoDaMacro();
    void listaSemCabecalho();
    void remCamposELimpar();
    void sequencias();
    void macrosAtuais();
    void textosGuardadosSemMudanca();
    void falhas();
};

// Later tests take a default record as the sign that nothing was found, which works because a
// default id is 0. Nothing here touches the store.
void TesteMacrosKb70::registrosPadraoZerados()
{
    const dadosMacroKb70 macro;
    QCOMPARE(macro.getMttdoid(), 0u);
    QCOMPARE(macro.getInicial(), uint8_t(0));
    QVERIFY(macro.getNome().isEmpty() && macro.getConteudo().isEmpty() && macro.getMacro().isEmpty()
            && macro.getCampos().isEmpty());
    const dadosLayoutKb70 layout;
    QCOMPARE(layout.getLttdoid(), 0u);
    QCOMPARE(layout.getTravado(), uint8_t(0));
    QVERIFY(layout.getNome().isEmpty() && layout.getMenus().isEmpty());
}

// A second insert with the same id replaces the whole row instead of adding one or failing. The -3
// shows that the driving-time type keeps its sign.
void TesteMacrosKb70::macroMesmoIdSubstitui()
{
    m_bd->insMacroKb70(4, QStringLiteral("Antiga"), QStringLiteral("c"), QStringLiteral("m"), 0, 1,
                       2);
    m_bd->insMacroKb70(4, QStringLiteral("Nova"), QStringLiteral("c2"), QStringLiteral("m2"), 1, -3,
                       9);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select * from macro_teclado_kb70")),
             (QList<QVariantList>{{4, "Nova", "c2", "m2", 1, -3, 9}}));
}

// Fields come back by their own id, which the store hands out in insertion order, and identical
// fields are not merged: the repeated (900, 3, 1, 1) returns as ids 1 and 3. The values 65535 and
// 255 are the largest that fit 16 and 8 bits and must come back whole. The field added to macro 5
// must stay out of the result.
void TesteMacrosKb70::camposNaOrdemDeInsercao()
{
    m_bd->insMacroKb70(4, QStringLiteral("M"), QStringLiteral("c"), QStringLiteral("m"), 255, 0, 0);
    m_bd->insMacroKb70Campo(4, 900, 3, 1, 1);
    m_bd->insMacroKb70Campo(4, 65535, 255, 65535, 0);
    m_bd->insMacroKb70Campo(4, 900, 3, 1, 1);
    m_bd->insMacroKb70Campo(5, 1, 1, 1, 1);
    QCOMPARE(m_bd->getErro(), QString());

    const dadosMacroKb70 macro = m_bd->getMacroKb70(4);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(macro.getMttdoid(), 4u);
    QCOMPARE(macro.getNome(), QStringLiteral("M"));
    QCOMPARE(macro.getInicial(), uint8_t(255));
    QCOMPARE(campos(macro),
             (QList<QList<uint32_t>>{
                 {1, 4, 900, 3, 1, 1}, {2, 4, 65535, 255, 65535, 0}, {3, 4, 900, 3, 1, 1}}));
}

// A field can be stored for a macro that has no row. Reading that macro gives the default record
// and no error, and the stray field is not attached to it.
void TesteMacrosKb70::macroAusenteNaoBuscaCampos()
{
    m_bd->insMacroKb70Campo(4, 1, 1, 1, 1);
    const dadosMacroKb70 macro = m_bd->getMacroKb70(4);
    QCOMPARE(macro.getMttdoid(), 0u);
    QVERIFY(macro.getCampos().isEmpty());
    QCOMPARE(m_bd->getErro(), QString());
}

// The fifth argument of insMacroKb70 marks the initial macro. Macro 4 has 0 there, so no initial
// macro is found at first; macro 7 has 1 and must come back complete with its field.
void TesteMacrosKb70::macroInicial()
{
    m_bd->insMacroKb70(4, QStringLiteral("Quatro"), QString(), QString(), 0, 0, 0);
    {
        // The inner block ends the capture before the second half, which does read a macro by id.
        CapturaLog captura;
        const dadosMacroKb70 nenhuma = m_bd->getMacroKb70Inicial();
        QCOMPARE(nenhuma.getMttdoid(), 0u);
        QVERIFY(nenhuma.getNome().isEmpty() && nenhuma.getCampos().isEmpty());
        // The one-macro read is not reached.
        QVERIFY(!captura.conteudo().contains("mttdoid = "));
    }

    m_bd->insMacroKb70(7, QStringLiteral("Sete"), QString(), QString(), 1, 0, 0);
    m_bd->insMacroKb70Campo(7, 2, 3, 4, 1);
    const dadosMacroKb70 inicial = m_bd->getMacroKb70Inicial();
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(inicial.getMttdoid(), 7u);
    QCOMPARE(inicial.getNome(), QStringLiteral("Sete"));
    QCOMPARE(campos(inicial), (QList<QList<uint32_t>>{{1, 7, 2, 3, 4, 1}}));
}

// An unknown macro gives type 0 with no error, so the result alone does not tell it from a macro
// whose type is 0.
void TesteMacrosKb70::tipoDaMacro()
{
    m_bd->insMacroKb70(4, QStringLiteral("M"), QString(), QString(), 0, 12, 0);
    QCOMPARE(m_bd->getTipoMacroKb70(4), 12);
    QCOMPARE(m_bd->getTipoMacroKb70(5), 0);
    QCOMPARE(m_bd->getErro(), QString());
}

// Unlike getLogins, this list has no header row, so an empty table gives an empty list. The stored
// 12 is left out and the row ends with 8, the last argument of the insert.
void TesteMacrosKb70::listaSemCabecalho()
{
    QCOMPARE(m_bd->getMacroKb70(), QList<QStringList>());
    m_bd->insMacroKb70(4, QStringLiteral("M"), QStringLiteral("c"), QStringLiteral("m"), 1, 12, 8);
    // The driving-time type is not part of the row.
    QCOMPARE(m_bd->getMacroKb70(), (QList<QStringList>{{"4", "M", "c", "m", "1", "8"}}));
    QCOMPARE(m_bd->getErro(), QString());
}

// Removing fields goes by macro id, so the field of macro 5 stays, although macro 5 has no row.
// The full clear then empties both tables, stray fields included.
void TesteMacrosKb70::remCamposELimpar()
{
    m_bd->insMacroKb70(4, QStringLiteral("M"), QString(), QString(), 0, 0, 0);
    m_bd->insMacroKb70Campo(4, 1, 1, 1, 1);
    m_bd->insMacroKb70Campo(5, 1, 1, 1, 1);
    m_bd->remMacroKb70Campos(4);
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select dttdmttdoid from "
                                                    "detalhe_macro_teclado_kb70")),
             (QList<QVariantList>{{5}}));
    m_bd->limparMacroKb70();
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("detalhe_macro_teclado_kb70")), 0);
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("macro_teclado_kb70")), 0);
}

// The sequences are inserted as 2, 1, 3 and must be listed by name, giving the ids 3, 1, 2.
// Looking up an unknown id returns an empty name without an error.
void TesteMacrosKb70::sequencias()
{
    m_bd->insSequenciaMacroKb70(2, QStringLiteral("Rota norte"));
    m_bd->insSequenciaMacroKb70(1, QStringLiteral("Entrega"));
    m_bd->insSequenciaMacroKb70(3, QStringLiteral("Coleta"));
    QList<QPair<uint32_t, QString>> lidas;
    for (const dadosSequenciaMacroKb70 &sequencia : m_bd->getSequenciaMacroKb70())
        lidas.append({sequencia.getSqmoid(), sequencia.getNome()});
    QCOMPARE(lidas,
             (QList<QPair<uint32_t, QString>>{{3, "Coleta"}, {1, "Entrega"}, {2, "Rota norte"}}));
    QCOMPARE(m_bd->getSeqnomeBySqmoid(1), QStringLiteral("Entrega"));
    QCOMPARE(m_bd->getSeqnomeBySqmoid(9), QString());
    QCOMPARE(m_bd->getErro(), QString());

    m_bd->limparSequenciaMacroKb70();
    QCOMPARE(m_bd->getSequenciaMacroKb70().size(), 0);
}

// The return value says whether a current macro exists, and the name is written only when it does,
// so a caller's earlier value survives a lookup that finds nothing. A second insert for id 3
// replaces the first, which leaves one row.
void TesteMacrosKb70::macrosAtuais()
{
    QString nome = QStringLiteral("inalterado");
    QVERIFY(!m_bd->getMacroKb70Atual(3, nome));
    QCOMPARE(nome, QStringLiteral("inalterado"));

    m_bd->insMacroKb70Atual(3, QStringLiteral("Primeiro"));
    m_bd->insMacroKb70Atual(3, QStringLiteral("Segundo"));
    QVERIFY(m_bd->getMacroKb70Atual(3, nome));
    QCOMPARE(nome, QStringLiteral("Segundo"));
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("macro_teclado_kb70_atual")), 1);
    QCOMPARE(m_bd->getErro(), QString());
}

// Besides quotes and a comment marker, the text ":mttdoid" is stored because it looks like a named
// placeholder of a Qt SQL query; it has to be kept as ordinary text.
void TesteMacrosKb70::textosGuardadosSemMudanca()
{
    const QString hostil = QStringLiteral("a', 'b'); delete from macro_teclado_kb70; --");
    m_bd->insMacroKb70(4, hostil, QStringLiteral("'"), QStringLiteral(":mttdoid"), 0, 0, 0);
    m_bd->insSequenciaMacroKb70(1, hostil);
    m_bd->insMacroKb70Atual(1, hostil);
    QCOMPARE(m_bd->getErro(), QString());
    const dadosMacroKb70 macro = m_bd->getMacroKb70(4);
    QCOMPARE(macro.getNome(), hostil);
    QCOMPARE(macro.getConteudo(), QStringLiteral("'"));
    QCOMPARE(macro.getMacro(), QStringLiteral(":mttdoid"));
    QCOMPARE(m_bd->getSeqnomeBySqmoid(1), hostil);
    QString nome;
    QVERIFY(m_bd->getMacroKb70Atual(1, nome));
    QCOMPARE(nome, hostil);
}

// The steps share one store and the dropped tables stay dropped, so moving a step changes what
// later ones report. The expected lists hold just the messages raised since the previous getErro,
// in call order.
void TesteMacrosKb70::falhas()
{
    const QString lerMacros
        = QStringLiteral("Erro ao obter dados da tabela macro_teclado_kb70.\nDetalhes: ");

    // The macro is returned without fields when only the fields cannot be read.
    m_bd->insMacroKb70(4, QStringLiteral("M"), QString(), QString(), 0, 0, 0);
    // Macro 4 is inserted first because, as the test for an absent macro shows, fields come into
    // play only once the macro's row is found.
    QVERIFY(falhas::derrubar(*m_bd, {QStringLiteral("detalhe_macro_teclado_kb70")}));
    {
        CapturaLog captura;
        const dadosMacroKb70 macro = m_bd->getMacroKb70(4);
        QCOMPARE(macro.getNome(), QStringLiteral("M"));
        QVERIFY(macro.getCampos().isEmpty());
        QVERIFY(captura.conteudo().contains(
            CapturaLog::linha("dados::getMacroKb70", " erro=Erro ao obter")));
    }
    QString erro = m_bd->getErro();
    QVERIFY2(falhas::mensagens(erro, {"Erro ao obter dados da tabela "
                                      "detalhe_macro_teclado_kb70.\nDetalhes: "}),
             qPrintable(erro));

    // Both deletes run and report, the fields' first.
    QVERIFY(falhas::derrubar(*m_bd, {QStringLiteral("macro_teclado_kb70")}));
    // The field table is still gone from the step above, so both deletes fail. Two messages show
    // that the first failure does not stop the second delete.
    m_bd->limparMacroKb70();
    erro = m_bd->getErro();
    QVERIFY2(falhas::mensagens(
                 erro, {"Não foi possível excluir de detalhe_macro_teclado_kb70.\nDetalhes: ",
                        "Não foi possível excluir de macro_teclado_kb70.\nDetalhes: "}),
             qPrintable(erro));

    // Three reads with three different empty answers: id 0, type 0 and an empty list. Their
    // messages must follow in this order, the type lookup naming its column.
    QCOMPARE(m_bd->getMacroKb70Inicial().getMttdoid(), 0u);
    QCOMPARE(m_bd->getTipoMacroKb70(4), 0);
    QCOMPARE(m_bd->getMacroKb70(), QList<QStringList>());
    erro = m_bd->getErro();
    QVERIFY2(falhas::mensagens(erro, {lerMacros,
                                      "Erro ao obter mttdtmttoid da tabela "
                                      "macro_teclado_kb70.\nDetalhes: ",
                                      lerMacros}),
             qPrintable(erro));

    // One call is expected to report the same message twice, since replacing a row by its id takes
    // more than one statement and the first failure does not end the call.
    m_bd->insMacroKb70(4, QStringLiteral("M"), QString(), QString(), 0, 0, 0);
    erro = m_bd->getErro();
    const QString inserir
        = QStringLiteral("Erro ao inserir dados na tabela macro_teclado_kb70.\nDetalhes: ");
    QVERIFY2(falhas::mensagens(erro, {inserir, inserir}), qPrintable(erro));

    QVERIFY(falhas::derrubar(*m_bd, {QStringLiteral("sequenciamento_macros"),
                                     QStringLiteral("macro_teclado_kb70_atual")}));
    {
        CapturaLog captura;
        m_bd->limparSequenciaMacroKb70();
        // This log line has spaces around the equals sign, unlike the one checked for
        // getMacroKb70.
        QVERIFY(captura.conteudo().contains(
            CapturaLog::linha("dados::limparSequenciaMacroKb70", "erro = Erro ao limpar")));
    }
    QCOMPARE(m_bd->getSeqnomeBySqmoid(1), QString());
    QString nome = QStringLiteral("inalterado");
    // A failed read behaves like a lookup that finds nothing: it returns false and leaves the name
    // alone. The error text is what tells the two apart.
    QVERIFY(!m_bd->getMacroKb70Atual(1, nome));
    QCOMPARE(nome, QStringLiteral("inalterado"));
    m_bd->insMacroKb70Atual(1, QStringLiteral("x"));
    erro = m_bd->getErro();
    // Five messages from four calls: insMacroKb70Atual gives the last two, with different wording
    // for its two statements.
    QVERIFY2(falhas::mensagens(
                 erro, {"Erro ao limpar a tabela sequenciamento_macros.\nDetalhes: ",
                        "Erro ao obter dados da tabela sequenciamento_macros.\nDetalhes: ",
                        "Erro ao obter dados da tabela macro_teclado_kb70_atual.\nDetalhes: ",
                        "Erro ao inserir/apagar dados na tabela "
                        "macro_teclado_kb70_atual.\nDetalhes: ",
                        "Erro ao inserir dados na tabela macro_teclado_kb70_atual.\nDetalhes: "}),
             qPrintable(erro));
}

VELTO_REGISTRAR_TESTE(TesteMacrosKb70)
#include "tst_macroskb70.moc"
