#include "protocolo/comandos.h"

// Answers of the report family and the report download.
