#pragma once

#include "comum/imagemlimitada.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

// Decodes pictures from outside away from the event loop: a worker thread decodes each within
// ImagemLimitada's bounds and deadline, and the result comes back on this object's thread,
// ready to become a pixmap. A picture is decoded for a view (the object that asked for it and
// a channel of its own): a newer picture for the same view supersedes one still under way,
// which is called off and never delivered, and nothing is delivered to a view destroyed
// meanwhile.
class DecodificadorImagens : public QObject
{
    Q_OBJECT

public:
    using Entrega = std::function<void(const ImagemLimitada::Resultado &)>;

    // Two workers: a picture that takes its whole deadline leaves the other to go on.
    static constexpr int TRABALHADORES = 2;

    explicit DecodificadorImagens(QObject *parent = nullptr);
    // Calls off what is under way and waits for it: at most until the next read of a decode.
    ~DecodificadorImagens() override;

    // Returns at once; 'entregar' runs later on this object's thread, unless the picture went
    // stale. A null 'vista' is nobody's: only a newer picture of its channel supersedes it.
    void decodificar(QObject *vista, int canal, const QByteArray &bytes,
                     const ImagemLimitada::Tipo &tipo, const Entrega &entregar);

    // A newer picture is on its way for the view: the one under way, if any, goes stale.
    void descartar(const QObject *vista, int canal);

    // Pictures asked for and neither delivered nor dropped yet.
    int pendentes() const { return m_pendentes; }
    void setPrazo(int ms) { m_prazoMs = ms; }

signals:
    // The last picture under way was delivered or dropped.
    void ocioso();

private:
    using Chave = QPair<const QObject *, int>;
    struct Vista
    {
        quint64 geracao = 0;
        std::shared_ptr<std::atomic_bool> cancelado;
        int emCurso = 0;
    };
    struct Pedido
    {
        Chave chave;
        quint64 geracao;
        QPointer<QObject> vigia;
        bool temVista;
        Entrega entregar;
    };

    void concluir(const Pedido &pedido, const ImagemLimitada::Resultado &resultado);

    QThreadPool m_trabalhadores;
    QHash<Chave, Vista> m_vistas;
    int m_pendentes = 0;
    int m_prazoMs = ImagemLimitada::PRAZO_MS;
    // Asked of the screen where this object is made, on the GUI thread.
    const ImagemLimitada::FormatosTela m_formatos = ImagemLimitada::formatosTela();
};
