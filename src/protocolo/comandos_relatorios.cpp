#include "protocolo/comandos.h"

#include "comum/arquivoescolhido.h"
#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "protocolo/conteudorelatorio.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/repasselista.h"
#include "protocolo/tcpclient.h"
#include "protocolo/transacaoloja.h"
#include "sessao/cliconf.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <array>
#include <utility>

// Answers of the report family and the report download.

// Named, not anonymous: a download keeps its first pass's result, and the download's own type
// is declared in the protocol's header.
namespace relatorioBaixado {

// What the first pass over a report's content found: the whole content of an HTML report, the
// positions of a position report; of a file, only that its content is whole.
struct Preparo
{
    ConteudoRelatorio::Descompactado descompactado;
    QByteArray conteudo;
    ConteudoRelatorio::Paginas paginas;
    ConteudoRelatorio::LeitorPosicoes posicoes{comandos::LIMITE_POSICOES_RELATORIO};
};

} // namespace relatorioBaixado

using relatorioBaixado::Preparo;

namespace {

// Type of the operator notice that a report was saved.
constexpr uint16_t EVENTO_RELATORIO_SALVO = 8;
// The date of a position line, in the server's zone; the stored one is in the session's.
const QString FORMATO_DATA_POSICAO = QStringLiteral("yyyy/MM/dd hh:mm:ss");
// The position table is read back as ISO dates (by the map and the positions window), as the
// grid's position report stores them.
const QString FORMATO_DATA_TABELA = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// The pending request's values: report id first, output format fifth.
constexpr int GUARDADO_RELATORIO = 0;
constexpr int GUARDADO_FORMATO = 4;

struct elementoOperacao
{
    uint32_t veioid = 0;
    char loginInicio[TAM_TEXTO] = {};
    char dataInicio[TAM_TEXTO] = {};
    char loginFim[TAM_TEXTO] = {};
    char dataFim[TAM_TEXTO] = {};
    uint32_t rotoid = 0;
    char rotnome[TAM_TEXTO] = {};

    std::array<destinoParametro, 7> destinos()
    {
        return {{veioid, loginInicio, dataInicio, loginFim, dataFim, rotoid, rotnome}};
    }
};

struct elementoLoginOnline
{
    uint32_t logoid = 0;
    char login[TAM_TEXTO] = {};
    char ipLocal[TAM_TEXTO] = {};
    char ipConexao[TAM_TEXTO] = {};
    char dataConexao[TAM_TEXTO] = {};

    std::array<destinoParametro, 5> destinos()
    {
        return {{logoid, login, ipLocal, ipConexao, dataConexao}};
    }
};

// A position kept in the store as the map and the positions window read it back.
void guardarPosicao(cliConf *conf, const ConteudoRelatorio::Posicao &posicao)
{
    const QString data = QDateTime::fromString(
                             conf->converterDataHoraDoServidor(posicao.data, FORMATO_DATA_POSICAO),
                             FORMATO_DATA_POSICAO)
                             .toString(FORMATO_DATA_TABELA);
    conf->insRelatorioPosicoes(data, 0, 0, 0, 0, posicao.latitude, posicao.longitude, QString(),
                               QString(), QString(), QString(), 0, 0, 0, 0, 0, QString(), 0,
                               QString(), QString(), QString(), QString(), QString());
}

struct Gravacao
{
    ConteudoRelatorio::Descompactado descompactado;
    QString erro;
};

bool salvaArquivo(int formato)
{
    return formato == comandos::Pdf || formato == comandos::Csv || formato == comandos::Kml;
}

Preparo preparar(int formato, const QByteArray &comprimido, uint32_t tamanho,
                 const std::atomic_bool &cancelado)
{
    Preparo preparo;
    switch (formato) {
    case comandos::Html:
        preparo.conteudo = ConteudoRelatorio::descompactarInteiro(comprimido, tamanho, cancelado,
                                                                  &preparo.descompactado);
        preparo.paginas = ConteudoRelatorio::paginas(preparo.conteudo);
        break;
    case comandos::Pos:
        preparo.posicoes = ConteudoRelatorio::lerPosicoes(comprimido, tamanho, cancelado,
                                                          comandos::LIMITE_POSICOES_RELATORIO,
                                                          &preparo.descompactado);
        break;
    default:
        // Only checked whole now: the file is written by unpacking it again once chosen.
        preparo.descompactado
            = ConteudoRelatorio::descompactar(comprimido, tamanho, cancelado, nullptr, {});
        break;
    }
    return preparo;
}

} // namespace

