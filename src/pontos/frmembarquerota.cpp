/*
 * Lets the operator pick vehicles from the fleet and asks, by signal, for one route to be put into
 * them or taken out. The fleet is read into m_candidatos, and m_carga lays out the left list from
 * it over several turns, whole or filtered. Picking a vehicle moves its row to the right list and
 * its id into m_escolhidos; the two must stay in step, because the signals carry the ids and not
 * the rows. A handler that works on the left list first finishes or cancels the load under way.
 * After a send, the dialog waits for retornoEmbarque to restore the captions.
 */
#include "pontos/frmembarquerota.h"

#include "comum/cargaemturnos.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/veiculosemturnos.h"
#include "widgets/botaocadastro.h"
#include "widgets/linhalista.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// A device needs its model in the first table and its class in the second. The model alone decides
// what is kept in m_candidatos; the class is tested later, as the rows are listed.
constexpr uint8_t MODELOS[] = {18, 22};
constexpr uint8_t CLASSES[] = {135, 142, 143, 144, 145, 161, 172, 173};

// T is deduced from the table and from the value alike, so both must have exactly the same type: a
// value of another integer type does not compile instead of being converted. N comes from the
// array, so a table can grow without a change here.
template <typename T, size_t N>
bool contem(const T (&lista)[N], T valor)
{
    return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

// The parent given here owns the field, so nobody deletes it by hand.
QLineEdit *campo(QWidget *pai, const char *nome)
{
    auto *c = new QLineEdit(pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

// An empty filter lets everything through. Otherwise the text may stand anywhere in the value and
// in either case: "bc1" passes "ABC1234", and "c12x" does not.
bool passa(const QString &filtro, const QString &valor)
{
    return filtro.isEmpty() || valor.contains(filtro, Qt::CaseInsensitive);
}

} // namespace

// Builds the whole window in code, with no form file. The route's data are only displayed; of them
// just m_idRota is kept, for the signals. The order matters at the end: the first load runs from
// here and touches the lists, the filter fields and the buttons, so all of them must exist by
// then.
frmEmbarqueRota::frmEmbarqueRota(QWidget *parent, cliConf *conf, uint32_t idRota,
                                 const QString &nome, const QString &tolerancia, bool bloqueio,
                                 bool sirene, bool buzzer, bool alerta)
    : QDialog(parent)
    , m_conf(conf)
    , m_idRota(idRota)
    , m_carga(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmEmbarqueRota"));
    setWindowTitle(tr("Embarque/Desembarque de Rota"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    resize(692, 475);

    auto *geral = new QVBoxLayout(this);

    // The route, shown and not editable.
    auto *linhaRota = new QHBoxLayout;
    QFont negrito = font();
    negrito.setBold(true);
    // The bold font is captured by reference, which holds because the lambda is used only while
    // this constructor runs.
    const auto rotulo = [this, &negrito](const char *nomeObjeto, const QString &texto) {
        auto *l = new QLabel(texto, this);
        l->setObjectName(QLatin1String(nomeObjeto));
        l->setFont(negrito);
        l->setEnabled(false);
        return l;
    };
    auto *edtNome = campo(this, "edtNome");
    QFont nomeFonte = negrito;
    nomeFonte.setPointSize(9);
    edtNome->setFont(nomeFonte);
    edtNome->setText(nome);
    auto *edtTolerancia = campo(this, "lineEditTolerancia");
    edtTolerancia->setFont(negrito);
    edtTolerancia->setText(tolerancia);
    linhaRota->addWidget(rotulo("lblNome", tr("Nome:")));
    linhaRota->addWidget(edtNome, 1);
    linhaRota->addWidget(rotulo("label", tr("Tolerância(mts) : ")));
    linhaRota->addWidget(edtTolerancia);
    linhaRota->addWidget(rotulo("label_2", tr("Reação:")));
    QList<QWidget *> rota{edtNome, edtTolerancia};
    const std::pair<const char *, QString> caixas[]
        = {{"checkBoxBloqueio", tr("Bloqueio")},
           {"checkBoxSirene", tr("Sirene")},
           {"checkBoxBuzzer", tr("Alerta audivel")},
           {"checkBoxAlerta", tr("Report de Violação")}};
    // Paired with the boxes above by position: the value at index 2 is the buzzer's and goes to
    // checkBoxBuzzer. A box added or moved in one array needs the same change in the other.
    const bool marcadas[] = {bloqueio, sirene, buzzer, alerta};
    QList<QCheckBox *> checks;
    for (size_t i = 0; i < std::size(caixas); ++i) {
        auto *c = new QCheckBox(caixas[i].second, this);
        c->setObjectName(QLatin1String(caixas[i].first));
        c->setChecked(marcadas[i]);
        c->setFont(negrito);
        linhaRota->addWidget(c);
        rota.append(c);
        checks.append(c);
    }
    for (QWidget *w : qAsConst(rota))
        w->setEnabled(false);
    geral->addLayout(linhaRota);

    // The filters.
    auto *filtros = new QGroupBox(tr("Filtros"), this);
    filtros->setObjectName(QStringLiteral("groupBox"));
    auto *grade = new QGridLayout(filtros);
    m_ledtPlaca = campo(filtros, "ledtPlaca");
    m_ledtGrupo = campo(filtros, "ledtGrupo");
    m_ledtFrota = campo(filtros, "ledtFrota");
    m_ledtModelo = campo(filtros, "ledtModelo");
    m_ledtCliente = campo(filtros, "ledtCliente");
    const std::tuple<const char *, QString, QLineEdit *> linhas[]
        = {{"label_3", tr("&Placa:"), m_ledtPlaca},
           {"label_4", tr("Grupo:"), m_ledtGrupo},
           {"label_5", tr("Frota:"), m_ledtFrota},
           {"label_6", tr("Modelo:"), m_ledtModelo},
           {"label_7", tr("Cliente:"), m_ledtCliente}};
    // A label and its field share a column, labels in row 0 and fields in row 1; the counter moves
    // on only after the field. The five pairs take columns 0 to 4, which leaves 5 and 6 for the
    // two tool buttons.
    int coluna = 0;
    for (const auto &[nomeRotulo, texto, edit] : linhas) {
        auto *l = new QLabel(texto, filtros);
        l->setObjectName(QLatin1String(nomeRotulo));
        // The buddy makes the label's shortcut work: Alt+P from "&Placa:" puts the cursor in the
        // plate field.
        l->setBuddy(edit);
        grade->addWidget(l, 0, coluna);
        grade->addWidget(edit, 1, coluna++);
    }
    auto *btnFiltrar = new QToolButton(filtros);
    btnFiltrar->setObjectName(QStringLiteral("btnFiltrar"));
    btnFiltrar->setText(QStringLiteral("..."));
    btnFiltrar->setIcon(QIcon(QStringLiteral(":/main/imagens/filtrar.png")));
    auto *btnLimpar = new QToolButton(filtros);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    btnLimpar->setText(QStringLiteral("..."));
    btnLimpar->setIcon(QIcon(QStringLiteral(":/main/imagens/filtrar_limpar.png")));
    grade->addWidget(btnFiltrar, 1, coluna++);
    grade->addWidget(btnLimpar, 1, coluna);
    geral->addWidget(filtros);

    // The two lists.
    auto *meio = new QHBoxLayout;
    m_lstwVeiculos = new QListWidget(this);
    m_lstwVeiculos->setObjectName(QStringLiteral("lstwVeiculos"));
    m_lstwVeiculosSelecionados = new QListWidget(this);
    m_lstwVeiculosSelecionados->setObjectName(QStringLiteral("lstwVeiculosSelecionados"));
    for (QListWidget *l : {m_lstwVeiculos, m_lstwVeiculosSelecionados}) {
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        // Every row one line high: a fleet at its largest is laid out without measuring each.
        l->setUniformItemSizes(true);
    }
    auto *setas = new QVBoxLayout;
    auto *label8 = new QLabel(this);
    label8->setObjectName(QStringLiteral("label_8"));
    label8->setPixmap(QPixmap(QStringLiteral(":/main/imagens/517i.png")));
    label8->setToolTip(
        tr("O embarque da rota é compatível somente com equipamentos PNQ6172 e HZL745"));
    m_btnSelecionar = novoBotaoCadastro(this, "btnSelecionar", tr("&>>"));
    m_btnDeselecionar = novoBotaoCadastro(this, "btnDeselecionar", tr("&<<"));
    setas->addWidget(label8);
    setas->addStretch();
    setas->addWidget(m_btnSelecionar);
    setas->addWidget(m_btnDeselecionar);
    setas->addStretch();
    meio->addWidget(m_lstwVeiculos);
    meio->addLayout(setas);
    meio->addWidget(m_lstwVeiculosSelecionados);
    geral->addLayout(meio);

    // Sending.
    auto *baixo = new QHBoxLayout;
    m_btnEmbarcar = novoBotaoCadastro(this, "btnEmbarcar", tr("E&mbarcar"), "embarcar.png");
    m_btnDesembarcar
        = novoBotaoCadastro(this, "btnDesembarcar", tr("&Desembarcar"), "desembarcar.png");
    QPushButton *btnFechar = novoBotaoCadastro(this, "btnFechar", tr("&Fechar"), "fechar.png");
    // Nothing is chosen yet, so there is nothing to send; atualizarBotoes decides from here on.
    m_btnEmbarcar->setEnabled(false);
    m_btnDesembarcar->setEnabled(false);
    baixo->addStretch();
    baixo->addWidget(m_btnEmbarcar);
    baixo->addWidget(m_btnDesembarcar);
    baixo->addWidget(btnFechar);
    geral->addLayout(baixo);

    // The Tab key follows this order and not that of creation. Each widget is chained to the one
    // before it, so the loop starts at 1. The route's disabled widgets come last and take no
    // focus.
    QList<QWidget *> ordem{m_ledtPlaca,
                           m_ledtGrupo,
                           m_ledtFrota,
                           m_ledtModelo,
                           m_ledtCliente,
                           btnFiltrar,
                           btnLimpar,
                           m_lstwVeiculos,
                           m_btnSelecionar,
                           m_btnDeselecionar,
                           m_lstwVeiculosSelecionados,
                           m_btnEmbarcar,
                           m_btnDesembarcar,
                           btnFechar};
    for (QCheckBox *c : qAsConst(checks))
        ordem.append(c);
    ordem << edtNome << edtTolerancia;
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem.at(i - 1), ordem.at(i));

    // The slots are connected by hand, although their names fit Qt's automatic connection. Adding
    // a call to connectSlotsByName would run each matching handler twice a click.
    connect(btnFechar, &QPushButton::clicked, this, &frmEmbarqueRota::on_btnFechar_clicked);
    connect(m_btnSelecionar, &QPushButton::clicked, this,
            &frmEmbarqueRota::on_btnSelecionar_clicked);
    connect(m_btnDeselecionar, &QPushButton::clicked, this,
            &frmEmbarqueRota::on_btnDeselecionar_clicked);
    connect(btnFiltrar, &QToolButton::clicked, this, &frmEmbarqueRota::on_btnFiltrar_clicked);
    connect(btnLimpar, &QToolButton::clicked, this, &frmEmbarqueRota::on_btnLimpar_clicked);
    connect(m_btnEmbarcar, &QPushButton::clicked, this, &frmEmbarqueRota::on_btnEmbarcar_clicked);
    connect(m_btnDesembarcar, &QPushButton::clicked, this,
            &frmEmbarqueRota::on_btnDesembarcar_clicked);
    connect(m_ledtPlaca, &QLineEdit::returnPressed, this,
            &frmEmbarqueRota::on_ledtPlaca_returnPressed);

    // The first load is the same as a reset: fields and choice empty, and the whole fleet
    // requested.
    on_btnLimpar_clicked();
}

// Both tables must agree: model 18 with class 135 passes, model 18 with class 100 does not, nor
// does model 1 with class 135.
bool frmEmbarqueRota::compativel(const stVeiculoLista &veiculo)
{
    return contem(MODELOS, veiculo.modelo) && contem(CLASSES, veiculo.classe);
}

// The id under Qt::UserRole is what identifies the row when it moves between the lists; the text
// is for reading only. The item has no list yet, so the caller must give it to one or delete it.
QListWidgetItem *frmEmbarqueRota::item(const stVeiculoLista &veiculo) const
{
    auto *novo = new QListWidgetItem(veiculo.placa + QStringLiteral(" - ") + veiculo.modeloMarca
                                     + QStringLiteral(" - ") + veiculo.grupo);
    novo->setData(Qt::UserRole, veiculo.veioid);
    return novo;
}

// The fleet read a part at a time, by id, and laid in over turns of the event loop (in one
// turn, 13,333 route devices of a fleet of 50,000 held the loop 124-206 ms), by plate as the
// store lists it whole. The rows listed before go over those turns too.
void frmEmbarqueRota::carregarVeiculos()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Cancelled before m_candidatos is emptied: a reading still under way would go on appending
    // vehicles of the old load to the new list.
    m_carga->cancelar();
    linhaLista::esvaziar(m_lstwVeiculos, *m_carga);
    m_candidatos.clear();
    // The steps depend on their order. Reading fills m_candidatos by id, sorting puts it in plate
    // order, and listing appends rows in the order it finds; listed before the sort, the rows
    // would stand by id.
    m_carga->iniciar({veiculosEmPartes(m_conf, 0,
                                       [this](const stVeiculoLista &v) {
                                           // Vehicles of other models are dropped at once, so the
                                           // sort and every later filter go through a shorter
                                           // list.
                                           if (contem(MODELOS, v.modelo))
                                               m_candidatos.append(v);
                                       }),
                      CargaEmTurnos::deUmaVez([this] { ordenarPorPlaca(m_candidatos); }),
                      listar(nullptr)});
}

// A stretch that lists the candidates that can hold a route and pass 'filtro' (all when none).
CargaEmTurnos::Passo frmEmbarqueRota::listar(std::function<bool(const stVeiculoLista &)> filtro)
{
    // The size is given as a function and not as a number, because carregarVeiculos builds this
    // step while m_candidatos is still empty; a number taken then would be 0 and list nothing.
    return CargaEmTurnos::porItens([this] { return m_candidatos.size(); },
                                   [this, filtro = std::move(filtro)](int i) {
                                       const stVeiculoLista &v = m_candidatos.at(i);
                                       // The filter is tested for being empty before it is called,
                                       // since calling an empty std::function throws. Incompatible
                                       // devices are turned away first, so no client name is read
                                       // for them.
                                       if (compativel(v) && (!filtro || filtro(v)))
                                           m_lstwVeiculos->addItem(item(v));
                                   });
}

// The fields' texts taken once, as the filter is asked for: read a vehicle at a time, each
// was copied and simplified five times a vehicle, and the operator's typing meanwhile would
// filter the rows laid in later by other texts.
struct frmEmbarqueRota::Filtros
{
    // Stored already simplified, without outer or doubled spaces; an empty text sets no condition.
    QString placa, grupo, frota, modelo, cliente;
    // Client names read so far: one read a client, however many vehicles it has (a read per
    // vehicle made 50,000 statements for a fleet at the cap).
    QHash<uint32_t, QString> clientes;
};

// All the filters given must pass. The texts that the vehicle carries itself are compared first,
// and the client last, because its name has to be fetched through m_conf; a vehicle refused by its
// plate never costs that read.
bool frmEmbarqueRota::passaFiltros(const stVeiculoLista &v, Filtros &filtros) const
{
    if (!passa(filtros.placa, v.placa) || !passa(filtros.frota, v.frota)
        || !passa(filtros.grupo, v.grupo) || !passa(filtros.modelo, v.modeloMarca))
        return false;
    if (filtros.cliente.isEmpty())
        return true;
    // Of two vehicles of client 7, the first reads the name and stores it, and the second finds it
    // here. An empty name is stored as well, so it is not asked for again.
    auto nome = filtros.clientes.constFind(v.clioid);
    if (nome == filtros.clientes.constEnd())
        nome = filtros.clientes.insert(v.clioid, m_conf->getCliente(v.clioid).getNome());
    return passa(filtros.cliente, nome.value());
}

// Ids in the order in which they were chosen, as a copy that later choices do not change.
QList<uint32_t> frmEmbarqueRota::getVeiculosSelecionados()
{
    return m_escolhidos;
}

// Starts over: the filters, the choice and the fleet itself, which is read again and not just
// listed again. The right list and m_escolhidos are emptied together, or ids no longer on screen
// would still be sent.
void frmEmbarqueRota::on_btnLimpar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    for (QLineEdit *f : {m_ledtPlaca, m_ledtGrupo, m_ledtFrota, m_ledtModelo, m_ledtCliente})
        f->clear();
    m_lstwVeiculosSelecionados->clear();
    m_escolhidos.clear();
    carregarVeiculos();
    // Nothing is chosen any more: nothing can be sent.
    atualizarBotoes();
}

void frmEmbarqueRota::on_btnFiltrar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The filter is of the whole fleet.
    m_carga->concluir();
    // Emptied only after the load has finished; before that, the load would still be adding
    // unfiltered rows behind the filtered ones.
    linhaLista::esvaziar(m_lstwVeiculos, *m_carga);
    // The filter narrows the first list: a device that cannot hold a route stays out.
    auto filtros = std::make_shared<Filtros>();
    filtros->placa = m_ledtPlaca->text().simplified();
    filtros->grupo = m_ledtGrupo->text().simplified();
    filtros->frota = m_ledtFrota->text().simplified();
    filtros->modelo = m_ledtModelo->text().simplified();
    filtros->cliente = m_ledtCliente->text().simplified();
    m_carga->iniciar(
        {listar([this, filtros](const stVeiculoLista &v) { return passaFiltros(v, *filtros); })});
}

