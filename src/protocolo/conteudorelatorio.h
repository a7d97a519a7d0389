#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <functional>

// The content of a downloaded report, as a worker thread unpacks it: a zlib stream that must
// unpack to exactly the size its answer announced, read a piece at a time so that a report of
// 256 MiB is never held twice and a worker called off stops within a piece. Nothing here
// touches the session or a window: the dispatcher hands the results to them on the GUI thread.
class ConteudoRelatorio
{
public:
    // How much is unpacked between two looks at the flag that calls the work off.
    static constexpr int PEDACO = 1024 * 1024;
    // A position line longer than this holds no position (a line is some 40 bytes): skipped,
    // so that one line of 256 MiB is never kept whole.
    static constexpr int LIMITE_LINHA_POSICAO = 4096;

    enum class Desfecho {
        Integro,     // unpacked to exactly the size announced
        Corrompido,  // a stream that fails, or unpacks to more or fewer bytes
        Cancelado,   // called off before the end
        FalhaDestino // the destination of the bytes refused them (a file that failed)
    };

    struct Descompactado
    {
        Desfecho desfecho = Desfecho::Corrompido;
        // zlib's last answer and the bytes unpacked, for the log.
        int codigoZlib = 0;
        quint64 produzidos = 0;
    };

    // Unpacks 'comprimido', announced to unpack to 'tamanho' bytes. With 'contiguo' the bytes go
    // straight into it (room for 'tamanho'); each piece is then handed to 'pedaco' (when given),
    // whose false stops the work as FalhaDestino. Bytes after the end of the stream are not
    // part of it.
    static Descompactado descompactar(const QByteArray &comprimido, uint32_t tamanho,
                                      const std::atomic_bool &cancelado, char *contiguo,
                                      const std::function<bool(const char *, int)> &pedaco);

    // The whole content in one array of the size announced (with a zero after it); empty
    // unless whole.
    static QByteArray descompactarInteiro(const QByteArray &comprimido, uint32_t tamanho,
                                          const std::atomic_bool &cancelado,
                                          Descompactado *desfecho);

    // Where an HTML report's pages lie: its pages are separated by zeros, and a report that ends
    // in a zero has no page after it. Found on the worker, a report of 256 MiB costs the window
    // nothing to open (counting its zeros and finding the first took 50-100 ms).
    struct Paginas
    {
        int total = 0;
        // Where the first page ends: at its zero, or at the end of the content.
        int fimPrimeira = 0;
    };
    static Paginas paginas(const QByteArray &conteudo);

    // Unpacks into the open file, then flushes it: a write that the device buffered can still
    // fail when it is flushed. 'erro' takes the file's error text on FalhaDestino.
    static Descompactado gravar(QFile &arquivo, const QByteArray &comprimido, uint32_t tamanho,
                                const std::atomic_bool &cancelado, QString *erro);

    // One line of a position report as the content gives it: the date still in the server's
    // zone and its text.
    struct Posicao
    {
        QString data;
        double latitude = 0;
        double longitude = 0;
    };

    // Reads position lines from the pieces of the content: Latin-1 lines split at "\n", the
    // first one naming the columns; a line whose simplified form is empty is no line; the
    // others are split at ";" into latitude, longitude and date, further fields ignored. At
    // most 'limite' positions are kept; the lines after them are only counted.
    class LeitorPosicoes
    {
    public:
        explicit LeitorPosicoes(int limite)
            : m_limite(limite)
        {}

        void ler(const char *dados, int tamanho);
        // The last line, which no "\n" ends.
        void concluir();

        QVector<Posicao> posicoes;
        // Lines with fewer than three fields, or longer than LIMITE_LINHA_POSICAO, and the
        // number of the first of them (counted from 1, the header included).
        int semPosicao = 0;
        int primeiraSemPosicao = 0;
        // Lines left unread once 'limite' positions were kept.
        int alemDoLimite = 0;

    private:
        void linha(const char *dados, int tamanho);

        int m_limite;
        int m_numero = 0;
        // The start of a line whose end is in a later piece (none past the limit of a line).
        QByteArray m_resto;
        bool m_longa = false;
    };

    // Unpacks a position report, keeping at most 'limite' positions.
    static LeitorPosicoes lerPosicoes(const QByteArray &comprimido, uint32_t tamanho,
                                      const std::atomic_bool &cancelado, int limite,
                                      Descompactado *desfecho);
};
