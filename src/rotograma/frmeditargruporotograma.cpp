/*
 * Moves points or areas between a table of available items and a table of those chosen for one
 * group. Each kind has an available map and a chosen map, and the radio buttons decide which pair
 * disponiveis() and selecionados() give to the rest of the code. Selecting an item adds it to the
 * chosen map without taking it from the available one; carregarListas() subtracts one from the
 * other when it fills the tables. Layout, group and text filters narrow just the available table.
 * After a save the caller reads the result through the getters.
 */
#include "rotograma/frmeditargruporotograma.h"

#include "comum/sdebug.h"
#include "widgets/textopermitido.h"

#include <QMessageBox>
#include <QSet>

// grupo is copied, but grupos is held by reference, so the caller's groups must outlive the
// dialog. The maps have to be complete before the radio buttons and combos are touched at the end,
// because their slots read them.
frmEditarGrupoRotograma::frmEditarGrupoRotograma(QWidget *parent, const grupoRotograma &grupo,
                                                 const MapIntStr &layouts,
                                                 const GruposRotograma &grupos,
                                                 const MapaItensRotograma &catalogoPontos,
                                                 const MapaItensRotograma &catalogoAreas)
    : QDialog(parent)
    , grupo(grupo)
    , grupos(grupos)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    ledtFiltro->setValidator(textoPermitido::validador(this));
    pontosDisponiveis = catalogoPontos;
    areasDisponiveis = catalogoAreas;
    // A key the catalogues lack stays chosen with an empty entry, here only: the editor's
    // catalogues are not to grow entries no store holds.
    for (const chaveItemRotograma &chave : grupo.areas)
        areasSelecionadas.insert(chave, catalogoAreas.value(chave));
    for (const chaveItemRotograma &chave : grupo.pontos)
        pontosSelecionados.insert(chave, catalogoPontos.value(chave));
    // A group whose complemento is not 0 is offered the areas with sentidoVia true, any other
    // group those with it false. Points have no such test. erase() returns the next iterator, so
    // only a kept area needs std::next().
    const bool sentidoVia = grupo.acoes.complemento != 0;
    for (auto it = areasDisponiveis.begin(); it != areasDisponiveis.end();)
        it = it->sentidoVia != sentidoVia ? areasDisponiveis.erase(it) : std::next(it);
    // What the other groups of the same layout hold is not offered here, yet it counts towards the
    // layout's limits on saving. A key the catalogue lacks still counts as one item.
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
        if (it->idLayout != grupo.idLayout || it->id == grupo.id)
            continue;
        for (const chaveItemRotograma &chave : it->areas) {
            ++qtdItensOutrosGrupos;
            qtdVerticesOutrosGrupos += catalogoAreas.value(chave).vertices;
            areasDisponiveis.remove(chave);
        }
        for (const chaveItemRotograma &chave : it->pontos) {
            ++qtdItensOutrosGrupos;
            qtdVerticesOutrosGrupos += catalogoPontos.value(chave).vertices;
            pontosDisponiveis.remove(chave);
        }
    }
    setListaAreas(!areasSelecionadas.isEmpty());
    cbLayout->addItem(tr("Todos"), 0u);
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it)
        if (it.key() != grupo.idLayout)
            cbLayout->addItem(it.value(), QVariant::fromValue<uint>(it.key()));
}

// Packs a key into the string kept in the name cell's Qt::UserRole, from which deTexto() rebuilds
// it. Type X with id 12 becomes "X::12", so a type must not contain "::" itself.
QString frmEditarGrupoRotograma::texto(const chaveItemRotograma &chave)
{
    return QStringLiteral("%1::%2").arg(chave.tipo).arg(chave.id);
}

chaveItemRotograma frmEditarGrupoRotograma::deTexto(const QString &texto)
{
    const QStringList partes = texto.split(QStringLiteral("::"));
    return {partes.value(0), partes.value(1).toUInt()};
}

bool frmEditarGrupoRotograma::isListaAreas() const
{
    return rbListaAreas->isChecked();
}

