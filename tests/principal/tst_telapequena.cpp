#include "admin/frmcadlogindetalhe.h"
#include "areas/frmareaqzt.h"
#include "comum/comando.h"
#include "comum/nomesacoes.h"
#include "comum/stmotorista.h"
#include "comum/strotinaagendada.h"
#include "dados/dadosatuador.h"
#include "dados/dadosocorrencia.h"
#include "jornada/frmcadferiados.h"
#include "jornada/frmcadgrupoferiado.h"
#include "jornada/frmeditarrotinatd.h"
#include "jornada/frmrotinasagendadas.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "motoristas/frmmotorista.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "pontos/frmpontoreferencia.h"
#include "principal/demologada.h"
#include "principal/frmlogin.h"
#include "principal/frmmain.h"
#include "principal/frmprogresso.h"
#include "principal/idiomadoteste.h"
#include "principal/objetosjanela.h"
#include "principal/operadorlogin.h"
#include "principal/semlogin.h"
#include "principal/servidordemo.h"
#include "protocolo/comandos.h"
#include "relatorios/exibicaorelatoriojanela.h"
#include "relatorios/frmrelatorio.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "sessao/userconfigs.h"
#include "suporte/areasdesktop.h"
#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/idiomasteste.h"
#include "suporte/rastreadorsql.h"
#include "suporte/respondedordialogos.h"
#include "suporte/textoscortados.h"
#include "veiculo/frmveiculo.h"
#include "veiculo/sframeevento.h"
#include "widgets/delegadocontagem.h"
#include "widgets/limitadorjanelas.h"
#include "widgets/modelorelatorio.h"
#include "widgets/scheckcoluna.h"
#include "widgets/tamanhotabela.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThread>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace tst_telapequena {

namespace {

// Longer than a window manager was once thought to take to report a window it frames.
constexpr int ATRASO_GERENCIADOR_MS = 1600;

const char *const DOCAS[] = {"dockAlertas", "dockMensagens", "dockMensagensSistema", "dockMacros"};

QRect areaDisponivel()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString textoRetangulo(const QRect &retangulo)
{
    return QStringLiteral("%1x%2 at %3,%4")
        .arg(retangulo.width())
        .arg(retangulo.height())
        .arg(retangulo.x())
        .arg(retangulo.y());
}

// The application's font as it was, back when the test that changes it ends.
// The main window without a login, and a dialog of its own, not yet shown.
struct DialogoSobreAJanela
{
    SemLogin semLogin;
    cliConf conf;
    frmMain janela{&conf, qApp};
    QDialog dialogo{&janela};
};

struct FonteRestaurada
{
    const QFont antes = QApplication::font();
    ~FonteRestaurada() { QApplication::setFont(antes); }
};

// Qt's font on an X desktop without a desktop environment's theme, the screenshots', while this
// lives.
struct FonteDoDesktop : FonteRestaurada
{
    FonteDoDesktop() { QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9)); }
};

// The window manager's report of 'janela' at 'medida', its inside, as the window system's
// event comes.
void informarMedida(QWidget *janela, const QRect &medida)
{
    QSignalSpy informada(janela->windowHandle(), &QWindow::widthChanged);
    janela->windowHandle()->setGeometry(medida);
    QTRY_VERIFY(!informada.isEmpty());
    QCoreApplication::processEvents();
}

// Within the screen and over the middle of 'sobre', as far as the screen lets it.
void verificarCentrada(const QWidget *janela, const QWidget &sobre)
{
    const QRect moldura = janela->frameGeometry();
    QVERIFY2(areaDisponivel().contains(moldura), qPrintable(textoRetangulo(moldura)));
    QRect esperada = moldura;
    esperada.moveCenter(sobre.frameGeometry().center());
    esperada = LimitadorJanelas::caber(esperada, areaDisponivel());
    const QPoint distancia = moldura.center() - esperada.center();
    // The title bar a dialog's placement counts above it, before the frame is drawn.
    QVERIFY2(qAbs(distancia.x()) <= 20 && qAbs(distancia.y()) <= 50,
             qPrintable(textoRetangulo(moldura) + QStringLiteral(" over ")
                        + textoRetangulo(sobre.frameGeometry())));
}

// A report window as the main window 'principal' shows each report the server sends, at the
// size the operator left the last one in ('guardado', from a larger screen): a window the main
// window holds; null where it made none.
frmRelatorio *mostrarRelatorio(frmMain &principal, cliConf &conf, const QSize &guardado)
{
    conf.setTamanhoJanRelatorio(guardado);
    auto *despachante = ObjetosJanela(&principal, &conf).obj<comandos>();
    if (!despachante)
        return nullptr;
    const QByteArray conteudo("<p>um</p>");
    return qobject_cast<frmRelatorio *>(
        ExibicaoRelatorioJanela(despachante)
            .mostrar(conteudo, ConteudoRelatorio::paginas(conteudo), &conf, 1));
}

// A session model in one language, as start-up chooses it, for a test's main window; the
// tests after it find the client in Portuguese again.
class SessaoNoIdioma
{
public:
    explicit SessaoNoIdioma(const QString &idioma) { escolher(idioma); }
    ~SessaoNoIdioma() { escolher(QStringLiteral("pt_BR")); }
    Q_DISABLE_COPY(SessaoNoIdioma)

    cliConf conf;

private:
    void escolher(const QString &idioma)
    {
        conf.setIdioma(idioma);
        Inicializacao::escolherLocale(conf, QLocale(QStringLiteral("pt_BR")));
    }
};

// Shows 'janela' as large as a desktop of 'tela', its frame included, and lays its docks out as
// its first show there does. Without the program's window fitting, which keeps a window within
// the offscreen screen (800 pixels): the main window is built without it.
bool primeiroLeiaute(QMainWindow &janela, const QSize &tela)
{
    janela.showNormal();
    const QMargins moldura = LimitadorJanelas::moldura(&janela);
    janela.resize(tela.width() - moldura.left() - moldura.right(),
                  tela.height() - moldura.top() - moldura.bottom());
    if (!QTest::qWaitForWindowExposed(&janela)
        || !QMetaObject::invokeMethod(&janela, "alturaInicialDocas"))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// Turns the grid's column filters on, as View → Column filter does; their row, shown, or null.
QWidget *ligarFiltrosDeColuna(QMainWindow &janela)
{
    QAction *acao = janela.findChild<QAction *>(QLatin1String(NomeAcao::FiltroColunas));
    if (!acao)
        return nullptr;
    if (!acao->isChecked())
        acao->trigger();
    auto *area = janela.findChild<QWidget *>(QStringLiteral("areaFiltrosColunas"));
    return area && area->isVisibleTo(&janela) ? area : nullptr;
}

// The demo's occurrences as its server sends them in 'idioma': the equipment names and the
// texts the drivers typed in that language, a few occurrences of each rule, so that each entry
// ends in its count.
void ocorrenciasDaDemo(cliConf &conf, const QString &idioma)
{
    const int coluna = idioma == QLatin1String("es_AR")   ? 1
                       : idioma == QLatin1String("en_GB") ? 2
                                                          : 0;
    const struct
    {
        uint16_t codigo;
        char tipo;
        const char *nomes[3];
    } atuadores[] = {{13, 'S', {"Botão de pânico", "Botón de pánico", "Panic button"}},
                     {14, 'S', {"Teste de pânico", "Prueba de pánico", "Panic test"}},
                     {20, 'V', {"Velocidade", "Velocidad", "Speed"}},
                     {246, 'E', {"Portas", "Puertas", "Doors"}},
                     {249, 'E', {"Baú", "Caja", "Cargo box"}},
                     {224, 'X', {"Terminal KB70", "Terminal KB70", "KB70 terminal"}}};
    for (const auto &a : atuadores)
        conf.insAtuador(
            dadosAtuador(a.codigo, QString::fromUtf8(a.nomes[coluna]), uint8_t(a.tipo), 7));
    const struct
    {
        const char *configuracoes[3];
        uint32_t tipo;
        int vezes;
    } regras[] = {
        {{"13 S 1", "13 S 1", "13 S 1"}, 0, 4},
        {{"20 > 90", "20 > 90", "20 > 90"}, 6, 6},
        {{"249 E 1", "249 E 1", "249 E 1"}, 6, 3},
        {{"246 E 1", "246 E 1", "246 E 1"}, 6, 5},
        {{"14 S 1", "14 S 1", "14 S 1"}, 9, 2},
        {{"224 M Pneu^furado^no^km^42", "224 M Goma^pinchada^en^el^km^42",
          "224 M Flat^tyre^at^km^42"},
         2,
         3},
        {{"224 M Entrega^concluída", "224 M Entrega^concluida", "224 M Delivery^completed"}, 1, 4},
        {{"224 M Parada^para^almoço", "224 M Parada^para^almorzar", "224 M Lunch^stop"}, 3, 2},
        {{"224 M Chegada^ao^cliente", "224 M Llegada^al^cliente", "224 M Arrived^at^the^customer"},
         8,
         3}};
    uint64_t id = 0;
    for (const auto &r : regras)
        for (int i = 0; i < r.vezes; ++i)
            conf.insOcorrencia(dadosOcorrencia(++id, 7, QString::fromUtf8(r.configuracoes[coluna]),
                                               QStringLiteral("240 S 1"), QString(),
                                               QStringLiteral("2026-12-01 10:00:00"), QString(),
                                               QString(), r.tipo, QString(), QString(), 0));
}

// The column chooser's names that the operator cannot read where the chooser shows them: cut
// at the edge of its view, or, where 'inteiros', shown elided at all. A name is whole on one
// line or on two in a box as tall as they are; an elided name keeps the whole one in its tool
// tip.
QStringList nomesIlegiveis(const QMainWindow &janela, bool inteiros)
{
    QStringList ilegiveis;
    const auto *doca = janela.findChild<QDockWidget *>(QStringLiteral("dockColunas"));
    const auto *rolagem = doca ? qobject_cast<const QScrollArea *>(doca->widget()) : nullptr;
    if (!rolagem)
        return {QStringLiteral("no column chooser")};
    const QWidget *vista = rolagem->viewport();
    for (const sCheckColuna *caixa : doca->findChildren<sCheckColuna *>()) {
        if (!caixa->isVisibleTo(&janela))
            continue;
        const bool dentro = caixa->mapTo(vista, QPoint()).x() + caixa->width() <= vista->width();
        const bool inteiro
            = caixa->textoVisto(caixa->width()).replace(QLatin1Char('\n'), QLatin1Char(' '))
                  == caixa->text()
              && caixa->height() >= caixa->heightForWidth(caixa->width());
        if (!dentro || (!inteiro && (inteiros || caixa->toolTip() != caixa->text())))
            ilegiveis << QStringLiteral("%1 (%2 of %3 px, view %4)")
                             .arg(caixa->text())
                             .arg(caixa->width())
                             .arg(caixa->sizeHint().width())
                             .arg(vista->width());
    }
    return ilegiveis;
}

// The text the entry 'linha' of a list shows within its view: the delegate's, or, for a view
// that draws its entries whole, what its view's width leaves of it.
QString textoMostrado(const QListWidget *lista, int linha)
{
    const QModelIndex indice = lista->model()->index(linha, 0);
    if (const auto *delegado = qobject_cast<const DelegadoContagem *>(lista->itemDelegate()))
        return delegado->textoMostrado(lista, indice);
    const QListWidgetItem *item = lista->item(linha);
    const int sobra = larguraEntrada(lista, item) - lista->viewport()->width();
    return sobra <= 0 ? item->text()
                      : lista->fontMetrics().elidedText(
                          item->text(), Qt::ElideRight,
                          lista->fontMetrics().horizontalAdvance(item->text()) - sobra);
}

// A row per language and case, named "language case".
void linhasIdiomaECaso(std::initializer_list<const char *> casos)
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("caso");
    for (const char *idioma : {"pt_BR", "es_AR", "en_GB"})
        for (const char *caso : casos)
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(idioma), QLatin1String(caso))))
                << QString::fromLatin1(idioma) << QString::fromLatin1(caso);
}

