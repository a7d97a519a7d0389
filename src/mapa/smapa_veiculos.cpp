// Map window: the vehicles drawn at their last positions.
#include "comum/satelite.h"
#include "comum/sdebug.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/iconesveiculo.h"
#include "mapa/smapa.h"
#include "sessao/cliconf.h"
#include "sessao/loginprofiler.h"
#include "widgets/quadropintura.h"

#include <QAction>
#include <QElapsedTimer>

#include <utility>

QString sMapa::textoVeiculo(const resumoPosicaoVeiculo &veip, const dadosVeiculo &veiculo,
                            const QString &dataConvertida)
{
    const bool textoLivre = veip.satelite == Satelite::TextoLivre;
    const QString traco = QStringLiteral("- -");
    QStringList linhas;
    linhas << veiculo.getPlaca();
    linhas << veiculo.getModeloMarca() + QLatin1Char(' ') + veiculo.getCor() + QStringLiteral(" - ")
                  + veiculo.getDescricao() + QStringLiteral(" - ") + veiculo.getNota1();
    linhas << (textoLivre ? traco
                          : (veiculo.getOperacao() ? tr("Em operação") : tr("Fora de operação")));
    linhas << (veiculo.getSatelital() ? tr("Hí\u00AD"
                                           "brido")
                                      : QString());
    linhas << dataConvertida;
    linhas << veip.estado + QLatin1Char(' ') + veip.municipio + QLatin1Char(' ') + veip.bairro
                  + QStringLiteral(" - ") + veip.rua + QStringLiteral(", ")
                  + QString::number(veip.numero);
    linhas << (textoLivre ? traco : tr("%1 km/h").arg(veip.velocidade));
    linhas << (textoLivre ? traco : (veip.memoria ? tr("Posição de memória") : QString()));
    if (textoLivre)
        linhas << tr("Posição satelital - TEXTOLIVRE");
    else
        linhas << (veip.satelite != 0 ? tr("Posição satelital") : QString());
    linhas << (textoLivre ? traco : (veip.ignicao ? tr("Ligado") : tr("Desligado")));
    linhas << (textoLivre ? traco : (veip.bloqueio ? tr("Bloqueado") : tr("Desbloqueado")));
    return linhas.join(QLatin1Char('\n'));
}

void sMapa::insVeiculo_posicao(dadosVeiculo_posicao veip)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const uint32_t veioid = veip.getVeioid();
    graphicsImagemVeiculo *item = m_indiceVeiculos.value(veioid);
    if (item && item->m_veioid != veioid) {
        item = nullptr;
        for (graphicsImagemVeiculo *candidato : qAsConst(m_veiculos)) {
            if (candidato->m_veioid == veioid) {
                item = candidato;
                m_indiceVeiculos.insert(veioid, item);
                break;
            }
        }
    }
    const uint8_t cor = m_conf->getCorIconeVeiculo(veioid);
    const bool novo = !item;
    if (item && item->m_corIcone != cor) {
        item->setPixmap(pixmapVeiculo(cor));
        item->m_corIcone = cor;
    } else if (!item) {
        item = new graphicsImagemVeiculo(pixmapVeiculo(cor));
        item->m_veioid = veioid;
        item->m_corIcone = cor;
        m_veiculos.append(item);
        m_indiceVeiculos.insert(veioid, item);
    }
    item->setLatitude(veip.getLatitude());
    item->setLongitude(veip.getLongitude());
    // On a map showing, a live position moves its icon with the frame: the moves of a frame
    // cost the scene one walk of its cells and the view one paint. A new icon, the login's
    // load and a map out of sight place at once.
    if (novo || m_carregando || !m_view->isVisible()) {
        m_cena->moverVeiculo(item, pixelNaVista(veip.getLatitude(), veip.getLongitude()));
    } else {
        m_movidos.insert(veioid);
        m_quadro->marcar();
    }
    item->m_posicao = resumir(veip);
    item->m_textoPendente = true;
    // A new icon joins the scene where it stands: placed while in the scene, it would be
    // moved there, with the scene told of the old place and the new.
    if (novo)
        ocultarVeiculo(item, filtroOculta(veioid));
    if (item->isOculto())
        return;
    if (acaoMarcada(VisVeiculos)) {
        if (!item->scene())
            m_cena->incluirVeiculo(item);
        if (!item->isVisible())
            item->show();
    } else if (item->isVisible()) {
        item->hide();
    }
}

resumoPosicaoVeiculo sMapa::resumir(const dadosVeiculo_posicao &posicao)
{
    resumoPosicaoVeiculo resumo(posicao);
    resumo.estado = m_textosLugar.estado.compartilhar(resumo.estado);
    resumo.municipio = m_textosLugar.municipio.compartilhar(resumo.municipio);
    resumo.bairro = m_textosLugar.bairro.compartilhar(resumo.bairro);
    resumo.rua = m_textosLugar.rua.compartilhar(resumo.rua);
    return resumo;
}

