// Text from outside laid out as rich text, through each place that shows it: a pop-up's box, a
// report page's browser (through the worker that lays a page out first; "sincrono" is the same
// page laid out on the GUI thread, for comparison; "janela" a downloaded report in its window,
// which finds the pages in the report's bytes first), the message panel and a tool tip; and as
// plain text, in a message box and in a name's label. The attacks cost Qt far more than their
// size: nested tables, spanned columns, a run no line can break, entities, combining marks;
// and a whole document's sum of small things: margins in units of the font, pictures by their
// count and their pixels, blocks Qt makes of newlines, tags that cost time before any text,
// changes of direction; an honest report page besides. The figures: milliseconds from the
// text's arrival until it has been laid out and shown (the median of five, or the first when it
// takes a second), the peak memory it took past the text itself, and the longest the event
// loop stood still meanwhile (the whole time where the GUI thread lays the text out), with the
// bound the client applies, against the goal of 100 ms of standing still; with --bruto also
// without the bound, once, for comparison. Each case runs in a child process of its own,
// killed past the deadline: without the bound some never finish. The exit status is 2 when a
// bounded case misses the goal (bench/metas.h).
//
//   bench_html_servidor [--bruto] [--lugar=PLACE...] [--ataque=ATTACK...] [DEADLINE_SECONDS]
//   bench_html_servidor caso rotulo|documento|sincrono|relatorio|janela|painel|dica|caixa|nome
//   limitado|bruto
//   ATTACK
// With BENCH_CPU=1 a case also prints, on stderr, the worker's CPU and wall time of each page.

#include "memoria.h"
#include "metas.h"
#include "relatorios/frmrelatorio.h"
#include "widgets/caixastextosimples.h"
#include "widgets/dicatextosimples.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/exibidorhtml.h"
#include "widgets/textosimples.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr qint64 META_MS = 100;
constexpr int REPETICOES = 5;

struct Ataque
{
    const char *nome;
    QString (*html)();
};

QString tabelas(int niveis)
{
    return QStringLiteral("<table><tr><td>").repeated(niveis) + QStringLiteral("miolo")
           + QStringLiteral("</td></tr></table>").repeated(niveis);
}

QString palavra(int tamanho)
{
    return QStringLiteral("<p>") + QString(tamanho, QLatin1Char('a')) + QStringLiteral("</p>");
}

// A page of many paragraphs, each a single letter at the largest font under a margin measured
// in the font's own size.
QString margens(int paragrafos)
{
    return QStringLiteral("<p style=\"font-size:72pt;margin-top:2000em\">x</p>")
        .repeated(paragrafos);
}

// A picture of one colour: a few kilobytes of PNG for millions of pixels.
QString imagemDados(int lado, int altura = 0)
{
    QImage imagem(lado, altura > 0 ? altura : lado, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\">")
        .arg(QString::fromLatin1(bytes.toBase64()));
}

QString atributos(int quantos, int tamanho)
{
    QString html = QStringLiteral("<p");
    const QString valor(tamanho, QLatin1Char('v'));
    for (int i = 0; i < quantos; ++i)
        html += QStringLiteral(" a%1=\"%2\"").arg(i).arg(valor);
    return html + QStringLiteral(">x</p>");
}