// A journey window whose form gives no size of its own, of the main window 'principal' or one
// it opens ('propria'), shown and given its list as the server answers it: the holiday tables
// ("holiday tables"), one table's holidays, read from the store before its show or after it
// ("holiday table, rows before the show", "... after the show"), the monthly schedules
// ("monthly schedule"). 'aoMostrar' runs between its show and its list; 'nome' names a further
// holiday table and the schedule. Null where there is none.
QWidget *janelaDeJornada(frmMain &principal, cliConf &conf, const QString &caso,
                         std::unique_ptr<QWidget> &propria,
                         const std::function<void(QWidget *)> &aoMostrar = {},
                         const QString &nome = QStringLiteral("Fechamento mensal"))
{
    conf.insGrupoFeriado(QStringLiteral("1"), QStringLiteral("Nacionais"));
    conf.insGrupoFeriado(QStringLiteral("2"), QStringLiteral("Estaduais SP"));
    conf.insFeriado(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Natal"),
                    QStringLiteral("2026-12-25"));
    conf.insGrupoFeriado(QStringLiteral("3"), nome);
    const auto mostrar = [&aoMostrar](QWidget *janela) {
        janela->show();
        if (aoMostrar)
            aoMostrar(janela);
    };
    if (caso == QLatin1String("holiday tables")) {
        auto *tabelas = principal.findChild<frmCadGrupoFeriado *>();
        if (tabelas) {
            mostrar(tabelas);
            tabelas->getFeriadosOK(0);
        }
        return tabelas;
    }
    if (caso.startsWith(QLatin1String("holiday table,"))) {
        // The table reads its holidays as it is made: read slowly, past a turn's budget, its
        // rows are laid in after its show, as on a loaded machine.
        std::vector<std::unique_ptr<RastreadorSql>> lentos;
        if (caso.endsWith(QLatin1String("after the show"))) {
            for (const QString &conexao : QSqlDatabase::connectionNames())
                lentos.push_back(
                    std::make_unique<RastreadorSql>(conexao, [](const QString &comando) {
                        if (comando.contains(QLatin1String("from feriado where")))
                            QThread::msleep(2 * CargaEmTurnos::ORCAMENTO_MS);
                    }));
        }
        propria
            = std::make_unique<frmCadFeriados>(&principal, &conf, 1, QStringLiteral("Nacionais"));
        lentos.clear();
        if (caso.endsWith(QLatin1String("before the show"))
            && !QTest::qWaitFor([&propria] { return cargaConcluida(propria.get()); }))
            return nullptr;
        mostrar(propria.get());
        return propria.get();
    }
    auto *rotinas = principal.findChild<frmRotinasAgendadas *>();
    if (rotinas) {
        mostrar(rotinas);
        stRotinaAgendada rotina;
        rotina.id = 1;
        rotina.diaInicio = 1;
        rotina.diaFim = 28;
        rotina.nome = nome;
        rotinas->getRotinasAgendadasTDok(0, {rotina});
    }
    return rotinas;
}

// A window of the main window 'principal', or one it opens, as the operator first sees it in
// the case named, with the longest values its fields take and the demo's texts in its
// language; 'propria' holds a window the main window does not. Null for an unknown case.
QWidget *janelaComTextos(frmMain &principal, cliConf &conf, const QString &caso,
                         std::unique_ptr<QWidget> &propria, stMotorista &motorista)
{
    // The editors of a rectangle the map draws, at a centre of the longest values.
    const auto centro = [](auto *editor) {
        if (editor) {
            editor->setLatCentralGrau(QStringLiteral("-23"));
            editor->setLatCentralSegundo(QStringLiteral("41.84"));
            editor->setLongCentralGrau(QStringLiteral("-179"));
            editor->setLongCentralSegundo(QStringLiteral("58.07"));
        }
        return editor;
    };
    if (caso == QLatin1String("reference point"))
        return centro(principal.findChild<frmPontoReferencia *>());
    if (caso == QLatin1String("QZT area"))
        return centro(principal.findChild<frmAreaQzt *>());
    if (caso.startsWith(QLatin1String("driver"))) {
        // A new driver, offered every branch: the demo's, each named after its company too,
        // the longest chosen; a Brazilian CPF, or the Argentinian document.
        conf.insFilial(1, QStringLiteral("Filial Santos (Logística Tavares Carvalho)"), 1);
        conf.insFilial(2, QStringLiteral("Sucursal Campinas (Mudanças Nogueira Gonçalves)"), 2);
        motorista.motonome = QStringLiteral("Motorista de Teste");
        propria = std::make_unique<frmMotorista>(&principal, &conf, &motorista, false);
        const auto escolher = [&](const char *nome, const QString &texto) {
            auto *caixa = propria->findChild<QComboBox *>(QLatin1String(nome));
            if (caixa)
                caixa->setCurrentIndex(caixa->findText(texto));
        };
        const bool argentino = caso == QLatin1String("driver, Argentina");
        escolher("cmbPais",
                 QCoreApplication::translate("frmMotorista", argentino ? "Argentina" : "Brasil"));
        escolher("cmbTpDocBr", QStringLiteral("CPF"));
        escolher("cmbFilial", QStringLiteral("Sucursal Campinas (Mudanças Nogueira Gonçalves)"));
        return propria.get();
    }
    if (caso == QLatin1String("vehicle icon"))
        return principal.findChild<frmConfigurarIconeVeiculo *>();
    // A login's permissions, on the tab of the windows it may open, then on its commands'.
    // Fitted as its opening fits it, to a 1024x768 desktop.
    if (caso.startsWith(QLatin1String("login detail"))) {
        auto detalhe = std::make_unique<frmCadLoginDetalhe>(&principal, &conf);
        detalhe->caberEm(QRect(0, 24, 1024, 744));
        if (caso.endsWith(QLatin1String("commands")))
            detalhe->findChild<QTabWidget *>()->setCurrentIndex(1);
        propria = std::move(detalhe);
        return propria.get();
    }
    if (caso == QLatin1String("vehicle alerts")) {
        auto painel = std::make_unique<sFrameEvento>(nullptr, sFrameEvento::Alerta, &conf);
        // The demo's rules, each a group with its occurrences under it, two levels deep.
        const QList<QStringList> linhas = conf.getOcorrenciasResumo();
        uint64_t id = 1000;
        for (const QStringList &linha : linhas) {
            // Panic, alert and panic test: the alert panel's kinds.
            if (!QList<int>{0, 6, 9}.contains(linha.value(2).toInt()))
                continue;
            painel->inserirOcorrencia(
                dadosOcorrencia(++id, 7, linha.value(0), linha.value(0), QString(),
                                QStringLiteral("2026-12-01 10:00:00"), QString(), QString(),
                                linha.value(2).toUInt(), QString(), QString(), 0));
        }
        propria = std::move(painel);
        return propria.get();
    }
    return nullptr;
}
} // namespace

