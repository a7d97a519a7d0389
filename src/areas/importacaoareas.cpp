/*
 * Turns an import file's bytes into area records, flags what is wrong in each and looks their
 * names up among the existing areas. ler does the cutting, verificarRegistro checks a record by
 * itself, and nomeEmUso asks AreasExistentes for the name. The order matters: the checks count the
 * quotes around a name, then strip them, and the lookup needs the bare name. AreasExistentes keeps
 * one name index per kind, filled either whole on the first lookup or beforehand in parts by
 * lerEmPartes.
 */
#include "areas/importacaoareas.h"

#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QRegularExpression>
#include <QSet>

namespace importacaoAreas {

static_assert(MAXIMO_REGISTROS <= int(tcpClient::MAX_ELEMENTOS_RESPOSTA),
              "the register reads an import back in one answer");

namespace {

const QString ASPAS = QStringLiteral("\"");

// A field past the end reads as empty text, which verificarCampos reports as TextoVazio for a name
// or description.
QString campo(const QStringList &campos, int i)
{
    return i < campos.size() ? campos.at(i) : QString();
}

stAreaImportacao linhaForaPadrao(uint32_t linha)
{
    stAreaImportacao registro;
    registro.inconsistencias = LinhaForaPadrao;
    registro.linha = linha;
    return registro;
}

// Reads with the C locale, so the decimal mark is a dot whatever the session's language. A failed
// part is set to 0, inside both ranges, and so brings CoordenadaMalFormada without a range flag as
// well.
bool convertido(const QString &texto, double *valor)
{
    bool ok = false;
    *valor = QLocale::c().toDouble(texto, &ok);
    if (!ok)
        *valor = 0.0;
    return ok;
}

void verificarCoordenadas(stAreaImportacao &r)
{
    QList<double> latitudes;
    QList<double> longitudes;
    QSet<QPair<double, double>> vistos;
    bool repetido = false;
    for (const QString &coordenada : qAsConst(r.coordenadas)) {
        const QStringList partes = coordenada.split(QLatin1Char(','));
        if (partes.size() != 2) {
            r.inconsistencias |= CoordenadaMalFormada;
            // Stops at the first coordinate that is not a pair; the repetition tests below then
            // see just the points gathered so far. An empty field left by a trailing semicolon
            // ends up here too.
            break;
        }
        double latitude = 0.0;
        double longitude = 0.0;
        // A part that is not a number must not pass as the point 0,0.
        if (!convertido(partes.at(0), &latitude) || !convertido(partes.at(1), &longitude))
            r.inconsistencias |= CoordenadaMalFormada;
        if (latitude < -85.0 || latitude > 85.0)
            r.inconsistencias |= LatitudeForaFaixa;
        if (longitude < -180.0 || longitude > 180.0)
            r.inconsistencias |= LongitudeForaFaixa;
        // Exactly one dot is required in each part: "-23.5,-46.6" passes, while "-23,-46.6" is
        // flagged although both parts are numbers.
        if (partes.at(0).count(QLatin1Char('.')) != 1 || partes.at(1).count(QLatin1Char('.')) != 1)
            r.inconsistencias |= CoordenadaMalFormada;
        const QPair<double, double> par(latitude, longitude);
        // Points are compared as numbers, so "1.0,2.0" and "1.00,2.0" are the same point. A
        // polygon closed by repeating its first point is therefore flagged.
        if (vistos.contains(par))
            repetido = true;
        vistos.insert(par);
        latitudes.append(latitude);
        longitudes.append(longitude);
    }
    // Points that all share a latitude or a longitude lie on one line and enclose nothing: 1.0,2.0
    // then 1.0,3.0 then 1.0,4.0 counts as a repetition even though no point recurs.
    if (valoresIguais(latitudes) || valoresIguais(longitudes))
        repetido = true;
    if (repetido && r.tipo == AREA_POLIGONO)
        r.inconsistencias |= PoligonoPontoRepetido;
}

void verificarQzt(stAreaImportacao &r)
{
    if (r.coordenadas.size() != 2)
        r.inconsistencias |= QztSemDuasCoordenadas;
    // Three or more coordinates are flagged above, yet the first two are still compared; with
    // fewer than two there is nothing to compare.
    if (r.coordenadas.size() < 2)
        return;
    const QStringList a = r.coordenadas.at(0).split(QLatin1Char(','));
    const QStringList b = r.coordenadas.at(1).split(QLatin1Char(','));
    if (a.size() < 2 || b.size() < 2)
        return;
    // This comparison is on the text of the parts, unlike the numeric one in verificarCoordenadas.
    if (a.at(0) == b.at(0) || a.at(1) == b.at(1))
        r.inconsistencias |= QztCoordenadasIguais;
}

void verificarCampos(stAreaImportacao &r, uint32_t raioLido)
{
    r.inconsistencias = 0;
    // The quotes are still in the name, so 257 leaves 255 characters between a pair of them.
    if (r.nome.size() > TAMANHO_MAXIMO_NOME)
        r.inconsistencias |= NomeLongo;
    if (!nomeNoPadrao(r.nome))
        r.inconsistencias |= NomeForaPadrao;
    if (r.tipo == AREA_QZT)
        verificarQzt(r);
    if (r.tipo == AREA_CIRCULAR && (raioLido < 1 || raioLido > RAIO_MAXIMO))
        r.inconsistencias |= RaioForaFaixa;
    if (r.tipo == AREA_POLIGONO && r.coordenadas.size() < 3)
        r.inconsistencias |= PoligonoPoucasCoordenadas;
    // A name made of two quotes alone has length 2 but no content, hence the separate comparison.
    if (r.descricao.isEmpty() || r.nome.isEmpty() || r.nome == ASPAS + ASPAS)
        r.inconsistencias |= TextoVazio;
    const int aspasNome = r.nome.count(ASPAS);
    const int aspasDescricao = r.descricao.count(ASPAS);
    if (aspasNome < 2 || aspasDescricao < 2)
        r.inconsistencias |= TextoSemAspas;
    if (aspasNome > 2 || aspasDescricao > 2)
        r.inconsistencias |= TextoComAspas;
    // A long description is shortened, not flagged. Its quotes were counted above on the full
    // text, so the cut cannot raise TextoSemAspas.
    if (r.descricao.size() > TAMANHO_MAXIMO_DESCRICAO)
        r.descricao.truncate(TAMANHO_MAXIMO_DESCRICAO);
    verificarCoordenadas(r);
}

} // namespace

QString padraoNome()
{
    // The star lets an empty name match, leaving that case to TextoVazio. Accented letters are
    // outside the classes and fail.
    return QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\"\\*\\.\\(\\)\\-_\\s])*)");
}

