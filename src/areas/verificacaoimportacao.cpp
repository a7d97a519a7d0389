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

} // namespace

// What the worker hands over: the result so far, and the kinds whose existing areas are
// looked up.
struct VerificacaoImportacao::Trabalho
{
    Resultado resultado;
    bool procurar[3] = {false, false, false};
};

namespace {

// Everything that needs no store; false when called off.
bool verificarNoTrabalhador(const QByteArray &conteudo, VerificacaoImportacao::Resultado &r,
                            bool procurar[3], const std::atomic_bool &cancelado)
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
        stAreaImportacao &registro = r.lista[i];
        if (verificarRegistro(registro))
            r.inconsistente = true;
        if (registro.tipo != AREA_SEM_TIPO && registro.inconsistencias != LinhaForaPadrao)
            procurar[int(registro.tipo)] = true;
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
        auto trabalho = std::make_shared<Trabalho>();
        if (!verificarNoTrabalhador(conteudo, trabalho->resultado, trabalho->procurar, *pedido))
            return;
        QMetaObject::invokeMethod(
            fila,
            [alvo, pedido, trabalho] {
                if (alvo)
                    alvo->receber(pedido, trabalho);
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

void VerificacaoImportacao::receber(const Pedido &pedido, const std::shared_ptr<Trabalho> &trabalho)
{
    if (pedido != m_pedido)
        return;
    // The kinds the file names are read from the store a part at a time, then each name looked
    // up among them.
    auto existentes = std::make_shared<AreasExistentes>(m_conf);
    auto resultado = std::shared_ptr<Resultado>(trabalho, &trabalho->resultado);
    QVector<CargaEmTurnos::Passo> trechos;
    for (eTipoArea tipo : {AREA_CIRCULAR, AREA_QZT, AREA_POLIGONO}) {
        const bool precisa = trabalho->procurar[int(tipo)];
        trechos.append(
            AreasExistentes::lerEmPartes(existentes, tipo, [precisa] { return precisa; }));
    }
    trechos.append(CargaEmTurnos::porItens(resultado->lista.size(), [resultado, existentes](int i) {
        if (nomeEmUso(resultado->lista.at(i), *existentes))
            resultado->inconsistente = true;
    }));
    // Handed over from a turn of its own: the receiver may open a modal dialog, whose loop
    // would run inside this load's step.
    trechos.append(CargaEmTurnos::deUmaVez([this, pedido, resultado] {
        QMetaObject::invokeMethod(
            this, [this, pedido, resultado] { entregar(pedido, resultado); }, Qt::QueuedConnection);
    }));
    m_nomes->iniciar(std::move(trechos));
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
