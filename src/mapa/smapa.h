#pragma once

#include "comum/decodificadorimagens.h"
#include "comum/ponto.h"
#include "comum/textoscompartilhados.h"
#include "dados/dadosareaqzt.h"
#include "dados/dadospontoreferencia.h"
#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"
#include "mapa/resumoposicaoveiculo.h"
#include "mapa/salvamentodesenho.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CargaEmTurnos;
class DescarteRota;
class QAction;
class QBuffer;
class QComboBox;
class QGraphicsItem;
class QGraphicsRectItem;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QStatusBar;
class cliConf;
class frmAreaQzt;
class frmCadArea;
class frmCadAreaQzt;
class frmCadPontoReferencia;
class frmCadRota;
class frmLocalizarEndereco;
class frmPontoReferencia;
class graphicsImagemArea;
class graphicsImagemAreaQzt;
class graphicsImagemPontoReferencia;
class graphicsImagemVeiculo;
class graphicsPontoLinhas;
class graphicsSceneMapa;
class graphicsViewMapa;
class sMapaServidor;
class QuadroPintura;
class sToolBar;
class tcpClient;

// The map window: one 600 x 600 picture rendered by a map source around a centre, with the
// vehicles, routes, areas, QZT areas and reference points drawn over it. The main window's
// dock holds one; every further map window is another, with records, scene and view of its
// own. Every map builds its own registers of routes, areas, reference points and avoidance
// areas, and its address search.
class sMapa : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int pontosDesenhados READ pontosDesenhados)
    Q_PROPERTY(bool salvamentoPendente READ salvamentoPendente)

