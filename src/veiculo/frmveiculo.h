#pragma once

#include "dados/dadosocorrencia.h"
#include "dados/dadosveiculo_posicao.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVector>

#include <cstdint>

class cliConf;
class tcpClient;

// The vehicle window: one vehicle's data, commands, passwords, images and
// occurrences.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmVeiculo : public QDialog
{
    Q_OBJECT

public:
    frmVeiculo(QWidget *parent, cliConf *conf);

    // The next time the window shows a vehicle it opens on its image tab.
    void setAbrirAbaImagem(bool abrir) { m_abrirAbaImagem = abrir; }
    bool isAbrirAbaImagem() const { return m_abrirAbaImagem; }

signals:
    void senhaOffline(QObject *solicitante, uint32_t, QString);
    void getDispositivosInibidos(QObject *solicitante, uint32_t);
    void getMotorista(QObject *solicitante, uint32_t, uint32_t);
    void atualizarOcorrencias(QObject *solicitante, uint64_t, uint32_t, uint32_t, uint8_t, QString);
    void getOcorrenciasPendentes(QObject *solicitante);
    void getOcoPendVeiooid(QObject *solicitante, uint32_t);
    void inserirPontoRefEvento(QObject *solicitante, uint64_t, QString, uint32_t, uint32_t);
    void textoLivreTeclado(QObject *solicitante, uint32_t, QString);
    void atuPanicoTeste(QObject *solicitante, uint32_t);
    void decodificaSenha(QObject *solicitante, uint32_t, QString);
    void getContraSenhaKRV410(QObject *solicitante, uint32_t, uint8_t, uint8_t, uint8_t, QString);
    void getSenhaMotoPadrao(QObject *solicitante, uint32_t, uint32_t);
    void decodificaSenhaPWX7(QObject *solicitante, uint32_t, QString);
    void decodificaSenhaTRAKON(QObject *solicitante, uint32_t, QString);
    void gerarContraSenhaTRAKON(QObject *solicitante, uint32_t, QString, uint32_t, QVector<int32_t>,
                                QVector<int32_t>);
    void decodificaSenhaHZL745(QObject *solicitante, uint32_t, QString);
    void gerarContraSenhaHZL745(QObject *solicitante, uint32_t, QString, uint32_t, QVector<int32_t>,
                                QVector<int32_t>);
    void report(QObject *solicitante);

public slots:
    void senhaOfflineOk(uint16_t ticket, QString);
    void getDispositivosInibidosOk(uint16_t ticket, QList<uint32_t>);
    void getMapaImagemOk(uint16_t ticket, QString, QString, QPixmap);
    void reportOk(uint16_t ticket, tcpClient *);
    void getMotoristaOk(uint16_t ticket, QString);
    void requestUpdateOccurrences();
    void decodificaSenhaOk(uint16_t ticket, double, double, uint8_t, QString, uint8_t, uint8_t,
                           uint8_t);
    void contraSenhaOk(uint16_t ticket, QString);
    void getSenhaMotoristaPadraoOk(uint16_t ticket, QList<uint32_t> &, QList<uint32_t> &);
    void decodificaSenhaPWX7Ok(uint32_t, QString, uint32_t, QString, double, double, uint32_t);
    void decodificaSenhaTRAKONOk(uint16_t ticket, uint8_t, QString, double, double,
                                 QVector<int32_t>, QVector<int32_t>, uint8_t);
    void gerarContraSenhaTRAKONOk(uint16_t ticket, QString);
    void decodificaSenhaHZL745Ok(uint16_t ticket, uint8_t, QString, double, double,
                                 QVector<int32_t>, QVector<int32_t>, uint8_t);
    void gerarContraSenhaHZL745Ok(uint16_t ticket, QString);
    void atualizarAcessoriosObrigacaoFinanceira();
    void slot_estadoVeiculoPanicoTeste(uint32_t, uint8_t);
    void insVeiculo_posicao(dadosVeiculo_posicao);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &);
    void insOcorrencia(dadosOcorrencia);
    void insOcorrenciasCargaInicial(QList<dadosOcorrencia>);
    void atualizarOcorrencia(dadosOcorrencia &);
    void accept() override;

private:
    bool m_abrirAbaImagem = false;
};
