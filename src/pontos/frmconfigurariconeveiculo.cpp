#include "pontos/frmconfigurariconeveiculo.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int MAIOR_COR = 10;

QToolButton *botaoFiltro(QWidget *pai, const char *nome, const char *icone)
{
    auto *botao = new QToolButton(pai);
    botao->setObjectName(QLatin1String(nome));
    botao->setText(QStringLiteral("..."));
    botao->setIcon(QIcon(QLatin1String(icone)));
    return botao;
}

} // namespace

frmConfigurarIconeVeiculo::frmConfigurarIconeVeiculo(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_ledtTexto(new QLineEdit(this))
    , m_lstwVeiculos(new QListWidget(this))
    , m_cmbIcone(new QComboBox(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("dlgConfigurarIconeVeiculo"));
    setWindowTitle(tr("Configurar ícone veículo"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/veiculo_0.png")));
    resize(459, 428);
    m_ledtTexto->setObjectName(QStringLiteral("ledtTexto"));
    m_lstwVeiculos->setObjectName(QStringLiteral("lstwVeiculos"));
    m_lstwVeiculos->setSelectionMode(QAbstractItemView::MultiSelection);
    m_lstwVeiculos->setSortingEnabled(true);
    m_cmbIcone->setObjectName(QStringLiteral("cmbIcone"));

    auto *vbox = new QVBoxLayout(this);
    vbox->setObjectName(QStringLiteral("vboxLayout"));

    auto *filtro = new QGroupBox(tr("Filtro"), this);
    filtro->setObjectName(QStringLiteral("groupBox"));
    filtro->setMaximumHeight(65);
    auto *linhaFiltro = new QHBoxLayout(filtro);
    auto *lblTexto = new QLabel(tr("Texto:"), filtro);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    QToolButton *filtrar = botaoFiltro(filtro, "tbtnFiltrar", ":/main/imagens/filtrar.png");
    QToolButton *limparFiltro
        = botaoFiltro(filtro, "tbtnFiltroLimpar", ":/main/imagens/filtrar_limpar.png");
    linhaFiltro->addWidget(lblTexto);
    linhaFiltro->addWidget(m_ledtTexto);
    linhaFiltro->addWidget(filtrar);
    linhaFiltro->addWidget(limparFiltro);
    vbox->addWidget(filtro);

    auto *lblVeiculos = new QLabel(tr("Selecione o(s) veículo(s):"), this);
    lblVeiculos->setObjectName(QStringLiteral("lblVeiculos"));
    vbox->addWidget(lblVeiculos);
    vbox->addWidget(m_lstwVeiculos);

    auto *linhaIcone = new QHBoxLayout;
    auto *lblIcone = new QLabel(tr("Selecione o ícone:"), this);
    lblIcone->setObjectName(QStringLiteral("lblIcone"));
    auto *alterar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/editar.png")),
                                    tr("Alterar ícone"), this);
    alterar->setObjectName(QStringLiteral("btnAlterarIcone"));
    linhaIcone->addWidget(lblIcone);
    linhaIcone->addWidget(m_cmbIcone);
    linhaIcone->addWidget(alterar);
    linhaIcone->addStretch();
    vbox->addLayout(linhaIcone);

    auto *linhaFechar = new QHBoxLayout;
    auto *fechar
        = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("pushButton_2"));
    fechar->setAutoDefault(false);
    linhaFechar->addStretch();
    linhaFechar->addWidget(fechar);
    linhaFechar->addStretch();
    vbox->addLayout(linhaFechar);

    setTabOrder(m_ledtTexto, filtrar);
    setTabOrder(filtrar, limparFiltro);
    setTabOrder(limparFiltro, m_lstwVeiculos);
    setTabOrder(m_lstwVeiculos, m_cmbIcone);
    setTabOrder(m_cmbIcone, alterar);
    setTabOrder(alterar, fechar);

    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(filtrar, &QToolButton::clicked, this,
            &frmConfigurarIconeVeiculo::on_tbtnFiltrar_clicked);
    connect(limparFiltro, &QToolButton::clicked, this,
            &frmConfigurarIconeVeiculo::on_tbtnFiltroLimpar_clicked);
    connect(alterar, &QPushButton::clicked, this,
            &frmConfigurarIconeVeiculo::on_btnAlterarIcone_clicked);

    carregarIcones();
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
    m_cmbIcone->clear();
    m_cmbIcone->addItem(tr("Selecione..."));
    for (const auto &c : cores)
        m_cmbIcone->addItem(QIcon(iconeDaCor(c.cor)), tr(c.nome), c.cor);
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
    m_ledtTexto->clear();
    m_lstwVeiculos->clear();
    m_cmbIcone->setCurrentIndex(0);
}

void frmConfigurarIconeVeiculo::carregarVeiculos()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_lstwVeiculos->clear();
    const QList<dadosVeiculo> veiculos = m_conf->getVeiculos(0);
    for (const dadosVeiculo &v : veiculos) {
        const QString texto = v.getPlaca() + QStringLiteral(" - ")
                              + m_conf->getCliente(v.getClioid()).getNome() + QStringLiteral(" - ")
                              + v.getCor();
        auto *item = new QListWidgetItem(QIcon(iconeDaCor(v.getCorIcone())), texto);
        item->setData(Qt::UserRole, v.getVeioid());
        m_lstwVeiculos->addItem(item);
    }
}

void frmConfigurarIconeVeiculo::on_tbtnFiltrar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QString texto = m_ledtTexto->text();
    for (int i = m_lstwVeiculos->count() - 1; i >= 0; --i)
        if (!m_lstwVeiculos->item(i)->text().contains(texto, Qt::CaseInsensitive))
            delete m_lstwVeiculos->takeItem(i);
}

void frmConfigurarIconeVeiculo::on_tbtnFiltroLimpar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_ledtTexto->clear();
    carregarVeiculos();
}

void frmConfigurarIconeVeiculo::on_btnAlterarIcone_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_cmbIcone->currentIndex() <= 0) {
        QMessageBox::information(this, windowTitle(), tr("é necessário selecionar um ícone!"));
        return;
    }
    const QList<QListWidgetItem *> selecionados = m_lstwVeiculos->selectedItems();
    if (selecionados.isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("é necessário selecionar um ou mais veículos!"));
        return;
    }
    const auto cor = static_cast<uint8_t>(m_cmbIcone->currentData().toUInt());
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
        const QString filtro = m_ledtTexto->text();
        carregarVeiculos();
        if (!filtro.isEmpty()) {
            m_ledtTexto->setText(filtro);
            on_tbtnFiltrar_clicked();
        }
    }
    QMessageBox::information(this, windowTitle(), tr("ícone(s) alterado(s) com sucesso!"));
}

#include "moc_frmconfigurariconeveiculo.cpp"
