#pragma once

#include "areas/importacaoareas.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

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

    void carregarInconsistencias();
    static QString textoInconsistencias(uint16_t inconsistencias);
    static QTableWidgetItem *criarItem(const QString &texto, bool editavel);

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
    void adicionarLinha(QTableWidget *tabela, const stAreaImportacao &r, bool editavel,
                        const QString &texto);
    QList<int> linhasMarcadas(QTableWidget *tabela) const;
    QTableWidget *tabelaAtual() const;
    static uint32_t linhaDe(QTableWidget *tabela, int linha);
    static QString semAspas(const QString &texto);

    QList<stAreaImportacao> *m_lista;
    cliConf *m_conf;
    bool m_alterado = false;
    std::unique_ptr<Ui::frmImpAreaInconsistencias> ui;
};
