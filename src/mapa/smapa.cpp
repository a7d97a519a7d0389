#include "mapa/smapa.h"

#include "areas/frmareaqzt.h"
#include "areas/frmcadarea.h"
#include "areas/frmcadareaqzt.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmlocalizarendereco.h"
#include "pontos/frmpontoreferencia.h"
#include "comum/sdebug.h"

#include <QAction>

sMapa::sMapa(QWidget *parent, cliConf *conf)
    : QWidget(parent)
    , m_acaoVisPontosReferencia(new QAction(this))
    , m_acaoVisBotDirecao(new QAction(this))
    , m_acaoVisStatusBar(new QAction(this))
{
    VELTO_LOG("sMapa::sMapa", SDebug::Metodos, "> Criando objeto\n");
    // Each map keeps registers of its own, children of the map.
    new frmCadRota(this, conf);
    new frmCadArea(this, conf);
    new frmCadPontoReferencia(this, conf);
    new frmPontoReferencia(this, conf);
    new frmLocalizarEndereco(this, conf);
    new frmCadAreaQzt(this, conf);
    new frmAreaQzt(this, conf);
    m_acaoVisPontosReferencia->setCheckable(true);
    connect(m_acaoVisPontosReferencia, &QAction::toggled, this, &sMapa::actVisPontosReferencia_clicked);
    m_acaoVisBotDirecao->setObjectName(QStringLiteral("actVisBotDirecao"));
    m_acaoVisBotDirecao->setCheckable(true);
    m_acaoVisBotDirecao->setChecked(true);
    connect(m_acaoVisBotDirecao, &QAction::toggled, this, &sMapa::actVisBotDirecao_clicked);
    m_acaoVisStatusBar->setObjectName(QStringLiteral("actVisStatusBar"));
    m_acaoVisStatusBar->setCheckable(true);
    m_acaoVisStatusBar->setChecked(true);
    connect(m_acaoVisStatusBar, &QAction::toggled, this, &sMapa::actVisStatusBar_clicked);
}

void sMapa::carregarRelatorioPosicoes()
{
    VELTO_LOG("sMapa::carregarRelatorioPosicoes", SDebug::Metodos, ">\n");
}

void sMapa::getAreaMinimaOk(uint32_t)
{
    VELTO_LOG("sMapa::getAreaMinimaOk", SDebug::Metodos, ">\n");
}

void sMapa::getPontosRotaOk(uint16_t, uint32_t)
{
    VELTO_LOG("sMapa::getPontosRotaOk", SDebug::Metodos, ">\n");
}

void sMapa::getPontosAreaOk(uint16_t, uint32_t, QList<double>, QList<double>)
{
    VELTO_LOG("sMapa::getPontosAreaOk", SDebug::Metodos, ">\n");
}

void sMapa::reportOk(uint16_t, tcpClient *)
{
    VELTO_LOG("sMapa::reportOk", SDebug::Metodos, ">\n");
}

void sMapa::getMapaImagemOk(uint16_t, QString, QString, QPixmap)
{
    VELTO_LOG("sMapa::getMapaImagemOk", SDebug::Metodos, ">\n");
}

void sMapa::ocultarArea()
{
    VELTO_LOG("sMapa::ocultarArea", SDebug::Metodos, ">\n");
}

void sMapa::ocultarPontoReferencia()
{
    VELTO_LOG("sMapa::ocultarPontoReferencia", SDebug::Metodos, ">\n");
}

void sMapa::ocultarAreaQzt()
{
    VELTO_LOG("sMapa::ocultarAreaQzt", SDebug::Metodos, ">\n");
}

void sMapa::insVeiculo_posicao(dadosVeiculo_posicao)
{
    VELTO_LOG("sMapa::insVeiculo_posicao", SDebug::Metodos, ">\n");
}

void sMapa::removerVeiculo(uint32_t)
{
    VELTO_LOG("sMapa::removerVeiculo", SDebug::Metodos, ">\n");
}

