/*
 * Drives the standard alert window from end to end: widgets are clicked, the window's signals go
 * through the client to a simulated server, and the answers come back to both the window and the
 * configuration store. The server is started once, while init builds the client, the vehicles and
 * the window again for each test and cleanup takes them down. Checks are made on what the rows
 * show, on the arguments of the window's signals and on the bytes the server received. Tests that
 * need unusual stored rules put them straight into m_conf and emit carregaEventos, which makes the
 * window list them.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "alertas/catalogoteste.h"
#include "alertas/clientealertas.h"
#include "alertas/frmcadevento.h"
#include "alertas/janelaregrateste.h"
#include "alertas/sframeeventoitem.h"
#include "principal/frmmain_ligacoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QFrame>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_cadevento {

using namespace catalogo;

namespace {
// Shared by the window and by several of its warning and question boxes, so the dialog responder
// is told to expect this title too.
const QString TITULO = QStringLiteral("Cadastro de Alertas");
// A soft hyphen, which most editors do not display. Some of the window's texts hold one right
// after an "í" and the comparisons are exact, so it has a name here and does not hide inside a
// literal.
const QString SH = QStringLiteral("\u00ad");
} // namespace

// The standard alert register against the simulated server: loading, new and edited rules,
// the refusals before a save, and the vehicles of a rule.
class TstCadEvento : public QObject, public ClienteAlertas, public JanelaRegraTeste<frmCadEvento>
{
    Q_OBJECT

    // The register shown once its load has been answered.
    void abrir()
    {
        // show() starts the load and the window stays hidden until the answers are in, so becoming
        // visible is the sign that loading has ended. The catalogue has to be filled after that
        // point, or the server's lists would arrive on top of it.
        m_janela->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        // The areas and messages of the tests, over what the server's lists brought.
        preencherCatalogo(*m_conf);
    }

    // The vehicle array of an association request: one element per vehicle.
    static QString arrayVeiculos(const QList<uint32_t> &veiculos)
    {
        // Six bytes stand ahead of the vehicles, and the last two are the number of vehicles, low
        // byte first. Just the byte at index 4 is written, so the helper holds for lists of up to
        // 255 vehicles.
        QByteArray conteudo = QByteArray::fromHex("0100020000");
        conteudo.append(char(0));
        conteudo[4] = char(veiculos.size());
        for (const uint32_t v : veiculos) {
            // Each vehicle takes eight bytes: this fixed prefix and the id in four bytes, lowest
            // first. Vehicle 1234 is 0x04D2 and becomes 01 00 04 00 D2 04 00 00.
            conteudo.append(QByteArray::fromHex("01000400"));
            for (int i = 0; i < 4; ++i)
                conteudo.append(char((v >> (8 * i)) & 0xFF));
        }
        // The length leaves out its own two bytes, so it is 6 plus 8 per vehicle. Two vehicles
        // give 22, written 16 00; an empty list is still a full array, 06 00 01 00 02 00 00 00.
        QByteArray tamanho;
        tamanho.append(char(conteudo.size() & 0xFF)).append(char(conteudo.size() >> 8));
        return QString::fromLatin1((tamanho + conteudo).toHex(' ').toUpper());
    }

private slots:
    // The server outlives the single tests, so whatever one of them stores there has to be cleared
    // by the "limpar" command of the next init.
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    // Leaves the window built and connected but not shown, so that a test can still change
    // permissions or the login mode before the load starts.
    void init()
    {
        // Rules 3 and 9 are given oldest first, the opposite of the order the window lists them
        // in. Their ids matter further on: a rule inserted by a test is read back as number 10.
        QVERIFY(m_servidor->comando(
            {{"cmd", "comandos"},
             {"limpar", true},
             {"grupos", simuladorServidor::listaDeListas({QJsonArray{5, "Noturno", "533 y 0"}})},
             {"regras",
              simuladorServidor::listaDeListas(
                  {QJsonArray{"geral", 3, "501 E 1", "509 O 1", "ana", "America/Sao_Paulo"},
                   QJsonArray{"geral", 9, "502 > 80", "501 E 1", "bia", "America/Sao_Paulo"}})}}));
        conectarCliente();
        preencherCatalogo(*m_conf);
        // With this value the window opens; semPermissaoNadaEnviado swaps it for one that is
        // refused.
        m_conf->setPermVisualizacao(0x2);
        m_conf->insCliente(1, QStringLiteral("Cliente Um"), QString(), QString());
        Equipamento e;
        e.modelo = 0;
        e.placa = QStringLiteral("PLACA");
        // Vehicle 1234 carries PLACA and 1235 carries OUTRA, so id order and plate order differ.
        // The tests on the vehicle lists depend on that.
        m_conf->insVeiculo(fabricarVeiculo(1234, e));
        e.placa = QStringLiteral("OUTRA");
        m_conf->insVeiculo(fabricarVeiculo(1235, e));
        m_janela = std::make_unique<frmCadEvento>(nullptr, m_conf.get());
        // Requests run from the window to the client, and answers from m_comandos to the window
        // and to m_conf. Without the last connection the checks that read a saved rule back from
        // m_conf would find nothing new.
        ligacoes::pedidos(m_janela.get(), m_cliente.data());
        ligacoes::respostas(m_comandos.get(), m_janela.get());
        ligacoes::respostas(m_comandos.get(), m_conf.get());
    }

    // The window was built on a raw pointer taken from m_conf and is connected to the client, so
    // it has to go before the client is closed.
    void cleanup()
    {
        m_janela.reset();
        encerrarCliente();
    }

    // Opening without permission shows a refusal, keeps the window hidden and sends nothing.
    void semPermissaoNadaEnviado()
    {
        m_conf->setPermVisualizacao(0x800);
        const int antes = recebidos();
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        m_janela->show();
        QCOMPARE(respondedor.vistos().value(0).texto, QStringLiteral("Permissão negada!"));
        // Silence cannot be waited for, so a request known to arrive is sent afterwards. If 21 is
        // the single code received since the start, the refused opening sent nothing ahead of it.
        m_cliente->getEventosEntidade(this);
        QTRY_COMPARE_WITH_TIMEOUT(recebidos(), antes + 1, ESPERA_MS);
        QCOMPARE(codigosDesde(antes), QList<int>{21});
        QVERIFY(!m_janela->isVisible());
    }

    // Covers the whole opening: hidden while loading, requests in a fixed order, then the list
    // with the highest rule id on top and selected.
    void aberturaCarregaNaOrdemEMostraAMaisRecente()
    {
        const int antes = recebidos();
        m_janela->show();
        // Checked before the event loop has run, so no answer can have arrived yet: a window
        // visible here would be showing lists still to be loaded.
        QVERIFY(!m_janela->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        QCOMPARE(codigosDesde(antes), (QList<int>{79, 113, 410, 41, 129, 88, 21, 22}));
        QCOMPARE(blocoDe(ultimo(21)), QStringLiteral("01 00 04 00 01 00 00 00"));
        QCOMPARE(m_janela->windowTitle(), TITULO);
        QCOMPARE(regras()->count(), 2);
        QCOMPARE(regras()->currentRow(), 0);
        // Rule 9 comes first although the server listed it after rule 3.
        QCOMPARE(regras()->currentItem()->data(Qt::UserRole).toUInt(), 9u);
        QVERIFY(regras()->item(0)->text().startsWith(QStringLiteral("bia: ")));
        QVERIFY(regras()->item(0)->text().contains(QStringLiteral(" _>>_ ")));
        // Nothing is being edited yet, so the area with the condition and action rows stays
        // hidden.
        QVERIFY(!filho<QWidget>("scrEventos")->isVisibleTo(m_janela.get()));
    }

    // Builds a rule with two conditions and no action, and follows it from the rows to the sent
    // bytes and back into m_conf.
    void novaRegraDeAreaEEntrada()
    {
        abrir();
        const int antes = recebidos();
        botao("btnAdicionar")->click();
        QCOMPARE(regras()->currentItem()->text(), QStringLiteral("*novo"));
        QCOMPARE(condicoes().size(), 1);
        QCOMPARE(acoes().size(), 1);
        QCOMPARE(acoes().at(0)->cboEvento->currentText(), QStringLiteral("Nenhuma"));
        // The catalogue leaves out 219 in conditions, and 517, 219 and 529 in actions.
        QCOMPARE(condicoes().at(0)->cboEvento->findData(QStringLiteral("219")), -1);
        for (const char *codigo : {"517", "219", "529", "700"})
            QCOMPARE(acoes().at(0)->cboEvento->findData(QLatin1String(codigo)), -1);

        sFrameEventoItem *area = condicoes().at(0);
        escolher(area, AREA);
        // The entry is looked up by its text, so the test does not depend on where the area stands
        // in the list.
        area->cboParametro1->setCurrentIndex(area->cboParametro1->findText("Zona Norte"));
        area->cboParametro2->setCurrentIndex(1);
        area->btnAdd->click();
        QCOMPARE(condicoes().size(), 2);
        escolher(condicoes().at(1), IGNICAO);
        condicoes().at(1)->cboParametro1->setCurrentIndex(1);

        // Both spies exist before the click, since a spy records just what is emitted after it was
        // made. The second one marks the end of the reload that follows a save.
        QSignalSpy inserido(m_comandos.get(), &comandos::inserirEventoOk);
        QSignalSpy vinculos(m_comandos.get(), &comandos::getAssociacaoEventoVeiculoOk);
        botao("btnSalvar")->click();
        QVERIFY(inserido.wait(ESPERA_MS));
        // Conditions are joined by blanks into triples of code, letter and value. The blank inside
        // "Zona Norte" therefore goes as "^", or the name would be split into two fields.
        const QString condicao = QStringLiteral("522 R Zona^Norte,17 501 E 1");
        // The action row was left at "Nenhuma", so the second text is empty and the block ends in
        // a zero length with nothing after it.
        QCOMPARE(blocoDe(ultimo(17)),
                 QStringLiteral("02 00 ") + hexTexto(condicao) + QStringLiteral(" 01 00 00"));
        // The insertion is answered before the rules and links are asked for again. Comparing the
        // codes without waiting for the links answer could miss 21 or 22.
        QTRY_COMPARE_WITH_TIMEOUT(vinculos.count(), 1, ESPERA_MS);
        QCOMPARE(codigosDesde(antes), (QList<int>{17, 21, 22}));
        QCOMPARE(regras()->count(), 3);
        QCOMPARE(m_conf->getEvento(10).getEvento(), condicao);
        QCOMPARE(m_conf->getEvento(10).getAcao(), QString());
    }

    // Follows two kinds of action that need no typed value, a command group and an on-board
    // action, into the stored text.
    void acoesDeGrupoEDesembarque()
    {
        abrir();
        botao("btnAdicionar")->click();
        sFrameEventoItem *grupo = acoes().at(0);
        escolher(grupo, GRUPO);
        // The group is chosen by name but stored by id: "Noturno" is group 5 in the list given to
        // the server, which yields "534 121 5".
        grupo->cboParametro1->setCurrentIndex(grupo->cboParametro1->findText("Noturno"));
        grupo->btnAdd->click();
        escolher(acoes().at(1), ACAO_EMBARCADA);
        QCOMPARE(acoes().at(1)->cboParametro1->currentText(), QStringLiteral("Desembarcar"));
        // Adds a third row that stays at its default, to show that it leaves no trace, not even a
        // trailing blank, in the saved action.
        acoes().at(1)->btnAdd->click();
        // "Nenhuma" writes nothing.
        QSignalSpy inserido(m_comandos.get(), &comandos::inserirEventoOk);
        botao("btnSalvar")->click();
        QVERIFY(inserido.wait(ESPERA_MS));
        QCOMPARE(m_conf->getEvento(10).getAcao(), QStringLiteral("534 121 5 536 84 0"));
    }

    // The window has to remember which rule it is editing by itself, because the list's current
    // item can vanish under it.
    void edicaoEnviaAtualizacaoMesmoAposRecarga()
    {
        abrir();
        regras()->setCurrentRow(0);
        botao("btnEditar")->click();
        // An asterisk in front of the text marks the rule open for editing.
        QVERIFY(regras()->currentItem()->text().startsWith(QLatin1Char('*')));
        QCOMPARE(condicoes().size(), 1);
        QCOMPARE(condicoes().at(0)->cboParametro1->currentText(), QStringLiteral(">"));
        QCOMPARE(condicoes().at(0)->txtValor->text(), QStringLiteral("80"));
        condicoes().at(0)->txtValor->setText(QStringLiteral("90"));
        // Another editor's save reloads the list: no item is current any more.
        emit m_conf->carregaEventos();
        QCOMPARE(regras()->currentItem(), nullptr);

        const int antes = recebidos();
        QSignalSpy aceito(m_comandos.get(), &comandos::atualizarEventoOk);
        QSignalSpy vinculos(m_comandos.get(), &comandos::getAssociacaoEventoVeiculoOk);
        botao("btnSalvar")->click();
        QVERIFY(aceito.wait(ESPERA_MS));
        // Rule 9 is still the one updated, sent as 09 00 00 00, with the new condition and the
        // action untouched. Had the save relied on the current item, there would be no id to send
        // here.
        QCOMPARE(blocoDe(ultimo(19)), QStringLiteral("03 00 04 00 09 00 00 00 01 ")
                                          + hexTexto(QStringLiteral("502 > 90"))
                                          + QStringLiteral(" 02 ")
                                          + hexTexto(QStringLiteral("501 E 1")));
        QTRY_COMPARE_WITH_TIMEOUT(vinculos.count(), 1, ESPERA_MS);
        QCOMPARE(codigosDesde(antes), (QList<int>{19, 21, 22}));
        QCOMPARE(m_conf->getEvento(9).getEvento(), QStringLiteral("502 > 90"));
    }

    // After a save the list comes again with the saved rule still current, not the first
    // one, so that the next Delete acts on the rule just edited.
    void gravacaoMantemARegraAtual()
    {
        // The second row is chosen on purpose: a reload that fell back to the first row would go
        // unnoticed if the edited rule were already there.
        abrir();
        regras()->setCurrentRow(1);
        const uint32_t editada = regras()->currentItem()->data(Qt::UserRole).toUInt();
        QVERIFY(editada != regras()->item(0)->data(Qt::UserRole).toUInt());
        botao("btnEditar")->click();
        QSignalSpy vinculos(m_comandos.get(), &comandos::getAssociacaoEventoVeiculoOk);
        botao("btnSalvar")->click();
        // The links answer comes last in the reload, so the list is looked at after it has been
        // filled again.
        QTRY_COMPARE_WITH_TIMEOUT(vinculos.count(), 1, ESPERA_MS);
        QVERIFY(regras()->currentItem());
        QCOMPARE(regras()->currentItem()->data(Qt::UserRole).toUInt(), editada);
    }

    // A row is removed by a button that is its own child, so it must not be destroyed while that
    // button's click is still being handled.
    void linhaSaiPeloProprioBotao()
    {
        abrir();
        botao("btnAdicionar")->click();
        // Removing the single row still leaves one, so there is always a condition row with an add
        // button to go on from.
        condicoes().at(0)->btnRem->click();
        QCOMPARE(condicoes().size(), 1);
        condicoes().at(0)->btnAdd->click();
        // QPointer turns null when the object is destroyed, which lets the test tell "taken out of
        // the rows" from "deleted".
        QPointer<sFrameEventoItem> primeira = condicoes().at(0);
        // Out of the rows at once, deleted once its own click has returned.
        primeira->btnRem->click();
        QCOMPARE(condicoes().size(), 1);
        QVERIFY(primeira);
        // The deletion waits for the event loop, which this macro runs while it retries.
        QTRY_VERIFY(!primeira);
    }

    // Opens a rule whose texts do not divide evenly into triples. The action has seven fields:
    // "501 E 1" and "501 E 0" become normal rows and the leftover "99" a kept one, three rows in
    // all.
    void triplasIncompletasAoEditar()
    {
        abrir();
        m_conf->insEvento(20, QStringLiteral("501 E"), QStringLiteral("501 E 1 501 E 0 99"),
                          QStringLiteral("ana"), 1, QString());
        // Makes the window rebuild its list from m_conf without asking the server. Rule 20 has the
        // highest id and so lands on row 0.
        emit m_conf->carregaEventos();
        regras()->setCurrentRow(0);
        QCOMPARE(regras()->currentItem()->data(Qt::UserRole).toUInt(), 20u);
        botao("btnEditar")->click();
        // The pieces that are not triples are kept as they came, each its own row.
        QCOMPARE(condicoes().size(), 1);
        QVERIFY(condicoes().at(0)->guardado());
        QCOMPARE(condicoes().at(0)->textoCondicao(), QStringLiteral("501 E"));
        QCOMPARE(acoes().size(), 3);
        QCOMPARE(acoes().at(1)->textoAcao(), QStringLiteral("501 E 0"));
        QVERIFY(!acoes().at(1)->guardado());
        QVERIFY(acoes().at(2)->guardado());
        QCOMPARE(acoes().at(2)->textoAcao(), QStringLiteral("99"));
    }

    // A reload arrives while a rule not yet saved is open. Its "*novo" item disappears from the
    // list, but its rows and the pending insertion have to survive.
    void recargaComRegraNovaAberta()
    {
        abrir();
        botao("btnAdicionar")->click();
        emit m_conf->carregaEventos();
        QCOMPARE(regras()->count(), 2);
        QCOMPARE(regras()->currentItem(), nullptr);
        // Cancel has no item to act on; save still inserts; close returns to the list.
        botao("btnExcluir")->click();
        QCOMPARE(condicoes().size(), 1);
        // The spy is on the window's own signal, emitted during the click, so there is no server
        // answer to wait for.
        QSignalSpy inserir(m_janela.get(), &frmCadEvento::inserirEvento);
        botao("btnSalvar")->click();
        QCOMPARE(inserir.count(), 1);
        QCOMPARE(condicoes().size(), 0);
        QVERIFY(botao("btnAdicionar")->isEnabled());
    }

    // While a rule is open, btnExcluir cancels instead of deleting. No dialog answer is prepared
    // here, as cancelling asks nothing.
    void cancelarNaoEnvia()
    {
        abrir();
        const int antes = recebidos();
        botao("btnAdicionar")->click();
        botao("btnExcluir")->click();
        // Cancelling a new rule drops its item from the list, whereas cancelling an edit below
        // keeps the item and removes its asterisk.
        QCOMPARE(regras()->count(), 2);
        regras()->setCurrentRow(1);
        botao("btnEditar")->click();
        botao("btnExcluir")->click();
        QVERIFY(!regras()->item(1)->text().startsWith(QLatin1Char('*')));
        QCOMPARE(condicoes().size(), 0);
        QCOMPARE(recebidos(), antes);
    }

    // The limit is on the length of the joined condition text, not on the number of rows, so one
    // long value is enough to reach it.
    void limiteDeCondicoes()
    {
        abrir();
        botao("btnAdicionar")->click();
        escolher(condicoes().at(0), TEXTO);
        // The code, the letter and two blanks add six characters to the value. With 510 the text
        // has 516 characters and is refused; with 503 further down it has 509 and is accepted.
        condicoes().at(0)->txtValor->setText(QString(510, QLatin1Char('a')));
        RespondedorDialogos respondedor;
        // One answer for each refusal: the first comes from adding a row, the second from saving,
        // and their wordings differ.
        respondedor.responder(TITULO, QStringLiteral("OK"));
        respondedor.responder(TITULO, QStringLiteral("OK"));
        QSignalSpy inserir(m_janela.get(), &frmCadEvento::inserirEvento);
        condicoes().at(0)->btnAdd->click();
        QCOMPARE(condicoes().size(), 1);
        botao("btnSalvar")->click();
        QCOMPARE(respondedor.vistos().size(), 2);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 QStringLiteral("Identificamos um número elevado de alertas.Remova um ou mais "
                                "alertas antes de salvar as alterações."));
        QCOMPARE(respondedor.vistos().at(1).texto,
                 QStringLiteral("Identificamos um número elevado de alertas.Remova um ou mais "
                                "alertas e tente salvar novamente"));
        // One character less fits.
        condicoes().at(0)->txtValor->setText(QString(503, QLatin1Char('a')));
        botao("btnSalvar")->click();
        QCOMPARE(inserir.count(), 1);
    }

    // Tries both minimums one unit below and exactly at the bound: 119 and 120 for the sending
    // time, 4 and 5 for the satellite interval.
    void minimosEValoresIncompletos()
    {
        abrir();
        botao("btnAdicionar")->click();
        escolher(acoes().at(0), TEMPO_ENVIO);
        acoes().at(0)->txtValor->setText(QStringLiteral("119"));
        acoes().at(0)->btnAdd->click();
        escolher(acoes().at(1), SATELITAL);
        acoes().at(1)->txtValor->setText(QStringLiteral("4"));
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("OK"));
        respondedor.responder(TITULO, QStringLiteral("OK"));
        respondedor.responder(TITULO, QStringLiteral("OK"));
        QSignalSpy inserir(m_janela.get(), &frmCadEvento::inserirEvento);
        botao("btnSalvar")->click();
        // A single save reports both rows, one box after the other, so two of the three prepared
        // answers are used up here.
        QCOMPARE(respondedor.vistos().size(), 2);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 QStringLiteral("O valor mínimo é de 120 segundos (2 minutos) para a ação "
                                "Tempo de Envio de Posições"));
        QCOMPARE(respondedor.vistos().at(1).texto,
                 QStringLiteral("O valor mínimo é de 5 minutos para ação Intervalo de Posições "
                                "Satelital"));
        acoes().at(0)->txtValor->setText(QStringLiteral("120"));
        // An empty value is refused as well, although the other row is now valid. That takes the
        // third answer.
        acoes().at(1)->txtValor->setText(QString());
        botao("btnSalvar")->click();
        QCOMPARE(respondedor.vistos().size(), 3);
        // None of the refused saves let the signal out.
        QCOMPARE(inserir.count(), 0);
        acoes().at(1)->txtValor->setText(QStringLiteral("5"));
        botao("btnSalvar")->click();
        QCOMPARE(inserir.count(), 1);
        QCOMPARE(inserir.at(0).at(2).toString(), QStringLiteral("515 I 120 528 I 5"));
    }

    // Works on rule 9, which is current after opening; vehicles are moved and applied without
    // entering the editing mode.
    void veiculoSemServicoEAssociacao()
    {
        abrir();
        auto *fora = filho<QListWidget>("lstwVeiculosFora");
        auto *dentro = filho<QListWidget>("lstwVeiculosDentro");
        QCOMPARE(fora->count(), 2);
        QCOMPARE(fora->item(1)->text(), QStringLiteral("PLACA - Cliente Um"));
        // Condition 502 is a contracted service, which only the other vehicle has.
        m_conf->insObrigacaoFinanceira(1235, 1, VELOCIDADE, 1);
        fora->item(1)->setSelected(true);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Adicionar ve") + QStringLiteral("í") + SH
                                  + QStringLiteral("culo a alerta"),
                              QStringLiteral("OK"));
        botao("btnIncluirVeiculos")->click();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 QStringLiteral("Veí") + SH + QStringLiteral("culo não tem a configuração mí") + SH
                     + QStringLiteral("nima:\nPLACA - Não possui serviço para o alerta "
                                      "selecionado\n"));
        // The refused vehicle stays in the outer list.
        QCOMPARE(fora->count(), 2);

        // Without the checks both move, and the association goes in list order.
        m_conf->setPermEspecial(0x3);
        // Selected from the bottom up, so that an association built in order of selection would
        // differ from one in list order.
        fora->item(1)->setSelected(true);
        fora->item(0)->setSelected(true);
        botao("btnIncluirVeiculos")->click();
        QCOMPARE(dentro->count(), 2);
        QSignalSpy aceito(m_comandos.get(), &comandos::associarEventoVeiculoOk);
        botao("btnAtualizar")->click();
        QVERIFY(aceito.wait(ESPERA_MS));
        // The expected order is read from the inner list itself, so the check is about sending
        // that order and not about how the list sorts.
        const QList<uint32_t> ordem{dentro->item(0)->data(Qt::UserRole).toUInt(),
                                    dentro->item(1)->data(Qt::UserRole).toUInt()};
        QCOMPARE(blocoDe(ultimo(20)),
                 QStringLiteral("02 00 04 00 09 00 00 00 01 ") + arrayVeiculos(ordem));

        // Taking every vehicle out must still send a request with an empty array, or the server
        // would keep the old association.
        dentro->selectAll();
        botao("btnRetirarVeiculos")->click();
        QCOMPARE(dentro->count(), 0);
        botao("btnAtualizar")->click();
        // wait() looks for a new emission, so the spy can be used again after the first answer.
        QVERIFY(aceito.wait(ESPERA_MS));
        QCOMPARE(blocoDe(ultimo(20)),
                 QStringLiteral("02 00 04 00 09 00 00 00 01 ") + arrayVeiculos({}));
        QCOMPARE(m_conf->getEventoVeiculosDentro(9, 1).size(), 0);
    }

    // Deletes rule 3, the second row, after first answering no and then yes.
    void exclusaoPerguntaEEnvia()
    {
        abrir();
        regras()->setCurrentRow(1);
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("&Não"));
        botao("btnExcluir")->click();
        // Checked before anything else is answered: a refusal leaves the list alone.
        QCOMPARE(regras()->count(), 2);
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        QSignalSpy excluido(m_comandos.get(), &comandos::excluirEventoOk);
        botao("btnExcluir")->click();
        // The item leaves the list at once, without waiting for the server's answer, which is
        // awaited just below.
        QCOMPARE(regras()->count(), 1);
        QVERIFY(excluido.wait(ESPERA_MS));
        QCOMPARE(blocoDe(ultimo(18)), QStringLiteral("01 00 04 00 03 00 00 00"));
        QCOMPARE(respondedor.vistos().at(1).texto,
                 QStringLiteral("Tem certeza que deseja excluir este alerta?"));
    }

    // One line under the rule list, whichever shows below it: the vehicles, or the rule being
    // edited; none left alone at the window's foot.
    void umaLinhaSobOQueMostra()
    {
        abrir();
        const auto linhasVisiveis = [this] {
            int n = 0;
            // isVisible() is false for a child of a hidden panel, so a line counts when it is
            // really on screen, wherever it sits in the window.
            for (const QFrame *f : m_janela->findChildren<QFrame *>())
                n += f->frameShape() == QFrame::HLine && f->isVisible();
            return n;
        };
        QCOMPARE(linhasVisiveis(), 1);
        botao("btnAdicionar")->click();
        QCOMPARE(linhasVisiveis(), 1);
        botao("btnExcluir")->click();
        QCOMPARE(linhasVisiveis(), 1);
    }

    // A stored rule may hold what this register does not offer: a code of another line, a
    // code never offered again, an area or a command group gone, a state its element lacks.
    // Opened, the rule shows such an element as it is, marked, and tells the operator; saved
    // untouched, it goes out as it came.
    void naoOferecidoSalvoComoEsta_data()
    {
        // The number of marked rows is the sum over conditions and actions.
        QTest::addColumn<QString>("condicoesGuardadas");
        QTest::addColumn<QString>("acoesGuardadas");
        QTest::addColumn<int>("marcadas");
        // The state the first action row shows, when the row is not marked.
        QTest::addColumn<QString>("estadoAcao");
        QTest::newRow("tudo oferecido") << "501 E 1 522 R Zona^Norte,17"
                                        << "534 121 5" << 0 << QString();
        // The unknown code 700 takes up one marked row and the triple beside it stays an ordinary
        // one.
        QTest::newRow("código de outra linha") << "700 E 1 501 E 1"
                                               << "501 E 1" << 1 << QString();
        QTest::newRow("código que não volta") << "501 E 1"
                                              << "529 I 15 501 E 1" << 1 << QString();
        QTest::newRow("área que não existe mais") << "522 R Zona^Oeste,99"
                                                  << "501 E 1" << 1 << QString();
        QTest::newRow("grupo de comandos apagado") << "501 E 1"
                                                   << "534 121 77" << 1 << QString();
        QTest::newRow("estado que o elemento não tem") << "501 E 7"
                                                       << "501 E 1" << 1 << QString();
        // Both conditions are marked here, the message for its missing text and 700 for its code,
        // while the action is normal.
        QTest::newRow("mensagem que não existe mais") << "508 M Pneu^furado 700 E 0"
                                                      << "501 E 0" << 2 << QString();
        // Outputs are stored under "O" or "S": the row shows the state and writes the letter back.
        QTest::newRow("saída sob S") << "501 E 1"
                                     << "240 S 1" << 0 << "ATIVAR";
        QTest::newRow("saída sob S desativada") << "501 E 1"
                                                << "240 S 0 501 E 1" << 0 << "DESATIVAR";
        // What the rows cannot write back as stored: kept as it came, each piece its own row.
        QTest::newRow("campo além de três") << "501 E 1 9"
                                            << "240 S 1" << 1 << QString();
        QTest::newRow("dois campos") << "501 E"
                                     << "240 S 1" << 1 << QString();
        QTest::newRow("um campo") << "abc"
                                  << "240 S 1" << 1 << QString();
        QTest::newRow("branco dobrado") << "501  E 1"
                                        << "240 S 1" << 1 << QString();
        QTest::newRow("branco dobrado entre triplas") << "501 E 1  502 > 80"
                                                      << "240 S 1" << 1 << QString();
        QTest::newRow("letra que o elemento não tem") << "501 Z 1"
                                                      << "240 S 1" << 1 << QString();
        QTest::newRow("igualdade sob outra letra") << "513 X texto"
                                                   << "240 S 1" << 1 << QString();
        QTest::newRow("grupo sob outro número") << "501 E 1"
                                                << "534 999 5" << 1 << QString();
        // "01" would be written back as "1" by the row, so it is kept as text and not read as the
        // state it resembles.
        QTest::newRow("estado com zero à esquerda") << "501 E 01"
                                                    << "240 S 1" << 1 << QString();
        QTest::newRow("branco no fim") << "501 E "
                                       << "240 S 1" << 1 << QString();
        // The trailing blank counts once in the condition and once in the action, hence two.
        QTest::newRow("branco no fim de tripla") << "501 E 1 "
                                                 << "240 S 1 " << 2 << QString();
        // Five in the conditions (the doubled blank, the letter Z, the letter X, "01" and the
        // final "9") and one in the action ("534 999 5") make six. "501 E 1", found twice, and
        // "240 S 1" are normal rows.
        QTest::newRow("todos de uma vez")
            << "501 E 1 501  E 1 501 Z 1 513 X texto 501 E 01 501 E 1 9"
            << "534 999 5 240 S 1" << 6 << QString();
    }

    void naoOferecidoSalvoComoEsta()
    {
        QFETCH(QString, condicoesGuardadas);
        QFETCH(QString, acoesGuardadas);
        QFETCH(int, marcadas);
        QFETCH(QString, estadoAcao);
        abrir();
        // Added after abrir(), which fills the catalogue itself. It is the output that the 240
        // actions refer to.
        m_conf->insAtuador(dadosAtuador(SIRENE, QStringLiteral("Sirene"), 'S', 1));
        m_conf->insEvento(20, condicoesGuardadas, acoesGuardadas, QStringLiteral("ana"), 1,
                          QString());
        emit m_conf->carregaEventos();
        regras()->setCurrentRow(0);
        QCOMPARE(regras()->currentItem()->data(Qt::UserRole).toUInt(), 20u);
        botao("btnEditar")->click();
        int vistas = 0;
        for (sFrameEventoItem *linha : condicoes() + acoes()) {
            // Normal rows are skipped; for the marked ones the entry says so and the state box is
            // hidden, as there is no offered state to choose.
            if (!linha->guardado())
                continue;
            ++vistas;
            QVERIFY(linha->cboEvento->currentText().contains(QStringLiteral("não oferecido")));
            QVERIFY(!linha->cboParametro1->isVisibleTo(linha));
        }
        QCOMPARE(vistas, marcadas);
        QCOMPARE(filho<QLabel>("lblNaoOferecidos")->isVisibleTo(m_janela.get()), marcadas > 0);
        if (!estadoAcao.isEmpty()) {
            QCOMPARE(acoes().at(0)->cboEvento->currentText(), QStringLiteral("Sirene"));
            QCOMPARE(acoes().at(0)->cboParametro1->currentText(), estadoAcao);
        }

        QSignalSpy atualizar(m_janela.get(), &frmCadEvento::atualizarEvento);
        const int antes = recebidos();
        botao("btnSalvar")->click();
        QCOMPARE(atualizar.count(), 1);
        // Compared character by character, doubled and trailing blanks included.
        QCOMPARE(atualizar.at(0).at(2).toString(), condicoesGuardadas);
        QCOMPARE(atualizar.at(0).at(3).toString(), acoesGuardadas);
        // The signal alone does not show that the request left, so the server is asked to wait for
        // packet 19. Rule 20 is 0x14, hence 14 00 00 00 in the block.
        QVERIFY(!m_servidor->esperarPacote(19, antes).isEmpty());
        QCOMPARE(blocoDe(ultimo(19)), QStringLiteral("03 00 04 00 14 00 00 00 01 ")
                                          + hexTexto(condicoesGuardadas) + QStringLiteral(" 02 ")
                                          + hexTexto(acoesGuardadas));
        // The list's rows again: the notice goes with the rule.
        QVERIFY(!filho<QLabel>("lblNaoOferecidos")->isVisibleTo(m_janela.get()));
    }

    // The element kept stays a choice of its row: the operator may pick an offered entry,
    // which is then sent, or come back to the element kept.
    void naoOferecidoTrocadoPeloOperador()
    {
        abrir();
        m_conf->insEvento(20, QStringLiteral("700 E 1"), QStringLiteral("529 I 15"),
                          QStringLiteral("ana"), 1, QString());
        emit m_conf->carregaEventos();
        regras()->setCurrentRow(0);
        botao("btnEditar")->click();
        sFrameEventoItem *condicao = condicoes().at(0);
        sFrameEventoItem *acao = acoes().at(0);
        QVERIFY(condicao->guardado() && acao->guardado());
        // The position of the kept entry is noted before leaving it, since its text is made by the
        // window and the test would otherwise have to search for it.
        const int guardada = acao->cboEvento->currentIndex();
        escolher(condicao, IGNICAO);
        QVERIFY(!condicao->guardado());
        QVERIFY(condicao->cboParametro1->isVisibleTo(condicao));
        condicao->cboParametro1->setCurrentIndex(0);
        escolher(acao, IGNICAO);
        // QComboBox emits activated on user interaction and not from setCurrentIndex, so the test
        // emits it by hand to stand for the operator's choice.
        acao->cboEvento->setCurrentIndex(guardada);
        emit acao->cboEvento->activated(guardada);
        QVERIFY(acao->guardado());
        QSignalSpy atualizar(m_janela.get(), &frmCadEvento::atualizarEvento);
        botao("btnSalvar")->click();
        QCOMPARE(atualizar.count(), 1);
        QCOMPARE(atualizar.at(0).at(2).toString(), QStringLiteral("501 E 0"));
        QCOMPARE(atualizar.at(0).at(3).toString(), QStringLiteral("529 I 15"));
    }

    // The rows the operator changes are sent as the rows write them, the others as they came:
    // a piece kept aside becomes the entry chosen, an output under "S" keeps its letter when
    // only its state changes and takes the register's own when its entry changes.
    void linhaMudadaSaiComoALinhaEscreve()
    {
        // Two equal outputs are stored so that each can be changed in a different way and the
        // results compared side by side.
        abrir();
        m_conf->insAtuador(dadosAtuador(SIRENE, QStringLiteral("Sirene"), 'S', 1));
        m_conf->insEvento(20, QStringLiteral("501 E 1 9"), QStringLiteral("240 S 1 240 S 1"),
                          QStringLiteral("ana"), 1, QString());
        emit m_conf->carregaEventos();
        regras()->setCurrentRow(0);
        botao("btnEditar")->click();
        // "501 E 1" and the leftover "9" give two rows, and the second is turned into "501 E 0".
        QCOMPARE(condicoes().size(), 2);
        QVERIFY(condicoes().at(1)->guardado());
        escolher(condicoes().at(1), IGNICAO);
        condicoes().at(1)->cboParametro1->setCurrentIndex(0);
        acoes().at(0)->cboParametro1->setCurrentIndex(0);
        // Picking the entry again counts as a change of entry even though it is the same output.
        // This row therefore goes out as "240 O 1", while the first, with just its state changed,
        // goes out as "240 S 0".
        escolher(acoes().at(1), SIRENE);
        acoes().at(1)->cboParametro1->setCurrentIndex(1);
        QSignalSpy atualizar(m_janela.get(), &frmCadEvento::atualizarEvento);
        botao("btnSalvar")->click();
        QCOMPARE(atualizar.count(), 1);
        QCOMPARE(atualizar.at(0).at(2).toString(), QStringLiteral("501 E 1 501 E 0"));
        QCOMPARE(atualizar.at(0).at(3).toString(), QStringLiteral("240 S 0 240 O 1"));
    }

    // With an administrator login the window serves for editing rules alone. The mode is set
    // before the window is shown.
    void modoConfiguracaoEscondeVeiculos()
    {
        m_conf->setLoginAdministrador(true);
        abrir();
        QVERIFY(!filho<QWidget>("lstwVeiculosFora")->isVisible());
        QVERIFY(!botao("btnAtualizar")->isVisible());
        QVERIFY(regras()->isVisible());
    }
};

// The class uses Q_OBJECT inside a source file, so the generated moc file has to be included after
// the class, as is done at the end.
VELTO_REGISTRAR_TESTE(TstCadEvento)

} // namespace tst_cadevento

#include "tst_cadevento.moc"
