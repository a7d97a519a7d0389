/*
 * Runs the dialog that sends chosen drivers to the terminals of chosen vehicles. show() starts
 * reading the fleet and asks for the drivers; the window appears when getMotoristasOk receives
 * them. The tables are then filled from lstMotoristas and lstVeiculos, narrowed by customer and,
 * for drivers, by the form's filters. Replacing the loaded drivers or removing them all emits one
 * command per vehicle at once. Adding or removing chosen drivers first asks each vehicle for its
 * loaded list, and getMotoristasEmbarcadosOk sends back the merged one. Tickets tie those answers
 * to this dialog, and m_embarque keeps the pending merges and the notices.
 */
#include "motoristas/frmembarquemultiplosmotoristas.h"

#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "sessao/ticketpedido.h"
#include "sessao/veiculosemturnos.h"
#include "widgets/caixaveiculos.h"
#include "widgets/larguratexto.h"
#include "widgets/perguntasimnao.h"
#include "widgets/tamanhotabela.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSet>
#include <QSplashScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

namespace {
// The columns come from the code that fills the table; the first holds the row's id.
void montarTabela(QTableWidget *tabela, int colunas)
{
    tabela->setColumnCount(colunas);
    // Hidden but still readable: getIdsSelecionados takes the ids from this column, and
    // marcarFalha finds a vehicle's row by it.
    tabela->setColumnHidden(0, true);
}

// Positions in the table, not in the store's row. preencherTabelaMotoristas writes its texts in
// this order, so a change here must be carried to that array, the header labels, the widths and
// the column count.
enum ColunaMotorista {
    ColIdMotorista = 0,
    ColNome,
    ColLogin,
    ColCarteira,
    ColAdmissao,
    ColTipo,
    ColFilial,
    ColCliente,
    ColIdCliente
};
// marcarFalha addresses the plate and the model by the plain numbers 1 and 2, so moving these
// columns means changing it too.
enum ColunaVeiculo { ColIdVeiculo = 0, ColPlaca, ColModelo, ColRelatorio };

// The columns of a driver row of the store.
enum CampoMotorista {
    // The numbers are indexes into the row's QStringList and must follow whoever fills it;
    // positions 5 and 9 are not read here. Fields are read with value(), so a row that is too
    // short gives empty texts instead of failing.
    Motoid = 0,
    Motonome = 1,
    MototpCnh = 2,
    MotodtAdmissao = 3,
    MototpMoto = 4,
    Filinome = 6,
    Motoclioid = 7,
    Motologin = 8,
    MotodtInvalidacao = 10
};

// show() keeps a vehicle in lstVeiculos only if its model is listed here, so a model left out
// appears neither in the plate box nor in the vehicle table.
constexpr uint8_t MODELOS_COM_MOTORISTAS[] = {1, 8, 13, 15, 18, 22};
// Index of the last hire-time item filled by preencherTempoECarteira: the prompt is 0, eight items
// in months are 1 to 8, three in years are 9 to 11.
constexpr int MAIS_DE_5_ANOS = 12;
constexpr int LINHAS_TABELAS = 8;

// The report button of a vehicle row, painted rather than one widget per row: thousands of
// vehicles stay fast. A click on the cell emits the vehicle's id.
class DelegateRelatorio : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao,
               const QModelIndex &indice) const override
    {
        QStyleOptionToolButton botao;
        // Centres a button 24 pixels wide: in a column of 100 the margin is 100 / 2 - 12 = 38 on
        // either side, which leaves 24. An odd width leaves 25.
        botao.rect = opcao.rect.adjusted(opcao.rect.width() / 2 - 12, 1,
                                         -(opcao.rect.width() / 2 - 12), -1);
        botao.icon = m_icone;
        botao.iconSize = QSize(16, 16);
        botao.state = QStyle::State_Enabled | QStyle::State_Raised;
        botao.toolButtonStyle = Qt::ToolButtonIconOnly;
        QApplication::style()->drawComplexControl(QStyle::CC_ToolButton, &botao, pintor);
        Q_UNUSED(indice)
    }

    // The click's position is not compared with the painted button, so the whole cell is the
    // target. Returning false leaves the other events to the view.
    bool editorEvent(QEvent *evento, QAbstractItemModel *, const QStyleOptionViewItem &,
                     const QModelIndex &indice) override
    {
        if (evento->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
            // The id comes from the Qt::UserRole data that preencherTabelaVeiculos puts on this
            // column's item; the cell has no text to read it from.
            emit clicado(indice.data(Qt::UserRole).toUInt());
            return true;
        }
        return false;
    }

