#include "motoristas/frmembarquemotorista.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "widgets/caixaveiculos.h"
#include "widgets/linhalista.h"
#include "widgets/perguntasimnao.h"
#include "widgets/tamanhotabela.h"

#include <QMessageBox>

#include <algorithm>

namespace {

// The models offered: 1 and 8, where the several-vehicle window offers more.
constexpr uint8_t MODELOS_EMBARQUE[] = {1, 8};
// The size of both the width array and the field array below, so a new column needs an entry in
// each, and a header text too.
constexpr int COLUNAS = 6;

} // namespace

frmEmbarqueMotorista::frmEmbarqueMotorista(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The login type stays out of sight and takes no part in the search, though its box is still
    // filled and reset with the others.
    lblTipoLogin->hide();
    cbTipoLogin->hide();
    montarTabela();
    limpar();
}

void frmEmbarqueMotorista::montarTabela()
{
    tbwMotoristas->setColumnCount(COLUNAS);
    const int larguras[COLUNAS] = {100, 110, 150, 150, 120, 180};
    for (int c = 0; c < COLUNAS; ++c)
        tbwMotoristas->setColumnWidth(c, larguras[c]);
    // Column 0 holds the driver's id, hidden from the operator but read back by on_btnAdicionar.
    tbwMotoristas->setColumnHidden(0, true);
}

void frmEmbarqueMotorista::limpar()
{
    edtNome->clear();
    edtFilial->clear();
    frmEmbarqueMultiplosMotoristas::preencherTempoECarteira(cbTempoContratacao, cbCarteira);
    // Until the server's list arrives each type keeps its stored word as its key.
    cbTipoMotorista->clear();
    // The prompt takes index 0 and carries no data; the search treats only a higher index as a
    // chosen type.
    cbTipoMotorista->addItem(tr("Selecione..."));
    cbTipoMotorista->addItem(tr("Agregado"), QStringLiteral("Agregado"));
    cbTipoMotorista->addItem(tr("Terceiro"), QStringLiteral("Terceiro"));
    cbTipoMotorista->addItem(tr("Funcionário"), QStringLiteral("Funcionário"));
    todosMotoristas.clear();
    motoristasDisponiveis.clear();
    motoristasFiltrados.clear();
    lswMotoristas->clear();
    filtrado = false;
}

void frmEmbarqueMotorista::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    limpar();
    if (!(conf->getPermVisualizacao() & PermVisualizacao::JanCadEmbarqueMotorista)) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    emit getFiltrosMotorista(this);
    emit getMotoristas(this);
    // The base class's show: an unqualified call would run this method again without end. The
    // answers to the two requests find the window already open.
    QDialog::show();
}

// Taken whoever asked: the server's words for the driver types, shown and compared as they are.
void frmEmbarqueMotorista::getFiltrosMotoristaOk(uint16_t, QStringList tiposMotorista,
                                                 QStringList tiposLogin)
{
    cbTipoMotorista->clear();
    cbTipoMotorista->addItem(tr("Selecione..."));
    for (const QString &t : qAsConst(tiposMotorista))
        cbTipoMotorista->addItem(t, t);
    cbTipoLogin->clear();
    cbTipoLogin->addItems(tiposLogin);
}

void frmEmbarqueMotorista::getMotoristasOk(uint16_t ticket, QList<QStringList> motoristas)
{
    const stComando pedido = conf->getComando(ticket);
    // Only the answer to this window's own request is taken. One meant for another window would
    // replace the rows while the operator is picking.
    if (pedido.solicitante != this || pedido.nrComando != Comando::GetMotoristas)
        return;
    // The same rows twice: the first list stays whole so that on_btnLimparLista can go back to it,
    // while the second loses the drivers picked.
    todosMotoristas = motoristas;
    motoristasDisponiveis = motoristas;
    preencherTabelaMotoristas(todosMotoristas);
    CaixaVeiculos::preencher(cbVeiculos, tr("Selecione..."),
                             conf->getEntradasVeiculos(QVector<uint8_t>(
                                 std::begin(MODELOS_EMBARQUE), std::end(MODELOS_EMBARQUE))));
}

void frmEmbarqueMotorista::preencherTabelaMotoristas(const QList<QStringList> &linhas)
{
    // clear() removes the header texts along with the cells, which is why they are set again after
    // the rows.
    tbwMotoristas->clear();
    tbwMotoristas->setRowCount(linhas.size());
    // The row field behind each table column: the first five match, and the last column takes
    // field 6, so field 5 is not shown. A row too short for a field gives an empty cell.
    const int campos[COLUNAS] = {0, 1, 2, 3, 4, 6};
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < COLUNAS; ++c)
            tbwMotoristas->setItem(l, c, new QTableWidgetItem(linhas.at(l).value(campos[c])));
    tbwMotoristas->setHorizontalHeaderLabels({tr("Id"), tr("Nome"), tr("Tipo de carteira"),
                                              tr("Data de admissão"), tr("Tipo de motorista"),
                                              tr("Filial")});
    tamanhoTabela::alargarColunas(tbwMotoristas);
    tamanhoTabela::ajustarJanela(this, {tbwMotoristas});
}

QList<uint32_t> frmEmbarqueMotorista::idsParaEmbarcar() const
{
    QList<uint32_t> ids;
    for (int i = 0; i < lswMotoristas->count(); ++i)
        ids.append(lswMotoristas->item(i)->data(Qt::UserRole).toUInt());
    return ids;
}

