#include "jornada/frmfiltroajustetempodirecao.h"

#include "comum/sdebug.h"
#include "jornada/frmmanutencaoponto.h"
#include "sessao/cliconf.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSplashScreen>
#include <QVBoxLayout>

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
    montarFormulario();
    connect(this, &frmFiltroAjusteTempoDirecao::carregarJustificativas, m_conf,
            &cliConf::carregarJustificativas);
    connect(this, &frmFiltroAjusteTempoDirecao::getTiposTempoDirecao, m_conf,
            qOverload<QObject *>(&cliConf::getTiposTempoDirecao));
    emit carregarJustificativas(this);
    emit getTiposTempoDirecao(this);
    definirPeriodoPadrao(QDateTime::currentDateTime());

    // The lists may still be on their way: the store is looked at again from the event loop
    // instead of blocking here, and the wait has an end.
    m_espera.setInterval(INTERVALO_ESPERA_MS);
    connect(&m_espera, &QTimer::timeout, this, &frmFiltroAjusteTempoDirecao::verificarCarga);
    if (!m_conf->getMotoristas(true).isEmpty() && !m_conf->getTiposTempoDirecao().isEmpty()) {
        concluirCarga(true);
        return;
    }
    m_widget->hide();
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

void frmFiltroAjusteTempoDirecao::montarFormulario()
{
    resize(463, 238);
    setWindowTitle(tr("Manutenção de Ponto"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/database.gif")));
    auto *principal = new QVBoxLayout(this);
    m_widget = new QWidget(this);
    m_widget->setObjectName(QStringLiteral("widget"));
    auto *grade = new QGridLayout(m_widget);
    const auto rotulo = [this](const char *nome, const QString &texto) {
        auto *r = new QLabel(texto, m_widget);
        r->setObjectName(QString::fromLatin1(nome));
        return r;
    };
    const auto data = [this](const char *nome) {
        auto *d = new QDateTimeEdit(m_widget);
        d->setObjectName(QString::fromLatin1(nome));
        d->setCalendarPopup(true);
        return d;
    };
    m_dtDataInicio = data("dtDataInicio");
    m_dtDataFim = data("dtDataFim");
    m_filtroMotorista = new QLineEdit(m_widget);
    m_filtroMotorista->setObjectName(QStringLiteral("filtroMotorista"));
    m_lstwMotorista = new QListWidget(m_widget);
    m_lstwMotorista->setObjectName(QStringLiteral("lstwMotorista"));
    m_lstwMotorista->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->addWidget(rotulo("label", tr("Data Início")), 0, 0);
    grade->addWidget(m_dtDataInicio, 0, 1);
    grade->addWidget(rotulo("label_4", tr("Data Fim")), 0, 2);
    grade->addWidget(m_dtDataFim, 0, 3);
    grade->addWidget(rotulo("label_3", tr("Filtro")), 1, 0);
    grade->addWidget(m_filtroMotorista, 1, 1, 1, 3);
    grade->addWidget(rotulo("label_2", tr("Motorista")), 2, 0);
    grade->addWidget(m_lstwMotorista, 2, 1, 1, 3);
    principal->addWidget(m_widget);
    m_lblAviso = new QLabel(this);
    m_lblAviso->setObjectName(QStringLiteral("lblAviso"));
    m_lblAviso->setWordWrap(true);
    m_lblAviso->hide();
    principal->addWidget(m_lblAviso);
    auto *botoes = new QHBoxLayout;
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("Ok"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto *fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                   tr("Cancelar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(fechar);
    principal->addLayout(botoes);
    QMetaObject::connectSlotsByName(this);
}

void frmFiltroAjusteTempoDirecao::definirPeriodoPadrao(const QDateTime &agora)
{
    m_dtDataInicio->setDateTime(QDateTime(agora.date().addDays(-7), QTime(0, 0)));
    m_dtDataFim->setDateTime(QDateTime(agora.date(), QTime(23, 59, 59)));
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
    m_widget->show();
    if (!completa) {
        m_lblAviso->setText(tr("Não foi possível carregar os motoristas ativos e os tipos de "
                               "tempo de direção. Feche e abra a janela novamente."));
        m_lblAviso->show();
    }
    m_lstwMotorista->clear();
    for (const QStringList &motorista : m_conf->getMotoristas(true)) {
        auto *item = new QListWidgetItem(motorista.value(1), m_lstwMotorista);
        item->setData(Qt::UserRole, motorista.value(0));
    }
}

bool frmFiltroAjusteTempoDirecao::validar()
{
    if (!m_lstwMotorista->currentItem()) {
        avisar(tr("Campo deve ser informado"), tr("Motorista deve ser informado!"));
        m_lstwMotorista->setFocus();
        return false;
    }
    const QDateTime inicio = m_dtDataInicio->dateTime();
    const QDateTime fim = m_dtDataFim->dateTime();
    if (inicio > fim) {
        avisar(tr("Campo inválido"), tr("Data inicial maior que final!"));
        m_dtDataInicio->setFocus();
        return false;
    }
    if (inicio.date().daysTo(fim.date()) > MAXIMO_DIAS) {
        avisar(tr("Campo inválido"), tr("Intervalo deve ter no máximo 31 dias!"));
        m_dtDataInicio->setFocus();
        return false;
    }
    return true;
}

void frmFiltroAjusteTempoDirecao::on_btnOK_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!validar())
        return;
    const QListWidgetItem *item = m_lstwMotorista->currentItem();
    auto *janela = new frmManutencaoPonto(this, item->data(Qt::UserRole).toString().toUInt(),
                                          m_dtDataInicio->dateTime(), m_dtDataFim->dateTime(),
                                          item->text(), m_conf);
    janela->exec();
}

void frmFiltroAjusteTempoDirecao::on_btnFechar_clicked()
{
    reject();
}

void frmFiltroAjusteTempoDirecao::on_filtroMotorista_textChanged(const QString &arg1)
{
    for (int i = 0; i < m_lstwMotorista->count(); ++i) {
        QListWidgetItem *item = m_lstwMotorista->item(i);
        item->setHidden(!item->text().contains(arg1, Qt::CaseInsensitive));
    }
}

#include "moc_frmfiltroajustetempodirecao.cpp"
