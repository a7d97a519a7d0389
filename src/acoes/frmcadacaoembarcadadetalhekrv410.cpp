/*
 * Lets the user create or change one embedded action: a name, an activation time, a condition text
 * and an action text, the last two being runs of four-field elements "code letter value fourth".
 * Two tables tie the fixed widgets to element codes and serve both loading and writing, while
 * elements outside them become rows in two scrolled layouts. exec() resets everything and asks for
 * the point group names, and their answer starts the load. Stored values that the combos do not
 * list stay as marked entries and go back as they came. Saving checks the input, leaves the texts
 * in `retorno` and accepts.
 */
#include "acoes/frmcadacaoembarcadadetalhekrv410.h"

#include "acoes/frmbuscar.h"
#include "alertas/sframeeventoitemacaoqzt.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/perguntasimnao.h"
#include "widgets/textopermitido.h"
#include "widgets/valorguardado.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

namespace {

// Fields per stored element. paraElementos cuts the texts by it, so each writer must put out
// exactly four fields.
constexpr int CAMPOS = 4;
// Names expected in the point group answer. The position of a name is its group id, so the ids run
// from 0 to 14.
constexpr int GRUPOS_PONTO = 15;
// Entries of a stored action: the name is at 1, the activation time at 2, the conditions at 3 and
// the actions at 4.
constexpr int CAMPOS_ACAO = 5;
constexpr int MAX_TEXTO = 511;
// Data of the "Nenhuma" entry that heads a row's event combo. gerarLinhas skips a row still on it.
constexpr int ITEM_NENHUMA = -1;
constexpr uint8_t EQUIPAMENTO = 2;
// A menu entry counts as a macro in preencherMacros only at this position and when its type is not
// the one below.
constexpr uint8_t POSICAO_MENU_MACRO = 255;
constexpr uint8_t TIPO_MENU_SEM_MACRO = 1;

// Groups asked from the store to fill a row's event combo. Module rows draw on seven of them,
// action rows on 'S' alone.
const QList<uint8_t> GRUPOS_MODULO{'E', 'S', 'O', 'R', 'G', 'J', 'H'};
const QList<uint8_t> GRUPOS_ATUACAO{'S'};
// Codes left out of the rows' event combos though their group lists them. 228 and 220 are barred
// on both sides, the others on one.
const QList<int> EXCLUIDOS_MODULO{227, 228, 229, 535, 220, 224, 219, 541, 651, 660, 212};
const QList<int> EXCLUIDOS_ATUACAO{517, 228, 220};

// The letters of module rows, and those of them whose stored state counts from 1.
bool letraDeLinha(const QString &letra)
{
    // Only the first character counts, and the case matters. The empty test must come first, since
    // at(0) needs a character.
    return !letra.isEmpty() && QStringLiteral("EGHJORS").contains(letra.at(0));
}

bool estadoDeUm(const QString &letra)
{
    // For these letters gerarLinhas adds 1 to the combo index, so the first state is written as 1
    // instead of 0.
    return !letra.isEmpty() && QStringLiteral("GHJR").contains(letra.at(0));
}

// Empty, negative, non-numeric or too large text gives 0, so a caller cannot tell an unreadable
// field from a stored 0.
uint32_t semSinal(const QString &texto)
{
    bool ok = false;
    const uint valor = texto.toUInt(&ok);
    return ok ? valor : 0;
}

// A stored number as a widget index or value: the widget clamps or refuses what it cannot hold.
int comoInt(uint32_t valor)
{
    // A plain cast would turn 3000000000 into a negative number, while INT_MAX is simply clamped
    // by a spin box.
    return valor > uint32_t(INT_MAX) ? INT_MAX : int(valor);
}

// An item without data, or no current item, gives 0.
uint32_t dadoSemSinal(const QComboBox *combo)
{
    return combo->currentData().toUInt();
}

// Makes current the first item from `inicio` on whose data is that number; false when none
// has it, the combo unchanged.
bool selecionarDado(QComboBox *combo, uint32_t valor, int inicio)
{
    for (int i = inicio; i < combo->count(); ++i) {
        // Data may be a number or numeric text, as toUInt reads both. The `ok` test keeps an item
        // without data from passing as a stored 0.
        bool ok = false;
        const uint dado = combo->itemData(i).toUInt(&ok);
        if (ok && dado == valor) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// Makes current the item at that stored position from `inicio` on; false when the combo has
// none there, the combo unchanged.
bool selecionarPosicao(QComboBox *combo, uint32_t valor, int inicio)
{
    // With `inicio` 1 and three items, positions 1 and 2 are accepted, while 0 and 3 are refused.
    // The test on the unsigned value also stops numbers beyond the int range before the cast
    // below.
    if (valor < uint32_t(inicio) || valor >= uint32_t(combo->count()))
        return false;
    combo->setCurrentIndex(int(valor));
    return true;
}

// The stored element a kept item writes back, with the blank after it.
QString elementoGuardado(const QComboBox *combo)
{
    // Callers test the result for emptiness to know whether the current entry is a kept one, so no
    // blank may be added to an empty text.
    const QString elemento = ValorGuardado::elementoGuardado(combo);
    return elemento.isEmpty() ? elemento : elemento + QLatin1Char(' ');
}

// Once each character is at most 0xFF it takes one Latin-1 byte, so the character count equals the
// byte count. 511 characters still pass, 512 do not.
bool latinoCabe(const QString &texto)
{
    if (texto.size() > MAX_TEXTO)
        return false;
    for (const QChar c : texto)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

} // namespace

// setupUi must come first, as it creates the widgets that the calls after it configure and that
// the tables point to. The on_..._clicked and on_..._currentIndexChanged slots get no explicit
// connect here: they rely on Qt's connection by name during setupUi, so renaming a widget without
// its slot breaks the link.
frmCadAcaoEmbarcadaDetalheKRV410::frmCadAcaoEmbarcadaDetalheKRV410(QWidget *parent, cliConf *conf,
                                                                   uint32_t aemoid,
                                                                   const QString &nome, bool edicao)
    : QDialog(parent)
    , aemoid(aemoid)
    , nome(nome)
    , edicao(edicao)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setupUi(this);
    this->conf = conf;
    montarJanela();
    // The limits must be in place before a stored value is loaded, because setValue clamps to the
    // maximum in force at that moment.
    spnTempoAtivacao->setMaximum(65535);
    for (QSpinBox *s : {spnAcaoMaximaUrbana, spnAcaoMaximaUrbanaChuva, spnAcaoMaximaRodoviaria,
                        spnAcaoMaximaRodoviariaChuva})
        s->setMaximum(255);
    for (QSpinBox *s : {spnAcaoIgnicaoLigadaGprs, spnAcaoIgnicaoDesligadaGprs,
                        spnAcaoIgnicaoLigadaSatelital, spnAcaoIgnicaoDesligadaSatelital})
        s->setMaximum(65535);
    montarValidador();
    montarTabelas();
}

// Builds the two scrolled areas that hold the rows. It hands back the layouts that adicionarLinha,
// limparLayout and gerarLinhas work on, so it must run before the first opening.
void frmCadAcaoEmbarcadaDetalheKRV410::montarJanela()
{
    // Takes the pointers by reference so that one body can set the members of both tabs.
    const auto montar
        = [](QWidget *pagina, QScrollArea *&scroll, QFrame *&frame, QVBoxLayout *&layout) {
              auto *externo = new QVBoxLayout(pagina);
              scroll = new QScrollArea(pagina);
              scroll->setWidgetResizable(true);
              frame = new QFrame(scroll);
              layout = new QVBoxLayout(frame);
              // Without the top alignment a few rows would spread over the whole height of the
              // frame.
              layout->setAlignment(Qt::AlignTop);
              scroll->setWidget(frame);
              externo->addWidget(scroll);
          };
    montar(tabModulos, scrollModulos, fraModulos, layoutModulos);
    montar(tabAtuacao, scrollAtuacao, fraAtuacao, layoutAtuacao);

    // One notice serves both sides. limpar() hides it, and whatever keeps a value that is not
    // offered shows it again.
    lblNaoOferecidos = ValorGuardado::criarAviso(
        this,
        tr("Esta ação embarcada tem itens ou ações que este cadastro não oferece: eles aparecem "
           "marcados e são salvos como estão, a menos que outro seja escolhido."));
    gridLayout->addWidget(lblNaoOferecidos, 3, 0, 1, 2);
}

void frmCadAcaoEmbarcadaDetalheKRV410::montarValidador()
{
    ledtNome->setValidator(textoPermitido::validador(this));
}

// The fixed widgets in the order their elements are written.
void frmCadAcaoEmbarcadaDetalheKRV410::montarTabelas()
{
    // Each entry is code, letter, kind, widget and selector. The kind must fit the class of the
    // widget, since elementoFixo and carregarFixo cast by it unchecked. carregarItem stops at the
    // first entry with the code, so codes must not repeat in this table.
    itensFixos = {
        {556, "@", Tipo::Posicao, cmbItemOperacao, 0},
        {557, "m", Tipo::DadoCombo, cmbItemIdentificacao, 0},
        {558, "K", Tipo::Marcado, rbtnItemLogin, 0},
        {559, "K", Tipo::Marcado, rbtnItemLogoff, 0},
        {560, "K", Tipo::Marcado, rbtnItemManobra, 0},
        {561, "K", Tipo::Marcado, rbtnItemGestor, 0},
        {562, "K", Tipo::Marcado, rbtnItemCoacao, 0},
        {655, "K", Tipo::Marcado, rbtnItemLogado, 0},
        {656, "K", Tipo::Marcado, rbtnItemDeslogado, 0},
        {657, "K", Tipo::Marcado, rbtnItemRelogin, 0},
        {565, "U", Tipo::Numero, spnItemHorimetro, 0},
        {566, "U", Tipo::Odometro, dspntemOdometro, 0},
        {567, "U", Tipo::Horario, tedtItemHorarioInicial, 0},
        {568, "U", Tipo::Horario, tedtItemHorarioFinal, 0},
        {537, "m", Tipo::Macro, cmbItemMacro, 0},
        {571, "Z", Tipo::Posicao, cmbItemDesengate, 0},
        {573, "Z", Tipo::Posicao, cmbItemSensorPortaMotorista, 0},
        {572, "Z", Tipo::Posicao, cmbItemSensorPortas, 0},
        {574, "Z", Tipo::Posicao, cmbItemSensorPortaCarona, 0},
        {575, "Z", Tipo::Posicao, cmbItemSensorBau, 0},
        {577, "Z", Tipo::Posicao, cmbItemSensorBauTraseiro, 0},
        {586, "Z", Tipo::Posicao, cmbItemTrava5Roda, 0},
        {576, "Z", Tipo::Posicao, cmbItemSensorBauLateral, 0},
        {587, "Z", Tipo::Posicao, cmbItemTravaBau, 0},
        {588, "Z", Tipo::Posicao, cmbItemTravaBauLateral, 0},
        {589, "Z", Tipo::Posicao, cmbItemTravaBauTraseiro, 0},
        {583, "Z", Tipo::Posicao, cmbItemBloqueio, 0},
        {585, "Z", Tipo::Posicao, cmbItemSirene, 0},
        {581, "Z", Tipo::Posicao, cmbItemBuzzer, 0},
        {582, "Z", Tipo::Posicao, cmbItemPisca, 0},
        {553, "r", Tipo::Lugar, cmbItemArea, 0},
        {554, "r", Tipo::Lugar, cmbItemPontos, 0},
        {555, "r", Tipo::Lugar, cmbItemGrupoPontos, 0},
        {590, "K", Tipo::Marcado, chkItemFalhaPressaoOleo, 0},
        {597, "K", Tipo::Marcado, chkItemIgnicaoSemGiro, 0},
        {600, "K", Tipo::Marcado, chkItemExcessoRotacao, 0},
        {591, "K", Tipo::Marcado, chkItemEmbreagem, 0},
        {598, "K", Tipo::Marcado, chkItemExcessoMarchaLenta, 0},
        {601, "K", Tipo::Marcado, chkItemFalhaTempArref, 0},
        {596, "K", Tipo::Marcado, chkItemBanguela, 0},
        {599, "K", Tipo::Marcado, chkItemExcessoVelocidade, 0},
        {602, "K", Tipo::Marcado, chkItemTensaoAltenador, 0},
        {592, "Z", Tipo::Posicao, cmbItemLimpador, 0},
        {594, "Z", Tipo::Posicao, cmbItemFreioMotor, 0},
        {593, "Z", Tipo::Posicao, cmbItemCaixaMarcha, 0},
        {595, "Z", Tipo::Posicao, cmbItemSaida, 0},
        {603, "Z", Tipo::Posicao, cmbItemMotorFuncionando, 0},
    };
    // Here 618 and 619 each appear four times, told apart by the selector, which is the fourth
    // field of the element. "618 v 80 3" belongs to spnAcaoMaximaUrbanaChuva, because its selector
    // is 3.
    acoesFixas = {
        {624, "K", Tipo::Marcado, chkAcaoZerarContadoresAcoes, 0},
        {625, "K", Tipo::Marcado, chkAcaoExecAcoesFinal, 0},
        {618, "v", Tipo::Seletor, spnAcaoMaximaUrbana, 1},
        {618, "v", Tipo::Seletor, spnAcaoMaximaUrbanaChuva, 3},
        {618, "v", Tipo::Seletor, spnAcaoMaximaRodoviaria, 2},
        {618, "v", Tipo::Seletor, spnAcaoMaximaRodoviariaChuva, 4},
        {619, "#", Tipo::Seletor, spnAcaoIgnicaoLigadaGprs, 1},
        {619, "#", Tipo::Seletor, spnAcaoIgnicaoDesligadaGprs, 2},
        {619, "#", Tipo::Seletor, spnAcaoIgnicaoLigadaSatelital, 3},
        {619, "#", Tipo::Seletor, spnAcaoIgnicaoDesligadaSatelital, 4},
        {626, "d", Tipo::Posicao, cmbAcaoDeltaTelemetria, 0},
        {627, "u", Tipo::Posicao, cmbAcaoUrbanoRodoviario, 0},
        {623, "p", Tipo::DadoCombo, cmbAcaoPosicao, 0},
        {630, "Z", Tipo::Posicao, cmbAcaoDesengate, 0},
        {632, "Z", Tipo::Posicao, cmbAcaoSensorPortaMotorista, 0},
        {631, "Z", Tipo::Posicao, cmbAcaoSensorPortas, 0},
        {633, "Z", Tipo::Posicao, cmbAcaoSensorPortaCarona, 0},
        {634, "Z", Tipo::Posicao, cmbAcaoSensorBau, 0},
        {636, "Z", Tipo::Posicao, cmbAcaoSensorBauTraseiro, 0},
        {645, "Z", Tipo::Posicao, cmbAcaoTrava5Roda, 0},
        {635, "Z", Tipo::Posicao, cmbAcaoSensorBauLateral, 0},
        {646, "Z", Tipo::Posicao, cmbAcaoTravaBau, 0},
        {647, "Z", Tipo::Posicao, cmbAcaoBauLateral, 0},
        {648, "Z", Tipo::Posicao, cmbAcaoTravaBauTraseiro, 0},
        {642, "Z", Tipo::Posicao, cmbAcaoBloqueio, 0},
        {644, "Z", Tipo::Posicao, cmbAcaoSirene, 0},
        {640, "Z", Tipo::Posicao, cmbAcaoBuzzer, 0},
        {641, "Z", Tipo::Posicao, cmbAcaoPisca, 0},
        {621, "K", Tipo::Marcado, chkAcaoLogoff, 0},
        {605, "m", Tipo::Macro, cmbAcaoMacro, 0},
        {615, "a", Tipo::DadoCombo, cmbAcaoDispararAudio, 0},
        {617, "f", Tipo::Imagem, cmbAcaoControleImagem, 0},
        {649, "U", Tipo::Numero, spnAcaoIntervaloImagens, 0},
        {650, "U", Tipo::Numero, spnAcaoQuantidadeImagens, 0},
    };
}

// --- opening, answers and reset

int frmCadAcaoEmbarcadaDetalheKRV410::exec()
{
    // The dialog can be opened more than once, so state from an earlier opening is cleared before
    // anything is asked for.
    VELTO_LOG(SDebug::Metodos, ">\n");
    setWindowTitle(tr("Cadastro de Ações Embarcadas - QZT %1").arg(nome));
    limpar();
    // Has to follow limpar(), which empties the field. In an edit, carregarDados later replaces it
    // with the stored name.
    ledtNome->setText(nome);
    // Macros awaited by a former opening belong to a rule no longer shown.
    idLayoutItem = idMacroItem = idLayoutAcao = idMacroAcao = 0;
    layoutMacroItemCarregado = layoutMacroAcaoCarregado = 0;
    falhaCarga = false;
    // The stored action is not read here. Loading a point group element needs the group names, so
    // getConfigGrupoPontoOk goes on with the load once they come.
    emit getConfigGrupoPonto(this);
    idLayoutGrupoPontos = 0;
    return QDialog::exec();
}

// Continues the opening that exec() began. The command behind the ticket tells who asked, and an
// answer meant for another requester is dropped.
void frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPontoOk(uint16_t ticket, QStringList nomes)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (conf->getComando(ticket).solicitante != this)
        return;
    // With any other count the former list is left as it was and the user is told, but the load
    // still goes on below.
    if (nomes.size() == GRUPOS_PONTO) {
        gruposPonto.clear();
        for (int i = 0; i < GRUPOS_PONTO; ++i)
            gruposPonto.append({QString::number(i), cliConf::traduzirGrupoPonto(nomes.at(i))});
    } else {
        QMessageBox::information(this, windowTitle(), tr("Erro na recepção dos nomes dos grupos!"));
    }
    // Runs after the names are stored, since carregarItem looks up the name of a stored group in
    // them. A group not found there shows its marked id instead.
    carregarDados();
}

// Fills the widgets from the stored action in an edit. A new action skips that part and only gets
// its blank rows.
void frmCadAcaoEmbarcadaDetalheKRV410::carregarDados()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (edicao) {
        const QStringList acao = conf->getAcaoEmbarcadaKRV410(aemoid);
        if (acao.size() == CAMPOS_ACAO) {
            ledtNome->setText(acao.at(1));
            spnTempoAtivacao->setValue(comoInt(semSinal(acao.at(2))));
            // Both sides are loaded before the results are combined, so a bad condition text does
            // not stop the actions from being shown.
            const bool itens = carregarItens(acao.at(3));
            const bool acoes = carregarAcoes(acao.at(4));
            falhaCarga = !itens || !acoes;
        } else {
            // A failed load sets a flag that on_btnSalvar_clicked checks first, so a half-loaded
            // action cannot overwrite the stored one.
            falhaCarga = true;
        }
        if (falhaCarga)
            avisar(tr("Esta ação embarcada não pôde ser carregada e não pode ser alterada!"));
    }
    // Each side needs at least one row, because the button that adds rows sits on the rows
    // themselves.
    if (layoutModulos->count() == 0)
        adicionarItemModulo(QString());
    if (layoutAtuacao->count() == 0)
        adicionarItemAtuacao(QString());
}

