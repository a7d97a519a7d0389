/*
 * Carries the session's reads and writes of clients, vehicles, positions, alert rules, occurrences
 * and contracted items to the store, and announces many of the changes by signal so that the
 * windows can follow. Calls usually go as a lambda through naLoja, which takes an error title, or
 * semCaixa, which takes the method's name. Methods that need their own order of store call, signal
 * and tratarErro use m_bd directly and call semLoja when it is null. Clients and vehicles are also
 * kept in two caches, filled on insert or first read, which have to change together with the
 * store.
 */
#include "sessao/cliconf.h"

#include "comum/sdebug.h"
#include "dados/dados.h"
#include "sessao/loginprofiler.h"

#include <QElapsedTimer>

// --- clients and vehicles

void cliConf::insCliente(uint32_t clioid, const QString &clinome, const QString &clitelefone,
                         const QString &cliendereco)
{
    const dadosCliente cliente(clioid, clinome, clitelefone, cliendereco);
    // With a lambda that returns nothing, naLoja's result tells whether the write worked. The
    // cache follows only then, so a refused insert leaves the earlier entry as it was.
    if (naLoja(TITULO_ERRO, [&](dados &bd) { bd.insCliente(cliente); }))
        m_cacheClientes.insert(clioid, cliente);
}

dadosCliente cliConf::getCliente(uint32_t clioid)
{
    // A hit is returned without asking the store, so a client row changed by some other route
    // stays unseen until its entry is replaced or removed.
    const auto cache = m_cacheClientes.constFind(clioid);
    if (cache != m_cacheClientes.cend())
        return cache.value();
    const dadosCliente cliente
        = naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getCliente(clioid); });
    // Id 0 stands for no client. It is not cached, so a client that arrives later is found by the
    // next call instead of being hidden by an empty entry.
    if (cliente.getClioid() != 0)
        m_cacheClientes.insert(clioid, cliente);
    return cliente;
}

QList<dadosCliente> cliConf::getClientes()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getClientes(); });
}

QList<QStringList> cliConf::cadClientes()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.cadClientes(); });
}

// The client's vehicles are announced as gone before the client row goes; the vehicles
// themselves stay in the store and in the cache.
void cliConf::remCliente(uint32_t clioid)
{
    const QStringList veiculos
        = naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getVeiculosCliente(clioid); });
    // The ids come as text, and toUInt gives 0 for text that is not a number.
    for (const QString &veioid : veiculos)
        emit removerVeiculo(veioid.toUInt());
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.remCliente(clioid); });
    // Dropped whether or not the delete worked. After a failure the next getCliente misses and
    // reads the row from the store again.
    m_cacheClientes.remove(clioid);
}

void cliConf::insVeiculo(const dadosVeiculo &veiculo)
{
    // A failed insert ends here, before the cache and the signal, so neither shows a vehicle that
    // the store did not take.
    if (!naLoja(TITULO_ERRO, [&](dados &bd) { bd.insVeiculo(veiculo); }))
        return;
    // getVeiculo reads id 0 as "not found", so such a vehicle must not enter the cache. It is
    // still announced below.
    if (veiculo.getVeioid() != 0)
        m_cacheVeiculos.insert(veiculo.getVeioid(), veiculo);
    // The signal carries a local copy, separate from the caller's const object and from the cached
    // entry.
    dadosVeiculo anunciado = veiculo;
    emit sigInsVeiculo(anunciado);
}

// Asked per grid cell and per event: a hash lookup, and the store only on a miss.
dadosVeiculo cliConf::getVeiculo(uint32_t veioid)
{
    // Any code that changes a vehicle's row must also replace or remove its entry here, as
    // insVeiculo, atuCorIcone and remVeiculo do; otherwise this lookup goes on giving the old
    // values.
    const auto cache = m_cacheVeiculos.constFind(veioid);
    if (cache != m_cacheVeiculos.cend())
        return cache.value();
    const dadosVeiculo veiculo
        = naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getVeiculo(veioid); });
    // A miss that finds nothing is not remembered: asking for an unknown id twice reads the store
    // twice, but the vehicle appears as soon as it is inserted.
    if (veiculo.getVeioid() != 0)
        m_cacheVeiculos.insert(veioid, veiculo);
    return veiculo;
}

