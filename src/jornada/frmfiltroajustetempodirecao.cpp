#include "jornada/frmfiltroajustetempodirecao.h"

#include "comum/sdebug.h"

frmFiltroAjusteTempoDirecao::frmFiltroAjusteTempoDirecao(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

#include "moc_frmfiltroajustetempodirecao.cpp"
