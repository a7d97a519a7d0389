/*
 * Turns the command line, the saved settings and the environment into what start-up needs: log
 * mask, log file, port, engine flags and installed language. The functions keep no state of their
 * own. The proxy travels through the process environment: configurarNavegador() has it written to
 * QTWEBENGINE_CHROMIUM_FLAGS and proxyNavegador() reads it back from there, so the order of the
 * two matters.
 */
#include "sessao/inicializacao.h"

#include "comum/arquivoprivado.h"
#include "comum/sdebug.h"
#include "comum/versao.h"
#include "sessao/cliconf.h"
#include "sessao/tradutor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

// Position of the value that follows the first form found at position 1 or later, or -1
// when no form is present. The long form is searched first.
int posicaoOpcao(const QStringList &args, const QStringList &formas)
{
    for (const QString &forma : formas) {
        // The search starts at 1 to skip the program's own path and matches whole arguments: in
        // velto -p 5000 it gives 1 and the value is at 2, while --porta=5000 is not found.
        const int pos = args.indexOf(forma, 1);
        if (pos > 0)
            return pos;
    }
    return -1;
}

} // namespace

QString Inicializacao::textoVersao()
{
    return QStringLiteral("velto vers\u00e3o %1%2").arg(QLatin1String(Versao::TEXTO), QString());
}

QString Inicializacao::textoAjuda()
{
    return QStringLiteral(" -h, --help\t")
           + QCoreApplication::translate("QApplication", "Exibe a ajuda")
           + QStringLiteral("\n -v, --versao\t")
           + QCoreApplication::translate("QApplication", "Exibe a versão")
           + QStringLiteral("\n -a, --arquivo\t")
           + QCoreApplication::translate("QApplication", "Arquivo a ser usado para escrever o log")
           + QStringLiteral("\n -p, --porta\t")
           + QCoreApplication::translate("QApplication", "Porta de conexão no servidor")
           + QStringLiteral("\n -d, --debug\t")
           + QCoreApplication::translate(
               "QApplication", "Inicia debug:\n\t(1): Entrada e saí\u00AD"
                               "da dos métodos e funções\n"
                               "\t(2): Erros encontrados\n\t(4): Manipulação de Bancos de Dados\n"
                               "\t(8): Testes\n\t(16): Comunicação de rede\n"
                               "\t(32): Escrever em arquivo\n\t(64): Escrever na tela\n")
           + QStringLiteral("\t")
           + QCoreApplication::translate("QApplication",
                                         "A máscara vai de 1 a 255: some as categorias desejadas.")
           + QStringLiteral("\n");
}

// The order of the tests decides, not the order typed: -p 5000 -v prints the version and returns 0
// before the port is looked at. When an option ends the run, values stored by earlier ones stay in
// the caller's variables.
std::optional<int> Inicializacao::processarOpcoes(const QStringList &args, cliConf &conf,
                                                  uint8_t &mascara, QString &arquivoLog)
{
    if (posicaoOpcao(
            args, {QStringLiteral("--versao"), QStringLiteral("--version"), QStringLiteral("-v")})
        > 0) {
        SDebug::imprimir(textoVersao());
        return 0;
    }
    if (posicaoOpcao(args, {QStringLiteral("--help"), QStringLiteral("-h")}) > 0) {
        SDebug::imprimir(textoAjuda());
        return 0;
    }

    int pos = posicaoOpcao(args, {QStringLiteral("--debug"), QStringLiteral("-d")});
    if (pos > 0) {
        if (pos + 1 < args.size())
            mascara = static_cast<uint8_t>(args.at(pos + 1).toULongLong(nullptr, 10) & 0xFF);
        // Text that is not a number reads as 0 and ends here, and so does 256, whose low eight
        // bits are 0; 34 passes as 2 + 32. With -d as the last argument, the caller's own mask is
        // tested.
        if (mascara == 0) {
            SDebug::imprimir(QCoreApplication::translate("QApplication", "Erro de sintaxe."));
            return 1;
        }
    }

    pos = posicaoOpcao(args, {QStringLiteral("--arquivo"), QStringLiteral("-a")});
    if (pos > 0) {
        if (pos + 1 < args.size())
            arquivoLog = args.at(pos + 1);
        // Emptied as the logger will write it: a relative name in the user's private folder,
        // never through a link, and only a file of the user's own.
        QFile arquivo;
        const QString caminho = arquivoPrivado::resolver(arquivoLog);
        if (!arquivoPrivado::abrir(arquivo, caminho, QIODevice::Truncate | QIODevice::Text)) {
            SDebug::imprimir(QCoreApplication::translate("QApplication", "Arquivo inválido."));
            // Named: a bare number reads like the program's exit status, which is 1.
            SDebug::imprimir(
                QCoreApplication::translate("QApplication", "Código de erro do arquivo: %1")
                    .arg(int(QFileDevice::OpenError)));
            // The code alone does not tell the operator what to mend in the file named.
            if (!arquivoLog.isEmpty())
                SDebug::imprimir((caminho.isEmpty() ? arquivoLog : caminho) + QStringLiteral(": ")
                                 + arquivoPrivado::motivoFalha(caminho));
            return 1;
        }
        // Opening served only to empty the file and to prove that it opens; arquivoLog keeps the
        // name as typed, not the resolved path.
        arquivo.close();
    }

    pos = posicaoOpcao(args, {QStringLiteral("--porta"), QStringLiteral("-p")});
    if (pos > 0 && pos + 1 < args.size())
        conf.setPorta(args.at(pos + 1));

    // No value differs from 0, which ends the program with success: callers must test for
    // presence.
    return std::nullopt;
}

