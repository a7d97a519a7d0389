/*
 * Drives a real frmCadAcaoEmbarcada window through its widgets and checks both what it shows and
 * the exact bytes it sends to the simulated server. Each test begins with preparar(), which
 * connects a client, fills the session store and wires a fresh window to the client and to the
 * answers; tests that need the list loaded then call abrir(). A click or selection travels from
 * window to client to server, and its answer comes back as a signal that the tests await with
 * QSignalSpy. The server outlives the single test, while cleanup() discards window and client, so
 * packets are counted from a recebidos() taken inside the test.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "acoes/frmcadacaoembarcada.h"
#include "alertas/clientealertas.h"
#include "alertas/sframeeventoitem.h"
#include "principal/frmmain_ligacoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace tst_cadacaoembarcada {

namespace {

// Request codes as they stand in the packet header. ClienteAlertas::codigoDe() reads them back
// from there, so they must match what the client sends.
constexpr int LISTA = 88;
constexpr int DETALHE = 89;
constexpr int SALVAR = 86;
constexpr int DESEMBARCAR = 91;
constexpr int EMBARCAR = 92;
// Catalogue codes of this test, each with the type letter preparar() stores it under. They are
// separate from those in catalogo, where 512, for one, does not appear.
constexpr uint16_t IGNICAO = 501;    // E
constexpr uint16_t PORTA = 503;      // N
constexpr uint16_t SIRENE = 601;     // S
constexpr uint16_t TRAVA = 602;      // n
constexpr uint16_t VELOCIDADE = 512; // <
constexpr uint16_t AREA = 522;       // r
constexpr uint16_t PONTO = 523;      // p
constexpr uint16_t TEXTO = 513;      // I
const QString TITULO = QStringLiteral("Cadastro de Ação Embarcada");

// A parameter as the block carries it: its id, then its length and bytes.
QString hexParametro(int id, const QByteArray &bytes)
{
    // The length is two bytes, low byte first: id 2 with the single byte 30 gives "02 01 00 1E".
    // The result has no outer blanks, so blocks are built by joining such pieces with one blank.
    QByteArray p;
    p.append(char(id)).append(char(bytes.size() & 0xFF)).append(char(bytes.size() >> 8));
    return QString::fromLatin1((p + bytes).toHex(' ').toUpper());
}

// An empty text still yields a parameter, with length zero: id 6 gives "06 00 00". Unused slots
// therefore show up in the expected block instead of being absent.
QString hexParametroTexto(int id, const QString &texto)
{
    return hexParametro(id, texto.toLatin1());
}

// Only the low 8 bits of the value are kept, so it must lie within 0 to 255: id 5 with 255 gives
// "05 01 00 FF".
QString hexByte(int id, int valor)
{
    return hexParametro(id, QByteArray(1, char(valor)));
}

} // namespace

// The embedded-action register of the model-0 vehicles against the simulated server: its
// opening, the four slots' texts a save writes and reads back, and the list's requests.
class TstCadAcaoEmbarcada : public QObject, public ClienteAlertas
{
    Q_OBJECT

    std::unique_ptr<frmCadAcaoEmbarcada> m_janela;

    // Finds a widget by object name and type together; if either differs the result is null.
    // Renaming a widget in the window therefore breaks the tests that reach it through here.
    template <typename T>
    T *filho(const char *nome)
    {
        return m_janela->findChild<T *>(QLatin1String(nome));
    }
    QListWidget *lista() { return filho<QListWidget>("lstwAcaoEmbarcada"); }
    QPushButton *botao(const char *nome) { return filho<QPushButton>(nome); }
    // The slot number runs from 1 to 4, while tab indexes start at 0. The temporary string behind
    // qPrintable lives until the full expression ends, long enough for the lookup.
    QFrame *pagina(int macro)
    {
        return filho<QFrame>(qPrintable(QStringLiteral("fraMacro%1").arg(macro)));
    }
    // Found by type alone, so this relies on the wanted line edit being the first one inside that
    // frame. The same holds for the spin box and check box of a slot's page below.
    QLineEdit *nome() { return filho<QFrame>("fraAcaoEmbarcada")->findChild<QLineEdit *>(); }
    QSpinBox *tempo(int macro) { return pagina(macro)->findChild<QSpinBox *>(); }
    QCheckBox *desativar(int macro) { return pagina(macro)->findChild<QCheckBox *>(); }
    // The slot's condition rows (the first list frame of its page) or action rows.
    QList<sFrameEventoItem *> linhas(int macro, bool condicoes)
    {
        // The two lists are told apart only by the order of the scroll areas in the page: index 0
        // holds the conditions, index 1 the actions. Another scroll area placed before them would
        // shift both.
        const QList<QScrollArea *> areas = pagina(macro)->findChildren<QScrollArea *>();
        return sFrameEventoItem::linhasDe(areas.at(condicoes ? 0 : 1)->widget()->layout());
    }

    // Picks a catalogue entry in a row as an operator would, then a state by its index in
    // cboParametro1. A failed check here leaves only this helper, and the calling test carries on
    // with the row unchanged.
    static void escolher(sFrameEventoItem *linha, uint16_t codigo, int estado = 0)
    {
        const int i = linha->cboEvento->findData(QString::number(codigo));
        // Index 0 is the "Selecione..." placeholder, so a real entry must be found above it.
        QVERIFY(i > 0);
        linha->cboEvento->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, the signal of a user's choice, so the row's
        // handler is called by hand. The state is set afterwards, once the row has reacted to its
        // new code.
        linha->cboEventoAtivado(i);
        linha->cboParametro1->setCurrentIndex(estado);
    }

    // Builds the common starting point, in an order that matters: the connection comes first, then
    // the session data, and the window last, so that it is created over a filled store. Tests
    // change permissions or login after this call and before showing the window.
    void preparar()
    {
        QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
        conectarCliente();
        // The window opens under this permission value; semPermissao() replaces it to get the
        // refusal.
        m_conf->setPermVisualizacao(0x10);
        // The last field is the equipment mask. Code 504 is the only one stored with 2, so it must
        // stay out of the condition list although its type is E like that of 501.
        for (const auto &e :
             {std::make_tuple(IGNICAO, "Ignição", 'E', 1), std::make_tuple(PORTA, "Porta", 'N', 1),
              std::make_tuple(uint16_t(504), "Outra linha", 'E', 2),
              std::make_tuple(SIRENE, "Sirene", 'S', 1), std::make_tuple(TRAVA, "Trava", 'n', 1),
              std::make_tuple(VELOCIDADE, "Velocidade", '<', 1),
              std::make_tuple(AREA, "Área", 'r', 1), std::make_tuple(PONTO, "Ponto", 'p', 1),
              std::make_tuple(TEXTO, "Texto", 'I', 1)})
            m_conf->insAtuador(dadosAtuador(std::get<0>(e), QString::fromUtf8(std::get<1>(e)),
                                            uint8_t(std::get<2>(e)), uint8_t(std::get<3>(e))));
        m_conf->insCliente(1, QStringLiteral("Cliente Um"), QString(), QString());
        // Only MAC1 may be offered by the window: MAC2 has the same model but class 24, and MAC3
        // the same class but model 8. Each of the two differs in one field, so each condition of
        // the filter is tested by itself.
        const struct
        {
            uint32_t veioid;
            uint8_t modelo;
            uint8_t classe;
            const char *placa;
        } veiculos[] = {{0x0601, 0, 30, "MAC1"}, {0x0602, 0, 24, "MAC2"}, {0x0603, 8, 30, "MAC3"}};
        for (const auto &v : veiculos) {
            Equipamento e;
            e.modelo = v.modelo;
            e.classe = v.classe;
            e.placa = QString::fromLatin1(v.placa);
            m_conf->insVeiculo(fabricarVeiculo(v.veioid, e));
        }
        m_janela = std::make_unique<frmCadAcaoEmbarcada>(nullptr, m_conf.get());
        // Without these two calls the window stands alone: the first carries its requests to the
        // client, the second brings the answers back to it.
        ligacoes::pedidos(m_janela.get(), m_cliente.data());
        ligacoes::respostas(m_comandos.get(), m_janela.get());
    }

    // Returns once the first list answer has filled rows, so that later row selections have
    // something to select. It needs preparar() to have run.
    void abrir()
    {
        m_janela->show();
        QTRY_VERIFY_WITH_TIMEOUT(lista()->count() > 0, ESPERA_MS);
    }

    // The codes sent from the nth packet on, up to a mark the test sends after them.
    QList<int> codigosAteMarca(int n)
    {
        // The mark is itself a list request, the same code the window sends, and is told apart by
        // its requester, this test object. In abertura() the server gets 88 twice: the window's
        // stays in the result and the mark is cut off, leaving {88}.
        return ClienteAlertas::codigosAteMarca(n, LISTA, this,
                                               [this] { m_cliente->getAcaoEmbarcada(this); });
    }

    // Leaves the unsaved entry current, which is what the callers then edit, delete or try to
    // embark.
    void novo()
    {
        botao("btnAdicionar")->click();
        QCOMPARE(lista()->currentItem()->text(), QStringLiteral("*novo"));
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    // Runs after each test, failed ones included. The window goes first because it holds plain
    // pointers to the session and is wired to the client that encerrarCliente() then ends.
    void cleanup()
    {
        m_janela.reset();
        encerrarCliente();
    }

    // A user without the permission sees one dialog, and the window neither stays visible nor asks
    // for the list. The empty list of codes proves the latter, as the mark would have followed any
    // request sent earlier.
    void semPermissao()
    {
        preparar();
        m_conf->setPermVisualizacao(0x8000);
        RespondedorDialogos respondedor;
        // The reply is registered before show(), since the dialog appears during that call.
        respondedor.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        const int antes = recebidos();
        m_janela->show();
        QCOMPARE(respondedor.vistos().size(), 1);
        QVERIFY(!m_janela->isVisible());
        QCOMPARE(codigosAteMarca(antes), QList<int>());
    }

    void abertura()
    {
        preparar();
        const int antes = recebidos();
        abrir();
        QVERIFY(m_janela->isVisible());
        QCOMPARE(m_janela->windowTitle(), TITULO);
        QCOMPARE(codigosAteMarca(antes), QList<int>{LISTA});
        // One parameter, id 0, of length zero. Read as count, id and two length bytes: 01, 00, 00
        // 00.
        QCOMPARE(blocoDe(ultimo(LISTA)), QStringLiteral("01 00 00 00"));
        QCOMPARE(lista()->item(0)->text(), QStringLiteral("operador: Bloqueio por porta aberta"));
        QCOMPARE(lista()->item(0)->data(Qt::UserRole).toUInt(), 1u);
        // Loading the list selects nothing, and with no current entry the four tabs stay disabled.
        QVERIFY(!lista()->currentItem());
        auto *abas = m_janela->findChild<QTabWidget *>();
        QCOMPARE(abas->count(), 4);
        QCOMPARE(abas->tabText(0), QStringLiteral("Ação&1"));
        QCOMPARE(abas->tabText(3), QStringLiteral("Ação&4"));
        QVERIFY(!abas->isEnabled());
        // The range leaves out 0, shown by a slot that is off, and 255, which the block carries
        // for such a slot.
        QCOMPARE(tempo(1)->minimum(), 1);
        QCOMPARE(tempo(1)->maximum(), 254);
        auto *veiculos = filho<QComboBox>("cboVeiculos");
        // The placeholder and MAC1, the one vehicle that passes both model and class.
        QCOMPARE(veiculos->count(), 2);
        QCOMPARE(veiculos->itemText(0), QStringLiteral("Selecione..."));
        QCOMPARE(veiculos->itemText(1), QStringLiteral("MAC1"));
        QVERIFY(veiculos->isVisibleTo(m_janela.get()));
    }

    // With an administrator login the vehicle controls are hidden. The login is set after the
    // window was built, so the window has to consult it later than its constructor.
    void modoConfiguracao()
    {
        preparar();
        m_conf->setLoginAdministrador(true);
        abrir();
        for (const char *nome : {"cboVeiculos", "btnEmbarcar", "btnDesembarcar"})
            QVERIFY(
                !m_janela->findChild<QWidget *>(QLatin1String(nome))->isVisibleTo(m_janela.get()));
    }

    // A new entry gives each slot one blank condition row and one blank action row; the test then
    // checks which catalogue entries each kind of row offers and how rows are added and removed.
    void novoComUmaLinhaPorLista()
    {
        preparar();
        abrir();
        novo();
        for (int macro = 1; macro <= 4; ++macro) {
            QCOMPARE(linhas(macro, true).size(), 1);
            QCOMPARE(linhas(macro, false).size(), 1);
        }
        QComboBox *condicao = linhas(1, true).at(0)->cboEvento;
        QCOMPARE(condicao->itemText(0), QStringLiteral("Selecione..."));
        // Type E, then type N; equipment bit 1 only.
        QCOMPARE(condicao->itemData(1).toString(), QString::number(IGNICAO));
        QCOMPARE(condicao->itemData(2).toString(), QString::number(PORTA));
        // The placeholder, 501 and 503. Code 504 would make it four if the equipment mask were
        // ignored.
        QCOMPARE(condicao->count(), 3);
        QComboBox *acao = linhas(1, false).at(0)->cboEvento;
        QCOMPARE(acao->itemData(1).toString(), QString::number(SIRENE));
        QCOMPARE(acao->itemData(2).toString(), QString::number(TRAVA));
        // Condition rows word their states as conditions, action rows as actions.
        escolher(linhas(1, true).at(0), PORTA);
        QCOMPARE(linhas(1, true).at(0)->cboParametro1->itemText(1), QStringLiteral("ATIVADO"));
        escolher(linhas(1, false).at(0), SIRENE);
        QCOMPARE(linhas(1, false).at(0)->cboParametro1->itemText(1), QStringLiteral("ATIVAR"));
        // "+" appends at the bottom; "-" keeps the last row.
        linhas(2, true).at(0)->btnAdd->click();
        linhas(2, true).at(0)->btnAdd->click();
        QCOMPARE(linhas(2, true).size(), 3);
        // Removing the middle row of three shows that "-" takes its own row and not the last one.
        // The pointer is only compared afterwards, not dereferenced, as the row may be gone by
        // then.
        sFrameEventoItem *meio = linhas(2, true).at(1);
        meio->btnRem->click();
        QCOMPARE(linhas(2, true).size(), 2);
        QVERIFY(!linhas(2, true).contains(meio));
        linhas(3, false).at(0)->btnRem->click();
        QCOMPARE(linhas(3, false).size(), 1);
    }

    // Checks the order of the refusals first, then the bytes of an accepted save. The name is
    // cleared at the start and stays invalid throughout, yet its error comes third, so conditions
    // are checked before actions and actions before the name.
    void salvarVerificaNaOrdemEEscreve()
    {
        preparar();
        abrir();
        RespondedorDialogos respondedor;
        // Save without a current entry: nothing.
        botao("btnSalvar")->click();
        QVERIFY(respondedor.vistos().isEmpty());

        novo();
        nome()->clear();
        respondedor.responder(QStringLiteral("Alerta não selecionado"), QStringLiteral("OK"));
        botao("btnSalvar")->click();
        escolher(linhas(1, true).at(0), IGNICAO, 1);
        // An untouched row beside a set one: only that row is left out.
        linhas(1, true).at(0)->btnAdd->click();
        respondedor.responder(QStringLiteral("Ação não selecionada"), QStringLiteral("OK"));
        botao("btnSalvar")->click();
        escolher(linhas(1, false).at(0), SIRENE, 1);
        respondedor.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        botao("btnSalvar")->click();
        QStringList titulos;
        for (const RespondedorDialogos::DialogoVisto &visto : respondedor.vistos())
            titulos.append(visto.titulo);
        QCOMPARE(titulos,
                 (QStringList{QStringLiteral("Alerta não selecionado"),
                              QStringLiteral("Ação não selecionada"), QStringLiteral("Erro")}));
        QCOMPARE(respondedor.vistos().last().texto, QStringLiteral("Nome inválido!"));

        // Outer blanks are dropped and inner runs reduced to one: this is sent as "Rota A".
        nome()->setText(QStringLiteral("  Rota   A "));
        tempo(1)->setValue(30);
        desativar(2)->setChecked(true);
        // A spin box clamps to its range, so showing 0 means the minimum was lowered from 1 while
        // the slot is off.
        QCOMPARE(tempo(2)->value(), 0);
        QVERIFY(!tempo(2)->isEnabled());
        // Both spies exist before the click, so neither answer can be missed.
        QSignalSpy salvo(m_comandos.get(), &comandos::insAcaoEmbarcadaOk);
        QSignalSpy lista88(m_comandos.get(), &comandos::getAcaoEmbarcadaOk);
        botao("btnSalvar")->click();
        // The button is disabled as soon as the request has gone, which prevents a second save
        // while the first awaits its answer.
        QVERIFY(!botao("btnSalvar")->isEnabled());
        QVERIFY(salvo.wait(ESPERA_MS));
        // 0E is the count, 14 parameters with ids 0 to 13. Id 0 is four zero bytes for an action
        // not saved yet, and id 1 the name. Slot k then takes ids 3k-1, 3k and 3k+1 for time,
        // conditions and actions, so slot 2 has 5, 6 and 7. Being off it sends 255, while the
        // untouched slots 3 and 4 send time 1 and empty texts. The siren is stored as type S but
        // written with "O".
        const QStringList partes{QStringLiteral("0E"),
                                 hexParametro(0, QByteArray(4, '\0')),
                                 hexParametroTexto(1, QStringLiteral("Rota A")),
                                 hexByte(2, 30),
                                 hexParametroTexto(3, QStringLiteral("501 E 1")),
                                 hexParametroTexto(4, QStringLiteral("601 O 1")),
                                 hexByte(5, 255),
                                 hexParametroTexto(6, QString()),
                                 hexParametroTexto(7, QString()),
                                 hexByte(8, 1),
                                 hexParametroTexto(9, QString()),
                                 hexParametroTexto(10, QString()),
                                 hexByte(11, 1),
                                 hexParametroTexto(12, QString()),
                                 hexParametroTexto(13, QString())};
        QCOMPARE(blocoDe(ultimo(SALVAR)), partes.join(QLatin1Char(' ')));
        // The answer empties the editor and asks for the list again.
        QVERIFY(lista88.wait(ESPERA_MS));
        QTRY_COMPARE_WITH_TIMEOUT(lista()->count(), 7, ESPERA_MS);
        QVERIFY(!lista()->currentItem());
    }

    // Checks the text of single rows without the window's own lists: rows are placed in a local
    // layout that is handed to getCondicao() and getAcao().
    void textosDasLinhas()
    {
        preparar();
        // Stored before the rows exist, as the rows offer areas and points from the session in
        // cboParametro2.
        m_conf->insArea(15, QStringLiteral("Posto Central"), 4, QStringLiteral("op"),
                        QStringLiteral("2024-01-01 00:00:00"), 0, 0);
        m_conf->insPontoReferencia(dadosPontoReferencia(3, 15, QStringLiteral("Posto Central"),
                                                        QString(), 1, 1, 2, 2, QString(), 1,
                                                        QStringLiteral("op"), 1));
        QFrame quadro;
        auto *layout = new QVBoxLayout(&quadro);
        // Makes a row with the placeholder at index 0 and the wanted entry at 1, starts it blank
        // and then chooses the entry. The context is 2 for a condition and 3 for an action.
        auto linha = [&](uint16_t codigo, int contexto) {
            auto *l = new sFrameEventoItem(&quadro, m_conf.get(), contexto, 3);
            layout->addWidget(l);
            l->cboEvento->addItem(QStringLiteral("Selecione..."));
            const dadosAtuador a = m_conf->getAtuador(codigo);
            l->cboEvento->addItem(a.getDescricao(), QString::number(codigo));
            l->iniciar(QString());
            l->cboEvento->setCurrentIndex(1);
            l->cboEventoAtivado(1);
            return l;
        };
        sFrameEventoItem *comparacao = linha(VELOCIDADE, 2);
        comparacao->txtValor->setText(QStringLiteral("30"));
        QCOMPARE(m_janela->getCondicao(layout), QStringLiteral("512 > 30"));
        // Each row is deleted before the next is made, which also takes it out of the layout;
        // otherwise its text would join the following result.
        delete comparacao;
        sFrameEventoItem *area = linha(AREA, 2);
        area->cboParametro2->setCurrentIndex(1);
        // Blanks separate the tokens of a text, so the one inside the name becomes "^". An area is
        // written as name, then number; a point as number, then name.
        QCOMPARE(m_janela->getCondicao(layout), QStringLiteral("522 R Posto^Central,15"));
        delete area;
        sFrameEventoItem *ponto = linha(PONTO, 2);
        ponto->cboParametro2->setCurrentIndex(1);
        // The number is 15, the area the point is stored with, and not the 3 beside it.
        QCOMPARE(m_janela->getCondicao(layout), QStringLiteral("523 P 15,Posto^Central"));
        // A row left on "Selecione..." is not written; the others are.
        auto *intocada = new sFrameEventoItem(&quadro, m_conf.get(), 2, 3);
        // Placed first on purpose: the row after it must still be written, and without a leading
        // blank.
        layout->insertWidget(0, intocada);
        intocada->cboEvento->addItem(QStringLiteral("Selecione..."));
        intocada->iniciar(QString());
        QCOMPARE(m_janela->getCondicao(layout), QStringLiteral("523 P 15,Posto^Central"));

        // An action's typed value is trimmed and its blanks escaped.
        QFrame quadroAcoes;
        auto *acoes = new QVBoxLayout(&quadroAcoes);
        auto *texto = new sFrameEventoItem(&quadroAcoes, m_conf.get(), 3, 3);
        acoes->addWidget(texto);
        texto->cboEvento->addItem(QStringLiteral("Selecione..."));
        texto->cboEvento->addItem(QStringLiteral("Texto"), QString::number(TEXTO));
        // Called after the entries are added, because here the starting text itself selects entry
        // 513; no handler is called by hand as in the other rows.
        texto->iniciar(QStringLiteral("513 I x"));
        texto->txtValor->setText(QStringLiteral("  abrir porta "));
        QCOMPARE(m_janela->getAcao(acoes), QStringLiteral("513 I abrir^porta"));
    }

    // Loads a prepared detail answer and checks how times and texts become editor rows, including
    // a zero time, a slot that is off and texts that do not divide into whole groups of three
    // tokens.
    void detalheCarregaAsLinhas()
    {
        preparar();
        abrir();
        // The answer has 13 parameters, one fewer than a save, as it carries no action id: the
        // name is 0 and slot k takes 3k-2, 3k-1 and 3k. Slot 3 thus reads 7, 8 and 9. The rule is
        // set before the row is selected, since selecting sends the request.
        QVERIFY(m_servidor->regra(
            DETALHE,
            {{"tipo", "aceitar"},
             {"parametros",
              QJsonArray{QJsonArray{"s", 0, "Rota A"}, QJsonArray{"u", 1, 0},
                         QJsonArray{"s", 2, "501 E 1 503 N 0 x"}, QJsonArray{"s", 3, "601 O 1"},
                         QJsonArray{"u", 4, 255}, QJsonArray{"s", 5, "503 N 1"},
                         QJsonArray{"s", 6, "602 n 0"}, QJsonArray{"u", 7, 9},
                         QJsonArray{"s", 8, "501"}, QJsonArray{"s", 9, ""}, QJsonArray{"u", 10, 20},
                         QJsonArray{"s", 11, ""}, QJsonArray{"s", 12, ""}}}}));
        QSignalSpy detalhe(m_comandos.get(), &comandos::getAcaoEmbarcadaDetalheOk);
        lista()->setCurrentRow(0);
        QVERIFY(detalhe.wait(ESPERA_MS));
        // One parameter, id 0, four bytes long, holding action number 1 low byte first.
        QCOMPARE(blocoDe(ultimo(DETALHE)), QStringLiteral("01 00 04 00 01 00 00 00"));
        QCOMPARE(nome()->text(), QStringLiteral("Rota A"));
        // Time 0 on a slot that is on shows 1; 255 switches the slot off.
        QCOMPARE(tempo(1)->value(), 1);
        QVERIFY(desativar(2)->isChecked());
        QCOMPARE(tempo(2)->value(), 0);
        QCOMPARE(tempo(3)->value(), 9);
        // Seven tokens: two rows, the seventh left.
        QCOMPARE(linhas(1, true).size(), 2);
        QCOMPARE(linhas(1, true).at(1)->codigo(), int(PORTA));
        // "501" alone is not a full group of three, so the slot gets a single row left on the
        // placeholder.
        QCOMPARE(linhas(3, true).size(), 1);
        QCOMPARE(linhas(3, true).at(0)->cboEvento->currentIndex(), 0);
        // The rows of a slot that is off are loaded all the same, so switching it on again keeps
        // them.
        QCOMPARE(linhas(2, false).at(0)->codigo(), int(TRAVA));
        desativar(2)->setChecked(false);
        QCOMPARE(tempo(2)->value(), 1);
        QVERIFY(tempo(2)->isEnabled());
    }

    // A detail answer that arrives after the selection has moved on must not overwrite the editor.
    // The spy proves that the answer did come, so the unchanged name and blank row are not merely
    // due to a missing reply.
    void respostaDeOutraAcaoDescartada()
    {
        preparar();
        abrir();
        QSignalSpy detalhe(m_comandos.get(), &comandos::getAcaoEmbarcadaDetalheOk);
        lista()->setCurrentRow(0);
        // Chosen again before the first answer is handled.
        novo();
        QVERIFY(detalhe.wait(ESPERA_MS));
        QCOMPARE(nome()->text(), QStringLiteral("*novo"));
        QCOMPARE(linhas(1, true).size(), 1);
        QCOMPARE(linhas(1, true).at(0)->cboEvento->currentIndex(), 0);
    }

    // The answer to a deletion must remove the entry that was asked for, not the one current when
    // it arrives. Row 2 holds number 3; by then row 0, number 1, is current and has to survive.
    void exclusaoRemoveAEntradaExcluida()
    {
        preparar();
        abrir();
        lista()->setCurrentRow(2);
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        QSignalSpy excluido(m_comandos.get(), &comandos::excluirAcaoEmbarcadaOk);
        const int quantas = lista()->count();
        botao("btnExcluir")->click();
        // Another entry is current when the answer comes.
        lista()->setCurrentRow(0);
        QVERIFY(excluido.wait(ESPERA_MS));
        QCOMPARE(lista()->count(), quantas - 1);
        QCOMPARE(lista()->item(0)->data(Qt::UserRole).toUInt(), 1u);
        for (int i = 0; i < lista()->count(); ++i)
            QVERIFY(lista()->item(i)->data(Qt::UserRole).toUInt() != 3u);

        // An entry never saved leaves without a request.
        novo();
        const int antes = recebidos();
        botao("btnExcluir")->click();
        QCOMPARE(lista()->count(), quantas - 1);
        // 87 is the code a deletion request would have. The mark is awaited first, so a late
        // packet would still be counted.
        QCOMPARE(codigosAteMarca(antes).count(87), 0);
    }

    // First the three refusals that must send nothing, then one confirmed request of each kind
    // with its exact text and bytes.
    void embarqueEDesembarque()
    {
        preparar();
        abrir();
        auto *veiculos = filho<QComboBox>("cboVeiculos");
        RespondedorDialogos respondedor;
        const int antes = recebidos();
        // Placeholder vehicle, "*novo" action, placeholder on disembark: refused here.
        respondedor.responder(TITULO, QStringLiteral("OK"));
        botao("btnEmbarcar")->click();
        veiculos->setCurrentIndex(1);
        novo();
        respondedor.responder(TITULO, QStringLiteral("OK"));
        botao("btnEmbarcar")->click();
        veiculos->setCurrentIndex(0);
        respondedor.responder(TITULO, QStringLiteral("OK"));
        botao("btnDesembarcar")->click();
        QCOMPARE(respondedor.vistos().size(), 3);
        QCOMPARE(respondedor.vistos().at(1).texto,
                 QStringLiteral("é necessario selecionar uma ação!"));
        // Read after all three refusals, so one pass over the packets covers them together.
        const QList<int> enviados = codigosAteMarca(antes);
        QVERIFY(!enviados.contains(EMBARCAR) && !enviados.contains(DESEMBARCAR));

        lista()->setCurrentRow(0);
        veiculos->setCurrentIndex(1);
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        botao("btnEmbarcar")->click();
        QCOMPARE(respondedor.vistos().last().texto,
                 QStringLiteral("Tem certeza que deseja embarcar \"operador: Bloqueio por porta "
                                "aberta\" no veí\u00AD"
                                "culo MAC1?"));
        // Two parameters: id 0 with vehicle 0x0601 as 01 06 00 00, and id 1 with action 1 as 01 00
        // 00 00, each preceded by its length 04 00.
        QCOMPARE(blocoDe(ultimo(EMBARCAR)),
                 QStringLiteral("02 00 04 00 01 06 00 00 01 04 00 01 00 00 00"));
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        botao("btnDesembarcar")->click();
        QCOMPARE(respondedor.vistos().last().texto,
                 QStringLiteral("Tem certeza que deseja desembarcar a macro do veí\u00AD"
                                "culo  MAC1?"));
        QCOMPARE(blocoDe(ultimo(DESEMBARCAR)), QStringLiteral("01 00 04 00 01 06 00 00"));
    }

    // An answer one parameter short must be rejected as a whole, although its first twelve could
    // be read.
    void detalheSemTodosOsParametrosNadaCarrega()
    {
        preparar();
        abrir();
        QJsonArray doze;
        doze.append(QJsonArray{"s", 0, "Rota A"});
        // Ids 1, 4, 7 and 10 are the slot times and go as numbers, the rest as texts. The loop
        // stops at 11, so only id 12, the actions of slot 4, is absent.
        for (int i = 1; i < 12; ++i)
            doze.append(i % 3 == 1 ? QJsonArray{"u", i, 10} : QJsonArray{"s", i, "501 E 1"});
        QVERIFY(m_servidor->regra(DETALHE, {{"tipo", "aceitar"}, {"parametros", doze}}));
        // The detail signal is not expected here, so the test waits for the client's novoEvento as
        // the sign that the answer was processed.
        QSignalSpy inesperada(m_cliente.data(), &tcpClient::novoEvento);
        lista()->setCurrentRow(0);
        // The answer cannot be read: nothing of it reaches the editor.
        QVERIFY(inesperada.wait(ESPERA_MS));
        // Not even the blank row that a new entry gets.
        QCOMPARE(linhas(1, true).size(), 0);
        QCOMPARE(nome()->text(), QString());
    }
};

VELTO_REGISTRAR_TESTE(TstCadAcaoEmbarcada)

} // namespace tst_cadacaoembarcada

#include "tst_cadacaoembarcada.moc"
