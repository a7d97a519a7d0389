/*
 * Exercises the sequence window through a loopback client, with two sequences and three vehicles
 * prepared before each test. Answers are passed directly to the window's ...Ok methods, and the
 * list answer is what makes the window visible and selects its first row. Deletion and embark are
 * checked as bytes on the wire, the other requests through signal spies. Answers carry the command
 * they reply to, which lets the tests play an answer meant for another requester.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/cargaconcluida.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmcadsequenciamacrokb70.h"
#include "teclado/frmselecionarveiculos.h"
#include "teclado/registroloopback.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

const QString JANELA = QString::fromUtf8("Sequência de macro KB70/TraKON");
constexpr uint64_t VER = PermVisualizacao::JanCadSequenciaMacroKb70;
// Permissions are bits joined with OR. init() grants all three, and permissoes() narrows them to
// see what each loss blocks.
constexpr uint64_t TODAS = VER | PermVisualizacao::JanCadAddSequenciaMacroKb70
                           | PermVisualizacao::JanCadRemSequenciaMacroKb70;

} // namespace

// The KB70 macro-sequence register: permissions, the list and the chosen sequence's detail,
// the filter, deletion and embark with their requests on the wire, and what an ended session
// or a late answer leaves alone.
class TstCadSequenciaMacroKb70 : public QObject, public RegistroLoopback<frmCadSequenciaMacroKb70>
{
    Q_OBJECT

    QListWidget *sequencias() const { return w<QListWidget>("lstwSequenciaMacroKb70"); }
    // The filter hides rows instead of removing them, so count() alone cannot show its effect;
    // soVisiveis leaves the hidden ones out.
    QStringList textos(const QListWidget *lista, bool soVisiveis = false) const
    {
        QStringList r;
        for (int i = 0; i < lista->count(); ++i)
            if (!soVisiveis || !lista->item(i)->isHidden())
                r << lista->item(i)->text();
        return r;
    }
    // Both steps are needed: show() only sends the list request, and the answer fills the list and
    // brings the window up.
    void abrir()
    {
        m_j->show();
        m_j->getSequenciaMacroKb70Ok(meu(Comando::GetSequenciaMacroKb70));
    }
    // The id goes in twice, once in the command being answered and once as the answer's own
    // sequence id.
    void detalhe(uint32_t id, const QString &descricao, const QList<uint32_t> &veiculos)
    {
        m_j->getDetalheSequenciaMacroKb70Ok(meu(Comando::GetDetalheSequenciaMacroKb70, id), id,
                                            descricao, veiculos);
    }
    void veiculo(uint32_t id, uint8_t modelo, const char *placa)
    {
        Equipamento e;
        e.modelo = modelo;
        e.placa = QLatin1String(placa);
        m_conf->insVeiculo(fabricarVeiculo(id, e));
    }

private slots:
    // Sequences and vehicles go in with the higher id first (2 before 1, 11 before 10), so the
    // order expected in the lists cannot be plain insertion order. Vehicle 12 has modelo 0 and
    // must appear in neither the detail nor the picker.
    void init()
    {
        iniciarCliente();
        m_conf->setPermVisualizacao(TODAS);
        m_conf->insSequenciaMacroKb70(2, QStringLiteral("Viagem longa"));
        m_conf->insSequenciaMacroKb70(1, QStringLiteral("Entrega urbana"));
        veiculo(11, 15, "BBB-0011");
        veiculo(10, 1, "AAA-0010");
        veiculo(12, 0, "CCC-0012");
        m_j = std::make_unique<frmCadSequenciaMacroKb70>(nullptr, m_conf.get());
        connect(m_j.get(), &frmCadSequenciaMacroKb70::excluirSequenciaMacroKb70, m_cliente.data(),
                &tcpClient::excluirSequenciaMacroKb70);
        connect(m_j.get(), &frmCadSequenciaMacroKb70::embarcarSequenciaMacroKb70, m_cliente.data(),
                &tcpClient::embarcarSequenciaMacroKb70);
    }

    void cleanup() { encerrar(); }

    void permissoes()
    {
        QSignalSpy lista(m_j.get(), &frmCadSequenciaMacroKb70::getSequenciaMacroKb70);
        // Permission to add does not imply permission to view, so show() is refused and no list is
        // requested.
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadAddSequenciaMacroKb70);
        RespondedorDialogos r;
        r.responder(u("Restrição"), QStringLiteral("OK"));
        m_j->show();
        QCOMPARE(r.vistos().value(0).texto, u("Permissão negada!"));
        QCOMPARE(lista.count(), 0);

        m_conf->setPermVisualizacao(VER);
        m_conf->setLoginAdministrador(true);
        m_j->show();
        QCOMPARE(lista.count(), 1);
        // The request is out but the window stays invisible until its answer arrives on the next
        // line.
        QVERIFY(!m_j->isVisible());
        m_j->getSequenciaMacroKb70Ok(meu(Comando::GetSequenciaMacroKb70));
        QVERIFY(m_j->isVisible());
        QVERIFY(!w<QPushButton>("btnAdicionar")->isEnabled());
        QVERIFY(!w<QPushButton>("btnExcluir")->isEnabled());
        QVERIFY(w<QPushButton>("btnSelecionarVeiculos")->isHidden());

        // An ended session empties the window and asks nothing.
        m_j->limpar();
        // The count stays at the one request made by show(), so clearing does not trigger a
        // reload.
        QCOMPARE(sequencias()->count(), 0);
        QCOMPARE(lista.count(), 1);
    }

    // The detail shows the KB70 vehicles, then the TraKON ones; a late detail of a row left
    // behind changes nothing and asks nothing.
    void detalheEResposta()
    {
        QSignalSpy lista(m_j.get(), &frmCadSequenciaMacroKb70::getSequenciaMacroKb70);
        QSignalSpy pedidos(m_j.get(), &frmCadSequenciaMacroKb70::getDetalheSequenciaMacroKb70);
        abrir();
        QCOMPARE(textos(sequencias()),
                 (QStringList{QStringLiteral("Entrega urbana"), QStringLiteral("Viagem longa")}));
        // No row was selected by the test: loading the list made row 0 current, and that asked for
        // the detail of sequence 1.
        QCOMPARE(pedidos.count(), 1);
        QCOMPARE(pedidos.at(0).at(1).toUInt(), 1u);
        // Ids 11, 12, 10 come out as AAA-0010 (modelo 1) and then BBB-0011 (modelo 15), with 12
        // dropped.
        detalhe(1, u("(Sem Descrição)"), {11, 12, 10});
        QCOMPARE(w<QTextEdit>("tedtDescricao")->toPlainText(), u("(Sem Descrição)"));
        QCOMPARE(textos(w<QListWidget>("lstwVeiculos")),
                 (QStringList{QStringLiteral("AAA-0010"), QStringLiteral("BBB-0011")}));

        sequencias()->setCurrentRow(1);
        QCOMPARE(pedidos.count(), 2);
        // The old vehicles go as soon as the row changes, before the new detail arrives, so they
        // are never shown beside the wrong sequence.
        QCOMPARE(w<QListWidget>("lstwVeiculos")->count(), 0);
        // Sequence 2 is current now, so this answer for sequence 1 must be dropped: neither
        // "Antiga" nor vehicle 10 may appear.
        detalhe(1, QStringLiteral("Antiga"), {10});
        QCOMPARE(sequencias()->currentRow(), 1);
        QCOMPARE(w<QTextEdit>("tedtDescricao")->toPlainText(), u("(Sem Descrição)"));
        QCOMPARE(lista.count(), 1);
        detalhe(2, QStringLiteral("Com paradas"), {});
        QCOMPARE(w<QTextEdit>("tedtDescricao")->toPlainText(), QStringLiteral("Com paradas"));
        QCOMPARE(w<QListWidget>("lstwVeiculos")->count(), 0);
    }

    void filtro()
    {
        abrir();
        QLineEdit *filtro = w<QLineEdit>("edtFiltro");
        // Matching ignores case, as "VIAGEM" finds "Viagem longa". Spaces do count:
        // "entregaurbana" finds nothing.
        filtro->setText(QStringLiteral("VIAGEM"));
        QCOMPARE(textos(sequencias(), true), QStringList{QStringLiteral("Viagem longa")});
        filtro->setText(QStringLiteral("entregaurbana"));
        QCOMPARE(textos(sequencias(), true), QStringList());
        // Closing through reject() resets the filter, so both rows are visible again.
        m_j->reject();
        QVERIFY(filtro->text().isEmpty());
        QCOMPARE(textos(sequencias(), true).size(), 2);
    }

    void exclusao()
    {
        QSignalSpy excluir(m_j.get(), &frmCadSequenciaMacroKb70::excluirSequenciaMacroKb70);
        m_j->show();
        RespondedorDialogos r;
        r.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        // No list answer has come, so there is no current sequence and the click ends at the
        // error. click() works on an enabled button even while the window is not visible.
        w<QPushButton>("btnExcluir")->click();
        QCOMPARE(r.vistos().value(0).texto, u("Selecione uma sequência de macro."));

        m_j->getSequenciaMacroKb70Ok(meu(Comando::GetSequenciaMacroKb70));
        m_par->tomar();
        r.responder(JANELA, QStringLiteral("Sim"));
        w<QPushButton>("btnExcluir")->click();
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(1).texto,
                 u("Tem certeza que deseja excluir esta Sequência de macro?"));
        // The row disappears on confirmation; no server answer has been given at this point.
        QCOMPARE(textos(sequencias()), QStringList{QStringLiteral("Viagem longa")});
        QCOMPARE(excluir.count(), 1);
        // Command 07 01 with one parameter: id 0, length 4, value 1, the sequence that was
        // current.
        const QByteArray esperado = hexa("43 07 01 01 00 04 00 01 00 00 00");
        QCOMPARE(comoHexa(pacote(esperado.size(), Comando::ExcluirSequenciaMacroKb70)),
                 comoHexa(esperado));
    }

    // The picker's vehicles go with the chosen sequence; its answer re-enables the picker.
    void embarque()
    {
        m_j->show();
        RespondedorDialogos r;
        r.responder(QStringLiteral("Alerta"), QStringLiteral("OK"));
        w<QPushButton>("btnSelecionarVeiculos")->click();
        QCOMPARE(r.vistos().value(0).texto,
                 QStringLiteral("Deve ser selecionado um sequenciamento!"));
        auto *seletor = m_j->findChild<frmSelecionarVeiculos *>();
        QVERIFY(seletor);
        // The picker already exists as a child of the window, but the refused click must leave it
        // closed.
        QVERIFY(!seletor->isVisible());

        m_j->getSequenciaMacroKb70Ok(meu(Comando::GetSequenciaMacroKb70));
        w<QPushButton>("btnSelecionarVeiculos")->click();
        QVERIFY(seletor->isVisible());
        auto *oferecidos = seletor->findChild<QListWidget *>(QStringLiteral("lstwVeiculos"));
        // The picker fills its list while events are processed, so the test polls until loading
        // ends. Counting rows earlier could see a partial list.
        QTRY_VERIFY(cargaConcluida(seletor));
        QCOMPARE(oferecidos->count(), 2);
        // Row 1 is vehicle 11, as the selection read back below confirms. Only vehicles 10 and 11
        // are offered.
        oferecidos->item(1)->setSelected(true);
        seletor->findChild<QPushButton *>(QStringLiteral("btnSelecionar"))->click();
        QCOMPARE(seletor->getVeiculosSelecionados(), QList<uint32_t>{11});

        m_par->tomar();
        // Disabling the buttons first makes the later re-enabling observable. The signal is then
        // emitted by hand in place of a click.
        seletor->habilitarBotoes(false);
        emit seletor->embarcar();
        // Parameter 0 is sequence 1. Parameter 1 has length 0E 00, 14 bytes, whose last four are
        // vehicle 11 (0B 00 00 00). The whole packet is 4 + 7 + 17 = 28 bytes.
        const QByteArray esperado = hexa("43 08 01 02 00 04 00 01 00 00 00 01 0E 00 01 00 02 00"
                                         " 01 00 01 00 04 00 0B 00 00 00");
        QCOMPARE(comoHexa(pacote(esperado.size(), Comando::EmbarcarSequenciaMacroKb70)),
                 comoHexa(esperado));

        auto *botao = seletor->findChild<QPushButton *>(QStringLiteral("btnEmbarcar"));
        // This command names the test object as requester, not the window, so the button must stay
        // disabled. The same answer built with meu() is accepted.
        m_j->embarcarSequenciaMacroKb70Ok(
            m_conf->novoComando(Comando::EmbarcarSequenciaMacroKb70, QVariant(), this));
        QVERIFY(!botao->isEnabled());
        r.responder(QStringLiteral("Mensagem"), QStringLiteral("OK"));
        m_j->embarcarSequenciaMacroKb70Ok(meu(Comando::EmbarcarSequenciaMacroKb70));
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(1).texto, u("Sequência de macro embarcada com sucesso!"));
        QVERIFY(botao->isEnabled());

        QSignalSpy desembarcar(m_j.get(), &frmCadSequenciaMacroKb70::desembarcarSequenciaMacroKb70);
        // The embark answer leaves the picker's selection in place, so vehicle 11 goes out again
        // here.
        emit seletor->desembarcar();
        QCOMPARE(desembarcar.count(), 1);
        QCOMPARE(desembarcar.at(0).at(1).value<QList<uint32_t>>(), QList<uint32_t>{11});
    }

    // An upload goes unchanged; its answer reloads the list and says so.
    void envio()
    {
        QSignalSpy envio(m_j.get(), &frmCadSequenciaMacroKb70::uploadSequenciaMacroKb70);
        QSignalSpy lista(m_j.get(), &frmCadSequenciaMacroKb70::getSequenciaMacroKb70);
        abrir();
        RespondedorDialogos r;
        // The null reply dismisses the upload dialog, after which nothing may be sent.
        r.responder(u("Upload de sequência de macro"), QString());
        w<QPushButton>("btnAdicionar")->click();
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(envio.count(), 0);

        // The explicit length 3 keeps the trailing zero byte; without it the literal would end
        // after "{}". The comparison thus shows that content is not cut at a zero.
        m_j->uploadSequenciaMacroKb702({}, QByteArray("{}\0", 3));
        QCOMPARE(envio.count(), 1);
        QCOMPARE(envio.at(0).at(2).toByteArray(), QByteArray("{}\0", 3));
        r.responder(JANELA, QStringLiteral("OK"));
        m_j->uploadSequenciaMacroKb70Ok(meu(Comando::UploadSequenciaMacroKb70));
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(1).texto, u("Sequência de macro enviada com sucesso!"));
        // One request came from abrir() and the second from the upload answer.
        QCOMPARE(lista.count(), 2);
    }
};

VELTO_REGISTRAR_TESTE(TstCadSequenciaMacroKb70)
#include "tst_cadsequenciamacrokb70.moc"
