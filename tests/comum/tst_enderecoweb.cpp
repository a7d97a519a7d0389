#include "comum/enderecoweb.h"
#include "comum/trecholegivel.h"
#include "suporte/executor.h"

#include <QTest>
#include <QUrl>

// The addresses from outside that the client opens: https anywhere, plain http only on this
// machine's loopback address.
class TesteEnderecoWeb : public QObject
{
    Q_OBJECT

private slots:
    void permitido_data()
    {
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("https") << QStringLiteral("https://mapa.exemplo.com/areas?key=1") << true;
        QTest::newRow("https maiúsculo") << QStringLiteral("HTTPS://mapa.exemplo.com/") << true;
        QTest::newRow("http loopback") << QStringLiteral("http://127.0.0.1:8080/") << true;
        QTest::newRow("http loopback 127/8") << QStringLiteral("http://127.1.2.3/") << true;
        QTest::newRow("http localhost") << QStringLiteral("http://LocalHost:1/") << true;
        QTest::newRow("http ::1") << QStringLiteral("http://[::1]:8080/") << true;
        QTest::newRow("http remoto") << QStringLiteral("http://mapa.exemplo.com/") << false;
        QTest::newRow("http rede local") << QStringLiteral("http://192.168.0.10/") << false;
        QTest::newRow("http 0.0.0.0") << QStringLiteral("http://0.0.0.0:8080/") << false;
        QTest::newRow("http localhost de outro")
            << QStringLiteral("http://localhost.exemplo.com/") << false;
        QTest::newRow("arquivo") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("arquivo com host") << QStringLiteral("file://127.0.0.1/etc/passwd") << false;
        QTest::newRow("recurso") << QStringLiteral("qrc:/main/imagens/fechar.png") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("dados") << QStringLiteral("data:text/html,<p>x</p>") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/") << false;
        QTest::newRow("sem host") << QStringLiteral("https:///caminho") << false;
        QTest::newRow("relativo") << QStringLiteral("/etc/passwd") << false;
        QTest::newRow("vazio") << QString() << false;
    }

    void permitido()
    {
        QFETCH(QString, endereco);
        QFETCH(bool, aceito);
        QCOMPARE(EnderecoWeb::permitido(QUrl(endereco, QUrl::TolerantMode)), aceito);
    }

    // The refusal names the address but not its query, which may hold a key.
    void recusa()
    {
        const QString texto = EnderecoWeb::recusa(
            QUrl(QStringLiteral("file://usuario:senha@127.0.0.1/etc/passwd?key=segredo")));
        QCOMPARE(texto, QStringLiteral("O endereço file://127.0.0.1/etc/passwd não foi aberto: "
                                       "só são aceitos endereços https e, deste computador "
                                       "(localhost), http."));
    }

    // A page's link may be a data address of megabytes: the box quotes its beginning.
    void recusaCitaEnderecoCortado()
    {
        const QString endereco
            = QStringLiteral("data:text/plain,") + QString(1024 * 1024, QLatin1Char('z'));
        const QString texto = EnderecoWeb::recusa(QUrl(endereco));
        const QString semEndereco = EnderecoWeb::recusa(QUrl());
        QVERIFY(texto.startsWith(QStringLiteral("O endereço data:text/plain,zzz")));
        QCOMPARE(texto.size(), semEndereco.size() + trechoLegivel::CARACTERES + 1);
    }
};

VELTO_REGISTRAR_TESTE(TesteEnderecoWeb)
#include "tst_enderecoweb.moc"
