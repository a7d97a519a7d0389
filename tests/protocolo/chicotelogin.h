/*
 * Lets a test run a login over two connections and look at what came of it. iniciarLogin sends the
 * credentials on the main connection; from there the dispatcher's signals lead on, one starting
 * the second connection's login, others recording progress, refusals and the end in public fields.
 * The store helpers query the database that the session model opened.
 */
#pragma once

#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTimeZone>
#include <QVariant>

#include <memory>

// What the main window makes around a login, without the window: a session model with a
// fresh store, the dispatcher, the main and the events connection, and the main window's
// connections of a login (start, the events connection's login when the chain ends, the
// not-concluded notifications, the outcome).
class chicoteLogin
{
public:
    struct Progresso
    {
        int passo;
        int total;
        QString texto;
    };

    explicit chicoteLogin(quint16 porta)
        : m_porta(porta)
    {
        conf.setVersaoMaior(4);
        conf.setVersaoMenor(32);
        conf.setVersaoRevisao(0);
        conf.setVersaoCompilacao(1);
        conf.setVersaoQt(QStringLiteral("5.15.2"));
        conf.setTimeZone(QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
        conf.setNumOcorrencias(10);
        conf.setHorasOcorrencias(6);
        // The store's connection name is found by difference: with A listed before iniciarBd and
        // A, B after it, B is kept. If no name is new, m_conexaoLoja stays empty.
        const QStringList antes = QSqlDatabase::connectionNames();
        conf.iniciarBd();
        for (const QString &nome : QSqlDatabase::connectionNames())
            if (!antes.contains(nome))
                m_conexaoLoja = nome;
        cmd = std::make_unique<comandos>(nullptr, &conf);
        principal = std::make_unique<tcpClient>(nullptr, &conf, cmd.get(), tcpClient::Principal);
        eventos = std::make_unique<tcpClient>(nullptr, &conf, cmd.get(), tcpClient::Eventos);
        // Comes last, since it connects signals of objects that must already exist.
        ligar();
    }

    ~chicoteLogin()
    {
        // The connections go before the dispatcher they hold.
        eventos.reset();
        principal.reset();
        cmd.reset();
    }

    // frmMain::iniciarLogin: connects the main connection and sends the login.
    bool iniciarLogin(const QString &login, const QString &senha)
    {
        // Clears the last attempt's outcome before anything is sent, so what these hold afterwards
        // belongs to this login.
        finalizado = cancelado = false;
        recusas.clear();
        conf.setPid(0);
        conf.setLogin(login);
        conf.setSenha(senha);
        conf.setUsuario(QStringLiteral("Operador"));
        principal->setServPorta(QStringLiteral("127.0.0.1"), m_porta);
        // On false no login was sent, so there is no outcome to wait for. True means only that the
        // login was handed to the connection; its result shows in finalizado or cancelado.
        if (!principal->conectar())
            return false;
        principal->login(conf.getUsuario(), conf.getLoginSessao(), conf.getSenha(),
                         conf.getTimeZone());
        return true;
    }

    // A value of the store, read through its own connection.
    QVariant valor(const QString &sql) const
    {
        // The false keeps Qt from opening a closed connection; the query then fails and the caller
        // gets an invalid QVariant.
        QSqlQuery query(QSqlDatabase::database(m_conexaoLoja, false));
        if (query.exec(sql) && query.next())
            return query.value(0);
        return QVariant();
    }

    QString conexaoLoja() const { return m_conexaoLoja; }

    bool executar(const QString &sql) const
    {
        QSqlQuery query(QSqlDatabase::database(m_conexaoLoja, false));
        return query.exec(sql);
    }

    int contar(const QString &tabela) const
    {
        // An invalid QVariant turns into 0, so a failed query, such as one on a missing table,
        // counts the same as an empty table.
        return valor(QStringLiteral("select count(*) from ") + tabela).toInt();
    }

    // Declared before the objects that are given its address, so it is destroyed after them.
    cliConf conf;
    std::unique_ptr<comandos> cmd;
    std::unique_ptr<tcpClient> principal;
    std::unique_ptr<tcpClient> eventos;

    bool finalizado = false;
    bool cancelado = false;
    bool segundaConexaoFalhou = false;
    QStringList recusas;
    QList<Progresso> progresso;

private:
    void ligar()
    {
        // The lambdas capture this with no context object; they stay connected until cmd is
        // destroyed, which the destructor does while the fields they write still exist.
        QObject::connect(cmd.get(), &comandos::iniciarSegundaConexao, [this] {
            // frmMain::iniciarSegundaConexao: the same server and credentials.
            eventos->setServPorta(QStringLiteral("127.0.0.1"), m_porta);
            if (!eventos->conectar()) {
                // Kept apart from cancelado, which becomes true only through loginFinalizado.
                segundaConexaoFalhou = true;
                return;
            }
            eventos->login(conf.getUsuario(), conf.getLoginSessao(), conf.getSenha(),
                           conf.getTimeZone());
        });
        QObject::connect(cmd.get(), &comandos::getNotificacaoKorvanNaoConcluidas, principal.get(),
                         &tcpClient::getNotificacaoKorvanNaoConcluidas);
        // The conditional picks the field itself, not its value: erro true sets cancelado, false
        // sets finalizado.
        QObject::connect(cmd.get(), &comandos::loginFinalizado,
                         [this](bool erro) { (erro ? cancelado : finalizado) = true; });
        QObject::connect(cmd.get(), &comandos::loginRecusado,
                         [this](const QString &texto) { recusas << texto; });
        QObject::connect(cmd.get(), &comandos::loginProgresso,
                         [this](int passo, int total, const QString &texto) {
                             progresso.append({passo, total, texto});
                         });
    }

    quint16 m_porta;
    QString m_conexaoLoja;
};
