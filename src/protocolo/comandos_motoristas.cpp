/*
 * Decodes the server's answers about drivers, their branches and groups, and the drivers loaded
 * into vehicles, and passes the results on as signals or into the session store. Each element
 * struct is the landing place for the values: destinos() lists its fields in the order they
 * arrive, and linha() or registro(), where present, copies them into texts that no longer depend
 * on the buffers. Handlers that read the stream themselves take the answer off it first and ask
 * respondePedido() afterwards whether to announce it. Lists go through leitorLista, repassarLista
 * or substituirTabela, single blocks straight through parser().
 */
#include "protocolo/comandos.h"

#include "comum/imagemlimitada.h"
#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorlista.h"
#include "protocolo/repasselista.h"
#include "protocolo/substituirtabela.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QPixmap>

#include <array>

// Answers of the driver family.

namespace {

// Size in bytes of the long text fields. The texts are read back with fromLatin1, which stops at
// the first zero byte, so at most 4095 characters fit beside the terminator.
constexpr uint32_t TAM_CAMPO = 4096;
// The driver and login types of the filters travel joined by this mark.
const QString SEPARADOR_FILTROS = QStringLiteral("$|$");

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

    // The destinations write into the fields of this object, so it must outlive the parse that
    // uses them. Their order is the order of the values on the stream: moving one entry puts
    // values into the wrong fields. Each destination is built from its field, so a change of field
    // type changes the destination too.
    std::array<destinoParametro, 13> destinos()
    {
        return {{motoid, motonome, mototp_cnh, motodt_admissao, mototp_moto, mototp_tipo, filinome,
                 motoclioid, motologin, motogenerico, motodt_invalidacao, mototp_doc, moto_doc}};
    }
    // Columns keep the order of destinos(), and a receiver can tell them apart only by position:
    // column 0 is motoid, column 9 motogenerico. The one-byte flag is printed as a number, so 1
    // becomes the text "1". The row also spares the list from holding whole elements, whose eight
    // 4096-byte fields alone take 32 KB each.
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

// One row of the short driver list: id, name, inactivation date, generic flag.
struct elementoListaMotorista
{
    uint32_t motoid = 0;
    char motonome[TAM_CAMPO] = {};
    char motodt_invalidacao[TAM_CAMPO] = {};
    // Held in 32 bits here but in 8 in elementoMotorista. The destination is built from the field,
    // so the two declarations cannot be swapped or unified without changing what is read.
    uint32_t motogenerico = 0;

    std::array<destinoParametro, 4> destinos()
    {
        return {{motoid, motonome, motodt_invalidacao, motogenerico}};
    }
    QStringList linha() const
    {
        return {QString::number(motoid), QString::fromLatin1(motonome),
                QString::fromLatin1(motodt_invalidacao), QString::number(motogenerico)};
    }
};

// What the session store is given for one filial. The name is a QString with its own data, so the
// record does not point into the element's buffer.
struct filial
{
    uint32_t filioid;
    QString filinome;
    uint32_t filiclioid;
};

// substituirTabela is told only this type, while the insert callback in ack_getFiliais takes a
// filial: registro() is the step between them.
struct elementoFilial
{
    uint32_t filioid = 0;
    char filinome[TAM_TEXTO] = {};
    uint32_t filiclioid = 0;

    std::array<destinoParametro, 3> destinos() { return {{filioid, filinome, filiclioid}}; }
    filial registro() const { return {filioid, QString::fromLatin1(filinome), filiclioid}; }
};

struct grupoMotorista
{
    uint32_t mogroid;
    QString mogrnome;
    uint32_t mogrclioid;
    uint32_t mogrexcluido;
};

// Works with grupoMotorista as elementoFilial does with filial: a value added to the answer needs
// a place in destinos(), and in registro() and the plain struct if it is to be stored.
struct elementoGrupoMotorista
{
    uint32_t mogroid = 0;
    char mogrnome[TAM_TEXTO] = {};
    uint32_t mogrclioid = 0;
    uint32_t mogrexcluido = 0;

    std::array<destinoParametro, 4> destinos()
    {
        return {{mogroid, mogrnome, mogrclioid, mogrexcluido}};
    }
    grupoMotorista registro() const
    {
        return {mogroid, QString::fromLatin1(mogrnome), mogrclioid, mogrexcluido};
    }
};

// The first element of the drivers loaded into a vehicle: the status of its last load.
// Without it the load tells nothing ('N').
struct cabecalhoEmbarque
{
    // Kept as uint8_t for a one-byte destination; ack_getMotoristasEmbarcados casts it back to
    // char for the signal.
    uint8_t status = 'N';
    char data[TAM_DATA_EMBARQUE] = {};

