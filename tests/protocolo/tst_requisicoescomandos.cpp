/*
 * Checks the client's requests for vehicle commands, command groups, alert rules and long id
 * lists, both those that reach a peer and those that must be held back. Static tables feed the
 * data slots, which store a position in a row, and the matching test slot reads the table back by
 * it. m_conf holds what can decide whether a request goes out, such as permission bits, the e-mail
 * login and the vehicle store, and also the record a request leaves. So a test prepares m_conf,
 * calls m_cliente, then looks at m_par, at the record or at the notices caught by a
 * GravadorNotificacoes.
 */
#include "comum/ponto.h"
#include "dados/fabricaregistros.h"
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"

#include <QTest>
#include <QVector>

namespace tst_requisicoescomandos {

namespace {

using requisicao = ClienteRequisicoes::requisicao;
using Recusa = ClienteRequisicoes::Recusa;

// One request and its whole packet. The lambda takes the client and the requester, so pacotes()
// can pass itself as requester and look for itself under the ticket afterwards.
struct CasoPacote
{
    const char *nome;
    // Number the request must be given; pacotes() uses up the lower ones first.
    uint16_t ticket;
    requisicao enviar;
    // The packet as hex text. Its second and third bytes also serve as the request code that the
    // pending-command table must hold.
    const char *esperado;
};

// Every request family of the vehicle commands, command groups and alert rules, written out
// byte for byte: C, code, ticket, then the block.
const QList<CasoPacote> &casosPacote()
{
    // The block opens with the number of parameters; each has an index byte, a 16-bit
    // little-endian length and its value. An array value starts with six bytes, the last two being
    // the number of elements, and each element repeats the scheme with its own field count. For
    // setAtuador 240 the array length is 0F: 6 of head, then 9 for 02, 00 01 00 F0 and 01 01 00
    // 01. With 0 in place of 240 only the head is left, and its count is 0.
    static const QList<CasoPacote> casos{
        {"bloquear 1234, ticket 7", 7, [](tcpClient &c, QObject *s) { c.bloquear(s, 1234); },
         "43 02 00 07 00 01 00 04 00 D2 04 00 00"},
        {"desbloquear", 1, [](tcpClient &c, QObject *s) { c.desbloquear(s, 1234); },
         "43 03 00 01 00 01 00 04 00 D2 04 00 00"},
        {"bloquearGradual", 1, [](tcpClient &c, QObject *s) { c.bloquearGradual(s, 1234); },
         "43 9E 00 01 00 01 00 04 00 D2 04 00 00"},
        {"undoEstadoAlarme", 1, [](tcpClient &c, QObject *s) { c.undoEstadoAlarme(s, 1234); },
         "43 E0 00 01 00 01 00 04 00 D2 04 00 00"},
        {"setAtuador 240 ligado", 7,
         [](tcpClient &c, QObject *s) { c.setAtuador(s, 1234, 240, 1); },
         "43 09 00 07 00 02 00 04 00 D2 04 00 00 01 0F 00 01 00 02 00 01 00"
         " 02 00 01 00 F0 01 01 00 01"},
        {"setAtuador estado 0 vai como os outros", 7,
         [](tcpClient &c, QObject *s) { c.setAtuador(s, 1234, 3, 0); },
         "43 09 00 07 00 02 00 04 00 D2 04 00 00 01 0F 00 01 00 02 00 01 00"
         " 02 00 01 00 03 01 01 00 00"},
        {"setAtuador 0: array vazio", 7,
         [](tcpClient &c, QObject *s) { c.setAtuador(s, 1234, 0, 1); },
         "43 09 00 07 00 02 00 04 00 D2 04 00 00 01 06 00 01 00 02 00 00 00"},
        {"setModoSeguroEntrada", 2,
         [](tcpClient &c, QObject *s) { c.setModoSeguroEntrada(s, 1234, 5, 1); },
         "43 D6 00 02 00 02 00 04 00 D2 04 00 00 01 0F 00 01 00 02 00 01 00"
         " 02 00 01 00 05 01 01 00 01"},
        {"setModoSeguroSaida", 2,
         [](tcpClient &c, QObject *s) { c.setModoSeguroSaida(s, 1234, 6, 0); },
         "43 D7 00 02 00 02 00 04 00 D2 04 00 00 01 0F 00 01 00 02 00 01 00"
         " 02 00 01 00 06 01 01 00 00"},
        {"setSensorInibicao 231", 7,
         [](tcpClient &c, QObject *s) { c.setSensorInibicao(s, 1234, 231, 1); },
         "43 6B 00 07 00 04 00 04 00 D2 04 00 00 01 01 00 00 02 01 00 01 03 02 00 E7 00"},
        {"setVelocidadeMinimaQzt: dois parâmetros", 7,
         [](tcpClient &c, QObject *s) { c.setVelocidadeMinimaQzt(s, 1234, 60, 2); },
         "43 D3 00 07 00 02 00 04 00 D2 04 00 00 01 01 00 3C"},
        {"setVelocidadeMaximaQzt: três parâmetros", 7,
         [](tcpClient &c, QObject *s) { c.setVelocidadeMaximaQzt(s, 1234, 60, 2); },
         "43 D0 00 07 00 03 00 04 00 D2 04 00 00 01 01 00 3C 02 01 00 02"},
        {"tempoEnvioPosicoes", 7,
         [](tcpClient &c, QObject *s) { c.tempoEnvioPosicoes(s, 1234, 300); },
         "43 0C 00 07 00 02 00 04 00 D2 04 00 00 01 02 00 2C 01"},
        {"velMax", 7, [](tcpClient &c, QObject *s) { c.velMax(s, 1234, 80); },
         "43 4A 00 07 00 02 00 04 00 D2 04 00 00 01 01 00 50"},
        {"setarSenhaCoacao", 7,
         [](tcpClient &c, QObject *s) { c.setarSenhaCoacao(s, 1234, 65535); },
         "43 E1 00 07 00 02 00 04 00 D2 04 00 00 01 02 00 FF FF"},
        {"setHodometro", 7, [](tcpClient &c, QObject *s) { c.setHodometro(s, 1234, 123456); },
         "43 9D 00 07 00 02 00 04 00 D2 04 00 00 01 04 00 40 E2 01 00"},
        {"pausaAutomatica", 7, [](tcpClient &c, QObject *s) { c.pausaAutomatica(s, 1234, 1); },
         "43 A8 01 07 00 02 00 04 00 D2 04 00 00 01 04 00 01 00 00 00"},
        {"textoLivreTeclado em Latin-1", 7,
         [](tcpClient &c, QObject *s) { c.textoLivreTeclado(s, 1234, QStringLiteral("Olá")); },
         "43 0B 00 07 00 02 00 04 00 D2 04 00 00 01 03 00 4F 6C E1"},
        {"insPanicoTeste", 7,
         [](tcpClient &c, QObject *s) { c.insPanicoTeste(s, 1234, QStringLiteral("ABC1")); },
         "43 51 01 07 00 02 00 04 00 D2 04 00 00 01 04 00 41 42 43 31"},
        {"atuPanicoTeste", 7, [](tcpClient &c, QObject *s) { c.atuPanicoTeste(s, 1234); },
         "43 50 01 07 00 01 00 04 00 D2 04 00 00"},
        {"cores sem veículos: array vazio", 7,
         [](tcpClient &c, QObject *s) { c.configurarCorIconeVeiculos(s, 3, {}); },
         "43 12 01 07 00 02 00 01 00 03 01 06 00 01 00 02 00 00 00"},
        {"cores de dois veículos, o 0 fica fora", 7,
         [](tcpClient &c, QObject *s) {
             // Vehicle 0 is dropped before the elements are counted, so the array has two of them
             // after its head: 6 + 2 * 8 = 22 bytes, 16 in hex. An element is a field count of 01
             // and one four-byte id.
             c.configurarCorIconeVeiculos(s, 3, {5, 0, 6});
         },
         "43 12 01 07 00 02 00 01 00 03 01 16 00 01 00 02 00 02 00"
         " 01 00 04 00 05 00 00 00 01 00 04 00 06 00 00 00"},
        {"logDtDownload", 7, [](tcpClient &c, QObject *s) { c.logDtDownload(s, 99); },
         "43 C3 01 07 00 01 00 04 00 63 00 00 00"},
        // command groups, expiry, pending commands, inhibited devices
        {"getConfTempoExp", 7, [](tcpClient &c, QObject *s) { c.getConfTempoExp(s); },
         "43 7D 00 07 00 01 00 00 00"},
        {"setConfTempoExp", 7, [](tcpClient &c, QObject *s) { c.setConfTempoExp(s, 30, 240, 1); },
         "43 7E 00 07 00 03 00 04 00 1E 00 00 00 01 04 00 F0 00 00 00 02 01 00 01"},
        {"inserirGrupoComando novo", 7,
         [](tcpClient &c, QObject *s) { c.inserirGrupoComando(s, 0, "G", "c"); },
         "43 7F 00 07 00 03 00 04 00 00 00 00 00 01 01 00 47 02 01 00 63"},
        {"excluirGrupoComando", 7, [](tcpClient &c, QObject *s) { c.excluirGrupoComando(s, 9); },
         "43 80 00 07 00 01 00 04 00 09 00 00 00"},
        {"aplicarGrupoComando", 7,
         [](tcpClient &c, QObject *s) { c.aplicarGrupoComando(s, 1234, 7); },
         "43 82 00 07 00 02 00 04 00 D2 04 00 00 01 04 00 07 00 00 00"},
        {"getComandosPendentes", 7,
         [](tcpClient &c, QObject *s) { c.getComandosPendentes(s, 1234); },
         "43 47 00 07 00 01 00 04 00 D2 04 00 00"},
        {"cancelarComando acima de 2^32", 7,
         [](tcpClient &c, QObject *s) { c.cancelarComando(s, (uint64_t(1) << 32) + 5, 9, 1234); },
         "43 46 00 07 00 03 00 08 00 05 00 00 00 01 00 00 00 01 04 00 09 00 00 00"
         " 02 04 00 D2 04 00 00"},
        {"getDispositivosInibidos", 7,
         [](tcpClient &c, QObject *s) { c.getDispositivosInibidos(s, 1234); },
         "43 83 00 07 00 01 00 04 00 D2 04 00 00"},
        // alert rules
        {"lista de alertas, ticket 5", 5, [](tcpClient &c, QObject *s) { c.getEventosEntidade(s); },
         "43 15 00 05 00 01 00 04 00 01 00 00 00"},
        {"lista de alertas KRV410", 5,
         [](tcpClient &c, QObject *s) { c.getEventosEntidadeKRV410(s); },
         "43 97 00 05 00 01 00 04 00 01 00 00 00"},
        {"lista de alertas Korvan", 5,
         [](tcpClient &c, QObject *s) { c.getEventosEntidadeKorvanCaminhoneiro(s); },
         "43 57 01 05 00 01 00 04 00 01 00 00 00"},
        {"lista de vínculos, ticket 5", 5,
         [](tcpClient &c, QObject *s) { c.getAssociacaoEventoVeiculo(s); },
         "43 16 00 05 00 01 00 00 00"},
        {"lista de vínculos Motos", 5,
         [](tcpClient &c, QObject *s) { c.getAssociacaoEventoVeiculoMotos(s); },
         "43 1E 01 05 00 01 00 00 00"},
        {"associar alerta 7 a nenhum veículo, ticket 3", 3,
         [](tcpClient &c, QObject *s) { c.associarEventoVeiculos(s, 7, {}); },
         "43 14 00 03 00 02 00 04 00 07 00 00 00 01 06 00 01 00 02 00 00 00"},
        {"associar Quirandela a 1234", 3,
         [](tcpClient &c, QObject *s) { c.associarEventoVeiculosQuirandela(s, 7, {1234}); },
         "43 47 01 03 00 02 00 04 00 07 00 00 00 01 0E 00 01 00 02 00 01 00"
         " 01 00 04 00 D2 04 00 00"},
        {"inserirEvento", 3, [](tcpClient &c, QObject *s) { c.inserirEvento(s, "1 E 1", "2 S 0"); },
         "43 11 00 03 00 02 00 05 00 31 20 45 20 31 01 05 00 32 20 53 20 30"},
        {"inserirEventoBramolixLight", 3,
         [](tcpClient &c, QObject *s) { c.inserirEventoBramolixLight(s, "a", "b"); },
         "43 4A 01 03 00 02 00 01 00 61 01 01 00 62"},
        {"excluirEvento: código 18 para toda a família Dlx", 3,
         [](tcpClient &c, QObject *s) { c.excluirEvento(s, 9); },
         "43 12 00 03 00 01 00 04 00 09 00 00 00"},
        {"excluirEventoKRV410", 3, [](tcpClient &c, QObject *s) { c.excluirEventoKRV410(s, 9); },
         "43 94 00 03 00 01 00 04 00 09 00 00 00"},
        {"atualizarEventoMotos", 3,
         [](tcpClient &c, QObject *s) { c.atualizarEventoMotos(s, 9, "a", "b"); },
         "43 1B 01 03 00 03 00 04 00 09 00 00 00 01 01 00 61 02 01 00 62"},
        {"inserirPontoRefEvento", 3,
         [](tcpClient &c, QObject *s) {
             // 2^40 + 1 does not fit 32 bits. Its eight little-endian bytes have 01 in the first
             // and the sixth place, so narrowing it anywhere on the way would lose the second 01
             // and fail the row.
             c.inserirPontoRefEvento(s, (uint64_t(1) << 40) + 1, "P", 60, 100);
         },
         "43 04 01 03 00 04 00 08 00 01 00 00 00 00 01 00 00 01 01 00 50"
         " 02 04 00 3C 00 00 00 03 04 00 64 00 00 00"},
    };
    return casos;
}

// What a request left in the pending-command table.
struct CasoVariante
{
    const char *nome;
    requisicao enviar;
    // Compared by value and by type, so 12 and 12u are different expectations.
    QVariant esperado;
};

const QList<CasoVariante> &casosVariante()
{
    // The rows fix the exact shape of the record: nothing, a bare number or a list. A single
    // vehicle is kept as 12u by setVelocidadeMaximaQzt but as a list holding 12u by atiAnaliseRef,
    // so whoever reads a record back has to know which request made it.
    static const QList<CasoVariante> casos{
        {"bloquear: vazio", [](tcpClient &c, QObject *s) { c.bloquear(s, 12); }, QVariant()},
        {"atiAnaliseRef: lista com o veículo",
         [](tcpClient &c, QObject *s) { c.atiAnaliseRef(s, 12); }, QVariantList{12u}},
        {"setVelocidadeMaximaQzt: o veículo",
         [](tcpClient &c, QObject *s) { c.setVelocidadeMaximaQzt(s, 12, 80, 1); }, QVariant(12u)},
        {"resetarEstadoAlarme: o veículo",
         [](tcpClient &c, QObject *s) { c.resetarEstadoAlarme(s, 12); }, QVariant(12u)},
        {"cores: a cor e os veículos",
         [](tcpClient &c, QObject *s) {
             // The colour comes first in the record, as a signed 4, and the vehicle ids after it
             // are unsigned.
             c.configurarCorIconeVeiculos(s, 4, {12, 13});
         },
         QVariantList{4, 12u, 13u}},
        {"enviarRastreabilidade: 0",
         [](tcpClient &c, QObject *s) { c.enviarRastreabilidade(s, 101, "CONFIGURAR"); },
         QVariant(0)},
        {"getComandosPendentes: o veículo",
         [](tcpClient &c, QObject *s) { c.getComandosPendentes(s, 12); }, QVariant(12u)},
        {"cancelarComando: o comando de 64 bits",
         [](tcpClient &c, QObject *s) { c.cancelarComando(s, (uint64_t(1) << 33) + 1, 2, 12); },
         QVariant::fromValue<qulonglong>((qulonglong(1) << 33) + 1)},
        {"getConfTempoExp: 0", [](tcpClient &c, QObject *s) { c.getConfTempoExp(s); }, QVariant(0)},
        {"getDispositivosInibidos: o veículo",
         [](tcpClient &c, QObject *s) { c.getDispositivosInibidos(s, 12); }, QVariant(12u)},
        {"inserirEvento: textos e o login da sessão",
         [](tcpClient &c, QObject *s) { c.inserirEventoDlx(s, "c", "a"); },
         QVariantList{"c", "a", "operador"}},
        {"excluirEvento: a regra", [](tcpClient &c, QObject *s) { c.excluirEvento(s, 8); },
         QVariantList{8u}},
        {"atualizarEvento: regra e textos",
         [](tcpClient &c, QObject *s) { c.atualizarEventoKRV410(s, 8, "c", "a"); },
         QVariantList{8u, "c", "a"}},
        {"associar: regra e veículos enviados",
         [](tcpClient &c, QObject *s) {
             // The 0 must be missing from the record, which lists what was sent: rule 8, then
             // vehicles 3 and 4.
             c.associarEventoVeiculosMotos(s, 8, {3, 0, 4});
         },
         QVariantList{8u, 3u, 4u}},
        {"inserirPontoRefEvento: a ocorrência",
         [](tcpClient &c, QObject *s) { c.inserirPontoRefEvento(s, 77, "P", 60, 60); },
         QVariant::fromValue<qint64>(77)},
    };
    return casos;
}

// Requests that must not leave: for vehicle 0, for an unsaved rule or group.
const QList<Recusa> &casosNaoEnviados()
{
    // A zero in one position is enough: cancelarComando has command 5 and is still refused for
    // vehicle 0, and aplicarGrupoComando appears twice, once for each of its ids. The last two
    // rows depend on state instead, as naoEnviados() sets no e-mail login and adds no vehicle to
    // the store.
    static const QList<Recusa> casos{
        {"bloquear 0", [](tcpClient &c, QObject *s) { c.bloquear(s, 0); }},
        {"desbloquear 0", [](tcpClient &c, QObject *s) { c.desbloquear(s, 0); }},
        {"setAtuador 0", [](tcpClient &c, QObject *s) { c.setAtuador(s, 0, 240, 1); }},
        {"setModoSeguroSaida 0",
         [](tcpClient &c, QObject *s) { c.setModoSeguroSaida(s, 0, 1, 1); }},
        {"textoLivreTeclado 0", [](tcpClient &c, QObject *s) { c.textoLivreTeclado(s, 0, "x"); }},
        {"tempoParado 0", [](tcpClient &c, QObject *s) { c.tempoParado(s, 0, 60); }},
        {"setSensorInibicao 0", [](tcpClient &c, QObject *s) { c.setSensorInibicao(s, 0, 1, 1); }},
        {"setVelocidadeMaximaQzt 0",
         [](tcpClient &c, QObject *s) { c.setVelocidadeMaximaQzt(s, 0, 80, 1); }},
        {"setTempoVelocidadeMinimaQzt 0",
         [](tcpClient &c, QObject *s) { c.setTempoVelocidadeMinimaQzt(s, 0, 30); }},
        {"insPanicoTeste 0", [](tcpClient &c, QObject *s) { c.insPanicoTeste(s, 0, "ABC"); }},
        {"getComandosPendentes 0", [](tcpClient &c, QObject *s) { c.getComandosPendentes(s, 0); }},
        {"cancelarComando veículo 0",
         [](tcpClient &c, QObject *s) { c.cancelarComando(s, 5, 1, 0); }},
        {"getDispositivosInibidos 0",
         [](tcpClient &c, QObject *s) { c.getDispositivosInibidos(s, 0); }},
        {"aplicarGrupoComando veículo 0",
         [](tcpClient &c, QObject *s) { c.aplicarGrupoComando(s, 0, 3); }},
        {"aplicarGrupoComando grupo 0",
         [](tcpClient &c, QObject *s) { c.aplicarGrupoComando(s, 12, 0); }},
        {"excluirGrupoComando 0", [](tcpClient &c, QObject *s) { c.excluirGrupoComando(s, 0); }},
        {"excluirEvento 0", [](tcpClient &c, QObject *s) { c.excluirEvento(s, 0); }},
        {"atualizarEventoDlx 0",
         [](tcpClient &c, QObject *s) { c.atualizarEventoDlx(s, 0, "c", "a"); }},
        {"associarEventoVeiculos 0",
         [](tcpClient &c, QObject *s) { c.associarEventoVeiculos(s, 0, {12}); }},
        {"enviarRastreabilidade sem login por e-mail",
         [](tcpClient &c, QObject *s) { c.enviarRastreabilidade(s, 101, "CONFIGURAR"); }},
        {"listVeiculosPanicoTeste sem veículos",
         [](tcpClient &c, QObject *s) { c.executarComando(s, 346, 0); }},
    };
    return casos;
}

// Requests refused for want of their permission bit.
const QList<Recusa> &semPermissao()
{
    // The order matters: semPermissaoNaoTomaTicket_data() refers to these cases by the positions
    // 0, 1 and 2.
    static const QList<Recusa> casos{
        {"atiAnaliseRef", [](tcpClient &c, QObject *s) { c.atiAnaliseRef(s, 12); }},
        {"desAnaliseRef", [](tcpClient &c, QObject *s) { c.desAnaliseRef(s, 12); }},
        {"inserirInformacao",
         [](tcpClient &c, QObject *s) { c.inserirInformacao(s, 12, 0, QStringLiteral("nota")); }},
    };
    return casos;
}

// Maskings this version does not offer.
const QList<Recusa> &mascaramentos()
{
    // mascaramentoRecusadoComAviso_data() pairs position 0 with the sentence about inputs and
    // position 1 with the one about outputs, so swapping the entries here breaks both rows.
    static const QList<Recusa> casos{
        {"entradas", [](tcpClient &c, QObject *s) { c.mascaramentoEntradas(s, 12); }},
        {"saídas", [](tcpClient &c, QObject *s) { c.mascaramentoSaidas(s, 12); }},
    };
    return casos;
}

// Title and text are compared word for word with the notice, so new wording in the client has to
// be repeated here.
const QString TITULO_RESTRICAO = QStringLiteral("Restrição");
const QString PERMISSAO_NEGADA = QStringLiteral("Permissão negada!");

} // namespace

// The request builders of the vehicle commands, command groups and alert rules: the bytes
// they send, what they record with their tickets, and the requests they refuse to send.
class TesteRequisicoesComandos : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    void variantes_data();
    void variantes();
    void naoEnviados_data();
    void naoEnviados();
    void semPermissaoNaoTomaTicket_data();
    void semPermissaoNaoTomaTicket();
    void comPermissaoEnvia();
    void mascaramentoRecusadoComAviso_data();
    void mascaramentoRecusadoComAviso();
    void textoDoTecladoCortadoEm1023_data();
    void textoDoTecladoCortadoEm1023();
    void informacaoSemControlesNemForaDoLatin1_data();
    void informacaoSemControlesNemForaDoLatin1();
    void listaDePanicoLevaOsVeiculosDaLoja();
    void associacaoAlemDoPacoteNaoSai();
    void listaAlemDoLimiteAvisaOOperador_data();
    void listaAlemDoLimiteAvisaOOperador();
    void pacoteAlemDoLimiteAvisaOOperador_data();
    void pacoteAlemDoLimiteAvisaOOperador();
};

