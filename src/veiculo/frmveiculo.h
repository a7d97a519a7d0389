#pragma once

#include "dados/dadosocorrencia.h"
#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"
#include "ui_frmveiculo.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class cliConf;
class sFrameEvento;
class tcpClient;

// The vehicle window: everything the client knows about one vehicle of the grid. The main
// window keeps one instance for the whole run and re-fills it for whichever vehicle is asked
// for. Every widget of the form is a member named by its object name.
class frmVeiculo : public QDialog, public Ui::dlgVeiculo
{
    Q_OBJECT

public:
    frmVeiculo(QWidget *parent, cliConf *conf);
    ~frmVeiculo() override;

    // Fills the window for the vehicle and shows it; an opening (selecionarAba) moves to the
    // tab the open-on flags chose, a refresh keeps the current one.
    void mostrarVeiculo(uint32_t veioid, QList<uint32_t> dispositivosInibidos, bool selecionarAba);

    // The tab the next opening starts on; the flags last until that opening.
    void setMostrarImagem(bool v) { mostrarImagem = v; }
    void setMostrarAlertas(bool v) { mostrarAlertas = v; }
    void setMostrarTextoLivre(bool v) { mostrarTextoLivre = v; }
    void setMostrarMacros(bool v) { mostrarMacros = v; }
    bool isMostrarImagem() const { return mostrarImagem; }

    // The current moment in UTC, from which a decoded password takes its year and month; the
    // session's clock unless a caller puts another in its place.
    using relogioUtc = std::function<QDateTime()>;
    void setRelogioUtc(relogioUtc relogio) { m_relogioUtc = std::move(relogio); }

    // Who picks the file the camera picture is saved to (caption, suggested name, filter);
    // the save dialog unless a caller puts another in its place.
    using escolhaArquivo
        = std::function<QString(const QString &, const QString &, const QString &)>;
    void setEscolhaArquivo(escolhaArquivo escolha) { m_escolhaArquivo = std::move(escolha); }

    uint32_t getVeioid() const { return veioid; }
    uint16_t getLimiteCaracteres() const { return limiteCaracteres; }

    static QString chaveMotorista(uint32_t login, uint32_t veioid);
    QString buscarNomeMotorista(uint32_t login, uint32_t veioid);
    QString gerarPontoReferenciaProximo();
    void limparDados();
    void limpar();

    // Filling of the data tab and of the tab set, in the order mostrarVeiculo calls them.
    void carregarDados(const dadosVeiculo &veiculo);
    void carregarImagemStatus(const dadosVeiculo &veiculo);
    void ocultarAcessorios();
    void ocultarSensores();
    void ocultarAtuadores();
    void verificarEquipamento(bool temCamera);
    void carregarAcessorios(const dadosVeiculo &veiculo);
    void carregarSensores(const dadosVeiculo &veiculo, const QList<uint32_t> &inibidos);
    void carregarAtuadores(const dadosVeiculo &veiculo);
    void verificarTeclado();
    void mostrarGruposSeguranca(const QList<QWidget *> &visiveis);
    void verificarClasse(const dadosVeiculo &veiculo);
    void limparTelaSeguranca();
    void mostrarEventos(uint32_t veioid);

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
    // A refused name lookup of this window: the same driver is not asked again by refreshes.
    void motoristaRecusado(uint16_t ticket);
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
    void atualizarOcorrenciasNaoVisualizadas();
    void carregarOcorrencias();
    void concluirOcorrencia(dadosOcorrencia &ocorrencia);
    void concluirTodasOcorrencias(dadosOcorrencia &ocorrencia);
    void atualizarOcorrenciaStatus(dadosOcorrencia &ocorrencia, uint8_t status);
    void requestMorePending();
    void inserirPontoReferenciaEvento(uint64_t ocooid, QString nome, uint32_t altura,
                                      uint32_t largura);
    void accept() override;
    void reject() override;
    void decodificaSenhaOkShared(uint16_t ticket, uint8_t dia, QString hora, double latitude,
                                 double longitude, QVector<int32_t> entradas,
                                 QVector<int32_t> saidas, uint8_t alarme);
    void on_btnGerarSenha_clicked();
    void on_btnSalvarImagem_clicked();
    void on_btnValidarSenha410_clicked();
    void on_btnGerarSenha410_clicked();
    void on_btnMostrarSenhaMotoPadrao_clicked();
    void on_ledtSenha410_textChanged(const QString &texto);
    void textoLivreChanged();
    void cmdTextoLivreTeclado();
    void on_btnValidarSenhaTrakon_clicked();
    void on_btnGerarContraSenha_clicked();

private:
    // Keyboards on the serial ports and equipment models that choose the security tools, the
    // free-text limits and the line breaks sent to the terminal.
    enum Teclado : uint8_t {
        TecladoTrakon = 202,
        TecladoKrv410 = 224,
        TecladoOffline235 = 235,
        TecladoOffline238 = 238
    };
    enum ModeloEquipamento : uint8_t { ModeloPwx7 = 10, ModeloHzl745 = 22 };

