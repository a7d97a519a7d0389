/*
 * Drives the real window against a test client and checks both sides: what the widgets show and
 * which packets go out. Replies are simulated in two steps, first filling the shared configuration
 * store and then calling the window's slot with the ticket of the request, so the store must be
 * ready before the slot runs. A scripted dialog responder stands in for the user whenever a
 * message box appears. Each test starts from a fresh window built in init() and, apart from the
 * refusal and empty-data cases, goes through abrir() to reach a loaded state.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmcadtipomacrokb70.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The driving-time type of each KB70 macro: the window asks for the sequences, the types and
// the macros, shows the type of the current macro and sends the one chosen.
class TstTiposMacro : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<frmCadTipoMacroKb70> m_janela;
    std::unique_ptr<RespondedorDialogos> m_resp;

    // The widgets are looked up by object name, so renaming one in the form makes findChild return
    // null here.
    QListWidget *lista() { return m_janela->findChild<QListWidget *>("lstwLista_2"); }
    QComboBox *tipo() { return m_janela->findChild<QComboBox *>("comboBox"); }
    void salvar()
    {
        QTest::mouseClick(m_janela->findChild<QPushButton *>("btnSalvar"), Qt::LeftButton);
    }

    // Stores three macros whose sixth argument is the type (1, 5 and 0) and whose last is the
    // sequence. Only Almoço has a sequence, 3, which abrir() names "Rotas"; hence the expected
    // text "Almoço (Rotas)".
    void guardarMacros()
    {
        m_conf->limparMacroKb70();
        m_conf->insMacroKb70(10, QStringLiteral("Inicio"), QString(), QString(), 1, 1, 0);
        m_conf->insMacroKb70(11, QStringLiteral("Almoço"), QString(), QString(), 0, 5, 3);
        m_conf->insMacroKb70(12, QStringLiteral("Fim"), QString(), QString(), 0, 0, 0);
    }

    // Opens the window, answering the three requests it sends, in their order.
    void abrir()
    {
        m_janela->show();
        const QList<Pacote> p = pacotes(3);
        QCOMPARE(p.size(), 3);
        QCOMPARE(p.at(0).codigo, uint16_t(Comando::GetSequenciaMacroKb70));
        QCOMPARE(p.at(1).codigo, uint16_t(Comando::GetTiposTempoDirecao));
        QCOMPARE(p.at(2).codigo, uint16_t(Comando::GetMacroKb70));
        QVERIFY(nadaMais());
        m_conf->insSequenciaMacroKb70(3, QStringLiteral("Rotas"));
        m_conf->insTipoTempoDirecao(QStringLiteral("1"), QStringLiteral("Inicio de Viagem"));
        m_conf->insTipoTempoDirecao(QStringLiteral("5"), QStringLiteral("Refeição"));
        m_conf->insTipoTempoDirecao(QStringLiteral("8"), QStringLiteral("Tipo novo"));
        // The slot receives only a ticket, so the types must already be in the store. The ticket
        // has to be the one from the window's own request, taken from the packet.
        m_janela->getTiposTempoDirecaoOk(p.at(1).ticket);
        guardarMacros();
        m_janela->getMacroKb70Ok(p.at(2).ticket);
    }

private slots:
    // The connections must exist before show(), because opening the window emits the three
    // requests and an unconnected signal would send no packet.
    void init()
    {
        iniciar();
        m_resp = std::make_unique<RespondedorDialogos>();
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadMacroKb70);
        m_janela = std::make_unique<frmCadTipoMacroKb70>(nullptr, m_conf.get());
        auto *c = m_cliente.data();
        connect(m_janela.get(), &frmCadTipoMacroKb70::getSequenciaMacroKb70, c,
                &tcpClient::getSequenciaMacroKb70);
        connect(m_janela.get(), &frmCadTipoMacroKb70::getTiposTempoDirecao, c,
                &tcpClient::getTiposTempoDirecao);
        connect(m_janela.get(), &frmCadTipoMacroKb70::getMacroKb70, c, &tcpClient::getMacroKb70);
        connect(m_janela.get(), &frmCadTipoMacroKb70::setTipoTempoDirecaoMacroKb70, c,
                &tcpClient::setTipoTempoDirecaoMacroKb70);
    }

    // A scripted answer left over means an expected dialog never appeared, which fails the test.
    // The window goes before the client its signals are connected to is closed.
    void cleanup()
    {
        QCOMPARE(m_resp->pendentes(), 0);
        m_janela.reset();
        m_resp.reset();
        encerrarCliente();
    }

    void semPermissaoNaoAbreNemPede()
    {
        // The complement withholds just the permission this window needs, so the refusal cannot be
        // put down to an empty set.
        m_conf->setPermVisualizacao(~PermVisualizacao::JanCadMacroKb70);
        // Queued before show() because the refusal dialog appears during that call.
        m_resp->responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        m_janela->show();
        QCOMPARE(m_resp->vistos().value(0).texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!m_janela->isVisible());
        QVERIFY(nadaMais());
    }

    void listaMostraSequenciaETipoDaMacroAtual()
    {
        abrir();
        QVERIFY(m_janela->isVisible());
        QCOMPARE(itensVisiveis(lista()),
                 (QStringList{"Inicio", QStringLiteral("Almoço (Rotas)"), "Fim"}));
        QCOMPARE(tipo()->itemText(0), QStringLiteral("Selecione"));
        // Three stored types plus the "Selecione" entry at index 0.
        QCOMPARE(tipo()->count(), 4);
        QCOMPARE(tipo()->itemText(3), QStringLiteral("Tipo novo"));
        // The first row is current and shows its type.
        QCOMPARE(lista()->currentRow(), 0);
        QCOMPARE(tipo()->currentData().toInt(), 1);
        lista()->setCurrentRow(1);
        QCOMPARE(tipo()->currentText(), QStringLiteral("Refeição"));
        // Fim is stored with type 0, which selects "Selecione".
        lista()->setCurrentRow(2);
        QCOMPARE(tipo()->currentIndex(), 0);
    }

    void respostasDeOutroPedidoSaoIgnoradas()
    {
        abrir();
        // Same command code but registered to another requester, so only the ticket tells it
        // apart. With the store emptied, a window that accepted it would drop from three rows to
        // none.
        const uint16_t alheio = m_conf->novoComando(Comando::GetMacroKb70, QVariant(), this);
        m_conf->limparMacroKb70();
        m_janela->getMacroKb70Ok(alheio);
        QCOMPARE(lista()->count(), 3);
        m_janela->comandoAceito(Comando::SetTipoTempoDirecaoMacroKb70, alheio);
        QVERIFY(m_resp->vistos().isEmpty());
    }

    void salvarEnviaOTipoERecarregaNaMesmaLinha()
    {
        abrir();
        lista()->setCurrentRow(2);
        tipo()->setCurrentIndex(tipo()->findData(5));
        salvar();
        const QList<Pacote> p = pacotes(2);
        QCOMPARE(p.size(), 2);
        QCOMPARE(p.at(0).codigo, uint16_t(Comando::SetTipoTempoDirecaoMacroKb70));
        // Field 0 carries the macro id as four bytes and field 1 the type: here 12 and 5.
        QCOMPARE(p.at(0).ids, (QList<uint8_t>{0, 1}));
        QCOMPARE(p.at(0).valores.value(0).size(), 4);
        QCOMPARE(p.at(0).U(0), 12u);
        QCOMPARE(p.at(0).U(1), 5u);
        // The reload request leaves together with the save, before any acceptance has been
        // delivered.
        QCOMPARE(p.at(1).codigo, uint16_t(Comando::GetMacroKb70));
        QVERIFY(nadaMais());

        m_resp->responder(QStringLiteral("Confirmação"), QStringLiteral("OK"));
        m_janela->comandoAceito(Comando::SetTipoTempoDirecaoMacroKb70, p.at(0).ticket);
        QCOMPARE(m_resp->vistos().value(0).texto, QStringLiteral("Tipo salvo com sucesso!"));
        // Another acceptance of this window's is no confirmation of a type.
        m_janela->comandoAceito(Comando::GetMacroKb70, p.at(1).ticket);
        QCOMPARE(m_resp->vistos().size(), 1);

        m_conf->limparMacroKb70();
        m_conf->insMacroKb70(10, QStringLiteral("Inicio"), QString(), QString(), 1, 1, 0);
        m_conf->insMacroKb70(11, QStringLiteral("Almoço"), QString(), QString(), 0, 5, 3);
        m_conf->insMacroKb70(12, QStringLiteral("Fim"), QString(), QString(), 0, 5, 0);
        // Moves off the saved row first, so that ending on row 2 shows the reload returned to the
        // macro that was saved.
        lista()->setCurrentRow(0);
        m_janela->getMacroKb70Ok(p.at(1).ticket);
        QCOMPARE(lista()->currentRow(), 2);
        QCOMPARE(tipo()->currentData().toInt(), 5);
    }

    // "Selecione" is a valid choice: it sends type 0 for macro 10, replacing its stored type 1.
    void selecioneEnviaTipoZero()
    {
        abrir();
        lista()->setCurrentRow(0);
        tipo()->setCurrentIndex(0);
        salvar();
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::SetTipoTempoDirecaoMacroKb70));
        QCOMPARE(p.U(0), 10u);
        QCOMPARE(p.U(1), 0u);
        QCOMPARE(pacote().codigo, uint16_t(Comando::GetMacroKb70));
    }

    // A macro whose stored type the list lacks shows no type, and saving sends nothing, not
    // even the reload: the type is never sent changed, nor written to other macros chosen.
    void tipoForaDaListaNadaEnvia()
    {
        abrir();
        // Type 9 is not among 1, 5 and 8. The row is then found by its text, and leaving and
        // re-entering it makes the window look the type up again.
        m_conf->insMacroKb70(12, QStringLiteral("Fim"), QString(), QString(), 0, 9, 0);
        const QList<QListWidgetItem *> fim
            = lista()->findItems(QStringLiteral("Fim"), Qt::MatchExactly);
        QCOMPARE(fim.size(), 1);
        lista()->setCurrentRow(0);
        lista()->setCurrentItem(fim.first());
        QCOMPARE(tipo()->currentIndex(), -1);
        salvar();
        QVERIFY(nadaMais());
    }

    void semTiposOuSemMacrosNadaFalha()
    {
        m_janela->show();
        const QList<Pacote> p = pacotes(3);
        QCOMPARE(p.size(), 3);
        // Before the types arrive the combo is empty and saving does nothing.
        salvar();
        QVERIFY(nadaMais());
        m_janela->getTiposTempoDirecaoOk(p.at(1).ticket);
        m_janela->getMacroKb70Ok(p.at(2).ticket);
        QCOMPARE(lista()->count(), 0);
        // With types answered but no macro in the list, there is nothing to set, so only the
        // reload goes out.
        salvar();
        QCOMPARE(pacote().codigo, uint16_t(Comando::GetMacroKb70));
        QVERIFY(nadaMais());
    }
};

VELTO_REGISTRAR_TESTE(TstTiposMacro)
#include "tst_tiposmacro.moc"
