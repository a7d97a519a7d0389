#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

class QComboBox;
class QLabel;
class QWidget;

// A register that loads a stored value into a combo box by its data and saves the combo's
// current data would send another value when the stored one is not among its items. Such a
// value is kept instead as an item of its own, marked as not offered: the register writes it
// back unchanged until the operator picks another, and a notice tells the operator.
class ValorGuardado
{
    Q_DECLARE_TR_FUNCTIONS(ValorGuardado)

public:
    // The item role that marks a kept item and holds the stored element it writes back.
    static constexpr int PAPEL = Qt::UserRole + 1;

    // The stored value, shown by its description and marked as not offered, becomes a current
    // item of its own with the given data; the stored element is what its owner writes back
    // while that item stays chosen. Returns the item's index.
    static int manterEm(QComboBox *combo, const QString &descricao, const QVariant &dado,
                        const QString &elemento);
    // Makes current the first item with that data; without one the value is kept as above,
    // shown by its description (true then).
    static bool selecionarOuManter(QComboBox *combo, const QVariant &dado,
                                   const QString &descricao);
    // The stored element of the combo's current item when it is a kept one; else empty.
    static QString elementoGuardado(const QComboBox *combo);
    static bool guardadoNoCombo(const QComboBox *combo, int index);
    static bool guardadoAtual(const QComboBox *combo);
    // Takes the kept items out, for the next element loaded.
    static void descartarGuardados(QComboBox *combo);
    // A stored value's description, marked as not offered, as the kept items show it.
    static QString textoNaoOferecido(const QString &descricao);
    // The notice of a register whose open element holds a value it does not offer, in the
    // register's own words or in general ones: hidden until its owner shows it.
    static QLabel *criarAviso(QWidget *pai, const QString &texto = QString());
};
