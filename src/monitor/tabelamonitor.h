#pragma once

#include "comum/mapintstr.h"
#include "dados/dadosocorrencia.h"
#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"
#include "monitor/dialogocomando.h"
#include "monitor/modelograde.h"

#include <QBrush>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTableWidget>
#include <QTimeZone>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class sComboEvento;
class QContextMenuEvent;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMouseEvent;
class abridorVideoEvento;
class QPushButton;
class QuadroPintura;
class RetencaoPonteiro;
class cliConf;
class sMenuDeFuncoes;
class tcpClient;

// The monitoring grid: one row per vehicle of the session, 46 columns. Cells are written by
// vehicle into the grid's own model, which keeps each vehicle's cells in place and only the
// order of the rows apart: a sort or a filter moves no cell, and a live flow of positions
// places the rows it changed once a frame.
class tabelaMonitor : public QTableView
{
    Q_OBJECT

public:
    enum Coluna {
        ColCliente = 0,
        ColPlaca = 1,
        ColMotorista = 2,
        ColModelo = 3,
        ColCor = 4,
        ColDataPosicao = 5,
        ColVelocidade = 6,
        ColIgnicao = 7,
        ColBloqueio = 8,
        ColBateria = 9,
        ColLatitude = 10,
        ColLongitude = 11,
        ColPais = 12,
        ColEstado = 13,
        ColMunicipio = 14,
        ColRua = 15,
        ColBairro = 16,
        ColNumero = 17,
        ColSatelite = 18,
        ColMemoria = 19,
        ColOperacao = 20,
        ColRota = 21,
        ColNota1 = 22,
        ColPontoEmbarcado = 23,
        ColGps = 24,
        ColAlertas = 25,
        ColOdometro = 26,
        ColHorimetro = 27,
        ColRpm = 28,
        ColTemperatura1 = 29,
        ColTempDigital1 = 32,
        ColUmidDigital1 = 35,
        ColPontoProximo = 38,
        ColNota2 = 39,
        ColDescricao1 = 40,
        ColDescricao2 = 41,
        ColFrota = 42,
        ColGrupo = 43,
        ColMacro = 44,
        ColVideo = 45,
        QuantidadeColunas = 46
    };

    tabelaMonitor(QWidget *parent, cliConf *conf, QList<QLineEdit *> *filtros);

    void setLogado(bool logado);
    bool isLogado() const { return logado; }

    uint32_t getVeiculoSelecionado() const;
    int getPosicaoColuna(int coluna) const;
    void moverColuna(int coluna, int posicao);

    // --- rows as they show: the filter leaves rows out, a sort orders them
    int rowCount() const { return modelo->rowCount(); }
    int columnCount() const { return QuantidadeColunas; }
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int linha, int coluna);
    // The row a vehicle shows at; -1 when it is not on the grid or the filter leaves it out.
    int buscarLinhaVeiculo(uint32_t veioid) const { return modelo->linhaDoVeiculo(veioid); }
    uint32_t veiculoDaLinha(int linha) const { return modelo->veiculoDaLinha(linha); }
    QString texto(int linha, int coluna) const;
    QVariant dado(int linha, int coluna, int papel) const;
    // The colour a row shows (kept on its plate's cell; the other cells paint it).
    QBrush pincelDaLinha(int linha) const;

    // --- cells by vehicle, wherever its row stands or whether it shows
    bool contemVeiculo(uint32_t veioid) const { return modelo->contemVeiculo(veioid); }
    std::vector<uint32_t> veiculos() const { return modelo->veiculos(); }
    QString textoCelula(uint32_t veioid, int coluna) const;
    QVariant dadoCelula(uint32_t veioid, int coluna, int papel) const;
    void escreverDado(uint32_t veioid, int coluna, int papel, const QVariant &valor);
    // Places the rows changed since the last frame and paints them now, not at the frame's end.
    void aplicarQuadro();
    // What holds the rows in place while the pointer is over them (its clock, for the tests).
    RetencaoPonteiro *retencaoPonteiro() const { return retencao; }

    void atualizarLinhaPosicao(uint32_t veioid, const dadosVeiculo_posicao &pos);
    void rebuildCacheMotoristasLogin();

    // The sound file a new occurrence of this event code plays, empty when none plays.
    QString tocarSomOcorrencia(int eveoid);
    // What plays an occurrence's sound, for every grid of the program: the system's sound
    // output unless replaced (the tests replace it, having no sound device to wait for).
    using TocadorSom = std::function<void(const QString &arquivo)>;
    static void setTocadorSom(TocadorSom tocador);
    // The video cell's icon, available to see or not (grey): one decoded picture each for the
    // whole program, however many rows show it.
    static QIcon iconeVideo(bool disponivel);

    int getContadorSuspensao() const { return contadorSuspensao; }
    QString getTextoFiltro() const { return textoFiltro; }
    bool filtroResumoAtivo() const { return !filtroResumo.isEmpty(); }
    // Whether the filters in force let a vehicle show: the grid's rows are the vehicles of the
    // grid it lets through, and the map shows what it lets through. Without a filter every
    // vehicle shows, on the grid or not yet.
    bool veiculoMostrado(uint32_t veioid) const;

    // The video of a reference, with or without its "videoevento://" prefix (event video).
    void abrirVideoPorRef(const QString &ref);

