// Family: the event video opened from the grid.

#include "comum/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "sessao/cliconf.h"
#include "veiculo/abridorvideoevento.h"

namespace {
constexpr int ESTADO_VIDEO_DISPONIVEL = 4;
}

abridorVideoEvento *tabelaMonitor::abridorVideo()
{
    if (!m_abridorVideo)
        m_abridorVideo = new abridorVideoEvento(conf, this);
    return m_abridorVideo;
}

void tabelaMonitor::on_tbMonitor_itemDoubleClicked(QTableWidgetItem *item)
{
    if (item)
        celulaDuploClique(item->row(), item->column());
}

// Empty cells have no item, and Qt tells of a double click on an item only: the grid listens
// to the cell's signal, which every cell gives.
void tabelaMonitor::celulaDuploClique(int linha, int coluna)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (coluna == ColVideo) {
        const QTableWidgetItem *celula = item(linha, coluna);
        if (celula && celula->data(Qt::UserRole + 1).toInt() == ESTADO_VIDEO_DISPONIVEL)
            abrirVideoPorRef(celula->data(Qt::UserRole).toString().trimmed());
        return;
    }
    if (conf)
        conf->getDispositivosInibidos(getVeiculoSelecionado());
}

void tabelaMonitor::abrirVideoPorRef(const QString &ref)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    abridorVideo()->abrir(ref);
}

void tabelaMonitor::cleanupFinishedBrowsers()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_abridorVideo)
        m_abridorVideo->cleanupFinishedBrowsers();
}

void tabelaMonitor::onVideoTokenAtualizado()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_abridorVideo)
        m_abridorVideo->onVideoTokenAtualizado();
}