// Of the five fields only the plate has this shortcut; the others are applied with the filter
// button.
void frmEmbarqueRota::on_ledtPlaca_returnPressed()
{
    on_btnFiltrar_clicked();
}

void frmEmbarqueRota::on_btnSelecionar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The operator's choice is of the whole list.
    m_carga->concluir();
    QListWidgetItem *escolhido = m_lstwVeiculos->currentItem();
    // A list can have a current row that is not selected, so both are required; otherwise a click
    // on the button could move a row that is not highlighted.
    if (escolhido && escolhido->isSelected()) {
        // takeItem gives the item up: from here it belongs to this method, which must delete it or
        // hand it to the other list.
        m_lstwVeiculos->takeItem(m_lstwVeiculos->row(escolhido));
        const uint32_t veioid = escolhido->data(Qt::UserRole).toUInt();
        // A filter lists the candidates again without looking at the choice, so a vehicle already
        // chosen can reappear on the left. Its second row is dropped here, which keeps each id in
        // m_escolhidos once.
        if (m_escolhidos.contains(veioid)) {
            delete escolhido;
        } else {
            m_lstwVeiculosSelecionados->addItem(escolhido);
            m_escolhidos.append(veioid);
        }
    }
    atualizarBotoes();
}

void frmEmbarqueRota::on_btnDeselecionar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // A vehicle goes back only where it is not listed yet.
    m_carga->concluir();
    QListWidgetItem *removido = m_lstwVeiculosSelecionados->currentItem();
    if (removido && removido->isSelected()) {
        m_lstwVeiculosSelecionados->takeItem(m_lstwVeiculosSelecionados->row(removido));
        const uint32_t veioid = removido->data(Qt::UserRole).toUInt();
        bool listado = false;
        // Looks for the id and not for the text, and stops at the first match. The vehicle may be
        // on the left again if a filter ran after it was chosen; then the row taken out is deleted
        // instead of shown twice. Otherwise it goes to the end of the list.
        for (int i = 0; i < m_lstwVeiculos->count() && !listado; ++i)
            listado = m_lstwVeiculos->item(i)->data(Qt::UserRole).toUInt() == veioid;
        if (listado)
            delete removido;
        else
            m_lstwVeiculos->addItem(removido);
        m_escolhidos.removeAll(veioid);
    }
    atualizarBotoes();
}

