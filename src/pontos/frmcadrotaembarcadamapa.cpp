/*
 * Posts the route's data to the routing service for a token, loads the service's page with that
 * token in an embedded browser and, on closing, asks the service whether a path was associated.
 * Both requests are waited for in a nested event loop, so the constructor and closeEvent return
 * only after an answer, an error or the time-out. The finished handlers run inside that wait and
 * leave their results in m_token and m_associado.
 */
#include "pontos/frmcadrotaembarcadamapa.h"

#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "pontos/ambientesroteirizacao.h"
#include "sessao/userconfigs.h"
#include "widgets/paginaweb.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QUrlQuery>
#include <QWebEngineView>

namespace {

// qstrnlen stops at the array's size, so a name that fills the field with no terminator is not
// read past its end.
QString nomeDaRota(const DadosMapa &dados)
{
    return QString::fromLatin1(dados.rtenome, int(qstrnlen(dados.rtenome, sizeof dados.rtenome)));
}

// Runs a local loop until the reply has finished; the transfer time-out bounds the wait.
void esperar(QNetworkReply *reply)
{
    // A finished reply has already emitted its signal; a loop entered now would wait for one that
    // never comes.
    if (reply->isFinished())
        return;
    QEventLoop laco;
    QObject::connect(reply, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    laco.exec();
}

} // namespace

frmCadRotaEmbarcadaMapa::frmCadRotaEmbarcadaMapa(QWidget *parent, const DadosMapa &dados,
                                                 int ambiente)
    : QDialog(parent)
    , m_lineEdit(new QLineEdit(this))
    , m_wvAreaMapa(new QWebEngineView(this))
    , m_ambiente(ambiente)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmCadRotaEmbarcadaMapa"));
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint);
    resize(1011, 608);
    QFont fonte = font();
    fonte.setBold(false);
    setFont(fonte);

    m_wvAreaMapa->setObjectName(QStringLiteral("wvAreaMapa"));
    PaginaWeb::instalarEm(m_wvAreaMapa);
    m_wvAreaMapa->setGeometry(10, 10, 981, 551);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setGeometry(10, 10, 981, 20);
    auto *barra = new QWidget(this);
    barra->setGeometry(0, 570, 1001, 31);
    auto *linha = new QHBoxLayout(barra);
    linha->setContentsMargins(0, 0, 0, 0);
    auto *fechar
        = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), barra);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    // QDialog makes its push buttons auto-default, and Enter would then close the window.
    fechar->setAutoDefault(false);
    linha->addStretch();
    linha->addWidget(fechar);
    linha->addStretch();
    connect(fechar, &QPushButton::clicked, this, &frmCadRotaEmbarcadaMapa::on_btnFechar_clicked);

    const ambientesRoteirizacao::Enderecos enderecos
        = ambientesRoteirizacao::carregar().de(ambiente);
    m_lineEdit->hide();
    // pedirToken posts to the address held in this hidden field and puts m_idioma in the body, so
    // both are set before it is called.
    m_lineEdit->setText(enderecos.servico + QStringLiteral("/security/generate-token"));
    setWindowTitle(nomeDaRota(dados));
    m_idioma = codigoIdioma(UserConfigs::instancia().getIdioma());
    m_mapaExistente = dados.rtedisponivel != 0;

    pedirToken(dados);
    if (!m_iniciado) {
        close();
        return;
    }
    const QUrl pagina = enderecoPagina(enderecos.pagina, m_token, m_idioma);
    m_lineEdit->setText(pagina.toString());
    connect(m_wvAreaMapa, &QWebEngineView::loadFinished, this,
            &frmCadRotaEmbarcadaMapa::loadFinished);
    m_wvAreaMapa->load(pagina);
    m_lineEdit->setEnabled(false);
}

QString frmCadRotaEmbarcadaMapa::codigoIdioma(const stIdioma &idioma, const QLocale &sessao)
{
    // Only the locale's language counts, not its country: es_MX gives "es". One that is neither
    // English nor Spanish, such as French, gives "pt-br".
    if (idioma.segueSistema()) {
        switch (sessao.language()) {
        case QLocale::English:
            return QStringLiteral("en");
        case QLocale::Spanish:
            return QStringLiteral("es");
        default:
            return QStringLiteral("pt-br");
        }
    }
    if (idioma.getNome() == QLatin1String("English"))
        return QStringLiteral("en");
    // The ñ takes two bytes in UTF-8; read as Latin-1 they would be two characters and the name
    // would never match.
    if (idioma.getNome() == QString::fromUtf8("Español"))
        return QStringLiteral("es");
    return QStringLiteral("pt-br");
}

QUrl frmCadRotaEmbarcadaMapa::enderecoPagina(const QString &base, const QString &token,
                                             const QString &idioma)
{
    QUrl endereco(base + QStringLiteral("/oauth2/redirect"));
    QUrlQuery consulta;
    // QUrlQuery leaves a plus sign as it is, and many servers read that as a space. Encoded
    // beforehand, a token "a+b" travels as "a%2Bb" and arrives whole.
    consulta.addQueryItem(QStringLiteral("token"),
                          QString::fromLatin1(QUrl::toPercentEncoding(token)));
    consulta.addQueryItem(QStringLiteral("language"),
                          QString::fromLatin1(QUrl::toPercentEncoding(idioma)));
    endereco.setQuery(consulta);
    return endereco;
}

