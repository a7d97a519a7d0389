/*
 * Builds the main window on a QSettings store prepared by each test, and checks what its
 * construction reads, what signalWriteSettings writes back and which proxy settings reach Qt and
 * the browser engine. Construction copies the store into the cliConf it is given, so a test puts
 * keys in the store before the window exists and changes the model after it. The result is then
 * looked for in the model, in the window's widgets or in the store. Besides the store, the
 * UserConfigs singleton and Qt's application proxy outlive a test, so init() resets the first and
 * the proxy tests put back the second.
 */
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "pontos/frmconfigurariconeveiculo.h"
#include "principal/cadastros.h"
#include "principal/frmlogin.h"
#include "principal/frmmain.h"
#include "principal/semlogin.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "widgets/filteredtablewidget.h"

#include <QAction>
#include <QApplication>
#include <QAuthenticator>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTcpServer>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <functional>

namespace {

// Hands out a new QSettings at each call, by value: the class cannot be copied, and this works
// because the returned temporary is built directly in the caller's place. Objects on the same
// organization and application share their data within the process, so a value set through one
// call is seen at once by the next, without a sync().
QSettings loja()
{
    return QSettings(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
}

// One stored value: how to give it to the session model and how to find it there again.
struct Chave
{
    // Only a label for the failure message: the store is not looked up by it. An entry that covers
    // several values at once carries just the group, as "janProxy" does.
    const char *nome;
    // Run on a model whose main window is already built; before that, the window's reading of the
    // store could replace the value.
    std::function<void(cliConf &)> definir;
    // Holds only when everything definir set is back, so an entry with several values fails if one
    // of them is lost.
    std::function<bool(const cliConf &)> confere;
};

// The list is built once and shared by reference. Its functions capture nothing and act on the
// model passed to them, which lets the same entry set a value on one cliConf and look for it on
// another.
const QList<Chave> &chaves()
{
    static const QList<Chave> lista = {
        {"janConfig/servidor", [](cliConf &c) { c.setServidor("srv.exemplo"); },
         [](const cliConf &c) { return c.getServidor() == "srv.exemplo"; }},
        {"janConfig/porta", [](cliConf &c) { c.setPorta(uint16_t(9001)); },
         [](const cliConf &c) { return c.getPorta() == 9001; }},
        {"janConfig/vlrPortaPadraoGoogle", [](cliConf &c) { c.setPortaPadraoGoogle(8088); },
         [](const cliConf &c) { return c.getPortaMiniServidor() == 8088; }},
        {"janConfig/estiloString", [](cliConf &c) { c.setEstilo("Fusion"); },
         [](const cliConf &c) { return c.getEstilo() == "Fusion"; }},
        {"janConfig/corOcorrencia", [](cliConf &c) { c.setCorOcorrencia(0x123456); },
         [](const cliConf &c) { return c.getCorOcorrencia() == 0x123456; }},
        {"janConfig/corSemSinal", [](cliConf &c) { c.setCorSemSinal(0xABCDEF); },
         [](const cliConf &c) { return c.getCorSemSinal() == 0xABCDEF; }},
        {"janConfig/tempoAnaliseSemSinal", [](cliConf &c) { c.setTempoAnaliseSemSinal(45); },
         [](const cliConf &c) { return c.getTempoAnaliseSemSinal() == 45; }},
        {"janConfig/somAlerta",
         [](cliConf &c) {
             // Path and switch make one entry: a path that comes back with its switch off counts
             // as lost.
             c.setSomAlerta("/s/a.wav");
             c.setSomAlertaHabilitado(true);
         },
         [](const cliConf &c) {
             return c.getSomAlerta() == "/s/a.wav" && c.getSomAlertaHabilitado();
         }},
        {"janConfig/somPanico",
         [](cliConf &c) {
             // Each sound has a path of its own (a.wav, p.wav, t.wav, m.wav), so a sound written
             // under another one's key is caught: the panic sound reading back "/s/a.wav" would
             // fail here.
             c.setSomPanico("/s/p.wav");
             c.setSomPanicoHabilitado(true);
         },
         [](const cliConf &c) {
             return c.getSomPanico() == "/s/p.wav" && c.getSomPanicoHabilitado();
         }},
        {"janConfig/somTextoLivre",
         [](cliConf &c) {
             c.setSomTextoLivre("/s/t.wav");
             c.setSomTextoLivreHabilitado(true);
         },
         [](const cliConf &c) {
             return c.getSomTextoLivre() == "/s/t.wav" && c.getSomTextoLivreHabilitado();
         }},
        {"janConfig/somMacro",
         [](cliConf &c) {
             c.setSomMacro("/s/m.wav");
             c.setSomMacroHabilitado(true);
         },
         [](const cliConf &c) {
             return c.getSomMacro() == "/s/m.wav" && c.getSomMacroHabilitado();
         }},
        {"janConfig/enviarLogConexao", [](cliConf &c) { c.setEnviarLogConexao(true); },
         [](const cliConf &c) { return c.getEnviarLogConexao(); }},
        {"janConfig/mapaMapServerEnd", [](cliConf &c) { c.setMapaMapServerEnd("10.0.0.9"); },
         [](const cliConf &c) { return c.getMapaMapServerEnd() == "10.0.0.9"; }},
        {"janConfig/mapaGeoportalEnd", [](cliConf &c) { c.setMapaGeoportalEnd("geo.exemplo"); },
         [](const cliConf &c) { return c.getMapaGeoportalEnd() == "geo.exemplo"; }},
        {"janConfig/tipoServidorMapa", [](cliConf &c) { c.setTipoServidorMapa(2); },
         [](const cliConf &c) { return c.getTipoServidorMapa() == 2; }},
        {"janConfig/tipoPortaGoogle", [](cliConf &c) { c.setTipoPortaGoogle(1); },
         [](const cliConf &c) { return c.getModoMiniServidor() == 1; }},
        {"janConfig/numOcorrencias", [](cliConf &c) { c.setNumOcorrencias(25); },
         [](const cliConf &c) { return c.getNumOcorrencias() == 25; }},
        {"janConfig/horasOcorrencias", [](cliConf &c) { c.setHorasOcorrencias(12); },
         [](const cliConf &c) { return c.getHorasOcorrencias() == 12; }},
        {"janConfig/ordemBuscaOcorrencia", [](cliConf &c) { c.setOrdemFiltro(3); },
         [](const cliConf &c) { return c.getOrdemFiltro() == 3; }},
        {"janConfig/lookAndFeel", [](cliConf &c) { c.setLookAndFeel(3); },
         [](const cliConf &c) { return c.getLookAndFeel() == 3; }},
        {"janConfig/notificaLf", [](cliConf &c) { c.setNotificaLf(false); },
         [](const cliConf &c) { return !c.getNotificaLf(); }},
        {"janProxy",
         [](cliConf &c) {
             // The five proxy values go together. The password holds a letter outside ASCII, so a
             // protection or a reading that went through a narrower encoding would not give back
             // the same text.
             c.setProxyHabilitado(true);
             c.setProxyHost("proxy.exemplo");
             c.setProxyPorta(3128);
             c.setProxyUsuario("ana");
             c.setProxySenha("s3cr3t-ç");
         },
         [](const cliConf &c) {
             return c.getProxyHabilitado() && c.getProxyHost() == "proxy.exemplo"
                    && c.getProxyPorta() == 3128 && c.getProxyUsuario() == "ana"
                    && c.getProxySenha() == QString::fromUtf8("s3cr3t-ç");
         }},
        {"janRelatorio",
         [](cliConf &c) {
             // The windows' sizes differ from one another (811x622, 401x302, 403x304), so a size
             // read from another window's group does not match.
             c.setTamanhoJanRelatorio(QSize(811, 622));
             c.setJanRelatorioMaximizada(true);
         },
         [](const cliConf &c) {
             return c.getTamanhoJanRelatorio() == QSize(811, 622) && c.getJanRelatorioMaximizada();
         }},
        {"janRelUltimosComandos",
         [](cliConf &c) { c.setTamJanRelUltimosComandos(QSize(401, 302)); },
         [](const cliConf &c) { return c.getTamJanRelUltimosComandos() == QSize(401, 302); }},
        {"janRelLoginOnline", [](cliConf &c) { c.setTamJanRelLoginOnline(QSize(403, 304)); },
         [](const cliConf &c) { return c.getTamJanRelLoginOnline() == QSize(403, 304); }},
        {"regiaoIdioma/idioma",
         [](cliConf &c) {
             // The language is set in two places because the write takes it from the user's
             // configuration while the reading window puts it in the model. The id is 3 and not 1,
             // since under id 1 an empty language is stored.
             c.setIdioma("es_AR");
             UserConfigs::instancia().setIdioma(stIdioma(3, "es_AR", "Español"));
         },
         [](const cliConf &c) { return c.getIdioma() == "es_AR"; }},
    };
    return lista;
}

// Builds a main window on the session model, which reads the whole store, and asks it to
// write everything back.
void gravarCom(cliConf &conf)
{
    // Held while the window is built, so that the constructor does not stop at the login dialog;
    // dialogoDeLoginNoPrimeiroTamanho leaves it out to get that dialog.
    SemLogin semLogin;
    frmMain janela(&conf, qApp);
    // The callers read the store as soon as this function returns, so the writing has to be done
    // within the emit, by direct connections. The window is gone by then, and only the store and
    // the model are left to look at.
    emit janela.signalWriteSettings();
}

// The width a line edit gives its text: its contents less the text margins and the two
// pixels QLineEdit keeps on either side.
int larguraDoTexto(const QLineEdit &campo)
{
    // QLineEdit fills such an option in a protected method, so the same one is put together here
    // from outside: state and font from the widget, then the frame width its style reports.
    QStyleOptionFrame opcao;
    opcao.initFrom(&campo);
    opcao.rect = campo.rect();
    opcao.lineWidth = campo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &campo);
    // The style answers with the area inside the frame, so the width follows whichever style the
    // tests run under.
    const QRect area = campo.style()->subElementRect(QStyle::SE_LineEditContents, &opcao, &campo);
    // Two pixels go on each side: contents 100 pixels wide with no text margins leave 96 for the
    // text.
    return area.marginsRemoved(campo.textMargins()).width() - 2 * 2;
}

} // namespace

