// Family: the steps every command of the grid shares: the vehicle of the current row, the
// operator's permission and the confirmation.

#include "monitor/tabelamonitor.h"

#include "sessao/cliconf.h"

#include <QMessageBox>
#include <QPushButton>

std::optional<tabelaMonitor::AlvoComando> tabelaMonitor::alvoLinhaAtual() const
{
    const QTableWidgetItem *chave = itemCelula(currentRow(), ColPlaca);
    if (!chave)
        return std::nullopt;
    const uint32_t veioid = chave->data(Qt::UserRole).toUInt();
    if (veioid == 0)
        return std::nullopt;
    return AlvoComando{veioid, chave->text()};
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
    QMessageBox caixa(QMessageBox::Question, tr("Envio de comando"), texto, QMessageBox::NoButton,
                      this);
    QPushButton *sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    return caixa.clickedButton() == static_cast<QAbstractButton *>(sim);
}
