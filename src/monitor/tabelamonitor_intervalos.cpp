// Family: reporting-interval and limit commands.

#include "monitor/tabelamonitor.h"

#include "comum/modelosequipamento.h"
#include "comum/permissoes.h"
#include "monitor/dialogocomando.h"
#include "sessao/cliconf.h"

using dialogoComando::Disposicao;
using dialogoComando::PedidoValor;

namespace {

// A QZT speed of 255 switches the limit off.
constexpr uint8_t VELOCIDADE_DESATIVADA = 255;
// The speed travels in one byte.
constexpr int VELOCIDADE_MAXIMA = 255;

// Panico has no branch of its own in pedidoIntervalo: it gets the same limits and the same 120 s
// start as Normal on a KRV model.
enum class Intervalo { Normal, IgnicaoDesligada, Panico };

// Builds the interval question from the model first and the kind second. A short-interval model
// gets 0 to 255 s, a cargo model 30 to 3600 s for Normal, and the other long cases 10 to 3600 s.
PedidoValor pedidoIntervalo(Intervalo tipo, uint8_t modelo, const QString &titulo)
{
    PedidoValor p;
    p.titulo = titulo;
    p.rotulo = tabelaMonitor::tr("Tempo (s)");
    p.disposicao = Disposicao::Linha;
    p.inicial = 120;
    // The KRV and cargo lines' own firmware takes long intervals; the cargo models want at
    // least 30 s between positions.
    const bool longo = modeloKrv(modelo) || modeloCarga(modelo);
    // Short-interval models leave here, so the kind changes nothing for them: all three questions
    // start at 120 s.
    if (!longo) {
        p.minimo = 0;
        p.maximo = 255;
        p.dica = tabelaMonitor::tr("Tempo em segundos de 0 a 255");
        return p;
    }
    p.maximo = 3600;
    // Returns before the hint is set, because the shared hint below speaks of 10 s while this case
    // starts at 30 s.
    if (tipo == Intervalo::Normal && modeloCarga(modelo)) {
        p.minimo = 30;
        return p;
    }
    p.minimo = 10;
    p.dica = tabelaMonitor::tr("Tempo em segundos de 10 a 3600");
    // Reached by long-interval models only; Normal and Panico keep the 120 s set at the top.
    if (tipo == Intervalo::IgnicaoDesligada)
        p.inicial = 600;
    return p;
}

// Fills the texts and limits and leaves every other field at its PedidoValor default; callers add
// options such as comDesativar afterwards.
PedidoValor pedidoColuna(const QString &titulo, const QString &rotulo, int minimo, int maximo,
                         int inicial)
{
    PedidoValor p;
    p.titulo = titulo;
    p.rotulo = rotulo;
    p.minimo = minimo;
    p.maximo = maximo;
    p.inicial = inicial;
    return p;
}

// The minimum is 1 and the starting value 10, so maximo must be at least 10. The operator's choice
// to switch off comes back as RespostaValor::desativado, which callers must test before using the
// value.
PedidoValor pedidoDesativavel(const QString &titulo, const QString &rotulo, int maximo,
                              const QString &dica)
{
    PedidoValor p = pedidoColuna(titulo, rotulo, 1, maximo, 10);
    p.disposicao = Disposicao::Grade;
    p.comDesativar = true;
    p.dica = dica;
    return p;
}

// The same question whatever the vehicle's model.
std::function<PedidoValor(uint8_t)> fixo(const PedidoValor &p)
{
    // The request is captured by value, so the function stays usable after the caller's local or
    // temporary request is gone.
    return [p](uint8_t) { return p; };
}

// Keeps only the kind and the title, since the limits depend on a model that is not known until
// alvoComValor has a confirmed vehicle.
std::function<PedidoValor(uint8_t)> intervalo(Intervalo tipo, const QString &titulo)
{
    return [tipo, titulo](uint8_t modelo) { return pedidoIntervalo(tipo, modelo, titulo); };
}

} // namespace

