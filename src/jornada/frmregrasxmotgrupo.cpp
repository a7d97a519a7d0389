#include "jornada/frmregrasxmotgrupo.h"

#include "comum/sdebug.h"

frmRegrasXMotGrupo::frmRegrasXMotGrupo(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmRegrasXMotGrupo::exibir()
{
    show();
}

void frmRegrasXMotGrupo::getRegrasTDOk(uint16_t, const QList<stTempoDirecaoRegra> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRegrasXMotGrupo::carregarGrupoRegra1Ok(uint16_t, const QList<QStringList> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRegrasXMotGrupo::carregarGrupoRegra2Ok(uint16_t, const QList<QStringList> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRegrasXMotGrupo::insertGrupoRegraOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmregrasxmotgrupo.cpp"
