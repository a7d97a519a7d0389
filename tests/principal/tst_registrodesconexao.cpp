/*
 * Checks the one-line record that registroDesconexao keeps of a disconnection, from the socket
 * error to the file and back. Error codes are summed and cut to a byte, montarLinha joins seven
 * fields with '|', and gravar stores the line at the path nomeArquivo gives for a login. Reading
 * goes the other way: a line with six or eight fields comes back as an empty record. An empty path
 * stands for a refused login, and gravar fails on it. One test writes in the folder nomeArquivo
 * chooses and removes its file; the other file tests use temporary folders.
 */
#include "comum/arquivoprivado.h"
#include "principal/registrodesconexao.h"
#include "suporte/executor.h"
#include "suporte/privado.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

class TesteRegistroDesconexao : public QObject
{
    Q_OBJECT

private slots:
    // Each error has one code for either value of the flag that codigoErro takes. Refused, closed
    // and host not found keep distinct bits, the second sixteen times the first (4 and 64, 1 and
    // 16, 2 and 32), while timeout and network errors share 8 in both columns.
    void codigosPorConexao_data()
    {
        QTest::addColumn<int>("erro");
        QTest::addColumn<uint>("principal");
        QTest::addColumn<uint>("eventos");
        QTest::newRow("recusada") << int(QAbstractSocket::ConnectionRefusedError) << 4u << 64u;
        QTest::newRow("fechada") << int(QAbstractSocket::RemoteHostClosedError) << 1u << 16u;
        QTest::newRow("servidor") << int(QAbstractSocket::HostNotFoundError) << 2u << 32u;
        QTest::newRow("tempo") << int(QAbstractSocket::SocketTimeoutError) << 8u << 8u;
        QTest::newRow("rede") << int(QAbstractSocket::NetworkError) << 8u << 8u;
    }

    void codigosPorConexao()
    {
        QFETCH(int, erro);
        QFETCH(uint, principal);
        QFETCH(uint, eventos);
        const auto tipo = static_cast<QAbstractSocket::SocketError>(erro);
        QCOMPARE(registroDesconexao::codigoErro(tipo, false), principal);
        QCOMPARE(registroDesconexao::codigoErro(tipo, true), eventos);
    }

    // Repeated errors add up; a sum never wraps back to a small number.
    void somaSatura()
    {
        QCOMPARE(registroDesconexao::somar(4, 4), 8u);
        // Plain 32-bit addition would turn maximo - 3 + 64 into 60 and maximo + 1 into 0. Both
        // sums must stay at maximo instead.
        const uint32_t maximo = std::numeric_limits<uint32_t>::max();
        QCOMPARE(registroDesconexao::somar(maximo - 3, 64), maximo);
        QCOMPARE(registroDesconexao::somar(maximo, 1), maximo);
        QCOMPARE(registroDesconexao::motivoEnviado(4), uint8_t(4));
        QCOMPARE(registroDesconexao::motivoEnviado(255), uint8_t(255));
        // The reason is cut to the largest byte, not truncated: a bare cast would send 260 as 4,
        // the code of a refused connection, and 256 as 0.
        QCOMPARE(registroDesconexao::motivoEnviado(260), uint8_t(255));
        QCOMPARE(registroDesconexao::motivoEnviado(256), uint8_t(255));
    }

