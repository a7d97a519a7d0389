#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <memory>
#include <vector>

class QPrinter;
class QTextLayout;
class modeloRelatorio;

// Prints a whole report on a printer (or into a PDF), a few pages each turn of the event loop
// (at most a count of rows, and fewer once a turn's time is spent),
// so that the client goes on serving the server and the operator while thousands of rows are
// printed. The title lines head the first page, the column titles every page; a row breaks
// its lines between words, or anywhere in a run too long for its column, and a row taller
// than a page is cut at the page's foot.
class impressaoRelatorio : public QObject
{
    Q_OBJECT

public:
    // How long one turn may paint, and how many rows at most, whatever the machine.
    static constexpr int MS_POR_ETAPA = 40;
    static constexpr int LINHAS_POR_ETAPA = 256;

    // The column widths are the view's, in its pixels (or any relative widths); the table is
    // printed across the page's width, its font scaled down as much as the view's table is
    // wider than the page. The printer goes with the job.
    impressaoRelatorio(std::unique_ptr<QPrinter> impressora, modeloRelatorio *modelo,
                       const QStringList &linhasTitulo, const QVector<int> &larguras,
                       QObject *parent = nullptr);
    ~impressaoRelatorio() override;

    // Starts on the next turn of the event loop; `concluida` says when it ends.
    void iniciar();
    int linhasImpressas() const { return m_linha; }
    int paginas() const { return m_paginas; }
    // The turns that printed rows.
    int etapas() const { return m_etapas; }

signals:
    // false when the printer could not start or the report went away before its end.
    void concluida(bool completa);

private:
    void etapa();
    void comecar();
    void terminar(bool completa);
    void novaPagina();
    void pintarTitulo();
    void pintarCabecalho();
    struct LinhaDisposta
    {
        std::vector<std::unique_ptr<QTextLayout>> celulas;
        qreal altura = 0;
    };
    // Lays out a row's cells in their columns.
    LinhaDisposta dispor(const QStringList &celulas, bool negrito) const;
    // Paints a laid out row at the current height, cut at the page's foot.
    void pintar(const LinhaDisposta &linha, const QColor &fundo, const QColor &texto);

    std::unique_ptr<QPrinter> m_impressora;
    QPointer<modeloRelatorio> m_modelo;
    QStringList m_linhasTitulo;
    QVector<qreal> m_x;
    qreal m_larguraVista = 0;
    QPainter m_pintor;
    QFont m_fonte;
    QTimer m_proxima;
    qreal m_y = 0;
    qreal m_altura = 0;
    // Where a page's rows start.
    qreal m_topo = 0;
    int m_linha = 0;
    int m_paginas = 0;
    int m_etapas = 0;
    bool m_comecou = false;
};
