#pragma once

#include <QCoreApplication>
#include <QIODevice>
#include <QString>

class QByteArray;
class QFile;

// The client's own files: another account on the machine is a stranger, so they live in
// folders only the user can enter (0700) as files only the user can read (0600), are never
// opened through a symbolic link that someone planted, and never land in the current
// directory, which may be anyone's.
class arquivoPrivado
{
    Q_DECLARE_TR_FUNCTIONS(arquivoPrivado)

public:
    // The user's folder for the client's files (the application's data folder), or the named
    // sub-folder of it, made private; empty when it cannot be had.
    static QString pasta(const QString &subpasta = QString());
    // A file name the operator gave: an absolute one stays, a relative one is taken inside
    // pasta() instead of the current directory. Empty stays empty.
    static QString resolver(const QString &nome);
    // Creates the folder, and its missing parents, as 0700. An existing one must be a real
    // folder of this user, not a link; it is narrowed to 0700.
    static bool criarPasta(const QString &caminho);
    // Opens an absolute path for writing (Truncate empties the file, Append writes at its
    // end, Text as for QFile). The file is created 0600; a link in its place is refused, and
    // so is anything but a regular file of this user, which is narrowed to 0600.
    static bool abrir(QFile &arquivo, const QString &caminho, QIODevice::OpenMode modo);
    // Replaces the file's content; false when it could not be written.
    static bool gravar(const QString &caminho, const QByteArray &conteudo);
    // Why abrir() or gravar() refused the path, in words the operator reads (a link, not a
    // regular file, another user's, or the system's own reason).
    static QString motivoFalha(const QString &caminho);
    // A system error number (errno) in words the operator reads, in the operator's language.
    static QString motivoSistema(int erro);
};
