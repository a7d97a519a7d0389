#include "pontos/importacaokml.h"

#include "comum/arquivoescolhido.h"
#include "comum/filtroxml.h"
#include "comum/limitesrequisicao.h"
#include "comum/observadorglobal.h"
#include "comum/trabalhadorprograma.h"
#include "comum/trecholegivel.h"

#include <QFile>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QStringRef>
#include <QTextCodec>
#include <QTextDecoder>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace {

using Aviso = ImportacaoKml::Aviso;
using Coordenada = ImportacaoKml::Coordenada;
using Falha = ImportacaoKml::Falha;
using Resultado = ImportacaoKml::Resultado;
using Rota = ImportacaoKml::Rota;

const QLatin1String KML("kml");
const QLatin1String PASTA("Folder");
const QLatin1String NOME("name");
const QLatin1String COORDENADAS("coordinates");

// Bytes read, decoded and parsed between two looks at the flag: a path of millions of lines is
// called off within a millisecond or so, and what the reader holds at once stays small.
constexpr qint64 BLOCO = 64 * 1024;
// Ten-millionths of a degree.
constexpr double ESCALA = 1e7;
// Tokens between two looks at the flag where the reader was given the whole text.
constexpr int TOKENS_POR_VERIFICACAO = 4096;

ObservadorGlobal &observadorLeitura()
{
    static ObservadorGlobal observador;
    return observador;
}

bool chamadaDesfeita(const std::atomic_bool &cancelado)
{
    return cancelado.load(std::memory_order_relaxed);
}

// 'texto' cut to 'maximo' characters, a surrogate pair never split.
void acrescentar(QString &texto, const QStringRef &trecho, int maximo)
{
    const int cabe = maximo - texto.size();
    if (cabe <= 0)
        return;
    if (trecho.size() <= cabe) {
        texto += trecho;
        return;
    }
    const int fim = trecho.at(cabe - 1).isHighSurrogate() ? cabe - 1 : cabe;
    texto += trecho.left(fim);
}

// A coordinates element's text, a piece at a time, read as the whole text would be: its blanks
// dropped, split into lines at its line breaks; a path when at least two lines hold something
// (a path of one line is not one the import takes). Each line's first two parts (split at its
// commas) are converted as the line ends, into 'rota', which keeps at most the route's cap of
// points and counts them all. The first line that cannot be read is kept as the failure, with its
// line in the file, and no more lines are converted.
class CaminhoKml
{
public:
    explicit CaminhoKml(Rota &rota)
        : m_rota(rota)
    {
        m_rota.coordenadas.clear();
        m_rota.total = 0;
    }

    // 'linhaFim': the reader's line at the end of the piece.
    void ler(const QStringRef &texto, qint64 linhaFim)
    {
        m_linha = std::max<qint64>(1, linhaFim - texto.count(QLatin1Char('\n')));
        for (const QChar c : texto) {
            if (c == QLatin1Char('\n')) {
                fimDeLinha();
                ++m_linha;
            } else if (c != QLatin1Char(' ')) {
                caractere(c);
            }
        }
    }

    // The element ended.
    void concluir()
    {
        fimDeLinha();
        m_rota.coordenadas.squeeze();
    }

    bool caminho() const { return m_linhasComTexto >= 2; }
    bool falhou() const { return m_falhou; }
    const Aviso &falha() const { return m_falha; }

private:
    void caractere(QChar c)
    {
        if (!c.isSpace())
            m_comTexto = true;
        if (m_falhou)
            return;
        if (c == QLatin1Char(',')) {
            ++m_virgulas;
            return;
        }
        if (m_virgulas >= 2)
            return;
        QString &parte = m_partes[m_virgulas];
        if (parte.size() < ImportacaoKml::MAX_NUMERO)
            parte += c;
        else
            m_longa = true;
    }

