#include "widgets/scheckcoluna.h"

sCheckColuna::sCheckColuna(const QString &texto, QWidget *parent)
    : QCheckBox(texto, parent)
{
    // Registered for queued connections of statusAlterado.
    qRegisterMetaType<sCheckColuna *>("sCheckColuna*");
    setChecked(true);
    connect(this, &QCheckBox::stateChanged, this, &sCheckColuna::alterado);
}

void sCheckColuna::alterado(int estado)
{
    emit statusAlterado(this, estado);
}
