/*
 * Drives the reference-point register of two map windows that share one session, and checks what
 * it shows, what it signals and which bytes reach the simulated server. Before each test init()
 * brings up server, client and windows and wires both registers; the test then clicks widgets
 * found by object name and compares list entries, signals and captured packets. Packets are
 * counted from a mark taken before the action, so earlier traffic stays out of the comparison.
 * Message boxes are answered by m_respondedor, whose answers are queued before the click or show()
 * that opens the box.
 */
#include "comum/comando.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/janelasmapa.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

// The reference-point register of each map window against the simulated server.
class TesteCadastroPontos : public QObject, private JanelasMapa
{
    Q_OBJECT

private slots:
    // Each test starts from the server's own points: deletions do not carry over.
    void init()
    {
        // The windows must exist before the wiring below, because cadastro(i) looks its register
        // up among the children of window i.
        iniciarComServidor();
        // Both registers are joined to the same client and the same m_comandos, so the answer to
        // one register's request is signalled to the other as well.
        for (int i = 0; i < 2; ++i) {
            ligacoes::pedidos(cadastro(i), m_cliente);
            ligacoes::respostas(m_comandos.get(), cadastro(i));
        }
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        m_respondedor.reset();
        encerrarComServidor();
    }

    // Opening without the permission bit shows a box, leaves the register hidden and sends no
    // request.
    void semPermissao()
    {
        // Every bit is set except 0x40, so the refusal can only come from that one.
        m_conf->setPermVisualizacao(TODAS_AS_PERMISSOES & ~uint64_t(0x40));
        // One point is stored beforehand so that the last check can tell that the refused opening
        // did not empty the shared list.
        m_conf->insPontoReferencia(ponto(3, QStringLiteral("Guardado")));
        const int antes = m_servidor->pacotes().size();
        m_respondedor->responder(QString::fromUtf8("Restrição"), QStringLiteral("OK"));
        cadastro(0)->show();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto, QString::fromUtf8("Permissão negada!"));
        QVERIFY(!cadastro(0)->isVisible());
        // An absent packet can only be asserted once the sending is known to be over, hence the
        // mark before the count.
        marcarFimDoEnvio();
        QCOMPARE(pacotesDe(Comando::GetPontosReferencia, antes).size(), 0);
        QCOMPARE(m_conf->getPontosReferencia(false, false).size(), 1);
    }

    // One request of 41 with an empty block; the register waits disabled for its own answer,
    // and the other window's register is left alone.
    void listaDaPropriaJanela()
    {
        // The number of packets so far is the mark: pacotesDe() is then asked only for those that
        // came after it.
        const int antes = m_servidor->pacotes().size();
        cadastro(0)->show();
        QVERIFY(cadastro(0)->isVisible());
        QVERIFY(!cadastro(0)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(cadastro(0)->isEnabled(), ESPERA_MS);
        const QList<QJsonObject> pedidos = pacotesDe(Comando::GetPontosReferencia, antes);
        QCOMPARE(pedidos.size(), 1);
        // The ticket is taken from the captured packet itself, since the expected header has to
        // carry the same number.
        const auto ticket = uint16_t(pedidos.at(0).value("ticket").toInt());
        // After the five header bytes comes one parameter: count 01, index 00, and the 16-bit
        // length 00 00, so no value follows.
        QCOMPARE(simuladorServidor::bytesDe(pedidos.at(0)),
                 cabecalho(Comando::GetPontosReferencia, ticket) + hexa("01 00 00 00"));
        QCOMPARE(lista(0)->count(), 12);
        QCOMPARE(lista(0)->item(0)->text(), QString::fromUtf8("operador: Balança Bandeirantes"));
        // Each entry keeps the id of its point under Qt::UserRole; the edit and delete tests read
        // the ids from there.
        QCOMPARE(lista(0)->item(0)->data(Qt::UserRole).toUInt(), 5u);
        QCOMPARE(lista(1)->count(), 0);
        QVERIFY(!cadastro(1)->isVisible());
    }

    // An answer asked for by someone else (the map window) changes nothing in the register.
    void respostaAlheia()
    {
        cadastro(0)->show();
        QTRY_VERIFY_WITH_TIMEOUT(cadastro(0)->isEnabled(), ESPERA_MS);
        // The shared list now holds a point the register does not show, so a reload would be seen
        // as a change in the count of 12.
        m_conf->insPontoReferencia(ponto(99, QStringLiteral("Novo")));
        const uint16_t alheio
            = m_conf->novoComando(Comando::GetPontosReferencia, QVariant(), m_mapas[0].get());
        // The slot is called directly with a ticket whose command names the map window as its
        // requester, not the register.
        cadastro(0)->getPontosReferenciaOk(alheio);
        QCOMPARE(lista(0)->count(), 12);
    }

    // A refused list request keeps the points every window shows; the register stays disabled.
    void recusaGuardaOsPontos()
    {
        // The rule has to be in place before show(), which is what sends the list request.
        QVERIFY(m_servidor->regra(Comando::GetPontosReferencia,
                                  {{"tipo", "recusar"}, {"texto", "Ocupado"}}));
        m_conf->insPontoReferencia(ponto(3, QStringLiteral("Guardado")));
        QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
        cadastro(0)->show();
        QVERIFY(recusado.wait(ESPERA_MS));
        QCOMPARE(m_conf->getPontosReferencia(false, false).size(), 1);
        QVERIFY(!cadastro(0)->isEnabled());
    }

    // Edit needs exactly one selected entry: with none or two a box explains it and no signal
    // leaves; with one the signal carries that point's record.
    void editar()
    {
        carregar();
        QList<dadosPontoReferencia> editado;
        // The signal passes its record by reference, so the lambda stores a copy that the checks
        // can read afterwards.
        connect(cadastro(0), &frmCadPontoReferencia::editar_ponto_referencia, this,
                [&editado](dadosPontoReferencia &r) { editado.append(r); });
        m_respondedor->responder(QStringLiteral("Editar"), QStringLiteral("OK"));
        botao("btnEditar")->click();
        lista(0)->item(1)->setSelected(true);
        lista(0)->item(2)->setSelected(true);
        m_respondedor->responder(QStringLiteral("Editar"), QStringLiteral("OK"));
        botao("btnEditar")->click();
        QCOMPARE(m_respondedor->vistos().size(), 2);
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 QStringLiteral("Selecione um ponto para editar!"));
        QCOMPARE(m_respondedor->vistos().at(1).texto,
                 QStringLiteral("Selecione somente um ponto para editar!"));
        QCOMPARE(editado.count(), 0);
        // Taking row 1 out of the selection leaves row 2 alone, and its id is the one expected in
        // the record.
        lista(0)->item(1)->setSelected(false);
        botao("btnEditar")->click();
        QCOMPARE(editado.count(), 1);
        const dadosPontoReferencia registro = editado.at(0);
        QCOMPARE(registro.getPoreoid(), lista(0)->item(2)->data(Qt::UserRole).toUInt());
        // The description is made of the name and the id: a point "X" with id 5 would read "X,
        // ponto 5".
        QCOMPARE(registro.getDescricao(),
                 registro.getNome() + QStringLiteral(", ponto %1").arg(registro.getPoreoid()));
    }

    // Every selected point is taken off the map, then deleted one request of 40 each.
    void excluirSelecionados()
    {
        carregar();
        const uint32_t id1 = lista(0)->item(1)->data(Qt::UserRole).toUInt();
        const uint32_t id2 = lista(0)->item(4)->data(Qt::UserRole).toUInt();
        lista(0)->item(1)->setSelected(true);
        lista(0)->item(4)->setSelected(true);
        // Delete wants a current entry besides the selection. NoUpdate makes row 4 current without
        // touching the two rows selected above.
        lista(0)->setCurrentRow(4, QItemSelectionModel::NoUpdate);
        QSignalSpy removidos(cadastro(0), &frmCadPontoReferencia::removerPontoReferencia);
        const int antes = m_servidor->pacotes().size();
        // Answering no first shows that the list keeps its 12 entries; the second click, answered
        // yes, takes out two and leaves 10.
        m_respondedor->responder(cadastro(0)->windowTitle(), QString::fromUtf8("&Não"));
        botao("btnExcluir")->click();
        QCOMPARE(lista(0)->count(), 12);
        m_respondedor->responder(cadastro(0)->windowTitle(), QStringLiteral("&Sim"));
        botao("btnExcluir")->click();
        QCOMPARE(m_respondedor->vistos().at(1).texto,
                 QStringLiteral("Tem certeza que deseja excluir este(s) ponto(s)?"));
        QCOMPARE(removidos.count(), 1);
        // One signal carries both ids, in the order of their rows, while the server gets a
        // separate request for each.
        QCOMPARE(removidos.at(0).at(0).value<QList<uint32_t>>(), (QList<uint32_t>{id1, id2}));
        QCOMPARE(lista(0)->count(), 10);
        QVERIFY(m_servidor->esperarPacotes(antes + 2));
        const QList<QJsonObject> exclusoes = pacotesDe(Comando::ExcluirPontoReferencia, antes);
        QCOMPARE(exclusoes.size(), 2);
        QList<uint32_t> enviados;
        for (const QJsonObject &p : exclusoes) {
            const QByteArray bytes = simuladorServidor::bytesDe(p);
            QCOMPARE(bytes.left(9),
                     cabecalho(Comando::ExcluirPontoReferencia, uint16_t(p.value("ticket").toInt()))
                         + hexa("01 00 04 00"));
            // The id starts at offset 9: five header bytes, then the count, the index and a
            // two-byte length of 4.
            enviados.append(qFromLittleEndian<quint32>(bytes.constData() + 9));
        }
        QCOMPARE(enviados, (QList<uint32_t>{id1, id2}));
    }

    // Without a current entry the delete asks nothing, even with every entry selected.
    void excluirSemAtual()
    {
        carregar();
        // Selecting all sets no current entry, which is the state this test needs. No answer is
        // queued, as no box may open.
        botao("btnSelTodos")->click();
        QCOMPARE(lista(0)->selectedItems().size(), 12);
        botao("btnExcluir")->click();
        QCOMPARE(m_respondedor->vistos().size(), 0);
        QCOMPARE(lista(0)->count(), 12);
    }

    // The filter ignores case and matches the login as well; selecting all takes the hidden
    // entries too; showing on the map hides the register; closing it clears the filter.
    void filtroEMapa()
    {
        carregar();
        auto *filtro = cadastro(0)->findChild<QLineEdit *>(QStringLiteral("edtFiltro"));
        filtro->setText(QStringLiteral("cLIENTE"));
        QCOMPARE(visiveis(), 3);
        // Each entry begins with its owner's login and a colon, so this text matches all 12.
        filtro->setText(QStringLiteral("OPERADOR:"));
        QCOMPARE(visiveis(), 12);
        filtro->setText(QStringLiteral("lapa"));
        QCOMPARE(visiveis(), 1);
        QSignalSpy exibidos(cadastro(0), &frmCadPontoReferencia::exibirPontoReferencia);
        // With nothing selected the button neither signals nor hides the register.
        botao("btnExibir")->click();
        QCOMPARE(exibidos.count(), 0);
        QVERIFY(cadastro(0)->isVisible());
        botao("btnSelTodos")->click();
        botao("btnExibir")->click();
        QCOMPARE(exibidos.count(), 1);
        // The filter leaves one entry visible, yet the signal carries 12 ids, so the 11 hidden
        // ones were selected too.
        QCOMPARE(exibidos.at(0).at(0).value<QList<uint32_t>>().size(), 12);
        QVERIFY(!cadastro(0)->isVisible());
        QCOMPARE(filtro->text(), QStringLiteral("lapa"));
        // The base class show() brings the dialog back without the register's own show(), which
        // would ask for the list again.
        cadastro(0)->QDialog::show();
        botao("btnFechar")->click();
        QCOMPARE(filtro->text(), QString());
        QCOMPARE(visiveis(), 12);
    }

    // The map window's action opens its own register through the register's show(): the
    // list is asked for.
    void acaoDoMapa()
    {
        const int antes = m_servidor->pacotes().size();
        m_mapas[1]->findChild<QAction *>(QStringLiteral("actCadPontoReferencia"))->trigger();
        QVERIFY(cadastro(1)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(cadastro(1)->isEnabled(), ESPERA_MS);
        QCOMPARE(pacotesDe(Comando::GetPontosReferencia, antes).size(), 1);
        QCOMPARE(lista(1)->count(), 12);
        QVERIFY(!cadastro(0)->isVisible());
    }

    // The button only emits the signal, and does so even though the register was not opened.
    void adicionar()
    {
        QSignalSpy adicionado(cadastro(1), &frmCadPontoReferencia::adicionarPontoReferencia);
        cadastro(1)->findChild<QPushButton *>(QStringLiteral("btnAdicionar"))->click();
        QCOMPARE(adicionado.count(), 1);
    }

private:
    // The register is found by its type among the children of window i, so the pointer is valid
    // only while that window lives.
    frmCadPontoReferencia *cadastro(int i) const { return janela<frmCadPontoReferencia>(i); }

    QListWidget *lista(int i) const
    {
        return cadastro(i)->findChild<QListWidget *>(QStringLiteral("lstPontos"));
    }

    QPushButton *botao(const char *nome) const
    {
        return cadastro(0)->findChild<QPushButton *>(QLatin1String(nome));
    }

    // Counts the entries of the first register that the filter has not hidden; count() alone would
    // include the hidden ones.
    int visiveis() const
    {
        int n = 0;
        for (int i = 0; i < lista(0)->count(); ++i)
            n += lista(0)->item(i)->isHidden() ? 0 : 1;
        return n;
    }

    // Opens the first register and waits until its answer has enabled it, so a test starts with
    // the server's 12 points listed.
    void carregar()
    {
        cadastro(0)->show();
        QTRY_VERIFY_WITH_TIMEOUT(cadastro(0)->isEnabled(), ESPERA_MS);
        QCOMPARE(lista(0)->count(), 12);
    }

    // Only the id and the name vary; the remaining values are fixed, as the tests that store such
    // a point look at nothing else.
    static dadosPontoReferencia ponto(uint32_t id, const QString &nome)
    {
        return dadosPontoReferencia(id, 0, nome, QString(), -23.5, -46.6, -23.6, -46.5, QString(),
                                    0, QStringLiteral("operador"), 0);
    }

    std::unique_ptr<RespondedorDialogos> m_respondedor;
};

// Adds the class to the test runner. The .moc include below is needed because a Q_OBJECT class is
// defined in a .cpp file.
VELTO_REGISTRAR_TESTE(TesteCadastroPontos)
#include "tst_cadastropontos.moc"
