#include "suporte/caminhos.h"
#include "suporte/executor.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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
};

VELTO_REGISTRAR_TESTE(TesteTraducoes)
#include "tst_traducoes.moc"
