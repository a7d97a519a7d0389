// Family: the grid's row content: vehicles, positions and the drivers logged in on terminals.

#include "monitor/tabelamonitor.h"

#include "comum/satelite.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "sessao/loginprofiler.h"
#include "veiculo/formatacaoveiculo.h"
#include "widgets/ponteirosobre.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QIcon>
#include <QSignalBlocker>
#include <QStringBuilder>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {
// Turns vehicle registers, positions and driver logins into cell texts, icons and data roles,
// written by vehicle identifier rather than by row. insVeiculo() makes the row and must come
// first, as positions of vehicles without one are dropped. A live position goes through
// insVeiculo_posicao(), which marks a frame, writes the cells, finds the driver and applies the
// filters; the initial load runs the same method over a list inside one model load. Names of
// drivers and reference points are looked up lazily in caches that limpar() empties.
const QString SEM_VALOR = QStringLiteral("- -");

// Gives a null text, so an empty cell, for a blank reading or exactly "-125"; " 23.5 " comes back
// as "23.5".
QString textoTemperatura(const QString &texto)
{
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty() || limpo == QLatin1String("-125"))
        return QString();
    return limpo;
}

// Unset, blank, "0", "false" and "off" in any case mean no; any other value, such as "1", means
// yes.
bool perfilDetalhadoPedido()
{
    const QString valor = qEnvironmentVariable("VELTO_LOGIN_PROFILE_DETAIL").trimmed().toLower();
    return !valor.isEmpty() && valor != QLatin1String("0") && valor != QLatin1String("false")
           && valor != QLatin1String("off");
}

// Adds the milliseconds of a step to a counter, only while the detail profile runs.
class Cronometro
{
public:
    // When off, the null pointer keeps both the clock and the counter untouched. The counter must
    // outlive this object, which writes to it on destruction.
    Cronometro(bool ligado, qint64 &destino)
        : m_destino(ligado ? &destino : nullptr)
    {
        if (m_destino)
            m_relogio.start();
    }
    // The time is added when the scope ends, so the braces around a step decide what is measured.
    ~Cronometro()
    {
        if (m_destino)
            *m_destino += m_relogio.elapsed();
    }

private:
    qint64 *m_destino;
    QElapsedTimer m_relogio;
};
} // namespace

// --- vehicles

void tabelaMonitor::insVeiculo(dadosVeiculo &vei)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const uint32_t veioid = vei.getVeioid();
    modelo->inserirVeiculo(veioid);
    const bool administrador = conf && conf->getLoginAdministrador();
    escreverCelula(veioid, ColCliente,
                   conf ? conf->getCliente(vei.getClioid()).getNome() : QString());
    escreverCelula(veioid, ColPlaca, vei.getPlaca());
    escreverDado(veioid, ColPlaca, Qt::UserRole, veioid);
    escreverCelula(veioid, ColModelo, vei.getModeloMarca());
    escreverCelula(veioid, ColCor, vei.getCor());
    if (!administrador) {
        escreverCelula(veioid, ColOperacao, simNao(vei.getOperacao() != 0));
        escreverCelula(veioid, ColRota, vei.getRota());
        // Counted from zero until the occurrences come; the cells a position writes, the
        // video's and the macro's stay empty until they have something to show.
        if (textoCelula(veioid, ColAlertas).isNull())
            escreverCelula(veioid, ColAlertas, QStringLiteral("0"));
        // Only a cell that already holds a code or a text has its code put back to 0; an untouched
        // one stays empty. The text is left as it is.
        if (dadoCelula(veioid, ColPontoProximo, Qt::UserRole).isValid()
            || !textoCelula(veioid, ColPontoProximo).isNull())
            escreverDado(veioid, ColPontoProximo, Qt::UserRole, 0);
    }
    escreverCelula(veioid, ColNota1, vei.getNota1());
    escreverCelula(veioid, ColNota2, vei.getNota2());
    escreverCelula(veioid, ColDescricao1, vei.getDescr1());
    escreverCelula(veioid, ColDescricao2, vei.getDescr2());
    escreverCelula(veioid, ColFrota, vei.getFrota());
    escreverCelula(veioid, ColGrupo, vei.getGrupo());
    // While updates are suspended this is skipped: enableUpdateGrid() repaints the whole table
    // when the suspension ends.
    if (logado && !administrador && atualizacaoHabilitada) {
        atualizarLinhaPosicao(veioid, conf->getVeiculo_posicao(veioid));
        repintarVeiculo(veioid);
    }
    // An administrator's row skips the block above, and with it the filter pass inside
    // atualizarLinhaPosicao(), so the register's new texts are judged here.
    if (logado && atualizacaoHabilitada)
        reaplicarFiltros(veioid);
    // A vehicle added or changed by the operator or the server's register shows at once.
    aplicarQuadro();
    ajustarTamanhos();
}

