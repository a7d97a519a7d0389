/*
 * Lists a vehicle's actions and fetches the chosen one's detail in two steps. on_btnOk_clicked
 * emits a request carrying this window, m_veioid and the action's id; the answer reaches
 * getAcaoEmbarcadaAtualKRV410Ok with a ticket, which is matched to this window before a popup
 * shows the HTML. The vehicle id and the list must be set before a request, and set again after
 * close(), which clears both.
 */
#include "areas/frmrelatorioacaoembarcadaqzt.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "teclado/frmlayoutembarcado.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/exibidorhtml.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Positions within each entry given to setAcoesEmbarcadas; the text at position 0 is not used
// here.
constexpr int TEXTO_ID = 1;
constexpr int TEXTO_EXIBIDO = 2;

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto, const char *icone)
{
    auto *b = new QPushButton(QIcon(QLatin1String(icone)), texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

} // namespace

frmRelatorioAcaoEmbarcadaQzt::frmRelatorioAcaoEmbarcadaQzt(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Testes, "> Criando objeto\n");
    setupUi(this);
    // Binds to this class's close(), which hides the non-virtual one of QWidget; binding to
    // QDialog::close would leave the list and the vehicle id in place.
    connect(btnFechar, &QPushButton::clicked, this, &frmRelatorioAcaoEmbarcadaQzt::close);
    setWindowTitle(tr("Relatório de Ações Embarcadas - QZT"));
}

void frmRelatorioAcaoEmbarcadaQzt::limpar()
{
    VELTO_LOG(SDebug::Testes, ">\n");
    m_veioid = 0;
    lstwAcoesEmbarcadas->clear();
}

bool frmRelatorioAcaoEmbarcadaQzt::close()
{
    VELTO_LOG(SDebug::Testes, ">\n");
    limpar();
    return QDialog::close();
}

void frmRelatorioAcaoEmbarcadaQzt::setAcoesEmbarcadas(const QList<QStringList> &acoes)
{
    VELTO_LOG(SDebug::Testes, ">\n");
    lstwAcoesEmbarcadas->clear();
    for (const QStringList &acao : acoes) {
        // value() yields an empty text for a short entry instead of reading out of range; a
        // missing id then goes out as 0 in on_btnOk_clicked.
        auto *item = new QListWidgetItem(acao.value(TEXTO_EXIBIDO));
        item->setData(Qt::UserRole, acao.value(TEXTO_ID));
        lstwAcoesEmbarcadas->addItem(item);
    }
}

void frmRelatorioAcaoEmbarcadaQzt::setStatusEmbarque(char status, const QString &dataHora)
{
    VELTO_LOG(SDebug::Testes, ">\n");
    lblStatusEmbarqueAcoesQZT->setText(frmLayoutEmbarcado::textoStatusEmbarque(status, dataHora));
}

void frmRelatorioAcaoEmbarcadaQzt::on_btnOk_clicked()
{
    VELTO_LOG(SDebug::Testes, ">\n");
    const QListWidgetItem *atual = lstwAcoesEmbarcadas->currentItem();
    if (!atual) {
        QMessageBox::information(nullptr, tr("Relatório de ação embarcada QZT"),
                                 tr("é necessário selecionar uma ação embarcada."),
                                 QMessageBox::Ok);
        return;
    }
    emit getAcaoEmbarcadaAtualKRV410(this, m_veioid, atual->data(Qt::UserRole).toUInt());
}

void frmRelatorioAcaoEmbarcadaQzt::getAcaoEmbarcadaAtualKRV410Ok(uint16_t ticket, QString html)
{
    VELTO_LOG(SDebug::Testes, ">\n");
    // The ticket's requester is the object sent with the signal, so an answer to another window's
    // request is ignored here.
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    // Held by a guard: the window (and with it the popup) may go while the popup's loop runs.
    QPointer<QDialog> popup = new QDialog(this);
    popup->setObjectName(QStringLiteral("dlgDetalheAcaoEmbarcadaQzt"));
    popup->setWindowTitle(tr("Relatório de ação embarcada QZT"));
    popup->setWindowFlags(popup->windowFlags() | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint);
    popup->resize(m_conf->getTamJanRelUltimosComandos());
    auto *texto = new QTextEdit(popup);
    texto->setReadOnly(true);
    auto *exibidor = new exibidorHtml(texto);
    exibidor->exibir(documentoHtmlSeguro::limitado(html));
    QPushButton *fechar = botao(popup, "btnFechar", tr("&Fechar"), ":/main/imagens/fechar.png");
    connect(fechar, &QPushButton::clicked, popup, &QDialog::close);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(fechar);
    auto *caixa = new QVBoxLayout(popup);
    caixa->addWidget(texto);
    caixa->addLayout(botoes);
    popup->exec();
    // The popup is a child of this window, so a null guard also covers the window's own
    // destruction: returning here keeps m_conf from being read through a dead object.
    if (!popup)
        return;
    m_conf->setTamJanRelUltimosComandos(popup->size());
    // Closing only hides the popup; without this each answer would leave one more child until the
    // window goes.
    delete popup;
}

#include "moc_frmrelatorioacaoembarcadaqzt.cpp"
