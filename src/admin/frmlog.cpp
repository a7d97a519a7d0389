/*
 * Collects the filters of a server log and requests it in two steps. Showing the dialog takes the
 * log id from the menu action, resets the filters and asks for the lists that fill the combos,
 * whose replies are matched to this dialog by ticket. Confirming freezes the filters into members
 * and emits report; the request itself goes out when reportOk is handed a connection. The log id
 * links these steps: zero means that no log is wanted.
 */
#include "admin/frmlog.h"

#include "comum/sdebug.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "widgets/caixaveiculos.h"

#include <QAction>
#include <QMessageBox>

namespace {

// The report ids the server knows the logs by.
constexpr uint32_t LogAssociacaoVeiculos = 27;
constexpr uint32_t LogErroAcaoEmbarcada = 28;
constexpr uint32_t LogTempoExpiracao = 29;
constexpr uint32_t LogRestricaoAnalise = 30;
constexpr uint32_t LogAssociacaoGrupos = 46;

const QString TODOS_DADO = QStringLiteral("%");
// Case matters here: MM is the month and mm the minutes.
const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy hh:mm:ss");

} // namespace

frmLog::frmLog(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // These entries carry no data, which filtro reads as everything until the lists are filled.
    for (QComboBox *combo : {cmbVeiculo, cmbLogin, cmbAcaoEmbarcadaQZT})
        combo->addItem(tr("Todos"));
    cmbFormato->addItem(QIcon(QStringLiteral(":/main/imagens/rel_html.png")), tr("html"), 1);
}

void frmLog::iniciarCombo(QComboBox *combo)
{
    combo->clear();
    combo->addItem(tr("Todos"), TODOS_DADO);
}

void frmLog::mostrar(QAction *acao)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_tipoLog = acao ? acao->data().toUInt() : 0;
    // Everything optional is hidden first and shown again per log, so nothing remains from the log
    // opened before. filtro also relies on this hidden state.
    for (QWidget *campo :
         {static_cast<QWidget *>(lblVeiculo), static_cast<QWidget *>(cmbVeiculo),
          static_cast<QWidget *>(lblAcaoEmbarcadaQZT), static_cast<QWidget *>(cmbAcaoEmbarcadaQZT),
          static_cast<QWidget *>(lblLogin), static_cast<QWidget *>(cmbLogin)})
        campo->hide();
    spbQuantidade->setValue(10);
    // The default period is the last day by the session's clock, not the computer's own.
    const QDateTime agora = relogioDaSessao(*m_conf);
    dtedtDataInicial->setDateTime(agora.addDays(-1));
    dtedtDataFinal->setDateTime(agora);

    CaixaVeiculos::preencher(cmbVeiculo, tr("Todos"), m_conf->getEntradasVeiculos());
    // Gives the first entry the same data that iniciarCombo gives the other combos, so filtro
    // reads them alike.
    cmbVeiculo->setItemData(0, TODOS_DADO);
    emit getLogins(this);

    QString titulo;
    switch (m_tipoLog) {
    case LogAssociacaoGrupos:
        titulo = tr("Log de associação de Grupos de veículos");
        break;
    case LogAssociacaoVeiculos:
        titulo = tr("Log de associação de veículos");
        break;
    case LogRestricaoAnalise:
        titulo = tr("Log de configuração de restrição de condição e ação de alerta e ação "
                    "embarcada");
        break;
    case LogErroAcaoEmbarcada:
        titulo = tr("Log de erro ao embarcar ação embarcada QZT");
        break;
    case LogTempoExpiracao:
        titulo = tr("Log de tempo de expiração de comando GPRS e satelital");
        break;
    default:
        break;
    }
    if (m_tipoLog == LogAssociacaoGrupos || m_tipoLog == LogAssociacaoVeiculos
        || m_tipoLog == LogErroAcaoEmbarcada) {
        lblVeiculo->show();
        cmbVeiculo->show();
    }
    if (m_tipoLog == LogErroAcaoEmbarcada) {
        lblAcaoEmbarcadaQZT->show();
        cmbAcaoEmbarcadaQZT->show();
        emit getAcaoEmbarcadaKRV410(this);
    }
    setWindowTitle(titulo);
    setMinimumWidth(770);
    adjustSize();
    show();
}

void frmLog::reject()
{
    // Forgetting the log here makes reportOk drop a confirmation that comes after cancelling.
    m_tipoLog = 0;
    QDialog::reject();
}

void frmLog::getLoginsOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    iniciarCombo(cmbLogin);
    const QList<QStringList> linhas = m_conf->getLogins();
    for (int i = 1; i < linhas.size(); ++i)
        cmbLogin->addItem(linhas.at(i).value(1), linhas.at(i).value(0));
    cmbLogin->setCurrentIndex(0);
}

void frmLog::getAcaoEmbarcadaKRV410Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    iniciarCombo(cmbAcaoEmbarcadaQZT);
    for (const QStringList &linha : m_conf->getAcaoEmbarcadaKRV410())
        cmbAcaoEmbarcadaQZT->addItem(linha.value(1), linha.value(0));
}

// A filter the operator cannot see, or whose list has not come yet, asks for everything.
QString frmLog::filtro(const QComboBox *combo) const
{
    const QVariant dado = combo->currentData();
    // isHidden tells whether the combo itself was hidden, whatever the state of the dialog around
    // it.
    if (combo->isHidden() || !dado.isValid())
        return TODOS_DADO;
    return dado.toString();
}

void frmLog::on_btnOk_clicked()
{
    if (dtedtDataInicial->dateTime() > dtedtDataFinal->dateTime()) {
        QMessageBox::information(nullptr, tr("Aviso"),
                                 tr("A data inicial deverá ser inferior a data final!"),
                                 QMessageBox::Ok);
        return;
    }
    // The values go by position: start, end, the log's own filters, then the quantity. A hidden
    // combo still fills its place: LogAssociacaoGrupos sends "%" for the action.
    QStringList valores{dtedtDataInicial->dateTime().toString(FORMATO_DATA),
                        dtedtDataFinal->dateTime().toString(FORMATO_DATA)};
    if (m_tipoLog == LogAssociacaoVeiculos || m_tipoLog == LogErroAcaoEmbarcada
        || m_tipoLog == LogAssociacaoGrupos)
        valores.append(filtro(cmbVeiculo));
    if (m_tipoLog == LogAssociacaoVeiculos)
        valores.append(filtro(cmbLogin));
    if (m_tipoLog == LogErroAcaoEmbarcada || m_tipoLog == LogAssociacaoGrupos)
        valores.append(filtro(cmbAcaoEmbarcadaQZT));
    valores.append(QString::number(spbQuantidade->value()));
    m_valores = valores;
    // One letter per value, so this must follow the last append. LogTempoExpiracao has three
    // values and gives "sss"; LogErroAcaoEmbarcada has five and gives "sssss".
    m_tipos = QString(valores.size(), QLatin1Char('s'));
    m_formato = uint8_t(cmbFormato->currentData().toUInt());
    emit report(this);
}

void frmLog::reportOk(uint16_t ticket, tcpClient *conexao)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_conf->getComando(ticket).solicitante != this || !conexao)
        return;
    // A confirmation that arrives after the dialog was cancelled has no log to ask for.
    if (m_tipoLog == 0)
        return;
    // Must come before close, which on a visible dialog goes through reject and sets the log id to
    // zero.
    conexao->getRelatorio2(this, m_tipoLog, 0, m_tipos, m_valores, m_formato);
    close();
}

#include "moc_frmlog.cpp"
