/*
 * Drives the area registers of two map windows through a whole round trip: a click or a show
 * becomes a signal, the client sends a packet, and the simulated server's answer comes back
 * through the command object to the registers. Most tests first load a list with carregarAreas or
 * carregarQzt, because a register is disabled until its answer arrives. Those that check the
 * traffic note the packet count in 'antes' before acting and look only at later packets. Answers
 * need the event loop, so they are awaited for up to ESPERA_MS, while effects inside the register
 * are checked at once.
 */
#include "areas/frmcadarea.h"
#include "areas/frmcadareaqzt.h"
#include "comum/comando.h"
#include "pontos/janelasmapa.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The polygon-area and QZT-area registers of a map window against the simulated server.
class TesteCadastrosAreasMapa : public QObject, private JanelasMapa
{
    Q_OBJECT

private slots:
    void init()
    {
        iniciarComServidor();
        // Both windows are wired to the same client and command object, so an answer can reach the
        // registers of either one. That lets a test check that only the register that asked takes
        // it.
        for (int i = 0; i < 2; ++i) {
            ligacoes::pedidos(janela<frmCadArea>(i), m_cliente);
            ligacoes::respostas(m_comandos.get(), janela<frmCadArea>(i));
            ligacoes::pedidos(janela<frmCadAreaQzt>(i), m_cliente);
            ligacoes::respostas(m_comandos.get(), janela<frmCadAreaQzt>(i));
        }
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        // The answerer goes first, before the windows and the server are shut down.
        m_respondedor.reset();
        encerrarComServidor();
    }

    void semPermissao_data()
    {
        // Each row gives a register, the permission bit it depends on, the title of its refusal
        // box and the request that must not be sent.
        QTest::addColumn<bool>("qzt");
        QTest::addColumn<quint64>("bit");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("codigo");
        QTest::newRow("areas") << false << quint64(0x80) << u("Restrição")
                               << int(Comando::GetAreas);
        QTest::newRow("qzt") << true << quint64(0x20000) << u("Restrição de acesso")
                             << int(Comando::GetAreasQzt);
    }

