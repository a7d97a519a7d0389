#include "jornada/frmcadausencia.h"

#include "comum/sdebug.h"

frmCadAusencia::frmCadAusencia(QWidget *parent, cliConf *, int, const QString &, int, int, int,
                               const QDate &, const QDate &)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

#include "moc_frmcadausencia.cpp"
