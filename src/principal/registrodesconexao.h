#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

// The disconnection log: one Latin-1 line that records how the last session ended, kept in
// a file named after the login and sent to the server at the end of the next login.
//
// The line holds seven "|"-separated fields: user, login, last code of the main connection,
// last code of the events connection, local date and time, error sum, and an empty extra.
class registroDesconexao
{
public:
    // What the server receives: empty texts and zeros when there is nothing to send.
    struct Registro
    {
        QString usuario;
        QString login;
        uint32_t ultimoComando = 0;
        uint32_t ultimoEvento = 0;
        QString dataHora;
        uint8_t motivo = 0;
        QString extra;
    };

    static constexpr int TAMANHO_MAXIMO_LINHA = 511;
    static constexpr int CAMPOS = 7;

    // Codes added to the session's error sum, per connection.
    static uint32_t codigoErro(QAbstractSocket::SocketError erro, bool conexaoEventos);
    // The code of any error but the three the socket names, on either connection; also that
    // of a connection the client closed itself because it could not read the stream, which
    // the server must not take for one it closed.
    static constexpr uint32_t CODIGO_OUTRO_ERRO = 8;
    // Sums stop at the largest value instead of wrapping to a small one.
    static uint32_t somar(uint32_t soma, uint32_t codigo);
    // The sum travels in 8 bits: anything above 255 is sent as 255.
    static uint8_t motivoEnviado(uint64_t soma);

    // The login followed by ".log", in the user's private folder for the client's files;
    // empty when the login cannot name a file there (a separator, "..", a control character
    // or a character that file systems refuse), in which case nothing is written or read.
    static QString nomeArquivo(const QString &login);

    static QByteArray montarLinha(const QString &usuario, const QString &login,
                                  uint32_t ultimoComando, uint32_t ultimoEvento,
                                  const QDateTime &quando, uint32_t motivo);
    // A line that does not split into exactly seven fields gives the empty record.
    static Registro interpretar(const QByteArray &linha);

    // Replaces the file's content, never through a link; false when it could not be
    // written.
    static bool gravar(const QString &arquivo, const QByteArray &linha);
    // The record in the file, or the empty record when there is none.
    static Registro ler(const QString &arquivo);
};
