#pragma once

#include <QList>

class QSize;
class QTableView;
class QWidget;

// Tables sized to what they show: columns as wide as their titles and cells, and a window as
// large as its tables' columns and rows whole, as far as its screen lets it, so that no title
// or cell reads cut in any language.
namespace tamanhoTabela {

// A column given by its content is never wider than this (the operator may widen it).
constexpr int LARGURA_MAXIMA_COLUNA = 400;

// Sizes every column to its title and its cells (the header's sample of rows), up to
// LARGURA_MAXIMA_COLUNA.
void ajustarColunas(QTableView *tabela);
// The same, but a column keeps the width it had where that is larger: a form's widths stay
// the least.
void alargarColunas(QTableView *tabela);

// The room the table takes with its columns and rows whole, frame and scroll bars included,
// within 'limite'.
QSize conteudo(const QTableView *tabela, const QSize &limite);
// What the table's width holds besides its columns: its frame, its row header and a vertical
// scroll bar.
int larguraAlemDasColunas(const QTableView *tabela);

// The available area of the window's screen less the window's frame.
QSize areaDaJanela(const QWidget *janela);

// Sizes the window so that its tables show their columns and rows whole, within the available
// area of its screen; a window that was given a larger size keeps it.
void ajustarJanela(QWidget *janela, const QList<QTableView *> &tabelas);
// The same within 'area' (the window's frame left out).
void ajustarJanela(QWidget *janela, const QList<QTableView *> &tabelas, const QSize &area);

} // namespace tamanhoTabela
