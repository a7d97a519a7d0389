#pragma once

#include <QProcess>
#include <QString>

// The text of a printed PDF in the order it was drawn, without blanks or line breaks: a cell's
// text that wrapped in its column reads whole again. Empty when pdftotext fails.
inline QString textoImpresso(const QString &arquivo)
{
    QProcess processo;
    processo.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-raw"), arquivo, QStringLiteral("-")});
    if (!processo.waitForFinished(ESPERA_MS) || processo.exitCode() != 0)
        return QString();
    QString texto = QString::fromUtf8(processo.readAllStandardOutput());
    texto.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')).remove(QLatin1Char('\f'));
    return texto;
}
