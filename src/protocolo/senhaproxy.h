#pragma once

#include <QString>

// The proxy password as the settings store keeps it ("janProxy"/"senhaEnc"): protected for
// the user who runs the program and written as Base64, never in clear. An empty password is
// an empty text both ways; a value that cannot be unprotected (damaged, or protected by
// another user) reads back empty, with a warning.
QString criptografarSenhaProxy(const QString &senha);
QString descriptografarSenhaProxy(const QString &textoProtegido);

// The same, with the key kept in the given folder instead of the settings folder.
QString criptografarSenhaProxy(const QString &senha, const QString &pastaChave);
QString descriptografarSenhaProxy(const QString &textoProtegido, const QString &pastaChave);
