#pragma once

#include "plataforma/winhttphelper.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QThread;

// One GET of WinHttpHelper run on a thread of its own, so that the thread that asks keeps
// turning its event loop while the answer takes its time: the same request, headers, proxy
// handling, time-outs and error texts. The outcome comes back as concluida() on the asking
// thread. cancelar() ends the wait at once and drops the outcome; the transfer itself stops at
// its next progress check.
class RequisicaoHttp : public QObject
{
    Q_OBJECT

public:
    struct Resultado
    {
        bool ok = false;
        QByteArray corpo;
        QString erro;
        int status = 0;
    };

    explicit RequisicaoHttp(QObject *parent = nullptr);
    ~RequisicaoHttp() override;

    // Starts the GET; one already under way is cancelled first.
    void iniciar(const QString &url, const WinHttpHelper::Cabecalhos &cabecalhos,
                 const WinHttpHelper::ProxyConfig &proxy);
    void cancelar();
    bool emAndamento() const { return m_estado != nullptr; }
    // Workers of requests dropped under way that are still running: they end on their own, and
    // the program's end waits for them.
    static int trabalhadoresSoltos();

signals:
    void concluida(const RequisicaoHttp::Resultado &resultado);

private:
    struct Estado;
    std::shared_ptr<Estado> m_estado;
    QPointer<QThread> m_trabalho;
};

Q_DECLARE_METATYPE(RequisicaoHttp::Resultado)
