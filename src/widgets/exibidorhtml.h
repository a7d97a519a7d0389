#pragma once

#include "comum/imagemlimitada.h"
#include "widgets/documentohtmlseguro.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

class QTextEdit;

// Shows HTML from outside in a text editor without ever laying out on the GUI thread a
// document whose layout is slow. The limiter bounds what each kind of markup costs, but not
// every sum of them: so the page is first parsed, its pictures decoded and the whole of it laid
// out and its first screen painted in a worker thread, at the width and font the editor shows
// it at, and timed. Only a page that finished within the budget, and no taller than the limits
// allow, is handed to the editor, with its pictures decoded and converted for the screen, where
// parsing, laying out and painting it again costs about what the worker measured; any other
// shows its plain text under a notice. Meanwhile the editor says it is loading and the event
// loop keeps turning. A worker cannot be stopped in the middle of a step of the layout, so it
// walks the document step by step and gives up as soon as it is past the budget or a newer page
// came: an abandoned page never holds the next one for longer than one step, which the limiter
// bounds. The worker owns all it works on: an editor that goes waits for nothing, and its page
// is called off.
class exibidorHtml : public QObject
{
    Q_OBJECT

public:
    // What the GUI thread does again with the page (parse, layout, first paint), measured in
    // the worker in thread CPU time (fair on a busy machine): within it, the GUI's own work on
    // the page stays within 100 ms.
    static constexpr int ORCAMENTO_MS = 70;
    // The pictures' decoding and conversion for the screen, which the worker alone does: the
    // largest a page may hold, a 16-bit PNG among them, with room to spare. A page whose
    // pictures take longer is shown as text.
    static constexpr int ORCAMENTO_IMAGENS_MS = 250;
    // Wall time the editor waits for a verdict before it shows the plain text.
    static constexpr int PRAZO_MS = 1500;

    struct Composicao
    {
        // The whole page laid out and painted within the budget, and within the height.
        bool noOrcamento = false;
        // Given up for being taller than the limits allow.
        bool altaDemais = false;
        // The worker's whole CPU time, and of it what the GUI thread does again, and the
        // pictures'.
        qint64 cpuUs = 0;
        qint64 custoGuiUs = 0;
        qint64 imagensUs = 0;
        qint64 paredeUs = 0;
        QSizeF tamanho;
        QString texto;
        // In the formats of the screen.
        QHash<QUrl, QImage> imagens;
    };
    struct Medidas
    {
        qreal largura = 0;
        // Of the view: the first screen, which the worker paints.
        qreal altura = 0;
        QFont fonte;
        qreal margem = 4;
        qint64 pixels = documentoHtmlSeguro::PIXELS_DOCUMENTO;
        int orcamentoMs = ORCAMENTO_MS;
        int orcamentoImagensMs = ORCAMENTO_IMAGENS_MS;
        documentoHtmlSeguro::Limites limites = documentoHtmlSeguro::LIMITES_DOCUMENTO;
        ImagemLimitada::FormatosTela formatos;
        // CPU time spent on purpose as one step of the layout, and of the paint (tests of a slow
        // page).
        int custoExtraMs = 0;
        int custoPinturaMs = 0;
    };
    // Lays a page out off the GUI thread; gives up past the budget, past the height, or as
    // soon as 'cancelado' is set (a picture's decode too, at its next read).
    // 'lido' gets the page as soon as it is parsed, before any layout.
    static Composicao compor(const QString &html, const Medidas &medidas,
                             const std::atomic_bool *cancelado = nullptr,
                             const std::function<void(const QTextDocument &)> &lido = {});
    // Called on the composing thread as each page's composition starts, before anything is
    // parsed: a test sees where pages are laid out and holds one there. Empty by default.
    static void setObservadorComposicao(std::function<void()> observador);

    // Installs the document that refuses local files on the editor, and keeps its vertical
    // scroll bar shown, so that the editor lays a page out once, at the width measured.
    explicit exibidorHtml(QTextEdit *editor);
    // Calls off the page being made; waits for nothing.
    ~exibidorHtml() override;

    // HTML already bounded by limitadorHtml.
    void exibir(const QString &html);
    bool aguardando() const { return m_aguardando; }
    // Pages whose verdict came after a newer one had replaced them.
    int descartadas() const { return m_descartadas; }
    // The last verdict's figures.
    const Composicao &ultima() const { return m_ultima; }
    // What the last page shown formatted cost the GUI thread, in its CPU time: setting it in
    // the editor, and painting it when the editor is shown.
    qint64 custoGuiUs() const { return m_custoGuiUs; }

    void setOrcamentoMs(int ms) { m_orcamentoMs = ms; }
    void setOrcamentoImagensMs(int ms) { m_orcamentoImagensMs = ms; }
    void setPrazoMs(int ms) { m_prazo.setInterval(ms); }
    void setCustoExtraMs(int ms) { m_custoExtraMs = ms; }
    void setCustoPinturaMs(int ms) { m_custoPinturaMs = ms; }

    static QString avisoComplexa();
    static QString avisoCarregando();

signals:
    // The page is shown: formatted, or as plain text under the notice.
    void exibido(bool formatado);

private:
    // What the page being made shares with its worker: set to call it off.
    using Pedido = std::shared_ptr<std::atomic_bool>;

    void receber(const Pedido &pedido, const Composicao &composicao);
    void receberTexto(const Pedido &pedido, const QString &texto);
    void esgotado();
    void abandonar();
    void mostrarTexto(const QString &texto);

    QTextEdit *m_editor;
    documentoHtmlSeguro *m_documento;
    QTimer m_prazo;
    Pedido m_pedido;
    const ImagemLimitada::FormatosTela m_formatos = ImagemLimitada::formatosTela();
    QString m_html;
    QString m_texto;
    bool m_aguardando = false;
    int m_descartadas = 0;
    int m_orcamentoMs = ORCAMENTO_MS;
    int m_orcamentoImagensMs = ORCAMENTO_IMAGENS_MS;
    int m_custoExtraMs = 0;
    int m_custoPinturaMs = 0;
    qint64 m_custoGuiUs = 0;
    Composicao m_ultima;
};
