// Family: report windows built from the answers that the grid asked for.

#include "comum/comando.h"
#include "comum/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmmain.h"
#include "principal/relatoriosgrade.h"
#include "sessao/cliconf.h"
#include "widgets/modelorelatorio.h"
#include "widgets/tabelarelatorio.h"
#include "widgets/tamanhotabela.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Lets an answer through only when the request that the session model holds for this ticket was
// made by the grid and carries the same ticket and the same command. The five report slots below
// call it before they build anything, so an answer to another window's request opens no report
// here.
bool frmMain::pedidoDaGrade(uint16_t ticket, uint16_t comando) const
{
    const stComando pedido = m_conf->getComando(ticket);
    // The grid pointer is tested first because a record without a requester would compare equal to
    // a null grid and pass. The record's own ticket is compared as well, so a record that does not
    // carry the ticket asked for is refused even if its other fields match.
    if (!m_tabelaMonitor || pedido.solicitante != m_tabelaMonitor || pedido.ticket != ticket
        || pedido.nrComando != comando)
        return false;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    return true;
}

// Shows one report modally and destroys it when the operator closes it. A framed window has
// the main window as parent and the "&Fechar" button; a plain one only "&Sair". Each is titled
// with its report's name and opens at the size of its table, or at a size given if larger.
void frmMain::exibirRelatorio(const QString &titulo, std::unique_ptr<modeloRelatorio> relatorio,
                              bool moldura, const QSize &tamanho, QSize *tamanhoFinal)
{
    // The dialog lives on the stack and owns the table, the report and the button, so all of them
    // go when this method returns. Whatever is wanted from the window has to be read before that.
    QDialog janela(moldura ? this : nullptr);
    janela.setObjectName(QStringLiteral("janelaRelatorio"));
    janela.setWindowTitle(titulo);
    auto *tabela = new tabelaRelatorio(&janela);
    tabela->setObjectName(QStringLiteral("tabelaRelatorio"));
    // Ownership moves to the table first and release() then empties the unique_ptr, which leaves
    // the Qt parent alone to delete the report. With get() in its place the dialog would delete it
    // and the unique_ptr would do so again. The report must not be null, since it is dereferenced
    // here.
    relatorio->setParent(tabela);
    tabela->setRelatorio(relatorio.release());
    auto *layout = new QVBoxLayout(&janela);
    layout->addWidget(tabela);
    QPushButton *botao;
    if (moldura) {
        janela.setWindowFlags(janela.windowFlags() | Qt::WindowMinimizeButtonHint
                              | Qt::WindowMaximizeButtonHint);
        botao = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"),
                                &janela);
        auto *linha = new QHBoxLayout;
        linha->addStretch();
        linha->addWidget(botao);
        layout->addLayout(linha);
    } else {
        botao = new QPushButton(tr("&Sair"), &janela);
        layout->addWidget(botao);
    }
    connect(botao, &QPushButton::clicked, &janela, &QDialog::accept);
    // A size kept for the window is the least it opens at: it still grows, within the screen,
    // until its table's titles and cells read whole.
    if (tamanho.isValid())
        janela.resize(tamanho);
    // A caller that passes {} gives an invalid QSize of (-1, -1), which skips the resize above and
    // leaves the opening size to this call.
    tamanhoTabela::ajustarJanela(&janela, {tabela});
    // exec() runs its own event loop, so other slots can run before it returns, while the report
    // slot that called this method stays suspended.
    janela.exec();
    if (tamanhoFinal)
        *tamanhoFinal = janela.size();
}

void frmMain::getNotasOk(uint16_t ticket, QStringList lstnotas, QStringList lstdatas,
                         QStringList lstlogins)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!pedidoDaGrade(ticket, Comando::GetNotas))
        return;
    exibirRelatorio(tr("Últimas notas"), relatoriosGrade::notas(lstnotas, lstdatas, lstlogins),
                    false, {});
}

void frmMain::relatorioMensagensOk(uint16_t ticket, QStringList lstdatasenvio,
                                   QStringList lstmensagens, QStringList lstorigens)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!pedidoDaGrade(ticket, Comando::RelatorioMensagens))
        return;
    exibirRelatorio(tr("Relatório de mensagens"),
                    relatoriosGrade::mensagens(lstdatasenvio, lstmensagens, lstorigens), false, {});
}

void frmMain::relatorioOperacaoOk(uint16_t ticket, QList<uint32_t> lstveioid,
                                  QStringList lstloginini, QStringList lstdataini,
                                  QStringList lstloginfim, QStringList lstdatafim,
                                  QList<uint32_t> lstrotaoid, QStringList lstrotanome)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!pedidoDaGrade(ticket, Comando::RelatorioOperacao))
        return;
    exibirRelatorio(tr("Relatório de operação"),
                    relatoriosGrade::operacao(*m_conf, lstveioid, lstloginini, lstdataini,
                                              lstloginfim, lstdatafim, lstrotaoid, lstrotanome),
                    false, {});
}

void frmMain::relatorioLoginOnlineOk(uint16_t ticket, QList<uint32_t> lstlogoid,
                                     QStringList lstloglogin, QStringList lstip_login,
                                     QStringList lstip_conexao, QStringList lstdataconexao)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!pedidoDaGrade(ticket, Comando::RelatorioLoginOnline))
        return;
    // The size makes a round trip: the window opens from the one that the session model keeps,
    // exibirRelatorio writes the size at closing into tamanho, and the setter below stores it.
    // That works because exibirRelatorio returns only after the window has closed.
    QSize tamanho;
    exibirRelatorio(tr("Relatório de login online"),
                    relatoriosGrade::loginOnline(*m_conf, lstlogoid, lstloglogin, lstip_login,
                                                 lstip_conexao, lstdataconexao),
                    true, m_conf->getTamJanRelLoginOnline(), &tamanho);
    m_conf->setTamJanRelLoginOnline(tamanho);
}

void frmMain::relatorioVeiculosPanicoTeste(uint16_t ticket, QString veiculos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!pedidoDaGrade(ticket, Comando::ListVeiculosPanicoTeste))
        return;
    // The title holds a soft hyphen, U+00AD, inside a word, and tr() looks a text up by its exact
    // characters, so removing it changes the key. The size passed is the main window's own.
    exibirRelatorio(tr("Relatório De Veí\u00AD"
                       "culos em Teste de Pânico"),
                    relatoriosGrade::panicoTeste(*m_conf, m_conf->getVeiculosPanicoTeste(veiculos)),
                    true, size());
}
