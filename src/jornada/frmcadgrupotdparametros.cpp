/*
 * Lists the driving-time rules of a customer login and lets the operator add, edit, delete or
 * activate one. Opening the window requests the list behind a loading splash; the answer replaces
 * m_regras and rebuilds the table, whose row numbers serve as indexes into that list. Changes are
 * made on a copy of a rule and emitted as requests, and a confirmation of this window's own
 * request fetches the list again.
 */
#include "jornada/frmcadgrupotdparametros.h"

#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "jornada/frmcadtdparametros.h"
#include "sessao/cliconf.h"
#include "widgets/perguntasimnao.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplashScreen>
#include <QTableWidget>

frmCadGrupoTDParametros::frmCadGrupoTDParametros(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_carregando(new QSplashScreen(QPixmap(QStringLiteral(":main/imagens/loading.png")),
                                     Qt::WindowStaysOnTopHint))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    twRegras->setColumnWidth(0, 400);
    lndRegraAtiva->setEnabled(false);
    setWindowTitle(tr("Tempo de Direção - Regras"));
    connect(m_conf, &cliConf::closeLoadScreen, this, &frmCadGrupoTDParametros::closeLoadScreen);
}

// The splash was created without a parent, so Qt would not delete it along with the window.
frmCadGrupoTDParametros::~frmCadGrupoTDParametros()
{
    m_carregando->close();
    delete m_carregando;
}

// A managing company has no rules of its own: the window does not open for it.
void frmCadGrupoTDParametros::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_conf->isLoginGerenciadora()) {
        QMessageBox::critical(this, tr("Acesso Negado"),
                              tr("Opção válida somente para usuários do tipo 'Cliente'."));
        return;
    }
    exibirCarregando();
    // Both stay off until a list answer or closeLoadScreen reaches atualizarBotoes, so no action
    // runs on the rows of an earlier opening.
    btnEditar->setEnabled(false);
    btnExcluir->setEnabled(false);
    emit getRegrasTempoDirecao(this);
    QDialog::show();
}

void frmCadGrupoTDParametros::exibirCarregando()
{
    m_carregando->show();
}

// Every list answer is this window's: no other window asks for this list.
void frmCadGrupoTDParametros::getRegrasTempoDirecaoOk(uint16_t,
                                                      const QList<stTempoDirecaoRegra> &regras)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_regras = regras;
    preencherTabela();
    m_carregando->close();
}

// Row i must show m_regras.at(i): the slots turn the current row straight into an index, so
// sorting the grid alone would make them act on another rule.
void frmCadGrupoTDParametros::preencherTabela()
{
    lndRegraAtiva->clear();
    // clear() drops the header text as well, which is why it is set again below.
    twRegras->clear();
    twRegras->setRowCount(0);
    twRegras->setColumnCount(1);
    twRegras->setHorizontalHeaderLabels({tr("Regras")});
    twRegras->setColumnWidth(0, 400);
    m_nomes.clear();
    for (int i = 0; i < m_regras.size(); ++i) {
        const stTempoDirecaoRegra &regra = m_regras.at(i);
        auto *item = new QTableWidgetItem(regra.nome);
        item->setData(Qt::UserRole, regra.nome);
        twRegras->insertRow(i);
        twRegras->setItem(i, 0, item);
        if (regra.ativa != 0) {
            lndRegraAtiva->setText(regra.nome);
            // Selecting from code does not raise itemPressed, so marking the active rule asks the
            // operator nothing.
            twRegras->setCurrentCell(i, 0);
        }
        m_nomes.append(regra.nome);
    }
    atualizarBotoes();
}

// The first two rules are the service's own: they can be consulted but not removed.
void frmCadGrupoTDParametros::atualizarBotoes()
{
    // With no current row (-1) both buttons are off; row 1 gives "Consultar" without deletion; row
    // 2 gives "Editar" with deletion.
    const int linha = twRegras->currentRow();
    btnEditar->setText(linha == 0 || linha == 1 ? tr("Consultar") : tr("Editar"));
    btnExcluir->setEnabled(linha >= 2);
    btnEditar->setEnabled(linha >= 0);
    if (linha >= 0)
        twRegras->selectRow(linha);
}

// Hands the caller's rule to the editor and tells whether it was accepted. Callers pass a local
// copy, so m_regras keeps the server's values until the next list arrives.
bool frmCadGrupoTDParametros::editar(stTempoDirecaoRegra *regra)
{
    frmCadTDParametros editor(this, regra, m_nomes);
    // Closing this window sends 0 to done(), so exec() returns Rejected and the caller emits
    // nothing.
    connect(this, &frmCadGrupoTDParametros::killChild, &editor, &QDialog::done);
    const bool aceito = editor.exec() == QDialog::Accepted;
    disconnect(this, &frmCadGrupoTDParametros::killChild, &editor, &QDialog::done);
    return aceito;
}