    void fimDeLinha()
    {
        if (m_comTexto)
            ++m_linhasComTexto;
        if (!m_falhou && m_virgulas > 0)
            converter();
        m_partes[0].clear();
        m_partes[1].clear();
        m_virgulas = 0;
        m_comTexto = false;
        m_longa = false;
    }

    void converter()
    {
        double longitude = 0;
        double latitude = 0;
        const Coordenada lida = m_longa ? Coordenada::Falha
                                        : ImportacaoKml::converterPartes(QStringRef(&m_partes[0]),
                                                                         QStringRef(&m_partes[1]),
                                                                         longitude, latitude);
        if (lida != Coordenada::Ponto) {
            m_falhou = true;
            m_falha = {lida == Coordenada::Falha ? Falha::Conversao : Falha::ForaDaFaixa,
                       m_partes[0], m_partes[1], m_linha};
            m_rota.coordenadas.clear();
            m_rota.total = 0;
            return;
        }
        if (++m_rota.total <= MAX_PONTOS_ROTA) {
            m_rota.coordenadas.append(qint32(std::lround(longitude * ESCALA)));
            m_rota.coordenadas.append(qint32(std::lround(latitude * ESCALA)));
        } else if (m_rota.total == MAX_PONTOS_ROTA + 1) {
            m_rota.coordenadas = QVector<qint32>();
        }
    }

    Rota &m_rota;
    QString m_partes[2];
    int m_virgulas = 0;
    bool m_comTexto = false;
    bool m_longa = false;
    qint64 m_linha = 1;
    int m_linhasComTexto = 0;
    bool m_falhou = false;
    Aviso m_falha{Falha::Conversao, QString(), QString()};
};

// One pass over a document's tokens, as they come: whether it is a KML the import takes (the
// start elements it must hold, no document type, nesting within bounds), and the routes. The
// one-route import reads the first path; the many-route import each folder's last path, under
// the folder's first name, a later folder of the same name replacing an earlier one. A failure
// ends the reading; the judgement then goes on alone until it is made.
class LeituraKml
{
public:
    // 'soValidade': judges the document alone.
    LeituraKml(ImportacaoKml::Modo modo, bool soValidade)
        : m_modo(modo)
        , m_lido(soValidade)
    {}

    // Handles the reader's tokens until it waits for more text, ends, or nothing more is
    // needed; false when called off first.
    bool avancar(QXmlStreamReader &xml, const std::atomic_bool *cancelado = nullptr)
    {
        for (int tokens = 1; !concluida() && !xml.atEnd(); ++tokens) {
            if (cancelado && tokens % TOKENS_POR_VERIFICACAO == 0 && chamadaDesfeita(*cancelado))
                return false;
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (xml.hasError())
                return true;
            switch (token) {
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                recusar(Falha::TipoDocumento, 0);
                break;
            case QXmlStreamReader::StartElement:
                inicio(xml);
                break;
            case QXmlStreamReader::EndElement:
                fim(xml);
                break;
            case QXmlStreamReader::Characters:
                caracteres(xml);
                break;
            default:
                break;
            }
        }
        return true;
    }

    // Nothing more need be read: the routes are read and the document judged, or refused.
    bool concluida() const { return m_recusa || (m_lido && valido()); }

    bool valido() const
    {
        return !m_recusa && m_kml && m_coordenadas
               && (m_modo == ImportacaoKml::UmaRota || (m_pasta && m_nome));
    }

