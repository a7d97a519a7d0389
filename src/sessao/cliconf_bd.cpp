#include "sessao/cliconf.h"

#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "dados/dados.h"

#include <QSqlDatabase>

const char *const cliConf::TITULO_ERRO = QT_TRANSLATE_NOOP("cliConf", "Erro");

namespace {
// Log lines are limited to one kilobyte, terminator included.
QByteArray textoParaLog(const QString &texto)
{
    return texto.toLatin1().left(1000);
}
} // namespace

QString cliConf::iniciarBd()
{
    // A store left over would keep its connection and its transaction; it is ended first.
    finalizarBd();
    m_bd = std::make_unique<dados>(this);
    return m_bd->getErro();
}

void cliConf::finalizarBd()
{
    if (!m_bd)
        return;
    const QString conexao = m_bd->getNomeConexao();
    m_bd.reset();
    VELTO_LOG(SDebug::Testes, " %s%s\n", "removendo base", conexao.toLatin1().constData());
    if (QSqlDatabase::contains(conexao))
        QSqlDatabase::removeDatabase(conexao);

    // The records cached belong to the store just ended.
    m_cacheClientes.clear();
    m_cacheVeiculos.clear();
    // A transaction never committed ended with its store; what it had to say is said now.
    m_transacoesAbertas = 0;
    mostrarErrosAdiados();
}

void cliConf::openSqliteTransaction()
{
    if (!m_bd) {
        semLoja("cliConf::openSqliteTransaction");
        return;
    }
    m_bd->openSqliteTransaction();
    ++m_transacoesAbertas;
    tratarErro(TITULO_ERRO);
}

void cliConf::commitSqliteTransaction()
{
    fecharTransacao("cliConf::commitSqliteTransaction", &dados::commitSqliteTransaction);
}

void cliConf::rollbackSqliteTransaction()
{
    fecharTransacao("cliConf::rollbackSqliteTransaction", &dados::rollbackSqliteTransaction);
}

void cliConf::fecharTransacao(const char *metodo, void (dados::*fechar)())
{
    if (!m_bd) {
        semLoja(metodo);
        return;
    }
    (m_bd.get()->*fechar)();
    // A failed commit discards the whole load: it is never left unsaid, and it is said after
    // the failures that came before it.
    const QString erro = m_bd->getErro();
    if (m_transacoesAbertas > 0)
        --m_transacoesAbertas;
    if (m_transacoesAbertas == 0)
        mostrarErrosAdiados();
    if (!erro.isEmpty())
        mostrarErro(TITULO_ERRO, erro);
}

void cliConf::apagarTabela(const QString &tabela)
{
    semCaixa("cliConf::apagarTabela", [&](dados &bd) { bd.apagarTabela(tabela); });
    apagarCaches(tabela);
}

void cliConf::limparTabela(const QString &tabela)
{
    semCaixa("cliConf::limparTabela", [&](dados &bd) { bd.limparTabela(tabela); });
    apagarCaches(tabela);
}

// Emptied even when the delete failed: a read-through cache is never wrong to drop.
void cliConf::apagarCaches(const QString &tabela)
{
    if (tabela.compare(QLatin1String("cliente"), Qt::CaseInsensitive) == 0)
        m_cacheClientes.clear();
    else if (tabela.compare(QLatin1String("veiculo"), Qt::CaseInsensitive) == 0)
        m_cacheVeiculos.clear();
}

void cliConf::criarIndices()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.criarIndices(); });
}

bool cliConf::tratarErro(const char *titulo)
{
    const QString erro = m_bd ? m_bd->getErro() : QString();
    if (erro.isEmpty())
        return true;
    mostrarErro(titulo, erro);
    return false;
}

bool cliConf::descartarErro(const char *metodo)
{
    const QString erro = m_bd ? m_bd->getErro() : QString();
    if (erro.isEmpty())
        return true;
    VELTO_LOG_EM(metodo, SDebug::Erros, " %s%s\n", "erro=", textoParaLog(erro).constData());
    return false;
}

void cliConf::semLoja(const char *metodo) const
{
    VELTO_LOG(SDebug::Erros, " %s %s\n", "sem base local:", metodo);
}

void cliConf::mostrarErro(const char *titulo, const QString &texto)
{
    if (m_transacoesAbertas > 0) {
        // One box per title when the transaction ends; a bulk load that fails row after row
        // repeats the same text, which is said once.
        // A load that fails on every row with a text of its own makes a list as long as the
        // load: the box names the first texts and counts the others.
        for (ErroAdiado &adiado : m_errosAdiados) {
            if (qstrcmp(adiado.titulo, titulo) == 0) {
                if (adiado.texto.contains(texto))
                    return;
                if (adiado.textos < trechoLegivel::ITENS) {
                    adiado.texto += QLatin1Char('\n') + texto;
                    ++adiado.textos;
                } else {
                    ++adiado.outros;
                }
                return;
            }
        }
        m_errosAdiados.append({titulo, texto});
        return;
    }
    Notificador::critico(tr(titulo), texto);
}

void cliConf::mostrarErrosAdiados()
{
    // Taken first: a box pumps events, and a handler run from there may defer boxes anew.
    const QList<ErroAdiado> adiados = std::exchange(m_errosAdiados, {});
    for (const ErroAdiado &adiado : adiados) {
        QString texto = adiado.texto;
        if (adiado.outros > 0)
            texto += QLatin1Char('\n') + trechoLegivel::tr("… e mais %1").arg(adiado.outros);
        mostrarErro(adiado.titulo, texto);
    }
}

void cliConf::descartarErrosAdiados()
{
    for (const ErroAdiado &adiado : std::exchange(m_errosAdiados, {}))
        VELTO_LOG(SDebug::Erros, " %s: %s\n", adiado.titulo,
                  textoParaLog(adiado.texto).constData());
    m_transacoesAbertas = 0;
}