// Qt Test runs this before each data row as well as before each plain slot. The tests count on
// tickets starting at 0 afterwards: comPermissaoEnvia() expects its two packets under tickets 0
// and 1.
void TesteRequisicoesComandos::init()
{
    iniciarCliente();
}

void TesteRequisicoesComandos::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesComandos::pacotes_data()
{
    linhasDosCasos(casosPacote());
}

void TesteRequisicoesComandos::pacotes()
{
    QFETCH(int, caso);
    const CasoPacote &c = casosPacote().at(caso);
    // All bits are on, so a request that needs a permission is not held back and its bytes can be
    // compared.
    m_conf->setPermComando(~uint64_t(0));
    // Tickets count up from 0, so the dummy commands take the numbers below the wanted one: for
    // ticket 7, seven dummies take 0 to 6. This has to happen before the request under test.
    for (int i = 0; i < c.ticket; ++i)
        m_conf->novoComando(999, QVariant(), nullptr);
    c.enviar(*m_cliente, this);
    const QByteArray esperado = hexa(c.esperado);
    // Both sides are turned into hex text, so a mismatch shows up as readable bytes.
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    // The record must point back to the object given as requester. The cast makes that side a
    // QObject pointer instead of one to the test class.
    QCOMPARE(m_conf->getComando(c.ticket).solicitante, static_cast<QObject *>(this));
    // Rebuilds the request code from the packet, low byte first: 43 12 01 gives 0x12 | 0x01 << 8 =
    // 274. The bytes are made unsigned before they are widened, because a plain char may be signed
    // and a code such as 9E would turn negative.
    QCOMPARE(m_conf->getComando(c.ticket).nrComando,
             int(uint8_t(esperado[1]) | uint8_t(esperado[2]) << 8));
}

