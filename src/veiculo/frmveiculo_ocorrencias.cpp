// Family: the vehicle window's occurrence panels: loading them, marking what was seen and
// turning the panels' answers into status requests.
#include "veiculo/frmveiculo.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "veiculo/sframeevento.h"

#include <QScrollArea>
#include <QVBoxLayout>

// The alerts, free texts and macros of the vehicle, each in a panel that scrolls in its tab.
void frmVeiculo::montarPaineisOcorrencias()
{
    // Each row ties a tab to the type its panel is built with and to the window's member that will
    // hold that panel. The member is given by its address, so the loop can assign frameAlertas and
    // the others through one statement.
    struct Painel
    {
        QWidget *aba;
        int tipo;
        sFrameEvento **membro;
        const char *nome;
    };
    const Painel paineis[] = {
        {tabAlertas, sFrameEvento::Alerta, &frameAlertas, "frameAlertas"},
        {tabTextoLivre, sFrameEvento::MensagemLivre, &frameTextoLivre, "frameTextoLivre"},
        {tabMacros, sFrameEvento::Macro, &frameMacros, "frameMacros"},
    };
    // This loop must run before the connections below, which use the three members it fills. Each
    // tab must already have a layout, because layout() is used without a test.
    for (const Painel &p : paineis) {
        auto *rolagem = new QScrollArea(this);
        *p.membro = new sFrameEvento(this, p.tipo, conf);
        (*p.membro)->setObjectName(QLatin1String(p.nome));
        // The scroll area takes ownership of the panel here, although the panel was created with
        // the window as its parent.
        rolagem->setWidget(*p.membro);
        rolagem->setWidgetResizable(true);
        p.aba->layout()->addWidget(rolagem);
    }

    connect(frameAlertas, &sFrameEvento::concluirOcorrencia, this, &frmVeiculo::concluirOcorrencia);
    connect(frameAlertas, &sFrameEvento::requestMorePending, this, &frmVeiculo::requestMorePending);
    connect(frameAlertas, &sFrameEvento::atualizarOcorrenciaStatus, this,
            &frmVeiculo::atualizarOcorrenciaStatus);
    // qOverload picks the signal that carries a dadosOcorrencia reference. The alert panel is the
    // only one wired to conclude all, while the reference point signal is wired only for macros
    // and free texts.
    connect(frameAlertas, qOverload<dadosOcorrencia &>(&sFrameEvento::concluirTodasOcorrencias),
            this, &frmVeiculo::concluirTodasOcorrencias);
    for (sFrameEvento *painel : {frameMacros, frameTextoLivre}) {
        connect(painel, &sFrameEvento::concluirOcorrencia, this, &frmVeiculo::concluirOcorrencia);
        connect(painel, &sFrameEvento::atualizarOcorrenciaStatus, this,
                &frmVeiculo::atualizarOcorrenciaStatus);
        connect(painel, &sFrameEvento::inserirPontoReferenciaEvento, this,
                &frmVeiculo::inserirPontoReferenciaEvento);
        connect(painel, &sFrameEvento::requestMorePending, this, &frmVeiculo::requestMorePending);
    }
}

// Empties the panels but leaves qtdAlertas, qtdTextoLivre, qtdMacros and the tab titles as they
// were; carregarOcorrencias sets those again itself.
void frmVeiculo::limpar()
{
    VELTO_LOG(SDebug::Metodos, "limpar()\n");
    for (sFrameEvento *painel : {frameAlertas, frameTextoLivre, frameMacros})
        painel->limpar();
}

