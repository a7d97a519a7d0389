#include "widgets/scheckcoluna.h"

#include <QStyleOptionButton>
#include <QStylePainter>

sCheckColuna::sCheckColuna(const QString &texto, QWidget *parent)
    : QCheckBox(texto, parent)
{
    // Registered for queued connections of statusAlterado.
    qRegisterMetaType<sCheckColuna *>("sCheckColuna*");
    setChecked(true);
    // A button's policy keeps it at its whole name; this one may shrink to minimumSizeHint().
    QSizePolicy politica = sizePolicy();
    politica.setHorizontalPolicy(QSizePolicy::Preferred);
    setSizePolicy(politica);
    connect(this, &QCheckBox::stateChanged, this, &sCheckColuna::alterado);
}

void sCheckColuna::alterado(int estado)
{
    emit statusAlterado(this, estado);
}

// The box and a letter of its name before the ellipsis.
QSize sCheckColuna::minimumSizeHint() const
{
    const QSize inteiro = sizeHint();
    const int nome = fontMetrics().horizontalAdvance(text());
    const int minimo = fontMetrics().horizontalAdvance(text().left(1) + QChar(0x2026));
    return {qMin(inteiro.width(), inteiro.width() - nome + minimo), inteiro.height()};
}

void sCheckColuna::paintEvent(QPaintEvent *)
{
    QStylePainter pintor(this);
    QStyleOptionButton opcao;
    initStyleOption(&opcao);
    if (cortado()) {
        const int espaco
            = style()->subElementRect(QStyle::SE_CheckBoxContents, &opcao, this).width();
        opcao.text = fontMetrics().elidedText(text(), Qt::ElideRight, espaco);
    }
    pintor.drawControl(QStyle::CE_CheckBox, opcao);
}

void sCheckColuna::resizeEvent(QResizeEvent *evento)
{
    QCheckBox::resizeEvent(evento);
    setToolTip(cortado() ? text() : QString());
}
