#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "principal/frmmain.h"
#include "principal/semlogin.h"
#include "sessao/userconfigs.h"

#include <QApplication>
#include <QAuthenticator>
#include <QFile>
#include <QDialog>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QSettings>
#include <QTcpServer>
#include <QTest>

#include <functional>

namespace {

QSettings loja()
{
    return QSettings(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
}

// One stored value: how to give it to the session model and how to find it there again.
struct Chave
{
    const char *nome;
    std::function<void(cliConf &)> definir;
    std::function<bool(const cliConf &)> confere;
};

const QList<Chave> &chaves()
{
    static const QList<Chave> lista = {
        {"janConfig/servidor", [](cliConf &c) { c.setServidor("srv.exemplo"); },
         [](const cliConf &c) { return c.getServidor() == "srv.exemplo"; }},
        {"janConfig/porta", [](cliConf &c) { c.setPorta(uint16_t(9001)); },
         [](const cliConf &c) { return c.getPorta() == 9001; }},
        {"janConfig/vlrPortaPadraoGoogle", [](cliConf &c) { c.setPortaPadraoGoogle(8088); },
         [](const cliConf &c) { return c.getPortaMiniServidor() == 8088; }},
        {"janConfig/estiloString", [](cliConf &c) { c.setEstilo("Fusion"); },
         [](const cliConf &c) { return c.getEstilo() == "Fusion"; }},
        {"janConfig/corOcorrencia", [](cliConf &c) { c.setCorOcorrencia(0x123456); },
         [](const cliConf &c) { return c.getCorOcorrencia() == 0x123456; }},
        {"janConfig/corSemSinal", [](cliConf &c) { c.setCorSemSinal(0xABCDEF); },
         [](const cliConf &c) { return c.getCorSemSinal() == 0xABCDEF; }},
        {"janConfig/tempoAnaliseSemSinal", [](cliConf &c) { c.setTempoAnaliseSemSinal(45); },
         [](const cliConf &c) { return c.getTempoAnaliseSemSinal() == 45; }},
        {"janConfig/somAlerta", [](cliConf &c) { c.setSomAlerta("/s/a.wav"); c.setSomAlertaHabilitado(true); },
         [](const cliConf &c) { return c.getSomAlerta() == "/s/a.wav" && c.getSomAlertaHabilitado(); }},
        {"janConfig/somPanico", [](cliConf &c) { c.setSomPanico("/s/p.wav"); c.setSomPanicoHabilitado(true); },
         [](const cliConf &c) { return c.getSomPanico() == "/s/p.wav" && c.getSomPanicoHabilitado(); }},
        {"janConfig/somTextoLivre", [](cliConf &c) { c.setSomTextoLivre("/s/t.wav"); c.setSomTextoLivreHabilitado(true); },
         [](const cliConf &c) { return c.getSomTextoLivre() == "/s/t.wav" && c.getSomTextoLivreHabilitado(); }},
        {"janConfig/somMacro", [](cliConf &c) { c.setSomMacro("/s/m.wav"); c.setSomMacroHabilitado(true); },
         [](const cliConf &c) { return c.getSomMacro() == "/s/m.wav" && c.getSomMacroHabilitado(); }},
        {"janConfig/enviarLogConexao", [](cliConf &c) { c.setEnviarLogConexao(true); },
         [](const cliConf &c) { return c.getEnviarLogConexao(); }},
        {"janConfig/mapaMapServerEnd", [](cliConf &c) { c.setMapaMapServerEnd("10.0.0.9"); },
         [](const cliConf &c) { return c.getMapaMapServerEnd() == "10.0.0.9"; }},
        {"janConfig/mapaGeoportalEnd", [](cliConf &c) { c.setMapaGeoportalEnd("geo.exemplo"); },
         [](const cliConf &c) { return c.getMapaGeoportalEnd() == "geo.exemplo"; }},
        {"janConfig/tipoServidorMapa", [](cliConf &c) { c.setTipoServidorMapa(2); },
         [](const cliConf &c) { return c.getTipoServidorMapa() == 2; }},
        {"janConfig/tipoPortaGoogle", [](cliConf &c) { c.setTipoPortaGoogle(1); },
         [](const cliConf &c) { return c.getModoMiniServidor() == 1; }},
        {"janConfig/numOcorrencias", [](cliConf &c) { c.setNumOcorrencias(25); },
         [](const cliConf &c) { return c.getNumOcorrencias() == 25; }},
        {"janConfig/horasOcorrencias", [](cliConf &c) { c.setHorasOcorrencias(12); },
         [](const cliConf &c) { return c.getHorasOcorrencias() == 12; }},
        {"janConfig/ordemBuscaOcorrencia", [](cliConf &c) { c.setOrdemFiltro(3); },
         [](const cliConf &c) { return c.getOrdemFiltro() == 3; }},
        {"janConfig/lookAndFeel", [](cliConf &c) { c.setLookAndFeel(3); },
         [](const cliConf &c) { return c.getLookAndFeel() == 3; }},
        {"janConfig/notificaLf", [](cliConf &c) { c.setNotificaLf(false); },
         [](const cliConf &c) { return !c.getNotificaLf(); }},
        {"janProxy", [](cliConf &c) {
             c.setProxyHabilitado(true); c.setProxyHost("proxy.exemplo"); c.setProxyPorta(3128);
             c.setProxyUsuario("ana"); c.setProxySenha("s3cr3t-ç");
         },
         [](const cliConf &c) {
             return c.getProxyHabilitado() && c.getProxyHost() == "proxy.exemplo"
                 && c.getProxyPorta() == 3128 && c.getProxyUsuario() == "ana"
                 && c.getProxySenha() == QString::fromUtf8("s3cr3t-ç");
         }},
        {"janRelatorio", [](cliConf &c) { c.setTamanhoJanRelatorio(QSize(811, 622)); c.setJanRelatorioMaximizada(true); },
         [](const cliConf &c) { return c.getTamanhoJanRelatorio() == QSize(811, 622) && c.getJanRelatorioMaximizada(); }},
        {"janRelUltimosComandos", [](cliConf &c) { c.setTamJanRelUltimosComandos(QSize(401, 302)); },
         [](const cliConf &c) { return c.getTamJanRelUltimosComandos() == QSize(401, 302); }},
        {"janRelLoginOnline", [](cliConf &c) { c.setTamJanRelLoginOnline(QSize(403, 304)); },
         [](const cliConf &c) { return c.getTamJanRelLoginOnline() == QSize(403, 304); }},
        {"regiaoIdioma/idioma", [](cliConf &c) { c.setIdioma("es_AR"); },
         [](const cliConf &c) { return c.getIdioma() == "es_AR"; }},
    };
    return lista;
}

// Builds a main window on the session model, which reads the whole store, and asks it to
// write everything back.
void gravarCom(cliConf &conf)
{
    SemLogin semLogin;
    frmMain janela(&conf, qApp);
    emit janela.signalWriteSettings();
}

} // namespace

class TesteConfiguracoes : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        UserConfigs::instancia().setTimeZone(QString());
        loja().clear();
    }

    void lojaVaziaDaOsPadroes()
    {
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QCOMPARE(conf.getPorta(), uint16_t(8515));
        QCOMPARE(conf.getLookAndFeel(), uint16_t(2));
        QVERIFY(conf.getNotificaLf());
        QVERIFY(!conf.getProxyHabilitado());
        QCOMPARE(conf.getCorOcorrencia(), 16777152u);
        QCOMPARE(conf.getCorSemSinal(), 11184895u);
        QCOMPARE(conf.getTempoAnaliseSemSinal(), 30u);
        QCOMPARE(conf.getNumOcorrencias(), 10u);
        QCOMPARE(conf.getHorasOcorrencias(), 6u);
        QCOMPARE(conf.getEstilo(), QStringLiteral("WindowsXP"));
        QVERIFY(conf.getKeepAlive());
        QVERIFY(!conf.getServidor().isEmpty());
        QCOMPARE(conf.getTamanhoJanRelatorio(), QSize(640, 480));
        QCOMPARE(conf.getTamJanRelLoginOnline(), QSize(300, 200));
        auto *login = janela.findChild<QLineEdit *>(QStringLiteral("txtLogin"));
        auto *usuario = janela.findChild<QLineEdit *>(QStringLiteral("txtUsuario"));
        QVERIFY(login && usuario);
        QCOMPARE(login->text(), QStringLiteral("login"));
        QCOMPARE(usuario->text(), QStringLiteral("usuario"));
    }

    void idaEVolta_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < chaves().size(); ++i)
            QTest::newRow(chaves().at(i).nome) << i;
    }

    void idaEVolta()
    {
        QFETCH(int, indice);
        const Chave &chave = chaves().at(indice);
        {
            cliConf conf;
            SemLogin semLogin;
            frmMain janela(&conf, qApp);
            chave.definir(conf);
            emit janela.signalWriteSettings();
        }
        cliConf lido;
        SemLogin semLogin;
        frmMain janela(&lido, qApp);
        QVERIFY(chave.confere(lido));
    }

    void portaQueNaoENumeroDaZero_data()
    {
        QTest::addColumn<QVariant>("guardado");
        QTest::addColumn<int>("porta");
        QTest::newRow("texto") << QVariant(QStringLiteral("abc")) << 0;
        QTest::newRow("grande") << QVariant(QStringLiteral("70000")) << 0;
        QTest::newRow("numero") << QVariant(QStringLiteral("8600")) << 8600;
    }

    void portaQueNaoENumeroDaZero()
    {
        QFETCH(QVariant, guardado);
        QFETCH(int, porta);
        loja().setValue(QStringLiteral("janConfig/porta"), guardado);
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QCOMPARE(int(conf.getPorta()), porta);
    }

    void senhaDoProxyNuncaEmClaro()
    {
        const QString senha = QStringLiteral("senha-que-nao-pode-vazar");
        cliConf conf;
        conf.setProxySenha(senha);
        {
            SemLogin semLogin;
            frmMain janela(&conf, qApp);
            conf.setProxySenha(senha);
            emit janela.signalWriteSettings();
        }
        QSettings guardada = loja();
        guardada.sync();
        const QString protegida = guardada.value(QStringLiteral("janProxy/senhaEnc")).toString();
        QVERIFY(!protegida.isEmpty());
        QVERIFY(!protegida.contains(senha));
        QFile arquivo(guardada.fileName());
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QVERIFY(!arquivo.readAll().contains(senha.toUtf8()));
    }

    void senhaVaziaGuardadaVazia()
    {
        cliConf conf;
        gravarCom(conf);
        QCOMPARE(loja().value(QStringLiteral("janProxy/senhaEnc")).toString(), QString());
    }

    void senhaDanificadaLeVazia()
    {
        loja().setValue(QStringLiteral("janProxy/senhaEnc"), QStringLiteral("bm9uc2Vuc2U="));
        cliConf conf;
        conf.setProxySenha(QStringLiteral("antes"));
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QCOMPARE(conf.getProxySenha(), QString());
    }

    void resetarNaoLeNada()
    {
        loja().setValue(QStringLiteral("config/resetar"), true);
        loja().setValue(QStringLiteral("janConfig/porta"), 9999);
        loja().setValue(QStringLiteral("janProxy/habilitado"), true);
        loja().setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("en_GB"));
        cliConf conf;
        conf.setPorta(uint16_t(1234));
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        QCOMPARE(conf.getPorta(), uint16_t(1234));
        QVERIFY(!conf.getProxyHabilitado());
        QCOMPARE(conf.getIdioma(), QString());
        QVERIFY(conf.getFeatureToggles().timeZone);
    }

    void escritaGravaTodosOsGrupos()
    {
        cliConf conf;
        gravarCom(conf);
        QSettings guardada = loja();
        const QStringList grupos = guardada.childGroups();
        for (const char *grupo : {"config", "janMain", "dockColunas", "janLogin", "janConfig",
                                  "janProxy", "janRelatorio", "execComando", "janCadEvento",
                                  "janRelatoriosTDgerados", "regiaoIdioma"})
            QVERIFY2(grupos.contains(QLatin1String(grupo)), grupo);
        QCOMPARE(guardada.value(QStringLiteral("config/resetar")).toBool(), false);
        QCOMPARE(guardada.value(QStringLiteral("janConfig/keepAlive")).toBool(), true);
    }

    void credenciaisDoNavegador_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<bool>("preenche");
        QTest::newRow("desabilitado com usuario") << QStringLiteral("ana") << false << true;
        QTest::newRow("habilitado com usuario") << QStringLiteral("ana") << true << true;
        QTest::newRow("sem usuario") << QString() << true << false;
    }

    void credenciaisDoNavegador()
    {
        QFETCH(QString, usuario);
        QFETCH(bool, habilitado);
        QFETCH(bool, preenche);
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        conf.setProxyHabilitado(habilitado);
        conf.setProxyUsuario(usuario);
        conf.setProxySenha(QStringLiteral("pw"));
        QAuthenticator autenticador;
        autenticador.setUser(QStringLiteral("intocado"));
        janela.slotWebEngineProxyAuthenticationRequired(QUrl(), &autenticador, QString());
        QCOMPARE(autenticador.user(), preenche ? usuario : QStringLiteral("intocado"));
        QCOMPARE(autenticador.password(), preenche ? QStringLiteral("pw") : QString());
    }

    void proxyAplicadoNoLogin_data()
    {
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("senhaAplicada");
        const int http = QNetworkProxy::HttpProxy;
        const int nenhum = QNetworkProxy::NoProxy;
        QTest::newRow("desligado") << false << QStringLiteral("127.0.0.1") << QStringLiteral("ana") << nenhum << QString();
        QTest::newRow("sem host") << true << QString() << QStringLiteral("ana") << nenhum << QString();
        QTest::newRow("com usuario") << true << QStringLiteral("127.0.0.1") << QStringLiteral("ana") << http << QStringLiteral("pw");
        QTest::newRow("sem usuario") << true << QStringLiteral("127.0.0.1") << QString() << http << QString();
    }

    void proxyAplicadoNoLogin()
    {
        QFETCH(bool, habilitado);
        QFETCH(QString, host);
        QFETCH(QString, usuario);
        QFETCH(int, tipo);
        QFETCH(QString, senhaAplicada);
        quint16 fechada = 0;
        {
            QTcpServer servidor;
            QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
            fechada = servidor.serverPort();
        }
        loja().setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        loja().setValue(QStringLiteral("janConfig/porta"), int(fechada));
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        conf.setProxyHabilitado(habilitado);
        conf.setProxyHost(host);
        conf.setProxyPorta(fechada);
        conf.setProxyUsuario(usuario);
        conf.setProxySenha(QStringLiteral("pw"));
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Falha na conexão"), QStringLiteral("OK"));
        janela.iniciarLogin(QDialog::Accepted);
        const QNetworkProxy aplicado = QNetworkProxy::applicationProxy();
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QCOMPARE(int(aplicado.type()), tipo);
        if (tipo == QNetworkProxy::HttpProxy) {
            QCOMPARE(aplicado.hostName(), host);
            QCOMPARE(aplicado.port(), fechada);
        }
        QCOMPARE(aplicado.user(), tipo == QNetworkProxy::HttpProxy ? usuario : QString());
        QCOMPARE(aplicado.password(), senhaAplicada);
        QTRY_COMPARE(janela.estadoLogin(), frmMain::Deslogado);
    }

    void proxyAlteradoSemLoginNaoPergunta()
    {
        cliConf conf;
        SemLogin semLogin;
        frmMain janela(&conf, qApp);
        RespondedorDialogos respondedor;
        janela.slotProxyAlterado();
        QVERIFY(respondedor.vistos().isEmpty());
    }
};

VELTO_REGISTRAR_TESTE(TesteConfiguracoes)
#include "tst_configuracoes.moc"
