#include "monitor/modelograde.h"

#include <algorithm>
#include <numeric>
#include <utility>

modeloGrade::modeloGrade(const QStringList &cabecalhos, ColunaNumerica numerica, QObject *pai)
    : QAbstractTableModel(pai)
    , m_cabecalhos(cabecalhos)
    , m_numerica(std::move(numerica))
    , m_colunas(cabecalhos.size())
    , m_compartilhados(size_t(m_colunas))
{}

int modeloGrade::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : int(m_ordem.size());
}

int modeloGrade::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : m_colunas;
}

QVariant modeloGrade::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= m_colunas)
        return QVariant();
    return valorDoSlot(m_ordem[size_t(indice.row())], indice.column(), papel);
}

QVariant modeloGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole)
        return m_cabecalhos.value(secao);
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

// --- vehicles

int modeloGrade::linhaDoVeiculo(uint32_t veioid) const
{
    const auto slot = m_slots.constFind(veioid);
    return slot == m_slots.constEnd() ? -1 : m_lugar[size_t(*slot)];
}

uint32_t modeloGrade::veiculoDaLinha(int linha) const
{
    return linha >= 0 && linha < rowCount() ? m_veiculos[size_t(m_ordem[size_t(linha)])] : 0;
}

void modeloGrade::inserirVeiculo(uint32_t veioid)
{
    if (m_slots.contains(veioid))
        return;
    int slot;
    if (!m_livres.empty()) {
        slot = m_livres.back();
        m_livres.pop_back();
        m_veiculos[size_t(slot)] = veioid;
        m_sequencia[size_t(slot)] = m_proximaSequencia++;
    } else {
        slot = int(m_veiculos.size());
        m_textos.resize(m_textos.size() + size_t(m_colunas));
        m_colunasComPapeis.push_back(0);
        m_papeis.emplace_back();
        m_veiculos.push_back(veioid);
        m_lugar.push_back(-1);
        m_chaves.emplace_back();
        m_sequencia.push_back(m_proximaSequencia++);
        m_colunasEscritas.push_back(0);
    }
    m_slots.insert(veioid, slot);
    marcar(slot);
}

void modeloGrade::removerVeiculo(uint32_t veioid)
{
    const auto achado = m_slots.constFind(veioid);
    if (achado == m_slots.constEnd())
        return;
    const int slot = *achado;
    m_slots.erase(achado);
    m_ultimoSlot = -1;
    const int linha = m_lugar[size_t(slot)];
    if (linha >= 0) {
        // Within a fill the views are being reset: they hear of nothing until its end.
        if (!m_carga)
            beginRemoveRows(QModelIndex(), linha, linha);
        m_ordem.erase(m_ordem.begin() + linha);
        renumerar(linha);
        if (!m_carga)
            endRemoveRows();
    }
    m_lugar[size_t(slot)] = -1;
    m_veiculos[size_t(slot)] = 0;
    m_chaves[size_t(slot)] = Chave();
    m_colunasEscritas[size_t(slot)] = 0;
    for (int coluna = 0; coluna < m_colunas; ++coluna)
        m_textos[indiceCelula(slot, coluna)] = QString();
    std::vector<Papel>().swap(m_papeis[size_t(slot)]);
    m_colunasComPapeis[size_t(slot)] = 0;
    m_marcados.remove(slot);
    m_livres.push_back(slot);
}

std::vector<uint32_t> modeloGrade::veiculos() const
{
    std::vector<uint32_t> todos;
    todos.reserve(size_t(m_slots.size()));
    for (const int slot : slotsEmOrdem(false))
        todos.push_back(m_veiculos[size_t(slot)]);
    return todos;
}

// The slots shown, in their order, then those out of it in the order they came; only those
// the filter lets through when asked.
std::vector<int> modeloGrade::slotsEmOrdem(bool soFiltrados) const
{
    std::vector<int> lista;
    lista.reserve(size_t(m_slots.size()));
    for (const int slot : m_ordem) {
        if (!soFiltrados || passaFiltro(slot))
            lista.push_back(slot);
    }
    const auto foraDesde = lista.size();
    for (const int slot : m_slots) {
        if (m_lugar[size_t(slot)] < 0 && (!soFiltrados || passaFiltro(slot)))
            lista.push_back(slot);
    }
    std::sort(lista.begin() + std::ptrdiff_t(foraDesde), lista.end(),
              [this](int a, int b) { return m_sequencia[size_t(a)] < m_sequencia[size_t(b)]; });
    return lista;
}

