// Map window: the tool bar, its actions and the zoom-level box.
#include "areas/frmcadarea.h"
#include "areas/frmcadareaqzt.h"
#include "comum/sdebug.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "widgets/stoolbar.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QIcon>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Reference points the login brings at most, shown in the tip of their visibility switch.
constexpr int LIMITE_PONTOS_REFERENCIA_LOGIN = 600;

// The argument is a bare file name inside the application's resources. QIcon reports no error for
// a missing file, so a misspelt name only shows as a button without its picture.
QIcon icone(const char *arquivo)
{
    return QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(arquivo));
}

} // namespace

// Has to run before criarToolBars, which places these actions, and ligarAcoes, which connects
// them; m_toolBar must already exist, as it owns the tool actions. The registration actions belong
// to the window instead. The initial marks are set while nothing is connected by ligarAcoes yet,
// so they run no handler.
void sMapa::criarActions()
{
    const auto cadastro
        = [this](const QString &texto, const char *arquivo, const QString &dica, const char *nome) {
              auto *acao = new QAction(icone(arquivo), texto, this);
              acao->setObjectName(QLatin1String(nome));
              // The tip is the text without its mnemonic, as the action gives it by default.
              acao->setStatusTip(dica);
              return acao;
          };
    const auto ferramenta = [this](const QString &texto, const char *arquivo, const char *nome) {
        auto *acao = new QAction(icone(arquivo), texto, m_toolBar);
        acao->setObjectName(QLatin1String(nome));
        acao->setToolTip(texto);
        return acao;
    };
    const auto alternavel = [&](Acao qual, const QString &texto, const char *arquivo,
                                const char *nome, bool marcada) {
        QAction *acao = ferramenta(texto, arquivo, nome);
        // A mark only counts on a checkable action, so this comes before setChecked.
        acao->setCheckable(true);
        acao->setChecked(marcada);
        // The m_acoes entry is how the rest of the window reaches a switch; actions without a
        // state are kept in members of their own.
        m_acoes[qual] = acao;
    };

    m_actCadPontoReferencia
        = cadastro(tr("&Cadastro de Pontos de referências"), "cadastro_ponto_referencia.png",
                   tr("Janela para cadastro de pontos de referências"), "actCadPontoReferencia");
    m_actCadArea = cadastro(tr("&Cadastro de Áreas"), "cadastro_area.png",
                            tr("Janela para cadastro de áreas"), "actCadArea");
    m_actCadRota = cadastro(tr("&Cadastro de Rotas"), "cadastro_rota.png",
                            tr("Janela para cadastro de rotas"), "actCadRota");
    m_actZoomIn = ferramenta(tr("Aproximar"), "zoom_in.png", "actZoomIn");
    m_actZoomOut = ferramenta(tr("Afastar"), "zoom_out.png", "actZoomOut");
    alternavel(ZoomSelecao, tr("Zoom por seleção"), "zoom_selecao.png", "actZoomSelecao", false);
    alternavel(DesenharPontoReferencia, tr("Desenhar ponto de referência"),
               "desenhar_ponto_referencia.png", "actDesenharPontoReferencia", false);
    alternavel(DesenharArea, tr("Desenhar área"), "desenhar_area.png", "actDesenharArea", false);
    alternavel(DesenharRota, tr("Desenhar Rota"), "desenhar_rota.png", "actDesenharRota", false);
    m_actCriarRotaPontos = ferramenta(tr("Criar rota com os pontos atuais"),
                                      "criar_rota_pontos_atuais.png", "actCriarRotaPontos");
    m_actInserirPontoRota
        = ferramenta(tr("Insere um novo ponto na rota"), "inserir_novo_ponto.png", "actInsPonto");
    m_actSalvar = ferramenta(tr("Salvar"), "salvar_mapa.png", "actSalvar");
    alternavel(Editar, tr("Modo de edição"), "editar_mapa.png", "actEditar", false);
    alternavel(Distancia, tr("Medir a distância"), "distancia.png", "actDistancia", false);
    // The only mouse mode that starts checked; actZoomSelecao_clicked also returns to it.
    alternavel(Centralizar, tr("Centralizar com um clique"), "centralizar.png", "actCentralizar",
               true);
    alternavel(VisVeiculos,
               tr("Visualizar veí\u00AD"
                  "culos"),
               "visualizar_veiculos.png", "actVisVeiculos", true);
    // The limit is only put into the tip, which reads "Limite de 600 pontos no login"; nothing is
    // counted here. Unlike the other visibility switches, this one starts off.
    alternavel(VisPontosReferencia,
               tr("Visualizar pontos de referência. Limite de %1 pontos no login")
                   .arg(LIMITE_PONTOS_REFERENCIA_LOGIN),
               "visualizar_pontos_referencia.png", "actVisPontosReferencia", false);
    alternavel(VisAreas,
               tr("Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa "
                  "através da tela de cadastro"),
               "visualizar_areas.png", "actVisAreas", true);
    // Checked but disabled: getPontosAreaOk enables it when an area is found, and since the mark
    // is already set, that first area is shown at once.
    m_acoes[VisAreas]->setEnabled(false);
    alternavel(VisBotDirecao, tr("Visualizar botões de direção"), "visualizar_botoes_direcao.png",
               "actVisBotDirecao", true);
    alternavel(VisStatusBar, tr("Visualizar barra de status"), "visualizar_barra_status.png",
               "actVisStatusBar", true);
    m_actCadAreaQzt = cadastro(tr("&Cadastro de Áreas QZT"), "cadastro_area_qzt.png",
                               tr("Janela para cadastro de áreas QZT"), "actCadAreaQzt");
    alternavel(DesenharAreaQzt, tr("Desenhar área QZT"), "desenhar_area_qzt.png",
               "actDesenharAreaQzt", false);
    alternavel(VisAreasQzt, tr("Visualizar áreas QZT"), "visualizar_areas_qzt.png",
               "actVisAreasQzt", true);
    alternavel(DragDrop, tr("Aplicar Drag and Drop no mapa"), "hand_open.png", "actDragDrop",
               false);
}

