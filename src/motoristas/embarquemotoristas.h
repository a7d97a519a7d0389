#pragma once

#include <QHash>
#include <QList>
#include <QString>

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

    // The message label rewritten from the result lines it already shows and one more result.
    static QString textoResultado(const QString &atual, uint32_t tipo);
    // The message label with one more message, unless it shows that message already.
    static QString textoComMensagem(const QString &atual, const QString &mensagem);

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
    QList<uint32_t> m_veiculosUltimo;
    QList<uint32_t> m_motoristasUltimo;
    int m_tipoUltimo = Nenhum;
};
