/*
 * Feeds a report's table from a function that makes one row at a time. Display and outside callers
 * both reach a row through celulas(), which makes it on request, fits it to the titles and keeps
 * it in a bounded cache; data() then shortens and flattens its own copy. A cached row is handed
 * out as it was first made, so a later change in the source's answer shows only once that row has
 * left the cache.
 */
#include "widgets/modelorelatorio.h"

#include <QBrush>

#include <algorithm>

namespace {

// Rows kept made: a few screens of a maximised window, and a printed page or two.
constexpr int LINHAS_GUARDADAS = 400;

// The mark is added to the cut, so a text of 600 characters cut to 500 comes back with 501.
QString cortado(const QString &texto, int maximo)
{
    return texto.size() <= maximo ? texto : texto.left(maximo) + QChar(0x2026);
}

} // namespace

modeloRelatorio::modeloRelatorio(const QStringList &titulos, int linhas, FonteLinha fonte,
                                 QObject *parent)
    : QAbstractTableModel(parent)
    , m_titulos(titulos)
    , m_linhas(std::max(0, linhas))
    , m_fonte(std::move(fonte))
    , m_centralizadas(titulos.size(), false)
    , m_feitasRecentes(LINHAS_GUARDADAS)
{}

void modeloRelatorio::centralizar(const QVector<int> &colunas)
{
    for (const int coluna : colunas) {
        if (coluna >= 0 && coluna < m_centralizadas.size())
            m_centralizadas[coluna] = true;
    }
}

void modeloRelatorio::setFundos(const QVector<QColor> &fundos)
{
    m_fundos = fundos;
}

void modeloRelatorio::setTitulosVistos(const QStringList &titulos)
{
    if (titulos == m_titulosVistos)
        return;
    m_titulosVistos = titulos;
    // Without titles the range would run from 0 to -1.
    if (!m_titulos.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, m_titulos.size() - 1);
}

void modeloRelatorio::setCoresCabecalho(const QColor &fundo, const QColor &texto)
{
    m_fundoCabecalho = fundo;
    m_textoCabecalho = texto;
}

void modeloRelatorio::acrescentarLinhas(int quantidade)
{
    if (quantidade <= 0)
        return;
    // The range is inclusive and announced before m_linhas changes: 1,000 rows growing by 200
    // announce 1,000 to 1,199.
    beginInsertRows(QModelIndex(), m_linhas, m_linhas + quantidade - 1);
    m_linhas += quantidade;
    endInsertRows();
}

void modeloRelatorio::setCompleto(bool completo)
{
    m_completo = completo;
}

QStringList modeloRelatorio::celulas(int linha) const
{
    if (linha < 0 || linha >= m_linhas)
        return QStringList();
    // Copied out, since the cache owns the list and may delete it at a later insert.
    if (const QStringList *feita = m_feitasRecentes.object(linha))
        return *feita;
    ++m_feitas;
    QStringList feita = m_fonte(linha);
    // The row ends with exactly one text per title: with three titles, a row of two gains an empty
    // one and a row of five loses two.
    while (feita.size() < m_titulos.size())
        feita.append(QString());
    feita.erase(feita.begin() + m_titulos.size(), feita.end());
    for (QString &texto : feita)
        texto = cortado(texto, CARACTERES_MAXIMOS);
    // Each row costs 1, so the 401st pushes out the least recently used.
    m_feitasRecentes.insert(linha, new QStringList(feita));
    return feita;
}

Qt::Alignment modeloRelatorio::alinhamento(int coluna) const
{
    const bool centro
        = coluna >= 0 && coluna < m_centralizadas.size() && m_centralizadas.at(coluna);
    return (centro ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

QColor modeloRelatorio::fundo(int linha) const
{
    // With two colours, row 5 takes the second: 5 % 2 is 1.
    return m_fundos.isEmpty() || linha < 0 ? QColor() : m_fundos.at(linha % m_fundos.size());
}

int modeloRelatorio::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : m_linhas;
}

int modeloRelatorio::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : m_titulos.size();
}

QVariant modeloRelatorio::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid())
        return QVariant();
    switch (papel) {
    case Qt::DisplayRole: {
        // One line a row: line breaks read as blanks, as in a page of HTML.
        QString texto = cortado(celulas(indice.row()).value(indice.column()), CARACTERES_VISTOS);
        for (QChar &c : texto) {
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
                c = QLatin1Char(' ');
        }
        return texto;
    }
    case Qt::TextAlignmentRole:
        return int(alinhamento(indice.column()));
    case Qt::BackgroundRole: {
        const QColor cor = fundo(indice.row());
        // An empty answer leaves the view its own background.
        return cor.isValid() ? QVariant(QBrush(cor)) : QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant modeloRelatorio::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= m_titulos.size())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    switch (papel) {
    case Qt::DisplayRole:
        // A section past the end of the shown titles falls back to its own title.
        return m_titulosVistos.value(secao, m_titulos.at(secao));
    case Qt::BackgroundRole:
        return m_fundoCabecalho.isValid() ? QVariant(QBrush(m_fundoCabecalho)) : QVariant();
    case Qt::ForegroundRole:
        return m_textoCabecalho.isValid() ? QVariant(QBrush(m_textoCabecalho)) : QVariant();
    default:
        return QVariant();
    }
}
