/*
 * Assigns a driving-time type to the macros shown in a list. Opening the window checks the
 * permission and asks for the sequences, the types and the macros; the answers fill the combo and
 * the list from the session store. The current row decides which type the combo shows. Saving
 * sends the combo's type once for each selected row, then asks for the macros again and returns to
 * the same row.
 */
#include "jornada/frmcadtipomacrokb70.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"

#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The server sends the type names in Portuguese; these are offered to the translators so
// that the combo shows them in the operator's language.
[[maybe_unused]] const char *const NOMES_TIPOS[] = {
    QT_TRANSLATE_NOOP("frmCadTipoMacroKb70", "Inicio de Viagem"),
    QT_TRANSLATE_NOOP("frmCadTipoMacroKb70", "Reinicio de Viagem"),
    QT_TRANSLATE_NOOP("frmCadTipoMacroKb70", "Descanso"),
    QT_TRANSLATE_NOOP("frmCadTipoMacroKb70", "Parada"),
    QT_TRANSLATE_NOOP("frmCadTipoMacroKb70", "Refeição"),
    QT_TRANSLATE_NOOP("frmCadTipoMacroKb70", "Espera"),
    QT_TRANSLATE_NOOP("frmCadTipoMacroKb70", "Repouso"),
    QT_TRANSLATE_NOOP("frmCadTipoMacroKb70", "Motorista Reserva"),
    QT_TRANSLATE_NOOP("frmCadTipoMacroKb70", "Fim de Viagem"),
};

} // namespace

frmCadTipoMacroKb70::frmCadTipoMacroKb70(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Every row one line high: a list at its largest is laid out without measuring each.
    lstwLista_2->setUniformItemSizes(true);
    setWindowTitle(tr("Tempo de Direção - Configuração de Macros"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_kb70.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

// True when this window made the request behind the ticket. The answer slots start with it, so
// that a request made elsewhere neither rebuilds the list nor raises a confirmation here.
bool frmCadTipoMacroKb70::doMeuPedido(uint16_t ticket) const
{
    return conf->getComando(ticket).solicitante == this;
}

void frmCadTipoMacroKb70::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Permissions are bits of one mask. Without this bit nothing is requested and the window stays
    // closed.
    if (!(conf->getPermVisualizacao() & PermVisualizacao::JanCadMacroKb70)) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    // The sequence names and the types normally reach the store before the macros.
    emit getSequenciaMacroKb70(this);
    emit getTiposTempoDirecao(this);
    emit getMacroKb70(this);
    QDialog::show();
}

void frmCadTipoMacroKb70::getTiposTempoDirecaoOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!doMeuPedido(ticket))
        return;
    comboBox->clear();
    // The value 0 makes this the entry found for a macro of type 0; saving with it selected sends
    // type 0.
    comboBox->addItem(tr("Selecione"), 0);
    // Each row holds the id, then the name. tr() returns the name itself when no translation
    // exists for it.
    for (const QStringList &tipo : conf->getTiposTempoDirecao())
        comboBox->addItem(tr(tipo.value(1).toUtf8().constData()), tipo.value(0).toInt());
}

void frmCadTipoMacroKb70::getMacroKb70Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!doMeuPedido(ticket))
        return;
    lstwLista_2->clear();
    // The sequences' names read in one statement: a look-up per macro read the store 50,000
    // times for a list at its cap.
    QHash<int32_t, QString> nomesSequencias;
    for (const dadosSequenciaMacroKb70 &s : conf->getSequenciaMacroKb70())
        nomesSequencias.insert(int32_t(s.getSqmoid()), s.getNome());
    for (const QStringList &macro : conf->getMacroKb70()) {
        QString texto = macro.value(1);
        // A missing field reads as 0, which means no sequence. With a sequence named "Rota", the
        // macro "Parada" is listed as "Parada (Rota)".
        const int32_t sequencia = macro.value(5).toInt();
        if (sequencia > 0)
            texto += QStringLiteral(" (%1)").arg(nomesSequencias.value(sequencia));
        linhaLista::acrescentar(lstwLista_2, texto, macro.value(0).toUInt());
    }
    // The row was noted by on_btnSalvar_clicked before the reload. An empty list, or one now too
    // short for that row, leaves no current item, hence the test below.
    lstwLista_2->setCurrentRow(linhaAtual);
    if (QListWidgetItem *atual = lstwLista_2->currentItem())
        setTipoItemAtual(atual);
}

void frmCadTipoMacroKb70::setTipoItemAtual(QListWidgetItem *item)
{
    const uint32_t macro = item->data(Qt::UserRole).toUInt();
    const int32_t tipo = conf->getTipoMacroKb70(int32_t(macro));
    // A type the combo lacks gives index -1: the combo goes blank and on_btnSalvar_clicked returns
    // without sending anything.
    comboBox->setCurrentIndex(comboBox->findData(tipo));
}

void frmCadTipoMacroKb70::on_lstwLista_2_currentItemChanged(QListWidgetItem *current,
                                                            QListWidgetItem *)
{
    // There is no current item when the list is cleared for a rebuild.
    if (current)
        setTipoItemAtual(current);
}

void frmCadTipoMacroKb70::on_btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (comboBox->currentIndex() < 0)
        return;
    const int tipo = comboBox->currentData().toInt();
    for (const QListWidgetItem *item : lstwLista_2->selectedItems())
        emit setTipoTempoDirecaoMacroKb70(this, item->data(Qt::UserRole).toInt(), tipo);
    // Noted before the reload, because getMacroKb70Ok clears the list and the current row with it.
    // Only this row is restored, not a selection of several.
    linhaAtual = lstwLista_2->currentRow();
    emit getMacroKb70(this);
}

void frmCadTipoMacroKb70::comandoAceito(uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Acknowledgements of other commands, and of changes requested elsewhere, show nothing.
    if (nrComando != Comando::SetTipoTempoDirecaoMacroKb70 || !doMeuPedido(nrTicket))
        return;
    QMessageBox::information(this, tr("Confirmação"), tr("Tipo salvo com sucesso!"),
                             QMessageBox::Ok);
}

void frmCadTipoMacroKb70::on_btnFechar_2_clicked()
{
    reject();
}

#include "moc_frmcadtipomacrokb70.cpp"
