// Family: the event video opened from the grid.

#include "comum/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "sessao/cliconf.h"
#include "veiculo/abridorvideoevento.h"

namespace {
constexpr int ESTADO_VIDEO_DISPONIVEL = 4;
}

// Creates the opener on first use and returns the same one afterwards. Methods that only matter to
// an existing opener test the member instead, so they do not create one.
abridorVideoEvento *tabelaMonitor::abridorVideo()
{
    if (!m_abridorVideo)
        m_abridorVideo = new abridorVideoEvento(conf, this);
    return m_abridorVideo;
}

void tabelaMonitor::celulaDuploClique(int linha, int coluna)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (coluna == ColVideo) {
        // Qt::UserRole holds the video reference and the next role its state; only state 4 opens
        // it.
        if (dado(linha, coluna, Qt::UserRole + 1).toInt() == ESTADO_VIDEO_DISPONIVEL)
            abrirVideoPorRef(dado(linha, coluna, Qt::UserRole).toString().trimmed());
        // Leaves for every state, so a video cell never triggers the device query below.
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
