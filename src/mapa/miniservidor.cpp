#include "mapa/miniservidor.h"

#include "comum/arquivoprivado.h"
#include "comum/cargaemturnos.h"
#include "comum/notificador.h"
#include "comum/satelite.h"
#include "comum/sdebug.h"
#include "comum/stveiculokml.h"
#include "dados/dadoscliente.h"
#include "plataforma/donoconexao.h"
#include "plataforma/escutalocal.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <utility>

// The labels of the balloon in the operator's language, each with its line's opening, read
// once a build on the GUI thread: the worker translates nothing.
struct RotulosKml
{
    QString equipamento;
    QString cliente, descricao, modelo, cor, dataPosicao, velocidade, ignicao, bloqueio, bateria;
    QString latitude, longitude, estado, municipio, rua, bairro, numero, satelite, memoria;
    QString operacao, rota, nota1, pontoReferencia, gps, alertas, odometro, horimetro, rpm;
    QString temperatura1, temperatura2, temperatura3, pontoProximo, nota2, descricao1;
    QString descricao2, frota, grupo;
    QString sim, nao, simTextoLivre, traco, distancia;
};

// What a build reads on the GUI thread, as plain values the worker then writes from.
struct LeituraKml
{
    RotulosKml rotulos;
    QString pasta;
    // A piece a statement, kept as it came: one growing list moved every vehicle read so far
    // at each growth.
    QVector<QVector<stVeiculoKml>> lotes;
    // Past the last vehicle read, in the order of the ids.
    qint64 depoisDe = std::numeric_limits<qint64>::min();
    // Read once per client, reference point and bearing, not once per vehicle.
    QHash<uint32_t, QString> clientes;
    QHash<int32_t, QString> pontos;
    QHash<uint16_t, QString> direcoes;
    QHash<qint64, int> ocorrencias;
};

// What the worker hands back: the document and whether its files were written.
struct DocumentoKml
{
    QByteArray corpo;
    QString pasta;
    bool iconeGravado = true;
    bool gravado = true;
};

namespace {

constexpr int CASAS_COORDENADA = 7;
constexpr int PALAVRAS_SEGREDO = 4; // 128 bits

QByteArray novoSegredo()
{
    quint32 palavras[PALAVRAS_SEGREDO];
    QRandomGenerator::system()->fillRange(palavras);
    return QByteArray(reinterpret_cast<const char *>(palavras), sizeof palavras).toHex();
}

// Compares in a time that does not tell how much of a guess was right.
bool iguaisEmTempoConstante(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diferenca = 0;
    for (int i = 0; i < a.size(); ++i)
        diferenca |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diferenca == 0;
}

} // namespace

miniServidor::miniServidor(QWidget *parent, cliConf *conf)
    : QObject(parent)
    , m_conf(conf)
    , m_servidor(new QTcpServer(this))
    , m_segredo(novoSegredo())
    , m_donoDaConexao(&DonoConexao::uid)
    , m_leitura(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Testes, " %s\n", "Criando objeto miniServer()");
    // The listener accepts until its queue of pending connections is full, for as long as
    // connections keep coming: one that reconnects without pause would otherwise keep the
    // event loop inside that accept, and the owner's accepted connection would never be read.
    // With a short queue taken in a later turn, every socket gets its turn in between.
    m_servidor->setMaxPendingConnections(ACEITAS_POR_VEZ);
    escutar();
    connect(m_servidor, &QTcpServer::newConnection, this, &miniServidor::agendarConexoes);
    connect(m_leitura, &CargaEmTurnos::concluida, this, &miniServidor::leituraConcluida);
    // One build at a time.
    m_trabalhador.setMaxThreadCount(1);
}

miniServidor::~miniServidor()
{
    *m_cancelado = true;
    m_leitura->cancelar();
    // What it had posted back goes with this object.
    m_trabalhador.waitForDone();
}

void miniServidor::agendarConexoes()
{
    if (m_conexoesAgendadas)
        return;
    m_conexoesAgendadas = true;
    QMetaObject::invokeMethod(this, &miniServidor::tratarConexao, Qt::QueuedConnection);
}

