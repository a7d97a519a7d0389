#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Checks a macro-sequence (.mcx) document by fixed rules, stopping at the first one that fails.
// No schema file takes part: the one shipped with the service is a tree of named nodes, not a
// description of what the server accepts, so acceptance rests on these rules alone.
class ValidadorMcx
{
public:
    // Items are checked only from this header version on; older files are refused by the
    // upload dialog.
    static constexpr double VERSAO_MINIMA = 2100.0;

    bool validar(const QJsonObject &raiz, QString *mensagem) const;
    bool validarCabecalho(const QJsonObject &cabecalho, QString *mensagem) const;
    bool validarMacro(const QJsonObject &macro, QString *mensagem) const;

    // The header's "version" as a number; anything but a JSON number reads as 0.
    static double versao(const QJsonObject &raiz);
};
