/*
 * Takes the answer to a login and the lists that follow it, and turns them into stored session
 * data and signals. ack_login fills m_conf with the process id, permissions, classes and token,
 * sets m_passoLogin back to zero and emits the signals that start the next requests. The five list
 * handlers run through listaDoLogin, which matches the answer to its request, reports progress,
 * reads the entries and emits the signal that leads on. ack_getAutorizacaoChat is the step that
 * asks for the second connection, whose own login answer ends in loginFinalizado(false). Refusals
 * leave through loginRecusado, except on a temporary connection, where the user gets a notice.
 */
#include "protocolo/comandos.h"

#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/elementoposicao.h"
#include "protocolo/elementoveiculo.h"
#include "protocolo/etapalogin.h"
#include "protocolo/leitorlista.h"
#include "protocolo/tcpclient.h"
#include "protocolo/transacaoloja.h"
#include "sessao/cliconf.h"
#include "sessao/loginprofiler.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <array>
#include <vector>

// The login answer and refusals, and the answers of the login chain.

namespace {

// Sent with each loginProgresso as the total that m_passoLogin counts towards. avancarLogin does
// not compare the two, so a login with more or fewer steps needs this number changed with it.
constexpr int TOTAL_PASSOS_LOGIN = 7;

// The server's sentence for a client version it no longer accepts; the version number that
// follows it is kept as the server sent it.
const char FRASE_VERSAO[]
    = QT_TRANSLATE_NOOP("comandos", "A versao corrente do software nao e mais aceita. Por favor "
                                    "atualize para a versao ");

// One customer as read from the list. Ids start at zero and texts empty, so a value that was not
// filled in reads as 0 or "".
struct elementoCliente
{
    uint32_t clioid = 0;
    char clinome[TAM_TEXTO] = {};
    char clitelefone[TAM_TEXTO] = {};
    char cliendereco[TAM_TEXTO] = {};

    // Names the fields that receive the values, in the order the values are read. Moving one here
    // without the same change in the protocol puts data in the wrong field. The targets are this
    // element's own fields, so it has to outlive the read.
    std::array<destinoParametro, 4> destinos()
    {
        return {{clioid, clinome, clitelefone, cliendereco}};
    }
};

// One actuator as read from the list. It is collected as a dadosAtuador first and stored later,
// which is why it has registro() and elementoCliente does not.
struct elementoAtuador
{
    uint16_t atuoid = 0;
    char atudescricao[TAM_TEXTO] = {};
    uint8_t atutipo = 0;
    uint8_t atutpequipamento = 0;

    std::array<destinoParametro, 4> destinos()
    {
        return {{atuoid, atudescricao, atutipo, atutpequipamento}};
    }
    // Copies the text into a QString, so the result no longer depends on this element's buffer and
    // can wait in a list.
    dadosAtuador registro() const
    {
        return dadosAtuador(atuoid, QString::fromLatin1(atudescricao), atutipo, atutpequipamento);
    }
};

// One entry of the report catalogue.
struct elementoRelatorio
{
    uint32_t reloid = 0;
    char relnome[TAM_TEXTO] = {};
    // Has a buffer of 4096 bytes of its own, while the other texts of this entry use TAM_TEXTO.
    char relparametros[4096] = {};
    char relicone[TAM_TEXTO] = {};
    uint8_t reltipo = 0;
    uint32_t relmenu = 0;
    uint16_t relcomando = 0;
    char reldispositivos[TAM_TEXTO] = {};
    int32_t equipamento = 0;

