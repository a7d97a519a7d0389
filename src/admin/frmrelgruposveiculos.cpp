/*
 * Turns the operator's choice of logins, groups or vehicles into a type code and a comma-separated
 * list of ids. The combo index decides which of three cached lists fills the list widget, and the
 * load object lays the rows in. Logins and vehicles are read from the configuration at
 * construction, while groups arrive only by slot. An answer refills the widget only when its own
 * kind is on show.
 */
#include "admin/frmrelgruposveiculos.h"

#include "comum/cargaemturnos.h"
#include "sessao/cliconf.h"
#include "ui_frmrelgruposveiculos.h"
#include "widgets/linhalista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPair>
#include <QVector>

#include <memory>

FrmRelGruposVeiculos::FrmRelGruposVeiculos(QWidget *parent, cliConf *conf, int maximo)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::FrmRelGruposVeiculos>())
    , maximo(maximo)
    , conf(conf)
{
    m_ui->setupUi(this);
    comboBox = m_ui->comboBox;
    cbTodos = m_ui->cbTodos;
    listWidget = m_ui->listWidget;
    // Every row one line high: a fleet at its largest is laid out without measuring each.
    listWidget->setUniformItemSizes(true);
    // Must exist before the combo gets its first item: adding to an empty QComboBox makes index 0
    // current, and the slot that this runs uses the loader.
    m_carga = new CargaEmTurnos(this);
    labelMaxItensSell = m_ui->labelMaxItensSell;
    labelMaxItensSell->setText(tr("Seleção máxima de %1 itens").arg(maximo));
    if (conf) {
        veiculos = conf->getEntradasVeiculos();
        logins = conf->getLogins();
    }
    cbTodos->setChecked(true);
    comboBox->addItem(tr("Logins"), 0);
    comboBox->addItem(tr("Grupos"), 1);
    comboBox->addItem(tr("Veículos"), 2);
    // Runs the fill again for the groups, a list still empty at this point, so the widget stays
    // blank until carregarGrupoVeiculosOk brings them.
    comboBox->setCurrentIndex(1);
}

FrmRelGruposVeiculos::~FrmRelGruposVeiculos() = default;

QString FrmRelGruposVeiculos::getTipoSelecao() const
{
    // The codes follow the order in which the constructor adds the combo's items, not their data,
    // so both must change together.
    const bool todos = cbTodos->isChecked();
    switch (comboBox->currentIndex()) {
    case 0:
        return todos ? QStringLiteral("TL") : QStringLiteral("LS");
    case 1:
        return todos ? QStringLiteral("TG") : QStringLiteral("GS");
    case 2:
        return todos ? QStringLiteral("TV") : QStringLiteral("VS");
    default:
        return QString();
    }
}

QString FrmRelGruposVeiculos::getSelecionados() const
{
    // Empty text means either everything or no pick at all; getTipoSelecao tells them apart, as TG
    // against GS. With 7 picked before 3 the ids read 7,3.
    if (cbTodos->isChecked())
        return QString();
    QStringList ids;
    for (const QListWidgetItem *item : ordemSelecao)
        ids.append(item->data(Qt::UserRole).toString());
    return ids.join(QLatin1Char(','));
}

void FrmRelGruposVeiculos::on_cbTodos_toggled(bool marcado)
{
    listWidget->setEnabled(!marcado);
    labelMaxItensSell->setVisible(!marcado);
    // Runs on ticking and on unticking, so earlier picks do not come back; the selection signal
    // empties ordemSelecao as well.
    listWidget->clearSelection();
}

void FrmRelGruposVeiculos::on_listWidget_itemSelectionChanged()
{
    // Keep what is still selected in the order it was picked, then append what is new.
    QList<QListWidgetItem *> ordem;
    for (QListWidgetItem *item : qAsConst(ordemSelecao))
        if (item->isSelected())
            ordem.append(item);
    const QList<QListWidgetItem *> selecionados = listWidget->selectedItems();
    for (QListWidgetItem *item : selecionados)
        if (!ordem.contains(item))
            ordem.append(item);
    ordemSelecao = ordem;
    // Deselecting the last pick emits the signal again and re-enters this slot, one item per call:
    // with a maximum of 3 and 5 picked, 4 remain and then 3. A negative maximum sets no limit.
    if (maximo >= 0 && ordemSelecao.size() > maximo)
        ordemSelecao.last()->setSelected(false);
}

void FrmRelGruposVeiculos::adicionarItem(const QString &texto, const QVariant &id)
{
    linhaLista::acrescentar(listWidget, texto, id);
}

// Laid in over turns of the event loop, a block a turn at most: a fleet or an answer's logins
// listed in one call held the loop.
void FrmRelGruposVeiculos::on_comboBox_currentIndexChanged(int indice)
{
    // Dropped while the old items still exist, since the selection slot dereferences each pointer
    // kept here.
    ordemSelecao.clear();
    m_carga->cancelar();
    linhaLista::esvaziar(listWidget, *m_carga);
    // Shared because the loader's callback outlives this call. It reads this snapshot, so a new
    // answer that replaces a member list cannot shift the indices of a load under way.
    auto linhas = std::make_shared<QVector<QPair<QString, QVariant>>>();
    switch (indice) {
    case 0:
        for (const QStringList &login : qAsConst(logins)) {
            // A row of 12, a, b is listed as "a: b" with id 12. An id that is not a number
            // converts to 0 and is left out.
            if (login.size() < 3 || login.at(0).toInt() <= 0)
                continue;
            linhas->append(
                {QStringLiteral("%1: %2").arg(login.at(1), login.at(2)), login.at(0).toInt()});
        }
        break;
    case 1:
        for (const QStringList &grupo : qAsConst(grupos)) {
            if (grupo.size() < 2)
                continue;
            linhas->append({grupo.at(1), grupo.at(0).toInt()});
        }
        break;
    case 2:
        linhas->reserve(veiculos.size());
        for (const stEntradaVeiculo &veiculo : qAsConst(veiculos))
            if (veiculo.veioid != 0)
                linhas->append({veiculo.placa, veiculo.veioid});
        break;
    default:
        break;
    }
    m_carga->iniciar({CargaEmTurnos::porItens(int(linhas->size()), [this, linhas](int i) {
        adicionarItem(linhas->at(i).first, linhas->at(i).second);
    })});
}

void FrmRelGruposVeiculos::getLoginsOk(uint16_t)
{
    if (conf)
        logins = conf->getLogins();
    // If another kind is on show, the new logins wait for the next index change. A refill also
    // drops the operator's picks.
    if (comboBox->currentIndex() == 0)
        on_comboBox_currentIndexChanged(0);
}

void FrmRelGruposVeiculos::carregarGrupoVeiculosOk(uint16_t, QList<QStringList> grupos)
{
    this->grupos = grupos;
    if (comboBox->currentIndex() == 1)
        on_comboBox_currentIndexChanged(1);
}
