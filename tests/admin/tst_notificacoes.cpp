/*
 * Follows the notification dialog from incoming notifications to the bytes it sends. Rows enter
 * through the insert calls and are grouped by type in the tree of current notifications; a removal
 * is a notification with the negated id. Inserts and removals are announced through
 * atualizarNotificacoes(), whose argument is a difference and not a total, and the main window
 * applies it to its count. Completing only sends requests and leaves the rows in place. The
 * history has a tree of its own, filled by getNotificacaoKorvanOk().
 */
#include "admin/framenotificacaokorvan.h"
#include "admin/frmnotificacaokorvan.h"
#include "comum/nomesacoes.h"
#include "principal/frmmain.h"
#include "principal/semlogin.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "widgets/dicatextosimples.h"

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>

// The operator notifications: groups with totals, the count the main window shows, the
// completion requests and the history search on the wire.
class TesteNotificacoes : public QObject, private ClienteLoopback
{
    Q_OBJECT

private:
    // Description, plate and time are fixed, so tests vary only the id, the type and the type
    // name. Removals pass the id negated.
    static notificacaoKorvan nota(int32_t id, int32_t tipo,
                                  const QString &nomeTipo = "Sinal Direcionado")
    {
        return notificacaoKorvan(id, tipo, nomeTipo, QStringLiteral("d"), QStringLiteral("ABC1234"),
                                 QStringLiteral("05-03-2024 14:07:09"));
    }

    QTreeWidget *arvore() const { return m_dialogo->frameAtuais()->treeNotificacao; }

    // Gives one text per group, joining its name and its total column, so a single comparison
    // checks names, totals and group order together.
    QStringList grupos() const
    {
        QStringList textos;
        for (int i = 0; i < arvore()->topLevelItemCount(); ++i)
            textos.append(arvore()->topLevelItem(i)->text(0) + QStringLiteral(" ")
                          + arvore()->topLevelItem(i)->text(1));
        return textos;
    }

    // Three notifications in two groups: 12 and 13 of type 5, 20 of type 7.
    void tresEmDoisGrupos()
    {
        m_dialogo->insereNotificacoesKorvan(
            {nota(12, 5), nota(20, 7, QStringLiteral("Sinal Retirado")), nota(13, 5)});
    }

    // The completion requests received since the last call: the ids in order.
    QList<uint32_t> conclusoesNoFio(int quantas)
    {
        // A completion request is 13 bytes: three fixed ones, a two-byte ticket, four fixed ones
        // and a four-byte id.
        const QByteArray recebido = m_par->receber(13 * quantas);
        m_par->tomar();
        QList<uint32_t> ids;
        for (int i = 0; i + 13 <= recebido.size(); i += 13) {
            const QByteArray p = recebido.mid(i, 13);
            // The ticket, bytes 3 and 4, is left out because it varies. A difference in the fixed
            // bytes gives an empty list, which then fails the comparison with the expected ids.
            if (p.left(3) != hexa("43 80 01") || p.mid(5, 4) != hexa("01 00 04 00"))
                return {};
            // The low two bytes are enough for the ids used here: 14 00 gives 20.
            ids.append(uint32_t(uint8_t(p[9])) | uint32_t(uint8_t(p[10])) << 8);
        }
        return ids;
    }

private slots:
    void init()
    {
        iniciarCliente();
        m_dialogo = std::make_unique<frmNotificacaoKorvan>(nullptr, m_conf.get(), m_cliente);
    }

    void cleanup()
    {
        m_dialogo.reset();
        encerrarCliente();
    }

