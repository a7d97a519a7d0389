#include "jornada/frmcadgrupoedit.h"

#include "comum/sdebug.h"
#include "jornada/perguntasimnao.h"
#include "sessao/cliconf.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

const QString NOVO = QStringLiteral("novo");
const QString EDITAR = QStringLiteral("editar");
const QString EXCLUIR = QStringLiteral("excluir");

} // namespace

frmCadGrupoEdit::frmCadGrupoEdit(QWidget *parent, cliConf *conf, int idGrupo_, const QString &nome,
                                 const QString &modo)
    : QDialog(parent)
    , m_conf(conf)
    , tipo(modo)
    , idGrupo(idGrupo_)
    , nomeGrupo(nome)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    montarFormulario();
    m_ledGrupo->setFocus();
    if (tipo == EXCLUIR) {
        m_btnSalvar->setText(tr("Excluir"));
        m_btnSalvar->setIcon(QIcon(QStringLiteral(":/main/imagens/excluir.png")));
        m_ledGrupo->setEnabled(false);
    } else if (tipo == EDITAR) {
        m_btnSalvar->setText(tr("Editar"));
        m_btnSalvar->setIcon(QIcon(QStringLiteral(":/main/imagens/editar.png")));
        m_ledGrupo->setFocus();
    } else {
        tipo = NOVO;
    }
    // A name starts with a word character and holds only word characters and blanks.
    m_ledGrupo->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\w+[\\w\\s]*")), m_ledGrupo));
    m_ledGrupo->setText(nomeGrupo);
    connect(m_btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &frmCadGrupoEdit::salvarEditarGrupoMotorista, m_conf,
            &cliConf::salvarEditarGrupoMotorista);
    connect(this, &frmCadGrupoEdit::excluirGrupoMotorista, m_conf, &cliConf::excluirGrupoMotorista);
    connect(this, &frmCadGrupoEdit::getMotoristaGrupo, m_conf, &cliConf::getMotoristaGrupo);
    preencherClientes();
    if (tipo == EXCLUIR) {
        idCliente = clienteDoGrupo();
        emit getMotoristaGrupo(this, idGrupo, idCliente);
    }
    dataHora = QDateTime::currentDateTime();
    m_ledGrupo->setFocus();
    QMetaObject::connectSlotsByName(this);
}

void frmCadGrupoEdit::montarFormulario()
{
    resize(359, 135);
    setWindowTitle(tr("Cadastro de Grupo de Motoristas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_grupo_motorista.png")));
    auto *grade = new QGridLayout(this);
    m_lbCliente = new QLabel(tr("Cliente"), this);
    m_lbCliente->setObjectName(QStringLiteral("lbCliente"));
    m_cbClientes = new QComboBox(this);
    m_cbClientes->setObjectName(QStringLiteral("cbClientes"));
    auto *rotulo = new QLabel(tr("Grupo de Motoristas"), this);
    rotulo->setObjectName(QStringLiteral("label"));
    m_ledGrupo = new QLineEdit(this);
    m_ledGrupo->setObjectName(QStringLiteral("ledGrupo"));
    m_ledGrupo->setMaxLength(80);
    m_btnSalvar
        = new QPushButton(QIcon(QStringLiteral(":/main/imagens/salvar.png")), tr("Salvar"), this);
    m_btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    m_btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                    tr("Cancelar"), this);
    m_btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    grade->addWidget(m_lbCliente, 0, 0);
    grade->addWidget(m_cbClientes, 1, 0);
    grade->addWidget(rotulo, 2, 0);
    grade->addWidget(m_ledGrupo, 3, 0);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_btnSalvar);
    botoes->addWidget(m_btnCancelar);
    grade->addLayout(botoes, 4, 0);
    setTabOrder(m_ledGrupo, m_cbClientes);
    setTabOrder(m_cbClientes, m_btnSalvar);
    setTabOrder(m_btnSalvar, m_btnCancelar);
}

// Only a managing company creating a group chooses its client.
void frmCadGrupoEdit::preencherClientes()
{
    const QList<dadosCliente> clientes = m_conf->getClientes();
    if (m_conf->isLoginGerenciadora() && tipo == NOVO) {
        m_cbClientes->addItem(tr("Selecione..."));
    } else {
        m_lbCliente->hide();
        m_cbClientes->hide();
    }
    for (const dadosCliente &cliente : clientes)
        m_cbClientes->addItem(cliente.getNome(), cliente.getClioid());
    m_cbClientes->setCurrentIndex(m_cbClientes->count() > 0 ? 0 : -1);
}

// An existing group belongs to its own client, whoever comes first in the client box.
int32_t frmCadGrupoEdit::clienteDoGrupo() const
{
    if (tipo != NOVO)
        return int32_t(m_conf->getClienteGrupoMotorista(uint32_t(idGrupo)));
    return m_cbClientes->currentData().toInt();
}

bool frmCadGrupoEdit::validarCampos()
{
    if (m_cbClientes->currentIndex() == 0 && tipo == NOVO && m_conf->isLoginGerenciadora()) {
        QMessageBox::critical(nullptr, tr("Campo deve ser informado"),
                              tr("Cliente deve ser informado!"));
        m_cbClientes->setFocus();
        return false;
    }
    if (m_ledGrupo->text().isEmpty()) {
        QMessageBox::critical(nullptr, tr("Campo não pode ser em branco!"),
                              tr("Nome do Grupo de Motorista deve ser informado!"));
        m_ledGrupo->setFocus();
        return false;
    }
    return true;
}

void frmCadGrupoEdit::on_btnSalvar_clicked()
{
    if (!validarCampos())
        return;
    if (tipo == EXCLUIR) {
        if (perguntarSimNao(this, tr("Excluir Grupo de Motorista"),
                            tr("Tem certeza que deseja excluir o grupo de motorista?")))
            emit excluirGrupoMotorista(this, idCliente, idGrupo, dataHora);
    } else {
        idCliente = clienteDoGrupo();
        nomeGrupo = m_ledGrupo->text();
        emit salvarEditarGrupoMotorista(this, idCliente, tipo == NOVO ? 0 : idGrupo, nomeGrupo,
                                        dataHora);
    }
    accept();
}

#include "moc_frmcadgrupoedit.cpp"
