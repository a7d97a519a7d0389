#include "teclado/frmrelatoriogrupopontosatual.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

frmRelatorioGrupoPontosAtual::frmRelatorioGrupoPontosAtual(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_lblLayout(new QLabel(this))
    , m_tabela(new QTableWidget(0, 3, this))
{
    Q_UNUSED(conf)
    m_lblLayout->setObjectName(QStringLiteral("lblLayout"));
    m_tabela->setObjectName(QStringLiteral("tblPontos"));
    m_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabela->setHorizontalHeaderLabels({tr("Id"), tr("Ponto"), tr("Grupo")});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblLayout);
    layout->addWidget(m_tabela);
}

void frmRelatorioGrupoPontosAtual::carregarDados(uint32_t lgpoid, QString nomeLayout,
                                                 QList<uint32_t> ids, QStringList nomes,
                                                 QStringList grupos)
{
    Q_UNUSED(lgpoid)
    m_lblLayout->setText(tr("Layout") + QStringLiteral(": ") + nomeLayout);
    m_tabela->setRowCount(ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        m_tabela->setItem(i, 0, new QTableWidgetItem(QString::number(ids.at(i))));
        m_tabela->setItem(i, 1, new QTableWidgetItem(nomes.value(i)));
        m_tabela->setItem(i, 2, new QTableWidgetItem(grupos.value(i)));
    }
    show();
}
