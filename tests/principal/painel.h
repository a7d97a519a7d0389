#pragma once

#include "principal/frmmain.h"

#include <QDockWidget>
#include <QFont>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

// The main window's message panel, as the operator reads it.
namespace painel {

inline QTextBrowser *de(const frmMain &janela)
{
    auto *doca = janela.findChild<QDockWidget *>(QStringLiteral("dockMensagensSistema"));
    return doca ? qobject_cast<QTextBrowser *>(doca->widget()) : nullptr;
}

// The panel's lines, newest first, without their time stamps.
inline QStringList linhas(const frmMain &janela)
{
    QStringList resultado;
    const QStringList todas = de(janela)->toPlainText().split(QLatin1Char('\n'));
    for (const QString &linha : todas) {
        if (linha.size() > 9)
            resultado.append(linha.mid(9));
    }
    return resultado;
}

inline bool negrito(const frmMain &janela, const QString &texto)
{
    const QTextCursor achado = de(janela)->document()->find(texto);
    return !achado.isNull() && achado.charFormat().fontWeight() == QFont::Bold;
}

} // namespace painel
