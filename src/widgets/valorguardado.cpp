/*
 * Keeps a stored value that a combo box lacks as an extra item, recognised by a non-empty string
 * in its PAPEL role. selecionarOuManter searches by data and falls back to manterEm, which appends
 * the marked item and makes it current. elementoGuardado then gives the stored string back for
 * saving, and descartarGuardados removes the marked items. The combo's own items hold all this
 * state, so the functions are static.
 */
#include "widgets/valorguardado.h"

#include <QComboBox>
#include <QLabel>

bool ValorGuardado::guardadoNoCombo(const QComboBox *combo, int index)
{
    // An index of -1 means no current item. An item with an empty element does not count as kept,
    // so manterEm needs a non-empty one.
    return index >= 0 && !combo->itemData(index, PAPEL).toString().isEmpty();
}

bool ValorGuardado::guardadoAtual(const QComboBox *combo)
{
    return guardadoNoCombo(combo, combo->currentIndex());
}

QString ValorGuardado::elementoGuardado(const QComboBox *combo)
{
    return guardadoAtual(combo) ? combo->currentData(PAPEL).toString() : QString();
}

QString ValorGuardado::textoNaoOferecido(const QString &descricao)
{
    return tr("%1 (não oferecido aqui: mantido como está)").arg(descricao);
}

int ValorGuardado::manterEm(QComboBox *combo, const QString &descricao, const QVariant &dado,
                            const QString &elemento)
{
    combo->addItem(textoNaoOferecido(descricao), dado);
    const int i = combo->count() - 1;
    combo->setItemData(i, elemento, PAPEL);
    combo->setItemData(i,
                       tr("Este cadastro não oferece este item: ele é salvo como está, a "
                          "menos que outro seja escolhido."),
                       Qt::ToolTipRole);
    combo->setCurrentIndex(i);
    return i;
}

bool ValorGuardado::selecionarOuManter(QComboBox *combo, const QVariant &dado,
                                       const QString &descricao)
{
    const int i = combo->findData(dado);
    if (i >= 0) {
        combo->setCurrentIndex(i);
        return false;
    }
    manterEm(combo, descricao, dado, dado.toString());
    return true;
}

void ValorGuardado::descartarGuardados(QComboBox *combo)
{
    // Back to the first item, as a cleared register shows, before the kept one goes.
    if (guardadoAtual(combo))
        combo->setCurrentIndex(0);
    // Runs from the last index down, because removing an item shifts only those after it, which
    // were already checked.
    for (int i = combo->count() - 1; i >= 0; --i)
        if (guardadoNoCombo(combo, i))
            combo->removeItem(i);
}

QLabel *ValorGuardado::criarAviso(QWidget *pai, const QString &texto)
{
    auto *aviso = new QLabel(texto.isEmpty()
                                 ? tr("Este registro tem valores que esta tela não oferece: eles "
                                      "aparecem marcados e são salvos como estão, a menos que "
                                      "outro seja escolhido.")
                                 : texto,
                             pai);
    aviso->setObjectName(QStringLiteral("lblNaoOferecidos"));
    aviso->setTextFormat(Qt::PlainText);
    aviso->setWordWrap(true);
    aviso->hide();
    return aviso;
}
