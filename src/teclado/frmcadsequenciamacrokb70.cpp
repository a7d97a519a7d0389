/*
 * Shows the macro sequences, the description and vehicles of the chosen one, and sends uploads,
 * deletions and loading to or from vehicles. recarregar remembers the current id, empties the form
 * and asks for the list; the answer fills it, restores the row and opens the window. A change of
 * row asks for that sequence's detail, whose vehicle ids are matched against m_veiculos, taken by
 * limpar. Answers are accepted only when their ticket names this window as the requester.
 */
#include "teclado/frmcadsequenciamacrokb70.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "teclado/frmselecionarveiculos.h"
#include "teclado/frmuploadsequenciamacrokb70.h"
#include "widgets/linhalista.h"
#include "widgets/perguntasimnao.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>

namespace {

// The server's text for a sequence saved without a description.
const char *const SEM_DESCRICAO = QT_TRANSLATE_NOOP("frmCadSequenciaMacroKb70", "(Sem Descrição)");
// The picker offers the KB70 and TraKON terminals.
constexpr int FILTRO_MODELOS_KB70 = 1;

} // namespace

frmCadSequenciaMacroKb70::frmCadSequenciaMacroKb70(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // Connects the on_ slots by widget and signal name, so those names must stay in step with the
    // form.
    setupUi(this);
    // Every row one line high: a list at its largest is laid out without measuring each.
    lstwSequenciaMacroKb70->setUniformItemSizes(true);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // One picker serves the dialog for its whole life, as its child. It only reports the wish to
    // load or unload; the slots here add the sequence and emit the request.
    m_seletor = new frmSelecionarVeiculos(this, conf, tr("sequência de macro"), FILTRO_MODELOS_KB70,
                                          0, 0);
    connect(m_seletor, &frmSelecionarVeiculos::embarcar, this, &frmCadSequenciaMacroKb70::embarcar);
    connect(m_seletor, &frmSelecionarVeiculos::desembarcar, this,
            &frmCadSequenciaMacroKb70::desembarcar);
    // Covers every way of ending the dialog, accepted or rejected.
    connect(this, &QDialog::finished, this, &frmCadSequenciaMacroKb70::janela_finished);
}

bool frmCadSequenciaMacroKb70::meu(uint16_t ticket) const
{
    return m_conf->getComando(ticket).solicitante == this;
}

// Gives 0 when no row is current, so it can be called without a check.
uint32_t frmCadSequenciaMacroKb70::idAtual() const
{
    const QListWidgetItem *item = lstwSequenciaMacroKb70->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

// Does not open the window itself: getSequenciaMacroKb70Ok does so once the list has arrived. The
// rights are read again at each call, so the buttons follow the present session.
void frmCadSequenciaMacroKb70::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const uint64_t permissoes = m_conf->getPermVisualizacao();
    if ((permissoes & PermVisualizacao::JanCadSequenciaMacroKb70) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    btnSelecionarVeiculos->setVisible(!m_conf->getLoginAdministrador());
    btnAdicionar->setEnabled((permissoes & PermVisualizacao::JanCadAddSequenciaMacroKb70) != 0);
    btnExcluir->setEnabled((permissoes & PermVisualizacao::JanCadRemSequenciaMacroKb70) != 0);
    recarregar();
}

// Emptying and asking are apart: a session that ends asks the server nothing.
void frmCadSequenciaMacroKb70::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Later detail answers are matched against the vehicles read at the end of this method, so a
    // vehicle added to the session afterwards appears only after another limpar.
    lstwSequenciaMacroKb70->clear();
    lstwVeiculos->clear();
    tedtDescricao->clear();
    // Only what the rows show: the whole records of a fleet at its largest took most of a second.
    m_veiculos
        = m_conf->getEntradasVeiculos(modelosKb70()) + m_conf->getEntradasVeiculos(modelosTrakon());
}

void frmCadSequenciaMacroKb70::recarregar()
{
    // Must come before limpar, which removes the current row along with the list.
    m_idAtual = linhaLista::idAtual(lstwSequenciaMacroKb70);
    limpar();
    emit getSequenciaMacroKb70(this);
}

// Adds rows without clearing, relying on recarregar having emptied the list when it asked.
void frmCadSequenciaMacroKb70::getSequenciaMacroKb70Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meu(ticket))
        return;
    for (const dadosSequenciaMacroKb70 &s : m_conf->getSequenciaMacroKb70())
        linhaLista::acrescentar(lstwSequenciaMacroKb70, s.getNome(), s.getSqmoid());
    // The filter still typed hides what it hid before the reload.
    on_edtFiltro_textChanged(edtFiltro->text());
    // When this changes the current row, the change slot runs and asks for the sequence's detail,
    // so no separate request is needed here.
    linhaLista::tornarAtual(lstwSequenciaMacroKb70, m_idAtual);
    QDialog::show();
}

void frmCadSequenciaMacroKb70::on_lstwSequenciaMacroKb70_currentItemChanged(QListWidgetItem *atual,
                                                                            QListWidgetItem *)
{
    // The row is null when the list loses its current one, as when limpar empties it; there is no
    // detail to ask for then.
    if (!atual)
        return;
    // Emptied at once, so the previous sequence's vehicles do not stand beside the new row while
    // the answer is awaited.
    lstwVeiculos->clear();
    emit getDetalheSequenciaMacroKb70(this, atual->data(Qt::UserRole).toUInt());
}

