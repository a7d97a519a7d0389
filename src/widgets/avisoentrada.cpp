#include "widgets/avisoentrada.h"

#include "widgets/dicatextosimples.h"

#include <QLineEdit>
#include <QPoint>
#include <QToolTip>

namespace avisoEntrada {

void explicar(QLineEdit *campo, const QString &marcador, const QString &regra)
{
    campo->setPlaceholderText(marcador);
    campo->setToolTip(dicaTextoSimples(regra));
    QObject::connect(campo, &QLineEdit::inputRejected, campo, [campo] {
        // Below the field, where the typing hand does not hide it.
        QToolTip::showText(campo->mapToGlobal(QPoint(0, campo->height())), campo->toolTip(), campo);
    });
}

} // namespace avisoEntrada