signals:
    void clicado(uint32_t veioid);

private:
    QIcon m_icone{QStringLiteral(":/main/imagens/relatorio_motorista.png")};
};
} // namespace

frmEmbarqueMultiplosMotoristas::frmEmbarqueMultiplosMotoristas(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_carga(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // Creates the widgets, so it must come before any line that touches one.
    setupUi(this);
    // setWindowFlags hides a window that is already visible, so the flags are set here, before the
    // first show.
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The result lines are the program's markup; the server's messages go in escaped.
    label_alert->setTextFormat(Qt::RichText);

    montarTabela(tbwMotoristas, 9);
    tbwMotoristas->setHorizontalHeaderLabels(
        {tr("idMotorista"), tr("Nome"), tr("Login"), tr("Tipo de carteira"), tr("Data de admissão"),
         tr("Tipo de motorista"), tr("Filial"), tr("Cliente"), tr("idCliente")});
    // One width per column, the two hidden ids included; the loop below counts on exactly nine.
    const int largurasMotoristas[] = {100, 110, 150, 140, 150, 170, 170, 100, 100};
    for (int c = 0; c < 9; ++c)
        tbwMotoristas->setColumnWidth(c, largurasMotoristas[c]);
    // Hidden but filled: on_tbwMotoristas_clicked learns the driver's customer from it.
    tbwMotoristas->setColumnHidden(ColIdCliente, true);
    montarTabela(tbwPlaca, 4);
    tbwPlaca->setHorizontalHeaderLabels(
        {tr("idVeiculo"), tr("Placa"), tr("Modelo"), tr("Relatorio")});
    const int largurasVeiculos[] = {80, 80, 100, 100};
    for (int c = 0; c < 4; ++c)
        tbwPlaca->setColumnWidth(c, largurasVeiculos[c]);
    // The view does not take ownership of a column delegate; having the table as parent is what
    // deletes it.
    auto *relatorio = new DelegateRelatorio(tbwPlaca);
    tbwPlaca->setItemDelegateForColumn(ColRelatorio, relatorio);
    connect(relatorio, &DelegateRelatorio::clicado, this,
            &frmEmbarqueMultiplosMotoristas::on_btn_relatorio_clicked);
    // The filters above take most of the window's height: the tables keep rows enough to
    // choose drivers and vehicles among.
    larguraTexto::acomodarLinhas(tbwMotoristas, LINHAS_TABELAS);
    larguraTexto::acomodarLinhas(tbwPlaca, LINHAS_TABELAS);

    // A second way to close the loading screen, besides the arrival of the drivers in
    // getMotoristasOk.
    connect(conf, &cliConf::closeLoadScreen, this,
            &frmEmbarqueMultiplosMotoristas::closeLoadScreen);
    loadScreen = std::make_unique<QSplashScreen>(
        QPixmap(QStringLiteral(":main/imagens/loading.png")), Qt::WindowStaysOnTopHint);
}

// Defined here, where QSplashScreen is a complete type: the header only forward-declares it, and
// the unique_ptr cannot delete an incomplete type.
frmEmbarqueMultiplosMotoristas::~frmEmbarqueMultiplosMotoristas() = default;

void frmEmbarqueMultiplosMotoristas::getMotoristasOk(uint16_t ticket, QList<QStringList> linhas)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The ticket leads back to the request. An answer asked for by another object, or belonging to
    // another command, is dropped before it can replace the rows or open the window.
    const stComando pedido = m_conf->getComando(ticket);
    if (pedido.solicitante != this || pedido.nrComando != Comando::GetMotoristas)
        return;
    lstMotoristas.clear();
    // Drivers with an invalidation date are left out here, so no later list or filter has to check
    // for them. A row too short to have that field counts as valid.
    for (const QStringList &m : qAsConst(linhas))
        if (m.value(MotodtInvalidacao).isEmpty())
            lstMotoristas.append(m);
    preencherTabelaMotoristas(lstMotoristas);
    tamanhoTabela::alargarColunas(tbwPlaca);
    tamanhoTabela::ajustarJanela(this, {tbwMotoristas, tbwPlaca});
    loadScreen->close();
    // The base version is named on purpose: this class's own show() would start the whole load
    // again.
    QDialog::show();
}

void frmEmbarqueMultiplosMotoristas::closeLoadScreen()
{
    loadScreen->close();
}

