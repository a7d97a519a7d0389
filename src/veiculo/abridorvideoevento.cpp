/*
 * Takes a video reference to a browser window showing its page. abrir settles the token first: an
 * expired one goes to pedirToken, and onVideoTokenAtualizado later calls abrir again with the
 * video that waited. With a usable token buscarEMostrar starts the request and returns at once;
 * paginaRecebida gets the answer, saves it and passes the file to the browser. The waiting id, the
 * request flag and the count of unusable tokens link these rounds, and two lists remember what the
 * destructor has to delete.
 */
#include "veiculo/abridorvideoevento.h"

#include "comum/arquivoprivado.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "plataforma/navegadorpadrao.h"
#include "plataforma/winhttphelper.h"
#include "sessao/cliconf.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <cerrno>

namespace {

const QLatin1String PREFIXO_REFERENCIA("videoevento://");
const QLatin1String PREFIXO_BEARER("Bearer ");

QString novoUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The video id of a reference, without its prefix (in any case); empty when nothing is left.
QString idDaReferencia(const QString &referencia)
{
    QString id = referencia.trimmed();
    if (id.startsWith(PREFIXO_REFERENCIA, Qt::CaseInsensitive))
        id = id.mid(PREFIXO_REFERENCIA.size()).trimmed();
    return id;
}

// The endpoint is a copy, so its final slashes can be cut here: "a/b//" with the id "x/1" gives
// "a/b/video_viewer/x%2F1". Both values go in through a single arg() call, so a percent sequence
// in the endpoint is not taken for a place marker.
QString urlVideo(QString endpoint, const QString &videoId)
{
    while (endpoint.endsWith(QLatin1Char('/')))
        endpoint.chop(1);
    // The id comes from the server: it is one path segment, whatever it holds.
    return QStringLiteral("%1/video_viewer/%2")
        .arg(endpoint, QString::fromLatin1(QUrl::toPercentEncoding(videoId)));
}

// The scheme is added only when the token lacks it: "abc" becomes "Bearer abc", while "bearer abc"
// stays as it is.
QString valorAutorizacao(const QString &token)
{
    const QString limpo = token.trimmed();
    if (limpo.startsWith(PREFIXO_BEARER, Qt::CaseInsensitive))
        return limpo;
    return PREFIXO_BEARER + limpo;
}

// Holds only the switches common to all starts. The page address and the profile folder change
// from one start to the next and are put in front of these by mostrarPagina and abrirNavegadorApp.
const QStringList &argumentosNavegador()
{
    static const QStringList argumentos{
        QStringLiteral("--no-first-run"),
        QStringLiteral("--no-default-browser-check"),
        QStringLiteral("--force-device-scale-factor=0.8"),
        QStringLiteral("--disable-sync"),
        QStringLiteral("--disable-extensions"),
        QStringLiteral("--disable-component-extensions-with-background-pages"),
        QStringLiteral("--disable-features=ExtensionsMenuAccessControl,ExtensionsToolbarMenu,"
                       "msEdgeAccountSwitching,EdgeSignupIntegration,SigninReauthNotifications"),
        QStringLiteral("--inprivate"),
    };
    return argumentos;
}

} // namespace

// 'conf' may be null, which abrir tests before using it. The request object is a child of this one
// and goes with it.
abridorVideoEvento::abridorVideoEvento(cliConf *conf, QWidget *parent, const QString &prefixoPerfil)
    : QObject(parent)
    , conf(conf)
    , janela(parent)
    , prefixoPerfil(prefixoPerfil)
    , m_requisicao(new RequisicaoHttp(this))
{
    // Connected once for the object's life: every fetch reports through this one link.
    connect(m_requisicao, &RequisicaoHttp::concluida, this, &abridorVideoEvento::paginaRecebida);
}

// The progress box belongs to the window, not to this object, so it has to be closed here or it
// could outlast the slot its button calls.
abridorVideoEvento::~abridorVideoEvento()
{
    fecharProgresso();
    removerArquivos();
}

bool abridorVideoEvento::abrir(const QString &videoId)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QString id = idDaReferencia(videoId);
    if (id.isEmpty())
        return false;
    if (!conf) {
        avisar(QString());
        return false;
    }
    // Renewal comes before the check for missing values: a token that counts as expired is
    // replaced instead of being reported to the operator.
    if (conf->videoTokenExpirado()) {
        pedirToken(id);
        return false;
    }
    // A token that is not expired ends the row of unusable ones.
    tokensInutilizaveis = 0;
    const QStringList faltas = faltasToken();
    if (!faltas.isEmpty()) {
        avisar(faltas.join(QStringLiteral(", ")));
        return false;
    }
    return buscarEMostrar(id);
}

