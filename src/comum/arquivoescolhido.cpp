/*
 * Opens a named file for reading and refuses what is not a regular one, checking the kind on the
 * descriptor already open, so that the file checked is the file read. Reading a whole content
 * builds on that opening, adds a size limit and passes an opening's failure on unchanged. No state
 * is kept between calls.
 */
#include "comum/arquivoescolhido.h"

#include "comum/trecholegivel.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

arquivoEscolhido::Falha arquivoEscolhido::abrir(QFile &arquivo, const QString &caminho,
                                                QIODevice::OpenMode modo)
{
    if (caminho.isEmpty() || arquivo.isOpen())
        return Falha::Abertura;
    // O_NONBLOCK: opening a FIFO for reading waits for a writer otherwise.
    const int fd
        = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Falha::Abertura;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Falha::NaoRegular;
    }
    // Of the caller's mode only Text is kept: a write flag could not work on a descriptor opened
    // O_RDONLY.
    const QIODevice::OpenMode modoArquivo = QIODevice::ReadOnly | (modo & QIODevice::Text);
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0
        || !arquivo.open(fd, modoArquivo, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Falha::Abertura;
    }
    return Falha::Nenhuma;
}

arquivoEscolhido::Falha arquivoEscolhido::ler(const QString &caminho, qint64 maximo,
                                              QByteArray &conteudo, QIODevice::OpenMode modo)
{
    conteudo.clear();
    QFile arquivo;
    const Falha falha = abrir(arquivo, caminho, modo);
    if (falha != Falha::Nenhuma)
        return falha;
    if (arquivo.size() > maximo)
        return Falha::Tamanho;
    // One byte past the limit, so that a file that grew since its size was read is caught.
    conteudo = arquivo.read(maximo + 1);
    // With a limit of 10, up to 11 bytes are asked for: 11 back mean too large, 10 or fewer pass.
    if (conteudo.size() > maximo) {
        conteudo.clear();
        return Falha::Tamanho;
    }
    if (arquivo.error() != QFileDevice::NoError) {
        conteudo.clear();
        return Falha::Leitura;
    }
    return Falha::Nenhuma;
}

QString arquivoEscolhido::textoNaoRegular(const QString &caminho)
{
    return tr("%1 não é um arquivo comum (é uma pasta, um dispositivo ou um FIFO): escolha um "
              "arquivo.")
        .arg(trechoLegivel::de(caminho));
}
