#include "jornada/frmlistaausencia.h"

#include "comum/sdebug.h"
#include "jornada/botaojornada.h"
#include "jornada/frmcadausencia.h"
#include "jornada/tabelaponto.h"
#include "sessao/cliconf.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

enum Modo { Adicionar = 1, Alterar = 2, Excluir = 3 };

} // namespace

frmListaAusencia::frmListaAusencia(QWidget *parent, int32_t idMotorista, const QDate &inicio,
                                   const QDate &fim, const QString &nomeMotorista, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
    , idMotorista(idMotorista)
    , inicio(inicio)
    , fim(fim)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmListaAusencia"));
    resize(662, 343);
    setWindowTitle(tr("Justificativas de Ausência"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/justif_ausencia.gif")));
    auto *principal = new QHBoxLayout(this);
    auto *painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("widget"));
    auto *coluna = new QVBoxLayout(painel);
    QLabel *titulo = tituloPonto(painel, "lbTitulo");
    lstAusencia = tabelaPonto(painel, "lstAusencia",
                              {tr("Ausência"), tr("Data Inicial"), tr("Data Final")});
    lstAusencia->setSelectionMode(QAbstractItemView::ExtendedSelection);
    coluna->addWidget(titulo);
    coluna->addWidget(lstAusencia);
    principal->addWidget(painel, 1);
    auto *botoes = new QWidget(this);
    botoes->setObjectName(QStringLiteral("widget_2"));
    auto *colunaBotoes = new QVBoxLayout(botoes);
    QPushButton *adicionar
        = botaoJornada(botoes, "btnAdicionar", tr("Adicionar"), ":/main/imagens/adicionar.png");
    QPushButton *editar
        = botaoJornada(botoes, "btnEditar", tr("Editar"), ":/main/imagens/editar.png");
    QPushButton *excluir
        = botaoJornada(botoes, "btnExcluir", tr("Excluir"), ":/main/imagens/excluir.png");
    QPushButton *fechar
        = botaoJornada(botoes, "btnFechar", tr("Fechar"), ":/main/imagens/fechar.png");
    for (QPushButton *b : {adicionar, editar, excluir, fechar})
        colunaBotoes->addWidget(b);
    colunaBotoes->addStretch();
    principal->addWidget(botoes);
    setTabOrder(adicionar, editar);
    setTabOrder(editar, excluir);
    setTabOrder(excluir, fechar);
    setTabOrder(fechar, lstAusencia);
    QMetaObject::connectSlotsByName(this);

    const QString formato = QLocale::system().dateFormat(QLocale::ShortFormat);
    titulo->setText(nomeMotorista + tr(" de ") + inicio.toString(formato) + tr(" até ")
                    + fim.toString(formato));
    connect(conf, &cliConf::getAusenciaOk, this, &frmListaAusencia::getAusenciaOk);
    connect(this, &frmListaAusencia::getAusencias, conf, &cliConf::getAusencias);
    buscarAusencias();
}

void frmListaAusencia::buscarAusencias()
{
    emit getAusencias(this, idMotorista, inicio, fim);
}

// Only this list's own requests fill it: the time-clock maintenance asks the same command for
// another driver or period.
void frmListaAusencia::getAusenciaOk(uint16_t ticket, const QList<stAusencia> &lista)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (conf->getComando(ticket).solicitante != this)
        return;
    preencherAusencias(lstAusencia, lista, &mapaAusencias, true);
}

void frmListaAusencia::on_btnAdicionar_clicked()
{
    frmCadAusencia editor(this, conf, 0, QString(), Adicionar, idMotorista, inicio, fim);
    editor.exec();
    buscarAusencias();
}

// The row chosen is the topmost selected one, read by its first column: the order of the
// selected cells says nothing.
void frmListaAusencia::editarSelecionada(int16_t modo, const QString &titulo)
{
    int linha = -1;
    for (const QModelIndex &i : lstAusencia->selectionModel()->selectedRows(0))
        if (linha < 0 || i.row() < linha)
            linha = i.row();
    const QTableWidgetItem *item = linha < 0 ? nullptr : lstAusencia->item(linha, 0);
    if (!item || !mapaAusencias.contains(item->data(Qt::UserRole).toInt())) {
        QMessageBox::information(this, titulo, tr("Favor selecione uma ausência"), QMessageBox::Ok);
        return;
    }
    const stAusencia a = mapaAusencias.value(item->data(Qt::UserRole).toInt());
    frmCadAusencia editor(this, conf, a.id, a.justificativa, modo, idMotorista, a.dataInicial,
                          a.dataFinal);
    editor.exec();
    buscarAusencias();
}

void frmListaAusencia::on_btnEditar_clicked()
{
    editarSelecionada(Alterar, tr("Editar Ausência"));
}

void frmListaAusencia::on_btnExcluir_clicked()
{
    editarSelecionada(Excluir, tr("Excluir Ausencia"));
}

void frmListaAusencia::on_btnFechar_clicked()
{
    reject();
}

void frmListaAusencia::on_lstAusencia_itemClicked(QTableWidgetItem *) {}

#include "moc_frmlistaausencia.cpp"
