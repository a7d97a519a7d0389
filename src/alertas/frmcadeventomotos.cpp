/*
 * Fits the shared alert register to one device line: the constructor gives the base class a filled
 * Linha and then names this class's signals as the requests it sends. The catalogue overrides
 * supply the condition and action entries, while the load request and the association reply are
 * logged and passed on to the base's own methods.
 */
#include "alertas/frmcadeventomotos.h"

#include "alertas/codigoscatalogo.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"

namespace {

using namespace codigoCatalogo;

constexpr uint8_t TIPO_LINHA = 7;
constexpr uint8_t MASCARA_LINHA = 4;
constexpr uint8_t GRUPO_ACAO = 'A';

} // namespace

frmCadEventoMotos::frmCadEventoMotos(QWidget *parent, cliConf *conf)
    : frmCadEvento(parent, conf, [] {
        // This lambda runs before the base is constructed, so it captures nothing and calls only
        // the static tr().
        Linha linha;
        linha.titulo = tr("Cadastro de Alertas Motos");
        linha.tpEquipamento = TIPO_LINHA;
        linha.mascara = MASCARA_LINHA;
        linha.minimosAcao = false;
        linha.manterVinculosForaDaLinha = true;
        return linha;
    }())
{
    // The signals are told apart by position. The first two have the same signature, so swapping
    // them would still compile.
    enviarPor<frmCadEventoMotos>(this, {&frmCadEventoMotos::getEventosEntidadeMotos,
                                        &frmCadEventoMotos::getAssociacaoEventoVeiculoMotos,
                                        &frmCadEventoMotos::inserirEventoMotos,
                                        &frmCadEventoMotos::atualizarEventoMotos,
                                        &frmCadEventoMotos::excluirEventoMotos,
                                        &frmCadEventoMotos::associarEventoVeiculosMotos});
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoMotos::catalogoCondicao()
{
    return entradasComPontosEAreas({'O', '<', 'I', 'c'}, {CODIGO_RESERVADO});
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoMotos::catalogoAcao()
{
    // The "-1" entry comes first, ahead of the catalogue's own.
    QList<ItemCatalogo> itens{{tr("Nenhuma"), QStringLiteral("-1")}};
    itens += entradasCatalogo(GRUPO_ACAO, {CODIGO_ACAO_517, CODIGO_RESERVADO});
    return itens;
}

// --- requests of the line

void frmCadEventoMotos::pedirCarga()
{
    VELTO_LOG(SDebug::Metodos, "frmcadEventoMotos()\n");
    pedirRecarga();
}

void frmCadEventoMotos::getAssociacaoEventoVeiculoMotosOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getAssociacaoEventoVeiculoMotosOk( )\n");
    getAssociacaoEventoVeiculoOk(ticket);
}

#include "moc_frmcadeventomotos.cpp"