    std::array<destinoParametro, 9> destinos()
    {
        return {{reloid, relnome, relparametros, relicone, reltipo, relmenu, relcomando,
                 reldispositivos, equipamento}};
    }
};

// The refusal text with the two accented letters of the server's known refusals folded to
// plain letters, as the translations key them.
QByteArray semAcentos(QByteArray texto)
{
    // The bytes are compared unsigned because char may be signed: 0xE9 would then be -23 and would
    // not equal the constant. In Latin-1, "não é" becomes "nao e". The parameter is a copy, so the
    // caller keeps the accented text.
    for (char &c : texto) {
        if (static_cast<uint8_t>(c) == 0xE9)
            c = 'e';
        else if (static_cast<uint8_t>(c) == 0xE3)
            c = 'a';
    }
    return texto;
}

// A login refusal in the interface language. A text the translations know is shown
// translated; any other is the server's Latin-1 text as it came, except that the version
// sentence, accented or not, is translated with the version number kept.
QString textoRecusaLogin(const QByteArray &original)
{
    // The folded copy serves for lookup and for finding the version sentence; the original is kept
    // for a text that matches neither.
    const QByteArray dobrado = semAcentos(original);
    const QString traduzido = QCoreApplication::translate("comandos", dobrado.constData());
    QString texto;
    // translate() gives back its source text when it finds no translation, so a result equal to
    // the source means the text is unknown. The source is decoded as UTF-8 here because
    // translate() reads it that way.
    if (traduzido != QString::fromUtf8(dobrado))
        texto = traduzido;
    else if (dobrado.contains(FRASE_VERSAO))
        texto = QString::fromLatin1(dobrado);
    else
        texto = QString::fromLatin1(original);
    // Swaps the fixed sentence for its translation and leaves what follows it, the version number,
    // in place. A text without the sentence passes through unchanged.
    texto.replace(QLatin1String(FRASE_VERSAO), comandos::tr(FRASE_VERSAO));
    return texto;
}

} // namespace

// Counts before it emits, so the first call after ack_login's reset reports step 1 of 7. The text
// is a translation key: callers mark it with QT_TR_NOOP and it is translated here.
void comandos::avancarLogin(const char *texto)
{
    ++m_passoLogin;
    emit loginProgresso(m_passoLogin, TOTAL_PASSOS_LOGIN, tr(texto));
}

// Reads the whole answer first and then acts by connection type. A temporary connection stores and
// emits nothing, the events connection reports the login as finished, and the main one stores the
// session and starts the lists. Returns -1 when the answer cannot be read and 0 otherwise,
// including when it is ignored.
int32_t comandos::ack_login(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_login()");
    QElapsedTimer relogio;
    relogio.start();
    const int tipo = origem->getTipoConexao();
    etapaLogin::perfil("ack_login.begin", QStringLiteral("client_type=%1").arg(tipo));

    uint16_t pid = 0;
    char mensagem[TAM_TEXTO] = {};
    uint64_t visualizacao = 0;
    uint64_t comando = 0;
    uint64_t especial = 0;
    uint32_t classeServidor = 0;
    uint32_t classeLocal = 0;
    uint8_t token[cliConf::TAMANHO_TOKEN] = {};
    // The order of these eight targets is the order of the values in the answer.
    const int32_t lidos = origem->parser(
        {pid, mensagem, visualizacao, comando, especial, classeServidor, classeLocal, token});
    // With fewer than eight values some targets would still hold their zeros, so nothing is
    // stored. The error is announced with loginFinalizado(true), since no later step would end the
    // login.
    if (lidos < 8 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, "%s\n", " erro ao ler parser do login");
        etapaLogin::perfil("ack_login.parser.error",
                           QStringLiteral("duration_ms=%1").arg(relogio.elapsed()));
        emit loginFinalizado(true);
        return -1;
    }

    // Tested after the parser call, so an ignored answer has already been read from the
    // connection. The type comes first in the condition, so on a temporary connection the pending
    // login is not taken.
    if (tipo != tcpClient::Temporaria && !origem->tomarLoginPendente()) {
        VELTO_LOG(SDebug::Rede, "%s\n", " login não pedido nesta conexão; resposta ignorada");
        return 0;
    }
    // The permissions and token in this answer are not stored; the session keeps those that came
    // on the main connection.
    if (tipo == tcpClient::Eventos) {
        etapaLogin::perfil("ack_login.event.ready_to_finalize",
                           QStringLiteral("duration_ms=%1").arg(relogio.elapsed()));
        emit loginFinalizado(false);
        return 0;
    }
    if (tipo != tcpClient::Principal)
        return 0;

    etapaLogin::perfil("ack_login.principal.parsed",
                       QStringLiteral("duration_ms=%1").arg(relogio.elapsed()));
    // Stored before the first signal: a directly connected slot runs inside the emit and may
    // already read these values from m_conf.
    m_conf->setPid(pid);
    m_conf->setPermVisualizacao(visualizacao);
    m_conf->setPermComando(comando);
    m_conf->setPermEspecial(especial);
    m_conf->setClasseLocal(classeLocal);
    m_conf->setClasseServidor(classeServidor);
    m_conf->setToken(token);
    // Reset before the signals go out, so that the first list counts as step 1 even on a second
    // login in the same run.
    m_passoLogin = 0;

    // Read once, ahead of the signals, so the condition and the log line below agree even if a
    // slot changes the setting.
    const bool carregarOcorrencias = m_conf->getCarregarOcorrencias();
    // loginAceito and logado come before the requests, so directly connected slots learn of the
    // accepted login before the first request signal is emitted.
    emit loginAceito(pid, QString::fromLatin1(mensagem));
    emit logado(this);
    emit getMotoristas(this);
    emit loginIsGerenciadora(this);
    emit getPermObriFinanceira(this);
    emit getVeiculoObriFinanceira(this);
    if (carregarOcorrencias)
        emit getNotificacaoKorvanNaoConcluidas(this);
    emit getListaIdiomas(this);
    emit getUserConfigs(this);
    etapaLogin::perfil("ack_login.principal.signals.sent",
                       QStringLiteral("load_occurrences=%1 duration_ms=%2")
                           .arg(carregarOcorrencias ? 1 : 0)
                           .arg(relogio.elapsed()));
    return 0;
}

