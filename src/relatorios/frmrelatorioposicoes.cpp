#include "relatorios/frmrelatorioposicoes.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/impressaorelatorio.h"
#include "widgets/janelaguardada.h"
#include "widgets/modelorelatorio.h"
#include "widgets/tabelarelatorio.h"
#include "widgets/tamanhotabela.h"
#include "widgets/textosimples.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const char *const formatoData = "dd-MM-yyyy hh:mm:ss";
constexpr int colunas = 19;
// Columns whose cells are centred: speed to the two coordinates.
const QVector<int> CENTRALIZADAS = {1, 2, 3, 4, 5, 6};
// Columns of names, which go onto two lines where the screen is narrower than the report:
// the city, the street, the district and the embedded reference point.
const QVector<int> QUEBRAVEIS = {0, 8, 9, 10, 15};
const QColor FUNDO_LINHA(0xF1, 0xF4, 0xF7);
constexpr int MARGEM_LATERAL = 4;
// The store is read in parts of this many rows, as many parts a turn as fit in its time.
constexpr int LINHAS_POR_LEITURA = 500;
constexpr int MS_POR_LEITURA = 20;

QString coordenada(const QString &texto)
{
    return QString::number(texto.toDouble(), 'f', 6);
}

QLabel *rotulo(QWidget *pai, qreal escala)
{
    auto *rotulo = new QLabel(pai);
    rotulo->setTextFormat(Qt::PlainText);
    QFont fonte = rotulo->font();
    fonte.setPointSizeF(fonte.pointSizeF() * escala);
    rotulo->setFont(fonte);
    return rotulo;
}

} // namespace

