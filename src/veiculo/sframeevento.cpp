// Occurrence panel of the vehicle window: the tree of one kind of pending occurrences and the
// buttons that view, conclude and turn them into reference points.
#include "veiculo/sframeevento.h"

#include "veiculo/abridorvideoevento.h"

#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "veiculo/abridorvideoevento.h"
#include "widgets/textopermitido.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Narrowest width in pixels for the column of buttons; the constructor widens it when a measured
// text needs more.
constexpr int LARGURA_BOTAO = 120;
constexpr int LARGURA_DESCRICAO = 200;
// Past this a long description gives way, so that the times beside it stay in view.
constexpr int LARGURA_MAXIMA_DESCRICAO = 400;
// Column 0 holds the description. In the root and group rows this column shows "Total=n" instead
// of a time.
constexpr int COLUNA_HORARIO = 1;
// Only the alert panel has a video column here. In the other panels index 2 is the viewer's login,
// so code that uses this constant must check the kind first.
constexpr int COLUNA_VIDEO = 2;
// Qt::UserRole on column 0 already carries the occurrence id, so the event code needs a role of
// its own. Only group rows set it, which is how linhaGrupo tells them from occurrence rows.
constexpr int PAPEL_CODIGO = Qt::UserRole + 1;

constexpr uint32_t VIDEO_CARREGANDO = 2;
constexpr uint32_t VIDEO_INDISPONIVEL = 3;
constexpr uint32_t VIDEO_DISPONIVEL = 4;

// Characters of the header that the server puts before every free text.
constexpr int CABECALHO_TEXTO_LIVRE = 12;

// Limits for both spin boxes of the reference point dialog, height and width alike. Both are
// positive and fit an int, so the later casts to uint32_t lose nothing.
constexpr int ALTURA_MINIMA = 60;
constexpr int ALTURA_MAXIMA = 10000000;

// The only operator login allowed to conclude every free text and macro at once.
const QString LOGIN_ADMINISTRADOR = QStringLiteral("kwo");
// Put before the video id when it is stored in a row and taken off again by cliqueVideo; both ends
// must use the same text.
const QString PREFIXO_VIDEO = QStringLiteral("videoevento://");

// Free texts and macros hang directly from the root; other codes go one level deeper, under a
// group row.
bool semGrupo(uint32_t codigo)
{
    return codigo == sFrameEvento::EventoTextoLivre || sFrameEvento::eventoDeMacro(codigo);
}

} // namespace

// While a Lote lives, inserirOcorrencia only notes that the tree needs arranging. Inserting 50
// rows inside one therefore sorts and resizes once, at the end, rather than 50 times. The panel is
// held by reference and must outlive the Lote.
sFrameEvento::Lote::Lote(sFrameEvento &painel)
    : m_painel(painel)
{
    ++m_painel.m_lotes;
}

sFrameEvento::Lote::~Lote()
{
    // Lotes can nest: the counter reaches zero only when the outermost one ends. A batch that
    // added nothing, or was emptied by limpar afterwards, leaves no arrangement pending and costs
    // nothing.
    if (--m_painel.m_lotes == 0 && m_painel.m_arranjoPendente)
        m_painel.arranjarArvore();
}

