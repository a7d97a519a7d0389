#include "widgets/tamanhotabela.h"

#include "widgets/limitadorjanelas.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVariant>

namespace tamanhoTabela {

namespace {

// The widths alargarAoVisivel() gave the columns, by logical index (0 where it gave none); a
// column the operator sized by hand reads -1.
const char *const PROPRIEDADE_LARGURAS = "largurasDadas";
// Marks a window acomodarAoVisivel() has sized.
const char *const PROPRIEDADE_JANELA_AJUSTADA = "janelaAjustada";

// Rows as high as the header's default: as many as the table's screen holds at the most.
int linhasNaTela(const QTableView *tabela)
{
    const QScreen *tela = tabela->screen() ? tabela->screen() : QGuiApplication::primaryScreen();
    const int altura = tela ? tela->availableGeometry().height() : 1080;
    return altura / qMax(1, tabela->verticalHeader()->defaultSectionSize()) + 1;
}

// Qt's sample of rows per column when it measures a column's cells.
constexpr int AMOSTRA_QT = 1000;

// From now on no measure of the table's columns takes more rows than its screen holds,
// whatever the list's length: a table that chose its own sample keeps it.
void limitarAmostra(QTableView *tabela)
{
    QHeaderView *cabecalho = tabela->horizontalHeader();
    if (cabecalho->resizeContentsPrecision() == AMOSTRA_QT)
        cabecalho->setResizeContentsPrecision(linhasNaTela(tabela));
}

// The logical index of the last section shown, which a stretched header stretches; -1 when
// none is shown.
int ultimaVisivel(const QHeaderView *cabecalho)
{
    for (int visual = cabecalho->count() - 1; visual >= 0; --visual) {
        if (!cabecalho->isSectionHidden(cabecalho->logicalIndex(visual)))
            return cabecalho->logicalIndex(visual);
    }
    return -1;
}

// What the column needs to show its title and the cells the header samples whole, up to
// LARGURA_MAXIMA_COLUNA.
int larguraConteudo(const QTableView *tabela, int coluna)
{
    // Public in the base class; QTableView narrows it to protected.
    const QAbstractItemView *vista = tabela;
    return qMin(
        qMax(tabela->horizontalHeader()->sectionSizeHint(coluna), vista->sizeHintForColumn(coluna)),
        LARGURA_MAXIMA_COLUNA);
}

// The width the sizing gives a column: its content, never below the header's default (the
// form's).
int larguraDada(const QTableView *tabela, int coluna)
{
    return qMax(tabela->horizontalHeader()->defaultSectionSize(), larguraConteudo(tabela, coluna));
}

// Qt keeps a stretched last section at least as wide as it was given last, however narrow its
// table: it is given larguraDada(), which the window's sizing counts for it.
void darLarguraEsticada(QTableView *tabela)
{
    QHeaderView *cabecalho = tabela->horizontalHeader();
    const int ultima = ultimaVisivel(cabecalho);
    if (ultima >= 0 && cabecalho->stretchLastSection())
        cabecalho->resizeSection(ultima, larguraDada(tabela, ultima));
}

} // namespace

void ajustarColunas(QTableView *tabela)
{
    if (!tabela->model())
        return;
    limitarAmostra(tabela);
    tabela->resizeColumnsToContents();
    for (int coluna = 0; coluna < tabela->model()->columnCount(); ++coluna) {
        if (tabela->columnWidth(coluna) > LARGURA_MAXIMA_COLUNA)
            tabela->setColumnWidth(coluna, LARGURA_MAXIMA_COLUNA);
    }
    darLarguraEsticada(tabela);
}

void alargarAoVisivel(QTableView *tabela)
{
    if (!tabela->model())
        return;
    QHeaderView *cabecalho = tabela->horizontalHeader();
    QVariantList dadas = cabecalho->property(PROPRIEDADE_LARGURAS).toList();
    while (dadas.size() < cabecalho->count())
        dadas.append(0);
    const int ultima = ultimaVisivel(cabecalho);
    // The window's sizing and the operator's double click on a section's edge measure no more
    // either.
    limitarAmostra(tabela);
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
        if (cabecalho->isSectionHidden(coluna))
            continue;
        const bool esticada = coluna == ultima && cabecalho->stretchLastSection();
        // A width other than the one given last is the operator's: the stretched section's
        // follows the window.
        int dada = dadas.at(coluna).toInt();
        if (dada > 0 && !esticada && cabecalho->sectionSize(coluna) != dada)
            dada = -1;
        if (dada < 0) {
            dadas[coluna] = -1;
            continue;
        }
        cabecalho->resizeSection(coluna, larguraDada(tabela, coluna));
        dadas[coluna] = cabecalho->sectionSize(coluna);
    }
    cabecalho->setProperty(PROPRIEDADE_LARGURAS, dadas);
}

void acomodarAoVisivel(QWidget *janela, const QList<QTableView *> &tabelas)
{
    for (QTableView *tabela : tabelas)
        alargarAoVisivel(tabela);
    if (janela->property(PROPRIEDADE_JANELA_AJUSTADA).toBool())
        return;
    janela->setProperty(PROPRIEDADE_JANELA_AJUSTADA, true);
    ajustarJanela(janela, tabelas);
}