// Also ends a fill left open (a login given up halfway): the views are reset once.
void modeloGrade::limpar()
{
    if (!m_carga)
        beginResetModel();
    m_carga = false;
    m_textos.clear();
    m_papeis.clear();
    m_colunasComPapeis.clear();
    for (TextosCompartilhados &textos : m_compartilhados)
        textos.limpar();
    m_veiculos.clear();
    m_lugar.clear();
    m_chaves.clear();
    m_sequencia.clear();
    m_livres.clear();
    m_slots.clear();
    m_ultimoSlot = -1;
    m_ordem.clear();
    m_marcados.clear();
    m_linhasAlteradas = false;
    m_colunasEscritas.clear();
    m_slotsEscritos.clear();
    endResetModel();
}

// --- cells

// A position writes some thirty cells of one vehicle in a row: its slot is looked up once.
int modeloGrade::slotDe(uint32_t veioid) const
{
    if (veioid != m_ultimoVeiculo || m_ultimoSlot < 0) {
        const auto slot = m_slots.constFind(veioid);
        if (slot == m_slots.constEnd())
            return -1;
        m_ultimoVeiculo = veioid;
        m_ultimoSlot = *slot;
    }
    return m_ultimoSlot;
}

int modeloGrade::slotDaCelula(uint32_t veioid, int coluna) const
{
    return coluna < 0 || coluna >= m_colunas ? -1 : slotDe(veioid);
}

const QVariant *modeloGrade::papelDoSlot(int slot, int coluna, int papel) const
{
    if ((m_colunasComPapeis[size_t(slot)] & bitColuna(coluna)) == 0)
        return nullptr;
    for (const Papel &p : m_papeis[size_t(slot)]) {
        if (p.coluna == coluna && p.papel == papel)
            return &p.valor;
    }
    return nullptr;
}

bool modeloGrade::temPapeis(int slot, int coluna) const
{
    if ((m_colunasComPapeis[size_t(slot)] & bitColuna(coluna)) == 0)
        return false;
    return temColuna(m_papeis[size_t(slot)], coluna);
}

bool modeloGrade::temColuna(const std::vector<Papel> &papeis, int coluna)
{
    return std::any_of(papeis.begin(), papeis.end(),
                       [coluna](const Papel &p) { return p.coluna == coluna; });
}

namespace {
// The roles a cell's paint reads besides its text; the others (ids, tips) show nothing.
bool papelPintado(int papel)
{
    switch (papel) {
    case Qt::DecorationRole:
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::CheckStateRole:
        return true;
    default:
        return false;
    }
}
} // namespace

bool modeloGrade::papeisContidos(int a, int b, int coluna) const
{
    if (!temPapeis(a, coluna))
        return true;
    for (const Papel &p : m_papeis[size_t(a)]) {
        if (p.coluna != coluna || !papelPintado(p.papel))
            continue;
        const QVariant *outro = papelDoSlot(b, coluna, p.papel);
        if (!outro || *outro != p.valor)
            return false;
    }
    return true;
}

bool modeloGrade::mesmaAparencia(uint32_t a, uint32_t b, int coluna, int colunaCor) const
{
    const int slotA = slotDe(a);
    const int slotB = slotDe(b);
    if (slotA < 0 || slotB < 0 || coluna < 0 || coluna >= m_colunas)
        return false;
    const QString &textoA = textoDoSlot(slotA, coluna);
    const QString &textoB = textoDoSlot(slotB, coluna);
    if (textoA != textoB || textoA.isNull() != textoB.isNull())
        return false;
    if (!papeisContidos(slotA, slotB, coluna) || !papeisContidos(slotB, slotA, coluna))
        return false;
    return valorDoSlot(slotA, colunaCor, Qt::BackgroundRole)
           == valorDoSlot(slotB, colunaCor, Qt::BackgroundRole);
}

uint64_t modeloGrade::colunasEscritas(uint32_t veioid) const
{
    const int slot = slotDe(veioid);
    return slot < 0 ? 0 : m_colunasEscritas[size_t(slot)];
}

QVariant modeloGrade::valorDoSlot(int slot, int coluna, int papel) const
{
    if (papel == Qt::DisplayRole || papel == Qt::EditRole) {
        const QString &texto = textoDoSlot(slot, coluna);
        return texto.isNull() ? QVariant() : QVariant(texto);
    }
    const QVariant *valor = papelDoSlot(slot, coluna, papel);
    return valor ? *valor : QVariant();
}