// Windows on a screen smaller than their forms: none is placed beyond the screen, and a
// layout saved with squeezed docks comes back readable.
class TesteTelaPequena : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings loja(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
        loja.clear();
    }

    void caber_data()
    {
        QTest::addColumn<QRect>("janela");
        QTest::addColumn<QRect>("esperado");
        QTest::newRow("cabe") << QRect(10, 10, 640, 480) << QRect(10, 10, 640, 480);
        QTest::newRow("largura do monitor") << QRect(-20, 0, 1668, 700) << QRect(0, 0, 1280, 700);
        QTest::newRow("janela do veiculo") << QRect(100, 0, 900, 1047) << QRect(100, 0, 900, 800);
        QTest::newRow("fora a direita") << QRect(1000, 700, 420, 307) << QRect(860, 493, 420, 307);
        QTest::newRow("acima") << QRect(50, -40, 370, 233) << QRect(50, 0, 370, 233);
    }

    // Within a 1280x800 screen.
    void caber()
    {
        QFETCH(QRect, janela);
        QFETCH(QRect, esperado);
        QCOMPARE(LimitadorJanelas::caber(janela, QRect(0, 0, 1280, 800)), esperado);
    }

    // Before the window manager has drawn a window's frame, fitting counts a title bar and
    // borders, so the frame that comes later stays inside the area too.
    void molduraAindaNaoDesenhada()
    {
        QWidget janela;
        janela.setGeometry(100, 100, 900, 1000);
        const QMargins moldura = LimitadorJanelas::moldura(&janela);
        QVERIFY(moldura.top() >= 24);
        QVERIFY(moldura.left() > 0 && moldura.bottom() > 0);
        LimitadorJanelas::ajustar(&janela, QRect(0, 0, 1280, 800));
        QCOMPARE(janela.geometry().marginsAdded(moldura),
                 QRect(100 - moldura.left(), 0, 900 + moldura.left() + moldura.right(), 800));
    }

    // A dialog whose content needs more than the area scrolls inside it, its buttons below the
    // scroll area and in view, every field still there.
    void conteudoAltoRola()
    {
        QDialog dialogo;
        auto *grade = new QGridLayout(&dialogo);
        for (int i = 0; i < 40; ++i) {
            auto *campo = new QLineEdit(&dialogo);
            campo->setObjectName(QStringLiteral("campo%1").arg(i));
            campo->setMinimumHeight(30);
            grade->addWidget(new QLabel(QStringLiteral("Campo %1").arg(i), &dialogo), i, 0);
            grade->addWidget(campo, i, 1);
        }
        auto *botoes
            = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
        grade->addWidget(botoes, 40, 0, 1, 2);
        const QRect area(0, 0, 1024, 768);
        LimitadorJanelas::ajustar(&dialogo, area);
        QVERIFY(
            area.contains(dialogo.geometry().marginsAdded(LimitadorJanelas::moldura(&dialogo))));
        QVERIFY(dialogo.minimumSizeHint().height() <= dialogo.height());
        auto *rolagem = dialogo.findChild<QScrollArea *>();
        QVERIFY(rolagem);
        QVERIFY(rolagem->isAncestorOf(dialogo.findChild<QLineEdit *>(QStringLiteral("campo39"))));
        QVERIFY(!rolagem->isAncestorOf(botoes));
        QCOMPARE(botoes->parentWidget(), &dialogo);
    }

    // A dialog whose layout fixes its size to its content, which grows past the screen once it
    // is shown (rows laid in after the show): the layout resizes the window while it is being
    // activated, and the window's content goes into a scroll area then. The layout being
    // activated outlives its activation (deleted from inside it, the instrumented build read
    // freed memory as the activation went on).
    void conteudoFixadoPeloLayoutRola()
    {
        LimitadorJanelas limitador;
        qApp->installEventFilter(&limitador);
        QDialog dialogo;
        auto *coluna = new QVBoxLayout(&dialogo);
        coluna->setSizeConstraint(QLayout::SetFixedSize);
        const auto campos = [&dialogo, coluna](int quantos) {
            for (int i = 0; i < quantos; ++i) {
                auto *campo = new QLineEdit(&dialogo);
                campo->setMinimumHeight(30);
                coluna->addWidget(campo);
            }
        };
        campos(2);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        QVERIFY(!dialogo.findChild<QScrollArea *>());
        campos(58);
        QTRY_VERIFY(dialogo.findChild<QScrollArea *>());
        QCOMPARE(dialogo.findChild<QScrollArea *>()->widget()->findChildren<QLineEdit *>().size(),
                 60);
        QTRY_VERIFY2(areaDisponivel().contains(dialogo.frameGeometry()),
                     qPrintable(textoRetangulo(dialogo.frameGeometry())));
    }

    // The driver form, shown on a screen too small for it, grows when its country is chosen:
    // from then on its content scrolls within the screen. The layout that grew it was taken away
    // under its own activation, and the program crashed.
    void formularioQueCresceRola()
    {
        SemLogin semLogin;
        cliConf conf;
        frmMain principal(&conf, qApp);
        stMotorista motorista;
        frmMotorista editor(&principal, &conf, &motorista, false);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *pais = editor.findChild<QComboBox *>(QStringLiteral("cmbPais"));
        QVERIFY(pais);
        pais->setCurrentIndex(
            pais->findText(QCoreApplication::translate("frmMotorista", "Brasil")));
        QTRY_VERIFY(editor.findChild<QWidget *>(QStringLiteral("framDocBr"))->isVisible());
        QTRY_VERIFY2(areaDisponivel().contains(editor.frameGeometry()),
                     qPrintable(textoRetangulo(editor.frameGeometry())));
        // Larger than the screen: the form scrolls.
        if (editor.minimumSizeHint().height() > areaDisponivel().height())
            QVERIFY(editor.findChild<QScrollArea *>());
    }

    // Every window the main window holds or makes for a report, in the three languages, on a
    // 1280x800 and a 1024x768 desktop: its frame inside the available area, and its content
    // given the room its layout needs (scrolling where the area is smaller).
    void janelasCabemNaArea_data() { linhasIdiomaEArea(); }

    void janelasCabemNaArea()
    {
        QFETCH(QString, idioma);
        QFETCH(QRect, area);
        QStringList fora;
        {
            SessaoNoIdioma sessao(idioma);
            cliConf &conf = sessao.conf;
            SemLogin semLogin;
            frmMain janela(&conf, qApp);
            // The column filters on, as a saved layout may start the window: a row of an edit
            // per column asked for their widths' sum (1,650 pixels in Portuguese).
            QVERIFY(ligarFiltrosDeColuna(janela));
            // A report window, which the main window makes for each report the server sends.
            const frmRelatorio *relatorio = mostrarRelatorio(janela, conf, QSize(1600, 1000));
            QVERIFY(relatorio && relatorio->parentWidget() == &janela);
            // The main window with the windows it holds: what its docks and tool bars need
            // fits the area.
            QList<QWidget *> janelas{&janela};
            for (QWidget *w : janela.findChildren<QWidget *>()) {
                const Qt::WindowType tipo = w->windowType();
                if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog))
                    janelas << w;
            }
            QVERIFY(janelas.size() > 20);
            for (QWidget *w : qAsConst(janelas)) {
                // The size a first show gives a window its form did not size.
                if (!w->testAttribute(Qt::WA_Resized))
                    w->adjustSize();
                LimitadorJanelas::ajustar(w, area);
                const QMargins bordas = LimitadorJanelas::moldura(w);
                const QRect moldura = w->geometry().marginsAdded(bordas);
                // What the content needs, which a show gives it, fits the area.
                const QSize minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
                const QSize cabe = area.marginsRemoved(bordas).size();
                // The main window places itself after its saved layout (its own tests
                // above): its content is what counts here.
                const bool colocada = w == &janela || area.contains(moldura);
                if (!colocada || minimo.width() > cabe.width() || minimo.height() > cabe.height())
                    fora << QStringLiteral("%1 (%2): frame %3x%4 at %5,%6, content needs %7x%8")
                                .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                                .arg(moldura.width())
                                .arg(moldura.height())
                                .arg(moldura.x())
                                .arg(moldura.y())
                                .arg(minimo.width())
                                .arg(minimo.height());
            }
        }
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QLatin1Char('\n'))));
    }

    void filtrosDeColunaLegiveis_data() { linhasDeIdioma(); }

    // The grid's column filters, turned on, each read their whole placeholder ("(Filter
    // Registered on)" read "(Filter Registra…"), in the three languages.
    void filtrosDeColunaLegiveis()
    {
        QFETCH(QString, idioma);
        QStringList cortados;
        int filtros = 0;
        {
            SessaoNoIdioma sessao(idioma);
            cliConf &conf = sessao.conf;
            SemLogin semLogin;
            frmMain janela(&conf, qApp);
            janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            QAction *acao = janela.findChild<QAction *>(QLatin1String(NomeAcao::FiltroColunas));
            QVERIFY(acao);
            acao->setChecked(false);
            acao->trigger();
            QVERIFY(acao->isChecked());
            auto *area = janela.findChild<QWidget *>(QStringLiteral("areaFiltrosColunas"));
            QVERIFY(area && area->isVisible());
            QCoreApplication::processEvents();
            for (const QLineEdit *filtro : area->findChildren<QLineEdit *>()) {
                if (!filtro->isVisibleTo(&janela))
                    continue;
                ++filtros;
                const int largura
                    = filtro->fontMetrics().horizontalAdvance(filtro->placeholderText());
                if (largura > espacoTexto(filtro))
                    cortados << QStringLiteral("%1 (%2 px of %3)")
                                    .arg(filtro->placeholderText())
                                    .arg(largura)
                                    .arg(espacoTexto(filtro));
            }
        }
        QVERIFY(filtros > 5);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
    }

    void filtrosDeColunaRolamComAGrade_data() { linhasDeIdioma(); }

    // The column filters on a main window as wide as a 1024-pixel desktop, the grid scrolled to
    // its last columns: each edit of a column in view stands over its column, as wide as it.
    void filtrosDeColunaRolamComAGrade()
    {
        QFETCH(QString, idioma);
        QStringList desalinhados;
        {
            SessaoNoIdioma sessao(idioma);
            cliConf &conf = sessao.conf;
            SemLogin semLogin;
            frmMain janela(&conf, nullptr);
            const QWidget *areaFiltros = ligarFiltrosDeColuna(janela);
            QVERIFY(areaFiltros);
            QVERIFY(primeiroLeiaute(janela, QSize(1024, 768)));
            QVERIFY2(janela.width() <= 1024, qPrintable(QString::number(janela.width())));
            auto *grade = janela.findChild<tabelaMonitor *>();
            QVERIFY(grade);
            QScrollBar *barra = grade->horizontalScrollBar();
            QTRY_VERIFY(barra->maximum() > 0);
            barra->setValue(barra->maximum());
            const QHeaderView *cabecalho = grade->horizontalHeader();
            const auto desalinhamentos = [&] {
                QStringList erros;
                int emVista = 0;
                for (const QLineEdit *filtro : areaFiltros->findChildren<QLineEdit *>()) {
                    const int coluna = filtro->property("INDICE").toInt();
                    const int x = cabecalho->sectionViewportPosition(coluna);
                    if (cabecalho->isSectionHidden(coluna)
                        || x + cabecalho->sectionSize(coluna) <= 0 || x >= cabecalho->width())
                        continue;
                    ++emVista;
                    const int esperado = cabecalho->mapTo(&janela, QPoint(x, 0)).x();
                    const int real = filtro->mapTo(&janela, QPoint()).x();
                    if (real != esperado || filtro->width() != cabecalho->sectionSize(coluna))
                        erros << QStringLiteral("%1: %2+%3, column %4+%5")
                                     .arg(filtro->placeholderText())
                                     .arg(real)
                                     .arg(filtro->width())
                                     .arg(esperado)
                                     .arg(cabecalho->sectionSize(coluna));
                }
                if (emVista == 0)
                    erros << QStringLiteral("no column in view");
                return erros;
            };
            QTRY_VERIFY(desalinhamentos().isEmpty());
            desalinhados = desalinhamentos();
        }
        QVERIFY2(desalinhados.isEmpty(), qPrintable(desalinhados.join(QStringLiteral(", "))));
    }

    // A dialog whose form asks for more than the screen opens within it.
    void dialogoGrandeCabe()
    {
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        QDialog dialogo(&janela);
        dialogo.setMinimumSize(areaDisponivel().size() + QSize(300, 400));
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        QVERIFY2(areaDisponivel().contains(dialogo.frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(dialogo.width()).arg(dialogo.height())));
        QVERIFY(areaDisponivel().contains(janela.frameGeometry()));
    }

    void abremCentradasNaJanela_data()
    {
        QTest::addColumn<QString>("tipo");
        for (const char *tipo : {"dialog",
                                 "message box",
                                 "window",
                                 "tall dialog",
                                 "window without parent",
                                 "map window",
                                 "report window",
                                 "grown dialog",
                                 "grown window",
                                 "reported at the corner",
                                 "reopened, reported at the corner",
                                 "reported at the corner, late",
                                 "reopened, reported at the corner, late",
                                 "grown dialog, old place reported late",
                                 "grown a little, old place reported late",
                                 "grown a little, old place reported a border off",
                                 "grown and shrunk dialog",
                                 "grown dialog, old size reported",
                                 "grown dialog, old size reported at the corner",
                                 "grown window, old size and place reported",
                                 "grown window, old size and place reported twice",
                                 "made smaller, old size and place reported",
                                 "made smaller, old place reported late",
                                 "reported at its least size",
                                 "reported at its least size, then sized by its list",
                                 "reported at the size it was made with",
                                 "holiday tables, grown after their show, old size reported",
                                 "monthly schedule, grown after its show, old size reported"})
            QTest::newRow(tipo) << QString::fromLatin1(tipo);
    }

    // Dialogs, message boxes and the windows the main window holds open over its middle, as
    // a desktop's do, and still within the screen.
    void abremCentradasNaJanela()
    {
        QFETCH(QString, tipo);
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        std::unique_ptr<QWidget> outra;
        if (tipo == QLatin1String("message box")) {
            outra = std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Aviso"),
                                                  QStringLiteral("Bem-vindo"), QMessageBox::Ok,
                                                  &janela);
        } else if (tipo == QLatin1String("window") || tipo == QLatin1String("grown window")) {
            outra = std::make_unique<QWidget>(&janela, Qt::Window);
            outra->resize(320, 200);
        } else if (tipo == QLatin1String("window without parent")) {
            // A further map window is one.
            outra = std::make_unique<QMainWindow>();
            outra->resize(320, 200);
        } else if (tipo == QLatin1String("map window")) {
            // The new map asks the server for its picture: a server on loopback that takes the
            // connection and says nothing, so that no refusal's box can come over the window.
            QTcpServer mudo;
            QVERIFY(mudo.listen(QHostAddress::LocalHost));
            conf.setServidor(QStringLiteral("127.0.0.1"));
            conf.setPorta(mudo.serverPort());
            QAction *mapa = janela.findChild<QAction *>(QLatin1String(NomeAcao::JanelaMapa));
            QVERIFY(mapa);
            mapa->trigger();
            QMainWindow *nova = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("janelaMapa") && w->isVisible())
                    nova = qobject_cast<QMainWindow *>(w);
            QVERIFY(nova);
            QVERIFY(QTest::qWaitForWindowExposed(nova));
            verificarCentrada(nova, janela);
            return;
        } else if (tipo.contains(QLatin1String("after"))) {
            // A journey window grows to its list once it comes in, after the first frames.
            QSize aoAbrir;
            std::unique_ptr<QWidget> propria;
            QWidget *jornada = janelaDeJornada(
                janela, conf, tipo.section(QLatin1Char(','), 0, 0), propria,
                [&aoAbrir](QWidget *aberta) {
                    QVERIFY(QTest::qWaitForWindowExposed(aberta));
                    aoAbrir = aberta->size();
                },
                // Longer than the column's title: the window grows to it.
                QStringLiteral("Feriados municipais de São José dos Campos e de Jacareí"));
            QVERIFY(jornada);
            QTRY_VERIFY(cargaConcluida(jornada));
            QCoreApplication::processEvents();
            const QSize crescida = jornada->size();
            QVERIFY2(crescida != aoAbrir, qPrintable(textoRetangulo(jornada->geometry())));
            informarMedida(jornada, QRect(jornada->geometry().topLeft(), aoAbrir));
            QCOMPARE(jornada->size(), crescida);
            verificarCentrada(jornada, janela);
            return;
        } else if (tipo == QLatin1String("report window")) {
            std::unique_ptr<frmRelatorio> relatorio(
                mostrarRelatorio(janela, conf, areaDisponivel().size() + QSize(300, 200)));
            QVERIFY(relatorio);
            QVERIFY(QTest::qWaitForWindowExposed(relatorio.get()));
            verificarCentrada(relatorio.get(), janela);
            return;
        } else {
            outra = std::make_unique<QDialog>(&janela);
            outra->resize(320, 200);
            if (tipo.contains(QLatin1String("least size")))
                outra->setMinimumSize(180, 140);
            // Given a size before its show that its form then outgrows (the login, given the
            // size it was saved with): its native window is made at the first.
            if (tipo.contains(QLatin1String("made with"))) {
                auto *forma = new QVBoxLayout(outra.get());
                auto *campo = new QWidget(outra.get());
                campo->setMinimumSize(440, 160);
                forma->addWidget(campo);
            }
            if (tipo == QLatin1String("tall dialog"))
                outra->setMinimumHeight(areaDisponivel().height() + 200);
        }
        outra->show();
        QVERIFY(QTest::qWaitForWindowExposed(outra.get()));
        // A window manager's report may come late, after whatever time one was thought to
        // take (the settings reopened at the corner in 2 of 6 runs).
        const bool tarde = tipo.endsWith(QLatin1String("late"));
        // The window manager's report of a place: the window system's event, as it comes.
        const auto informar = [&outra, tarde](const QPoint &lugar) {
            if (tarde)
                QTest::qWait(ATRASO_GERENCIADOR_MS);
            QSignalSpy movida(outra->windowHandle(), &QWindow::xChanged);
            outra->windowHandle()->setPosition(lugar);
            QTRY_VERIFY(!movida.isEmpty());
            QCoreApplication::processEvents();
        };
        // A window whose content grows once it is on the screen (a list filled, a row of
        // fields shown) grows about its centre, and its place before may be reported after.
        const QPoint antes = outra->geometry().topLeft();
        const QSize tamanhoAntes = outra->size();
        // Grown a little, it moves by less than a frame: its old place, reported, is still one
        // to put back (a generated reports' window 31 pixels off its centre).
        if (tipo.startsWith(QLatin1String("grown")))
            outra->resize(
                outra->size()
                + (tipo.contains(QLatin1String("a little")) ? QSize(70, 0) : QSize(160, 120)));
        // A window shown before its list came in, then shrunk to it (the holiday tables).
        if (tipo.startsWith(QLatin1String("made smaller")))
            outra->resize(outra->size() - QSize(120, 56));
        const QSize crescida = outra->size();
        // Or a border's width beside it (the generated reports 29 px right of their place in
        // one run in thirty).
        if (tipo.contains(QLatin1String("old place reported")))
            informar(antes
                     - (tipo.contains(QLatin1String("border off")) ? QPoint(4, 0) : QPoint()));
        // A window manager that framed the window at its first size reports that size after
        // the program's resize (openbox, when a table laid in over turns grows the window
        // after its first frames): at its new place, then perhaps at the corner, or at its
        // old place with its old size in one report.
        if (tipo.contains(QLatin1String("old size"))) {
            const bool eLugar = tipo.contains(QLatin1String("and place"));
            // Twice, as the window system's event and the window manager's own may carry it:
            // the generated reports left at their first size in one run in thirty.
            const int vezes = tipo.endsWith(QLatin1String("twice")) ? 2 : 1;
            for (int vez = 0; vez < vezes; ++vez) {
                informarMedida(outra.get(),
                               QRect(eLugar ? antes : outra->geometry().topLeft(), tamanhoAntes));
                QCOMPARE(outra->size(), crescida);
            }
        }
        // A window manager, busy, may report a window it has just framed at the least size its
        // hints allow, after the program's; the list that sizes the window may come in before
        // the report or after it.
        if (tipo.contains(QLatin1String("least size"))) {
            informarMedida(outra.get(), QRect(outra->geometry().topLeft(), outra->minimumSize()));
            if (tipo.contains(QLatin1String("list")))
                outra->resize(crescida);
        }
        // Or at the size its native window was made with, a size it never had on the screen
        // (the login 158 px right of its place in one run in thirty).
        if (tipo.contains(QLatin1String("made with"))) {
            QVERIFY(crescida.width() >= 440);
            informarMedida(outra.get(), QRect(outra->geometry().topLeft(), QSize(320, 200)));
        }
        // A window grown and shrunk again and again (a register's Edit and Cancel) stays where
        // it was.
        if (tipo.contains(QLatin1String("shrunk"))) {
            const QPoint lugarCrescida = outra->geometry().topLeft();
            for (int vez = 0; vez < 10; ++vez) {
                outra->resize(outra->size() - QSize(160, 120));
                QCOMPARE(outra->geometry().topLeft(), antes);
                outra->resize(outra->size() + QSize(160, 120));
                QCOMPARE(outra->geometry().topLeft(), lugarCrescida);
            }
        }
        // A window manager framing the new window may report for a moment the corner it was
        // created at: the window goes back to its place.
        // A dialog shown again (the settings reopened) is framed again, and may be reported at
        // the corner again.
        if (tipo.contains(QLatin1String("reported at the corner")))
            informar(areaDisponivel().topLeft());
        if (tipo.startsWith(QLatin1String("reopened"))) {
            verificarCentrada(outra.get(), janela);
            outra->hide();
            outra->show();
            QVERIFY(QTest::qWaitForWindowExposed(outra.get()));
            informar(areaDisponivel().topLeft());
        }
        verificarCentrada(outra.get(), janela);
        QCOMPARE(outra->size(), crescida);
    }

    // Once the window manager has drawn a frame, the windows it has not framed yet are placed
    // by it, not by a guessed title bar: over their reference's middle, and one as tall as the
    // guess let it be within the screen.
    void colocadasPelaMolduraVista()
    {
        // openbox's: a title bar lower than the guess, and a taller foot.
        const QMargins vista(1, 21, 1, 6);
        LimitadorJanelas::lembrarMoldura(vista);
        const auto esquecer = qScopeGuard([] { LimitadorJanelas::lembrarMoldura(QMargins()); });
        DialogoSobreAJanela aberta;
        const frmMain &janela = aberta.janela;
        aberta.janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&aberta.janela));
        QDialog &dialogo = aberta.dialogo;
        dialogo.resize(320, 200);
        QDialog alto(&aberta.janela);
        alto.setMinimumHeight(areaDisponivel().height() - 36);
        for (QDialog *aberto : {&dialogo, &alto}) {
            aberto->show();
            QVERIFY(QTest::qWaitForWindowExposed(aberto));
            const QRect externa = aberto->geometry().marginsAdded(vista);
            QVERIFY2(areaDisponivel().contains(externa), qPrintable(textoRetangulo(externa)));
            const QPoint distancia = externa.center() - janela.frameGeometry().center();
            QVERIFY2(qAbs(distancia.x()) <= 1 && qAbs(distancia.y()) <= 1,
                     qPrintable(textoRetangulo(externa) + QStringLiteral(" over ")
                                + textoRetangulo(janela.frameGeometry())));
        }
    }

    // A window manager that keeps reporting a window's old place has it there in the end: the
    // window goes back a few times, not for ever.
    void gerenciadorQueInsisteVence()
    {
        DialogoSobreAJanela aberta;
        aberta.janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&aberta.janela));
        QDialog &dialogo = aberta.dialogo;
        dialogo.resize(320, 200);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        const QPoint antes = dialogo.geometry().topLeft();
        dialogo.resize(dialogo.size() + QSize(160, 120));
        const QPoint lugar = dialogo.geometry().topLeft();
        QVERIFY(lugar != antes);
        int devolvida = 0;
        for (int vez = 0; vez < 10 && dialogo.geometry().topLeft() != antes; ++vez) {
            QSignalSpy movida(dialogo.windowHandle(), &QWindow::xChanged);
            dialogo.windowHandle()->setPosition(antes);
            QTRY_VERIFY(!movida.isEmpty());
            QCoreApplication::processEvents();
            if (dialogo.geometry().topLeft() == lugar)
                ++devolvida;
        }
        QCOMPARE(dialogo.geometry().topLeft(), antes);
        QVERIFY2(devolvida >= 2 && devolvida < 10, qPrintable(QString::number(devolvida)));
    }

    void loginSobreAJanelaMaximizadaDepois_data()
    {
        QTest::addColumn<bool>("movidoPeloOperador");
        QTest::newRow("onde o programa o pôs") << false;
        QTest::newRow("movido pelo operador") << true;
    }

    // The login opens over the main window before the window manager maximizes it, whenever
    // that comes: it goes over the maximized window's middle, and opens there again after a
    // logoff. A login the operator moved keeps the operator's place.
    void loginSobreAJanelaMaximizadaDepois()
    {
        QFETCH(bool, movidoPeloOperador);
        // A desktop's font: the dialog is narrower than the screen, and its place shows.
        const FonteDoDesktop fonte;
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        janela.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // Not yet maximized: the window manager shows it first at the screen's corner, smaller.
        const QRect area = areaDisponivel();
        const QRect normal(area.topLeft() + QPoint(10, 40), area.size() * 2 / 3);
        QSignalSpy colocada(janela.windowHandle(), &QWindow::widthChanged);
        janela.windowHandle()->setGeometry(normal);
        QTRY_VERIFY(!colocada.isEmpty());
        QCoreApplication::processEvents();
        // Far enough from the screen's middle for a place over the wrong one to show.
        QVERIFY2((janela.frameGeometry().center() - area.center()).manhattanLength() > 100,
                 qPrintable(textoRetangulo(janela.frameGeometry())));
        auto *login = janela.findChild<frmLogin *>();
        QVERIFY(login);
        login->show();
        QVERIFY(QTest::qWaitForWindowExposed(login));
        verificarCentrada(login, janela);
        QPoint doOperador;
        if (movidoPeloOperador) {
            doOperador = login->geometry().topLeft() + QPoint(150, 150);
            login->windowHandle()->setPosition(doOperador);
            QTRY_COMPARE(login->geometry().topLeft(), doOperador);
        }
        // The window manager maximizes the main window, late.
        QTest::qWait(ATRASO_GERENCIADOR_MS);
        QSignalSpy redimensionada(janela.windowHandle(), &QWindow::widthChanged);
        janela.windowHandle()->setGeometry(area);
        QTRY_VERIFY(!redimensionada.isEmpty());
        QCoreApplication::processEvents();
        if (movidoPeloOperador) {
            QCOMPARE(login->geometry().topLeft(), doOperador);
            return;
        }
        verificarCentrada(login, janela);
        // Logged off, the login opens again over the middle.
        login->hide();
        login->show();
        QVERIFY(QTest::qWaitForWindowExposed(login));
        verificarCentrada(login, janela);
    }

    // The login opens before the main window shows: over the middle of the screen, whatever
    // size its form gives it.
    void loginCentradoNaTela()
    {
        // A desktop's font, smaller than the offscreen screen's: the dialog is narrower than
        // the screen, as on a desktop, and its place shows.
        const FonteDoDesktop fonte;
        cliConf conf;
        // As the main window installs it before it builds the dialog.
        LimitadorJanelas limitador;
        qApp->installEventFilter(&limitador);
        QWidget principal;
        frmLogin login(&principal, &conf);
        login.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login));
        const QRect moldura = login.frameGeometry();
        QVERIFY2(moldura.width() < areaDisponivel().width() * 9 / 10,
                 qPrintable(textoRetangulo(moldura)));
        const QPoint distancia = moldura.center() - areaDisponivel().center();
        QVERIFY2(qAbs(distancia.x()) <= 20 && qAbs(distancia.y()) <= 50,
                 qPrintable(textoRetangulo(moldura)));
    }

    // The login's progress stays in view under the boxes that open over the main window.
    void progressoVisivelSobAsCaixas()
    {
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        frmProgresso progresso(&janela, &conf);
        progresso.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progresso));
        QMessageBox saudacao(QMessageBox::Information, QStringLiteral("Aviso"),
                             QStringLiteral("Bem-vindo ao servidor"), QMessageBox::Ok, &janela);
        saudacao.show();
        QVERIFY(QTest::qWaitForWindowExposed(&saudacao));
        QVERIFY(areaDisponivel().contains(progresso.frameGeometry()));
        QVERIFY(janela.frameGeometry().contains(progresso.frameGeometry().center()));
        QVERIFY2(!saudacao.frameGeometry().intersects(progresso.frameGeometry()),
                 qPrintable(textoRetangulo(saudacao.frameGeometry()) + QStringLiteral(" and ")
                            + textoRetangulo(progresso.frameGeometry())));
    }

    // The vehicle window, whose form is taller than a laptop's screen, and the positions
    // report open within the screen (the offscreen one, 800x600, is smaller than 1280x800).
    void veiculoERelatorioCabem()
    {
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        const QList<QWidget *> janelas{janela.findChild<frmVeiculo *>(),
                                       janela.findChild<frmRelatorioPosicoes *>()};
        for (QWidget *outra : janelas) {
            QVERIFY(outra);
            outra->show();
            QVERIFY(QTest::qWaitForWindowExposed(outra));
            QVERIFY2(areaDisponivel().contains(outra->frameGeometry()),
                     qPrintable(QStringLiteral("%1 %2x%3")
                                    .arg(outra->metaObject()->className())
                                    .arg(outra->width())
                                    .arg(outra->height())));
            outra->close();
        }
    }

    // The positions report the server accepted has its rows, and the size they ask for, when
    // it shows: a window manager framing a window just shown may report its first size after
    // the program's resize and keep it (a 1024-pixel desktop showed the report 284 pixels wide
    // at its corner, where its columns asked for the screen's width).
    void relatorioPosicoesDimensionadoAntesDeAbrir()
    {
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        conf.insRelatorioPosicoes(QStringLiteral("02-01-2026 03:04:05"), 80, 1, 0, 12, -25.5,
                                  -49.25, QStringLiteral("PR"), QStringLiteral("Curitiba"),
                                  QStringLiteral("Rua XV"), QStringLiteral("Centro"), 10, 1, 0, 1,
                                  0, QStringLiteral("Base"), 0, QStringLiteral("21"),
                                  QStringLiteral("22"), QStringLiteral("12.5"), QStringLiteral("1"),
                                  QStringLiteral("23"));
        auto *relatorio = janela.findChild<frmRelatorioPosicoes *>();
        QVERIFY(relatorio);
        struct AoMostrar : QObject
        {
            frmRelatorioPosicoes *alvo;
            int linhas = -1;
            explicit AoMostrar(frmRelatorioPosicoes *a)
                : alvo(a)
            {
                a->installEventFilter(this);
            }
            bool eventFilter(QObject *objeto, QEvent *evento) override
            {
                if (objeto == alvo && evento->type() == QEvent::Show && linhas < 0)
                    linhas = alvo->relatorio() ? alvo->relatorio()->rowCount() : 0;
                return false;
            }
        } aoMostrar(relatorio);
        QVERIFY(QMetaObject::invokeMethod(&janela, "comandoAceito",
                                          Q_ARG(uint16_t, Comando::RelatorioPosicoes),
                                          Q_ARG(uint16_t, 1)));
        QVERIFY(QTest::qWaitForWindowExposed(relatorio));
        QCOMPARE(aoMostrar.linhas, 1);
        relatorio->close();
    }

    void textosInteiros_data()
    {
        linhasIdiomaECaso({"reference point", "QZT area", "driver", "driver, Argentina",
                           "vehicle alerts", "vehicle icon", "login detail",
                           "login detail, commands"});
    }

    // Windows as the operator first sees them, with the longest values their fields take and
    // the demo's texts, in the three languages: no field, button, label, group box title or
    // tree column shows its text cut, and no drop-down a text it does not show whole in its
    // list and in its tip (a second's "41.84" read "41.8", "Inativar Motorista" lost its last
    // letter in a box placed by hand, the vehicle's alerts read "Teste de pânico A…", the
    // Spanish "Número de doc.:" in the CPF's box lost its colon to a label 120 pixels wide, and
    // the branch box read "Sucursal Campinas (Mudança" without a tip).
    void textosInteiros()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, caso);
        QStringList cortados;
        {
            SessaoNoIdioma sessao(idioma);
            cliConf &conf = sessao.conf;
            SemLogin semLogin;
            // With the program's window fitting: a window opens at least as wide as its
            // content, within the screen.
            frmMain principal(&conf, qApp);
            ocorrenciasDaDemo(conf, idioma);
            std::unique_ptr<QWidget> propria;
            stMotorista motorista;
            QWidget *janela = janelaComTextos(principal, conf, caso, propria, motorista);
            QVERIFY2(janela, qPrintable(caso));
            janela->show();
            QVERIFY(QTest::qWaitForWindowExposed(janela));
            QCoreApplication::processEvents();
            cortados = textosCortados(janela);
            janela->hide();
        }
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
    }

    void formulariosSemRolar_data()
    {
        linhasIdiomaECaso({"driver", "driving-time schedule", "login detail"});
    }

    // On a 1024x768 desktop, in the font of an X desktop without a desktop environment's theme,
    // the driver form with the CPF and the longest branch, the monthly driving-time schedule and
    // a login's editor lay their content out within the available area in the three languages,
    // without a scroll bar: no title or label ends behind one (the schedule's report tab laid
    // its optional columns out in a grid of five columns, 1,251 pixels in Spanish and 1,076 in
    // Portuguese, and its three rows of boxes each as long as its own boxes 1,062 in Spanish;
    // "Información opcional", the box of the driver's CPF, stood past the right edge; the
    // login's three columns of permissions took 1,233 pixels in Spanish, 1,082 in Portuguese).
    void formulariosSemRolar()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, caso);
        const FonteDoDesktop fonte;
        QSize precisa;
        QSize cabe;
        {
            SessaoNoIdioma sessao(idioma);
            cliConf &conf = sessao.conf;
            SemLogin semLogin;
            frmMain principal(&conf, qApp);
            std::unique_ptr<QWidget> propria;
            stMotorista motorista;
            stRotinaAgendada rotina;
            QList<stRotinaAgendada> rotinas;
            QWidget *janela = caso == QLatin1String("driving-time schedule")
                                  ? new frmEditarRotinaTD(&principal, &conf, &rotina, &rotinas)
                                  : janelaComTextos(principal, conf, caso, propria, motorista);
            QVERIFY(janela);
            precisa = janela->minimumSizeHint().expandedTo(janela->minimumSize());
            cabe = QRect(0, 24, 1024, 744).marginsRemoved(LimitadorJanelas::moldura(janela)).size();
        }
        QVERIFY2(precisa.width() <= cabe.width() && precisa.height() <= cabe.height(),
                 qPrintable(QStringLiteral("needs %1x%2 of %3x%4")
                                .arg(precisa.width())
                                .arg(precisa.height())
                                .arg(cabe.width())
                                .arg(cabe.height())));
    }

    void janelasDoTamanhoDoConteudo_data()
    {
        linhasIdiomaECaso({"holiday tables", "holiday table, rows before the show",
                           "holiday table, rows after the show", "monthly schedule"});
    }

    // The journey windows whose form gave no size of their own (Designer's 640x480, a table
    // of one short column in a window mostly blank) open at the size their content asks
    // for, within the screen: their tables whole, and the window no larger than its layout
    // needs to show them.
    void janelasDoTamanhoDoConteudo()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, caso);
        QStringList falhas;
        {
            SessaoNoIdioma sessao(idioma);
            cliConf &conf = sessao.conf;
            SemLogin semLogin;
            frmMain principal(&conf, qApp);
            std::unique_ptr<QWidget> propria;
            QWidget *janela = janelaDeJornada(principal, conf, caso, propria);
            QVERIFY2(janela, qPrintable(caso));
            QVERIFY(QTest::qWaitForWindowExposed(janela));
            // Judged on the whole list: the rows come in over turns.
            QTRY_VERIFY(cargaConcluida(janela));
            QCoreApplication::processEvents();
            const QList<QTableView *> tabelas = janela->findChildren<QTableView *>();
            QVERIFY(!tabelas.isEmpty());
            // What its layout asks for with each table showing its columns and rows whole.
            QList<QSize> minimos;
            for (QTableView *tabela : tabelas) {
                minimos.append(tabela->minimumSize());
                tabela->setMinimumSize(
                    tamanhoTabela::conteudo(tabela, tamanhoTabela::areaDaJanela(janela)));
            }
            // Read before the layouts heard of the tables' sizes, the hint of a window shown
            // before its rows came is the one it had empty.
            tamanhoTabela::refazerDicas(janela, tabelas);
            const QSize pedido = janela->sizeHint().boundedTo(tamanhoTabela::areaDaJanela(janela));
            for (int i = 0; i < tabelas.size(); ++i)
                tabelas.at(i)->setMinimumSize(minimos.at(i));
            tamanhoTabela::refazerDicas(janela, tabelas);
            // Rounding between the layout's figures and the window's, and what its layout
            // asked for before the rows came (the title over the table, the empty columns'
            // titles): a sixteenth of the area, far below a form's default.
            const QSize folga = tamanhoTabela::areaDaJanela(janela) / 16;
            if (janela->width() > pedido.width() + folga.width()
                || janela->height() > pedido.height() + folga.height())
                falhas << QStringLiteral("%1x%2 where its content asks for %3x%4")
                              .arg(janela->width())
                              .arg(janela->height())
                              .arg(pedido.width())
                              .arg(pedido.height());
            falhas << tabelasCortadas(janela);
            if (!areaDisponivel().contains(janela->frameGeometry()))
                falhas << textoRetangulo(janela->frameGeometry());
            janela->hide();
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    }

    // Docks saved at 20 pixels come back wide enough for their titles.
    void docasEspremidasVoltamLegiveis()
    {
        {
            SemLogin semLogin;
            cliConf conf;
            frmMain janela(&conf, qApp);
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            QList<QDockWidget *> docas;
            QList<int> larguras;
            for (const char *nome : DOCAS) {
                docas.append(janela.findChild<QDockWidget *>(QLatin1String(nome)));
                larguras.append(20);
            }
            janela.resizeDocks(docas, larguras, Qt::Horizontal);
            janela.slotWriteSettings();
        }
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        for (const char *nome : DOCAS) {
            auto *doca = janela.findChild<QDockWidget *>(QLatin1String(nome));
            QVERIFY(doca);
            const int titulo = doca->fontMetrics().horizontalAdvance(doca->windowTitle());
            QVERIFY2(doca->width() > titulo, nome);
        }
    }

    // In the offscreen screen's font, a third larger than a desktop's, the bottom row has no
    // room for the column chooser's longest names beside the summaries and the map even on a
    // 1280-pixel desktop (filaDeBaixoParaOQueSeVigia() for a desktop's font): each name the
    // chooser cannot show whole is elided, the whole name in its tool tip, and none is cut at
    // the edge of its view.
    void colunasMostramOsNomes_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("largura");
        for (const char *idioma : {"pt_BR", "es_AR", "en_GB"}) {
            for (const int largura : {1280, 1024})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(idioma)).arg(largura)))
                    << QString::fromLatin1(idioma) << largura;
        }
    }

    void colunasMostramOsNomes()
    {
        QFETCH(QString, idioma);
        QFETCH(int, largura);
        QStringList ilegiveis;
        {
            SessaoNoIdioma sessao(idioma);
            cliConf &conf = sessao.conf;
            SemLogin semLogin;
            // Without the program's window fitting, which keeps a window within the offscreen
            // screen (800 pixels): the main window as wide as the desktop of the row.
            frmMain janela(&conf, nullptr);
            janela.showNormal();
            janela.resize(largura, 744);
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            // The first layout, as the window's first show on such a desktop makes it.
            QVERIFY(QMetaObject::invokeMethod(&janela, "alturaInicialDocas"));
            QVERIFY(!janela.findChildren<sCheckColuna *>().isEmpty());
            QCoreApplication::processEvents();
            ilegiveis = nomesIlegiveis(janela, false);
        }
        QVERIFY2(ilegiveis.isEmpty(), qPrintable(ilegiveis.join(QStringLiteral(", "))));
    }

    void filaDeBaixoParaOQueSeVigia_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QSize>("tela");
        for (const char *idioma : {"pt_BR", "es_AR", "en_GB"})
            for (const QSize &tela : {QSize(1024, 768), QSize(1280, 800)})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3")
                                             .arg(QLatin1String(idioma))
                                             .arg(tela.width())
                                             .arg(tela.height())))
                    << QString::fromLatin1(idioma) << tela;
    }

    // Without a saved layout the bottom row gives its room first to what the operator watches:
    // the alert summary reads the demo's entries whole, or all but their last letters, each
    // with its count in view (a Spanish rule at 1024 pixels hid it past the view), and the
    // map keeps the largest share; the column chooser, a setting, gives way, each name it no
    // longer shows whole elided with the whole name in its tool tip, and keeps its names whole
    // where the row has room. On a 1024x768 desktop in Spanish the chooser kept its longest
    // name whole and the alerts their title's width ("Alarma: Puertas EN EST"); in Portuguese
    // the map had a third of the row.
    void filaDeBaixoParaOQueSeVigia()
    {
        QFETCH(QString, idioma);
        QFETCH(QSize, tela);
        const FonteDoDesktop fonte;
        QStringList falhas;
        QString medidas;
        {
            SessaoNoIdioma sessao(idioma);
            cliConf &conf = sessao.conf;
            SemLogin semLogin;
            frmMain janela(&conf, nullptr);
            ocorrenciasDaDemo(conf, idioma);
            janela.reconstruirResumoOcorrencias();
            QVERIFY(primeiroLeiaute(janela, tela));
            const auto *mapa = janela.findChild<QDockWidget *>(QStringLiteral("dockMapa"));
            QVERIFY(mapa);
            int fila = 0;
            for (const char *nome : {"dockColunas", "dockMapa", "dockAlertas", "dockMensagens"}) {
                const auto *doca = janela.findChild<QDockWidget *>(QLatin1String(nome));
                QVERIFY(doca);
                medidas += QStringLiteral("%1 %2, ").arg(QLatin1String(nome)).arg(doca->width());
                fila += doca->width();
                if (doca->width() > mapa->width())
                    falhas << QStringLiteral("%1 wider than the map").arg(QLatin1String(nome));
            }
            // As much as it kept in Spanish, the longest language, with the chooser's names
            // whole.
            if (mapa->width() * 100 < fila * 38)
                falhas << QStringLiteral("map %1 of a row of %2").arg(mapa->width()).arg(fila);
            const auto *alertas = janela.findChild<QDockWidget *>(QStringLiteral("dockAlertas"));
            const auto *lista = alertas->findChild<QListWidget *>();
            QVERIFY(lista);
            QCOMPARE(lista->count(), 5);
            int inteiras = 0;
            for (int i = 0; i < lista->count(); ++i) {
                const int largura = larguraEntrada(lista, lista->item(i));
                const int vista = lista->viewport()->width();
                inteiras += largura <= vista ? 1 : 0;
                // The count the operator acts on stays in view, whatever gives way.
                const QString texto = lista->item(i)->text();
                const QString contagem = texto.mid(texto.lastIndexOf(QLatin1Char(' ')));
                if (!textoMostrado(lista, i).endsWith(contagem))
                    falhas << QStringLiteral("%1 shows \"%2\"").arg(texto, textoMostrado(lista, i));
                if (vista * 10 < largura * 9)
                    falhas << QStringLiteral("%1 (%2 px of %3)")
                                  .arg(lista->item(i)->text())
                                  .arg(vista)
                                  .arg(largura);
            }
            medidas += QStringLiteral("%1 of %2 alerts whole").arg(inteiras).arg(lista->count());
            falhas << nomesIlegiveis(janela, tela.width() >= 1280);
        }
        QVERIFY2(falhas.isEmpty(),
                 qPrintable(medidas + QLatin1Char('\n') + falhas.join(QLatin1Char('\n'))));
    }

    void mapaLegivelComOitoLinhasNaGrade_data()
    {
        QTest::addColumn<QSize>("tela");
        QTest::addColumn<int>("pontos");   // the font's size; 0 for the offscreen screen's own
        QTest::addColumn<QSize>("figura"); // the least picture expected
        // Qt's font on an X desktop without a desktop environment's theme, the screenshots'.
        QTest::newRow("1280x800") << QSize(1280, 800) << 9 << QSize(480, 290);
        QTest::newRow("1024x768") << QSize(1024, 768) << 9 << QSize(330, 235);
        // The offscreen screen's font, a third larger: the grid's rows come first.
        QTest::newRow("1280x800 large font") << QSize(1280, 800) << 0 << QSize(440, 235);
        QTest::newRow("1024x768 large font") << QSize(1024, 768) << 0 << QSize(260, 180);
    }

    // Without a saved layout, the grid above the docks shows eight rows and the docked map's
    // picture takes the rest of the height and the largest share of the width (a 1280x800
    // desktop left it 439 x 259 pixels, 412 x 212 in the large font: the grid's margins, the
    // map's tool bar and status line took height, and the column chooser's excess width).
    void mapaLegivelComOitoLinhasNaGrade()
    {
        QFETCH(QSize, tela);
        QFETCH(int, pontos);
        QFETCH(QSize, figura);
        // The other tests keep the application's font, whatever this row's end.
        const FonteRestaurada fonte;
        if (pontos > 0)
            QApplication::setFont(QFont(QStringLiteral("Sans Serif"), pontos));
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, nullptr);
        QVERIFY(primeiroLeiaute(janela, tela));
        const sMapa *mapa = janela.findChild<sMapa *>();
        const tabelaMonitor *grade = janela.findChild<tabelaMonitor *>();
        QVERIFY(mapa && grade);
        const QSize vista = mapa->view()->size();
        const int linhas
            = grade->viewport()->height() / grade->verticalHeader()->defaultSectionSize();
        const QString medidas = QStringLiteral("picture %1 x %2, %3 grid rows")
                                    .arg(vista.width())
                                    .arg(vista.height())
                                    .arg(linhas);
        QVERIFY2(linhas >= 8, qPrintable(medidas));
        QVERIFY2(vista.width() >= figura.width() && vista.height() >= figura.height(),
                 qPrintable(medidas));
    }

    void avisosDoMapaInteiros_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("aviso");
        // What the map says of a drawing's save, the longest of its status line's messages.
        const char *const avisos[] = {
            QT_TRANSLATE_NOOP("sMapa", "O servidor recusou o salvamento (%1): o desenho continua "
                                       "no mapa para ser corrigido e salvo de novo."),
            QT_TRANSLATE_NOOP("sMapa",
                              "O servidor respondeu sem gravar: o desenho continua no mapa "
                              "para ser salvo de novo."),
            QT_TRANSLATE_NOOP("sMapa",
                              "A conexão caiu antes da resposta: a sessão termina e leva o "
                              "desenho. No próximo login, confira no cadastro se o "
                              "servidor o gravou."),
            QT_TRANSLATE_NOOP("sMapa", "O servidor não respondeu a tempo: o desenho fica no mapa. "
                                       "Antes de salvar de novo, confira no cadastro se o servidor "
                                       "o gravou."),
        };
        for (const char *idioma : {"pt_BR", "es_AR", "en_GB"})
            for (int i = 0; i < int(std::size(avisos)); ++i)
                QTest::addRow("%s %d", idioma, i)
                    << QString::fromLatin1(idioma) << QString::fromUtf8(avisos[i]);
    }

    // On a 1024x768 desktop, in the font of an X desktop without a desktop environment's theme,
    // the docked map's status line shows what became of a drawing's save whole, on as many
    // lines as it needs, and in its tip ("...o desenho conti" was all a line showed of it).
    void avisosDoMapaInteiros()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, aviso);
        const FonteDoDesktop fonte;
        QString medidas;
        bool inteiro = false;
        QString dica;
        QString texto;
        {
            SessaoNoIdioma sessao(idioma);
            SemLogin semLogin;
            frmMain janela(&sessao.conf, nullptr);
            QVERIFY(primeiroLeiaute(janela, QSize(1024, 768)));
            auto *mapa = janela.findChild<sMapa *>();
            QVERIFY(mapa);
            texto = QCoreApplication::translate("sMapa", qPrintable(aviso));
            if (texto.contains(QLatin1String("%1")))
                texto = texto.arg(QStringLiteral("Nome já utilizado"));
            mapa->mostrarMensagem(texto, 0);
            auto *rotulo = mapa->findChild<QLabel *>(QStringLiteral("rotuloMensagem"));
            QVERIFY(rotulo);
            QTRY_VERIFY(rotulo->isVisible() && rotulo->text() == texto);
            const auto caber = [rotulo] {
                return rotulo->heightForWidth(rotulo->contentsRect().width())
                       <= rotulo->contentsRect().height();
            };
            inteiro = QTest::qWaitFor(caber);
            medidas = QStringLiteral("%1x%2 px, %3 needed")
                          .arg(rotulo->width())
                          .arg(rotulo->height())
                          .arg(rotulo->heightForWidth(rotulo->contentsRect().width()));
            QTextDocument documento;
            documento.setHtml(rotulo->toolTip());
            dica = documento.toPlainText();
        }
        QVERIFY2(inteiro, qPrintable(medidas + QStringLiteral(": ") + texto));
        QCOMPARE(dica, texto);
    }

    // Without a saved layout the grid, not the map, takes most of the height.
    void gradeComAMaiorParteDaAltura()
    {
        SemLogin semLogin;
        cliConf conf;
        frmMain janela(&conf, qApp);
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        auto *mapa = janela.findChild<QDockWidget *>(QStringLiteral("dockMapa"));
        QTRY_VERIFY2(janela.centralWidget()->height() > mapa->height(),
                     qPrintable(QStringLiteral("grid %1, map %2")
                                    .arg(janela.centralWidget()->height())
                                    .arg(mapa->height())));
    }
};

