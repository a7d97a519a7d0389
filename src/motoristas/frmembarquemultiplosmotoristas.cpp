#include "motoristas/frmembarquemultiplosmotoristas.h"

#include "comum/comando.h"
#include "comum/sdebug.h"
#include "jornada/perguntasimnao.h"
#include "sessao/cliconf.h"
#include "sessao/ticketpedido.h"

#include <QBrush>
#include <QColor>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QTableWidget *novaTabela(QWidget *pai, const QString &nome, int colunas)
{
    auto *tabela = new QTableWidget(0, colunas, pai);
    tabela->setObjectName(nome);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setColumnHidden(0, true);
    return tabela;
}

QPushButton *novoBotao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    return botao;
}
} // namespace

frmEmbarqueMultiplosMotoristas::frmEmbarqueMultiplosMotoristas(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmEmbarqueMultiplosMotoristas"));
    setWindowTitle(tr("Embarque de Motoristas"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    label_alert = new QLabel(this);
    label_alert->setObjectName(QStringLiteral("label_alert"));
    label_alert->setStyleSheet(QStringLiteral("background-color: rgb(252, 247, 192);"));
    tbwMotoristas = novaTabela(this, QStringLiteral("tbwMotoristas"), 9);
    tbwMotoristas->setSelectionMode(QAbstractItemView::MultiSelection);
    tbwPlaca = novaTabela(this, QStringLiteral("tbwPlaca"), 4);
    tbwPlaca->setSelectionMode(QAbstractItemView::MultiSelection);

    auto *botoes = new QVBoxLayout;
    botoes->addStretch();
    botoes->addWidget(
        novoBotao(this, QStringLiteral("btnEmbarcarAdicionando"), tr("Embarcar (Adicionando)")));
    botoes->addWidget(
        novoBotao(this, QStringLiteral("btnEmbarcarSubistituindo"), tr("Embarcar (Substituindo)")));
    botoes->addWidget(novoBotao(this, QStringLiteral("btnDesembarcarMotoristaSel"),
                                tr("Desembarcar (Motorista Sel.)")));
    botoes->addWidget(
        novoBotao(this, QStringLiteral("btnDesembarcarTodos"), tr("Desembarcar (Todos)")));
    botoes->addStretch();

    auto *grade = new QGridLayout(this);
    grade->addWidget(label_alert, 0, 0, 1, 3);
    grade->addWidget(tbwMotoristas, 1, 0);
    grade->addLayout(botoes, 1, 1);
    grade->addWidget(tbwPlaca, 1, 2);
    resize(790, 422);
    QMetaObject::connectSlotsByName(this);
}

void frmEmbarqueMultiplosMotoristas::getMotoristasOk(uint16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

QList<uint32_t> frmEmbarqueMultiplosMotoristas::getIdsSelecionados(const QTableWidget *tabela)
{
    QList<int> linhas;
    for (const QModelIndex &indice : tabela->selectionModel()->selectedRows())
        linhas.append(indice.row());
    std::sort(linhas.begin(), linhas.end());
    QList<uint32_t> ids;
    for (const int linha : linhas)
        if (const QTableWidgetItem *item = tabela->item(linha, 0))
            ids.append(item->text().toUInt());
    return ids;
}

std::optional<uint16_t> frmEmbarqueMultiplosMotoristas::ticketEmitido(int32_t codigo,
                                                                      int antes) const
{
    return ticketDoPedido(m_conf, antes, codigo, this);
}

bool frmEmbarqueMultiplosMotoristas::confirmarSelecao(const QList<uint32_t> &veiculos,
                                                      const QList<uint32_t> &motoristas,
                                                      const QString &aviso, const QString &pergunta)
{
    if (veiculos.isEmpty() || motoristas.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), aviso, QMessageBox::Ok);
        return false;
    }
    return perguntarSimNao(this, windowTitle(), pergunta);
}

void frmEmbarqueMultiplosMotoristas::embarcar(int tipo)
{
    const QList<uint32_t> veiculos = getIdsSelecionados(tbwPlaca);
    const QList<uint32_t> motoristas = getIdsSelecionados(tbwMotoristas);
    if (!confirmarSelecao(veiculos, motoristas,
                          tr("Selecione pelo menos um motorista e um veí­culo para embarcar!"),
                          tr("Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí­culo(s) "
                             "selecionado(s) ?")))
        return;
    if (m_embarque.embarqueJaEnviado(veiculos, motoristas, tipo)) {
        QMessageBox::critical(this, windowTitle(),
                              tr("Embarque já enviado.\nAcompanhe a execução através do "
                                 "relatório de comandos!"),
                              QMessageBox::Ok);
        return;
    }
    m_embarque.registrarUltimoEmbarque(veiculos, motoristas, tipo);
    if (tipo == EmbarqueMotoristas::Adicionando) {
        lerEmbarcados(veiculos, motoristas, false);
        return;
    }
    limparStatus();
    for (const uint32_t veioid : veiculos)
        emit associarMotoristasVeiculo(this, veioid, motoristas);
}

void frmEmbarqueMultiplosMotoristas::lerEmbarcados(const QList<uint32_t> &veiculos,
                                                   const QList<uint32_t> &motoristas, bool remover)
{
    limparStatus();
    for (const uint32_t veioid : veiculos) {
        const int antes = m_conf->quantidadeComandos();
        emit getMotoristasEmbarcados(this, veioid);
        const auto ticket = ticketEmitido(Comando::GetMotoristasEmbarcados, antes);
        if (!ticket)
            continue;
        if (remover)
            m_embarque.aguardarRemocao(*ticket, motoristas);
        else
            m_embarque.aguardarAdicao(*ticket, motoristas);
    }
}

void frmEmbarqueMultiplosMotoristas::on_btnEmbarcarAdicionando_clicked()
{
    embarcar(EmbarqueMotoristas::Adicionando);
}

void frmEmbarqueMultiplosMotoristas::on_btnEmbarcarSubistituindo_clicked()
{
    embarcar(EmbarqueMotoristas::Substituindo);
}

void frmEmbarqueMultiplosMotoristas::on_btnDesembarcarMotoristaSel_clicked()
{
    const QList<uint32_t> veiculos = getIdsSelecionados(tbwPlaca);
    const QList<uint32_t> motoristas = getIdsSelecionados(tbwMotoristas);
    if (confirmarSelecao(
            veiculos, motoristas,
            tr("Selecione pelo menos um motorista e um veí­culo para desembarcar!"),
            tr("Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veí­culo(s) "
               "selecionado(s) ?")))
        lerEmbarcados(veiculos, motoristas, true);
}

void frmEmbarqueMultiplosMotoristas::on_btnDesembarcarTodos_clicked()
{
    const QList<uint32_t> veiculos = getIdsSelecionados(tbwPlaca);
    if (veiculos.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Selecione pelo menos um veí­culo para desembarcar!"),
                             QMessageBox::Ok);
        return;
    }
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) "
                            "veí­culo(s) selecionado(s) ?")))
        return;
    limparStatus();
    for (const uint32_t veioid : veiculos)
        emit desassociarMotoristasVeiculo(this, veioid);
}