QString modeloGrade::texto(uint32_t veioid, int coluna) const
{
    const int slot = slotDaCelula(veioid, coluna);
    return slot < 0 ? QString() : textoDoSlot(slot, coluna);
}

QVariant modeloGrade::valor(uint32_t veioid, int coluna, int papel) const
{
    const int slot = slotDaCelula(veioid, coluna);
    return slot < 0 ? QVariant() : valorDoSlot(slot, coluna, papel);
}

void modeloGrade::escreverTexto(uint32_t veioid, int coluna, const QString &texto)
{
    const int slot = slotDaCelula(veioid, coluna);
    if (slot < 0)
        return;
    QString &atual = m_textos[indiceCelula(slot, coluna)];
    if (atual == texto && atual.isNull() == texto.isNull())
        return;
    atual = m_compartilhados[size_t(coluna)].compartilhar(texto);
    alterouCelula(slot, coluna, true);
}

void modeloGrade::escreverValor(uint32_t veioid, int coluna, int papel, const QVariant &valor)
{
    if (papel == Qt::DisplayRole || papel == Qt::EditRole) {
        escreverTexto(veioid, coluna, valor.toString());
        return;
    }
    const int slot = slotDaCelula(veioid, coluna);
    if (slot < 0 || valorDoSlot(slot, coluna, papel) == valor)
        return;
    const bool vazia = celulaVazia(slot, coluna);
    std::vector<Papel> &papeis = m_papeis[size_t(slot)];
    const auto achado = std::find_if(papeis.begin(), papeis.end(), [&](const Papel &p) {
        return p.coluna == coluna && p.papel == papel;
    });
    if (valor.isValid()) {
        if (achado != papeis.end())
            achado->valor = valor;
        else
            papeis.push_back({coluna, papel, valor});
        m_colunasComPapeis[size_t(slot)] |= bitColuna(coluna);
    } else if (achado != papeis.end()) {
        papeis.erase(achado);
        // The last column's bit stands for every column past it too.
        if (coluna < 63 && !temColuna(papeis, coluna))
            m_colunasComPapeis[size_t(slot)] &= ~bitColuna(coluna);
    }
    alterouCelula(slot, coluna, vazia != celulaVazia(slot, coluna));
    // A row's colour is painted on every cell of the row: the whole row shows it changed.
    if (papel == Qt::BackgroundRole && !m_carga)
        m_colunasEscritas[size_t(slot)] = ~uint64_t(0);
}

// A cell's text is its key, and a cell holding nothing has none: a colour or an icon set on
// the sorted column moves its row only when the cell had nothing or is left with nothing.
void modeloGrade::alterouCelula(int slot, int coluna, bool texto)
{
    if (texto && coluna == m_coluna) {
        lerChave(slot);
        marcar(slot);
    }
    if (m_lugar[size_t(slot)] >= 0)
        m_linhasAlteradas = true;
    // A fill ends with a reset of the views, which paints everything anyway.
    if (m_carga)
        return;
    uint64_t &escritas = m_colunasEscritas[size_t(slot)];
    if (escritas == 0)
        m_slotsEscritos.push_back(slot);
    escritas |= uint64_t(1) << std::min(coluna, 63);
}

void modeloGrade::esquecerEscritas()
{
    for (const int slot : m_slotsEscritos)
        m_colunasEscritas[size_t(slot)] = 0;
    m_slotsEscritos.clear();
}

void modeloGrade::marcar(int slot)
{
    if (!m_carga)
        m_marcados.insert(slot);
}

// --- the order

void modeloGrade::lerChave(int slot)
{
    Chave &chave = m_chaves[size_t(slot)];
    if (m_coluna < 0) {
        chave = Chave();
        return;
    }
    const QString &texto = textoDoSlot(slot, m_coluna);
    chave.numero = m_numerica && m_numerica(m_coluna) ? ChaveNumerica::ler(texto) : ChaveNumerica();
    chave.texto = m_colacao.sortKey(texto);
}

void modeloGrade::lerChaves()
{
    for (const int slot : m_slots)
        lerChave(slot);
    m_colunaDasChaves = m_coluna;
}

bool modeloGrade::semChave(int slot) const
{
    return celulaVazia(slot, m_coluna);
}

