/*
 * Converts the proxy password to protected Base64 text and back through protecaoDados. The
 * one-argument forms pass an empty folder to the two-argument ones, which do the work. Both
 * directions report failure as an empty text.
 */
#include "protocolo/senhaproxy.h"

#include "plataforma/protecaodados.h"

#include <QtGlobal>

namespace {
const QString DESCRICAO = QStringLiteral("VELTO Proxy Password");
}

QString criptografarSenhaProxy(const QString &senha)
{
    return criptografarSenhaProxy(senha, QString());
}

QString descriptografarSenhaProxy(const QString &textoProtegido)
{
    return descriptografarSenhaProxy(textoProtegido, QString());
}

QString criptografarSenhaProxy(const QString &senha, const QString &pastaChave)
{
    if (senha.isEmpty())
        return QString();
    int erro = 0;
    QByteArray claro = senha.toUtf8();
    const QByteArray protegido = protecaoDados(pastaChave).proteger(claro, DESCRICAO, &erro);
    // Wiped before the failure check, so that both exits leave this UTF-8 copy zeroed.
    claro.fill('\0');
    if (protegido.isEmpty()) {
        qWarning("[ProxyCrypto] Falha ao criptografar senha do proxy (DPAPI), erro: %d", erro);
        return QString();
    }
    return QString::fromLatin1(protegido.toBase64());
}

QString descriptografarSenhaProxy(const QString &textoProtegido, const QString &pastaChave)
{
    if (textoProtegido.isEmpty())
        return QString();
    const QByteArray protegido = QByteArray::fromBase64(textoProtegido.toLatin1());
    // fromBase64 skips invalid characters, so text with no Base64 characters decodes to nothing
    // and stops here.
    if (protegido.isEmpty())
        return QString();
    int erro = 0;
    QByteArray claro = protecaoDados(pastaChave).desproteger(protegido, nullptr, &erro);
    // Failure is judged by erro, not by an empty result as when encrypting.
    if (erro != protecaoDados::Nenhum) {
        qWarning("[ProxyCrypto] Falha ao descriptografar senha do proxy (DPAPI), erro: %d", erro);
        return QString();
    }
    const QString senha = QString::fromUtf8(claro);
    // senha holds its own decoded copy, so zeroing these bytes leaves it intact.
    claro.fill('\0');
    return senha;
}
