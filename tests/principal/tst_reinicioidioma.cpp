/*
 * Runs the main window inside LacoReinicio::executar to check that a change of language rebuilds
 * it in the same process. The loop calls a factory for each pass: the first window changes the
 * language and accepts the question, the second reads what was stored and ends the loop. Dialogs
 * are answered by a RespondedorDialogos, whose answers must be queued before the dialog opens.
 * UserConfigs and the stored settings are shared by the whole process, so init and cleanup bring
 * them back to a known state.
 */
#include "principal/frmmain.h"
#include "principal/lacoreinicio.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QApplication>
#include <QDockWidget>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace tst_reinicioidioma {

namespace {

// Each call opens a separate object on the same stored settings, so a test can read back what
// another object wrote.
QSettings loja()
{
    return QSettings(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
}

// An absent dock gives an empty title, which fails the comparison of titles instead of following a
// null pointer.
QString tituloDocaMensagens(const QWidget *janela)
{
    const auto *doca = janela->findChild<QDockWidget *>(QStringLiteral("dockMensagensSistema"));
    return doca ? doca->windowTitle() : QString();
}

} // namespace

// A change of language asks for a restart; accepted, the settings are written and the main
// window comes up again, in the same process, in the new language.
class TesteReinicioIdioma : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        UserConfigs::instancia().setTimeZone(QString());
        QSettings settings = loja();
        settings.clear();
    }

    // QTest calls this after a failed test too, so a run that stopped in English does not leak
    // into what follows.
    void cleanup()
    {
        // The next tests read Portuguese.
        cliConf conf;
        conf.setIdioma(QStringLiteral("pt_BR"));
        Inicializacao::escolherLocale(conf, QLocale(QStringLiteral("pt_BR")));
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
    }

    void reiniciaNoNovoIdioma()
    {
        cliConf conf;
        conf.setTimeZone(QTimeZone::systemTimeZone());
        RespondedorDialogos respondedor;
        QSettings settings = loja();
        int passagens = 0;
        QStringList titulos;
        QString idiomaGravado;
        const auto fabrica = [&](cliConf *c) -> std::unique_ptr<QWidget> {
            ++passagens;
            // Queued before the window is built, because the login dialog appears on the way to a
            // usable frmMain.
            respondedor.responder(QStringLiteral("Login"), QString());
            auto dona = std::make_unique<frmMain>(c, qApp);
            frmMain *janela = dona.get();
            janela->show();
            titulos.append(tituloDocaMensagens(janela));
            if (passagens == 1) {
                // The zero timer waits for the event loop, so the restart is asked for after the
                // factory has handed the window over. janela is captured by value because it is a
                // local of the factory, gone by then; the rest belongs to the test and outlives
                // the loop.
                QTimer::singleShot(0, janela, [&, janela] {
                    UserConfigs::instancia().setIdioma(
                        stIdioma(3, QStringLiteral("en_GB"), QStringLiteral("English")));
                    respondedor.responder(janela->windowTitle(), QStringLiteral("&Sim"));
                    janela->slotExibirEscolhaReiniciarVeltoIdioma('c');
                });
            } else {
                // The second pass must end the loop itself, otherwise executar would never return.
                QTimer::singleShot(0, janela, [&] {
                    QSettings lida = loja();
                    idiomaGravado = lida.value(QStringLiteral("regiaoIdioma/idioma")).toString();
                    QCoreApplication::exit(0);
                });
            }
            return dona;
        };
        const int codigo
            = LacoReinicio::executar(conf, settings, QLocale(QStringLiteral("pt_BR")), fabrica);
        QCOMPARE(codigo, 0);
        QCOMPARE(passagens, 2);
        QCOMPARE(conf.getIdioma(), QStringLiteral("en_GB"));
        QCOMPARE(idiomaGravado, QStringLiteral("en_GB"));
        // Each title was taken as its window was built, so the pair shows that the second one was
        // translated from the start.
        QCOMPARE(titulos, (QStringList{QStringLiteral("Mensagens do sistema"),
                                       QStringLiteral("System messages")}));
        QCOMPARE(respondedor.pendentes(), 0);
        // The login dialog comes first, so index 1 is the restart question, still worded in the
        // old language.
        QVERIFY(respondedor.vistos().at(1).texto.startsWith(
            QStringLiteral("Para aplicar as configurações de idioma é necessário")));
    }

    // The same language and zone confirmed again: no question, no restart.
    void semMudancaNaoPergunta()
    {
        cliConf conf;
        conf.setTimeZone(QTimeZone::systemTimeZone());
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Login"), QString());
        frmMain janela(&conf, qApp);
        QSignalSpy gravar(&janela, &frmMain::signalWriteSettings);
        janela.slotExibirEscolhaReiniciarVeltoIdioma('c');
        QCOMPARE(gravar.count(), 0);
        // The one dialog seen is the login; a restart question would have made it two.
        QCOMPARE(respondedor.vistos().size(), 1);
    }
};

VELTO_REGISTRAR_TESTE(TesteReinicioIdioma)

} // namespace tst_reinicioidioma

#include "tst_reinicioidioma.moc"