void TesteRequisicoesComandos::variantes_data()
{
    linhasDosCasos(casosVariante());
}

void TesteRequisicoesComandos::variantes()
{
    QFETCH(int, caso);
    const CasoVariante &c = casosVariante().at(caso);
    m_conf->setPermComando(~uint64_t(0));
    // Needed by the enviarRastreabilidade row, a request that casosNaoEnviados() expects to be
    // refused without an e-mail login.
    m_conf->setLoginEmail(true);
    c.enviar(*m_cliente, this);
    // One request may take one ticket and no more; it is ticket 0, which the next line reads.
    QCOMPARE(m_conf->quantidadeComandos(), 1);
    const QVariant guardado = m_conf->getComando(0).parametros;
    QCOMPARE(guardado, c.esperado);
    // QVariant compares numbers across types, so 12 and 12u pass the line above as equal; this one
    // tells them apart.
    QCOMPARE(guardado.userType(), c.esperado.userType());
    if (c.esperado.userType() == QMetaType::QVariantList) {
        const QVariantList lista = guardado.toList();
        const QVariantList esperada = c.esperado.toList();
        // Comparing two lists also goes by value, so the item types need the same second look. A
        // failed QCOMPARE leaves the function, so by now both lists have the same length and
        // esperada.at(i) stays in range.
        for (int i = 0; i < lista.size(); ++i)
            QCOMPARE(lista.at(i).userType(), esperada.at(i).userType());
    }
}

