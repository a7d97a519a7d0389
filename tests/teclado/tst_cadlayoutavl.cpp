/*
 * Drives the AVL layout register through its named widgets and checks what comes out: dialogs
 * shown, signals emitted and bytes that reach a loopback peer. Qt Test runs init() before a test
 * slot and cleanup() after it, so a test starts with a fresh client and window. Server answers are
 * imitated by calling the register's Ok methods with a ticket from meu(), which makes the register
 * the requester. Just the save and embark signals are wired to the client; other requests are
 * watched with QSignalSpy. A dialog's reply is queued before the click that opens it.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmcadlayoutavl.h"
#include "teclado/registroloopback.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Title of the register's own question and warning boxes, given to responder() with the button to
// press. Boxes under other titles, such as "Erro", are queued with those titles.
const QString JANELA = QStringLiteral("Cadastro de Layout AVL");

} // namespace

// The AVL layout register and what the terminal-layout registers share: the list, the unsaved
// entry that never reaches the server, the vehicle choice, and the requests on the wire.
class TstCadLayoutAvl : public QObject, public RegistroLoopback<frmCadLayoutAvl>
{
    Q_OBJECT

    QListWidget *lista() const { return w<QListWidget>("lstwLayouts"); }
    // Fields are numbered from 1, so field i shows the text at index i - 1 of the lists sent and
    // received.
    QLineEdit *mensagem(int i) const
    {
        // The temporary QByteArray lives until the end of the full expression, so the pointer from
        // constData() stays valid while w() searches.
        return w<QLineEdit>(QStringLiteral("ledtMensagem%1").arg(i).toLatin1().constData());
    }
    // Answers a list request with layouts 7 and 8. The three lists run in parallel by index, and
    // the third gives the prefix of the row text, as in "op: Alfa".
    void carregar()
    {
        m_j->getLayoutAvlOk(meu(Comando::GetLayoutAvl), {7, 8},
                            {QStringLiteral("Alfa"), QStringLiteral("Beta")},
                            {QStringLiteral("op"), QStringLiteral("op")});
    }

private slots:
    void init()
    {
        // This goes first because the lines below already use m_conf and m_cliente.
        iniciarCliente();
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutAvl);
        Equipamento e;
        e.serial0 = 235;
        e.placa = QStringLiteral("AVL-0009");
        m_conf->insVeiculo(fabricarVeiculo(9, e));
        m_j = std::make_unique<frmCadLayoutAvl>(nullptr, m_conf.get());
        connect(m_j.get(), &frmCadLayoutAvl::insLayoutAvl, m_cliente.data(),
                &tcpClient::insLayoutAvl);
        connect(m_j.get(), &frmCadLayoutAvl::embarcarLayoutAvl, m_cliente.data(),
                &tcpClient::embarcarLayoutAvl);
    }

    // encerrar() destroys the window before the client, since the window was built on a bare
    // pointer to the configuration.
    void cleanup() { encerrar(); }

    void abertura()
    {
        QSignalSpy pedido(m_j.get(), &frmCadLayoutAvl::getLayoutAvl);
        // This replaces the permission given in init() instead of adding to it, so the window is
        // refused.
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutMacro);
        RespondedorDialogos r;
        r.responder(u("Restrição"), QStringLiteral("OK"));
        m_j->show();
        QCOMPARE(r.vistos().value(0).texto, u("Permissão negada!"));
        QCOMPARE(pedido.count(), 0);

        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutAvl);
        m_j->show();
        QCOMPARE(pedido.count(), 1);
        // One entry for vehicle 9 and, at index 0, one that stands for no vehicle.
        QCOMPARE(w<QComboBox>("cmbVeiculos")->count(), 2);
        QVERIFY(!w<QPushButton>("btnDesembarcar")->isHidden());
        // The answer arrives after the window was rejected, and must still fill the list and leave
        // the window visible.
        m_j->reject();
        carregar();
        QVERIFY(m_j->isVisible());
        QCOMPARE(lista()->item(0)->text(), QStringLiteral("op: Alfa"));

        m_conf->setLoginAdministrador(true);
        m_j->show();
        QVERIFY(w<QComboBox>("cmbVeiculos")->isHidden());
        QVERIFY(w<QPushButton>("btnEmbarcar")->isHidden());
        QVERIFY(w<QPushButton>("btnDesembarcar")->isHidden());
    }

    // A new layout saved at once: id 0, the name "*novo" and 64 empty texts.
    void novoSalvoDeImediato()
    {
        m_j->show();
        clicar("btnAdicionar");
        QCOMPARE(w<QLineEdit>("ledtNome")->text(), QStringLiteral("*novo"));
        m_par->tomar();
        clicar("btnSalvar");
        // The layout has three fields, numbers low byte first. Field 2 announces 06 01, that is
        // 0x0106 = 262 bytes: 6 bytes that end in the count 40 00 (64), then 64 texts of 4 bytes,
        // 256 in all.
        QByteArray esperado = hexa("43 73 00 03 00 04 00 00 00 00 00 01 05 00 2A 6E 6F 76 6F"
                                   " 02 06 01 01 00 02 00 40 00");
        for (int i = 0; i < frmCadLayoutAvl::NUM_MENSAGENS; ++i)
            esperado += hexa("01 00 00 00");
        QCOMPARE(comoHexa(pacote(esperado.size(), Comando::InsLayoutAvl)), comoHexa(esperado));
    }

    void detalheESalvar()
    {
        QSignalSpy detalhe(m_j.get(), &frmCadLayoutAvl::getDetalheLayoutAvl);
        QSignalSpy salvar(m_j.get(), &frmCadLayoutAvl::insLayoutAvl);
        carregar();
        // Row 1 is layout 8. The count of 1 also shows that filling the list did not ask for a
        // detail by itself.
        lista()->setCurrentRow(1);
        QCOMPARE(detalhe.count(), 1);
        QCOMPARE(detalhe.at(0).at(1).toUInt(), 8u);
        QStringList textos;
        // The padding checks that texts are trimmed when shown: "  m1 " becomes "m1".
        for (int i = 0; i < frmCadLayoutAvl::NUM_MENSAGENS; ++i)
            textos << QStringLiteral("  m%1 ").arg(i + 1);
        m_j->getDetalheLayoutAvlOk(meu(Comando::GetDetalheLayoutAvl), QStringLiteral("Beta"),
                                   textos);
        QCOMPARE(mensagem(1)->text(), QStringLiteral("m1"));
        QCOMPARE(mensagem(64)->text(), QStringLiteral("m64"));
        // A detail without its 64 texts names the layout and leaves the messages alone.
        m_j->getDetalheLayoutAvlOk(meu(Comando::GetDetalheLayoutAvl), QStringLiteral("Gama"),
                                   textos.mid(1));
        QCOMPARE(w<QLineEdit>("ledtNome")->text(), QStringLiteral("Gama"));
        QCOMPARE(mensagem(1)->text(), QStringLiteral("m1"));

        // Outer spaces go and inner runs shrink to one, so the name leaves as "Beta nova".
        w<QLineEdit>("ledtNome")->setText(QStringLiteral("  Beta   nova "));
        mensagem(2)->setText(QStringLiteral("  dois  "));
        clicar("btnSalvar");
        QCOMPARE(salvar.count(), 1);
        QCOMPARE(salvar.at(0).at(1).toUInt(), 8u);
        QCOMPARE(salvar.at(0).at(2).toString(), QStringLiteral("Beta nova"));
        QCOMPARE(salvar.at(0).at(3).toStringList().at(1), QStringLiteral("dois"));

        QSignalSpy lista_(m_j.get(), &frmCadLayoutAvl::getLayoutAvl);
        m_j->insLayoutAvlOk(meu(Comando::InsLayoutAvl), 8);
        QCOMPARE(lista_.count(), 1);
        QVERIFY(w<QLineEdit>("ledtNome")->text().isEmpty());

        RespondedorDialogos r;
        r.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        // A name of spaces alone counts as empty: the save stops and the signal count stays at 1.
        w<QLineEdit>("ledtNome")->setText(QStringLiteral("   "));
        clicar("btnSalvar");
        QCOMPARE(r.vistos().value(0).texto, u("Nome inválido!"));
        QCOMPARE(salvar.count(), 1);
    }

    // An unsaved entry is never deleted or embarked on the server; a stored one is.
    void naoSalvoFicaLocal()
    {
        QSignalSpy excluir(m_j.get(), &frmCadLayoutAvl::delLayoutAvl);
        QSignalSpy embarcar(m_j.get(), &frmCadLayoutAvl::embarcarLayoutAvl);
        QSignalSpy desembarcar(m_j.get(), &frmCadLayoutAvl::desembarcarLayoutAvl);
        m_j->show();
        carregar();
        clicar("btnAdicionar");
        w<QComboBox>("cmbVeiculos")->setCurrentIndex(1);
        RespondedorDialogos r;
        r.responder(JANELA, QStringLiteral("OK"));
        clicar("btnEmbarcar");
        QCOMPARE(r.vistos().value(0).texto, QStringLiteral("Salve o layout antes."));
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnExcluir");
        // Both queued replies were used, and the list is back from three rows to two with no
        // request sent.
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(lista()->count(), 2);
        QCOMPARE(excluir.count(), 0);
        QCOMPARE(embarcar.count(), 0);

        lista()->setCurrentRow(0);
        m_par->tomar();
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnEmbarcar");
        // vistos() keeps growing through the test, so this is the third dialog, index 2.
        QCOMPARE(r.vistos().value(2).texto,
                 u("Tem certeza que deseja embarcar o layout \"op: Alfa\" no veí\u00ADculo "
                   "AVL-0009?"));
        // Vehicle 9 goes in field 0 and layout 7 in field 1, both as four bytes, low byte first.
        const QByteArray esperado = hexa("43 77 00 02 00 04 00 09 00 00 00 01 04 00 07 00 00 00");
        QCOMPARE(comoHexa(pacote(esperado.size(), Comando::EmbarcarLayoutAvl)), comoHexa(esperado));

        r.responder(QStringLiteral("Desembarcar layout AVL"), QStringLiteral("Sim"));
        clicar("btnDesembarcar");
        QCOMPARE(r.vistos().value(3).texto,
                 u("Tem certeza que deseja desembarcar o layout do veí\u00ADculo AVL-0009?"));
        QCOMPARE(desembarcar.count(), 1);
        QCOMPARE(desembarcar.at(0).at(1).toUInt(), 9u);

        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnExcluir");
        QCOMPARE(excluir.count(), 1);
        QCOMPARE(excluir.at(0).at(1).toUInt(), 7u);
        // The row leaves the list as soon as the question is confirmed, with no server answer
        // given.
        QCOMPARE(lista()->count(), 1);

        // Index 0 means no vehicle, which is enough for the embark to be refused.
        w<QComboBox>("cmbVeiculos")->setCurrentIndex(0);
        r.responder(JANELA, QStringLiteral("OK"));
        clicar("btnEmbarcar");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(5).texto,
                 u("Você deve selecionar um layout e um veí\u00ADculo para embarcar!"));
    }
};

// The include after this is needed because the Q_OBJECT class is declared in a .cpp file.
VELTO_REGISTRAR_TESTE(TstCadLayoutAvl)
#include "tst_cadlayoutavl.moc"