// Builds the widgets for one kind of occurrence, fixed for the panel's life. The kind decides
// which buttons exist, how many columns there are and which clicks are connected. A null conf is
// accepted: descriptions are then shown as received and no record can be fetched for a row.
sFrameEvento::sFrameEvento(QWidget *parent, int tipo, cliConf *conf)
    : QFrame(parent)
    , tipo(tipo)
    , conf(conf)
{
    VELTO_LOG(SDebug::Metodos, ">Criando objeto\n");
    video = new abridorVideoEvento(conf, this, QStringLiteral("sfe_browser_"));
    if (conf)
        connect(conf, &cliConf::sigVideoTokenAtualizado, video,
                &abridorVideoEvento::onVideoTokenAtualizado);
    layoutPrincipal = new QHBoxLayout(this);
    treeEvento = new QTreeWidget(this);
    treeEvento->setObjectName(QStringLiteral("treeEvento"));
    layoutPrincipal->addWidget(treeEvento);
    // Must exist before the first call to novoBotao, which adds each button to it. The order of
    // those calls is the order of the buttons from top to bottom.
    layoutBotoes = new QVBoxLayout;

    const QString iconeTodos = QStringLiteral(":/main/imagens/concluir_todos.png");
    // A kind gets at most one of the two "conclude all" buttons: this plain one, or the one below
    // tied to the administrator's login. Later code tests the pointers before using them.
    if (tipo == MacroKb60 || tipo == Alerta)
        btnConcluirTodas
            = novoBotao(QStringLiteral("btnConcluirTodas"), tr("Concluir &todos"), iconeTodos);
    if (tipo == MensagemLivre || tipo == Macro)
        btnConcluirTodasAutenticado = novoBotao(QStringLiteral("btnConcluirTodasAutenticado"),
                                                tr("Concluir &todos"), iconeTodos);
    btnConcluir = novoBotao(QStringLiteral("btnConcluir"), tr("&Concluir"),
                            QStringLiteral(":/main/imagens/concluir.png"));
    if (tipo != Alerta)
        btnCriarPontoRef
            = novoBotao(QStringLiteral("btnCriarPontoRef"), tr("Criar ponto ref."),
                        QStringLiteral(":/main/imagens/cadastro_ponto_referencia.png"));
    layoutBotoes->addStretch();
    layoutPrincipal->addLayout(layoutBotoes);

    switch (tipo) {
    case MensagemLivre:
        titulo = tr("Mensagem Livre");
        break;
    case MacroKb60:
        titulo = tr("Macro KB60");
        break;
    case Alerta:
        titulo = tr("Alerta");
        break;
    default:
        titulo = tr("Macro");
        break;
    }
    // These kinds open a viewer where the occurrence can be concluded, so the button reads "open".
    // The text and icon must change before the widths are measured below, or the column would be
    // sized for the wrong label.
    if (tipo == MensagemLivre || tipo == Macro) {
        btnConcluir->setText(tr("&Abrir"));
        btnConcluir->setIcon(QIcon(QStringLiteral(":/main/imagens/abrir.png")));
    }
    // One width for the column of buttons, wide enough for the longest text of the language
    // with the style's margins around it.
    int largura = LARGURA_BOTAO;
    for (const QPushButton *botao : {btnConcluirTodas, btnConcluir, btnCriarPontoRef})
        if (botao)
            largura = qMax(largura, botao->sizeHint().width());
    for (QPushButton *botao : {btnConcluirTodas, btnConcluir, btnCriarPontoRef})
        if (botao)
            botao->setFixedWidth(largura);

    // The order of these headings must match the list of texts built in inserirOcorrencia. Alerts
    // have five columns, with video at 2, login at 3 and viewed time at 4; other kinds have four,
    // with login at 2 and viewed time at 3.
    QStringList cabecalho{titulo, tr("Horário")};
    if (tipo == Alerta)
        cabecalho << tr("Vídeo");
    cabecalho << tr("Visualizado por") << tr("Visualizado em");
    treeEvento->setHeaderLabels(cabecalho);
    // The single top-level row. It stays for the panel's life: limpar removes its children but
    // never the row itself, so the other methods use it without a null check.
    raiz = new QTreeWidgetItem(treeEvento, QStringList(titulo));
    raiz->setText(COLUNA_HORARIO, textoTotal(totalOcorrencias));
    raiz->setExpanded(true);

    // The name covers both this slot without arguments and a signal that takes an occurrence;
    // qOverload<> picks the slot.
    if (btnConcluirTodas)
        connect(btnConcluirTodas, &QPushButton::clicked, this,
                qOverload<>(&sFrameEvento::concluirTodasOcorrencias));
    if (btnConcluirTodasAutenticado)
        connect(btnConcluirTodasAutenticado, &QPushButton::clicked, this,
                &sFrameEvento::concluirTodasOcorrenciasAutenticado);
    if (btnCriarPontoRef)
        connect(btnCriarPontoRef, &QPushButton::clicked, this, &sFrameEvento::criarPontoReferencia);
    connect(btnConcluir, &QPushButton::clicked, this, &sFrameEvento::btnConcluir_clicked);
    // Double-clicking does nothing in a KB60 macro panel, which leaves its buttons as the way to
    // act on a row.
    if (tipo != MacroKb60)
        connect(treeEvento, &QTreeWidget::itemDoubleClicked, this,
                &sFrameEvento::treeEvento_itemDoubleClicked);
    if (tipo == Alerta)
        connect(treeEvento, &QTreeWidget::itemClicked, this, &sFrameEvento::cliqueVideo);
}

