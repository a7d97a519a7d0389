#pragma once

#include "alertas/esperaassociacao.h"
#include "alertas/registroregra.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>

class cliConf;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class sFrameEventoItemQzt;

// The alert-rule register of the KRV410 device line: the QZT rows, the line's own catalogues
// and rule text, a full reload from the server after every change and a wait dialog while an
// association is being applied.
class frmCadEventoKRV410 : public RegistroRegra
{
    Q_OBJECT

public:
    frmCadEventoKRV410(QWidget *parent, cliConf *conf);

    // The equipment type under which the line's rules and links are stored.
    static constexpr uint8_t TIPO_KRV410 = 2;
    // A condition list of this length or more is refused.
    static constexpr int LIMITE_CONDICOES = 512;
    bool isAguardando() const { return m_espera.isAguardando(); }
    // Tests shorten the wait.
    void setTempoLimiteAguarde(int ms) { m_espera.setTempoLimite(ms); }

signals:
    void inserirEventoKRV410(QObject *solicitante, QString, QString);
    void excluirEventoKRV410(QObject *solicitante, uint32_t);
    void atualizarEventoKRV410(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculosKRV410(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getMensagensKB70(QObject *solicitante);
    void getEventosEntidadeKRV410(QObject *solicitante);
    void getLayoutAcaoEmbarcadaKRV410(QObject *solicitante);
    void getAssociacaoEventoVeiculoKRV410(QObject *solicitante);
    void getPontosReferenciaEmbarcadosQzt(QObject *solicitante);
    void getAreasKRV410(QObject *solicitante);
    void getPontosReferenciaKRV410(QObject *solicitante);
    void getGrupoComandoKRV410(QObject *solicitante, uint32_t);

public slots:
    void show();
    void adicionarItemEvento(QString texto) override;
    void adicionarItemEvento();
    void adicionarItemAcao(QString texto) override;
    void adicionarItemAcao();
    void removerItemEvento(QWidget *item);
    void removerItemAcao(QWidget *item);
    void getAssociacaoEventoVeiculoKRV410Ok(uint16_t ticket);
    void fecharJanelaAguardeQZT();
    void salvar();
    void carregaEventos() override;
    void eventoSelecionado(QListWidgetItem *current, QListWidgetItem *previous);

private:
    using ItemCatalogo = QPair<QString, QString>;

    enum class Recarga { Abertura, Gravacao, Exclusao, Associacao };

    void pedirExclusao(uint32_t eveoid) override;
    void aposExclusao() override;
    void associar(uint32_t eveoid, const QList<uint32_t> &veiculos) override;

    void recarregar(Recarga motivo);
    QList<ItemCatalogo> catalogoCondicao();
    QList<ItemCatalogo> catalogoAcao();
    sFrameEventoItemQzt *novaLinha(QFrame *pai, QVBoxLayout *layout, int contexto,
                                   const QList<ItemCatalogo> &catalogo);
    QString montarDescricaoEvento() const;
    QPair<bool, QString> montarDescricaoAcao();
    bool verificarLimiteEventos() const;

    // Ended by the end of the reload.
    EsperaAssociacao m_espera{[this] { fecharJanelaAguardeQZT(); }};
};
