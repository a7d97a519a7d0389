#include "mapa/smapa.h"

#include "areas/frmareaqzt.h"
#include "areas/frmcadarea.h"
#include "areas/frmcadareaqzt.h"
#include "comum/sdebug.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmlocalizarendereco.h"
#include "pontos/frmpontoreferencia.h"

#include <QAction>

sMapa::sMapa(QWidget *parent, cliConf *conf)
    : QWidget(parent)
    , m_acaoVisPontosReferencia(new QAction(this))
    , m_acaoVisBotDirecao(new QAction(this))
    , m_acaoVisStatusBar(new QAction(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // Each map keeps registers of its own, children of the map.
    new frmCadRota(this, conf);
    new frmCadArea(this, conf);
    new frmCadPontoReferencia(this, conf);
    new frmPontoReferencia(this, conf);
    new frmLocalizarEndereco(this, conf);
    new frmCadAreaQzt(this, conf);
    new frmAreaQzt(this, conf);
    m_acaoVisPontosReferencia->setCheckable(true);
    connect(m_acaoVisPontosReferencia, &QAction::toggled, this,
            &sMapa::actVisPontosReferencia_clicked);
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
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::getAreaMinimaOk(uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::getPontosRotaOk(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::getPontosAreaOk(uint16_t, uint32_t, QList<double>, QList<double>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::reportOk(uint16_t, tcpClient *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::getMapaImagemOk(uint16_t, QString, QString, QPixmap)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::ocultarArea()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::ocultarPontoReferencia()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::ocultarAreaQzt()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::insVeiculo_posicao(dadosVeiculo_posicao)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::removerVeiculo(uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::configServMapa()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::verMapa(double, double, bool)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::setVeiculoHidden(uint32_t, bool)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::adicionarRota()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::criarRotaPontos(QList<ponto>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::removerRota()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::adicionarArea()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::exibirArea(QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::removerArea(QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::adicionarPontoReferencia()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::exibirPontoReferencia(QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::removerPontoReferencia(QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::editar_ponto_referencia(dadosPontoReferencia &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::adicionarAreaQzt()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::exibirAreaQzt(QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::removerAreaQzt(QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::editarAreaQzt(dadosAreaQzt &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::actVisPontosReferencia_clicked(bool)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::actVisBotDirecao_clicked(bool)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::actVisStatusBar_clicked(bool)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void sMapa::getMapaImagem()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_smapa.cpp"
