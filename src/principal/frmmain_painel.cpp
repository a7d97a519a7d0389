// Family: message panel, occurrence pop-ups, vehicle shortcuts and the video icons of the grid.

#include "areas/frmcadareaonline.h"
#include "areas/frmcadareaqzt.h"
#include "comum/comando.h"
#include "comum/eventoservidor.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "motoristas/frmcadmotorista.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "pontos/frmcadpontoreferencia.h"
#include "principal/frmmain.h"
#include "principal/frmsenha.h"
#include "protocolo/comandos.h"
#include "protocolo/destinoparametro.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "sessao/cliconf.h"
#include "veiculo/frmveiculo.h"
#include "widgets/caixaespontanea.h"
#include "widgets/caixapopup.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QMetaMethod>
#include <QStatusBar>
#include <QTimer>

namespace {

constexpr int INTERVALO_POPUP_MS = 1000;
constexpr int DURACAO_PROGRESSO_MS = 2000;

// An item of an event list, or an empty value when the list is shorter: the server decides
// how many items an event carries.
QVariant item(const QVariantList &dados, int indice)
{
    return indice < dados.size() ? dados.at(indice) : QVariant();
}

// The state of an occurrence update travels as a character code or as a text.
QChar caractereEstado(const QVariant &valor)
{
    if (valor.type() == QVariant::String || valor.type() == QVariant::Char) {
        const QString texto = valor.toString();
        return texto.isEmpty() ? QChar() : texto.at(0);
    }
    return QChar(static_cast<ushort>(valor.toUInt() & 0xFF));
}

} // namespace

// --- the message panel

QString frmMain::textoServidor(const QString &texto)
{
    return trechoLegivel::de(texto, int(TAM_TEXTO));
}

void frmMain::escreverGrupo(const QStringList &detalhes, const QString &cabecalho)
{
    for (const QString &detalhe : detalhes)
        mensagemNova(detalhe);
    mensagemNova(cabecalho, true);
}

void frmMain::comandoAceito(uint16_t comando, uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "> comando=%u ticket=%u\n", unsigned(comando), unsigned(ticket));
    switch (comando) {
    case Comando::GetRotas:
    case Comando::GetPontosRota:
    case Comando::GetVeiculosRota:
    case Comando::Report:
    case Comando::ExcluirGrupoRotograma:
    case Comando::SetAcoesRotograma:
    case Comando::ExcluirLayoutRotograma:
    case Comando::AssociarPontoAreaGrupoRotograma:
        return;
    default:
        break;
    }
    acaoComandoAceito(comando, ticket);
    escreverGrupo({comandos::getDescricaoComando(comando).toHtmlEscaped()},
                  tr("Comando aceito pelo servidor:"));
}

// What an accepted command does besides its panel lines.
void frmMain::acaoComandoAceito(uint16_t comando, uint16_t ticket)
{
    switch (comando) {
    case Comando::RelatorioPosicoes:
        // Sized to its first rows before it shows: a window manager framing a window just shown
        // may report its first size after the program's resize, and keep that one.
        m_frmRelatorioPosicoes->gerarRelatorioPosicoes();
        m_frmRelatorioPosicoes->show();
        break;
    case Comando::InserirPontoReferencia:
    case Comando::AtualizarPontoReferencia:
        if (auto *cadastro = m_mapa->findChild<frmCadPontoReferencia *>())
            cadastro->show();
        break;
    case Comando::AlterarSenha: {
        // Later changes in this session compare with the password the server now holds.
        const stComando pedido = m_conf->getComando(ticket);
        if (pedido.nrComando == comando && pedido.solicitante == cadastro<frmSenha>()
            && pedido.ticket == ticket)
            m_conf->setSenha(cadastro<frmSenha>()->senhaEnviada());
        break;
    }
    case Comando::InserirAtualizarAreaQzt: {
        const stComando pedido = m_conf->getComando(ticket);
        if (pedido.solicitante && pedido.solicitante == cadastro<FrmCadAreaOnline>()) {
            cadastro<FrmCadAreaOnline>()->incrementarProgresso();
        } else if (pedido.solicitante == m_mapa) {
            if (auto *cadastro = m_mapa->findChild<frmCadAreaQzt *>())
                cadastro->show();
        } else {
            // A further map window: only a live one is looked at.
            for (QMainWindow *janela : qAsConst(m_janelasMapa)) {
                auto *mapa = janela->findChild<sMapa *>();
                if (mapa && mapa == pedido.solicitante) {
                    if (auto *cadastro = mapa->findChild<frmCadAreaQzt *>())
                        cadastro->show();
                }
            }
        }
        break;
    }
    case Comando::ExibirSenhaMotorista:
        cadastro<frmCadMotorista>()->show();
        cadastro<frmCadMotorista>()->mostrarSenhaMotorista();
        break;
    case Comando::InserirAtualizarAreaComDescricao:
    case Comando::InserirAtualizarAreaCircular:
        cadastro<FrmCadAreaOnline>()->incrementarProgresso();
        break;
    default:
        break;
    }
}

