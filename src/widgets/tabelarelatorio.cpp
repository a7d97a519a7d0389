/*
 * Sizes a report's columns in two stages: ajustarColunas() gives them one-line widths, then
 * caberEm() narrows the breakable ones if the total is still too wide. caberEm() starts from the
 * widths it finds and does not bring back earlier ones, so a caller with more room runs
 * ajustarColunas() first. Titles are measured from the model's titulos(), and the forms to show go
 * back through setTitulosVistos(). Copying and tool tips read the model's text, so a cut or broken
 * cell still comes out whole.
 */
#include "widgets/tabelarelatorio.h"

#include "widgets/dicatextosimples.h"
#include "widgets/larguratexto.h"
#include "widgets/modelorelatorio.h"
#include "widgets/tamanhotabela.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace {

// 'titulo' on one line where its section, as the header measures it ('negrito', within
// 'margens'), is no wider than 'largura', else on two at its narrowest.
QString tituloMaisEstreito(const QString &titulo, int largura, const QFontMetrics &metricas,
                           const QFontMetrics &negrito, int margens)
{
    // U+00AD, the soft hyphen, only marks a possible break, so the one-line form drops it before
    // being measured.
    QString inteiro = titulo;
    inteiro.remove(QChar(0x00AD));
    // A bold title of 90 pixels with margins of 8 stays whole in 98 pixels and is broken in 97.
    if (negrito.horizontalAdvance(inteiro) + margens <= largura)
        return inteiro;
    return larguraTexto::emDuasLinhas(titulo, metricas);
}

// How many lines 'texto' takes broken at spaces within 'largura' pixels, as a view that wraps
// words lays it out; more than any row holds where a word is wider still.
int linhasEm(const QString &texto, const QFont &fonte, int largura)
{
    QTextLayout disposicao(texto, fonte);
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WordWrap);
    disposicao.setTextOption(opcao);
    disposicao.beginLayout();
    int linhas = 0;
    for (QTextLine linha = disposicao.createLine(); linha.isValid();
         linha = disposicao.createLine()) {
        linha.setLineWidth(largura);
        // WordWrap lets a word wider than the line stick out; adding 32767 puts the count above
        // the two or three lines asked for, so that width is refused.
        linhas += linha.naturalTextWidth() > largura ? std::numeric_limits<short>::max() : 1;
    }
    disposicao.endLayout();
    return linhas;
}

// The least width within which 'texto' takes no more than 'linhas' lines.
int larguraQuebrada(const QString &texto, const QFont &fonte, int linhas)
{
    int abaixo = 0;
    int acima = QFontMetrics(fonte).horizontalAdvance(texto) + 1;
    // Binary search, relying on more width not needing more lines: from 0 to 101 it tries 50, then
    // goes on in 0 to 50 if that fits or in 51 to 101 if not. The starting upper end is taken as
    // fitting without a test.
    while (abaixo < acima) {
        const int meio = (abaixo + acima) / 2;
        if (linhasEm(texto, fonte, meio) <= linhas)
            acima = meio;
        else
            abaixo = meio + 1;
    }
    return acima;
}

} // namespace

tabelaRelatorio::tabelaRelatorio(QWidget *parent)
    : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Differs from Qt's default of 1000, so tamanhoTabela::ajustarColunas() keeps this sample
    // instead of setting one from the screen's height.
    horizontalHeader()->setResizeContentsPrecision(LINHAS_AMOSTRA);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
}

void tabelaRelatorio::setRelatorio(modeloRelatorio *modelo)
{
    // A null model is accepted: the sizing that follows returns early without one.
    setModel(modelo);
    ajustarColunas();
}

void tabelaRelatorio::setTitulosEmDuasLinhas(bool sim)
{
    m_duasLinhas = sim;
    ajustarColunas();
}

void tabelaRelatorio::ajustarColunas()
{
    // Undoes the wrapping and taller rows an earlier caberEm() left, so the measures below are of
    // single lines.
    setWordWrap(false);
    setLinhasPorFileira(1);
    if (m_duasLinhas)
        quebrarTitulos(larguraCelulas());
    tamanhoTabela::ajustarColunas(this);
}

void tabelaRelatorio::setColunasQuebraveis(const QVector<int> &colunas)
{
    m_quebraveis = colunas;
}