bool frmEmbarqueMultiplosMotoristas::modeloAceitaMotoristas(uint8_t modelo)
{
    return std::find(std::begin(MODELOS_COM_MOTORISTAS), std::end(MODELOS_COM_MOTORISTAS), modelo)
           != std::end(MODELOS_COM_MOTORISTAS);
}

void frmEmbarqueMultiplosMotoristas::preencherTabelaMotoristas(const QList<QStringList> &linhas)
{
    // Going through zero rows deletes the old items and drops their selection, so a choice made on
    // the previous list cannot carry over to whatever row takes its place.
    tbwMotoristas->setRowCount(0);
    tbwMotoristas->setRowCount(linhas.size());
    // Built once per fill, so each driver costs a hash lookup instead of a walk through the
    // customers. If an id repeats, the later name stays; an unknown customer shows an empty cell.
    QHash<uint32_t, QString> clientes;
    for (const dadosCliente &c : qAsConst(lstClientes))
        clientes.insert(c.getClioid(), c.getNome());
    for (int l = 0; l < linhas.size(); ++l) {
        const QStringList &m = linhas.at(l);
        const QString textos[]
            = {m.value(Motoid),         m.value(Motonome),
               m.value(Motologin),      m.value(MototpCnh),
               m.value(MotodtAdmissao), m.value(MototpMoto),
               m.value(Filinome),       clientes.value(m.value(Motoclioid).toUInt()),
               m.value(Motoclioid)};
        for (int c = 0; c < 9; ++c)
            tbwMotoristas->setItem(l, c, new QTableWidgetItem(textos[c]));
    }
    // Names differ towards their end: each column is as wide as the longest it shows, the
    // form's width the least.
    tamanhoTabela::alargarColunas(tbwMotoristas);
}

void frmEmbarqueMultiplosMotoristas::preencherTabelaVeiculos(
    const QVector<stVeiculoLista> &veiculos)
{
    tbwPlaca->setRowCount(0);
    tbwPlaca->setRowCount(veiculos.size());
    for (int l = 0; l < veiculos.size(); ++l) {
        const stVeiculoLista &v = veiculos.at(l);
        tbwPlaca->setItem(l, ColIdVeiculo, new QTableWidgetItem(QString::number(v.veioid)));
        tbwPlaca->setItem(l, ColPlaca, new QTableWidgetItem(v.placa));
        tbwPlaca->setItem(l, ColModelo, new QTableWidgetItem(v.modeloMarca));
        auto *relatorio = new QTableWidgetItem;
        // Kept as data rather than text, for DelegateRelatorio to emit when the cell is clicked.
        relatorio->setData(Qt::UserRole, v.veioid);
        tbwPlaca->setItem(l, ColRelatorio, relatorio);
    }
    tamanhoTabela::alargarColunas(tbwPlaca);
}

void frmEmbarqueMultiplosMotoristas::preencherComboPlaca(const QVector<stVeiculoLista> &veiculos)
{
    // One model for the whole box: a fleet at its largest put in entry by entry held the loop.
    QVector<stEntradaVeiculo> entradas;
    entradas.reserve(veiculos.size());
    for (const stVeiculoLista &v : veiculos)
        entradas.append({v.veioid, v.placa, v.modelo, v.classe, 0});
    // The prompt has to stay at index 0, because on_cbPlaca_activated reads a vehicle only from
    // index 1 on.
    CaixaVeiculos::preencher(cbPlaca, tr("Selecione..."), std::move(entradas));
}

// Drivers of customer 1 are offered to every customer: for customer 7 the rows owned by 7 and by 1
// stay, and those owned by 9 go. Callers pass a customer other than 0, since a row with no owner
// reads as 0 and would match it.
QList<QStringList> frmEmbarqueMultiplosMotoristas::getMotoristasCliente(uint32_t cliente) const
{
    QList<QStringList> linhas;
    for (const QStringList &m : lstMotoristas) {
        const uint32_t dono = m.value(Motoclioid).toUInt();
        if (dono == cliente || dono == 1)
            linhas.append(m);
    }
    return linhas;
}

// Exact owner only; unlike drivers, the vehicles of customer 1 are not added. With 0, meaning no
// customer chosen, just the vehicles whose clioid is 0 match.
QVector<stVeiculoLista> frmEmbarqueMultiplosMotoristas::getVeiculosCliente(uint32_t cliente) const
{
    QVector<stVeiculoLista> veiculos;
    for (const stVeiculoLista &v : lstVeiculos)
        if (v.clioid == cliente)
            veiculos.append(v);
    return veiculos;
}