void TesteRequisicoesComandos::naoEnviados_data()
{
    linhasDosCasos(casosNaoEnviados());
}

void TesteRequisicoesComandos::naoEnviados()
{
    QFETCH(int, caso);
    // No refusal in this test can be put down to a missing permission bit.
    m_conf->setPermComando(~uint64_t(0));
    // The store is started but given no vehicles, which is the condition of the
    // listVeiculosPanicoTeste row.
    QCOMPARE(m_conf->iniciarBd(), QString());
    // Uses up ticket 0, so the refusal is tried on a table that already holds a command.
    m_conf->novoComando(999, QVariant(), nullptr);
    verificarRecusa(casosNaoEnviados().at(caso), this);
}

void TesteRequisicoesComandos::semPermissaoNaoTomaTicket_data()
{
    QTest::addColumn<int>("caso");
    // QFETCH must name this same type, quint64, to find the value, hence the casts in the rows.
    QTest::addColumn<quint64>("outrasPermissoes");
    // Every other bit set: only the request's own bit counts.
    QTest::newRow("atiAnaliseRef sem 0x400") << 0 << quint64(~uint64_t(0x400));
    // Activating and deactivating depend on the same bit, 0x400, so losing it must stop both.
    QTest::newRow("desAnaliseRef sem 0x400") << 1 << quint64(~uint64_t(0x400));
    QTest::newRow("inserirInformacao sem 0x4") << 2 << quint64(~uint64_t(0x4));
    // With no bits at all the outcome must be the same as with 0x4 alone missing.
    QTest::newRow("inserirInformacao sem nenhuma") << 2 << quint64(0);
}