    void gruposComTotais()
    {
        QSignalSpy contagem(m_dialogo.get(), &frmNotificacaoKorvan::atualizarNotificacoes);
        m_dialogo->insereNotificacaoKorvan(nota(12, 5));
        QCOMPARE(grupos(), QStringList{QStringLiteral("Sinal Direcionado Total=1")});
        QVERIFY(arvore()->topLevelItem(0)->isExpanded());
        QCOMPARE(contagem.value(0).at(0).toUInt(), 1u);
        // Same type, other name: the type number picks the group, which keeps the name it was
        // given first.
        m_dialogo->insereNotificacaoKorvan(nota(14, 5, QStringLiteral("Outro nome")));
        QCOMPARE(grupos(), QStringList{QStringLiteral("Sinal Direcionado Total=2")});
        QCOMPARE(arvore()->topLevelItem(0)->child(1)->text(1), QStringLiteral("ABC1234"));
        QCOMPARE(arvore()->topLevelItem(0)->child(1)->text(2),
                 QStringLiteral("05-03-2024 14:07:09"));
    }

    // Each row's tip is its type's name as it is, made when it is asked for, never stored
    // with the row: a list of thousands made the HTML of every tip as it was filled.
    void dicaDaLinhaQuandoPedida()
    {
        tresEmDoisGrupos();
        int linhas = 0;
        for (int g = 0; g < arvore()->topLevelItemCount(); ++g) {
            const QTreeWidgetItem *grupo = arvore()->topLevelItem(g);
            for (int i = 0; i < grupo->childCount(); ++i, ++linhas) {
                const QTreeWidgetItem *linha = grupo->child(i);
                // The qualified call goes past the override in the row's class to what the item
                // itself stores; toolTip() below goes through the override.
                QVERIFY(!linha->QTreeWidgetItem::data(0, Qt::ToolTipRole).isValid());
                QCOMPARE(linha->toolTip(0), dicaTextoSimples(grupo->text(0)));
                QCOMPARE(linha->toolTip(1), QString());
            }
        }
        // Two rows plus one: without this count the loops would also pass on an empty tree.
        QCOMPARE(linhas, 3);
    }

    // A removal takes a row away only when it is shown, and announces only then.
    void remocaoSoDoQueEstaNaArvore()
    {
        m_dialogo->insereNotificacaoKorvan(nota(12, 5));
        // A repeated id makes a second row, and each removal takes just one of them.
        m_dialogo->insereNotificacaoKorvan(nota(12, 5));
        QSignalSpy contagem(m_dialogo.get(), &frmNotificacaoKorvan::atualizarNotificacoes);
        m_dialogo->removeNotificacaoKorvan(nota(-12, 5));
        QCOMPARE(grupos(), QStringList{QStringLiteral("Sinal Direcionado Total=1")});
        m_dialogo->removeNotificacaoKorvan(nota(-12, 5));
        QCOMPARE(arvore()->topLevelItemCount(), 0);
        m_dialogo->removeNotificacaoKorvan(nota(-12, 5));
        // Three removals but two announcements: the third found no row.
        QCOMPARE(contagem.count(), 2);
        // Minus one as an unsigned 32-bit value; adding it to a 32-bit count wraps around to one
        // less.
        QCOMPARE(contagem.at(0).at(0).toUInt(), 0xFFFFFFFFu);
    }

    void listaVaziaNaoMudaNada()
    {
        QSignalSpy contagem(m_dialogo.get(), &frmNotificacaoKorvan::atualizarNotificacoes);
        m_dialogo->insereNotificacoesKorvan({});
        QCOMPARE(contagem.count(), 0);
        tresEmDoisGrupos();
        // The first signal carries 3: the whole batch is announced at once, and the empty list
        // before it left nothing in the spy.
        QCOMPARE(contagem.value(0).at(0).toUInt(), 3u);
        QCOMPARE(grupos(), (QStringList{QStringLiteral("Sinal Direcionado Total=2"),
                                        QStringLiteral("Sinal Retirado Total=1")}));
    }