// Tells the server which groups of the vehicle now show an occurrence that nobody has seen;
// free texts and macros are seen only when they are opened.
void frmVeiculo::atualizarOcorrenciasNaoVisualizadas()
{
    VELTO_LOG(SDebug::Metodos, "atualizarOcorrenciasNaoVisualizadas()\n");
    // A veioid of 0 means there is no vehicle to ask about, so nothing is sent.
    if (veioid == 0)
        return;
    const QList<QStringList> linhas = conf->getOcorrenciasNaoVisualizadas(veioid);
    for (const QStringList &linha : linhas) {
        // A row holds the occurrence id, the event code and the configuration text, in that order.
        // value() gives an empty string for a missing column, which reads as 0 instead of going
        // out of range.
        const uint32_t codigo = linha.value(1).toUInt();
        if (sFrameEvento::eventoDeMacro(codigo) || codigo == sFrameEvento::EventoTextoLivre)
            continue;
        emit atualizarOcorrencias(this, linha.value(0).toULongLong(), codigo, veioid,
                                  sFrameEvento::StatusNaoVisualizado, linha.value(2));
    }
}

// Rebuilds the three panels from what conf holds for the vehicle and counts each one again. The
// counts serve the tab titles and also the tests that decide when to ask the server for more.
void frmVeiculo::carregarOcorrencias()
{
    VELTO_LOG(SDebug::Metodos, "carregarOcorrencias()\n");
    limpar();
    const QList<dadosOcorrencia> ocorrencias = conf->getOcorrencias(veioid);
    qtdAlertas = qtdTextoLivre = qtdMacros = 0;
    {
        // One Lote per panel lives for the whole insertion loop. The inner braces end all three
        // before the tab titles are written.
        const sFrameEvento::Lote loteAlertas(*frameAlertas);
        const sFrameEvento::Lote loteTextos(*frameTextoLivre);
        const sFrameEvento::Lote loteMacros(*frameMacros);
        for (const dadosOcorrencia &ocorrencia : ocorrencias) {
            const uint32_t codigo = ocorrencia.getEveoid();
            // The order of the tests sorts each occurrence into exactly one panel. Alerts are the
            // last case, so a code that is neither a free text nor a macro still appears there and
            // is counted.
            if (codigo == sFrameEvento::EventoTextoLivre) {
                frameTextoLivre->inserirOcorrencia(ocorrencia);
                ++qtdTextoLivre;
            } else if (sFrameEvento::eventoDeMacro(codigo)
                       || codigo == sFrameEvento::EventoMacroKb60) {
                frameMacros->inserirOcorrencia(ocorrencia);
                ++qtdMacros;
            } else {
                frameAlertas->inserirOcorrencia(ocorrencia);
                ++qtdAlertas;
            }
        }
    }
    const auto legenda = [this](QWidget *aba, const QString &texto, int quantidade) {
        // indexOf gives -1 for a page that is not in the tab widget, and the title is then left
        // alone. With 3 alerts the tab reads "Alertas (3)".
        const int indice = tabWidget->indexOf(aba);
        if (indice >= 0)
            tabWidget->setTabText(indice, texto + QStringLiteral(" (") + QString::number(quantidade)
                                              + QLatin1Char(')'));
    };
    legenda(tabAlertas, tr("Alertas"), qtdAlertas);
    legenda(tabTextoLivre, tr("Texto livre"), qtdTextoLivre);
    legenda(tabMacros, tr("Macros"), qtdMacros);
}

void frmVeiculo::concluirOcorrencia(dadosOcorrencia &ocorrencia)
{
    VELTO_LOG(SDebug::Metodos, "concluirOcorrencia()\n");
    // An expired command is closed with the operator's status, and every other event with the
    // plain concluded one.
    const uint8_t status = ocorrencia.getEveoid() == sFrameEvento::EventoComandoExpirado
                               ? sFrameEvento::StatusConcluidoOperador
                               : sFrameEvento::StatusConcluido;
    emit atualizarOcorrencias(this, ocorrencia.getOcooid(), ocorrencia.getEveoid(),
                              ocorrencia.getVeioid(), status, ocorrencia.getEventoConf());
    // The count comes from the last load and is not lowered here for the occurrence being
    // concluded, so the test is for 1 and not for 0.
    if (qtdAlertas == 1)
        requestMorePending();
}

