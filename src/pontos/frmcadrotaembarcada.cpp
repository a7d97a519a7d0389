/*
 * Lists the routes that can be sent to vehicles, adds and deletes them, opens their map and hands
 * them to the send dialog. Requests leave as signals carrying this window, and answers come back
 * through the methods ending in Ok. A reload empties the grid, asks for the list, copies the
 * answer into m_rotas, then sorts and shows it over several turns of the event loop;
 * listaCarregada closes the cycle. The model is the source of a stored route's values, since the
 * edit fields may be emptied at any filter change. m_adicionando marks an addition in progress,
 * while m_inclusaoPendente and m_inclusaoAceita carry a saved route until the question about its
 * path.
 */
#include "pontos/frmcadrotaembarcada.h"

#include "comum/cargaemturnos.h"
#include "comum/dadosrotas.h"
#include "comum/ordemlocal.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "pontos/ambientesroteirizacao.h"
#include "pontos/frmcadrotaembarcadamapa.h"
#include "pontos/frmembarquerota.h"
#include "pontos/modelorotasembarcadas.h"
#include "sessao/cliconf.h"
#include "widgets/botaocadastro.h"
#include "widgets/delegadoiconecentrado.h"
#include "widgets/textopermitido.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QTextCodec>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

namespace {

// Compared by the delete button: never translated.
const QString CANCELAR = QStringLiteral("Cancelar");
// Put back as the button's label when an addition ends. on_btnExcluir_clicked tests for CANCELAR
// alone, so a translated "Excluir" works as well, provided it never reads the same as CANCELAR.
const QString EXCLUIR = QStringLiteral("Excluir");

QCheckBox *caixa(QWidget *pai, const char *nome, const QString &texto)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

} // namespace

