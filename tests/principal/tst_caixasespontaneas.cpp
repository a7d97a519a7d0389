#include "comum/notificador.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/semlogin.h"
#include "protocolo/comandos.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "widgets/notificadorcaixas.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QTcpServer>
#include <QTest>
#include <QWindow>

#include <memory>

namespace tst_caixasespontaneas {

namespace {

// The boxes the program opens by itself, each as its own path opens it.
enum class Origem {
    PopupServidor,
    ComandoRecusado,
    AvisoDoNucleo,
    ConexaoPerdida,
    ConexaoTemporaria,
    Aparencia,
    IdiomaDoServidor,
};

quint16 portaFechada()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    return servidor.serverPort();
}

} // namespace

} // namespace tst_caixasespontaneas

Q_DECLARE_METATYPE(tst_caixasespontaneas::Origem)

namespace tst_caixasespontaneas {

// A box the program opens by itself stands over the window the operator works in (a report
// window over the maximized main window), transient for that window, and no other window is
// activated, before it or once it closes: a box transient for the main window made the window
// manager raise the main window over the operator's windows with it.
class TesteCaixasEspontaneas : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        {
            SemLogin semLogin;
            m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        }
        QVERIFY(m_janela->construida());
        m_janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
        // A window of its own with the main window as its parent, as a report window is.
        m_relatorio = new QMainWindow(m_janela.get());
        m_relatorio->setWindowFlags(m_relatorio->windowFlags() | Qt::Window);
        m_relatorio->setWindowTitle(QStringLiteral("Relatório"));
        m_relatorio->resize(300, 200);
        m_relatorio->show();
        // QWindow::isActive() holds for a window whose parent has the focus: the application's
        // active window is what is waited for.
        m_relatorio->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_relatorio.data());
    }

    void cleanup()
    {
        m_janela.reset();
        m_conf.reset();
    }

    void sobreAJanelaDoOperador_data()
    {
        QTest::addColumn<Origem>("origem");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("botao");
        const QString ok = QStringLiteral("OK");
        QTest::newRow("pop-up do servidor")
            << Origem::PopupServidor << QStringLiteral("Aviso da central") << ok;
        QTest::newRow("comando recusado")
            << Origem::ComandoRecusado << QStringLiteral("Comando recusado") << ok;
        QTest::newRow("aviso do núcleo")
            << Origem::AvisoDoNucleo << QStringLiteral("Aviso do núcleo") << ok;
        QTest::newRow("conexão perdida")
            << Origem::ConexaoPerdida << QStringLiteral("Falha na conexão") << ok;
        QTest::newRow("conexão temporária")
            << Origem::ConexaoTemporaria << QStringLiteral("Erro de conexão") << ok;
        QTest::newRow("aparência") << Origem::Aparencia << QString() << ok;
        QTest::newRow("idioma do servidor")
            << Origem::IdiomaDoServidor << QString() << QStringLiteral("Não");
    }

    void sobreAJanelaDoOperador()
    {
        QFETCH(Origem, origem);
        QFETCH(QString, titulo);
        QFETCH(QString, botao);
        if (origem == Origem::IdiomaDoServidor)
            titulo = m_janela->windowTitle();

        // Whether the main window was activated is told as each window comes: a spy would keep
        // the pointers of the boxes' windows, gone once the boxes close, and reading them back
        // afterwards touches freed memory.
        QWindow *const principal = m_janela->windowHandle();
        bool principalAtivada = false;
        QObject ouvinte;
        connect(qApp, &QGuiApplication::focusWindowChanged, &ouvinte,
                [&principalAtivada, principal](QWindow *janela) {
                    principalAtivada = principalAtivada || janela == principal;
                });
        QPointer<QWindow> transitoria;
        QPointer<QWidget> pai;
        bool vista = false;
        RespondedorDialogos respondedor;
        respondedor.responder(titulo, botao, [&] {
            QWidget *caixa = QApplication::activeModalWidget();
            QVERIFY(caixa && caixa->windowHandle());
            vista = true;
            transitoria = caixa->windowHandle()->transientParent();
            pai = caixa->parentWidget();
        });

        disparar(origem);
        QTRY_COMPARE(respondedor.pendentes(), 0);
        QVERIFY(vista);
        QCOMPARE(transitoria.data(), m_relatorio->windowHandle());
        QVERIFY(!pai);
        // Nothing but the box took the focus on its way (which window has it back once the box
        // closes is the window manager's doing, which the offscreen tests lack).
        QVERIFY2(!principalAtivada, "the main window was activated");
    }

private:
    void disparar(Origem origem)
    {
        comandos *despachante = ObjetosJanela(m_janela.get(), m_conf.get()).obj<comandos>();
        switch (origem) {
        case Origem::PopupServidor:
            emit despachante->novoEvento(
                8, {QStringLiteral("Aviso da central"), QStringLiteral("Chuva forte")});
            // The queue's tick, without its second's wait.
            m_janela->mostrarPopup();
            break;
        case Origem::ComandoRecusado:
            emit despachante->comandoRecusado(17, 4, QStringLiteral("sem permissão"));
            break;
        case Origem::AvisoDoNucleo: {
            NotificadorCaixas caixas;
            const Notificador::Instalacao instalacao(caixas);
            Notificador::aviso(QStringLiteral("Aviso do núcleo"), QStringLiteral("texto"));
            break;
        }
        case Origem::ConexaoPerdida:
            m_janela->loginErro(QAbstractSocket::RemoteHostClosedError);
            break;
        case Origem::ConexaoTemporaria: {
            m_conf->setServidor(QStringLiteral("127.0.0.1"));
            m_conf->setPorta(portaFechada());
            m_janela->report(m_relatorio);
            break;
        }
        case Origem::Aparencia:
            emit despachante->notificarLookAndFeel();
            break;
        case Origem::IdiomaDoServidor:
            // The login's user settings name another language; "no" puts the default back.
            UserConfigs::instancia().setIdioma(
                stIdioma(3, QStringLiteral("en_GB"), QStringLiteral("English")));
            m_janela->slotExibirEscolhaReiniciarVeltoIdioma('m');
            break;
        }
    }

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmMain> m_janela;
    QPointer<QMainWindow> m_relatorio;
};

VELTO_REGISTRAR_TESTE(TesteCaixasEspontaneas)

} // namespace tst_caixasespontaneas

#include "tst_caixasespontaneas.moc"