void TesteRequisicoesComandos::semPermissaoNaoTomaTicket()
{
    QFETCH(int, caso);
    QFETCH(quint64, outrasPermissoes);
    m_conf->setPermComando(outrasPermissoes);
    // Created before the request, because it can only catch a notice raised while it exists.
    GravadorNotificacoes avisos;
    verificarRecusa(semPermissao().at(caso), this);
    // Exactly one notice is allowed. The check also guards the lines below, as first() needs an
    // entry to read and a failure here leaves the function.
    QCOMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().first().tipo, Notificador::Tipo::Critico);
    QCOMPARE(avisos.vistas().first().titulo, TITULO_RESTRICAO);
    QCOMPARE(avisos.vistas().first().texto, PERMISSAO_NEGADA);
}

void TesteRequisicoesComandos::comPermissaoEnvia()
{
    // Only the two bits in question are set, 0x400 for desAnaliseRef and 0x4 for
    // inserirInformacao, the counterpart of the rows where just those were missing.
    m_conf->setPermComando(0x400 | 0x4);
    m_cliente->desAnaliseRef(this, 12);
    m_cliente->inserirInformacao(this, 12, 4, QStringLiteral("Frota"));
    // Both packets stand in one comparison, so their order and the absence of bytes between them
    // are checked too. The first has ticket 0 and one parameter, the second ticket 1 and three,
    // the last being the five letters of Frota.
    const QByteArray esperado = hexa("43 4D 00 00 00 01 00 04 00 0C 00 00 00"
                                     " 43 72 00 01 00 03 00 04 00 0C 00 00 00 01 01 00 04"
                                     " 02 05 00 46 72 6F 74 61");
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
}

