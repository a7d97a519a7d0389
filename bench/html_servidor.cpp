// Text from outside laid out as rich text, through each place that shows it: a pop-up's box, a
// report page's browser, the message panel and a tool tip; and as plain text, in a message box
// and in a name's label. The attacks cost Qt far more than
// their size: nested tables, spanned columns, a run no line can break, entities, combining
// marks; and a whole document's sum of small things: margins in units of the font, pictures
// by their count and their pixels, blocks Qt makes of newlines, tags that cost time before any
// text, changes of direction. The figures: milliseconds from the text's arrival until it has
// been laid out and shown (the median of five, or the first when it takes a second), and the
// peak memory it took past the text itself, with the bound the client
// applies, against the goal of 100 ms; with --bruto also without the bound, once, for comparison.
// Each case runs in a child process of its own, killed past the deadline: without the bound some
// never finish. The exit status is 2 when a bounded case misses the goal (bench/metas.h).
//
//   bench_html_servidor [--bruto] [--lugar=PLACE...] [--ataque=ATTACK...] [DEADLINE_SECONDS]
//   bench_html_servidor caso rotulo|documento|relatorio|painel|dica|caixa|nome limitado|bruto
//   ATTACK

#include "memoria.h"
#include "metas.h"
#include "relatorios/frmrelatorio.h"
#include "widgets/caixastextosimples.h"
#include "widgets/dicatextosimples.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/textosimples.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTextBrowser>
#include <QTextCursor>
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

const Ataque ATAQUES[] = {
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

// A report page in a browser with the document that refuses local files, as the report
// windows have it.
void documento(const QString &html, bool limitado)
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
    documentoHtmlSeguro::instalar(&navegador);
    navegador.setHtml(limitado ? frmRelatorio::paginaLimitada(conteudo, 0, conteudo.size())
                               : QString::fromLatin1(conteudo));
    navegador.show();
    QCoreApplication::processEvents();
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
    else if (lugar == QLatin1String("relatorio"))
        relatorio(limitado);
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
    if (lugar == QLatin1String("relatorio"))
        conteudoRelatorio = html.toUtf8();
    const qint64 antes = MemoriaProcesso::residenteKb();
    // The peak is counted from here: the attack's own text is not the client's cost.
    MemoriaProcesso::zerarPico();
    std::vector<qint64> tempos;
    // Repeated while quick: a case that takes seconds says so the first time.
    for (int i = 0; i < (limitado ? REPETICOES : 1) && (i == 0 || tempos.back() < 1000); ++i) {
        QElapsedTimer relogio;
        relogio.start();
        mostrar(lugar, html, limitado);
        tempos.push_back(relogio.elapsed());
    }
    std::sort(tempos.begin(), tempos.end());
    std::printf("%lld %lld\n", static_cast<long long>(tempos.at(tempos.size() / 2)),
                static_cast<long long>(
                    std::max<qint64>(0, qint64(MemoriaProcesso::picoKb()) - antes) / 1024));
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
    std::printf("%-10s %-9s %-18s %10s %10s %7s\n", "place", "bound", "attack", "bytes", "ms",
                "+MB");
    Metas metas;
    const QStringList escolhidos = argumentos.filter(QStringLiteral("--lugar="));
    const QStringList ataquesEscolhidos = argumentos.filter(QStringLiteral("--ataque="));
    for (const char *lugar :
         {"rotulo", "documento", "relatorio", "painel", "dica", "caixa", "nome"}) {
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
                if (filho.waitForFinished(prazo * 1000)) {
                    const QStringList saida = QString::fromLatin1(filho.readAllStandardOutput())
                                                  .trimmed()
                                                  .split(QLatin1Char(' '));
                    resultado = saida.value(0);
                    memoria = saida.value(1);
                } else {
                    filho.kill();
                    filho.waitForFinished();
                    resultado = QStringLiteral("> %1").arg(prazo * 1000);
                }
                bool numero = false;
                const qint64 ms = resultado.toLongLong(&numero);
                std::string meta;
                if (limitado) {
                    // A case killed at the deadline, or that printed no figure, misses its goal.
                    const QByteArray nome = QByteArray(lugar) + ' ' + ataque.nome;
                    meta = metas.ate(nome.constData(), numero ? double(ms) : 1e9, META_MS, " ms");
                }
                std::printf("%-10s %-9s %-18s %10d %10s %7s %s\n", lugar, limite, ataque.nome,
                            bytes, qPrintable(resultado), qPrintable(memoria), meta.c_str());
                std::fflush(stdout);
            }
        }
    }
    return metas.concluir();
}