frmCadRotaEmbarcada::frmCadRotaEmbarcada(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_edtNome(new QLineEdit(this))
    , m_grade(new QTableView(this))
    , m_carga(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmCadRotaEmbarcada"));
    setWindowTitle(tr("Cadastro de Rota Embarcável"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/layout_areas_qzt.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    resize(580, 389);
    QFont fonte = font();
    fonte.setPointSize(7);
    setFont(fonte);

    m_edtNome->setObjectName(QStringLiteral("edtNome"));
    m_grade->setObjectName(QStringLiteral("lstwLayoutsCadRotaEmbarcada"));
    // The header texts go by position, so this list and the Coluna values used to read the model
    // must be kept in the same order.
    m_modelo = new ModeloRotasEmbarcadas(
        {tr("id"), tr("MAPA"), tr("ROTA"), tr("Tolerancia"), tr("Reacao"), tr("Embarque"),
         tr("Valor(rtedisponivel) Orig."), tr("clioid"), tr("geroid")},
        QPixmap(QStringLiteral(":/main/imagens/ativado.png")), m_grade);
    m_grade->setModel(m_modelo);
    m_grade->setItemDelegateForColumn(ColMapa, new DelegadoIconeCentrado(m_grade));
    m_btnAdicionar = novoBotaoCadastro(this, "btnAdicionar", tr("&Adicionar"), "adicionar.png");
    m_btnSalvar = novoBotaoCadastro(this, "btnSalvar", tr("&Salvar"), "salvar.png");
    m_btnExcluir = novoBotaoCadastro(this, "btnExcluir", tr("E&xcluir"), "excluir.png");
    m_btnAbrirMapa
        = novoBotaoCadastro(this, "btnAbrirMapa", tr("Abrir &mapa"), "RotaEmbarcada/AbrirMapa.png");
    m_btnFechar = novoBotaoCadastro(this, "btnFechar", tr("&Fechar"), "fechar.png");
    m_btnEmbarcar
        = novoBotaoCadastro(this, "btnEmbarcar", tr("Embarcar/&Desembarcar"), "embarcar.png");
    m_edtCadNome = new QLineEdit(this);
    m_edtCadNome->setObjectName(QStringLiteral("edtCadNome"));
    m_lineEditTolerancia = new QLineEdit(this);
    m_lineEditTolerancia->setObjectName(QStringLiteral("lineEditTolerancia"));
    m_checkBoxBloqueio = caixa(this, "checkBoxBloqueio", tr("Bloqueio"));
    m_checkBoxSirene = caixa(this, "checkBoxSirene", tr("Sirene"));
    m_checkBoxBuzzer = caixa(this, "checkBoxBuzzer", tr("Alerta audivel"));
    m_checkBoxAlerta = caixa(this, "checkBoxAlerta", tr("Report de Violação"));
    // The alert reaction starts ticked and locked, and stays locked until habilitaObjetos opens
    // the fields for an addition.
    m_checkBoxAlerta->setChecked(true);
    m_checkBoxAlerta->setEnabled(false);

    m_edtNome->setValidator(textoPermitido::validador(m_edtNome));
    m_edtCadNome->setValidator(textoPermitido::validador(m_edtCadNome));
    // The validator keeps out anything but digits and a fifth character, yet a shorter entry such
    // as "50" still stays in the field as unfinished input. The range is therefore checked again
    // in ConsisteObjetos.
    m_lineEditTolerancia->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{4,4}")), m_lineEditTolerancia));

    auto *geral = new QVBoxLayout(this);
    auto *linhaFiltro = new QHBoxLayout;
    QLabel *lblFiltro = rotulo(this, "lblFiltro", tr("Fi&ltro:"));
    lblFiltro->setBuddy(m_edtNome);
    linhaFiltro->addWidget(lblFiltro);
    linhaFiltro->addWidget(m_edtNome);
    geral->addLayout(linhaFiltro);

    auto *meio = new QHBoxLayout;
    meio->addWidget(m_grade, 1);
    auto *botoes = new QVBoxLayout;
    for (QPushButton *b :
         {m_btnAdicionar, m_btnSalvar, m_btnExcluir, m_btnAbrirMapa, m_btnFechar, m_btnEmbarcar})
        botoes->addWidget(b);
    botoes->addStretch();
    const QString dica = tr("Por segurança, os parâmetros e o mapa da rota não poderão ser "
                            "editados.\nSe for necessário realizar modificações,\nefetue um novo "
                            "cadastro adicionando as configurações desejadas.");
    auto *aviso = new QHBoxLayout;
    QLabel *label4 = rotulo(this, "label_4", QString());
    label4->setPixmap(QPixmap(QStringLiteral(":/main/imagens/517i.png")));
    label4->setToolTip(dica);
    QLabel *label5 = rotulo(this, "label_5", tr("Edição de Rota"));
    label5->setToolTip(dica);
    aviso->addWidget(label4);
    aviso->addWidget(label5);
    botoes->addLayout(aviso);
    meio->addLayout(botoes);
    geral->addLayout(meio);

    auto *baixo = new QGridLayout;
    QLabel *label3 = rotulo(this, "label_3", tr("&Nome da rota:"));
    label3->setBuddy(m_edtCadNome);
    QLabel *label = rotulo(this, "label", tr("&Tolerância (m):"));
    label->setBuddy(m_lineEditTolerancia);
    baixo->addWidget(label3, 0, 0);
    baixo->addWidget(m_edtCadNome, 0, 1, 1, 4);
    baixo->addWidget(label, 1, 0);
    baixo->addWidget(m_lineEditTolerancia, 1, 1);
    baixo->addWidget(rotulo(this, "label_2", tr("Ação:")), 2, 0);
    baixo->addWidget(m_checkBoxBloqueio, 2, 1);
    baixo->addWidget(m_checkBoxSirene, 2, 2);
    baixo->addWidget(m_checkBoxBuzzer, 2, 3);
    baixo->addWidget(m_checkBoxAlerta, 2, 4);
    geral->addLayout(baixo);

    QWidget *ordem[] = {m_edtNome,          m_grade,
                        m_btnAdicionar,     m_btnSalvar,
                        m_btnExcluir,       m_btnAbrirMapa,
                        m_btnFechar,        m_btnEmbarcar,
                        m_edtCadNome,       m_lineEditTolerancia,
                        m_checkBoxBloqueio, m_checkBoxSirene,
                        m_checkBoxBuzzer,   m_checkBoxAlerta};
    // Links each widget to the one before it, so 14 widgets take 13 calls. Qt needs the pairs in
    // chain order (a-b, then b-c), so a new field belongs in the array at its place in the tab
    // sequence.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    connect(m_btnAdicionar, &QPushButton::clicked, this,
            &frmCadRotaEmbarcada::on_btnAdicionar_clicked);
    connect(m_btnSalvar, &QPushButton::clicked, this, &frmCadRotaEmbarcada::on_btnSalvar_clicked);
    connect(m_btnExcluir, &QPushButton::clicked, this, &frmCadRotaEmbarcada::on_btnExcluir_clicked);
    connect(m_btnAbrirMapa, &QPushButton::clicked, this,
            &frmCadRotaEmbarcada::on_btnAbrirMapa_clicked);
    connect(m_btnEmbarcar, &QPushButton::clicked, this,
            &frmCadRotaEmbarcada::on_btnEmbarcar_clicked);
    // Two slots hang on this click and run in the order they were connected: the delete button
    // gets its label back first, then the dialog closes.
    connect(m_btnFechar, &QPushButton::clicked, this, &frmCadRotaEmbarcada::on_btnFechar_clicked);
    connect(m_btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grade, &QTableView::clicked, this,
            &frmCadRotaEmbarcada::on_lstwLayoutsCadRotaEmbarcada_clicked);
    connect(m_edtNome, &QLineEdit::textChanged, this, &frmCadRotaEmbarcada::on_edtNome_textChanged);
    connect(m_carga, &CargaEmTurnos::concluida, this, &frmCadRotaEmbarcada::listaCarregada);

    // Has to come after setModel: the column widths, hiding and stretch set there apply to columns
    // that exist only once the grid has its model.
    montaGridRotasEmbarcadas();
    desabilitaObjetos();
}

// Gives the map dialog its environment number: 0 for the production server, 1 for homologation, 2
// for any other name. Production is tested first, so if both settings held the same server the
// answer would be 0. The settings are loaded anew at each call.
int frmCadRotaEmbarcada::ambienteDoServidor(const QString &servidor)
{
    const ambientesRoteirizacao ambientes = ambientesRoteirizacao::carregar();
    if (servidor == ambientes.servidorProducao)
        return 0;
    if (servidor == ambientes.servidorHomologacao)
        return 1;
    return 2;
}

// Latin-1 takes one byte per character, so the cut at MAX_BYTES_NOME cannot split a letter: "São"
// is 3 bytes. Characters outside Latin-1 do not survive the conversion. A name within the limit is
// left whole.
QByteArray frmCadRotaEmbarcada::nomeParaEnvio(const QString &nome)
{
    QByteArray bytes = nome.toLatin1();
    bytes.truncate(MAX_BYTES_NOME);
    return bytes;
}

// --- widget steps

void frmCadRotaEmbarcada::montaGridRotasEmbarcadas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The operator's place is noted only while there are rows. exibir empties the grid twice in a
    // row, and the second pass, finding no rows, leaves the place saved by the first untouched.
    if (m_modelo->rowCount() > 0)
        m_lugar.emplace(m_grade, ColId, Qt::DisplayRole);
    // The load is stopped before its data goes: its steps read m_rotas by index and would run past
    // the end of the emptied list.
    m_carga->cancelar();
    m_rotas.clear();
    m_modelo->esvaziar();
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setShowGrid(false);
    m_grade->verticalHeader()->setVisible(false);
    m_grade->setStyleSheet(QStringLiteral("QTableView { selection-background-color:lightblue }"));
    // Only the map icon and the name are on view. The other columns stay in the model, where texto
    // and numero read the id, tolerance, reaction and the rest.
    for (int c = 0; c < NumColunas; ++c)
        m_grade->setColumnHidden(c, c != ColMapa && c != ColRota);
    m_grade->setColumnWidth(ColMapa, 50);
    m_grade->horizontalHeader()->setSectionResizeMode(ColRota, QHeaderView::Stretch);
}

// Empties the edit fields and, with flg true, the filter too. The call cannot go round in circles:
// on_edtNome_textChanged comes back here with false. m_checkBoxAlerta is left as it stands.
void frmCadRotaEmbarcada::limpaObjetos(bool flg)
{
    if (flg) {
        // clear() sends textChanged only when there was text to remove. With the signal blocked
        // and the handler called by hand, the rows are shown again exactly once in either case.
        const QSignalBlocker bloqueio(m_edtNome);
        m_edtNome->clear();
        on_edtNome_textChanged(QString());
    }
    m_edtCadNome->clear();
    m_lineEditTolerancia->clear();
    m_checkBoxBloqueio->setChecked(false);
    m_checkBoxSirene->setChecked(false);
    m_checkBoxBuzzer->setChecked(false);
}

// Opens the form for a new route. A stored route's fields are never opened this way;
// on_btnAdicionar_clicked is the one caller.
void frmCadRotaEmbarcada::habilitaObjetos()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_btnSalvar, m_edtCadNome, m_lineEditTolerancia, m_checkBoxBloqueio, m_checkBoxSirene,
             m_checkBoxBuzzer, m_checkBoxAlerta})
        w->setEnabled(true);
}

