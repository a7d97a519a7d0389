/*
 * Edits one scheduled routine of driving-time reports: its days, client, driver group, holiday
 * table, weekly journey and the reports it produces. The combos are filled before the record is
 * loaded, since loading selects entries in them, and a change of day recomputes the dates shown
 * for the next report. Saving checks the form, writes it to the caller's record and compares that
 * with the other routines, refusing a repeated name or a report another routine already produces.
 * The journey options live in one array addressed by position through opcao(), and the tables of
 * positions drive how they are loaded, saved, cleared and compared.
 */
#include "jornada/frmeditarrotinatd.h"

#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "dados/dadoscliente.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "widgets/valorguardado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTime>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int DIAS_SEMANA = 7;
// Columns 0 to 6 are the days of the week; their sum comes right after them.
constexpr int COLUNA_TOTAL = 7;
const QString FORMATO_DATA_ROTINA = QStringLiteral("dd/MM/yyyy");
const QString DSR = QStringLiteral("DSR");

// Positions of the journey options (1 to 47) that no check box sets.
constexpr int POSICOES_SEMPRE_1[] = {1,  2,  3,  4,  5,  6,  7,  11, 15, 16, 18, 20, 21, 22,
                                     31, 32, 33, 34, 36, 38, 39, 40, 41, 42, 43, 44, 45};
// Written as 0 both when the journey options are saved and when they are cleared.
constexpr int POSICAO_SEMPRE_0 = 14;
// Positions that copy another once it is written.
constexpr std::pair<int, int> POSICOES_COPIADAS[] = {{35, 8}, {37, 10}};
// This position and the next choose reports of their own, so they stay out of caixasOpcoes:
// gravarRotina writes them even when no analytic journey report is ticked.
constexpr int POSICAO_CONSOLIDADO_PDF = 46;
constexpr int POSICAO_CONSOLIDADO_CSV = 47;
// The options that make two journey reports differ.
constexpr int POSICOES_COMPARADAS[] = {8, 9, 10, 12, 13, 14, 17, 19, 23, 24, 25, 27, 28};

// Positions count from 1 and the array from 0: position 1 is element 0, position 47 is element 46.
// A position of 0 would wrap round to a huge index.
uint8_t &opcao(stRotinaAgendada &r, int posicao)
{
    return r.opcoesJornada[size_t(posicao - 1)];
}

// The read-only form, for routines that are compared but must not change.
uint8_t opcao(const stRotinaAgendada &r, int posicao)
{
    return r.opcoesJornada[size_t(posicao - 1)];
}

// The user data of a combo's current entry, 0 when it has none.
int valorAtual(const QComboBox *c)
{
    return c->currentIndex() < 0 ? 0 : c->currentData().toInt();
}

// A combo's day: -1 without a current entry, 0 for its empty entry.
int diaAtual(const QComboBox *c)
{
    return c->currentIndex() < 0 ? -1 : c->currentData().toInt();
}

// A value the combo lacks gives index -1 and leaves it without a current entry. For the days and
// the driver group, verificarFormulario then refuses the form instead of saving another value.
void selecionarValor(QComboBox *c, int valor)
{
    c->setCurrentIndex(c->findData(valor));
}

uint8_t marcado(const QCheckBox *c)
{
    return c->isChecked() ? 1 : 0;
}

// Matches in either case and inside a longer text, so "dsr" counts too.
bool ehDsr(const QString &texto)
{
    return texto.toUpper().contains(DSR);
}

QString textoData(const QDate &d)
{
    return d.isValid() ? d.toString(FORMATO_DATA_ROTINA) : QString();
}

// Day `dia` of the date's month, or its last day when the month is shorter; 0 gives no date.
QDate diaDoMes(const QDate &d, int dia)
{
    if (!d.isValid() || dia <= 0)
        return QDate();
    // Without the cap, day 31 in February 2023 would be an invalid date; with it the result is the
    // 28th.
    return QDate(d.year(), d.month(), qMin(dia, d.daysInMonth()));
}

} // namespace

