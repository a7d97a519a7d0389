#include "jornada/frmrotinasagendadas.h"

#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/ordemlocal.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "dados/dadoscliente.h"
#include "jornada/frmeditarrotinatd.h"
#include "sessao/cliconf.h"
#include "widgets/itemdica.h"
#include "widgets/janelaguardada.h"
#include "widgets/linhalista.h"
#include "widgets/perguntasimnao.h"
#include "widgets/tamanhotabela.h"

#include <QCloseEvent>
#include <QHash>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

enum Coluna { ColCliente = 0, ColGrupo, ColPeriodo, ColNome, QUANTIDADE_COLUNAS };
enum Operacao { Inserir = 1, Atualizar = 2, Excluir = 3 };

QString diaComDoisDigitos(int dia)
{
    return QStringLiteral("%1").arg(dia, 2, 10, QLatin1Char('0'));
}

} // namespace

frmRotinasAgendadas::frmRotinasAgendadas(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
    , m_turnos(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    connect(m_turnos, &CargaEmTurnos::concluida, this, [this] { m_carga.reset(); });
    montarTabela();
}

void frmRotinasAgendadas::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The two reloads keep the editor's groups and holiday tables current.
    emit getGrupoMotoristas(this);
    emit getGruposFeriados(this);
    emit getRotinasAgendadasTD(this);
    QDialog::show();
}

// This window is the only one that asks for the routines: every list answer is its own.
void frmRotinasAgendadas::getRotinasAgendadasTDok(uint16_t, const QList<stRotinaAgendada> &lista)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    rotinas = lista;
    montarTabela();
}

// One row as the grid shows it, and beside its texts their numbers in the orders it is sorted
// by.
struct frmRotinasAgendadas::Linha
{
    QString cliente;
    QString grupo;
    QString periodo;
    int clienteChave = 0;
    int grupoChave = 0;
    int periodoChave = 0;
    int nomeChave = 0;
};

// A row's place in each order, and its routine's index.
struct frmRotinasAgendadas::Chave
{
    int grupo, cliente, periodo, nome, indice;
};

struct frmRotinasAgendadas::Carga
{
    QVector<Linha> linhas;
    // The store is asked once per client and group, not per routine.
    QHash<int32_t, QString> clientes;
    QHash<int32_t, QString> grupos;
    OrdemColunas ordem{QUANTIDADE_COLUNAS};
    std::vector<Chave> chaves;
};

frmRotinasAgendadas::~frmRotinasAgendadas() = default;

void frmRotinasAgendadas::montarTabela()
{
    m_turnos->cancelar();
    // The rows before go over later turns: freed with the table's clear, 50,000 routines
    // answered again held the loop 75-93 ms, now 54-68 ms.
    linhaLista::esvaziar(twRotinas, *m_turnos);
    // "Editar" and "Excluir" act on the current routine: none is, whenever the window takes the
    // focus, until the operator picks one.
    linhaLista::semAtual(twRotinas);
    twRotinas->setHorizontalHeaderLabels({tr("Cliente"), tr("Grupo de Motoristas"),
                                          tr("Perí\u00AD"
                                             "odo"),
                                          tr("Nome Agendamento")});
    twRotinas->setColumnHidden(ColCliente, !conf->isLoginGerenciadora());
    // The order the grid's four stable sorts gave (by name, period, client, then group), in
    // one sort made before the grid sees a row (its sorts collated both texts of every pair
    // they compared: 2.6 s at 50,000 routines), and the rows laid in over several turns.
    m_carga = std::make_unique<Carga>();
    Carga *c = m_carga.get();
    const int quantidade = rotinas.size();
    c->linhas.reserve(quantidade);
    m_turnos->iniciar(
        {CargaEmTurnos::porItens(quantidade,
                                 [this, c](int i) { c->linhas.append(montarLinha(i)); }),
         CargaEmTurnos::deUmaVez([c] {
             c->ordem.fixar();
             c->chaves.reserve(size_t(c->linhas.size()));
         }),
         CargaEmTurnos::porItens(quantidade, [this, c](int i) { c->chaves.push_back(chave(i)); }),
         CargaEmTurnos::deUmaVez([c] {
             std::stable_sort(c->chaves.begin(), c->chaves.end(),
                              [](const Chave &x, const Chave &y) {
                                  return std::tie(x.grupo, x.cliente, x.periodo, x.nome)
                                         < std::tie(y.grupo, y.cliente, y.periodo, y.nome);
                              });
         }),
         CargaEmTurnos::porItens(quantidade,
                                 [this, c](int i) {
                                     // The grid grows a block at a time, not by all its rows in one
                                     // turn.
                                     CargaEmTurnos::crescerPorBlocos(*twRotinas, i,
                                                                     c->linhas.size());
                                     preencherLinha(i, c->chaves[size_t(i)].indice);
                                 }),
         // Each column as wide as its title and names, the last stretched over the rest: shared
         // alike, a Spanish title and an English group's name read cut beside blank columns. The
         // form gives no size: the window takes its table's.
         CargaEmTurnos::deUmaVez([this] {
             tamanhoTabela::ajustarColunas(twRotinas);
             tamanhoTabela::ajustarJanela(this, {twRotinas});
         })});
}

