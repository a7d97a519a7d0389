/*
 * Exercises the KB70 macro-layout register, whose working copy is a tree of screens kept in the
 * configuration. Tests seed layouts and menu entries there, then call carregarLista() and
 * abrirLayout(), whose answers carry only a ticket and make the window read what was stored.
 * Clicks then change the tree, and the results are read back with entrada(), from the widgets,
 * from signal spies or as bytes at the loopback peer. Two helpers answer what a click opens:
 * EscolhaMacro for the macro chooser and RespondedorDialogos for message boxes. Both must be ready
 * before the click.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmcadlayoutmacrokb70.h"
#include "teclado/registroloopback.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Title of the register's own questions and warnings. The chooser has a different one, "Macro
// KB70", which is how EscolhaMacro recognises it.
const QString JANELA = QStringLiteral("Cadastro de Layout de Macro KB70");
// Macro ids, matching those that init() inserts. Macro 4 has no constant because the tests only
// check that it is not offered.
constexpr uint32_t INICIAL = 1;
constexpr uint32_t ENTREGA = 2;
constexpr uint32_t PARADA = 3;
constexpr uint32_t FIM = 7;
// Layout id used by the tests, visible in the expected packets as 05 00 00 00.
constexpr uint32_t LAYOUT = 5;

// Answers the window's macro chooser: picks the macro by its name, types the title and
// presses "&Ok" (or rejects when no macro is named), keeping what was offered.
class EscolhaMacro : public QObject
{
public:
    // Must be constructed before the click that opens the chooser: the click does not return until
    // the chooser is closed, and the timer needs to be running by then.
    EscolhaMacro(const QString &macro, const QString &titulo)
        : m_macro(macro)
        , m_titulo(titulo)
    {
        // The connection uses a member-function pointer, so the class needs no Q_OBJECT and no
        // slot declaration.
        connect(&m_timer, &QTimer::timeout, this, &EscolhaMacro::verificar);
        // Polls every 5 ms. The chooser's own event loop delivers the ticks while the test is held
        // inside the click.
        m_timer.start(5);
    }

    // Macro names in the order the chooser listed them.
    QStringList oferecidas;
    // The title as the chooser suggested it, read before it is overwritten.
    QString tituloProposto;
    // Stays false if no chooser was answered, which lets a test tell a missing chooser from a
    // wrong result.
    bool respondida = false;

private:
    // Looks through the top-level windows for a visible chooser. While there is none it does
    // nothing and the next tick tries again; the first one found is answered and ends the polling.
    void verificar()
    {
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            auto *dialogo = qobject_cast<QDialog *>(janela);
            if (!dialogo || !dialogo->isVisible() || dialogo->windowTitle() != "Macro KB70")
                continue;
            auto *lista = dialogo->findChild<QListWidget *>(QStringLiteral("lstwMacros"));
            auto *titulo = dialogo->findChild<QLineEdit *>(QStringLiteral("ledtTitulo"));
            for (int i = 0; i < lista->count(); ++i) {
                // The loop goes on after a match, so that the whole offer is recorded and not just
                // the part up to the chosen macro.
                oferecidas << lista->item(i)->text();
                if (lista->item(i)->text() == m_macro)
                    lista->setCurrentRow(i);
            }
            // The suggestion is saved after the row is chosen and before the test's own title
            // replaces it.
            tituloProposto = titulo->text();
            titulo->setText(m_titulo);
            // Stopped before the button is pressed. The press may open another box, such as the
            // one for a taken name, and a tick during that box could find the chooser still
            // visible and answer it twice.
            m_timer.stop();
            respondida = true;
            // An empty macro name stands for giving up. A name that is not in the list leaves the
            // selection alone, and Ok is still pressed.
            if (m_macro.isEmpty())
                dialogo->reject();
            else
                dialogo->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
            return;
        }
    }

    QString m_macro;
    QString m_titulo;
    QTimer m_timer;
};

} // namespace

// The KB70 macro-layout register: its list, the keypad's tree of screens in the working copy,
// the shortcut rules, the roots, the lock, the embark, and the requests that leave for the
// server.
class TstCadLayoutMacroKb70 : public QObject, public RegistroLoopback<frmCadLayoutMacroKb70>
{
    Q_OBJECT

    QPushButton *botao(const char *nome) const { return w<QPushButton>(nome); }
    QListWidget *layouts() const { return w<QListWidget>("lstwLayoutMacroKb70"); }
    QListWidget *raizes() const { return w<QListWidget>("lstwRaizes"); }
    QString macroMostrada() const { return w<QLabel>("lblNomeMacroAtual")->text(); }

    // The answer brings no layouts, so they must be in the configuration before this call.
    void carregarLista() { m_j->getLayoutKb70Ok(meu(Comando::GetLayoutKb70)); }
    // The request's saved data names the layout, and its entries must already have been inserted
    // for the window to show them.
    void abrirLayout(uint32_t id)
    {
        m_j->getDetalheLayoutKb70Ok(meu(Comando::GetDetalheLayoutKb70, id));
    }
    // Reads one entry of the working copy by layout, macro and position. Position 255 is the
    // macro's own screen entry and small numbers are its keys, so 2 is F2. For an absent entry the
    // tests expect getMttdoid() to be 0.
    dadosLayoutKb70Menu entrada(uint32_t layout, uint32_t macro, uint8_t pos) const
    {
        return m_conf->getLayoutKb70Menu(layout, macro, pos);
    }
    // Inserts the main root: the initial macro at position 255, with type 1 and itself as next
    // macro. Screens entered by a key have type 0, and hidden roots type 2.
    void principal(uint32_t layout)
    {
        m_conf->insLayoutKb70Menu(layout, INICIAL, QStringLiteral("Principal"), 255, INICIAL, 0, 1,
                                  0, 0);
    }
    // Binds a key of the shown screen through the chooser.
    void ligar(const char *tecla, const QString &macro, const QString &titulo)
    {
        // The title is passed as typed; the register shortens it for the key, so "Parar" is stored
        // as "Par".
        EscolhaMacro escolha(macro, titulo);
        clicar(tecla);
        // A failed QVERIFY returns from this helper only; the calling test carries on with its
        // next line.
        QVERIFY(escolha.respondida);
    }
    // The packet that the client wrote, its ticket checked against its pending record.

private slots:
    void init()
    {
        iniciarCliente();
        // Both flags go in one call, because a second call would replace the first. The tests of
        // the lock need the second flag present.
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutMacroKb70
                                    | PermVisualizacao::BlockLayoutKB70);
        m_conf->insMacroKb70(INICIAL, QStringLiteral("Inicio"), QString(),
                             QStringLiteral("Bom dia"), 1, 0, 0);
        m_conf->insMacroKb70(ENTREGA, QStringLiteral("Entrega"), QString(), QString(), 0, 0, 0);
        m_conf->insMacroKb70(PARADA, QStringLiteral("Parada"), QString(), QString(), 0, 0, 0);
        // The 5 in the last argument, where the other macros have 0, marks this one as part of a
        // sequence. ligarTeclaEIr() expects the chooser to leave it out.
        m_conf->insMacroKb70(4, QStringLiteral("Sequencia"), QString(), QString(), 0, 0, 5);
        m_conf->insMacroKb70(FIM, QStringLiteral("Fim"), QString(), QString(), 0, 0, 0);
        m_j = std::make_unique<frmCadLayoutMacroKb70>(nullptr, m_conf.get());
        // Three requests reach the client and can be compared byte by byte. The list, detail,
        // delete and driver requests are not connected and are observed with signal spies.
        connect(m_j.get(), &frmCadLayoutMacroKb70::insLayoutKb70, m_cliente.data(),
                &tcpClient::insLayoutKb70);
        connect(m_j.get(), &frmCadLayoutMacroKb70::blockLayoutKB70, m_cliente.data(),
                &tcpClient::blockLayoutKB70);
        connect(m_j.get(), &frmCadLayoutMacroKb70::embarcarLayoutKb70, m_cliente.data(),
                &tcpClient::embarcarLayoutKb70);
    }

    // The window is destroyed before the client, as it keeps a bare pointer to the configuration.
    void cleanup() { encerrar(); }

    void abertura()
    {
        QSignalSpy lista(m_j.get(), &frmCadLayoutMacroKb70::getLayoutKb70);
        // The lock permission alone does not open the window: it is refused, stays hidden and asks
        // for nothing.
        m_conf->setPermVisualizacao(PermVisualizacao::BlockLayoutKB70);
        RespondedorDialogos r;
        r.responder(u("Restrição"), QStringLiteral("OK"));
        m_j->show();
        QCOMPARE(r.vistos().value(0).texto, u("Permissão negada!"));
        QVERIFY(!m_j->isVisible());
        QCOMPARE(lista.count(), 0);

        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutMacroKb70);
        m_conf->setLoginAdministrador(true);
        m_j->show();
        QVERIFY(m_j->isVisible());
        QCOMPARE(lista.count(), 1);
        // isHidden() tells whether the widget itself was hidden, whatever the state of its
        // parents.
        QVERIFY(w<QComboBox>("cmbVeiculos")->isHidden());
        QVERIFY(botao("btnEmbarcar")->isHidden());
        QVERIFY(botao("btnDesembarcar")->isHidden());
        QVERIFY(botao("btnbloquearedicao")->isHidden());
        QCOMPARE(w<QLabel>("label_2")->text(), u("Recurso disponível para classes Bramolix."));
    }

    // The name field takes a stored layout's text whole and the new layout's name without its
    // marker; the new layout asks nothing of the server.
    void listaNomeEDetalhe()
    {
        QSignalSpy detalhe(m_j.get(), &frmCadLayoutMacroKb70::getDetalheLayoutKb70);
        // The colon checks that the name is not cut at it.
        m_conf->insLayoutKb70(LAYOUT, QStringLiteral("Rota:Norte"), 0);
        m_conf->insLayoutKb70(6, QStringLiteral("Sul"), 0);
        // An answer to someone else's request is left alone.
        m_j->getLayoutKb70Ok(m_conf->novoComando(Comando::GetLayoutKb70, QVariant(), this));
        // The ticket above names the test object as requester instead of the window, so the two
        // stored layouts must not appear.
        QCOMPARE(layouts()->count(), 0);
        carregarLista();
        QCOMPARE(layouts()->count(), 2);
        // Unlike an answer to another requester, this one selects the first row, and that
        // selection is what asks for the detail of layout 5.
        QCOMPARE(layouts()->currentRow(), 0);
        QCOMPARE(w<QLineEdit>("ledtNome")->text(), QStringLiteral("Rota:Norte"));
        QCOMPARE(detalhe.count(), 1);
        QCOMPARE(detalhe.at(0).at(1).toUInt(), LAYOUT);

        principal(LAYOUT);
        abrirLayout(LAYOUT);
        QCOMPARE(raizes()->count(), 1);
        QCOMPARE(raizes()->item(0)->text(), QStringLiteral("Principal"));
        QCOMPARE(macroMostrada(), QStringLiteral("Inicio"));

        clicar("btnAdicionar");
        QCOMPARE(layouts()->currentItem()->text(), QStringLiteral("*novo"));
        QCOMPARE(w<QLineEdit>("ledtNome")->text(), QStringLiteral("novo"));
        // Still 1: selecting the new row sends no detail request, since the server knows nothing
        // of it yet.
        QCOMPARE(detalhe.count(), 1);
        QVERIFY(botao("btnCancelar")->isEnabled());
    }

    // Binding a key writes the key's entry and its target's own entry; Ir walks into the
    // target and BACK returns. Macros of a sequence and those bound elsewhere are not offered.
    void ligarTeclaEIr()
    {
        m_conf->insLayoutKb70(LAYOUT, QStringLiteral("Alfa"), 0);
        principal(LAYOUT);
        // Half of a binding: key F1 of Inicio leads to Entrega. The next line adds the other half,
        // Entrega's own entry at 255.
        m_conf->insLayoutKb70Menu(LAYOUT, INICIAL, QStringLiteral("Ent"), 1, ENTREGA, 0, 0, 0, 0);
        m_conf->insLayoutKb70Menu(LAYOUT, ENTREGA, QString(), 255, 0, 0, 0, 0, 1);
        carregarLista();
        abrirLayout(LAYOUT);
        QCOMPARE(botao("btnF1")->text(), QStringLiteral("Ent"));
        QVERIFY(botao("btnIr1")->isEnabled());
        // F2 leads nowhere yet, so there is no screen to walk into.
        QVERIFY(!botao("btnIr2")->isEnabled());

        EscolhaMacro escolha(QStringLiteral("Parada"), QStringLiteral("Parar"));
        clicar("btnF2");
        QVERIFY(escolha.respondida);
        QCOMPARE(escolha.tituloProposto, QStringLiteral("F2"));
        // Entrega is missing because F1 already holds it, and Sequencia because it belongs to a
        // sequence. Inicio is still offered although it is the root.
        QCOMPARE(escolha.oferecidas,
                 (QStringList{QStringLiteral("Inicio"), QStringLiteral("Parada"),
                              QStringLiteral("Fim")}));
        // Position 2 is F2. The title typed was "Parar", and the key keeps its first three
        // characters.
        const dadosLayoutKb70Menu tecla = entrada(LAYOUT, INICIAL, 2);
        QCOMPARE(tecla.getNome(), QStringLiteral("Par"));
        QCOMPARE(tecla.getMttdoidProx(), PARADA);
        QCOMPARE(int(tecla.getTipo()), 0);
        // The target got an entry of its own at 255 without being asked for. That entry is what
        // btnIr2 walks into below.
        const dadosLayoutKb70Menu no = entrada(LAYOUT, PARADA, 255);
        QCOMPARE(no.getMttdoid(), PARADA);
        QCOMPARE(int(no.getTipo()), 0);
        QCOMPARE(int(no.getEnviar()), 1);
        QCOMPARE(botao("btnF2")->text(), QStringLiteral("Par"));

        clicar("btnIr2");
        QCOMPARE(macroMostrada(), QStringLiteral("Parada"));
        QVERIFY(botao("btnBack")->isEnabled());
        QVERIFY(botao("btnLimparMacro")->isEnabled());
        clicar("btnBack");
        QCOMPARE(macroMostrada(), QStringLiteral("Inicio"));

        // Rebinding F2 to another macro takes the old target's entries out.
        ligar("btnF2", QStringLiteral("Fim"), QStringLiteral("Fim"));
        // The entry at 255 is gone, so Parada is no longer bound in this layout and F2 now points
        // to Fim.
        QCOMPARE(entrada(LAYOUT, PARADA, 255).getMttdoid(), 0u);
        QCOMPARE(entrada(LAYOUT, INICIAL, 2).getMttdoidProx(), FIM);
    }

    // A new layout keeps its key captions when its screen is read again, and its save sends
    // the main root first, on the initial macro.
    void novoLayoutSalvo()
    {
        m_conf->insLayoutKb70(LAYOUT, QStringLiteral("Alfa"), 0);
        carregarLista();
        abrirLayout(LAYOUT);
        clicar("btnAdicionar");
        ligar("btnF1", QStringLiteral("Entrega"), QStringLiteral("Ent"));
        // Returns to the first screen and fills it again from the working copy. The caption
        // survives only if the binding was written there and not just on the button.
        clicar("btnEsc");
        QCOMPARE(botao("btnF1")->text(), QStringLiteral("Ent"));
        // Not renamed, it is saved as "novo".
        QCOMPARE(w<QLineEdit>("ledtNome")->text(), QStringLiteral("novo"));
        // Drops what the peer received earlier, so that the packet read next is the save.
        m_par->tomar();
        clicar("btnSalvar");
        // Field 2 announces 90 00, that is 144 bytes: 6 bytes ending in the count 03 00, then
        // entries of 51, 45 and 42 bytes. They differ only by the length of their names:
        // "Principal", "Ent" and none. Each entry starts with 08, its number of fields. In order
        // they are the main root at position FF on macro 1, its key 1 leading to macro 2, and
        // macro 2's own entry at FF.
        const QByteArray esperado = hexa(
            "43 88 00 03 00 04 00 00 00 00 00 01 04 00 6E 6F 76 6F 02 90 00"
            " 01 00 02 00 03 00"
            " 08 00 04 00 01 00 00 00 01 09 00 50 72 69 6E 63 69 70 61 6C 02 01 00 FF"
            " 03 04 00 01 00 00 00 04 02 00 00 00 05 01 00 01 06 04 00 00 00 00 00 07 01 00 00"
            " 08 00 04 00 01 00 00 00 01 03 00 45 6E 74 02 01 00 01"
            " 03 04 00 02 00 00 00 04 02 00 00 00 05 01 00 00 06 04 00 00 00 00 00 07 01 00 00"
            " 08 00 04 00 02 00 00 00 01 00 00 02 01 00 FF"
            " 03 04 00 00 00 00 00 04 02 00 00 00 05 01 00 00 06 04 00 00 00 00 00 07 01 00 01");
        QCOMPARE(comoHexa(pacote(esperado.size(), Comando::InsLayoutKb70)), comoHexa(esperado));

        QSignalSpy lista(m_j.get(), &frmCadLayoutMacroKb70::getLayoutKb70);
        // The request was saved with id 0, that of a layout not yet stored. The answer makes the
        // window ask for the list again.
        m_j->insLayoutKb70Ok(meu(Comando::InsLayoutKb70, 0u), 60);
        QCOMPARE(lista.count(), 1);
    }

    // The shown macro may keep its own shortcut; another macro's is refused; beyond 255 the
    // save of a stored layout stops, while a new layout is not checked.
    void atalhos()
    {
        QSignalSpy salvar(m_j.get(), &frmCadLayoutMacroKb70::insLayoutKb70);
        m_conf->insLayoutKb70(LAYOUT, QStringLiteral("Alfa"), 0);
        principal(LAYOUT);
        m_conf->insLayoutKb70Menu(LAYOUT, INICIAL, QStringLiteral("Ent"), 1, ENTREGA, 0, 0, 0, 0);
        m_conf->insLayoutKb70Menu(LAYOUT, INICIAL, QStringLiteral("Par"), 2, PARADA, 0, 0, 0, 0);
        // The shortcut is the sixth argument: 10 for Entrega, and 20 for Parada in the next line.
        // Two different values are needed to tell an own shortcut from a taken one.
        m_conf->insLayoutKb70Menu(LAYOUT, ENTREGA, QString(), 255, 0, 10, 0, 0, 1);
        m_conf->insLayoutKb70Menu(LAYOUT, PARADA, QString(), 255, 0, 20, 0, 0, 1);
        carregarLista();
        abrirLayout(LAYOUT);
        clicar("btnIr1");
        QLineEdit *atalho = w<QLineEdit>("ledtAtalho");
        QCOMPARE(atalho->text(), QStringLiteral("10"));

        RespondedorDialogos r;
        // setText() does not emit editingFinished, so the signal that triggers the check is
        // emitted by hand. No reply is queued here, because the macro's own shortcut must raise no
        // warning.
        emit atalho->editingFinished();
        QCOMPARE(atalho->text(), QStringLiteral("10"));
        r.responder(JANELA, QStringLiteral("OK"));
        // 20 belongs to Parada while Entrega is shown, so it is refused and the field emptied.
        atalho->setText(QStringLiteral("20"));
        emit atalho->editingFinished();
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(0).texto, u("Atalho existente neste layout."));
        QVERIFY(atalho->text().isEmpty());

        // The largest value accepted. editingFinished is not emitted this time, so the save itself
        // must carry the field into the working copy, as the entry read below shows.
        atalho->setText(QStringLiteral("255"));
        clicar("btnSalvar");
        QCOMPARE(salvar.count(), 1);
        QCOMPARE(entrada(LAYOUT, ENTREGA, 255).getAtalho(), uint16_t(255));

        r.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        // One past the limit: the warning appears and the count of saves stays at 1.
        atalho->setText(QStringLiteral("256"));
        clicar("btnSalvar");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(1).texto, u("Atalho inválido. Escolha entre 0 e 255."));
        QCOMPARE(salvar.count(), 1);

        // A new layout can be started only from the first screen.
        QVERIFY(!botao("btnAdicionar")->isEnabled());
        // Back from Entrega to the first screen, where adding is enabled again.
        clicar("btnEsc");
        clicar("btnAdicionar");
        // The same value that stopped the stored layout goes through for the new one, which leaves
        // with id 0.
        w<QLineEdit>("ledtAtalho")->setText(QStringLiteral("256"));
        clicar("btnSalvar");
        QCOMPARE(salvar.count(), 2);
        QCOMPARE(salvar.at(1).at(1).toUInt(), 0u);
    }

    // Hidden roots: a taken name is refused; removal takes the selected root's entries, also
    // after walking down from it.
    void raizesOcultas()
    {
        m_conf->insLayoutKb70(LAYOUT, QStringLiteral("Alfa"), 0);
        principal(LAYOUT);
        // Type 2 makes this a hidden root named Final. The two lines after it give it a key, at
        // position 0, that leads to Parada.
        m_conf->insLayoutKb70Menu(LAYOUT, FIM, QStringLiteral("Final"), 255, 0, 0, 2, 0, 1);
        m_conf->insLayoutKb70Menu(LAYOUT, FIM, QStringLiteral("Par"), 0, PARADA, 0, 0, 0, 0);
        m_conf->insLayoutKb70Menu(LAYOUT, PARADA, QString(), 255, 0, 0, 0, 0, 1);
        carregarLista();
        abrirLayout(LAYOUT);
        QCOMPARE(raizes()->count(), 2);
        // The main root is the selected one at first, and it cannot be removed.
        QVERIFY(!botao("btnRemoverRaiz")->isEnabled());

        // One name belongs to a hidden root and the other to the main root. Both helpers are
        // created anew in each pass, so the dialog looked at is index 0 both times.
        for (const QString &nome : {QStringLiteral("Final"), QStringLiteral("Principal")}) {
            RespondedorDialogos r;
            r.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
            EscolhaMacro escolha(QStringLiteral("Entrega"), nome);
            clicar("btnAdicionarRaiz");
            QVERIFY(escolha.respondida);
            QCOMPARE(escolha.tituloProposto, QStringLiteral("Oculta"));
            QCOMPARE(r.pendentes(), 0);
            QCOMPARE(r.vistos().value(0).texto, u("Nome da função existente."));
        }
        QCOMPARE(raizes()->count(), 2);
        // The refusal came after a macro was chosen, so this checks that no entry for it was left
        // in the working copy.
        QCOMPARE(entrada(LAYOUT, ENTREGA, 255).getMttdoid(), 0u);

        raizes()->setCurrentRow(1);
        QCOMPARE(macroMostrada(), QStringLiteral("Fim"));
        QVERIFY(botao("btnRemoverRaiz")->isEnabled());
        // Walks from the root down to Parada, so that the shown screen and the selected root
        // differ when the removal is confirmed.
        clicar("btnIr0");
        QCOMPARE(macroMostrada(), QStringLiteral("Parada"));
        RespondedorDialogos r;
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnRemoverRaiz");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(raizes()->count(), 1);
        // The root's own entry and its key are both gone.
        QCOMPARE(entrada(LAYOUT, FIM, 255).getMttdoid(), 0u);
        QCOMPARE(entrada(LAYOUT, FIM, 0).getMttdoid(), 0u);
        // Parada was reached through the removed root, yet its own entry stays: the removal takes
        // out the root's entries and does not follow its keys.
        QCOMPARE(entrada(LAYOUT, PARADA, 255).getMttdoid(), PARADA);
    }

    // Clearing a screen removes the key it was entered through, also after a BACK moved the
    // last used key elsewhere.
    void limparMacroPelaTeclaCerta()
    {
        m_conf->insLayoutKb70(LAYOUT, QStringLiteral("Alfa"), 0);
        principal(LAYOUT);
        m_conf->insLayoutKb70Menu(LAYOUT, INICIAL, QStringLiteral("Ent"), 1, ENTREGA, 0, 0, 0, 0);
        m_conf->insLayoutKb70Menu(LAYOUT, ENTREGA, QString(), 255, 0, 0, 0, 0, 1);
        m_conf->insLayoutKb70Menu(LAYOUT, ENTREGA, QStringLiteral("Par"), 3, PARADA, 0, 0, 0, 0);
        m_conf->insLayoutKb70Menu(LAYOUT, PARADA, QString(), 255, 0, 0, 0, 0, 1);
        // A decoy: Inicio also has an F3, the same key number through which Entrega leads to
        // Parada. Clearing by the last key used would hit this one.
        m_conf->insLayoutKb70Menu(LAYOUT, INICIAL, QStringLiteral("X"), 3, FIM, 0, 0, 0, 0);
        m_conf->insLayoutKb70Menu(LAYOUT, FIM, QString(), 255, 0, 0, 0, 0, 1);
        carregarLista();
        abrirLayout(LAYOUT);
        // The path is F1 from Inicio to Entrega, then F3 from Entrega to Parada.
        clicar("btnIr1");
        clicar("btnIr3");
        QCOMPARE(macroMostrada(), QStringLiteral("Parada"));
        RespondedorDialogos r;
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnLimparMacro");
        QCOMPARE(r.vistos().value(0).texto,
                 u("Deseja mesmo excluir este a macro associado ao botão Par?"));
        // Clearing a screen also steps back to the one it was entered from, and the key that led
        // there is removed from it.
        QCOMPARE(macroMostrada(), QStringLiteral("Entrega"));
        QCOMPARE(entrada(LAYOUT, ENTREGA, 3).getMttdoid(), 0u);

        // Entrega has no keys left: clearing it removes Inicio's F1, not its F3.
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnLimparMacro");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(macroMostrada(), QStringLiteral("Inicio"));
        // Entrega was entered through F1, so key 1 of Inicio goes, while key 3 still leads to Fim.
        QCOMPARE(entrada(LAYOUT, INICIAL, 1).getMttdoid(), 0u);
        QCOMPARE(entrada(LAYOUT, INICIAL, 3).getMttdoidProx(), FIM);
    }

    // The lock question, request 458 on the wire, and the working copy changed only by the
    // answer; an unsaved layout is not locked.
    void bloqueio()
    {
        m_conf->insLayoutKb70(LAYOUT, QStringLiteral("Alfa"), 0);
        principal(LAYOUT);
        carregarLista();
        abrirLayout(LAYOUT);
        QCOMPARE(botao("btnbloquearedicao")->text(), QStringLiteral("Bloquear"));
        // Clears the peer before the click, so the lock request is the next thing read.
        m_par->tomar();
        RespondedorDialogos r;
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnbloquearedicao");
        QCOMPARE(r.vistos().value(0).texto,
                 u("Deseja BLOQUEAR o layout \"Alfa\"?\nEsta ação IMPEDIRÁ qualquer alteração "
                   "no layout"));
        // Request 458 is 0x01CA, written CA 01 with the low byte first. Field 0 is layout 5 and
        // field 1 the single byte 1, which asks for the lock.
        const QByteArray esperado = hexa("43 CA 01 02 00 04 00 05 00 00 00 01 01 00 01");
        QCOMPARE(comoHexa(pacote(esperado.size(), Comando::BlockLayoutKB70)), comoHexa(esperado));
        // Sending the request changes nothing locally: the layout is still unlocked and its keys
        // can be edited until the server answers.
        QCOMPARE(int(m_conf->getLayoutKb70(LAYOUT).getTravado()), 0);
        QVERIFY(botao("btnF0")->isEnabled());

        // The answer carries no state, only the ticket; the layout is found through the id saved
        // with the request.
        m_j->blockLayoutKb70Ok(meu(Comando::BlockLayoutKB70, LAYOUT));
        QCOMPARE(int(m_conf->getLayoutKb70(LAYOUT).getTravado()), 1);
        QVERIFY(!botao("btnF0")->isEnabled());
        QVERIFY(!botao("btnSalvar")->isEnabled());
        QCOMPARE(botao("btnbloquearedicao")->text(), QStringLiteral("Desbloquear"));

        // Created after the first lock request, so a count of 0 covers just the unsaved layout.
        QSignalSpy travar(m_j.get(), &frmCadLayoutMacroKb70::blockLayoutKB70);
        clicar("btnAdicionar");
        r.responder(JANELA, QStringLiteral("OK"));
        clicar("btnbloquearedicao");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(1).texto, QStringLiteral("Salve o layout antes."));
        QCOMPARE(travar.count(), 0);
    }

    void embarque()
    {
        // Two vehicles that the driver rule treats differently: with the same empty driver answer,
        // vehicle 10 is stopped and vehicle 11 goes on to the embark question.
        Equipamento com224;
        com224.modelo = 1;
        com224.serial1 = 224;
        com224.placa = QStringLiteral("AAA-0010");
        m_conf->insVeiculo(fabricarVeiculo(10, com224));
        Equipamento simples;
        simples.modelo = 1;
        simples.placa = QStringLiteral("BBB-0011");
        m_conf->insVeiculo(fabricarVeiculo(11, simples));
        m_conf->insLayoutKb70(LAYOUT, QStringLiteral("Alfa"), 0);
        carregarLista();
        QSignalSpy motoristas(m_j.get(), &frmCadLayoutMacroKb70::getMotoristasEmbarcados);
        QSignalSpy embarcar(m_j.get(), &frmCadLayoutMacroKb70::embarcarLayoutKb70);
        // Imitates a driver answer with no drivers. The vehicle id saved with the request lets the
        // window compare it with the vehicle chosen now.
        const auto responder = [&](uint32_t veioid) {
            m_j->getMotoristasEmbarcadosOk(meu(Comando::GetMotoristasEmbarcados, veioid), {}, {},
                                           {}, {}, {}, 'N', QString());
        };
        QComboBox *veiculos = w<QComboBox>("cmbVeiculos");
        // Index 0 stands for no vehicle, 1 is vehicle 10 and 2 is vehicle 11.
        QCOMPARE(veiculos->count(), 3);

        RespondedorDialogos r;
        r.responder(JANELA, QStringLiteral("OK"));
        clicar("btnEmbarcar");
        QCOMPARE(r.vistos().value(0).texto,
                 u("Você deve selecionar um layout e um veículo para embarcar!"));

        veiculos->setCurrentIndex(1);
        // With a vehicle chosen, the click does not embark at once. It first asks which drivers
        // are aboard, and the answer decides how to go on.
        clicar("btnEmbarcar");
        QCOMPARE(motoristas.count(), 1);
        QCOMPARE(motoristas.at(0).at(1).toUInt(), 10u);
        r.responder(u("Atenção"), QStringLiteral("OK"));
        responder(10);
        QCOMPARE(r.vistos().value(1).texto,
                 u("Para Embarque de Layout de Macros é necessário embarcar motorista."));

        // A driver answer for a vehicle no longer chosen does nothing.
        veiculos->setCurrentIndex(2);
        responder(10);
        // Still two dialogs: the late answer about vehicle 10 raised neither a warning nor a
        // question.
        QCOMPARE(r.vistos().size(), 2);

        m_par->tomar();
        r.responder(JANELA, QStringLiteral("Sim"));
        // The answer is given directly, without a click on embark, so the count of driver requests
        // stays at 1 to the end.
        responder(11);
        QCOMPARE(r.vistos().value(2).texto,
                 u("Tem certeza que deseja embarcar \"Alfa\" no veículo BBB-0011?"));
        // Vehicle 11 is 0B in field 0, and layout 5 follows in field 1.
        const QByteArray esperado = hexa("43 8C 00 02 00 04 00 0B 00 00 00 01 04 00 05 00 00 00");
        QCOMPARE(comoHexa(pacote(esperado.size(), Comando::EmbarcarLayoutKb70)),
                 comoHexa(esperado));

        // The layout has just gone to this vehicle and has not changed since, so a second embark
        // is refused before drivers are asked for.
        r.responder(JANELA, QStringLiteral("OK"));
        clicar("btnEmbarcar");
        QCOMPARE(r.vistos().value(3).texto,
                 u("É preciso alterar o layout para embarcar neste veículo novamente!"));

        // An unsaved layout is never embarked.
        clicar("btnAdicionar");
        // Chosen again after adding the layout, so that the refusal is due to the unsaved layout
        // and not to a missing vehicle.
        w<QComboBox>("cmbVeiculos")->setCurrentIndex(2);
        r.responder(JANELA, QStringLiteral("OK"));
        clicar("btnEmbarcar");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(4).texto, QStringLiteral("Salve o layout antes."));
        // Neither of the last two clicks sent a request: both were stopped by a warning.
        QCOMPARE(motoristas.count(), 1);
        QCOMPARE(embarcar.count(), 1);
    }

    // Deleting asks first and takes the row out at once; an unsaved layout is never sent.
    void exclusaoECancelamento()
    {
        QSignalSpy excluir(m_j.get(), &frmCadLayoutMacroKb70::delLayoutKb70);
        m_conf->insLayoutKb70(LAYOUT, QStringLiteral("Alfa"), 0);
        carregarLista();
        RespondedorDialogos r;
        // Answering no keeps the row; the single request counted further down shows that nothing
        // was sent for it.
        r.responder(JANELA, QStringLiteral("Não"));
        clicar("btnExcluir");
        QCOMPARE(layouts()->count(), 1);
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnExcluir");
        QCOMPARE(r.vistos().value(1).texto, u("Tem certeza que deseja excluir este layout?"));
        QCOMPARE(excluir.count(), 1);
        QCOMPARE(excluir.at(0).at(1).toUInt(), LAYOUT);
        // The row disappears on confirmation, without waiting for the server's answer.
        QCOMPARE(layouts()->count(), 0);

        // Works on an empty list as well, leaving the unsaved layout as its only row.
        clicar("btnAdicionar");
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnCancelar");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(2).texto, u("Tem certeza que deseja cancelar este layout?"));
        QCOMPARE(layouts()->count(), 0);
        // Cancelling removes that row locally, and the count still holds just the earlier delete.
        QCOMPARE(excluir.count(), 1);
    }
};

// Makes the class known to the suite's runner. The generated file included next holds the
// meta-object code, through which Qt Test finds the private slots to run.
VELTO_REGISTRAR_TESTE(TstCadLayoutMacroKb70)
#include "tst_cadlayoutmacrokb70.moc"
