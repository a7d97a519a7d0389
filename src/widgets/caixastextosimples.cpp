#include "widgets/caixastextosimples.h"

#include "widgets/textosimples.h"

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
    // Rich text was bounded where it was made (documentoHtmlSeguro::textoParaRotulo); plain
    // text is bounded here, before the box lays it out to find its size.
    const auto limitar = [](const QString &texto, const auto &definir) {
        const QString limitado = textoSimples(texto);
        if (limitado != texto)
            definir(limitado);
    };
    limitar(caixa->windowTitle(), [caixa](const QString &t) { caixa->setWindowTitle(t); });
    if (caixa->textFormat() == Qt::PlainText)
        limitar(caixa->text(), [caixa](const QString &t) { caixa->setText(t); });
    if (informativo && informativo->textFormat() == Qt::PlainText)
        limitar(caixa->informativeText(),
                [caixa](const QString &t) { caixa->setInformativeText(t); });
    return false;
}