// Keeps the words that go into many cells ready, so that a flow of positions does not look up a
// translation for each one. Runs at construction and again when the language changes.
void tabelaMonitor::traduzirTextos()
{
    traduzidos.sim = tr("Sim");
    traduzidos.nao = tr("Não");
    traduzidos.simTextoLivre = tr("Sim - TEXTOLIVRE");
    traduzidos.km = tr(" km");
}

void tabelaMonitor::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::LanguageChange)
        traduzirTextos();
    QTableView::changeEvent(evento);
}

QString tabelaMonitor::textoOdometro(const QString &texto) const
{
    const double km = texto.toDouble();
    if (static_cast<long long>(km) == 0)
        return SEM_VALOR;
    // Built at its size, as textoHorimetro: one for each vehicle of the fleet.
    return QString::number(km, 'f', 1) % traduzidos.km;
}

// --- positions

void tabelaMonitor::escreverCelulasPosicao(const dadosVeiculo_posicao &pos, uint32_t veioid,
                                           bool textoVazioSemPonto)
{
    // For this satellite value the readings below become dashes, while the date, the coordinates
    // and the address are still written.
    const bool livre = pos.getSatelite() == Satelite::TextoLivre;
    {
        Cronometro cronometro(perfilDetalhado, perfil.itemsMs);
        // Read before the writes below: the identifier goes on the date cell with the first
        // position and is not written again by later ones.
        const bool novaData = !dadoCelula(veioid, ColDataPosicao, Qt::UserRole).isValid();
        escreverCelula(veioid, ColDataPosicao,
                       conf ? conf->converterDataHoraDoServidor(
                           pos.getData(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                            : pos.getData());
        // The empty QVariant takes away the icon left by an earlier free text position.
        escreverDado(veioid, ColDataPosicao, Qt::DecorationRole,
                     livre ? QVariant(iconeTextoLivre) : QVariant());
        if (novaData)
            escreverDado(veioid, ColDataPosicao, Qt::UserRole, veioid);
        escreverCelula(veioid, ColVelocidade,
                       livre ? SEM_VALOR
                             : QString::number(pos.getVelocidade()) + QStringLiteral(" km/h"));
        escreverCelula(veioid, ColIgnicao, livre ? SEM_VALOR : simNao(pos.getIgnicao() != 0));
        escreverCelula(veioid, ColBloqueio, livre ? SEM_VALOR : simNao(pos.getBloqueio() != 0));
        const QString bateria = pos.getBateria2();
        // The conditional binds looser than the ||, so either condition gives the dashes;
        // otherwise "12.6" becomes "12.6 V".
        escreverCelula(veioid, ColBateria,
                       livre || bateria == QLatin1String("n/d") ? SEM_VALOR
                                                                : bateria + QStringLiteral(" V"));
        escreverCelula(veioid, ColLatitude, formatarLatitude(pos.getLatitude()));
        escreverCelula(veioid, ColLongitude, formatarLongitude(pos.getLongitude()));
        escreverCelula(veioid, ColPais, pos.getPais());
        escreverCelula(veioid, ColEstado, pos.getEstado());
        escreverCelula(veioid, ColMunicipio, pos.getMunicipio());
        escreverCelula(veioid, ColRua, pos.getRua());
        escreverCelula(veioid, ColBairro, pos.getBairro());
        escreverCelula(veioid, ColNumero, QString::number(pos.getNumero()));
        // Three outcomes: 0 is no, the free text value is yes with its own label, and any other
        // number is a plain yes.
        escreverCelula(veioid, ColSatelite,
                       pos.getSatelite() == 0
                           ? traduzidos.nao
                           : (livre ? traduzidos.simTextoLivre : traduzidos.sim));
        escreverCelula(veioid, ColMemoria, livre ? SEM_VALOR : simNao(pos.getMemoria() != 0));
    }
    // The first timer ended with its block, so from here to the end of the method the time goes to
    // prefMs.
    Cronometro cronometro(perfilDetalhado, perfil.prefMs);
    escreverCelula(veioid, ColPontoEmbarcado, pos.getPoreNome());
    const QString gps = pos.getGps2();
    // "n/d" gives dashes and "0" gives no; any other text counts as yes.
    escreverCelula(veioid, ColGps,
                   livre || gps == QLatin1String("n/d") ? SEM_VALOR
                                                        : simNao(gps != QLatin1String("0")));
    escreverCelula(veioid, ColOdometro, livre ? SEM_VALOR : textoOdometro(pos.getHodometro()));
    escreverCelula(veioid, ColHorimetro, livre ? SEM_VALOR : textoHorimetro(pos.getHorimetro()));
    escreverCelula(veioid, ColRpm, livre ? SEM_VALOR : pos.getRpm());
    const QString temperaturas[]
        = {pos.getTemperatura1(), pos.getTemperatura2(), pos.getTemperatura3()};
    const double digitais[] = {pos.getTempDig1(), pos.getTempDig2(), pos.getTempDig3()};
    const double umidades[] = {pos.getUmidDig1(), pos.getUmidDig2(), pos.getUmidDig3()};
    // The offset needs the three columns of each kind to stay next to each other in the enum, a
    // run colunaNumerica() also relies on. Only the plain temperatures turn to dashes for free
    // text; the digital readings are written whatever the satellite.
    for (int i = 0; i < 3; ++i) {
        escreverCelula(veioid, ColTemperatura1 + i,
                       livre ? SEM_VALOR : textoTemperatura(temperaturas[i]));
        escreverCelula(veioid, ColTempDigital1 + i, textoTemperaturaDigital(digitais[i], false));
        escreverCelula(veioid, ColUmidDigital1 + i, textoUmidadeDigital(umidades[i], false));
    }
    escreverPontoProximo(pos, veioid, textoVazioSemPonto);
}

void tabelaMonitor::escreverPontoProximo(const dadosVeiculo_posicao &pos, uint32_t veioid,
                                         bool textoVazioSemPonto)
{
    const int32_t codigo = pos.getPontoReferenciaCod();
    // Code 0 means no point near. Its stored code is cleared too, and textoVazioSemPonto picks
    // what shows: nothing for a live position, dashes when atualizarLinhaPosicao() writes the row
    // again.
    if (codigo == 0) {
        escreverDado(veioid, ColPontoProximo, Qt::UserRole, QVariant());
        escreverCelula(veioid, ColPontoProximo, textoVazioSemPonto ? QString() : SEM_VALOR);
        return;
    }
    // The code is stored before the name is looked for, so the cell knows its point even while the
    // text cannot be made.
    escreverDado(veioid, ColPontoProximo, Qt::UserRole, codigo);
    if (!conf)
        return;
    const QString texto
        = textoPontoProximo(codigo, pos.getPontoReferenciaDist(), pos.getPontoReferenciaGraus());
    // A null text means the name is not known yet, and the cell keeps what it showed.
    if (!texto.isNull())
        escreverCelula(veioid, ColPontoProximo, texto);
}

// The distance and bearing to a reference point by name; a null text when the point is not
// known, which asks the server for it once per login.
QString tabelaMonitor::textoPontoProximo(int32_t codigo, uint32_t distancia, uint16_t graus)
{
    // The names are filled from the list conf holds on first need, and again after limpar() has
    // emptied them. The caller has already checked that conf is not null.
    if (conf->nomesPontosReferenciaVazios()) {
        const QList<dadosPontoReferencia> pontos = conf->getPontosReferencia(false, false);
        for (const dadosPontoReferencia &ponto : pontos)
            conf->setNomePontoReferencia(int32_t(ponto.getPoreoid()), ponto.getNome());
    }
    const int32_t k = cliConf::chavePontoReferencia(codigo);
    if (k == 0)
        return QString();
    if (conf->temNomePontoReferencia(k)) {
        // The distance is divided by 1000 and shown with two decimals: 1530 reads "1.53 km". The
        // three arguments go in one call, so a "%1" inside a point's name is not taken for a
        // placeholder.
        return tr("%1 km ao %2 de %3")
            .arg(QString::number(distancia / 1000.0, 'f', 2), grausParaDirecao(graus),
                 conf->getNomePontoReferencia(k));
    }
    // The mark keeps a flow of positions near the same unknown point from asking at each one;
    // limpar() removes the marks.
    if (conf->marcarPontoReferenciaSolicitado(k))
        emit getPontoReferencia(this, uint32_t(k));
    return QString();
}

namespace {

// Held by the application, so the pictures go with it and not after it, at the program's exit.
class IconesVideo : public QObject
{
public:
    using QObject::QObject;
    // A QIcon made from a file decodes the file there and then: made once, every cell shares it.
    const QIcon disponivel{QStringLiteral(":/main/imagens/video.png")};
    const QIcon cinza{QStringLiteral(":/main/imagens/videoCinza.png")};
};

} // namespace

QIcon tabelaMonitor::iconeVideo(bool disponivel)
{
    // Made at first use, when the application exists to load pictures. The QPointer turns null
    // when the application deletes the object, so the static never holds a dangling pointer.
    static QPointer<IconesVideo> icones;
    if (!icones)
        icones = new IconesVideo(QCoreApplication::instance());
    return disponivel ? icones->disponivel : icones->cinza;
}

void tabelaMonitor::escreverVideo(uint32_t veioid)
{
    QPair<QString, int> video;
    // Without conf, or before the video icons are applied, the pair stays empty and the vehicle
    // counts as having no video.
    if (conf && conf->getVideoIconesAplicados())
        video = conf->getUltimoVideoEventoRiscoInfo(veioid);
    const bool semVideo = video.first.isEmpty() || video.first == QLatin1String("0");
    escreverCelula(veioid, ColVideo, QString());
    const auto escrever
        = [&](int papel, const QVariant &valor) { escreverDado(veioid, ColVideo, papel, valor); };
    // A cell without a video keeps nothing, and one that showed a video is cleared.
    const bool tinha = dadoCelula(veioid, ColVideo, Qt::UserRole + 1).isValid();
    if (semVideo) {
        if (tinha) {
            escrever(Qt::DecorationRole, QVariant());
            escrever(Qt::ToolTipRole, QVariant());
            escrever(Qt::UserRole, QString());
            escrever(Qt::UserRole + 1, 0);
        }
        return;
    }
    const int estado = video.second;
    bool disponivel = false;
    QString referencia;
    QString dica;
    switch (estado) {
    case 3:
    case 5:
        dica = QObject::tr("Vídeo indisponível");
        break;
    case 4:
        disponivel = true;
        referencia = QStringLiteral("videoevento://%1").arg(video.first);
        dica = QObject::tr("Disponível");
        break;
    case 0:
    case 1:
    case 2:
        dica = QObject::tr("Carregando...");
        break;
    // An unlisted state shows neither picture nor tip, but its number is still kept on the cell.
    default:
        escrever(Qt::DecorationRole, QVariant());
        escrever(Qt::ToolTipRole, QVariant());
        escrever(Qt::UserRole, QString());
        escrever(Qt::UserRole + 1, estado);
        return;
    }
    escrever(Qt::UserRole + 1, estado);
    escrever(Qt::UserRole, referencia);
    escrever(Qt::DecorationRole, iconeVideo(disponivel));
    escrever(Qt::ToolTipRole, dica);
    // A vehicle whose row is filtered out has its cell written all the same; it just has no place
    // on screen for a tip.
    const int linha = buscarLinhaVeiculo(veioid);
    if (linha < 0)
        return;
    const QRect area = visualRect(modelo->index(linha, ColVideo));
    // Where the window system puts the pointer: the view's own account of it outlives a menu
    // closed by a click elsewhere, and the tip would show over another window.
    const QPoint ponteiro = viewport()->mapFromGlobal(QCursor::pos());
    // Qt does not refresh an open tip when the cell's data changes, so a pointer resting on
    // "Carregando..." is given the new text here.
    if (ponteiroSobre(viewport()) && area.contains(ponteiro))
        QToolTip::showText(QCursor::pos(), dica, viewport(), area);
}

// Writes a row again from a position already stored; unlike insVeiculo_posicao(), it leaves the
// driver's cell alone and opens no frame.
void tabelaMonitor::atualizarLinhaPosicao(uint32_t veioid, const dadosVeiculo_posicao &pos)
{
    if (!modelo->contemVeiculo(veioid))
        return;
    // An initial load leaves the video cells out of its per-row work.
    if (!cargaEmLote)
        escreverVideo(veioid);
    escreverCelulasPosicao(pos, veioid, false);
    reaplicarFiltros(veioid);
}

// A live position: its cells are written at once and its row takes its place, and paints,
// with the frame.
void tabelaMonitor::insVeiculo_posicao(dadosVeiculo_posicao pos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (perfilDetalhado)
        ++perfil.rows;
    const uint32_t veioid = pos.getVeioid();
    if (!modelo->contemVeiculo(veioid)) {
        if (perfilDetalhado)
            ++perfil.missingRows;
        return;
    }
    // Marked before the writes so that they belong to the frame; during a load marcarQuadro() does
    // nothing.
    marcarQuadro();
    escreverCelulasPosicao(pos, veioid, true);
    {
        Cronometro cronometro(perfilDetalhado, perfil.driverMs);
        const uint32_t login = pos.getMotoristaLogin();
        // Login 0 means nobody is logged in on the terminal, and the empty text removes the
        // previous driver's name.
        escreverCelula(veioid, ColMotorista,
                       login != 0 ? getMotorista(long(login), long(veioid)) : QString());
    }
    if (atualizacaoHabilitada) {
        Cronometro cronometro(perfilDetalhado, perfil.repaintMs);
        repintarVeiculo(veioid);
    }
    // Lives to the end of the method, so it measures the filter pass, which must come after the
    // cells it judges are written.
    Cronometro cronometro(perfilDetalhado, perfil.filterMs);
    reaplicarFiltros(veioid);
}

void tabelaMonitor::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &lista)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QElapsedTimer relogio;
    relogio.start();
    const bool detalhado = LoginProfiler::instancia().isAtivo() && perfilDetalhadoPedido();

    // Both flags are put back to these values at the end, rather than simply turned off, so a
    // surrounding load keeps its own state.
    const bool cargaAntes = cargaEmLote;
    const bool perfilAntes = perfilDetalhado;
    // Within a login's suspension the model already fills as one reset; alone, this is one.
    const bool cargaPropria = !modelo->emCarga();
    perfil = Perfil();
    cargaEmLote = true;
    perfilDetalhado = detalhado;
    if (cargaPropria)
        modelo->iniciarCarga();
    {
        // Keeps the grid from emitting setVeiculoHidden for each row; the single filtrosAlterados
        // below stands in for them.
        const QSignalBlocker bloqueioTabela(this);
        // Read only: iterating the shared list as it is would copy every position in it.
        for (const dadosVeiculo_posicao &pos : qAsConst(lista))
            insVeiculo_posicao(pos);
    }
    // The load is ended first, and the signal blocker is already gone, so listeners hear of the
    // filters once the rows are in place. In a login's suspension, enableUpdateGrid() does both
    // instead.
    if (cargaPropria) {
        modelo->terminarCarga();
        if (filtrando())
            emit filtrosAlterados();
    }
    cargaEmLote = cargaAntes;
    perfilDetalhado = perfilAntes;

    QString detalhe = QStringLiteral("duration_ms=%1").arg(relogio.elapsed());
    if (detalhado) {
        detalhe += QStringLiteral(" rows=%1 missing_rows=%2 find_ms=%3 items_ms=%4 pref_ms=%5 "
                                  "driver_ms=%6 repaint_ms=%7 filter_ms=%8 driver_req=%9")
                       .arg(perfil.rows)
                       .arg(perfil.missingRows)
                       .arg(perfil.findMs)
                       .arg(perfil.itemsMs)
                       .arg(perfil.prefMs)
                       .arg(perfil.driverMs)
                       .arg(perfil.repaintMs)
                       .arg(perfil.filterMs)
                       .arg(perfil.driverReq);
        detalhe += QStringLiteral(" memo_hit=%1 specific_hit=%2 generic_hit=%3 fallback_sql=%4 "
                                  "empty=%5")
                       .arg(perfil.memoHit)
                       .arg(perfil.specificHit)
                       .arg(perfil.genericHit)
                       .arg(perfil.fallbackSql)
                       .arg(perfil.empty);
    }
    LoginProfiler::instancia().registrar(
        QStringLiteral("tabelamonitor.insVeiculo_posicao_carga_inicial.done"), detalhe,
        lista.size(), -1);
}