signals:
    void mostrarEventos(uint32_t);
    void setAtuador(QObject *solicitante, uint32_t, uint8_t, uint8_t);
    void pausarGprs(QObject *solicitante, uint32_t);
    void textoLivreTeclado(QObject *solicitante, uint32_t, QString);
    void tempoEnvioPosicoes(QObject *solicitante, uint32_t, uint16_t);
    void tempoEnvioPosicoesIgnDesligada(QObject *solicitante, uint32_t, uint16_t);
    void tempoEnvioPosicoesPanico(QObject *solicitante, uint32_t, uint16_t);
    void mascaramentoEntradas(QObject *solicitante, uint32_t);
    void mascaramentoSaidas(QObject *solicitante, uint32_t);
    void verMapa(double, double, bool);
    // The grid filtered itself by this text (the map command's plate): the filter box shows it.
    void filtroDefinido(const QString &texto);
    // The filters in force leave no row of the fleet on the grid (true), or some again.
    void filtroSemResultado(bool semResultado);
    // A filter was set or cleared, of any kind: every vehicle is judged again (veiculoMostrado).
    void filtrosAlterados();
    void relatorioPosicoes(QObject *solicitante, uint32_t, QString, QString, uint16_t);
    void bloquear(QObject *solicitante, uint32_t);
    void desbloquear(QObject *solicitante, uint32_t);
    void iniOperacao(QObject *solicitante, uint32_t, uint32_t, uint32_t, QString);
    void iniOperacaoSequenciamentoMacroKb70(QObject *solicitante, uint32_t, uint32_t, uint32_t);
    void iniOperacaoDlx(QObject *solicitante, uint32_t, uint32_t, uint32_t);
    void fimOperacao(QObject *solicitante, uint32_t);
    void getNotas(QObject *solicitante, uint32_t, uint32_t);
    void getLayoutAtual(QObject *solicitante, uint32_t);
    void getLayoutAtualPWX7(QObject *solicitante, uint32_t);
    void getLayoutVLQRAtual(QObject *solicitante, uint32_t);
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
    void setVeiculoHidden(uint32_t, bool);
    void getRotas(QObject *solicitante);
    void report(QObject *solicitante);
    void getRelatorio(QObject *solicitante, uint32_t, uint32_t, QString, QStringList, uint8_t);
    void getAcaoEmbarcadaAtual(QObject *solicitante, uint32_t);
    void getComandosPendentes(QObject *solicitante, uint32_t);
    void setSensorInibicao(QObject *solicitante, uint32_t, uint16_t, uint8_t);
    void setTempoReportSatelital(QObject *solicitante, uint32_t, uint32_t);
    void getGrupo(QObject *solicitante);
    void getPontoReferencia(QObject *solicitante, uint32_t);
    void inserirInformacao(QObject *solicitante, uint32_t, uint8_t, QString);
    void getLayoutAtualAvl(QObject *solicitante, uint32_t);
    void executarComando(QObject *solicitante, uint16_t, uint32_t);
    void getLayoutAtualKb70(QObject *solicitante, uint32_t);
    void requisitarImagem(QObject *solicitante, uint32_t, uint32_t, uint8_t, uint8_t, uint8_t,
                          uint8_t, uint8_t);
    void getUltimaImagem(QObject *solicitante, uint32_t, uint32_t);
    void bloquearGradual(QObject *solicitante, uint32_t);
    void fusoHorarioKB70(QObject *solicitante, uint32_t, int32_t);
    void fusoHorarioPWX7(QObject *solicitante, uint32_t, int32_t);
    void setHorimetro(QObject *solicitante, uint32_t, uint32_t);
    void setHodometro(QObject *solicitante, uint32_t, uint32_t);
    void getRelatorioImagens(uint32_t);
    void getLayoutAcaoEmbarcadaAtualKRV410(QObject *solicitante, uint32_t);
    void getListaPosImagem(QObject *solicitante, uint32_t, QString, QString, uint32_t);
    void getMensagemAudioQzt(QObject *solicitante);
    void setModoSeguroEntrada(QObject *solicitante, uint32_t, uint8_t, uint8_t);
    void setModoSeguroSaida(QObject *solicitante, uint32_t, uint8_t, uint8_t);
    void getLayoutGruposPontoAtual(QObject *solicitante, uint32_t);
    void getMotoristasEmbarcados(QObject *solicitante, uint32_t);
    void setarSenhaCoacao(QObject *solicitante, uint32_t, uint16_t);
    void resetarEstadoAlarme(QObject *solicitante, uint32_t);
    void undoEstadoAlarme(QObject *solicitante, uint32_t);
    void inserirPontoReferencia(QObject *solicitante, QString, QString, double, double, double,
                                double, QString, uint8_t);
    void getSequenciaMacroKb70(QObject *solicitante);
    void trocarRotaVeiculoOperacao(QObject *solicitante, uint32_t, uint32_t);
    void getEventosEntidade(QObject *solicitante);
    void getEventosEntidadeKRV410(QObject *solicitante);
    void getEventosEntidadeDlx(QObject *solicitante);
    void getEventosEntidadeMotos(QObject *solicitante);
    void getEventosEntidadeQuirandela(QObject *solicitante);
    void getEventosEntidadeBramolixLight(QObject *solicitante);
    void mostraTelaChatLogin(QString);
    void insPanicoTeste(QObject *solicitante, uint32_t, QString);
    void pausaAutomatica(QObject *solicitante, uint32_t, uint32_t);
    void getGruposFeriados(QObject *solicitante);
    void getFeriados(QObject *solicitante);
    void getGrupoMotoristas(QObject *solicitante);
    void getGrupoMotorista(QObject *solicitante);
    void getLayoutRotograma(QObject *solicitante, int32_t, int32_t);
    void getLayoutRotogramaOK(MapIntStr &);