sFrameEvento::~sFrameEvento() = default;

QPushButton *sFrameEvento::novoBotao(const QString &nome, const QString &texto,
                                     const QString &icone)
{
    auto *botao = new QPushButton(QIcon(icone), texto, this);
    botao->setObjectName(nome);
    layoutBotoes->addWidget(botao);
    return botao;
}

// Without a configuration the text comes back unchanged, so callers need no check of their own.
QString sFrameEvento::descricao(const QString &texto) const
{
    return conf ? conf->montarDescricaoAcoes(texto, false, false) : texto;
}

QString sFrameEvento::textoTotal(int total) const
{
    return tr("Total=%1").arg(total);
}

// The login and viewed-time columns come after the video column, which only alerts have.
int sFrameEvento::colunaLogin() const
{
    return tipo == Alerta ? COLUNA_VIDEO + 1 : COLUNA_VIDEO;
}

// Adds one row and keeps the totals in step. The parent is the root or a group, the texts follow
// the column order, and the arrangement runs at once or is left to the enclosing Lote. There is no
// check for duplicates: inserting the same occurrence twice gives two rows and counts twice.
void sFrameEvento::inserirOcorrencia(dadosOcorrencia ocorrencia)
{
    const uint32_t codigo = ocorrencia.getEveoid();
    const QString descricaoConf = descricao(ocorrencia.getEventoConf());
    QTreeWidgetItem *pai = semGrupo(codigo) ? raiz : linhaGrupo(ocorrencia, codigo, descricaoConf);

    QStringList textos{textoLinha(ocorrencia, codigo, descricaoConf), ocorrencia.getDtOcorrencia()};
    if (tipo == Alerta)
        textos << QString();
    textos << ocorrencia.getLoginVisualizador() << ocorrencia.getDtVisualizado();
    auto *linha = new QTreeWidgetItem(pai, textos);
    linha->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(ocorrencia.getOcooid()));
    if (tipo == Alerta)
        preencherVideo(linha, ocorrencia);

    // For an ungrouped row the parent is the root, and this writes its number of direct children.
    // The root's text must therefore be set afterwards: with groups of 3 and 1 rows plus one new
    // ungrouped row, this line writes "Total=3" and the later one corrects it to "Total=5".
    pai->setText(COLUNA_HORARIO, textoTotal(pai->childCount()));
    ++totalOcorrencias;
    raiz->setText(COLUNA_HORARIO, textoTotal(totalOcorrencias));
    raiz->setExpanded(true);
    pai->setExpanded(true);
    if (m_lotes > 0)
        m_arranjoPendente = true;
    else
        arranjarArvore();
}

// The group of the occurrence's event: one per event code and configuration, one for every
// expired command; opened by the first occurrence that needs it.
QTreeWidgetItem *sFrameEvento::linhaGrupo(const dadosOcorrencia &ocorrencia, uint32_t codigo,
                                          const QString &descricaoConf)
{
    for (int i = 0; i < raiz->childCount(); ++i) {
        QTreeWidgetItem *grupo = raiz->child(i);
        const QVariant codigoGrupo = grupo->data(0, PAPEL_CODIGO);
        // Ungrouped rows under the root carry no code. Without the validity test their empty value
        // would convert to 0 and match an event code of 0.
        if (!codigoGrupo.isValid() || codigoGrupo.toUInt() != codigo)
            continue;
        // The label is compared as displayed, after descricao has worked on it, so two
        // configurations that read the same share a group. For expired commands the label is
        // ignored, and the group keeps the text of the first one.
        if (codigo == EventoComandoExpirado || grupo->text(0) == descricaoConf)
            return grupo;
    }
    auto *grupo = new QTreeWidgetItem(raiz, QStringList(descricaoConf));
    // The group row keeps the id of the occurrence that opened it. Selecting the group and
    // pressing a button thus acts on that first occurrence, and ocorrenciasDaRaiz relies on the id
    // to find one record per group.
    grupo->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(ocorrencia.getOcooid()));
    grupo->setData(0, PAPEL_CODIGO, codigo);
    return grupo;
}

