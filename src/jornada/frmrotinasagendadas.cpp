#include "jornada/frmrotinasagendadas.h"

#include "comum/sdebug.h"

frmRotinasAgendadas::frmRotinasAgendadas(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotinasAgendadas::getRotinasAgendadasTDok(uint16_t, const QList<stRotinaAgendada> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotinasAgendadas::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmrotinasagendadas.cpp"
