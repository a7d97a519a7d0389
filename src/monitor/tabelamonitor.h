#pragma once

#include "comum/mapintstr.h"
#include "dados/dadosocorrencia.h"
#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <cstdint>

class QAction;
class QLineEdit;
class cliConf;
class tcpClient;

// The monitoring grid: one row per vehicle of the session.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class tabelaMonitor : public QTableWidget
{
    Q_OBJECT

public:
    tabelaMonitor(QWidget *parent, cliConf *conf, QList<QLineEdit *> *filtros);

    // Called by the main window when a session starts or ends.
    void limpar();
    void setLogado(bool logado);
    void ocultarColuna(int coluna, bool ocultar);
    void removerFiltro();

signals:
    void setAtuador(QObject *solicitante, uint32_t, uint8_t, uint8_t);
    void pausarGprs(QObject *solicitante, uint32_t);
    void textoLivreTeclado(QObject *solicitante, uint32_t, QString);
    void tempoEnvioPosicoes(QObject *solicitante, uint32_t, uint16_t);
    void tempoEnvioPosicoesIgnDesligada(QObject *solicitante, uint32_t, uint16_t);
    void tempoEnvioPosicoesPanico(QObject *solicitante, uint32_t, uint16_t);
    void mascaramentoEntradas(QObject *solicitante, uint32_t);
    void mascaramentoSaidas(QObject *solicitante, uint32_t);
    void last(QObject *solicitante, uint32_t);
    void tempoParado(QObject *solicitante, uint32_t, uint16_t);
    void tempoParadoDel(QObject *solicitante, uint32_t);
    void velMax(QObject *solicitante, uint32_t, uint8_t);
    void velMaxDel(QObject *solicitante, uint32_t);
    void setVelocidadeMaximaQzt(QObject *solicitante, uint32_t, uint8_t, uint8_t);
    void setTempoVelocidadeMaximaQzt(QObject *solicitante, uint32_t, uint32_t);
    void setVelocidadeMinimaQzt(QObject *solicitante, uint32_t, uint8_t, uint8_t);
    void setTempoVelocidadeMinimaQzt(QObject *solicitante, uint32_t, uint32_t);
    void atiAnaliseRef(QObject *solicitante, uint32_t);
    void desAnaliseRef(QObject *solicitante, uint32_t);
    void disparoAudioQzt(QObject *solicitante, uint32_t, uint16_t);
    void relatorioMensagens(QObject *solicitante, uint32_t, QString, QString, uint16_t);
    void relatorioOperacao(QObject *solicitante, uint32_t, QString, QString, uint16_t);
    void relatorioLoginOnline(QObject *solicitante);
    void getGrupoAtual(QObject *solicitante, uint32_t);
    void relatorioPosicoes(QObject *solicitante, uint32_t, QString, QString, uint16_t);
    void getRotas(QObject *solicitante);
    void getGrupo(QObject *solicitante);
    void getPontoReferencia(QObject *solicitante, uint32_t);
    void getSequenciaMacroKb70(QObject *solicitante);
    void trocarRotaVeiculoOperacao(QObject *solicitante, uint32_t, uint32_t);
    void insPanicoTeste(QObject *solicitante, uint32_t, QString);
    void setSensorInibicao(QObject *solicitante, uint32_t, uint16_t, uint8_t);
    void setTempoReportSatelital(QObject *solicitante, uint32_t, uint32_t);
    void getMensagemAudioQzt(QObject *solicitante);
    void setModoSeguroEntrada(QObject *solicitante, uint32_t, uint8_t, uint8_t);
    void setModoSeguroSaida(QObject *solicitante, uint32_t, uint8_t, uint8_t);
    void inserirPontoReferencia(QObject *solicitante, QString, QString, double, double, double,
                                double, QString, uint8_t);
    void getGruposFeriados(QObject *solicitante);
    void getGrupoMotoristas(QObject *solicitante);
    void getLayoutRotograma(QObject *solicitante, int32_t, int32_t);
    void bloquear(QObject *solicitante, uint32_t);
    void desbloquear(QObject *solicitante, uint32_t);
    void iniOperacao(QObject *solicitante, uint32_t, uint32_t, uint32_t, QString);
    void iniOperacaoSequenciamentoMacroKb70(QObject *solicitante, uint32_t, uint32_t, uint32_t);
    void iniOperacaoDlx(QObject *solicitante, uint32_t, uint32_t, uint32_t);
    void fimOperacao(QObject *solicitante, uint32_t);
    void inserirInformacao(QObject *solicitante, uint32_t, uint8_t, QString);
    void getNotas(QObject *solicitante, uint32_t, uint32_t);
    void getLayoutAtual(QObject *solicitante, uint32_t);
    void getLayoutAtualPWX7(QObject *solicitante, uint32_t);
    void getAcaoEmbarcadaAtual(QObject *solicitante, uint32_t);
    void getEventosEntidade(QObject *solicitante);
    void pausaAutomatica(QObject *solicitante, uint32_t, uint32_t);
    void getComandosPendentes(QObject *solicitante, uint32_t);
    void getLayoutVLQRAtual(QObject *solicitante, uint32_t);
    void getLayoutAtualAvl(QObject *solicitante, uint32_t);
    void executarComando(QObject *solicitante, uint16_t, uint32_t);
    void getLayoutAtualKb70(QObject *solicitante, uint32_t);
    void requisitarImagem(QObject *solicitante, uint32_t, uint32_t, uint8_t, uint8_t, uint8_t,
                          uint8_t, uint8_t);
    void getUltimaImagem(QObject *solicitante, uint32_t, uint32_t);
    void getEventosEntidadeKRV410(QObject *solicitante);
    void bloquearGradual(QObject *solicitante, uint32_t);
    void fusoHorarioKB70(QObject *solicitante, uint32_t, int32_t);
    void fusoHorarioPWX7(QObject *solicitante, uint32_t, int32_t);
    void setHorimetro(QObject *solicitante, uint32_t, uint32_t);
    void setHodometro(QObject *solicitante, uint32_t, uint32_t);
    void setarSenhaCoacao(QObject *solicitante, uint32_t, uint16_t);
    void resetarEstadoAlarme(QObject *solicitante, uint32_t);
    void undoEstadoAlarme(QObject *solicitante, uint32_t);
    void getLayoutAcaoEmbarcadaAtualKRV410(QObject *solicitante, uint32_t);
    void getLayoutGruposPontoAtual(QObject *solicitante, uint32_t);
    void getMotoristasEmbarcados(QObject *solicitante, uint32_t);
    void getEventosEntidadeDlx(QObject *solicitante);
    void getEventosEntidadeQuirandela(QObject *solicitante);
    void getEventosEntidadeMotos(QObject *solicitante);
    void getGrupoMotorista(QObject *solicitante);
    void verMapa(double, double, bool);
    void setVeiculoHidden(uint32_t, bool);
    void report(QObject *solicitante);
    void getRelatorioImagens(uint32_t);
    void mostraTelaChatLogin(QString);
    void getLayoutRotogramaOK(MapIntStr &);

public slots:
    void enableUpdateGrid();
    void disableUpdateGrid();
    void getGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QList<uint8_t>);
    void getRotasOk(uint16_t ticket);
    void getPontoReferenciaOk(uint16_t ticket, QString);
    void getSequenciaMacroKb70Ok(uint16_t ticket);
    void reportOk(uint16_t ticket, tcpClient *);
    void getLayoutGruposPontoAtualOk(uint16_t ticket, uint32_t, QString, QList<uint32_t>,
                                     QStringList, QStringList);
    void getMotoristasEmbarcadosOk(uint16_t ticket, QList<uint32_t>, QStringList, QList<uint32_t>,
                                   QStringList, QStringList, char, QString);
    void insVeiculo(dadosVeiculo &);
    void insVeiculo_posicao(dadosVeiculo_posicao);
    void removerVeiculo(uint32_t);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &);
    void insOcorrencia(dadosOcorrencia);
    void insOcorrenciasCargaInicial(QList<dadosOcorrencia>);
    void atualizarOcorrencia(dadosOcorrencia &);
    void filtrarColunas();
    void filtrar(const QString &);
    void filtroResumoEventos(QList<uint32_t>);
    void ajustarTamColunas(bool);
    void ajustarTamLinhas(bool);
    void repintarTabela();
    void recuperaRelatorioMotoristasEmbarcados(uint32_t);
    void ultimosComandos();
    void ultimasPosicoes();
    void cmdRequisitarImagem();
    void cmdGravarImagem();
    void cmdTextoLivreKB70();
    void montarJanRelatorio(QAction *, uint32_t);
    void montarJanRelatorio(QAction *);
};
