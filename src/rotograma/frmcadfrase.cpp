#include "rotograma/frmcadfrase.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QMessageBox>

frmCadFrase::frmCadFrase(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

bool frmCadFrase::mostra_janela()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!m_conf || !(m_conf->getPermVisualizacao() & PermVisualizacao::JanCadRotogramaFalado)) {
        QMessageBox::critical(this, tr("Restrição de acesso"), tr("Permissão negada!"));
        return false;
    }
    return true;
}

#include "moc_frmcadfrase.cpp"
