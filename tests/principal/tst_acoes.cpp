/*
 * Builds a fresh main window for every test row and compares what its commands show and do with
 * expectations written here. The _data slots feed rows to the slots of the same name; some tests
 * find a command by its exact text through comando(), others by the object names in NomeAcao. The
 * state they share is m_conf and m_janela, remade by init() and dropped by cleanup(), so a test
 * may rename entries or open windows without touching the next. Tests that depend on the session
 * set it in m_conf after the window is built and before they trigger the command.
 */
#include "comum/nomesacoes.h"
#include "jornada/frmcadgrupotdparametros.h"
#include "jornada/frmregrasxmotoristas.h"
#include "principal/frmmain.h"
#include "principal/semlogin.h"
#include "rotograma/frmcadfrase.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>

#include <memory>

namespace tst_acoes {

namespace {

// Flattens a menu to its texts, in order, so that one QCOMPARE covers entries, order and
// separators. A separator becomes "-": Login, separator, Sair reads as "&Login", "-", "&Sair".
// Hidden and disabled entries are listed too, since actions() does not leave them out.
QStringList textos(const QList<QAction *> &acoes)
{
    QStringList lista;
    for (const QAction *acao : acoes)
        lista.append(acao->isSeparator() ? QStringLiteral("-") : acao->text());
    return lista;
}

// Decodes the literal as UTF-8, which the accents and the soft hyphen (U+00AD) in some labels
// need: read as Latin-1, each would turn into two characters and no label would match.
QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The main window's commands before any login: texts, keys, tips, switches, the docks they
// control, the keyboard shortcuts without an entry, and the menu bar that places them.
class TesteAcoesFrmMain : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and before each row of one that has data, so
    // every row of acoes() gets its own configuration and window.
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        // Lives until the end of init(), so it is in place throughout the window's construction on
        // the next line and gone before the test body starts.
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
    }

    void cleanup()
    {
        // The window goes first: it was built with a bare pointer to the configuration, which must
        // outlive it.
        m_janela.reset();
        m_conf.reset();
    }

    void acoes_data()
    {
        // Each row must stream its values in this order and with these types, as Qt Test checks
        // them against the columns.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("atalho");
        QTest::addColumn<QString>("dica");
        QTest::addColumn<bool>("comIcone");
        QTest::addColumn<int>("alternancia"); // -1 not checkable, else the initial check
        QTest::addColumn<bool>("habilitada");

        // The typed parameters keep a row's values on their column types: 'icone' and 'habilitada'
        // stay bool and 'alternancia' int, whatever literal is written. An empty 'atalho' or
        // 'dica' is an expectation too: the command must have no key or no status tip.
        const auto linha = [](const char *texto, const char *atalho, const char *dica, bool icone,
                              int alternancia, bool habilitada) {
            // The label doubles as the row's name, so a failure says which command it concerns.
            QTest::newRow(texto) << u(texto) << u(atalho) << u(dica) << icone << alternancia
                                 << habilitada;
        };
        // Program and session commands; the map and Google Earth wait for a login.
        linha("&Janela de mapa", "Ctrl+N", "&Janela do mapa", true, -1, false);
        linha("&Sair", "Ctrl+Q", "Sair do sistema", true, -1, true);
        linha("&Sobre Qt", "", "Sobre a biblioteca Qt", true, -1, true);
        linha("&Login", "Ctrl+L", "Efetuar login no sistema", true, -1, true);
        linha("&Configurar sistema", "Ctrl+O", "Configurações do sistema", true, -1, true);
        // The label holds soft hyphens after each "í". They are seldom visible on screen but count
        // in a comparison, so the same words typed without them would not find the command.
        linha("Conf&igurar í\u00AD"
              "cone veí\u00AD"
              "culo",
              "",
              "Configurações do í\u00AD"
              "cone do veí\u00AD"
              "culo",
              true, -1, true);
        linha("&Ver veí\u00AD"
              "culos no Google Earth",
              "Ctrl+P",
              "Visualizar veí\u00AD"
              "culos no Google Earth",
              true, -1, false);
        // Switches: no icon, "F&iltro de Colunas" alone starts unchecked.
        linha("&Arquivo", "", "Barra de ferramentas Arquivo", false, 1, true);
        linha("F&iltro de Colunas", "", "Barra de ferramentas Filtro de Colunas", false, 0, true);
        linha("Re&sumo de Alertas", "Ctrl+E", "Janela de resumo de alertas", true, 1, true);
        linha("&Mapa do monitor", "Ctrl+M", "Janela do mapa do monitor", true, 1, true);
        // Named by the stored look and feel (Vondreli unless set), applied as the settings load,
        // and hidden (so disabled) until a managing company's login shows it.
        linha("&Notificações Vondreli", "", "", true, -1, false);
        // Registers: the five a session needs are disabled until its login.
        linha("Alterar sen&ha", "Ctrl+=", "Janela para alterar a senha do usuário logado", true, -1,
              false);
        linha("Log&ins", "Ctrl+-", "Janela para cadastro de logins", true, -1, false);
        linha("&Vínculo Motoristas Grupo", "",
              "Janela para associar motoristas a grupo de motoristas", true, -1, false);
        linha("Grupos &de Veículos", "Ctrl+Alt+2", "Janela para cadastro de grupos de veiculos",
              true, -1, true);
        linha("&Layout de Áreas QZT", "Ctrl+Alt+1", "Janela para layout de áreas QZT", true, -1,
              true);
        linha("&Embarque de Motoristas", "Ctrl+Shift+3", "Janela para embarque de motoristas", true,
              -1, true);
        linha("Ro&ta Embarcável", "", "", true, -1, true);
        // Driving time and logs.
        linha("&Regras", "", "", true, -1, true);
        linha("&Vinculo de Regras a Grupos", "", "", true, -1, true);
        linha("&Motoristas x regras", "", "", true, -1, true);
        linha("Justificativas", "", "", true, -1, true);
        linha("De associação de veí\u00AD"
              "culos",
              "",
              "Janela para log de associação de veí\u00AD"
              "culos",
              true, -1, true);
    }

