/*
 * Edits one login in a modal dialog: its name, e-mail, password and two permission masks shown as
 * check boxes. Opening it fits the permission grids to the screen, clears whatever the previous
 * opening left and, when editing, loads the login from the configuration object. Two tables pair
 * check boxes with bits, and the same tables drive clearing, loading and saving, so a mask is read
 * back through the pairs that displayed it. Saving validates the text fields, rebuilds the masks
 * and hands everything over in a signal; nothing is stored here.
 */
#include "admin/frmcadlogindetalhe.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "dados/dadoslogin.h"
#include "sessao/cliconf.h"
#include "widgets/limitadorjanelas.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace {

// The check boxes of a permissions tab laid out again in 'colunas' columns, in the order the
// form reads them (row by row), under the row of the tab's two buttons; a spacer stays below
// them.
void disporCaixas(QGridLayout *grade, int colunas)
{
    // Remembers where an item sat, because the grid forgets the position once the item is taken
    // out.
    struct Caixa
    {
        int linha;
        int coluna;
        QLayoutItem *item;
    };
    QList<Caixa> caixas;
    QLayoutItem *botoes = nullptr;
    QList<QLayoutItem *> espacos;
    // The grid is emptied from index 0, so each position has to be read before takeAt(). The spans
    // are read only because getItemPosition() demands them; every box goes back into a single
    // cell.
    while (grade->count() > 0) {
        int linha = 0, coluna = 0, linhas = 1, larguras = 1;
        grade->getItemPosition(0, &linha, &coluna, &linhas, &larguras);
        QLayoutItem *item = grade->takeAt(0);
        if (linha == 0)
            botoes = item;
        else if (item->widget())
            caixas.append({linha, coluna, item});
        else
            espacos.append(item);
    }
    // Items come out in the order they were added, which need not be their visual order. Sorting
    // by row and then column turns (1,0), (2,0), (1,1) into (1,0), (1,1), (2,0), and keeps the
    // sequence unchanged when the grid is laid out again with another column count.
    std::stable_sort(caixas.begin(), caixas.end(), [](const Caixa &a, const Caixa &b) {
        return std::make_pair(a.linha, a.coluna) < std::make_pair(b.linha, b.coluna);
    });
    if (QLayout *linha = botoes ? botoes->layout() : nullptr)
        grade->addLayout(linha, 0, 0, 1, colunas);
    // Row 0 belongs to the buttons, hence the 1. With 3 columns, box k = 4 lands in row 1 + 4 / 3
    // = 2, column 4 % 3 = 1.
    for (int k = 0; k < caixas.size(); ++k)
        grade->addItem(caixas.at(k).item, 1 + k / colunas, k % colunas);
    // Rounds the number of box rows up to find the first free row: 7 boxes in 3 columns give 1 +
    // (7 + 2) / 3 = 4, below box rows 1 to 3.
    const int abaixo = 1 + (int(caixas.size()) + colunas - 1) / colunas;
    for (QLayoutItem *espaco : qAsConst(espacos))
        grade->addItem(espaco, abaixo, colunas - 1);
}

} // namespace