// Searches from the end, so the last of several entries with the same id wins. An unknown id gives
// a default-constructed vehicle, not an error.
stVeiculoLista frmEmbarqueMultiplosMotoristas::buscarVeiculo(uint32_t veioid) const
{
    for (auto v = lstVeiculos.crbegin(); v != lstVeiculos.crend(); ++v)
        if (v->veioid == veioid)
            return *v;
    return stVeiculoLista();
}

uint32_t frmEmbarqueMultiplosMotoristas::clienteAtual() const
{
    // Both the prompt at index 0 and an empty box at -1 give 0, which the callers take as no
    // customer chosen.
    return cbCliente->currentIndex() > 0 ? cbCliente->currentData().toUInt() : 0;
}

void frmEmbarqueMultiplosMotoristas::selecionarCliente(uint32_t cliente)
{
    const int indice = cbCliente->findData(cliente);
    // Covers a customer that is not in the box (-1) as well as the prompt (0): the current choice
    // and the tables stay as they are.
    if (indice < 1)
        return;
    cbCliente->setCurrentIndex(indice);
    // setCurrentIndex does not emit activated, so the handler is called by hand; without it the
    // box would change and the tables would not.
    on_cbCliente_activated(indice);
}

frmEmbarqueMultiplosMotoristas::FiltroMotoristas frmEmbarqueMultiplosMotoristas::filtroAtual() const
{
    FiltroMotoristas f;
    // simplified() trims the ends and joins inner runs of spaces, so a field holding only spaces
    // counts as no filter.
    f.nome = edtNome->text().simplified();
    f.filial = edtFilial->text().simplified();
    f.carteira
        = cbCarteira->currentIndex() > 0 ? cbCarteira->currentText().simplified() : QString();
    // A box with nothing selected has index -1, which becomes 0, no filter.
    f.tempoContratacao = qMax(0, cbTempoContratacao->currentIndex());
    // The key, not the text shown: the shown text is translated.
    f.tipo = cbTipoMotorista->currentIndex() > 0 ? cbTipoMotorista->currentData().toString()
                                                 : QString();
    return f;
}

QList<QStringList> frmEmbarqueMultiplosMotoristas::filtrarMotoristas(
    const QList<QStringList> &linhas, const FiltroMotoristas &filtro, const QDate &hoje)
{
    QDate desde;
    QDate ate;
    const int t = filtro.tempoContratacao;
    if (t >= 1 && t <= 8) {
        // Quarters counted back from today: item 3, "9 Meses", runs from 9 months ago to 6 months
        // ago. Both ends are included, so a driver hired exactly 6 months ago passes items 2 and 3
        // alike.
        desde = hoje.addMonths(-3 * t);
        ate = hoje.addMonths(-3 * (t - 1));
    } else if (t >= 9 && t <= 11) {
        // One-year ranges: item 9, "3 anos", runs from 9 - 6 = 3 years ago to 9 - 7 = 2 years ago,
        // and item 11 from 5 years ago to 4.
        desde = hoje.addYears(-(t - 6));
        ate = hoje.addYears(-(t - 7));
    } else if (t == MAIS_DE_5_ANOS) {
        // No lower end: desde stays invalid and is not compared for this item.
        ate = hoje.addYears(-5);
    }
    const auto passa = [&](const QStringList &m) {
        if (!filtro.nome.isEmpty() && !m.value(Motonome).contains(filtro.nome, Qt::CaseInsensitive))
            return false;
        // The category must match whole, so choosing "B" does not bring "AB"; name and branch
        // below match any part, whatever the case.
        if (!filtro.carteira.isEmpty() && m.value(MototpCnh).simplified() != filtro.carteira)
            return false;
        if (t > 0) {
            // An empty or malformed date is earlier than every date.
            const QDate admissao
                = QDate::fromString(m.value(MotodtAdmissao), QStringLiteral("yyyy-MM-dd"));
            // Here a driver without a usable date passes, while the ranges below reject one. A
            // hire exactly five years ago passes too, since just later dates are refused.
            if (t == MAIS_DE_5_ANOS) {
                if (admissao.isValid() && admissao > ate)
                    return false;
            } else if (!admissao.isValid() || admissao < desde || admissao > ate) {
                return false;
            }
        }
        if (!filtro.tipo.isEmpty() && m.value(MototpMoto).simplified() != filtro.tipo)
            return false;
        if (!filtro.filial.isEmpty()
            && !m.value(Filinome).contains(filtro.filial, Qt::CaseInsensitive))
            return false;
        return true;
    };
    // The ids that fail, in a set: one pass however many drivers there are.
    QSet<QString> fora;
    for (const QStringList &m : linhas)
        if (!passa(m))
            fora.insert(m.value(Motoid));
    QList<QStringList> ficam;
    QSet<QString> retiradas;
    for (const QStringList &m : linhas) {
        const QString id = m.value(Motoid);
        // The first row of a failing id leaves; a repeated id's later rows stay, as before.
        if (fora.contains(id) && !retiradas.contains(id)) {
            retiradas.insert(id);
            continue;
        }
        ficam.append(m);
    }
    return ficam;
}

