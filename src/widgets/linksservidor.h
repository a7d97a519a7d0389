#pragma once

#include <QUrl>

class QMessageBox;

// Links in a box whose text is the server's. A message box's label hands every link it is
// clicked on to the desktop, whatever its scheme ("file:///etc/passwd", "smb://", a script):
// these open only where EnderecoWeb allows, and otherwise the operator is told why. A box of
// the client's own may name the one local file its text links to (the file the operator has
// just saved), which the server's text cannot name.
namespace linksServidor {

// Takes link clicks of the box's text away from its label; call it before the box shows.
void proteger(QMessageBox &caixa, const QUrl &arquivoProprio = QUrl());

// Opens the link with the desktop when it is allowed; otherwise tells the operator.
bool abrir(const QUrl &url, const QUrl &arquivoProprio = QUrl());

} // namespace linksServidor