// Common path of the commands here: confirm the target, build the question for that vehicle's
// model, ask for the value, then check the target again. An empty result means nothing may be
// sent.
std::optional<tabelaMonitor::AlvoComando> tabelaMonitor::alvoComValor(
    uint64_t bit, const std::function<PedidoValor(uint8_t)> &pedido,
    dialogoComando::RespostaValor &resposta)
{
    const auto alvo = alvoConfirmado(bit, QString());
    if (!alvo)
        return std::nullopt;
    // The model is looked up from the confirmed target, so the limits shown belong to the vehicle
    // that will receive the command.
    const auto valor
        = dialogoComando::pedirValor(this, pedido(conf->getVeiculo(alvo->veioid).getEquipModelo()));
    // The target is checked again after the dialog closes, as it may have changed while the dialog
    // was open; if the check fails, the typed value is dropped.
    if (!valor || !continuaNaGrade(*alvo))
        return std::nullopt;
    // The reply is written only on success, so callers must test the returned target before they
    // read it.
    resposta = *valor;
    return alvo;
}

// The largest limit pedidoIntervalo can give is 3600, so the cast to 16 bits loses nothing.
void tabelaMonitor::cmdTempoEnvioPosicoes()
{
    dialogoComando::RespostaValor r;
    if (const auto alvo
        = alvoComValor(PermComando::TempoEnvioPosicoes,
                       intervalo(Intervalo::Normal, tr("Tempo de envio de posições")), r))
        emit tempoEnvioPosicoes(this, alvo->veioid, uint16_t(r.valor));
}

// Shares the TempoEnvioPosicoes permission with the normal and panic intervals; only the question
// and the signal differ.
void tabelaMonitor::cmdTempoEnvioPosicoesIgnDesligada()
{
    dialogoComando::RespostaValor r;
    if (const auto alvo = alvoComValor(
            PermComando::TempoEnvioPosicoes,
            intervalo(Intervalo::IgnicaoDesligada, tr("Tempo de envio de posições ign desligada")),
            r))
        emit tempoEnvioPosicoesIgnDesligada(this, alvo->veioid, uint16_t(r.valor));
}

void tabelaMonitor::cmdTempoEnvioPosicoesPanico()
{
    dialogoComando::RespostaValor r;
    if (const auto alvo
        = alvoComValor(PermComando::TempoEnvioPosicoes,
                       intervalo(Intervalo::Panico, tr("Tempo de envio de posições em pânico")), r))
        emit tempoEnvioPosicoesPanico(this, alvo->veioid, uint16_t(r.valor));
}

// The upper limit of 65535 is the largest value the 16-bit signal argument holds; 65536 would wrap
// to 0.
void tabelaMonitor::cmdTempoParado()
{
    dialogoComando::RespostaValor r;
    const auto alvo
        = alvoComValor(PermComando::TempoParado,
                       fixo(pedidoDesativavel(tr("Tempo parado"), tr("Tempo (s)"), 65535,
                                              tr("Tempo em segundos de 1 a 65.535"))),
                       r);
    if (!alvo)
        return;
    // Switching off has its own signal without a value, so no number has to be reserved for it.
    if (r.desativado)
        emit tempoParadoDel(this, alvo->veioid);
    else
        emit tempoParado(this, alvo->veioid, uint16_t(r.valor));
}

// Here 255 is an ordinary speed, because switching off goes through velMaxDel instead of a marker
// value.
void tabelaMonitor::cmdVelMax()
{
    dialogoComando::RespostaValor r;
    const auto alvo
        = alvoComValor(PermComando::VelocidadeMaxima,
                       fixo(pedidoDesativavel(tr("Velocidade máxima"), tr("Velocidade (km/h)"),
                                              VELOCIDADE_MAXIMA, tr("Velocidade em km/h 1 a 255"))),
                       r);
    if (!alvo)
        return;
    if (r.desativado)
        emit velMaxDel(this, alvo->veioid);
    else
        emit velMax(this, alvo->veioid, uint8_t(r.valor));
}