uint8_t cliConf::getCorIconeVeiculo(uint32_t veioid)
{
    // Repeats the lookup of getVeiculo so that a hit reads one byte in place instead of copying
    // the whole vehicle. A miss goes through getVeiculo, which also fills the cache for next time.
    const auto cache = m_cacheVeiculos.constFind(veioid);
    if (cache != m_cacheVeiculos.cend())
        return cache.value().getCorIcone();
    return getVeiculo(veioid).getCorIcone();
}

QList<dadosVeiculo> cliConf::getVeiculos(uint32_t obroid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) {
        // An obroid of 0 means no filter. The vehicles read here do not pass through the cache,
        // neither to be looked up nor to be added.
        return obroid != 0 ? bd.getVeiculosPorObrigacao(obroid) : bd.getVeiculos();
    });
}

QVector<stVeiculoLista> cliConf::getVeiculosLista(uint32_t obroid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getVeiculosLista(obroid); });
}

bool cliConf::getVeiculosKml(qint64 depoisDe, int quantos, QVector<stVeiculoKml> &veiculos)
{
    // The lambda returns nothing, so the bool is the success of the read and the rows come back
    // through veiculos. True with an empty list means that there was nothing to bring. Capturing
    // by reference works because naLoja has run the lambda by the time it returns.
    return naLoja(TITULO_ERRO, [&](dados &bd) { veiculos = bd.getVeiculosKml(depoisDe, quantos); });
}

// Reads the list in parts, with depoisDe as the cursor: the caller passes the same variable again
// until a part comes back empty. If a part holds the ids 4, 9 and 12, depoisDe becomes 12 and the
// next call continues after it. This relies on the store giving the rows in rising id order.
QVector<stVeiculoLista> cliConf::getVeiculosLista(uint32_t obroid, uint32_t &depoisDe,
                                                  int quantidade, CamposVeiculoLista campos)
{
    const QVector<stVeiculoLista> parte = naLoja(TITULO_ERRO, [&](dados &bd) {
        return bd.getVeiculosLista(obroid, depoisDe, quantidade, campos);
    });
    // last() may not be called on an empty vector. An empty part also leaves the cursor where it
    // was, so the same call can be repeated later to pick up new vehicles.
    if (!parte.isEmpty())
        depoisDe = parte.last().veioid;
    return parte;
}

QHash<uint32_t, uint8_t> cliConf::getIgnicoesVeiculos()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getIgnicoesVeiculos(); });
}

QList<uint32_t> cliConf::getIdsVeiculos()
{
    // Goes through semCaixa, so there is no error title to show; the method's name is passed in
    // its place.
    return semCaixa("cliConf::getIdsVeiculos", [](dados &bd) { return bd.getTodosVeiculos(); });
}

QList<QStringList> cliConf::getVeiculosPanicoTeste(const QString &veioids)
{
    return semCaixa("cliConf::getVeiculosPanicoTeste",
                    [&](dados &bd) { return bd.getVeiculosPanicoTeste(veioids); });
}

QList<QStringList> cliConf::getVeiculosProximos()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getVeiculosProximos(); });
}

QList<dadosVeiculo> cliConf::getVeiculosKB60()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getVeiculosKB60(); });
}

QList<QStringList> cliConf::getVeiculosVLQR()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getVeiculosVLQR(); });
}

QList<QStringList> cliConf::getVeiculosPWX7()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getVeiculosPWX7(); });
}

QList<QStringList> cliConf::getVeiculosLayoutAvl()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getVeiculosLayoutAvl(); });
}

QList<dadosVeiculo> cliConf::getVeiculosKb70()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getVeiculosKb70(); });
}

