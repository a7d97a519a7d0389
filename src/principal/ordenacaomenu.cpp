/*
 * Sorts a menu and its sub-menus by a key computed from each entry's text, then rebuilds the menu
 * in that order. The key moves the mnemonic mark to the front, strips accents and lowers the case.
 */
#include "principal/ordenacaomenu.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>

QString ordenacaoMenu::removerAcentos(const QString &texto)
{
    static const QRegularExpression foraDoAscii(QStringLiteral("[^\\x00-\\x7F]"));
    // Decomposition splits Á into A and a combining accent; the accent lies outside ASCII and is
    // removed, leaving A.
    QString normalizado
        = QString::fromUtf8(texto.toUtf8()).normalized(QString::NormalizationForm_KD);
    return normalizado.remove(foraDoAscii);
}

QString ordenacaoMenu::textoComMarcaNaFrente(const QString &texto)
{
    // "&&" is an ampersand shown as such, not a mark.
    for (int i = 0; i + 1 < texto.size(); ++i) {
        if (texto.at(i) != QLatin1Char('&'))
            continue;
        if (texto.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (i == 0)
            return texto;
        // "Sal&var" becomes "&Salvar". The ampersand precedes letters and digits in ASCII, so
        // marked entries sort ahead of those that begin with one.
        QString saida = texto;
        saida.remove(i, 1);
        return saida.prepend(QLatin1Char('&'));
    }
    return texto;
}

QString ordenacaoMenu::chave(const QAction *acao)
{
    return acao ? removerAcentos(textoComMarcaNaFrente(acao->text())).toLower() : QString();
}

bool ordenacaoMenu::compararAcoes(const QAction *primeira, const QAction *segunda)
{
    return chave(primeira) < chave(segunda);
}

void ordenacaoMenu::ordenarMenu(QMenu *menu)
{
    if (!menu)
        return;
    QList<QAction *> acoes = menu->actions();
    // Entries with equal keys may change places, since std::sort is not stable.
    std::sort(acoes.begin(), acoes.end(), &ordenacaoMenu::compararAcoes);
    for (QAction *acao : qAsConst(acoes)) {
        if (acao->menu())
            ordenarMenu(acao->menu());
    }
    // Every entry is owned by the main window or by its sub-menu, never by this menu, so
    // taking them out destroys nothing.
    for (QAction *acao : qAsConst(acoes))
        menu->removeAction(acao);
    // A hidden entry leaves the menu for good: showing it later does not bring it back.
    for (QAction *acao : qAsConst(acoes)) {
        if (acao->isVisible())
            menu->addAction(acao);
    }
}
