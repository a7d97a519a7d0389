// Family: the start of an operation.

#include "monitor/tabelamonitor.h"

#include "alertas/sframeeventoitem.h"
#include "comum/comando.h"
#include "comum/emconjunto.h"
#include "comum/sdebug.h"
#include "dados/dadosatuador.h"
#include "dados/dadossequenciamacrokb70.h"
#include "sessao/cliconf.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// The equipment lines, by model and class, that choose what the dialog shows and which start
// request goes out. One set per line serves both, so that a hidden field is never sent.
bool linhaKb70(int modelo)
{
    // None of these models appears in linhaDlx(), so a vehicle matches at most one of the two
    // lines and the order in which they are tested does not matter.
    return em(modelo, {1, 8, 13, 15, 18, 22});
}

// Class and model must both match: model 6 with class 41 belongs to this line, model 6 with class
// 34 does not.
bool linhaDlx(int modelo, int classe)
{
    return em(classe, {41, 47}) && em(modelo, {3, 6, 12, 14});
}

// The rule rows every start offers, with the value each starts with (empty: none).
struct LinhaRegra
{
    // Key for conf->getAtuador() and also the data of the row's cboEvento item, so it is the
    // number that ends up in the rules text.
    uint16_t codigo;
    const char *valor;
    // When set, the row is made to show cboParametro1 and hide cboParametro2.
    bool soSegundoSeletor;
};
constexpr LinhaRegra REGRAS_FIXAS[] = {{515, "120", false},
                                       {509, nullptr, true},
                                       {530, "60", false},
                                       {521, nullptr, true},
                                       {502, "60", false}};
constexpr LinhaRegra REGRAS_SATELITE[] = {{528, "30", false}, {529, "15", false}};
constexpr uint16_t TERMINAIS_MENSAGEM[] = {235, 236, 238, 239};
constexpr uint16_t CODIGO_TERMINAL_MENSAGEM = 514;
// The order here is the order of the rows in the dialog, and so of the rules in the text sent.
constexpr uint16_t ATUADORES_SENSORES[] = {196, 241, 249, 250, 251, 248, 247, 246, 231, 229,
                                           227, 234, 232, 233, 240, 245, 252, 253, 254, 228};

// Context and flag of the condition-and-action rows of an operation start.
constexpr int CONTEXTO_INICIO_OPERACAO = 7;
constexpr uint8_t FLAG_INICIO_OPERACAO = 3;

} // namespace

void tabelaMonitor::cmdIniOperacao()
{
    VELTO_LOG(SDebug::Metodos, "cmdIniOperacao()\n");
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    // The count has to be read before the emit, because ticketEmitido() uses it to find the ticket
    // of the request made in between.
    const qint64 antes = conf->quantidadeComandos();
    emit getMotoristasEmbarcados(this, alvo->veioid);
    // Only the answer to this very request goes on with the start.
    inicioOperacao = InicioOperacao{
        alvo->veioid, ticketEmitido(Comando::GetMotoristasEmbarcados, antes), std::nullopt};
}

// Second stage: asks for groups, routes and macro sequences, but tracks only the sequence ticket,
// whose answer opens the dialog. If no ticket comes back, inicioOperacao keeps its previous value.
void tabelaMonitor::continuarInicioOperacao(uint32_t veioid)
{
    emit getGrupo(this);
    emit getRotas(this);
    const qint64 antes = conf->quantidadeComandos();
    emit getSequenciaMacroKb70(this);
    const auto ticket = ticketEmitido(Comando::GetSequenciaMacroKb70, antes);
    if (ticket)
        inicioOperacao = InicioOperacao{veioid, std::nullopt, ticket};
}

void tabelaMonitor::getSequenciaMacroKb70Ok(uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Metodos, "getSequenciaMacroKb70Ok()\n");
    const stComando registro = conf->getComando(nrTicket);
    // An empty optional differs from every number, so a start still waiting in the driver stage is
    // not continued here either.
    if (registro.solicitante != this || !inicioOperacao
        || inicioOperacao->ticketSequencias != nrTicket)
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    const uint32_t veioid = inicioOperacao->veioid;
    // Cleared before the dialog opens: exec() runs its own event loop, and a repeated answer
    // arriving there must not find the start still pending. The vehicle id is copied first for
    // that reason.
    inicioOperacao.reset();
    dialogoInicioOperacao(veioid);
}