frmEditarRotinaTD::frmEditarRotinaTD(QWidget *parent, cliConf *conf, stRotinaAgendada *rotina,
                                     QList<stRotinaAgendada> *rotinas)
    : QDialog(parent)
    , rotina(rotina)
    , rotinas(rotinas)
    , conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    lblNaoOferecidos = ValorGuardado::criarAviso(this);
    layoutPrincipal->insertWidget(0, lblNaoOferecidos);
    carregarCombos();
    const bool gerenciadora = conf->isLoginGerenciadora();
    if (gerenciadora) {
        // removeTab() takes the page out of view without deleting it, so widgets on it can still
        // be read when the routine is saved.
        tabWidget->removeTab(1);
        cbGerarAjustes->setVisible(false);
    }
    setWindowTitle(tr("Agendamento Mensal Tempo de Direção - %1")
                       .arg(rotina->id != 0 ? rotina->nome : tr("Novo Agendamento")));
    // Only an id above 0 is loaded. For a new routine under this login no driver group is
    // preselected, because the client has to be chosen first.
    if (rotina->id > 0)
        carregarRotina();
    else if (gerenciadora)
        cbMotoGrupos->setCurrentIndex(-1);
    lb_cliente->setVisible(gerenciadora);
    cb_cliente->setVisible(gerenciadora);
    // Connected only now: while the combo is filled and loaded, the slot would report an invalid
    // client at index -1 and would replace the driver group just selected.
    connect(cb_cliente, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmEditarRotinaTD::cb_cliente_alterado);
}

// The boxes that the "mark all" and "unmark all" buttons change, besides the two analytic formats.
// cb_razao_social and cb_cpf are in caixasOpcoes but not here, so those buttons leave them as they
// are.
QList<QCheckBox *> frmEditarRotinaTD::colunasOpcionais() const
{
    return {cb_espera_total_ana,        cb_hr_noturna_ana,          cb_hr_trab_semana_ana,
            cb_descanso_dia_anterior,   cb_feriados_e_dsr_noturnos, cb_hr_noturna_reduzida_ana,
            cb_hr_dirigida_semana_ana,  cb_houve_troca_turno,       cb_total_hr_extras_diurnas,
            cb_refeicao_nao_apontada,   cb_descanso_semanal_ana,    cb_total_descanso,
            cb_total_hr_extras_noturnas};
}

// Each row holds the id, then the name; the id becomes the entry's data, which is what gets saved.
void frmEditarRotinaTD::adicionarGrupos(const QList<QStringList> &linhas)
{
    for (const QStringList &g : linhas)
        cbMotoGrupos->addItem(g.value(1), g.value(0).toInt());
}

void frmEditarRotinaTD::carregarCombos()
{
    lbDataProc->clear();
    lbDataIni->clear();
    lbDataFim->clear();
    for (QComboBox *dias : {cbDiaProc, cbDiaIni, cbDiaFim}) {
        dias->addItem(QString(), 0);
        for (int d = 1; d <= 31; ++d)
            dias->addItem(QString::number(d), d);
    }
    cbMotoGrupos->addItem(tr("Todos os Motoristas"), 0);
    cbFeriados->addItem(tr("Não considerar feriados"), 0);
    const QMap<int, QString> tabelas = conf->getGruposFeriado();
    for (auto t = tabelas.cbegin(); t != tabelas.cend(); ++t)
        cbFeriados->addItem(t.value(), t.key());
    if (conf->isLoginGerenciadora()) {
        for (const dadosCliente &c : conf->getClientes())
            cb_cliente->addItem(c.getNome(), c.getClioid());
        // A combo selects its first entry by itself when it is filled. Index -1 undoes that, so
        // the operator has to pick a client.
        cb_cliente->setCurrentIndex(-1);
        cbMotoGrupos->setEnabled(false);
        // A routine that already has a client gets that client's groups, and the return keeps the
        // general list below from being added to them.
        if (rotina->cliente != 0) {
            adicionarGrupos(conf->getGrupoMotoristaClioid(uint32_t(rotina->cliente)));
            return;
        }
    }
    // The store puts a row of column names before the groups.
    adicionarGrupos(conf->getGrupoMotorista().mid(1));
}

