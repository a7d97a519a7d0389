#pragma once

#include "mapa/smenuarea.h"
#include "mapa/smenuareaqzt.h"
#include "mapa/smenumapa.h"
#include "mapa/smenupontoreferencia.h"

#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <cstdint>

class QGraphicsItem;
class QHelpEvent;
class cliConf;
class graphicsLinhaDistancia;
class graphicsPontoLinhas;
class sMapa;

// The map's view: turns the mouse, the wheel, drags and right clicks into map operations
// according to the map window's checked tool actions; measures distances and builds the
// items' tool tips and the context menus.
class graphicsViewMapa : public QGraphicsView
{
    Q_OBJECT

public:
    graphicsViewMapa(QGraphicsScene *cena, cliConf *conf);
    ~graphicsViewMapa() override;

    void setMapa(sMapa *mapa) { m_mapa = mapa; }

    // Given a layer, the point (and the line a join makes) enters the scene hidden, as the
    // layer's child: an item added shown and then hidden and moved under the layer was marked
    // for repaint and looked up in the scene's lists twice over.
    graphicsPontoLinhas *criarPontoRota(const QString &rotulo, uint32_t raio, double longitude,
                                        double latitude, double lon0, double lat0, uint64_t zoom,
                                        bool mostrarLinha, QGraphicsItem *camada = nullptr);
    void ligarPontos(graphicsPontoLinhas *de, graphicsPontoLinhas *para, double lon0, double lat0,
                     uint64_t zoom, QGraphicsItem *camada = nullptr);
    void distancia();
    static double distanciaEntre(double latitude1, double longitude1, double latitude2,
                                 double longitude2);
    // "Distância = ..." of one length in metres, and the total's "Distância Total = ...".
    static QString textoDistancia(double metros);
    static QString textoDistanciaTotal(double metros);
    void setArrastar(bool arrastar);
    void limparDistancia();
    void eventoToolTip(QHelpEvent *evento);
    // The tool-tip text of an item (empty for items without one).
    QString textoToolTip(QGraphicsItem *item) const;

    bool m_desenhando = false;
    QPixmap m_pixmap;

    // The measurement in progress.
    double m_latitude1 = 0.0;
    double m_longitude1 = 0.0;
    double m_latitude2 = 0.0;
    double m_longitude2 = 0.0;
    double m_distanciaTotal = 0.0;
    QString m_textoTotal;
    graphicsLinhaDistancia *m_ultimaLinha = nullptr;
    QList<graphicsPontoLinhas *> m_pontosDistancia;
    QList<graphicsLinhaDistancia *> m_linhasDistancia;

    // Registers a measuring click at a picture pixel, as a left release in distance mode does.
    void medirEm(const QPoint &pixel);

    sMenuMapa *menuMapa() const { return m_menuMapa; }

protected:
    bool event(QEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void wheelEvent(QWheelEvent *evento) override;
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dragMoveEvent(QDragMoveEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    void drawBackground(QPainter *painter, const QRectF &exposto) override;

private:
    // The topmost item at a point of the viewport, as itemAt() finds it, looking through the
    // cells that hold the vehicles' icons.
    QGraphicsItem *itemEm(const QPoint &p) const;
    QPoint pontoCena(const QPoint &posicaoViewport) const;
    QPoint pontoImagem(const QPoint &posicaoViewport) const;
    QString textoProximos(double latitude1, double longitude1, double latitude2, double longitude2,
                          const QString &unidade) const;
    void arrastarRetangulo(const QPoint &p);
    void excluirPontoRota(graphicsPontoLinhas *ponto);
    void reporFundo();

    sMapa *m_mapa = nullptr;
    cliConf *m_conf;
    graphicsPontoLinhas *m_pontoPressionado = nullptr;
    QGraphicsItem *m_itemArrastado = nullptr;
    QPoint m_ultimaPosicaoArrasto;
    QPoint m_inicioArrasto;
    QPoint m_inicioZoomSelecao;
    QPointer<sMenuPontoReferencia> m_menuPontoReferencia;
    QPointer<sMenuArea> m_menuArea;
    QPointer<sMenuMapa> m_menuMapa;
    QPointer<sMenuAreaQzt> m_menuAreaQzt;
    QString m_classe = QStringLiteral("graphicsViewMapa");
};
