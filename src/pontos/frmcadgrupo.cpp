#include "pontos/frmcadgrupo.h"

#include "comum/sdebug.h"

frmCadGrupo::frmCadGrupo(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadGrupo::frmCadGrupo", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadGrupo::getPontosGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList)
{
    VELTO_LOG("frmCadGrupo::getPontosGrupoOk", SDebug::Metodos, ">\n");
}

void frmCadGrupo::getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>)
{
    VELTO_LOG("frmCadGrupo::getGrupoOk", SDebug::Metodos, ">\n");
}

void frmCadGrupo::inserirGrupoOk(uint16_t, uint32_t)
{
    VELTO_LOG("frmCadGrupo::inserirGrupoOk", SDebug::Metodos, ">\n");
}

void frmCadGrupo::embarcarGrupoPontosMultiOk(uint16_t, QString)
{
    VELTO_LOG("frmCadGrupo::embarcarGrupoPontosMultiOk", SDebug::Metodos, ">\n");
}

void frmCadGrupo::desembarcarGrupoPontosMultiOk(uint16_t, QString)
{
    VELTO_LOG("frmCadGrupo::desembarcarGrupoPontosMultiOk", SDebug::Metodos, ">\n");
}

void frmCadGrupo::show()
{
    VELTO_LOG("frmCadGrupo::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadGrupo::limpar()
{
    VELTO_LOG("frmCadGrupo::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadgrupo.cpp"
