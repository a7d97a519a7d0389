/*
 * Shows the drivers in two lists and asks for the selected ones to be moved between groups.
 * Opening the window emits three requests; their answers fill the combos, the names and the
 * membership rows, in which each driver is tied to a group. Choosing a group hides items instead
 * of removing them, and an item is recognised by the driver id in its Qt::UserRole, not by its
 * text. A move changes nothing by itself: each confirmed answer updates the stored row, rebuilds
 * the indexes and filters both lists again.
 */
#include "jornada/frmassociarmotoristasgrupos.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

// Filter choices are compared as text. "-1" is handled apart as no filter at all, while "0" is
// matched like a real group id.
const QString TODOS = QStringLiteral("-1");
const QString SEM_GRUPO = QStringLiteral("0");
const QString SEPARADOR_DONOS = QStringLiteral(" - ");

// The store keeps a group's name with the names of its owners before it.
QString nomeCurto(const QString &nome)
{
    // Takes the last piece: "A - B - Norte" gives "Norte". Keeping empty parts guarantees at least
    // one piece even for an empty name, which constLast needs.
    return nome.split(SEPARADOR_DONOS, Qt::KeepEmptyParts).constLast();
}

QString escolha(const QComboBox *combo)
{
    // An empty combo gives an empty text, so two empty combos count as the same choice and leave
    // both arrows disabled.
    return combo->currentData().toString();
}

} // namespace

frmassociarmotoristasgrupos::frmassociarmotoristasgrupos(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // The generated setupUi also connects the on_..._clicked and on_..._currentIndexChanged slots
    // by object name, so renaming a widget or a slot breaks that link.
    setupUi(this);
    // Every row one line high: lists at their largest are laid out without measuring each.
    for (QListWidget *lista : {listWidget_2, listWidget})
        lista->setUniformItemSizes(true);
}

// The server answers in the order asked: the groups are stored before the drivers arrive.
int frmassociarmotoristasgrupos::exec()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    emit getGrupoMotoristas(this);
    emit getListaMotoristas(this);
    emit getDadosMotoristas(this);
    return QDialog::exec();
}

void frmassociarmotoristasgrupos::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    comboBox->clear();
    comboBox_3->clear();
    listWidget->clear();
    listWidget_2->clear();
}

QString frmassociarmotoristasgrupos::nomeMotorista(const QString &id) const
{
    // The placeholder appears when a membership arrives before the names do; renomearItens
    // replaces it later.
    return m_nomes.value(id, tr("Sem nome"));
}

void frmassociarmotoristasgrupos::getListaMotoristasOk(QList<QStringList> linhas, uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The ticket leads back to the object that made the request, so a driver list asked for by
    // another window is ignored.
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    m_motoristas = linhas;
    m_nomes.clear();
    for (const QStringList &linha : qAsConst(m_motoristas))
        m_nomes.insert(linha.value(0), linha.value(1));
    // A membership answer that came first shows its drivers named now.
    renomearItens(listWidget_2);
    renomearItens(listWidget);
    // The first row of the stored groups is left out; the two fixed entries are added by hand
    // below.
    const QList<QStringList> grupos = m_conf->getGrupoMotorista().mid(1);
    for (QComboBox *combo : {comboBox, comboBox_3}) {
        combo->addItem(tr("Todos"), TODOS);
        combo->addItem(tr("Sem Grupo"), SEM_GRUPO);
        for (const QStringList &grupo : grupos)
            combo->addItem(nomeCurto(grupo.value(1)), grupo.value(0));
    }
    pushButton_2->setEnabled(false);
    pushButton->setEnabled(false);
}

void frmassociarmotoristasgrupos::renomearItens(QListWidget *lista)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem *item = lista->item(i);
        item->setText(nomeMotorista(item->data(Qt::UserRole).toString()));
    }
}

// Must run after any change to m_vinculos, as it keeps row numbers and copies of the groups. Rows
// (7, 1) and (7, 3) give driver 7 the group 3 for filtering and row 0 for moving.
void frmassociarmotoristasgrupos::indexarVinculos()
{
    m_grupoDoMotorista.clear();
    m_primeiraLinha.clear();
    for (int i = 0; i < m_vinculos.size(); ++i) {
        const QString motorista = m_vinculos.at(i).value(0);
        m_grupoDoMotorista.insert(motorista, m_vinculos.at(i).value(1));
        if (!m_primeiraLinha.contains(motorista))
            m_primeiraLinha.insert(motorista, i);
    }
}

