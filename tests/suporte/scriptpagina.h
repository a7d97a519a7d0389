#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>

// Runs a script in a page and waits a few seconds for its result (invalid when none came).
inline QVariant resultadoScript(QWebEnginePage *pagina, const QString &script)
{
    QVariant resultado;
    bool pronto = false;
    pagina->runJavaScript(script, [&](const QVariant &v) {
        resultado = v;
        pronto = true;
    });
    (void)QTest::qWaitFor([&] { return pronto; }, ESPERA_MS);
    return resultado;
}

// The calls a test page recorded in its "chamadas" list, joined by "|".
inline QString chamadasPagina(QWebEnginePage *pagina)
{
    return resultadoScript(pagina, QStringLiteral("window.chamadas ? chamadas.join('|') : ''"))
        .toString();
}

// The page written to a file of the folder, as the address of that file.
inline QString enderecoArquivoPagina(const QTemporaryDir &pasta, const QByteArray &html)
{
    QFile arquivo(pasta.filePath(QStringLiteral("pagina.html")));
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(html) != html.size())
        return QString();
    return QUrl::fromLocalFile(arquivo.fileName()).toString();
}