void TesteRequisicoesComandos::mascaramentoRecusadoComAviso_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("texto");
    QTest::newRow(mascaramentos().at(0).nome)
        << 0
        << QStringLiteral("O mascaramento de entradas não está disponível nesta versão. "
                          "Nenhum comando foi enviado.");
    QTest::newRow(mascaramentos().at(1).nome)
        << 1
        << QStringLiteral("O mascaramento de saídas não está disponível nesta versão. "
                          "Nenhum comando foi enviado.");
}

void TesteRequisicoesComandos::mascaramentoRecusadoComAviso()
{
    QFETCH(int, caso);
    QFETCH(QString, texto);
    GravadorNotificacoes avisos;
    verificarRecusa(mascaramentos().at(caso), this);
    QCOMPARE(avisos.quantidade(), 1);
    // The kind differs from that of a missing permission, where semPermissaoNaoTomaTicket()
    // expects Critico.
    QCOMPARE(avisos.vistas().first().tipo, Notificador::Tipo::Aviso);
    QCOMPARE(avisos.vistas().first().titulo, QStringLiteral("Comando indisponível"));
    QCOMPARE(avisos.vistas().first().texto, texto);
}

void TesteRequisicoesComandos::textoDoTecladoCortadoEm1023_data()
{
    // tamanho counts characters and enviados counts bytes. The two can be set side by side because
    // both letters used in the text become one Latin-1 byte each.
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<int>("enviados");
    QTest::newRow("1023 inteiro") << 1023 << 1023;
    QTest::newRow("1024 perde o último") << 1024 << 1023;
    QTest::newRow("5000") << 5000 << 1023;
    QTest::newRow("vazio") << 0 << 0;
}

void TesteRequisicoesComandos::textoDoTecladoCortadoEm1023()
{
    QFETCH(int, tamanho);
    QFETCH(int, enviados);
    QString texto;
    // The cedilla letter is one byte in Latin-1 but two in UTF-8, so another encoding would change
    // the length. Alternating it with a plain letter also exposes a text shifted by one place,
    // which a run of equal letters would hide.
    for (int i = 0; i < tamanho; ++i)
        texto.append(QChar(i % 2 ? u'ç' : u'a'));
    m_cliente->textoLivreTeclado(this, 1, texto);
    // Header, parameter count, vehicle parameter (3 + 4), index and length of the text, then the
    // text itself: 16 + 1023 = 1039 bytes in the longest rows, 16 for the empty text.
    const int total = 5 + 1 + 7 + 3 + enviados;
    const QByteArray recebido = m_par->receber(total);
    QCOMPARE(recebido.size(), total);
    // Offset 13 is where the second parameter begins, after 5 + 1 + 7 bytes. Its length goes low
    // byte first: 1023 is 0x3FF, so FF 03.
    QCOMPARE(recebido.mid(13, 3), hexa("01") + char(enviados & 0xFF) + char(enviados >> 8));
    QCOMPARE(recebido.mid(16), texto.left(enviados).toLatin1());
}

void TesteRequisicoesComandos::informacaoSemControlesNemForaDoLatin1_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("enviado");
    // The line break, the tab and the euro sign vanish without a substitute, while the last
    // letter, the highest Latin-1 character, stays as FF.
    QTest::newRow("quebra de linha e euro") << QStringLiteral("a\nb€c\tÿ") << QByteArray("abc\xFF");
    // When nothing is left of the text the request still goes out, with a text of length 0.
    QTest::newRow("só controles") << QStringLiteral("\r\n") << QByteArray();
    QString longo(600, QLatin1Char('x'));
    // Position 5 lies within the 511 characters that are kept, so the order of the two steps can
    // be seen: cleaning first would leave 599 letters and send 511 of them.
    longo[5] = QLatin1Char('\n');
    // Cut to 511 characters first, then the line break goes: 510 bytes.
    QTest::newRow("600 caracteres") << longo << QByteArray(510, 'x');
}