struct comandos::DownloadRelatorio
{
    quint64 id = 0;
    int formato = 0;
    uint32_t relatorio = 0;
    uint32_t tamanho = 0;
    // Kept until the last pass that unpacks it: a file is written by unpacking it a second
    // time, so that the unpacked report is never held whole to be saved.
    QByteArray comprimido;
    RetaguardaRelatorios::Cancelamento cancelado;
    // Holds the watch over the connection that brought the report.
    std::unique_ptr<QObject> vigia;
    bool conexaoFalhou = false;
    enum class Etapa { NaFila, Preparando, EmCurso } etapa = Etapa::NaFila;
    Preparo preparo;
};

int32_t comandos::ack_relatorioOperacao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_relatorioOperacao()");
    QList<uint32_t> veiculos, rotas;
    QStringList loginsInicio, datasInicio, loginsFim, datasFim, nomesRotas;
    return repassarLista<elementoOperacao>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoOperacao &e) {
            veiculos.append(e.veioid);
            loginsInicio.append(QString::fromLatin1(e.loginInicio));
            datasInicio.append(QString::fromLatin1(e.dataInicio));
            loginsFim.append(QString::fromLatin1(e.loginFim));
            datasFim.append(QString::fromLatin1(e.dataFim));
            rotas.append(e.rotoid);
            nomesRotas.append(QString::fromLatin1(e.rotnome));
        },
        [&] {
            emit relatorioOperacaoOk(nrTicket, veiculos, loginsInicio, datasInicio, loginsFim,
                                     datasFim, rotas, nomesRotas);
        });
}

int32_t comandos::ack_relatorioLoginOnline(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_relatorioLoginOnline()");
    QList<uint32_t> ids;
    QStringList logins, ipsLocais, ipsConexao, datas;
    return repassarLista<elementoLoginOnline>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoLoginOnline &e) {
            ids.append(e.logoid);
            logins.append(QString::fromLatin1(e.login));
            ipsLocais.append(QString::fromLatin1(e.ipLocal));
            ipsConexao.append(QString::fromLatin1(e.ipConexao));
            datas.append(QString::fromLatin1(e.dataConexao));
        },
        [&] { emit relatorioLoginOnlineOk(nrTicket, ids, logins, ipsLocais, ipsConexao, datas); });
}

int32_t comandos::ack_getRelatorio2(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getRelatorio2()");
    uint32_t tamanho = 0;
    uint32_t comprimido = 0;
    const int32_t lidos = origem->parser({tamanho, comprimido});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 2) {
        // Without the compressed size nothing tells where the content ends.
        VELTO_LOG(SDebug::Rede, " erro ret = %d\n", lidos);
        origem->erroComando(nrComando);
        origem->perderFluxo("tamanhos do relatório ausentes");
        return -1;
    }
    VELTO_LOG(SDebug::Rede, " tamanho=%u comprimido=%u\n", tamanho, comprimido);
    if (comprimido > LIMITE_RELATORIO_COMPRIMIDO)
        Notificador::critico(
            tr("Erro grave"),
            tr("Erro de alocação de memória. Tentando carregar %1 bytes.").arg(comprimido));
    QByteArray bruto;
    if (!origem->lerConteudoBruto(bruto, comprimido, LIMITE_RELATORIO_COMPRIMIDO))
        return -1;
    // The content was taken off the stream whole: the next packet is read from its start.
    if (tamanho > LIMITE_RELATORIO) {
        Notificador::critico(
            tr("Erro grave"),
            tr("Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.")
                .arg(tamanho));
        return -1;
    }
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;
    const QVariantList guardados = m_conf->getComando(nrTicket).parametros.toList();
    const uint32_t relatorio = guardados.value(GUARDADO_RELATORIO).toUInt();
    const int formato = guardados.value(GUARDADO_FORMATO).toInt();
    // A format nobody handles: the content is never unpacked.
    if (formato != Html && formato != Pdf && formato != Csv && formato != Kml && formato != Pos) {
        VELTO_LOG(SDebug::Rede, "%s\n", " desistiu de salvar");
        return 0;
    }

    auto download = std::make_shared<DownloadRelatorio>();
    download->id = ++m_ultimoDownload;
    download->formato = formato;
    download->relatorio = relatorio;
    download->tamanho = tamanho;
    download->comprimido = std::move(bruto);
    download->cancelado = m_retaguarda->novoCancelamento();
    vigiarConexao(*download, origem);
    m_downloads.append(std::move(download));
    avancarDownloads();
    return 0;
}

