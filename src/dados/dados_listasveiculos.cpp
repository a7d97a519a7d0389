/*
 * Reads vehicles from the table veiculo in several shapes: whole dadosVeiculo records, light list
 * rows, entries for selection boxes, text rows for the terminal windows, and rows joined with the
 * last position. The public reads mostly build a condition and pass it to one private method per
 * shape, which runs the statement and converts the rows. Conversion goes by position, so each
 * select and the code that reads it must change together. Where the statement's result is tested,
 * a failure gives an empty list or a default record.
 */
#include "dados/dados.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

namespace {
// Shared by every vehicle read here; the method name passed beside it tells the reads apart.
const char *const ERRO_VEICULO
    = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela veiculo.\nDetalhes: ");

// The 46 columns of a vehicle record in the order of its constructor, the video flag apart.
const QString COLUNAS_VEICULO = QStringLiteral(
    "veioid, veiclioid, veiplaca, veimodelo_marca, veicor, veidescricao, porta_panico, "
    "porta_bloqueio, veiserial0, veiserial1, veisensor1, veisensor2, veisensor3, veisensor4, "
    "veisensor5, veisensor6, veisensor7, veisensor8, veisensor9, veisensor10, veisensor11, "
    "veisensor12, veiatuador1, veiatuador2, veiatuador3, veiatuador4, veiatuador5, veiatuador6, "
    "veiatuador7, veiatuador8, veisatelital, veioperacao, veirota, veinota1, veinota2, "
    "veidescr1, veidescr2, veifrota, veigrupo, veiEquipModelo, veicameras, veiEquipClasse, mpba, "
    "veiCorIcone, veidtcriacao, veiEquipClasseNova");

// Built from COLUNAS_VEICULO during static initialization, which follows the order of definition
// within a source file, so that constant must stay above. The text ends at the table name:
// whatever is appended must begin with a space.
const QString SELECT_VEICULO = QStringLiteral("select ") + COLUNAS_VEICULO
                               + QStringLiteral(", veivideovigilancia from veiculo");

// The rows of the terminal-layout windows: 31 texts, id at 0 and plate at 2.
const QStringList COLUNAS_TEXTO{QStringLiteral("veioid"),       QStringLiteral("veiclioid"),
                                QStringLiteral("veiplaca"),     QStringLiteral("veimodelo_marca"),
                                QStringLiteral("veicor"),       QStringLiteral("veidescricao"),
                                QStringLiteral("porta_panico"), QStringLiteral("porta_bloqueio"),
                                QStringLiteral("veiserial0"),   QStringLiteral("veiserial1"),
                                QStringLiteral("veisensor1"),   QStringLiteral("veisensor2"),
                                QStringLiteral("veisensor3"),   QStringLiteral("veisensor4"),
                                QStringLiteral("veisensor5"),   QStringLiteral("veisensor6"),
                                QStringLiteral("veisensor7"),   QStringLiteral("veisensor8"),
                                QStringLiteral("veisensor9"),   QStringLiteral("veisensor10"),
                                QStringLiteral("veisensor11"),  QStringLiteral("veisensor12"),
                                QStringLiteral("veiatuador1"),  QStringLiteral("veiatuador2"),
                                QStringLiteral("veiatuador3"),  QStringLiteral("veiatuador4"),
                                QStringLiteral("veiatuador5"),  QStringLiteral("veiatuador6"),
                                QStringLiteral("veiatuador7"),  QStringLiteral("veiatuador8"),
                                QStringLiteral("veisatelital")};

// Must equal the number of names in COLUNAS_VEICULO; it sizes the index array and bounds the loop
// that fills it.
constexpr int NUM_COLUNAS_VEICULO = 46;

// Which vehicles carry the terminal, as both the whole records and the boxes' entries read them.
QString condicaoTerminal(TerminalLayout terminal)
{
    // The returned text has no "where" of its own. The Kb60 one already ends in an order by, so no
    // further condition can be appended to it; the others leave the row order open. In SQL a null
    // class makes both the "<> 24" and the "not in" tests null, which drops the vehicle.
    switch (terminal) {
    case TerminalLayout::Kb60:
        // Accessory 235 on either serial port, but not on the classes whose keypad takes no
        // layout.
        return QStringLiteral("(veiserial0 = 235 OR veiserial1 = 235) and not (veiEquipClasse "
                              "in (24,106)) order by veiplaca");
    case TerminalLayout::Vlqr:
        return QStringLiteral("(veiserial0 = 238 OR veiserial1 = 238) and veiEquipClasse <> 24");
    case TerminalLayout::Pwx7:
        return QStringLiteral("(veiserial0 = 203 OR veiserial1 = 203) and veiEquipClasse <> 24");
    // Leaves the switch for the return below, which also serves any value without a case.
    case TerminalLayout::Avl:
        break;
    }
    // The same accessory as Kb60, but with a nonzero veisatelital and no class excluded: a class
    // 24 vehicle with 235 on a port and veisatelital 1 is selected here and not for Kb60.
    return QStringLiteral(
        "( (veisatelital <> 0) and ( (veiserial0 = 235) OR (veiserial1 = 235)) ) ");
}

// The columns' positions, found by name once per statement.
class LeitorVeiculo
{
public:
    // Needs the record of an executed select. Looking the names up here once spares a search by
    // name for every value of every row.
    explicit LeitorVeiculo(const QSqlRecord &registro)
    {
        // The separator is exactly a comma and one space; names joined in any other way would stay
        // one piece and upset the count.
        const QStringList nomes = COLUNAS_VEICULO.split(QStringLiteral(", "));
        // Checked in debug builds only, since Q_ASSERT expands to nothing in release ones.
        Q_ASSERT(nomes.size() == NUM_COLUNAS_VEICULO);
        for (int i = 0; i < NUM_COLUNAS_VEICULO; ++i)
            m_indices[size_t(i)] = registro.indexOf(nomes.at(i));
        // Kept out of the numbered columns because it is read only on request; indexOf gives -1
        // when the select lacks it.
        m_video = registro.indexOf(QStringLiteral("veivideovigilancia"));
    }

