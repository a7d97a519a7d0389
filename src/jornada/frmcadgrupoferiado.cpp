#include "jornada/frmcadgrupoferiado.h"

#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/ordemlocal.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "jornada/frmcadferiados.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"
#include "widgets/perguntasimnao.h"
#include "widgets/tamanhotabela.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>

#include <memory>

namespace {

// The operation travels with the ticket: the confirmation tells by it what was done.
enum Acao { Inserir = 1, Atualizar = 2, Excluir = 3 };

// Tables read from the store at a time: 50,000 read at once held the loop 77-98 ms.
constexpr int PARTE = 4096;

} // namespace

frmCadGrupoFeriado::frmCadGrupoFeriado(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
    , m_turnos(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    setWindowTitle(tr("Tabelas de Feriados"));
}

void frmCadGrupoFeriado::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    emit getGruposFeriados(this);
    emit getFeriados(this);
    QDialog::show();
}

// Any holiday list refills the tables, whoever asked for it: the names are in the store by
// then, the tables having been asked for first on the same connection.
void frmCadGrupoFeriado::getFeriadosOK(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    carregarGrupos();
}

// In the grid's order of the names, sorted before the grid sees a row (its sort collated both
// names of every pair it compared: 295 ms in one turn at 50,000 tables), and laid in over
// several turns of the event loop.
void frmCadGrupoFeriado::carregarGrupos()
{
    m_turnos->cancelar();
    grupos.clear();
    // The rows before go over later turns: freed with the table's clear, 50,000 tables answered
    // again held the loop 91-110 ms, now 73-84 ms.
    linhaLista::esvaziar(twGrupos, *m_turnos);
    // "Editar" and "Excluir" act on the current table: none is, whenever the window takes the
    // focus, until the operator picks one.
    linhaLista::semAtual(twGrupos);
    twGrupos->setHorizontalHeaderLabels({tr("Tabela de Feriados")});
    struct Tabelas
    {
        QVector<int> ids;
        QVector<QString> nomes;
        ListaOrdemLocal ordem;
        QVector<int> linhas;
    };
    auto t = std::make_shared<Tabelas>();
    const auto quantidade = [t] { return t->ids.size(); };
    m_turnos->iniciar(
        {CargaEmTurnos::emPartes<stEntradaLista>(
             PARTE,
             [this, depoisDe = qint64(0)]() mutable {
                 return conf->getEntradasGruposFeriado(depoisDe, PARTE);
             },
             [this](const stEntradaLista &e) { grupos.insert(int(e.id), e.nome); }),
         // By id, as the map keeps them: the tables of one name keep that order.
         CargaEmTurnos::deUmaVez([this, t] {
             t->ids = grupos.keys().toVector();
             t->nomes = grupos.values().toVector();
             t->ordem.reservar(t->ids.size());
         }),
         CargaEmTurnos::porItens(quantidade, [t](int i) { t->ordem.adicionar(t->nomes.at(i)); }),
         CargaEmTurnos::deUmaVez([t] { t->linhas = t->ordem.indicesOrdenados(); }),
         CargaEmTurnos::porItens(quantidade,
                                 [this, t](int i) {
                                     CargaEmTurnos::crescerPorBlocos(*twGrupos, i,
                                                                     t->linhas.size());
                                     const int indice = t->linhas.at(i);
                                     auto *item = new QTableWidgetItem(t->nomes.at(indice));
                                     item->setData(Qt::UserRole, t->ids.at(indice));
                                     twGrupos->setItem(i, 0, item);
                                 }),
         // The form gives no size: the window takes its table's, names whole.
         CargaEmTurnos::deUmaVez([this] {
             tamanhoTabela::alargarColunas(twGrupos);
             tamanhoTabela::ajustarJanela(this, {twGrupos});
         })});
}

void frmCadGrupoFeriado::abrirTabela(bool editar)
{
    const QTableWidgetItem *atual = twGrupos->currentItem();
    if (editar && !atual)
        return;
    const int id = editar ? atual->data(Qt::UserRole).toInt() : 0;
    const QString nome = editar ? grupos.value(id) : QString();
    frmCadFeriados editor(this, conf, id, nome);
    connect(this, &frmCadGrupoFeriado::closeChild, &editor, &QDialog::done);
    if (editor.exec() == QDialog::Accepted)
        emit insereAtualizaGrupoFeriado(this, editar ? Atualizar : Inserir, id, editor.nome,
                                        &editor.feriados);
    disconnect(this, &frmCadGrupoFeriado::closeChild, &editor, &QDialog::done);
}

void frmCadGrupoFeriado::on_btnAdicionar_clicked()
{
    abrirTabela(false);
}

void frmCadGrupoFeriado::on_btnEditar_clicked()
{
    abrirTabela(true);
}

void frmCadGrupoFeriado::on_twGrupos_doubleClicked(QModelIndex)
{
    abrirTabela(true);
}

void frmCadGrupoFeriado::on_btnExcluir_clicked()
{
    const QTableWidgetItem *atual = twGrupos->currentItem();
    if (!atual)
        return;
    const int id = atual->data(Qt::UserRole).toInt();
    if (!perguntarSimNao(this, tr("Excluir"),
                         tr("Deseja excluir a Tabela de Feriados \"%1\"?")
                             .arg(trechoLegivel::de(atual->text()))))
        return;
    emit insereAtualizaGrupoFeriado(this, Excluir, id, QString(), nullptr);
}

void frmCadGrupoFeriado::insereAtualizaGrupoFeriadoOK(uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != this || pedido.nrComando != Comando::InsereAtualizaGrupoFeriado)
        return;
    const QString feito = pedido.parametros.toInt() == Excluir ? tr("Excluí\u00AD"
                                                                    "da")
                                                               : tr("Salva");
    QMessageBox::information(
        this, tr("OK"), tr("Tabela de Feriados \"%1\" com Sucesso!").arg(feito), QMessageBox::Ok);
    emit getGruposFeriados(this);
    emit getFeriados(this);
}

void frmCadGrupoFeriado::on_btnFechar_clicked()
{
    reject();
}

void frmCadGrupoFeriado::closeEvent(QCloseEvent *evento)
{
    emit closeChild(0);
    QDialog::closeEvent(evento);
}

#include "moc_frmcadgrupoferiado.cpp"
