/*
 * Builds one occurrence panel per case on a test store, feeds it made-up occurrences and reads the
 * result from its tree rows, buttons, signals, dialogs and notifications. Occurrences go straight
 * into the panel where only the display matters, and through the store first in the tests that
 * conclude or open them. Tree rows are recognised by the id and code kept in their item data, not
 * by their position or text. Answers to dialogs are queued before the call that opens the dialog,
 * and signal spies exist before the action they count.
 */
#include "suporte/executor.h"

#include "sessao/sessaocomloja.h"
#include "suporte/capturalog.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/idiomasteste.h"
#include "suporte/respondedordialogos.h"
#include "veiculo/sframeevento.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <QTreeWidget>
#include <memory>

namespace {

// Tree columns. The time column also holds the "Total=n" text of the root and of the groups;
// column 0 carries the id in Qt::UserRole and the code in Qt::UserRole + 1.
constexpr int HORARIO = 1;
constexpr int VIDEO = 2;

// Only id, code and configuration vary in most tests; the defaults give one fixed time and no
// video. Code and configuration together decide the group a row falls into, so tests choose them
// with care.
dadosOcorrencia ocorrenciaPainel(uint64_t id, uint32_t codigo, const QString &conf,
                                 const QString &horario = QStringLiteral("2026-05-01 10:00:00"),
                                 const QString &video = QString(), uint32_t estadoVideo = 0)
{
    return dadosOcorrencia(id, 1, conf, QString(), QString(), horario, QString(), QString(), codigo,
                           QString(), video, estadoVideo);
}

// An event configuration of one catalogue item, readable once the catalogue holds it.
QString item(int codigo)
{
    // For example, item(51) gives "51 = 1".
    return QStringLiteral("%1 = 1").arg(codigo);
}

// A store whose catalogue names the items the occurrences of these tests use.
struct Sessao : SessaoComLoja
{
    Sessao()
    {
        // Codes 50 to 99 cover every item used here: the large load asks for item(50 + i % 50),
        // whose highest value is 99.
        for (uint16_t codigo = 50; codigo < 100; ++codigo)
            conf.insAtuador(dadosAtuador(codigo, QStringLiteral("Item %1").arg(codigo), 1, 0));
    }
};

} // namespace

// One occurrence panel: how it groups and shows the occurrences, and what it asks before it
// concludes them.
class TstSFrameEvento : public QObject
{
    Q_OBJECT

    static QTreeWidgetItem *raiz(sFrameEvento &painel)
    {
        // The root row holds the overall total and is the parent of all groups and ungrouped rows.
        return painel.findChild<QTreeWidget *>(QStringLiteral("treeEvento"))->topLevelItem(0);
    }

    static QTreeWidget *arvore(sFrameEvento &painel)
    {
        return painel.findChild<QTreeWidget *>(QStringLiteral("treeEvento"));
    }

private slots:
    // Six occurrences must give four rows under the root: code 7 with item 51 (ids 1 and 2), code
    // 4 (ids 3 and 4, although their items differ), the macro of code 3 (id 5), and code 7 with
    // item 55 (id 6).
    void agrupamento()
    {
        Sessao sessao;
        sFrameEvento painel(nullptr, sFrameEvento::Alerta, &sessao.conf);
        painel.inserirOcorrencia(ocorrenciaPainel(1, 7, item(51)));
        painel.inserirOcorrencia(ocorrenciaPainel(2, 7, item(51)));
        painel.inserirOcorrencia(ocorrenciaPainel(3, 4, item(52)));
        painel.inserirOcorrencia(ocorrenciaPainel(4, 4, item(53)));
        painel.inserirOcorrencia(ocorrenciaPainel(5, 3, item(54)));
        painel.inserirOcorrencia(ocorrenciaPainel(6, 7, item(55)));
        QTreeWidgetItem *r = raiz(painel);
        // The root counts occurrences, not groups: six here, with only four children.
        QCOMPARE(r->text(HORARIO), QStringLiteral("Total=6"));
        QCOMPARE(r->childCount(), 4);
        int grupos7 = 0;
        for (int i = 0; i < r->childCount(); ++i) {
            QTreeWidgetItem *filho = r->child(i);
            const uint32_t codigo = filho->data(0, Qt::UserRole + 1).toUInt();
            if (codigo == 7) {
                ++grupos7;
                // A group row carries the id of its first occurrence, so id 1 marks the group of
                // two and the other code 7 group must hold one row.
                const bool primeiro = filho->data(0, Qt::UserRole).toULongLong() == 1;
                QCOMPARE(filho->text(HORARIO),
                         primeiro ? QStringLiteral("Total=2") : QStringLiteral("Total=1"));
                QCOMPARE(filho->childCount(), primeiro ? 2 : 1);
            } else if (codigo == 4) {
                // Every expired command shares the first one's group.
                QCOMPARE(filho->childCount(), 2);
            } else {
                // A macro has no group: it is its own row under the root.
                QCOMPARE(filho->data(0, Qt::UserRole).toULongLong(), 5ull);
                QCOMPARE(filho->childCount(), 0);
            }
        }
        // The loop accepts the rows in any order and any mix of codes, so this count is what
        // proves that code 7 was split in two by its item.
        QCOMPARE(grupos7, 2);

        // Clearing removes the children but keeps the root item itself, which is why the pointer
        // taken earlier is still used afterwards.
        painel.limpar();
        QCOMPARE(r->childCount(), 0);
        QCOMPARE(r->text(HORARIO), QStringLiteral("Total=0"));
    }

