#include "alertas/sframeeventoitemabstract.h"
#include "comum/comando.h"
#include "comum/nomesacoes.h"
#include "dados/dadosocorrencia.h"
#include "principal/frmmain.h"
#include "principal/operadorlogin.h"
#include "principal/servidordemo.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "suporte/idiomasteste.h"
#include "suporte/respondedordialogos.h"
#include "suporte/textoscortados.h"
#include "veiculo/frmveiculo.h"
#include "veiculo/sframeevento.h"
#include "widgets/larguratexto.h"
#include "widgets/limitadorjanelas.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Twice the demo's equipment lines: every line's register has vehicles with and without a rule.
constexpr int VEICULOS = 24;
// The fleet scripts/executar.sh starts, whose vehicles belong to two clients.
constexpr int FROTA_DEMO = 50;

// Entries of the register menu that keep no list: the password change, the time-clock
// maintenance filter, the area-drawing page, the file uploads and the spoken route guide
// (which lists what a vehicle chosen in it holds).
const QSet<QString> SEM_LISTA{
    QLatin1String(NomeAcao::AlterarSenha),       QLatin1String(NomeAcao::ManutencaoPonto),
    QLatin1String(NomeAcao::DesenharAreaOnline), QLatin1String(NomeAcao::UploadPontosReferencia),
    QLatin1String(NomeAcao::SequenciaMacroKb70), QLatin1String(NomeAcao::RotogramaFalado)};

QRect areaDisponivel()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QList<QAction *> acoesDoMenu(const QMenu *menu)
{
    QList<QAction *> acoes;
    for (QAction *acao : menu->actions()) {
        if (acao->menu())
            acoes += acoesDoMenu(acao->menu());
        else if (!acao->isSeparator() && !acao->objectName().isEmpty())
            acoes.append(acao);
    }
    return acoes;
}

// The rows of the fullest list of a window; a window of fields alone (the group-name
// registers) counts its filled fields.
int linhas(const QWidget *janela)
{
    const QList<QAbstractItemView *> vistas = janela->findChildren<QAbstractItemView *>();
    int maior = 0;
    for (const QAbstractItemView *vista : vistas) {
        if (vista->model() && vista->isVisibleTo(janela))
            maior = qMax(maior, vista->model()->rowCount());
    }
    if (vistas.isEmpty()) {
        for (const QLineEdit *campo : janela->findChildren<QLineEdit *>())
            maior += campo->text().isEmpty() ? 0 : 1;
    }
    return maior;
}

// An alert register with its first rule chosen: the vehicles of its line without that rule
// (the first rule of every line is bound to one vehicle only); -1 for other windows.
int veiculosSemOAlerta(QWidget *janela)
{
    auto *regras = janela->findChild<QListWidget *>(QStringLiteral("lstwEventos"));
    auto *fora = janela->findChild<QListWidget *>(QStringLiteral("lstwVeiculosFora"));
    if (!regras || !fora || regras->count() == 0)
        return -1;
    regras->setCurrentRow(0);
    return fora->count();
}

// The texts a window shows cut once what it was filled with arrived and its layout settled.
QStringList cortesAssentados(const QWidget *janela)
{
    (void)QTest::qWaitFor([janela] { return textosCortados(janela).isEmpty(); }, ESPERA_MS);
    return textosCortados(janela);
}

// The vehicle, point and area lists of a register that show fewer rows than a register's list
// keeps: each as "name: rows".
QStringList listasApertadas(const QWidget *janela)
{
    static const QSet<QString> nomes{
        QStringLiteral("lstwVeiculosFora"), QStringLiteral("lstwVeiculosDentro"),
        QStringLiteral("lstwVeicNaoPerm"),  QStringLiteral("lstwVeicPerm"),
        QStringLiteral("lstFora"),          QStringLiteral("lstDentro"),
        QStringLiteral("lstwAreaQztFora"),  QStringLiteral("lstwAreaQztDentro")};
    QStringList apertadas;
    for (const QListWidget *lista : janela->findChildren<QListWidget *>()) {
        if (!nomes.contains(lista->objectName()) || !lista->isVisibleTo(janela))
            continue;
        const int linha
            = lista->count() > 0 ? lista->sizeHintForRow(0) : lista->fontMetrics().height();
        const int linhas = lista->viewport()->height() / qMax(linha, 1);
        if (linhas < larguraTexto::LINHAS_VISIVEIS)
            apertadas << QStringLiteral("%1: %2 rows").arg(lista->objectName()).arg(linhas);
    }
    return apertadas;
}