frmRelatorioPosicoes::frmRelatorioPosicoes(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_titulo(rotulo(this, 1.6))
    , m_placa(rotulo(this, 1.2))
    , m_tabela(new tabelaRelatorio(this))
    , m_botaoMapa(
          new QPushButton(QIcon(QStringLiteral(":/main/imagens/mapa.png")), tr("&Mapa"), this))
    , m_botaoImprimir(
          new QPushButton(QIcon(QStringLiteral(":/main/imagens/print.png")), tr("&Imprimir"), this))
    , m_botaoFechar(
          new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Named for the operator, among the other windows, rather than after the program.
    setWindowTitle(tr("Relatório de posições"));
    m_tabela->setObjectName(QStringLiteral("tabelaRelatorioPosicoes"));
    // Nineteen columns, most of short values under longer titles: on two lines those fit a
    // 1280-pixel screen.
    m_tabela->setTitulosEmDuasLinhas(true);
    // A demo vehicle's street and reference point still left it 25 to 39 pixels too wide.
    m_tabela->setColunasQuebraveis(QUEBRAVEIS);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_botaoMapa);
    botoes->addSpacing(5);
    botoes->addWidget(m_botaoImprimir);
    botoes->addSpacing(5);
    botoes->addWidget(m_botaoFechar);
    botoes->addStretch();
    auto *layout = new QVBoxLayout(this);
    // The table nearer the window's sides: its nineteen columns need every pixel of a
    // 1280-pixel screen.
    const QMargins margens = layout->contentsMargins();
    layout->setContentsMargins(MARGEM_LATERAL, margens.top(), MARGEM_LATERAL, margens.bottom());
    layout->addWidget(m_titulo);
    layout->addWidget(m_placa);
    layout->addWidget(m_tabela);
    layout->addLayout(botoes);

    connect(m_botaoFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(m_botaoImprimir, &QPushButton::clicked, this, &frmRelatorioPosicoes::imprimir);
    m_leitura.setSingleShot(true);
    m_leitura.setInterval(0);
    connect(&m_leitura, &QTimer::timeout, this, &frmRelatorioPosicoes::lerParte);
}

modeloRelatorio *frmRelatorioPosicoes::relatorio() const
{
    return m_relatorio;
}

QStringList frmRelatorioPosicoes::linhasTitulo() const
{
    return {m_titulo->text(), m_placa->text()};
}

void frmRelatorioPosicoes::iniciaRelatorioPosicoes(QObject *, uint32_t veiculo, QString, QString,
                                                   uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_veiculo = m_conf->getVeiculo(veiculo);
}

// A new report replaces the shown one; a print of the old one keeps it until it ends.
void frmRelatorioPosicoes::criarCabecalho(const QStringList &cabecalho)
{
    m_titulo->setText(tr("Relatório de Posições"));
    m_placa->setText(tr("Placa: %1").arg(textoSimples(m_veiculo.getPlaca())));
    QStringList titulos;
    for (int i = 0; i < colunas; ++i)
        titulos.append(cabecalho.value(i));
    // The zone goes once into the date's title, not into each date: a date of another offset
    // (across a change of summer time) still names its own.
    m_zonaTitulo = m_conf->getTextoUtcNaData(m_conf->getDataHoraAtual());
    titulos[0]
        = tr("%1 (%2)", "the date's title and the time zone").arg(titulos.at(0), m_zonaTitulo);
    auto *novo = new modeloRelatorio(titulos, 0, {}, this);
    m_tabela->setRelatorio(novo);
    m_leitura.stop();
    m_linhasLidas.reset();
    if (m_relatorio) {
        // A print of the old report ends with the rows it has.
        m_relatorio->setCompleto(true);
        if (!m_relatorio->findChild<impressaoRelatorio *>())
            delete m_relatorio;
    }
    m_relatorio = novo;
}

QStringList frmRelatorioPosicoes::linhaDados(const QStringList &linha) const
{
    const int sat = linha.at(12).toInt();
    const bool textoLivre = sat == 2;
    const QString semValor = QStringLiteral("- -");
    const auto simNao
        = [](const QString &texto) { return texto.toInt() != 0 ? tr("Sim") : tr("Não"); };
    const auto medida = [&](int n) { return textoLivre ? semValor : linha.at(n); };

    const QDateTime data = QDateTime::fromString(linha.at(0), QLatin1String(formatoData));
    const QString zona = m_conf->getTextoUtcNaData(data);
    const QString dataHora
        = m_conf->converterDataHoraDoServidor(linha.at(0), QLatin1String(formatoData));
    QStringList celulas;
    celulas << (zona == m_zonaTitulo
                    ? dataHora
                    : tr("%1 (%2)", "a date and its time zone").arg(dataHora, zona));
    celulas << medida(1);
    celulas << (textoLivre ? semValor : simNao(linha.at(2)));
    celulas << (textoLivre ? semValor : simNao(linha.at(3)));
    celulas << (linha.at(4) == QLatin1String("n/d") ? QStringLiteral(" ") : medida(4));
    celulas << coordenada(linha.at(5)) << coordenada(linha.at(6));
    for (int n = 7; n <= 11; ++n)
        celulas << linha.at(n);
    celulas << (sat == 0 ? tr("Não") : textoLivre ? tr("Sim - TEXTOLIVRE") : tr("Sim"));
    celulas << (textoLivre ? semValor : simNao(linha.at(13)));
    if (linha.at(14) == QLatin1String("n/d") || textoLivre)
        celulas << QStringLiteral(" - - ");
    else
        celulas << QLatin1Char(' ') + (linha.at(14) == QLatin1String("0") ? tr("Não") : tr("Sim"));
    celulas << linha.at(15);
    for (int n = 16; n <= 18; ++n)
        celulas << medida(n);
    return celulas;
}

void frmRelatorioPosicoes::gerarRelatorioPosicoes()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    criarCabecalho(cliConf::getCabecalhoRelatorioPosicoes());
    auto linhas = std::make_shared<QList<QStringList>>();
    auto *novo = new modeloRelatorio(
        m_relatorio->titulos(), 0, [this, linhas](int i) { return linhaDados(linhas->at(i)); },
        this);
    novo->centralizar(CENTRALIZADAS);
    novo->setFundos({FUNDO_LINHA});
    novo->setCompleto(false);
    m_tabela->setRelatorio(novo);
    delete m_relatorio;
    m_relatorio = novo;
    m_linhasLidas = linhas;
    m_lidas = 0;
    lerParte();
}

