/*
 * Maintains the cliente and veiculo tables: adding, removing, and changing a vehicle's icon
 * colour. Clients go through ordinary queries that replace any row with the same id. Vehicles use
 * a prepared SQLite command held in a member, whose values are bound by position, so the insert
 * text and the sequence of bind calls form one contract. The two tables are handled independently,
 * and removing a client does not remove its vehicles here.
 */
#include "dados/dados.h"

#include "dados/comandosqlite.h"

#include "comum/sdebug.h"

#include <QSqlQuery>
#include <QVariant>
#include <QVector>

namespace {
// Each part has a fixed width from year down to second, so sorting the stored text also sorts by
// time. Fractions of a second and the time zone are not kept.
const QString FORMATO_DATA_CRIACAO = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// SQLite numbers named parameters by first appearance, and insVeiculo binds without giving names.
// The order of the 47 placeholders is therefore what links each value to its column; a new column
// needs its bind call at the same position.
const QString SQL_INS_VEICULO = QStringLiteral(
    "INSERT INTO veiculo (veioid, veiclioid, veiplaca, veimodelo_marca, veicor, veidescricao, "
    "porta_panico, porta_bloqueio, veiserial0, veiserial1, veisensor1, veisensor2, veisensor3, "
    "veisensor4, veisensor5, veisensor6, veisensor7, veisensor8, veisensor9, veisensor10, "
    "veisensor11, veisensor12, veiatuador1, veiatuador2, veiatuador3, veiatuador4, veiatuador5, "
    "veiatuador6, veiatuador7, veiatuador8, veisatelital, veioperacao, veirota, veinota1, "
    "veinota2, veidescr1, veidescr2, veifrota, veigrupo, veiEquipModelo, veicameras, "
    "veiEquipClasse, mpba, veiCorIcone, veivideovigilancia, veidtcriacao, veiEquipClasseNova) "
    "values (:veioid, :veiclioid, :veiplaca, :veimodelo_marca, :veicor, :veidescricao, "
    ":porta_panico, :porta_bloqueio, :veiserial0, :veiserial1, :veisensor1, :veisensor2, "
    ":veisensor3, :veisensor4, :veisensor5, :veisensor6, :veisensor7, :veisensor8, :veisensor9, "
    ":veisensor10, :veisensor11, :veisensor12, :veiatuador1, :veiatuador2, :veiatuador3, "
    ":veiatuador4, :veiatuador5, :veiatuador6, :veiatuador7, :veiatuador8, :veisatelital, "
    ":veioperacao, :veirota, :veinota1, :veinota2, :veidescr1, :veidescr2, :veifrota, "
    ":veigrupo, :veiEquipModelo, :veicameras, :veiEquipClasse, :mpba, :veiCorIcone,"
    ":veivideovigilancia, :veidtcriacao, :veiEquipClasseNova);");
} // namespace

void dados::insCliente(const dadosCliente &cliente)
{
    const char *const erro
        = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela cliente.\nDetalhes: ");
    // Removing the old row first lets the same call serve both a new client and a changed one.
    QSqlQuery apagar(m_db);
    executarSql(apagar, QStringLiteral("delete from cliente where clioid = :clioid"),
                {{":clioid", cliente.getClioid()}}, erro);

    // The name's quotes have always been stored as blanks; the grid and the reports rely on it.
    QString nome = cliente.getNome();
    // Works on a local copy, so the caller's object keeps its quotes. Bar d'Oeste is stored as Bar
    // d Oeste, with the same length; telephone and address are not altered.
    nome.replace(QLatin1Char('\''), QLatin1Char(' '));

    QSqlQuery inserir(m_db);
    executarSql(inserir,
                QStringLiteral("insert into cliente (clioid, clinome, clitelefone, cliendereco) "
                               "values (:clioid, :clinome, :clitelefone, :cliendereco)"),
                {{":clioid", cliente.getClioid()},
                 {":clinome", textoSql(nome)},
                 {":clitelefone", textoSql(cliente.getTelefone())},
                 {":cliendereco", textoSql(cliente.getEndereco())}},
                erro);
}

