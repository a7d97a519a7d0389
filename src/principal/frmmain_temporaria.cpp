#include "principal/frmmain.h"

#include "admin/frmconfig.h"
#include "comum/arquivoprivado.h"
#include "comum/sdebug.h"
#include "mapa/miniservidor.h"
#include "monitor/tabelamonitor.h"
#include "principal/linkgoogleearth.h"
#include "protocolo/tcpclient.h"
#include "relatorios/frmrelatorioimagens.h"
#include "sessao/cliconf.h"
#include "veiculo/frmveiculo.h"
#include "widgets/caixaespontanea.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

// Services other windows reach through signals: the temporary connection for bulky answers,
// the grid's last camera image, the image report, the user configuration and Google Earth.

namespace {

// The grid's last-image request.
constexpr int32_t COMANDO_ULTIMA_IMAGEM = 144;

} // namespace

void frmMain::fecharConexaoTemporaria()
{
    // Their readers may still be waiting for bytes further down the stack: the connections are
    // aborted now and freed once those readers have returned.
    for (const ConexaoTemporaria &temporaria : qAsConst(m_temporarias)) {
        if (temporaria.conexao)
            temporaria.conexao->descartar();
    }
    m_temporarias.clear();
}

tcpClient *frmMain::conexaoTemporariaDe(const QObject *solicitante) const
{
    for (const ConexaoTemporaria &temporaria : m_temporarias) {
        if (temporaria.solicitante == solicitante && temporaria.conexao)
            return temporaria.conexao;
    }
    return nullptr;
}

tcpClient *frmMain::abrirConexaoTemporaria(QObject *solicitante)
{
    // The requester's previous connection goes, and those of requesters that are gone; the
    // others still carry requests of their own.
    for (int i = m_temporarias.size() - 1; i >= 0; --i) {
        const ConexaoTemporaria &temporaria = m_temporarias.at(i);
        if (temporaria.conexao && temporaria.solicitante && temporaria.solicitante != solicitante)
            continue;
        if (temporaria.conexao)
            temporaria.conexao->descartar();
        m_temporarias.removeAt(i);
    }
    auto *nova = new tcpClient(this, m_conf, m_comandos, tcpClient::Temporaria, nullptr);
    nova->setObjectName(QStringLiteral("tcpClientTemporaria"));
    nova->setServPorta(m_conf->getServidor(), m_conf->getPorta());
    m_temporarias.append({solicitante, nova});
    return nova;
}

// The temporary connection is made without waiting for it: a slow server would otherwise stop
// the event loop, and with it the live connections, for up to the connection time-out. The
// request goes out once connected.
void frmMain::report(QObject *solicitante)
{
    VELTO_LOG(SDebug::Metodos, "report()\n");
    if (m_sessaoPerdida) {
        VELTO_LOG(SDebug::Metodos, "sessão perdida: nenhuma conexão temporária\n");
        return;
    }
    // A connection still being made attaches for its requester once connected, and the
    // requester then asks for what it wants at that moment: a second request before then
    // (the same picture asked twice) is served by it, not by a second connection.
    if (const tcpClient *pendente = conexaoTemporariaDe(solicitante)) {
        if (pendente->state() == QAbstractSocket::HostLookupState
            || pendente->state() == QAbstractSocket::ConnectingState) {
            VELTO_LOG(SDebug::Metodos, "conexão temporária do solicitante ainda a caminho\n");
            return;
        }
    }
    tcpClient *temporaria = abrirConexaoTemporaria(solicitante);
    const QPointer<QObject> quem(solicitante);
    connect(temporaria, &QAbstractSocket::connected, temporaria, [temporaria, quem] {
        if (quem)
            temporaria->report(quem);
    });
    connect(temporaria, &tcpClient::falhaConexao, this, [] {
        QMessageBox caixa(QMessageBox::Information, tr("Erro de conexão"),
                          tr("Erro ao abrir conexão temporária. Tente novamente!"),
                          QMessageBox::Ok);
        caixaEspontanea::exibir(caixa);
    });
    temporaria->conectarSemEsperar();
}

