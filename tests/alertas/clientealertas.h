#pragma once

#include "protocolo/clientesimulado.h"

#include <QJsonObject>

#include <functional>

// The simulated server and a main connection, with what the tests of the alert windows read
// of the packets the server received.
class ClienteAlertas : public ClienteSimulado
{
protected:
    static int codigoDe(const QJsonObject &pacote)
    {
        const QByteArray bytes = simuladorServidor::bytesDe(pacote);
        return bytes.size() < 3 ? -1 : uint8_t(bytes.at(1)) | (uint8_t(bytes.at(2)) << 8);
    }

    // The parameter block, after the 5-byte header, in upper-case hexadecimal.
    static QString blocoDe(const QJsonObject &pacote)
    {
        return QString::fromLatin1(simuladorServidor::bytesDe(pacote).mid(5).toHex(' ').toUpper());
    }

    // The codes of the requests received from the nth on (from 0).
    QList<int> codigosDesde(int n) const
    {
        QList<int> codigos;
        const QList<QJsonObject> pacotes = m_servidor->pacotes();
        for (int i = n; i < pacotes.size(); ++i)
            codigos.append(codigoDe(pacotes.at(i)));
        return codigos;
    }

    // The last packet of that code, once it has come.
    QJsonObject ultimo(int codigo, int ms = ESPERA_MS)
    {
        QJsonObject achado;
        (void)QTest::qWaitFor(
            [&] {
                const QList<QJsonObject> pacotes = m_servidor->pacotes();
                for (int i = pacotes.size() - 1; i >= 0; --i) {
                    if (codigoDe(pacotes.at(i)) == codigo) {
                        achado = pacotes.at(i);
                        return true;
                    }
                }
                return false;
            },
            ms);
        return achado;
    }

    int recebidos() const { return m_servidor->pacotes().size(); }

    // The codes the server received from the nth packet on, up to a request of code
    // `codigoMarca` that `enviar` sends for `marcador` after everything else: whatever the
    // client sent before it has come by then. {-1} when the mark never comes.
    QList<int> codigosAteMarca(int n, int codigoMarca, const QObject *marcador,
                               const std::function<void()> &enviar)
    {
        enviar();
        int marca = -1;
        const bool chegou = QTest::qWaitFor(
            [&] {
                const QList<QJsonObject> pacotes = m_servidor->pacotes();
                for (int i = n; i < pacotes.size(); ++i) {
                    const auto ticket = uint16_t(pacotes.at(i).value("ticket").toInt());
                    if (codigoDe(pacotes.at(i)) == codigoMarca
                        && m_conf->getComando(ticket).solicitante == marcador) {
                        marca = i;
                        return true;
                    }
                }
                return false;
            },
            ESPERA_MS);
        if (!chegou)
            return {-1};
        return codigosDesde(n).mid(0, marca - n);
    }

    // A text parameter's length and Latin-1 bytes, as a parameter block carries them.
    static QString hexTexto(const QString &texto)
    {
        const QByteArray bytes = texto.toLatin1();
        const auto n = uint16_t(bytes.size());
        QByteArray tamanho;
        tamanho.append(char(n & 0xFF)).append(char(n >> 8));
        return QString::fromLatin1((tamanho + bytes).toHex(' ').toUpper());
    }
};