    // Which security panel the device on the serial ports asks for.
    enum class RamoTeclado { SenhaOffline, Krv410, V5t, Trakon, Nenhum };

    bool solicitadoPorMim(uint16_t ticket) const;
    void montarTextoLivre();
    void acomodarCoordenadas();
    void acomodarCamposFixos();
    void acomodarCliente();
    void alternarCamposConfiguracao(bool visiveis);
    void aplicarModoConfiguracao(const dadosVeiculo &veiculo);
    void reaplicarRegrasAbas(const dadosVeiculo &veiculo);
    void desabilitarAbasModelo24(const dadosVeiculo &veiculo);
    void habilitarAba(QWidget *aba, bool habilitada);
    QWidget *abaInicial(const dadosVeiculo &veiculo) const;
    RamoTeclado ramoTeclado() const;
    bool temSerial(uint8_t codigo) const;
    void habilitarAbaSeguranca(RamoTeclado ramo);
    bool classeSemSeguranca(const dadosVeiculo &veiculo) const;
    bool permiteOcorrencias() const;
    void mostrarDispositivo(uint32_t veioid, uint16_t cod, const QString &imagem, QLabel *lblPixmap,
                            QLabel *lbl);
    void mostrarSensor(uint8_t tipo, int16_t valor, QLabel *lblPixmap, QLabel *lbl,
                       const QList<uint32_t> &inibidos, const dadosVeiculo_posicao &posicao);
    void trocarCorFundoLineEdit(QLineEdit *edit);
    void configurarCorEdit();
    void mostrarMapa(QLabel *lblMapa, QLabel *lblMarcador, const QPixmap &mapa);
    void montarPaineisOcorrencias();
    void mensagem(const QString &texto);
    bool conferirFormatoSenha(const QString &senha);
    QString textoDataSenha(uint8_t dia, const QString &hora) const;
    void mostrarDispositivoSenha(uint16_t codigo, QLabel *lblIcone, QLabel *lblTexto);
    void quebrarLinhasTextoLivre();
    void marcarDispositivosSenha(const QVector<int32_t> &valores, const QList<QCheckBox *> &caixas);
    static QVector<int32_t> valoresLiberados(const QVector<int32_t> &valores,
                                             const QList<QCheckBox *> &caixas, int quantidade);

    cliConf *conf = nullptr;
    bool mostrarImagem = false;
    bool mostrarAlertas = false;
    bool mostrarTextoLivre = false;
    bool mostrarMacros = false;
    uint32_t veioid = 0;
    uint8_t equipModelo = 0;
    QLabel *lblMarcadorMapa = nullptr;
    QLabel *lblMarcadorMapaTrakon = nullptr;
    double latitudeSenha = 0.0;
    double longitudeSenha = 0.0;
    uint32_t alarmeSenha = 0;
    sFrameEvento *frameAlertas = nullptr;
    sFrameEvento *frameTextoLivre = nullptr;
    sFrameEvento *frameMacros = nullptr;
    int qtdAlertas = 0;
    int qtdTextoLivre = 0;
    int qtdMacros = 0;
    QTextEdit *txtTextoLivre = nullptr;
    QLabel *lblCaracteres = nullptr;
    uint16_t qtdCaracteres = 0;
    uint16_t limiteCaracteres = 0;
    QString ultimoTextoLivre;
    QVector<int32_t> entradasSenha;
    QVector<int32_t> saidasSenha;
    QString tituloAbaSeguranca;
    uint32_t motoristaLogin = 0;
    QMap<QString, QString> nomesMotoristas;
    // Name lookups sent and not answered yet, in the order the server answers them, and the
    // lookups asked since the last opening (pending or refused), which refreshes do not repeat.
    QStringList motoristasPendentes;
    QSet<QString> motoristasPedidos;
    escolhaArquivo m_escolhaArquivo;
    relogioUtc m_relogioUtc;
};
