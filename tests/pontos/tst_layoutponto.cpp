/*
 * Drives the layout window through its public widgets and answer slots, and checks three things:
 * the packets it sends, the signals it emits and the texts of its dialogs. Data moves in a chain:
 * the group names arrive, the window asks for the layouts, the first layout becomes current, and
 * its detail fills fifteen slot lists. These sit five to a tab, so lstwPontos1_01 is slot 1,
 * lstwPontos2_02 slot 7 and lstwPontos3_03 slot 13. Each test gets a new client and window, while
 * one simulated server runs for the whole class.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/trecholegivel.h"
#include "pontos/frmlayoutponto.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "sessao/sessaocomloja.h"
#include "suporte/idslista.h"
#include "suporte/respondedordialogos.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace tst_layoutponto {

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Builds an entry in the form the window itself reads: the name as the text and the point's id as
// a uint under Qt::UserRole. The saved packet takes its ids from there, so an entry without that
// data would not carry its point.
void anexar(QListWidget *lista, uint32_t id, const QString &nome)
{
    auto *item = new QListWidgetItem(nome);
    item->setData(Qt::UserRole, QVariant::fromValue<uint>(id));
    lista->addItem(item);
}

} // namespace

// The point-group layouts: against the simulated server the opening, a save and loading into a
// vehicle as they leave on the wire; with answers written here the slots, the copy from a point
// group and the checks before anything is sent.
class TstLayoutPonto : public QObject, private ClienteSimulado
{
    Q_OBJECT

    std::unique_ptr<frmLayoutPonto> m_j;

    // Registers a command with the current window as its requester and returns the number that an
    // answer slot takes first. m_j must therefore already hold the window that is to receive the
    // answer.
    uint16_t ticket(int32_t codigo) { return m_conf->novoComando(codigo, {}, m_j.get()); }

    // Waits for a packet with this code among those after the first antes. Take antes from the
    // packet count before the click; taken afterwards, it could skip the very packet awaited.
    QJsonObject pacoteApos(int antes, int codigo)
    {
        return m_servidor->esperarPacote(codigo, antes);
    }

    // The plate is derived from the id, padded to four digits: vehicle 4 becomes AAA-0004, which
    // the dialog texts quote later.
    void veiculo(uint32_t veioid, uint8_t modelo, uint8_t classe)
    {
        Equipamento e;
        e.modelo = modelo;
        e.classe = classe;
        e.placa = QStringLiteral("AAA-%1").arg(veioid, 4, 10, QLatin1Char('0'));
        m_conf->insVeiculo(fabricarVeiculo(veioid, e));
    }

    // A window of its own, not wired: the answers come from the test only.
    void soltar()
    {
        // Replaces the window that init() wired; destroying that one also drops its connections,
        // so requests made from here on reach only a spy, if there is one.
        m_j = std::make_unique<frmLayoutPonto>(nullptr, m_conf.get());
        // Fifteen names, one for each slot, is the count the window accepts; nomesInutilizaveis()
        // shows what happens with fourteen.
        m_j->getConfigGrupoPontoOk(ticket(Comando::GetConfigGrupoPonto),
                                   QVector<QString>(15, u("G")).toList());
        // Layouts L1 and L2 get ids 31 and 32, and the first becomes current without a click.
        // Later tests rely on that row when they edit or delete.
        m_j->getLayoutsGrupoPontoOk(ticket(Comando::GetLayoutsGrupoPonto), {u("L1"), u("L2")},
                                    {31, 32});
    }

private slots:
    void initTestCase()
    {
        // Qt needs these list types registered before it can queue signals that carry them or
        // record their arguments in a QSignalSpy.
        qRegisterMetaType<QList<uint32_t>>();
        qRegisterMetaType<QList<uint16_t>>();
        iniciarServidor();
    }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_j = std::make_unique<frmLayoutPonto>(nullptr, m_conf.get());
        // Requests go from the window to the client, and answers come back from m_comandos to the
        // window. Both directions are needed for the round trips in salvarEEmbarcar().
        ligacoes::pedidos(m_j.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_j.get());
    }

    void cleanup()
    {
        // The window goes first because it was given a bare pointer to m_conf, which has to
        // outlive it.
        m_j.reset();
        encerrarCliente();
    }

    void salvarEEmbarcar()
    {
        // Of these five only vehicles 1 and 4 are offered, at indexes 1 and 2 after the
        // "Selecione..." entry. Model and class together decide: class 30 with model 2 is left
        // out, while models 1 and 15 of the same class stay.
        veiculo(1, 1, 30);
        veiculo(2, 2, 30);
        veiculo(3, 8, 107);
        veiculo(4, 15, 30);
        veiculo(5, 18, 108);
        // The spy is in place before show(), since showing the window starts the requests whose
        // answer is awaited.
        QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutsGrupoPontoOk);
        m_j->show();
        QVERIFY(layouts.wait(ESPERA_MS));
        QVERIFY(m_j->isVisible());
        QCOMPARE(m_j->cbVeiculos->count(), 3);
        QCOMPARE(m_j->cbVeiculos->itemText(0), u("Selecione..."));
        QCOMPARE(m_j->cbVeiculos->itemData(2).toUInt(), 4u);
        QCOMPARE(m_j->tb15->itemText(0), u("PONTO PARADA NO CLIENTE"));
        QCOMPARE(m_j->tb610->itemText(0), u("Bases"));
        QCOMPARE(m_j->tb610->itemText(1), QString());
        QVERIFY(!m_j->btnSalvar->isEnabled());

        m_j->btnAdicionar->click();
        QCOMPARE(m_j->edtNome->text(), u("*novo"));
        QCOMPARE(m_j->btnExcluir->text(), u("&Cancelar"));
        QVERIFY(!m_j->lstwLayouts->isEnabled());
        m_j->edtNome->setText(u("Rota Norte"));
        // The points go in out of slot order on purpose: 5 into slot 13, then 4 into slot 1, then
        // 2 into slot 13. The packet must list them by slot, and within a slot in list order: 4,
        // 5, 2.
        anexar(m_j->lstwPontos3_03, 5, u("Cliente Mooca"));
        anexar(m_j->lstwPontos1_01, 4, u("Base Guarulhos"));
        anexar(m_j->lstwPontos3_03, 2, u("Restaurante Graal"));
        int antes = m_servidor->pacotes().size();
        m_j->btnSalvar->click();
        QJsonObject p = pacoteApos(antes, Comando::InsLayoutGrupoPonto);
        // The ticket is read from the packet because its value is not fixed. Then come three
        // fields, each with an index and a two-byte length: the value 0, the ten bytes of the
        // name, and a block of 0x33 = 51 bytes. That block is a six-byte head plus three rows of
        // 15 bytes, each pairing a point id with its slot, such as 5 with 0D, slot 13.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(p)),
                 comoHexa(hexa("43 B9 00") + le16(uint16_t(p.value("ticket").toInt()))
                          + hexa("03 00 04 00 00 00 00 00 01 0A 00 52 6F 74 61 20 4E 6F 72 74 65"
                                 " 02 33 00 01 00 02 00 03 00"
                                 " 02 00 04 00 04 00 00 00 01 04 00 01 00 00 00"
                                 " 02 00 04 00 05 00 00 00 01 04 00 0D 00 00 00"
                                 " 02 00 04 00 02 00 00 00 01 04 00 0D 00 00 00")));
        QCOMPARE(m_j->btnExcluir->text(), u("E&xcluir"));

        // The list comes again; its first layout shows, slot 13 on the third page of the
        // third tab, and the lists greyed.
        QTRY_COMPARE_WITH_TIMEOUT(m_j->lstwPontos3_03->count(), 2, ESPERA_MS);
        QCOMPARE(m_j->lstwLayouts->currentItem()->text(), u("Rota Norte"));
        QCOMPARE(idsDaLista(m_j->lstwPontos1_01), QList<uint32_t>{4});
        QVERIFY(!m_j->lstwPontos3_03->isEnabled());
        QVERIFY(m_j->tabWidget->isEnabled());

        m_j->cbVeiculos->setCurrentIndex(2);
        antes = m_servidor->pacotes().size();
        {
            // The reply is set up before the click because the question is asked and answered
            // inside it. If no dialog came up, value(0) would give an empty entry and the
            // comparison would fail.
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("Sim"));
            m_j->btnEmbarcar->click();
            QCOMPARE(r.vistos().value(0).texto,
                     u("Tem certeza que deseja embarcar o layout de grupos de pontos \"Rota "
                       "Norte\" no veí\u00adculo AAA-0004?\n\nObs. Para este veículo serão "
                       "embarcados apenas os grupos \"PONTO PARADA NO CLIENTE\" e \"PONTO DE "
                       "CHECAGEM\" \nNão serão embarcados os demais pontos."));
        }
        p = pacoteApos(antes, Comando::EmbarcarLayoutGrupoPonto);
        // Two four-byte fields: layout 1, then vehicle 4. The combo box index 2 is not sent, only
        // the id stored with that entry.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(p)),
                 comoHexa(hexa("43 BB 00") + le16(uint16_t(p.value("ticket").toInt()))
                          + hexa("02 00 04 00 01 00 00 00 01 04 00 04 00 00 00")));

        // Without a vehicle nothing is removed from vehicle 0.
        m_j->cbVeiculos->setCurrentIndex(0);
        // Taken before the refused click and not renewed, so the wait further down also covers
        // that attempt.
        antes = m_servidor->pacotes().size();
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("OK"));
            m_j->btnDesembarcar->click();
            QCOMPARE(r.vistos().value(0).texto,
                     u("Você deve selecionar um veí\u00adculo para desembarcar!"));
        }
        m_j->cbVeiculos->setCurrentIndex(1);
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("Sim"));
            m_j->btnDesembarcar->click();
            QCOMPARE(r.vistos().value(0).texto,
                     u("Tem certeza que deseja desembarcar o layout de grupos de pontos do "
                       "veí\u00adculo AAA-0001?"));
        }
        p = pacoteApos(antes, Comando::DesembarcarLayoutGrupoPonto);
        // A single field, the vehicle's id: unloading does not name a layout.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(p)),
                 comoHexa(hexa("43 BC 00") + le16(uint16_t(p.value("ticket").toInt()))
                          + hexa("01 00 04 00 01 00 00 00")));
    }

    void detalheSubstituiOQueHavia()
    {
        soltar();
        QVERIFY(m_j->lstwLayouts->currentRow() == 0);
        // The same detail comes twice. Slots run from 1 to 15, so B at 0 and C at 16 are dropped,
        // while A lands in slot 13 and D in slot 1.
        for (int vez = 0; vez < 2; ++vez)
            m_j->getDetalheLayoutGrupoPontoOk(ticket(Comando::GetDetalheLayoutGrupoPonto),
                                              {u("A"), u("B"), u("C"), u("D")}, {1, 2, 3, 4},
                                              {13, 0, 16, 1});
        QCOMPARE(idsDaLista(m_j->lstwPontos3_03), QList<uint32_t>{1});
        QCOMPARE(idsDaLista(m_j->lstwPontos1_01), QList<uint32_t>{4});
        // Counts the entries of every slot list, leaving out the layout list, which is a
        // QListWidget too. The total is 2: 4 would mean the second answer was added to the first,
        // and more than one answer's worth would also show a misplaced B or C.
        int total = 0;
        for (QListWidget *l : m_j->findChildren<QListWidget *>())
            if (l != m_j->lstwLayouts)
                total += l->count();
        QCOMPARE(total, 2);
    }

    // The list answer of an earlier save, then the detail of the row it makes current, arrive
    // just after "Adicionar": the new layout keeps its slots and the list stays off.
    void listaDuranteNovoLayout()
    {
        soltar();
        m_j->btnAdicionar->click();
        anexar(m_j->lstwPontos1_01, 4, u("Base Guarulhos"));
        // The refreshed list is still taken in and shows three rows; only its side effects on the
        // layout being written are held back.
        m_j->getLayoutsGrupoPontoOk(ticket(Comando::GetLayoutsGrupoPonto),
                                    {u("L1"), u("L2"), u("L3")}, {31, 32, 33});
        m_j->getDetalheLayoutGrupoPontoOk(ticket(Comando::GetDetalheLayoutGrupoPonto),
                                          {u("A"), u("B")}, {1, 2}, {13, 16});
        QCOMPARE(m_j->lstwLayouts->count(), 3);
        QVERIFY(!m_j->lstwLayouts->isEnabled());
        QVERIFY(m_j->lstwPontos1_01->isEnabled());
        QCOMPARE(idsDaLista(m_j->lstwPontos1_01), QList<uint32_t>{4});
        QCOMPARE(idsDaLista(m_j->lstwPontos3_03), QList<uint32_t>{});
        QCOMPARE(m_j->edtNome->text(), u("*novo"));
    }

    void copiarDoGrupo()
    {
        soltar();
        // While editing, unlike while adding, a detail answer is still laid in: P7 goes to slot 4
        // and P9 to slot 7.
        m_j->btnEditar->click();
        m_j->getDetalheLayoutGrupoPontoOk(ticket(Comando::GetDetalheLayoutGrupoPonto),
                                          {u("P7"), u("P9")}, {7, 9}, {4, 7});
        // The open page decides where copied points go. The second tab starts at slot 6 and its
        // second page is slot 7, which is lstwPontos2_02.
        m_j->tabWidget->setCurrentIndex(1);
        m_j->tb610->setCurrentIndex(1);
        const QString pergunta = u("O ponto P7 já foi encontrado na lista 4!\nVocê deseja "
                                   "manter o ponto no grupo ou mover para o novo grupo?");
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("Manter"));
            // Point 7 is already in slot 4, so the window asks, and "Manter" leaves it there.
            // Point 8 is in no slot and is appended without a question, giving 9, 8.
            m_j->getPontosGrupoOk(ticket(Comando::GetPontosGrupo), {7, 8}, {u("P7"), u("P8")}, {},
                                  {});
            QCOMPARE(r.vistos().value(0).texto, pergunta);
        }
        QCOMPARE(idsDaLista(m_j->lstwPontos1_04), QList<uint32_t>{7});
        QCOMPARE(idsDaLista(m_j->lstwPontos2_02), (QList<uint32_t>{9, 8}));
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("Mover"));
            r.responder(m_j->windowTitle(), u("Mover"));
            // Both points raise a question, even 9, which already sits in the target slot. Moving
            // takes the old entry out and appends a new one, so 9, 8 becomes 8, 7, 9.
            m_j->getPontosGrupoOk(ticket(Comando::GetPontosGrupo), {7, 9}, {u("P7"), u("P9")}, {},
                                  {});
            QCOMPARE(r.vistos().size(), 2);
        }
        QVERIFY(m_j->lstwPontos1_04->count() == 0);
        QCOMPARE(idsDaLista(m_j->lstwPontos2_02), (QList<uint32_t>{8, 7, 9}));

        // Removing a selected entry leaves another of the same name.
        anexar(m_j->lstwPontos2_02, 10, u("P8"));
        m_j->lstwPontos2_02->item(0)->setSelected(true);
        m_j->btnExcluirPonto->click();
        QCOMPARE(idsDaLista(m_j->lstwPontos2_02), (QList<uint32_t>{7, 9, 10}));
    }

    // A layout's name is the server's: the delete question quotes no more than its beginning,
    // whatever its length, and a short one whole.
    void exclusaoCitaNomeCortado_data()
    {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("citado");
        QTest::newRow("curto") << 12 << 12;
        // Past the limit the quotation is CARACTERES long plus one further character. The test
        // checks the total length and the first letters, not what that last character is.
        QTest::newRow("um campo de resposta") << 511 << trechoLegivel::CARACTERES + 1;
        QTest::newRow("1 MiB") << 1024 * 1024 << trechoLegivel::CARACTERES + 1;
    }

    void exclusaoCitaNomeCortado()
    {
        QFETCH(int, tamanho);
        QFETCH(int, citado);
        // soltar() is not used here because the list must hold just the one layout with the
        // generated name.
        m_j = std::make_unique<frmLayoutPonto>(nullptr, m_conf.get());
        const QString nome = QString(tamanho, QLatin1Char('L'));
        m_j->getLayoutsGrupoPontoOk(ticket(Comando::GetLayoutsGrupoPonto), {nome}, {31});
        m_j->lstwLayouts->setCurrentRow(0);
        RespondedorDialogos r;
        r.responder(m_j->windowTitle(), u("Não"));
        m_j->btnExcluir->click();
        const QString pergunta = u("Tem certeza que deseja excluir o seguinte layout? \n");
        const QString texto = r.vistos().value(0).texto;
        QVERIFY(texto.startsWith(pergunta + QStringLiteral("LLL")));
        QCOMPARE(texto.size(), pergunta.size() + citado);
    }

    void salvarRecusado()
    {
        soltar();
        QSignalSpy gravar(m_j.get(), &frmLayoutPonto::insLayoutGrupoPonto);
        m_j->btnAdicionar->click();
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("OK"));
            // The points are checked before the name: the name is still "*novo" here, and the
            // missing point is what gets reported.
            m_j->btnSalvar->click();
            QCOMPARE(r.vistos().value(0).texto,
                     u("Por favor, selecione pelo menos um ponto antes de salvar!"));
        }
        anexar(m_j->lstwPontos1_02, 3, u("P3"));
        // A name of spaces alone counts as no name, even though a point is now present.
        m_j->edtNome->setText(u("   "));
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("OK"));
            m_j->btnSalvar->click();
            QCOMPARE(r.vistos().value(0).texto, u("Informe o nome do layout!"));
        }
        QCOMPARE(gravar.count(), 0);
        QVERIFY(m_j->btnSalvar->isEnabled());

        // Cancelling clears both flags: the next click asks to delete.
        m_j->btnExcluir->click();
        QCOMPARE(m_j->btnExcluir->text(), u("E&xcluir"));
        // Both spies start after the cancel, so their counts belong to the deletion alone: one
        // request carrying id 31 as its second argument, then one request for the list again.
        QSignalSpy exclusao(m_j.get(), &frmLayoutPonto::excluirLayoutGrupoPonto);
        QSignalSpy lista(m_j.get(), &frmLayoutPonto::getLayoutsGrupoPonto);
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("Sim"));
            m_j->btnExcluir->click();
            QCOMPARE(r.vistos().value(0).texto,
                     u("Tem certeza que deseja excluir o seguinte layout? \nL1"));
        }
        QCOMPARE(exclusao.count(), 1);
        QCOMPARE(exclusao.at(0).at(1).toUInt(), 31u);
        QCOMPARE(lista.count(), 1);
    }

    void nomesInutilizaveis()
    {
        m_j = std::make_unique<frmLayoutPonto>(nullptr, m_conf.get());
        QSignalSpy lista(m_j.get(), &frmLayoutPonto::getLayoutsGrupoPonto);
        RespondedorDialogos r;
        r.responder(u("Layout de Pontos"), u("OK"));
        // With one name short the window reports the error, falls back to numbered names and
        // carries on. Index 4 of the third tab is 11 + 4, hence "Grupo 15". The test never calls
        // show(), so the window being visible is the answer slot's doing.
        m_j->getConfigGrupoPontoOk(ticket(Comando::GetConfigGrupoPonto),
                                   QVector<QString>(14, u("G")).toList());
        QCOMPARE(r.vistos().value(0).texto, u("Erro na recepção dos nomes dos grupos!"));
        QCOMPARE(m_j->tb1115->itemText(4), u("Grupo 15"));
        QCOMPARE(lista.count(), 1);
        QVERIFY(m_j->isVisible());
    }
};

VELTO_REGISTRAR_TESTE(TstLayoutPonto)

} // namespace tst_layoutponto

#include "tst_layoutponto.moc"