// Brings every table widget back to its neutral value, the one for which elementoFixo writes
// nothing. Widgets outside the tables are reset by name.
void frmCadAcaoEmbarcadaDetalheKRV410::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    tbwItens->setCurrentIndex(0);
    tabTelemetria->setEnabled(false);
    // removeTab takes the page out without deleting it. On later openings indexOf gives -1 and the
    // removal is skipped.
    const int telemetria = tbwItens->indexOf(tabTelemetria);
    if (telemetria >= 0)
        tbwItens->removeTab(telemetria);
    tbwAcoes->setCurrentIndex(0);
    ledtNome->clear();
    spnTempoAtivacao->setValue(0);
    lblNaoOferecidos->hide();
    // Combos chosen by position are not refilled by preencherCombos. A kept entry left in one
    // would raise its count, and selecionarPosicao would then take it for an offered position.
    descartarGuardados();
    preencherCombos();
    limparLayout(layoutModulos);

    // Qt refuses to uncheck the checked button of an exclusive group, so the neutral button is
    // checked first and the others are cleared after it.
    rbtnItemNenhum->setChecked(true);
    for (QRadioButton *r : {rbtnItemLogin, rbtnItemLogoff, rbtnItemManobra, rbtnItemGestor,
                            rbtnItemCoacao, rbtnItemLogado, rbtnItemDeslogado, rbtnItemRelogin})
        r->setChecked(false);
    cmbItemLayout->setCurrentIndex(0);
    // Setting the layout combo to 0 empties the macros through its slot only when the index really
    // changes, so the macro combo is also reset directly.
    cmbItemMacro->clear();
    cmbItemMacro->addItem(tr("Selecione..."));
    cmbItemMacro->setCurrentIndex(0);
    spnItemHorimetro->setValue(0);
    dspntemOdometro->setValue(0.0);
    tedtItemHorarioInicial->clear();
    tedtItemHorarioFinal->clear();
    // Midnight stands for "no time": elementoFixo writes no element for 0 minutes.
    tedtItemHorarioInicial->setTime(QTime(0, 0));
    tedtItemHorarioFinal->setTime(QTime(0, 0));
    // Handles only combos and check boxes. The radio buttons, spin boxes and time fields of this
    // table match neither cast and were reset above.
    for (const ItemFixo &item : itensFixos) {
        if (auto *combo = qobject_cast<QComboBox *>(item.widget))
            combo->setCurrentIndex(0);
        else if (auto *caixa = qobject_cast<QCheckBox *>(item.widget))
            caixa->setChecked(false);
    }
    // This combo is in neither table, so the loops do not reach it.
    cmbItemCercaRota->setCurrentIndex(0);
    for (QLineEdit *l : {ledtItemArea, ledtItemCercaRota, ledtItemPontos, ledtItemGrupoPontos})
        l->clear();

    limparLayout(layoutAtuacao);
    for (const ItemFixo &item : acoesFixas) {
        // Unlike the loop for the items, this one also zeroes the spin boxes, since the action
        // table holds ten of them.
        if (auto *combo = qobject_cast<QComboBox *>(item.widget))
            combo->setCurrentIndex(0);
        else if (auto *caixa = qobject_cast<QCheckBox *>(item.widget))
            caixa->setChecked(false);
        else if (auto *spin = qobject_cast<QSpinBox *>(item.widget))
            spin->setValue(0);
    }
    cmbAcaoLayout->setCurrentIndex(0);
    cmbAcaoMacro->clear();
    cmbAcaoMacro->addItem(tr("Selecione..."));
    cmbAcaoMacro->setCurrentIndex(0);
    cmbAcaoCameras->setCurrentIndex(0);
    // Done by hand because the slot of cmbAcaoControleImagem, which normally switches these three,
    // does not run when that combo was already at 0.
    for (QWidget *w : std::initializer_list<QWidget *>{cmbAcaoCameras, spnAcaoIntervaloImagens,
                                                       spnAcaoQuantidadeImagens})
        w->setEnabled(false);
}

