// Map window: construction, layout, tool actions and their wiring.
#include "mapa/smapa.h"

#include "areas/frmareaqzt.h"
#include "areas/frmcadarea.h"
#include "areas/frmcadareaqzt.h"
#include "comum/cargaemturnos.h"
#include "comum/sdebug.h"
#include "mapa/descarterota.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/servmapa.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmlocalizarendereco.h"
#include "pontos/frmpontoreferencia.h"
#include "widgets/layoutfluxo.h"
#include "widgets/quadropintura.h"
#include "widgets/stoolbar.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

namespace {

// The map portal's and the MapServer's hosts until the settings replace them.
const QString HOST_PORTAL_PADRAO = QStringLiteral("mapas.velto.com.br");
const QString HOST_MAPSERVER_PADRAO = QStringLiteral("10.0.0.10");

constexpr double LONGITUDE_INICIAL = -49.199663;
constexpr double LATITUDE_INICIAL = -25.53875;
constexpr uint64_t ZOOM_INICIAL = 10000000;
constexpr int NIVEL_INICIAL = 7;
// After each of the legend's entries, in place of the bar that separates them in their texts.
constexpr int ESPACO_LEGENDA = 10;
// The most lines the status line's message takes of the map's height.
constexpr int MAX_LINHAS_MENSAGEM = 4;

} // namespace

const std::array<uint64_t, 8> sMapa::ESCADA_ZOOM
    = {610, 1220, 2441, 9765, 39062, 625000, 1250000, 10000000};

