#include "relatorios/frmrelatorio.h"

#include <utility>

frmRelatorio::frmRelatorio(QByteArray conteudo, QWidget *parent, cliConf *conf, uint32_t relatorio)
    : QWidget(parent, Qt::Window)
    , m_conteudo(std::move(conteudo))
    , m_relatorio(relatorio)
{
    Q_UNUSED(conf)
}
