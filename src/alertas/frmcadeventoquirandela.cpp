#include "alertas/frmcadeventoquirandela.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

namespace {

constexpr uint8_t TIPO_LINHA = 8;
constexpr uint8_t MASCARA_LINHA = 4;
constexpr uint8_t GRUPO_ACAO = 'A';
constexpr uint16_t CODIGO_RESERVADO = 219;
constexpr uint16_t CODIGO_ACAO_517 = 517;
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
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoQuirandela::catalogoCondicao()
{
    // The points' list begins with its header row.
    return entradasComPontosEAreas({'O', '<', 'I', 'c'}, {CODIGO_RESERVADO, CODIGO_500},
                                   conf->getPontosReferenciaEmb().size() > 1);
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoQuirandela::catalogoAcao()
{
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

void frmCadEventoQuirandela::pedirRecarga()
{
    emit getEventosEntidadeQuirandela(this);
    emit getAssociacaoEventoVeiculoQuirandela(this);
}

void frmCadEventoQuirandela::pedirInsercao(const QString &condicoes, const QString &acoes)
{
    emit inserirEventoQuirandela(this, condicoes, acoes);
}

void frmCadEventoQuirandela::pedirAtualizacao(uint32_t eveoid, const QString &condicoes,
                                              const QString &acoes)
{
    emit atualizarEventoQuirandela(this, eveoid, condicoes, acoes);
}

void frmCadEventoQuirandela::pedirExclusao(uint32_t eveoid)
{
    emit excluirEventoQuirandela(this, eveoid);
}

void frmCadEventoQuirandela::pedirAssociacao(uint32_t eveoid, const QList<uint32_t> &veiculos)
{
    VELTO_LOG(SDebug::Metodos, "associarEvento_veiculos()\n");
    emit associarEventoVeiculosQuirandela(this, eveoid, veiculos);
}

void frmCadEventoQuirandela::getAssociacaoEventoVeiculoQuirandelaOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getAssociacaoEventoVeiculoQuirandelaOk( )\n");
    getAssociacaoEventoVeiculoOk(ticket);
}

#include "moc_frmcadeventoquirandela.cpp"
