#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>

// What the driver-loading window remembers between a load it sends and the answers that
// come back, one vehicle at a time and in any order.
//
// Adding and removing chosen drivers first read each vehicle's loaded drivers; the drivers
// to add or remove are kept under the ticket of that reading, so loads that overlap never
// apply each other's drivers.
class EmbarqueMotoristas
{
public:
    enum Tipo { Adicionando = 0, Substituindo = 1, Nenhum = 999 };

    // The same vehicles and drivers, in any order, sent again with the same kind.
    bool embarqueJaEnviado(const QList<uint32_t> &veiculos, const QList<uint32_t> &motoristas,
                           int tipo) const;
    void registrarUltimoEmbarque(const QList<uint32_t> &veiculos, const QList<uint32_t> &motoristas,
                                 int tipo);
    void esquecerUltimoEmbarque();
    int tipoUltimoEmbarque() const { return m_tipoUltimo; }

    void aguardarAdicao(uint16_t ticket, const QList<uint32_t> &motoristas);
    void aguardarRemocao(uint16_t ticket, const QList<uint32_t> &motoristas);
    int pendentes() const { return int(m_pendentes.size()); }

    // The vehicle's new driver list from its loaded drivers and what the reading of that
    // ticket was for; the loaded list as it came when the ticket waits for nothing.
    QList<uint32_t> mesclar(uint16_t ticket, const QList<uint32_t> &embarcados);

    // The message label (rich text): the result lines, then the server's messages that came
    // since the last result, each once, the first trechoLegivel::ITENS of them quoted and the
    // others counted. Every accepted command's message goes into it, one a vehicle of a load
    // of the fleet: quoted whole, each new one was looked for in all the others and the label
    // laid out again whole (500 messages of a kilobyte held the loop 21 s in all).
    QString avisos() const;
    // One more result: its lines join those shown, and the messages go.
    void anotarResultado(uint32_t tipo);
    // One more message (plain text), unless it came already.
    void anotarMensagem(const QString &mensagem);
    void limparAvisos();

    static const QString L0;
    static const QString L1;
    static const QString L2;

private:
    struct Pendente
    {
        bool remover = false;
        QList<uint32_t> motoristas;
    };

    QHash<uint16_t, Pendente> m_pendentes;
    bool m_l0 = false;
    bool m_l1 = false;
    bool m_l2 = false;
    QStringList m_mensagens;
    int m_outrasMensagens = 0;
    // Each message that came, by its hash: a few bytes a message, whatever its length.
    QSet<uint> m_mensagensVistas;
    QList<uint32_t> m_veiculosUltimo;
    QList<uint32_t> m_motoristasUltimo;
    int m_tipoUltimo = Nenhum;
};