void frmMain::comandoRecusado(uint16_t comando, uint16_t ticket, QString erro)
{
    VELTO_LOG(SDebug::Metodos, "> comando=%u ticket=%u\n", unsigned(comando), unsigned(ticket));
    emit closeLoadScreen();
    erro = textoServidor(erro);
    escreverGrupo({erro.toHtmlEscaped(), comandos::getDescricaoComando(comando).toHtmlEscaped()},
                  tr("Comando recusado pelo servidor:"));
    avisarRecusa(comando, ticket);
    // A map's save refused because the one before it was stored after all: the map says so.
    const auto *mapa = qobject_cast<const sMapa *>(solicitanteVivo(comando, ticket));
    if (mapa && mapa->recusaExplicada(comando, ticket))
        return;
    // The refusal may come in while the operator works in another window (a map's drawing).
    QMessageBox caixa(QMessageBox::Critical, tr("Comando recusado"), erro, QMessageBox::Ok);
    caixa.setTextFormat(Qt::PlainText);
    caixaEspontanea::exibir(caixa);
}

// The requester of that request, when it is still one of this window's objects.
QObject *frmMain::solicitanteVivo(uint16_t comando, uint16_t ticket) const
{
    const stComando pedido = m_conf->getComando(ticket);
    if (!pedido.solicitante || pedido.nrComando != comando || pedido.ticket != ticket)
        return nullptr;
    QList<QObject *> vivos = findChildren<QObject *>();
    for (QMainWindow *janela : qAsConst(m_janelasMapa)) {
        vivos.append(janela);
        vivos.append(janela->findChildren<QObject *>());
    }
    return vivos.contains(pedido.solicitante) ? pedido.solicitante : nullptr;
}

// A window that disabled itself while it waits for its answer would wait for ever: it is told
// of the refusal through its slot pedidoRecusado(uint16_t) when it has one, else enabled
// again. Only a window that is still alive (one of this window's objects) is reached.
void frmMain::avisarRecusa(uint16_t comando, uint16_t ticket)
{
    QObject *solicitante = solicitanteVivo(comando, ticket);
    if (!solicitante)
        return;
    const int indice = solicitante->metaObject()->indexOfMethod("pedidoRecusado(uint16_t)");
    if (indice >= 0) {
        solicitante->metaObject()->method(indice).invoke(solicitante, Qt::DirectConnection,
                                                         Q_ARG(uint16_t, ticket));
        return;
    }
    if (auto *janela = qobject_cast<QWidget *>(solicitante); janela && !janela->isEnabled())
        janela->setEnabled(true);
}

void frmMain::comandoComErro(uint16_t comando, uint16_t ticket, QString erro)
{
    VELTO_LOG(SDebug::Metodos, "> comando=%u ticket=%u\n", unsigned(comando), unsigned(ticket));
    emit closeLoadScreen();
    erro = textoServidor(erro);
    escreverGrupo({erro.toHtmlEscaped(), comandos::getDescricaoComando(comando).toHtmlEscaped()},
                  tr("Falha no comando:"));
}

void frmMain::comandoAceito_ou_duplicado_msg(uint16_t comando, uint16_t ticket, QString texto)
{
    VELTO_LOG(SDebug::Metodos, "> comando=%u ticket=%u\n", unsigned(comando), unsigned(ticket));
    texto = textoServidor(texto);
    escreverGrupo({texto.toHtmlEscaped(), comandos::getDescricaoComando(comando).toHtmlEscaped()},
                  tr("Comando aceito pelo servidor:"));
    cadastro<frmEmbarqueMultiplosMotoristas>()->adicionarMensagem(texto);
}

