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
// its result is dropped. No route keeps more than MAX_PONTOS_ROTA points, which is all the
// server keeps: past it the route is only counted, so the memory a file takes stays within a
// few times its bytes.
class ImportacaoKml : public QObject
{
    Q_OBJECT

public:
    // The largest file read; a bigger one is refused before it is read.
    static constexpr qint64 MAX_BYTES = 32 * 1024 * 1024;

    enum Modo { UmaRota, VariasRotas };

    enum class Falha {
        Abertura,          // the file name
        Tamanho,           // the file name
        Invalido,          //
        Conversao,         // the two parts of the tuple, as read
        SemCoordenada,     //
        RotaSemCoordenada, // the route's name
        Xml,               // the reader's error text
        PontosDemais,      // the route's points, as a number
    };
    struct Aviso
    {
        Falha falha;
        QString primeiro;
        QString segundo;
    };

    struct Rota
    {
        QString nome;
        // Empty when the route has more than MAX_PONTOS_ROTA points.
        QList<ponto> pontos;
        int total = 0;

        bool cabe() const;
    };

    struct Resultado
    {
        Modo modo = UmaRota;
        // What the operator is told, in order; nothing is imported when there is any.
        QVector<Aviso> avisos;
        // One route: its first path. Many: one per folder that holds a path, in the order of
        // their names.
        QVector<Rota> rotas;
    };

    // What a line of a path holds once split at its commas.
    enum class Coordenada { Nenhuma, Ponto, Falha };
    // Reads one line: a longitude and a latitude in its first two parts, in the C locale. A
    // line of fewer than two parts holds none. On a failure 'partes' gets the two parts.
    static Coordenada converter(const QStringRef &linha, double &longitude, double &latitude,
                                QStringList *partes = nullptr);
    // Whether a start element of "kml" and one of "coordinates" occur, and of "Folder" and
    // "name" too when 'pastas' asks for them. Reads to the end, or to 'cancelado'.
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
