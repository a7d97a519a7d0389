// Text from outside laid out as rich text, through each place that shows it: a pop-up's box, a
// report page's browser (through the worker that lays a page out first; "fechar" the same
// browser closed while its worker decodes the page's picture, timing the close; "sincrono" is the
// same page laid out on the GUI thread, for comparison; "janela" a downloaded report in its window,
// which finds the pages in the report's bytes first; "pdf" the same window exporting its report
// to a PDF file, timed from the export's start until the file is announced, or the export
// refused for its pages told), the message panel and a tool tip; and as plain text, in a
// notice's message box and in a name's label. The attacks cost Qt far more than their
// size: nested tables, spanned columns, a run no line can break, entities, combining marks;
// and a whole document's sum of small things: margins in units of the font, pictures by their
// count and their pixels, blocks Qt makes of newlines, tags that cost time before any text,
// changes of direction; an honest report page besides. The figures: milliseconds from the
// text's arrival until it has been laid out and shown (the median of five, or the first when it
// takes a second), the peak memory it took past the text itself, and the longest the event
// loop stood still meanwhile (the whole time where the GUI thread lays the text out), with the
// bound the client applies, against the goal of 100 ms of standing still; with --bruto also
// without the bound, once, for comparison. The place "download" is a report of 256 MiB
// from the answer's bytes on: each output format written by a peer over loopback and read,
// unpacked, shown, saved or stored by the client's own reader and handler, until the first page
// is shown, the file saved or the positions stored (its attacks are the formats). Each case
// runs in a child process of its own, killed past the deadline (30 s unless a longer one is
// given): without the bound some never finish. The exit status is 2 when a bounded case misses the
// goal, and 1 when a bounded case ended without its figures (it fell over, or read no memory) or a
// place or attack named is none of them (bench/metas.h).
//
//   bench_html_servidor [--bruto] [--lugar=PLACE...] [--ataque=ATTACK...] [DEADLINE_SECONDS]
//   bench_html_servidor caso
//   rotulo|documento|fechar|sincrono|relatorio|janela|pdf|download|painel|dica|caixa|nome
//   limitado|bruto
//   ATTACK
// With BENCH_CPU=1 a case also prints, on stderr, the worker's CPU and wall time of each page,
// and each stall past 30 ms with the GUI thread's CPU time in it (a stall with little CPU is the
// thread waiting for a core or in the kernel), stamped with the wall clock's milliseconds to line
// it up with a trace. With BENCH_PDF_EXISTENTE=MB the place "pdf" writes over an earlier file of
// that many megabytes.

#include "argumentos.h"
#include "comum/comando.h"
#include "comum/imagemlimitada.h"
#include "comum/notificador.h"
#include "comum/tempocpu.h"
#include "crescimentopico.h"
#include "esperar.h"
#include "metas.h"
#include "protocolo/comandos.h"
#include "protocolo/downloadrelatorio.h"
#include "protocolo/tcpclient.h"
#include "relatorios/frmrelatorio.h"
#include "sessao/cliconf.h"
#include "suporte/htmlhostil.h"
#include "widgets/caixastextosimples.h"
#include "widgets/dicatextosimples.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/exibidorhtml.h"
#include "widgets/notificadorcaixas.h"
#include "widgets/textosimples.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr qint64 META_MS = 100;
// A window's close waits for no page or picture its worker still makes.
constexpr qint64 META_FECHAR_MS = 20;
constexpr int REPETICOES = 5;
// A case killed at its deadline misses its goal. The slowest bounded cases (a PDF of 100,000
// pages, a download of 256 MiB) take 15 to 25 s: a shorter deadline would charge the client
// with a kill the command line chose.
constexpr int PRAZO_MINIMO_S = 30;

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