// On a temporary connection the server's text is read but not shown; a fixed notice takes its
// place. On the others the refusal counts if a login was pending, and its text goes through
// textoRecusaLogin. An unreadable refusal returns -1 and emits no signal.
int32_t comandos::nack_login(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, "%s\n", " > nack_login()");
    char texto[TAM_TEXTO] = {};
    const int32_t lidos = origem->parser({texto});
    if (lidos < 1 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " erro ret = %d\n", lidos);
        return -1;
    }
    if (origem->getTipoConexao() == tcpClient::Temporaria) {
        // The text holds a soft hyphen, U+00AD, which is part of the translation key: removing it
        // here without changing the translations would make the lookup miss.
        Notificador::informacao(tr("Conexão"), tr("Não foi possí\u00AD"
                                                  "vel fazer a conexão. Tente novamente."));
        return 0;
    }
    if (!origem->tomarLoginPendente()) {
        VELTO_LOG(SDebug::Rede, "%s\n", " login não pedido nesta conexão; recusa ignorada");
        return 0;
    }
    emit loginRecusado(textoRecusaLogin(QByteArray(texto)));
    return 0;
}

// Unlike nack_login, this passes the server's text on untranslated and looks at neither the
// connection type nor a pending login. The command number serves to name the refused command in
// the log.
int32_t comandos::nack_processaLogin(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrTicket)
    VELTO_LOG(SDebug::Rede, " > nack_processaLogin %s\n",
              getDescricaoComando(nrComando).toLatin1().constData());
    char texto[TAM_TEXTO] = {};
    const int32_t lidos = origem->parser({texto});
    if (lidos < 1 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " erro ret = %d\n", lidos);
        return -1;
    }
    emit loginRecusado(QString::fromLatin1(texto));
    return 0;
}

