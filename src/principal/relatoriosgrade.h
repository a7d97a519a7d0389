#pragma once

#include <QList>
#include <QStringList>

#include <cstdint>
#include <memory>

class cliConf;
class modeloRelatorio;

// The tables of the small reports that the grid asks the server for. A row's cells are made
// when a view shows it (or it is copied), from the answer's lists kept as they came: a report
// at an answer's cap opens in the time of one screen of rows. Rows are as many as the shortest
// of the answer's parallel lists. The session model must outlive the tables that read it.
namespace relatoriosGrade {

std::unique_ptr<modeloRelatorio> notas(const QStringList &notas, const QStringList &datas,
                                       const QStringList &logins);
std::unique_ptr<modeloRelatorio> mensagens(const QStringList &datasEnvio,
                                           const QStringList &mensagens,
                                           const QStringList &origens);
std::unique_ptr<modeloRelatorio> operacao(cliConf &conf, const QList<uint32_t> &veioids,
                                          const QStringList &loginsInicio,
                                          const QStringList &datasInicio,
                                          const QStringList &loginsFim, const QStringList &datasFim,
                                          const QList<uint32_t> &rotaoids,
                                          const QStringList &rotasNomes);
std::unique_ptr<modeloRelatorio> loginOnline(const cliConf &conf, const QList<uint32_t> &logoids,
                                             const QStringList &logins,
                                             const QStringList &ipsLocais,
                                             const QStringList &ipsConexao,
                                             const QStringList &datasConexao);
// Rows as the store gives them: client, plate, position date, speed, ignition, state,
// municipality, street.
std::unique_ptr<modeloRelatorio> panicoTeste(const cliConf &conf, const QList<QStringList> &linhas);

} // namespace relatoriosGrade
