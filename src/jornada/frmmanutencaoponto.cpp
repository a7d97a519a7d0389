/*
 * Shows one driver's clock marks and absences in two tables and hands each addition, change or
 * deletion to a modal editor. carregarDados sends two requests to conf as signals; the answers
 * come back to getMacrosAjusteOk and getAusenciaOk, which drop those whose ticket names another
 * requester. A mark's cells hold its table row as user data, the key to mapaMacros, while
 * separator rows hold -1, which that map never contains. Once an editor is accepted, carregarDados
 * asks for both lists again, so the tables change only when an answer arrives.
 */
#include "jornada/frmmanutencaoponto.h"

#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "dados/dadosveiculo.h"
#include "jornada/frmcadausencia.h"
#include "jornada/frmupdatesponto.h"
#include "jornada/tabelaponto.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "widgets/tamanhotabela.h"
#include "widgets/textosimples.h"

#include <QLocale>
#include <QMessageBox>
#include <QSplashScreen>
#include <QTimer>

#include <algorithm>

namespace {

// These are compared with a mark's idTipo: they decide where getMacrosAjusteOk breaks the table
// and which mark gets the trip-start text.
constexpr int TIPO_INICIO = 4;
constexpr int TIPO_FIM = 7;
constexpr int TIPO_REPOUSO = 9;
// After a rest this long the next mark starts another working day.
constexpr qint64 INTERVALO_NOVA_JORNADA = 25200;
// The id a separator row's cells carry in place of a mark's or an absence's.
constexpr int LINHA_SEPARADORA = -1;

} // namespace

frmManutencaoPonto::ItemDataHora::ItemDataHora(const QDateTime &dataHora, int linha)
    : QTableWidgetItem(dataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))
    , m_dataHora(dataHora)
{
    setData(Qt::UserRole, linha);
    // Without the editable flag the cell cannot be typed over in place; a mark is changed through
    // abrirMarca.
    setFlags(flags() & ~Qt::ItemIsEditable);
}

// Compares the dates, not the texts: as text "01/02/2024" would come before "31/01/2024", though
// it is a day later.
bool frmManutencaoPonto::ItemDataHora::operator<(const QTableWidgetItem &outro) const
{
    // A cell of another class has no date to compare, so it goes by the base class's comparison.
    if (const auto *d = dynamic_cast<const ItemDataHora *>(&outro))
        return m_dataHora < d->m_dataHora;
    return QTableWidgetItem::operator<(outro);
}

frmManutencaoPonto::frmManutencaoPonto(QWidget *parent, uint32_t motorista, const QDateTime &inicio,
                                       const QDateTime &fim, const QString &nomeMotorista,
                                       cliConf *conf)
    : QDialog(parent)
    , m_nomeMotorista(nomeMotorista)
    , m_motorista(motorista)
    , dataIni(inicio)
    , dataFim(fim)
    , conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    tabWidget->setCurrentIndex(0);
    // Editing follows the selection, also when a separator row is reached by keyboard.
    connect(lstMascros, &QTableWidget::itemSelectionChanged, this,
            &frmManutencaoPonto::acompanharSelecao);

    telaCarregando = std::make_unique<QSplashScreen>(
        QPixmap(QStringLiteral(":main/imagens/loading.png")), Qt::WindowStaysOnTopHint);
    const QStringList periodo = extremosPeriodo();
    // One message with the name and the ends in it, so that a language orders them its own way.
    const QString titulo = tr("%1 de %2 até %3", "driver, start, end")
                               .arg(textoSimples(m_nomeMotorista), periodo.at(0), periodo.at(1));
    for (QLabel *rotulo : {lbTitulo, lbTituloAusencia}) {
        // Left to itself a QLabel guesses the format, and a driver's name holding tags could be
        // drawn as markup.
        rotulo->setTextFormat(Qt::PlainText);
        rotulo->setText(titulo);
    }

    // The connections must stand before carregarDados runs at the end of this constructor, or its
    // requests would reach nobody.
    connect(conf, &cliConf::getMacrosAjusteOk, this, &frmManutencaoPonto::getMacrosAjusteOk);
    connect(this, &frmManutencaoPonto::buscaMacroAjusteTempoDirecao, conf,
            &cliConf::buscaMacroAjusteTempoDirecao);
    connect(conf, &cliConf::getAusenciaOk, this, &frmManutencaoPonto::getAusenciaOk);
    connect(this, &frmManutencaoPonto::getAusencias, conf, &cliConf::getAusencias);
    connect(conf, &cliConf::closeLoadScreen, this, &frmManutencaoPonto::closeLoadScreen);
    acomodarTabelas();
    // The window is not visible yet, so this call only notes the wait in aguardando; showEvent
    // brings up the splash later.
    carregarDados();
}

