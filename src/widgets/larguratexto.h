#pragma once

#include <QString>
#include <QVector>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QFontMetrics;
class QLineEdit;
class QListWidget;
class QWidget;

// Widths (and a list's height) taken from the texts a widget shows and its font, so that a
// register's entries and fields are read whole in every language and at every font size.
namespace larguraTexto {

// The width a list needs to show its longest entry whole, icon, frame and vertical scroll bar
// included.
int lista(const QListWidget *lista);

// Keeps the list at least as wide as its longest entry, up to 'limite' pixels (three fifths
// of the screen's available width when 0), beyond which the entries may still be cut.
void acomodarLista(QListWidget *lista, int limite = 0);
// The same whenever the list's entries change, once per turn of the event loop however many
// entries a filling adds.
void acompanharLista(QListWidget *lista, int limite = 0);
// acompanharLista() for every list of a window that is not followed yet.
void acompanharListas(QWidget *janela);

// Keeps the list a box drops down at least as wide as its longest entry (within the screen,
// whatever the style makes of a box's list), and gives the closed box its chosen text whole as
// its tool tip while the box is too narrow to show it, and no tip otherwise; both follow the
// entries, the choice and the box's width. For a box without a tip of its own.
void acompanharCaixa(QComboBox *caixa);
// Whether the closed box shows its chosen text cut.
bool caixaCortada(const QComboBox *caixa);
// The width the box's list needs to show every entry whole, frame and scroll bar included.
int listaDaCaixa(const QComboBox *caixa);

// Keeps the field at least as wide as 'texto', frame and margins included, and shows a text
// longer than the field from its start.
void acomodarCampo(QLineEdit *campo, const QString &texto);

// 'texto' on two lines, broken at the space or soft hyphen (shown as a hyphen) that leaves its
// wider line narrowest; on one line where no break narrows it. Soft hyphens elsewhere are
// dropped: they only mark where a word may break.
QString emDuasLinhas(const QString &texto, const QFontMetrics &metricas);

// The wider line's width of a text of one line or more.
int larguraLinhas(const QString &texto, const QFontMetrics &metricas);

// The widest of 'textos' as 'medir' gives it, at most 'limite': each distinct text measured
// once, the longest first, and none once 'limite' is reached. A long list repeats its texts
// (30,000 lines of one letter each, measured one by one, held the loop 76-171 ms), and no
// bound short of the measure holds: a font's widest character says nothing of one drawn from
// a fallback font, and is too wide to spare the measure of short texts anyway.
int maisLarga(QVector<QString> textos, const std::function<int(const QString &)> &medir,
              int limite);

// Rows a register's list shows at the least: enough to choose among without scrolling at
// every step.
constexpr int LINHAS_VISIVEIS = 6;

// Keeps the view at least 'linhas' rows high, its header, frame and a sideways scroll bar
// included, so that a window's first or saved size never squeezes it to a few rows.
void acomodarLinhas(QAbstractItemView *vista, int linhas = LINHAS_VISIVEIS);

} // namespace larguraTexto
