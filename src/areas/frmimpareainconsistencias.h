#pragma once

#include "areas/importacaoareas.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>

class CargaEmTurnos;
class cliConf;
class QTableWidget;
class QTableWidgetItem;

namespace Ui {
class frmImpAreaInconsistencias;
}

// Lists what an area import's checks found and lets the operator rename, replace or drop
// records until nothing is left, then hands the list to the upload.
class frmImpAreaInconsistencias : public QDialog
{
    Q_OBJECT

public:
    frmImpAreaInconsistencias(QWidget *parent, cliConf *conf, QList<stAreaImportacao> *lista,
                              const QString &caminho);
    ~frmImpAreaInconsistencias() override;

    // Fills the tables over turns of the event loop: done here when the list is short.
    void carregarInconsistencias();
    static QString textoInconsistencias(uint16_t inconsistencias);
    static QTableWidgetItem *criarItem(const QString &texto, bool editavel);

    // Rows the ticks were read from since the dialog opened: a test tells a linear select-all
    // from one that reads the table again for each row it ticks.
    qint64 linhasVisitadas() const { return m_linhasVisitadas; }

signals:
    void salvarAreas(QList<stAreaImportacao> &lArea);

public slots:
    void on_btnSubstituir_clicked();
    void on_btnSelecionarTudo_clicked();
    void on_btnRenomear_clicked();
    void on_btnExcluir_clicked();
    void on_btnConcluir_clicked();
    void on_tabInconsistencias_currentChanged(int);
    void tableitemchanged(QTableWidgetItem *);

private:
    // A row to lay in: the record's place in the list, and its note's flags, or none for a
    // name already in use.
    struct Linha
    {
        int registro;
        uint16_t inconsistencias;
    };
    struct Plano;

    void planejar(Plano &plano, int registro);
    void adicionarLinha(int tabela, int linha, const stAreaImportacao &r, bool editavel,
                        const QString &texto);
    void concluirCarga();
    void atualizarBotoes();
    const QString &textoDe(uint16_t inconsistencias);
    QList<int> linhasMarcadas(QTableWidget *tabela);
    QTableWidget *tabela(int indice) const;
    QTableWidget *tabelaAtual() const;
    int indiceAtual() const;
    static uint32_t linhaDe(QTableWidget *tabela, int linha);
    static QString semAspas(const QString &texto);

    QList<stAreaImportacao> *m_lista;
    cliConf *m_conf;
    bool m_alterado = false;
    CargaEmTurnos *m_carga;
    // Per table (0: names, 1: layout), the ticked boxes, kept as each changes so that no change
    // reads the table again; and whether rows still to come go in ticked (a select-all made
    // while the table fills).
    QSet<const QTableWidgetItem *> m_marcadas[2];
    bool m_marcarNovas[2] = {false, false};
    // One text for each set of flags, shared by every row that shows it.
    QHash<uint16_t, QString> m_textos;
    qint64 m_linhasVisitadas = 0;
    std::unique_ptr<Ui::frmImpAreaInconsistencias> ui;
};
