#include "mapa/miniservidor.h"

#include "comum/arquivoprivado.h"
#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "plataforma/donoconexao.h"
#include "plataforma/escutalocal.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

constexpr uint8_t SATELITE_TERRESTRE = 0;
constexpr uint8_t SATELITE_TEXTO_LIVRE = 2;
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
{
    VELTO_LOG(SDebug::Testes, " %s\n", "Criando objeto miniServer()");
    // The listener accepts until its queue of pending connections is full, for as long as
    // connections keep coming: one that reconnects without pause would otherwise keep the
    // event loop inside that accept, and the owner's accepted connection would never be read.
    // With a short queue taken in a later turn, every socket gets its turn in between.
    m_servidor->setMaxPendingConnections(ACEITAS_POR_VEZ);
    escutar();
    connect(m_servidor, &QTcpServer::newConnection, this, &miniServidor::agendarConexoes);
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
    } else if (conexao->write(resposta(documentoAtual())) == -1) {
        // After the handler, as the feed's other notice.
        QTimer::singleShot(0, this, [] {
            Notificador::critico(tr("Erro"), tr("Não foi possí\u00AD"
                                                "vel escrever resposta exata para o Google Earth"));
        });
    }
    // Closing flushes what is still buffered before the connection goes.
    conexao->disconnectFromHost();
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

QString miniServidor::documentoAtual()
{
    // A build that took long waits longer for the next, so that a client polling in a loop
    // leaves the GUI thread free at least two thirds of the time.
    const qint64 intervalo = qMax<qint64>(INTERVALO_MINIMO_MS, 2 * m_duracaoMontagemMs);
    if (m_idadeDocumento.isValid() && m_idadeDocumento.elapsed() < intervalo)
        return m_documento;
    QElapsedTimer montagem;
    montagem.start();
    m_documento = montarKml();
    m_duracaoMontagemMs = montagem.elapsed();
    m_idadeDocumento.start();
    return m_documento;
}