void frmRelatorioPosicoes::lerParte()
{
    if (!m_relatorio || !m_linhasLidas)
        return;
    QElapsedTimer relogio;
    relogio.start();
    const int antes = m_linhasLidas->size();
    bool fim = false;
    while (!fim && relogio.elapsed() < MS_POR_LEITURA) {
        const QList<QStringList> parte = m_conf->getRelatorioPosicoes(m_lidas, LINHAS_POR_LEITURA);
        m_lidas += parte.size();
        fim = parte.size() < LINHAS_POR_LEITURA;
        for (const QStringList &linha : parte) {
            if (linha.size() < colunas) {
                VELTO_LOG(SDebug::Metodos, "%s\n", "erro no relatório de posições");
                continue;
            }
            m_linhasLidas->append(linha);
        }
    }
    m_relatorio->acrescentarLinhas(m_linhasLidas->size() - antes);
    // The columns are sized by the first rows, not by the titles alone, and the window by its
    // columns, so that it opens without scrolling sideways where the screen has the room.
    if (antes == 0 && !m_linhasLidas->isEmpty()) {
        if (isMaximized() || isFullScreen())
            m_tabela->ajustarColunas();
        else
            caberNaArea(tamanhoTabela::areaDaJanela(this));
    }
    if (!fim) {
        m_leitura.start();
        return;
    }
    m_relatorio->setCompleto(true);
    m_linhasLidas.reset();
}

void frmRelatorioPosicoes::caberNaArea(const QSize &area)
{
    m_tabela->ajustarColunas();
    const QMargins margens = layout()->contentsMargins();
    m_tabela->caberEm(area.width() - margens.left() - margens.right()
                      - tamanhoTabela::larguraAlemDasColunas(m_tabela));
    tamanhoTabela::ajustarJanela(this, {m_tabela}, area);
}

void frmRelatorioPosicoes::imprimir()
{
    auto impressora = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    // Nineteen columns read better across the page's length.
    impressora->setPageOrientation(QPageLayout::Landscape);
    // The print dialog names a PDF after the document: without one it offers "print.pdf".
    impressora->setDocName(
        tr("posicoes_%1")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"))));
    {
        // The dialog holds the printer's address: it goes before the printer may.
        const JanelaGuardada<QPrintDialog> dialogo(new QPrintDialog(impressora.get(), this));
        if (dialogo->exec() != QDialog::Accepted || !dialogo)
            return;
    }
    VELTO_LOG(SDebug::Metodos, "%s\n", "Imprimindo...");
    imprimirEm(std::move(impressora));
}

impressaoRelatorio *frmRelatorioPosicoes::imprimirEm(std::unique_ptr<QPrinter> impressora)
{
    if (!m_relatorio)
        return nullptr;
    QVector<int> larguras;
    for (int coluna = 0; coluna < m_relatorio->columnCount(); ++coluna)
        larguras.append(m_tabela->columnWidth(coluna));
    // The job belongs to the report it prints: a report replaced meanwhile stays until its
    // print ends, and goes then.
    auto *impressao = new impressaoRelatorio(std::move(impressora), m_relatorio, linhasTitulo(),
                                             larguras, m_relatorio);
    connect(impressao, &impressaoRelatorio::concluida, this, [this, impressao] {
        auto *impresso = qobject_cast<modeloRelatorio *>(impressao->parent());
        impressao->deleteLater();
        if (impresso && impresso != m_relatorio)
            impresso->deleteLater();
    });
    impressao->iniciar();
    return impressao;
}

#include "moc_frmrelatorioposicoes.cpp"
