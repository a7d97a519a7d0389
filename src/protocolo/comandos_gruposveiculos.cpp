#include "protocolo/comandos.h"

// Answers of the vehicle-group family.
