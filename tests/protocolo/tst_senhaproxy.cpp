/*
 * Protects and recovers the proxy password in round trips and checks the key file behind them.
 * Apart from the last case, the tests pass a temporary folder to both functions, and the key lives
 * in that folder, so one folder plays the part of one user account. init() replaces the folder
 * before every test function and data row, which keeps a key from one case out of the next. A
 * failure shows as an empty result, usually with a logged warning that carries an error number,
 * and the tests check both.
 */
#include "plataforma/protecaodados.h"
#include "protocolo/senhaproxy.h"
#include "suporte/executor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace tst_senhaproxy {

// The proxy password kept in the settings: protected for this user, Base64 in the store.
class TesteSenhaProxy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void vazioNaoTocaNaChave();
    void idaEVolta_data();
    void idaEVolta();
    void textoProtegidoNaoContemASenha();
    void valoresEstragados_data();
    void valoresEstragados();
    void valorDeOutroUsuario();
    void chaveSoDoUsuario();
    void pastaPadraoEADasConfiguracoes();

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
};

void TesteSenhaProxy::init()
{
    m_pasta = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pasta->isValid());
}

void TesteSenhaProxy::vazioNaoTocaNaChave()
{
    QCOMPARE(criptografarSenhaProxy(QString(), m_pasta->path()), QString());
    QCOMPARE(descriptografarSenhaProxy(QString(), m_pasta->path()), QString());
    QVERIFY(!QFile::exists(protecaoDados(m_pasta->path()).arquivoChave()));
}

void TesteSenhaProxy::idaEVolta_data()
{
    QTest::addColumn<QString>("senha");
    QTest::newRow("ascii") << QStringLiteral("s3nh@Forte");
    QTest::newRow("latin-1") << QStringLiteral("ação€");
    QTest::newRow("fora do latin-1") << QStringLiteral("пароль-密码-😀");
    QTest::newRow("longa") << QString(4000, QChar(0x3042));
}

void TesteSenhaProxy::idaEVolta()
{
    QFETCH(QString, senha);
    const QString protegido = criptografarSenhaProxy(senha, m_pasta->path());
    QVERIFY(!protegido.isEmpty());
    QVERIFY(!QByteArray::fromBase64(protegido.toLatin1()).isEmpty());
    QCOMPARE(descriptografarSenhaProxy(protegido, m_pasta->path()), senha);
    // Each protection is sealed with a fresh nonce.
    QVERIFY(criptografarSenhaProxy(senha, m_pasta->path()) != protegido);
}

// The password is searched for in the Base64 text and again in the decoded bytes, because Base64
// alone would hide it from the first search.
void TesteSenhaProxy::textoProtegidoNaoContemASenha()
{
    const QString senha = QStringLiteral("senhaSecretaDoProxy");
    const QString protegido = criptografarSenhaProxy(senha, m_pasta->path());
    QVERIFY(!protegido.contains(senha));
    const QByteArray bytes = QByteArray::fromBase64(protegido.toLatin1());
    QVERIFY(!bytes.contains(senha.toUtf8()));
    QVERIFY(!bytes.contains("VELTO Proxy Password"));
    QString descricao;
    int erro = -1;
    // Opens the decoded bytes without the proxy functions: the plain content is the password in
    // UTF-8, and the description sealed with it comes back through the second argument.
    QCOMPARE(protecaoDados(m_pasta->path()).desproteger(bytes, &descricao, &erro), senha.toUtf8());
    QCOMPARE(erro, int(protecaoDados::Nenhum));
    QCOMPARE(descricao, QStringLiteral("VELTO Proxy Password"));
}

void TesteSenhaProxy::valoresEstragados_data()
{
    QTest::addColumn<int>("caso");
    // The warning is tied to bytes that decode but cannot be opened; text with nothing to decode
    // gives an empty result in silence.
    QTest::addColumn<bool>("aviso");
    QTest::newRow("um byte trocado") << 0 << true;
    QTest::newRow("cortado") << 1 << true;
    QTest::newRow("versão desconhecida") << 2 << true;
    QTest::newRow("poucos bytes") << 3 << true;
    QTest::newRow("não é Base64") << 4 << false;
}