    void semPermissao()
    {
        QFETCH(bool, qzt);
        QFETCH(quint64, bit);
        QFETCH(QString, titulo);
        QFETCH(int, codigo);
        // Clears a single bit and leaves the others set, so a refusal can come only from that
        // permission.
        m_conf->setPermVisualizacao(TODAS_AS_PERMISSOES & ~bit);
        const int antes = m_servidor->pacotes().size();
        // Prepared beforehand, because the refusal box opens during the show itself.
        m_respondedor->responder(titulo, QStringLiteral("OK"));
        // The two register types are unrelated pointers to the conditional operator; casting one
        // to QDialog gives both a common type.
        QDialog *registro = qzt ? static_cast<QDialog *>(cadastroQzt(0)) : cadastro(0);
        // QWidget::show is not virtual, so a call through the QDialog pointer would run the base
        // version. Invoked by name, the meta-object finds the register's own slot, where the
        // permission is checked.
        QMetaObject::invokeMethod(registro, "show");
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto, u("Permissão negada!"));
        QVERIFY(!registro->isVisible());
        // To prove that nothing was sent, the sending needs a fixed end, so it is marked before
        // the packets are counted.
        marcarFimDoEnvio();
        QCOMPARE(pacotesDe(codigo, antes).size(), 0);
    }

    // One request of 410; the register waits disabled for its own answer, lists "login: name"
    // by name, and the other window's register stays as it was.
    void listaDeAreas()
    {
        const int antes = m_servidor->pacotes().size();
        cadastro(0)->show();
        QVERIFY(!cadastro(0)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(cadastro(0)->isEnabled(), ESPERA_MS);
        const QList<QJsonObject> pedidos = pacotesDe(Comando::GetAreas, antes);
        QCOMPARE(pedidos.size(), 1);
        // The ticket is handed out during the request, so it is read from the packet and used to
        // build the expected bytes.
        const auto ticket = uint16_t(pedidos.at(0).value("ticket").toInt());
        QCOMPARE(simuladorServidor::bytesDe(pedidos.at(0)),
                 cabecalho(Comando::GetAreas, ticket) + hexa("01 00 00 00"));
        QCOMPARE(lista(0)->count(), 5);
        QCOMPARE(lista(0)->item(0)->text(), QStringLiteral("operador: Aeroporto"));
        QCOMPARE(lista(0)->item(0)->data(Qt::UserRole).toUInt(), 2u);
        // The second window is wired to the same answers, yet its list stays empty because it did
        // not ask.
        QCOMPARE(lista(1)->count(), 0);
        // An answer another window asked for changes nothing.
        const uint16_t alheio
            = m_conf->novoComando(Comando::GetAreas, QVariant(), m_mapas[0].get());
        // Emptied first: if the foreign answer were taken, the five stored areas would show up
        // again.
        cadastro(0)->limpar();
        cadastro(0)->getAreasOk(alheio);
        QCOMPARE(lista(0)->count(), 0);
        // The store announces a new area: the list is read again.
        emit m_conf->carregaAreas();
        // Checked without waiting: the register refills its list within the emit.
        QCOMPARE(lista(0)->count(), 5);
    }

    void filtroEMapa()
    {
        carregarAreas();
        auto *filtro = cadastro(0)->findChild<QLineEdit *>(QStringLiteral("edtFiltro"));
        filtro->setText(QStringLiteral("SANTOS"));
        // The filter hides entries instead of removing them, so the list still holds five.
        QCOMPARE(visiveis(lista(0)), 1);
        QSignalSpy exibidos(cadastro(0), &frmCadArea::exibirArea);
        // Selecting all reaches the hidden entries too. With one entry visible, the signal still
        // carries five ids, and the filter text stays as typed.
        botao(cadastro(0), "btnSelTodos")->click();
        botao(cadastro(0), "btnExibir")->click();
        QCOMPARE(exibidos.count(), 1);
        QCOMPARE(exibidos.at(0).at(0).value<QList<uint32_t>>().size(), 5);
        QVERIFY(!cadastro(0)->isVisible());
        QCOMPARE(filtro->text(), QStringLiteral("SANTOS"));
        // Calls the base version to bring the window back without the register's own show, which
        // would request the list again and disable the register.
        cadastro(0)->QDialog::show();
        // Closing with the button resets the filter, unlike closing through Exibir, which kept it.
        botao(cadastro(0), "btnFechar")->click();
        QCOMPARE(filtro->text(), QString());
        QCOMPARE(visiveis(lista(0)), 5);
    }

    // Every selected area goes, one request of 34 each; with a current entry and no selection
    // the question is asked and nothing is sent.
    void excluirAreas()
    {
        carregarAreas();
        // NoUpdate moves the current entry without selecting it, which is the state this first
        // click needs.
        lista(0)->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        const int antes = m_servidor->pacotes().size();
        m_respondedor->responder(cadastro(0)->windowTitle(), QStringLiteral("&Sim"));
        botao(cadastro(0), "btnExcluir")->click();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 u("Tem certeza que deseja excluir esta Área?"));
        QCOMPARE(lista(0)->count(), 5);
        // The ids are read now because the rows leave the list on deletion.
        const uint32_t id1 = idDe(lista(0), 1);
        const uint32_t id2 = idDe(lista(0), 3);
        lista(0)->item(1)->setSelected(true);
        lista(0)->item(3)->setSelected(true);
        m_respondedor->responder(cadastro(0)->windowTitle(), QStringLiteral("&Sim"));
        botao(cadastro(0), "btnExcluir")->click();
        // Checked at once: the two rows go without waiting for the server's answer, 5 - 2 = 3.
        QCOMPARE(lista(0)->count(), 3);
        // 'antes' dates from before the first click, so a packet sent with nothing selected would
        // also turn up here and break the comparison.
        QCOMPARE(idsEnviados(Comando::ExcluirArea, antes, 2), (QList<uint32_t>{id1, id2}));
    }

    // Opening the register leaves the stored QZT areas to the answer: a refused list keeps
    // what every other window shows.
    void qztRecusadaGuardaAsAreas()
    {
        QVERIFY(
            m_servidor->regra(Comando::GetAreasQzt, {{"tipo", "recusar"}, {"texto", "Ocupado"}}));
        m_conf->inserirAreaQzt(7, QStringLiteral("Guardada"), QString(), -1, -2, -3, -4,
                               QStringLiteral("op"), QString(), false, 0);
        // Created before the show, so that the refusal cannot pass unnoticed.
        QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
        cadastroQzt(0)->show();
        // The area is still in the store right after the request, so asking does not empty it; the
        // second check shows that the refusal does not either.
        QCOMPARE(m_conf->getAreasQzt().size(), 1);
        QVERIFY(recusado.wait(ESPERA_MS));
        QCOMPARE(m_conf->getAreasQzt().size(), 1);
        // A refusal is not the list the register waits for, so it stays disabled.
        QVERIFY(!cadastroQzt(0)->isEnabled());
    }

    void listaQzt()
    {
        const int antes = m_servidor->pacotes().size();
        carregarQzt();
        const QList<QJsonObject> pedidos = pacotesDe(Comando::GetAreasQzt, antes);
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(simuladorServidor::bytesDe(pedidos.at(0)),
                 cabecalho(Comando::GetAreasQzt, uint16_t(pedidos.at(0).value("ticket").toInt()))
                     + hexa("01 00 00 00"));
        QCOMPARE(lista(0, true)->item(0)->text(), QStringLiteral("operador: Doca 4"));
        // Sorted by name. The rows do not follow the ids: row 0 holds 101 and row 2 holds 102,
        // with another area between them.
        QCOMPARE(lista(0, true)->item(2)->text(),
                 QStringLiteral("supervisor: Posto Anhanguera km 26"));
        QCOMPARE(idDe(lista(0, true), 2), 102u);
        QCOMPARE(cadastroQzt(0)->windowTitle(), u("Cadastro de Áreas QZT"));
    }

    void editarQzt()
    {
        carregarQzt();
        QList<dadosAreaQzt> editadas;
        // The signal hands the area over by reference, so the lambda keeps its own copy for the
        // checks below.
        connect(cadastroQzt(0), &frmCadAreaQzt::editarAreaQzt, this,
                [&editadas](dadosAreaQzt &a) { editadas.append(a); });
        m_respondedor->responder(QStringLiteral("Editar"), QStringLiteral("OK"));
        // First click with nothing selected, the next with two rows. Each one opens its own
        // message and emits no area.
        botao(cadastroQzt(0), "btnEditar")->click();
        lista(0, true)->item(0)->setSelected(true);
        lista(0, true)->item(1)->setSelected(true);
        m_respondedor->responder(QStringLiteral("Editar"), QStringLiteral("OK"));
        botao(cadastroQzt(0), "btnEditar")->click();
        QCOMPARE(m_respondedor->vistos().size(), 2);
        QCOMPARE(m_respondedor->vistos().at(0).texto, u("Selecione uma área QZT para editar!"));
        QCOMPARE(m_respondedor->vistos().at(1).texto,
                 u("Selecione somente uma área QZT para editar!"));
        QCOMPARE(editadas.size(), 0);
        // Leaves only row 1 selected, which is Garagem Central in the order by name.
        lista(0, true)->item(0)->setSelected(false);
        botao(cadastroQzt(0), "btnEditar")->click();
        QCOMPARE(editadas.size(), 1);
        QCOMPARE(editadas.at(0).getNome(), QStringLiteral("Garagem Central"));
        QCOMPARE(editadas.at(0).getLatitude1(), -23.548);
    }

    // Showing on the map closes the register; removing and adding leave it open.
    void botoesDoMapaQzt()
    {
        carregarQzt();
        QSignalSpy exibidas(cadastroQzt(0), &frmCadAreaQzt::exibirAreaQzt);
        QSignalSpy removidas(cadastroQzt(0), &frmCadAreaQzt::removerAreaQzt);
        QSignalSpy adicionadas(cadastroQzt(0), &frmCadAreaQzt::adicionarAreaQzt);
        // With nothing selected both buttons only show a message. The titles and texts differ in
        // the capital of "Área", so each is compared exactly.
        m_respondedor->responder(u("Exibir Área QZT"), QStringLiteral("OK"));
        botao(cadastroQzt(0), "btnExibir")->click();
        m_respondedor->responder(u("Remover área QZT"), QStringLiteral("OK"));
        botao(cadastroQzt(0), "btnRemover")->click();
        QCOMPARE(m_respondedor->vistos().at(0).texto, u("Uma Área QZT deve ser selecionada!"));
        QCOMPARE(m_respondedor->vistos().at(1).texto, u("Uma área QZT deve ser selecionada!"));
        lista(0, true)->item(2)->setSelected(true);
        // Remover and Adicionar are clicked before Exibir, because Exibir closes the register.
        botao(cadastroQzt(0), "btnRemover")->click();
        botao(cadastroQzt(0), "btnAdicionar")->click();
        QVERIFY(cadastroQzt(0)->isVisible());
        botao(cadastroQzt(0), "btnExibir")->click();
        QVERIFY(!cadastroQzt(0)->isVisible());
        // One signal each, although Exibir and Remover were clicked twice: the clicks without a
        // selection emitted nothing.
        QCOMPARE(removidas.count(), 1);
        QCOMPARE(adicionadas.count(), 1);
        QCOMPARE(exibidas.count(), 1);
        QCOMPARE(exibidas.at(0).at(0).value<QList<uint32_t>>(), QList<uint32_t>{102});
    }

    // The selected areas leave the map first, then one request of 192 goes per area.
    void excluirQzt()
    {
        carregarQzt();
        // Both signals write to one list, because separate spies would give the counts but not the
        // order between them.
        QStringList eventos;
        connect(cadastroQzt(0), &frmCadAreaQzt::removerAreaQzt, this,
                [&eventos](QList<uint32_t> ids) {
                    eventos << QStringLiteral("mapa %1").arg(ids.size());
                });
        connect(cadastroQzt(0), &frmCadAreaQzt::excluirAreaQzt, this,
                [&eventos](QObject *, uint32_t id) { eventos << QString::number(id); });
        lista(0, true)->item(0)->setSelected(true);
        lista(0, true)->item(2)->setSelected(true);
        // Makes row 2 current without touching the selection, so rows 0 and 2 both stay selected.
        lista(0, true)->setCurrentRow(2, QItemSelectionModel::NoUpdate);
        const int antes = m_servidor->pacotes().size();
        m_respondedor->responder(cadastroQzt(0)->windowTitle(), u("&Não"));
        botao(cadastroQzt(0), "btnExcluir")->click();
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 u("Tem certeza que deseja excluir esta(s) Área(s) QZT?"));
        QVERIFY(eventos.isEmpty());
        m_respondedor->responder(cadastroQzt(0)->windowTitle(), QStringLiteral("&Sim"));
        botao(cadastroQzt(0), "btnExcluir")->click();
        // The map gets one signal with both ids, and the deletions follow one by one in row order.
        QCOMPARE(eventos, (QStringList{"mapa 2", "101", "102"}));
        QCOMPARE(lista(0, true)->count(), 1);
        QCOMPARE(idsEnviados(Comando::ExcluirAreaQzt, antes, 2), (QList<uint32_t>{101, 102}));
    }