sMapa::sMapa(QWidget *parent, cliConf *conf)
    : QWidget(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(tr("Mapa"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/mapa.png")));
    m_leituraTrilha.setSingleShot(true);
    m_leituraTrilha.setInterval(0);
    connect(&m_leituraTrilha, &QTimer::timeout, this, &sMapa::lerParteTrilha);
    m_cargaRota = new CargaEmTurnos(this);
    m_descarteRota = std::make_unique<DescarteRota>();

    m_frmCadRota = new frmCadRota(this, conf);
    m_frmCadArea = new frmCadArea(this, conf);
    m_frmCadPontoReferencia = new frmCadPontoReferencia(this, conf);
    m_frmPontoReferencia = new frmPontoReferencia(this, conf);
    m_frmLocalizarEndereco = new frmLocalizarEndereco(this, conf);
    connect(m_frmLocalizarEndereco, &frmLocalizarEndereco::verMapa, this,
            qOverload<double, double, bool, uint64_t>(&sMapa::verMapa));
    m_frmCadAreaQzt = new frmCadAreaQzt(this, conf);
    m_frmAreaQzt = new frmAreaQzt(this, conf);
    m_salvamento = new SalvamentoDesenho(conf, this);
    connect(m_salvamento, &SalvamentoDesenho::respondido, this, &sMapa::salvamentoRespondido);

    m_toolBar = new sToolBar(tr("Ferramentas de mapa"), this);
    // A panel's tool bar, as a desktop's docked tools have it: small icons leave the picture
    // more height, and more of the tools in view beside it.
    const int pequeno = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    m_toolBar->setIconSize(QSize(pequeno, pequeno));
    criarStatusBar();

    m_botoesDirecao[0] = criarBotaoDirecao(QStringLiteral("noroeste"));
    m_botoesDirecao[1] = criarBotaoDirecao(QStringLiteral("norte"));
    m_botoesDirecao[2] = criarBotaoDirecao(QStringLiteral("nordeste"));
    m_cena = new graphicsSceneMapa();
    m_cena->setMapa(this);
    m_view = new graphicsViewMapa(m_cena, conf);
    m_view->setFrameShape(QFrame::Panel);
    m_view->setFrameShadow(QFrame::Sunken);
    // The middle of the picture is the centre asked for: a view that grows or shrinks (the
    // dock resized, the layout settling after the first picture) keeps that middle in view.
    m_view->setResizeAnchor(QGraphicsView::AnchorViewCenter);
    m_view->setMapa(this);
    m_botoesDirecao[3] = criarBotaoDirecao(QStringLiteral("oeste"));
    m_botoesDirecao[4] = criarBotaoDirecao(QStringLiteral("leste"));
    m_botoesDirecao[5] = criarBotaoDirecao(QStringLiteral("sudoeste"));
    m_botoesDirecao[6] = criarBotaoDirecao(QStringLiteral("sul"));
    m_botoesDirecao[7] = criarBotaoDirecao(QStringLiteral("sudeste"));

    m_servidorPortal
        = new sMapaServidor(HOST_PORTAL_PADRAO, sMapaServidor::Png, sMapaServidor::Portal);
    m_servidorMapServer
        = new sMapaServidor(HOST_MAPSERVER_PADRAO, sMapaServidor::Png, sMapaServidor::MapServer);
    m_servidorPrincipal
        = new sMapaServidor(QString(), sMapaServidor::Png, sMapaServidor::ServidorPrincipal);
    m_servidorAtual = m_servidorPrincipal;
    m_servidorAtual->m_cx = LONGITUDE_INICIAL;
    m_servidorAtual->m_cy = LATITUDE_INICIAL;
    m_servidorAtual->m_z = ZOOM_INICIAL;
    m_servidorAtual->m_h = 600;
    m_servidorAtual->m_w = 600;

    // Kept for an HTTP download of the picture, which the map sources do not use yet.
    m_rede = new QNetworkAccessManager(this);
    m_buffer1 = new QBuffer(this);
    m_buffer2 = new QBuffer(this);

    criarActions();
    criarToolBars();
    ligarSinais();
    m_comboZoom->setCurrentIndex(NIVEL_INICIAL);
    montarLayout();
    m_quadro = new QuadroPintura([this] { moverVeiculosDoQuadro(); }, this);
}

sMapa::~sMapa()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
    // The view and scene have no parent; the items go with the scene.
    delete m_view;
    // Items kept off the scene are not the scene's to delete.
    for (QGraphicsItem *item : m_veiculos)
        if (!item->scene())
            delete item;
    for (QGraphicsItem *item :
         {static_cast<QGraphicsItem *>(m_pontoReferenciaTemp),
          static_cast<QGraphicsItem *>(m_areaQztTemp), static_cast<QGraphicsItem *>(m_areaTemp)})
        if (item && !item->scene())
            delete item;
    m_veiculos.clear();
    m_indiceVeiculos.clear();
    m_pontosReferencia.clear();
    m_areas.clear();
    m_areasQzt.clear();
    delete m_cena;
    delete m_servidorPortal;
    delete m_servidorMapServer;
    delete m_servidorPrincipal;
}

bool sMapa::acaoMarcada(Acao qual) const
{
    return m_acoes[qual] && m_acoes[qual]->isChecked();
}

void sMapa::criarStatusBar()
{
    m_barraStatus = new QStatusBar(this);
    m_barraStatus->installEventFilter(this);
    // A message longer than the bar's line beside the place and coordinates (a refusal and what
    // became of the drawing read "...o desenho conti" there) stands over the bar, the map's
    // whole width, on as many lines as it needs up to MAX_LINHAS_MENSAGEM, and whole in its
    // tip; a short one keeps to the bar's line, and the picture its height.
    m_rotuloMensagem = new QLabel(this);
    m_rotuloMensagem->setObjectName(QStringLiteral("rotuloMensagem"));
    m_rotuloMensagem->setTextFormat(Qt::PlainText);
    m_rotuloMensagem->setWordWrap(true);
    m_rotuloMensagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QString linhas = QStringLiteral("x\n").repeated(MAX_LINHAS_MENSAGEM).chopped(1);
    m_rotuloMensagem->setMaximumHeight(
        m_rotuloMensagem->fontMetrics().boundingRect(QRect(), 0, linhas).height());
    // Its lines come out of the picture's height, never the window's: shown over a bar still
    // narrow as the main window first lays its docks out, it grew the window.
    m_rotuloMensagem->setMinimumHeight(1);
    m_rotuloMensagem->hide();
    m_fimMensagem.setSingleShot(true);
    connect(&m_fimMensagem, &QTimer::timeout, this, [this] { mostrarMensagem(QString(), 0); });
    m_barraProgresso = new QProgressBar(m_barraStatus);
    m_barraProgresso->setMaximumWidth(100);
    // The status bar's line is as high as its tallest widget, shown or hidden: a bar of its
    // own height made the line a third taller than the texts on it, under the map's picture.
    m_barraProgresso->setMaximumHeight(m_barraStatus->fontMetrics().height());
    m_barraStatus->addPermanentWidget(m_barraProgresso);
    m_barraProgresso->hide();
    m_rotuloCoordenadas = new QLabel(m_barraStatus);
    m_rotuloLocal = new QLabel(tr(" UF-Cidade "), m_barraStatus);
    m_barraStatus->addPermanentWidget(m_rotuloCoordenadas);
    m_barraStatus->addPermanentWidget(m_rotuloLocal);
    mostrarMensagem(tr("Iniciando..."), 2000);
}

QPushButton *sMapa::criarBotaoDirecao(const QString &icone)
{
    auto *botao = new QPushButton(this);
    botao->setIcon(QIcon(QStringLiteral(":/main/imagens/%1.png").arg(icone)));
    botao->setFixedSize(20, 20);
    return botao;
}

void sMapa::ligarSinais()
{
    using Slot = void (sMapa::*)();
    const Slot direcoes[]
        = {&sMapa::deslocarNO, &sMapa::deslocarN,  &sMapa::deslocarNE, &sMapa::deslocarO,
           &sMapa::deslocarL,  &sMapa::deslocarSO, &sMapa::deslocarS,  &sMapa::deslocarSE};
    for (size_t i = 0; i < m_botoesDirecao.size(); ++i)
        connect(m_botoesDirecao[i], &QPushButton::clicked, this, direcoes[i]);
    ligarAcoes();
}

QWidget *sMapa::criarLegenda()
{
    const std::pair<const char *, QString> entradas[] = {
        {"bola_azul", tr("Posição GPRS  | ")},
        {"bola_ciano", tr("Posição de Memória  | ")},
        {"bola_verde", tr("Posição Satelital")},
    };
    // Each ball and its text make one piece that wraps as a whole: a docked map narrower than
    // the three entries side by side (a 1024-pixel screen) shows them on two lines, each ball
    // still beside the text it explains, instead of widening the dock row past the screen.
    auto *legenda = new QWidget(this);
    legenda->setObjectName(QStringLiteral("legenda"));
    auto *fluxo = new LayoutFluxo(legenda);
    fluxo->setContentsMargins(0, 0, 0, 0);
    fluxo->setSpacing(2);
    for (const auto &entrada : entradas) {
        auto *peca = new QWidget(legenda);
        auto *linha = new QHBoxLayout(peca);
        // A blank after each entry, not the bar of its text: a bar would end a line wherever
        // the legend wraps.
        linha->setContentsMargins(0, 0, ESPACO_LEGENDA, 0);
        linha->setSpacing(3);
        auto *bola = new QLabel(peca);
        bola->setPixmap(
            QPixmap(QStringLiteral(":/main/imagens/%1.png").arg(QLatin1String(entrada.first))));
        linha->addWidget(bola, 0, Qt::AlignVCenter);
        const QString texto = entrada.second.trimmed();
        linha->addWidget(
            new QLabel(texto.endsWith(QLatin1Char('|')) ? texto.chopped(1).trimmed() : texto, peca),
            0, Qt::AlignVCenter);
        fluxo->addWidget(peca);
    }
    return legenda;
}

void sMapa::montarLayout()
{
    auto *grade = new QGridLayout(this);
    // The dock or window around the map frames it already: the picture takes what margins
    // would leave empty.
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(2);
    grade->addWidget(m_toolBar, 0, 0, 1, 3);
    grade->addWidget(m_botoesDirecao[0], 1, 0, Qt::AlignRight | Qt::AlignBottom);
    grade->addWidget(m_botoesDirecao[1], 1, 1, Qt::AlignHCenter | Qt::AlignBottom);
    grade->addWidget(m_botoesDirecao[2], 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grade->addWidget(m_botoesDirecao[3], 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    grade->addWidget(m_view, 2, 1, Qt::AlignCenter);
    grade->addWidget(m_botoesDirecao[4], 2, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grade->addWidget(m_botoesDirecao[5], 3, 0, Qt::AlignRight | Qt::AlignTop);
    grade->addWidget(m_botoesDirecao[6], 3, 1, Qt::AlignHCenter | Qt::AlignTop);
    grade->addWidget(m_botoesDirecao[7], 3, 2, Qt::AlignLeft | Qt::AlignTop);
    // Under the picture, to the right edge: a span past the last column made a column of its
    // own that took a share of every width the dock gained, beside the picture.
    grade->addWidget(criarLegenda(), 5, 1, 1, 2);
    grade->addWidget(m_rotuloMensagem, 6, 0, 1, 3);
    grade->addWidget(m_barraStatus, 7, 0, 1, 3);
    grade->setColumnStretch(1, 1);
}

#include "moc_smapa.cpp"