bool nomeNoPadrao(const QString &nome)
{
    static const QRegularExpression padrao(QRegularExpression::anchoredPattern(padraoNome()));
    return padrao.match(nome).hasMatch();
}

QList<stAreaImportacao> ler(const QByteArray &conteudo)
{
    QList<stAreaImportacao> lista;
    // Advances only past non-empty lines, starting at 0, so it is not the line number a text
    // editor shows.
    uint32_t linha = 0;
    // Line by line, without a list of every line: a file of short lines is mostly line ends.
    for (int inicio = 0; inicio < conteudo.size() && !excedeLimite(lista);) {
        int fim = conteudo.indexOf('\n', inicio);
        if (fim < 0)
            fim = conteudo.size();
        QByteArray bytes = conteudo.mid(inicio, fim - inicio);
        inicio = fim + 1;
        // Curly quotes become plain ones while the text is still bytes; fromLatin1 would turn
        // these two values into control characters, and the quote checks would miss them.
        bytes.replace('\x93', '"').replace('\x94', '"');
        // Removed before the empty test, so a blank line with a Windows line ending is skipped and
        // takes no number.
        bytes.replace('\r', QByteArray());
        if (bytes.isEmpty())
            continue;
        // The split ignores quotes: a semicolon inside a quoted text starts another field, which
        // gives a CIR line six fields and makes it malformed.
        const QStringList campos = QString::fromLatin1(bytes).split(QLatin1Char(';'));
        if (campos.size() < 4)
            lista.append(linhaForaPadrao(linha));
        const QString tipo = campos.at(0);
        stAreaImportacao registro;
        registro.linha = linha;
        if (tipo == QLatin1String("\"CIR\"")) {
            // The kind is set before the field count is checked, so a malformed CIR line still has
            // a kind; later code must also test LinhaForaPadrao.
            registro.tipo = AREA_CIRCULAR;
            if (campos.size() == 5) {
                registro.nome = campos.at(1);
                registro.descricao = campos.at(2);
                bool ok = false;
                const uint raio = campos.at(3).toUInt(&ok);
                // The check needs the value as read; a radius of the file's range fits.
                registro.raio = ok && raio <= RAIO_MAXIMO ? uint16_t(raio) : 0;
                registro.inconsistencias = ok && raio > RAIO_MAXIMO ? RaioForaFaixa : 0;
                registro.coordenadas = QStringList{campos.at(4)};
            } else {
                registro.inconsistencias = LinhaForaPadrao;
            }
        } else if (tipo == QLatin1String("\"QZT\"") || tipo == QLatin1String("\"POL\"")) {
            registro.tipo = tipo == QLatin1String("\"QZT\"") ? AREA_QZT : AREA_POLIGONO;
            registro.nome = campo(campos, 1);
            registro.descricao = campo(campos, 2);
            // Everything from the fourth field on is a coordinate, with no limit on their number
            // here.
            registro.coordenadas = campos.mid(3);
        } else {
            registro = linhaForaPadrao(linha);
        }
        lista.append(registro);
        ++linha;
    }
    return lista;
}