// The columns as wide as their titles and the marks and absences they show, the window as
// wide as its columns where the screen has the room.
void frmManutencaoPonto::acomodarTabelas()
{
    tamanhoTabela::alargarColunas(lstMascros);
    tamanhoTabela::alargarColunas(lstAusencia);
    tamanhoTabela::ajustarJanela(this, {lstMascros, lstAusencia});
}

// Defined here, where QSplashScreen is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
frmManutencaoPonto::~frmManutencaoPonto() = default;

// The period's start and end in the session language's short date-time format (QLocale(),
// which start-up sets; the machine's language may be another).
QStringList frmManutencaoPonto::extremosPeriodo() const
{
    const QLocale idioma;
    return {idioma.toString(dataIni, QLocale::ShortFormat),
            idioma.toString(dataFim, QLocale::ShortFormat)};
}

// Only asks for the lists; the old rows stay until the answers replace them. Runs once from the
// constructor and again after each accepted editor, and Adicionar stays disabled until the marks'
// answer.
void frmManutencaoPonto::carregarDados()
{
    btnAdicionar->setEnabled(false);
    // Absences are asked by whole days, marks by exact times: a period from 08:00 on the 1st to
    // 18:00 on the 2nd asks for all absences of both days.
    emit getAusencias(this, int32_t(m_motorista), dataIni.date(), dataFim.date());
    emit buscaMacroAjusteTempoDirecao(this, int32_t(m_motorista), dataIni, dataFim);
    mostrarCarregando();
    justificativas.clear();
    for (const stJustificativa &j : conf->getJustificativas())
        justificativas.insert(j.id, j);
    btnAdicionar->setFocus();
}

// This signal brings no ticket to check, so it ends the wait whichever request it was sent for.
void frmManutencaoPonto::closeLoadScreen()
{
    fecharCarregando();
}

// The splash pumps events while it paints: it shows only once the window is up.
void frmManutencaoPonto::mostrarCarregando()
{
    // Set even while the window is hidden, since showEvent reads it to decide whether the splash
    // is still due.
    aguardando = true;
    if (isVisible())
        telaCarregando->show();
}

void frmManutencaoPonto::fecharCarregando()
{
    // Cleared as well as closed, so that a splash still queued by showEvent does not open after
    // the answer.
    aguardando = false;
    telaCarregando->close();
}

void frmManutencaoPonto::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // A zero timer fires once control is back in the event loop. By then the answer may have come
    // or the window been hidden, so both are tested again; with this as context, nothing fires
    // after the dialog is destroyed.
    QTimer::singleShot(0, this, [this] {
        if (aguardando && isVisible())
            telaCarregando->show();
    });
}

// Callers pass linha++, so the separator uses up a row number and the next mark's number still
// equals its table row.
void frmManutencaoPonto::inserirLinhaSeparadora(int linha)
{
    lstMascros->insertRow(linha);
    for (int c = 0; c < lstMascros->columnCount(); ++c) {
        QTableWidgetItem *item = celulaPonto(QString(), LINHA_SEPARADORA);
        item->setBackground(QBrush(Qt::gray));
        lstMascros->setItem(linha, c, item);
    }
}

