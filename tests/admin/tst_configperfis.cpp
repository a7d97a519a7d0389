/*
 * Checks the profile part of the settings dialog without a connection: answers are given by
 * calling the dialog's slots directly, and requests are caught by spies on its signals. init()
 * leaves the dialog logged on with two profiles listed and none chosen; escolherFilial() goes on
 * to the state with profile 2 chosen. The two buttons change role with the state, pushButtonA
 * between Novo, Salvar and Excluir and pushButtonB between Editar and leaving the form, so the
 * order of clicks decides what a test does.
 */
#include "admin/frameiprestricao.h"
#include "admin/frmconfig.h"
#include "admin/qdtable.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// The IP access profiles of the settings dialog: new, edited, removed and bound profiles,
// the address rows and their rule, and the ids that must survive a refilled profile list.
class TesteConfigPerfis : public QObject
{
    Q_OBJECT

private:
    // Registers a pending command with the dialog as its owner, since the dialog ignores a list
    // whose ticket belongs to another object. The codes passed are 372 for the profile list, 373
    // for the addresses, 371 for the logins and 125 for the expiry times.
    int16_t ticket(int codigo)
    {
        return int16_t(m_conf->novoComando(codigo, QVariant(), m_dialogo.get()));
    }

    // Item 0 of the combo is the "Selecione..." entry, so Centro lands at index 1 and Filial Sul
    // at 2, the same numbers as their ids. Calling this again refills the combo and puts it back
    // on index 0.
    void listaDePerfis()
    {
        m_dialogo->getPerfilRestricaoOk(ticket(372), {{"1", "Centro"}, {"2", "Filial Sul"}});
    }

    // Read afresh from the layout, in display order, because adding and removing change the rows.
    // The dialog owns the frames, so a pointer kept across a removal can go stale.
    QList<FrameIpRestricao *> linhas() const
    {
        QList<FrameIpRestricao *> todas;
        auto *layout = qobject_cast<QVBoxLayout *>(m_dialogo->scrollAreaIP->layout());
        for (int i = 0; i < layout->count(); ++i)
            todas.append(qobject_cast<FrameIpRestricao *>(layout->itemAt(i)->widget()));
        return todas;
    }

    QStringList enderecos() const
    {
        QStringList textos;
        for (const FrameIpRestricao *linha : linhas())
            textos.append(linha->lineEditIp->text());
        return textos;
    }

    // The operator's choice in the combo.
    void escolher(int indice)
    {
        m_dialogo->cbPerfil->setCurrentIndex(indice);
        // setCurrentIndex() does not emit activated, which Qt sends only for a choice made by the
        // user, so the slot is called by hand.
        m_dialogo->on_cbPerfil_activated(indice);
    }

    // Profile 2 chosen, its address and its logins answered: login 10 bound to it, 11 to
    // profile 3, 12 to none.
    void escolherFilial()
    {
        escolher(2);
        m_dialogo->getIpsRestricaoOk(ticket(373), {{"8", "10.0.0.1"}});
        m_dialogo->getLoginsRestricaoOk(
            ticket(371),
            {{"10", "ana", "Ana", "2"}, {"11", "bia", "Bia", "3"}, {"12", "caio", "Caio", "0"}});
    }