void comandos::vigiarConexao(DownloadRelatorio &download, tcpClient *origem)
{
    // One already closed was not given up while the report was on its way.
    if (origem->state() != QAbstractSocket::ConnectedState)
        return;
    download.vigia = std::make_unique<QObject>();
    const quint64 id = download.id;
    connect(origem, &QAbstractSocket::errorOccurred, download.vigia.get(), [this, id] {
        if (DownloadRelatorio *d = procurarDownload(id))
            d->conexaoFalhou = true;
    });
    const auto largada = [this, id] {
        const DownloadRelatorio *d = procurarDownload(id);
        if (d && !d->conexaoFalhou)
            abandonarDownload(id);
    };
    connect(origem, &QAbstractSocket::disconnected, download.vigia.get(), largada);
    connect(origem, &QObject::destroyed, download.vigia.get(), largada);
}

comandos::DownloadRelatorio *comandos::procurarDownload(quint64 id) const
{
    for (const std::shared_ptr<DownloadRelatorio> &download : m_downloads) {
        if (download->id == id)
            return download.get();
    }
    return nullptr;
}

void comandos::avancarDownloads()
{
    if (m_downloads.isEmpty() || m_downloads.first()->etapa != DownloadRelatorio::Etapa::NaFila)
        return;
    DownloadRelatorio &download = *m_downloads.first();
    download.etapa = DownloadRelatorio::Etapa::Preparando;
    const quint64 id = download.id;
    const int formato = download.formato;
    const uint32_t tamanho = download.tamanho;
    const RetaguardaRelatorios::Cancelamento cancelado = download.cancelado;
    // Only a file unpacks again: the others let go of the packed bytes as soon as unpacked.
    QByteArray comprimido = salvaArquivo(formato)
                                ? download.comprimido
                                : std::exchange(download.comprimido, QByteArray());
    m_retaguarda->executar(
        [formato, tamanho, cancelado, comprimido]() mutable {
            Preparo preparo = preparar(formato, comprimido, tamanho, *cancelado);
            comprimido = QByteArray();
            return preparo;
        },
        [this, id](Preparo preparo) {
            DownloadRelatorio *d = procurarDownload(id);
            if (!d) {
                VELTO_LOG(SDebug::Rede, "%s\n", " relatório abandonado: nada feito");
                return;
            }
            d->preparo = std::move(preparo);
            downloadPreparado(id);
        });
}

void comandos::downloadPreparado(quint64 id)
{
    // Held here: a dialog's loop may see the report abandoned meanwhile.
    const std::shared_ptr<DownloadRelatorio> guardado = m_downloads.first();
    DownloadRelatorio &download = *guardado;
    Q_ASSERT(download.id == id);
    download.etapa = DownloadRelatorio::Etapa::EmCurso;
    const ConteudoRelatorio::Descompactado &descompactado = download.preparo.descompactado;
    if (descompactado.desfecho == ConteudoRelatorio::Desfecho::Cancelado)
        return concluirDownload(id);
    if (descompactado.desfecho != ConteudoRelatorio::Desfecho::Integro) {
        VELTO_LOG(SDebug::Rede | SDebug::Erros, " uncompress=%d: %llu de %u bytes\n",
                  descompactado.codigoZlib,
                  static_cast<unsigned long long>(descompactado.produzidos), download.tamanho);
        Notificador::critico(tr("Erro"), tr("O relatório recebido está corrompido."));
        concluirDownload(id);
        return;
    }
    executarDownload(download);
}

