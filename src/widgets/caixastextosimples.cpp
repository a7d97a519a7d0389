#include "widgets/caixastextosimples.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>

caixasTextoSimples::caixasTextoSimples(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool caixasTextoSimples::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::Polish)
        return false;
    auto *caixa = qobject_cast<QMessageBox *>(objeto);
    if (!caixa)
        return false;
    if (caixa->textFormat() == Qt::AutoText)
        caixa->setTextFormat(Qt::PlainText);
    // The box has no setter for its second text's format: that label follows the first's.
    auto *informativo = caixa->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    if (informativo && informativo->textFormat() == Qt::AutoText)
        informativo->setTextFormat(caixa->textFormat());
    return false;
}
