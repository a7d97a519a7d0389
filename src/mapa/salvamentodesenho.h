#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

class cliConf;

// The save of a drawing sent to the server and not answered yet: the code and ticket of its
// request, so that only the answer to that very request ends it. Its acceptance ends it as
// saved; a refusal, an answer that stored nothing or the connection lost end it as not
// saved, and the drawing stays for the operator to correct and save again. While it waits,
// nothing more is sent, for as long as the client waits for any answer of its own: past that,
// "Salvar" is free again, and the answer, should it still come before another save goes out,
// ends the drawing all the same. Should it come after another save went out, its acceptance
// is told (the earlier save was stored), and so is the later save's answer in its light: a
// refusal of the later one (its name is now in use) is no error to correct.
class SalvamentoDesenho : public QObject
{
    Q_OBJECT

public:
    // What tells that the server stored the drawing: its acceptance of the request, or an
    // answer of its own that comes before the acceptance (the acceptance alone then stored
    // nothing).
    enum class Prova { Aceite, RespostaPropria };
    // AnteriorSalvo: a save given up after its wait was stored after all, while a later one
    // went out; the later one's answer then comes as SalvoComAnterior or RecusadoAposAnterior.
    enum class Desfecho {
        Salvo,
        Recusado,
        NaoGravado,
        ConexaoPerdida,
        SemResposta,
        AnteriorSalvo,
        SalvoComAnterior,
        RecusadoAposAnterior
    };
    Q_ENUM(Desfecho)

    // 'solicitante' is the requester the requests are recorded under, and the parent.
    SalvamentoDesenho(cliConf *conf, QObject *solicitante);

    bool aguardando() const { return m_aguardando; }
    // Tests shorten the wait.
    void setPrazoMs(int ms) { m_prazo.setInterval(ms); }

    // Runs 'emitir', the emission of the save's request; when it recorded a request of that
    // code for the requester, waits for its answer, under the caller's mark of the drawing.
    // False when a save already waits or nothing was recorded (nothing went out).
    bool enviar(int desenho, int32_t comando, Prova prova, const std::function<void()> &emitir);

    // The answers, as the dispatcher and the connection report them.
    void confirmar(uint16_t ticket);
    void aceito(uint16_t comando, uint16_t ticket);
    void recusado(uint16_t comando, uint16_t ticket, const QString &texto);
    // Whether that request is the save sent after one given up that was stored after all: its
    // refusal is told with that, and is no error of the drawing.
    bool recusaExplicada(uint16_t comando, uint16_t ticket) const;
    // The session ends with its connection: true when a save still waited, which it ends.
    bool conexaoPerdida();
    // The drawing is gone: the answer, when it comes, ends nothing.
    void esquecer();

signals:
    // The answer came, or will not come in time: 'texto' is the server's for a refusal.
    void respondido(int desenho, SalvamentoDesenho::Desfecho desfecho, const QString &texto);

private:
    // A request of a save, heard until its answer comes or the drawing is gone.
    struct Pedido
    {
        bool escutando = false;
        int desenho = 0;
        int32_t comando = 0;
        uint16_t ticket = 0;
        Prova prova = Prova::Aceite;
    };

    bool responde(const Pedido &pedido, uint16_t comando, uint16_t ticket) const;
    void concluir(Desfecho desfecho, const QString &texto = QString());
    void anteriorRespondido(bool gravado);
    void expirar();

    cliConf *const m_conf;
    QObject *const m_solicitante;
    QTimer m_prazo;
    // Whether "Salvar" waits; the save sent last, and the one given up before it went out.
    bool m_aguardando = false;
    Pedido m_atual;
    Pedido m_anterior;
    // The save given up was stored: the one sent after it is answered in that light.
    bool m_anteriorGravado = false;
};
