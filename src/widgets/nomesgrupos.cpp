#include "widgets/nomesgrupos.h"

#include "widgets/textopermitido.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace nomesGrupos {

namespace {

// The box layout, at any depth under 'layout', that holds 'widget' itself.
QBoxLayout *caixaDe(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout *>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        if (QBoxLayout *caixa = caixaDe(layout->itemAt(i)->layout(), widget))
            return caixa;
    }
    return nullptr;
}

// The fields stand one under another in a box of the form: they move into a form layout in
// the same place, each beside a label naming its slot, so that the operator (and a screen
// reader) can tell one slot from the next even when the reserved ones are empty.
void rotular(const QList<QLineEdit *> &campos)
{
    if (campos.isEmpty() || !campos.first()->parentWidget())
        return;
    QWidget *janela = campos.first()->parentWidget();
    QBoxLayout *caixa = caixaDe(janela->layout(), campos.first());
    if (!caixa)
        return;
    const int posicao = caixa->indexOf(campos.first());
    auto *formulario = new QFormLayout;
    formulario->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < campos.size(); ++i) {
        QLineEdit *campo = campos.at(i);
        caixa->removeWidget(campo);
        auto *rotulo = new QLabel(
            QCoreApplication::translate("nomesGrupos", "Grupo %1:").arg(i + 1), janela);
        rotulo->setObjectName(QStringLiteral("lbl") + campo->objectName());
        rotulo->setBuddy(campo);
        formulario->addRow(rotulo, campo);
    }
    caixa->insertLayout(posicao, formulario);
}

} // namespace

void prepararCampos(const QList<QLineEdit *> &campos, QObject *pai)
{
    for (int i = 0; i < campos.size(); ++i) {
        campos.at(i)->setValidator(textoPermitido::validador(pai));
        campos.at(i)->setEnabled(i >= FIXOS);
    }
    rotular(campos);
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
