#include "protocolo/chicotelogin.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QSignalSpy>
#include <QTest>

// The simulated server as the demo runs it: a fleet and live traffic once the events
// connection has logged in.
class TesteFrotaDemo : public QObject
{
    Q_OBJECT

private slots:
    void posicoesAoVivoDepoisDoLogin()
    {
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("8"),
                                  QStringLiteral("--taxa"), QStringLiteral("40")}));
        chicoteLogin chicote(servidor.porta());
        QSignalSpy posicoes(&chicote.conf, &cliConf::sigInsVeiculo_posicao);
        QSignalSpy inesperada(chicote.eventos.get(), &tcpClient::novoEvento);
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, 10000);
        QCOMPARE(chicote.contar("veiculo"), 8);
        QTRY_VERIFY_WITH_TIMEOUT(posicoes.count() >= 5, 5000);
        // Every live event was read and acknowledged, none refused.
        QCOMPARE(inesperada.count(), 0);
        // The server records what it receives on its own time: wait for the acknowledgements.
        const auto confirmados = [&servidor] {
            int n = 0;
            for (const QJsonObject &p : servidor.pacotes())
                n += p.value("tipo").toString() == QLatin1String("A") && p.value("codigo").toInt() == 5;
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(confirmados() >= 5, 5000);
        const dadosVeiculo_posicao ultima = posicoes.last().at(0).value<dadosVeiculo_posicao>();
        QVERIFY(qAbs(ultima.getLatitude() + 23.55) < 0.3);
        QVERIFY(qAbs(ultima.getLongitude() + 46.63) < 0.3);
        QCOMPARE(ultima.getMunicipio(), QStringLiteral("São Paulo"));
    }
};

VELTO_REGISTRAR_TESTE(TesteFrotaDemo)
#include "tst_frotademo.moc"
