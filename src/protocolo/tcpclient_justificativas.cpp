#include "protocolo/tcpclient.h"

#include "protocolo/tcpclientlog.h"

#include <QLocale>

// Justification, time-clock and absence requests.

namespace {

// The server keeps a justification's text in a field of 256 bytes ended by a zero.
constexpr int MAX_TEXTO_JUSTIFICATIVA = 255;

// The server reads its dates with Western digits, whatever the operator's language.
QString textoData(const QDate &data, const char *formato)
{
    return QLocale::c().toString(data, QLatin1String(formato));
}

QString textoDataHora(const QDateTime &dataHora, const char *formato)
{
    return QLocale::c().toString(dataHora, QLatin1String(formato));
}

// A period of whole days: from the first day's first second to the last day's last.
QString inicioDoDia(const QDate &data)
{
    return textoData(data, "yyyy-MM-dd 00:00:00");
}

QString fimDoDia(const QDate &data)
{
    return textoData(data, "yyyy-MM-dd 23:59:59");
}

} // namespace

void tcpClient::carregarJustificativas(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::CarregarJustificativas, solicitante);
}

void tcpClient::atualizaJustificativas(QObject *solicitante, int32_t justidicativa, QString nome)
{
    logRequisicao(Q_FUNC_INFO);
    // A longer text would be cut by the server's field: the justification would be saved
    // under a name the operator never typed, so it does not leave at all.
    const int bytes = nome.toLatin1().size();
    if (bytes > MAX_TEXTO_JUSTIFICATIVA) {
        TCP_LOG(SDebug::Rede | SDebug::Erros, " texto de %d bytes, acima de %d; nada enviado.\n",
                bytes, MAX_TEXTO_JUSTIFICATIVA);
        avisarNaoEnviado(tr("O texto tem %1 caracteres, acima de %2: nada foi enviado.")
                             .arg(bytes)
                             .arg(MAX_TEXTO_JUSTIFICATIVA));
        return;
    }
    enviarRequisicao(Comando::AtualizaJustificativas, QVariant(), solicitante, "Us",
                     {{justidicativa, 0}, {nome, 1}});
}

void tcpClient::apagaJustificativas(QObject *solicitante, int32_t justidicativa)
{
    requisicaoId(Q_FUNC_INFO, Comando::ApagaJustificativas, QVariant(), solicitante,
                 uint32_t(justidicativa));
}

void tcpClient::buscaMacroAjusteTempoDirecao(QObject *solicitante, int32_t motorista,
                                             QDateTime inicial, QDateTime final)
{
    logRequisicao(Q_FUNC_INFO);
    // Whole minutes: the first second of the first one to the last second of the last one.
    enviarRequisicao(Comando::BuscaMacroAjusteTempoDirecao, QVariant(), solicitante, "Uss",
                     {{motorista, 0},
                      {textoDataHora(inicial, "yyyy-MM-dd hh:mm:00"), 1},
                      {textoDataHora(final, "yyyy-MM-dd hh:mm:59"), 2}});
}

void tcpClient::atualizaMacroAjuste(QObject *solicitante, int32_t origem, int32_t idMacro,
                                    QDateTime data_macro, int32_t motorista, int32_t veiculo,
                                    int32_t tipo_tempo_direcao, int32_t justificativa)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::InsereMacroAjuste, QVariant(), solicitante, "UUsUUUU",
                     {{origem, 0},
                      {idMacro, 1},
                      {textoDataHora(data_macro, "yyyy-MM-dd hh:mm:ss"), 2},
                      {motorista, 3},
                      {veiculo, 4},
                      {tipo_tempo_direcao, 5},
                      {justificativa, 6}});
}

// A new mark has no keys on the server yet.
void tcpClient::insereMacroAjuste(QObject *solicitante, QDateTime data_macro, int32_t motorista,
                                  int32_t veiculo, int32_t tipo_tempo_direcao,
                                  int32_t justificativa)
{
    atualizaMacroAjuste(solicitante, 0, 0, data_macro, motorista, veiculo, tipo_tempo_direcao,
                        justificativa);
}

void tcpClient::excluirMacroAjuste(QObject *solicitante, int32_t origem, int32_t idMacro,
                                   int32_t justificativa)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::ExcluirMacroAjuste, QVariant(), solicitante, "UUU",
                     {{origem, 0}, {idMacro, 1}, {justificativa, 2}});
}

void tcpClient::getJustificativasAusencia(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetJustificativasAusencia, solicitante);
}

void tcpClient::salvarEditarExcluirAusencia(QObject *solicitante, int32_t idAusencia,
                                            int32_t idMotorista, int32_t justAusencia, int32_t tipo,
                                            QDate dtInicial, QDate dtFinal)
{
    logRequisicao(Q_FUNC_INFO);
    // The operation goes last, after the period.
    enviarRequisicao(Comando::SalvarEditarExcluirAusencia, QVariant(), solicitante, "UUUssU",
                     {{idAusencia, 0},
                      {idMotorista, 1},
                      {justAusencia, 2},
                      {inicioDoDia(dtInicial), 3},
                      {fimDoDia(dtFinal), 4},
                      {tipo, 5}});
}

void tcpClient::getAusencias(QObject *solicitante, int32_t idmotorista, QDate dtInicial,
                             QDate dtFinal)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::GetAusencias, QVariant(), solicitante, "Uss",
                     {{idmotorista, 0}, {inicioDoDia(dtInicial), 1}, {fimDoDia(dtFinal), 2}});
}
