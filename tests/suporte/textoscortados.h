#pragma once

#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>

// The width a line edit gives its text: its contents less frame and margins.
inline int espacoTexto(const QLineEdit *campo)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(campo);
    opcao.rect = campo->contentsRect();
    opcao.lineWidth = campo->hasFrame()
                          ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, campo)
                          : 0;
    const QMargins margens = campo->textMargins();
    // QLineEdit keeps two pixels either side of its text.
    return campo->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, campo).width()
           - margens.left() - margens.right() - 4;
}

// The width a list's entry needs to show whole: its text, its icon and the item's margins.
inline int larguraEntrada(const QListWidget *lista, const QListWidgetItem *item)
{
    const QStyle *estilo = lista->style();
    const int margem = (estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1) * 2;
    int largura = lista->fontMetrics().horizontalAdvance(item->text()) + margem;
    if (!item->icon().isNull())
        largura += lista->iconSize().width();
    return largura;
}

// The texts of a window that its widgets show cut: list entries wider than the list's
// viewport, and field texts wider than their field. Each described as "name: text".
inline QStringList textosCortados(const QWidget *janela)
{
    QStringList cortados;
    for (const QListWidget *lista : janela->findChildren<QListWidget *>()) {
        if (!lista->isVisibleTo(janela))
            continue;
        for (int i = 0; i < lista->count(); ++i) {
            const QListWidgetItem *item = lista->item(i);
            if (item->isHidden())
                continue;
            const int largura = larguraEntrada(lista, item);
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

// The tables of a window that show a title or a column cut, each described as
// "name column: text (needed px of width)": a header section narrower than its title, a column
// narrower than its widest cell among the first rows, and a table that scrolls sideways while
// its window is narrower than the available area of its screen.
inline QStringList tabelasCortadas(const QWidget *janela)
{
    QStringList cortadas;
    const QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    const int larguraTela = tela ? tela->availableGeometry().width() : 0;
    const int moldura = janela->frameGeometry().width() - janela->width();
    for (const QTableView *tabela : janela->findChildren<QTableView *>()) {
        if (!tabela->isVisibleTo(janela) || !tabela->model())
            continue;
        const QHeaderView *cabecalho = tabela->horizontalHeader();
        const QAbstractItemModel *modelo = tabela->model();
        const int margem
            = cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho);
        // QTableView narrows the base class's public measure to protected.
        const QAbstractItemView *vista = tabela;
        for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
            if (cabecalho->isSectionHidden(coluna))
                continue;
            const QString titulo = modelo->headerData(coluna, Qt::Horizontal).toString();
            const QVariant fonte = modelo->headerData(coluna, Qt::Horizontal, Qt::FontRole);
            const QFontMetrics metricas(fonte.isValid() ? fonte.value<QFont>() : cabecalho->font());
            const int largura = cabecalho->sectionSize(coluna);
            const int texto = metricas.horizontalAdvance(titulo) + 2 * margem;
            if (texto > largura)
                cortadas << QStringLiteral("%1 %2: title \"%3\" (%4 px of %5)")
                                .arg(tabela->objectName())
                                .arg(coluna)
                                .arg(titulo)
                                .arg(texto)
                                .arg(largura);
            const int celulas = modelo->rowCount() > 0 ? vista->sizeHintForColumn(coluna) : 0;
            if (celulas > largura)
                cortadas << QStringLiteral("%1 %2: cells (%3 px of %4)")
                                .arg(tabela->objectName())
                                .arg(coluna)
                                .arg(celulas)
                                .arg(largura);
        }
        const int rolagem = tabela->horizontalScrollBar()->maximum();
        // The frame a window manager draws, counted before it has drawn it, stays outside.
        constexpr int FOLGA_MOLDURA = 24;
        // A stretched last section may overrun the view by a pixel, which hides nothing.
        constexpr int PIXELS_INVISIVEIS = 2;
        if (rolagem > PIXELS_INVISIVEIS && janela->width() + moldura + FOLGA_MOLDURA < larguraTela)
            cortadas << QStringLiteral("%1: scrolls %2 px sideways in a window %3 px wide of %4")
                            .arg(tabela->objectName())
                            .arg(rolagem)
                            .arg(janela->width() + moldura)
                            .arg(larguraTela);
    }
    return cortadas;
}