void frmEditarRotinaTD::carregarRotina()
{
    const stRotinaAgendada r = *rotina;
    selecionarValor(cbDiaProc, r.diaProcessamento);
    selecionarValor(cbDiaIni, r.diaInicio);
    selecionarValor(cbDiaFim, r.diaFim);
    leNome->setText(r.nome);
    cbAnaCSV->setChecked(r.analiticoCsv);
    cbAnaPDF->setChecked(r.analiticoPdf);
    cbConCSV->setChecked(r.consolidadoCsv);
    cbConPDF->setChecked(r.consolidadoPdf);
    // The event formats are set before cbEventoPorMotorista, whose own slot unticks it while
    // neither of them is on.
    cbEventoCSV->setChecked(r.eventoCsv);
    cbEventoPDF->setChecked(r.eventoPdf);
    cbEventoPorMotorista->setChecked(r.eventoPorMotorista);
    cbDetalhadoCSV->setChecked(r.detalhadoCsv);
    cbDetalhadoPDF->setChecked(r.detalhadoPdf);
    cbGerarAjustes->setChecked(r.gerarComAjustes);
    habilitarPorMotorista();
    // cb_cliente_alterado is not connected during the load, so the group combo, already filled, is
    // enabled here.
    if (r.cliente != 0) {
        selecionarValor(cb_cliente, r.cliente);
        cbMotoGrupos->setEnabled(true);
    }
    selecionarValor(cbMotoGrupos, r.grupoMotorista);
    // A holiday table the list lacks would be saved as "not considered": it is kept instead.
    if (ValorGuardado::selecionarOuManter(cbFeriados, r.grupoFeriado,
                                          QString::number(r.grupoFeriado)))
        lblNaoOferecidos->show();
    // Journeys are seconds from midnight and a negative value marks the day off: 28800 shows
    // "08:00", -1 shows "DSR". Each setText() also runs the itemChanged slot, which refreshes the
    // total.
    for (int dia = 0; dia < DIAS_SEMANA; ++dia) {
        const int32_t segundos = r.jornada[size_t(dia)];
        twJornadaDiaria->item(0, dia)->setText(
            segundos < 0 ? DSR : QTime(0, 0).addSecs(segundos).toString(QStringLiteral("hh:mm")));
    }
    QTableWidgetItem *total = twJornadaDiaria->item(0, COLUNA_TOTAL);
    total->setFlags(total->flags() & ~Qt::ItemIsEditable);
    cb_csv_ana->setChecked(r.jornadaAnaliticoCsv);
    cb_pdf_ana->setChecked(r.jornadaAnaliticoPdf);
    for (const auto &[posicao, c] : caixasOpcoes())
        c->setChecked(opcao(r, posicao));
    cb_csv_cons->setChecked(opcao(r, POSICAO_CONSOLIDADO_CSV));
    cb_pdf_cons->setChecked(opcao(r, POSICAO_CONSOLIDADO_PDF));
    cb_assinatura_obrigatoria->setChecked(r.assinaturaObrigatoria);
    // The day combos were set one at a time, with dates computed from partly loaded values in
    // between, and a blank entry refreshes nothing. This call uses all three.
    atualizarDatas();
}

// --- dates of the next report