void TesteRequisicoesComandos::informacaoSemControlesNemForaDoLatin1()
{
    QFETCH(QString, texto);
    QFETCH(QByteArray, enviado);
    m_conf->setPermComando(0x4);
    m_cliente->inserirInformacao(this, 1, 5, texto);
    // The 4 is the middle parameter, whose value is the single byte 5, and the 3 is the index and
    // length of the text. For the row with control characters alone the total is therefore 20.
    const int total = 5 + 1 + 7 + 4 + 3 + enviado.size();
    const QByteArray recebido = m_par->receber(total);
    QCOMPARE(recebido.size(), total);
    QCOMPARE(recebido.mid(total - enviado.size()), enviado);
}

void TesteRequisicoesComandos::listaDePanicoLevaOsVeiculosDaLoja()
{
    // The store has to be started before vehicles are put into it. The request takes its list from
    // there, not from an argument.
    QCOMPARE(m_conf->iniciarBd(), QString());
    m_conf->insVeiculo(fabrica::veiculo(5, QStringLiteral("AAA-0005")));
    m_conf->insVeiculo(fabrica::veiculo(300, QStringLiteral("AAA-0300")));
    // Reached through the executor table, as the report catalogue's entry does.
    m_cliente->executarComando(this, 346, 999);
    // 346 is 0x015A, hence 5A 01. Parameter 0 is the number of vehicles and parameter 1 the array
    // of their ids, 6 + 2 * 8 = 22 bytes, with 300 as 2C 01 00 00. The 999 given to
    // executarComando appears nowhere in the packet.
    const QByteArray esperado = hexa("43 5A 01 00 00 02 00 04 00 02 00 00 00 01 16 00"
                                     " 01 00 02 00 02 00 01 00 04 00 05 00 00 00"
                                     " 01 00 04 00 2C 01 00 00");
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    // The record repeats the number of vehicles before their ids.
    QCOMPARE(m_conf->getComando(0).parametros, QVariant(QVariantList{2, 5u, 300u}));
}

void TesteRequisicoesComandos::associacaoAlemDoPacoteNaoSai()
{
    // 8190 ids make 22 + 8 * 8190 = 65542 bytes, too long for a packet, although the array alone,
    // 6 + 65520 = 65526, would still fit its parameter. With one id fewer the packet has 65534
    // bytes and must go out.
    QList<uint32_t> veiculos;
    for (uint32_t i = 1; i <= 8190; ++i)
        veiculos.append(i);
    m_cliente->associarEventoVeiculos(this, 7, veiculos);
    verificarNadaEnviado(0, this);

    veiculos.removeLast();
    m_cliente->associarEventoVeiculos(this, 7, veiculos);
    const QByteArray recebido = m_par->receber(22 + 8 * 8189);
    QCOMPARE(recebido.size(), 22 + 8 * 8189);
    // The ticket is 1, since ticket 0 is used up by the time this second call is made.
    QCOMPARE(recebido.left(5), hexa("43 14 00 01 00"));
    // The last id, 8189, is 0x1FFD, so the list has arrived up to its end.
    QCOMPARE(recebido.right(4), hexa("FD 1F 00 00"));
}

namespace {

// One over-long request and the name it goes by in the warning. The test builds the whole sentence
// around that name, so it has to match the client's wording letter for letter, accents included.
struct ListaAlemDoLimite
{
    const char *nome;
    ClienteRequisicoes::requisicao enviar;
    const char *requisicao; // as the operator reads it
};

// Every request that carries a list of ids, with more ids than its array can hold (8191 of
// eight bytes in 64 KiB); a list that fills the array but not its packet is told by the
// packet's own check.
const QList<ListaAlemDoLimite> &listasAlemDoLimite()
{
    // A static list can be used by the lambdas below without a capture. Its 8192 ids would need 6
    // + 8 * 8192 = 65542 bytes, while 8191 would need 65534.
    static const QList<uint32_t> ids = ClienteRequisicoes::idsDe1a(8192);
    static const QList<ListaAlemDoLimite> lista{
        {"veículos de um grupo",
         [](tcpClient &c, QObject *s) { c.associarVeiculosGruposVeiculos(s, 5, ids); },
         "Associação de veículos a grupo de veículos"},
        {"grupos de um login",
         [](tcpClient &c, QObject *s) { c.associarGruposVeiculosLogin(s, 9, ids); },
         "Associação de grupos de veículos a login"},
        {"veículos de um login",
         [](tcpClient &c, QObject *s) { c.associarLoginVeiculos(s, 9, ids); },
         "Comando de associar login a veículos"},
        {"logins de um perfil", [](tcpClient &c, QObject *s) { c.setLoginsRestricao(s, 2, ids); },
         "Associação de logins a perfil de restrição"},
        {"motoristas de um veículo",
         [](tcpClient &c, QObject *s) { c.associarMotoristasVeiculo(s, 12, ids); },
         "Embarque de motoristas"},
        {"embarque de grupo de pontos",
         [](tcpClient &c, QObject *s) { c.embarcarGrupoPontosMulti(s, 3, ids); },
         "Comando de embarcar grupo de pontos"},
        {"desembarque de grupo de pontos",
         [](tcpClient &c, QObject *s) { c.desembarcarGrupoPontosMulti(s, ids); },
         "Comando de desembarcar grupo de pontos"},
        {"embarque de sequência KB70",
         [](tcpClient &c, QObject *s) { c.embarcarSequenciaMacroKb70(s, 4, ids); },
         "Comando para embarcar de sequência de macro Kb70"},
        {"desembarque de sequência KB70",
         [](tcpClient &c, QObject *s) { c.desembarcarSequenciaMacroKb70(s, ids); },
         "Comando para desembarcar de sequência de macro Kb70"},
        {"envio de sequência KB70",
         [](tcpClient &c, QObject *s) { c.uploadSequenciaMacroKb70(s, ids, "x"); },
         "Comando de upload de sequência de macro Kb70"},
        {"embarque de rota", [](tcpClient &c, QObject *s) { c.embarcarRota(s, 1, ids); },
         "Embarque de rota"},
        {"regra QZT a veículos",
         [](tcpClient &c, QObject *s) { c.associarEventoVeiculosKRV410(s, 7, ids); },
         "Associar alerta QZT"},
        {"regra a veículos", [](tcpClient &c, QObject *s) { c.associarEventoVeiculos(s, 7, ids); },
         "Comando de associar alerta a veículos"},
    };
    return lista;
}

} // namespace

