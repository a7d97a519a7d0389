#include "principal/frmprogresso.h"

#include "comum/sdebug.h"

namespace {
// The window manager's buttons and margins around a title.
constexpr int LARGURA_BOTOES_TITULO = 160;
} // namespace

frmProgresso::frmProgresso(QWidget *parent, cliConf *conf)
    : QProgressDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmProgresso"));
    setWindowTitle(tr("Processo de login"));
    setWindowModality(Qt::WindowModal);
    // The title bar, with the window manager's buttons, holds the whole title: the dialog's
    // own content (a short line and a bar) would make it narrower.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + LARGURA_BOTOES_TITULO);
}

#include "moc_frmprogresso.cpp"