    void acoes()
    {
        QFETCH(QString, texto);
        // The window is searched by the text itself, so a changed label, even a moved '&', fails
        // here as a command not found rather than as a difference of texts.
        QAction *acao = comando(texto);
        QVERIFY2(acao, qPrintable(texto));
        QTEST(acao->shortcut().toString(), "atalho");
        QTEST(acao->statusTip(), "dica");
        QFETCH(bool, comIcone);
        // Asks for a rendered pixmap rather than icon().isNull(): an icon that names an image
        // which cannot be loaded still yields a null pixmap, and fails the row.
        QCOMPARE(!acao->icon().pixmap(16).isNull(), comIcone);
        QFETCH(int, alternancia);
        // One number carries two expectations: -1 gives false here and skips the check below,
        // while 0 and 1 both give true and then tell unchecked from checked.
        QCOMPARE(acao->isCheckable(), alternancia >= 0);
        if (alternancia >= 0)
            QCOMPARE(acao->isChecked(), alternancia == 1);
        QTEST(acao->isEnabled(), "habilitada");
    }

    // Counters start at zero; the log entries carry the log each one names.
    void dadosEContadores()
    {
        QCOMPARE(comando(u("Resumo &de Macros"))->iconText(), QStringLiteral("0"));
        QCOMPARE(comando(u("&Notificações Vondreli"))->iconText(), QStringLiteral("0"));
        // A single space, not an empty text: QAction answers an empty icon text with the label
        // stripped of its '&', which here would be "Colunas".
        QCOMPARE(comando(u("&Colunas"))->iconText(), QStringLiteral(" "));
        // Data that was never set reads as 0 through toInt(), so a command without its number
        // fails this comparison as one with a wrong number does.
        QCOMPARE(comando(u("De associação de Grupos de veí\u00AD"
                           "culos"))
                     ->data()
                     .toInt(),
                 46);
        QCOMPARE(comando(u("De associação de veí\u00AD"
                           "culos"))
                     ->data()
                     .toInt(),
                 27);
        QCOMPARE(comando(u("De erro ao embarcar ação embarcada QZT"))->data().toInt(), 28);
        QCOMPARE(comando(u("De tempo de expiração de comando GPRS e satelital"))->data().toInt(),
                 29);
    }

