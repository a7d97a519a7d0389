/*
 * Shows notifications in a tree grouped by type, either the current ones with buttons to conclude
 * them or a history searched by period and plate. The mode given at construction decides which
 * controls are built, and they are placed on the page rather than in the frame. Single and batch
 * insertions share insereItemNotificacao, which finds or creates the group and keeps its total.
 * Concluding only emits a signal for each id; rows leave the tree through removeNotificacaoKorvan
 * or a clear.
 */
#include "admin/framenotificacaokorvan.h"

#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "widgets/itemarvoredica.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// On a group row this role holds the type, on a child row the notification's id; both sit in
// column 0.
constexpr int PAPEL_ID = Qt::UserRole;
constexpr int PAPEL_TIPO = Qt::UserRole + 1;
constexpr int PAPEL_DESCRICAO = Qt::UserRole + 2;
constexpr int LARGURA_BOTAO = 120;
// Used both to write the dates and to tell the converter how to read them, so the two must stay
// the same. Seconds are dropped.
const QString FORMATO_PESQUISA = QStringLiteral("yyyy-MM-dd hh:mm");

// Texts the server sends, listed here so the catalogue carries their translations.
const char *const TEXTOS_DO_SERVIDOR[] = {
    QT_TRANSLATE_NOOP("FrameNotificacaoKorvan", "Sinal Direcionado"),
    QT_TRANSLATE_NOOP("FrameNotificacaoKorvan", "Sinal Retirado"),
    QT_TRANSLATE_NOOP("FrameNotificacaoKorvan", "DIRECIONADO"),
    QT_TRANSLATE_NOOP("FrameNotificacaoKorvan", "RETIRADO"),
};

} // namespace

FrameNotificacaoKorvan::FrameNotificacaoKorvan(QWidget *pagina, cliConf *conf, int modo)
    : QFrame(pagina)
    , m_conf(conf)
    , m_modo(modo)
{
    Q_UNUSED(TEXTOS_DO_SERVIDOR)
    // The controls live on the page; the frame itself holds nothing to show.
    QFrame::hide();
    // Created before the builders run, as both set its headers and put it in their layout.
    treeNotificacao = new QTreeWidget(pagina);
    // Only one builder runs: the date fields, plate and search button are made in Historico alone,
    // the conclude buttons in the other mode alone.
    if (m_modo == Historico)
        montarHistorico(pagina);
    else
        montarAtuais(pagina);
    connect(treeNotificacao, &QTreeWidget::itemDoubleClicked, this,
            &FrameNotificacaoKorvan::treeNotificacao_itemDoubleClicked);
}

void FrameNotificacaoKorvan::montarAtuais(QWidget *pagina)
{
    treeNotificacao->setHeaderLabels({tr("Tipo"), tr("Placa"), tr("Data")});
    btnConcluirTodos = new QPushButton(QIcon(QStringLiteral(":/main/imagens/concluir_todos.png")),
                                       tr("Concluir &todos"), pagina);
    btnConcluir = new QPushButton(QIcon(QStringLiteral(":/main/imagens/concluir.png")),
                                  tr("&Concluir"), pagina);
    btnConcluirTodos->setFixedWidth(LARGURA_BOTAO);
    btnConcluir->setFixedWidth(LARGURA_BOTAO);
    auto *botoes = new QVBoxLayout;
    botoes->addWidget(btnConcluirTodos);
    botoes->addWidget(btnConcluir);
    botoes->addStretch();
    auto *layout = new QHBoxLayout(pagina);
    layout->addWidget(treeNotificacao);
    layout->addLayout(botoes);
    connect(btnConcluirTodos, &QPushButton::clicked, this,
            &FrameNotificacaoKorvan::concluirTodasNotificacoes);
    connect(btnConcluir, &QPushButton::clicked, this, &FrameNotificacaoKorvan::concluirNotificao);
}

void FrameNotificacaoKorvan::montarHistorico(QWidget *pagina)
{
    treeNotificacao->setHeaderLabels({tr("Tipo"), tr("Placa"), tr("Data"), tr("Concluído por"),
                                      tr("Concluí\u00AD"
                                         "do em")});
    dtInicio = new QDateTimeEdit(pagina);
    dtInicio->setCalendarPopup(true);
    dtFim = new QDateTimeEdit(pagina);
    dtFim->setCalendarPopup(true);
    ledtPlaca = new QLineEdit(pagina);
    btnPesquisar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/pesquisar_endereco.png")),
                                   QString(), pagina);
    auto *busca = new QHBoxLayout;
    busca->addWidget(new QLabel(tr("Data iní\u00AD"
                                   "cio"),
                                pagina));
    busca->addWidget(dtInicio);
    busca->addWidget(new QLabel(tr("Data fim"), pagina));
    busca->addWidget(dtFim);
    busca->addWidget(new QLabel(tr("Placa"), pagina));
    busca->addWidget(ledtPlaca);
    busca->addWidget(btnPesquisar);
    busca->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(busca);
    layout->addWidget(treeNotificacao, 1);
    // The signal and the slot share the name getNotificacaoKorvan; qOverload<> picks the one
    // without arguments.
    connect(btnPesquisar, &QPushButton::clicked, this,
            qOverload<>(&FrameNotificacaoKorvan::getNotificacaoKorvan));
    // Sets the search period and makes nothing visible. It has to come after the date fields are
    // created, since show() returns early without them.
    show();
}