// The customer choice holds in both cases; filtrados decides whether the form's filters narrow it
// further. The vehicle table and the plate box are left alone.
void frmEmbarqueMultiplosMotoristas::mostrarMotoristas(bool filtrados)
{
    const uint32_t cliente = clienteAtual();
    const QList<QStringList> base = cliente != 0 ? getMotoristasCliente(cliente) : lstMotoristas;
    preencherTabelaMotoristas(
        filtrados ? filtrarMotoristas(base, filtroAtual(), hojeDaSessao(*m_conf)) : base);
}

void frmEmbarqueMultiplosMotoristas::on_cbCliente_activated(int index)
{
    // Finishes the fleet read first: the lists below come from lstVeiculos, which would otherwise
    // hold just the part read so far.
    m_carga->concluir();
    const uint32_t cliente = index > 0 ? cbCliente->itemData(index).toUInt() : 0;
    if (cliente != 0) {
        preencherTabelaMotoristas(
            filtrarMotoristas(getMotoristasCliente(cliente), filtroAtual(), hojeDaSessao(*m_conf)));
        preencherComboPlaca(getVeiculosCliente(cliente));
        // With a customer chosen, several drivers can be marked for the same command. Without one
        // the table takes a single row, because a click there serves to pick that driver's
        // customer.
        tbwMotoristas->setSelectionMode(QAbstractItemView::MultiSelection);
    } else {
        preencherTabelaMotoristas(
            filtrarMotoristas(lstMotoristas, filtroAtual(), hojeDaSessao(*m_conf)));
        tbwMotoristas->setSelectionMode(QAbstractItemView::SingleSelection);
        preencherComboPlaca(lstVeiculos);
    }
    preencherTabelaVeiculos(getVeiculosCliente(cliente));
}

void frmEmbarqueMultiplosMotoristas::on_cbPlaca_activated(int index)
{
    // As with the customer box, the fleet must be complete before a vehicle is looked up in it.
    m_carga->concluir();
    const uint32_t cliente = clienteAtual();
    if (index > 0 && cliente == 0) {
        // The id is taken before the box is refilled, because the refill gives index another
        // meaning. With no customer yet, picking a plate chooses its customer, and the table then
        // lists all of that customer's vehicles, not just this one.
        const stVeiculoLista v = buscarVeiculo(cbPlaca->itemData(index).toUInt());
        // selecionarCliente fills the box again, but does nothing when the customer is not listed;
        // the plates are then still narrowed by this line.
        preencherComboPlaca(getVeiculosCliente(v.clioid));
        selecionarCliente(v.clioid);
    } else if (index > 0) {
        // With a customer already chosen, the table is reduced to this vehicle; going back to the
        // prompt brings the customer's other vehicles back.
        preencherTabelaVeiculos({buscarVeiculo(cbPlaca->itemData(index).toUInt())});
    } else {
        preencherTabelaVeiculos(getVeiculosCliente(cliente));
    }
}

void frmEmbarqueMultiplosMotoristas::on_tbwMotoristas_clicked(const QModelIndex &index)
{
    // Once a customer is chosen, clicks just mark drivers. Going on from here would refill the
    // table and lose the marks.
    if (clienteAtual() != 0)
        return;
    const QTableWidgetItem *item = tbwMotoristas->item(index.row(), ColIdCliente);
    // The id is turned into a number before the call, which refills this table and deletes item.
    if (item)
        selecionarCliente(item->text().toUInt());
}

void frmEmbarqueMultiplosMotoristas::on_btnPesquisar_clicked()
{
    mostrarMotoristas(true);
}

// Resets the five driver filters and the result marks; the chosen customer and the vehicle list
// stay.
void frmEmbarqueMultiplosMotoristas::on_btnLimpar_clicked()
{
    edtNome->clear();
    edtFilial->clear();
    cbCarteira->setCurrentIndex(0);
    cbTempoContratacao->setCurrentIndex(0);
    cbTipoMotorista->setCurrentIndex(0);
    mostrarMotoristas(false);
    limparStatus();
}

