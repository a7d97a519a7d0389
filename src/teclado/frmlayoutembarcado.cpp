#include "teclado/frmlayoutembarcado.h"

#include "comum/sdebug.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

frmLayoutEmbarcado::frmLayoutEmbarcado(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , lblNome(new QLabel(tr("Layout embarcado:"), this))
    , lstwMacros(new QListWidget(this))
    , lblStatusEmbarqueLayout(new QLabel(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("dlgLayoutEmbarcado"));
    resize(332, 300);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lstwMacros->setObjectName(QStringLiteral("lstwMacros"));
    lblStatusEmbarqueLayout->setObjectName(QStringLiteral("lblStatusEmbarqueLayout"));
    lblStatusEmbarqueLayout->setTextFormat(Qt::RichText);
    auto *btnAbrir = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")),
                                     tr("&Abrir Formulário"), this);
    btnAbrir->setObjectName(QStringLiteral("btnAbrir"));
    auto *btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                        tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto *botoes = new QHBoxLayout;
    botoes->setSpacing(6);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addItem(new QSpacerItem(21, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    botoes->addWidget(btnAbrir);
    botoes->addWidget(btnCancelar);
    botoes->addItem(new QSpacerItem(21, 27, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *vbox = new QVBoxLayout(this);
    vbox->setSpacing(6);
    vbox->setContentsMargins(9, 9, 9, 9);
    vbox->addWidget(lblNome);
    vbox->addWidget(lstwMacros);
    vbox->addWidget(lblStatusEmbarqueLayout);
    vbox->addLayout(botoes);
    connect(btnCancelar, &QPushButton::clicked, this, &frmLayoutEmbarcado::reject);
    connect(btnAbrir, &QPushButton::clicked, this, &frmLayoutEmbarcado::abrirFormulario);
}

void frmLayoutEmbarcado::setTitulo(const QString &texto)
{
    lblNome->setText(texto);
}

void frmLayoutEmbarcado::setDados(const QList<QStringList> &macros, const dadosVeiculo &veiculo,
                                  comandos *despachante, tcpClient *conexao)
{
    m_macros = macros;
    m_veiculo = veiculo;
    m_comandos = despachante;
    m_tcpClient = conexao;
}

void frmLayoutEmbarcado::limparLista()
{
    lstwMacros->clear();
}

void frmLayoutEmbarcado::adicionarMacro(const QString &texto)
{
    lstwMacros->addItem(texto);
}

void frmLayoutEmbarcado::setListaMacros(const QStringList &ids)
{
    m_ids = ids;
}

QString frmLayoutEmbarcado::textoStatusEmbarque(char status, const QString &data)
{
    QString texto;
    switch (status) {
    case 'C':
        texto = QStringLiteral("<font color='red'>")
                + tr("Falha no embarque/desembarque. Por favor, realize a operação novamente.")
                + QStringLiteral("</font>");
        break;
    case 'E':
        texto = QStringLiteral("<font color='green'>")
                + tr("Executado em %1").arg(data.toHtmlEscaped()) + QStringLiteral("</font>");
        break;
    case 'P':
        texto = tr("Pendente desde %1").arg(data.toHtmlEscaped());
        break;
    default:
        texto = tr("Não há dados disponíveis sobre o status do último embarque");
        break;
    }
    return texto;
}

void frmLayoutEmbarcado::setStatusEmbarque(char status, const QString &data)
{
    lblStatusEmbarqueLayout->setText(textoStatusEmbarque(status, data));
}

void frmLayoutEmbarcado::abrirFormulario()
{
    const int linha = lstwMacros->currentRow();
    if (linha < 0 || linha >= m_ids.size()) {
        QMessageBox::information(this, tr("Item não selecionado"),
                                 tr("é necessário selecionar um item da lista!"));
        return;
    }
    m_macroSelecionada = m_ids.at(linha).toUInt();
    VELTO_LOG(SDebug::Metodos, "mttdoid=%d\n", int(m_macroSelecionada));
    accept();
}

#include "moc_frmlayoutembarcado.cpp"
