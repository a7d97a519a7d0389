#pragma once

#include <QDate>
#include <QDateTime>

class cliConf;

// "Now" as the operator reads it: the wall clock of the session's zone, not the machine's.
// A date editor takes it without a zone: given a zoned value, QDateTimeEdit would move it into
// the machine's zone and show the machine's clock again.
QDateTime relogioDaSessao(const cliConf &conf);
// The session's today: the default of every "today" and "yesterday" a filter offers.
QDate hojeDaSessao(const cliConf &conf);
