#pragma once

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

// The width a line edit gives its text: its contents less frame and margins.
inline int espacoTexto(const QLineEdit *campo)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(campo);
    opcao.rect = campo->contentsRect();
    opcao.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(
                                              QStyle::PM_DefaultFrameWidth, &opcao, campo)
                                        : 0;
    const QMargins margens = campo->textMargins();
    // QLineEdit keeps two pixels either side of its text.
    return campo->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, campo).width()
           - margens.left() - margens.right() - 4;
}

// The texts of a window that its widgets show cut: list entries wider than the list's
// viewport, and field texts wider than their field. Each described as "name: text".
inline QStringList textosCortados(const QWidget *janela)
{
    QStringList cortados;
    for (const QListWidget *lista : janela->findChildren<QListWidget *>()) {
        if (!lista->isVisibleTo(janela))
            continue;
        const QStyle *estilo = lista->style();
        const int margem = (estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1) * 2;
        for (int i = 0; i < lista->count(); ++i) {
            const QListWidgetItem *item = lista->item(i);
            if (item->isHidden())
                continue;
            int largura = lista->fontMetrics().horizontalAdvance(item->text()) + margem;
            if (!item->icon().isNull())
                largura += lista->iconSize().width();
            if (largura > lista->viewport()->width())
                cortados << QStringLiteral("%1 (%2 px of %3): %4")
                                .arg(lista->objectName())
                                .arg(largura)
                                .arg(lista->viewport()->width())
                                .arg(item->text());
        }
    }
    for (const QLineEdit *campo : janela->findChildren<QLineEdit *>()) {
        if (!campo->isVisibleTo(janela) || campo->text().isEmpty()
            || campo->echoMode() != QLineEdit::Normal
            || qobject_cast<const QComboBox *>(campo->parentWidget()))
            continue;
        const int espaco = espacoTexto(campo);
        const int largura = campo->fontMetrics().horizontalAdvance(campo->text());
        if (largura > espaco)
            cortados << QStringLiteral("%1 (%2 px of %3): %4")
                            .arg(campo->objectName())
                            .arg(largura)
                            .arg(espaco)
                            .arg(campo->text());
    }
    return cortados;
}