    // Numbers are read unsigned and keep the low bits of the record's narrower fields.
    dadosVeiculo ler(const QSqlQuery &q, bool comVideo) const
    {
        // Each call to one of the readers below consumes the next position, so the order of the
        // calls is the mapping from columns to fields. Adding a column in the middle means adding
        // its read at the same place.
        int i = 0;
        const auto valor = [&]() {
            const int indice = m_indices[size_t(i++)];
            // A column absent from the result reads as a null value, which becomes 0 or an empty
            // text instead of stopping the read.
            return indice < 0 ? QVariant() : q.value(indice);
        };
        const auto n32 = [&]() { return valor().toUInt(); };
        // Keeps the low 8 bits: 235 stays 235, while 300 becomes 44.
        const auto n8 = [&]() { return static_cast<uint8_t>(valor().toUInt()); };
        const auto txt = [&]() { return valor().toString(); };

        // The values go into named locals first because C++ does not fix the order in which call
        // arguments are evaluated; reading them inside the constructor call could shuffle the
        // columns. Declarators separated by commas do run from left to right.
        const uint32_t veioid = n32();
        const uint32_t clioid = n32();
        const QString placa = txt(), modelo = txt(), cor = txt(), descricao = txt();
        const uint8_t panico = n8(), bloqueio = n8(), serial0 = n8(), serial1 = n8();
        // Ten columns are consumed by now, so the loop takes positions 10 to 21, veisensor1 to
        // veisensor12. The constructor call below uses s[0] to s[11], so the array must hold
        // twelve.
        std::array<uint8_t, dadosVeiculo::NUM_SENSORES> s{};
        for (auto &sensor : s)
            sensor = n8();
        // Positions 22 to 29, veiatuador1 to veiatuador8.
        std::array<uint8_t, dadosVeiculo::NUM_ATUADORES> a{};
        for (auto &atuador : a)
            atuador = n8();
        const uint8_t satelital = n8(), operacao = n8();
        const QString rota = txt(), nota1 = txt(), nota2 = txt(), descr1 = txt(), descr2 = txt(),
                      frota = txt(), grupo = txt();
        const uint8_t equipModelo = n8(), cameras = n8(), equipClasse = n8(), mpba = n8(),
                      corIcone = n8();
        const QString criacao = txt();
        const uint32_t classeNova = n32();
        // Read through its own index, without moving the counter. False means either no video or a
        // caller that did not ask for it.
        const bool video = comVideo && m_video >= 0 && q.value(m_video).toBool();

        // The arguments are matched by position alone, and many neighbours share a type, so two
        // swapped ones would still compile.
        return dadosVeiculo(veioid, clioid, placa, modelo, cor, descricao, panico, bloqueio,
                            serial0, serial1, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8],
                            s[9], s[10], s[11], a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                            satelital, operacao, rota, nota1, nota2, descr1, descr2, frota, grupo,
                            equipModelo, cameras, equipClasse, mpba, corIcone, criacao, classeNova,
                            video);
    }

private:
    // Position in the result of each name of COLUNAS_VEICULO, or -1 where the result lacks it.
    std::array<int, NUM_COLUNAS_VEICULO> m_indices{};
    int m_video = -1;
};
} // namespace