// The lists of a register that scroll sideways to show their entries, once its layout settled:
// each as "name: pixels hidden".
QStringList listasQueRolamDeLado(const QWidget *janela)
{
    const auto rolam = [janela] {
        QStringList nomes;
        for (const QListWidget *lista : janela->findChildren<QListWidget *>()) {
            const QScrollBar *barra = lista->horizontalScrollBar();
            if (lista->isVisibleTo(janela) && barra->isVisibleTo(janela))
                nomes << QStringLiteral("%1: %2 px").arg(lista->objectName()).arg(barra->maximum());
        }
        return nomes;
    };
    (void)QTest::qWaitFor([&rolam] { return rolam().isEmpty(); }, ESPERA_MS);
    return rolam();
}

// Where a window opened when it is not over the middle of 'sobre' as far as the screen lets
// it; empty when it is.
QString foraDoCentro(const QWidget *janela, const QWidget *sobre)
{
    const QRect moldura = janela->frameGeometry();
    QRect esperada = moldura;
    esperada.moveCenter(sobre->frameGeometry().center());
    esperada = LimitadorJanelas::caber(esperada, areaDisponivel());
    const QPoint distancia = moldura.center() - esperada.center();
    // The title bar counted above a window before its frame is drawn.
    if (qAbs(distancia.x()) <= 20 && qAbs(distancia.y()) <= 50)
        return QString();
    return QStringLiteral("%1x%2 at %3,%4")
        .arg(moldura.width())
        .arg(moldura.height())
        .arg(moldura.x())
        .arg(moldura.y());
}

QSet<QWidget *> janelasVisiveis()
{
    QSet<QWidget *> visiveis;
    // Dialogs with a parent count as well; a wait screen is no register.
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->isWindow() && w->isVisible() && w->windowType() != Qt::SplashScreen)
            visiveis.insert(w);
    }
    return visiveis;
}

// Opens the window that the main window's action 'acao' opens and hands it to 'examinar' once
// its fullest list has rows or the wait ran out ('listou' tells), then closes it; a modal
// window is examined inside the loop that runs it. The window's class, empty when none opened.
QString examinarCadastro(const QWidget *principal, const QString &acao,
                         const std::function<void(QWidget *, bool listou)> &examinar)
{
    QAction *entrada = nullptr;
    for (QAction *a : principal->findChildren<QAction *>(acao))
        entrada = entrada ? entrada : a;
    if (!entrada)
        return QString();
    QString classe;
    const auto ver = [&](QWidget *janela) {
        classe = QString::fromLatin1(janela->metaObject()->className());
        const QPointer<QWidget> aberta(janela);
        const bool listou
            = QTest::qWaitFor([&] { return !aberta || linhas(aberta) > 0; }, ESPERA_MS);
        if (!aberta)
            return;
        examinar(aberta, listou && linhas(aberta) > 0);
        aberta->close();
    };
    // Local, so that it never outlives what it reads.
    QTimer dentroDoModal;
    dentroDoModal.setSingleShot(true);
    QObject::connect(&dentroDoModal, &QTimer::timeout, &dentroDoModal, [&] {
        if (QWidget *modal = QApplication::activeModalWidget())
            ver(modal);
    });
    dentroDoModal.start(0);
    const QSet<QWidget *> antes = janelasVisiveis();
    entrada->trigger();
    if (classe.isEmpty()) {
        QPointer<QWidget> janela;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget *w : janelasVisiveis() - antes)
                    janela = w;
                return !janela.isNull() || !classe.isEmpty();
            },
            ESPERA_MS);
        if (classe.isEmpty() && janela)
            ver(janela);
    }
    return classe;
}

} // namespace