bool verificarRegistro(stAreaImportacao &r)
{
    // A malformed line is not looked into: its quotes stay.
    if (r.inconsistencias == LinhaForaPadrao)
        return true;
    // A radius above the range is kept as 0 in the record; the flag set while reading
    // tells it apart from a radius that was not a number.
    const uint32_t raioLido = (r.inconsistencias & RaioForaFaixa) ? RAIO_MAXIMO + 1 : r.raio;
    // verificarCampos restarts the flags from zero, so the range flag survives through raioLido: a
    // radius of 70000 was kept as 0 with the flag, goes in as 65001 and is flagged again. A 0 or a
    // text that is no number goes in as 0 and fails the lower bound.
    verificarCampos(r, raioLido);
    // Quotes come off after they are counted, so a second run over the same record would add
    // TextoSemAspas.
    if (r.tipo != AREA_SEM_TIPO)
        r.nome.remove(ASPAS);
    return r.inconsistencias != 0;
}

// A name in use is told by the return value alone; no flag is set in the record.
bool nomeEmUso(const stAreaImportacao &r, AreasExistentes &existentes)
{
    if (r.tipo == AREA_SEM_TIPO || r.inconsistencias == LinhaForaPadrao)
        return false;
    return !existentes.ids(r.tipo, r.nome).isEmpty();
}

bool verificar(QList<stAreaImportacao> &lista, cliConf *conf)
{
    // Shared by the whole loop, so each kind is read from the store once, however many records
    // name it.
    AreasExistentes existentes(conf);
    bool inconsistente = false;
    for (stAreaImportacao &r : lista) {
        if (verificarRegistro(r))
            inconsistente = true;
        if (nomeEmUso(r, existentes))
            inconsistente = true;
    }
    return inconsistente;
}

bool valoresIguais(const QList<double> &valores)
{
    if (valores.size() < 2)
        return false;
    for (double v : valores)
        if (v != valores.first())
            return false;
    return true;
}

QString siglaTipo(eTipoArea tipo)
{
    switch (tipo) {
    case AREA_CIRCULAR:
        return QStringLiteral("CIR");
    case AREA_QZT:
        return QStringLiteral("QZT");
    case AREA_POLIGONO:
        return QStringLiteral("POL");
    default:
        return QString();
    }
}

QList<uint32_t> AreasExistentes::ids(eTipoArea tipo, const QString &nome)
{
    // The kind indexes arrays of three, and AREA_SEM_TIPO is -1.
    if (tipo == AREA_SEM_TIPO)
        return {};
    return porNome(tipo).value(nome);
}

// The position goes by reference because it has to last from one part to the next; lerEmPartes
// keeps it, starting at 0.
QVector<stEntradaLista> AreasExistentes::parte(eTipoArea tipo, qint64 &depoisDe,
                                               int quantidade) const
{
    switch (tipo) {
    case AREA_QZT:
        return m_conf->getNomesAreasQzt(depoisDe, quantidade);
    case AREA_CIRCULAR:
        return m_conf->getNomesAreasCirculares(depoisDe, quantidade);
    default:
        return m_conf->getNomesAreas(depoisDe, quantidade);
    }
}

// In the order the rows were stored, which is the whole read's for areas of one name.
CargaEmTurnos::Passo AreasExistentes::lerEmPartes(std::shared_ptr<AreasExistentes> existentes,
                                                  eTipoArea tipo, std::function<bool()> precisa)
{
    constexpr int PARTE = 4096;
    const int i = int(tipo);
    // The step returns true when finished and false to be called again. Its shared pointer keeps
    // the index alive between turns.
    return [existentes, tipo, i, precisa = std::move(precisa),
            passo = CargaEmTurnos::Passo()]() mutable {
        if (!passo) {
            if (existentes->m_lidas[i] || !precisa())
                return true;
            // Names left by a load dropped halfway would otherwise have their ids listed twice.
            existentes->m_porNome[i].clear();
            passo = CargaEmTurnos::emPartes<stEntradaLista>(
                PARTE,
                [existentes, tipo, depoisDe = qint64(0)]() mutable {
                    return existentes->parte(tipo, depoisDe, PARTE);
                },
                [existentes, i](const stEntradaLista &e) {
                    existentes->m_porNome[i][e.nome].append(e.id);
                });
        }
        if (!passo())
            return false;
        // Set only after the last part. Until then ids() would read the kind whole, so lookups
        // belong after this stretch has ended.
        existentes->m_lidas[i] = true;
        return true;
    };
}

const AreasExistentes::PorNome &AreasExistentes::porNome(eTipoArea tipo)
{
    const int i = int(tipo);
    if (m_lidas[i])
        return m_porNome[i];
    m_lidas[i] = true;
    PorNome &destino = m_porNome[i];
    switch (tipo) {
    case AREA_QZT:
        for (const dadosAreaQzt &a : m_conf->getAreasQzt())
            destino[a.getNome()].append(a.getAreqztoid());
        break;
    case AREA_CIRCULAR:
        for (const dadosAreaCircular &a : m_conf->getAreasCircular())
            destino[a.getNome()].append(a.getIdArea());
        break;
    default: {
        const QList<QStringList> linhas = m_conf->getAreas();
        // Starts at 1, so row 0 never becomes an area; a row without a name column is passed over.
        for (int l = 1; l < linhas.size(); ++l)
            if (linhas.at(l).size() > 1)
                destino[linhas.at(l).at(1)].append(linhas.at(l).at(0).toUInt());
        break;
    }
    }
    return destino;
}

} // namespace importacaoAreas
