/*
 * Checks the text that sMapaServidor builds from its public fields: picture URLs, geocoding URLs,
 * object names and format names. Each test constructs a record from host, format and type, sets
 * fields where the URL needs them, and compares whole strings, so a change in parameter order or
 * number formatting fails. Qt Test runs a slot that has a _data companion once per row, handing it
 * the columns by name.
 */
#include "mapa/servmapa.h"
#include "suporte/executor.h"

#include <QTest>

// The map-source record and the URLs it composes.
class TesteServMapa : public QObject
{
    Q_OBJECT

private slots:
    void urlMapServer()
    {
        sMapaServidor ms(QStringLiteral("10.0.0.5:8080"), sMapaServidor::Png,
                         sMapaServidor::MapServer);
        // Coordinates are written with six significant digits: -49.199663 becomes -49.1997 in the
        // expected URL.
        ms.m_cy = -25.53875;
        ms.m_cx = -49.199663;
        ms.m_z = 10000000;
        ms.m_h = 600;
        ms.m_w = 600;
        QCOMPARE(ms.getUrl(),
                 QStringLiteral("http://10.0.0.5:8080/MapServer/xservmapa1?&CX=-49.1997&CY=-25.5388"
                                "&Z=10000000&H=600&W=600&N=0&P1=&X1=0&Y1=0&RT1=&E1=&PICFRM=PNG"));
        QCOMPARE(ms.nomeObjeto(), QStringLiteral("sMapaServidor_MS"));
    }

    void urlPortal()
    {
        sMapaServidor gp(QStringLiteral("portal"), sMapaServidor::Jpg, sMapaServidor::Portal);
        // Only the centre is set, so the Z, H and W expected below are the record's initial zeros.
        // A magnitude under 0.0001 switches to exponent form: 0.000012345 becomes 1.2345e-05.
        gp.m_cx = -49.19;
        gp.m_cy = 0.000012345;
        QCOMPARE(gp.getUrl(),
                 QStringLiteral("http://portal/mapapp/avl/xservmapa1.asp?Ticket="
                                "7C1D05E2-3F6A-4B91-A0C7-5E8D2B6F9A13&CX=-49.19&CY=1.2345e-05"
                                "&Z=0&H=0&W=0&N=0&P1=&X1=0&Y1=0&RT1=&E1=&PICFRM=JPG"));
        QCOMPARE(gp.nomeObjeto(), QStringLiteral("sMapaServidor_GP"));
    }

    void semUrl_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nome");
        // The cast matters: Qt Test requires the streamed value to have exactly the column's type,
        // int.
        QTest::newRow("principal")
            << int(sMapaServidor::ServidorPrincipal) << QStringLiteral("sMapaServidor_VT");
        // A type with no name of its own keeps the bare prefix.
        QTest::newRow("outro") << 5 << QStringLiteral("sMapaServidor_");
    }

    void semUrl()
    {
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        // Host and format are usable, so the empty URLs come from the type alone.
        sMapaServidor s(QStringLiteral("h"), 1, tipo);
        QCOMPARE(s.getUrl(), QString());
        QCOMPARE(s.getUrlGeocodificacao(QStringLiteral("x")), QString());
        QCOMPARE(s.nomeObjeto(), nome);
    }

    void formato_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0") << 0 << QStringLiteral("GIF");
        QTest::newRow("1") << 1 << QStringLiteral("PNG");
        QTest::newRow("2") << 2 << QStringLiteral("JPG");
        // A number outside the known formats falls back to PNG.
        QTest::newRow("7") << 7 << QStringLiteral("PNG");
    }

    void formato()
    {
        QFETCH(int, formato);
        QFETCH(QString, texto);
        QCOMPARE(sMapaServidor(QString(), formato, 2).getFormatoTexto(), texto);
    }

    // Everything in the search text is percent-encoded, not only the blanks.
    void geocodificacao_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("url");
        QTest::newRow("mapServerBrancos")
            << int(sMapaServidor::MapServer) << QStringLiteral("Rua A 10")
            << QStringLiteral("http://h:8080/xinfo1Rua%20A%2010");
        // Left raw, # would start a fragment and ? a query, cutting the search text short.
        QTest::newRow("mapServerReservados")
            << int(sMapaServidor::MapServer) << QStringLiteral("a#b?c")
            << QStringLiteral("http://h:8080/xinfo1a%23b%3Fc");
        // & and = would otherwise split the query; ç becomes its two UTF-8 bytes, C3 A7.
        QTest::newRow("portal") << int(sMapaServidor::Portal) << QStringLiteral("Rua A&B=ç")
                                << QStringLiteral(
                                       "http://h:8080/mapapp/geocode/xgeocode1.asp?TICKET="
                                       "7C1D05E2-3F6A-4B91-A0C7-5E8D2B6F9A13"
                                       "Rua%20A%26B%3D%C3%A7");
    }

    void geocodificacao()
    {
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, url);
        QCOMPARE(sMapaServidor(QStringLiteral("h:8080"), 1, tipo).getUrlGeocodificacao(texto), url);
    }
};

VELTO_REGISTRAR_TESTE(TesteServMapa)
#include "tst_servmapa.moc"