frmCadLoginDetalhe::frmCadLoginDetalhe(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // Creates the check boxes, so it must run before the tables below copy their pointers.
    setupUi(this);
    namespace V = PermVisualizacao;
    // A permission is shown, cleared and saved only through its pair here; a new check box in the
    // form has no effect on the mask until it is added.
    m_caixasVisualizacao = {
        {chkVisJanCadLogin, V::JanCadLogin},
        {chkVisJanCadEvento, V::JanCadEvento},
        {chkVisJanCadLayoutKb60, V::JanCadLayoutKb60},
        {chkVisJanCadGrupoPontos, V::JanCadGrupoPontos},
        {chkVisJanCadAcaoEmbarcada, V::JanCadAcaoEmbarcada},
        {chkVisJanEvento, V::JanEvento},
        {chkVisJanCadPontoReferencia, V::JanCadPontoReferencia},
        {chkVisJanCadArea, V::JanCadArea},
        {chkVisJanCadRota, V::JanCadRota},
        {chkVisJanCadLayoutMacro, V::JanCadLayoutMacro},
        {chkVisJanCadLayoutAvl, V::JanCadLayoutAvl},
        {chkVisJanCadGrupoComando, V::JanCadGrupoComando},
        {chkVisJanCadMacroKb70, V::JanCadMacroKb70},
        {chkVisJanCadLayoutMacroKb70, V::JanCadLayoutMacroKb70},
        {chkVisJanCadEmbarqueMotorista, V::JanCadEmbarqueMotorista},
        {chkVisJanCadAcaoEmbarcadaKRV410, V::JanCadAcaoEmbarcadaKRV410},
        {chkVisJanCadLayoutAcaoEmbarcadaKRV410, V::JanCadLayoutAcaoEmbarcadaKRV410},
        {chkVisJanCadAreaQzt, V::JanCadAreaQzt},
        {chkVisJanCadGrupoAreasQzt, V::JanCadGrupoAreasQzt},
        {chkVisJanCadConfigGrupoPontos, V::JanCadConfigGrupoPontos},
        {chkVisJanCadLayoutGrupoPontos, V::JanCadLayoutGrupoPontos},
        {chkVisJanCadMotorista, V::JanCadMotorista},
        {chkVisJanCadConfigGrupoAreasQzt, V::JanCadConfigGrupoAreasQzt},
        {chkVisJanCadLayoutGrupoAreasQzt, V::JanCadLayoutGrupoAreasQzt},
        {chkVisJanCadDirecionamentoVeiculo, V::JanCadDirecionamentoVeiculo},
        {chkVisJanCadSequenciaPontosRef, V::JanCadSequenciaPontosRef},
        // The sequence box comes before the two that depend on it: unchecking it clears them.
        {chkVisJanCadSequenciaMacroKb70, V::JanCadSequenciaMacroKb70},
        {chkVisJanCadAddSequenciaMacroKb70, V::JanCadAddSequenciaMacroKb70},
        {chkVisJanCadRemSequenciaMacroKb70, V::JanCadRemSequenciaMacroKb70},
        {chkVisJanCadGrupoVeiculos, V::JanCadGrupoVeiculos},
        {chkVisJanCadRotogramaFalado, V::JanCadRotogramaFalado},
        {chkVisJanCadAreasOnline, V::JanCadAreasOnline},
        {chkBlockLayoutKB70, V::BlockLayoutKB70},
    };
    namespace C = PermComando;
    m_caixasComandos = {
        {chkComBloqueio, C::Bloqueio},
        {chkComOperacao, C::Operacao},
        {chkComInserirNota, C::InserirNota},
        {chkComCancelarComando, C::CancelarComando},
        {chkComAtuador, C::Atuador},
        {chkComTextoLivre, C::TextoLivre},
        {chkComTempoEnvioPosicoes, C::TempoEnvioPosicoes},
        {chkComRequisitarPosicao, C::RequisitarPosicao},
        {chkComTempoParado, C::TempoParado},
        {chkComVelocidadeMaxima, C::VelocidadeMaxima},
        {chkComAnaliseReferencia, C::AnaliseReferencia},
        {chkComSetSensorInibicao, C::SetSensorInibicao},
        {chkComSetTempoReportSatelital, C::SetTempoReportSatelital},
        {chkComSetHorimetro, C::SetHorimetro},
        {chkComModoSeguro, C::ModoSeguro},
        {chkComSetOdometro, C::SetOdometro},
        {chkComVelocidadeMinima, C::VelocidadeMinima},
        {chkComTempoAnaliseVelocidadeMaxima, C::TempoAnaliseVelocidadeMaxima},
        {chkComTempoAnaliseVelocidadeMinima, C::TempoAnaliseVelocidadeMinima},
        {chkComDisparoAudio, C::DisparoAudio},
        {chkComSetarSenhaCoacao, C::SetarSenhaCoacao},
        {chkComResetAlarmeLimpandoPerfilSegunranca, C::ResetAlarmeLimpandoPerfilSeguranca},
        {chkComResetAlarmeMantendoPerfilSegunranca, C::ResetAlarmeMantendoPerfilSeguranca},
    };
    limparCampos();
    // Clearing boxes that are already unchecked emits no toggled signal, so the slot is called by
    // hand to start with the two dependent boxes disabled.
    on_chkVisJanCadSequenciaMacroKb70_toggled(false);
}

