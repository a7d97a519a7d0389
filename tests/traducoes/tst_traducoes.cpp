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

#include <hunspell/hunspell.hxx>

#include <map>
#include <memory>

namespace {

struct Mensagem
{
    QString contexto;
    QString fonte;
    QString traducao;
    QString tipo;
    bool plural = false;
    QStringList formas; // of a plural message; its traducao joins them by line

    // What the program can show for this message: each plural form, or the translation.
    QStringList textos() const { return plural ? formas : QStringList{traducao}; }
};

// A fault found in one message: its source (how the tests name it) and what is wrong.
struct Falha
{
    QString fonte;
    QString descricao;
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
            atual = Mensagem{};
            atual.contexto = contexto;
            atual.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            atual.fonte = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            atual.tipo = xml.attributes().value(QLatin1String("type")).toString();
            if (atual.plural) {
                while (xml.readNextStartElement())
                    atual.formas << xml.readElementText();
                atual.traducao = atual.formas.join(QLatin1Char('\n'));
            } else {
                atual.traducao = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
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

const QString TRADUCOES_DIR = QStringLiteral(VELTO_DIR_FONTES "/translations/");
const QString FIXTURES_DIR = QStringLiteral(VELTO_DIR_FIXTURES "/traducoes/");

// The lines of a tab-separated file, comments left out.
QList<QStringList> lerTabela(const QString &caminho)
{
    QList<QStringList> linhas;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return linhas;
    while (!arquivo.atEnd()) {
        const QString linha = QString::fromUtf8(arquivo.readLine()).chopped(1);
        if (!linha.isEmpty() && !linha.startsWith(QLatin1Char('#')))
            linhas << linha.split(QLatin1Char('\t'));
    }
    return linhas;
}

// The first columns of each line of a list of exceptions, joined by tabs with "\n" unescaped:
// the keys a check looks its messages up by (the last column says why).
QSet<QString> chavesDaTabela(const QString &caminho, int colunas)
{
    QSet<QString> chaves;
    for (const QStringList &linha : lerTabela(caminho))
        chaves << QStringList(linha.mid(0, colunas))
                      .join(QLatin1Char('\t'))
                      .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return chaves;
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

// What a translation must keep of its source: the markers QString::arg and tr() fill
// (%1..%99, %L1, %n), sorted, the line breaks and the blanks at either end.
QString assinatura(const QString &texto)
{
    static const QRegularExpression marcador(QStringLiteral("%L?(?:[0-9]{1,2}|n)"));
    static const QRegularExpression inicio(QStringLiteral("^[ \\t]*"));
    static const QRegularExpression fim(QStringLiteral("[ \\t]*$"));
    QStringList marcas;
    for (auto i = marcador.globalMatch(texto); i.hasNext();)
        marcas << i.next().captured();
    marcas.sort();
    // Joined rather than filled with arg(): the markers themselves would be taken for its own.
    return QStringLiteral("markers {") + marcas.join(QLatin1Char(' ')) + QStringLiteral("}, ")
           + QString::number(texto.count(QLatin1Char('\n')))
           + QStringLiteral(" line breaks, leading \"") + inicio.match(texto).captured()
           + QStringLiteral("\", trailing \"") + fim.match(texto).captured() + QLatin1Char('"');
}

// Messages whose translation (each plural form) does not keep its source's markers, line
// breaks and end blanks.
QList<Falha> marcasDiferentes(const QList<Mensagem> &mensagens)
{
    QList<Falha> falhas;
    for (const Mensagem &m : mensagens) {
        const QString esperada = assinatura(m.fonte);
        for (const QString &texto : m.textos())
            if (assinatura(texto) != esperada)
                falhas << Falha{m.fonte, QLatin1Char('[') + m.contexto + QStringLiteral("] \"")
                                             + texto + QStringLiteral("\": ") + assinatura(texto)
                                             + QStringLiteral(", expected ") + esperada};
    }
    return falhas;
}

// Plural messages that cannot show every count: a form missing, blank or without the count.
QList<Falha> pluraisIncompletos(const QList<Mensagem> &mensagens)
{
    // Portuguese, Spanish and English each have a singular and a plural form.
    const int formas = 2;
    QList<Falha> falhas;
    for (const Mensagem &m : mensagens) {
        if (!m.plural)
            continue;
        if (m.formas.size() != formas)
            falhas << Falha{
                m.fonte, QStringLiteral("%1 forms, expected %2").arg(m.formas.size()).arg(formas)};
        for (const QString &forma : m.formas)
            if (forma.trimmed().isEmpty() || !forma.contains(QLatin1String("%n")))
                falhas << Falha{m.fonte, QStringLiteral("form \"") + forma
                                             + QStringLiteral("\" blank or without %n")};
    }
    return falhas;
}

// Messages that lose their accelerator in a translation, or gain one their source lacks: a
// dropped "&" leaves a button or a menu of the menu bar without its Alt key, an added one shows
// as a literal "&" in a message.
QList<Falha> atalhosDiferentes(const QList<Mensagem> &mensagens)
{
    QList<Falha> falhas;
    for (const Mensagem &m : mensagens) {
        const bool temAtalho = !letraAtalho(m.fonte).isNull();
        for (const QString &texto : m.textos())
            if (letraAtalho(texto).isNull() == temAtalho)
                falhas << Falha{m.fonte, QStringLiteral("[%1] \"%2\": %3")
                                             .arg(m.contexto, texto,
                                                  temAtalho ? QStringLiteral("accelerator lost")
                                                            : QStringLiteral("accelerator added"))};
    }
    return falhas;
}

// The HTML tags of a text, sorted, each with the link it holds: a translation that drops a
// closing tag turns the rest of the text into a link or bold, one that changes a link sends the
// operator elsewhere. Only the tags Qt's rich text knows count, so "<Nenhum>" is text.
QStringList marcacao(const QString &texto)
{
    static const QRegularExpression tag(
        QStringLiteral("<\\s*(/?)\\s*(a|b|i|u|p|br|hr|html|head|body|style|span|div|font|h[1-6]|"
                       "table|tr|td|th|ul|ol|li|img|center|strong|em|qt|nobr|pre|sub|sup|meta|"
                       "title)\\b([^<>]*)>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression link(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""));
    QStringList tags;
    for (auto i = tag.globalMatch(texto); i.hasNext();) {
        const auto achado = i.next();
        const auto destino = link.match(achado.captured(3));
        tags << achado.captured(1) + achado.captured(2).toLower()
                    + (destino.hasMatch() ? QStringLiteral(" href=") + destino.captured(1)
                                          : QString());
    }
    tags.sort();
    return tags;
}

// Messages whose translation does not keep its source's HTML tags and links.
QList<Falha> marcacaoDiferente(const QList<Mensagem> &mensagens)
{
    QList<Falha> falhas;
    for (const Mensagem &m : mensagens) {
        const QStringList esperada = marcacao(m.fonte);
        for (const QString &texto : m.textos())
            if (marcacao(texto) != esperada)
                falhas << Falha{m.fonte,
                                QStringLiteral("[%1] \"%2\": tags {%3}, expected {%4}")
                                    .arg(m.contexto, texto, marcacao(texto).join(QLatin1Char(' ')),
                                         esperada.join(QLatin1Char(' ')))};
    }
    return falhas;
}

// Plural messages whose singular form holds the plural text: one vehicle shown as "1 vehicles".
// In Portuguese, Spanish and English the singular form differs from the plural and is never the
// longer of the two. Missing or blank forms are left to pluraisIncompletos.
QList<Falha> pluralNoSingular(const QList<Mensagem> &mensagens)
{
    QList<Falha> falhas;
    for (const Mensagem &m : mensagens) {
        if (!m.plural || m.formas.size() != 2 || m.formas.first().trimmed().isEmpty())
            continue;
        const QString &singular = m.formas.first();
        const QString &plural = m.formas.last();
        if (singular == plural || singular.size() > plural.size())
            falhas << Falha{m.fonte, QStringLiteral("[%1] singular \"%2\", plural \"%3\"")
                                         .arg(m.contexto, singular, plural)};
    }
    return falhas;
}

// Words and letters that only Portuguese has among the three languages: one of them in a
// Spanish or English translation is a text left untranslated, whole or in part ("Grupo01" too:
// a word ends where its letters do). Words Spanish shares with Portuguese ("que", "para", "de")
// are listed for English only.
const QStringList PORTUGUES_COMUM{QStringLiteral("não"),
                                  QStringLiteral("você"),
                                  QStringLiteral("voce"),
                                  QStringLiteral("uma"),
                                  QStringLiteral("um"),
                                  QStringLiteral("em"),
                                  QStringLiteral("ao"),
                                  QStringLiteral("aos"),
                                  QStringLiteral("é"),
                                  QStringLiteral("ou"),
                                  QStringLiteral("já"),
                                  QStringLiteral("há"),
                                  QStringLiteral("foi"),
                                  QStringLiteral("sem"),
                                  QStringLiteral("pelo"),
                                  QStringLiteral("pela"),
                                  QStringLiteral("nenhum"),
                                  QStringLiteral("nenhuma"),
                                  QStringLiteral("deseja"),
                                  QStringLiteral("certeza"),
                                  QStringLiteral("excluir"),
                                  QStringLiteral("cadastro"),
                                  QStringLiteral("veículo"),
                                  QStringLiteral("veículos"),
                                  QStringLiteral("motorista"),
                                  QStringLiteral("motoristas"),
                                  QStringLiteral("senha"),
                                  QStringLiteral("placa"),
                                  QStringLiteral("erro"),
                                  QStringLiteral("janela"),
                                  QStringLiteral("salvar"),
                                  QStringLiteral("fechar"),
                                  QStringLiteral("adicionar"),
                                  QStringLiteral("selecione"),
                                  QStringLiteral("obrigatório"),
                                  QStringLiteral("embarcar"),
                                  QStringLiteral("desembarcar"),
                                  QStringLiteral("logado"),
                                  QStringLiteral("novamente"),
                                  QStringLiteral("sucesso"),
                                  QStringLiteral("também"),
                                  QStringLiteral("então"),
                                  QStringLiteral("configurações"),
                                  QStringLiteral("informações"),
                                  QStringLiteral("ações"),
                                  QStringLiteral("posições"),
                                  QStringLiteral("relatório"),
                                  QStringLiteral("relatórios"),
                                  QStringLiteral("ocorrência"),
                                  QStringLiteral("ocorrências"),
                                  QStringLiteral("baú"),
                                  QStringLiteral("horímetro"),
                                  QStringLiteral("odômetro"),
                                  QStringLiteral("sirene"),
                                  QStringLiteral("carreta"),
                                  QStringLiteral("sim"),
                                  QStringLiteral("possível"),
                                  QStringLiteral("necessário"),
                                  QStringLiteral("atenção"),
                                  QStringLiteral("usuário"),
                                  QStringLiteral("opção")};
const QStringList PORTUGUES_NAO_INGLES{
    QStringLiteral("de"),      QStringLiteral("da"),    QStringLiteral("dos"),
    QStringLiteral("das"),     QStringLiteral("para"),  QStringLiteral("que"),
    QStringLiteral("com"),     QStringLiteral("grupo"), QStringLiteral("todos"),
    QStringLiteral("tipo"),    QStringLiteral("nome"),  QStringLiteral("dados"),
    QStringLiteral("tabela"),  QStringLiteral("lista"), QStringLiteral("alerta"),
    QStringLiteral("alertas"), QStringLiteral("mapa"),  QStringLiteral("texto"),
    QStringLiteral("área"),    QStringLiteral("áreas"), QStringLiteral("ponto"),
    QStringLiteral("pontos"),  QStringLiteral("rota")};

// What of a translation is text in its language: the HTML tags and style sheets, links and
// domain names, identifiers and the names of store tables ("table motorista") are left out.
QString textoNoIdioma(QString texto)
{
    static const QRegularExpression estilo(QStringLiteral("<style[^>]*>.*</style>"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption
                                               | QRegularExpression::InvertedGreedinessOption);
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression endereco(QStringLiteral("\\S+\\.\\w\\S*"));
    static const QRegularExpression tabela(QStringLiteral("\\b(?:tabla|table)\\s+\\w+"),
                                           QRegularExpression::CaseInsensitiveOption);
    return textoComparavel(texto.remove(estilo).remove(tag).remove(endereco).remove(tabela));
}

// The words of a text, lower case, as the lists of words allowed to stay spell them: runs of
// two letters or more ("Grupo01" is "grupo"); a letter alone is a key, a compass point or a code.
QStringList palavrasDe(const QString &texto)
{
    static const QRegularExpression palavra(QStringLiteral("\\p{L}{2,}"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QStringList palavras;
    for (auto i = palavra.globalMatch(texto); i.hasNext();)
        palavras << i.next().captured().toLower();
    return palavras;
}

// The words of the lines of a word list that apply to a language: a line's first column names
// its language, or "*" for every one, when colunaIdioma says so; then the words, separated by
// blanks.
QSet<QString> palavrasDaLista(const QString &caminho, const QString &idioma, bool colunaIdioma)
{
    QSet<QString> palavras;
    for (const QStringList &linha : lerTabela(caminho)) {
        if (colunaIdioma && linha.first() != QLatin1String("*") && linha.first() != idioma)
            continue;
        const QString &lista = linha.value(colunaIdioma ? 1 : 0);
        for (const QString &p : lista.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            palavras << p.toLower();
    }
    return palavras;
}

// A language's spelling dictionary, as Debian ships it (hunspell-pt-br, hunspell-es,
// hunspell-en-gb): it knows the words' inflected forms and how each may be capitalised.
class Ortografia
{
public:
    explicit Ortografia(const QString &idioma)
    {
        const QByteArray base = QByteArrayLiteral("/usr/share/hunspell/") + idioma.toLatin1();
        if (QFile::exists(QString::fromLatin1(base + ".aff"))
            && QFile::exists(QString::fromLatin1(base + ".dic")))
            m_hunspell = std::make_unique<Hunspell>((base + ".aff").constData(),
                                                    (base + ".dic").constData());
        m_ingles = idioma == QLatin1String("en_GB");
    }

    // The three dictionaries are written in UTF-8.
    bool lida() const { return m_hunspell && m_hunspell->get_dict_encoding() == "UTF-8"; }

    // English's dictionary takes each letter alone for a word; as words English writes "a" and
    // "I" only.
    bool conhece(const QString &palavra) const
    {
        if (m_ingles && palavra.size() == 1)
            return palavra.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0
                   || palavra == QLatin1String("I");
        return m_hunspell->spell(palavra.toStdString());
    }

private:
    std::unique_ptr<Hunspell> m_hunspell;
    bool m_ingles = false;
};

// Each language's dictionary, read once.
const Ortografia &ortografia(const QString &idioma)
{
    static std::map<QString, std::unique_ptr<Ortografia>> lidas;
    std::unique_ptr<Ortografia> &lida = lidas[idioma];
    if (!lida)
        lida = std::make_unique<Ortografia>(idioma);
    return *lida;
}

// The lists a check for Portuguese left in a translation reads.
struct ListasDoPortugues
{
    QString aceitos;  // messages accepted with Portuguese in them (language, context, source)
    QString iguais;   // words a translation may keep as its source has them
    QString excecoes; // Spanish words with a spelling taken for Portuguese
    QString produtos; // the products' names, which keep their words where they stand whole
};

ListasDoPortugues listasDoPortugues(const QString &dir)
{
    return {dir + QStringLiteral("portugues_aceito.tsv"),
            dir + QStringLiteral("palavras_iguais.tsv"),
            dir + QStringLiteral("grafia_portuguesa_excecoes.tsv"),
            dir + QStringLiteral("nomes_produtos.tsv")};
}

// The products' names of a language, as one pattern that finds each whole, in any case, its
// words parted by blanks or a slash as the texts write them ("Korvan Caminhoneiro",
// "QZT/Carga/DLX"); the longest first, so that a name holding another is taken whole.
QRegularExpression nomesDeProdutos(const QString &caminho, const QString &idioma)
{
    QStringList nomes;
    for (const QStringList &linha : lerTabela(caminho))
        if (linha.size() >= 2 && (linha.first() == QLatin1String("*") || linha.first() == idioma)) {
            QStringList palavras;
            for (const QString &p :
                 linha.at(1).split(QRegularExpression(QStringLiteral("[ /]")), Qt::SkipEmptyParts))
                palavras << QRegularExpression::escape(p);
            nomes << palavras.join(QStringLiteral("[\\s/]+"));
        }
    std::sort(nomes.begin(), nomes.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // A list without names finds nothing.
    return QRegularExpression(
        nomes.isEmpty() ? QStringLiteral("(?!)")
                        : QStringLiteral("(?<![\\p{L}\\p{N}])(?:%1)(?![\\p{L}\\p{N}])")
                              .arg(nomes.join(QLatin1Char('|'))),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

// A text's markers as the numbers they stand for ("%1 m" is a length); one glued to a word is
// parted from it, so that the word ("equipamento%1") is read as any other.
QString marcadoresComoNumeros(const QString &texto)
{
    static const QRegularExpression marcador(QStringLiteral("%L?(?:[0-9]{1,2}|n)"));
    QString numeros;
    int de = 0;
    for (auto i = marcador.globalMatch(texto); i.hasNext();) {
        const auto achado = i.next();
        const int inicio = achado.capturedStart();
        const int fim = achado.capturedEnd();
        numeros += texto.mid(de, inicio - de);
        if (inicio > 0 && texto.at(inicio - 1).isLetter())
            numeros += QLatin1Char(' ');
        numeros += QLatin1Char('0');
        if (fim < texto.size() && texto.at(fim).isLetter())
            numeros += QLatin1Char(' ');
        de = fim;
    }
    return numeros + texto.mid(de);
}

// Finds Portuguese left in a Spanish or English translation, four ways: a word only Portuguese
// has; a translation equal to its source with a word the language does not share with
// Portuguese (a whole text left untranslated); in Spanish, a spelling only Portuguese uses; and
// a word that Portuguese's word list has and the language's has not, save the names and codes
// every language may keep (palavras_iguais.tsv), as the languages' spelling dictionaries tell.
// A product's name (nomes_produtos.tsv) is no text of any language: its words ("Caminhoneiro")
// pass where the name stands whole, and nowhere else.
class DetectorDePortugues
{
public:
    DetectorDePortugues(const QString &idioma, const ListasDoPortugues &listas)
        : m_idioma(idioma)
        , m_aceitos(chavesDaTabela(listas.aceitos, 3))
        , m_iguais(palavrasDaLista(listas.iguais, idioma, true))
        , m_excecoes(palavrasDaLista(listas.excecoes, idioma, false))
        , m_produtos(nomesDeProdutos(listas.produtos, idioma))
        , m_portugues(ortografia(QStringLiteral("pt_BR")))
        , m_doIdioma(ortografia(idioma))
    {
        QStringList palavras = PORTUGUES_COMUM;
        if (idioma == QLatin1String("en_GB"))
            palavras += PORTUGUES_NAO_INGLES;
        for (QString &palavra : palavras)
            palavra = QRegularExpression::escape(palavra);
        m_palavras.setPattern(QStringLiteral("(?<!\\p{L})(?:%1)(?!\\p{L})|[ãõçêôâ]")
                                  .arg(palavras.join(QLatin1Char('|'))));
    }

    // What is Portuguese in one message, or nothing.
    QString achado(const Mensagem &m) const
    {
        if (m_aceitos.contains(QStringList{m_idioma, m.contexto, m.fonte}.join(QLatin1Char('\t'))))
            return QString();
        for (const QString &texto : m.textos()) {
            const QString noIdioma = textoNoIdioma(texto).replace(m_produtos, QStringLiteral(" "));
            const auto palavra = m_palavras.match(noIdioma);
            if (palavra.hasMatch())
                return QStringLiteral("Portuguese \"%1\"").arg(palavra.captured());
            if (texto == m.fonte) {
                const QString propria = palavraPropria(noIdioma);
                if (!propria.isEmpty())
                    return QStringLiteral("the source untranslated (\"%1\")").arg(propria);
            }
            if (m_idioma == QLatin1String("es_AR")) {
                const QString grafia = grafiaPortuguesa(noIdioma);
                if (!grafia.isEmpty())
                    return QStringLiteral("Portuguese spelling \"%1\"").arg(grafia);
            }
            const QString portuguesa = palavraSoPortuguesa(noIdioma);
            if (!portuguesa.isEmpty())
                return QStringLiteral("the Portuguese word \"%1\"").arg(portuguesa);
        }
        return QString();
    }

    // Whether the dictionaries could be read: without them the fourth way finds nothing.
    bool dicionariosLidos() const { return m_portugues.lida() && m_doIdioma.lida(); }

private:
    // A word of the text that Portuguese has and the language has not. A hyphenated word the
    // language knows whole ("e-mail") is its word; otherwise each part counts. Markers,
    // identifiers in camel case and the words every language keeps are no text, nor is a
    // capital letter alone (a key, a compass point), a letter in brackets ("driver(s)", "[d]"),
    // after a number or a slash (a unit: "12 h", "km/h") or joined to a word ("guide's").
    QString palavraSoPortuguesa(QString texto) const
    {
        static const QRegularExpression identificador(
            QStringLiteral("\\p{L}*\\p{Ll}\\p{Lu}\\w*"),
            QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression palavra(
            QStringLiteral("(?<![\\p{L}\\p{N}])\\p{L}+(?:[-'\\x{2019}]\\p{L}+)*(?![\\p{L}\\p{N}])"),
            QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression letraAparte(
            QStringLiteral("^.?(?:[(\\[/]|\\p{N}\\s?)\\p{L}|\\p{L}[)\\]/]$"),
            QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression partes(QStringLiteral("[-'\\x{2019}]"));
        texto = marcadoresComoNumeros(texto).remove(identificador);
        for (auto i = palavra.globalMatch(texto); i.hasNext();) {
            const auto achada = i.next();
            const QString inteira = achada.captured();
            if (m_doIdioma.conhece(inteira))
                continue;
            const QStringList daPalavra = inteira.split(partes, Qt::SkipEmptyParts);
            const bool letraSolta = daPalavra.size() == 1 && inteira.size() == 1
                                    && inteira.at(0).isLower()
                                    && !letraAparte
                                            .match(texto.mid(qMax(0, achada.capturedStart() - 2),
                                                             qMin(achada.capturedStart(), 2) + 2))
                                            .hasMatch();
            for (const QString &parte : daPalavra)
                if ((parte.size() > 1 || letraSolta) && !m_iguais.contains(parte.toLower())
                    && m_portugues.conhece(parte) && !m_doIdioma.conhece(parte))
                    return parte;
        }
        return QString();
    }

    // A word of a text left as its source that the language does not share with Portuguese.
    QString palavraPropria(QString texto) const
    {
        static const QRegularExpression marcador(QStringLiteral("%L?(?:[0-9]{1,2}|n)"));
        for (const QString &palavra : palavrasDe(texto.remove(marcador)))
            if (!m_iguais.contains(palavra))
                return palavra;
        return QString();
    }

    // A word spelled as only Portuguese does, among the three languages: ã õ ç ê ô â à, "nh"
    // and "lh" (Spanish writes ñ and ll), "ss", a vowel and a final "m" (em, sem, mensagem),
    // "-dade" (-dad), "-ável/-ível" (-able/-ible) and the accented "-ário/-ório/-ério".
    // Identifiers written in camel case ("WinHttpOpen") are no text.
    QString grafiaPortuguesa(const QString &texto) const
    {
        static const QRegularExpression identificador(
            QStringLiteral("\\p{L}*\\p{Ll}\\p{Lu}\\w*"),
            QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression grafia(
            QStringLiteral("\\p{L}*(?:[ãõçêôâà]|nh|lh|ss)\\p{L}*"
                           "|\\p{L}*(?:[aeiouáéíóú]m|dade|[áí]vel|[áí]veis|[áéó]ri[oa]s?)(?!\\w)"),
            QRegularExpression::CaseInsensitiveOption
                | QRegularExpression::UseUnicodePropertiesOption);
        const QString semIdentificadores = QString(texto).remove(identificador);
        for (auto i = grafia.globalMatch(semIdentificadores); i.hasNext();) {
            const QString palavra = i.next().captured();
            if (!m_excecoes.contains(palavra.toLower()))
                return palavra;
        }
        return QString();
    }

    QString m_idioma;
    QSet<QString> m_aceitos;
    QSet<QString> m_iguais;
    QSet<QString> m_excecoes;
    QRegularExpression m_produtos;
    const Ortografia &m_portugues;
    const Ortografia &m_doIdioma;
    QRegularExpression m_palavras{QString(), QRegularExpression::CaseInsensitiveOption
                                                 | QRegularExpression::UseUnicodePropertiesOption};
};

// Translations holding Portuguese, save the texts and words the lists allow.
QList<Falha> restosDePortugues(const QString &idioma, const QList<Mensagem> &mensagens,
                               const ListasDoPortugues &listas)
{
    const DetectorDePortugues detector(idioma, listas);
    QList<Falha> falhas;
    for (const Mensagem &m : mensagens) {
        const QString achado = detector.achado(m);
        if (!achado.isEmpty())
            falhas << Falha{m.fonte,
                            QStringLiteral("[%1] \"%2\": %3").arg(m.contexto, m.traducao, achado)};
    }
    return falhas;
}

// The messages a glossary line applies to. Its "where" cell is empty (every message),
// "@context|context" or a pattern of the Portuguese source; a leading "!" turns it round.
class SentidoGlossario
{
public:
    explicit SentidoGlossario(QString onde)
        : m_avesso(onde.startsWith(QLatin1Char('!')))
    {
        if (m_avesso)
            onde.remove(0, 1);
        m_todas = onde.isEmpty();
        if (onde.startsWith(QLatin1Char('@')))
            m_contextos = onde.mid(1).split(QLatin1Char('|'));
        else
            m_padrao
                = QRegularExpression(onde, QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::UseUnicodePropertiesOption);
    }

    bool aplica(const Mensagem &m) const
    {
        if (m_todas)
            return true;
        const bool casa = m_contextos.isEmpty() ? m_padrao.match(m.fonte).hasMatch()
                                                : m_contextos.contains(m.contexto);
        return casa != m_avesso;
    }

private:
    bool m_avesso;
    bool m_todas = false;
    QStringList m_contextos;
    QRegularExpression m_padrao;
};

// Messages whose Portuguese holds a glossary term, in the sense its line applies to, and whose
// translation lacks that term's translation, save the listed exceptions.
QList<Falha> foraDoGlossario(const QString &glossarioArq, const QString &excecoesArq,
                             const QString &idioma, const QList<Mensagem> &mensagens)
{
    const int coluna = TRADUCOES.indexOf(idioma) + 1;
    const QSet<QString> excecoes = chavesDaTabela(excecoesArq, 4);
    QList<Falha> falhas;
    for (const QStringList &termo : lerTabela(glossarioArq)) {
        if (termo.size() != 5) {
            falhas << Falha{termo.join(QLatin1Char('\t')), QStringLiteral("expected 5 columns")};
            continue;
        }
        const auto portugues = inicioDePalavra(termo.at(0));
        const auto traducao = inicioDePalavra(termo.at(coluna));
        const SentidoGlossario sentido(termo.at(3));
        for (const Mensagem &m : mensagens) {
            if (!sentido.aplica(m) || !portugues.match(textoComparavel(m.fonte)).hasMatch()
                || traducao.match(textoComparavel(m.traducao)).hasMatch())
                continue;
            if (!excecoes.contains(
                    QStringList{idioma, termo.at(0), m.contexto, m.fonte}.join(QLatin1Char('\t'))))
                falhas << Falha{m.fonte, QStringLiteral("[%1] \"%2\": expected %3")
                                             .arg(m.contexto, m.traducao, termo.at(coluna))};
        }
    }
    return falhas;
}

// Compares the sources a check flagged with those expected, describing each fault found.
bool confere(const QList<Falha> &falhas, QStringList esperadas, QString *relato)
{
    QStringList achadas;
    for (const Falha &f : falhas) {
        achadas << f.fonte;
        *relato += QStringLiteral("%1: %2\n").arg(f.fonte, f.descricao);
    }
    achadas.removeDuplicates();
    achadas.sort();
    esperadas.sort();
    return achadas == esperadas;
}

// The shipped sources, where no fault is expected, and the fixture of faults, where the check
// must flag the sources given.
void dadosDeArquivos(const QStringList &defeitosDoFixture)
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QStringList>("esperadas");
    for (const QString &idioma : IDIOMAS)
        QTest::newRow(qPrintable(idioma))
            << TRADUCOES_DIR + QStringLiteral("velto_%1.ts").arg(idioma) << QStringList();
    QTest::newRow("fixture") << FIXTURES_DIR + QStringLiteral("defeitos_en_GB.ts")
                             << defeitosDoFixture;
}

// Runs a check over the file of the current row of dadosDeArquivos and compares the sources
// it flags with those the row expects.
void conferirArquivo(QList<Falha> (*checagem)(const QList<Mensagem> &))
{
    QFETCH(QString, arquivo);
    QFETCH(QStringList, esperadas);
    const auto mensagens = lerTs(arquivo);
    QVERIFY(!mensagens.isEmpty());
    QString relato;
    QVERIFY2(confere(checagem(mensagens), esperadas, &relato), qPrintable(relato));
}

// The rows of a coverage check: each translation with the least share it must flag.
void linhasDeCobertura(double minimoEs, double minimoEn)
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<double>("minimo");
    QTest::newRow("es_AR") << QStringLiteral("es_AR") << minimoEs;
    QTest::newRow("en_GB") << QStringLiteral("en_GB") << minimoEn;
}

// Says the share of the faults put in that a check flagged, and fails below the least one.
void conferirCobertura(const QString &idioma, int apontadas, int postas, double minimo,
                       const QString &oQue)
{
    QVERIFY(postas > 0);
    const double cobertura = double(apontadas) / postas;
    qInfo("%s: %d of %d %s flagged (%.1f %%)", qPrintable(idioma), apontadas, postas,
          qPrintable(oQue), 100 * cobertura);
    QVERIFY2(cobertura >= minimo, qPrintable(QStringLiteral("%1 %%, expected at least %2 %%")
                                                 .arg(100 * cobertura, 0, 'f', 1)
                                                 .arg(100 * minimo)));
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
        QVERIFY(lupdate.waitForFinished(ESPERA_MS));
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

    // A translation keeps its source's markers (%1..%99, %n, %L1), line breaks and leading and
    // trailing blanks: a shuffled marker shows the wrong value, a lost blank glues two texts.
    void marcadoresPreservados_data()
    {
        dadosDeArquivos({QStringLiteral("Linha %1 de %2 excede %10 colunas.\nDetalhes: "),
                         QStringLiteral(" ( SENTIDO DA VIA )"), QStringLiteral("Valor: %L1"),
                         QStringLiteral("Favor reduzir %n vértices."),
                         QStringLiteral("Faltam %n caracteres.")});
    }
    void marcadoresPreservados() { conferirArquivo(marcasDiferentes); }

    // Each plural form is written and shows the count.
    void formasPluraisCompletas_data()
    {
        dadosDeArquivos({QStringLiteral("Favor reduzir %n vértices."),
                         QStringLiteral("Faltam %n caracteres."),
                         QStringLiteral("%n veículos selecionados")});
    }
    void formasPluraisCompletas() { conferirArquivo(pluraisIncompletos); }

    // A message whose Portuguese holds a glossary term, in the sense a line applies to, uses
    // that line's translation.
    void glossarioAplicado_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("glossario");
        QTest::addColumn<QString>("excecoes");
        QTest::addColumn<QStringList>("esperadas");
        const QString glossario = TRADUCOES_DIR + QStringLiteral("glossario.tsv");
        const QString excecoes = TRADUCOES_DIR + QStringLiteral("glossario_excecoes.tsv");
        const QString fixture = FIXTURES_DIR + QStringLiteral("defeitos_en_GB.ts");
        for (const QString &idioma : TRADUCOES)
            QTest::newRow(qPrintable(idioma))
                << idioma << TRADUCOES_DIR + QStringLiteral("velto_%1.ts").arg(idioma) << glossario
                << excecoes << QStringList();
        QTest::newRow("fixture") << QStringLiteral("en_GB") << fixture
                                 << FIXTURES_DIR + QStringLiteral("glossario.tsv")
                                 << FIXTURES_DIR + QStringLiteral("glossario_excecoes.tsv")
                                 << QStringList{QStringLiteral("Report de Violação")};
        // The shipped glossary's accepted words are narrow enough to refuse the wrong sense
        // ("load ... onto the unit") however many of them the text still holds.
        QTest::newRow("fixture, shipped glossary")
            << QStringLiteral("en_GB") << fixture << glossario << excecoes
            << QStringList{QStringLiteral("Report de Violação"),
                           QStringLiteral("Tem certeza que deseja embarcar o(s) motorista(s) no "
                                          "veículo placa ")};
    }
    void glossarioAplicado()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, arquivo);
        QFETCH(QString, glossario);
        QFETCH(QString, excecoes);
        QFETCH(QStringList, esperadas);
        const auto mensagens = lerTs(arquivo);
        QVERIFY(lerTabela(glossario).size() >= 2);
        QString relato;
        QVERIFY2(
            confere(foraDoGlossario(glossario, excecoes, idioma, mensagens), esperadas, &relato),
            qPrintable(relato));
    }

    // A translation keeps its source's accelerator (in a dialog, a menu, the menu bar) and adds
    // none the source lacks.
    void atalhosPreservados_data()
    {
        dadosDeArquivos(
            {QStringLiteral("&Salvar"), QStringLiteral("&Arquivo"), QStringLiteral("Concluir")});
    }
    void atalhosPreservados() { conferirArquivo(atalhosDiferentes); }

    // A translation keeps its source's HTML tags and links.
    void marcacaoPreservada_data()
    {
        dadosDeArquivos({QStringLiteral("Baixe o manual em <a href=\"%1\">%1</a>."),
                         QStringLiteral("<b>Atenção:</b> %1")});
    }
    void marcacaoPreservada() { conferirArquivo(marcacaoDiferente); }

    // The singular form of a plural message is a singular text.
    void singularNoSingular_data()
    {
        dadosDeArquivos({QStringLiteral("%n segundos"), QStringLiteral("%n minutos")});
    }
    void singularNoSingular() { conferirArquivo(pluralNoSingular); }

    // No Portuguese is left in a Spanish or English translation, save the accepted names.
    void semPortugues_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QStringList>("listas");
        QTest::addColumn<QStringList>("esperadas");
        const ListasDoPortugues enviadas = listasDoPortugues(TRADUCOES_DIR);
        for (const QString &idioma : TRADUCOES)
            QTest::newRow(qPrintable(idioma))
                << idioma << TRADUCOES_DIR + QStringLiteral("velto_%1.ts").arg(idioma)
                << QStringList{enviadas.aceitos, enviadas.iguais, enviadas.excecoes,
                               enviadas.produtos}
                << QStringList();
        // The fixtures' own accepted messages, the shipped word lists.
        const QStringList listasDoFixture{FIXTURES_DIR + QStringLiteral("portugues_aceito.tsv"),
                                          enviadas.iguais, enviadas.excecoes, enviadas.produtos};
        const QStringList deixadosInteiros{QStringLiteral("Data fim"),
                                           QStringLiteral("Arquivos KML (*.kml)"),
                                           QStringLiteral("Urbana na chuva")};
        QTest::newRow("fixture en_GB")
            << QStringLiteral("en_GB") << FIXTURES_DIR + QStringLiteral("defeitos_en_GB.ts")
            << listasDoFixture
            << deixadosInteiros
                   + QStringList{QStringLiteral("Não logado"), QStringLiteral("Grupo01"),
                                 QStringLiteral("Excluir rota"),
                                 // Found by the languages' dictionaries alone.
                                 QStringLiteral("Tempo mínimo de análise de velocidade"),
                                 QStringLiteral("Verifique o servidor e a porta"),
                                 QStringLiteral("Início da operação"),
                                 // A word glued to a marker, before or after it.
                                 QStringLiteral("Equipamento%1 sem sinal"),
                                 QStringLiteral("Sinal do %1rastreador"),
                                 // A product's word away from the product's name.
                                 QStringLiteral("Relatório de vendas"),
                                 QStringLiteral("Alertas do caminhoneiro"),
                                 QStringLiteral("Lista de motos"),
                                 QStringLiteral("Carga do veículo")};
        QTest::newRow("fixture es_AR")
            << QStringLiteral("es_AR") << FIXTURES_DIR + QStringLiteral("defeitos_es_AR.ts")
            << listasDoFixture
            << deixadosInteiros
                   + QStringList{
                       QStringLiteral("Sem conexão com o servidor"),
                       QStringLiteral("Horário de verão"), QStringLiteral("Processo de envio"),
                       QStringLiteral("Cidade de origem"), QStringLiteral("Não disponível"),
                       QStringLiteral("Trabalho do motorista"), QStringLiteral("Linha de ônibus"),
                       QStringLiteral("Nenhuma mensagem"),
                       // Found by the languages' dictionaries alone.
                       QStringLiteral("Ativar alarme de sabotagem do painel"),
                       QStringLiteral("Nome do ponto"), QStringLiteral("Dia da semana"),
                       QStringLiteral("Equipamento%1 sem sinal"),
                       QStringLiteral("Alertas do caminhoneiro")};
    }
    void semPortugues()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, arquivo);
        QFETCH(QStringList, listas);
        QFETCH(QStringList, esperadas);
        const auto mensagens = lerTs(arquivo);
        QVERIFY(!mensagens.isEmpty());
        QString relato;
        QVERIFY2(
            confere(restosDePortugues(idioma, mensagens,
                                      {listas.at(0), listas.at(1), listas.at(2), listas.at(3)}),
                    esperadas, &relato),
            qPrintable(relato));
    }

    // Each shipped message with its translation replaced by its source: the check flags every
    // one whose translation is not its source, save the few whose source reads as the language
    // word for word (only words allowed to stay: "Altura (m):", "Marcar Todos").
    void semPortuguesCobertura_data() { linhasDeCobertura(0.97, 0.99); }
    void semPortuguesCobertura()
    {
        QFETCH(QString, idioma);
        QFETCH(double, minimo);
        const DetectorDePortugues detector(idioma, listasDoPortugues(TRADUCOES_DIR));
        int traduzidas = 0;
        int apontadas = 0;
        for (Mensagem m : lerIdioma(idioma)) {
            // A translation that is its source but for the case ("OK") would pass as well.
            if (m.textos().contains(m.fonte, Qt::CaseInsensitive))
                continue;
            ++traduzidas;
            m.plural = false;
            m.traducao = m.fonte;
            if (!detector.achado(m).isEmpty())
                ++apontadas;
        }
        conferirCobertura(idioma, apontadas, traduzidas, minimo,
                          QStringLiteral("sources left as translations"));
    }

    // Portuguese words put into translations that are otherwise right: in each message, a word
    // of its source that its translation lacks takes the place of the translation's word at the
    // same place ("Nombre del punto" becomes "Nome del punto", "Nombre do punto" and "Nombre del
    // ponto"), each word in ten messages at most; the words every language keeps are not put.
    // The check flags at least the share given.
    void semPortuguesPalavrasPostas_data() { linhasDeCobertura(0.74, 0.90); }
    void semPortuguesPalavrasPostas()
    {
        QFETCH(QString, idioma);
        QFETCH(double, minimo);
        const ListasDoPortugues listas = listasDoPortugues(TRADUCOES_DIR);
        const DetectorDePortugues detector(idioma, listas);
        QVERIFY2(detector.dicionariosLidos(),
                 "the dictionaries of hunspell-pt-br, hunspell-es and hunspell-en-gb");
        const QSet<QString> iguais = palavrasDaLista(listas.iguais, idioma, true);
        static const QRegularExpression marcador(QStringLiteral("%L?(?:[0-9]{1,2}|n)"));
        static const QRegularExpression palavra(QStringLiteral("\\p{L}+"),
                                                QRegularExpression::UseUnicodePropertiesOption);
        QHash<QString, int> usos;
        int postas = 0;
        int apontadas = 0;
        QStringList perdidas;
        for (Mensagem m : lerIdioma(idioma)) {
            if (m.plural || m.textos().contains(m.fonte, Qt::CaseInsensitive)
                || !detector.achado(m).isEmpty())
                continue;
            const QString fonte = textoNoIdioma(m.fonte).remove(marcador);
            const QString traducao = textoNoIdioma(m.traducao).remove(marcador);
            QStringList daFonte;
            for (auto i = palavra.globalMatch(fonte); i.hasNext();)
                daFonte << i.next().captured();
            QList<QRegularExpressionMatch> lugares;
            QSet<QString> daTraducao;
            for (auto i = palavra.globalMatch(traducao); i.hasNext();) {
                lugares << i.next();
                daTraducao << lugares.last().captured().toLower();
            }
            if (lugares.isEmpty())
                continue;
            for (int k = 0; k < daFonte.size(); ++k) {
                const QString &posta = daFonte.at(k);
                const QString chave = posta.toLower();
                if (daTraducao.contains(chave) || iguais.contains(chave) || usos.value(chave) >= 10)
                    continue;
                ++usos[chave];
                const auto &lugar = lugares.at(k * lugares.size() / daFonte.size());
                m.traducao = traducao.left(lugar.capturedStart()) + posta
                             + traducao.mid(lugar.capturedEnd());
                ++postas;
                if (!detector.achado(m).isEmpty())
                    ++apontadas;
                else
                    perdidas << m.traducao;
            }
        }
        qInfo("%s missed, for example: %s", qPrintable(idioma),
              qPrintable(perdidas.mid(0, 12).join(QStringLiteral(" | "))));
        conferirCobertura(idioma, apontadas, postas, minimo,
                          QStringLiteral("translations with a Portuguese word put in"));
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
                    fora << QStringLiteral("%1 [%2] soft hyphen: %3")
                                .arg(idioma, m.contexto, m.fonte);
                if (idioma == QLatin1String("es_AR") && voseo.match(m.traducao).hasMatch())
                    fora << QStringLiteral("%1 [%2] voseo: %3").arg(idioma, m.contexto, m.traducao);
            }
        QVERIFY2(fora.isEmpty(), qPrintable(fora.mid(0, 40).join(QLatin1Char('\n'))));
    }
};

VELTO_REGISTRAR_TESTE(TesteTraducoes)
#include "tst_traducoes.moc"
