#pragma once

#include <QString>

// Cuts every line of `texto` longer than `colunas` into lines of `colunas` characters, in one
// pass over the text; true when some line was cut. `cursor`, a position in the text, moves
// past the breaks put before it.
bool cortarLinhas(QString &texto, int colunas, int &cursor);
