#include "principal/frmprogresso.h"

#include "comum/sdebug.h"

frmProgresso::frmProgresso(QWidget *parent, cliConf *conf)
    : QProgressDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmProgresso"));
    setWindowTitle(tr("Processo de login"));
    setWindowModality(Qt::WindowModal);
}

#include "moc_frmprogresso.cpp"
