#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <QVector>

#include <atomic>
#include <memory>
#include <utility>

// Runs the heavy part of a downloaded report (unpacking it, writing its file, reading its
// positions) on a worker thread of its own, and hands each result back on this object's
// thread, in the order the works were started. Each work gets a flag that calls it off; when
// this object goes, it calls off every work and waits for the worker (at most a piece of
// unpacking), and a result still on its way goes with it.
class RetaguardaRelatorios : public QObject
{
    Q_OBJECT

public:
    using Cancelamento = std::shared_ptr<std::atomic_bool>;

    explicit RetaguardaRelatorios(QObject *parent = nullptr);
    ~RetaguardaRelatorios() override;

    // The flag of a new work.
    Cancelamento novoCancelamento();

    // 'trabalho' runs on the worker and must touch nothing of the session or its windows;
    // 'entregar' gets what it returns, later, on this object's thread.
    template <typename Trabalho, typename Entrega>
    void executar(Trabalho trabalho, Entrega entregar)
    {
        m_trabalhador.start([this, trabalho, entregar]() mutable {
            auto resultado = trabalho();
            QMetaObject::invokeMethod(
                this,
                [entregar, resultado = std::move(resultado)]() mutable {
                    entregar(std::move(resultado));
                },
                Qt::QueuedConnection);
        });
    }

    // The worker: a test holds its one thread to catch a report under way.
    QThreadPool *trabalhador() { return &m_trabalhador; }

private:
    QThreadPool m_trabalhador;
    QVector<std::weak_ptr<std::atomic_bool>> m_cancelamentos;
};