// Closes the form and the actions that need a chosen route. m_btnAbrirMapa is not in the list:
// on_btnAdicionar_clicked turns it off and mostrarLinha turns it on.
void frmCadRotaEmbarcada::desabilitaObjetos()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_btnExcluir, m_btnSalvar, m_btnEmbarcar, m_edtCadNome, m_lineEditTolerancia,
             m_checkBoxBloqueio, m_checkBoxSirene, m_checkBoxBuzzer})
        w->setEnabled(false);
    // An addition locks the filter, so leaving it has to give the filter back.
    m_edtNome->setEnabled(true);
}

// Packs the ticked boxes into one byte, a bit for each reaction, starting from 0 whatever the
// caller passed in. Buzzer and siren ticked give REACAO_BUZZER | REACAO_SIRENE, and MontarReacao
// turns that same byte back into those two ticks. A new reaction must be added to both.
void frmCadRotaEmbarcada::TratarReacao(uint8_t &reacao) const
{
    reacao = 0;
    if (m_checkBoxAlerta->isChecked())
        reacao |= REACAO_ALERTA;
    if (m_checkBoxBuzzer->isChecked())
        reacao |= REACAO_BUZZER;
    if (m_checkBoxSirene->isChecked())
        reacao |= REACAO_SIRENE;
    if (m_checkBoxBloqueio->isChecked())
        reacao |= REACAO_BLOQUEIO;
}