// Goes from the last item to the first so that the remaining indexes stay valid. takeAt hands the
// item over without its widget being deleted, so both are deleted here.
void frmCadAcaoEmbarcadaDetalheKRV410::limparLayout(QLayout *layout)
{
    for (int i = layout->count() - 1; i >= 0; --i) {
        QLayoutItem *item = layout->takeAt(i);
        delete item->widget();
        delete item;
    }
}

// Refills the combos whose choices come from the store or carry a number as data. Entry 0 is the
// neutral "Selecione..." in all of them, which is why the searches for stored values start at 1.
void frmCadAcaoEmbarcadaDetalheKRV410::preencherCombos()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QString selecione = tr("Selecione...");
    cmbItemIdentificacao->clear();
    cmbItemIdentificacao->addItem(selecione, 0);
    for (const QStringList &motorista : conf->getMotoristas(false))
        cmbItemIdentificacao->addItem(motorista.value(1), motorista.value(0));

    // The number stored for an analysis is its position plus 1: 1 for inside, 2 for entered and 3
    // for left.
    const QStringList lugares{tr("Analisa se está dentro"), tr("Analisa se entrou"),
                              tr("Analisa se saiu")};
    for (QComboBox *combo : {cmbItemArea, cmbItemPontos}) {
        combo->clear();
        combo->addItem(selecione, 0);
        for (int i = 0; i < lugares.size(); ++i)
            combo->addItem(lugares.at(i), i + 1);
    }
    // Same numbers as for areas and points but in another order, so the entry must be found by its
    // data and not by its position.
    cmbItemGrupoPontos->clear();
    cmbItemGrupoPontos->addItem(selecione, 0);
    cmbItemGrupoPontos->addItem(tr("Analisa se entrou em qualquer ponto"), 2);
    cmbItemGrupoPontos->addItem(tr("Analisa se saiu de qualquer ponto"), 3);
    cmbItemGrupoPontos->addItem(tr("Analisa se está em qualquer ponto"), 1);

    cmbAcaoPosicao->clear();
    cmbAcaoPosicao->addItem(selecione, 0);
    // The only number offered besides the neutral 0. A stored element with another value becomes a
    // kept entry.
    cmbAcaoPosicao->addItem(tr("Envio GPRS ou satelital"), 2);

    cmbAcaoDispararAudio->clear();
    cmbAcaoDispararAudio->addItem(selecione, 0);
    for (const QStringList &audio : conf->getAudioQzt())
        cmbAcaoDispararAudio->addItem(cliConf::traduzir(audio.value(1)), audio.value(0));

    const QList<QStringList> layouts = conf->getLayoutKb70();
    for (QComboBox *combo : {cmbItemLayout, cmbAcaoLayout}) {
        // Clearing and adding the first entry can fire the change slot with -1 and 0.
        // escolherLayout asks for nothing in either case, so refilling sends no request.
        combo->clear();
        combo->addItem(selecione, 0);
        for (const QStringList &layout : layouts)
            combo->addItem(layout.value(1),
                           QVariant::fromValue<uint32_t>(layout.value(0).toUInt()));
    }
}

