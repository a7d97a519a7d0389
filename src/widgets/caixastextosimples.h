#pragma once

#include <QObject>

class QEvent;

// Message boxes show their texts as plain text unless the code that built one asked for rich
// text (setTextFormat(Qt::RichText)). Left to themselves, QMessageBox's static functions and
// any box whose format is not set guess HTML from the text, so a server's name or error text
// that looks like markup would be drawn as HTML: a link, a huge table, or an <img> that Qt's
// loader reads from any local path ("/dev/zero" takes gigabytes). A box is switched when it
// is polished, before it is laid out or its text is drawn; its plain texts and its title are
// bounded then too (textoSimples). One per application, for as long as it shows boxes.
class caixasTextoSimples : public QObject
{
    Q_OBJECT

public:
    // Watches the whole application; needs a QApplication.
    explicit caixasTextoSimples(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
