/*
 * Exercises, through its widgets, a row that edits one element written as four space-separated
 * fields: code, letter, state and obligation. init() builds a new session and catalogue before
 * each test, linha() makes a row on that session's configuration, and escolher() picks a code,
 * after which the test reads the widgets or texto(). Stored text enters through carregar() and is
 * read back from texto(). Text the row does not offer is ignored, or held and returned unchanged
 * if setManterNaoOferecidos(true) was called first. The context number given to linha() changes
 * the wording, the obligation combo and the removal signal.
 */
#include "suporte/executor.h"

#include "alertas/catalogoteste.h"
#include "alertas/sframeeventoitemacaoqzt.h"
#include "sessao/sessaocomloja.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_linhaacaoqzt {

namespace {
constexpr uint16_t VALIDADE = 800;    // G
constexpr uint16_t TEMPERATURA = 801; // R
constexpr uint16_t SAIDA_S = 802;     // S
constexpr uint16_t VERIFICAR = 541;   // E
constexpr uint16_t MENSAGEM = 803;    // M, of no keypad
// Soft hyphen, normally invisible on screen. QCOMPARE compares every character, so the expected
// labels must carry it at the same place, as in "mí" + SH + "nima".
const QString SH = QStringLiteral("\u00ad");
} // namespace

// The rows of an embedded action of the KRV410 line: analysis items and actuations, their
// wording and their four-field form.
class TstLinhaAcaoQzt : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessaoComLoja> m_sessao;

    // The caller owns the row, which has no Qt parent and receives the address of m_sessao->conf.
    // Tests keep it in a local variable, so it is destroyed before cleanup() ends the session. A
    // code missing from the list below cannot be picked by escolher().
    std::unique_ptr<sFrameEventoItemAcaoQzt> linha(int contexto)
    {
        auto item
            = std::make_unique<sFrameEventoItemAcaoQzt>(nullptr, &m_sessao->conf, contexto, 3);
        for (const uint16_t codigo : {catalogo::IGNICAO, VALIDADE, TEMPERATURA, SAIDA_S, VERIFICAR,
                                      MENSAGEM, catalogo::VELOCIDADE}) {
            // The code is stored as a string because escolher() searches the item data with
            // QString::number().
            item->cboEvento->addItem(m_sessao->conf.getAtuador(codigo).getDescricao(),
                                     QString::number(codigo));
        }
        // A real entry with data "-1", so a stored text starting with -1 does find a match in the
        // combo.
        item->cboEvento->addItem(QStringLiteral("Nenhuma"), QStringLiteral("-1"));
        return item;
    }

    static QStringList textos(const QComboBox *combo)
    {
        QStringList t;
        for (int i = 0; i < combo->count(); ++i)
            t << combo->itemText(i);
        return t;
    }

    // setCurrentIndex() called from code does not emit activated(), so the handler is called by
    // hand to refresh the other widgets. A code that is not in the combo gives index -1.
    static void escolher(sFrameEventoItemAcaoQzt *item, uint16_t codigo)
    {
        const int i = item->cboEvento->findData(QString::number(codigo));
        item->cboEvento->setCurrentIndex(i);
        item->cboEventoAtivado(i);
    }