void frmEditarGrupoRotograma::setListaAreas(bool areas)
{
    (areas ? rbListaAreas : rbListaPontos)->setChecked(true);
}

MapaItensRotograma &frmEditarGrupoRotograma::disponiveis()
{
    return isListaAreas() ? areasDisponiveis : pontosDisponiveis;
}

MapaItensRotograma &frmEditarGrupoRotograma::selecionados()
{
    return isListaAreas() ? areasSelecionadas : pontosSelecionados;
}

QList<chaveItemRotograma> frmEditarGrupoRotograma::listaDoGrupo(uint32_t idGrupo) const
{
    const auto outro = grupos.constFind(idGrupo);
    if (outro == grupos.cend())
        return {};
    return isListaAreas() ? outro->areas : outro->pontos;
}

// A switch makes both radio buttons signal, one going off and one going on; acting on the latter
// alone loads the tables once.
void frmEditarGrupoRotograma::on_rbListaPontos_toggled(bool marcado)
{
    if (marcado)
        escolherLista(false);
}

void frmEditarGrupoRotograma::on_rbListaAreas_toggled(bool marcado)
{
    if (marcado)
        escolherLista(true);
}

void frmEditarGrupoRotograma::escolherLista(bool areas)
{
    tituloGrupo = grupo.nome;
    if (grupo.acoes.complemento != 0)
        tituloGrupo += QStringLiteral(" ( SENTIDO DA VIA )");
    setWindowTitle((areas ? tr("Adicionar Áreas - Grupo %1") : tr("Adicionar Pontos - Grupo %1"))
                       .arg(tituloGrupo));
    lblDisponiveis->setText(areas ? tr("Áreas disponíveis") : tr("Pontos disponíveis"));
    lblSelecionados->setText(areas ? tr("Áreas selecionadas") : tr("Pontos selecionados"));
    lblMostrarDe->setText(areas ? tr("Mostrar Áreas de:") : tr("Mostrar Pontos de:"));
    const QString coluna = areas ? tr("Nome da Área") : tr("Nome do Ponto");
    for (QTableWidget *tabela : {lstwDisponiveis, lstwSelecionados})
        tabela->horizontalHeaderItem(0)->setText(coluna);
    on_btnFiltroLimpar_clicked();
}

void frmEditarGrupoRotograma::ajustar(QTableWidget *tabela)
{
    tabela->resizeColumnToContents(0);
    tabela->sortItems(0, Qt::AscendingOrder);
}

void frmEditarGrupoRotograma::preencherTabela(QTableWidget *tabela, const MapaItensRotograma &itens)
{
    // With automatic sorting on, a row could move as soon as its name is set, and its other cells
    // would land in another row.
    tabela->setSortingEnabled(false);
    tabela->setRowCount(0);
    for (auto it = itens.cbegin(); it != itens.cend(); ++it) {
        // An entry without a name, such as a chosen key the catalogue lacks, gets no row. The user
        // cannot deselect it, but it stays in the map and counts on saving.
        if (it->nome.isEmpty())
            continue;
        const int linha = tabela->rowCount();
        tabela->insertRow(linha);
        auto *nome = new QTableWidgetItem(it->nome);
        nome->setData(Qt::UserRole, texto(it.key()));
        tabela->setItem(linha, 0, nome);
        tabela->setItem(linha, 1, new QTableWidgetItem(it.key().tipo));
        tabela->setItem(linha, 2, new QTableWidgetItem(QString::number(it->vertices)));
    }
    ajustar(tabela);
}

void frmEditarGrupoRotograma::carregarListas()
{
    // This is a copy, so removing the chosen items leaves the available map whole and a deselected
    // item can be offered again.
    MapaItensRotograma restantes = disponiveis();
    for (auto it = selecionados().cbegin(); it != selecionados().cend(); ++it)
        restantes.remove(it.key());
    preencherTabela(lstwDisponiveis, restantes);
    preencherTabela(lstwSelecionados, selecionados());
}

