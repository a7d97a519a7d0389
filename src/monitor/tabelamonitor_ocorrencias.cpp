// Family: occurrences on the grid: counts, the latest macro, alert sounds and row colours.

#include "monitor/tabelamonitor.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSound>
#include <QTime>

namespace {
constexpr int64_t MSECS_MINUTO = 60 * 1000;

bool ehMacro(uint32_t eveoid)
{
    return eveoid == 1 || eveoid == 3 || eveoid == 5;
}

} // namespace

// Reads a fixed-width number without allocating. A position past the end reads as a null
// character, which fails the digit test like a letter does. On failure it returns 0 and clears ok,
// but it never sets ok to true, so the caller must start it as true. With "2024-03-07", start 5
// and size 2, the value goes from 0 to 3.
int lerDigitos(const QString &texto, int inicio, int tamanho, bool *ok)
{
    int valor = 0;
    for (int i = inicio; i < inicio + tamanho; ++i) {
        const QChar c = i < texto.size() ? texto.at(i) : QChar();
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            if (ok)
                *ok = false;
            return 0;
        }
        valor = valor * 10 + (c.unicode() - '0');
    }
    return valor;
}

// Takes a quick path for text laid out as "yyyy-MM-dd HH:mm:ss" and leaves anything else to the
// general parser. Characters after the 19th are ignored on the quick path.
int64_t dataHoraTextoParaMsecs(const QString &texto, const QTimeZone &zona)
{
    if (texto.size() >= 19 && texto.at(4) == QLatin1Char('-') && texto.at(7) == QLatin1Char('-')
        && texto.at(10) == QLatin1Char(' ') && texto.at(13) == QLatin1Char(':')
        && texto.at(16) == QLatin1Char(':')) {
        // One flag serves all six reads, since lerDigitos only ever clears it; a single bad field
        // sends the text to the general parser.
        bool ok = true;
        const int ano = lerDigitos(texto, 0, 4, &ok);
        const int mes = lerDigitos(texto, 5, 2, &ok);
        const int dia = lerDigitos(texto, 8, 2, &ok);
        const int hora = lerDigitos(texto, 11, 2, &ok);
        const int minuto = lerDigitos(texto, 14, 2, &ok);
        const int segundo = lerDigitos(texto, 17, 2, &ok);
        const QDate data(ano, mes, dia);
        const QTime tempo(hora, minuto, segundo, 0);
        // Digits alone aren't enough: "2024-02-30 10:00:00" reads well but isn't a valid date.
        // Qt::UTC here just holds the clock reading unchanged, and zona is handed over separately
        // for the conversion.
        if (ok && data.isValid() && tempo.isValid())
            return relogioParaMsecs(QDateTime(data, tempo, Qt::UTC), zona);
    }
    return dataHoraParaMsecs(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"), zona);
}

// --- sounds

QString tabelaMonitor::tocarSomOcorrencia(int eveoid)
{
    if (!conf || !conf->getCargaInicialConcluida())
        return QString();
    QString arquivo;
    bool habilitado = false;
    // Code 0 takes the panic sound, 1, 3 and 5 the macro sound, 2 the free text sound, and other
    // codes the general alert.
    if (eveoid == 0) {
        arquivo = conf->getSomPanico();
        habilitado = conf->getSomPanicoHabilitado();
    } else if (ehMacro(uint32_t(eveoid))) {
        arquivo = conf->getSomMacro();
        habilitado = conf->getSomMacroHabilitado();
    } else if (eveoid == 2) {
        arquivo = conf->getSomTextoLivre();
        habilitado = conf->getSomTextoLivreHabilitado();
    } else {
        arquivo = conf->getSomAlerta();
        habilitado = conf->getSomAlertaHabilitado();
    }
    if (arquivo.isEmpty() || !habilitado)
        return QString();
    reproduzirSom(arquivo);
    return arquivo;
}

namespace {
// The player is a function-local static, created on first use and shared by all the grids, so
// setTocadorSom changes it for every one of them.
tabelaMonitor::TocadorSom &tocadorSom()
{
    static tabelaMonitor::TocadorSom tocador
        = [](const QString &arquivo) { QSound::play(arquivo); };
    return tocador;
}
} // namespace

void tabelaMonitor::setTocadorSom(TocadorSom tocador)
{
    tocadorSom() = std::move(tocador);
}

void tabelaMonitor::reproduzirSom(const QString &arquivo)
{
    // An empty function set as the player silences the grid; calling it unchecked would throw
    // std::bad_function_call.
    if (tocadorSom())
        tocadorSom()(arquivo);
}

// --- colours

// The brush goes on the plate's cell, which every row has, and the grid's delegates paint the
// row's other cells with it (DelegateCorLinha).
void tabelaMonitor::pintarVeiculo(uint32_t veioid, const QBrush &pincel)
{
    escreverDado(veioid, ColPlaca, Qt::BackgroundRole, pincel);
}

// One brush a colour, which the rows' plate cells share: a brush made for each row held a
// copy of its own.
QBrush tabelaMonitor::pincelDaCor(QRgb cor) const
{
    // Alpha is forced to opaque before the lookup, so colours that differ only in alpha share an
    // entry: 0x00FF0000 and 0x80FF0000 both become 0xFFFF0000.
    const QRgb opaca = cor | 0xFF000000u;
    auto pincel = pinceis.constFind(opaca);
    if (pincel == pinceis.constEnd())
        pincel = pinceis.insert(opaca, QBrush(QColor::fromRgb(opaca)));
    return *pincel;
}

// A row that was never painted gives a default brush, whose style is Qt::NoBrush.
QBrush tabelaMonitor::pincelDaLinha(int linha) const
{
    return qvariant_cast<QBrush>(dado(linha, ColPlaca, Qt::BackgroundRole));
}

// The oldest position time that still counts as having signal. The product is taken in 64 bits, as
// 40000 minutes are 2400000000 ms, more than a 32-bit int holds. Callers must have checked conf.
int64_t tabelaMonitor::limiteSemSinal() const
{
    return msecsAtual() - int64_t(conf->getTempoAnaliseSemSinal()) * MSECS_MINUTO;
}

// The colour a row takes by its occurrences and the age of its last position; a null brush
// style with Qt::NoBrush stands for "no colour", and a row without a date keeps its own.
QBrush tabelaMonitor::pincelVeiculo(uint32_t veioid, int64_t limite, const QTimeZone &zona) const
{
    const QString alertas = textoCelula(veioid, ColAlertas);
    // Occurrences come before age: a row with a count above 0 takes their colour even when its
    // position is old. An empty or non-numeric cell counts as 0.
    if (alertas.toUInt() > 0)
        return pincelDaCor(conf->getCorOcorrencia());
    if (dataHoraTextoParaMsecs(textoCelula(veioid, ColDataPosicao), zona) < limite)
        return pincelDaCor(conf->getCorSemSinal());
    return QBrush();
}

void tabelaMonitor::repintarTabela()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!conf)
        return;
    if (conf->getLoginAdministrador()) {
        repintarTabelaModoAdministrador();
        return;
    }
    // The limit and the zone are read once, so all rows are judged against the same instant.
    const int64_t limite = limiteSemSinal();
    const QTimeZone zona = conf->getTimeZone();
    for (const uint32_t veioid : modelo->veiculos()) {
        // A null date cell means no position to judge, so the row's brush is left alone.
        if (!textoCelula(veioid, ColDataPosicao).isNull())
            pintarVeiculo(veioid, pincelVeiculo(veioid, limite, zona));
    }
    aplicarQuadro();
}