void tabelaRelatorio::caberEm(int largura)
{
    const modeloRelatorio *modelo = relatorio();
    if (!modelo)
        return;
    int total = 0;
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
        total += isColumnHidden(coluna) ? 0 : columnWidth(coluna);
    const int excesso = total - largura;
    // The stored list outlives a change of report, so columns beyond the present model's count are
    // dropped here.
    QVector<int> quebraveis;
    for (const int coluna : m_quebraveis) {
        if (coluna < modelo->columnCount() && !isColumnHidden(coluna))
            quebraveis.append(coluna);
    }
    if (excesso <= 0 || quebraveis.isEmpty())
        return;
    // As few lines a row as let the columns fit; where none do, two, which narrow them most
    // for the rows they cost.
    QVector<Faixa> faixas;
    int linhas = 2;
    for (; linhas <= MAXIMO_LINHAS; ++linhas) {
        faixas.clear();
        for (const int coluna : quebraveis)
            faixas.append({coluna, columnWidth(coluna),
                           qMin(columnWidth(coluna), larguraEmLinhas(coluna, linhas))});
        // Level 0 takes the columns down to their minimums, the most this number of lines can
        // free.
        if (liberado(faixas, 0) >= excesso)
            break;
    }
    // The loop ended without a fit and left three-line minimums in 'faixas', so they are reckoned
    // again for two lines.
    if (linhas > MAXIMO_LINHAS) {
        linhas = 2;
        for (Faixa &faixa : faixas)
            faixa.minimo = qMin(faixa.largura, larguraEmLinhas(faixa.coluna, linhas));
    }
    // The widest come down first, to one width, the highest that frees the excess (or each to
    // its least where nothing frees it all).
    int abaixo = 0;
    int acima = total;
    // Finds the highest level that still frees the excess. Widths 300 and 200 with minimums of 100
    // and an excess of 120 give 190: 110 + 10 is enough, while 191 frees only 118. The midpoint
    // rounds up because 'abaixo = meio' would otherwise repeat forever on neighbouring bounds. If
    // no level is enough, 'abaixo' stays 0 and the minimums decide.
    while (abaixo < acima) {
        const int meio = (abaixo + acima + 1) / 2;
        if (liberado(faixas, meio) >= excesso)
            abaixo = meio;
        else
            acima = meio - 1;
    }
    // Taken while wrapping is still off, so these are one-line widths; narrowed columns then get
    // their new width, against which their titles are broken.
    QVector<int> celulas = larguraCelulas();
    bool quebrou = false;
    for (const Faixa &faixa : faixas) {
        const int nova = qMin(faixa.largura, qMax(abaixo, faixa.minimo));
        if (nova < faixa.largura) {
            setColumnWidth(faixa.coluna, nova);
            celulas[faixa.coluna] = nova;
            quebrou = true;
        }
    }
    // The breakable columns were already at their minimums, so taller rows would gain nothing.
    if (!quebrou)
        return;
    setWordWrap(true);
    setLinhasPorFileira(linhas);
    if (m_duasLinhas)
        quebrarTitulos(celulas);
    // No title reads cut where its header measures it wider than was reckoned.
    for (const Faixa &faixa : faixas)
        setColumnWidth(faixa.coluna, qMax(columnWidth(faixa.coluna),
                                          horizontalHeader()->sectionSizeHint(faixa.coluna)));
}

int tabelaRelatorio::liberado(const QVector<Faixa> &faixas, int nivel)
{
    // The sum cannot grow as 'nivel' rises, which the search in caberEm() depends on. A width of
    // 300 with a minimum of 100 gives up 110 at level 190 and 200 at level 50.
    int soma = 0;
    for (const Faixa &faixa : faixas)
        soma += faixa.largura - qMin(faixa.largura, qMax(nivel, faixa.minimo));
    return soma;
}

int tabelaRelatorio::larguraEmLinhas(int coluna, int linhas) const
{
    // Used without a null check: caberEm() has already made sure of the model.
    const modeloRelatorio *modelo = relatorio();
    const QFontMetrics metricas(font());
    const int amostra = qMin(modelo->rowCount(), int(LINHAS_AMOSTRA));
    // The widest text without margins; subtracted from the column's size hint it leaves the
    // margins, as 128 - 120 = 8.
    int umaLinha = 0;
    // A set, because each width search lays its text out many times and repeated values would give
    // the same answer.
    QSet<QString> textos;
    for (int linha = 0; linha < amostra; ++linha) {
        const QString texto = modelo->index(linha, coluna).data().toString();
        umaLinha = qMax(umaLinha, metricas.horizontalAdvance(texto));
        textos.insert(texto);
    }
    int quebradas = 0;
    for (const QString &texto : qAsConst(textos))
        quebradas = qMax(quebradas, larguraQuebrada(texto, font(), linhas));
    // The cell's margins as the view counts them around its widest line.
    const int celulas = quebradas + (amostra > 0 ? sizeHintForColumn(coluna) - umaLinha : 0);
    // The title on two lines at the most, as the header shows it.
    const QFontMetrics metricasTitulo(horizontalHeader()->font());
    // The break is chosen in the header's own font, but the resulting lines are measured in bold,
    // as the header sizes its sections.
    const int titulo = larguraTexto::larguraLinhas(
                           larguraTexto::emDuasLinhas(modelo->titulos().at(coluna), metricasTitulo),
                           QFontMetrics(fonteMedidaTitulos()))
                       + margensTitulo();
    return qMax(celulas, titulo);
}

