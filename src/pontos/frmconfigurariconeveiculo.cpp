#include "pontos/frmconfigurariconeveiculo.h"

#include "comum/cargaemturnos.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/veiculosemturnos.h"
#include "widgets/larguratexto.h"
#include "widgets/linhalista.h"
#include "widgets/linhasordenadas.h"

#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QVector>

#include <memory>

namespace {

constexpr int MAIOR_COR = 10;

} // namespace

frmConfigurarIconeVeiculo::frmConfigurarIconeVeiculo(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_carga(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Every row one line high (the icons are of one size): a fleet at its largest is laid out
    // without measuring each.
    lstwVeiculos->setUniformItemSizes(true);
    connect(pushButton_2, &QPushButton::clicked, this, &QDialog::reject);
    carregarIcones();
    // The icons' names, beside their pictures, are wider than the box the row leaves it.
    larguraTexto::acompanharCaixa(cmbIcone);
}

QString frmConfigurarIconeVeiculo::iconeDaCor(int cor)
{
    if (cor < 0 || cor > MAIOR_COR)
        return {};
    return QStringLiteral(":/main/imagens/veiculo_%1.png").arg(cor);
}

void frmConfigurarIconeVeiculo::carregarIcones()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Alphabetical in Portuguese, whatever the language shown.
    const struct
    {
        const char *nome;
        int cor;
    } cores[]
        = {{QT_TR_NOOP("Amarelo"), 10}, {QT_TR_NOOP("Azul"), 2},    {QT_TR_NOOP("Branco"), 9},
           {QT_TR_NOOP("Cian"), 4},     {QT_TR_NOOP("Cinza"), 5},   {QT_TR_NOOP("Laranja"), 0},
           {QT_TR_NOOP("Marrom"), 3},   {QT_TR_NOOP("Preto"), 1},   {QT_TR_NOOP("Violeta"), 7},
           {QT_TR_NOOP("Verde"), 6},    {QT_TR_NOOP("Vermelho"), 8}};
    cmbIcone->clear();
    cmbIcone->addItem(tr("Selecione..."));
    for (const auto &c : cores)
        cmbIcone->addItem(QIcon(iconeDaCor(c.cor)), tr(c.nome), c.cor);
}

int frmConfigurarIconeVeiculo::exec()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    limpar();
    carregarVeiculos();
    return QDialog::exec();
}

void frmConfigurarIconeVeiculo::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    ledtTexto->clear();
    m_carga->cancelar();
    linhaLista::esvaziar(lstwVeiculos, *m_carga);
    cmbIcone->setCurrentIndex(0);
}

void frmConfigurarIconeVeiculo::carregarVeiculos()
{
    carregar(QString());
}

// The fleet read a part at a time and laid in over turns of the event loop, in the order the
// list keeps (read whole, a fleet at the cap held the loop 126-210 ms in that turn alone); only
// the vehicles whose text holds 'filtro' go in. The rows of the list before go over turns too.
void frmConfigurarIconeVeiculo::carregar(const QString &filtro)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_carga->cancelar();
    linhaLista::esvaziar(lstwVeiculos, *m_carga);
    struct Carga
    {
        // The vehicles listed: id and colour, by their number among them.
        QVector<std::pair<uint32_t, int>> veiculos;
        // One icon a colour and one name a client, shared by their rows: a client the store
        // does not hold was looked for in it once per vehicle, and each icon made from its
        // file's name cost a lookup of the resource.
        QHash<int, QIcon> icones;
        QHash<uint32_t, QString> clientes;
    };
    auto carga = std::make_shared<Carga>();
    const auto linhas
        = std::make_shared<LinhasOrdenadas>(lstwVeiculos, [carga](int i, const QString &texto) {
              const auto [veioid, cor] = carga->veiculos.at(i);
              auto icone = carga->icones.find(cor);
              if (icone == carga->icones.end())
                  icone = carga->icones.insert(cor, QIcon(iconeDaCor(cor)));
              QListWidgetItem *item = linhaLista::nova(texto, veioid);
              item->setIcon(icone.value());
              return item;
          });
    const auto veiculo = [this, carga, linhas, filtro](const stVeiculoLista &v) {
        auto cliente = carga->clientes.find(v.clioid);
        if (cliente == carga->clientes.end())
            cliente = carga->clientes.insert(v.clioid, m_conf->getCliente(v.clioid).getNome());
        const QString texto
            = v.placa + QStringLiteral(" - ") + cliente.value() + QStringLiteral(" - ") + v.cor;
        if (!texto.contains(filtro, Qt::CaseInsensitive))
            return;
        linhas->adicionar(texto, carga->veiculos.size());
        carga->veiculos.append({v.veioid, v.corIcone});
    };
    QVector<CargaEmTurnos::Passo> trechos{
        veiculosEmPartes(m_conf, 0, veiculo, CamposVeiculoLista::Icone)};
    m_carga->iniciar(trechos + LinhasOrdenadas::assentar(linhas));
}