void TesteSenhaProxy::valoresEstragados()
{
    QFETCH(int, caso);
    QFETCH(bool, aviso);
    const QString protegido = criptografarSenhaProxy(QStringLiteral("senha"), m_pasta->path());
    QByteArray bytes = QByteArray::fromBase64(protegido.toLatin1());
    QString texto;
    switch (caso) {
    case 0:
        // Flipping the lowest bit always changes the byte and leaves the length alone, so the
        // damage has to be noticed from the content.
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x01);
        texto = QString::fromLatin1(bytes.toBase64());
        break;
    case 1:
        texto = QString::fromLatin1(bytes.left(bytes.size() - 1).toBase64());
        break;
    case 2:
        bytes[0] = char(9);
        texto = QString::fromLatin1(bytes.toBase64());
        break;
    case 3:
        texto = QStringLiteral("YWJj");
        break;
    case 4:
        texto = QStringLiteral("%%%%");
        break;
    }
    // ignoreMessage() must come before the call that logs, and it fails the test if no matching
    // warning arrives.
    if (aviso)
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral(
                "^\\[ProxyCrypto\\] Falha ao descriptografar senha do proxy \\(DPAPI\\), erro: [1-9]")));
    QCOMPARE(descriptografarSenhaProxy(texto, m_pasta->path()), QString());
}

// The same value fails with a different number at each stage: 2 while the other folder has no key,
// then 4 once protecting a password there has given it a key of its own.
void TesteSenhaProxy::valorDeOutroUsuario()
{
    const QString protegido = criptografarSenhaProxy(QStringLiteral("senha"), m_pasta->path());
    QTemporaryDir outraConta;
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral(
            "^\\[ProxyCrypto\\] Falha ao descriptografar senha do proxy \\(DPAPI\\), erro: 2$")));
    QCOMPARE(descriptografarSenhaProxy(protegido, outraConta.path()), QString());
    // Another user's key of its own does not open it either.
    criptografarSenhaProxy(QStringLiteral("outra"), outraConta.path());
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral(
            "^\\[ProxyCrypto\\] Falha ao descriptografar senha do proxy \\(DPAPI\\), erro: 4$")));
    QCOMPARE(descriptografarSenhaProxy(protegido, outraConta.path()), QString());
}

void TesteSenhaProxy::chaveSoDoUsuario()
{
    criptografarSenhaProxy(QStringLiteral("senha"), m_pasta->path());
    const QString arquivo = protecaoDados(m_pasta->path()).arquivoChave();
    QFileInfo info(arquivo);
    QVERIFY(info.exists());
    QCOMPARE(info.size(), qint64(32));
    // Masks out the owner's read and write bits under both of Qt's names for them; any bit left
    // over, such as group read or owner execute, fails the comparison.
    QCOMPARE(info.permissions()
                 & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
             QFile::Permissions());

    // A key that others could read is made private again before use.
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    const QString protegido = criptografarSenhaProxy(QStringLiteral("senha"), m_pasta->path());
    QCOMPARE(descriptografarSenhaProxy(protegido, m_pasta->path()), QStringLiteral("senha"));
    // QFileInfo caches what it has read, so without refresh() the old permissions would be
    // compared.
    info.refresh();
    QVERIFY(!(info.permissions() & (QFile::ReadOther | QFile::ReadGroup)));

    // A key of the wrong size is no key: nothing is protected with it.
    QFile chave(arquivo);
    QVERIFY(chave.open(QIODevice::WriteOnly | QIODevice::Truncate));
    chave.write("curta");
    // Closing writes the buffered bytes out, so the next call finds a key of 5 bytes in place of
    // 32.
    chave.close();
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral(
            "^\\[ProxyCrypto\\] Falha ao criptografar senha do proxy \\(DPAPI\\), erro: 2$")));
    QCOMPARE(criptografarSenhaProxy(QStringLiteral("senha"), m_pasta->path()), QString());
}

void TesteSenhaProxy::pastaPadraoEADasConfiguracoes()
{
    const QString pasta = protecaoDados::pastaPadrao();
    // Runs before anything is protected: QVERIFY leaves the function on failure, so no key is
    // written when the default folder lies outside this path.
    QVERIFY(pasta.startsWith(QDir::fromNativeSeparators(qEnvironmentVariable("XDG_CONFIG_HOME"))));
    const QString protegido = criptografarSenhaProxy(QStringLiteral("senha"));
    QCOMPARE(descriptografarSenhaProxy(protegido), QStringLiteral("senha"));
    // Both calls above omit the folder, so the key turning up here ties their default to
    // pastaPadrao().
    QVERIFY(QFile::exists(QDir(pasta).filePath(QStringLiteral("protecao.chave"))));
}

VELTO_REGISTRAR_TESTE(TesteSenhaProxy)

} // namespace tst_senhaproxy

#include "tst_senhaproxy.moc"