void sMapa::moverVeiculosDoQuadro()
{
    for (const uint32_t veioid : qAsConst(m_movidos))
        if (graphicsImagemVeiculo *item = m_indiceVeiculos.value(veioid))
            m_cena->moverVeiculo(item, pixelNaVista(item->getLatitude(), item->getLongitude()));
    m_movidos.clear();
    if (!m_pinturasRetidas)
        return;
    // A frame that passed with no load of the login's positions: the load ended.
    if (std::exchange(m_cargaNoQuadro, false)) {
        m_quadro->marcar();
        return;
    }
    liberarPinturas();
}

void sMapa::terminarCargaInicial()
{
    if (m_pinturasRetidas)
        liberarPinturas();
}

void sMapa::liberarPinturas()
{
    m_pinturasRetidas = false;
    m_cargaNoQuadro = false;
    m_view->viewport()->setUpdatesEnabled(true);
}

QString sMapa::textoDoVeiculo(graphicsImagemVeiculo *item)
{
    if (item->m_textoPendente) {
        const resumoPosicaoVeiculo &veip = item->m_posicao;
        item->setNome(textoVeiculo(
            veip, m_conf->getVeiculo(item->m_veioid),
            m_conf->converterDataHoraDoServidor(veip.data, QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        item->m_textoPendente = false;
    }
    return item->getNome();
}

void sMapa::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &veipl)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QElapsedTimer relogio;
    relogio.start();
    // The login's positions come in hundreds of chunks, and each painted the icons of the
    // chunks so far (at 40,000 vehicles, most of the map's time until its icons show): the view
    // paints once, with the first frame that passes without a chunk, as the grid paints once at
    // the chain's end.
    if (m_view->isVisible() && !std::exchange(m_pinturasRetidas, true))
        m_view->viewport()->setUpdatesEnabled(false);
    m_cargaNoQuadro = m_pinturasRetidas;
    if (m_pinturasRetidas)
        m_quadro->marcar();
    m_carregando = true;
    // The login's positions come in many chunks: the index grows once, to the fleet.
    const int esperados
        = qMax(int(m_conf->getQuantidadeVeiculos()), m_veiculos.size() + veipl.size());
    m_indiceVeiculos.reserve(esperados);
    m_veiculos.reserve(esperados);
    for (const dadosVeiculo_posicao &veip : qAsConst(veipl))
        insVeiculo_posicao(veip);
    m_carregando = false;
    avancarCena();
    LoginProfiler::instancia().registrar(
        QStringLiteral("smapa.insVeiculo_posicao_carga_inicial.done"),
        QStringLiteral("duration_ms=%1").arg(relogio.elapsed()), veipl.size(), -1);
}

void sMapa::removerVeiculo(uint32_t veioid)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    for (int i = 0; i < m_veiculos.size(); ++i) {
        if (m_veiculos.at(i)->m_veioid != veioid)
            continue;
        m_indiceVeiculos.remove(veioid);
        delete m_veiculos.takeAt(i);
        m_cena->descartarCelulasVazias();
        avancarCena();
        return;
    }
}

void sMapa::setVeiculoHidden(uint32_t veioid, bool hide)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (veioid != 0) {
        // The grid's filter tells this at each position of a filtered vehicle: one icon, found
        // by the index, and nothing of the fleet's (no scene item advances).
        graphicsImagemVeiculo *item = veiculo(veioid);
        if (item && item->m_veioid == veioid)
            ocultarVeiculo(item, hide);
        return;
    }
    for (graphicsImagemVeiculo *item : qAsConst(m_veiculos))
        ocultarVeiculo(item, hide);
    avancarCena();
}

void sMapa::setFiltroVeiculos(FiltroVeiculos filtro)
{
    m_filtroVeiculos = std::move(filtro);
    refiltrarVeiculos();
}

void sMapa::refiltrarVeiculos()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    for (graphicsImagemVeiculo *item : qAsConst(m_veiculos))
        ocultarVeiculo(item, filtroOculta(item->m_veioid));
    avancarCena();
}

bool sMapa::filtroOculta(uint32_t veioid) const
{
    return m_filtroVeiculos && !m_filtroVeiculos(veioid);
}

// A vehicle the filters hide stays out of sight whatever the show-vehicles switch says; one
// they let through shows as the switch says.
void sMapa::ocultarVeiculo(graphicsImagemVeiculo *item, bool oculto)
{
    item->setOculto(oculto);
    const bool visivel = !oculto && acaoMarcada(VisVeiculos);
    if (visivel && !item->scene())
        m_cena->incluirVeiculo(item);
    if (item->isVisible() != visivel)
        item->setVisible(visivel);
}