QList<dadosVeiculo> cliConf::getVeiculosTrakon()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getVeiculosTrakon(); });
}

QVector<stEntradaVeiculo> cliConf::getEntradasVeiculos(const QVector<uint8_t> &modelos)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getEntradasVeiculos(modelos); });
}

QVector<stEntradaVeiculo> cliConf::getEntradasVeiculosTerminal(TerminalLayout terminal)
{
    return naLoja(TITULO_ERRO,
                  [terminal](dados &bd) { return bd.getEntradasVeiculosTerminal(terminal); });
}

// Asks the store even when the vehicle is cached.
QString cliConf::getPlacaVeiculo(uint32_t veioid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getPlacaVeiculo(veioid); });
}

// One store call serves the whole list; prefer it to calling getPlacaVeiculo in a loop.
QHash<uint32_t, QString> cliConf::getPlacasVeiculos(const QList<uint32_t> &veioids)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getPlacasVeiculos(veioids); });
}

bool cliConf::isVeiculoVideovigilancia(uint32_t veioid)
{
    return semCaixa("cliConf::isVeiculoVideovigilancia",
                    [&](dados &bd) { return bd.isVeiculoVideovigilancia(veioid); });
}

// The removal is announced even when the delete failed: the windows drop the vehicle.
void cliConf::remVeiculo(uint32_t veioid)
{
    // Written out without naLoja because the cache and the signal have to be dealt with between
    // the delete and the handling of its error.
    if (!m_bd) {
        semLoja("cliConf::remVeiculo");
        return;
    }
    m_bd->remVeiculo(veioid);
    // The entry goes before the signal: directly connected slots run inside emit, and one that
    // called getVeiculo would otherwise still get the removed vehicle from the cache.
    m_cacheVeiculos.remove(veioid);
    emit removerVeiculo(veioid);
    tratarErro(TITULO_ERRO);
}

void cliConf::remTodosVeiculos()
{
    VELTO_LOG(SDebug::Testes, " remTodosVeiculos()\n");
    semCaixa("cliConf::remTodosVeiculos", [](dados &bd) { bd.remTodosVeiculos(); });
    // Cleared whatever the store answered, since later reads fill it again. Unlike remVeiculo, no
    // removerVeiculo is emitted here, so the windows are not told by this method.
    m_cacheVeiculos.clear();
}

// The grid and the map redraw the vehicle from its last position; the read shows a failure
// of the update in its own box.
void cliConf::atuCorIcone(uint8_t cor, uint32_t veioid)
{
    if (!m_bd) {
        semLoja("cliConf::atuCorIcone");
        return;
    }
    m_bd->atuCorIcone(cor, veioid);
    // The cached vehicle still has the old colour. It must go before the signal below, so that a
    // slot asking getCorIconeVeiculo during the redraw misses and reads the new colour from the
    // store.
    m_cacheVeiculos.remove(veioid);
    const dadosVeiculo_posicao posicao = getVeiculo_posicao(veioid);
    emit sigInsVeiculo_posicao(posicao);
    tratarErro(TITULO_ERRO);
}

// --- last positions and the position report

void cliConf::insVeiculo_posicao(const dadosVeiculo_posicao &posicao)
{
    // A position that the store refused is not announced.
    if (!naLoja(TITULO_ERRO, [&](dados &bd) { bd.insVeiculo_posicao(posicao); }))
        return;
    // The row just written, as a read would give it back: reading it (56 columns through the
    // SQL layer) cost the live flow more than writing it.
    emit sigInsVeiculo_posicao(dados::comoGuardada(posicao));
}