// A report page as the server sends one: a heading and a table of 100 rows of 8 columns.
QString honesta()
{
    QString html = QStringLiteral("<h3>Relat&oacute;rio de posi&ccedil;&otilde;es</h3>"
                                  "<table border=1 cellspacing=0><tr>");
    for (int coluna = 0; coluna < 8; ++coluna)
        html += QStringLiteral("<th>Coluna %1</th>").arg(coluna);
    html += QStringLiteral("</tr>");
    for (int linha = 0; linha < 100; ++linha) {
        html += QStringLiteral("<tr>");
        for (int coluna = 0; coluna < 8; ++coluna)
            html += QStringLiteral("<td>%1 valor %2</td>").arg(linha).arg(coluna);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

const Ataque ATAQUES[] = {
    {"honesta-100x8", honesta},
    // The pictures report's line: the server's values, escaped, in two rows of eight cells.
    {"celulas-8x4000",
     [] {
         return QStringLiteral("<table><tr>")
                + (QStringLiteral("<td>") + QStringLiteral("valor ").repeated(4000 / 6)
                   + QStringLiteral("</td>"))
                      .repeated(8)
                + QStringLiteral("</tr></table>");
     }},
    {"tabelas-14", [] { return tabelas(14); }},
    {"tabelas-50", [] { return tabelas(50); }},
    // 91 bytes: three nested tables, each cell spanning 100,000 columns.
    {"colunas-3x100000",
     [] {
         return QStringLiteral("<table><tr><td colspan=100000>").repeated(3)
                + QStringLiteral("x</td></tr></table>").repeated(3);
     }},
    // 984 bytes: one row of 40 cells spanning 99,999 columns each.
    {"linha-40x99999",
     [] {
         return QStringLiteral("<table><tr>")
                + QStringLiteral("<td colspan=99999>x</td>").repeated(40)
                + QStringLiteral("</tr></table>");
     }},
    {"palavra-100K", [] { return palavra(100 * 1000); }},
    {"palavra-300K", [] { return palavra(300 * 1000); }},
    {"palavra-1M", [] { return palavra(1000 * 1000); }},
    {"4-tabelas-100K",
     [] {
         return QStringLiteral("<table><tr><td>").repeated(4)
                + QStringLiteral("palavra ").repeated(100 * 1000 / 8)
                + QStringLiteral("</td></tr></table>").repeated(4);
     }},
    {"entidades-200000", [] { return QStringLiteral("&amp;").repeated(200 * 1000); }},
    {"marcas-100000", [] { return QStringLiteral("a") + QString(100 * 1000, QChar(0x0301)); }},
    // 1,960 bytes: 40 paragraphs whose margins, in 'em' of a 72 pt font, add up past what
    // Qt's layout can place.
    {"margens-em-40", [] { return margens(40); }},
    {"margens-em-250", [] { return margens(250); }},
    // Each of its own height: a name already loaded is not loaded again.
    {"imagens-40x2048",
     [] {
         QString html;
         for (int i = 0; i < 40; ++i)
             html += imagemDados(2048, 2048 - i);
         return html;
     }},
    {"imagens-4000",
     [] { return QStringLiteral("<p>") + imagemDados(1).repeated(4000) + QStringLiteral("</p>"); }},
    {"pre-40000",
     [] {
         return QStringLiteral("<pre>") + QStringLiteral("&#10;").repeated(40 * 1000)
                + QStringLiteral("</pre>");
     }},
    {"u2029-40000", [] { return QStringLiteral("x") + QString(40 * 1000, QChar(0x2029)); }},
    {"pre-wrap-40000",
     [] {
         return QStringLiteral("<p style=\"white-space:pre-wrap\">")
                + QStringLiteral("x&#10;").repeated(40 * 1000) + QStringLiteral("</p>");
     }},
    {"negritos-64M", [] { return QStringLiteral("<b></b>").repeated(64 * 1024 * 1024 / 7); }},
    {"desconhecidas-128M", [] { return QStringLiteral("<x>").repeated(128 * 1024 * 1024 / 3); }},
    {"atributos-60x1M", [] { return atributos(60, 1024 * 1024); }},
    {"direcao-200000", [] { return QStringLiteral("a\u05D0").repeated(100 * 1000); }},
    // A report as large as an answer may unpack to (256 MiB, a quarter of a megabyte packed):
    // one page of words, and as many empty pages as bytes.
    {"pagina-256M", [] { return QStringLiteral("palavra ").repeated(256 * 1024 * 1024 / 8); }},
    {"paginas-256M", [] { return QString(256 * 1024 * 1024, QChar(0)); }},
};

// The pop-up as the main window shows it, but not modal: shown and laid out, then closed.
void rotulo(const QString &html, bool limitado)
{
    const QString texto = limitado ? documentoHtmlSeguro::textoParaRotulo(html) : html;
    QMessageBox caixa(QMessageBox::Information, QStringLiteral("Pop-up"), texto, QMessageBox::Ok);
    caixa.setTextFormat(Qt::RichText);
    caixa.show();
    QCoreApplication::processEvents();
}

// The longest the event loop went without turning in the last case shown, in ms: the
// whole case for a place that lays the text out on the GUI thread.
qint64 maiorParada = -1;

// A page shown through the worker that lays it out first, as the report windows and the
// embedded action's report show one: the event loop turns, ticked every 10 ms, from the
// page's arrival until it is shown.
void exibirComposto(QTextBrowser *navegador, const QString &html)
{
    navegador->show();
    QCoreApplication::processEvents();
    auto *exibidor = new exibidorHtml(navegador);
    QEventLoop laco;
    QObject::connect(exibidor, &exibidorHtml::exibido, &laco, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QElapsedTimer desde;
    qint64 maior = 0;
    QTimer tique;
    tique.setInterval(10);
    QObject::connect(&tique, &QTimer::timeout,
                     [&desde, &maior] { maior = std::max(maior, desde.restart()); });
    tique.start();
    desde.start();
    exibidor->exibir(html);
    laco.exec();
    navegador->viewport()->repaint();
    QCoreApplication::processEvents();
    maiorParada = std::max(maior, desde.elapsed());
    if (qEnvironmentVariableIsSet("BENCH_CPU"))
        std::fprintf(stderr, "cpu %lld us parede %lld us formatado %d\n",
                     static_cast<long long>(exibidor->ultima().cpuUs),
                     static_cast<long long>(exibidor->ultima().paredeUs),
                     int(exibidor->ultima().noOrcamento));
}

// A report page in a browser with the document that refuses local files, laid out by the
// worker when bounded.
void documento(const QString &html, bool limitado)
{
    QTextBrowser navegador;
    navegador.resize(800, 600);
    if (limitado)
        return exibirComposto(&navegador, documentoHtmlSeguro::limitado(html));
    documentoHtmlSeguro::instalar(&navegador);
    navegador.setHtml(html);
    navegador.show();
    QCoreApplication::processEvents();
}

// The same page bounded, but laid out on the GUI thread as it was before the worker.
void sincrono(const QString &html, bool limitado)
{
    QTextBrowser navegador;
    navegador.resize(800, 600);
    documentoHtmlSeguro::instalar(&navegador);
    navegador.setHtml(limitado ? documentoHtmlSeguro::limitado(html) : html);
    navegador.show();
    QCoreApplication::processEvents();
}

// The report's bytes, as the connection unpacked them before the window opens.
QByteArray conteudoRelatorio;

// A page of a downloaded report, from the report's bytes as the report window pages them.
void relatorio(bool limitado)
{
    const QByteArray &conteudo = conteudoRelatorio;
    QTextBrowser navegador;
    navegador.resize(800, 600);
    if (limitado)
        return exibirComposto(&navegador,
                              frmRelatorio::paginaLimitada(conteudo, 0, conteudo.size()));
    documentoHtmlSeguro::instalar(&navegador);
    navegador.setHtml(QString::fromLatin1(conteudo));
    navegador.show();
    QCoreApplication::processEvents();
}

// A downloaded report in its window, from the report's bytes as the connection unpacked them:
// the window finds its pages and shows the first through the worker. The stall counts from the
// window's making until the page is shown.
void janela()
{
    QElapsedTimer desde;
    desde.start();
    frmRelatorio relatorio(conteudoRelatorio, nullptr, nullptr, 0);
    qint64 maior = desde.elapsed();
    relatorio.resize(800, 600);
    relatorio.show();
    exibidorHtml *exibidor = relatorio.pagina()->exibidor();
    QEventLoop laco;
    QObject::connect(exibidor, &exibidorHtml::exibido, &laco, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer tique;
    tique.setInterval(10);
    QObject::connect(&tique, &QTimer::timeout,
                     [&desde, &maior] { maior = std::max(maior, desde.restart()); });
    tique.start();
    if (exibidor->aguardando())
        laco.exec();
    const qint64 janelaMs = maior;
    relatorio.pagina()->viewport()->repaint();
    QCoreApplication::processEvents();
    maiorParada = std::max(maior, desde.elapsed());
    if (qEnvironmentVariableIsSet("BENCH_CPU"))
        std::fprintf(
            stderr, "janela %lld ms cpu %lld us formatado %d\n", static_cast<long long>(janelaMs),
            static_cast<long long>(exibidor->ultima().cpuUs), int(exibidor->ultima().noOrcamento));
}

// A line of the message panel, put in at the top as the main window does.
void painel(const QString &html, bool limitado)
{
    QTextBrowser navegador;
    navegador.resize(400, 300);
    documentoHtmlSeguro::instalar(&navegador);
    navegador.setHtml(QStringLiteral("<p>linha anterior</p>"));
    navegador.show();
    QCoreApplication::processEvents();
    QTextCursor cursor(navegador.document());
    cursor.insertHtml(
        limitado ? documentoHtmlSeguro::limitado(html, documentoHtmlSeguro::LIMITES_ROTULO) : html);
    QCoreApplication::processEvents();
}

// A name in a tool tip.
void dica(const QString &texto, bool limitado)
{
    QWidget janela;
    janela.show();
    const QString dica = limitado ? dicaTextoSimples(texto)
                                  : QStringLiteral("<p style=\"white-space:pre\">")
                                        + texto.toHtmlEscaped() + QStringLiteral("</p>");
    QToolTip::showText(QPoint(10, 10), dica, &janela);
    QCoreApplication::processEvents();
    QToolTip::hideText();
}

// A server's text in a message box, as every box shows one: plain text, through the
// application's filter that the program installs (without it, plain text as it came).
void caixa(const QString &texto, bool limitado)
{
    std::unique_ptr<caixasTextoSimples> filtro;
    if (limitado)
        filtro = std::make_unique<caixasTextoSimples>();
    QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Aviso"), texto, QMessageBox::Ok);
    caixa.setTextFormat(Qt::PlainText);
    caixa.show();
    QCoreApplication::processEvents();
}

// A name in a label of plain text, as the registers and the vehicle window show one.
void nome(const QString &texto, bool limitado)
{
    QLabel rotulo;
    rotulo.setTextFormat(Qt::PlainText);
    rotulo.setText(limitado ? textoSimples(texto) : texto);
    rotulo.show();
    QCoreApplication::processEvents();
}

void mostrar(const QString &lugar, const QString &html, bool limitado)
{
    if (lugar == QLatin1String("rotulo"))
        rotulo(html, limitado);
    else if (lugar == QLatin1String("documento"))
        documento(html, limitado);
    else if (lugar == QLatin1String("sincrono"))
        sincrono(html, limitado);
    else if (lugar == QLatin1String("relatorio"))
        relatorio(limitado);
    else if (lugar == QLatin1String("janela"))
        janela();
    else if (lugar == QLatin1String("painel"))
        painel(html, limitado);
    else if (lugar == QLatin1String("caixa"))
        caixa(html, limitado);
    else if (lugar == QLatin1String("nome"))
        nome(html, limitado);
    else
        dica(html, limitado);
}

int caso(const QStringList &argumentos)
{
    const QString lugar = argumentos.value(2);
    const bool limitado = argumentos.value(3) == QLatin1String("limitado");
    const auto *ataque = std::find_if(std::begin(ATAQUES), std::end(ATAQUES), [&](const Ataque &a) {
        return argumentos.value(4) == QLatin1String(a.nome);
    });
    if (ataque == std::end(ATAQUES))
        return 2;
    // Fonts and styles are loaded once, before any figure.
    conteudoRelatorio = QByteArrayLiteral("<b>aquecimento</b>");
    mostrar(lugar, QStringLiteral("<b>aquecimento</b>"), true);
    const QString html = ataque->html();
    if (lugar == QLatin1String("relatorio") || lugar == QLatin1String("janela"))
        conteudoRelatorio = html.toUtf8();
    const qint64 antes = MemoriaProcesso::residenteKb();
    // The peak is counted from here: the attack's own text is not the client's cost.
    MemoriaProcesso::zerarPico();
    std::vector<qint64> tempos;
    std::vector<qint64> paradas;
    // Repeated while quick: a case that takes seconds says so the first time.
    for (int i = 0; i < (limitado ? REPETICOES : 1) && (i == 0 || tempos.back() < 1000); ++i) {
        QElapsedTimer relogio;
        relogio.start();
        maiorParada = -1;
        mostrar(lugar, html, limitado);
        tempos.push_back(relogio.elapsed());
        paradas.push_back(maiorParada >= 0 ? maiorParada : tempos.back());
    }
    std::sort(tempos.begin(), tempos.end());
    std::sort(paradas.begin(), paradas.end());
    std::printf("%lld %lld %lld\n", static_cast<long long>(tempos.at(tempos.size() / 2)),
                static_cast<long long>(
                    std::max<qint64>(0, qint64(MemoriaProcesso::picoKb()) - antes) / 1024),
                static_cast<long long>(paradas.at(paradas.size() / 2)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication aplicacao(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.value(1) == QLatin1String("caso"))
        return caso(argumentos);

    const bool comBruto = argumentos.contains(QStringLiteral("--bruto"));
    int prazo = 30;
    for (const QString &argumento : argumentos.mid(1)) {
        if (argumento.toInt() > 0)
            prazo = argumento.toInt();
    }
    std::printf("%-10s %-9s %-18s %10s %10s %7s %10s\n", "place", "bound", "attack", "bytes", "ms",
                "+MB", "stall ms");
    Metas metas;
    const QStringList escolhidos = argumentos.filter(QStringLiteral("--lugar="));
    const QStringList ataquesEscolhidos = argumentos.filter(QStringLiteral("--ataque="));
    for (const char *lugar : {"rotulo", "documento", "sincrono", "relatorio", "janela", "painel",
                              "dica", "caixa", "nome"}) {
        if (!escolhidos.isEmpty()
            && !escolhidos.contains(QStringLiteral("--lugar=") + QLatin1String(lugar)))
            continue;
        for (const Ataque &ataque : ATAQUES) {
            if (!ataquesEscolhidos.isEmpty()
                && !ataquesEscolhidos.contains(QStringLiteral("--ataque=")
                                               + QLatin1String(ataque.nome)))
                continue;
            const int bytes = ataque.html().toUtf8().size();
            for (const char *limite : {"limitado", "bruto"}) {
                const bool limitado = qstrcmp(limite, "limitado") == 0;
                if (!limitado && !comBruto)
                    continue;
                QProcess filho;
                filho.start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("caso"), QLatin1String(lugar), QLatin1String(limite),
                             QLatin1String(ataque.nome)});
                QString resultado;
                QString memoria;
                QString parada;
                if (filho.waitForFinished(prazo * 1000)) {
                    const QStringList saida = QString::fromLatin1(filho.readAllStandardOutput())
                                                  .trimmed()
                                                  .split(QLatin1Char(' '));
                    resultado = saida.value(0);
                    memoria = saida.value(1);
                    parada = saida.value(2);
                } else {
                    filho.kill();
                    filho.waitForFinished();
                    resultado = QStringLiteral("> %1").arg(prazo * 1000);
                    parada = resultado;
                }
                // The goal is the event loop's: how long it stood still.
                bool numero = false;
                const qint64 ms = parada.toLongLong(&numero);
                std::string meta;
                if (limitado) {
                    // A case killed at the deadline, or that printed no figure, misses its goal.
                    const QByteArray nome = QByteArray(lugar) + ' ' + ataque.nome;
                    meta = metas.ate(nome.constData(), numero ? double(ms) : 1e9, META_MS, " ms");
                }
                std::printf("%-10s %-9s %-18s %10d %10s %7s %10s %s\n", lugar, limite, ataque.nome,
                            bytes, qPrintable(resultado), qPrintable(memoria), qPrintable(parada),
                            meta.c_str());
                std::fflush(stdout);
            }
        }
    }
    return metas.concluir();
}