void sMapa::criarToolBars()
{
    VELTO_LOG(SDebug::Metodos, "criarToolBars()\n");
    // The order inside and between these groups is the order on the bar, with a separator after
    // each group. The lists copy the pointers, so the actions must have been created by now.
    const QList<QList<QAction *>> grupos = {
        {m_actCadPontoReferencia, m_actCadArea, m_actCadAreaQzt, m_actCadRota},
        {m_acoes[DesenharPontoReferencia], m_acoes[DesenharArea], m_acoes[DesenharAreaQzt],
         m_acoes[DesenharRota], m_actCriarRotaPontos, m_actInserirPontoRota},
        {m_actSalvar, m_acoes[Editar], m_acoes[Distancia], m_acoes[Centralizar], m_acoes[DragDrop]},
    };
    for (const QList<QAction *> &grupo : grupos) {
        m_toolBar->addActions(grupo);
        m_toolBar->addSeparator();
    }
    m_comboZoom = new QComboBox(m_toolBar);
    m_comboZoom->setObjectName(QStringLiteral("comboZoom"));
    m_comboZoom->setToolTip(tr("Ní\u00AD"
                               "vel de zoom"));
    // The position of an entry is its meaning: setZoom uses it as the index into ESCADA_ZOOM, so
    // "Rua" is level 0 and "Máximo" level 7. Inserting or reordering entries needs the same change
    // in that table.
    m_comboZoom->addItems({tr("Rua"), tr("Avenida"), tr("Bairro"), tr("Cidade"), tr("Rodovia"),
                           tr("Estado"),
                           tr("Paí\u00AD"
                              "s"),
                           tr("Máximo")});
    m_toolBar->addWidget(m_comboZoom);
    m_toolBar->addActions({m_actZoomIn, m_actZoomOut, m_acoes[ZoomSelecao]});
    m_toolBar->addSeparator();
    m_toolBar->addActions({m_acoes[VisVeiculos], m_acoes[VisPontosReferencia], m_acoes[VisAreas],
                           m_acoes[VisAreasQzt], m_acoes[VisBotDirecao], m_acoes[VisStatusBar]});
}

