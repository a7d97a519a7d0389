// Family: the answers the grid's requests receive.

#include "monitor/tabelamonitor.h"

#include "comum/comando.h"
#include "comum/sdebug.h"
#include "dados/dadospontoreferencia.h"
#include "monitor/frmrelatoriomotoristasembarcados.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/ticketpedido.h"
#include "teclado/frmrelatoriogrupopontosatual.h"

#include <QLabel>
#include <QMessageBox>

namespace {

// The accessory whose driver terminal needs a driver loaded before an operation starts.
constexpr uint16_t DISPOSITIVO_EXIGE_MOTORISTA = 224;

} // namespace

// Looks for the ticket of a request with this command code made by this grid, with antes as the
// reference point for the search. The result is optional, so callers must handle the case of no
// ticket.
std::optional<uint16_t> tabelaMonitor::ticketEmitido(int32_t codigo, qint64 antes) const
{
    return ticketDoPedido(conf, antes, codigo, this);
}

void tabelaMonitor::reportGetRelatorio(uint32_t reloid, uint32_t veioid, QString strV,
                                       QStringList strlValores, uint8_t reltipo)
{
    VELTO_LOG(SDebug::Metodos, "reportGetRelatorio()\n");
    // All the parameters are stored before the signal, because reportOk() reads them from these
    // fields and, with a direct connection, could run inside the emit. There is one set of fields,
    // so a later call replaces the earlier parameters.
    reportReloid = reloid;
    reportVeioid = veioid;
    reportStrV = strV;
    reportValores = strlValores;
    reportTipo = reltipo;
    reportAcao = ReportRelatorio;
    emit report(this);
}

void tabelaMonitor::reportGetUltimaImagem()
{
    VELTO_LOG(SDebug::Metodos, "reportGetUltimaImagem()\n");
    // The picture belongs to the vehicle chosen now, not to whatever row is current when the
    // connection comes back.
    const auto alvo = alvoLinhaAtual();
    // With no current row the previous pending action stays as it was and no connection is
    // requested.
    if (!alvo)
        return;
    imagemVeioid = alvo->veioid;
    // Picks the branch reportOk() takes. The report fields are left alone, since that branch reads
    // only imagemVeioid.
    reportAcao = ReportUltimaImagem;
    emit report(this);
}

void tabelaMonitor::reportOk(uint16_t ticket, tcpClient *tcpcTemp)
{
    VELTO_LOG(SDebug::Metodos, "reportOk()\n");
    const stComando registro = conf->getComando(ticket);
    // The answer is acted on only with a live client, for a ticket this grid opened, and for the
    // Report command. The ticket alone is not enough, as other requesters get theirs from the same
    // session.
    if (!tcpcTemp || registro.solicitante != this || registro.nrComando != Comando::Report)
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    switch (reportAcao) {
    case ReportRelatorio:
        tcpcTemp->getRelatorio2(this, reportReloid, reportVeioid, reportStrV, reportValores,
                                reportTipo);
        break;
    case ReportUltimaImagem:
        // Zero stands for no vehicle, so no picture is requested for it.
        if (imagemVeioid != 0)
            tcpcTemp->getUltimaImagem(this, imagemVeioid, 0);
        break;
    default:
        // Leaves before the trace signal, so an unknown action is neither sent nor recorded.
        return;
    }
    emit conf->enviarRastreabilidade(this, reportReloid, QStringLiteral("EXIBIR"));
}

void tabelaMonitor::getRotasOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getRotasOk()\n");
    conf->getComando(ticket);
}

void tabelaMonitor::getGrupoOk(uint16_t ticket, QList<uint32_t> grpooids, QStringList grponomes,
                               QList<uint8_t> grpoalvos)
{
    VELTO_LOG(SDebug::Metodos, "getGrupoOk()\n");
    // Only the requester is compared here, not the command number.
    if (conf->getComando(ticket).solicitante != this)
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    // The three lists are replaced together, so entries of an older answer never mix with the new
    // ones.
    grupoIds = grpooids;
    grupoNomes = grponomes;
    grupoAlvos = grpoalvos;
}

