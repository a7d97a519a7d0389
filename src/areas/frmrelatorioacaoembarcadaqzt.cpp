#include "areas/frmrelatorioacaoembarcadaqzt.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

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
    , lstwAcoesEmbarcadas(new QListWidget(this))
    , lblStatusEmbarqueAcoesQZT(new QLabel(this))
{
    VELTO_LOG(SDebug::Testes, "> Criando objeto\n");
    setObjectName(QStringLiteral("dlgRelatorioAcaoEmbarcadaQzt"));
    resize(400, 300);
    auto *lblLista = new QLabel(tr("Lista de ações embarcadas QZT:"), this);
    lblLista->setObjectName(QStringLiteral("lblLista"));
    lstwAcoesEmbarcadas->setObjectName(QStringLiteral("lstwAcoesEmbarcadas"));
    lstwAcoesEmbarcadas->setSelectionMode(QAbstractItemView::SingleSelection);
    lblStatusEmbarqueAcoesQZT->setObjectName(QStringLiteral("lblStatusEmbarqueAcoesQZT"));
    QPushButton *btnOk = botao(this, "btnOk", tr("&Ok"), ":/main/imagens/ok.png");
    QPushButton *btnFechar = botao(this, "btnFechar", tr("&Fechar"), ":/main/imagens/fechar.png");
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnFechar);
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(lblLista);
    principal->addWidget(lstwAcoesEmbarcadas);
    principal->addWidget(lblStatusEmbarqueAcoesQZT);
    principal->addLayout(botoes);
    connect(btnFechar, &QPushButton::clicked, this, &frmRelatorioAcaoEmbarcadaQzt::close);
    QMetaObject::connectSlotsByName(this);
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
        auto *item = new QListWidgetItem(acao.value(TEXTO_EXIBIDO));
        item->setData(Qt::UserRole, acao.value(TEXTO_ID));
        lstwAcoesEmbarcadas->addItem(item);
    }
}

void frmRelatorioAcaoEmbarcadaQzt::setStatusEmbarque(char status, const QString &dataHora)
{
    VELTO_LOG(SDebug::Testes, ">\n");
    QString texto;
    switch (status) {
    case 'C':
        texto = QStringLiteral("<font color='red'>")
                + tr("Falha no embarque/desembarque. Por favor, realize a operação novamente.")
                + QStringLiteral("</font>");
        break;
    case 'E':
        texto = QStringLiteral("<font color='green'>") + tr("Executado em %1").arg(dataHora)
                + QStringLiteral("</font>");
        break;
    case 'P':
        texto = tr("Pendente desde %1").arg(dataHora);
        break;
    default:
        texto = tr("Não há dados disponíveis sobre o status do último embarque");
        break;
    }
    lblStatusEmbarqueAcoesQZT->setText(texto);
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
    texto->setHtml(html);
    QPushButton *fechar = botao(popup, "btnFechar", tr("&Fechar"), ":/main/imagens/fechar.png");
    connect(fechar, &QPushButton::clicked, popup, &QDialog::close);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(fechar);
    auto *caixa = new QVBoxLayout(popup);
    caixa->addWidget(texto);
    caixa->addLayout(botoes);
    popup->exec();
    if (!popup)
        return;
    m_conf->setTamJanRelUltimosComandos(popup->size());
    delete popup;
}

#include "moc_frmrelatorioacaoembarcadaqzt.cpp"