// Runs after criarActions and criarToolBars, since it connects the actions and the zoom box they
// create, and after the registration forms exist, since they are receivers here.
void sMapa::ligarAcoes()
{
    connect(m_actCadPontoReferencia, &QAction::triggered, m_frmCadPontoReferencia,
            &frmCadPontoReferencia::show);
    connect(m_actCadArea, &QAction::triggered, m_frmCadArea, &frmCadArea::show);
    connect(m_actCadRota, &QAction::triggered, m_frmCadRota, &frmCadRota::show);
    connect(m_actZoomIn, &QAction::triggered, this, qOverload<>(&sMapa::zoomIn));
    connect(m_actZoomOut, &QAction::triggered, this, qOverload<>(&sMapa::zoomOut));
    connect(m_actCriarRotaPontos, &QAction::triggered, this, &sMapa::criarRotaComPontos);
    connect(m_actInserirPontoRota, &QAction::triggered, this, &sMapa::insPontoRota);
    connect(m_actSalvar, &QAction::triggered, this, &sMapa::salvar);
    connect(m_actCadAreaQzt, &QAction::triggered, m_frmCadAreaQzt, &frmCadAreaQzt::show);
    // activated is emitted only when the user picks an entry. Code that sets the box to match a
    // zoom reached another way therefore does not trigger setZoom.
    connect(m_comboZoom, qOverload<int>(&QComboBox::activated), this, &sMapa::setZoom);

    using SlotAcao = void (sMapa::*)(bool);
    // Pairs each checkable action with its handler. A new switch needs a row here, or its mark
    // would change without any effect.
    const std::pair<Acao, SlotAcao> manipuladores[] = {
        {ZoomSelecao, &sMapa::actZoomSelecao_clicked},
        {DesenharPontoReferencia, &sMapa::actDesenharPontoReferencia_clicked},
        {DesenharArea, &sMapa::actDesenharArea_clicked},
        {DesenharRota, &sMapa::actDesenharRota_clicked},
        {Editar, &sMapa::actEditar_clicked},
        {Distancia, &sMapa::actDistancia_clicked},
        {Centralizar, &sMapa::actCentralizar_clicked},
        {VisVeiculos, &sMapa::actVisVeiculos_clicked},
        {VisPontosReferencia, &sMapa::actVisPontosReferencia_clicked},
        {VisAreas, &sMapa::actVisAreas_clicked},
        {VisBotDirecao, &sMapa::actVisBotDirecao_clicked},
        {VisStatusBar, &sMapa::actVisStatusBar_clicked},
        {DesenharAreaQzt, &sMapa::actDesenharAreaQzt_clicked},
        {VisAreasQzt, &sMapa::actVisAreasQzt_clicked},
        {DragDrop, &sMapa::actDragDrop_clicked},
    };
    // toggled also fires when code changes the mark, which triggered does not. The mouse modes
    // depend on this: unchecking another mode through marcar runs that mode's own clean-up.
    for (const auto &par : manipuladores)
        connect(m_acoes[par.first], &QAction::toggled, this, par.second);
}

void sMapa::marcar(std::initializer_list<std::pair<Acao, bool>> estados)
{
    // Signals stay live here, and setChecked emits toggled only when the state really changes.
    // That is what ends the chains of handlers that mark one another.
    for (const auto &estado : estados)
        m_acoes[estado.first]->setChecked(estado.second);
}

void sMapa::setZoom(int nivel)
{
    // An index outside the table is ignored and the current zoom stays.
    if (nivel < 0 || nivel >= int(ESCADA_ZOOM.size()))
        return;
    aplicarZoom(ESCADA_ZOOM[size_t(nivel)]);
}

void sMapa::aplicarZoom(uint64_t zoom)
{
    // Choosing the level already in use requests no new picture.
    if (zoom == m_servidorAtual->m_z)
        return;
    m_servidorAtual->m_z = zoom;
    getMapaImagem();
}

// Mouse modes: each handler unchecks the modes that cannot go with its own; those actions'
// handlers run in turn.