frmCadLoginDetalhe::~frmCadLoginDetalhe() = default;

// Without arguments the dialog opens for a new login: id 0, not editing.
int frmCadLoginDetalhe::exec()
{
    return exec(0, false);
}

void frmCadLoginDetalhe::disporPermissoes(int colunas)
{
    // Taking the grids apart is skipped when they already have this many columns.
    if (colunas == m_colunas)
        return;
    m_colunas = colunas;
    for (QGridLayout *grade : {gridVis, gridCom}) {
        disporCaixas(grade, colunas);
        // The sizes the widgets above it keep are asked again.
        for (QWidget *w = grade->parentWidget(); w && w != this; w = w->parentWidget())
            w->updateGeometry();
    }
    layout()->invalidate();
}

void frmCadLoginDetalhe::caberEm(const QRect &area)
{
    // The full column count is restored before measuring, since an earlier opening on a narrower
    // screen may have left one column less. The window frame counts towards the width because
    // minimumSizeHint() covers only the contents.
    disporPermissoes(COLUNAS_PERMISSOES);
    const QMargins moldura = LimitadorJanelas::moldura(this);
    if (minimumSizeHint().width() + moldura.left() + moldura.right() > area.width())
        disporPermissoes(COLUNAS_PERMISSOES - 1);
}

int frmCadLoginDetalhe::exec(uint32_t id, bool editando)
{
    VELTO_LOG(SDebug::Metodos, "exec()\n");
    if (const QScreen *tela = screen())
        caberEm(tela->availableGeometry());
    idLogin = id;
    editar = editando;
    // Must come before the editing branch: it makes the login field writable and empties what
    // carregarLogin() fills in.
    limparCampos();
    const bool loginEmail = m_conf->isLoginEmail();
    // limparCampos() does not reset this flag or the save button, so both are set on every
    // opening, whichever way it goes.
    ledtSenha->setReadOnly(loginEmail);
    if (editar) {
        // The login name is fixed once created; an update identifies the record by its id and does
        // not send the name.
        ledtLogin->setReadOnly(true);
        carregarLogin();
        btnSalvar->setEnabled(true);
    } else {
        // An operator who signed in with an e-mail address creates no login.
        btnSalvar->setEnabled(!loginEmail);
    }
    return QDialog::exec();
}

void frmCadLoginDetalhe::carregarLogin()
{
    const dadosLogin login = m_conf->getLogin(idLogin);
    ledtLogin->setText(login.getLogin());
    ledtNome->setText(login.getNome());
    ledtEmail->setText(login.getEmail());
    ledtSenha->setText(login.getSenha());
    // Every box is set, checked or not, so the result does not depend on its earlier state.
    marcar(m_caixasVisualizacao, login.getPermissaoVisualizacao());
    marcar(m_caixasComandos, login.getPermissaoComando());
}

void frmCadLoginDetalhe::limparCampos()
{
    ledtLogin->clear();
    ledtLogin->setReadOnly(false);
    ledtNome->clear();
    ledtEmail->clear();
    ledtSenha->clear();
    tabWidget->setCurrentIndex(0);
    marcarVisualizacao(false);
    marcarComandos(false);
}

void frmCadLoginDetalhe::marcarVisualizacao(bool marcar)
{
    for (const caixaBit &caixa : qAsConst(m_caixasVisualizacao))
        caixa.first->setChecked(marcar);
}

void frmCadLoginDetalhe::marcarComandos(bool marcar)
{
    for (const caixaBit &caixa : qAsConst(m_caixasComandos))
        caixa.first->setChecked(marcar);
}

void frmCadLoginDetalhe::marcar(const QList<caixaBit> &caixas, uint64_t mascara)
{
    // A box is checked when its bit is present: with mask 6, the box for bit 2 is checked and the
    // one for bit 1 is not. Bits without a box are ignored.
    for (const caixaBit &caixa : caixas)
        caixa.first->setChecked((mascara & caixa.second) != 0);
}

