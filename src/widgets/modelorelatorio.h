#pragma once

#include <QAbstractTableModel>
#include <QCache>
#include <QColor>
#include <QStringList>
#include <QVector>

#include <functional>

// A report's rows for a table view and the printer. A row's cells are made only when someone
// asks for them (the view for the rows it shows, the printer page by page), and the last few
// hundred made are kept: a report of tens of thousands of rows opens in the time of the rows
// that fit the window, whatever it costs to make one (a date converted to the session's zone,
// a vehicle looked up). Cells are plain text: a server text is shown, never read as markup.
class modeloRelatorio : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The cells of row `linha`, one text per title.
    using FonteLinha = std::function<QStringList(int linha)>;

    // A cell shows at most this many characters; the printer and the clipboard take more.
    static constexpr int CARACTERES_VISTOS = 500;
    // What a cell may hold when printed or copied (an answer's text is smaller still).
    static constexpr int CARACTERES_MAXIMOS = 64 * 1024;

    modeloRelatorio(const QStringList &titulos, int linhas, FonteLinha fonte,
                    QObject *parent = nullptr);

    // The cells of that column centred.
    void centralizar(const QVector<int> &colunas);
    // The rows' backgrounds, taken in turn (one colour: every row alike).
    void setFundos(const QVector<QColor> &fundos);
    void setCoresCabecalho(const QColor &fundo, const QColor &texto);
    // A report read a part at a time grows at its end; until it is complete, a print of it
    // waits for the rest.
    void acrescentarLinhas(int quantidade);
    void setCompleto(bool completo);
    bool completo() const { return m_completo; }

    const QStringList &titulos() const { return m_titulos; }
    // The titles as the view shows them (broken onto lines where that narrows a column); the
    // printer and the clipboard keep titulos().
    void setTitulosVistos(const QStringList &titulos);
    // The whole cells of a row (each cut to CARACTERES_MAXIMOS).
    QStringList celulas(int linha) const;
    Qt::Alignment alinhamento(int coluna) const;
    QColor fundo(int linha) const;
    QColor fundoCabecalho() const { return m_fundoCabecalho; }
    QColor textoCabecalho() const { return m_textoCabecalho; }
    // How many times a row's cells were made so far: what opening the report cost.
    int linhasFeitas() const { return m_feitas; }

    int rowCount(const QModelIndex &pai = QModelIndex()) const override;
    int columnCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;

private:
    QStringList m_titulos;
    QStringList m_titulosVistos;
    int m_linhas;
    FonteLinha m_fonte;
    QVector<bool> m_centralizadas;
    QVector<QColor> m_fundos;
    QColor m_fundoCabecalho;
    QColor m_textoCabecalho;
    bool m_completo = true;
    mutable QCache<int, QStringList> m_feitasRecentes;
    mutable int m_feitas = 0;
};