// Chooses the description by event code: macros show their configured text, alarms the event
// behind a prefix, the rest the event alone. An action adds a second line: without a
// configuration, event "A" with action "B" gives "A", then "Ação:B".
QString sFrameEvento::textoLinha(const dadosOcorrencia &ocorrencia, uint32_t codigo,
                                 const QString &descricaoConf) const
{
    QString texto;
    if (eventoDeMacro(codigo))
        texto = descricaoConf;
    else if (codigo == EventoAlarme)
        texto = tr("Alarme: %1").arg(descricao(ocorrencia.getEvento()));
    else
        texto = descricao(ocorrencia.getEvento());
    if (!ocorrencia.getAcao().isEmpty()) {
        const QString acoes = conf ? conf->montarDescricaoAcoes(ocorrencia.getAcao(), false, true)
                                   : ocorrencia.getAcao();
        texto += QLatin1Char('\n') + tr("Ação:%1").arg(acoes);
    }
    return texto;
}

void sFrameEvento::preencherVideo(QTreeWidgetItem *linha, const dadosOcorrencia &ocorrencia) const
{
    const QString video = ocorrencia.getVideoId();
    // Both an empty id and "0" mean no video. The cell then keeps no data, which is what the click
    // handlers test to tell that there is nothing to open.
    if (video.isEmpty() || video == QLatin1String("0"))
        return;
    // Stored whatever the status, since the switch below only decides how the cell looks. An
    // unlisted status leaves the cell blank but with its id.
    linha->setData(COLUNA_VIDEO, Qt::UserRole, PREFIXO_VIDEO + video);
    switch (ocorrencia.getVideoStatus()) {
    case VIDEO_DISPONIVEL: {
        QFont fonte = linha->font(COLUNA_VIDEO);
        fonte.setUnderline(true);
        linha->setText(COLUNA_VIDEO, tr("Ver"));
        linha->setData(COLUNA_VIDEO, Qt::FontRole, fonte);
        linha->setData(COLUNA_VIDEO, Qt::ForegroundRole, QBrush(Qt::blue));
        linha->setToolTip(COLUNA_VIDEO, tr("Visualizar"));
        break;
    }
    case VIDEO_CARREGANDO:
        linha->setText(COLUNA_VIDEO, tr("Carregando..."));
        linha->setData(COLUNA_VIDEO, Qt::ForegroundRole, QBrush(Qt::black));
        break;
    case VIDEO_INDISPONIVEL:
        linha->setText(COLUNA_VIDEO, QString());
        linha->setToolTip(COLUNA_VIDEO, tr("Vídeo indisponível."));
        break;
    default:
        break;
    }
}

// Newest groups and times first; the description column keeps a readable width, and no
// less than its rules need under the tree's indentation ("Teste de pânico ATIVADO" read
// "Teste de pânico A…" in 200 pixels two levels deep), up to a column's largest.
void sFrameEvento::arranjarArvore()
{
    // Cleared first, so the end of a Lote does not repeat an arrangement already done.
    m_arranjoPendente = false;
    treeEvento->sortItems(COLUNA_HORARIO, Qt::DescendingOrder);
    for (int coluna = 0; coluna < treeEvento->columnCount(); ++coluna)
        treeEvento->resizeColumnToContents(coluna);
    // Runs after the resize to contents, whose result it limits: a column measured at 150 pixels
    // becomes 200, one at 320 stays, and one at 650 becomes 400.
    treeEvento->setColumnWidth(
        0, qBound(LARGURA_DESCRICAO, treeEvento->columnWidth(0), LARGURA_MAXIMA_DESCRICAO));
}

void sFrameEvento::limpar()
{
    // takeChildren detaches the rows and hands over their ownership, so they must be deleted here;
    // deleting a group deletes its rows too. Any row pointer kept from before is invalid
    // afterwards.
    qDeleteAll(raiz->takeChildren());
    totalOcorrencias = 0;
    // An empty tree needs no sorting, so a request left by earlier rows of the current Lote is
    // dropped. Rows added later in the same Lote set it again.
    m_arranjoPendente = false;
    raiz->setText(COLUNA_HORARIO, textoTotal(totalOcorrencias));
    raiz->setExpanded(true);
    for (int coluna = 0; coluna < treeEvento->columnCount(); ++coluna)
        treeEvento->resizeColumnToContents(coluna);
}

