#include "relatorios/listaimagens.h"

#include "comum/filtroxml.h"
#include "comum/sdebug.h"
#include "protocolo/codecparametros.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>

// The list is read on the GUI thread, in one pass of a stream reader and within the bounds
// below: the text is at most one protocol block, nothing in it is expanded past its own size
// (a document type, where entities are declared, is refused before the reader starts, as is an
// element of more attributes than the reader compares in good time: comum/filtroxml.h), and
// what is kept fits what the window shows. Reading the largest answer so costs a few
// milliseconds, less than handing it to a worker and bringing the rows back would cost in
// code that the window's state (a new search, a closed window) would have to follow.

namespace {

// The root, a "linha", a list of sensors and one sensor are four levels; past eight the text
// is no list.
constexpr int PROFUNDIDADE_MAXIMA = 8;
// A search asks for at most 90 positions; a few times that leaves room and keeps a full table
// (a record, a row and a look-up per sensor each) within a fraction of a second.
constexpr int LINHAS_MAXIMAS = 500;
// Sensors or outputs of one position: an equipment has a few dozen at most.
constexpr int VALORES_MAXIMOS = 64;
// A date, a number, a city's name: a longer value is cut to this.
constexpr int TAMANHO_VALOR_MAXIMO = 256;
// The answer comes in one block of the protocol.
constexpr int TAMANHO_TEXTO_MAXIMO = int(codecParametros::TAM_BUFFER);

// A value within its bound; a longer one is cut, and the cut logged.
QString valorCortado(const QStringRef &texto)
{
    if (texto.size() <= TAMANHO_VALOR_MAXIMO)
        return texto.toString();
    VELTO_LOG(SDebug::Metodos, "%s\n", "lista de imagens: valor cortado");
    return texto.left(TAMANHO_VALOR_MAXIMO).toString();
}

// The attributes a row reads, of the first child element of each name.
struct LinhaLida
{
    QHash<QString, QXmlStreamAttributes> campos;
    QStringList entradas;
    QStringList saidas;
};

class Leitor
{
public:
    explicit Leitor(const QString &texto)
        : m_xml(texto)
    {
        m_xml.setNamespaceProcessing(false);
    }

    // False when the text does not parse or passes a bound; the reason is logged.
    bool ler()
    {
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                return recusar("declara um tipo de documento ou uma entidade");
            case QXmlStreamReader::StartElement:
                if (++m_profundidade > PROFUNDIDADE_MAXIMA)
                    return recusar("aninhamento acima do limite");
                m_caracteres += tamanhoAtributos();
                if (!inicio())
                    return recusar("linhas acima do limite");
                break;
            case QXmlStreamReader::EndElement:
                fim();
                --m_profundidade;
                break;
            case QXmlStreamReader::Characters:
                m_caracteres += m_xml.text().size();
                break;
            default:
                break;
            }
        }
        if (m_xml.hasError()) {
            VELTO_LOG(SDebug::Metodos, "%s\n", "Erro de parser no xml");
            return false;
        }
        return true;
    }

    QString contagem() const { return m_contagem; }
    const QList<LinhaLida> &linhas() const { return m_linhas; }
    qint64 caracteres() const { return m_caracteres; }

private:
    bool recusar(const char *motivo)
    {
        VELTO_LOG(SDebug::Metodos, "xml da lista de imagens recusado: %s\n", motivo);
        return false;
    }

    qint64 tamanhoAtributos() const
    {
        qint64 tamanho = 0;
        for (const QXmlStreamAttribute &atributo : m_xml.attributes())
            tamanho += atributo.value().size();
        return tamanho;
    }

    // Root = 1, a row = 2, its fields = 3, a sensor = 4.
    bool inicio()
    {
        const QStringRef nome = m_xml.qualifiedName();
        if (m_profundidade == 2) {
            if (!m_primeiroFilho) {
                m_primeiroFilho = true;
                m_contagem = valorCortado(m_xml.attributes().value(QLatin1String("val")));
            }
            m_naLinha = nome == QLatin1String("linha");
            if (m_naLinha) {
                if (m_linhas.size() == LINHAS_MAXIMAS)
                    return false;
                m_linhas.append(LinhaLida());
            }
        } else if (m_profundidade == 3 && m_naLinha) {
            LinhaLida &linha = m_linhas.last();
            const QString campo = nome.toString();
            m_lista = nullptr;
            if (!linha.campos.contains(campo)) {
                linha.campos.insert(campo, m_xml.attributes());
                if (campo == QLatin1String("entradas")) {
                    m_lista = &linha.entradas;
                    m_item = QStringLiteral("entrada");
                } else if (campo == QLatin1String("saidas")) {
                    m_lista = &linha.saidas;
                    m_item = QStringLiteral("saida");
                }
            }
        } else if (m_profundidade == 4 && m_lista && (m_lista->isEmpty() || nome == m_item)) {
            if (m_lista->size() < VALORES_MAXIMOS)
                m_lista->append(valorCortado(m_xml.attributes().value(QLatin1String("val"))));
            else
                VELTO_LOG(SDebug::Metodos, "%s\n", "lista de imagens: valores acima do limite");
        }
        return true;
    }

    void fim()
    {
        if (m_profundidade == 3)
            m_lista = nullptr;
        else if (m_profundidade == 2)
            m_naLinha = false;
    }

    QXmlStreamReader m_xml;
    int m_profundidade = 0;
    bool m_primeiroFilho = false;
    bool m_naLinha = false;
    QString m_contagem;
    QList<LinhaLida> m_linhas;
    QStringList *m_lista = nullptr;
    QString m_item;
    qint64 m_caracteres = 0;
};

