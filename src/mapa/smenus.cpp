// The map's context menus.
#include "comum/sdebug.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/smapa.h"
#include "mapa/smenuarea.h"
#include "mapa/smenuareaqzt.h"
#include "mapa/smenumapa.h"
#include "mapa/smenupontoreferencia.h"
#include "pontos/frmlocalizarendereco.h"

#include <QAction>
#include <QGraphicsScene>
#include <QIcon>

// Fills in a menu whose one entry carries its Entrada number as action data, and routes the choice
// to acaoAtivada. The item is kept as a raw pointer, so whether it may be used rests entirely on
// the guard, a QObject that must be destroyed along with the item.
sMenuItemMapa::sMenuItemMapa(const QString &titulo, const QString &classe,
                             const QString &textoOcultar, QGraphicsItem *item, QObject *guarda,
                             QWidget *parent)
    : QMenu(titulo, parent)
    , m_classe(classe)
    , m_item(item)
    , m_guarda(guarda)
{
    QAction *ocultar = addAction(textoOcultar);
    ocultar->setData(uint32_t(Ocultar));
    connect(this, &QMenu::triggered, this, &sMenuItemMapa::acaoAtivada);
}

// The choice is told by the action's number, not its text, which changes with the language. An
// action without data also reads as 0, which is Ocultar, so a further entry must set a number of
// its own.
void sMenuItemMapa::acaoAtivada(QAction *acao)
{
    VELTO_LOG(SDebug::Metodos, "%s()\n", m_classe.toLatin1().constData());
    if (acao->data().toUInt() != Ocultar) {
        VELTO_LOG(SDebug::Metodos, "ação desconhecida\n");
        return;
    }
    // The QPointer turns null when the guard is destroyed; past this test m_item still points to a
    // live item.
    if (!m_guarda)
        return;
    // Hiding leaves the item in its scene, so scene() on the next line still finds the scene to
    // advance.
    m_item->setVisible(false);
    graphicsSceneMapa::avancar(m_item->scene());
}

// The item must not be null: the address of its m_guarda member is taken here. That member dies
// with the item, which is how the base learns that the item is gone.
sMenuPontoReferencia::sMenuPontoReferencia(const QString &titulo,
                                           graphicsImagemPontoReferencia *item, QWidget *parent)
    : sMenuItemMapa(titulo, QStringLiteral("sMenuPontoReferencia"), tr("Ocultar"), item,
                    &item->m_guarda, parent)
{}

sMenuArea::sMenuArea(const QString &titulo, graphicsImagemArea *item, QWidget *parent)
    : sMenuItemMapa(titulo, QStringLiteral("sMenuArea"), tr("Ocultar"), item, &item->m_guarda,
                    parent)
{}

sMenuAreaQzt::sMenuAreaQzt(const QString &titulo, graphicsImagemAreaQzt *item, QWidget *parent)
    : sMenuItemMapa(titulo, QStringLiteral("sMenuAreaQzt"), tr("Ocultar"), item, &item->m_guarda,
                    parent)
{}

// The clicked pixel is stored at opening, so Centralizar uses that point and not where the cursor
// stands when the entry is picked.
sMenuMapa::sMenuMapa(const QString &titulo, sMapa *mapa, int x, int y, QWidget *parent)
    : QMenu(titulo, parent)
    , m_mapa(mapa)
    , m_ponto(x, y)
{
    VELTO_LOG(SDebug::Metodos, "criando objeto\n");
    QAction *centralizar = addAction(tr("Centralizar"));
    centralizar->setData(uint32_t(Centralizar));
    QAction *pesquisar = addAction(QIcon(QStringLiteral(":/main/imagens/pesquisar_endereco.png")),
                                   tr("Pesquisar..."));
    pesquisar->setData(uint32_t(Pesquisar));
    connect(this, &QMenu::triggered, this, &sMenuMapa::acaoAtivada);
}

void sMenuMapa::acaoAtivada(QAction *acao)
{
    VELTO_LOG(SDebug::Metodos, "sMenuMapa()\n");
    // The map is held by a QPointer, so a map deleted while the menu was open ends the action
    // here.
    if (!m_mapa)
        return;
    switch (acao->data().toUInt()) {
    case Centralizar:
        VELTO_LOG(SDebug::Metodos, "ação CENTRALIZAR ativada\n");
        m_mapa->centralizar(m_ponto.x(), m_ponto.y());
        break;
    case Pesquisar:
        VELTO_LOG(SDebug::Metodos, "ação LOCALIZAR ativada\n");
        m_mapa->localizarEndereco()->show();
        break;
    default:
        VELTO_LOG(SDebug::Metodos, "ação desconhecida\n");
        break;
    }
}

#include "moc_smenuarea.cpp"
#include "moc_smenuareaqzt.cpp"
#include "moc_smenuitemmapa.cpp"
#include "moc_smenumapa.cpp"
#include "moc_smenupontoreferencia.cpp"
