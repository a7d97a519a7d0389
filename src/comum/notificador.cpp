#include "comum/notificador.h"

#include "comum/sdebug.h"

#include <utility>

namespace {

const char *nomeTipo(Notificador::Tipo tipo)
{
    switch (tipo) {
    case Notificador::Tipo::Informacao:
        return "informacao";
    case Notificador::Tipo::Aviso:
        return "aviso";
    case Notificador::Tipo::Critico:
        return "erro";
    }
    return "";
}

// Nobody to show a box to: the notice is kept in the log, where it can still be found.
class NotificadorLog : public Notificador
{
public:
    void notificar(Tipo tipo, const QString &titulo, const QString &texto) override
    {
        // Long texts (a store error with its details) are cut to keep log lines short, before
        // they are converted: a notice may carry a server's text of any length.
        VELTO_LOG(SDebug::Erros, " %s %s: %s\n", nomeTipo(tipo), titulo.toLatin1().constData(),
                  texto.left(1000).toLatin1().constData());
    }
};

Notificador *g_instalado = nullptr;

} // namespace

Notificador::~Notificador() = default;

Notificador::Instalacao::Instalacao(Notificador &notificador)
    : m_anterior(std::exchange(g_instalado, &notificador))
{}

Notificador::Instalacao::~Instalacao()
{
    g_instalado = m_anterior;
}

Notificador &Notificador::atual()
{
    static NotificadorLog registro;
    return g_instalado ? *g_instalado : registro;
}

void Notificador::informacao(const QString &titulo, const QString &texto)
{
    atual().notificar(Tipo::Informacao, titulo, texto);
}

void Notificador::aviso(const QString &titulo, const QString &texto)
{
    atual().notificar(Tipo::Aviso, titulo, texto);
}

void Notificador::critico(const QString &titulo, const QString &texto)
{
    atual().notificar(Tipo::Critico, titulo, texto);
}
