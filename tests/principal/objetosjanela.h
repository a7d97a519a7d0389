#pragma once

#include "principal/frmmain.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QDockWidget>
#include <QListWidget>
#include <QTimer>

#include <type_traits>

// The objects of one main window, found by their class or by the object names the window
// gives them, so that a test can reach what the window built without access to its members.
struct ObjetosJanela
{
    ObjetosJanela(frmMain *janela, cliConf *conf)
        : janela(janela)
        , conf(conf)
        , principal(janela->findChild<tcpClient *>(QStringLiteral("tcpClientPrincipal")))
        , eventos(janela->findChild<tcpClient *>(QStringLiteral("tcpClientEventos")))
    {}

    // The one object of that class the window holds (the map's registers are the dock map's),
    // not one of a class derived from it: the alert registers of each line derive from the
    // first, whatever order the window makes them in.
    template <typename T>
    T *obj() const
    {
        if constexpr (std::is_same_v<T, frmMain>) {
            return janela;
        } else {
            const QList<T *> achados = janela->findChildren<T *>();
            for (T *achado : achados) {
                if (achado->metaObject() == &T::staticMetaObject)
                    return achado;
            }
            return achados.value(0);
        }
    }

    QTimer *timerKeepAlive() const { return timer("timerKeepAlive"); }
    QTimer *timerPopup() const { return timer("timerPopup"); }

    QListWidget *lista(const char *dock) const
    {
        auto *doca = janela->findChild<QDockWidget *>(QLatin1String(dock));
        return doca ? doca->findChild<QListWidget *>() : nullptr;
    }

    frmMain *janela;
    cliConf *conf;
    tcpClient *principal;
    tcpClient *eventos;

private:
    QTimer *timer(const char *nome) const
    {
        return janela->findChild<QTimer *>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
    }
};