// Stores the first load of positions in one call and announces it with one signal, where
// insVeiculo_posicao would do both for each position. The two stages are timed apart: a load with
// 120 ms of writing and 45 ms of slots is recorded as "db_ms=120" and "ui_ms=45".
void cliConf::insVeiculo_posicoesCargaInicial(const QList<dadosVeiculo_posicao> &posicoes)
{
    if (!m_bd) {
        semLoja("cliConf::insVeiculo_posicoesCargaInicial");
        return;
    }
    QElapsedTimer relogio;
    relogio.start();
    m_bd->insVeiculo_posicao_carga_inicial(posicoes);
    // Recorded before tratarErro, so the time spent handling an error does not count as database
    // time, and a failed load still leaves its figure.
    LoginProfiler::instancia().registrar(
        QStringLiteral("cliconf.insVeiculo_posicoesCargaInicial.db_done"),
        QStringLiteral("db_ms=%1").arg(relogio.elapsed()), posicoes.size());
    // False from tratarErro means that the write failed; the windows then receive none of the
    // list.
    if (!tratarErro(TITULO_ERRO))
        return;

    // Starts again from zero, so that ui_ms covers the signal and the slots that run directly
    // within it, without the writing time.
    relogio.restart();
    // Qt lists share their data until one of them is changed, so this copy does not duplicate the
    // rows, and a change made to it does not reach the caller's list.
    QList<dadosVeiculo_posicao> anunciadas = posicoes;
    emit insVeiculo_posicao_carga_inicial(anunciadas);
    LoginProfiler::instancia().registrar(
        QStringLiteral("cliconf.insVeiculo_posicoesCargaInicial.ui_done"),
        QStringLiteral("ui_ms=%1").arg(relogio.elapsed()), posicoes.size());
}

// Positions have no cache here; each call reads the store.
dadosVeiculo_posicao cliConf::getVeiculo_posicao(uint32_t veioid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getVeiculo_posicao(veioid); });
}

void cliConf::insRelatorioPosicoes(
    const QString &data, uint8_t velocidade, uint8_t ignicao, uint8_t bloqueio, uint8_t bateria,
    double latitude, double longitude, const QString &estado, const QString &municipio,
    const QString &rua, const QString &bairro, uint16_t numero, uint8_t satelite, uint8_t memoria,
    uint8_t gps, uint16_t rpm, const QString &ponto_referencia, uint32_t hodometro,
    const QString &temperatura1, const QString &temperatura2, const QString &bateria2,
    const QString &gps2, const QString &temperatura3)
{
    // The arguments are matched by position, and several neighbours have the same type, so the
    // compiler would accept a swap. Note that temperatura3 comes last, after gps2, and not next to
    // temperatura1 and temperatura2.
    const dadosRelatorioPosicoes linha(data, velocidade, ignicao, bloqueio, bateria, latitude,
                                       longitude, estado, municipio, rua, bairro, numero, satelite,
                                       memoria, gps, rpm, ponto_referencia, hodometro, temperatura1,
                                       temperatura2, bateria2, gps2, temperatura3);
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insRelatorioPosicoes(linha); });
}

void cliConf::limparRelatorioPosicoes()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparRelatorioPosicoes(); });
}

QList<QStringList> cliConf::getRelatorioPosicoes()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getRelatorioPosicoes(); });
}

int cliConf::contarRelatorioPosicoes()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.contarRelatorioPosicoes(); });
}

// Reads a slice of the report for callers that show it in pages, with contarRelatorioPosicoes
// giving the total. The bounds are passed on unchecked.
QList<QStringList> cliConf::getRelatorioPosicoes(int inicio, int quantidade)
{
    return naLoja(TITULO_ERRO,
                  [&](dados &bd) { return bd.getRelatorioPosicoes(inicio, quantidade); });
}

QStringList cliConf::getCabecalhoRelatorioPosicoes()
{
    // Static in dados, so the header row is available even while m_bd is null.
    return dados::cabecalhoRelatorioPosicoes();
}

// --- actuator catalogue and alert rules

void cliConf::insAtuador(const dadosAtuador &atuador)
{
    // Actuators and alert rules are neither cached nor announced in this section; a window that
    // shows them has to read them again after a change.
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insAtuador(atuador); });
}