QString FrameNotificacaoKorvan::traduzir(const QString &texto)
{
    // The bytes need a named variable because translate receives a bare pointer into them. A text
    // with no translation comes back unchanged.
    const QByteArray fonte = texto.toUtf8();
    return QCoreApplication::translate("FrameNotificacaoKorvan", fonte.constData());
}

QString FrameNotificacaoKorvan::textoTotal(int quantidade)
{
    return tr("Total=%1").arg(quantidade);
}

void FrameNotificacaoKorvan::insereItemNotificacao(const notificacaoKorvan &notificacao,
                                                   bool ajustar)
{
    const uint32_t tipo = uint32_t(notificacao.getTipo());
    QTreeWidgetItem *grupo = nullptr;
    for (int i = 0; i < treeNotificacao->topLevelItemCount(); ++i) {
        QTreeWidgetItem *candidato = treeNotificacao->topLevelItem(i);
        if (candidato->data(0, PAPEL_ID).toUInt() == tipo) {
            grupo = candidato;
            // The new row is not in the group yet, hence the + 1: a group with 2 children shows
            // Total=3.
            grupo->setText(1, textoTotal(grupo->childCount() + 1));
            break;
        }
    }
    if (!grupo) {
        // Constructing the item with the tree as parent appends it as a top-level row that the
        // tree owns.
        grupo = new QTreeWidgetItem(treeNotificacao);
        grupo->setText(0, traduzir(notificacao.getNomeTipo()));
        grupo->setData(0, PAPEL_ID, tipo);
        grupo->setText(1, textoTotal(1));
        grupo->setExpanded(true);
    }
    auto *linha = new ItemArvoreDica(grupo, traduzir(notificacao.getNomeTipo()));
    // Stored as unsigned 32 bits, the same form removeNotificacaoKorvan compares with.
    linha->setData(0, PAPEL_ID, uint32_t(notificacao.getId()));
    linha->setData(0, PAPEL_TIPO, tipo);
    linha->setData(0, PAPEL_DESCRICAO, traduzir(notificacao.getMensagem()));
    linha->setText(1, notificacao.getPlaca());
    linha->setText(2, notificacao.getData());
    linha->setText(3, notificacao.getLoginConclusao());
    linha->setText(4, notificacao.getDataConclusao());
    // Measuring the columns after each row is costly in a batch, so insereNotificacoesKorvan
    // passes false and does it once at the end.
    if (ajustar) {
        for (int c = 0; c < treeNotificacao->columnCount(); ++c)
            treeNotificacao->resizeColumnToContents(c);
    }
}

void FrameNotificacaoKorvan::insereNotificacaoKorvan(const notificacaoKorvan &notificacao)
{
    insereItemNotificacao(notificacao, true);
}

void FrameNotificacaoKorvan::insereNotificacoesKorvan(const QList<notificacaoKorvan> &notificacoes)
{
    if (notificacoes.isEmpty())
        return;
    // The earlier state is remembered and put back, so a caller that had already turned updates
    // off does not find them on again.
    const bool repintava = treeNotificacao->updatesEnabled();
    treeNotificacao->setUpdatesEnabled(false);
    for (const notificacaoKorvan &notificacao : notificacoes)
        insereItemNotificacao(notificacao, false);
    for (int c = 0; c < treeNotificacao->columnCount(); ++c)
        treeNotificacao->resizeColumnToContents(c);
    treeNotificacao->setUpdatesEnabled(repintava);
    treeNotificacao->viewport()->update();
}

bool FrameNotificacaoKorvan::removeNotificacaoKorvan(const notificacaoKorvan &notificacao)
{
    // The notification passed in carries the row's id with the sign reversed: -42 finds the row
    // stored as 42. Widening to 64 bits first keeps the negation from overflowing at the smallest
    // 32-bit value.
    const uint32_t chave = uint32_t(-int64_t(notificacao.getId()));
    for (int i = 0; i < treeNotificacao->topLevelItemCount(); ++i) {
        QTreeWidgetItem *grupo = treeNotificacao->topLevelItem(i);
        for (int j = grupo->childCount() - 1; j >= 0; --j) {
            if (grupo->child(j)->data(0, PAPEL_ID).toUInt() != chave)
                continue;
            delete grupo->takeChild(j);
            grupo->setText(1, textoTotal(grupo->childCount()));
            // An emptied group goes away with its last row. Deleting it changes the top-level
            // indexes, which does no harm to the loops because the method returns right after.
            if (grupo->childCount() == 0)
                delete grupo;
            return true;
        }
    }
    return false;
}