// A picture of one colour: a few kilobytes of PNG for millions of pixels; of 16 bits a sample
// in the format given; padded after its end to the bytes given.
QString imagemDados(int lado, int altura = 0, QImage::Format formato = QImage::Format_RGB32,
                    int bytesPreenchidos = 0)
{
    QImage imagem(lado, altura > 0 ? altura : lado, formato);
    imagem.fill(imagem.hasAlphaChannel() ? QColor(40, 80, 200, 160) : QColor(Qt::blue));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    if (bytes.size() < bytesPreenchidos)
        bytes.append(QByteArray(bytesPreenchidos - bytes.size(), '\0'));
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
    // One picture that decodes slowly for its bytes (21 KB): 1448 x 1448 pixels of 16 bits a
    // sample with transparency, which Qt decodes to a format it converts again to paint.
    {"imagem-16bits-1448",
     [] {
         return QStringLiteral("<p>Foto do ve&iacute;culo</p>")
                + imagemDados(1448, 0, QImage::Format_RGBA64);
     }},
    {"imagem-1024", [] { return QStringLiteral("<p>Foto</p>") + imagemDados(1024); }},
    // 16 x 16 pixels padded to a megabyte: a "data:" URL of 1.3 million characters.
    {"imagem-16-1M",
     [] {
         return QStringLiteral("<p>Foto</p>")
                + imagemDados(16, 16, QImage::Format_RGB32, 1000 * 1000);
     }},
    // Words, or ideographs, which a line breaks between any two, at the largest font and line
    // height in a block whose margin leaves them no width: each a line of its own.
    {"palavras-margem-40000", [] { return linhasLargas(QStringLiteral("a ")); }},
    {"ideogramas-margem-40000", [] { return linhasLargas(QString(QChar(0x4E2D))); }},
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
    // As many empty pages as a PDF is made of (frmRelatorio::MAXIMO_PAGINAS_PDF).
    {"paginas-100000", [] { return QString(frmRelatorio::MAXIMO_PAGINAS_PDF, QChar(0)); }},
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

// The event loop's longest stand-still from its making: a 10 ms timer that did not fire on
// time tells how long the thread was held, and the stretch since its last tick counts too.
class VigiaParadas
{
public:
    explicit VigiaParadas(qint64 inicial = 0)
        : m_maior(inicial)
        , m_cpuUs(cpuDaLinhaUs())
    {
        m_tique.setInterval(10);
        QObject::connect(&m_tique, &QTimer::timeout, [this] {
            const qint64 parada = m_desde.restart();
            const qint64 cpuUs = cpuDaLinhaUs();
            if (parada > 30 && qEnvironmentVariableIsSet("BENCH_CPU"))
                std::fprintf(stderr, "parada %lld ms cpu %lld us em %lld\n",
                             static_cast<long long>(parada),
                             static_cast<long long>(cpuUs - m_cpuUs),
                             QDateTime::currentMSecsSinceEpoch() % 1000000);
            m_cpuUs = cpuUs;
            m_maior = std::max(m_maior, parada);
        });
        m_tique.start();
        m_desde.start();
    }

    // The longest so far, ticks only.
    qint64 atual() const { return m_maior; }
    // The longest, the stretch since the last tick included.
    qint64 maior() const { return std::max(m_maior, m_desde.elapsed()); }

private:
    // The GUI thread's own time, the thread the timer ticks in. Read as the watch starts too, so
    // that its first stall counts only the time spent in it, not all the thread spent before.
    static qint64 cpuDaLinhaUs() { return tempoCpuDaLinhaNs() / 1000; }

    QElapsedTimer m_desde;
    qint64 m_maior;
    qint64 m_cpuUs;
    QTimer m_tique;
};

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
    const VigiaParadas vigia;
    exibidor->exibir(html);
    laco.exec();
    navegador->viewport()->repaint();
    QCoreApplication::processEvents();
    maiorParada = vigia.maior();
    if (qEnvironmentVariableIsSet("BENCH_CPU"))
        std::fprintf(stderr,
                     "cpu %lld us (imagens %lld us, da GUI %lld us) parede %lld us formatado %d; "
                     "na GUI %lld us\n",
                     static_cast<long long>(exibidor->ultima().cpuUs),
                     static_cast<long long>(exibidor->ultima().imagensUs),
                     static_cast<long long>(exibidor->ultima().custoGuiUs),
                     static_cast<long long>(exibidor->ultima().paredeUs),
                     int(exibidor->ultima().formatada()),
                     static_cast<long long>(exibidor->custoGuiUs()));
}

