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
    // The text with its mnemonic mark moved to the front. The Portuguese texts begin with
    // their marks, which puts entries with a mnemonic before those without; a translation
    // places its marks where its own letters do not clash, and sorts by its words all the same.
    static QString textoComMarcaNaFrente(const QString &texto);
    // The sort key of an entry; a missing entry has the empty key.
    static QString chave(const QAction *acao);
    static bool compararAcoes(const QAction *primeira, const QAction *segunda);
    // Sorts the menu and, first, each of its sub-menus; only visible entries are put back.
    static void ordenarMenu(QMenu *menu);
};