uint64_t frmCadLoginDetalhe::mascara(const QList<caixaBit> &caixas)
{
    // Built from zero, so only bits that have a box in the table can appear: checked boxes for
    // bits 1 and 4 give 5.
    uint64_t resultado = 0;
    for (const caixaBit &caixa : caixas)
        if (caixa.first->isChecked())
            resultado |= caixa.second;
    return resultado;
}

uint64_t frmCadLoginDetalhe::mascaraVisualizacao() const
{
    return mascara(m_caixasVisualizacao);
}

uint64_t frmCadLoginDetalhe::mascaraComandos() const
{
    return mascara(m_caixasComandos);
}

void frmCadLoginDetalhe::on_btnSelecionarVisualizar_clicked()
{
    marcarVisualizacao(true);
}

void frmCadLoginDetalhe::on_btnDesselecionarVisualizar_clicked()
{
    marcarVisualizacao(false);
}

void frmCadLoginDetalhe::on_btnSelecionarComandos_clicked()
{
    marcarComandos(true);
}

void frmCadLoginDetalhe::on_btnDesselecionarComandos_clicked()
{
    marcarComandos(false);
}

// Adding and removing macro sequences means nothing without access to the sequences.
void frmCadLoginDetalhe::on_chkVisJanCadSequenciaMacroKb70_toggled(bool checked)
{
    // Checking the box again only enables the other two; they stay unchecked until someone or a
    // loaded mask checks them.
    if (!checked) {
        chkVisJanCadAddSequenciaMacroKb70->setChecked(false);
        chkVisJanCadRemSequenciaMacroKb70->setChecked(false);
    }
    chkVisJanCadAddSequenciaMacroKb70->setEnabled(checked);
    chkVisJanCadRemSequenciaMacroKb70->setEnabled(checked);
}

void frmCadLoginDetalhe::recusar(const QString &texto, QWidget *campo)
{
    // The message box blocks until dismissed, and only then does the focus move to the field at
    // fault.
    QMessageBox::critical(this, tr("Erro"), texto, QMessageBox::Ok);
    campo->setFocus();
}

// Both names are judged before any message, then only the first fault is shown.
bool frmCadLoginDetalhe::validar()
{
    // simplified() trims the ends and turns each inner run of whitespace into one space, so
    // testing for a space also catches tabs: " ana " passes as "ana", while "ana", a tab and
    // "lima" is refused.
    const QString login = ledtLogin->text().simplified();
    const bool loginValido = !login.isEmpty() && !login.contains(QLatin1Char(' '));
    const bool nomeValido = !ledtNome->text().simplified().isEmpty();
    if (!loginValido) {
        recusar(tr("Login inválido"), ledtLogin);
        return false;
    }
    if (!nomeValido) {
        recusar(tr("Nome inválido"), ledtNome);
        return false;
    }
    // Only an empty or all-whitespace password is refused; the simplified text serves this test
    // alone.
    if (ledtSenha->text().simplified().isEmpty()) {
        recusar(tr("Senha inválida!"), ledtSenha);
        return false;
    }
    return true;
}

void frmCadLoginDetalhe::on_btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "salvar()\n");
    // A refused field leaves the dialog open with everything typed still in place.
    if (!validar())
        return;
    const uint64_t visualizacao = mascaraVisualizacao();
    const uint64_t comandos = mascaraComandos();
    // The special mask is not edited here: the stored one goes back (0 for a new login).
    const uint64_t especial = m_conf->getLogin(idLogin).getPermissaoEspecial();
    const QString nome = ledtNome->text().simplified();
    const QString email = ledtEmail->text().simplified();
    // The password goes as typed, spaces included.
    const QString senha = ledtSenha->text();
    if (editar)
        emit atualizarLogin(idLogin, nome, email, senha, visualizacao, comandos, especial);
    else
        emit inserirLogin(ledtLogin->text().simplified(), nome, email, senha, visualizacao,
                          comandos, especial);
    // Closes the dialog after saving too, so the result of exec() does not tell a save from a
    // cancel; callers learn of a save through the signals.
    reject();
}

#include "moc_frmcadlogindetalhe.cpp"
