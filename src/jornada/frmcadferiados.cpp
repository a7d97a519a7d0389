#include "jornada/frmcadferiados.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/tamanhotabela.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

constexpr int TAMANHO_DESCRICAO = 50;
const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");

enum Coluna { ColData = 0, ColDescricao };

} // namespace

frmCadFeriados::frmCadFeriados(QWidget *parent, cliConf *conf, int idGrupo, QString nome)
    : QDialog(parent)
    , conf(conf)
    , idGrupo(idGrupo)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    setWindowTitle(
        tr("Tabela de Feriados - %1").arg(nome.isEmpty() ? tr("Nova Tabela de Feriados") : nome));
    leNomeGrupo->setText(nome);
    // The stored holidays are taken as they are: only the operator's edits are checked.
    const QSignalBlocker carregando(twFeriados);
    carregarFeriados();
}

void frmCadFeriados::carregarFeriados()
{
    feriados = conf->getFeriadosByGrupo(idGrupo);
    twFeriados->setRowCount(feriados.size());
    for (int i = 0; i < feriados.size(); ++i) {
        const stFeriado &f = feriados.at(i);
        auto *data
            = new QTableWidgetItem(f.data.isValid() ? f.data.toString(FORMATO_DATA) : QString());
        data->setData(Qt::UserRole, f.id);
        twFeriados->setItem(i, ColData, data);
        twFeriados->setItem(i, ColDescricao, new QTableWidgetItem(f.nome));
    }
    twFeriados->sortItems(ColDescricao, Qt::AscendingOrder);
    twFeriados->sortItems(ColData, Qt::AscendingOrder);
    // The form gives no size: the window takes its table's, dates and names whole.
    tamanhoTabela::alargarColunas(twFeriados);
    tamanhoTabela::ajustarJanela(this, {twFeriados});
}

void frmCadFeriados::on_btnAdicionar_clicked()
{
    const int linha = twFeriados->rowCount();
    twFeriados->insertRow(linha);
    auto *data = new QTableWidgetItem;
    data->setData(Qt::UserRole, 0);
    twFeriados->setItem(linha, ColData, data);
    twFeriados->setItem(linha, ColDescricao, new QTableWidgetItem);
    twFeriados->editItem(data);
}

void frmCadFeriados::on_btnExcluir_clicked()
{
    const int linha = twFeriados->currentRow();
    if (linha >= 0)
        twFeriados->removeRow(linha);
}

void frmCadFeriados::on_twFeriados_itemChanged(QTableWidgetItem *item)
{
    if (item->column() == ColData) {
        if (item->text().isEmpty())
            return;
        const QDate data = QDate::fromString(item->text(), QStringLiteral("d/M/yyyy"));
        item->setText(data.isValid() ? data.toString(FORMATO_DATA) : QString());
        return;
    }
    if (item->text().size() <= TAMANHO_DESCRICAO)
        return;
    QMessageBox::critical(this, tr("Coluna Feriado Inválida"),
                          tr("A Coluna Feriado não pode conter mais que 50 caracteres.")
                              + QStringLiteral("\r\n")
                              + tr("Os caracteres excedentes serão excluí\u00AD"
                                   "dos."),
                          QMessageBox::Ok);
    item->setText(item->text().left(TAMANHO_DESCRICAO));
}

void frmCadFeriados::on_btnSalvar_clicked()
{
    feriados.clear();
    nome = leNomeGrupo->text();
    if (nome.isEmpty()) {
        QMessageBox::critical(this, tr("Nome Inválido"),
                              tr("O Nome da Tabela de Feriados deve ser preenchido."),
                              QMessageBox::Ok);
        return;
    }
    for (int i = 0; i < twFeriados->rowCount(); ++i) {
        const QTableWidgetItem *data = twFeriados->item(i, ColData);
        const QTableWidgetItem *descricao = twFeriados->item(i, ColDescricao);
        stFeriado f;
        f.id = data ? data->data(Qt::UserRole).toInt() : 0;
        f.nome = descricao ? descricao->text() : QString();
        if (f.nome.isEmpty()) {
            QMessageBox::critical(this, tr("Descrição Inválida"),
                                  tr("Todos os Feriados devem ter uma descrição."),
                                  QMessageBox::Ok);
            return;
        }
        f.data = QDate::fromString(data ? data->text() : QString(), FORMATO_DATA);
        if (!f.data.isValid()) {
            QMessageBox::critical(this, tr("Data Inválida"),
                                  tr("A data do feriado %1 - %2 é inválida, corrija a mesma "
                                     "antes de continuar.")
                                      .arg(i + 1)
                                      .arg(f.nome),
                                  QMessageBox::Ok);
            return;
        }
        feriados.append(f);
    }
    accept();
}

void frmCadFeriados::on_btnFechar_clicked()
{
    reject();
}

#include "moc_frmcadferiados.cpp"
