/*
 * Dialog by which the operator adds, edits or removes one time-clock mark, with a justification in
 * every mode. The constructor fills the combos and sets up the fields for the mode; saving runs
 * the checks in order, and the first that fails keeps the dialog open. When they pass, the request
 * goes out by a signal wired to the session object and the dialog closes as accepted. In the
 * combos, row 0 is the "Selecione..." prompt, and both the checks and the save rely on that
 * position.
 */
#include "jornada/frmupdatesponto.h"

#include "comum/sdebug.h"
#include "comum/stjustificativa.h"
#include "dados/dadosveiculo.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "widgets/perguntasimnao.h"
#include "widgets/valorguardado.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QMessageBox>

#include <algorithm>
#include <optional>

namespace {

const QString FORMATO_DATA_HORA = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// QDateTime compares down to the millisecond, so the time is rebuilt from hour, minute and second
// alone: 10:15:30.480 becomes 10:15:30.000 and equals another mark of that second.
QDateTime semMilissegundos(const QDateTime &d)
{
    QDateTime r = d;
    r.setTime(QTime(d.time().hour(), d.time().minute(), d.time().second()));
    return r;
}

} // namespace

// The map and the two lists are copied, and a null pointer becomes an empty one, so the dialog
// does not depend on the caller keeping them alive.
frmUpdatesPonto::frmUpdatesPonto(QWidget *parent, int modo, int32_t motorista, cliConf *conf,
                                 const QDateTime &dataPonto, int32_t idMacro, int32_t origem,
                                 const QString &tipoEvento, int32_t veiculo,
                                 const QDateTime &dataIni, const QDateTime &dataFim,
                                 const QMap<QString, QString> *placasVeiculos,
                                 const QList<QDateTime> *datasMacros,
                                 const QList<stMacroAjustes> *listaMacros)
    : QDialog(parent)
    , conf(conf)
    , placasVeiculos(placasVeiculos ? *placasVeiculos : QMap<QString, QString>())
    , modo(modo)
    , motorista(motorista)
    , idMacro(idMacro)
    , origem(origem)
    , veiculo(veiculo)
    , tipoEvento(tipoEvento)
    , dataIni(dataIni)
    , dataFim(dataFim)
    , datasMacros(datasMacros ? *datasMacros : QList<QDateTime>())
    , listaMacros(listaMacros ? *listaMacros : QList<stMacroAjustes>())
    , dataPontoAtual(dataPonto)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    lblNaoOferecidos = ValorGuardado::criarAviso(this);
    gridLayout->addWidget(lblNaoOferecidos, gridLayout->rowCount(), 0, 1, 3);

    // Needs the widgets of setupUi and the notice label made above, which it shows when an edited
    // mark's vehicle is not on offer.
    preencherPlacas();
    const QDateTime agora = relogioDaSessao(*conf);
    connect(this, &frmUpdatesPonto::insereMacroAjuste, conf, &cliConf::insereMacroAjuste);
    connect(this, &frmUpdatesPonto::atualizaMacroAjuste, conf, &cliConf::atualizaMacroAjuste);
    connect(this, &frmUpdatesPonto::excluirMacroAjuste, conf, &cliConf::excluirMacroAjuste);
    connect(this, &frmUpdatesPonto::carregarJustificativas, conf, &cliConf::carregarJustificativas);
    cbJustificativa->addItem(tr("Selecione..."));
    for (const stJustificativa &j : conf->getJustificativas())
        cbJustificativa->addItem(j.nome, j.id);
    cbTipoEvento->addItem(tr("Selecione..."));
    for (const QStringList &t : conf->getTiposTempoDirecao())
        cbTipoEvento->addItem(t.value(1), t.value(0));
    if (modo == Editar) {
        const int tipo
            = cbTipoEvento->findText(tipoEvento, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // findText gives -1 for an unknown type and 0 for the prompt; either way the prompt stays
        // chosen and validation will ask for a type.
        if (tipo > 0)
            cbTipoEvento->setCurrentIndex(tipo);
    }
    switch (modo) {
    case Adicionar:
        dtData->setDateTime(agora);
        break;
    case Editar:
        dtData->setDateTime(dataPonto);
        break;
    // Removal needs only the justification, so the other fields are hidden and their checks are
    // skipped in validarPonto.
    default:
        for (QWidget *w : std::initializer_list<QWidget *>{lbData, dtData, lbTipoEvento,
                                                           cbTipoEvento, lbPlaca, cbPlaca})
            w->hide();
        break;
    }
}

