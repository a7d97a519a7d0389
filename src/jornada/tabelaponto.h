#pragma once

#include "comum/stausencia.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTableWidget>

// The look shared by the time-clock and absence windows: a bold title on white above a table
// whose header reads white on black.

inline QLabel *tituloPonto(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    QFont fonte = l->font();
    fonte.setPointSize(9);
    fonte.setBold(true);
    l->setFont(fonte);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("\nbackground-color: rgb(255, 255, 255);"));
    return l;
}

inline QTableWidget *tabelaPonto(QWidget *pai, const char *nome, const QStringList &colunas)
{
    auto *t = new QTableWidget(0, colunas.size(), pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(colunas);
    t->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section\n{\nbackground-color:rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n}"));
    QFont negrito = t->horizontalHeader()->font();
    negrito.setBold(true);
    for (int c = 0; c < colunas.size(); ++c)
        t->horizontalHeaderItem(c)->setFont(negrito);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setMinimumSectionSize(150);
    t->horizontalHeader()->setDefaultSectionSize(150);
    t->setSortingEnabled(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

// A read-only cell carrying its row (or another number) as user data.
inline QTableWidgetItem *celulaPonto(const QString &texto, int dado)
{
    auto *item = new QTableWidgetItem(texto);
    item->setData(Qt::UserRole, dado);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// A day field: "dd/MM/yyyy" with a calendar.
inline QDateTimeEdit *campoDiaPonto(QWidget *pai, const char *nome)
{
    auto *d = new QDateTimeEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// The absences in answer order, one row each; the last column's cell carries the absence's id
// when `idNaUltimaColuna`, else its row like the others. Each row's absence goes into `mapa`.
inline void preencherAusencias(QTableWidget *tabela, const QList<stAusencia> &lista,
                               QMap<int32_t, stAusencia> *mapa, bool idNaUltimaColuna)
{
    tabela->clearContents();
    tabela->setRowCount(0);
    mapa->clear();
    for (int r = 0; r < lista.size(); ++r) {
        const stAusencia &a = lista.at(r);
        tabela->insertRow(r);
        tabela->setItem(r, 0, celulaPonto(a.justificativa, r));
        tabela->setItem(r, 1, celulaPonto(a.dataInicial.toString(QStringLiteral("dd/MM/yyyy")), r));
        tabela->setItem(r, 2,
                        celulaPonto(a.dataFinal.toString(QStringLiteral("dd/MM/yyyy")),
                                    idNaUltimaColuna ? a.id : r));
        mapa->insert(r, a);
    }
}

// The panel of the absence dialogs: two day fields on the first row, one labelled combo under
// them. The texts come translated by the dialog.
struct PainelPeriodo
{
    QDateTimeEdit *inicio = nullptr;
    QDateTimeEdit *fim = nullptr;
    QComboBox *combo = nullptr;
};

inline PainelPeriodo painelPeriodo(QWidget *pai, const char *nomeInicio, const QString &inicio,
                                   const QString &fim, const char *nomeCombo,
                                   const QString &rotuloCombo)
{
    auto *painel = new QWidget(pai);
    painel->setObjectName(QStringLiteral("widget"));
    auto *grade = new QGridLayout(painel);
    PainelPeriodo p;
    p.inicio = campoDiaPonto(painel, nomeInicio);
    p.fim = campoDiaPonto(painel, "dtFinal");
    p.combo = new QComboBox(painel);
    p.combo->setObjectName(QString::fromLatin1(nomeCombo));
    grade->addWidget(new QLabel(inicio, painel), 0, 0);
    grade->addWidget(p.inicio, 0, 1);
    grade->addWidget(new QLabel(fim, painel), 0, 2);
    grade->addWidget(p.fim, 0, 3);
    grade->addWidget(new QLabel(rotuloCombo, painel), 1, 0);
    grade->addWidget(p.combo, 1, 1, 1, 3);
    return p;
}
