#pragma once

#include "areas/importacaoareas.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class CargaEmTurnos;
class QThreadPool;
class cliConf;

// An area import's read and checks, kept off the event loop: the file is cut into records and
// each record checked on the program's worker, and only the names are looked up among the
// existing areas here, over turns of the event loop, since the store lives on this thread.
// Done on the GUI thread, 9,729 areas against 20,000-50,000 held it 0.14-0.28 s.
class VerificacaoImportacao : public QObject
{
    Q_OBJECT

public:
    struct Resultado
    {
        // Empty when the file holds more than MAXIMO_REGISTROS records.
        QList<stAreaImportacao> lista;
        bool excedeLimite = false;
        // A flag or a name in use.
        bool inconsistente = false;
    };

    VerificacaoImportacao(QObject *parent, cliConf *conf);
    // Calls off the check under way; waits for nothing.
    ~VerificacaoImportacao() override;

    // Calls off the check under way, if any, and checks this file's bytes.
    void iniciar(const QByteArray &conteudo);
    void cancelar();
    bool emAndamento() const { return m_pedido != nullptr; }

    // Called on the thread that cuts and checks the records, as it starts: a test sees where.
    // Empty by default.
    static void setObservadorVerificacao(std::function<void()> observador);
    // The one thread that checks imports: a test waits there for a check called off.
    static QThreadPool *trabalhador();

signals:
    // Sent from a turn of its own, after the check is over; not for a check called off.
    void concluida(const VerificacaoImportacao::Resultado &resultado);

private:
    using Pedido = std::shared_ptr<std::atomic_bool>;
    struct Trabalho;

    void receber(const Pedido &pedido, const std::shared_ptr<Trabalho> &trabalho);
    void entregar(const Pedido &pedido, const std::shared_ptr<Resultado> &resultado);

    cliConf *m_conf;
    CargaEmTurnos *m_nomes;
    Pedido m_pedido;
};
