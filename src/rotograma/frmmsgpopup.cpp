/*
 * Builds a modal-style warning in code, without a form file: the message sits in a framed box on
 * top, two lists stand side by side below it, and a close button is centred at the bottom. The
 * constructor does all the building and fills both lists once from its arguments, so the dialog
 * holds no data of its own. The message comes from mensagem(), which is static and can give the
 * text without a dialog.
 */
#include "rotograma/frmmsgpopup.h"

#include "comum/sdebug.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The parent owns the list. MultiSelection makes a click switch one row on or off and leaves the
// others as they are.
QListWidget *lista(QWidget *pai, const char *nome, const QStringList &linhas)
{
    auto *l = new QListWidget(pai);
    l->setObjectName(QLatin1String(nome));
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->addItems(linhas);
    return l;
}

} // namespace

frmMsgPopup::frmMsgPopup(QWidget *editor, int quantidadeGrupos, const QStringList &gruposSentidoVia,
                         const QStringList &placasIncompativeis)
    : QDialog(editor)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmMsgPopup"));
    setWindowTitle(tr("Dialog"));

    auto *geral = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(tr("ATENÇÃO"), this);
    grupo->setObjectName(QStringLiteral("groupBox"));
    grupo->setAlignment(Qt::AlignHCenter);
    QFont negrito = grupo->font();
    negrito.setBold(true);
    grupo->setFont(negrito);
    auto *aviso = new QPlainTextEdit(grupo);
    aviso->setObjectName(QStringLiteral("pltAviso"));
    aviso->setReadOnly(true);
    // A child widget takes its parent's font, so the bold set on the box for its title would reach
    // the message too. It is switched off again here.
    QFont normal = aviso->font();
    normal.setBold(false);
    aviso->setFont(normal);
    aviso->setPlainText(mensagem(quantidadeGrupos));
    auto *dentro = new QVBoxLayout(grupo);
    dentro->addWidget(aviso);
    geral->addWidget(grupo);

    auto *colunas = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    auto *lblGrupos = new QLabel(tr("Grupo(s) não embarcados :"), this);
    lblGrupos->setObjectName(QStringLiteral("lblGrupos"));
    QListWidget *grupos = lista(this, "lstwGrupos", gruposSentidoVia);
    esquerda->addWidget(lblGrupos);
    esquerda->addWidget(grupos);
    auto *direita = new QVBoxLayout;
    auto *lblVeiculos = new QLabel(tr("Veículo(s) sem equipamento compativel :"), this);
    lblVeiculos->setObjectName(QStringLiteral("lblVeiculos"));
    QListWidget *veiculos = lista(this, "lstwVeiculos", placasIncompativeis);
    direita->addWidget(lblVeiculos);
    direita->addWidget(veiculos);
    colunas->addLayout(esquerda);
    colunas->addLayout(direita);
    geral->addLayout(colunas);

    auto *baixo = new QHBoxLayout;
    auto *fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                   tr("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    // Equal stretches on both sides keep the button centred at any width.
    baixo->addStretch();
    baixo->addWidget(fechar);
    baixo->addStretch();
    geral->addLayout(baixo);

    setTabOrder(grupos, veiculos);
    setTabOrder(veiculos, fechar);
    connect(fechar, &QPushButton::clicked, this, &frmMsgPopup::on_btnFechar_clicked);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

// The number is the layout's total, not the length of the list shown. Exactly 1 gets its own
// sentence without a number; other values go into the plural text, so 5 reads "no total 5 grupos".
QString frmMsgPopup::mensagem(int quantidadeGrupos)
{
    if (quantidadeGrupos == 1)
        return tr("O grupo não foi embarcado nos veículos listados porque suas configurações que "
                  "não são compatíveis com os equipamentos instalados.");
    return tr("O layout possui no total %1 grupos, porém os grupos abaixo não foram embarcados nos "
              "veículos listados porque suas configurações não são compatíveis com os "
              "equipamentos instalados.")
        .arg(quantidadeGrupos);
}

void frmMsgPopup::on_btnFechar_clicked()
{
    close();
}

#include "moc_frmmsgpopup.cpp"