void frmManutencaoPonto::getMacrosAjusteOk(uint16_t ticket, const QList<stMacroAjustes> &lista)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The connected signal also brings answers to other requesters; the ticket leads to the
    // command that says who asked.
    if (conf->getComando(ticket).solicitante != this)
        return;
    for (QPushButton *b : {btnEditar, btnExcluir, btnEditarAusencia, btnExcluirAusencia})
        b->setEnabled(false);
    // Emptied before the rows go: if removing them changes the selection, acompanharSelecao finds
    // no mark and leaves the buttons disabled.
    mapaMacros.clear();
    lstMascros->clearContents();
    lstMascros->setRowCount(0);
    datasMacros.clear();
    // The answer is const, so the sort works on this copy, which the editors are given too.
    listaMacros = lista;
    std::sort(listaMacros.begin(), listaMacros.end());
    if (listaMacros.isEmpty()) {
        // The splash stays on top and the message box waits for the operator, so the splash is
        // closed first.
        fecharCarregando();
        const QString nome = conf->getNomeMotorista(int32_t(m_motorista));
        const QStringList periodo = extremosPeriodo();
        QMessageBox::critical(nullptr, tr("Período: %1 até %2").arg(periodo.at(0), periodo.at(1)),
                              tr("O motorista \"%1\" não possui macros no período informado")
                                  .arg(trechoLegivel::de(nome)),
                              QMessageBox::Ok);
        btnAdicionar->setEnabled(true);
        return;
    }
    int linha = 0;
    int tipoAnterior = 0;
    QDateTime anterior;
    for (const stMacroAjustes &m : qAsConst(listaMacros)) {
        // Separators add nothing here, so a position in this list is not a table row.
        datasMacros.append(m.dataHora);
        // The gap must be over 25200 seconds, 7 hours. After a rest at 22:00, a mark at 05:00
        // follows directly, while one at 05:01 comes after a gray row.
        if (tipoAnterior == TIPO_REPOUSO && anterior.secsTo(m.dataHora) > INTERVALO_NOVA_JORNADA) {
            inserirLinhaSeparadora(linha++);
            // Back to 0, as before the first mark, so that a type 4 mark after the break can read
            // as a trip start.
            tipoAnterior = 0;
        }
        lstMascros->insertRow(linha);
        lstMascros->setItem(linha, 0, new ItemDataHora(m.dataHora, linha));
        // With types 4, 9, 4 and a short rest, only the first 4 gets the trip-start text; the
        // second follows a 9 and keeps its own tipoEvento, as does any mark with a justification.
        const bool inicio = m.idJustificativa == 0
                            && (tipoAnterior == 0 || tipoAnterior == TIPO_FIM)
                            && m.idTipo == TIPO_INICIO;
        lstMascros->setItem(linha, 1,
                            celulaPonto(inicio ? tr("Inicio de Viagem") : m.tipoEvento, linha));
        lstMascros->setItem(linha, 2, celulaPonto(m.placa, linha));
        const QString justificativa
            = m.idJustificativa != 0 ? justificativas.value(m.idJustificativa).nome : QString();
        lstMascros->setItem(linha, 3, celulaPonto(justificativa, linha));
        // When conf has no vehicle under this id, the plate that came with the mark is kept for
        // the editors.
        if (conf->getVeiculo(uint32_t(m.idVeiculo)).getVeioid() == 0)
            placasVeiculos.insert(QString::number(m.idVeiculo), m.placa);
        anterior = m.dataHora;
        tipoAnterior = m.idTipo;
        mapaMacros.insert(linha, m);
        ++linha;
        // Types 4, 7, 4 give rows 0 and 1, a separator at 2, then row 3. The gap test needs a 9
        // before it, so it cannot add a second separator here. A final 7 leaves a separator as the
        // last row.
        if (m.idTipo == TIPO_FIM)
            inserirLinhaSeparadora(linha++);
    }
    btnAdicionar->setEnabled(true);
    acomodarTabelas();
    fecharCarregando();
}

// Leaves the splash alone: the marks' answer or closeLoadScreen ends the wait.
void frmManutencaoPonto::getAusenciaOk(uint16_t ticket, const QList<stAusencia> &lista)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (conf->getComando(ticket).solicitante != this)
        return;
    preencherAusencias(lstAusencia, lista, &mapaAusencias, false);
    acomodarTabelas();
}

// --- marks

void frmManutencaoPonto::acompanharSelecao()
{
    // Every cell of a row carries the same number, so the first selected one is enough to find the
    // mark.
    const QList<QTableWidgetItem *> selecionados = lstMascros->selectedItems();
    const bool marca = !selecionados.isEmpty()
                       && mapaMacros.contains(selecionados.first()->data(Qt::UserRole).toInt());
    btnEditar->setEnabled(marca);
    btnExcluir->setEnabled(marca);
}

void frmManutencaoPonto::on_lstMascros_itemClicked(QTableWidgetItem *item)
{
    const bool marca = item->data(Qt::UserRole).toInt() != LINHA_SEPARADORA;
    btnEditar->setEnabled(marca);
    btnExcluir->setEnabled(marca);
}

