#include "widgets/validadormascara.h"

#include <QLineEdit>

namespace {

// The mask's default blank (an input mask without ";c" at its end).
constexpr QChar BRANCO_MASCARA = QLatin1Char(' ');

} // namespace

validadorMascara::validadorMascara(const QString &padrao, QLineEdit *campo, QChar preenchimento,
                                   QObject *pai)
    : QRegExpValidator(QRegExp(padrao, Qt::CaseSensitive, QRegExp::RegExp), pai)
    , m_campo(campo)
    , m_preenchimento(preenchimento)
{}

QValidator::State validadorMascara::validate(QString &texto, int &posicao) const
{
    // The base validator moves the cursor to the end of a text it refuses: the refusal of
    // the text with its blanks must not take the cursor away from where the operator types.
    int posicaoTestada = posicao;
    const State estado = QRegExpValidator::validate(texto, posicaoTestada);
    if (estado != Invalid || !m_campo || m_campo->inputMask().isEmpty()
        || !texto.contains(BRANCO_MASCARA)) {
        posicao = posicaoTestada;
        return estado;
    }
    QString preenchido = texto;
    preenchido.replace(BRANCO_MASCARA, m_preenchimento);
    posicaoTestada = posicao;
    if (QRegExpValidator::validate(preenchido, posicaoTestada) == Invalid) {
        posicao = posicaoTestada;
        return Invalid;
    }
    return Intermediate;
}