    // No two commands, nor a command and a bare shortcut, share a key sequence.
    void teclasUnicas()
    {
        QStringList teclas;
        for (QAction *acao :
             m_janela->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!acao->shortcut().isEmpty())
                teclas.append(acao->shortcut().toString());
        }
        // Kept apart from the commands' keys first, so that the exact set of bare shortcuts can be
        // checked before both lists are joined.
        QStringList semEntrada;
        for (QShortcut *atalho : m_janela->findChildren<QShortcut *>()) {
            // With this context a shortcut answers wherever the focus is inside the window, so two
            // equal sequences would compete; that is why they are compared across the whole
            // window.
            QCOMPARE(atalho->context(), Qt::WindowShortcut);
            semEntrada.append(atalho->key().toString());
        }
        // Sorted because findChildren() follows the order of creation, which should not matter
        // here. The expected list must stay in plain string order, with "Ctrl+K" before
        // "Ctrl+Shift+G".
        semEntrada.sort();
        QCOMPARE(semEntrada,
                 (QStringList{"Ctrl+A", "Ctrl+D", "Ctrl+F", "Ctrl+G", "Ctrl+H", "Ctrl+I", "Ctrl+J",
                              "Ctrl+K", "Ctrl+Shift+G", "Ctrl+Shift+R", "Ctrl+Shift+T"}));
        teclas += semEntrada;
        // The count is taken before the duplicates go: were "Ctrl+F" also given to a command, the
        // list would shrink by one and differ from 'total'.
        const int total = teclas.size();
        teclas.removeDuplicates();
        QCOMPARE(teclas.size(), total);
    }

    // A dock closed by other means unchecks its entry; the entry's key shows it again.
    void docasNosDoisSentidos()
    {
        // The dock's isVisible() is false as long as its window is hidden, and the key pressed
        // below reaches a shortcut only in an active window; hence the show, the activation and
        // the wait.
        m_janela->show();
        QApplication::setActiveWindow(m_janela.get());
        QVERIFY(QTest::qWaitForWindowActive(m_janela.get(), ESPERA_MS));
        auto *doca = m_janela->findChild<QDockWidget *>(QStringLiteral("dockAlertas"));
        QAction *acao = comando(u("Re&sumo de Alertas"));
        doca->close();
        // Checked with no wait: the entry must follow the dock by the time close() returns.
        QVERIFY(!acao->isChecked());
        // Ctrl+E is the key acoes_data() expects on this same entry, so the press goes through the
        // shortcut and not through a direct call on the action.
        QTest::keyClick(m_janela.get(), Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(doca->isVisible(), ESPERA_MS);
        QVERIFY(acao->isChecked());
        // The entry is checked at this point, so triggering it turns it off and must hide the
        // dock.
        acao->trigger();
        QVERIFY(!doca->isVisible());
    }

    void regras_data()
    {
        QTest::addColumn<bool>("gerenciadora");
        QTest::newRow("gerenciadora") << true;
        QTest::newRow("cliente") << false;
    }

    // Every command carries an object name of its own, by which the window finds it.
    void nomesUnicos()
    {
        QStringList nomes;
        for (QAction *acao :
             m_janela->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
            QVERIFY2(acao->objectName().startsWith(QLatin1String("act")), qPrintable(acao->text()));
            nomes.append(acao->objectName());
        }
        // Two checks on one number: the first fails when a command is added or removed, the second
        // when two share a name. A new action made a direct child of the window needs both raised.
        QCOMPARE(nomes.size(), 70);
        nomes.removeDuplicates();
        QCOMPARE(nomes.size(), 70);
    }

    void acoesPorNome_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        const auto linha = [](const char *nome, const char *texto) {
            QTest::newRow(nome) << QString::fromLatin1(nome) << u(texto);
        };
        linha(NomeAcao::ConfigurarIconeVeiculo, "Conf&igurar í\u00AD"
                                                "cone veí\u00AD"
                                                "culo");
        linha(NomeAcao::GoogleEarth, "&Ver veí\u00AD"
                                     "culos no Google Earth");
        linha(NomeAcao::LogAssociacaoGruposVeiculos, "De associação de Grupos de veí\u00AD"
                                                     "culos");
        linha(NomeAcao::LogAssociacaoVeiculos, "De associação de veí\u00AD"
                                               "culos");
        linha(NomeAcao::Filtro, "Fi&ltro");
        linha(NomeAcao::FiltroColunas, "F&iltro de Colunas");
        linha(NomeAcao::BarraResumos, "Res&umos");
        linha(NomeAcao::ResumoAlertas, "Re&sumo de Alertas");
        linha(NomeAcao::FrasesPersonalizadas, "&Frases Personalizadas");
        linha(NomeAcao::RelatoriosGerados, "&Relatórios Gerados");
        linha(NomeAcao::VinculoMotoristasGrupo, "&Vínculo Motoristas Grupo");
        linha(NomeAcao::ManutencaoPonto, "Manutenção de Ponto");
    }

    void acoesPorNome()
    {
        QFETCH(QString, nome);
        auto *acao = m_janela->findChild<QAction *>(nome, Qt::FindDirectChildrenOnly);
        QVERIFY(acao);
        QTEST(acao->text(), "texto");
    }

    // A label shown otherwise does not lose its command: the window finds it by name.
    void rotuloTrocadoNaoPerdeAcao()
    {
        auto *icone
            = m_janela->findChild<QAction *>(QLatin1String(NomeAcao::ConfigurarIconeVeiculo));
        auto *filtro = m_janela->findChild<QAction *>(QLatin1String(NomeAcao::FiltroColunas));
        // Both must start enabled, or the checks at the end would hold even if the mode change had
        // never reached them.
        QVERIFY(icone && filtro && icone->isEnabled() && filtro->isEnabled());
        icone->setText(QStringLiteral("&Configurar icone veiculo"));
        filtro->setText(QStringLiteral("Filtro de colunas"));
        // Called after the labels were changed: a lookup by the old text would miss both entries
        // and leave them enabled.
        m_janela->telaModoAdministrador(true);
        QVERIFY(!icone->isEnabled());
        QVERIFY(!filtro->isEnabled());
    }

    void frasesSoComPermissao_data()
    {
        QTest::addColumn<quint64>("permissao");
        QTest::addColumn<bool>("abre");
        // The two values are complements within 32 bits: 0xBFFFFFFF has every bit but bit 30,
        // 0x40000000 has bit 30 alone. Together the rows show that this bit is needed and that it
        // is enough.
        QTest::newRow("sem o direito") << quint64(0xBFFFFFFFULL) << false;
        QTest::newRow("com o direito") << quint64(0x40000000ULL) << true;
    }

    // "Permissão negada!" closes the matter: the phrases window stays shut.
    void frasesSoComPermissao()
    {
        QFETCH(quint64, permissao);
        QFETCH(bool, abre);
        m_conf->setPermVisualizacao(permissao);
        RespondedorDialogos respondedor;
        if (!abre)
            respondedor.responder(QStringLiteral("Restrição de acesso"), QStringLiteral("OK"));
        m_janela->findChild<QAction *>(QLatin1String(NomeAcao::FrasesPersonalizadas))->trigger();
        QCOMPARE(respondedor.pendentes(), 0);
        // Also guards the permitted row, where no box at all may appear; the refused row must show
        // exactly one.
        QCOMPARE(respondedor.vistos().size(), abre ? 0 : 1);
        if (!abre)
            QCOMPARE(respondedor.vistos().first().texto, QStringLiteral("Permissão negada!"));
        // The phrases window is looked up in both rows, so it has to exist as a child even when
        // access is refused; its visibility tells the outcome.
        QCOMPARE(m_janela->findChild<frmCadFrase *>()->isVisible(), abre);
    }

    // A managing company's session is refused the driving-time rules window.
    void regras()
    {
        QFETCH(bool, gerenciadora);
        m_conf->setLoginGerenciadora(gerenciadora);
        RespondedorDialogos respondedor;
        if (gerenciadora)
            respondedor.responder(QStringLiteral("Atenção!"), QStringLiteral("OK"));
        comando(u("&Regras"))->trigger();
        QCOMPARE(respondedor.pendentes(), 0);
        auto *janela = m_janela->findChild<frmCadGrupoTDParametros *>();
        // The rules window exists in either session, so the refusal is read from its staying
        // hidden, not from its absence.
        QCOMPARE(janela->isVisible(), !gerenciadora);
        if (gerenciadora) {
            QCOMPARE(respondedor.vistos().size(), 1);
            QCOMPARE(respondedor.vistos().first().texto,
                     QStringLiteral("Função indisponível para Gerenciadoras"));
        }
    }

    // The rules per driver group open from their own entry.
    void motoristasXRegras()
    {
        QAction *acao = comando(u("&Motoristas x regras"));
        QVERIFY(acao);
        acao->trigger();
        auto *janela = m_janela->findChild<frmRegrasxMotoristas *>();
        QVERIFY(janela);
        // The window is still open once trigger() has returned, so the test can inspect it and
        // then close it itself with reject().
        QVERIFY(janela->isVisible());
        janela->reject();
    }

    // The menu bar before any login, with its sorted menus.
    void menus()
    {
        const QList<QAction *> barra = m_janela->menuBar()->actions();
        // The positions used below come from this list: 0 is "&Arquivo", 5 "&Logs", 6
        // "Chat-Online", 7 the separator and 8 "A&juda". An entry put in or taken out shifts every
        // index after it.
        QCOMPARE(textos(barra),
                 (QStringList{"&Arquivo", "&Exibir", "&Ferramentas", "&Cadastro", u("&Relatórios"),
                              "&Logs", "Chat-Online", "-", "A&juda"}));
        QVERIFY(!barra.at(6)->isVisible());
        QVERIFY(!barra.at(6)->isEnabled());
        QVERIFY(barra.at(3)->menu()->actions().isEmpty());
        QVERIFY(barra.at(4)->menu()->actions().isEmpty());
        QCOMPARE(textos(barra.at(0)->menu()->actions()), (QStringList{"&Login", "-", "&Sair"}));
        QCOMPARE(textos(barra.at(1)->menu()->actions()),
                 (QStringList{"&Arquivo", "&Exibir", "&Ferramentas", "Fi&ltro",
                              "F&iltro de Colunas", "Res&umos", "-", "&Colunas", "&Mapa do monitor",
                              "Mensa&gens", u("&Notificações Vondreli"), "Re&sumo de Alertas",
                              "Resumo &de Macros", "&Resumo de Mensagens"}));
        // The order ignores '&' and takes "í" as an "i": "Configurar ícone" comes before
        // "Configurar sistema", although the code of "í" is above that of "s".
        QCOMPARE(textos(barra.at(2)->menu()->actions()),
                 (QStringList{u("Conf&igurar í\u00AD"
                                "cone veí\u00AD"
                                "culo"),
                              "&Configurar sistema", "&Janela de mapa",
                              u("&Ver veí\u00AD"
                                "culos no Google Earth")}));
        QCOMPARE(textos(barra.at(5)->menu()->actions()),
                 (QStringList{u("De associação de Grupos de veí\u00AD"
                                "culos"),
                              u("De associação de veí\u00AD"
                                "culos"),
                              u("De configuração de restrição de condição e ação de alerta e "
                                "ação embarcada"),
                              u("De erro ao embarcar ação embarcada QZT"),
                              u("De tempo de expiração de comando GPRS e satelital")}));
        QCOMPARE(textos(barra.at(8)->menu()->actions()), (QStringList{"&Sobre Qt"}));
    }

private:
    // Matches the full text, with '&' and soft hyphens, and returns the first hit, or null if
    // there is none. Only direct children are searched: a menu's title action belongs to the menu,
    // so "&Arquivo" finds the toolbar's switch and not the menu of the same text.
    QAction *comando(const QString &texto) const
    {
        for (QAction *acao :
             m_janela->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (acao->text() == texto)
                return acao;
        }
        return nullptr;
    }

    // Declared before the window that points to it: members are destroyed in reverse order, so the
    // window still goes first if cleanup() did not run.
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteAcoesFrmMain)

} // namespace tst_acoes

#include "tst_acoes.moc"
