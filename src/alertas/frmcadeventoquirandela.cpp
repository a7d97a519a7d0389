/*
 * Sets up the shared alert register for a further device line, again by a Linha passed to the base
 * and a set of signals through which requests leave. The base asks the overrides for the condition
 * and action entries; the load request and the association reply only add a log line before the
 * base's methods take over.
 */
#include "alertas/frmcadeventoquirandela.h"

#include "alertas/codigoscatalogo.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"

namespace {

using namespace codigoCatalogo;

constexpr uint8_t TIPO_LINHA = 8;
constexpr uint8_t MASCARA_LINHA = 4;
constexpr uint8_t GRUPO_ACAO = 'A';
constexpr uint16_t CODIGO_500 = 500;

} // namespace

frmCadEventoQuirandela::frmCadEventoQuirandela(QWidget *parent, cliConf *conf)
    : frmCadEvento(parent, conf, [] {
        Linha linha;
        linha.titulo = tr("Cadastro de Alertas Quirandela");
        linha.tpEquipamento = TIPO_LINHA;
        linha.mascara = MASCARA_LINHA;
        linha.minimosAcao = false;
        linha.manterVinculosForaDaLinha = true;
        return linha;
    }())
{
    // Keep the order of load, links, insert, update, delete and associate: the list is positional,
    // and the two load signals could be exchanged without a compile error.
    enviarPor<frmCadEventoQuirandela>(
        this, {&frmCadEventoQuirandela::getEventosEntidadeQuirandela,
               &frmCadEventoQuirandela::getAssociacaoEventoVeiculoQuirandela,
               &frmCadEventoQuirandela::inserirEventoQuirandela,
               &frmCadEventoQuirandela::atualizarEventoQuirandela,
               &frmCadEventoQuirandela::excluirEventoQuirandela,
               &frmCadEventoQuirandela::associarEventoVeiculosQuirandela});
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoQuirandela::catalogoCondicao()
{
    // Code 500 is passed here beside the reserved one; the action list below does not name it.
    return entradasComPontosEAreas({'O', '<', 'I', 'c'}, {CODIGO_RESERVADO, CODIGO_500});
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoQuirandela::catalogoAcao()
{
    // "Nenhuma" leads the list with the value "-1", and the catalogue entries are appended after
    // it.
    QList<ItemCatalogo> itens{{tr("Nenhuma"), QStringLiteral("-1")}};
    itens += entradasCatalogo(GRUPO_ACAO, {CODIGO_ACAO_517, CODIGO_RESERVADO});
    return itens;
}

// --- requests of the line

void frmCadEventoQuirandela::pedirCarga()
{
    VELTO_LOG(SDebug::Metodos, "frmCadEventoQuirandela()\n");
    pedirRecarga();
}

void frmCadEventoQuirandela::getAssociacaoEventoVeiculoQuirandelaOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getAssociacaoEventoVeiculoQuirandelaOk( )\n");
    getAssociacaoEventoVeiculoOk(ticket);
}

#include "moc_frmcadeventoquirandela.cpp"