frmEditarRotinaTD::Datas frmEditarRotinaTD::calcularDatas(const QDate &hoje, int diaProcessamento,
                                                          int diaInicio, int diaFim)
{
    Datas d;
    // The dates are found backwards, from processing to end to start, each from the one before; a
    // negative day stops the search and leaves the remaining dates invalid. On 10 June 2025 with
    // processing day 5, start 1 and end 30, processing falls on 5 July and the period runs from 1
    // to 30 June.
    if (diaProcessamento < 0)
        return d;
    const int p = diaProcessamento;
    QDate base = hoje;
    // A processing day that is today counts as past: day 5 seen on 5 June gives 5 July.
    if (hoje.day() >= p)
        base = base.addMonths(1);
    // When the month lacks the day, processing moves to the first of the next month, but the
    // period is still worked out from the end of the short one. Day 31 seen on 10 June is
    // processed on 1 July, with base at 30 June.
    if (p > base.daysInMonth()) {
        d.processamento = QDate(base.year(), base.month(), 1).addMonths(1);
        base = diaDoMes(base, base.daysInMonth());
    } else {
        base = diaDoMes(base, p);
        d.processamento = base;
    }
    if (diaFim < 0)
        return d;
    const int e = diaFim;
    QDate fim = base;
    // An end day equal to or after the processing day belongs to the month before, so that the
    // period has ended by the time it is processed. In a shorter month diaDoMes lowers it to the
    // last day.
    if (e >= p)
        fim = fim.addMonths(-1);
    fim = diaDoMes(fim, e);
    d.fim = fim;
    if (diaInicio < 0)
        return d;
    int s = diaInicio;
    QDate inicio = fim;
    // Equal days make a period of one day, which starts on the end date even if that was lowered
    // to fit the month.
    if (s != e) {
        // A start day after the end day lies in the month before: with an end on 20 June, day 21
        // gives 21 May.
        if (s > e)
            inicio = inicio.addMonths(-1);
        // A start day the month lacks becomes the first of the next month: day 30 with an end on
        // 15 March 2025 falls in February, which has 28 days, and so gives 1 March.
        if (inicio.isValid() && s > inicio.daysInMonth()) {
            s = 1;
            inicio = inicio.addMonths(1);
        }
        inicio = diaDoMes(inicio, s);
        // The step above can pass the end. Start 30 and end 31 in February 2025 give an end on the
        // 28th and a start on 1 March, which is brought back to the 28th.
        if (inicio.isValid() && fim.isValid() && inicio > fim)
            inicio = fim;
    }
    d.inicio = inicio;
    return d;
}

void frmEditarRotinaTD::atualizarDatas()
{
    const Datas d = calcularDatas(hojeDaSessao(*conf), diaAtual(cbDiaProc), diaAtual(cbDiaIni),
                                  diaAtual(cbDiaFim));
    lbDataProc->setText(textoData(d.processamento));
    lbDataIni->setText(textoData(d.inicio));
    lbDataFim->setText(textoData(d.fim));
}

void frmEditarRotinaTD::diaAlterado(const QComboBox *combo, int indice)
{
    // The blank entry leaves the dates shown as they were. It also becomes current while
    // carregarCombos is still filling the combos, when there is nothing to compute from.
    if (!combo->itemText(indice).isEmpty())
        atualizarDatas();
}

void frmEditarRotinaTD::on_cbDiaProc_currentIndexChanged(int indice)
{
    diaAlterado(cbDiaProc, indice);
}

void frmEditarRotinaTD::on_cbDiaIni_currentIndexChanged(int indice)
{
    diaAlterado(cbDiaIni, indice);
}

void frmEditarRotinaTD::on_cbDiaFim_currentIndexChanged(int indice)
{
    diaAlterado(cbDiaFim, indice);
}

// --- journey

void frmEditarRotinaTD::on_twJornadaDiaria_itemChanged(QTableWidgetItem *item)
{
    // atualizarTotal writes this column, which fires the slot again; returning here ends that
    // chain.
    if (item->column() == COLUNA_TOTAL)
        return;
    const QString texto = item->text();
    QString normal;
    // An emptied cell counts as the day off, not as zero hours.
    if (texto.isEmpty() || texto.toUpper() == DSR) {
        normal = DSR;
    } else {
        // A text without a colon is read as hours alone: "8" becomes "08:00" and "7:5" becomes
        // "07:05", while "25" or "abc" becomes "00:00".
        const QTime hora = QTime::fromString(
            texto, texto.contains(QLatin1Char(':')) ? QStringLiteral("h:m") : QStringLiteral("h"));
        normal = hora.isValid() ? hora.toString(QStringLiteral("hh:mm")) : QStringLiteral("00:00");
    }
    // When the text changes, the slot runs once more on the normal form, which maps to itself;
    // setting an equal text emits nothing, so it ends there.
    item->setText(normal);
    atualizarTotal();
}

