/*
 * Answers yes-or-no questions about the equipment found in the veiculo table. Each question is a
 * fixed select on model, class or serial columns, handed to existeVeiculo, which logs the call,
 * runs the statement and turns "at least one row" into true. Nothing is cached: every call reads
 * the table again, so an answer follows the rows stored at that moment.
 */
#include "dados/dados.h"

#include "comum/sdebug.h"

#include <QSqlQuery>

// The device rules of the whole program: each tells whether the session's fleet holds at
// least one vehicle of a line, and the main window offers that line's menus by it.
bool dados::existeVeiculo(const char *metodo, const char *nome, const QString &sql)
{
    VELTO_LOG_EM(metodo, SDebug::BancoDeDados, " %s\n", nome);
    QSqlQuery query(m_db);
    // A failed read is reported and then answers false, the same as a fleet without such a
    // vehicle.
    if (!executarSql(
            query, sql, {},
            QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela veiculo.\nDetalhes: "),
            metodo))
        return false;
    // Only the presence of a first row counts; the selected veioid is never read, which is why a
    // LIMIT 1 in some statements does not change their answer.
    return query.next();
}

bool dados::isKRV()
{
    return existeVeiculo("dados::isKRV", "isKRV()",
                         QStringLiteral("select veioid from veiculo where veiEquipModelo = 0;"));
}

bool dados::isKRV410()
{
    return existeVeiculo("dados::isKRV410", "isKRV410()",
                         QStringLiteral("select veioid from veiculo where veiEquipModelo = 1;"));
}

bool dados::isKRV360()
{
    return existeVeiculo("dados::isKRV360", "isKRV360()",
                         QStringLiteral("select veioid from veiculo where veiEquipModelo = 8;"));
}

bool dados::isKRV520()
{
    return existeVeiculo("dados::isKRV520", "isKRV520()",
                         QStringLiteral("select veioid from veiculo where veiEquipModelo = 13;"));
}

bool dados::isPNQCarga()
{
    return existeVeiculo(
        "dados::isPNQCarga", "isPNQCarga()",
        QStringLiteral("select veioid from veiculo where veiEquipModelo in ( 15, 18 );"));
}

bool dados::isHZL745()
{
    return existeVeiculo(
        "dados::isHZL745", "isHZL745()",
        QStringLiteral("select veioid from veiculo where veiEquipModelo in ( 87, 22 );"));
}

// Model and class must be those of one and the same vehicle; class 253 is not a DLX GSM.
bool dados::isDLXGSM()
{
    // With one vehicle of model 3 and class 253 and another of model 1 and class 34, the answer is
    // false: each condition is met somewhere, but not both on one row.
    return existeVeiculo("dados::isDLXGSM", "isDLXGSM()",
                         QStringLiteral("select veioid from veiculo where veiEquipModelo IN (3, "
                                        "6, 14, 19, 23) and veiEquipClasse IN (34, 41, 47, 177, "
                                        "178, 179, 180, 181, 252, 254, 255);"));
}

bool dados::isMotos()
{
    return existeVeiculo("dados::isMotos", "isMotos()",
                         QStringLiteral("select veioid from veiculo where veiEquipClasse = 103;"));
}

bool dados::isQuirandela()
{
    // Class 34 is also in the list of isDLXGSM, so one vehicle can make both true; here its model
    // does not matter.
    return existeVeiculo(
        "dados::isQuirandela", "isQuirandela()",
        QStringLiteral("select veioid from veiculo where veiEquipClasse in (106,34) LIMIT 1;"));
}

bool dados::isQvCAN()
{
    return existeVeiculo(
        "dados::isQvCAN", "isQvCAN()",
        QStringLiteral("select veioid from veiculo where veiEquipClasse in (172,173) LIMIT 1;"));
}

bool dados::isBramolixLight()
{
    return existeVeiculo(
        "dados::isBramolixLight", "isBramolixLight()",
        QStringLiteral("select veioid from veiculo where veiEquipClasse in (107,108) LIMIT 1;"));
}

bool dados::isKorvanCaminhoneiro()
{
    return existeVeiculo(
        "dados::isKorvanCaminhoneiro", "isKorvanCaminhoneiro()",
        QStringLiteral("select veioid from veiculo where veiEquipClasse in (116,117) LIMIT 1;"));
}

bool dados::temTecladoPWX7()
{
    // The constant is searched for in the two columns, so 203 in either one is enough. A NULL in
    // the other column does not hide a match, and a row with no match is left out.
    return existeVeiculo(
        "dados::temTecladoPWX7", "temTecladoPWX7()",
        QStringLiteral("select veioid from veiculo where 203 in (  veiserial0, veiserial1 ) "
                       "LIMIT 1;"));
}
