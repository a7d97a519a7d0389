#include "widgets/filteredtablewidget.h"

#include "widgets/columnalignedlayout.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// QLineEdit keeps this many pixels either side of its text.
constexpr int MARGEM_TEXTO = 2;

} // namespace

FilteredTableWidget::FilteredTableWidget(QWidget *parent, QTableView *tabela, QWidget *areaFiltro,
                                         QList<QLineEdit *> *filtros)
    : QWidget(parent)
    , m_layoutAlinhado(new ColumnAlignedLayout)
    , m_areaFiltro(areaFiltro ? areaFiltro : new QWidget(this))
    , m_tabela(tabela)
    , m_filtros(filtros)
{
    m_layoutAlinhado->setContentsMargins(0, 0, 0, 0);
    criarFiltros();
    // Installing the layout makes the filter area its parent and the edits its children.
    m_areaFiltro->setLayout(m_layoutAlinhado);

    auto *vertical = new QVBoxLayout(this);
    // The table's frame is its border: the style's margins left a blank band around the main
    // window's grid, 18 pixels of height that the docks under it lacked.
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->addWidget(m_areaFiltro);
    if (!m_tabela)
        return;
    vertical->addWidget(m_tabela);

    QHeaderView *cabecalho = m_tabela->horizontalHeader();
    m_layoutAlinhado->setHeaderView(cabecalho);
    connect(cabecalho, &QHeaderView::sectionResized, this,
            &FilteredTableWidget::invalidateAlignedLayout);
    connect(cabecalho, &QHeaderView::sectionMoved, this,
            &FilteredTableWidget::invalidateAlignedLayout);
    // Columns added or removed leave the row unaligned until the counts match again.
    connect(cabecalho, &QHeaderView::sectionCountChanged, this,
            &FilteredTableWidget::invalidateAlignedLayout);
    connect(m_tabela->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FilteredTableWidget::invalidateAlignedLayout);
    // The header also shifts without any section changing, e.g. when the row header widens.
    cabecalho->installEventFilter(this);
    // Shown, the row widens the columns its placeholders would read cut in.
    m_areaFiltro->installEventFilter(this);
    if (m_areaFiltro->isVisibleTo(this))
        alargarColunas();
}

int FilteredTableWidget::larguraPlaceholder(const QLineEdit *filtro)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(filtro);
    opcao.lineWidth
        = filtro->hasFrame()
              ? filtro->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, filtro)
              : 0;
    const QMargins margens = filtro->textMargins();
    const int texto = filtro->fontMetrics().horizontalAdvance(filtro->placeholderText())
                      + margens.left() + margens.right() + 2 * MARGEM_TEXTO;
    return filtro->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &opcao, QSize(texto, filtro->height()), filtro)
        .width();
}

void FilteredTableWidget::alargarColunas()
{
    if (!m_tabela || !m_filtros)
        return;
    QHeaderView *cabecalho = m_tabela->horizontalHeader();
    for (const QLineEdit *filtro : qAsConst(*m_filtros)) {
        const int coluna = filtro->property("INDICE").toInt();
        if (coluna >= cabecalho->count() || cabecalho->isSectionHidden(coluna))
            continue;
        const int largura = larguraPlaceholder(filtro);
        if (cabecalho->sectionSize(coluna) < largura)
            cabecalho->resizeSection(coluna, largura);
    }
}

void FilteredTableWidget::criarFiltros()
{
    if (!m_tabela)
        return;
    const int colunas = m_tabela->horizontalHeader()->count();
    for (int coluna = 0; coluna < colunas; ++coluna) {
        QLineEdit *filtro = criarFiltro(coluna);
        if (m_filtros)
            m_filtros->append(filtro);
        m_layoutAlinhado->addWidget(filtro);
    }
}

QLineEdit *FilteredTableWidget::criarFiltro(int coluna)
{
    auto *filtro = new QLineEdit(this);
    // The model's header text: a column without a header item shows its number.
    const QString titulo
        = m_tabela->model()->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
    filtro->setPlaceholderText(tr("(Filtro %1)").arg(titulo));
    filtro->setToolTip(filtro->placeholderText());
    filtro->setProperty("INDICE", coluna);
    connect(filtro, &QLineEdit::editingFinished, this, &FilteredTableWidget::realizarPesquisa);
    connect(filtro, &QLineEdit::textChanged, this, &FilteredTableWidget::limparCampo);
    return filtro;
}

void FilteredTableWidget::limparFiltros()
{
    if (!m_filtros)
        return;
    for (QLineEdit *filtro : qAsConst(*m_filtros))
        filtro->clear();
}

void FilteredTableWidget::invalidateAlignedLayout()
{
    m_layoutAlinhado->invalidate();
}

void FilteredTableWidget::realizarPesquisa()
{
    emit filtrarColunas();
}

void FilteredTableWidget::limparCampo(const QString &)
{
    emit filtrarColunas();
}

bool FilteredTableWidget::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_areaFiltro) {
        if (evento->type() == QEvent::Show)
            alargarColunas();
        return QWidget::eventFilter(objeto, evento);
    }
    if (evento->type() == QEvent::Move || evento->type() == QEvent::Resize)
        invalidateAlignedLayout();
    return QWidget::eventFilter(objeto, evento);
}
