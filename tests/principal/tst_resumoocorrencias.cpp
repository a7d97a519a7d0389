#include "comum/nomesacoes.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/painel.h"
#include "principal/semlogin.h"
#include "sessao/cliconf.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"
#include "suporte/rastreadorsql.h"
#include "widgets/delegadocontagem.h"
#include "widgets/limitadorjanelas.h"
#include "widgets/retencaoponteiro.h"
#include "widgets/scheckcoluna.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <memory>

namespace tst_resumoocorrencias {

namespace {

// The grouped read of the summary, and every read of the occurrence table.
const QString LEITURA_AGRUPADA = QStringLiteral("GROUP BY ocoeventoconf, ocoeveoid");
const QString TABELA = QStringLiteral("ocorrencia");
// A rule's description longer than a summary's dock is wide.
const QString DESCRICAO_LONGA
    = QStringLiteral("Velocidade^acima^de^noventa^km/h^na^rodovia^com^carga^perigosa^e^motorista^"
                     "sem^jornada^registrada^desde^o^inicio^do^turno");

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

dadosOcorrencia ocorrencia(uint64_t id, const QString &configuracao, uint32_t tipo,
                           bool visualizada = false)
{
    return dadosOcorrencia(id, 7, configuracao, QStringLiteral("1 E 1"), QString(),
                           QStringLiteral("2026-12-01 10:00:00"), QString(),
                           visualizada ? QStringLiteral("2026-12-01 10:05:00") : QString(), tipo,
                           QString(), QString(), 0);
}

QStringList textos(const QListWidget *lista)
{
    QStringList saida;
    for (int i = 0; i < lista->count(); ++i)
        saida.append(lista->item(i)->text());
    return saida;
}

} // namespace

// The three occurrence summaries built from the store, their counters, the notification
// counter and the column chooser.
class TesteResumoOcorrencias : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        const QStringList antes = QSqlDatabase::connectionNames();
        m_conf = std::make_unique<cliConf>();
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        QVERIFY(m_janela->construida());
        for (const QString &nome : QSqlDatabase::connectionNames()) {
            if (!antes.contains(nome))
                m_conexao = nome;
        }
        QVERIFY(!m_conexao.isEmpty());
        m_objetos = std::make_unique<ObjetosJanela>(m_janela.get(), m_conf.get());
        m_alertas = m_objetos->lista("dockAlertas");
        m_mensagens = m_objetos->lista("dockMensagens");
        m_macros = m_objetos->lista("dockMacros");
        QVERIFY(m_alertas && m_mensagens && m_macros);
    }

    void cleanup()
    {
        m_objetos.reset();
        m_janela.reset();
        m_conf.reset();
    }

    // The message panel's dock opens its log with the entry line, in bold.
    void painelComecaComAEntrada()
    {
        QCOMPARE(painel::linhas(*m_janela).value(0), QStringLiteral("Entrada no sistema"));
        QVERIFY(painel::negrito(*m_janela, QStringLiteral("Entrada no sistema")));
    }

    void semOcorrencias()
    {
        m_janela->reconstruirResumoOcorrencias();
        for (const QListWidget *lista : {m_alertas, m_mensagens, m_macros})
            QCOMPARE(lista->count(), 0);
        for (const char *acao :
             {NomeAcao::ResumoAlertas, NomeAcao::ResumoMensagens, NomeAcao::ResumoMacros})
            QCOMPARE(contador(acao), QStringLiteral("0"));
    }

    void tipos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("configuracao");
        QTest::addColumn<int>("lista"); // 0 alerts, 1 messages, 2 macros
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("dica");

        QTest::newRow("0 panic") << 0 << "Botao^de^panico" << 0 << "Botao de panico (1)"
                                 << u("Pânico");
        QTest::newRow("1 KB60 macro")
            << 1 << "Macro^KB60^Chegada^ao^cliente" << 2 << "Chegada ao cliente (1)"
            << "Macro KB60";
        QTest::newRow("2 free text, one blank") << 2 << "Texto^recebido" << 1 << "recebido (1)"
                                                << "Texto livre";
        QTest::newRow("3 VLQR macro, no blank") << 3 << "Chegada" << 2 << "Chegada (1)"
                                                << "Macro VLQR";
        QTest::newRow("5 VLQR macro") << 5 << "Macro^VLQR^Saida" << 2 << "Saida (1)"
                                      << "Macro VLQR";
        QTest::newRow("8 VLQR macro") << 8 << "a^b^c^d" << 2 << "c d (1)"
                                      << "Macro VLQR";
        QTest::newRow("6 alarm") << 6 << "Porta^aberta" << 0 << "Alarme: Porta aberta (1)"
                                 << "Alerta";
        QTest::newRow("4 alert") << 4 << "Porta^aberta" << 0 << "Porta aberta (1)"
                                 << "Alerta";
        QTest::newRow("7 alert") << 7 << "Porta^aberta" << 0 << "Porta aberta (1)"
                                 << "Alerta";
        QTest::newRow("unknown") << 77 << "Porta^aberta" << 0 << "Porta aberta (1)"
                                 << "Alerta";
        QTest::newRow("9 panic test")
            << 9 << "Teste^de^panico" << 0 << "Teste de panico (1)" << u("Pânico teste");
    }

    void tipos()
    {
        QFETCH(int, tipo);
        QFETCH(QString, configuracao);
        QFETCH(int, lista);
        QFETCH(QString, texto);
        QFETCH(QString, dica);
        m_conf->insOcorrencia(ocorrencia(1, configuracao, uint32_t(tipo)));
        m_janela->reconstruirResumoOcorrencias();

        const QListWidget *listas[] = {m_alertas, m_mensagens, m_macros};
        const char *contadores[]
            = {NomeAcao::ResumoAlertas, NomeAcao::ResumoMensagens, NomeAcao::ResumoMacros};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(listas[i]->count(), i == lista ? 1 : 0);
            QCOMPARE(contador(contadores[i]), QString::number(i == lista ? 1 : 0));
        }
        const QListWidgetItem *item = listas[lista]->item(0);
        QCOMPARE(item->text(), texto);
        QCOMPARE(item->toolTip(), dica);
        QCOMPARE(item->data(Qt::UserRole).toString(), configuracao);
        QVERIFY(!item->icon().isNull());
    }

    // One entry per configuration and kind, largest first; one unviewed occurrence paints
    // every entry of its configuration, whatever the kind.
    void entradasPorTipoEVisualizacao()
    {
        m_conf->insOcorrencia(ocorrencia(1, QStringLiteral("Porta"), 6, true));
        m_conf->insOcorrencia(ocorrencia(2, QStringLiteral("Porta"), 6, true));
        m_conf->insOcorrencia(ocorrencia(3, QStringLiteral("Porta"), 2, false));
        m_conf->insOcorrencia(ocorrencia(4, QStringLiteral("Motor"), 4, true));
        m_conf->insOcorrencia(ocorrencia(5, QStringLiteral("Motor"), 4, true));
        m_conf->insOcorrencia(ocorrencia(6, QStringLiteral("Motor"), 4, true));
        m_conf->setCorOcorrencia(0x123456);
        m_janela->reconstruirResumoOcorrencias();

        QCOMPARE(textos(m_alertas), (QStringList{"Motor (3)", "Alarme: Porta (2)"}));
        QCOMPARE(textos(m_mensagens), QStringList{"Porta (1)"});
        QCOMPARE(contador(NomeAcao::ResumoAlertas), QStringLiteral("5"));
        QCOMPARE(contador(NomeAcao::ResumoMensagens), QStringLiteral("1"));
        QCOMPARE(contador(NomeAcao::ResumoMacros), QStringLiteral("0"));

        QCOMPARE(m_alertas->item(0)->background().style(), Qt::NoBrush);
        QCOMPARE(m_alertas->item(1)->background().color(), QColor::fromRgb(0x123456));
        QCOMPARE(m_mensagens->item(0)->background().color(), QColor::fromRgb(0x123456));
    }

    // While the pointer rests on a summary its entries stay where the operator reads them,
    // though a count moved them, and a sign says the list is held; the rebuild waits for the
    // pointer to leave.
    void entradasFicamSobOPonteiro()
    {
        m_conf->insOcorrencia(ocorrencia(1, QStringLiteral("Motor"), 4, true));
        m_conf->insOcorrencia(ocorrencia(2, QStringLiteral("Motor"), 4, true));
        m_conf->insOcorrencia(ocorrencia(3, QStringLiteral("Porta"), 6, true));
        m_janela->reconstruirResumoOcorrencias();
        const QStringList antes{"Motor (2)", "Alarme: Porta (1)"};
        QCOMPARE(textos(m_alertas), antes);

        RetencaoPonteiro *retencao = nullptr;
        for (QObject *filho : m_alertas->children())
            retencao = retencao ? retencao : dynamic_cast<RetencaoPonteiro *>(filho);
        QVERIFY(retencao);
        qint64 agora = 0;
        retencao->setRelogio([&agora] { return agora; });
        QMouseEvent movimento(QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QApplication::sendEvent(m_alertas->viewport(), &movimento);
        m_conf->insOcorrencia(ocorrencia(4, QStringLiteral("Porta"), 6, true));
        m_conf->insOcorrencia(ocorrencia(5, QStringLiteral("Porta"), 6, true));
        m_janela->reconstruirResumoOcorrencias();
        QCOMPARE(textos(m_alertas), antes);

        agora = RetencaoPonteiro::LIMITE_MS - 1;
        m_janela->reconstruirResumoOcorrencias();
        QCOMPARE(textos(m_alertas), antes);
        QVERIFY(!retencao->aviso()->isHidden());
        QCOMPARE(retencao->aviso()->text(), u("Atualização em pausa"));

        QEvent saida(QEvent::Leave);
        QApplication::sendEvent(m_alertas->viewport(), &saida);
        QCoreApplication::processEvents();
        QCOMPARE(textos(m_alertas), (QStringList{"Alarme: Porta (3)", "Motor (2)"}));
        QVERIFY(retencao->aviso()->isHidden());
    }

    // The grid's hold says so in the status bar: over the grid's header the sign hid a title.
    void avisoDaGradeNaBarra()
    {
        auto *grade = m_janela->findChild<tabelaMonitor *>();
        QVERIFY(grade);
        RetencaoPonteiro *retencao = grade->retencaoPonteiro();
        m_janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
        QMouseEvent movimento(QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QApplication::sendEvent(grade->viewport(), &movimento);
        QVERIFY(retencao->retendo());
        retencao->adiar();
        const QLabel *aviso = retencao->aviso();
        QVERIFY(aviso->isVisible());
        QCOMPARE(aviso->parentWidget(), m_janela->statusBar());
        const QRect sinal(aviso->mapToGlobal(QPoint(0, 0)), aviso->size());
        const QRect cabecalho(grade->horizontalHeader()->mapToGlobal(QPoint(0, 0)),
                              grade->horizontalHeader()->size());
        QVERIFY(!sinal.intersects(cabecalho));
        QEvent saida(QEvent::Leave);
        QApplication::sendEvent(grade->viewport(), &saida);
        QVERIFY(aviso->isHidden());
    }

    // Picking a summary entry cuts the grid to its vehicles and says so beside the filter box,
    // the entry highlighted though the lists are rebuilt; the sign's button, "Mostrar tudo" or
    // a text filter end it, and the sign and the highlight go with it.
    void filtroDoResumoAparece_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::newRow("Limpar") << "botaoLimparFiltroResumo";
        QTest::newRow("Mostrar tudo") << "botaoMostrarTudo";
        QTest::newRow("filtro de texto") << "";
    }

    void filtroDoResumoAparece()
    {
        QFETCH(QString, fim);
        m_conf->insOcorrencia(ocorrencia(1, QStringLiteral("Motor"), 4, true));
        m_conf->insOcorrencia(ocorrencia(2, QStringLiteral("Motor"), 4, true));
        m_conf->insOcorrencia(ocorrencia(3, QStringLiteral("Porta"), 2, true));
        m_janela->reconstruirResumoOcorrencias();
        auto *grade = m_janela->findChild<tabelaMonitor *>();
        const auto *rotulo = m_janela->findChild<QLabel *>(QStringLiteral("rotuloFiltroResumo"));
        const auto *aviso = m_janela->findChild<QWidget *>(QStringLiteral("avisoFiltroResumo"));
        QVERIFY(grade && rotulo && aviso);
        // The filter bar shows or hides its widgets through their actions.
        const QAction *mostrado = nullptr;
        auto *barra = m_janela->findChild<QToolBar *>(QStringLiteral("toolBarFiltro"));
        QVERIFY(barra);
        for (QAction *acao : barra->actions()) {
            if (barra->widgetForAction(acao) == aviso)
                mostrado = acao;
        }
        QVERIFY(mostrado);
        QVERIFY(!mostrado->isVisible());

        emit m_alertas->itemClicked(m_alertas->item(0));
        QVERIFY(grade->filtroResumoAtivo());
        QVERIFY(mostrado->isVisible());
        QVERIFY(!barra->isHidden());
        QCOMPARE(rotulo->text(), QStringLiteral("Filtro do resumo: Motor (2)"));
        QVERIFY(m_alertas->item(0)->isSelected());

        m_conf->insOcorrencia(ocorrencia(4, QStringLiteral("Motor"), 4, true));
        m_janela->reconstruirResumoOcorrencias();
        QVERIFY(m_alertas->item(0)->isSelected());
        QCOMPARE(m_alertas->selectedItems().size(), 1);
        QCOMPARE(rotulo->text(), QStringLiteral("Filtro do resumo: Motor (3)"));

        if (fim.isEmpty())
            grade->filtrar(QStringLiteral("AAA"));
        else
            m_janela->findChild<QToolButton *>(fim)->click();
        QVERIFY(!grade->filtroResumoAtivo());
        QVERIFY(!mostrado->isVisible());
        QVERIFY(m_alertas->selectedItems().isEmpty());
        m_janela->reconstruirResumoOcorrencias();
        QVERIFY(m_alertas->selectedItems().isEmpty());
    }

    // Whatever the number of entries, a rebuild reads the occurrence table once.
    void umaLeituraPorReconstrucao()
    {
        for (uint64_t i = 1; i <= 12; ++i)
            m_conf->insOcorrencia(
                ocorrencia(i, QStringLiteral("Regra^%1").arg(i % 6), uint32_t(i % 4), i % 2));
        RastreadorSql rastreador(m_conexao);
        QVERIFY(rastreador.ativo());
        m_janela->reconstruirResumoOcorrencias();
        QCOMPARE(m_alertas->count() + m_mensagens->count() + m_macros->count(), 12);
        QCOMPARE(rastreador.contar(TABELA), 1);
        QCOMPARE(rastreador.contar(LEITURA_AGRUPADA), 1);
    }

    // Fifty occurrences announced in one pass of the event loop rebuild the lists once; a
    // changed and a removed occurrence rebuild them again.
    void rajadaReconstroiUmaVez()
    {
        RastreadorSql rastreador(m_conexao);
        QVERIFY(rastreador.ativo());
        for (uint64_t i = 1; i <= 50; ++i)
            m_conf->insOcorrencia(ocorrencia(i, QStringLiteral("Porta"), 6));
        QCOMPARE(rastreador.contar(LEITURA_AGRUPADA), 0);
        QTRY_COMPARE(contador(NomeAcao::ResumoAlertas), QStringLiteral("50"));
        QCOMPARE(textos(m_alertas), QStringList{"Alarme: Porta (50)"});
        QCoreApplication::processEvents();
        QCOMPARE(rastreador.contar(LEITURA_AGRUPADA), 1);

        dadosOcorrencia alterada = ocorrencia(1, QStringLiteral("Porta"), 6);
        emit m_conf->atualizarOcorrencia(alterada);
        QTRY_COMPARE(rastreador.contar(LEITURA_AGRUPADA), 2);
        emit m_conf->removerOcorrencia(alterada);
        QTRY_COMPARE(rastreador.contar(LEITURA_AGRUPADA), 3);
        emit m_conf->sigInsOcorrenciasCargaInicial({alterada, alterada});
        QTRY_COMPARE(rastreador.contar(LEITURA_AGRUPADA), 4);
    }

    void contadorNotificacoes()
    {
        QCOMPARE(contador(NomeAcao::Notificacoes), QStringLiteral("0"));
        m_janela->atualizarNotificacoes(1);
        m_janela->atualizarNotificacoes(3);
        m_janela->atualizarNotificacoes(4294967295u);
        QCOMPARE(contador(NomeAcao::Notificacoes), QStringLiteral("3"));
        m_janela->findChild<QAction *>(QLatin1String(NomeAcao::Notificacoes))
            ->setIconText(QStringLiteral("x"));
        m_janela->atualizarNotificacoes(2);
        QCOMPARE(contador(NomeAcao::Notificacoes), QStringLiteral("2"));
    }

    // One box per grid column, in column order; unticking hides the column, ticking shows it.
    void escolhaDeColunas()
    {
        auto *grade = m_objetos->obj<tabelaMonitor>();
        const QList<sCheckColuna *> caixas = m_janela->findChildren<sCheckColuna *>();
        QCOMPARE(caixas.size(), grade->columnCount());
        QCOMPARE(caixas.first()->text(), QStringLiteral("Cliente"));
        QCOMPARE(caixas.last()->text(), u("Vídeo"));
        sCheckColuna *caixa = caixas.at(3);
        QVERIFY(caixa->isChecked());
        caixa->setChecked(false);
        QVERIFY(grade->isColumnHidden(3));
        caixa->setChecked(true);
        QVERIFY(!grade->isColumnHidden(3));
        // A box that is not one of the chooser's changes nothing.
        sCheckColuna estranha(QStringLiteral("x"));
        m_janela->colunaAlterado(&estranha, Qt::Unchecked);
        QVERIFY(!grade->isColumnHidden(0));
    }

    // Choosing an entry shows only its vehicles and clears the selection of the two other
    // lists; "Mostrar tudo" shows every vehicle again.
    void escolhaDeEntrada()
    {
        auto *grade = m_objetos->obj<tabelaMonitor>();
        for (const uint32_t id : {7u, 8u}) {
            dadosVeiculo veiculo = fabricarVeiculo(id);
            m_conf->insVeiculo(veiculo);
            grade->insVeiculo(veiculo);
        }
        const auto visiveis = [grade] {
            int total = 0;
            for (int linha = 0; linha < grade->rowCount(); ++linha)
                total += grade->isRowHidden(linha) ? 0 : 1;
            return total;
        };
        QCOMPARE(visiveis(), 2);
        m_conf->insOcorrencia(ocorrencia(1, QStringLiteral("Porta"), 6));
        m_conf->insOcorrencia(ocorrencia(2, QStringLiteral("Texto"), 2));
        m_janela->reconstruirResumoOcorrencias();
        m_alertas->setCurrentRow(0);
        QVERIFY(!m_alertas->selectedItems().isEmpty());
        QListWidgetItem *mensagem = m_mensagens->item(0);
        m_mensagens->setCurrentItem(mensagem);
        emit m_mensagens->itemClicked(mensagem);
        QVERIFY(m_alertas->selectedItems().isEmpty());
        QCOMPARE(m_mensagens->selectedItems().size(), 1);
        QCOMPARE(visiveis(), 1);
        m_janela->eventoSelecionado(nullptr);
        QCOMPARE(visiveis(), 1);
        m_janela->findChild<QToolButton *>(QStringLiteral("botaoMostrarTudo"))->click();
        QCOMPARE(visiveis(), 2);
    }

    // A rule's description longer than its dock keeps one line, in the three summaries: the
    // entry is one line high, its count stays in view after the description elided, and its
    // tool tip holds it whole (scrolled sideways, the count hid past the view); an entry shown
    // whole has the tip of its kind alone.
    void entradasLongasNumaLinha_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("lista"); // 0 alerts, 1 messages, 2 macros
        QTest::newRow("alerta") << 6 << 0;
        QTest::newRow("mensagem") << 2 << 1;
        QTest::newRow("macro") << 1 << 2;
    }

    void entradasLongasNumaLinha()
    {
        QFETCH(int, tipo);
        QFETCH(int, lista);
        m_conf->insOcorrencia(ocorrencia(1, DESCRICAO_LONGA, uint32_t(tipo)));
        m_conf->insOcorrencia(ocorrencia(2, QStringLiteral("Curta^curta^curta"), uint32_t(tipo)));
        m_janela->reconstruirResumoOcorrencias();
        m_janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
        QListWidget *const listas[] = {m_alertas, m_mensagens, m_macros};
        QListWidget *resumo = listas[lista];
        // The share of a 1024-pixel screen the bottom row gives a summary.
        auto *doca = qobject_cast<QDockWidget *>(resumo->parentWidget());
        QVERIFY(doca);
        m_janela->resizeDocks({doca}, {1024 * 26 / 100}, Qt::Horizontal);
        QCOMPARE(resumo->count(), 2);
        const QFontMetrics metricas = resumo->fontMetrics();
        const QList<QListWidgetItem *> longas
            = resumo->findItems(QStringLiteral("noventa"), Qt::MatchContains);
        QCOMPARE(longas.size(), 1);
        const int texto = metricas.horizontalAdvance(longas.first()->text());
        QTRY_VERIFY(resumo->viewport()->width() < texto);
        QTRY_VERIFY2(resumo->visualItemRect(longas.first()).height() < 2 * metricas.height(),
                     qPrintable(QString::number(resumo->visualItemRect(longas.first()).height())));
        const auto *delegado = qobject_cast<const DelegadoContagem *>(resumo->itemDelegate());
        QVERIFY(delegado);
        const QModelIndex indice = resumo->model()->index(resumo->row(longas.first()), 0);
        QTRY_VERIFY2(delegado->textoMostrado(resumo, indice).endsWith(QStringLiteral(" (1)")),
                     qPrintable(delegado->textoMostrado(resumo, indice)));
        QVERIFY(delegado->textoMostrado(resumo, indice) != longas.first()->text());
        const QRect lugar = resumo->visualItemRect(longas.first());
        QHelpEvent dica(QEvent::ToolTip, lugar.center(),
                        resumo->viewport()->mapToGlobal(lugar.center()));
        QApplication::sendEvent(resumo->viewport(), &dica);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(QStringLiteral("noventa"))
                     && QToolTip::text().contains(QStringLiteral(" (1)")),
                 qPrintable(QToolTip::text()));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // Every entry: one cut holds its whole text in its tip, one shown whole the tip of its
        // kind alone.
        for (int linha = 0; linha < resumo->count(); ++linha) {
            const QListWidgetItem *item = resumo->item(linha);
            const bool inteira
                = delegado->textoMostrado(resumo, resumo->model()->index(linha, 0)) == item->text();
            const QRect lugarItem = resumo->visualItemRect(item);
            QHelpEvent dicaItem(QEvent::ToolTip, lugarItem.center(),
                                resumo->viewport()->mapToGlobal(lugarItem.center()));
            QApplication::sendEvent(resumo->viewport(), &dicaItem);
            QTRY_VERIFY(QToolTip::isVisible());
            if (inteira)
                QCOMPARE(QToolTip::text(), item->toolTip());
            else
                QVERIFY2(QToolTip::text().contains(item->text().toHtmlEscaped()),
                         qPrintable(QToolTip::text()));
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
        }
    }

    void entradasEm1024_data()
    {
        QTest::addColumn<int>("pontos");   // the font's size; 0 for the offscreen screen's own
        QTest::addColumn<int>("entradas"); // the least the alert summary shows whole
        // Qt's font on an X desktop without a desktop environment's theme, the screenshots'.
        QTest::newRow("desktop font") << 9 << 9;
        QTest::newRow("large font") << 0 << 7;
    }

    // Without a saved layout on a 1024x768 desktop, the alert summary shows whole about twice
    // the four and a half entries that wrapped rule descriptions left it (five once one line
    // each, under icons taller than the text and beside a message panel as high).
    void entradasEm1024()
    {
        QFETCH(int, pontos);
        QFETCH(int, entradas);
        const QFont antes = QApplication::font();
        if (pontos > 0)
            QApplication::setFont(QFont(QStringLiteral("Sans Serif"), pontos));
        // Without the program's window fitting, which keeps a window within the offscreen
        // screen (800 pixels): the main window as large as the desktop.
        m_objetos.reset();
        m_janela.reset();
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(m_conf.get(), nullptr);
        m_alertas = ObjetosJanela(m_janela.get(), m_conf.get()).lista("dockAlertas");
        QVERIFY(m_alertas);
        for (uint64_t i = 1; i <= 20; ++i)
            m_conf->insOcorrencia(ocorrencia(i, DESCRICAO_LONGA + QStringLiteral("^%1").arg(i), 6));
        m_janela->reconstruirResumoOcorrencias();
        m_janela->showNormal();
        const QMargins moldura = LimitadorJanelas::moldura(m_janela.get());
        m_janela->resize(1024 - moldura.left() - moldura.right(),
                         768 - moldura.top() - moldura.bottom());
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
        QVERIFY(QMetaObject::invokeMethod(m_janela.get(), "alturaInicialDocas"));
        QCoreApplication::processEvents();
        int inteiras = 0;
        for (int i = 0; i < m_alertas->count(); ++i) {
            const QRect area = m_alertas->visualItemRect(m_alertas->item(i));
            if (area.top() >= 0 && area.bottom() < m_alertas->viewport()->height())
                ++inteiras;
        }
        QApplication::setFont(antes);
        QVERIFY2(inteiras >= entradas, qPrintable(QString::number(inteiras)));
    }

private:
    QString contador(const char *acao) const
    {
        return m_janela->findChild<QAction *>(QLatin1String(acao))->iconText();
    }

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmMain> m_janela;
    std::unique_ptr<ObjetosJanela> m_objetos;
    QString m_conexao;
    QListWidget *m_alertas = nullptr;
    QListWidget *m_mensagens = nullptr;
    QListWidget *m_macros = nullptr;
};

VELTO_REGISTRAR_TESTE(TesteResumoOcorrencias)

} // namespace tst_resumoocorrencias

#include "tst_resumoocorrencias.moc"