void comandos::executarDownload(DownloadRelatorio &download)
{
    const quint64 id = download.id;
    std::unique_ptr<QFile> arquivo;
    switch (download.formato) {
    case Html:
        mostrarRelatorio(std::exchange(download.preparo.conteudo, QByteArray()),
                         download.preparo.paginas, download.relatorio);
        break;
    case Kml:
        arquivo = abrirKml(download);
        if (arquivo)
            return gravarRelatorio(download, std::move(arquivo), QString());
        break;
    case Pdf:
        arquivo = abrirPdfCsv(download, QStringLiteral("pdf"), &m_fileNamePdf);
        if (arquivo)
            return gravarRelatorio(download, std::move(arquivo), QStringLiteral(" "));
        break;
    case Csv:
        arquivo = abrirPdfCsv(download, QStringLiteral("csv"), &m_fileNameCsv);
        if (arquivo)
            return gravarRelatorio(download, std::move(arquivo), QStringLiteral(" "));
        break;
    case Pos:
        return armazenarPosicoes(download);
    }
    concluirDownload(id);
}

void comandos::concluirDownload(quint64 id)
{
    for (int i = 0; i < m_downloads.size(); ++i) {
        if (m_downloads.at(i)->id == id) {
            m_downloads.removeAt(i);
            break;
        }
    }
    avancarDownloads();
}

void comandos::abandonarDownload(quint64 id)
{
    DownloadRelatorio *download = procurarDownload(id);
    if (!download)
        return;
    VELTO_LOG(SDebug::Rede, "%s\n", " conexão largada: o relatório vai com ela");
    download->cancelado->store(true);
    if (download->etapa != DownloadRelatorio::Etapa::EmCurso)
        return concluirDownload(id);
    if (download->formato == Pos) {
        m_cargaPosicoes->cancelar();
        concluirDownload(id);
    }
    // A file being written: the worker stops at its next piece, and what it hands back ends the
    // report. A dialog open: the report ends when the dialog returns.
}

void comandos::mostrarRelatorio(const QByteArray &conteudo,
                                const ConteudoRelatorio::Paginas &paginas, uint32_t relatorio)
{
    if (!m_exibicaoRelatorio) {
        VELTO_LOG(SDebug::Rede, "%s\n", " sem janela de relatório: nada mostrado");
        return;
    }
    if (QObject *anterior = m_janelaRelatorio.data())
        m_exibicaoRelatorio->retirar(anterior);
    m_janelaRelatorio = m_exibicaoRelatorio->mostrar(conteudo, paginas, m_conf, relatorio);
}

namespace {

// A name typed without the type's extension gets it (the dialog's filter does not add it); a
// file that exists is written as chosen, and an empty name, the operator's giving up, stays
// empty.
QString comExtensao(const QString &nome, const QString &extensao)
{
    const QString sufixo = QLatin1Char('.') + extensao;
    if (nome.isEmpty() || nome.endsWith(sufixo) || QFileInfo::exists(nome))
        return nome;
    return nome + sufixo;
}

// The chosen file is opened here to know at once that it can be written, but emptied by the
// worker: freeing an earlier report of hundreds of megabytes held the event loop 84-102 ms.
constexpr QIODevice::OpenMode ABERTURA_SEM_ESVAZIAR = QIODevice::WriteOnly | QIODevice::Append;

// The dialog opens on the file saved last; the first time, on a dated name in the user's
// documents (the current folder is wherever the program was started from).
QString nomeOferecido(const QString &lembrado, const QString &extensao)
{
    if (!lembrado.isEmpty())
        return lembrado;
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        pasta = QDir::homePath();
    const QString nome
        = QCoreApplication::translate("comandos", "relatorio_%1.%2")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")),
                   extensao);
    return QDir(pasta).filePath(nome);
}

} // namespace

