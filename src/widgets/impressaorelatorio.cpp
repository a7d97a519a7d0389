/*
 * Prints a table report as a chain of timer turns: iniciar arms a single-shot timer, its first
 * turn opens the painter and paints the titles, and the turns paint rows and rearm the timer until
 * the model says it is complete. A row is first laid out by dispor, which gives its height, then
 * painted by pintar at m_y, with novaPagina between the two when it does not fit. Column edges in
 * m_x start as fractions of the table's width and become device positions once the painter is
 * open.
 */
#include "widgets/impressaorelatorio.h"

#include "widgets/modelorelatorio.h"

#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr qreal MARGEM_CELULA = 2;
// How long a print that has caught up with a report still being read waits for more.
constexpr int ESPERA_RESTO_MS = 10;
// The smallest print that reads on paper.
constexpr qreal PONTOS_MINIMOS = 6;
const QColor FUNDO_CABECALHO(0xD8, 0xD8, 0xD8);

} // namespace

impressaoRelatorio::impressaoRelatorio(std::unique_ptr<QPrinter> impressora,
                                       modeloRelatorio *modelo, const QStringList &linhasTitulo,
                                       const QVector<int> &larguras, QObject *parent)
    : QObject(parent)
    , m_impressora(std::move(impressora))
    , m_modelo(modelo)
    , m_linhasTitulo(linhasTitulo)
{
    m_proxima.setSingleShot(true);
    m_proxima.setInterval(0);
    connect(&m_proxima, &QTimer::timeout, this, &impressaoRelatorio::etapa);
    const int colunas = modelo ? modelo->columnCount() : 0;
    qreal total = 0;
    for (int coluna = 0; coluna < colunas; ++coluna)
        total += std::max(1, larguras.value(coluna, 1));
    // Edges are running sums over the total: widths 100 and 300 give 0, 0.25 and 1. A missing or
    // zero width counts as 1, so the division never meets a zero total.
    m_larguraVista = total;
    m_x.append(0);
    for (int coluna = 0; coluna < colunas; ++coluna)
        m_x.append(m_x.last() + std::max(1, larguras.value(coluna, 1)) / total);
}

impressaoRelatorio::~impressaoRelatorio()
{
    // A job destroyed midway ends its painting here, without emitting concluida.
    if (m_pintor.isActive())
        m_pintor.end();
}

void impressaoRelatorio::iniciar()
{
    m_proxima.start();
}

void impressaoRelatorio::comecar()
{
    m_comecou = true;
    if (!m_modelo || !m_impressora || !m_pintor.begin(m_impressora.get())) {
        terminar(false);
        return;
    }
    const qreal largura = m_pintor.device()->width();
    m_altura = m_pintor.device()->height();
    // The table as the view shows it, its font scaled down with it to the page's width.
    m_fonte = m_pintor.font();
    // The scale only shrinks: a table 1600 wide on a device 1000 wide gives 0.625, so 12 points
    // become 7.5, while 8 points would become 5 and are held at 6.
    const qreal escala = std::min<qreal>(1, largura / std::max<qreal>(1, m_larguraVista));
    m_fonte.setPointSizeF(std::max(PONTOS_MINIMOS, m_fonte.pointSizeF() * escala));
    m_pintor.setFont(m_fonte);
    // Done once, since m_comecou lets comecar run a single time; a second pass would multiply
    // positions that are already in device units.
    for (qreal &x : m_x)
        x *= largura;
    m_paginas = 1;
    pintarTitulo();
    pintarCabecalho();
    m_topo = m_y;
}

void impressaoRelatorio::etapa()
{
    if (!m_comecou)
        comecar();
    // After a failed start concluida has already been emitted, so the turn stops without rearming
    // the timer.
    if (!m_pintor.isActive())
        return;
    // The model is held by a QPointer, which turns null if it is deleted between two turns.
    if (!m_modelo) {
        terminar(false);
        return;
    }
    QElapsedTimer relogio;
    relogio.start();
    // Read again each turn, because the report may have gained rows since the last one.
    const int linhas = m_modelo->rowCount();
    const int fim = std::min(linhas, m_linha + LINHAS_POR_ETAPA);
    if (m_linha < fim)
        ++m_etapas;
    // The clock is read between rows, so a slow row can overrun the limit but is never left half
    // painted.
    while (m_linha < fim && relogio.elapsed() < MS_POR_ETAPA) {
        const LinhaDisposta linha = dispor(m_modelo->celulas(m_linha), false);
        // A row taller than a page starts on a page of its own, and is cut at its foot.
        if (m_y + linha.altura > m_altura && m_y > m_topo)
            novaPagina();
        pintar(linha, m_modelo->fundo(m_linha), QColor());
        ++m_linha;
    }
    // Rows left over go on at once, after pending events; a report still being read is polled
    // again later; otherwise the job ends.
    if (m_linha < linhas)
        m_proxima.start(0);
    else if (!m_modelo->completo())
        m_proxima.start(ESPERA_RESTO_MS);
    else
        terminar(true);
}

