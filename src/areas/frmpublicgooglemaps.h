#pragma once

#include "widgets/paginaweb.h"

#include <QPointer>

class QDialog;

// The page of the online area map: a window that the page opens shows in a dialog of its own.
// One such dialog at a time: while it is open the page's further windows are refused, so a
// script cannot cover the screen with modal dialogs.
class frmPublicGoogleMaps : public PaginaWeb
{
    Q_OBJECT

public:
    explicit frmPublicGoogleMaps(QObject *parent);

protected:
    QWebEnginePage *createWindow(WebWindowType tipo) override;

private:
    QPointer<QDialog> m_janela;
};
