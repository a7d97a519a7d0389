#pragma once

#include <QIcon>
#include <QPushButton>
#include <QString>

// A push button of the driving-time windows, found by its object name as the form names it.
inline QPushButton *botaoJornada(QWidget *pai, const char *nome, const QString &texto,
                                 const char *icone)
{
    auto *b = new QPushButton(QIcon(QString::fromLatin1(icone)), texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}
