/*
 * Seals bytes together with a description under a key kept in a file, and opens them again.
 * proteger makes the key file on first use, while desproteger only reads it, so values sealed
 * under a lost key stay closed. A sealed value is a version byte, a nonce, then the MAC and the
 * ciphertext. Both directions initialise libsodium before any other of its calls, and the key
 * lives in a chaveLocal for the length of one call.
 */
#include "plataforma/protecaodados.h"

#include "comum/sdebug.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned char VERSAO_FORMATO = 1;
constexpr size_t TAM_CHAVE = crypto_secretbox_KEYBYTES;
constexpr size_t TAM_NONCE = crypto_secretbox_NONCEBYTES;
constexpr size_t TAM_MAC = crypto_secretbox_MACBYTES;
const char NOME_ARQUIVO_CHAVE[] = "protecao.chave";

// Zeroes the key on every way out.
struct chaveLocal
{
    unsigned char bytes[TAM_CHAVE] = {};
    // sodium_memzero is not optimised away, as a plain memset on a dying object may be.
    ~chaveLocal() { sodium_memzero(bytes, sizeof bytes); }
};

bool iniciarSodium(int *erro)
{
    // Runs once per process, and its outcome is kept, a failure too. sodium_init returns 1 when
    // the library was already initialised, hence >= 0.
    static const bool pronto = sodium_init() >= 0;
    if (!pronto && erro)
        *erro = protecaoDados::BibliotecaIndisponivel;
    return pronto;
}

// The whole buffer through read(2) or write(2), resumed after a signal or a short transfer;
// false on an error or an end of file before the last byte.
template <typename Byte, typename Operacao>
bool transferirTudo(Operacao operacao, int fd, Byte *bytes, size_t tamanho)
{
    size_t feitos = 0;
    while (feitos < tamanho) {
        const ssize_t n = operacao(fd, bytes + feitos, tamanho - feitos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        feitos += static_cast<size_t>(n);
    }
    return true;
}

bool lerTudo(int fd, unsigned char *destino, size_t tamanho)
{
    return transferirTudo(::read, fd, destino, tamanho);
}

bool escreverTudo(int fd, const unsigned char *origem, size_t tamanho)
{
    return transferirTudo(::write, fd, origem, tamanho);
}

} // namespace

protecaoDados::protecaoDados(const QString &pasta)
{
    const QString dir = pasta.isEmpty() ? pastaPadrao() : pasta;
    m_arquivoChave = QDir(dir).filePath(QString::fromLatin1(NOME_ARQUIVO_CHAVE));
}

QString protecaoDados::pastaPadrao()
{
    // Built only to learn where its settings file lies; the key file goes into the same folder.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
    return QFileInfo(settings.fileName()).absolutePath();
}

bool protecaoDados::lerChave(unsigned char *chave, int *erro) const
{
    const QByteArray caminho = QFile::encodeName(m_arquivoChave);
    // O_NOFOLLOW makes the open fail when the key file itself is a symbolic link.
    const int fd = ::open(caminho.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *erro = ChaveIndisponivel;
        return false;
    }
    struct stat info = {};
    // fstat asks about the open descriptor, so the checks hold for the very file that is read
    // below, even if the path is replaced meanwhile. A key file cut short fails on its size.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
              && info.st_size == static_cast<off_t>(TAM_CHAVE);
    if (ok && (info.st_mode & (S_IRWXG | S_IRWXO))) {
        VELTO_LOG(SDebug::Erros, "%s\n",
                  " Chave de proteção legível por outros; permissões corrigidas.");
        // A key open to others is still used once its mode is back to 0600; if that fails, the key
        // is refused.
        ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    }
    ok = ok && lerTudo(fd, chave, TAM_CHAVE);
    ::close(fd);
    if (!ok) {
        // A read that broke off may have left part of the key in the caller's buffer.
        sodium_memzero(chave, TAM_CHAVE);
        *erro = ChaveIndisponivel;
    }
    return ok;
}

bool protecaoDados::criarChave(unsigned char *chave, int *erro) const
{
    // An existing key comes first, since values already sealed depend on it. A file that lerChave
    // refuses is not overwritten either: O_EXCL below fails on it.
    if (lerChave(chave, erro))
        return true;
    if (!QDir().mkpath(QFileInfo(m_arquivoChave).absolutePath())) {
        *erro = ChaveIndisponivel;
        return false;
    }
    const QByteArray caminho = QFile::encodeName(m_arquivoChave);
    // Created readable by the user alone from the first byte on; never over a link.
    const int fd = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        // Another process may have made it meanwhile.
        return errno == EEXIST && lerChave(chave, erro);
    }
    crypto_secretbox_keygen(chave);
    // fsync comes before the key seals anything; otherwise a crash could leave stored values whose
    // key never reached the disk.
    const bool ok = escreverTudo(fd, chave, TAM_CHAVE) && ::fsync(fd) == 0;
    ::close(fd);
    // A short file left behind would be refused by lerChave and would block O_EXCL on each later
    // call.
    if (!ok) {
        ::unlink(caminho.constData());
        sodium_memzero(chave, TAM_CHAVE);
        *erro = ChaveIndisponivel;
    }
    return ok;
}

