/*
 * Makes, fills and reads back the editor of one form cell, picking the widget from the field's
 * type. createEditor chooses a date, time or text editor; setEditorData and setModelData then tell
 * them apart by casting, so a new kind of editor needs a branch in all three. eventFilter turns
 * Tab, Enter and Shift+Tab into a commit, a close and the avancar signal.
 */
#include "teclado/delegadocamposvlqr.h"

#include "teclado/modelocamposvlqr.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimeEdit>

namespace {

// Null when the index's model is not itself a ModeloCamposVLQR, a proxy in between included;
// createEditor then opens no editor.
const ModeloCamposVLQR::Campo *campoDe(const QModelIndex &index)
{
    const auto *modelo = qobject_cast<const ModeloCamposVLQR *>(index.model());
    return modelo ? modelo->campo(index.row()) : nullptr;
}

} // namespace

QWidget *DelegadoCamposVLQR::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const
{
    const ModeloCamposVLQR::Campo *campo = campoDe(index);
    if (!campo || index.column() != ModeloCamposVLQR::ColValor)
        return nullptr;
    if (campo->tipo == QLatin1Char('D'))
        return new QDateEdit(parent);
    if (campo->tipo == QLatin1Char('H'))
        return new QTimeEdit(parent);
    auto *edicao = new QLineEdit(parent);
    edicao->setMaxLength(campo->largura);
    return edicao;
}

void DelegadoCamposVLQR::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant valor = index.data(Qt::EditRole);
    if (auto *data = qobject_cast<QDateEdit *>(editor))
        data->setDate(valor.toDate());
    else if (auto *hora = qobject_cast<QTimeEdit *>(editor))
        hora->setTime(valor.toTime());
    else if (auto *edicao = qobject_cast<QLineEdit *>(editor))
        edicao->setText(valor.toString());
}

void DelegadoCamposVLQR::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    if (auto *data = qobject_cast<QDateEdit *>(editor))
        model->setData(index, data->date());
    else if (auto *hora = qobject_cast<QTimeEdit *>(editor))
        model->setData(index, hora->time());
    else if (auto *edicao = qobject_cast<QLineEdit *>(editor))
        model->setData(index, edicao->text());
}

bool DelegadoCamposVLQR::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *editor = qobject_cast<QWidget *>(objeto);
    if (editor && evento->type() == QEvent::KeyPress) {
        int passo = 0;
        switch (static_cast<QKeyEvent *>(evento)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Enter:
        case Qt::Key_Return:
            passo = 1;
            break;
        case Qt::Key_Backtab:
            passo = -1;
            break;
        default:
            break;
        }
        if (passo != 0) {
            // The commit must come first, while the editor still holds the value. NoHint keeps the
            // view from choosing the next cell itself, which is left to whoever receives avancar,
            // and returning true keeps the key from the base class, which would act on it again.
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            emit avancar(passo);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}
