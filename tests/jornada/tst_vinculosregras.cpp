/*
 * Tests the window that links driver groups to rules and the table that gives each group a rule
 * selector. init builds the linking window and connects its request signals to the client, and the
 * tests then read the resulting packets in order through pacote, pacotes and nadaMais. Server
 * replies are not received: each test hands them in by calling the window's Ok methods. Because
 * packets are consumed one after another, a request left unread would be taken by the next check.
 * The table tests build their own window over the same m_conf.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmregrasxmotgrupo.h"
#include "jornada/frmregrasxmotoristas.h"
#include "suporte/cargaconcluida.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Sets only id and name. fromLatin1 takes one byte per character, so names given here should stay
// plain ASCII.
stTempoDirecaoRegra regra(int32_t id, const char *nome)
{
    stTempoDirecaoRegra r;
    r.id = id;
    r.nome = QString::fromLatin1(nome);
    return r;
}

} // namespace

// The links of driver groups to rules, and the table of groups with their rule selectors.
class TstVinculosRegras : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<frmRegrasXMotGrupo> m_janela;

    // These lookups search by object name through all descendants, and callers use the result
    // directly, so a name must match the one set in the window.
    QComboBox *combo(const char *nome) { return m_janela->findChild<QComboBox *>(nome); }
    QListWidget *lista(const char *nome) { return m_janela->findChild<QListWidget *>(nome); }
    QPushButton *botao(const char *nome) { return m_janela->findChild<QPushButton *>(nome); }

    // Opens the window and answers the rule list: both group lists are asked with "Todos".
    void abrir()
    {
        // Showing the window asks for the rules only; the group lists are asked for once the rules
        // have arrived.
        m_janela->exibir();
        QCOMPARE(pacote().codigo, uint16_t(Comando::GetTDRegras));
        m_janela->getRegrasTDOk(1, {regra(3, "Noturna"), regra(5, "Urbana")});
        const QList<Pacote> p = pacotes(2);
        // Checked before at(1) is used: a failed QCOMPARE returns from the function, so a short
        // list is never indexed past its end.
        QCOMPARE(p.size(), 2);
        QCOMPARE(p.at(0).codigo, uint16_t(Comando::CarregarGrupoVeiculosRegra1));
        QCOMPARE(p.at(1).codigo, uint16_t(Comando::CarregarGrupoVeiculosRegra2));
        QCOMPARE(p.at(0).U(0), 0xFFFFFFFFu);
        QCOMPARE(p.at(1).U(0), 0xFFFFFFFFu);
        QVERIFY(nadaMais());
    }

    // Changing the index makes the window send a request, and pacote removes it so later checks
    // start with nothing pending. The index must differ from the current one: setting the same
    // index signals no change, and there would be no packet to take.
    void escolher(const char *nomeCombo, int indice)
    {
        combo(nomeCombo)->setCurrentIndex(indice);
        pacote();
    }

private slots:
    void init()
    {
        // Runs first, because the window is built on m_conf and the connections below need
        // m_cliente.
        iniciar();
        m_janela = std::make_unique<frmRegrasXMotGrupo>(nullptr, m_conf.get());
        auto *j = m_janela.get();
        auto *c = m_cliente.data();
        // The window only emits signals; these connections turn them into client calls, and
        // without one of them its packet would never appear.
        QObject::connect(j, &frmRegrasXMotGrupo::getRegrasTD, c, &tcpClient::getTDRegras);
        QObject::connect(j, &frmRegrasXMotGrupo::carregarGrupoVeiculosRegra1, c,
                         &tcpClient::carregarGrupoVeiculosRegra1);
        QObject::connect(j, &frmRegrasXMotGrupo::carregarGrupoVeiculosRegra2, c,
                         &tcpClient::carregarGrupoVeiculosRegra2);
        QObject::connect(j, &frmRegrasXMotGrupo::insertGrupoRegra, c, &tcpClient::insertGrupoRegra);
    }

    void cleanup()
    {
        // The window was given a bare pointer to m_conf, so it is destroyed before the client is
        // shut down.
        m_janela.reset();
        encerrarCliente();
    }

    void respostaDeRegrasVoltaATodos()
    {
        abrir();
        QCOMPARE(m_janela->windowTitle(), QStringLiteral("Vinculo de Regras a Grupos"));
        QCOMPARE(combo("cbRegras")->count(), 3);
        QCOMPARE(combo("cbRegras")->itemText(0), QStringLiteral("Todos"));
        QCOMPARE(combo("cbRegras")->itemData(0).toString(), QStringLiteral("-1"));
        QCOMPARE(combo("cbRegrasTo")->itemText(2), QStringLiteral("Urbana"));
        QVERIFY(!botao("btnVincularAdicionando")->isEnabled());
        QVERIFY(!botao("btnVincularSubstituindo")->isEnabled());
        // Moves the left side off index 0, so that the second abrir has something to reset.
        escolher("cbRegras", 1);
        // Opening again brings both sides back to "Todos".
        abrir();
        QCOMPARE(combo("cbRegras")->currentIndex(), 0);
    }

    // A direction is enabled when the side it links to names a rule and the two sides differ. With
    // 1 on the left and 0 on the right, only the left names a rule, so only linking to the left is
    // possible.
    void botoesPorEscolha_data()
    {
        QTest::addColumn<int>("esquerda");
        QTest::addColumn<int>("direita");
        QTest::addColumn<bool>("paraDireita");
        QTest::addColumn<bool>("paraEsquerda");
        QTest::newRow("mesma regra") << 1 << 1 << false << false;
        QTest::newRow("direita em todos") << 1 << 0 << false << true;
        QTest::newRow("regras diferentes") << 1 << 2 << true << true;
        QTest::newRow("esquerda em todos") << 0 << 2 << true << false;
    }

    void botoesPorEscolha()
    {
        QFETCH(int, esquerda);
        QFETCH(int, direita);
        QFETCH(bool, paraDireita);
        QFETCH(bool, paraEsquerda);
        abrir();
        // Index 0 is already current after abrir; choosing it again would send nothing for
        // escolher to take.
        if (esquerda != 0)
            escolher("cbRegras", esquerda);
        if (direita != 0)
            escolher("cbRegrasTo", direita);
        // btnVincularAdicionando links towards the right side and btnVincularSubstituindo towards
        // the left.
        QCOMPARE(botao("btnVincularAdicionando")->isEnabled(), paraDireita);
        QCOMPARE(botao("btnVincularSubstituindo")->isEnabled(), paraEsquerda);
    }

    void listasSoDosPropriosPedidos()
    {
        abrir();
        // The third argument is the owner of the request. A reply is accepted by its number only
        // when the window itself is that owner.
        const uint16_t meu
            = m_conf->novoComando(Comando::CarregarGrupoVeiculosRegra1, QVariant(), m_janela.get());
        const QList<QStringList> grupos{{QStringLiteral("4"), QStringLiteral("Urbanos")},
                                        {QStringLiteral("2"), QStringLiteral("Pesados")}};
        m_janela->carregarGrupoRegra1Ok(meu, grupos);
        // Keeps the event loop running until loading has finished; the list contents are checked
        // only after that.
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(lista("tbwGruposRegra1")->count(), 2);
        // The reply gave Urbanos first, so the list does not keep the order of the reply.
        QCOMPARE(lista("tbwGruposRegra1")->item(0)->text(), QStringLiteral("Pesados"));
        QVERIFY(lista("tbwGruposRegra1")->selectedItems().isEmpty());
        // Same command, but owned by m_conf instead of the window.
        const uint16_t alheio
            = m_conf->novoComando(Comando::CarregarGrupoVeiculosRegra1, QVariant(), m_conf.get());
        m_janela->carregarGrupoRegra1Ok(alheio, grupos);
        // The count drops from 2 to 0: a reply to someone else's request empties the list and adds
        // none of its rows.
        QCOMPARE(lista("tbwGruposRegra1")->count(), 0);
    }

    // Each selected group is linked by its own request; each acknowledgement reloads both sides.
    void tresGruposParaADireita()
    {
        abrir();
        escolher("cbRegrasTo", 2);
        const uint16_t meu
            = m_conf->novoComando(Comando::CarregarGrupoVeiculosRegra1, QVariant(), m_janela.get());
        // Four groups are loaded but three get selected, so group 4 shows that unselected groups
        // are left alone.
        m_janela->carregarGrupoRegra1Ok(meu, {{QStringLiteral("1"), QStringLiteral("A")},
                                              {QStringLiteral("2"), QStringLiteral("B")},
                                              {QStringLiteral("3"), QStringLiteral("C")},
                                              {QStringLiteral("4"), QStringLiteral("D")}});
        QTest::mouseClick(botao("btnVincularAdicionando"), Qt::LeftButton);
        QVERIFY(nadaMais()); // nothing selected, nothing sent
        for (int i = 0; i < 3; ++i)
            lista("tbwGruposRegra1")->item(i)->setSelected(true);
        QTest::mouseClick(botao("btnVincularAdicionando"), Qt::LeftButton);
        const QList<Pacote> vinculos = pacotes(3);
        QCOMPARE(vinculos.size(), 3);
        QList<uint32_t> grupos;
        for (const Pacote &p : vinculos) {
            QCOMPARE(p.codigo, uint16_t(Comando::InsertGrupoRegra));
            // The packet carries exactly two fields: 0 is the rule and 1 is the group.
            QCOMPARE(p.ids, (QList<uint8_t>{0, 1}));
            QCOMPARE(p.U(0), 5u);
            grupos.append(p.U(1));
        }
        // The order in which the groups are sent is not part of the check, so they are sorted
        // before comparing.
        std::sort(grupos.begin(), grupos.end());
        QCOMPARE(grupos, (QList<uint32_t>{1, 2, 3}));
        QVERIFY(nadaMais());
        for (const Pacote &p : vinculos) {
            m_janela->insertGrupoRegraOk(p.ticket);
            const QList<Pacote> recarga = pacotes(2);
            QCOMPARE(recarga.size(), 2);
            QCOMPARE(recarga.at(0).codigo, uint16_t(Comando::CarregarGrupoVeiculosRegra1));
            QCOMPARE(recarga.at(0).U(0), 0xFFFFFFFFu);
            QCOMPARE(recarga.at(1).codigo, uint16_t(Comando::CarregarGrupoVeiculosRegra2));
            QCOMPARE(recarga.at(1).U(0), 5u);
        }
        // A ticket that belongs to none of the three requests must cause no reload. The cast keeps
        // the sum within 16 bits.
        m_janela->insertGrupoRegraOk(uint16_t(vinculos.last().ticket + 50));
        QVERIFY(nadaMais());
    }

    void tabelaDeGruposComSeletores()
    {
        m_conf->insGrupoMotorista(1, QStringLiteral("beta"), 4, 0);
        m_conf->insGrupoMotorista(2, QStringLiteral("Alfa"), 4, 0);
        // Velho differs from the others in its last argument, 1 instead of 0, and gets no row:
        // three groups give two rows.
        m_conf->insGrupoMotorista(3, QStringLiteral("Velho"), 4, 1);
        frmRegrasxMotoristas janela(nullptr, m_conf.get());
        janela.show();
        auto *tabela = janela.findChild<QTableWidget *>("twRegras");
        QTRY_VERIFY(cargaConcluida(&janela));
        QCOMPARE(tabela->columnCount(), 2);
        QCOMPARE(tabela->horizontalHeaderItem(0)->text(), QStringLiteral("Grupo de Motoristas"));
        QCOMPARE(tabela->horizontalHeaderItem(1)->text(), QStringLiteral("Regra"));
        QCOMPARE(tabela->rowCount(), 2);
        // Alfa was inserted after beta and has the higher id, yet comes first: rows follow the
        // name.
        QCOMPARE(tabela->item(0, 0)->text(), QStringLiteral("Alfa"));
        QCOMPARE(tabela->item(1, 0)->text(), QStringLiteral("beta"));
        // The current selector is a combo box with no items; the others are painted.
        for (int linha : {0, 1}) {
            tabela->setCurrentCell(linha, 1);
            // Runs pending deleteLater calls now; otherwise the selector of the row just left
            // could still exist when the other row is checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto *seletor = qobject_cast<QComboBox *>(tabela->cellWidget(linha, 1));
            QVERIFY(seletor);
            QCOMPARE(seletor->count(), 0);
            // 1 - linha is the other of the two rows: 1 for row 0, and 0 for row 1.
            QVERIFY(!tabela->cellWidget(1 - linha, 1));
        }
        QVERIFY(nadaMais());
    }

    void tabelaSemGrupos()
    {
        frmRegrasxMotoristas janela(nullptr, m_conf.get());
        janela.show();
        auto *tabela = janela.findChild<QTableWidget *>("twRegras");
        QTRY_VERIFY(cargaConcluida(&janela));
        // Loading also finishes when there is nothing to load, and the two columns stay.
        QCOMPARE(tabela->rowCount(), 0);
        QCOMPARE(tabela->columnCount(), 2);
    }

    // Titled as the menu entry that opens it, not with the form editor's default.
    void tituloDaJanela()
    {
        frmRegrasxMotoristas janela(nullptr, m_conf.get());
        // The window is never shown here, so the title must already be set by its constructor.
        QCOMPARE(janela.windowTitle(), QStringLiteral("Motoristas x regras"));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
VELTO_REGISTRAR_TESTE(TstVinculosRegras)
#include "tst_vinculosregras.moc"