private:
    // The index is that of the map window, 0 or 1, as wired in init.
    frmCadArea *cadastro(int i) const { return janela<frmCadArea>(i); }
    frmCadAreaQzt *cadastroQzt(int i) const { return janela<frmCadAreaQzt>(i); }

    QListWidget *lista(int i, bool qzt = false) const
    {
        return qzt ? cadastroQzt(i)->findChild<QListWidget *>(QStringLiteral("lstwAreaQzt"))
                   : cadastro(i)->findChild<QListWidget *>(QStringLiteral("lstAreas"));
    }

    static QPushButton *botao(QDialog *registro, const char *nome)
    {
        return registro->findChild<QPushButton *>(QLatin1String(nome));
    }

    // The id is kept in the entry's user data; the row number says nothing about it.
    static uint32_t idDe(const QListWidget *l, int linha)
    {
        return l->item(linha)->data(Qt::UserRole).toUInt();
    }

    static int visiveis(const QListWidget *l)
    {
        int n = 0;
        for (int i = 0; i < l->count(); ++i)
            n += l->item(i)->isHidden() ? 0 : 1;
        return n;
    }

    // Becoming enabled is the sign that the answer has arrived, so only then is the list counted.
    // Five is the number of areas the simulated server holds.
    void carregarAreas()
    {
        cadastro(0)->show();
        QTRY_VERIFY_WITH_TIMEOUT(cadastro(0)->isEnabled(), ESPERA_MS);
        QCOMPARE(lista(0)->count(), 5);
    }

    // The same wait for the QZT register, whose list has three areas.
    void carregarQzt()
    {
        cadastroQzt(0)->show();
        QTRY_VERIFY_WITH_TIMEOUT(cadastroQzt(0)->isEnabled(), ESPERA_MS);
        QCOMPARE(lista(0, true)->count(), 3);
    }

    // The ids of the requests of one code sent after 'antes', each "U" block checked whole.
    QList<uint32_t> idsEnviados(int codigo, int antes, int quantos)
    {
        // QVERIFY returns without a value on failure, which does not compile in a function that
        // returns a list. The lambda gives it a void function to leave; the failure is recorded
        // and this function goes on.
        [&] { QVERIFY(m_servidor->esperarPacotes(antes + quantos)); }();
        QList<uint32_t> ids;
        for (const QJsonObject &p : pacotesDe(codigo, antes)) {
            const QByteArray bytes = simuladorServidor::bytesDe(p);
            [&] {
                // Thirteen bytes: nine compared as a whole on the next line, then the four of the
                // id.
                QCOMPARE(bytes.size(), 13);
                QCOMPARE(bytes.left(9), cabecalho(codigo, uint16_t(p.value("ticket").toInt()))
                                            + hexa("01 00 04 00"));
            }();
            // The id starts at byte 9, lowest byte first: 65 00 00 00 reads as 0x65, which is 101.
            ids.append(qFromLittleEndian<quint32>(bytes.constData() + 9));
        }
        return ids;
    }

    std::unique_ptr<RespondedorDialogos> m_respondedor;
};

VELTO_REGISTRAR_TESTE(TesteCadastrosAreasMapa)
#include "tst_cadastrosareasmapa.moc"
