#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>

// The rows of a VLQR form: each text of the macro on a row of its own, and each field the
// driver can type into with the text before it on its line. Every field of the message
// keeps its place, also one the driver cannot see (empty in the message). One editor at a
// time is made for the field being typed into (DelegadoCamposVLQR): a form of thousands of
// fields costs a row each, not two widgets.
class ModeloCamposVLQR : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Coluna { ColTexto, ColValor, ColEmBranco, NumColunas };

    // A field's rules, as the macro gives them.
    struct Campo
    {
        QChar tipo;
        int largura = 0;
        bool visivel = false;
        QString texto;
        QDate data;
        QTime hora;
        bool emBranco = false;
    };

    explicit ModeloCamposVLQR(QObject *parent = nullptr);

    // A row of text alone.
    void adicionarTexto(const QString &texto);
    // A field in the message's order; one the driver can see gets a row, after `texto`.
    void adicionarCampo(const QString &texto, const Campo &campo);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The text of every row, in their order.
    QVector<QString> textos() const;
    // The field shown on a row (nullptr on a row of text).
    const Campo *campo(int linha) const;
    // The next row, from `linha` in the direction of `passo`, whose field can be typed into;
    // -1 when there is none.
    int proximoCampo(int linha, int passo) const;
    void marcarTodosEmBranco(bool emBranco);
    // The values of the message, each followed by '|'.
    QString valores() const;

private:
    struct Linha
    {
        QString texto;
        int campo = -1;
    };

    QVector<Linha> m_linhas;
    QVector<Campo> m_campos;
};
