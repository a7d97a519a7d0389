#pragma once

#include <QTextDocument>

class QTextEdit;

// A rich-text document for HTML that comes from the server, which must not make the client read
// local files: Qt's own loader opens any local path an <img src>, a background or a style
// sheet names (one <img src="/dev/zero"> takes gigabytes and holds the GUI for a minute). This
// one allows only the program's resources ("qrc:" and ":/") and "data:" URLs, each within a
// size; anything else is refused, a picture then drawn as a blank point.
class documentoHtmlSeguro : public QTextDocument
{
    Q_OBJECT

public:
    // How much structure server HTML may have before it is laid out. Qt lays out a table's
    // cells at least twice to find their widths, so each table nested in another doubles the
    // time: 30 nested tables in a few hundred bytes hold the whole client for good. Other
    // markup costs in proportion to its size, which the blocks and characters bound.
    struct Limites
    {
        int tabelasAninhadas;
        int blocos;
        int caracteres;
    };
    // A label or a message box: a notice, never a page.
    static constexpr Limites LIMITES_ROTULO{3, 400, 16 * 1024};
    // A report page or the message panel: about a quarter of a second at most.
    static constexpr Limites LIMITES_DOCUMENTO{4, 5000, 1024 * 1024};

    static constexpr int BYTES_MAXIMOS = 1024 * 1024;
    static constexpr int LADO_MAXIMO = 4096;
    static constexpr qint64 PIXELS_MAXIMOS = 4 * 1024 * 1024;

    explicit documentoHtmlSeguro(QObject *parent = nullptr);

    // How many resources the HTML asked for were refused.
    int recusados() const { return m_recusados; }

    // Gives a text browser or editor this document; call it before setting any text.
    static documentoHtmlSeguro *instalar(QTextEdit *editor);
    // Text for a label or a message box, whose own loader cannot be replaced: the text itself
    // when it is plain or its HTML asks only for what this document allows within
    // LIMITES_ROTULO; otherwise the HTML's text without its markup.
    static QString textoParaRotulo(const QString &texto);
    // The server's HTML for a text browser or editor: as it is within the limits, otherwise
    // its text without its markup (escaped, cut to the limit's characters).
    static QString limitado(const QString &html, const Limites &limites = LIMITES_DOCUMENTO);
    // Whether a parsed document is within the limits.
    static bool dentroDosLimites(const QTextDocument &documento, const Limites &limites);

protected:
    QVariant loadResource(int tipo, const QUrl &nome) override;

private:
    int m_recusados = 0;
};
