#include "comum/arquivoescolhido.h"

#include "comum/trecholegivel.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Looks at what 'caminho' names through a descriptor opened without blocking ('escrita': for
// writing, created when missing), then opens 'arquivo' by its name, so that it keeps it, and
// checks that the name still stands for the file looked at.
arquivoEscolhido::Falha abrirComum(QFile &arquivo, const QString &caminho, bool escrita,
                                   QIODevice::OpenMode modo)
{
    using Falha = arquivoEscolhido::Falha;
    if (caminho.isEmpty() || arquivo.isOpen())
        return Falha::Abertura;
    // A FIFO's open waits for the other end otherwise; without a reader, one opened for
    // writing refuses at once (ENXIO).
    const int sonda
        = ::open(QFile::encodeName(caminho).constData(),
                 (escrita ? O_WRONLY | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (sonda < 0)
        return escrita && errno == ENXIO ? Falha::NaoRegular : Falha::Abertura;
    struct stat olhado = {};
    // A write may also go to a device (a disk that refuses it when flushed is told then); a
    // read takes regular files only.
    const bool regular = ::fstat(sonda, &olhado) == 0
                         && (S_ISREG(olhado.st_mode) || (escrita && S_ISCHR(olhado.st_mode)));
    Falha falha = regular ? Falha::Nenhuma : Falha::NaoRegular;
    if (regular) {
        arquivo.setFileName(caminho);
        struct stat aberto = {};
        if (!arquivo.open(modo) || ::fstat(arquivo.handle(), &aberto) != 0
            || aberto.st_dev != olhado.st_dev || aberto.st_ino != olhado.st_ino) {
            arquivo.close();
            falha = Falha::Abertura;
        }
    }
    ::close(sonda);
    return falha;
}

} // namespace

arquivoEscolhido::Falha arquivoEscolhido::abrir(QFile &arquivo, const QString &caminho,
                                                QIODevice::OpenMode modo)
{
    return abrirComum(arquivo, caminho, false, QIODevice::ReadOnly | (modo & QIODevice::Text));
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

arquivoEscolhido::Falha arquivoEscolhido::abrirEscrita(QFile &arquivo, const QString &caminho,
                                                       QIODevice::OpenMode modo)
{
    // A file is emptied only when asked: QFile empties one opened for writing alone.
    const QIODevice::OpenMode modoArquivo
        = QIODevice::WriteOnly
          | (modo & (QIODevice::Append | QIODevice::Text | QIODevice::Truncate))
          | (modo.testFlag(QIODevice::Truncate) ? QIODevice::OpenMode() : QIODevice::Append);
    return abrirComum(arquivo, caminho, true, modoArquivo);
}

bool arquivoEscolhido::destinoComum(const QString &caminho)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(caminho).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode) || S_ISCHR(info.st_mode);
}

QString arquivoEscolhido::textoNaoRegular(const QString &caminho)
{
    return tr("%1 não é um arquivo comum (é uma pasta, um dispositivo ou um FIFO): escolha um "
              "arquivo.")
        .arg(trechoLegivel::de(caminho));
}