// Each test builds its own model and window as locals, with the model declared first: locals are
// destroyed in reverse, so the window goes before the cliConf it points to.
class TesteConfiguracoes : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and, in the data-driven ones, before each row, so a row never starts
    // on what the row before it wrote.
    void init()
    {
        // Language id 1 and an empty zone are the state in which the write stores both as empty.
        // idaEVolta and fusoEIdiomaDaConfiguracaoDoUsuario change this singleton, and without the
        // reset their choices would be written by later tests.
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        UserConfigs::instancia().setTimeZone(QString());
        loja().clear();
    }

    // At its first size (no "janLogin" size stored) the login dialog shows every field's
    // text whole: the user and login the store gives and a typed password.
    void dialogoDeLoginNoPrimeiroTamanho()
    {
        cliConf conf;
        QStringList cortados;
        // A default QSize is invalid, and it stays so unless the dialog was found: that is how the
        // test later knows the checks were run.
        QSize tamanho;
        QTimer relogio;
        // The dialog runs its own event loop inside the frmMain constructor, so this test cannot
        // act on it after that call. A timer that fires within that loop does the work, looking
        // every 5 ms until the dialog is there.
        relogio.setInterval(5);
        connect(&relogio, &QTimer::timeout, this, [&] {
            const auto janelas = QApplication::topLevelWidgets();
            for (QWidget *janela : janelas) {
                auto *dialogo = qobject_cast<frmLogin *>(janela);
                // The dialog may exist before it is shown, and its size and its fields' widths
                // count only once it is visible; until then the next tick tries again.
                if (!dialogo || !dialogo->isVisible())
                    continue;
                // Stopped before the keys are typed, so that no further tick runs this check a
                // second time if events are handled meanwhile.
                relogio.stop();
                tamanho = dialogo->size();
                // Typed before the fields are measured, because a field that shows nothing is
                // reported as a failure below.
                QTest::keyClicks(dialogo->findChild<QLineEdit *>(QStringLiteral("txtSenha")),
                                 QStringLiteral("demo"));
                const auto campos = dialogo->findChildren<QLineEdit *>();
                for (const QLineEdit *campo : campos) {
                    // displayText() is the text as painted, so a field that masks its content is
                    // measured by its mask characters and not by what was typed.
                    const int texto = campo->fontMetrics().horizontalAdvance(campo->displayText());
                    // An empty field would fit at whatever width, so it is listed too instead of
                    // passing unnoticed. A text of 60 pixels in a field with room for 52 is
                    // reported as "(52 of 60 px)" after the field's name.
                    if (campo->displayText().isEmpty() || larguraDoTexto(*campo) < texto)
                        cortados << QStringLiteral("%1 (%2 of %3 px)")
                                        .arg(campo->objectName())
                                        .arg(larguraDoTexto(*campo))
                                        .arg(texto);
                }
                // Ends the dialog's loop and lets the constructor return; without it the test
                // would hang inside the construction of the main window.
                dialogo->reject();
                return;
            }
        });
        // Has to be running before the next line, which does not return until the dialog is
        // closed.
        relogio.start();
        frmMain janela(&conf, qApp);
        // Without this check a dialog that never appeared would leave the list of cut fields empty
        // and the test would pass with nothing measured.
        QVERIFY(tamanho.isValid());
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
    }

    // init() has emptied the store, so what the model holds after the window is built are the
    // defaults for absent keys. Changing a default in the reading code means changing it here.
    void lojaVaziaDaOsPadroes()
    {
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        // QCOMPARE wants both sides of the same type, hence the cast and the unsigned suffixes
        // further down.
        QCOMPARE(conf.getPorta(), uint16_t(8515));
        QCOMPARE(conf.getLookAndFeel(), uint16_t(2));
        QVERIFY(conf.getNotificaLf());
        QVERIFY(!conf.getProxyHabilitado());
        // In hexadecimal this colour is 0xFFFFC0 and the next one 0xAAAAFF.
        QCOMPARE(conf.getCorOcorrencia(), 16777152u);
        QCOMPARE(conf.getCorSemSinal(), 11184895u);
        QCOMPARE(conf.getTempoAnaliseSemSinal(), 30u);
        QCOMPARE(conf.getNumOcorrencias(), 10u);
        QCOMPARE(conf.getHorasOcorrencias(), 6u);
        // The stored default names a Windows style; the platform's fallback takes its place.
        QCOMPARE(conf.getEstilo(), QStringLiteral("Fusion"));
        QVERIFY(conf.getKeepAlive());
        // Only its presence is checked: which server is the default is left open.
        QVERIFY(!conf.getServidor().isEmpty());
        QCOMPARE(conf.getTamanhoJanRelatorio(), QSize(640, 480));
        QCOMPARE(conf.getTamJanRelLoginOnline(), QSize(300, 200));
        // The login fields are children of the main window and exist even when the login is
        // skipped. They are found by object name, so renaming one gives null here, which is
        // checked before the texts are read.
        auto *login = janela.findChild<QLineEdit *>(QStringLiteral("txtLogin"));
        auto *usuario = janela.findChild<QLineEdit *>(QStringLiteral("txtUsuario"));
        QVERIFY(login && usuario);
        QCOMPARE(login->text(), QStringLiteral("login"));
        QCOMPARE(usuario->text(), QStringLiteral("usuario"));
    }

    // With no size stored, the vehicle icons window opens as tall as its layout would have
    // it: at the small default it was squeezed to its minimum, its list two rows high.
    void iconesVeiculoNoPrimeiroTamanho()
    {
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        auto *icones = janela.findChild<frmConfigurarIconeVeiculo *>();
        QVERIFY(icones);
        // The size is settled only when the window is shown and its layout applied, hence the wait
        // for exposure before the height is read.
        icones->show();
        QVERIFY(QTest::qWaitForWindowExposed(icones));
        // Taller than the layout's hint is accepted; less than it means that rows were squeezed.
        QVERIFY2(icones->height() >= icones->sizeHint().height(),
                 qPrintable(QStringLiteral("%1 of %2 px")
                                .arg(icones->height())
                                .arg(icones->sizeHint().height())));
        icones->hide();
    }

    // Every key set away from its default, written by one main window and read back by the
    // next: each comes back, and none is lost to another written beside it.
    void idaEVolta()
    {
        {
            // The inner block ends the first window's life before the second one is built, so the
            // values have no way across but what was stored.
            cliConf conf;
            SemLogin semLogin;
            frmMain janela(&conf, qApp);
            // All the values are set before the single write. Written one at a time, a key that
            // overwrites another one would go unnoticed.
            for (const Chave &chave : chaves())
                chave.definir(conf);
            emit janela.signalWriteSettings();
        }
        // No setter is called on this model: what it holds after the window is built was put there
        // by the reading.
        cliConf lido;
        SemLogin semLogin;
        frmMain janela(&lido, qApp);
        // The lost keys are gathered first, so one run names them all instead of stopping at the
        // first.
        QStringList perdidas;
        for (const Chave &chave : chaves())
            if (!chave.confere(lido))
                perdidas << QString::fromLatin1(chave.nome);
        QVERIFY2(perdidas.isEmpty(), qPrintable(perdidas.join(QStringLiteral(", "))));
    }

    // A stored port that cannot be used gives 0, not the default of 8515. The row of 70000 is
    // above the 65535 a port can hold, and cutting it to 16 bits would give 4464 instead of 0. The
    // last row shows that a number stored as text is still read.
    void portaQueNaoENumeroDaZero_data()
    {
        QTest::addColumn<QVariant>("guardado");
        QTest::addColumn<int>("porta");
        QTest::newRow("texto") << QVariant(QStringLiteral("abc")) << 0;
        QTest::newRow("grande") << QVariant(QStringLiteral("70000")) << 0;
        QTest::newRow("numero") << QVariant(QStringLiteral("8600")) << 8600;
    }

    void portaQueNaoENumeroDaZero()
    {
        QFETCH(QVariant, guardado);
        QFETCH(int, porta);
        // Stored before the window is built, since the port is read during construction.
        loja().setValue(QStringLiteral("janConfig/porta"), guardado);
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QCOMPARE(int(conf.getPorta()), porta);
    }

    void senhaDoProxyNuncaEmClaro()
    {
        const QString senha = QStringLiteral("senha-que-nao-pode-vazar");
        cliConf conf;
        conf.setProxySenha(senha);
        {
            SemLogin semLogin;
            frmMain janela(&conf, qApp);
            // Given again because the window has just read a store with no password in it, and
            // that reading may replace the one set before.
            conf.setProxySenha(senha);
            emit janela.signalWriteSettings();
        }
        QSettings guardada = loja();
        // Brings the file up to date with what is held in memory, as its bytes are read directly
        // below.
        guardada.sync();
        const QString protegida = guardada.value(QStringLiteral("janProxy/senhaEnc")).toString();
        // An empty value would pass the next check without proving anything.
        QVERIFY(!protegida.isEmpty());
        QVERIFY(!protegida.contains(senha));
        QFile arquivo(guardada.fileName());
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        // The whole file is searched, so the password would be found under another key as well. It
        // has only ASCII letters and hyphens, which the INI format writes without escapes, so its
        // bytes would appear there unchanged.
        QVERIFY(!arquivo.readAll().contains(senha.toUtf8()));
    }

    // No password is stored as empty text, not as the protected form of an empty string. Read with
    // toString(), an absent key compares equal too.
    void senhaVaziaGuardadaVazia()
    {
        cliConf conf;
        gravarCom(conf);
        QCOMPARE(loja().value(QStringLiteral("janProxy/senhaEnc")).toString(), QString());
    }

    // A stored value that does not turn back into a password reads as empty. The model is given
    // one beforehand to show that the reading replaces it: if the failed value were merely
    // skipped, "antes" would still be there.
    void senhaDanificadaLeVazia()
    {
        loja().setValue(QStringLiteral("janProxy/senhaEnc"), QStringLiteral("bm9uc2Vuc2U="));
        cliConf conf;
        conf.setProxySenha(QStringLiteral("antes"));
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QCOMPARE(conf.getProxySenha(), QString());
    }

    // With config/resetar stored as true, the window leaves the other keys unread and the model
    // keeps what it had.
    void resetarNaoLeNada()
    {
        loja().setValue(QStringLiteral("config/resetar"), true);
        loja().setValue(QStringLiteral("janConfig/porta"), 9999);
        loja().setValue(QStringLiteral("janProxy/habilitado"), true);
        loja().setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("en_GB"));
        cliConf conf;
        // Neither the stored 9999 nor the default of 8515, so the comparison below tells apart a
        // port that was read, one that was reset and one left alone.
        conf.setPorta(uint16_t(1234));
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QCOMPARE(conf.getPorta(), uint16_t(1234));
        QVERIFY(!conf.getProxyHabilitado());
        QCOMPARE(conf.getIdioma(), QString());
        // This toggle is on even though nothing was read from the store.
        QVERIFY(conf.getFeatureToggles().timeZone);
    }

    void escritaGravaTodosOsGrupos()
    {
        cliConf conf;
        gravarCom(conf);
        QSettings guardada = loja();
        // Lists the top-level groups; a group is there only if at least one key was written in it,
        // as init() left the store empty.
        const QStringList grupos = guardada.childGroups();
        for (const char *grupo : {"config", "janMain", "dockColunas", "janLogin", "janConfig",
                                  "janProxy", "janRelatorio", "execComando", "janCadEvento",
                                  "janRelatoriosTDgerados", "regiaoIdioma"})
            QVERIFY2(grupos.contains(QLatin1String(grupo)), grupo);
        // Every register that keeps its size, whatever the list below names.
        for (const cadastros::Cadastro &linha : cadastros::tabela()) {
            // A null group means that the register keeps no size, so there is nothing to look for.
            if (linha.grupoTamanho)
                QVERIFY2(grupos.contains(QLatin1String(linha.grupoTamanho)), linha.grupoTamanho);
        }
        QCOMPARE(guardada.value(QStringLiteral("config/resetar")).toBool(), false);
        // An absent key would read as false, so this true shows that the key was written.
        QCOMPARE(guardada.value(QStringLiteral("janConfig/keepAlive")).toBool(), true);
    }

    // The switch belongs to the row of column filters: the grid stays whatever it holds.
    void filtroColunasOcultaSoALinha_data()
    {
        QTest::addColumn<bool>("guardado");
        QTest::newRow("falso") << false;
        QTest::newRow("verdadeiro") << true;
    }

    void filtroColunasOcultaSoALinha()
    {
        QFETCH(bool, guardado);
        // Both keys get the same value, so the menu's switch and the row itself do not contradict
        // each other when the window is built.
        loja().setValue(QStringLiteral("dockColunas/filtroColunas"), guardado);
        loja().setValue(QStringLiteral("dockColunas/menuFiltroColunas"), guardado);
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        auto *grade = janela.findChild<tabelaMonitor *>();
        auto *filtrada = janela.findChild<FilteredTableWidget *>();
        QVERIFY(grade && filtrada);
        // The main window is never shown here, so isVisible() would be false for all its children.
        // isVisibleTo() tells whether the widget would appear if the main window did, which
        // depends only on what was hidden on purpose in between.
        QVERIFY(grade->isVisibleTo(&janela));
        QVERIFY(filtrada->isVisibleTo(&janela));
        auto *linha = filtrada->findChild<QWidget *>(QStringLiteral("areaFiltrosColunas"));
        QVERIFY(linha);
        // Only this row follows the switch; the grid and the widget around it were checked as
        // visible for both values.
        QCOMPARE(linha->isVisibleTo(&janela), guardado);

        emit janela.signalWriteSettings();
        // The write stores the value as it was read, so opening and closing the program does not
        // flip it.
        QCOMPARE(loja().value(QStringLiteral("dockColunas/filtroColunas")).toBool(), guardado);
    }

    // Every group and key of the store that the windows built so far own, after a write: the
    // names the operators' stored settings hold, so they stay written out here.
    void escritaGravaTodasAsChaves()
    {
        // Starts from an empty store, so each group and key found below was put there by this one
        // write.
        cliConf conf;
        gravarCom(conf);
        QSettings guardada = loja();
        const QStringList grupos = guardada.childGroups();
        for (const char *grupo : {"config",
                                  "janMain",
                                  "dockColunas",
                                  "dockMapa",
                                  "janLogin",
                                  "janConfig",
                                  "janProxy",
                                  "janCadEvento",
                                  "janCadEventoKRV410",
                                  "janCadEventoDlx",
                                  "janCadRota",
                                  "janCadArea",
                                  "janCadPontoReferencia",
                                  "janRelatorioPosicoes",
                                  "janRelatorio",
                                  "janCadLayoutTeclado",
                                  "janCadGrupo",
                                  "janSenha",
                                  "janAssociarMotGrupos",
                                  "janCadLogin",
                                  "janCadAcaoEmbarcada",
                                  "janCadLayoutMacro",
                                  "janCancelarComando",
                                  "janCadLayoutAvl",
                                  "execComando",
                                  "janRelUltimosComandos",
                                  "janRelLoginOnline",
                                  "janCadGrupoComando",
                                  "janCadMacroKb70",
                                  "janCadTipoMacroKb70",
                                  "janCadGrupoFeriado",
                                  "janRotinasAgendadas",
                                  "janRelatoriosTDgerados",
                                  "janCadLayoutMacroKb70",
                                  "janCadAcaoEmbarcadaKRV410",
                                  "janCadLayoutAcaoEmbarcadaKRV410",
                                  "janVeiculo",
                                  "janCadGrupoAreasQzt",
                                  "janCadMotorista",
                                  "janCadSequenciaMacroKb70",
                                  "janCadSequenciaPontos",
                                  "janConfigurarIconeVeiculo",
                                  "regiaoIdioma"})
            QVERIFY2(grupos.contains(QLatin1String(grupo)), grupo);
        // A sample of keys from several groups, named in full, since a group can be present while
        // one of its keys is missing.
        for (const char *chave : {"config/resetar",
                                  "janMain/state",
                                  "dockColunas/menuFiltro",
                                  "dockColunas/menuFiltroColunas",
                                  "dockColunas/filtroColunas",
                                  "dockMapa/direcoes",
                                  "dockMapa/statusBar",
                                  "janLogin/size",
                                  "janLogin/pos",
                                  "janLogin/login",
                                  "janLogin/usuario",
                                  "janConfig/ajustarColunas",
                                  "janConfig/ajustarLinhas",
                                  "janConfig/tempoUpdateGoogle",
                                  "janConfig/keepAlive",
                                  "janCadRota/size",
                                  "janCadRota/pos",
                                  "janCadArea/pos",
                                  "janCadPontoReferencia/size",
                                  "janRelatorio/maximizado",
                                  "execComando/fileNamePdf",
                                  "regiaoIdioma/timeZone",
                                  "regiaoIdioma/idioma"})
            QVERIFY2(guardada.contains(QLatin1String(chave)), chave);
        // The report window keeps its size and whether it was maximized, but not its position,
        // unlike the register windows in the list above.
        QVERIFY(!guardada.contains(QStringLiteral("janRelatorio/pos")));
        SemLogin semLogin;
        // The window that wrote the store is gone, and this one is built only to say how many
        // columns the grid has. Each column must have left two keys, numbered from 0: col0 and
        // colpos0 for the first.
        frmMain janela(&conf, qApp);
        const int colunas = janela.findChild<tabelaMonitor *>()->columnCount();
        for (int n = 0; n < colunas; ++n) {
            QVERIFY(guardada.contains(QStringLiteral("dockColunas/col%1").arg(n)));
            QVERIFY(guardada.contains(QStringLiteral("dockColunas/colpos%1").arg(n)));
        }
    }

    // A write stores the settings dialog's reset box, whatever was stored before.
    void resetarGuardadoPermanece_data()
    {
        // Each row expects false to be written, including the one that starts from true: a stored
        // reset holds for one reading, and the write that follows clears it.
        QTest::addColumn<QVariant>("guardado");
        QTest::addColumn<bool>("escrito");
        QTest::newRow("ausente") << QVariant() << false;
        QTest::newRow("falso") << QVariant(false) << false;
        QTest::newRow("verdadeiro") << QVariant(true) << false;
    }

    void resetarGuardadoPermanece()
    {
        QFETCH(QVariant, guardado);
        QFETCH(bool, escrito);
        // An invalid QVariant stands for an absent key. It is not passed to setValue(), which
        // would create the key instead of leaving it out.
        if (guardado.isValid())
            loja().setValue(QStringLiteral("config/resetar"), guardado);
        cliConf conf;
        gravarCom(conf);
        QCOMPARE(loja().value(QStringLiteral("config/resetar")).toBool(), escrito);
    }

    void ajustesDaGradeIdaEVolta()
    {
        // The two keys get opposite values, so writing one in the place of the other would show.
        loja().setValue(QStringLiteral("janConfig/ajustarColunas"), true);
        loja().setValue(QStringLiteral("janConfig/ajustarLinhas"), false);
        cliConf conf;
        gravarCom(conf);
        QCOMPARE(loja().value(QStringLiteral("janConfig/ajustarColunas")).toBool(), true);
        QCOMPARE(loja().value(QStringLiteral("janConfig/ajustarLinhas")).toBool(), false);
    }

    // The map builds its two switches checked; the store decides. Absent keys hide the
    // panning buttons and show the status bar (the coordinate readout).
    void chavesDoMapa_data()
    {
        // Each column is both what is stored and what is expected. In the row of absent keys
        // nothing is stored: the invalid QVariant reads as false, the hidden panning buttons, and
        // the true is only the expected status bar.
        QTest::addColumn<QVariant>("direcoes");
        QTest::addColumn<QVariant>("statusBar");
        QTest::newRow("ausentes") << QVariant() << QVariant(true);
        QTest::newRow("direcoes") << QVariant(true) << QVariant(false);
        QTest::newRow("statusBar") << QVariant(false) << QVariant(true);
    }

    void chavesDoMapa()
    {
        QFETCH(QVariant, direcoes);
        QFETCH(QVariant, statusBar);
        // The first column decides for both keys: they are stored together or not at all.
        if (direcoes.isValid()) {
            loja().setValue(QStringLiteral("dockMapa/direcoes"), direcoes);
            loja().setValue(QStringLiteral("dockMapa/statusBar"), statusBar);
        }
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        auto *mapa = janela.findChild<sMapa *>();
        QVERIFY(mapa);
        QCOMPARE(mapa->acaoVisBotDirecao()->isChecked(), direcoes.toBool());
        QCOMPARE(mapa->acaoVisStatusBar()->isChecked(), statusBar.toBool());
        // Only one switch is turned, so the write has to take its state from the map and not from
        // what was read. In the row "direcoes", true and false were stored, and false and false
        // are expected after the write.
        mapa->acaoVisBotDirecao()->setChecked(!direcoes.toBool());
        emit janela.signalWriteSettings();
        QCOMPARE(loja().value(QStringLiteral("dockMapa/direcoes")).toBool(), !direcoes.toBool());
        QCOMPARE(loja().value(QStringLiteral("dockMapa/statusBar")).toBool(), statusBar.toBool());
    }

    // The operator's configuration is stored, not the session's zone: following the system's
    // zone is an empty id, whatever zone the session runs on.
    void fusoEIdiomaDaConfiguracaoDoUsuario_data()
    {
        // Under id 1 the stored language is empty even though the locale given with it is "en_GB";
        // under id 4 that same locale is stored. The zone is stored exactly as the user's
        // configuration has it, empty included.
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<int>("idIdioma");
        QTest::addColumn<QByteArray>("fusoGuardado");
        QTest::addColumn<QString>("idiomaGuardado");
        QTest::newRow("sistema") << QString() << 1 << QByteArray() << QString();
        QTest::newRow("escolhidos") << QStringLiteral("Europe/Lisbon") << 4
                                    << QByteArray("Europe/Lisbon") << QStringLiteral("en_GB");
    }

    void fusoEIdiomaDaConfiguracaoDoUsuario()
    {
        QFETCH(QString, fuso);
        QFETCH(int, idIdioma);
        QFETCH(QByteArray, fusoGuardado);
        QFETCH(QString, idiomaGuardado);
        // Set in the singleton before the window is built, as a login would leave it.
        UserConfigs::instancia().setTimeZone(fuso);
        UserConfigs::instancia().setIdioma(
            stIdioma(uint16_t(idIdioma), QStringLiteral("en_GB"), QStringLiteral("English")));
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        // A zone that neither row expects: were the session's zone written, both rows would fail.
        conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        conf.setIdioma(QStringLiteral("en_GB"));
        emit janela.signalWriteSettings();
        QSettings guardada = loja();
        QCOMPARE(guardada.value(QStringLiteral("regiaoIdioma/timeZone")).toByteArray(),
                 fusoGuardado);
        QCOMPARE(guardada.value(QStringLiteral("regiaoIdioma/idioma")).toString(), idiomaGuardado);
    }

    // The engine names the asking proxy by host; its port is the one the engine was given,
    // on its command line or, without one, by the application proxy it follows.
    void credenciaisDoNavegador_data()
    {
        // The credentials are filled in only when the proxy is enabled, a user is set, the asking
        // host is the configured one whatever its case, and the configured port is the engine's.
        // Apart from the first three, each row breaks just one of these conditions.
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<int>("portaConfigurada");
        QTest::addColumn<QString>("hostPedido");
        QTest::addColumn<bool>("pelaLinhaDeComando");
        QTest::addColumn<bool>("preenche");
        const QString ana = QStringLiteral("ana");
        const QString proxy = QStringLiteral("proxy.exemplo");
        QTest::newRow("configurado") << true << ana << 3128 << proxy << true << true;
        QTest::newRow("pelo proxy da aplicacao") << true << ana << 3128 << proxy << false << true;
        QTest::newRow("maiusculas") << true << ana << 3128 << "PROXY.exemplo" << true << true;
        QTest::newRow("desabilitado") << false << ana << 3128 << proxy << true << false;
        QTest::newRow("sem usuario") << true << QString() << 3128 << proxy << true << false;
        QTest::newRow("outro host") << true << ana << 3128 << "intruso.exemplo" << true << false;
        // The host matches, but 8080 is configured while the engine was given 3128, so nothing is
        // filled in.
        QTest::newRow("outra porta") << true << ana << 8080 << proxy << true << false;
    }

    void credenciaisDoNavegador()
    {
        QFETCH(bool, habilitado);
        QFETCH(QString, usuario);
        QFETCH(int, portaConfigurada);
        QFETCH(QString, hostPedido);
        QFETCH(bool, pelaLinhaDeComando);
        QFETCH(bool, preenche);
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        // Set after the window is built, whose reading of the empty store would turn the proxy off
        // again.
        conf.setProxyHabilitado(habilitado);
        conf.setProxyHost(QStringLiteral("proxy.exemplo"));
        conf.setProxyPorta(uint16_t(portaConfigurada));
        conf.setProxyUsuario(usuario);
        conf.setProxySenha(QStringLiteral("pw"));
        const QNetworkProxy motor(QNetworkProxy::HttpProxy, QStringLiteral("proxy.exemplo"), 3128);
        // Each row gives the engine's proxy in one place only, so a port that is found can have
        // come from nowhere else.
        if (pelaLinhaDeComando)
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --proxy-server=proxy.exemplo:3128");
        else
            QNetworkProxy::setApplicationProxy(motor);
        QAuthenticator autenticador;
        // Called directly in place of the engine, which the test does not start.
        janela.slotWebEngineProxyAuthenticationRequired(QUrl(QStringLiteral("http://a.exemplo/")),
                                                        &autenticador, hostPedido);
        // Both places are cleared before the comparisons: a failed one returns from the function
        // at once and would leave the proxy set for the tests that follow.
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        // An untouched authenticator cancels the engine's request.
        QCOMPARE(autenticador.isNull(), !preenche);
        QCOMPARE(autenticador.user(), preenche ? usuario : QString());
        QCOMPARE(autenticador.password(), preenche ? QStringLiteral("pw") : QString());
    }

    void proxyAplicadoNoLogin_data()
    {
        // Disabled or without a host, no proxy is applied. With a host but no user, the proxy is
        // applied without the password, although one is configured in each row.
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("senhaAplicada");
        // The enum values are held as int to match the type of the column.
        const int http = QNetworkProxy::HttpProxy;
        const int nenhum = QNetworkProxy::NoProxy;
        QTest::newRow("desligado")
            << false << QStringLiteral("127.0.0.1") << QStringLiteral("ana") << nenhum << QString();
        QTest::newRow("sem host") << true << QString() << QStringLiteral("ana") << nenhum
                                  << QString();
        QTest::newRow("com usuario") << true << QStringLiteral("127.0.0.1") << QStringLiteral("ana")
                                     << http << QStringLiteral("pw");
        QTest::newRow("sem usuario")
            << true << QStringLiteral("127.0.0.1") << QString() << http << QString();
    }

    void proxyAplicadoNoLogin()
    {
        QFETCH(bool, habilitado);
        QFETCH(QString, host);
        QFETCH(QString, usuario);
        QFETCH(int, tipo);
        QFETCH(QString, senhaAplicada);
        // The system picks a free port, and the server gives it up at the end of the block.
        // Nothing listens there afterwards, so the connection is refused at once and the test
        // needs no network.
        quint16 fechada = 0;
        {
            QTcpServer servidor;
            QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
            fechada = servidor.serverPort();
        }
        loja().setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        loja().setValue(QStringLiteral("janConfig/porta"), int(fechada));
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        conf.setProxyHabilitado(habilitado);
        conf.setProxyHost(host);
        // The proxy gets the closed port too, so the attempt fails on this machine whether it goes
        // through the proxy or directly.
        conf.setProxyPorta(fechada);
        conf.setProxyUsuario(usuario);
        conf.setProxySenha(QStringLiteral("pw"));
        RespondedorDialogos respondedor;
        // Set up before the login starts, so that the box announcing the failed connection is
        // answered whenever it opens.
        respondedor.responder(QStringLiteral("Falha na conexão"), QStringLiteral("OK"));
        janela.iniciarLogin(QDialog::Accepted);
        // The proxy belongs to the whole process, so it is copied and put back before the first
        // comparison, which may leave the function.
        const QNetworkProxy aplicado = QNetworkProxy::applicationProxy();
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QCOMPARE(int(aplicado.type()), tipo);
        // Without a proxy the host and port have no meaning, and only the type, user and password
        // are compared.
        if (tipo == QNetworkProxy::HttpProxy) {
            QCOMPARE(aplicado.hostName(), host);
            QCOMPARE(aplicado.port(), fechada);
        }
        QCOMPARE(aplicado.user(), tipo == QNetworkProxy::HttpProxy ? usuario : QString());
        QCOMPARE(aplicado.password(), senhaAplicada);
        // Runs the event loop until the failed attempt has ended, so the window is not destroyed
        // in the middle of a login.
        QTRY_COMPARE(janela.estadoLogin(), frmMain::Deslogado);
    }

    // With nobody logged in, a change of proxy opens no box. The responder is given no answer to
    // make and serves only to tell which boxes came up.
    void proxyAlteradoSemLoginNaoPergunta()
    {
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        RespondedorDialogos respondedor;
        janela.slotProxyAlterado();
        QVERIFY(respondedor.vistos().isEmpty());
    }
};

VELTO_REGISTRAR_TESTE(TesteConfiguracoes)
#include "tst_configuracoes.moc"