// Returns 0 for a row without an id, because an empty value converts to 0. Callers treat 0 as "no
// occurrence".
uint64_t sFrameEvento::idLinha(const QTreeWidgetItem *linha) const
{
    const uint64_t ocooid = linha->data(0, Qt::UserRole).toULongLong();
    VELTO_LOG(SDebug::Metodos, "ocooid=%llu\n", static_cast<unsigned long long>(ocooid));
    return ocooid;
}

// The record of a row; the root row holds none.
std::optional<dadosOcorrencia> sFrameEvento::ocorrenciaDaLinha(const QTreeWidgetItem *linha) const
{
    const uint64_t ocooid = idLinha(linha);
    if (ocooid == 0 || !conf)
        return std::nullopt;
    return conf->getOcorrencia(ocooid);
}

// Free texts and macros are read in their viewers; says whether the panel has one.
bool sFrameEvento::abrirNoVisor(dadosOcorrencia &ocorrencia)
{
    if (tipo == Macro)
        verMacroVLQR(ocorrencia);
    else if (tipo == MensagemLivre)
        verMensagemLivre(ocorrencia);
    else
        return false;
    return true;
}

// Serves both labels of the button. Where the panel has a viewer, the occurrence is opened and
// concluded from there if the operator says so; otherwise the conclusion is signalled at once,
// without a question.
void sFrameEvento::btnConcluir_clicked()
{
    VELTO_LOG(SDebug::Metodos, "btnConcluir_clicked()\n");
    QTreeWidgetItem *linha = treeEvento->currentItem();
    if (!linha)
        return;
    std::optional<dadosOcorrencia> ocorrencia = ocorrenciaDaLinha(linha);
    if (ocorrencia && !abrirNoVisor(*ocorrencia))
        emit concluirOcorrencia(*ocorrencia);
}

void sFrameEvento::treeEvento_itemDoubleClicked(QTreeWidgetItem *item, int coluna)
{
    if (!item)
        return;
    // On a cell with a video, the double click goes to the video instead of asking to confirm the
    // viewing. An alert without a video falls through to the confirmation, even when the click
    // lands on this column.
    if (tipo == Alerta && coluna == COLUNA_VIDEO
        && !item->data(COLUNA_VIDEO, Qt::UserRole).toString().isEmpty()) {
        cliqueVideo(item, coluna);
        return;
    }
    std::optional<dadosOcorrencia> ocorrencia = ocorrenciaDaLinha(item);
    if (ocorrencia && !abrirNoVisor(*ocorrencia))
        confirmarVisualizacao(*ocorrencia);
}

void sFrameEvento::cliqueVideo(QTreeWidgetItem *item, int coluna)
{
    if (!item || coluna != COLUNA_VIDEO)
        return;
    QString id = item->data(COLUNA_VIDEO, Qt::UserRole).toString().trimmed();
    if (id.startsWith(PREFIXO_VIDEO))
        id.remove(0, PREFIXO_VIDEO.size());
    id = id.trimmed();
    if (!id.isEmpty())
        abrirVideoEvento(id);
}

bool sFrameEvento::abrirVideoEvento(const QString &videoId)
{
    return video->abrir(videoId);
}

// A question with two answers of the caller's own; only the first one, the default, is a
// yes, and Escape answers nothing. Texts from the vehicle or the server are shown as typed.
bool sFrameEvento::perguntar(const QString &tituloCaixa, const QString &texto, const QString &sim,
                             const QString &nao)
{
    QMessageBox caixa(QMessageBox::Question, tituloCaixa, texto, QMessageBox::NoButton, this);
    caixa.setTextFormat(Qt::PlainText);
    QPushButton *botaoSim = caixa.addButton(sim, QMessageBox::YesRole);
    caixa.addButton(nao, QMessageBox::ActionRole);
    caixa.setDefaultButton(botaoSim);
    // exec runs its own event loop, so signals are still handled and the tree may change before it
    // returns. Callers should go on with their copy of the occurrence, not with a row pointer
    // taken earlier.
    caixa.exec();
    return caixa.clickedButton() == static_cast<QAbstractButton *>(botaoSim);
}