void tabelaMonitor::getPontoReferenciaOk(uint16_t ticket, QString porenome)
{
    VELTO_LOG(SDebug::Metodos, "getPontoReferenciaOk()\n");
    const stComando registro = conf->getComando(ticket);
    if (registro.solicitante != this || registro.nrComando != Comando::GetPontoReferencia)
        return;
    // The answer brings only the name; the id comes from the parameters kept with the request.
    // toUInt() gives 0 when that text is not a number.
    const uint32_t poreoid = registro.parametros.toUInt();
    if (porenome.trimmed().isEmpty())
        return;
    // Only the id and the name are known at this point, so the remaining fields of the record are
    // stored as zero or empty.
    conf->insPontoReferencia(dadosPontoReferencia(poreoid, 0, porenome, QString(), 0, 0, 0, 0,
                                                  QString(), 0, QString(), 0));
    if (!conf->temNomePontoReferencia(int32_t(poreoid)))
        conf->setNomePontoReferencia(int32_t(poreoid), porenome);

    for (const uint32_t veioid : veiculos()) {
        // The point's code is kept in the cell's user role, apart from the visible text. A cell
        // that never received one is skipped.
        const QVariant registrado = dadoCelula(veioid, ColPontoProximo, Qt::UserRole);
        if (!registrado.isValid())
            continue;
        const int32_t codigo = registrado.toInt();
        // The cell's code is signed and is not compared directly: it is first reduced to the
        // point's key. The text below is still built from the original code, so what the key drops
        // is not lost.
        if (uint32_t(cliConf::chavePontoReferencia(codigo)) != poreoid)
            continue;
        const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(veioid);
        const QString texto = textoPontoProximo(codigo, pos.getPontoReferenciaDist(),
                                                pos.getPontoReferenciaGraus());
        // A null text means there is nothing to write. An empty but non-null text would still
        // replace the cell.
        if (!texto.isNull())
            escreverCelula(veioid, ColPontoProximo, texto);
    }
    // Called once after the loop, not once for each changed cell.
    aplicarQuadro();
}

void tabelaMonitor::getLayoutGruposPontoAtualOk(uint16_t nrTicket, uint32_t lgpoid,
                                                QString nomeLayout,
                                                QList<uint32_t> lytGrpPontosAtuaisIds,
                                                QStringList lytGrpPontosAtuaisNomes,
                                                QStringList gprNomelayoutPontosAtuais)
{
    VELTO_LOG(SDebug::Metodos, "getLayoutGruposPontoAtualOk()\n");
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    auto *janela = new frmRelatorioGrupoPontosAtual(this, conf);
    // Each answer opens its own window, which deletes itself when closed, so no pointer to it is
    // kept.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->carregarDados(lgpoid, nomeLayout, lytGrpPontosAtuaisIds, lytGrpPontosAtuaisNomes,
                          gprNomelayoutPontosAtuais);
}

void tabelaMonitor::getMotoristasEmbarcadosOk(uint16_t nrTicket,
                                              QList<uint32_t> lstMotoristasEmbarcadosIds,
                                              QStringList lstMotoristasEmbarcadosNomes,
                                              QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                              QStringList lstMotoristasEmbarcadosCliente,
                                              QStringList lstMotoristasEmbarcadosGerenciadora,
                                              char embStatus, QString embDtStatus)
{
    VELTO_LOG(SDebug::Metodos, "getMotoristasEmbarcadosOk()\n");
    const stComando registro = conf->getComando(nrTicket);
    if (registro.solicitante != this || registro.nrComando != Comando::GetMotoristasEmbarcados)
        return;
    const uint32_t veioid = registro.parametros.toUInt();

    // The same answer serves two purposes. If its ticket is the one the pending operation start
    // waits for, it decides that start and no report window opens; any other ticket falls through
    // to the report.
    if (inicioOperacao && inicioOperacao->ticketMotoristas == nrTicket) {
        // Copied out first because reset() destroys the pending record. The reset comes before the
        // message box, whose event loop can deliver further answers that must not find this start
        // still pending.
        const uint32_t veiculoOperacao = inicioOperacao->veioid;
        inicioOperacao.reset();
        // Both conditions are needed to stop the start. A vehicle without this accessory goes on
        // even with an empty driver list, and one with the accessory goes on as soon as the list
        // has an entry.
        if (conf->temDispositivoSerial(veiculoOperacao, DISPOSITIVO_EXIGE_MOTORISTA)
            && lstMotoristasEmbarcadosIds.isEmpty()) {
            QMessageBox::information(this, tr("Atenção!"),
                                     tr("Para Iní\u00AD"
                                        "cio de Operação é necessário embarcar motorista."));
            return;
        }
        continuarInicioOperacao(veiculoOperacao);
        return;
    }

    auto *relatorio = new frmRelatorioMotoristasEmbarcados(this, conf);
    relatorio->setAttribute(Qt::WA_DeleteOnClose);
    relatorio->mostrarMotoristas(veioid, lstMotoristasEmbarcadosIds, lstMotoristasEmbarcadosNomes,
                                 lstMotoristasEmbarcadosLogins, lstMotoristasEmbarcadosCliente,
                                 lstMotoristasEmbarcadosGerenciadora, embStatus, embDtStatus);
}

void tabelaMonitor::recuperaRelatorioMotoristasEmbarcados(uint32_t veioid)
{
    VELTO_LOG(SDebug::Metodos, "recuperaRelatorioMotoristasEmbarcados()\n");
    // Zero is not a vehicle id here, so the call ends with no request.
    if (veioid == 0)
        return;
    emit getMotoristasEmbarcados(this, veioid);
}

void tabelaMonitor::textoLivreAlterado(QString texto)
{
    // The label may not exist when the text changes. size() counts UTF-16 units, so "olá" in
    // composed form gives 3 while a single emoji usually gives 2 or more.
    if (rotuloCaracteres)
        rotuloCaracteres->setText(tr("Caracteres: %1").arg(texto.size()));
}