// --- terminal layouts and their macros

// A layout chosen on one side asks for its macros; the macro shown on the other side is kept
// as that side's pending one, since the answer refills every side still waiting.
void frmCadAcaoEmbarcadaDetalheKRV410::escolherLayout(int i, QComboBox *layouts, QComboBox *macros,
                                                      uint32_t &idLayout,
                                                      const QComboBox *outrasMacros,
                                                      uint32_t &outraMacroPendente)
{
    VELTO_LOG(SDebug::Metodos, "> %d\n", i);
    if (i == 0) {
        macros->clear();
        macros->addItem(tr("Selecione..."));
    }
    // A kept layout is not one the terminal lists: its macros are not asked for.
    if (i <= 0 || ValorGuardado::guardadoNoCombo(layouts, i))
        return;
    // A kept macro belongs to the layout it came with.
    ValorGuardado::descartarGuardados(macros);
    if (outrasMacros->currentIndex() > 0 && outraMacroPendente == 0)
        outraMacroPendente = dadoSemSinal(outrasMacros);
    // A layout id other than 0 marks this side as waiting, and preencherMacros returns at once
    // without it. It is therefore set before the request goes out.
    idLayout = layouts->itemData(i).toUInt();
    emit getDetalheLayoutKb70(this, idLayout);
}

// The two layout slots mirror each other. Each passes its own combos and waiting id, then the
// macro combo and pending macro of the opposite side.
void frmCadAcaoEmbarcadaDetalheKRV410::on_cmbItemLayout_currentIndexChanged(int i)
{
    escolherLayout(i, cmbItemLayout, cmbItemMacro, idLayoutItem, cmbAcaoMacro, idMacroAcao);
}

void frmCadAcaoEmbarcadaDetalheKRV410::on_cmbAcaoLayout_currentIndexChanged(int i)
{
    escolherLayout(i, cmbAcaoLayout, cmbAcaoMacro, idLayoutAcao, cmbItemMacro, idMacroItem);
}

// The answer does not say which side asked, so both are tried, and a side with no layout awaited
// is left alone.
void frmCadAcaoEmbarcadaDetalheKRV410::getDetalheLayoutKb70Ok(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (conf->getComando(ticket).solicitante != this)
        return;
    preencherMacros(cmbItemMacro, idLayoutItem, idMacroItem);
    preencherMacros(cmbAcaoMacro, idLayoutAcao, idMacroAcao);
}

// Rebuilds one macro combo from its awaited layout and selects the pending macro. Finding it ends
// the wait by clearing both ids. Otherwise the layout stays awaited, and a later answer fills this
// combo again.
void frmCadAcaoEmbarcadaDetalheKRV410::preencherMacros(QComboBox *macros, uint32_t &idLayout,
                                                       uint32_t &idMacro)
{
    if (idLayout == 0)
        return;
    const QList<dadosLayoutKb70Menu> menus = conf->getLayoutKb70(idLayout).getMenus();
    macros->clear();
    macros->addItem(tr("Selecione..."));
    int n = 0;
    int escolhido = 0;
    for (const dadosLayoutKb70Menu &menu : menus) {
        const uint32_t macro = menu.getMttdoid();
        const QString nomeMacro = conf->getMacroKb70(macro).getNome().simplified();
        // Entries without a name, of the excluded type or at another menu position are not
        // offered. They are skipped before counting, so `n` follows the combo and not the menu
        // list.
        if (nomeMacro.isEmpty() || menu.getTipo() == TIPO_MENU_SEM_MACRO
            || menu.getPos() != POSICAO_MENU_MACRO)
            continue;
        // "Selecione..." is entry 0, so the first accepted macro is entry 1. If the first of three
        // menus is skipped and the third holds the pending macro, `n` is 2 by then, which is its
        // index in the combo.
        ++n;
        macros->addItem(nomeMacro, QVariant::fromValue<uint32_t>(macro));
        if (idMacro == macro) {
            escolhido = n;
            idMacro = 0;
            idLayout = 0;
        }
    }
    macros->setCurrentIndex(escolhido);
    // The stored macro is no longer in its layout's menu: kept as it was. Another answer may
    // still bring it, so it stays awaited.
    if (idMacro != 0 && escolhido == 0)
        manter(macros, nomeMacro(idMacro), QVariant::fromValue<uint32_t>(idMacro),
               QString::number(idMacro));
}

// A macro by its name, or its id when the store does not know it.
QString frmCadAcaoEmbarcadaDetalheKRV410::nomeMacro(uint32_t macro) const
{
    const QString nome = conf->getMacroKb70(macro).getNome().simplified();
    return nome.isEmpty() ? QString::number(macro) : nome;
}

// --- rows

void frmCadAcaoEmbarcadaDetalheKRV410::adicionarLinha(QFrame *pai, QVBoxLayout *layout,
                                                      int contexto, const QList<uint8_t> &grupos,
                                                      const QList<int> &excluidos,
                                                      const QString &elemento)
{
    auto *linha = new sFrameEventoItemAcaoQzt(pai, conf, contexto, 3);
    // Must be set before carregar() below, so that a stored element the row does not offer is
    // kept.
    linha->setManterNaoOferecidos(true);
    layout->addWidget(linha);
    // Comes first so that index 0, used for a blank row, means no event.
    linha->cboEvento->addItem(tr("Nenhuma"), QString::number(ITEM_NENHUMA));
    // The event combo has to be filled before carregar() runs, as the stored code is looked for
    // among its entries.
    for (const uint8_t grupo : grupos) {
        for (const QStringList &entrada : conf->getAtuadores(grupo, EQUIPAMENTO)) {
            if (!excluidos.contains(int(semSinal(entrada.value(0)))))
                linha->cboEvento->addItem(entrada.value(1), entrada.value(0));
        }
    }
    const bool modulo = layout == layoutModulos;
    // The add button puts the new row at the end of the same side, not right after the row that
    // was clicked.
    connect(linha->btnAdd, &QPushButton::clicked, this, [this, modulo] {
        if (modulo)
            adicionarItemModulo();
        else
            adicionarItemAtuacao();
    });
    // A row announces its removal through a different signal on each side, so only the one that
    // fits is connected.
    if (modulo)
        connect(linha, &sFrameEventoItemAcaoQzt::removerItemEvento, this,
                &frmCadAcaoEmbarcadaDetalheKRV410::removerItemModulo);
    else
        connect(linha, &sFrameEventoItemAcaoQzt::removerItemAcao, this,
                &frmCadAcaoEmbarcadaDetalheKRV410::removerItemAtuacao);
    // `activated` fires only when the user picks an entry. Changing the index in code does not
    // trigger it, which is why the blank row below calls cboEventoAtivado itself. With the row as
    // context, the connection ends when the row is deleted.
    connect(linha->cboEvento, QOverload<int>::of(&QComboBox::activated), linha,
            [linha](int i) { linha->cboEventoAtivado(i); });
    // An empty element means a new blank row, otherwise the text is one stored element of four
    // fields.
    if (elemento.isEmpty()) {
        linha->cboEvento->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    } else {
        linha->carregar(elemento);
        // The row decides while loading whether it had to keep the element, so this can only be
        // asked after carregar().
        if (linha->guardado())
            lblNaoOferecidos->show();
    }
}

