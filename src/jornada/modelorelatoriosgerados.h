#pragma once

#include "widgets/modeloemblocos.h"

#include <QStringList>
#include <QVector>

#include <cstdint>

// The generated driving-time reports as their list shows them, read-only. The rows are kept as
// they were read, beside the order they are shown in, and a cell's text and tip are given when
// the view asks for them: tens of thousands of reports cost no item per cell. The view is given
// the rows a block at a time (mostrarMais), so that the event loop keeps turning.
class ModeloRelatoriosGerados : public ModeloEmBlocos
{
    Q_OBJECT

public:
    enum Coluna {
        ColOrdem = 0,
        ColProcessamento,
        ColStatus,
        ColCliente,
        ColGrupo,
        ColPeriodo,
        ColNome,
        QUANTIDADE_COLUNAS
    };

    // Read from the hidden order column: the report's id, and a generated report's name and
    // address, which the link column paints (never inside HTML).
    static constexpr int PAPEL_ID = Qt::UserRole;
    static constexpr int PAPEL_NOME = Qt::UserRole + 1;
    static constexpr int PAPEL_ENDERECO = Qt::UserRole + 2;

    // One report's texts, made once as it is read.
    struct Linha
    {
        QString processamento;
        // The processing day as "yyyyMMdd".
        QString ordem;
        QString status;
        // Empty unless the login manages other clients.
        QString cliente;
        QString grupo;
        QString periodo;
        QString nome;
        // A generated report's address, encoded; empty for any other.
        QString endereco;
        uint32_t id = 0;
    };

    explicit ModeloRelatoriosGerados(const QStringList &titulos, QObject *parent = nullptr);

    void esvaziar();
    // The rows read and the indices of those rows in the order they are shown; none of them is
    // shown until mostrarMais.
    void carregar(QVector<Linha> linhas, QVector<int> ordem);
    // The report shown on that row.
    const Linha &linha(int linha) const { return m_linhas.at(m_ordem.at(linha)); }

    int columnCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;

protected:
    int total() const override { return m_ordem.size(); }

private:
    QVector<Linha> m_linhas;
    QVector<int> m_ordem;
};
