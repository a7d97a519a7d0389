#include "principal/frmmain.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "veiculo/frmveiculo.h"

// What the main window does at these points comes with the login flow, the docks,
// the pop-ups, the message panel and the reports; until then each only
// logs that it was reached.
