/*
 * Shows the group names for editing and sends them back as one text. Opening takes two steps:
 * show() checks the permission and only emits the request, and the window appears when
 * getConfigGrupoPontoOk receives the answer. Saving is possible only after that answer has filled
 * the fields.
 */
#include "pontos/frmconfiggrupoponto.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/nomesgrupos.h"

#include <QMessageBox>

namespace {

// Kept untranslated because the Portuguese text is what is sent; tr() is applied where it is shown
// or compared. The context must be the class name for tr() to find it.
const char *const PARADA_NO_CLIENTE
    = QT_TRANSLATE_NOOP("frmConfigGrupoPonto", "PONTO PARADA NO CLIENTE");
const char *const CHECAGEM = QT_TRANSLATE_NOOP("frmConfigGrupoPonto", "PONTO DE CHECAGEM");

} // namespace

frmConfigGrupoPonto::frmConfigGrupoPonto(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    nomesGrupos::prepararCampos(campos(), this);
    btnSalvar->setEnabled(false);
}

// Filling and joining both go by this order, so a field's position here is its slot.
QList<QLineEdit *> frmConfigGrupoPonto::campos() const
{
    return {edt01, edt02, edt03, edt04, edt05, edt06, edt07, edt08,
            edt09, edt10, edt11, edt12, edt13, edt14, edt15};
}

void frmConfigGrupoPonto::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadConfigGrupoPontos) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    emit getConfigGrupoPonto(this);
}

void frmConfigGrupoPonto::getConfigGrupoPontoOk(uint16_t ticket, QStringList nomes)
{
    VELTO_LOG(SDebug::Metodos, "getConfigGrupoPontoOk()\n");
    const stComando pedido = m_conf->getComando(ticket);
    // The ticket leads back to the request; answers to other windows or other commands are
    // ignored.
    if (pedido.solicitante != this || pedido.nrComando != Comando::GetConfigGrupoPonto)
        return;
    m_nomesRecebidos = nomesGrupos::preencher(campos(), nomes, tr(PARADA_NO_CLIENTE), tr(CHECAGEM));
    btnSalvar->setEnabled(m_nomesRecebidos);
    if (!m_nomesRecebidos) {
        QMessageBox::information(this, windowTitle(), tr("Erro na recepção dos nomes dos grupos!"));
    }
    // The base version is named because this class's own show() would send the request again.
    QDialog::show();
}

void frmConfigGrupoPonto::on_btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "on_btnSalvar_clicked()\n");
    if (!m_nomesRecebidos)
        return;
    // The server keeps the fixed names in Portuguese, whatever language shows them.
    if (edt01->text().isEmpty() || edt01->text() == tr(PARADA_NO_CLIENTE))
        edt01->setText(QLatin1String(PARADA_NO_CLIENTE));
    if (edt02->text().isEmpty() || edt02->text() == tr(CHECAGEM))
        edt02->setText(QLatin1String(CHECAGEM));
    emit insConfigGrupoPonto(this, nomesGrupos::juntar(campos()));
    accept();
}

#include "moc_frmconfiggrupoponto.cpp"
