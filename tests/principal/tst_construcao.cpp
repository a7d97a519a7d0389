/*
 * Builds a real frmMain and checks what its constructor leaves behind: child objects and their
 * order, menu entries, docks, timers and session values. One window is made in initTestCase and
 * shared by most tests, which read it directly, through ObjetosJanela, or through a count of class
 * names taken once after construction. The register table from cadastros::tabela() supplies both
 * test rows and expected values, so a new register is covered without editing the lists here. The
 * chat and second-window tests build a frmMain and a cliConf of their own.
 */
#include "areas/frmcadarea.h"
#include "mapa/smapa.h"
#include "principal/cadastros.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/semlogin.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "widgets/frmchatlogin.h"
#include "widgets/sdockwidget.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeySequence>
#include <QListWidget>
#include <QLocale>
#include <QMap>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

// The objects that the constructor creates with the main window as parent, in creation order
// (the grid's filter row moves into the central frame with its layout): these, the registers in
// their table's order, then the rest.
const char *const CRIADOS_ANTES_DOS_CADASTROS[] = {
    "QFrame",
    "frmLogin",
    "frmConfig",
    "comandos",
    "QTimer",
    "tcpClient",
    "tcpClient",
    "frmRelatorioPosicoes",
    "frmassociarmotoristasgrupos",
    "frmCancelarComando",
    "frmVeiculo",
    "frmCadAcaoEmbarcadaDetalheKRV410",
    "frmRelatorioImagens",
    "frmLayoutEmbarcado",
    "frmEnviarFormularioKB70",
    "frmRelatorioAcaoEmbarcadaQzt",
    "frmLog",
    "frmConfigurarIconeVeiculo",
    "frmCadGrupoEdit",
};
// The pop-up timer is left out of this list: criadosNaOrdemDaConstrucao expects it alone, after
// these four.
const char *const CRIADOS_DEPOIS_DOS_CADASTROS[] = {
    "frmFiltroCadAusencia",
    "frmCadAusencia",
    "frmChatLogin",
    "frmNotificacaoKorvan",
};

// The classes of the windows the constructor creates besides the registers: each exactly once.
const char *const JANELAS[] = {
    "tabelaMonitor",
    "FilteredTableWidget",
    "frmLogin",
    "frmConfig",
    "comandos",
    "frmRelatorioPosicoes",
    "frmassociarmotoristasgrupos",
    "frmCancelarComando",
    "frmVeiculo",
    "frmCadAcaoEmbarcadaDetalheKRV410",
    "frmRelatorioImagens",
    "frmLayoutEmbarcado",
    "frmEnviarFormularioKB70",
    "frmRelatorioAcaoEmbarcadaQzt",
    "frmLog",
    "frmConfigurarIconeVeiculo",
    "frmCadGrupoEdit",
    "frmFiltroCadAusencia",
    "frmCadAusencia",
    "frmChatLogin",
    "frmNotificacaoKorvan",
    "sMapa",
};

// The classes of the registers the table makes as the main window is made.
QStringList classesDosCadastros()
{
    // Rows with a null classe have no lasting window in the main window, so they are skipped and
    // className() is never called on null. Table order is kept, because the creation-order test
    // depends on it.
    QStringList classes;
    for (const cadastros::Cadastro &linha : cadastros::tabela()) {
        if (linha.classe)
            classes.append(QString::fromLatin1(linha.classe->className()));
    }
    return classes;
}

// The search is recursive and leaves out raiz itself. An object counts only under its exact class
// name, so an instance of a subclass does not add to its base.
QMap<QString, int> contarClasses(const QObject *raiz)
{
    QMap<QString, int> contagem;
    const auto filhos = raiz->findChildren<QObject *>();
    for (const QObject *filho : filhos)
        ++contagem[QString::fromLatin1(filho->metaObject()->className())];
    return contagem;
}

} // namespace

