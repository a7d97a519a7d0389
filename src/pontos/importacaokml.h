#pragma once

#include "comum/ponto.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class QStringRef;
class QThreadPool;
class QXmlStreamReader;

// Reads the routes of a KML file for the route register, off the GUI thread: a file at the byte
// cap held the event loop for half a minute. The job owns the file name and its flag; the
// register waits for none of it, and a register that goes or closes calls it off, after which
// its result is dropped.
// The file is read once, a block at a time, decoded and handed to one stream reader that both
// judges the document and reads its routes, a coordinates text a line at a time: no copy of
// the file, decoded or not, is ever held whole. What the reader does not bound itself is
// bounded before it (comum/filtroxml.h: a document type, whose entities read as hundreds of
// megabytes out of a few kilobytes, is refused before the reader sees it), and nesting past
// MAX_NIVEIS is refused. No route keeps more than MAX_PONTOS_ROTA points, which is all the
// server keeps (past it the route is only counted), no import more than MAX_ROTAS routes, no
// name more than MAX_NOME characters. A file within MAX_BYTES grows the process's peak by a few
// MiB, and by 2.1 times its size at most: an attribute's value, which the stream reader holds
// whole, and a thousand routes of the shortest lines (bench_importacao_kml,
// docs/performance.md).
class ImportacaoKml : public QObject
{
    Q_OBJECT

public:
    // The largest file read; a bigger one is refused before it is read.
    static constexpr qint64 MAX_BYTES = 32 * 1024 * 1024;
    // Elements one inside another: KML from any tool nests a dozen or so, and a reader's memory
    // grew with each level (32 MiB of nesting took 1.25 GB).
    static constexpr int MAX_NIVEIS = 256;
    // Routes one many-route import keeps and sends, one request each. A fleet's register holds
    // some hundreds; the connection's table of pending requests holds 65,535, and past it the
    // answers to other windows' requests were lost. A thousand leaves the table for the rest
    // of the program and is sent within a few minutes.
    static constexpr int MAX_ROTAS = 1000;
    // Characters of a route name kept: what the server's text fields hold (TAM_TEXTO less the
    // terminator).
    static constexpr int MAX_NOME = 511;
    // Characters of one number of a coordinate kept: no tool writes a coordinate of more, and
    // a longer one is refused as unreadable.
    static constexpr int MAX_NUMERO = 128;

    enum Modo { UmaRota, VariasRotas };

    enum class Falha {
        Abertura,          // the file name
        NaoRegular,        // the file name
        Tamanho,           // the file name
        Invalido,          //
        TipoDocumento,     //
        Aninhamento,       // the line
        Atributos,         // the line
        Conversao,         // the two parts of the tuple, as read (cut), and the line
        ForaDaFaixa,       // the two parts of the tuple, as read, and the line
        SemCoordenada,     //
        RotaSemCoordenada, // the route's name
        Xml,               // the reader's error text, and the line
        PontosDemais,      // the route's points, as a number
    };
    struct Aviso
    {
        Falha falha;
        QString primeiro;
        QString segundo;
        // The line of the file it is about, from 1; 0 when none.
        qint64 linha = 0;
    };

    struct Rota
    {
        QString nome;
        // Longitude and latitude of each point in turn, in ten-millionths of a degree (a
        // centimetre or so, far below a route's least radius of 100 m): half of what two
        // doubles take, so that routes of the shortest lines ("1,2") stay within the file's
        // size. Empty when the route has more than MAX_PONTOS_ROTA points.
        QVector<qint32> coordenadas;
        int total = 0;

        bool cabe() const;
        QList<ponto> pontos() const;
    };

    struct Resultado
    {
        Modo modo = UmaRota;
        // What the operator is told, in order; nothing is imported when there is any.
        QVector<Aviso> avisos;
        // One route: its first path. Many: one per folder that holds a path, in the order of
        // their names, the first MAX_ROTAS names of the file.
        QVector<Rota> rotas;
        // Folders with a path left out past MAX_ROTAS routes, and the names of the first few
        // (trechoLegivel::ITENS).
        int deFora = 0;
        QStringList nomesDeFora;
    };

    // What a line of a path holds once split at its commas.
    enum class Coordenada { Nenhuma, Ponto, Falha, ForaDaFaixa };
    // Reads one line: a longitude and a latitude in its first two parts, in the C locale. A
    // line of fewer than two parts holds none; numbers that are not finite or lie off the
    // globe (longitude past 180, latitude past 90, either way) are ForaDaFaixa. On a failure
    // 'partes' gets the two parts.
    static Coordenada converter(const QStringRef &linha, double &longitude, double &latitude,
                                QStringList *partes = nullptr);
    // The same for a line's first two parts.
    static Coordenada converterPartes(const QStringRef &primeira, const QStringRef &segunda,
                                      double &longitude, double &latitude);
    // Whether a start element of "kml" and one of "coordinates" occur, and of "Folder" and
    // "name" too when 'pastas' asks for them; a document type or nesting past MAX_NIVEIS is
    // not valid. Reads to the end, or to 'cancelado'.
    static bool valido(QXmlStreamReader &leitor, bool pastas,
                       const std::atomic_bool *cancelado = nullptr);

    // The whole read, on the calling thread: false when called off (the result then says
    // nothing).
    static bool ler(const QString &arquivo, Modo modo, Resultado &resultado,
                    const std::atomic_bool &cancelado);
    // Called on the reading thread as each read starts, before the file is opened: a test sees
    // where files are read and holds one there. Empty by default.
    static void setObservadorLeitura(std::function<void()> observador);
    // The one thread that reads, for every register: a test waits there for a read called off.
    static QThreadPool *trabalhador();

    explicit ImportacaoKml(QObject *parent);
    // Calls off the read under way; waits for nothing.
    ~ImportacaoKml() override;

    // Calls off the read under way, if any, and reads 'arquivo' on the worker.
    void iniciar(const QString &arquivo, Modo modo);
    void cancelar();
    bool emAndamento() const { return m_pedido != nullptr; }
    // The flag of the read under way, or of the last one called off.
    std::shared_ptr<const std::atomic_bool> pedido() const { return m_ultimoPedido; }

signals:
    // Not sent for a read called off.
    void lida(const ImportacaoKml::Resultado &resultado);

private:
    using Pedido = std::shared_ptr<std::atomic_bool>;

    void receber(const Pedido &pedido, const Resultado &resultado);

    Pedido m_pedido;
    Pedido m_ultimoPedido;
};
