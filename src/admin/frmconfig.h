#pragma once

#include "ui_frmconfig.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>
#include <functional>
#include <optional>

class FrameIpRestricao;
class QApplication;
class QDTable;
class QItemSelectionModel;
class QListView;
class QMainWindow;
class QRadioButton;
class QStandardItemModel;
class QVBoxLayout;
class cliConf;

// The settings dialog. Logged off it runs modally and edits what the client keeps for
// itself; logged on it first asks the server for the command-expiry times and shows itself
// when they arrive, and it also edits what the server keeps: the expiry times, the analysis
// bits of the special mask, the IP access profiles, the language and the time zone.
class frmConfig : public QDialog, public Ui::dlgConfig
{
    Q_OBJECT

public:
    frmConfig(QWidget *parent, cliConf *conf, QApplication *app, QMainWindow *janelaPrincipal,
              const QString &versao);
    ~frmConfig() override;

    // Called by the main window when a session starts or ends.
    void logon();
    void logoff();

    // Values the dialog keeps for the main window's settings store.
    bool getAjustarColunas() const { return ajustarColunas; }
    void setAjustarColunas(bool ajustar);
    bool getAjustarLinhas() const { return ajustarLinhas; }
    void setAjustarLinhas(bool ajustar);
    bool getKeepAlive() const { return keepAlive; }
    void setKeepAlive(bool ativo);
    bool getEnviarLogConexao() const { return enviarLogConexao; }
    void setEnviarLogConexao(bool enviar);
    bool getResetarConfiguracoes() const;
    QTime getTempoUpdateGoogle() const { return tempoUpdateGoogle; }
    void setTempoUpdateGoogle(const QTime &tempo);

    // Minutes of the command-expiry combo indexes; no current item stands for 2880.
    static uint32_t minutosDoIndice(int indice);
    static int indiceDosMinutos(uint32_t minutos);

    // Replaces the file dialog that picks a sound (tests choose without a dialog).
    void setSeletorSom(std::function<QString(QWidget *)> seletor);

signals:
    void getConfTempoExp(QObject *solicitante);
    void setConfTempoExp(QObject *solicitante, uint32_t, uint32_t, uint8_t);
    void ajustarTamColunas(bool);
    void ajustarTamLinhas(bool);
    void keepCLicked(bool);
    void setPermissaoEspecial(QObject *solicitante, uint64_t);
    void signalEnviarUserConfigs();
    void signalExibirEscolhaReiniciarVeltoIdioma(char);
    void signalProxyAlterado();
    void repintarTabela();
    void getPerfilRestricao(QObject *solicitante);
    void getIpsRestricao(QObject *solicitante, uint32_t);
    void getLoginsRestricao(QObject *solicitante, uint32_t);
    void insertUpdatePerfilRestracaoIP(QObject *solicitante, uint32_t, QString, QList<QString>);
    void setLoginsRestricao(QObject *solicitante, uint32_t, QList<uint32_t>);
    void removePerfilRestricao(QObject *solicitante, uint32_t);
    void enviarRastreabilidade(QObject *solicitante, uint32_t, QString);

public slots:
    int exec() override;
    void getConfTempoExpOk(uint16_t ticket, uint32_t minutosGprs, uint32_t minutosSatelital,
                           uint8_t popUp);
    void setEstilo(const QString &nome);
    void setRadioCrescenteChanged(bool marcado);
    void setRadioDecrescenteChanged(bool marcado);
    void setTextChanged(const QString &texto);
    void setHorasChanged(const QString &texto);
    QGroupBox *getGrbMudancaLayout() const { return grbMudancaLayout; }
    void setLookAndFeel(uint16_t numero);
    void configurarLookAndFeel(uint16_t numero);
    void setLookAndFeelPelmora(bool marcado);
    void setLookAndFeelKorvan(bool marcado);
    void setLookAndFeelVondreli(bool marcado);
    void tratarLookAndFeel(uint16_t contexto);
    void confTempoExp();

