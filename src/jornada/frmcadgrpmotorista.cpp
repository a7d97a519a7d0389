#include "jornada/frmcadgrpmotorista.h"

#include "comum/cargaemturnos.h"
#include "comum/sdebug.h"
#include "jornada/frmcadgrupoedit.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"

#include <QListWidget>
#include <QMessageBox>

#include <memory>

frmCadGrpMotorista::frmCadGrpMotorista(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_carga(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    lstwGrupos->setUniformItemSizes(true);
}

void frmCadGrpMotorista::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    limparLista();
    emit getGrupoMotoristas(this);
    QDialog::show();
}

// Every list answer refills the store, whoever asked: the window shows the store again.
void frmCadGrpMotorista::getListaGrpMotoristas(uint16_t, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    carregar([this] { return m_conf->getEntradasGruposMotorista(); });
}

// The first row names the columns.
void frmCadGrpMotorista::getListaGrpMotoristas(QList<QStringList> lstGrupos, uint16_t)
{
    carregar([lstGrupos] {
        QVector<stEntradaLista> grupos;
        grupos.reserve(lstGrupos.size());
        for (int i = 1; i < lstGrupos.size(); ++i)
            grupos.append({lstGrupos.at(i).value(0).toUInt(), lstGrupos.at(i).value(1), {}});
        return grupos;
    });
}

// The groups read in a turn of their own and laid in over the next ones: read and listed in
// one turn, 50,000 groups held the loop 47-77 ms.
void frmCadGrpMotorista::carregar(std::function<QVector<stEntradaLista>()> ler)
{
    limparLista();
    auto grupos = std::make_shared<QVector<stEntradaLista>>();
    m_carga->iniciar({CargaEmTurnos::deUmaVez([grupos, ler] { *grupos = ler(); }),
                      CargaEmTurnos::porItens([grupos] { return grupos->size(); },
                                              [this, grupos](int i) {
                                                  const stEntradaLista &grupo = grupos->at(i);
                                                  linhaLista::acrescentar(lstwGrupos, grupo.nome,
                                                                          grupo.id);
                                              })});
}

// The rows before go over later turns. No group is current until the operator picks one,
// whenever the window takes the focus: "Editar" and "Excluir" act on the current group.
void frmCadGrpMotorista::limparLista()
{
    m_carga->cancelar();
    linhaLista::esvaziar(lstwGrupos, *m_carga);
    linhaLista::semAtual(lstwGrupos);
}

void frmCadGrpMotorista::atualizarLista()
{
    limparLista();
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
