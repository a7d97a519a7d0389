/*
 * Checks the VLQR macro-layout register by using its widgets and comparing the layout text it
 * builds, the signals it emits and the packet a save puts on the loopback connection. A layout
 * travels as one string of braced blocks, and a block's leading digits choose its key on the
 * tabbed grid. Tests first call carregar(), because a list answer enables the window and gives it
 * the stored layout 5. Only the save signal is wired to the client, so embark, unembark and delete
 * are seen through signal spies.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmcadlayoutmacro.h"
#include "teclado/registroloopback.h"
#include "teclado/sbuttonmacro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// Title under which the register opens its questions and warnings, used to queue replies for them.
const QString JANELA = QStringLiteral("Cadastro de Layout de Macro VLQR");
// Content of a new layout. In a block the first two digits are the page and the next two the key:
// 010301 is page 1, key 3, found at button index 2.
const QString VIAGEM
    = QStringLiteral("{ { 010101:Inicio de viagem:Inicio de viagem|[0000C000] } "
                     "{ 010201:Fim de viagem:Fim de viagem|[0000C000] } "
                     "{ 010301:Pernoite:Pernoite|[0000C000] } "
                     "{ 010401:Reinicio de viagem:Reinicio de viagem|[0000C000] } }");

} // namespace

// The VLQR macro-layout register: the layout content it sends and reads back, the checks
// before a save, and the unsaved layout that never reaches the server.
class TstCadLayoutMacro : public QObject, public RegistroLoopback<frmCadLayoutMacro>
{
    Q_OBJECT

    QListWidget *lista() const { return w<QListWidget>(QStringLiteral("lstwLayoutMacro")); }
    // Index k counts from 0 across pages of four keys: (page - 1) * 4 + (key - 1). Page 9 key 2 is
    // therefore index 33, and page 2 key 2 is index 5.
    sButtonMacro *tecla(int k) const
    {
        return w<sButtonMacro>(QStringLiteral("btnMacro%1").arg(k));
    }
    // The ticket must come from meu(), so that the answer belongs to a request of this window.
    void carregar()
    {
        m_j->getLayoutMacroOk(meu(Comando::GetLayoutMacro), {5}, {QStringLiteral("Alfa")},
                              {QStringLiteral("op")});
    }

private slots:
    void init()
    {
        // Creates the client and configuration that the window and the connection below depend on.
        iniciarCliente();
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutMacro);
        Equipamento e;
        e.serial1 = 238;
        e.placa = QStringLiteral("VLQ-0003");
        m_conf->insVeiculo(fabricarVeiculo(3, e));
        m_j = std::make_unique<frmCadLayoutMacro>(nullptr, m_conf.get());
        connect(m_j.get(), &frmCadLayoutMacro::insLayoutMacro, m_cliente.data(),
                &tcpClient::insLayoutMacro);
    }

    // The window goes before the client, because it holds a plain pointer to the configuration.
    void cleanup() { encerrar(); }

    void abertura()
    {
        QSignalSpy pedido(m_j.get(), &frmCadLayoutMacro::getLayoutMacro);
        // The AVL permission takes the place of the macro one, so the opening is refused before a
        // list is requested.
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutAvl);
        RespondedorDialogos r;
        r.responder(u("Restrição"), QStringLiteral("OK"));
        m_j->show();
        QCOMPARE(r.vistos().value(0).texto, u("Permissão negada!"));
        QCOMPARE(pedido.count(), 0);
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutMacro);
        m_j->show();
        QCOMPARE(pedido.count(), 1);
        // The window stays disabled from its request until the list answer arrives, which keeps
        // the user from editing in between.
        QVERIFY(!m_j->isEnabled());
        carregar();
        QVERIFY(m_j->isEnabled());
        QCOMPARE(lista()->item(0)->text(), QStringLiteral("op: Alfa"));
        QCOMPARE(w<QComboBox>(QStringLiteral("cboVeiculos"))->count(), 2);
    }

    // A new layout saved at once sends the four trip macros of page 1 and nothing else.
    void novoSalvoDeImediato()
    {
        carregar();
        clicar("btnAdicionar");
        QCOMPARE(w<QLineEdit>(QStringLiteral("ledtNome"))->text(), QStringLiteral("novo"));
        QVERIFY(w<QTabWidget>(QStringLiteral("tabMacros"))->isEnabled());
        QCOMPARE(tecla(0)->text(), QStringLiteral("Inicio de viagem"));
        QCOMPARE(m_j->conteudo(), VIAGEM);
        // Empties what the peer has received so far, so that pacote() reads the save from its
        // first byte.
        m_par->tomar();
        clicar("btnSalvar");
        const QByteArray texto = VIAGEM.toLatin1();
        QByteArray esperado = hexa("43 61 00 03 00 04 00 00 00 00 00 01 04 00 6E 6F 76 6F 02");
        // Length of the text in two bytes, low byte first. The four trip macros take 209
        // characters, one byte each in Latin-1, so D1 00 is sent.
        esperado += char(texto.size() & 0xFF);
        esperado += char(texto.size() >> 8);
        esperado += texto;
        QCOMPARE(comoHexa(pacote(esperado.size(), Comando::InsLayoutMacro)), comoHexa(esperado));
    }

    // Blocks find their keys by page and key; one beyond the grid is left out; trip keys that
    // the stored layout freed stay free and are not sent again.
    void detalhe()
    {
        QSignalSpy salvar(m_j.get(), &frmCadLayoutMacro::insLayoutMacro);
        carregar();
        lista()->setCurrentRow(0);
        // Page 9, key 2, so it belongs at index 33. It is placed before the page 1 block in the
        // answer to show that the order of arrival does not matter.
        const QString entrega = QStringLiteral("090201:Entrega:Entregue|[0000C000]");
        const QString fim = QStringLiteral("010201:Fim de viagem:Fim de viagem|[0000C000]");
        // Page 10, page 0 and the non-numeric page "xx" lie outside the grid, so those three
        // blocks must vanish without disturbing the valid ones around them.
        m_j->getLayoutMacroDetalheOk(
            meu(Comando::GetDetalhesLayoutMacro, QVariantList{5u, QStringLiteral("Alfa")}),
            QStringLiteral("{ { ") + entrega
                + QStringLiteral(" } { 1001:X:Y|[0000C000] } "
                                 "{ 0005:X:Y } { xx01:X:Y } { ")
                + fim + QStringLiteral(" } }"));
        QCOMPARE(w<QLineEdit>(QStringLiteral("ledtNome"))->text(), QStringLiteral("Alfa"));
        QCOMPARE(tecla(33)->text(), QStringLiteral("Entrega"));
        QCOMPARE(tecla(33)->getMacro(), entrega);
        // A free key shows "M" and its number within the page. The stored layout has no block for
        // this one, so the default trip macro must not come back.
        QCOMPARE(tecla(0)->text(), QStringLiteral("M1"));
        QVERIFY(tecla(0)->getMacro().isEmpty());
        QCOMPARE(tecla(1)->getMacro(), fim);
        clicar("btnSalvar");
        QCOMPARE(salvar.count(), 1);
        // Blocks are written in key order, index 1 before index 33, although the answer had them
        // the other way round.
        QCOMPARE(salvar.at(0).at(3).toString(), QStringLiteral("{ { ") + fim
                                                    + QStringLiteral(" } { ") + entrega
                                                    + QStringLiteral(" } }"));
    }

    void verificacoesAntesDeSalvar()
    {
        QSignalSpy salvar(m_j.get(), &frmCadLayoutMacro::insLayoutMacro);
        carregar();
        clicar("btnAdicionar");
        // Differs from the trip macro Pernoite only in case and outer spaces, which the comparison
        // ignores; the message gives the name in capitals.
        tecla(5)->setText(QStringLiteral(" pernoite "));
        tecla(5)->setMacro(QStringLiteral("020201: pernoite :x|[0000C000]"));
        RespondedorDialogos r;
        r.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        clicar("btnSalvar");
        QCOMPARE(r.vistos().value(0).texto, u("Macro com nome repetido: \"PERNOITE\"."));

        tecla(5)->setText(QStringLiteral("Chave"));
        // Braces delimit the blocks of the layout text, so a macro that contains one is refused.
        tecla(5)->setMacro(QStringLiteral("0202:Chave:a}b|[0000C000]"));
        r.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        clicar("btnSalvar");
        QCOMPARE(r.vistos().value(1).texto, u("Macro com chaves: \"Chave\"."));

        // Frees the key so that the earlier checks pass and the empty name is what stops the save.
        tecla(5)->liberar();
        w<QLineEdit>(QStringLiteral("ledtNome"))->clear();
        r.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        clicar("btnSalvar");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(2).texto, u("Nome inválido!"));
        QCOMPARE(salvar.count(), 0);
        // Index 5 is the second key of page 2, hence "M2" once freed.
        QCOMPARE(tecla(5)->text(), QStringLiteral("M2"));
    }

    void exclusaoEEmbarque()
    {
        QSignalSpy excluir(m_j.get(), &frmCadLayoutMacro::excluirLayoutMacro);
        QSignalSpy embarcar(m_j.get(), &frmCadLayoutMacro::embarcarLayoutMacro);
        QSignalSpy desembarcar(m_j.get(), &frmCadLayoutMacro::desembarcarLayoutMacro);
        carregar();
        clicar("btnAdicionar");
        w<QComboBox>(QStringLiteral("cboVeiculos"))->setCurrentIndex(1);
        RespondedorDialogos r;
        r.responder(JANELA, QStringLiteral("OK"));
        clicar("btnEmbarcar");
        QCOMPARE(r.vistos().value(0).texto, QStringLiteral("Salve o layout antes."));
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnExcluir");
        QCOMPARE(excluir.count(), 0);
        // The unsaved row is gone and the stored one remains, with no delete request emitted.
        QCOMPARE(lista()->count(), 1);

        lista()->setCurrentRow(0);
        // The vehicle is chosen again after the row change, so the embark has both a layout and a
        // vehicle.
        w<QComboBox>(QStringLiteral("cboVeiculos"))->setCurrentIndex(1);
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnEmbarcar");
        QCOMPARE(r.vistos().value(2).texto,
                 u("Tem certeza que deseja embarcar \"op: Alfa\" no veí\u00ADculo VLQ-0003?"));
        QCOMPARE(embarcar.count(), 1);
        // Argument 1 is the vehicle and argument 2 the layout; swapping them would ask for layout
        // 3 on vehicle 5.
        QCOMPARE(embarcar.at(0).at(1).toUInt(), 3u);
        QCOMPARE(embarcar.at(0).at(2).toUInt(), 5u);
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnDesembarcar");
        QCOMPARE(r.vistos().value(3).texto,
                 u("Tem certeza que deseja desembarcar a macro do veí\u00ADculo  VLQ-0003?"));
        QCOMPARE(desembarcar.count(), 1);
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnExcluir");
        // No reply is left over, so each question the test expected was really asked.
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(excluir.count(), 1);
        QCOMPARE(excluir.at(0).at(1).toUInt(), 5u);
    }
};

// Registers the class with the suite's runner; the generated .moc that follows supplies the
// meta-object code of this .cpp file's class.
VELTO_REGISTRAR_TESTE(TstCadLayoutMacro)
#include "tst_cadlayoutmacro.moc"
