#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/tcpclient.h"
#include "protocolo/tiposprotocolo.h"
#include "sessao/cliconf.h"

namespace {
constexpr uint32_t TAM_TEXTO_RECUSA = 512;
}

comandos::comandos(QObject *parent, cliConf *conf)
    : QObject(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > Criando objeto");
    tiposProtocolo::registrar();
    montarTabelas();
}

comandos::~comandos()
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > Destruindo objeto");
}

void comandos::montarTabelas()
{
    tabelaAck.fill(&comandos::stub_comando);
    tabelaNack.fill(&comandos::stub_recusa);
    tabelaEvt.fill(&comandos::stub_comando);

    size_t quantidade = 0;
    const linhaCatalogo *linhas = catalogo(&quantidade);
    for (size_t i = 0; i < quantidade; ++i) {
        const linhaCatalogo &linha = linhas[i];
        tabelaAck[linha.codigo] = linha.ack;
        tabelaNack[linha.codigo] = linha.nack;
    }
    tabelaEvt[EventoServidor::AtuCliente] = &comandos::evt_atuCliente;
    tabelaEvt[EventoServidor::AtuVeiculo] = &comandos::evt_atuVeiculo;
    tabelaEvt[EventoServidor::RemCliente] = &comandos::evt_remCliente;
    tabelaEvt[EventoServidor::RemVeiculo] = &comandos::evt_remVeiculo;
    tabelaEvt[EventoServidor::Posicao] = &comandos::evt_posicao;
    tabelaEvt[EventoServidor::Ocorrencia] = &comandos::evt_ocorrencia;
    tabelaEvt[EventoServidor::AtuOcorrencia] = &comandos::evt_atuOcorrencia;
    tabelaEvt[EventoServidor::Popup] = &comandos::evt_popup;
    tabelaEvt[EventoServidor::NotificacaoKorvan] = &comandos::evt_notificacao_korvan;
}

comandos::tratador comandos::tratadorAck(uint16_t nrComando) const
{
    return nrComando < NUM_COMANDOS ? tabelaAck[nrComando] : nullptr;
}

comandos::tratador comandos::tratadorNack(uint16_t nrComando) const
{
    return nrComando < NUM_COMANDOS ? tabelaNack[nrComando] : nullptr;
}

comandos::tratador comandos::tratadorEvento(uint16_t nrComando) const
{
    return nrComando < NUM_EVENTOS ? tabelaEvt[nrComando] : nullptr;
}

int32_t comandos::despacharAck(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    return (this->*tabelaAck.at(nrComando))(origem, nrComando, nrTicket);
}

int32_t comandos::despacharNack(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    return (this->*tabelaNack.at(nrComando))(origem, nrComando, nrTicket);
}

int32_t comandos::despacharEvento(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    return (this->*tabelaEvt.at(nrComando))(origem, nrComando, nrTicket);
}

int32_t comandos::stub_comando(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, " stub_comando() nrComando %u nrTicket %u\n", nrComando, nrTicket);
    // Code 0 is the keep-alive's, whose acknowledgement carries no body. Any other packet
    // that lands here has a body nobody knows how to read: the stream cannot go on.
    if (nrComando != Comando::KeepAlive)
        origem->perderFluxo("pacote sem tratador");
    return -1;
}

int32_t comandos::stub_recusa(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, " stub_recusa() nrComando %u nrTicket %u\n", nrComando, nrTicket);
    // Every refusal carries the same block, the server's text, whether or not its code has a
    // handler: read whole, it leaves the stream aligned, and the session goes on. The
    // refusal itself is still unexpected, and reported as such.
    QByteArray texto;
    if (lerRecusa(origem, nrComando, &texto) == 0)
        VELTO_LOG(SDebug::Rede, " recusa sem tratador: %s\n", texto.constData());
    return -1;
}

int32_t comandos::ack_generico(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, " > ack_generico() %s \n",
              getDescricaoComando(nrComando).toLatin1().constData());
    origem->parser(nullptr, 0);
    if (origem->fluxoPerdido())
        return -1;
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int32_t comandos::lerRecusa(tcpClient *origem, uint16_t nrComando, QByteArray *texto)
{
    VELTO_LOG(SDebug::Rede, " %s > nack_generico()\n",
              getDescricaoComando(nrComando).toLatin1().constData());
    char buffer[TAM_TEXTO_RECUSA] = {};
    const int32_t lidos = origem->parser({buffer});
    if (lidos < 1 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " erro ret = %d\n", lidos);
        return -1;
    }
    *texto = QByteArray(buffer);
    return 0;
}

int32_t comandos::nack_generico(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    QByteArray texto;
    if (lerRecusa(origem, nrComando, &texto) != 0)
        return -1;
    emit comandoRecusado(nrComando, nrTicket, QString::fromLatin1(texto));
    return 0;
}

int32_t comandos::nack_generico_erro_traduzido(tcpClient *origem, uint16_t nrComando,
                                               uint16_t nrTicket)
{
    QByteArray texto;
    if (lerRecusa(origem, nrComando, &texto) != 0)
        return -1;
    // The server writes Latin-1, as in every refusal; the catalogue's keys are UTF-8, so the
    // text is decoded before the lookup (read raw, an accented key never matches and an
    // untranslated accent comes out as a replacement character).
    emit comandoRecusado(nrComando, nrTicket, tr(QString::fromLatin1(texto).toUtf8().constData()));
    return 0;
}

int32_t comandos::ack_report(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_report()");
    emit reportOk(nrTicket, origem);
    return 0;
}