// Only this window asks for the memberships.
void frmassociarmotoristasgrupos::getDadosMotoristasOk(uint16_t, QList<QStringList> linhas)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_vinculos = linhas;
    indexarVinculos();
    listWidget_2->clear();
    for (const QStringList &linha : qAsConst(m_vinculos)) {
        const QString id = linha.value(0);
        for (QListWidget *lista : {listWidget_2, listWidget})
            linhaLista::acrescentar(lista, nomeMotorista(id), id);
    }
}

void frmassociarmotoristasgrupos::filtrar(QComboBox *combo, QListWidget *lista)
{
    // A hidden item can stay selected, and mover would then send a driver the operator no longer
    // sees.
    lista->clearSelection();
    const QString grupo = escolha(combo);
    atualizarBotoes();
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem *item = lista->item(i);
        if (grupo == TODOS) {
            item->setHidden(false);
            continue;
        }
        const auto vinculo = m_grupoDoMotorista.constFind(item->data(Qt::UserRole).toString());
        if (vinculo != m_grupoDoMotorista.constEnd())
            item->setHidden(*vinculo != grupo);
    }
}

void frmassociarmotoristasgrupos::on_comboBox_currentIndexChanged(int)
{
    filtrar(comboBox, listWidget_2);
}

void frmassociarmotoristasgrupos::on_comboBox_3_currentIndexChanged(int)
{
    filtrar(comboBox_3, listWidget);
}

// One request per driver not yet in the target group; the lists change on the answers.
void frmassociarmotoristasgrupos::mover(QListWidget *origem, QComboBox *destino)
{
    int alvo = escolha(destino).toInt();
    if (alvo == -1)
        alvo = 0;
    // The selection is copied before anything is emitted, because each answer filters the lists
    // again and clears it.
    const QList<QListWidgetItem *> selecionados = origem->selectedItems();
    for (const QListWidgetItem *item : selecionados) {
        const uint32_t motorista = item->data(Qt::UserRole).toString().toUInt();
        // Going through a number gives the id one spelling: "007" is looked up as "7". A driver
        // with no row counts as being in group 0.
        const int linha = m_primeiraLinha.value(QString::number(motorista), -1);
        const uint32_t atual = linha < 0 ? 0 : m_vinculos.at(linha).value(1).toUInt();
        // A driver in group 3 sent to group 5 emits 3 and 5; sent to group 3 it emits nothing.
        if (atual != uint32_t(alvo))
            emit setGrupoMotorista(this, motorista, atual, uint32_t(alvo));
    }
}

void frmassociarmotoristasgrupos::on_pushButton_2_clicked()
{
    mover(listWidget_2, comboBox_3);
}

void frmassociarmotoristasgrupos::on_pushButton_clicked()
{
    mover(listWidget, comboBox);
}

// Only this window moves drivers.
void frmassociarmotoristasgrupos::setGrupoMotoristaOk(uint16_t, uint32_t motorista, uint32_t grupo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const int linha = m_primeiraLinha.value(QString::number(motorista), -1);
    if (linha >= 0) {
        QStringList &vinculo = m_vinculos[linha];
        // A short row is padded so that index 1 exists before it is written.
        while (vinculo.size() < 2)
            vinculo.append(QString());
        vinculo[1] = QString::number(grupo);
        // The filter reads the copied groups, not the rows, so the copies are renewed before both
        // lists are filtered.
        indexarVinculos();
    }
    filtrar(comboBox, listWidget_2);
    filtrar(comboBox_3, listWidget);
}

// Nothing moves into "Todos", nor while both sides show the same group.
void frmassociarmotoristasgrupos::atualizarBotoes()
{
    const QString esquerda = escolha(comboBox);
    const QString direita = escolha(comboBox_3);
    pushButton->setEnabled(esquerda != direita && esquerda != TODOS);
    pushButton_2->setEnabled(esquerda != direita && direita != TODOS);
}

#include "moc_frmassociarmotoristasgrupos.cpp"
