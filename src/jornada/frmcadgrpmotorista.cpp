#include "jornada/frmcadgrpmotorista.h"

#include "comum/sdebug.h"
#include "jornada/frmcadgrupoedit.h"
#include "sessao/cliconf.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

frmCadGrpMotorista::frmCadGrpMotorista(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    resize(541, 324);
    setWindowTitle(tr("Cadastro de Grupo de Motoristas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_grupo_motorista.png")));
    auto *grade = new QGridLayout(this);
    auto *rotulo = new QLabel(tr("Grupo de Motoristas"), this);
    rotulo->setObjectName(QStringLiteral("label"));
    m_lstwGrupos = new QListWidget(this);
    m_lstwGrupos->setObjectName(QStringLiteral("lstwGrupos"));
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(m_lstwGrupos, 1, 0, 5, 1);
    const struct
    {
        const char *nome;
        QString texto;
        const char *icone;
    } botoes[] = {{"btnAdicionar", tr("Adicionar"), ":/main/imagens/adicionar.png"},
                  {"btnEditar", tr("Editar"), ":/main/imagens/editar.png"},
                  {"btnExcluir", tr("Excluir"), ":/main/imagens/excluir.png"},
                  {"btnFechar", tr("Fechar"), ":/main/imagens/fechar.png"}};
    int linha = 1;
    for (const auto &b : botoes) {
        auto *botao = new QPushButton(QIcon(QString::fromLatin1(b.icone)), b.texto, this);
        botao->setObjectName(QString::fromLatin1(b.nome));
        grade->addWidget(botao, linha++, 1);
        if (qstrcmp(b.nome, "btnFechar") == 0)
            connect(botao, &QPushButton::clicked, this, &QDialog::reject);
    }
    grade->setRowStretch(linha, 1);
    QMetaObject::connectSlotsByName(this);
}

void frmCadGrpMotorista::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_lstwGrupos->clear();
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
    m_lstwGrupos->clear();
    for (int i = 1; i < lstGrupos.size(); ++i) {
        auto *item = new QListWidgetItem(lstGrupos.at(i).value(1), m_lstwGrupos);
        item->setData(Qt::UserRole, lstGrupos.at(i).value(0));
    }
}

void frmCadGrpMotorista::atualizarLista()
{
    m_lstwGrupos->clear();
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
    if (m_lstwGrupos->currentRow() < 0) {
        QMessageBox::critical(nullptr, tr("Grupo não selecionado"),
                              tr("Grupo deve ser informado para edição!"));
        return;
    }
    editExcGrupo(QStringLiteral("editar"));
}

void frmCadGrpMotorista::on_btnExcluir_clicked()
{
    if (m_lstwGrupos->currentRow() < 0) {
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
    const QListWidgetItem *item = m_lstwGrupos->currentItem();
    if (!item)
        return;
    idGrupo = item->data(Qt::UserRole).toUInt();
    nomeGrupo = item->text();
    executarEditor(idGrupo, nomeGrupo, tipo);
}

#include "moc_frmcadgrpmotorista.cpp"
