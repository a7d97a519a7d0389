#include "relatorios/frmrelatorioposicoes.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/janelaguardada.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QIcon>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

const char *const formatoData = "dd-MM-yyyy hh:mm:ss";
constexpr int colunas = 19;

// Width of each header cell; the two title lines above span 16 columns.
const char *const aberturaCabecalho[colunas] = {"<tr><td width='9%'>",
                                                "<td width='4%'>",
                                                "<td width='4%'>",
                                                "<td width='4%'>",
                                                "<td width='4%'>",
                                                "<td width='4%'>",
                                                "<td width='4%'>",
                                                "<td width='4%' align='center'>",
                                                "<td width='12%' align='center'>",
                                                "<td width='12%' align='center'>",
                                                "<td width='2%' align='center'>",
                                                "<td width='5%' align='center'>",
                                                "<td width='4%' align='center'>",
                                                "<td width='4%' align='center'>",
                                                "<td width='4%' align='center'>",
                                                "<td width='8%' align='center'>",
                                                "<td width='4%' align='center'>",
                                                "<td width='4%' align='center'>",
                                                "<td width='4%' align='center'>"};

QString celula(const QString &texto, const char *abertura = "<td>")
{
    return QLatin1String(abertura) + texto + QStringLiteral("</td>");
}

QString coordenada(const QString &texto)
{
    return QString::number(texto.toDouble(), 'f', 6);
}

} // namespace

frmRelatorioPosicoes::frmRelatorioPosicoes(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_texto(new QTextEdit(this))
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
    m_texto->setReadOnly(true);
    documentoHtmlSeguro::instalar(m_texto);
    // The table's 19 columns are narrower than their titles at the window's size: words stay
    // whole and the table scrolls sideways instead of breaking a title letter by letter.
    m_texto->setWordWrapMode(QTextOption::WordWrap);
    m_texto->zoomIn(4);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_botaoMapa);
    botoes->addSpacing(5);
    botoes->addWidget(m_botaoImprimir);
    botoes->addSpacing(5);
    botoes->addWidget(m_botaoFechar);
    botoes->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_texto);
    layout->addLayout(botoes);

    connect(m_botaoFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(m_botaoImprimir, &QPushButton::clicked, this, &frmRelatorioPosicoes::imprimir);
}

void frmRelatorioPosicoes::iniciaRelatorioPosicoes(QObject *, uint32_t veiculo, QString, QString,
                                                   uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_veiculo = m_conf->getVeiculo(veiculo);
}

void frmRelatorioPosicoes::criarCabecalho(const QStringList &cabecalho)
{
    m_texto->clear();
    m_html = QStringLiteral("<html><font size=\"1\"><table border='0'>");
    m_html += QStringLiteral("<tr><td colspan='16'><font size='10'>") + tr("Relatório de Posições")
              + QStringLiteral("</font></td></tr>");
    m_html += QStringLiteral("<tr><td colspan='16'><font size='5'>") + tr("Placa:")
              + QLatin1Char(' ') + m_veiculo.getPlaca().toHtmlEscaped()
              + QStringLiteral("</font></td></tr>");
    for (int i = 0; i < colunas; ++i)
        m_html += celula(cabecalho.value(i), aberturaCabecalho[i]);
    m_html += QStringLiteral("</tr>");
}

// Server texts go into the page escaped: a street or point name may hold markup characters.
QString frmRelatorioPosicoes::linhaDados(const QStringList &bruta) const
{
    QStringList linha;
    for (const QString &texto : bruta)
        linha << texto.toHtmlEscaped();
    const int sat = bruta.at(12).toInt();
    const bool textoLivre = sat == 2;
    const QString semValor = QStringLiteral("- -");
    const auto simNao
        = [](const QString &texto) { return texto.toInt() != 0 ? tr("Sim") : tr("Não"); };
    const auto medida = [&](int n) { return textoLivre ? semValor : linha.at(n); };

    const QDateTime data = QDateTime::fromString(bruta.at(0), QLatin1String(formatoData));
    QString html = QStringLiteral("<tr bgcolor='#F1F4F7'>");
    html += celula(
        m_conf->converterDataHoraDoServidor(bruta.at(0), QLatin1String(formatoData)).toHtmlEscaped()
        + QStringLiteral(" (") + m_conf->getTextoUtcNaData(data) + QLatin1Char(')'));
    html += celula(medida(1), "<td align='center'>");
    html += celula(textoLivre ? semValor : simNao(bruta.at(2)), "<td align='center'>");
    html += celula(textoLivre ? semValor : simNao(bruta.at(3)), "<td align='center'>");
    html += bruta.at(4) == QLatin1String("n/d") ? QStringLiteral("<td align='center'> </td>")
                                                : celula(medida(4), "<td align='center'>");
    html += celula(coordenada(bruta.at(5)), "<td align='center'>");
    html += celula(coordenada(bruta.at(6)), "<td align='center'>");
    for (int n = 7; n <= 11; ++n)
        html += celula(linha.at(n));
    html += celula(sat == 0 ? tr("Não") : textoLivre ? tr("Sim - TEXTOLIVRE") : tr("Sim"));
    html += celula(textoLivre ? semValor : simNao(bruta.at(13)));
    if (bruta.at(14) == QLatin1String("n/d") || textoLivre)
        html += QStringLiteral("<td> - - </td>");
    else
        html += celula(QLatin1Char(' ')
                       + (bruta.at(14) == QLatin1String("0") ? tr("Não") : tr("Sim")));
    html += celula(linha.at(15));
    for (int n = 16; n <= 18; ++n)
        html += celula(medida(n));
    return html + QStringLiteral("</tr>");
}

void frmRelatorioPosicoes::gerarRelatorioPosicoes()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QList<QStringList> linhas = m_conf->getRelatorioPosicoes();
    criarCabecalho(linhas.value(0));
    for (int i = 1; i < linhas.size(); ++i) {
        if (linhas.at(i).size() < colunas) {
            VELTO_LOG(SDebug::Metodos, "%s\n", "erro no relatório de posições");
            continue;
        }
        m_html += linhaDados(linhas.at(i));
    }
    m_html += QStringLiteral("</table></font></html>");
    m_texto->setHtml(m_html);
}

void frmRelatorioPosicoes::imprimir()
{
    QPrinter impressora(QPrinter::ScreenResolution);
    // The dialog holds the printer's address: it goes with the printer.
    const JanelaGuardada<QPrintDialog> dialogo(new QPrintDialog(&impressora, this));
    if (dialogo->exec() != QDialog::Accepted || !dialogo)
        return;
    VELTO_LOG(SDebug::Metodos, "%s\n", "Imprimindo...");
    m_texto->document()->print(&impressora);
}

#include "moc_frmrelatorioposicoes.cpp"
