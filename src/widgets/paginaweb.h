#pragma once

#include <QWebEnginePage>

class QWebEngineProfile;
class QWebEngineView;

// A page of the embedded browser engine whose proxy questions reach the main window. Every
// page the program makes is one of these, views included (see instalarEm).
class PaginaWeb : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit PaginaWeb(QObject *pai = nullptr);
    PaginaWeb(QWebEngineProfile *perfil, QObject *pai = nullptr);

    // Gives the view a page of this kind in place of the one it would make for itself.
    static PaginaWeb *instalarEm(QWebEngineView *vista);
};