void sFrameEvento::verMacroVLQR(dadosOcorrencia &ocorrencia)
{
    VELTO_LOG(SDebug::Metodos, "verMacroVLQR()\n");
    VELTO_LOG(SDebug::Metodos, "visualizado\n");
    // Marks the first viewing before the question is asked, so it stands even when the operator
    // just closes the box. An occurrence that already has a viewed time is not marked again.
    if (ocorrencia.getDtVisualizado().isEmpty())
        emit atualizarOcorrenciaStatus(ocorrencia, StatusVisualizado);
    // The macro's own text is preferred; when it is empty, the configured text serves as both
    // title and body.
    const QString corpo = ocorrencia.getTextoMacro().isEmpty() ? ocorrencia.getEventoConf()
                                                               : ocorrencia.getTextoMacro();
    if (perguntar(descricao(ocorrencia.getEventoConf()), descricao(corpo), tr("&Concluir"),
                  tr("&Fechar"))) {
        emit atualizarOcorrenciaStatus(ocorrencia, StatusConcluidoOperador);
        VELTO_LOG(SDebug::Metodos, "verMacroVLQR() concluido\n");
    }
}

void sFrameEvento::verMensagemLivre(dadosOcorrencia &ocorrencia)
{
    VELTO_LOG(SDebug::Metodos, "verMensagemLivre()\n");
    VELTO_LOG(SDebug::Metodos, "visualizado\n");
    if (ocorrencia.getDtVisualizado().isEmpty())
        emit atualizarOcorrenciaStatus(ocorrencia, StatusVisualizado);
    QString texto = descricao(ocorrencia.getEventoConf());
    // A shorter text is shown whole, as it cannot hold the full header: 11 characters stay as they
    // are, 12 leave an empty message, and 30 leave the last 18.
    if (texto.size() >= CABECALHO_TEXTO_LIVRE)
        texto.remove(0, CABECALHO_TEXTO_LIVRE);
    // The box shows plain text, where a "<br>" would appear literally instead of breaking the
    // line.
    texto.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    if (perguntar(QStringLiteral("Texto Livre"), texto, tr("&Concluir"), tr("&Fechar"))) {
        emit atualizarOcorrenciaStatus(ocorrencia, StatusConcluidoOperador);
        VELTO_LOG(SDebug::Metodos, "verMensagemLivre() concluido\n");
    }
}

// Here the status changes only after a yes, unlike in the two viewers, which mark the viewing
// before they ask.
void sFrameEvento::confirmarVisualizacao(dadosOcorrencia &ocorrencia)
{
    if (perguntar(tr("Alertas"), tr("Confirma Visualização"), tr("&Confirma"), tr("&Fechar")))
        emit atualizarOcorrenciaStatus(ocorrencia, StatusVisualizado);
}

// One occurrence per row directly under the root: the one that opened each group, and each
// occurrence that has no group.
QList<dadosOcorrencia> sFrameEvento::ocorrenciasDaRaiz() const
{
    QList<dadosOcorrencia> ocorrencias;
    // Without a configuration the loop never starts and the list is empty. Rows inside groups are
    // not visited: a group of five contributes one record.
    for (int i = 0; conf && i < raiz->childCount(); ++i) {
        const uint64_t ocooid = raiz->child(i)->data(0, Qt::UserRole).toULongLong();
        if (ocooid != 0)
            ocorrencias << conf->getOcorrencia(ocooid);
    }
    return ocorrencias;
}

void sFrameEvento::concluirTodasOcorrencias()
{
    VELTO_LOG(SDebug::Metodos, "concluirTodasOcorrencias()\n");
    if (raiz->childCount() == 0)
        return;
    if (!perguntar(tr("Concluir todas as ocorrências"),
                   tr("Concluir todos poderá concluir alertas que não estejam sendo exibidos. "
                      "Deseja continuar?"),
                   tr("&Sim"), tr("&Não")))
        return;
    // The list is complete before the first signal goes out, so a receiver that removes rows or
    // clears the tree does not disturb the loop.
    for (dadosOcorrencia ocorrencia : ocorrenciasDaRaiz()) {
        // Expired commands share one group whatever their configuration, so a single signal of the
        // "all" kind stands for the group. Other events are signalled through the record that
        // opened each group.
        if (ocorrencia.getEveoid() == EventoComandoExpirado)
            emit concluirTodasOcorrencias(ocorrencia);
        else
            emit concluirOcorrencia(ocorrencia);
    }
    emit requestMorePending();
}

