// Family: the steps every command of the grid shares: the vehicle of the current row, the
// operator's permission and the confirmation.

#include "monitor/tabelamonitor.h"

#include "sessao/cliconf.h"

#include <QMessageBox>
#include <QPushButton>

// Settles which vehicle a command goes to, and whether it goes. alvoConfirmado() chains the steps:
// permission first, then the current row's identifier and plate, then the question. The target is
// taken before the dialog opens, so rows that move meanwhile cannot turn the command to another
// vehicle. An empty result means there is nothing to send.
std::optional<tabelaMonitor::AlvoComando> tabelaMonitor::alvoLinhaAtual() const
{
    const uint32_t veioid = veiculoDaLinha(currentRow());
    if (veioid == 0)
        return std::nullopt;
    return AlvoComando{veioid, textoCelula(veioid, ColPlaca)};
}

bool tabelaMonitor::permissaoComando(uint64_t bit) const
{
    if (conf && (conf->getPermComando() & bit))
        return true;
    QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
    return false;
}

bool tabelaMonitor::confirmarEnvio(const QString &texto)
{
    return confirmarEnvio(tr("Envio de comando"), texto);
}

bool tabelaMonitor::confirmarEnvio(const QString &titulo, const QString &texto)
{
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, this);
    QPushButton *sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    return caixa.clickedButton() == static_cast<QAbstractButton *>(sim);
}

std::optional<tabelaMonitor::AlvoComando> tabelaMonitor::alvoConfirmado(uint64_t bit,
                                                                        const QString &texto)
{
    // A zero bit skips the permission check, as an empty text below skips the question.
    if (bit != 0 && !permissaoComando(bit))
        return std::nullopt;
    const auto alvo = alvoLinhaAtual();
    if (!alvo || texto.isEmpty())
        return alvo;
    // exec() keeps handling events while the dialog is open, so the vehicle can leave the grid
    // before the answer.
    if (!confirmarEnvio(texto) || !continuaNaGrade(*alvo))
        return std::nullopt;
    return alvo;
}

bool tabelaMonitor::continuaNaGrade(const AlvoComando &alvo)
{
    return contemVeiculo(alvo.veioid);
}
