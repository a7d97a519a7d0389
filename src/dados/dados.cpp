#include "dados/dados.h"

#include "dados/comandosqlite.h"

#include "comum/sdebug.h"
#include "comum/trecholegivel.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// A driver's error names a table, its columns and the reason: a few lines of a box.
constexpr int CARACTERES_DETALHES = 4 * trechoLegivel::CARACTERES;

const QString DRIVER = QStringLiteral("QSQLITE");
const QString BASE_EM_MEMORIA = QStringLiteral(":memory:");

// Several stores may live in one process (tests, a store being replaced), so each takes a
// connection name of its own instead of sharing ":memory:".
QString novoNomeConexao()
{
    static QAtomicInteger<quint32> contador;
    return QStringLiteral("dados:%1").arg(contador.fetchAndAddRelaxed(1) + 1);
}

// Log lines are limited to one kilobyte, terminator included.
QByteArray textoParaLog(const QString &texto)
{
    return texto.toLatin1().left(1023);
}
} // namespace

dados::dados(const ConversorDataHora *dono, QObject *parent)
    : QObject(parent)
    , m_nomeBase(BASE_EM_MEMORIA)
    , m_nomeConexao(novoNomeConexao())
    , m_dono(dono)
{
    VELTO_LOG(SDebug::BancoDeDados, "> Criando objeto\n");

    if (!QSqlDatabase::isDriverAvailable(DRIVER)) {
        anexarErro(tr("O driver sqlite não está disponível.\nDetalhes: "), m_db.lastError().text());
        return;
    }

    m_db = QSqlDatabase::addDatabase(DRIVER, m_nomeConexao);
    m_db.setDatabaseName(m_nomeBase);
    if (!m_db.isOpen() && !m_db.open()) {
        anexarErro(tr("Erro ao tentar abrir a base em memória.\nDetalhes: "),
                   m_db.lastError().text());
        return;
    }

    {
        QSqlQuery versao(m_db);
        QString texto;
        if (versao.exec(QStringLiteral("SELECT sqlite_version()")) && versao.next())
            texto = versao.value(0).toString();
        VELTO_LOG(SDebug::BancoDeDados, "> Versao SQLITE %s\n", textoParaLog(texto).constData());
    }

    // The page size only takes effect before the first table exists.
    for (const char *pragma : {"PRAGMA page_size = 32768", "PRAGMA synchronous = OFF"}) {
        QSqlQuery query(m_db);
        if (!query.exec(QString::fromLatin1(pragma))) {
            anexarErro(tr("Erro\nDetalhes: "), query.lastError().text());
            VELTO_LOG(SDebug::BancoDeDados, " %s%s\n", "erro=", m_erro.toLatin1().constData());
        }
    }

    criarTabelas();
    popularTabelas();
}

dados::~dados()
{
    // Every statement must be gone before the connection can be removed.
    descartarConsultasPreparadas();
    const bool tinhaConexao = m_db.isValid();
    m_db.close();
    m_db = QSqlDatabase();
    if (tinhaConexao)
        QSqlDatabase::removeDatabase(m_nomeConexao);
}

QString dados::getErro()
{
    QString erro;
    erro.swap(m_erro);
    return erro;
}

QString dados::getNomeBase() const
{
    return m_nomeBase;
}

QString dados::getNomeConexao() const
{
    return m_nomeConexao;
}

void dados::anexarErro(const QString &mensagem, const QString &detalhes)
{
    m_erro += mensagem;
    // The driver's text may quote a whole value (a trigger's message, the token a statement
    // stopped at), and it ends in a box.
    m_erro += trechoLegivel::de(detalhes, CARACTERES_DETALHES);
}

bool dados::executar(ComandoSqlite &comando, const char *mensagemErro)
{
    if (comando.executar())
        return true;
    anexarErro(tr(mensagemErro), comando.erro());
    return false;
}

ComandoSqlite *dados::comandoPreparado(std::unique_ptr<ComandoSqlite> &cache, const QString &sql,
                                       const char *mensagemErro)
{
    if (cache)
        return cache.get();
    auto comando = std::make_unique<ComandoSqlite>();
    if (!comando->preparar(m_db, sql)) {
        anexarErro(tr(mensagemErro), comando->erro());
        return nullptr;
    }
    cache = std::move(comando);
    return cache.get();
}