void frmEmbarqueMultiplosMotoristas::on_frmEmbarqueMultiplosMotoristas_finished(int)
{
    m_embarque.esquecerUltimoEmbarque();
}

void frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk(
    uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds, QStringList, QList<uint32_t>,
    QStringList, QStringList, char, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando pedido = m_conf->getComando(nrTicket);
    if (pedido.solicitante != this || pedido.nrComando != Comando::GetMotoristasEmbarcados)
        return;
    const uint32_t veioid = pedido.parametros.toUInt();
    if (veioid == 0)
        return;
    emit associarMotoristasVeiculo(this, veioid,
                                   m_embarque.mesclar(nrTicket, lstMotoristasEmbarcadosIds));
}

void frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo(uint16_t,
                                                                            uint16_t nrTicket,
                                                                            uint32_t tipo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando pedido = m_conf->getComando(nrTicket);
    if (tipo == 2 && pedido.solicitante != this)
        return;
    label_alert->setText(EmbarqueMotoristas::textoResultado(label_alert->text(), tipo));
    if (tipo == 2)
        marcarFalha(pedido.parametros.toUInt());
}

void frmEmbarqueMultiplosMotoristas::marcarFalha(uint32_t veioid)
{
    const QString id = QString::number(veioid);
    for (int linha = 0; linha < tbwPlaca->rowCount(); ++linha) {
        const QTableWidgetItem *item = tbwPlaca->item(linha, 0);
        if (!item || item->text() != id)
            continue;
        const QBrush vermelho(QColor(250, 128, 114));
        for (const int coluna : {1, 2})
            if (QTableWidgetItem *celula = tbwPlaca->item(linha, coluna))
                celula->setForeground(vermelho);
        const QModelIndex indice = tbwPlaca->model()->index(linha, 0);
        tbwPlaca->selectionModel()->select(indice, QItemSelectionModel::Deselect
                                                       | QItemSelectionModel::Rows);
        return;
    }
}

void frmEmbarqueMultiplosMotoristas::limparStatus()
{
    label_alert->clear();
}

void frmEmbarqueMultiplosMotoristas::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmEmbarqueMultiplosMotoristas::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmEmbarqueMultiplosMotoristas::adicionarMensagem(QString mensagem)
{
    label_alert->setText(EmbarqueMotoristas::textoComMensagem(label_alert->text(), mensagem));
}

#include "moc_frmembarquemultiplosmotoristas.cpp"