// Unlike concluirOcorrencia, this sends StatusConcluido even for an expired command, and it does
// not ask for more pending occurrences.
void frmVeiculo::concluirTodasOcorrencias(dadosOcorrencia &ocorrencia)
{
    VELTO_LOG(SDebug::Metodos, "concluirOcorrencias()\n");
    emit atualizarOcorrencias(this, ocorrencia.getOcooid(), ocorrencia.getEveoid(),
                              ocorrencia.getVeioid(), sFrameEvento::StatusConcluido,
                              ocorrencia.getEventoConf());
}

// The last occurrence of a panel concluded: ask for the next ones the server keeps.
void frmVeiculo::atualizarOcorrenciaStatus(dadosOcorrencia &ocorrencia, uint8_t status)
{
    VELTO_LOG(SDebug::Metodos, "atualizarOcorrenciaStatus()\n");
    const uint32_t codigo = ocorrencia.getEveoid();
    emit atualizarOcorrencias(this, ocorrencia.getOcooid(), codigo, ocorrencia.getVeioid(), status,
                              ocorrencia.getEventoConf());
    // Every status has been passed on by now; only a conclusion by the operator can lead to a
    // request for more.
    if (status != sFrameEvento::StatusConcluidoOperador)
        return;
    // The count must belong to the group of the concluded event. With 1 macro and 5 free texts
    // loaded, concluding the macro asks for more, while concluding a free text does not.
    if ((qtdMacros == 1 && sFrameEvento::eventoDeMacro(codigo))
        || (qtdTextoLivre == 1 && codigo == sFrameEvento::EventoTextoLivre))
        requestMorePending();
}

void frmVeiculo::requestMorePending()
{
    VELTO_LOG(SDebug::Metodos, "requestMorePending()\n");
    if (veioid != 0)
        emit getOcoPendVeiooid(this, veioid);
}

// The order matters: slots connected directly to the signals of the first call have finished
// before the second call reads conf and rebuilds the panels.
void frmVeiculo::requestUpdateOccurrences()
{
    atualizarOcorrenciasNaoVisualizadas();
    carregarOcorrencias();
}

void frmVeiculo::inserirPontoReferenciaEvento(uint64_t ocooid, QString nome, uint32_t altura,
                                              uint32_t largura)
{
    VELTO_LOG(SDebug::Metodos, "inserirPontoReferenciaEvento()\n");
    emit inserirPontoRefEvento(this, ocooid, nome, altura, largura);
}

void frmVeiculo::insOcorrencia(dadosOcorrencia ocorrencia)
{
    VELTO_LOG(SDebug::Metodos, "insOcorrencia()\n");
    // The new occurrence is not inserted in a panel here. A visible window of the same vehicle
    // only reports the unseen ones again, reading them from conf and not from the argument.
    if (isVisible() && ocorrencia.getVeioid() == veioid)
        atualizarOcorrenciasNaoVisualizadas();
}

// The entry line lets the wiring's order be followed in the log, as for the other receivers
// of the initial load.
void frmVeiculo::insOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!isVisible())
        return;
    // One match is enough, because the call covers every unseen row of the vehicle. If 3 of 40
    // occurrences belong to it, returning at the first avoids sending the same rows three times.
    for (const dadosOcorrencia &ocorrencia : qAsConst(ocorrencias)) {
        if (ocorrencia.getVeioid() == veioid) {
            atualizarOcorrenciasNaoVisualizadas();
            return;
        }
    }
}

void frmVeiculo::atualizarOcorrencia(dadosOcorrencia &ocorrencia)
{
    VELTO_LOG(SDebug::Metodos, "atualizarOcorrencia()\n");
    // The whole vehicle is loaded again instead of changing one row, which keeps panels, counts
    // and titles in step.
    if (isVisible() && ocorrencia.getVeioid() == veioid)
        carregarOcorrencias();
}
