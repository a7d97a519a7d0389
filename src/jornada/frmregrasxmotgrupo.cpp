#include "jornada/frmregrasxmotgrupo.h"

#include "comum/sdebug.h"

frmRegrasXMotGrupo::frmRegrasXMotGrupo(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmRegrasXMotGrupo::frmRegrasXMotGrupo", SDebug::Metodos, "> Criando objeto\n");
}

void frmRegrasXMotGrupo::exibir()
{
    show();
}

void frmRegrasXMotGrupo::getRegrasTDOk(uint16_t, QList<stTempoDirecaoRegra> *)
{
    VELTO_LOG("frmRegrasXMotGrupo::getRegrasTDOk", SDebug::Metodos, ">\n");
}

void frmRegrasXMotGrupo::carregarGrupoRegra1Ok(uint16_t, const QList<QStringList> &)
{
    VELTO_LOG("frmRegrasXMotGrupo::carregarGrupoRegra1Ok", SDebug::Metodos, ">\n");
}

void frmRegrasXMotGrupo::carregarGrupoRegra2Ok(uint16_t, const QList<QStringList> &)
{
    VELTO_LOG("frmRegrasXMotGrupo::carregarGrupoRegra2Ok", SDebug::Metodos, ">\n");
}

void frmRegrasXMotGrupo::insertGrupoRegraOk(uint16_t)
{
    VELTO_LOG("frmRegrasXMotGrupo::insertGrupoRegraOk", SDebug::Metodos, ">\n");
}

#include "moc_frmregrasxmotgrupo.cpp"
