#include "jornada/frmlistaausencia.h"

#include "comum/sdebug.h"
#include "jornada/frmcadausencia.h"
#include "jornada/tabelaponto.h"
#include "sessao/cliconf.h"
#include "widgets/tamanhotabela.h"
#include "widgets/textosimples.h"

#include <QLocale>
#include <QMessageBox>

frmListaAusencia::frmListaAusencia(QWidget *parent, int32_t idMotorista, const QDate &inicio,
                                   const QDate &fim, const QString &nomeMotorista, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
    , idMotorista(idMotorista)
    , inicio(inicio)
    , fim(fim)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);

    // The session's language, which start-up makes the default; the machine's may be another.
    const QLocale idioma;
    lbTitulo->setTextFormat(Qt::PlainText);
    lbTitulo->setText(tr("%1 de %2 até %3", "driver, start, end")
                          .arg(textoSimples(nomeMotorista),
                               idioma.toString(inicio, QLocale::ShortFormat),
                               idioma.toString(fim, QLocale::ShortFormat)));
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
    // The reasons are the server's texts: the form's 150 pixels cut the longer ones.
    tamanhoTabela::acomodarAoVisivel(this, {lstAusencia});
}

void frmListaAusencia::on_btnAdicionar_clicked()
{
    frmCadAusencia editor(this, conf, 0, QString(), frmCadAusencia::Adicionar, idMotorista, inicio,
                          fim);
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
    editarSelecionada(frmCadAusencia::Alterar, tr("Editar Ausência"));
}

void frmListaAusencia::on_btnExcluir_clicked()
{
    editarSelecionada(frmCadAusencia::Excluir, tr("Excluir Ausencia"));
}

void frmListaAusencia::on_btnFechar_clicked()
{
    reject();
}

void frmListaAusencia::on_lstAusencia_itemClicked(QTableWidgetItem *) {}

#include "moc_frmlistaausencia.cpp"