void frmEmbarqueMultiplosMotoristas::on_btn_relatorio_clicked(uint32_t veioid)
{
    emit recuperaRelatorioMotoristasEmbarcados(veioid);
}

QList<uint32_t> frmEmbarqueMultiplosMotoristas::getIdsSelecionados(const QTableWidget *tabela)
{
    QList<int> linhas;
    for (const QModelIndex &indice : tabela->selectionModel()->selectedRows())
        linhas.append(indice.row());
    // The selection comes in no set order. Sorting puts the ids in table order, so rows marked as
    // 4, 1, 3 give the same list as 1, 3, 4.
    std::sort(linhas.begin(), linhas.end());
    QList<uint32_t> ids;
    for (const int linha : linhas)
        if (const QTableWidgetItem *item = tabela->item(linha, 0))
            ids.append(item->text().toUInt());
    return ids;
}

// antes is the number of commands counted just before the signal was emitted, so that an earlier
// request is not taken for the new one.
std::optional<uint16_t> frmEmbarqueMultiplosMotoristas::ticketEmitido(int32_t codigo,
                                                                      qint64 antes) const
{
    return ticketDoPedido(m_conf, antes, codigo, this);
}

bool frmEmbarqueMultiplosMotoristas::confirmarSelecao(const QList<uint32_t> &veiculos,
                                                      const QList<uint32_t> &motoristas,
                                                      const QString &aviso, const QString &pergunta)
{
    // The question is asked only when both lists have something; with either empty the operator
    // gets the notice and the caller stops.
    if (veiculos.isEmpty() || motoristas.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), aviso, QMessageBox::Ok);
        return false;
    }
    return perguntarSimNao(this, windowTitle(), pergunta);
}

void frmEmbarqueMultiplosMotoristas::embarcar(int tipo)
{
    const QList<uint32_t> veiculos = getIdsSelecionados(tbwPlaca);
    const QList<uint32_t> motoristas = getIdsSelecionados(tbwMotoristas);
    if (!confirmarSelecao(veiculos, motoristas,
                          tr("Selecione pelo menos um motorista e um veí\u00AD"
                             "culo para embarcar!"),
                          tr("Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí\u00AD"
                             "culo(s) "
                             "selecionado(s) ?")))
        return;
    if (m_embarque.embarqueJaEnviado(veiculos, motoristas, tipo)) {
        QMessageBox::critical(this, windowTitle(),
                              tr("Embarque já enviado.\nAcompanhe a execução através do "
                                 "relatório de comandos!"),
                              QMessageBox::Ok);
        return;
    }
    // Recorded before any signal goes out, whichever way is used, and forgotten when the dialog
    // finishes, so the same choice can be sent again after reopening.
    m_embarque.registrarUltimoEmbarque(veiculos, motoristas, tipo);
    // An association carries the whole list for the terminal. Adding must therefore know what is
    // loaded already, and the command goes out later, from getMotoristasEmbarcadosOk; replacing
    // can send the chosen drivers as they are.
    if (tipo == EmbarqueMotoristas::Adicionando) {
        lerEmbarcados(veiculos, motoristas, false);
        return;
    }
    limparStatus();
    for (const uint32_t veioid : veiculos)
        emit associarMotoristasVeiculo(this, veioid, motoristas);
}

void frmEmbarqueMultiplosMotoristas::lerEmbarcados(const QList<uint32_t> &veiculos,
                                                   const QList<uint32_t> &motoristas, bool remover)
{
    limparStatus();
    for (const uint32_t veioid : veiculos) {
        // Counted anew for each vehicle and right before its signal: the ticket is looked up on
        // return from the emit, so the receiver must register the request during the emit. A
        // queued connection would leave nothing to find.
        const qint64 antes = m_conf->quantidadeComandos();
        emit getMotoristasEmbarcados(this, veioid);
        const auto ticket = ticketEmitido(Comando::GetMotoristasEmbarcados, antes);
        // A vehicle whose request got no ticket is skipped and the others go on.
        if (!ticket)
            continue;
        if (remover)
            m_embarque.aguardarRemocao(*ticket, motoristas);
        else
            m_embarque.aguardarAdicao(*ticket, motoristas);
    }
}

void frmEmbarqueMultiplosMotoristas::on_btnEmbarcarAdicionando_clicked()
{
    embarcar(EmbarqueMotoristas::Adicionando);
}

void frmEmbarqueMultiplosMotoristas::on_btnEmbarcarSubistituindo_clicked()
{
    embarcar(EmbarqueMotoristas::Substituindo);
}