    QList<int> linhasSelecionadas() const
    {
        QList<int> lista;
        // selectedRows() promises no order, so the rows are sorted before a test compares them.
        for (const QModelIndex &i : m_tabela->selectionModel()->selectedRows())
            lista.append(i.row());
        std::sort(lista.begin(), lista.end());
        return lista;
    }

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_conf->setLogin(QStringLiteral("kwo"));
        m_dialogo = std::make_unique<frmConfig>(nullptr, m_conf.get(), qApp, nullptr,
                                                QStringLiteral("4.32.0"));
        m_tabela = m_dialogo->findChild<QDTable *>(QStringLiteral("tblLogins"));
        QVERIFY(m_tabela);
        m_dialogo->logon();
        m_dialogo->exec();
        m_dialogo->getConfTempoExpOk(uint16_t(ticket(125)), 15, 15, 0);
        listaDePerfis();
    }

    void cleanup()
    {
        // The dialog keeps the plain cliConf pointer given to its constructor, so it has to go
        // before the database is closed and cliConf is freed. The table goes with it, and m_tabela
        // is not usable again until the next init().
        m_dialogo.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    void listaComSelecioneNaFrente()
    {
        QCOMPARE(m_dialogo->cbPerfil->count(), 3);
        QCOMPARE(m_dialogo->cbPerfil->itemText(0), QStringLiteral("Selecione..."));
        QCOMPARE(m_dialogo->cbPerfil->itemText(2), QStringLiteral("Filial Sul"));
        QCOMPARE(m_dialogo->pushButtonA->text(), QStringLiteral("Novo"));
        QVERIFY(m_dialogo->pushButtonB->isHidden());
        QVERIFY(m_tabela->isHidden());
    }

    void novoPerfilLevaOsEnderecosEmOrdem()
    {
        QSignalSpy salvar(m_dialogo.get(), &frmConfig::insertUpdatePerfilRestracaoIP);
        QSignalSpy perfis(m_dialogo.get(), &frmConfig::getPerfilRestricao);
        m_dialogo->pushButtonA->click();
        QCOMPARE(linhas().size(), 1);
        QCOMPARE(m_dialogo->pushButtonA->text(), QStringLiteral("Salvar"));
        QVERIFY(!m_dialogo->cbPerfil->isEnabled());
        m_dialogo->lineEditNomePerfil->setText(QStringLiteral("Matriz"));
        linhas().at(0)->lineEditIp->setText(QStringLiteral("192.168.1.10"));
        linhas().at(0)->btnAdd->click();
        linhas().at(1)->lineEditIp->setText(QStringLiteral("10.0.0.1"));
        // The button that opened the form now saves it. Argument 1 of the signal is the profile
        // id, with 0 for a profile that does not exist yet, and the addresses go out in row order.
        m_dialogo->pushButtonA->click();
        QCOMPARE(salvar.count(), 1);
        QCOMPARE(salvar.first().at(1).toUInt(), 0u);
        QCOMPARE(salvar.first().at(2).toString(), QStringLiteral("Matriz"));
        QCOMPARE(salvar.first().at(3).value<QList<QString>>(),
                 (QList<QString>{QStringLiteral("192.168.1.10"), QStringLiteral("10.0.0.1")}));
        // Back to the start, the list asked for again.
        QCOMPARE(perfis.count(), 1);
        QCOMPARE(m_dialogo->pushButtonA->text(), QStringLiteral("Novo"));
        QVERIFY(m_dialogo->cbPerfil->isEnabled());
    }

    void recusasAoSalvar_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("texto");
        // Names are compared without regard to case, and the combo's first entry counts as taken:
        // "selecione..." clashes with "Selecione..." just as "CENTRO" does with "Centro". A name
        // of spaces counts as unfilled. An empty address gets the required fields message, while
        // "10.1" is filled in but fails the address rule and gets the other one.
        QTest::newRow("como o item 0") << "selecione..."
                                       << "10.0.0.1"
                                       << "Já existe um perfil com o mesmo nome.";
        QTest::newRow("como outro") << "CENTRO"
                                    << "10.0.0.1"
                                    << "Já existe um perfil com o mesmo nome.";
        QTest::newRow("em branco") << "   "
                                   << "10.0.0.1"
                                   << "Necessário Preencher Campos Obrigatórios.";
        QTest::newRow("sem endereço") << "Novo perfil"
                                      << ""
                                      << "Necessário Preencher Campos Obrigatórios.";
        QTest::newRow("incompleto") << "Novo perfil"
                                    << "10.1"
                                    << "IP inválido.";
    }

    void recusasAoSalvar()
    {
        QFETCH(QString, nome);
        QFETCH(QString, endereco);
        QFETCH(QString, texto);
        m_dialogo->pushButtonA->click();
        m_dialogo->lineEditNomePerfil->setText(nome);
        linhas().at(0)->lineEditIp->setText(endereco);
        QSignalSpy salvar(m_dialogo.get(), &frmConfig::insertUpdatePerfilRestracaoIP);
        // The reply is set up before the click because the message box opens and has to be
        // answered during it. No pending reply afterwards proves that the box appeared, and the
        // button still reading Salvar shows that the form stays open for correction.
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        m_dialogo->pushButtonA->click();
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().value(0).texto, texto);
        QCOMPARE(salvar.count(), 0);
        QCOMPARE(m_dialogo->pushButtonA->text(), QStringLiteral("Salvar"));
    }

    void enderecoRuimDoServidorRecusadoNaEdicao()
    {
        escolher(1);
        // This address comes from the answer and is never typed, so no key filter sees it. Saving
        // must check it all the same, even though the operator changed nothing.
        m_dialogo->getIpsRestricaoOk(ticket(373), {{"4", "10.0.0.0"}});
        m_dialogo->pushButtonB->click();
        QCOMPARE(m_dialogo->lineEditNomePerfil->text(), QStringLiteral("Centro"));
        QSignalSpy salvar(m_dialogo.get(), &frmConfig::insertUpdatePerfilRestracaoIP);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        m_dialogo->pushButtonA->click();
        QCOMPARE(respondedor.vistos().value(0).texto, QStringLiteral("IP inválido."));
        QCOMPARE(salvar.count(), 0);
    }

    void escolherPedeEnderecosELogins()
    {
        QSignalSpy ips(m_dialogo.get(), &frmConfig::getIpsRestricao);
        QSignalSpy logins(m_dialogo.get(), &frmConfig::getLoginsRestricao);
        escolherFilial();
        QCOMPARE(ips.value(0).at(1).toUInt(), 2u);
        QCOMPARE(logins.value(0).at(1).toUInt(), 2u);
        QCOMPARE(m_dialogo->pushButtonA->text(), QStringLiteral("Excluir"));
        QCOMPARE(m_dialogo->pushButtonB->text(), QStringLiteral("Editar"));
        QVERIFY(!m_tabela->isHidden());
        QCOMPARE(m_tabela->rowCount(), 3);
        QCOMPARE(enderecos(), QStringList{QStringLiteral("10.0.0.1")});
    }

    // Only the logins of the chosen profile come marked: a login of another profile would
    // otherwise be moved to this one by the next binding.
    void soOsLoginsDoPerfilVemMarcados()
    {
        escolherFilial();
        QCOMPARE(linhasSelecionadas(), QList<int>{0});
    }

    // A profile list that arrives after the choice resets the combo; the binding, the edit
    // and the removal still go to the profile chosen.
    void vincularDepoisDeUmaListaNova()
    {
        escolherFilial();
        listaDePerfis();
        QCOMPARE(m_dialogo->cbPerfil->currentIndex(), 0);
        // Row 0, login 10, is already marked from the answer and selectRow(2) adds login 12 to it,
        // so 10 and 12 go out. Login 11, bound to profile 3, stays out. The combo is on index 0 by
        // now, so the profile id 2 can only come from what the dialog remembered.
        m_tabela->selectRow(2);
        QSignalSpy vincular(m_dialogo.get(), &frmConfig::setLoginsRestricao);
        m_dialogo->btnVincular->click();
        QCOMPARE(vincular.count(), 1);
        QCOMPARE(vincular.first().at(1).toUInt(), 2u);
        QCOMPARE(vincular.first().at(2).value<QList<uint32_t>>(), (QList<uint32_t>{10, 12}));

        m_tabela->clearSelection();
        // With nothing selected the request is still sent, carrying an empty list.
        m_dialogo->btnVincular->click();
        QCOMPARE(vincular.count(), 2);
        QCOMPARE(vincular.last().at(2).value<QList<uint32_t>>(), QList<uint32_t>{});
    }

    void editarDepoisDeUmaListaNova()
    {
        escolherFilial();
        m_dialogo->pushButtonB->click();
        // The refill arrives while the form is open. The save must still carry id 2: taking the id
        // from the combo, now reset, would lose the profile being edited.
        listaDePerfis();
        m_dialogo->lineEditNomePerfil->setText(QStringLiteral("Filial Norte"));
        QSignalSpy salvar(m_dialogo.get(), &frmConfig::insertUpdatePerfilRestracaoIP);
        QSignalSpy perfis(m_dialogo.get(), &frmConfig::getPerfilRestricao);
        m_dialogo->pushButtonA->click();
        QCOMPARE(salvar.count(), 1);
        QCOMPARE(salvar.first().at(1).toUInt(), 2u);
        // The refill had put "Filial Sul" back here and no answer has come since the save, so the
        // dialog itself writes the new name into the combo.
        QCOMPARE(m_dialogo->cbPerfil->itemText(2), QStringLiteral("Filial Norte"));
        // An edit goes back to the chosen profile without asking for anything.
        QCOMPARE(perfis.count(), 0);
        QCOMPARE(m_dialogo->pushButtonA->text(), QStringLiteral("Excluir"));
    }

    void excluirDepoisDeUmaListaNova_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("enviados");
        QTest::newRow("sim") << "&Sim" << 1;
        QTest::newRow("não") << "&Não" << 0;
    }

    void excluirDepoisDeUmaListaNova()
    {
        QFETCH(QString, botao);
        QFETCH(int, enviados);
        escolherFilial();
        listaDePerfis();
        QSignalSpy remover(m_dialogo.get(), &frmConfig::removePerfilRestricao);
        RespondedorDialogos respondedor;
        respondedor.responder(m_dialogo->windowTitle(), botao);
        m_dialogo->pushButtonA->click();
        QCOMPARE(respondedor.pendentes(), 0);
        QVERIFY(respondedor.vistos().value(0).texto.startsWith(
            QStringLiteral("Tem certeza que deseja excluir este Perfil?")));
        QCOMPARE(remover.count(), enviados);
        // Guarded because first() must not be called on a spy that caught nothing, as in the "não"
        // row.
        if (enviados)
            QCOMPARE(remover.first().at(1).toUInt(), 2u);
    }

    // Leaving a new profile asks for the list again, which gives the one request counted. Leaving
    // an edit goes back to the chosen profile with its old name and asks for nothing, so the count
    // stays at 1.
    void cancelar()
    {
        QSignalSpy perfis(m_dialogo.get(), &frmConfig::getPerfilRestricao);
        m_dialogo->pushButtonA->click();
        m_dialogo->pushButtonB->click();
        QCOMPARE(perfis.count(), 1);
        QCOMPARE(m_dialogo->pushButtonA->text(), QStringLiteral("Novo"));

        escolherFilial();
        m_dialogo->pushButtonB->click();
        m_dialogo->pushButtonB->click();
        QCOMPARE(perfis.count(), 1);
        QCOMPARE(m_dialogo->pushButtonA->text(), QStringLiteral("Excluir"));
        QCOMPARE(m_dialogo->cbPerfil->itemText(2), QStringLiteral("Filial Sul"));
    }

    void linhasDeEndereco()
    {
        m_dialogo->pushButtonA->click();
        // Removing the only row leaves one row in place, so the form always has somewhere to type
        // an address.
        linhas().at(0)->btnRem->click();
        QCOMPARE(linhas().size(), 1);
        linhas().at(0)->lineEditIp->setText(QStringLiteral("1.0.0.1"));
        linhas().at(0)->btnAdd->click();
        // Both clicks are on row 0, and the second one adds a row although the row added before it
        // is still empty.
        linhas().at(0)->btnAdd->click();
        linhas().at(1)->lineEditIp->setText(QStringLiteral("2.0.0.2"));
        linhas().at(2)->lineEditIp->setText(QStringLiteral("3.0.0.3"));
        QPointer<FrameIpRestricao> meio = linhas().at(1);
        // The click comes from a button inside the frame being removed, so the frame cannot be
        // destroyed on the spot. It leaves the layout at once and is deleted later; sending the
        // DeferredDelete events by hand runs that deletion now, and the QPointer turning null
        // proves that the frame was not leaked.
        meio->btnRem->click();
        QCOMPARE(enderecos(), (QStringList{QStringLiteral("1.0.0.1"), QStringLiteral("3.0.0.3")}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(meio.isNull());
    }

    void regraDoEndereco_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        for (const char *t : {"10.0.0.1", "1.0.0.1", "255.255.255.255", "192.168.1.10"})
            QTest::newRow(t) << t << true;
        for (const char *t : {"10.0.0.0", "10.1.2.300", "10.1", "0.1.2.3", "01.2.3.4", "1.2.3.4 "})
            QTest::newRow(t) << t << false;
    }

    void regraDoEndereco()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        FrameIpRestricao linha;
        linha.lineEditIp->setText(texto);
        QCOMPARE(linha.isValido(), valido);
    }

    // Typed keys are filtered as they arrive, unlike setText(), which is why isValid() is tested
    // apart. The first case only asks that the full bad address cannot be typed, not what remains
    // of it; in the second the trailing space is dropped.
    void digitarSoAceitaOQuePodeSerEndereco()
    {
        FrameIpRestricao linha;
        QTest::keyClicks(linha.lineEditIp, QStringLiteral("0.1.2.3"));
        QVERIFY(linha.lineEditIp->text() != QStringLiteral("0.1.2.3"));
        linha.lineEditIp->clear();
        QTest::keyClicks(linha.lineEditIp, QStringLiteral("10.0.0.1 "));
        QCOMPARE(linha.lineEditIp->text(), QStringLiteral("10.0.0.1"));
    }

    // A second selectAll() clears the selection instead of repeating it. Choosing the profile
    // again must start the cycle over, so that the next call selects all three rows even though
    // the last one had cleared them.
    void selecionarTudoAlterna()
    {
        escolherFilial();
        m_tabela->selectAll();
        QCOMPARE(linhasSelecionadas(), (QList<int>{0, 1, 2}));
        m_tabela->selectAll();
        QCOMPARE(linhasSelecionadas(), QList<int>{});
        escolherFilial();
        m_tabela->selectAll();
        QCOMPARE(linhasSelecionadas(), (QList<int>{0, 1, 2}));
    }

    void respostaDeOutroIgnorada()
    {
        QObject outro;
        // The code is right but the ticket belongs to another object. Had the answer been taken,
        // the combo would hold the first entry and "Outro", 2 items instead of 3.
        m_dialogo->getPerfilRestricaoOk(int16_t(m_conf->novoComando(372, QVariant(), &outro)),
                                        {{"9", "Outro"}});
        QCOMPARE(m_dialogo->cbPerfil->count(), 3);
    }

private:
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmConfig> m_dialogo;
    // Not owned: a child of the dialog, looked up by object name in each init().
    QDTable *m_tabela = nullptr;
};

// The moc output is included below because a class with Q_OBJECT is declared in this .cpp and not
// in a header.
VELTO_REGISTRAR_TESTE(TesteConfigPerfis)
#include "tst_configperfis.moc"