void tabelaMonitor::dialogoInicioOperacao(uint32_t veioid)
{
    const dadosVeiculo veiculo = conf->getVeiculo(veioid);
    const int modelo = veiculo.getEquipModelo();
    const int classe = veiculo.getEquipClasse();

    QDialog dialogo(this);
    dialogo.setWindowTitle(tr("%1 - Iní\u00AD"
                              "cio de operação")
                               .arg(veiculo.getPlaca()));
    auto *lblRota = new QLabel(tr("Rota:"), &dialogo);
    auto *lblSequencia = new QLabel(tr("Sequência macro:"), &dialogo);
    auto *lblGrupo = new QLabel(tr("Grupo alvo:"), &dialogo);
    auto *cboRota = new QComboBox(&dialogo);
    cboRota->setObjectName(QStringLiteral("cboRota"));
    auto *cboSequencia = new QComboBox(&dialogo);
    cboSequencia->setObjectName(QStringLiteral("cboSequencia"));
    auto *cboGrupo = new QComboBox(&dialogo);
    cboGrupo->setObjectName(QStringLiteral("cboGrupo"));
    auto *area = new QScrollArea(&dialogo);
    area->setObjectName(QStringLiteral("areaRegras"));
    auto *quadro = new QFrame(area);
    area->setWidget(quadro);
    // The rows are added to the frame only later, so the area must keep resizing it to its
    // contents.
    area->setWidgetResizable(true);
    auto *layoutRegras = new QVBoxLayout(quadro);

    auto *grade = new QGridLayout(&dialogo);
    grade->addWidget(lblRota, 0, 0);
    grade->addWidget(cboRota, 0, 1);
    grade->addWidget(lblSequencia, 1, 0);
    grade->addWidget(cboSequencia, 1, 1);
    grade->addWidget(lblGrupo, 2, 0);
    grade->addWidget(cboGrupo, 2, 1);
    grade->addWidget(area, 3, 0, 1, 2);
    grade->addLayout(linhaOkCancelar(&dialogo), 4, 0, 1, 2);

    QList<sFrameEventoItem *> regras;
    const auto adicionarRegra = [&](uint16_t codigo) {
        auto *linha
            = new sFrameEventoItem(quadro, conf, CONTEXTO_INICIO_OPERACAO, FLAG_INICIO_OPERACAO);
        linha->cboEvento->addItem(conf->getAtuador(codigo).getDescricao(), int(codigo));
        // Adding an item from code does not emit activated(), so the handler is called by hand to
        // set the row up for its code.
        linha->cboEventoAtivado(0, QString(), QString());
        // The set of rows is decided here, so the user may edit them but not add or remove any.
        linha->btnAdd->hide();
        linha->btnRem->hide();
        layoutRegras->addWidget(linha);
        regras.append(linha);
        return linha;
    };
    for (const LinhaRegra &regra : REGRAS_FIXAS) {
        sFrameEventoItem *linha = adicionarRegra(regra.codigo);
        if (regra.valor)
            linha->txtValor->setText(QLatin1String(regra.valor));
        if (regra.soSegundoSeletor) {
            linha->cboParametro1->show();
            linha->cboParametro2->hide();
        }
    }

    // Route is always visible. Model 8 with class 107 shows nothing else, and model 8 with class
    // 50 adds the sequence; model 3 with class 41 shows route and group. A vehicle that fits no
    // special case gets route, group and rules. A hidden combo stays on its first entry, whose
    // data is 0.
    if (linhaKb70(modelo) || classe == 103) {
        lblGrupo->hide();
        cboGrupo->hide();
        area->hide();
        if (em(classe, {103, 107, 108})) {
            lblSequencia->hide();
            cboSequencia->hide();
        }
    } else if (linhaDlx(modelo, classe)) {
        area->hide();
        lblSequencia->hide();
        cboSequencia->hide();
    } else if (modelo == 10 && classe == 113) {
        lblGrupo->hide();
        cboGrupo->hide();
        area->hide();
        lblSequencia->hide();
        cboSequencia->hide();
    } else {
        lblSequencia->hide();
        cboSequencia->hide();
    }

    if (veiculo.getSatelital() != 0) {
        for (const LinhaRegra &regra : REGRAS_SATELITE)
            adicionarRegra(regra.codigo)->txtValor->setText(QLatin1String(regra.valor));
    }
    for (uint16_t terminal : TERMINAIS_MENSAGEM) {
        if (conf->temDispositivoSerial(veioid, terminal)) {
            adicionarRegra(CODIGO_TERMINAL_MENSAGEM);
            // One row is enough, however many of the terminals the vehicle has.
            break;
        }
    }
    for (uint16_t tipo : ATUADORES_SENSORES) {
        // A code present both as actuator and as sensor still gives a single row.
        if (conf->temAtuador(veioid, tipo) || conf->temSensor(veioid, tipo))
            adicionarRegra(tipo);
    }

    // The first item added to an empty combo becomes the current one, so each of the three starts
    // on its 0 entry.
    cboRota->addItem(tr("Nenhuma"), 0);
    const QList<QStringList> rotas = conf->getRotas();
    // Entry 0 of the list is skipped. In the others, field 0 is the id and field 1 the name;
    // entries with fewer than two fields are left out.
    for (int i = 1; i < rotas.size(); ++i) {
        if (rotas.at(i).size() > 1)
            cboRota->addItem(rotas.at(i).at(1), rotas.at(i).at(0));
    }
    cboSequencia->addItem(tr("Manter sequenciamento atual"), 0);
    const QList<dadosSequenciaMacroKb70> sequencias = conf->getSequenciaMacroKb70();
    for (const dadosSequenciaMacroKb70 &sequencia : sequencias)
        cboSequencia->addItem(sequencia.getNome(), sequencia.getSqmoid());
    cboGrupo->addItem(tr("Nenhum"), 0);
    for (int i = 0; i < grupoIds.size(); ++i) {
        // value() yields a default when a list is shorter than grupoIds, so a group without a
        // target entry is skipped instead of read out of range.
        if (grupoAlvos.value(i) != 0)
            cboGrupo->addItem(grupoNomes.value(i), grupoIds.at(i));
    }

    // Deleting a row detaches it from its parent frame, so the dialog does not delete it again on
    // destruction.
    const auto descartarRegras = [&] {
        qDeleteAll(regras);
        regras.clear();
    };
    // The confirmation is asked only after the dialog is accepted; refusing it abandons the start
    // without reopening the dialog.
    if (dialogo.exec() != QDialog::Accepted
        || !confirmarEnvio(tr("Tem certeza que deseja iniciar operação?"))) {
        descartarRegras();
        return;
    }

    // Each rule becomes three tokens, condition, parameter and value, all separated by single
    // spaces. With parameter data 1, rows 515 and 530 would give "515 1 120 530 1 60".
    QString textoRegras;
    for (sFrameEventoItem *linha : qAsConst(regras)) {
        const QString condicao = linha->cboEvento->currentData().toString();
        if (condicao == QLatin1String("-1"))
            continue;
        if (!textoRegras.isEmpty())
            textoRegras += QLatin1Char(' ');
        textoRegras += condicao + QLatin1Char(' ') + linha->cboParametro1->currentData().toString()
                       + QLatin1Char(' ');
        const QString valor = linha->txtValor->text();
        // Spaces inside a value become '^' so that it stays one token: " 10 20 " turns into
        // "10^20". A blank value is replaced by the index chosen in cboParametro1, which keeps the
        // third token present.
        if (!valor.simplified().isEmpty())
            textoRegras += valor.trimmed().replace(QLatin1Char(' '), QLatin1Char('^'));
        else
            textoRegras += QString::number(linha->cboParametro1->currentIndex());
    }
    // Only after the loop, since the text is read from the row widgets. The combos below belong to
    // the dialog and are still alive.
    descartarRegras();

    const uint32_t rotoid = cboRota->currentData().toUInt();
    const uint32_t sqmoid = cboSequencia->currentData().toUInt();
    const uint32_t grpooid = cboGrupo->currentData().toUInt();
    // Classes 107 and 108 must be tested before the general case of the same models: model 8 with
    // class 107 sends a plain start with group 0 and no rules, while model 8 with class 50 sends
    // the sequence. The rules text goes out only in the last branch.
    if (linhaKb70(modelo) && em(classe, {107, 108}))
        emit iniOperacao(this, veioid, rotoid, 0, QString());
    else if (linhaKb70(modelo))
        emit iniOperacaoSequenciamentoMacroKb70(this, veioid, rotoid, sqmoid);
    else if (linhaDlx(modelo, classe))
        emit iniOperacaoDlx(this, veioid, rotoid, grpooid);
    else if ((em(modelo, {6, 12, 14}) && classe == 34) || classe == 103)
        emit iniOperacaoDlx(this, veioid, rotoid, grpooid);
    else
        emit iniOperacao(this, veioid, rotoid, grpooid, textoRegras);
}
