#pragma once

#include <QByteArray>
#include <QString>

// Protects bytes for the user who runs the program, the way the Windows data-protection
// API does: what one user protects only that user unprotects. The bytes are sealed with
// libsodium's secretbox under a random key kept in a file that only the user can read, in
// the program's settings folder. A protected value carries a description, as the system
// call's does.
class protecaoDados
{
public:
    // Failure numbers, reported as the system call reports its own.
    enum Erro : int {
        Nenhum = 0,
        BibliotecaIndisponivel = 1,
        ChaveIndisponivel = 2,
        DadosInvalidos = 3,
        FalhaAutenticacao = 4,
        DescricaoInvalida = 5
    };

    // 'pasta' holds the key file; empty means the folder of the program's settings.
    explicit protecaoDados(const QString &pasta = QString());

    QByteArray proteger(const QByteArray &dados, const QString &descricao, int *erro) const;
    QByteArray desproteger(const QByteArray &protegido, QString *descricao, int *erro) const;

    QString arquivoChave() const { return m_arquivoChave; }
    static QString pastaPadrao();

private:
    bool lerChave(unsigned char *chave, int *erro) const;
    bool criarChave(unsigned char *chave, int *erro) const;

    QString m_arquivoChave;
};