bool miniServidor::escutar()
{
    const uint16_t desejada = m_conf->getModoMiniServidor() == MODO_PORTA_CONFIGURADA
                                  ? m_conf->getPortaMiniServidor()
                                  : 0;
    if (m_servidor->isListening() && (desejada == 0 || desejada == m_servidor->serverPort()))
        return true;
    m_servidor->close();
    m_porta = 0;
    if (!EscutaLocal::escutar(m_servidor, desejada)) {
        Notificador::informacao(tr("MINI SERVER"),
                                tr("Servidor Interno não pode ser inicializado. Informe outra "
                                   "porta."));
        return false;
    }
    VELTO_LOG(SDebug::Testes, "MiniServidor está escutando!!!!\n");
    m_porta = m_servidor->serverPort();
    return true;
}

QString miniServidor::endereco() const
{
    return QStringLiteral("http://127.0.0.1:%1/%2/")
        .arg(m_porta)
        .arg(QString::fromLatin1(m_segredo));
}

QString miniServidor::pastaArquivos()
{
    return arquivoPrivado::pasta(QStringLiteral("googleearth"));
}

void miniServidor::tratarConexao()
{
    VELTO_LOG(SDebug::Testes, " ** Nova conexao como MiniSercidor foi feita, tratará a conexão\n");
    m_conexoesAgendadas = false;
    if (!m_servidor->hasPendingConnections()) {
        Notificador::informacao(tr("Erro"), tr("Cliente não conectado"));
        return;
    }
    while (QTcpSocket *conexao = m_servidor->nextPendingConnection())
        aceitar(conexao);
}

void miniServidor::aceitar(QTcpSocket *conexao)
{
    VELTO_LOG(SDebug::Testes, " ** Cliente se conectou ao servidor\n");
    // However fast another account reconnects, its connections never take a place, so none
    // can push out one of the owner's before its request is read.
    if (!doProprioUsuario(*conexao)) {
        VELTO_LOG(SDebug::Rede, " conexão do feed de outra conta: encerrada\n");
        conexao->abort();
        conexao->deleteLater();
        return;
    }
    if (m_conexoes.size() >= CONEXOES_MAXIMAS && !abrirVaga()) {
        conexao->abort();
        conexao->deleteLater();
        return;
    }
    m_conexoes.append(conexao);
    m_semPedido.append(conexao);
    connect(conexao, &QObject::destroyed, this, [this, conexao] {
        m_conexoes.removeOne(conexao);
        m_semPedido.removeOne(conexao);
    });
    connect(conexao, &QTcpSocket::disconnected, conexao, &QObject::deleteLater);
    auto *espera = new QTimer(conexao);
    espera->setSingleShot(true);
    connect(espera, &QTimer::timeout, conexao, [conexao] {
        VELTO_LOG(SDebug::Rede, " conexão do feed sem pedido no prazo: encerrada\n");
        conexao->abort();
        conexao->deleteLater();
    });
    espera->start(m_esperaPedidoMs);
    // Only the request line counts; it is answered as soon as it is complete.
    auto lido = std::make_shared<QByteArray>();
    const auto ler = [this, conexao, lido, espera] {
        *lido += conexao->read(TAMANHO_MAXIMO_PEDIDO + 1 - lido->size());
        const int fim = lido->indexOf('\n');
        if (fim < 0 && lido->size() <= TAMANHO_MAXIMO_PEDIDO)
            return;
        m_semPedido.removeOne(conexao);
        espera->start(ESPERA_RESPOSTA_MS);
        // The rest is read and dropped: closing with unread bytes would reset the connection
        // under the answer.
        disconnect(conexao, &QTcpSocket::readyRead, this, nullptr);
        connect(conexao, &QTcpSocket::readyRead, conexao, &QTcpSocket::readAll);
        conexao->readAll();
        responder(conexao, fim < 0 ? QByteArray() : lido->left(fim));
    };
    connect(conexao, &QTcpSocket::readyRead, this, ler);
    if (conexao->bytesAvailable() > 0)
        ler();
}

bool miniServidor::doProprioUsuario(const QTcpSocket &conexao) const
{
    // The other end's socket is bound at the peer's address and connected to this one.
    const qint64 dono = m_donoDaConexao(conexao.peerAddress(), conexao.peerPort(),
                                        conexao.localAddress(), conexao.localPort());
    return dono >= 0 && dono == DonoConexao::uidAtual();
}

