#pragma once

#include <QString>

class QTextEdit;
class QWidget;

// The text rules shared by the driver-terminal editors: the characters a terminal can show,
// its 40-column lines and the refusal of a text over its character limit.
namespace textoTerminal {

constexpr int COLUNAS = 40;

// Removes every character that a terminal cannot show, in one pass; true when something was
// removed. `cursor`, a position in the text, keeps its place among the characters that stay.
bool eliminarCaracteresEspeciais(QString &texto, int &cursor);

// Cuts every line longer than COLUNAS into lines of COLUNAS characters, in one pass; true
// when some line was cut. `cursor`, a position in the text, moves past the breaks before it.
bool quebrarLinhas(QString &texto, int &cursor);

// Puts the text into the editor and its cursor at the given position (bounded by the text).
void substituirTexto(QTextEdit *editor, const QString &texto, int cursor);

// The checks on Ok that the macro editors share, as the refusal's text (empty when they
// pass), in this order: the size (the name plus every complete field's width and one more)
// within `limite`, a text that is not blank, at most `maxLinhas` lines.
QString verificarMacro(const QString &nome, const QString &texto, int limite, int maxLinhas);
// A line over the terminal's width.
QString verificarColunas(const QString &linha, int numero);
// A field of that line opened and never closed.
QString campoSemFecho(int numero);

// "Limite de <limite> caracteres excedido!" in an information box titled with the window's
// title.
void avisarLimiteCaracteres(QWidget *janela, int limite);

} // namespace textoTerminal