// Common path of the whole-record reads. The sql must select the columns by their own names, as
// SELECT_VEICULO does, and comVideo decides whether the video flag is filled in.
QList<dadosVeiculo> dados::listarVeiculos(const QString &sql, const ValoresSql &valores,
                                          bool comVideo, const char *metodo)
{
    QList<dadosVeiculo> veiculos;
    QSqlQuery query(m_db);
    if (!executarSql(query, sql, valores, ERRO_VEICULO, metodo))
        return veiculos;
    // Built after the statement has run, when the record describes its result, and then reused for
    // every row.
    const LeitorVeiculo leitor(query.record());
    while (query.next())
        veiculos.append(leitor.ler(query, comVideo));
    return veiculos;
}

dadosVeiculo dados::getVeiculo(uint32_t veioid)
{
    const QList<dadosVeiculo> veiculos
        = listarVeiculos(SELECT_VEICULO + QStringLiteral(" where veioid = :veioid"),
                         {{":veioid", veioid}}, true, "dados::getVeiculo");
    // An unknown id and a failed read both give a default record, so callers have to check what
    // they got.
    return veiculos.isEmpty() ? dadosVeiculo() : veiculos.first();
}

QList<dadosVeiculo> dados::getVeiculos()
{
    return listarVeiculos(SELECT_VEICULO + QStringLiteral(" order by veiplaca"), {}, true,
                          "dados::getVeiculos");
}

// The join of the item's rows would repeat a vehicle once per alert group of the item.
QList<dadosVeiculo> dados::getVeiculosPorObrigacao(uint32_t obroid)
{
    // The select carries the video column, but the false argument leaves the flag false in these
    // records. The subquery only tests membership, so each vehicle comes once.
    return listarVeiculos(SELECT_VEICULO
                              + QStringLiteral(" where veioid in (select veioid from "
                                               "obrigacao_financeira where obroid = :obroid)"),
                          {{":obroid", obroid}}, false, "dados::getVeiculosPorObrigacao");
}

namespace {
// Twelve columns that listarVeiculosLista reads by number, 0 to 11; COLUNAS_ICONE must keep the
// same places.
const QString COLUNAS_LISTA = QStringLiteral(
    "select veioid, veiclioid, veiplaca, veimodelo_marca, veicor, veifrota, veigrupo, "
    "veiEquipModelo, veiEquipClasse, veiserial0, veiserial1, veiCorIcone from veiculo");
// The same columns, those the icon window does not show read as nulls.
const QString COLUNAS_ICONE = QStringLiteral(
    "select veioid, veiclioid, veiplaca, null, veicor, null, null, null, null, null, null, "
    "veiCorIcone from veiculo");
// Contains the placeholder :obroid, so each statement that uses it must also bind that value.
const QString DO_SERVICO
    = QStringLiteral("veioid in (select veioid from obrigacao_financeira where obroid = :obroid)");
} // namespace

