#include "protocolo/comandos.h"

// Answers of the driving-time family.
