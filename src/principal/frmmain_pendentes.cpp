#include "principal/frmmain.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "veiculo/frmveiculo.h"

// What the main window does at these points comes with the login flow, the docks,
// the pop-ups, the message panel, the reports and the terminal layouts; until then each only
// logs that it was reached.

void frmMain::getLayoutVLQRAtualOk(uint16_t, uint32_t, QString, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getLayoutAtualAvlOk(uint16_t, uint32_t, QString, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getLayoutAtualMacroKb70Ok(uint16_t, uint32_t, QString, QList<QStringList>, char,
                                        QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getMacroKb70AtualOk(dadosMacroKb70, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::abreLayoutEmbarcadoOk(QList<QStringList>, dadosVeiculo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getLayoutAcaoEmbarcadaAtualKRV410Ok(uint16_t, QList<QStringList>, char, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getLayoutPWX7Ok(uint16_t, QList<uint32_t>, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getDetalhesLayoutPWX7Ok(uint16_t, QStringList, QStringList, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getLayoutAtualPWX7Ok(uint32_t, QString, QList<uint32_t>, QList<uint32_t>, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}
