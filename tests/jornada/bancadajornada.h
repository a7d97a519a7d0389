#pragma once

#include "protocolo/clienteloopback.h"

#include <QApplication>
#include <QList>
#include <QListWidget>
#include <QMap>
#include <QTimer>

#include <functional>

// The texts of a list's items that the filter left shown, in list order.
inline QStringList itensVisiveis(const QListWidget *lista)
{
    QStringList nomes;
    for (int i = 0; i < lista->count(); ++i)
        if (!lista->item(i)->isHidden())
            nomes.append(lista->item(i)->text());
    return nomes;
}

// The driving-time windows against a loopback peer: what they ask goes through the real
// request builders, and the tests read it back packet by packet.
class BancadaJornada : protected ClienteLoopback
{
protected:
    // One request as it left: its code, its ticket and its parameters by id.
    struct Pacote
    {
        uint16_t codigo = 0;
        uint16_t ticket = 0;
        QList<uint8_t> ids;
        QMap<uint8_t, QByteArray> valores;

        uint32_t U(uint8_t id) const
        {
            const QByteArray v = valores.value(id);
            uint32_t n = 0;
            for (int i = v.size() - 1; i >= 0; --i)
                n = (n << 8) | uint8_t(v.at(i));
            return n;
        }
        QString s(uint8_t id) const { return QString::fromLatin1(valores.value(id)); }
    };

    void iniciar()
    {
        m_pendente.clear();
        iniciarCliente();
        m_conf->setLogin(QStringLiteral("operador"));
    }

    // The next n requests; fails the test when fewer arrive.
    QList<Pacote> pacotes(int n)
    {
        QList<Pacote> lidos;
        while (lidos.size() < n) {
            Pacote p;
            if (!lerPacote(&p))
                break;
            lidos.append(p);
        }
        return lidos;
    }

    Pacote pacote()
    {
        const QList<Pacote> um = pacotes(1);
        return um.value(0);
    }

    // True when nothing more arrived (the client writes at once, in the emitting call).
    bool nadaMais()
    {
        QCoreApplication::processEvents();
        return m_pendente.isEmpty() && m_par->tomar().isEmpty();
    }

public:
    // Runs the action that opens a modal dialog; the step acts on the dialog once it is up.
    template <typename Dialogo>
    static void comDialogo(const std::function<void()> &abrir,
                           const std::function<void(Dialogo *)> &passo)
    {
        QTimer::singleShot(0, [passo] {
            auto *dialogo = qobject_cast<Dialogo *>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            passo(dialogo);
            // A failed step leaves the dialog open: close it, or the test would hang.
            if (QTest::currentTestFailed() && dialogo->isVisible())
                dialogo->reject();
        });
        abrir();
    }

private:
    bool lerPacote(Pacote *p)
    {
        if (!completar(6))
            return false;
        const QByteArray cab = m_pendente.left(6);
        const int quantidade = uint8_t(cab.at(5));
        int pos = 6;
        for (int i = 0; i < quantidade; ++i) {
            if (!completar(pos + 3))
                return false;
            const uint8_t id = uint8_t(m_pendente.at(pos));
            const int tamanho
                = uint8_t(m_pendente.at(pos + 1)) | uint8_t(m_pendente.at(pos + 2)) << 8;
            if (!completar(pos + 3 + tamanho))
                return false;
            p->ids.append(id);
            p->valores.insert(id, m_pendente.mid(pos + 3, tamanho));
            pos += 3 + tamanho;
        }
        p->codigo = uint8_t(cab.at(1)) | uint8_t(cab.at(2)) << 8;
        p->ticket = uint8_t(cab.at(3)) | uint8_t(cab.at(4)) << 8;
        m_pendente.remove(0, pos);
        return uint8_t(cab.at(0)) == 'C';
    }

    bool completar(int n)
    {
        if (m_pendente.size() < n)
            m_pendente += m_par->receber(n - m_pendente.size(), 2000);
        m_par->tomar();
        return m_pendente.size() >= n;
    }

    QByteArray m_pendente;
};
