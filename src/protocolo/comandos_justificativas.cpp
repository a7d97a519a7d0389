#include "protocolo/comandos.h"

// Answers of the justification, time-clock and absence family.
