#include "alertas/sframeeventoitemabstract.h"

#include <QComboBox>

sFrameEventoItemAbstract::sFrameEventoItemAbstract(QWidget *parent, cliConf *conf, int contexto,
                                                   quint8 opcao)
    : QFrame(parent)
    , conf(conf)
    , contexto(contexto)
    , opcao(opcao)
{}

void sFrameEventoItemAbstract::selecionarPorDado(QComboBox *combo, const QString &dado)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toString() == dado) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

void sFrameEventoItemAbstract::selecionarPorTexto(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

#include "moc_sframeeventoitemabstract.cpp"
