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

// Restores sorting and painting as they were when it was built, after turning both off.
class PinturaSuspensa
{
public:
    explicit PinturaSuspensa(QTableWidget *tabela)
        : m_tabela(tabela)
        , m_ordenacao(tabela->isSortingEnabled())
        , m_pintura(tabela->updatesEnabled())
    {
        m_tabela->setSortingEnabled(false);
        m_tabela->setUpdatesEnabled(false);
    }
    ~PinturaSuspensa()
    {
        m_tabela->setSortingEnabled(m_ordenacao);
        m_tabela->setUpdatesEnabled(m_pintura);
    }

private:
    QTableWidget *m_tabela;
    bool m_ordenacao;
    bool m_pintura;
};

int64_t msecsNaZona(const QDateTime &local, const QTimeZone &zona)
{
    QDateTime utc(local.date(), local.time(), Qt::UTC);
    const int deslocamento = zona.offsetFromUtc(utc);
    QDateTime ajustada = utc.addSecs(-deslocamento);
    const int segundo = zona.offsetFromUtc(ajustada);
    if (segundo != deslocamento)
        ajustada = ajustada.addSecs(deslocamento - segundo);
    return ajustada.toMSecsSinceEpoch();
}
} // namespace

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

int64_t dataHoraTextoParaMsecs(const QString &texto, const QTimeZone &zona)
{
    if (texto.size() >= 19 && texto.at(4) == QLatin1Char('-') && texto.at(7) == QLatin1Char('-')
        && texto.at(10) == QLatin1Char(' ') && texto.at(13) == QLatin1Char(':')
        && texto.at(16) == QLatin1Char(':')) {
        bool ok = true;
        const int ano = lerDigitos(texto, 0, 4, &ok);
        const int mes = lerDigitos(texto, 5, 2, &ok);
        const int dia = lerDigitos(texto, 8, 2, &ok);
        const int hora = lerDigitos(texto, 11, 2, &ok);
        const int minuto = lerDigitos(texto, 14, 2, &ok);
        const int segundo = lerDigitos(texto, 17, 2, &ok);
        const QDate data(ano, mes, dia);
        const QTime tempo(hora, minuto, segundo, 0);
        if (ok && data.isValid() && tempo.isValid())
            return msecsNaZona(QDateTime(data, tempo, Qt::UTC), zona);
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
tabelaMonitor::TocadorSom &tocadorSom()
{
    static tabelaMonitor::TocadorSom tocador = [](const QString &arquivo) {
        QSound::play(arquivo);
    };
    return tocador;
}
} // namespace

void tabelaMonitor::setTocadorSom(TocadorSom tocador)
{
    tocadorSom() = std::move(tocador);
}

void tabelaMonitor::reproduzirSom(const QString &arquivo)
{
    if (tocadorSom())
        tocadorSom()(arquivo);
}

// --- colours

void tabelaMonitor::pintarItem(QTableWidgetItem *item, const QBrush &pincel)
{
    if (item && item->background() != pincel)
        item->setBackground(pincel);
}

// The brush goes on the plate's cell, which every row has, and the grid's delegates paint the
// row's other cells with it (DelegateCorLinha).
void tabelaMonitor::pintarLinha(int linha, const QBrush &pincel)
{
    if (linha < 0 || linha >= rowCount())
        return;
    pintarItem(itemCelula(linha, ColPlaca), pincel);
}

// One brush a colour, which the rows' plate cells share: a brush made for each row held a
// copy of its own.
QBrush tabelaMonitor::pincelDaCor(QRgb cor) const
{
    const QRgb opaca = cor | 0xFF000000u;
    auto pincel = pinceis.constFind(opaca);
    if (pincel == pinceis.constEnd())
        pincel = pinceis.insert(opaca, QBrush(QColor::fromRgb(opaca)));
    return *pincel;
}

QBrush tabelaMonitor::pincelDaLinha(int linha) const
{
    const QTableWidgetItem *chave = itemCelula(linha, ColPlaca);
    return chave ? chave->background() : QBrush();
}

int64_t tabelaMonitor::limiteSemSinal() const
{
    return msecsAtual() - int64_t(conf->getTempoAnaliseSemSinal()) * MSECS_MINUTO;
}

// The colour a row takes by its occurrences and the age of its last position; a null brush
// style with Qt::NoBrush stands for "no colour", and a row without a date keeps its own.
QBrush tabelaMonitor::pincelLinha(int linha, int64_t limite, const QTimeZone &zona) const
{
    const QTableWidgetItem *data = itemCelula(linha, ColDataPosicao);
    const QTableWidgetItem *alertas = itemCelula(linha, ColAlertas);
    if (alertas && alertas->text().toUInt() > 0)
        return pincelDaCor(conf->getCorOcorrencia());
    if (dataHoraTextoParaMsecs(data->text(), zona) < limite)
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
    const int64_t limite = limiteSemSinal();
    const QTimeZone zona = conf->getTimeZone();
    PinturaSuspensa suspensa(this);
    for (int linha = 0; linha < rowCount(); ++linha)
        if (itemCelula(linha, ColDataPosicao))
            pintarLinha(linha, pincelLinha(linha, limite, zona));
}

void tabelaMonitor::repintarTabelaModoAdministrador()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    PinturaSuspensa suspensa(this);
    const QBrush vermelho = pincelDaCor(qRgb(255, 0, 0));
    for (int linha = 0; linha < rowCount(); ++linha)
        pintarLinha(linha, vermelho);
}

