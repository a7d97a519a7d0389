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

// Sizes every column to its title and its cells, up to LARGURA_MAXIMA_COLUNA; a stretched last
// section no narrower than the header's default (Qt keeps it at least that wide, however narrow
// the window: conteudo() counts it so). From then on no measure of the table's columns takes
// more rows than a screen holds, whatever the list's length (Qt measures up to a thousand rows
// a column), unless the table chose its own sample.
void ajustarColunas(QTableView *tabela);
// The same, but a column keeps the width it had where that is larger: a form's widths stay
// the least.
void alargarColunas(QTableView *tabela);

// Widens each shown column to its title and the cells of the rows in view, up to
// LARGURA_MAXIMA_COLUNA and never below the header's default section size (the form's), the
// last section still stretched; its measures sampled as ajustarColunas()'s.
// A column the operator sized by hand since the last sizing keeps his width from then on.
void alargarAoVisivel(QTableView *tabela);
// alargarAoVisivel() for each table, and the window sized to them by ajustarJanela() the first
// time only: afterwards its size is the operator's.
void acomodarAoVisivel(QWidget *janela, const QList<QTableView *> &tabelas);

// The room the table takes with its columns and rows whole, frame and scroll bars included,
// within 'limite'.
QSize conteudo(const QTableView *tabela, const QSize &limite);
// What the table's width holds besides its columns: its frame, its row header and a vertical
// scroll bar.
int larguraAlemDasColunas(const QTableView *tabela);

// The available area of the window's screen less the window's frame.
QSize areaDaJanela(const QWidget *janela);

// Tells every layout from the tables up to the window of the tables' sizes, so that the
// window's size hint counts them: a shown window's layouts keep the hints of the layouts nested
// in them until they lay the window out again, and a window not yet shown hears of a widget's
// new least size only once it shows.
void refazerDicas(QWidget *janela, const QList<QTableView *> &tabelas);

// Sizes the window so that its tables show their columns and rows whole, within the available
// area of its screen; a window that was given a larger size keeps it.
void ajustarJanela(QWidget *janela, const QList<QTableView *> &tabelas);
// The same within 'area' (the window's frame left out).
void ajustarJanela(QWidget *janela, const QList<QTableView *> &tabelas, const QSize &area);

} // namespace tamanhoTabela
