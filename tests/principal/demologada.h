#pragma once

#include "principal/frmmain.h"
#include "principal/operadorlogin.h"
#include "principal/servidordemo.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/respondedordialogos.h"
#include "suporte/simuladorservidor.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Starts the demo server of a class whose sessions show every equipment line's registers, in
// the folder 'pasta', made the current one; the user settings in the system's language.
inline bool iniciarDemoDeTodasAsLinhas(const QTemporaryDir &pasta, servidorDemo &servidor)
{
    if (!pasta.isValid() || !QDir::setCurrent(pasta.path()))
        return false;
    UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
    return servidor.iniciar(24);
}

// A main window logging in as "demo" to the demo server given, in the language the test chose:
// its settings pointed at the server, the greeting answered and the restart question that the
// login's user settings ask declined.
class DemoLogada
{
public:
    DemoLogada(const servidorDemo &servidor, operadorLogin &operador)
    {
        servidor.apontar(m_conf);
        servidorDemo::guardar(m_conf);
        operador.entrar(QStringLiteral("demo"), QStringLiteral("demo"));
        servidorDemo::responderSaudacaoSemReiniciar(m_respondedor);
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
    }
    Q_DISABLE_COPY(DemoLogada)

    // Whether the login ends logged in.
    bool logada() const
    {
        return QTest::qWaitFor([this] { return m_janela->estadoLogin() == frmMain::Logado; },
                               ESPERA_MS);
    }

    frmMain &janela() { return *m_janela; }
    cliConf &conf() { return m_conf; }

private:
    cliConf m_conf;
    RespondedorDialogos m_respondedor;
    std::unique_ptr<frmMain> m_janela;
};