void frmCadRotaEmbarcada::MontarReacao(uint8_t reacao)
{
    m_checkBoxAlerta->setChecked(reacao & REACAO_ALERTA);
    m_checkBoxBuzzer->setChecked(reacao & REACAO_BUZZER);
    m_checkBoxSirene->setChecked(reacao & REACAO_SIRENE);
    m_checkBoxBloqueio->setChecked(reacao & REACAO_BLOQUEIO);
}

QString frmCadRotaEmbarcada::texto(int linha, Coluna coluna) const
{
    return m_modelo->index(linha, coluna).data().toString();
}

int frmCadRotaEmbarcada::linhaAtual() const
{
    return m_grade->currentIndex().row();
}

// Reads a cell as a decimal number. An empty cell or one that is not a number gives 0, with no
// sign of the failure.
uint32_t frmCadRotaEmbarcada::numero(int linha, Coluna coluna) const
{
    return texto(linha, coluna).toUInt(nullptr, 10);
}

void frmCadRotaEmbarcada::informar(const QString &texto)
{
    QMessageBox::information(this, tr("Rota Embarcável"), texto);
}

// Guards the actions on a stored route and tells the operator when it refuses. The selection must
// hold exactly one row, and there must also be a current row, because the callers then read
// linhaAtual() and not the selection. Qt keeps the two apart: clearSelection, for one, leaves the
// current index where it was.
bool frmCadRotaEmbarcada::umaLinhaSelecionada()
{
    m_linhasSelecionadas.clear();
    if (m_grade->selectionModel()) {
        const QModelIndexList linhas = m_grade->selectionModel()->selectedRows(ColId);
        for (const QModelIndex &i : linhas)
            m_linhasSelecionadas.append(i.row());
    }
    if (m_linhasSelecionadas.size() == 1 && linhaAtual() >= 0)
        return true;
    informar(tr("Selecione uma Rota!"));
    return false;
}

// --- refresh and answers

void frmCadRotaEmbarcada::exibirRotasEmbarcadas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    montaGridRotasEmbarcadas();
    // The filter stays as typed: the list coming back is filtered by it again.
    limpaObjetos(false);
    emit getRotasEmbarcadas(this, 0);
    desabilitaObjetos();
}

void frmCadRotaEmbarcada::exibir()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    show();
    raise();
    montaGridRotasEmbarcadas();
    exibirRotasEmbarcadas();
}

// Takes one answer with routes. Nothing is cleared here, so a second answer without a
// montaGridRotasEmbarcadas in between adds to the first, and the whole set is sorted and loaded
// again. A null list counts as a load that ended with nothing new.
void frmCadRotaEmbarcada::getRotasEmbarcadasOk(QList<DadosRotas> *ltDados)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!ltDados) {
        listaCarregada();
        return;
    }
    // Copied now: the list lives only while the answer is handled.
    m_rotas.reserve(m_rotas.size() + ltDados->size());
    for (const DadosRotas &r : qAsConst(*ltDados)) {
        // The length is bounded by the array, so a name that fills rtenome without a closing zero
        // is still read within it.
        const QByteArray nome(r.rtenome, int(qstrnlen(r.rtenome, sizeof r.rtenome)));
        m_rotas.append({r.idRota, r.rtetolerancia, r.clioid, r.geroid, r.rtereacao, r.rtedisponivel,
                        QString::fromLatin1(nome)});
    }
    carregarGrade();
}

