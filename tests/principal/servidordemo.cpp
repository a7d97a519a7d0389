#include "servidordemo.h"

#include "cliconf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTest>
#include <QTimeZone>

servidorDemo::servidorDemo(QObject *parent) : QObject(parent)
{
    connect(&m_processo, &QProcess::readyReadStandardOutput, this, &servidorDemo::lerSaida);
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

servidorDemo::~servidorDemo()
{
    if (m_processo.state() == QProcess::NotRunning)
        return;
    // Without its control channel the server ends by itself.
    m_processo.closeWriteChannel();
    if (!m_processo.waitForFinished(2000)) {
        m_processo.kill();
        m_processo.waitForFinished(2000);
    }
}

bool servidorDemo::iniciar(int veiculos, const QStringList &opcoes)
{
    const QString script = QStringLiteral(VELTO_DIR_FONTES "/tests/peers/servidor_simulado.py");
    m_processo.start(QStringLiteral("python3"),
                     QStringList{script, QStringLiteral("0"), QStringLiteral("--frota"),
                                 QString::number(veiculos), QStringLiteral("--controle")}
                         + opcoes);
    if (!m_processo.waitForStarted(5000))
        return false;
    return QTest::qWaitFor([this] { return m_porta != 0; }, 10000);
}

void servidorDemo::lerSaida()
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
        else if (evento == QLatin1String("sessao"))
            m_sessao = objeto;
        else if (evento == QLatin1String("erro"))
            qWarning("servidor simulado: %s", linha.constData());
    }
}

bool servidorDemo::comando(QJsonObject comando)
{
    const int id = m_proximoId++;
    comando.insert(QStringLiteral("id"), id);
    m_processo.write(QJsonDocument(comando).toJson(QJsonDocument::Compact) + '\n');
    return QTest::qWaitFor([this, id] { return m_confirmados.contains(id); }, 5000);
}

QList<QJsonObject> servidorDemo::pacotes(const QString &tipo, int codigo) const
{
    QList<QJsonObject> achados;
    for (const QJsonObject &pacote : m_pacotes) {
        if (pacote.value(QStringLiteral("tipo")).toString() == tipo
            && pacote.value(QStringLiteral("codigo")).toInt() == codigo)
            achados.append(pacote);
    }
    return achados;
}

QList<int> servidorDemo::codigos(int conexao) const
{
    QList<int> lista;
    for (const QJsonObject &pacote : m_pacotes) {
        if (pacote.value(QStringLiteral("conexao")).toInt() == conexao
            && pacote.value(QStringLiteral("tipo")).toString() == QLatin1String("C"))
            lista.append(pacote.value(QStringLiteral("codigo")).toInt());
    }
    return lista;
}

QByteArray servidorDemo::parametro(const QJsonObject &pacote, int id)
{
    const QJsonArray parametros = pacote.value(QStringLiteral("parametros")).toArray();
    for (const QJsonValue &valor : parametros) {
        const QJsonObject parametro = valor.toObject();
        if (parametro.value(QStringLiteral("id")).toInt() == id)
            return QByteArray::fromHex(parametro.value(QStringLiteral("hex")).toString().toLatin1());
    }
    return QByteArray();
}

void servidorDemo::apontar(cliConf &conf) const
{
    conf.setServidor(QStringLiteral("127.0.0.1"));
    conf.setPorta(m_porta);
    conf.setVersaoMaior(4);
    conf.setVersaoMenor(32);
    conf.setVersaoRevisao(0);
    conf.setVersaoCompilacao(1);
    conf.setTimeZone(QTimeZone::systemTimeZone());
    guardar(conf);
}

void servidorDemo::guardar(const cliConf &conf)
{
    QSettings loja(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
    loja.beginGroup(QStringLiteral("janConfig"));
    loja.setValue(QStringLiteral("servidor"), conf.getServidor());
    loja.setValue(QStringLiteral("porta"), int(conf.getPorta()));
    loja.setValue(QStringLiteral("enviarLogConexao"), conf.getEnviarLogConexao());
    loja.setValue(QStringLiteral("vlrPortaPadraoGoogle"), int(conf.getPortaMiniServidor()));
    loja.endGroup();
    loja.beginGroup(QStringLiteral("janLogin"));
    loja.setValue(QStringLiteral("login"), conf.getLoginSessao());
    loja.setValue(QStringLiteral("usuario"), conf.getUsuario());
    loja.endGroup();
}
