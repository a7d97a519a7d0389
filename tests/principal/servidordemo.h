#pragma once

#include "suporte/simuladorservidor.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

class cliConf;
class QTemporaryDir;
class RespondedorDialogos;

// The simulated server with a demo fleet, on a free loopback port, for the main window's
// tests: it reports every packet a client sends and takes control commands.
class servidorDemo : public simuladorServidor
{
    Q_OBJECT

public:
    using simuladorServidor::simuladorServidor;

    bool iniciar(int veiculos = 5, const QStringList &opcoes = {});
    // The demo as scripts/executar.sh starts it: a fleet of its own, the client's settings in
    // the folder 'pasta' (made the current one), in Portuguese and the machine's time zone,
    // pointed at this server.
    bool prepararDemo(const QTemporaryDir &pasta, int frota, cliConf &conf);
    // Points a session at this server, with the client version start-up gives it.
    void apontar(cliConf &conf) const { apontar(conf, porta()); }
    // The same for a server on another loopback port.
    static void apontar(cliConf &conf, quint16 porta);
    // The main window reads where to connect from the settings store when it is built: keeps
    // there what a test gave the session model.
    static void guardar(const cliConf &conf);
    // What scripts/executar.sh does to the demo's own settings: the server on 'porta', the
    // login already typed, over settings that hold no user and login of their own.
    static bool prepararPerfil(quint16 porta);
    // Answers the server's greeting and notice that a login opens, their titles and buttons in
    // the language chosen.
    static void responderSaudacao(RespondedorDialogos &respondedor);
    // The same, then the question that the login's user settings ask when they hold another
    // language or time zone than the one chosen: whether to restart in them, declined.
    static void responderSaudacaoSemReiniciar(RespondedorDialogos &respondedor);

    using simuladorServidor::pacotes;
    // The packets of one type and code, in order of arrival.
    QList<QJsonObject> pacotes(const QString &tipo, int codigo);
    // The codes of the 'C' packets of one connection, in order.
    QList<int> codigos(int conexao);
    // The session the last accepted login opened.
    QJsonObject sessao() const;

    // The value of parameter 'id' of a packet, as bytes.
    static QByteArray parametro(const QJsonObject &pacote, int id);
};
