#pragma once

#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "sessao/cliconf.h"

#include <QPushButton>
#include <QString>
#include <QVariant>

#include <memory>

// A terminal-layout register under test, with the loopback client its requests are wired to:
// its widgets by name, answers addressed to it, and the packets it makes the client write.
template <typename Janela>
class RegistroLoopback : public ClienteLoopback
{
protected:
    template <typename T>
    T *w(const QString &nome) const
    {
        T *filho = m_j->template findChild<T *>(nome);
        if (!filho)
            qFatal("sem %s", qPrintable(nome));
        return filho;
    }
    template <typename T>
    T *w(const char *nome) const
    {
        return w<T>(QLatin1String(nome));
    }
    void clicar(const char *nome) const { w<QPushButton>(nome)->click(); }

    // A pending request of the code with the register as its requester.
    uint16_t meu(int codigo, const QVariant &guardados = QVariant())
    {
        return m_conf->novoComando(codigo, guardados, m_j.get());
    }

    // The packet that reached the peer, without its ticket, once the ticket's record names the
    // register and the code; what came after it is dropped.
    QByteArray pacote(int tamanhoSemTicket, int codigo)
    {
        const QByteArray recebido = m_par->receber(tamanhoSemTicket + 2);
        if (recebido.size() < 5)
            return recebido;
        const auto ticket = uint16_t(uint8_t(recebido.at(3)) | uint8_t(recebido.at(4)) << 8);
        const stComando comando = m_conf->getComando(ticket);
        if (comando.solicitante != m_j.get() || comando.nrComando != codigo)
            return QByteArray("pendência errada");
        m_par->tomar();
        return recebido.left(3) + recebido.mid(5, tamanhoSemTicket - 3);
    }

    void encerrar()
    {
        m_j.reset();
        encerrarCliente();
    }

    std::unique_ptr<Janela> m_j;
};

inline QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}
