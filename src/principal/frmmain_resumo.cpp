// Family: tool bars, status bar, grid filters, dock windows and the occurrence summary.
// This file: the occurrence summaries, the column chooser, the notification counter and the
// look-and-feel notice.

#include "principal/frmmain.h"

#include "comum/nomesacoes.h"
#include "comum/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "sessao/cliconf.h"
#include "widgets/caixaespontanea.h"
#include "widgets/dicatextosimples.h"
#include "widgets/retencaoponteiro.h"
#include "widgets/scheckcoluna.h"
#include "widgets/textosimples.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QSet>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {

enum class Descricao { Completa, SemDuasPalavras, Alarme };
enum class Lista { Alertas, Mensagens, Macros };

struct TipoResumo
{
    Lista lista;
    const char *rotulo;
    const char *icone;
    Descricao descricao;
};

// What an occurrence kind looks like in the summaries; unknown kinds are plain alerts.
TipoResumo tipoResumo(int codigo)
{
    switch (codigo) {
    case 0:
        return {Lista::Alertas, QT_TRANSLATE_NOOP("frmMain", "Pânico"), "resumo_panico.png",
                Descricao::Completa};
    case 1:
        return {Lista::Macros, QT_TRANSLATE_NOOP("frmMain", "Macro KB60"), "resumo_macro_kb60.png",
                Descricao::SemDuasPalavras};
    case 2:
        return {Lista::Mensagens, QT_TRANSLATE_NOOP("frmMain", "Texto livre"),
                "resumo_texto_livre.png", Descricao::SemDuasPalavras};
    case 3:
    case 5:
    case 8:
        return {Lista::Macros, QT_TRANSLATE_NOOP("frmMain", "Macro VLQR"), "resumo_macro_vlqr.png",
                Descricao::SemDuasPalavras};
    case 6:
        return {Lista::Alertas, QT_TRANSLATE_NOOP("frmMain", "Alerta"), "resumo_eventos.png",
                Descricao::Alarme};
    case 9:
        return {Lista::Alertas, QT_TRANSLATE_NOOP("frmMain", "Pânico teste"), "panico_teste.png",
                Descricao::Completa};
    default:
        return {Lista::Alertas, QT_TRANSLATE_NOOP("frmMain", "Alerta"), "resumo_eventos.png",
                Descricao::Completa};
    }
}

// Everything up to and including the first blank goes; a text without one stays whole.
QString semPrimeiraPalavra(const QString &texto)
{
    const int espaco = texto.indexOf(QLatin1Char(' '));
    return espaco < 0 ? texto : texto.mid(espaco + 1);
}

// The event configurations with at least one unviewed occurrence, of any kind, taken from
// the grouped rows themselves, so that a rebuild reads the store once.
QSet<QString> configuracoesNaoVisualizadas(const QList<QStringList> &linhas)
{
    QSet<QString> naoVisualizadas;
    for (const QStringList &linha : linhas) {
        if (linha.value(3).toUInt() > 0)
            naoVisualizadas.insert(linha.value(0));
    }
    return naoVisualizadas;
}

// The icon-text counters are unsigned decimals; anything else reads as 0.
uint32_t lerContador(const QAction *acao)
{
    return acao ? acao->iconText().toUInt() : 0u;
}

} // namespace

void frmMain::atualizarOcorrencia(dadosOcorrencia)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_reconstrucaoPendente)
        return;
    m_reconstrucaoPendente = true;
    QTimer::singleShot(0, this, &frmMain::reconstruirResumoOcorrencias);
}

void frmMain::atualizarOcorrenciasCargaInicial(QList<dadosOcorrencia>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    atualizarOcorrencia(dadosOcorrencia());
}

void frmMain::reconstruirResumoOcorrencias()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Cleared first: an occurrence announced while this runs (a store error box runs its own
    // event loop) schedules one more rebuild instead of being lost.
    m_reconstrucaoPendente = false;
    m_resumoAdiado = resumoRetido();
    if (m_resumoAdiado) {
        for (RetencaoPonteiro *retencao : qAsConst(m_retencoesResumo)) {
            if (retencao->retendo())
                retencao->adiar();
        }
        return;
    }
    const QList<QStringList> linhas = m_conf->getOcorrenciasResumo();
    const QSet<QString> naoVisualizadas = configuracoesNaoVisualizadas(linhas);
    const QBrush corOcorrencia(QColor::fromRgb(m_conf->getCorOcorrencia()));

    QListWidget *const listas[] = {m_listaAlertas, m_listaMensagens, m_listaMacros};
    uint32_t totais[] = {0, 0, 0};
    for (QListWidget *lista : listas)
        lista->clear();

    for (const QStringList &linha : linhas) {
        const QString configuracao = linha.value(0);
        const QString contagem = linha.value(1);
        const TipoResumo tipo = tipoResumo(linha.value(2).toInt());

        QString descricao = m_conf->montarDescricaoAcoes(configuracao, false, false);
        if (tipo.descricao == Descricao::SemDuasPalavras)
            descricao = semPrimeiraPalavra(semPrimeiraPalavra(descricao));
        else if (tipo.descricao == Descricao::Alarme)
            descricao = tr("Alarme: %1").arg(descricao);

        const int indice = static_cast<int>(tipo.lista);
        auto *item = new QListWidgetItem(
            QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(tipo.icone)),
            descricao + QStringLiteral(" (") + contagem + QLatin1Char(')'), listas[indice]);
        item->setToolTip(tr(tipo.rotulo));
        item->setData(Qt::UserRole, configuracao);
        if (naoVisualizadas.contains(configuracao))
            item->setBackground(corOcorrencia);
        totais[indice] += contagem.toUInt();
    }

    mostrarFiltroResumo();

    const char *const contadores[]
        = {NomeAcao::ResumoAlertas, NomeAcao::ResumoMensagens, NomeAcao::ResumoMacros};
    for (int i = 0; i < 3; ++i) {
        if (QAction *acao = acaoComando(contadores[i]))
            acao->setIconText(QString::number(totais[i]));
    }
}

