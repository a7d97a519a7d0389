#include "protocolo/tcpclient.h"

#include "protocolo/tcpclientlog.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"

#include <vector>

// Report requests.

namespace {

// The date texts travel as fields of 512 bytes ended by a zero.
constexpr int TAM_DATA = 511;
// The download request's block after the caller's values: a 32-bit number, then the
// look-and-feel, the language and the time zone.
const char CAUDA_FORMATO[] = "Usss";
// The server reads the 32-bit number of the tail as a blank: zero.
constexpr uint32_t NUMERO_EM_BRANCO = 0;

} // namespace

void tcpClient::relatorioLoginOnline(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > relatorioLoginOnline()");
    enviarRequisicao(Comando::RelatorioLoginOnline, QVariant(), solicitante, "0",
                     {valorParametro::vazio(0)});
}

void tcpClient::relatorioOperacao(QObject *solicitante, uint32_t veioid, QString inicio,
                                  QString fim, uint16_t quantidade)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(
        Comando::RelatorioOperacao, QVariantList{veioid}, solicitante, "Uhss",
        {{veioid, 0}, {quantidade, 1}, {inicio.left(TAM_DATA), 2}, {fim.left(TAM_DATA), 3}});
}

void tcpClient::getRelatorio2(QObject *solicitante, uint32_t relatorio, uint32_t veioid,
                              QString tipos, QStringList valores, uint8_t formato)
{
    logRequisicao(Q_FUNC_INFO);
    // Every value is a text: a letter that is not "s" would send it under another width and
    // shift the parameters after it.
    const bool textos = tipos.count(QLatin1Char('s')) == tipos.size();
    if (tipos.size() != valores.size() || valores.size() > MAX_VALORES_RELATORIO || !textos) {
        TCP_LOG(SDebug::Rede | SDebug::Erros,
                " %d valores com os tipos \"%s\" (até %d textos); nada enviado.\n",
                int(valores.size()), tipos.toLatin1().constData(), MAX_VALORES_RELATORIO);
        return;
    }
    const QString formatoValores = tipos + QLatin1String(CAUDA_FORMATO);
    const QByteArray formatoBloco = "UUu" + formatoValores.toLatin1();

    std::vector<valorParametro> parametros{{relatorio, 0}, {veioid, 1}, {formato, 2}};
    uint8_t id = 3;
    for (const QString &valor : qAsConst(valores))
        parametros.emplace_back(valor, id++);
    parametros.emplace_back(NUMERO_EM_BRANCO, id++);
    parametros.emplace_back(m_conf->getLetraLookAndFeel(), id++);
    parametros.emplace_back(QString::number(UserConfigs::instancia().getIdioma().getIdServidor()),
                            id++);
    parametros.emplace_back(QString::fromLatin1(m_conf->getTimeZone().id()), id++);

    enviarRequisicao(Comando::GetRelatorio2,
                     QVariantList{relatorio, veioid, formatoValores, valores, int(formato)},
                     solicitante, formatoBloco.constData(), parametros);
}
