#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The HTML tables of the small reports that the grid asks the server for. Every text that
// came from the server or the store is escaped; rows are as many as the shortest of the
// answer's parallel lists.
namespace relatorioHtml {

QString notas(const QStringList &notas, const QStringList &datas, const QStringList &logins);
QString mensagens(const QStringList &datasEnvio, const QStringList &mensagens,
                  const QStringList &origens);
QString operacao(cliConf &conf, const QList<uint32_t> &veioids, const QStringList &loginsInicio,
                 const QStringList &datasInicio, const QStringList &loginsFim,
                 const QStringList &datasFim, const QList<uint32_t> &rotaoids,
                 const QStringList &rotasNomes);
QString loginOnline(const cliConf &conf, const QList<uint32_t> &logoids, const QStringList &logins,
                    const QStringList &ipsLocais, const QStringList &ipsConexao,
                    const QStringList &datasConexao);
// Rows as the store gives them: client, plate, position date, speed, ignition, state,
// municipality, street.
QString panicoTeste(const cliConf &conf, const QList<QStringList> &linhas);

} // namespace relatorioHtml
