#pragma once

#include "comum/gruporotograma.h"
#include "comum/gruposrotograma.h"
#include "comum/limitesrequisicao.h"
#include "comum/mapintstr.h"
#include "ui_frmrotogramafalado.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QTimer>

#include <cstdint>

class EmbarqueAguarde;
class EmbarqueLayoutRotograma;
class QListWidget;
class cliConf;
struct RelacaoGrupoPontoArea;
struct acoesEmbarcadas;
struct areaSeta;

// The spoken route-guide editor: the layouts, the groups of the layout shown with the points
// and areas each holds, and the summary of a group's on-board actions. Every change goes to
// the server at once.
class frmRotogramaFalado : public QDialog, public Ui::dlgRotogramaFalado
{
    Q_OBJECT

public:
    static constexpr int MAX_GRUPOS = 28;
    static constexpr int MAX_VERTICES = 11000;
    // How long the loading wait lasts before the editor gives up on the server.
    static constexpr int TEMPO_LIMITE_AGUARDE_MS = ESPERA_RESPOSTA_MS;

    frmRotogramaFalado(QWidget *parent, cliConf *conf);

    // Set while the editor asks for the name of a new group: the name prompt then also asks
    // whether the group will hold areas with road-direction rules.
    bool adicionandoGrupo = false;

    // Replaces the name prompt (tests): (title, label, maximum length, initial text) -> text.
    using Prompt = std::function<QString(const QString &, const QString &, int, const QString &)>;
    void setPrompt(Prompt prompt);

    // The address of the arrow page of the last area chosen for arrow editing.
    QString getUrlAreaSeta() const { return urlAreaSeta; }

    // Tests shorten the loading wait.
    void setTempoLimiteAguarde(int ms) { m_tempoLimite.setInterval(ms); }

    void atualizarResumoAcoes(const acoesEmbarcadas &acoes);
    void limparResumoAcoes();

signals:
    void getInfoSemParametro(QObject *solicitante, uint16_t);
    void iuLayoutRotograma(QObject *solicitante, uint16_t, uint32_t, QString);
    void iuGrupoRotograma(QObject *solicitante, uint16_t, uint32_t, uint32_t, QString, uint32_t);
    void setAcoesRotograma(QObject *solicitante, uint32_t, acoesEmbarcadas &);
    void associarPontoAreaGrupoRotograma(QObject *solicitante, uint32_t, QList<uint32_t>,
                                         QList<uint32_t>, QList<uint32_t>, QList<uint32_t>);
    void getAreasQzt(QObject *solicitante);
    void getPontosReferencia(QObject *solicitante);
    void getAreaSetas(QObject *solicitante, uint32_t, uint8_t);
    void getAreas(QObject *solicitante);
    void getAreaCircular(QObject *solicitante);
    void inserirAtualizarSeta(QObject *solicitante, uint32_t, uint8_t, QList<areaSeta> &);
    void autenticacaoAreaSetas(QObject *solicitante);
    void embarqueRotograma(QObject *solicitante, uint16_t, uint32_t, QList<uint32_t>);
    void atualizaAreasGrupos(GruposRotograma &);

public slots:
    void iuLayoutRotogramaOk(uint32_t, QString);
    void getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea> &);
    void getAreasQztOk(uint16_t ticket);
    void getPontosReferenciaOk(uint16_t ticket);
    void comandoAceito(uint16_t comando, uint16_t ticket);
    void comandoRecusado(uint16_t comando, uint16_t ticket, QString texto);
    void getAreaSetasOK(QList<areaSeta> &);
    void getAreasOk(uint16_t ticket);
    void getAreaCircularOk(uint16_t ticket);
    void autenticacaoAreaSetasOk(uint16_t ticket, uint32_t, QString, QString);
    void ackGetRotogramas(MapIntStr &);
    void ackGetMensagensRotogramas(MapIntStr &, MapIntStr &);
    void ackGetGruposRotograma(GruposRotograma &);
    void iuGrupoOk(grupoRotograma &);
    void updateDadosDeRotograma();
    void exibir();
    // The main connection was lost: a load in progress will never end.
    void conexaoPerdida();

    void on_btnNovoLayout_clicked();
    void on_btnRenomearLayout_clicked();
    void on_btnExcluirLayout_clicked();
    void on_btnAdicionarGrupo_clicked();
    void on_btnRenomearGrupo_clicked();
    void on_btnExcluirGrupo_clicked();
    void on_btnEditarGrupo_clicked();
    void on_btnFechar_clicked();
    void on_btnPesquisar_clicked();
    void on_btnLimpar_clicked();
    void on_btnVelocidadeAreaGrupo_clicked();
    void on_btnEmbarcarLayout_clicked();
    void on_btnEditarAcoes_clicked();
    bool validarGruposLayout();
    void on_lstwLayouts_currentItemChanged(QListWidgetItem *atual, QListWidgetItem *anterior);
    void on_tbGrupos_currentChanged(int indice);

private:
    bool ehMeu(uint16_t ticket, int32_t codigo) const;
    void montarCatalogos();
    void limparGrupos();
    QListWidget *novaPagina();
    QString tituloGrupo(const grupoRotograma &grupo, int vertices) const;
    bool layoutExiste(const QString &nome) const;
    bool grupoExisteNoLayout(const QString &nome) const;
    uint32_t idGrupoAtual() const;
    void mostrarLimiteVertices();
    void carregarListaLayouts(uint32_t atual);
    int verticesGrupo(const grupoRotograma &grupo) const;
    void encerrarAguarde();
    void interromperCarregamento(const QString &motivo);

    cliConf *m_conf;
    Prompt m_prompt;
    MapIntStr layouts;
    MapIntStr mensagensEntrada;
    MapIntStr mensagensSaida;
    GruposRotograma grupos;
    QList<uint32_t> idsGrupos;
    MapaItensRotograma catalogoPontos;
    MapaItensRotograma catalogoAreas;
    QMap<QString, chaveItemRotograma> areasPorNome;
    int32_t totalVertices = 0;
    EmbarqueAguarde *aguarde;
    QTimer m_tempoLimite;
    // Groups deleted here whose deletion the server has not answered yet: it answers with the
    // group's record, which must not bring the group back.
    QSet<uint32_t> gruposExcluidos;
    EmbarqueLayoutRotograma *embarque;
    uint32_t idAreaSeta = 0;
    uint8_t tipoAreaSeta = 0;
    QString urlAreaSeta;
    // The arrows answer carries no ticket: it is this editor's only while it waits for one.
    bool m_setasPedidas = false;
};
