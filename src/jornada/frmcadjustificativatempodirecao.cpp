#include "jornada/frmcadjustificativatempodirecao.h"

#include "comum/sdebug.h"
#include "jornada/botaojornada.h"
#include "jornada/perguntasimnao.h"
#include "sessao/cliconf.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

constexpr int TAMANHO_MAXIMO_NOME = 80;

} // namespace

FrmCadJustificativaTempoDirecao::FrmCadJustificativaTempoDirecao(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmCadJustificativaTempoDirecao"));
    resize(580, 428);
    setWindowTitle(tr("Cadastro de Justificativas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/justificativa_add.gif")));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    auto *principal = new QHBoxLayout(this);
    auto *esquerda = new QFrame(this);
    esquerda->setObjectName(QStringLiteral("frame_2"));
    auto *colunaLista = new QVBoxLayout(esquerda);
    auto *rotulo = new QLabel(tr("Lista de Justificativas:"), esquerda);
    rotulo->setObjectName(QStringLiteral("label"));
    m_lstJornada = new QListWidget(esquerda);
    m_lstJornada->setObjectName(QStringLiteral("lstJornada"));
    m_lstJornada->setSortingEnabled(true);
    colunaLista->addWidget(rotulo);
    colunaLista->addWidget(m_lstJornada);
    auto *direita = new QFrame(this);
    direita->setObjectName(QStringLiteral("frame"));
    auto *colunaBotoes = new QVBoxLayout(direita);
    colunaBotoes->addWidget(
        botaoJornada(direita, "btnAdicionar", tr("Adicionar"), ":/main/imagens/adicionar.png"));
    colunaBotoes->addWidget(
        botaoJornada(direita, "btnEditar", tr("Editar"), ":/main/imagens/editar.png"));
    colunaBotoes->addWidget(
        botaoJornada(direita, "btnExcluir", tr("Excluir"), ":/main/imagens/excluir.png"));
    colunaBotoes->addWidget(
        botaoJornada(direita, "btnFechar", tr("Fechar"), ":/main/imagens/fechar.png"));
    colunaBotoes->addStretch();
    principal->addWidget(esquerda, 1);
    principal->addWidget(direita);
    QMetaObject::connectSlotsByName(this);
    connect(m_conf, &cliConf::getJustificativaTempoDirecaoOk, this,
            qOverload<uint16_t>(&FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk));
    connect(this, &FrmCadJustificativaTempoDirecao::carregarJustificativas, m_conf,
            &cliConf::carregarJustificativas);
}

bool FrmCadJustificativaTempoDirecao::existeJustificativa(const QString &nome,
                                                          int32_t ignorar) const
{
    for (int i = 0; i < m_lstJornada->count(); ++i) {
        const QListWidgetItem *item = m_lstJornada->item(i);
        if (item->text() == nome && (ignorar == 0 || item->data(Qt::UserRole).toInt() != ignorar))
            return true;
    }
    return false;
}

void FrmCadJustificativaTempoDirecao::mostra_janela()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando pedido = m_conf->getComando(ticket);
    const QList<stJustificativa> justificativas = m_conf->getJustificativas();
    if (pedido.solicitante != this)
        return;
    m_lstJornada->clear();
    for (const stJustificativa &j : justificativas) {
        auto *item = new QListWidgetItem(j.nome, m_lstJornada);
        item->setData(Qt::UserRole, j.id);
    }
    show();
}

// Runs the name editor; an accepted name is sent and the list asked for again at once.
void FrmCadJustificativaTempoDirecao::editar(int32_t id, const QString &nome)
{
    frmCadJustificativaPopUp editor(this);
    editor.setNome(nome);
    editor.setIdProprio(id);
    if (editor.exec() != QDialog::Accepted)
        return;
    emit atualizaJustificativas(this, id, editor.getNome());
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::on_btnAdicionar_clicked()
{
    editar(0, QString());
}

void FrmCadJustificativaTempoDirecao::on_btnEditar_clicked()
{
    const QListWidgetItem *item = m_lstJornada->currentItem();
    if (!item || !item->isSelected()) {
        QMessageBox::information(this, tr("Editar Notificação"),
                                 tr("Favor selecione uma justificativa"));
        return;
    }
    editar(item->data(Qt::UserRole).toInt(), item->text());
}

void FrmCadJustificativaTempoDirecao::on_btnExcluir_clicked()
{
    const QListWidgetItem *item = m_lstJornada->currentItem();
    if (!item || !item->isSelected()) {
        QMessageBox::information(this, tr("Excluir Justificativa"),
                                 tr("Favor selecione uma justificativa"));
        return;
    }
    const int32_t id = item->data(Qt::UserRole).toInt();
    if (!perguntarSimNao(this, tr("Excluir Justificativa"),
                         tr("Deseja realmente excluir a justificativa, \"%1\"?").arg(item->text())))
        return;
    emit apagaJustificativas(this, id);
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::on_btnFechar_clicked()
{
    close();
}

frmCadJustificativaPopUp::frmCadJustificativaPopUp(QWidget *parent)
    : QDialog(parent)
    , padraoNome(QStringLiteral("^[a-zA-Z0-9]{1,}([ _]?[a-zA-Z0-9]{1,})*$"))
{
    resize(513, 155);
    setWindowTitle(tr("Cadastro de Justificativas"));
    auto *principal = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(tr("Dados Justificativa"), this);
    grupo->setObjectName(QStringLiteral("groupBox"));
    auto *linha = new QHBoxLayout(grupo);
    auto *rotulo = new QLabel(tr("Nome:"), grupo);
    rotulo->setObjectName(QStringLiteral("label"));
    m_ledtNome = new QLineEdit(grupo);
    m_ledtNome->setObjectName(QStringLiteral("ledtNome"));
    m_ledtNome->setMaxLength(TAMANHO_MAXIMO_NOME);
    m_ledtNome->setValidator(
        new QRegularExpressionValidator(QRegularExpression(padraoNome), m_ledtNome));
    linha->addWidget(rotulo);
    linha->addWidget(m_ledtNome);
    principal->addWidget(grupo);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(
        botaoJornada(this, "btnSalvar", tr("Salvar"), ":/main/imagens/salvar_mapa.png"));
    botoes->addWidget(
        botaoJornada(this, "btnCancelar", tr("Cancelar"), ":/main/imagens/cancelar.png"));
    principal->addLayout(botoes);
    QMetaObject::connectSlotsByName(this);
}

void frmCadJustificativaPopUp::setNome(const QString &nome)
{
    m_ledtNome->setText(nome);
}

QString frmCadJustificativaPopUp::getNome() const
{
    return m_ledtNome->text();
}

void frmCadJustificativaPopUp::on_btnSalvar_clicked()
{
    const QString nome = getNome();
    QString erro;
    if (nome.isEmpty()) {
        erro = tr("Nome da justificativa não pode ser vazio");
    } else if (!QRegularExpression(QRegularExpression::anchoredPattern(padraoNome))
                    .match(nome)
                    .hasMatch()) {
        erro = tr("Nome inválido");
    } else if (const auto *lista = qobject_cast<FrmCadJustificativaTempoDirecao *>(parent());
               lista && lista->existeJustificativa(nome, m_idProprio)) {
        erro = tr("Nome da justificativa já utilizado");
    }
    if (!erro.isEmpty()) {
        QMessageBox::information(this, tr("Justificativa"), erro);
        return;
    }
    accept();
}

void frmCadJustificativaPopUp::on_btnCancelar_clicked()
{
    reject();
}

#include "moc_frmcadjustificativatempodirecao.cpp"
