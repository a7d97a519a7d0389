#include "plataforma/requisicaohttp.h"

#include <QThread>

#include <new>

namespace {
// How long the owner's end waits for a cancelled transfer to notice: its progress check comes
// about once a second.
constexpr unsigned long ESPERA_FIM_MS = 3000;
} // namespace

// Shared by the request and its worker, so that either may go first.
struct RequisicaoHttp::Estado
{
    std::atomic<bool> cancelado{false};
    Resultado resultado;
};

RequisicaoHttp::RequisicaoHttp(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<Resultado>();
}

RequisicaoHttp::~RequisicaoHttp()
{
    cancelar();
    // A worker left running would still be inside the transfer when the program ends.
    if (m_trabalho)
        m_trabalho->wait(ESPERA_FIM_MS);
}

void RequisicaoHttp::iniciar(const QString &url, const WinHttpHelper::Cabecalhos &cabecalhos,
                             const WinHttpHelper::ProxyConfig &proxy)
{
    cancelar();
    auto estado = std::make_shared<Estado>();
    m_estado = estado;
    QThread *trabalho = QThread::create([estado, url, cabecalhos, proxy] {
        Resultado &r = estado->resultado;
        // An exception leaving a thread's function ends the program.
        try {
            r.ok = WinHttpHelper::httpGet(url, cabecalhos, &r.corpo, &r.erro, &r.status, proxy,
                                          &estado->cancelado);
        } catch (const std::bad_alloc &) {
            r = Resultado();
            r.erro = WinHttpHelper::erroSemMemoria();
        }
    });
    // The worker's result is read only after finished(), on this thread.
    connect(trabalho, &QThread::finished, this, [this, estado] {
        if (estado != m_estado || estado->cancelado)
            return;
        m_estado.reset();
        emit concluida(estado->resultado);
    });
    connect(trabalho, &QThread::finished, trabalho, &QObject::deleteLater);
    m_trabalho = trabalho;
    trabalho->start();
}

void RequisicaoHttp::cancelar()
{
    if (!m_estado)
        return;
    m_estado->cancelado = true;
    m_estado.reset();
}
