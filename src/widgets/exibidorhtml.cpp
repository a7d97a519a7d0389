#include "widgets/exibidorhtml.h"

#include "comum/observadorglobal.h"
#include "comum/tempocpu.h"
#include "comum/trabalhadorprograma.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextOption>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The least of a view the worker paints as its first screen: a view not shown yet is a few
// dozen pixels tall.
constexpr qreal ALTURA_MINIMA = 300;

// The one thread that lays pages out, for every editor: the fonts and glyphs a thread loads
// are its own, and a thread of each window's would load them again for each window. The
// editors wait for none of its pages; the program's end waits for the step under way, before
// Qt's fonts go.
QThreadPool &trabalhador()
{
    static QPointer<QThreadPool> unico;
    return TrabalhadorPrograma::obter(unico);
}

ObservadorGlobal &observadorComposicao()
{
    static ObservadorGlobal observador;
    return observador;
}

ObservadorGlobal &observadorAnalise()
{
    static ObservadorGlobal observador;
    return observador;
}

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

// Spends the calling thread's CPU time on purpose, until 'ms' are spent or 'parar' says so.
template <typename Parar>
void gastar(int ms, const Parar &parar)
{
    for (const qint64 fim = tempoCpuDaLinhaNs() + qint64(ms) * 1000 * 1000;
         tempoCpuDaLinhaNs() < fim && !parar();) {
    }
}

// The first screen of a laid-out page painted, pictures and all, as the editor paints it.
void pintarPrimeiraTela(QTextDocument &documento, const QSizeF &tela)
{
    QImage imagem(QSize(int(std::ceil(tela.width())), int(std::ceil(tela.height()))),
                  QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    documento.drawContents(&pintor, QRectF(QPointF(0, 0), tela));
}

} // namespace

exibidorHtml::Composicao exibidorHtml::compor(
    const QString &html, const Medidas &medidas, const std::atomic_bool *parar,
    const std::function<void(const QTextDocument &, const QString &)> &lido)
{
    observadorComposicao().avisar();
    QElapsedTimer parede;
    parede.start();
    const qint64 inicio = tempoCpuDaLinhaNs();
    const qint64 orcamentoNs = qint64(medidas.orcamentoMs) * 1000 * 1000;
    qint64 imagensNs = 0;
    const auto abandonada = [parar] { return parar && parar->load(); };
    // What the GUI thread does again: all the worker does but the pictures.
    const auto custoGui = [&] { return tempoCpuDaLinhaNs() - inicio - imagensNs; };
    Composicao composicao;
    const auto concluir = [&](Veredito veredito) {
        composicao.veredito = veredito;
        composicao.custoGuiUs = custoGui() / 1000;
        composicao.imagensUs = imagensNs / 1000;
        composicao.cpuUs = (tempoCpuDaLinhaNs() - inicio) / 1000;
        composicao.paredeUs = parede.nsecsElapsed() / 1000;
        return composicao;
    };
    // Why the worker stops before the end, if it does.
    const auto interrompida = [&] {
        return abandonada()               ? Veredito::Abandonada
               : custoGui() > orcamentoNs ? Veredito::Esgotada
                                          : Veredito::Formatada;
    };

    QHash<QString, QString> enderecos;
    composicao.html = documentoHtmlSeguro::apelidarImagens(html, &enderecos);
    documentoHtmlSeguro documento(nullptr, medidas.pixels);
    documento.setApelidos(std::move(enderecos));
    documento.setDefaultFont(medidas.fonte);
    documento.setDocumentMargin(medidas.margem);
    QTextOption opcao = documento.defaultTextOption();
    // Words whole, in the worker's layout and the view's alike.
    opcao.setWrapMode(documentoHtmlSeguro::QUEBRA);
    documento.setDefaultTextOption(opcao);
    observadorAnalise().avisar();
    documento.setHtml(composicao.html);
    // The text first, before anything may stop the worker: it is what a page past its deadline
    // shows. The notice and a blank line are two of the page's blocks.
    composicao.texto = linhasNoLimite(documento.toPlainText(), medidas.limites.blocos - 2);
    composicao.blocos = documento.blockCount();
    if (lido)
        lido(documento, composicao.texto);
    // A step of the layout that cannot be interrupted by a guard, only by 'parar'.
    gastar(medidas.custoExtraMs, abandonada);
    if (const Veredito veredito = interrompida(); veredito != Veredito::Formatada)
        return concluir(veredito);
    // Pictures are decoded and converted for the screen here, within the document's pixels,
    // and handed over: the GUI thread decodes and converts none.
    const qint64 antesImagens = tempoCpuDaLinhaNs();
    documento.limitarImagens(medidas.orcamentoImagensMs, parar, medidas.formatos);
    documento.pedirImagens();
    composicao.imagens = documento.imagensDecodificadas();
    composicao.pixels = documento.pixelsDecodificados();
    imagensNs = tempoCpuDaLinhaNs() - antesImagens;
    if (documento.imagensEsgotadas() > 0)
        return concluir(abandonada() ? Veredito::Abandonada : Veredito::Esgotada);
    if (const Veredito veredito = interrompida(); veredito != Veredito::Formatada)
        return concluir(veredito);

    // Block by block: each step lays out no further than the block's top-level frame, and
    // none goes past the height the limits allow, whatever makes the page tall.
    const qreal largura = std::max<qreal>(medidas.largura, limitadorHtml::LARGURA_MINIMA);
    documento.setTextWidth(largura);
    const qreal alturaMaxima = documentoHtmlSeguro::alturaPermitida(documento, medidas.limites);
    QAbstractTextDocumentLayout *layout = documento.documentLayout();
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        if (layout->blockBoundingRect(bloco).bottom() > alturaMaxima)
            return concluir(Veredito::AltaDemais);
        if (const Veredito veredito = interrompida(); veredito != Veredito::Formatada)
            return concluir(veredito);
    }
    composicao.tamanho = layout->documentSize();
    if (composicao.tamanho.height() > alturaMaxima)
        return concluir(Veredito::AltaDemais);
    // The first paint is the GUI's too, its pictures drawn as the screen takes them.
    pintarPrimeiraTela(documento, QSizeF(largura, std::max(medidas.altura, ALTURA_MINIMA)));
    gastar(medidas.custoPinturaMs, abandonada);
    return concluir(interrompida());
}

