#include "jornada/frmrelatoriostdgerados.h"

#include "comum/sdebug.h"

frmRelatoriosTDgerados::frmRelatoriosTDgerados(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmRelatoriosTDgerados::getRelatoriosTDgeradosOK(uint16_t, const QList<stRelatoriosGerados> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRelatoriosTDgerados::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmrelatoriostdgerados.cpp"