    std::array<destinoParametro, 2> destinos() { return {{status, data}}; }
};

// Has neither linha() nor registro(), because ack_getMotoristasEmbarcados spreads the five fields
// over five separate lists.
struct elementoMotoristaEmbarcado
{
    uint32_t motoid = 0;
    uint32_t motologin = 0;
    char motonome[TAM_TEXTO] = {};
    char cliente[TAM_TEXTO] = {};
    char gerenciadora[TAM_TEXTO] = {};

    std::array<destinoParametro, 5> destinos()
    {
        return {{motoid, motologin, motonome, cliente, gerenciadora}};
    }
};

struct elementoSenhaPadrao
{
    uint32_t login = 0;
    uint32_t senha = 0;

    std::array<destinoParametro, 2> destinos() { return {{login, senha}}; }
};

// Ties one driver to one group by id. ack_getDadosMotoristas turns the pair into a row of two
// texts, motoid first.
struct elementoGrupoDoMotorista
{
    uint32_t motoid = 0;
    uint32_t mogroid = 0;

    std::array<destinoParametro, 2> destinos() { return {{motoid, mogroid}}; }
};

// A driver's details; the photo's bytes follow the block, which carries their count.
struct detalheMotorista
{
    // Every value but the inactivation date is due.
    static constexpr int32_t MINIMO = 17;

    char motonome[TAM_TEXTO] = {};
    char mototp_mot[TAM_TEXTO] = {};
    char motodt_contratacao[TAM_TEXTO] = {};
    char mototp_chave[TAM_TEXTO] = {};
    char motochave[TAM_TEXTO] = {};
    char mototp_cnh[TAM_TEXTO] = {};
    char motodt_cnhvenc[TAM_TEXTO] = {};
    char motofone[TAM_TEXTO] = {};
    char motocel[TAM_TEXTO] = {};
    uint32_t motofilioid = 0;
    uint32_t motomogroid = 0;
    uint64_t motochaveirooid = 0;
    uint32_t motologin = 0;
    uint32_t motosenha = 0;
    // Fifteenth value of the block. It stays 0 when the block ends earlier, and
    // ack_getDetalheMotorista then reads no photo.
    uint32_t tam_motofoto = 0;
    uint8_t motoGenerico = 0;
    uint32_t motopaisid = 0;
    char dt_invalidacao[TAM_TEXTO] = {};

    std::array<destinoParametro, 18> destinos()
    {
        return {{motonome, mototp_mot, motodt_contratacao, mototp_chave, motochave, mototp_cnh,
                 motodt_cnhvenc, motofone, motocel, motofilioid, motomogroid, motochaveirooid,
                 motologin, motosenha, tam_motofoto, motoGenerico, motopaisid, dt_invalidacao}};
    }
};

} // namespace

// Collects the drivers as rows before emitting, so a list that breaks off goes to falhaLista() and
// no part of it reaches the receivers. The reader is opened with Quantidade32, which
// ack_getMotoristasEmbarcados does not pass; the mode has to match the way this answer is sent.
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

// --- driver register

int32_t comandos::ack_getFiltrosMotorista(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getFiltrosMotorista()");
    char tiposMotorista[TAM_CAMPO] = {};
    char tiposLogin[TAM_TEXTO] = {};
    const int32_t lidos = origem->parser({tiposMotorista, tiposLogin});
    if (origem->fluxoPerdido())
        return -1;
    // Asked before the count is checked, because a short answer is announced as well and both
    // branches need the result.
    const bool pedida = respondePedido(Q_FUNC_INFO, nrComando, nrTicket);
    // Without both texts the filters are empty, and the answer is still unexpected.
    if (lidos < 2) {
        if (pedida)
            emit getFiltrosMotoristaOk(nrTicket, {}, {});
        return 1;
    }
    // KeepEmptyParts preserves positions: "A$|$$|$B" gives three entries, the middle one empty. An
    // empty text gives a list with one empty entry, unlike the empty lists sent above when a text
    // is missing.
    if (pedida)
        emit getFiltrosMotoristaOk(
            nrTicket,
            QString::fromLatin1(tiposMotorista).split(SEPARADOR_FILTROS, Qt::KeepEmptyParts),
            QString::fromLatin1(tiposLogin).split(SEPARADOR_FILTROS, Qt::KeepEmptyParts));
    return 0;
}

// The first callback gathers the rows and the second sends them. Both capture linhas by reference,
// so they may be called only until this method returns.
int32_t comandos::ack_getListaMotoristas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getListaMotoristas()");
    QList<QStringList> linhas;
    return repassarLista<elementoListaMotorista>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoListaMotorista &e) { linhas.append(e.linha()); },
        [&] { emit getListaMotoristasOk(linhas, nrTicket); });
}

