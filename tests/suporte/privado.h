#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// What another account on the machine can reach of a file or folder the client made: true when
// it is no link, belongs to this user and grants nothing to the group or to others.
inline bool soDoUsuario(const QString &caminho)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(caminho).constData(), &info) == 0 && !S_ISLNK(info.st_mode)
           && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}
