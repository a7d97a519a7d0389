#pragma once

#include "comum/ponto.h"
#include "dados/dadosareaqzt.h"
#include "dados/dadospontoreferencia.h"
#include "dados/dadosveiculo_posicao.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>

class QAction;
class cliConf;
class tcpClient;

// The map window: the map in the main window's dock, and each further map window.
// Every map builds its own registers of routes, areas, reference points and
// avoidance areas, and its address search.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class sMapa : public QWidget
{
    Q_OBJECT

public:
    sMapa(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();
    void getMapaImagem();
    // The toggle whose toggled(bool) reaches actVisPontosReferencia_clicked.
    QAction *acaoVisPontosReferencia() const { return m_acaoVisPontosReferencia; }
    // The toggles of the panning buttons and of the status bar; both start checked.
    QAction *acaoVisBotDirecao() const { return m_acaoVisBotDirecao; }
    QAction *acaoVisStatusBar() const { return m_acaoVisStatusBar; }

signals:
    void getAreaMinima(QObject *solicitante);
    void inserirArea(QObject *solicitante, QString, QList<ponto>, bool, uint32_t);
    void atualizarArea(QObject *solicitante, uint32_t, QString, QList<ponto>, bool, uint32_t);
    void getPontosArea(QObject *solicitante, uint32_t);
    void inserirPontoReferencia(QObject *solicitante, QString, QString, double, double, double,
                                double, QString, uint8_t);
    void atualizarPontoReferencia(QObject *solicitante, uint32_t, QString, QString, double, double,
                                  double, double, QString, uint8_t);
    void getPontosReferencia(QObject *solicitante);
    void enviarRastreabilidade(QObject *solicitante, uint32_t, QString);
    void getAreasQzt(QObject *solicitante);
    void inserirAtualizarAreaQzt(QObject *solicitante, uint32_t, QString, QString, double, double,
                                 double, double, bool, uint32_t);
    void inserirRota(QObject *solicitante, QString, uint32_t, QList<ponto>, bool);
    void atualizarRota(QObject *solicitante, uint32_t, QString, uint32_t, QList<ponto>);
    void report(QObject *solicitante);

public slots:
    void carregarRelatorioPosicoes();
    void getAreaMinimaOk(uint32_t);
    void getPontosRotaOk(uint16_t ticket, uint32_t);
    void getPontosAreaOk(uint16_t ticket, uint32_t, QList<double>, QList<double>);
    void reportOk(uint16_t ticket, tcpClient *);
    void getMapaImagemOk(uint16_t ticket, QString, QString, QPixmap);
    void ocultarArea();
    void ocultarPontoReferencia();
    void ocultarAreaQzt();
    void insVeiculo_posicao(dadosVeiculo_posicao);
    void removerVeiculo(uint32_t);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &);
    void configServMapa();
    void verMapa(double, double, bool);
    void setVeiculoHidden(uint32_t, bool);
    void adicionarRota();
    void criarRotaPontos(QList<ponto>);
    void removerRota();
    void adicionarArea();
    void exibirArea(QList<uint32_t>);
    void removerArea(QList<uint32_t>);
    void adicionarPontoReferencia();
    void exibirPontoReferencia(QList<uint32_t>);
    void removerPontoReferencia(QList<uint32_t>);
    void editar_ponto_referencia(dadosPontoReferencia &);
    void adicionarAreaQzt();
    void exibirAreaQzt(QList<uint32_t>);
    void removerAreaQzt(QList<uint32_t>);
    void editarAreaQzt(dadosAreaQzt &);
    void actVisPontosReferencia_clicked(bool);
    void actVisBotDirecao_clicked(bool);
    void actVisStatusBar_clicked(bool);

private:
    QAction *m_acaoVisPontosReferencia;
    QAction *m_acaoVisBotDirecao;
    QAction *m_acaoVisStatusBar;
};
