/*
 * Puts the PWX7 layout window through its exchanges with the server while the test plays the
 * server's part. A request leaves the window as a signal, which is caught by a spy or, for the two
 * signals connected in init, read as bytes at the far end. The test then calls the window's answer
 * slots directly and checks the dialogs, the list and whether the window is enabled. Once shown,
 * the window is disabled while it waits, so a pending request has to be answered or refused before
 * the next button is clicked.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/trecholegivel.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmcadtecladopwx7.h"
#include "teclado/registroloopback.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Title of the window's questions and of its other messages here, except the invalid-name one,
// which comes under "Erro". Queued answers give the title of the dialog they are meant for.
const QString TITULO = QStringLiteral("Layout PWX7");
// For a layout already stored this is the end of a longer text that starts with the holders; for a
// new layout it is the whole question.
const QString SALVAR = QStringLiteral("Tem certeza que deseja salvar o layout?");

} // namespace

// The PWX7 keyboard-layout register: the layout text, the holders asked before a stored
// layout is saved or deleted, the requests on the wire, and a refusal giving the window back.
class TstCadTecladoPWX7 : public QObject, public RegistroLoopback<frmCadTecladoPWX7>
{
    Q_OBJECT

    QListWidget *lista() const { return w<QListWidget>(QStringLiteral("ListaLayouts")); }
    // Fields are found by object name, the key counted from 0 and the macro from 1: campo(0, 1) is
    // F0_1, which the layout text calls key 1, macro 1.
    QLineEdit *campo(int tecla, int macro) const
    {
        return w<QLineEdit>(QStringLiteral("F%1_%2").arg(tecla).arg(macro));
    }
    // Plays the server's answer to the list request with one stored layout. Its id 7 is the one
    // expected later in the packets and in the deletion signal.
    void carregar()
    {
        m_j->getLayoutPWX7Ok(meu(Comando::GetLayoutPWX7), {7}, {QStringLiteral("Alfa")},
                             {QStringLiteral("op")});
    }
    // Leaves F0_2 empty between two filled fields and puts a double blank in F0_3, so that both
    // the skipping and the blank handling show in the resulting text.
    void exemplo()
    {
        campo(0, 1)->setText(QStringLiteral("Bom dia"));
        campo(0, 3)->setText(QStringLiteral("Chegada  ao cliente"));
        campo(2, 1)->setText(QStringLiteral("Ok"));
    }

private slots:
    // Runs before each test function. The client has to be started first because the connections
    // below need it. Only the holders and save requests are wired to it, as their bytes are
    // compared; the other requests are watched as signals. Vehicle 4 is the one picked later at
    // index 1 of the combo box.
    void init()
    {
        iniciarCliente();
        Equipamento e;
        e.serial0 = 203;
        e.placa = QStringLiteral("PWX-0004");
        m_conf->insVeiculo(fabricarVeiculo(4, e));
        m_j = std::make_unique<frmCadTecladoPWX7>(nullptr, m_conf.get());
        connect(m_j.get(), &frmCadTecladoPWX7::buscarVeiculosEmbarcadosPWX7, m_cliente.data(),
                &tcpClient::buscarVeiculosEmbarcadosPWX7);
        connect(m_j.get(), &frmCadTecladoPWX7::atualizarTecladoPWX7, m_cliente.data(),
                &tcpClient::atualizarTecladoPWX7);
    }

    void cleanup() { encerrar(); }

    // The example layout: fields skipped when empty, blanks as "^", CR LF between lines; read
    // back, a macro shows with single blanks in the field of its number.
    void textoDoLayout()
    {
        exemplo();
        // Macros are renumbered without gaps within their key: F0_3 is written as "1 2" because
        // F0_2 is empty, and F2_1 as "3 1" because keys count from 1 in the text.
        QCOMPARE(m_j->textoLayout(),
                 QStringLiteral("1 1 Bom^dia\r\n1 2 Chegada^ao^cliente\r\n3 1 Ok"));
        QCOMPARE(campo(0, 1)->maxLength(), 38);

        carregar();
        lista()->setCurrentRow(0);
        QCOMPARE(w<QLineEdit>(QStringLiteral("Nome"))->text(), QStringLiteral("Alfa"));
        // The three lists are parallel: key, macro and text of each entry. The two "Fora" entries
        // name key 6 and macro 5 and must not disturb the fields checked below.
        m_j->getDetalhesLayoutPWX7Ok(meu(Comando::GetDetalhesLayoutPWX7), {"1", "1", "3", "6", "1"},
                                     {"1", "2", "1", "1", "5"},
                                     {"Bom^dia", "Chegada^ao^cliente", "Ok", "Fora", "Fora"});
        QCOMPARE(campo(0, 2)->text(), QStringLiteral("Chegada ao cliente"));
        // The example had filled this field. Loading a layout replaces what was typed, so the text
        // now stands in F0_2, the field of its number, and F0_3 is empty.
        QVERIFY(campo(0, 3)->text().isEmpty());
        QCOMPARE(campo(2, 1)->text(), QStringLiteral("Ok"));
    }

    // A layout the whole fleet holds: the question quotes the first plates, ten to a line,
    // each cut, and counts the others, its length bounded whatever their count; nothing is
    // sent on "Não".
    void detentoresLimitados()
    {
        m_j->show();
        carregar();
        lista()->setCurrentRow(0);
        exemplo();
        clicar("Salvar");
        constexpr int QUANTAS = 40000;
        QList<uint32_t> ids;
        QStringList placas;
        // Plates are P1 to P40000, and P2 alone carries 500 extra characters, so one list tests
        // both the limit on the count and the cut of a long plate.
        for (int i = 1; i <= QUANTAS; ++i) {
            ids << uint32_t(i);
            placas << QStringLiteral("P%1").arg(i) + QString(i == 2 ? 500 : 0, QLatin1Char('x'));
        }
        QSignalSpy envios(m_j.get(), &frmCadTecladoPWX7::atualizarTecladoPWX7);
        RespondedorDialogos r;
        // The answer is queued before the call that opens the question, because that call returns
        // only after the dialog has closed; an answer left pending would mean that no such dialog
        // appeared.
        r.responder(TITULO, QStringLiteral("Não"));
        m_j->buscarVeiculosEmbarcadosPWX7Ok(ids, placas);
        QCOMPARE(r.pendentes(), 0);
        const QString texto = r.vistos().value(0).texto;
        // The bound rests on the quoting limits and not on QUANTAS: 400 characters for the fixed
        // wording plus a share for each quoted plate. All 40000 plates in full would take more
        // than 200000.
        QVERIFY2(texto.size() <= 400 + trechoLegivel::ITENS * (trechoLegivel::CARACTERES + 2),
                 qPrintable(QString::number(texto.size())));
        QVERIFY(texto.startsWith(u("O layout esta embarcado nos seguintes veiculos:\nP1 P2xxx")));
        QVERIFY(texto.contains(QStringLiteral(" P10 \nP11 P12 ")));
        // Twenty plates fill two lines of ten, and the remaining 39980 appear only as a number.
        QVERIFY(texto.contains(QStringLiteral(" P20 \n") + trechoLegivel::mais(QUANTAS - 20)
                               + QStringLiteral("\n\nA altera")));
        QVERIFY(!texto.contains(QStringLiteral("P21")));
        QCOMPARE(envios.count(), 0);
    }

    // A stored layout asks for its holders first (ten plates to a line), then sends 352.
    void salvarLayoutGuardado()
    {
        m_j->show();
        // Showing the window disables it until the list of layouts arrives, which carregar
        // supplies.
        QVERIFY(!m_j->isEnabled());
        carregar();
        QVERIFY(m_j->isEnabled());
        lista()->setCurrentRow(0);
        exemplo();
        m_par->tomar();
        clicar("Salvar");
        QVERIFY(!m_j->isEnabled());
        // After the command number, 64 01, comes one parameter: index 00, length 04 00 and layout
        // id 7, low byte first.
        const QByteArray detentores = hexa("43 64 01 01 00 04 00 07 00 00 00");
        QCOMPARE(comoHexa(pacote(detentores.size(), Comando::BuscarVeiculosEmbarcadosPWX7)),
                 comoHexa(detentores));

        QList<uint32_t> ids;
        QStringList placas;
        for (int i = 1; i <= 12; ++i) {
            ids << uint32_t(i);
            placas << QStringLiteral("P%1").arg(i);
        }
        RespondedorDialogos r;
        r.responder(TITULO, QStringLiteral("Sim"));
        m_j->buscarVeiculosEmbarcadosPWX7Ok(ids, placas);
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(0).texto,
                 u("O layout esta embarcado nos seguintes veiculos:\nP1 P2 P3 P4 P5 P6 P7 P8 P9 "
                   "P10 \nP11 P12 \nA alteração será válida apenas para novos embarques\n")
                     + SALVAR);
        const QByteArray texto("1 1 Bom^dia\r\n1 2 Chegada^ao^cliente\r\n3 1 Ok");
        // Command 352 is 0x0160, sent low byte first as 60 01. Three parameters follow, each with
        // an index, a two-byte length and its data: id 7, the name Alfa and the layout text. The
        // text is 43 bytes long, so its length fits in the low byte and the high byte is zero.
        QByteArray esperado = hexa("43 60 01 03 00 04 00 07 00 00 00 01 04 00 41 6C 66 61 02");
        esperado += char(texto.size());
        esperado += char(0);
        esperado += texto;
        QCOMPARE(comoHexa(pacote(esperado.size(), Comando::AtualizarTecladoPWX7)),
                 comoHexa(esperado));
        QVERIFY(!m_j->isEnabled());

        // A confirmed save makes the window request the list again, instead of patching the entry
        // it already shows.
        QSignalSpy lista_(m_j.get(), &frmCadTecladoPWX7::getLayoutPWX7);
        m_j->atualizarTecladoPWX7Ok(7);
        QCOMPARE(lista_.count(), 1);
    }

    // A new layout is saved without asking for holders; its name and its macros are checked
    // after the question.
    void novoLayout()
    {
        QSignalSpy detentores(m_j.get(), &frmCadTecladoPWX7::buscarVeiculosEmbarcadosPWX7);
        QSignalSpy salvar(m_j.get(), &frmCadTecladoPWX7::atualizarTecladoPWX7);
        carregar();
        clicar("Adicionar");
        QCOMPARE(lista()->currentItem()->text(), QStringLiteral("*Novo"));
        QCOMPARE(w<QLineEdit>(QStringLiteral("Nome"))->text(), QStringLiteral("Novo"));

        RespondedorDialogos r;
        r.responder(TITULO, QStringLiteral("Sim"));
        // "Sim" to the question is not enough: with every macro field empty a second dialog
        // refuses the save, and the window stays enabled for another try.
        r.responder(TITULO, QStringLiteral("OK"));
        clicar("Salvar");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(0).texto, SALVAR);
        QCOMPARE(r.vistos().value(1).texto, u("Não e possivel salvar um layout vazio!"));
        QVERIFY(m_j->isEnabled());

        // With a macro filled in, the blank name is now the sole reason to refuse. The dialogs
        // seen add up over the test, so this error is number 3, after its question at 2.
        w<QLineEdit>(QStringLiteral("Nome"))->setText(QStringLiteral("  "));
        campo(1, 2)->setText(QStringLiteral("Parada"));
        r.responder(TITULO, QStringLiteral("Sim"));
        r.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        clicar("Salvar");
        QCOMPARE(r.vistos().value(3).texto, u("Nome inválido!"));

        w<QLineEdit>(QStringLiteral("Nome"))->setText(QStringLiteral("Rota"));
        r.responder(TITULO, QStringLiteral("Sim"));
        clicar("Salvar");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(detentores.count(), 0);
        QCOMPARE(salvar.count(), 1);
        // Id 0 marks a layout that is not stored yet. The text reads "2 1" although F1_2 was
        // filled, since the first filled macro of a key gets number 1.
        QCOMPARE(salvar.at(0).at(1).toUInt(), 0u);
        QCOMPARE(salvar.at(0).at(3).toString(), QStringLiteral("2 1 Parada"));
    }

    // A refused request of this window gives it back; another window's refusal does not.
    void recusaReabilita()
    {
        m_j->show();
        QVERIFY(!m_j->isEnabled());
        // This command is created for the test object instead of the window, so its refusal must
        // leave the window waiting.
        m_j->comandoRecusado(Comando::GetLayoutPWX7,
                             m_conf->novoComando(Comando::GetLayoutPWX7, QVariant(), this),
                             QStringLiteral("x"));
        QVERIFY(!m_j->isEnabled());
        m_j->comandoRecusado(Comando::GetLayoutPWX7, meu(Comando::GetLayoutPWX7),
                             QStringLiteral("x"));
        QVERIFY(m_j->isEnabled());

        carregar();
        lista()->setCurrentRow(0);
        // Excluir first asks for the holders, and the deletion waits for that answer. A refusal
        // has to drop the waiting deletion as well as enable the window.
        clicar("Excluir");
        QVERIFY(!m_j->isEnabled());
        m_j->comandoRecusado(Comando::BuscarVeiculosEmbarcadosPWX7,
                             meu(Comando::BuscarVeiculosEmbarcadosPWX7), QStringLiteral("x"));
        QVERIFY(m_j->isEnabled());
        // The holders answer that never came does not run a deletion later.
        QSignalSpy excluir(m_j.get(), &frmCadTecladoPWX7::excluirLayoutTecladoPWX7);
        m_j->buscarVeiculosEmbarcadosPWX7Ok({}, {});
        QCOMPARE(excluir.count(), 0);
    }

    // Follows a stored layout through its deletion, then an unsaved one through a refused embark
    // and a local removal, and ends with a disembark that needs no layout in the list.
    void exclusaoEEmbarque()
    {
        QSignalSpy excluir(m_j.get(), &frmCadTecladoPWX7::excluirLayoutTecladoPWX7);
        QSignalSpy embarcar(m_j.get(), &frmCadTecladoPWX7::embarcarTecladoPWX7);
        QSignalSpy desembarcar(m_j.get(), &frmCadTecladoPWX7::desembarcarLayoutPWX7);
        m_j->show();
        carregar();
        lista()->setCurrentRow(0);
        clicar("Excluir");
        RespondedorDialogos r;
        r.responder(TITULO, QStringLiteral("Sim"));
        m_j->buscarVeiculosEmbarcadosPWX7Ok({4}, {QStringLiteral("PWX-0004")});
        QCOMPARE(r.vistos().value(0).texto,
                 u("O layout esta embarcado nos seguintes veiculos:\nPWX-0004 \nTem certeza que "
                   "deseja excluir este Layout?"));
        QCOMPARE(excluir.count(), 1);
        QCOMPARE(excluir.at(0).at(1).toUInt(), 7u);
        // The entry leaves the list as soon as the request is sent, before the server confirms;
        // the window stays disabled until the new list arrives, even an empty one.
        QCOMPARE(lista()->count(), 0);
        QVERIFY(!m_j->isEnabled());
        QSignalSpy lista_(m_j.get(), &frmCadTecladoPWX7::getLayoutPWX7);
        m_j->excluirLayoutPWX7Ok();
        QCOMPARE(lista_.count(), 1);
        m_j->getLayoutPWX7Ok(meu(Comando::GetLayoutPWX7), {}, {}, {});
        QVERIFY(m_j->isEnabled());

        // The unsaved entry goes without a request and is never embarked.
        clicar("Adicionar");
        w<QComboBox>(QStringLiteral("comboBox"))->setCurrentIndex(1);
        r.responder(TITULO, QStringLiteral("OK"));
        clicar("Embarcar");
        QCOMPARE(r.vistos().value(1).texto, QStringLiteral("Salve o layout antes."));
        r.responder(TITULO, QStringLiteral("Sim"));
        // An unsaved layout has no holders to ask for, so the question comes at once and the
        // deletion count stays at the one from before.
        clicar("Excluir");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(excluir.count(), 1);
        QCOMPARE(lista()->count(), 0);
        QCOMPARE(embarcar.count(), 0);
        QVERIFY(m_j->isEnabled());

        r.responder(TITULO, QStringLiteral("Sim"));
        clicar("Desembarcar");
        QCOMPARE(
            r.vistos().value(3).texto,
            QStringLiteral("Tem certeza que deseja desembarcar a macro do veiculo  PWX-0004?"));
        QCOMPARE(desembarcar.count(), 1);
        // The signal carries the vehicle's id 4, while the question shows its plate.
        QCOMPARE(desembarcar.at(0).at(1).toUInt(), 4u);
    }
};

// The class has Q_OBJECT inside a source file, so its moc file is included after the class
// definition.
VELTO_REGISTRAR_TESTE(TstCadTecladoPWX7)
#include "tst_cadtecladopwx7.moc"
