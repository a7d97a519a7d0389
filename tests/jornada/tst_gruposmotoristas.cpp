/*
 * Checks the list of driver groups and its editor by clicking their buttons and reading the
 * packets that result. init() fills the store with two clients and three groups and loads the list
 * straight from it, so a test begins with rows on screen and no request waiting to be read. The
 * editor is reached through the list's buttons, inside comDialogo, or built directly on the stack
 * when the list plays no part. Answers for message boxes are armed in m_resp before the click that
 * raises them, and cleanup() insists that none is left over.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmcadgrpmotorista.h"
#include "jornada/frmcadgrupoedit.h"
#include "suporte/cargaconcluida.h"
#include "suporte/focoantesedepois.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// The driver groups: the list shows the store, the editor sends each change under the group's
// own client.
class TstGruposMotoristas : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<frmCadGrpMotorista> m_lista;
    // Takes the place of the user at message boxes: responder() arms an answer by title and button
    // text, vistos() tells what was shown and pendentes() what is still armed.
    std::unique_ptr<RespondedorDialogos> m_resp;

    QListWidget *itens() { return m_lista->findChild<QListWidget *>("lstwGrupos"); }

    // A failed comparison returns from this helper alone; the calling test goes on with whatever
    // row was current.
    void selecionar(const QString &nome)
    {
        const auto achados = itens()->findItems(nome, Qt::MatchExactly);
        QCOMPARE(achados.size(), 1);
        itens()->setCurrentItem(achados.first());
    }

    static QLineEdit *nome(frmCadGrupoEdit *e) { return e->findChild<QLineEdit *>("ledGrupo"); }
    // The same button confirms a deletion, with its text changed to "Excluir", so this serves
    // every mode of the editor.
    static void salvar(frmCadGrupoEdit *e)
    {
        QTest::mouseClick(e->findChild<QPushButton *>("btnSalvar"), Qt::LeftButton);
    }

private slots:
    void init()
    {
        iniciar();
        m_resp = std::make_unique<RespondedorDialogos>();
        // Clients in name order: "Alfa" (9) comes first, but the groups belong to "Beta" (4).
        m_conf->insCliente(4, QStringLiteral("Beta"), QString(), QString());
        // The ids run against the name order on purpose of the tests: a group sent under 9 instead
        // of 4 shows that the first client was taken rather than the group's own.
        m_conf->insCliente(9, QStringLiteral("Alfa"), QString(), QString());
        m_conf->insGrupoMotorista(11, QStringLiteral("Frota - Sul"), 4, 0);
        m_conf->insGrupoMotorista(12, QStringLiteral("Carga"), 4, 0);
        // The last argument is 1 here and 0 for the other groups; this group must not appear,
        // which is why the tests count two rows.
        m_conf->insGrupoMotorista(13, QStringLiteral("Antigo"), 4, 1);
        m_lista = std::make_unique<frmCadGrpMotorista>(nullptr, m_conf.get());
        // The list request is a signal of the window, while saving, deleting and the check of a
        // group's drivers are signals of m_conf. All must be connected before a test clicks, or
        // the packet would never reach the client.
        QObject::connect(m_lista.get(), &frmCadGrpMotorista::getGrupoMotoristas, m_cliente.data(),
                         &tcpClient::getGrupoMotoristas);
        QObject::connect(m_conf.get(), &cliConf::salvarEditarGrupoMotorista, m_cliente.data(),
                         &tcpClient::salvarEditarGrupoMotorista);
        QObject::connect(m_conf.get(), &cliConf::excluirGrupoMotorista, m_cliente.data(),
                         &tcpClient::excluirGrupoMotorista);
        QObject::connect(m_conf.get(), &cliConf::getMotoristaGrupo, m_cliente.data(),
                         &tcpClient::getMotoristaGrupo);
        // Called directly, as though an answer had come in, so the rows are laid in from the store
        // without a request being sent. Tests that read the first packet after a click count on
        // that.
        m_lista->getListaGrpMotoristas(uint16_t(Comando::GetGrupoMotoristas), 1);
        // Laid in over turns.
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(m_lista.get()), ESPERA_MS);
    }

    void cleanup()
    {
        // An answer still armed means that a message box the test expected did not appear. It is
        // read before m_resp is let go.
        QCOMPARE(m_resp->pendentes(), 0);
        m_lista.reset();
        m_resp.reset();
        encerrarCliente();
    }

    void listaMostraALojaSemCabecalho()
    {
        QCOMPARE(itens()->count(), 2);
        // "Carga" (12) comes before "Frota - Sul" (11), so the order is by name and not by id or
        // by entry into the store.
        QCOMPARE(itens()->item(0)->text(), QStringLiteral("Carga"));
        QCOMPARE(itens()->item(0)->data(Qt::UserRole).toString(), QStringLiteral("12"));
        QCOMPARE(itens()->item(1)->text(), QStringLiteral("Frota - Sul"));
        // Showing the window empties the list at once and asks the server anew; the old rows must
        // not linger while the answer is on its way.
        m_lista->show();
        QCOMPARE(itens()->count(), 0);
        QCOMPARE(pacote().codigo, uint16_t(Comando::GetGrupoMotoristas));
    }

    void semGrupoSelecionado_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("editar") << QStringLiteral("btnEditar")
                                << QString::fromUtf8("Grupo deve ser informado para edição!");
        QTest::newRow("excluir") << QStringLiteral("btnExcluir")
                                 << QString::fromUtf8("Grupo deve ser informado para Exclusão!");
    }

    void semGrupoSelecionado()
    {
        QFETCH(QString, botao);
        QFETCH(QString, texto);
        // Row -1 leaves the list with no current item, whatever the load did.
        itens()->setCurrentRow(-1);
        m_resp->responder(QString::fromUtf8("Grupo não selecionado"), QStringLiteral("OK"));
        QTest::mouseClick(m_lista->findChild<QPushButton *>(botao), Qt::LeftButton);
        // value(0) gives a default entry when no box was seen, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(m_resp->vistos().value(0).texto, texto);
        QVERIFY(nadaMais());
    }

    // The groups come in with none current, whether the window took the focus before they
    // came or after: "Editar" then asks for a group rather than edit the first one. The list
    // given the focus once it held rows made its first one current.
    void gruposChegamSemAtual_data() { focoAntesEDepois::casos(); }

    void gruposChegamSemAtual()
    {
        // The column comes from the shared cases in focoAntesEDepois::casos(), not from a table in
        // this class.
        QFETCH(bool, focoAntes);
        // The answer comes in before the loop has turned, and so before the window system
        // has given the window the focus, or after.
        m_lista->show();
        // The load is handed over as a lambda so that carregar() can place it on the right side of
        // the focus change.
        QVERIFY(focoAntesEDepois::carregar(m_lista.get(), itens(), focoAntes, [this] {
            m_lista->getListaGrpMotoristas(uint16_t(Comando::GetGrupoMotoristas), 1);
        }));
        // This request was sent by show(); the load in the lambda is a direct call.
        QCOMPARE(pacote().codigo, uint16_t(Comando::GetGrupoMotoristas));
        QCOMPARE(itens()->count(), 2);
        QCOMPARE(itens()->currentRow(), -1);
        m_resp->responder(QString::fromUtf8("Grupo não selecionado"), QStringLiteral("OK"));
        QTest::mouseClick(m_lista->findChild<QPushButton *>("btnEditar"), Qt::LeftButton);
        QCOMPARE(m_resp->vistos().value(0).texto,
                 QString::fromUtf8("Grupo deve ser informado para edição!"));
        QVERIFY(nadaMais());
    }

    // The whole name goes to the editor and back: a "-" in it must not rename the group.
    void edicaoEnviaNomeInteiroEClienteDoGrupo()
    {
        selecionar(QStringLiteral("Frota - Sul"));
        QString visto;
        bool clienteOculto = false;
        // The editor is looked at while it is open and the findings are copied out, so they can
        // still be compared after it has closed.
        comDialogo<frmCadGrupoEdit>(
            [&] {
                QTest::mouseClick(m_lista->findChild<QPushButton *>("btnEditar"), Qt::LeftButton);
            },
            [&](frmCadGrupoEdit *e) {
                visto = nome(e)->text();
                // An existing group keeps its client, so the editor hides the choice of client.
                clienteOculto = e->findChild<QComboBox *>("cbClientes")->isHidden();
                salvar(e);
            });
        QCOMPARE(visto, QStringLiteral("Frota - Sul"));
        QVERIFY(clienteOculto);
        const QList<Pacote> p = pacotes(2);
        QCOMPARE(p.size(), 2);
        QCOMPARE(p.at(0).codigo, uint16_t(Comando::SalvarEditarGrupoMotorista));
        QCOMPARE(p.at(0).ids, (QList<uint8_t>{0, 1, 2, 3}));
        // Field 0 is the client and field 1 the group: 4 is "Beta", the group's own, although
        // "Alfa" (9) comes first by name.
        QCOMPARE(p.at(0).U(0), 4u);
        QCOMPARE(p.at(0).U(1), 11u);
        QCOMPARE(p.at(0).s(2), QStringLiteral("Frota - Sul"));
        // The moment is sent to the minute with the seconds written as 00, in the form "2024-01-31
        // 08:15:00".
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:00$"))
                    .match(p.at(0).s(3))
                    .hasMatch());
        // The list is asked for again after every use of the editor.
        QCOMPARE(p.at(1).codigo, uint16_t(Comando::GetGrupoMotoristas));
    }

    void novoEnviaGrupoZero()
    {
        comDialogo<frmCadGrupoEdit>(
            [&] {
                QTest::mouseClick(m_lista->findChild<QPushButton *>("btnAdicionar"),
                                  Qt::LeftButton);
            },
            [&](frmCadGrupoEdit *e) {
                // Typed key by key, so the name passes through the validator as a user's would.
                QTest::keyClicks(nome(e), QStringLiteral("Leves"));
                salvar(e);
            });
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::SalvarEditarGrupoMotorista));
        QCOMPARE(p.U(0), 9u); // a customer's new group: the first client in name order
        // Group 0 tells a creation from a change, where the field holds the group's id.
        QCOMPARE(p.U(1), 0u);
        QCOMPARE(p.s(2), QStringLiteral("Leves"));
    }

    void exclusao_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("exclui");
        // The ampersand marks the keyboard shortcut and is part of the button's text, so the
        // answer has to carry it.
        QTest::newRow("sim") << QStringLiteral("&Sim") << true;
        QTest::newRow("não") << QString::fromUtf8("&Não") << false;
    }

    // The check of the group's drivers goes at opening; the deletion only on "&Sim".
    void exclusao()
    {
        QFETCH(QString, resposta);
        QFETCH(bool, exclui);
        selecionar(QStringLiteral("Carga"));
        uint16_t codigoAoAbrir = 0;
        comDialogo<frmCadGrupoEdit>(
            [&] {
                QTest::mouseClick(m_lista->findChild<QPushButton *>("btnExcluir"), Qt::LeftButton);
            },
            [&](frmCadGrupoEdit *e) {
                // Read while the editor is still open: the packet must be there before anything is
                // confirmed.
                const Pacote aberto = pacote();
                codigoAoAbrir = aberto.codigo;
                // The check carries the group first and then the client. The deletion further down
                // has them the other way round, client in field 0 and group in field 1.
                QCOMPARE(aberto.U(0), 12u);
                QCOMPARE(aberto.U(1), 4u);
                QVERIFY(!nome(e)->isEnabled());
                QCOMPARE(e->findChild<QPushButton *>("btnSalvar")->text(),
                         QStringLiteral("Excluir"));
                // Armed before the click in salvar(), which raises the question.
                m_resp->responder(QStringLiteral("Excluir Grupo de Motorista"), resposta);
                salvar(e);
            });
        QCOMPARE(codigoAoAbrir, uint16_t(Comando::GetMotoristaGrupo));
        if (exclui) {
            const Pacote p = pacote();
            QCOMPARE(p.codigo, uint16_t(Comando::ExcluirGrupoMotorista));
            QCOMPARE(p.ids, (QList<uint8_t>{0, 1, 2}));
            QCOMPARE(p.U(0), 4u);
            QCOMPARE(p.U(1), 12u);
            QVERIFY(p.s(2).endsWith(QStringLiteral(":00")));
        }
        // Expected after either answer. With "&Não" it must be the very next packet, which shows
        // that no deletion went out before it.
        QCOMPARE(pacote().codigo, uint16_t(Comando::GetGrupoMotoristas));
        QVERIFY(nadaMais());
    }

    void nomeVazioRecusado()
    {
        // Built with group 0, an empty name and the mode "novo", and never run as a dialog: the
        // click on its button is enough to reach the check.
        frmCadGrupoEdit e(nullptr, m_conf.get(), 0, QString(), QStringLiteral("novo"));
        m_resp->responder(QString::fromUtf8("Campo não pode ser em branco!"), QStringLiteral("OK"));
        salvar(&e);
        QCOMPARE(m_resp->vistos().value(0).texto,
                 QStringLiteral("Nome do Grupo de Motorista deve ser informado!"));
        QVERIFY(nadaMais());
    }

    void validadorDoNome_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("palavras") << QStringLiteral("Frota Sul") << QStringLiteral("Frota Sul");
        // The keystroke "-" is refused and the letters around it go in, so "Frota-Sul" becomes
        // "FrotaSul". A stored name such as "Frota - Sul" keeps its hyphen when it is edited, as
        // edicaoEnviaNomeInteiroEClienteDoGrupo() shows.
        QTest::newRow("hífen") << QStringLiteral("Frota-Sul") << QStringLiteral("FrotaSul");
        QTest::newRow("branco no início") << QStringLiteral(" A") << QStringLiteral("A");
        // A blank at the end has to pass while typing, since "Frota " is a step on the way to
        // "Frota Sul"; a blank at the start leads nowhere.
        QTest::newRow("branco no fim") << QStringLiteral("A ") << QStringLiteral("A ");
    }

    void validadorDoNome()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        frmCadGrupoEdit e(nullptr, m_conf.get(), 0, QString(), QStringLiteral("novo"));
        QTest::keyClicks(nome(&e), digitado);
        QCOMPARE(nome(&e)->text(), fica);
    }

    void gerenciadoraEscolheCliente()
    {
        // Set before the editor is built, so that it already opens with the choice of client.
        m_conf->setLoginGerenciadora(true);
        frmCadGrupoEdit e(nullptr, m_conf.get(), 0, QString(), QStringLiteral("novo"));
        auto *clientes = e.findChild<QComboBox *>("cbClientes");
        QVERIFY(!clientes->isHidden());
        QCOMPARE(clientes->itemText(0), QStringLiteral("Selecione..."));
        // The prompt and the two clients from init().
        QCOMPARE(clientes->count(), 3);
        // With a name filled in, the client is what the refusal must be about.
        nome(&e)->setText(QStringLiteral("G"));
        m_resp->responder(QStringLiteral("Campo deve ser informado"), QStringLiteral("OK"));
        salvar(&e);
        QCOMPARE(m_resp->vistos().value(0).texto, QStringLiteral("Cliente deve ser informado!"));
        QVERIFY(nadaMais());
        // Index 0 is the prompt, 1 is "Alfa" and 2 is "Beta", so the packet must carry client 4.
        clientes->setCurrentIndex(2);
        salvar(&e);
        const Pacote p = pacote();
        QCOMPARE(p.U(0), 4u);
        QCOMPARE(p.U(1), 0u);
    }

    // At a managing company's login an existing group still goes under its own client.
    void gerenciadoraEditaComClienteDoGrupo()
    {
        m_conf->setLoginGerenciadora(true);
        frmCadGrupoEdit e(nullptr, m_conf.get(), 11, QStringLiteral("Frota - Sul"),
                          QStringLiteral("editar"));
        // The choice of client belongs to new groups; with group 11 it stays hidden even at this
        // login.
        QVERIFY(e.findChild<QComboBox *>("cbClientes")->isHidden());
        salvar(&e);
        const Pacote p = pacote();
        QCOMPARE(p.U(0), 4u);
        QCOMPARE(p.U(1), 11u);
    }
};

VELTO_REGISTRAR_TESTE(TstGruposMotoristas)
#include "tst_gruposmotoristas.moc"
