/*
 * Fills and reads the list widgets of the alert registers and cuts a rule's stored text into
 * row-sized pieces. The functions keep no state: the fillers put each id in an item's
 * Qt::UserRole, and incluirVeiculos, ids and removerRegra read it back from there. Moving an item
 * between lists therefore carries its id along.
 */
#include "alertas/listasregra.h"

#include "comum/permissoes.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMessageBox>

// Clearing first deletes the old items, so pointers to them must not be kept across this call. A
// rule with too few fields shows blanks, since value() returns an empty string past the end.
void listasRegra::preencherRegras(QListWidget *lista, cliConf *conf, uint8_t tpEquipamento)
{
    lista->clear();
    const QList<QStringList> regras = conf->getEventos(tpEquipamento);
    // The first row holds the column names.
    for (int i = 1; i < regras.size(); ++i) {
        const QStringList &regra = regras.at(i);
        const QString texto
            = regra.value(3) + QStringLiteral(": ")
              + conf->montarDescricaoEventos(regra.value(1), false, regra.value(4), false)
              + QStringLiteral(" _>>_ ") + conf->montarDescricaoAcoes(regra.value(2), true, false);
        auto *item = new QListWidgetItem(texto);
        item->setData(Qt::UserRole, regra.value(0));
        lista->addItem(item);
    }
}

// Appends without clearing, so a caller that refills a list must empty it first. The fields [7,
// Norte, ABC1234] become "ABC1234 - Norte" with id 7; incluirVeiculos relies on the plate coming
// first.
void listasRegra::preencherVeiculos(QListWidget *lista, const QList<QStringList> &veiculos)
{
    for (const QStringList &veiculo : veiculos) {
        auto *item
            = new QListWidgetItem(veiculo.value(2) + QStringLiteral(" - ") + veiculo.value(1));
        item->setData(Qt::UserRole, veiculo.value(0));
        lista->addItem(item);
    }
}

void listasRegra::moverSelecionados(QListWidget *de, QListWidget *para)
{
    // selectedItems() returns its own list, so taking items out does not disturb the loop. The row
    // is looked up for each item because every removal shifts those below; takeItem() releases the
    // item and addItem() hands it to the other list.
    for (QListWidgetItem *item : de->selectedItems())
        para->addItem(de->takeItem(de->row(item)));
}

void listasRegra::incluirVeiculos(QWidget *janela, cliConf *conf, const QListWidget *regras,
                                  QListWidget *fora, QListWidget *dentro)
{
    // The registers share these texts.
    const auto traduzir
        = [](const char *texto) { return QCoreApplication::translate("frmCadEvento", texto); };
    const QList<QListWidgetItem *> selecionados = fora->selectedItems();
    if (selecionados.isEmpty()) {
        QMessageBox::critical(
            janela, traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "Erro")),
            traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "Selecione ao menos um veí\u00AD"
                                                       "culo.")));
        return;
    }
    if (regras->currentRow() < 0 || !regras->currentItem()) {
        QMessageBox::critical(janela, traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "Erro")),
                              traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "Selecione um alerta.")));
        return;
    }
    const uint32_t eveoid = regras->currentItem()->data(Qt::UserRole).toUInt();
    const uint64_t especial = conf->getPermEspecial();
    // A permission bit that is set switches its check off: with only AnalisarAlertaItemAcao held,
    // conditions are still checked and actions are not.
    const bool verificarCondicoes = (especial & PermEspecial::AnalisarAlertaItemCondicao) == 0;
    const bool verificarAcoes = (especial & PermEspecial::AnalisarAlertaItemAcao) == 0;
    // A vehicle's name is the server's; the box names the first vehicles and counts the rest.
    QStringList recusados;
    for (QListWidgetItem *item : selecionados) {
        // Declared inside the loop so that one vehicle's reason cannot carry over to the next.
        // With a reason, the text is cut at its first blank: "ABC1234 - Norte" is reported as
        // "ABC1234 - " plus the reason; without one, the whole text is used.
        QString motivo;
        if (conf->verificarEventoVeiculo(item->data(Qt::UserRole).toUInt(), eveoid,
                                         verificarCondicoes, verificarAcoes, motivo)) {
            dentro->addItem(fora->takeItem(fora->row(item)));
        } else if (motivo.isEmpty()) {
            recusados << item->text();
        } else {
            recusados << item->text().section(QLatin1Char(' '), 0, 0) + QStringLiteral(" - ")
                             + motivo;
        }
    }
    // One box reports all refusals, after the accepted vehicles have moved. No item pointer is
    // used once its event loop has run.
    if (!recusados.isEmpty())
        QMessageBox::information(
            janela,
            traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "Adicionar veí\u00AD"
                                                       "culo a alerta")),
            traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "Veí\u00AD"
                                                       "culo não tem a configuração mí\u00AD"
                                                       "nima"))
                + QStringLiteral(":\n") + trechoLegivel::lista(recusados, QStringLiteral("\n"))
                + QLatin1Char('\n'));
}

QList<uint32_t> listasRegra::ids(const QListWidget *lista)
{
    QList<uint32_t> ids;
    for (int i = 0; i < lista->count(); ++i)
        ids.append(lista->item(i)->data(Qt::UserRole).toUInt());
    return ids;
}

void listasRegra::removerRegra(QListWidget *lista, bool aberta, uint32_t eveoid)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem *item = lista->item(i);
        const bool mesmo = aberta ? item->text().startsWith(QLatin1Char('*'))
                                  : item->data(Qt::UserRole).toUInt() == eveoid;
        if (mesmo) {
            // takeItem() gives up ownership, so the item has to be deleted here.
            delete lista->takeItem(i);
            return;
        }
    }
}

QStringList listasRegra::pedacosRegra(const QString &texto)
{
    QStringList pedacos;
    // Splitting an empty text would give one empty field, and so one empty piece instead of none.
    if (texto.isEmpty())
        return pedacos;
    const QStringList campos = texto.split(QLatin1Char(' '));
    int inicio = 0;
    // "1 2 3 4" gives "1 2 3" and "4", while "1  2 3" stays whole because its empty field is not
    // counted. For "1 2 3 " the last, empty field is joined to the piece before it, which becomes
    // "1 2 3 ". The inner loop takes at least one field each time, so the outer one ends.
    while (inicio < campos.size()) {
        // A piece ends at its third field that holds something, or with the text.
        int cheios = 0;
        int fim = inicio;
        while (fim < campos.size() && cheios < 3) {
            if (!campos.at(fim).isEmpty())
                ++cheios;
            ++fim;
        }
        const QString pedaco = campos.mid(inicio, fim - inicio).join(QLatin1Char(' '));
        // Blanks at the end go with the piece before them: a row of nothing cannot be kept.
        if (cheios == 0 && !pedacos.isEmpty())
            pedacos.last() += QLatin1Char(' ') + pedaco;
        else
            pedacos.append(pedaco);
        inicio = fim;
    }
    return pedacos;
}
