#pragma once

#include "comum/notificador.h"

#include <QList>
#include <QStringList>

#include <functional>

// Takes the place of the program's message boxes for its own life: every notice of the core
// is kept, in order, with its kind, title and text, and nothing is shown, so a test reads
// what the operator would have been told without a box to close.
class GravadorNotificacoes : public Notificador
{
public:
    struct Notificacao
    {
        Tipo tipo;
        QString titulo;
        QString texto;
    };

    GravadorNotificacoes();

    void notificar(Tipo tipo, const QString &titulo, const QString &texto) override;

    const QList<Notificacao> &vistas() const { return m_vistas; }
    // The notices seen so far; the next call starts from none.
    QList<Notificacao> tomar();
    QStringList titulos() const;
    int quantidade() const { return m_vistas.size(); }

    // Runs code once, at the next notice: what a handler reached from a box's event loop
    // would do while the box is open.
    void aoNotificar(std::function<void()> acao) { m_aoNotificar = std::move(acao); }

private:
    QList<Notificacao> m_vistas;
    std::function<void()> m_aoNotificar;
    // Last, so that it is ended first and no notice reaches a half-destroyed recorder.
    Instalacao m_instalacao;
};