void frmEditarRotinaTD::atualizarTotal()
{
    int segundos = 0;
    for (int dia = 0; dia < DIAS_SEMANA; ++dia) {
        const QTableWidgetItem *item = twJornadaDiaria->item(0, dia);
        const QTime hora
            = QTime::fromString(item ? item->text() : QString(), QStringLiteral("h:m"));
        // A day marked "DSR" does not parse as a time and adds nothing.
        if (hora.isValid())
            segundos += QTime(0, 0).secsTo(hora);
    }
    // The sum can pass 24 hours, which QTime cannot hold, so it is formatted by hand: five days of
    // 08:00 and one of 04:00 make 2640 minutes, shown as "44:00".
    const int minutos = segundos / 60;
    if (QTableWidgetItem *total = twJornadaDiaria->item(0, COLUNA_TOTAL))
        total->setText(QString::asprintf("%d:%.2d", minutos / 60, minutos % 60));
}

// --- report boxes

void frmEditarRotinaTD::habilitarPorMotorista()
{
    // The per-driver choice applies only to the event reports, so it is unticked as well as
    // disabled when both are off; otherwise a hidden choice would be saved. Unticking runs this
    // method again through the slot, with nothing left to change.
    if (!cbEventoCSV->isChecked() && !cbEventoPDF->isChecked()) {
        cbEventoPorMotorista->setChecked(false);
        cbEventoPorMotorista->setEnabled(false);
    } else {
        cbEventoPorMotorista->setEnabled(true);
    }
}

void frmEditarRotinaTD::on_cbEventoPDF_stateChanged(int)
{
    habilitarPorMotorista();
}

void frmEditarRotinaTD::on_cbEventoCSV_stateChanged(int)
{
    habilitarPorMotorista();
}

void frmEditarRotinaTD::on_cbEventoPorMotorista_stateChanged(int)
{
    habilitarPorMotorista();
}

void frmEditarRotinaTD::on_rb_marcar_todos_clicked()
{
    cb_csv_ana->setChecked(true);
    cb_pdf_ana->setChecked(true);
    for (QCheckBox *c : colunasOpcionais())
        c->setChecked(true);
}

void frmEditarRotinaTD::on_rb_desmarcar_todos_clicked()
{
    cb_csv_ana->setChecked(false);
    cb_pdf_ana->setChecked(false);
    for (QCheckBox *c : colunasOpcionais())
        c->setChecked(false);
}

void frmEditarRotinaTD::cb_cliente_alterado(int indice)
{
    // Index -1 is treated as client 0 and refused like any other id that is not positive.
    const int cliente = indice < 0 ? 0 : cb_cliente->itemData(indice).toInt();
    if (cliente <= 0) {
        QMessageBox::critical(this, tr("Cliente"), tr("Selecione um cliente válido."),
                              QMessageBox::Ok);
        cb_cliente->setFocus();
        return;
    }
    // The groups belong to one client, so the previous list goes together with its selection, and
    // the choice returns to all drivers.
    cbMotoGrupos->clear();
    cbMotoGrupos->addItem(tr("Todos os Motoristas"), 0);
    adicionarGrupos(conf->getGrupoMotoristaClioid(uint32_t(cliente)));
    cbMotoGrupos->setEnabled(true);
    cbMotoGrupos->setCurrentIndex(0);
}

// --- save