// The filter narrows what the list shows. The rows it keeps are laid in again over turns, in
// the list's order and with their choice, and the old rows go with the list's emptying: taken
// out one by one, each told to the view, the rows of a fleet at the cap held the loop.
void frmConfigurarIconeVeiculo::on_tbtnFiltrar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_carga->concluir();
    const QString texto = ledtTexto->text();
    const int total = lstwVeiculos->count();
    QVector<int> mantidas;
    for (int i = 0; i < total; ++i)
        if (lstwVeiculos->item(i)->text().contains(texto, Qt::CaseInsensitive))
            mantidas.append(i);
    if (mantidas.size() == total)
        return;
    struct Linha
    {
        QVariant id;
        QIcon icone;
    };
    auto dados = std::make_shared<QVector<Linha>>();
    auto escolhidas = std::make_shared<QSet<uint32_t>>();
    const auto linhas
        = std::make_shared<LinhasOrdenadas>(lstwVeiculos, [dados](int i, const QString &t) {
              const Linha &l = dados->at(i);
              QListWidgetItem *item = linhaLista::nova(t, l.id);
              item->setIcon(l.icone);
              return item;
          });
    linhas->reservar(mantidas.size());
    dados->reserve(mantidas.size());
    // From the last: rows of the same text go back in the order they had, as the order lays
    // ties last first.
    for (auto i = mantidas.crbegin(); i != mantidas.crend(); ++i) {
        const QListWidgetItem *item = lstwVeiculos->item(*i);
        if (item->isSelected())
            escolhidas->insert(item->data(Qt::UserRole).toUInt());
        linhas->adicionar(item->text(), dados->size());
        dados->append({item->data(Qt::UserRole), item->icon()});
    }
    linhaLista::esvaziar(lstwVeiculos, *m_carga);
    QVector<CargaEmTurnos::Passo> passos = LinhasOrdenadas::assentar(linhas);
    if (!escolhidas->isEmpty()) {
        passos.append(CargaEmTurnos::deUmaVez([this, escolhidas] {
            for (int i = 0; i < lstwVeiculos->count(); ++i) {
                QListWidgetItem *item = lstwVeiculos->item(i);
                if (escolhidas->contains(item->data(Qt::UserRole).toUInt()))
                    item->setSelected(true);
            }
        }));
    }
    m_carga->iniciar(passos);
}

void frmConfigurarIconeVeiculo::on_tbtnFiltroLimpar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    ledtTexto->clear();
    carregarVeiculos();
}

void frmConfigurarIconeVeiculo::on_btnAlterarIcone_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (cmbIcone->currentIndex() <= 0) {
        QMessageBox::information(this, windowTitle(), tr("é necessário selecionar um ícone!"));
        return;
    }
    // The operator's choice is of the whole list.
    m_carga->concluir();
    const QList<QListWidgetItem *> selecionados = lstwVeiculos->selectedItems();
    if (selecionados.isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("é necessário selecionar um ou mais veículos!"));
        return;
    }
    const auto cor = static_cast<uint8_t>(cmbIcone->currentData().toUInt());
    QList<uint32_t> veioids;
    for (const QListWidgetItem *item : selecionados)
        veioids.append(item->data(Qt::UserRole).toUInt());
    limpar();
    carregarVeiculos();
    emit configurarCorIconeVeiculos(this, cor, veioids);
}

void frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando comando = m_conf->getComando(ticket);
    if (comando.solicitante != this)
        return;
    // The request kept the colour and then the vehicles it named.
    const QVariantList parametros = comando.parametros.toList();
    if (!parametros.isEmpty()) {
        const auto cor = static_cast<uint8_t>(parametros.first().toUInt());
        for (int i = 1; i < parametros.size(); ++i)
            m_conf->atuCorIcone(cor, parametros.at(i).toUInt());
        const QString filtro = ledtTexto->text();
        // The filter typed before keeps the vehicles out as they come.
        carregar(filtro);
    }
    QMessageBox::information(this, windowTitle(), tr("ícone(s) alterado(s) com sucesso!"));
}

#include "moc_frmconfigurariconeveiculo.cpp"