// Rows without a key stand last in both orders; equal keys keep the rows' arrival order
// relative to each other only where no placement moved them (see reordenar). A numeric
// column compares the numbers its texts begin with; texts compare as the operator's locale
// orders them.
bool modeloGrade::vemAntes(int a, int b) const
{
    if (m_coluna < 0)
        return m_sequencia[size_t(a)] < m_sequencia[size_t(b)];
    const bool semA = semChave(a);
    const bool semB = semChave(b);
    if (semA || semB)
        return !semA && semB;
    if (m_sentido == Qt::DescendingOrder)
        std::swap(a, b);
    const Chave &ca = m_chaves[size_t(a)];
    const Chave &cb = m_chaves[size_t(b)];
    if (ca.numero.valida || cb.numero.valida)
        return ca.numero < cb.numero;
    if (ca.texto && cb.texto)
        return ca.texto->compare(*cb.texto) < 0;
    return textoDoSlot(a, m_coluna).localeAwareCompare(textoDoSlot(b, m_coluna)) < 0;
}

bool modeloGrade::passaFiltro(int slot) const
{
    return !m_filtro || m_filtro(m_veiculos[size_t(slot)]);
}

void modeloGrade::renumerar(int desde)
{
    for (size_t linha = size_t(desde); linha < m_ordem.size(); ++linha)
        m_lugar[size_t(m_ordem[linha])] = int(linha);
}

// Every row the filter lets through, sorted; equal keys keep the order they showed in, and
// rows that were out come after them in arrival order.
std::vector<int> modeloGrade::ordemCompleta() const
{
    std::vector<int> ordem = slotsEmOrdem(true);
    std::stable_sort(ordem.begin(), ordem.end(), [this](int a, int b) { return vemAntes(a, b); });
    return ordem;
}