// Every register that the menus and the map's tool bar open, against the demo server, lists
// what the server holds for the demo fleet.
class TesteCadastrosDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        QDir::setCurrent(m_pasta.path());
        QVERIFY(m_servidor.iniciar(VEICULOS));
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        m_servidor.apontar(m_conf);
        QVERIFY(servidorDemo::prepararPerfil(m_servidor.porta()));
        m_operador.entrarSenha(QStringLiteral("demo"));
        servidorDemo::responderSaudacao(m_respondedor);
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
        m_janela->show();
    }

    void cleanupTestCase() { m_janela.reset(); }

    // Ten vehicles opened one after the other: no box, and the drivers logged into their
    // terminals have names.
    void dezVeiculosSemCaixas()
    {
        QStringList caixas;
        QTimer fechador;
        connect(&fechador, &QTimer::timeout, this, [&caixas] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                caixas.append(modal->windowTitle());
                modal->close();
            }
        });
        fechador.start(50);
        auto *janela = m_janela->findChild<frmVeiculo *>();
        QVERIFY(janela);
        int comMotorista = 0;
        for (uint32_t veioid = 1; veioid <= 10; ++veioid) {
            const int antes = m_servidor.pacotes(QStringLiteral("C"), Comando::GetMotorista).size();
            m_janela->mostrarVeiculo(veioid);
            const QString placa = m_conf.getVeiculo(veioid).getPlaca();
            QTRY_VERIFY(janela->isVisible() && janela->windowTitle() == placa);
            if (m_conf.getVeiculo_posicao(veioid).getMotoristaLogin() == 0)
                continue;
            ++comMotorista;
            auto *motorista = janela->findChild<QLineEdit *>(QStringLiteral("ledtMotorista"));
            QTRY_VERIFY(!motorista->text().isEmpty()
                        && motorista->text() != QString::fromUtf8("Não logado"));
            QVERIFY(m_servidor.pacotes(QStringLiteral("C"), Comando::GetMotorista).size()
                    <= antes + 1);
        }
        QVERIFY(comMotorista > 0);
        janela->close();
        QCOMPARE(caixas, QStringList());
    }

    // "Complete" on an alert in the vehicle window: the server takes it off its pending list
    // and tells the client, whose panel drops it; opened again, the window no longer lists it.
    void alertaConcluidoSai()
    {
        auto *janela = m_janela->findChild<frmVeiculo *>();
        QVERIFY(janela);
        const auto alertas = [this](uint32_t veioid) {
            QList<uint64_t> ids;
            for (const dadosOcorrencia &o : m_conf.getOcorrencias(veioid)) {
                const uint32_t codigo = o.getEveoid();
                if (codigo != sFrameEvento::EventoTextoLivre
                    && codigo != sFrameEvento::EventoMacroKb60
                    && !sFrameEvento::eventoDeMacro(codigo))
                    ids << o.getOcooid();
            }
            return ids;
        };
        uint32_t veioid = 0;
        for (uint32_t v = 1; v <= VEICULOS && veioid == 0; ++v)
            if (!alertas(v).isEmpty())
                veioid = v;
        QVERIFY2(veioid != 0, "no vehicle with an alert");
        m_janela->mostrarVeiculo(veioid);
        QTRY_VERIFY(janela->isVisible()
                    && janela->windowTitle() == m_conf.getVeiculo(veioid).getPlaca());
        auto *painel = janela->findChild<sFrameEvento *>(QStringLiteral("frameAlertas"));
        auto *arvore = painel->findChild<QTreeWidget *>();
        // The panel's rows hang from the root row of its kind.
        const auto linhas = [arvore] {
            const QTreeWidgetItem *raiz = arvore->topLevelItem(0);
            return raiz ? raiz->childCount() : 0;
        };
        QTRY_VERIFY(linhas() > 0);
        const int antes = alertas(veioid).size();
        QCOMPARE(linhas(), antes);
        arvore->setCurrentItem(arvore->topLevelItem(0)->child(0));
        painel->findChild<QPushButton *>(QStringLiteral("btnConcluir"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(alertas(veioid).size(), antes - 1, ESPERA_MS);
        QTRY_COMPARE(linhas(), antes - 1);
        janela->close();
        m_janela->mostrarVeiculo(veioid);
        QTRY_VERIFY(janela->isVisible());
        QTRY_COMPARE(linhas(), antes - 1);
        QCOMPARE(alertas(veioid).size(), antes - 1);
        janela->close();
    }

    void regrasDaDemoComOQueALinhaOferece_data()
    {
        QTest::addColumn<QString>("acao");
        for (const char *linha :
             {NomeAcao::Alertas, NomeAcao::AlertasQzt, NomeAcao::AlertasDlx, NomeAcao::AlertasMotos,
              NomeAcao::AlertasQuirandela, NomeAcao::AlertasBramolixLight,
              NomeAcao::AlertasKorvanCaminhoneiro})
            QTest::newRow(linha) << QString::fromLatin1(linha);
    }

    // Each line's demo rules are made of what its register offers: opened for editing, every
    // row shows the stored element itself, none kept aside as one the register does not
    // offer. A row keeps aside whatever it would not write back byte for byte (an output's
    // letter "S" included), so none kept aside means "Salvar" sends the rule as it came.
    void regrasDaDemoComOQueALinhaOferece()
    {
        QFETCH(QString, acao);
        int abertas = 0;
        QStringList naoOferecidas;
        const QString classe
            = examinarCadastro(m_janela.get(), acao, [&](QWidget *janela, bool listou) {
                  auto *regras = janela->findChild<QListWidget *>(QStringLiteral("lstwEventos"));
                  const auto botao = [janela](const char *nome) {
                      return janela->findChild<QPushButton *>(QLatin1String(nome));
                  };
                  if (!listou || !regras)
                      return;
                  for (int i = 0; i < regras->count(); ++i) {
                      regras->setCurrentRow(i);
                      const QString regra = regras->currentItem()->text();
                      botao("btnEditar")->click();
                      ++abertas;
                      for (const char *quadro : {"fraEventos", "fraAcoes"}) {
                          const QLayout *linhas
                              = janela->findChild<QFrame *>(QLatin1String(quadro))->layout();
                          for (const sFrameEventoItemAbstract *linha :
                               sFrameEventoItemAbstract::linhasDe(linhas))
                              if (linha->guardado())
                                  naoOferecidas
                                      << regra + QStringLiteral(": ") + linha->triplaGuardada();
                      }
                      if (janela->findChild<QLabel *>(QStringLiteral("lblNaoOferecidos"))
                              ->isVisibleTo(janela))
                          naoOferecidas << regra + QStringLiteral(": notice shown");
                      // Out of the rule as a new session leaves it: "Cancelar" would make the
                      // KRV410 register reload, and show itself again once closed.
                      QMetaObject::invokeMethod(janela, "limpar");
                  }
              });
        QVERIFY2(!classe.isEmpty(), "no window opened");
        QCOMPARE(abertas, 2);
        QVERIFY2(naoOferecidas.isEmpty(), qPrintable(naoOferecidas.join(QStringLiteral("; "))));
    }

    void cadaCadastroListaLinhas_data()
    {
        QTest::addColumn<QString>("acao");
        auto *menu = m_janela->findChild<QMenu *>(QStringLiteral("menuCadastro"));
        QVERIFY(menu);
        QStringList nomes;
        for (const QAction *acao : acoesDoMenu(menu)) {
            if (!SEM_LISTA.contains(acao->objectName()))
                nomes.append(acao->objectName());
        }
        // The registers of the map's tool bar.
        nomes << QStringLiteral("actCadPontoReferencia") << QStringLiteral("actCadArea")
              << QStringLiteral("actCadAreaQzt") << QStringLiteral("actCadRota");
        // Every line's alert register is offered for the demo fleet.
        for (const char *linha :
             {NomeAcao::Alertas, NomeAcao::AlertasQzt, NomeAcao::AlertasDlx, NomeAcao::AlertasMotos,
              NomeAcao::AlertasQuirandela, NomeAcao::AlertasBramolixLight,
              NomeAcao::AlertasKorvanCaminhoneiro, NomeAcao::LayoutMacroPwx7,
              NomeAcao::LayoutMacroVlqr, NomeAcao::LayoutAvl, NomeAcao::LayoutTecladoKb60,
              NomeAcao::LayoutMacroKb70})
            QVERIFY2(nomes.contains(QLatin1String(linha)), linha);
        for (const QString &nome : qAsConst(nomes))
            QTest::newRow(qPrintable(nome)) << nome;
    }

    void cadaCadastroListaLinhas()
    {
        QFETCH(QString, acao);
        int contadas = -1;
        bool cabe = false;
        int semAlerta = -1;
        QStringList cortados;
        QStringList apertadas;
        QStringList deLado;
        QString lugar;
        const QString classe
            = examinarCadastro(m_janela.get(), acao, [&](QWidget *janela, bool listou) {
                  contadas = listou ? linhas(janela) : 0;
                  cortados = cortesAssentados(janela);
                  semAlerta = veiculosSemOAlerta(janela);
                  apertadas = listasApertadas(janela);
                  deLado = listasQueRolamDeLado(janela);
                  cabe = areaDisponivel().contains(janela->frameGeometry());
                  lugar = foraDoCentro(janela, m_janela.get());
              });
        QVERIFY2(!classe.isEmpty(), "no window opened");
        QVERIFY2(contadas > 0, qPrintable(classe + QStringLiteral(" lists nothing")));
        // The test's screen is smaller than 1280x800.
        QVERIFY2(cabe, qPrintable(classe + QStringLiteral(" exceeds the screen")));
        // Over the main window, once its lists came and its size settled.
        QVERIFY2(lugar.isEmpty(),
                 qPrintable(classe + QStringLiteral(" opens off the centre: ") + lugar));
        QVERIFY2(semAlerta != 0,
                 qPrintable(classe + QStringLiteral(": no vehicle without the rule")));
        // Entries that differ towards their end (one operator's points) would read alike.
        for (const QString &corte : qAsConst(cortados))
            qWarning().noquote() << classe << corte;
        QVERIFY2(cortados.isEmpty(), qPrintable(classe + QStringLiteral(" cuts its texts")));
        QVERIFY2(apertadas.isEmpty(),
                 qPrintable(classe + QStringLiteral(": ") + apertadas.join(QStringLiteral("; "))));
        // A list sized to its entries shows them without a sideways scroll bar.
        QVERIFY2(deLado.isEmpty(), qPrintable(classe + QStringLiteral(" scrolls sideways: ")
                                              + deLado.join(QStringLiteral("; "))));
    }

private:
    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    cliConf m_conf;
    operadorLogin m_operador;
    RespondedorDialogos m_respondedor;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteCadastrosDemo)

// The demo fleet logged in in one language, which the destructor sets back to Portuguese for
// the tests that follow.
class SessaoDemoIdioma
{
public:
    SessaoDemoIdioma(const QString &idioma, int veiculos)
        : m_idioma(idioma)
        , m_veiculos(veiculos)
    {}
    ~SessaoDemoIdioma()
    {
        m_janela.reset();
        cliConf portugues;
        portugues.setIdioma(QStringLiteral("pt_BR"));
        Inicializacao::escolherLocale(portugues, QLocale(QStringLiteral("pt_BR")));
    }

    // Starts the demo server and logs in; the main window shown, logged in, or null.
    frmMain *entrar()
    {
        if (!m_pasta.isValid() || !QDir::setCurrent(m_pasta.path())
            || !m_servidor.iniciar(m_veiculos))
            return nullptr;
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        m_conf.setIdioma(m_idioma);
        Inicializacao::escolherLocale(m_conf, QLocale(QStringLiteral("pt_BR")));
        m_servidor.apontar(m_conf);
        if (!servidorDemo::prepararPerfil(m_servidor.porta()))
            return nullptr;
        m_operador.entrarSenha(QStringLiteral("demo"));
        servidorDemo::responderSaudacao(m_respondedor);
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        if (!QTest::qWaitFor([this] { return m_janela->estadoLogin() == frmMain::Logado; },
                             ESPERA_MS))
            return nullptr;
        m_janela->show();
        return m_janela.get();
    }

    cliConf &conf() { return m_conf; }

private:
    const QString m_idioma;
    const int m_veiculos;
    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    cliConf m_conf;
    operadorLogin m_operador;
    RespondedorDialogos m_respondedor;
    std::unique_ptr<frmMain> m_janela;
};

// Windows that the demo fleet fills, in each language, logged in in it: the labels beside a
// list or a field change its room, the fleet's texts do not.
class TesteJanelasDemoIdiomas : public QObject
{
    Q_OBJECT

private slots:
    void listasSemRolagemLateral_data() { linhasDeIdioma(); }

    // Each vehicle list sized to its entries shows them whole without a sideways scroll bar:
    // the QZT alert register's (its first rule chosen), the logins register's (its first
    // login's) and the drivers-to-groups register's.
    void listasSemRolagemLateral()
    {
        QFETCH(QString, idioma);
        SessaoDemoIdioma sessao(idioma, VEICULOS);
        frmMain *janela = sessao.entrar();
        QVERIFY(janela);
        QStringList deLado;
        for (const char *acao :
             {NomeAcao::AlertasQzt, NomeAcao::Logins, NomeAcao::VinculoMotoristasGrupo}) {
            int veiculos = -1;
            const QString classe = examinarCadastro(
                janela, QLatin1String(acao), [&](QWidget *cadastro, bool listou) {
                    const int semAlerta = veiculosSemOAlerta(cadastro);
                    veiculos = semAlerta >= 0 ? semAlerta : (listou ? linhas(cadastro) : 0);
                    for (const QString &lista : listasQueRolamDeLado(cadastro))
                        deLado << QStringLiteral("%1 %2").arg(
                            QString::fromLatin1(cadastro->metaObject()->className()), lista);
                });
            QVERIFY2(!classe.isEmpty(), acao);
            QVERIFY2(veiculos > 0, qPrintable(classe + QStringLiteral(" lists nothing")));
        }
        QVERIFY2(deLado.isEmpty(), qPrintable(deLado.join(QStringLiteral("; "))));
    }

    void veiculoMostraOsTextosInteiros_data() { linhasDeIdioma(); }

    // Every vehicle of the fleet that scripts/executar.sh starts, of its two clients, in the
    // vehicle window at its least width (the tests' screen is narrower than the window, as a
    // 1024-pixel one is about as wide): the client's name, the plate, the measures, the
    // position's time, coordinates and state read whole.
    void veiculoMostraOsTextosInteiros()
    {
        QFETCH(QString, idioma);
        SessaoDemoIdioma sessao(idioma, FROTA_DEMO);
        frmMain *janela = sessao.entrar();
        QVERIFY(janela);
        auto *veiculo = janela->findChild<frmVeiculo *>();
        QVERIFY(veiculo);
        QStringList cortados;
        QSet<QString> clientes;
        for (uint32_t veioid = 1; veioid <= FROTA_DEMO; ++veioid) {
            janela->mostrarVeiculo(veioid);
            const QString placa = sessao.conf().getVeiculo(veioid).getPlaca();
            QTRY_VERIFY(veiculo->isVisible() && veiculo->windowTitle() == placa);
            clientes.insert(veiculo->findChild<QLineEdit *>(QStringLiteral("ledtCliente"))->text());
            for (const QString &corte : cortesAssentados(veiculo))
                cortados << placa + QStringLiteral(" ") + corte;
        }
        veiculo->close();
        QVERIFY(clientes.size() > 1);
        // One line each: QTest cuts a long message short.
        for (const QString &corte : qAsConst(cortados))
            qWarning().noquote() << corte;
        QVERIFY2(cortados.isEmpty(), qPrintable(QString::number(cortados.size())));
    }
};

VELTO_REGISTRAR_TESTE(TesteJanelasDemoIdiomas)
#include "tst_cadastrosdemo.moc"