public slots:
    void disableUpdateGrid();
    void enableUpdateGrid();
    void filtrarColunas();
    void ocultarColuna(int, bool);
    void filtrar(const QString &texto);
    void removerFiltro();
    void insVeiculo(dadosVeiculo &);
    void insVeiculo_posicao(dadosVeiculo_posicao);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &);
    void insOcorrenciasCargaInicial(QList<dadosOcorrencia>);
    void limpar();
    void removerVeiculo(uint32_t);
    void cmdSireneOn();
    void cmdSireneOff();
    void cmdBloqueioMasterOn();
    void cmdBloqueioMasterOff();
    void cmdBloqueioFreioCarretaOn();
    void cmdBloqueioFreioCarretaOff();
    void cmdTrava5RodaOn();
    void cmdTrava5RodaOff();
    void cmdTravaBauOn();
    void cmdTravaBauOff();
    void cmdTravaBauLateralOn();
    void cmdTravaBauLateralOff();
    void cmdTravaBauTraseiroOn();
    void cmdTravaBauTraseiroOff();
    void cmdPanicoOff();
    void cmdBloqueioOn();
    void cmdBloqueioOff();
    void cmdPausarGprs();
    void cmdTextoLivreTeclado();
    void cmdTextoLivreKB70();
    void cmdTempoEnvioPosicoes();
    void cmdTempoEnvioPosicoesIgnDesligada();
    void cmdTempoEnvioPosicoesPanico();
    void cmdMascaramentoEntradas();
    void cmdMascaramentoSaidas();
    void cmdVerMapa();
    void cmdRelatorioPosicoes();
    void cmdIniOperacao();
    void cmdFimOperacao();
    void cmdGetNotas();
    void cmdGetLayoutAtual();
    void cmdGetLayoutAtualPWX7();
    void cmdGetLayoutAtualAvl();
    void cmdLast();
    void cmdTempoParado();
    void cmdVelMax();
    void cmdVelMaxQzt();
    void cmdTempoVelMaxQzt();
    void cmdVelMinQzt();
    void cmdTempoVelMinQzt();
    void cmdAtiAnaliseRef();
    void cmdDesAnaliseRef();
    void cmdRelatorioMensagens();
    void cmdRelatorioOperacao();
    void cmdRelatorioLoginOnline();
    void cmdGetGrupoAtual();
    void cmdBuzzerOn();
    void cmdBuzzerOff();
    void cmdBuzzer2On();
    void cmdBuzzer2Off();
    void cmdPiscaOn();
    void cmdPiscaOff();
    void cmdGetAcaoEmbarcadaAtual();
    void cmdCancelarComando();
    void cmdInibirTodosSensores();
    void cmdDesinibirTodosSensores();
    void cmdTempoReportSatelital();
    void cmdViolacaoPainelInib();
    void cmdViolacaoPainelDesinib();
    void cmdSensorCapoInib();
    void cmdSensorCapoDesinib();
    void cmdBracoArticuladoInib();
    void cmdBracoArticuladoDesinib();
    void cmdDesengateInib();
    void cmdDesengateDesinib();
    void cmdDesengateBitremInib();
    void cmdDesengateBitremDesinib();
    void cmdDesengateCarretaInib();
    void cmdDesengateCarretaDesinib();
    void cmdSensorViolacaoInib();
    void cmdSensorViolacaoDesinib();
    void cmdSensorPortasInib();
    void cmdSensorPortasDesinib();
    void cmdSensorPortaMotoristaInib();
    void cmdSensorPortaMotoristaDesinib();
    void cmdSensorPortaCaronaInib();
    void cmdSensorPortaCaronaDesinib();
    void cmdSensorBauInib();
    void cmdSensorBauDesinib();
    void cmdSensorBauLateralInib();
    void cmdSensorBauLateralDesinib();
    void cmdSensorBauTraseiroInib();
    void cmdSensorBauTraseiroDesinib();
    void cmdSensorJanelasInib();
    void cmdSensorJanelasDesinib();
    void cmdSensorTampaCombustivelInib();
    void cmdSensorTampaCombustivelDesinib();
    void ultimosComandos();
    void ultimasPosicoes();
    void cmdInserirInformacao(uint8_t);
    void cmdInserirNota1();
    void cmdInserirNota2();
    void cmdInserirDescr1();
    void cmdInserirDescr2();
    void cmdInserirFrota();
    void cmdInserirGrupo();
    void cmdChatOnline();
    void cmdPanicoTeste();
    void cmdGetLayoutAtualKb70();
    void cmdRequisitarImagem();
    void cmdGravarImagem();
    void cmdGetUltimaImagem();
    void cmdCriarPontoReferencia();
    void cmdDisparoAudioQzt();
    void cmdTrocarRotaVeiculoOperacao();
    void cmdSireneModoSeguroOn();
    void cmdSireneModoSeguroOff();
    void cmdBloqueioMasterModoSeguroOn();
    void cmdBloqueioMasterModoSeguroOff();
    void cmdBloqueioFreioCarretaModoSeguroOn();
    void cmdBloqueioFreioCarretaModoSeguroOff();
    void cmdTrava5RodaModoSeguroOn();
    void cmdTrava5RodaModoSeguroOff();
    void cmdTravaBauModoSeguroOn();
    void cmdTravaBauModoSeguroOff();
    void cmdTravaBauLateralModoSeguroOn();
    void cmdTravaBauLateralModoSeguroOff();
    void cmdTravaBauTraseiroModoSeguroOn();
    void cmdTravaBauTraseiroModoSeguroOff();
    void cmdBuzzerModoSeguroOn();
    void cmdBuzzerModoSeguroOff();
    void cmdPiscaModoSeguroOn();
    void cmdPiscaModoSeguroOff();
    void cmdTodasSaidasModoSeguroOn();
    void cmdTodasSaidasModoSeguroOff();
    void cmdViolacaoPainelModoSeguroOn();
    void cmdViolacaoPainelModoSeguroOff();
    void cmdSensorCapoModoSeguroOn();
    void cmdSensorCapoModoSeguroOff();
    void cmdBracoArticuladoModoSeguroOn();
    void cmdBracoArticuladoModoSeguroOff();
    void cmdDesengateModoSeguroOn();
    void cmdDesengateModoSeguroOff();
    void cmdDesengateBitremModoSeguroOn();
    void cmdDesengateBitremModoSeguroOff();
    void cmdDesengateCarretaModoSeguroOn();
    void cmdDesengateCarretaModoSeguroOff();
    void cmdSensorViolacaoModoSeguroOn();
    void cmdSensorViolacaoModoSeguroOff();
    void cmdSensorPortasModoSeguroOn();
    void cmdSensorPortasModoSeguroOff();
    void cmdSensorPortaMotoristaModoSeguroOn();
    void cmdSensorPortaMotoristaModoSeguroOff();
    void cmdSensorPortaCaronaModoSeguroOn();
    void cmdSensorPortaCaronaModoSeguroOff();
    void cmdSensorBauModoSeguroOn();
    void cmdSensorBauModoSeguroOff();
    void cmdSensorBauLateralModoSeguroOn();
    void cmdSensorBauLateralModoSeguroOff();
    void cmdSensorBauTraseiroModoSeguroOn();
    void cmdSensorBauTraseiroModoSeguroOff();
    void cmdSensorJanelasModoSeguroOn();
    void cmdSensorJanelasModoSeguroOff();
    void cmdSensorTampaCombustivelModoSeguroOn();
    void cmdSensorTampaCombustivelModoSeguroOff();
    void cmdTodasEntradasModoSeguroOn();
    void cmdTodasEntradasModoSeguroOff();
    QString getMotoId(QString);
    QString getMotorista(long, long);
    void insOcorrencia(dadosOcorrencia);
    void atualizarOcorrencia(dadosOcorrencia &);
    void filtroResumoEventos(QList<uint32_t>);
    void ajustarTamColunas(bool);
    void ajustarTamLinhas(bool);
    void montarJanRelatorio(QAction *, uint32_t);
    void montarJanRelatorio(QAction *);
    void reportGetRelatorio(uint32_t, uint32_t, QString, QStringList, uint8_t);
    void reportGetUltimaImagem();
    void reportOk(uint16_t, tcpClient *);
    void getRotasOk(uint16_t);
    void getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>);
    void getPontoReferenciaOk(uint16_t, QString);
    void cmdBloqueioGradualOn();
    void cmdAjusteFusoHorarioKB70();
    void cmdAjusteHorimetro();
    void cmdAjusteHodometro();
    void cmdSetarSenhaCoacao();
    void cmdResetEstadoAlarme();
    void cmdUndoEstadoAlarme();
    void cmdAjusteFusoHorarioPWX7();
    void cmdRelatorioImagens();
    void cmdRelatorioAcaoEmbarcadaQzt();
    void getLayoutGruposPontoAtualOk(uint16_t, uint32_t, QString, QList<uint32_t>, QStringList,
                                     QStringList);
    void getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, QStringList, QList<uint32_t>,
                                   QStringList, QStringList, char, QString);
    void repintarTabela();
    void repintarTabelaModoAdministrador();
    void repintarVeiculo(uint32_t veioid);
    void getSequenciaMacroKb70Ok(uint16_t);
    void recuperaRelatorioMotoristasEmbarcados(uint32_t);
    void cmdPausaAutomaticaAtivar();
    void cmdPausaAutomaticaDesativar();
    void cmdGetLayoutRotograma(QObject *solicitante, int32_t, int32_t);
    void cmdGetLayoutRotogramaAlteracao(QObject *solicitante, int32_t, int32_t);
    void cmdGetLayoutRotogramaOK(MapIntStr &);
    void contextMenuEvent(QContextMenuEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void criarColunas();
    void larguraInicialColunas();
    void celulaDuploClique(int linha, int coluna);
    void cleanupFinishedBrowsers();
    void onVideoTokenAtualizado();
    void textoLivreAlterado(QString);
    void on_tbJornada_itemChanged(QTableWidgetItem *);
    void motorista_textChanged(QString);

private:
    // The vehicle a command is meant for, read from the current row before the operator is
    // asked anything: live rows keep moving and re-sorting while a modal box is open.
    struct AlvoComando
    {
        uint32_t veioid = 0;
        QString placa;
    };
    std::optional<AlvoComando> alvoLinhaAtual() const;
    // False, after the "Restrição" box, when the operator's command mask lacks the bit.
    bool permissaoComando(uint64_t bit) const;
    // The "Envio de comando" question with "&Sim"/"&Não"; true only for "&Sim".
    bool confirmarEnvio(const QString &texto);

    // --- commands of the grid (outputs, blocking, intervals, operation, adjustments)
    using SlotComando = void (tabelaMonitor::*)();
    // The one flow of the output, sensor-inhibit and safe-mode slots, driven by their table.
    void comandoDaTabela(SlotComando slot);
    void enviarModoSeguroEntrada(const QString &texto, uint8_t atgoid, uint8_t estado);
    void enviarModoSeguroSaida(const QString &texto, uint8_t atgoid, uint8_t estado);
    // Permission (bit 0: none), the vehicle captured, then the "Envio de comando" question
    // (none for an empty text): the vehicle asked about, or nullopt when nothing goes out.
    std::optional<AlvoComando> alvoConfirmado(uint64_t bit, const QString &texto);
    bool confirmarEnvio(const QString &titulo, const QString &texto);
    // False when the vehicle left the grid while the operator was being asked.
    bool continuaNaGrade(const AlvoComando &alvo);
    bool bloqueioRecusado(const dadosVeiculo &veiculo, const dadosVeiculo_posicao &posicao);
    QString perguntaBloqueio(const dadosVeiculo &veiculo, const dadosVeiculo_posicao &posicao);
    // Permission, the vehicle captured, then the value asked for its equipment model.
    std::optional<AlvoComando> alvoComValor(
        uint64_t bit, const std::function<dialogoComando::PedidoValor(uint8_t)> &pedido,
        dialogoComando::RespostaValor &resposta);
    std::optional<AlvoComando> alvoEscolhido(uint64_t bit, const QString &titulo,
                                             const QString &rotulo,
                                             const QList<QPair<QString, uint32_t>> &itens,
                                             uint32_t &escolhido);
    std::optional<QPair<AlvoComando, int32_t>> pedirFusoHorario(const QString &titulo);
    std::optional<AlvoComando> alvoAlarme(uint64_t bit, const QString &texto);
    // --- function menu
    struct ApagarMenuFuncoes
    {
        void operator()(sMenuDeFuncoes *menu) const;
    };
    // The menu of the last right click, kept until the next one replaces it.
    std::unique_ptr<sMenuDeFuncoes, ApagarMenuFuncoes> menuFuncoes;
    sMenuDeFuncoes *montarMenuFuncoes(uint32_t veioid);
    void colocarCaminhoCompleto(sMenuDeFuncoes &menu, const dadosVeiculo &v, bool bloqueio);
    void colocarCaminhoReduzido(sMenuDeFuncoes &menu, const dadosVeiculo &v, bool bloqueio);
    void colocarModoSeguro(sMenuDeFuncoes &menu, const dadosVeiculo &v);
    // --- event video
    // Made on first use; it keeps the video waiting for a token (videoPendente), whether a
    // token was asked for (tokenVideoSolicitado) and the browsers' profile folders, and
    // removes those folders and the saved pages with the grid.
    abridorVideoEvento *abridorVideo();
    abridorVideoEvento *m_abridorVideo = nullptr;
    // --- answers, start of operation, reports, text and images
    // The ticket the request just emitted took for this grid, found among those taken since
    // the session had made `antes` requests; none when no connection took one.
    std::optional<uint16_t> ticketEmitido(int32_t codigo, qint64 antes) const;
    // What the next temporary connection the grid obtains is for.
    enum AcaoReport { ReportNenhum = 0, ReportRelatorio = 1, ReportUltimaImagem = 2 };
    uint32_t reportReloid = 0;
    uint32_t reportVeioid = 0;
    QString reportStrV;
    QStringList reportValores;
    uint8_t reportTipo = 0;
    int reportAcao = ReportNenhum;
    // The vehicle of the last-image request, kept from when it was asked for.
    uint32_t imagemVeioid = 0;
    // The point groups of the grid's last group list, for the operation start.
    QList<uint32_t> grupoIds;
    QStringList grupoNomes;
    QList<uint8_t> grupoAlvos;
    // An operation start under way: its answers are known by their tickets, and its vehicle
    // is the one the operator chose, whatever row is current when they arrive.
    struct InicioOperacao
    {
        uint32_t veioid = 0;
        std::optional<uint16_t> ticketMotoristas;
        std::optional<uint16_t> ticketSequencias;
    };
    std::optional<InicioOperacao> inicioOperacao;
    void continuarInicioOperacao(uint32_t veioid);
    void dialogoInicioOperacao(uint32_t veioid);
    // The keyboard free-text dialog's character counter while that dialog is open.
    QLabel *rotuloCaracteres = nullptr;
    void dialogoRelatorio(int tipo);
    // The row of "&Ok" (accepts) and "&Cancelar" (rejects) that ends the grid's value dialogs.
    QHBoxLayout *linhaOkCancelar(QDialog *dialogo, QPushButton **ok = nullptr);
    uint8_t escolherCamera(const QString &titulo, bool *aceito);
    void requisitarImagemCamera(const QString &titulo, uint8_t destino);

    // A live change: the rows the frame changed take their places and paint once, when the
    // frame ends: only the cells written and the rows in sight that another vehicle took.
    void marcarQuadro();
    void fecharQuadro();
    // What the operator does to the grid while a frame is open (a click, a scroll, a key) is
    // painted with the frame: the grid holds its paints from then to the frame's end, which
    // paints it whole once. A frame alone paints only what it changed.
    void reterPinturasDoQuadro();
    bool pinturasRetidas = false;
    bool viewportEvent(QEvent *evento) override;
    bool event(QEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void colocarLinhas();
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;
    void doItemsLayout() override;
    // The vehicles of the rows in sight, top row first, as a frame found them.
    struct VistaDoQuadro
    {
        int linhas = 0;
        int topo = -1;
        std::vector<uint32_t> veiculos;
        // The columns written for each of them since the last frame.
        std::vector<uint64_t> escritas;
        // Where each of those rows begins in the viewport, and where the last ends.
        std::vector<int> bordas;
    };
    VistaDoQuadro vistaAtual() const;
    std::optional<VistaDoQuadro> vistaAntesDoQuadro;
    // The part of the viewport that shows row 'linha', columns 'primeira' to 'ultima' (in the
    // model's order), clipped to the viewport; empty when none of it shows.
    QRegion areaDasCelulas(int linha, int primeira, int ultima) const;
    // The part of the viewport that shows row 'linha' where vehicle 'novo' took the place of
    // 'antigo': the cells that show otherwise (the columns 'escritas' written for the old
    // since it was painted count as such), the whole row when either is the operator's.
    QRegion areaQueMudou(int linha, uint32_t antigo, uint64_t escritas, uint32_t novo,
                         const std::vector<uint32_t> &doOperador) const;
    QuadroPintura *quadro = nullptr;
    RetencaoPonteiro *retencao = nullptr;
    // The vehicle under the pointer when a button was last pressed over the rows: a command
    // the press asks for goes to it, wherever its row went since.
    uint32_t veiculoPressionado = 0;
    void mousePressEvent(QMouseEvent *evento) override;
    modeloGrade *modelo = nullptr;
    // The operator's vehicle: its row stays current wherever it moves, no other row becomes
    // current when it leaves the rows shown, and it is current again when it comes back.
    void ligarVeiculoAtual();
    void seguirVeiculoAtual();
    void ligarCabecalhos();
    int linhaAtualAntesDaOrdem = -1;
    uint32_t veiculoAtual = 0;
    bool guardandoAtual = false;
    // Heights the operator gave rows, by vehicle: a row the filter takes out and brings back
    // is a new section of the header, at the default height.
    void lembrarAltura(int linha, int altura);
    void restaurarAlturas(int primeira, int ultima);
    QHash<uint32_t, int> alturasProprias;
    // An empty text leaves the cell without one, as if never written.
    void escreverCelula(uint32_t veioid, int coluna, const QString &texto);
    // The fixed texts a position writes, translated once (and again when the language
    // changes) instead of a lookup in the translator for each cell of each position; every
    // cell showing one shares its one copy.
    struct TextosTraduzidos
    {
        QString sim;
        QString nao;
        QString simTextoLivre;
        QString km;
    };
    TextosTraduzidos traduzidos;
    void traduzirTextos();
    const QString &simNao(bool valor) const { return valor ? traduzidos.sim : traduzidos.nao; }
    QString textoOdometro(const QString &texto) const;
    void ajustarTamanhos();
    // The filters in force, asked of one vehicle; the model asks it of the rows it places.
    bool veiculoPassaFiltros(uint32_t veioid) const;
    bool veiculoContemTexto(uint32_t veioid, const QString &texto) const;
    bool veiculoPassaFiltrosColuna(uint32_t veioid) const;
    bool filtrosColunaAtivos() const;
    bool filtrando() const;
    // Every row judged again by the filters in force, in one change of the order.
    void aplicarFiltros();
    void anunciarFiltroSemResultado();
    void reaplicarFiltros(uint32_t veioid);
    void filtrarVeiculo(uint32_t veioid);
    void escreverCelulasPosicao(const dadosVeiculo_posicao &pos, uint32_t veioid,
                                bool textoVazioSemPonto);
    void escreverPontoProximo(const dadosVeiculo_posicao &pos, uint32_t veioid,
                              bool textoVazioSemPonto);
    void escreverVideo(uint32_t veioid);
    QString textoPontoProximo(int32_t codigo, uint32_t distancia, uint16_t graus);
    QBrush pincelVeiculo(uint32_t veioid, int64_t limite, const QTimeZone &zona) const;
    QBrush pincelDaCor(QRgb cor) const;
    mutable QHash<QRgb, QBrush> pinceis;
    void pintarVeiculo(uint32_t veioid, const QBrush &pincel);
    int64_t limiteSemSinal() const;
    void aplicarContagemOcorrencias(uint32_t veioid, int n);
    void reproduzirSom(const QString &arquivo);

    QStringList cabecalhos;
    // Loaded once: a position's date cell takes it again and again.
    const QIcon iconeTextoLivre{QStringLiteral(":/main/imagens/TxtLivre.png")};
    cliConf *conf = nullptr;
    QList<QLineEdit *> *filtrosColuna = nullptr;
    // The column boxes' texts as filtrarColunas() last read them, (column, text) for each box
    // that holds one: a live position is judged against them, not against the widgets.
    QVector<QPair<int, QString>> textosFiltroColuna;
    void lerFiltrosColuna();
    QString textoFiltro;
    QList<uint32_t> filtroResumo;
    QSet<uint32_t> filtroResumoConjunto;
    // What filtroSemResultado last told, so that it speaks only of changes.
    bool filtroSemResultadoAnunciado = false;
    bool logado = false;
    bool ajusteColunas = false;
    bool ajusteLinhas = false;
    int contadorSuspensao = 0;
    bool atualizacaoHabilitada = true;
    bool repinturaPendente = false;
    bool cargaEmLote = false;
    bool perfilDetalhado = false;

    // The driver's name by terminal login and vehicle, each in 32 bits of the key: a text key
    // cost two numbers written and joined at every position with a driver.
    QHash<uint64_t, QString> memoMotoristas;
    QHash<uint32_t, QString> motoristasGenericos;
    QHash<uint64_t, QString> motoristasEspecificos;
    bool motoristasCarregados = false;

    struct Perfil
    {
        qint64 findMs = 0, itemsMs = 0, prefMs = 0, driverMs = 0, repaintMs = 0, filterMs = 0;
        int rows = 0, missingRows = 0, driverReq = 0, memoHit = 0, specificHit = 0, genericHit = 0,
            fallbackSql = 0, empty = 0;
    };
    Perfil perfil;

    // --- report-parameters dialog
    struct JanelaRelatorio;
    // The dialog's driver list and weekly working-hours table, while the dialog is open.
    QPointer<QListWidget> listaMotoristas;
    QPointer<QTableWidget> tbJornada;
    // One-shot options of the next drivers choice box, armed per dialog.
    bool motoristasComTodos = false;
    bool motoristasSemGenericos = false;
    sComboEvento *novoCombo(int subtipo, QWidget *pai);
    QListWidget *novoList(int subtipo, QWidget *pai);
    QLineEdit *novoLine(QWidget *pai);
    void abrirJanRelatorio(uint32_t reloid, uint32_t veioid);
    void executarComandoRelatorio(uint16_t relcomando, uint32_t veioid);
    bool criarEntradaRelatorio(JanelaRelatorio &janela, int tipo, int linha, int coluna,
                               const QString &primeiro, const QString &segundo,
                               const QString &terceiro, QWidget **entrada);
    void criarControlesAntesDoFormato(JanelaRelatorio &janela);
    void criarControlesDepoisDoFormato(JanelaRelatorio &janela);
    void criarParametrizacao(JanelaRelatorio &janela, bool espacoAbaixo);
    void criarColunasOpcionais(JanelaRelatorio &janela);
    QComboBox *filtroComandos(uint32_t veioid, QWidget *pai);
    QStringList valoresRelatorio(const JanelaRelatorio &janela, QString *tipos);
    QStringList valoresEntrada(int tipo, QWidget *entrada) const;
    QString recusaRelatorio(uint32_t reloid, const QStringList &valores) const;
};

// Milliseconds since the epoch of a "yyyy-MM-dd HH:mm:ss" wall-clock text of the zone; reads
// the fixed-position form by hand and falls back to the general parse for any other text.
int64_t dataHoraTextoParaMsecs(const QString &texto, const QTimeZone &zona);

// The decimal number in the given characters of the text; the first non-digit clears *ok and
// gives 0 (a run of digits leaves *ok as the caller set it).
int lerDigitos(const QString &texto, int inicio, int tamanho, bool *ok);
