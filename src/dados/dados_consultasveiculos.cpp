/*
 * Reads clients, vehicles and last positions from the database and returns them as records, id
 * lists, hashes or rows of text for display. Most reads use a local query that ends with the
 * method, while getVeiculo_posicao keeps its prepared statement in a member and must release the
 * result itself. Failures are reported through the shared error text, and the caller gets an empty
 * or default result. Text rows are built by linhasDeTexto, which finds columns by name, whereas
 * the position record relies on an enum that mirrors the order of its select.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>

namespace {
// These texts are only marked for extraction here; the translation happens through tr() when a
// statement fails, so they must stay the same literals the translation files know.
const char *const ERRO_CLIENTE
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela cliente.\nDetalhes: ");
const char *const ERRO_VEICULO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela veiculo.\nDetalhes: ");
const char *const ERRO_LEITURA_POSICAO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: ");

// The server joins the ids with commas. Anything that is not such a list is refused whole:
// the ids become numbers before they reach the statement.
bool lerIds(const QString &texto, QList<uint32_t> &ids)
{
    const QString lista = texto.trimmed();
    // An empty text is a valid list of no ids, not a refusal; the caller has to check for it
    // separately.
    if (lista.isEmpty())
        return true;
    // The parts are references into lista, which must therefore live as long as they do.
    const QVector<QStringRef> partes = lista.splitRef(QLatin1Char(','));
    for (const QStringRef &parte : partes) {
        bool ok = false;
        // Spaces around an id are accepted: "12, 34" gives 12 and 34. "12,,34", a trailing comma,
        // a negative number or one above 4294967295 fails. The ids read before the bad part are
        // already in the output list, so a caller must ignore the list when the result is false.
        const uint id = parte.trimmed().toUInt(&ok, 10);
        if (!ok)
            return false;
        ids.append(id);
    }
    return true;
}
} // namespace

dadosCliente dados::getCliente(uint32_t clioid)
{
    QSqlQuery query(m_db);
    // next() is reached only after the statement ran; an unknown id and a failed read both end in
    // the default record.
    if (!executarSql(query,
                     QStringLiteral("select clinome, clitelefone, cliendereco from cliente where "
                                    "clioid = :clioid"),
                     {{":clioid", clioid}}, ERRO_CLIENTE, "dados::getCliente")
        || !query.next())
        return dadosCliente();
    return dadosCliente(clioid, query.value(QStringLiteral("clinome")).toString(),
                        query.value(QStringLiteral("clitelefone")).toString(),
                        query.value(QStringLiteral("cliendereco")).toString());
}

QList<dadosCliente> dados::getClientes()
{
    QList<dadosCliente> clientes;
    QSqlQuery query(m_db);
    if (!executarSql(query,
                     QStringLiteral("select clioid, clinome, clitelefone, cliendereco from "
                                    "cliente order by clinome"),
                     {}, ERRO_CLIENTE, "dados::getClientes"))
        return clientes;
    while (query.next())
        clientes.append(dadosCliente(query.value(QStringLiteral("clioid")).toUInt(),
                                     query.value(QStringLiteral("clinome")).toString(),
                                     query.value(QStringLiteral("clitelefone")).toString(),
                                     query.value(QStringLiteral("cliendereco")).toString()));
    return clientes;
}

QList<QStringList> dados::cadClientes()
{
    // The first row holds the column headings, so the clients start at index 1 and the result is
    // never empty.
    QList<QStringList> linhas{{tr("Nome"), tr("Telefone"), tr("Endereço")}};
    QSqlQuery query(m_db);
    // The result is not checked because a failed query has no rows to step through: linhasDeTexto
    // then adds nothing and only the headings remain.
    executarSql(query, QStringLiteral("select clinome, clitelefone, cliendereco from cliente"), {},
                ERRO_CLIENTE, "dados::cadClientes");
    linhas += linhasDeTexto(query, {QStringLiteral("clinome"), QStringLiteral("clitelefone"),
                                    QStringLiteral("cliendereco")});
    return linhas;
}

namespace {
// The columns of a vehicle's position, in the order of the record's constructor.
enum ColunaPosicao {
    // Each value is a column position in the select of getVeiculo_posicao, starting at 0. Adding,
    // removing or moving a column there requires the same change here, or later fields silently
    // take their neighbour's value.
    cVeioid,
    cData,
    cVelocidade,
    cIgnicao,
    cBloqueio,
    cBateria,
    cLatitude,
    cLongitude,
    cPais,
    cEstado,
    cMunicipio,
    cRua,
    cBairro,
    cNumero,
    cSatelite,
    cMemoria,
    cPorenome,
    cSensor1,
    // Leaves room for twelve sensors: cSensor1 is 17, so the sensors take columns 17 to 28 and the
    // first actuator is column 29.
    cAtuador1 = cSensor1 + 12,
    // Eight actuators take columns 29 to 36, which puts gps at 37; the entries after it count on
    // from there.
    cGps = cAtuador1 + 8,
    cHodometro,
    cHorimetro,
    cRpm,
    cTemperatura1,
    cTemperatura2,
    cTemperatura3,
    cPontoCod,
    cPontoDist,
    cPontoGraus,
    cMotoristaLogin,
    cGps2,
    cBateria2,
    cTempDig1,
    cTempDig2,
    cTempDig3,
    cUmidDig1,
    cUmidDig2,
    cUmidDig3
};
} // namespace

QHash<uint32_t, uint8_t> dados::getIgnicoesVeiculos()
{
    // A vehicle without a position row has no key here, so a lookup with value() gives 0 for it,
    // the same as a stored zero.
    QHash<uint32_t, uint8_t> ignicoes;
    QSqlQuery query(m_db);
    if (!executarSql(query, QStringLiteral("select veipveioid, veipignicao from veiculo_posicao"),
                     {}, ERRO_LEITURA_POSICAO, "dados::getIgnicoesVeiculos"))
        return ignicoes;
    while (query.next())
        ignicoes.insert(query.value(0).toUInt(), static_cast<uint8_t>(query.value(1).toUInt()));
    return ignicoes;
}

// The record keeps the low bits of each narrower field; inputs and outputs are signed. The
// windows read a vehicle's row whenever they show it, so the statement stays prepared and the
// columns are read by place, not looked up by name. A live position is announced without this
// read (comoGuardada gives the same record).
dadosVeiculo_posicao dados::getVeiculo_posicao(uint32_t veioid)
{
    // The first successful call prepares the statement and leaves it in m_getVeiculoPosicao; later
    // calls only bind a new id and run it. If preparing fails the member stays empty and the next
    // call tries again.
    if (!executarSqlGuardado(
            m_getVeiculoPosicao,
            QStringLiteral(
                "SELECT veipveioid, veipdata, veipvelocidade, veipignicao, veipbloqueio, "
                "veipbateria, veiplatitude, veiplongitude, veippais, veipestado, veipmunicipio, "
                "veiprua, veipbairro, veipnumero, veipsatelite, veipmemoria, veipporenome, "
                "sensor1, sensor2, sensor3, sensor4, sensor5, sensor6, sensor7, sensor8, "
                "sensor9, sensor10, sensor11, sensor12, atuador1, atuador2, atuador3, atuador4, "
                "atuador5, atuador6, atuador7, atuador8, gps, veiphodometro, veiphorimetro, "
                "veiprpm, veiptemperatura1, veiptemperatura2, veiptemperatura3, "
                "veippontoreferencia_cod, veippontoreferencia_dist, veippontoreferencia_graus, "
                "veipmotoristalogin, veipGps2, veipBateria2, tempDig1, tempDig2, tempDig3, "
                "umidDig1, umidDig2, umidDig3 FROM veiculo_posicao WHERE veipveioid = :veioid"),
            {{":veioid", veioid}}, ERRO_LEITURA_POSICAO)) {
        // executarSqlGuardado takes no method name for the log, unlike executarSql, so the failure
        // is logged here.
        VELTO_LOG_EM("dados::getVeiculo_posicao", SDebug::BancoDeDados, " %s%s\n",
                     "erro=", m_erro.toLatin1().constData());
        return dadosVeiculo_posicao();
    }
    QSqlQuery &q = *m_getVeiculoPosicao;
    if (!q.next()) {
        // The statement outlives this call, so it has to be released on this path too, not only
        // after a row was read.
        q.finish();
        return dadosVeiculo_posicao();
    }

    const auto txt = [&](int c) { return q.value(c).toString(); };
    // Conversion goes through a wider integer and then drops the high bits: a stored 300 becomes
    // 44 in an eight-bit field.
    const auto n8 = [&](int c) { return static_cast<uint8_t>(q.value(c).toUInt()); };
    const auto n16 = [&](int c) { return static_cast<uint16_t>(q.value(c).toUInt()); };
    // A stored 65535 comes back as -1, because the sixteen bits are read as a signed number.
    const auto s16 = [&](int c) { return static_cast<int16_t>(q.value(c).toInt()); };
    const auto real = [&](int c) { return q.value(c).toDouble(); };

    // The record must be complete before finish() below, since the row's values can no longer be
    // read after it.
    const dadosVeiculo_posicao posicao(
        veioid, txt(cData), n8(cVelocidade), n8(cIgnicao), n8(cBloqueio), n8(cBateria),
        real(cLatitude), real(cLongitude), txt(cPais), txt(cEstado), txt(cMunicipio), txt(cRua),
        txt(cBairro), n16(cNumero), n8(cSatelite), n8(cMemoria), txt(cPorenome), s16(cSensor1),
        s16(cSensor1 + 1), s16(cSensor1 + 2), s16(cSensor1 + 3), s16(cSensor1 + 4),
        s16(cSensor1 + 5), s16(cSensor1 + 6), s16(cSensor1 + 7), s16(cSensor1 + 8),
        s16(cSensor1 + 9), s16(cSensor1 + 10), s16(cSensor1 + 11), s16(cAtuador1),
        s16(cAtuador1 + 1), s16(cAtuador1 + 2), s16(cAtuador1 + 3), s16(cAtuador1 + 4),
        s16(cAtuador1 + 5), s16(cAtuador1 + 6), s16(cAtuador1 + 7),
        static_cast<uint8_t>(q.value(cGps).toInt()), txt(cHodometro),
        static_cast<uint32_t>(q.value(cHorimetro).toInt()), txt(cRpm), txt(cTemperatura1),
        txt(cTemperatura2), txt(cTemperatura3), q.value(cPontoCod).toInt(),
        q.value(cPontoDist).toUInt(), n16(cPontoGraus), q.value(cMotoristaLogin).toUInt(),
        txt(cGps2), txt(cBateria2), real(cTempDig1), real(cTempDig2), real(cTempDig3),
        real(cUmidDig1), real(cUmidDig2), real(cUmidDig3));
    // A statement left inside its result would hold the table's read lock.
    q.finish();
    return posicao;
}

QStringList dados::getVeiculosCliente(uint32_t clioid)
{
    QSqlQuery query(m_db);
    // A failed read falls through to textosEmLinha, which finds no rows and gives an empty list.
    executarSql(query, QStringLiteral("select veioid from veiculo where veiclioid = :clioid"),
                {{":clioid", clioid}}, ERRO_VEICULO, "dados::getVeiculosCliente");
    return textosEmLinha(query, {QStringLiteral("veioid")});
}

// A failure is reported like any other read's: an empty list alone would read as "no
// vehicles".
QList<uint32_t> dados::getTodosVeiculos()
{
    QList<uint32_t> ids;
    QSqlQuery query(m_db);
    if (!executarSql(query, QStringLiteral("select veioid from veiculo"), {}, ERRO_VEICULO,
                     "dados::getTodosVeiculos"))
        return ids;
    while (query.next())
        ids.append(query.value(0).toUInt());
    return ids;
}

bool dados::isVeiculoVideovigilancia(uint32_t veioid)
{
    QSqlQuery query(m_db);
    if (!executarSql(
            query, QStringLiteral("SELECT veivideovigilancia FROM veiculo WHERE veioid = :veioid"),
            {{":veioid", veioid}},
            QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da coluna veivideovigilancia "
                                       "da tabela veiculo.\nDetalhes: "),
            "dados::isVeiculoVideovigilancia"))
        return false;
    // False also stands for an unknown vehicle and for a NULL or zero column.
    return query.next() && query.value(0).toBool();
}

QString dados::getPlacaVeiculo(uint32_t veioid)
{
    QSqlQuery query(m_db);
    if (!executarSql(query, QStringLiteral("select veiplaca from veiculo where veioid = :veioid"),
                     {{":veioid", veioid}}, ERRO_VEICULO, "dados::getPlacaVeiculo")
        || !query.next())
        return QString();
    return query.value(0).toString();
}

// A list of a few ids is read by them; a longer one with the whole table, which SQLite reads
// far sooner than it parses and looks up tens of thousands of ids.
QHash<uint32_t, QString> dados::getPlacasVeiculos(const QList<uint32_t> &veioids)
{
    constexpr int IDS_NA_CONSULTA = 500;
    QHash<uint32_t, QString> placas;
    // Removes repeated ids, so the limit below counts vehicles and not entries: 800 entries naming
    // 300 vehicles still use the short form. The same set later filters the rows.
    const QSet<uint32_t> distintos(veioids.cbegin(), veioids.cend());
    if (distintos.isEmpty())
        return placas;
    QString sql = QStringLiteral("select veioid, veiplaca from veiculo");
    // Exactly 500 ids are still listed in the statement; from 501 on the where clause is left out.
    // The ids are numbers, so the joined text holds digits and commas only.
    if (distintos.size() <= IDS_NA_CONSULTA) {
        QStringList lista;
        lista.reserve(distintos.size());
        for (const uint32_t id : distintos)
            lista.append(QString::number(id));
        sql += QStringLiteral(" where veioid in (") + lista.join(QLatin1Char(','))
               + QLatin1Char(')');
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!executarSql(query, sql, {}, ERRO_VEICULO, "dados::getPlacasVeiculos"))
        return placas;
    while (query.next()) {
        const uint32_t id = query.value(0).toUInt();
        // Needed when the whole table was read, where rows nobody asked for also arrive. Ids
        // without a vehicle get no entry in the hash.
        if (distintos.contains(id))
            placas.insert(id, query.value(1).toString());
    }
    return placas;
}

// Every vehicle with a last position; the map measures the distances and sorts.
QList<QStringList> dados::getVeiculosProximos()
{
    QSqlQuery query(m_db);
    // The join leaves out vehicles that have no position row. Coordinates stored as reals become
    // the shortest text that reads back as the same number.
    executarSql(query,
                QStringLiteral("select veiplaca, veiplatitude, veiplongitude from "
                               "veiculo,veiculo_posicao where veioid = veipveioid "),
                {}, ERRO_LEITURA_POSICAO, "dados::getVeiculosProximos");
    return linhasDeTexto(query, {QStringLiteral("veiplaca"), QStringLiteral("veiplatitude"),
                                 QStringLiteral("veiplongitude")});
}

QList<QStringList> dados::getVeiculosPanicoTeste(const QString &veioids)
{
    QList<uint32_t> ids;
    if (!lerIds(veioids, ids)) {
        // The refused text comes from outside this method and can be of any length, so only its
        // first 200 characters go to the log.
        VELTO_LOG(SDebug::BancoDeDados, " %s%s\n",
                  "lista de veiculos recusada: ", veioids.left(200).toLatin1().constData());
        return {};
    }
    // An empty text gets past lerIds with no ids; with nothing to look for, the database is not
    // queried.
    if (ids.isEmpty())
        return {};

    // The list is written again from the parsed numbers, never from the received text: "007, 12"
    // becomes "7,12".
    QStringList lista;
    lista.reserve(ids.size());
    for (uint32_t id : ids)
        lista.append(QString::number(id));

    QSqlQuery query(m_db);
    // Both joins are inner: a vehicle without a position or whose client is not stored does not
    // appear, so the result can have fewer rows than ids. A repeated id does not repeat its row.
    executarSql(query,
                QStringLiteral("select clinome, veiplaca, veipdata, veipvelocidade, veipignicao, "
                               "veipestado, veipmunicipio, veiprua from veiculo_posicao join "
                               "veiculo on (veipveioid = veioid) join cliente on (veiclioid = "
                               "clioid) where veioid in (")
                    + lista.join(QLatin1Char(',')) + QStringLiteral(") order by veiplaca"),
                {}, ERRO_LEITURA_POSICAO, "dados::getVeiculosPanicoTeste");
    // The order of these names fixes the order of the texts in each row, which callers can only
    // read by index.
    return linhasDeTexto(query, {QStringLiteral("clinome"), QStringLiteral("veiplaca"),
                                 QStringLiteral("veipdata"), QStringLiteral("veipvelocidade"),
                                 QStringLiteral("veipignicao"), QStringLiteral("veipestado"),
                                 QStringLiteral("veipmunicipio"), QStringLiteral("veiprua")});
}
