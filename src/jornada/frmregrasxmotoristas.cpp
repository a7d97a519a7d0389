#include "jornada/frmregrasxmotoristas.h"

#include "comum/cargaemturnos.h"
#include "comum/ordemlocal.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/delegadocombo.h"

#include <memory>

namespace {
constexpr int COLUNA_REGRA = 1;
// Groups read from the store at a time.
constexpr int PARTE = 4096;
} // namespace

frmRegrasxMotoristas::frmRegrasxMotoristas(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_carga(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Every group shows a selector, but only the current one is a widget: thousands of groups
    // cost one combo box, not one each.
    twRegras->setItemDelegateForColumn(COLUNA_REGRA, new DelegadoCombo(twRegras));
    connect(twRegras, &QTableWidget::currentCellChanged, this, &frmRegrasxMotoristas::abrirSeletor);
}

// The selector of the cell the operator moves onto is made then, and the view closes it when
// the operator moves on: one combo box at a time.
void frmRegrasxMotoristas::abrirSeletor(int linha, int coluna)
{
    if (coluna != COLUNA_REGRA)
        return;
    if (QTableWidgetItem *atual = twRegras->item(linha, coluna))
        twRegras->editItem(atual);
}

void frmRegrasxMotoristas::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    emit getGrupoMotoristas(this);
    emit getRegrasTempoDirecao(this);
    montarTabela();
    QDialog::show();
}

void frmRegrasxMotoristas::montarTabela()
{
    twRegras->clear();
    twRegras->setRowCount(0);
    twRegras->setColumnCount(2);
    twRegras->setHorizontalHeaderLabels({tr("Grupo de Motoristas"), tr("Regra")});
    twRegras->setColumnWidth(0, 300);
    twRegras->setColumnWidth(1, 200);
    // In the table's own order of the names, sorted before the table sees a row (its sort
    // collates both names of every pair it compares), and laid in over several turns. The
    // groups are read a part at a time: 50,000 read and sorted by the store at once held the
    // loop 84-95 ms.
    struct Grupos
    {
        QVector<QString> nomes;
        ListaOrdemLocal ordem;
        // The names' indices in the table's order.
        QVector<int> linhas;
    };
    auto g = std::make_shared<Grupos>();
    const auto grupo = [g](const stEntradaLista &e) {
        g->nomes.append(e.nome);
        g->ordem.adicionar(e.nome);
    };
    m_carga->iniciar({CargaEmTurnos::emPartes<stEntradaLista>(
                          PARTE,
                          [this, depoisDe = qint64(0)]() mutable {
                              return m_conf->getEntradasGruposMotorista(depoisDe, PARTE);
                          },
                          grupo),
                      CargaEmTurnos::deUmaVez([g] { g->linhas = g->ordem.indicesOrdenados(); }),
                      // The rows a block at a time: 50,000 made at once held the loop 100 ms.
                      CargaEmTurnos::porItens(
                          [g] { return g->linhas.size(); },
                          [this, g](int i) {
                              CargaEmTurnos::crescerPorBlocos(*twRegras, i, g->linhas.size());
                              twRegras->setItem(i, 0,
                                                new QTableWidgetItem(g->nomes.at(g->linhas.at(i))));
                              twRegras->setItem(i, COLUNA_REGRA, new QTableWidgetItem);
                          })});
}

void frmRegrasxMotoristas::getRegrasTempoDirecaoOk(uint16_t,
                                                   const QList<stTempoDirecaoRegra> &regras)
{
    m_regras = regras;
}

void frmRegrasxMotoristas::on_btnCancelar_clicked()
{
    reject();
}

#include "moc_frmregrasxmotoristas.cpp"
