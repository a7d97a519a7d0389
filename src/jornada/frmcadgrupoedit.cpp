#include "jornada/frmcadgrupoedit.h"

#include "comum/sdebug.h"

frmCadGrupoEdit::frmCadGrupoEdit(QWidget *parent, cliConf *, int, const QString &, const QString &)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

#include "moc_frmcadgrupoedit.cpp"