void sMapa::actCentralizar_clicked(bool checked)
{
    if (!checked)
        return;
    // Unchecking a drawing action cancels that drawing through its handler. If ZoomSelecao was on,
    // its handler marks Centralizar again, but it is already checked, so the chain stops there.
    marcar({{Distancia, false},
            {Editar, false},
            {DesenharPontoReferencia, false},
            {DesenharArea, false},
            {DesenharRota, false},
            {DesenharAreaQzt, false},
            {DragDrop, false},
            {ZoomSelecao, false}});
}

void sMapa::actDistancia_clicked(bool checked)
{
    if (checked) {
        marcar({{Centralizar, false}, {Editar, false}, {DragDrop, false}, {ZoomSelecao, false}});
        // The new measurement starts without points from an earlier one.
        m_view->m_pontosDistancia.clear();
        return;
    }
    // Reached however the mode ends, by a click or by another mode's marcar, so the measurement is
    // cleared and the background restored in both cases.
    m_view->limparDistancia();
    reporFundo();
    avancarCena();
}

void sMapa::actEditar_clicked(bool checked)
{
    // Dragging and zoom by selection are left as they are; only the two modes listed are turned
    // off.
    if (checked)
        marcar({{Centralizar, false}, {Distancia, false}});
}

void sMapa::actDragDrop_clicked(bool checked)
{
    if (checked)
        marcar({{Centralizar, false}, {ZoomSelecao, false}});
    // The marks above may have switched this action off again. If ZoomSelecao was on, unchecking
    // it checks Centralizar, whose handler unchecks DragDrop and stops the dragging. Setting the
    // mark once more restores the mode and unchecks Centralizar; in the simple case it changes
    // nothing.
    m_acoes[DragDrop]->setChecked(checked);
    m_view->setArrastar(checked);
}

void sMapa::actZoomSelecao_clicked(bool checked)
{
    if (checked) {
        marcar({{ZoomSelecao, true}, {DragDrop, false}, {Centralizar, false}, {Distancia, false}});
        return;
    }
    // The selection rectangle may not exist yet when the mode is left.
    if (m_retanguloZoom)
        m_retanguloZoom->hide();
    // Leaving the mode hands the mouse back to centring, and that handler then unchecks the
    // remaining modes.
    marcar({{ZoomSelecao, false}, {Centralizar, true}});
}

// Visibility switches: they act on the items present; items drawn later read the switch.

void sMapa::actVisVeiculos_clicked(bool checked)
{
    for (graphicsImagemVeiculo *item : qAsConst(m_veiculos)) {
        // Vehicles marked as hidden are outside this switch's control, so turning it on does not
        // reveal them. The others join the scene through incluirVeiculo the first time they have
        // to be visible.
        if (item->isOculto())
            continue;
        if (checked && !item->scene())
            m_cena->incluirVeiculo(item);
        item->setVisible(checked);
    }
    avancarCena();
}

void sMapa::actVisPontosReferencia_clicked(bool checked)
{
    // The items are only hidden, not removed, so switching back on needs no new request.
    for (QGraphicsItem *item : qAsConst(m_pontosReferencia))
        item->setVisible(checked);
    avancarCena();
}

void sMapa::actVisAreas_clicked(bool checked)
{
    for (QGraphicsItem *item : qAsConst(m_areas))
        item->setVisible(checked);
    avancarCena();
}

void sMapa::actVisAreasQzt_clicked(bool checked)
{
    for (QGraphicsItem *item : qAsConst(m_areasQzt))
        item->setVisible(checked);
    avancarCena();
}

void sMapa::actVisStatusBar_clicked(bool checked)
{
    m_barraStatus->setVisible(checked);
    exibirMensagem();
}

void sMapa::actVisBotDirecao_clicked(bool checked)
{
    for (QPushButton *botao : m_botoesDirecao)
        botao->setVisible(checked);
}

void sMapa::httpState(int) {}

void sMapa::updateDataReadProgress(int bytesRead, int totalBytes)
{
    m_barraProgresso->show();
    // The maximum goes first because QProgressBar ignores a value outside its range. After a
    // transfer of 1000 bytes, 3000 of 5000 would be dropped if the value were set before the new
    // maximum. With minimum and maximum both 0, the bar shows a busy state instead of a
    // percentage.
    m_barraProgresso->setMaximum(totalBytes);
    m_barraProgresso->setValue(bytesRead);
}