public:
    // The checkable tool actions, which the view reads to choose what an event does.
    enum Acao {
        Centralizar,
        Distancia,
        Editar,
        DesenharArea,
        DesenharRota,
        DesenharPontoReferencia,
        DesenharAreaQzt,
        VisVeiculos,
        VisPontosReferencia,
        VisAreas,
        VisStatusBar,
        VisBotDirecao,
        VisAreasQzt,
        DragDrop,
        ZoomSelecao,
        QuantidadeAcoes
    };

    // The zoom of each level of the zoom box.
    static const std::array<uint64_t, 8> ESCADA_ZOOM;

    sMapa(QWidget *parent, cliConf *conf);
    ~sMapa() override;

    // Called by the main window when a session starts or ends.
    void limpar();
    QAction *acao(Acao qual) const { return m_acoes[qual]; }
    bool acaoMarcada(Acao qual) const;
    // The toggle whose toggled(bool) reaches actVisPontosReferencia_clicked.
    QAction *acaoVisPontosReferencia() const { return m_acoes[VisPontosReferencia]; }
    // The toggles of the panning buttons and of the status bar; both start checked.
    QAction *acaoVisBotDirecao() const { return m_acoes[VisBotDirecao]; }
    QAction *acaoVisStatusBar() const { return m_acoes[VisStatusBar]; }

    // The viewport: the current map-source record.
    sMapaServidor *servidorAtual() const { return m_servidorAtual; }
    graphicsSceneMapa *cena() const { return m_cena; }
    graphicsViewMapa *view() const { return m_view; }
    QLabel *rotuloCoordenadas() const { return m_rotuloCoordenadas; }
    QLabel *rotuloLocal() const { return m_rotuloLocal; }
    QStatusBar *barraStatus() const { return m_barraStatus; }
    QComboBox *comboZoom() const { return m_comboZoom; }
    sToolBar *barraFerramentas() const { return m_toolBar; }
    QProgressBar *barraProgresso() const { return m_barraProgresso; }
    QAction *acaoSalvar() const { return m_actSalvar; }
    QAction *acaoCriarRotaPontos() const { return m_actCriarRotaPontos; }
    uint32_t areaMinima() const { return m_areaMinima; }
    uint16_t getPortaServidor() const { return m_porta; }
    frmLocalizarEndereco *localizarEndereco() const { return m_frmLocalizarEndereco; }

    // Pixel and coordinate. A pixel at x <= 0 or y <= 0 has no coordinate: the answer is
    // false and the outputs are zero.
    bool pixelParaCoordenada(int x, int y, int width, int height, int divisorLongitude,
                             int divisorLatitude, double &latitude, double &longitude) const;
    bool pixelParaCoordenada(const QPoint &pixel, double &latitude, double &longitude) const;
    static void coordenadaParaPixel(double latitude, double longitude, double lon0, double lat0,
                                    uint64_t zoom, int &x, int &y);
    QPoint pixelNaVista(double latitude, double longitude) const;
    // Ground areas in square metres: a rectangle by its two truncated sides, a polygon by the
    // shoelace formula on its vertices projected around their mean latitude.
    static double calcularAreaRetangulo(dadosAreaQzt area);
    static double calcularAreaPoligono(const QList<ponto> &vertices);
    void mostrarMensagem(const QString &texto, int milissegundos);

    // Whether the operator's filters let a vehicle show (the grid's, set by the main window);
    // without one every vehicle shows. An icon is judged by it when it is made, and again
    // when the filters change (refiltrarVeiculos) or its vehicle's content does
    // (setVeiculoHidden).
    using FiltroVeiculos = std::function<bool(uint32_t veioid)>;
    void setFiltroVeiculos(FiltroVeiculos filtro);

    // Items on the map (read by the view and the tests).
    const QList<graphicsImagemVeiculo *> &veiculos() const { return m_veiculos; }
    graphicsImagemVeiculo *veiculo(uint32_t veioid) const { return m_indiceVeiculos.value(veioid); }
    // The vehicle's tool-tip text for its last position, built on first read.
    QString textoDoVeiculo(graphicsImagemVeiculo *item);
    static QString textoVeiculo(const resumoPosicaoVeiculo &veip, const dadosVeiculo &veiculo,
                                const QString &dataConvertida);
    const QList<graphicsImagemPontoReferencia *> &pontosReferencia() const
    {
        return m_pontosReferencia;
    }
    const QList<graphicsImagemArea *> &areas() const { return m_areas; }
    const QList<graphicsImagemAreaQzt *> &areasQzt() const { return m_areasQzt; }
    graphicsPontoLinhas *ultimoPonto() const { return m_ultimoPonto; }
    graphicsPontoLinhas *ultimoPontoTrilha() const { return m_ultimoPontoTrilha; }
    // Whether the positions report's trail is still being read from the store.
    bool lendoTrilha() const { return m_leituraTrilha.isActive(); }
    // Whether a route opened or imported is still being laid in, a few points a turn.
    bool desenhandoRota() const;
    // Whether a route taken off the map is still being let go of, a few points a turn.
    bool descartandoRota() const;
    graphicsImagemPontoReferencia *pontoReferenciaEditado() const { return m_pontoReferenciaTemp; }
    graphicsImagemAreaQzt *areaQztEditada() const { return m_areaQztTemp; }
    graphicsImagemArea *areaEditada() const { return m_areaTemp; }
    // The points of the drawing in progress: the route's, the area's vertices, or the two
    // corners of a reference point's or QZT area's rectangle once placed; 0 outside a drawing
    // mode.
    int pontosDesenhados() const;
    // Whether a drawing's save went out and its answer is awaited: until it comes, the drawing
    // stays and "Salvar" sends nothing more.
    bool salvamentoPendente() const { return m_salvamento->aguardando(); }
    // Whether the map's save word tells that refusal: a save refused after the save given up
    // before it was stored after all (its name now in use) is no error to show on its own.
    bool recusaExplicada(uint16_t comando, uint16_t ticket) const
    {
        return m_salvamento->recusaExplicada(comando, ticket);
    }
    // Tests shorten the wait for a save's answer.
    void setPrazoSalvamento(int ms) { m_salvamento->setPrazoMs(ms); }
    // The session ends with its connection: true when a drawing's save still waited for its
    // answer, which the map then says will not come, and that the drawing goes with the
    // session.
    bool conexaoPerdida();
    // The status line's message, whole, wherever it shows.
    QString mensagem() const { return m_mensagem; }
    uint32_t getRotaId() const { return m_rotoid; }
    QString getRotaNome() const { return m_rotnome; }
    uint32_t getRotaRaio() const { return m_rotraio; }