void frmEmbarqueMultiplosMotoristas::on_btnDesembarcarMotoristaSel_clicked()
{
    const QList<uint32_t> veiculos = getIdsSelecionados(tbwPlaca);
    const QList<uint32_t> motoristas = getIdsSelecionados(tbwMotoristas);
    // No signal removes just some drivers, so this too is a read followed by an association with
    // the merged list.
    if (confirmarSelecao(veiculos, motoristas,
                         tr("Selecione pelo menos um motorista e um veí\u00AD"
                            "culo para desembarcar!"),
                         tr("Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veí\u00AD"
                            "culo(s) "
                            "selecionado(s) ?")))
        lerEmbarcados(veiculos, motoristas, true);
}

void frmEmbarqueMultiplosMotoristas::on_btnDesembarcarTodos_clicked()
{
    const QList<uint32_t> veiculos = getIdsSelecionados(tbwPlaca);
    if (veiculos.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Selecione pelo menos um veí\u00AD"
                                "culo para desembarcar!"),
                             QMessageBox::Ok);
        return;
    }
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) "
                            "veí\u00AD"
                            "culo(s) selecionado(s) ?")))
        return;
    limparStatus();
    // Needs neither chosen drivers nor a previous read, since the command names just the vehicle.
    for (const uint32_t veioid : veiculos)
        emit desassociarMotoristasVeiculo(this, veioid);
}

void frmEmbarqueMultiplosMotoristas::on_frmEmbarqueMultiplosMotoristas_finished(int)
{
    m_embarque.esquecerUltimoEmbarque();
}

void frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk(
    uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds, QStringList, QList<uint32_t>,
    QStringList, QStringList, char, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando pedido = m_conf->getComando(nrTicket);
    if (pedido.solicitante != this || pedido.nrComando != Comando::GetMotoristasEmbarcados)
        return;
    // The vehicle is taken from the request's own parameters. Text that is not a number reads as
    // 0, and nothing is sent for it.
    const uint32_t veioid = pedido.parametros.toUInt();
    if (veioid == 0)
        return;
    // One path for adding and removing: what was noted under the ticket decides the merge. An
    // empty result is not held back; it goes out as an association with no drivers.
    emit associarMotoristasVeiculo(this, veioid,
                                   m_embarque.mesclar(nrTicket, lstMotoristasEmbarcadosIds));
}

void frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo(uint16_t,
                                                                            uint16_t nrTicket,
                                                                            uint32_t tipo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando pedido = m_conf->getComando(nrTicket);
    // For tipo 2 the request's parameters are read below as a vehicle id. Another object's command
    // must stop here, or its parameters could paint an unrelated row red.
    if (tipo == 2 && pedido.solicitante != this)
        return;
    m_embarque.anotarResultado(tipo);
    label_alert->setText(m_embarque.avisos());
    if (tipo == 2)
        marcarFalha(pedido.parametros.toUInt());
}

// Paints the vehicle's plate and model and takes its row out of the selection, so the next command
// leaves it out unless it is marked again. If the table has since been refilled without that
// vehicle, nothing happens.
void frmEmbarqueMultiplosMotoristas::marcarFalha(uint32_t veioid)
{
    const QString id = QString::number(veioid);
    for (int linha = 0; linha < tbwPlaca->rowCount(); ++linha) {
        const QTableWidgetItem *item = tbwPlaca->item(linha, 0);
        if (!item || item->text() != id)
            continue;
        const QBrush vermelho(QColor(250, 128, 114));
        for (const int coluna : {1, 2})
            if (QTableWidgetItem *celula = tbwPlaca->item(linha, coluna))
                celula->setForeground(vermelho);
        const QModelIndex indice = tbwPlaca->model()->index(linha, 0);
        // The index covers just column 0; the Rows flag widens the deselection to the whole row.
        tbwPlaca->selectionModel()->select(indice, QItemSelectionModel::Deselect
                                                       | QItemSelectionModel::Rows);
        return;
    }
}

// Undoes the colours of marcarFalha and the notices, so what shows afterwards belongs to the next
// command. Rows deselected by a failure are not selected again.
void frmEmbarqueMultiplosMotoristas::limparStatus()
{
    for (int linha = 0; linha < tbwPlaca->rowCount(); ++linha)
        for (const int coluna : {ColPlaca, ColModelo})
            if (QTableWidgetItem *celula = tbwPlaca->item(linha, coluna))
                celula->setForeground(QBrush(Qt::black));
    m_embarque.limparAvisos();
    label_alert->clear();
}

