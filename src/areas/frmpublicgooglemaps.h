#pragma once

#include "widgets/paginaweb.h"

// The page of the online area map: windows that the page opens show in a dialog of their own.
class frmPublicGoogleMaps : public PaginaWeb
{
    Q_OBJECT

public:
    explicit frmPublicGoogleMaps(QObject *parent);

protected:
    QWebEnginePage *createWindow(WebWindowType tipo) override;
};