void tabelaMonitor::repintarTabelaModoAdministrador()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QBrush vermelho = pincelDaCor(qRgb(255, 0, 0));
    for (const uint32_t veioid : modelo->veiculos())
        pintarVeiculo(veioid, vermelho);
    aplicarQuadro();
}

// Applies the rules of repintarTabela to a single vehicle, with the limit taken afresh on each
// call.
void tabelaMonitor::repintarVeiculo(uint32_t veioid)
{
    if (!conf || !modelo->contemVeiculo(veioid))
        return;
    if (conf->getLoginAdministrador()) {
        pintarVeiculo(veioid, pincelDaCor(qRgb(255, 0, 0)));
        return;
    }
    if (!textoCelula(veioid, ColDataPosicao).isNull())
        pintarVeiculo(veioid, pincelVeiculo(veioid, limiteSemSinal(), conf->getTimeZone()));
}

// --- occurrences

// Writes the count into "Alertas" and colours the row by it, unless the row already showed
// more than one occurrence before, which keeps its colour.
void tabelaMonitor::aplicarContagemOcorrencias(uint32_t veioid, int n)
{
    escreverCelula(veioid, ColAlertas, QString::number(n));
    // From the second occurrence on, the brush isn't touched. A count of 1 paints the occurrence
    // colour and 0 resets the row to transparent.
    if (n > 1)
        return;
    const QBrush pincel = n == 1 ? pincelDaCor(conf->getCorOcorrencia()) : QBrush(Qt::transparent);
    pintarVeiculo(veioid, pincel);
}

