#include "teclado/frmselecionarveiculos.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool admitido(const dadosVeiculo &v, int filtroModelo)
{
    const int modelo = v.getEquipModelo();
    const int classe = v.getEquipClasse();
    if (filtroModelo == 0)
        return modelo == 0 && classe != 24;
    if (filtroModelo == 1)
        return (modelo == 1 || modelo == 8 || modelo == 13 || modelo == 15 || modelo == 18
                || modelo == 22)
               && classe != 107 && classe != 108;
    return false;
}

QListWidgetItem *linha(const dadosVeiculo &v)
{
    auto *item = new QListWidgetItem(v.getPlaca() + QStringLiteral(" - ") + v.getModeloMarca()
                                     + QStringLiteral(" - ") + v.getGrupo());
    item->setData(Qt::UserRole, v.getVeioid());
    return item;
}

} // namespace

frmSelecionarVeiculos::frmSelecionarVeiculos(QWidget *parent, cliConf *conf,
                                             const QString &descricao, int filtroModelo, uint16_t,
                                             uint32_t)
    : QDialog(parent)
    , m_conf(conf)
    , m_filtroModelo(filtroModelo)
    , m_descricao(descricao)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("dlgSelecionarVeiculos"));
    setWindowTitle(tr("Embarque de ") + descricao);
    setModal(true);
    lstwVeiculos = new QListWidget(this);
    lstwVeiculos->setObjectName(QStringLiteral("lstwVeiculos"));
    lstwVeiculosSelecionados = new QListWidget(this);
    lstwVeiculosSelecionados->setObjectName(QStringLiteral("lstwVeiculosSelecionados"));
    for (QListWidget *lista : {lstwVeiculos, lstwVeiculosSelecionados}) {
        lista->setSortingEnabled(true);
        lista->setSelectionMode(QAbstractItemView::MultiSelection);
    }
    auto *selecionar = new QPushButton(tr("&>>"), this);
    selecionar->setObjectName(QStringLiteral("btnSelecionar"));
    btnEmbarcar = new QPushButton(tr("&Embarcar"), this);
    btnEmbarcar->setObjectName(QStringLiteral("btnEmbarcar"));
    btnDesembarcar = new QPushButton(tr("&Desembarcar"), this);
    btnDesembarcar->setObjectName(QStringLiteral("btnDesembarcar"));
    auto *listas = new QHBoxLayout;
    listas->addWidget(lstwVeiculos);
    listas->addWidget(selecionar);
    listas->addWidget(lstwVeiculosSelecionados);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnEmbarcar);
    botoes->addWidget(btnDesembarcar);
    auto *coluna = new QVBoxLayout(this);
    coluna->addLayout(listas);
    coluna->addLayout(botoes);
    QMetaObject::connectSlotsByName(this);
    reiniciar();
}

void frmSelecionarVeiculos::show()
{
    reiniciar();
    QDialog::show();
}

void frmSelecionarVeiculos::reiniciar()
{
    lstwVeiculosSelecionados->clear();
    m_selecionados.clear();
    m_oferecidos.clear();
    carregarVeiculos();
}

void frmSelecionarVeiculos::carregarVeiculos()
{
    lstwVeiculos->clear();
    m_oferecidos.clear();
    for (const dadosVeiculo &v : m_conf->getVeiculos(0)) {
        if (admitido(v, m_filtroModelo))
            m_oferecidos.append(v);
    }
    for (const dadosVeiculo &v : qAsConst(m_oferecidos))
        lstwVeiculos->addItem(linha(v));
}

void frmSelecionarVeiculos::habilitarBotoes(bool habilitar)
{
    btnEmbarcar->setEnabled(habilitar);
    btnDesembarcar->setEnabled(habilitar);
}

void frmSelecionarVeiculos::on_btnSelecionar_clicked()
{
    for (QListWidgetItem *item : lstwVeiculos->selectedItems()) {
        QListWidgetItem *tirado = lstwVeiculos->takeItem(lstwVeiculos->row(item));
        const uint32_t id = tirado->data(Qt::UserRole).toUInt();
        if (m_selecionados.contains(id)) {
            delete tirado;
            continue;
        }
        lstwVeiculosSelecionados->addItem(tirado);
        m_selecionados.append(id);
    }
}

#include "moc_frmselecionarveiculos.cpp"
