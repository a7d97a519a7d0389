/*
 * Runs eight WGS84 points through cs2cs as a child process and through
 * cliConf::converterWgs84ParaSad69, then compares the results in degrees. The two are matched by
 * position, so cs2cs must give back one line per point, in the order sent.
 */
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

// The datum shift of the session model against PROJ's cs2cs with the same three-parameter
// transformation, on signed coordinates across the country and beyond.
class TesteDatumSad69 : public QObject
{
    Q_OBJECT

private slots:
    void comoOPROJ()
    {
        const QString cs2cs = QStandardPaths::findExecutable(QStringLiteral("cs2cs"));
        QVERIFY2(!cs2cs.isEmpty(), "cs2cs (proj-bin) is not installed");
        const QList<QPointF> pontos
            = {{-46.6333, -23.5505}, {-49.5, -0.25}, {-60.0, 5.0}, {-35.0, -8.0},
               {-70.5, -33.4},       {0.0, 0.0},     {10.0, 45.0}, {-120.0, 35.0}};
        QByteArray entrada;
        // cs2cs takes longitude first, which is why x leads; the converter below takes latitude
        // first.
        for (const QPointF &p : pontos)
            entrada += QByteArray::number(p.x(), 'f', 9) + ' ' + QByteArray::number(p.y(), 'f', 9)
                       + '\n';
        QProcess proj;
        proj.start(cs2cs,
                   {QStringLiteral("-f"), QStringLiteral("%.9f"), QStringLiteral("+proj=longlat"),
                    QStringLiteral("+datum=WGS84"), QStringLiteral("+to"),
                    QStringLiteral("+proj=longlat"), QStringLiteral("+ellps=aust_SA"),
                    QStringLiteral("+towgs84=-66.87,4.37,-38.52")});
        QVERIFY(proj.waitForStarted(ESPERA_MS));
        proj.write(entrada);
        // cs2cs reads until its input ends: with the channel left open it would not finish, and
        // the wait below would time out.
        proj.closeWriteChannel();
        QVERIFY(proj.waitForFinished(ESPERA_MS));
        // Without trimmed() the last newline would give a ninth, empty entry for eight points.
        const QList<QByteArray> linhas = proj.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(linhas.size(), pontos.size());
        for (int i = 0; i < pontos.size(); ++i) {
            const QList<QByteArray> campos = linhas.at(i).simplified().split(' ');
            // A height may follow the two coordinates, so more than two fields are accepted.
            QVERIFY(campos.size() >= 2);
            double latitude = 0;
            double longitude = 0;
            cliConf::converterWgs84ParaSad69(pontos.at(i).y(), pontos.at(i).x(), &latitude,
                                             &longitude);
            // A millionth of a degree: about ten centimetres.
            QVERIFY2(std::fabs(longitude - campos.at(0).toDouble()) < 1e-6, linhas.at(i));
            QVERIFY2(std::fabs(latitude - campos.at(1).toDouble()) < 1e-6, linhas.at(i));
        }
    }
};

VELTO_REGISTRAR_TESTE(TesteDatumSad69)
#include "tst_datumsad69.moc"
