#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The small dialogs of the grid's commands. They are built at each use with the grid as
// parent and run modally; only an accepted one gives a value, and only then is anything sent.
namespace dialogoComando {

// "&Ok", which accepts the dialog.
QPushButton *botaoOk(QDialog *dialogo);
// "&Cancelar", which rejects it.
QPushButton *botaoCancelar(QDialog *dialogo);
// The last row of a dialog laid out as a column: a stretch, "&Ok", "&Cancelar", a stretch.
QHBoxLayout *linhaBotoes(QDialog *dialogo);

enum class Disposicao {
    // One row: the label, the field, "&Ok", "&Cancelar".
    Linha,
    // Label and field; "Desativar" under the field; "&Ok" and "&Cancelar" under them.
    Grade,
    // Label, field (and list), a stretch; "Desativar" alone; the row of buttons.
    Coluna
};

// One number asked of the operator.
struct PedidoValor
{
    QString titulo;
    QString rotulo;
    QString dica;
    QString icone;
    int minimo = 0;
    int maximo = 0;
    int inicial = 0;
    Disposicao disposicao = Disposicao::Coluna;
    // A "Desativar" box that greys the field (and the list) out.
    bool comDesativar = false;
    // A list beside the field; its index is part of the answer.
    QStringList itens;
    // The list is kept at its first item and cannot be changed.
    bool itensFixos = false;
    // The number can only be stepped, not typed.
    bool somenteSetas = false;
};

struct RespostaValor
{
    int valor = 0;
    bool desativado = false;
    int item = 0;
};

std::optional<RespostaValor> pedirValor(QWidget *pai, const PedidoValor &pedido);

// A pick among texts: the index chosen (-1 for an empty list), nothing when rejected.
std::optional<int> escolher(QWidget *pai, const QString &titulo, const QString &rotulo,
                            const QStringList &itens, Disposicao disposicao,
                            const QString &dica = QString());

} // namespace dialogoComando
