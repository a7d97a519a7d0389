#pragma once

#include <QComboBox>
#include <QLabel>
#include <QString>

// Widgets made with the object name their form gives them, so that code and tests find them
// by name.

inline QComboBox *comboNomeado(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

inline QLabel *rotuloNomeado(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}