// --- drivers

QString tabelaMonitor::getMotorista(long login, long veioid)
{
    // Looks for the name in order of cost and precision: the memo, the entry for the vehicle's
    // client, the generic entry, and last a query to conf.
    if (perfilDetalhado)
        ++perfil.driverReq;
    // The login fills the high 32 bits and the vehicle the low ones: login 5 and vehicle 7 give
    // 21474836487. Narrowing to uint32_t first keeps a negative long from spreading its sign into
    // the other half.
    const uint64_t chave = (uint64_t(uint32_t(login)) << 32) | uint32_t(veioid);
    const QString memorizado = memoMotoristas.value(chave);
    // An empty entry does not count as a hit, so a driver not found before is looked for again at
    // the next request.
    if (!memorizado.isEmpty()) {
        if (perfilDetalhado)
            ++perfil.memoHit;
        return memorizado;
    }
    if (!motoristasCarregados)
        rebuildCacheMotoristasLogin();
    const uint32_t loginTerminal = uint32_t(login);
    QString nome;
    const uint32_t clioid = conf ? conf->getVeiculo(uint32_t(veioid)).getClioid() : 0;
    // Client 0 is never a key in the specific table, as rebuildCacheMotoristasLogin() ignores such
    // entries.
    if (clioid != 0) {
        nome = motoristasEspecificos.value((uint64_t(loginTerminal) << 32) | clioid);
        if (!nome.isEmpty() && perfilDetalhado)
            ++perfil.specificHit;
    }
    if (nome.isEmpty()) {
        nome = motoristasGenericos.value(loginTerminal);
        if (!nome.isEmpty() && perfilDetalhado)
            ++perfil.genericHit;
    }
    if (nome.isEmpty() && conf) {
        if (perfilDetalhado)
            ++perfil.fallbackSql;
        nome = conf->getNomeMotoristaBylogin(int32_t(login), int32_t(veioid));
    }
    if (nome.isEmpty() && perfilDetalhado)
        ++perfil.empty;
    memoMotoristas.insert(chave, nome);
    return nome;
}