QByteArray miniServidor::resposta(const QString &documento)
{
    const QByteArray corpo = documento.toUtf8();
    const QString data = QLocale(QLocale::English, QLocale::UnitedKingdom)
                             .toString(QDateTime::currentDateTimeUtc(),
                                       QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"));
    QByteArray cabecalho = "HTTP/1.1 200 OK\r\n";
    cabecalho += "Date: " + data.toLatin1() + " GMT\r\n";
    cabecalho += "Server: velto/2.2.4\r\n";
    cabecalho += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n";
    cabecalho += "Connection: Keep-Alive\r\n";
    cabecalho += "Content-type: text/kml\r\n\r\n";
    return cabecalho + corpo;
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

QString miniServidor::descricao(const dadosVeiculo &veiculo, const dadosCliente &cliente,
                                const dadosVeiculo_posicao &posicao, int alertas) const
{
    // Texts from the store go into HTML: escaped, so none can open a tag or end the section.
    const auto h = [](const QString &texto) { return texto.toHtmlEscaped(); };
    const uint8_t satelite = posicao.getSatelite();
    const bool textoLivre = satelite == SATELITE_TEXTO_LIVRE;
    const QString traco = tr("- -");
    const auto simNao = [](bool valor) { return valor ? tr("Sim") : tr("Não"); };
    const QString tracoFixo = QStringLiteral("- -");

    // One line of the balloon: its label in the operator's language, then the value.
    const auto linha = [](const QString &rotulo, const QString &valor) {
        return QStringLiteral("<br/>") + rotulo + QStringLiteral(": ") + valor;
    };

    QString d;
    d += QStringLiteral("<body><b>") + tr("Equipamento") + QStringLiteral(": ")
         + h(veiculo.getPlaca()) + QStringLiteral("</b><br/>");
    d += linha(tr("Cliente"), h(cliente.getNome()));
    d += linha(tr("Descrição"), h(veiculo.getDescricao()));
    d += linha(tr("Modelo"), h(veiculo.getModeloMarca()));
    d += linha(tr("Cor"), h(veiculo.getCor()));
    d += linha(tr("Data Posição"), h(posicao.getData()));
    d += linha(tr("Velocidade"),
               textoLivre ? traco
                          : QString::number(posicao.getVelocidade()) + QStringLiteral(" Km/h"));
    d += linha(tr("Ignição"), textoLivre ? traco : simNao(posicao.getIgnicao()));
    d += linha(tr("Bloqueio"), textoLivre ? traco : simNao(posicao.getBloqueio()));
    QString bateria;
    if (posicao.getBateria2() != QLatin1String("n/d"))
        bateria = textoLivre ? traco : QString::number(posicao.getBateria()) + QStringLiteral(" V");
    d += linha(tr("Bateria"), bateria);
    d += linha(tr("Latitude"), formatarLatitude(posicao.getLatitude()));
    d += linha(tr("Longitude"), formatarLongitude(posicao.getLongitude()));
    d += linha(tr("Estado"), h(posicao.getEstado()));
    d += linha(tr("Municí\u00ADpio"), h(posicao.getMunicipio()));
    d += linha(tr("Rua"), h(posicao.getRua()));
    d += linha(tr("Bairro"), h(posicao.getBairro()));
    d += linha(tr("Número"), QString::number(posicao.getNumero()));
    d += linha(tr("Satélite"), satelite == SATELITE_TERRESTRE
                                   ? tr("Não")
                                   : (textoLivre ? tr("Sim - TEXTOLIVRE") : tr("Sim")));
    d += linha(tr("Memória"), textoLivre ? traco : simNao(posicao.getMemoria()));
    d += linha(tr("Operação"), textoLivre ? traco : simNao(veiculo.getOperacao()));
    d += linha(tr("Rota"), h(veiculo.getRota()));
    d += linha(tr("Nota1"), h(veiculo.getNota1()));
    d += linha(tr("Ponto Referência"), h(posicao.getPoreNome()));
    const QString gps = posicao.getGps2();
    d += linha(tr("GPS"),
               gps == QLatin1String("n/d") ? QString() : simNao(gps != QLatin1String("0")));
    d += linha(tr("Alertas"), QString::number(alertas));
    d += linha(tr("Odômetro"),
               textoLivre ? tracoFixo : h(posicao.getHodometro()) + QStringLiteral(" Km"));
    const uint32_t minutos = posicao.getHorimetro();
    const uint32_t m = minutos % 60;
    d += linha(tr("Horí\u00ADmetro"), textoLivre ? tracoFixo
                                                 : QString::number((minutos - m) / 60)
                                                       + QStringLiteral(" h ") + QString::number(m)
                                                       + QStringLiteral(" m"));
    d += linha(tr("RPM"), h(posicao.getRpm()));
    d += linha(tr("Temperatura1"), textoLivre ? tracoFixo : h(posicao.getTemperatura1()));
    d += linha(tr("Temperatura2"), textoLivre ? tracoFixo : h(posicao.getTemperatura2()));
    d += linha(tr("Temperatura3"), textoLivre ? tracoFixo : h(posicao.getTemperatura3()));
    const int32_t codigo = posicao.getPontoReferenciaCod();
    const int32_t chave = codigo < 0 ? -codigo : codigo;
    if (codigo == 0) {
        d += linha(tr("Ponto Referência próximo"), QString());
    } else if (m_conf->temNomePontoReferencia(chave)) {
        d += linha(tr("Ponto Referência próximo"),
                   tr("%1 km ao %2 de %3")
                       .arg(QString::number(posicao.getPontoReferenciaDist() / 1000.0, 'f', 2),
                            grausParaDirecao(posicao.getPontoReferenciaGraus()),
                            h(m_conf->getNomePontoReferencia(chave))));
    }
    d += linha(tr("Nota2"), h(veiculo.getNota2()));
    d += linha(tr("Descrição1"), h(veiculo.getDescr1()));
    d += linha(tr("Descrição2"), h(veiculo.getDescr2()));
    d += linha(tr("Frota"), h(veiculo.getFrota()));
    d += linha(tr("Grupo"), h(veiculo.getGrupo()));
    return d;
}

QString miniServidor::montarKml()
{
    VELTO_LOG(SDebug::Testes, "FUNCTION montaKml()\n");
    const QString pasta = pastaArquivos();
    const bool iconeGravado = gravarIcone(pasta);
    QString kml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<kml xmlns=\"http://earth.google.com/kml/2.2\">\n"
                                 "<Document>\n<Style id=\"estilo1\">\n<IconStyle>\n<Icon>\n");
    kml += QStringLiteral("<href>") + pasta + QLatin1Char('/') + QLatin1String(NOME_ICONE)
           + QStringLiteral("</href>\n");
    kml += QStringLiteral("</Icon>\n</IconStyle>\n</Style>\n");
    const QList<dadosVeiculo> veiculos = m_conf->getVeiculos(0);
    for (const dadosVeiculo &veiculo : veiculos) {
        const dadosVeiculo_posicao posicao = m_conf->getVeiculo_posicao(veiculo.getVeioid());
        const dadosCliente cliente = m_conf->getCliente(veiculo.getClioid());
        const int alertas = m_conf->getOcorrencias(veiculo.getVeioid()).size();
        kml += QStringLiteral("<Placemark>\n<description> ")
               + secaoCdata(descricao(veiculo, cliente, posicao, alertas) + QStringLiteral("<br/>"))
               + QStringLiteral(" </description>\n");
        kml += QStringLiteral("<name></name>\n<visibility>1</visibility>\n"
                              "<styleUrl>#estilo1</styleUrl>\n<Point>\n");
        kml += QStringLiteral("<altitudeMode>clampToGround</altitudeMode><coordinates>")
               + numeroCoordenada(posicao.getLongitude()) + QLatin1Char(',')
               + numeroCoordenada(posicao.getLatitude()) + QStringLiteral("</coordinates>\n");
        kml += QStringLiteral("</Point>\n</Placemark>\n");
    }
    kml += QStringLiteral("</Document>\n</kml>\n");
    if (!pasta.isEmpty()) {
        const QString arquivo = pasta + QLatin1Char('/') + QLatin1String(NOME_ARQUIVO);
        const bool gravado = arquivoPrivado::gravar(arquivo, kml.toUtf8());
        if (!iconeGravado)
            avisarFalhaGravacao(pasta + QLatin1Char('/') + QLatin1String(NOME_ICONE));
        else if (!gravado)
            avisarFalhaGravacao(arquivo);
        else
            m_falhaAvisada = false;
    }
    return kml;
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