frmRotinasAgendadas::Linha frmRotinasAgendadas::montarLinha(int indice)
{
    Carga &c = *m_carga;
    const stRotinaAgendada &r = rotinas.at(indice);
    Linha l;
    auto cliente = c.clientes.constFind(r.cliente);
    if (cliente == c.clientes.constEnd())
        cliente = c.clientes.insert(r.cliente, conf->getCliente(uint32_t(r.cliente)).getNome());
    l.cliente = cliente.value();
    if (r.grupoMotorista <= 0) {
        l.grupo = tr("Todos os Motoristas");
    } else {
        auto grupo = c.grupos.constFind(r.grupoMotorista);
        if (grupo == c.grupos.constEnd())
            grupo = c.grupos.insert(r.grupoMotorista,
                                    conf->getNomeGrupoMotorista(r.grupoMotorista, 0));
        l.grupo = grupo.value();
    }
    l.periodo = tr("De %1 até %2").arg(diaComDoisDigitos(r.diaInicio), diaComDoisDigitos(r.diaFim));
    l.clienteChave = c.ordem.adicionar(ColCliente, l.cliente);
    l.grupoChave = c.ordem.adicionar(ColGrupo, l.grupo);
    l.periodoChave = c.ordem.adicionar(ColPeriodo, l.periodo);
    l.nomeChave = c.ordem.adicionar(ColNome, r.nome);
    return l;
}

frmRotinasAgendadas::Chave frmRotinasAgendadas::chave(int indice) const
{
    const Carga &c = *m_carga;
    const Linha &l = c.linhas.at(indice);
    return {c.ordem.lugar(ColGrupo, l.grupoChave), c.ordem.lugar(ColCliente, l.clienteChave),
            c.ordem.lugar(ColPeriodo, l.periodoChave), c.ordem.lugar(ColNome, l.nomeChave), indice};
}

void frmRotinasAgendadas::preencherLinha(int linha, int indice)
{
    const Linha &l = m_carga->linhas.at(indice);
    const stRotinaAgendada &r = rotinas.at(indice);
    auto *itemCliente = new QTableWidgetItem(l.cliente);
    itemCliente->setData(Qt::UserRole, l.cliente);
    twRotinas->setItem(linha, ColCliente, itemCliente);
    auto *itemGrupo = new ItemDica(l.grupo);
    itemGrupo->setData(Qt::UserRole, r.grupoMotorista);
    twRotinas->setItem(linha, ColGrupo, itemGrupo);
    twRotinas->setItem(linha, ColPeriodo, new QTableWidgetItem(l.periodo));
    auto *itemNome = new ItemDica(r.nome);
    itemNome->setData(Qt::UserRole, indice);
    twRotinas->setItem(linha, ColNome, itemNome);
}

bool frmRotinasAgendadas::rotinaAtual(stRotinaAgendada *copia) const
{
    const QTableWidgetItem *nome = twRotinas->item(twRotinas->currentRow(), ColNome);
    if (!nome)
        return false;
    const int indice = nome->data(Qt::UserRole).toInt();
    if (indice < 0 || indice >= rotinas.size())
        return false;
    *copia = rotinas.at(indice);
    return true;
}

// Runs the editor on the record; true when it was saved. A false answer may also mean that
// this window went away while the editor ran: the caller then touches nothing of it.
bool frmRotinasAgendadas::editar(stRotinaAgendada *rotina)
{
    const JanelaGuardada<frmEditarRotinaTD> editor(
        new frmEditarRotinaTD(this, conf, rotina, &rotinas));
    connect(this, &frmRotinasAgendadas::killChild, editor.get(), &QDialog::done);
    const int resultado = editor->exec();
    return editor && resultado != 0;
}

void frmRotinasAgendadas::on_btnAdicionar_clicked()
{
    stRotinaAgendada nova;
    if (editar(&nova))
        emit inserirAtualizaRotinaAgendada(this, Inserir, &nova);
}

void frmRotinasAgendadas::on_btnEditar_clicked()
{
    stRotinaAgendada copia;
    if (rotinaAtual(&copia) && editar(&copia))
        emit inserirAtualizaRotinaAgendada(this, Atualizar, &copia);
}

void frmRotinasAgendadas::on_twRotinas_itemDoubleClicked(QTableWidgetItem *)
{
    on_btnEditar_clicked();
}

void frmRotinasAgendadas::on_btnExcluir_clicked()
{
    stRotinaAgendada copia;
    if (!rotinaAtual(&copia))
        return;
    if (!perguntarSimNao(
            this, tr("Remover"),
            tr("Deseja excluir o Agendamento: %1?").arg(trechoLegivel::de(copia.nome))))
        return;
    // The whole record travels, as for an update.
    emit inserirAtualizaRotinaAgendada(this, Excluir, &copia);
}

void frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando pedido = conf->getComando(ticket);
    if (pedido.solicitante != this || pedido.nrComando != Comando::InserirAtualizaRotinaAgendada)
        return;
    QString feito;
    switch (pedido.parametros.toInt()) {
    case Inserir:
        feito = tr("Adicionado");
        break;
    case Atualizar:
        feito = tr("Atualizado");
        break;
    default:
        feito = tr("Excluí\u00AD"
                   "do");
        break;
    }
    QMessageBox::information(this, tr("OK"), tr("Agendamento %1 com Sucesso!").arg(feito),
                             QMessageBox::Ok);
    emit getRotinasAgendadasTD(this);
}

void frmRotinasAgendadas::on_btnFechar_clicked()
{
    reject();
}

void frmRotinasAgendadas::closeEvent(QCloseEvent *evento)
{
    emit killChild(0);
    QDialog::closeEvent(evento);
}

#include "moc_frmrotinasagendadas.cpp"