// The common course of the login lists; passo says what differs and ler reads the entries. ler
// must read the list even when pedida is false, so that its entries do not stay on the connection,
// but then it must store nothing. Returns 0 when the list was read, asked for or not. When reading
// fails it returns 1, or what falhaLista gives if passo.falhaPerdeFluxo is set.
template <typename Ler>
int32_t comandos::listaDoLogin(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                               const char *metodo, const listaLogin &passo, Ler &&ler)
{
    VELTO_LOG_EM(metodo, SDebug::Rede, " > %s()\n", passo.nome);
    etapaLogin etapa(passo.nome,
                     passo.comGravacao ? etapaLogin::ComGravacao : etapaLogin::SoDuracao);
    // Settled before the entries are read, because ler needs it to decide whether to store them.
    // Progress moves when the list arrives, not when it is complete.
    const bool pedida = respondePedido(metodo, nrComando, nrTicket);
    if (pedida)
        avancarLogin(passo.texto);
    leitorLista lista(origem, metodo);
    // Leaving here skips the signal below, so a list that failed does not start the next step from
    // this method.
    if (!ler(lista, etapa, pedida))
        return passo.falhaPerdeFluxo ? falhaLista(origem, nrComando) : 1;
    if (!pedida)
        return 0;
    etapa.concluir(lista.quantidade());
    // Calls the signal through the member pointer in passo. It comes last, so the rows are handled
    // and the step is closed before a directly connected slot asks for the next list.
    emit(this->*passo.lida)(this);
    return 0;
}

// Inserts each customer as it is read, without collecting the entries first. If the list breaks
// off, the method returns 1 and loginClientesOk is not emitted.
int32_t comandos::ack_getClientes(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    // In order: the name for the log, whether the step measures its writing apart, the progress
    // text, the signal that follows, and whether a failed read goes to falhaLista.
    const listaLogin passo{"ack_getClientes", false, QT_TR_NOOP("Obtendo dados: Clientes"),
                           &comandos::loginClientesOk, false};
    return listaDoLogin(origem, nrComando, nrTicket, Q_FUNC_INFO, passo,
                        [this](leitorLista &lista, etapaLogin &etapa, bool pedida) {
                            return lista.lerTudoNaLoja<elementoCliente>(
                                m_conf, [&](const elementoCliente &e) {
                                    if (!pedida)
                                        return;
                                    m_conf->insCliente(e.clioid, QString::fromLatin1(e.clinome),
                                                       QString::fromLatin1(e.clitelefone),
                                                       QString::fromLatin1(e.cliendereco));
                                    // Reached after an insert, so entries of a list nobody asked
                                    // for are not counted.
                                    etapa.contar();
                                });
                        });
}

// Works in two callbacks: the first collects the entries read, the second hands the collected ones
// to gravarChunk, which gets pedida as well.
int32_t comandos::ack_getAtuadores(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    const listaLogin passo{"ack_getAtuadores", true, QT_TR_NOOP("Obtendo dados: Atuadores"),
                           &comandos::loginAtuadoresOk, false};
    return listaDoLogin(origem, nrComando, nrTicket, Q_FUNC_INFO, passo,
                        [this](leitorLista &lista, etapaLogin &etapa, bool pedida) {
                            // Declared outside both callbacks because it carries the records from
                            // one to the other.
                            QList<dadosAtuador> atuadores;
                            return lista.lerTudo<elementoAtuador>(
                                [&](const elementoAtuador &e) { atuadores.append(e.registro()); },
                                [&] {
                                    etapa.gravarChunk(m_conf, pedida, atuadores,
                                                      [this](const QList<dadosAtuador> &l) {
                                                          for (const dadosAtuador &atuador : l)
                                                              m_conf->insAtuador(atuador);
                                                      });
                                });
                        });
}

int32_t comandos::ack_getVeiculos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    const listaLogin passo{"ack_getVeiculos", true, QT_TR_NOOP("Obtendo dados: Veículos"),
                           &comandos::loginVeiculosOk, false};
    return listaDoLogin(origem, nrComando, nrTicket, Q_FUNC_INFO, passo,
                        [this](leitorLista &lista, etapaLogin &etapa, bool pedida) {
                            // The list replaces the table: it is read whole before the table is
                            // touched, so that a list cut short leaves the vehicles that were
                            // there, and a list nobody asked for replaces nothing.
                            // A vector: a list of records this large holds each in a node
                            // of its own, one allocation a vehicle.
                            std::vector<dadosVeiculo> veiculos;
                            if (!lista.lerTudo<elementoVeiculo>([&](const elementoVeiculo &e) {
                                    if (pedida)
                                        veiculos.push_back(e.registro());
                                }))
                                return false;
                            // An empty list that was asked for still passes here: the table is
                            // emptied and the vehicle count becomes 0.
                            if (pedida) {
                                // Clearing and refilling share one gravar call, so both belong to
                                // the same measured write.
                                etapa.gravar(m_conf, [&] {
                                    m_conf->apagarTabela(QStringLiteral("veiculo"));
                                    for (const dadosVeiculo &veiculo : veiculos)
                                        m_conf->insVeiculo(veiculo);
                                });
                                etapa.contar(qint64(veiculos.size()));
                                m_conf->setQuantidadeVeiculos(
                                    static_cast<uint32_t>(veiculos.size()));
                            }
                            return true;
                        });
}

