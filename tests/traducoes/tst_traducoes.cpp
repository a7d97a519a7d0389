#include "suporte/atalhos.h"
#include "suporte/caminhos.h"
#include "suporte/executor.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Mensagem
{
    QString contexto;
    QString fonte;
    QString traducao;
    QString tipo;
};

QList<Mensagem> lerTs(const QString &caminho)
{
    QList<Mensagem> mensagens;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return mensagens;
    QXmlStreamReader xml(&arquivo);
    QString contexto;
    Mensagem atual;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            contexto = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            atual = Mensagem{contexto, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            atual.fonte = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            atual.tipo = xml.attributes().value(QLatin1String("type")).toString();
            atual.traducao = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            mensagens.append(atual);
        }
    }
    return mensagens;
}

const QStringList IDIOMAS{QStringLiteral("pt_BR"), QStringLiteral("es_AR"),
                          QStringLiteral("en_GB")};
const QStringList TRADUCOES{QStringLiteral("es_AR"), QStringLiteral("en_GB")};

QList<Mensagem> lerIdioma(const QString &idioma)
{
    return lerTs(QStringLiteral(VELTO_DIR_FONTES "/translations/velto_%1.ts").arg(idioma));
}

// The lines of a tab-separated file beside the translation sources, comments left out.
QList<QStringList> lerTabela(const QString &nome)
{
    QList<QStringList> linhas;
    QFile arquivo(QStringLiteral(VELTO_DIR_FONTES "/translations/") + nome);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return linhas;
    while (!arquivo.atEnd()) {
        const QString linha = QString::fromUtf8(arquivo.readLine()).chopped(1);
        if (!linha.isEmpty() && !linha.startsWith(QLatin1Char('#')))
            linhas << linha.split(QLatin1Char('\t'));
    }
    return linhas;
}

// A word starting with one of the "|"-separated starts; identifiers (store table names) and
// accelerator marks do not count.
QRegularExpression inicioDePalavra(const QString &inicios)
{
    QStringList partes;
    for (const QString &inicio : inicios.split(QLatin1Char('|')))
        partes << QRegularExpression::escape(inicio);
    return QRegularExpression(QStringLiteral("(?<![\\w])(?:%1)").arg(partes.join(QLatin1Char('|'))),
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::UseUnicodePropertiesOption);
}

