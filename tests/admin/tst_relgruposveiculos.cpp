/*
 * Checks the selector against a cliConf filled with seven vehicles and two logins. The combo box
 * picks logins, groups or vehicles, and cbTodos decides between everything and a chosen few;
 * getTipoSelecao() joins both choices in one code, and getSelecionados() gives the chosen ids in
 * the order they were picked. Login and group lists follow the answers that cliConf relays, while
 * the vehicles are fixed once the selector exists. Rows arrive over several turns of the event
 * loop, so tests wait with esperarLista() before reading or clicking them.
 */
#include "admin/frmrelgruposveiculos.h"
#include "mapa/registrosmapa.h"
#include "sessao/cliconf.h"
#include "suporte/cargaconcluida.h"
#include "suporte/executor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <memory>

// The selector that report dialogs embed: kinds, "all", the selection order and its maximum.
class TesteRelGruposVeiculos : public QObject
{
    Q_OBJECT

private:
    // Runs after init(), so the vehicles and logins are already in m_conf when the selector is
    // built.
    void criar(int maximo = 5)
    {
        m_seletor = std::make_unique<FrmRelGruposVeiculos>(nullptr, m_conf.get(), maximo);
        // Wired as the report dialog wires it: every relayed answer reaches the selector.
        connect(m_conf.get(), &cliConf::getLoginsOk, m_seletor.get(),
                &FrmRelGruposVeiculos::getLoginsOk);
        connect(m_conf.get(), &cliConf::carregarGrupoVeiculosOk, m_seletor.get(),
                &FrmRelGruposVeiculos::carregarGrupoVeiculosOk);
    }

    // The list as it stands once its rows, laid in over turns, are all in.
    QStringList textos() const
    {
        esperarLista();
        QStringList lista;
        for (int i = 0; i < m_seletor->listWidget->count(); ++i)
            lista.append(m_seletor->listWidget->item(i)->text());
        return lista;
    }

    void esperarLista() const
    {
        // qWaitFor() keeps the event loop running, which the remaining rows need to get in.
        QVERIFY(QTest::qWaitFor([this] { return cargaConcluida(m_seletor.get()); }));
    }