QByteArray protecaoDados::proteger(const QByteArray &dados, const QString &descricao,
                                   int *erro) const
{
    int semUso = 0;
    // lerChave and criarChave write through erro unchecked, so a null pointer is replaced here.
    if (!erro)
        erro = &semUso;
    *erro = Nenhum;
    if (!iniciarSodium(erro))
        return {};
    const QByteArray textoDescricao = descricao.toUtf8();
    // The limit counts UTF-8 bytes, not characters, because the length must fit the 16-bit field.
    if (textoDescricao.size() > 0xFFFF) {
        *erro = DescricaoInvalida;
        return {};
    }
    chaveLocal chave;
    if (!criarChave(chave.bytes, erro))
        return {};

    // Sealed: 16-bit description length, the description, then the data.
    QByteArray claro;
    // Reserving the full size keeps the appends from reallocating, which would leave unwiped
    // copies of the plain text in freed memory.
    claro.reserve(2 + textoDescricao.size() + dados.size());
    // Low byte first: a length of 300 is stored as 0x2C, 0x01 and read back as 0x2C | 1 << 8 =
    // 300.
    claro.append(static_cast<char>(textoDescricao.size() & 0xFF));
    claro.append(static_cast<char>((textoDescricao.size() >> 8) & 0xFF));
    claro.append(textoDescricao);
    claro.append(dados);

    QByteArray protegido(static_cast<int>(1 + TAM_NONCE + TAM_MAC) + claro.size(), '\0');
    auto *saida = reinterpret_cast<unsigned char *>(protegido.data());
    saida[0] = VERSAO_FORMATO;
    // Each value needs a nonce of its own, as reuse under one key breaks the cipher. It is no
    // secret and travels in front of the ciphertext.
    randombytes_buf(saida + 1, TAM_NONCE);
    crypto_secretbox_easy(saida + 1 + TAM_NONCE,
                          reinterpret_cast<const unsigned char *>(claro.constData()),
                          static_cast<unsigned long long>(claro.size()), saida + 1, chave.bytes);
    sodium_memzero(claro.data(), static_cast<size_t>(claro.size()));
    return protegido;
}

QByteArray protecaoDados::desproteger(const QByteArray &protegido, QString *descricao,
                                      int *erro) const
{
    int semUso = 0;
    if (!erro)
        erro = &semUso;
    *erro = Nenhum;
    if (!iniciarSodium(erro))
        return {};
    const auto tamanho = static_cast<size_t>(protegido.size());
    const auto *entrada = reinterpret_cast<const unsigned char *>(protegido.constData());
    // The last 2 stand for the length field. With a 24-byte nonce and a 16-byte MAC the least size
    // is 43, which keeps the subtractions below from wrapping and makes p[0] and p[1] readable.
    if (tamanho < 1 + TAM_NONCE + TAM_MAC + 2 || entrada[0] != VERSAO_FORMATO) {
        *erro = DadosInvalidos;
        return {};
    }
    chaveLocal chave;
    if (!lerChave(chave.bytes, erro))
        return {};

    const size_t tamanhoCifrado = tamanho - 1 - TAM_NONCE;
    QByteArray claro(static_cast<int>(tamanhoCifrado - TAM_MAC), '\0');
    // The MAC is checked before anything is decrypted; a different key and an altered byte end in
    // the same failure.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(claro.data()),
                                   entrada + 1 + TAM_NONCE, tamanhoCifrado, entrada + 1,
                                   chave.bytes)
        != 0) {
        *erro = FalhaAutenticacao;
        return {};
    }
    const auto *p = reinterpret_cast<const unsigned char *>(claro.constData());
    const int tamanhoDescricao = p[0] | (p[1] << 8);
    // A length of 10 in a plain text of 8 bytes gives 12 > 8 and is refused. A description that
    // fills the text exactly is valid and leaves empty data.
    if (2 + tamanhoDescricao > claro.size()) {
        sodium_memzero(claro.data(), static_cast<size_t>(claro.size()));
        *erro = DadosInvalidos;
        return {};
    }
    if (descricao)
        *descricao = QString::fromUtf8(claro.constData() + 2, tamanhoDescricao);
    // A copy of its own, so wiping claro leaves it intact. When empty data was sealed, this result
    // looks like a failure's, and only the error number tells them apart.
    QByteArray dados = claro.mid(2 + tamanhoDescricao);
    sodium_memzero(claro.data(), static_cast<size_t>(claro.size()));
    return dados;
}