VELTO_REGISTRAR_TESTE(TesteTelaPequena)

namespace {

// Where the menu opened, when it runs past the available area or lies over the rectangle it
// must leave free (its title in the menu bar); empty when it does neither.
QString foraDoLugar(const QMenu *menu, const QRect &livre)
{
    const QRect aberto = menu->geometry();
    if (areaDisponivel().contains(aberto) && !aberto.intersects(livre))
        return QString();
    return QStringLiteral("\"%1\" %2 within %3")
        .arg(menu->title(), textoRetangulo(aberto), textoRetangulo(areaDisponivel()));
}

// Opens each sub-menu of 'menu' as the pointer's rest on its entry does, checks where it
// opened and does the same within it; the menus checked are counted in 'abertos'.
void conferirSubmenus(QMenu *menu, QStringList &fora, int &abertos)
{
    for (QAction *acao : menu->actions()) {
        QMenu *submenu = acao->menu();
        if (!submenu || !acao->isVisible() || !acao->isEnabled() || submenu->isEmpty())
            continue;
        menu->setActiveAction(acao);
        if (!QTest::qWaitFor([submenu] { return submenu->isVisible(); }, ESPERA_MS)) {
            fora << QStringLiteral("\"%1\" did not open").arg(submenu->title());
            continue;
        }
        ++abertos;
        const QString lugar = foraDoLugar(submenu, QRect());
        if (!lugar.isEmpty())
            fora << lugar;
        conferirSubmenus(submenu, fora, abertos);
        submenu->hide();
    }
}

} // namespace