QVector<stVeiculoLista> dados::getVeiculosLista(uint32_t obroid)
{
    // An item id of 0 means every vehicle, ordered by plate. With an item, the statement sets no
    // order.
    const bool porServico = obroid != 0;
    return listarVeiculosLista(COLUNAS_LISTA
                                   + (porServico ? QStringLiteral(" where ") + DO_SERVICO
                                                 : QStringLiteral(" order by veiplaca")),
                               porServico ? ValoresSql{{":obroid", obroid}} : ValoresSql{});
}

// By id, the table's own key: a part by plate had SQLite walk and sort the whole table again
// for each part, 20-35 ms a part of 2,048 at 50,000 vehicles, where a part by id costs 3-4 ms.
QVector<stVeiculoLista> dados::getVeiculosLista(uint32_t obroid, uint32_t depoisDe, int quantidade,
                                                CamposVeiculoLista campos)
{
    // The caller passes the last id it received to get the next part. With ids 5, 9 and 12 and a
    // quantity of 2, starting after 0 gives 5 and 9, and starting after 9 gives 12; a part shorter
    // than the quantity is the last one.
    ValoresSql valores{{":depois", depoisDe}, {":quantidade", quantidade}};
    QString condicao = QStringLiteral(" where veioid > :depois");
    // The condition and its value are added together, so the statement's placeholders and the
    // bound values stay in step.
    if (obroid != 0) {
        condicao += QStringLiteral(" and ") + DO_SERVICO;
        valores.append({":obroid", obroid});
    }
    const QString &colunas = campos == CamposVeiculoLista::Icone ? COLUNAS_ICONE : COLUNAS_LISTA;
    return listarVeiculosLista(
        colunas + condicao + QStringLiteral(" order by veioid limit :quantidade"), valores);
}

// Serves both overloads above, so it accepts either column set. The nulls of the icon set come out
// as 0 or empty texts, which a caller must not take for stored values.
QVector<stVeiculoLista> dados::listarVeiculosLista(const QString &sql, const ValoresSql &valores)
{
    QVector<stVeiculoLista> veiculos;
    QSqlQuery query(m_db);
    if (!executarSql(query, sql, valores, ERRO_VEICULO, "dados::getVeiculosLista"))
        return veiculos;
    // The numbers keep their low bits, as the record's narrower fields do.
    const auto n8
        = [&query](int coluna) { return static_cast<uint8_t>(query.value(coluna).toUInt()); };
    while (query.next()) {
        stVeiculoLista v;
        v.veioid = query.value(0).toUInt();
        v.clioid = query.value(1).toUInt();
        v.placa = query.value(2).toString();
        v.modeloMarca = query.value(3).toString();
        v.cor = query.value(4).toString();
        v.frota = query.value(5).toString();
        v.grupo = query.value(6).toString();
        v.modelo = n8(7);
        v.classe = n8(8);
        v.serial0 = n8(9);
        v.serial1 = n8(10);
        v.corIcone = n8(11);
        veiculos.append(v);
    }
    return veiculos;
}

// The models that take the KB70 terminal: KRV410, KRV360, KRV520 and the HZL745 of model 22.
QList<dadosVeiculo> dados::getVeiculosKb70()
{
    return listarVeiculos(SELECT_VEICULO
                              + QStringLiteral(" where veiEquipModelo in ( 1, 8, 13, 22 ) "
                                               "order by veiplaca"),
                          {}, false, "dados::getVeiculosKb70");
}