void frmCadGrupoTDParametros::on_btnAdicionar_clicked()
{
    stTempoDirecaoRegra regra;
    regra.id = -1;
    // The rule lives on this stack frame: a receiver has to read it during the emit, and a queued
    // connection would find it gone.
    if (editar(&regra))
        emit inserirRegraTempoDirecao(this, 1, &regra);
}

void frmCadGrupoTDParametros::on_btnEditar_clicked()
{
    const int linha = twRegras->currentRow();
    if (linha < 0 || linha >= m_regras.size())
        return;
    stTempoDirecaoRegra regra = m_regras.at(linha);
    if (editar(&regra))
        emit updateRegraTempoDirecao(this, 2, &regra);
}

void frmCadGrupoTDParametros::on_twRegras_doubleClicked(const QModelIndex &)
{
    on_btnEditar_clicked();
}

// Moving a deleted rule's drivers to the default rule is the server's work; the client warns.
void frmCadGrupoTDParametros::on_btnExcluir_clicked()
{
    const int linha = twRegras->currentRow();
    if (linha == 0) {
        QMessageBox::critical(this, tr("Acesso Negado"),
                              tr("A regra 'Padrão' não pode ser removida."));
        return;
    }
    if (linha < 0 || linha >= m_regras.size())
        return;
    stTempoDirecaoRegra regra = m_regras.at(linha);
    // Checked against the last list received, so a rule just activated counts as active only after
    // the reload.
    if (regra.ativa == 1) {
        QMessageBox::critical(this, tr("Acesso Negado"),
                              tr("Não é permitido excluir uma regra ativa!"));
        return;
    }
    // A rule with 3 linked drivers gets the migration warning; one with 0 gets the plain question
    // with its name.
    const QString pergunta
        = regra.qtdMotoristas > 0
              ? tr("Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT "
                   "(Lei 13.103). Tem certeza que deseja excluir esta jornada?")
              : tr("Deseja realmente excluir a regra: '%1'?").arg(trechoLegivel::de(regra.nome));
    // Deletion shares the signal used for adding; the action number tells them apart, 3 here and 1
    // there.
    if (perguntarSimNao(this, tr("Remover regra"), pergunta))
        emit inserirRegraTempoDirecao(this, 3, &regra);
}

// Pressing a rule that is not active offers to activate it. Answering no still leaves its row
// current, so the rule can then be edited or deleted.
void frmCadGrupoTDParametros::on_twRegras_itemPressed()
{
    const int linha = twRegras->currentRow();
    if (linha >= 0 && linha < m_regras.size()) {
        stTempoDirecaoRegra regra = m_regras.at(linha);
        if (regra.ativa != 1
            && perguntarSimNao(this, tr("Alterar regra"),
                               tr("Deseja alterar Regra Ativa para a regra: '%1'?")
                                   .arg(trechoLegivel::de(regra.nome)))) {
            twRegras->selectRow(linha);
            // Shown before the server confirms; the reload after the confirmation sets the field
            // anew from the list.
            lndRegraAtiva->setText(regra.nome);
            emit alteraRegraTempoDirecaoAtiva(this, &regra);
        }
    }
    atualizarBotoes();
}

void frmCadGrupoTDParametros::on_btnFechar_clicked()
{
    reject();
    m_carregando->close();
}

void frmCadGrupoTDParametros::recarregarSeMeu(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "> ticket %u\n", unsigned(ticket));
    // The ticket leads back to the command and its requester, so confirmations of other windows'
    // requests cause no reload.
    if (m_conf->getComando(ticket).solicitante == this)
        emit getRegrasTempoDirecao(this);
}

void frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK(uint16_t ticket)
{
    recarregarSeMeu(ticket);
}

void frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK(uint16_t ticket)
{
    recarregarSeMeu(ticket);
}

void frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK(uint16_t ticket)
{
    recarregarSeMeu(ticket);
}

// A refused or failed request anywhere: the window must stay usable.
void frmCadGrupoTDParametros::closeLoadScreen()
{
    btnEditar->setEnabled(true);
    btnExcluir->setEnabled(true);
    // Has the last word on both buttons: with no row current they go off again, and a rule in the
    // first two rows stays undeletable.
    atualizarBotoes();
    m_carregando->close();
}

void frmCadGrupoTDParametros::closeEvent(QCloseEvent *evento)
{
    emit killChild(0);
    QDialog::closeEvent(evento);
}

#include "moc_frmcadgrupotdparametros.cpp"
