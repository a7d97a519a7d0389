#include "rotograma/frmrotogramafalado.h"

#include "comum/gruporotograma.h"
#include "comum/sdebug.h"

frmRotogramaFalado::frmRotogramaFalado(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmRotogramaFalado::iuLayoutRotogramaOk(uint32_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::getAreasQztOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::getPontosReferenciaOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::comandoAceito(uint16_t, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::getAreaSetasOK(QList<areaSeta> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::getAreasOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::getAreaCircularOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::autenticacaoAreaSetasOk(uint16_t, uint32_t, QString, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::ackGetRotogramas(MapIntStr &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::ackGetMensagensRotogramas(MapIntStr &, MapIntStr &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::ackGetGruposRotograma(GruposRotograma &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::iuGrupoOk(grupoRotograma &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRotogramaFalado::updateDadosDeRotograma()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Until the editor loads its own layouts, its reload ends at once.
    GruposRotograma grupos;
    emit atualizaAreasGrupos(grupos);
}

void frmRotogramaFalado::exibir()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmrotogramafalado.cpp"
