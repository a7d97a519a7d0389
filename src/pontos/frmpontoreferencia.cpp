#include "pontos/frmpontoreferencia.h"

#include "comum/sdebug.h"

frmPontoReferencia::frmPontoReferencia(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    limpar();
}

void frmPontoReferencia::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_itensAcao.clear();
    m_nome.clear();
    m_descricao.clear();
    m_embarcavel = false;
    m_latSupEsq.clear();
    m_latInfDir.clear();
    m_longSupEsq.clear();
    m_longInfDir.clear();
    m_centro = QStringList{QString(), QString(), QString(), QString(), QString(), QString()};
    m_altura = 0;
    m_largura = 0;
}

void frmPontoReferencia::adicionarItemAcao(const QString &acao)
{
    m_itensAcao.append(acao);
}

QString frmPontoReferencia::getAcao() const
{
    QStringList preenchidos;
    for (const QString &item : m_itensAcao)
        if (!item.isEmpty())
            preenchidos.append(item);
    return preenchidos.join(QLatin1Char(' '));
}

#include "moc_frmpontoreferencia.cpp"
