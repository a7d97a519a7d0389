#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Checks a macro-sequence (.mcx) document by fixed rules, stopping at the first one that fails.
// The schema file beside the program is read and kept, but acceptance never depends on it:
// the file is a tree of named nodes, not a description of what the server accepts.
class ValidadorMcx
{
public:
    // Items are checked only from this header version on; older files are refused by the
    // upload dialog.
    static constexpr double VERSAO_MINIMA = 2100.0;
    // The schema is a few kilobytes; a larger file is not read.
    static constexpr qint64 BYTES_MAXIMOS_ESQUEMA = 1024 * 1024;

    ValidadorMcx();

    bool validar(const QJsonObject &raiz, QString *mensagem) const;
    bool validarCabecalho(const QJsonObject &cabecalho, QString *mensagem) const;
    bool validarMacro(const QJsonObject &macro, QString *mensagem) const;

    // The header's "version" as a number; anything but a JSON number reads as 0.
    static double versao(const QJsonObject &raiz);

    const QJsonObject &esquema() const { return m_esquema; }

private:
    QJsonObject m_esquema;
    QJsonValue m_valor;
};
