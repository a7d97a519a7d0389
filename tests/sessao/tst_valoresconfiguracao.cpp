/*
 * Checks cliConf by writing values through its setters and reading them back. Qt Test runs the
 * port check once per row of its data function, each time on a fresh object.
 */
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QTest>

// The values the settings dialog edits: stored exactly as given, the port's text form read
// as an unsigned 16-bit number.
class TesteValoresConfiguracao : public QObject
{
    Q_OBJECT

private slots:
    void portaEmTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("porta");
        QTest::newRow("8515") << "8515" << 8515;
        QTest::newRow("65535") << "65535" << 65535;
        QTest::newRow("65536") << "65536" << 0;
        // Wrapping to 16 bits would give 65535 here, whereas 65536 would wrap to 0 anyway, so this
        // row tells rejection from wrapping.
        QTest::newRow("negativa") << "-1" << 0;
        QTest::newRow("letras") << "porta" << 0;
        QTest::newRow("vazia") << "" << 0;
    }

    void portaEmTexto()
    {
        QFETCH(QString, texto);
        QFETCH(int, porta);
        cliConf conf;
        // A nonzero port comes first so that an expected 0 proves unreadable text replaces the
        // earlier value.
        conf.setPorta(uint16_t(9000));
        conf.setPorta(texto);
        QCOMPARE(int(conf.getPorta()), porta);
    }

    void guardadosComoDados()
    {
        cliConf conf;
        conf.setLookAndFeel(7);
        QCOMPARE(conf.getLookAndFeel(), uint16_t(7));
        conf.setProxySenha(QStringLiteral("s3gr3d0"));
        QCOMPARE(conf.getProxySenha(), QStringLiteral("s3gr3d0"));
        conf.setLoginAdministrador(true);
        // The administrator login flag is read back through isModoConfiguracao().
        QVERIFY(conf.isModoConfiguracao());
        conf.setGerarPopUp(true);
        QVERIFY(conf.getGerarPopUp());
    }
};

VELTO_REGISTRAR_TESTE(TesteValoresConfiguracao)
#include "tst_valoresconfiguracao.moc"
