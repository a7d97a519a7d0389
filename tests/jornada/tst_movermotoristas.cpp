/*
 * Checks the window that shows the drivers in two lists, each filtered by its own group combo, and
 * moves selected drivers to the group chosen on the other side. The session's groups name the
 * combo entries, the driver list gives the names and the memberships tie the two together; the
 * last two are handed in by carregar(). A move only sends a request: the lists change when
 * setGrupoMotoristaOk() is called. Unlike the mark tests, the window emits its requests itself,
 * and init() connects them straight to the client.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmassociarmotoristasgrupos.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Pairs of id and name, as text; VINCULOS pairs the same ids with group ids, where "0" stands for
// no group.
const QList<QStringList> MOTORISTAS{{QStringLiteral("1"), QStringLiteral("Ana")},
                                    {QStringLiteral("2"), QStringLiteral("Bruno")},
                                    {QStringLiteral("3"), QStringLiteral("Carla")}};
// Carla has no group; driver 99 is not in the driver list.
const QList<QStringList> VINCULOS{{QStringLiteral("1"), QStringLiteral("20")},
                                  {QStringLiteral("2"), QStringLiteral("21")},
                                  {QStringLiteral("3"), QStringLiteral("0")},
                                  {QStringLiteral("99"), QStringLiteral("20")}};

} // namespace

// Moving drivers between groups: the filters, the move requests and their acknowledgements.
class TstMoverMotoristas : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<frmassociarmotoristasgrupos> m_janela;

    // The names do not pair up by number: comboBox filters listWidget_2, and comboBox_3 filters
    // listWidget. pushButton_2 sends the selection of listWidget_2 to the group in comboBox_3, and
    // pushButton sends that of listWidget to the group in comboBox.
    QComboBox *combo(const char *nome) { return m_janela->findChild<QComboBox *>(nome); }
    QListWidget *lista(const char *nome) { return m_janela->findChild<QListWidget *>(nome); }
    QPushButton *botao(const char *nome) { return m_janela->findChild<QPushButton *>(nome); }

    // Registers a request in the window's name. The window ignores a driver list whose ticket
    // belongs to another requester, so an arbitrary number would not load anything.
    uint16_t ticketProprio()
    {
        return m_conf->novoComando(Comando::GetListaMotoristas, QVariant(), m_janela.get());
    }

    // Loads the drivers before the memberships; vinculosAntesDosMotoristas() covers the opposite
    // order. Only the driver list needs a ticket of the window's own.
    void carregar()
    {
        m_janela->getListaMotoristasOk(MOTORISTAS, ticketProprio());
        m_janela->getDadosMotoristasOk(1, VINCULOS);
    }

    void escolher(const char *nomeCombo, const QString &dado)
    {
        combo(nomeCombo)->setCurrentIndex(combo(nomeCombo)->findData(dado));
    }

    // Requires exactly one item with that text, and does not clear what was selected before;
    // jaNoGrupoNaoEnvia() has to call clearSelection() itself before choosing the next driver.
    void selecionar(const char *nomeLista, const QString &nome)
    {
        const auto achados = lista(nomeLista)->findItems(nome, Qt::MatchExactly);
        QCOMPARE(achados.size(), 1);
        achados.first()->setSelected(true);
    }

private slots:
    void init()
    {
        iniciar();
        // The three names hold one, no and two " - " separators, so that gruposComNomeCurto() can
        // check that only the part after the last one is shown.
        m_conf->insGrupoMotorista(20, QStringLiteral("Cliente - Leves"), 4, 0);
        m_conf->insGrupoMotorista(21, QStringLiteral("Pesados"), 4, 0);
        m_conf->insGrupoMotorista(22, QStringLiteral("A - B - Noite"), 4, 0);
        m_janela = std::make_unique<frmassociarmotoristasgrupos>(nullptr, m_conf.get());
        auto *j = m_janela.get();
        auto *c = m_cliente.data();
        QObject::connect(j, &frmassociarmotoristasgrupos::getGrupoMotoristas, c,
                         &tcpClient::getGrupoMotoristas);
        QObject::connect(j, &frmassociarmotoristasgrupos::getListaMotoristas, c,
                         &tcpClient::getListaMotoristas);
        QObject::connect(j, &frmassociarmotoristasgrupos::getDadosMotoristas, c,
                         &tcpClient::getDadosMotoristas);
        QObject::connect(j, &frmassociarmotoristasgrupos::setGrupoMotorista, c,
                         &tcpClient::setGrupoMotorista);
    }

    void cleanup()
    {
        // The window goes before the client its signals are connected to.
        m_janela.reset();
        encerrarCliente();
    }

    void aberturaPedeTresListasEmOrdem()
    {
        QList<Pacote> p;
        // exec() blocks, so the packets are read from a timer that fires once its event loop runs,
        // and reject() then ends the loop. The size is compared after exec() returns, because a
        // failed comparison inside the lambda would leave only the lambda and skip reject().
        QTimer::singleShot(0, [&] {
            p = pacotes(3);
            m_janela->reject();
        });
        m_janela->exec();
        QCOMPARE(p.size(), 3);
        QCOMPARE(p.at(0).codigo, uint16_t(Comando::GetGrupoMotoristas));
        QCOMPARE(p.at(1).codigo, uint16_t(Comando::GetListaMotoristas));
        QCOMPARE(p.at(2).codigo, uint16_t(Comando::GetDadosMotoristas));
    }

    void gruposComNomeCurto()
    {
        carregar();
        QCOMPARE(m_janela->windowTitle(),
                 QString::fromUtf8("Transferência de Motoristas para Grupo de Motoristas"));
        // After the two fixed entries the order follows the full names, "A - B - Noite" before
        // "Cliente - Leves" before "Pesados"; sorted by short name, "Leves" would come before
        // "Noite".
        const QStringList esperados{QStringLiteral("Todos"), QStringLiteral("Sem Grupo"),
                                    QStringLiteral("Noite"), QStringLiteral("Leves"),
                                    QStringLiteral("Pesados")};
        for (const char *nome : {"comboBox", "comboBox_3"}) {
            QStringList textos;
            for (int i = 0; i < combo(nome)->count(); ++i)
                textos.append(combo(nome)->itemText(i));
            QCOMPARE(textos, esperados);
            // The fixed entries carry -1 for everyone and 0 for no group, the same 0 Carla has in
            // VINCULOS. Group 20, "Leves", is the fourth entry.
            QCOMPARE(combo(nome)->itemData(0).toString(), QStringLiteral("-1"));
            QCOMPARE(combo(nome)->itemData(1).toString(), QStringLiteral("0"));
            QCOMPARE(combo(nome)->itemData(3).toString(), QStringLiteral("20"));
        }
        QVERIFY(!botao("pushButton")->isEnabled());
        QVERIFY(!botao("pushButton_2")->isEnabled());
    }

    void todosMostraTodos()
    {
        carregar();
        // Driver 99 has a membership but no entry in the driver list, so it is listed as "Sem
        // nome" instead of being dropped.
        const QStringList todos{QStringLiteral("Ana"), QStringLiteral("Bruno"),
                                QStringLiteral("Carla"), QStringLiteral("Sem nome")};
        QCOMPARE(itensVisiveis(lista("listWidget_2")), todos);
        QCOMPARE(itensVisiveis(lista("listWidget")), todos);
    }

    void listaDeMotoristasDeOutraJanelaIgnorada()
    {
        // The ticket is valid but was requested by m_conf, not by the window. The combo staying
        // empty shows that nothing of the answer was taken.
        m_janela->getListaMotoristasOk(
            MOTORISTAS, m_conf->novoComando(Comando::GetListaMotoristas, QVariant(), m_conf.get()));
        QCOMPARE(combo("comboBox")->count(), 0);
    }

    // The memberships may come first: the names must still show once the drivers arrive.
    void vinculosAntesDosMotoristas()
    {
        // With no drivers known yet, the row is created under the placeholder name; the later
        // driver list has to rename the existing rows.
        m_janela->getDadosMotoristasOk(1, VINCULOS);
        QCOMPARE(lista("listWidget_2")->item(0)->text(), QStringLiteral("Sem nome"));
        m_janela->getListaMotoristasOk(MOTORISTAS, ticketProprio());
        QCOMPARE(itensVisiveis(lista("listWidget_2")),
                 (QStringList{QStringLiteral("Ana"), QStringLiteral("Bruno"),
                              QStringLiteral("Carla"), QStringLiteral("Sem nome")}));
        QCOMPARE(itensVisiveis(lista("listWidget")).size(), 4);
    }

    void semGrupoParaUmGrupo()
    {
        carregar();
        // The left side of the move shows drivers without a group, only Carla, and the other side
        // shows group 21, only Bruno.
        escolher("comboBox", QStringLiteral("0"));
        escolher("comboBox_3", QStringLiteral("21"));
        QCOMPARE(itensVisiveis(lista("listWidget_2")), QStringList{QStringLiteral("Carla")});
        QCOMPARE(itensVisiveis(lista("listWidget")), QStringList{QStringLiteral("Bruno")});
        QVERIFY(botao("pushButton")->isEnabled());
        QVERIFY(botao("pushButton_2")->isEnabled());
        selecionar("listWidget_2", QStringLiteral("Carla"));
        QTest::mouseClick(botao("pushButton_2"), Qt::LeftButton);
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::SetGrupoMotorista));
        // Three fields: the driver, the group left and the group entered. For Carla that is 3, 0
        // and 21.
        QCOMPARE(p.ids, (QList<uint8_t>{0, 1, 2}));
        QCOMPARE(p.U(0), 3u);
        QCOMPARE(p.U(1), 0u);
        QCOMPARE(p.U(2), 21u);
        // Nothing moves until the server acknowledges.
        QCOMPARE(itensVisiveis(lista("listWidget_2")), QStringList{QStringLiteral("Carla")});
        // The acknowledgement names the driver and the new group. Carla then leaves the first
        // filter and appears in the second, without staying selected there.
        m_janela->setGrupoMotoristaOk(p.ticket, 3, 21);
        QVERIFY(itensVisiveis(lista("listWidget_2")).isEmpty());
        QCOMPARE(itensVisiveis(lista("listWidget")),
                 (QStringList{QStringLiteral("Bruno"), QStringLiteral("Carla")}));
        QVERIFY(lista("listWidget")->selectedItems().isEmpty());
    }

    void mesmoGrupoDesabilita()
    {
        carregar();
        // With the same group on both sides a move would change nothing, so both directions are
        // blocked.
        escolher("comboBox", QStringLiteral("21"));
        escolher("comboBox_3", QStringLiteral("21"));
        QVERIFY(!botao("pushButton")->isEnabled());
        QVERIFY(!botao("pushButton_2")->isEnabled());
    }

    // Drivers already in the target group send nothing; a move to "Sem Grupo" sends 0.
    void jaNoGrupoNaoEnvia()
    {
        carregar();
        // The target is group 21. Bruno is already in it, so of the two selected drivers only Ana
        // produces a request: driver 1, from group 20 to 21.
        escolher("comboBox", QStringLiteral("21"));
        selecionar("listWidget", QStringLiteral("Bruno"));
        selecionar("listWidget", QStringLiteral("Ana"));
        QTest::mouseClick(botao("pushButton"), Qt::LeftButton);
        const Pacote p = pacote();
        QCOMPARE(p.U(0), 1u);
        QCOMPARE(p.U(1), 20u);
        QCOMPARE(p.U(2), 21u);
        QVERIFY(nadaMais());
        escolher("comboBox", QStringLiteral("0"));
        // Ana is still selected from the first move and would be sent along with Bruno.
        lista("listWidget")->clearSelection();
        selecionar("listWidget", QStringLiteral("Bruno"));
        QTest::mouseClick(botao("pushButton"), Qt::LeftButton);
        const Pacote semGrupo = pacote();
        QCOMPARE(semGrupo.U(0), 2u);
        QCOMPARE(semGrupo.U(2), 0u);
    }

    void confirmacaoSemVinculoSoFiltra()
    {
        carregar();
        escolher("comboBox", QStringLiteral("0"));
        selecionar("listWidget_2", QStringLiteral("Carla"));
        // Driver 77 has no membership here. The acknowledgement must not create a row for it, yet
        // it still applies the filters again and clears the selection.
        m_janela->setGrupoMotoristaOk(1, 77, 21);
        QVERIFY(lista("listWidget_2")->selectedItems().isEmpty());
        QCOMPARE(itensVisiveis(lista("listWidget_2")), QStringList{QStringLiteral("Carla")});
    }

    void limparEsvaziaTudo()
    {
        carregar();
        m_janela->limpar();
        QCOMPARE(combo("comboBox")->count(), 0);
        QCOMPARE(combo("comboBox_3")->count(), 0);
        QCOMPARE(lista("listWidget")->count(), 0);
        QCOMPARE(lista("listWidget_2")->count(), 0);
    }
};

VELTO_REGISTRAR_TESTE(TstMoverMotoristas)
#include "tst_movermotoristas.moc"