    // Three cases decide the video cell: state 4 with video 77 gives a link, state 3 with video 78
    // gives only a tooltip, and video "0" gives no link even in state 4.
    void colunaDeVideo()
    {
        Sessao sessao;
        sFrameEvento painel(nullptr, sFrameEvento::Alerta, &sessao.conf);
        const QString horario = QStringLiteral("2026-05-01 10:00:0%1");
        painel.inserirOcorrencia(
            ocorrenciaPainel(1, 10, item(51), horario.arg(1), QStringLiteral("77"), 4));
        painel.inserirOcorrencia(
            ocorrenciaPainel(2, 11, item(52), horario.arg(2), QStringLiteral("78"), 3));
        painel.inserirOcorrencia(
            ocorrenciaPainel(3, 12, item(53), horario.arg(3), QStringLiteral("0"), 4));
        QTreeWidgetItem *r = raiz(painel);
        // Each occurrence has its own code and item, so each group has one child. Keying the rows
        // by id keeps the checks independent of the order the panel sorts them in.
        QMap<uint64_t, QTreeWidgetItem *> linhas;
        for (int i = 0; i < r->childCount(); ++i)
            linhas.insert(r->child(i)->child(0)->data(0, Qt::UserRole).toULongLong(),
                          r->child(i)->child(0));

        QTreeWidgetItem *ver = linhas.value(1);
        QCOMPARE(ver->text(VIDEO), QStringLiteral("Ver"));
        QVERIFY(ver->font(VIDEO).underline());
        QCOMPARE(ver->foreground(VIDEO).color(), QColor(Qt::blue));
        QCOMPARE(ver->toolTip(VIDEO), QStringLiteral("Visualizar"));
        // The link sits in the video column's Qt::UserRole, apart from the occurrence id under the
        // same role in column 0.
        QCOMPARE(ver->data(VIDEO, Qt::UserRole).toString(), QStringLiteral("videoevento://77"));

        QTreeWidgetItem *indisponivel = linhas.value(2);
        QCOMPARE(indisponivel->text(VIDEO), QString());
        QCOMPARE(indisponivel->toolTip(VIDEO), QString::fromUtf8("Vídeo indisponível."));
        // An invalid QVariant means that no link was stored at all, which is different from an
        // empty link text.
        QCOMPARE(linhas.value(3)->data(VIDEO, Qt::UserRole), QVariant());

        // An unavailable video still reaches the viewer when its link is clicked: with no
        // token yet, the viewer asks the server for one, on behalf of the panel; a row
        // without a video asks nothing.
        QSignalSpy pedidosToken(&sessao.conf, &cliConf::sigGetTokenVideoOcorrencia);
        // Emitting the tree's own signal takes the same route as a click without needing a visible
        // window. Two clicks and one request show that only the row with a video reacted.
        emit arvore(painel)->itemClicked(indisponivel, VIDEO);
        emit arvore(painel)->itemClicked(linhas.value(3), VIDEO);
        QCOMPARE(pedidosToken.count(), 1);
        QCOMPARE(pedidosToken.at(0).at(0).value<QObject *>(), &painel);
    }

