#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

// A row of a login profile file, as event, detail and count.
struct LinhaPerfil
{
    QString evento;
    QString detalhe;
    QString contagem;
};

// The rows of the login profile file at the path, header left out.
inline QList<LinhaPerfil> linhasDoPerfil(const QString &caminho)
{
    QList<LinhaPerfil> linhas;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return linhas;
    arquivo.readLine();
    while (!arquivo.atEnd()) {
        const QStringList campos = QString::fromUtf8(arquivo.readLine()).split(QLatin1Char(','));
        const auto campo = [&](int i) {
            QString texto = campos.value(i);
            if (texto.startsWith(QLatin1Char('"')) && texto.endsWith(QLatin1Char('"')))
                texto = texto.mid(1, texto.size() - 2);
            return texto;
        };
        if (campos.size() > 5)
            linhas.append({campo(3), campo(4), campo(5)});
    }
    return linhas;
}
