#include "widgets/nomesgrupos.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>

namespace nomesGrupos {

QString padraoNome()
{
    return QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)");
}

QRegularExpressionValidator *validadorNome(QObject *pai)
{
    return new QRegularExpressionValidator(QRegularExpression(padraoNome()), pai);
}

void prepararCampos(const QList<QLineEdit *> &campos, QObject *pai)
{
    for (int i = 0; i < campos.size(); ++i) {
        campos.at(i)->setValidator(validadorNome(pai));
        campos.at(i)->setEnabled(i >= FIXOS);
    }
}

QString juntar(const QList<QLineEdit *> &campos)
{
    QStringList textos;
    for (const QLineEdit *campo : campos)
        textos.append(campo->text());
    return textos.join(QStringLiteral("@|@"));
}

} // namespace nomesGrupos
