#include "widgets/paginaweb.h"

#include "widgets/retransmissorproxynavegador.h"

#include <QWebEngineView>

PaginaWeb::PaginaWeb(QObject *pai)
    : QWebEnginePage(pai)
{
    RetransmissorProxyNavegador::instancia().ligar(this);
}

PaginaWeb::PaginaWeb(QWebEngineProfile *perfil, QObject *pai)
    : QWebEnginePage(perfil, pai)
{
    RetransmissorProxyNavegador::instancia().ligar(this);
}

PaginaWeb *PaginaWeb::instalarEm(QWebEngineView *vista)
{
    auto *pagina = new PaginaWeb(vista);
    vista->setPage(pagina);
    return pagina;
}