    // What the operator is told and what is imported, once the reader stopped ('xml' has an
    // error, ended or was stopped with everything read).
    void concluir(const QXmlStreamReader &xml, Resultado &resultado)
    {
        if (m_recusa) {
            resultado.avisos = {*m_recusa};
            return;
        }
        if (!valido()) {
            resultado.avisos = {{Falha::Invalido, QString(), QString()}};
            return;
        }
        if (!m_lido && xml.hasError()) {
            resultado.avisos = {{Falha::Xml, xml.errorString(), QString(), xml.lineNumber()}};
            return;
        }
        resultado.avisos = m_avisos;
        if (m_modo == ImportacaoKml::UmaRota) {
            if (!m_lido)
                resultado.avisos.append({Falha::SemCoordenada, QString(), QString()});
            else if (resultado.avisos.isEmpty() && !m_rota.cabe())
                resultado.avisos.append(
                    {Falha::PontosDemais, QString::number(m_rota.total), QString()});
            else if (resultado.avisos.isEmpty())
                resultado.rotas.append(m_rota);
            return;
        }
        if (!resultado.avisos.isEmpty())
            return;
        for (const Rota &rota : qAsConst(m_rotas))
            resultado.rotas.append(rota);
        resultado.deFora = m_deFora;
        resultado.nomesDeFora = m_nomesDeFora;
    }

private:
    enum class Captura { Nenhuma, Nome, Coordenadas };

    void recusar(Falha falha, qint64 linha)
    {
        m_recusa = Aviso{falha, QString(), QString(), linha};
    }

    void inicio(QXmlStreamReader &xml)
    {
        if (++m_profundidade > ImportacaoKml::MAX_NIVEIS) {
            recusar(Falha::Aninhamento, xml.lineNumber());
            return;
        }
        const QStringRef nome = xml.name();
        m_kml = m_kml || nome == KML;
        m_pasta = m_pasta || nome == PASTA;
        m_nome = m_nome || nome == NOME;
        m_coordenadas = m_coordenadas || nome == COORDENADAS;
        if (m_captura != Captura::Nenhuma) {
            xml.raiseError(ImportacaoKml::tr("Elemento inesperado dentro de <%1>.")
                               .arg(m_captura == Captura::Nome ? NOME : COORDENADAS));
            return;
        }
        if (m_lido)
            return;
        if (m_modo == ImportacaoKml::UmaRota) {
            if (nome == COORDENADAS)
                capturar(Captura::Coordenadas);
            return;
        }
        if (!m_naPasta) {
            if (nome == PASTA) {
                m_naPasta = true;
                m_nomeRota.clear();
            }
        } else if (nome == NOME && m_nomeRota.isEmpty()) {
            capturar(Captura::Nome);
        } else if (nome == COORDENADAS) {
            capturar(Captura::Coordenadas);
        }
    }

    void capturar(Captura captura)
    {
        m_captura = captura;
        m_nivelCaptura = m_profundidade;
        if (captura == Captura::Coordenadas) {
            m_caminhoLido = Rota();
            m_caminho = std::make_unique<CaminhoKml>(m_caminhoLido);
        }
    }

    void fim(const QXmlStreamReader &xml)
    {
        if (m_captura != Captura::Nenhuma && m_profundidade == m_nivelCaptura) {
            const Captura captura = std::exchange(m_captura, Captura::Nenhuma);
            if (captura == Captura::Coordenadas)
                caminhoLido();
        } else if (m_naPasta && !m_lido && xml.name() == PASTA) {
            m_naPasta = false;
        }
        --m_profundidade;
    }

    void caracteres(const QXmlStreamReader &xml)
    {
        if (m_captura == Captura::Nome)
            acrescentar(m_nomeRota, xml.text(), ImportacaoKml::MAX_NOME);
        else if (m_captura == Captura::Coordenadas)
            m_caminho->ler(xml.text(), xml.lineNumber());
    }

    void caminhoLido()
    {
        m_caminho->concluir();
        const std::unique_ptr<CaminhoKml> caminho = std::move(m_caminho);
        if (!caminho->caminho())
            return;
        const bool uma = m_modo == ImportacaoKml::UmaRota;
        if (caminho->falhou())
            m_avisos.append(caminho->falha());
        if (m_caminhoLido.total == 0) {
            m_avisos.append(uma ? Aviso{Falha::SemCoordenada, QString(), QString()}
                                : Aviso{Falha::RotaSemCoordenada, m_nomeRota, QString()});
            m_lido = true;
            return;
        }
        m_caminhoLido.nome = m_nomeRota;
        if (uma) {
            m_rota = std::move(m_caminhoLido);
            m_lido = true;
        } else {
            guardar();
        }
    }

