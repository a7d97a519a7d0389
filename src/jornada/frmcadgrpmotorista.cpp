#include "jornada/frmcadgrpmotorista.h"

#include "comum/sdebug.h"
#include "jornada/frmcadgrupoedit.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"

#include <QListWidget>
#include <QMessageBox>

frmCadGrpMotorista::frmCadGrpMotorista(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    lstwGrupos->setUniformItemSizes(true);
}

void frmCadGrpMotorista::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    lstwGrupos->clear();
    emit getGrupoMotoristas(this);
    QDialog::show();
}

// Every list answer refills the store, whoever asked: the window shows the store again.
void frmCadGrpMotorista::getListaGrpMotoristas(uint16_t, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    getListaGrpMotoristas(m_conf->getGrupoMotorista(), 0);
}

// The first row names the columns.
void frmCadGrpMotorista::getListaGrpMotoristas(QList<QStringList> lstGrupos, uint16_t)
{
    lstwGrupos->clear();
    for (int i = 1; i < lstGrupos.size(); ++i)
        linhaLista::acrescentar(lstwGrupos, lstGrupos.at(i).value(1), lstGrupos.at(i).value(0));
}

void frmCadGrpMotorista::atualizarLista()
{
    lstwGrupos->clear();
    emit getGrupoMotoristas(this);
}

void frmCadGrpMotorista::executarEditor(uint32_t grupo, const QString &nome, const QString &tipo)
{
    frmCadGrupoEdit editor(this, m_conf, int32_t(grupo), nome, tipo);
    editor.exec();
    atualizarLista();
}

void frmCadGrpMotorista::on_btnAdicionar_clicked()
{
    executarEditor(0, QString(), QStringLiteral("novo"));
}

void frmCadGrpMotorista::on_btnEditar_clicked()
{
    if (lstwGrupos->currentRow() < 0) {
        QMessageBox::critical(nullptr, tr("Grupo não selecionado"),
                              tr("Grupo deve ser informado para edição!"));
        return;
    }
    editExcGrupo(QStringLiteral("editar"));
}

void frmCadGrpMotorista::on_btnExcluir_clicked()
{
    if (lstwGrupos->currentRow() < 0) {
        QMessageBox::critical(nullptr, tr("Grupo não selecionado"),
                              tr("Grupo deve ser informado para Exclusão!"));
        return;
    }
    editExcGrupo(QStringLiteral("excluir"));
}

// The group's name goes to the editor whole: cutting it at a "-" would rename the group on
// the next save.
void frmCadGrpMotorista::editExcGrupo(const QString &tipo)
{
    const QListWidgetItem *item = lstwGrupos->currentItem();
    if (!item)
        return;
    idGrupo = item->data(Qt::UserRole).toUInt();
    nomeGrupo = item->text();
    executarEditor(idGrupo, nomeGrupo, tipo);
}

#include "moc_frmcadgrpmotorista.cpp"
