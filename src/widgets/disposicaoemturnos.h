#pragma once

#include "comum/cargaemturnos.h"

class QTextDocument;

// A stretch of a load over turns of the event loop that lays a document out a piece at a time,
// from its start, until its last paragraph is laid out. A whole text set at once is laid out by
// Qt lazily, on a timer of its own whose steps double each time (1,000 characters, then 2,000,
// ... 32,000): the last steps held the loop about 55 ms at 20,000 short lines and over 200 ms
// at 100,000, in turns no budget bounds. Each step here lays out about a step's first size of
// characters, and puts Qt's next step back to that size.
CargaEmTurnos::Passo disporEmTurnos(QTextDocument *documento);
