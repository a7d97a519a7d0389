/*
 * Builds the widgets of a two-list dialog in code and hands back pointers to the ones its window
 * works with. An outer grid on the dialog holds a group box, whose own grid puts labels and combos
 * on top, the lists below and a narrow column with the two arrows between them. No signal is
 * connected here; the caller supplies the object names and does the wiring.
 */
#include "jornada/formulariolistasduplas.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// The parent owns the list. Sorting is on, so a row number says nothing about insertion order and
// changes as items are added.
QListWidget *lista(QWidget *pai, const char *nome)
{
    auto *l = new QListWidget(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setSortingEnabled(true);
    return l;
}

// A spacer has no parent widget; the layout that receives it through addItem takes ownership.
QSpacerItem *espaco()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

// The dialog must not have a layout yet, since the outer grid installs itself on it. The names are
// copied during the call, and the returned pointers last only as long as the dialog's widgets.
formularioListasDuplas formularioListasDuplas::montar(QDialog *janela, const Nomes &nomes,
                                                      const QString &rotuloEsquerda,
                                                      const QString &rotuloDireita)
{
    formularioListasDuplas f;
    janela->resize(609, 532);
    auto *grade = new QGridLayout(janela);
    grade->setObjectName(QStringLiteral("gridLayout"));
    auto *caixa = new QGroupBox(janela);
    caixa->setObjectName(QStringLiteral("groupBox"));
    grade->addWidget(caixa, 1, 0, 2, 1);
    auto *interna = new QGridLayout(caixa);
    interna->setObjectName(QStringLiteral("gridLayout_2"));
    auto *esquerda = new QLabel(rotuloEsquerda, caixa);
    esquerda->setObjectName(QStringLiteral("label"));
    auto *direita = new QLabel(rotuloDireita, caixa);
    direita->setObjectName(QStringLiteral("label_3"));
    f.comboEsquerda = new QComboBox(caixa);
    f.comboEsquerda->setObjectName(QString::fromLatin1(nomes.comboEsquerda));
    f.comboDireita = new QComboBox(caixa);
    f.comboDireita->setObjectName(QString::fromLatin1(nomes.comboDireita));
    f.listaEsquerda = lista(caixa, nomes.listaEsquerda);
    f.listaDireita = lista(caixa, nomes.listaDireita);
    interna->addWidget(esquerda, 0, 0);
    interna->addWidget(f.comboEsquerda, 0, 1);
    interna->addWidget(direita, 0, 3);
    interna->addWidget(f.comboDireita, 0, 4);
    // Each list spans the two columns of its label and combo, 0-1 and 3-4, which leaves column 2
    // free for the arrows.
    interna->addWidget(f.listaEsquerda, 7, 0, 1, 2);
    interna->addWidget(f.listaDireita, 7, 3, 1, 2);

    auto *colunaBotoes = new QWidget(caixa);
    colunaBotoes->setObjectName(QStringLiteral("widget"));
    colunaBotoes->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    interna->addWidget(colunaBotoes, 7, 2);
    auto *botoes = new QGridLayout(colunaBotoes);
    botoes->setObjectName(QStringLiteral("gridLayout_3"));
    f.paraDireita = new QPushButton(QStringLiteral(">>"), colunaBotoes);
    f.paraDireita->setObjectName(QString::fromLatin1(nomes.paraDireita));
    f.paraDireita->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without focus on click, pressing an arrow leaves the keyboard in the list being worked on.
    f.paraDireita->setFocusPolicy(Qt::NoFocus);
    f.paraEsquerda = new QPushButton(QStringLiteral("<<"), colunaBotoes);
    f.paraEsquerda->setObjectName(QString::fromLatin1(nomes.paraEsquerda));
    f.paraEsquerda->setFocusPolicy(Qt::NoFocus);
    f.paraEsquerda->setStyleSheet(QStringLiteral("margin:0;\npadding:5;"));
    f.paraEsquerda->setAutoDefault(true);
    f.paraEsquerda->setFlat(false);
    // This spacer and the one in row 6 both expand, which keeps the arrows vertically centred
    // beside the lists.
    botoes->addItem(espaco(), 0, 0);
    botoes->addWidget(f.paraDireita, 1, 0);
    botoes->addWidget(f.paraEsquerda, 2, 0);
    botoes->addItem(espaco(), 6, 0);
    return f;
}