QString textoComparavel(QString texto)
{
    static const QRegularExpression identificador(QStringLiteral("\\w*_\\w*"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    return texto.remove(QChar(0x00AD)).remove(QLatin1Char('&')).remove(identificador);
}

} // namespace

// Every text of the program is in the three translation sources, translated.
class TesteTraducoes : public QObject
{
    Q_OBJECT

private slots:
    void todosOsTextosTraduzidos()
    {
        QTemporaryDir dir;
        QStringList copias;
        for (const QString &idioma : IDIOMAS) {
            const QString origem
                = QStringLiteral(VELTO_DIR_FONTES "/translations/velto_%1.ts").arg(idioma);
            const QString copia = dir.filePath(QFileInfo(origem).fileName());
            QVERIFY2(QFile::copy(origem, copia), qPrintable(origem));
            copias << copia;
        }
        // lupdate adds what the code has and the sources lack, and marks what they hold in vain.
        QProcess lupdate;
        lupdate.start(QStringLiteral(VELTO_LUPDATE),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"),
                                  QStringLiteral("none"), QStringLiteral(VELTO_DIR_FONTES "/src"),
                                  QStringLiteral("-ts")}
                          + copias);
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        QStringList faltando;
        for (const QString &copia : copias) {
            const auto mensagens = lerTs(copia);
            QVERIFY(!mensagens.isEmpty());
            for (const Mensagem &m : mensagens) {
                if (m.tipo == QLatin1String("unfinished") || m.traducao.isEmpty())
                    faltando << QStringLiteral("%1: [%2] %3")
                                    .arg(QFileInfo(copia).baseName(), m.contexto, m.fonte);
                else if (m.tipo == QLatin1String("obsolete") || m.tipo == QLatin1String("vanished"))
                    faltando << QStringLiteral("%1: no longer in the code: [%2] %3")
                                    .arg(QFileInfo(copia).baseName(), m.contexto, m.fonte);
            }
        }
        QVERIFY2(faltando.isEmpty(), qPrintable(faltando.mid(0, 40).join(QLatin1Char('\n'))));
    }

    void marcadoresPreservados()
    {
        // A translation must keep the %N markers and line structure its source has.
        for (const QString &idioma : IDIOMAS) {
            const auto mensagens
                = lerTs(QStringLiteral(VELTO_DIR_FONTES "/translations/velto_%1.ts").arg(idioma));
            for (const Mensagem &m : mensagens) {
                for (int n = 0; n <= 9; ++n) {
                    const QString marcador = QLatin1Char('%') + QString::number(n);
                    QVERIFY2(m.fonte.contains(marcador) == m.traducao.contains(marcador),
                             qPrintable(idioma + QStringLiteral(": ") + m.fonte));
                }
            }
        }
    }

    // A message whose Portuguese holds a glossary term uses that term's translation.
    void glossarioAplicado()
    {
        const auto glossario = lerTabela(QStringLiteral("glossario.tsv"));
        QVERIFY(glossario.size() >= 10);
        QSet<QString> excecoes;
        for (const QStringList &linha : lerTabela(QStringLiteral("glossario_excecoes.tsv"))) {
            QCOMPARE(linha.size(), 5);
            excecoes << QStringList(linha.mid(0, 4)).join(QLatin1Char('\t')).replace(
                QStringLiteral("\\n"), QStringLiteral("\n"));
        }
        QStringList fora;
        for (int coluna = 1; coluna <= TRADUCOES.size(); ++coluna) {
            const QString &idioma = TRADUCOES.at(coluna - 1);
            const auto mensagens = lerIdioma(idioma);
            for (const QStringList &termo : glossario) {
                QCOMPARE(termo.size(), 4);
                const auto portugues = inicioDePalavra(termo.at(0));
                const auto traducao = inicioDePalavra(termo.at(coluna));
                for (const Mensagem &m : mensagens) {
                    if (!portugues.match(textoComparavel(m.fonte)).hasMatch()
                        || traducao.match(textoComparavel(m.traducao)).hasMatch())
                        continue;
                    if (!excecoes.contains(
                            QStringList{idioma, termo.at(0), m.contexto, m.fonte}.join(
                                QLatin1Char('\t'))))
                        fora << QStringLiteral("%1 [%2] \"%3\" -> \"%4\": expected %5")
                                    .arg(idioma, m.contexto, m.fonte, m.traducao,
                                         termo.at(coluna));
                }
            }
        }
        QVERIFY2(fora.isEmpty(), qPrintable(fora.mid(0, 40).join(QLatin1Char('\n'))));
    }

    // Two texts of one window share an accelerator letter only where the Portuguese ones do.
    // The main window's context spans its menu bar and every menu: its menus are checked one by
    // one by the language test of the main window.
    void atalhosSemColisao()
    {
        QStringList colisoes;
        for (const QString &idioma : TRADUCOES) {
            QHash<QString, QList<Mensagem>> porContexto;
            for (const Mensagem &m : lerIdioma(idioma))
                if (m.contexto != QLatin1String("frmMain") && !letraAtalho(m.traducao).isNull())
                    porContexto[m.contexto] << m;
            for (const auto &mensagens : qAsConst(porContexto))
                for (int i = 0; i < mensagens.size(); ++i)
                    for (int j = i + 1; j < mensagens.size(); ++j) {
                        const Mensagem &a = mensagens.at(i);
                        const Mensagem &b = mensagens.at(j);
                        if (a.fonte != b.fonte
                            && atalhoColideNaTraducao(a.fonte, a.traducao, b.fonte, b.traducao))
                            colisoes << QStringLiteral("%1 [%2] \"%3\" / \"%4\"")
                                            .arg(idioma, a.contexto, a.traducao, b.traducao);
                    }
        }
        QVERIFY2(colisoes.isEmpty(), qPrintable(colisoes.join(QLatin1Char('\n'))));
    }

    // Translations hold no soft hyphen (the Portuguese keeps the ones the system's texts have),
    // and the Spanish addresses the operator as "usted" throughout.
    void registroDasTraducoes()
    {
        static const QRegularExpression voseo(
            QStringLiteral("(?<![\\w])(?:querés|podés|tenés|verificá|ingresá|usá|intentá|"
                           "actualizá|seleccioná|elegí|revisá|probá|escribí|hacé|tu|tus)(?![\\w])"),
            QRegularExpression::CaseInsensitiveOption
                | QRegularExpression::UseUnicodePropertiesOption);
        QStringList fora;
        for (const QString &idioma : TRADUCOES)
            for (const Mensagem &m : lerIdioma(idioma)) {
                if (m.traducao.contains(QChar(0x00AD)))
                    fora << QStringLiteral("%1 [%2] soft hyphen: %3").arg(idioma, m.contexto, m.fonte);
                if (idioma == QLatin1String("es_AR") && voseo.match(m.traducao).hasMatch())
                    fora << QStringLiteral("%1 [%2] voseo: %3").arg(idioma, m.contexto, m.traducao);
            }
        QVERIFY2(fora.isEmpty(), qPrintable(fora.mid(0, 40).join(QLatin1Char('\n'))));
    }
};

VELTO_REGISTRAR_TESTE(TesteTraducoes)
#include "tst_traducoes.moc"
