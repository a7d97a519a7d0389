#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QToolButton>
#include <QTreeView>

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

// The width a push button needs to show its text and icon within its contents, the style's
// margins around them, as wide as the button would be: its size hint has a least width a style
// gives any button with a text ("+" in a button 50 pixels wide reads whole).
inline int larguraBotao(const QPushButton *botao)
{
    QStyleOptionButton opcao;
    opcao.initFrom(botao);
    opcao.text = botao->text();
    opcao.icon = botao->icon();
    opcao.iconSize = botao->iconSize();
    const int conteudo
        = botao->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, botao).width();
    QString texto = botao->text();
    texto.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int largura = botao->fontMetrics().horizontalAdvance(texto);
    if (!botao->icon().isNull())
        largura += botao->iconSize().width() + 4;
    return botao->width() - conteudo + largura;
}

// The width a group box needs to show its title whole, as the style lays the title out: its
// text, its check box when it has one, and the frame around them.
inline int larguraTituloGrupo(const QGroupBox *grupo)
{
    QString titulo = grupo->title();
    titulo.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    QStyleOptionGroupBox opcao;
    opcao.initFrom(grupo);
    opcao.text = titulo;
    opcao.subControls = QStyle::SC_GroupBoxLabel;
    if (grupo->isCheckable())
        opcao.subControls |= QStyle::SC_GroupBoxCheckBox;
    int largura = grupo->fontMetrics().horizontalAdvance(titulo);
    if (grupo->isCheckable())
        largura += grupo->style()->pixelMetric(QStyle::PM_IndicatorWidth, &opcao, grupo)
                   + grupo->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opcao, grupo);
    return grupo->style()
        ->sizeFromContents(QStyle::CT_GroupBox, &opcao,
                           QSize(largura, grupo->fontMetrics().height()), grupo)
        .width();
}

// The buttons, check boxes, one-line labels and group box titles of a window narrower than
// their texts (placed by hand in a form, given a fixed width, or squeezed by their layout),
// and the columns of its trees narrower than the entries they show under their indentation.
// Each described as
// "name (needed px of width): text". The grid's column chooser elides its names on purpose,
// each whole in its tool tip; a tool button shows its icon.
inline QStringList rotulosCortados(const QWidget *janela)
{
    QStringList cortados;
    const auto cortado = [&cortados](const QWidget *w, const QString &texto, int precisa) {
        if (w->width() < precisa)
            cortados << QStringLiteral("%1 (%2 px of %3): %4")
                            .arg(w->objectName())
                            .arg(precisa)
                            .arg(w->width())
                            .arg(texto);
    };
    for (const QAbstractButton *botao : janela->findChildren<QAbstractButton *>()) {
        if (!botao->isVisibleTo(janela) || botao->text().isEmpty()
            || qobject_cast<const QToolButton *>(botao) || botao->inherits("sCheckColuna"))
            continue;
        if (const auto *empurrar = qobject_cast<const QPushButton *>(botao))
            cortado(botao, botao->text(), larguraBotao(empurrar));
        else
            cortado(botao, botao->text(), botao->sizeHint().width());
    }
    for (const QLabel *rotulo : janela->findChildren<QLabel *>()) {
        if (rotulo->isVisibleTo(janela) && !rotulo->text().isEmpty() && !rotulo->wordWrap())
            cortado(rotulo, rotulo->text(), rotulo->sizeHint().width());
    }
    for (const QGroupBox *grupo : janela->findChildren<QGroupBox *>()) {
        if (grupo->isVisibleTo(janela) && !grupo->title().isEmpty())
            cortado(grupo, grupo->title(), larguraTituloGrupo(grupo));
    }
    for (const QTreeView *arvore : janela->findChildren<QTreeView *>()) {
        if (!arvore->isVisibleTo(janela) || !arvore->model())
            continue;
        // Public in the base class; QTreeView narrows it to protected.
        const QAbstractItemView *vista = arvore;
        for (int coluna = 0; coluna < arvore->model()->columnCount(); ++coluna) {
            if (arvore->isColumnHidden(coluna))
                continue;
            const int precisa = vista->sizeHintForColumn(coluna);
            if (precisa > arvore->columnWidth(coluna))
                cortados << QStringLiteral("%1 column %2 (%3 px of %4): %5")
                                .arg(arvore->objectName())
                                .arg(coluna)
                                .arg(precisa)
                                .arg(arvore->columnWidth(coluna))
                                .arg(
                                    arvore->model()->headerData(coluna, Qt::Horizontal).toString());
        }
    }
    return cortados;
}