// The send buttons follow m_escolhidos alone, so it must be up to date before this is called.
// Every call also moves the focus to the deselect button.
void frmEmbarqueRota::atualizarBotoes()
{
    const bool algum = !m_escolhidos.isEmpty();
    m_btnEmbarcar->setEnabled(algum);
    m_btnDesembarcar->setEnabled(algum);
    m_btnDeselecionar->setFocus();
}

void frmEmbarqueRota::on_btnEmbarcar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_escolhidos.isEmpty())
        return;
    // The buttons are changed before the signal goes out: a slot connected directly runs inside
    // the emit and may already call retornoEmbarque, whose captions would then be overwritten by
    // "Enviando...".
    m_btnEmbarcar->setEnabled(false);
    m_btnDesembarcar->setEnabled(false);
    m_btnEmbarcar->setText(tr("Enviando..."));
    emit embarcar(this, m_idRota, m_escolhidos);
}

// Mirrors on_btnEmbarcar_clicked with the other signal: an empty choice sends nothing, and the
// button pressed is the one that shows the wait.
void frmEmbarqueRota::on_btnDesembarcar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_escolhidos.isEmpty())
        return;
    m_btnEmbarcar->setEnabled(false);
    m_btnDesembarcar->setEnabled(false);
    m_btnDesembarcar->setText(tr("Enviando..."));
    emit desembarcar(this, m_idRota, m_escolhidos);
}

// Does not know which request was answered, so both captions are put back. The choice is left as
// it was, and the same vehicles can be sent again at once.
void frmEmbarqueRota::retornoEmbarque()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_btnEmbarcar->setText(tr("Embarcar"));
    m_btnDesembarcar->setText(tr("Desembarcar"));
    atualizarBotoes();
}

// Ends the dialog as rejected and sends nothing, whatever is chosen.
void frmEmbarqueRota::on_btnFechar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    reject();
}

#include "moc_frmembarquerota.cpp"
