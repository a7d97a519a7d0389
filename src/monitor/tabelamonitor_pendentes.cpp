// Family: the grid's commands, answers, event video and report window, still to be built.
// Each slot is here so that the wiring of the main window and of the function menu holds.

#include "monitor/tabelamonitor.h"

#include "comum/sdebug.h"