// A report page in its browser, closed (as the operator closes its window) as soon as the
// worker begins to decode its picture, or once it is shown when it has none: the stall is
// the close alone, which waits for nothing the worker still does.
void fechar(const QString &html, bool limitado)
{
    const auto decodificando = std::make_shared<std::atomic_bool>(false);
    ImagemLimitada::setObservadorLeitura([decodificando] { *decodificando = true; });
    auto navegador = std::make_unique<QTextBrowser>();
    navegador->resize(800, 600);
    navegador->show();
    QCoreApplication::processEvents();
    auto *exibidor = new exibidorHtml(navegador.get());
    bool exibida = false;
    QObject::connect(exibidor, &exibidorHtml::exibido, [&exibida] { exibida = true; });
    exibidor->exibir(limitado ? documentoHtmlSeguro::limitado(html) : html);
    const bool chegou = esperar([&] { return *decodificando || exibida; }, 60000);
    QElapsedTimer fechamento;
    fechamento.start();
    navegador.reset();
    maiorParada = chegou ? fechamento.elapsed() : 60000;
    ImagemLimitada::setObservadorLeitura({});
    if (qEnvironmentVariableIsSet("BENCH_CPU"))
        std::fprintf(stderr, "fechada %s\n", exibida ? "exibida" : "decodificando");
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

// A downloaded report in its window, from the report's bytes and its pages as the worker that
// unpacked them found them: the window makes its first page on its worker and shows it through
// the browser's. The stall counts from the window's making until the page is shown.
void janela()
{
    const ConteudoRelatorio::Paginas paginas = ConteudoRelatorio::paginas(conteudoRelatorio);
    QElapsedTimer feitura;
    feitura.start();
    frmRelatorio relatorio(conteudoRelatorio, paginas, nullptr, nullptr, 0);
    const VigiaParadas vigia(feitura.elapsed());
    relatorio.resize(800, 600);
    relatorio.show();
    exibidorHtml *exibidor = relatorio.pagina()->exibidor();
    QEventLoop laco;
    QObject::connect(exibidor, &exibidorHtml::exibido, &laco, &QEventLoop::quit,
                     Qt::QueuedConnection);
    if (relatorio.aguardando())
        laco.exec();
    const qint64 janelaMs = vigia.atual();
    relatorio.pagina()->viewport()->repaint();
    QCoreApplication::processEvents();
    maiorParada = vigia.maior();
    if (qEnvironmentVariableIsSet("BENCH_CPU"))
        std::fprintf(
            stderr, "janela %lld ms cpu %lld us formatado %d\n", static_cast<long long>(janelaMs),
            static_cast<long long>(exibidor->ultima().cpuUs), int(exibidor->ultima().formatada()));
}

// Set when an export wrote no file, or was refused where it should not be: the case then
// prints no figure, and misses its goal.
bool pdfFalhou = false;

// The notices a window gives instead of a message box, which nobody here would close.
class NoticiasContadas : public Notificador
{
public:
    void notificar(Tipo, const QString &titulo, const QString &texto) override
    {
        ++quantas;
        if (qEnvironmentVariableIsSet("BENCH_CPU"))
            std::fprintf(stderr, "aviso %s: %s\n", qPrintable(titulo), qPrintable(texto));
    }
    int quantas = 0;
};

// A report's window (report 53, which exports to PDF) with its first page shown, then its
// report written to a PDF file: the stall counts from the export's start until the operator is
// told of the file, or, for a report of more pages than a PDF may have, of the refusal.
void pdf()
{
    NoticiasContadas noticias;
    const Notificador::Instalacao instalada(noticias);
    const ConteudoRelatorio::Paginas paginas = ConteudoRelatorio::paginas(conteudoRelatorio);
    const bool recusado = paginas.total > frmRelatorio::MAXIMO_PAGINAS_PDF;
    frmRelatorio relatorio(conteudoRelatorio, paginas, nullptr, nullptr, 53);
    relatorio.resize(800, 600);
    relatorio.show();
    if (!esperar([&relatorio] { return !relatorio.aguardando(); }, 60000))
        pdfFalhou = true;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    // The operator may write over an earlier export: BENCH_PDF_EXISTENTE megabytes of it.
    const int existente = qEnvironmentVariableIntValue("BENCH_PDF_EXISTENTE");
    if (existente > 0) {
        QFile anterior(arquivo);
        const QByteArray mega(1024 * 1024, 'x');
        if (!anterior.open(QIODevice::WriteOnly))
            pdfFalhou = true;
        for (int i = 0; i < existente; ++i)
            if (anterior.write(mega) != mega.size())
                pdfFalhou = true;
        anterior.close();
        ::sync();
    }
    relatorio.setEscolhaArquivo(
        [&arquivo](const QString &, const QString &, const QString &) { return arquivo; });
    bool anunciado = false;
    QObject::connect(&relatorio, &frmRelatorio::novoEvento, [&anunciado] {
        anunciado = true;
        if (qEnvironmentVariableIsSet("BENCH_CPU"))
            std::fprintf(stderr, "anunciado em %lld\n",
                         QDateTime::currentMSecsSinceEpoch() % 1000000);
    });
    QElapsedTimer exportacao;
    exportacao.start();
    // The export's pace and what it holds as it goes, every 2^16 sheets.
    if (qEnvironmentVariableIsSet("BENCH_CPU"))
        frmRelatorio::setObservadorExportacao([&exportacao, arquivo](int pagina, bool impressa) {
            if (impressa && (pagina + 1) % 65536 == 0)
                std::fprintf(stderr, "folhas %d ms %lld residente %ld kB arquivo %lld bytes\n",
                             pagina + 1, static_cast<long long>(exportacao.elapsed()),
                             MemoriaProcesso::residenteKb(),
                             static_cast<long long>(QFileInfo(arquivo).size()));
        });
    const VigiaParadas vigia;
    relatorio.actSalvarPdf_triggered();
    if (qEnvironmentVariableIsSet("BENCH_CPU"))
        std::fprintf(stderr, "inicio %lld ms em %lld\n",
                     static_cast<long long>(exportacao.elapsed()),
                     QDateTime::currentMSecsSinceEpoch() % 1000000);
    // A refusal is told before the export's start returns; an export is told when its file is
    // whole.
    if (recusado)
        pdfFalhou = noticias.quantas != 1 || QFileInfo::exists(arquivo);
    else if (!esperar([&anunciado] { return anunciado; }, 120000) || noticias.quantas > 0
             || QFileInfo(arquivo).size() <= 0)
        pdfFalhou = true;
    maiorParada = vigia.maior();
    if (qEnvironmentVariableIsSet("BENCH_CPU"))
        std::fprintf(stderr, "exportacao %lld ms parada %lld ms arquivo %lld bytes\n",
                     static_cast<long long>(exportacao.elapsed()),
                     static_cast<long long>(maiorParada),
                     static_cast<long long>(QFileInfo(arquivo).size()));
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

// A server's text in a message box, as the program's notices show one: bounded before the box
// is made (NotificadorCaixas::caixa), through the application's filter that the program
// installs; without the bound, a box given the plain text as it came.
void caixa(const QString &texto, bool limitado)
{
    if (limitado) {
        const caixasTextoSimples filtro;
        const auto caixa
            = NotificadorCaixas::caixa(Notificador::Tipo::Aviso, QStringLiteral("Aviso"), texto);
        caixa->show();
        QCoreApplication::processEvents();
        return;
    }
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

// --- A downloaded report, from the answer's bytes: the whole path of the client, through its
// own reader and handler over loopback, for each output format.

constexpr int TAMANHO_DOWNLOAD = 256 * 1024 * 1024;

struct Download
{
    const char *nome;
    int formato;
    QByteArray (*conteudo)();
};

// Lines written by 'linha' (given the line's number) until the content holds TAMANHO_DOWNLOAD
// bytes, after 'inicio'.
template <typename Linha>
QByteArray linhasAte(const QByteArray &inicio, Linha linha)
{
    QByteArray conteudo = inicio;
    conteudo.reserve(TAMANHO_DOWNLOAD);
    char texto[256];
    for (int i = 0; conteudo.size() < TAMANHO_DOWNLOAD; ++i) {
        const int n = linha(texto, int(sizeof texto), i);
        conteudo.append(texto, std::min(n, TAMANHO_DOWNLOAD - conteudo.size()));
    }
    return conteudo;
}

// Bytes no compressor shrinks, as the pictures of a PDF are: a xorshift's output.
QByteArray aleatorios(int tamanho)
{
    QByteArray bytes(tamanho, Qt::Uninitialized);
    uint64_t x = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < tamanho; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        bytes[i] = char(x);
    }
    return bytes;
}

const Download DOWNLOADS[] = {
    {"html-pagina-256M", comandos::Html,
     [] { return QByteArrayLiteral("palavra ").repeated(TAMANHO_DOWNLOAD / 8); }},
    {"html-paginas-256M", comandos::Html, [] { return QByteArray(TAMANHO_DOWNLOAD, '\0'); }},
    {"kml-256M", comandos::Kml,
     [] {
         return linhasAte("<?xml version=\"1.0\"?><kml><Document>\n", [](char *t, int n, int i) {
             return std::snprintf(t, size_t(n),
                                  "<Placemark><name>%d</name><Point><coordinates>-46.%05d,"
                                  "-23.%05d,0</coordinates></Point></Placemark>\n",
                                  i, i % 99991, i % 99989);
         });
     }},
    // Pictures packed already, then pages of text.
    {"pdf-256M", comandos::Pdf,
     [] {
         return linhasAte("%PDF-1.4\n" + aleatorios(24 * 1024 * 1024), [](char *t, int n, int i) {
             return std::snprintf(t, size_t(n),
                                  "BT /F1 9 Tf 40 %d Td (ABC%04d 05/03/2024 %02d:%02d:%02d "
                                  "%d km/h) Tj ET\n",
                                  i % 800, i % 9973, i / 3600 % 24, i / 60 % 60, i % 60, i % 130);
         });
     }},
    {"csv-256M", comandos::Csv,
     [] {
         return linhasAte("Placa;Data;Velocidade (km/h);Endereco;Latitude;Longitude\n",
                          [](char *t, int n, int i) {
                              return std::snprintf(
                                  t, size_t(n),
                                  "ABC%04d;05/03/2024 %02d:%02d:%02d;%d;Avenida Paulista, "
                                  "%d;-23.%05d;-46.%05d\n",
                                  i % 9973, i / 3600 % 24, i / 60 % 60, i % 60, i % 130, i % 2000,
                                  i % 99991, i % 99989);
                          });
     }},
    {"pos-256M", comandos::Pos,
     [] {
         return linhasAte("latitude;longitude;data\n", [](char *t, int n, int i) {
             return std::snprintf(t, size_t(n), "-23.%05d;-46.%05d;2024/03/%02d %02d:%02d:%02d\n",
                                  i % 99991, i % 99989, 1 + i / 86400 % 28, i / 3600 % 24,
                                  i / 60 % 60, i % 60);
         });
     }},
};

// Packed as fast as zlib packs: the client unpacks whatever level the server used.
QByteArray comprimirRapido(const QByteArray &conteudo)
{
    uLongf tamanho = compressBound(uLong(conteudo.size()));
    QByteArray saida(int(tamanho), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(saida.data()), &tamanho,
                  reinterpret_cast<const Bytef *>(conteudo.constData()), uLong(conteudo.size()),
                  Z_BEST_SPEED)
        != Z_OK)
        return QByteArray();
    saida.resize(int(tamanho));
    return saida;
}

// A peer of the client's connection that writes the answers from a thread of its own, straight
// from the bytes the benchmark holds: no copy of them is counted as the client's.
class ParBruto
{
public:
    ~ParBruto()
    {
        for (int socket : {m_par, m_escuta})
            if (socket >= 0)
                ::close(socket);
    }
    bool escutar()
    {
        m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        return m_escuta >= 0
               && ::bind(m_escuta, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0
               && ::listen(m_escuta, 1) == 0
               && ::getsockname(m_escuta, reinterpret_cast<sockaddr *>(&endereco), &tamanho) == 0
               && (m_porta = ntohs(endereco.sin_port)) != 0;
    }
    bool aceitar()
    {
        m_par = ::accept(m_escuta, nullptr, nullptr);
        return m_par >= 0;
    }
    quint16 porta() const { return m_porta; }
    // Writes the bytes on a thread of its own; the thread is joined by terminar().
    void escrever(const QByteArray &bytes)
    {
        m_escritor = std::thread([this, &bytes] {
            for (qint64 enviados = 0; enviados < bytes.size();) {
                const ssize_t n = ::send(m_par, bytes.constData() + enviados,
                                         size_t(bytes.size() - enviados), MSG_NOSIGNAL);
                if (n <= 0)
                    return;
                enviados += n;
            }
        });
    }
    void terminar()
    {
        if (m_escritor.joinable())
            m_escritor.join();
    }

private:
    int m_escuta = -1;
    int m_par = -1;
    quint16 m_porta = 0;
    std::thread m_escritor;
};

// The answer to a pending download of 'formato', written to the client; returns when the
// client has done what the format asks (the report's window shows its first page, the file is
// saved, the positions are stored) or after two minutes. The longest stall goes to maiorParada.
bool baixar(ParBruto &par, const QByteArray &pacote, comandos &cmd, int formato)
{
    int feitos = 0;
    const QMetaObject::Connection salvo
        = QObject::connect(&cmd, &comandos::novoEvento, [&feitos] { ++feitos; });
    const QMetaObject::Connection guardadas
        = QObject::connect(&cmd, &comandos::carregarRelatorioPosicoes, [&feitos] { ++feitos; });
    const QPointer<QObject> anterior(cmd.janelaRelatorio());
    const auto feito = [&] {
        if (formato != comandos::Html)
            return feitos > 0;
        const auto *janela = qobject_cast<frmRelatorio *>(cmd.janelaRelatorio());
        return anterior.isNull() && janela && !janela->aguardando();
    };
    const VigiaParadas vigia;
    par.escrever(pacote);
    const bool chegou = esperar(feito, 120000);
    maiorParada = vigia.maior();
    par.terminar();
    QObject::disconnect(salvo);
    QObject::disconnect(guardadas);
    return chegou;
}

// A case's line for the parent: its milliseconds, the growth of the resident peak in MiB and
// the longest stall. False, saying so, when the peak was not read: a figure of nothing.
bool imprimirCaso(qint64 ms, const CrescimentoPico &pico, qint64 parada)
{
    const double miB = pico.miB();
    if (!std::isfinite(miB)) {
        std::fprintf(stderr, "o pico de memoria nao se leu\n");
        return false;
    }
    std::printf("%lld %lld %lld\n", static_cast<long long>(ms), static_cast<long long>(miB),
                static_cast<long long>(parada));
    return true;
}

// One download of 256 MiB, after a small one of the same format (fonts, the window's classes,
// the store's statements). Prints the milliseconds until done, the growth of the resident peak
// in MiB and the longest stall.
int casoDownload(const QString &nome)
{
    const auto *download
        = std::find_if(std::begin(DOWNLOADS), std::end(DOWNLOADS),
                       [&](const Download &d) { return nome == QLatin1String(d.nome); });
    if (download == std::end(DOWNLOADS))
        return 2;
    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    comandos cmd(nullptr, &conf);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("relatorio"));
    cmd.setEscolhaArquivo(
        [&arquivo](const QString &, const QString &, const QString &) { return arquivo; });
    frmRelatorio::instalarEm(&cmd);
    ParBruto par;
    tcpClient cliente(nullptr, &conf, &cmd, tcpClient::Principal);
    if (!par.escutar())
        return 1;
    cliente.setServPorta(QStringLiteral("127.0.0.1"), par.porta());
    if (!cliente.conectar() || !par.aceitar())
        return 1;
    const auto pedido = [&] {
        return conf.novoComando(
            Comando::GetRelatorio2,
            QVariantList{5u, 0u, QStringLiteral("Usss"), QStringList(), download->formato}, &conf);
    };
    const QByteArray pequeno = downloadRelatorio(pedido(), download->conteudo().left(64 * 1024));
    QByteArray pacote;
    {
        const QByteArray conteudo = download->conteudo();
        const QByteArray bruto = comprimirRapido(conteudo);
        if (bruto.isEmpty() || uint32_t(bruto.size()) > comandos::LIMITE_RELATORIO_COMPRIMIDO) {
            std::fprintf(stderr, "%s: %d bytes comprimidos\n", download->nome, int(bruto.size()));
            return 1;
        }
        pacote = downloadRelatorio(pedido(), uint32_t(conteudo.size()), bruto);
    }
    if (!baixar(par, pequeno, cmd, download->formato))
        return 1;
    const CrescimentoPico pico;
    QElapsedTimer relogio;
    relogio.start();
    if (!baixar(par, pacote, cmd, download->formato))
        return 1;
    const qint64 ms = relogio.elapsed();
    if (!imprimirCaso(ms, pico, maiorParada))
        return 1;
    delete cmd.janelaRelatorio();
    return 0;
}

void mostrar(const QString &lugar, const QString &html, bool limitado)
{
    if (lugar == QLatin1String("rotulo"))
        rotulo(html, limitado);
    else if (lugar == QLatin1String("documento"))
        documento(html, limitado);
    else if (lugar == QLatin1String("fechar"))
        fechar(html, limitado);
    else if (lugar == QLatin1String("sincrono"))
        sincrono(html, limitado);
    else if (lugar == QLatin1String("relatorio"))
        relatorio(limitado);
    else if (lugar == QLatin1String("janela"))
        janela();
    else if (lugar == QLatin1String("pdf"))
        pdf();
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
    if (lugar == QLatin1String("download"))
        return casoDownload(argumentos.value(4));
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
    if (lugar == QLatin1String("relatorio") || lugar == QLatin1String("janela")
        || lugar == QLatin1String("pdf"))
        conteudoRelatorio = html.toUtf8();
    // The peak is counted from here: the attack's own text is not the client's cost.
    const CrescimentoPico pico;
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
    if (pdfFalhou)
        return 1;
    std::sort(tempos.begin(), tempos.end());
    std::sort(paradas.begin(), paradas.end());
    return imprimirCaso(tempos.at(tempos.size() / 2), pico, paradas.at(paradas.size() / 2)) ? 0 : 1;
}

// The places a text is shown in, in the order they run.
constexpr const char *LUGARES[]
    = {"rotulo", "documento", "fechar", "sincrono", "relatorio", "janela",
       "pdf",    "download",  "painel", "dica",     "caixa",     "nome"};

const char *nomeDe(const char *nome)
{
    return nome;
}
const char *nomeDe(const Ataque &ataque)
{
    return ataque.nome;
}
const char *nomeDe(const Download &download)
{
    return download.nome;
}

// Runs one case in a child process, killed past the deadline, and prints its line; a bounded
// case counts against the goal of the event loop's longest stall.
void rodarCaso(const char *lugar, const char *limite, const char *ataque, int bytes, int prazo,
               Metas &metas)
{
    const bool limitado = qstrcmp(limite, "limitado") == 0;
    QProcess filho;
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("caso"), QLatin1String(lugar), QLatin1String(limite),
                 QLatin1String(ataque)});
    QString resultado;
    QString memoria;
    QString parada;
    bool terminou = false;
    if (filho.waitForFinished(prazo * 1000)) {
        const QStringList saida
            = QString::fromLatin1(filho.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        resultado = saida.value(0);
        memoria = saida.value(1);
        parada = saida.value(2);
        terminou = filho.exitStatus() == QProcess::NormalExit && filho.exitCode() == 0;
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
        // A case killed at the deadline misses its goal; one that ended without its figures
        // (it fell over, or read no memory) measured nothing, and the run fails.
        const QByteArray nome = QByteArray(lugar) + ' ' + ataque;
        const qint64 metaMs = qstrcmp(lugar, "fechar") == 0 ? META_FECHAR_MS : META_MS;
        if (resultado.startsWith(QLatin1Char('>')))
            meta = metas.ate(nome.constData(), 1e9, metaMs, " ms");
        else if (!terminou || !numero)
            meta = metas.ate(nome.constData(), std::nan(""), metaMs, " ms");
        else
            meta = metas.ate(nome.constData(), double(ms), metaMs, " ms");
    }
    std::printf("%-10s %-9s %-18s %10d %10s %7s %10s %s\n", lugar, limite, ataque, bytes,
                qPrintable(resultado), qPrintable(memoria), qPrintable(parada), meta.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless told otherwise, as the other benchmarks: without a display the default
    // platform aborts. Each case's child process inherits the choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.value(1) == QLatin1String("caso"))
        return caso(argumentos);

    const bool comBruto = argumentos.contains(QStringLiteral("--bruto"));
    QStringList escolhidos;
    QStringList ataquesEscolhidos;
    QStringList numeros;
    for (const QString &argumento : argumentos.mid(1)) {
        if (argumento.startsWith(QLatin1String("--lugar=")))
            escolhidos << argumento.mid(8);
        else if (argumento.startsWith(QLatin1String("--ataque=")))
            ataquesEscolhidos << argumento.mid(9);
        else if (argumento != QLatin1String("--bruto"))
            numeros << argumento;
    }
    Argumentos linha(numeros, "bench_html_servidor [--bruto] [--lugar=LUGAR...] "
                              "[--ataque=ATAQUE...] [PRAZO_S]");
    const int prazo = linha.inteiro(1, PRAZO_MINIMO_S, PRAZO_MINIMO_S, "PRAZO_S");
    linha.semMaisQue(1);
    // A place or an attack named that is none of them would leave a run that measured nothing.
    const auto conhecido = [](const QString &nome, const auto &nomes) {
        return std::any_of(std::begin(nomes), std::end(nomes),
                           [&](const auto &n) { return nome == QLatin1String(nomeDe(n)); });
    };
    for (const QString &lugar : qAsConst(escolhidos))
        if (!conhecido(lugar, LUGARES))
            linha.recusarPor(QStringLiteral("lugar desconhecido: ") + lugar);
    for (const QString &ataque : qAsConst(ataquesEscolhidos))
        if (!conhecido(ataque, ATAQUES) && !conhecido(ataque, DOWNLOADS))
            linha.recusarPor(QStringLiteral("ataque desconhecido: ") + ataque);
    if (!linha.validos())
        return linha.uso();
    std::printf("%-10s %-9s %-18s %10s %10s %7s %10s\n", "place", "bound", "attack", "bytes", "ms",
                "+MB", "stall ms");
    Metas metas;
    int casos = 0;
    const auto escolhido = [](const QStringList &lista, const char *nome) {
        return lista.isEmpty() || lista.contains(QLatin1String(nome));
    };
    for (const char *lugar : LUGARES) {
        if (!escolhido(escolhidos, lugar))
            continue;
        // A download is the client's whole path, bounds and all: no unbounded run.
        if (qstrcmp(lugar, "download") == 0) {
            for (const Download &download : DOWNLOADS) {
                if (!escolhido(ataquesEscolhidos, download.nome))
                    continue;
                rodarCaso(lugar, "limitado", download.nome, TAMANHO_DOWNLOAD, prazo, metas);
                ++casos;
            }
            continue;
        }
        for (const Ataque &ataque : ATAQUES) {
            if (!escolhido(ataquesEscolhidos, ataque.nome))
                continue;
            const int bytes = ataque.html().toUtf8().size();
            for (const char *limite : {"limitado", "bruto"}) {
                if (qstrcmp(limite, "limitado") == 0 || comBruto) {
                    rodarCaso(lugar, limite, ataque.nome, bytes, prazo, metas);
                    ++casos;
                }
            }
        }
    }
    // Places and attacks each known, but no pair of them (a download's format with a text
    // place): nothing was measured.
    metas.exigir(casos > 0, "nenhum caso de lugar e ataque escolhidos");
    return metas.concluir();
}