std::unique_ptr<QFile> comandos::abrirKml(const DownloadRelatorio &download)
{
    const QString extensao = QStringLiteral("kml");
    const QString nome = comExtensao(escolherArquivo(tr("Salvar o relatório no arquivo"),
                                                     nomeOferecido(m_fileNameKml, extensao),
                                                     QStringLiteral("%1 (*.%1)").arg(extensao)),
                                     extensao);
    m_fileNameKml = nome;
    if (nome.isEmpty() || download.cancelado->load()) {
        VELTO_LOG(SDebug::Rede, "%s\n", " desistiu de salvar");
        return nullptr;
    }
    auto arquivo = std::make_unique<QFile>();
    const arquivoEscolhido::Falha falha
        = arquivoEscolhido::abrirEscrita(*arquivo, nome, ABERTURA_SEM_ESVAZIAR);
    if (falha != arquivoEscolhido::Falha::Nenhuma) {
        Notificador::critico(tr("Erro"), falha == arquivoEscolhido::Falha::NaoRegular
                                             ? arquivoEscolhido::textoNaoRegular(nome)
                                             : tr("Não foi possível salvar o arquivo!"));
        return nullptr;
    }
    return arquivo;
}

std::unique_ptr<QFile> comandos::abrirPdfCsv(const DownloadRelatorio &download,
                                             const QString &extensao, QString *lembrado)
{
    auto arquivo = std::make_unique<QFile>();
    for (;;) {
        const QString nome = comExtensao(escolherArquivo(tr("Salvar o relatório no arquivo"),
                                                         nomeOferecido(*lembrado, extensao),
                                                         QStringLiteral("%1 (*.%1)").arg(extensao)),
                                         extensao);
        if (nome.isEmpty() || download.cancelado->load()) {
            VELTO_LOG(SDebug::Rede, "%s\n", " desistiu de salvar");
            return nullptr;
        }
        *lembrado = nome;
        const arquivoEscolhido::Falha falha
            = arquivoEscolhido::abrirEscrita(*arquivo, nome, ABERTURA_SEM_ESVAZIAR);
        if (falha == arquivoEscolhido::Falha::Nenhuma)
            return arquivo;
        const QString motivo = falha == arquivoEscolhido::Falha::NaoRegular
                                   ? arquivoEscolhido::textoNaoRegular(nome) + QLatin1Char('\n')
                                   : QString();
        if (!perguntar(tr("Erro"),
                       motivo + tr("Não foi possível salvar o arquivo! Deseja tentar novamente?"))
            || download.cancelado->load())
            return nullptr;
    }
}

void comandos::gravarRelatorio(DownloadRelatorio &download, std::unique_ptr<QFile> arquivo,
                               const QString &separador)
{
    const quint64 id = download.id;
    const QString nome = arquivo->fileName();
    const uint32_t tamanho = download.tamanho;
    const RetaguardaRelatorios::Cancelamento cancelado = download.cancelado;
    QByteArray comprimido = std::exchange(download.comprimido, QByteArray());
    // The worker writes it and lets it go: a file belongs to no thread's events.
    arquivo->moveToThread(nullptr);
    std::shared_ptr<QFile> saida(arquivo.release());
    m_retaguarda->executar(
        [saida, nome, comprimido, tamanho, cancelado]() mutable {
            Gravacao gravacao;
            if (!saida->resize(0)) {
                gravacao.descompactado.desfecho = ConteudoRelatorio::Desfecho::FalhaDestino;
                gravacao.erro = saida->errorString();
                return gravacao;
            }
            gravacao.descompactado = ConteudoRelatorio::gravar(*saida, comprimido, tamanho,
                                                               *cancelado, &gravacao.erro);
            saida.reset();
            comprimido = QByteArray();
            // Abandoned: a file cut short is not left behind as if it were the report.
            if (gravacao.descompactado.desfecho != ConteudoRelatorio::Desfecho::Integro
                && cancelado->load())
                QFile::remove(nome);
            return gravacao;
        },
        [this, id, nome, separador](const Gravacao &gravacao) {
            const ConteudoRelatorio::Desfecho desfecho = gravacao.descompactado.desfecho;
            const DownloadRelatorio *d = procurarDownload(id);
            if (!d || d->cancelado->load()) {
                // Abandoned after the worker looked: what it left cut short goes too.
                if (desfecho != ConteudoRelatorio::Desfecho::Integro && QFileInfo::exists(nome))
                    QFile::remove(nome);
            } else if (desfecho == ConteudoRelatorio::Desfecho::Integro) {
                anunciarRelatorioSalvo(nome, separador);
            } else {
                Notificador::critico(
                    tr("Erro"), tr("Ocorreu um erro ao gravar o arquivo:%1").arg(gravacao.erro));
            }
            concluirDownload(id);
        });
}