// Supplies the steps for swapping a table: the function that empties it, the insert for one record
// and the announcement. The insert goes through m_conf, which must therefore be set.
int32_t comandos::ack_getFiliais(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getFiliais()");
    return substituirTabela<elementoFilial>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparFiliais,
        [this](const filial &f) { m_conf->insFilial(f.filioid, f.filinome, f.filiclioid); },
        &comandos::anunciarFiliais);
}

// Receives the ticket alone, so it names the command itself. Sharing its signature with
// anunciarGrupoMotoristas lets substituirTabela take either one as a member pointer.
void comandos::anunciarFiliais(uint16_t nrTicket)
{
    emit comandoAceito(Comando::GetFiliais, nrTicket);
}

// The groups flagged as excluded are kept too: the names of old records still need them.
int32_t comandos::ack_getGrupoMotoristas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getGrupoMotoristas()");
    return substituirTabela<elementoGrupoMotorista>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparGrupoMotorista,
        [this](const grupoMotorista &g) {
            m_conf->insGrupoMotorista(g.mogroid, g.mogrnome, g.mogrclioid, g.mogrexcluido);
        },
        &comandos::anunciarGrupoMotoristas);
}

// Sends the general acceptance first and the signal for the groups second, with the same command
// and ticket. Slots connected directly run in that order.
void comandos::anunciarGrupoMotoristas(uint16_t nrTicket)
{
    emit comandoAceito(Comando::GetGrupoMotoristas, nrTicket);
    emit grupoMotoristaOk(Comando::GetGrupoMotoristas, nrTicket);
}

// The id is required, the flag is not. With 57 and 1 read, inserirAtualizarMotoristaOk carries 57
// and comandoAceito follows. With 57 alone, gravado stays 0 and only comandoAceito goes out. An
// answer without the id returns -1, like a lost stream, where ack_getMotorista returns 1.
int32_t comandos::ack_inserirAtualizarMotorista(tcpClient *origem, uint16_t nrComando,
                                                uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirAtualizarMotorista()");
    uint32_t motooid = 0;
    uint8_t gravado = 0;
    const int32_t lidos = origem->parser({motooid, gravado});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 1) {
        VELTO_LOG(SDebug::Rede, " erro retorno = %d\n", lidos);
        return -1;
    }
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;
    if (gravado == 1)
        emit inserirAtualizarMotoristaOk(motooid, nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// Reads the photo's bytes into the caller's buffer and reports failure itself, so the caller only
// has to stop. The size comes from the server and is compared with the limit before
// lerConteudoBruto() is called; an oversized count therefore never leads to a read. That case also
// shows the user a message, while a failed read goes to falhaImagem() alone. A size equal to the
// limit is accepted.
bool comandos::lerFotoMotorista(tcpClient *origem, uint16_t nrComando, uint32_t tamanho,
                                QByteArray &foto)
{
    if (tamanho > LIMITE_FOTO_MOTORISTA) {
        falhaImagem(origem, nrComando, "foto do motorista acima do limite");
        Notificador::critico(
            tr("Erro grave"),
            tr("Erro de alocação de memória. Tentando carregar %1 bytes.").arg(tamanho));
        return false;
    }
    if (origem->lerConteudoBruto(foto, tamanho, LIMITE_FOTO_MOTORISTA))
        return true;
    falhaImagem(origem, nrComando, "foto do motorista ilegível");
    return false;
}

// Reads the block, then the photo, and only then judges the block. If it ends after 15 values with
// tam_motofoto at 20000, the 20000 bytes are still read before the method returns 1, so the next
// packet is not read from the middle of a picture. With 17 values only dt_invalidacao is missing
// and goes out empty; with 16 nothing is announced. A photo that cannot be read returns -1.
int32_t comandos::ack_getDetalheMotorista(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getDetalheMotorista()");
    detalheMotorista d;
    auto destinos = d.destinos();
    const int32_t lidos = origem->parser(destinos.data(), destinos.size());
    if (origem->fluxoPerdido())
        return -1;
    // The photo follows the block whatever else the block lacks: it leaves the stream first.
    QByteArray foto;
    if (d.tam_motofoto > 0 && !lerFotoMotorista(origem, nrComando, d.tam_motofoto, foto))
        return -1;
    if (lidos < detalheMotorista::MINIMO) {
        VELTO_LOG(SDebug::Rede, "%s\n", " Erro ao obter dados do array.");
        return 1;
    }
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;

    // Captures the details and the ticket by value, so the callback does not depend on this
    // method's locals when it is handed to decodificarImagem(). Only a motoGenerico of exactly 1
    // counts as true.
    const auto anunciar = [this, nrTicket, d](const QPixmap &pixmap) {
        emit getDetalheMotoristaOk(
            nrTicket, QString::fromLatin1(d.motonome), QString::fromLatin1(d.mototp_mot),
            QString::fromLatin1(d.motodt_contratacao), QString::fromLatin1(d.mototp_chave),
            QString::fromLatin1(d.motochave), QString::fromLatin1(d.mototp_cnh),
            QString::fromLatin1(d.motodt_cnhvenc), QString::fromLatin1(d.motofone),
            QString::fromLatin1(d.motocel), d.motofilioid, d.motomogroid, d.motochaveirooid,
            d.motologin, d.motosenha, pixmap, d.motoGenerico == 1, d.motopaisid,
            QString::fromLatin1(d.dt_invalidacao));
    };
    // Without photo bytes there is nothing to decode: the driver is announced at once with a null
    // pixmap.
    if (foto.isEmpty()) {
        anunciar(QPixmap());
        return 0;
    }
    // The driver is not passed on without the photo it has, or a save would drop it.
    decodificarImagem(nrTicket, foto, ImagemLimitada::tipoFotoMotorista(), tr("Imagem Motorista"),
                      tr("Erro ao obter a imagem do motorista."), anunciar);
    return 0;
}

// --- drivers in the vehicles' terminals

int32_t comandos::ack_getMotoristasEmbarcados(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getMotoristasEmbarcados()");
    leitorLista lista(origem, Q_FUNC_INFO);
    cabecalhoEmbarque status;
    QList<uint32_t> ids;
    QStringList nomes;
    QList<uint32_t> logins;
    QStringList clientes;
    QStringList gerenciadoras;
    // One callback appends to the five lists together, so index i is the same driver in each of
    // them. An append skipped for one list would shift its later entries against the others.
    if (!lista.lerTudoComCabecalho<cabecalhoEmbarque, elementoMotoristaEmbarcado>(
            status, [&](const elementoMotoristaEmbarcado &e) {
                ids.append(e.motoid);
                logins.append(e.motologin);
                nomes.append(QString::fromLatin1(e.motonome));
                clientes.append(QString::fromLatin1(e.cliente));
                gerenciadoras.append(QString::fromLatin1(e.gerenciadora));
            }))
        return falhaLista(origem, nrComando);
    // The signal takes nomes before logins, not in the order of the element. ids and logins have
    // the same type, as do the three text lists, so a swapped pair would compile unnoticed.
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getMotoristasEmbarcadosOk(nrTicket, ids, nomes, logins, clientes, gerenciadoras,
                                       char(status.status), QString::fromLatin1(status.data));
    return 0;
}

// Loading a vehicle's drivers and emptying them: the result kind tells what was done.
int32_t comandos::ack_embarquemot_multiplo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_embarquemot_multiplo()");
    uint32_t tipo = 0;
    const int32_t lidos = origem->parser({tipo});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 1) {
        VELTO_LOG(SDebug::Rede, " erro ret = %d\n", lidos);
        return -1;
    }
    // The kind is handed on as received. No value is refused here, so receivers must cope with one
    // they do not know.
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit comandoAceitoEmbarqueMotoristaMultiplo(nrComando, nrTicket, tipo);
    return 0;
}

