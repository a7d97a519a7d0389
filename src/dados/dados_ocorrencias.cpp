/*
 * Keeps the occurrences of vehicles in a SQLite table: stores them, marks them viewed, deletes
 * them, and answers lists, counts and latest videos from them. Rows enter through one prepared
 * insertion; the other operations run SQL with bound values on a QSqlQuery of their own over m_db.
 * remOcorrencia and atuOcorrencia first ask veiculoDaOcorrencia for the vehicle of the id, so that
 * row must still be stored when they are called. Whole rows come back through LeitorOcorrencia,
 * with converted dates in getOcorrencias and dates as stored in lerOcorrencia. A NULL or empty
 * ocodt_visualizado is what makes a row unviewed.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"
#include "dados/comandosqlite.h"
#include "dados/conversordatahora.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

namespace {
const char *const ERRO_OCORRENCIA
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ocorrencia.\nDetalhes: ");
const char *const ERRO_EXCLUIR
    = QT_TRANSLATE_NOOP("dados", "Não foi possível excluir a ocorrencia.\nDetalhes: ");

// Year first and zero-padded, so dates in this form sort as text in time order; the queries
// ordering by ocodt_ocorrencia DESC to find the newest row depend on that.
const QString FORMATO_DATA = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The trailing space lets callers append their WHERE directly. A column added here reaches
// dadosOcorrencia only if LeitorOcorrencia also learns its name and position.
const QString SELECT_OCORRENCIA = QStringLiteral(
    "SELECT ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, ocodt_ocorrencia, "
    "ocologinvisualizador, ocodt_visualizado, ocoeveoid, ocotextomacro, ocovideoid, "
    "ocovideostatus FROM ocorrencia ");

// Reads the twelve columns by name; with an owner, the two dates are turned from the
// server's time zone into the session's.
class LeitorOcorrencia
{
public:
    // Column positions are looked up once per result, not once per row. The converter is borrowed:
    // it must outlive the reader, and a null one leaves the dates as stored.
    explicit LeitorOcorrencia(const QSqlRecord &registro,
                              const ConversorDataHora *conversor = nullptr)
        : m_conversor(conversor)
    {
        // The order is a contract with ler(), which takes the values by position: nomes[5] is the
        // occurrence date, hence v(5) there. Moving a name means moving its use too.
        static const char *const nomes[]
            = {"ocooid",    "ocoveioid",        "ocoeventoconf",        "ocoevento",
               "ocoacao",   "ocodt_ocorrencia", "ocologinvisualizador", "ocodt_visualizado",
               "ocoeveoid", "ocotextomacro",    "ocovideoid",           "ocovideostatus"};
        // indexOf gives -1 for a column the result lacks; ler() checks for that before reading.
        for (size_t i = 0; i < m_indices.size(); ++i)
            m_indices[i] = registro.indexOf(QLatin1String(nomes[i]));
    }

    // The query must already stand on a row, and must have the same columns as the record given to
    // the constructor.
    dadosOcorrencia ler(const QSqlQuery &q) const
    {
        // A missing column yields an invalid QVariant, which the conversions below turn into 0 or
        // an empty text instead of failing the whole row.
        const auto v
            = [&](size_t i) { return m_indices[i] < 0 ? QVariant() : q.value(m_indices[i]); };
        return dadosOcorrencia(v(0).toULongLong(), v(1).toUInt(), v(2).toString(), v(3).toString(),
                               v(4).toString(), data(v(5).toString()), v(6).toString(),
                               data(v(7).toString()), v(8).toUInt(), v(9).toString(),
                               v(10).toString(), v(11).toUInt());
    }

private:
    QString data(const QString &texto) const
    {
        // An empty date stays empty, so an occurrence not yet viewed still reads as such after
        // conversion.
        if (!m_conversor || texto.isEmpty())
            return texto;
        return m_conversor->converterDataHoraDoServidor(texto, FORMATO_DATA);
    }

    std::array<int, 12> m_indices{};
    const ConversorDataHora *m_conversor = nullptr;
};

// 'C' concludes, 'V' views, every occurrence up to the id; other letters the id alone.
QString comparacao(char modo, char modoAteId)
{
    // The operator goes into the SQL text because an operator cannot be bound as a value; it is
    // one of two fixed literals. With id 50, a matching mode reaches ids 12 and 50 but not 51, and
    // another mode reaches 50 alone. The letters are case-sensitive.
    return modo == modoAteId ? QStringLiteral("<=") : QStringLiteral("=");
}
} // namespace

// The key's conflict clause replaces a stored occurrence of the same id whole.
// Prepared once per store: the login's pending occurrences come by the thousand.
void dados::insOcorrencia(const dadosOcorrencia &o)
{
    static const char *const ERRO_INSERIR
        = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela ocorrencia.\nDetalhes: ");
    // The statement is kept in m_insOcorrencia and reused by later calls. Its placeholders carry
    // no numbers, so the values below are matched to the columns purely by the order of the calls.
    ComandoSqlite *c = comandoPreparado(
        m_insOcorrencia,
        QStringLiteral("INSERT INTO ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoevento, "
                       "ocoacao, ocodt_ocorrencia, ocologinvisualizador, ocodt_visualizado, "
                       "ocoeveoid, ocotextomacro, ocovideoid, ocovideostatus) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
        ERRO_INSERIR);
    // Without a prepared statement there is nothing to bind to, and the occurrence is not stored.
    if (!c)
        return;
    // Twelve bindings in the order of the column list above; adding, dropping or swapping one
    // shifts values into the wrong columns. SQLite integers are signed and 64 bits wide, hence the
    // casts of the unsigned fields.
    c->vincular(static_cast<int64_t>(o.getOcooid()));
    c->vincular(int64_t(o.getVeioid()));
    c->vincular(o.getEventoConf());
    c->vincular(o.getEvento());
    c->vincular(o.getAcao());
    c->vincular(o.getDtOcorrencia());
    c->vincular(o.getLoginVisualizador());
    c->vincular(o.getDtVisualizado());
    c->vincular(int64_t(o.getEveoid()));
    c->vincular(o.getTextoMacro());
    c->vincular(o.getVideoId());
    c->vincular(int64_t(o.getVideoStatus()));
    executar(*c, ERRO_INSERIR);
}

// True when no occurrence of the configuration, of any vehicle, is left unviewed. A failed
// read answers true, as an empty one does.
bool dados::isOcorrenciaVisualizada(const QString &eventoConf)
{
    QSqlQuery query(m_db);
    if (!executarSql(query,
                     QStringLiteral("select ocodt_visualizado from ocorrencia where ocoeventoconf "
                                    "= :conf"),
                     {{":conf", textoSql(eventoConf)}},
                     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ocorrencia para "
                                                "verificar se está visualizada.\nDetalhes: "),
                     "dados::isOcorrenciaVisualizada"))
        return true;
    while (query.next()) {
        // NULL and an empty text both read as empty here, matching the COALESCE tests of the SQL
        // elsewhere. The first unviewed row settles the answer.
        if (query.value(0).toString().isEmpty())
            return false;
    }
    return true;
}

// Removes the vehicle's occurrences whether viewed or not, and whatever their configuration or
// code.
void dados::remOcorrenciaVeiculo(uint32_t veioid)
{
    QSqlQuery query(m_db);
    if (!executarSql(query, QStringLiteral("DELETE FROM ocorrencia WHERE ocoveioid = :veioid"),
                     {{":veioid", veioid}},
                     QT_TRANSLATE_NOOP("dados", "Não foi possível excluir as ocorrencia do "
                                                "veículo.\nDetalhes: ")))
        VELTO_LOG(SDebug::BancoDeDados, " %s %s\n", "erro=", m_erro.toLatin1().constData());
}

// False means either a failed read or an id that is not stored, and veioid is then left untouched;
// callers may use it only after true.
bool dados::veiculoDaOcorrencia(uint64_t ocooid, uint32_t &veioid)
{
    QSqlQuery query(m_db);
    if (!executarSql(query,
                     QStringLiteral("SELECT ocoveioid FROM ocorrencia WHERE ocooid = :ocooid"),
                     {{":ocooid", idSql(ocooid)}}, ERRO_OCORRENCIA, "dados::getOcorrencia")
        || !query.next())
        return false;
    veioid = query.value(0).toUInt();
    return true;
}

// The vehicle is the stored occurrence's; an id the store does not hold removes nothing.
void dados::remOcorrencia(uint64_t ocooid, const QString &eventoConf, char modo)
{
    uint32_t veioid = 0;
    // This look must come before the deletion, which may remove the very row that names the
    // vehicle. The vehicle then confines the "<=" range: without it, concluding id 50 would also
    // delete lower ids of other vehicles with the same configuration.
    if (!veiculoDaOcorrencia(ocooid, veioid))
        return;
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("DELETE FROM ocorrencia WHERE ocooid ") + comparacao(modo, 'C')
                    + QStringLiteral(" :ocooid AND ocoveioid = :veioid AND ocoeventoconf = :conf"),
                {{":ocooid", idSql(ocooid)}, {":veioid", veioid}, {":conf", textoSql(eventoConf)}},
                ERRO_EXCLUIR, "dados::remOcorrencia");
}

// Same path as the overload above, but matched by event code: occurrences of the same code go even
// when their configurations differ. The type of the second argument picks the overload.
void dados::remOcorrencia(uint64_t ocooid, uint64_t eveoid, char modo)
{
    uint32_t veioid = 0;
    if (!veiculoDaOcorrencia(ocooid, veioid))
        return;
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("DELETE FROM ocorrencia WHERE ocooid ") + comparacao(modo, 'C')
                    + QStringLiteral(" :ocooid AND ocoveioid = :veioid AND ocoeveoid = :eveoid"),
                {{":ocooid", idSql(ocooid)}, {":veioid", veioid}, {":eveoid", idSql(eveoid)}},
                ERRO_EXCLUIR, "dados::remOcorrencia");
}

// A concluded expired command takes every occurrence of its vehicle and code with it.
void dados::remOcorrenciasComandoExpirado(const dadosOcorrencia &ocorrencia)
{
    QSqlQuery query(m_db);
    // No id takes part, so rows newer than the given occurrence go too, and the occurrence itself
    // need not be stored.
    executarSql(query,
                QStringLiteral("DELETE FROM ocorrencia WHERE ocoveioid = :veioid AND ocoeveoid = "
                               ":eveoid"),
                {{":veioid", ocorrencia.getVeioid()}, {":eveoid", ocorrencia.getEveoid()}},
                ERRO_EXCLUIR, "dados::remOcorrenciasComandoExpirado");
}

// Empties the table but leaves it in place, so insOcorrencia can go on filling it.
void dados::limparOcorrencias()
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("DELETE FROM ocorrencia"), {},
                QT_TRANSLATE_NOOP("dados", "Erro ao limpar a tabela ocorrencia.\nDetalhes: "),
                "dados::limparOcorrencias");
}

// Only unviewed rows are marked: an occurrence keeps its first viewer and date.
void dados::atuOcorrencia(uint64_t ocooid, const QString &eventoConf, const QString &login,
                          const QString &dataVisualizacao, char modo)
{
    uint32_t veioid = 0;
    if (!veiculoDaOcorrencia(ocooid, veioid))
        return;
    QSqlQuery query(m_db);
    // With mode 'V' and id 12, where 10 is already viewed and 12 and 15 are not, only 12 changes:
    // 10 fails the empty-date test and 15 lies above the id. The date should be in the server's
    // time, since getOcorrencias converts it from there when reading.
    executarSql(query,
                QStringLiteral("UPDATE ocorrencia SET ocologinvisualizador = :login, "
                               "ocodt_visualizado = :data WHERE ocooid ")
                    + comparacao(modo, 'V')
                    + QStringLiteral(" :ocooid AND ocoveioid = :veioid AND ocoeventoconf = :conf "
                                     "AND length(COALESCE(ocodt_visualizado, '')) == 0"),
                {{":login", textoSql(login)},
                 {":data", textoSql(dataVisualizacao)},
                 {":ocooid", idSql(ocooid)},
                 {":veioid", veioid},
                 {":conf", textoSql(eventoConf)}},
                QT_TRANSLATE_NOOP("dados", "Não foi possível atualizar a ocorrência.\nDetalhes: "),
                "dados::atuOcorrencia");
}

// Matches by id alone, with no look for the vehicle first; an id that is not stored changes no row
// and is no SQL error. Storing an empty video id or "0" takes the row out of the latest-video
// queries.
void dados::atuOcorrenciaVideo(uint64_t ocooid, const QString &videoId, uint32_t status)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("UPDATE ocorrencia SET ocovideoid = :videoid, ocovideostatus = "
                               ":status WHERE ocooid = :ocooid"),
                {{":videoid", textoSql(videoId)}, {":status", status}, {":ocooid", idSql(ocooid)}},
                QT_TRANSLATE_NOOP("dados", "Nao foi possivel atualizar o status de video da "
                                           "ocorrencia.\nDetalhes: "),
                "dados::atuOcorrenciaVideo");
}

// Per configuration and event code: the count, and (despite its name) how many of them are
// not yet viewed; largest groups first.
QList<QStringList> dados::getOcorrenciasResumo()
{
    QSqlQuery query(m_db);
    // COUNT skips nulls, so the CASE counts only rows without a viewing date: a group of 5 rows, 2
    // of them viewed, gives count 5 and qtde_visualized 3.
    executarSql(query,
                QStringLiteral("SELECT ocoeventoconf, COUNT(ocooid) as count, ocoeveoid, "
                               "count(case COALESCE(ocodt_visualizado, '') when '' then 1 else "
                               "null end) as qtde_visualized FROM ocorrencia GROUP BY "
                               "ocoeventoconf, ocoeveoid ORDER BY count DESC"),
                {},
                QT_TRANSLATE_NOOP(
                    "dados", "Erro ao obter dados da tabela ocorrencia para resumo.\nDetalhes: "),
                "dados::getOcorrenciasResumo");
    return linhasDeTexto(query, {QStringLiteral("ocoeventoconf"), QStringLiteral("count"),
                                 QStringLiteral("ocoeveoid"), QStringLiteral("qtde_visualized")});
}

// The newest unviewed id of each configuration and event code of the vehicle.
QList<QStringList> dados::getOcorrenciasNaoVisualizadas(uint64_t veioid)
{
    QSqlQuery query(m_db);
    // Newest means the highest id, not the latest date. With ids 7 and 9 unviewed and 11 viewed in
    // one group, the answer is 9; a group viewed entirely gives no row.
    executarSql(
        query,
        QStringLiteral("SELECT MAX(ocooid) AS ocooid, ocoeveoid, ocoeventoconf FROM "
                       "ocorrencia WHERE ocoveioid = :veioid AND COALESCE(ocodt_visualizado, "
                       "'') = '' GROUP BY ocoeventoconf, ocoeveoid"),
        {{":veioid", idSql(veioid)}},
        QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ocorrencia para "
                                   "getOcorrenciasNaoVisualizadas.\nDetalhes: "),
        "dados::getOcorrenciasNaoVisualizadas");
    return linhasDeTexto(query, {QStringLiteral("ocooid"), QStringLiteral("ocoeveoid"),
                                 QStringLiteral("ocoeventoconf")});
}

// The video of the vehicle's newest occurrence that has one (an id neither empty nor "0").
QPair<QString, int> dados::getUltimoVideoEventoRiscoInfo(uint32_t veioid)
{
    // An empty id with status 0 is the answer both for a vehicle without video and for a failed
    // read.
    QPair<QString, int> video(QString(), 0);
    QSqlQuery query(m_db);
    // The id breaks ties between equal dates, so the choice is stable. getUltimosVideosEventoRisco
    // repeats this filter and order; change both together or the two will disagree.
    if (executarSql(
            query,
            QStringLiteral("SELECT COALESCE(ocovideoid, ''), COALESCE(ocovideostatus, 0) "
                           "FROM ocorrencia WHERE ocoveioid = :veioid AND (ocovideoid IS "
                           "NOT NULL AND ocovideoid NOT IN ('', '0')) ORDER BY "
                           "ocodt_ocorrencia DESC, ocooid DESC LIMIT 1"),
            {{":veioid", veioid}},
            QT_TRANSLATE_NOOP("dados", "Erro ao obter ultimo video de ocorrencia.\nDetalhes: "),
            "dados::getUltimoVideoEventoRiscoInfo")
        && query.next()) {
        video.first = query.value(0).toString();
        video.second = query.value(1).toInt();
    }
    return video;
}

// The newest of each vehicle, as getUltimoVideoEventoRiscoInfo picks it: a login's icons ask
// for every vehicle, and a reading each cost tens of thousands of statements.
QHash<uint32_t, QPair<QString, int>> dados::getUltimosVideosEventoRisco()
{
    QHash<uint32_t, QPair<QString, int>> videos;
    QSqlQuery query(m_db);
    // The rows are walked once from first to last, so Qt need not keep those already read.
    query.setForwardOnly(true);
    if (!executarSql(
            query,
            QStringLiteral("SELECT ocoveioid, ocovideoid, COALESCE(ocovideostatus, 0) FROM "
                           "ocorrencia WHERE ocovideoid IS NOT NULL AND ocovideoid NOT IN ('', "
                           "'0') ORDER BY ocoveioid, ocodt_ocorrencia DESC, ocooid DESC"),
            {}, QT_TRANSLATE_NOOP("dados", "Erro ao obter ultimo video de ocorrencia.\nDetalhes: "),
            "dados::getUltimosVideosEventoRisco"))
        return videos;
    while (query.next()) {
        const uint32_t veioid = query.value(0).toUInt();
        // Rows come grouped by vehicle, newest first, so the first one seen is the one to keep.
        // Without the check, insert would overwrite it with each older row and end on the oldest.
        // Vehicles without a video get no entry.
        if (!videos.contains(veioid))
            videos.insert(veioid, qMakePair(query.value(1).toString(), query.value(2).toInt()));
    }
    return videos;
}

QString dados::getUltimoVideoEventoRisco(uint32_t veioid)
{
    return getUltimoVideoEventoRiscoInfo(veioid).first;
}

// Grouped by configuration, newest id first within each, with display times.
QList<dadosOcorrencia> dados::getOcorrencias(uint64_t veioid)
{
    QList<dadosOcorrencia> ocorrencias;
    QSqlQuery query(m_db);
    if (!executarSql(
            query,
            SELECT_OCORRENCIA
                + QStringLiteral("WHERE ocoveioid = :veioid ORDER BY ocoeventoconf, ocooid "
                                 "DESC"),
            {{":veioid", idSql(veioid)}},
            QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ocorrencia em "
                                       "getOcorrencias.\nDetalhes: "),
            "dados::getOcorrencias"))
        return ocorrencias;
    // Built after the query has run, when its record holds the result's columns, and shared by all
    // the rows. m_dono serves as the converter to the session's time zone.
    const LeitorOcorrencia leitor(query.record(), m_dono);
    while (query.next())
        ocorrencias.append(leitor.ler(query));
    return ocorrencias;
}

// Reads the first row that condicao selects, so a caller wanting the newest must order for it. The
// condition is joined to the SQL as text, so varying values belong in valores. No row and a failed
// read both give a default-built occurrence.
dadosOcorrencia dados::lerOcorrencia(const QString &condicao, const ValoresSql &valores,
                                     const char *metodo)
{
    QSqlQuery query(m_db);
    if (!executarSql(query, SELECT_OCORRENCIA + condicao, valores, ERRO_OCORRENCIA, metodo)
        || !query.next())
        return dadosOcorrencia();
    // No converter is passed, so the dates stay in the server's time, unlike those of
    // getOcorrencias.
    return LeitorOcorrencia(query.record()).ler(query);
}

dadosOcorrencia dados::getOcorrencia(uint64_t ocooid)
{
    return lerOcorrencia(QStringLiteral("where ocooid = :ocooid"), {{":ocooid", idSql(ocooid)}},
                         "dados::getOcorrencia");
}

// The vehicle's newest terminal macro (event codes 1, 3 and 5), viewed or not.
dadosOcorrencia dados::getUltimaMacro(uint32_t veioid)
{
    // Newest goes by date here, not by id as in getOcorrenciasNaoVisualizadas.
    return lerOcorrencia(QStringLiteral("WHERE ocoveioid = :veioid AND ocoeveoid in (1, 3, 5) "
                                        "ORDER BY ocodt_ocorrencia DESC LIMIT 1"),
                         {{":veioid", veioid}}, "dados::getUltimaMacro");
}

// A vehicle stays in panic while any of its panic occurrences (code 0) is stored.
bool dados::emPanico(uint32_t veioid)
{
    QSqlQuery query(m_db);
    // The viewing date plays no part, so marking a panic occurrence viewed does not end the panic;
    // deleting it does.
    if (!executarSql(query,
                     QStringLiteral("SELECT COUNT(ocoeveoid) AS count FROM ocorrencia where "
                                    "ocoeveoid = 0 and ocoveioid = :veioid"),
                     {{":veioid", veioid}},
                     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ocorrencia para "
                                                "verificar se há pânico.\nDetalhes: "),
                     "dados::emPanico"))
        return false;
    // COUNT returns a row even when nothing matches, so the value decides and not next() alone. A
    // failed read has already answered false, the same as no panic.
    return query.next() && query.value(0).toLongLong() != 0;
}

// Each vehicle with at least one stored occurrence of the configuration, viewed or not, once and
// in ascending order. An empty list may also mean a failed read.
QList<uint32_t> dados::getOcorrenciasResumoFiltro(const QString &eventoConf)
{
    QList<uint32_t> veiculos;
    QSqlQuery query(m_db);
    if (!executarSql(query,
                     QStringLiteral("SELECT DISTINCT ocoveioid FROM ocorrencia WHERE ocoeventoconf "
                                    "= :conf ORDER BY ocoveioid"),
                     {{":conf", textoSql(eventoConf)}},
                     QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ocorrencia para "
                                                "getOcorrenciasResumoFiltro.\nDetalhes: "),
                     "dados::getOcorrenciasResumoFiltro"))
        return veiculos;
    while (query.next())
        veiculos.append(query.value(0).toUInt());
    return veiculos;
}

// Counts viewed and unviewed occurrences alike. A vehicle with none has no key, so look it up with
// a default of 0.
QHash<qint64, int> dados::getContagemOcorrencias()
{
    QHash<qint64, int> contagem;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Rows without a vehicle are left out because their NULL group would convert to key 0 and pass
    // for a vehicle.
    if (!executarSql(query,
                     QStringLiteral("SELECT ocoveioid, count(*) FROM ocorrencia WHERE ocoveioid "
                                    "IS NOT NULL GROUP BY ocoveioid"),
                     {}, ERRO_OCORRENCIA, "dados::getContagemOcorrencias"))
        return contagem;
    while (query.next())
        contagem.insert(query.value(0).toLongLong(), query.value(1).toInt());
    return contagem;
}