bool miniServidor::abrirVaga()
{
    // The oldest one has had the longest to send its request; the newest may be Google Earth's.
    if (m_semPedido.isEmpty())
        return false;
    QTcpSocket *maisAntiga = m_semPedido.takeFirst();
    m_conexoes.removeOne(maisAntiga);
    VELTO_LOG(SDebug::Rede, " feed cheio: a conexão sem pedido mais antiga dá lugar à nova\n");
    maisAntiga->abort();
    maisAntiga->deleteLater();
    return true;
}

void miniServidor::responder(QTcpSocket *conexao, const QByteArray &linhaPedido)
{
    if (!pedidoAutorizado(linhaPedido)) {
        VELTO_LOG(SDebug::Erros, " pedido sem o segredo do feed recusado\n");
        conexao->write(recusa());
        conexao->disconnectFromHost();
        return;
    }
    // While a build runs, the last whole document is the answer; a stale copy starts one.
    if (!m_documento.isNull() && (m_emMontagem || !documentoVencido())) {
        enviar(conexao, m_documento);
        return;
    }
    m_aguardando.append(conexao);
    if (!m_emMontagem)
        iniciarMontagem();
}

void miniServidor::enviar(QTcpSocket *conexao, const QByteArray &documento)
{
    // The socket copies what it is given into its buffer: tens of megabytes at once held the
    // loop hundreds of milliseconds, most of it the kernel handing out fresh pages. The body
    // goes a piece at a time, as the connection takes it.
    auto enviados = std::make_shared<int>(0);
    const auto continuar = [this, conexao, documento, enviados] {
        while (*enviados < documento.size() && conexao->bytesToWrite() < PEDACO_ENVIO) {
            const int pedaco = qMin(PEDACO_ENVIO, documento.size() - *enviados);
            if (conexao->write(documento.constData() + *enviados, pedaco) != pedaco) {
                avisarFalhaEnvio();
                break;
            }
            *enviados += pedaco;
        }
        if (*enviados < documento.size() && conexao->state() == QAbstractSocket::ConnectedState
            && conexao->isWritable())
            return;
        disconnect(conexao, &QTcpSocket::bytesWritten, conexao, nullptr);
        // Closing flushes what is still buffered before the connection goes.
        conexao->disconnectFromHost();
    };
    if (conexao->write(cabecalhoResposta(documento.size())) == -1) {
        avisarFalhaEnvio();
        conexao->disconnectFromHost();
        return;
    }
    connect(conexao, &QTcpSocket::bytesWritten, conexao, continuar);
    continuar();
}

void miniServidor::avisarFalhaEnvio()
{
    // After the handler, as the feed's other notice.
    QTimer::singleShot(0, this, [] {
        Notificador::critico(tr("Erro"), tr("Não foi possí\u00AD"
                                            "vel escrever resposta exata para o Google Earth"));
    });
}

bool miniServidor::pedidoAutorizado(const QByteArray &linhaPedido) const
{
    const QList<QByteArray> partes = linhaPedido.trimmed().split(' ');
    if (partes.size() != 3 || partes.at(0) != "GET")
        return false;
    QByteArray caminho = partes.at(1);
    const int consulta = caminho.indexOf('?');
    if (consulta >= 0)
        caminho.truncate(consulta);
    return iguaisEmTempoConstante(caminho, '/' + m_segredo + '/');
}

bool miniServidor::documentoVencido() const
{
    // A build that took long waits longer for the next, so that a client polling in a loop
    // leaves the machine free at least two thirds of the time.
    const qint64 intervalo = qMax<qint64>(m_intervaloMinimoMs, 2 * m_duracaoMontagemMs);
    return !m_idadeDocumento.isValid() || m_idadeDocumento.elapsed() >= intervalo;
}