// An answer without the name returns 1 before respondePedido() is asked, so nothing is emitted.
// ack_getFiltrosMotorista differs: it announces empty filters in the same situation.
int32_t comandos::ack_getMotorista(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getMotorista()");
    char motonome[TAM_TEXTO] = {};
    const int32_t lidos = origem->parser({motonome});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 1)
        return 1;
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getMotoristaOk(nrTicket, QString::fromLatin1(motonome));
    return 0;
}

// Two parallel lists filled in one step: senhas[i] belongs to logins[i]. An empty answer leaves
// both empty.
int32_t comandos::ack_getSenhaMotoristaPadrao(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getSenhaMotoristaPadrao()");
    QList<uint32_t> logins;
    QList<uint32_t> senhas;
    return repassarLista<elementoSenhaPadrao>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoSenhaPadrao &e) {
            logins.append(e.login);
            senhas.append(e.senha);
        },
        [&] { emit getSenhaMotoristaPadraoOk(nrTicket, logins, senhas); });
}

// --- driver groups

int32_t comandos::ack_getDadosMotoristas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getDadosMotoristas()");
    QList<QStringList> linhas;
    return repassarLista<elementoGrupoDoMotorista>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoGrupoDoMotorista &e) {
            linhas.append({QString::number(e.motoid), QString::number(e.mogroid)});
        },
        [&] { emit getDadosMotoristasOk(nrTicket, linhas); });
}

// Both ids are required. With the driver alone mogroid would still be 0, which the receiver could
// not tell from a 0 that was sent, so the answer returns 1 without a signal.
int32_t comandos::ack_setGrupoMotorista(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_setGrupoMotorista()");
    uint32_t motooid = 0;
    uint32_t mogroid = 0;
    const int32_t lidos = origem->parser({motooid, mogroid});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 2)
        return 1;
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit setGrupoMotoristaOk(nrTicket, motooid, mogroid);
    return 0;
}