void frmCadRotaEmbarcadaMapa::pedirToken(const DadosMapa &dados)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QJsonObject corpo;
    corpo.insert(QStringLiteral("identify"), qint64(dados.idRota));
    corpo.insert(QStringLiteral("system"), QStringLiteral("velto"));
    corpo.insert(QStringLiteral("idClient"), qint64(dados.clioid));
    corpo.insert(QStringLiteral("name"), nomeDaRota(dados));
    corpo.insert(QStringLiteral("idRiskManager"), qint64(dados.geroid));
    corpo.insert(QStringLiteral("tolerance"), qint64(dados.rtetolerancia));
    corpo.insert(QStringLiteral("language"), m_idioma);

    m_token.clear();
    auto *rede = new QNetworkAccessManager(this);
    connect(rede, &QNetworkAccessManager::finished, this, &frmCadRotaEmbarcadaMapa::ReplyFinished);
    QNetworkRequest pedido(QUrl(m_lineEdit->text()));
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    pedido.setTransferTimeout(TEMPO_LIMITE_MS);
    QNetworkReply *reply = rede->post(pedido, QJsonDocument(corpo).toJson(QJsonDocument::Indented));
    bool grandeDemais = false;
    connect(reply, &QNetworkReply::downloadProgress, this,
            [reply, &grandeDemais](qint64 recebidos, qint64 total) {
                // The total comes from the announced length, so an oversized answer is refused
                // before its body arrives; when no length is announced it is -1 and the bytes
                // received decide. 65536 bytes pass, 65537 do not. abort() finishes the reply with
                // an error, which ends the wait.
                if (recebidos > BYTES_MAXIMOS_TOKEN || total > BYTES_MAXIMOS_TOKEN) {
                    grandeDemais = true;
                    reply->abort();
                }
            });
    esperar(reply);
    // The flag lives in this frame: the connection ends with it.
    disconnect(reply, &QNetworkReply::downloadProgress, this, nullptr);
    // A body that came whole before it could be cut off was left unread.
    grandeDemais = grandeDemais || reply->bytesAvailable() > BYTES_MAXIMOS_TOKEN;
    if (grandeDemais)
        m_token.clear();
    m_iniciado = !grandeDemais && reply->error() == QNetworkReply::NoError;
    if (grandeDemais)
        QMessageBox::information(
            this, tr("Erro"),
            tr("A resposta do serviço de roteirização passou de %1 KB e foi recusada.")
                .arg(BYTES_MAXIMOS_TOKEN / 1024));
    else if (!m_iniciado)
        QMessageBox::information(this, tr("Erro"), trechoLegivel::de(reply->errorString()));
    reply->deleteLater();
}

void frmCadRotaEmbarcadaMapa::ReplyFinished(QNetworkReply *reply)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // An oversized body is left in the reply on purpose: pedirToken measures what is still unread
    // after the wait to tell that it was too large. A normal answer is drained here and leaves
    // nothing to count.
    if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > BYTES_MAXIMOS_TOKEN)
        return;
    m_token = tokenDaResposta(reply->readAll());
}

QString frmCadRotaEmbarcadaMapa::tokenDaResposta(const QByteArray &corpo)
{
    // Malformed JSON needs no check of its own: it gives a null document, then an empty object,
    // then an undefined value, which is not a string. A number, as in {"token": 5}, also ends as
    // an empty text.
    const QJsonValue token = QJsonDocument::fromJson(corpo).object().value(QStringLiteral("token"));
    return token.isString() ? token.toString() : QString();
}

void frmCadRotaEmbarcadaMapa::loadFinished(bool)
{
    // load() returns before the page exists, so the script can only be run from this signal.
    m_wvAreaMapa->page()->runJavaScript(QStringLiteral("initMap();"));
}

void frmCadRotaEmbarcadaMapa::on_btnFechar_clicked()
{
    close();
}

// Reached from the Close button and from the window's own close control alike. The event is
// accepted whatever the service answers, so a failed request never keeps the dialog open; the
// outcome is settled before the window goes away.
void frmCadRotaEmbarcadaMapa::closeEvent(QCloseEvent *evento)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QString endereco
        = ambientesRoteirizacao::carregar().de(m_ambiente).servico + QStringLiteral("/router");
    auto *rede = new QNetworkAccessManager(this);
    connect(rede, &QNetworkAccessManager::finished, this,
            &frmCadRotaEmbarcadaMapa::ReplyFinishedRet);
    QNetworkRequest pedido{QUrl(endereco)};
    pedido.setRawHeader("Authorization",
                        QStringLiteral("token %1 language %2").arg(m_token, m_idioma).toUtf8());
    pedido.setTransferTimeout(TEMPO_LIMITE_MS);
    QNetworkReply *reply = rede->get(pedido);
    esperar(reply);
    VELTO_LOG(SDebug::Testes, "---------\n%s\n---------\n", qPrintable(endereco));
    if (reply->error() != QNetworkReply::NoError) {
        // A transfer can break after its status line has arrived. ReplyFinishedRet has then seen
        // 200 and set the flag, which is taken back here.
        m_associado = false;
        QMessageBox::information(
            this, tr("Rotas Embarcadas"),
            tr("Erro ao associar Mapa! - %1").arg(trechoLegivel::de(reply->errorString())));
    }
    reply->deleteLater();
    evento->accept();
}

void frmCadRotaEmbarcadaMapa::ReplyFinishedRet(QNetworkReply *replyRet)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // With no HTTP answer, as when the host is unreachable, the attribute is invalid and reads as
    // 0, so the message shows Erro(0).
    const int estado = replyRet->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_associado = estado == 200;
    // 204 means that no path was associated; the operator is told only if the route had none when
    // the dialog opened.
    if (estado == 204) {
        if (!m_mapaExistente)
            QMessageBox::information(this, tr("Aviso"), tr("Nenhum trajeto foi associado!"));
    } else if (estado != 200) {
        QMessageBox::information(this, tr("Rotas Embarcadas"),
                                 tr("Erro(%1), ao associar o Mapa!").arg(estado));
    }
}

#include "moc_frmcadrotaembarcadamapa.cpp"