QByteArray miniServidor::cabecalhoResposta(qint64 tamanho)
{
    const QString data = QLocale(QLocale::English, QLocale::UnitedKingdom)
                             .toString(QDateTime::currentDateTimeUtc(),
                                       QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"));
    QByteArray cabecalho = "HTTP/1.1 200 OK\r\n";
    cabecalho += "Date: " + data.toLatin1() + " GMT\r\n";
    cabecalho += "Server: velto/2.2.4\r\n";
    cabecalho += "Content-Length: " + QByteArray::number(tamanho) + "\r\n";
    cabecalho += "Connection: Keep-Alive\r\n";
    cabecalho += "Content-type: text/kml\r\n\r\n";
    return cabecalho;
}

QByteArray miniServidor::recusa()
{
    return QByteArrayLiteral("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n"
                             "Connection: close\r\n\r\n");
}

QString miniServidor::secaoCdata(const QString &texto)
{
    QString dentro = texto;
    dentro.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[") + dentro + QStringLiteral("]]>");
}

QString miniServidor::numeroCoordenada(double valor)
{
    QString texto = QString::number(valor, 'f', CASAS_COORDENADA);
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    return texto == QLatin1String("-0") ? QStringLiteral("0") : texto;
}

bool miniServidor::gravarIcone(const QString &pasta)
{
    if (pasta.isEmpty())
        return true;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(QStringLiteral(":/main/imagens/") + QLatin1String(NOME_ICONE)).save(&buffer, "PNG");
    return arquivoPrivado::gravar(pasta + QLatin1Char('/') + QLatin1String(NOME_ICONE), png);
}