QVector<stEntradaVeiculo> dados::getEntradasVeiculos(const QVector<uint8_t> &modelos)
{
    // The numbers are written into the statement because the list's length varies. They come from
    // uint8_t values, so the text can hold only digits and commas: models 1 and 8 give "in (1,8)".
    QStringList numeros;
    for (const uint8_t modelo : modelos)
        numeros << QString::number(modelo);
    // An empty list means no filter, that is every vehicle, and not an empty result.
    const QString filtro = modelos.isEmpty()
                               ? QString()
                               : QStringLiteral(" where veiEquipModelo in (")
                                     + numeros.join(QLatin1Char(',')) + QLatin1Char(')');
    return listarEntradasVeiculos(filtro + QStringLiteral(" order by veiplaca"),
                                  "dados::getEntradasVeiculos");
}

QVector<stEntradaVeiculo> dados::getEntradasVeiculosTerminal(TerminalLayout terminal)
{
    return listarEntradasVeiculos(QStringLiteral(" where ") + condicaoTerminal(terminal),
                                  "dados::getEntradasVeiculosTerminal");
}

// The condition is glued straight to the table name, so it must begin with a space and bring its
// own "where" or "order by".
QVector<stEntradaVeiculo> dados::listarEntradasVeiculos(const QString &condicao, const char *metodo)
{
    QVector<stEntradaVeiculo> veiculos;
    QSqlQuery query(m_db);
    if (!executarSql(query,
                     QStringLiteral("select veioid, veiplaca, veiEquipModelo, veiEquipClasse, "
                                    "veiEquipClasseNova from veiculo")
                         + condicao,
                     {}, ERRO_VEICULO, metodo))
        return veiculos;
    // The numbers keep their low bits, as the record's narrower fields do.
    while (query.next())
        veiculos.append({query.value(0).toUInt(), query.value(1).toString(),
                         static_cast<uint8_t>(query.value(2).toUInt()),
                         static_cast<uint8_t>(query.value(3).toUInt()), query.value(4).toUInt()});
    return veiculos;
}

QList<dadosVeiculo> dados::getVeiculosTrakon()
{
    return listarVeiculos(SELECT_VEICULO
                              + QStringLiteral(" where veiEquipModelo in (15,18 ) order by "
                                               "veiplaca"),
                          {}, false, "dados::getVeiculosTrakon");
}

QList<dadosVeiculo> dados::getVeiculosKB60()
{
    // Uses the same condition as getEntradasVeiculosTerminal for Kb60, so the records and the box
    // entries select the same vehicles; its order by must remain the end of the statement.
    return listarVeiculos(SELECT_VEICULO + QStringLiteral(" where ")
                              + condicaoTerminal(TerminalLayout::Kb60),
                          {}, false, "dados::getVeiculosKB60");
}

// The select list is joined from COLUNAS_TEXTO, the same list the rows are read with, so the two
// cannot drift apart. The condition comes without "where", as condicaoTerminal returns it.
QList<QStringList> dados::listarVeiculosTexto(const QString &condicao, const char *metodo)
{
    QSqlQuery query(m_db);
    executarSql(query,
                QStringLiteral("select ") + COLUNAS_TEXTO.join(QStringLiteral(", "))
                    + QStringLiteral(" from veiculo where ") + condicao,
                {}, ERRO_VEICULO, metodo);
    return linhasDeTexto(query, COLUNAS_TEXTO);
}

QList<QStringList> dados::getVeiculosVLQR()
{
    return listarVeiculosTexto(condicaoTerminal(TerminalLayout::Vlqr), "dados::getVeiculosVLQR");
}

QList<QStringList> dados::getVeiculosPWX7()
{
    return listarVeiculosTexto(condicaoTerminal(TerminalLayout::Pwx7), "dados::getVeiculosPWX7");
}

QList<QStringList> dados::getVeiculosLayoutAvl()
{
    return listarVeiculosTexto(condicaoTerminal(TerminalLayout::Avl),
                               "dados::getVeiculosLayoutAvl");
}