// Keyed by the statement's own literal: each caller passes the same one every row.
void dados::indexarUmaVez(std::initializer_list<const char *> indices)
{
    for (const char *sql : indices) {
        if (m_indexados.contains(sql))
            continue;
        m_indexados.insert(sql);
        QSqlQuery indice(m_db);
        if (!indice.exec(QString::fromLatin1(sql)))
            VELTO_LOG(SDebug::BancoDeDados, " indice: %s\n",
                      indice.lastError().text().toLatin1().constData());
    }
}

void dados::descartarConsultasPreparadas()
{
    m_insVeiculo.reset();
    m_insVeiculoPosicao.reset();
    m_insOcorrencia.reset();
    m_insObrigacao.reset();
    m_existeObrigacao.reset();
    m_indexados.clear();
    m_getVeiculoPosicao.reset();
    m_getNomeMotoristaBylogin.reset();
    m_insRota.reset();
    m_insPontoRota.reset();
    m_insPontoReferencia.reset();
    m_insArea.reset();
    m_insAreaCircular.reset();
    m_insAreaQzt.reset();
    m_insAudioQzt.reset();
    m_insPontoEmbarcadoQzt.reset();
    m_insAcaoEmbarcada.reset();
    m_atuAcaoKRV410.reset();
    m_insAcaoKRV410.reset();
    m_insVinculoAcaoKRV410.reset();
    m_insLayoutAcaoKRV410.reset();
}

// A begin or commit that fails is reported: otherwise a whole bulk load could vanish while
// the session goes on as if it had been stored.
void dados::openSqliteTransaction()
{
    if (m_db.transaction()) {
        VELTO_LOG(SDebug::BancoDeDados, "transacao iniciada\n");
        return;
    }
    const QString detalhes = m_db.lastError().text();
    VELTO_LOG(SDebug::BancoDeDados, "%s\n", textoParaLog(detalhes).constData());
    anexarErro(tr("Erro ao iniciar transação na base local.\nDetalhes: "), detalhes);
}

void dados::commitSqliteTransaction()
{
    if (m_db.commit()) {
        VELTO_LOG(SDebug::BancoDeDados, "transacao finalizada\n");
        return;
    }
    const QString detalhes = m_db.lastError().text();
    m_db.rollback();
    VELTO_LOG(SDebug::BancoDeDados, "%s\n", textoParaLog(detalhes).constData());
    anexarErro(tr("Erro ao gravar transação na base local; os dados dela foram "
                  "descartados.\nDetalhes: "),
               detalhes);
}

void dados::rollbackSqliteTransaction()
{
    if (m_db.rollback()) {
        VELTO_LOG(SDebug::BancoDeDados, "transacao desfeita\n");
        return;
    }
    const QString detalhes = m_db.lastError().text();
    VELTO_LOG(SDebug::BancoDeDados, "%s\n", textoParaLog(detalhes).constData());
    anexarErro(tr("Erro ao desfazer transação na base local.\nDetalhes: "), detalhes);
}

namespace {
// The name is a table of the schema, never a value, so it cannot be bound; it is quoted as
// an identifier so that no text can turn the statement into another one.
QString comandoApagar(const QString &tabela)
{
    QString nome = tabela;
    nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("delete from \"") + nome + QLatin1Char('"');
}
} // namespace

void dados::apagarTabela(const QString &tabela)
{
    QSqlQuery query(m_db);
    if (!query.exec(comandoApagar(tabela)))
        anexarErro(QStringLiteral("Erro ao limpar a tabela %1.\nDetalhes: ").arg(tabela),
                   query.lastError().text());
}

void dados::limparTabela(const QString &tabela)
{
    QSqlQuery query(m_db);
    if (!query.exec(comandoApagar(tabela))) {
        anexarErro(QStringLiteral("Erro ao limpar a tabela %1.\nDetalhes: ").arg(tabela),
                   query.lastError().text());
        VELTO_LOG(SDebug::BancoDeDados, " %s%s\n", "erro = ", m_erro.toLatin1().constData());
    }
}

void dados::removerTabelas()
{
    // A cached statement on a dropped table would keep the table locked.
    descartarConsultasPreparadas();
    for (const char *tabela :
         {"cliente", "veiculo", "veiculo_posicao", "atuador", "relatorio_posicoes"}) {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("drop table ") + QLatin1String(tabela)))
            anexarErro(tr("Erro ao remover a tabela %1.\nDetalhes: ").arg(QLatin1String(tabela)),
                       query.lastError().text());
    }
}