void frmCadAcaoEmbarcadaDetalheKRV410::adicionarItemModulo(const QString &elemento)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    adicionarLinha(fraModulos, layoutModulos, 0, GRUPOS_MODULO, EXCLUIDOS_MODULO, elemento);
}

void frmCadAcaoEmbarcadaDetalheKRV410::adicionarItemModulo()
{
    adicionarItemModulo(QString());
}

void frmCadAcaoEmbarcadaDetalheKRV410::adicionarItemAtuacao(const QString &elemento)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    adicionarLinha(fraAtuacao, layoutAtuacao, 8, GRUPOS_ATUACAO, EXCLUIDOS_ATUACAO, elemento);
}

void frmCadAcaoEmbarcadaDetalheKRV410::adicionarItemAtuacao()
{
    adicionarItemAtuacao(QString());
}

void frmCadAcaoEmbarcadaDetalheKRV410::removerItemModulo(QWidget *linha)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The last row stays, since without it there would be no button left to add another.
    if (layoutModulos->count() < 2)
        return;
    layoutModulos->removeWidget(linha);
    delete linha;
}

void frmCadAcaoEmbarcadaDetalheKRV410::removerItemAtuacao(QWidget *linha)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Same rule as for the module rows: one row is left to carry the add button.
    if (layoutAtuacao->count() < 2)
        return;
    layoutAtuacao->removeWidget(linha);
    delete linha;
}

// --- small reactions of the combo boxes

void frmCadAcaoEmbarcadaDetalheKRV410::on_cmbItemArea_currentIndexChanged(int i)
{
    if (i == 0)
        ledtItemArea->clear();
}

void frmCadAcaoEmbarcadaDetalheKRV410::on_cmbItemPontos_currentIndexChanged(int i)
{
    if (i == 0)
        ledtItemPontos->clear();
}

void frmCadAcaoEmbarcadaDetalheKRV410::on_cmbItemGrupoPontos_currentIndexChanged(int i)
{
    if (i == 0)
        ledtItemGrupoPontos->clear();
}

void frmCadAcaoEmbarcadaDetalheKRV410::on_cmbItemCercaRota_currentIndexChanged(int i)
{
    if (i == 0)
        ledtItemCercaRota->clear();
}

// Camera, interval and quantity make sense only with an image control chosen. They are zeroed as
// well as disabled, because elementoFixo writes a spin box by its value and does not look at
// whether it is enabled.
void frmCadAcaoEmbarcadaDetalheKRV410::on_cmbAcaoControleImagem_currentIndexChanged(int i)
{
    const bool ativo = i > 0;
    if (!ativo) {
        cmbAcaoCameras->setCurrentIndex(0);
        spnAcaoIntervaloImagens->setValue(0);
        spnAcaoQuantidadeImagens->setValue(0);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{cmbAcaoCameras, spnAcaoIntervaloImagens,
                                                       spnAcaoQuantidadeImagens})
        w->setEnabled(ativo);
}

// --- the search buttons

// Runs the search of that kind; on Ok the id it gives back, and its name in the field when
// the id is not 0 (a point group shows it whatever the id: group 0 is a group).
std::optional<uint32_t> frmCadAcaoEmbarcadaDetalheKRV410::buscar(uint8_t tipo, QLineEdit *campo)
{
    frmBuscar busca(this, conf, tipo);
    // Point groups need the names received at opening, and they carry a second number, the layout
    // of the groups, which goes into the search and comes back from it.
    if (tipo == frmBuscar::GruposPonto) {
        busca.setConfigGrupoPonto(gruposPonto);
        busca.setLayoutGrupoPontos(idLayoutGrupoPontos);
    }
    // Cancelling returns no id and leaves the field alone. The callers then keep their former id
    // through value_or, which an id of 0 could not signal.
    if (busca.exec() != QDialog::Accepted)
        return std::nullopt;
    if (tipo == frmBuscar::GruposPonto)
        idLayoutGrupoPontos = busca.getLayoutGrupoPontos();
    // Accepting with id 0 leaves the field empty for kinds other than point groups, and
    // elementoLugar then writes nothing.
    campo->clear();
    if (busca.getId() != 0 || tipo == frmBuscar::GruposPonto)
        campo->setText(busca.getNome());
    return busca.getId();
}

void frmCadAcaoEmbarcadaDetalheKRV410::on_tbtnItemArea_clicked()
{
    idArea = buscar(frmBuscar::AreasQzt, ledtItemArea).value_or(idArea);
}

void frmCadAcaoEmbarcadaDetalheKRV410::on_tbtnItemPontos_clicked()
{
    idPonto = buscar(frmBuscar::PontosReferencia, ledtItemPontos).value_or(idPonto);
}

void frmCadAcaoEmbarcadaDetalheKRV410::on_tbtnItemGrupoPontos_clicked()
{
    idGrupoPontos = buscar(frmBuscar::GruposPonto, ledtItemGrupoPontos).value_or(idGrupoPontos);
}

void frmCadAcaoEmbarcadaDetalheKRV410::on_tbtnItemCercaRota_clicked()
{
    idCercaRota = buscar(frmBuscar::CercasRota, ledtItemCercaRota).value_or(idCercaRota);
}

// --- elements

QString frmCadAcaoEmbarcadaDetalheKRV410::montarElemento(int32_t codigo, const QString &letra,
                                                         int64_t valor, int64_t quarto,
                                                         int64_t prefixo)
{
    const QString meio = prefixo == -1 ? QString() : QString::number(prefixo) + QLatin1Char(',');
    return QString::number(codigo) + QLatin1Char(' ') + letra + QLatin1Char(' ')
           + QString::number(valor) + QLatin1Char(' ') + meio + QString::number(quarto)
           + QLatin1Char(' ');
}

// Writes the macro id as the value and its layout id as the fourth field: macro 40 of layout 7
// gives "537 m 40 7 ". Without a layout, or with a layout but no macro chosen or pending, nothing
// is written.
QString frmCadAcaoEmbarcadaDetalheKRV410::elementoMacro(int32_t codigo, const QComboBox *layout,
                                                        const QComboBox *macro, uint32_t pendente,
                                                        uint32_t layoutPendente) const
{
    if (layout->currentIndex() <= 0)
        return QString();
    // A kept layout carries the whole stored element, macro included, so it goes back untouched.
    const QString guardado = elementoGuardado(layout);
    if (!guardado.isEmpty())
        return guardado;
    const uint32_t idLayout = dadoSemSinal(layout);
    // A kept macro takes this path too, as its id is the data of its entry.
    if (macro->currentIndex() > 0)
        return montarElemento(codigo, QStringLiteral("m"), dadoSemSinal(macro), idLayout);
    // The macros of the loaded layout have not arrived: its stored macro is kept.
    if (pendente != 0 && idLayout == layoutPendente)
        return montarElemento(codigo, QStringLiteral("m"), pendente, idLayout);
    return QString();
}