dadosAtuador cliConf::getAtuador(uint16_t atuoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getAtuador(atuoid); });
}

QList<QStringList> cliConf::getAtuadores(uint8_t grupo, uint8_t tpEquipamento)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getAtuadores(grupo, tpEquipamento); });
}

// Writes the rule alone. Its vehicles are linked one at a time with insEvento_veiculo, so a rule
// for three vehicles takes one call here and three there.
void cliConf::insEvento(uint32_t eveoid, const QString &eveevento, const QString &eveacao,
                        const QString &evelogin, uint8_t evetpequipamento,
                        const QString &evetimezone)
{
    const dadosEvento evento(eveoid, eveevento, eveacao, evelogin, evetpequipamento, evetimezone);
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insEvento(evento); });
}

void cliConf::insEvento_veiculo(uint32_t eveoid, uint32_t veioid)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insEvento_veiculo(eveoid, veioid); });
}

dadosEvento cliConf::getEvento(uint32_t eveoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getEvento(eveoid); });
}

QList<QStringList> cliConf::getEventos(int tpEquipamento)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getEventos(tpEquipamento); });
}

QStringList cliConf::getEvento_veiculo(uint32_t eveoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getEvento_veiculo(eveoid); });
}

QList<QStringList> cliConf::getEventoVeiculosFora(uint32_t eveoid, uint8_t tpEquipamento)
{
    return naLoja(TITULO_ERRO,
                  [&](dados &bd) { return bd.getEventoVeiculosFora(eveoid, tpEquipamento); });
}

QList<QStringList> cliConf::getEventoVeiculosDentro(uint32_t eveoid, uint8_t tpEquipamento)
{
    return naLoja(TITULO_ERRO,
                  [&](dados &bd) { return bd.getEventoVeiculosDentro(eveoid, tpEquipamento); });
}

void cliConf::remEvento(uint32_t eveoid)
{
    // Asks the store for the rule's removal and nothing else; the links to vehicles have their own
    // call, remEvento_veiculo.
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.remEvento(eveoid); });
}

void cliConf::remEventoTodos()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.remEventoTodos(); });
}

void cliConf::remEvento_veiculo(uint32_t eveoid)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.remEvento_veiculo(eveoid); });
}

void cliConf::remEvento_veiculo_Todos()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.remEvento_veiculo_Todos(); });
}

// --- occurrences

void cliConf::insOcorrencia(const dadosOcorrencia &ocorrencia)
{
    // As with positions, an occurrence that could not be stored is not announced.
    if (!naLoja(TITULO_ERRO, [&](dados &bd) { bd.insOcorrencia(ocorrencia); }))
        return;
    emit sigInsOcorrencia(ocorrencia);
}

// One insert per occurrence, the failures gathered into one box; the caller brackets the
// load with a transaction.
void cliConf::insOcorrenciasCargaInicial(const QList<dadosOcorrencia> &ocorrencias)
{
    if (!m_bd) {
        semLoja("cliConf::insOcorrenciasCargaInicial");
        return;
    }
    QElapsedTimer relogio;
    relogio.start();
    // The loop does not stop at a failed insert. tratarErro is asked once, after the last one, and
    // false from it holds back the signal for the whole list, including the occurrences that were
    // stored.
    for (const dadosOcorrencia &ocorrencia : ocorrencias)
        m_bd->insOcorrencia(ocorrencia);
    LoginProfiler::instancia().registrar(
        QStringLiteral("cliconf.insOcorrenciasCargaInicial.db_done"),
        QStringLiteral("db_ms=%1").arg(relogio.elapsed()), ocorrencias.size());
    if (!tratarErro(TITULO_ERRO))
        return;

    // Restarted so that the second figure measures the announcement alone, as in the load of
    // positions.
    relogio.restart();
    emit sigInsOcorrenciasCargaInicial(ocorrencias);
    LoginProfiler::instancia().registrar(
        QStringLiteral("cliconf.insOcorrenciasCargaInicial.ui_done"),
        QStringLiteral("ui_ms=%1").arg(relogio.elapsed()), ocorrencias.size());
}

