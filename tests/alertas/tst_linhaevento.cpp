/*
 * Exercises a condition or action row whose content is stored as a triple: code, then two
 * parameters. init() prepares a session, a catalogue and a parent widget; linha() builds a row
 * under that parent, and escolher() also selects a code and runs its handler. Tests then go both
 * ways, from widgets to textoCondicao() or textoAcao(), and from a stored triple through
 * carregar() to the widgets and back to text. The parent owns the rows, so it has to be destroyed
 * before the session whose configuration they were given.
 */
#include "suporte/executor.h"

#include "alertas/catalogoteste.h"
#include "alertas/sframeeventoitem.h"
#include "sessao/sessaocomloja.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_linhaevento {

using namespace catalogo;

// One condition or action row: the widgets each catalogue entry gives, what a stored triple
// puts back, and the triple written from the widgets.
class TstLinhaEvento : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessaoComLoja> m_sessao;
    // Owns every row that linha() creates, which is why the tests hold plain pointers and delete
    // nothing.
    std::unique_ptr<QWidget> m_pai;

    // Refers into the current session, so it can be used only between the creation in init() and
    // the reset in cleanup().
    cliConf &conf() { return m_sessao->conf; }

    // A row of the context, its catalogue "Nenhuma", "Todos os sensores" and every test code.
    sFrameEventoItem *linha(int contexto)
    {
        // The new row belongs to m_pai and lives until cleanup(), so one test can hold several
        // rows at once.
        auto *item = new sFrameEventoItem(m_pai.get(), &conf(), contexto, 3);
        item->setFusoHorario(QStringLiteral("America/Sao_Paulo"));
        item->cboEvento->addItem(QStringLiteral("Nenhuma"), QStringLiteral("-1"));
        item->cboEvento->addItem(QStringLiteral("Todos os sensores"), QStringLiteral("0"));
        // Each catalogue entry holds the code at position 0 and the description at position 1. The
        // code becomes the item data, as a string, so findData() can match it.
        for (const QStringList &e : conf().getAtuadores(0, 1))
            item->cboEvento->addItem(e.value(1), e.value(0));
        return item;
    }

    // Selecting by code does not emit activated(), so the handler is called directly; it is what
    // fills the parameter widgets. With a code absent from the combo both calls receive -1.
    sFrameEventoItem *escolher(int contexto, uint16_t codigo)
    {
        sFrameEventoItem *item = linha(contexto);
        const int i = item->cboEvento->findData(QString::number(codigo));
        item->cboEvento->setCurrentIndex(i);
        item->cboEventoAtivado(i);
        return item;
    }

    static QStringList textos(const QComboBox *combo)
    {
        QStringList lista;
        for (int i = 0; i < combo->count(); ++i)
            lista << combo->itemText(i);
        return lista;
    }

    // The rows are never shown, so isVisible() would be false for all of them. isVisibleTo() tells
    // whether the widget would appear once its row did, which reflects what the row hid on
    // purpose.
    static bool visivel(const sFrameEventoItem *item, const QWidget *w)
    {
        return w->isVisibleTo(item);
    }