// Serves areas, points and point groups, chosen by code. Any code other than 553 and 554 is
// treated as a point group.
QString frmCadAcaoEmbarcadaDetalheKRV410::elementoLugar(int32_t codigo) const
{
    const QComboBox *estado = codigo == 553   ? cmbItemArea
                              : codigo == 554 ? cmbItemPontos
                                              : cmbItemGrupoPontos;
    const QLineEdit *campo = codigo == 553   ? ledtItemArea
                             : codigo == 554 ? ledtItemPontos
                                             : ledtItemGrupoPontos;
    const QString guardado = elementoGuardado(estado);
    if (!guardado.isEmpty())
        return guardado;
    // An element needs both an analysis and a place. The text of the field only shows that a place
    // was chosen, while the id written comes from the member.
    if (estado->currentIndex() <= 0 || campo->text().simplified().isEmpty())
        return QString();
    const QString r = QStringLiteral("r");
    if (codigo == 553)
        return montarElemento(codigo, r, dadoSemSinal(estado), idArea);
    if (codigo == 554)
        return montarElemento(codigo, r, dadoSemSinal(estado), idPonto);
    // The cast matters when the layout is -1: it becomes 4294967295, so montarElemento does not
    // take it for "no prefix". carregarItens turns that number back into -1.
    return montarElemento(codigo, r, dadoSemSinal(estado), idGrupoPontos,
                          uint32_t(idLayoutGrupoPontos));
}

// Turns one table entry into its element, or into an empty text when the widget is at its neutral
// value. carregarFixo, carregarMacro and carregarLugar do the reverse, so a change of format must
// be made on both sides.
QString frmCadAcaoEmbarcadaDetalheKRV410::elementoFixo(const ItemFixo &item) const
{
    const QString letra = QString::fromLatin1(item.letra);
    // Macros and places check for kept entries in their own functions. For a macro this shortcut
    // would be wrong, since preencherMacros keeps one with just its id as text and not a full
    // element.
    if (const auto *combo = qobject_cast<const QComboBox *>(item.widget);
        combo && item.tipo != Tipo::Macro && item.tipo != Tipo::Lugar) {
        const QString guardado = elementoGuardado(combo);
        if (!guardado.isEmpty())
            return guardado;
    }
    switch (item.tipo) {
    case Tipo::Posicao: {
        // The position itself is the stored value, so the order of the entries in these combos is
        // part of the stored format.
        const int i = static_cast<QComboBox *>(item.widget)->currentIndex();
        return i > 0 ? montarElemento(item.codigo, letra, i, 0) : QString();
    }
    case Tipo::DadoCombo: {
        const auto *combo = static_cast<QComboBox *>(item.widget);
        return combo->currentIndex() > 0
                   ? montarElemento(item.codigo, letra, dadoSemSinal(combo), 0)
                   : QString();
    }
    case Tipo::Marcado:
        return static_cast<QAbstractButton *>(item.widget)->isChecked()
                   ? montarElemento(item.codigo, letra, 1, 0)
                   : QString();
    case Tipo::Numero:
    case Tipo::Seletor: {
        const int v = static_cast<QSpinBox *>(item.widget)->value();
        // Zero means not set and writes nothing. The fourth field is the selector, so 80 in
        // spnAcaoMaximaUrbanaChuva gives "618 v 80 3 ", while plain numbers have selector 0.
        return v != 0 ? montarElemento(item.codigo, letra, v, item.seletor) : QString();
    }
    case Tipo::Odometro: {
        // Stored in tenths: 12.3 is written as 123, and carregarFixo divides by 10.0 on the way
        // back. The small addition keeps a product just below a whole number from being floored a
        // tenth too low.
        const double v = static_cast<QDoubleSpinBox *>(item.widget)->value();
        // The spin box keeps one decimal: the tenths are exact once rounded.
        const auto decimos = static_cast<int64_t>(std::floor(v * 10.0 + 1e-6));
        return decimos != 0 ? montarElemento(item.codigo, letra, decimos, 0) : QString();
    }
    case Tipo::Horario: {
        const QTime t = static_cast<QTimeEdit *>(item.widget)->time();
        // Stored as minutes since midnight, so 14:30 is written as 870. Seconds are dropped.
        const int minutos = t.hour() * 60 + t.minute();
        return minutos != 0 ? montarElemento(item.codigo, letra, minutos, 0) : QString();
    }
    case Tipo::Macro:
        return item.codigo == 537 ? elementoMacro(537, cmbItemLayout, cmbItemMacro, idMacroItem,
                                                  layoutMacroItemCarregado)
                                  : elementoMacro(605, cmbAcaoLayout, cmbAcaoMacro, idMacroAcao,
                                                  layoutMacroAcaoCarregado);
    case Tipo::Lugar:
        return elementoLugar(item.codigo);
    case Tipo::Imagem: {
        // The value is the control's position and the fourth field the camera's. A kept control
        // never gets here, as the shortcut above has already returned its element.
        const int i = cmbAcaoControleImagem->currentIndex();
        // A kept camera stays with whatever control is chosen, until another camera is.
        const int64_t camera
            = ValorGuardado::guardadoNoCombo(cmbAcaoCameras, cmbAcaoCameras->currentIndex())
                  ? int64_t(dadoSemSinal(cmbAcaoCameras))
                  : cmbAcaoCameras->currentIndex();
        return i > 0 ? montarElemento(item.codigo, letra, i, camera) : QString();
    }
    }
    return QString();
}

// Follows the order of the table, so moving an entry there changes the order of the text that is
// saved.
QString frmCadAcaoEmbarcadaDetalheKRV410::gerarItensFixos() const
{
    QString texto;
    for (const ItemFixo &item : itensFixos)
        texto += elementoFixo(item);
    return texto;
}

QString frmCadAcaoEmbarcadaDetalheKRV410::gerarAcoesFixas() const
{
    QString texto;
    for (const ItemFixo &item : acoesFixas)
        texto += elementoFixo(item);
    return texto;
}

