#include "jornada/frmmanutencaoponto.h"

#include "comum/sdebug.h"

frmManutencaoPonto::frmManutencaoPonto(QWidget *parent, uint32_t motorista, const QDateTime &inicio,
                                       const QDateTime &fim, const QString &nomeMotorista,
                                       cliConf *)
    : QDialog(parent)
    , m_motorista(motorista)
    , m_inicio(inicio)
    , m_fim(fim)
    , m_nomeMotorista(nomeMotorista)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

#include "moc_frmmanutencaoponto.cpp"
