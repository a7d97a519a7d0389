#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

// The yes/no question box of the registers: "&Sim" first and default, "&Não" beside it.
// True only when the operator pressed "&Sim".
inline bool perguntarSimNao(QWidget *pai, const QString &titulo, const QString &texto)
{
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
    QPushButton *sim = caixa.addButton(QCoreApplication::translate("perguntaSimNao", "&Sim"),
                                       QMessageBox::YesRole);
    caixa.addButton(QCoreApplication::translate("perguntaSimNao", "&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    return caixa.clickedButton() == static_cast<QAbstractButton *>(sim);
}