    // A load sorts and sizes the tree once, at its end, and gives the order a row at a time
    // gives.
    void cargaEmLote()
    {
        Sessao sessao;
        sFrameEvento umAUm(nullptr, sFrameEvento::Alerta, &sessao.conf);
        sFrameEvento emLote(nullptr, sFrameEvento::Alerta, &sessao.conf);
        QList<dadosOcorrencia> poucas;
        // The pairs of code and item repeat after 28 steps (4 codes by 7 items), so i = 28 and 29
        // join the groups of i = 0 and 1 and the order inside a group is tested too. Minutes are
        // padded to two digits, so that text order equals time order.
        for (int i = 0; i < 30; ++i)
            poucas << ocorrenciaPainel(
                uint64_t(i + 1), uint32_t(10 + i % 4), item(50 + i % 7),
                QStringLiteral("2026-05-01 10:%1:00").arg(i, 2, 10, QLatin1Char('0')));
        for (const dadosOcorrencia &o : poucas)
            umAUm.inserirOcorrencia(o);
        {
            // The load lasts as long as this object. The block must close before the order is
            // read, since the sort happens when it is destroyed.
            sFrameEvento::Lote lote(emLote);
            for (const dadosOcorrencia &o : poucas)
                emLote.inserirOcorrencia(o);
        }
        // Lists the ids group by group as displayed, so the comparison covers both the order of
        // the groups and the order of the rows within them.
        const auto ordem = [](sFrameEvento &painel) {
            QStringList ids;
            QTreeWidgetItem *r = raiz(painel);
            for (int i = 0; i < r->childCount(); ++i)
                for (int j = 0; j < r->child(i)->childCount(); ++j)
                    ids << r->child(i)->child(j)->data(0, Qt::UserRole).toString();
            return ids;
        };
        QCOMPARE(ordem(emLote), ordem(umAUm));

        // Thousands of alerts sort the tree once, at the load's end, instead of at each row.
        sFrameEvento grande(nullptr, sFrameEvento::Alerta, &sessao.conf);
        // QSignalSpy stores each argument as a QVariant, so the types of layoutChanged must be
        // registered before the spy is created.
        qRegisterMetaType<QList<QPersistentModelIndex>>();
        qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
        // Sorting a tree makes its model emit layoutChanged, so the number of emissions stands for
        // the number of sorts.
        QSignalSpy ordenacoes(arvore(grande)->model(), &QAbstractItemModel::layoutChanged);
        {
            sFrameEvento::Lote lote(grande);
            // Code and item advance together, giving 50 pairs with 80 occurrences each. The times
            // are numbers of seven digits, from 1000000 to 1003999, so they sort alike as text and
            // as numbers.
            for (int i = 0; i < 4000; ++i)
                grande.inserirOcorrencia(ocorrenciaPainel(uint64_t(i + 1), uint32_t(10 + i % 50),
                                                          item(50 + i % 50),
                                                          QString::number(1000000 + i)));
            // This check has to stay inside the block: once the load object is gone, the single
            // sort has already taken place.
            QCOMPARE(ordenacoes.count(), 0);
        }
        QCOMPARE(ordenacoes.count(), 1);
        QCOMPARE(raiz(grande)->text(HORARIO), QStringLiteral("Total=4000"));
    }

