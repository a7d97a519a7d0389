#pragma once

#include <QMessageBox>
#include <QUrl>

// The box a notice of the server's shows in: its text bounded for a label
// (documentoHtmlSeguro::textoParaRotulo) and shown as rich text when it is HTML, its links
// opened only where allowed (linksServidor). A notice of the client's own may name the one
// local file its text links to.
class CaixaPopup : public QMessageBox
{
    Q_OBJECT

public:
    CaixaPopup(const QString &titulo, const QString &texto, const QUrl &arquivoProprio = QUrl(),
               QWidget *parent = nullptr);
};