// The routes, those shown and those just answered (in the order they came), sorted by name in
// the order the grid's own sort gave, before the grid sees them (its sort collated both names
// of every pair it compared: 650 ms in one turn at 50,000 routes), then shown a block at a time
// over several turns. The grid is a view of their model: nine table items a route held over
// 100 MiB at 50,000 routes and took a third of a second to make.
void frmCadRotaEmbarcada::carregarGrade()
{
    // Shared by the first two steps, which run after this method has returned; a local object
    // would be gone by then.
    auto ordem = std::make_shared<ListaOrdemLocal>();
    const int quantidade = m_rotas.size();
    ordem->reservar(quantidade);
    m_carga->iniciar(
        {CargaEmTurnos::porItens(quantidade,
                                 [this, ordem](int i) { ordem->adicionar(m_rotas.at(i).nome); }),
         CargaEmTurnos::deUmaVez([this, ordem] {
             // The names went in by their position in m_rotas, so the indices that come out point
             // back into it. With "B" at 0 and "A" at 1 the order is 1, 0 and the model receives
             // A, B. m_rotas itself keeps the order of arrival.
             QVector<ModeloRotasEmbarcadas::Rota> ordenadas;
             ordenadas.reserve(m_rotas.size());
             for (int i : ordem->indicesOrdenados())
                 ordenadas.append(m_rotas.at(i));
             m_modelo->carregar(std::move(ordenadas));
         }),
         CargaEmTurnos::porItens(quantidade, [this](int linha) { mostrarAte(linha); })});
}

// Shows the block of rows that 'linha' opens. A filter typed while the list comes in holds for
// the rows shown after it.
void frmCadRotaEmbarcada::mostrarAte(int linha)
{
    // rowCount() is the number of rows opened so far, so the test is true just at the first row of
    // a block: row 0 opens the first one, and the row right after it opens the next. This relies
    // on the rows being visited in ascending order.
    if (linha == m_modelo->rowCount())
        m_modelo->mostrarMais(CargaEmTurnos::LINHAS_POR_BLOCO);
    const QString filtro = m_edtNome->text();
    if (!filtro.isEmpty() && !passaFiltro(m_modelo->rota(linha).nome, filtro))
        m_grade->setRowHidden(linha, true);
}

// The question about the new route waits for the server's word on it, and for the list that
// shows it.
void frmCadRotaEmbarcada::listaCarregada()
{
    voltarAoLugar();
    if (m_inclusaoPendente.isEmpty())
        return;
    // The question opens modal windows, so it is queued and the load's finishing signal returns
    // first. If the list is complete and the save has not been accepted, the name is dropped and
    // no question follows.
    if (m_inclusaoAceita)
        QMetaObject::invokeMethod(this, &frmCadRotaEmbarcada::perguntarTrajeto,
                                  Qt::QueuedConnection);
    else
        m_inclusaoPendente.clear();
}

// A route marked as having a map is saved through the same request and may be answered here too.
// No name is pending then, so nothing is marked.
void frmCadRotaEmbarcada::setRotasEmbarcadasOk(uint32_t &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!m_inclusaoPendente.isEmpty())
        m_inclusaoAceita = true;
}

void frmCadRotaEmbarcada::delRotasEmbarcadasOk(uint32_t &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    informar(tr("Exclusão efetuada com sucesso!"));
}

void frmCadRotaEmbarcada::embarcarRotaOk(uint32_t &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Sent before the message, which is modal: the open send dialog learns of the result without
    // waiting for the operator to press OK.
    emit embarqueOK();
    informar(tr("Comando para embarque de rota enviado com sucesso!"));
}

void frmCadRotaEmbarcada::desembarcarRotaOk(uint32_t &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    emit embarqueOK();
    informar(tr("Comando para desembarque de rota enviado com sucesso!!"));
}