void abridorVideoEvento::pedirToken(const QString &videoId)
{
    // A newer click replaces the video waiting; the request already on its way serves it.
    videoPendente = videoId;
    if (tokenVideoSolicitado)
        return;
    // Set before the signal: if a slot answers during the emit, onVideoTokenAtualizado clears the
    // flag and it stays cleared.
    tokenVideoSolicitado = true;
    VELTO_LOG(SDebug::Testes, "pedindo novo token de video\n");
    emit conf->sigGetTokenVideoOcorrencia(janela ? static_cast<QObject *>(janela) : this);
}

// Collects every missing value, so that one warning names them all. 'conf' must not be null here.
QStringList abridorVideoEvento::faltasToken() const
{
    QStringList faltas;
    if (conf->videoEndpoint().trimmed().isEmpty())
        faltas << tr("endpoint vazio");
    if (conf->videoToken().isEmpty())
        faltas << tr("token vazio");
    if (conf->videoTipo().isEmpty())
        faltas << tr("tipo vazio");
    if (conf->videoExpira() == 0)
        faltas << tr("expira=0");
    return faltas;
}

void abridorVideoEvento::onVideoTokenAtualizado()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Cleared even when no video waits; otherwise the next expired token could not be requested.
    tokenVideoSolicitado = false;
    if (videoPendente.isEmpty())
        return;
    // Copied and cleared before abrir runs, because abrir may store the id again through
    // pedirToken.
    const QString id = videoPendente;
    videoPendente.clear();
    if (conf && conf->videoTokenExpirado()) {
        // The first expired token raises the count to 1 and abrir asks once more; a second one
        // finds 1, warns, sets the count back to 0 and asks no further.
        if (tokensInutilizaveis >= 1) {
            tokensInutilizaveis = 0;
            const QStringList faltas = faltasToken();
            // When nothing is missing, expiry is the only reason left to tell.
            avisar(faltas.isEmpty() ? tr("token expirado") : faltas.join(QStringLiteral(", ")));
            return;
        }
        ++tokensInutilizaveis;
    }
    abrir(id);
}

bool abridorVideoEvento::buscarEMostrar(const QString &videoId)
{
    const QString url = urlVideo(conf->videoEndpoint().trimmed(), videoId);
    const QString autorizacao = valorAutorizacao(conf->videoToken());
    const WinHttpHelper::Cabecalhos cabecalhos{
        {QByteArrayLiteral("Accept"), QByteArrayLiteral("*/*")},
        {QByteArrayLiteral("User-Agent"), QByteArrayLiteral("VELTOClient")},
        {QByteArrayLiteral("Authorization"), autorizacao.toUtf8()},
    };
    // The command line that repeats the request, for whoever reads the log; the token never
    // goes into the log.
    VELTO_LOG(SDebug::Testes, "abrirVideoPorRef curl: %s\n",
              QStringLiteral("curl -v -X GET \"%1\" -H \"Accept: */*\" -H \"User-Agent: "
                             "VELTOClient\" -H \"Authorization: Bearer <token>\"")
                  .arg(url)
                  .toLatin1()
                  .constData());

    // Read from the session for every fetch, so changed proxy settings apply from the next video
    // on.
    ConfiguracaoProxyHttp proxy;
    proxy.habilitado = conf->getProxyHabilitado();
    proxy.host = conf->getProxyHost();
    proxy.porta = conf->getProxyPorta();
    proxy.usuario = conf->getProxyUsuario();
    proxy.senha = conf->getProxySenha();

    m_requisicao->iniciar(url, cabecalhos, proxy);
    mostrarProgresso();
    return true;
}

// The progress box closes before any warning opens. The warning is modal, so on a failure
// buscaTerminada goes out only after the operator has dismissed it.
void abridorVideoEvento::paginaRecebida(const RequisicaoHttp::Resultado &resultado)
{
    fecharProgresso();
    QString erro = resultado.erro;
    if (!resultado.ok) {
        avisar(erro);
    } else if (resultado.corpo.isEmpty()) {
        avisar(tr("html vazio"));
    } else {
        // An empty path means that saving failed, and 'erro' then holds the reason given by
        // salvarPagina.
        const QString arquivo = salvarPagina(resultado.corpo, &erro);
        if (arquivo.isEmpty())
            avisar(erro);
        else
            mostrarPagina(QUrl::fromLocalFile(arquivo));
    }
    emit buscaTerminada();
}

void abridorVideoEvento::cancelarBusca()
{
    // With no fetch under way there is no end to announce, so a late cancel does not emit
    // buscaTerminada again.
    if (!m_requisicao->emAndamento())
        return;
    VELTO_LOG(SDebug::Metodos, "busca do video cancelada\n");
    m_requisicao->cancelar();
    fecharProgresso();
    emit buscaTerminada();
}

