// Family: the grid's row content: vehicles, positions and the drivers logged in on terminals.

#include "monitor/tabelamonitor.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "sessao/loginprofiler.h"
#include "veiculo/formatacaoveiculo.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QIcon>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {
const QString SEM_VALOR = QStringLiteral("- -");
constexpr uint8_t SATELITE_TEXTO_LIVRE = 2;

// Turns sorting off for a scope and back on when it was on.
class OrdenacaoDesligada
{
public:
    explicit OrdenacaoDesligada(QTableWidget *tabela)
        : m_tabela(tabela)
        , m_estava(tabela->isSortingEnabled())
    {
        if (m_estava)
            m_tabela->setSortingEnabled(false);
    }
    ~OrdenacaoDesligada()
    {
        if (m_estava)
            m_tabela->setSortingEnabled(true);
    }

private:
    QTableWidget *m_tabela;
    bool m_estava;
};

QString simNao(bool valor)
{
    return valor ? tabelaMonitor::tr("Sim") : tabelaMonitor::tr("Não");
}

QString textoOdometro(const QString &texto)
{
    const double km = texto.toDouble();
    if (static_cast<long long>(km) == 0)
        return SEM_VALOR;
    return QString::number(km, 'f', 1) + tabelaMonitor::tr(" km");
}

QString textoTemperatura(const QString &texto)
{
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty() || limpo == QLatin1String("-125"))
        return QString();
    return limpo;
}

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
    Cronometro(bool ligado, qint64 &destino)
        : m_destino(ligado ? &destino : nullptr)
    {
        if (m_destino)
            m_relogio.start();
    }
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
    int linha = -1;
    {
        OrdenacaoDesligada semOrdenacao(this);
        const uint32_t veioid = vei.getVeioid();
        linha = buscarLinhaVeiculo(veioid);
        if (linha < 0) {
            linha = rowCount();
            insertRow(linha);
        }
        const bool administrador = conf && conf->getLoginAdministrador();
        escreverCelula(linha, ColCliente,
                       conf ? conf->getCliente(vei.getClioid()).getNome() : QString());
        QTableWidgetItem *chave = garantirItem(linha, ColPlaca);
        chave->setText(vei.getPlaca());
        chave->setData(Qt::UserRole, veioid);
        indexarLinha(veioid, linha);
        escreverCelula(linha, ColModelo, vei.getModeloMarca());
        escreverCelula(linha, ColCor, vei.getCor());
        if (!administrador) {
            escreverCelula(linha, ColOperacao, partilhado(simNao(vei.getOperacao() != 0)));
            escreverCelula(linha, ColRota, vei.getRota());
            // Counted from zero until the occurrences come; the cells a position writes, the
            // video's and the macro's stay without items until they have something to show.
            if (!itemCelula(linha, ColAlertas))
                escreverCelula(linha, ColAlertas, QStringLiteral("0"));
            if (QTableWidgetItem *ponto = itemCelula(linha, ColPontoProximo))
                ponto->setData(Qt::UserRole, 0);
        }
        escreverCelula(linha, ColNota1, vei.getNota1());
        escreverCelula(linha, ColNota2, vei.getNota2());
        escreverCelula(linha, ColDescricao1, vei.getDescr1());
        escreverCelula(linha, ColDescricao2, vei.getDescr2());
        escreverCelula(linha, ColFrota, vei.getFrota());
        escreverCelula(linha, ColGrupo, vei.getGrupo());
        ajustarTamanhos();
        if (logado && !administrador && atualizacaoHabilitada) {
            atualizarLinhaPosicao(conf->getVeiculo_posicao(veioid), linha);
            repintarLinha(linha);
        }
    }
    // Sorting, back on, may have moved the row, and with it the rows between its old and new
    // places: their items' places and the index follow them.
    if (isSortingEnabled()) {
        const int nova = buscarLinhaVeiculo(vei.getVeioid());
        if (nova != linha)
            renovarPosicoesLinhas(std::min(nova, linha), std::max(nova, linha));
    }
    if (logado && atualizacaoHabilitada)
        reaplicarFiltros(buscarLinhaVeiculo(vei.getVeioid()));
}

