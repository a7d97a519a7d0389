#include "areas/frmcadareaqzt.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "pontos/cadastrolista.h"
#include "sessao/cliconf.h"
#include "widgets/lugarlista.h"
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
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

frmCadAreaQzt::~frmCadAreaQzt()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
}

void frmCadAreaQzt::limpar()
{
    lstwAreaQzt->clear();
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
    setEnabled(false);
    QDialog::show();
}

void frmCadAreaQzt::getAreasQztOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    const LugarLista lugar(lstwAreaQzt);
    limpar();
    const QList<dadosAreaQzt> areas = m_conf->getAreasQzt();
    for (const dadosAreaQzt &a : areas) {
        auto *item = new QListWidgetItem(a.getLogin() + QStringLiteral(": ") + a.getNome());
        item->setData(Qt::UserRole, QVariant::fromValue<uint32_t>(a.getAreqztoid()));
        lstwAreaQzt->addItem(item);
    }
    lugar.restaurar(lstwAreaQzt, [this] { on_edtFiltro_textChanged(edtFiltro->text()); });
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
    on_btnRemover_clicked();
    const QList<QListWidgetItem *> selecionados = lstwAreaQzt->selectedItems();
    for (QListWidgetItem *item : selecionados) {
        emit excluirAreaQzt(this, item->data(Qt::UserRole).toUInt());
        delete item;
    }
}

#include "moc_frmcadareaqzt.cpp"
