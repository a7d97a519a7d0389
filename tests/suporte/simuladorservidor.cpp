#include "suporte/simuladorservidor.h"
#include "suporte/caminhos.h"
#include "suporte/espera.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTest>

simuladorServidor::simuladorServidor(QObject *parent)
    : QObject(parent)
{
    connect(&m_processo, &QProcess::readyReadStandardOutput, this, &simuladorServidor::lerSaida);
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

simuladorServidor::~simuladorServidor()
{
    // ~QProcess kills and waits for a peer that outlived the waits below, and may then
    // signal output into lerSaida() after the members it fills are gone.
    disconnect(&m_processo, nullptr, this, nullptr);
    if (m_processo.state() != QProcess::NotRunning) {
        m_processo.closeWriteChannel();
        if (!m_processo.waitForFinished(2000)) {
            m_processo.kill();
            m_processo.waitForFinished(2000);
        }
    }
}

bool simuladorServidor::iniciar(const QStringList &argumentos)
{
    const QString script = QStringLiteral(VELTO_DIR_FONTES "/tests/peers/servidor_simulado.py");
    QStringList todos{script, QStringLiteral("0")};
    if (!argumentos.isEmpty())
        todos << argumentos << QStringLiteral("--controle");
    m_processo.start(QStringLiteral(VELTO_PYTHON), todos);
    if (!m_processo.waitForStarted(ESPERA_MS))
        return false;
    // Ready when it announces its port, which it does once its fleet is made: a second on a
    // quiet machine, more than a minute for the largest fleet on a loaded one. A peer that
    // ends first (a fleet too big for its lists, a wrong option) fails at once; the bound
    // only keeps a hung peer from taking the test's whole time.
    const bool pronto = QTest::qWaitFor(
        [this] { return m_porta != 0 || m_processo.state() == QProcess::NotRunning; }, ESPERA_MS);
    return pronto && m_porta != 0;
}

QList<QJsonObject> simuladorServidor::pacotes()
{
    // Emits readyReadStandardOutput, and lerSaida() takes it, when the pipe has more.
    if (m_processo.state() == QProcess::Running)
        m_processo.waitForReadyRead(0);
    lerSaida();
    return m_pacotes;
}

void simuladorServidor::lerSaida()
{
    m_pendente += m_processo.readAllStandardOutput();
    int fim;
    while ((fim = m_pendente.indexOf('\n')) >= 0) {
        const QByteArray linha = m_pendente.left(fim).trimmed();
        m_pendente.remove(0, fim + 1);
        if (linha.isEmpty())
            continue;
        if (m_porta == 0) {
            m_porta = static_cast<quint16>(linha.toUInt());
            continue;
        }
        const QJsonObject objeto = QJsonDocument::fromJson(linha).object();
        const QString evento = objeto.value(QStringLiteral("evento")).toString();
        if (evento == QLatin1String("ok"))
            m_confirmados.append(objeto.value(QStringLiteral("id")).toInt());
        else if (evento == QLatin1String("pacote"))
            m_pacotes.append(objeto);
        else if (evento == QLatin1String("desconhecido"))
            m_desconhecidos.append(objeto);
        else if (evento == QLatin1String("conexao"))
            registrarConexao(objeto);
        else if (evento == QLatin1String("desconexao"))
            m_desconexoes.append(objeto.value(QStringLiteral("conexao")).toInt());
        else if (evento == QLatin1String("erro"))
            qWarning("servidor simulado: %s", linha.constData());
        else
            m_relatos.append(objeto);
    }
}

bool simuladorServidor::comando(QJsonObject comando)
{
    const int id = m_proximoId++;
    comando.insert(QStringLiteral("id"), id);
    m_processo.write(QJsonDocument(comando).toJson(QJsonDocument::Compact) + '\n');
    return QTest::qWaitFor([this, id] { return m_confirmados.contains(id); }, ESPERA_MS);
}

bool simuladorServidor::regra(int codigo, const QJsonObject &resposta, int vezes)
{
    return comando({{QStringLiteral("cmd"), QStringLiteral("regra")},
                    {QStringLiteral("codigo"), codigo},
                    {QStringLiteral("resposta"), resposta},
                    {QStringLiteral("vezes"), vezes}});
}

bool simuladorServidor::enviar(const QByteArray &bytes, int conexao)
{
    QJsonObject c{{QStringLiteral("cmd"), QStringLiteral("enviar")},
                  {QStringLiteral("hex"), QString::fromLatin1(bytes.toHex())}};
    if (conexao > 0)
        c.insert(QStringLiteral("conexao"), conexao);
    return comando(c);
}

bool simuladorServidor::falha(const QString &tipo, int conexao)
{
    QJsonObject c{{QStringLiteral("cmd"), QStringLiteral("falha")}, {QStringLiteral("tipo"), tipo}};
    if (conexao > 0)
        c.insert(QStringLiteral("conexao"), conexao);
    return comando(c);
}

bool simuladorServidor::pacote(const QString &tipo, int codigo, int ticket,
                               const QJsonArray &parametros, int conexao)
{
    QJsonObject c{{QStringLiteral("cmd"), QStringLiteral("pacote")},
                  {QStringLiteral("tipo"), tipo},
                  {QStringLiteral("codigo"), codigo},
                  {QStringLiteral("ticket"), ticket},
                  {QStringLiteral("parametros"), parametros}};
    if (conexao > 0)
        c.insert(QStringLiteral("conexao"), conexao);
    return comando(c);
}

bool simuladorServidor::esperarPacotes(int n, int ms)
{
    return QTest::qWaitFor([this, n] { return m_pacotes.size() >= n; }, ms);
}

QJsonObject simuladorServidor::esperarPacote(int codigo, int desde, int ms)
{
    QJsonObject achado;
    (void)QTest::qWaitFor(
        [&] {
            for (int i = desde; i < m_pacotes.size() && achado.isEmpty(); ++i)
                if (m_pacotes.at(i).value(QStringLiteral("codigo")).toInt() == codigo)
                    achado = m_pacotes.at(i);
            return !achado.isEmpty();
        },
        ms);
    return achado;
}

bool simuladorServidor::esperarConexao(int n, int ms)
{
    return QTest::qWaitFor([this, n] { return m_conexoes.contains(n); }, ms);
}

void simuladorServidor::registrarConexao(const QJsonObject &relato)
{
    const int conexao = relato.value(QStringLiteral("conexao")).toInt();
    m_conexoes.append(conexao);
    m_conexaoDaPorta.insert(quint16(relato.value(QStringLiteral("porta")).toInt()), conexao);
}

int simuladorServidor::conexoesAteAqui()
{
    QTcpSocket sonda;
    // Straight to the peer, whatever proxy the test set for the application.
    sonda.setProxy(QNetworkProxy::NoProxy);
    sonda.connectToHost(QHostAddress::LocalHost, m_porta);
    if (!sonda.waitForConnected(ESPERA_MS))
        return 0;
    const quint16 porta = sonda.localPort();
    // An earlier connection may have had this port; the peer's report of the probe is read only
    // by the wait below.
    m_conexaoDaPorta.remove(porta);
    if (!QTest::qWaitFor([this, porta] { return m_conexaoDaPorta.contains(porta); }, ESPERA_MS))
        return 0;
    return m_conexaoDaPorta.value(porta);
}

bool simuladorServidor::esperarConexoesEncerradas()
{
    // The probe closes as it returns, and ends at the peer after all the others were accepted.
    const int ultima = conexoesAteAqui();
    return ultima > 0
           && QTest::qWaitFor(
               [this, ultima] {
                   for (int n = 1; n <= ultima; ++n) {
                       if (!desconectada(n))
                           return false;
                   }
                   return true;
               },
               ESPERA_MS);
}

bool simuladorServidor::esperarDesconexao(int n, int ms)
{
    return QTest::qWaitFor([this, n] { return m_desconexoes.contains(n); }, ms);
}

QList<QJsonObject> simuladorServidor::relatos(const QString &evento) const
{
    QList<QJsonObject> achados;
    for (const QJsonObject &relato : m_relatos)
        if (relato.value(QStringLiteral("evento")).toString() == evento)
            achados.append(relato);
    return achados;
}

bool simuladorServidor::esperarRelato(const QString &evento, int n, int ms)
{
    return QTest::qWaitFor([this, &evento, n] { return relatos(evento).size() >= n; }, ms);
}

QByteArray simuladorServidor::bytesDe(const QJsonObject &pacote)
{
    return QByteArray::fromHex(pacote.value(QStringLiteral("hex")).toString().toLatin1());
}

QJsonArray simuladorServidor::listaDeListas(std::initializer_list<QJsonArray> itens)
{
    QJsonArray lista;
    for (const QJsonArray &item : itens)
        lista.append(item);
    return lista;
}