namespace {

// The balloon of one vehicle. Texts from the store go into HTML: escaped, so none can open a
// tag or end the section.
QString descricao(const LeituraKml &leitura, const stVeiculoKml &v)
{
    const RotulosKml &r = leitura.rotulos;
    const auto h = [](const QString &texto) { return texto.toHtmlEscaped(); };
    const bool textoLivre = v.satelite == Satelite::TextoLivre;
    const auto simNao = [&r](bool valor) { return valor ? r.sim : r.nao; };
    const QString tracoFixo = QStringLiteral("- -");

    QString d;
    d += r.equipamento + h(v.placa) + QStringLiteral("</b><br/>");
    d += r.cliente + h(leitura.clientes.value(v.clioid));
    d += r.descricao + h(v.descricao);
    d += r.modelo + h(v.modeloMarca);
    d += r.cor + h(v.cor);
    d += r.dataPosicao + h(v.data);
    d += r.velocidade
         + (textoLivre ? r.traco : QString::number(v.velocidade) + QStringLiteral(" Km/h"));
    d += r.ignicao + (textoLivre ? r.traco : simNao(v.ignicao));
    d += r.bloqueio + (textoLivre ? r.traco : simNao(v.bloqueio));
    d += r.bateria;
    if (v.bateria2 != QLatin1String("n/d"))
        d += textoLivre ? r.traco : QString::number(v.bateria) + QStringLiteral(" V");
    d += r.latitude + formatarLatitude(v.latitude);
    d += r.longitude + formatarLongitude(v.longitude);
    d += r.estado + h(v.estado);
    d += r.municipio + h(v.municipio);
    d += r.rua + h(v.rua);
    d += r.bairro + h(v.bairro);
    d += r.numero + QString::number(v.numero);
    d += r.satelite
         + (v.satelite == Satelite::Terrestre ? r.nao : (textoLivre ? r.simTextoLivre : r.sim));
    d += r.memoria + (textoLivre ? r.traco : simNao(v.memoria));
    d += r.operacao + (textoLivre ? r.traco : simNao(v.operacao));
    d += r.rota + h(v.rota);
    d += r.nota1 + h(v.nota1);
    d += r.pontoReferencia + h(v.porenome);
    d += r.gps;
    if (v.gps2 != QLatin1String("n/d"))
        d += simNao(v.gps2 != QLatin1String("0"));
    d += r.alertas + QString::number(leitura.ocorrencias.value(qint64(v.veioid)));
    d += r.odometro + (textoLivre ? tracoFixo : h(v.hodometro) + QStringLiteral(" Km"));
    const uint32_t minutos = v.horimetro;
    const uint32_t m = minutos % 60;
    d += r.horimetro
         + (textoLivre ? tracoFixo
                       : QString::number((minutos - m) / 60) + QStringLiteral(" h ")
                             + QString::number(m) + QStringLiteral(" m"));
    d += r.rpm + h(v.rpm);
    d += r.temperatura1 + (textoLivre ? tracoFixo : h(v.temperatura1));
    d += r.temperatura2 + (textoLivre ? tracoFixo : h(v.temperatura2));
    d += r.temperatura3 + (textoLivre ? tracoFixo : h(v.temperatura3));
    const int32_t codigo = v.pontoReferenciaCod;
    const auto ponto = leitura.pontos.constFind(cliConf::chavePontoReferencia(codigo));
    if (codigo == 0) {
        d += r.pontoProximo;
    } else if (ponto != leitura.pontos.cend()) {
        d += r.pontoProximo
             + r.distancia.arg(QString::number(v.pontoReferenciaDist / 1000.0, 'f', 2),
                               leitura.direcoes.value(v.pontoReferenciaGraus), h(ponto.value()));
    }
    d += r.nota2 + h(v.nota2);
    d += r.descricao1 + h(v.descr1);
    d += r.descricao2 + h(v.descr2);
    d += r.frota + h(v.frota);
    d += r.grupo + h(v.grupo);
    return d;
}

QString placemark(const LeituraKml &leitura, const stVeiculoKml &v)
{
    return QStringLiteral("<Placemark>\n<description> ")
           + miniServidor::secaoCdata(descricao(leitura, v) + QStringLiteral("<br/>"))
           + QStringLiteral(" </description>\n"
                            "<name></name>\n<visibility>1</visibility>\n"
                            "<styleUrl>#estilo1</styleUrl>\n<Point>\n"
                            "<altitudeMode>clampToGround</altitudeMode><coordinates>")
           + miniServidor::numeroCoordenada(v.longitude) + QLatin1Char(',')
           + miniServidor::numeroCoordenada(v.latitude)
           + QStringLiteral("</coordinates>\n</Point>\n</Placemark>\n");
}

// The vehicles in the order the store lists them by plate: SQLite compares the plates' UTF-8
// bytes, puts NULL first and leaves tied plates in the order of their ids.
QVector<const stVeiculoKml *> ordemPorPlaca(const QVector<QVector<stVeiculoKml>> &lotes)
{
    struct Chave
    {
        const stVeiculoKml *veiculo;
        QByteArray placa;
    };
    std::vector<Chave> chaves;
    for (const QVector<stVeiculoKml> &lote : lotes)
        for (const stVeiculoKml &v : lote)
            chaves.push_back({&v, v.placa.toUtf8()});
    std::sort(chaves.begin(), chaves.end(), [](const Chave &a, const Chave &b) {
        if (a.veiculo->placaNula != b.veiculo->placaNula)
            return a.veiculo->placaNula;
        const int comparacao = qstrcmp(a.placa, b.placa);
        return comparacao != 0 ? comparacao < 0 : a.veiculo->veioid < b.veiculo->veioid;
    });
    QVector<const stVeiculoKml *> ordem;
    ordem.reserve(int(chaves.size()));
    for (const Chave &chave : chaves)
        ordem.append(chave.veiculo);
    return ordem;
}

// The worker's part: the text and the files, from plain values only. Called off, it stops
// at the next placemark and hands back nothing.
DocumentoKml escreverDocumento(const LeituraKml &leitura, const std::atomic_bool &cancelado)
{
    DocumentoKml documento;
    documento.pasta = leitura.pasta;
    documento.iconeGravado = miniServidor::gravarIcone(leitura.pasta);
    QString cabecalho = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<kml xmlns=\"http://earth.google.com/kml/2.2\">\n"
                                       "<Document>\n<Style id=\"estilo1\">\n<IconStyle>\n"
                                       "<Icon>\n");
    cabecalho += QStringLiteral("<href>") + leitura.pasta + QLatin1Char('/')
                 + QLatin1String(miniServidor::NOME_ICONE) + QStringLiteral("</href>\n");
    cabecalho += QStringLiteral("</Icon>\n</IconStyle>\n</Style>\n");
    QByteArray corpo = cabecalho.toUtf8();
    // Each placemark is encoded alone: a whole document in UTF-16 first took twice the memory.
    for (const stVeiculoKml *veiculo : ordemPorPlaca(leitura.lotes)) {
        if (cancelado)
            return {};
        corpo += placemark(leitura, *veiculo).toUtf8();
    }
    corpo += "</Document>\n</kml>\n";
    if (!leitura.pasta.isEmpty())
        documento.gravado = arquivoPrivado::gravar(
            leitura.pasta + QLatin1Char('/') + QLatin1String(miniServidor::NOME_ARQUIVO), corpo);
    documento.corpo = std::move(corpo);
    return documento;
}

} // namespace

