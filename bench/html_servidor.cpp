// Server text laid out as rich text: a pop-up of nested tables through the box that shows it,
// and a report page of the same through the report browser. The figures: milliseconds from
// the text's arrival until its box or browser has been laid out and shown, with the bound
// that the client applies and, for comparison, without it. Each case runs in a child process
// of its own, killed past the deadline: without the bound the deeper ones never finish.
//
//   bench_html_servidor [DEADLINE_SECONDS]
//   bench_html_servidor caso rotulo|documento limitado|bruto LEVELS

#include "widgets/documentohtmlseguro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTextBrowser>

#include <cstdio>
#include <cstdlib>

namespace {

QString tabelasAninhadas(int niveis)
{
    return QStringLiteral("<table><tr><td>").repeated(niveis) + QStringLiteral("miolo")
           + QStringLiteral("</td></tr></table>").repeated(niveis);
}

// The pop-up as the main window shows it, but not modal: shown and laid out, then closed.
void rotulo(const QString &corpo, bool limitado)
{
    const QString html = QStringLiteral("<html><body><font size=\"4\">") + corpo
                         + QStringLiteral("</font></body></html>");
    const QString texto = limitado ? documentoHtmlSeguro::textoParaRotulo(html) : html;
    QMessageBox caixa(QMessageBox::Information, QStringLiteral("Pop-up"), texto, QMessageBox::Ok);
    caixa.setTextFormat(Qt::RichText);
    caixa.show();
    QCoreApplication::processEvents();
}

// A report page in a browser with the document that refuses local files, as the report
// windows have it.
void documento(const QString &corpo, bool limitado)
{
    QTextBrowser navegador;
    navegador.resize(800, 600);
    documentoHtmlSeguro::instalar(&navegador);
    navegador.setHtml(limitado ? documentoHtmlSeguro::limitado(corpo) : corpo);
    navegador.show();
    QCoreApplication::processEvents();
}

int caso(const QStringList &argumentos)
{
    const bool ehRotulo = argumentos.value(2) == QLatin1String("rotulo");
    const bool limitado = argumentos.value(3) == QLatin1String("limitado");
    const QString corpo = tabelasAninhadas(argumentos.value(4).toInt());
    QElapsedTimer relogio;
    relogio.start();
    if (ehRotulo)
        rotulo(corpo, limitado);
    else
        documento(corpo, limitado);
    std::printf("%lld\n", static_cast<long long>(relogio.elapsed()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication aplicacao(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.value(1) == QLatin1String("caso"))
        return caso(argumentos);

    const int prazo = argc > 1 ? std::atoi(argv[1]) : 30;
    std::printf("%-10s %-9s %7s %12s %12s\n", "path", "bound", "levels", "bytes", "ms");
    for (const char *caminho : {"rotulo", "documento"}) {
        for (const char *limite : {"limitado", "bruto"}) {
            for (const int niveis : {12, 14, 30, 50}) {
                QProcess filho;
                filho.start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("caso"), QLatin1String(caminho), QLatin1String(limite),
                             QString::number(niveis)});
                QString resultado;
                if (filho.waitForFinished(prazo * 1000)) {
                    resultado = QString::fromLatin1(filho.readAllStandardOutput()).trimmed();
                } else {
                    filho.kill();
                    filho.waitForFinished();
                    resultado = QStringLiteral("> %1").arg(prazo * 1000);
                }
                std::printf("%-10s %-9s %7d %12d %12s\n", caminho, limite, niveis,
                            int(tabelasAninhadas(niveis).toUtf8().size()), qPrintable(resultado));
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
