/*
 * Adapts the standard alert-rule register to one device line. The constructor hands the base the
 * line's title, equipment type and mask, then ties the base's requests to this line's own signals,
 * so that listing, saving, deleting and linking rules all leave through them. For its new rows the
 * base asks back for two catalogues, which are catalogue groups cut down to fixed lists of codes.
 * The answer with the vehicle links goes straight on to the base's handler.
 */
#include "alertas/frmcadeventobramolixlight.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

namespace {

constexpr uint8_t TIPO_LINHA = 9;
// Entries meant for the first or the second equipment bit.
constexpr uint8_t MASCARA_LINHA = 3;

// The line's devices take only these codes.
const QSet<uint16_t> &codigosCondicao()
{
    static const QSet<uint16_t> codigos{221, 231, 232, 234, 240, 241,  247, 248, 250,
                                        251, 253, 254, 500, 502, 503,  510, 511, 516,
                                        517, 535, 537, 651, 654, 1000, 1001};
    return codigos;
}

const QSet<uint16_t> &codigosAcao()
{
    static const QSet<uint16_t> codigos{231, 232, 234, 240, 241, 247, 248, 250, 251,
                                        253, 254, 513, 514, 515, 517, 528, 529, 535};
    return codigos;
}

} // namespace

frmCadEventoBramolixLight::frmCadEventoBramolixLight(QWidget *parent, cliConf *conf)
    : frmCadEvento(parent, conf, [] {
        Linha linha;
        linha.titulo = tr("Cadastro de Alertas Bramolix Light");
        linha.tpEquipamento = TIPO_LINHA;
        // The mask 3 has bits 1 and 2 set, so an entry marked 1, 2 or 3 shares a bit with it,
        // while one marked only 4 does not.
        linha.mascara = MASCARA_LINHA;
        linha.minimosAcao = false;
        linha.manterVinculosForaDaLinha = true;
        return linha;
    }())
{
    // Bound in the constructor body, when the base and its callback fields already exist. The
    // callbacks keep this object as both sender and requester.
    enviarPor<frmCadEventoBramolixLight>(
        this, {&frmCadEventoBramolixLight::getEventosEntidadeBramolixLight,
               &frmCadEventoBramolixLight::getAssociacaoEventoVeiculoBramolixLight,
               &frmCadEventoBramolixLight::inserirEventoBramolixLight,
               &frmCadEventoBramolixLight::atualizarEventoBramolixLight,
               &frmCadEventoBramolixLight::excluirEventoBramolixLight,
               &frmCadEventoBramolixLight::associarEventoVeiculosBramolixLight});
    VELTO_LOG(SDebug::Metodos, "frmCadEventoBramolixLight()\n");
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoBramolixLight::catalogoCondicao()
{
    return entradasComCodigos({'E', 'S', 'O', '<', 'c', 'r', 'M'}, codigosCondicao());
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoBramolixLight::catalogoAcao()
{
    // The fixed items go in front, so they lead the list whatever the catalogue holds.
    return acoesFixasProduto() + entradasComCodigos({'E', 'S', 'O', 'A'}, codigosAcao());
}

// --- requests of the line

void frmCadEventoBramolixLight::pedirCarga()
{
    VELTO_LOG(SDebug::Metodos, "frmCadEventoBramolixLight()\n");
    // Opening asks for nothing beyond what a reload does.
    pedirRecarga();
}

void frmCadEventoBramolixLight::getAssociacaoEventoVeiculoBramolixLightOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getAssociacaoEventoVeiculoBramolixLightOk( )\n");
    getAssociacaoEventoVeiculoOk(ticket);
}

#include "moc_frmcadeventobramolixlight.cpp"
