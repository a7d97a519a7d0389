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

bool preencher(const QList<QLineEdit *> &campos, const QStringList &nomes, const QString &fixo1,
               const QString &fixo2)
{
    if (nomes.size() != QUANTIDADE || campos.size() != QUANTIDADE)
        return false;
    campos.at(0)->setText(fixo1);
    campos.at(1)->setText(fixo2);
    for (int i = 2; i < FIXOS; ++i)
        campos.at(i)->clear();
    for (int i = FIXOS; i < QUANTIDADE; ++i)
        campos.at(i)->setText(nomes.at(i));
    return true;
}

QString juntar(const QList<QLineEdit *> &campos)
{
    QStringList textos;
    for (const QLineEdit *campo : campos)
        textos.append(campo->text());
    return textos.join(QStringLiteral("@|@"));
}

} // namespace nomesGrupos
