#pragma once

#include "alertas/esperaassociacao.h"
#include "alertas/frmcadevento.h"

#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// The alert-rule register of the DLX device line: the standard register with the line's own
// catalogue and commands, rules of at most three conditions and three actions, and a wait
// dialog while an association is being applied.
class frmCadEventoDlx : public frmCadEvento
{
    Q_OBJECT

public:
    frmCadEventoDlx(QWidget *parent, cliConf *conf);

    static constexpr int MAXIMO_LINHAS = 3;
    bool isAguardando() const { return m_espera.isAguardando(); }
    // Tests shorten the wait.
    void setTempoLimiteAguarde(int ms) { m_espera.setTempoLimite(ms); }

signals:
    void inserirEventoDlx(QObject *solicitante, QString, QString);
    void atualizarEventoDlx(QObject *solicitante, uint32_t, QString, QString);
    void associarEventoVeiculosDlx(QObject *solicitante, uint32_t, QList<uint32_t>);
    void getAssociacaoEventoVeiculoDlx(QObject *solicitante);
    void getEventosEntidadeDlx(QObject *solicitante);
    void excluirEventoDlx(QObject *solicitante, uint32_t);

public slots:
    void getAssociacaoEventoVeiculoDlxOk(uint16_t ticket);
    void fecharJanelaAguardeDLX();

protected:
    QList<ItemCatalogo> catalogoCondicao() override;
    QList<ItemCatalogo> catalogoAcao() override;
    void pedirCarga() override;
    void pedirAssociacao(uint32_t eveoid, const QList<uint32_t> &veiculos) override;
    bool aceitarNovaCondicao() override;
    bool aceitarNovaAcao() override;
    bool aceitarSalvar() override;

private:
    // Ended by the links answer.
    EsperaAssociacao m_espera{[this] { fecharJanelaAguardeDLX(); }};
};