    // Clicks the entry with this text, as the operator toggles it.
    void clicar(const QString &texto)
    {
        esperarLista();
        const auto itens = m_seletor->listWidget->findItems(texto, Qt::MatchExactly);
        QCOMPARE(itens.size(), 1);
        QListWidget *lista = m_seletor->listWidget;
        // Only a row inside the viewport has a rectangle that a mouse click can hit.
        lista->scrollToItem(itens.first());
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(itens.first()).center());
    }

    // Unticking cbTodos enables the list, and the window must be exposed before mouse clicks are
    // sent to its rows.
    void mostrarVeiculos()
    {
        m_seletor->comboBox->setCurrentIndex(2);
        m_seletor->cbTodos->setChecked(false);
        m_seletor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_seletor.get()));
    }

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        // The returned text is empty when the database started.
        QCOMPARE(m_conf->iniciarBd(), QString());
        // The ids run in a different order from the plates, so a list sorted by number cannot pass
        // for one in picking order.
        const QList<QPair<uint32_t, QString>> veiculos
            = {{12, "AAA0012"}, {7, "BBB0007"},  {305, "CCC0305"}, {40, "DDD0040"},
               {41, "EEE0041"}, {42, "FFF0042"}, {43, "GGG0043"}};
        for (const auto &v : veiculos)
            m_conf->insVeiculo(registrosMapa::veiculo(v.first, 0, v.second));
        // bia goes in before ana, yet the list must show ana first.
        m_conf->insLogin(3, QStringLiteral("bia"), QStringLiteral("Bia Souza"),
                         QStringLiteral("b@c"), QStringLiteral("x"), 0, 0, 0);
        m_conf->insLogin(9, QStringLiteral("ana"), QStringLiteral("Ana Lima"),
                         QStringLiteral("a@c"), QStringLiteral("x"), 0, 0, 0);
    }

    void cleanup()
    {
        // The selector was given a pointer to m_conf, so it goes first; the database is closed
        // while m_conf still exists.
        m_seletor.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    void estadoInicial()
    {
        criar(5);
        QCOMPARE(m_seletor->comboBox->count(), 3);
        QCOMPARE(m_seletor->comboBox->currentIndex(), 1);
        QCOMPARE(m_seletor->comboBox->itemData(2).toInt(), 2);
        QVERIFY(m_seletor->cbTodos->isChecked());
        QVERIFY(!m_seletor->listWidget->isEnabled());
        // Groups are the starting kind, and none are listed until an answer brings them.
        QCOMPARE(m_seletor->listWidget->count(), 0);
        QVERIFY(m_seletor->labelMaxItensSell->isHidden());
        QCOMPARE(m_seletor->labelMaxItensSell->text(), QStringLiteral("Seleção máxima de 5 itens"));
        QCOMPARE(m_seletor->listWidget->selectionMode(), QAbstractItemView::MultiSelection);
        QCOMPARE(m_seletor->getTipoSelecao(), QStringLiteral("TG"));
        QCOMPARE(m_seletor->getSelecionados(), QString());
    }

    void codigosDeSelecao_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("todos");
        QTest::addColumn<QString>("codigo");
        // T plus the kind's letter stands for everything, the kind's letter plus S for a
        // selection: index 1 gives TG or GS. With no kind chosen the code is empty.
        QTest::newRow("logins, todos") << 0 << true << "TL";
        QTest::newRow("logins") << 0 << false << "LS";
        QTest::newRow("grupos, todos") << 1 << true << "TG";
        QTest::newRow("grupos") << 1 << false << "GS";
        QTest::newRow("veiculos, todos") << 2 << true << "TV";
        QTest::newRow("veiculos") << 2 << false << "VS";
        QTest::newRow("nenhum") << -1 << false << "";
    }

    void codigosDeSelecao()
    {
        QFETCH(int, indice);
        QFETCH(bool, todos);
        QFETCH(QString, codigo);
        criar();
        m_seletor->comboBox->setCurrentIndex(indice);
        m_seletor->cbTodos->setChecked(todos);
        QCOMPARE(m_seletor->getTipoSelecao(), codigo);
        QCOMPARE(m_seletor->listWidget->isEnabled(), !todos);
        QCOMPARE(m_seletor->labelMaxItensSell->isHidden(), todos);
        QCOMPARE(m_seletor->getSelecionados(), QString());
    }

    void loginsSemCabecalhoESeguemAResposta()
    {
        criar();
        m_seletor->comboBox->setCurrentIndex(0);
        QCOMPARE(textos(), QStringList({"ana: Ana Lima", "bia: Bia Souza"}));
        // The row shows login and name, while the id that getSelecionados() reports is kept under
        // Qt::UserRole.
        QCOMPARE(m_seletor->listWidget->item(0)->data(Qt::UserRole).toInt(), 9);
        m_seletor->cbTodos->setChecked(false);
        m_seletor->listWidget->item(0)->setSelected(true);
        m_conf->insLogin(5, QStringLiteral("caio"), QStringLiteral("Caio"), QStringLiteral("c@c"),
                         QStringLiteral("x"), 0, 0, 0);
        // The answer rebuilds the list from m_conf, so caio appears and the row selected before is
        // no longer selected.
        m_conf->emit_getLoginsOk(77);
        QCOMPARE(textos(), QStringList({"ana: Ana Lima", "bia: Bia Souza", "caio: Caio"}));
        QCOMPARE(m_seletor->getSelecionados(), QString());
    }

    void gruposDeQualquerResposta()
    {
        criar();
        m_conf->emit_carregarGrupoVeiculosOk(3, {{"4", "Frota Sul"}, {"2", "Frota Norte"}});
        QCOMPARE(textos(), QStringList({"Frota Sul", "Frota Norte"}));
        m_seletor->cbTodos->setChecked(false);
        // Picked from the bottom up: the result is 2,4, the order of picking and not that of the
        // rows.
        m_seletor->listWidget->item(1)->setSelected(true);
        m_seletor->listWidget->item(0)->setSelected(true);
        QCOMPARE(m_seletor->getTipoSelecao(), QStringLiteral("GS"));
        QCOMPARE(m_seletor->getSelecionados(), QStringLiteral("2,4"));
        // A group answer while another kind is shown is kept for later.
        m_seletor->comboBox->setCurrentIndex(0);
        // The new answer replaces the group list instead of adding to it.
        m_conf->emit_carregarGrupoVeiculosOk(4, {{"8", "Frota Leste"}});
        m_seletor->comboBox->setCurrentIndex(1);
        QCOMPARE(textos(), QStringList({"Frota Leste"}));
    }

    void ordemDeSelecao()
    {
        criar();
        mostrarVeiculos();
        clicar(QStringLiteral("AAA0012"));
        clicar(QStringLiteral("BBB0007"));
        clicar(QStringLiteral("CCC0305"));
        QCOMPARE(m_seletor->getTipoSelecao(), QStringLiteral("VS"));
        QCOMPARE(m_seletor->getSelecionados(), QStringLiteral("12,7,305"));
        // Already unticked, so nothing changes and the three rows stay selected; the next three
        // clicks deselect them.
        m_seletor->cbTodos->setChecked(false);
        clicar(QStringLiteral("CCC0305"));
        clicar(QStringLiteral("BBB0007"));
        clicar(QStringLiteral("AAA0012"));
        QCOMPARE(m_seletor->getSelecionados(), QString());
        // The emptied selection starts a new order: 305 comes first although its row is below that
        // of 12.
        clicar(QStringLiteral("CCC0305"));
        clicar(QStringLiteral("AAA0012"));
        QCOMPARE(m_seletor->getSelecionados(), QStringLiteral("305,12"));
    }

    void maximoDesfazOUltimoEscolhido()
    {
        criar(5);
        mostrarVeiculos();
        QVERIFY(m_seletor->labelMaxItensSell->isVisible());
        QCOMPARE(m_seletor->labelMaxItensSell->text(), QStringLiteral("Seleção máxima de 5 itens"));
        for (const char *placa : {"GGG0043", "AAA0012", "FFF0042", "BBB0007", "EEE0041"})
            clicar(QString::fromLatin1(placa));
        // The sixth is undone, even though it sits before others in the list.
        clicar(QStringLiteral("CCC0305"));
        QCOMPARE(m_seletor->listWidget->selectedItems().size(), 5);
        // CCC0305 would have added 305 as the sixth id; the five earlier ones keep their places.
        QCOMPARE(m_seletor->getSelecionados(), QStringLiteral("43,12,42,7,41"));
        // Giving up 12 frees a place, and 305 then goes to the end: 43,42,7,41,305.
        clicar(QStringLiteral("AAA0012"));
        clicar(QStringLiteral("CCC0305"));
        QCOMPARE(m_seletor->getSelecionados(), QStringLiteral("43,42,7,41,305"));
    }

    void todosLimpaASelecao()
    {
        criar();
        mostrarVeiculos();
        clicar(QStringLiteral("AAA0012"));
        m_seletor->cbTodos->setChecked(true);
        QCOMPARE(m_seletor->getTipoSelecao(), QStringLiteral("TV"));
        QCOMPARE(m_seletor->getSelecionados(), QString());
        // Unticking does not bring the earlier selection back.
        m_seletor->cbTodos->setChecked(false);
        QCOMPARE(m_seletor->listWidget->selectedItems().size(), 0);
        QCOMPARE(m_seletor->getSelecionados(), QString());
    }

    void veiculosLidosUmaVez()
    {
        criar();
        // Added after the selector was built, so it must stay out: the list keeps the seven
        // vehicles from init().
        m_conf->insVeiculo(registrosMapa::veiculo(99, 0, QStringLiteral("ZZZ0099")));
        m_seletor->comboBox->setCurrentIndex(2);
        esperarLista();
        QCOMPARE(m_seletor->listWidget->count(), 7);
        QVERIFY(!textos().contains(QStringLiteral("ZZZ0099")));
        QCOMPARE(m_seletor->listWidget->item(0)->data(Qt::UserRole).toUInt(), 12u);
    }

private:
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<FrmRelGruposVeiculos> m_seletor;
};

VELTO_REGISTRAR_TESTE(TesteRelGruposVeiculos)
#include "tst_relgruposveiculos.moc"