// A detail that comes after the operator moved on belongs to a row no longer chosen: the
// answer to the current row is on its way, so this one is dropped.
void frmCadSequenciaMacroKb70::getDetalheSequenciaMacroKb70Ok(uint16_t ticket, uint32_t id,
                                                              QString descricao,
                                                              QList<uint32_t> veiculos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meu(ticket) || !lstwSequenciaMacroKb70->currentItem() || idAtual() != id)
        return;
    tedtDescricao->setPlainText(descricao == QLatin1String(SEM_DESCRICAO) ? tr(SEM_DESCRICAO)
                                                                          : descricao);
    // Needed again although the row change cleared it. Going from A to B and back to A leaves two
    // answers for A, both passing the id check; without this the vehicles would be listed twice.
    lstwVeiculos->clear();
    // Looked up in a set: a search of the answer's list per vehicle grows with both lists.
    const QSet<uint32_t> embarcados(veiculos.cbegin(), veiculos.cend());
    // Walking the session's vehicles keeps their order and drops ids it does not know: an answer
    // of 3, 8 and 9 gives two rows if only 8 and 9 are in the session.
    for (const stEntradaVeiculo &v : qAsConst(m_veiculos)) {
        if (embarcados.contains(v.veioid))
            linhaLista::acrescentar(lstwVeiculos, v.placa, v.veioid);
    }
}

// Rows are hidden, not removed, so their ids and the current row survive. An empty filter is
// contained in every name and shows them all.
void frmCadSequenciaMacroKb70::on_edtFiltro_textChanged(const QString &texto)
{
    for (int i = 0; i < lstwSequenciaMacroKb70->count(); ++i) {
        QListWidgetItem *item = lstwSequenciaMacroKb70->item(i);
        item->setHidden(!item->text().contains(texto, Qt::CaseInsensitive));
    }
}

void frmCadSequenciaMacroKb70::janela_finished(int)
{
    // Clearing a typed filter fires its change slot, which shows the hidden rows again for the
    // next opening.
    edtFiltro->clear();
}

void frmCadSequenciaMacroKb70::on_btnAdicionar_clicked()
{
    // Lives only for this call, and its connection ends with it. The server's answer does not
    // depend on it, because the request is emitted again in this window's name.
    frmUploadSequenciaMacroKb70 upload(this, m_conf);
    connect(&upload, &frmUploadSequenciaMacroKb70::uploadSequenciaMacroKb70, this,
            &frmCadSequenciaMacroKb70::uploadSequenciaMacroKb702);
    if (upload.exec() == QDialog::Accepted)
        upload.close();
}

void frmCadSequenciaMacroKb70::uploadSequenciaMacroKb702(QList<uint32_t> veiculos,
                                                         QByteArray conteudo)
{
    // Names this window as the requester, without which meu would turn the answer away.
    emit uploadSequenciaMacroKb70(this, veiculos, conteudo);
}

void frmCadSequenciaMacroKb70::uploadSequenciaMacroKb70Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meu(ticket))
        return;
    // Asked for before the message box, which holds this method until it is closed; the new list
    // can arrive meanwhile.
    recarregar();
    QMessageBox::information(this, windowTitle(), tr("Sequência de macro enviada com sucesso!"));
}

void frmCadSequenciaMacroKb70::on_btnExcluir_clicked()
{
    if (!lstwSequenciaMacroKb70->currentItem()) {
        QMessageBox::critical(this, tr("Erro"), tr("Selecione uma sequência de macro."));
        return;
    }
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Tem certeza que deseja excluir esta Sequência de macro?")))
        return;
    // Read before the row is taken out, since another row may become current afterwards. The row
    // goes without waiting for an answer.
    const uint32_t id = idAtual();
    delete lstwSequenciaMacroKb70->takeItem(lstwSequenciaMacroKb70->currentRow());
    emit excluirSequenciaMacroKb70(this, id);
}

void frmCadSequenciaMacroKb70::on_btnSelecionarVeiculos_clicked()
{
    if (!lstwSequenciaMacroKb70->currentItem()) {
        QMessageBox::information(nullptr, tr("Alerta"),
                                 tr("Deve ser selecionado um sequenciamento!"));
        return;
    }
    // The sequence is not handed over here: embarcar reads the current row when the picker reports
    // back.
    m_seletor->show();
}

void frmCadSequenciaMacroKb70::embarcar()
{
    // Checked again because the list may have been reloaded or changed while the picker was open.
    if (!lstwSequenciaMacroKb70->currentItem())
        return;
    emit embarcarSequenciaMacroKb70(this, idAtual(), m_seletor->getVeiculosSelecionados());
}

void frmCadSequenciaMacroKb70::desembarcar()
{
    // Carries vehicles only, with no sequence id, so no current row is required.
    emit desembarcarSequenciaMacroKb70(this, m_seletor->getVeiculosSelecionados());
}

void frmCadSequenciaMacroKb70::embarcarSequenciaMacroKb70Ok(uint16_t ticket)
{
    embarqueRespondido(ticket, tr("Sequência de macro embarcada com sucesso!"));
}

void frmCadSequenciaMacroKb70::desembarcarSequenciaMacroKb70Ok(uint16_t ticket)
{
    embarqueRespondido(ticket, tr("Sequência de macro desembarcada com sucesso!"));
}

// Common end of loading and unloading, which differ only in the text shown.
void frmCadSequenciaMacroKb70::embarqueRespondido(uint16_t ticket, const QString &texto)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meu(ticket))
        return;
    QMessageBox::information(nullptr, tr("Mensagem"), texto);
    // Runs after the operator closes the message, so the picker's buttons come back only then.
    m_seletor->habilitarBotoes(true);
}

#include "moc_frmcadsequenciamacrokb70.cpp"
