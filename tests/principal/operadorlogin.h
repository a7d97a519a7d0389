#pragma once

#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <functional>

// Types into the login dialog whenever the main window opens it, as an operator would:
// each queued entry fills the three fields (a null text leaves its field as the dialog shows
// it) and the configuration-mode box and presses "&Ok", or presses "&Cancelar".
class operadorLogin : public QObject
{
    Q_OBJECT

public:
    struct Entrada
    {
        QString usuario;
        QString login;
        QString senha;
        bool modoConfiguracao = false;
        bool cancelar = false;
    };

    explicit operadorLogin(QObject *parent = nullptr);

    void entrar(const Entrada &entrada);
    void entrar(const QString &login, const QString &senha, bool modoConfiguracao = false)
    {
        entrar({QStringLiteral("operador"), login, senha, modoConfiguracao, false});
    }
    // Only the password, where the settings already gave the user and the login.
    void entrarSenha(const QString &senha) { entrar({QString(), QString(), senha, false, false}); }
    void cancelar() { entrar({{}, {}, {}, false, true}); }
    int pendentes() const { return m_fila.size(); }
    // Run when the dialog next shows, before anything is typed (a picture of it).
    void antesDaProxima(std::function<void()> acao) { m_antes = std::move(acao); }

private:
    void verificar();

    QQueue<Entrada> m_fila;
    std::function<void()> m_antes;
    QTimer m_timer;
};