private slots:
    void init()
    {
        m_sessao = std::make_unique<SessaoComLoja>();
        preencherCatalogo(m_sessao->conf);
        inserirEntradasQzt(m_sessao->conf, {{VALIDADE, "Validade", 'G'},
                                            {TEMPERATURA, "Temperatura", 'R'},
                                            {SAIDA_S, "Sirene", 'S'},
                                            {VERIFICAR, "Verificação", 'E'},
                                            {MENSAGEM, "Mensagem solta", 'M'}});
    }

    // The configuration lives inside the session, so finalizarBd() has to come before reset().
    void cleanup()
    {
        m_sessao->conf.finalizarBd();
        m_sessao.reset();
    }

    void palavrasPorContexto()
    {
        auto item = linha(0);
        escolher(item.get(), catalogo::IGNICAO);
        QCOMPARE(textos(item->cboParametro1),
                 (QStringList{"Desativar", "Ativar", "Inverter estado"}));
        // Never visible in these rows, still written.
        QVERIFY(!item->getCboObrigatorio()->isVisibleTo(item.get()));
        QCOMPARE(item->getCboObrigatorio()->currentText(), QStringLiteral("Obrigatório"));
        // For letter E the index is the state itself: index 2 gives the 2 of "501 E 2 1". The
        // final 1 is the obligation, still at "Obrigatório".
        item->cboParametro1->setCurrentIndex(2);
        QCOMPARE(item->texto(), QStringLiteral("501 E 2 1"));
        // Same letter E as the ignition but other words, so the letter alone does not decide the
        // list.
        escolher(item.get(), VERIFICAR);
        QCOMPARE(textos(item->cboParametro1), (QStringList{"Não verificar", "Verificar"}));
        escolher(item.get(), MENSAGEM);
        QCOMPARE(item->cboParametro1->count(), 0);
        escolher(item.get(), TEMPERATURA);
        QCOMPARE(item->cboParametro1->itemText(0),
                 QStringLiteral("Abaixo da temp. mí") + SH + QStringLiteral("nima"));
        QCOMPARE(item->cboParametro1->count(), 3);

        // Context 8 words the same ignition entry differently from context 0, and its list has a
        // third, blank entry.
        auto atuacao = linha(8);
        escolher(atuacao.get(), SAIDA_S);
        QCOMPARE(textos(atuacao->cboParametro1), (QStringList{"Desligado", "Ligado"}));
        escolher(atuacao.get(), catalogo::IGNICAO);
        QCOMPARE(textos(atuacao->cboParametro1), (QStringList{"Desinibir", "Inibir", ""}));
        atuacao->getCboObrigatorio()->setCurrentIndex(0);
        atuacao->cboParametro1->setCurrentIndex(1);
        QCOMPARE(atuacao->texto(), QStringLiteral("501 E 1 1"));

        auto obrigatoria = linha(2);
        escolher(obrigatoria.get(), catalogo::IGNICAO);
        QVERIFY(obrigatoria->getCboObrigatorio()->isVisibleTo(obrigatoria.get()));
    }

    // Columns are the text loaded, the two combo texts expected, and the text written back. "800 G
    // 3 0" shows "Violação" and returns unchanged.
    void carregaEstadoEObrigatoriedade_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("obrigatorio");
        QTest::addColumn<QString>("devolvido");
        QTest::newRow("validade de 1") << "800 G 3 0"
                                       << "Violação"
                                       << "Não obrigatório"
                                       << "800 G 3 0";
        QTest::newRow("inverter") << "501 E 2 1"
                                  << "Inverter estado"
                                  << "Obrigatório"
                                  << "501 E 2 1";
        QTest::newRow("temperatura")
            << "801 R 2 1" << QStringLiteral("Entre o mí") + SH + QStringLiteral("nimo e o máximo")
            << "Obrigatório"
            << "801 R 2 1";
        // Eight fields hold two elements; the row takes the first four and writes only those back.
        QTest::newRow("oito campos") << "800 G 1 0 501 E 1 1"
                                     << "Válido"
                                     << "Não obrigatório"
                                     << "800 G 1 0";
    }

    void carregaEstadoEObrigatoriedade()
    {
        QFETCH(QString, texto);
        auto item = linha(0);
        // Starts on another code, so a carregar() that did nothing would fail the checks.
        escolher(item.get(), catalogo::VELOCIDADE);
        item->carregar(texto);
        QTEST(item->cboParametro1->currentText(), "estado");
        QTEST(item->getCboObrigatorio()->currentText(), "obrigatorio");
        QTEST(item->texto(), "devolvido");
    }

    // Three or five fields are refused, while four and eight load in the test above. The last row
    // has four fields and a code present in the combo, yet "-1" is not loaded either.
    void textoMalFormadoNaoMuda_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("tres campos") << "800 G 3";
        QTest::newRow("cinco campos") << "800 G 3 0 1";
        QTest::newRow("codigo ausente") << "999 G 3 0";
        QTest::newRow("nenhuma") << "-1 E 0 1";
    }

    void textoMalFormadoNaoMuda()
    {
        QFETCH(QString, texto);
        auto item = linha(0);
        escolher(item.get(), catalogo::VELOCIDADE);
        // A typed value shows that a refused text leaves the whole row alone, not just the
        // selected code.
        item->txtValor->setText(QStringLiteral("80"));
        item->carregar(texto);
        QCOMPARE(item->cboEvento->currentData().toString(), QStringLiteral("502"));
        QCOMPARE(item->txtValor->text(), QStringLiteral("80"));
    }

    // With its owner asking for it, a row keeps a stored element it does not offer, marked,
    // and writes it back as it came.
    void naoOferecidoMantido_data()
    {
        QTest::addColumn<int>("contexto");
        QTest::addColumn<QString>("texto");
        QTest::newRow("código ausente") << 0 << "999 G 3 0";
        // Three states counted from 1 make 1 to 3 the valid range for letter G, so both 4 and 0
        // fall outside it.
        QTest::newRow("estado além da lista") << 0 << "800 G 4 0";
        QTest::newRow("estado 0 contado de 1") << 0 << "800 G 0 1";
        QTest::newRow("obrigatoriedade além da lista") << 0 << "501 E 1 2";
        QTest::newRow("letra de outro tipo") << 0 << "800 E 1 0";
        // In an actuation the obligation 0 is itself not offered, though context 0 loads it
        // normally.
        QTest::newRow("atuação não obrigatória") << 8 << "802 S 1 0";
        QTest::newRow("atuação além da lista") << 8 << "802 S 2 1";
    }

    void naoOferecidoMantido()
    {
        QFETCH(int, contexto);
        QFETCH(QString, texto);
        auto item = linha(contexto);
        // Must precede carregar(): without it "999 G 3 0" is ignored, as textoMalFormadoNaoMuda()
        // shows.
        item->setManterNaoOferecidos(true);
        escolher(item.get(), catalogo::VELOCIDADE);
        item->carregar(texto);
        QVERIFY(item->guardado());
        QVERIFY(item->cboEvento->currentText().endsWith(
            QStringLiteral("(não oferecido aqui: mantido como está)")));
        QVERIFY(!item->cboParametro1->isVisibleTo(item.get()));
        QCOMPARE(item->texto(), texto);
        // Another choice is written as the row shows it.
        escolher(item.get(), VALIDADE);
        // Letter G counts from 1, so index 1 is written as 2. The fourth field is left out of the
        // comparison below.
        item->cboParametro1->setCurrentIndex(1);
        QVERIFY(!item->guardado());
        QCOMPARE(item->texto().section(QLatin1Char(' '), 0, 2), QStringLiteral("800 G 2"));
    }

    // Each removal button reports through the signal of its context: 0 through removerItemEvento,
    // 8 through removerItemAcao, and 9 through neither.
    void remocaoPorContexto()
    {
        auto condicao = linha(0);
        auto atuacao = linha(8);
        auto outro = linha(9);
        QSignalSpy c(condicao.get(), &sFrameEventoItemAcaoQzt::removerItemEvento);
        QSignalSpy a(atuacao.get(), &sFrameEventoItemAcaoQzt::removerItemAcao);
        QSignalSpy o1(outro.get(), &sFrameEventoItemAcaoQzt::removerItemEvento);
        QSignalSpy o2(outro.get(), &sFrameEventoItemAcaoQzt::removerItemAcao);
        condicao->btnRem->click();
        atuacao->btnRem->click();
        outro->btnRem->click();
        QCOMPARE(c.count(), 1);
        QCOMPARE(a.count(), 1);
        QCOMPARE(o1.count() + o2.count(), 0);
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included at the end,
// outside the namespace.
VELTO_REGISTRAR_TESTE(TstLinhaAcaoQzt)

} // namespace tst_linhaacaoqzt

#include "tst_linhaacaoqzt.moc"