void frmMain::novoEvento(uint16_t tipo, QVariantList dados)
{
    QString texto;
    switch (tipo) {
    case EventoServidor::AtuCliente:
        texto = tr("Alerta de atualização de cadastro de clientes: %1 - %2 - %3")
                    .arg(trechoLegivel::de(item(dados, 1).toString()).toHtmlEscaped(),
                         trechoLegivel::de(item(dados, 2).toString()).toHtmlEscaped(),
                         trechoLegivel::de(item(dados, 3).toString()).toHtmlEscaped());
        break;
    case EventoServidor::AtuVeiculo:
        return;
    case EventoServidor::RemCliente:
        texto = tr("Alerta de remoção de cadastro de clientes");
        break;
    case EventoServidor::RemVeiculo:
        texto = tr("Alerta de remoção de cadastro de veí\u00AD"
                   "culos");
        break;
    case EventoServidor::Posicao:
        VELTO_LOG(SDebug::Metodos, "EVT_POSICAO\n");
        return;
    case EventoServidor::Ocorrencia: {
        const dadosOcorrencia ocorrencia = m_conf->getOcorrencia(item(dados, 0).toULongLong());
        const dadosVeiculo veiculo = m_conf->getVeiculo(ocorrencia.getVeioid());
        const QString acao = m_conf->montarDescricaoAcoes(item(dados, 4).toString(), true, false);
        const QString alerta
            = m_conf->montarDescricaoAcoes(item(dados, 3).toString(), false, false);
        texto = tr("Nova Ocorrência: %1<br> Alerta:%2<br>Ação:%3")
                    .arg(veiculo.getPlaca().toHtmlEscaped(), alerta.toHtmlEscaped(),
                         acao.toHtmlEscaped());
        break;
    }
    case EventoServidor::AtuOcorrencia: {
        const dadosOcorrencia ocorrencia = m_conf->getOcorrencia(item(dados, 0).toULongLong());
        const dadosVeiculo veiculo = m_conf->getVeiculo(ocorrencia.getVeioid());
        const QString estado = caractereEstado(item(dados, 1)) == QLatin1Char('V')
                                   ? tr("Visualizado")
                                   : tr("Concluí\u00AD"
                                        "do");
        texto = tr("Atualização de Ocorrência: %1 %2")
                    .arg(veiculo.getPlaca().toHtmlEscaped(), estado);
        break;
    }
    case EventoServidor::Popup: {
        QString corpo = item(dados, 1).toString();
        corpo.replace(QLatin1Char('^'), QLatin1Char(' '));
        corpo.replace(QLatin1Char('|'), QStringLiteral("<br>"));
        // A third item, which no server event carries, names the file that a notice of the
        // client's own links to.
        enfileirarPopup(item(dados, 0).toString(),
                        QStringLiteral("<html><body><font size=\"4\">") + corpo
                            + QStringLiteral("</font></body></html>"),
                        item(dados, 2).toUrl());
        return;
    }
    default:
        texto = tr("Alerta desconhecido");
        break;
    }
    escreverGrupo({texto}, tr("Novo Alerta:"));
}

void frmMain::progresso(uint16_t, uint16_t, QString texto)
{
    statusBar()->showMessage(textoServidor(texto), DURACAO_PROGRESSO_MS);
    QCoreApplication::processEvents();
}

// --- pop-ups

void frmMain::mostrarPopup()
{
    // A notice nobody asked for waits while the operator is in a menu or a dialog of their own:
    // a modal box would close the menu under the mouse or cover the dialog being filled in.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    // Stopped while a box is open, so that the next tick cannot open a second one.
    m_timerPopup->stop();
    while (!m_titulosPopup.isEmpty() && !m_textosPopup.isEmpty()) {
        CaixaPopup caixa(m_titulosPopup.first(), m_textosPopup.first(), m_arquivosPopup.value(0));
        caixaEspontanea::exibir(caixa);
        m_titulosPopup.removeFirst();
        m_textosPopup.removeFirst();
        m_arquivosPopup.removeFirst();
    }
    if (m_popupsDescartados > 0) {
        escreverGrupo({tr("Mensagens do servidor não exibidas: %1").arg(m_popupsDescartados)},
                      tr("Novo Alerta:"));
        m_popupsDescartados = 0;
    }
    m_timerPopup->start(INTERVALO_POPUP_MS);
}

// --- vehicle shortcuts