void modeloGrade::trocarOrdem(std::vector<int> nova)
{
    if (nova == m_ordem)
        return;
    if (nova.size() != m_ordem.size()) {
        // Rows come and go (a new filter): a layout change must keep the count of rows, so
        // the views start over, once.
        beginResetModel();
        for (const int slot : m_ordem)
            m_lugar[size_t(slot)] = -1;
        m_ordem = std::move(nova);
        renumerar(0);
        endResetModel();
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList antes = persistentIndexList();
    std::vector<int> slotsAntes;
    slotsAntes.reserve(size_t(antes.size()));
    for (const QModelIndex &indice : antes)
        slotsAntes.push_back(m_ordem[size_t(indice.row())]);
    for (const int slot : m_ordem)
        m_lugar[size_t(slot)] = -1;
    m_ordem = std::move(nova);
    renumerar(0);
    QModelIndexList depois;
    depois.reserve(antes.size());
    for (int i = 0; i < antes.size(); ++i) {
        const int linha = m_lugar[size_t(slotsAntes[size_t(i)])];
        depois.append(linha >= 0 ? index(linha, antes.at(i).column()) : QModelIndex());
    }
    changePersistentIndexList(antes, depois);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void modeloGrade::sort(int coluna, Qt::SortOrder sentido)
{
    m_coluna = coluna >= 0 && coluna < m_colunas ? coluna : -1;
    m_sentido = sentido;
    lerChaves();
    trocarOrdem(ordemCompleta());
}

void modeloGrade::setFiltro(Filtro filtro)
{
    m_filtro = std::move(filtro);
    m_marcados.clear();
    trocarOrdem(ordemCompleta());
}

void modeloGrade::refiltrar(uint32_t veioid)
{
    const auto slot = m_slots.constFind(veioid);
    if (slot != m_slots.constEnd())
        marcar(*slot);
}

// --- frames

void modeloGrade::aplicarAlteracoes()
{
    // Within a fill every row takes its place at its end.
    if (m_carga)
        return;
    std::vector<int> saem;
    std::vector<int> movidos;
    std::vector<int> entram;
    for (const int slot : qAsConst(m_marcados)) {
        const bool dentro = m_lugar[size_t(slot)] >= 0;
        const bool passa = passaFiltro(slot);
        if (dentro && !passa)
            saem.push_back(slot);
        else if (!dentro && passa)
            entram.push_back(slot);
        else if (dentro)
            movidos.push_back(slot);
    }
    m_marcados.clear();
    removerDaOrdem(saem);
    reordenar(movidos);
    inserirNaOrdem(entram);
    mostrarValores();
}

void modeloGrade::mostrarValores()
{
    if (m_carga)
        return;
    const std::vector<int> escritos = std::move(m_slotsEscritos);
    m_slotsEscritos.clear();
    for (const int slot : escritos) {
        uint64_t colunas = std::exchange(m_colunasEscritas[size_t(slot)], 0);
        const int linha = m_lugar[size_t(slot)];
        if (linha < 0)
            continue;
        // Runs of written columns: a position writes its date, place and speed, which stand
        // apart among the row's columns.
        while (colunas != 0) {
            const int primeira = __builtin_ctzll(colunas);
            int ultima = primeira;
            while (ultima < 63 && (colunas >> (ultima + 1) & 1) != 0)
                ++ultima;
            colunas &= ultima >= 63 ? 0 : ~uint64_t(0) << (ultima + 1);
            emit dataChanged(index(linha, primeira),
                             index(linha, ultima >= 63 ? m_colunas - 1 : ultima));
        }
    }
    m_linhasAlteradas = false;
}

// Each row leaving costs the views a removal: a frame's few, or a new filter's many as one
// layout change (setFiltro).
void modeloGrade::removerDaOrdem(const std::vector<int> &saem)
{
    std::vector<int> linhas;
    for (const int slot : saem)
        linhas.push_back(m_lugar[size_t(slot)]);
    std::sort(linhas.begin(), linhas.end(), std::greater<int>());
    for (const int linha : linhas) {
        beginRemoveRows(QModelIndex(), linha, linha);
        m_lugar[size_t(m_ordem[size_t(linha)])] = -1;
        m_ordem.erase(m_ordem.begin() + linha);
        renumerar(linha);
        endRemoveRows();
    }
}

// The moved rows leave the order, whose other rows stay sorted, and each goes back at the
// first place whose key does not come before its own, found by halving: a frame costs a
// search per moved row and one pass over the order, whatever the number of rows it moved.
void modeloGrade::reordenar(const std::vector<int> &movidos)
{
    if (movidos.empty() || m_coluna < 0)
        return;
    std::vector<char> movido(m_veiculos.size(), 0);
    for (const int slot : movidos)
        movido[size_t(slot)] = 1;
    std::vector<int> outros;
    outros.reserve(m_ordem.size());
    for (const int slot : m_ordem) {
        if (!movido[size_t(slot)])
            outros.push_back(slot);
    }
    std::vector<std::pair<size_t, int>> lugares;
    lugares.reserve(movidos.size());
    for (const int slot : movidos) {
        const auto lugar
            = std::lower_bound(outros.begin(), outros.end(), slot,
                               [this](int outro, int s) { return vemAntes(outro, s); });
        lugares.emplace_back(size_t(lugar - outros.begin()), slot);
    }
    // Among rows going to the same place, by key; equal keys in the order they showed in.
    std::stable_sort(lugares.begin(), lugares.end(), [this](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        if (vemAntes(a.second, b.second) != vemAntes(b.second, a.second))
            return vemAntes(a.second, b.second);
        return m_lugar[size_t(a.second)] < m_lugar[size_t(b.second)];
    });
    std::vector<int> nova;
    nova.reserve(m_ordem.size());
    size_t proximo = 0;
    for (size_t i = 0; i <= outros.size(); ++i) {
        while (proximo < lugares.size() && lugares[proximo].first == i)
            nova.push_back(lugares[proximo++].second);
        if (i < outros.size())
            nova.push_back(outros[i]);
    }
    trocarOrdem(std::move(nova));
}

// A row coming in goes after its equals, as a row added at the end and sorted again would.
void modeloGrade::inserirNaOrdem(const std::vector<int> &entram)
{
    for (const int slot : entram) {
        const auto lugar
            = std::upper_bound(m_ordem.begin(), m_ordem.end(), slot,
                               [this](int s, int outro) { return vemAntes(s, outro); });
        const int linha = int(lugar - m_ordem.begin());
        beginInsertRows(QModelIndex(), linha, linha);
        m_ordem.insert(lugar, slot);
        renumerar(linha);
        endInsertRows();
    }
}

// --- the first fill

void modeloGrade::iniciarCarga()
{
    if (m_carga)
        return;
    beginResetModel();
    m_carga = true;
}

void modeloGrade::terminarCarga()
{
    if (!m_carga)
        return;
    // Every write of the sorted column read its key: they are read again only for a column
    // sorted since they were.
    if (m_colunaDasChaves != m_coluna)
        lerChaves();
    std::vector<int> ordem = ordemCompleta();
    for (const int slot : m_ordem)
        m_lugar[size_t(slot)] = -1;
    m_ordem = std::move(ordem);
    renumerar(0);
    m_marcados.clear();
    m_linhasAlteradas = false;
    esquecerEscritas();
    m_carga = false;
    endResetModel();
}
