/*
 * Shows a point-group layout as a read-only table. The constructor fixes the columns once;
 * carregarDados can then be called again and again, each call replacing the title, the rows and
 * the headers before showing the window.
 */
#include "teclado/frmrelatoriogrupopontosatual.h"

#include "sessao/cliconf.h"
#include "widgets/textosimples.h"

#include <algorithm>

frmRelatorioGrupoPontosAtual::frmRelatorioGrupoPontosAtual(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    tblwGrupoPontosAtual->setColumnCount(3);
    tblwGrupoPontosAtual->setColumnWidth(0, 30);
    tblwGrupoPontosAtual->setColumnWidth(1, 250);
    tblwGrupoPontosAtual->setColumnWidth(2, 180);
}

// The layout's id is not used. The lists are parallel: index i in each describes the same point.
void frmRelatorioGrupoPontosAtual::carregarDados(uint32_t, QString nomeLayout, QList<uint32_t> ids,
                                                 QStringList nomes, QStringList grupos)
{
    const QStringList cabecalhos{QStringLiteral("Id"), tr("Nome do Ponto"), tr("Nome do Grupo")};
    // Keeps a name that looks like markup from being rendered as rich text.
    lblNomeLayout->setTextFormat(Qt::PlainText);
    lblNomeLayout->setText(tr("Layout: %1").arg(textoSimples(nomeLayout)));
    // Also removes the header labels, which is why they are set again below.
    tblwGrupoPontosAtual->clear();
    // The three lists come from one answer; a shorter one bounds the rows.
    const int linhas = std::min({ids.size(), nomes.size(), grupos.size()});
    tblwGrupoPontosAtual->setRowCount(linhas);
    for (int i = 0; i < linhas; ++i) {
        // The table owns the items. The id is kept in a column that is then hidden.
        tblwGrupoPontosAtual->setItem(i, 0, new QTableWidgetItem(QString::number(ids.at(i))));
        tblwGrupoPontosAtual->setItem(i, 1, new QTableWidgetItem(nomes.at(i)));
        tblwGrupoPontosAtual->setItem(
            i, 2, new QTableWidgetItem(cliConf::traduzirGrupoPonto(grupos.at(i))));
    }
    tblwGrupoPontosAtual->setColumnHidden(0, true);
    tblwGrupoPontosAtual->setHorizontalHeaderLabels(cabecalhos);
    tblwGrupoPontosAtual->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblwGrupoPontosAtual->setSelectionMode(QAbstractItemView::SingleSelection);
    tblwGrupoPontosAtual->setEditTriggers(QAbstractItemView::NoEditTriggers);
    show();
}