// The window shows itself when the drivers arrive.
void frmEmbarqueMultiplosMotoristas::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Must come before limpar(), which fills the customer box from this list.
    lstClientes = m_conf->getClientes();
    // Stops a read left from an earlier opening before the list is emptied; otherwise it could go
    // on adding vehicles to the new one.
    m_carga->cancelar();
    lstVeiculos.clear();
    limpar();
    // Checked after the cleaning, so a refused user leaves the dialog empty, with no read started
    // and no request sent.
    if (!(m_conf->getPermVisualizacao() & PermVisualizacao::JanCadEmbarqueMotorista)) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    // The fleet is read a part a turn while the drivers are asked for (read whole, and the box
    // filled, a fleet of 50,000 held the loop 195-503 ms); the box of plates, whole once given
    // its model, stays off until then.
    cbPlaca->setEnabled(false);
    // The steps depend on their order: sorting needs the complete fleet, and the box takes the
    // sorted list.
    m_carga->iniciar({veiculosEmPartes(m_conf, 0,
                                       [this](const stVeiculoLista &v) {
                                           if (modeloAceitaMotoristas(v.modelo))
                                               lstVeiculos.append(v);
                                       }),
                      CargaEmTurnos::deUmaVez([this] { ordenarPorPlaca(lstVeiculos); }),
                      CargaEmTurnos::deUmaVez([this] {
                          preencherComboPlaca(lstVeiculos);
                          cbPlaca->setEnabled(true);
                      })});
    emit getMotoristas(this);
    loadScreen->show();
}

// The position of a hire-time item is its meaning: filtrarMotoristas works out the range from the
// index, so inserting or moving an item changes what the others select.
void frmEmbarqueMultiplosMotoristas::preencherTempoECarteira(QComboBox *tempo, QComboBox *carteira)
{
    tempo->clear();
    tempo->addItem(tr("Selecione..."));
    for (const QString &t : {tr("3 Meses"), tr("6 Meses"), tr("9 Meses"), tr("12 Meses"),
                             tr("15 Meses"), tr("18 Meses"), tr("21 Meses"), tr("24 Meses"),
                             tr("3 anos"), tr("4 anos"), tr("5 anos"), tr("mais de 5 anos")})
        tempo->addItem(t);
    carteira->clear();
    carteira->addItem(tr("Selecione..."));
    // Not translated, because the filter compares the shown text with the category in the driver's
    // row.
    for (const char *c : {"A", "AB", "AC", "AD", "AE", "B", "C", "D", "E"})
        carteira->addItem(QString::fromLatin1(c));
}

// Resets the form but keeps the three lists, from which the boxes are refilled. Called from
// show(), it finds lstVeiculos just emptied, so the plate box gets its prompt alone until the
// fleet is read.
void frmEmbarqueMultiplosMotoristas::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    tbwMotoristas->setRowCount(0);
    tbwPlaca->setRowCount(0);
    edtNome->clear();
    edtFilial->clear();
    preencherTempoECarteira(cbTempoContratacao, cbCarteira);
    cbTipoMotorista->clear();
    cbTipoMotorista->addItem(tr("Selecione..."));
    // Each type keeps the server's word as its key; the text shown is translated.
    cbTipoMotorista->addItem(tr("Agregado"), QStringLiteral("Agregado"));
    cbTipoMotorista->addItem(tr("Terceiro"), QStringLiteral("Terceiro"));
    cbTipoMotorista->addItem(tr("Funcionario"), QStringLiteral("Funcionario"));
    preencherComboPlaca(lstVeiculos);
    cbCliente->clear();
    cbCliente->addItem(tr("Selecione..."));
    // The customers start at index 1, after the prompt, which carries no id; clienteAtual and
    // selecionarCliente rely on this.
    for (const dadosCliente &c : qAsConst(lstClientes))
        cbCliente->addItem(c.getNome().trimmed(), c.getClioid());
    // Back to the state without a customer, where one click on a driver picks the customer.
    tbwMotoristas->setSelectionMode(QAbstractItemView::SingleSelection);
    limparStatus();
}

void frmEmbarqueMultiplosMotoristas::adicionarMensagem(QString mensagem)
{
    m_embarque.anotarMensagem(mensagem);
    // The label is rewritten from the notices kept in m_embarque, so a message joins the command
    // results instead of being set on the label by itself.
    label_alert->setText(m_embarque.avisos());
}

#include "frmembarquemultiplosmotoristas.moc"
#include "moc_frmembarquemultiplosmotoristas.cpp"