// Not modal: the grid, the map and the alarms go on while the page is on its way.
void abridorVideoEvento::mostrarProgresso()
{
    // A newer fetch started while the box is up reuses it; fecharProgresso clears the pointer, so
    // a later one builds its own.
    if (!m_progresso) {
        // Minimum and maximum both 0 make a busy bar without a percentage.
        m_progresso = new QProgressDialog(tr("Obtendo o vídeo da ocorrência..."), tr("Cancelar"), 0,
                                          0, janela);
        m_progresso->setObjectName(QStringLiteral("progressoVideo"));
        m_progresso->setWindowTitle(tr("Vídeo da ocorrência"));
        m_progresso->setWindowModality(Qt::NonModal);
        m_progresso->setAutoClose(false);
        m_progresso->setAutoReset(false);
        // The default would hold the box back for four seconds.
        m_progresso->setMinimumDuration(0);
        connect(m_progresso, &QProgressDialog::canceled, this, &abridorVideoEvento::cancelarBusca);
    }
    m_progresso->show();
}

// The pointer is cleared first, so a nested call finds nothing to close. The link to this object
// is cut before hiding, so no late cancel comes back. Deletion is deferred because the call may
// come from the box's own canceled signal, through cancelarBusca.
void abridorVideoEvento::fecharProgresso()
{
    if (!m_progresso)
        return;
    QProgressDialog *progresso = m_progresso;
    m_progresso.clear();
    progresso->disconnect(this);
    progresso->hide();
    progresso->deleteLater();
}

QString abridorVideoEvento::pastaArquivos()
{
    return arquivoPrivado::pasta(QStringLiteral("video"));
}

// Returns the page's path, or an empty text with the reason in 'erro', which must not be null.
QString abridorVideoEvento::salvarPagina(const QByteArray &pagina, QString *erro)
{
    const QString pasta = pastaArquivos();
    if (pasta.isEmpty()) {
        *erro = qt_error_string(EACCES);
        return QString();
    }
    const QString caminho
        = QDir(pasta).filePath(QStringLiteral("velto_video_%1.html").arg(novoUuid()));
    QFile arquivo;
    if (!arquivoPrivado::abrir(arquivo, caminho, QIODevice::Truncate | QIODevice::Text)) {
        *erro = qt_error_string(errno);
        return QString();
    }
    // Listed before writing, so that removerArquivos also deletes a page left half written.
    paginasVideo.append(caminho);
    // The flush brings out errors, such as a full disk, that a buffered write would not show yet.
    if (arquivo.write(pagina) != pagina.size() || !arquivo.flush()) {
        *erro = arquivo.errorString();
        return QString();
    }
    arquivo.close();
    return caminho;
}

// Tries the programs in the order given and stops at the first that starts. If none does, the
// system opens the page without the switches above.
void abridorVideoEvento::mostrarPagina(const QUrl &pagina)
{
    const QStringList argumentos
        = QStringList{QStringLiteral("--app=%1").arg(pagina.toString())} + argumentosNavegador();
    const QStringList programas = navegadorPadrao::programas(navegadorPadrao::progId());
    for (const QString &programa : programas) {
        if (abrirNavegadorApp(programa, argumentos))
            return;
    }
    navegadorPadrao::abrirNoSistema(pagina);
}

bool abridorVideoEvento::abrirNavegadorApp(const QString &programa, const QStringList &argumentos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    cleanupFinishedBrowsers();
    const QString privada = pastaArquivos();
    if (privada.isEmpty())
        return false;
    // A new profile folder for each start keeps a Chromium browser from passing the page to an
    // instance already running with the same profile.
    const QString pasta = QDir(privada).absoluteFilePath(prefixoPerfil + novoUuid());
    if (!arquivoPrivado::criarPasta(pasta))
        return false;
    const QStringList todos
        = QStringList{QStringLiteral("--user-data-dir=%1").arg(pasta)} + argumentos;
    if (!navegadorPadrao::iniciar(programa, todos)) {
        // Only the folders of started browsers are listed for later removal, so this one has to go
        // now.
        QDir(pasta).removeRecursively();
        return false;
    }
    pastasPerfilNavegador.append(pasta);
    return true;
}

void abridorVideoEvento::cleanupFinishedBrowsers() {}

void abridorVideoEvento::avisar(const QString &detalhes)
{
    QMessageBox::warning(janela, tr("Erro"),
                         tr("Erro ao obter ultimo video de ocorrencia.\nDetalhes: %1")
                             .arg(trechoLegivel::de(detalhes)));
}

void abridorVideoEvento::removerArquivos()
{
    for (const QString &pasta : qAsConst(pastasPerfilNavegador)) {
        // An empty path would stand for the current folder, and that must not be deleted.
        if (!pasta.isEmpty())
            QDir(pasta).removeRecursively();
    }
    pastasPerfilNavegador.clear();
    for (const QString &pagina : qAsConst(paginasVideo))
        QFile::remove(pagina);
    paginasVideo.clear();
}
