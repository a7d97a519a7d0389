#include "widgets/caixapopup.h"

#include "widgets/documentohtmlseguro.h"
#include "widgets/linksservidor.h"

CaixaPopup::CaixaPopup(const QString &titulo, const QString &texto, const QUrl &arquivoProprio,
                       QWidget *parent)
    : QMessageBox(QMessageBox::Information, titulo, QString(), QMessageBox::Ok, parent)
{
    // The server's HTML, without what would make the box read a local file or take longer to
    // lay out than the operator can wait; the server's notices are HTML, the client's own plain
    // text.
    const QString limitado = documentoHtmlSeguro::textoParaRotulo(texto);
    setTextFormat(Qt::mightBeRichText(limitado) ? Qt::RichText : Qt::PlainText);
    setText(limitado);
    linksServidor::proteger(*this, arquivoProprio);
}
