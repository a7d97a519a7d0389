/*
 * Builds a button that belongs to the parent widget it is given, and leaves placing and connecting
 * it to the caller.
 */
#include "widgets/botaocadastro.h"

#include <QIcon>
#include <QPushButton>

QPushButton *novoBotaoCadastro(QWidget *pai, const char *nome, const QString &texto,
                               const char *icone)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    if (icone)
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    return b;
}
