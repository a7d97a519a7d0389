#pragma once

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
// out in a worker thread, at the width and font the editor shows it at, and timed. Only a page
// that finished within the budget is handed to the editor, with its pictures already decoded,
// where laying it out again costs about the same; any other shows its plain text under a
// notice. Meanwhile the editor says it is loading and the event loop keeps turning. A worker
// cannot be stopped in the middle of a step of the layout, so it walks the document step by
// step and gives up as soon as it is past the budget or a newer page came: an abandoned page
// never holds the next one for longer than one step, which the limiter bounds.
class exibidorHtml : public QObject
{
    Q_OBJECT

public:
    // Parse and layout in the worker, in thread CPU time (fair on a busy machine), that leave
    // the GUI's own layout of the same page within 100 ms.
    static constexpr int ORCAMENTO_MS = 70;
    // Wall time the editor waits for a verdict before it shows the plain text.
    static constexpr int PRAZO_MS = 1500;

    struct Composicao
    {
        // The whole page laid out within the budget.
        bool noOrcamento = false;
        qint64 cpuUs = 0;
        qint64 paredeUs = 0;
        QSizeF tamanho;
        QString texto;
        QHash<QUrl, QImage> imagens;
    };
    struct Medidas
    {
        qreal largura = 0;
        QFont fonte;
        qreal margem = 4;
        qint64 pixels = documentoHtmlSeguro::PIXELS_DOCUMENTO;
        int orcamentoMs = ORCAMENTO_MS;
        // CPU time spent on purpose as one step of the layout (tests of a slow page).
        int custoExtraMs = 0;
    };
    // Lays a page out off the GUI thread; gives up past the budget, or as soon as 'desistir'
    // says so.
    // 'lido' gets the page as soon as it is parsed, before any layout.
    static Composicao compor(const QString &html, const Medidas &medidas,
                             const std::function<bool()> &desistir = {},
                             const std::function<void(const QTextDocument &)> &lido = {});
    // Called on the composing thread as each page's composition starts, before anything is
    // parsed: a test sees where pages are laid out and holds one there. Empty by default.
    static void setObservadorComposicao(std::function<void()> observador);

    // Installs the document that refuses local files on the editor, and keeps its vertical
    // scroll bar shown, so that the editor lays a page out once, at the width measured.
    explicit exibidorHtml(QTextEdit *editor);
    ~exibidorHtml() override;

    // HTML already bounded by limitadorHtml.
    void exibir(const QString &html);
    bool aguardando() const { return m_aguardando; }
    // Pages whose verdict came after a newer one had replaced them.
    int descartadas() const { return m_descartadas; }
    // The last verdict's figures.
    const Composicao &ultima() const { return m_ultima; }

    void setOrcamentoMs(int ms) { m_orcamentoMs = ms; }
    void setPrazoMs(int ms) { m_prazo.setInterval(ms); }
    void setCustoExtraMs(int ms) { m_custoExtraMs = ms; }

    static QString avisoComplexa();
    static QString avisoCarregando();

signals:
    // The page is shown: formatted, or as plain text under the notice.
    void exibido(bool formatado);

private:
    void receber(quint64 geracao, const Composicao &composicao);
    void receberTexto(quint64 geracao, const QString &texto);
    void esgotado();
    void mostrarTexto(const QString &texto);

    // What this editor's pages share with the worker: the page being waited for (a job whose
    // page is older gives up) and how many of its jobs the worker still holds.
    struct Trabalhos;

    QTextEdit *m_editor;
    documentoHtmlSeguro *m_documento;
    QTimer m_prazo;
    std::shared_ptr<Trabalhos> m_trabalhos;
    QString m_html;
    QString m_texto;
    bool m_aguardando = false;
    int m_descartadas = 0;
    int m_orcamentoMs = ORCAMENTO_MS;
    int m_custoExtraMs = 0;
    Composicao m_ultima;
};