// The menus of a session of the whole demo fleet, in each language, opened as the operator
// opens them on the tests' screen, which is smaller than the 1024x768 desktops the program
// serves: each within the screen, and none over its own title in the menu bar (a menu of every
// register at once ran two columns wide past the screen's edge, over the menu bar).
class TesteMenusNaTela : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every equipment line's registers in the menu.
        QVERIFY(iniciarDemoDeTodasAsLinhas(m_pasta, m_servidor));
    }

    void menusCabemNaTela_data() { linhasDeIdioma(); }

    void menusCabemNaTela()
    {
        QFETCH(QString, idioma);
        const IdiomaDoTeste traducao(idioma);
        DemoLogada demo(m_servidor, m_operador);
        QVERIFY(demo.logada());
        frmMain &janela = demo.janela();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));

        QMenuBar *barra = janela.menuBar();
        QStringList fora;
        int abertos = 0;
        for (QAction *titulo : barra->actions()) {
            QMenu *menu = titulo->menu();
            if (!menu || menu->isEmpty())
                continue;
            // As a click on its title opens it.
            barra->setActiveAction(titulo);
            QTRY_VERIFY2_WITH_TIMEOUT(menu->isVisible(), qPrintable(menu->title()), ESPERA_MS);
            ++abertos;
            const QRect noTitulo = barra->actionGeometry(titulo);
            const QString lugar
                = foraDoLugar(menu, QRect(barra->mapToGlobal(noTitulo.topLeft()), noTitulo.size()));
            if (!lugar.isEmpty())
                fora << lugar;
            conferirSubmenus(menu, fora, abertos);
            menu->hide();
        }
        // The registers menu, its sub-menus and the other menus of the bar.
        QVERIFY2(abertos >= 10, qPrintable(QString::number(abertos)));
        // One line each: QTest cuts a long message short.
        for (const QString &lugar : qAsConst(fora))
            qWarning().noquote() << lugar;
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QStringLiteral("; "))));
    }

private:
    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    operadorLogin m_operador;
};

VELTO_REGISTRAR_TESTE(TesteMenusNaTela)

} // namespace tst_telapequena

#include "tst_telapequena.moc"