    // Past MAX_ROTAS names, a route is only counted, and named while the names are few.
    void guardar()
    {
        const auto guardada = m_rotas.find(m_nomeRota);
        if (guardada != m_rotas.end()) {
            *guardada = std::move(m_caminhoLido);
        } else if (m_rotas.size() < ImportacaoKml::MAX_ROTAS) {
            m_rotas.insert(m_nomeRota, std::move(m_caminhoLido));
        } else {
            ++m_deFora;
            if (m_nomesDeFora.size() < trechoLegivel::ITENS)
                m_nomesDeFora.append(m_nomeRota);
        }
        m_caminhoLido = Rota();
    }

    const ImportacaoKml::Modo m_modo;
    // The import's own reading is over: a path read (one route), a failure, or judging alone.
    bool m_lido;
    std::optional<Aviso> m_recusa;
    int m_profundidade = 0;
    bool m_kml = false;
    bool m_pasta = false;
    bool m_nome = false;
    bool m_coordenadas = false;

    Captura m_captura = Captura::Nenhuma;
    int m_nivelCaptura = 0;
    bool m_naPasta = false;
    QString m_nomeRota;
    Rota m_caminhoLido;
    std::unique_ptr<CaminhoKml> m_caminho;

    QVector<Aviso> m_avisos;
    Rota m_rota;
    QMap<QString, Rota> m_rotas;
    int m_deFora = 0;
    QStringList m_nomesDeFora;
};

// An error the reader does not go on from: it waits for more text after the others.
bool parou(const QXmlStreamReader &xml)
{
    return xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError;
}

