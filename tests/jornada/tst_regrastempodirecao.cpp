/*
 * Checks the driving-time rule list and its editor: access, the buttons each row allows, and the
 * packets sent for inserting, editing, deleting and activating a rule. Showing the window requests
 * the list, while carregar() hands one in directly, so most tests never show it. Confirmations are
 * queued in m_resp before the press that raises them. A change is followed by its acknowledgement,
 * passed with the ticket of the sent packet, and that makes the window request the list again.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmcadgrupotdparametros.h"
#include "jornada/frmcadtdparametros.h"
#include "suporte/respondedordialogos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Durations are in minutes: 480 is the "08:00" the editor shows, 120 is "02:00", and 2640 is 44
// hours. The values differ from each other so that a field landing in the wrong place of a packet
// is noticed.
stTempoDirecaoRegra regra(int32_t id, const char *nome, uint8_t ativa = 0, int32_t motoristas = 0)
{
    stTempoDirecaoRegra r;
    r.id = id;
    r.nome = QString::fromUtf8(nome);
    r.jornada = 480;
    r.almoco = 60;
    r.hrsTrabSemana = 2640;
    r.trocaTurno = 30;
    r.hrExPermTbt = 120;
    r.ativa = ativa;
    r.qtdMotoristas = motoristas;
    r.habTempoEspera = 1;
    return r;
}

// Tests address these rules by row, packets by id: rows 0 to 4 hold ids 0, 1, 7, 8 and 9. Rows 0
// and 1 can only be consulted, row 2 is the active rule, row 3 has 3 drivers and row 4 has
// neither, which makes it the one that can be deleted or activated plainly.
const QList<stTempoDirecaoRegra> REGRAS{regra(0, "Padrão"), regra(1, "Lei 13.103"),
                                        regra(7, "Noturna", 1), regra(8, "Urbana", 0, 3),
                                        regra(9, "Leve")};

} // namespace

// The rule list: who may open it, which rows may be changed, and what each change sends.
class TstRegrasTempoDirecao : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<frmCadGrupoTDParametros> m_janela;
    std::unique_ptr<RespondedorDialogos> m_resp;

    QTableWidget *tabela() { return m_janela->findChild<QTableWidget *>("twRegras"); }
    QPushButton *botao(const char *nome) { return m_janela->findChild<QPushButton *>(nome); }

    // The ticket is arbitrary: the list is accepted without the window having asked for it.
    void carregar() { m_janela->getRegrasTempoDirecaoOk(1, REGRAS); }

private slots:
    void init()
    {
        iniciar();
        m_resp = std::make_unique<RespondedorDialogos>();
        m_janela = std::make_unique<frmCadGrupoTDParametros>(nullptr, m_conf.get());
        auto *j = m_janela.get();
        QObject::connect(j, &frmCadGrupoTDParametros::getRegrasTempoDirecao, m_cliente.data(),
                         &tcpClient::getTempoDirecaoRegras);
        QObject::connect(j, &frmCadGrupoTDParametros::inserirRegraTempoDirecao, m_cliente.data(),
                         &tcpClient::insereRegraTempoDirecao);
        QObject::connect(j, &frmCadGrupoTDParametros::updateRegraTempoDirecao, m_cliente.data(),
                         &tcpClient::alteraRegraTempoDirecao);
        QObject::connect(j, &frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtiva,
                         m_cliente.data(), &tcpClient::alteraRegraTempoDirecaoAtiva);
    }

    void cleanup()
    {
        QCOMPARE(m_resp->pendentes(), 0);
        m_janela.reset();
        m_resp.reset();
        encerrarCliente();
    }

    void gerenciadoraNaoAbre()
    {
        // Set after the window has been built, so access is judged when it is shown, not in its
        // constructor.
        m_conf->setLoginGerenciadora(true);
        m_resp->responder(QStringLiteral("Acesso Negado"), QStringLiteral("OK"));
        m_janela->show();
        QCOMPARE(m_resp->vistos().size(), 1);
        QCOMPARE(m_resp->vistos().at(0).texto,
                 QString::fromUtf8("Opção válida somente para usuários do tipo 'Cliente'."));
        QVERIFY(!m_janela->isVisible());
        // A refused opening must not request the list either.
        QVERIFY(nadaMais());
    }

    void aberturaPedeListaEMostraAtiva()
    {
        m_janela->show();
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::GetTempoDirecaoRegras));
        // Until the list arrives there is no row to edit.
        QVERIFY(!botao("btnEditar")->isEnabled());
        carregar();
        QCOMPARE(tabela()->rowCount(), REGRAS.size());
        QCOMPARE(m_janela->findChild<QLineEdit *>("lndRegraAtiva")->text(),
                 QStringLiteral("Noturna"));
        QVERIFY(!m_janela->findChild<QLineEdit *>("lndRegraAtiva")->isEnabled());
        // Loading makes the active rule's row the current one, here row 2, "Noturna", instead of
        // the first row.
        QCOMPARE(tabela()->currentRow(), 2);
        // The first cell also keeps the plain rule name in its user data.
        QCOMPARE(tabela()->item(3, 0)->data(Qt::UserRole).toString(), QStringLiteral("Urbana"));
    }

    void botoesPorLinha_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("editar");
        QTest::addColumn<bool>("excluir");
        QTest::newRow("padrão") << 0 << QStringLiteral("Consultar") << false;
        QTest::newRow("segunda") << 1 << QStringLiteral("Consultar") << false;
        // Deleting is enabled for this row even though it holds the active rule; the refusal comes
        // only after the click, as exclusoesRecusadas() checks.
        QTest::newRow("terceira") << 2 << QStringLiteral("Editar") << true;
    }

    void botoesPorLinha()
    {
        QFETCH(int, linha);
        QFETCH(QString, editar);
        QFETCH(bool, excluir);
        carregar();
        // A press on the active row asks nothing; so the button rule runs without a question.
        tabela()->setCurrentCell(linha, 0);
        // Pressing a rule other than the active one offers to activate it. Answering no keeps the
        // test to the buttons, with nothing sent; for row 2 no box comes up, and a queued answer
        // would be left over and fail cleanup().
        if (linha != 2)
            m_resp->responder(QStringLiteral("Alterar regra"), QString::fromUtf8("&Não"));
        // Emitted by hand because setting the current cell is not a press.
        emit tabela()->itemPressed(tabela()->item(linha, 0));
        QCOMPARE(botao("btnEditar")->text(), editar);
        QCOMPARE(botao("btnExcluir")->isEnabled(), excluir);
        QVERIFY(botao("btnEditar")->isEnabled());
        QVERIFY(nadaMais());
    }

    void listaVaziaDesabilita()
    {
        // An empty list clears the active rule's name too, not just the table.
        m_janela->getRegrasTempoDirecaoOk(1, {});
        QCOMPARE(tabela()->rowCount(), 0);
        QVERIFY(m_janela->findChild<QLineEdit *>("lndRegraAtiva")->text().isEmpty());
        QVERIFY(!botao("btnEditar")->isEnabled());
        QVERIFY(!botao("btnExcluir")->isEnabled());
    }

    void exclusoesRecusadas_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("texto");
        QTest::newRow("padrão") << 0
                                << QString::fromUtf8("A regra 'Padrão' não pode ser removida.");
        QTest::newRow("ativa") << 2
                               << QString::fromUtf8("Não é permitido excluir uma regra ativa!");
    }

    void exclusoesRecusadas()
    {
        QFETCH(int, linha);
        QFETCH(QString, texto);
        carregar();
        tabela()->setCurrentCell(linha, 0);
        m_resp->responder(QStringLiteral("Acesso Negado"), QStringLiteral("OK"));
        // The button is disabled on the row of "Padrão". Enabling it by force lets the click reach
        // the handler, which has to refuse on its own.
        botao("btnExcluir")->setEnabled(true);
        QTest::mouseClick(botao("btnExcluir"), Qt::LeftButton);
        QCOMPARE(m_resp->vistos().size(), 1);
        QCOMPARE(m_resp->vistos().at(0).texto, texto);
        QVERIFY(nadaMais());
    }

    void exclusaoComMotoristasAvisaDaLei()
    {
        carregar();
        // Row 3 is "Urbana", which has 3 drivers. That brings a question mentioning the law, where
        // a rule without drivers gets the short question of the next test.
        tabela()->setCurrentCell(3, 0);
        m_resp->responder(QStringLiteral("Remover regra"), QString::fromUtf8("&Não"));
        QTest::mouseClick(botao("btnExcluir"), Qt::LeftButton);
        QVERIFY(m_resp->vistos().value(0).texto.contains(QStringLiteral("Lei 13.103")));
        QVERIFY(nadaMais());
    }

    // The deletion travels as the insert request with the delete operation and the whole rule.
    void exclusaoConfirmadaEnvia418ComAcao3()
    {
        carregar();
        // "Leve" is not active and has no drivers, so only the plain confirmation stands before
        // the request.
        tabela()->setCurrentCell(4, 0);
        m_resp->responder(QStringLiteral("Remover regra"), QStringLiteral("&Sim"));
        QTest::mouseClick(botao("btnExcluir"), Qt::LeftButton);
        QCOMPARE(m_resp->vistos().value(0).texto,
                 QStringLiteral("Deseja realmente excluir a regra: 'Leve'?"));
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::InsereRegraTempoDirecao));
        QCOMPARE(p.ids.size(), 19);
        // Field 0 is the operation: 3 deletes, 1 inserts, and 2 goes with an edit. Field 1 is the
        // rule's id, not its row: row 4 sends 9.
        QCOMPARE(p.U(0), 3u);
        QCOMPARE(p.U(1), 9u);
        QCOMPARE(p.s(2), QStringLiteral("Leve"));
    }

    void novaRegraEnvia418ComIdMenosUm()
    {
        carregar();
        // Opens the editor through the button, then fills it in and saves while it is open.
        comDialogo<frmCadTDParametros>(
            [&] { QTest::mouseClick(botao("btnAdicionar"), Qt::LeftButton); },
            [](frmCadTDParametros *editor) {
                editor->findChild<QLineEdit *>("edtNome")->setText(QStringLiteral("Nova"));
                editor->findChild<QLineEdit *>("edtJornada")->setText(QStringLiteral("08:00"));
                editor->findChild<QLineEdit *>("editHrExPermTbt")->setText(QStringLiteral("02:00"));
                QTest::mouseClick(editor->findChild<QPushButton *>("btnSalvar"), Qt::LeftButton);
            });
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::InsereRegraTempoDirecao));
        QCOMPARE(p.ids.size(), 19);
        // "cUsUUUUUUUUUUUUUUUU": one byte, a number, the name, then sixteen numbers.
        QCOMPARE(p.valores.value(0).size(), 1);
        // Skips field 2, the name, whose length varies; the remaining numbers take four bytes.
        for (uint8_t id = 1; id < 19; ++id)
            if (id != 2)
                QCOMPARE(p.valores.value(id).size(), 4);
        QCOMPARE(p.U(0), 1u);
        // The id -1 of a rule not yet stored, read back as an unsigned 32-bit number.
        QCOMPARE(p.U(1), 0xFFFFFFFFu);
        QCOMPARE(p.s(2), QStringLiteral("Nova"));
        // The times typed as text arrive as minutes: "08:00" is 8 * 60 = 480, and "02:00" in field
        // 17 is 120.
        QCOMPARE(p.U(3), 480u);
        QCOMPARE(p.U(12), 0u); // the active flag: a new rule is not active
        QCOMPARE(p.U(17), 120u);
        // The request is registered in the list window's name, not the editor's, since the list
        // window is the one that has to recognise the acknowledgement.
        QCOMPARE(m_conf->getComando(p.ticket).solicitante, m_janela.get());
        // Its acknowledgement reloads the list; another window's does not.
        m_janela->insereAtualizaRegraTempoDirecaoOK(uint16_t(p.ticket + 100));
        QVERIFY(nadaMais());
        m_janela->insereAtualizaRegraTempoDirecaoOK(p.ticket);
        QCOMPARE(pacote().codigo, uint16_t(Comando::GetTempoDirecaoRegras));
    }

    void editorCanceladoNaoEnvia()
    {
        carregar();
        comDialogo<frmCadTDParametros>(
            [&] { QTest::mouseClick(botao("btnAdicionar"), Qt::LeftButton); },
            [](frmCadTDParametros *editor) {
                QTest::mouseClick(editor->findChild<QPushButton *>("btnCancelar"), Qt::LeftButton);
            });
        // The editor only collects values; cancelling must leave the server untouched.
        QVERIFY(nadaMais());
    }

    // An edit goes as 436 without the active flag: only 465 changes the active rule.
    void edicaoEnvia436SemAtiva()
    {
        carregar();
        // Row 3 holds rule 8, which can be edited although it has drivers.
        tabela()->setCurrentCell(3, 0);
        comDialogo<frmCadTDParametros>(
            [&] { QTest::mouseClick(botao("btnEditar"), Qt::LeftButton); },
            [](frmCadTDParametros *editor) {
                editor->findChild<QLineEdit *>("edtNome")->setText(QStringLiteral("Urbana 2"));
                QTest::mouseClick(editor->findChild<QPushButton *>("btnSalvar"), Qt::LeftButton);
            });
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::AlteraRegraTempoDirecao));
        // One field fewer than an insertion. Dropping the active flag of field 12 moves the later
        // ones down by one: the 120 minutes sent as field 17 when inserting are field 16 here.
        QCOMPARE(p.ids.size(), 18);
        QCOMPARE(p.U(0), 2u);
        QCOMPARE(p.U(1), 8u);
        QCOMPARE(p.s(2), QStringLiteral("Urbana 2"));
        QCOMPARE(p.U(12), 2640u); // hours worked take the place of the flag
        QCOMPARE(p.U(15), 30u);
        QCOMPARE(p.U(16), 120u);
        // The waiting-time switch, 1 in regra(). The editor changed only the name, so the other
        // values have to come back as they were loaded.
        QCOMPARE(p.U(17), 1u);
        m_janela->atualizaRegraTempoDirecaoOK(p.ticket);
        QCOMPARE(pacote().codigo, uint16_t(Comando::GetTempoDirecaoRegras));
    }

    void trocaDeRegraAtivaEnviaSoOId()
    {
        carregar();
        // "Leve" is not the active rule, so pressing its row raises the question.
        tabela()->setCurrentCell(4, 0);
        m_resp->responder(QStringLiteral("Alterar regra"), QStringLiteral("&Sim"));
        emit tabela()->itemPressed(tabela()->item(4, 0));
        QCOMPARE(m_resp->vistos().value(0).texto,
                 QStringLiteral("Deseja alterar Regra Ativa para a regra: 'Leve'?"));
        // The name changes as soon as the question is confirmed, before the server acknowledges;
        // the reload that follows the acknowledgement brings the server's own state.
        QCOMPARE(m_janela->findChild<QLineEdit *>("lndRegraAtiva")->text(), QStringLiteral("Leve"));
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::AlteraRegraTempoDirecaoAtiva));
        QCOMPARE(p.ids, QList<uint8_t>{0});
        QCOMPARE(p.valores.value(0).size(), 4);
        QCOMPARE(p.U(0), 9u);
        m_janela->alteraRegraTempoDirecaoAtivaOK(p.ticket);
        QCOMPARE(pacote().codigo, uint16_t(Comando::GetTempoDirecaoRegras));
    }

    void recusaDevolveBotoes()
    {
        m_janela->show();
        // Takes the list request sent by the opening out of the way.
        pacote();
        QVERIFY(!botao("btnEditar")->isEnabled());
        // Closing the load screen gives the buttons back, but only when a row is there to act on.
        // The signal is therefore sent twice, before and after the list is loaded.
        emit m_conf->closeLoadScreen();
        QVERIFY(!botao("btnEditar")->isEnabled()); // still no row
        carregar();
        emit m_conf->closeLoadScreen();
        QVERIFY(botao("btnEditar")->isEnabled());
    }

    void fechamentoEncerraEditor()
    {
        carregar();
        m_janela->show();
        pacote();
        // The list window is closed while its editor is still open. The editor has to end with it,
        // and without saving: nothing may be sent.
        comDialogo<frmCadTDParametros>(
            [&] { QTest::mouseClick(botao("btnAdicionar"), Qt::LeftButton); },
            [this](frmCadTDParametros *) { m_janela->close(); });
        QVERIFY(nadaMais());
    }
};

VELTO_REGISTRAR_TESTE(TstRegrasTempoDirecao)
#include "tst_regrastempodirecao.moc"
