#include "widgets/tabelarelatorio.h"

#include "widgets/modelorelatorio.h"
#include "widgets/tamanhotabela.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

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
    horizontalHeader()->setResizeContentsPrecision(LINHAS_AMOSTRA);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
}

void tabelaRelatorio::setRelatorio(modeloRelatorio *modelo)
{
    setModel(modelo);
    ajustarColunas();
}

void tabelaRelatorio::ajustarColunas()
{
    tamanhoTabela::ajustarColunas(this);
}

modeloRelatorio *tabelaRelatorio::relatorio() const
{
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
    if (evento == QKeySequence::Copy) {
        copiar();
        evento->accept();
        return;
    }
    QTableView::keyPressEvent(evento);
}

void tabelaRelatorio::contextMenuEvent(QContextMenuEvent *evento)
{
    QMenu menu(this);
    QAction *copiarLinhas = menu.addAction(tr("&Copiar"), this, &tabelaRelatorio::copiar);
    copiarLinhas->setShortcut(QKeySequence::Copy);
    copiarLinhas->setEnabled(selectionModel() && selectionModel()->hasSelection());
    QAction *tudo = menu.addAction(tr("Selecionar &tudo"), this, &QAbstractItemView::selectAll);
    tudo->setShortcut(QKeySequence::SelectAll);
    menu.exec(evento->globalPos());
}
