#include "jornada/frmfiltroajustetempodirecao.h"

#include "comum/sdebug.h"
#include "jornada/frmmanutencaoponto.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "widgets/janelaguardada.h"
#include "widgets/linhalista.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSplashScreen>

namespace {

// The store is looked at again this often while the lists are on their way.
constexpr int INTERVALO_ESPERA_MS = 50;
// Periods longer than this are refused (calendar days between the two dates).
constexpr qint64 MAXIMO_DIAS = 31;

void avisar(const QString &titulo, const QString &texto)
{
    QMessageBox caixa(QMessageBox::Critical, titulo, texto, QMessageBox::NoButton);
    caixa.addButton(frmFiltroAjusteTempoDirecao::tr("Ok"), QMessageBox::AcceptRole);
    caixa.exec();
}

} // namespace

frmFiltroAjusteTempoDirecao::frmFiltroAjusteTempoDirecao(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Every row one line high: a list at its largest is laid out without measuring each.
    lstwMotorista->setUniformItemSizes(true);
    connect(this, &frmFiltroAjusteTempoDirecao::carregarJustificativas, m_conf,
            &cliConf::carregarJustificativas);
    connect(this, &frmFiltroAjusteTempoDirecao::getTiposTempoDirecao, m_conf,
            qOverload<QObject *>(&cliConf::getTiposTempoDirecao));
    emit carregarJustificativas(this);
    emit getTiposTempoDirecao(this);
    definirPeriodoPadrao(relogioDaSessao(*m_conf));

    // The lists may still be on their way: the store is looked at again from the event loop
    // instead of blocking here, and the wait has an end.
    m_espera.setInterval(INTERVALO_ESPERA_MS);
    connect(&m_espera, &QTimer::timeout, this, &frmFiltroAjusteTempoDirecao::verificarCarga);
    if (!m_conf->getMotoristas(true).isEmpty() && !m_conf->getTiposTempoDirecao().isEmpty()) {
        concluirCarga(true);
        return;
    }
    widget->hide();
    m_decorrido.start();
    m_espera.start();
}

frmFiltroAjusteTempoDirecao::~frmFiltroAjusteTempoDirecao()
{
    delete m_splash;
}

void frmFiltroAjusteTempoDirecao::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Only once the dialog is up: the splash pumps events while it paints.
    QTimer::singleShot(0, this, [this] {
        if (m_espera.isActive() && !m_splash) {
            m_splash = new QSplashScreen(QPixmap(QStringLiteral(":main/imagens/loading.png")),
                                         Qt::WindowStaysOnTopHint);
            m_splash->show();
        }
    });
}

void frmFiltroAjusteTempoDirecao::definirPeriodoPadrao(const QDateTime &agora)
{
    dtDataInicio->setDateTime(QDateTime(agora.date().addDays(-7), QTime(0, 0)));
    dtDataFim->setDateTime(QDateTime(agora.date(), QTime(23, 59, 59)));
}

void frmFiltroAjusteTempoDirecao::verificarCarga()
{
    const bool completa
        = !m_conf->getMotoristas(true).isEmpty() && !m_conf->getTiposTempoDirecao().isEmpty();
    if (completa || m_decorrido.elapsed() >= m_esperaMaxima)
        concluirCarga(completa);
}

// Shows the drivers the store holds now; when the wait ran out, says what is missing.
void frmFiltroAjusteTempoDirecao::concluirCarga(bool completa)
{
    m_espera.stop();
    if (m_splash) {
        m_splash->close();
        delete m_splash;
        m_splash = nullptr;
    }
    widget->show();
    if (!completa) {
        lblAviso->setText(tr("Não foi possível carregar os motoristas ativos e os tipos de "
                             "tempo de direção. Feche e abra a janela novamente."));
        lblAviso->show();
    }
    lstwMotorista->clear();
    for (const QStringList &motorista : m_conf->getMotoristas(true))
        linhaLista::acrescentar(lstwMotorista, motorista.value(1), motorista.value(0));
}

bool frmFiltroAjusteTempoDirecao::validar()
{
    if (!lstwMotorista->currentItem()) {
        avisar(tr("Campo deve ser informado"), tr("Motorista deve ser informado!"));
        lstwMotorista->setFocus();
        return false;
    }
    const QDateTime inicio = dtDataInicio->dateTime();
    const QDateTime fim = dtDataFim->dateTime();
    if (inicio > fim) {
        avisar(tr("Campo inválido"), tr("Data inicial maior que final!"));
        dtDataInicio->setFocus();
        return false;
    }
    if (inicio.date().daysTo(fim.date()) > MAXIMO_DIAS) {
        avisar(tr("Campo inválido"), tr("Intervalo deve ter no máximo 31 dias!"));
        dtDataInicio->setFocus();
        return false;
    }
    return true;
}

void frmFiltroAjusteTempoDirecao::on_btnOK_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!validar())
        return;
    const QListWidgetItem *item = lstwMotorista->currentItem();
    const JanelaGuardada<frmManutencaoPonto> janela(new frmManutencaoPonto(
        this, item->data(Qt::UserRole).toString().toUInt(), dtDataInicio->dateTime(),
        dtDataFim->dateTime(), item->text(), m_conf));
    janela->exec();
}

void frmFiltroAjusteTempoDirecao::on_btnFechar_clicked()
{
    reject();
}

void frmFiltroAjusteTempoDirecao::on_filtroMotorista_textChanged(const QString &arg1)
{
    for (int i = 0; i < lstwMotorista->count(); ++i) {
        QListWidgetItem *item = lstwMotorista->item(i);
        item->setHidden(!item->text().contains(arg1, Qt::CaseInsensitive));
    }
}

#include "moc_frmfiltroajustetempodirecao.cpp"
