#pragma once

#include "dados/dadosveiculo.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>

class QLabel;
class QPrinter;
class QPushButton;
class cliConf;
class impressaoRelatorio;
class modeloRelatorio;
class tabelaRelatorio;

// The stored positions of one vehicle as a table, with the buttons to see them on the map,
// print them and close. The table is a view of a model whose rows are made as they are shown
// or printed, and the stored rows are read a part each turn of the event loop, so a report of
// tens of thousands of positions opens at once and never holds the loop.
class frmRelatorioPosicoes : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioPosicoes(QWidget *parent, cliConf *conf);

    QPushButton *botaoMapa() const { return m_botaoMapa; }
    tabelaRelatorio *visualizacao() const { return m_tabela; }
    modeloRelatorio *relatorio() const;
    // The title lines above the table: the report's title and the plate.
    QStringList linhasTitulo() const;
    // Sizes the columns to the report's first rows and the window to its columns within
    // 'area' (its frame left out), the names on two lines where they would not fit on one.
    void caberNaArea(const QSize &area);
    // Prints the report shown on that printer, a few pages each turn of the event loop.
    impressaoRelatorio *imprimirEm(std::unique_ptr<QPrinter> impressora);

public slots:
    void iniciaRelatorioPosicoes(QObject *solicitante, uint32_t, QString, QString, uint16_t);
    void gerarRelatorioPosicoes();
    void criarCabecalho(const QStringList &cabecalho);
    void imprimir();

private:
    QStringList linhaDados(const QStringList &linha) const;
    // Reads the next rows of the stored report for a turn's time, and again on the next turn
    // until the last.
    void lerParte();

    cliConf *m_conf;
    dadosVeiculo m_veiculo;
    // The offset from UTC the date's title names, which the dates then leave out.
    QString m_zonaTitulo;
    QLabel *m_titulo;
    QLabel *m_placa;
    tabelaRelatorio *m_tabela;
    QPushButton *m_botaoMapa;
    QPushButton *m_botaoImprimir;
    QPushButton *m_botaoFechar;
    // The report shown; the one a print still reads stays until that print ends.
    QPointer<modeloRelatorio> m_relatorio;
    // The rows read so far of the report being read, and how many the store gave.
    std::shared_ptr<QList<QStringList>> m_linhasLidas;
    int m_lidas = 0;
    QTimer m_leitura;
};