// Ids are compared as text, the way the rows hold them: 42 matches a first field that reads
// exactly "42". The first match alone is removed, and false tells the caller that the list is
// unchanged.
bool frmEmbarqueMotorista::retirarPrimeiro(QList<QStringList> *linhas, uint32_t id)
{
    const QString texto = QString::number(id);
    for (int i = 0; i < linhas->size(); ++i)
        if (linhas->at(i).value(0) == texto) {
            linhas->removeAt(i);
            return true;
        }
    return false;
}

void frmEmbarqueMotorista::on_btnPesquisar_clicked()
{
    // From here on_btnAdicionar takes drivers from motoristasFiltrados, which this search is about
    // to fill and show.
    filtrado = true;
    frmEmbarqueMultiplosMotoristas::FiltroMotoristas f;
    f.nome = edtNome->text().simplified();
    f.filial = edtFilial->text().simplified();
    // At the prompt, or with an empty box (index -1), the field goes out empty, so that the
    // prompt's own words are not searched for. The driver type below follows the same rule.
    f.carteira
        = cbCarteira->currentIndex() > 0 ? cbCarteira->currentText().simplified() : QString();
    // Here the index itself is the value. An empty box gives -1, which qMax raises to 0, the first
    // entry.
    f.tempoContratacao = qMax(0, cbTempoContratacao->currentIndex());
    f.tipo = cbTipoMotorista->currentIndex() > 0
                 ? cbTipoMotorista->currentData().toString().simplified()
                 : QString();
    // Each search starts from the available drivers and not from the last result, so a looser
    // filter can bring rows back. The picked ones are taken out of this copy only;
    // motoristasDisponiveis still holds those picked during a search.
    QList<QStringList> base = motoristasDisponiveis;
    for (const uint32_t id : idsParaEmbarcar())
        retirarPrimeiro(&base, id);
    motoristasFiltrados
        = frmEmbarqueMultiplosMotoristas::filtrarMotoristas(base, f, hojeDaSessao(*conf));
    preencherTabelaMotoristas(motoristasFiltrados);
}

void frmEmbarqueMotorista::on_btnLimpar_clicked()
{
    if (filtrado) {
        // A driver picked during a search left motoristasFiltrados only, so motoristasDisponiveis
        // catches up here. With 1, 2 and 3 available and 2 picked from a result, it holds all
        // three until this loop leaves 1 and 3. Ids already gone are passed over, as
        // retirarPrimeiro just returns false.
        for (const uint32_t id : idsParaEmbarcar())
            retirarPrimeiro(&motoristasDisponiveis, id);
        filtrado = false;
    }
    preencherTabelaMotoristas(motoristasDisponiveis);
    edtNome->clear();
    edtFilial->clear();
    cbCarteira->setCurrentIndex(0);
    cbTempoContratacao->setCurrentIndex(0);
    cbTipoMotorista->setCurrentIndex(0);
    cbTipoLogin->setCurrentIndex(0);
}

void frmEmbarqueMotorista::on_btnLimparLista_clicked()
{
    // With the pick list emptied no driver is held back, so all those received are available
    // again.
    motoristasDisponiveis = todosMotoristas;
    lswMotoristas->clear();
    preencherTabelaMotoristas(motoristasDisponiveis);
}

void frmEmbarqueMotorista::on_btnAdicionar_clicked()
{
    const int linha = tbwMotoristas->currentRow();
    if (linha < 0) {
        QMessageBox::warning(this, windowTitle(), tr("Selecione um motorista para adicionar!"),
                             QMessageBox::Ok);
        return;
    }
    const uint32_t id = tbwMotoristas->item(linha, 0)->text().toUInt();
    QList<QStringList> *lista = filtrado ? &motoristasFiltrados : &motoristasDisponiveis;
    // Name and id are copied out before the table is filled again, which deletes its items.
    const QString nome = tbwMotoristas->item(linha, 1)->text();
    // A driver joins the pick list only after leaving the list it came from; with no match there,
    // nothing changes.
    if (!retirarPrimeiro(lista, id))
        return;
    linhaLista::acrescentar(lswMotoristas, nome, id);
    preencherTabelaMotoristas(*lista);
}

void frmEmbarqueMotorista::on_btnEmbarcar_clicked()
{
    if (lswMotoristas->count() == 0 || cbVeiculos->currentIndex() <= 0) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Selecione pelo menos um motorista e um veí\u00AD"
                                "culo para embarcar!"),
                             QMessageBox::Ok);
        return;
    }
    const uint32_t veioid = cbVeiculos->currentData().toUInt();
    if (perguntarSimNao(this, windowTitle(),
                        tr("Tem certeza que deseja embarcar o(s) motorista(s) no veí\u00AD"
                           "culo placa %1?")
                            .arg(trechoLegivel::de(cbVeiculos->currentText()))))
        emit associarMotoristasVeiculo(this, veioid, idsParaEmbarcar());
}

// Nothing is removed from vehicle 0: a vehicle must be chosen, and the operator asked.
void frmEmbarqueMotorista::on_btnDesembarcar_clicked()
{
    if (cbVeiculos->currentIndex() <= 0) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Selecione um veí\u00AD"
                                "culo para desembarcar!"),
                             QMessageBox::Ok);
        return;
    }
    // Only the vehicle's id goes out: the drivers on the pick list play no part in an unload and
    // stay there.
    if (perguntarSimNao(this, windowTitle(),
                        tr("Tem certeza que deseja desembarcar os motoristas do veí\u00AD"
                           "culo placa %1?")
                            .arg(trechoLegivel::de(cbVeiculos->currentText()))))
        emit desassociarMotoristasVeiculo(this, cbVeiculos->currentData().toUInt());
}

#include "moc_frmembarquemotorista.cpp"
