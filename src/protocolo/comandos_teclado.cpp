/*
 * Reads the answers about keyboard layouts and terminal messages and hands their contents on by
 * signals, without storing them. A handler first takes its data off the stream, then asks
 * respondePedido() whether the answer still matches a request, and only then emits. That order
 * keeps the stream in step even when nobody wants the answer any more, which counts as success and
 * returns 0. Lists are collected into parallel QLists in which one index means one element. The
 * PWX7 layouts arrive as text and are cut into fields by linhasComCampos().
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorlista.h"
#include "protocolo/tcpclient.h"

#include <array>
#include <limits>
#include <memory>

// Answers of the KB60 and PWX7 keyboard layouts and the terminal messages.

namespace {

// The PWX7 key table arrives whole in one parameter; the current layout is read into a
// smaller buffer, and a longer text is cut there.
constexpr uint32_t TAM_TABELA_PWX7 = 65536;
constexpr uint32_t TAM_LAYOUT_ATUAL_PWX7 = 4096;
// A byte count that no block carried.
constexpr uint32_t SEM_QUANTIDADE = std::numeric_limits<uint32_t>::max();

// A KB60 layout's 35 texts: 15 messages, 15 defect texts, 5 pre-configured texts.
constexpr int MENSAGENS_KB60 = 15;
constexpr int DEFEITOS_KB60 = 15;
constexpr int PRECONFIGURADOS_KB60 = 5;
// The three counts are also the cut points within the list of 35: messages at 0 to 14, defect
// texts at 15 to 29, pre-configured texts at 30 to 34.
constexpr int TEXTOS_KB60 = MENSAGENS_KB60 + DEFEITOS_KB60 + PRECONFIGURADOS_KB60;

const QString FIM_DE_LINHA = QStringLiteral("\r\n");

struct elementoLayoutTeclado
{
    uint32_t lateoid = 0;
    char latenome[TAM_TEXTO] = {};

    std::array<destinoParametro, 2> destinos() { return {{lateoid, latenome}}; }
};

// The member origem is a text of the message, not the connection that the handlers call origem.
struct elementoMensagem
{
    char dataEnvio[TAM_TEXTO] = {};
    char mensagem[TAM_TEXTO] = {};
    char origem[TAM_TEXTO] = {};

    std::array<destinoParametro, 3> destinos() { return {{dataEnvio, mensagem, origem}}; }
};

struct elementoLayoutPWX7
{
    uint32_t oid = 0;
    char nome[TAM_TEXTO] = {};
    char login[TAM_TEXTO] = {};

    std::array<destinoParametro, 3> destinos() { return {{oid, nome, login}}; }
};

struct elementoVeiculoPWX7
{
    uint32_t veioid = 0;
    char texto[TAM_TEXTO] = {};

    std::array<destinoParametro, 2> destinos() { return {{veioid, texto}}; }
};

// The fields of each line of a CR LF separated text, split at single blanks; lines with
// fewer than 'campos' fields are skipped, so that no field is ever taken past a line's end.
QList<QStringList> linhasComCampos(const QString &texto, int campos)
{
    QList<QStringList> linhas;
    // split() keeps empty parts, so a text ending in CR LF yields one last empty line. It has a
    // single empty field and is dropped by the size test below.
    for (const QString &linha : texto.split(FIM_DE_LINHA)) {
        // Two blanks in a row produce an empty field and shift the later ones, which is why the
        // texts themselves carry "^" in place of blanks.
        const QStringList partes = linha.split(QLatin1Char(' '));
        // Lines with more fields are kept whole. With campos at 4, "12 3 0 Bom dia" passes and a
        // caller that reads field 3 gets just "Bom".
        if (partes.size() >= campos)
            linhas.append(partes);
    }
    return linhas;
}

// Turns the transport form of a text back into readable form: "Bom^dia" becomes "Bom dia". Each
// "^" is replaced, so a text cannot carry a literal one. The parameter is a copy, which leaves the
// caller's string as it was.
QString comBrancos(QString texto)
{
    return texto.replace(QLatin1Char('^'), QLatin1Char(' '));
}

} // namespace

int32_t comandos::ack_atualizarLayoutTeclado(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_atualizarLayoutTeclado()");
    // The signal is handed over as a member pointer, so one shared method can serve several
    // answers that differ only in what they announce.
    return anunciarIdCriado(origem, nrComando, nrTicket, Q_FUNC_INFO,
                            &comandos::atualizarLayoutTecladoOk);
}

int32_t comandos::ack_getLayoutTeclado(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutTeclado()");
    leitorLista lista(origem, Q_FUNC_INFO);
    QList<uint32_t> lateoids;
    QStringList latenomes;
    // Id and name are appended together for each element. Skipping one of them would shift every
    // later pair.
    if (!lista.lerTudo<elementoLayoutTeclado>([&](const elementoLayoutTeclado &e) {
            lateoids.append(e.lateoid);
            latenomes.append(QString::fromLatin1(e.latenome));
        }))
        return falhaLista(origem, nrComando);
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getLayoutTecladoOk(nrTicket, lateoids, latenomes);
    return 0;
}

int32_t comandos::ack_getDetalhesLayoutTeclado(tcpClient *origem, uint16_t nrComando,
                                               uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getDetalhesLayoutTeclado()");
    char latenome[TAM_TEXTO] = {};
    // Starts at a value that means no count came, because 0 can be a real count and could not be
    // told apart from a missing one.
    uint32_t tamanho = SEM_QUANTIDADE;
    const int32_t lidos = origem->parser({latenome, tamanho});
    if (origem->fluxoPerdido())
        return -1;
    // The raw block follows whenever its count came, also when the name did not: it is read
    // off the stream before the answer is judged. Two values stored always mean a count.
    const bool comContagem = lidos >= 2 || tamanho != SEM_QUANTIDADE;
    QStringList textos;
    if (comContagem && !lerTextosBrutos(origem, Q_FUNC_INFO, tamanho, textos))
        return -1;
    // Judged only now, after the block is off the stream. With the name missing and a count of
    // 120, lidos is 1: the block is read above, then the answer is refused here. Returning earlier
    // would leave those bytes to be taken for the next answer.
    if (lidos < 2)
        return -1;
    // The mid() calls below would quietly return short lists if texts were missing, so fewer than
    // 35 refuse the whole answer. Texts beyond the 35th are ignored.
    if (textos.size() < TEXTOS_KB60) {
        VELTO_LOG(SDebug::Rede, " ERRO: não conseguiu pegar as 35 msgs. pegou %d\n",
                  int(textos.size()));
        return -1;
    }
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getDetalhesLayoutTecladoOk(
            nrTicket, QString::fromLatin1(latenome), textos.mid(0, MENSAGENS_KB60),
            textos.mid(MENSAGENS_KB60, DEFEITOS_KB60),
            textos.mid(MENSAGENS_KB60 + DEFEITOS_KB60, PRECONFIGURADOS_KB60));
    return 0;
}

// Shared by the KB60 and PWX7 handlers, so both report the current layout, or its absence, in the
// same popup.
void comandos::avisarLayoutAtual(const QString &texto)
{
    emit novoEvento(EventoServidor::Popup, {tr("Layout Atual"), texto});
}

int32_t comandos::ack_getLayoutAtual(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutAtual()");
    uint32_t lateoid = 0;
    char latenome[TAM_TEXTO] = {};
    const int32_t lidos = origem->parser({lateoid, latenome});
    if (origem->fluxoPerdido())
        return -1;
    // Too few values are an ordinary outcome here, not an error: they mean that the terminal has
    // no layout, and the user is told so. Only a lost stream gives -1.
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        avisarLayoutAtual(lidos >= 2 ? QString::fromLatin1(latenome)
                                     : tr("Nenhum layout de teclado embarcado."));
    return 0;
}

int32_t comandos::ack_relatorioMensagens(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_relatorioMensagens()");
    leitorLista lista(origem, Q_FUNC_INFO);
    QStringList datas;
    QStringList mensagens;
    QStringList origens;
    // The three lists grow together, so index i gives the date, text and origin of one message.
    if (!lista.lerTudo<elementoMensagem>([&](const elementoMensagem &e) {
            datas.append(QString::fromLatin1(e.dataEnvio));
            mensagens.append(QString::fromLatin1(e.mensagem));
            origens.append(QString::fromLatin1(e.origem));
        }))
        return falhaLista(origem, nrComando);
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit relatorioMensagensOk(nrTicket, datas, mensagens, origens);
    return 0;
}

int32_t comandos::ack_getMensagensKB60(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getMensagensKB60()");
    return anunciarTextosBrutos(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                &comandos::getMensagensKB60Ok);
}

int32_t comandos::ack_atualizarTecladoPWX7(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_atualizarTecladoPWX7()");
    uint32_t lateoid = 0;
    const int32_t lidos = origem->parser({lateoid});
    // A missing id and a lost stream end the same way; the count in the log helps to tell them
    // apart.
    if (lidos < 1 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " comando =%u ret =%d\n", unsigned(nrComando), lidos);
        return -1;
    }
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit atualizarTecladoPWX7Ok(lateoid);
    return 0;
}

int32_t comandos::ack_getLayoutPWX7(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutPWX7()");
    leitorLista lista(origem, Q_FUNC_INFO);
    QList<uint32_t> oids;
    QStringList nomes;
    QStringList logins;
    if (!lista.lerTudo<elementoLayoutPWX7>([&](const elementoLayoutPWX7 &e) {
            oids.append(e.oid);
            nomes.append(QString::fromLatin1(e.nome));
            logins.append(QString::fromLatin1(e.login));
        }))
        return falhaLista(origem, nrComando);
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getLayoutPWX7Ok(nrTicket, oids, nomes, logins);
    return 0;
}

int32_t comandos::ack_getDetalhesLayoutPWX7(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getDetalhesLayoutPWX7()");
    // Kept on the heap because of its size. make_unique zeroes the array, so a short or absent
    // text still ends in a zero byte for fromLatin1.
    const auto tabela = std::make_unique<char[]>(TAM_TABELA_PWX7);
    // A bare pointer does not carry its length as the char arrays of the other handlers do, so the
    // size is passed beside it.
    const destinoParametro destino(tabela.get(), TAM_TABELA_PWX7, true);
    const int32_t lidos = origem->parser(&destino, 1);
    if (lidos < 1 || origem->fluxoPerdido())
        return -1;
    // Asked after the read but before the splitting, so an unwanted answer is consumed without the
    // work of parsing a large table.
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;

    QStringList layouts;
    QStringList teclas;
    QStringList macros;
    QStringList textos;
    // Layout id, key number, macro number, text (its blanks written as "^").
    for (const QStringList &campos : linhasComCampos(QString::fromLatin1(tabela.get()), 4)) {
        layouts.append(campos.at(0));
        teclas.append(campos.at(1));
        macros.append(campos.at(2));
        // Field 3 goes out with its "^" still in place, unlike in ack_getLayoutAtualPWX7(). The
        // line "12 3 0 Bom^dia" gives layout "12", key "3", macro "0" and text "Bom^dia".
        textos.append(campos.at(3));
    }
    // The signal has two overloads and both go out for one answer, first without and then with the
    // layout ids. A receiver connected to both would handle the answer twice.
    emit getDetalhesLayoutPWX7Ok(nrTicket, teclas, macros, textos);
    emit getDetalhesLayoutPWX7Ok(nrTicket, layouts, teclas, macros, textos);
    return 0;
}

int32_t comandos::ack_excluirLayoutTecladoPWX7(tcpClient *origem, uint16_t nrComando,
                                               uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_excluirLayoutTecladoPWX7()");
    // The body has to leave the stream even though its contents are not used, and this happens
    // before the ticket is judged.
    if (!descartarBloco(origem, Q_FUNC_INFO))
        return -1;
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit excluirLayoutPWX7Ok();
    return 0;
}

int32_t comandos::ack_buscarVeiculosEmbarcadosPWX7(tcpClient *origem, uint16_t nrComando,
                                                   uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_buscarVeiculosEmbarcadosPWX7()");
    leitorLista lista(origem, Q_FUNC_INFO);
    QList<uint32_t> veioids;
    QStringList textos;
    if (!lista.lerTudo<elementoVeiculoPWX7>([&](const elementoVeiculoPWX7 &e) {
            veioids.append(e.veioid);
            textos.append(QString::fromLatin1(e.texto));
        }))
        return falhaLista(origem, nrComando);
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit buscarVeiculosEmbarcadosPWX7Ok(veioids, textos);
    return 0;
}

int32_t comandos::ack_getLayoutAtualPWX7(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutAtualPWX7()");
    char texto[TAM_LAYOUT_ATUAL_PWX7] = {};
    const int32_t lidos = origem->parser({texto});
    if (origem->fluxoPerdido())
        return -1;
    // From here on the stream is not touched, so an unwanted answer can leave without disturbing
    // the next one.
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;

    const QString layout = QString::fromLatin1(texto);
    // The first line is the layout's name and the rest are its keys. In "Frota^Sul\r\n1 2 Cheguei"
    // the break is at 9, so the keys start at 11.
    const int fimDoNome = layout.indexOf(FIM_DE_LINHA);
    QList<uint32_t> teclas;
    QList<uint32_t> macros;
    QStringList textos;
    // Without a line break fimDoNome is -1 and no keys are parsed. The lists then stay empty, and
    // the popup branch returns before fimDoNome is used to cut out the name.
    if (lidos >= 1 && fimDoNome >= 0) {
        // Key number, macro number, text.
        for (const QStringList &campos :
             linhasComCampos(layout.mid(fimDoNome + FIM_DE_LINHA.size()), 3)) {
            // toUInt() gives 0 for text that is not a number, so such a line keeps its place in
            // all three lists.
            teclas.append(campos.at(0).toUInt());
            macros.append(campos.at(1).toUInt());
            textos.append(comBrancos(campos.at(2)));
        }
    }
    // A name without keys is no layout the terminal can show.
    if (teclas.isEmpty()) {
        avisarLayoutAtual(tr("Nenhum layout de teclado embarcado."));
        return 0;
    }
    emit getLayoutAtualPWX7Ok(nrTicket, comBrancos(layout.left(fimDoNome)), teclas, macros, textos);
    return 0;
}
