#include "plataforma/winhttphelper.h"

#include "comum/enderecoweb.h"
#include "comum/observadorglobal.h"

#include <curl/curl.h>

#include <QUrl>

#include <memory>
#include <mutex>
#include <new>

namespace {

constexpr long STATUS_AUTENTICACAO_PROXY = 407;

// "message (curl N)", or "curl error N" when the library has no words for the code.
QString descricaoErro(const char *mensagem, int codigo)
{
    const QString texto = QString::fromUtf8(mensagem ? mensagem : "").trimmed();
    if (texto.isEmpty())
        return QStringLiteral("curl error %1").arg(codigo);
    return QStringLiteral("%1 (curl %2)").arg(texto).arg(codigo);
}

QString descricaoErro(CURLUcode codigo)
{
    return descricaoErro(curl_url_strerror(codigo), static_cast<int>(codigo));
}

void iniciarBiblioteca()
{
    static std::once_flag feito;
    std::call_once(feito, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

ObservadorGlobal &observadorInicio()
{
    static ObservadorGlobal observador;
    return observador;
}

struct LiberaUrl
{
    void operator()(CURLU *u) const { curl_url_cleanup(u); }
};
struct LiberaSessao
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct LiberaLista
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

// Where the body goes, and why the transfer was ended from this side.
struct Destino
{
    QByteArray corpo;
    bool excedeu = false;
    bool semMemoria = false;

    void limpar()
    {
        corpo.clear();
        excedeu = false;
        semMemoria = false;
    }
};

// Returning less than it was given ends the transfer. Nothing may be thrown through the
// library's C frames, so a failed allocation ends it too.
size_t acumular(char *dados, size_t tamanho, size_t quantidade, void *destino)
{
    auto *d = static_cast<Destino *>(destino);
    const size_t total = tamanho * quantidade;
    if (total > size_t(WinHttpHelper::LIMITE_CORPO - d->corpo.size())) {
        d->excedeu = true;
        return 0;
    }
    try {
        d->corpo.append(dados, static_cast<int>(total));
    } catch (const std::bad_alloc &) {
        d->semMemoria = true;
        return 0;
    }
    return total;
}

// Non-zero stops the transfer.
int verificarCancelamento(void *cancelado, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool> *>(cancelado)->load() ? 1 : 0;
}

void gravarErro(QString *error, const QString &texto)
{
    if (error)
        *error = texto;
}

// What the URL holds, or the error text when it cannot be used.
struct UrlSeparada
{
    QByteArray texto;
    QString erro;
};

UrlSeparada separarUrl(const QString &url)
{
    UrlSeparada resultado;
    std::unique_ptr<CURLU, LiberaUrl> partes(curl_url());
    if (!partes) {
        resultado.erro = WinHttpHelper::tr("WinHttpCrackUrl falhou: %1")
                             .arg(descricaoErro(CURLUE_OUT_OF_MEMORY));
        return resultado;
    }
    const QByteArray bytes = url.toUtf8();
    const CURLUcode codigo = curl_url_set(partes.get(), CURLUPART_URL, bytes.constData(), 0);
    if (codigo == CURLUE_NO_HOST) {
        resultado.erro = WinHttpHelper::tr("Host vazio");
        return resultado;
    }
    if (codigo != CURLUE_OK) {
        resultado.erro = WinHttpHelper::tr("WinHttpCrackUrl falhou: %1").arg(descricaoErro(codigo));
        return resultado;
    }
    char *esquema = nullptr;
    curl_url_get(partes.get(), CURLUPART_SCHEME, &esquema, 0);
    const QByteArray nomeEsquema = QByteArray(esquema ? esquema : "").toLower();
    curl_free(esquema);
    if (nomeEsquema != "http" && nomeEsquema != "https") {
        resultado.erro = WinHttpHelper::tr("WinHttpCrackUrl falhou: %1")
                             .arg(descricaoErro(CURLUE_UNSUPPORTED_SCHEME));
        return resultado;
    }
    char *host = nullptr;
    curl_url_get(partes.get(), CURLUPART_HOST, &host, 0);
    const bool semHost = !host || !*host;
    curl_free(host);
    if (semHost) {
        resultado.erro = WinHttpHelper::tr("Host vazio");
        return resultado;
    }
    // Only what goes on the wire: the fragment stays on the client.
    curl_url_set(partes.get(), CURLUPART_FRAGMENT, nullptr, 0);
    char *completa = nullptr;
    curl_url_get(partes.get(), CURLUPART_URL, &completa, 0);
    resultado.texto = completa;
    curl_free(completa);
    return resultado;
}

// What went wrong: the library's words, or this side's reason to end the transfer.
QString descricaoFalha(CURLcode codigo, const char *mensagem, const Destino &destino)
{
    if (destino.excedeu)
        codigo = CURLE_FILESIZE_EXCEEDED;
    else if (destino.semMemoria)
        codigo = CURLE_OUT_OF_MEMORY;
    else if (*mensagem)
        return descricaoErro(mensagem, static_cast<int>(codigo));
    return descricaoErro(curl_easy_strerror(codigo), static_cast<int>(codigo));
}

// A failed transfer, named after the stage it reached: nothing answered, no complete answer
// head, a redirection to an address that is not allowed, or a body cut short (a body past
// the limit included).
QString erroTransferencia(CURL *sessao, CURLcode codigo, const char *mensagem,
                          const Destino &destino)
{
    long status = 0;
    curl_easy_getinfo(sessao, CURLINFO_RESPONSE_CODE, &status);
    const QString descricao = descricaoFalha(codigo, mensagem, destino);
    // The first address was checked before anything was sent: a protocol refused now is the
    // one a redirection asked for.
    if (codigo == CURLE_UNSUPPORTED_PROTOCOL)
        return WinHttpHelper::tr("Redirecionamento recusado: %1").arg(descricao);
    if (status != 0)
        return WinHttpHelper::tr("WinHttpReadData falhou: %1").arg(descricao);
    if (codigo == CURLE_GOT_NOTHING || codigo == CURLE_RECV_ERROR
        || codigo == CURLE_WEIRD_SERVER_REPLY)
        return WinHttpHelper::tr("WinHttpReceiveResponse falhou: %1").arg(descricao);
    return WinHttpHelper::tr("WinHttpSendRequest falhou: %1").arg(descricao);
}

} // namespace

bool WinHttpHelper::httpGet(const QString &url, const Cabecalhos &headers, QByteArray *body,
                            QString *error, int *status, const ProxyConfig &proxy,
                            const std::atomic<bool> *cancelado)
{
    if (body)
        body->clear();
    if (error)
        error->clear();
    if (status)
        *status = 0;
    observadorInicio().avisar();

    if (url.isEmpty()) {
        gravarErro(error, tr("URL vazia"));
        return false;
    }
    const UrlSeparada alvo = separarUrl(url);
    if (!alvo.erro.isEmpty()) {
        gravarErro(error, alvo.erro);
        return false;
    }
    // Headers such as a bearer token must not travel in clear.
    const QUrl endereco(QString::fromUtf8(alvo.texto), QUrl::StrictMode);
    if (!EnderecoWeb::permitido(endereco)) {
        gravarErro(error, EnderecoWeb::recusa(endereco));
        return false;
    }

    iniciarBiblioteca();
    std::unique_ptr<CURL, LiberaSessao> sessao(curl_easy_init());
    if (!sessao) {
        gravarErro(error, tr("WinHttpOpen falhou: %1")
                              .arg(descricaoErro(curl_easy_strerror(CURLE_FAILED_INIT),
                                                 CURLE_FAILED_INIT)));
        return false;
    }
    CURL *s = sessao.get();
    char mensagem[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(s, CURLOPT_ERRORBUFFER, mensagem);
    curl_easy_setopt(s, CURLOPT_URL, alvo.texto.constData());
    curl_easy_setopt(s, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(s, CURLOPT_USERAGENT, "VELTOClient");
    curl_easy_setopt(s, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(s, CURLOPT_CONNECTTIMEOUT_MS, TEMPO_CONEXAO_MS);
    curl_easy_setopt(s, CURLOPT_TIMEOUT_MS, TEMPO_TOTAL_MS);
    curl_easy_setopt(s, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirection never leaves https, not even for this machine's own plain http.
    curl_easy_setopt(s, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // A declared length past the limit ends the transfer before the body; an undeclared one
    // is counted as it arrives.
    curl_easy_setopt(s, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(LIMITE_CORPO));
    curl_easy_setopt(s, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(s, CURLOPT_MAXREDIRS, 10L);
    if (cancelado) {
        curl_easy_setopt(s, CURLOPT_XFERINFOFUNCTION, &verificarCancelamento);
        curl_easy_setopt(s, CURLOPT_XFERINFODATA,
                         const_cast<void *>(static_cast<const void *>(cancelado)));
        curl_easy_setopt(s, CURLOPT_NOPROGRESS, 0L);
    }
    // The system's trust store, unless the environment names another bundle (OpenSSL's own
    // variable), as for every program on this platform.
    const QByteArray certificados = qgetenv("SSL_CERT_FILE");
    if (!certificados.isEmpty())
        curl_easy_setopt(s, CURLOPT_CAINFO, certificados.constData());

    QByteArray enderecoProxy;
    if (proxy.habilitado && !proxy.host.isEmpty()) {
        enderecoProxy = QStringLiteral("%1:%2").arg(proxy.host).arg(proxy.porta).toUtf8();
        curl_easy_setopt(s, CURLOPT_PROXY, enderecoProxy.constData());
        curl_easy_setopt(s, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
    }
    const QByteArray usuario = proxy.usuario.toUtf8();
    const QByteArray senha = proxy.senha.toUtf8();
    if (proxy.habilitado && !proxy.usuario.isEmpty()) {
        curl_easy_setopt(s, CURLOPT_PROXYUSERNAME, usuario.constData());
        curl_easy_setopt(s, CURLOPT_PROXYPASSWORD, senha.constData());
        curl_easy_setopt(s, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
    }

    std::unique_ptr<curl_slist, LiberaLista> linhas;
    for (const auto &cabecalho : headers) {
        if (cabecalho.first.isEmpty() || cabecalho.second.isEmpty())
            continue;
        const QByteArray linha = cabecalho.first + ": " + cabecalho.second;
        curl_slist *nova = curl_slist_append(linhas.get(), linha.constData());
        if (!nova) {
            gravarErro(error, tr("WinHttpAddRequestHeaders falhou: %1")
                                  .arg(descricaoErro(curl_easy_strerror(CURLE_OUT_OF_MEMORY),
                                                     CURLE_OUT_OF_MEMORY)));
            return false;
        }
        linhas.release();
        linhas.reset(nova);
    }
    curl_easy_setopt(s, CURLOPT_HTTPHEADER, linhas.get());

    Destino recebido;
    curl_easy_setopt(s, CURLOPT_WRITEFUNCTION, &acumular);
    curl_easy_setopt(s, CURLOPT_WRITEDATA, &recebido);

    // A proxy that refuses the tunnel ends the transfer without an answer of the server; its
    // 407 counts as the answer, as it does for a plain HTTP request through the proxy.
    auto pedirProxy407 = [s](CURLcode codigo) {
        long tunel = 0;
        curl_easy_getinfo(s, CURLINFO_HTTP_CONNECTCODE, &tunel);
        return codigo != CURLE_OK && tunel == STATUS_AUTENTICACAO_PROXY;
    };
    auto statusAtual = [s](bool recusaTunel) {
        long valor = 0;
        curl_easy_getinfo(s, recusaTunel ? CURLINFO_HTTP_CONNECTCODE : CURLINFO_RESPONSE_CODE,
                          &valor);
        return valor;
    };

    CURLcode codigo = curl_easy_perform(s);
    bool recusaTunel = pedirProxy407(codigo);
    if (codigo != CURLE_OK && !recusaTunel) {
        gravarErro(error, erroTransferencia(s, codigo, mensagem, recebido));
        return false;
    }
    if (statusAtual(recusaTunel) == STATUS_AUTENTICACAO_PROXY) {
        // One resend, and only one: the proxy may have wanted a second round.
        recebido.limpar();
        mensagem[0] = '\0';
        codigo = curl_easy_perform(s);
        recusaTunel = pedirProxy407(codigo);
        if (codigo != CURLE_OK && !recusaTunel) {
            gravarErro(error, tr("Falha ao reenviar apos autenticacao de proxy: %1")
                                  .arg(descricaoFalha(codigo, mensagem, recebido)));
            return false;
        }
    }
    if (status)
        *status = static_cast<int>(statusAtual(recusaTunel));
    if (recusaTunel)
        recebido.limpar();
    if (body)
        *body = recebido.corpo;
    return true;
}

void WinHttpHelper::setObservadorInicio(std::function<void()> observador)
{
    observadorInicio().definir(std::move(observador));
}

QString WinHttpHelper::erroSemMemoria()
{
    return tr("WinHttpReadData falhou: %1")
        .arg(descricaoErro(curl_easy_strerror(CURLE_OUT_OF_MEMORY), CURLE_OUT_OF_MEMORY));
}
