#pragma once

#include "widgets/janelaguardada.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

// The yes/no question box of the registers: "&Sim" first and default, "&Não" beside it.
// True only when the operator pressed "&Sim". The box lives on the heap: a parent destroyed
// while the question runs (the session ending under it) takes the box along, and the answer
// is then no; the caller must not touch the parent either.
inline bool perguntarSimNao(QWidget *pai, const QString &titulo, const QString &texto)
{
    const JanelaGuardada<QMessageBox> caixa(
        new QMessageBox(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai));
    QPushButton *sim = caixa->addButton(QCoreApplication::translate("perguntaSimNao", "&Sim"),
                                        QMessageBox::YesRole);
    caixa->addButton(QCoreApplication::translate("perguntaSimNao", "&Não"), QMessageBox::NoRole);
    caixa->setDefaultButton(sim);
    caixa->exec();
    return caixa && caixa->clickedButton() == static_cast<QAbstractButton *>(sim);
}