void frmEditarGrupoRotograma::copiarLinha(QTableWidget *origem, int linha, QTableWidget *destino)
{
    const int nova = destino->rowCount();
    destino->insertRow(nova);
    for (int c = 0; c < origem->columnCount(); ++c) {
        const QTableWidgetItem *celula = origem->item(linha, c);
        auto *copia = new QTableWidgetItem(celula ? celula->text() : QString());
        if (celula)
            copia->setData(Qt::UserRole, celula->data(Qt::UserRole));
        destino->setItem(nova, c, copia);
    }
}

void frmEditarGrupoRotograma::removerLinhas(QTableWidget *tabela, QList<int> linhas)
{
    // Removing a row moves those below it up, so the highest goes first. Of rows 2 and 5, taking 2
    // first would leave the old row 5 at 4.
    std::sort(linhas.begin(), linhas.end(), std::greater<int>());
    for (const int linha : linhas)
        tabela->removeRow(linha);
}

// One matching cell in any column is enough, so "12" can find a name, a type or a vertex count.
bool frmEditarGrupoRotograma::linhaContemFiltro(QTableWidget *tabela, int linha) const
{
    if (filtro.isEmpty())
        return true;
    for (int c = 0; c < tabela->columnCount(); ++c) {
        const QTableWidgetItem *celula = tabela->item(linha, c);
        if (celula && celula->text().contains(filtro, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QList<int> frmEditarGrupoRotograma::linhasMarcadas(QTableWidget *tabela) const
{
    QList<int> linhas;
    for (const QModelIndex &indice : tabela->selectionModel()->selectedRows())
        linhas.append(indice.row());
    return linhas;
}

void frmEditarGrupoRotograma::on_cbLayout_currentIndexChanged(int indice)
{
    // Clearing a filled group combo runs its slot with index -1, which empties the available
    // table, so this comes before carregarListas().
    cbGrupo->clear();
    ledtFiltro->clear();
    filtro.clear();
    if (indice <= 0) {
        carregarListas();
        return;
    }
    const uint32_t idLayout = cbLayout->itemData(indice).toUInt();
    // This first item moves the combo to index 0, and its slot empties the available table until a
    // group is picked.
    cbGrupo->addItem(tr("Selecione o Grupo"), 0u);
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it)
        if (it->idLayout == idLayout)
            cbGrupo->addItem(it->nome, QVariant::fromValue<uint>(it->id));
}

void frmEditarGrupoRotograma::on_cbGrupo_currentIndexChanged(int indice)
{
    ledtFiltro->clear();
    filtro.clear();
    if (indice <= 0) {
        lstwDisponiveis->setRowCount(0);
    } else {
        MapaItensRotograma doGrupo;
        for (const chaveItemRotograma &chave : listaDoGrupo(cbGrupo->itemData(indice).toUInt())) {
            const auto item = disponiveis().constFind(chave);
            if (item != disponiveis().cend() && !selecionados().contains(chave))
                doGrupo.insert(chave, *item);
        }
        preencherTabela(lstwDisponiveis, doGrupo);
    }
    ajustar(lstwDisponiveis);
}

void frmEditarGrupoRotograma::on_btnSelecionar_clicked()
{
    const QList<int> linhas = linhasMarcadas(lstwDisponiveis);
    lstwSelecionados->setSortingEnabled(false);
    // Rows are copied here and removed together afterwards, so the row numbers in linhas stay
    // right throughout the loop.
    for (const int linha : linhas) {
        copiarLinha(lstwDisponiveis, linha, lstwSelecionados);
        const chaveItemRotograma chave
            = deTexto(lstwDisponiveis->item(linha, 0)->data(Qt::UserRole).toString());
        const auto item = disponiveis().constFind(chave);
        if (item != disponiveis().cend())
            selecionados().insert(chave, *item);
    }
    removerLinhas(lstwDisponiveis, linhas);
    ajustar(lstwDisponiveis);
    ajustar(lstwSelecionados);
}

void frmEditarGrupoRotograma::on_btnDesselecionar_clicked()
{
    const QList<int> linhas = linhasMarcadas(lstwSelecionados);
    const int indiceGrupo = cbGrupo->currentIndex();
    const QList<chaveItemRotograma> doGrupo
        = indiceGrupo > 0 ? listaDoGrupo(cbGrupo->itemData(indiceGrupo).toUInt())
                          : QList<chaveItemRotograma>();
    for (const int linha : linhas) {
        const chaveItemRotograma chave
            = deTexto(lstwSelecionados->item(linha, 0)->data(Qt::UserRole).toString());
        // The row returns to the available table only if the present view would show it. With no
        // group picked the name alone is tested, and an empty filter is found in any name. With a
        // group, the item must belong to it and some column must match.
        const bool volta
            = indiceGrupo <= 0
                  ? lstwSelecionados->item(linha, 0)->text().contains(filtro, Qt::CaseInsensitive)
                  : doGrupo.contains(chave) && linhaContemFiltro(lstwSelecionados, linha);
        if (volta)
            copiarLinha(lstwSelecionados, linha, lstwDisponiveis);
        selecionados().remove(chave);
    }
    removerLinhas(lstwSelecionados, linhas);
    ajustar(lstwDisponiveis);
    ajustar(lstwSelecionados);
}

void frmEditarGrupoRotograma::on_btnFiltrar_clicked()
{
    // The text is read first because the reload below clears both the field and filtro.
    const QString s = ledtFiltro->text();
    if (s == filtro)
        return;
    // The previous filter removed rows from the table, so going from "rio" to "rua" needs the
    // unfiltered list back before the new text is applied.
    if (s.isEmpty() || !filtro.isEmpty()) {
        if (cbGrupo->currentIndex() > 0)
            on_cbGrupo_currentIndexChanged(cbGrupo->currentIndex());
        else
            on_btnFiltroLimpar_clicked();
    }
    filtro = s;
    if (s.isEmpty())
        return;
    QList<int> fora;
    for (int linha = 0; linha < lstwDisponiveis->rowCount(); ++linha)
        if (!linhaContemFiltro(lstwDisponiveis, linha))
            fora.append(linha);
    removerLinhas(lstwDisponiveis, fora);
    ajustar(lstwDisponiveis);
}

void frmEditarGrupoRotograma::on_btnFiltroLimpar_clicked()
{
    if (cbLayout->currentIndex() != 0) {
        // Changing the index runs the combo's slot, which clears the filter and loads the lists,
        // so nothing is left to do here.
        cbLayout->setCurrentIndex(0);
        return;
    }
    ledtFiltro->clear();
    filtro.clear();
    carregarListas();
}

void frmEditarGrupoRotograma::on_btnSalvar_clicked()
{
    int vertices = 0;
    for (const itemRotograma &item : selecionados())
        vertices += item.vertices;
    const int itens = selecionados().size();
    // With 1990 items in the other groups, 10 more pass and 11 are refused.
    if (qtdItensOutrosGrupos + itens > MAX_ITENS) {
        QMessageBox::critical(this, tr("Quantidade Inválida"),
                              tr("Quantidade de Pontos/Áreas ultrapassa o máximo permitido no "
                                 "Layout."));
        return;
    }
    // With 10900 vertices in the other groups and 150 here, excesso is 10900 + 150 - 11000 = 50,
    // the number the message asks to remove. A total of exactly 11000 passes.
    const int excesso = qtdVerticesOutrosGrupos + vertices - MAX_VERTICES;
    if (excesso > 0) {
        QMessageBox::critical(this, tr("Quantidade Inválida"),
                              tr("Quantidade de Vértices ultrapassa o máximo permitido. Favor "
                                 "reduzir %n vértices do seu Layout.",
                                 nullptr, excesso));
        return;
    }
    accept();
}

#include "moc_frmeditargruporotograma.cpp"
