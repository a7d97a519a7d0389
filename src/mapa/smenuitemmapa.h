#pragma once

#include <QMenu>
#include <QPointer>
#include <QString>

class QAction;
class QGraphicsItem;

// The menu of one item on the map: its one entry hides the item. The item is watched
// through its guard, so an item deleted while the menu is open (a logoff) is not touched.
class sMenuItemMapa : public QMenu
{
    Q_OBJECT

public:
    enum Entrada : uint32_t { Ocultar = 0 };

public slots:
    void acaoAtivada(QAction *acao);

protected:
    // The entry's text comes translated in the derived menu's own context.
    sMenuItemMapa(const QString &titulo, const QString &classe, const QString &textoOcultar,
                  QGraphicsItem *item, QObject *guarda, QWidget *parent);

private:
    QString m_classe;
    QGraphicsItem *m_item;
    QPointer<QObject> m_guarda;
};
