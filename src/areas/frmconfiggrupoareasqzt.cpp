/*
 * Edits the names of a fixed number of area groups, one field per slot. show() only sends the
 * request, and the window opens when the answer arrives. Saving is possible only after an answer
 * with the expected number of names, which m_nomesRecebidos records. The first nomesGrupos::FIXOS
 * slots are filled by this code and not from the answer, and fields left empty receive a default
 * name on saving.
 */
#include "areas/frmconfiggrupoareasqzt.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/nomesgrupos.h"

#include <QMessageBox>

namespace {

// The default names, one per slot, translated as a whole.
const char *const NOMES_PADRAO[nomesGrupos::QUANTIDADE] = {
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt01"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt02"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt03"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt04"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt05"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt06"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt07"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt08"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt09"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt10"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt11"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt12"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt13"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt14"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasQzt", "GrupoAreasQzt15"),
};

} // namespace

frmConfigGrupoAreasQzt::frmConfigGrupoAreasQzt(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    nomesGrupos::prepararCampos(campos(), this);
    // Stays off until names arrive, so an untouched form cannot be saved over those on the server.
    btnSalvar->setEnabled(false);
}

// The order is the slot order: index 0 is slot 1 and index 14 is slot 15. Received names, default
// names and the saved list are all matched by this position, so swapping two fields would store
// names in the wrong slots.
QList<QLineEdit *> frmConfigGrupoAreasQzt::campos() const
{
    return {edtGrpAreas01, edtGrpAreas02, edtGrpAreas03, edtGrpAreas04, edtGrpAreas05,
            edtGrpAreas06, edtGrpAreas07, edtGrpAreas08, edtGrpAreas09, edtGrpAreas10,
            edtGrpAreas11, edtGrpAreas12, edtGrpAreas13, edtGrpAreas14, edtGrpAreas15};
}

// Slots count from 1, so slot 3 reads index 2, "GrupoAreasQzt03". The range is not checked: the
// caller must pass 1 to nomesGrupos::QUANTIDADE. tr() finds the translation because the table was
// marked with this class's name as context.
QString frmConfigGrupoAreasQzt::nomePadrao(int slot) const
{
    return tr(NOMES_PADRAO[slot - 1]);
}

void frmConfigGrupoAreasQzt::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadConfigGrupoAreasQzt) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição de acesso"), tr("Permissão negada!"),
                              QMessageBox::Ok);
        return;
    }
    emit getConfigGrupoAreasQzt(this);
}

void frmConfigGrupoAreasQzt::getConfigGrupoAreasQztOk(uint16_t ticket, QStringList nomes)
{
    VELTO_LOG(SDebug::Metodos, "getConfigGrupoAreasQztOk()\n");
    const stComando pedido = m_conf->getComando(ticket);
    if (pedido.solicitante != this || pedido.nrComando != Comando::GetConfigGrupoAreasQzt)
        return;
    // A list of any other length is refused whole, since the names are matched by position and
    // nothing tells which slot is absent.
    m_nomesRecebidos = nomes.size() == nomesGrupos::QUANTIDADE;
    btnSalvar->setEnabled(m_nomesRecebidos);
    if (m_nomesRecebidos) {
        const QList<QLineEdit *> lista = campos();
        // The first two slots get these texts whatever the answer holds, and the remaining fixed
        // ones are cleared. The names received for the fixed slots are not shown; those after them
        // are copied by index.
        edtGrpAreas01->setText(tr("ÁREA DE RISCO"));
        edtGrpAreas02->setText(tr("CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"));
        for (int i = 2; i < nomesGrupos::FIXOS; ++i)
            lista.at(i)->clear();
        for (int i = nomesGrupos::FIXOS; i < nomesGrupos::QUANTIDADE; ++i)
            lista.at(i)->setText(nomes.at(i));
    } else {
        QMessageBox::information(this, windowTitle(),
                                 tr("Erro na recepção dos nomes dos grupos de áreas!"));
    }
    // The window opens after a bad answer too, with the fields as they were and saving disabled.
    QDialog::show();
}

void frmConfigGrupoAreasQzt::on_btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "on_btnSalvar_clicked()\n");
    if (!m_nomesRecebidos)
        return;
    const QList<QLineEdit *> lista = campos();
    // Index i is slot i + 1, so an empty field at index 6 becomes "GrupoAreasQzt07", or its
    // translation. This includes the fixed slots cleared on reception, so no slot is saved without
    // a name.
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i)->text().isEmpty())
            lista.at(i)->setText(nomePadrao(i + 1));
    emit insConfigGrupoAreasQzt(this, nomesGrupos::juntar(lista));
    // Closes the window right after the request is emitted; the result of the saving is not
    // awaited here.
    accept();
}

#include "moc_frmconfiggrupoareasqzt.cpp"
