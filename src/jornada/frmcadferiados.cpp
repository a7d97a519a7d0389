#include "jornada/frmcadferiados.h"

#include "comum/sdebug.h"
#include "jornada/botaojornada.h"
#include "sessao/cliconf.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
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
    setObjectName(QStringLiteral("frmCadFeriados"));
    resize(640, 480);
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/tempoDirecao_feriado.png")));
    setWindowTitle(
        tr("Tabela de Feriados - %1").arg(nome.isEmpty() ? tr("Nova Tabela de Feriados") : nome));
    auto *grade = new QGridLayout(this);
    auto *rotulo = new QLabel(tr("Nome da Tabela de Feriados:"), this);
    leNomeGrupo = new QLineEdit(this);
    leNomeGrupo->setObjectName(QStringLiteral("leNomeGrupo"));
    leNomeGrupo->setMaxLength(TAMANHO_DESCRICAO);
    leNomeGrupo->setText(nome);
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(leNomeGrupo, 0, 1);
    auto *grupo = new QGroupBox(tr("Feriados:"), this);
    auto *interno = new QGridLayout(grupo);
    twFeriados = new QTableWidget(0, 2, grupo);
    twFeriados->setObjectName(QStringLiteral("twFeriados"));
    twFeriados->setHorizontalHeaderLabels({tr("Data (dd/mm/aaaa)"), tr("Feriado")});
    twFeriados->setSelectionMode(QAbstractItemView::SingleSelection);
    twFeriados->setSelectionBehavior(QAbstractItemView::SelectRows);
    twFeriados->horizontalHeader()->setMinimumSectionSize(30);
    twFeriados->horizontalHeader()->setDefaultSectionSize(150);
    twFeriados->horizontalHeader()->setStretchLastSection(true);
    twFeriados->setStyleSheet(QStringLiteral("QToolTip { color: rgb(0, 0, 0);  }"));
    interno->addWidget(twFeriados, 0, 0, 5, 1);
    interno->addWidget(
        botaoJornada(grupo, "btnAdicionar", tr("Adicionar"), ":/main/imagens/adicionar.png"), 0, 1);
    interno->addWidget(
        botaoJornada(grupo, "btnExcluir", tr("Excluir"), ":/main/imagens/excluir.png"), 1, 1);
    interno->addWidget(
        botaoJornada(grupo, "btnSalvar", tr("Salvar"), ":/main/imagens/salvar_mapa.png"), 2, 1);
    interno->addWidget(
        botaoJornada(grupo, "btnFechar", tr("Cancelar"), ":/main/imagens/fechar.png"), 3, 1);
    interno->setRowStretch(4, 1);
    grade->addWidget(grupo, 1, 0, 1, 2);
    carregarFeriados();
    QMetaObject::connectSlotsByName(this);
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
                              + tr("Os caracteres excedentes serão excluí­dos."),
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