void exibidorHtml::setObservadorComposicao(std::function<void()> observador)
{
    observadorComposicao().definir(std::move(observador));
}

void exibidorHtml::setObservadorAnalise(std::function<void()> observador)
{
    observadorAnalise().definir(std::move(observador));
}

exibidorHtml::exibidorHtml(QTextEdit *editor)
    : QObject(editor)
    , m_editor(editor)
    , m_documento(documentoHtmlSeguro::instalar(editor))
{
    // A page taller than the view would be laid out twice, without the scroll bar and again
    // with it: once only, at the width the worker measures.
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_prazo.setSingleShot(true);
    m_prazo.setInterval(PRAZO_MS);
    connect(&m_prazo, &QTimer::timeout, this, &exibidorHtml::esgotado);
}

exibidorHtml::~exibidorHtml()
{
    abandonar();
}

void exibidorHtml::abandonar()
{
    if (m_pedido) {
        m_pedido->descartado = true;
        m_pedido->parar = true;
    }
}

void exibidorHtml::exibir(const QString &html)
{
    abandonar();
    const Pedido pedido = std::make_shared<Estado>();
    m_pedido = pedido;
    m_texto = QString();
    m_aguardando = true;
    m_esgotado = false;
    m_editor->setPlainText(avisoCarregando());

    Medidas medidas;
    medidas.largura = m_editor->viewport()->width();
    medidas.altura = m_editor->viewport()->height();
    medidas.fonte = m_documento->defaultFont();
    medidas.margem = m_documento->documentMargin();
    medidas.orcamentoMs = m_orcamentoMs;
    medidas.orcamentoImagensMs = m_orcamentoImagensMs;
    medidas.formatos = m_formatos;
    medidas.custoExtraMs = m_custoExtraMs;
    medidas.custoPinturaMs = m_custoPinturaMs;
    // One page at a time, of all editors: an abandoned one gives up at its next step, one no
    // longer wanted at all before it begins. The job owns what it works on and posts back
    // through the pool, which outlives it: the editor, which may be gone by then, is looked for
    // on its own thread.
    const QPointer<exibidorHtml> alvo(this);
    QThreadPool *const fila = &trabalhador();
    fila->start([fila, alvo, pedido, html, medidas] {
        const auto lido = [fila, alvo, pedido](const QTextDocument &, const QString &texto) {
            QMetaObject::invokeMethod(
                fila,
                [alvo, pedido, texto] {
                    if (alvo)
                        alvo->receberTexto(pedido, texto);
                },
                Qt::QueuedConnection);
        };
        const Composicao composicao
            = pedido->descartado ? Composicao() : compor(html, medidas, &pedido->parar, lido);
        QMetaObject::invokeMethod(
            fila,
            [alvo, pedido, composicao] {
                if (alvo)
                    alvo->receber(pedido, composicao);
            },
            Qt::QueuedConnection);
    });
    m_prazo.start();
}

void exibidorHtml::receberTexto(const Pedido &pedido, const QString &texto)
{
    if (pedido != m_pedido || !m_aguardando)
        return;
    m_texto = texto;
    if (m_esgotado)
        mostrarTexto(m_texto);
}

void exibidorHtml::receber(const Pedido &pedido, const Composicao &composicao)
{
    if (pedido != m_pedido || !m_aguardando) {
        ++m_descartadas;
        return;
    }
    m_prazo.stop();
    m_ultima = composicao;
    if (!composicao.formatada() || m_esgotado) {
        mostrarTexto(composicao.texto);
        return;
    }
    m_aguardando = false;
    const qint64 antes = tempoCpuDaLinhaNs();
    m_documento->usarImagens(composicao.imagens);
    observadorAnalise().avisar();
    m_editor->setHtml(composicao.html);
    // Painted now rather than a turn later: what the page costs the GUI thread, measured.
    m_editor->viewport()->repaint();
    m_custoGuiUs = (tempoCpuDaLinhaNs() - antes) / 1000;
    emit exibido(true);
}

void exibidorHtml::esgotado()
{
    if (!m_aguardando)
        return;
    // The worker lays out no further, and what it says after is dropped; its text is shown,
    // now if it came already, or as it comes: the worker makes it first, and nothing of the page
    // is parsed here.
    m_esgotado = true;
    m_pedido->parar = true;
    m_ultima = Composicao();
    m_ultima.veredito = Veredito::Esgotada;
    if (!m_texto.isNull())
        mostrarTexto(m_texto);
}

void exibidorHtml::mostrarTexto(const QString &texto)
{
    m_aguardando = false;
    // Bounded by the worker: no more lines than the page has blocks, the notice's two among them.
    m_editor->setPlainText(avisoComplexa() + QStringLiteral("\n\n") + texto);
    emit exibido(false);
}

QString exibidorHtml::avisoComplexa()
{
    return tr("Página complexa demais para exibir formatada; exibindo o texto.");
}

QString exibidorHtml::avisoCarregando()
{
    return tr("Carregando…");
}
