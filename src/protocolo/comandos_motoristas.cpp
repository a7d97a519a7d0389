#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/leitorlista.h"
#include "protocolo/tcpclient.h"

#include <array>

// Answers of the driver family.

namespace {

constexpr uint32_t TAM_CAMPO = 4096;
constexpr uint32_t TAM_TEXTO = 512;

// One driver of the full list, every field empty or zero until the element gives it.
struct elementoMotorista
{
    uint32_t motoid = 0;
    char motonome[TAM_CAMPO] = {};
    char mototp_cnh[TAM_CAMPO] = {};
    char motodt_admissao[TAM_CAMPO] = {};
    char mototp_moto[TAM_CAMPO] = {};
    char mototp_tipo[TAM_TEXTO] = {};
    char filinome[TAM_CAMPO] = {};
    uint32_t motoclioid = 0;
    uint32_t motologin = 0;
    uint8_t motogenerico = 0;
    char motodt_invalidacao[TAM_CAMPO] = {};
    char mototp_doc[TAM_CAMPO] = {};
    char moto_doc[TAM_CAMPO] = {};

    std::array<destinoParametro, 13> destinos()
    {
        return {{motoid, motonome, mototp_cnh, motodt_admissao, mototp_moto, mototp_tipo, filinome,
                 motoclioid, motologin, motogenerico, motodt_invalidacao, mototp_doc, moto_doc}};
    }
    QStringList linha() const
    {
        return {QString::number(motoid),
                QString::fromLatin1(motonome),
                QString::fromLatin1(mototp_cnh),
                QString::fromLatin1(motodt_admissao),
                QString::fromLatin1(mototp_moto),
                QString::fromLatin1(mototp_tipo),
                QString::fromLatin1(filinome),
                QString::number(motoclioid),
                QString::number(motologin),
                QString::number(motogenerico),
                QString::fromLatin1(motodt_invalidacao),
                QString::fromLatin1(mototp_doc),
                QString::fromLatin1(moto_doc)};
    }
};

} // namespace

int32_t comandos::ack_getMotoristas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getMotoristas()");
    leitorLista lista(origem, Q_FUNC_INFO, leitorLista::Quantidade32);
    QList<QStringList> motoristas;
    if (!lista.lerTudo<elementoMotorista>(
            [&](const elementoMotorista &e) { motoristas.append(e.linha()); }))
        return falhaLista(origem, nrComando);
    // The session model replaces the driver table from the signal, whoever asked.
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getMotoristasOk(nrTicket, motoristas);
    return 0;
}