void sMapa::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &)
{
    VELTO_LOG("sMapa::insVeiculo_posicao_carga_inicial", SDebug::Metodos, ">\n");
}

void sMapa::configServMapa()
{
    VELTO_LOG("sMapa::configServMapa", SDebug::Metodos, ">\n");
}

void sMapa::verMapa(double, double, bool)
{
    VELTO_LOG("sMapa::verMapa", SDebug::Metodos, ">\n");
}

void sMapa::setVeiculoHidden(uint32_t, bool)
{
    VELTO_LOG("sMapa::setVeiculoHidden", SDebug::Metodos, ">\n");
}

void sMapa::adicionarRota()
{
    VELTO_LOG("sMapa::adicionarRota", SDebug::Metodos, ">\n");
}

void sMapa::criarRotaPontos(QList<ponto>)
{
    VELTO_LOG("sMapa::criarRotaPontos", SDebug::Metodos, ">\n");
}

void sMapa::removerRota()
{
    VELTO_LOG("sMapa::removerRota", SDebug::Metodos, ">\n");
}

void sMapa::adicionarArea()
{
    VELTO_LOG("sMapa::adicionarArea", SDebug::Metodos, ">\n");
}

void sMapa::exibirArea(QList<uint32_t>)
{
    VELTO_LOG("sMapa::exibirArea", SDebug::Metodos, ">\n");
}

void sMapa::removerArea(QList<uint32_t>)
{
    VELTO_LOG("sMapa::removerArea", SDebug::Metodos, ">\n");
}

void sMapa::adicionarPontoReferencia()
{
    VELTO_LOG("sMapa::adicionarPontoReferencia", SDebug::Metodos, ">\n");
}

void sMapa::exibirPontoReferencia(QList<uint32_t>)
{
    VELTO_LOG("sMapa::exibirPontoReferencia", SDebug::Metodos, ">\n");
}

void sMapa::removerPontoReferencia(QList<uint32_t>)
{
    VELTO_LOG("sMapa::removerPontoReferencia", SDebug::Metodos, ">\n");
}

void sMapa::editar_ponto_referencia(dadosPontoReferencia &)
{
    VELTO_LOG("sMapa::editar_ponto_referencia", SDebug::Metodos, ">\n");
}

void sMapa::adicionarAreaQzt()
{
    VELTO_LOG("sMapa::adicionarAreaQzt", SDebug::Metodos, ">\n");
}

void sMapa::exibirAreaQzt(QList<uint32_t>)
{
    VELTO_LOG("sMapa::exibirAreaQzt", SDebug::Metodos, ">\n");
}

void sMapa::removerAreaQzt(QList<uint32_t>)
{
    VELTO_LOG("sMapa::removerAreaQzt", SDebug::Metodos, ">\n");
}

void sMapa::editarAreaQzt(dadosAreaQzt &)
{
    VELTO_LOG("sMapa::editarAreaQzt", SDebug::Metodos, ">\n");
}

void sMapa::actVisPontosReferencia_clicked(bool)
{
    VELTO_LOG("sMapa::actVisPontosReferencia_clicked", SDebug::Metodos, ">\n");
}

void sMapa::actVisBotDirecao_clicked(bool)
{
    VELTO_LOG("sMapa::actVisBotDirecao_clicked", SDebug::Metodos, ">\n");
}

void sMapa::actVisStatusBar_clicked(bool)
{
    VELTO_LOG("sMapa::actVisStatusBar_clicked", SDebug::Metodos, ">\n");
}

void sMapa::limpar()
{
    VELTO_LOG("sMapa::limpar", SDebug::Metodos, ">\n");
}

void sMapa::getMapaImagem()
{
    VELTO_LOG("sMapa::getMapaImagem", SDebug::Metodos, ">\n");
}

#include "moc_smapa.cpp"