bool frmEditarRotinaTD::verificarFormulario()
{
    // Returns false so that a check can report, move the focus and leave in one statement; the
    // form stops at its first fault.
    const auto recusar = [this](QWidget *campo, const QString &titulo, const QString &texto) {
        QMessageBox::critical(this, titulo, texto, QMessageBox::Ok);
        campo->setFocus();
        return false;
    };
    if (leNome->text().isEmpty())
        return recusar(leNome, tr("Nome Agendamento"),
                       tr("O Nome do Agendamento deve ser preenchido."));
    // The pattern also matches an empty name, which is why that is refused beforehand.
    static const QRegularExpression padrao(QStringLiteral("^[ a-zA-Z0-9_]*$"));
    if (!padrao.match(leNome->text()).hasMatch())
        return recusar(leNome, tr("Nome Agendamento"),
                       tr("O Nome do Agendamento deve conter apenas letras, números, espaço ou "
                          "_."));
    if (conf->isLoginGerenciadora() && cb_cliente->currentIndex() < 0)
        return recusar(cb_cliente, tr("Cliente"), tr("Selecione um Cliente."));
    if (cbMotoGrupos->currentIndex() < 0)
        return recusar(cbMotoGrupos, tr("Grupo de Motoristas (telemetria)"),
                       tr("Selecione um grupo de Motoristas."));
    // Only boxes that produce a report are counted. cbEventoPorMotorista and the column boxes
    // merely shape one, so ticking those alone is not enough.
    const QCheckBox *formatos[]
        = {cbAnaCSV,       cbAnaPDF,       cbConCSV,   cbConPDF,   cbEventoCSV, cbEventoPDF,
           cbDetalhadoCSV, cbDetalhadoPDF, cb_csv_ana, cb_pdf_ana, cb_csv_cons, cb_pdf_cons};
    if (std::none_of(std::begin(formatos), std::end(formatos),
                     [](const QCheckBox *c) { return c->isChecked(); }))
        return recusar(cbAnaCSV, tr("Relatório"), tr("Selecione ao menos um tipo de Relatório."));
    // Refuses both the blank entry (0) and a combo without a current entry (-1); the other two
    // days are tested alike.
    if (diaAtual(cbDiaIni) <= 0)
        return recusar(cbDiaIni, tr("Dia Inicial do Período"),
                       tr("Selecione o Dia Inicial do Perí\u00AD"
                          "odo."));
    if (diaAtual(cbDiaFim) <= 0)
        return recusar(cbDiaFim,
                       tr("Dia Final do Perí\u00AD"
                          "odo"),
                       tr("Selecione o Dia Final do Perí\u00AD"
                          "odo."));
    if (diaAtual(cbDiaProc) <= 0)
        return recusar(cbDiaProc, tr("Processamento do Relatório"),
                       tr("Selecione o Dia do Processamento do Relatório."));
    int folgas = 0;
    for (int dia = 0; dia < DIAS_SEMANA; ++dia)
        if (ehDsr(twJornadaDiaria->item(0, dia)->text()))
            ++folgas;
    // A week without a day off is accepted; two or more are not.
    if (folgas > 1)
        return recusar(twJornadaDiaria, tr("Jornada de Trabalho Semanal"),
                       tr("A Jornada de Trabalho Semanal deve conter apenas um dia marcado como "
                          "DSR."));
    return true;
}

// Writes straight to the caller's record and checks nothing, so verificarFormulario must have
// passed first. A combo without a current entry is stored as 0.
void frmEditarRotinaTD::gravarRotina()
{
    stRotinaAgendada &r = *rotina;
    r.diaProcessamento = valorAtual(cbDiaProc);
    r.diaInicio = valorAtual(cbDiaIni);
    r.diaFim = valorAtual(cbDiaFim);
    r.nome = leNome->text();
    r.analiticoCsv = marcado(cbAnaCSV);
    r.analiticoPdf = marcado(cbAnaPDF);
    r.consolidadoCsv = marcado(cbConCSV);
    r.consolidadoPdf = marcado(cbConPDF);
    r.eventoCsv = marcado(cbEventoCSV);
    r.eventoPdf = marcado(cbEventoPDF);
    r.eventoPorMotorista = marcado(cbEventoPorMotorista);
    r.detalhadoCsv = marcado(cbDetalhadoCSV);
    r.detalhadoPdf = marcado(cbDetalhadoPDF);
    r.grupoMotorista = valorAtual(cbMotoGrupos);
    r.grupoFeriado = valorAtual(cbFeriados);
    for (int dia = 0; dia < DIAS_SEMANA; ++dia) {
        const QString texto = twJornadaDiaria->item(0, dia)->text();
        const QTime hora = QTime::fromString(texto, QStringLiteral("h:m"));
        // The inverse of the load: "08:00" is stored as 28800, the day off as -1 and an unreadable
        // text as 0.
        r.jornada[size_t(dia)]
            = ehDsr(texto) ? -1 : (hora.isValid() ? QTime(0, 0).secsTo(hora) : 0);
    }
    r.gerarComAjustes = marcado(cbGerarAjustes);
    r.assinaturaObrigatoria = marcado(cb_assinatura_obrigatoria);
    // The client combo is filled only under a managing login; otherwise it has no entry and 0 is
    // stored.
    r.cliente = valorAtual(cb_cliente);
    if (cb_csv_ana->isChecked() || cb_pdf_ana->isChecked())
        gravarOpcoesJornada();
    else
        limparOpcoesJornada();
    opcao(r, POSICAO_CONSOLIDADO_PDF) = marcado(cb_pdf_cons);
    opcao(r, POSICAO_CONSOLIDADO_CSV) = marcado(cb_csv_cons);
}

