#include "protocolo/comandos.h"

// Answers of the custom-phrase family.