// Without a configuration nobody counts as administrator. Upper and lower case are not told apart.
bool sFrameEvento::administrador() const
{
    return conf && conf->getLoginSessao().compare(LOGIN_ADMINISTRADOR, Qt::CaseInsensitive) == 0;
}

void sFrameEvento::concluirTodasOcorrenciasAutenticado()
{
    VELTO_LOG(SDebug::Metodos, "concluirTodasOcorrenciasAutenticado()\n");
    if (raiz->childCount() == 0)
        return;
    if (!perguntar(tr("Concluir todas as ocorrências"),
                   tr("Tem certeza que deseja concluir todas as ocorrências?"), tr("&Sim"),
                   tr("&Não")))
        return;
    // The login is checked again here because the button's visibility is only worked out when the
    // panel is shown. With another login the method ends without a signal, even after a yes.
    if (!administrador())
        return;
    for (dadosOcorrencia ocorrencia : ocorrenciasDaRaiz())
        emit atualizarOcorrenciaStatus(ocorrencia, StatusConcluidoOperador);
    emit requestMorePending();
}

// Visibility depends on the session's login, so it is worked out at each showing rather than once
// in the constructor.
void sFrameEvento::showEvent(QShowEvent *evento)
{
    if (btnConcluirTodasAutenticado)
        btnConcluirTodasAutenticado->setVisible(administrador());
    QFrame::showEvent(evento);
}

void sFrameEvento::criarPontoReferencia()
{
    VELTO_LOG(SDebug::Metodos, "criarPontoReferencia()\n");
    QTreeWidgetItem *linha = treeEvento->currentItem();
    if (!linha)
        return;
    // Read before any dialog opens, so the row is not needed afterwards. The root has no id and
    // leads to the notice; a group row passes with the id of its first occurrence.
    const qlonglong ocooid = linha->data(0, Qt::UserRole).toLongLong();
    if (ocooid == 0) {
        Notificador::informacao(tr("Alerta"), tr("Deve ser selecionada uma ocorrência!"));
        return;
    }
    // Each turn builds a new dialog, and its widgets are destroyed with it at the end of the turn.
    // A blank name therefore brings back an empty form with both measures at 60; the loop ends on
    // cancel or with a usable name.
    for (;;) {
        QDialog dialogo(this);
        dialogo.setWindowTitle(tr("Cria ponto de referência"));
        auto *colunas = new QVBoxLayout(&dialogo);
        auto *campos = new QHBoxLayout;
        auto *nome = new QLineEdit(&dialogo);
        nome->setObjectName(QStringLiteral("ledtNome"));
        nome->setValidator(textoPermitido::validador(nome));
        auto novaMedida = [&dialogo](const char *objeto) {
            auto *medida = new QSpinBox(&dialogo);
            medida->setObjectName(QLatin1String(objeto));
            medida->setRange(ALTURA_MINIMA, ALTURA_MAXIMA);
            medida->setValue(ALTURA_MINIMA);
            return medida;
        };
        QSpinBox *altura = novaMedida("spbAltura");
        QSpinBox *largura = novaMedida("spbLargura");
        campos->addWidget(new QLabel(tr("Nome:"), &dialogo));
        campos->addWidget(nome);
        campos->addWidget(new QLabel(tr("Altura:"), &dialogo));
        campos->addWidget(altura);
        campos->addWidget(new QLabel(tr("Largura:"), &dialogo));
        campos->addWidget(largura);
        colunas->addLayout(campos);
        auto *botoes = new QHBoxLayout;
        auto *ok
            = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &dialogo);
        auto *cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                         tr("&Cancelar"), &dialogo);
        connect(ok, &QPushButton::clicked, &dialogo, &QDialog::accept);
        connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
        botoes->addStretch();
        botoes->addWidget(ok);
        botoes->addWidget(cancelar);
        botoes->addStretch();
        colunas->addLayout(botoes);
        if (dialogo.exec() != QDialog::Accepted)
            return;
        // Trims the ends and reduces inner runs of whitespace to one space: "  Posto   Sul "
        // becomes "Posto Sul". A name made only of spaces becomes empty and is asked for again.
        const QString texto = nome->text().simplified();
        if (texto.isEmpty())
            continue;
        emit inserirPontoReferenciaEvento(static_cast<uint64_t>(ocooid), texto,
                                          static_cast<uint32_t>(altura->value()),
                                          static_cast<uint32_t>(largura->value()));
        return;
    }
}
