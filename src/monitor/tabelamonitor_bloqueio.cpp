// Family: blocking and communication commands.

#include "monitor/tabelamonitor.h"

#include "comum/permissoes.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"

#include <QDateTime>
#include <QMessageBox>
#include <QTimeZone>

namespace {

// Above this speed (km/h) the vehicle counts as moving.
constexpr uint8_t VELOCIDADE_PARADO = 5;
// A position older than this no longer tells whether the vehicle moves.
constexpr int64_t VALIDADE_POSICAO_MS = 300 * 1000;
constexpr uint8_t BLOQUEIO_PROGRESSIVO = 1;

const QString &formatoData()
{
    static const QString formato = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return formato;
}

// The server writes its dates in its own zone, whatever the zone of the client's machine.
const QTimeZone &zonaServidor()
{
    static const QTimeZone zona(QByteArrayLiteral("America/Sao_Paulo"));
    return zona;
}

// A date that cannot be read says nothing about the position's age: the speed is believed,
// so a dry block is not sent to a vehicle that reported movement.
bool posicaoAntiga(const QString &data)
{
    const int64_t msecs = dataHoraTextoParaMsecs(data, zonaServidor());
    if (msecs <= 0)
        return false;
    return msecs + VALIDADE_POSICAO_MS < QDateTime::currentMSecsSinceEpoch();
}

} // namespace

bool tabelaMonitor::bloqueioRecusado(const dadosVeiculo &veiculo,
                                     const dadosVeiculo_posicao &posicao)
{
    const bool movimento = posicao.getVelocidade() > VELOCIDADE_PARADO;
    if (!movimento || posicaoAntiga(posicao.getData()) || veiculo.getMpba() == BLOQUEIO_PROGRESSIVO)
        return false;
    QMessageBox::warning(this, tr("Envio de Comando"),
                         tr("Não é possí\u00ADvel enviar um comando de bloqueio para um "
                            "veí\u00AD"
                            "culo em movimento com bloqueio do tipo seco (blockpower)!"),
                         QMessageBox::Ok);
    return true;
}

QString tabelaMonitor::perguntaBloqueio(const dadosVeiculo &veiculo,
                                        const dadosVeiculo_posicao &posicao)
{
    const bool movimento = posicao.getVelocidade() > VELOCIDADE_PARADO;
    const bool antiga = posicaoAntiga(posicao.getData());
    if (movimento && !antiga && veiculo.getMpba() == BLOQUEIO_PROGRESSIVO)
        return tr("O veículo encontra-se em movimento. Deseja realmente enviar o comando de "
                  "bloqueio progressivo para o equipamento?");
    if (!movimento && antiga)
        return tr("Não foi detectado o veículo em movimento. Deseja realmente enviar o comando "
                  "de bloqueio para o equipamento?");
    const QString data = conf->converterDataHoraDoServidor(posicao.getData(), formatoData());
    return tr("Tem certeza que deseja bloquear este veículo?\n\nVelocidade: %1km/h\nIgnição: "
              "%2\nData da última posição: %3")
        .arg(QString::number(posicao.getVelocidade()),
             posicao.getIgnicao() != 0 ? tr("Ligada") : tr("Desligada"), data);
}

void tabelaMonitor::cmdBloqueioOn()
{
    const auto alvo = alvoConfirmado(PermComando::Bloqueio, QString());
    if (!alvo)
        return;
    const dadosVeiculo veiculo = conf->getVeiculo(alvo->veioid);
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(alvo->veioid);
    if (bloqueioRecusado(veiculo, posicao))
        return;
    const QString titulo = tr("%1 - Envio de comando").arg(alvo->placa);
    if (!confirmarEnvio(titulo, perguntaBloqueio(veiculo, posicao)) || !continuaNaGrade(*alvo))
        return;
    emit bloquear(this, alvo->veioid);
}

void tabelaMonitor::cmdBloqueioOff()
{
    if (const auto alvo = alvoConfirmado(PermComando::Bloqueio,
                                         tr("Tem certeza que deseja desbloquear este veí\u00AD"
                                            "culo?")))
        emit desbloquear(this, alvo->veioid);
}

void tabelaMonitor::cmdPausarGprs()
{
    if (const auto alvo = alvoConfirmado(0, tr("Tem certeza que deseja pausar conexão GPRS?")))
        emit pausarGprs(this, alvo->veioid);
}

// The main connection tells the operator that masking is not available and sends nothing.
void tabelaMonitor::cmdMascaramentoEntradas()
{
    if (const auto alvo = alvoConfirmado(0, tr("Tem certeza que deseja mascarar entradas?")))
        emit mascaramentoEntradas(this, alvo->veioid);
}

void tabelaMonitor::cmdMascaramentoSaidas()
{
    if (const auto alvo = alvoConfirmado(0, tr("Tem certeza que deseja mascarar saídas?")))
        emit mascaramentoSaidas(this, alvo->veioid);
}

void tabelaMonitor::cmdCancelarComando()
{
    if (const auto alvo = alvoConfirmado(PermComando::CancelarComando, QString()))
        emit getComandosPendentes(this, alvo->veioid);
}

void tabelaMonitor::cmdPanicoTeste()
{
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    const QString placa = conf->getVeiculo(alvo->veioid).getPlaca();
    // One text with the plate inside, so that a translation places its own parenthesis and mark.
    const QString texto = tr("Tem certeza que deseja atribuir pânico teste para este veí\u00AD"
                             "culo(Placa: %1) ?")
                              .arg(trechoLegivel::de(placa));
    if (!confirmarEnvio(tr("Pânico teste"), texto) || !continuaNaGrade(*alvo))
        return;
    emit insPanicoTeste(this, alvo->veioid, placa);
}

void tabelaMonitor::cmdPausaAutomaticaAtivar()
{
    if (const auto alvo = alvoConfirmado(0, QString()))
        emit pausaAutomatica(this, alvo->veioid, 1);
}

void tabelaMonitor::cmdPausaAutomaticaDesativar()
{
    if (const auto alvo = alvoConfirmado(0, QString()))
        emit pausaAutomatica(this, alvo->veioid, 0);
}
