/*
 * Follows a notice from the static calls of Notificador to the receiver that is current at that
 * moment. GravadorNotificacoes takes over that place when it is built and gives it back when it is
 * destroyed, so the blocks in the tests decide who receives what. With no recorder alive, the
 * notice becomes a log line, which CapturaLog reads back. The tests on the log therefore need
 * every earlier recorder to be gone.
 */
#include "comum/notificador.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/textocercado.h"

#include <QGuiApplication>
#include <QTest>

// Where the notices of the core go: the notifier installed last, else the log.
class TesteNotificador : public QObject
{
    Q_OBJECT

private slots:
    void semInstalacaoVaiParaOLog()
    {
        // Counted before the notices, so that windows already open don't matter: the final
        // comparison only fails if a notice opened or closed one.
        const int janelas = QGuiApplication::topLevelWindows().size();
        CapturaLog log;

        Notificador::critico(QStringLiteral("Erro"), QStringLiteral("Tabela ausente"));
        Notificador::aviso(QStringLiteral("Aviso"), QStringLiteral("Cuidado"));
        Notificador::informacao(QStringLiteral("Conexão"), QStringLiteral("Tente novamente."));

        // The expected message is the kind, a space, the title, a colon and the text.
        QVERIFY(
            log.temLinha("NotificadorLog::notificar", QStringLiteral("erro Erro: Tabela ausente")));
        QVERIFY(log.temLinha("NotificadorLog::notificar", QStringLiteral("aviso Aviso: Cuidado")));
        QVERIFY(log.temLinha("NotificadorLog::notificar",
                             QStringLiteral("informacao Conexão: Tente novamente.")));
        QCOMPARE(QGuiApplication::topLevelWindows().size(), janelas);
    }

    void textoLongoCortadoNoLog()
    {
        CapturaLog log;
        Notificador::critico(QStringLiteral("Erro"), QString(3000, QLatin1Char('x')));
        QVERIFY(log.conteudo().contains(QByteArray(1000, 'x')));
        // With the check above, this pins the cut at exactly 1000 of the 3000 characters: a run of
        // 1000 is there, a run of 1001 is not.
        QVERIFY(!log.conteudo().contains(QByteArray(1001, 'x')));
    }

    // Only what the log keeps is read: the rest of the text lies on pages that cannot be read.
    void textoLongoLidoSoNoInicio()
    {
        const TextoCercado cercado(QString(2048, QLatin1Char('x')), 64 * 1024 * 1024);
        QVERIFY(cercado.valido());
        CapturaLog log;
        // Measuring, copying or converting the whole text before the cut would touch the
        // unreadable pages and end the test process, not just fail a check.
        Notificador::critico(QStringLiteral("Erro"), cercado.texto());
        QVERIFY(log.temLinha("NotificadorLog::notificar",
                             QStringLiteral("erro Erro: ") + QString(1000, QLatin1Char('x'))));
    }

    void instalacoesAninhadas()
    {
        GravadorNotificacoes externo;
        {
            GravadorNotificacoes interno;
            // Addresses are compared, since what matters is which object is current, not what it
            // holds.
            QCOMPARE(&Notificador::atual(), &interno);
            Notificador::aviso(QStringLiteral("A"), QStringLiteral("a"));
            QCOMPARE(interno.titulos(), QStringList{"A"});
        }
        QCOMPARE(&Notificador::atual(), &externo);
        Notificador::informacao(QStringLiteral("B"), QStringLiteral("b"));
        // One, not two: "A" went to the inner recorder alone and was not passed on to the outer
        // one.
        QCOMPARE(externo.quantidade(), 1);
        const GravadorNotificacoes::Notificacao vista = externo.vistas().first();
        QCOMPARE(vista.tipo, Notificador::Tipo::Informacao);
        QCOMPARE(vista.titulo, QStringLiteral("B"));
        QCOMPARE(vista.texto, QStringLiteral("b"));
    }

    void semInstalacaoDepoisDoFim()
    {
        // Keeps the address of the receiver used without a recorder, to see that the same object
        // is back after the block.
        const Notificador *antes = &Notificador::atual();
        {
            GravadorNotificacoes gravador;
            QVERIFY(&Notificador::atual() != antes);
        }
        QCOMPARE(&Notificador::atual(), antes);
        CapturaLog log;
        Notificador::critico(QStringLiteral("Erro"), QStringLiteral("depois"));
        QVERIFY(log.temLinha("NotificadorLog::notificar", QStringLiteral("Erro: depois")));
    }
};

// The moc include below carries the meta-object of a Q_OBJECT class defined in a .cpp, through
// which QTest finds the slots.
VELTO_REGISTRAR_TESTE(TesteNotificador)
#include "tst_notificador.moc"