// The check boxes of the journey options by the position each one sets.
std::vector<std::pair<int, QCheckBox *>> frmEditarRotinaTD::caixasOpcoes() const
{
    // Loading, saving and clearing all go through this table, so a box added here is covered by
    // the three. Its position must not also be in POSICOES_SEMPRE_1, which gravarOpcoesJornada
    // writes afterwards and would overwrite the box's value.
    return {{8, cb_espera_total_ana},
            {9, cb_hr_noturna_ana},
            {10, cb_hr_noturna_reduzida_ana},
            {12, cb_total_hr_extras_diurnas},
            {13, cb_total_hr_extras_noturnas},
            {17, cb_total_descanso},
            {19, cb_descanso_dia_anterior},
            {23, cb_hr_trab_semana_ana},
            {24, cb_hr_dirigida_semana_ana},
            {25, cb_descanso_semanal_ana},
            {26, cb_houve_troca_turno},
            {27, cb_feriados_e_dsr_noturnos},
            {28, cb_refeicao_nao_apontada},
            {29, cb_razao_social},
            {30, cb_cpf}};
}

void frmEditarRotinaTD::gravarOpcoesJornada()
{
    stRotinaAgendada &r = *rotina;
    r.jornadaAnaliticoCsv = marcado(cb_csv_ana);
    r.jornadaAnaliticoPdf = marcado(cb_pdf_ana);
    for (const auto &[posicao, c] : caixasOpcoes())
        opcao(r, posicao) = marcado(c);
    for (int posicao : POSICOES_SEMPRE_1)
        opcao(r, posicao) = 1;
    opcao(r, POSICAO_SEMPRE_0) = 0;
    // The copies come last because they read positions written from the boxes: 35 follows 8
    // (cb_espera_total_ana) and 37 follows 10 (cb_hr_noturna_reduzida_ana).
    for (const auto &[posicao, origem] : POSICOES_COPIADAS)
        opcao(r, posicao) = opcao(r, origem);
}

// Without an analytic journey report its columns mean nothing: they are cleared, the rest kept.
void frmEditarRotinaTD::limparOpcoesJornada()
{
    stRotinaAgendada &r = *rotina;
    r.jornadaAnaliticoCsv = 0;
    r.jornadaAnaliticoPdf = 0;
    for (const auto &par : caixasOpcoes())
        opcao(r, par.first) = 0;
    opcao(r, POSICAO_SEMPRE_0) = 0;
}