std::shared_ptr<LeituraKml> miniServidor::novaLeitura() const
{
    VELTO_LOG(SDebug::Testes, "FUNCTION montaKml()\n");
    auto leitura = std::make_shared<LeituraKml>();
    leitura->pasta = pastaArquivos();
    RotulosKml &r = leitura->rotulos;
    // One line of the balloon: its label in the operator's language, then the value.
    const auto linha = [](const QString &rotulo) {
        return QStringLiteral("<br/>") + rotulo + QStringLiteral(": ");
    };
    r.equipamento = QStringLiteral("<body><b>") + tr("Equipamento") + QStringLiteral(": ");
    r.cliente = linha(tr("Cliente"));
    r.descricao = linha(tr("Descrição"));
    r.modelo = linha(tr("Modelo"));
    r.cor = linha(tr("Cor"));
    r.dataPosicao = linha(tr("Data Posição"));
    r.velocidade = linha(tr("Velocidade"));
    r.ignicao = linha(tr("Ignição"));
    r.bloqueio = linha(tr("Bloqueio"));
    r.bateria = linha(tr("Bateria"));
    r.latitude = linha(tr("Latitude"));
    r.longitude = linha(tr("Longitude"));
    r.estado = linha(tr("Estado"));
    r.municipio = linha(tr("Municí\u00ADpio"));
    r.rua = linha(tr("Rua"));
    r.bairro = linha(tr("Bairro"));
    r.numero = linha(tr("Número"));
    r.satelite = linha(tr("Satélite"));
    r.memoria = linha(tr("Memória"));
    r.operacao = linha(tr("Operação"));
    r.rota = linha(tr("Rota"));
    r.nota1 = linha(tr("Nota1"));
    r.pontoReferencia = linha(tr("Ponto Referência"));
    r.gps = linha(tr("GPS"));
    r.alertas = linha(tr("Alertas"));
    r.odometro = linha(tr("Odômetro"));
    r.horimetro = linha(tr("Horí\u00ADmetro"));
    r.rpm = linha(tr("RPM"));
    r.temperatura1 = linha(tr("Temperatura1"));
    r.temperatura2 = linha(tr("Temperatura2"));
    r.temperatura3 = linha(tr("Temperatura3"));
    r.pontoProximo = linha(tr("Ponto Referência próximo"));
    r.nota2 = linha(tr("Nota2"));
    r.descricao1 = linha(tr("Descrição1"));
    r.descricao2 = linha(tr("Descrição2"));
    r.frota = linha(tr("Frota"));
    r.grupo = linha(tr("Grupo"));
    r.sim = tr("Sim");
    r.nao = tr("Não");
    r.simTextoLivre = tr("Sim - TEXTOLIVRE");
    r.traco = tr("- -");
    r.distancia = tr("%1 km ao %2 de %3");
    return leitura;
}

bool miniServidor::lerVeiculos(LeituraKml &leitura)
{
    QVector<stVeiculoKml> lote;
    if (!m_conf->getVeiculosKml(leitura.depoisDe, VEICULOS_POR_LEITURA, lote)) {
        // Some vehicles missing would pass for a whole fleet: a failed read lists none, as a
        // failed read of the fleet always did.
        leitura.lotes.clear();
        return true;
    }
    for (const stVeiculoKml &v : qAsConst(lote)) {
        if (!leitura.clientes.contains(v.clioid))
            leitura.clientes.insert(v.clioid, m_conf->getCliente(v.clioid).getNome());
        const int32_t chave = cliConf::chavePontoReferencia(v.pontoReferenciaCod);
        if (chave == 0)
            continue;
        if (!leitura.pontos.contains(chave) && m_conf->temNomePontoReferencia(chave))
            leitura.pontos.insert(chave, m_conf->getNomePontoReferencia(chave));
        if (!leitura.direcoes.contains(v.pontoReferenciaGraus))
            leitura.direcoes.insert(v.pontoReferenciaGraus,
                                    grausParaDirecao(v.pontoReferenciaGraus));
    }
    if (!lote.isEmpty())
        leitura.depoisDe = lote.constLast().veioid;
    const bool fim = lote.size() < VEICULOS_POR_LEITURA;
    leitura.lotes.append(std::move(lote));
    return fim;
}

