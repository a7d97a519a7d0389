/*
 * Plays the server to the point-group window and checks what the window shows and emits. Every
 * test gets a fresh session and window; the session's configuration holds the points, the
 * permissions and the issued commands. A request leaves the window as a signal, caught by a spy,
 * and the test answers it by calling the matching Ok method with a ticket issued in the window's
 * name. Lists may fill over several event-loop turns, so tests wait for the load to end before
 * reading them. Dialogs are answered by a responder that has to be armed before the action that
 * opens them.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "pontos/frmcadgrupo.h"
#include "sessao/sessaocomloja.h"
#include "suporte/cargaconcluida.h"
#include "suporte/focoantesedepois.h"
#include "suporte/idslista.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmselecionarveiculos.h"
#include "widgets/dicatextosimples.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace tst_cadgrupo {

namespace {

// The literals hold accents, so they are decoded explicitly as UTF-8; a Latin-1 reading would
// garble them and the text comparisons would fail.
QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

const QString TITULO = u("Cadastro de grupo de pontos embarcados");

} // namespace

// The point-group register on its own: what it asks, how it fills its lists from the answers,
// the checks before a save and the delete of an entry never saved.
class TstCadGrupo : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessaoComLoja> m_s;
    // Declared after the session because the window holds a pointer into its configuration:
    // members are destroyed in reverse order, so the window goes first.
    std::unique_ptr<frmCadGrupo> m_j;

    // Looks a widget up by its object name and type. findChild returns null when either does not
    // match and callers use the result directly, so the names here must follow those set in the
    // window.
    template <typename T>
    T *filho(const char *nome)
    {
        return m_j->findChild<T *>(QLatin1String(nome));
    }
    QListWidget *grupos() { return filho<QListWidget>("lstGrupos"); }
    QListWidget *fora() { return filho<QListWidget>("lstFora"); }
    QListWidget *dentro() { return filho<QListWidget>("lstDentro"); }

    // Registers a command as if the window had sent it and returns the number its Ok methods
    // expect. The owner matters: an answer whose command belongs to another object is ignored. For
    // a members answer the parameters carry the group id, which ties the answer to a group.
    uint16_t ticket(int32_t codigo, const QVariant &parametros = QVariant())
    {
        return m_s->conf.novoComando(codigo, parametros, m_j.get());
    }

    // The description is always the name plus " desc", so a test can tell a text taken from the
    // point from one taken from an answer. With embarcado at 0 the point is left out of the list
    // outside.
    void ponto(uint32_t id, const QString &nome, uint8_t embarcado = 1)
    {
        m_s->conf.insPontoReferencia(dadosPontoReferencia(id, 0, nome, nome + u(" desc"), -23.5,
                                                          -46.6, -23.6, -46.5, QString(), embarcado,
                                                          u("op"), 0));
    }

    // Opened with the groups 7 "Clientes" and 9 "Postos" (a target group).
    void abrir()
    {
        m_j->show();
        // The lists run in parallel: index 1 gives id 9, "Postos" and flag 1, which later shows as
        // the ticked chkAlvo.
        m_j->getGrupoOk(ticket(Comando::GetGrupo), {7, 9}, {u("Clientes"), u("Postos")}, {0, 1});
    }

    // Answers for the given group, which has to be the current one or the answer is dropped. The
    // same names fill all three text columns; they may be left out where only the ids are checked.
    void membros(uint32_t grupo, const QList<uint32_t> &poreoids, const QStringList &nomes = {})
    {
        m_j->getPontosGrupoOk(ticket(Comando::GetPontosGrupo, QVariantList{grupo}), poreoids, nomes,
                              nomes, nomes);
        QTRY_VERIFY(cargaConcluida(m_j.get()));
    }

private slots:
    // QSignalSpy stores signal arguments as QVariant, so the list type must be registered before a
    // spy is made on a signal that carries it.
    void initTestCase() { qRegisterMetaType<QList<uint32_t>>(); }

    // Runs before each test function and each data row. Points 1 to 3 can be loaded; 4 cannot, and
    // is there to prove that it stays out of the list outside.
    void init()
    {
        m_s = std::make_unique<SessaoComLoja>();
        m_s->conf.setPermVisualizacao(PermVisualizacao::JanCadGrupoPontos);
        ponto(1, u("Alfa"));
        ponto(2, u("Bravo"));
        ponto(3, u("Charlie"));
        ponto(4, u("Delta não embarcável"), 0);
        m_j = std::make_unique<frmCadGrupo>(nullptr, &m_s->conf);
    }

    void cleanup()
    {
        // The window goes before the session whose configuration it points to.
        m_j.reset();
        m_s.reset();
    }

    void semPermissaoNadaPede()
    {
        // The complement grants everything except this one permission, so the refusal can come
        // from nothing else. It is set after the window was built, which shows that the check is
        // made on show.
        m_s->conf.setPermVisualizacao(~PermVisualizacao::JanCadGrupoPontos);
        QSignalSpy lista(m_j.get(), &frmCadGrupo::getGrupo);
        RespondedorDialogos r;
        // Armed before show() because the dialog comes up inside that call. Reading with value(0)
        // gives an empty entry if none appeared, so the comparison fails instead of indexing past
        // the end.
        r.responder(u("Restrição"), u("OK"));
        m_j->show();
        QCOMPARE(r.vistos().value(0).texto, u("Permissão negada!"));
        QCOMPARE(lista.count(), 0);
        QVERIFY(!m_j->isVisible());
    }

    void abrirPedePontosEGrupos()
    {
        // Both signals write to one list, so their order is checked; two separate spies would only
        // give counts.
        QList<int> ordem;
        connect(m_j.get(), &frmCadGrupo::getPontosReferencia, this, [&] { ordem << 41; });
        connect(m_j.get(), &frmCadGrupo::getGrupo, this, [&] { ordem << 46; });
        m_j->show();
        QCOMPARE(ordem, (QList<int>{41, 46}));
        QCOMPARE(m_j->windowTitle(), TITULO);
        QVERIFY(!filho<QPushButton>("btnEnviar")->isHidden());

        // Another window's answer changes nothing.
        QObject outro;
        m_j->getGrupoOk(m_s->conf.novoComando(Comando::GetGrupo, QVariant(), &outro), {1},
                        {u("Outro")}, {0});
        QCOMPARE(grupos()->count(), 0);
        m_j->getGrupoOk(ticket(Comando::GetGrupo), {7, 9}, {u("Clientes"), u("Postos")}, {0, 1});
        QCOMPARE(idsDaLista(grupos()), (QList<uint32_t>{7, 9}));

        // The login changes while the window is closed and takes effect on the next show. The
        // group list also comes back empty, with no rows left from the earlier opening.
        m_j->close();
        m_s->conf.setLoginAdministrador(true);
        m_j->show();
        QVERIFY(filho<QPushButton>("btnEnviar")->isHidden());
        QCOMPARE(grupos()->count(), 0);
    }

    // The groups arrive with none current, whether the window took the focus before they came
    // or after: the list given the focus once it holds rows made its first one current, and so
    // asked for its members, while an empty list given the focus stayed without one.
    void gruposChegamSemAtual_data() { focoAntesEDepois::casos(); }

    void gruposChegamSemAtual()
    {
        QFETCH(bool, focoAntes);
        QSignalSpy membros(m_j.get(), &frmCadGrupo::getPontosGrupo);
        m_j->show();
        QVERIFY(focoAntesEDepois::carregar(m_j.get(), grupos(), focoAntes, [this] {
            m_j->getGrupoOk(ticket(Comando::GetGrupo), {7, 9}, {u("Clientes"), u("Postos")},
                            {0, 1});
        }));
        QCOMPARE(idsDaLista(grupos()), (QList<uint32_t>{7, 9}));
        // With no current group nothing else may follow: no request for members, no name, and an
        // empty list outside even though three loadable points are known.
        QCOMPARE(grupos()->currentItem(), nullptr);
        QCOMPARE(membros.count(), 0);
        QVERIFY(filho<QLineEdit>("edtNome")->text().isEmpty());
        QCOMPARE(fora()->count(), 0);
    }

    void selecionarGrupoMostraMembros()
    {
        abrir();
        QSignalSpy pedido(m_j.get(), &frmCadGrupo::getPontosGrupo);
        // Row 1 is group 9. Selecting it asks for its members at once, while the name and the
        // check box are filled from the group list without waiting for that answer.
        grupos()->setCurrentRow(1);
        QCOMPARE(pedido.count(), 1);
        QCOMPARE(pedido.at(0).at(1).toUInt(), 9u);
        QCOMPARE(filho<QLineEdit>("edtNome")->text(), u("Postos"));
        QVERIFY(filho<QCheckBox>("chkAlvo")->isChecked());
        // Laid in over turns: the first may not hold it all where the machine is slow.
        QTRY_VERIFY(cargaConcluida(m_j.get()));
        // Until the members arrive, every loadable point counts as outside; point 4 is missing
        // because its flag is 0.
        QCOMPARE(idsDaLista(fora()), (QList<uint32_t>{1, 2, 3}));

        // Server order inside, name order outside; a member that is no point to load here
        // is kept, under the name the answer gives it.
        membros(9, {3, 44, 1}, {u("Charlie"), u("Antigo"), u("Alfa")});
        QCOMPARE(idsDaLista(dentro()), (QList<uint32_t>{3, 44, 1}));
        QCOMPARE(dentro()->item(1)->text(), u("Antigo"));
        QCOMPARE(idsDaLista(fora()), (QList<uint32_t>{2}));
        // The answer carries only "Charlie" in its text columns, so this tip shows that a known
        // point keeps its own description.
        QCOMPARE(dentro()->item(0)->toolTip(), dicaTextoSimples(u("Charlie desc")));

        QSignalSpy gravar(m_j.get(), &frmCadGrupo::manipularGrupoPontoAlvo);
        filho<QPushButton>("btnSalvar")->click();
        QCOMPARE(gravar.count(), 1);
        // An untouched group is saved with the ids in the order received, 44 included, so saving
        // does not drop a member unknown here.
        QCOMPARE(gravar.at(0).at(3).value<QList<uint32_t>>(), (QList<uint32_t>{3, 44, 1}));
    }

    // Each point's tip is its description as it is, made when it is asked for: a list of
    // thousands of points made the HTML of every tip as it was filled.
    void dicasFeitasQuandoPedidas()
    {
        abrir();
        grupos()->setCurrentRow(0);
        membros(7, {3, 44}, {u("Charlie"), u("<b>Antigo</b>")});
        QCOMPARE(fora()->count(), 2);
        QCOMPARE(dentro()->count(), 2);
        // In the order the loop below walks: points 1 and 2 outside, then 3 and 44 inside, with
        // one index running across both lists. Point 44 is unknown here, so its tip comes from the
        // answer.
        const QStringList descricoes{u("Alfa desc"), u("Bravo desc"), u("Charlie desc"),
                                     u("<b>Antigo</b>")};
        int i = 0;
        for (QListWidget *lista : {fora(), dentro()}) {
            for (int linha = 0; linha < lista->count(); ++linha, ++i) {
                const QListWidgetItem *item = lista->item(linha);
                // The qualified call skips the item's own data() and reads what the base class has
                // stored, which must be nothing. toolTip() below goes through the virtual data(),
                // where the tip is made.
                QVERIFY2(!item->QListWidgetItem::data(Qt::ToolTipRole).isValid(),
                         qPrintable(item->text()));
                QCOMPARE(item->toolTip(), dicaTextoSimples(descricoes.at(i)));
            }
        }
        // Shown as it is when the pointer rests on it.
        m_j->resize(600, 400);
        QVERIFY(QTest::qWaitForWindowExposed(m_j.get()));
        const QRect lugar = dentro()->visualItemRect(dentro()->item(1));
        // Item views handle tool tips in the viewport, so the event is sent there, in viewport
        // coordinates for finding the row and global ones for placing the tip.
        QHelpEvent dica(QEvent::ToolTip, lugar.center(),
                        dentro()->viewport()->mapToGlobal(lugar.center()));
        QApplication::sendEvent(dentro()->viewport(), &dica);
        QTRY_COMPARE(QToolTip::text(), dicaTextoSimples(u("<b>Antigo</b>")));
    }

    // Each member takes its point out of the list outside, the first of its id still there;
    // one left with none (a repeat, a point not to load here) stays in under the answer's name.
    void membrosSeparados_data()
    {
        QTest::addColumn<QList<uint32_t>>("recebidos");
        QTest::addColumn<QStringList>("dentroEsperado");
        QTest::addColumn<QList<uint32_t>>("foraEsperado");
        QTest::newRow("nenhum") << QList<uint32_t>{} << QStringList{} << QList<uint32_t>{1, 2, 3};
        QTest::newRow("todos, do último ao primeiro")
            << QList<uint32_t>{3, 2, 1} << QStringList{u("Charlie"), u("Bravo"), u("Alfa")}
            << QList<uint32_t>{};
        // The first 2 takes Bravo out of the list outside. The next two find no point left and
        // stay as r1 and r2, so all three ids are kept and 1 and 3 remain outside.
        QTest::newRow("repetido") << QList<uint32_t>{2, 2, 2}
                                  << QStringList{u("Bravo"), u("r1"), u("r2")}
                                  << QList<uint32_t>{1, 3};
        // Id 77 is unknown and 4 cannot be loaded, so they keep r0 and r2; 3 shows as Charlie
        // although the answer calls it r1.
        QTest::newRow("desconhecido e não embarcável")
            << QList<uint32_t>{77, 3, 4} << QStringList{u("r0"), u("Charlie"), u("r2")}
            << QList<uint32_t>{1, 2};
    }
    void membrosSeparados()
    {
        QFETCH(QList<uint32_t>, recebidos);
        QFETCH(QStringList, dentroEsperado);
        QFETCH(QList<uint32_t>, foraEsperado);
        abrir();
        grupos()->setCurrentRow(0);
        QStringList nomes;
        for (int i = 0; i < recebidos.size(); ++i)
            nomes << QStringLiteral("r%1").arg(i);
        membros(7, recebidos, nomes);
        QCOMPARE(idsDaLista(dentro()), recebidos);
        QStringList textos;
        for (int i = 0; i < dentro()->count(); ++i)
            textos << dentro()->item(i)->text();
        QCOMPARE(textos, dentroEsperado);
        QCOMPARE(idsDaLista(fora()), foraEsperado);
    }

    void respostaAtrasadaDeOutroGrupoIgnorada()
    {
        abrir();
        grupos()->setCurrentRow(0);
        // Ticket for group 7, kept back until group 9 has been selected and answered. Its members
        // 1 and 3 must then leave both lists as they are.
        const uint16_t doPrimeiro = ticket(Comando::GetPontosGrupo, QVariantList{7u});
        grupos()->setCurrentRow(1);
        membros(9, {2});
        m_j->getPontosGrupoOk(doPrimeiro, {1, 3}, {}, {}, {});
        QCOMPARE(idsDaLista(dentro()), (QList<uint32_t>{2}));
        QCOMPARE(idsDaLista(fora()), (QList<uint32_t>{1, 3}));
    }

    void moverESalvar()
    {
        abrir();
        grupos()->setCurrentRow(0);
        membros(7, {});
        // Row 2 (id 3) is picked before row 0 (id 1), and the points arrive inside as 3, 1: the
        // order of picking, not of the rows.
        fora()->item(2)->setSelected(true);
        fora()->item(0)->setSelected(true);
        filho<QPushButton>("btnDentro")->click();
        QCOMPARE(idsDaLista(dentro()), (QList<uint32_t>{3, 1}));
        dentro()->item(0)->setSelected(true);
        filho<QPushButton>("btnFora")->click();
        QCOMPARE(idsDaLista(fora()), (QList<uint32_t>{2, 3}));
        // The name is sent with its outer spaces removed and inner runs reduced to one, giving
        // "Novo nome".
        filho<QLineEdit>("edtNome")->setText(u("  Novo   nome "));
        filho<QCheckBox>("chkAlvo")->setChecked(true);

        QSignalSpy gravar(m_j.get(), &frmCadGrupo::manipularGrupoPontoAlvo);
        QSignalSpy lista(m_j.get(), &frmCadGrupo::getGrupo);
        filho<QPushButton>("btnSalvar")->click();
        QCOMPARE(gravar.count(), 1);
        QCOMPARE(gravar.at(0).at(1).toUInt(), 7u);
        QCOMPARE(gravar.at(0).at(2).toString(), u("Novo nome"));
        QCOMPARE(gravar.at(0).at(3).value<QList<uint32_t>>(), (QList<uint32_t>{1}));
        QCOMPARE(gravar.at(0).at(4).value<uint8_t>(), uint8_t(1));

        // A successful save makes the window ask for the groups again and clear the list and the
        // name at once, before the new list arrives.
        m_j->inserirGrupoOk(ticket(Comando::ManipularGrupoPontoAlvo), 7);
        QCOMPARE(lista.count(), 1);
        QCOMPARE(grupos()->count(), 0);
        QVERIFY(filho<QLineEdit>("edtNome")->text().isEmpty());
    }

    void salvarRecusado_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("pontos");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        // Each row breaks a single rule so that only its own message can appear: here there is one
        // point, so the blank name is what stops the save.
        QTest::newRow("nome vazio") << u("   ") << 1 << u("Erro") << u("Nome inválido!");
        QTest::newRow("sem pontos")
            << u("G") << 0 << u("Erro") << u("Insira ao menos um ponto no grupo!");
        // One point over the limit of 800. This message appears under the window's title, while
        // the other two use "Erro".
        QTest::newRow("801") << u("G") << 801 << TITULO
                             << u("Número máximo de pontos de referência: 800\nRemova alguns "
                                  "pontos.");
    }
    void salvarRecusado()
    {
        QFETCH(QString, nome);
        QFETCH(int, pontos);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        abrir();
        grupos()->setCurrentRow(0);
        QList<uint32_t> membrosGrupo;
        // Ids from 1000 up match no known point, so they all stay inside as members without taking
        // anything from the list outside.
        for (int i = 0; i < pontos; ++i)
            membrosGrupo << uint32_t(1000 + i);
        membros(7, membrosGrupo);
        filho<QLineEdit>("edtNome")->setText(nome);
        QSignalSpy gravar(m_j.get(), &frmCadGrupo::manipularGrupoPontoAlvo);
        RespondedorDialogos r;
        r.responder(titulo, u("OK"));
        filho<QPushButton>("btnSalvar")->click();
        QCOMPARE(r.vistos().value(0).texto, texto);
        QCOMPARE(gravar.count(), 0);
    }

    void excluir()
    {
        abrir();
        m_j->adicionar();
        QCOMPARE(grupos()->currentItem()->text(), u("*novo"));
        // The spies start after adicionar(), so only what the deletions cause is counted.
        QSignalSpy exclusao(m_j.get(), &frmCadGrupo::excluirGrupo);
        QSignalSpy pedido(m_j.get(), &frmCadGrupo::getPontosGrupo);
        {
            RespondedorDialogos r;
            r.responder(TITULO, u("Sim"));
            filho<QPushButton>("btnExcluir")->click();
            QCOMPARE(r.vistos().value(0).texto,
                     u("Tem certeza que deseja excluir este Grupo de pontos?"));
        }
        // Nothing for the server: the entry was never saved.
        QCOMPARE(exclusao.count(), 0);
        QCOMPARE(idsDaLista(grupos()), (QList<uint32_t>{7, 9}));
        // The new entry was at row 2; once it is gone, row 1 (group 9) becomes current and its
        // members are requested, once.
        QCOMPARE(grupos()->currentRow(), 1);
        QCOMPARE(pedido.count(), 1);

        {
            RespondedorDialogos r;
            r.responder(TITULO, u("Não"));
            filho<QPushButton>("btnExcluir")->click();
        }
        QCOMPARE(exclusao.count(), 0);
        grupos()->setCurrentRow(0);
        {
            RespondedorDialogos r;
            r.responder(TITULO, u("Sim"));
            filho<QPushButton>("btnExcluir")->click();
        }
        // A saved group is sent for deletion and leaves the list at once, without waiting for an
        // answer; group 9 moves up to row 0 and becomes current.
        QCOMPARE(exclusao.count(), 1);
        QCOMPARE(exclusao.at(0).at(1).toUInt(), 7u);
        QCOMPARE(idsDaLista(grupos()), (QList<uint32_t>{9}));
        QCOMPARE(grupos()->currentRow(), 0);
    }

    void enviarAVeiculos()
    {
        Equipamento e;
        e.modelo = 0;
        e.classe = 25;
        m_s->conf.insVeiculo(fabricarVeiculo(31, e));
        abrir();
        // The vehicle selector is a child of the window and already exists before the button is
        // pressed, so it is found by type alone.
        auto *seletor = m_j->findChild<frmSelecionarVeiculos *>();
        QVERIFY(seletor);
        QCOMPARE(seletor->windowTitle(), u("Embarque de grupo de pontos"));
        {
            RespondedorDialogos r;
            r.responder(u("Alerta"), u("OK"));
            filho<QPushButton>("btnEnviar")->click();
            QCOMPARE(r.vistos().value(0).texto, u("Deve ser selecionado um grupo de pontos!"));
        }
        QVERIFY(!seletor->isVisible());
        // An entry not yet saved counts as no group: the same warning is expected, and pendentes()
        // at 0 shows that the prepared reply was used.
        m_j->adicionar();
        {
            RespondedorDialogos r;
            r.responder(u("Alerta"), u("OK"));
            filho<QPushButton>("btnEnviar")->click();
            QCOMPARE(r.pendentes(), 0);
        }
        QVERIFY(!seletor->isVisible());

        grupos()->setCurrentRow(1);
        filho<QPushButton>("btnEnviar")->click();
        QVERIFY(seletor->isVisible());
        QTRY_VERIFY(cargaConcluida(seletor));
        // The selector fills over several turns, so row 0 exists only after the wait above.
        // Selecting it and calling the slot puts vehicle 31 among those chosen.
        seletor->lstwVeiculos->item(0)->setSelected(true);
        seletor->on_btnSelecionar_clicked();
        QSignalSpy embarque(m_j.get(), &frmCadGrupo::embarcarGrupoPontosMulti);
        QSignalSpy desembarque(m_j.get(), &frmCadGrupo::desembarcarGrupoPontosMulti);
        {
            RespondedorDialogos r;
            r.responder(seletor->windowTitle(), u("Sim"));
            seletor->on_btnEmbarcar_clicked();
        }
        QCOMPARE(embarque.count(), 1);
        QCOMPARE(embarque.at(0).at(1).toUInt(), 9u);
        QCOMPARE(embarque.at(0).at(2).value<QList<uint32_t>>(), QList<uint32_t>{31});
        // The button stays disabled while the answer is pending, which prevents a second send, and
        // the Ok answer enables it again.
        QVERIFY(!seletor->btnEmbarcar->isEnabled());
        {
            RespondedorDialogos r;
            r.responder(TITULO, u("OK"));
            m_j->embarcarGrupoPontosMultiOk(ticket(Comando::EmbarcarGrupoPontosMulti),
                                            u("Enviado para 1 veículo."));
            QCOMPARE(r.vistos().value(0).texto, u("Enviado para 1 veículo."));
        }
        QVERIFY(seletor->btnEmbarcar->isEnabled());
        {
            RespondedorDialogos r;
            r.responder(seletor->windowTitle(), u("Sim"));
            seletor->on_btnDesembarcar_clicked();
        }
        QCOMPARE(desembarque.count(), 1);
        // Unlike the load signal, this one carries no group id: the vehicle list is already at
        // argument 1.
        QCOMPARE(desembarque.at(0).at(1).value<QList<uint32_t>>(), QList<uint32_t>{31});
        seletor->close();
    }
};

VELTO_REGISTRAR_TESTE(TstCadGrupo)

} // namespace tst_cadgrupo

#include "tst_cadgrupo.moc"
