#pragma once

#include <QTest>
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
    (void)QTest::qWaitFor([&] { return pronto; }, 5000);
    return resultado;
}

// The calls a test page recorded in its "chamadas" list, joined by "|".
inline QString chamadasPagina(QWebEnginePage *pagina)
{
    return resultadoScript(pagina, QStringLiteral("window.chamadas ? chamadas.join('|') : ''"))
        .toString();
}
