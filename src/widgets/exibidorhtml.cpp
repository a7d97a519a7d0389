#include "widgets/exibidorhtml.h"

#include "comum/observadorglobal.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextOption>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <ctime>
#include <utility>

namespace {

// The calling thread's CPU time: what the layout costs, whatever else the machine runs.
qint64 cpuNs()
{
    timespec agora{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return qint64(agora.tv_sec) * 1000 * 1000 * 1000 + agora.tv_nsec;
}

// The narrowest width a page is measured at: an editor not shown yet is a few dozen pixels
// wide, which would measure a page far taller than it will be shown.
constexpr qreal LARGURA_MINIMA = 400;

// The one thread that lays pages out, for every editor: the fonts and glyphs a thread loads
// are its own, and a thread of each window's would load them again for each window.
QThreadPool &trabalhador()
{
    static QPointer<QThreadPool> unico;
    if (!unico) {
        unico = new QThreadPool(QCoreApplication::instance());
        unico->setMaxThreadCount(1);
        unico->setExpiryTimeout(-1);
    }
    return *unico;
}

ObservadorGlobal &observadorComposicao()
{
    static ObservadorGlobal observador;
    return observador;
}

// The page's text, parsed without any layout, for when the worker had not read it yet.
QString textoSemComposicao(const QString &html)
{
    documentoHtmlSeguro documento(nullptr, 0);
    documento.setHtml(html);
    return documento.toPlainText();
}

// Words whole, in the worker's layout and the view's alike: a table wider than the view
// scrolls sideways instead of breaking its headings within a word ("Longitud" over "e").
constexpr QTextOption::WrapMode QUEBRA = QTextOption::WordWrap;

// The page's text with no more lines than a page has blocks: the line breaks inside a block
// (a `pre`'s newlines, separators) each become a line of plain text, and 40,000 of them would
// be as many blocks to lay out here; past the count they are spaces.
QString linhasNoLimite(QString texto, int linhas)
{
    int quebras = 0;
    for (QChar &c : texto) {
        if (c == QLatin1Char('\n') && ++quebras >= linhas)
            c = QLatin1Char(' ');
    }
    return texto;
}

} // namespace

exibidorHtml::Composicao exibidorHtml::compor(
    const QString &html, const Medidas &medidas, const std::function<bool()> &desistir,
    const std::function<void(const QTextDocument &)> &lido)
{
    observadorComposicao().avisar();
    QElapsedTimer parede;
    parede.start();
    const qint64 inicio = cpuNs();
    qint64 limite = inicio + qint64(medidas.orcamentoMs) * 1000 * 1000;
    const auto abandonada = [&desistir] { return desistir && desistir(); };
    Composicao composicao;
    const auto concluir = [&](bool noOrcamento) {
        composicao.noOrcamento = noOrcamento;
        composicao.cpuUs = (cpuNs() - inicio) / 1000;
        composicao.paredeUs = parede.nsecsElapsed() / 1000;
        return composicao;
    };
    const auto passou = [&] { return cpuNs() > limite || abandonada(); };
    if (abandonada())
        return concluir(false);

    documentoHtmlSeguro documento(nullptr, medidas.pixels);
    documento.setDefaultFont(medidas.fonte);
    documento.setDocumentMargin(medidas.margem);
    QTextOption opcao = documento.defaultTextOption();
    opcao.setWrapMode(QUEBRA);
    documento.setDefaultTextOption(opcao);
    documento.setHtml(html);
    composicao.texto = documento.toPlainText();
    if (lido)
        lido(documento);
    // A step of the layout that cannot be interrupted by the budget, only by a newer page.
    for (const qint64 fim = cpuNs() + qint64(medidas.custoExtraMs) * 1000 * 1000;
         cpuNs() < fim && !abandonada();) {
    }
    if (passou())
        return concluir(false);
    // Pictures are decoded here and handed over: the GUI thread decodes none, so their time
    // is not the GUI's layout's.
    const qint64 antesImagens = cpuNs();
    documento.pedirImagens();
    limite += cpuNs() - antesImagens;
    composicao.imagens = documento.imagensDecodificadas();
    if (passou())
        return concluir(false);

    // Block by block: each step lays out no further than the block's top-level frame.
    documento.setTextWidth(std::max(medidas.largura, LARGURA_MINIMA));
    QAbstractTextDocumentLayout *layout = documento.documentLayout();
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        layout->blockBoundingRect(bloco);
        if (passou())
            return concluir(false);
    }
    composicao.tamanho = layout->documentSize();
    return concluir(cpuNs() <= limite);
}