// The encoding the file's first bytes say it is in, as an XML reader finds it: a byte-order
// mark, the pattern of "<" in UTF-16 or UTF-32, or the XML declaration's; UTF-8 otherwise.
// Null when the declaration names one Qt does not know ('declarada' gets its name).
QTextCodec *codificacao(const QByteArray &inicio, QByteArray &declarada)
{
    if (QTextCodec *marcada = QTextCodec::codecForUtfText(inicio, nullptr))
        return marcada;
    const struct
    {
        QByteArray padrao;
        int mib;
    } semMarca[] = {{QByteArray("<\0\0\0", 4), 1019},
                    {QByteArray("\0\0\0<", 4), 1018},
                    {QByteArray("<\0", 2), 1014},
                    {QByteArray("\0<", 2), 1013}};
    for (const auto &s : semMarca)
        if (inicio.startsWith(s.padrao))
            return QTextCodec::codecForMib(s.mib);
    if (inicio.startsWith("<?xml")) {
        const int fim = inicio.indexOf("?>");
        static const QRegularExpression expressao(
            QStringLiteral("\\sencoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
        const QRegularExpressionMatch achada
            = expressao.match(QString::fromLatin1(inicio.left(fim < 0 ? 0 : fim)));
        if (achada.hasMatch()) {
            declarada = achada.captured(1).toLatin1();
            return QTextCodec::codecForName(declarada);
        }
    }
    return QTextCodec::codecForMib(106);
}

// The file a block at a time: decoded, looked at for a document type while its prolog lasts,
// and handed to the reader, whose tokens the reading takes as they come.
class LeituraArquivo
{
public:
    LeituraArquivo(QFile &arquivo, const QString &nome, Resultado &resultado)
        : m_arquivo(arquivo)
        , m_nome(nome)
        , m_resultado(resultado)
        , m_leitura(resultado.modo, false)
    {}

    // False when called off.
    bool ler(const std::atomic_bool &cancelado)
    {
        while (!m_leitura.concluida()) {
            if (chamadaDesfeita(cancelado))
                return false;
            const QByteArray bloco = m_arquivo.read(BLOCO);
            m_lidos += bloco.size();
            if (m_lidos > ImportacaoKml::MAX_BYTES) {
                falhar({Falha::Tamanho, m_nome, QString()});
                return true;
            }
            if (bloco.isEmpty()) {
                if (m_arquivo.error() != QFileDevice::NoError)
                    falhar({Falha::Abertura, m_nome, QString()});
                else
                    m_leitura.concluir(m_xml, m_resultado);
                return true;
            }
            if (!entregar(bloco))
                return true;
            if (!parou(m_xml))
                m_leitura.avancar(m_xml);
            if (parou(m_xml))
                break;
        }
        m_leitura.concluir(m_xml, m_resultado);
        return true;
    }

private:
    void falhar(const Aviso &aviso) { m_resultado.avisos = {aviso}; }

    // Decodes 'bloco' and gives it to the reader; false when the text was refused. Text the
    // encoding cannot read is an error of the reader's, as it was when the reader decoded.
    bool entregar(const QByteArray &bloco)
    {
        if (!m_decodificador) {
            QByteArray declarada;
            m_codec = codificacao(bloco, declarada);
            if (!m_codec) {
                m_xml.raiseError(ImportacaoKml::tr("A codificação %1 não é conhecida.")
                                     .arg(trechoLegivel::de(QString::fromLatin1(declarada))));
                return true;
            }
            m_decodificador.reset(m_codec->makeDecoder());
        }
        const QString texto = m_decodificador->toUnicode(bloco);
        if (m_decodificador->hasFailure()) {
            m_xml.raiseError(ImportacaoKml::tr("Texto fora da codificação %1.")
                                 .arg(QString::fromLatin1(m_codec->name())));
            return true;
        }
        // The reader takes the text as UTF-8, whatever its declaration says: what it reads is
        // what the filter looked at.
        QString filtrado;
        if (!m_filtro.passar(QStringRef(&texto), filtrado)) {
            falhar({m_filtro.recusa() == FiltroXml::Recusa::Declaracao ? Falha::TipoDocumento
                                                                       : Falha::Atributos,
                    QString(), QString(), m_filtro.linha()});
            return false;
        }
        m_xml.addData(filtrado);
        return true;
    }

    QFile &m_arquivo;
    const QString &m_nome;
    Resultado &m_resultado;
    LeituraKml m_leitura;
    QXmlStreamReader m_xml;
    FiltroXml m_filtro;
    QTextCodec *m_codec = nullptr;
    std::unique_ptr<QTextDecoder> m_decodificador;
    qint64 m_lidos = 0;
};

} // namespace

bool ImportacaoKml::Rota::cabe() const
{
    return total <= MAX_PONTOS_ROTA;
}

QList<ponto> ImportacaoKml::Rota::pontos() const
{
    QList<ponto> pontos;
    pontos.reserve(coordenadas.size() / 2);
    for (int i = 0; i + 1 < coordenadas.size(); i += 2)
        pontos.append(ponto(coordenadas.at(i) / ESCALA, coordenadas.at(i + 1) / ESCALA));
    return pontos;
}

ImportacaoKml::Coordenada ImportacaoKml::converterPartes(const QStringRef &primeira,
                                                         const QStringRef &segunda,
                                                         double &longitude, double &latitude)
{
    bool longitudeOk = false;
    bool latitudeOk = false;
    longitude = primeira.toDouble(&longitudeOk);
    latitude = segunda.toDouble(&latitudeOk);
    if (!longitudeOk || !latitudeOk)
        return Coordenada::Falha;
    // NaN fails both comparisons.
    if (!(std::abs(longitude) <= 180.0) || !(std::abs(latitude) <= 90.0))
        return Coordenada::ForaDaFaixa;
    return Coordenada::Ponto;
}

ImportacaoKml::Coordenada ImportacaoKml::converter(const QStringRef &linha, double &longitude,
                                                   double &latitude, QStringList *partes)
{
    const int virgula = linha.indexOf(QLatin1Char(','));
    if (virgula < 0)
        return Coordenada::Nenhuma;
    const int seguinte = linha.indexOf(QLatin1Char(','), virgula + 1);
    const QStringRef primeira = linha.left(virgula);
    const QStringRef segunda = linha.mid(virgula + 1, seguinte < 0 ? -1 : seguinte - virgula - 1);
    const Coordenada lida = converterPartes(primeira, segunda, longitude, latitude);
    if (lida != Coordenada::Ponto && partes)
        *partes = QStringList{primeira.toString(), segunda.toString()};
    return lida;
}

bool ImportacaoKml::valido(QXmlStreamReader &leitor, bool pastas, const std::atomic_bool *cancelado)
{
    LeituraKml leitura(pastas ? VariasRotas : UmaRota, true);
    return leitura.avancar(leitor, cancelado) && leitura.valido();
}

bool ImportacaoKml::ler(const QString &arquivo, Modo modo, Resultado &resultado,
                        const std::atomic_bool &cancelado)
{
    observadorLeitura().avisar();
    resultado = Resultado();
    resultado.modo = modo;
    QFile aberto;
    switch (arquivoEscolhido::abrir(aberto, arquivo)) {
    case arquivoEscolhido::Falha::Nenhuma:
        break;
    case arquivoEscolhido::Falha::NaoRegular:
        resultado.avisos.append({Falha::NaoRegular, arquivo, QString()});
        return !chamadaDesfeita(cancelado);
    default:
        resultado.avisos.append({Falha::Abertura, arquivo, QString()});
        return !chamadaDesfeita(cancelado);
    }
    if (aberto.size() > MAX_BYTES) {
        resultado.avisos.append({Falha::Tamanho, arquivo, QString()});
        return !chamadaDesfeita(cancelado);
    }
    LeituraArquivo leitura(aberto, arquivo, resultado);
    return leitura.ler(cancelado) && !chamadaDesfeita(cancelado);
}

void ImportacaoKml::setObservadorLeitura(std::function<void()> observador)
{
    observadorLeitura().definir(std::move(observador));
}

QThreadPool *ImportacaoKml::trabalhador()
{
    static QPointer<QThreadPool> unico;
    return &TrabalhadorPrograma::obter(unico);
}

ImportacaoKml::ImportacaoKml(QObject *parent)
    : QObject(parent)
{}

ImportacaoKml::~ImportacaoKml()
{
    cancelar();
}

void ImportacaoKml::iniciar(const QString &arquivo, Modo modo)
{
    cancelar();
    const Pedido pedido = std::make_shared<std::atomic_bool>(false);
    m_pedido = pedido;
    m_ultimoPedido = pedido;
    // The job posts back through the worker, which outlives this object: the object, which may
    // be gone by then, is looked for on its own thread. A read called off is dropped where it
    // was made.
    const QPointer<ImportacaoKml> alvo(this);
    QThreadPool *const fila = trabalhador();
    fila->start([fila, alvo, pedido, arquivo, modo] {
        Resultado resultado;
        if (!ler(arquivo, modo, resultado, *pedido))
            return;
        QMetaObject::invokeMethod(
            fila,
            [alvo, pedido, resultado = std::move(resultado)] {
                if (alvo)
                    alvo->receber(pedido, resultado);
            },
            Qt::QueuedConnection);
    });
}

void ImportacaoKml::cancelar()
{
    if (!m_pedido)
        return;
    *m_pedido = true;
    m_pedido.reset();
}

void ImportacaoKml::receber(const Pedido &pedido, const Resultado &resultado)
{
    if (pedido != m_pedido)
        return;
    m_pedido.reset();
    emit lida(resultado);
}

#include "moc_importacaokml.cpp"