// A reload puts the operator back where they stood: the rows the filter showed, and the
// route they were on chosen and shown, so that Excluir or the map acts on it again (a deleted
// route is found no more). A route just added is where the question about its path leads.
void frmCadRotaEmbarcada::voltarAoLugar()
{
    if (!m_lugar)
        return;
    // The place is taken out before it is used, so it serves for one reload only and a later end
    // of load does not move the operator again.
    const LugarLista lugar = *m_lugar;
    m_lugar.reset();
    if (!m_inclusaoPendente.isEmpty())
        return;
    const bool voltou
        = lugar.restaurar(m_grade, [this] { on_edtNome_textChanged(m_edtNome->text()); });
    // Comes after the restore, because applying the filter again empties the edit fields that
    // mostrarLinha fills. During an addition the form belongs to the new route and is not
    // overwritten.
    if (voltou && !m_adicionando)
        mostrarLinha(linhaAtual());
}

// --- filter and rows

void frmCadRotaEmbarcada::on_edtNome_textChanged(QString texto)
{
    for (int linha = 0; linha < m_modelo->rowCount(); ++linha)
        m_grade->setRowHidden(linha, !passaFiltro(m_modelo->rota(linha).nome, texto));
    limpaObjetos(false);
}

// Case is ignored and the text may stand anywhere: "sul" keeps "Rota Sul 3". An empty filter keeps
// all names, a route without a name is never hidden, and during an addition nothing is.
bool frmCadRotaEmbarcada::passaFiltro(const QString &nome, const QString &filtro) const
{
    return nome.isEmpty() || m_adicionando || nome.contains(filtro, Qt::CaseInsensitive);
}

// Fills the form from a stored route and ends any addition. The fields are filled but not enabled,
// so the values can be seen and not changed.
void frmCadRotaEmbarcada::mostrarLinha(int linha)
{
    m_btnExcluir->setEnabled(true);
    m_btnAbrirMapa->setEnabled(true);
    // A new route is saved with 0 here and gets 1 once its map is associated, so a route without a
    // map cannot be sent.
    m_btnEmbarcar->setEnabled(texto(linha, ColDisponivel) != QLatin1String("0"));
    m_lineEditTolerancia->setText(texto(linha, ColTolerancia));
    m_edtCadNome->setText(texto(linha, ColRota));
    MontarReacao(static_cast<uint8_t>(numero(linha, ColReacao)));
    m_edtNome->setFocus();
    m_adicionando = false;
}

void frmCadRotaEmbarcada::on_lstwLayoutsCadRotaEmbarcada_clicked(QModelIndex index)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!index.isValid())
        return;
    // Closes the fields an unfinished addition may have left open before mostrarLinha enables what
    // a stored route allows.
    desabilitaObjetos();
    // Without the label put back, the next press of the button would be taken as Cancelar and not
    // as a deletion.
    m_btnExcluir->setText(tr("Excluir"));
    mostrarLinha(index.row());
}

// Turns the form over to a new route. The delete button becomes the way out, recognised later by
// its label alone.
void frmCadRotaEmbarcada::on_btnAdicionar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_grade->clearSelection();
    m_btnExcluir->setEnabled(true);
    m_btnSalvar->setEnabled(true);
    m_btnEmbarcar->setEnabled(false);
    m_btnAbrirMapa->setEnabled(false);
    m_edtNome->setEnabled(false);
    m_edtCadNome->setEnabled(true);
    m_btnExcluir->setText(CANCELAR);
    limpaObjetos(true);
    habilitaObjetos();
    m_edtCadNome->setFocus();
    // From here saving inserts a route where it would have rewritten the current one, and the
    // filter lets all rows through.
    m_adicionando = true;
}

void frmCadRotaEmbarcada::on_btnExcluir_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The button has two jobs, told apart by its label. As Cancelar it drops the form and reloads
    // the list, and no route is deleted.
    if (m_btnExcluir->text().compare(CANCELAR, Qt::CaseInsensitive) == 0) {
        m_btnExcluir->setText(EXCLUIR);
        limpaObjetos(true);
        desabilitaObjetos();
        exibirRotasEmbarcadas();
        return;
    }
    if (!umaLinhaSelecionada())
        return;
    const int linha = linhaAtual();
    // The answer is the index of the button pressed: 0 is Sim, and any other result leaves the
    // route alone.
    if (QMessageBox::question(this, windowTitle(),
                              tr("Deseja realmente excluir a rota (%1) selecionada?")
                                  .arg(trechoLegivel::de(texto(linha, ColRota))),
                              tr("&Sim"), tr("&Não"), QString(), 0, -1)
        != 0)
        return;
    // The reload is requested right behind the deletion, without waiting for its answer;
    // delRotasEmbarcadasOk only brings the message.
    emit delRotasEmbarcadas(this, numero(linha, ColId));
    exibirRotasEmbarcadas();
}

