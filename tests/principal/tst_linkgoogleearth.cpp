/*
 * Checks the KML network link handed to Google Earth: its exact text, the conversion of the update
 * time into whole seconds, and the bytes and permissions of the file it is saved to. The functions
 * under test are called directly on linkGoogleEarth, so the tests share no state and can run in
 * any order.
 */
#include "principal/linkgoogleearth.h"
#include "suporte/executor.h"
#include "suporte/privado.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TesteLinkGoogleEarth : public QObject
{
    Q_OBJECT

private slots:
    void documentoExato()
    {
        const QString esperado = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                "<kml xmlns=\"http://earth.google.com/kml/2.2\">\n"
                                                "<NetworkLink>\n"
                                                "<name>Posição dos veí\u00adculos</name>\n"
                                                "<refreshVisibility>0</refreshVisibility>\n"
                                                "<flyToView>0</flyToView>\n"
                                                "<Link>\n"
                                                "<href>http://127.0.0.1:8090/0123abcd/</href>\n"
                                                "<refreshMode>onInterval</refreshMode>\n"
                                                "<refreshInterval>90</refreshInterval>\n"
                                                "<viewRefreshMode>never</viewRefreshMode>\n"
                                                "</Link>\n"
                                                "</NetworkLink>\n"
                                                "</kml>\n");
        // One minute and thirty seconds must appear as 90 in refreshInterval.
        QCOMPARE(linkGoogleEarth::documento(QStringLiteral("http://127.0.0.1:8090/0123abcd/"),
                                            QTime(0, 1, 30)),
                 esperado);
    }

    void intervalo_data()
    {
        QTest::addColumn<QTime>("atualizacao");
        QTest::addColumn<int>("segundos");
        QTest::newRow("zero") << QTime(0, 0, 0) << 0;
        QTest::newRow("umMinutoTrinta") << QTime(0, 1, 30) << 90;
        // 2 * 3600 + 0 * 60 + 5 = 7205, so hours are counted and not just minutes and seconds.
        QTest::newRow("horas") << QTime(2, 0, 5) << 7205;
        // A default QTime is invalid, and must give 0 just as midnight does.
        QTest::newRow("invalido") << QTime() << 0;
    }

    void intervalo()
    {
        QFETCH(QTime, atualizacao);
        QFETCH(int, segundos);
        QCOMPARE(linkGoogleEarth::intervaloSegundos(atualizacao), segundos);
        // The document must carry the same number, so the two functions cannot drift apart.
        QVERIFY(
            linkGoogleEarth::documento(QStringLiteral("http://127.0.0.1:1/a/"), atualizacao)
                .contains(QStringLiteral("<refreshInterval>%1</refreshInterval>").arg(segundos)));
    }

    // UTF-8 on disk, replacing an older and longer document.
    void gravadoEmUtf8()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QString::fromLatin1(linkGoogleEarth::NOME_ARQUIVO));
        // The 5000 characters are longer than the document written next. If gravar did not
        // truncate, a tail of x would remain and the byte comparison would fail.
        QVERIFY(linkGoogleEarth::gravar(arquivo, QString(5000, QLatin1Char('x'))));
        const QString documento = linkGoogleEarth::documento(
            QStringLiteral("http://127.0.0.1:8090/a/"), QTime(0, 0, 10));
        QVERIFY(linkGoogleEarth::gravar(arquivo, documento));
        QFile lido(arquivo);
        QVERIFY(lido.open(QIODevice::ReadOnly));
        const QByteArray bytes = lido.readAll();
        QCOMPARE(bytes, documento.toUtf8());
        // The literal is split before "culos" because a hex escape takes in every hex digit that
        // follows, and c is one. The bytes c3 ad are the accented i and c2 ad the soft hyphen.
        QVERIFY(
            bytes.contains("Posi\xc3\xa7\xc3\xa3o dos ve\xc3\xad\xc2\xad"
                           "culos")); // It carries the feed's secret: readable by the user alone.
        QVERIFY(soDoUsuario(arquivo));
    }
};

VELTO_REGISTRAR_TESTE(TesteLinkGoogleEarth)
#include "tst_linkgoogleearth.moc"
