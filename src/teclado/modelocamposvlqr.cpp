/*
 * Holds a form as two lists: the fields in message order, and the rows on screen, which point to
 * their fields by index. Views read and edit through the rows, while valores() walks the fields,
 * so a field without a row still counts in the message. Rows are appended without insertion
 * signals, so the model has to be filled before a view is attached to it.
 */
#include "teclado/modelocamposvlqr.h"

#include "widgets/textosimples.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The types whose value the message carries.
bool temValor(QChar tipo)
{
    // A field of any other type is stored and may have a row, but valores() skips it entirely,
    // without even a separator.
    return tipo == QLatin1Char('C') || tipo == QLatin1Char('N') || tipo == QLatin1Char('D')
           || tipo == QLatin1Char('H');
}

} // namespace

ModeloCamposVLQR::ModeloCamposVLQR(QObject *parent)
    : QAbstractTableModel(parent)
{}

void ModeloCamposVLQR::adicionarTexto(const QString &texto)
{
    m_linhas.append({textoSimples(texto), -1});
}

void ModeloCamposVLQR::adicionarCampo(const QString &texto, const Campo &campo)
{
    // Appended before the row is made, so size() - 1 is this field's own index: the third field
    // gets 2, even if the first two have no rows.
    m_campos.append(campo);
    if (campo.visivel)
        m_linhas.append({textoSimples(texto), m_campos.size() - 1});
}

int ModeloCamposVLQR::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_linhas.size();
}

int ModeloCamposVLQR::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NumColunas;
}

QVector<QString> ModeloCamposVLQR::textos() const
{
    QVector<QString> textos;
    textos.reserve(m_linhas.size());
    for (const Linha &l : m_linhas)
        textos.append(l.texto);
    return textos;
}

const ModeloCamposVLQR::Campo *ModeloCamposVLQR::campo(int linha) const
{
    // Rows out of range and rows of text both end as -1, hence nullptr. The pointer leads into
    // m_campos, so it must not be kept across adicionarCampo(), which may move the fields.
    const int c = linha >= 0 && linha < m_linhas.size() ? m_linhas.at(linha).campo : -1;
    return c < 0 ? nullptr : &m_campos.at(c);
}

QVariant ModeloCamposVLQR::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (index.column() == ColTexto)
        return role == Qt::DisplayRole ? QVariant(m_linhas.at(index.row()).texto) : QVariant();
    const Campo *c = campo(index.row());
    if (!c)
        return QVariant();
    if (index.column() == ColEmBranco) {
        if (role == Qt::CheckStateRole)
            return c->emBranco ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::ToolTipRole)
            return QCoreApplication::translate("frmEnviarFormularioVLQR", "Em branco  ");
        return QVariant();
    }
    // Editing gets the typed QDate or QTime; display gets text in the user's locale. Neither is
    // the form sent, which valores() fixes by itself.
    if (role == Qt::EditRole) {
        if (c->tipo == QLatin1Char('D'))
            return c->data;
        if (c->tipo == QLatin1Char('H'))
            return c->hora;
        return c->texto;
    }
    if (role == Qt::DisplayRole) {
        if (c->tipo == QLatin1Char('D'))
            return QLocale().toString(c->data, QLocale::ShortFormat);
        if (c->tipo == QLatin1Char('H'))
            return QLocale().toString(c->hora, QLocale::ShortFormat);
        return c->texto;
    }
    return QVariant();
}

bool ModeloCamposVLQR::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int linha = index.row();
    if (!index.isValid() || !campo(linha))
        return false;
    Campo &c = m_campos[m_linhas.at(linha).campo];
    if (index.column() == ColEmBranco && role == Qt::CheckStateRole) {
        c.emBranco = value.toInt() == Qt::Checked;
        // The value cell is reported along with the box, because the tick also changes whether
        // that cell can be edited.
        emit dataChanged(this->index(linha, ColValor), index);
        return true;
    }
    if (index.column() != ColValor || role != Qt::EditRole || c.emBranco)
        return false;
    // Text is cut to the field's width: with a width of 5, "ABCDEFG" is stored as "ABCDE", and the
    // default width of 0 keeps nothing.
    if (c.tipo == QLatin1Char('D'))
        c.data = value.toDate();
    else if (c.tipo == QLatin1Char('H'))
        c.hora = value.toTime();
    else
        c.texto = value.toString().left(c.largura);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ModeloCamposVLQR::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == ColTexto)
        return Qt::ItemIsEnabled;
    const Campo *c = campo(index.row());
    if (!c)
        return Qt::NoItemFlags;
    if (index.column() == ColEmBranco)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    // Only the value cell is disabled; the box above stays usable, so the tick can be taken back.
    if (c->emBranco)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// The search starts one step past `linha`, so -1 with a step of 1 begins at row 0. With text on
// row 0, a blank field on row 2 and open fields on rows 1 and 3, going forward from 1 gives 3 and
// going back from 1 gives -1. `passo` must not be 0, or the loop could stay on one row for good.
int ModeloCamposVLQR::proximoCampo(int linha, int passo) const
{
    for (int l = linha + passo; l >= 0 && l < m_linhas.size(); l += passo) {
        const Campo *c = campo(l);
        if (c && !c->emBranco)
            return l;
    }
    return -1;
}

void ModeloCamposVLQR::marcarTodosEmBranco(bool emBranco)
{
    // The typed values are kept, so clearing the marks brings them back.
    for (Campo &c : m_campos)
        c.emBranco = emBranco;
    // Without rows there is no valid index to report.
    if (!m_linhas.isEmpty())
        emit dataChanged(index(0, ColValor), index(m_linhas.size() - 1, ColEmBranco));
}

QString ModeloCamposVLQR::valores() const
{
    QString mensagem;
    for (const Campo &c : m_campos) {
        if (!temValor(c.tipo))
            continue;
        // A hidden or blank field adds no value but still gets its separator, which keeps later
        // fields in place: "AB", a hidden number and 5 March 2024 give "AB||05/03/24|". A date or
        // time never set also comes out empty.
        if (c.visivel && !c.emBranco) {
            if (c.tipo == QLatin1Char('D'))
                mensagem += c.data.toString(QStringLiteral("dd/MM/yy"));
            else if (c.tipo == QLatin1Char('H'))
                mensagem += c.hora.toString(QStringLiteral("hh:mm"));
            else
                mensagem += c.texto;
        }
        mensagem += QLatin1Char('|');
    }
    return mensagem;
}