void frmMain::abrirVeiculoNaPagina(void (frmVeiculo::*pagina)(bool))
{
    const uint32_t veioid = m_tabelaMonitor->getVeiculoSelecionado();
    if (veioid == 0)
        return;
    (m_frmVeiculo->*pagina)(true);
    mostrarVeiculo(veioid);
}

void frmMain::mostrarVeiculoImagem()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_tabelaMonitor->getVeiculoSelecionado() != 0)
        m_tabelaMonitor->cmdGetUltimaImagem();
}

void frmMain::mostrarVeiculoAlerta()
{
    abrirVeiculoNaPagina(&frmVeiculo::setMostrarAlertas);
}

void frmMain::mostrarVeiculoTexto()
{
    abrirVeiculoNaPagina(&frmVeiculo::setMostrarTextoLivre);
}

void frmMain::mostrarVeiculoMacro()
{
    abrirVeiculoNaPagina(&frmVeiculo::setMostrarMacros);
}

// The answer to the inhibited-device request opens the vehicle window.
void frmMain::mostrarVeiculo(uint32_t veioid)
{
    VELTO_LOG(SDebug::Metodos, "> veioid=%u\n", veioid);
    if (veioid == 0)
        veioid = m_tabelaMonitor->getVeiculoSelecionado();
    if (veioid != 0)
        m_conf->getDispositivosInibidos(veioid);
}

void frmMain::mostrarVeiculo(uint32_t veioid, QList<uint32_t> dispositivosInibidos)
{
    VELTO_LOG(SDebug::Metodos, "> veioid=%u\n", veioid);
    if (veioid == 0) {
        VELTO_LOG(SDebug::Erros, " sem veioid para mostrar o veículo\n");
        return;
    }
    m_frmVeiculo->accept();
    m_frmVeiculo->mostrarVeiculo(veioid, dispositivosInibidos, true);
}

// --- video icons of the grid

void frmMain::aplicarIconesVideo()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!m_tabelaMonitor)
        return;
    // Only the video cells change, written by vehicle: rows sorted by them take their places
    // once, at the end.
    const auto escrever = [this](uint32_t veioid, int papel, const QVariant &valor) {
        m_tabelaMonitor->escreverDado(veioid, tabelaMonitor::ColVideo, papel, valor);
    };
    const QHash<uint32_t, QPair<QString, int>> videos = m_conf->getUltimosVideosEventoRisco();
    for (const uint32_t veioid : m_tabelaMonitor->veiculos()) {
        const QPair<QString, int> video = videos.value(veioid, qMakePair(QString(), 0));
        VELTO_LOG(SDebug::Testes, "aplicarIconesVideo veioid=%u rawVideoId=%s status=%d\n", veioid,
                  qPrintable(video.first), video.second);
        const bool semVideo = video.first.isEmpty() || video.first == QLatin1String("0");
        // Most rows have no video: their cells stay empty, as the grid leaves them.
        const bool tinha
            = m_tabelaMonitor->dadoCelula(veioid, tabelaMonitor::ColVideo, Qt::UserRole + 1)
                  .isValid();
        if (!tinha && semVideo)
            continue;
        escrever(veioid, Qt::DisplayRole, QString());
        escrever(veioid, Qt::DecorationRole, QVariant());
        escrever(veioid, Qt::ToolTipRole, QVariant());
        escrever(veioid, Qt::UserRole, QString());
        escrever(veioid, Qt::UserRole + 1, 0);
        if (semVideo)
            continue;
        escrever(veioid, Qt::UserRole + 1, video.second);
        switch (video.second) {
        case 0:
        case 1:
        case 2:
            escrever(veioid, Qt::DecorationRole, tabelaMonitor::iconeVideo(false));
            escrever(veioid, Qt::ToolTipRole, tr("Carregando..."));
            break;
        case 3:
        case 5:
            escrever(veioid, Qt::ToolTipRole, tr("Vídeo indisponível."));
            break;
        case 4:
            escrever(veioid, Qt::DecorationRole, tabelaMonitor::iconeVideo(true));
            escrever(veioid, Qt::ToolTipRole, tr("Visualizar"));
            escrever(veioid, Qt::UserRole, QStringLiteral("videoevento://%1").arg(video.first));
            break;
        default:
            break;
        }
    }
    m_tabelaMonitor->aplicarQuadro();
}
