/*
 * Runs the modal form that creates, renames or deletes one driver group, steered throughout by the
 * mode string given to the constructor. The constructor settles the mode first, because filling
 * the client box and finding the group's client depend on it. Saving checks the fields, emits one
 * request to the session and closes without waiting for the answer; frmCadGrpMotorista asks for
 * its list again once the form returns.
 */
#include "jornada/frmcadgrupoedit.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "widgets/perguntasimnao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// frmCadGrpMotorista passes these same words as literals, so a change here must be made there too.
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
    setupUi(this);
    ledGrupo->setFocus();
    if (tipo == EXCLUIR) {
        btnSalvar->setText(tr("Excluir"));
        btnSalvar->setIcon(QIcon(QStringLiteral(":/main/imagens/excluir.png")));
        ledGrupo->setEnabled(false);
    } else if (tipo == EDITAR) {
        btnSalvar->setText(tr("Editar"));
        btnSalvar->setIcon(QIcon(QStringLiteral(":/main/imagens/editar.png")));
        ledGrupo->setFocus();
    } else {
        // Any other word, even an empty one, counts as a new group, so later tests need only
        // compare with NOVO.
        tipo = NOVO;
    }
    // A name starts with a word character and holds only word characters and blanks.
    ledGrupo->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\w+[\\w\\s]*")), ledGrupo));
    // Qt applies the validator to typing, not to setText, so an existing name is shown whole
    // whatever characters it has.
    ledGrupo->setText(nomeGrupo);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The connections come before the emit further down, which would otherwise reach nobody.
    connect(this, &frmCadGrupoEdit::salvarEditarGrupoMotorista, m_conf,
            &cliConf::salvarEditarGrupoMotorista);
    connect(this, &frmCadGrupoEdit::excluirGrupoMotorista, m_conf, &cliConf::excluirGrupoMotorista);
    connect(this, &frmCadGrupoEdit::getMotoristaGrupo, m_conf, &cliConf::getMotoristaGrupo);
    preencherClientes();
    // Deletion needs its client now: the save slot resolves idCliente only when it adds or
    // renames.
    if (tipo == EXCLUIR) {
        idCliente = clienteDoGrupo();
        emit getMotoristaGrupo(this, idGrupo, idCliente);
    }
    // Taken once as the form opens; the request sends this time, not that of the click.
    dataHora = relogioDoServidor();
    ledGrupo->setFocus();
}

// The server keeps its change stamps in its own zone: the session's clock moved into it.
QDateTime frmCadGrupoEdit::relogioDoServidor() const
{
    // One format serves to write, convert and parse back; text that did not match it would give an
    // invalid QDateTime.
    const QString formato = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    return QDateTime::fromString(
        m_conf->converterDataHoraParaServidor(relogioDaSessao(*m_conf).toString(formato), formato),
        formato);
}

// Only a managing company creating a group chooses its client.
void frmCadGrupoEdit::preencherClientes()
{
    const QList<dadosCliente> clientes = m_conf->getClientes();
    // The prompt takes index 0 and carries no client id. In the other cases index 0 is the first
    // real client, which a new group takes silently.
    if (m_conf->isLoginGerenciadora() && tipo == NOVO) {
        cbClientes->addItem(tr("Selecione..."));
    } else {
        lbCliente->hide();
        cbClientes->hide();
    }
    for (const dadosCliente &cliente : clientes)
        cbClientes->addItem(cliente.getNome(), cliente.getClioid());
    cbClientes->setCurrentIndex(cbClientes->count() > 0 ? 0 : -1);
}

// An existing group belongs to its own client, whoever comes first in the client box.
int32_t frmCadGrupoEdit::clienteDoGrupo() const
{
    if (tipo != NOVO)
        return int32_t(m_conf->getClienteGrupoMotorista(uint32_t(idGrupo)));
    return cbClientes->currentData().toInt();
}

bool frmCadGrupoEdit::validarCampos()
{
    // Index 0 means "nothing chosen" only under the conditions in which preencherClientes added
    // the prompt.
    if (cbClientes->currentIndex() == 0 && tipo == NOVO && m_conf->isLoginGerenciadora()) {
        QMessageBox::critical(nullptr, tr("Campo deve ser informado"),
                              tr("Cliente deve ser informado!"));
        cbClientes->setFocus();
        return false;
    }
    if (ledGrupo->text().isEmpty()) {
        QMessageBox::critical(nullptr, tr("Campo não pode ser em branco!"),
                              tr("Nome do Grupo de Motorista deve ser informado!"));
        ledGrupo->setFocus();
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
        nomeGrupo = ledGrupo->text();
        // A new group goes out with id 0, an edited one with its own, say 57.
        emit salvarEditarGrupoMotorista(this, idCliente, tipo == NOVO ? 0 : idGrupo, nomeGrupo,
                                        dataHora);
    }
    accept();
}

#include "moc_frmcadgrupoedit.cpp"
