#include "jornada/frmfiltrocadausencia.h"

#include "comum/sdebug.h"
#include "jornada/botaojornada.h"
#include "jornada/frmlistaausencia.h"
#include "jornada/tabelaponto.h"
#include "sessao/cliconf.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

constexpr int MAXIMO_DIAS = 31;

} // namespace

frmFiltroCadAusencia::frmFiltroCadAusencia(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmFiltroCadAusencia"));
    resize(318, 112);
    setWindowTitle(tr("Justificativas de Ausência"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/justif_ausencia.gif")));
    auto *principal = new QVBoxLayout(this);
    const PainelPeriodo painel = painelPeriodo(this, "dtInicio", tr("Data inicial"),
                                               tr("Data Final"), "cbMotorista", tr("Motorista"));
    dtInicio = painel.inicio;
    dtFinal = painel.fim;
    cbMotorista = painel.combo;
    principal->addWidget(dtInicio->parentWidget());
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    auto *ok = botaoJornada(this, "btnOK", tr("Ok"), ":/main/imagens/ok.png");
    auto *cancelar
        = botaoJornada(this, "btnCancelar", tr("Cancelar"), ":/main/imagens/cancelar.png");
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    principal->addLayout(botoes);
    setTabOrder(dtInicio, dtFinal);
    setTabOrder(dtFinal, cbMotorista);
    setTabOrder(cbMotorista, ok);
    setTabOrder(ok, cancelar);
    QMetaObject::connectSlotsByName(this);

    const QDateTime agora = QDateTime::currentDateTime();
    dtInicio->setDateTime(agora.addDays(-7));
    dtFinal->setDateTime(agora);
    cbMotorista->addItem(tr("Selecione..."));
    for (const QStringList &m : conf->getMotoristas(false))
        cbMotorista->addItem(m.value(1), m.value(0));
}

bool frmFiltroCadAusencia::validarFiltro()
{
    const auto recusar = [](QWidget *campo, const QString &titulo, const QString &texto) {
        QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
        campo->setFocus();
        return false;
    };
    if (cbMotorista->currentIndex() <= 0)
        return recusar(cbMotorista, tr("Campo deve ser informado"),
                       tr("Motorista deve ser informado!"));
    if (dtInicio->dateTime() > dtFinal->dateTime())
        return recusar(dtInicio, tr("Campo inválido"), tr("Data inicial maior que final!"));
    if (dtInicio->date().daysTo(dtFinal->date()) > MAXIMO_DIAS)
        return recusar(dtInicio, tr("Campo inválido"), tr("Intervalo deve ter no máximo 31 dias!"));
    return true;
}

void frmFiltroCadAusencia::on_btnOK_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!validarFiltro())
        return;
    // The filter stays open: another driver or period may follow.
    frmListaAusencia lista(this, cbMotorista->currentData().toInt(), dtInicio->date(),
                           dtFinal->date(), cbMotorista->currentText(), conf);
    lista.exec();
}

void frmFiltroCadAusencia::on_btnCancelar_clicked()
{
    reject();
}

#include "moc_frmfiltrocadausencia.cpp"
