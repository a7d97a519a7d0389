#pragma once

#include "comum/cargaemturnos.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <algorithm>

// The rows a view's model takes in each turn of the event loop, the turns told apart by the
// ends of the loads' own turns (CargaEmTurnos): a window that lays a whole list in one go is
// told from one that lays it a block a turn by the count, whatever the machine's load.
// Rows the window lays in outside any load (in the call that hands it the list) count in the
// load's turn that follows. One at a time: it owns the loads' observer while it lives.
class LinhasPorTurno
{
public:
    explicit LinhasPorTurno(const QAbstractItemModel *modelo = nullptr)
    {
        CargaEmTurnos::setObservadorTurno([this](const CargaEmTurnos::Turno &turno) {
            ++m_turnosDeCarga;
            if (turno.apressado)
                ++m_apressados;
            fecharTurno();
        });
        observar(modelo);
    }
    ~LinhasPorTurno()
    {
        CargaEmTurnos::setObservadorTurno({});
        QObject::disconnect(m_ligacao);
    }
    LinhasPorTurno(const LinhasPorTurno &) = delete;
    LinhasPorTurno &operator=(const LinhasPorTurno &) = delete;

    // Counts the rows 'modelo' takes from now on. What it holds already was laid in by turns
    // that ended before (a view the call under test made): it counts as one turn of its own.
    void observar(const QAbstractItemModel *modelo)
    {
        QObject::disconnect(m_ligacao);
        fecharTurno();
        m_modelo = modelo;
        m_observado = modelo != nullptr;
        if (!modelo)
            return;
        m_nesteTurno = modelo->rowCount();
        fecharTurno();
        m_ligacao = QObject::connect(modelo, &QAbstractItemModel::rowsInserted,
                                     [this](const QModelIndex &pai, int primeira, int ultima) {
                                         if (!pai.isValid())
                                             m_nesteTurno += ultima - primeira + 1;
                                     });
    }
    bool observado() const { return m_observado; }

    // The most rows one turn laid in, the turn under way counted too.
    int maiorTurno() const { return std::max(m_maior, m_nesteTurno); }
    // The turns that laid rows in.
    int turnosComLinhas() const { return m_turnosComLinhas + (m_nesteTurno > 0 ? 1 : 0); }
    // Turns the loads ran, and of them those a `concluir` did (the whole rest at once).
    int turnosDeCarga() const { return m_turnosDeCarga; }
    int apressados() const { return m_apressados; }

private:
    void fecharTurno()
    {
        if (m_nesteTurno > 0)
            ++m_turnosComLinhas;
        m_maior = std::max(m_maior, m_nesteTurno);
        m_nesteTurno = 0;
    }

    QPointer<const QAbstractItemModel> m_modelo;
    QMetaObject::Connection m_ligacao;
    int m_nesteTurno = 0;
    int m_maior = 0;
    int m_turnosComLinhas = 0;
    int m_turnosDeCarga = 0;
    int m_apressados = 0;
    bool m_observado = false;
};