void tabelaMonitor::rebuildCacheMotoristasLogin()
{
    QElapsedTimer relogio;
    relogio.start();
    motoristasGenericos.clear();
    motoristasEspecificos.clear();
    const QList<QStringList> lista = conf ? conf->getMotoristasLoginCache() : QList<QStringList>();
    motoristasGenericos.reserve(lista.size());
    motoristasEspecificos.reserve(lista.size());
    int genericos = 0;
    int especificos = 0;
    int ignorados = 0;
    for (const QStringList &entrada : lista) {
        // Each entry holds the name, the generic flag, the login and the client, in that order. A
        // short entry or a login that is not a number becomes 0 and is ignored.
        const uint32_t login = entrada.size() >= 4 ? entrada.at(2).toUInt() : 0;
        if (login == 0) {
            ++ignorados;
            continue;
        }
        if (entrada.at(1).toUInt() != 0) {
            motoristasGenericos.insert(login, entrada.at(0));
            ++genericos;
            continue;
        }
        const uint32_t clioid = entrada.at(3).toUInt();
        if (clioid == 0) {
            ++ignorados;
            continue;
        }
        // A repeated login and client pair replaces the earlier name, as a repeated login does
        // among the generic ones.
        motoristasEspecificos.insert((uint64_t(login) << 32) | clioid, entrada.at(0));
        ++especificos;
    }
    // Set even when the list was empty, so getMotorista() does not rebuild at each request;
    // limpar() turns it off.
    motoristasCarregados = true;
    LoginProfiler::instancia().registrar(
        QStringLiteral("tabelamonitor.rebuildCacheMotoristasLogin.done"),
        QStringLiteral("duration_ms=%1 total=%2 generic=%3 specific=%4 ignored=%5")
            .arg(relogio.elapsed())
            .arg(lista.size())
            .arg(genericos)
            .arg(especificos)
            .arg(ignorados),
        lista.size(), -1);
}

QString tabelaMonitor::getMotoId(QString nome)
{
    QString id;
    if (!conf)
        return id;
    const QList<QStringList> motoristas = conf->getMotoristas(false);
    // The search runs to the end, so of several drivers with the same name the last one listed
    // gives the identifier. The match is exact, and no match gives an empty text.
    for (const QStringList &motorista : motoristas)
        if (motorista.size() > 1 && motorista.at(1) == nome)
            id = motorista.at(0);
    return id;
}
