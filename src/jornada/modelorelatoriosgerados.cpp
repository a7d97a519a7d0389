/*
 * Answers a view's questions about the list of generated reports straight from the stored rows. A
 * load swaps the rows and their order together; after that, a row asked for goes through the order
 * list to reach its report. Display text and tips share one lookup by column, while the id, name
 * and address come under roles of their own, on the order column alone.
 */
#include "jornada/modelorelatoriosgerados.h"

#include "widgets/dicatextosimples.h"

#include <utility>

namespace {

// The text a cell shows, none for a generated report's name: the link column paints it.
const QString *textoDaCelula(const ModeloRelatoriosGerados::Linha &l, int coluna)
{
    switch (coluna) {
    case ModeloRelatoriosGerados::ColOrdem:
        return &l.ordem;
    case ModeloRelatoriosGerados::ColProcessamento:
        return &l.processamento;
    case ModeloRelatoriosGerados::ColStatus:
        return &l.status;
    case ModeloRelatoriosGerados::ColCliente:
        return &l.cliente;
    case ModeloRelatoriosGerados::ColGrupo:
        return &l.grupo;
    case ModeloRelatoriosGerados::ColPeriodo:
        return &l.periodo;
    case ModeloRelatoriosGerados::ColNome:
        // Without an address there is no link to paint, so the name is shown as plain text; with
        // one, the null makes data() give neither text nor tip.
        return l.endereco.isEmpty() ? &l.nome : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

ModeloRelatoriosGerados::ModeloRelatoriosGerados(const QStringList &titulos, QObject *parent)
    : ModeloEmBlocos(titulos, parent)
{}

void ModeloRelatoriosGerados::esvaziar()
{
    carregar({}, {});
}

void ModeloRelatoriosGerados::carregar(QVector<Linha> linhas, QVector<int> ordem)
{
    // Both are replaced within one restart because the order holds indices into the rows: a new
    // order over old rows could point past their end.
    recomecar([this, &linhas, &ordem] {
        m_linhas = std::move(linhas);
        m_ordem = std::move(ordem);
    });
}

int ModeloRelatoriosGerados::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : QUANTIDADE_COLUNAS;
}

QVariant ModeloRelatoriosGerados::data(const QModelIndex &indice, int papel) const
{
    // Bounded by mostradas(), not total(): a row loaded but not yet handed to the view gets
    // nothing.
    if (!indice.isValid() || indice.row() >= mostradas())
        return {};
    const Linha &l = linha(indice.row());
    const int coluna = indice.column();
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        const QString *texto = textoDaCelula(l, coluna);
        if (!texto)
            return {};
        if (papel == Qt::DisplayRole)
            return *texto;
        // Each cell's tip is its text shown as it is, made only when asked for; the client's
        // cell has none.
        return coluna == ColCliente ? QVariant() : QVariant(dicaTextoSimples(*texto));
    }
    case PAPEL_ID:
        return coluna == ColOrdem ? QVariant(l.id) : QVariant();
    case PAPEL_NOME:
    case PAPEL_ENDERECO:
        // Without an address both roles answer nothing, even when the report has a name.
        if (coluna != ColOrdem || l.endereco.isEmpty())
            return {};
        return papel == PAPEL_NOME ? l.nome : l.endereco;
    default:
        return {};
    }
}
