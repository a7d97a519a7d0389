#pragma once

#include <QTableView>
#include <QVector>

class modeloRelatorio;

// The view of a report of any length: rows of one line and of one height, and columns sized
// from their titles and a sample of rows, so that what a layout or a scroll costs does not
// grow with the rows. Read-only; the operator selects rows and copies them as text, one row a
// line and cells apart by tabs.
class tabelaRelatorio : public QTableView
{
    Q_OBJECT

public:
    // Rows whose cells size the columns when a report is given.
    static constexpr int LINHAS_AMOSTRA = 100;
    explicit tabelaRelatorio(QWidget *parent = nullptr);

    void setRelatorio(modeloRelatorio *modelo);
    // Titles wider than their column's cells break onto a second line, at the space or soft
    // hyphen (shown as a hyphen) that makes them narrowest: a report of many short values
    // under long titles fits a narrower screen.
    void setTitulosEmDuasLinhas(bool sim);
    // Sizes the columns again from their titles and a sample of rows (a report whose first
    // rows arrived after it was given), each on one line.
    void ajustarColunas();
    // Columns of free text (a street, a place's name, a date and its time) that may go onto
    // more lines than one.
    void setColunasQuebraveis(const QVector<int> &colunas);
    // Where the columns are wider than 'largura' pixels, narrows the breakable ones, the
    // widest first, as far as their sampled cells read whole on as few lines as let them fit
    // (up to MAXIMO_LINHAS) and their titles on two: every row is then that many lines high,
    // and a cell still cut gives its whole text in its tip.
    void caberEm(int largura);
    static constexpr int MAXIMO_LINHAS = 3;
    modeloRelatorio *relatorio() const;
    // The selected rows, whole, as the clipboard receives them.
    QString textoSelecionado() const;
    void copiar() const;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    bool viewportEvent(QEvent *evento) override;

private:
    // Each title on one line where its section is no wider so than its column's cells
    // ('celulas' pixels wide), else on two.
    void quebrarTitulos(const QVector<int> &celulas);
    // A breakable column's width and the least it may take.
    struct Faixa
    {
        int coluna;
        int largura;
        int minimo;
    };
    // The width the columns give up when the widest come down to 'nivel', none below its least.
    static int liberado(const QVector<Faixa> &faixas, int nivel);
    // The least width that shows the column's sampled cells on 'linhas' lines and its title
    // on two.
    int larguraEmLinhas(int coluna, int linhas) const;
    // The font and the margins the header sizes a section by, besides its title.
    QFont fonteMedidaTitulos() const;
    int margensTitulo() const;
    // The width each column's sampled cells take on one line.
    QVector<int> larguraCelulas() const;
    void setLinhasPorFileira(int linhas);

    bool m_duasLinhas = false;
    QVector<int> m_quebraveis;
};