// One statement a piece, finished before it returns: a statement left open between two turns
// of the event loop would keep the tables locked against the login's drop of them.
QVector<stVeiculoKml> dados::getVeiculosKml(qint64 depoisDe, int quantos)
{
    // Parts go by id as in getVeiculosLista, but the start is signed and 64 bits wide, so -1 can
    // include an id 0. The left join keeps vehicles without a position; their position fields read
    // as 0 or empty.
    QVector<stVeiculoKml> veiculos;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!executarSql(
            query,
            QStringLiteral(
                "select veioid, veiclioid, veiplaca, veidescricao, veimodelo_marca, veicor, "
                "veioperacao, veirota, veinota1, veinota2, veidescr1, veidescr2, veifrota, "
                "veigrupo, veipdata, veipvelocidade, veipignicao, veipbloqueio, veipbateria, "
                "veiplatitude, veiplongitude, veipestado, veipmunicipio, veiprua, veipbairro, "
                "veipnumero, veipsatelite, veipmemoria, veipporenome, veiphodometro, "
                "veiphorimetro, veiprpm, veiptemperatura1, veiptemperatura2, veiptemperatura3, "
                "veippontoreferencia_cod, veippontoreferencia_dist, veippontoreferencia_graus, "
                "veipGps2, veipBateria2 from veiculo left join veiculo_posicao on veipveioid = "
                "veioid where veioid > :depois order by veioid limit :quantos"),
            {{":depois", depoisDe}, {":quantos", quantos}}, ERRO_VEICULO, "dados::getVeiculosKml"))
        return veiculos;
    // The numbers as the vehicle's and the position's records read them: the narrower fields
    // keep their low bits.
    int c = 0;
    // These readers share the counter c and advance it once per call, so the assignments below
    // must follow the order of the select's 40 columns.
    const auto txt = [&] { return query.value(c++).toString(); };
    const auto n8 = [&] { return static_cast<uint8_t>(query.value(c++).toUInt()); };
    // Keeps the low 16 bits: 70000 would become 4464.
    const auto n16 = [&] { return static_cast<uint16_t>(query.value(c++).toUInt()); };
    const auto real = [&] { return query.value(c++).toDouble(); };
    while (query.next()) {
        stVeiculoKml v;
        // Back to the first column for each row; otherwise the second row would start reading at
        // column 40, past the end.
        c = 0;
        v.veioid = query.value(c++).toUInt();
        v.clioid = query.value(c++).toUInt();
        // Looks at the plate's column without advancing c, so it must come before the txt() that
        // reads it. It keeps a null plate distinct from an empty one.
        v.placaNula = query.isNull(c);
        v.placa = txt();
        v.descricao = txt();
        v.modeloMarca = txt();
        v.cor = txt();
        v.operacao = n8();
        v.rota = txt();
        v.nota1 = txt();
        v.nota2 = txt();
        v.descr1 = txt();
        v.descr2 = txt();
        v.frota = txt();
        v.grupo = txt();
        v.data = txt();
        v.velocidade = n8();
        v.ignicao = n8();
        v.bloqueio = n8();
        v.bateria = n8();
        v.latitude = real();
        v.longitude = real();
        v.estado = txt();
        v.municipio = txt();
        v.rua = txt();
        v.bairro = txt();
        v.numero = n16();
        v.satelite = n8();
        v.memoria = n8();
        v.porenome = txt();
        v.hodometro = txt();
        // Read as signed and then converted, so a stored -1 becomes 4294967295.
        v.horimetro = static_cast<uint32_t>(query.value(c++).toInt());
        v.rpm = txt();
        v.temperatura1 = txt();
        v.temperatura2 = txt();
        v.temperatura3 = txt();
        v.pontoReferenciaCod = query.value(c++).toInt();
        v.pontoReferenciaDist = query.value(c++).toUInt();
        v.pontoReferenciaGraus = n16();
        v.gps2 = txt();
        v.bateria2 = txt();
        veiculos.append(v);
    }
    return veiculos;
}
