#pragma once

#include <QString>

class QAction;
class QMenu;

// The one sort rule of the main window's menus: by text, with accents and case ignored, so
// that a text beginning with Á sorts among those beginning with A.
class ordenacaoMenu
{
public:
    // The text in compatibility decomposition with everything outside ASCII removed.
    static QString removerAcentos(const QString &texto);
    // The sort key of an entry; a missing entry has the empty key.
    static QString chave(const QAction *acao);
    static bool compararAcoes(const QAction *primeira, const QAction *segunda);
    // Sorts the menu and, first, each of its sub-menus; only visible entries are put back.
    static void ordenarMenu(QMenu *menu);
};
