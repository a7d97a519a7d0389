#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Debian's tinyproxy on loopback, asking every client for Basic credentials.
class ProxyAutenticado
{
public:
    static constexpr const char *USUARIO = "operador";
    static constexpr const char *SENHA = "segredo";

    ProxyAutenticado() = default;
    ~ProxyAutenticado();
    ProxyAutenticado(const ProxyAutenticado &) = delete;
    ProxyAutenticado &operator=(const ProxyAutenticado &) = delete;

    // Empty on success, else why the proxy did not start. Without tinyproxy installed it says
    // so in naoInstalado().
    QString iniciar();
    bool naoInstalado() const { return m_naoInstalado; }
    quint16 porta() const { return m_porta; }

private:
    QProcess m_processo;
    QTemporaryDir m_pasta;
    quint16 m_porta = 0;
    bool m_naoInstalado = false;
};