// The width a drop-down's text has in the closed box: its field less the icon before the text
// and the pixel the style keeps on either side.
inline int espacoTexto(const QComboBox *caixa)
{
    QStyleOptionComboBox opcao;
    opcao.initFrom(caixa);
    opcao.editable = caixa->isEditable();
    opcao.frame = caixa->hasFrame();
    opcao.currentText = caixa->currentText();
    opcao.currentIcon = caixa->itemIcon(caixa->currentIndex());
    opcao.iconSize = caixa->iconSize();
    int largura
        = caixa->style()
              ->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, caixa)
              .width();
    if (!opcao.currentIcon.isNull())
        largura -= opcao.iconSize.width() + 4;
    return largura - 2;
}

// The drop-downs of a window that cut a text the operator cannot read whole elsewhere: a
// chosen entry wider than the closed box without its whole text in the box's tip, and a list
// narrower than its widest entry's text, however the style sizes a box's list. Each described
// as "name (needed px of width): text".
inline QStringList caixasCortadas(const QWidget *janela)
{
    QStringList cortadas;
    for (const QComboBox *caixa : janela->findChildren<QComboBox *>()) {
        if (!caixa->isVisibleTo(janela) || caixa->count() == 0)
            continue;
        const QString texto = caixa->currentText();
        const int largura = caixa->fontMetrics().horizontalAdvance(texto);
        // The tip as it shows: plain text, or the markup of an escaped one.
        QTextDocument dica;
        dica.setHtml(caixa->toolTip());
        if (largura > espacoTexto(caixa) && !dica.toPlainText().contains(texto))
            cortadas << QStringLiteral("%1 (%2 px of %3): %4")
                            .arg(caixa->objectName())
                            .arg(largura)
                            .arg(espacoTexto(caixa))
                            .arg(texto);
        // The widest entry's text and icon: a style's pop-up delegate (Fusion's) measures no
        // text.
        int entradas = 0;
        for (int i = 0; i < caixa->count(); ++i)
            entradas = qMax(entradas,
                            caixa->fontMetrics().horizontalAdvance(caixa->itemText(i))
                                + (caixa->itemIcon(i).isNull() ? 0 : caixa->iconSize().width()));
        const QAbstractItemView *vista = caixa->view();
        const int barra = caixa->count() > caixa->maxVisibleItems()
                              ? vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                              : 0;
        const int lista
            = qMax(caixa->width(), vista->minimumWidth()) - vista->frameWidth() * 2 - barra;
        if (entradas > lista)
            cortadas << QStringLiteral("%1 list (%2 px of %3)")
                            .arg(caixa->objectName())
                            .arg(entradas)
                            .arg(lista);
    }
    return cortadas;
}

// The texts of a window that its widgets show cut: list entries wider than the list's
// viewport, field texts wider than their field, rotulosCortados() and caixasCortadas(). Each
// described as "name: text".
inline QStringList textosCortados(const QWidget *janela)
{
    QStringList cortados = rotulosCortados(janela) + caixasCortadas(janela);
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

// Whether a table that wraps its cells' words shows the column's sampled cells whole: each
// laid out as the view lays it out, broken at spaces within the column less the cell's
// margins, in no more lines than its row holds and no line wider than the column.
inline bool celulasQuebradasInteiras(const QTableView *tabela, int coluna)
{
    const QAbstractItemModel *modelo = tabela->model();
    const QFont fonte = tabela->font();
    const QFontMetrics metricas(fonte);
    const int amostra = qMin(modelo->rowCount(), 100);
    int umaLinha = 0;
    for (int linha = 0; linha < amostra; ++linha)
        umaLinha = qMax(umaLinha,
                        metricas.horizontalAdvance(modelo->index(linha, coluna).data().toString()));
    // QTableView narrows the base class's public measure to protected.
    const QAbstractItemView *vista = tabela;
    const qreal espaco
        = tabela->columnWidth(coluna) - (vista->sizeHintForColumn(coluna) - umaLinha);
    for (int linha = 0; linha < amostra; ++linha) {
        QTextLayout disposicao(modelo->index(linha, coluna).data().toString(), fonte);
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WordWrap);
        disposicao.setTextOption(opcao);
        disposicao.beginLayout();
        qreal altura = 0;
        bool larga = false;
        for (QTextLine texto = disposicao.createLine(); texto.isValid();
             texto = disposicao.createLine()) {
            texto.setLineWidth(espaco);
            altura += texto.height();
            larga = larga || texto.naturalTextWidth() > espaco;
        }
        disposicao.endLayout();
        // The grid's line takes a pixel of the row.
        if (larga || altura > tabela->rowHeight(linha) - 1)
            return false;
    }
    return true;
}

