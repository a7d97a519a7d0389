#pragma once

#include "comum/imagemlimitada.h"
#include "widgets/limitadorhtml.h"

#include <QHash>
#include <QImage>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>

#include <atomic>

class QTextEdit;

// A rich-text document for HTML that comes from the server, which must not make the client read
// local files: Qt's own loader opens any local path an <img src>, a background or a style
// sheet names (one <img src="/dev/zero"> takes gigabytes and holds the GUI for a minute). This
// one allows only the program's resources ("qrc:" and ":/") and "data:" URLs, each within a
// size; anything else is refused, a picture then drawn as a blank point. Pictures spend one
// budget of decoded pixels for the whole document, each checked from its header before it is
// decoded: forty pictures of 2048 x 2048 are 650 MB and seconds, each of them within its own
// limit.
class documentoHtmlSeguro : public QTextDocument
{
    Q_OBJECT

public:
    // How much structure server HTML may have once bounded (limitadorHtml). Qt lays out a
    // table's cells at least twice to find their widths, so each table nested in another doubles
    // the time; other markup costs in proportion to its size, which the blocks and characters
    // bound.
    using Limites = limitadorHtml::Limites;
    // A label, a message box or a line of the message panel: a notice, never a page. A box
    // lays its text out several times to find its size, and is never taller than a screen.
    static constexpr Limites LIMITES_ROTULO{3, 200, 1024, 16, 2000, 128, 4 * 1024 * 1024};
    // A report page: well within 100 ms to parse and lay out. The reading allows a few
    // pictures of BYTES_MAXIMOS in base64 besides the page's markup.
    static constexpr Limites LIMITES_DOCUMENTO{4,          2000, 32 * 1024,      256,
                                               100 * 1000, 2048, 4 * 1024 * 1024};

    // Each picture: its bytes, sides and pixels.
    static constexpr int BYTES_MAXIMOS = 1024 * 1024;
    static constexpr int LADO_MAXIMO = 4096;
    static constexpr qint64 PIXELS_MAXIMOS = 4 * 1024 * 1024;
    // All of a document's pictures: one of the largest (16 MiB).
    static constexpr qint64 PIXELS_DOCUMENTO = PIXELS_MAXIMOS;
    // Qt's own margins of a block or a frame (a paragraph's, a heading's, a cell's padding),
    // which no markup asks for: a few dozen pixels each, over the height the limits allow.
    static constexpr int MARGENS_QT = 64;

    explicit documentoHtmlSeguro(QObject *parent = nullptr, qint64 pixels = PIXELS_DOCUMENTO);

    // How many resources the HTML asked for were refused.
    int recusados() const { return m_recusados; }
    // The pixels of the pictures decoded so far.
    qint64 pixelsDecodificados() const { return m_pixels - m_pixelsRestantes; }

    // The pictures decoded so far, by the name the HTML gave them.
    const QHash<QUrl, QImage> &imagensDecodificadas() const { return m_decodificadas; }
    // Asks for every picture and background the document names, as a layout or a repaint
    // would, so that all of them are decoded now.
    void pedirImagens();
    // From now on pictures come from these, decoded elsewhere (off the GUI thread) in the
    // formats of the screen (ImagemLimitada::paraTela), and nothing is decoded here: a name
    // not among them is drawn blank. Clears the document, and the pictures of the page before.
    // Call it on the GUI thread, whose pixmaps they become.
    void usarImagens(QHash<QUrl, QImage> imagens);
    // The page with each picture it names (an <img>'s source, a background) under a short name
    // of its own, "imagem:N", and in 'enderecos' the address each short name stands for. A
    // "data:" address of a megabyte in a page the GUI thread sets is a megabyte parsed, and
    // parsed again as a URL at every paint of the picture: under its short name the page the
    // GUI thread sets is the size of its text. Made where its pictures are decoded.
    static QString apelidarImagens(const QString &html, QHash<QString, QString> *enderecos);
    // Pictures asked for by a short name are read from the address it stands for, and kept
    // (imagensDecodificadas) by the short name.
    void setApelidos(QHash<QString, QString> enderecos);
    // The pictures decoded from now on share a deadline of 'ms' of the decoding thread's
    // processor time, and stop as soon as 'cancelado' is set; each is converted to the formats
    // given, the screen's (asked on the GUI thread). Call it on the thread that decodes them.
    void limitarImagens(int ms, const std::atomic_bool *cancelado,
                        const ImagemLimitada::FormatosTela &formatos);
    // Pictures given up on that deadline, or called off.
    int imagensEsgotadas() const { return m_esgotadas; }

    // Lines break between words only, as the limits count them: a table wider than the view
    // scrolls sideways rather than breaking its headings within a word ("Longitud" over "e"),
    // and no cell is squeezed narrower than its widest word (breaking anywhere, a squeezed cell
    // takes a line for each letter).
    static constexpr QTextOption::WrapMode QUEBRA = QTextOption::WordWrap;

    // Gives a text browser or editor this document, and lines broken between words only; call
    // it before setting any text.
    static documentoHtmlSeguro *instalar(QTextEdit *editor);
    // Text for a label or a message box, whose own loader cannot be replaced, bounded: plain
    // text stays plain; HTML keeps what this document allows within LIMITES_ROTULO, and loses
    // its markup when it asks for a resource this document refuses. Its pictures are the
    // program's own alone (":/", "qrc:/"), small and trusted, which the label decodes itself;
    // any other, which it would decode on the GUI thread, shows its alternative text ('alt')
    // in its place. None is decoded here. Only the first LIMITES_ROTULO.leitura characters are
    // read, also to tell HTML from plain text: a text whose first tag (or that tag's end) lies
    // past them is plain text.
    static QString textoParaRotulo(const QString &texto);
    // The server's HTML for a text browser or editor, bounded; 'cortado' tells whether its text
    // was cut.
    static QString limitado(const QString &html, const Limites &limites = LIMITES_DOCUMENTO,
                            bool *cortado = nullptr);
    // Whether a parsed document is within the limits: its text, blocks and nesting, each
    // table's columns no more than its cells in a row, no run longer than limitadorHtml lets
    // through, its pictures, the height its formats ask for, its fonts and its changes of
    // direction. It needs no layout: a document past the limits may never finish one.
    static bool dentroDosLimites(const QTextDocument &documento, const Limites &limites);
    // The tallest a document within the limits is laid out: their height, and Qt's own margins
    // of each of its blocks.
    static qreal alturaPermitida(const QTextDocument &documento, const Limites &limites);

protected:
    QVariant loadResource(int tipo, const QUrl &nome) override;

private:
    QVariant carregar(int tipo, const QUrl &nome);
    QImage decodificar(const QByteArray &bytes);

    int m_recusados = 0;
    int m_esgotadas = 0;
    // The deadline of the pictures decoded here, in the decoding thread's processor time: 0
    // for ImagemLimitada's own for each.
    qint64 m_fimImagensNs = 0;
    const std::atomic_bool *m_cancelado = nullptr;
    // Decoded pictures are converted to these: asked of the screen where the document is made,
    // or given with the deadline.
    ImagemLimitada::FormatosTela m_formatos;
    bool m_soDecodificadas = false;
    // A picture of the program's own is accepted from its header, without decoding it (the
    // check of a label's text); any other is refused.
    bool m_propriasSemDecodificar = false;
    QHash<QUrl, QImage> m_decodificadas;
    QHash<QString, QString> m_apelidos;
    qint64 m_pixels;
    qint64 m_pixelsRestantes;
};
