#pragma once

#include "comum/cargaemturnos.h"
#include "comum/stentradalista.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>

class cliConf;

// The kind of an area, as the online register lists it and an import file names it.
enum eTipoArea : int {
    AREA_SEM_TIPO = -1, // a malformed import line carries no kind
    AREA_CIRCULAR = 0,
    AREA_QZT = 1,
    AREA_POLIGONO = 2,
};

// One area read from an import file, with what its checks found.
struct stAreaImportacao
{
    eTipoArea tipo = AREA_SEM_TIPO;
    QString nome;
    QString descricao;
    uint16_t raio = 0;
    QStringList coordenadas;
    // Counted among the non-empty lines only; wider than the file format needs, so that a
    // long file of short lines never repeats a number.
    uint32_t linha = 0;
    uint16_t inconsistencias = 0;
    uint32_t idAreaExistente = 0;
    bool substituir = false;
};

Q_DECLARE_METATYPE(stAreaImportacao)

namespace importacaoAreas {

enum Inconsistencia : uint16_t {
    NomeLongo = 0x0001,
    NomeForaPadrao = 0x0002,
    QztSemDuasCoordenadas = 0x0004,
    RaioForaFaixa = 0x0008,
    PoligonoPoucasCoordenadas = 0x0020,
    TextoVazio = 0x0040,
    LinhaForaPadrao = 0x0100,
    TextoSemAspas = 0x0200,
    TextoComAspas = 0x0400,
    CoordenadaMalFormada = 0x0800,
    QztCoordenadasIguais = 0x1000,
    PoligonoPontoRepetido = 0x2000,
    LatitudeForaFaixa = 0x4000,
    LongitudeForaFaixa = 0x8000,
    NomesInvalidos = NomeLongo | NomeForaPadrao,
};

constexpr qint64 TAMANHO_MAXIMO = 524288;
// Records one import makes at most: as many areas as one answer lists (the register must read
// them back), five times the largest register seen. A file of short lines within the byte cap
// made 524,288 records, 11 s of work and 862 MB.
constexpr int MAXIMO_REGISTROS = 50000;
constexpr int TAMANHO_MAXIMO_NOME = 257;
constexpr int TAMANHO_MAXIMO_DESCRICAO = 257;
constexpr uint32_t RAIO_MAXIMO = 65000;

// The pattern a name must wholly match (the quotes of its field included).
QString padraoNome();
bool nomeNoPadrao(const QString &nome);

// Cuts the file's bytes into records, in file order. Stops with the line that takes the list
// past MAXIMO_REGISTROS: such a list is refused whole (excedeLimite).
QList<stAreaImportacao> ler(const QByteArray &conteudo);
inline bool excedeLimite(const QList<stAreaImportacao> &lista)
{
    return lista.size() > MAXIMO_REGISTROS;
}

// Sets the flags of every record and takes the quotes out of the names it compares with the
// existing areas; true when anything is wrong (a flag or a name already in use).
bool verificar(QList<stAreaImportacao> &lista, cliConf *conf);

// The two halves of verificar. The first needs nothing but the records (a worker runs it) and
// says whether any got a flag.
bool verificarRegistro(stAreaImportacao &r);
// The second looks a record's name up among the existing areas of its kind: true when in use.
class AreasExistentes;
bool nomeEmUso(const stAreaImportacao &r, AreasExistentes &existentes);

// True when there are at least two values and all of them are equal.
bool valoresIguais(const QList<double> &valores);

// The kind word of a record in the inconsistency list ("CIR", "QZT", "POL" or empty).
QString siglaTipo(eTipoArea tipo);

// The existing areas' names of one kind, with their ids, read at most once per kind and looked
// up by name: a file at the size limit holds some 16,000 areas, and each looked through the
// whole list of existing ones.
class AreasExistentes
{
public:
    explicit AreasExistentes(cliConf *conf)
        : m_conf(conf)
    {}
    // The ids of the existing areas of that kind bearing exactly that name, in the store's
    // order.
    QList<uint32_t> ids(eTipoArea tipo, const QString &nome);

    // A stretch of a load that reads the existing areas of that kind a part at a time, when
    // 'precisa' says, as it starts, that they are looked up; ids() then reads them no more. A
    // whole kind read at once held the loop 0.1-0.4 s at 50,000 areas.
    static CargaEmTurnos::Passo lerEmPartes(std::shared_ptr<AreasExistentes> existentes,
                                            eTipoArea tipo, std::function<bool()> precisa);

private:
    using PorNome = QHash<QString, QList<uint32_t>>;
    const PorNome &porNome(eTipoArea tipo);
    QVector<stEntradaLista> parte(eTipoArea tipo, qint64 &depoisDe, int quantidade) const;

    cliConf *m_conf;
    PorNome m_porNome[3];
    bool m_lidas[3] = {false, false, false};
};

} // namespace importacaoAreas
