#include "protocolo/comandos.h"

#include "comum/notificador.h"
#include "comum/sdebug.h"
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

#include <zlib.h>

#include <array>

// Answers of the report family and the report download.

namespace {

// Type of the operator notice that a report was saved.
constexpr uint16_t EVENTO_RELATORIO_SALVO = 8;
// The date of a position line, in the server's zone; the stored one is in the session's.
const QString FORMATO_DATA_POSICAO = QStringLiteral("yyyy/MM/dd hh:mm:ss");
// The position table is read back as ISO dates (by the map and the positions window), as the
// grid's position report stores them.
const QString FORMATO_DATA_TABELA = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// Latitude, longitude and date: a position line with fewer fields has no position.
constexpr int CAMPOS_POSICAO = 3;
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

// The content unpacked into exactly the size announced: a stream that fails, or that
// unpacks to more or fewer bytes, is no report.
bool descomprimir(const QByteArray &comprimido, uint32_t tamanho, QByteArray *conteudo)
{
    conteudo->resize(int(tamanho));
    uLongf obtido = tamanho;
    const int resultado = uncompress(reinterpret_cast<Bytef *>(conteudo->data()), &obtido,
                                     reinterpret_cast<const Bytef *>(comprimido.constData()),
                                     uLong(comprimido.size()));
    if (resultado == Z_OK && obtido == tamanho)
        return true;
    VELTO_LOG(SDebug::Rede | SDebug::Erros, " uncompress=%d: %lu de %u bytes\n", resultado,
              static_cast<unsigned long>(obtido), tamanho);
    conteudo->clear();
    return false;
}

} // namespace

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

    QByteArray conteudo;
    if (!descomprimir(bruto, tamanho, &conteudo)) {
        Notificador::critico(tr("Erro"), tr("O relatório recebido está corrompido."));
        return 0;
    }
    bruto.clear();
    switch (formato) {
    case Html:
        mostrarRelatorio(conteudo, relatorio);
        break;
    case Kml:
        salvarKml(conteudo);
        break;
    case Pdf:
        salvarPdfCsv(conteudo, QStringLiteral("pdf"), &m_fileNamePdf);
        break;
    case Csv:
        salvarPdfCsv(conteudo, QStringLiteral("csv"), &m_fileNameCsv);
        break;
    case Pos:
        armazenarPosicoes(conteudo);
        break;
    }
    return 0;
}

void comandos::mostrarRelatorio(const QByteArray &conteudo, uint32_t relatorio)
{
    if (!m_exibicaoRelatorio) {
        VELTO_LOG(SDebug::Rede, "%s\n", " sem janela de relatório: nada mostrado");
        return;
    }
    if (QObject *anterior = m_janelaRelatorio.data())
        m_exibicaoRelatorio->retirar(anterior);
    m_janelaRelatorio = m_exibicaoRelatorio->mostrar(conteudo, m_conf, relatorio);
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

void comandos::salvarKml(const QByteArray &conteudo)
{
    const QString extensao = QStringLiteral("kml");
    const QString nome = comExtensao(escolherArquivo(tr("Salvar o relatório no arquivo"),
                                                     nomeOferecido(m_fileNameKml, extensao),
                                                     QStringLiteral("%1 (*.%1)").arg(extensao)),
                                     extensao);
    m_fileNameKml = nome;
    if (nome.isEmpty()) {
        VELTO_LOG(SDebug::Rede, "%s\n", " desistiu de salvar");
        return;
    }
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        Notificador::critico(tr("Erro"), tr("Não foi possível salvar o arquivo!"));
        return;
    }
    if (gravarRelatorio(arquivo, conteudo))
        anunciarRelatorioSalvo(nome, QString());
}

void comandos::salvarPdfCsv(const QByteArray &conteudo, const QString &extensao, QString *lembrado)
{
    QFile arquivo;
    for (;;) {
        const QString nome = comExtensao(escolherArquivo(tr("Salvar o relatório no arquivo"),
                                                         nomeOferecido(*lembrado, extensao),
                                                         QStringLiteral("%1 (*.%1)").arg(extensao)),
                                         extensao);
        if (nome.isEmpty()) {
            VELTO_LOG(SDebug::Rede, "%s\n", " desistiu de salvar");
            return;
        }
        *lembrado = nome;
        arquivo.setFileName(nome);
        if (arquivo.open(QIODevice::WriteOnly))
            break;
        if (!perguntar(tr("Erro"),
                       tr("Não foi possível salvar o arquivo! Deseja tentar novamente?")))
            return;
    }
    if (gravarRelatorio(arquivo, conteudo))
        anunciarRelatorioSalvo(arquivo.fileName(), QStringLiteral(" "));
}

bool comandos::gravarRelatorio(QFile &arquivo, const QByteArray &conteudo)
{
    // A write that the device buffered can still fail when it is flushed.
    if (arquivo.write(conteudo) == conteudo.size() && arquivo.flush())
        return true;
    Notificador::critico(tr("Erro"),
                         tr("Ocorreu um erro ao gravar o arquivo:%1").arg(arquivo.errorString()));
    return false;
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

void comandos::armazenarPosicoes(const QByteArray &conteudo)
{
    const QStringList linhas = QString::fromLatin1(conteudo).split(QLatin1Char('\n'));
    transacaoLoja transacao(m_conf);
    m_conf->limparRelatorioPosicoes();
    // The first line names the columns.
    for (int i = 1; i < linhas.size(); ++i) {
        const QString &linha = linhas.at(i);
        if (linha.simplified().isEmpty())
            continue;
        const QStringList campos = linha.split(QLatin1Char(';'));
        if (campos.size() < CAMPOS_POSICAO) {
            VELTO_LOG(SDebug::Rede, " linha %d sem posição ignorada\n", i + 1);
            continue;
        }
        const QString data = QDateTime::fromString(m_conf->converterDataHoraDoServidor(
                                                       campos.at(2), FORMATO_DATA_POSICAO),
                                                   FORMATO_DATA_POSICAO)
                                 .toString(FORMATO_DATA_TABELA);
        m_conf->insRelatorioPosicoes(data, 0, 0, 0, 0, campos.at(0).toDouble(),
                                     campos.at(1).toDouble(), QString(), QString(), QString(),
                                     QString(), 0, 0, 0, 0, 0, QString(), 0, QString(), QString(),
                                     QString(), QString(), QString());
    }
    transacao.confirmar();
    emit carregarRelatorioPosicoes();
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
