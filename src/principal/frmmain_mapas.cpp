// Family: further map windows beside the dock's map.

#include "areas/frmcadarea.h"
#include "areas/frmcadareaqzt.h"
#include "comum/sdebug.h"
#include "mapa/smapa.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmlocalizarendereco.h"
#include "principal/frmmain.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"

// What a map's own registers ask of the map they belong to.
void frmMain::ligarCadastrosMapa(sMapa *mapa)
{
    auto *cadRota = mapa->findChild<frmCadRota *>();
    auto *cadArea = mapa->findChild<frmCadArea *>();
    auto *cadPonto = mapa->findChild<frmCadPontoReferencia *>();
    auto *cadAreaQzt = mapa->findChild<frmCadAreaQzt *>();
    connect(cadRota, &frmCadRota::adicionarRota, mapa, &sMapa::adicionarRota);
    connect(cadRota, &frmCadRota::criarRotaPontos, mapa, &sMapa::criarRotaPontos);
    connect(cadRota, &frmCadRota::removerRota, mapa, &sMapa::removerRota);
    connect(cadArea, &frmCadArea::adicionarArea, mapa, &sMapa::adicionarArea);
    connect(cadArea, &frmCadArea::exibirArea, mapa, &sMapa::exibirArea);
    connect(cadArea, &frmCadArea::removerArea, mapa, &sMapa::removerArea);
    connect(cadPonto, &frmCadPontoReferencia::adicionarPontoReferencia, mapa,
            qOverload<>(&sMapa::adicionarPontoReferencia));
    connect(cadPonto, &frmCadPontoReferencia::exibirPontoReferencia, mapa,
            &sMapa::exibirPontoReferencia);
    connect(cadPonto, &frmCadPontoReferencia::removerPontoReferencia, mapa,
            &sMapa::removerPontoReferencia);
    connect(cadPonto, &frmCadPontoReferencia::editar_ponto_referencia, mapa,
            &sMapa::editar_ponto_referencia);
    connect(cadAreaQzt, &frmCadAreaQzt::adicionarAreaQzt, mapa,
            qOverload<>(&sMapa::adicionarAreaQzt));
    connect(cadAreaQzt, &frmCadAreaQzt::exibirAreaQzt, mapa, &sMapa::exibirAreaQzt);
    connect(cadAreaQzt, &frmCadAreaQzt::removerAreaQzt, mapa, &sMapa::removerAreaQzt);
    connect(cadAreaQzt, &frmCadAreaQzt::editarAreaQzt, mapa, &sMapa::editarAreaQzt);
}

// A further window is wired for what is done inside it: its map's and registers' requests
// and their answers, but not the live positions, the grid's links or the position report.
// The map's own list requests reach the server too, so that it works as the dock's does.
void frmMain::ligarJanelaMapa(sMapa *mapa)
{
    ligacoes::pedidos(mapa, m_tcpClientPrincipal);
    connect(m_comandos, &comandos::getAreaMinimaOk, mapa, &sMapa::getAreaMinimaOk);
    connect(m_comandos, &comandos::getPontosRotaOk, mapa, &sMapa::getPontosRotaOk);
    connect(m_comandos, &comandos::getPontosAreaOk, mapa, &sMapa::getPontosAreaOk);
    connect(m_comandos, &comandos::reportOk, mapa, &sMapa::reportOk);
    connect(m_comandos, &comandos::getMapaImagemOk, mapa, &sMapa::getMapaImagemOk);
    ligacoes::salvamentos(m_comandos, mapa);
    connect(mapa, &sMapa::report, this, &frmMain::report);

    ligarCadastrosMapa(mapa);
    auto *cadRota = mapa->findChild<frmCadRota *>();
    ligacoes::pedidos(cadRota, m_tcpClientPrincipal);
    ligacoes::respostas(m_comandos, cadRota);
    auto *cadArea = mapa->findChild<frmCadArea *>();
    ligacoes::pedidos(cadArea, m_tcpClientPrincipal);
    ligacoes::respostas(m_comandos, cadArea);
    auto *cadPonto = mapa->findChild<frmCadPontoReferencia *>();
    ligacoes::pedidos(cadPonto, m_tcpClientPrincipal);
    ligacoes::respostas(m_comandos, cadPonto);
    auto *cadAreaQzt = mapa->findChild<frmCadAreaQzt *>();
    ligacoes::pedidos(cadAreaQzt, m_tcpClientPrincipal);
    ligacoes::respostas(m_comandos, cadAreaQzt);
    auto *localizar = mapa->findChild<frmLocalizarEndereco *>();
    connect(localizar, &frmLocalizarEndereco::report, this, &frmMain::report);
    ligacoes::respostas(m_comandos, localizar);
}

void frmMain::novaJanelaMapa()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Windows the operator closed are only hidden; they go when the next one opens.
    for (int i = 0; i < m_janelasMapa.size();) {
        QMainWindow *janela = m_janelasMapa.at(i);
        if (janela && !janela->isVisible()) {
            m_janelasMapa.removeAt(i);
            delete janela;
        } else {
            ++i;
        }
    }
    auto *janela = new QMainWindow;
    janela->setObjectName(QStringLiteral("janelaMapa"));
    janela->setWindowTitle(tr("Mapa"));
    auto *mapa = new sMapa(janela, m_conf);
    janela->setCentralWidget(mapa);
    m_janelasMapa.append(janela);
    janela->show();
    ligarJanelaMapa(mapa);
    mapa->configServMapa();
    mapa->setEnabled(true);
    mapa->getMapaImagem();
}
