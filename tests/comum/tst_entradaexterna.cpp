#include "comum/arquivoescolhido.h"
#include "comum/trecholegivel.h"
#include "suporte/executor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>

// A file the operator picks and a text quoted from outside are bounded by what they are, not
// by what they hold.
class TesteEntradaExterna : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

    QString gravar(const QString &nome, const QByteArray &conteudo)
    {
        const QString caminho = m_pasta.filePath(nome);
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
            return QString();
        return caminho;
    }

private slots:
    // A FIFO no one writes to is refused at once (it held the reader in open() for ever),
    // and so is anything else that is not a regular file.
    void soArquivoComumELido_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<int>("falha");
        QTest::addColumn<QByteArray>("conteudo");
        QVERIFY(m_pasta.isValid());
        const QString fifo = m_pasta.filePath(QStringLiteral("fifo.kml"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const auto falha = [](arquivoEscolhido::Falha f) { return int(f); };
        QTest::newRow("fifo") << fifo << falha(arquivoEscolhido::Falha::NaoRegular) << QByteArray();
        QTest::newRow("pasta") << m_pasta.path() << falha(arquivoEscolhido::Falha::NaoRegular)
                               << QByteArray();
        QTest::newRow("dispositivo") << QStringLiteral("/dev/zero")
                                     << falha(arquivoEscolhido::Falha::NaoRegular) << QByteArray();
        QTest::newRow("inexistente") << m_pasta.filePath(QStringLiteral("nada"))
                                     << falha(arquivoEscolhido::Falha::Abertura) << QByteArray();
        QTest::newRow("vazio") << QString() << falha(arquivoEscolhido::Falha::Abertura)
                               << QByteArray();
        QTest::newRow("no limite")
            << gravar(QStringLiteral("dez"), "0123456789")
            << falha(arquivoEscolhido::Falha::Nenhuma) << QByteArray("0123456789");
        QTest::newRow("acima do limite") << gravar(QStringLiteral("onze"), "0123456789a")
                                         << falha(arquivoEscolhido::Falha::Tamanho) << QByteArray();
    }
    void soArquivoComumELido()
    {
        QFETCH(QString, caminho);
        QFETCH(int, falha);
        QFETCH(QByteArray, conteudo);
        QByteArray lido("resto");
        QCOMPARE(int(arquivoEscolhido::ler(caminho, 10, lido)), falha);
        QCOMPARE(lido, conteudo);
        QFile arquivo;
        QCOMPARE(int(arquivoEscolhido::abrir(arquivo, caminho)),
                 falha == int(arquivoEscolhido::Falha::Tamanho)
                     ? int(arquivoEscolhido::Falha::Nenhuma)
                     : falha);
        QCOMPARE(arquivo.isOpen(), falha == int(arquivoEscolhido::Falha::Nenhuma)
                                       || falha == int(arquivoEscolhido::Falha::Tamanho));
    }

    // Text mode turns CR LF into LF, as a text reader expects.
    void modoTexto()
    {
        QByteArray lido;
        QCOMPARE(arquivoEscolhido::ler(gravar(QStringLiteral("crlf"), "a\r\nb"), 10, lido,
                                       QIODevice::Text),
                 arquivoEscolhido::Falha::Nenhuma);
        QCOMPARE(lido, QByteArray("a\nb"));
    }

    void trechoCortado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<QString>("trecho");
        const QString reticencias(QChar(0x2026));
        QTest::newRow("curto") << QStringLiteral("abc") << 5 << QStringLiteral("abc");
        QTest::newRow("no limite") << QStringLiteral("abcde") << 5 << QStringLiteral("abcde");
        QTest::newRow("um mebibyte")
            << QString(1 << 20, QLatin1Char('9')) << 8 << QStringLiteral("99999999") + reticencias;
        QTest::newRow("quebras de linha")
            << QStringLiteral("a\nb\tc\u2029d") << 10 << QStringLiteral("a b c d");
        // U+1F600 is two UTF-16 units: the cut falls before the pair, not inside it.
        QTest::newRow("par substituto")
            << QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("cd") << 3
            << QStringLiteral("ab") + reticencias;
    }
    void trechoCortado()
    {
        QFETCH(QString, texto);
        QFETCH(int, maximo);
        QFETCH(QString, trecho);
        QCOMPARE(trechoLegivel::de(texto, maximo), trecho);
    }

    // A list of half a million names quotes twenty and counts the rest.
    void listaCortada()
    {
        QStringList nomes;
        for (int i = 0; i < 474159; ++i)
            nomes.append(QStringLiteral("rota %1").arg(i));
        const QString texto = trechoLegivel::lista(nomes, QStringLiteral("\n"));
        const QStringList linhas = texto.split(QLatin1Char('\n'));
        QCOMPARE(linhas.size(), trechoLegivel::ITENS + 1);
        QCOMPARE(linhas.first(), QStringLiteral("rota 0"));
        QVERIFY2(linhas.last().contains(QString::number(474159 - trechoLegivel::ITENS)),
                 qPrintable(linhas.last()));
        QCOMPARE(
            trechoLegivel::lista({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral(", ")),
            QStringLiteral("a, b"));
    }
};

VELTO_REGISTRAR_TESTE(TesteEntradaExterna)
#include "tst_entradaexterna.moc"