void TesteRequisicoesComandos::listaAlemDoLimiteAvisaOOperador_data()
{
    linhasDosCasos(listasAlemDoLimite());
}

// A list one id over what a request carries sends nothing, takes no ticket, and the operator
// is told which request was not sent and why: no window waits in silence.
void TesteRequisicoesComandos::listaAlemDoLimiteAvisaOOperador()
{
    QFETCH(int, caso);
    const ListaAlemDoLimite &c = listasAlemDoLimite().at(caso);
    GravadorNotificacoes avisos;
    c.enviar(*m_cliente, this);
    verificarNadaEnviado(0, this);
    QCOMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().first().tipo, Notificador::Tipo::Aviso);
    QCOMPARE(avisos.vistas().first().titulo, QStringLiteral("Requisição não enviada"));
    // The names are UTF-8 in plain char arrays and contain accents, hence fromUtf8. The 8192 in
    // the sentence is the length of ids in the table and has to change with it.
    QCOMPARE(avisos.vistas().first().texto,
             QString::fromUtf8(c.requisicao)
                 + QStringLiteral(": a lista tem 8192 itens, mais do que cabe em uma "
                                  "requisição. Nada foi enviado."));
}

void TesteRequisicoesComandos::pacoteAlemDoLimiteAvisaOOperador_data()
{
    // Selects the call the test makes: 0 is the group of points, 1 and 2 are the same rotogram
    // call with lists of different length, 3 is a new route and 4 an updated one.
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("texto");
    // The limit here is a number of points, not a packet size: 100001 is the first one past it,
    // and the notice must quote both numbers.
    QTest::newRow("membros de um grupo de pontos")
        << 0 << QStringLiteral("O grupo tem 100001 pontos, acima de 100000: nada foi enviado.");
    QTest::newRow("pontos e áreas de um grupo do rotograma")
        << 1
        << QStringLiteral(
               "Associação de pontos e áreas a grupo de rotograma falado: a requisição não cabe em um pacote. Nada foi enviado.");
    QTest::newRow("pontos e áreas além do próprio array")
        << 2
        << QStringLiteral(
               "Associação de pontos e áreas a grupo de rotograma falado: a requisição não cabe em um pacote. Nada foi enviado.");
    // A route's points past what their 16-bit index orders, new or updated.
    const QString rota
        = QStringLiteral("A rota tem 70000 pontos, acima de 65536: nada foi enviado.");
    // A 16-bit index runs from 0 to 65535 and so orders 65536 points at most. The new and the
    // updated route must give the same sentence.
    QTest::newRow("rota nova de 70.000 pontos") << 3 << rota;
    QTest::newRow("rota atualizada com 70.000 pontos") << 4 << rota;
}

// The other requests whose contents can pass what one request carries: nothing goes out, and
// the operator is told.
void TesteRequisicoesComandos::pacoteAlemDoLimiteAvisaOOperador()
{
    QFETCH(int, caso);
    QFETCH(QString, texto);
    GravadorNotificacoes avisos;
    // A QVector can be built from a count and a value in one step and is then turned into the
    // QList that the calls take. Only rows 3 and 4 use it.
    const QList<ponto> rota = QVector<ponto>(70000, ponto(-49.0, -25.0)).toList();
    // Rows 1 and 2 both end in the last branch, with 8190 and 9000 ids. The first list fits its
    // array but not the packet, the second not even the array, and the operator must read the same
    // text for both.
    if (caso == 0)
        m_cliente->associarGrupoPontos(this, 3, QStringLiteral("g"), idsDe1a(100001));
    else if (caso == 3)
        m_cliente->inserirRota2(this, QStringLiteral("r"), 100, rota, false);
    else if (caso == 4)
        m_cliente->atualizarRota2(this, 8, QStringLiteral("r"), 100, rota);
    else
        m_cliente->associarPontoAreaGrupoRotograma(this, 4, idsDe1a(caso == 1 ? 8190 : 9000), {},
                                                   {}, {});
    verificarNadaEnviado(0, this);
    // One refused request gives one notice, however many points or ids it was given.
    QCOMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().first().titulo, QStringLiteral("Requisição não enviada"));
    QCOMPARE(avisos.vistas().first().texto, texto);
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesComandos)

} // namespace tst_requisicoescomandos

#include "tst_requisicoescomandos.moc"