void tabelaMonitor::cmdVelMaxQzt()
{
    // Built per model rather than with fixo, because itensFixos depends on whether the vehicle is
    // a cargo model.
    const auto pedido = [](uint8_t modelo) {
        // The range stops at 254 to keep 255 free as the switch-off marker sent below.
        PedidoValor p = pedidoColuna(tr("Velocidade máxima"), tr("Velocidade (km/h)"), 1, 254, 10);
        p.comDesativar = true;
        p.itens = QStringList{tr("Rodoviária"), tr("Rodoviária na chuva"), tr("Urbana"),
                              tr("Urbana na chuva")};
        p.itensFixos = modeloCarga(modelo);
        return p;
    };
    dialogoComando::RespostaValor r;
    if (const auto alvo = alvoComValor(PermComando::VelocidadeMaxima, pedido, r))
        emit setVelocidadeMaximaQzt(this, alvo->veioid,
                                    r.desativado ? VELOCIDADE_DESATIVADA : uint8_t(r.valor),
                                    uint8_t(r.item));
}

// No switch-off option is offered, so the value is sent as it stands, and 0 is both accepted and
// the starting value.
void tabelaMonitor::cmdTempoVelMaxQzt()
{
    dialogoComando::RespostaValor r;
    if (const auto alvo
        = alvoComValor(PermComando::TempoAnaliseVelocidadeMaxima,
                       fixo(pedidoColuna(tr("Tempo de análise de velocidade máxima"),
                                         tr("Tempo (s)"), 0, 65535, 0)),
                       r))
        emit setTempoVelocidadeMaximaQzt(this, alvo->veioid, uint32_t(r.valor));
}

// Uses the same 254 ceiling and 255 marker as cmdVelMaxQzt, but offers no item list, so the last
// signal argument is fixed at 0.
void tabelaMonitor::cmdVelMinQzt()
{
    PedidoValor p
        = pedidoColuna(tr("Velocidade mí\u00ADnima"), tr("Velocidade (km/h)"), 1, 254, 10);
    p.comDesativar = true;
    dialogoComando::RespostaValor r;
    if (const auto alvo = alvoComValor(PermComando::VelocidadeMinima, fixo(p), r))
        emit setVelocidadeMinimaQzt(this, alvo->veioid,
                                    r.desativado ? VELOCIDADE_DESATIVADA : uint8_t(r.valor), 0);
}

// Same question shape as cmdTempoVelMaxQzt, with its own permission and signal.
void tabelaMonitor::cmdTempoVelMinQzt()
{
    dialogoComando::RespostaValor r;
    if (const auto alvo
        = alvoComValor(PermComando::TempoAnaliseVelocidadeMinima,
                       fixo(pedidoColuna(tr("Tempo de análise de velocidade mí\u00ADnima"),
                                         tr("Tempo (s)"), 0, 65535, 0)),
                       r))
        emit setTempoVelocidadeMinimaQzt(this, alvo->veioid, uint32_t(r.valor));
}

// The operator answers in minutes and the signal carries seconds: the starting 30 becomes 1800,
// and the limits 5 and 60 become 300 and 3600.
void tabelaMonitor::cmdTempoReportSatelital()
{
    // These two constants feed both the limits and the hint text, so the two cannot drift apart.
    constexpr int minimo = 5;
    constexpr int maximo = 60;
    PedidoValor p
        = pedidoColuna(tr("Intervalo de Posições Satelital"), tr("Minutos"), minimo, maximo, 30);
    p.somenteSetas = true;
    p.dica = tr("Tempo de %1 a %2 min").arg(minimo).arg(maximo);
    dialogoComando::RespostaValor r;
    if (const auto alvo = alvoComValor(PermComando::SetTempoReportSatelital, fixo(p), r))
        emit setTempoReportSatelital(this, alvo->veioid, uint32_t(r.valor) * 60);
}