    // One row per panel type. The text is the label of the main button, and the flags say whether
    // each other button exists. Types 0 and 3 open an occurrence and have the authenticated
    // conclude-all; types 1 and 2 conclude directly and have the plain one.
    void botoesPorTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("concluir");
        QTest::addColumn<bool>("todas");
        QTest::addColumn<bool>("autenticado");
        QTest::addColumn<bool>("pontoRef");
        QTest::newRow("mensagem livre") << 0 << QStringLiteral("&Abrir") << false << true << true;
        QTest::newRow("macro kb60") << 1 << QStringLiteral("&Concluir") << true << false << true;
        QTest::newRow("alerta") << 2 << QStringLiteral("&Concluir") << true << false << false;
        QTest::newRow("macro") << 3 << QStringLiteral("&Abrir") << false << true << true;
    }

    void botoesPorTipo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, concluir);
        QFETCH(bool, todas);
        QFETCH(bool, autenticado);
        QFETCH(bool, pontoRef);
        Sessao sessao;
        sFrameEvento painel(nullptr, tipo, &sessao.conf);
        // findChild gives null for a button that was never created, so the comparisons below test
        // existence rather than visibility.
        const auto botao = [&painel](const char *nome) {
            return painel.findChild<QPushButton *>(QLatin1String(nome));
        };
        QCOMPARE(botao("btnConcluir")->text(), concluir);
        QCOMPARE(botao("btnConcluirTodas") != nullptr, todas);
        QCOMPARE(botao("btnConcluirTodasAutenticado") != nullptr, autenticado);
        QCOMPARE(botao("btnCriarPontoRef") != nullptr, pontoRef);
        // Only the alert type, 2, has a fifth column.
        QCOMPARE(arvore(painel)->columnCount(), tipo == 2 ? 5 : 4);
    }

    void botoesComOTextoInteiro_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("tipo");
        // Types 2 and 3 between them show all four buttons that botoesPorTipo looks up, so two
        // types in three languages, six rows, are enough.
        for (const char *idioma : {"pt_BR", "es_AR", "en_GB"})
            for (int tipo : {2, 3})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(idioma)).arg(tipo)))
                    << QString::fromLatin1(idioma) << tipo;
    }

    // Every button of the column ("Create ref. point" the longest in English) holds its icon
    // and text with the style's margins, in each language.
    void botoesComOTextoInteiro()
    {
        QFETCH(QString, idioma);
        QFETCH(int, tipo);
        // The translation has to be installed while the panel is constructed, because that is when
        // its buttons get their texts. The pointer lets the test remove it again before the panel
        // is shown.
        auto traducao = std::make_unique<TraducaoInstalada>(idioma);
        QVERIFY(traducao->carregada());
        Sessao sessao;
        sFrameEvento painel(nullptr, tipo, &sessao.conf);
        traducao.reset();
        painel.show();
        // Layouts give the buttons their real widths only once the window is shown, so measuring
        // earlier would compare default sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&painel));
        for (const QPushButton *botao : painel.findChildren<QPushButton *>())
            QVERIFY2(botao->width() >= botao->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 < %4")
                                    .arg(botao->objectName(), botao->text())
                                    .arg(botao->width())
                                    .arg(botao->sizeHint().width())));
    }

    // The administrator's conclude-all answers only to one login, in any case; anyone else
    // answers the question and nothing is sent.
    void concluirTodasAutenticado_data()
    {
        QTest::addColumn<QString>("login");
        // The number of occurrences expected to be concluded. Above zero it also means that the
        // button is visible and that more pending ones are requested.
        QTest::addColumn<int>("concluidas");
        QTest::newRow("administrador") << QStringLiteral("KwO") << 2;
        QTest::newRow("operador") << QStringLiteral("operador") << 0;
    }

    void concluirTodasAutenticado()
    {
        QFETCH(QString, login);
        QFETCH(int, concluidas);
        Sessao sessao;
        // The login is set before the panel is built, so that the panel can decide on the button
        // from the start.
        sessao.conf.setLogin(login);
        sessao.conf.insOcorrencia(ocorrenciaPainel(1, 3, item(51)));
        sessao.conf.insOcorrencia(ocorrenciaPainel(2, 3, item(52)));
        sFrameEvento painel(nullptr, sFrameEvento::Macro, &sessao.conf);
        // isVisible is true only when the parents are shown too, so without this call the
        // administrator's button would also read as hidden.
        painel.show();
        QCOMPARE(painel.findChild<QPushButton *>(QStringLiteral("btnConcluirTodasAutenticado"))
                     ->isVisible(),
                 concluidas > 0);
        QSignalSpy status(&painel, &sFrameEvento::atualizarOcorrenciaStatus);
        QSignalSpy mais(&painel, &sFrameEvento::requestMorePending);
        RespondedorDialogos respondedor;
        // An empty panel asks nothing.
        painel.concluirTodasOcorrenciasAutenticado();
        QCOMPARE(respondedor.vistos().size(), 0);

        painel.inserirOcorrencia(sessao.conf.getOcorrencia(1));
        painel.inserirOcorrencia(sessao.conf.getOcorrencia(2));
        // Both logins answer yes to the same question. The operator's case therefore shows that
        // the refusal comes after the dialog and not from the answer.
        respondedor.responder(QString::fromUtf8("Concluir todas as ocorrências"),
                              QStringLiteral("&Sim"));
        painel.concluirTodasOcorrenciasAutenticado();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(status.count(), concluidas);
        for (const QList<QVariant> &s : status)
            QCOMPARE(s.at(1).value<uint8_t>(), uint8_t('O'));
        // The request for more goes out once for the whole operation, not once for each of the two
        // occurrences.
        QCOMPARE(mais.count(), concluidas > 0 ? 1 : 0);
    }

    // Viewing a free message reports status 'I' as it opens, and concluding it in the dialog then
    // reports 'O'. The dialog's button decides whether the second report follows.
    void verMensagemLivre()
    {
        Sessao sessao;
        sessao.conf.insOcorrencia(ocorrenciaPainel(1, 2, item(51)));
        sFrameEvento painel(nullptr, sFrameEvento::MensagemLivre, &sessao.conf);
        painel.inserirOcorrencia(sessao.conf.getOcorrencia(1));
        QSignalSpy status(&painel, &sFrameEvento::atualizarOcorrenciaStatus);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Texto Livre"), QStringLiteral("&Concluir"));
        // The button acts on the tree's current item, so the row must be selected before each part
        // of the test.
        arvore(painel)->setCurrentItem(raiz(painel)->child(0));
        painel.btnConcluir_clicked();
        QCOMPARE(status.count(), 2);
        QCOMPARE(status.at(0).at(1).value<uint8_t>(), uint8_t('I'));
        QCOMPARE(status.at(1).at(1).value<uint8_t>(), uint8_t('O'));
        // The row is still selected after being concluded and can be opened again. Closing adds
        // one status signal, against two when concluding, which takes the total from 2 to 3.
        respondedor.responder(QStringLiteral("Texto Livre"), QStringLiteral("&Fechar"));
        painel.btnConcluir_clicked();
        QCOMPARE(status.count(), 3);

        // The root row opens nothing.
        arvore(painel)->setCurrentItem(raiz(painel));
        painel.btnConcluir_clicked();
        QCOMPARE(respondedor.vistos().size(), 2);
    }

    // Covers three selections: no current item does nothing, the root row gives a notification,
    // and an occurrence opens the dialog that asks for a name.
    void pontoDeReferencia()
    {
        Sessao sessao;
        GravadorNotificacoes gravador;
        sFrameEvento painel(nullptr, sFrameEvento::Macro, &sessao.conf);
        painel.inserirOcorrencia(ocorrenciaPainel(4, 3, item(51)));
        QSignalSpy pontos(&painel, &sFrameEvento::inserirPontoReferenciaEvento);
        painel.criarPontoReferencia();
        QCOMPARE(gravador.quantidade(), 0);

        arvore(painel)->setCurrentItem(raiz(painel));
        painel.criarPontoReferencia();
        QCOMPARE(gravador.quantidade(), 1);
        QCOMPARE(gravador.vistas().at(0).titulo, QStringLiteral("Alerta"));
        QCOMPARE(gravador.vistas().at(0).texto,
                 QString::fromUtf8("Deve ser selecionada uma ocorrência!"));

        // A blank name opens the dialog again; cancelling ends it with nothing sent.
        RespondedorDialogos respondedor;
        const QString titulo = QString::fromUtf8("Cria ponto de referência");
        // The answers are used in order: Ok with the name still blank makes the dialog open again,
        // and the second answer cancels it. Both are needed, as two dialogs open within a single
        // call.
        respondedor.responder(titulo, QStringLiteral("&Ok"));
        respondedor.responder(titulo, QStringLiteral("&Cancelar"));
        // A macro of code 3 has no group, so the root's first child is the occurrence itself.
        arvore(painel)->setCurrentItem(raiz(painel)->child(0));
        painel.criarPontoReferencia();
        QCOMPARE(respondedor.vistos().size(), 2);
        QCOMPARE(pontos.count(), 0);
    }
};

VELTO_REGISTRAR_TESTE(TstSFrameEvento)
#include "tst_sframeevento.moc"
