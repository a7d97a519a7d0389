#pragma once

#include <QString>

// A text from outside shown as plain text in a label or a message box: a name, an error, a
// notice. Plain text costs Qt no parsing, but its layout still grows with what it lays out: a
// name of a megabyte with no break, or a letter carrying 100,000 combining marks, holds the
// event loop for seconds while a box finds its width. A text no longer than a notice is kept
// as it is (it cannot cost that much, and a copy of it stays exact); a longer one is cut as
// limitadorHtml cuts plain text: its beginning, a break opportunity in every long run, a few
// marks per character, an ellipsis at the cut.
QString textoSimples(const QString &texto);
