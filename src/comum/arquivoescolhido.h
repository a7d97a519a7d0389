#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QString>

class QFile;

// A file the operator picked to be read. Whatever the name stands for is opened without
// blocking and refused unless it is a regular file: a FIFO or a device chosen in a file
// dialog held the reading thread in open() or read() until someone wrote to it, and with it
// every later read and the program's end.
class arquivoEscolhido
{
    Q_DECLARE_TR_FUNCTIONS(arquivoEscolhido)

public:
    enum class Falha {
        Nenhuma,
        Abertura,   // cannot be opened (missing, no permission, an empty name)
        NaoRegular, // a FIFO, a device, a socket, a folder
        Tamanho,    // larger than the reader's limit
        Leitura,    // opened, but its bytes could not all be read
    };

    // Opens 'caminho' for reading into 'arquivo' (ReadOnly, plus Text when 'modo' has it) when
    // it is a regular file; on a failure 'arquivo' stays closed.
    static Falha abrir(QFile &arquivo, const QString &caminho,
                       QIODevice::OpenMode modo = QIODevice::ReadOnly);
    // The whole content of a regular file of at most 'maximo' bytes: a larger one, or one that
    // grows past it while read, is refused without its bytes being kept.
    static Falha ler(const QString &caminho, qint64 maximo, QByteArray &conteudo,
                     QIODevice::OpenMode modo = QIODevice::ReadOnly);
    // Opens 'caminho' for writing into 'arquivo', creating it when missing, when it is a regular
    // file or a device: a FIFO chosen as the place to save held the thread in open() until
    // someone read from it, and a folder cannot take a file. It is emptied only when 'modo' has
    // Truncate, and then only once known to be a regular file; writes go to its end otherwise.
    static Falha abrirEscrita(QFile &arquivo, const QString &caminho, QIODevice::OpenMode modo);
    // Whether a writer that opens the name itself (an image's or a printer's) may be given
    // 'caminho': missing, a regular file or a device.
    static bool destinoComum(const QString &caminho);
    // Says why a name that is not a regular file was refused, naming it (cut to a readable
    // length).
    static QString textoNaoRegular(const QString &caminho);
};
