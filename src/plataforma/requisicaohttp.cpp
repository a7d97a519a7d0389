#include "plataforma/requisicaohttp.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>

#include <algorithm>
#include <new>

namespace {
// How long the program's end waits for a cancelled transfer to notice: its progress check
// comes about once a second.
constexpr unsigned long ESPERA_FIM_MS = 3000;

// Workers whose request was dropped before they ended: they finish on their own, and only the
// program's end waits for them, so that none is still inside a transfer when it exits.
QList<QPointer<QThread>> &soltos()
{
    static QList<QPointer<QThread>> lista;
    return lista;
}

void esperarSoltos()
{
    for (const QPointer<QThread> &trabalho : qAsConst(soltos()))
        if (trabalho)
            trabalho->wait(ESPERA_FIM_MS);
    soltos().clear();
}

void soltar(QThread *trabalho)
{
    static const bool ligado = [] {
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, &esperarSoltos);
        return true;
    }();
    Q_UNUSED(ligado)
    QList<QPointer<QThread>> &lista = soltos();
    for (int i = lista.size() - 1; i >= 0; --i)
        if (!lista.at(i))
            lista.removeAt(i);
    lista.append(trabalho);
}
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
    // The GUI thread does not wait for the transfer to notice the cancel: the worker, which
    // shares nothing with this object but the cancelled state, ends on its own.
    if (m_trabalho && m_trabalho->isRunning())
        soltar(m_trabalho);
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

int RequisicaoHttp::trabalhadoresSoltos()
{
    const QList<QPointer<QThread>> &lista = soltos();
    return int(std::count_if(lista.cbegin(), lista.cend(),
                             [](const QPointer<QThread> &trabalho) { return !trabalho.isNull(); }));
}

void RequisicaoHttp::cancelar()
{
    if (!m_estado)
        return;
    m_estado->cancelado = true;
    m_estado.reset();
}
