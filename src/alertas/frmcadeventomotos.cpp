#include "alertas/frmcadeventomotos.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

namespace {

constexpr uint8_t TIPO_LINHA = 7;
constexpr uint8_t MASCARA_LINHA = 4;
constexpr uint8_t GRUPO_ACAO = 'A';
constexpr uint16_t CODIGO_RESERVADO = 219;
constexpr uint16_t CODIGO_ACAO_517 = 517;

} // namespace

frmCadEventoMotos::frmCadEventoMotos(QWidget *parent, cliConf *conf)
    : frmCadEvento(parent, conf, [] {
        Linha linha;
        linha.titulo = tr("Cadastro de Alertas Motos");
        linha.tpEquipamento = TIPO_LINHA;
        linha.mascara = MASCARA_LINHA;
        linha.minimosAcao = false;
        linha.manterVinculosForaDaLinha = true;
        return linha;
    }())
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoMotos::catalogoCondicao()
{
    return entradasComPontosEAreas({'O', '<', 'I', 'c'}, {CODIGO_RESERVADO},
                                   conf->existePontosReferenciaEmb());
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoMotos::catalogoAcao()
{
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

void frmCadEventoMotos::pedirRecarga()
{
    emit getEventosEntidadeMotos(this);
    emit getAssociacaoEventoVeiculoMotos(this);
}

void frmCadEventoMotos::pedirInsercao(const QString &condicoes, const QString &acoes)
{
    emit inserirEventoMotos(this, condicoes, acoes);
}

void frmCadEventoMotos::pedirAtualizacao(uint32_t eveoid, const QString &condicoes,
                                         const QString &acoes)
{
    emit atualizarEventoMotos(this, eveoid, condicoes, acoes);
}

void frmCadEventoMotos::pedirExclusao(uint32_t eveoid)
{
    emit excluirEventoMotos(this, eveoid);
}

void frmCadEventoMotos::pedirAssociacao(uint32_t eveoid, const QList<uint32_t> &veiculos)
{
    VELTO_LOG(SDebug::Metodos, "associarEvento_veiculos()\n");
    emit associarEventoVeiculosMotos(this, eveoid, veiculos);
}

void frmCadEventoMotos::getAssociacaoEventoVeiculoMotosOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getAssociacaoEventoVeiculoMotosOk( )\n");
    getAssociacaoEventoVeiculoOk(ticket);
}

#include "moc_frmcadeventomotos.cpp"