void frmUpdatesPonto::preencherPlacas()
{
    QList<QStringList> veiculos = conf->getVeiculosObrigacaoFinanceira(SERVICO_TEMPO_DIRECAO);
    std::stable_sort(
        veiculos.begin(), veiculos.end(),
        [](const QStringList &a, const QStringList &b) { return a.value(1) < b.value(1); });
    for (const QStringList &v : qAsConst(veiculos))
        cbPlaca->addItem(v.value(1), v.value(0));
    // The prompt goes in after the sorted plates, so sorting cannot move it from row 0. Inserting
    // it pushes the current row down by one, hence the explicit return to 0.
    cbPlaca->insertItem(0, tr("Selecione..."));
    cbPlaca->setCurrentIndex(0);
    // Vehicles of listed marks that the session does not hold: after the others, in red.
    for (auto p = placasVeiculos.cbegin(); p != placasVeiculos.cend(); ++p) {
        cbPlaca->addItem(p.value(), p.key());
        cbPlaca->setItemData(cbPlaca->count() - 1, QBrush(Qt::red), Qt::BackgroundRole);
    }
    if (veiculo == 0)
        return;
    // The rows carry the vehicle id as text, so the search is made with text too.
    const QString dado = QString::number(veiculo);
    if (modo != Editar || cbPlaca->findData(dado) >= 0) {
        cbPlaca->setCurrentIndex(cbPlaca->findData(dado));
        return;
    }
    // An edited mark's vehicle that the list lacks goes back as it came, not as vehicle 0.
    const QString placa = conf->getVeiculo(uint32_t(veiculo)).getPlaca();
    ValorGuardado::manterEm(cbPlaca, placa.isEmpty() ? dado : placa, dado, dado);
    lblNaoOferecidos->show();
}

// Whether the mark would stand next to one of its own type: consecutive marks differ.
bool frmUpdatesPonto::marcacaoRepetida(const QDateTime &s, int32_t tipo) const
{
    // Sorts a copy, since the neighbours are found by time and the member list keeps its order.
    QList<stMacroAjustes> ordenadas = listaMacros;
    std::stable_sort(
        ordenadas.begin(), ordenadas.end(),
        [](const stMacroAjustes &a, const stMacroAjustes &b) { return a.dataHora < b.dataHora; });
    std::optional<int> anterior, editada, posterior;
    for (int i = 0; i < ordenadas.size(); ++i) {
        const QDateTime &d = ordenadas.at(i).dataHora;
        // Both comparisons with the new time are strict: a mark at exactly that time is neither
        // the previous nor the next one. The first later mark ends the search.
        if (d < s)
            anterior = i;
        if (d == dataPontoAtual)
            editada = i;
        if (d > s) {
            posterior = i;
            break;
        }
    }
    // The edited mark must not count as its own predecessor. With marks at 08:00 and 12:00, moving
    // the second to 12:30 finds index 1 as both previous and edited, so the previous becomes index
    // 0.
    if (editada && *editada > 0 && anterior == editada)
        anterior = *editada - 1;
    // A missing neighbour, before the first mark or after the last, counts as different.
    const auto mesmoTipo
        = [&](const std::optional<int> &i) { return i && ordenadas.at(*i).idTipo == tipo; };
    if (modo == Adicionar)
        return mesmoTipo(anterior) || mesmoTipo(posterior);
    // An edit is compared with its neighbours only when it changes the type. With types 1, 2, 1 in
    // a row, turning the middle one into 1 is refused.
    return editada && ordenadas.at(*editada).idTipo != tipo
           && (mesmoTipo(anterior) || mesmoTipo(posterior));
}