void FrameNotificacaoKorvan::clearNotificacoes()
{
    treeNotificacao->clear();
}

void FrameNotificacaoKorvan::show()
{
    // The date fields exist only in Historico; in the other mode there is nothing to set.
    if (!dtInicio || !dtFim)
        return;
    // One reading of conf's clock serves both ends, so the period is exactly one day back: 10 May
    // 14:30 gives 9 May 14:30 to 10 May 14:30.
    const QDateTime agora = m_conf->getDataHoraAtual();
    dtInicio->setDateTime(agora.addDays(-1));
    dtFim->setDateTime(agora);
}

void FrameNotificacaoKorvan::concluirGrupo(QTreeWidgetItem *grupo)
{
    // Runs from the last child to the first, so that if a receiver removes the row during the
    // signal, the children still to be visited keep their indexes.
    for (int j = grupo->childCount() - 1; j >= 0; --j)
        emit concluirNotificacoes(this, grupo->child(j)->data(0, PAPEL_ID).toUInt());
}

void FrameNotificacaoKorvan::concluirTodasNotificacoes()
{
    if (treeNotificacao->topLevelItemCount() == 0)
        return;
    QMessageBox caixa(QMessageBox::Question, tr("Concluir todas as notificações"),
                      tr("Concluir todos poderá concluir notificações que não estejam sendo "
                         "exibidos. Deseja continuar?"),
                      QMessageBox::NoButton, this);
    QPushButton *sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    // Compared with the Sim button itself, so closing the box in any other way concludes nothing.
    if (caixa.clickedButton() != sim)
        return;
    for (int i = 0; i < treeNotificacao->topLevelItemCount(); ++i)
        concluirGrupo(treeNotificacao->topLevelItem(i));
}

void FrameNotificacaoKorvan::concluirNotificao()
{
    QTreeWidgetItem *atual = treeNotificacao->currentItem();
    if (!atual)
        return;
    // A row without a parent is a group, and concluding it means concluding each of its
    // notifications.
    if (!atual->parent()) {
        concluirGrupo(atual);
        return;
    }
    const uint32_t id = atual->data(0, PAPEL_ID).toUInt();
    if (id != 0)
        emit concluirNotificacoes(this, id);
}

void FrameNotificacaoKorvan::treeNotificacao_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    // Only notification rows open a box; on a group the double click keeps the tree's own
    // behaviour.
    if (!item || item->childCount() > 0 || !item->parent())
        return;
    const QString descricao = trechoLegivel::de(item->data(0, PAPEL_DESCRICAO).toString());
    const QString texto = tr("Placa %1 - %2").arg(trechoLegivel::de(item->text(1)), descricao);
    // The plate and the description are the server's: plain text, never taken for HTML.
    if (m_modo == Historico) {
        QMessageBox caixa(QMessageBox::Information, descricao, texto, QMessageBox::Ok, this);
        caixa.setTextFormat(Qt::PlainText);
        caixa.exec();
        return;
    }
    QMessageBox caixa(QMessageBox::Question, descricao, texto, QMessageBox::NoButton, this);
    caixa.setTextFormat(Qt::PlainText);
    QPushButton *concluir = caixa.addButton(tr("&Concluir"), QMessageBox::AcceptRole);
    caixa.addButton(tr("&Fechar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(concluir);
    caixa.exec();
    // concluirNotificao works on the tree's current row, so item, which may have been deleted
    // while the box was open, is not used after exec().
    if (caixa.clickedButton() == concluir)
        concluirNotificao();
}

void FrameNotificacaoKorvan::getNotificacaoKorvan()
{
    // Needs the date fields, so it may run only in Historico. Both ends go through conf's
    // conversion to the server's time before they are sent.
    const QString inicio = m_conf->converterDataHoraParaServidor(
        dtInicio->dateTime().toString(FORMATO_PESQUISA), FORMATO_PESQUISA);
    const QString fim = m_conf->converterDataHoraParaServidor(
        dtFim->dateTime().toString(FORMATO_PESQUISA), FORMATO_PESQUISA);
    // The old results go before the new search is requested, because insertions add to the rows
    // already there.
    clearNotificacoes();
    emit getNotificacaoKorvan(this, inicio, fim, ledtPlaca->text());
}

#include "moc_framenotificacaokorvan.cpp"
