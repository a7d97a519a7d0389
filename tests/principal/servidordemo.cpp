/*
 * Starts the simulated server with a demo fleet, writes the client settings that lead to it, and
 * reads answers out of the packets and sessions it reports. The port is known once the server
 * runs, so preparing a demo starts it first and writes the settings afterwards. Those settings
 * live in a store shared with the client and with a Python script run as a separate process.
 */
#include "principal/servidordemo.h"

#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/caminhos.h"
#include "suporte/respondedordialogos.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>

// Two answers go in under one title, one for the greeting and one for the notice. The texts are
// translated at the time of the call, so the language has to be chosen before it.
void servidorDemo::responderSaudacao(RespondedorDialogos &respondedor)
{
    const QString aviso = QCoreApplication::translate("frmMain", "Aviso");
    const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");
    respondedor.responder(aviso, ok);
    respondedor.responder(aviso, ok);
}

void servidorDemo::responderSaudacaoSemReiniciar(RespondedorDialogos &respondedor)
{
    responderSaudacao(respondedor);
    // The version in this title agrees with the 4, 32 and 0 that apontar() sets.
    respondedor.responder(QCoreApplication::translate("frmMain", "Ruta Plena")
                              + QStringLiteral(" - 4.32.0"),
                          QCoreApplication::translate("frmMain", "&Não"));
}

bool servidorDemo::iniciar(int veiculos, const QStringList &opcoes)
{
    return simuladorServidor::iniciar(
        QStringList{QStringLiteral("--frota"), QString::number(veiculos)} + opcoes);
}

bool servidorDemo::prepararDemo(const QTemporaryDir &pasta, int frota, cliConf &conf)
{
    if (!pasta.isValid())
        return false;
    QDir::setCurrent(pasta.path());
    if (!iniciar(frota))
        return false;
    UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
    UserConfigs::instancia().setTimeZone(QString());
    // Must come before prepararPerfil(): apontar() also stores the session's login and user, and
    // prepararPerfil() removes that group before the script runs.
    apontar(conf);
    return prepararPerfil(porta());
}

QJsonObject servidorDemo::sessao() const
{
    const QList<QJsonObject> sessoes = relatos(QStringLiteral("sessao"));
    return sessoes.isEmpty() ? QJsonObject() : sessoes.last();
}

// Type and code must both match. A packet without a code reads as 0, so asking for code 0 finds
// those too.
QList<QJsonObject> servidorDemo::pacotes(const QString &tipo, int codigo)
{
    QList<QJsonObject> achados;
    for (const QJsonObject &pacote : pacotes()) {
        if (pacote.value(QStringLiteral("tipo")).toString() == tipo
            && pacote.value(QStringLiteral("codigo")).toInt() == codigo)
            achados.append(pacote);
    }
    return achados;
}

QList<int> servidorDemo::codigos(int conexao)
{
    QList<int> lista;
    for (const QJsonObject &pacote : pacotes()) {
        if (pacote.value(QStringLiteral("conexao")).toInt() == conexao
            && pacote.value(QStringLiteral("tipo")).toString() == QLatin1String("C"))
            lista.append(pacote.value(QStringLiteral("codigo")).toInt());
    }
    return lista;
}

// Decodes the first parameter with that id, so a hex text of "0a1f" gives the two bytes 0x0A and
// 0x1F. An absent parameter and one with an empty value both give an empty array.
QByteArray servidorDemo::parametro(const QJsonObject &pacote, int id)
{
    const QJsonArray parametros = pacote.value(QStringLiteral("parametros")).toArray();
    for (const QJsonValue &valor : parametros) {
        const QJsonObject parametro = valor.toObject();
        if (parametro.value(QStringLiteral("id")).toInt() == id)
            return QByteArray::fromHex(
                parametro.value(QStringLiteral("hex")).toString().toLatin1());
    }
    return QByteArray();
}

void servidorDemo::apontar(cliConf &conf, quint16 porta)
{
    conf.setServidor(QStringLiteral("127.0.0.1"));
    conf.setPorta(porta);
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
    // The demo server offers the co-branded look at every login; the operator of these
    // sessions has already dismissed its one-time notice.
    loja.setValue(QStringLiteral("notificaLf"), false);
    loja.endGroup();
    loja.beginGroup(QStringLiteral("janLogin"));
    loja.setValue(QStringLiteral("login"), conf.getLoginSessao());
    loja.setValue(QStringLiteral("usuario"), conf.getUsuario());
    loja.endGroup();
}

// True only if the script ends within the time limit, without crashing and with exit code 0.
bool servidorDemo::prepararPerfil(quint16 porta)
{
    QString arquivo;
    {
        // The inner block destroys this object before the script starts, which writes the removal
        // to disk; otherwise the other process could read the old login.
        QSettings loja(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
        loja.remove(QStringLiteral("janLogin"));
        arquivo = loja.fileName();
    }
    QProcess perfil;
    perfil.setProcessChannelMode(QProcess::ForwardedChannels);
    perfil.start(QStringLiteral(VELTO_PYTHON),
                 {QStringLiteral(VELTO_DIR_FONTES "/scripts/perfil_demo.py"), arquivo,
                  QString::number(porta)});
    // The interpreter's start alone took over 10 s on a loaded machine: the bound only keeps
    // a hung script from taking the test's whole time.
    return perfil.waitForFinished(ESPERA_MS) && perfil.exitStatus() == QProcess::NormalExit
           && perfil.exitCode() == 0;
}
