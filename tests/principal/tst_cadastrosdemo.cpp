#include "comum/comando.h"
#include "comum/nomesacoes.h"
#include "principal/frmmain.h"
#include "principal/operadorlogin.h"
#include "principal/servidordemo.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/atalhos.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "suporte/textoscortados.h"
#include "veiculo/frmveiculo.h"
#include "widgets/larguratexto.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

constexpr int ESPERA_LISTA_MS = 5000;
constexpr int ESPERA_AJUSTE_MS = 1000;
// Twice the demo's equipment lines: every line's register has vehicles with and without a rule.
constexpr int VEICULOS = 24;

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

// The texts a register shows cut once its list arrived and its layout settled.
QStringList cortesDepoisDeListar(const QWidget *janela)
{
    QTest::qWaitFor([janela] { return textosCortados(janela).isEmpty(); }, ESPERA_AJUSTE_MS);
    return textosCortados(janela);
}

// The vehicle lists of a register that show fewer rows than a register's list keeps: each as
// "name: rows".
QStringList listasApertadas(const QWidget *janela)
{
    static const QSet<QString> nomes{QStringLiteral("lstwVeiculosFora"),
                                     QStringLiteral("lstwVeiculosDentro"),
                                     QStringLiteral("lstwVeicNaoPerm"),
                                     QStringLiteral("lstwVeicPerm")};
    QStringList apertadas;
    for (const QListWidget *lista : janela->findChildren<QListWidget *>()) {
        if (!nomes.contains(lista->objectName()) || !lista->isVisibleTo(janela))
            continue;
        const int linha = lista->count() > 0 ? lista->sizeHintForRow(0)
                                             : lista->fontMetrics().height();
        const int linhas = lista->viewport()->height() / qMax(linha, 1);
        if (linhas < larguraTexto::LINHAS_VISIVEIS)
            apertadas << QStringLiteral("%1: %2 rows").arg(lista->objectName()).arg(linhas);
    }
    return apertadas;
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
        m_respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));
        m_respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_LOGIN_MS);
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

    // Inside the register menu and each of its sub-menus, as the demo fleet fills them, no two
    // entries share an accelerator letter in a translation unless their Portuguese texts share
    // it too. The entries' Portuguese texts are their sources, translated here by the files the
    // program ships.
    void atalhosDosMenusDeCadastro()
    {
        auto *cadastro = m_janela->findChild<QMenu *>(QStringLiteral("menuCadastro"));
        QVERIFY(cadastro);
        QList<const QMenu *> menus{cadastro};
        for (int m = 0; m < menus.size(); ++m)
            for (const QAction *acao : menus.at(m)->actions())
                if (acao->menu())
                    menus.append(acao->menu());
        QStringList colisoes;
        for (const QString &idioma : {QStringLiteral("es_AR"), QStringLiteral("en_GB")}) {
            QTranslator traducao;
            QVERIFY(traducao.load(QStringLiteral(":/translations/velto_%1.qm").arg(idioma)));
            for (const QMenu *menu : qAsConst(menus)) {
                QStringList fontes;
                for (const QAction *acao : menu->actions())
                    if (!acao->isSeparator())
                        fontes << acao->text();
                for (int i = 0; i < fontes.size(); ++i)
                    for (int j = i + 1; j < fontes.size(); ++j) {
                        const QString a
                            = traducao.translate("frmMain", fontes.at(i).toUtf8().constData());
                        const QString b
                            = traducao.translate("frmMain", fontes.at(j).toUtf8().constData());
                        if (atalhoColideNaTraducao(fontes.at(i), a, fontes.at(j), b))
                            colisoes << QStringLiteral("%1 %2: \"%3\" / \"%4\" (\"%5\" / \"%6\")")
                                            .arg(idioma, menu->title(), a, b, fontes.at(i),
                                                 fontes.at(j));
                    }
            }
        }
        QVERIFY2(menus.size() > 1, "no sub-menu");
        // One line each: QTest cuts a long message short.
        for (const QString &colisao : qAsConst(colisoes))
            qWarning().noquote() << colisao;
        QVERIFY2(colisoes.isEmpty(), qPrintable(QString::number(colisoes.size())));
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
        QAction *entrada = nullptr;
        for (QAction *a : m_janela->findChildren<QAction *>(acao))
            entrada = entrada ? entrada : a;
        QVERIFY(entrada);

        // A modal window is checked inside the loop that runs it.
        int contadas = -1;
        bool cabe = false;
        int semAlerta = -1;
        QStringList cortados;
        QStringList apertadas;
        QString classe;
        // Local, so that it never outlives what it reads.
        QTimer dentroDoModal;
        dentroDoModal.setSingleShot(true);
        connect(&dentroDoModal, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            classe = QString::fromLatin1(modal->metaObject()->className());
            const bool listou = QTest::qWaitFor([&] { return linhas(modal) > 0; }, ESPERA_LISTA_MS);
            contadas = listou ? linhas(modal) : 0;
            cortados = cortesDepoisDeListar(modal);
            semAlerta = veiculosSemOAlerta(modal);
            apertadas = listasApertadas(modal);
            cabe = areaDisponivel().contains(modal->frameGeometry());
            modal->close();
        });
        dentroDoModal.start(0);
        const QSet<QWidget *> antes = janelasVisiveis();
        entrada->trigger();
        if (contadas < 0) {
            QPointer<QWidget> janela;
            const bool aberta = QTest::qWaitFor(
                [&] {
                    for (QWidget *w : janelasVisiveis() - antes)
                        janela = w;
                    return !janela.isNull() || contadas >= 0;
                },
                ESPERA_LISTA_MS);
            if (contadas < 0) {
                QVERIFY2(aberta && janela, "no window opened");
                classe = QString::fromLatin1(janela->metaObject()->className());
                const bool listou = QTest::qWaitFor([&] { return !janela || linhas(janela) > 0; },
                                                    ESPERA_LISTA_MS);
                QVERIFY(janela);
                contadas = listou ? linhas(janela) : 0;
                cortados = cortesDepoisDeListar(janela);
                semAlerta = veiculosSemOAlerta(janela);
                apertadas = listasApertadas(janela);
                cabe = areaDisponivel().contains(janela->frameGeometry());
                janela->close();
            }
        }
        QVERIFY2(contadas > 0, qPrintable(classe + QStringLiteral(" lists nothing")));
        // The test's screen is smaller than 1280x800.
        QVERIFY2(cabe, qPrintable(classe + QStringLiteral(" exceeds the screen")));
        QVERIFY2(semAlerta != 0,
                 qPrintable(classe + QStringLiteral(": no vehicle without the rule")));
        // Entries that differ towards their end (one operator's points) would read alike.
        for (const QString &corte : qAsConst(cortados))
            qWarning().noquote() << classe << corte;
        QVERIFY2(cortados.isEmpty(), qPrintable(classe + QStringLiteral(" cuts its texts")));
        QVERIFY2(apertadas.isEmpty(),
                 qPrintable(classe + QStringLiteral(": ") + apertadas.join(QStringLiteral("; "))));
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
#include "tst_cadastrosdemo.moc"