void frmMain::getUltimaImagemOk(uint16_t ticket, QString data, QPixmap imagem)
{
    const stComando registro = m_conf->getComando(ticket);
    if (registro.solicitante != m_tabelaMonitor || registro.nrComando != COMANDO_ULTIMA_IMAGEM) {
        VELTO_LOG(SDebug::Metodos, "solicitante != tbMonitor\n");
        return;
    }
    VELTO_LOG(SDebug::Metodos, "solicitante = tbMonitor\n");
    const dadosVeiculo veiculo = m_conf->getVeiculo(registro.parametros.toUInt());
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    m_frmVeiculo->setMostrarImagem(true);
    VELTO_LOG(SDebug::Metodos, "Setando imagem\n");
    m_conf->setVeiImagem(veiculo.getVeioid(), imagem, data);
    VELTO_LOG(SDebug::Metodos, "Mostrando Veiculo\n");
    // Its answer opens the vehicle window, which then shows the image tab.
    m_conf->getDispositivosInibidos(veiculo.getVeioid());
}

void frmMain::getRelatorioImagens(uint32_t veioid)
{
    m_frmRelatorioImagens->setInformacoes(veioid);
    m_frmRelatorioImagens->show();
}

void frmMain::slotEnviarUserConfigs()
{
    m_tcpClientPrincipal->setUserConfigs(this);
}

void frmMain::chamarGoogleEarth()
{
    // The feed exists once a login has been accepted; before that there is nothing to show.
    if (!m_miniServidor) {
        VELTO_LOG(SDebug::Metodos, "sem servidor local: nada a abrir\n");
        return;
    }
    const QString documento = linkGoogleEarth::documento(m_miniServidor->endereco(),
                                                         m_frmConfig->getTempoUpdateGoogle());
    // The document carries the feed's secret: it is not logged, and it is written to the
    // user's private folder, not the current directory.
    VELTO_LOG(SDebug::Metodos, "Escreveu sKml inicial (%d bytes)\n", int(documento.size()));
    const QString pasta = miniServidor::pastaArquivos();
    const QString arquivo
        = pasta.isEmpty()
              ? QString()
              : QDir(pasta).filePath(QString::fromLatin1(linkGoogleEarth::NOME_ARQUIVO));
    if (arquivo.isEmpty() || !linkGoogleEarth::gravar(arquivo, documento)) {
        // The operator asked for Google Earth: a window that never opens must say why.
        const QString motivo = arquivo.isEmpty()
                                   ? tr("a pasta privada do programa não pôde ser criada")
                                   : arquivoPrivado::motivoFalha(arquivo);
        VELTO_LOG(SDebug::Erros, "link do Google Earth não gravado: %s (%s)\n",
                  qUtf8Printable(arquivo), qUtf8Printable(motivo));
        QMessageBox::warning(this, tr("Google Earth"),
                             tr("O arquivo %1 não pôde ser gravado: %2.")
                                 .arg(QDir::toNativeSeparators(arquivo), motivo));
        return;
    }
    const QFileInfo info(arquivo);
    VELTO_LOG(SDebug::Metodos, " Filename = %s\n", qPrintable(info.fileName()));
    VELTO_LOG(SDebug::Metodos, " absoluteFilePath = %s\n", qPrintable(info.absoluteFilePath()));
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    VELTO_LOG(SDebug::Metodos, "Criou o arquivo abriu-o com QDesktopServices - Sairá da funcao\n");
    // Nothing tells whether a program took the file (where no Google Earth is installed,
    // none does): the operator learns where it is, to open it in a Google Earth elsewhere.
    QMessageBox::information(this, tr("Google Earth"),
                             tr("O link do Google Earth foi gravado em %1. Abra esse arquivo no "
                                "Google Earth para acompanhar as posições dos veículos.")
                                 .arg(QDir::toNativeSeparators(info.absoluteFilePath())));
}
