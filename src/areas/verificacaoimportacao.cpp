#include "areas/verificacaoimportacao.h"

#include "comum/cargaemturnos.h"
#include "comum/observadorglobal.h"
#include "comum/trabalhadorprograma.h"

#include <QPointer>
#include <QThreadPool>

using namespace importacaoAreas;

namespace {

// Records checked between two readings of the cancel flag.
constexpr int REGISTROS_POR_VERIFICACAO = 256;

ObservadorGlobal &observadorVerificacao()
{
    static ObservadorGlobal observador;
    return observador;
}

bool desfeito(const std::atomic_bool &cancelado)
{
    return cancelado.load(std::memory_order_relaxed);
}

// Everything that needs no store; false when called off.
bool verificarNoTrabalhador(const QByteArray &conteudo, VerificacaoImportacao::Resultado &r,
                            const std::atomic_bool &cancelado)
{
    observadorVerificacao().avisar();
    r.lista = ler(conteudo);
    if (excedeLimite(r.lista)) {
        r.lista.clear();
        r.excedeLimite = true;
        return !desfeito(cancelado);
    }
    for (int i = 0; i < r.lista.size(); ++i) {
        if (i % REGISTROS_POR_VERIFICACAO == 0 && desfeito(cancelado))
            return false;
        if (verificarRegistro(r.lista[i]))
            r.inconsistente = true;
    }
    return !desfeito(cancelado);
}

} // namespace

VerificacaoImportacao::VerificacaoImportacao(QObject *parent, cliConf *conf)
    : QObject(parent)
    , m_conf(conf)
    , m_nomes(new CargaEmTurnos(this))
{}

VerificacaoImportacao::~VerificacaoImportacao()
{
    cancelar();
}

void VerificacaoImportacao::setObservadorVerificacao(std::function<void()> observador)
{
    observadorVerificacao().definir(std::move(observador));
}

QThreadPool *VerificacaoImportacao::trabalhador()
{
    static QPointer<QThreadPool> unico;
    return &TrabalhadorPrograma::obter(unico);
}

void VerificacaoImportacao::iniciar(const QByteArray &conteudo)
{
    cancelar();
    const Pedido pedido = std::make_shared<std::atomic_bool>(false);
    m_pedido = pedido;
    // The job posts back through the worker, which outlives this object: the object, which may
    // be gone by then, is looked for on its own thread.
    const QPointer<VerificacaoImportacao> alvo(this);
    QThreadPool *const fila = trabalhador();
    fila->start([fila, alvo, pedido, conteudo] {
        auto resultado = std::make_shared<Resultado>();
        if (!verificarNoTrabalhador(conteudo, *resultado, *pedido))
            return;
        QMetaObject::invokeMethod(
            fila,
            [alvo, pedido, resultado] {
                if (alvo)
                    alvo->receber(pedido, resultado);
            },
            Qt::QueuedConnection);
    });
}

void VerificacaoImportacao::cancelar()
{
    m_nomes->cancelar();
    if (!m_pedido)
        return;
    *m_pedido = true;
    m_pedido.reset();
}

void VerificacaoImportacao::receber(const Pedido &pedido,
                                    const std::shared_ptr<Resultado> &resultado)
{
    if (pedido != m_pedido)
        return;
    // Each kind's existing areas are read once, as the first name of that kind is looked up.
    auto existentes = std::make_shared<AreasExistentes>(m_conf);
    m_nomes->iniciar(
        {CargaEmTurnos::porItens(resultado->lista.size(),
                                 [resultado, existentes](int i) {
                                     if (nomeEmUso(resultado->lista.at(i), *existentes))
                                         resultado->inconsistente = true;
                                 }),
         // Handed over from a turn of its own: the receiver may open a modal dialog, whose
         // loop would run inside this load's step.
         CargaEmTurnos::deUmaVez([this, pedido, resultado] {
             QMetaObject::invokeMethod(
                 this, [this, pedido, resultado] { entregar(pedido, resultado); },
                 Qt::QueuedConnection);
         })});
}

void VerificacaoImportacao::entregar(const Pedido &pedido,
                                     const std::shared_ptr<Resultado> &resultado)
{
    if (pedido != m_pedido)
        return;
    m_pedido.reset();
    emit concluida(*resultado);
}

#include "moc_verificacaoimportacao.cpp"