void tabelaMonitor::insOcorrencia(dadosOcorrencia oco)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The sound comes before the grid check, so an occurrence of a vehicle that has no row here is
    // still heard.
    tocarSomOcorrencia(int(oco.getEveoid()));
    const uint32_t veioid = oco.getVeioid();
    if (!conf || !modelo->contemVeiculo(veioid))
        return;
    marcarQuadro();
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(veioid);
    const dadosOcorrencia macro = conf->getUltimaMacro(veioid);
    escreverCelula(veioid, ColMacro,
                   conf->montarDescricaoAcoes(macro.getEventoConf(), false, false));
    // A cell without a count starts from the store's, which already holds this one.
    const QString alertas = textoCelula(veioid, ColAlertas);
    // One is taken off the store's size because it is added back below: with an empty cell and 3
    // stored occurrences, anterior is 2 and the cell shows 3. A cell showing 4 goes to 5 without
    // asking the store.
    const int anterior
        = !alertas.isNull() ? alertas.toInt() : conf->getOcorrencias(veioid).size() - 1;
    aplicarContagemOcorrencias(veioid, anterior + 1);
    atualizarLinhaPosicao(veioid, pos);
}

void tabelaMonitor::atualizarOcorrencia(dadosOcorrencia &oco)
{
    VELTO_LOG(SDebug::Metodos, "atualizarOcorrencia()\n");
    const uint32_t veioid = oco.getVeioid();
    if (veioid == 0 || !conf || !modelo->contemVeiculo(veioid))
        return;
    marcarQuadro();
    // The count is replaced by the store's size rather than stepped, so it can go down as well as
    // up.
    aplicarContagemOcorrencias(veioid, conf->getOcorrencias(veioid).size());
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(veioid);
    // With a latitude of exactly 0.0 the position columns keep what they show.
    if (pos.getLatitude() != 0.0)
        atualizarLinhaPosicao(veioid, pos);
}

// Tallies the whole list first, then writes each vehicle's cells once, however many occurrences it
// has. Entries with vehicle 0 are skipped, and so are vehicles without a row.
void tabelaMonitor::insOcorrenciasCargaInicial(QList<dadosOcorrencia> lista)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (lista.isEmpty() || !conf)
        return;
    QHash<uint32_t, int> contagens;
    QHash<uint32_t, dadosOcorrencia> macros;
    for (const dadosOcorrencia &oco : qAsConst(lista)) {
        const uint32_t veioid = oco.getVeioid();
        if (veioid == 0)
            continue;
        ++contagens[veioid];
        if (!ehMacro(oco.getEveoid()))
            continue;
        const auto atual = macros.constFind(veioid);
        // Keeps the macro with the latest date whatever the order of the list; on equal dates the
        // first one met stays.
        if (atual == macros.constEnd() || atual->getDtOcorrencia() < oco.getDtOcorrencia())
            macros.insert(veioid, oco);
    }
    const QBrush ocorrencia = pincelDaCor(conf->getCorOcorrencia());
    for (auto it = contagens.constBegin(); it != contagens.constEnd(); ++it) {
        const uint32_t veioid = it.key();
        if (!modelo->contemVeiculo(veioid))
            continue;
        const auto ultima = macros.constFind(veioid);
        if (ultima != macros.constEnd())
            escreverCelula(veioid, ColMacro,
                           conf->montarDescricaoAcoes(ultima->getEventoConf(), false, false));
        // Adds to the count already shown, with an empty cell as 0: "2" plus 3 listed occurrences
        // gives "5". Passing the same list twice would therefore count it twice.
        escreverCelula(veioid, ColAlertas,
                       QString::number(textoCelula(veioid, ColAlertas).toInt() + it.value()));
        pintarVeiculo(veioid, ocorrencia);
    }
    aplicarQuadro();
}

void tabelaMonitor::filtroResumoEventos(QList<uint32_t> veiculos)
{
    VELTO_LOG(SDebug::Metodos, "filtroResumoEventos()\n");
    // An empty list changes nothing, so it can't be used to clear the filter.
    if (veiculos.isEmpty())
        return;
    filtroResumo = veiculos;
    // The set holds the same ids as the list and must be replaced together with it. The text
    // filter is emptied before aplicarFiltros runs, so the two don't narrow the grid together.
    filtroResumoConjunto = QSet<uint32_t>(veiculos.cbegin(), veiculos.cend());
    textoFiltro.clear();
    aplicarFiltros();
}
