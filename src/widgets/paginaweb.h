#pragma once

#include <QUrl>
#include <QWebEnginePage>

class QWebEngineProfile;
class QWebEngineView;

// A page of the embedded browser engine whose proxy questions reach the main window. Every
// page the program makes is one of these, views included (see instalarEm). The addresses its
// pages come from are the server's or a page's own, so a page goes only where EnderecoWeb
// allows; any other address is not loaded and the operator is told, one box at a time.
class PaginaWeb : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit PaginaWeb(QObject *pai = nullptr);
    PaginaWeb(QWebEngineProfile *perfil, QObject *pai = nullptr);

    // Gives the view a page of this kind in place of the one it would make for itself.
    static PaginaWeb *instalarEm(QWebEngineView *vista);

signals:
    void enderecoRecusado(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType tipo, bool principal) override;

private:
    void avisarRecusa(const QUrl &url);

    bool m_avisando = false;
};