dadosOcorrencia cliConf::getOcorrencia(uint64_t ocooid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getOcorrencia(ocooid); });
}

QList<dadosOcorrencia> cliConf::getOcorrencias(uint64_t veioid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getOcorrencias(veioid); });
}

QHash<qint64, int> cliConf::getContagemOcorrencias()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getContagemOcorrencias(); });
}

dadosOcorrencia cliConf::getUltimaMacro(uint32_t veioid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getUltimaMacro(veioid); });
}

QList<QStringList> cliConf::getOcorrenciasResumo()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getOcorrenciasResumo(); });
}

QList<uint32_t> cliConf::getOcorrenciasResumoFiltro(const QString &eventoConf)
{
    return naLoja(TITULO_ERRO,
                  [&](dados &bd) { return bd.getOcorrenciasResumoFiltro(eventoConf); });
}

QList<QStringList> cliConf::getOcorrenciasNaoVisualizadas(uint64_t veioid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getOcorrenciasNaoVisualizadas(veioid); });
}

bool cliConf::isOcorrenciaVisualizada(const QString &eventoConf)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.isOcorrenciaVisualizada(eventoConf); });
}

// The occurrence is announced as the store now holds it; the read shows a failure of the
// update in its own box.
void cliConf::atuOcorrencia(uint64_t ocooid, const QString &eventoConf, const QString &login,
                            const QString &dataVisualizacao, char modo)
{
    if (!m_bd) {
        semLoja("cliConf::atuOcorrencia");
        return;
    }
    m_bd->atuOcorrencia(ocooid, eventoConf, login, dataVisualizacao, modo);
    // Must come after the update: the signal needs the full occurrence, and the arguments hold
    // just the changed part.
    dadosOcorrencia ocorrencia = getOcorrencia(ocooid);
    tratarErro(TITULO_ERRO);
    // Sent whatever tratarErro answered, with the occurrence as the read gave it.
    emit atualizarOcorrencia(ocorrencia);
}

void cliConf::atuOcorrenciaVideo(uint64_t ocooid, const QString &videoId, uint32_t status)
{
    if (!m_bd) {
        semLoja("cliConf::atuOcorrenciaVideo");
        return;
    }
    m_bd->atuOcorrenciaVideo(ocooid, videoId, status);
    // Same order as in atuOcorrencia: update, read back, handle the error, announce.
    dadosOcorrencia ocorrencia = getOcorrencia(ocooid);
    tratarErro(TITULO_ERRO);
    emit atualizarOcorrencia(ocorrencia);
}

// Removals announce the occurrence as it was before the delete.
void cliConf::remOcorrencia(uint64_t ocooid, const QString &eventoConf, char modo)
{
    // Has to be read before the delete, since afterwards the store could no longer supply it for
    // the signal. If the delete fails nothing is announced, and the windows keep the occurrence.
    dadosOcorrencia ocorrencia = getOcorrencia(ocooid);
    if (naLoja(TITULO_ERRO, [&](dados &bd) { bd.remOcorrencia(ocooid, eventoConf, modo); }))
        emit removerOcorrencia(ocorrencia);
}

// Follows the same steps as the overload above, with the event given by its numeric id instead of
// by text.
void cliConf::remOcorrencia(uint64_t ocooid, uint64_t eveoid, char modo)
{
    dadosOcorrencia ocorrencia = getOcorrencia(ocooid);
    if (naLoja(TITULO_ERRO, [&](dados &bd) { bd.remOcorrencia(ocooid, eveoid, modo); }))
        emit removerOcorrencia(ocorrencia);
}

