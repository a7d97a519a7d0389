/*
 * Asks for a driver and a period, then opens that driver's absences in a modal list. The
 * constructor fills the choices from the session's store; OK validates them and passes on the
 * dates without their times.
 */
#include "jornada/frmfiltrocadausencia.h"

#include "comum/sdebug.h"
#include "jornada/frmlistaausencia.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QMessageBox>

namespace {

// Compared with the difference between the dates: 1 March to 1 April gives 31 and passes, 2 April
// gives 32 and is refused. The refusal text repeats the number, so both change together.
constexpr int MAXIMO_DIAS = 31;

} // namespace

frmFiltroCadAusencia::frmFiltroCadAusencia(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);

    const QDateTime agora = relogioDaSessao(*conf);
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
    // Index 0 is the prompt, which carries no driver id; -1 means no selection.
    if (cbMotorista->currentIndex() <= 0)
        return recusar(cbMotorista, tr("Campo deve ser informado"),
                       tr("Motorista deve ser informado!"));
    // Times count here: on the same day, 15:00 to 14:00 is refused.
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
    // Blocks until the list closes, so a local object lives long enough.
    lista.exec();
}

void frmFiltroCadAusencia::on_btnCancelar_clicked()
{
    reject();
}

#include "moc_frmfiltrocadausencia.cpp"