namespace {

// The columns' width with each column whole: a stretched column counts what its title and
// cells need, not the room it was stretched over, and a stretched last section the least Qt
// keeps it at (darLarguraEsticada()).
int larguraColunas(const QTableView *tabela)
{
    const QHeaderView *cabecalho = tabela->horizontalHeader();
    const int ultima = ultimaVisivel(cabecalho);
    int largura = 0;
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
        if (cabecalho->isSectionHidden(coluna))
            continue;
        if (coluna == ultima && cabecalho->stretchLastSection())
            largura += larguraDada(tabela, coluna);
        else if (cabecalho->sectionResizeMode(coluna) == QHeaderView::Stretch)
            largura += larguraConteudo(tabela, coluna);
        else
            largura += cabecalho->sectionSize(coluna);
    }
    return largura;
}

} // namespace

void alargarColunas(QTableView *tabela)
{
    if (!tabela->model())
        return;
    limitarAmostra(tabela);
    for (int coluna = 0; coluna < tabela->model()->columnCount(); ++coluna) {
        const int antes = tabela->columnWidth(coluna);
        tabela->resizeColumnToContents(coluna);
        tabela->setColumnWidth(
            coluna, qMax(antes, qMin(tabela->columnWidth(coluna), LARGURA_MAXIMA_COLUNA)));
    }
    // The width a stretched last section had is the window's room, not one given it.
    darLarguraEsticada(tabela);
}

int larguraAlemDasColunas(const QTableView *tabela)
{
    const QHeaderView *vertical = tabela->verticalHeader();
    return (vertical->isHidden() ? 0 : vertical->sizeHint().width()) + 2 * tabela->frameWidth()
           + tabela->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tabela);
}

QSize conteudo(const QTableView *tabela, const QSize &limite)
{
    const int bordas = 2 * tabela->frameWidth();
    const int barra = tabela->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tabela);
    const QHeaderView *vertical = tabela->verticalHeader();
    const QHeaderView *horizontal = tabela->horizontalHeader();
    const int largura = larguraColunas(tabela) + larguraAlemDasColunas(tabela);
    const qint64 altura = (horizontal->isHidden() ? 0 : horizontal->sizeHint().height())
                          + qint64(vertical->length()) + bordas + barra;
    return QSize(qMin(largura, limite.width()), int(qMin<qint64>(altura, limite.height())))
        .expandedTo(tabela->minimumSizeHint());
}

QSize areaDaJanela(const QWidget *janela)
{
    const QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry().marginsRemoved(LimitadorJanelas::moldura(janela)).size()
                : QSize(1024, 768);
}

namespace {

// Tables side by side share a screen narrower than them all so that the narrower ones show
// whole, up to a third of the screen each, and the widest takes what is left and scrolls:
// halves left the widest scrolling beside the other's blank, or the narrow one cut.
void repartirLargura(QWidget *janela, const QList<QTableView *> &tabelas, const QSize &area)
{
    QTableView *maior = nullptr;
    int larguraMaior = -1;
    for (QTableView *tabela : tabelas) {
        const int largura = conteudo(tabela, QSize(QWIDGETSIZE_MAX, 0)).width();
        if (largura > larguraMaior) {
            larguraMaior = largura;
            maior = tabela;
        }
    }
    for (QTableView *tabela : tabelas) {
        const int estiramento = tabela == maior ? 1 : 0;
        if (tabela != maior)
            tabela->setMinimumWidth(
                qMax(tabela->minimumWidth(), conteudo(tabela, QSize(area.width() / 3, 0)).width()));
        QSizePolicy politica = tabela->sizePolicy();
        politica.setHorizontalStretch(estiramento);
        tabela->setSizePolicy(politica);
        // A box layout's stretch counts instead of its widgets'.
        for (QBoxLayout *caixa : janela->findChildren<QBoxLayout *>()) {
            const int indice = caixa->indexOf(tabela);
            if (indice >= 0 && caixa->direction() <= QBoxLayout::RightToLeft)
                caixa->setStretch(indice, estiramento);
        }
    }
}

} // namespace

// The size hint of a window not yet shown (its list answered before its first show) was that of
// its tables before, and a table beside others stayed at a scroll area's default width.
void refazerDicas(QWidget *janela, const QList<QTableView *> &tabelas)
{
    for (QTableView *tabela : tabelas) {
        for (QWidget *w = tabela->parentWidget(); w && w != janela; w = w->parentWidget())
            w->updateGeometry();
    }
    for (QLayout *layout : janela->findChildren<QLayout *>())
        layout->invalidate();
}

void ajustarJanela(QWidget *janela, const QList<QTableView *> &tabelas)
{
    ajustarJanela(janela, tabelas, areaDaJanela(janela));
}

void ajustarJanela(QWidget *janela, const QList<QTableView *> &tabelas, const QSize &area)
{
    // The window's layout, whatever places the tables in it, tells the size once each table
    // asks for its content's room; the tables' own least sizes come back afterwards.
    QList<QSize> minimos;
    for (QTableView *tabela : tabelas) {
        minimos.append(tabela->minimumSize());
        tabela->setMinimumSize(conteudo(tabela, area).expandedTo(tabela->minimumSize()));
    }
    refazerDicas(janela, tabelas);
    const QSize desejado = janela->sizeHint();
    for (int i = 0; i < tabelas.size(); ++i)
        tabelas.at(i)->setMinimumSize(minimos.at(i));
    if (tabelas.size() > 1)
        repartirLargura(janela, tabelas, area);
    refazerDicas(janela, tabelas);
    // A size the form or the operator gave the window stays where it is the larger.
    const QSize dado = janela->testAttribute(Qt::WA_Resized) ? janela->size() : QSize(0, 0);
    janela->resize(desejado.expandedTo(dado).boundedTo(area));
}

} // namespace tamanhoTabela