// The link is the file's URL and the text its name, both escaped: a name may hold any
// character, markup included.
void comandos::anunciarRelatorioSalvo(const QString &nome, const QString &separador)
{
    const QUrl arquivo = QUrl::fromLocalFile(QFileInfo(nome).absoluteFilePath());
    const QString endereco = arquivo.toString(QUrl::FullyEncoded);
    const QString link = QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(endereco.toHtmlEscaped(), nome.toHtmlEscaped());
    const QString mensagem = tr("Arquivo salvo em %1.").arg(separador + link);
    // The file's URL goes along: the box opens this one local file, and no other.
    emit novoEvento(EVENTO_RELATORIO_SALVO,
                    {tr("Salvar o relatório no arquivo"), mensagem, arquivo});
}

// The positions were read on the worker; the store, which lives on this thread, takes them a
// few at a time, each few in a transaction of its own: a transaction held open across turns
// would refuse the one of any other answer read meanwhile.
void comandos::armazenarPosicoes(DownloadRelatorio &download)
{
    const ConteudoRelatorio::LeitorPosicoes &lidas = download.preparo.posicoes;
    if (lidas.semPosicao > 0)
        VELTO_LOG(SDebug::Rede, " %d linhas sem posição ignoradas, a primeira a linha %d\n",
                  lidas.semPosicao, lidas.primeiraSemPosicao);
    if (lidas.alemDoLimite > 0)
        VELTO_LOG(SDebug::Rede | SDebug::Erros, " %d linhas além de %d posições ignoradas\n",
                  lidas.alemDoLimite, LIMITE_POSICOES_RELATORIO);
    const auto posicoes = std::make_shared<const QVector<ConteudoRelatorio::Posicao>>(
        std::move(download.preparo.posicoes.posicoes));
    const quint64 id = download.id;
    const RetaguardaRelatorios::Cancelamento cancelado = download.cancelado;
    m_cargaPosicoes->iniciar({
        CargaEmTurnos::deUmaVez([this] {
            transacaoLoja transacao(m_conf);
            m_conf->limparRelatorioPosicoes();
            transacao.confirmar();
        }),
        [this, posicoes, cancelado, proxima = 0]() mutable {
            transacaoLoja transacao(m_conf);
            const int fim = std::min(posicoes->size(), proxima + CargaEmTurnos::ITENS_POR_PASSO);
            // A store error's box turns the event loop: the session may end inside it.
            for (; proxima < fim && !cancelado->load(); ++proxima)
                guardarPosicao(m_conf, posicoes->at(proxima));
            transacao.confirmar();
            return proxima >= posicoes->size() || cancelado->load();
        },
        CargaEmTurnos::deUmaVez([this, id] {
            emit carregarRelatorioPosicoes();
            concluirDownload(id);
        }),
    });
}

void comandos::setExibicaoRelatorio(std::unique_ptr<ExibicaoRelatorio> exibicao)
{
    m_exibicaoRelatorio = std::move(exibicao);
}

QObject *comandos::janelaRelatorio() const
{
    return m_janelaRelatorio;
}

QString comandos::escolherArquivo(const QString &titulo, const QString &inicial,
                                  const QString &filtro)
{
    return m_escolhaArquivo ? m_escolhaArquivo(titulo, inicial, filtro) : QString();
}

bool comandos::perguntar(const QString &titulo, const QString &texto)
{
    return m_pergunta && m_pergunta(titulo, texto);
}
