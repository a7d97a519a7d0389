/*
 * Exercises the alert register of another vehicle line from its widgets down to the packets
 * received by a simulated server. init() loads the server with two rules and a link, fills the
 * catalogue and wires a hidden window; a test then calls abrir(), changes rows and saves, deletes
 * or associates. Results are read in two places: from the window's signals, emitted during the
 * click, and from the packets, which arrive later and so need a wait first. Rules travel as text
 * in groups such as "501 E 1", and much of the code checks that this text survives being opened
 * and saved. The last tests deal with the wait during an association, which has to end by answer,
 * refusal or time-out.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "alertas/catalogoteste.h"
#include "alertas/clientealertas.h"
#include "alertas/frmcadeventokrv410.h"
#include "alertas/sframeeventoitemqzt.h"
#include "principal/frmmain_ligacoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace tst_cadeventokrv410 {

using namespace catalogo;

namespace {
// The type under which the session stores this line's rules. Tests that need a rule of another
// line insert it under type 1.
constexpr uint8_t TIPO_KRV410 = 2;
// 56, 57 and 58 all carry the letter "2" in the catalogue, yet just the first two are listed three
// times and written with a sensor number; the code decides here, not the letter.
constexpr uint16_t SENSOR_56 = 56;
constexpr uint16_t SENSOR_57 = 57;
constexpr uint16_t PRESSAO = 58; // 2, listed once
constexpr uint16_t TENSAO = 60;  // R
// The element offered only while the rule has a single condition. It is a text because the combo
// entries hold their codes as text.
const QString UNICA = QStringLiteral("510");
} // namespace

// The KRV410-line alert register against the simulated server: what it asks for on each
// reload, the rule text it writes and reads back, the single-condition entry and the wait
// while an association is applied.
class TstCadEventoKRV410 : public QObject, public ClienteAlertas
{
    Q_OBJECT

    std::unique_ptr<frmCadEventoKRV410> m_janela;

    template <typename T>
    T *filho(const char *nome)
    {
        return m_janela->findChild<T *>(QLatin1String(nome));
    }
    QListWidget *regras() { return filho<QListWidget>("lstwEventos"); }
    QPushButton *botao(const char *nome) { return filho<QPushButton>(nome); }
    // Reads the rows from the frame's layout, so their order is the one on screen. Items that are
    // not rows, or hold no widget, fail the cast and are passed over.
    QList<sFrameEventoItemQzt *> linhas(const char *frame)
    {
        QList<sFrameEventoItemQzt *> achadas;
        QLayout *layout = filho<QFrame>(frame)->layout();
        for (int i = 0; i < layout->count(); ++i)
            if (auto *l = qobject_cast<sFrameEventoItemQzt *>(layout->itemAt(i)->widget()))
                achadas.append(l);
        return achadas;
    }
    QList<sFrameEventoItemQzt *> condicoes() { return linhas("fraEventos"); }
    QList<sFrameEventoItemQzt *> acoes() { return linhas("fraAcoes"); }

    // Needed for the sensors: their three entries share one code, so a search by code would stop
    // at the first, and the text with its final number is what tells them apart.
    static void escolherTexto(sFrameEventoItemQzt *linha, const QString &texto)
    {
        const int i = linha->cboEvento->findText(texto);
        QVERIFY2(i >= 0, qPrintable(texto));
        linha->cboEvento->setCurrentIndex(i);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user.
        // Emitting it by hand lets the row react as it would to the operator.
        emit linha->cboEvento->activated(i);
    }
    static void escolher(sFrameEventoItemQzt *linha, uint16_t codigo)
    {
        const int i = linha->cboEvento->findData(QString::number(codigo));
        QVERIFY(i >= 0);
        linha->cboEvento->setCurrentIndex(i);
        emit linha->cboEvento->activated(i);
    }
    // Counts entries by code, which shows how often an element is listed: 3 for a sensor, 1 or 0
    // for the single-condition entry.
    static int entradas(const sFrameEventoItemQzt *linha, const QString &codigo)
    {
        int n = 0;
        for (int i = 0; i < linha->cboEvento->count(); ++i)
            n += linha->cboEvento->itemData(i).toString() == codigo ? 1 : 0;
        return n;
    }

    void abrir()
    {
        m_janela->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        // Rule 3 is of this line and linked to vehicle 1234; rule 4 is stored as "geral". The
        // window lists the first alone, while the session counts the second under both type 1 and
        // type 2, which explains the totals in the tests below.
        QVERIFY(m_servidor->comando(
            {{"cmd", "comandos"},
             {"limpar", true},
             {"regras",
              simuladorServidor::listaDeListas(
                  {QJsonArray{"KRV410", 3, "501 E 1", "509 O 1", "ana", "America/Sao_Paulo"},
                   QJsonArray{"geral", 4, "501 E 0", "509 O 0", "bia", "America/Sao_Paulo"}})},
             {"vinculos", simuladorServidor::listaDeListas({QJsonArray{3, 1234}})}}));
        conectarCliente();
        preencherCatalogo(*m_conf);
        // The letter decides how a row writes its element, so there is at least one entry for each
        // form the tests compare: state, comparison, camera, time, output, text and group.
        inserirEntradasQzt(*m_conf, {{IGNICAO, "Ignição", 'E'},
                                     {SAIDA, "Saída 1", 'O'},
                                     {SO_MAIOR, "Tempo parado", '<'},
                                     {CAMERA, "Câmera", 'i'},
                                     {SENSOR_56, "Sensor de nível", '2'},
                                     {SENSOR_57, "Sensor de carga", '2'},
                                     {PRESSAO, "Pressão", '2'},
                                     {TENSAO, "Tensão", 'R'},
                                     {TEMPO_ENVIO, "Tempo de envio", 'A'},
                                     {SIRENE, "Sirene", 'S'},
                                     {TEXTO, "Texto livre", 'I'},
                                     {GRUPO, "Grupo de comandos", 'y'}});
        m_conf->setPermVisualizacao(0x2);
        m_janela = std::make_unique<frmCadEventoKRV410>(nullptr, m_conf.get());
        ligacoes::pedidos(m_janela.get(), m_cliente.data());
        ligacoes::respostas(m_comandos.get(), m_janela.get());
        ligacoes::respostas(m_comandos.get(), m_conf.get());
    }

    void cleanup()
    {
        // QtTest runs this after a failed test as well, so the next init() starts without the old
        // window or connection.
        m_janela.reset();
        encerrarCliente();
    }

    void aberturaPedeTudoNaOrdem()
    {
        // Another line's rule and link are not this window's to drop.
        m_conf->insEvento(90, QStringLiteral("501 E 1"), QStringLiteral("509 O 1"),
                          QStringLiteral("ze"), 1, QStringLiteral("America/Sao_Paulo"));
        const int antes = recebidos();
        m_janela->show();
        // The window holds back until its load is done. Checking right after show() proves that it
        // does not appear half filled.
        QVERIFY(!m_janela->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        // The whole load sequence. After a save 219 comes ahead of 41, and after a deletion or an
        // association it is absent, so the three lists must not be merged into one.
        QCOMPARE(codigosDesde(antes), (QList<int>{153, 410, 41, 219, 129, 175, 151, 152}));
        QCOMPARE(m_janela->windowTitle(), QStringLiteral("Cadastro de Alertas - QZT"));
        QCOMPARE(regras()->count(), 1);
        QCOMPARE(regras()->currentItem()->data(Qt::UserRole).toUInt(), 3u);
        // Rule 90, inserted above, and the "geral" rule 4: a reload that cleared type 1 as well
        // would lose the first.
        QCOMPARE(m_conf->getEventos(1).size(), 2);
    }

    void gravacaoEscreveEReleRegra()
    {
        abrir();
        botao("btnAdicionar")->click();
        QCOMPARE(condicoes().size(), 1);
        sFrameEventoItemQzt *condicao = condicoes().at(0);
        for (const uint16_t codigo : {SENSOR_56, SENSOR_57})
            QCOMPARE(entradas(condicao, QString::number(codigo)), 3);
        // Picks the second of the three entries; its number ends the written condition, "56 >
        // 12.5|2", after the bar.
        escolherTexto(condicao, QStringLiteral("Sensor de nível 2"));
        condicao->cboParametro1->setCurrentIndex(condicao->cboParametro1->findText(">"));
        condicao->txtValor->setText(QStringLiteral("12.5"));
        sFrameEventoItemQzt *acao = acoes().at(0);
        escolher(acao, CAMERA);
        // Index 3 is the entry "Câmera 3", and it comes out as the third number of "538 i
        // 0,1,3,1,1,1".
        acao->cboParametro1->setCurrentIndex(3);
        acao->cboParametro2->setCurrentIndex(0);

        QSignalSpy inserir(m_janela.get(), &frmCadEventoKRV410::inserirEventoKRV410);
        // The links answer is the last of the reload, so once it has come all the codes compared
        // below have been received.
        QSignalSpy aceito(m_comandos.get(), &comandos::getAssociacaoEventoVeiculoKRV410Ok);
        const int antes = recebidos();
        botao("btnSalvar")->click();
        QCOMPARE(inserir.count(), 1);
        QCOMPARE(inserir.at(0).at(1).toString(), QStringLiteral("56 > 12.5|2"));
        QCOMPARE(inserir.at(0).at(2).toString(), QStringLiteral("538 i 0,1,3,1,1,1"));
        QVERIFY(aceito.wait(ESPERA_MS));
        QCOMPARE(codigosDesde(antes), (QList<int>{147, 153, 410, 219, 41, 129, 175, 151, 152}));
        QCOMPARE(blocoDe(ultimo(147)), QStringLiteral("02 00 ") + hexTexto("56 > 12.5|2")
                                           + QStringLiteral(" 01 ")
                                           + hexTexto(QStringLiteral("538 i 0,1,3,1,1,1")));
        QTRY_COMPARE_WITH_TIMEOUT(regras()->count(), 2, ESPERA_MS);
        // Stored under the line's own type.
        QCOMPARE(m_conf->getEventos(TIPO_KRV410).size(), 3);

        // The server gives the new rule its number, so the test finds it as the row that is not
        // rule 3.
        int nova = -1;
        for (int i = 0; i < regras()->count(); ++i)
            if (regras()->item(i)->data(Qt::UserRole).toUInt() != 3)
                nova = i;
        regras()->setCurrentRow(nova);
        botao("btnEditar")->click();
        // Reading back must undo the writing: the part after the bar chooses the entry "Sensor de
        // nível 2" and only 12.5 goes to the value box.
        QCOMPARE(condicoes().at(0)->cboEvento->currentText(), QStringLiteral("Sensor de nível 2"));
        QCOMPARE(condicoes().at(0)->cboParametro1->currentText(), QStringLiteral(">"));
        QCOMPARE(condicoes().at(0)->txtValor->text(), QStringLiteral("12.5"));
        QCOMPARE(acoes().at(0)->cboParametro1->currentText(), QStringLiteral("Câmera 3"));
        QCOMPARE(acoes().at(0)->cboParametro2->currentText(),
                 QStringLiteral("Enviar imediatamente"));
    }

    void comparacaoEscreveOperadorOuLetra_data()
    {
        // The operator column is what the combo shows, the last column what must be written. Both
        // "R" rows expect "60 R 24", whichever operator is chosen, while the "<" rows differ by
        // it.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("condicao");
        QTest::newRow("< com <") << int(SO_MAIOR) << "<"
                                 << "510 < 24";
        QTest::newRow("< com >") << int(SO_MAIOR) << ">"
                                 << "510 > 24";
        QTest::newRow("R com <") << int(TENSAO) << "<"
                                 << "60 R 24";
        QTest::newRow("R com >") << int(TENSAO) << ">"
                                 << "60 R 24";
        QTest::newRow("2 fora dos sensores") << int(PRESSAO) << "<"
                                             << "58 2 24";
        QTest::newRow("sensor 56") << int(SENSOR_56) << ">"
                                   << "56 > 24|1";
        // The entry is chosen by code, which finds the first of the three, hence the |1 at the
        // end.
        QTest::newRow("sensor 57") << int(SENSOR_57) << "<"
                                   << "57 < 24|1";
    }

    // Only "<" entries write the operator shown; "R" and "2" entries write their letter.
    void comparacaoEscreveOperadorOuLetra()
    {
        QFETCH(int, codigo);
        QFETCH(QString, operador);
        QFETCH(QString, condicao);
        abrir();
        botao("btnAdicionar")->click();
        sFrameEventoItemQzt *linha = condicoes().at(0);
        escolher(linha, uint16_t(codigo));
        linha->cboParametro1->setCurrentIndex(linha->cboParametro1->findText(operador));
        linha->txtValor->setText(QStringLiteral("24"));
        QSignalSpy inserir(m_janela.get(), &frmCadEventoKRV410::inserirEventoKRV410);
        botao("btnSalvar")->click();
        // No wait is needed, because the signal is emitted while click() runs.
        QCOMPARE(inserir.count(), 1);
        QCOMPARE(inserir.at(0).at(1).toString(), condicao);
        // Nothing but "Nenhuma" among the actions: an empty action list.
        QCOMPARE(inserir.at(0).at(2).toString(), QString());
    }

    void sensorEscreveONumeroDaEntrada_data()
    {
        // The number is varied against descriptions of one to four words, so taking it from a
        // fixed word position would fail. "Sensor 7" is the sharpest case: its entry reads "Sensor
        // 7 1" and must give 1, not 7.
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<int>("sensor");
        QTest::newRow("uma palavra") << "Carga" << 2;
        QTest::newRow("duas palavras") << "Sensor carga" << 3;
        QTest::newRow("três palavras") << "Sensor de carga" << 2;
        QTest::newRow("quatro palavras") << "Sensor de carga traseiro" << 3;
        QTest::newRow("termina em número") << "Sensor 7" << 1;
    }

    // The register lists each sensor entry three times, appending 1, 2 or 3 to the server's
    // description: that number is what goes out, whatever words the description holds.
    void sensorEscreveONumeroDaEntrada()
    {
        QFETCH(QString, descricao);
        QFETCH(int, sensor);
        // Gives element 57 the description under test while the window is still closed, so the
        // rows made afterwards list the new text.
        m_conf->insAtuador(dadosAtuador(SENSOR_57, descricao, '2', 2));
        abrir();
        botao("btnAdicionar")->click();
        sFrameEventoItemQzt *linha = condicoes().at(0);
        // Builds the entry's text the way the register does, description, blank and number:
        // "Carga" with 2 is looked up as "Carga 2".
        escolherTexto(linha, descricao + QLatin1Char(' ') + QString::number(sensor));
        QCOMPARE(linha->sensorEscolhido(), sensor);
        linha->cboParametro1->setCurrentIndex(linha->cboParametro1->findText(">"));
        linha->txtValor->setText(QStringLiteral("24"));
        sFrameEventoItemQzt *acao = acoes().at(0);
        escolher(acao, CAMERA);
        acao->cboParametro1->setCurrentIndex(3);
        acao->cboParametro2->setCurrentIndex(0);
        QSignalSpy inserir(m_janela.get(), &frmCadEventoKRV410::inserirEventoKRV410);
        const int antes = recebidos();
        botao("btnSalvar")->click();
        QCOMPARE(inserir.count(), 1);
        const QString condicao = QStringLiteral("57 > 24|%1").arg(sensor);
        QCOMPARE(inserir.at(0).at(1).toString(), condicao);
        // The signal is already out, but the packet takes its time to the server; ultimo(147) may
        // be read only after the code has been received.
        QTRY_VERIFY_WITH_TIMEOUT(codigosDesde(antes).contains(147), ESPERA_MS);
        QCOMPARE(blocoDe(ultimo(147)), QStringLiteral("02 00 ") + hexTexto(condicao)
                                           + QStringLiteral(" 01 ")
                                           + hexTexto(QStringLiteral("538 i 0,1,3,1,1,1")));
    }

    void regraReabertaSaiComoVeio_data()
    {
        // The third column counts kept rows among conditions and actions, the fourth the condition
        // rows alone. "501 E 1 9" gives 1 and 2: "501 E 1" fills an ordinary row and the lone 9 is
        // kept in a second.
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<int>("marcadas");
        // The condition rows the rule opens with.
        QTest::addColumn<int>("linhas");
        const QString saida = QStringLiteral("501 E 1");
        QTest::newRow("R") << QStringLiteral("60 R 24") << saida << 0 << 1;
        QTest::newRow("2 fora dos sensores") << QStringLiteral("58 2 7.5") << saida << 0 << 1;
        QTest::newRow("< com >") << QStringLiteral("510 > 24") << saida << 0 << 1;
        QTest::newRow("< com <") << QStringLiteral("510 < 24") << saida << 0 << 1;
        QTest::newRow("sensor") << QStringLiteral("56 < 12.5|2") << saida << 0 << 1;
        QTest::newRow("câmera") << QStringLiteral("510 > 24") << QStringLiteral("538 i 0,1,3,1,1,1")
                                << 0 << 1;
        // What the register does not offer stays as it was, marked.
        QTest::newRow("condição que a linha não oferece")
            << QStringLiteral("673 M 12&3&5") << saida << 1 << 1;
        QTest::newRow("sensor que a linha não tem")
            << QStringLiteral("56 > 12.5|9") << saida << 1 << 1;
        // Just 529 is kept here. The "501 E 1" behind it is still read as an action of its own, so
        // one foreign element does not make the rest of the list foreign.
        QTest::newRow("ação que não volta")
            << QStringLiteral("510 > 24") << QStringLiteral("529 I 9 501 E 1") << 1 << 1;
        QTest::newRow("câmera e grupo que a linha não oferece")
            << QStringLiteral("510 > 24") << QStringLiteral("538 i 0,1,3,1,1,1 534 121 77") << 1
            << 1;
        // Outputs stored under "S" keep their letter.
        QTest::newRow("saída sob S")
            << QStringLiteral("240 S 1") << QStringLiteral("240 S 0") << 0 << 1;
        // What the rows cannot write back as stored: kept as it came, each piece its own row.
        const QString sirene = QStringLiteral("240 S 1");
        QTest::newRow("campo além de três") << QStringLiteral("501 E 1 9") << sirene << 1 << 2;
        QTest::newRow("dois campos") << QStringLiteral("501 E") << sirene << 1 << 1;
        QTest::newRow("um campo") << QStringLiteral("abc") << sirene << 1 << 1;
        QTest::newRow("branco dobrado") << QStringLiteral("501  E 1") << sirene << 1 << 1;
        QTest::newRow("letra que o elemento não tem")
            << QStringLiteral("501 Z 1") << sirene << 1 << 1;
        QTest::newRow("igualdade sob outra letra")
            << QStringLiteral("513 X texto") << sirene << 1 << 1;
        QTest::newRow("grupo sob outro número")
            << QStringLiteral("501 E 1") << QStringLiteral("534 999 5") << 1 << 1;
        QTest::newRow("estado com zero à esquerda")
            << QStringLiteral("501 E 01") << sirene << 1 << 1;
        QTest::newRow("branco no fim") << QStringLiteral("501 E ") << sirene << 1 << 1;
        // An entry offered only to a rule of one condition, stored beside another.
        QTest::newRow("entrada única entre outras")
            << QStringLiteral("510 > 24 501 E 1") << sirene << 1 << 2;
    }

    // A rule reopened and saved without a change goes out as it came: the comparisons that
    // write their group letter get their value back with it, and what the register does not
    // offer is kept, marked, and told.
    void regraReabertaSaiComoVeio()
    {
        QFETCH(QString, condicao);
        QFETCH(QString, acao);
        QFETCH(int, marcadas);
        QFETCH(int, linhas);
        // Replaces what init() stored, so rule 7 is the one rule the window can load. It has to be
        // done before abrir(), which is when the rules are asked for.
        QVERIFY(m_servidor->comando(
            {{"cmd", "comandos"},
             {"limpar", true},
             {"regras", simuladorServidor::listaDeListas(
                            {QJsonArray{"KRV410", 7, condicao, acao, "ana", "America/Sao_Paulo"}})},
             {"vinculos", simuladorServidor::listaDeListas({QJsonArray{7, 1234}})}}));
        abrir();
        QCOMPARE(regras()->count(), 1);
        regras()->setCurrentRow(0);
        botao("btnEditar")->click();
        QCOMPARE(condicoes().size(), linhas);
        int vistas = 0;
        for (const sFrameEventoItemQzt *linha : condicoes() + acoes())
            vistas += linha->guardado() ? 1 : 0;
        QCOMPARE(vistas, marcadas);
        // The notice must agree with the rows: shown as soon as one row is kept, hidden when there
        // is none.
        QCOMPARE(filho<QLabel>("lblNaoOferecidos")->isVisibleTo(m_janela.get()), marcadas > 0);
        QSignalSpy atualizar(m_janela.get(), &frmCadEventoKRV410::atualizarEventoKRV410);
        botao("btnSalvar")->click();
        QCOMPARE(atualizar.count(), 1);
        // An update carries the rule number at argument 1, which moves conditions and actions to 2
        // and 3; in an insertion they are at 1 and 2.
        QCOMPARE(atualizar.at(0).at(1).toUInt(), 7u);
        QCOMPARE(atualizar.at(0).at(2).toString(), condicao);
        QCOMPARE(atualizar.at(0).at(3).toString(), acao);
    }

    void entradaUnicaSoComUmaCondicao()
    {
        abrir();
        botao("btnAdicionar")->click();
        QCOMPARE(entradas(condicoes().at(0), UNICA), 1);
        // Chooses the very entry that is about to be withdrawn, so the next click tests a row
        // whose current choice disappears from its combo.
        escolher(condicoes().at(0), SO_MAIOR);
        condicoes().at(0)->btnAdd->click();
        QCOMPARE(condicoes().size(), 2);
        for (sFrameEventoItemQzt *linha : condicoes())
            QCOMPARE(entradas(linha, UNICA), 0);
        // The row that had it chosen writes what it now shows, with that entry's widgets.
        QVERIFY(condicoes().at(0)->cboEvento->currentData().toString() != UNICA);
        condicoes().at(1)->btnRem->click();
        // The row may still be in the layout when click() returns, so the count is polled while
        // events are handled. Down to one condition, the entry must be offered again.
        QTRY_COMPARE(condicoes().size(), 1);
        QCOMPARE(entradas(condicoes().at(0), UNICA), 1);
        // The last row stays.
        condicoes().at(0)->btnRem->click();
        QCOMPARE(condicoes().size(), 1);
    }

    void exclusaoRecarregaSemPontosEmbarcados()
    {
        abrir();
        // Another line's rule stays in the store.
        m_conf->insEvento(90, QStringLiteral("501 E 1"), QStringLiteral("509 O 1"),
                          QStringLiteral("ze"), 1, QStringLiteral("America/Sao_Paulo"));
        RespondedorDialogos respondedor;
        // The question is answered by title and button text, and the text includes the ampersand
        // that marks the shortcut key. It is registered before the click that opens the dialog.
        respondedor.responder(QStringLiteral("Cadastro de Alertas - QZT"), QStringLiteral("&Sim"));
        QSignalSpy fim(m_comandos.get(), &comandos::getAssociacaoEventoVeiculoKRV410Ok);
        const int antes = recebidos();
        botao("btnExcluir")->click();
        QVERIFY(fim.wait(ESPERA_MS));
        QCOMPARE(codigosDesde(antes), (QList<int>{148, 153, 410, 41, 129, 175, 151, 152}));
        // The deletion holds one parameter, the rule number 3 in four bytes.
        QCOMPARE(blocoDe(ultimo(148)), QStringLiteral("01 00 04 00 03 00 00 00"));
        QTRY_COMPARE_WITH_TIMEOUT(regras()->count(), 0, ESPERA_MS);
        // What is left is the "geral" rule 4 under this type, and rules 90 and 4 under type 1. The
        // window's own list is empty, since neither is shown there.
        QCOMPARE(m_conf->getEventos(TIPO_KRV410).size(), 1);
        QCOMPARE(m_conf->getEventos(1).size(), 2);
    }

    void valorMinimoDoTempoDeEnvio()
    {
        abrir();
        botao("btnAdicionar")->click();
        // A real condition is chosen so that the value of the action is the one thing that can
        // stop the save.
        escolher(condicoes().at(0), IGNICAO);
        escolher(acoes().at(0), TEMPO_ENVIO);
        // 119 and 120 lie on the two sides of the limit: the first is refused with a message and
        // no signal, the second is written as it stands.
        acoes().at(0)->txtValor->setText(QStringLiteral("119"));
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Cadastro de Alertas - QZT"), QStringLiteral("OK"));
        QSignalSpy inserir(m_janela.get(), &frmCadEventoKRV410::inserirEventoKRV410);
        botao("btnSalvar")->click();
        QCOMPARE(inserir.count(), 0);
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 QStringLiteral("O valor mínimo é de 120 segundos (2 minutos) para a ação "
                                "Tempo de Envio de Posições"));
        acoes().at(0)->txtValor->setText(QStringLiteral("120"));
        botao("btnSalvar")->click();
        QCOMPARE(inserir.count(), 1);
        QVERIFY(inserir.at(0).at(2).toString().endsWith(QStringLiteral(" 120")));
    }

    void associacaoEsperaOsVinculos()
    {
        abrir();
        QSignalSpy associar(m_janela.get(), &frmCadEventoKRV410::associarEventoVeiculosKRV410);
        const int antes = recebidos();
        botao("btnAtualizar")->click();
        QCOMPARE(associar.count(), 1);
        // click() returns only when the wait is over, so both the flag and the modal window must
        // be gone by this line, with no further wait.
        QVERIFY(!m_janela->isAguardando());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The links answer ends the wait; the reload's requests reach the server by its loop.
        QTRY_COMPARE_WITH_TIMEOUT(codigosDesde(antes),
                                  (QList<int>{150, 153, 410, 41, 129, 175, 151, 152}), ESPERA_MS);
    }

    // The links answer may never come: a refusal and the time-out end the wait as well.
    void esperaTerminaSemResposta()
    {
        abrir();
        auto ligacao = connect(
            m_janela.get(), &frmCadEventoKRV410::getAssociacaoEventoVeiculoKRV410, this, [this] {
                // Queued so that the refusal comes from the event loop once the wait is running.
                // Emitted directly, it would arrive while the window is still sending its request.
                QMetaObject::invokeMethod(
                    m_comandos.get(),
                    [this] {
                        emit m_comandos->comandoRecusado(Comando::GetAssociacaoEventoVeiculoKRV410,
                                                         2, QString());
                    },
                    Qt::QueuedConnection);
            });
        botao("btnAtualizar")->click();
        QVERIFY(!m_janela->isAguardando());
        // Ends the false refusal, so that the time-out is left as the one way out in the second
        // half.
        disconnect(ligacao);

        encerrarCliente();
        conectarCliente();
        // This window is not wired to client or answers: its requests go nowhere, and no reply can
        // end the wait before the limit does.
        m_janela = std::make_unique<frmCadEventoKRV410>(nullptr, m_conf.get());
        // Without connections nothing loads the list, so the rule is put into the session and the
        // links answer is called by hand, as if a load had just ended.
        m_conf->insEvento(3, QStringLiteral("501 E 1"), QStringLiteral("509 O 1"),
                          QStringLiteral("ana"), TIPO_KRV410, QStringLiteral("America/Sao_Paulo"));
        m_janela->getAssociacaoEventoVeiculoKRV410Ok(0);
        // A short limit keeps the test quick. The click below then blocks until it runs out, and
        // the checks after it show that flag and modal window were cleared by that path too.
        m_janela->setTempoLimiteAguarde(50);
        botao("btnAtualizar")->click();
        QVERIFY(!m_janela->isAguardando());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

// As a Q_OBJECT class declared in a source file, this one also needs its moc output included
// below, outside the namespace.
VELTO_REGISTRAR_TESTE(TstCadEventoKRV410)

} // namespace tst_cadeventokrv410

#include "tst_cadeventokrv410.moc"
