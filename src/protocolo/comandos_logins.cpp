#include "protocolo/comandos.h"

// Answers of the operator logins, notes, special permission and IP-restriction family.