    // An empty expected name means that the login is refused. A single dot and accented letters
    // pass, but separators, "..", a colon, control characters, '|' and '*' do not, wherever they
    // stand in the login.
    void nomeArquivo_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("nome");
        QTest::newRow("simples") << "demo"
                                 << "demo.log";
        QTest::newRow("ponto") << "joao.silva"
                               << "joao.silva.log";
        QTest::newRow("acento") << QStringLiteral("joão") << QStringLiteral("joão.log");
        QTest::newRow("vazio") << ""
                               << "";
        QTest::newRow("barra") << "../../etc/passwd"
                               << "";
        QTest::newRow("subpasta") << "a/b"
                                  << "";
        QTest::newRow("contrabarra") << "a\\b"
                                     << "";
        QTest::newRow("pontos") << ".."
                                << "";
        // Refused although it holds no separator and could not climb a folder: two dots in a row
        // are enough.
        QTest::newRow("pontosDentro") << "a..b"
                                      << "";
        QTest::newRow("absoluto") << "/tmp/x"
                                  << "";
        QTest::newRow("unidade") << "C:x"
                                 << "";
        QTest::newRow("controle") << QStringLiteral("a\nb") << "";
        // The bar also separates the fields of the record, so a login holding one would shift the
        // fields after it.
        QTest::newRow("barraVertical") << "a|b"
                                       << "";
        QTest::newRow("asterisco") << "a*"
                                   << "";
    }

    void nomeArquivo()
    {
        QFETCH(QString, login);
        QFETCH(QString, nome);
        // In the user's private folder, whatever the current directory.
        const QString esperado
            = nome.isEmpty() ? QString() : QDir(arquivoPrivado::pasta()).filePath(nome);
        QCOMPARE(registroDesconexao::nomeArquivo(login), esperado);
    }

    // Another account that could plant a link where the log goes does not get the operator's
    // file emptied and rewritten; what is written is the user's alone.
    void naoSegueLinkEPrivado()
    {
        QTemporaryDir outra;
        const QString vitima = outra.filePath(QStringLiteral("vitima"));
        QFile arquivoVitima(vitima);
        QVERIFY(arquivoVitima.open(QIODevice::WriteOnly));
        arquivoVitima.write("segredo");
        arquivoVitima.close();
        const QString arquivo = registroDesconexao::nomeArquivo(QStringLiteral("alvo"));
        QVERIFY(!arquivo.isEmpty());
        // QFile::link does not replace an existing file, so a log left by an earlier run would
        // make the link fail. The result is not checked, since normally there is nothing to
        // remove.
        QFile::remove(arquivo);
        QVERIFY(QFile::link(vitima, arquivo));
        // gravar has to report the failure as well as leave the target alone; the target is read
        // again below because a false result by itself would not show that.
        QVERIFY(!registroDesconexao::gravar(arquivo, QByteArray("u|alvo|1|2|d|4|")));
        QVERIFY(arquivoVitima.open(QIODevice::ReadOnly));
        QCOMPARE(arquivoVitima.readAll(), QByteArray("segredo"));
        // Removes the link and not its target. The same path and line are then accepted, so the
        // link was the cause of the refusal above.
        QVERIFY(QFile::remove(arquivo));

        QVERIFY(registroDesconexao::gravar(arquivo, QByteArray("u|alvo|1|2|d|4|")));
        QVERIFY(soDoUsuario(arquivo));
        QVERIFY(soDoUsuario(QFileInfo(arquivo).absolutePath()));
        QVERIFY(QFile::remove(arquivo));
    }

    void linhaLatin1ComSeteCampos()
    {
        // The accented letter becomes the single Latin-1 byte 0xE9, and 07:05:59 is written as
        // 07:05: the seconds are dropped, not rounded.
        const QByteArray linha
            = registroDesconexao::montarLinha(QStringLiteral("José"), QStringLiteral("demo"), 271,
                                              3, QDateTime(QDate(2024, 3, 9), QTime(7, 5, 59)), 4);
        QCOMPARE(linha, QByteArray("Jos\xe9|demo|271|3|2024-03-09 07:05|4|"));
        // The closing '|' counts: split gives six filled pieces and an empty seventh one, which is
        // the extra field.
        QCOMPARE(linha.split('|').size(), registroDesconexao::CAMPOS);
    }

    void interpretar_data()
    {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<uint>("comando");
        QTest::addColumn<uint>("evento");
        QTest::addColumn<int>("motivo");
        QTest::newRow("completa") << QByteArray("Jos\xe9|demo|271|3|2024-03-09 07:05|4|")
                                  << QStringLiteral("José") << 271u << 3u << 4;
        // The text may hold a sum larger than a byte; 260 is read as 255, the same limit
        // motivoEnviado applies.
        QTest::newRow("somaGrande") << QByteArray("u|l|1|2|2024-03-09 07:05|260|")
                                    << QStringLiteral("u") << 1u << 2u << 255;
        // A number that cannot be read, or a negative one, becomes 0 without spoiling the record:
        // the user is still "u".
        QTest::newRow("numerosInvalidos")
            << QByteArray("u|l|x|-1|d|y|") << QStringLiteral("u") << 0u << 0u << 0;
        // Without the closing '|' there are six fields, and in the next row the extra bar makes
        // eight. Either way the whole record is empty, so no field is taken from a wrong position.
        QTest::newRow("seisCampos") << QByteArray("u|l|1|2|d|4") << QString() << 0u << 0u << 0;
        QTest::newRow("barraNoUsuario")
            << QByteArray("u|x|l|1|2|d|4|") << QString() << 0u << 0u << 0;
        QTest::newRow("vazia") << QByteArray() << QString() << 0u << 0u << 0;
    }

    void interpretar()
    {
        QFETCH(QByteArray, linha);
        QFETCH(QString, usuario);
        QFETCH(uint, comando);
        QFETCH(uint, evento);
        QFETCH(int, motivo);
        const registroDesconexao::Registro registro = registroDesconexao::interpretar(linha);
        QCOMPARE(registro.usuario, usuario);
        QCOMPARE(registro.ultimoComando, comando);
        QCOMPARE(registro.ultimoEvento, evento);
        QCOMPARE(int(registro.motivo), motivo);
        QVERIFY(registro.extra.isEmpty());
    }

    // The file is replaced at every write and read back the same.
    void gravarELer()
    {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString arquivo = pasta.filePath(QStringLiteral("demo.log"));
        // Written first so that the comparison with the second line alone shows that gravar
        // replaces the content and does not append to it.
        QVERIFY(registroDesconexao::gravar(arquivo, QByteArray("um|dois|1|2|2024-01-01 00:00|9|")));
        const QByteArray linha("u|demo|271|0|2024-03-09 07:05|4|");
        QVERIFY(registroDesconexao::gravar(arquivo, linha));
        QFile arquivoLido(arquivo);
        QVERIFY(arquivoLido.open(QIODevice::ReadOnly));
        QCOMPARE(arquivoLido.readAll(), linha);

        const registroDesconexao::Registro registro = registroDesconexao::ler(arquivo);
        QCOMPARE(registro.login, QStringLiteral("demo"));
        QCOMPARE(registro.ultimoComando, 271u);
        QCOMPARE(registro.dataHora, QStringLiteral("2024-03-09 07:05"));
        QCOMPARE(int(registro.motivo), 4);
    }

    void semArquivoRegistroVazio()
    {
        QTemporaryDir pasta;
        const registroDesconexao::Registro registro
            = registroDesconexao::ler(pasta.filePath(QStringLiteral("ninguem.log")));
        QVERIFY(registro.usuario.isEmpty() && registro.login.isEmpty());
        QCOMPARE(registro.ultimoComando, 0u);
        // An empty path, which nomeArquivo gives for a refused login, fails to write and reads as
        // an empty record, so a caller can pass it on without a check of its own.
        QVERIFY(!registroDesconexao::gravar(QString(), QByteArray("x")));
        QVERIFY(registroDesconexao::ler(QString()).login.isEmpty());
    }

    // Only the first 511 bytes of the first line count.
    void linhaLongaCortada()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("longo.log"));
        // The write keeps the whole line; the cut comes when reading. The first 511 bytes are all
        // 'a', with no '|', so they form one field instead of seven and the record is empty.
        const QByteArray linha = QByteArray(600, 'a') + "|l|1|2|d|4|";
        QVERIFY(registroDesconexao::gravar(arquivo, linha));
        QVERIFY(registroDesconexao::ler(arquivo).usuario.isEmpty());
    }
};

VELTO_REGISTRAR_TESTE(TesteRegistroDesconexao)
#include "tst_registrodesconexao.moc"
