#include "teclado/frmlayoutatualpwx7.h"

#include <QGridLayout>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

frmLayoutAtualPWX7::frmLayoutAtualPWX7(QWidget *parent)
    : QDialog(parent)
    , lblNomeLayout(new QLabel(QStringLiteral("----------"), this))
    , tblMacros(new QTableWidget(0, 3, this))
{
    setObjectName(QStringLiteral("frmLayoutAtualPWX7"));
    setWindowTitle(tr("Layout Atual PWX7 "));
    resize(666, 533);
    auto *topo = new QWidget(this);
    topo->setObjectName(QStringLiteral("widget"));
    auto *gridLayout2 = new QGridLayout(topo);
    auto *label = new QLabel(tr("LayOut: "), topo);
    label->setObjectName(QStringLiteral("label"));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    lblNomeLayout->setObjectName(QStringLiteral("lblNomeLayout"));
    gridLayout2->addWidget(label, 0, 0);
    gridLayout2->addWidget(lblNomeLayout, 0, 1);
    tblMacros->setObjectName(QStringLiteral("tblMacros"));
    tblMacros->setHorizontalHeaderLabels({tr("Tecla"), tr("Macro"), tr("Texto da Macro")});
    tblMacros->horizontalHeader()->setStretchLastSection(true);
    tblMacros->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *btnFechar = new QPushButton(tr("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    connect(btnFechar, &QPushButton::clicked, this, &frmLayoutAtualPWX7::on_btnFechar_clicked);
    auto *grade = new QGridLayout(this);
    grade->addWidget(topo, 0, 0, 1, 2);
    grade->addWidget(tblMacros, 1, 0, 1, 2);
    grade->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
    grade->addWidget(btnFechar, 2, 1);
}

void frmLayoutAtualPWX7::carregarDados(const QString &nome, const QList<uint32_t> &teclas,
                                       const QList<uint32_t> &macros, const QStringList &textos)
{
    lblNomeLayout->setText(nome);
    const int linhas = std::min({teclas.size(), macros.size(), textos.size()});
    for (int i = 0; i < linhas; ++i) {
        tblMacros->insertRow(i);
        tblMacros->setItem(
            i, 0, new QTableWidgetItem(QStringLiteral("F%1").arg(qint64(teclas.at(i)) - 1)));
        tblMacros->setItem(i, 1, new QTableWidgetItem(tr("Macro %1").arg(macros.at(i))));
        tblMacros->setItem(i, 2, new QTableWidgetItem(textos.at(i)));
    }
    tblMacros->resizeColumnsToContents();
}

void frmLayoutAtualPWX7::on_btnFechar_clicked()
{
    close();
}
