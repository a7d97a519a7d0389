#pragma once

#include "comum/chaveitemrotograma.h"
#include "comum/gruporotograma.h"
#include "comum/gruposrotograma.h"
#include "comum/mapintstr.h"
#include "ui_frmeditargruporotograma.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class QTableWidget;

// What one group of a spoken-guide layout holds: reference points or areas, chosen from what
// the other groups of the layout leave, within the layout's limits of items and vertices.
class frmEditarGrupoRotograma : public QDialog, public Ui::frmEditarGrupoRotograma
{
    Q_OBJECT

public:
    static constexpr int MAX_ITENS = 2000;
    static constexpr int MAX_VERTICES = 11000;

    frmEditarGrupoRotograma(QWidget *parent, const grupoRotograma &grupo, const MapIntStr &layouts,
                            const GruposRotograma &grupos, const MapaItensRotograma &catalogoPontos,
                            const MapaItensRotograma &catalogoAreas);

    bool isListaAreas() const;
    void setListaAreas(bool areas);
    // The items chosen in each list, by key.
    const MapaItensRotograma &getPontosSelecionados() const { return pontosSelecionados; }
    const MapaItensRotograma &getAreasSelecionadas() const { return areasSelecionadas; }

    static QString texto(const chaveItemRotograma &chave);
    static chaveItemRotograma deTexto(const QString &texto);

public slots:
    void on_rbListaPontos_toggled(bool marcado);
    void on_rbListaAreas_toggled(bool marcado);
    void on_btnSelecionar_clicked();
    void on_btnSalvar_clicked();
    void on_btnDesselecionar_clicked();
    void on_btnFiltrar_clicked();
    void on_btnFiltroLimpar_clicked();
    void on_cbLayout_currentIndexChanged(int indice);
    void on_cbGrupo_currentIndexChanged(int indice);

private:
    void escolherLista(bool areas);
    MapaItensRotograma &disponiveis();
    MapaItensRotograma &selecionados();
    QList<chaveItemRotograma> listaDoGrupo(uint32_t idGrupo) const;
    void carregarListas();
    void preencherTabela(QTableWidget *tabela, const MapaItensRotograma &itens);
    void copiarLinha(QTableWidget *origem, int linha, QTableWidget *destino);
    void removerLinhas(QTableWidget *tabela, QList<int> linhas);
    bool linhaContemFiltro(QTableWidget *tabela, int linha) const;
    void ajustar(QTableWidget *tabela);
    QList<int> linhasMarcadas(QTableWidget *tabela) const;

    // The opened group as it was: the editor may read its groups again while this dialog runs.
    const grupoRotograma grupo;
    const GruposRotograma &grupos;
    MapaItensRotograma pontosDisponiveis;
    MapaItensRotograma areasDisponiveis;
    MapaItensRotograma pontosSelecionados;
    MapaItensRotograma areasSelecionadas;
    int32_t qtdItensOutrosGrupos = 0;
    int32_t qtdVerticesOutrosGrupos = 0;
    QString filtro;
    QString tituloGrupo;
};