void cliConf::remOcorrenciasComandoExpirado(uint64_t ocooid)
{
    VELTO_LOG(SDebug::Testes, " %s\n", "remOcorrenciasComandoExpirado()");
    // This read serves twice: the store call takes the whole occurrence instead of its id, and the
    // signal then carries the same object.
    dadosOcorrencia ocorrencia = getOcorrencia(ocooid);
    if (naLoja(TITULO_ERRO, [&](dados &bd) { bd.remOcorrenciasComandoExpirado(ocorrencia); }))
        emit removerOcorrencia(ocorrencia);
}

void cliConf::remOcorrenciaVeiculo(uint32_t veioid)
{
    // Emits nothing, and neither does limparOcorrencias; a caller with occurrences on screen has
    // to refresh them itself.
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.remOcorrenciaVeiculo(veioid); });
}

void cliConf::limparOcorrencias()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparOcorrencias(); });
}

QString cliConf::getUltimoVideoEventoRisco(uint32_t veioid)
{
    // Without a store the answer is an empty text at once, and semCaixa is not reached. The two
    // methods below do the same with an empty pair and an empty hash.
    if (!m_bd)
        return QString();
    return semCaixa("cliConf::getUltimoVideoEventoRisco",
                    [&](dados &bd) { return bd.getUltimoVideoEventoRisco(veioid); });
}

QPair<QString, int> cliConf::getUltimoVideoEventoRiscoInfo(uint32_t veioid)
{
    if (!m_bd)
        return qMakePair(QString(), 0);
    return semCaixa("cliConf::getUltimoVideoEventoRiscoInfo",
                    [&](dados &bd) { return bd.getUltimoVideoEventoRiscoInfo(veioid); });
}

QHash<uint32_t, QPair<QString, int>> cliConf::getUltimosVideosEventoRisco()
{
    if (!m_bd)
        return {};
    // Brings the videos of many vehicles, keyed by id, in one call, which spares a list from
    // asking getUltimoVideoEventoRiscoInfo row by row.
    return semCaixa("cliConf::getUltimosVideosEventoRisco",
                    [&](dados &bd) { return bd.getUltimosVideosEventoRisco(); });
}

// --- contracted-service items

void cliConf::insObrigacaoFinanceira(uint32_t veioid, uint32_t obroid, uint32_t atgoid,
                                     uint8_t obagpermitido)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "insObrigacaoFinanceira");
    // QT_TRANSLATE_NOOP marks the title for the translation tools under the context "cliConf" and
    // passes it on untranslated. It has to remain a literal, or the tools will not find it.
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro insObrigacaoFinanceira"),
           [&](dados &bd) { bd.insObrigacaoFinanceira(veioid, obroid, atgoid, obagpermitido); });
}

QList<QStringList> cliConf::getVeiculosObrigacaoFinanceira(int32_t obroid)
{
    return semCaixa("cliConf::getVeiculosObrigacaoFinanceira",
                    [&](dados &bd) { return bd.getVeiculosObrigacaoFinanceira(obroid); });
}

QList<QStringList> cliConf::getVeiculosObrigacaoFinanceira(uint32_t obroid, uint32_t gerenciadora,
                                                           uint32_t clioid)
{
    // Both overloads give semCaixa the same name, so that name alone does not tell which of them
    // was running.
    return semCaixa("cliConf::getVeiculosObrigacaoFinanceira", [&](dados &bd) {
        return bd.getVeiculosObrigacaoFinanceira(obroid, gerenciadora, clioid);
    });
}

bool cliConf::isVeiculoObrigacaoFinanceira(uint32_t veioid, uint32_t obroid)
{
    return semCaixa("cliConf::isVeiculoObrigacaoFinanceira",
                    [&](dados &bd) { return bd.isVeiculoObrigacaoFinanceira(veioid, obroid); });
}

bool cliConf::getPermObrigacaoFinanceira(uint32_t veioid, uint32_t atgoid)
{
    // Asks by vehicle and atgoid alone, while insObrigacaoFinanceira writes the permission with an
    // obroid as well.
    return naLoja(TITULO_ERRO,
                  [&](dados &bd) { return bd.getPermObrigacaoFinanceira(veioid, atgoid); });
}
