#include "widgets/tamanhotabela.h"

#include "widgets/limitadorjanelas.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTableView>

namespace tamanhoTabela {

void ajustarColunas(QTableView *tabela)
{
    if (!tabela->model())
        return;
    tabela->resizeColumnsToContents();
    for (int coluna = 0; coluna < tabela->model()->columnCount(); ++coluna) {
        if (tabela->columnWidth(coluna) > LARGURA_MAXIMA_COLUNA)
            tabela->setColumnWidth(coluna, LARGURA_MAXIMA_COLUNA);
    }
}

namespace {

// The columns' width with each column whole: a stretched column counts what its title and
// cells need, not the room it was stretched over.
int larguraColunas(const QTableView *tabela)
{
    const QHeaderView *cabecalho = tabela->horizontalHeader();
    int ultima = -1;
    for (int visual = cabecalho->count() - 1; visual >= 0 && ultima < 0; --visual) {
        if (!cabecalho->isSectionHidden(cabecalho->logicalIndex(visual)))
            ultima = cabecalho->logicalIndex(visual);
    }
    int largura = 0;
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
        if (cabecalho->isSectionHidden(coluna))
            continue;
        // Public in the base class; QTableView narrows it to protected.
        const QAbstractItemView *vista = tabela;
        const bool esticada = cabecalho->sectionResizeMode(coluna) == QHeaderView::Stretch
                              || (coluna == ultima && cabecalho->stretchLastSection());
        largura += esticada ? qMin(
                       qMax(cabecalho->sectionSizeHint(coluna), vista->sizeHintForColumn(coluna)),
                       LARGURA_MAXIMA_COLUNA)
                            : cabecalho->sectionSize(coluna);
    }
    return largura;
}

} // namespace

void alargarColunas(QTableView *tabela)
{
    if (!tabela->model())
        return;
    for (int coluna = 0; coluna < tabela->model()->columnCount(); ++coluna) {
        const int antes = tabela->columnWidth(coluna);
        tabela->resizeColumnToContents(coluna);
        tabela->setColumnWidth(
            coluna, qMax(antes, qMin(tabela->columnWidth(coluna), LARGURA_MAXIMA_COLUNA)));
    }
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

// Qt tells a layout of a widget's new least size only once the widget shows, and a layout
// keeps the hints of the layouts nested in it until it lays the window out again: the size
// hint of a window not yet shown (its list answered before its first show) was that of its
// tables before, and a table beside others stayed at a scroll area's default width. Every
// layout from the tables up to the window hears of their sizes before the hint is read.
void refazerDicas(QWidget *janela, const QList<QTableView *> &tabelas)
{
    for (QTableView *tabela : tabelas) {
        for (QWidget *w = tabela->parentWidget(); w && w != janela; w = w->parentWidget())
            w->updateGeometry();
    }
    for (QLayout *layout : janela->findChildren<QLayout *>())
        layout->invalidate();
}

} // namespace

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
