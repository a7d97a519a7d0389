#pragma once

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

// The fields of a window that nothing names: no label has the field as its buddy and no form
// row gives it a label. Each described by its object name.
inline QStringList camposSemRotulo(const QWidget *janela)
{
    QStringList sem;
    const QList<QLabel *> rotulos = janela->findChildren<QLabel *>();
    const QList<QFormLayout *> formularios = janela->findChildren<QFormLayout *>();
    for (QLineEdit *campo : janela->findChildren<QLineEdit *>()) {
        bool rotulado = false;
        for (const QLabel *rotulo : rotulos)
            rotulado = rotulado || (rotulo->buddy() == campo && !rotulo->text().isEmpty());
        for (const QFormLayout *formulario : formularios) {
            const auto *rotulo = qobject_cast<const QLabel *>(formulario->labelForField(campo));
            rotulado = rotulado || (rotulo && !rotulo->text().isEmpty());
        }
        if (!rotulado)
            sem << campo->objectName();
    }
    return sem;
}
