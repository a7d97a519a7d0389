/*
 * Drives frmMain through closing, a change of language and the chat switch, and checks what that
 * leaves in the window, in cliConf and UserConfigs, and in the event loop's exit code. The cases
 * build the configuration and a SemLogin before the window, and queue a dialog answer before the
 * step that raises the question, since that step waits for the answer. UserConfigs is one instance
 * shared by the cases, so init() puts it back before each of them.
 */
#include "principal/frmmain.h"
#include "principal/lacoreinicio.h"
#include "principal/semlogin.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TesteFrmMainInicio : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each case. Two cases store language ids 4 and 3 in the shared
    // instance, and without the reset a later one could start from a language it never chose.
    void init()
    {
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        UserConfigs::instancia().setTimeZone(QString());
        // A window that wrote its settings must not hand them to the next case.
        QSettings(QStringLiteral("Vondreli"), QStringLiteral("rutaplena")).clear();
    }

    void chatHabilitadoPeloInicio()
    {
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        auto *chat = janela.findChild<QAction *>(QStringLiteral("actionChat"));
        QVERIFY(chat);
        QVERIFY(!chat->isVisible() && !chat->isEnabled());
        janela.habilitarChat(true);
        QVERIFY(chat->isVisible() && chat->isEnabled());
    }

    void sairPerguntaEEncerraComZero()
    {
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        janela.show();
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Ruta Plena - 4.32.0"), QStringLiteral("&Não"));
        // A refused close makes QWidget::close() return false and leaves the window on screen.
        QVERIFY(!janela.close());
        QVERIFY(janela.isVisible());
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("Tem certeza que deseja sair do sistema?"));

        respondedor.responder(QStringLiteral("Ruta Plena - 4.32.0"), QStringLiteral("&Sim"));
        // Posted so that the close happens inside exec(): a quit requested before the loop starts
        // would not end it.
        QTimer::singleShot(0, &janela, &QWidget::close);
        QCOMPARE(qApp->exec(), 0);
        QCOMPARE(respondedor.pendentes(), 0);
    }

    void trocaDeIdiomaReiniciaCom55000()
    {
        cliConf conf;
        conf.setTimeZone(QTimeZone::systemTimeZone());
        UserConfigs::instancia().setIdioma(
            stIdioma(4, QStringLiteral("en_GB"), QStringLiteral("English")));
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QSignalSpy escrever(&janela, &frmMain::signalWriteSettings);
        RespondedorDialogos respondedor;
        respondedor.responder(janela.windowTitle(), QStringLiteral("&Sim"));
        // The slot has to run while exec() is active, because only a running loop can hand back
        // the restart code.
        QTimer::singleShot(0, &janela,
                           [&janela] { janela.slotExibirEscolhaReiniciarVeltoIdioma('c'); });
        QCOMPARE(qApp->exec(), LacoReinicio::CODIGO_REINICIAR);
        QCOMPARE(
            respondedor.vistos().value(0).texto,
            QStringLiteral(
                "Para aplicar as configurações de idioma é necessário reinicializar o sistema.\r\n"
                "Gostaria de reinicializar agora?"));
        QCOMPARE(conf.getIdioma(), QStringLiteral("en_GB"));
        QCOMPARE(escrever.count(), 1);
    }

    // Refusing under 'm' takes UserConfigs from id 3 and America/Sao_Paulo back to id 1 and an
    // empty zone, and sends that once. The local conf keeps its empty language and system zone.
    void configuracaoDoServidorRecusadaVoltaAoSistema()
    {
        cliConf conf;
        conf.setTimeZone(QTimeZone::systemTimeZone());
        UserConfigs::instancia().setIdioma(
            stIdioma(3, QStringLiteral("es_AR"), QStringLiteral("Español")));
        UserConfigs::instancia().setTimeZone(QStringLiteral("America/Sao_Paulo"));
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QSignalSpy enviar(&janela, &frmMain::signalEnviarUserConfigs);
        RespondedorDialogos respondedor;
        respondedor.responder(janela.windowTitle(), QStringLiteral("&Não"));
        janela.slotExibirEscolhaReiniciarVeltoIdioma('m');
        QVERIFY(respondedor.vistos().value(0).texto.startsWith(QStringLiteral(
            "Identificamos que seu usuário já possui uma configuração de idioma e fuso horário,")));
        QCOMPARE(enviar.count(), 1);
        // QCOMPARE needs the same type on both sides, hence the cast.
        QCOMPARE(UserConfigs::instancia().getIdioma().getId(), uint16_t(1));
        QVERIFY(UserConfigs::instancia().getTimeZone().isEmpty());
        QVERIFY(conf.getIdioma().isEmpty());
        QCOMPARE(conf.getTimeZone(), QTimeZone::systemTimeZone());
    }

    // Id 1 with no zone already agrees with a conf that has no language and the system's zone, so
    // no answer is queued and no write is expected.
    void semMudancaNaoPergunta()
    {
        cliConf conf;
        conf.setTimeZone(QTimeZone::systemTimeZone());
        UserConfigs::instancia().setIdioma(stIdioma(1, QStringLiteral("default"), QString()));
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QSignalSpy escrever(&janela, &frmMain::signalWriteSettings);
        janela.slotExibirEscolhaReiniciarVeltoIdioma('c');
        QCOMPARE(escrever.count(), 0);
        QVERIFY(conf.getIdioma().isEmpty());
    }
};

VELTO_REGISTRAR_TESTE(TesteFrmMainInicio)
#include "tst_frmmain.moc"