QFont tabelaRelatorio::fonteMedidaTitulos() const
{
    // The header measures its titles in bold, whatever it draws them in.
    QFont negrito = horizontalHeader()->font();
    negrito.setBold(true);
    return negrito;
}

int tabelaRelatorio::margensTitulo() const
{
    return 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
}

QVector<int> tabelaRelatorio::larguraCelulas() const
{
    QVector<int> larguras;
    const modeloRelatorio *modelo = relatorio();
    // Without rows the width is 0, so quebrarTitulos() has no cells to fit a title to and asks for
    // its two-line form.
    for (int coluna = 0; modelo && coluna < modelo->columnCount(); ++coluna)
        larguras.append(modelo->rowCount() > 0 ? sizeHintForColumn(coluna) : 0);
    return larguras;
}

void tabelaRelatorio::setLinhasPorFileira(int linhas)
{
    // With a font height of 16 and line spacing of 17, one line gives 24 pixels and three give 16
    // + 34 + 8 = 58.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height()
                                            + (linhas - 1) * fontMetrics().lineSpacing() + 8);
}

void tabelaRelatorio::quebrarTitulos(const QVector<int> &celulas)
{
    modeloRelatorio *modelo = relatorio();
    if (!modelo)
        return;
    const QFontMetrics metricas(horizontalHeader()->font());
    const QFontMetrics negrito(fonteMedidaTitulos());
    QStringList vistos;
    for (int coluna = 0; coluna < modelo->titulos().size(); ++coluna)
        vistos.append(tituloMaisEstreito(modelo->titulos().at(coluna), celulas.value(coluna),
                                         metricas, negrito, margensTitulo()));
    modelo->setTitulosVistos(vistos);
    // The header's height follows its titles' lines.
    updateGeometries();
}

modeloRelatorio *tabelaRelatorio::relatorio() const
{
    // Null when no model is set or it is of another type.
    return qobject_cast<modeloRelatorio *>(model());
}

QString tabelaRelatorio::textoSelecionado() const
{
    const modeloRelatorio *modelo = relatorio();
    if (!modelo || !selectionModel())
        return QString();
    QVector<int> linhas;
    for (const QItemSelectionRange &faixa : selectionModel()->selection()) {
        for (int linha = faixa.top(); linha <= faixa.bottom(); ++linha)
            linhas.append(linha);
    }
    // Ranges follow the order of selecting and can share rows: 5 to 6, then 2 to 3, become 2, 3,
    // 5, 6, so the copy keeps the report's order.
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    QString texto;
    for (const int linha : linhas)
        texto += modelo->celulas(linha).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return texto;
}

void tabelaRelatorio::copiar() const
{
    QApplication::clipboard()->setText(textoSelecionado());
}

void tabelaRelatorio::keyPressEvent(QKeyEvent *evento)
{
    // Caught before the base class, whose own copy takes just the current cell.
    if (evento == QKeySequence::Copy) {
        copiar();
        evento->accept();
        return;
    }
    QTableView::keyPressEvent(evento);
}

bool tabelaRelatorio::viewportEvent(QEvent *evento)
{
    if (evento->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(evento);
    const auto *ajuda = static_cast<QHelpEvent *>(evento);
    const QModelIndex indice = indexAt(ajuda->pos());
    // A cell wider than its column on one line, broken or cut, reads whole in its tip.
    if (indice.isValid()
        && itemDelegate(indice)->sizeHint(viewOptions(), indice).width()
               > columnWidth(indice.column())) {
        QToolTip::showText(ajuda->globalPos(), dicaTextoSimples(indice.data().toString()),
                           viewport(), visualRect(indice));
    } else {
        QToolTip::hideText();
    }
    // Marks the event as handled, so the base class does not show a tip of its own.
    return true;
}

void tabelaRelatorio::contextMenuEvent(QContextMenuEvent *evento)
{
    QMenu menu(this);
    QAction *copiarLinhas = menu.addAction(tr("&Copiar"), this, &tabelaRelatorio::copiar);
    // Shows the key beside the entry; the action lives only as long as this menu, and
    // keyPressEvent() handles the key at other times.
    copiarLinhas->setShortcut(QKeySequence::Copy);
    copiarLinhas->setEnabled(selectionModel() && selectionModel()->hasSelection());
    QAction *tudo = menu.addAction(tr("Selecionar &tudo"), this, &QAbstractItemView::selectAll);
    tudo->setShortcut(QKeySequence::SelectAll);
    menu.exec(evento->globalPos());
}