signals:
    void visible(bool visivel);
    void getAreaMinima(QObject *solicitante);
    void inserirArea(QObject *solicitante, QString, QList<ponto>, bool, uint32_t);
    void atualizarArea(QObject *solicitante, uint32_t, QString, QList<ponto>, bool, uint32_t);
    void getPontosArea(QObject *solicitante, uint32_t);
    void inserirPontoReferencia(QObject *solicitante, QString, QString, double, double, double,
                                double, QString, uint8_t);
    void atualizarPontoReferencia(QObject *solicitante, uint32_t, QString, QString, double, double,
                                  double, double, QString, uint8_t);
    void getPontosReferencia(QObject *solicitante);
    void enviarRastreabilidade(QObject *solicitante, uint32_t, QString);
    void getAreasQzt(QObject *solicitante);
    void inserirAtualizarAreaQzt(QObject *solicitante, uint32_t, QString, QString, double, double,
                                 double, double, bool, uint32_t);
    void inserirRota(QObject *solicitante, QString, uint32_t, QList<ponto>, bool);
    void atualizarRota(QObject *solicitante, uint32_t, QString, uint32_t, QList<ponto>);
    void report(QObject *solicitante);
    void solicitaDesenhoImagemAreaQzt();

public slots:
    void setVisible(bool visivel) override;

    // Viewport, zoom and picture.
    void exibirCoordenadas(int x, int y);
    void centralizar(int x, int y);
    void zoomIn() { zoomIn(true); }
    void zoomIn(bool atuMapa);
    void zoomOut() { zoomOut(true); }
    void zoomOut(bool atuMapa);
    void setZoom(int nivel);
    void aplicarZoom(uint64_t zoom);
    void setRectZoomSelecao(double x, double y, double width, double height);
    void calcularZoomSelecao(int x, int y, double width);
    void verMapa(double latitude, double longitude, bool mostrarJanela)
    {
        verMapa(latitude, longitude, mostrarJanela, 1220);
    }
    void verMapa(double latitude, double longitude, bool mostrarJanela, uint64_t zoom);
    void getMapaImagem();
    void reportOk(uint16_t ticket, tcpClient *tcpcTemp);
    void getMapaImagemOk(uint16_t ticket, QString cidade, QString uf, QPixmap pixImg);
    void configServMapa();
    void getAreaMinimaOk(uint32_t valorAreaMinima);
    void encerrarDesenho();
    void downloadFile();
    void httpState(int estado);
    void updateDataReadProgress(int bytesRead, int totalBytes);
    void deslocarNO();
    void deslocarN();
    void deslocarNE();
    void deslocarO();
    void deslocarL();
    void deslocarSO();
    void deslocarS();
    void deslocarSE();

    // Vehicles.
    void insVeiculo_posicao(dadosVeiculo_posicao veip);
    void removerVeiculo(uint32_t veioid);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &veipl);
    // The login's positions all came (its chain ended): the view paints them now, with the grid,
    // rather than a frame later.
    void terminarCargaInicial();
    void setVeiculoHidden(uint32_t veioid, bool hide);
    void refiltrarVeiculos();

    // Routes and the position trail.
    void inserirPontoRota(QString descricao, uint32_t raio, double latit, double longit,
                          bool mostrarLinha = true, bool mostrarJanela = false);
    void removerPontosRota();
    void iniciaRota();
    void insPontoRota();
    void adicionarRota();
    void getPontosRotaOk(uint16_t ticket, uint32_t rotoid);
    void criarRotaPontos(QList<ponto> lstPoints);
    void removerRota();
    void carregarRelatorioPosicoes();

    // Areas, QZT areas and reference points.
    void adicionarArea();
    void iniciaArea();
    void insPontoArea(QPoint p);
    void ocultarArea();
    void editarArea(uint32_t areoid);
    void exibirArea(QList<uint32_t> areoids);
    void removerArea(QList<uint32_t> areoids);
    void getPontosAreaOk(uint16_t ticket, uint32_t areoid, QList<double> lstlatitudes,
                         QList<double> lstlongitudes);
    void adicionarPontoReferencia() { adicionarPontoReferencia(false); }
    void adicionarPontoReferencia(bool desenhar);
    void iniciaPontoReferencia();
    void setPontoReferencia(QPoint p);
    void ocultarPontoReferencia();
    void exibirPontoReferencia(QList<uint32_t> poreoids);
    void removerPontoReferencia(QList<uint32_t> poreoids);
    void editar_ponto_referencia(dadosPontoReferencia &registro);
    void adicionarAreaQzt() { adicionarAreaQzt(false); }
    void adicionarAreaQzt(bool desenhar);
    void iniciaAreaQzt();
    void setAreaQzt(QPoint p);
    void ocultarAreaQzt();
    void exibirAreaQzt(QList<uint32_t> areqztoids);
    void removerAreaQzt(QList<uint32_t> areqztoids);
    void editarAreaQzt(dadosAreaQzt &registro);

    // The tool actions' handlers.
    void actCentralizar_clicked(bool checked);
    void actDistancia_clicked(bool checked);
    void actEditar_clicked(bool checked);
    void actDesenharArea_clicked(bool checked);
    void actDesenharRota_clicked(bool checked);
    void actDesenharPontoReferencia_clicked(bool checked);
    void actDesenharAreaQzt_clicked(bool checked);
    void actVisVeiculos_clicked(bool checked);
    void actVisPontosReferencia_clicked(bool checked);
    void actVisAreas_clicked(bool checked);
    void actVisStatusBar_clicked(bool checked);
    void actVisBotDirecao_clicked(bool checked);
    void actVisAreasQzt_clicked(bool checked);
    void actDragDrop_clicked(bool checked);
    void actZoomSelecao_clicked(bool checked);
    void criarRotaComPontos();
    void salvar();
    void salvar_area();
    void salvar_ponto_referencia();
    void salvar_area_qzt();
    // The answers that end a drawing's save: the dispatcher's outcome of every request (only
    // the map's own save is looked at) and the QZT area's stored flag.
    void comandoAceito(uint16_t comando, uint16_t ticket);
    void comandoRecusado(uint16_t comando, uint16_t ticket, QString texto);
    void inserirAtualizarAreasQztOk(uint32_t areqztoid, uint16_t ticket);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void criarActions();
    void criarToolBars();
    void ligarAcoes();
    void criarStatusBar();
    QPushButton *criarBotaoDirecao(const QString &icone);
    QWidget *criarLegenda();
    void montarLayout();
    void ligarSinais();
    void trocarServidor(sMapaServidor *novo);
    // The status line's message on the bar's line, or over the bar where the line is too short.
    void exibirMensagem();
    // Puts a picture, from the main server or from an HTTP source, under the items.
    void instalarImagem(const QPixmap &imagem);
    // A picture's notices (asked for, received) give way to a standing word of a save (its
    // wait, its outcome), which the operator has to read: a picture that comes on its own
    // connection after the main one fell put its notice over the word on the lost drawing.
    // The word stands until another message of the save or the drawing's end.
    void mostrarRotina(const QString &texto, int milissegundos);
    void mostrarMensagemSalvamento(const QString &texto);
    // Whether a picture asked for the viewport (latitude, longitude, zoom) fits the current
    // one; a request that kept no viewport fits any.
    bool vistaAtual(const QVariant &vistaPedida) const;
    void imagemBaixada(QNetworkReply *resposta);
    void imagemDecodificada(const ImagemLimitada::Resultado &lida);
    void deslocar(double fracaoX, double fracaoY);
    // The positions report's trail, read from the store a part at a time for a turn's time,
    // then on the next turn, at most PONTOS_TRILHA of its positions drawn; the last part
    // centres the map on the whole trail.
    void lerParteTrilha();
    void concluirTrilha();
    // A point at the end of the route, placed for the current centre, which stays.
    void acrescentarPontoRota(const QString &descricao, uint32_t raio, double latitude,
                              double longitude, bool mostrarLinha);
    // Deletes a chain of points and their lines, from its last point back.
    static void apagarCadeia(graphicsPontoLinhas *ultimo);
    // Lays in a route centred on its last point, 'assentar' (a stretch of CargaEmTurnos) laying
    // its points in order with assentarPontoRota, over as many turns as it takes; then shows
    // what a paint tells apart, over turns too, and brings the last point into view.
    void desenharRota(const ponto &ultimo, std::function<bool()> assentar);
    // A point at the end of the route being laid in, hidden in the route's layers.
    void assentarPontoRota(const ponto &p);
    // The stretch of the route's load that lets go of the routes taken off the map.
    std::function<bool()> descarteEmTurnos();
    QGraphicsItem *novaCamadaRota(qreal profundidade);
    // A new drawing: the route fields emptied, the window shown, drawing and editing set.
    void comecarEdicao();
    void iniciarDesenho(Acao desenho);
    // Starts drawing an item on the operator's click; otherwise saves the item being drawn (a
    // new one when there is none), its record cleared when its drawing was given up.
    template <typename Item>
    void desenharOuSalvar(bool desenhar, Acao desenho, Item *&temporario, void (sMapa::*iniciar)(),
                          void (sMapa::*salvar)());
    void marcarAcoesDesenho(Acao desenho, bool incluirAreaQzt);
    // Sets tool actions one by one; each change runs the action's handler, as the operator's
    // click would.
    void marcar(std::initializer_list<std::pair<Acao, bool>> estados);
    void alternarDesenho(Acao desenho, bool marcado);
    bool salvarRota();
    // From the point drawn last back to the first.
    QList<ponto> pontosDaRota() const;
    // A drawing's save goes out once and waits for its answer, which ends the drawing when the
    // server stored it; outside a drawing mode (a register's save) it only goes out.
    void enviarDoDesenho(Acao desenho, int32_t comando, SalvamentoDesenho::Prova prova,
                         const std::function<void()> &emitir);
    // Says so and answers true while a save waits for its answer.
    bool salvamentoEmEspera();
    void salvamentoRespondido(int desenho, SalvamentoDesenho::Desfecho desfecho,
                              const QString &texto);
    bool areaAcimaDoMinimo(int64_t area);
    bool permitido(uint64_t bit, const QString &titulo);
    void apagarTemporarios();
    void centralizarEm(double latitude, double longitude, uint64_t zoom);
    void reporFundo();
    void avancarCena();
    int ladoAreaQzt(int x, int y) const;
    // A drawn rectangle's corners on the ground: 1 at its top left, 2 at its bottom right.
    struct Cantos
    {
        double latitude1 = 0.0;
        double longitude1 = 0.0;
        double latitude2 = 0.0;
        double longitude2 = 0.0;
    };
    Cantos cantosDosPixels(const QRect &retangulo) const;
    dadosAreaQzt areaQztDosPixels(const dadosAreaQzt &base, const QString &nome,
                                  const QRect &retangulo) const;
    // The item being drawn takes its rectangle and shows on the scene.
    template <typename Item>
    void mostrarTemporario(Item *item, const QRect &retangulo);
    // A stored item loaded into the drawing, placed on the current picture and saved.
    template <typename Item, typename Registro>
    void editarTemporario(Item *&temporario, void (sMapa::*iniciar)(), const Registro &registro,
                          void (sMapa::*salvar)());
    // Stored items taken off the map, the removal reported under its trace code.
    template <typename Item, typename Chave>
    void removerDoMapa(QList<Item *> &lista, const QList<uint32_t> &ids, Chave chave,
                       uint32_t rastreio);
    dadosPontoReferencia pontoReferenciaDosPixels(const dadosPontoReferencia &base,
                                                  const QRect &retangulo) const;

    QString m_classe = QStringLiteral("sMapa");
    cliConf *m_conf;
    frmCadRota *m_frmCadRota;
    frmCadArea *m_frmCadArea;
    frmCadPontoReferencia *m_frmCadPontoReferencia;
    frmPontoReferencia *m_frmPontoReferencia;
    frmLocalizarEndereco *m_frmLocalizarEndereco;
    frmCadAreaQzt *m_frmCadAreaQzt;
    frmAreaQzt *m_frmAreaQzt;

    sMapaServidor *m_servidorPortal = nullptr;
    sMapaServidor *m_servidorMapServer = nullptr;
    sMapaServidor *m_servidorPrincipal = nullptr;
    sMapaServidor *m_servidorAtual = nullptr;
    uint16_t m_porta = 80;

    std::array<QAction *, QuantidadeAcoes> m_acoes{};
    QAction *m_actCadRota = nullptr;
    QAction *m_actCadArea = nullptr;
    QAction *m_actCadPontoReferencia = nullptr;
    QAction *m_actCadAreaQzt = nullptr;
    QAction *m_actCriarRotaPontos = nullptr;
    QAction *m_actSalvar = nullptr;
    QAction *m_actInserirPontoRota = nullptr;
    QAction *m_actZoomIn = nullptr;
    QAction *m_actZoomOut = nullptr;
    QComboBox *m_comboZoom = nullptr;
    sToolBar *m_toolBar = nullptr;
    QStatusBar *m_barraStatus = nullptr;
    QProgressBar *m_barraProgresso = nullptr;
    QLabel *m_rotuloCoordenadas = nullptr;
    // The status line's message, where it shows when longer than the bar's line, and the end
    // of one shown for a while.
    QString m_mensagem;
    QLabel *m_rotuloMensagem = nullptr;
    QTimer m_fimMensagem;
    bool m_mensagemSalvamento = false;
    QLabel *m_rotuloLocal = nullptr;
    graphicsSceneMapa *m_cena = nullptr;
    graphicsViewMapa *m_view = nullptr;
    QPixmap m_pixmap;
    std::array<QPushButton *, 8> m_botoesDirecao{};
    QNetworkAccessManager *m_rede = nullptr;
    // The picture being fetched from an HTTP source; a newer viewport replaces it.
    QPointer<QNetworkReply> m_download;
    // Decodes the fetched pictures away from the event loop; a newer one drops an older.
    DecodificadorImagens *const m_imagens = new DecodificadorImagens(this);
    QBuffer *m_buffer1 = nullptr;
    QBuffer *m_buffer2 = nullptr;
    QWidget *m_legenda = nullptr;

    QList<graphicsImagemVeiculo *> m_veiculos;
    QHash<uint32_t, graphicsImagemVeiculo *> m_indiceVeiculos;
    bool m_carregando = false;
    FiltroVeiculos m_filtroVeiculos;
    bool filtroOculta(uint32_t veioid) const;
    void ocultarVeiculo(graphicsImagemVeiculo *item, bool oculto);
    // The vehicles whose live positions came since the map's last frame: their icons move
    // together when it ends, each repainting the place it left and the one it took.
    void moverVeiculosDoQuadro();
    QuadroPintura *m_quadro = nullptr;
    QSet<uint32_t> m_movidos;
    // The view's paints held while the login's positions come (insVeiculo_posicao_carga_inicial),
    // and whether a chunk came in the frame now open.
    bool m_pinturasRetidas = false;
    bool m_cargaNoQuadro = false;
    void liberarPinturas();
    // The summary of a position for its icon, its place's texts shared with the fleet's: a
    // town, a district, a street repeat down a fleet, and a copy in each icon cost some 170
    // bytes a vehicle.
    resumoPosicaoVeiculo resumir(const dadosVeiculo_posicao &posicao);
    struct TextosLugar
    {
        TextosCompartilhados estado;
        TextosCompartilhados municipio;
        TextosCompartilhados bairro;
        TextosCompartilhados rua;
    };
    TextosLugar m_textosLugar;

    QList<graphicsImagemPontoReferencia *> m_pontosReferencia;
    QList<graphicsImagemArea *> m_areas;
    QList<graphicsImagemAreaQzt *> m_areasQzt;
    graphicsImagemPontoReferencia *m_pontoReferenciaTemp = nullptr;
    graphicsImagemArea *m_areaTemp = nullptr;
    graphicsImagemAreaQzt *m_areaQztTemp = nullptr;
    QGraphicsRectItem *m_retanguloZoom = nullptr;
    uint32_t m_ultimaAreaSolicitada = 0;
    int m_areasSolicitadas = 0;
    int m_areasRespondidas = 0;
    uint32_t m_areaMinima = 1;

    graphicsPontoLinhas *m_ultimoPonto = nullptr;
    graphicsPontoLinhas *m_ultimoPontoTrilha = nullptr;
    // The trail being read: the rows the store has, the rows between two points drawn, the
    // rows read so far and the rectangle they cover.
    QTimer m_leituraTrilha;
    CargaEmTurnos *m_cargaRota = nullptr;
    std::unique_ptr<DescarteRota> m_descarteRota;
    // A route is being laid in (the load may also be letting go of an earlier one).
    bool m_assentandoRota = false;
    // The first point of the route being laid in.
    graphicsPontoLinhas *m_inicioRota = nullptr;
    // Made for a route laid in, gone with it.
    // Pairs of layers, the lines' and then the points', of a block of points each.
    QVector<QGraphicsItem *> m_camadasRota;
    int m_pontosNaCamada = 0;
    int m_trilhaTotal = 0;
    int m_trilhaPasso = 1;
    int m_trilhaLidas = 0;
    QRectF m_trilhaLimites;
    uint32_t m_rotoid = 0;
    QString m_rotnome;
    uint32_t m_rotraio = 0;
    uint32_t m_rotNumero = 0;
    QString m_rotTexto;
    bool m_editando = false;
    // While above zero the drawing actions' handlers do nothing.
    int m_desenhosRetidos = 0;
    // The first click of a rectangle being drawn.
    QPoint m_ancoraDesenho;
    SalvamentoDesenho *m_salvamento = nullptr;
};
