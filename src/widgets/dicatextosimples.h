#pragma once

#include <QString>

// A tool tip that shows a text as it is. Qt takes a tip for HTML when it looks like markup, so
// a server's name such as "<img src=/dev/zero>" would be drawn as HTML and make the tip read
// a local file; this one is HTML of the escaped text, its line breaks and spaces kept as they
// are. Empty stays empty, so that no tip shows.
QString dicaTextoSimples(const QString &texto);