// Collects and writes like ack_getAtuadores, but gives the positions to the store as one list, not
// row by row.
int32_t comandos::ack_getLastVeiculos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    const listaLogin passo{"ack_getLastVeiculos", true,
                           QT_TR_NOOP("Obtendo dados: últimas posições dos veículos"),
                           &comandos::loginLastVeiculosOk, false};
    return listaDoLogin(origem, nrComando, nrTicket, Q_FUNC_INFO, passo,
                        [this](leitorLista &lista, etapaLogin &etapa, bool pedida) {
                            QList<dadosVeiculo_posicao> posicoes;
                            return lista.lerTudo<elementoPosicao>(
                                [&](const elementoPosicao &e) { posicoes.append(e.registro()); },
                                [&] {
                                    etapa.gravarChunk(m_conf, pedida, posicoes,
                                                      [this](const QList<dadosVeiculo_posicao> &l) {
                                                          m_conf->insVeiculo_posicoesCargaInicial(
                                                              l);
                                                      });
                                });
                        });
}

// The store is fresh at every login: the catalogue is added, never replaced. Rows of the chunks
// read stay stored; what is left of the list cannot be skipped.
int32_t comandos::ack_getRelatorios2(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    // The last value is true here, unlike in the other four lists: a failed read goes to
    // falhaLista instead of returning 1.
    const listaLogin passo{"ack_getRelatorios2", false,
                           QT_TR_NOOP("Obtendo dados: Cadastro de relatórios"),
                           &comandos::loginAutorizacaoChat, true};
    return listaDoLogin(
        origem, nrComando, nrTicket, Q_FUNC_INFO, passo,
        [this](leitorLista &lista, etapaLogin &etapa, bool pedida) {
            return lista.lerTudoNaLoja<elementoRelatorio>(m_conf, [&](const elementoRelatorio &e) {
                if (!pedida)
                    return;
                m_conf->insRelatorio(
                    e.reloid, QString::fromLatin1(e.relnome), QString::fromLatin1(e.relparametros),
                    QString::fromLatin1(e.relicone), e.reltipo, e.relmenu, e.relcomando,
                    QString::fromLatin1(e.reldispositivos), e.equipamento);
                // Counts the rows stored, which are those of a list that was asked for.
                etapa.contar();
            });
        });
}

// Last of these answers: it settles whether chat is allowed and then asks for the second
// connection. It does not use listaDoLogin, since it carries a single value, and it does not
// advance the progress count.
int32_t comandos::ack_getAutorizacaoChat(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAutorizacaoChat()");
    etapaLogin::perfil("ack_getAutorizacaoChat.begin");
    QElapsedTimer relogio;
    relogio.start();
    // An answer without the value counts as a refusal.
    uint32_t valor = 0;
    // The number of values read is not looked at, because valor already holds the refusal; a lost
    // stream is the one failure that stops the method.
    origem->parser({valor});
    if (origem->fluxoPerdido())
        return -1;
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;
    // Exactly 1 allows chat; 0, 2 or a higher value refuses it.
    const bool chat = valor == 1;
    m_conf->setAutorizacaoChat(chat);
    etapaLogin::perfil(
        "ack_getAutorizacaoChat.done",
        QStringLiteral("chat=%1 duration_ms=%2").arg(chat ? 1 : 0).arg(relogio.elapsed()));
    // The setting is stored before this signal, and iniciarSegundaConexao goes last, so directly
    // connected slots have applied the chat state before the second connection is requested.
    emit habilitarChat(chat);
    emit enableUpdateGrid();
    emit iniciarSegundaConexao();
    return 0;
}