// The grid's fixed texts ("Sim", "Não", …) come out of tr() as a new string at each call: kept
// once, every cell showing one shares it, instead of a copy in each of several cells a row.
QString tabelaMonitor::partilhado(const QString &texto)
{
    const auto existente = textosFixos.constFind(texto);
    if (existente != textosFixos.constEnd())
        return *existente;
    textosFixos.insert(texto);
    return texto;
}

// --- positions

void tabelaMonitor::escreverCelulasPosicao(const dadosVeiculo_posicao &pos, int linha,
                                           bool textoVazioSemPonto)
{
    const bool livre = pos.getSatelite() == SATELITE_TEXTO_LIVRE;
    {
        Cronometro cronometro(perfilDetalhado, perfil.itemsMs);
        const bool novaData = !itemCelula(linha, ColDataPosicao);
        QTableWidgetItem *data = garantirItem(linha, ColDataPosicao);
        data->setText(conf ? conf->converterDataHoraDoServidor(
                          pos.getData(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                           : pos.getData());
        // Icons never compare equal, so setting one always counts as a change of the cell:
        // the free-text icon is set when it is due, and removed only when one is there.
        if (livre)
            data->setIcon(iconeTextoLivre);
        else if (data->data(Qt::DecorationRole).isValid())
            data->setIcon(QIcon());
        if (novaData)
            data->setData(Qt::UserRole, pos.getVeioid());
        escreverCelula(linha, ColVelocidade,
                       livre ? SEM_VALOR
                             : QString::number(pos.getVelocidade()) + QStringLiteral(" km/h"));
        escreverCelula(linha, ColIgnicao,
                       livre ? SEM_VALOR : partilhado(simNao(pos.getIgnicao() != 0)));
        escreverCelula(linha, ColBloqueio,
                       livre ? SEM_VALOR : partilhado(simNao(pos.getBloqueio() != 0)));
        const QString bateria = pos.getBateria2();
        escreverCelula(linha, ColBateria,
                       livre || bateria == QLatin1String("n/d") ? SEM_VALOR
                                                                : bateria + QStringLiteral(" V"));
        escreverCelula(linha, ColLatitude, formatarLatitude(pos.getLatitude()));
        escreverCelula(linha, ColLongitude, formatarLongitude(pos.getLongitude()));
        escreverCelula(linha, ColPais, pos.getPais());
        escreverCelula(linha, ColEstado, pos.getEstado());
        escreverCelula(linha, ColMunicipio, pos.getMunicipio());
        escreverCelula(linha, ColRua, pos.getRua());
        escreverCelula(linha, ColBairro, pos.getBairro());
        escreverCelula(linha, ColNumero, QString::number(pos.getNumero()));
        escreverCelula(linha, ColSatelite,
                       partilhado(pos.getSatelite() == 0
                                      ? tr("Não")
                                      : (livre ? tr("Sim - TEXTOLIVRE") : tr("Sim"))));
        escreverCelula(linha, ColMemoria,
                       livre ? SEM_VALOR : partilhado(simNao(pos.getMemoria() != 0)));
    }
    Cronometro cronometro(perfilDetalhado, perfil.prefMs);
    escreverCelula(linha, ColPontoEmbarcado, pos.getPoreNome());
    const QString gps = pos.getGps2();
    escreverCelula(linha, ColGps,
                   livre || gps == QLatin1String("n/d")
                       ? SEM_VALOR
                       : partilhado(gps == QLatin1String("0") ? tr("Não") : tr("Sim")));
    escreverCelula(linha, ColOdometro, livre ? SEM_VALOR : textoOdometro(pos.getHodometro()));
    escreverCelula(linha, ColHorimetro, livre ? SEM_VALOR : textoHorimetro(pos.getHorimetro()));
    escreverCelula(linha, ColRpm, livre ? SEM_VALOR : pos.getRpm());
    const QString temperaturas[]
        = {pos.getTemperatura1(), pos.getTemperatura2(), pos.getTemperatura3()};
    const double digitais[] = {pos.getTempDig1(), pos.getTempDig2(), pos.getTempDig3()};
    const double umidades[] = {pos.getUmidDig1(), pos.getUmidDig2(), pos.getUmidDig3()};
    for (int i = 0; i < 3; ++i) {
        escreverCelula(linha, ColTemperatura1 + i,
                       livre ? SEM_VALOR : textoTemperatura(temperaturas[i]));
        escreverCelula(linha, ColTempDigital1 + i, textoTemperaturaDigital(digitais[i], false));
        escreverCelula(linha, ColUmidDigital1 + i, textoUmidadeDigital(umidades[i], false));
    }
    escreverPontoProximo(pos, linha, textoVazioSemPonto);
}

void tabelaMonitor::escreverPontoProximo(const dadosVeiculo_posicao &pos, int linha,
                                         bool textoVazioSemPonto)
{
    const int32_t codigo = pos.getPontoReferenciaCod();
    if (codigo == 0) {
        // No point: the cell keeps no code, and without a text it needs no item.
        if (QTableWidgetItem *celula = itemCelula(linha, ColPontoProximo))
            celula->setData(Qt::UserRole, QVariant());
        escreverCelula(linha, ColPontoProximo, textoVazioSemPonto ? QString() : SEM_VALOR);
        return;
    }
    QTableWidgetItem *celula = garantirItem(linha, ColPontoProximo);
    celula->setData(Qt::UserRole, codigo);
    if (!conf)
        return;
    const QString texto
        = textoPontoProximo(codigo, pos.getPontoReferenciaDist(), pos.getPontoReferenciaGraus());
    if (!texto.isNull())
        celula->setText(texto);
}

// The distance and bearing to a reference point by name; a null text when the point is not
// known, which asks the server for it once per login.
QString tabelaMonitor::textoPontoProximo(int32_t codigo, uint32_t distancia, uint16_t graus)
{
    if (conf->nomesPontosReferenciaVazios()) {
        const QList<dadosPontoReferencia> pontos = conf->getPontosReferencia(false, false);
        for (const dadosPontoReferencia &ponto : pontos)
            conf->setNomePontoReferencia(int32_t(ponto.getPoreoid()), ponto.getNome());
    }
    const int32_t k = codigo < 0 ? -codigo : codigo;
    if (conf->temNomePontoReferencia(k)) {
        return QString::number(distancia / 1000.0, 'f', 2) + tr(" km ao ") + grausParaDirecao(graus)
               + tr(" de ") + conf->getNomePontoReferencia(k);
    }
    if (conf->marcarPontoReferenciaSolicitado(k))
        emit getPontoReferencia(this, uint32_t(k));
    return QString();
}

void tabelaMonitor::escreverVideo(uint32_t veioid, int linha)
{
    // A cell without a video needs no item; one that showed a video is cleared.
    QPair<QString, int> video;
    if (conf && conf->getVideoIconesAplicados())
        video = conf->getUltimoVideoEventoRiscoInfo(veioid);
    const bool semVideo = video.first.isEmpty() || video.first == QLatin1String("0");
    QTableWidgetItem *celula = itemCelula(linha, ColVideo);
    if (!celula && semVideo)
        return;
    if (!celula)
        celula = garantirItem(linha, ColVideo);
    celula->setText(QString());
    celula->setIcon(QIcon());
    celula->setToolTip(QString());
    celula->setData(Qt::UserRole, QString());
    celula->setData(Qt::UserRole + 1, 0);
    if (semVideo)
        return;
    const int estado = video.second;
    celula->setData(Qt::UserRole + 1, estado);
    QString dica;
    switch (estado) {
    case 3:
    case 5:
        celula->setIcon(QIcon(QStringLiteral(":/main/imagens/videoCinza.png")));
        dica = QObject::tr("Vídeo indisponível");
        break;
    case 4:
        celula->setIcon(QIcon(QStringLiteral(":/main/imagens/video.png")));
        celula->setData(Qt::UserRole, QStringLiteral("videoevento://%1").arg(video.first));
        dica = QObject::tr("Disponível");
        break;
    case 0:
    case 1:
    case 2:
        celula->setIcon(QIcon(QStringLiteral(":/main/imagens/videoCinza.png")));
        dica = QObject::tr("Carregando...");
        break;
    default:
        return;
    }
    celula->setToolTip(dica);
    const QRect area = visualRect(model()->index(linha, indiceColuna[ColVideo]));
    const QPoint ponteiro = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->underMouse() && area.contains(ponteiro))
        QToolTip::showText(QCursor::pos(), dica, viewport(), area);
}

void tabelaMonitor::atualizarLinhaPosicao(const dadosVeiculo_posicao &pos, int linha)
{
    if (linha < 0 || linha >= rowCount())
        return;
    if (!cargaEmLote)
        escreverVideo(veiculoDaLinha(linha), linha);
    escreverCelulasPosicao(pos, linha, false);
    reaplicarFiltros(linha);
}

void tabelaMonitor::insVeiculo_posicao(dadosVeiculo_posicao pos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (perfilDetalhado)
        ++perfil.rows;
    marcarQuadro();
    int linha;
    {
        Cronometro cronometro(perfilDetalhado, perfil.findMs);
        linha = buscarLinhaVeiculo(pos.getVeioid());
    }
    if (linha < 0) {
        if (perfilDetalhado)
            ++perfil.missingRows;
        return;
    }
    // Sorting stays on, but the row is out of the table while its cells are written and takes
    // its sorted place once, when it is put back: turning sorting off and on again would sort
    // the whole table for each position.
    {
        EdicaoLinha edicao(*this, linha);
        escreverCelulasPosicao(pos, linha, true);
        {
            Cronometro cronometro(perfilDetalhado, perfil.driverMs);
            const uint32_t login = pos.getMotoristaLogin();
            escreverCelula(linha, ColMotorista,
                           login != 0 ? getMotorista(long(login), long(pos.getVeioid()))
                                      : QString());
        }
        if (atualizacaoHabilitada) {
            Cronometro cronometro(perfilDetalhado, perfil.repaintMs);
            repintarLinha(linha);
        }
        linha = edicao.devolver();
    }
    Cronometro cronometro(perfilDetalhado, perfil.filterMs);
    reaplicarFiltros(linha);
}

void tabelaMonitor::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &lista)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QElapsedTimer relogio;
    relogio.start();
    const bool detalhado = LoginProfiler::instancia().isAtivo() && perfilDetalhadoPedido();

    const bool ordenacaoAntes = isSortingEnabled();
    const bool pinturaAntes = updatesEnabled();
    const bool cargaAntes = cargaEmLote;
    const bool perfilAntes = perfilDetalhado;
    perfil = Perfil();
    cargaEmLote = true;
    perfilDetalhado = detalhado;
    setSortingEnabled(false);
    setUpdatesEnabled(false);
    {
        const QSignalBlocker bloqueioTabela(this);
        const QSignalBlocker bloqueioModelo(model());
        for (const dadosVeiculo_posicao &pos : lista)
            insVeiculo_posicao(pos);
    }
    setSortingEnabled(ordenacaoAntes);
    setUpdatesEnabled(pinturaAntes);
    // Outside a suspension, sorting back on has moved the rows under the index.
    if (ordenacaoAntes)
        renovarPosicoesItens();
    cargaEmLote = cargaAntes;
    perfilDetalhado = perfilAntes;
    viewport()->update();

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
    if (perfilDetalhado)
        ++perfil.driverReq;
    const QString chave = QString::number(login) + QLatin1Char('_') + QString::number(veioid);
    const QString memorizado = memoMotoristas.value(chave);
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
        motoristasEspecificos.insert((uint64_t(login) << 32) | clioid, entrada.at(0));
        ++especificos;
    }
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
    for (const QStringList &motorista : motoristas)
        if (motorista.size() > 1 && motorista.at(1) == nome)
            id = motorista.at(0);
    return id;
}