bool Inicializacao::protegerConfiguracao(const QSettings &settings)
{
    const QString arquivo = settings.fileName();
    QFile restrito;
    // The folder comes first because the file lies inside it, and a failure there skips the file.
    // Nothing is written through restrito, whose destructor closes it on return.
    const bool ok = arquivoPrivado::criarPasta(QFileInfo(arquivo).absolutePath())
                    && arquivoPrivado::abrir(restrito, arquivo, QIODevice::WriteOnly);
    if (!ok)
        VELTO_LOG(SDebug::Erros, "configuração não pôde ser protegida: %s\n",
                  qUtf8Printable(arquivo));
    return ok;
}

void Inicializacao::configurarProxyNavegador(QSettings &settings)
{
    settings.beginGroup(QStringLiteral("janProxy"));
    const bool habilitado = settings.value(QStringLiteral("habilitado"), false).toBool();
    const QString host = settings.value(QStringLiteral("host"), QString()).toString();
    const auto porta = static_cast<uint16_t>(
        settings.value(QStringLiteral("porta"), QStringLiteral("0")).toUInt());
    // The settings object is the caller's: a group left open would put janProxy/ before its later
    // keys.
    settings.endGroup();
    if (habilitado && !host.isEmpty() && porta != 0) {
        // Replaces whatever the variable held; without an enabled proxy, a host and a non-zero
        // port it stays as inherited.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                QStringLiteral("--proxy-server=%1:%2").arg(host).arg(porta).toUtf8());
    }
}

bool Inicializacao::configurarNavegador(QSettings &settings, uint32_t usuarioEfetivo)
{
    configurarProxyNavegador(settings);
    if (usuarioEfetivo != 0)
        return false;
    // The engine reads this before it starts its first process, the zygote that would abort.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}

QNetworkProxy Inicializacao::proxyNavegador()
{
    const QString prefixo = QStringLiteral("--proxy-server=");
    const QStringList opcoes = QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"))
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &opcao : opcoes) {
        if (!opcao.startsWith(prefixo))
            continue;
        QString valor = opcao.mid(prefixo.size());
        if (!valor.contains(QLatin1String("://")))
            valor.prepend(QLatin1String("http://"));
        const QUrl endereco(valor);
        // QUrl gives port -1 when none is written, so a flag without a port means no proxy, and
        // the application proxy is not consulted.
        if (!endereco.isValid() || endereco.host().isEmpty() || endereco.port() <= 0)
            return QNetworkProxy(QNetworkProxy::NoProxy);
        return QNetworkProxy(QNetworkProxy::HttpProxy, endereco.host(),
                             static_cast<quint16>(endereco.port()));
    }
    const QNetworkProxy aplicacao = QNetworkProxy::applicationProxy();
    return aplicacao.type() == QNetworkProxy::HttpProxy ? aplicacao
                                                        : QNetworkProxy(QNetworkProxy::NoProxy);
}

QLocale Inicializacao::escolherLocale(cliConf &conf, const QLocale &sistema)
{
    QLocale locale;
    if (conf.getIdioma().isEmpty()) {
        locale = sistema;
        // A Spanish system is recorded in the session, so the next call takes the other branch;
        // for other languages conf stays empty and the system's locale is used again.
        if (sistema.language() == QLocale::Spanish)
            conf.setIdioma(QStringLiteral("es_AR"));
    } else {
        // A name QLocale does not know gives the C locale, which normalizarLocale() turns into
        // pt_BR.
        locale = QLocale(conf.getIdioma());
    }
    locale = Tradutor::normalizarLocale(locale);

    const Tradutor tradutor(QStringLiteral(":/translations/"), QStringLiteral("velto"));
    if (!tradutor.instalar(locale)) {
        SDebug::imprimir(
            QCoreApplication::translate("QApplication",
                                        "Erro ao carregar o arquivo de idioma para o locale: %1")
                .arg(locale.name()));
    }
    // A failed load is only reported; the locale still becomes the default for QLocale objects
    // built without arguments from here on.
    QLocale::setDefault(locale);
    return locale;
}
