#pragma once

#include <QTableView>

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
    // rows arrived after it was given).
    void ajustarColunas();
    modeloRelatorio *relatorio() const;
    // The selected rows, whole, as the clipboard receives them.
    QString textoSelecionado() const;
    void copiar() const;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;

private:
    void quebrarTitulos();

    bool m_duasLinhas = false;
};
