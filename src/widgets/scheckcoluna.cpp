#include "widgets/scheckcoluna.h"

#include "widgets/larguratexto.h"

#include <QStyleOptionButton>
#include <QStylePainter>

sCheckColuna::sCheckColuna(const QString &texto, QWidget *parent)
    : QCheckBox(texto, parent)
{
    // Registered for queued connections of statusAlterado.
    qRegisterMetaType<sCheckColuna *>("sCheckColuna*");
    setChecked(true);
    // A button's policy keeps it at its whole name; this one may shrink to minimumSizeHint(),
    // and grows a line taller where its name goes onto two (a layout gives a box of fixed
    // height no more than its hint, whatever its height for its width).
    QSizePolicy politica = sizePolicy();
    politica.setHorizontalPolicy(QSizePolicy::Preferred);
    politica.setVerticalPolicy(QSizePolicy::Minimum);
    politica.setHeightForWidth(true);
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

int sCheckColuna::espacoDoNome(int largura) const
{
    QStyleOptionButton opcao;
    initStyleOption(&opcao);
    opcao.rect.setWidth(largura);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &opcao, this).width();
}

// On two lines where both fit: "Motorista Logado" reads whole in a chooser as narrow as
// "Motorista".
QString sCheckColuna::textoVisto(int largura) const
{
    if (largura >= sizeHint().width())
        return text();
    const int espaco = espacoDoNome(largura);
    const QFontMetrics metricas = fontMetrics();
    const QString duas = larguraTexto::emDuasLinhas(text(), metricas);
    if (duas.contains(QLatin1Char('\n')) && larguraTexto::larguraLinhas(duas, metricas) <= espaco)
        return duas;
    return metricas.elidedText(text(), Qt::ElideRight, espaco);
}

int sCheckColuna::heightForWidth(int largura) const
{
    const int altura = sizeHint().height();
    return textoVisto(largura).contains(QLatin1Char('\n')) ? altura + fontMetrics().lineSpacing()
                                                           : altura;
}

void sCheckColuna::paintEvent(QPaintEvent *)
{
    QStylePainter pintor(this);
    QStyleOptionButton opcao;
    initStyleOption(&opcao);
    opcao.text = textoVisto(width());
    pintor.drawControl(QStyle::CE_CheckBox, opcao);
}

void sCheckColuna::resizeEvent(QResizeEvent *evento)
{
    QCheckBox::resizeEvent(evento);
    const QString visto = textoVisto(width());
    setToolTip(!visto.contains(QLatin1Char('\n')) && visto != text() ? text() : QString());
}
