#pragma once

#include <QString>
#include <QtGlobal>

// How the classes below the windows tell the operator something: a notice with a kind, a
// title and a text, already translated. The program installs a notifier that shows message
// boxes; until one is installed, notices go to the log, so the core also runs where no box
// can be shown (benchmarks, the fuzz target, a process without a widget application) and
// never stops on a modal box that nobody will close.
class Notificador
{
public:
    enum class Tipo { Informacao, Aviso, Critico };

    // Installs a notifier for the life of this object and puts the one it replaced back
    // afterwards; installations nest and end in the reverse order.
    class Instalacao
    {
    public:
        explicit Instalacao(Notificador &notificador);
        ~Instalacao();

    private:
        Q_DISABLE_COPY(Instalacao)
        Notificador *m_anterior;
    };

    virtual ~Notificador();

    // Returns when the operator has seen the notice: a box is modal and waits for its button.
    virtual void notificar(Tipo tipo, const QString &titulo, const QString &texto) = 0;

    // The notifier installed, or the one that logs.
    static Notificador &atual();

    static void informacao(const QString &titulo, const QString &texto);
    static void aviso(const QString &titulo, const QString &texto);
    static void critico(const QString &titulo, const QString &texto);

protected:
    Notificador() = default;

private:
    Q_DISABLE_COPY(Notificador)
};
