/*
 * Runs the area list as a chain of requests and answers: show() checks the permission, asks for
 * the areas and opens the window disabled, and getAreasQztOk() fills the list and enables it. Rows
 * carry the area id, and the button handlers turn the selected rows into ids and emit them as
 * signals, so drawing, hiding and deleting are left to the receivers. The list may still be
 * filling while the window is in use, since m_carga adds its rows over later turns of the event
 * loop.
 */
#include "areas/frmcadareaqzt.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "pontos/cadastrolista.h"
#include "pontos/cargalistacadastro.h"
#include "sessao/cliconf.h"
#include "widgets/perguntasimnao.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

frmCadAreaQzt::frmCadAreaQzt(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Every row one line high: a list at its largest is laid out without measuring each.
    lstwAreaQzt->setUniformItemSizes(true);
    m_carga = new CargaListaCadastro(lstwAreaQzt, edtFiltro, this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

frmCadAreaQzt::~frmCadAreaQzt()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
}

void frmCadAreaQzt::limpar()
{
    m_carga->limpar();
}

void frmCadAreaQzt::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadAreaQzt) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição de acesso"), tr("Permissão negada!"),
                              QMessageBox::Ok);
        return;
    }
    // The local table is replaced by the answer itself: a refused or lost request leaves the
    // areas that every other window shows.
    emit getAreasQzt(this);
    // The answer has to arrive after this call returns. getAreasQztOk() enables the window, and an
    // answer delivered during the emit above would be undone by this line.
    setEnabled(false);
    QDialog::show();
}

// An answer whose ticket names another requester is ignored, so this list changes only for a
// request made by this window.
void frmCadAreaQzt::getAreasQztOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    // Over turns of the event loop, from a read of the id, name and login alone: one answer
    // lists up to 50,000 areas.
    m_carga->carregar<stEntradaLista>([this] { return m_conf->getEntradasLoginAreasQzt(); },
                                      [](const stEntradaLista &a) {
                                          return CargaListaCadastro::Linha{
                                              a.descricao + QStringLiteral(": ") + a.nome,
                                              QVariant::fromValue<uint32_t>(a.id)};
                                      });
    // Enabled once the load is started, not once it is complete, so a handler that needs all the
    // rows must finish the load first, as on_btnSelecTodos_clicked() does.
    setEnabled(true);
}

void frmCadAreaQzt::on_edtFiltro_textChanged(QString texto)
{
    cadastroLista::filtrar(lstwAreaQzt, texto);
}

void frmCadAreaQzt::on_dlgCadAreaQzt_finished(int)
{
    edtFiltro->clear();
}

void frmCadAreaQzt::on_btnSelecTodos_clicked()
{
    // Every area, those still to come included.
    m_carga->concluir();
    cadastroLista::selecionarTodos(lstwAreaQzt);
}

void frmCadAreaQzt::on_btnAdicionar_clicked()
{
    emit adicionarAreaQzt();
}

void frmCadAreaQzt::on_btnExibir_clicked()
{
    const QList<uint32_t> ids = cadastroLista::idsSelecionados(lstwAreaQzt);
    if (ids.isEmpty()) {
        QMessageBox::critical(nullptr, tr("Exibir Área QZT"),
                              tr("Uma Área QZT deve ser selecionada!"), QMessageBox::Ok);
        return;
    }
    // Hidden before the signal goes out, so the window is already off the screen when receivers
    // act on the ids. on_btnRemover_clicked() leaves it open.
    hide();
    emit exibirAreaQzt(ids);
}

void frmCadAreaQzt::on_btnRemover_clicked()
{
    const QList<uint32_t> ids = cadastroLista::idsSelecionados(lstwAreaQzt);
    if (ids.isEmpty()) {
        QMessageBox::critical(nullptr, tr("Remover área QZT"),
                              tr("Uma área QZT deve ser selecionada!"), QMessageBox::Ok);
        return;
    }
    emit removerAreaQzt(ids);
}

void frmCadAreaQzt::on_btnEditar_clicked()
{
    const QList<uint32_t> ids = cadastroLista::idsSelecionados(lstwAreaQzt);
    if (ids.isEmpty()) {
        QMessageBox::critical(this, tr("Editar"), tr("Selecione uma área QZT para editar!"),
                              QMessageBox::Ok);
        return;
    }
    if (ids.size() > 1) {
        QMessageBox::critical(this, tr("Editar"), tr("Selecione somente uma área QZT para editar!"),
                              QMessageBox::Ok);
        return;
    }
    // The signal takes a non-const reference, so it needs a named local object. That object dies
    // when this slot ends: a receiver that keeps the area must copy it.
    dadosAreaQzt area = m_conf->getAreaQzt(ids.first());
    emit editarAreaQzt(area);
}

void frmCadAreaQzt::on_btnExcluir_clicked()
{
    if (!lstwAreaQzt->currentItem())
        return;
    // No answer, and nothing more here, when the session ended under the question.
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Tem certeza que deseja excluir esta(s) Área(s) QZT?")))
        return;
    // Goes first because it reads the ids from the selected rows, which the loop below destroys.
    on_btnRemover_clicked();
    // The list of pointers is a copy, so deleting an item, which also takes its row out of the
    // widget, does not disturb the loop. The id is read before the item is deleted.
    const QList<QListWidgetItem *> selecionados = lstwAreaQzt->selectedItems();
    for (QListWidgetItem *item : selecionados) {
        emit excluirAreaQzt(this, item->data(Qt::UserRole).toUInt());
        delete item;
    }
}

#include "moc_frmcadareaqzt.cpp"
