#include "teclado/frmrelatoriogrupopontosatual.h"

#include "sessao/cliconf.h"

#include <QGridLayout>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

frmRelatorioGrupoPontosAtual::frmRelatorioGrupoPontosAtual(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , lblNomeLayout(new QLabel(tr("Nome layout:"), this))
    , tblwGrupoPontosAtual(new QTableWidget(0, 3, this))
{
    setObjectName(QStringLiteral("dlgRelatorioGrupoPontosAtual"));
    setWindowTitle(tr("Relatório Layout Grupo de Pontos Atual"));
    resize(494, 300);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    lblNomeLayout->setObjectName(QStringLiteral("lblNomeLayout"));
    tblwGrupoPontosAtual->setObjectName(QStringLiteral("tblwGrupoPontosAtual"));
    tblwGrupoPontosAtual->setColumnWidth(0, 30);
    tblwGrupoPontosAtual->setColumnWidth(1, 250);
    tblwGrupoPontosAtual->setColumnWidth(2, 180);
    auto *btnFechar
        = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    connect(btnFechar, &QPushButton::clicked, this, &frmRelatorioGrupoPontosAtual::close);
    auto *botoes = new QHBoxLayout;
    botoes->setSpacing(6);
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    botoes->addStretch();
    auto *caixa = new QVBoxLayout;
    caixa->setSpacing(6);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->addWidget(lblNomeLayout);
    caixa->addWidget(tblwGrupoPontosAtual);
    caixa->addLayout(botoes);
    auto *grade = new QGridLayout(this);
    grade->setSpacing(6);
    grade->setContentsMargins(9, 9, 9, 9);
    grade->addLayout(caixa, 0, 0);
}

void frmRelatorioGrupoPontosAtual::carregarDados(uint32_t, QString nomeLayout, QList<uint32_t> ids,
                                                 QStringList nomes, QStringList grupos)
{
    const QStringList cabecalhos{QStringLiteral("Id"), tr("Nome do Ponto"), tr("Nome do Grupo")};
    lblNomeLayout->setText(tr("Layout") + QStringLiteral(": ") + nomeLayout);
    tblwGrupoPontosAtual->clear();
    // The three lists come from one answer; a shorter one bounds the rows.
    const int linhas = std::min({ids.size(), nomes.size(), grupos.size()});
    tblwGrupoPontosAtual->setRowCount(linhas);
    for (int i = 0; i < linhas; ++i) {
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