void frmManutencaoPonto::on_btnAdicionar_clicked()
{
    btnAdicionar->setFocus();
    // The editor gets the addresses of this window's plates, dates and marks; being on the stack,
    // it is gone before they are.
    frmUpdatesPonto editor(this, frmUpdatesPonto::Adicionar, int32_t(m_motorista), conf,
                           relogioDaSessao(*conf), 0, 0, QString(), 0, dataIni, dataFim,
                           &placasVeiculos, &datasMacros, &listaMacros);
    editor.setWindowTitle(tr("Adicionar Ponto"));
    if (editor.exec() == QDialog::Accepted)
        carregarDados();
}

// A separator row has no mark behind it: it is refused like no selection at all.
void frmManutencaoPonto::abrirMarca(int modo, QPushButton *botao, const QString &titulo)
{
    const QList<QTableWidgetItem *> selecionados = lstMascros->selectedItems();
    const int linha = selecionados.isEmpty() ? LINHA_SEPARADORA
                                             : selecionados.first()->data(Qt::UserRole).toInt();
    // Tested before value(), which would hand the editor a default-built mark for an unknown row.
    if (!mapaMacros.contains(linha)) {
        QMessageBox::information(this, tr("Editar Notificação"),
                                 tr("Favor selecione uma justificativa"), QMessageBox::Ok);
        return;
    }
    const stMacroAjustes m = mapaMacros.value(linha);
    botao->setFocus();
    frmUpdatesPonto editor(this, modo, int32_t(m_motorista), conf, m.dataHora, m.idMacro, m.origem,
                           m.tipoEvento, m.idVeiculo, dataIni, dataFim, &placasVeiculos,
                           &datasMacros, &listaMacros);
    editor.setWindowTitle(titulo);
    if (editor.exec() == QDialog::Accepted)
        carregarDados();
}

void frmManutencaoPonto::on_btnEditar_clicked()
{
    abrirMarca(frmUpdatesPonto::Editar, btnEditar, tr("Editar Ponto"));
}

void frmManutencaoPonto::on_btnExcluir_clicked()
{
    abrirMarca(frmUpdatesPonto::Excluir, btnExcluir, tr("Excluir Ponto"));
}

void frmManutencaoPonto::on_btnFechar_clicked()
{
    // The result is Rejected even after accepted edits, so a caller cannot tell from it whether
    // anything changed.
    reject();
}

// --- absences

void frmManutencaoPonto::on_btnAdicionarAusencia_clicked()
{
    findChild<QPushButton *>(QStringLiteral("btnAdicionarAusencia"))->setFocus();
    // The mode is 1 for adding, with id 0 and the window's period as dates; abrirAusencia passes 2
    // for editing and 3 for deleting, with the absence's own dates.
    frmCadAusencia editor(this, conf, 0, QString(), 1, m_motorista, dataIni.date(), dataFim.date());
    if (editor.exec() == QDialog::Accepted)
        carregarDados();
}

void frmManutencaoPonto::abrirAusencia(int modo, const QString &titulo)
{
    const QList<QTableWidgetItem *> selecionados = lstAusencia->selectedItems();
    if (selecionados.isEmpty()) {
        QMessageBox::information(this, titulo, tr("Favor selecione uma ausência"), QMessageBox::Ok);
        return;
    }
    const stAusencia a = mapaAusencias.value(selecionados.first()->data(Qt::UserRole).toInt());
    frmCadAusencia editor(this, conf, a.id, a.justificativa, int16_t(modo), m_motorista,
                          a.dataInicial, a.dataFinal);
    if (editor.exec() == QDialog::Accepted)
        carregarDados();
}

void frmManutencaoPonto::on_btnEditarAusencia_clicked()
{
    abrirAusencia(2, tr("Editar Ausência"));
}

void frmManutencaoPonto::on_btnExcluirAusencia_clicked()
{
    abrirAusencia(3, tr("Excluir Ausencia"));
}

void frmManutencaoPonto::on_lstAusencia_itemClicked(QTableWidgetItem *item)
{
    const bool ausencia = item->data(Qt::UserRole).toInt() != LINHA_SEPARADORA;
    btnEditarAusencia->setEnabled(ausencia);
    btnExcluirAusencia->setEnabled(ausencia);
}

void frmManutencaoPonto::on_btnFecharAusencia_clicked()
{
    reject();
}

#include "moc_frmmanutencaoponto.cpp"
