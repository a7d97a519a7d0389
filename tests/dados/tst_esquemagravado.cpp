#include "dados/auxiliardados.h"
#include "suporte/caminhos.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"

#include "comum/sdebug.h"
#include "dados/dados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// What a store's creation did, as text lines, compared with a file recorded under
// tests/fixtures. A difference writes the new text beside the build, so that an intended
// change of the schema is one copy away.
void compararComGravado(const QString &nomeArquivo, const QStringList &linhas)
{
    const QString texto = linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QFile gravado(QStringLiteral(VELTO_DIR_FIXTURES "/") + nomeArquivo);
    QVERIFY2(gravado.open(QIODevice::ReadOnly), qPrintable(gravado.fileName()));
    const QString esperado = QString::fromUtf8(gravado.readAll());
    if (texto == esperado)
        return;

    QFile novo(QDir::current().absoluteFilePath(nomeArquivo));
    if (novo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        novo.write(texto.toUtf8());
    const QStringList esperadas = esperado.split(QLatin1Char('\n'));
    int i = 0;
    while (i < linhas.size() && i < esperadas.size() && linhas.at(i) == esperadas.at(i))
        ++i;
    const QString mensagem
        = QStringLiteral("%1 differs from line %2 on:\n  recorded: %3\n  now:      %4\n"
                         "what the store does now is in %5")
              .arg(nomeArquivo)
              .arg(i + 1)
              .arg(esperadas.value(i), linhas.value(i), QFileInfo(novo).absoluteFilePath());
    QFAIL(qPrintable(mensagem));
}

// The store's catalogue in creation order.
QStringList catalogo(const dados &bd)
{
    QStringList linhas;
    for (const QVariantList &linha :
         auxiliar::linhas(bd, QStringLiteral("select type, name, tbl_name, sql from sqlite_master "
                                             "order by rowid")))
        linhas << QStringLiteral("%1\t%2\t%3\t%4")
                      .arg(linha.at(0).toString(), linha.at(1).toString(), linha.at(2).toString(),
                           linha.at(3).toString());
    return linhas;
}

// Watches each connection opened while it lives: notes the statements run (but the inserts,
// whose number follows the machine's time zones) and, when asked, refuses the creation of
// every table but the time zones (whose rows the constructor inserts afterwards), noting the
// creations tried and the other schema actions in between.
class ObservadorSqlite
{
public:
    explicit ObservadorSqlite(bool recusarCriacoes)
        : m_recusar(recusarCriacoes)
    {
        s_ativo = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&ObservadorSqlite::instalar));
    }
    ~ObservadorSqlite()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&ObservadorSqlite::instalar));
        s_ativo = nullptr;
    }
    ObservadorSqlite(const ObservadorSqlite &) = delete;
    ObservadorSqlite &operator=(const ObservadorSqlite &) = delete;

    QStringList comandos;
    QStringList autorizacoes;

private:
    static int instalar(sqlite3 *db, const char **, const sqlite3_api_routines *)
    {
        sqlite3_set_authorizer(db, &ObservadorSqlite::autorizar, nullptr);
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &ObservadorSqlite::rastrear, nullptr);
        return SQLITE_OK;
    }

    static int rastrear(unsigned, void *, void *, void *sql)
    {
        if (!s_ativo)
            return 0;
        const QString texto = QString::fromUtf8(static_cast<const char *>(sql));
        // The driver's own list of tables, run after each creation.
        if (texto.startsWith(QLatin1String("SELECT name FROM sqlite_master ")))
            s_ativo->comandos << QStringLiteral("-- table list");
        else if (!texto.startsWith(QLatin1String("insert"), Qt::CaseInsensitive))
            s_ativo->comandos << texto;
        return 0;
    }

    static int autorizar(void *, int acao, const char *arg1, const char *arg2, const char *,
                         const char *)
    {
        if (!s_ativo || !s_ativo->m_recusar)
            return SQLITE_OK;
        QStringList &notas = s_ativo->autorizacoes;
        switch (acao) {
        case SQLITE_CREATE_TABLE:
            notas << QStringLiteral("create %1").arg(QLatin1String(arg1));
            return qstrcmp(arg1, "timezone") == 0 ? SQLITE_OK : SQLITE_DENY;
        case SQLITE_ALTER_TABLE:
            notas << QStringLiteral("alter %1").arg(QLatin1String(arg2));
            return SQLITE_OK;
        case SQLITE_PRAGMA:
            notas << QStringLiteral("pragma %1 %2")
                         .arg(QLatin1String(arg1), QLatin1String(arg2 ? arg2 : ""));
            return SQLITE_OK;
        case SQLITE_SELECT:
            notas << QStringLiteral("select");
            return SQLITE_OK;
        default:
            return SQLITE_OK;
        }
    }

    const bool m_recusar;
    static ObservadorSqlite *s_ativo;
};

ObservadorSqlite *ObservadorSqlite::s_ativo = nullptr;

// The schema steps' own log lines, as method and message: the source line and the file
// heading are left out.
QStringList linhasDoEsquema(const QString &log)
{
    QStringList linhas;
    for (const QString &linha : log.split(QLatin1Char('\n'))) {
        const int barra = linha.indexOf(QLatin1String(" | "));
        if (barra < 0)
            continue;
        const QString metodo = linha.left(barra).trimmed().section(QLatin1Char(' '), -1);
        if (metodo.startsWith(QLatin1String("dados::criarTabela"))
            || metodo == QLatin1String("dados::verificarColunaVideovigilancia"))
            linhas << metodo + QLatin1Char('\t') + linha.mid(barra + 3);
    }
    return linhas;
}

} // namespace

// The schema a store creates, and what each creation step reports when its table cannot be
// created, as recorded from the store before its schema code was last reorganised.
class TesteEsquemaGravado : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SDebug::instancia().iniciaDebug(0, QString()); }
    void catalogoDeUmaLojaNova();
    void criacoesRecusadas();
};

void TesteEsquemaGravado::catalogoDeUmaLojaNova()
{
    QStringList linhas{QStringLiteral("[statements]")};
    const ObservadorSqlite observador(false);
    dados bd(nullptr);
    QCOMPARE(bd.getErro(), QString());
    linhas << observador.comandos;
    linhas << QStringLiteral("[catalogue]") << catalogo(bd);
    compararComGravado(QStringLiteral("esquema_loja.txt"), linhas);
}

void TesteEsquemaGravado::criacoesRecusadas()
{
    QStringList eventos;
    QString erro;
    QString log;
    {
        const ObservadorSqlite observador(true);
        const CapturaLog captura;
        dados bd(nullptr);
        eventos = observador.autorizacoes;
        erro = bd.getErro();
        log = captura.texto();
    }

    QStringList linhas{QStringLiteral("[error]")};
    linhas << erro.split(QLatin1Char('\n'));
    linhas << QStringLiteral("[log]") << linhasDoEsquema(log);
    linhas << QStringLiteral("[statements]") << eventos;
    compararComGravado(QStringLiteral("esquema_loja_recusas.txt"), linhas);
}

VELTO_REGISTRAR_TESTE(TesteEsquemaGravado)
#include "tst_esquemagravado.moc"