void miniServidor::lerOcorrencias(LeituraKml &leitura)
{
    leitura.ocorrencias = m_conf->getContagemOcorrencias();
}

QString miniServidor::montarKml()
{
    const std::shared_ptr<LeituraKml> leitura = novaLeitura();
    while (!lerVeiculos(*leitura)) {
    }
    lerOcorrencias(*leitura);
    const DocumentoKml documento = escreverDocumento(*leitura, std::atomic_bool(false));
    avisarGravacao(documento);
    return QString::fromUtf8(documento.corpo);
}

void miniServidor::iniciarMontagem()
{
    m_emMontagem = true;
    m_relogioMontagem.start();
    m_montagem = novaLeitura();
    const std::shared_ptr<LeituraKml> leitura = m_montagem;
    m_leitura->iniciar({[this, leitura] { return lerVeiculos(*leitura); },
                        CargaEmTurnos::deUmaVez([this, leitura] { lerOcorrencias(*leitura); })});
}

void miniServidor::leituraConcluida()
{
    // The worker holds the read alone, and lets its tens of thousands of texts go there.
    std::shared_ptr<const LeituraKml> leitura = std::move(m_montagem);
    m_trabalhador.start([this, leitura = std::move(leitura), cancelado = m_cancelado] {
        DocumentoKml documento = escreverDocumento(*leitura, *cancelado);
        if (*cancelado)
            return;
        QMetaObject::invokeMethod(
            this, [this, documento = std::move(documento)] { documentoPronto(documento); },
            Qt::QueuedConnection);
    });
}

void miniServidor::documentoPronto(const DocumentoKml &documento)
{
    m_emMontagem = false;
    m_duracaoMontagemMs = m_relogioMontagem.elapsed();
    m_documento = documento.corpo;
    m_idadeDocumento.start();
    avisarGravacao(documento);
    const QList<QPointer<QTcpSocket>> aguardando = std::exchange(m_aguardando, {});
    for (const QPointer<QTcpSocket> &conexao : aguardando)
        if (conexao)
            enviar(conexao, m_documento);
}

void miniServidor::avisarGravacao(const DocumentoKml &documento)
{
    if (documento.pasta.isEmpty())
        return;
    if (!documento.iconeGravado)
        avisarFalhaGravacao(documento.pasta + QLatin1Char('/') + QLatin1String(NOME_ICONE));
    else if (!documento.gravado)
        avisarFalhaGravacao(documento.pasta + QLatin1Char('/') + QLatin1String(NOME_ARQUIVO));
    else
        m_falhaAvisada = false;
}

void miniServidor::avisarFalhaGravacao(const QString &arquivo)
{
    const QString motivo = arquivoPrivado::motivoFalha(arquivo);
    VELTO_LOG(SDebug::Erros, " arquivo do feed não gravado: %s (%s)\n", qUtf8Printable(arquivo),
              qUtf8Printable(motivo));
    // The document is rebuilt every second while Google Earth polls: one notice until a
    // write succeeds again.
    if (m_falhaAvisada)
        return;
    m_falhaAvisada = true;
    const QString texto = tr("O arquivo %1 não pôde ser gravado: %2. O Google Earth continua "
                             "recebendo as posições pelo servidor interno.")
                              .arg(QDir::toNativeSeparators(arquivo), motivo);
    // Shown once the answer has gone: a box's own event loop inside the handler would let
    // the connection be deleted under it.
    QTimer::singleShot(0, this, [texto] { Notificador::aviso(tr("Google Earth"), texto); });
}

#include "moc_miniservidor.cpp"
