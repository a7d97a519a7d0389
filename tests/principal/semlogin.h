#pragma once

#include "suporte/respondedordialogos.h"

// The main window's constructor runs the first login dialog modally. A test that builds a
// window without logging in declares one of these first: it cancels that dialog.
class SemLogin
{
public:
    SemLogin() { m_respondedor.responder(QStringLiteral("Login"), QString()); }

    // 0 once the dialog has been cancelled.
    int pendentes() const { return m_respondedor.pendentes(); }

private:
    RespondedorDialogos m_respondedor;
};