private slots:
    void init()
    {
        m_sessao = std::make_unique<SessaoComLoja>();
        // On a mismatch QCOMPARE leaves init() at once and Qt Test skips the test function, so no
        // row is built on a session that failed to open.
        QCOMPARE(m_sessao->erroCriacao, QString());
        preencherCatalogo(conf());
        m_pai = std::make_unique<QWidget>();
    }

    // Rows go first, with their parent, because they were given the address of the configuration.
    // Then the database is closed, while the session that contains the configuration still exists.
    void cleanup()
    {
        m_pai.reset();
        m_sessao->conf.finalizarBd();
        m_sessao.reset();
    }

    void nenhumaMostraSoUmaCaixaVazia()
    {
        sFrameEventoItem *item = escolher(1, 0);
        item->cboEvento->setCurrentIndex(0);
        item->cboEventoAtivado(0);
        QVERIFY(visivel(item, item->cboParametro1));
        QCOMPARE(item->cboParametro1->count(), 0);
        QVERIFY(!visivel(item, item->txtValor));
        QVERIFY(!visivel(item, item->cboParametro2));
        QCOMPARE(item->textoAcao(), QString());
    }

    // The words depend on both context and entry: the ignition reads "ATIVADO" in a condition and
    // "INIBIR" in an action. The int() casts are needed because a value of another type than the
    // declared column makes Qt Test abort.
    void ligaDesligaPorContexto_data()
    {
        QTest::addColumn<int>("contexto");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QStringList>("itens");
        QTest::newRow("condição E") << 0 << int(IGNICAO) << QStringList{"DESATIVADO", "ATIVADO"};
        QTest::newRow("ação E") << 1 << int(IGNICAO) << QStringList{"DESINIBIR", "INIBIR"};
        QTest::newRow("todos os sensores") << 8 << 0 << QStringList{"DESINIBIR", "INIBIR"};
        QTest::newRow("ação O") << 1 << int(SAIDA) << QStringList{"DESATIVAR", "ATIVAR"};
        QTest::newRow("cerca") << 0 << int(CERCA) << QStringList{"FORA", "DENTRO"};
    }

    void ligaDesligaPorContexto()
    {
        QFETCH(int, contexto);
        QFETCH(int, codigo);
        QFETCH(QStringList, itens);
        sFrameEventoItem *item = escolher(contexto, uint16_t(codigo));
        QCOMPARE(textos(item->cboParametro1), itens);
        item->cboParametro1->setCurrentIndex(1);
        // The letter comes from the data of the selected entry, so it is read after the index
        // changes. The test fixes the code and the final 1 for the second entry, not which letter
        // it is.
        const QString letra = item->cboParametro1->currentData().toString();
        QCOMPARE(item->textoCondicao(), QString::number(codigo) + " " + letra + " 1");
    }

    void comparacoes()
    {
        // The catalogue entry limits the operators: this one offers only ">", while speed offers
        // both.
        QCOMPARE(textos(escolher(0, SO_MAIOR)->cboParametro1), QStringList{">"});
        sFrameEventoItem *velocidade = escolher(0, VELOCIDADE);
        QCOMPARE(textos(velocidade->cboParametro1), (QStringList{">", "<"}));
        QVERIFY(visivel(velocidade, velocidade->txtValor));
        QVERIFY(!visivel(velocidade, velocidade->lblFusoHorario));
        // The operator shown is what is written, in a condition and in an action.
        velocidade->txtValor->setText(QStringLiteral("60"));
        QCOMPARE(velocidade->textoCondicao(), QStringLiteral("502 > 60"));
        QCOMPARE(velocidade->textoAcao(), QStringLiteral("502 > 60"));
        velocidade->cboParametro1->setCurrentIndex(1);
        QCOMPARE(velocidade->textoAcao(), QStringLiteral("502 < 60"));
        // Where the letter is asked for, both operators are written "<".
        for (int i : {0, 1}) {
            velocidade->cboParametro1->setCurrentIndex(i);
            QCOMPARE(velocidade->textoAcao(sFrameEventoItem::Operador::Letra),
                     QStringLiteral("502 < 60"));
        }
    }

    // Covers limits of the accepted values: a one-digit hour passes but "7:" is incomplete and
    // 24:00 is past the day; a negative number passes but a lone minus or an empty field does not.
    void valoresAceitos_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("7:05") << int(HORARIO) << "7:05" << true;
        QTest::newRow("23:59") << int(HORARIO) << "23:59" << true;
        QTest::newRow("24:00") << int(HORARIO) << "24:00" << false;
        QTest::newRow("7:") << int(HORARIO) << "7:" << false;
        QTest::newRow("vazio") << int(VELOCIDADE) << "" << false;
        QTest::newRow("menos") << int(VELOCIDADE) << "-" << false;
        QTest::newRow("negativo") << int(VELOCIDADE) << "-5" << true;
        QTest::newRow("513 ç") << int(TEXTO) << "ç" << false;
        QTest::newRow("514 ç") << int(TEXTO_2) << "maçã" << false;
        QTest::newRow("513 texto") << int(TEXTO) << "Ok? (sim) - a_b." << true;
        QTest::newRow("515 letras") << int(TEMPO_ENVIO) << "12a" << false;
    }

    void valoresAceitos()
    {
        QFETCH(int, codigo);
        QFETCH(QString, valor);
        QFETCH(bool, aceito);
        sFrameEventoItem *item = escolher(0, uint16_t(codigo));
        // setText() is not stopped by a validator as typing is, so refused values can be placed in
        // the field and judged by valorAceitavel().
        item->txtValor->setText(valor);
        QCOMPARE(item->valorAceitavel(), aceito);
    }

    void horarioMostraOFusoDaSessao()
    {
        sFrameEventoItem *item = escolher(0, HORARIO);
        QVERIFY(visivel(item, item->lblFusoHorario));
        // The offset is fixed in the expected text, while the zone name is looked up in the
        // session's configuration, so a different wording there does not break the test.
        QCOMPARE(item->lblFusoHorario->text(),
                 QStringLiteral("(UTC-03) ") + conf().getNomeFusoHorario(conf().getTimeZone()));
    }

    // The state combo is hidden but still filled and set to its second entry; hiding it must not
    // reset the selection.
    void sempreLigadoEscondeOEstado()
    {
        sFrameEventoItem *item = escolher(0, SEMPRE_LIGADO);
        QVERIFY(!visivel(item, item->cboParametro1));
        QCOMPARE(item->cboParametro1->currentIndex(), 1);
    }

    // Columns are context, stored triple, the expected texts of both combos and of the value
    // field, and the triple written back. Inside a field "^" stands for a space, because spaces
    // separate the fields: "Tudo^bem" is shown as "Tudo bem" and written with "^" again.
    void carregarTriplas_data()
    {
        QTest::addColumn<int>("contexto");
        QTest::addColumn<QString>("tripla");
        QTest::addColumn<QString>("param1");
        QTest::addColumn<QString>("param2");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("escrita");
        QTest::newRow("maior 60") << 0 << "502 > 60"
                                  << ">"
                                  << ""
                                  << "60"
                                  << "502 > 60";
        // Speed offers only ">" and "<", so "=" cannot be restored: the row shows its first
        // operator and an empty value. The written text then ends in a space, with nothing after
        // it.
        QTest::newRow("igual não volta") << 0 << "502 = 60"
                                         << ">"
                                         << ""
                                         << ""
                                         << "502 > ";
        QTest::newRow("área dentro") << 0 << "522 R Zona^Norte,17"
                                     << "Zona Norte"
                                     << "DENTRO"
                                     << ""
                                     << "522 R Zona^Norte,17";
        // The id decides, not the name: 18 finds "Zona Sul" although the triple says "Velho", and
        // writing replaces the old name with the current one.
        QTest::newRow("área pelo id, nome antigo") << 0 << "522 R Velho,18"
                                                   << "Zona Sul"
                                                   << "DENTRO"
                                                   << ""
                                                   << "522 R Zona^Sul,18";
        // Points put the id before the name, the reverse of areas, and the case of the letter
        // carries the side: "p" is outside and "P" is inside.
        QTest::newRow("ponto fora") << 0 << "523 p 21,Pátio"
                                    << "Pátio Leste"
                                    << "FORA"
                                    << ""
                                    << "523 p 21,Pátio^Leste";
        QTest::newRow("ponto dentro") << 0 << "523 P 17,Portaria"
                                      << "Portaria"
                                      << "DENTRO"
                                      << ""
                                      << "523 P 17,Portaria";
        QTest::newRow("mensagem") << 0 << "508 M Tudo^bem"
                                  << "Tudo bem"
                                  << ""
                                  << ""
                                  << "508 M Tudo^bem";
        // The combo shows "=" while the stored letter is I, so the operator's text and its written
        // form differ here.
        QTest::newRow("texto de duas palavras") << 0 << "513 I dois^nomes"
                                                << "="
                                                << ""
                                                << "dois nomes"
                                                << "513 I dois^nomes";
        // Fields after the third are accepted and dropped: "501 E 1 9 9" is written as "501 E 1".
        QTest::newRow("E ligado, campos a mais") << 0 << "501 E 1 9 9"
                                                 << "ATIVADO"
                                                 << ""
                                                 << ""
                                                 << "501 E 1";
        QTest::newRow("grupo 5") << 1 << "534 121 5"
                                 << "Noturno"
                                 << ""
                                 << ""
                                 << "534 121 5";
        // The third field 0 selects "Desembarcar" instead of an embedded action, whereas 40 in the
        // next row selects the action shown as "Aviso".
        QTest::newRow("desembarcar") << 1 << "536 84 0"
                                     << "Desembarcar"
                                     << ""
                                     << ""
                                     << "536 84 0";
        QTest::newRow("ação embarcada") << 1 << "536 84 40"
                                        << "Aviso"
                                        << ""
                                        << ""
                                        << "536 84 40";
        // The second field is the camera, where 5 means all of them, and the third tells whether
        // to send at once (1) or not (0).
        QTest::newRow("câmeras todas, sem envio") << 1 << "538 5 0"
                                                  << "Todas as câmeras"
                                                  << "Não enviar imediatamente"
                                                  << ""
                                                  << "538 5 0";
        QTest::newRow("câmera 3, com envio") << 1 << "538 3 1"
                                             << "Câmera 3"
                                             << "Enviar imediatamente"
                                             << ""
                                             << "538 3 1";
    }

    void carregarTriplas()
    {
        QFETCH(int, contexto);
        QFETCH(QString, tripla);
        QFETCH(QString, param1);
        QFETCH(QString, param2);
        QFETCH(QString, valor);
        QFETCH(QString, escrita);
        // Uses linha(), not escolher(), so no handler has run yet and carregar() has to set up the
        // widgets by itself.
        sFrameEventoItem *item = linha(contexto);
        item->carregar(tripla);
        QCOMPARE(item->cboEvento->currentData().toString(), tripla.section(' ', 0, 0));
        QCOMPARE(item->cboParametro1->currentText(), param1);
        // An empty param2 in the table means the second combo is not checked, not that it must be
        // empty.
        if (!param2.isEmpty())
            QCOMPARE(item->cboParametro2->currentText(), param2);
        QCOMPARE(item->txtValor->text(), valor);
        // Context 0 is the only condition in the table; the other rows use context 1 and are
        // written as actions.
        QCOMPARE(contexto == 0 ? item->textoCondicao() : item->textoAcao(), escrita);
    }

    // Covers two action contexts and a condition with an extra field, to show that neither the
    // context nor the number of fields changes the outcome.
    void codigo529VoltaAoPrimeiroItem_data()
    {
        QTest::addColumn<int>("contexto");
        QTest::addColumn<QString>("tripla");
        QTest::newRow("ação com valor") << 1 << "529 I 15";
        QTest::newRow("grupo de comandos") << 8 << "529 I 15";
        QTest::newRow("condição, campos a mais") << 0 << "529 < 60 9";
    }

    // 529 is never put back, whatever p1 and p2 hold: the row shows its first entry bare.
    void codigo529VoltaAoPrimeiroItem()
    {
        QFETCH(int, contexto);
        QFETCH(QString, tripla);
        // Starts with speed and a value of 80, so that the return to index 0 and the clearing of
        // the field are real changes.
        sFrameEventoItem *item = escolher(contexto, VELOCIDADE);
        item->txtValor->setText(QStringLiteral("80"));
        item->carregar(tripla);
        QCOMPARE(item->cboEvento->currentIndex(), 0);
        QCOMPARE(item->cboParametro1->count(), 0);
        QVERIFY(!visivel(item, item->txtValor));
        QCOMPARE(item->txtValor->text(), QString());
        if (contexto != 0)
            QCOMPARE(item->textoAcao(), QString());
    }

    // Two fields are too few and 999 is not in the combo, so the row stays on 502. This differs
    // from 529, which sends the row back to its first entry.
    void triplaCurtaOuDesconhecidaNaoMuda()
    {
        sFrameEventoItem *item = escolher(0, VELOCIDADE);
        item->carregar(QStringLiteral("501 E"));
        item->carregar(QStringLiteral("999 E 1"));
        QCOMPARE(item->cboEvento->currentData().toString(), QStringLiteral("502"));
    }

    void somenteLeituraEBotaoMenos()
    {
        // Context 7 is for reading only: the description moves to a label, and the combo and both
        // buttons are hidden.
        sFrameEventoItem *leitura = linha(7);
        leitura->carregar(QStringLiteral("501 E 1"));
        QVERIFY(!visivel(leitura, leitura->cboEvento));
        QVERIFY(!visivel(leitura, leitura->btnAdd));
        QVERIFY(!visivel(leitura, leitura->btnRem));
        QCOMPARE(leitura->lblEvento->text(), QStringLiteral("Ignição"));

        sFrameEventoItem *acao = linha(8);
        sFrameEventoItem *condicao = linha(0);
        QSignalSpy acoes(acao, &sFrameEventoItem::removerItemAcao);
        QSignalSpy condicoes(condicao, &sFrameEventoItem::removerItemEvento);
        acao->btnRem->click();
        condicao->btnRem->click();
        QCOMPARE(acoes.count(), 1);
        // The signal carries the row itself, so its receiver knows which one to remove. The cast
        // gives both sides of QCOMPARE the same type.
        QCOMPARE(acoes.at(0).at(0).value<QWidget *>(), static_cast<QWidget *>(acao));
        QCOMPARE(condicoes.count(), 1);
    }

    void macroPWX7()
    {
        // Layouts and details are inserted before the row is made and loaded. Layout 7 and the
        // first detail of layout 8 are there so that picking the first entry found would give a
        // wrong result.
        conf().inserirLayoutMacroPWX7(7, QStringLiteral("Frota^A"), QStringLiteral("op"));
        conf().inserirLayoutMacroPWX7(8, QStringLiteral("Frota B"), QStringLiteral("op"));
        conf().inserirDetalheMacroPWX7(8, 2, 3, QStringLiteral("Saída^pátio"));
        conf().inserirDetalheMacroPWX7(8, 4, 1, QStringLiteral("Chegada"));
        sFrameEventoItem *item = linha(0);
        // The third field joins three numbers with "&": 8 is the layout, while 4 and 1 match the
        // detail inserted as (8, 4, 1), hence "Frota B" and "Chegada".
        item->carregar(QStringLiteral("673 M 8&4&1"));
        QVERIFY(!visivel(item, item->cboParametro1));
        QCOMPARE(item->cboLayoutPWX7->currentText(), QStringLiteral("Frota B"));
        QCOMPARE(item->cboMacroPWX7->currentText(), QStringLiteral("Chegada"));
        QCOMPARE(item->textoCondicao(), QStringLiteral("673 M 8&4&1"));
    }
};

VELTO_REGISTRAR_TESTE(TstLinhaEvento)

} // namespace tst_linhaevento

#include "tst_linhaevento.moc"
