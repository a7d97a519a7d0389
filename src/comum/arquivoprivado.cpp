/*
 * Makes folders and files for the user alone, writes to them, and puts into words why a path was
 * refused. Folders and files alike are opened without following a link in the last place of the
 * path, then the descriptor goes to one shared check of owner and kind that narrows the mode.
 * Replacing a content goes through the same opening. The reasons come from a fresh look at the
 * path, so they describe it as it is when asked, not as it was at the failure.
 */
#include "comum/arquivoprivado.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t MODO_PASTA = S_IRWXU;
constexpr mode_t MODO_ARQUIVO = S_IRUSR | S_IWUSR;
constexpr mode_t PERMISSOES = 07777;

// The descriptor is a thing of this user's alone of the expected kind, narrowed to 'modo'.
bool proprioEPrivado(int fd, bool pasta, mode_t modo)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid())
        return false;
    // A file with a second hard link can be reached under another name, so a count above 1 is
    // refused. Folders are exempt: their own "." and their subfolders commonly raise the count.
    if (pasta ? !S_ISDIR(info.st_mode) : (!S_ISREG(info.st_mode) || info.st_nlink > 1))
        return false;
    // The mask takes in setuid, setgid and sticky too: a folder at 02700 differs from 0700 and is
    // narrowed. A mode already right needs no fchmod.
    return (info.st_mode & PERMISSOES) == modo || ::fchmod(fd, modo) == 0;
}

} // namespace

QString arquivoPrivado::pasta(const QString &subpasta)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (base.isEmpty() || QDir::isRelativePath(base))
        return QString();
    const QString caminho = subpasta.isEmpty() ? base : QDir(base).filePath(subpasta);
    return criarPasta(caminho) ? QDir::cleanPath(caminho) : QString();
}

QString arquivoPrivado::resolver(const QString &nome)
{
    if (nome.isEmpty() || !QDir::isRelativePath(nome))
        return nome;
    // Resolving a relative name also creates the folder. When that fails the result is empty,
    // which abrir() refuses.
    const QString dentro = pasta();
    return dentro.isEmpty() ? QString() : QDir::cleanPath(QDir(dentro).filePath(nome));
}

bool arquivoPrivado::criarPasta(const QString &caminho)
{
    if (caminho.isEmpty() || QDir::isRelativePath(caminho))
        return false;
    const QString limpo = QDir::cleanPath(caminho);
    // Missing parents are made private too; existing ones are left as they are.
    QString atual;
    // For /a/b/c this tries /a, /a/b and /a/b/c in turn. EEXIST says only that something has the
    // name; the open below finds out what the last one is.
    for (const QString &parte : limpo.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        atual += QLatin1Char('/') + parte;
        if (::mkdir(QFile::encodeName(atual).constData(), MODO_PASTA) != 0 && errno != EEXIST)
            return false;
    }
    const int fd = ::open(QFile::encodeName(limpo).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = proprioEPrivado(fd, true, MODO_PASTA);
    ::close(fd);
    return ok;
}

bool arquivoPrivado::abrir(QFile &arquivo, const QString &caminho, QIODevice::OpenMode modo)
{
    if (caminho.isEmpty() || QDir::isRelativePath(caminho) || arquivo.isOpen())
        return false;
    const bool acrescentar = modo.testFlag(QIODevice::Append);
    // Not blocking: a FIFO in the file's place must not hold the client until someone reads.
    const int fd = ::open(QFile::encodeName(caminho).constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK
                              | (acrescentar ? O_APPEND : 0),
                          MODO_ARQUIVO);
    if (fd < 0)
        return false;
    // Emptied only once it is known to be the user's own file.
    bool ok = proprioEPrivado(fd, false, MODO_ARQUIVO)
              && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0
              && (acrescentar || !modo.testFlag(QIODevice::Truncate) || ::ftruncate(fd, 0) == 0);
    // Truncate is not passed on, since ftruncate has already done it. With neither Truncate nor
    // Append the old bytes stay and writing begins at the start.
    const QIODevice::OpenMode modoArquivo
        = QIODevice::WriteOnly | (modo & (QIODevice::Append | QIODevice::Text));
    ok = ok && arquivo.open(fd, modoArquivo, QFileDevice::AutoCloseHandle);
    // After a successful open the QFile owns the descriptor and closes it; on a failure it is
    // still this function's to close.
    if (!ok)
        ::close(fd);
    return ok;
}

bool arquivoPrivado::gravar(const QString &caminho, const QByteArray &conteudo)
{
    QFile saida;
    if (!abrir(saida, caminho, QIODevice::Truncate))
        return false;
    const bool escrito = saida.write(conteudo) == conteudo.size();
    saida.close();
    // write() may only have filled QFile's buffer, so a full disk can first show when close()
    // flushes it: the error is read after closing.
    return escrito && saida.error() == QFileDevice::NoError;
}

// The C library words its reasons in its own locale, English here whatever language the
// operator chose: the reasons a private file meets are said in the operator's words.
QString arquivoPrivado::motivoSistema(int erro)
{
    switch (erro) {
    case ENOENT:
        return tr("não existe");
    case ENOTDIR:
        return tr("uma parte do caminho não é uma pasta");
    case EACCES:
    case EPERM:
        return tr("permissão negada");
    case EROFS:
        return tr("o sistema de arquivos é somente leitura");
    case ENOSPC:
    case EDQUOT:
        return tr("não há espaço no disco");
    case ENAMETOOLONG:
        return tr("o nome é longo demais");
    case ELOOP:
        return tr("há links simbólicos demais no caminho");
    case EISDIR:
        return tr("é uma pasta");
    case ETXTBSY:
    case EBUSY:
        return tr("o arquivo está em uso");
    case EIO:
        return tr("erro de entrada e saída no disco");
    // A number without words of its own still reaches the operator: 24 gives "erro 24 do sistema".
    default:
        return tr("erro %1 do sistema").arg(erro);
    }
}

QString arquivoPrivado::motivoFalha(const QString &caminho)
{
    if (caminho.isEmpty() || QDir::isRelativePath(caminho))
        return tr("o caminho não é absoluto");
    struct stat info = {};
    // lstat looks at the link itself; stat would describe its target and the link test below would
    // never match.
    if (::lstat(QFile::encodeName(caminho).constData(), &info) != 0) {
        // Nothing there: the file could not be made, so the folder is the reason.
        const int erro = errno;
        if (erro != ENOENT)
            return motivoSistema(erro);
        const QByteArray pasta = QFile::encodeName(QFileInfo(caminho).absolutePath());
        // Making a file takes both write and search permission on its folder.
        if (::access(pasta.constData(), W_OK | X_OK) == 0)
            return tr("o arquivo não pôde ser criado");
        return errno == ENOENT ? tr("a pasta não existe") : motivoSistema(errno);
    }
    if (S_ISLNK(info.st_mode))
        return tr("é um link simbólico");
    if (!S_ISREG(info.st_mode))
        return tr("não é um arquivo comum");
    if (info.st_uid != ::geteuid())
        return tr("pertence a outro usuário");
    if (info.st_nlink > 1)
        return tr("tem outros nomes (links físicos)");
    if (::access(QFile::encodeName(caminho).constData(), W_OK) != 0)
        return motivoSistema(errno);
    return tr("a gravação falhou");
}