    // IP access profiles.
    FrameIpRestricao *adicionarIpRestricao();
    void removerIpRestricao(QWidget *linha);
    void getPerfilRestricaoOk(int16_t ticket, QList<QStringList> linhas);
    void getIpsRestricaoOk(int16_t ticket, QList<QStringList> linhas);
    void getLoginsRestricaoOk(int16_t ticket, QList<QStringList> linhas);
    void novoPerfil();
    void editarPerfil();
    void on_cbPerfil_activated(int indice);
    void on_btnVincular_clicked();

protected:
    void showEvent(QShowEvent *evento) override;

private slots:
    void on_cmbEstilo_currentIndexChanged(int indice);
    void on_btnOk_clicked();
    void on_btnCancelar_clicked();
    void on_chkAjusteColunas_clicked(bool marcado);
    void on_chkAjusteLinhas_clicked(bool marcado);
    void on_chkKeepAlive_clicked(bool marcado);
    void on_chkEnviarLogConexao_clicked(bool marcado);
    void on_rbtnPortaPadrao_toggled(bool marcado);
    void on_tmedtTempoUpdateGoogle_timeChanged(const QTime &tempo);
    void on_tbtnCorOcorrencia_clicked();
    void on_tbtCorSemSinal_clicked();
    void on_tbtnAlertaSom_clicked();
    void on_tbtnPanicoSom_clicked();
    void on_tbtnTextoLivreSom_clicked();
    void on_tbtnMacroSom_clicked();
    void on_chkAlertaSom_toggled(bool marcado);
    void on_chkPanicoSom_toggled(bool marcado);
    void on_chkTextoLivreSom_toggled(bool marcado);
    void on_chkMacroSom_toggled(bool marcado);
    void on_rbTzPadrao_clicked();
    void on_rbTzDiferente_clicked();
    void on_rbIdiomaPadrao_clicked();
    void on_rbIdiomaDiferente_clicked();
    void on_chkUsarProxy_toggled(bool marcado);

private:
    // What a press of the profile buttons does, whatever their captions read.
    enum class AcaoBotao { Nenhuma, Novo, Salvar, Excluir, Editar, Cancelar };
    // Columns of the logins table.
    enum ColunaLogin { ColLogoid, ColLogin, ColNome, ColPeroid, NUM_COLUNAS_LOGIN };

    void carregarControles();
    void carregarOrdemOcorrencias();
    void carregarPermissoesAnalise();
    void montarListas();
    void selecionarFusoDaSessao(bool limparSelecao);
    void habilitarPagina(QWidget *pagina, bool habilitar);
    bool loginAdministradorExato() const;
    bool loginAdministrador() const;
    QString validarConfirmacao() const;
    void salvarControles();
    bool proxyAlterado() const;
    void salvarFusoEIdioma();
    void mostrarCor(QLabel *amostra, uint32_t cor, int altura);
    void escolherCor(uint32_t &cor, QLabel *amostra);
    void escolherArquivoSom(QLineEdit *campo);
    void aplicarEstilo(const QString &nome);
    static void marcarUm(const QList<QRadioButton *> &botoes, int indice);
    static int limitarOcorrencias(QSpinBox *caixa, const QString &texto, int maximo, int seNegativo,
                                  std::optional<int> &resultado);

    // IP access profiles.
    void setModoPerfil(int modo);
    void definirBotoes(AcaoBotao a, AcaoBotao b);
    void mostrarEdicao(bool mostrar);
    void mostrarLogins(bool mostrar);
    void salvarPerfil();
    void excluirPerfil();
    bool validarIpsRestricao();
    void limparIpsRestricao();
    QList<QString> listarIpsRestricao() const;
    QList<uint32_t> listarLoginsSelecionados() const;
    void carregarLoginsRestricao(const QList<QStringList> &linhas);
    void definirCabecalhoLogins();
    void erroPerfil(const QString &texto, QWidget *foco);
    bool respostaMinha(int16_t ticket) const;

    cliConf *conf;
    QMainWindow *janelaPrincipal;
    QString versao;
    bool logado = false;
    bool ajustarColunas = false;
    bool ajustarLinhas = false;
    bool keepAlive = false;
    int indiceEstilo = 0;
    QTime tempoUpdateGoogle{0, 1, 0};
    bool enviarLogConexao = false;
    uint32_t corOcorrencia = 0;
    uint32_t corSemSinal = 0;
    QVBoxLayout *layoutIps = nullptr;
    QDTable *tblLogins = nullptr;
    int modoPerfil = 0;
    int modoPerfilAnterior = 0;
    QListView *listaFusos = nullptr;
    QStandardItemModel *modeloFusos = nullptr;
    QItemSelectionModel *selecaoFusos = nullptr;
    int ordemFiltro = 0;
    int numOcorrencias = 0;
    int horasOcorrencias = 0;
    QWidget *paginaComandos = nullptr;
    QWidget *paginaGoogle = nullptr;
    bool paginasRemovidas = false;

    // The expiry times the server sent in this opening, resent as they came when the
    // operator leaves a combo without a current item (a value outside the table).
    bool tempoExpRecebido = false;
    uint32_t minutosGprsRecebidos = 0;
    uint32_t minutosSatelitalRecebidos = 0;
    // The profile chosen in the combo, read when the choice is made: a profile list that
    // arrives later refills the combo and must not change what is removed, saved or bound.
    uint32_t perfilEscolhido = 0;
    AcaoBotao acaoA = AcaoBotao::Nenhuma;
    AcaoBotao acaoB = AcaoBotao::Nenhuma;
    // Picks a sound file; the file dialog, unless a test gave another.
    std::function<QString(QWidget *)> seletorSom;
};