    void concluirTodos_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QList<uint32_t>>("ids");
        // Groups go in tree order, but within a group the row inserted later goes first, hence 13
        // before 12.
        QTest::newRow("sim") << "&Sim" << QList<uint32_t>{13, 12, 20};
        QTest::newRow("não") << "&Não" << QList<uint32_t>{};
    }

    void concluirTodos()
    {
        QFETCH(QString, botao);
        QFETCH(QList<uint32_t>, ids);
        tresEmDoisGrupos();
        m_par->tomar();
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Concluir todas as notificações"), botao);
        m_dialogo->frameAtuais()->btnConcluirTodos->click();
        QCOMPARE(respondedor.pendentes(), 0);
        // With no ids, conclusoesNoFio() would ask for zero bytes, so silence is checked by asking
        // for one byte and getting none.
        if (ids.isEmpty())
            QVERIFY(m_par->receber(1, 200).isEmpty());
        else
            QCOMPARE(conclusoesNoFio(ids.size()), ids);
        // Nothing leaves the tab until the server announces it.
        QCOMPARE(arvore()->topLevelItemCount(), 2);
    }

    // No answer is queued here: with an empty tree the button must neither ask nor create a
    // command.
    void concluirTodosSemLinhasNaoPergunta()
    {
        const int antes = m_conf->quantidadeComandos();
        m_dialogo->frameAtuais()->btnConcluirTodos->click();
        QCOMPARE(m_conf->quantidadeComandos(), antes);
    }

    void concluirGrupoOuLinha()
    {
        tresEmDoisGrupos();
        m_par->tomar();
        // A selected group stands for all its rows; a selected row, as further down, stands for
        // itself alone.
        arvore()->setCurrentItem(arvore()->topLevelItem(0));
        m_dialogo->frameAtuais()->btnConcluir->click();
        QCOMPARE(conclusoesNoFio(2), (QList<uint32_t>{13, 12}));
        arvore()->setCurrentItem(arvore()->topLevelItem(1)->child(0));
        m_dialogo->frameAtuais()->btnConcluir->click();
        QCOMPARE(conclusoesNoFio(1), QList<uint32_t>{20});
    }

    void duploCliqueOferecConcluir()
    {
        tresEmDoisGrupos();
        m_par->tomar();
        QTreeWidgetItem *linha = arvore()->topLevelItem(1)->child(0);
        arvore()->setCurrentItem(linha);
        RespondedorDialogos respondedor;
        // The dialog is matched by its title, which here is the notification's description.
        respondedor.responder(QStringLiteral("d"), QStringLiteral("&Concluir"));
        m_dialogo->frameAtuais()->treeNotificacao_itemDoubleClicked(linha, 1);
        QCOMPARE(respondedor.vistos().value(0).texto, QStringLiteral("Placa ABC1234 - d"));
        QCOMPARE(conclusoesNoFio(1), QList<uint32_t>{20});
        // A group row does nothing.
        m_dialogo->frameAtuais()->treeNotificacao_itemDoubleClicked(arvore()->topLevelItem(0), 0);
        QVERIFY(m_par->receber(1, 200).isEmpty());
    }

    // The plate sits inside the translated text where each language puts it.
    void duploCliqueNoIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR") << QStringLiteral("Placa ABC1234 - d");
        QTest::newRow("es_AR") << QStringLiteral("es_AR") << QStringLiteral("Patente ABC1234 - d");
        QTest::newRow("en_GB") << QStringLiteral("en_GB")
                               << QStringLiteral("Registration ABC1234 - d");
    }

    void duploCliqueNoIdioma()
    {
        QFETCH(QString, idioma);
        tresEmDoisGrupos();
        QTreeWidgetItem *linha = arvore()->topLevelItem(1)->child(0);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral(":/translations/velto_%1.qm").arg(idioma)));
        // The rows are already in the tree, so the text has to be translated when the question is
        // built, not when the rows are made.
        QCoreApplication::installTranslator(&traducao);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("d"), QString());
        m_dialogo->frameAtuais()->treeNotificacao_itemDoubleClicked(linha, 1);
        // Removed before the check, since QTEST returns from the function on failure.
        QCoreApplication::removeTranslator(&traducao);
        QTEST(respondedor.vistos().value(0).texto, "texto");
    }

    // The history search sends the period in the server's zone, as "yyyy-MM-dd hh:mm".
    void pesquisaDoHistorico()
    {
        m_conf->setTimeZone(QTimeZone("UTC"));
        FrameNotificacaoKorvan *historico = m_dialogo->frameHistorico();
        // Puts a row in the history, so that the check after the click proves that a new search
        // empties it.
        m_dialogo->getNotificacaoKorvanOk(nota(3, 1));
        historico->dtInicio->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 30)));
        historico->dtFim->setDateTime(QDateTime(QDate(2024, 3, 6), QTime(12, 0)));
        historico->ledtPlaca->setText(QStringLiteral("abc"));
        m_par->tomar();
        historico->btnPesquisar->click();
        QCOMPARE(historico->treeNotificacao->topLevelItemCount(), 0);
        // The request is the last command created, so its ticket is the count minus one. 12:00:30
        // leaves as 09:00, three hours earlier and without seconds; 10 00 is the length of that
        // text, 16.
        const QByteArray esperado
            = hexa("43 79 01") + le(uint16_t(m_conf->quantidadeComandos() - 1), 2)
              + hexa("03 00 10 00") + QByteArray("2024-03-05 09:00") + hexa("01 10 00")
              + QByteArray("2024-03-06 09:00") + hexa("02 03 00") + QByteArray("abc");
        QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
        m_dialogo->getNotificacaoKorvanOk(notificacaoKorvan(4, 1, "Sinal Retirado", "d", "ABC1234",
                                                            "05-03-2024 10:00:00",
                                                            "05-03-2024 11:00:00", "ana"));
        QCOMPARE(historico->treeNotificacao->topLevelItem(0)->child(0)->text(3),
                 QStringLiteral("ana"));
    }

    void abrirLimpaOHistorico()
    {
        m_dialogo->getNotificacaoKorvanOk(nota(3, 1));
        m_dialogo->insereNotificacaoKorvan(nota(4, 1));
        // Showing the dialog empties the history but keeps the current rows, which
        // clearNotificacoes() removes further down.
        m_dialogo->show();
        QCOMPARE(m_dialogo->frameHistorico()->treeNotificacao->topLevelItemCount(), 0);
        QCOMPARE(arvore()->topLevelItemCount(), 1);
        QVERIFY(m_dialogo->isVisible());
        m_dialogo->clearNotificacoes();
        QCOMPARE(arvore()->topLevelItemCount(), 0);
    }

    // The main window's count follows the rows and never passes below zero.
    void contagemDaJanelaPrincipal()
    {
        // Declared before the window, so it exists while the window is built and is destroyed
        // after it.
        SemLogin semLogin;
        frmMain janela(m_conf.get(), qApp);
        // This is the dialog the window made for itself; m_dialogo plays no part here.
        auto *dialogo = janela.findChild<frmNotificacaoKorvan *>();
        QAction *acao = janela.findChild<QAction *>(QString::fromLatin1(NomeAcao::Notificacoes));
        QVERIFY(dialogo && acao);
        QCOMPARE(acao->iconText(), QStringLiteral("0"));
        dialogo->insereNotificacaoKorvan(nota(12, 5));
        QCOMPARE(acao->iconText(), QStringLiteral("1"));
        dialogo->removeNotificacaoKorvan(nota(-12, 5));
        QCOMPARE(acao->iconText(), QStringLiteral("0"));
        dialogo->removeNotificacaoKorvan(nota(-12, 5));
        QCOMPARE(acao->iconText(), QStringLiteral("0"));
        // A decrease of one at zero is given straight to the window, since the dialog does not
        // announce a removal that found no row.
        janela.atualizarNotificacoes(0xFFFFFFFFu);
        QCOMPARE(acao->iconText(), QStringLiteral("0"));
    }

private:
    std::unique_ptr<frmNotificacaoKorvan> m_dialogo;
};

VELTO_REGISTRAR_TESTE(TesteNotificacoes)
#include "tst_notificacoes.moc"