// The statement is prepared once per store and only re-bound for each vehicle: the login's
// vehicle load stores thousands of rows through here, inside one transaction.
void dados::insVeiculo(const dadosVeiculo &veiculo)
{
    const char *const erro
        = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela veiculo.\nDetalhes: ");
    // A null pointer means the command could not be obtained, and the vehicle is then not stored.
    // The method returns nothing, so the caller is not told directly.
    ComandoSqlite *comando = comandoPreparado(m_insVeiculo, SQL_INS_VEICULO, erro);
    if (!comando)
        return;
    ComandoSqlite &c = *comando;
    const auto pequeno = [&c](uint8_t valor) { c.vincular(int64_t(valor)); };

    // From here to the last bind the calls must follow the placeholders exactly. A call left out
    // or swapped would put later values in the wrong columns. An earlier row with the same veioid
    // is not removed here; remVeiculo does that.
    c.vincular(int64_t(veiculo.getVeioid()));
    c.vincular(int64_t(veiculo.getClioid()));
    c.vincular(veiculo.getPlaca());
    c.vincular(veiculo.getModeloMarca());
    c.vincular(veiculo.getCor());
    c.vincular(veiculo.getDescricao());
    pequeno(veiculo.getPortaPanico());
    pequeno(veiculo.getPortaBloqueio());
    pequeno(veiculo.getSerial0());
    pequeno(veiculo.getSerial1());
    // Ten values come before this loop, so sensor 1 is the 11th parameter and sensor 12 the 22nd;
    // the actuators then fill the 23rd to the 30th. NUM_SENSORES must stay 12 and NUM_ATUADORES 8
    // unless the SQL changes with them.
    for (int n = 1; n <= dadosVeiculo::NUM_SENSORES; ++n)
        pequeno(veiculo.getSensor(n));
    for (int n = 1; n <= dadosVeiculo::NUM_ATUADORES; ++n)
        pequeno(veiculo.getAtuador(n));
    pequeno(veiculo.getSatelital());
    pequeno(veiculo.getOperacao());
    c.vincular(veiculo.getRota());
    c.vincular(veiculo.getNota1());
    c.vincular(veiculo.getNota2());
    c.vincular(veiculo.getDescr1());
    c.vincular(veiculo.getDescr2());
    c.vincular(veiculo.getFrota());
    c.vincular(veiculo.getGrupo());
    pequeno(veiculo.getEquipModelo());
    pequeno(veiculo.getCameras());
    pequeno(veiculo.getEquipClasse());
    pequeno(veiculo.getMpba());
    pequeno(veiculo.getCorIcone());
    c.vincular(int64_t(veiculo.getVideovigilancia() ? 1 : 0));
    const QDateTime criacao = veiculo.getDtCriacao();
    // An invalid creation date is passed as a null QString, yet it is still bound, so that the
    // class after it keeps its position.
    c.vincular(criacao.isValid() ? criacao.toString(FORMATO_DATA_CRIACAO) : QString());
    c.vincular(int64_t(veiculo.getEquipClasseNova()));

    executar(c, erro);
}

void dados::remVeiculo(uint32_t veioid)
{
    QSqlQuery query(m_db);
    if (!executarSql(query, QStringLiteral("delete from veiculo where veioid = :veioid"),
                     {{":veioid", veioid}},
                     QT_TRANSLATE_NOOP("dados", "Não foi possível excluir o veículo.\nDetalhes: ")))
        VELTO_LOG(SDebug::BancoDeDados, " %s %s\n", "erro=", m_erro.toLatin1().constData());
}

void dados::remTodosVeiculos()
{
    QSqlQuery query(m_db);
    // Empties the vehicle table without touching cliente. On failure it logs the same message text
    // as the removal of a single vehicle.
    if (!executarSql(query, QStringLiteral("delete from veiculo"), {},
                     QT_TRANSLATE_NOOP("dados", "Não foi possível excluir o veículo.\nDetalhes: ")))
        VELTO_LOG(SDebug::BancoDeDados, " %s %s\n", "erro=", m_erro.toLatin1().constData());
}

void dados::remCliente(uint32_t clioid)
{
    QSqlQuery query(m_db);
    executarSql(query, QStringLiteral("delete from cliente where clioid = :clioid"),
                {{":clioid", clioid}},
                QT_TRANSLATE_NOOP("dados", "Não foi possível excluir o cliente.\nDetalhes: "),
                "dados::remCliente");
}

void dados::atuCorIcone(uint8_t cor, uint32_t veioid)
{
    // Changes one column of a stored row; an unknown veioid matches nothing and adds no row.
    // insVeiculo writes this column too, so storing the vehicle again takes the colour from the
    // object passed.
    QSqlQuery query(m_db);
    executarSql(
        query, QStringLiteral("update veiculo set veiCorIcone = :cor where veioid = :veioid"),
        {{":cor", int(cor)}, {":veioid", veioid}},
        QT_TRANSLATE_NOOP("dados", "Erro ao atualizar dados na tabela veiculo.\nDetalhes: "));
}
