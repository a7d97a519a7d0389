#include "rotograma/frmcadfrase.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QMessageBox>

namespace {
// The viewing right of the spoken route guide and its phrases.
constexpr uint64_t PERMISSAO_ROTOGRAMA_FALADO = 0x40000000ULL;
} // namespace

frmCadFrase::frmCadFrase(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

bool frmCadFrase::mostra_janela()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!m_conf || !(m_conf->getPermVisualizacao() & PERMISSAO_ROTOGRAMA_FALADO)) {
        QMessageBox::critical(this, tr("Restrição de acesso"), tr("Permissão negada!"));
        return false;
    }
    return true;
}

#include "moc_frmcadfrase.cpp"