bool frmMain::resumoRetido() const
{
    return std::any_of(m_retencoesResumo.cbegin(), m_retencoesResumo.cend(),
                       [](const RetencaoPonteiro *retencao) { return retencao->retendo(); });
}

void frmMain::soltarResumo()
{
    if (m_resumoAdiado)
        reconstruirResumoOcorrencias();
}

void frmMain::atualizarNotificacoes(uint32_t quantidade)
{
    QAction *acao = acaoComando(NomeAcao::Notificacoes);
    if (!acao)
        return;
    // The removal's 4294967295 takes one off; the count never falls below zero.
    const int64_t total = int64_t(lerContador(acao)) + int32_t(quantidade);
    acao->setIconText(QString::number(std::max<int64_t>(total, 0)));
}

void frmMain::colunaAlterado(sCheckColuna *coluna, int estado)
{
    const int posicao = m_colunas.indexOf(coluna);
    if (posicao < 0)
        return;
    m_tabelaMonitor->ocultarColuna(posicao, estado != Qt::Checked);
}

void frmMain::eventoSelecionado(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString configuracao = item->data(Qt::UserRole).toString();
    const QList<uint32_t> veiculos = m_conf->getOcorrenciasResumoFiltro(configuracao);
    // An entry without vehicles leaves the filter in force as it was (the grid's own rule).
    if (veiculos.isEmpty())
        return;
    m_configuracaoFiltroResumo = configuracao;
    m_textoFiltroResumo = item->text();
    m_tabelaMonitor->filtroResumoEventos(veiculos);
    abrirBarraFiltro();
}

// Told by the grid whenever a filter changes: the summary's filter may have come or gone.
void frmMain::mostrarFiltroResumo()
{
    const bool ativo
        = m_tabelaMonitor->filtroResumoAtivo() && !m_configuracaoFiltroResumo.isEmpty();
    if (!ativo) {
        m_configuracaoFiltroResumo.clear();
        m_textoFiltroResumo.clear();
    }
    destacarEntradaFiltroResumo();
    if (m_acaoAvisoFiltroResumo)
        m_acaoAvisoFiltroResumo->setVisible(ativo);
    if (!ativo || !m_rotuloFiltroResumo)
        return;
    const QString texto = tr("Filtro do resumo: %1").arg(textoSimples(m_textoFiltroResumo));
    // A long event name keeps the button in sight; the whole name is in the tip.
    const int largura = m_rotuloFiltroResumo->fontMetrics().averageCharWidth() * 40;
    m_rotuloFiltroResumo->setText(
        m_rotuloFiltroResumo->fontMetrics().elidedText(texto, Qt::ElideRight, largura));
    m_rotuloFiltroResumo->setToolTip(dicaTextoSimples(texto));
}

// The entry the grid is cut to stays highlighted, in its list alone, though a rebuild made
// the entries anew; with no summary filter no entry is.
void frmMain::destacarEntradaFiltroResumo()
{
    for (QListWidget *lista : {m_listaAlertas, m_listaMensagens, m_listaMacros}) {
        if (!lista)
            continue;
        QListWidgetItem *destacado = nullptr;
        for (int i = 0; !m_configuracaoFiltroResumo.isEmpty() && i < lista->count(); ++i) {
            QListWidgetItem *item = lista->item(i);
            if (item->data(Qt::UserRole).toString() == m_configuracaoFiltroResumo) {
                destacado = item;
                break;
            }
        }
        if (destacado) {
            lista->setCurrentItem(destacado, QItemSelectionModel::ClearAndSelect);
            m_textoFiltroResumo = destacado->text();
        } else {
            lista->clearSelection();
        }
    }
}

void frmMain::notificarLookAndFeel()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QMessageBox caixa;
    auto *naoExibir = new QCheckBox(tr("Não exibir novamente"), &caixa);
    caixa.setCheckBox(naoExibir);
    if (m_conf->getLookAndFeel() == 2)
        caixa.setIcon(QMessageBox::Information);
    else
        caixa.setIconPixmap(QPixmap(QStringLiteral(":/main/imagens/velto.png")));
    caixa.setTextFormat(Qt::RichText);
    caixa.setText(tr("Prezado(a) cliente, você pode alterar a aparência do seu sistema para o "
                     "padrão Pelmora em: <b>Ferramentas > Configurar Sistema > Aba Geral > Opção "
                     "aparência</b>"));
    caixaEspontanea::exibir(caixa);
    if (naoExibir->isChecked())
        m_conf->setNotificaLf(false);
}