bool frmUpdatesPonto::validarPonto()
{
    const auto faltaCampo = [](QWidget *campo, const QString &texto) {
        QMessageBox::critical(nullptr, tr("Campo deve ser informado"), texto, QMessageBox::Ok);
        campo->setFocus();
        return false;
    };
    // Only a new mark must have a plate; an edit left on the prompt is sent with vehicle 0.
    if (modo == Adicionar && cbPlaca->currentIndex() == 0)
        return faltaCampo(cbPlaca, tr("Placa deve ser informada!"));
    if (modo != Excluir && cbTipoEvento->currentIndex() == 0)
        return faltaCampo(cbTipoEvento, tr("Tipo de Evento deve ser informado!"));
    if (cbJustificativa->currentIndex() <= 0)
        return faltaCampo(cbJustificativa, tr("Justificativa deve ser informada!"));
    const QDateTime s = dtData->dateTime();
    // Both ends of the searched period are inside it. A date outside is not refused outright: the
    // operator may confirm it.
    if (modo != Excluir && (s < dataIni || s > dataFim)
        && !perguntarSimNao(this, tr("Data fora do intervalo de busca!"),
                            tr("Deseja realmente incluir um ajuste de ponto com data fora do "
                               "intervalo selecionado?"))) {
        dtData->setFocus();
        return false;
    }
    // A kept vehicle is one the list lacks: it skips the vehicle's checks as before.
    if (cbPlaca->currentIndex() <= 0 || modo == Excluir || ValorGuardado::guardadoAtual(cbPlaca))
        return true;
    const dadosVeiculo registro = conf->getVeiculo(cbPlaca->currentData().toUInt());
    const QDateTime s0 = semMilissegundos(s);
    const int32_t tipo = cbTipoEvento->currentData().toInt();
    const bool mesmoSegundo
        = std::any_of(datasMacros.cbegin(), datasMacros.cend(),
                      [&](const QDateTime &d) { return semMilissegundos(d) == s0; });
    // A new mark is refused at any occupied second. An edit is refused there only while it keeps
    // its original type; with another type it goes on to the neighbour check.
    if (mesmoSegundo && (modo == Adicionar || cbTipoEvento->currentText() == tipoEvento)) {
        QMessageBox::critical(nullptr, tr("Existe um evento nesta data e hora"),
                              tr("Já existe um evento nesta data e hora: %1. Por favor, escolha "
                                 "outro horário.")
                                  .arg(s.toString(FORMATO_DATA_HORA)),
                              QMessageBox::Ok);
        dtData->setFocus();
        return false;
    }
    if (marcacaoRepetida(s, tipo)) {
        QMessageBox::critical(this, tr("Evento duplicado"),
                              tr("Não é possível registrar a mesma marcação de ponto repetida. "
                                 "Por favor, verifique e tente novamente."),
                              QMessageBox::Ok);
        return false;
    }
    // Without a vehicle record or a valid creation date, there is nothing to compare and the check
    // is passed over.
    const QDateTime criacao = registro.getVeioid() != 0 ? registro.getDtCriacao() : QDateTime();
    if (criacao.isValid() && criacao > s) {
        const bool noPeriodo = s >= dataIni && s <= dataFim;
        const bool mesmoMes
            = std::any_of(datasMacros.cbegin(), datasMacros.cend(), [&](const QDateTime &d) {
                  return d.date().year() == s.date().year() && d.date().month() == s.date().month();
              });
        // A mark older than the vehicle's record passes only if it lies in the searched period and
        // a known mark shares its month and year. For a vehicle created on 20/03, a mark on 10/03
        // passes in a search of all March if another exists on 05/03, and is refused if March has
        // none.
        if (!(noPeriodo && mesmoMes)) {
            QMessageBox::critical(nullptr, tr("Data anterior a instalação do veículo"),
                                  tr("A data deve ser posterior a instalação do veículo! "
                                     "Veículo cadastrado em %1")
                                      .arg(criacao.toString(FORMATO_DATA_HORA)),
                                  QMessageBox::Ok);
            dtData->setFocus();
            return false;
        }
    }
    return true;
}

void frmUpdatesPonto::on_btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!validarPonto())
        return;
    const QDateTime data = dtData->dateTime();
    const int32_t placa = cbPlaca->currentIndex() > 0 ? cbPlaca->currentData().toInt() : 0;
    const int32_t tipo = cbTipoEvento->currentIndex() > 0 ? cbTipoEvento->currentData().toInt() : 0;
    const int32_t justificativa = cbJustificativa->currentData().toInt();
    switch (modo) {
    case Adicionar:
        emit insereMacroAjuste(this, data, motorista, placa, tipo, justificativa);
        break;
    case Editar:
        emit atualizaMacroAjuste(this, origem, idMacro, data, motorista, placa, tipo,
                                 justificativa);
        break;
    default:
        // A removal is identified by origin and id alone; the hidden fields' values are not sent.
        emit excluirMacroAjuste(this, origem, idMacro, justificativa);
        break;
    }
    accept();
}

void frmUpdatesPonto::on_btnCancelar_clicked()
{
    reject();
}

#include "moc_frmupdatesponto.cpp"
