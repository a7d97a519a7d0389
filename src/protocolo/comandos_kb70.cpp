/*
 * Reads the answers about macros, layouts and macro sequences, then updates the local store or
 * passes the data on by signal. Bare confirmations have their block discarded, table lists replace
 * stored rows, and the remaining answers are gathered in locals and emitted. In the handlers
 * spelled out here, the answer is taken off the stream before respondePedido decides whether it
 * was asked for, so an unrequested one is dropped without disturbing the next packet. Detail lists
 * do not carry their parent's id; it comes from the request saved under the ticket.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/elementoskb70.h"
#include "protocolo/leitorlista.h"
#include "protocolo/substituirtabela.h"
#include "protocolo/tcpclient.h"
#include "protocolo/transacaoloja.h"
#include "sessao/cliconf.h"

#include <QVector>

#include <array>
#include <memory>

// Answers of the KB70 macros, layouts and macro sequences family.

namespace {

// Two buffers of this size exist per macro reader, 128 KiB together, which is why they are
// allocated on the heap and not inside the object.
constexpr uint32_t TAM_MACRO = 65536;
constexpr uint32_t TAM_TEXTO_SITUACAO = 32;
constexpr uint32_t TAM_DESCRICAO_SEQUENCIA = 4096;
// Status of a vehicle's layout until the answer says otherwise.
constexpr char SITUACAO_INICIAL = 'N';

// A decoded macro, independent of the reading buffers. The type and sequence ids stay 0 when the
// list read is the one without types.
struct macroKb70
{
    uint32_t mttdoid = 0;
    QString mttdnome;
    QString mttdconteudo;
    QString mttdmacro;
    uint8_t mttdinicial = 0;
    uint32_t mttdtmttoid = 0;
    uint32_t mttdsqmoid = 0;
};

// The destinations of a macro element. They outlive the elements, as the initial flag must:
// an element that lacks it keeps the value the previous elements left.
class leitorMacros
{
public:
    // With type and sequence: ids 0 to 6 (the list with types); without: ids 0 to 4.
    explicit leitorMacros(bool comTipo)
        : m_conteudo(std::make_unique<char[]>(TAM_MACRO))
        , m_macro(std::make_unique<char[]>(TAM_MACRO))
    {
        // A plain pointer does not carry its array's length, so the size is given explicitly here,
        // while m_nome is passed as an array.
        const destinoParametro conteudo(m_conteudo.get(), TAM_MACRO, true);
        const destinoParametro macro(m_macro.get(), TAM_MACRO, true);
        if (comTipo)
            m_destinos = {{m_atual.mttdoid, m_nome, conteudo, macro, m_atual.mttdtmttoid,
                           m_atual.mttdsqmoid, m_atual.mttdinicial}};
        else
            m_destinos = {{m_atual.mttdoid, m_nome, conteudo, macro, m_atual.mttdinicial}};
        // The array has seven slots in both cases; this count keeps the two unused ones out of the
        // read when there is no type. The initial flag is the last parameter either way: id 6 with
        // types, id 4 without.
        m_quantidade = comTipo ? 7 : 5;
        // Value for a first element that comes without the flag: it counts as initial.
        m_atual.mttdinicial = 1;
    }

    // Reads every chunk; after each element 'aoLer' receives it. False when the count or a
    // chunk cannot be read.
    template <typename Funcao>
    bool lerTudo(leitorLista &lista, tcpClient *origem, Funcao &&aoLer)
    {
        if (!lista.lerQuantidade())
            return false;
        // The announced quantity counts chunks, not macros: each chunk may hold several elements,
        // and the inner loop drains it until get_next_element returns a negative value.
        for (uint32_t i = 0; i < lista.quantidade(); ++i) {
            if (!lista.lerChunk())
                return false;
            for (;;) {
                // Must come before each read: a parameter missing from the element leaves its
                // destination untouched, and the previous macro's id or text would pass into this
                // one.
                limpar();
                if (origem->get_next_element(m_destinos.data(), m_quantidade) < 0)
                    break;
                // The callback gets a copy, so it may keep it although the buffers are reused. It
                // may also change the flag the next element inherits, as substituirMacrosKb70
                // does.
                aoLer(macro());
            }
        }
        return true;
    }

    // Called after each element, it makes a missing flag mean 1 in the first macro and 0 in later
    // ones: flags absent, absent, 1, absent are read as 1, 0, 1, 0. Without the call the same list
    // would give 1, 1, 1, 1.
    void zerarInicial() { m_atual.mttdinicial = 0; }

private:
    // Leaves mttdinicial alone, since its carry-over is intended. Ending each text at its first
    // byte is enough, because they are decoded up to the NUL.
    void limpar()
    {
        m_atual.mttdoid = m_atual.mttdtmttoid = m_atual.mttdsqmoid = 0;
        m_nome[0] = m_conteudo[0] = m_macro[0] = '\0';
    }
    macroKb70 macro() const
    {
        macroKb70 m = m_atual;
        m.mttdnome = QString::fromLatin1(m_nome);
        m.mttdconteudo = QString::fromLatin1(m_conteudo.get());
        m.mttdmacro = QString::fromLatin1(m_macro.get());
        return m;
    }

    macroKb70 m_atual;
    char m_nome[TAM_TEXTO] = {};
    std::unique_ptr<char[]> m_conteudo;
    std::unique_ptr<char[]> m_macro;
    // These point into m_atual, m_nome and the two heap buffers, so a reader must stay where it
    // was constructed: in a moved one they would still refer to the old object.
    std::array<destinoParametro, 7> m_destinos{};
    size_t m_quantidade = 0;
};

// A field of a macro. It holds only numbers, with no text to decode, so registro() hands back the
// element itself as the record.
struct elementoCampoMacro
{
    uint32_t dttdoid = 0;
    uint16_t dttdtipo = 0;
    uint8_t dttdfuncao = 0;
    uint16_t dttdcoluna = 0;
    uint8_t dttdobrigatorio = 0;

    std::array<destinoParametro, 5> destinos()
    {
        return {{dttdoid, dttdtipo, dttdfuncao, dttdcoluna, dttdobrigatorio}};
    }
    elementoCampoMacro registro() const { return *this; }
};

struct layoutKb70
{
    uint32_t lttdoid;
    QString lttdnome;
    uint8_t lttdtravado;
};

// Reading form of a layout, with a fixed buffer for the name; registro() turns it into a
// layoutKb70 that owns its text.
struct elementoLayout
{
    uint32_t lttdoid = 0;
    char lttdnome[TAM_TEXTO] = {};
    uint8_t lttdtravado = 0;

    std::array<destinoParametro, 3> destinos() { return {{lttdoid, lttdnome, lttdtravado}}; }
    layoutKb70 registro() const { return {lttdoid, QString::fromLatin1(lttdnome), lttdtravado}; }
};

// Wraps the same entry that elementoLayoutAtual embeds, so a change to the order of its eight
// parameters affects both answers.
struct elementoEntradaLayout
{
    entradaLayoutKb70 entrada;

    std::array<destinoParametro, 8> destinos() { return entrada.destinos(); }
    dadosLayoutKb70Menu registro() const { return entrada.registro(0); }
};

// A row of a vehicle's current layout: the layout's name, one entry and a text.
struct elementoLayoutAtual
{
    char nomeLayout[TAM_TEXTO] = {};
    entradaLayoutKb70 entrada;
    char texto[TAM_TEXTO] = {};

    std::array<destinoParametro, 10> destinos()
    {
        // The entry's eight destinations are copied between the two texts: parameter 0 is the
        // layout's name, 1 to 8 the entry and 9 the text. The copies still refer to the entrada
        // member, so the local array may go.
        auto e = entrada.destinos();
        return {{nomeLayout, e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], texto}};
    }
};

struct elementoSituacaoLayout
{
    uint8_t situacao = 0;
    char texto[TAM_TEXTO_SITUACAO] = {};

    std::array<destinoParametro, 2> destinos() { return {{situacao, texto}}; }
};

struct sequenciaKb70
{
    uint32_t sqmoid;
    QString sqmnome;
};

struct elementoSequencia
{
    uint32_t sqmoid = 0;
    char sqmnome[TAM_TEXTO] = {};

    std::array<destinoParametro, 2> destinos() { return {{sqmoid, sqmnome}}; }
    sequenciaKb70 registro() const { return {sqmoid, QString::fromLatin1(sqmnome)}; }
};

// Builds the nine columns of a row, with the text last at index 8. They have no labels, so a
// receiver can tell them apart by position alone. The layout's name is not among them; it travels
// once, as a separate signal argument.
QStringList linhaLayoutAtual(const dadosLayoutKb70Menu &e, const QString &texto)
{
    return {QString::number(e.getMttdoid()),
            e.getNome(),
            QString::number(e.getPos()),
            QString::number(e.getMttdoidProx()),
            QString::number(e.getAtalho()),
            QString::number(e.getTipo()),
            QString::number(e.getProxDefault()),
            QString::number(e.getEnviar()),
            texto};
}

} // namespace

// Recovers the id that the request saved as its parameters, found by ticket. A value that is not a
// number gives 0.
uint32_t comandos::idGuardado(uint16_t nrTicket) const
{
    return m_conf->getComando(nrTicket).parametros.toUInt();
}

// Shared path of the confirmations whose content is not used; the caller chooses the signal
// through a member pointer, and that signal carries just the ticket. An unrequested answer emits
// nothing and still returns 0, while -1 means the block could not be discarded.
int32_t comandos::anunciarBlocoKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                    const char *metodo, void (comandos::*sinal)(uint16_t))
{
    // Done before the request check, because the block has to leave the stream even when nobody
    // waits for the answer.
    if (!descartarBloco(origem, metodo))
        return -1;
    if (respondePedido(metodo, nrComando, nrTicket))
        emit(this->*sinal)(nrTicket);
    return 0;
}

// --- macros

int32_t comandos::ack_insMacroKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_insMacroKb70()");
    return anunciarIdCriado(origem, nrComando, nrTicket, Q_FUNC_INFO, &comandos::insMacroKb70Ok);
}

int32_t comandos::ack_delMacroKB70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_delMacroKB70()");
    return anunciarBlocoKb70(origem, nrComando, nrTicket, Q_FUNC_INFO, &comandos::delMacroOk);
}

// Common body of the two macro lists. Macros are first gathered in memory, so a list that breaks
// off midway, or one that was not requested, leaves the stored table as it was.
int32_t comandos::substituirMacrosKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                       const char *metodo, bool comTipo)
{
    // The two lists announce their quantity in different forms; a wrong choice here would misread
    // the count and then the chunks after it.
    leitorLista lista(origem, metodo,
                      comTipo ? leitorLista::Quantidade32 : leitorLista::Quantidade8);
    leitorMacros leitor(comTipo);
    QVector<macroKb70> macros;
    if (!leitor.lerTudo(lista, origem, [&](const macroKb70 &m) {
            macros.append(m);
            leitor.zerarInicial();
        }))
        return falhaLista(origem, nrComando);
    if (!respondePedido(metodo, nrComando, nrTicket))
        return 0;

    transacaoLoja transacao(m_conf);
    // Clearing and refilling belong to the same transaction, confirmed after the last insertion.
    // An empty list that was requested still gets here and leaves the table empty.
    m_conf->limparMacroKb70();
    for (const macroKb70 &m : qAsConst(macros))
        m_conf->insMacroKb70(m.mttdoid, m.mttdnome, m.mttdconteudo, m.mttdmacro, m.mttdinicial,
                             int32_t(m.mttdtmttoid), int32_t(m.mttdsqmoid));
    transacao.confirmar();
    // Emitted after the confirmation, so that a slot reading the table finds the new macros.
    emit getMacroKb70Ok(nrTicket);
    return 0;
}

int32_t comandos::ack_getMacroKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getMacroKb70()");
    return substituirMacrosKb70(origem, nrComando, nrTicket, Q_FUNC_INFO, false);
}

int32_t comandos::ack_getMacroComTipoKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getMacroComTipoKb70()");
    return substituirMacrosKb70(origem, nrComando, nrTicket, Q_FUNC_INFO, true);
}

int32_t comandos::ack_getDetalheMacroKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getDetalheMacroKb70()");
    // The fields arrive without naming their macro, so the id saved with the request decides both
    // which rows are removed and where the new ones go.
    const uint32_t mttdoid = idGuardado(nrTicket);
    return substituirTabela<elementoCampoMacro>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [mttdoid](cliConf *conf) { conf->remMacroKb70Campos(mttdoid); },
        [this, mttdoid](const elementoCampoMacro &c) {
            VELTO_LOG(SDebug::Rede,
                      "dttdoid=%d dttdtipo=%d dttdfuncao=%d dttdcoluna=%d dttdobrigatorio=%d\n",
                      int(c.dttdoid), int(c.dttdtipo), int(c.dttdfuncao), int(c.dttdcoluna),
                      int(c.dttdobrigatorio));
            // The field's own id, dttdoid, is logged but not stored; the row is tied to the macro
            // through mttdoid.
            m_conf->insMacroKb70Campo(mttdoid, c.dttdtipo, c.dttdfuncao, c.dttdcoluna,
                                      c.dttdobrigatorio);
        },
        &comandos::getDetalheMacroKb70Ok);
}

// Stores nothing: the last macro of the answer goes to the form window, the empty record
// when there is none. The initial flag is never reset between elements.
int32_t comandos::ack_getMacroKb70Atual(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getMacroKb70Atual()");
    leitorLista lista(origem, Q_FUNC_INFO);
    // With no reset between elements, a missing flag repeats the last one received: 0 then absent
    // gives 0 and 0, while absent from the start gives 1.
    leitorMacros leitor(false);
    dadosMacroKb70 macro;
    if (!leitor.lerTudo(lista, origem, [&](const macroKb70 &m) {
            macro
                = dadosMacroKb70(m.mttdoid, m.mttdnome, m.mttdconteudo, m.mttdmacro, m.mttdinicial);
        }))
        return falhaLista(origem, nrComando);
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getMacroKb70AtualOk(macro, nrTicket);
    return 0;
}

int32_t comandos::ack_getMensagensKB70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getMensagensKB70()");
    return anunciarTextosBrutos(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                &comandos::getMensagensKB70Ok);
}

// --- layouts

int32_t comandos::ack_insLayoutKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_insLayoutKb70()");
    return anunciarIdCriado(origem, nrComando, nrTicket, Q_FUNC_INFO, &comandos::insLayoutKb70Ok);
}

int32_t comandos::ack_getLayoutKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getLayoutKb70()");
    // Clears the whole layout table before refilling it, unlike the detail handlers, whose lambdas
    // remove just the rows of one parent id.
    return substituirTabela<elementoLayout>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparLayoutKb70,
        [this](const layoutKb70 &l) {
            // The temporary byte array lives until the end of the full expression, so the pointer
            // from constData() is valid during this call but must not be kept.
            VELTO_LOG(SDebug::Rede, "lttdoid=%d lttdnome=%s\n", int(l.lttdoid),
                      l.lttdnome.toLatin1().constData());
            m_conf->insLayoutKb70(l.lttdoid, l.lttdnome, l.lttdtravado);
        },
        &comandos::getLayoutKb70Ok);
}

int32_t comandos::ack_getDetalheLayoutKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", "> ack_getDetalheLayoutKb70()");
    // Captured by value in both lambdas: it selects the menu entries to remove and becomes the
    // parent of each new entry.
    const uint32_t lttdoid = idGuardado(nrTicket);
    return substituirTabela<elementoEntradaLayout>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [lttdoid](cliConf *conf) { conf->remLayoutKb70Menus(lttdoid); },
        [this, lttdoid](const dadosLayoutKb70Menu &e) {
            VELTO_LOG(SDebug::Rede, "%s\n", entradaLayoutKb70::linhaLog(e).constData());
            m_conf->insLayoutKb70Menu(lttdoid, e.getMttdoid(), e.getNome(), e.getPos(),
                                      e.getMttdoidProx(), e.getAtalho(), e.getTipo(),
                                      e.getProxDefault(), e.getEnviar());
        },
        &comandos::getDetalheLayoutKb70Ok);
}

// The first element of the first chunk is the layout's status in the vehicle; every other
// element is one row. Entries of type 0 name a macro the vehicle now carries.
int32_t comandos::ack_getLayoutAtualKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", "ack_getLayoutAtualKb70");
    VELTO_LOG(SDebug::Rede, "> ack_%p %d %d\n", static_cast<void *>(origem), int(nrComando),
              int(nrTicket));
    // Kept when the answer has no chunks or its first element cannot be read; the signal then
    // carries 'N' and an empty status text.
    char situacao = SITUACAO_INICIAL;
    QString textoSituacao;
    QString nomeLayout;
    QList<QStringList> linhas;
    QVector<dadosLayoutKb70Menu> macrosAtuais;

    leitorLista lista(origem, Q_FUNC_INFO);
    if (!lista.lerQuantidade())
        return falhaLista(origem, nrComando);
    for (uint32_t i = 0; i < lista.quantidade(); ++i) {
        if (!lista.lerChunk())
            return falhaLista(origem, nrComando);
        // The status has a different shape from the rows and must be taken before
        // paraCadaElemento, which would otherwise read it as a row. With three chunks, chunk 0
        // gives the status and then its rows, and chunks 1 and 2 give rows alone.
        if (i == 0) {
            elementoSituacaoLayout s;
            auto destinos = s.destinos();
            if (origem->get_next_element(destinos.data(), destinos.size()) >= 0) {
                // The status comes as a number and is used as a character code: 78 becomes 'N'.
                situacao = char(s.situacao);
                textoSituacao = QString::fromLatin1(s.texto);
            }
            VELTO_LOG(SDebug::Rede, "%s\n", "Comeco do while...");
        }
        lista.paraCadaElemento<elementoLayoutAtual>([&](const elementoLayoutAtual &e) {
            const dadosLayoutKb70Menu entrada = e.entrada.registro(0);
            VELTO_LOG(SDebug::Rede, "%s\n", entradaLayoutKb70::linhaLog(entrada).constData());
            linhas.append(linhaLayoutAtual(entrada, QString::fromLatin1(e.texto)));
            // Each row repeats the layout's name, so the last one read prevails; without rows it
            // stays empty.
            nomeLayout = QString::fromLatin1(e.nomeLayout);
            // Just gathered here: the store is not touched until the whole answer has been read
            // and recognised as requested.
            if (entrada.getTipo() == 0)
                macrosAtuais.append(entrada);
        });
    }
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;

    // With no such entry, no transaction is opened. The rows are added without clearing anything
    // first, so this is not a table replacement like the other lists.
    if (!macrosAtuais.isEmpty()) {
        transacaoLoja transacao(m_conf);
        // The macro is identified by the entry's mttdoidProx, not by its mttdoid; swapping them
        // would record another id under the same name.
        for (const dadosLayoutKb70Menu &e : qAsConst(macrosAtuais))
            m_conf->insMacroKb70Atual(e.getMttdoidProx(), e.getNome());
        transacao.confirmar();
    }
    // Sent even when there are no rows, so the requester still learns the status. The id is the
    // one saved with the request, since the answer does not supply it.
    emit getLayoutAtualMacroKb70Ok(nrTicket, idGuardado(nrTicket), nomeLayout, linhas, situacao,
                                   textoSituacao);
    return 0;
}

int32_t comandos::ack_blockLayoutKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_blockLayoutKb70()");
    return anunciarBlocoKb70(origem, nrComando, nrTicket, Q_FUNC_INFO,
                             &comandos::blockLayoutKb70Ok);
}

// --- macro sequences

int32_t comandos::ack_uploadSequenciaMacroKb70(tcpClient *origem, uint16_t nrComando,
                                               uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_uploadSequenciaMacroKb70()");
    return anunciarBlocoKb70(origem, nrComando, nrTicket, Q_FUNC_INFO,
                             &comandos::uploadSequenciaMacroKb70Ok);
}

int32_t comandos::ack_getSequenciaMacroKb70(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getSequenciaMacroKb70()");
    // Replaces the whole table of sequences with ids and names; the vehicles of a sequence come
    // through ack_getDetalheSequenciaMacroKb70 and are not stored there.
    return substituirTabela<elementoSequencia>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparSequenciaMacroKb70,
        [this](const sequenciaKb70 &s) { m_conf->insSequenciaMacroKb70(s.sqmoid, s.sqmnome); },
        &comandos::getSequenciaMacroKb70Ok);
}

// The block announces the raw run of vehicle ids that follows it: that run is taken off the
// stream even when the answer lacks another parameter, so that the next packet is read from
// its start; such an answer is then refused.
int32_t comandos::ack_getDetalheSequenciaMacroKb70(tcpClient *origem, uint16_t nrComando,
                                                   uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getDetalheSequenciaMacroKb70()");
    uint32_t sqmoid = 0;
    const auto descricao = std::make_unique<char[]>(TAM_DESCRICAO_SEQUENCIA);
    uint32_t tamanho = 0;
    const int32_t lidos = origem->parser(
        {sqmoid, destinoParametro(descricao.get(), TAM_DESCRICAO_SEQUENCIA, true), tamanho});
    QStringList textos;
    // The order of the test matters: on a lost stream the run is not attempted. When the size
    // itself is missing, tamanho is still 0.
    if (origem->fluxoPerdido() || !lerTextosBrutos(origem, Q_FUNC_INFO, tamanho, textos))
        return 1;
    // Checked after the run is consumed: if the description is missing but the size says 12, those
    // 12 bytes are read first and the answer is then refused with 1.
    if (lidos < 3)
        return 1;
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;
    // One id per text, in the same order: "17", "x" and "42" give 17, 0 and 42, so a receiver must
    // be ready for a 0.
    QList<uint32_t> veioids;
    veioids.reserve(textos.size());
    // A text that is not a number stands for vehicle 0.
    for (const QString &texto : qAsConst(textos))
        veioids.append(texto.toUInt());
    // The sequence id comes from the answer itself, so idGuardado is not needed here.
    emit getDetalheSequenciaMacroKb70Ok(nrTicket, sqmoid, QString::fromLatin1(descricao.get()),
                                        veioids);
    return 0;
}

int32_t comandos::ack_embarcarSequenciaMacroKb70(tcpClient *origem, uint16_t nrComando,
                                                 uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_embarcarSequenciaMacroKb70()");
    return anunciarBlocoKb70(origem, nrComando, nrTicket, Q_FUNC_INFO,
                             &comandos::embarcarSequenciaMacroKb70Ok);
}

// Like the boarding answer, it announces just the ticket and changes nothing in the store; a
// listener that needs the sequence or vehicles must remember them from its request.
int32_t comandos::ack_desembarcarSequenciaMacroKb70(tcpClient *origem, uint16_t nrComando,
                                                    uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_desembarcarSequenciaMacroKb70()");
    return anunciarBlocoKb70(origem, nrComando, nrTicket, Q_FUNC_INFO,
                             &comandos::desembarcarSequenciaMacroKb70Ok);
}