void exibidorHtml::setObservadorComposicao(std::function<void()> observador)
{
    observadorComposicao().definir(std::move(observador));
}

struct exibidorHtml::Trabalhos
{
    std::atomic<quint64> geracao{0};
    QMutex mutex;
    QWaitCondition livre;
    int pendentes = 0;

    void terminou()
    {
        QMutexLocker trava(&mutex);
        --pendentes;
        livre.wakeAll();
    }
};

exibidorHtml::exibidorHtml(QTextEdit *editor)
    : QObject(editor)
    , m_editor(editor)
    , m_documento(documentoHtmlSeguro::instalar(editor))
    , m_trabalhos(std::make_shared<Trabalhos>())
{
    // A page taller than the view would be laid out twice, without the scroll bar and again
    // with it: once only, at the width the worker measures.
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setWordWrapMode(QUEBRA);
    m_prazo.setSingleShot(true);
    m_prazo.setInterval(PRAZO_MS);
    connect(&m_prazo, &QTimer::timeout, this, &exibidorHtml::esgotado);
}

exibidorHtml::~exibidorHtml()
{
    // Jobs of this editor post to it: each gives up at its next step, or as it starts.
    ++m_trabalhos->geracao;
    QMutexLocker trava(&m_trabalhos->mutex);
    while (m_trabalhos->pendentes > 0)
        m_trabalhos->livre.wait(&m_trabalhos->mutex);
}

void exibidorHtml::exibir(const QString &html)
{
    const quint64 geracao = ++m_trabalhos->geracao;
    m_html = html;
    m_texto.clear();
    m_aguardando = true;
    m_editor->setPlainText(avisoCarregando());

    Medidas medidas;
    medidas.largura = m_editor->viewport()->width();
    medidas.fonte = m_documento->defaultFont();
    medidas.margem = m_documento->documentMargin();
    medidas.orcamentoMs = m_orcamentoMs;
    medidas.custoExtraMs = m_custoExtraMs;
    const auto trabalhos = m_trabalhos;
    {
        QMutexLocker trava(&trabalhos->mutex);
        ++trabalhos->pendentes;
    }
    // One page at a time, of all editors: an abandoned one gives up at its next step. The job
    // may post to this object: its destructor waits for the job.
    trabalhador().start([this, html, medidas, trabalhos, geracao] {
        const auto desistir = [&trabalhos, geracao] { return trabalhos->geracao != geracao; };
        const auto lido = [this, geracao](const QTextDocument &documento) {
            QMetaObject::invokeMethod(
                this,
                [this, geracao, texto = documento.toPlainText()] { receberTexto(geracao, texto); },
                Qt::QueuedConnection);
        };
        const Composicao composicao = compor(html, medidas, desistir, lido);
        QMetaObject::invokeMethod(
            this, [this, geracao, composicao] { receber(geracao, composicao); },
            Qt::QueuedConnection);
        trabalhos->terminou();
    });
    m_prazo.start();
}

void exibidorHtml::receberTexto(quint64 geracao, const QString &texto)
{
    if (geracao == m_trabalhos->geracao)
        m_texto = texto;
}

void exibidorHtml::receber(quint64 geracao, const Composicao &composicao)
{
    if (geracao != m_trabalhos->geracao || !m_aguardando) {
        ++m_descartadas;
        return;
    }
    m_prazo.stop();
    m_aguardando = false;
    m_ultima = composicao;
    if (!composicao.noOrcamento) {
        mostrarTexto(composicao.texto.isNull() ? textoSemComposicao(m_html) : composicao.texto);
        emit exibido(false);
        return;
    }
    m_documento->usarImagens(composicao.imagens);
    m_editor->setHtml(m_html);
    emit exibido(true);
}

void exibidorHtml::esgotado()
{
    if (!m_aguardando)
        return;
    // The worker gives up at its next step; what it says after is dropped.
    ++m_trabalhos->geracao;
    m_aguardando = false;
    m_ultima = Composicao();
    mostrarTexto(m_texto.isNull() ? textoSemComposicao(m_html) : m_texto);
    emit exibido(false);
}

void exibidorHtml::mostrarTexto(const QString &texto)
{
    // The notice and a blank line are two of the page's blocks.
    m_editor->setPlainText(
        avisoComplexa() + QStringLiteral("\n\n")
        + linhasNoLimite(texto, documentoHtmlSeguro::LIMITES_DOCUMENTO.blocos - 2));
}

QString exibidorHtml::avisoComplexa()
{
    return tr("Página complexa demais para exibir formatada; exibindo o texto.");
}

QString exibidorHtml::avisoCarregando()
{
    return tr("Carregando…");
}