void impressaoRelatorio::terminar(bool completa)
{
    // The painter ends before the signal, so a listener finds the output finished.
    if (m_pintor.isActive())
        m_pintor.end();
    emit concluida(completa);
}

void impressaoRelatorio::novaPagina()
{
    m_impressora->newPage();
    ++m_paginas;
    m_y = 0;
    pintarCabecalho();
    m_topo = m_y;
}

void impressaoRelatorio::pintarTitulo()
{
    QFont fonte = m_fonte;
    const qreal pontos = m_fonte.pointSizeF();
    fonte.setPointSizeF(pontos * 1.5);
    fonte.setBold(true);
    m_pintor.setFont(fonte);
    for (const QString &linha : m_linhasTitulo) {
        const QRectF area(0, m_y, m_x.last(), m_altura / 4);
        QRectF ocupada;
        m_pintor.drawText(area, Qt::AlignLeft | Qt::TextWordWrap, linha, &ocupada);
        m_y += ocupada.height() + MARGEM_CELULA * 2;
        // Only the first title line keeps the larger size: with a 10 point table font it prints at
        // 15 and the following ones at 12.
        fonte.setPointSizeF(pontos * 1.2);
        m_pintor.setFont(fonte);
    }
    m_pintor.setFont(m_fonte);
}

void impressaoRelatorio::pintarCabecalho()
{
    const QColor fundo = m_modelo && m_modelo->fundoCabecalho().isValid()
                             ? m_modelo->fundoCabecalho()
                             : FUNDO_CABECALHO;
    pintar(dispor(m_modelo ? m_modelo->titulos() : QStringList(), true), fundo,
           m_modelo ? m_modelo->textoCabecalho() : QColor());
}

impressaoRelatorio::LinhaDisposta impressaoRelatorio::dispor(const QStringList &celulas,
                                                             bool negrito) const
{
    QFont fonte = m_fonte;
    fonte.setBold(negrito);
    LinhaDisposta disposta;
    for (int coluna = 0; coluna + 1 < m_x.size(); ++coluna) {
        QString texto = celulas.value(coluna);
        // QTextLayout breaks lines at the line separator character, not at a newline.
        texto.replace(QLatin1Char('\n'), QChar::LineSeparator);
        // Measured against the printer, so that line breaks and heights match what is painted
        // there.
        auto layout = std::make_unique<QTextLayout>(texto, fonte, m_impressora.get());
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        opcao.setAlignment(negrito || !m_modelo ? Qt::AlignHCenter : m_modelo->alinhamento(coluna));
        layout->setTextOption(opcao);
        const qreal largura
            = std::max<qreal>(1, m_x.at(coluna + 1) - m_x.at(coluna) - 2 * MARGEM_CELULA);
        qreal altura = 0;
        layout->beginLayout();
        for (QTextLine linha = layout->createLine(); linha.isValid();
             linha = layout->createLine()) {
            linha.setLineWidth(largura);
            linha.setPosition(QPointF(0, altura));
            altura += linha.height();
            // What a page cannot show is not laid out.
            if (altura > m_altura)
                break;
        }
        layout->endLayout();
        // The tallest cell sets the row's height: 40 of text makes a row of 44 with both margins.
        disposta.altura = std::max(disposta.altura, altura + 2 * MARGEM_CELULA);
        disposta.celulas.push_back(std::move(layout));
    }
    return disposta;
}

void impressaoRelatorio::pintar(const LinhaDisposta &linha, const QColor &fundo,
                                const QColor &texto)
{
    // A cut row leaves m_y at the page's foot, so the next row opens a new page.
    const qreal altura = std::min(linha.altura, m_altura - m_y);
    const QRectF faixa(0, m_y, m_x.last(), altura);
    if (fundo.isValid())
        m_pintor.fillRect(faixa, fundo);
    m_pintor.save();
    m_pintor.setPen(texto.isValid() ? texto : QColor(Qt::black));
    for (size_t coluna = 0; coluna < linha.celulas.size(); ++coluna) {
        const QRectF celula(m_x.at(int(coluna)), m_y, m_x.at(int(coluna) + 1) - m_x.at(int(coluna)),
                            altura);
        m_pintor.setClipRect(celula);
        linha.celulas.at(coluna)->draw(&m_pintor,
                                       celula.topLeft() + QPointF(MARGEM_CELULA, MARGEM_CELULA));
        // Clipping held the text inside its cell; it is lifted so the border is drawn whole, and
        // the text pen is then put back for the next cell.
        m_pintor.setClipping(false);
        m_pintor.setPen(QColor(0xA0, 0xA0, 0xA0));
        m_pintor.drawRect(celula);
        m_pintor.setPen(texto.isValid() ? texto : QColor(Qt::black));
    }
    m_pintor.restore();
    m_y += altura;
}
