/*
 * Lists the macros held in the session's cliConf and runs the editor on them. Signals carry only
 * ids, while the macro data passes through m_conf, so it must be stored there before a signal asks
 * for it to be sent. An edit goes from the chosen row to a detail request, whose answer opens the
 * editor; accepting it stores the macro and emits the save. The save's answer notes the id and
 * asks for the list again, which makes that macro current.
 */
#include "teclado/frmcadmacrokb70.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "dados/dadosmacrokb70.h"
#include "sessao/cliconf.h"
#include "teclado/frmmacrokb70.h"
#include "widgets/linhalista.h"
#include "widgets/perguntasimnao.h"

#include <QIcon>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

// A macro marked so ends the driver's session on the terminal once it is sent.
const QString MARCA_LOGOUT = QStringLiteral("[especial]L");

} // namespace

frmCadMacroKb70::frmCadMacroKb70(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // Also connects the slots by name, such as on_btnEditar_clicked to btnEditar; renaming either
    // side alone silently breaks the link.
    setupUi(this);
    // Every row one line high: a list at its largest is laid out without measuring each.
    lstwLista->setUniformItemSizes(true);
    setWindowTitle(tr("Cadastro de Macro KB70"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_kb70.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

// cliConf records who asked under each ticket; an answer to another window's request must leave
// this one untouched.
bool frmCadMacroKb70::meu(uint16_t ticket) const
{
    return m_conf->getComando(ticket).solicitante == this;
}

// Needs a current row, so callers check for one first. A result of 0 means a macro not yet saved.
uint32_t frmCadMacroKb70::idAtual() const
{
    return lstwLista->currentItem()->data(Qt::UserRole).toString().toUInt();
}

void frmCadMacroKb70::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadMacroKb70) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    // The window opens at once and the rows follow when the answer arrives.
    emit getMacroKb70(this);
    QDialog::show();
}

void frmCadMacroKb70::getMacroKb70Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meu(ticket))
        return;
    // Read and reset together, so a saved id steers one reload only. After saving macro 7 the next
    // list makes 7 current; later ones keep the operator's row. Both ids are taken before clear()
    // removes the current row.
    const uint32_t gravado = std::exchange(m_idGravado, 0);
    const uint32_t atual = gravado != 0 ? gravado : linhaLista::idAtual(lstwLista);
    lstwLista->clear();
    for (const QStringList &linha : m_conf->getMacroKb70()) {
        // Guards the at() calls below, the highest being column 5. There an empty text or "0"
        // lists the macro, while "12" leaves it out.
        if (linha.size() < 6)
            continue;
        // Macros of a macro sequence are kept by the sequence register, not here.
        if (!linha.at(5).isEmpty() && linha.at(5).toInt() != 0)
            continue;
        linhaLista::acrescentar(lstwLista, linha.at(1), linha.at(0));
    }
    linhaLista::tornarAtual(lstwLista, atual);
}

void frmCadMacroKb70::on_btnAdicionar_clicked()
{
    // A provisional row with id 0. It is made current so that currentRow() finds it again if the
    // editor is cancelled; takeItem hands over ownership, hence the delete.
    lstwLista->setCurrentItem(linhaLista::acrescentar(lstwLista, tr("*novo"), QStringLiteral("0")));
    if (!criarMacro(0))
        delete lstwLista->takeItem(lstwLista->currentRow());
}

void frmCadMacroKb70::on_btnEditar_clicked()
{
    if (!lstwLista->currentItem())
        return;
    const uint32_t id = idAtual();
    // A saved macro's detail is fetched before editing; a row with id 0 has none to fetch.
    if (id != 0)
        emit getDetalheMacroKb70(this, id);
    else
        criarMacro(0);
}

void frmCadMacroKb70::getDetalheMacroKb70Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meu(ticket))
        return;
    // The id comes from the request itself, so the editor opens the macro that was asked for even
    // if the selection has moved.
    criarMacro(m_conf->getComando(ticket).parametros.toUInt());
}

bool frmCadMacroKb70::criarMacro(uint32_t id)
{
    const dadosMacroKb70 macro = m_conf->getMacroKb70(id);
    frmMacroKb70 editor(this, m_conf, id, macro.getNome(), macro.getMacro());
    if (editor.exec() != QDialog::Accepted)
        return false;
    QString texto = editor.getMacro();
    if (editor.getLogout())
        texto += MARCA_LOGOUT;
    // The old fields are removed before gravar writes the new ones, and the signal comes last
    // because it passes on nothing but the id.
    m_conf->insMacroKb70(id, editor.getNome(), editor.conteudo(), texto, 0, 0, 0);
    // Only an accepted editor replaces the fields: a cancelled one keeps them as they were.
    m_conf->remMacroKb70Campos(id);
    editor.gravar(id);
    emit insMacroKb70(this, id);
    return true;
}

void frmCadMacroKb70::insMacroKb70Ok(uint16_t ticket, uint32_t id)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meu(ticket))
        return;
    // A new macro is known by the id the server gave it; an edited one keeps its own.
    m_idGravado = id;
    emit getMacroKb70(this);
}

void frmCadMacroKb70::on_btnExcluir_clicked()
{
    if (!lstwLista->currentItem())
        return;
    if (!perguntarSimNao(this, tr("Excluir macro"),
                         tr("Tem certeza que deseja excluir esta macro?")))
        return;
    const uint32_t id = idAtual();
    // The row stays until delMacroOk confirms the deletion.
    if (id != 0)
        emit delMacroKb70(this, id);
}

void frmCadMacroKb70::delMacroOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando comando = m_conf->getComando(ticket);
    if (comando.solicitante != this)
        return;
    const uint32_t id = comando.parametros.toUInt();
    // Searched by id because the current row may have changed since the request. The loop ends at
    // the removal, which shifts the later indexes.
    for (int i = 0; i < lstwLista->count(); ++i) {
        if (lstwLista->item(i)->data(Qt::UserRole).toString().toUInt() == id) {
            delete lstwLista->takeItem(i);
            return;
        }
    }
}

#include "moc_frmcadmacrokb70.cpp"