QString valor(const LinhaLida &linha, const QString &nome,
              const QString &atributo = QStringLiteral("val"))
{
    return valorCortado(linha.campos.value(nome).value(atributo));
}

PosicaoImagem lerLinha(const LinhaLida &linha)
{
    PosicaoImagem posicao;
    const QDateTime data = QDateTime::fromString(valor(linha, QStringLiteral("data")),
                                                 QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    posicao.nome
        = data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
    posicao.id = valor(linha, QStringLiteral("imagemref")).toUInt();
    posicao.imagemOk = valor(linha, QStringLiteral("imagemok")).toInt() == 1 ? 1 : 0;
    posicao.resolucao = static_cast<uint8_t>(valor(linha, QStringLiteral("resolucao")).toUInt());
    posicao.camera = static_cast<uint8_t>(valor(linha, QStringLiteral("cameras")).toUInt());
    posicao.entradas = linha.entradas;
    posicao.saidas = linha.saidas;
    const QString ponto = QStringLiteral("ponto_ref");
    posicao.dadosPosicao = QStringList{posicao.nome,
                                       valor(linha, QStringLiteral("ignicao")),
                                       valor(linha, QStringLiteral("velocidade")),
                                       valor(linha, QStringLiteral("uf")),
                                       valor(linha, QStringLiteral("cidade")),
                                       valor(linha, ponto, QStringLiteral("id")),
                                       valor(linha, ponto, QStringLiteral("distancia")),
                                       valor(linha, ponto, QStringLiteral("angulo"))};
    return posicao;
}

} // namespace

ListaImagens lerListaImagens(const QString &xml)
{
    ListaImagens lista;
    const int inicio = xml.indexOf(QLatin1Char('<'));
    const QString texto = inicio > 0 ? xml.mid(inicio) : xml;
    if (texto.isEmpty()) {
        VELTO_LOG(SDebug::Metodos, "%s\n", "retorno vazio!");
        return lista;
    }
    lista.situacao = ListaImagens::Lida;
    // A refused or malformed text reads as an empty document: a count of 0 and no rows.
    if (texto.size() > TAMANHO_TEXTO_MAXIMO) {
        VELTO_LOG(SDebug::Metodos, "%s\n", "xml da lista de imagens recusado: maior que um bloco");
        lista.xmlInvalido = true;
        return lista;
    }
    FiltroXml filtro;
    QString filtrado;
    if (!filtro.passar(QStringRef(&texto), filtrado)) {
        VELTO_LOG(SDebug::Metodos, "xml da lista de imagens recusado: %s\n",
                  filtro.recusa() == FiltroXml::Recusa::Declaracao
                      ? "declara um tipo de documento"
                      : "atributos demais num elemento");
        lista.xmlInvalido = true;
        return lista;
    }
    Leitor leitor(filtrado);
    const bool lido = leitor.ler();
    lista.caracteresLidos = leitor.caracteres();
    if (!lido) {
        lista.xmlInvalido = true;
        return lista;
    }
    lista.totalRegistros = leitor.contagem().toInt();
    if (lista.totalRegistros == 0)
        return lista;
    if (leitor.linhas().isEmpty()) {
        VELTO_LOG(SDebug::Metodos, "%s\n", "Erro no comando XML");
        lista.situacao = ListaImagens::SemLinhas;
        return lista;
    }
    for (const LinhaLida &linha : leitor.linhas())
        lista.linhas.append(lerLinha(linha));
    return lista;
}
