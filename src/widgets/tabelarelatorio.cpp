#include "widgets/tabelarelatorio.h"

#include "widgets/larguratexto.h"
#include "widgets/modelorelatorio.h"
#include "widgets/tamanhotabela.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace {

// 'titulo' on one line where its cells are as wide, else on two at its narrowest.
QString tituloMaisEstreito(const QString &titulo, int celulas, const QFontMetrics &metricas)
{
    QString inteiro = titulo;
    inteiro.remove(QChar(0x00AD));
    if (metricas.horizontalAdvance(inteiro) <= celulas)
        return inteiro;
    return larguraTexto::emDuasLinhas(titulo, metricas);
}

} // namespace

tabelaRelatorio::tabelaRelatorio(QWidget *parent)
    : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setResizeContentsPrecision(LINHAS_AMOSTRA);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
}

void tabelaRelatorio::setRelatorio(modeloRelatorio *modelo)
{
    setModel(modelo);
    ajustarColunas();
}

void tabelaRelatorio::setTitulosEmDuasLinhas(bool sim)
{
    m_duasLinhas = sim;
    ajustarColunas();
}

void tabelaRelatorio::ajustarColunas()
{
    if (m_duasLinhas)
        quebrarTitulos();
    tamanhoTabela::ajustarColunas(this);
}

void tabelaRelatorio::quebrarTitulos()
{
    modeloRelatorio *modelo = relatorio();
    if (!modelo)
        return;
    const QFontMetrics metricas(horizontalHeader()->font());
    QStringList vistos;
    for (int coluna = 0; coluna < modelo->titulos().size(); ++coluna)
        vistos.append(tituloMaisEstreito(modelo->titulos().at(coluna),
                                         modelo->rowCount() > 0 ? sizeHintForColumn(coluna) : 0,
                                         metricas));
    modelo->setTitulosVistos(vistos);
    // The header's height follows its titles' lines.
    updateGeometries();
}

modeloRelatorio *tabelaRelatorio::relatorio() const
{
    return qobject_cast<modeloRelatorio *>(model());
}

QString tabelaRelatorio::textoSelecionado() const
{
    const modeloRelatorio *modelo = relatorio();
    if (!modelo || !selectionModel())
        return QString();
    QVector<int> linhas;
    for (const QItemSelectionRange &faixa : selectionModel()->selection()) {
        for (int linha = faixa.top(); linha <= faixa.bottom(); ++linha)
            linhas.append(linha);
    }
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    QString texto;
    for (const int linha : linhas)
        texto += modelo->celulas(linha).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return texto;
}

void tabelaRelatorio::copiar() const
{
    QApplication::clipboard()->setText(textoSelecionado());
}

void tabelaRelatorio::keyPressEvent(QKeyEvent *evento)
{
    if (evento == QKeySequence::Copy) {
        copiar();
        evento->accept();
        return;
    }
    QTableView::keyPressEvent(evento);
}

void tabelaRelatorio::contextMenuEvent(QContextMenuEvent *evento)
{
    QMenu menu(this);
    QAction *copiarLinhas = menu.addAction(tr("&Copiar"), this, &tabelaRelatorio::copiar);
    copiarLinhas->setShortcut(QKeySequence::Copy);
    copiarLinhas->setEnabled(selectionModel() && selectionModel()->hasSelection());
    QAction *tudo = menu.addAction(tr("Selecionar &tudo"), this, &QAbstractItemView::selectAll);
    tudo->setShortcut(QKeySequence::SelectAll);
    menu.exec(evento->globalPos());
}
