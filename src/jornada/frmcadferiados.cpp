#include "jornada/frmcadferiados.h"

#include "comum/cargaemturnos.h"
#include "comum/ordemlocal.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "widgets/tamanhotabela.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

constexpr int TAMANHO_DESCRICAO = 50;
const QString FORMATO_DATA_FERIADO = QStringLiteral("dd/MM/yyyy");

enum Coluna { ColData = 0, ColDescricao };

// Holidays read from the store in one step: a few milliseconds' worth.
constexpr int FERIADOS_POR_LEITURA = 2048;

} // namespace

frmCadFeriados::frmCadFeriados(QWidget *parent, cliConf *conf, int idGrupo, QString nome)
    : QDialog(parent)
    , conf(conf)
    , idGrupo(idGrupo)
    , m_turnos(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    setWindowTitle(
        tr("Tabela de Feriados - %1").arg(nome.isEmpty() ? tr("Nova Tabela de Feriados") : nome));
    leNomeGrupo->setText(nome);
    carregarFeriados();
}

// In the order the grid's two stable sorts gave (by the date's text, day first, then by the
// name), sorted before the grid sees a row and laid in over turns of the event loop: a table
// of 50,000 holidays, loaded whole and sorted by the grid as the editor opened, held the loop
// over a second. The store is read a part at a time too: its read of them whole, a row and a
// column at a time through Qt's SQL layer, held the loop 90-103 ms at the cap.
void frmCadFeriados::carregarFeriados()
{
    const auto quantidade = [this] { return feriados.size(); };
    struct Ordem
    {
        OrdemColunas colunas{2};
        QVector<QString> datas;
        QVector<int> numeroData;
        QVector<int> numeroNome;
        QVector<int> linhas;
    };
    auto ordem = std::make_shared<Ordem>();
    m_turnos->iniciar(
        {[this, depoisDe = int64_t(0)]() mutable {
             const QList<stFeriado> parte
                 = conf->getFeriadosByGrupo(idGrupo, depoisDe, FERIADOS_POR_LEITURA);
             feriados += parte;
             return parte.size() < FERIADOS_POR_LEITURA;
         },
         CargaEmTurnos::porItens(
             quantidade,
             [this, ordem](int i) {
                 const stFeriado &f = feriados.at(i);
                 ordem->datas.append(f.data.isValid() ? f.data.toString(FORMATO_DATA_FERIADO)
                                                      : QString());
                 ordem->numeroData.append(ordem->colunas.adicionar(ColData, ordem->datas.last()));
                 ordem->numeroNome.append(ordem->colunas.adicionar(ColDescricao, f.nome));
             }),
         CargaEmTurnos::deUmaVez([ordem, quantidade] {
             Ordem &o = *ordem;
             o.colunas.fixar();
             o.linhas.resize(quantidade());
             std::iota(o.linhas.begin(), o.linhas.end(), 0);
             const auto lugar = [&o](int i) {
                 return std::make_pair(o.colunas.lugar(ColData, o.numeroData.at(i)),
                                       o.colunas.lugar(ColDescricao, o.numeroNome.at(i)));
             };
             std::stable_sort(o.linhas.begin(), o.linhas.end(),
                              [&lugar](int a, int b) { return lugar(a) < lugar(b); });
         }),
         CargaEmTurnos::porItens(quantidade,
                                 [this, ordem, quantidade](int linha) {
                                     // The stored holidays are taken as they are: only the
                                     // operator's edits are checked.
                                     const QSignalBlocker carregando(twFeriados);
                                     CargaEmTurnos::crescerPorBlocos(*twFeriados, linha,
                                                                     quantidade());
                                     const int i = ordem->linhas.at(linha);
                                     auto *data = new QTableWidgetItem(ordem->datas.at(i));
                                     data->setData(Qt::UserRole, feriados.at(i).id);
                                     twFeriados->setItem(linha, ColData, data);
                                     twFeriados->setItem(linha, ColDescricao,
                                                         new QTableWidgetItem(feriados.at(i).nome));
                                 }),
         // The form gives no size: the window takes its table's, dates and names whole.
         CargaEmTurnos::deUmaVez([this] {
             tamanhoTabela::alargarColunas(twFeriados);
             tamanhoTabela::ajustarJanela(this, {twFeriados});
         })});
}

// The operator's actions on the rows act on the whole table, even one still being laid in.
void frmCadFeriados::on_btnAdicionar_clicked()
{
    m_turnos->concluir();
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
    m_turnos->concluir();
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
        item->setText(data.isValid() ? data.toString(FORMATO_DATA_FERIADO) : QString());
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
    m_turnos->concluir();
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
        f.data = QDate::fromString(data ? data->text() : QString(), FORMATO_DATA_FERIADO);
        if (!f.data.isValid()) {
            QMessageBox::critical(this, tr("Data Inválida"),
                                  tr("A data do feriado %1 - %2 é inválida, corrija a mesma "
                                     "antes de continuar.")
                                      .arg(i + 1)
                                      .arg(trechoLegivel::de(f.nome)),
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