// --- save

bool frmCadRotaEmbarcada::ConsisteObjetos()
{
    if (QMessageBox::question(this, windowTitle(), tr("Confirma os dados?"), tr("&Sim"), tr("&Não"),
                              QString(), 0, -1)
        != 0)
        return false;
    const auto falha = [this](const QString &texto, QWidget *foco) {
        informar(texto);
        foco->setFocus();
        return false;
    };
    // A name of blanks alone is no name: it would go out empty.
    if (m_edtCadNome->text().simplified().isEmpty())
        return falha(tr("Informe o nome da Rota!"), m_edtCadNome);
    if (m_lineEditTolerancia->text().isEmpty())
        return falha(tr("Informe a Tolerância!"), m_lineEditTolerancia);
    // Leading zeros do not count: "0050" is compared with the limits as 50. Both limits are
    // themselves accepted.
    const int tolerancia = m_lineEditTolerancia->text().toInt();
    if (tolerancia < TOLERANCIA_MINIMA || tolerancia > TOLERANCIA_MAXIMA)
        return falha(tr("Valores permitidos para Tolerância entre %1(mts) e %2(mts)!")
                         .arg(TOLERANCIA_MINIMA)
                         .arg(TOLERANCIA_MAXIMA),
                     m_lineEditTolerancia);
    uint8_t reacao = 0;
    TratarReacao(reacao);
    if (reacao == 0)
        return falha(tr("Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de "
                        "Violação !"),
                     m_checkBoxBloqueio);
    return true;
}

// Compares with the names in the model, capitals included. Rows hidden by the filter are still in
// the model and count as well; rows of a load in progress count once they are opened.
bool frmCadRotaEmbarcada::ValidaNomeRota()
{
    const QString nome = m_edtCadNome->text();
    for (int linha = 0; linha < m_modelo->rowCount(); ++linha)
        if (texto(linha, ColRota) == nome) {
            QMessageBox::warning(this, tr("Atenção"), tr("Nome %1 já utilizado!").arg(nome));
            return false;
        }
    return true;
}

void frmCadRotaEmbarcada::on_btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!ConsisteObjetos())
        return;
    m_btnExcluir->setText(EXCLUIR);
    // Taken now, because AtualizaBD reloads the list and that empties the name field.
    const QString nome = m_edtCadNome->text().simplified();
    const bool novo = m_adicionando;
    if (!AtualizaBD(false))
        return;
    if (novo) {
        // Asked once the server has taken the route and the list shows it.
        m_inclusaoPendente = nome;
        m_inclusaoAceita = false;
    }
}

void frmCadRotaEmbarcada::perguntarTrajeto()
{
    const QString nome = m_inclusaoPendente;
    // The name is taken and cleared before the question opens. The question runs its own event
    // loop, and a list that finishes meanwhile must not find the name still pending and ask again.
    m_inclusaoPendente.clear();
    m_inclusaoAceita = false;
    if (nome.isEmpty())
        return;
    if (QMessageBox::question(this, windowTitle(),
                              tr("Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?"),
                              tr("&Sim"), tr("&Não"), QString(), 0, -1)
        != 0)
        return;
    // The new route has no id on this side yet, so it is found by name, ignoring case. Current
    // index and selection are both set because umaLinhaSelecionada, reached through
    // on_btnAbrirMapa_clicked, demands both.
    for (int linha = 0; linha < m_modelo->rowCount(); ++linha) {
        if (texto(linha, ColRota).compare(nome, Qt::CaseInsensitive) != 0)
            continue;
        m_grade->setCurrentIndex(m_modelo->index(linha, ColRota));
        m_grade->selectRow(linha);
        mostrarLinha(linha);
        break;
    }
    on_btnAbrirMapa_clicked();
}

