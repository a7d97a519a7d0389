#include "pontos/importacaokml.h"

#include "comum/limitesrequisicao.h"
#include "comum/observadorglobal.h"
#include "comum/trabalhadorprograma.h"

#include <QFile>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QStringRef>
#include <QThreadPool>
#include <QXmlStreamReader>

namespace {

using Aviso = ImportacaoKml::Aviso;
using Falha = ImportacaoKml::Falha;
using Resultado = ImportacaoKml::Resultado;
using Rota = ImportacaoKml::Rota;

const QLatin1String KML("kml");
const QLatin1String PASTA("Folder");
const QLatin1String NOME("name");
const QLatin1String COORDENADAS("coordinates");

// Lines of a path converted between two looks at the flag: a path of millions of lines is
// called off within a millisecond or so.
constexpr int LINHAS_POR_VERIFICACAO = 4096;

ObservadorGlobal &observadorLeitura()
{
    static ObservadorGlobal observador;
    return observador;
}

bool inicio(const QXmlStreamReader &leitor, QLatin1String nome)
{
    return leitor.isStartElement() && leitor.name() == nome;
}

bool chamadaDesfeita(const std::atomic_bool &cancelado)
{
    return cancelado.load(std::memory_order_relaxed);
}

// A coordinates element's text, without its blanks and trimmed, into 'corpo': a path when it
// has more than one line.
bool caminho(QXmlStreamReader &leitor, QString &texto, QStringRef &corpo)
{
    texto = leitor.readElementText();
    texto.remove(QLatin1Char(' '));
    corpo = QStringRef(&texto).trimmed();
    return corpo.contains(QLatin1Char('\n'));
}

// Converts the lines of a path into 'rota', keeping at most the route's cap of points and
// counting them all. A line that cannot be read is told and leaves the route without any
// point. False when called off.
bool converterCaminho(const QStringRef &corpo, Rota &rota, Resultado &resultado,
                      const std::atomic_bool &cancelado)
{
    rota.pontos.clear();
    rota.total = 0;
    int linhas = 0;
    for (int inicioLinha = 0;;) {
        if (++linhas % LINHAS_POR_VERIFICACAO == 0 && chamadaDesfeita(cancelado))
            return false;
        const int fim = corpo.indexOf(QLatin1Char('\n'), inicioLinha);
        const QStringRef linha = corpo.mid(inicioLinha, fim < 0 ? -1 : fim - inicioLinha);
        double longitude = 0;
        double latitude = 0;
        QStringList partes;
        switch (ImportacaoKml::converter(linha, longitude, latitude, &partes)) {
        case ImportacaoKml::Coordenada::Nenhuma:
            break;
        case ImportacaoKml::Coordenada::Falha:
            resultado.avisos.append({Falha::Conversao, partes.value(0), partes.value(1)});
            rota.pontos.clear();
            rota.total = 0;
            return true;
        case ImportacaoKml::Coordenada::Ponto:
            if (++rota.total <= MAX_PONTOS_ROTA)
                rota.pontos.append(ponto(longitude, latitude));
            else if (rota.total == MAX_PONTOS_ROTA + 1)
                rota.pontos.clear();
            break;
        }
        if (fim < 0)
            return true;
        inicioLinha = fim + 1;
    }
}

bool erroXml(const QXmlStreamReader &leitor, Resultado &resultado)
{
    if (!leitor.hasError())
        return false;
    resultado.avisos.append({Falha::Xml, leitor.errorString(), QString()});
    return true;
}

// The first path of the document.
bool lerUma(QXmlStreamReader &leitor, Resultado &resultado, const std::atomic_bool &cancelado)
{
    Rota rota;
    while (!leitor.atEnd() && rota.total == 0) {
        if (chamadaDesfeita(cancelado))
            return false;
        leitor.readNext();
        QString texto;
        QStringRef corpo;
        if (!inicio(leitor, COORDENADAS) || !caminho(leitor, texto, corpo))
            continue;
        if (!converterCaminho(corpo, rota, resultado, cancelado))
            return false;
        if (rota.total == 0) {
            resultado.avisos.append({Falha::SemCoordenada, QString(), QString()});
            return true;
        }
    }
    if (erroXml(leitor, resultado))
        return true;
    if (rota.total == 0)
        resultado.avisos.append({Falha::SemCoordenada, QString(), QString()});
    else if (!rota.cabe())
        resultado.avisos.append({Falha::PontosDemais, QString::number(rota.total), QString()});
    else
        resultado.rotas.append(rota);
    return true;
}

// Each folder's last path, under the folder's first name; a later folder of the same name
// replaces an earlier one.
bool lerVarias(QXmlStreamReader &leitor, Resultado &resultado, const std::atomic_bool &cancelado)
{
    QMap<QString, Rota> rotas;
    while (!leitor.atEnd()) {
        if (chamadaDesfeita(cancelado))
            return false;
        leitor.readNext();
        if (!inicio(leitor, PASTA))
            continue;
        QString nomeRota;
        while (!leitor.atEnd()) {
            if (chamadaDesfeita(cancelado))
                return false;
            leitor.readNext();
            if (leitor.isEndElement() && leitor.name() == PASTA)
                break;
            if (inicio(leitor, NOME) && nomeRota.isEmpty()) {
                nomeRota = leitor.readElementText();
                continue;
            }
            QString texto;
            QStringRef corpo;
            if (!inicio(leitor, COORDENADAS) || !caminho(leitor, texto, corpo))
                continue;
            Rota rota;
            rota.nome = nomeRota;
            if (!converterCaminho(corpo, rota, resultado, cancelado))
                return false;
            if (rota.total == 0) {
                resultado.avisos.append({Falha::RotaSemCoordenada, nomeRota, QString()});
                return true;
            }
            rotas.insert(nomeRota, rota);
        }
    }
    if (erroXml(leitor, resultado))
        return true;
    for (const Rota &rota : qAsConst(rotas))
        resultado.rotas.append(rota);
    return true;
}

// Reads one byte past the cap, so that a file that grew after its size was read is caught.
bool lerArquivo(const QString &nome, QByteArray &conteudo, Resultado &resultado)
{
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        resultado.avisos.append({Falha::Abertura, nome, QString()});
        return false;
    }
    if (arquivo.size() > ImportacaoKml::MAX_BYTES
        || (conteudo = arquivo.read(ImportacaoKml::MAX_BYTES + 1)).size()
               > ImportacaoKml::MAX_BYTES) {
        conteudo.clear();
        resultado.avisos.append({Falha::Tamanho, nome, QString()});
        return false;
    }
    return true;
}

} // namespace

