#include "rotograma/frmrelembarquerotograma.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "ui_frmrelembarquerotograma.h"
#include "widgets/linhalista.h"

namespace {

// The spoken-guide service in the store's contracted-service table.
constexpr uint32_t SERVICO_ROTOGRAMA = 2138;

// The values of the selected rows, joined by ";" with no separator at the end.
QString valoresSelecionados(const QListWidget &lista)
{
    QStringList valores;
    const auto selecionados = lista.selectedItems();
    for (const QListWidgetItem *item : selecionados)
        valores.append(item->data(Qt::UserRole).toString());
    return valores.join(QLatin1Char(';'));
}

} // namespace

// The first entry reads as every company: the empty entry of a managing company's login, and
// for a customer's login its first company, which the server then takes as its own.
QString clienteDaCaixa(const QComboBox &caixa)
{
    const int indice = caixa.currentIndex();
    if (indice < 0)
        return QString();
    return indice == 0 ? QStringLiteral("0") : QString::number(caixa.currentData().toUInt());
}

frmRelEmbarqueRotograma::frmRelEmbarqueRotograma(QWidget *parent, cliConf *conf)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmRelEmbarqueRotograma>())
    , conf(conf)
{}

frmRelEmbarqueRotograma::~frmRelEmbarqueRotograma() = default;

void frmRelEmbarqueRotograma::montarJanela()
{
    VELTO_LOG(SDebug::Metodos, "montarJanela()\n");
    ui->setupUi(this);
    // Every row one line high: a fleet at its largest is laid out without measuring each.
    for (QListWidget *lista : {ui->listWidget_veiculos, ui->listWidget_layouts})
        lista->setUniformItemSizes(true);
    clientes = conf->getClientes();
    if (conf->isLoginGerenciadora())
        ui->comboBox_usuario->addItem(QString());
    for (const dadosCliente &cliente : qAsConst(clientes))
        ui->comboBox_usuario->addItem(cliente.getNome(), cliente.getClioid());
}

void frmRelEmbarqueRotograma::on_comboBox_usuario_currentIndexChanged(const QString &texto)
{
    VELTO_LOG(SDebug::Metodos, "on_comboBox_usuario_currentIndexChanged()\n");
    QList<QStringList> veiculos;
    if (!texto.isEmpty()) {
        uint32_t clioid = 0;
        for (const dadosCliente &cliente : qAsConst(clientes)) {
            if (cliente.getNome() == texto) {
                clioid = cliente.getClioid();
                break;
            }
        }
        veiculos = conf->getVeiculosObrigacaoFinanceira(SERVICO_ROTOGRAMA, 0, clioid);
        emit getLayoutRotograma(this, 0, int32_t(clioid));
    } else {
        veiculos = conf->getVeiculosObrigacaoFinanceira(int32_t(SERVICO_ROTOGRAMA));
        emit getLayoutRotograma(this, 1, 0);
    }
    ui->listWidget_veiculos->clear();
    for (const QStringList &veiculo : qAsConst(veiculos))
        linhaLista::acrescentar(ui->listWidget_veiculos, veiculo.value(1), veiculo.value(0));
}

void frmRelEmbarqueRotograma::getLayoutRotogramaOk(MapIntStr &layouts)
{
    VELTO_LOG(SDebug::Metodos, "getLayoutRotogramaOk()\n");
    ui->listWidget_layouts->clear();
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it)
        linhaLista::acrescentar(ui->listWidget_layouts, it.value(), it.key());
}

QString frmRelEmbarqueRotograma::getCliente() const
{
    return clienteDaCaixa(*ui->comboBox_usuario);
}

QString frmRelEmbarqueRotograma::getVeiculos() const
{
    return valoresSelecionados(*ui->listWidget_veiculos);
}

QString frmRelEmbarqueRotograma::getLayouts() const
{
    return valoresSelecionados(*ui->listWidget_layouts);
}