// The most pixels of a shown column that the operator can have in view at once by scrolling
// the table sideways. The scroll bar's range counts pixels where the table scrolls per pixel,
// but columns where it scrolls per item (Qt's default): each step starts the view at the next
// shown column, so a column wider than the view never shows whole in either mode, and past the
// last step's start only what fits in the view from it ever shows.
inline int pixelsAlcancaveis(const QTableView *tabela, int coluna)
{
    const QHeaderView *cabecalho = tabela->horizontalHeader();
    const int vista = tabela->viewport()->width();
    const int inicio = cabecalho->sectionPosition(coluna);
    const int fim = inicio + cabecalho->sectionSize(coluna);
    const int maximo = tabela->horizontalScrollBar()->maximum();
    const auto mostrados = [inicio, fim, vista](int deslocamento) {
        return qMax(0, qMin(fim, deslocamento + vista) - qMax(inicio, deslocamento));
    };
    if (tabela->horizontalScrollMode() == QAbstractItemView::ScrollPerPixel)
        // The most shows with the view starting at the column or ending with it, as near as the
        // range lets it.
        return qMax(mostrados(qBound(0, inicio, maximo)),
                    mostrados(qBound(0, fim - vista, maximo)));
    int melhor = 0;
    int passo = 0;
    for (int visual = 0; visual < cabecalho->count() && passo <= maximo; ++visual) {
        const int logica = cabecalho->logicalIndex(visual);
        if (cabecalho->isSectionHidden(logica))
            continue;
        melhor = qMax(melhor, mostrados(cabecalho->sectionPosition(logica)));
        ++passo;
    }
    return melhor;
}

// The tables of a window that show a title or a column cut, each described as
// "name column: text (needed px of width)": a header section narrower than its title, a column
// narrower than its widest cell among the first rows (on the lines its rows hold where the
// table wraps words), a column that no sideways scroll shows whole, and a table whose columns
// run past its view while its window is narrower than the available area of its screen.
inline QStringList tabelasCortadas(const QWidget *janela)
{
    QStringList cortadas;
    const QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    const int larguraTela = tela ? tela->availableGeometry().width() : 0;
    const int moldura = janela->frameGeometry().width() - janela->width();
    // The frame a window manager draws, counted before it has drawn it, stays outside.
    constexpr int FOLGA_MOLDURA = 24;
    // A stretched last section may overrun the view by a pixel, which hides nothing.
    constexpr int PIXELS_INVISIVEIS = 2;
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
            // A title broken onto lines needs its widest line's width.
            const int texto = metricas.size(0, titulo).width() + 2 * margem;
            if (texto > largura)
                cortadas << QStringLiteral("%1 %2: title \"%3\" (%4 px of %5)")
                                .arg(tabela->objectName())
                                .arg(coluna)
                                .arg(titulo)
                                .arg(texto)
                                .arg(largura);
            const int celulas = modelo->rowCount() > 0 ? vista->sizeHintForColumn(coluna) : 0;
            if (celulas > largura
                && !(tabela->wordWrap() && celulasQuebradasInteiras(tabela, coluna)))
                cortadas << QStringLiteral("%1 %2: cells (%3 px of %4)")
                                .arg(tabela->objectName())
                                .arg(coluna)
                                .arg(celulas)
                                .arg(largura);
            const int alcancaveis = pixelsAlcancaveis(tabela, coluna);
            if (alcancaveis + PIXELS_INVISIVEIS < largura)
                cortadas << QStringLiteral("%1 %2: never whole in view (%3 px of %4)")
                                .arg(tabela->objectName())
                                .arg(coluna)
                                .arg(alcancaveis)
                                .arg(largura);
        }
        // In pixels: the scroll bar's range counts columns where the table scrolls per item.
        const int rolagem = cabecalho->length() - tabela->viewport()->width();
        if (rolagem > PIXELS_INVISIVEIS && janela->width() + moldura + FOLGA_MOLDURA < larguraTela)
            cortadas << QStringLiteral("%1: scrolls %2 px sideways in a window %3 px wide of %4")
                            .arg(tabela->objectName())
                            .arg(rolagem)
                            .arg(janela->width() + moldura)
                            .arg(larguraTela);
    }
    return cortadas;
}
