#pragma once

#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QString>

class QAction;
class sMapa;

// The right-click menu of the bare map: re-centre on the clicked pixel or search an address.
class sMenuMapa : public QMenu
{
    Q_OBJECT

public:
    enum Entrada : uint32_t { Centralizar = 0, Pesquisar = 1 };

    sMenuMapa(const QString &titulo, sMapa *mapa, int x, int y, QWidget *parent = nullptr);

public slots:
    void acaoAtivada(QAction *acao);

private:
    QPointer<sMapa> m_mapa;
    QPoint m_ponto;
    QString m_classe = QStringLiteral("sMenuMapa");
};