// The first report that both routines produce alike, empty when none.
QString frmEditarRotinaTD::relatorioRepetido(const stRotinaAgendada &o) const
{
    // Compares only the reports and their options. on_btnSave_clicked has already found the two
    // routines equal in period, groups, client and adjustments.
    const stRotinaAgendada &r = *rotina;
    const bool mesmoPorMotorista = o.eventoPorMotorista == r.eventoPorMotorista;
    // Journey reports repeat only when all the compared positions agree: two analytic CSVs that
    // differ in position 9 are different reports.
    const bool mesmasOpcoes
        = std::all_of(std::begin(POSICOES_COMPARADAS), std::end(POSICOES_COMPARADAS),
                      [&](int p) { return opcao(o, p) == opcao(r, p); });
    const std::pair<bool, QString> casos[]
        = {{o.analiticoCsv && r.analiticoCsv, tr("Analítico CSV")},
           {o.analiticoPdf && r.analiticoPdf, tr("Analítico PDF")},
           {o.consolidadoCsv && r.consolidadoCsv, tr("Consolidado CSV")},
           {o.consolidadoPdf && r.consolidadoPdf, tr("Consolidado PDF")},
           {o.eventoCsv && r.eventoCsv && mesmoPorMotorista, tr("Relatório por evento CSV")},
           {o.eventoPdf && r.eventoPdf && mesmoPorMotorista, tr("Relatório por evento PDF")},
           {o.detalhadoCsv && r.detalhadoCsv, tr("Detalhado CSV")},
           {o.detalhadoPdf && r.detalhadoPdf, tr("Detalhado PDF")},
           {o.jornadaAnaliticoCsv && r.jornadaAnaliticoCsv && mesmasOpcoes,
            tr("Analítico de jornada CSV")},
           {o.jornadaAnaliticoPdf && r.jornadaAnaliticoPdf && mesmasOpcoes,
            tr("Analítico de jornada PDF")},
           {opcao(o, POSICAO_CONSOLIDADO_CSV) && opcao(r, POSICAO_CONSOLIDADO_CSV) && mesmasOpcoes,
            tr("Consolidado de jornada CSV")},
           {opcao(o, POSICAO_CONSOLIDADO_PDF) && opcao(r, POSICAO_CONSOLIDADO_PDF) && mesmasOpcoes,
            tr("Consolidado de jornada PDF")}};
    // With several repeats the order of the table decides which one is named.
    for (const auto &[repete, rotulo] : casos)
        if (repete)
            return rotulo;
    return QString();
}

void frmEditarRotinaTD::on_btnSave_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!verificarFormulario())
        return;
    // The record is written before the comparison because relatorioRepetido reads the new values
    // from it.
    gravarRotina();
    const stRotinaAgendada &r = *rotina;
    // A null list means there is nothing to compare with.
    const QList<stRotinaAgendada> outras = rotinas ? *rotinas : QList<stRotinaAgendada>();
    for (const stRotinaAgendada &o : outras) {
        // The routine being edited may be in the list with its earlier values and must not count
        // as its own duplicate.
        if (o.id == r.id)
            continue;
        // Names that differ only in case are the same: "Frota A" clashes with "frota a".
        if (o.nome.toLower() == r.nome.toLower()) {
            QMessageBox::critical(this, tr("Nome do Agendamento duplicado"),
                                  tr("O Nome do Agendamento já existe!"), QMessageBox::Ok);
            return;
        }
        // A difference in one of these is enough for the reports to differ. The processing day is
        // not among them: two routines over the same period clash even if they are processed on
        // different days.
        if (o.diaInicio != r.diaInicio || o.diaFim != r.diaFim || o.grupoFeriado != r.grupoFeriado
            || o.grupoMotorista != r.grupoMotorista || o.gerarComAjustes != r.gerarComAjustes
            || o.cliente != r.cliente)
            continue;
        const QString relatorio = relatorioRepetido(o);
        if (relatorio.isEmpty())
            continue;
        const QString novo = trechoLegivel::de(leNome->text());
        const QString existente = trechoLegivel::de(o.nome);
        // A single arg() call with all five texts replaces the marks in one pass, so a "%2" inside
        // a routine's name stays plain text.
        QMessageBox::critical(
            this, tr("Relatório duplicado"),
            tr("Os parametros cadastrados para o agendamento %1 são iguais ao existente no "
               "agendamento %2 para o relatório %3.\nFavor alterar os parametros do agendamento "
               "%4 para evitar duplicidade de informações, se não houver necessidade de "
               "alteração, aguardar a geração dos dados no agendamento %5.")
                .arg(novo, existente, relatorio, novo, existente),
            QMessageBox::Ok);
        return;
    }
    accept();
}

void frmEditarRotinaTD::on_btnCancell_clicked()
{
    reject();
}

#include "moc_frmeditarrotinatd.cpp"