bool ImportacaoKml::Rota::cabe() const
{
    return total <= MAX_PONTOS_ROTA;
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
    bool longitudeOk = false;
    bool latitudeOk = false;
    longitude = primeira.toDouble(&longitudeOk);
    latitude = segunda.toDouble(&latitudeOk);
    if (longitudeOk && latitudeOk)
        return Coordenada::Ponto;
    if (partes)
        *partes = QStringList{primeira.toString(), segunda.toString()};
    return Coordenada::Falha;
}

bool ImportacaoKml::valido(QXmlStreamReader &leitor, bool pastas, const std::atomic_bool *cancelado)
{
    bool kml = false;
    bool pasta = false;
    bool nome = false;
    bool coordenadas = false;
    while (!leitor.atEnd()) {
        if (cancelado && chamadaDesfeita(*cancelado))
            return false;
        leitor.readNext();
        if (!leitor.isStartElement())
            continue;
        kml = kml || leitor.name() == KML;
        pasta = pasta || leitor.name() == PASTA;
        nome = nome || leitor.name() == NOME;
        coordenadas = coordenadas || leitor.name() == COORDENADAS;
    }
    return kml && coordenadas && (!pastas || (pasta && nome));
}

bool ImportacaoKml::ler(const QString &arquivo, Modo modo, Resultado &resultado,
                        const std::atomic_bool &cancelado)
{
    observadorLeitura().avisar();
    resultado = Resultado();
    resultado.modo = modo;
    QByteArray conteudo;
    if (!lerArquivo(arquivo, conteudo, resultado))
        return !chamadaDesfeita(cancelado);
    QXmlStreamReader validade(conteudo);
    const bool bom = valido(validade, modo == VariasRotas, &cancelado);
    if (chamadaDesfeita(cancelado))
        return false;
    if (!bom) {
        resultado.avisos.append({Falha::Invalido, QString(), QString()});
        return true;
    }
    QXmlStreamReader leitor(conteudo);
    const bool lido = modo == UmaRota ? lerUma(leitor, resultado, cancelado)
                                      : lerVarias(leitor, resultado, cancelado);
    return lido && !chamadaDesfeita(cancelado);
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