// The rows' elements, one blank between them and one after the last. A row is written whole
// or not at all, so the text stays a run of four-field elements.
QString frmCadAcaoEmbarcadaDetalheKRV410::gerarLinhas(QLayout *layout, bool acoes)
{
    // An empty layout is reported to the user and gives an empty text, which on_btnSalvar_clicked
    // then refuses.
    if (layout->count() == 0) {
        QMessageBox::critical(this, windowTitle(),
                              acoes ? tr("Não há nenhuma ação!") : tr("Não há nenhum alerta!"));
        return QString();
    }
    QStringList elementos;
    for (int i = 0; i < layout->count(); ++i) {
        const auto *linha = qobject_cast<sFrameEventoItemAcaoQzt *>(layout->itemAt(i)->widget());
        if (!linha)
            continue;
        // A kept row goes back as the stored text, since its combos may not be able to express it.
        if (linha->guardado()) {
            elementos << linha->triplaGuardada();
            continue;
        }
        const QString codigo = linha->cboEvento->currentData().toString();
        // A row left on "Nenhuma" is skipped without a warning, so blank rows do not hinder
        // saving.
        if (codigo.isEmpty() || codigo.toInt() == ITEM_NENHUMA)
            continue;
        // The state is the position in the parameter combo, and the letter is the data of the
        // chosen entry. Without either of them the row has no complete element.
        const int estado = linha->cboParametro1->currentIndex();
        const QString letra = linha->cboParametro1->currentData().toString();
        if (estado < 0 || letra.isEmpty())
            continue;
        if (acoes) {
            // The action side writes only elements whose letter starts with S, with "1" as a
            // constant fourth field.
            if (letra.at(0) != QLatin1Char('S'))
                continue;
            elementos << QStringList{codigo, letra, QString::number(estado), QStringLiteral("1")}
                             .join(QLatin1Char(' '));
        } else {
            // With the third state chosen, index 2, letter G gives 3 and letter E gives 2.
            const int valor = estado + (estadoDeUm(letra) ? 1 : 0);
            elementos << QStringList{codigo, letra, QString::number(valor),
                                     QString::number(linha->getCboObrigatorio()->currentIndex())}
                             .join(QLatin1Char(' '));
        }
        VELTO_LOG(SDebug::Metodos, "eveevento = %s\n",
                  elementos.join(QLatin1Char(' ')).toLatin1().constData());
    }
    // With no usable row this is a single blank. simplified() removes it when saving, so the test
    // for an empty text still works.
    return elementos.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

// The flag passed on picks the element rules: false for conditions, true for actions in
// gerarAcoes.
QString frmCadAcaoEmbarcadaDetalheKRV410::gerarItens(QLayout *layout)
{
    VELTO_LOG(SDebug::Metodos, "gerarItens()\n");
    return gerarLinhas(layout, false);
}

QString frmCadAcaoEmbarcadaDetalheKRV410::gerarAcoes(QLayout *layout)
{
    VELTO_LOG(SDebug::Metodos, "gerarAcoes()\n");
    return gerarLinhas(layout, true);
}

// --- loading

bool frmCadAcaoEmbarcadaDetalheKRV410::paraElementos(
    const QString &texto, const char *registro,
    const std::function<void(const QStringList &)> &elemento)
{
    VELTO_LOG(SDebug::Metodos, "%s = %s\n", registro, texto.toLatin1().constData());
    // Runs of blanks are collapsed first, as an extra one would give an empty field and shift the
    // fields after it.
    const QString simples = texto.simplified();
    if (simples.isEmpty())
        return true;
    const QStringList campos = simples.split(QLatin1Char(' '));
    // The whole text is refused before the first callback: nine fields give false and nothing is
    // loaded, not two elements and a rest. An empty text counts as loaded.
    if (campos.size() % CAMPOS != 0)
        return false;
    for (int i = 0; i < campos.size(); i += CAMPOS)
        elemento(campos.mid(i, CAMPOS));
    return true;
}

// Sends each condition element to its fixed widget or to a row. The result is false only when the
// text does not split into groups of four.
bool frmCadAcaoEmbarcadaDetalheKRV410::carregarItens(const QString &aemcondicao)
{
    VELTO_LOG(SDebug::Metodos, "carregarItens()\n");
    return paraElementos(aemcondicao, "aemcondicao", [this](const QStringList &campos) {
        const uint32_t codigo = semSinal(campos.at(0));
        const QString &letra = campos.at(1);
        const uint32_t valor = semSinal(campos.at(2));
        QString quartoTexto = campos.at(3);
        // Only point groups carry a prefix. "3,7" sets the group layout to 3 and leaves 7 as the
        // group id. Without a comma the layout is left as it was.
        if (codigo == 555 && quartoTexto.contains(QLatin1Char(','))) {
            idLayoutGrupoPontos = int32_t(semSinal(quartoTexto.section(QLatin1Char(','), 0, 0)));
            quartoTexto = quartoTexto.section(QLatin1Char(','), 1, 1);
        }
        const uint32_t quarto = semSinal(quartoTexto);
        VELTO_LOG(SDebug::Metodos, "codigo = %u, tipo = %s, evento = %u,  obrigatorio = %u\n",
                  codigo, letra.toLatin1().constData(), valor, quarto);
        const QString elemento = campos.join(QLatin1Char(' '));
        // An element of no fixed widget goes to a row, which keeps it when it does not offer it.
        if (!carregarItem(codigo, valor, quarto, elemento) || letraDeLinha(letra))
            adicionarItemModulo(elemento);
    });
}

bool frmCadAcaoEmbarcadaDetalheKRV410::carregarAcoes(const QString &aemacao)
{
    return paraElementos(aemacao, "aemacao", [this](const QStringList &campos) {
        const uint32_t codigo = semSinal(campos.at(0));
        const QString &letra = campos.at(1);
        const uint32_t valor = semSinal(campos.at(2));
        const uint32_t quarto = semSinal(campos.at(3));
        const QString elemento = campos.join(QLatin1Char(' '));
        // Works as on the condition side, except that the letter S alone marks a row. An element
        // that no table entry takes becomes a row too.
        if (!carregarAcao(codigo, valor, quarto, elemento) || letra.startsWith(QLatin1Char('S')))
            adicionarItemAtuacao(elemento);
    });
}

// Loads one element into the first table entry with its code. True means that an entry was found,
// even if the value had to be kept as not offered, while false sends the element to a row.
bool frmCadAcaoEmbarcadaDetalheKRV410::carregarItem(uint32_t codigo, uint32_t valor,
                                                    uint32_t quarto, const QString &elemento)
{
    for (const ItemFixo &item : itensFixos) {
        if (uint32_t(item.codigo) != codigo)
            continue;
        switch (item.tipo) {
        case Tipo::Lugar:
            if (codigo == 553) {
                // The id is stored even when the store has no name for it, so saving writes the
                // same place back.
                idArea = quarto;
                carregarLugar(cmbItemArea, ledtItemArea, conf->getAreaQzt(quarto).getNome(), valor,
                              quarto, elemento);
            } else if (codigo == 554) {
                idPonto = quarto;
                carregarLugar(cmbItemPontos, ledtItemPontos,
                              conf->getPontoReferencia(quarto).getNome(), valor, quarto, elemento);
            } else {
                idGrupoPontos = quarto;
                QString nomeGrupo;
                for (const QStringList &grupo : qAsConst(gruposPonto)) {
                    // An empty id would read as 0 and pass for group 0, which is a real group, so
                    // it is ruled out.
                    if (semSinal(grupo.value(0)) == quarto && !grupo.value(0).isEmpty()) {
                        nomeGrupo = grupo.value(1);
                        break;
                    }
                }
                carregarLugar(cmbItemGrupoPontos, ledtItemGrupoPontos, nomeGrupo, valor, quarto,
                              elemento);
            }
            break;
        case Tipo::Macro:
            // Both ids must be set before carregarMacro. Selecting the layout fires its change
            // slot, which sends the request, and the answer looks for the pending macro.
            idMacroItem = valor;
            layoutMacroItemCarregado = quarto;
            carregarMacro(cmbItemLayout, cmbItemMacro, valor, quarto, elemento);
            break;
        default:
            carregarFixo(item, valor, quarto, elemento);
            break;
        }
        return true;
    }
    return false;
}

// A place the store does not know keeps its id in the field, marked; an analysis the combo
// does not list is kept in it.
void frmCadAcaoEmbarcadaDetalheKRV410::carregarLugar(QComboBox *estado, QLineEdit *campo,
                                                     const QString &nome, uint32_t valor,
                                                     uint32_t id, const QString &elemento)
{
    // The search starts after "Selecione...", whose data is 0. A stored analysis of 0 is thus kept
    // as its own entry instead of being lost as "none chosen".
    if (!selecionarDado(estado, valor, 1))
        manter(estado, QString::number(valor), QVariant::fromValue<uint32_t>(valor), elemento);
    if (!nome.isEmpty()) {
        campo->setText(nome);
        return;
    }
    // The field must not stay empty, or elementoLugar would leave the place out when saving.
    campo->setText(ValorGuardado::textoNaoOferecido(QString::number(id)));
    lblNaoOferecidos->show();
}

// A layout the terminal list lacks is kept with its macro, neither asked for.
void frmCadAcaoEmbarcadaDetalheKRV410::carregarMacro(QComboBox *layouts, QComboBox *macros,
                                                     uint32_t valor, uint32_t quarto,
                                                     const QString &elemento)
{
    // Selecting the layout is enough here: its slot requests the macros, and preencherMacros picks
    // the stored one when they come.
    if (selecionarDado(layouts, quarto, 1))
        return;
    manter(layouts, QString::number(quarto), QVariant::fromValue<uint32_t>(quarto), elemento);
    // The pending macro is cleared after this, since no request went out. Saving takes the stored
    // element from the kept layout.
    manter(macros, nomeMacro(valor), QVariant::fromValue<uint32_t>(valor), elemento);
    (layouts == cmbItemLayout ? idMacroItem : idMacroAcao) = 0;
}

// What the kinds shared by both sides do with a loaded value. A choice the combo does not
// list is kept in it as it came.
void frmCadAcaoEmbarcadaDetalheKRV410::carregarFixo(const ItemFixo &item, uint32_t valor,
                                                    uint32_t quarto, const QString &elemento)
{
    const QString numero = QString::number(valor);
    switch (item.tipo) {
    case Tipo::Posicao: {
        auto *combo = static_cast<QComboBox *>(item.widget);
        // Kept without data, because elementoFixo writes the stored element itself for such an
        // entry.
        if (!selecionarPosicao(combo, valor, 1))
            manter(combo, numero, QVariant(), elemento);
        break;
    }
    case Tipo::DadoCombo: {
        auto *combo = static_cast<QComboBox *>(item.widget);
        if (!selecionarDado(combo, valor, 1))
            manter(combo, numero, QVariant::fromValue<uint32_t>(valor), elemento);
        break;
    }
    case Tipo::Marcado:
        // Only a stored 1 checks the button. Any other number leaves it unchecked.
        static_cast<QAbstractButton *>(item.widget)->setChecked(valor == 1);
        break;
    case Tipo::Numero:
    case Tipo::Seletor:
        static_cast<QSpinBox *>(item.widget)->setValue(comoInt(valor));
        break;
    case Tipo::Odometro:
        static_cast<QDoubleSpinBox *>(item.widget)->setValue(valor / 10.0);
        break;
    case Tipo::Horario:
        // Undoes the count of minutes: 870 gives 14 hours and 30 minutes.
        static_cast<QTimeEdit *>(item.widget)->setTime(QTime(comoInt(valor / 60), int(valor % 60)));
        break;
    case Tipo::Imagem:
        // Choosing the control first matters, because its slot enables the camera combo. The
        // control is searched from 1 but the camera from 0, as a control may be stored with camera
        // 0. A kept control holds the camera inside its own element, so the camera combo goes back
        // to 0.
        if (!selecionarPosicao(cmbAcaoControleImagem, valor, 1)) {
            manter(cmbAcaoControleImagem, numero, QVariant(), elemento);
            cmbAcaoCameras->setCurrentIndex(0);
        } else if (!selecionarPosicao(cmbAcaoCameras, quarto, 0)) {
            manter(cmbAcaoCameras, QString::number(quarto), QVariant::fromValue<uint32_t>(quarto),
                   elemento);
        }
        break;
    case Tipo::Macro:
    // carregarItem and carregarAcao handle these kinds themselves. They are listed so that the
    // switch covers the whole enum.
    case Tipo::Lugar:
        break;
    }
}

bool frmCadAcaoEmbarcadaDetalheKRV410::carregarAcao(uint32_t codigo, uint32_t valor,
                                                    uint32_t quarto, const QString &elemento)
{
    for (const ItemFixo &item : acoesFixas) {
        if (uint32_t(item.codigo) != codigo)
            continue;
        // For "618 v 80 3" the entry with selector 1 is passed over and the one with 3 takes the
        // value. A selector that no entry has, such as 5, matches nothing, so the element goes to
        // a row.
        if (item.tipo == Tipo::Seletor && uint32_t(item.seletor) != quarto)
            continue;
        if (item.tipo == Tipo::Macro) {
            // Set before carregarMacro for the same reason as on the item side: choosing the
            // layout sends the request.
            idMacroAcao = valor;
            layoutMacroAcaoCarregado = quarto;
            carregarMacro(cmbAcaoLayout, cmbAcaoMacro, valor, quarto, elemento);
        } else {
            carregarFixo(item, valor, quarto, elemento);
        }
        return true;
    }
    return false;
}

// Adding a kept entry and showing the notice go together, so new loading code should call this and
// not ValorGuardado directly.
void frmCadAcaoEmbarcadaDetalheKRV410::manter(QComboBox *combo, const QString &descricao,
                                              const QVariant &dado, const QString &elemento)
{
    ValorGuardado::manterEm(combo, descricao, dado, elemento);
    lblNaoOferecidos->show();
}

void frmCadAcaoEmbarcadaDetalheKRV410::descartarGuardados()
{
    for (const std::vector<ItemFixo> *tabela : {&itensFixos, &acoesFixas})
        for (const ItemFixo &item : *tabela)
            if (auto *combo = qobject_cast<QComboBox *>(item.widget))
                ValorGuardado::descartarGuardados(combo);
    // The camera and layout combos are in neither table and would keep their old entries if they
    // were not named here.
    for (QComboBox *combo : {cmbAcaoCameras, cmbItemLayout, cmbAcaoLayout, cmbItemArea,
                             cmbItemPontos, cmbItemGrupoPontos})
        ValorGuardado::descartarGuardados(combo);
}

// --- saving

void frmCadAcaoEmbarcadaDetalheKRV410::avisar(const QString &texto)
{
    QMessageBox::information(this, windowTitle(), texto);
}

// Zero passes whatever the minimum, because it means not set and writes no element. On a failure
// the tab is switched before the focus is given, so the field is visible when the message closes.
bool frmCadAcaoEmbarcadaDetalheKRV410::intervaloValido(QSpinBox *campo, int minimo,
                                                       const QString &texto)
{
    if (campo->value() == 0 || campo->value() >= minimo)
        return true;
    tbwAcoes->setCurrentIndex(1);
    campo->setFocus();
    avisar(texto.arg(minimo));
    return false;
}

// The detail answer brings each text back in at most 511 Latin-1 bytes.
bool frmCadAcaoEmbarcadaDetalheKRV410::textosCabem() const
{
    // Reads the name and the two texts from `retorno`, so it can only be called once
    // on_btnSalvar_clicked has filled it.
    return latinoCabe(retorno.at(1)) && latinoCabe(retorno.at(3)) && latinoCabe(retorno.at(4));
}

// The checks run from cheap to final, and each failure returns with the dialog still open.
// accept() is reached only when all have passed.
void frmCadAcaoEmbarcadaDetalheKRV410::on_btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (falhaCarga) {
        avisar(tr("Esta ação embarcada não pôde ser carregada e não pode ser alterada!"));
        return;
    }
    if (ledtNome->text().simplified().isEmpty()) {
        avisar(tr("é neccessário digitar um nome para a ação!"));
        return;
    }
    // The conditions are joined by ||, so the first field below its minimum stops the chain and
    // the user gets one message at a time. A GPRS interval of 5 is refused, while 0 and 10 pass.
    if (!intervaloValido(
            spnAcaoIgnicaoLigadaGprs, 10,
            tr("O valor de ignição ligada GPRS deve ser maior ou igual a %1 segundos!"))
        || !intervaloValido(
            spnAcaoIgnicaoDesligadaGprs, 10,
            tr("O valor de ignição desligada GPRS deve ser maior ou igual a %1 segundos!"))
        || !intervaloValido(
            spnAcaoIgnicaoLigadaSatelital, 300,
            tr("O valor de ignição ligada satelital deve ser maior ou igual a %1 segundos!"))
        || !intervaloValido(
            spnAcaoIgnicaoDesligadaSatelital, 900,
            tr("O valor de ignição desligada satelital deve ser maior ou igual a %1 segundos!")))
        return;
    // A chosen layout is enough to trigger this, even with no macro picked yet.
    if (spnTempoAtivacao->value() != 0
        && (cmbItemMacro->currentIndex() > 0 || cmbItemLayout->currentIndex() > 0)) {
        avisar(tr("Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!"));
        tbwItens->setCurrentIndex(1);
        cmbItemMacro->setFocus();
        return;
    }
    if (edicao
        && !perguntarSimNao(this, windowTitle(),
                            tr("Tem certeza que deseja alterar esta ação embarcada?")))
        return;
    // Row elements come before the fixed ones. Each part ends in a blank, so they can be joined
    // directly, and simplified() trims the leftovers.
    const QString condicao = (gerarItens(layoutModulos) + gerarItensFixos()).simplified();
    const QString acao = (gerarAcoes(layoutAtuacao) + gerarAcoesFixas()).simplified();
    // Uses the order that carregarDados reads: id, name, time, conditions, actions. It is filled
    // before the last two checks, so its content is final only once the dialog has been accepted.
    retorno = QStringList{QString::number(aemoid), ledtNome->text(),
                          QString::number(spnTempoAtivacao->value()), condicao, acao};
    // Both sides need at least one element. A blank row or a widget at its neutral value does not
    // count.
    if (condicao.isEmpty() || acao.isEmpty()) {
        avisar(tr("Deve ser selecionado itens de analise e ações para salvar a ação embarcada!"));
        return;
    }
    if (!textosCabem()) {
        avisar(tr("O nome, os itens de análise e as ações devem ter no máximo 511 caracteres "
                  "cada, todos do alfabeto latino!"));
        return;
    }
    accept();
}

#include "moc_frmcadacaoembarcadadetalhekrv410.cpp"
