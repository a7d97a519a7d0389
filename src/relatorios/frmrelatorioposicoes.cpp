#include "relatorios/frmrelatorioposicoes.h"

#include "comum/sdebug.h"

#include <QPushButton>
#include <QVBoxLayout>

frmRelatorioPosicoes::frmRelatorioPosicoes(QWidget *parent, cliConf *)
    : QDialog(parent)
    , m_botaoMapa(new QPushButton(tr("&Mapa"), this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_botaoMapa);
}

void frmRelatorioPosicoes::iniciaRelatorioPosicoes(QObject *, uint32_t, QString, QString, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRelatorioPosicoes::gerarRelatorioPosicoes()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmrelatorioposicoes.cpp"
