#include "alertas/frmcadeventodlx.h"

#include "alertas/codigoscatalogo.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QMessageBox>

namespace {

using namespace codigoCatalogo;

constexpr uint8_t TIPO_DLX = 4;
constexpr uint8_t GRUPOS_ACAO[] = {'E', 'S', 'A'};

} // namespace

frmCadEventoDlx::frmCadEventoDlx(QWidget *parent, cliConf *conf)
    : frmCadEvento(parent, conf, [] {
        Linha linha;
        linha.titulo = tr("Cadastro de Alertas DLX/PNQ-350");
        linha.tpEquipamento = TIPO_DLX;
        linha.mascara = TIPO_DLX;
        linha.minimosAcao = false;
        return linha;
    }())
{
    enviarPor<frmCadEventoDlx>(
        this,
        {&frmCadEventoDlx::getEventosEntidadeDlx, &frmCadEventoDlx::getAssociacaoEventoVeiculoDlx,
         &frmCadEventoDlx::inserirEventoDlx, &frmCadEventoDlx::atualizarEventoDlx,
         &frmCadEventoDlx::excluirEventoDlx, &frmCadEventoDlx::associarEventoVeiculosDlx});
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoDlx::catalogoCondicao()
{
    return entradasComPontosEAreas({'E', 'S', 'O', '<', 'I', 'c'}, {CODIGO_RESERVADO});
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoDlx::catalogoAcao()
{
    const QSet<uint16_t> excluidos{CODIGO_ACAO_517, CODIGO_RESERVADO};
    QList<ItemCatalogo> itens{{tr("Nenhuma"), QStringLiteral("-1")},
                              {tr("Todos os sensores"), QStringLiteral("0")}};
    for (const uint8_t grupo : GRUPOS_ACAO)
        itens += entradasCatalogo(grupo, excluidos);
    return itens;
}

// --- requests of the line

void frmCadEventoDlx::pedirCarga()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    pedirRecarga();
}

void frmCadEventoDlx::pedirAssociacao(uint32_t eveoid, const QList<uint32_t> &veiculos)
{
    VELTO_LOG(SDebug::Metodos, "associarEvento_veiculos()\n");
    // Marked before anything is sent: an answer that comes before the dialog runs must find
    // the wait to end, and then the dialog does not open at all.
    const bool novaEspera = m_espera.iniciar();
    frmCadEvento::pedirAssociacao(eveoid, veiculos);
    pedirRecarga();
    if (novaEspera)
        m_espera.abrir();
}

// --- row limits

bool frmCadEventoDlx::aceitarNovaCondicao()
{
    if (quantidadeCondicoes() < MAXIMO_LINHAS)
        return true;
    QMessageBox::information(this, windowTitle(), tr("Limite de 3 alertas atingido."));
    return false;
}

bool frmCadEventoDlx::aceitarNovaAcao()
{
    return quantidadeAcoes() < MAXIMO_LINHAS;
}

// A stored rule may carry more rows than the line takes: they are all shown, and the rule
// is saved only once the operator has brought it within the limits.
bool frmCadEventoDlx::aceitarSalvar()
{
    if (quantidadeCondicoes() > MAXIMO_LINHAS) {
        QMessageBox::critical(this, windowTitle(), tr("Quantidade de alertas superior a 3."));
        return false;
    }
    if (quantidadeAcoes() > MAXIMO_LINHAS) {
        QMessageBox::critical(this, windowTitle(), tr("Quantidade de ações superior a 3."));
        return false;
    }
    return true;
}

// --- answers and the wait dialog

void frmCadEventoDlx::getAssociacaoEventoVeiculoDlxOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getAssociacaoEventoVeiculoDlxOk( )\n");
    getAssociacaoEventoVeiculoOk(ticket);
    fecharJanelaAguardeDLX();
}

void frmCadEventoDlx::fecharJanelaAguardeDLX()
{
    VELTO_LOG(SDebug::Metodos, "fecharJanelaAguardeDLX()\n");
    m_espera.encerrar();
}

#include "moc_frmcadeventodlx.cpp"