// Sends one route to the server and reloads the list. An addition goes out with id 0, availability
// 0 and the form's values; otherwise the current row is written back, with availability 1 if
// AssociaMapa is true. False means nothing was sent: the name is taken or there is no current row.
bool frmCadRotaEmbarcada::AtualizaBD(bool AssociaMapa)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    uint32_t idRota = 0;
    uint8_t disponivel = 0;
    QString nome;
    uint32_t tolerancia = 0;
    uint8_t reacao = 0;
    if (m_adicionando) {
        if (!ValidaNomeRota())
            return false;
        nome = m_edtCadNome->text().simplified();
        tolerancia = m_lineEditTolerancia->text().toUInt();
        TratarReacao(reacao);
    } else {
        // A stored route is written back with its own values: the fields may have been
        // emptied by the filter since the row was clicked.
        const int linha = linhaAtual();
        if (linha < 0)
            return false;
        idRota = numero(linha, ColId);
        disponivel = AssociaMapa ? 1 : static_cast<uint8_t>(numero(linha, ColDisponivel));
        nome = texto(linha, ColRota);
        tolerancia = numero(linha, ColTolerancia);
        reacao = static_cast<uint8_t>(numero(linha, ColReacao));
    }
    // The signal carries a bare pointer into this local array, which dies when the method returns.
    // A receiver has to use or copy the name during the emit; a queued connection would read freed
    // memory.
    QByteArray rtenome = nomeParaEnvio(nome);
    emit setRotasEmbarcadas(this, idRota, rtenome.data(), tolerancia, reacao, disponivel);
    exibirRotasEmbarcadas();
    desabilitaObjetos();
    return true;
}

// --- drawing and sending

void frmCadRotaEmbarcada::CarregaDadosMapa(DadosMapa &DadosMP) const
{
    const int linha = linhaAtual();
    DadosMP = DadosMapa();
    DadosMP.idRota = numero(linha, ColId);
    const QByteArray nome = nomeParaEnvio(texto(linha, ColRota));
    // Copies the bytes without a closing zero. DadosMapa's name field must have room for
    // MAX_BYTES_NOME, the most that nomeParaEnvio returns.
    std::memcpy(DadosMP.rtenome, nome.constData(), size_t(nome.size()));
    DadosMP.rtetolerancia = numero(linha, ColTolerancia);
    DadosMP.rtedisponivel = static_cast<uint8_t>(numero(linha, ColDisponivel));
    DadosMP.clioid = numero(linha, ColClioid);
    DadosMP.geroid = numero(linha, ColGeroid);
}

void frmCadRotaEmbarcada::ChamadaMapa()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    DadosMapa dados;
    CarregaDadosMapa(dados);
    const int ambiente = ambienteDoServidor(m_conf->getServidor());
    bool associado = false;
    {
        frmCadRotaEmbarcadaMapa mapa(this, dados, ambiente);
        // Without a token there is no page to draw on: the dialog has closed itself.
        if (mapa.iniciado())
            mapa.exec();
        associado = mapa.RetAssociaMapa();
    }
    // The current row is checked again: the list may have been reloaded while the map was open,
    // and AtualizaBD writes whichever row is current.
    if (associado && linhaAtual() >= 0)
        AtualizaBD(true);
}

void frmCadRotaEmbarcada::on_btnAbrirMapa_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!umaLinhaSelecionada())
        return;
    ChamadaMapa();
}

void frmCadRotaEmbarcada::on_btnEmbarcar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!umaLinhaSelecionada())
        return;
    // The route's own values, whatever the filter has done to the fields since the click.
    const int linha = linhaAtual();
    const uint32_t reacao = numero(linha, ColReacao);
    frmEmbarqueRota envio(this, m_conf, numero(linha, ColId), texto(linha, ColRota),
                          texto(linha, ColTolerancia), reacao & REACAO_BLOQUEIO,
                          reacao & REACAO_SIRENE, reacao & REACAO_BUZZER, reacao & REACAO_ALERTA);
    // The dialog's requests pass on through this window, and the server's answer reaches it by
    // embarqueOK while exec() runs. The connections end with the dialog, a local object.
    connect(&envio, &frmEmbarqueRota::embarcar, this, &frmCadRotaEmbarcada::embarcarRota);
    connect(&envio, &frmEmbarqueRota::desembarcar, this, &frmCadRotaEmbarcada::desembarcarRota);
    connect(this, &frmCadRotaEmbarcada::embarqueOK, &envio, &frmEmbarqueRota::retornoEmbarque);
    envio.exec();
    // Reloaded however the dialog was closed, so the grid shows the routes as the server holds
    // them.
    exibirRotasEmbarcadas();
    desabilitaObjetos();
}

void frmCadRotaEmbarcada::on_btnFechar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_btnExcluir->setText(tr("Excluir"));
}

#include "moc_frmcadrotaembarcada.cpp"
