#include "jornada/frmrotinasagendadas.h"

#include "comum/comando.h"
#include "comum/sdebug.h"
#include "dados/dadoscliente.h"
#include "jornada/frmeditarrotinatd.h"
#include "sessao/cliconf.h"
#include "widgets/dicatextosimples.h"
#include "widgets/janelaguardada.h"
#include "widgets/perguntasimnao.h"
#include "widgets/tamanhotabela.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>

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
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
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

void frmRotinasAgendadas::montarTabela()
{
    twRotinas->clear();
    twRotinas->setHorizontalHeaderLabels({tr("Cliente"), tr("Grupo de Motoristas"),
                                          tr("Perí\u00AD"
                                             "odo"),
                                          tr("Nome Agendamento")});
    twRotinas->setRowCount(rotinas.size());
    for (int i = 0; i < rotinas.size(); ++i) {
        const stRotinaAgendada &r = rotinas.at(i);
        const QString cliente = conf->getCliente(uint32_t(r.cliente)).getNome();
        auto *itemCliente = new QTableWidgetItem(cliente);
        itemCliente->setData(Qt::UserRole, cliente);
        twRotinas->setItem(i, ColCliente, itemCliente);
        const QString grupo = r.grupoMotorista > 0
                                  ? conf->getNomeGrupoMotorista(r.grupoMotorista, 0)
                                  : tr("Todos os Motoristas");
        auto *itemGrupo = new QTableWidgetItem(grupo);
        itemGrupo->setData(Qt::UserRole, r.grupoMotorista);
        itemGrupo->setToolTip(dicaTextoSimples(grupo));
        twRotinas->setItem(i, ColGrupo, itemGrupo);
        twRotinas->setItem(i, ColPeriodo,
                           new QTableWidgetItem(tr("De %1 até %2")
                                                    .arg(diaComDoisDigitos(r.diaInicio),
                                                         diaComDoisDigitos(r.diaFim))));
        auto *itemNome = new QTableWidgetItem(r.nome);
        itemNome->setData(Qt::UserRole, i);
        itemNome->setToolTip(dicaTextoSimples(r.nome));
        twRotinas->setItem(i, ColNome, itemNome);
    }
    for (int coluna : {ColNome, ColPeriodo, ColCliente, ColGrupo})
        twRotinas->sortItems(coluna, Qt::AscendingOrder);
    twRotinas->setColumnHidden(ColCliente, !conf->isLoginGerenciadora());
    // Each column as wide as its title and names, the last stretched over the rest: shared
    // alike, a Spanish title and an English group's name read cut beside blank columns. The
    // form gives no size: the window takes its table's.
    tamanhoTabela::ajustarColunas(twRotinas);
    tamanhoTabela::ajustarJanela(this, {twRotinas});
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
    if (!perguntarSimNao(this, tr("Remover"),
                         tr("Deseja excluir o Agendamento: ") + copia.nome + QLatin1Char('?')))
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
