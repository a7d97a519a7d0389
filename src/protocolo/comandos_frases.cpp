#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/repasselista.h"

#include <array>

// Answers of the custom-phrase family.

namespace {

// Each text of a phrase arrives in a field of 512 bytes ended by a zero.

struct elementoFrase
{
    int32_t id = 0;
    char status[TAM_TEXTO] = {};
    char titulo[TAM_TEXTO] = {};
    char frase[TAM_TEXTO] = {};

    std::array<destinoParametro, 4> destinos() { return {{id, status, titulo, frase}}; }
    stFrase registro() const
    {
        stFrase f;
        f.id = id;
        f.status = QString::fromLatin1(status);
        f.titulo = QString::fromLatin1(titulo);
        f.frase = QString::fromLatin1(frase);
        return f;
    }
};

} // namespace

// The list is not stored: the phrase window copies what it shows. Predefined phrases ("P")
// come along with the others; the window sets them apart.
int32_t comandos::ack_getFrase(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", "ack_getFrase()");
    QList<stFrase> frases;
    return repassarLista<elementoFrase>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoFrase &e) { frases.append(e.registro()); },
        [&] {
            emit getFraseOk(nrTicket, frases);
            emit comandoAceito(nrComando, nrTicket);
        });
}