// What the constructor builds, in which order, and the state it leaves the window in.
class TesteConstrucaoFrmMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Declared before the window, as in each test that builds one, so that it exists for the
        // whole of the frmMain constructor. Here it ends with this function while the window lives
        // on.
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        m_objetos = std::make_unique<ObjetosJanela>(m_janela.get(), &m_conf);
        // A snapshot: objects created or destroyed by later tests do not change these counts.
        m_contagem = contarClasses(m_janela.get());
    }

    void cleanupTestCase()
    {
        // m_objetos was built from a pointer to the window, so it goes first.
        m_objetos.reset();
        m_janela.reset();
    }

    // One row per class, named after it, so a failure says which window is missing or repeated.
    void umaInstanciaDeCadaJanela_data()
    {
        QTest::addColumn<QString>("classe");
        for (const char *classe : JANELAS)
            QTest::newRow(classe) << QString::fromLatin1(classe);
        for (const QString &classe : classesDosCadastros())
            QTest::newRow(qPrintable(classe)) << classe;
    }

    void umaInstanciaDeCadaJanela()
    {
        QFETCH(QString, classe);
        // value() gives 0 for a class that was never counted, so a missing window fails as 0
        // against 1 and a double one as 2 against 1.
        QCOMPARE(m_contagem.value(classe), 1);
    }

    void cadaCadastro_data()
    {
        QTest::addColumn<int>("linha");
        const std::vector<cadastros::Cadastro> &tabela = cadastros::tabela();
        // Only the index travels in the row; cadaCadastro looks the register up again in the same
        // table.
        for (size_t i = 0; i < tabela.size(); ++i)
            QTest::newRow(tabela.at(i).acao) << int(i);
    }

    // Each register's entry as its row names it, with a picture, opening a window of the row's
    // class that the main window holds, or one made afresh at each opening.
    void cadaCadastro()
    {
        QFETCH(int, linha);
        const cadastros::Cadastro &cadastro = cadastros::tabela().at(size_t(linha));
        // The name is searched among direct children only, so an action of the same name inside a
        // register's own window cannot match.
        auto *acao = m_janela->findChild<QAction *>(QLatin1String(cadastro.acao),
                                                    Qt::FindDirectChildrenOnly);
        QVERIFY(acao);
        QCOMPARE(acao->text(), frmMain::tr(cadastro.texto));
        // A row without a tip must leave the status tip empty, and likewise a null atalho must
        // give an empty key sequence.
        QCOMPARE(acao->statusTip(), cadastro.dica ? frmMain::tr(cadastro.dica) : QString());
        // The shortcut text is translated before it is parsed, so the expected keys follow the
        // translation in use.
        QCOMPARE(acao->shortcut(), cadastro.atalho ? QKeySequence(frmMain::tr(cadastro.atalho),
                                                                  QKeySequence::NativeText)
                                                   : QKeySequence());
        // A QIcon made from a missing file is not null itself, so the check asks it for an actual
        // pixmap.
        QVERIFY2(!acao->icon().pixmap(16).isNull(), cadastro.icone);
        QVERIFY(cadastro.abrir);
        // classe and criar go together: both set for a window kept by the main window, both null
        // otherwise. In the second case the row may carry neither encerrar nor grupoTamanho.
        QCOMPARE(!cadastro.classe, !cadastro.criar);
        if (!cadastro.classe) {
            QVERIFY(!cadastro.encerrar && !cadastro.grupoTamanho);
            return;
        }
        // Comparing meta-objects matches the exact class, and only among direct children, so the
        // register must be parented to the main window itself.
        int daClasse = 0;
        for (const QObject *filho : m_janela->children())
            daClasse += filho->metaObject() == cadastro.classe ? 1 : 0;
        QCOMPARE(daClasse, 1);
    }

    // No two rows share an entry, a window or a settings group.
    void cadastrosDistintos()
    {
        // Each set is compared with a plain counter: two rows sharing a class would give janelas 2
        // but only one entry in classes. Null fields are skipped in both, since several rows may
        // lack a class or a group.
        QSet<QString> acoes;
        QSet<const QMetaObject *> classes;
        QSet<QString> grupos;
        int janelas = 0;
        int guardadas = 0;
        for (const cadastros::Cadastro &linha : cadastros::tabela()) {
            acoes.insert(QLatin1String(linha.acao));
            if (linha.classe) {
                classes.insert(linha.classe);
                ++janelas;
            }
            if (linha.grupoTamanho) {
                grupos.insert(QLatin1String(linha.grupoTamanho));
                ++guardadas;
            }
        }
        QCOMPARE(acoes.size(), int(cadastros::tabela().size()));
        QCOMPARE(classes.size(), janelas);
        QCOMPARE(grupos.size(), guardadas);
    }

    void criadosNaOrdemDaConstrucao()
    {
        QStringList esperados;
        for (const char *classe : CRIADOS_ANTES_DOS_CADASTROS)
            esperados.append(QString::fromLatin1(classe));
        esperados += classesDosCadastros();
        for (const char *classe : CRIADOS_DEPOIS_DOS_CADASTROS)
            esperados.append(QString::fromLatin1(classe));
        // Children of other classes, such as docks and actions, are filtered out. QTimer is among
        // the expected names, so the second timer passes the filter too.
        const QSet<QString> classes(esperados.begin(), esperados.end());
        QStringList criados;
        for (const QObject *filho : m_janela->children()) {
            const QString classe = QString::fromLatin1(filho->metaObject()->className());
            if (classes.contains(classe))
                criados.append(classe);
        }
        // The pop-up timer comes after the docks and the wiring.
        QCOMPARE(criados.mid(0, esperados.size()).join(QLatin1Char(' ')),
                 esperados.join(QLatin1Char(' ')));
        // With N registers the expected list has 19 + N + 4 entries, so the item at index 23 + N
        // must be the pop-up timer and nothing may follow it.
        QCOMPARE(criados.mid(esperados.size()), QStringList{QStringLiteral("QTimer")});
    }

    void conexoesETimers()
    {
        QVERIFY(m_objetos->principal);
        QVERIFY(m_objetos->eventos);
        QCOMPARE(m_objetos->principal->getTipoConexao(), int(tcpClient::Principal));
        QCOMPARE(m_objetos->eventos->getTipoConexao(), int(tcpClient::Eventos));
        QCOMPARE(m_contagem.value(QStringLiteral("tcpClient")), 2);
        // The keep-alive timer is created but idle after construction, while the pop-up timer
        // already runs, repeating every 1000 ms.
        QVERIFY(m_objetos->timerKeepAlive());
        QVERIFY(!m_objetos->timerKeepAlive()->isActive());
        QVERIFY(m_objetos->timerPopup()->isActive());
        QCOMPARE(m_objetos->timerPopup()->interval(), 1000);
        QVERIFY(!m_objetos->timerPopup()->isSingleShot());
    }

    void docks_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("mensagens do sistema")
            << QStringLiteral("dockMensagensSistema") << QStringLiteral("Mensagens do sistema");
        QTest::newRow("colunas") << QStringLiteral("dockColunas")
                                 << QStringLiteral("Exibir Colunas");
        QTest::newRow("alertas") << QStringLiteral("dockAlertas")
                                 << QStringLiteral("Resumo de Alertas");
        QTest::newRow("mensagens")
            << QStringLiteral("dockMensagens") << QStringLiteral("Resumo de Mensagens");
        QTest::newRow("macros") << QStringLiteral("dockMacros")
                                << QStringLiteral("Resumo de Macros");
        QTest::newRow("mapa") << QStringLiteral("dockMapa") << QStringLiteral("Mapa");
    }

    void docks()
    {
        QFETCH(QString, nome);
        QFETCH(QString, titulo);
        // Fetching all matches exposes a repeated name, and the size check comes before first(),
        // which needs a non-empty list.
        const auto docas = m_janela->findChildren<sDockWidget *>(nome);
        QCOMPARE(docas.size(), 1);
        QCOMPARE(docas.first()->windowTitle(), titulo);
        QCOMPARE(m_janela->dockWidgetArea(docas.first()), Qt::BottomDockWidgetArea);
    }

    void conteudoDasDocks()
    {
        auto dock = [this](const char *nome) {
            return m_janela->findChild<sDockWidget *>(QLatin1String(nome));
        };
        // qobject_cast returns null when the content is of another type, so each check covers both
        // presence and type.
        QVERIFY(qobject_cast<QTextBrowser *>(dock("dockMensagensSistema")->widget()));
        QVERIFY(qobject_cast<QScrollArea *>(dock("dockColunas")->widget()));
        for (const char *resumo : {"dockAlertas", "dockMensagens", "dockMacros"})
            QVERIFY(qobject_cast<QListWidget *>(dock(resumo)->widget()));
        auto *mapa = qobject_cast<sMapa *>(dock("dockMapa")->widget());
        QVERIFY(mapa);
        QCOMPARE(mapa->parent(), dock("dockMapa"));
        // The map waits for the end of a login.
        QVERIFY(!mapa->isEnabled());
    }

    void janela()
    {
        QCOMPARE(m_janela->windowTitle(), QStringLiteral("Ruta Plena - 4.32.0"));
        QCOMPARE(m_janela->centralWidget()->objectName(), QStringLiteral("fraMonitor"));
        QVERIFY(qobject_cast<QFrame *>(m_janela->centralWidget()));
        // No test calls show(): the constructor itself must leave the window visible and
        // maximized.
        QVERIFY(m_janela->isVisible());
        QVERIFY(m_janela->isMaximized());
        QVERIFY(m_janela->construida());
    }

    void valoresNaSessao()
    {
        // These values are read from the cliConf handed to the constructor, not from the window.
        QCOMPARE(m_conf.getVersaoQt(), QStringLiteral("5.15.2"));
        QVERIFY(m_conf.getInformacoesSistema().contains(QLatin1String("os_info")));
        // QCOMPARE wants both sides of the same type, hence the cast.
        QCOMPARE(m_conf.getLookAndFeelPadrao(), uint16_t(2));
        QVERIFY(!m_conf.getOcorrenciasCarregadas());
    }

    // The chat page follows the language of the application's default locale.
    void paginaDoChat_data()
    {
        QTest::addColumn<QLocale>("local");
        QTest::addColumn<QString>("idioma");
        QTest::newRow("espanhol") << QLocale(QLocale::Spanish, QLocale::Argentina)
                                  << QStringLiteral("lang=es");
        QTest::newRow("português")
            << QLocale(QLocale::Portuguese, QLocale::Brazil) << QStringLiteral("lang=pt-BR");
        // The chat has no English page: the Portuguese one serves every other language.
        QTest::newRow("inglês") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                << QStringLiteral("lang=pt-BR");
    }

    void paginaDoChat()
    {
        QFETCH(QLocale, local);
        QFETCH(QString, idioma);
        // A default-constructed QLocale is the current default. It is put back right after
        // construction, before the checks, because a failing QVERIFY returns at once and would
        // leave the changed locale to later tests.
        const QLocale anterior;
        QLocale::setDefault(local);
        // Declared before the window that keeps a pointer to it, so it is destroyed after it.
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QLocale::setDefault(anterior);
        auto *chat = janela.findChild<frmChatLogin *>();
        QVERIFY(chat);
        QVERIFY2(chat->enderecoChat().endsWith(idioma), qPrintable(chat->enderecoChat()));
    }

    // A new window in the same process builds its own objects; the old one's do not reach it.
    void segundaJanelaIndependente()
    {
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        const ObjetosJanela nova(&janela, &conf);
        QVERIFY(nova.obj<comandos>() != m_objetos->obj<comandos>());
        // disconnect() returns false when no such connection exists, which shows that the first
        // window's comandos does not signal the new frmCadArea.
        QVERIFY(!QObject::disconnect(m_objetos->obj<comandos>(), &comandos::getAreasOk,
                                     nova.obj<frmCadArea>(), &frmCadArea::getAreasOk));
        // The counterpart: the same signal and slot are connected within the new window, so the
        // false above is not due to a wrong pair. This removes the connection, which is harmless
        // as the window ends with the test.
        QVERIFY(QObject::disconnect(nova.obj<comandos>(), &comandos::getAreasOk,
                                    nova.obj<frmCadArea>(), &frmCadArea::getAreasOk));
    }

private:
    // Declared before m_janela, which is given its address, so the session object outlives the
    // window.
    cliConf m_conf;
    std::unique_ptr<frmMain> m_janela;
    std::unique_ptr<ObjetosJanela> m_objetos;
    QMap<QString, int> m_contagem;
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp.
VELTO_REGISTRAR_TESTE(TesteConstrucaoFrmMain)
#include "tst_construcao.moc"
