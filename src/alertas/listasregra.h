#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;
class QListWidget;
class QWidget;

// The lists every alert register shows: its rules, and the vehicles without and with the rule
// chosen. Each item carries its id as item data.
namespace listasRegra {

// One item per stored rule of the equipment type: its login, conditions and actions as the
// operator reads them.
void preencherRegras(QListWidget *lista, cliConf *conf, uint8_t tpEquipamento);

// Vehicles [id, client, plate] as "plate - client".
void preencherVeiculos(QListWidget *lista, const QList<QStringList> &veiculos);

void moverSelecionados(QListWidget *de, QListWidget *para);

// Moves the selected vehicles of `fora` that can take the rule current in `regras` into
// `dentro` (the operator's special permissions may skip the check of its conditions or
// actions), and tells the operator, over `janela`, which could not and why.
void incluirVeiculos(QWidget *janela, cliConf *conf, const QListWidget *regras, QListWidget *fora,
                     QListWidget *dentro);

QList<uint32_t> ids(const QListWidget *lista);

// Takes the rule's item out of the list: the one open in the editor (its text marked with
// "*") or the one of that id. A box's loop may have rebuilt the list since the item was
// chosen, so it is found again.
void removerRegra(QListWidget *lista, bool aberta, uint32_t eveoid);

// A stored list of triples "code p1 p2" in the pieces its rows restore, cut at single blanks so
// that the pieces joined again by one blank give the text back byte for byte. A piece that is
// not three fields (fields left over, a doubled blank, a blank at an end) comes whole, for its
// row to keep as it is. No piece for an empty text.
QStringList pedacosRegra(const QString &texto);

} // namespace listasRegra
