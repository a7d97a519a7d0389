#include "widgets/paginaweb.h"

#include "comum/enderecoweb.h"
#include "comum/sdebug.h"
#include "widgets/retransmissorproxynavegador.h"

#include <QMessageBox>
#include <QTimer>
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

// Frames inside a page follow the engine's own rules, under which a page from the network
// never reaches a local file; what the page itself shows is decided here.
bool PaginaWeb::acceptNavigationRequest(const QUrl &url, NavigationType tipo, bool principal)
{
    if (!principal || EnderecoWeb::permitido(url))
        return QWebEnginePage::acceptNavigationRequest(url, tipo, principal);
    VELTO_LOG(SDebug::Erros, "endereco recusado na pagina: %s\n",
              qUtf8Printable(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
    // The engine waits for this answer: the box comes after it.
    QTimer::singleShot(0, this, [this, url] { avisarRecusa(url); });
    emit enderecoRecusado(url);
    return false;
}

// A page that keeps asking for refused addresses gets one box, not a pile of them.
void PaginaWeb::avisarRecusa(const QUrl &url)
{
    if (m_avisando)
        return;
    m_avisando = true;
    QMessageBox::warning(view(), EnderecoWeb::tituloRecusa(), EnderecoWeb::recusa(url));
    m_avisando = false;
}
