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
// document whose layout is slow. The limiter bounds what each kind of markup costs and the page
// as a whole (blocks, characters, nesting, pictures, height): so the page is first parsed, its
// pictures decoded and the whole of it laid out and its first screen painted in a worker
// thread, at the width and font the editor shows it at. Whether it shows formatted is the
// counts' verdict, the same on a quiet machine as on a busy one: a page within the limits whose
// pictures fit the document's pixels is shown formatted unless it is laid out taller than the
// limits allow; its pictures past the pixels are drawn blank. It is handed to the editor with
// its pictures decoded and converted for the screen, each under a short name (a "data:" URL of
// a megabyte is never parsed on the GUI thread), where parsing, laying out and painting it again
// costs about what the worker spent. Time decides only where the counts missed: the worker's
// processor time, and the editor's wait, have last guards several times what a page within the
// counts takes on a quiet machine, past which the page shows its plain text under a notice.
// That text is the worker's too, made first, before any layout: a window whose deadline passed
// says it is loading until the text comes, and parses nothing itself. Meanwhile the event loop
// keeps turning. A worker cannot be stopped in the middle of a step of the layout, so it walks
// the document step by step and gives up as soon as it is past a guard or a newer page came: an
// abandoned page never holds the next one for longer than one step, which the limiter bounds.
// The worker owns all it works on: an editor that goes waits for nothing, and its page is
// called off.
class exibidorHtml : public QObject
{
    Q_OBJECT

public:
    // The last guards, in the worker's thread processor time and in the editor's wall time,
    // set well past what a page within the counts takes: a busy virtual machine charges a
    // thread three to eight times its quiet figure, and the same page must show the same way.
    // What the GUI thread does again with the page (parse, layout, first paint): of the
    // benchmark's pages within the counts, the honest report page of 100 rows takes the most,
    // 22-23 ms on a quiet machine; sixteen times that, room for a machine half as fast charged
    // eight times over.
    static constexpr int ORCAMENTO_MS = 400;
    // The pictures' decoding and conversion for the screen, which the worker alone does: the
    // slowest a page's pixels allow, a 16-bit PNG of 1448 x 1448, takes 59-63 ms on a quiet
    // machine (261-365 ms was measured at a load of 30); the guard is a decode's own deadline.
    static constexpr int ORCAMENTO_IMAGENS_MS = ImagemLimitada::PRAZO_MS;
    // Wall time the editor waits for a verdict before it shows the plain text: room for both
    // guards, and for the pages of other editors ahead of it on the one worker.
    static constexpr int PRAZO_MS = 10000;

    enum class Veredito {
        // Within the counts: laid out whole, and no taller than the limits allow.
        Formatada,
        // Laid out taller than the limits allow.
        AltaDemais,
        // Past a last guard of time: what the counts missed.
        Esgotada,
        // Called off (a newer page, the editor gone, the deadline) before a verdict.
        Abandonada,
    };

    struct Composicao
    {
        Veredito veredito = Veredito::Abandonada;
        bool formatada() const { return veredito == Veredito::Formatada; }
        // The counts: the page's blocks, its pictures' decoded pixels, its height laid out.
        int blocos = 0;
        qint64 pixels = 0;
        QSizeF tamanho;
        // Figures of time, for the guards and the benchmarks: the worker's whole CPU time, and
        // of it what the GUI thread does again, and the pictures'; and its wall time.
        qint64 cpuUs = 0;
        qint64 custoGuiUs = 0;
        qint64 imagensUs = 0;
        qint64 paredeUs = 0;
        // The page as the editor sets it: each picture under its short name.
        QString html;
        // Its plain text, with no more lines than a page has blocks.
        QString texto;
        // By short name, in the formats of the screen.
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
    // Lays a page out off the GUI thread; gives up past a guard, past the height, or as soon as
    // 'parar' is set (a picture's decode too, at its next read). The page is parsed and its
    // plain text made first, whatever 'parar' says: 'lido' gets both at once, before any
    // layout.
    static Composicao compor(const QString &html, const Medidas &medidas,
                             const std::atomic_bool *parar = nullptr,
                             const std::function<void(const QTextDocument &, const QString &)> &lido
                             = {});
    // Called on the composing thread as each page's composition starts, before anything is
    // parsed: a test sees where pages are laid out and holds one there. Empty by default.
    static void setObservadorComposicao(std::function<void()> observador);
    // Called on the thread that parses a page's HTML, as it starts: the worker's, and the
    // editor's of a page shown formatted. Empty by default.
    static void setObservadorAnalise(std::function<void()> observador);

    // Installs the document that refuses local files on the editor, and keeps its vertical
    // scroll bar shown, so that the editor lays a page out once, at the width measured.
    explicit exibidorHtml(QTextEdit *editor);
    // Calls off the page being made; waits for nothing.
    ~exibidorHtml() override;

    // HTML already bounded by limitadorHtml.
    void exibir(const QString &html);
    bool aguardando() const { return m_aguardando; }
    // The deadline passed before the verdict: the page shows its text once the worker made it.
    bool prazoEsgotado() const { return m_esgotado; }
    // Pages whose verdict came after a newer one had replaced them, or after the deadline.
    int descartadas() const { return m_descartadas; }
    // The last verdict's figures.
    const Composicao &ultima() const { return m_ultima; }
    // What the last page shown formatted cost the GUI thread, in its CPU time: setting it in
    // the editor, and painting it when the editor is shown. A figure for the benchmarks.
    qint64 custoGuiUs() const { return m_custoGuiUs; }

    // The last guards (tests set them small to see them act, or large to keep time out).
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
    // What the page being made shares with its worker.
    struct Estado
    {
        // Lay out no further: a newer page, the editor gone, or the deadline.
        std::atomic_bool parar{false};
        // Not even its text is wanted any more: a newer page, or the editor gone.
        std::atomic_bool descartado{false};
    };
    using Pedido = std::shared_ptr<Estado>;

    void receber(const Pedido &pedido, const Composicao &composicao);
    void receberTexto(const Pedido &pedido, const QString &texto);
    void esgotado();
    void abandonar();
    // The page's plain text under the notice, and the page shown so.
    void mostrarTexto(const QString &texto);

    QTextEdit *m_editor;
    documentoHtmlSeguro *m_documento;
    QTimer m_prazo;
    Pedido m_pedido;
    const ImagemLimitada::FormatosTela m_formatos = ImagemLimitada::formatosTela();
    QString m_texto;
    bool m_aguardando = false;
    bool m_esgotado = false;
    int m_descartadas = 0;
    int m_orcamentoMs = ORCAMENTO_MS;
    int m_orcamentoImagensMs = ORCAMENTO_IMAGENS_MS;
    int m_custoExtraMs = 0;
    int m_custoPinturaMs = 0;
    qint64 m_custoGuiUs = 0;
    Composicao m_ultima;
};
