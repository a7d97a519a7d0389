#include "areas/frmareaqzt.h"

#include "comum/sdebug.h"

namespace {
constexpr int LARGURA_NOVA = 241;
constexpr int ALTURA_NOVA = 209;
} // namespace

frmAreaQzt::frmAreaQzt(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(tr("Salvar área QZT"));
    limpar();
}

void frmAreaQzt::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_nome = tr("Nova area QZT");
    m_descricao.clear();
    m_largura = LARGURA_NOVA;
    m_altura = ALTURA_NOVA;
    m_latSupEsq.clear();
    m_latInfDir.clear();
    m_longSupEsq.clear();
    m_longInfDir.clear();
    m_centro = QStringList{QString(), QString(), QString(), QString(), QString(), QString()};
}

#include "moc_frmareaqzt.cpp"