void tabelaMonitor::repintarLinha(int linha)
{
    if (!conf || linha < 0 || linha >= rowCount())
        return;
    if (conf->getLoginAdministrador()) {
        pintarLinha(linha, pincelDaCor(qRgb(255, 0, 0)));
        return;
    }
    if (itemCelula(linha, ColDataPosicao))
        pintarLinha(linha, pincelLinha(linha, limiteSemSinal(), conf->getTimeZone()));
}

// --- occurrences

// Writes the count into "Alertas" and colours the row by it, unless the row already showed
// more than one occurrence before, which keeps its colour.
void tabelaMonitor::aplicarContagemOcorrencias(int linha, int n)
{
    garantirItem(linha, ColAlertas)->setText(QString::number(n));
    if (n > 1)
        return;
    const QBrush pincel
        = n == 1 ? pincelDaCor(conf->getCorOcorrencia()) : QBrush(Qt::transparent);
    pintarLinha(linha, pincel);
}

void tabelaMonitor::insOcorrencia(dadosOcorrencia oco)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    tocarSomOcorrencia(int(oco.getEveoid()));
    const int linha = conf ? buscarLinhaVeiculo(oco.getVeioid()) : -1;
    if (linha >= 0) {
        marcarQuadro();
        // The row's cells are written out of the table and it takes its sorted place once:
        // the same outcome as sorting off and on again, without sorting the whole table.
        EdicaoLinha edicao(*this, linha);
        const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(oco.getVeioid());
        const dadosOcorrencia macro = conf->getUltimaMacro(oco.getVeioid());
        escreverCelula(linha, ColMacro,
                       conf->montarDescricaoAcoes(macro.getEventoConf(), false, false));
        // A cell without a count starts from the store's, which already holds this one.
        const QTableWidgetItem *alertas = itemCelula(linha, ColAlertas);
        const int anterior
            = alertas ? alertas->text().toInt() : conf->getOcorrencias(oco.getVeioid()).size() - 1;
        aplicarContagemOcorrencias(linha, anterior + 1);
        atualizarLinhaPosicao(pos, linha);
    }
}

void tabelaMonitor::atualizarOcorrencia(dadosOcorrencia &oco)
{
    VELTO_LOG(SDebug::Metodos, "atualizarOcorrencia()\n");
    if (oco.getVeioid() == 0 || !conf)
        return;
    // The row index finds the row; scanning every row for each change cost the whole table.
    const int linha = buscarLinhaVeiculo(oco.getVeioid());
    if (linha < 0)
        return;
    marcarQuadro();
    // Under a sort by "Alertas" the new count would move the row before its colour is set.
    EdicaoLinha edicao(*this, linha);
    aplicarContagemOcorrencias(linha, conf->getOcorrencias(oco.getVeioid()).size());
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(oco.getVeioid());
    if (pos.getLatitude() != 0.0)
        atualizarLinhaPosicao(pos, linha);
}

void tabelaMonitor::insOcorrenciasCargaInicial(QList<dadosOcorrencia> lista)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (lista.isEmpty() || !conf)
        return;
    QHash<uint32_t, int> contagens;
    QHash<uint32_t, dadosOcorrencia> macros;
    for (const dadosOcorrencia &oco : lista) {
        const uint32_t veioid = oco.getVeioid();
        if (veioid == 0)
            continue;
        ++contagens[veioid];
        if (!ehMacro(oco.getEveoid()))
            continue;
        const auto atual = macros.constFind(veioid);
        if (atual == macros.constEnd() || atual->getDtOcorrencia() < oco.getDtOcorrencia())
            macros.insert(veioid, oco);
    }
    {
        PinturaSuspensa suspensa(this);
        const QBrush ocorrencia = pincelDaCor(conf->getCorOcorrencia());
        for (auto it = contagens.constBegin(); it != contagens.constEnd(); ++it) {
            const int linha = buscarLinhaVeiculo(it.key());
            if (linha < 0)
                continue;
            const auto ultima = macros.constFind(it.key());
            if (ultima != macros.constEnd())
                escreverCelula(linha, ColMacro,
                               conf->montarDescricaoAcoes(ultima->getEventoConf(), false, false));
            QTableWidgetItem *alertas = garantirItem(linha, ColAlertas);
            alertas->setText(QString::number(alertas->text().toInt() + it.value()));
            pintarLinha(linha, ocorrencia);
        }
    }
    viewport()->update();
}

void tabelaMonitor::filtroResumoEventos(QList<uint32_t> veiculos)
{
    VELTO_LOG(SDebug::Metodos, "filtroResumoEventos()\n");
    if (veiculos.isEmpty())
        return;
    filtroResumo = veiculos;
    filtroResumoConjunto = QSet<uint32_t>(veiculos.cbegin(), veiculos.cend());
    textoFiltro.clear();
    for (int linha = 0; linha < rowCount(); ++linha) {
        if (!itemCelula(linha, ColPlaca))
            continue;
        const uint32_t veioid = veiculoDaLinha(linha);
        const bool oculto = !filtroResumoConjunto.contains(veioid);
        setRowHidden(linha, oculto);
        emit setVeiculoHidden(veioid, oculto);
    }
}
