#include "comum/sdebug.h"
#include "comum/versao.h"
#include "principal/frmmain.h"
#include "principal/lacoreinicio.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "widgets/caixastextosimples.h"
#include "widgets/notificadorcaixas.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QNetworkProxy>
#include <QSettings>

#include <memory>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // The console stays quiet without a debug mask: Qt's own warnings go to the log too (those
    // of the start-up, before the options give the mask, are dropped).
    SDebug::encaminharMensagensQt();

    // The configured proxy is applied later, by the main window, to its own connections.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    QString arquivoLog;
    cliConf conf(nullptr);
    QSettings settings(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
    Inicializacao::protegerConfiguracao(settings);
    const bool navegadorSemSandbox = Inicializacao::configurarNavegador(settings, geteuid());

    Q_INIT_RESOURCE(imagens);
    Q_INIT_RESOURCE(traducoes);

    // The embedded browser engine shares the GUI's OpenGL contexts, which must be asked for
    // before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The program's own folder is searched before Qt's plug-ins folder. It is the folder of
    // the running executable, never one named after argv[0]: started from PATH, that is a bare
    // word that would name a folder of the current directory, which anyone may have made.
    const QString diretorioPrograma = QCoreApplication::applicationDirPath();
    const QString diretorioPlugins = QLibraryInfo::location(QLibraryInfo::PluginsPath);
    QCoreApplication::removeLibraryPath(diretorioPlugins);
    QCoreApplication::addLibraryPath(diretorioPlugins);
    QCoreApplication::removeLibraryPath(diretorioPrograma);
    QCoreApplication::addLibraryPath(diretorioPrograma);
    // What the session model and the protocol tell the operator comes in message boxes, for
    // as long as there is an application to show them.
    NotificadorCaixas caixas;
    const Notificador::Instalacao instalacao(caixas);
    // Server texts in message boxes are never taken for HTML.
    const caixasTextoSimples textoSimples;
    QApplication::setApplicationName(QStringLiteral("vondreli"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/imagens/rutaplena.png")));
    conf.setMarcadorRelatorio(QStringLiteral("m"));
    conf.setVersaoMaior(Versao::MAIOR);
    conf.setVersaoMenor(Versao::MENOR);
    conf.setVersaoRevisao(Versao::REVISAO);
    conf.setVersaoCompilacao(Versao::COMPILACAO);
    QCoreApplication::addLibraryPath(diretorioPrograma + QStringLiteral("/plugins"));

    uint8_t mascara = 0;
    if (const auto codigo
        = Inicializacao::processarOpcoes(QCoreApplication::arguments(), conf, mascara, arquivoLog))
        return *codigo;

    SDebug::instancia().iniciaDebug(mascara, arquivoLog);
    VELTO_LOG(SDebug::Testes, " iniciou o debug\n");
    if (navegadorSemSandbox)
        VELTO_LOG(SDebug::Erros, "executando como root: as páginas web rodam sem a sandbox do "
                                 "navegador embutido\n");

    const int codigo = LacoReinicio::executar(
        conf, settings, QLocale::system(), [&app](cliConf *c) -> std::unique_ptr<QWidget> {
            auto janela = std::make_unique<frmMain>(c, &app, nullptr, Qt::WindowFlags());
            janela->habilitarChat(true);
            janela->show();
            return janela;
        });

    VELTO_LOG(SDebug::Testes, "fechando!\n");
    return codigo;
}
