#include "pontos/frmcadgrupo.h"

#include "comum/sdebug.h"

frmCadGrupo::frmCadGrupo(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadGrupo::getPontosGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupo::getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupo::inserirGrupoOk(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupo::embarcarGrupoPontosMultiOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupo::desembarcarGrupoPontosMultiOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupo::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadGrupo::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadgrupo.cpp"
